// Graphics resources and geometries, and the resource list protocol, checked
// against the recording manager of the test support.
#include <windows.h>

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "CQelPGraphicsManager.h"
#include "GraphicsTestColors.h"
#include "QelColorLookupTable.h"
#include "QelImageProcessing.h"
#include "QelNoColor.h"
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

TEST(GraphicsBrush, TextureImageReplacesTheGradientAndKeepsTheOpacity) {
    RecordingGraphicsManager m;
    CQelPBrush brush(kRed, kBlue, 5, 0.6);
    m.CreateBrush(brush);
    const CQelPColor tint(RGB(0, 128, 0));
    brush.SetTextureImage(CQelPImage(101), tint, TRUE);
    EXPECT_EQ(nullptr, brush.GetHandle());
    EXPECT_EQ(&m, brush.GetManager());
    EXPECT_TRUE(brush.GetColor() == tint);
    EXPECT_TRUE(brush.GetGradientColor().IsEmpty());
    EXPECT_EQ(0, brush.GetGradientType());
    EXPECT_EQ(0.6, brush.GetOpacity());
    EXPECT_TRUE(brush.IsWaterMark());
    EXPECT_EQ(101u, brush.GetImage().GetResourceID());
    EXPECT_EQ(nullptr, brush.GetImage().GetHandle());

    // The same texture, colour and watermark again: the realised brush stays.
    const LPVOID h = m.CreateBrush(brush);
    brush.SetTextureImage(CQelPImage(101), tint, TRUE);
    EXPECT_EQ(h, brush.GetHandle());
    // Only the watermark flag differs: released.
    brush.SetTextureImage(CQelPImage(101), tint, FALSE);
    EXPECT_EQ(nullptr, brush.GetHandle());
    EXPECT_FALSE(brush.IsWaterMark());
}

TEST(GraphicsTextFormat, ToLogFontFieldByField) {
    struct Case {
        const wchar_t* family;
        float size;
        int weight, style;
        const wchar_t* locale;
        double angle;
        BOOL underline, strike;
        const wchar_t* face;
        LONG height;
        BYTE italic;
        LONG escapement;
        BYTE charset;
    };
    const Case cases[] = {
        {L"Arial", 14.7f, 700, 2, L"ru-RU", 45.56, TRUE, FALSE, L"Arial", -14, 1, 455, 204},
        {L"Tahoma", -12.0f, 400, 1, L"", 0.0, FALSE, TRUE, L"Tahoma", -12, 0, 0, 1},
        {L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij", 9.0f, 300, 0, L"ja-JP", -90.0, FALSE, FALSE,
         L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcde", -9, 0, -900, 128},
    };
    for (const Case& c : cases) {
        CQelPTextFormat tf(c.family, c.size, c.weight, c.style, c.locale);
        tf.SetDrawingAngle(c.angle);
        tf.SetUnderline(c.underline);
        tf.SetStrikethrough(c.strike);
        LOGFONT lf;
        memset(&lf, 0x5A, sizeof(lf));
        tf.ToLogFont(lf);
        EXPECT_EQ(std::wstring(c.face), std::wstring(lf.lfFaceName)) << c.family;
        EXPECT_EQ(c.height, lf.lfHeight) << c.family;
        EXPECT_EQ(c.weight, lf.lfWeight) << c.family;
        EXPECT_EQ(c.italic, lf.lfItalic) << c.family;
        EXPECT_EQ(c.escapement, lf.lfEscapement) << c.family;
        EXPECT_EQ(c.escapement, lf.lfOrientation) << c.family;
        EXPECT_EQ(c.underline ? 1 : 0, lf.lfUnderline) << c.family;
        EXPECT_EQ(c.strike ? 1 : 0, lf.lfStrikeOut) << c.family;
        EXPECT_EQ(c.charset, lf.lfCharSet) << c.family;
        EXPECT_EQ(0, lf.lfWidth) << c.family;  // zeroed first
        EXPECT_EQ(0, lf.lfQuality) << c.family;
    }

    LOGFONT lf = {};
    lf.lfHeight = 16;
    lf.lfUnderline = 1;
    lf.lfStrikeOut = 1;
    lf.lfWeight = 600;
    lstrcpy(lf.lfFaceName, _T("Verdana"));
    CQelPTextFormat fromLf(lf);
    EXPECT_EQ(16.0f, fromLf.GetFontSize());  // the height keeps its sign
    EXPECT_EQ(16.0f, fromLf.GetOriginalFontSize());
    EXPECT_EQ(600, fromLf.GetFontWeight());
    EXPECT_EQ(0, fromLf.GetFontStyle());
    EXPECT_TRUE(fromLf.IsUnderline());
    EXPECT_TRUE(fromLf.IsStrikethrough());
    EXPECT_EQ(std::wstring(L"en-US"), std::wstring((LPCWSTR)fromLf.GetFontLocale()));
}

TEST(GraphicsTextFormat, ScaleReleasesOnlyWhenTheSizeChanges) {
    RecordingGraphicsManager m;
    CQelPTextFormat none;  // no original size: scaling does nothing
    none.Scale(2.0);
    EXPECT_EQ(0.0f, none.GetFontSize());

    CQelPTextFormat tf(_T("Arial"), 10);
    tf.SetTextAlignment(2);
    tf.SetTextVerticalAlignment(1);
    tf.SetDrawingAngle(30);
    LPVOID h = m.CreateTextFormat(tf);
    tf.Scale(1.0);  // already unscaled
    EXPECT_EQ(h, tf.GetHandle());
    tf.Scale(2.0);
    EXPECT_EQ(nullptr, tf.GetHandle());
    EXPECT_EQ(20.0f, tf.GetFontSize());
    EXPECT_EQ(10.0f, tf.GetOriginalFontSize());
    h = m.CreateTextFormat(tf);
    tf.Scale(2.0);  // the same size again
    EXPECT_EQ(h, tf.GetHandle());
    tf.Scale(1.0);
    EXPECT_EQ(nullptr, tf.GetHandle());
    EXPECT_EQ(10.0f, tf.GetFontSize());
    EXPECT_EQ(10.0f, tf.GetOriginalFontSize());
    // Creating anew leaves the alignments and the angle.
    EXPECT_EQ(2, tf.GetTextAlignment());
    EXPECT_EQ(1, tf.GetTextVerticalAlignment());
    EXPECT_EQ(30.0, tf.GetDrawingAngle());
}

TEST(GraphicsTextFormat, CopiesIgnoreTheLogFontAndRecreateMarks) {
    LOGFONT lf = {};
    lf.lfHeight = -12;
    lstrcpy(lf.lfFaceName, _T("Arial"));
    CQelPTextFormat fromLf(lf);
    CQelPTextFormat plain(_T("Arial"), -12, 0, 0, _T("en-US"));
    EXPECT_TRUE(plain.IsEqual(fromLf));  // fromLogFont is not compared
    plain.CopyFrom(fromLf);              // equal: nothing copied
    EXPECT_FALSE(plain.IsFromLogFont());

    fromLf.SetDrawEllipsis(TRUE);
    EXPECT_FALSE(plain.IsEqual(fromLf));
    plain.CopyFrom(fromLf);
    EXPECT_TRUE(plain.IsFromLogFont());
    EXPECT_TRUE(plain.IsDrawEllipsis());
}

TEST(GraphicsStrokeStyle, ChangingTheDashStyleReleasesAndAppliesTheDotRule) {
    RecordingGraphicsManager m;
    CQelPStrokeStyle style(2, 1, 0, 2, 4.0f, 1, 0.0f);
    EXPECT_EQ(0, style.GetDashCap());  // the rule is for dots only
    const LPVOID h = m.CreateStrokeStyle(style);
    style.SetDashStyle(1, 0.0f);
    EXPECT_EQ(h, style.GetHandle());
    style.SetDashStyle(2, 0.0f);
    EXPECT_EQ(nullptr, style.GetHandle());
    EXPECT_EQ(1, style.GetDashCap());
    m.CreateStrokeStyle(style);
    style.SetDashStyle(2, 3.0f);  // only the offset
    EXPECT_EQ(nullptr, style.GetHandle());
    EXPECT_EQ(3.0f, style.GetDashOffset());
    EXPECT_EQ(2, style.GetStartCap());
    EXPECT_EQ(1, style.GetEndCap());
    EXPECT_EQ(2, style.GetLineJoin());
    EXPECT_EQ(4.0f, style.GetMiterLimit());
}

TEST(GraphicsImage, SourceAndSizeChangesReleaseAndCopiesFollowTheRealisedPicture) {
    RecordingGraphicsManager m;
    CQelPImage image(5);
    m.CreateImage(image);
    image.SetResource(6, NULL);
    EXPECT_EQ(nullptr, image.GetHandle());
    EXPECT_EQ(6u, image.GetResourceID());
    EXPECT_FALSE(m.IsListed(&image));

    const LPVOID h = m.CreateImage(image);
    image.SetDestSize(CQelPSize());  // unchanged
    EXPECT_EQ(h, image.GetHandle());
    image.SetDestSize(CQelPSize(8, 8));
    EXPECT_EQ(nullptr, image.GetHandle());

    // A copy of a realised image is realised by the source's manager.
    m.CreateImage(image);
    CQelPImage copy;
    const int copiesBefore = m.Count("CopyImage");
    copy.CopyFrom(image);
    EXPECT_EQ(copiesBefore + 1, m.Count("CopyImage"));
    EXPECT_NE(nullptr, copy.GetHandle());
    EXPECT_NE(image.GetHandle(), copy.GetHandle());
    EXPECT_EQ(&m, copy.GetManager());
    EXPECT_TRUE(copy.IsEqual(image));

    // A copy of an unrealised one is not, and its own picture is released.
    CQelPImage unrealised(9);
    copy.CopyFrom(unrealised);
    EXPECT_EQ(nullptr, copy.GetHandle());
    EXPECT_FALSE(m.IsListed(&copy));
    EXPECT_EQ(9u, copy.GetResourceID());
}

// A 4 x 4 32-bit bitmap of one opaque colour.
HBITMAP SolidBitmap(COLORREF clr) {
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = 4;
    bmi.bmiHeader.biHeight = -4;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* bits = NULL;
    HBITMAP hbm = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &bits, NULL, 0);
    DWORD* p = (DWORD*)bits;
    for (int i = 0; i < 16; i++) p[i] = 0xFF000000 | (GetRValue(clr) << 16) | (GetGValue(clr) << 8) | GetBValue(clr);
    return hbm;
}

DWORD FirstPixel(HBITMAP hbm) {
    DIBSECTION ds = {};
    ::GetObject(hbm, sizeof(ds), &ds);
    return *(DWORD*)ds.dsBm.bmBits;
}

TEST(GraphicsImage, EffectsAreAppliedToTheBitmapByThemeThenShade) {
    RecordingGraphicsManager m;
    const COLORREF base = RGB(100, 140, 180);
    HBITMAP untouched = SolidBitmap(base);
    const DWORD basePixel = FirstPixel(untouched);
    ::DeleteObject(untouched);
    struct Case {
        CQelPColor theme;
        double effect;
        BOOL result;
        BOOL tinted, shaded;
    };
    const Case cases[] = {
        {CQelPColor(), 1.0, FALSE, FALSE, FALSE},                   // nothing to do
        {CQelPColor(), 0.5, TRUE, FALSE, TRUE},                     // darkened
        {CQelPColor(), 1.5, TRUE, FALSE, TRUE},                     // lightened
        {CQelPColor(), 2.4, FALSE, FALSE, FALSE},                   // lightness is not applied here
        {CQelPColor(RGB(255, 0, 0), 0.8), 1.0, TRUE, TRUE, FALSE},  // re-tinted
        {CQelPColor(RGB(255, 0, 0), 0.8), 0.5, TRUE, TRUE, TRUE},   // re-tinted, then darkened
        {CQelPColor(RGB(255, 0, 0), 0.8), 2.5, TRUE, TRUE, FALSE},
    };
    for (const Case& c : cases) {
        HBITMAP hbm = SolidBitmap(base);
        HBITMAP twin = SolidBitmap(base);
        CQelPImage image(hbm, FALSE);
        image.SetColorTheme(c.theme);
        if (c.effect < 1.0) image.MakeDarker(c.effect);
        if (c.effect > 1.0 && c.effect <= 2.0) image.MakeLighter(c.effect - 1.0);
        if (c.effect > 2.0) image.SetLightness(c.effect - 2.0);
        ASSERT_EQ(c.effect, image.GetEffect());
        EXPECT_EQ(c.result, m.ApplyImageEffects(image, hbm)) << c.effect;
        if (c.tinted) {
            QelColorLookupTable table;
            table.Colorize((COLORREF)c.theme, (int)(c.theme.a * 100.0));
            MapBitmapColors(twin, QelNoColor, FALSE, table, TRUE);
        }
        if (c.shaded) ShadeBitmap(twin, QelNoColor, FALSE, c.effect);
        EXPECT_EQ(FirstPixel(twin), FirstPixel(hbm)) << c.effect;
        if (c.tinted || c.shaded) {
            EXPECT_NE(basePixel, FirstPixel(hbm)) << c.effect;
        }
        ::DeleteObject(hbm);
        ::DeleteObject(twin);
    }
    HBITMAP hbm = SolidBitmap(base);
    CQelPImage dark(hbm, FALSE);
    dark.MakeDarker(0.5);
    EXPECT_FALSE(m.ApplyImageEffects(dark, NULL));
    CQelPImage empty;
    empty.MakeDarker(0.5);
    EXPECT_FALSE(m.ApplyImageEffects(empty, hbm));
    ::DeleteObject(hbm);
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

// Adding a segment only appends: the realised geometry stays until the
// caller releases it, as every Add leaves it.
TEST(GraphicsGeometry, AddingASegmentLeavesTheRealisedGeometryToTheCaller) {
    RecordingGraphicsManager m;
    CQelPComplexGeometry g(CQelPPoint(0, 0));
    g.AddLine(CQelPPoint(5, 0));
    m.CreateGeometry(g);
    const void* pRealised = g.GetHandle();
    ASSERT_NE(nullptr, pRealised);
    g.AddLine(CQelPPoint(5, 5));
    g.AddBezier(CQelPPoint(6, 6), CQelPPoint(7, 7), CQelPPoint(8, 8));
    g.AddArc(CQelPPoint(9, 9), CQelPSize(2, 2));
    CQelPPointsArray pts;
    pts.Add(CQelPPoint(1, 1));
    pts.Add(CQelPPoint(2, 2));
    g.AddPoints(pts);
    EXPECT_EQ(pRealised, g.GetHandle());
    EXPECT_TRUE(m.IsListed(&g));
    EXPECT_EQ(6, (int)g.GetSegments().GetSize());
    g.Destroy();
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

void ExpectPoint(const CQelPPoint& expected, const CQelPPoint& actual, const char* what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-9) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-9) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-9) << what;
}

TEST(GraphicsGeometry, SplineControlPointsFollowTheirNeighbours) {
    const double s = 10.0 / 6.0;
    // Distance-weighted, open: the neighbour before P0 is P0, after P2 is P2 (z goes along).
    CQelPPointsArray open;
    open.Add(CQelPPoint(0, 0, 0));
    open.Add(CQelPPoint(10, 0, 6));
    open.Add(CQelPPoint(10, 10, 6));
    CQelPSplineGeometry weighted(open, 1, FALSE);
    ASSERT_EQ(7, weighted.GetPoints().GetSize());
    ExpectPoint(CQelPPoint(s, 0, 1), weighted.GetPoints()[1], "weighted c1 of span 0");
    ExpectPoint(CQelPPoint(10 - s, -s, 5), weighted.GetPoints()[2], "weighted c2 of span 0");
    ExpectPoint(CQelPPoint(10 + s, s, 7), weighted.GetPoints()[4], "weighted c1 of span 1");
    ExpectPoint(CQelPPoint(10, 10 - s, 6), weighted.GetPoints()[5], "weighted c2 of span 1");
    EXPECT_FALSE(weighted.IsClosed());

    // Tension 0, closed through P0, P1, P2, P0: P2 comes before P0 and P1 after the last P0.
    CQelPPointsArray ring;
    ring.Add(CQelPPoint(0, 0));
    ring.Add(CQelPPoint(10, 0));
    ring.Add(CQelPPoint(10, 10));
    ring.Add(CQelPPoint(0, 0));
    CQelPSplineGeometry closed(ring, 0, TRUE);
    ASSERT_EQ(10, closed.GetPoints().GetSize());
    ExpectPoint(CQelPPoint(0, -s), closed.GetPoints()[1], "closed c1 of span 0");
    ExpectPoint(CQelPPoint(10 - s, -s), closed.GetPoints()[2], "closed c2 of span 0");
    ExpectPoint(CQelPPoint(10 - s, 10), closed.GetPoints()[7], "closed c1 of span 2");
    ExpectPoint(CQelPPoint(0, s), closed.GetPoints()[8], "closed c2 of span 2");
    ExpectPoint(CQelPPoint(0, 0), closed.GetPoints()[9], "closed end");
    // The same points open: P0 is its own neighbour.
    CQelPSplineGeometry notClosed(ring, 0, FALSE);
    ExpectPoint(CQelPPoint(s, 0), notClosed.GetPoints()[1], "open c1 of span 0");

    // Tension 0.5 and bias 2 (taken as 1): only the incoming side counts.
    CQelPPointsArray flat;
    flat.Add(CQelPPoint(0, 0));
    flat.Add(CQelPPoint(10, 0));
    flat.Add(CQelPPoint(10, 10));
    CQelPSplineGeometry biased(flat, 0, FALSE, 0.5, 2.0, 0.0);
    ExpectPoint(CQelPPoint(0, 0), biased.GetPoints()[1], "biased c1 of span 0");
    ExpectPoint(CQelPPoint(10 - s, 0), biased.GetPoints()[2], "biased c2 of span 0");
}

TEST(GraphicsGeometry, AddPointsMakesLinesOrBeziersFromTheStart) {
    CQelPPointsArray pts;
    for (int i = 0; i < 4; i++) pts.Add(CQelPPoint(i, 10 * i));

    CQelPComplexGeometry fresh;  // no start: P0 becomes the start
    fresh.AddPoints(pts, FALSE);
    EXPECT_TRUE(fresh.GetStart() == pts[0]);
    ASSERT_EQ(3, fresh.GetSegments().GetSize());
    EXPECT_TRUE(((CQelPLineSegment*)fresh.GetSegments()[2])->m_Point == pts[3]);

    CQelPComplexGeometry started(CQelPPoint(-5, -5));
    started.AddPoints(pts, FALSE);
    ASSERT_EQ(4, started.GetSegments().GetSize());
    EXPECT_TRUE(((CQelPLineSegment*)started.GetSegments()[0])->m_Point == pts[0]);

    CQelPComplexGeometry bezier(CQelPPoint(-5, -5));
    bezier.AddPoints(pts, TRUE);  // a line to P0, then (P1, P2, P3)
    ASSERT_EQ(2, bezier.GetSegments().GetSize());
    EXPECT_TRUE(bezier.GetSegments()[0]->IsKindOf(RUNTIME_CLASS(CQelPLineSegment)));
    const CQelPBezierSegment* b = (const CQelPBezierSegment*)bezier.GetSegments()[1];
    ASSERT_TRUE(bezier.GetSegments()[1]->IsKindOf(RUNTIME_CLASS(CQelPBezierSegment)));
    EXPECT_TRUE(b->m_Point1 == pts[1] && b->m_Point2 == pts[2] && b->m_Point3 == pts[3]);

    CQelPComplexGeometry none(CQelPPoint(1, 1));
    none.AddPoints(CQelPPointsArray(), TRUE);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_TRUE(none.GetStart() == CQelPPoint(1, 1));
}

TEST(GraphicsGeometry, ArcCentreForFlagsZeroRadiiAndShortRadii) {
    struct Case {
        BOOL clockwise, largeArc;
        double cx;
    };
    const Case cases[] = {{FALSE, TRUE, -8.660254}, {TRUE, TRUE, 8.660254}};
    for (const Case& c : cases) {
        CQelPArcSegment arc(CQelPPoint(0, 10), CQelPSize(10, 10), c.clockwise, c.largeArc, 0);
        BOOL bLarge = FALSE;
        double rx = 10, ry = 10;
        const CQelPPoint centre = arc.GetArcCenter(CQelPPoint(0, 0), bLarge, rx, ry);
        EXPECT_NEAR(c.cx, centre.x, 1e-6) << c.clockwise;
        EXPECT_NEAR(5, centre.y, 1e-6) << c.clockwise;
        EXPECT_TRUE(bLarge) << c.clockwise;
        EXPECT_EQ(10, rx);
    }

    CQelPArcSegment zero(CQelPPoint(0, 10), CQelPSize(10, 10), FALSE, TRUE, 0);
    BOOL bLarge = FALSE;
    double rx = 0, ry = 7;
    EXPECT_TRUE(zero.GetArcCenter(CQelPPoint(3, 3), bLarge, rx, ry) == CQelPPoint(0, 0, 0));
    EXPECT_EQ(0, rx);
    EXPECT_EQ(0, ry);
    EXPECT_FALSE(bLarge);

    // Radii that cannot span the chord: the centre is its middle and the radii grow, keeping ry / rx.
    CQelPArcSegment tight(CQelPPoint(0, 10), CQelPSize(2, 4), FALSE, TRUE, 0);
    bLarge = TRUE;
    rx = 2, ry = 4;
    const CQelPPoint mid = tight.GetArcCenter(CQelPPoint(0, 0), bLarge, rx, ry);
    EXPECT_NEAR(0, mid.x, 1e-12);
    EXPECT_NEAR(5, mid.y, 1e-12);
    EXPECT_NEAR(2.5, rx, 1e-12);
    EXPECT_NEAR(5, ry, 1e-12);
    EXPECT_FALSE(bLarge);
}

TEST(GraphicsGeometry, ScaleReleasesAndMovesEachKindAboutTheCentre) {
    RecordingGraphicsManager m;
    const CQelPPoint centre(0, 0);

    CQelPEllipseGeometry ellipse(CQelPEllipse(CQelPPoint(2, 2, 7), 1, 2));
    m.CreateGeometry(ellipse);
    ellipse.Scale(2, 3, centre);
    EXPECT_EQ(nullptr, ellipse.GetHandle());
    EXPECT_TRUE(ellipse.GetEllipse() == CQelPEllipse(CQelPPoint(4, 6, 7), 2, 6));

    CQelPRoundedRectangleGeometry rounded(CQelPRoundedRect(CQelPRect(1, 1, 3, 2), 1, 0.5));
    m.CreateGeometry(rounded);
    rounded.Scale(2, 3, centre);
    EXPECT_EQ(nullptr, rounded.GetHandle());
    EXPECT_TRUE(rounded.GetRoundedRect() == CQelPRoundedRect(CQelPRect(2, 3, 6, 6), 2, 1.5));

    CQelPRectangleGeometry rect(CQelPRect(1, 1, 3, 2));
    rect.Scale(2, 2, CQelPPoint(1, 1));  // the left/top edge sits on the centre
    EXPECT_TRUE(rect.GetRectangle() == CQelPRect(1, 1, 5, 3));

    CQelPPointsArray pts;
    pts.Add(CQelPPoint(1, 1, 5));
    CQelPPolygonGeometry polygon(pts, FALSE, 1);
    m.CreateGeometry(polygon);
    polygon.Scale(2, 3, CQelPPoint(0, 0, 1));
    EXPECT_EQ(nullptr, polygon.GetHandle());
    EXPECT_TRUE(polygon.GetPoints()[0] == CQelPPoint(2, 3, 5));  // z keeps its place

    CQelPComplexGeometry complex(CQelPPoint(1, 1));
    complex.AddLine(CQelPPoint(4, 4));
    const LPVOID h = m.CreateGeometry(complex);
    complex.Scale(2, 2, centre);
    EXPECT_EQ(h, complex.GetHandle());
    EXPECT_TRUE(complex.GetStart() == CQelPPoint(1, 1));
    EXPECT_TRUE(((CQelPLineSegment*)complex.GetSegments()[0])->m_Point == CQelPPoint(4, 4));
}

TEST(GraphicsGeometry, NullityByKindAndClearingKeepsTheManager) {
    RecordingGraphicsManager m;
    CQelPRectangleGeometry zeroRect(CQelPRect(0, 0, 0, 0));
    EXPECT_TRUE(zeroRect.IsNull());
    m.CreateGeometry(zeroRect);
    EXPECT_FALSE(zeroRect.IsNull());
    CQelPRoundedRectangleGeometry flatRounded(CQelPRoundedRect(CQelPRect(0, 0, 10, 0), 2, 2));
    EXPECT_TRUE(flatRounded.IsNull());
    EXPECT_FALSE(CQelPRoundedRectangleGeometry(CQelPRoundedRect(CQelPRect(0, 0, 10, 10), 2, 2)).IsNull());
    CQelPEllipseGeometry flatEllipse(CQelPEllipse(CQelPPoint(5, 5), -1, 3));
    EXPECT_TRUE(flatEllipse.IsNull());
    m.CreateGeometry(flatEllipse);
    EXPECT_FALSE(flatEllipse.IsNull());
    EXPECT_TRUE(CQelPPolygonGeometry().IsNull());
    EXPECT_TRUE(CQelPComplexGeometry(CQelPPoint(0, 0)).IsNull());
    EXPECT_TRUE(CQelPEllipseGeometry(CQelPRect(0, 0, 10, 4)).GetEllipse() == CQelPEllipse(CQelPPoint(5, 2), 5, 2));
    EXPECT_TRUE(CQelPGeometry().IsWinding());
    EXPECT_TRUE(CQelPRectangleGeometry(CQelPRect(0, 0, 1, 1)).GetBoundingRect().IsRectNull());  // no manager

    CQelPPointsArray pts;
    pts.Add(CQelPPoint(1, 1));
    CQelPPolygonGeometry polygon(pts, FALSE, 1);
    m.CreateGeometry(polygon);
    polygon.Clear();
    EXPECT_TRUE(polygon.IsClosed());
    EXPECT_EQ(0, polygon.GetCurveType());
    EXPECT_EQ(0, polygon.GetPoints().GetSize());
    EXPECT_EQ(nullptr, polygon.GetHandle());
    EXPECT_EQ(&m, polygon.GetManager());

    CQelPComplexGeometry complex(CQelPPoint(2, 2), FALSE);
    complex.AddLine(CQelPPoint(3, 3));
    m.CreateGeometry(complex);
    complex.Clear();
    EXPECT_TRUE(complex.GetStart() == CQelPPoint(-1, -1, 0));
    EXPECT_TRUE(complex.IsClosed());
    EXPECT_TRUE(complex.IsEmpty());
    EXPECT_EQ(nullptr, complex.GetHandle());
    EXPECT_EQ(&m, complex.GetManager());
    EXPECT_FALSE(m.IsListed(&complex));
    complex.AddLine(CQelPPoint(4, 4));  // no start again
    EXPECT_TRUE(complex.IsEmpty());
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
        if (!k.args.empty()) {
            EXPECT_EQ(k.args, c->args) << k.kind;
        }
        EXPECT_EQ(1, m.created[RecordingGraphicsManager::kGeometry]) << k.kind;
        EXPECT_EQ(1, m.destroyed[RecordingGraphicsManager::kGeometry]) << k.kind;
        EXPECT_EQ(0, m.ListedCount()) << k.kind;
    }
    RecordingGraphicsManager m;
    m.DrawLine(1, 2, 3, 4, CQelPBrush(CQelPColor(RGB(1, 2, 3))), 2.5);
    ASSERT_EQ(1, m.Count("DrawLine"));
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 2.5}), m.Find("DrawLine")->args);
}
