// The Office 2010 look's application button, panels whose elements
// stretch, backstage font and edit background, tabs frame, minimize button,
// tint area, tab row in the caption and grid colours, from the FIX_TENPARTS
// fixture: the full panel background (TN_RB_PNL_BACK, two frames), the
// toolbar's bottom line RGB(209, 0, 0) and the menu's second separator
// RGB(210, 0, 0), the application button
// (TN_RB_BTN_MAIN, four frames), the tab frame (TN_RB_CAT_TAB_FRAME), the
// minimize icon (TN_RB_BTN_MINIMIZE_ICON, two 4 x 4 images, the second
// bluer), the caption band (TN_MAINBRD_CAPTION, two frames), the toolbar's
// dark gradient RGB(207, 0, 0) and the menu bar's text RGB(208, 0, 0), the
// toolbar's light gradient RGB(211, 0, 0) and highlighted text
// RGB(212, 0, 0), the dialog buttons area RGB(213, 0, 0) and the ribbon
// edit button's highlighted start RGB(214, 0, 0) (a root "EDIT" comes first,
// as in the authored styles, so that the root section does not take the
// ribbon's); the tinted application button from the authored blue style.
// Also the ribbon metrics, lists, trees and the outlook bar's frame.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPGridCtrl.h"
#include "CQelPMenuImages.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonEditCtrl.h"
#include "CQelPRibbonPanel.h"
#include "CQelPVisualManager2010.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TestRibbonBar.h"

namespace {

// The fixture images (tools/glyphs/make_styles.py, FIXTURE_IMAGES).
constexpr int kFixMainButton2010 = 127;    // four frames of two rows
constexpr int kFixTabFrame2010 = 128;      // one frame of two rows
constexpr int kFixMinimizeIcon2010 = 129;  // two 4 x 4 images, the second bluer by 8
constexpr int kFixCaptionBand2010 = 101;   // two frames of two rows
constexpr int kFixPanelBack2010 = 93;      // two frames of two rows

const COLORREF kPartsSentinel = RGB(1, 2, 3);
const COLORREF kPartsToolbarDark = RGB(207, 0, 0);
const COLORREF kPartsMenuBarText = RGB(208, 0, 0);
const COLORREF kPartsBottomLine = RGB(209, 0, 0);
const COLORREF kPartsMenuSeparator = RGB(210, 0, 0);
const COLORREF kTintSource2010 = RGB(0, 0, 0xC0);  // 0xC00000

// The 2010 look reading a fixture as its colour set-up reads a style.
class CPartsLook2010 : public CQelPVisualManager2010 {
public:
    BOOL ReadFixture(LPCTSTR lpszName) {
        ResetStyle();
        CQelPVisualManager2003::OnUpdateSystemColors();
        return LoadStyle(lpszName, 30);
    }
    // The style number alone, the description read kept.
    static void SetStyleNumber(int nStyle) { m_Style2010 = nStyle; }
    COLORREF MenuLight() const { return clrMenuLight; }
};

// A ribbon button whose states a test sets as its mouse handling would.
class StateButton2010 : public CQelPRibbonButton {
public:
    StateButton2010() : CQelPRibbonButton(1, _T("File")) {}
    void SetDropped(BOOL bSet) { m_bIsDroppedDown = bSet; }
};

// A grid whose focus and look-colour flags a test sets.
class StateGrid2010 : public CQelPGridCtrl {
public:
    void SetStates(BOOL bFocused, BOOL bLookColors) {
        m_bFocused = bFocused;
        m_bVisualManagerStyle = bLookColors;
    }
};

// Puts the active look class and both style selections back as they were.
struct PartsLookScope2010 {
    CRuntimeClass* pClass = g_pVisualManagerClass;
    ~PartsLookScope2010() {
        CQelPVisualManager2010::ReleaseStyleResources();
        CQelPVisualManager::SetDefaultManager(pClass);
        g_QelGlobalData.RefreshSystemColors();
    }
};

// The pixel is within one per channel of the colour.
bool Near2010(COLORREF clr, COLORREF clrExpected, int nTolerance = 1) {
    return abs(GetRValue(clr) - GetRValue(clrExpected)) <= nTolerance &&
           abs(GetGValue(clr) - GetGValue(clrExpected)) <= nTolerance &&
           abs(GetBValue(clr) - GetBValue(clrExpected)) <= nTolerance;
}

}  // namespace

class Look2010Parts : public FixtureStyle2007Test<CPartsLook2010> {
protected:
    Look2010Parts() : FixtureStyle2007Test(L"FIX_TENPARTS") {}
    void TearDown() override {
        CPartsLook2010::SetStyleNumber(1);
        FixtureStyle2007Test::TearDown();
    }
};

// ---------------------------------------------------------------------------
// The application button

// "MAIN_BUTTON" image 3 when disabled, else 0; 1 while hot (highlighted or
// focused) and neither pressed nor dropped down; 2 when pressed or dropped
// down and hot or dropped down; a pressed button that is not hot keeps its
// image. Drawn over the button's rectangle.
TEST_F(Look2010Parts, ApplicationButtonImageByState) {
    struct Case {
        const char* pszName;
        BOOL bDisabled, bPressed, bDropped, bHighlighted, bFocused;
        int nImage;
    } const cases[] = {
        {"idle", FALSE, FALSE, FALSE, FALSE, FALSE, 0},
        {"highlighted", FALSE, FALSE, FALSE, TRUE, FALSE, 1},
        {"focused", FALSE, FALSE, FALSE, FALSE, TRUE, 1},
        {"pressed, not hot", FALSE, TRUE, FALSE, FALSE, FALSE, 0},
        {"pressed and highlighted", FALSE, TRUE, FALSE, TRUE, FALSE, 2},
        {"pressed and focused", FALSE, TRUE, FALSE, FALSE, TRUE, 2},
        {"dropped down", FALSE, FALSE, TRUE, FALSE, FALSE, 2},
        {"disabled", TRUE, FALSE, FALSE, FALSE, FALSE, 3},
        {"disabled and pressed", TRUE, TRUE, FALSE, FALSE, FALSE, 3},
        {"disabled and highlighted", TRUE, FALSE, FALSE, TRUE, FALSE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(c.nImage, CQelPVisualManager2010::GetApplicationButtonImage(c.bDisabled, c.bPressed, c.bDropped,
                                                                              c.bHighlighted || c.bFocused));
        StateButton2010 button;
        button.SetRect(CRect(2, 2, 10, 10));
        button.SetDisabled(c.bDisabled);
        button.SetPressed(c.bPressed);
        button.SetDropped(c.bDropped);
        button.SetHighlighted(c.bHighlighted);
        button.SetFocusedFlag(c.bFocused);
        DibCanvas canvas(12, 12, kPartsSentinel);
        m_look.OnDrawRibbonMainPanelFrame(&canvas.cdc(), &button);
        EXPECT_EQ(c.nImage, FixtureRowOf(kFixMainButton2010, canvas.Pixel(5, 5)));
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(1, 5));
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(10, 5));
    }
}

// With a main-button colour an enabled application button shows the colour
// where the style's image has 0xC00000 (a second colour rebuilds the copy);
// a disabled one and a button without a colour keep the style's image.
TEST(Look2010PartsTint, ApplicationButtonTakesTheMainButtonColour) {
    PartsLookScope2010 scope;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
    CQelPVisualManager2010::SetStyle(0);
    CQelPVisualManager2010 look;
    look.OnUpdateSystemColors();
    ASSERT_TRUE(look.IsBitmapLookActive());
    struct Step {
        COLORREF clrMain;
        BOOL bDisabled;
        COLORREF clrFace;
    } const steps[] = {
        {QelNoColor, FALSE, kTintSource2010},
        {RGB(200, 30, 40), FALSE, RGB(200, 30, 40)},
        {RGB(200, 30, 40), TRUE, kTintSource2010},
        {RGB(10, 150, 60), FALSE, RGB(10, 150, 60)},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.clrMain);
        look.SetMainButtonColor(step.clrMain);
        StateButton2010 button;
        button.SetRect(CRect(0, 0, 36, 36));
        button.SetDisabled(step.bDisabled);
        DibCanvas canvas(36, 36, kPartsSentinel);
        look.OnDrawRibbonMainPanelFrame(&canvas.cdc(), &button);
        // The recolouring goes through hue, lightness and saturation.
        EXPECT_TRUE(Near2010(canvas.Pixel(18, 18), step.clrFace)) << std::hex << canvas.Pixel(18, 18);
    }
}

// ---------------------------------------------------------------------------
// Panels

// A panel whose elements stretch: the full background's interior stretched
// over the panel (image 1 while highlighted), then along its bottom two
// lines, the toolbar's bottom line above the menu's second separator.
TEST_F(Look2010Parts, StretchingPanelFillsTheInteriorOverTwoLines) {
    for (BOOL bHighlighted : {FALSE, TRUE}) {
        SCOPED_TRACE(bHighlighted ? "highlighted" : "idle");
        CQelPRibbonBar bar;
        CQelPRibbonCategory* pCategory = bar.AddCategory(_T("Home"));
        CQelPRibbonPanel* pPanel = pCategory->AddPanel(_T("Clipboard"));
        pPanel->SetStretchSingle(TRUE);
        if (bHighlighted) pPanel->Highlight(TRUE, CPoint(5, 5));
        ASSERT_EQ(bHighlighted, pPanel->IsPanelHighlighted());
        DibCanvas canvas(42, 32, kPartsSentinel);
        m_look.OnDrawRibbonPanel(&canvas.cdc(), pPanel, CRect(1, 1, 41, 31), CRect(1, 23, 41, 31));
        const int nImage = bHighlighted ? 1 : 0;
        EXPECT_EQ(nImage, FixtureRowOf(kFixPanelBack2010, canvas.Pixel(1, 1)));
        EXPECT_EQ(nImage, FixtureRowOf(kFixPanelBack2010, canvas.Pixel(20, 15)));
        EXPECT_EQ(nImage, FixtureRowOf(kFixPanelBack2010, canvas.Pixel(40, 28)));
        for (int x : {1, 20, 40}) {
            EXPECT_EQ(kPartsBottomLine, canvas.Pixel(x, 29));
            EXPECT_EQ(kPartsMenuSeparator, canvas.Pixel(x, 30));
        }
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(0, 30));
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(41, 29));
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(20, 31));
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(20, 0));
    }
}

// ---------------------------------------------------------------------------
// The backstage view

// The backstage items' font is the medium font; an edit of the backstage
// view lies on the window colour, on the button face when disabled; other
// edits keep the 2007 look's colours.
TEST_F(Look2010Parts, BackstageFontAndEditBackground) {
    EXPECT_EQ(&g_QelGlobalData.fontMedium, m_look.GetBackstageItemFont(NULL));

    CQelPRibbonEdit edit(10, 60);
    CQelPRibbonEditCtrl ctrl(edit);
    for (BOOL bDisabled : {FALSE, TRUE})
        EXPECT_EQ(m_look.CQelPVisualManager2007::GetRibbonButtonBackColor(&ctrl, FALSE, FALSE, bDisabled),
                  m_look.GetRibbonButtonBackColor(&ctrl, FALSE, FALSE, bDisabled));
    edit.SetBackstageViewMode(TRUE);
    EXPECT_EQ(g_QelGlobalData.clrWindow, m_look.GetRibbonButtonBackColor(&ctrl, FALSE, FALSE, FALSE));
    EXPECT_EQ(g_QelGlobalData.clrWindow, m_look.GetRibbonButtonBackColor(&ctrl, TRUE, TRUE, FALSE));
    EXPECT_EQ(g_QelGlobalData.clrBtnFace, m_look.GetRibbonButtonBackColor(&ctrl, FALSE, FALSE, TRUE));
    // A window that is no ribbon edit's: the 2007 look.
    EXPECT_EQ(m_look.CQelPVisualManager2007::GetRibbonButtonBackColor(NULL, TRUE, FALSE, FALSE),
              m_look.GetRibbonButtonBackColor(NULL, TRUE, FALSE, FALSE));
}

// A button of the backstage view, measured while the 2010 look is the
// active one, takes its text's size in the medium font.
TEST(Look2010PartsBackstage, BackstageButtonIsMeasuredInTheMediumFont) {
    PartsLookScope2010 scope;
    CQelPVisualManager2010::SetStyle(1);
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2010));
    ASSERT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPVisualManager2010, CQelPVisualManager::GetInstance()));
    const CString strText = L"Open a recent workspace";
    DibCanvas canvas(10, 10);
    CDC& dc = canvas.cdc();
    CFont* pOldFont = dc.SelectObject(&g_QelGlobalData.fontMedium);
    const CSize sizeMedium = dc.GetTextExtent(strText);
    dc.SelectObject(&g_QelGlobalData.fontRegular);
    const CSize sizeRegular = dc.GetTextExtent(strText);
    ASSERT_NE(sizeMedium, sizeRegular) << "the two fonts measure alike";

    CQelPRibbonButton button(1, strText);
    button.AddSubItem(new CQelPRibbonButton(2, L"Page"));
    button.SetBackstageViewMode(TRUE);
    ASSERT_NE(nullptr, button.GetBackstageViewItem());
    button.OnCalcTextSize(&dc);
    EXPECT_EQ(sizeMedium, button.GetTextSize());
    // The DC keeps its own font.
    EXPECT_EQ(g_QelGlobalData.fontRegular.GetSafeHandle(), dc.GetCurrentFont()->GetSafeHandle());
    dc.SelectObject(pOldFont);
}

// ---------------------------------------------------------------------------
// The tab row

// The caption's hit area takes the tab row in.
TEST_F(Look2010Parts, TabRowBelongsToTheCaption) { EXPECT_TRUE(m_look.IsRibbonTabRowInCaption()); }

// With the caption and the tab row on glass the tab frame lies along the
// bottom of the rectangle, as high as its image (2 rows); with only the
// caption on glass and an active frame nothing is drawn.
TEST_F(Look2010Parts, TabsFrameOnGlassAlongTheBottom) {
    CQelPRibbonBar bar;
    bar.SetTransparentCaption(TRUE);
    bar.SetTabRowOnGlass(TRUE);
    DibCanvas canvas(12, 12, kPartsSentinel);
    m_look.OnDrawRibbonTabsFrame(&canvas.cdc(), &bar, CRect(2, 0, 10, 10));
    EXPECT_EQ(0, FixtureRowOf(kFixTabFrame2010, canvas.Pixel(5, 8)));
    EXPECT_EQ(0, FixtureRowOf(kFixTabFrame2010, canvas.Pixel(2, 9)));
    EXPECT_EQ(0, FixtureRowOf(kFixTabFrame2010, canvas.Pixel(9, 9)));
    EXPECT_EQ(kPartsSentinel, canvas.Pixel(5, 7));
    EXPECT_EQ(kPartsSentinel, canvas.Pixel(5, 10));
    EXPECT_EQ(kPartsSentinel, canvas.Pixel(1, 9));

    bar.SetTabRowOnGlass(FALSE);
    DibCanvas none(12, 12, kPartsSentinel);
    m_look.OnDrawRibbonTabsFrame(&none.cdc(), &bar, CRect(2, 0, 10, 10));
    EXPECT_EQ(0, none.CountOther(kPartsSentinel));
}

// Off glass, the frame of an inactive window gets the caption border's
// frame with image 1 around the rectangle; an active one gets nothing.
TEST_F(Look2010Parts, TabsFrameOfAnInactiveFrameIsTheCaptionBorder) {
    RibbonFrame frame;
    ASSERT_TRUE(frame.IsMade());
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        frame.frame()->m_nFlags &= ~WF_STAYACTIVE;
        m_look.OnNcActivate(frame.frame(), bActive);
        DibCanvas canvas(20, 20, kPartsSentinel);
        m_look.OnDrawRibbonTabsFrame(&canvas.cdc(), &frame.bar(), CRect(2, 2, 18, 18));
        if (bActive) {
            EXPECT_EQ(0, canvas.CountOther(kPartsSentinel));
            continue;
        }
        // The image's frame is two rows with corners of 1: its top and
        // bottom edges and its corners, no sides and no interior.
        EXPECT_EQ(1, FixtureRowOf(kFixCaptionBand2010, canvas.Pixel(10, 2))) << "top edge";
        EXPECT_EQ(1, FixtureRowOf(kFixCaptionBand2010, canvas.Pixel(10, 17))) << "bottom edge";
        EXPECT_EQ(1, FixtureRowOf(kFixCaptionBand2010, canvas.Pixel(2, 2))) << "corner";
        EXPECT_EQ(1, FixtureRowOf(kFixCaptionBand2010, canvas.Pixel(17, 17))) << "corner";
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(10, 10)) << "interior";
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(10, 1));
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(10, 18));
    }
}

namespace {

// The look active for a scope, as the theme switch would make it.
class ActiveLookScope2010Parts {
public:
    explicit ActiveLookScope2010Parts(CQelPVisualManager* pLook) : m_pSaved(g_pActiveVisualManager) {
        g_pActiveVisualManager = pLook;
    }
    ~ActiveLookScope2010Parts() { g_pActiveVisualManager = m_pSaved; }
    ActiveLookScope2010Parts(const ActiveLookScope2010Parts&) = delete;
    ActiveLookScope2010Parts& operator=(const ActiveLookScope2010Parts&) = delete;

private:
    CQelPVisualManager* m_pSaved;
};

}  // namespace

// A painted ribbon bar has its tab row's frame drawn by the look: with the
// caption and the tab row on glass the tab frame lies along the row's
// bottom, also right of the tabs; off glass an inactive frame's bar gets the
// caption border's frame (image 1) around the row, an active one nothing.
TEST_F(Look2010Parts, TabsFramePaintedInTheRibbonsTabRow) {
    ActiveLookScope2010Parts active(&m_look);
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    TestRibbonBar& bar = host.bar();
    bar.AddCategory(L"Home");
    bar.RecalcLayout();
    CRect rectClient;
    bar.GetClientRect(rectClient);
    const int yTop = bar.GetCaptionHeight();
    const int yBottom = yTop + bar.GetTabRowHeight();
    const int x = rectClient.right - 20;  // right of the tabs, clear of every element
    ASSERT_GT(yBottom - yTop, 6);
    auto paint = [&](DibCanvas& canvas) { bar.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT); };

    bar.SetTransparentCaption(TRUE);
    bar.SetTabRowOnGlass(TRUE);
    {
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), kPartsSentinel);
        paint(canvas);
        EXPECT_EQ(0, FixtureRowOf(kFixTabFrame2010, canvas.Pixel(x, yBottom - 1)));
        EXPECT_EQ(0, FixtureRowOf(kFixTabFrame2010, canvas.Pixel(x, yBottom - 2)));
        EXPECT_EQ(-1, FixtureRowOf(kFixTabFrame2010, canvas.Pixel(x, yBottom - 3)));
        EXPECT_EQ(-1, FixtureRowOf(kFixTabFrame2010, canvas.Pixel(x, yBottom)));
    }

    bar.SetTransparentCaption(FALSE);
    bar.SetTabRowOnGlass(FALSE);
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active frame" : "inactive frame");
        host.frame()->m_nFlags &= ~WF_STAYACTIVE;
        m_look.OnNcActivate(host.frame(), bActive);
        DibCanvas canvas(rectClient.Width(), rectClient.Height(), kPartsSentinel);
        paint(canvas);
        const int nExpected = bActive ? -1 : 1;
        EXPECT_EQ(nExpected, FixtureRowOf(kFixCaptionBand2010, canvas.Pixel(x, yTop))) << "top edge";
        EXPECT_EQ(nExpected, FixtureRowOf(kFixCaptionBand2010, canvas.Pixel(x, yBottom - 1))) << "bottom edge";
        EXPECT_EQ(-1, FixtureRowOf(kFixCaptionBand2010, canvas.Pixel(x, (yTop + yBottom) / 2))) << "interior";
        EXPECT_EQ(-1, FixtureRowOf(kFixTabFrame2010, canvas.Pixel(x, yBottom - 1)));
    }
}

// ---------------------------------------------------------------------------
// The minimize button

// Image 1 while the ribbon is minimized, else 0, centred in the element, at
// half opacity when disabled; the size is the image's, 4 pixels wider.
TEST_F(Look2010Parts, MinimizeButtonImageByStateCentred) {
    EXPECT_EQ(CSize(8, 4), m_look.GetRibbonMinimizeButtonImageSize());
    const COLORREF clrImage0 = FixtureRow(kFixMinimizeIcon2010, 0);
    const COLORREF clrImage1 = RGB(GetRValue(clrImage0), GetGValue(clrImage0), GetBValue(clrImage0) + 8);
    for (BOOL bMinimized : {FALSE, TRUE}) {
        SCOPED_TRACE(bMinimized ? "minimized" : "shown");
        StateButton2010 button;
        button.SetRect(CRect(0, 0, 10, 8));  // the image at (3, 2)
        DibCanvas canvas(12, 10, kPartsSentinel);
        m_look.OnDrawRibbonMinimizeButtonImage(&canvas.cdc(), &button, bMinimized);
        EXPECT_EQ(bMinimized ? clrImage1 : clrImage0, canvas.Pixel(4, 3));
        EXPECT_EQ(bMinimized ? clrImage1 : clrImage0, canvas.Pixel(6, 5));
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(2, 3));
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(7, 3));
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(4, 1));
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(4, 6));
    }
    StateButton2010 disabled;
    disabled.SetRect(CRect(0, 0, 10, 8));
    disabled.SetDisabled(TRUE);
    DibCanvas canvas(12, 10, RGB(0, 0, 0));
    m_look.OnDrawRibbonMinimizeButtonImage(&canvas.cdc(), &disabled, FALSE);
    // Half of the image over black.
    EXPECT_TRUE(
        Near2010(canvas.Pixel(4, 3), RGB(GetRValue(clrImage0) / 2, GetGValue(clrImage0) / 2, GetBValue(clrImage0) / 2)))
        << std::hex << canvas.Pixel(4, 3);
}

// A style without the strip: the menu glyph's size.
TEST(Look2010PartsMinimize, WithoutTheStripTheMenuGlyph) {
    CQelPVisualManager::GetInstance();
    CQelPVisualManager2007::ReleaseStyleResources();
    CPartsLook2010 look;
    ASSERT_TRUE(look.ReadFixture(L"FIX_TENTYPE2"));
    ASSERT_TRUE(look.IsBitmapLookActive());
    EXPECT_EQ(CQelPMenuImages::Size(), look.GetRibbonMinimizeButtonImageSize());
    CQelPVisualManager2007::ReleaseStyleResources();
}

// ---------------------------------------------------------------------------
// The tint area

// A gradient from left to right, from the main-button colour (0xC00000
// without one) to the menu's light colour, with a line in the theme's dark
// shadow along the top. The colour is set as a caller holding any look sets
// it, through the base visual manager.
TEST_F(Look2010Parts, TintAreaFromTheMainButtonColourToTheMenuLight) {
    CQelPVisualManager* pLook = &m_look;
    for (COLORREF clrMain : {QelNoColor, RGB(200, 30, 40)}) {
        SCOPED_TRACE(clrMain);
        pLook->SetMainButtonColor(clrMain);
        EXPECT_EQ(clrMain, pLook->GetMainButtonColor());
        const COLORREF clrStart = clrMain == QelNoColor ? kTintSource2010 : clrMain;
        const COLORREF clrFinish = m_look.MenuLight();
        DibCanvas canvas(66, 12, kPartsSentinel);
        m_look.OnFillRibbonTintArea(&canvas.cdc(), CRect(1, 1, 65, 11));
        EXPECT_EQ(g_QelGlobalData.clrThemeDkShadow, canvas.Pixel(1, 1));
        EXPECT_EQ(g_QelGlobalData.clrThemeDkShadow, canvas.Pixel(64, 1));
        // 64 bands of one pixel: the first the start, the last 63/64 of the
        // way to the finish.
        EXPECT_EQ(clrStart, canvas.Pixel(1, 6));
        const COLORREF clrLast = RGB((GetRValue(clrStart) + GetRValue(clrFinish) * 63) >> 6,
                                     (GetGValue(clrStart) + GetGValue(clrFinish) * 63) >> 6,
                                     (GetBValue(clrStart) + GetBValue(clrFinish) * 63) >> 6);
        EXPECT_EQ(clrLast, canvas.Pixel(64, 6));
        EXPECT_EQ(clrLast, canvas.Pixel(64, 10));
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(0, 6));
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(65, 6));
        EXPECT_EQ(kPartsSentinel, canvas.Pixel(30, 11));
    }
    m_look.SetMainButtonColor(QelNoColor);
}

// ---------------------------------------------------------------------------
// Grid colours

// A grid whose colours follow the look: the blue style keeps the 2007
// look's selection colours, silver takes the theme shadow, black the
// toolbar's dark gradient; a grid of its own colours keeps the 2007 look's.
TEST_F(Look2010Parts, GridSelectionColourByStyle) {
    StateGrid2010 grid;
    struct Case {
        int nStyle;
        BOOL bLookColors;
        bool bOwn2007;
        COLORREF clrExpected;
    } const cases[] = {
        {0, TRUE, true, QelNoColor},         {1, TRUE, false, g_QelGlobalData.clrThemeShadow},
        {2, TRUE, false, kPartsToolbarDark}, {1, FALSE, true, QelNoColor},
        {2, FALSE, true, QelNoColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "style " << c.nStyle << (c.bLookColors ? ", look colours" : ""));
        CPartsLook2010::SetStyleNumber(c.nStyle);
        for (BOOL bFocused : {TRUE, FALSE}) {
            grid.SetStates(bFocused, c.bLookColors);
            const COLORREF clr2007 = m_look.CQelPVisualManager2007::GetSelectionColor(&grid, bFocused);
            EXPECT_EQ(c.bOwn2007 ? clr2007 : c.clrExpected, m_look.GetSelectionColor(&grid, bFocused));
        }
    }
    // Not a grid: the 2007 look's.
    CPartsLook2010::SetStyleNumber(1);
    EXPECT_EQ(m_look.CQelPVisualManager2007::GetSelectionColor(NULL, TRUE), m_look.GetSelectionColor(NULL, TRUE));
}

// A selected cell and row header of a grid whose colours follow the look:
// the 2007 fill, the text in the menu bar's text colour while the grid has
// the focus, else in the button text colour; cells not selected and grids
// of their own colours as the 2007 look.
TEST_F(Look2010Parts, SelectedGridTextsByFocus) {
    StateGrid2010 grid;
    for (BOOL bFocused : {TRUE, FALSE}) {
        SCOPED_TRACE(bFocused ? "focused" : "not focused");
        grid.SetStates(bFocused, TRUE);
        const COLORREF clrText = bFocused ? kPartsMenuBarText : g_QelGlobalData.clrBtnText;
        DibCanvas own(10, 10, kPartsSentinel), inherited(10, 10, kPartsSentinel);
        m_look.CQelPVisualManager2007::OnFillGridItem(&grid, &inherited.cdc(), CRect(0, 0, 10, 5), TRUE, FALSE, FALSE);
        EXPECT_EQ(clrText, m_look.OnFillGridItem(&grid, &own.cdc(), CRect(0, 0, 10, 5), TRUE, FALSE, FALSE));
        m_look.CQelPVisualManager2007::OnFillGridRowHeaderItem(&grid, &inherited.cdc(), CRect(0, 5, 10, 10), TRUE,
                                                               FALSE);
        EXPECT_EQ(clrText, m_look.OnFillGridRowHeaderItem(&grid, &own.cdc(), CRect(0, 5, 10, 10), TRUE, FALSE));
        EXPECT_TRUE(own.SameColors(inherited));
        EXPECT_EQ(0, own.Count(kPartsSentinel));

        // Not selected, or in the window colour: the 2007 look's answer.
        EXPECT_EQ(m_look.CQelPVisualManager2007::OnFillGridItem(&grid, NULL, CRect(), FALSE, FALSE, FALSE),
                  m_look.OnFillGridItem(&grid, NULL, CRect(), FALSE, FALSE, FALSE));
        EXPECT_EQ(m_look.CQelPVisualManager2007::OnFillGridItem(&grid, NULL, CRect(), TRUE, TRUE, FALSE),
                  m_look.OnFillGridItem(&grid, NULL, CRect(), TRUE, TRUE, FALSE));
        EXPECT_EQ(m_look.CQelPVisualManager2007::OnFillGridRowHeaderItem(&grid, NULL, CRect(), FALSE, TRUE),
                  m_look.OnFillGridRowHeaderItem(&grid, NULL, CRect(), FALSE, TRUE));

        grid.SetStates(bFocused, FALSE);
        EXPECT_EQ(m_look.CQelPVisualManager2007::OnFillGridItem(&grid, NULL, CRect(), TRUE, FALSE, FALSE),
                  m_look.OnFillGridItem(&grid, NULL, CRect(), TRUE, FALSE, FALSE));
        EXPECT_EQ(m_look.CQelPVisualManager2007::OnFillGridRowHeaderItem(&grid, NULL, CRect(), TRUE, FALSE),
                  m_look.OnFillGridRowHeaderItem(&grid, NULL, CRect(), TRUE, FALSE));
    }
}

// ---------------------------------------------------------------------------
// Ribbon metrics

// The tab spacing: 0 without an element or for an element outside panels
// (the 2007 look: 2); inside a panel 4, 2 on a scenic ribbon, 0 when the
// panel is collapsed. The 2010 ribbon metrics: buttons group border 3,
// quick access toolbar offset 13, a scenic ribbon, small caption buttons;
// buttons groups of a panel row are parted by separators, which the 2007
// look leaves out.
TEST_F(Look2010Parts, TabSpacingAndRibbonMetrics) {
    EXPECT_EQ(0, m_look.GetRibbonTabSpacing(NULL));
    EXPECT_EQ(2, m_look.CQelPVisualManager2007::GetRibbonTabSpacing(NULL));
    CQelPRibbonButton loose(1, _T("Loose"));
    EXPECT_EQ(0, m_look.GetRibbonTabSpacing(&loose));
    EXPECT_EQ(2, m_look.CQelPVisualManager2007::GetRibbonTabSpacing(&loose));

    // The bar's own choice, not the active look's scenic ribbon.
    CQelPRibbonBar bar;
    bar.SetScenicLook(FALSE, FALSE);
    CQelPRibbonCategory category(&bar, _T("Home"));
    CQelPRibbonPanel* pPanel = category.AddPanel(_T("Clipboard"));
    ASSERT_TRUE(pPanel != NULL);
    CQelPRibbonButton* pButton = new CQelPRibbonButton(2, _T("Paste"));
    pPanel->Add(pButton);
    EXPECT_EQ(4, m_look.GetRibbonTabSpacing(pButton));
    bar.SetScenicLook(TRUE, FALSE);
    EXPECT_EQ(2, m_look.GetRibbonTabSpacing(pButton));
    bar.SetScenicLook(FALSE, FALSE);
    pPanel->GetDefaultButton().SetRect(CRect(0, 0, 40, 60));
    EXPECT_EQ(0, m_look.GetRibbonTabSpacing(pButton));

    EXPECT_EQ(3, m_look.GetRibbonButtonsGroupBorder());
    EXPECT_EQ(13, m_look.GetRibbonQuickAccessToolbarOffset());
    EXPECT_TRUE(m_look.IsRibbonScenicLook());
    EXPECT_TRUE(m_look.IsSmallSystemButtons());
    EXPECT_TRUE(m_look.HasRibbonPanelSeparator());
    EXPECT_FALSE(m_look.CQelPVisualManager2007::HasRibbonPanelSeparator());
}

// ---------------------------------------------------------------------------
// Lists, trees, dialogs, message bars and the outlook bar

// A list's item: selected in the ribbon edit button's highlighted start
// colour, else the toolbar's light gradient; a tree's item: not selected
// the light gradient, selected with focus the edit button's colour, without
// focus the theme face; its text the toolbar's highlighted text only while
// selected and focused. The dialog buttons area: "DlgButtonsAreaColor"
// with a line in the theme shadow. A message bar keeps no margin, a caption
// bar's text 6 pixels; the outlook bar's frame is the theme face.
TEST_F(Look2010Parts, ListTreeDialogAndBarColours) {
    const COLORREF kLight = RGB(211, 0, 0), kTextHot = RGB(212, 0, 0), kDlgArea = RGB(213, 0, 0),
                   kEditHot = RGB(214, 0, 0);
    const QelGlobalData& gd = g_QelGlobalData;
    EXPECT_EQ(kEditHot, m_look.GetListItemBackColor(NULL, TRUE));
    EXPECT_EQ(kLight, m_look.GetListItemBackColor(NULL, FALSE));

    EXPECT_EQ(kLight, m_look.GetTreeControlFillColor(NULL, FALSE, TRUE, FALSE));
    EXPECT_EQ(kEditHot, m_look.GetTreeControlFillColor(NULL, TRUE, TRUE, FALSE));
    EXPECT_EQ(gd.clrThemeFace, m_look.GetTreeControlFillColor(NULL, TRUE, FALSE, FALSE));
    EXPECT_EQ(kTextHot, m_look.GetTreeControlTextColor(NULL, TRUE, TRUE, FALSE));
    EXPECT_EQ(gd.clrThemeText, m_look.GetTreeControlTextColor(NULL, TRUE, FALSE, FALSE));
    EXPECT_EQ(gd.clrThemeText, m_look.GetTreeControlTextColor(NULL, FALSE, TRUE, FALSE));

    COLORREF clrLine = kPartsSentinel;
    CBrush* pBrush = m_look.GetDialogButtonsAreaBrush(NULL, &clrLine);
    ASSERT_NE(nullptr, pBrush);
    LOGBRUSH lb = {};
    ASSERT_NE(0, pBrush->GetLogBrush(&lb));
    EXPECT_EQ(kDlgArea, lb.lbColor);
    EXPECT_EQ(gd.clrThemeShadow, clrLine);

    EXPECT_EQ(0, m_look.GetMessageBarMargin());
    EXPECT_EQ(4, m_look.CQelPVisualManager2007::GetMessageBarMargin());
    EXPECT_EQ(6, m_look.GetCaptionBarTextMargin());

    DibCanvas canvas(10, 8, kPartsSentinel);
    m_look.OnDrawOutlookWndBorder(&canvas.cdc(), CRect(0, 0, 10, 8));
    EXPECT_EQ(gd.clrThemeFace, canvas.Pixel(0, 0));
    EXPECT_EQ(gd.clrThemeFace, canvas.Pixel(9, 7));
    EXPECT_EQ(gd.clrThemeFace, canvas.Pixel(5, 7));
    EXPECT_EQ(kPartsSentinel, canvas.Pixel(5, 4));
}

// ---------------------------------------------------------------------------
// Outside the bitmap look

// With 8 bits per pixel, a high-contrast scheme or no style: the
// application button, the grid colours and the edit background as the 2007
// look, the tint area in the theme shadow, no tabs frame, the menu glyph's
// size for the minimize button, the outlook bar's frame in the theme shadow.
TEST(Look2010PartsFallback, OutsideTheBitmapLookThe2007Look) {
    ForEachOutsideBitmapLook<CPartsLook2010>(L"FIX_TENPARTS", [&](CPartsLook2010& look) {
        StateButton2010 button;
        button.SetRect(CRect(2, 2, 18, 18));
        button.SetHighlighted(TRUE);
        DibCanvas own(20, 20, kPartsSentinel), inherited(20, 20, kPartsSentinel);
        look.CQelPVisualManager2007::OnDrawRibbonMainPanelFrame(&inherited.cdc(), &button);
        look.OnDrawRibbonMainPanelFrame(&own.cdc(), &button);
        EXPECT_TRUE(own.SameColors(inherited));

        StateGrid2010 grid;
        grid.SetStates(TRUE, TRUE);
        CPartsLook2010::SetStyleNumber(1);
        EXPECT_EQ(look.CQelPVisualManager2007::GetSelectionColor(&grid, TRUE), look.GetSelectionColor(&grid, TRUE));
        EXPECT_EQ(look.CQelPVisualManager2007::OnFillGridItem(&grid, NULL, CRect(), TRUE, FALSE, FALSE),
                  look.OnFillGridItem(&grid, NULL, CRect(), TRUE, FALSE, FALSE));

        CQelPRibbonEdit edit(10, 60);
        edit.SetBackstageViewMode(TRUE);
        CQelPRibbonEditCtrl ctrl(edit);
        EXPECT_EQ(look.CQelPVisualManager2007::GetRibbonButtonBackColor(&ctrl, FALSE, FALSE, FALSE),
                  look.GetRibbonButtonBackColor(&ctrl, FALSE, FALSE, FALSE));

        DibCanvas tint(10, 10, kPartsSentinel);
        look.OnFillRibbonTintArea(&tint.cdc(), CRect(0, 0, 10, 10));
        EXPECT_EQ(100, tint.Count(g_QelGlobalData.clrThemeShadow));

        CQelPRibbonBar bar;
        bar.SetTransparentCaption(TRUE);
        bar.SetTabRowOnGlass(TRUE);
        DibCanvas frame(10, 10, kPartsSentinel);
        look.OnDrawRibbonTabsFrame(&frame.cdc(), &bar, CRect(0, 0, 10, 10));
        EXPECT_EQ(0, frame.CountOther(kPartsSentinel));

        EXPECT_EQ(CQelPMenuImages::Size(), look.GetRibbonMinimizeButtonImageSize());

        DibCanvas outlook(10, 8, kPartsSentinel);
        look.OnDrawOutlookWndBorder(&outlook.cdc(), CRect(0, 0, 10, 8));
        EXPECT_EQ(g_QelGlobalData.clrThemeShadow, outlook.Pixel(0, 0));
        EXPECT_EQ(g_QelGlobalData.clrThemeShadow, outlook.Pixel(9, 7));
    });
    CPartsLook2010::SetStyleNumber(1);
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}
