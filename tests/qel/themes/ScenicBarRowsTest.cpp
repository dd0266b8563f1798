// The Scenic skin's bar and ribbon rows not walked by the other Scenic tests:
// button borders while the toolbars are customized, the keys of a calculator
// in a dialog, popup menu bars and the Windows 8 ribbon outside the style,
// a popup menu's full-height image column in and outside the style,
// where a popup menu's separator starts and ends (by the menu's kind), the
// answers of a message bar's buttons, the ribbon panel menu's separator
// (FIX_SCENIC_ROWS's panel separator strip), the caption's quick access band,
// which a caption showing the window icon does without, the launch button,
// status pane and zoom buttons, group buttons, the plain button's small and
// big images, the collapsed panel button and the panel back with its
// separator, plain and in context colours, split buttons in and outside
// groups, the checked look inside panel menus by the button's answer, the drop-down arrow, a
// recent file without a pin under the mouse, the popup menus' resize bar, and
// the themed check box and radio button outside the style.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

#include "CCustomizeButton.h"
#include "CQelPCalculator.h"
#include "CQelPCalendarBar.h"
#include "CQelPCaptionBar.h"
#include "CQelPColorBar.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonDefaultPanelButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "CQelPRibbonRecentFilesList.h"
#include "CQelPRibbonSlider.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FakeThemeData.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "ScenicFixture.h"
#include "TestRibbonBar.h"
#include "TestWindow.h"

namespace {

const COLORREF kScnBarsSentinel = RGB(1, 200, 3);
// The fixtures' colours and images.
const COLORREF kScnBarsMenuLight = RGB(51, 52, 53);
const COLORREF kScnBarsSeparator1 = RGB(61, 62, 63);
const int kScnBarsPanelSeparator = 34;  // PANEL/SEPARATOR, one 2 x 8 image of four bands
const int kScnBarsCaptionQA = 35;       // CAPTION/QA, two 4 x 2 frames

class ScenicBarRows : public ScenicLookTest {
protected:
    ScenicBarRows() : ScenicLookTest(L"MAIN") {}
};

class ScenicBarRowsRibbon : public ScenicLookTest {
protected:
    ScenicBarRowsRibbon() : ScenicLookTest(L"ROWS") {}
};

// A menu item on a popup menu bar.
class ScnBarsMenuItem : public CQelPToolbarMenuButton {
public:
    explicit ScnBarsMenuItem(CWnd* pBar) { m_pWndParent = pBar; }
};

// A calculator placed in a dialog, or not.
class ScnBarsDialogCalculator : public CQelPCalculator {
public:
    void SetInDialog(BOOL bInDialog) { m_bInDialog = bInDialog; }
};

// The customization sheet open (a window stands in for it) for the scope,
// with or without an Alt-drag running.
class ScnBarsCustomizing {
public:
    explicit ScnBarsCustomizing(BOOL bAltDrag)
        : m_pSaved(QelCustomizeMode), m_bSavedAlt(CQelPToolBar::m_bAltCustomizing) {
        QelCustomizeMode = m_sheet.Wnd();
        CQelPToolBar::m_bAltCustomizing = bAltDrag;
    }
    ~ScnBarsCustomizing() {
        QelCustomizeMode = m_pSaved;
        CQelPToolBar::m_bAltCustomizing = m_bSavedAlt;
    }
    ScnBarsCustomizing(const ScnBarsCustomizing&) = delete;
    ScnBarsCustomizing& operator=(const ScnBarsCustomizing&) = delete;

private:
    TestWindow m_sheet;
    CWnd* m_pSaved;
    BOOL m_bSavedAlt;
};

}  // namespace

// While the toolbars are customized a button that can be moved shows no
// border; a locked button, and any button during an Alt-drag, keeps it. The
// toolbar's customize button is the Windows-theme look's in every case.
TEST_F(ScenicBarRows, ButtonBordersWhileCustomizing) {
    CQelPPopupMenuBar menuBar;
    ScnBarsMenuItem item(&menuBar);
    const CRect rect(0, 0, 40, 10);
    const struct {
        const char* name;
        bool bCustomizing;
        BOOL bAltDrag, bLocked;
        bool bDrawn;
    } cases[] = {
        {"not customizing", false, FALSE, FALSE, true},
        {"customizing", true, FALSE, FALSE, false},
        {"customizing, locked", true, FALSE, TRUE, true},
        {"Alt-drag", true, TRUE, FALSE, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ScnBarsCustomizing> scope(c.bCustomizing ? new ScnBarsCustomizing(c.bAltDrag) : nullptr);
        item.m_bLocked = c.bLocked;
        DibCanvas canvas(40, 10, kScnBarsSentinel);
        m_pLook->OnDrawButtonBorder(&canvas.cdc(), &item, rect, CQelPVisualManager::ButtonsIsHighlighted);
        if (c.bDrawn)
            EXPECT_EQ(0, ScenicRowOf(ScenicImage::MenuHighlighted, canvas.Pixel(20, 5)));
        else
            EXPECT_EQ(40 * 10, canvas.Count(kScnBarsSentinel));
    }
    item.m_bLocked = FALSE;

    CQelPToolBar toolBar;
    CCustomizeButton chevron;
    chevron.m_pWndParent = &toolBar;
    for (bool bCustomizing : {false, true}) {
        SCOPED_TRACE(bCustomizing ? "customize button, customizing" : "customize button");
        std::unique_ptr<ScnBarsCustomizing> scope(bCustomizing ? new ScnBarsCustomizing(FALSE) : nullptr);
        DibCanvas mine(40, 10, kScnBarsSentinel), theirs(40, 10, kScnBarsSentinel);
        m_pLook->OnDrawButtonBorder(&mine.cdc(), &chevron, rect, CQelPVisualManager::ButtonsIsHighlighted);
        m_pLook->CQelPWinXPVisualManager::OnDrawButtonBorder(&theirs.cdc(), &chevron, rect,
                                                             CQelPVisualManager::ButtonsIsHighlighted);
        EXPECT_TRUE(mine.SameColors(theirs));
        if (!bCustomizing) EXPECT_GT(mine.CountOther(kScnBarsSentinel), 0);
    }
}

// The keys of a calculator placed in a dialog that does not draw through the
// look are the Windows-theme look's; elsewhere the single group button.
TEST_F(ScenicBarRows, CalculatorKeysOfADialogAreTheWindowsThemeKeys) {
    ScnBarsDialogCalculator calculator;
    CCalculatorButton key(7);
    key.m_pWndParent = &calculator;
    const CRect rect(0, 0, 20, 12);

    DibCanvas own(20, 12, kScnBarsSentinel);
    EXPECT_TRUE(m_pLook->OnFillCalculatorButton(&own.cdc(), rect, &key, 2));
    EXPECT_EQ(1, ScenicRowOf(ScenicImage::GroupSingle, own.Pixel(10, 6)));

    calculator.SetInDialog(TRUE);
    ASSERT_TRUE(calculator.IsDialogControl());
    DibCanvas mine(20, 12, kScnBarsSentinel), theirs(20, 12, kScnBarsSentinel);
    const BOOL bMine = m_pLook->OnFillCalculatorButton(&mine.cdc(), rect, &key, 2);
    const BOOL bTheirs = m_pLook->CQelPWinXPVisualManager::OnFillCalculatorButton(&theirs.cdc(), rect, &key, 2);
    EXPECT_EQ(bTheirs, bMine);
    EXPECT_TRUE(mine.SameColors(theirs));
    EXPECT_EQ(-1, ScenicRowOf(ScenicImage::GroupSingle, mine.Pixel(10, 6)));
}

// The display of a calculator placed in a dialog that does not draw through
// the look is the XP look's, like its keys; elsewhere the style's edit
// gradient and border.
TEST_F(ScenicBarRows, CalculatorDisplayOfADialogIsTheXPDisplay) {
    ScnBarsDialogCalculator calculator;
    const CRect rect(0, 0, 30, 14);
    DibCanvas own(30, 14, kScnBarsSentinel), xp(30, 14, kScnBarsSentinel);
    EXPECT_TRUE(m_pLook->OnDrawCalculatorDisplay(&own.cdc(), rect, &calculator));
    m_pLook->CQelPVisualManagerXP::OnDrawCalculatorDisplay(&xp.cdc(), rect, &calculator);
    EXPECT_FALSE(own.SameColors(xp));

    calculator.SetInDialog(TRUE);
    ASSERT_TRUE(calculator.IsDialogControl());
    DibCanvas mine(30, 14, kScnBarsSentinel);
    EXPECT_TRUE(m_pLook->OnDrawCalculatorDisplay(&mine.cdc(), rect, &calculator));
    EXPECT_TRUE(mine.SameColors(xp));
}

// Menu windows (a popup menu bar's own fill) ask the look's menu background:
// the style's menu colour, not the system menu colour of the Windows-theme
// look, inside the style and out.
TEST_F(ScenicBarRows, MenuBackgroundIsTheStylesMenuColour) {
    ASSERT_NE(kScnBarsMenuLight, ::GetSysColor(COLOR_MENU));
    EXPECT_EQ(kScnBarsMenuLight, m_pLook->GetMenuBackgroundColor());
    g_QelGlobalData.nBitsPerPixel = 8;
    ASSERT_FALSE(m_pLook->IsStyleActive());
    EXPECT_EQ(kScnBarsMenuLight, m_pLook->GetMenuBackgroundColor());
}

// Outside the style (here 8 bits per pixel) a popup menu is the menu
// background with a line in the separator pen at its image column's right
// edge, a pixel short at top and bottom; colour bars, calculators and menus
// without images get the background only; the Windows 8 style's ribbon is
// white.
TEST_F(ScenicBarRows, PopupMenuAndRibbonOutsideTheStyle) {
    g_QelGlobalData.nBitsPerPixel = 8;
    ASSERT_FALSE(m_pLook->IsStyleActive());
    const CRect rect(0, 0, 100, 40);

    CQelPPopupMenuBar menuBar;
    const int x = menuBar.GetImageColumnWidth() + 2;
    DibCanvas canvas(100, 40, kScnBarsSentinel);
    m_pLook->OnFillBarBackground(&canvas.cdc(), &menuBar, rect, rect, FALSE);
    EXPECT_EQ(kScnBarsSeparator1, canvas.Pixel(x, 1));
    EXPECT_EQ(kScnBarsSeparator1, canvas.Pixel(x, 38));
    EXPECT_EQ(kScnBarsMenuLight, canvas.Pixel(x, 0));
    EXPECT_EQ(kScnBarsMenuLight, canvas.Pixel(x, 39));
    EXPECT_EQ(38, canvas.Count(kScnBarsSeparator1));
    EXPECT_EQ(100 * 40 - 38, canvas.Count(kScnBarsMenuLight));

    CQelPColorBar colorBar;
    CQelPCalculator calculator;
    CQelPPopupMenuBar plainMenu;
    plainMenu.m_bNoImageColumn = TRUE;
    for (CQelPPopupMenuBar* pBar : {(CQelPPopupMenuBar*)&colorBar, (CQelPPopupMenuBar*)&calculator, &plainMenu}) {
        SCOPED_TRACE(pBar->GetRuntimeClass()->m_lpszClassName);
        DibCanvas plain(100, 40, kScnBarsSentinel);
        m_pLook->OnFillBarBackground(&plain.cdc(), pBar, rect, rect, FALSE);
        EXPECT_EQ(100 * 40, plain.Count(kScnBarsMenuLight));
    }

    CFixtureScenic::SetStyleNumber(2);
    CQelPRibbonBar ribbon;
    DibCanvas white(100, 40, kScnBarsSentinel);
    m_pLook->OnFillBarBackground(&white.cdc(), &ribbon, rect, rect, FALSE);
    EXPECT_EQ(100 * 40, white.Count(RGB(255, 255, 255)));
}

// A popup menu bar that asks for a full-height image column: in the style
// the column (two wider than the images) reaches the top and bottom rows and
// the separator lies in its last two pixels; outside the style the line at
// the column's right edge runs the whole height. Clear, as by default, the
// column and the line stay a pixel short at each end.
TEST_F(ScenicBarRows, FullHeightImageColumnInAndOutsideTheStyle) {
    const CRect rect(0, 0, 100, 40);
    ASSERT_NE(kScnBarsMenuLight, m_pLook->clrBarBackground);
    for (BOOL bFullHeight : {FALSE, TRUE}) {
        SCOPED_TRACE(bFullHeight ? "full height" : "a pixel short");
        CQelPPopupMenuBar menuBar;
        menuBar.SetFullHeightImageColumn(bFullHeight);
        const int nColumn = menuBar.GetImageColumnWidth() + 2;
        const int xLines = bFullHeight ? nColumn - 2 : nColumn;
        const COLORREF clrEnds = bFullHeight ? m_pLook->clrBarBackground : kScnBarsMenuLight;
        DibCanvas canvas(100, 40, kScnBarsSentinel);
        m_pLook->OnFillBarBackground(&canvas.cdc(), &menuBar, rect, rect, FALSE);
        EXPECT_EQ(m_pLook->clrBarBackground, canvas.Pixel(1, 20));
        EXPECT_EQ(m_pLook->clrBarBackground, canvas.Pixel(xLines - 1, 20));
        EXPECT_EQ(clrEnds, canvas.Pixel(1, 0));
        EXPECT_EQ(clrEnds, canvas.Pixel(1, 39));
        EXPECT_EQ(kScnBarsSeparator1, canvas.Pixel(xLines, 20));
        EXPECT_EQ(kScnBarsSeparator1, canvas.Pixel(xLines, 1));
        EXPECT_EQ(bFullHeight ? kScnBarsSeparator1 : kScnBarsMenuLight, canvas.Pixel(xLines, 0));
        EXPECT_EQ(kScnBarsMenuLight, canvas.Pixel(xLines + 2, 20));
    }

    g_QelGlobalData.nBitsPerPixel = 8;
    ASSERT_FALSE(m_pLook->IsStyleActive());
    for (BOOL bFullHeight : {FALSE, TRUE}) {
        SCOPED_TRACE(bFullHeight ? "outside the style, full height" : "outside the style, a pixel short");
        CQelPPopupMenuBar menuBar;
        menuBar.SetFullHeightImageColumn(bFullHeight);
        const int x = menuBar.GetImageColumnWidth() + 2;
        DibCanvas canvas(100, 40, kScnBarsSentinel);
        m_pLook->OnFillBarBackground(&canvas.cdc(), &menuBar, rect, rect, FALSE);
        const COLORREF clrEnds = bFullHeight ? kScnBarsSeparator1 : kScnBarsMenuLight;
        EXPECT_EQ(clrEnds, canvas.Pixel(x, 0));
        EXPECT_EQ(clrEnds, canvas.Pixel(x, 39));
        EXPECT_EQ(kScnBarsSeparator1, canvas.Pixel(x, 20));
        EXPECT_EQ(bFullHeight ? 40 : 38, canvas.Count(kScnBarsSeparator1));
    }
}

// A popup menu's separator starts past the menu images (image width +
// margin + 1), at the left edge in a menu without images and in colour,
// calendar and calculator bars; it reaches the menu's client edge when that
// lies within 50 pixels of the item's right.
TEST_F(ScenicBarRows, PopupMenuSeparatorStartAndEnd) {
    SIZE sizeImage = {0, 0};
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int xStart = sizeImage.cx + m_pLook->GetMenuImageMargin() + 1;
    ASSERT_GT(xStart, 1);
    const CRect rect(0, 0, 100, 8);  // lines at y = 3 and 4

    CQelPPopupMenuBar menuBar;
    DibCanvas canvas(100, 8, kScnBarsSentinel);
    m_pLook->OnDrawSeparator(&canvas.cdc(), &menuBar, rect, TRUE);
    EXPECT_EQ(kScnBarsSentinel, canvas.Pixel(xStart - 1, 3));
    EXPECT_EQ(kScnBarsSeparator1, canvas.Pixel(xStart, 3));
    EXPECT_EQ(kScnBarsSeparator1, canvas.Pixel(99, 3));

    CQelPColorBar colorBar;
    CQelPCalendarBar calendar;
    CQelPCalculator calculator;
    for (CQelPPopupMenuBar* pBar :
         {(CQelPPopupMenuBar*)&colorBar, (CQelPPopupMenuBar*)&calendar, (CQelPPopupMenuBar*)&calculator}) {
        SCOPED_TRACE(pBar->GetRuntimeClass()->m_lpszClassName);
        DibCanvas left(100, 8, kScnBarsSentinel);
        m_pLook->OnDrawSeparator(&left.cdc(), pBar, rect, TRUE);
        EXPECT_EQ(kScnBarsSeparator1, left.Pixel(0, 3));
    }

    // The client edge: 30 pixels past the item, reached; 60 pixels, not.
    TestWindow window;
    ::SetWindowPos(window.Hwnd(), NULL, 0, 0, 300, 100, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    CRect rectClient;
    ::GetClientRect(window.Hwnd(), &rectClient);
    ASSERT_GT(rectClient.right, 120);
    CQelPPopupMenuBar shown;
    ASSERT_TRUE(shown.Attach(window.Hwnd()));
    const struct {
        int nGap;
        bool bReached;
    } gaps[] = {{30, true}, {60, false}};
    for (const auto& g : gaps) {
        SCOPED_TRACE(g.nGap);
        const CRect rectItem(0, 0, rectClient.right - g.nGap, 8);
        DibCanvas wide(rectClient.right, 8, kScnBarsSentinel);
        m_pLook->OnDrawSeparator(&wide.cdc(), &shown, rectItem, TRUE);
        EXPECT_EQ(kScnBarsSeparator1, wide.Pixel(rectItem.right - 1, 3));
        EXPECT_EQ(g.bReached ? kScnBarsSeparator1 : kScnBarsSentinel, wide.Pixel(rectClient.right - 1, 3));
    }
    shown.Detach();
}

// In a toolbar's list of buttons (a menu with a check column before the
// image column) a separator starts at 3 margins + 2 image widths + 2 past
// the item's left; in an ordinary menu past the images; in a menu without
// images at the window's left edge, not at the item's.
TEST_F(ScenicBarRows, PopupMenuSeparatorStartByMenuKind) {
    SIZE sizeImage = {0, 0};
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int nMargin = m_pLook->GetMenuImageMargin();
    ASSERT_GT(sizeImage.cx, 0);
    const int xItem = 10;
    const CRect rectItem(xItem, 0, 300, 8);  // lines at y = 3 and 4

    TestWindow frame;
    ::SetWindowPos(frame.Hwnd(), NULL, 0, 0, 400, 100, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    HWND hwndBar = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 300, 20, frame.Hwnd(), NULL,
                                     ::GetModuleHandleW(NULL), NULL);
    ASSERT_TRUE(hwndBar != NULL);
    CQelPPopupMenu menu;
    ASSERT_TRUE(menu.Attach(frame.Hwnd()));
    CQelPPopupMenuBar bar;
    ASSERT_TRUE(bar.Attach(hwndBar));
    ASSERT_EQ(&menu, bar.GetParent());

    const struct {
        const char* name;
        int nKind;
        BOOL bNoImageColumn;
        int xStart;
    } cases[] = {
        {"list of buttons", 0, FALSE, xItem + 3 * nMargin + 2 * sizeImage.cx + 2},
        {"ordinary menu", 2, FALSE, xItem + sizeImage.cx + nMargin + 1},
        {"customize menu", 1, FALSE, xItem + sizeImage.cx + nMargin + 1},
        {"menu without images", 2, TRUE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        menu.m_nMenuKind = c.nKind;
        bar.m_bNoImageColumn = c.bNoImageColumn;
        DibCanvas canvas(300, 8, kScnBarsSentinel);
        m_pLook->OnDrawSeparator(&canvas.cdc(), &bar, rectItem, TRUE);
        if (c.xStart > 0) EXPECT_EQ(kScnBarsSentinel, canvas.Pixel(c.xStart - 1, 3));
        EXPECT_EQ(kScnBarsSeparator1, canvas.Pixel(c.xStart, 3));
        EXPECT_EQ(kScnBarsSeparator1, canvas.Pixel(299, 3));
    }
    bar.Detach();
    menu.Detach();
    ::DestroyWindow(hwndBar);
}

// The answers of a message bar's buttons (its own colour set; the fill is
// ScenicDrawing.MessageBarButtonsInTheBarsColour's): the sixth argument asks
// for the bar's text colour for a pressed button or one that is not the close
// button; an unpressed close button answers 0, one not highlighted the frame
// colour (c at 80 per cent); other buttons -1. The drop-down flag asks for
// nothing.
TEST_F(ScenicBarRows, MessageBarButtonAnswers) {
    CQelPCaptionBar bar;
    bar.m_bIsMessageBarMode = TRUE;
    bar.m_clrBarBackground = RGB(100, 60, 20);
    bar.m_clrBarText = RGB(7, 8, 9);
    const struct {
        const char* name;
        BOOL bPressed, bHighlighted, bTextFlag, bDropDown, bClose;
        COLORREF clrAnswer;
    } cases[] = {
        {"close button, idle", FALSE, FALSE, FALSE, FALSE, TRUE, RGB(80, 48, 16)},
        {"close button, hot", FALSE, TRUE, TRUE, FALSE, TRUE, RGB(0, 0, 0)},
        {"close button, pressed", TRUE, TRUE, TRUE, FALSE, TRUE, RGB(7, 8, 9)},
        {"close button, pressed, no text flag", TRUE, TRUE, FALSE, FALSE, TRUE, QelNoColor},
        {"button, hot", FALSE, TRUE, TRUE, FALSE, FALSE, RGB(7, 8, 9)},
        {"button, hot, drop-down only", FALSE, TRUE, FALSE, TRUE, FALSE, QelNoColor},
        {"button, idle", FALSE, FALSE, FALSE, FALSE, FALSE, QelNoColor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DibCanvas canvas(30, 20, kScnBarsSentinel);
        EXPECT_EQ(c.clrAnswer, m_pLook->OnFillCaptionBarButton(&canvas.cdc(), &bar, CRect(0, 0, 30, 20), c.bPressed,
                                                               c.bHighlighted, c.bTextFlag, c.bDropDown, c.bClose));
    }
}

// The control slots draw the style's check box and radio button: a checked
// box image 4 (check state 1 x 4), 11 for an indeterminate disabled one (2 x
// 4 + 3); a checked radio button image 4, 5 when also highlighted.
TEST_F(ScenicBarRows, CheckBoxAndRadioSlotsTakeTheStyleImages) {
    const CRect rect(0, 0, 16, 16);
    const struct {
        int nCheck;
        BOOL bHighlighted, bEnabled;
        int nImage;
    } boxes[] = {{1, FALSE, TRUE, 4}, {2, FALSE, FALSE, 11}, {0, TRUE, TRUE, 1}};
    for (const auto& c : boxes) {
        SCOPED_TRACE(::testing::Message() << "check box, image " << c.nImage);
        DibCanvas canvas(16, 16, kScnBarsSentinel);
        m_pLook->OnDrawCheckBoxEx(&canvas.cdc(), rect, c.nCheck, c.bHighlighted, FALSE, c.bEnabled);
        EXPECT_EQ(c.nImage, ScenicRowOf(ScenicImage::CheckBox, canvas.Pixel(8, 8)));
    }
    for (BOOL bHighlighted : {FALSE, TRUE}) {
        SCOPED_TRACE(bHighlighted ? "radio button, highlighted" : "radio button");
        DibCanvas canvas(16, 16, kScnBarsSentinel);
        m_pLook->OnDrawRadioButton(&canvas.cdc(), rect, TRUE, bHighlighted, FALSE, TRUE);
        EXPECT_EQ(bHighlighted ? 5 : 4, ScenicRowOf(ScenicImage::Radio, canvas.Pixel(8, 8)));
    }
}

// In the style a caption bar's background is left to the bar fill; outside
// it (8 bits per pixel) the XP look draws it.
TEST_F(ScenicBarRows, CaptionBarBackgroundLeftToTheBarFill) {
    CQelPCaptionBar bar;
    const CRect rect(0, 0, 30, 20);
    DibCanvas back(30, 20, kScnBarsSentinel);
    m_pLook->OnDrawCaptionBarBackground(&back.cdc(), &bar, rect);
    EXPECT_EQ(30 * 20, back.Count(kScnBarsSentinel));

    g_QelGlobalData.nBitsPerPixel = 8;
    ASSERT_FALSE(m_pLook->IsStyleActive());
    DibCanvas mine(30, 20, kScnBarsSentinel), theirs(30, 20, kScnBarsSentinel);
    m_pLook->OnDrawCaptionBarBackground(&mine.cdc(), &bar, rect);
    m_pLook->CQelPVisualManagerXP::OnDrawCaptionBarBackground(&theirs.cdc(), &bar, rect);
    EXPECT_TRUE(mine.SameColors(theirs));
    EXPECT_GT(mine.CountOther(kScnBarsSentinel), 0);
}

// A ribbon panel menu's separator across the menu is the panel separator
// strip, centred (as on the ribbon); one between menu rows is a popup menu's
// separator from the left edge.
TEST_F(ScenicBarRowsRibbon, PanelMenuSeparatorIsThePanelStripWhenHorizontal) {
    CQelPRibbonPanelMenuBar panelMenu;
    CQelPRibbonBar ribbon;
    for (CQelPBaseControlBar* pBar : {(CQelPBaseControlBar*)&panelMenu, (CQelPBaseControlBar*)&ribbon}) {
        SCOPED_TRACE(pBar->GetRuntimeClass()->m_lpszClassName);
        DibCanvas canvas(10, 8, kScnBarsSentinel);
        m_pLook->OnDrawSeparator(&canvas.cdc(), pBar, CRect(0, 0, 10, 8), TRUE);
        EXPECT_EQ(0, ScenicRowOf(kScnBarsPanelSeparator, canvas.Pixel(4, 0)));
        EXPECT_EQ(3, ScenicRowOf(kScnBarsPanelSeparator, canvas.Pixel(5, 7)));
        EXPECT_EQ(kScnBarsSentinel, canvas.Pixel(3, 4));
        EXPECT_EQ(kScnBarsSentinel, canvas.Pixel(6, 4));
    }
    DibCanvas rows(60, 8, kScnBarsSentinel);
    m_pLook->OnDrawSeparator(&rows.cdc(), &panelMenu, CRect(0, 0, 60, 8), FALSE);
    EXPECT_EQ(kScnBarsSeparator1, rows.Pixel(0, 3));
    EXPECT_EQ(kScnBarsSeparator1, rows.Pixel(59, 3));
}

// The caption's quick access band: the QA renderer from a pixel left of,
// above and below the toolbar to 5 pixels before the title, image 0 while
// the frame is active; a caption that shows the window icon has none.
TEST_F(ScenicBarRowsRibbon, CaptionQuickAccessBandOnlyWithoutTheCaptionIcon) {
    RibbonFrame frame;
    ASSERT_TRUE(frame.IsMade());
    TestRibbonBar& bar = frame.bar();
    bar.SetReplaceFrameCaption(TRUE);
    bar.SetQuickAccessToolbarOnTop(TRUE);
    CQelPRibbonButton save(1, _T("Save"));
    CQelPRibbonQuickAccessToolbar& qat = bar.GetQuickAccessToolbar();
    ASSERT_TRUE(qat.AddCommand(&save));
    ASSERT_GT(qat.GetCount(), 1);
    qat.SetRect(CRect(40, 6, 100, 24));
    const CRect rectCaption(0, 0, 300, 30), rectText(150, 0, 290, 30);

    DibCanvas band(300, 30, kScnBarsSentinel);
    m_pLook->OnDrawRibbonCaption(&band.cdc(), &bar, rectCaption, rectText);
    EXPECT_EQ(0, ScenicRowOf(kScnBarsCaptionQA, band.Pixel(39, 5)));
    EXPECT_EQ(0, ScenicRowOf(kScnBarsCaptionQA, band.Pixel(144, 24)));
    EXPECT_EQ(-1, ScenicRowOf(kScnBarsCaptionQA, band.Pixel(145, 15)));
    EXPECT_EQ(-1, ScenicRowOf(kScnBarsCaptionQA, band.Pixel(38, 15)));
    EXPECT_EQ(-1, ScenicRowOf(kScnBarsCaptionQA, band.Pixel(60, 4)));

    bar.SetHideFlags(CQelPRibbonBar::HideAll);
    ASSERT_TRUE(bar.HasCaptionIcon());
    DibCanvas icon(300, 30, kScnBarsSentinel);
    m_pLook->OnDrawRibbonCaption(&icon.cdc(), &bar, rectCaption, rectText);
    EXPECT_EQ(0, icon.Count(ScenicRow(kScnBarsCaptionQA, 0)));
    EXPECT_EQ(0, icon.Count(ScenicRow(kScnBarsCaptionQA, 1)));
    bar.SetHideFlags(0);
}

namespace {

// FIX_SCENIC_ROWS's launch, status pane and zoom images.
const int kScnBarsLaunchButton = 36;  // PANEL/CAPTION/LAUNCH_BTN, four 4 x 2 frames
const int kScnBarsLaunchIcon = 37;    // PANEL/CAPTION/LAUNCH_ICON, three 4 x 4 images
const int kScnBarsStatusPane = 38;    // STATUS/PANE_BUTTON, two frames
const int kScnBarsZoomPlus = 39;      // STATUS/SLIDER/PLUS, four frames
const int kScnBarsZoomMinus = 40;     // STATUS/SLIDER/MINUS

}  // namespace

// The launch button: the renderer one pixel smaller at right and bottom,
// image 2 pressed and hot, 1 hot, else 0; disabled 0 with a strip of three
// icons; the icon of the same index centred.
TEST_F(ScenicBarRowsRibbon, LaunchButtonByState) {
    const struct {
        const char* name;
        BOOL bHot, bFocused, bPressed, bDisabled;
        int nImage;
    } cases[] = {
        {"normal", FALSE, FALSE, FALSE, FALSE, 0}, {"hot", TRUE, FALSE, FALSE, FALSE, 1},
        {"focused", FALSE, TRUE, FALSE, FALSE, 1}, {"pressed and hot", TRUE, FALSE, TRUE, FALSE, 2},
        {"pressed", FALSE, FALSE, TRUE, FALSE, 0}, {"disabled, three icons", TRUE, FALSE, TRUE, TRUE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPRibbonButton button(1, _T("Launch"));
        button.SetRect(CRect(0, 0, 20, 16));
        button.SetHighlighted(c.bHot);
        button.SetFocusedFlag(c.bFocused);
        button.SetPressed(c.bPressed);
        button.SetDisabled(c.bDisabled);
        DibCanvas canvas(20, 16, kScnBarsSentinel);
        m_pLook->OnDrawRibbonLaunchButton(&canvas.cdc(), &button, NULL);
        EXPECT_EQ(c.nImage, ScenicRowOf(kScnBarsLaunchButton, canvas.Pixel(1, 1)));
        EXPECT_EQ(c.nImage, ScenicRowOf(kScnBarsLaunchButton, canvas.Pixel(18, 14)));
        EXPECT_EQ(kScnBarsSentinel, canvas.Pixel(19, 8));
        EXPECT_EQ(kScnBarsSentinel, canvas.Pixel(8, 15));
        EXPECT_EQ(0, ScenicRowOf(kScnBarsLaunchIcon, canvas.Pixel(9, 7))) << "the icon, centred";
    }
}

// A status bar pane: hot or checked panes get the pane button a pixel inside
// their rectangle, pressed: 1 when hot, else 0; not pressed: 1 when checked
// and not hot, else 0; other panes nothing. No text colour is asked for.
TEST_F(ScenicBarRowsRibbon, StatusBarPaneByState) {
    const struct {
        const char* name;
        BOOL bHot, bChecked, bPressed;
        int nImage;  // -1: nothing drawn
    } cases[] = {
        {"idle", FALSE, FALSE, FALSE, -1},         {"hot", TRUE, FALSE, FALSE, 0},
        {"checked", FALSE, TRUE, FALSE, 1},        {"checked and hot", TRUE, TRUE, FALSE, 0},
        {"pressed and hot", TRUE, FALSE, TRUE, 1}, {"pressed, checked", FALSE, TRUE, TRUE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CQelPRibbonButton pane(1, _T("Pane"));
        pane.SetRect(CRect(0, 0, 30, 12));
        pane.SetHighlighted(c.bHot);
        pane.SetChecked(c.bChecked);
        pane.SetPressed(c.bPressed);
        DibCanvas canvas(30, 12, kScnBarsSentinel);
        EXPECT_EQ(QelNoColor, m_pLook->OnFillRibbonStatusBarPane(&canvas.cdc(), NULL, &pane));
        if (c.nImage < 0) {
            EXPECT_EQ(30 * 12, canvas.Count(kScnBarsSentinel));
            continue;
        }
        EXPECT_EQ(c.nImage, ScenicRowOf(kScnBarsStatusPane, canvas.Pixel(15, 6)));
        EXPECT_EQ(c.nImage, ScenicRowOf(kScnBarsStatusPane, canvas.Pixel(1, 1)));
        EXPECT_EQ(kScnBarsSentinel, canvas.Pixel(0, 6));
        EXPECT_EQ(kScnBarsSentinel, canvas.Pixel(15, 11));
    }
}

// The zoom buttons: "MINUS" for zooming out (the flag the slider passes
// TRUE for its zoom-out button), else "PLUS", its interior (4 x 2) stretched
// over the whole rectangle, corners included; 3 disabled, 2 pressed and hot,
// 0 pressed, 1 hot, else 0.
TEST_F(ScenicBarRowsRibbon, ZoomButtonsByKindAndState) {
    const struct {
        BOOL bHot, bPressed, bDisabled;
        int nImage;
    } states[] = {{FALSE, FALSE, FALSE, 0},
                  {TRUE, FALSE, FALSE, 1},
                  {TRUE, TRUE, FALSE, 2},
                  {FALSE, TRUE, FALSE, 0},
                  {TRUE, TRUE, TRUE, 3}};
    for (BOOL bZoomOut : {TRUE, FALSE}) {
        for (const auto& s : states) {
            SCOPED_TRACE(::testing::Message() << (bZoomOut ? "zoom out" : "zoom in") << " image " << s.nImage);
            DibCanvas canvas(16, 16, kScnBarsSentinel);
            m_pLook->OnDrawRibbonSliderZoomButton(&canvas.cdc(), NULL, CRect(0, 0, 16, 16), bZoomOut, s.bHot,
                                                  s.bPressed, s.bDisabled);
            const int nImage = bZoomOut ? kScnBarsZoomMinus : kScnBarsZoomPlus;
            EXPECT_EQ(s.nImage, ScenicRowOf(nImage, canvas.Pixel(8, 8)));
            EXPECT_EQ(s.nImage, ScenicRowOf(nImage, canvas.Pixel(0, 0)));
            EXPECT_EQ(s.nImage, ScenicRowOf(nImage, canvas.Pixel(15, 15)));
            EXPECT_EQ(0, canvas.Count(kScnBarsSentinel));
            EXPECT_EQ(-1, ScenicRowOf(bZoomOut ? kScnBarsZoomPlus : kScnBarsZoomMinus, canvas.Pixel(8, 8)));
        }
    }
}

// A zoom slider drawn in the skin shows "MINUS" on its zoom-out button (at
// its left end) and "PLUS" on its zoom-in button (at its right end).
TEST_F(ScenicBarRowsRibbon, ZoomSliderShowsMinusLeftAndPlusRight) {
    CQelPRibbonSlider slider(1, 100, 0);
    slider.SetZoomButtons();
    DibCanvas canvas(120, 16, kScnBarsSentinel);
    slider.SetRect(CRect(0, 0, 120, 16));
    slider.OnAfterChangeRect(&canvas.cdc());
    slider.OnDraw(&canvas.cdc());
    const CPoint ptOut = slider.GetZoomOutRect().CenterPoint(), ptIn = slider.GetZoomInRect().CenterPoint();
    ASSERT_LT(ptOut.x, ptIn.x);
    EXPECT_EQ(0, ScenicRowOf(kScnBarsZoomMinus, canvas.Pixel(ptOut.x, ptOut.y)));
    EXPECT_EQ(0, ScenicRowOf(kScnBarsZoomPlus, canvas.Pixel(ptIn.x, ptIn.y)));
}

// On a screen scaled by 2 the launch icon is drawn at twice its size, centred
// in the button less its right and bottom pixel.
TEST_F(ScenicBarRowsRibbon, LaunchIconGrowsWithTheScreenScale) {
    CQelPRibbonButton button(1, _T("Launch"));
    button.SetRect(CRect(0, 0, 20, 16));  // the icon's room: 19 x 15
    DibCanvas plain(20, 16, kScnBarsSentinel);
    m_pLook->OnDrawRibbonLaunchButton(&plain.cdc(), &button, NULL);
    EXPECT_EQ(-1, ScenicRowOf(kScnBarsLaunchIcon, plain.Pixel(5, 3))) << "4 x 4 at (7, 5)";
    EXPECT_EQ(0, ScenicRowOf(kScnBarsLaunchIcon, plain.Pixel(7, 5)));

    m_display.SetDpiScale(2.0);
    DibCanvas scaled(20, 16, kScnBarsSentinel);
    m_pLook->OnDrawRibbonLaunchButton(&scaled.cdc(), &button, NULL);
    // 8 x 8 at ((19 - 8) / 2, (15 - 8) / 2) = (5, 3).
    EXPECT_EQ(0, ScenicRowOf(kScnBarsLaunchIcon, scaled.Pixel(5, 3)));
    EXPECT_EQ(0, ScenicRowOf(kScnBarsLaunchIcon, scaled.Pixel(12, 10)));
    EXPECT_EQ(-1, ScenicRowOf(kScnBarsLaunchIcon, scaled.Pixel(4, 3)));
    EXPECT_EQ(-1, ScenicRowOf(kScnBarsLaunchIcon, scaled.Pixel(13, 10)));
    EXPECT_EQ(0, ScenicRowOf(kScnBarsLaunchButton, scaled.Pixel(1, 1)));
}

namespace {

// FIX_SCENIC_ROWS's group, big and collapsed panel button images.
const int kScnBarsGroupSingle = 15;    // PANEL/BUTTONS/BUTTON_GROUP_S, five frames
const int kScnBarsGroupFirst = 41;     // BUTTON_GROUP_F, five frames
const int kScnBarsGroupMiddle = 42;    // BUTTON_GROUP_M
const int kScnBarsGroupLast = 43;      // BUTTON_GROUP_L
const int kScnBarsSmallButton = 23;    // BUTTON_NORMAL_S, three 4 x 2 frames
const int kScnBarsBigButton = 44;      // BUTTON_NORMAL_B, four frames
const int kScnBarsCollapsed = 45;      // BUTTON_DEFAULT, four frames
const int kScnBarsCollapsedQAT = 46;   // BUTTON_DEFAULT_QAT, three frames
const int kScnBarsCollapsedIcon = 47;  // BUTTON_DEFAULT_ICON, one frame

}  // namespace

// A button in a group without a menu part: the single, first, last or middle
// group button by its place (1, 2, 3, other); image 0 disabled (a focused
// button counts as enabled), 2 pressed and hot, 3 checked (4 when also hot and
// not pressed), 1 hot, else 0.
TEST_F(ScenicBarRowsRibbon, GroupButtonsByPlaceAndState) {
    const struct {
        int nLocation, nImage;
    } places[] = {{1, kScnBarsGroupSingle}, {2, kScnBarsGroupFirst}, {3, kScnBarsGroupLast}, {4, kScnBarsGroupMiddle}};
    const struct {
        const char* name;
        BOOL bHot, bFocused, bPressed, bChecked, bDisabled;
        int nFrame;
    } states[] = {
        {"normal", FALSE, FALSE, FALSE, FALSE, FALSE, 0},
        {"hot", TRUE, FALSE, FALSE, FALSE, FALSE, 1},
        {"pressed and hot", TRUE, FALSE, TRUE, FALSE, FALSE, 2},
        {"pressed, checked and hot", TRUE, FALSE, TRUE, TRUE, FALSE, 2},
        {"checked", FALSE, FALSE, FALSE, TRUE, FALSE, 3},
        {"checked and hot", TRUE, FALSE, FALSE, TRUE, FALSE, 4},
        {"disabled, hot and checked", TRUE, FALSE, FALSE, TRUE, TRUE, 0},
        {"disabled but focused", FALSE, TRUE, FALSE, FALSE, TRUE, 1},
    };
    for (const auto& p : places) {
        for (const auto& s : states) {
            SCOPED_TRACE(::testing::Message() << "place " << p.nLocation << ", " << s.name);
            CQelPRibbonButton button(1, _T("Group"));
            button.SetRect(CRect(0, 0, 20, 10));
            button.SetLocationInGroup(p.nLocation);
            button.SetHighlighted(s.bHot);
            button.SetFocusedFlag(s.bFocused);
            button.SetPressed(s.bPressed);
            button.SetChecked(s.bChecked);
            button.SetDisabled(s.bDisabled);
            DibCanvas canvas(20, 10, kScnBarsSentinel);
            m_pLook->OnFillRibbonButton(&canvas.cdc(), &button);
            EXPECT_EQ(s.nFrame, ScenicRowOf(p.nImage, canvas.Pixel(10, 5)));
            EXPECT_EQ(s.nFrame, ScenicRowOf(p.nImage, canvas.Pixel(0, 0)));
            EXPECT_EQ(s.nFrame, ScenicRowOf(p.nImage, canvas.Pixel(19, 9)));
        }
    }
}

// A button outside groups without a menu part is the small plain button, or
// the big one when its rectangle is more than 1.5 times as high as the small
// image (2 pixels): a 3-pixel button is small, a 4-pixel one big. Hot: 1
// pressed, 3 checked, else 0; not hot: 2 checked, else nothing.
TEST_F(ScenicBarRowsRibbon, PlainButtonSmallOrBigByHeight) {
    const struct {
        const char* name;
        BOOL bHot, bPressed, bChecked;
        int nFrame;  // -1: nothing
    } states[] = {
        {"idle", FALSE, FALSE, FALSE, -1},         {"hot", TRUE, FALSE, FALSE, 0},
        {"pressed and hot", TRUE, TRUE, FALSE, 1}, {"checked", FALSE, FALSE, TRUE, 2},
        {"checked and hot", TRUE, FALSE, TRUE, 3},
    };
    for (int cy : {3, 4}) {
        const int nImage = cy == 3 ? kScnBarsSmallButton : kScnBarsBigButton;
        for (const auto& s : states) {
            if (cy == 3 && s.nFrame > 2) continue;  // the small image has three frames
            SCOPED_TRACE(::testing::Message() << cy << " pixels high, " << s.name);
            CQelPRibbonButton button(1, _T("Plain"));
            button.SetRect(CRect(0, 0, 20, cy));
            button.SetHighlighted(s.bHot);
            button.SetPressed(s.bPressed);
            button.SetChecked(s.bChecked);
            DibCanvas canvas(20, cy, kScnBarsSentinel);
            m_pLook->OnFillRibbonButton(&canvas.cdc(), &button);
            if (s.nFrame < 0) {
                EXPECT_EQ(20 * cy, canvas.Count(kScnBarsSentinel));
                continue;
            }
            EXPECT_EQ(s.nFrame, ScenicRowOf(nImage, canvas.Pixel(10, 1)));
            EXPECT_EQ(-1, ScenicRowOf(cy == 3 ? kScnBarsBigButton : kScnBarsSmallButton, canvas.Pixel(10, 1)));
        }
    }
}

// A collapsed panel's button: the collapsed panel button over it, pressed: 2
// when hot, else 0; not pressed: 1 hot, 2 checked, else 0; focused 3 (the
// image has four frames); its text in the button text colour. Drawn whole,
// it gets the icon frame from 3 pixels below its top, 11 pixels wider than
// its image on each side, 22 pixels higher than the image; in the quick
// access toolbar the collapsed-panel-in-QAT image instead (2 pressed and
// hot, 0 pressed, 1 hot, else 0).
TEST_F(ScenicBarRowsRibbon, CollapsedPanelButtonByState) {
    const struct {
        const char* name;
        BOOL bHot, bFocused, bPressed, bChecked;
        int nFrame, nQATFrame;
    } states[] = {
        {"normal", FALSE, FALSE, FALSE, FALSE, 0, 0},        {"hot", TRUE, FALSE, FALSE, FALSE, 1, 1},
        {"pressed and hot", TRUE, FALSE, TRUE, FALSE, 2, 2}, {"pressed", FALSE, FALSE, TRUE, FALSE, 0, 0},
        {"checked", FALSE, FALSE, FALSE, TRUE, 2, 0},        {"focused", FALSE, TRUE, FALSE, FALSE, 3, 1},
    };
    const CRect rect(0, 0, 60, 70);
    for (const auto& s : states) {
        SCOPED_TRACE(s.name);
        CQelPRibbonDefaultPanelButton button;
        button.SetRect(rect);
        button.SetHighlighted(s.bHot);
        button.SetFocusedFlag(s.bFocused);
        button.SetPressed(s.bPressed);
        button.SetChecked(s.bChecked);
        DibCanvas fill(60, 70, kScnBarsSentinel);
        EXPECT_EQ(g_QelGlobalData.clrBtnText, m_pLook->OnFillRibbonButton(&fill.cdc(), &button));
        EXPECT_EQ(s.nFrame, ScenicRowOf(kScnBarsCollapsed, fill.Pixel(30, 35)));
        EXPECT_EQ(s.nFrame, ScenicRowOf(kScnBarsCollapsed, fill.Pixel(0, 0)));

        const CSize sizeImage = button.GetImageSize(TRUE);
        const int xIcon = 30 - (sizeImage.cx + 22) / 2;
        DibCanvas whole(60, 70, kScnBarsSentinel);
        m_pLook->OnDrawRibbonDefaultPanelButton(&whole.cdc(), &button);
        EXPECT_EQ(s.nFrame, ScenicRowOf(kScnBarsCollapsed, whole.Pixel(30, 2))) << "above the icon frame";
        EXPECT_EQ(s.nFrame, ScenicRowOf(kScnBarsCollapsed, whole.Pixel(xIcon - 1, 10))) << "left of it";
        EXPECT_EQ(0, ScenicRowOf(kScnBarsCollapsedIcon, whole.Pixel(xIcon, 3)));
        EXPECT_EQ(
            0, ScenicRowOf(kScnBarsCollapsedIcon, whole.Pixel(xIcon + sizeImage.cx + 21, 3 + 22 + sizeImage.cy - 1)));
        EXPECT_EQ(s.nFrame, ScenicRowOf(kScnBarsCollapsed, whole.Pixel(30, 3 + 22 + sizeImage.cy))) << "below it";

        button.SetQuickAccessMode(TRUE);
        DibCanvas qat(60, 70, kScnBarsSentinel);
        m_pLook->OnDrawRibbonDefaultPanelButton(&qat.cdc(), &button);
        EXPECT_EQ(s.nQATFrame, ScenicRowOf(kScnBarsCollapsedQAT, qat.Pixel(30, 1)));
        EXPECT_EQ(s.nQATFrame, ScenicRowOf(kScnBarsCollapsedQAT, qat.Pixel(59, 69)));
        EXPECT_EQ(0, qat.Count(ScenicRow(kScnBarsCollapsedIcon, 0)));
    }
}

// A panel: the panel back separator at its right end, its own image width
// (2) wide, and the panel back (MAIN's "FULL", 14) left of it, image 1 while
// highlighted, else 0; a panel of a red context category takes the red
// panel image (50), one of an orange category, which the style gives no
// panel image, the plain back. A collapsed panel draws nothing. The answer
// is the panel's highlighted or normal text colour.
TEST_F(ScenicBarRowsRibbon, PanelBackAndItsSeparator) {
    const int kPanelBack = 14, kPanelBackSeparator = 48, kRedPanel = 50;
    for (int nColor : {0, 1, 2}) {
        for (BOOL bHighlighted : {FALSE, TRUE}) {
            SCOPED_TRACE(::testing::Message() << "colour " << nColor << ", highlighted " << bHighlighted);
            CQelPRibbonBar bar;
            CQelPRibbonCategory* pCategory = bar.AddCategory(_T("Home"));
            pCategory->SetContextColor(nColor);
            CQelPRibbonPanel* pPanel = pCategory->AddPanel(_T("Clipboard"));
            if (bHighlighted) pPanel->Highlight(TRUE, CPoint(5, 5));
            ASSERT_EQ(bHighlighted, pPanel->IsPanelHighlighted());
            DibCanvas canvas(40, 30, kScnBarsSentinel);
            EXPECT_EQ(bHighlighted ? m_pLook->m_PanelText.clrHighlighted : m_pLook->m_PanelText.clrNormal,
                      m_pLook->OnDrawRibbonPanel(&canvas.cdc(), pPanel, CRect(0, 0, 40, 30), CRect(0, 22, 40, 30)));
            for (int x : {38, 39}) {
                EXPECT_EQ(0, ScenicRowOf(kPanelBackSeparator, canvas.Pixel(x, 1))) << x;
                EXPECT_EQ(0, ScenicRowOf(kPanelBackSeparator, canvas.Pixel(x, 28))) << x;
            }
            for (const CPoint& pt : {CPoint(0, 0), CPoint(37, 15), CPoint(20, 29)})
                EXPECT_EQ(bHighlighted ? 1 : 0,
                          ScenicRowOf(nColor == 1 ? kRedPanel : kPanelBack, canvas.Pixel(pt.x, pt.y)))
                    << pt.x;
        }
    }
    CQelPRibbonBar bar;
    CQelPRibbonPanel* pPanel = bar.AddCategory(_T("Home"))->AddPanel(_T("Clipboard"));
    pPanel->GetDefaultButton().SetRect(CRect(0, 0, 30, 60));
    ASSERT_TRUE(pPanel->IsCollapsed());
    DibCanvas canvas(40, 30, kScnBarsSentinel);
    EXPECT_EQ(m_pLook->m_PanelText.clrNormal,
              m_pLook->OnDrawRibbonPanel(&canvas.cdc(), pPanel, CRect(0, 0, 40, 30), CRect(0, 22, 40, 30)));
    EXPECT_EQ(40 * 30, canvas.Count(kScnBarsSentinel));
}

// A red context panel on a bar that suppresses context colours takes the
// plain panel back; a transparent panel draws nothing; a panel shown in a
// popup gets a line in the theme shadow along its bottom in place of its
// separator, and one laid out as a menu neither.
TEST_F(ScenicBarRowsRibbon, PanelBackBySuppressionTransparencyAndPopup) {
    const int kPanelBack = 14, kPanelBackSeparator = 48;
    {
        CQelPRibbonBar bar;
        bar.SetContextColorSuppressed();
        CQelPRibbonCategory* pCategory = bar.AddCategory(_T("Home"));
        pCategory->SetContextColor(1);
        CQelPRibbonPanel* pPanel = pCategory->AddPanel(_T("Clipboard"));
        DibCanvas canvas(40, 30, kScnBarsSentinel);
        m_pLook->OnDrawRibbonPanel(&canvas.cdc(), pPanel, CRect(0, 0, 40, 30), CRect(0, 22, 40, 30));
        EXPECT_EQ(0, ScenicRowOf(kPanelBack, canvas.Pixel(20, 15))) << "suppressed: the plain back";

        pPanel->SetTransparent();
        DibCanvas transparent(40, 30, kScnBarsSentinel);
        EXPECT_EQ(m_pLook->m_PanelText.clrNormal,
                  m_pLook->OnDrawRibbonPanel(&transparent.cdc(), pPanel, CRect(0, 0, 40, 30), CRect(0, 22, 40, 30)));
        EXPECT_EQ(40 * 30, transparent.Count(kScnBarsSentinel));
    }
    for (BOOL bMenuMode : {FALSE, TRUE}) {
        SCOPED_TRACE(bMenuMode);
        CQelPRibbonPanel panel(_T("Panel"));
        CQelPRibbonPanelMenuBar menuBar(&panel);
        panel.SetParentMenuBar(&menuBar);
        panel.SetMenuMode(bMenuMode);
        DibCanvas canvas(40, 30, kScnBarsSentinel);
        m_pLook->OnDrawRibbonPanel(&canvas.cdc(), &panel, CRect(0, 0, 40, 30), CRect(0, 22, 40, 30));
        EXPECT_EQ(-1, ScenicRowOf(kPanelBackSeparator, canvas.Pixel(39, 15))) << "no separator at the right";
        EXPECT_EQ(0, ScenicRowOf(kPanelBack, canvas.Pixel(39, 15)));
        if (bMenuMode)
            EXPECT_EQ(0, ScenicRowOf(kPanelBack, canvas.Pixel(20, 29))) << "no line in a panel menu";
        else
            EXPECT_EQ(g_QelGlobalData.clrThemeShadow, canvas.Pixel(20, 29)) << "the line along the bottom";
    }
}

// The collapsed panel button of a red context category is the red one (49,
// three frames: a focused button keeps the hot image 1, the focus image 3
// asking for four frames); an orange category, which the style gives no
// such image, takes the plain one (45, four frames: focused 3).
TEST_F(ScenicBarRowsRibbon, CollapsedPanelButtonByContextColour) {
    const int kRedCollapsed = 49;
    const struct {
        const char* name;
        BOOL bHot, bFocused, bPressed;
        int nRedFrame, nPlainFrame;
    } states[] = {
        {"normal", FALSE, FALSE, FALSE, 0, 0},
        {"hot", TRUE, FALSE, FALSE, 1, 1},
        {"pressed and hot", TRUE, FALSE, TRUE, 2, 2},
        {"focused", FALSE, TRUE, FALSE, 1, 3},
    };
    for (int nColor : {1, 2}) {
        for (const auto& c : states) {
            SCOPED_TRACE(::testing::Message() << "colour " << nColor << ", " << c.name);
            CQelPRibbonBar bar;
            CQelPRibbonCategory* pCategory = bar.AddCategory(_T("Home"));
            pCategory->SetContextColor(nColor);
            CQelPRibbonPanel* pPanel = pCategory->AddPanel(_T("Clipboard"));
            CQelPRibbonButton& button = pPanel->GetDefaultButton();
            button.SetRect(CRect(0, 0, 30, 60));
            ASSERT_TRUE(button.IsDefaultPanelButton());
            ASSERT_EQ(pCategory, button.GetParentCategory());
            button.SetHighlighted(c.bHot);
            button.SetFocusedFlag(c.bFocused);
            button.SetPressed(c.bPressed);
            DibCanvas canvas(30, 60, kScnBarsSentinel);
            EXPECT_EQ(g_QelGlobalData.clrBtnText, m_pLook->OnFillRibbonButton(&canvas.cdc(), &button));
            if (nColor == 1)
                EXPECT_EQ(c.nRedFrame, ScenicRowOf(kRedCollapsed, canvas.Pixel(15, 30)));
            else
                EXPECT_EQ(c.nPlainFrame, ScenicRowOf(kScnBarsCollapsed, canvas.Pixel(15, 30)));
        }
    }
}

namespace {

// FIX_SCENIC_ROWS's split button parts and drop-down arrows.
const int kScnBarsSplitHC = 5;          // PANEL/BUTTONS/BUTTON_MENU_H_C, six frames
const int kScnBarsSplitHM = 6;          // BUTTON_MENU_H_M
const int kScnBarsGroupMenuFC = 51;     // BUTTON_GROUPMENU_F_C, seven frames
const int kScnBarsGroupMenuFM = 52;     // BUTTON_GROUPMENU_F_M
const int kScnBarsGroupMenuMC = 53;     // BUTTON_GROUPMENU_M_C
const int kScnBarsGroupMenuMM = 54;     // BUTTON_GROUPMENU_M_M
const int kScnBarsGroupMenuLC = 55;     // BUTTON_GROUPMENU_L_C
const int kScnBarsGroupMenuLM = 56;     // BUTTON_GROUPMENU_L_M
const int kScnBarsSplitVC = 57;         // BUTTON_MENU_V_C, six frames
const int kScnBarsSplitVM = 58;         // BUTTON_MENU_V_M
const int kScnBarsDropDownArrows = 59;  // BUTTON_DEFAULT_IMAGE, two 4 x 4 images side by side

// A split button whose parts, part highlights and open menu a test sets.
class ScnBarsSplitButton : public CQelPRibbonButton {
public:
    ScnBarsSplitButton() : CQelPRibbonButton(1, _T("Split")) {}
    void SetParts(const CRect& rectCommand, const CRect& rectMenu) {
        m_rectCommand = rectCommand;
        m_rectMenu = rectMenu;
        m_bMenuOnBottom = rectMenu.top >= rectCommand.bottom;
        CRect rect;
        rect.UnionRect(rectCommand, rectMenu);
        SetRect(rect);
    }
    void SetPartsHighlighted(BOOL bCommand, BOOL bMenu) {
        m_bIsCommandHighlighted = bCommand;
        m_bIsMenuHighlighted = bMenu;
    }
    void SetDropped(BOOL bDropped) { m_bIsDroppedDown = bDropped; }
};

// A split button that keeps its checked look for its menu.
class ScnBarsKeepCheckedSplitButton : public ScnBarsSplitButton {
public:
    BOOL GetExtraFlag() const override { return TRUE; }
};

// The states of a split button the tables below run through.
struct ScnBarsSplitState {
    const char* name;
    BOOL bHot, bCommandHot, bMenuHot, bFocused, bPressed, bChecked, bDisabled, bDropped;
};

void ScnBarsApply(ScnBarsSplitButton& button, const ScnBarsSplitState& s) {
    button.SetHighlighted(s.bHot);
    button.SetPartsHighlighted(s.bCommandHot, s.bMenuHot);
    button.SetFocusedFlag(s.bFocused);
    button.SetPressed(s.bPressed);
    button.SetChecked(s.bChecked);
    button.SetDisabled(s.bDisabled);
    button.SetDropped(s.bDropped);
}

}  // namespace

// A split button in a group: the command and menu parts by the button's
// place (alone: the first command part and the last menu part; first, last,
// middle: that place's pair), each over its own rectangle. Images (command,
// menu): disabled (0, 0), or (5, 4) when checked; dropped down (6, 3);
// a part highlighted: menu 1 when the menu part is, else 5; command 2 when
// its part is highlighted and pressed, else checked: 4 / 3, not checked:
// 1 / 6 by its part; no part highlighted: focused (6, 5), else command 3
// when checked, else 0, and menu 5 when checked and hot, else 0.
TEST_F(ScenicBarRowsRibbon, GroupSplitButtonsByPlaceAndState) {
    const struct {
        int nLocation, nCommandImage, nMenuImage;
    } places[] = {{1, kScnBarsGroupMenuFC, kScnBarsGroupMenuLM},
                  {2, kScnBarsGroupMenuFC, kScnBarsGroupMenuFM},
                  {3, kScnBarsGroupMenuLC, kScnBarsGroupMenuLM},
                  {4, kScnBarsGroupMenuMC, kScnBarsGroupMenuMM}};
    const struct {
        ScnBarsSplitState s;
        int nCommand, nMenu;
    } states[] = {
        {{"idle", FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE}, 0, 0},
        {{"checked", FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE}, 3, 0},
        {{"checked and hot", TRUE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE}, 3, 5},
        {{"focused", FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE}, 6, 5},
        {{"command part hot", TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE}, 1, 5},
        {{"command part hot, pressed", TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE}, 2, 5},
        {{"command part hot, checked", TRUE, TRUE, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE}, 4, 5},
        {{"menu part hot", TRUE, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE}, 6, 1},
        {{"menu part hot, checked", TRUE, FALSE, TRUE, FALSE, FALSE, TRUE, FALSE, FALSE}, 3, 1},
        {{"disabled", TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE}, 0, 0},
        {{"disabled, checked", FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, TRUE, FALSE}, 5, 4},
        {{"dropped down", FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE}, 6, 3},
        {{"dropped down, menu part hot", TRUE, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, TRUE}, 6, 3},
    };
    for (const auto& p : places) {
        for (const auto& c : states) {
            SCOPED_TRACE(::testing::Message() << "place " << p.nLocation << ", " << c.s.name);
            ScnBarsSplitButton button;
            button.SetParts(CRect(0, 0, 20, 10), CRect(20, 0, 30, 10));
            button.SetLocationInGroup(p.nLocation);
            ScnBarsApply(button, c.s);
            DibCanvas canvas(30, 10, kScnBarsSentinel);
            EXPECT_EQ(QelNoColor, m_pLook->OnFillRibbonButton(&canvas.cdc(), &button));
            for (const CPoint& pt : {CPoint(0, 0), CPoint(10, 5), CPoint(19, 9)})
                EXPECT_EQ(c.nCommand, ScenicRowOf(p.nCommandImage, canvas.Pixel(pt.x, pt.y))) << pt.x;
            for (const CPoint& pt : {CPoint(20, 0), CPoint(25, 5), CPoint(29, 9)})
                EXPECT_EQ(c.nMenu, ScenicRowOf(p.nMenuImage, canvas.Pixel(pt.x, pt.y))) << pt.x;
        }
    }
}

// A dropped-down split button in a group that keeps its checked look for
// its menu takes command image 3 (else 6, above); its menu part 3.
TEST_F(ScenicBarRowsRibbon, DroppedGroupSplitButtonKeepingItsCheckedLook) {
    ScnBarsKeepCheckedSplitButton button;
    button.SetParts(CRect(0, 0, 20, 10), CRect(20, 0, 30, 10));
    button.SetLocationInGroup(2);
    button.SetDropped(TRUE);
    DibCanvas canvas(30, 10, kScnBarsSentinel);
    EXPECT_EQ(QelNoColor, m_pLook->OnFillRibbonButton(&canvas.cdc(), &button));
    EXPECT_EQ(3, ScenicRowOf(kScnBarsGroupMenuFC, canvas.Pixel(10, 5)));
    EXPECT_EQ(3, ScenicRowOf(kScnBarsGroupMenuFM, canvas.Pixel(25, 5)));
}

// A split button outside groups: the vertical pair when the menu part lies
// below the command part, else the horizontal pair; nothing unless pressed,
// checked or hot. Images (command, menu; -1 none): dropped down (5, 2);
// pressed with the command part highlighted (1, 4); the menu part
// highlighted: command 3 checked, else 5, menu 4 pressed, else 0; the
// command part only: command 3 checked, else 0, menu 4; neither part:
// checked (2, 2), focused (5, 4).
TEST_F(ScenicBarRowsRibbon, SplitButtonPartsByOrientationAndState) {
    const struct {
        ScnBarsSplitState s;
        int nCommand, nMenu;
    } states[] = {
        {{"idle", FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE}, -1, -1},
        {{"command part hot", TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE}, 0, 4},
        {{"command part hot, checked", TRUE, TRUE, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE}, 3, 4},
        {{"command part hot, pressed", TRUE, TRUE, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE}, 1, 4},
        {{"menu part hot", TRUE, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE, FALSE}, 5, 0},
        {{"menu part hot, checked", TRUE, FALSE, TRUE, FALSE, FALSE, TRUE, FALSE, FALSE}, 3, 0},
        {{"menu part hot, pressed", TRUE, FALSE, TRUE, FALSE, TRUE, FALSE, FALSE, FALSE}, 5, 4},
        {{"checked", FALSE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE, FALSE}, 2, 2},
        {{"focused", FALSE, FALSE, FALSE, TRUE, FALSE, FALSE, FALSE, FALSE}, 5, 4},
        {{"dropped down", FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, TRUE}, 5, 2},
        {{"disabled, hot", TRUE, TRUE, FALSE, FALSE, FALSE, FALSE, TRUE, FALSE}, -1, -1},
    };
    for (BOOL bBelow : {TRUE, FALSE}) {
        const CRect rectCommand = bBelow ? CRect(0, 0, 20, 18) : CRect(0, 0, 14, 30);
        const CRect rectMenu = bBelow ? CRect(0, 18, 20, 30) : CRect(14, 0, 20, 30);
        const int nCommandImage = bBelow ? kScnBarsSplitVC : kScnBarsSplitHC;
        const int nMenuImage = bBelow ? kScnBarsSplitVM : kScnBarsSplitHM;
        for (const auto& c : states) {
            SCOPED_TRACE(::testing::Message() << (bBelow ? "menu below, " : "menu right, ") << c.s.name);
            ScnBarsSplitButton button;
            button.SetParts(rectCommand, rectMenu);
            ScnBarsApply(button, c.s);
            DibCanvas canvas(20, 30, kScnBarsSentinel);
            m_pLook->OnFillRibbonButton(&canvas.cdc(), &button);
            if (c.nCommand < 0 && c.nMenu < 0) {
                EXPECT_EQ(20 * 30, canvas.Count(kScnBarsSentinel));
                continue;
            }
            EXPECT_EQ(c.nCommand, ScenicRowOf(nCommandImage, canvas.Pixel(rectCommand.left, rectCommand.top)));
            EXPECT_EQ(c.nCommand,
                      ScenicRowOf(nCommandImage, canvas.Pixel(rectCommand.right - 1, rectCommand.bottom - 1)));
            EXPECT_EQ(c.nMenu, ScenicRowOf(nMenuImage, canvas.Pixel(rectMenu.left, rectMenu.top)));
            EXPECT_EQ(c.nMenu, ScenicRowOf(nMenuImage, canvas.Pixel(rectMenu.right - 1, rectMenu.bottom - 1)));
        }
    }
}

// A ribbon button that asks to keep its checked look inside panel menus
// (its extra flag, as edits set it).
class ScnBarsKeepCheckedButton : public CQelPRibbonButton {
public:
    ScnBarsKeepCheckedButton(BOOL bAsks) : CQelPRibbonButton(1, _T("Plain")) { m_bExtraFlag = bAsks; }
};

// Inside a panel menu a checked button loses its checked look unless it asks
// to keep it: a checked plain button draws nothing there and a hot one the
// hot image 0, where outside the menu, or asking, they take 2 and 3 (of the
// big plain button, for a button 4 pixels high).
TEST_F(ScenicBarRowsRibbon, CheckedLookInsidePanelMenusByTheButtonsAnswer) {
    for (BOOL bAsks : {FALSE, TRUE}) {
        for (BOOL bInMenu : {FALSE, TRUE}) {
            for (BOOL bHot : {FALSE, TRUE}) {
                SCOPED_TRACE(::testing::Message()
                             << "asks " << bAsks << ", in a panel menu " << bInMenu << ", hot " << bHot);
                CQelPRibbonPanel panel(_T("Panel"));
                panel.SetMenuMode(TRUE);
                CQelPRibbonPanelMenuBar menuBar(&panel);
                ScnBarsKeepCheckedButton button(bAsks);
                button.SetRect(CRect(0, 0, 20, 4));  // the big image (four frames)
                if (bInMenu) button.SetParentMenu(&menuBar);
                ASSERT_EQ(bInMenu ? 1 : 0, button.GetMenuPanelMode());
                button.SetChecked(TRUE);
                button.SetHighlighted(bHot);
                DibCanvas canvas(20, 4, kScnBarsSentinel);
                const COLORREF clrText = m_pLook->OnFillRibbonButton(&canvas.cdc(), &button);
                const int nFrame = bInMenu && !bAsks ? (bHot ? 0 : -1) : (bHot ? 3 : 2);
                if (nFrame < 0) {
                    EXPECT_EQ(20 * 4, canvas.Count(kScnBarsSentinel));
                    EXPECT_EQ(m_pLook->m_ButtonText.clrNormal, clrText);
                    continue;
                }
                EXPECT_EQ(nFrame, ScenicRowOf(kScnBarsBigButton, canvas.Pixel(10, 1)));
                EXPECT_EQ(m_pLook->m_ButtonText.clrHighlighted, clrText);
            }
        }
    }
}

// The drop-down arrow: the arrow strip's first image, its second when
// disabled, at its own size centred in the rectangle.
TEST_F(ScenicBarRowsRibbon, DropDownArrowFromTheStripCentred) {
    for (BOOL bDisabled : {FALSE, TRUE}) {
        SCOPED_TRACE(::testing::Message() << "disabled " << bDisabled);
        DibCanvas canvas(20, 12, kScnBarsSentinel);
        m_pLook->OnDrawDropDownArrow(&canvas.cdc(), CRect(0, 0, 20, 12), bDisabled);
        // 4 x 4 at ((20 - 4) / 2, (12 - 4) / 2) = (8, 4).
        EXPECT_EQ(bDisabled ? 1 : 0, ScenicRowOf(kScnBarsDropDownArrows, canvas.Pixel(8, 4)));
        EXPECT_EQ(bDisabled ? 1 : 0, ScenicRowOf(kScnBarsDropDownArrows, canvas.Pixel(11, 7)));
        EXPECT_EQ(16, canvas.CountOther(kScnBarsSentinel));
    }
}

// A recent file without a pin tracks no command or menu part: under the
// mouse it is a highlighted item and takes the small button image over its
// whole rectangle.
TEST_F(ScenicBarRowsRibbon, RecentFileWithoutPinHotWhole) {
    for (BOOL bHot : {FALSE, TRUE}) {
        SCOPED_TRACE(::testing::Message() << "hot " << bHot);
        CQelPRecentFileButton file(1, _T("1 report.txt"));
        file.SetRect(CRect(0, 0, 40, 3));
        file.SetHighlighted(bHot);
        if (bHot) file.OnMouseMove(CPoint(20, 1));
        ASSERT_FALSE(file.IsCommandAreaHighlighted());
        DibCanvas canvas(40, 3, kScnBarsSentinel);
        int nState = 0;
        EXPECT_EQ(QelNoColor, m_pLook->OnFillRibbonRecentFileButton(&canvas.cdc(), &file, nState));
        EXPECT_EQ(1, nState);
        if (!bHot) {
            EXPECT_EQ(40 * 3, canvas.Count(kScnBarsSentinel));
            continue;
        }
        for (int x : {0, 20, 39}) EXPECT_EQ(0, ScenicRowOf(kScnBarsSmallButton, canvas.Pixel(x, 1))) << x;
    }
}

// A popup menu's resize bar: the resize bar image over the rectangle, then
// the grip of the kind: kind 1 the two-way grip at the bottom right, kind 3
// the two-way grip for the top at the top right, other kinds the vertical
// grip centred (each grip 4 x 4).
TEST_F(ScenicBarRowsRibbon, MenuResizeBarAndItsGripByKind) {
    const int kResizeBar = 60, kGripHV = 61, kGripHVT = 62, kGripV = 63;
    const struct {
        int nKind, nGrip;
        CRect rectGrip;
    } kinds[] = {
        {1, kGripHV, CRect(26, 8, 30, 12)}, {3, kGripHVT, CRect(26, 0, 30, 4)}, {2, kGripV, CRect(13, 4, 17, 8)}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(::testing::Message() << "kind " << k.nKind);
        DibCanvas canvas(30, 12, kScnBarsSentinel);
        m_pLook->OnDrawMenuResizeBar(&canvas.cdc(), CRect(0, 0, 30, 12), k.nKind);
        EXPECT_EQ(16, canvas.Count(ScenicRow(k.nGrip, 0)));
        EXPECT_EQ(16, canvas.Count(ScenicRow(k.nGrip, 0), k.rectGrip));
        EXPECT_EQ(30 * 12 - 16, canvas.Count(ScenicRow(kResizeBar, 0)));
    }
}

// With the style not active (style 2 reads no description), the check box
// and radio slots still go through the themed drawing while the BUTTON
// class is open: the theme's check box (part 3) and radio button (part 2)
// parts; with the class closed the plain look draws, no theme part.
TEST(ScenicBarRowsOutsideTheStyle, CheckBoxAndRadioThemedWhileTheButtonClassIsOpen) {
    for (bool bOpen : {true, false}) {
        SCOPED_TRACE(bOpen ? "BUTTON open" : "BUTTON closed");
        ScenicScope scope;
        DisplayRecordScope display;
        display.SetWindows(DisplayRecordScope::Windows::Win8);
        FakeThemeData fake(bOpen ? std::initializer_list<const wchar_t*>{L"BUTTON"}
                                 : std::initializer_list<const wchar_t*>{});
        CFixtureScenic* pLook = InstallFixtureScenic(L"MAIN", 2);
        ASSERT_NE(nullptr, pLook);
        ASSERT_FALSE(pLook->IsStyleActive());
        DibCanvas box(16, 16, kScnBarsSentinel), radio(16, 16, kScnBarsSentinel);
        pLook->OnDrawCheckBoxEx(&box.cdc(), CRect(0, 0, 16, 16), 1, FALSE, FALSE, TRUE);
        pLook->OnDrawRadioButton(&radio.cdc(), CRect(0, 0, 16, 16), TRUE, FALSE, FALSE, TRUE);
        const FakeThemeData::Part boxPart = FakeThemeData::Decode(box.Pixel(8, 8));
        const FakeThemeData::Part radioPart = FakeThemeData::Decode(radio.Pixel(8, 8));
        if (bOpen) {
            EXPECT_EQ(L"BUTTON", boxPart.cls);
            EXPECT_EQ(3, boxPart.nPart);
            EXPECT_EQ(L"BUTTON", radioPart.cls);
            EXPECT_EQ(2, radioPart.nPart);
        } else {
            EXPECT_TRUE(boxPart.cls.empty());
            EXPECT_TRUE(radioPart.cls.empty());
            EXPECT_NE(0, box.CountOther(kScnBarsSentinel)) << "the plain look's box";
            EXPECT_NE(0, radio.CountOther(kScnBarsSentinel)) << "the plain look's radio button";
        }
    }
}
