// The Direct2D graphics manager under Wine: factory loading and the fallback to
// GDI, binding to a memory DC, primitives with snapping, gradient layout,
// opacity scope, clips, rotation, DirectWrite text with substituted families
// and WIC images, drawn into a 32-bit DIB section.
#include <windows.h>

#include <afxdlgs.h>

#include <cmath>
#include <cstdlib>
#include <d2d1.h>
#include <dwrite.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "CQelPBaseVisualCtrl.h"
#include "CQelPGraphicsManagerD2D.h"
#include "ChildProcess.h"
#include "DibCanvas.h"
#include "GraphicsTestColors.h"
#include "QelFoundationNeighbours.h"
#include "RegistrySandbox.h"
#include "ScratchFolder.h"
#include "TestWindow.h"

namespace {

// A Direct2D manager bound to a white canvas, in a pass.
class D2dCanvas {
public:
    D2dCanvas(int cx, int cy) : canvas(cx, cy) {
        manager.reset(new CQelPGraphicsManagerD2D());
        manager->BindDC(&canvas.cdc(), CRect(0, 0, cx, cy));
        began = manager->BeginDraw();
        // The pass starts from the DC's picture; clearing makes the white
        // explicit for the checks.
        if (began) manager->Clear(CQelPColor(kWhite));
    }
    void Finish() {
        manager->EndDraw();
        ::GdiFlush();
    }
    COLORREF At(int x, int y) const { return canvas.Pixel(x, y); }

    DibCanvas canvas;
    std::unique_ptr<CQelPGraphicsManagerD2D> manager;
    BOOL began = FALSE;
};

HBITMAP TwoHalvesBitmap(int cx, int cy, COLORREF left, COLORREF right) {
    return OpaqueBitmap(cx, cy, [&](int x, int) { return x < cx / 2 ? left : right; });
}

}  // namespace

TEST(D2dManager, CreateInstanceGivesDirect2DWithAllFeaturesAt96Dpi) {
    std::unique_ptr<CQelPGraphicsManager> m(CQelPGraphicsManager::CreateInstance(0, TRUE));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetType(), 2);
    EXPECT_EQ(m->GetSupportedFeatures(), 63);
    EXPECT_TRUE(m->IsDirect2D());
    ASSERT_NE(CQelPGraphicsManagerD2D::GetD2DFactory(), nullptr);
    FLOAT dx = 0, dy = 0;
    CQelPGraphicsManagerD2D::GetD2DFactory()->GetDesktopDpi(&dx, &dy);
    EXPECT_FLOAT_EQ(dx, 96.0f);
    EXPECT_FLOAT_EQ(dy, 96.0f);
    EXPECT_NE(CQelPGraphicsManagerD2D::GetWriteFactory(), nullptr);
    EXPECT_NE(CQelPGraphicsManagerD2D::GetWICFactory(), nullptr);
}

// The class can be made by its run-time class, as the DC constructor with no
// DC, double buffering and no parameters makes it.
TEST(D2dManager, TheClassIsCreatableByItsRunTimeClass) {
    std::unique_ptr<CObject> p(RUNTIME_CLASS(CQelPGraphicsManagerD2D)->CreateObject());
    ASSERT_NE(nullptr, p);
    CQelPGraphicsManagerD2D* pManager = DYNAMIC_DOWNCAST(CQelPGraphicsManagerD2D, p.get());
    ASSERT_NE(nullptr, pManager);
    EXPECT_EQ(2, pManager->GetType());
    EXPECT_TRUE(pManager->IsValid());
}

namespace {
BOOL AFXAPI RefuseEveryObject(size_t, BOOL, LONG) { return FALSE; }
}  // namespace

// A manager that cannot be allocated is a null result, of every kind.
TEST(D2dManager, CreateInstanceGivesNullWhenTheManagerCannotBeAllocated) {
    for (int nType : {0, 1, 2}) {
        const AFX_ALLOC_HOOK pfnOld = AfxSetAllocHook(RefuseEveryObject);
        CQelPGraphicsManager* p = NULL;
        EXPECT_NO_THROW(p = CQelPGraphicsManager::CreateInstance(nType, TRUE)) << nType;
        AfxSetAllocHook(pfnOld);
        EXPECT_EQ(nullptr, p) << nType;
        delete p;
    }
    std::unique_ptr<CQelPGraphicsManager> m(CQelPGraphicsManager::CreateInstance(1, TRUE));
    EXPECT_NE(nullptr, m);
}

TEST(D2dManager, ThisProgramDoesNotImportDirect2DOrDirectWrite) {
    // Walk the import directory of the loaded program.
    BYTE* base = (BYTE*)::GetModuleHandleW(NULL);
    IMAGE_DOS_HEADER* dos = (IMAGE_DOS_HEADER*)base;
    IMAGE_NT_HEADERS* nt = (IMAGE_NT_HEADERS*)(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    ASSERT_NE(dir.VirtualAddress, 0u);
    int modules = 0;
    bool sawGdi = false;
    for (IMAGE_IMPORT_DESCRIPTOR* d = (IMAGE_IMPORT_DESCRIPTOR*)(base + dir.VirtualAddress); d->Name != 0; d++) {
        std::string name((const char*)(base + d->Name));
        for (char& ch : name) ch = (char)tolower((unsigned char)ch);
        modules++;
        sawGdi = sawGdi || name == "gdi32.dll";
        EXPECT_NE(name, "d2d1.dll");
        EXPECT_NE(name, "dwrite.dll");
        EXPECT_NE(name, "windowscodecs.dll");
    }
    EXPECT_GT(modules, 3);
    EXPECT_TRUE(sawGdi);
}

TEST(D2dManager, ManagerWithoutBindingFailsToBeginAndWindowlessDCFailsToBind) {
    CQelPGraphicsManagerD2D m;
    DibCanvas canvas(10, 10);
    m.BindDC(&canvas.cdc(), FALSE);
    EXPECT_TRUE(m.IsBindDCFailed());
    EXPECT_FALSE(m.BeginDraw());
}

TEST(D2dManager, RedFillIsOpaqueRed) {
    D2dCanvas c(40, 40);
    ASSERT_TRUE(c.began);
    c.manager->FillRectangle(CQelPRect(5, 5, 35, 35), CQelPBrush(kRed));
    c.Finish();
    EXPECT_EQ(c.canvas.Raw(20, 20), 0xFFFF0000u);
    EXPECT_EQ(c.At(2, 2), kWhite);
}

// A quarter disc: centre, right end, an arc up to the top end, closed. Its
// curve passes 40 pixels from the centre; the straight chord between the
// ends only 28.
TEST(D2dManager, AnArcSegmentFillsAlongItsCurveNotItsChord) {
    D2dCanvas c(100, 100);
    ASSERT_TRUE(c.began);
    CQelPComplexGeometry sector(CQelPPoint(50, 50), TRUE);
    sector.AddLine(CQelPPoint(90, 50));
    sector.AddArc(CQelPPoint(50, 10), CQelPSize(40, 40), FALSE, FALSE);
    c.manager->FillGeometry(sector, CQelPBrush(kRed));
    c.Finish();
    EXPECT_EQ(c.At(75, 25), RGB(255, 0, 0)) << "36 pixels out along the middle of the quarter";
    EXPECT_EQ(c.At(60, 40), RGB(255, 0, 0));
    EXPECT_EQ(c.At(82, 18), kWhite) << "45 pixels out: beyond the curve";
    EXPECT_EQ(c.At(30, 30), kWhite);
}

TEST(D2dManager, VerticalLineIsSnappedToItsPixelColumn) {
    D2dCanvas c(30, 60);
    ASSERT_TRUE(c.began);
    c.manager->DrawLine(CQelPPoint(10.3, 0), CQelPPoint(10.3, 50), CQelPBrush(CQelPColor(RGB(0, 0, 0))));
    c.Finish();
    EXPECT_EQ(c.At(10, 25), RGB(0, 0, 0));
    EXPECT_EQ(c.At(9, 25), kWhite);
    EXPECT_EQ(c.At(11, 25), kWhite);
}

TEST(D2dManager, TopBottomGradientRunsFromTheSecondColourToTheFirst) {
    D2dCanvas c(100, 50);
    ASSERT_TRUE(c.began);
    c.manager->FillRectangle(CQelPRect(0, 0, 100, 50), CQelPBrush(kRed, kBlue, CQelPBrush::GradientTopBottom));
    c.Finish();
    EXPECT_TRUE(NearColor(c.At(50, 0), RGB(0, 0, 255), 30)) << std::hex << c.At(50, 0);
    EXPECT_TRUE(NearColor(c.At(50, 49), RGB(255, 0, 0), 30)) << std::hex << c.At(50, 49);
}

TEST(D2dManager, RadialTopLeftGradientIsLaidOverTheShape) {
    D2dCanvas c(100, 60);
    ASSERT_TRUE(c.began);
    CQelPBrush brush(kRed, kBlue, CQelPBrush::GradientRadialTopLeft);
    c.manager->FillRectangle(CQelPRect(0, 0, 100, 60), brush);
    ID2D1RadialGradientBrush* p = (ID2D1RadialGradientBrush*)brush.GetHandle();
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->GetRadiusX(), 66.67, 0.01);
    EXPECT_NEAR(p->GetRadiusY(), 40.0, 0.01);
    D2D1_POINT_2F o = p->GetGradientOriginOffset();
    EXPECT_FLOAT_EQ(o.x, -25.0f);
    EXPECT_FLOAT_EQ(o.y, -15.0f);
    D2D1_POINT_2F centre = p->GetCenter();
    EXPECT_FLOAT_EQ(centre.x, 50.0f);
    EXPECT_FLOAT_EQ(centre.y, 30.0f);
    c.Finish();
}

TEST(D2dManager, ManagerOpacityScalesTheBrushForTheCallOnly) {
    D2dCanvas c(40, 40);
    ASSERT_TRUE(c.began);
    CQelPBrush brush(kRed, 0.8);
    c.manager->m_dblOpacity = 0.5;
    c.manager->FillRectangle(CQelPRect(0, 0, 40, 40), brush);
    c.Finish();
    EXPECT_DOUBLE_EQ(brush.GetOpacity(), 0.8);
    ASSERT_NE(brush.GetHandle(), nullptr);
    EXPECT_FLOAT_EQ(((ID2D1Brush*)brush.GetHandle())->GetOpacity(), 0.8f);
    // Red at 0.4 over white.
    EXPECT_TRUE(NearColor(c.At(20, 20), RGB(255, 153, 153), 6)) << std::hex << c.At(20, 20);
}

TEST(D2dManager, CopyClipHoldsAFill) {
    D2dCanvas c(40, 40);
    ASSERT_TRUE(c.began);
    c.manager->SetClipRect(CQelPRect(10, 10, 20, 20));
    EXPECT_TRUE(c.manager->IsAxisClipPushed());
    c.manager->FillRectangle(CQelPRect(0, 0, 40, 40), CQelPBrush(kRed));
    c.manager->ReleaseClipArea();
    EXPECT_FALSE(c.manager->IsAxisClipPushed());
    c.Finish();
    EXPECT_EQ(c.At(15, 15), RGB(255, 0, 0));
    EXPECT_EQ(c.At(5, 5), kWhite);
    EXPECT_EQ(c.At(25, 25), kWhite);
}

namespace {

// The combinations the clip operations ask for: Wine 8 neither combines
// geometries nor clips by layers, so what enters the clip is read here.
struct ClipCombination {
    BOOL rectangle;    // the given geometry is a rectangle
    CQelPRect rect;    // its rectangle
    BOOL clipWasNull;  // the clip it combines with had no points and no realisation
    int mode;
};

class CombineRecordingD2D : public CQelPGraphicsManagerD2D {
public:
    std::vector<ClipCombination> combined;
    void CombineGeometry(CQelPGeometry& dest, const CQelPGeometry& src1, const CQelPGeometry& src2,
                         int nMode) override {
        const CQelPRectangleGeometry* pRect = dynamic_cast<const CQelPRectangleGeometry*>(&src1);
        combined.push_back({pRect != NULL, pRect != NULL ? pRect->GetRectangle() : CQelPRect(), src2.IsNull(), nMode});
        CQelPGraphicsManagerD2D::CombineGeometry(dest, src1, src2, nMode);
    }
};

}  // namespace

TEST(D2dManager, AndClipAfterACopyClipClipsToTheSecondRectangleAlone) {
    DibCanvas canvas(40, 40);
    CombineRecordingD2D manager;
    manager.BindDC(&canvas.cdc(), CRect(0, 0, 40, 40));
    ASSERT_TRUE(manager.BeginDraw());
    manager.SetClipRect(CQelPRect(0, 0, 20, 20));
    EXPECT_TRUE(manager.combined.empty()) << "a copy clip is an axis-aligned clip, no geometry";
    manager.SetClipRect(CQelPRect(10, 10, 30, 30), RGN_AND);
    // The axis-aligned clip is popped and does not enter the geometric clip:
    // the layer's mask is the second rectangle, taken into an empty clip.
    ASSERT_EQ(1u, manager.combined.size());
    EXPECT_TRUE(manager.combined[0].rectangle);
    EXPECT_EQ(CQelPRect(10, 10, 30, 30), manager.combined[0].rect);
    EXPECT_TRUE(manager.combined[0].clipWasNull);
    EXPECT_EQ(RGN_OR, manager.combined[0].mode);
    EXPECT_FALSE(manager.IsAxisClipPushed());
    EXPECT_TRUE(manager.IsLayerPushed());
    // A further AND on the layer clip intersects with it.
    manager.SetClipRect(CQelPRect(15, 15, 25, 25), RGN_AND);
    ASSERT_EQ(2u, manager.combined.size());
    EXPECT_EQ(CQelPRect(15, 15, 25, 25), manager.combined[1].rect);
    EXPECT_FALSE(manager.combined[1].clipWasNull);
    EXPECT_EQ(RGN_AND, manager.combined[1].mode);
    manager.ReleaseClipArea();
    EXPECT_FALSE(manager.IsLayerPushed());
    manager.EndDraw();
}

TEST(D2dManager, PrintPassMakesTheBitmapOpaqueFromThePageCorner) {
    EXPECT_EQ(CRect(20, 30, 120, 90), CQelPGraphicsManagerD2D::PrintAlphaRect(CPoint(20, 30), CSize(100, 60)));
    EXPECT_EQ(CRect(0, 0, 100, 60), CQelPGraphicsManagerD2D::PrintAlphaRect(CPoint(0, 0), CSize(100, 60)));
}

TEST(D2dManager, RotationSurvivesARotatedText) {
    D2dCanvas c(100, 100);
    ASSERT_TRUE(c.began);
    c.manager->SetRotation(90, CQelPPoint(50, 50));
    CQelPTextFormat tf(_T("WenQuanYi Zen Hei"), 14);
    tf.SetDrawingAngle(30);
    c.manager->DrawText(_T("abc"), CQelPRect(10, 10, 90, 40), tf, CQelPBrush(CQelPColor(RGB(0, 0, 0))));
    D2D1_MATRIX_3X2_F m;
    c.manager->GetRenderTarget()->GetTransform(&m);
    // -90 degrees about (50, 50): cos 0, sin -1 exactly.
    EXPECT_FLOAT_EQ(m._11, 0.0f);
    EXPECT_FLOAT_EQ(m._12, -1.0f);
    EXPECT_FLOAT_EQ(m._21, 1.0f);
    EXPECT_FLOAT_EQ(m._22, 0.0f);
    EXPECT_FLOAT_EQ(m._31, 0.0f);
    EXPECT_FLOAT_EQ(m._32, 100.0f);
    c.Finish();
}

TEST(D2dManager, SubstitutedFamiliesResolveAndUnknownOnesPassUnchanged) {
    ASSERT_TRUE(CQelPGraphicsManagerD2D::InitFactories());
    EXPECT_EQ(CQelPGraphicsManagerD2D::ResolveFontFamily(_T("WenQuanYi Zen Hei")), CString(_T("WenQuanYi Zen Hei")));
    EXPECT_EQ(CQelPGraphicsManagerD2D::ResolveFontFamily(L"\u5B8B\u4F53"), CString(_T("WenQuanYi Zen Hei")));
    EXPECT_EQ(CQelPGraphicsManagerD2D::ResolveFontFamily(_T("SimSun")), CString(_T("WenQuanYi Zen Hei")));
    // A family that is neither had nor substituted falls back to the default
    // GUI font's face through its substitute ("MS Shell Dlg" here).
    EXPECT_EQ(CQelPGraphicsManagerD2D::ResolveFontFamily(_T("No Such Family 123")), CString(_T("WenQuanYi Zen Hei")));
}

namespace {

bool CollectionHas(const CString& family) {
    IDWriteFontCollection* pCollection = nullptr;
    if (FAILED(CQelPGraphicsManagerD2D::GetWriteFactory()->GetSystemFontCollection(&pCollection, FALSE))) return false;
    UINT32 index = 0;
    BOOL exists = FALSE;
    const HRESULT hr = pCollection->FindFamilyName(CStringW(family), &index, &exists);
    pCollection->Release();
    return SUCCEEDED(hr) && exists;
}

// Font substitutes read from a sandbox key for the scope, so that a system
// without the prefix's mapping of the Chinese faces can be played.
class SubstitutesScope {
public:
    SubstitutesScope() : sandbox_(L"fontsubstitutes") {
        CQelPGraphicsManagerD2D::s_pszTestSubstitutesKey = sandbox_.path().c_str();
    }
    ~SubstitutesScope() { CQelPGraphicsManagerD2D::s_pszTestSubstitutesKey = nullptr; }
    void Map(const wchar_t* face, const wchar_t* to) {
        ::RegSetValueExW(sandbox_.key(), face, 0, REG_SZ, (const BYTE*)to, (DWORD)((wcslen(to) + 1) * sizeof(wchar_t)));
    }

private:
    RegistrySandbox sandbox_;
};

}  // namespace

TEST(D2dManager, MissingFamilyFallsBackToAFamilyDirectWriteHas) {
    ASSERT_TRUE(CQelPGraphicsManagerD2D::InitFactories());
    ASSERT_FALSE(CollectionHas(L"\u5B8B\u4F53"));  // Wine's DirectWrite lacks it
    LOGFONT lf = {};
    ASSERT_NE(0, ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf));
    const CString guiFace(lf.lfFaceName);
    struct Case {
        const wchar_t* face;  // a substitute in the scope's key: face -> to
        const wchar_t* to;
        const wchar_t* expected;  // the family resolved, or null: any family the collection has
    } cases[] = {
        // A substitute naming a character set too.
        {L"\u5B8B\u4F53", L"WenQuanYi Zen Hei,134", L"WenQuanYi Zen Hei"},
        // No substitute for the face: the default GUI font's face's substitute.
        {guiFace, L"WenQuanYi Zen Hei", L"WenQuanYi Zen Hei"},
        // A substitute the collection lacks, none for the GUI face: still a
        // family the collection has.
        {L"\u5B8B\u4F53", L"No Such Family 456", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CStringA(c.face).GetString());
        SubstitutesScope scope;
        scope.Map(c.face, c.to);
        const CString resolved = CQelPGraphicsManagerD2D::ResolveFontFamily(L"\u5B8B\u4F53");
        EXPECT_NE(resolved, CString(L"No Such Family 456"));
        EXPECT_TRUE(CollectionHas(resolved)) << CStringA(resolved).GetString();
        if (c.expected != nullptr) {
            EXPECT_EQ(resolved, CString(c.expected));
        }
    }
    // Outside the scope the system's substitutes hold again.
    EXPECT_EQ(CQelPGraphicsManagerD2D::ResolveFontFamily(L"\u5B8B\u4F53"), CString(L"WenQuanYi Zen Hei"));
}

TEST(D2dManager, FamilyWithoutSubstituteStillInksAndTheFormatKeepsItsFamily) {
    SubstitutesScope scope;  // no substitute for the face at all
    D2dCanvas c(200, 40);
    ASSERT_TRUE(c.began);
    CQelPTextFormat tf(L"\u5B8B\u4F53", -12.0f, 600, 0, L"zh-CN");
    c.manager->DrawText(L"\u7248\u672C:3.1.5.0", CQelPRect(0, 0, 200, 40), tf, CQelPBrush(CQelPColor(RGB(0, 0, 0))));
    c.Finish();
    EXPECT_GT(c.canvas.CountOther(kWhite, CRect(0, 0, 200, 40)), 20);
    EXPECT_EQ(tf.GetFontFamily(), CString(L"\u5B8B\u4F53"));
    ASSERT_NE(nullptr, tf.GetHandle());
    IDWriteTextFormat* p = (IDWriteTextFormat*)tf.GetHandle();
    WCHAR name[64] = {};
    ASSERT_TRUE(SUCCEEDED(p->GetFontFamilyName(name, 64)));
    EXPECT_TRUE(CollectionHas(name));
}

TEST(D2dManager, PassStartsFromWhatTheDCShows) {
    // A canvas in a colour no drawing uses; the target bound to a part of it.
    const COLORREF kTeal = RGB(12, 140, 150);
    DibCanvas canvas(160, 90, kTeal);
    CQelPGraphicsManagerD2D m;
    m.BindDC(&canvas.cdc(), CRect(20, 10, 140, 80));
    ASSERT_TRUE(m.BeginDraw());
    m.FillRectangle(CQelPRect(10, 10, 30, 30), CQelPBrush(kRed));
    m.EndDraw();
    ::GdiFlush();
    EXPECT_EQ(canvas.Pixel(40, 30), RGB(255, 0, 0));  // (20, 20) of the target
    EXPECT_EQ(canvas.Pixel(21, 11), kTeal);           // bound, not drawn
    EXPECT_EQ(canvas.Pixel(139, 79), kTeal);
    EXPECT_EQ(canvas.Pixel(100, 50), kTeal);
    EXPECT_EQ(canvas.Pixel(5, 5), kTeal);  // outside the binding
    EXPECT_EQ(canvas.Pixel(150, 85), kTeal);
    // A second pass keeps the first one's picture.
    ASSERT_TRUE(m.BeginDraw());
    m.FillRectangle(CQelPRect(60, 10, 80, 30), CQelPBrush(kBlue));
    m.EndDraw();
    ::GdiFlush();
    EXPECT_EQ(canvas.Pixel(40, 30), RGB(255, 0, 0));
    EXPECT_EQ(canvas.Pixel(90, 30), RGB(0, 0, 255));
    EXPECT_EQ(canvas.Pixel(100, 50), kTeal);
}

class D2dTextInk : public ::testing::TestWithParam<const wchar_t*> {};

TEST_P(D2dTextInk, AlignmentsPutTheInk) {
    struct Case {
        int horz, vert;
        int l, t, r, b;  // where the ink must be (the rest of the canvas stays white)
    };
    const Case cases[] = {
        {0, 0, 0, 0, 100, 40},     // leading, top: top-left quarter
        {1, 1, 100, 40, 200, 80},  // trailing, bottom
        {2, 2, 50, 20, 150, 60},   // centred
    };
    for (const Case& k : cases) {
        D2dCanvas c(200, 80);
        ASSERT_TRUE(c.began);
        CQelPTextFormat tf(GetParam(), 16);
        tf.SetTextAlignment(k.horz);
        tf.SetTextVerticalAlignment(k.vert);
        c.manager->DrawText(L"\u4E2D\u6587", CQelPRect(0, 0, 200, 80), tf, CQelPBrush(CQelPColor(RGB(0, 0, 0))));
        c.Finish();
        const int all = c.canvas.CountOther(kWhite, CRect(0, 0, 200, 80));
        EXPECT_GT(all, 20) << k.horz;
        EXPECT_EQ(c.canvas.CountOther(kWhite, CRect(k.l, k.t, k.r, k.b)), all) << k.horz << "," << k.vert;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, D2dTextInk, ::testing::Values(L"WenQuanYi Zen Hei", L"\u5B8B\u4F53"));

TEST(D2dManager, EllipsisTrimsWithinTheWidth) {
    D2dCanvas c(200, 40);
    ASSERT_TRUE(c.began);
    CQelPTextFormat tf(_T("WenQuanYi Zen Hei"), 16);
    tf.SetDrawEllipsis(TRUE);
    c.manager->DrawText(_T("a rather long line of words that does not fit"), CQelPRect(0, 0, 80, 40), tf,
                        CQelPBrush(CQelPColor(RGB(0, 0, 0))));
    c.Finish();
    EXPECT_GT(c.canvas.CountOther(kWhite, CRect(0, 0, 80, 40)), 20);
    EXPECT_EQ(c.canvas.CountOther(kWhite, CRect(82, 0, 200, 40)), 0);
}

TEST(D2dManager, TextSizeIsTheLayoutMetrics) {
    CQelPGraphicsManagerD2D m;
    CQelPTextFormat tf(_T("WenQuanYi Zen Hei"), 16);
    const CQelPSize one = m.GetTextSize(_T("Wide"), tf);
    const CQelPSize two = m.GetTextSize(_T("WideWide"), tf);
    EXPECT_GT(one.width, 10.0);
    EXPECT_GT(one.height, 10.0);
    EXPECT_NEAR(two.width, 2 * one.width, 1.0);
    CQelPTextFormat wrap(_T("WenQuanYi Zen Hei"), 16);
    wrap.SetWordWrap(TRUE);
    const CQelPSize none = m.GetTextSize(_T("some words"), wrap, 0.0);
    EXPECT_EQ(none.width, 0.0);
    EXPECT_EQ(none.height, 0.0);
}

TEST(D2dManager, BitmapImageRealisesAndDrawsAtItsSize) {
    HBITMAP hbm = TwoHalvesBitmap(20, 10, RGB(255, 0, 0), RGB(0, 0, 255));
    {
        D2dCanvas c(60, 40);
        ASSERT_TRUE(c.began);
        CQelPImage image(hbm, TRUE);
        const CQelPSize size = c.manager->GetImageSize(image);
        EXPECT_DOUBLE_EQ(size.width, 20.0);
        EXPECT_DOUBLE_EQ(size.height, 10.0);
        c.manager->DrawImage(image, CQelPPoint(10, 10), CQelPSize(), 1.0, FALSE);
        c.Finish();
        EXPECT_EQ(c.At(12, 15), RGB(255, 0, 0));
        EXPECT_EQ(c.At(27, 15), RGB(0, 0, 255));
        EXPECT_EQ(c.At(35, 15), kWhite);
    }
    ::DeleteObject(hbm);
}

TEST(D2dManager, IconImageRealises) {
    HICON hIcon = ::LoadIcon(NULL, IDI_APPLICATION);
    ASSERT_NE(hIcon, nullptr);
    CQelPGraphicsManagerD2D m;
    CQelPImage image;
    image.SetIcon(hIcon, CSize(32, 32), TRUE);
    const CQelPSize size = m.GetImageSize(image);
    EXPECT_GT(size.width, 0.0);
    EXPECT_GT(size.height, 0.0);
}

TEST(D2dManager, RenderTargetFailureFallsBackToGdi) {
    // Wine makes a DC render target even for a type that does not exist, so
    // the failure is forced through the test seam.
    CQelPGraphicsManagerD2D::s_bTestFailRenderTarget = TRUE;
    std::unique_ptr<CQelPGraphicsManager> m(CQelPGraphicsManager::CreateInstance(0, TRUE));
    std::unique_ptr<CQelPGraphicsManager> none(CQelPGraphicsManager::CreateInstance(2, FALSE));
    CQelPGraphicsManagerD2D::s_bTestFailRenderTarget = FALSE;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetType(), 1);
    EXPECT_EQ(none, nullptr);
}

TEST(D2dManager, FileImageKeepsItsSizeUnlessBothDestinationSidesAreSet) {
    ScratchFolder folder(L"d2dimages");
    DibCanvas picture(32, 16, RGB(0, 128, 0));
    const std::wstring path = folder.File(L"green.bmp");
    ASSERT_TRUE(picture.SaveBmp(path.c_str()));
    struct Case {
        double w, h;
        double expectW, expectH;
    };
    const Case cases[] = {{0, 0, 32, 16}, {64, 0, 32, 16}, {64, 64, 64, 64}};
    CQelPGraphicsManagerD2D m;
    for (const Case& k : cases) {
        CQelPImage image;
        image.SetPath(CString(path.c_str()));
        image.SetDestSize(CQelPSize(k.w, k.h));
        const CQelPSize size = m.GetImageSize(image);
        EXPECT_DOUBLE_EQ(size.width, k.expectW) << k.w << "x" << k.h;
        EXPECT_DOUBLE_EQ(size.height, k.expectH) << k.w << "x" << k.h;
    }
    D2dCanvas c(40, 20);
    ASSERT_TRUE(c.began);
    CQelPImage image;
    image.SetPath(CString(path.c_str()));
    c.manager->DrawImage(image, CQelPPoint(0, 0), CQelPSize(), 1.0, FALSE);
    c.Finish();
    EXPECT_EQ(c.At(10, 8), RGB(0, 128, 0));
    EXPECT_EQ(c.At(36, 8), kWhite);
}

TEST(D2dManager, OffScreenPassLeavesAnImageOfItsSizeInTheParent) {
    D2dCanvas c(40, 40);
    ASSERT_TRUE(c.began);
    CQelPImage image;
    {
        std::unique_ptr<CQelPGraphicsManager> off(c.manager->CreateOffScreenManager(CQelPRect(0, 0, 24, 12), &image));
        ASSERT_NE(off, nullptr);
        EXPECT_EQ(off->GetParent(), c.manager.get());
        off->FillRectangle(CQelPRect(0, 0, 24, 12), CQelPBrush(kRed));
        off->EndDraw();
    }
    ASSERT_NE(image.GetHandle(), nullptr);
    EXPECT_EQ(image.GetManager(), c.manager.get());
    EXPECT_NE(c.manager->GetResources().Find(&image), nullptr);
    const CQelPSize size = c.manager->GetImageSize(image);
    EXPECT_DOUBLE_EQ(size.width, 24.0);
    EXPECT_DOUBLE_EQ(size.height, 12.0);
    c.manager->DrawImage(image, CQelPPoint(5, 5));
    c.Finish();
    EXPECT_EQ(c.At(10, 10), RGB(255, 0, 0));
    EXPECT_EQ(c.At(35, 35), kWhite);
}

TEST(D2dManager, ExportAndCopyOfAnImage) {
    HBITMAP hbm = TwoHalvesBitmap(20, 10, RGB(255, 0, 0), RGB(0, 0, 255));
    {
        CQelPGraphicsManagerD2D m;
        CQelPImage image(hbm, TRUE);
        HBITMAP exported = m.ExportImageToBitmap(image);
        ASSERT_NE(exported, nullptr);
        DIBSECTION ds = {};
        ASSERT_EQ(::GetObject(exported, sizeof(ds), &ds), (int)sizeof(ds));
        EXPECT_EQ(ds.dsBm.bmWidth, 20);
        EXPECT_EQ(std::abs(ds.dsBm.bmHeight), 10);
        EXPECT_EQ(ds.dsBm.bmBitsPixel, 32);
        ::DeleteObject(exported);

        CQelPImage whole, part;
        EXPECT_TRUE(m.CopyImage(image, whole, CQelPRect()));
        EXPECT_TRUE(m.CopyImage(image, part, CQelPRect(10, 0, 20, 5)));
        EXPECT_DOUBLE_EQ(m.GetImageSize(whole).width, 20.0);
        EXPECT_DOUBLE_EQ(m.GetImageSize(part).width, 10.0);
        EXPECT_DOUBLE_EQ(m.GetImageSize(part).height, 5.0);
    }
    ::DeleteObject(hbm);
}

// A part is clipped to the source as on GDI; a part wholly outside the
// source fails and leaves the destination's picture.
TEST(D2dManager, CopyImageClipsThePartToTheSource) {
    HBITMAP hbm = TwoHalvesBitmap(20, 10, RGB(255, 0, 0), RGB(0, 0, 255));
    {
        D2dCanvas c(60, 30);
        ASSERT_TRUE(c.began);
        CQelPImage image(hbm, TRUE);
        CQelPImage part;
        ASSERT_TRUE(c.manager->CopyImage(image, part, CQelPRect(10, 0, 30, 5)));
        EXPECT_DOUBLE_EQ(10.0, c.manager->GetImageSize(part).width);
        EXPECT_DOUBLE_EQ(5.0, c.manager->GetImageSize(part).height);
        EXPECT_FALSE(c.manager->CopyImage(image, part, CQelPRect(50, 0, 60, 5)));
        ASSERT_NE(nullptr, part.GetHandle());
        EXPECT_DOUBLE_EQ(10.0, c.manager->GetImageSize(part).width);
        c.manager->DrawImage(part, CQelPPoint(0, 20));
        c.Finish();
        EXPECT_EQ(RGB(0, 0, 255), c.At(5, 22));
        EXPECT_EQ(kWhite, c.At(15, 22));
    }
    ::DeleteObject(hbm);
}

// A realised DirectWrite format is handed back as it is, whatever its
// recreate flag says.
TEST(D2dManager, ARealisedTextFormatIgnoresTheRecreateFlag) {
    CQelPGraphicsManagerD2D m;
    CQelPTextFormat tf(_T("WenQuanYi Zen Hei"), 12);
    IUnknown* pFirst = (IUnknown*)m.CreateTextFormat(tf);
    ASSERT_NE(nullptr, pFirst);
    pFirst->AddRef();  // keeps the address from being reused by a rebuild
    tf.SetRecreate(TRUE);
    EXPECT_EQ((LPVOID)pFirst, m.CreateTextFormat(tf));
    EXPECT_EQ((LPVOID)pFirst, tf.GetHandle());
    pFirst->Release();
}

TEST(D2dManager, BevelBrushHoldsThreeGradientsAndTextureBrushABitmap) {
    D2dCanvas c(60, 60);
    ASSERT_TRUE(c.began);
    CQelPBrush bevel(kBlue, CQelPBrush::GradientBevel, 1.0);
    c.manager->FillEllipse(CQelPEllipse(CQelPRect(0, 0, 60, 60)), bevel);
    EXPECT_NE(bevel.GetHandle(), nullptr);
    EXPECT_NE(bevel.GetHandle2(), nullptr);
    EXPECT_NE(bevel.GetHandle3(), nullptr);
    HBITMAP hbm = TwoHalvesBitmap(8, 8, RGB(255, 0, 0), RGB(0, 0, 255));
    {
        CQelPBrush texture;
        texture.SetTextureImage(CQelPImage(hbm, TRUE), kRed);
        ASSERT_NE(c.manager->CreateBrush(texture), nullptr);
        EXPECT_NE(texture.GetImage().GetHandle(), nullptr);
        ID2D1BitmapBrush* pTexture = nullptr;
        EXPECT_TRUE(
            SUCCEEDED(((IUnknown*)texture.GetHandle())->QueryInterface(__uuidof(ID2D1BitmapBrush), (void**)&pTexture)));
        if (pTexture != nullptr) pTexture->Release();
        c.Finish();
    }
    ::DeleteObject(hbm);
}

// A texture brush that also carries a gradient type (its picture set through
// the brush's image) is still laid out as a texture: the picture starts at the
// shape's corner, and the bitmap brush keeps its wrap modes.
TEST(D2dManager, TextureBrushWithAGradientTypeIsLaidOutAsATexture) {
    HBITMAP hbm = TwoHalvesBitmap(8, 8, RGB(255, 0, 0), RGB(0, 0, 255));
    {
        D2dCanvas c(60, 30);
        ASSERT_TRUE(c.began);
        CQelPBrush texture(CQelPColor(RGB(0, 255, 0)), CQelPColor(kWhite), CQelPBrush::GradientTopBottom, 1.0);
        texture.GetImage().CopyFrom(CQelPImage(hbm, TRUE));
        ASSERT_EQ(CQelPBrush::GradientTopBottom, texture.GetGradientType());
        c.manager->FillRectangle(CQelPRect(10, 10, 50, 30), texture);
        c.manager->DrawLine(CQelPPoint(0, 2), CQelPPoint(60, 2), texture, 3.0);
        ID2D1BitmapBrush* pBitmap = nullptr;
        ASSERT_NE(nullptr, texture.GetHandle());
        ASSERT_TRUE(
            SUCCEEDED(((IUnknown*)texture.GetHandle())->QueryInterface(__uuidof(ID2D1BitmapBrush), (void**)&pBitmap)));
        EXPECT_EQ(D2D1_EXTEND_MODE_WRAP, pBitmap->GetExtendModeX());
        EXPECT_EQ(D2D1_EXTEND_MODE_WRAP, pBitmap->GetExtendModeY());
        pBitmap->Release();
        c.Finish();
        // Tiles of 8 from the corner (10, 10): red then blue halves, wrapped.
        EXPECT_TRUE(NearColor(c.At(11, 20), RGB(255, 0, 0), 40)) << std::hex << c.At(11, 20);
        EXPECT_TRUE(NearColor(c.At(16, 20), RGB(0, 0, 255), 40)) << std::hex << c.At(16, 20);
        EXPECT_TRUE(NearColor(c.At(43, 20), RGB(255, 0, 0), 40)) << std::hex << c.At(43, 20);
        EXPECT_TRUE(NearColor(c.At(47, 20), RGB(0, 0, 255), 40)) << std::hex << c.At(47, 20);
    }
    ::DeleteObject(hbm);
}

// A self-crossing star: the winding rule fills its centre, the alternate rule
// leaves it empty, as the GDI back end fills the same polygon.
TEST(D2dManager, PolygonFillsByTheGeometrysWindingRule) {
    CQelPPointsArray star;
    const double kPi = 3.14159265358979;
    for (int i = 0; i < 5; i++) {
        const double a = -kPi / 2 + i * 4 * kPi / 5;
        star.Add(CQelPPoint(50 + 45 * std::cos(a), 50 + 45 * std::sin(a)));
    }
    for (BOOL winding : {TRUE, FALSE}) {
        D2dCanvas c(100, 100);
        ASSERT_TRUE(c.began);
        CQelPPolygonGeometry polygon(star);
        polygon.SetWinding(winding);
        c.manager->FillGeometry(polygon, CQelPBrush(kRed));
        c.Finish();
        EXPECT_EQ(winding ? RGB(255, 0, 0) : RGB(255, 255, 255), c.At(50, 52)) << winding;
        EXPECT_EQ(RGB(255, 0, 0), c.At(50, 12)) << winding;  // a point of the star
    }
}

TEST(D2dManager, ImageEffectsTintAndShadeTheRealisedPicture) {
    HBITMAP hbmp = TwoHalvesBitmap(20, 20, RGB(128, 128, 128), RGB(128, 128, 128));
    {
        D2dCanvas c(70, 30);
        ASSERT_TRUE(c.began);
        CQelPImage plain(hbmp, TRUE), tinted(hbmp, TRUE), dark(hbmp, TRUE);
        tinted.SetColorTheme(CQelPColor(RGB(255, 0, 0)));
        dark.MakeDarker(0.5);
        c.manager->DrawImage(plain, CQelPPoint(0, 0));
        c.manager->DrawImage(tinted, CQelPPoint(25, 0));
        c.manager->DrawImage(dark, CQelPPoint(50, 0));
        c.Finish();
        EXPECT_TRUE(NearColor(RGB(128, 128, 128), c.At(10, 10), 2)) << std::hex << c.At(10, 10);
        EXPECT_GT(GetRValue(c.At(35, 10)), GetBValue(c.At(35, 10)) + 40) << std::hex << c.At(35, 10);
        EXPECT_LT(GetRValue(c.At(60, 10)), 110) << std::hex << c.At(60, 10);
    }
    ::DeleteObject(hbmp);
}

TEST(D2dManager, PrintingDCDrawsThroughABitmapCopiedToThePageCorner) {
    DibCanvas canvas(200, 200, RGB(255, 0, 255));
    CDC& dc = canvas.cdc();
    dc.m_bPrinting = TRUE;
    CPrintInfo info;
    info.m_rectDraw.SetRect(20, 30, 120, 90);
    CQelPGraphicsManagerD2D manager;
    manager.m_pPrintInfo = &info;
    manager.BindDC(&dc, TRUE);
    EXPECT_FALSE(manager.IsBindDCFailed());
    ASSERT_TRUE(manager.BeginDraw());
    manager.Clear(kRed);
    manager.FillRectangle(CQelPRect(0, 0, 50, 60), CQelPBrush(kBlue));
    manager.EndDraw();
    ::GdiFlush();
    dc.m_bPrinting = FALSE;
    // The pass's picture (100 x 60) lands at the page rectangle's corner.
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(25, 35));
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(69, 89));
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(70, 35));
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(119, 89));
    EXPECT_EQ(RGB(255, 0, 255), canvas.Pixel(19, 35));
    EXPECT_EQ(RGB(255, 0, 255), canvas.Pixel(120, 35));
    EXPECT_EQ(RGB(255, 0, 255), canvas.Pixel(50, 90));
}

TEST(D2dManager, PrintingDCWithoutRoomFailsToBind) {
    DibCanvas canvas(20, 20);
    CDC& dc = canvas.cdc();
    dc.m_bPrinting = TRUE;
    CPrintInfo info;  // an empty drawing rectangle
    CQelPGraphicsManagerD2D manager;
    manager.m_pPrintInfo = &info;
    manager.BindDC(&dc, TRUE);
    dc.m_bPrinting = FALSE;
    EXPECT_TRUE(manager.IsBindDCFailed());
    EXPECT_FALSE(manager.BeginDraw());
}

TEST(D2dManager, SideGeometriesTakeTheBevelRimAndFaceTopToBottom) {
    D2dCanvas c(100, 100);
    ASSERT_TRUE(c.began);
    const CQelPColor clrBase(RGB(40, 80, 200));
    CQelPColor clrLight, clrDark;
    c.manager->MakeBevelColors(clrBase, clrLight, clrDark);
    CQelPBrush bevel(clrBase, CQelPBrush::GradientBevel, 1.0);
    CQelPRectangleGeometry rim(CQelPRect(10, 10, 90, 40));
    CQelPRectangleGeometry face(CQelPRect(10, 50, 90, 90));
    c.manager->FillSideGeometries(bevel, rim, face);
    c.Finish();
    // The rim runs from the light colour at its top to the dark one at its
    // bottom, the face from white to the brush colour.
    EXPECT_TRUE(NearColor((COLORREF)clrLight, c.At(50, 10), 12)) << std::hex << c.At(50, 10);
    EXPECT_TRUE(NearColor((COLORREF)clrDark, c.At(50, 39), 12)) << std::hex << c.At(50, 39);
    EXPECT_TRUE(NearColor(kWhite, c.At(50, 50), 12)) << std::hex << c.At(50, 50);
    EXPECT_TRUE(NearColor((COLORREF)clrBase, c.At(50, 89), 12)) << std::hex << c.At(50, 89);
    EXPECT_EQ(kWhite, c.At(50, 45));
}

TEST(D2dManager, SideGeometriesNeedAPass) {
    CQelPGraphicsManagerD2D manager;
    CQelPBrush bevel(kBlue, CQelPBrush::GradientBevel, 1.0);
    CQelPRectangleGeometry rim(CQelPRect(0, 0, 10, 10)), face(CQelPRect(0, 0, 5, 5));
    manager.FillSideGeometries(bevel, rim, face);
    EXPECT_EQ(nullptr, bevel.GetHandle());
    EXPECT_EQ(nullptr, rim.GetHandle());
}

TEST(D2dManager, LibraryCleanUpReleasesTheFactoriesAndTheNextManagerLoadsThemAgain) {
    ASSERT_TRUE(CQelPGraphicsManagerD2D::InitFactories());
    ASSERT_NE(nullptr, CQelPGraphicsManagerD2D::GetD2DFactory());
    // The foundation's clean-up reaches the graphics factories this way.
    QelFoundationNeighbours::ReleaseGraphicsFactories();
    EXPECT_EQ(nullptr, CQelPGraphicsManagerD2D::GetD2DFactory());
    EXPECT_EQ(nullptr, CQelPGraphicsManagerD2D::GetWriteFactory());
    EXPECT_EQ(nullptr, CQelPGraphicsManagerD2D::GetWICFactory());
    std::unique_ptr<CQelPGraphicsManager> manager(CQelPGraphicsManager::CreateInstance(0, TRUE));
    ASSERT_NE(nullptr, manager);
    EXPECT_TRUE(manager->IsDirect2D());
    EXPECT_NE(nullptr, CQelPGraphicsManagerD2D::GetD2DFactory());
}

TEST(D2dManager, LostDeviceReleasesEveryRealisation) {
    D2dCanvas c(20, 20);
    ASSERT_TRUE(c.began);
    CQelPBrush brush(kRed);
    CQelPTextFormat tf(_T("WenQuanYi Zen Hei"), 12);
    c.manager->FillRectangle(CQelPRect(0, 0, 10, 10), brush);
    ASSERT_NE(c.manager->CreateTextFormat(tf), nullptr);
    EXPECT_EQ(c.manager->GetResources().GetCount(), 2);
    CQelPGraphicsManagerD2D::s_hrTestEndDraw = D2DERR_RECREATE_TARGET;
    c.Finish();
    CQelPGraphicsManagerD2D::s_hrTestEndDraw = S_OK;
    EXPECT_EQ(brush.GetHandle(), nullptr);
    EXPECT_EQ(tf.GetHandle(), nullptr);
    EXPECT_EQ(c.manager->GetResources().GetCount(), 0);
    // Realised again on next use.
    ASSERT_TRUE(c.manager->BeginDraw());
    c.manager->FillRectangle(CQelPRect(0, 0, 10, 10), brush);
    EXPECT_NE(brush.GetHandle(), nullptr);
    c.Finish();
}

TEST(D2dManager, SolidStrokeStyleIsMadeOnlyAboveTwoAndAHalf) {
    D2dCanvas c(40, 40);
    ASSERT_TRUE(c.began);
    CQelPStrokeStyle style(2, 2);  // round caps, solid
    c.manager->DrawLine(CQelPPoint(5, 5), CQelPPoint(30, 30), CQelPBrush(kRed), 2.0, &style);
    EXPECT_EQ(style.GetHandle(), nullptr);
    c.manager->DrawLine(CQelPPoint(5, 5), CQelPPoint(30, 30), CQelPBrush(kRed), 3.0, &style);
    EXPECT_NE(style.GetHandle(), nullptr);
    CQelPStrokeStyle dashed;
    dashed.SetDashStyle(1);
    c.manager->DrawLine(CQelPPoint(5, 5), CQelPPoint(30, 5), CQelPBrush(kRed), 1.0, &dashed);
    EXPECT_NE(dashed.GetHandle(), nullptr);
    c.Finish();
}

TEST(D2dManager, ShadowShiftsPrimitivesAndPaintsThemWithTheShadowBrush) {
    D2dCanvas c(40, 40);
    ASSERT_TRUE(c.began);
    c.manager->m_brShadow.SetColor(CQelPColor(RGB(0, 0, 0)), 1.0);
    c.manager->EnableShadowOffset(TRUE, CQelPPoint(5, 5));
    c.manager->FillRectangle(CQelPRect(10, 10, 20, 20), CQelPBrush(kRed));
    CQelPEllipseGeometry geometry(CQelPEllipse(CQelPPoint(30, 8), 3, 3));
    c.manager->FillGeometry(geometry, CQelPBrush(kRed));
    // Built with the offset, the geometry is released after the shadow.
    EXPECT_EQ(geometry.GetHandle(), nullptr);
    c.manager->EnableShadowOffset(FALSE);
    c.Finish();
    EXPECT_EQ(c.At(22, 22), RGB(0, 0, 0));
    EXPECT_EQ(c.At(12, 12), kWhite);
    EXPECT_EQ(c.At(35, 13), RGB(0, 0, 0));
}

// A line drawn as a shadow with a gradient shadow brush lays the gradient
// along the line, moved by the shadow offset; the shadow pass left the
// gradient's points unset, a degenerate gradient.
TEST(D2dManager, ShadowLineLaysItsGradientAlongTheLine) {
    D2dCanvas c(60, 40);
    ASSERT_TRUE(c.began);
    c.manager->m_brShadow.SetColors(CQelPColor(RGB(255, 0, 0)), CQelPColor(RGB(0, 0, 255)),
                                    CQelPBrush::GradientLeftRight, 1.0);
    c.manager->EnableShadowOffset(TRUE, CQelPPoint(5, 5));
    c.manager->DrawLine(CQelPPoint(10, 10), CQelPPoint(40, 10), CQelPBrush(kRed), 2.0);
    ID2D1Brush* pBrush = (ID2D1Brush*)c.manager->m_brShadow.GetHandle();
    ASSERT_NE(pBrush, nullptr);
    ID2D1LinearGradientBrush* pLinear = NULL;
    ASSERT_TRUE(SUCCEEDED(pBrush->QueryInterface(__uuidof(ID2D1LinearGradientBrush), (void**)&pLinear)));
    const D2D1_POINT_2F start = pLinear->GetStartPoint(), end = pLinear->GetEndPoint();
    pLinear->Release();
    c.manager->EnableShadowOffset(FALSE);
    c.Finish();
    EXPECT_NEAR(30.0, end.x - start.x, 1.0);
    EXPECT_NEAR(0.0, end.y - start.y, 1e-3);
    EXPECT_NEAR(15.0, start.x, 1.0);
    EXPECT_NEAR(15.0, start.y, 1.0);
}

// ---- without Direct2D ---------------------------------------------------------------------

// Runs in a renamed copy of this program for which Wine loads no d2d1.
TEST(D2dManager, DISABLED_WithoutDirect2DChild) {
    if (!IsTestChild()) GTEST_SKIP();
    EXPECT_EQ(::LoadLibraryW(L"D2D1.dll"), nullptr);
    std::unique_ptr<CQelPGraphicsManager> m(CQelPGraphicsManager::CreateInstance(0, TRUE));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetType(), 1);
    std::unique_ptr<CQelPGraphicsManager> none(CQelPGraphicsManager::CreateInstance(2, FALSE));
    EXPECT_EQ(none, nullptr);
    CQelPGraphicsManagerD2D d2d;
    EXPECT_FALSE(d2d.IsValid());

    // A layered control then draws with a GDI manager of its own, marked as
    // drawing for an alpha target (the GDI manager itself starts unmarked).
    TestWindow parent;
    CQelPVisualContainerCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(CRect(0, 0, 50, 40), parent.Wnd(), 100));
    ctrl.RedrawLayered();
    ASSERT_NE(nullptr, ctrl.GetGraphicsManager());
    EXPECT_EQ(1, ctrl.GetGraphicsManager()->GetType());
    EXPECT_TRUE(ctrl.GetGraphicsManager()->m_bAlphaTarget);
    ctrl.DestroyWindow();
}

TEST(D2dManager, WithoutDirect2DTheFactoryFallsBackToGdi) {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(NULL, path, MAX_PATH);
    std::wstring exe(path);
    const std::wstring dir = exe.substr(0, exe.find_last_of(L"\\/") + 1);
    const std::wstring name = L"nod2d_graphics_test.exe";
    const std::wstring copy = dir + name;
    ASSERT_TRUE(::CopyFileW(exe.c_str(), copy.c_str(), FALSE));
    const std::wstring key = L"Software\\Wine\\AppDefaults\\" + name + L"\\DllOverrides";
    HKEY hKey = NULL;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL),
              ERROR_SUCCESS);
    ::RegSetValueExW(hKey, L"d2d1", 0, REG_SZ, (const BYTE*)L"", sizeof(wchar_t));
    ::RegCloseKey(hKey);

    ::SetEnvironmentVariableW(L"VARNHOLD_TEST_CHILD", L"1");
    DWORD code = 0xFFFF;
    {
        ChildProcess child(L"\"" + copy +
                               L"\" --gtest_also_run_disabled_tests "
                               L"--gtest_filter=D2dManager.DISABLED_WithoutDirect2DChild",
                           std::wstring());
        ::SetEnvironmentVariableW(L"VARNHOLD_TEST_CHILD", nullptr);
        ASSERT_TRUE(child.started());
        EXPECT_EQ(::WaitForSingleObject(child.handle(), 120000), WAIT_OBJECT_0);
        ::GetExitCodeProcess(child.handle(), &code);
    }
    ::SetEnvironmentVariableW(L"VARNHOLD_TEST_CHILD", nullptr);
    ::RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
    ::RegDeleteKeyW(HKEY_CURRENT_USER, (L"Software\\Wine\\AppDefaults\\" + name).c_str());
    for (int i = 0; i < 50 && !::DeleteFileW(copy.c_str()); i++) ::Sleep(100);
    EXPECT_EQ(code, 0u);
}

// Combining needs a pass: outside one the destination keeps what it had.
TEST(D2dManager, CombineGeometryOutsideAPassLeavesTheDestination) {
    CQelPGraphicsManagerD2D idle;
    CQelPRectangleGeometry a(CQelPRect(0, 0, 20, 20)), b(CQelPRect(10, 10, 30, 30));
    CQelPComplexGeometry dest;
    idle.CombineGeometry(dest, a, b, RGN_OR);
    EXPECT_EQ(nullptr, dest.GetHandle());
    EXPECT_EQ(nullptr, a.GetHandle());  // not even the sources were realised
}

// An image by resource id without a type: a bitmap resource and a PNG
// resource both realise at their own size and draw their pixels.
TEST(D2dManager, ResourceImagesOfBothKindsRealiseAndDraw) {
    struct Case {
        UINT id;
        double cx, cy;
        int x, y;
        COLORREF clr;
    } cases[] = {{30401, 20, 10, 15, 15, RGB(255, 0, 0)},
                 {30401, 20, 10, 25, 15, RGB(0, 0, 255)},
                 {30402, 12, 8, 15, 15, RGB(0, 255, 0)}};
    for (const Case& k : cases) {
        D2dCanvas c(60, 40);
        ASSERT_TRUE(c.began);
        CQelPImage image(k.id);
        const CQelPSize size = c.manager->GetImageSize(image);
        EXPECT_EQ(k.cx, size.width) << k.id;
        EXPECT_EQ(k.cy, size.height) << k.id;
        c.manager->DrawImage(image, CQelPPoint(10, 10), CQelPSize(), 1.0, FALSE);
        c.Finish();
        EXPECT_EQ(k.clr, c.At(k.x, k.y)) << k.id;
        EXPECT_EQ(kWhite, c.At(10 + (int)k.cx + 2, 12)) << k.id;
    }
}
