// The Carbon skin's load over the 2007 black style (the fixture FIX_CARBON
// read over the authored black style of resources/qelstyles) and its
// colourization: what the load leaves of the 2007 style selection, the
// theme switch in and out of the skin, every stop of the load (the guard
// cleared, the selection put back, a later set-up running again), the
// dialog-border link, and the recolouring of 32- and 24-bit strips by a
// table of shifts.
#include <afxwin.h>
#include <afxwinstate.h>

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPVisualManager2007.h"
#include "CQelPWinApp.h"
#include "CarbonLookTest.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

void AfxSetAppObject(CWinApp* pApp);

IMPLEMENT_DYNCREATE(CCarbonUnderTest, CQelPVisualManagerCarbon)
CString CCarbonUnderTest::s_strStyle = L"FIX_CARBON";

namespace {

struct CarbonAppObjectScope {
    CWinApp* app = AfxGetApp();
    CWinThread* thread = AfxGetWinThreadState()->pThread;
    ~CarbonAppObjectScope() {
        AfxSetAppObject(app);
        AfxGetWinThreadState()->pThread = thread;
    }
};

class CarbonApp : public CQelPWinApp {
public:
    CarbonApp() : CQelPWinApp(TRUE) {}
};

// The 2007 look's class-wide selection.
struct Selection2007 {
    int nStyle;
    HINSTANCE hinst;
    CString strPrefix;
    BOOL bAutoFree;
    static Selection2007 Now() {
        return {CQelPVisualManager2007::GetStyle(), CQelPVisualManager2007::GetResourceInstance(),
                CQelPVisualManager2007::GetStylePrefix(), CCarbonUnderTest::AutoFreeRes()};
    }
};

void ExpectSameSelection(const Selection2007& expected) {
    const Selection2007 now = Selection2007::Now();
    EXPECT_EQ(expected.nStyle, now.nStyle);
    EXPECT_EQ(expected.hinst, now.hinst);
    EXPECT_EQ(expected.strPrefix, now.strPrefix);
    EXPECT_EQ(expected.bAutoFree, now.bAutoFree);
}

// The selection after a load that put the style number nStyle back: the
// number is selected again from the resource handle, which forgets the
// prefix (the 2007 look reads it again with its next colour set-up).
void ExpectSelectedAgain(int nStyle) {
    const Selection2007 now = Selection2007::Now();
    EXPECT_EQ(nStyle, now.nStyle);
    EXPECT_EQ(AfxGetResourceHandle(), now.hinst);
    EXPECT_EQ(CString(), now.strPrefix);
    EXPECT_FALSE(now.bAutoFree);
}

}  // namespace

// ---------------------------------------------------------------------------
// The load

TEST(CarbonLoad, ReadsTheSkinOverBlackAndPutsTheSelectionBack) {
    CarbonScope scope;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager2007::SetStyle(3);
    CCarbonUnderTest* pLook = InstallCarbon();
    ASSERT_NE(nullptr, pLook);
    EXPECT_TRUE(pLook->IsStyleLoaded());
    EXPECT_FALSE(pLook->IsLoading());
    EXPECT_EQ(3, CQelPVisualManager2007::GetStyle());
    // The skin's colours over the black style's, through the colour links.
    EXPECT_EQ(kCarbonBarFace, g_QelGlobalData.clrThemeFace);
    EXPECT_EQ(kCarbonMenuLight, pLook->m_clrMenuLight);
    EXPECT_EQ(kCarbonTooltipFill, pLook->m_ToolTipParams.clrFill);
    EXPECT_EQ(kCarbonTooltipGradient, pLook->m_ToolTipParams.clrFillGradient);
    EXPECT_EQ(kCarbonTooltipBorder, pLook->m_ToolTipParams.clrBorder);
    // What the skin does not give stays the black style's (its ribbon).
    EXPECT_TRUE(pLook->m_ctrlRibbonBtnMain.IsValid());

    ExpectSelectedAgain(3);

    // A reload puts the style back through SetStyle: style 3 is selected
    // afresh (a prefix set meanwhile is gone); style 0 with its module
    // loaded is the released selection already, so its instance and prefix
    // stand.
    CCarbonUnderTest::SetStylePrefix(L"ZZ_");
    const int nReads = CCarbonUnderTest::StyleReads();
    pLook->OnUpdateSystemColors();
    EXPECT_GT(CCarbonUnderTest::StyleReads(), nReads);
    ExpectSelectedAgain(3);
    EXPECT_TRUE(pLook->IsStyleLoaded());
    ASSERT_TRUE(CQelPVisualManager2007::SetStyle(0));
    CCarbonUnderTest::SetStylePrefix(L"ZZ_");
    const Selection2007 before = Selection2007::Now();
    ASSERT_EQ(0, before.nStyle);
    pLook->OnUpdateSystemColors();
    ExpectSameSelection(before);
    EXPECT_TRUE(pLook->IsStyleLoaded());
}

TEST(CarbonLoad, SilverThenCarbonThenSilverAgain) {
    CarbonAppObjectScope appScope;
    CarbonScope scope;
    CarbonApp app;
    app.ApplyThemeByNumber(7);
    CQelPVisualManager2007* p2007 = DYNAMIC_DOWNCAST(CQelPVisualManager2007, CQelPVisualManager::GetInstance());
    ASSERT_NE(nullptr, p2007);
    EXPECT_EQ(CString(L"Q7S_"), CQelPVisualManager2007::GetStylePrefix());

    app.ApplyThemeByNumber(9);
    CQelPVisualManagerCarbon* pCarbon = DYNAMIC_DOWNCAST(CQelPVisualManagerCarbon, CQelPVisualManager::GetInstance());
    ASSERT_NE(nullptr, pCarbon);
    EXPECT_TRUE(pCarbon->IsStyleLoaded());
    EXPECT_FALSE(pCarbon->IsLoading());
    EXPECT_EQ(3, CQelPVisualManager2007::GetStyle());

    app.ApplyThemeByNumber(7);
    p2007 = DYNAMIC_DOWNCAST(CQelPVisualManager2007, CQelPVisualManager::GetInstance());
    ASSERT_NE(nullptr, p2007);
    EXPECT_FALSE(p2007->IsKindOf(RUNTIME_CLASS(CQelPVisualManagerCarbon)));
    EXPECT_EQ(3, CQelPVisualManager2007::GetStyle());
    EXPECT_TRUE(p2007->IsStyleLoaded());
    EXPECT_EQ(CString(L"Q7S_"), CQelPVisualManager2007::GetStylePrefix());
    EXPECT_FALSE(p2007->IsBlackStyle());
}

// Without the skin's description the load stops after the black style: the
// guard is clear, the selection is back, the skin draws the black style and
// the next colour set-up reads again.
TEST(CarbonLoad, MissingSkinDescriptionLeavesTheBlackStyle) {
    CarbonScope scope;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager2007::SetStyle(3);
    CCarbonUnderTest::s_strStyle = L"FIX_NO_SUCH_SKIN";
    CCarbonUnderTest* pLook = InstallCarbon();
    ASSERT_NE(nullptr, pLook);
    EXPECT_FALSE(pLook->IsLoading());
    ExpectSelectedAgain(3);
    EXPECT_TRUE(pLook->IsBitmapLookActive());

    CFixtureLook2007 black;
    ASSERT_TRUE(black.ReadFixture(L"BLACK_IDX_Qel_OFFICE2007_STYLE"));
    EXPECT_EQ(black.m_clrMenuLight, pLook->m_clrMenuLight);
    EXPECT_EQ(black.m_clrMenuBarGradientLight, pLook->m_clrMenuBarGradientLight);
    EXPECT_NE(kCarbonMenuLight, pLook->m_clrMenuLight);

    const int nReads = CCarbonUnderTest::StyleReads();
    pLook->OnUpdateSystemColors();
    EXPECT_GT(CCarbonUnderTest::StyleReads(), nReads);
    EXPECT_FALSE(pLook->IsLoading());
}

// A skin description of another version does not stop the load: the black
// style read before it already marked the style loaded, so the skin's
// sections are read over it; only its type is not taken (the type stays 20).
TEST(CarbonLoad, SkinDescriptionOfAnotherVersionIsReadOverTheBlackStyle) {
    CarbonScope scope;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CCarbonUnderTest::s_strStyle = L"FIX_N2006";
    CCarbonUnderTest* pLook = InstallCarbon();
    ASSERT_NE(nullptr, pLook);
    EXPECT_FALSE(pLook->IsLoading());
    EXPECT_TRUE(pLook->IsStyleLoaded());
    EXPECT_EQ(20, pLook->GetStyleType()) << "TYPE 1 of version 2006 is not read";
    EXPECT_EQ(RGB(1, 2, 3), pLook->m_clrRawBarFace);
    EXPECT_EQ(RGB(1, 2, 3), g_QelGlobalData.clrThemeFace);
}

// Without the black style the load stops before reading anything: the skin
// is the 2003 look, and once the style is there again a set-up loads it.
TEST(CarbonLoad, MissingBlackStyleLeavesThe2003Look) {
    CarbonScope scope;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    const Selection2007 before = Selection2007::Now();
    HINSTANCE hinstOwn = AfxGetResourceHandle();
    AfxSetResourceHandle(::GetModuleHandleW(L"kernel32.dll"));
    CCarbonUnderTest* pLook = InstallCarbon();
    AfxSetResourceHandle(hinstOwn);
    ASSERT_NE(nullptr, pLook);
    EXPECT_FALSE(pLook->IsLoading());
    EXPECT_FALSE(pLook->IsStyleLoaded());
    ExpectSameSelection(before);

    DibCanvas own(20, 20, RGB(1, 2, 3)), inherited(20, 20, RGB(1, 2, 3));
    pLook->OnDrawMenuBorder(&own.cdc(), NULL, CRect(0, 0, 20, 20));
    pLook->CQelPVisualManager2003::OnDrawMenuBorder(&inherited.cdc(), NULL, CRect(0, 0, 20, 20));
    EXPECT_TRUE(own.SameColors(inherited));

    pLook->OnUpdateSystemColors();
    EXPECT_TRUE(pLook->IsStyleLoaded());
    EXPECT_EQ(kCarbonMenuLight, pLook->m_clrMenuLight);
}

// The dialog border's raw renderer is never read: its link never recolours
// the black style's dialog border.
TEST(CarbonLoad, DialogBorderLinkNeverRecolours) {
    CarbonScope scope;
    CCarbonUnderTest* pLook = InstallCarbon();
    ASSERT_NE(nullptr, pLook);
    ASSERT_TRUE(pLook->m_ctrlDialogBorder.IsValid());
    EXPECT_FALSE(pLook->m_ctrlRawFrame[CQelPVisualManagerCarbon::RawDialog].IsValid());
    DibCanvas before(30, 30), after(30, 30);
    pLook->m_ctrlDialogBorder.Draw(&before.cdc(), CRect(0, 0, 30, 30), 0);
    pLook->SetColorization(120.0, 0.5);
    pLook->m_ctrlDialogBorder.Draw(&after.cdc(), CRect(0, 0, 30, 30), 0);
    EXPECT_TRUE(after.SameColors(before));
}

// The skin is a look class the theme switch finds, made by class.
TEST(CarbonLoad, IsALookClassCreatedByClass) {
    CRuntimeClass* pClass = RUNTIME_CLASS(CQelPVisualManagerCarbon);
    EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPVisualManager2007)));
    CObject* pObject = pClass->CreateObject();
    ASSERT_NE(nullptr, pObject);
    CQelPVisualManagerCarbon* pLook = static_cast<CQelPVisualManagerCarbon*>(pObject);
    EXPECT_EQ(0.0, pLook->GetHueShift());
    EXPECT_EQ(0.0, pLook->GetSaturationShift());
    EXPECT_FALSE(pLook->IsLoading());
    // Raw members start unread, as the reset leaves them.
    EXPECT_EQ(QelNoColor, pLook->m_clrRawBarFace);
    EXPECT_EQ(QelStyleColorUnset, pLook->m_clrRawTab3D[0]);
    EXPECT_EQ(QelStyleColorUnset, pLook->m_clrLinkText);
    delete pObject;
}

// ---------------------------------------------------------------------------
// Colourization

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kOrange = RGB(200, 100, 50);

// A top-down DIB of the depth, 4 x 1: red, grey, orange, and at 32 bits a
// premultiplied half-transparent red-brown (alpha 128).
HBITMAP MakeStrip(int nBits) {
    void* pBits = NULL;
    HBITMAP hbm = TopDownDib(4, 1, nBits, &pBits);
    if (hbm == NULL) return NULL;
    BYTE* p = static_cast<BYTE*>(pBits);
    const int b = nBits / 8;
    const COLORREF colors[4] = {kRed, kGrey, kOrange, RGB(120, 40, 40)};
    for (int i = 0; i < 4; i++) {
        p[i * b + 0] = GetBValue(colors[i]);
        p[i * b + 1] = GetGValue(colors[i]);
        p[i * b + 2] = GetRValue(colors[i]);
        if (b == 4) p[i * b + 3] = i == 3 ? 128 : 255;
    }
    return hbm;
}

// The pixel x of a strip's picture: B, G, R and (32 bits) A.
struct Pixel {
    COLORREF clr;
    int alpha;
};
Pixel PixelOf(CQelPToolBarImages& strip, int x) {
    DIBSECTION ds = {};
    HBITMAP hbm = strip.GetImageWell();
    if (hbm == NULL || ::GetObject(hbm, sizeof(ds), &ds) != sizeof(ds)) return {QelNoColor, -1};
    ::GdiFlush();
    const int b = ds.dsBm.bmBitsPixel / 8;
    const BYTE* p = static_cast<const BYTE*>(ds.dsBm.bmBits) + x * b;
    return {RGB(p[2], p[1], p[0]), b == 4 ? p[3] : 255};
}

double HueOf(COLORREF clr) {
    double H = 0, S = 0, L = 0;
    CQelPDrawManager::RgbToHls(clr, &H, &S, &L);
    return H * 360.0;
}
double SaturationOf(COLORREF clr) {
    double H = 0, S = 0, L = 0;
    CQelPDrawManager::RgbToHls(clr, &H, &S, &L);
    return S;
}

// A skin (not the active look) whose gripper strip is 32-bit and whose tear
// strip is 24-bit, both raw and working.
class CarbonColorize : public ::testing::Test {
protected:
    void SetUp() override {
        for (int nBits : {32, 24}) {
            CQelPToolBarImages& raw = nBits == 32 ? m_look.m_RawToolBarGripper : m_look.m_RawToolBarTear;
            raw.SetImageSize(CSize(4, 1));
            HBITMAP hbm = MakeStrip(nBits);
            ASSERT_NE(nullptr, hbm);
            ASSERT_GE(raw.AddImage(hbm, TRUE), 0);
            ::DeleteObject(hbm);
            BITMAP bm = {};
            ASSERT_NE(0, ::GetObject(raw.GetImageWell(), sizeof(bm), &bm));
            ASSERT_EQ(nBits, bm.bmBitsPixel);
        }
        m_look.m_RawToolBarGripper.CopyTo(m_look.m_ToolBarGripper);
        m_look.m_RawToolBarTear.CopyTo(m_look.m_ToolBarTear);
    }
    void TearDown() override { g_QelGlobalData.RefreshSystemColors(); }
    CQelPToolBarImages& Working32() { return m_look.m_ToolBarGripper; }
    CQelPToolBarImages& Working24() { return m_look.m_ToolBarTear; }
    CCarbonUnderTest m_look;
};

}  // namespace

TEST_F(CarbonColorize, ZeroShiftsAfterConstructionDoNothingSameShiftsTwiceOnce) {
    m_look.SetColorization(0.0, 0.0);
    EXPECT_EQ(0, m_look.Colorizations());
    m_look.SetColorization(40.0, 0.1);
    m_look.SetColorization(40.0, 0.1);
    EXPECT_EQ(1, m_look.Colorizations());
}

TEST_F(CarbonColorize, TableOfShifts) {
    struct Case {
        double dblHue, dblSaturation;
        // Expected of red and orange: hue in degrees (-1: any), saturation (-1: any).
        double dblRedHue, dblRedSaturation, dblOrangeSaturation;
    };
    const Case cases[] = {
        {-30.0, 0.0, 330.0, 1.0, -1.0},  // the wrapped hue
        {360.0, 0.0, 0.0, 1.0, -1.0},    // a whole turn: as none
        {0.0, 1.0, 0.0, 1.0, 1.0},       // every colour fully saturated
        {0.0, -1.0, -1.0, 0.0, 0.0},     // every colour grey
        {120.0, 0.0, 120.0, 1.0, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dblHue);
        SCOPED_TRACE(c.dblSaturation);
        m_look.SetColorization(c.dblHue, c.dblSaturation);
        for (CQelPToolBarImages* pStrip : {&Working32(), &Working24()}) {
            const COLORREF clrRed = PixelOf(*pStrip, 0).clr;
            const COLORREF clrOrange = PixelOf(*pStrip, 2).clr;
            if (c.dblRedHue >= 0) {
                const double dblHue = HueOf(clrRed);
                EXPECT_LE(std::min(std::fabs(dblHue - c.dblRedHue), 360.0 - std::fabs(dblHue - c.dblRedHue)), 1.5)
                    << dblHue;
            }
            EXPECT_NEAR(c.dblRedSaturation, SaturationOf(clrRed), 0.02);
            if (c.dblOrangeSaturation >= 0) EXPECT_NEAR(c.dblOrangeSaturation, SaturationOf(clrOrange), 0.02);
            if (c.dblRedSaturation == 0.0) {
                EXPECT_NEAR(GetRValue(clrRed), GetGValue(clrRed), 1);
                EXPECT_NEAR(GetGValue(clrRed), GetBValue(clrRed), 1);
            }
            // Grey pixels never change.
            EXPECT_EQ(kGrey, PixelOf(*pStrip, 1).clr);
        }
    }
    // A whole turn reproduces the raw red exactly as no shift does.
    m_look.SetColorization(360.0, 0.0);
    const COLORREF clrTurn = PixelOf(Working32(), 2).clr;
    m_look.SetColorization(0.0, 0.0);
    EXPECT_EQ(clrTurn, PixelOf(Working32(), 2).clr);
}

TEST_F(CarbonColorize, ThirtyTwoBitPixelsKeepTheirAlphaAndStayPremultiplied) {
    m_look.SetColorization(200.0, 1.0);
    for (int x = 0; x < 4; x++) {
        const Pixel px = PixelOf(Working32(), x);
        EXPECT_EQ(x == 3 ? 128 : 255, px.alpha) << x;
        EXPECT_LE(GetRValue(px.clr), px.alpha);
        EXPECT_LE(GetGValue(px.clr), px.alpha);
        EXPECT_LE(GetBValue(px.clr), px.alpha);
    }
}

TEST_F(CarbonColorize, StripsOfAnotherSizeOrDepthKeepTheirPixels) {
    // A working strip of another size (another DPI, say).
    Working32().Clear();
    Working32().SetImageSize(CSize(3, 1));
    void* pBits32 = NULL;
    HBITMAP hbm = TopDownDib(3, 1, 32, &pBits32);
    ASSERT_NE(nullptr, hbm);
    static_cast<uint32_t*>(pBits32)[0] = 0xFFFF0000;  // opaque red
    ASSERT_GE(Working32().AddImage(hbm, TRUE), 0);
    ::DeleteObject(hbm);
    ASSERT_EQ(kRed, PixelOf(Working32(), 0).clr);
    const COLORREF clrBefore = PixelOf(Working32(), 0).clr;
    // 8-bit strips: the walk would read past their pixels.
    void* pBits = NULL;
    HBITMAP hbm8 = TopDownDib(4, 1, 8, &pBits);
    ASSERT_NE(nullptr, hbm8);
    static_cast<BYTE*>(pBits)[0] = 7;
    m_look.m_RawMenuItemMarkerC.SetImageSize(CSize(4, 1));
    ASSERT_GE(m_look.m_RawMenuItemMarkerC.AddImage(hbm8, TRUE), 0);
    ::DeleteObject(hbm8);
    m_look.m_RawMenuItemMarkerC.CopyTo(m_look.m_MenuItemMarkerC);
    BITMAP bm = {};
    ::GetObject(m_look.m_MenuItemMarkerC.GetImageWell(), sizeof(bm), &bm);
    std::vector<BYTE> before(bm.bmWidthBytes * std::abs(bm.bmHeight));
    ::GdiFlush();
    if (bm.bmBits != NULL) memcpy(before.data(), bm.bmBits, before.size());

    m_look.SetColorization(90.0, 0.5);
    EXPECT_EQ(clrBefore, PixelOf(Working32(), 0).clr);
    EXPECT_NE(kRed, PixelOf(Working24(), 0).clr);  // the 24-bit strip of the same size recolours
    ::GdiFlush();
    if (bm.bmBits != NULL) EXPECT_EQ(0, memcmp(before.data(), bm.bmBits, before.size()));
}

TEST_F(CarbonColorize, LinkColoursFollowTheShiftsAndGreyTakesTheHue) {
    m_look.m_clrRawBarFace = kGrey;
    m_look.m_clrRawMenuLight = kRed;
    m_look.m_clrRawMenuBorder = QelNoColor;
    m_look.SetColorization(120.0, 0.5);
    // A grey colour takes the hue shift as its hue under a positive saturation shift.
    EXPECT_NEAR(120.0, HueOf(g_QelGlobalData.clrThemeFace), 1.5);
    EXPECT_NEAR(0.5, SaturationOf(g_QelGlobalData.clrThemeFace), 0.02);
    EXPECT_NEAR(120.0, HueOf(m_look.m_clrMenuLight), 1.5);
    EXPECT_EQ(QelNoColor, m_look.clrMenuBorder);
    // Unset tab colours stay unset rather than turning black.
    EXPECT_EQ(QelStyleColorUnset, m_look.m_Tab3D.clrFace);
}

TEST(CarbonColorizeLoaded, ShiftsSurviveASystemColourChange) {
    CarbonScope scope;
    CCarbonUnderTest* pLook = InstallCarbon();
    ASSERT_NE(nullptr, pLook);
    pLook->SetColorization(120.0, 0.3);
    pLook->OnUpdateSystemColors();
    EXPECT_EQ(120.0, pLook->GetHueShift());
    EXPECT_EQ(0.3, pLook->GetSaturationShift());
    // The fixture's grey bar face, tinted by the load's colourization.
    EXPECT_NE(kCarbonBarFace, g_QelGlobalData.clrThemeFace);
    EXPECT_NEAR(120.0, HueOf(g_QelGlobalData.clrThemeFace), 1.5);
    EXPECT_NEAR(0.3, SaturationOf(g_QelGlobalData.clrThemeFace), 0.02);
}

// The loaded skin's images are recoloured too: the popup menu border
// (fixture image 121) turns by the hue shift.
TEST(CarbonColorizeLoaded, LoadedImagesTurnByTheHueShift) {
    CarbonScope scope;
    CCarbonUnderTest* pLook = InstallCarbon();
    ASSERT_NE(nullptr, pLook);
    const COLORREF clrRaw = FixtureRow(kCarbonPopupBorderImage, 0);
    DibCanvas before(8, 8), after(8, 8);
    pLook->OnDrawMenuBorder(&before.cdc(), NULL, CRect(0, 0, 8, 8));
    EXPECT_EQ(clrRaw, before.Pixel(0, 0));
    pLook->SetColorization(120.0, 0.0);
    pLook->OnDrawMenuBorder(&after.cdc(), NULL, CRect(0, 0, 8, 8));
    const double dblExpected = std::fmod(HueOf(clrRaw) + 120.0, 360.0);
    EXPECT_NEAR(dblExpected, HueOf(after.Pixel(0, 0)), 2.0) << std::hex << after.Pixel(0, 0);
}
