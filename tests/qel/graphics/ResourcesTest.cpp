// Graphics resources and geometries, and the resource list protocol, checked
// against the recording manager of the test support.
#include <windows.h>

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "CQelPGraphicsManager.h"
#include "GraphicsTestColors.h"
#include "RecordingGraphicsManager.h"

namespace {

TEST(GraphicsBrush, NewBrushesAndConstructors) {
    CQelPBrush brush;
    EXPECT_TRUE(brush.IsEmpty());
    EXPECT_EQ(1.0, brush.GetOpacity());
    EXPECT_EQ(0, brush.GetGradientType());
    EXPECT_EQ(-1, brush.GetBevelSize());
    CQelPBrush gradient(kRed, 8, 1);
    EXPECT_TRUE(gradient.GetGradientColor() == CQelPColor(1, 1, 1, 1));
    EXPECT_EQ(8, gradient.GetGradientType());
}

TEST(GraphicsBrush, SettersReleaseOnlyOnChange) {
    RecordingGraphicsManager m;
    CQelPBrush brush(kRed, kBlue, 1, 1.0);
    const LPVOID h = m.CreateBrush(brush);
    brush.SetColors(kRed, kBlue, 1, 1.0);
    EXPECT_EQ(h, brush.GetHandle());

    brush.SetColors(kRed, kBlue, 1, 0.5);  // no texture: rebuilt
    EXPECT_EQ(nullptr, brush.GetHandle());
    EXPECT_EQ(&m, brush.GetManager());  // released, still naming the manager
    EXPECT_FALSE(m.IsListed(&brush));

    CQelPBrush textured;
    textured.SetTextureImage(CQelPImage(101), kRed);
    const LPVOID ht = m.CreateBrush(textured);
    textured.SetOpacity(0.4);
    EXPECT_EQ(ht, textured.GetHandle());
    EXPECT_EQ(1, m.opacityUpdates);
    textured.SetColor(kRed, 0.3);  // the texture's own colour: only the opacity follows
    EXPECT_EQ(ht, textured.GetHandle());
    EXPECT_FALSE(textured.GetImage().IsEmpty());
    EXPECT_EQ(0.3, textured.GetOpacity());
    textured.SetColor(kBlue, 0.3);  // another colour: the texture goes
    EXPECT_TRUE(textured.GetImage().IsEmpty());
    EXPECT_EQ(nullptr, textured.GetHandle());
}

TEST(GraphicsBrush, LightnessChangesReleaseTheRealisedBrush) {
    RecordingGraphicsManager m;
    struct Case {
        void (*apply)(CQelPBrush&);
    };
    const Case cases[] = {{[](CQelPBrush& b) { b.MakeDarker(0.2); }},
                          {[](CQelPBrush& b) { b.MakeLighter(0.2); }},
                          {[](CQelPBrush& b) { b.SetLightness(0.5); }}};
    for (const Case& c : cases) {
        CQelPBrush brush(CQelPColor(RGB(100, 120, 140)));
        m.CreateBrush(brush);
        c.apply(brush);
        EXPECT_EQ(nullptr, brush.GetHandle());
        EXPECT_NE(RGB(100, 120, 140), (COLORREF)brush.GetColor());
    }
}

TEST(GraphicsBrush, EmptyingATextureBrushReleasesIt) {
    RecordingGraphicsManager m;
    CQelPBrush brush;
    brush.SetTextureImage(CQelPImage(101), CQelPColor());
    m.CreateBrush(brush);
    brush.Empty();
    EXPECT_TRUE(brush.IsEmpty());
    EXPECT_EQ(nullptr, brush.GetHandle());
    EXPECT_EQ(1.0, brush.GetOpacity());
}

TEST(GraphicsBrush, CopiesAreNotRealised) {
    RecordingGraphicsManager m;
    CQelPBrush brush(kRed, kBlue, 3, 0.5);
    brush.SetPenCache(2, 1);
    m.CreateBrush(brush);
    CQelPBrush copy(brush);
    EXPECT_TRUE(copy.IsEqual(brush));
    EXPECT_EQ(nullptr, copy.GetHandle());
    CQelPBrush other;
    other.CopyFrom(brush);
    EXPECT_TRUE(other.IsEqual(brush));
    EXPECT_EQ(2, other.GetPenWidth());
}

TEST(GraphicsTextFormat, CreateScaleAndLogFont) {
    CQelPTextFormat tf(_T("Arial"), 20, 400, 0, NULL, 2);
    EXPECT_EQ(10.0f, tf.GetOriginalFontSize());
    tf.Scale(1.5);
    EXPECT_EQ(15.0f, tf.GetFontSize());
    EXPECT_EQ(10.0f, tf.GetOriginalFontSize());
    tf.Scale(1);
    EXPECT_EQ(10.0f, tf.GetFontSize());

    CQelPTextFormat zero(_T("Arial"), 12, 400, 0, NULL, 0);  // a scale of 0 counts as 1
    EXPECT_EQ(12.0f, zero.GetOriginalFontSize());

    LOGFONT lf = {};
    lf.lfHeight = -12;
    lf.lfItalic = 1;
    lf.lfCharSet = 134;
    lstrcpy(lf.lfFaceName, _T("SimSun"));
    CQelPTextFormat fromLf(lf);
    EXPECT_EQ(-12.0f, fromLf.GetFontSize());
    EXPECT_EQ(2, fromLf.GetFontStyle());
    EXPECT_EQ(std::wstring(L"zh-CN"), std::wstring((LPCWSTR)fromLf.GetFontLocale()));
    EXPECT_TRUE(fromLf.IsFromLogFont());
    LOGFONT back;
    fromLf.ToLogFont(back);
    EXPECT_EQ(-12, back.lfHeight);
    EXPECT_EQ(1, back.lfItalic);
    EXPECT_EQ(134, back.lfCharSet);
    EXPECT_EQ(std::wstring(L"SimSun"), std::wstring(back.lfFaceName));
}

TEST(GraphicsTextFormat, ChangesReleaseAndCopies) {
    RecordingGraphicsManager m;
    CQelPTextFormat tf(_T("Arial"), 12);
    m.CreateTextFormat(tf);
    tf.SetUnderline(FALSE);
    EXPECT_NE(nullptr, tf.GetHandle());
    tf.SetDrawingAngle(90);
    EXPECT_EQ(nullptr, tf.GetHandle());
    CQelPTextFormat copy(tf);
    EXPECT_TRUE(copy.IsEqual(tf));
    EXPECT_EQ(nullptr, copy.GetHandle());
}

TEST(GraphicsStrokeStyle, DotRuleAndDashArrays) {
    CQelPStrokeStyle dots(0, 0, 0, 0, 10.0f, 2, 0.0f);
    EXPECT_EQ(1, dots.GetDashCap());
    EXPECT_TRUE(CQelPStrokeStyle().IsEmpty());

    CQelPStrokeStyle a, b;
    CArray<FLOAT, FLOAT> dashes;
    dashes.Add(3.0f);
    dashes.Add(1.0f);
    b.SetDashes(dashes);
    EXPECT_FALSE(a.IsEqual(b));
    a.CopyFrom(b);  // a pattern that differs is copied
    EXPECT_EQ(2, a.GetDashes().GetSize());
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(a.IsEmpty());
}

TEST(GraphicsImage, EffectsAndEmptiness) {
    CQelPImage image(7);
    image.MakeDarker(1.5);
    EXPECT_EQ(1.0, image.GetEffect());
    image.MakeLighter(-0.5);
    EXPECT_EQ(1.0, image.GetEffect());
    image.SetLightness(0.4);
    EXPECT_EQ(2.4, image.GetEffect());

    CQelPImage themed;
    themed.SetColorTheme(kRed);
    EXPECT_TRUE(themed.IsEmpty());
}

TEST(GraphicsImage, PathAndThemeChangesReleaseAndTypeNamesAreOwned) {
    RecordingGraphicsManager m;
    CQelPImage image(5);
    m.CreateImage(image);
    image.SetColorTheme(kBlue);
    EXPECT_EQ(nullptr, image.GetHandle());
    m.CreateImage(image);
    image.SetPath(_T("a.png"));
    EXPECT_EQ(nullptr, image.GetHandle());

    CQelPImage named;
    {
        CString type(_T("PNG"));
        named.SetResource(9, type);
    }
    EXPECT_EQ(std::wstring(L"PNG"), std::wstring((LPCWSTR)named.GetResourceType()));
    CQelPImage copy(named);
    EXPECT_TRUE(copy.IsEqual(named));
}

TEST(GraphicsResourceList, RealisedOnAThenBLeavesA) {
    RecordingGraphicsManager a, b;
    CQelPBrush brush(kRed);
    a.CreateBrush(brush);
    EXPECT_TRUE(a.IsListed(&brush));
    b.CreateBrush(brush);
    EXPECT_FALSE(a.IsListed(&brush));
    EXPECT_TRUE(b.IsListed(&brush));
    EXPECT_EQ(&b, brush.GetManager());
}

TEST(GraphicsResourceList, AttachingElsewhereTakesTheResourceOffTheOldList) {
    RecordingGraphicsManager a, b;
    CQelPBrush brush(kRed);
    a.CreateBrush(brush);
    b.AttachResource(&brush, &b, (LPVOID)1);
    EXPECT_FALSE(a.IsListed(&brush));
    EXPECT_TRUE(b.IsListed(&brush));
    b.AttachResource(&brush, NULL, NULL);
}

TEST(GraphicsResourceList, ResourceDestroyedFirstEmptiesTheList) {
    RecordingGraphicsManager m;
    {
        CQelPBrush brush(kRed);
        CQelPTextFormat tf(_T("Arial"), 10);
        CQelPRectangleGeometry g(CQelPRect(0, 0, 5, 5));
        m.CreateBrush(brush);
        m.CreateTextFormat(tf);
        m.CreateGeometry(g);
        EXPECT_EQ(3, m.ListedCount());
    }
    EXPECT_EQ(0, m.ListedCount());
    EXPECT_EQ(3, m.destroyed[RecordingGraphicsManager::kBrush] + m.destroyed[RecordingGraphicsManager::kTextFormat] +
                     m.destroyed[RecordingGraphicsManager::kGeometry]);
}

TEST(GraphicsResourceList, ManagerDestructorReleasesEverything) {
    CQelPBrush brush(kRed);
    CQelPImage image(3);
    CQelPTextFormat tf(_T("Arial"), 10);
    {
        RecordingGraphicsManager m;
        m.CreateBrush(brush);
        m.CreateImage(image);
        m.CreateTextFormat(tf);
        brush.SetColor(kBlue);  // released, still naming m
        m.CreateBrush(brush);
    }
    for (const CQelPGraphicsResource* p :
         {(CQelPGraphicsResource*)&brush, (CQelPGraphicsResource*)&image, (CQelPGraphicsResource*)&tf}) {
        EXPECT_EQ(nullptr, p->GetHandle());
        // The manager is gone: the resources do not keep pointing at it.
        EXPECT_EQ(nullptr, p->GetManager());
    }

    // A resource released with the manager kept, whose manager then goes.
    CQelPBrush orphan(kRed);
    {
        RecordingGraphicsManager m;
        m.CreateBrush(orphan);
        orphan.SetColor(kBlue);
        EXPECT_NE(nullptr, orphan.GetManager());
    }
    orphan.SetColor(kRed);  // must not call into the destroyed manager
    orphan.Destroy(TRUE);
    EXPECT_EQ(nullptr, orphan.GetManager());
}

TEST(GraphicsResourceList, OffScreenChildListsInItsParent) {
    RecordingGraphicsManager parent;
    CQelPImage dest;
    CQelPBrush brush(kRed);
    std::unique_ptr<CQelPGraphicsManager> child(parent.CreateOffScreenManager(CQelPRect(0, 0, 10, 10), &dest));
    ASSERT_TRUE(child != nullptr);
    EXPECT_EQ(&parent, child->GetParent());
    child->FillRectangle(CQelPRect(0, 0, 5, 5), brush);
    EXPECT_TRUE(parent.IsListed(&brush));
    EXPECT_EQ(&parent, brush.GetManager());
    child->EndDraw();
    EXPECT_TRUE(parent.IsListed(&dest));
}

TEST(GraphicsResourceList, ManagerDefaultsAndShadow) {
    RecordingGraphicsManager m;
    EXPECT_FALSE(m.IsDirect2D());
    EXPECT_FALSE(m.IsBindDCFailed());
    EXPECT_TRUE(m.m_ptShadowOffset == CQelPPoint(2, 2, 0));
    EXPECT_EQ(-1.0, m.m_dblOpacity);

    m.EnableShadow(TRUE, CQelPColor(0, 0, 0, 1), 40, 90, 5);
    EXPECT_NEAR(0.0, m.m_ptShadowOffset.x, 1e-9);
    EXPECT_NEAR(-5.0, m.m_ptShadowOffset.y, 1e-9);
    EXPECT_NEAR(0.6, m.m_brShadow.GetOpacity(), 1e-12);

    RecordingGraphicsManager n;
    n.EnableShadowOffset(TRUE, CQelPPoint(3, 3));
    EXPECT_EQ(RGB(169, 169, 169), (COLORREF)n.m_brShadow.GetColor());
    EXPECT_EQ(0.3, n.m_brShadow.GetOpacity());
    n.m_brShadow.SetColor(kRed, 0.7);
    n.EnableShadowOffset(TRUE, CQelPPoint(4, 4));
    EXPECT_EQ(RGB(255, 0, 0), (COLORREF)n.m_brShadow.GetColor());
    EXPECT_TRUE(n.m_ptShadowOffset == CQelPPoint(4, 4));
}

TEST(GraphicsFactory, KindsAndFallback) {
    EXPECT_EQ(nullptr, CQelPGraphicsManager::CreateInstance(3, TRUE, NULL));
    // Wine has Direct2D: kinds 0 and 2 give it; without it (D2dManagerTest's
    // renamed child) kind 0 falls back to GDI and kind 2 without fallback is null.
    std::unique_ptr<CQelPGraphicsManager> d2d(CQelPGraphicsManager::CreateInstance(2, FALSE, NULL));
    ASSERT_TRUE(d2d != nullptr);
    EXPECT_EQ(2, d2d->GetType());
    std::unique_ptr<CQelPGraphicsManager> gdi(CQelPGraphicsManager::CreateInstance(1, FALSE, NULL));
    ASSERT_TRUE(gdi != nullptr);
    EXPECT_EQ(1, gdi->GetType());
    EXPECT_FALSE(gdi->IsDirect2D());
    EXPECT_EQ(0, gdi->GetSupportedFeatures());
    EXPECT_FALSE(gdi->m_bAlphaTarget);
    std::unique_ptr<CQelPGraphicsManager> fallback(CQelPGraphicsManager::CreateInstance(0, TRUE, NULL));
    ASSERT_TRUE(fallback != nullptr);
    EXPECT_EQ(2, fallback->GetType());
}

TEST(GraphicsGeometry, ComplexGeometryNeedsAStart) {
    CQelPComplexGeometry g;
    g.AddLine(CQelPPoint(1, 1));
    g.AddBezier(CQelPPoint(1, 1), CQelPPoint(2, 2), CQelPPoint(3, 3));
    g.AddArc(CQelPPoint(1, 1), CQelPSize(1, 1));
    EXPECT_TRUE(g.IsEmpty());

    CQelPPointsArray two;
    two.Add(CQelPPoint(1, 2));
    two.Add(CQelPPoint(3, 4));
    g.AddPoints(two, TRUE);
    EXPECT_TRUE(g.GetStart() == CQelPPoint(1, 2));
    ASSERT_EQ(1, g.GetSegments().GetSize());
    EXPECT_TRUE(g.GetSegments()[0]->IsKindOf(RUNTIME_CLASS(CQelPLineSegment)));

    CQelPComplexGeometry five;
    CQelPPointsArray pts;
    for (int i = 0; i < 5; i++) pts.Add(CQelPPoint(i, i * 2));
    five.AddPoints(pts, TRUE);
    ASSERT_EQ(2, five.GetSegments().GetSize());
    const CQelPBezierSegment* last = (const CQelPBezierSegment*)five.GetSegments()[1];
    EXPECT_TRUE(last->m_Point1 == pts[4] && last->m_Point2 == pts[4] && last->m_Point3 == pts[4]);

    CQelPComplexGeometry arc(CQelPPoint(0, 0));
    arc.AddArc(CQelPPoint(5, 5), CQelPSize(-5, 10));
    const CQelPArcSegment* seg = (const CQelPArcSegment*)arc.GetSegments()[0];
    EXPECT_EQ(0.0, seg->m_Radius.width);
    EXPECT_EQ(10.0, seg->m_Radius.height);
}

TEST(GraphicsGeometry, AddingASegmentReleasesTheRealisedGeometry) {
    RecordingGraphicsManager m;
    CQelPComplexGeometry g(CQelPPoint(0, 0));
    g.AddLine(CQelPPoint(5, 0));
    m.CreateGeometry(g);
    g.AddLine(CQelPPoint(5, 5));
    EXPECT_EQ(nullptr, g.GetHandle());
    EXPECT_FALSE(m.IsListed(&g));
}

TEST(GraphicsGeometry, SplinesNullityAndScale) {
    CQelPPointsArray pts;
    pts.Add(CQelPPoint(0, 0));
    pts.Add(CQelPPoint(10, 0));
    CQelPSplineGeometry two(pts, 1, FALSE);
    EXPECT_EQ(0, two.GetPoints().GetSize());
    pts.Add(CQelPPoint(10, 10));
    CQelPSplineGeometry three(pts, 1, FALSE);
    ASSERT_EQ(7, three.GetPoints().GetSize());
    EXPECT_TRUE(three.GetPoints()[0] == pts[0]);
    EXPECT_TRUE(three.GetPoints()[6] == pts[2]);
    EXPECT_TRUE(three.GetPoints()[3] == pts[1]);

    RecordingGraphicsManager m;
    CQelPRoundedRectangleGeometry rounded(CQelPRoundedRect(CQelPRect(0, 0, 10, 10), 0, 3));
    m.CreateGeometry(rounded);
    EXPECT_TRUE(rounded.IsNull());

    CQelPRectangleGeometry rect(CQelPRect(1, 1, 3, 2));
    rect.Scale(2, 2, CQelPPoint(0, 0));
    EXPECT_TRUE(rect.GetRectangle() == CQelPRect(2, 2, 6, 4));
}

}  // namespace

// The base clip wrappers hand a temporary geometry of their own kind and the
// mode to SetClipArea and release it again; the four-number line goes to the
// two-point line.
TEST(GraphicsManagerBase, ClipWrappersPassATemporaryGeometryAndReleaseIt) {
    struct Case {
        const char* kind;
        int mode;
        std::vector<double> args;
    } cases[] = {
        {"CQelPRectangleGeometry", RGN_AND, {1, 2, 30, 40}},
        {"CQelPEllipseGeometry", RGN_XOR, {50, 60, 10, 20}},
        {"CQelPRoundedRectangleGeometry", RGN_COPY, {}},
    };
    for (const Case& k : cases) {
        RecordingGraphicsManager m;
        if (k.mode == RGN_AND)
            m.SetClipRect(CQelPRect(1, 2, 30, 40), RGN_AND);
        else if (k.mode == RGN_XOR)
            m.SetClipEllipse(CQelPEllipse(CQelPPoint(50, 60), 10, 20), RGN_XOR);
        else
            m.SetClipRoundedRect(CQelPRoundedRect(CQelPRect(0, 0, 40, 30), 4, 4), RGN_COPY);
        ASSERT_EQ(1, m.Count("SetClipArea")) << k.kind;
        const RecordingGraphicsManager::Call* c = m.Find("SetClipArea");
        EXPECT_EQ(std::string(k.kind), c->geometry);
        EXPECT_EQ(k.mode, c->mode) << k.kind;
        if (!k.args.empty()) EXPECT_EQ(k.args, c->args) << k.kind;
        EXPECT_EQ(1, m.created[RecordingGraphicsManager::kGeometry]) << k.kind;
        EXPECT_EQ(1, m.destroyed[RecordingGraphicsManager::kGeometry]) << k.kind;
        EXPECT_EQ(0, m.ListedCount()) << k.kind;
    }
    RecordingGraphicsManager m;
    m.DrawLine(1, 2, 3, 4, CQelPBrush(CQelPColor(RGB(1, 2, 3))), 2.5);
    ASSERT_EQ(1, m.Count("DrawLine"));
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 2.5}), m.Find("DrawLine")->args);
}
