// The Office 2010 look's ribbon and bar rows from the FIX_TEN fixture, whose
// images hold one band of colour per frame: category tabs (TN_RB_CAT_TAB,
// three frames) and the red context's glow (TN_RB_CTX_R_CAT_TAB_GLOW, one
// 4 x 4 frame), the full panel background (TN_RB_PNL_BACK, two frames) and
// the red context's panel (TN_RB_CTX_R_CAT_PANEL), split buttons
// (TN_RB_BTN_MENU_H_C and _M, six frames each), popup menu separators, the
// outlook bar's page buttons (TN_OUTLOOK_BTN_PAGE, five frames), caption
// bars of their own colour, the planner's header and captions, palette
// icons, the backstage page list's arrow (TN_RB_BS_BTN_LIST_ICON), the
// tiles' colours, the authored styles' page buttons and the caption band
// (TN_MAINBRD_CAPTION) with the quick access toolbar's (TN_RB_CAPTION_QA).
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPCaptionBar.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPListBox.h"
#include "CQelPMenuImages.h"
#include "CQelPOutlookBarToolBar.h"
#include "CQelPPlannerViewDay.h"
#include "CQelPPlannerViewMonth.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonContextCaption.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonTab.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager2010.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelPWinUITilesColors.h"
#include "TestRibbonBar.h"
#include "TestWindow.h"

namespace {

const int kPanelBackRows = 93;     // two frames
const int kCategoryTabRows = 94;   // three frames
const int kRedGlowRows = 95;       // one 4 x 4 frame
const int kSplitCommandRows = 96;  // six frames
const int kSplitMenuRows = 97;     // six frames
const int kPageButtonRows = 98;    // five frames
const int kRedPanelRows = 99;      // two frames

const COLORREF kRowsSentinel = RGB(1, 2, 3);
const COLORREF kRowsMenuSeparator = RGB(190, 0, 0);
const COLORREF kRowsTabNormal = RGB(199, 0, 0);
const COLORREF kRowsTabHot = RGB(200, 0, 0);
const COLORREF kRowsTabActive = RGB(201, 0, 0);
const COLORREF kRowsNcArea = RGB(203, 0, 0);
const COLORREF kRowsNcText = RGB(204, 0, 0);
const COLORREF kRowsTodayBorder = RGB(205, 0, 0);

// The 2010 look reading a fixture as its colour set-up reads a style.
class CRowsLook2010 : public CQelPVisualManager2010 {
public:
    BOOL ReadFixture(LPCTSTR lpszName) {
        ResetStyle();
        CQelPVisualManager2003::OnUpdateSystemColors();
        return LoadStyle(lpszName, 30);
    }
    // The style number alone, the description read kept.
    static void SetStyleNumber(int nStyle) { m_Style2010 = nStyle; }
};

// A ribbon bar whose key tips a test shows.
class KeyTipRibbonBar2010 : public CQelPRibbonBar {
public:
    void SetKeyTipLevel(int nLevel) { m_nKeyTipLevel = nLevel; }
};

// A ribbon bar with one category, its tab laid out at (10, 20, 30, 30).
struct TabScene2010 {
    KeyTipRibbonBar2010 bar;
    CQelPRibbonCategory* pCategory;
    CQelPRibbonTab* pTab;
    TabScene2010() {
        pCategory = bar.AddCategory(_T("Home"));
        pTab = &pCategory->GetTab();
        pTab->SetRect(CRect(10, 20, 30, 30));
    }
};

// A split button whose parts and part states a test sets as its layout and
// mouse handling would.
class SplitButton2010 : public CQelPRibbonButton {
public:
    SplitButton2010() : CQelPRibbonButton(1, _T("Split")) {
        SetRect(CRect(0, 0, 30, 20));
        m_rectCommand = CRect(0, 0, 20, 20);
        m_rectMenu = CRect(20, 0, 30, 20);
    }
    void SetAreas(BOOL bCommandHot, BOOL bMenuHot) {
        m_bIsCommandHighlighted = bCommandHot;
        m_bIsMenuHighlighted = bMenuHot;
        SetHighlighted(bCommandHot || bMenuHot);
    }
    void SetDropped(BOOL bSet) { m_bIsDroppedDown = bSet; }
};

// A toolbar button standing on a given bar.
class BarButton2010 : public CQelPToolbarButton {
public:
    explicit BarButton2010(CWnd* pBar) { m_pWndParent = pBar; }
};

}  // namespace

class Look2010Rows : public FixtureStyle2007Test<CRowsLook2010> {
protected:
    Look2010Rows() : FixtureStyle2007Test(L"FIX_TEN") {}
};

// ---------------------------------------------------------------------------
// Category tabs

// The active tab draws image 1, or 2 while the ribbon shows key tips; a hot
// tab that is not active image 0; an idle tab nothing. The text is
// "TextActive" for the active tab, "TextHighlighted" for a hot one, else
// "TextNormal".
TEST_F(Look2010Rows, CategoryTabImagesByState) {
    const struct {
        const char* pszName;
        BOOL bActive, bHot;
        int nKeyTipLevel;
        int nImage;
        COLORREF clrText;
    } cases[] = {
        {"idle", FALSE, FALSE, -1, -1, kRowsTabNormal},
        {"hot", FALSE, TRUE, -1, 0, kRowsTabHot},
        {"active", TRUE, FALSE, -1, 1, kRowsTabActive},
        {"active and hot", TRUE, TRUE, -1, 1, kRowsTabActive},
        {"active, key tips", TRUE, FALSE, 0, 2, kRowsTabActive},
        {"active, inner key tips", TRUE, FALSE, 1, 2, kRowsTabActive},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        TabScene2010 scene;
        scene.bar.SetKeyTipLevel(c.nKeyTipLevel);
        scene.pTab->SetHighlighted(c.bHot);
        DibCanvas canvas(40, 40, kRowsSentinel);
        EXPECT_EQ(c.clrText, m_look.OnDrawRibbonCategoryTab(&canvas.cdc(), scene.pTab, c.bActive));
        EXPECT_EQ(c.nImage, FixtureRowOf(kCategoryTabRows, canvas.Pixel(20, 25)));
        if (c.nImage < 0) {
            EXPECT_EQ(0, canvas.CountOther(kRowsSentinel));
        }
    }
}

// The active tab of a context category stands over its colour's glow: the
// glow's width centred on the tab, its upper half above the tab's top edge.
// A context tab that is not active, and the active tab of an ordinary
// category, draw no glow.
TEST_F(Look2010Rows, ActiveContextTabStandsOverItsGlow) {
    const COLORREF clrGlow = FixtureRow(kRedGlowRows, 0);
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive);
        TabScene2010 scene;
        scene.pCategory->SetContextColor(1);  // red
        scene.pTab->SetHighlighted(!bActive);
        DibCanvas canvas(40, 40, kRowsSentinel);
        m_look.OnDrawRibbonCategoryTab(&canvas.cdc(), scene.pTab, bActive);
        // A 4 x 4 glow over the tab (10, 20, 30, 30): (18, 18, 22, 22).
        for (int x = 18; x < 22; x++) {
            EXPECT_EQ(bActive ? clrGlow : kRowsSentinel, canvas.Pixel(x, 18)) << x;
            EXPECT_EQ(bActive ? clrGlow : kRowsSentinel, canvas.Pixel(x, 19)) << x;
        }
        EXPECT_EQ(kRowsSentinel, canvas.Pixel(17, 19));
        EXPECT_EQ(kRowsSentinel, canvas.Pixel(22, 19));
        EXPECT_EQ(kRowsSentinel, canvas.Pixel(20, 17));
    }
    TabScene2010 scene;
    DibCanvas canvas(40, 40, kRowsSentinel);
    m_look.OnDrawRibbonCategoryTab(&canvas.cdc(), scene.pTab, TRUE);
    EXPECT_EQ(kRowsSentinel, canvas.Pixel(20, 19));
    EXPECT_EQ(1, FixtureRowOf(kCategoryTabRows, canvas.Pixel(20, 25)));
}

// A context caption's band: the 2007 band, then the red colour's own
// "CAT_SEPARATOR" image from the caption's left edge to the end of its run of
// tabs over the tab row below; nothing there without a separator position.
TEST_F(Look2010Rows, AContextCaptionsRunOfTabsTakesItsColoursSeparator) {
    const int kRedSeparatorImage = 126;  // one 4 x 2 frame
    ContextRibbonFrame ribbon;
    ASSERT_TRUE(ribbon.IsMade());
    TestRibbonBar& bar = ribbon.bar();
    CQelPRibbonContextCaption* pCaption = ribbon.caption();
    const CRect rect = pCaption->GetRect();
    const int xSep = pCaption->GetRightTabSeparatorPos();
    const int cyTabRow = bar.GetTabRowHeight();
    ASSERT_GT(xSep - rect.left, 10);
    ASSERT_GT(cyTabRow, 4);

    DibCanvas canvas(800, 200, kRowsSentinel);
    m_look.OnDrawRibbonContextCategoryTab(&canvas.cdc(), pCaption->GetFirstTab(), rect, 1);
    const COLORREF clrSeparator = FixtureRow(kRedSeparatorImage, 0);
    EXPECT_EQ(clrSeparator, canvas.Pixel(rect.left, rect.bottom));
    EXPECT_EQ(clrSeparator, canvas.Pixel((rect.left + xSep) / 2, rect.bottom + cyTabRow / 2));
    EXPECT_EQ(clrSeparator, canvas.Pixel(xSep - 1, rect.bottom + cyTabRow - 1));
    EXPECT_EQ(kRowsSentinel, canvas.Pixel(xSep, rect.bottom + cyTabRow / 2));
    EXPECT_EQ(kRowsSentinel, canvas.Pixel(rect.left + 5, rect.bottom + cyTabRow));

    pCaption->SetRightTabSeparatorPos(0);
    DibCanvas none(800, 200, kRowsSentinel);
    m_look.OnDrawRibbonContextCategoryTab(&none.cdc(), pCaption->GetFirstTab(), rect, 1);
    EXPECT_EQ(kRowsSentinel, none.Pixel((rect.left + xSep) / 2, rect.bottom + cyTabRow / 2));
}

// The glow is at most as wide as the tab.
TEST(Look2010Geometry, TabGlowCentredAndNoWiderThanTheTab) {
    EXPECT_EQ(CRect(18, 18, 22, 22),
              CQelPVisualManager2010::GetCategoryTabGlowRect(CRect(10, 20, 30, 30), CSize(4, 4)));
    EXPECT_EQ(CRect(10, 15, 30, 25),
              CQelPVisualManager2010::GetCategoryTabGlowRect(CRect(10, 20, 30, 30), CSize(60, 10)));
}

// ---------------------------------------------------------------------------
// Panels

// An ordinary panel: "PANEL"/"BACK"/"FULL" over the whole panel, its caption
// included, image 1 while highlighted; a red context category's panel its
// colour's "CAT_PANEL". A collapsed panel draws nothing.
TEST_F(Look2010Rows, PanelsTakeTheFullBackground) {
    for (int nColor : {0, 1}) {
        for (BOOL bHighlighted : {FALSE, TRUE}) {
            SCOPED_TRACE(::testing::Message() << "colour " << nColor << " highlighted " << bHighlighted);
            TabScene2010 scene;
            scene.pCategory->SetContextColor(nColor);
            CQelPRibbonPanel* pPanel = scene.pCategory->AddPanel(_T("Clipboard"));
            if (bHighlighted) pPanel->Highlight(TRUE, CPoint(5, 5));
            ASSERT_EQ(bHighlighted, pPanel->IsPanelHighlighted());
            DibCanvas canvas(40, 30, kRowsSentinel);
            m_look.OnDrawRibbonPanel(&canvas.cdc(), pPanel, CRect(0, 0, 40, 30), CRect(0, 22, 40, 30));
            EXPECT_EQ(0, canvas.Count(kRowsSentinel));
            const int nRows = nColor == 0 ? kPanelBackRows : kRedPanelRows;
            EXPECT_EQ(bHighlighted ? 1 : 0, FixtureRowOf(nRows, canvas.Pixel(20, 5)));
            EXPECT_EQ(bHighlighted ? 1 : 0, FixtureRowOf(nRows, canvas.Pixel(20, 27)));
        }
    }
    {
        // The bar that suppresses context colours: the red panel is plain.
        TabScene2010 scene;
        scene.pCategory->SetContextColor(1);
        scene.bar.SetContextColorSuppressed();
        CQelPRibbonPanel* pPanel = scene.pCategory->AddPanel(_T("Clipboard"));
        DibCanvas canvas(40, 30, kRowsSentinel);
        m_look.OnDrawRibbonPanel(&canvas.cdc(), pPanel, CRect(0, 0, 40, 30), CRect(0, 22, 40, 30));
        EXPECT_EQ(0, FixtureRowOf(kPanelBackRows, canvas.Pixel(20, 5))) << "suppressed context colours";
    }
    TabScene2010 scene;
    CQelPRibbonPanel* pPanel = scene.pCategory->AddPanel(_T("Clipboard"));
    pPanel->GetDefaultButton().SetRect(CRect(0, 0, 30, 60));
    ASSERT_TRUE(pPanel->IsCollapsed());
    DibCanvas canvas(40, 30, kRowsSentinel);
    m_look.OnDrawRibbonPanel(&canvas.cdc(), pPanel, CRect(0, 0, 40, 30), CRect(0, 22, 40, 30));
    EXPECT_EQ(0, canvas.CountOther(kRowsSentinel));
}

// ---------------------------------------------------------------------------
// Split buttons

// The command part (0..20) and the menu part (20..30) of a split button laid
// out across, from "BUTTON_MENU_H_C" and "BUTTON_MENU_H_M" by state; -1 is
// nothing drawn.
TEST_F(Look2010Rows, SplitButtonPartsByState) {
    const struct {
        const char* pszName;
        BOOL bChecked, bFocused, bCommandHot, bMenuHot, bPressed, bDropped;
        int nCommand, nMenu;
    } cases[] = {
        {"dropped down", FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, 1, 2},
        {"checked", TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, 2, 2},
        {"focused", FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, 5, 5},
        {"command hot", FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, 0, 5},
        {"command hot, checked", TRUE, FALSE, TRUE, FALSE, FALSE, FALSE, 3, 2},
        {"menu hot", FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, 5, 0},
        {"menu hot, checked", TRUE, FALSE, FALSE, TRUE, FALSE, FALSE, 2, 3},
        {"command hot, pressed", FALSE, FALSE, TRUE, FALSE, TRUE, FALSE, 1, 5},
        {"menu hot, pressed", FALSE, FALSE, FALSE, TRUE, TRUE, FALSE, 5, 5},
        {"menu hot, pressed, checked", TRUE, FALSE, FALSE, TRUE, TRUE, FALSE, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        SplitButton2010 button;
        button.SetChecked(c.bChecked);
        button.SetFocusedFlag(c.bFocused);
        button.SetAreas(c.bCommandHot, c.bMenuHot);
        button.SetPressed(c.bPressed);
        button.SetDropped(c.bDropped);
        DibCanvas canvas(30, 20, kRowsSentinel);
        EXPECT_EQ(QelNoColor, m_look.OnFillRibbonButton(&canvas.cdc(), &button));
        EXPECT_EQ(c.nCommand, FixtureRowOf(kSplitCommandRows, canvas.Pixel(10, 10)));
        EXPECT_EQ(c.nMenu, FixtureRowOf(kSplitMenuRows, canvas.Pixel(25, 10)));
    }
}

// ---------------------------------------------------------------------------
// Popup menu separators

// A popup menu's item separator: the backstage separator after the image
// column; it reaches the client's right edge (200) when it ends less than 50
// pixels before it, and keeps its end otherwise.
TEST_F(Look2010Rows, PopupSeparatorReachesTheEdgeWhenItEndsUnder50PixelsBefore) {
    PopupHost host(0, 0, 300, 100);
    CQelPPopupMenuBar bar;
    ASSERT_TRUE(bar.CWnd::CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_CHILD, CRect(0, 0, 200, 40), &host, 1));
    const int nColumn = bar.GetImageColumnWidth();
    ASSERT_GT(nColumn, 4);
    const struct {
        int nRight;
        int nEnd;
    } cases[] = {{140, 140}, {150, 150}, {151, 200}, {190, 200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nRight);
        DibCanvas canvas(220, 20, kRowsSentinel);
        m_look.OnDrawSeparator(&canvas.cdc(), &bar, CRect(0, 4, c.nRight, 10), FALSE);
        EXPECT_EQ(kRowsSentinel, canvas.Pixel(0, 4)) << "the image column stays";
        EXPECT_EQ(kRowsMenuSeparator, canvas.Pixel(nColumn + 2, 4));
        EXPECT_EQ(kRowsMenuSeparator, canvas.Pixel(c.nEnd - 1, 4));
        EXPECT_EQ(kRowsSentinel, canvas.Pixel(c.nEnd, 4));
    }
    bar.DestroyWindow();
}

// ---------------------------------------------------------------------------
// The outlook bar and caption bars

// A page button of the outlook bar: image 3 checked, 4 pressed and hot, 1
// hot, nothing otherwise, two pixels shorter at the top and the bottom.
TEST_F(Look2010Rows, OutlookPageButtonsByState) {
    CQelPOutlookBarToolBar outlookBar;
    const struct {
        UINT nStyle;
        CQelPVisualManager::QelButtonState state;
        int nImage;
    } cases[] = {
        {0x10000, CQelPVisualManager::ButtonsIsRegular, 3},
        {0x20000, CQelPVisualManager::ButtonsIsHighlighted, 4},
        {0, CQelPVisualManager::ButtonsIsHighlighted, 1},
        {0, CQelPVisualManager::ButtonsIsRegular, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nImage);
        BarButton2010 button(&outlookBar);
        button.m_nStyle = c.nStyle;
        DibCanvas canvas(20, 20, kRowsSentinel);
        m_look.OnDrawButtonBorder(&canvas.cdc(), &button, CRect(0, 0, 20, 20), c.state);
        EXPECT_EQ(c.nImage, FixtureRowOf(kPageButtonRows, canvas.Pixel(10, 10)));
        EXPECT_EQ(kRowsSentinel, canvas.Pixel(10, 1));
        EXPECT_EQ(kRowsSentinel, canvas.Pixel(10, 18));
        if (c.nImage >= 0) {
            EXPECT_EQ(c.nImage, FixtureRowOf(kPageButtonRows, canvas.Pixel(10, 2)));
        }
    }
}

// A caption bar of its own colour: framed at 80 per cent of the colour and
// filled from the colour towards 150 per cent of it; its text colour stays
// the 2007 look's, and a bar without one writes in the theme's text colour.
TEST_F(Look2010Rows, CaptionBarOfItsOwnColour) {
    CQelPCaptionBar bar;
    bar.m_clrBarBackground = RGB(100, 60, 20);
    DibCanvas canvas(40, 20, kRowsSentinel);
    m_look.OnFillBarBackground(&canvas.cdc(), &bar, CRect(0, 0, 40, 20), CRect(0, 0, 40, 20), FALSE);
    EXPECT_EQ(RGB(80, 48, 16), canvas.Pixel(0, 0));
    EXPECT_EQ(RGB(80, 48, 16), canvas.Pixel(39, 19));
    EXPECT_EQ(RGB(80, 48, 16), canvas.Pixel(20, 19));
    const COLORREF clrInside = canvas.Pixel(20, 10);
    EXPECT_GE(GetRValue(clrInside), 100);
    EXPECT_LE(GetRValue(clrInside), 150);
    EXPECT_GE(GetBValue(clrInside), 20);
    EXPECT_LE(GetBValue(clrInside), 30);

    CQelPCaptionBar plain;
    EXPECT_EQ(g_QelGlobalData.clrThemeText, m_look.GetCaptionBarTextColor(&plain));
}

// A message bar's buttons over its own colour: an idle close button draws
// nothing and gives the frame colour for its cross; a hot button is framed
// in 80 per cent of the colour and filled at 105 to 170 per cent; the close
// button then answers black, another button the bar's text colour when the
// third flag is set, else none.
TEST_F(Look2010Rows, MessageBarButtonsOverItsOwnColour) {
    CQelPCaptionBar bar;
    bar.m_bIsMessageBarMode = TRUE;
    bar.m_clrBarBackground = RGB(100, 60, 20);
    bar.m_clrBarText = RGB(7, 8, 9);
    const COLORREF clrFrame = RGB(80, 48, 16);
    {
        DibCanvas canvas(30, 20, kRowsSentinel);
        EXPECT_EQ(clrFrame, m_look.OnFillCaptionBarButton(&canvas.cdc(), &bar, CRect(0, 0, 30, 20), FALSE, FALSE, FALSE,
                                                          FALSE, TRUE));
        EXPECT_EQ(0, canvas.CountOther(kRowsSentinel));
    }
    DibCanvas canvas(30, 20, kRowsSentinel);
    EXPECT_EQ(RGB(0, 0, 0),
              m_look.OnFillCaptionBarButton(&canvas.cdc(), &bar, CRect(0, 0, 30, 20), FALSE, TRUE, FALSE, FALSE, TRUE));
    EXPECT_EQ(clrFrame, canvas.Pixel(15, 0));
    EXPECT_EQ(kRowsSentinel, canvas.Pixel(0, 0)) << "the corner is round";
    const COLORREF clrInside = canvas.Pixel(15, 10);
    EXPECT_GE(GetRValue(clrInside), 105);
    EXPECT_LE(GetRValue(clrInside), 170);
    DibCanvas other(30, 20, kRowsSentinel);
    EXPECT_EQ(RGB(7, 8, 9),
              m_look.OnFillCaptionBarButton(&other.cdc(), &bar, CRect(0, 0, 30, 20), FALSE, TRUE, TRUE, FALSE, FALSE));
    EXPECT_EQ(QelNoColor,
              m_look.OnFillCaptionBarButton(&other.cdc(), &bar, CRect(0, 0, 30, 20), FALSE, TRUE, FALSE, FALSE, FALSE));
}

// ---------------------------------------------------------------------------
// The planner

// The header: a month view's in "NcAreaColor"; another view's in the
// planner's separator colour, a day view starting at the view's left edge
// with a one-pixel column of another colour there.
TEST_F(Look2010Rows, PlannerHeaderByView) {
    CQelPPlannerViewMonth month;
    CQelPPlannerViewDay day;
    DibCanvas monthCanvas(20, 20, kRowsSentinel);
    m_look.OnDrawPlannerHeader(&monthCanvas.cdc(), &month, CRect(0, 0, 20, 20));
    EXPECT_EQ(20 * 20, monthCanvas.Count(kRowsNcArea));

    const COLORREF clrSeparator = m_look.GetPlannerSeparatorColor(&day);
    DibCanvas dayCanvas(20, 20, kRowsSentinel);
    m_look.OnDrawPlannerHeader(&dayCanvas.cdc(), &day, CRect(0, 0, 20, 20));
    EXPECT_EQ(clrSeparator, dayCanvas.Pixel(10, 10));
    EXPECT_NE(clrSeparator, dayCanvas.Pixel(0, 10));
    EXPECT_EQ(dayCanvas.Pixel(0, 0), dayCanvas.Pixel(0, 19));
    DibCanvas inner(20, 20, kRowsSentinel);
    m_look.OnDrawPlannerHeader(&inner.cdc(), &day, CRect(3, 0, 20, 20));
    EXPECT_EQ(clrSeparator, inner.Pixel(3, 10));
}

// Captions of days other than today: filled in one colour, a day view's one
// pixel narrower at the left, a month view's one pixel shorter, no frame,
// no text colour. Today's are framed in "BorderColor", a pixel wider at the
// sides except in a day view. A month view drawing its captions at the
// bottom draws nothing and answers "NcTextColor".
TEST_F(Look2010Rows, PlannerCaptionsByDayAndView) {
    CQelPPlannerViewMonth month;
    CQelPPlannerViewDay day;
    {
        DibCanvas canvas(40, 20, kRowsSentinel);
        EXPECT_EQ(QelNoColor,
                  m_look.OnFillPlannerCaption(&canvas.cdc(), &day, CRect(5, 0, 35, 20), FALSE, FALSE, FALSE, FALSE));
        EXPECT_EQ(kRowsSentinel, canvas.Pixel(5, 10));
        EXPECT_EQ(29 * 20, canvas.CountOther(kRowsSentinel));
        EXPECT_EQ(canvas.Pixel(6, 0), canvas.Pixel(34, 19));
    }
    {
        DibCanvas canvas(40, 20, kRowsSentinel);
        m_look.OnFillPlannerCaption(&canvas.cdc(), &month, CRect(5, 0, 35, 20), FALSE, FALSE, FALSE, FALSE);
        EXPECT_EQ(30 * 19, canvas.CountOther(kRowsSentinel));
        EXPECT_EQ(kRowsSentinel, canvas.Pixel(20, 19));
    }
    {
        DibCanvas canvas(40, 20, kRowsSentinel);
        EXPECT_EQ(QelNoColor,
                  m_look.OnFillPlannerCaption(&canvas.cdc(), &month, CRect(5, 0, 35, 20), TRUE, FALSE, FALSE, FALSE));
        EXPECT_EQ(kRowsTodayBorder, canvas.Pixel(4, 10));
        EXPECT_EQ(kRowsTodayBorder, canvas.Pixel(35, 10));
        EXPECT_EQ(kRowsTodayBorder, canvas.Pixel(20, 0));
    }
    {
        DibCanvas canvas(40, 20, kRowsSentinel);
        m_look.OnFillPlannerCaption(&canvas.cdc(), &day, CRect(5, 0, 35, 20), TRUE, FALSE, FALSE, FALSE);
        EXPECT_EQ(kRowsSentinel, canvas.Pixel(4, 10));
        EXPECT_EQ(kRowsTodayBorder, canvas.Pixel(5, 10));
        EXPECT_EQ(kRowsTodayBorder, canvas.Pixel(34, 10));
    }
    {
        DibCanvas canvas(40, 20, kRowsSentinel);
        m_look.OnFillPlannerCaption(&canvas.cdc(), &day, CRect(5, 0, 35, 20), TRUE, FALSE, TRUE, FALSE);
        EXPECT_NE(kRowsTodayBorder, canvas.Pixel(5, 10)) << "no line";
    }
    m_look.SetPlannerCaptionBottom(TRUE);
    DibCanvas canvas(40, 20, kRowsSentinel);
    EXPECT_EQ(kRowsNcText,
              m_look.OnFillPlannerCaption(&canvas.cdc(), &month, CRect(5, 0, 35, 20), TRUE, FALSE, FALSE, FALSE));
    EXPECT_EQ(0, canvas.CountOther(kRowsSentinel));
    m_look.SetPlannerCaptionBottom(FALSE);
}

// ---------------------------------------------------------------------------
// Palette icons, page lists and tiles

namespace {

// A backstage page list whose modes a test sets as the backstage message
// and its owner would.
class PageList2010 : public CQelPListBox {
public:
    void SetPageList(BOOL bBackstage, BOOL bPageList) {
        m_bBackstageMode = bBackstage;
        m_bPageList = bPageList;
    }
};

// Puts the 2010 style number back.
struct Style2010Scope {
    int nStyle = CQelPVisualManager2010::GetStyle();
    ~Style2010Scope() { CRowsLook2010::SetStyleNumber(nStyle); }
};

}  // namespace

// A palette's icon is the shared menu glyph centred: black when enabled;
// disabled light grey, or grey in the black style.
TEST_F(Look2010Rows, PaletteIconGlyphByStateAndStyle) {
    Style2010Scope style;
    const struct {
        int nStyle;
        BOOL bDisabled;
        int nVariant;
    } cases[] = {{1, FALSE, CQelPMenuImages::ImageBlack},
                 {1, TRUE, CQelPMenuImages::ImageLtGray},
                 {2, TRUE, CQelPMenuImages::ImageGray},
                 {2, FALSE, CQelPMenuImages::ImageBlack}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "style " << c.nStyle << " disabled " << c.bDisabled);
        CRowsLook2010::SetStyleNumber(c.nStyle);
        SplitButton2010 icon;
        icon.SetDisabled(c.bDisabled);
        DibCanvas drawn(20, 20, kRowsSentinel), expected(20, 20, kRowsSentinel);
        m_look.OnDrawRibbonPaletteIconImage(&drawn.cdc(), &icon, CQelPMenuImages::IdArrowDown, CRect(0, 0, 20, 20));
        CQelPMenuImages::DrawCentered(&expected.cdc(), CQelPMenuImages::IdArrowDown, CRect(0, 0, 20, 20), c.nVariant);
        EXPECT_GT(expected.CountOther(kRowsSentinel), 0);
        EXPECT_TRUE(drawn.SameColors(expected));
    }
}

// The selected page of a backstage page list shows "BUTTON_LIST_ICON" at its
// right end, centred upright; an unselected page, or a list that is not the
// backstage page list, does not.
TEST_F(Look2010Rows, SelectedBackstagePageShowsTheListArrow) {
    const COLORREF clrIcon = FixtureRow(100, 0);
    const struct {
        BOOL bBackstage, bPageList, bSelected, bIcon;
    } cases[] = {
        {TRUE, TRUE, TRUE, TRUE}, {TRUE, TRUE, FALSE, FALSE}, {TRUE, FALSE, TRUE, FALSE}, {FALSE, TRUE, TRUE, FALSE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.bBackstage << c.bPageList << c.bSelected);
        PageList2010 list;
        list.SetPageList(c.bBackstage, c.bPageList);
        DibCanvas canvas(40, 20, kRowsSentinel);
        m_look.OnFillListBoxItem(&canvas.cdc(), &list, 0, CRect(0, 0, 40, 20), FALSE, c.bSelected);
        // A 4 x 4 icon at the right end of (0, 1, 40, 19): (36, 8, 40, 12).
        EXPECT_EQ(c.bIcon, canvas.Pixel(38, 9) == clrIcon);
        if (c.bIcon) {
            EXPECT_EQ(clrIcon, canvas.Pixel(36, 8));
            EXPECT_EQ(clrIcon, canvas.Pixel(39, 11));
            EXPECT_NE(clrIcon, canvas.Pixel(35, 9));
            EXPECT_NE(clrIcon, canvas.Pixel(38, 7));
        }
    }
}

// The tiles' background is the toolbar's "GradientLight"; in the black
// style "GradientDark", the tiles then taking "GradientLight".
TEST_F(Look2010Rows, TilesColoursByStyle) {
    Style2010Scope style;
    CRowsLook2010::SetStyleNumber(1);
    QelPWinUITilesColors silver;
    m_look.GetWinUITilesColors(silver);
    EXPECT_EQ(RGB(206, 0, 0), (COLORREF)silver.brBackground.GetColor());
    CRowsLook2010::SetStyleNumber(2);
    QelPWinUITilesColors black;
    m_look.GetWinUITilesColors(black);
    EXPECT_EQ(RGB(207, 0, 0), (COLORREF)black.brBackground.GetColor());
    EXPECT_EQ(RGB(206, 0, 0), (COLORREF)black.brTileFill.GetColor());
}

// Each authored 2010 style draws the outlook bar's page button in all the
// states the look asks for, pressed and hot (image 4) included.
TEST(Look2010Authored, OutlookPageButtonsInEveryState) {
    CRuntimeClass* pClass = g_pVisualManagerClass;
    CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2010));
    CQelPOutlookBarToolBar outlookBar;
    for (int nStyle : {0, 1, 2}) {
        SCOPED_TRACE(nStyle);
        ASSERT_TRUE(CQelPVisualManager2010::SetStyle(nStyle));
        CQelPVisualManager2010* pLook = DYNAMIC_DOWNCAST(CQelPVisualManager2010, CQelPVisualManager::GetInstance());
        ASSERT_NE(nullptr, pLook);
        ASSERT_TRUE(pLook->IsBitmapLookActive());
        for (UINT nStyleBits : {0x10000u, 0x20000u, 0u}) {
            SCOPED_TRACE(nStyleBits);
            BarButton2010 button(&outlookBar);
            button.m_nStyle = nStyleBits;
            DibCanvas canvas(30, 30, kRowsSentinel);
            pLook->OnDrawButtonBorder(&canvas.cdc(), &button, CRect(0, 0, 30, 30),
                                      CQelPVisualManager::ButtonsIsHighlighted);
            EXPECT_NE(kRowsSentinel, canvas.Pixel(15, 15));
        }
    }
    CQelPVisualManager2010::ReleaseStyleResources();
    CQelPVisualManager::SetDefaultManager(pClass);
    g_QelGlobalData.RefreshSystemColors();
}

// ---------------------------------------------------------------------------
// The caption

// The caption band: "MAINWND"/"CAPTION"/"BORDER" over the caption widened by
// the frame's side borders, image 0 while the frame is active and 1 while it
// is not; the quick access toolbar standing in the caption over
// "CAPTION"/"QA" from one pixel left of it to its right edge.
TEST_F(Look2010Rows, CaptionBandAcrossTheBordersAndTheToolbarsBand) {
    const int kCaptionBand = 101, kToolbarBand = 102;
    RibbonFrame frame;
    ASSERT_TRUE(frame.IsMade());
    TestRibbonBar& bar = frame.bar();
    bar.SetReplaceFrameCaption(TRUE);
    bar.SetQuickAccessToolbarOnTop(TRUE);
    bar.GetQuickAccessToolbar().SetRect(CRect(40, 6, 80, 20));
    const CSize sizeBorders = g_QelGlobalUtils.GetWindowBorders(frame.frame());
    ASSERT_GT(sizeBorders.cx, 0);
    const CRect rectCaption(0, 0, 300, 26), rectText(100, 0, 300, 26);
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        frame.frame()->m_nFlags &= ~WF_STAYACTIVE;
        m_look.OnNcActivate(frame.frame(), bActive);
        const int nFrame = bActive ? 0 : 1;
        DibCanvas canvas(340, 26, kRowsSentinel);
        m_look.OnDrawRibbonCaption(&canvas.cdc(), &bar, rectCaption, rectText);
        EXPECT_EQ(nFrame, FixtureRowOf(kCaptionBand, canvas.Pixel(90, 2)));
        EXPECT_EQ(nFrame, FixtureRowOf(kCaptionBand, canvas.Pixel(300 + sizeBorders.cx - 1, 2)))
            << "over the right border";
        EXPECT_EQ(kRowsSentinel, canvas.Pixel(300 + sizeBorders.cx, 2));
        EXPECT_EQ(nFrame, FixtureRowOf(kToolbarBand, canvas.Pixel(39, 12))) << "one pixel left of the toolbar";
        EXPECT_EQ(nFrame, FixtureRowOf(kToolbarBand, canvas.Pixel(79, 12)));
        EXPECT_EQ(nFrame, FixtureRowOf(kCaptionBand, canvas.Pixel(38, 12)));
        EXPECT_EQ(nFrame, FixtureRowOf(kCaptionBand, canvas.Pixel(80, 12)));
    }
    EXPECT_EQ(CRect(-4, 0, 304, 26), CQelPVisualManager2010::GetCaptionBandRect(rectCaption, CSize(4, 8)));

    // A band image with a right side of 3 reaches 3 pixels past the toolbar,
    // but not past the caption's right edge.
    CQelPControlRenderer& band = m_look.m_ctrlRibbonCaptionQA;
    const CRect rectCorners = band.GetParams().m_rectCorners;
    band.SetMargins(rectCorners, CRect(0, 0, 3, 0));
    m_look.OnNcActivate(frame.frame(), TRUE);
    DibCanvas wide(340, 26, kRowsSentinel);
    m_look.OnDrawRibbonCaption(&wide.cdc(), &bar, rectCaption, rectText);
    EXPECT_EQ(0, FixtureRowOf(kToolbarBand, wide.Pixel(82, 12)));
    EXPECT_EQ(0, FixtureRowOf(kCaptionBand, wide.Pixel(83, 12)));
    bar.GetQuickAccessToolbar().SetRect(CRect(260, 6, 299, 20));
    DibCanvas edge(340, 26, kRowsSentinel);
    m_look.OnDrawRibbonCaption(&edge.cdc(), &bar, rectCaption, rectText);
    EXPECT_EQ(0, FixtureRowOf(kToolbarBand, edge.Pixel(299, 12)));
    EXPECT_EQ(0, FixtureRowOf(kCaptionBand, edge.Pixel(300, 12))) << "the band stops at the caption's edge";
}

// ---------------------------------------------------------------------------
// Outside the bitmap look

// With 8 bits per pixel, a high-contrast scheme or no style, the rows above
// draw and answer as the 2007 look.
TEST(Look2010RowsFallback, OutsideTheBitmapLookThe2007Look) {
    ForEachOutsideBitmapLook<CRowsLook2010>(L"FIX_TEN", [&](CRowsLook2010& look) {
        SplitButton2010 split;
        split.SetAreas(TRUE, FALSE);
        CQelPOutlookBarToolBar outlookBar;
        BarButton2010 page(&outlookBar);
        page.m_nStyle = 0x10000;
        CQelPCaptionBar captionBar;
        captionBar.m_bIsMessageBarMode = TRUE;
        captionBar.m_clrBarBackground = RGB(100, 60, 20);
        CQelPPlannerViewMonth month;
        CQelPPlannerViewDay day;
        TabScene2010 scene;
        scene.pCategory->SetContextColor(1);
        CQelPRibbonPanel* pPanel = scene.pCategory->AddPanel(_T("Clipboard"));

        DibCanvas own(40, 40, kRowsSentinel), inherited(40, 40, kRowsSentinel);
        EXPECT_EQ(look.CQelPVisualManager2007::OnFillRibbonButton(&inherited.cdc(), &split),
                  look.OnFillRibbonButton(&own.cdc(), &split));
        look.CQelPVisualManager2007::OnDrawButtonBorder(&inherited.cdc(), &page, CRect(0, 0, 20, 20),
                                                        CQelPVisualManager::ButtonsIsHighlighted);
        look.OnDrawButtonBorder(&own.cdc(), &page, CRect(0, 0, 20, 20), CQelPVisualManager::ButtonsIsHighlighted);
        look.CQelPVisualManager2007::OnFillBarBackground(&inherited.cdc(), &captionBar, CRect(0, 20, 40, 40),
                                                         CRect(0, 20, 40, 40), FALSE);
        look.OnFillBarBackground(&own.cdc(), &captionBar, CRect(0, 20, 40, 40), CRect(0, 20, 40, 40), FALSE);
        EXPECT_EQ(look.CQelPVisualManager2007::OnFillCaptionBarButton(
                      &inherited.cdc(), &captionBar, CRect(20, 0, 40, 20), FALSE, TRUE, FALSE, FALSE, FALSE),
                  look.OnFillCaptionBarButton(&own.cdc(), &captionBar, CRect(20, 0, 40, 20), FALSE, TRUE, FALSE, FALSE,
                                              FALSE));
        EXPECT_EQ(look.CQelPVisualManager2007::OnDrawRibbonCategoryTab(&inherited.cdc(), scene.pTab, TRUE),
                  look.OnDrawRibbonCategoryTab(&own.cdc(), scene.pTab, TRUE));
        EXPECT_TRUE(own.SameColors(inherited));

        DibCanvas ownPlanner(40, 40, kRowsSentinel), inheritedPlanner(40, 40, kRowsSentinel);
        look.CQelPVisualManager2007::OnDrawPlannerHeader(&inheritedPlanner.cdc(), &day, CRect(0, 0, 40, 10));
        look.OnDrawPlannerHeader(&ownPlanner.cdc(), &day, CRect(0, 0, 40, 10));
        EXPECT_EQ(
            look.CQelPVisualManager2007::OnFillPlannerCaption(&inheritedPlanner.cdc(), &month, CRect(0, 10, 40, 25),
                                                              FALSE, FALSE, FALSE, FALSE),
            look.OnFillPlannerCaption(&ownPlanner.cdc(), &month, CRect(0, 10, 40, 25), FALSE, FALSE, FALSE, FALSE));
        EXPECT_EQ(look.CQelPVisualManager2007::OnDrawRibbonPanel(&inheritedPlanner.cdc(), pPanel, CRect(0, 25, 40, 40),
                                                                 CRect(0, 35, 40, 40)),
                  look.OnDrawRibbonPanel(&ownPlanner.cdc(), pPanel, CRect(0, 25, 40, 40), CRect(0, 35, 40, 40)));
        EXPECT_TRUE(ownPlanner.SameColors(inheritedPlanner));
        EXPECT_EQ(look.CQelPVisualManager2007::GetCaptionBarTextColor(&captionBar),
                  look.GetCaptionBarTextColor(&captionBar));
    });
    CQelPVisualManager2007::ReleaseStyleResources();
    g_QelGlobalData.RefreshSystemColors();
}
