// The Carbon skin's bars and menus with the fixture FIX_CARBON: the popup
// menus' light background, gutter and separator, menu labels, the system
// buttons of a maximised child's menu bar, tear-off captions, menu and tasks
// pane scroll buttons, the customize lists' items, outlook scroll button
// frames, menu image colour variants and the tab frame brushes. Expected
// pictures are built from the steps each element is made of (the draw
// manager's gradient with the colours named, frames in one colour).
#include <afxwin.h>

#include <cstdlib>
#include <gtest/gtest.h>

#include "CQelPColorBar.h"
#include "CQelPDrawManager.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPStatusBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarMenuButton.h"
#include "CaptionedFrame.h"
#include "CarbonLookTest.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "TestWindow.h"

namespace {

const COLORREF kSentinelBars = RGB(1, 200, 3);
// FIX_CARBON's colours.
const COLORREF kCarbonItemBorder = RGB(7, 8, 9);
const COLORREF kCarbonSeparator1Bars = RGB(1, 2, 3);
const COLORREF kCarbonSeparator2Bars = RGB(4, 5, 6);
const COLORREF kCarbonBarBkgnd = RGB(33, 33, 33);
const COLORREF kCarbonPressedBorder = RGB(0, 0, 200);
// The fixture's toolbar button image: five 4 x 2 frames.
const int kCarbonToolBarButtonImage = 123;

class CarbonBars : public CarbonLoadedTest {};

// A one-colour frame.
void CarbonFrame(DibCanvas& canvas, const CRect& rect, COLORREF clr) { canvas.cdc().Draw3dRect(rect, clr, clr); }

void CarbonGradient(DibCanvas& canvas, const CRect& rect, COLORREF clrStart, COLORREF clrFinish, BOOL bHorz) {
    CQelPDrawManager(canvas.cdc()).FillGradient(rect, clrStart, clrFinish, bHorz);
}

}  // namespace

// A popup menu: the clip rectangle in the menu's light colour, the image
// column in the gutter gradient and the two menu separator lines right of
// it; a menu without images gets the light colour only.
TEST_F(CarbonBars, PopupMenuGutterAndSeparator) {
    const int nColumn = CQelPPopupMenuBar().GetImageColumnWidth();
    ASSERT_GT(nColumn, 4);
    for (BOOL bImages : {TRUE, FALSE}) {
        SCOPED_TRACE(bImages ? "with images" : "without images");
        CQelPPopupMenuBar menuBar;
        menuBar.m_bNoImageColumn = !bImages;
        DibCanvas canvas(120, 40, kSentinelBars);
        m_pLook->OnFillBarBackground(&canvas.cdc(), &menuBar, CRect(0, 0, 120, 40), CRect(0, 0, 120, 40), FALSE);
        EXPECT_EQ(kCarbonMenuLight, canvas.Pixel(119, 20));
        EXPECT_EQ(kCarbonMenuLight, canvas.Pixel(nColumn + 2, 20));
        if (bImages) {
            EXPECT_EQ(kCarbonGutter, canvas.Pixel(1, 0)) << "the column is not deflated";
            EXPECT_EQ(kCarbonGutter, canvas.Pixel(nColumn - 1, 39));
            EXPECT_EQ(kCarbonSeparator1Bars, canvas.Pixel(nColumn, 20));
            EXPECT_EQ(kCarbonSeparator2Bars, canvas.Pixel(nColumn + 1, 20));
        } else {
            EXPECT_EQ(kCarbonMenuLight, canvas.Pixel(1, 0));
            EXPECT_EQ(kCarbonMenuLight, canvas.Pixel(nColumn, 20));
        }
    }
}

// A menu label: the group background brush, else the bars' background; its
// text the group text colour, else the theme text.
TEST_F(CarbonBars, MenuLabelFillAndText) {
    const COLORREF kGroupBack = RGB(15, 16, 17), kGroupText = RGB(18, 19, 20);
    m_pLook->m_brMenuGroupBack.DeleteObject();
    ASSERT_TRUE(m_pLook->m_brMenuGroupBack.CreateSolidBrush(kGroupBack));
    m_pLook->m_clrMenuGroupText = kGroupText;
    DibCanvas canvas(30, 10, kSentinelBars);
    EXPECT_EQ(kGroupText, m_pLook->OnDrawMenuLabel(&canvas.cdc(), CRect(0, 0, 30, 10)));
    EXPECT_EQ(30 * 10, canvas.Count(kGroupBack)) << "no separator line";

    m_pLook->m_brMenuGroupBack.DeleteObject();
    m_pLook->m_clrMenuGroupText = QelNoColor;
    ASSERT_EQ(kCarbonBarBkgnd, m_pLook->clrBarBackground);
    DibCanvas plain(30, 10, kSentinelBars);
    EXPECT_EQ(g_QelGlobalData.clrThemeText, m_pLook->OnDrawMenuLabel(&plain.cdc(), CRect(0, 0, 30, 10)));
    EXPECT_EQ(30 * 10, plain.Count(kCarbonBarBkgnd));
}

// The system buttons of a maximised child's menu bar: the mini-frame button
// image (pressed: 2 hot, else 0; otherwise 1 hot, else 0; the close button's
// three images follow), none when disabled; the glyph (minimize 3, restore
// 4, close 5) dark gray disabled, white pressed or hot, else gray.
TEST_F(CarbonBars, MenuSystemButtonsByState) {
    const struct {
        const char* pszName;
        UINT nCommand;
        UINT nStyle;
        BOOL bHot;
        int nFrame;  // -1: no background
        int nGlyph;
        int nVariant;
    } cases[] = {
        {"minimize", SC_MINIMIZE, 0, FALSE, 0, 3, CQelPMenuImages::ImageGray},
        {"minimize hot", SC_MINIMIZE, 0, TRUE, 1, 3, CQelPMenuImages::ImageWhite},
        {"restore pressed", SC_RESTORE, TBBS_PRESSED, FALSE, 0, 4, CQelPMenuImages::ImageWhite},
        {"restore pressed hot", SC_RESTORE, TBBS_PRESSED, TRUE, 2, 4, CQelPMenuImages::ImageWhite},
        {"close", SC_CLOSE, 0, FALSE, 3, 5, CQelPMenuImages::ImageGray},
        {"close hot", SC_CLOSE, 0, TRUE, 4, 5, CQelPMenuImages::ImageWhite},
        {"close pressed hot", SC_CLOSE, TBBS_PRESSED, TRUE, 5, 5, CQelPMenuImages::ImageWhite},
        {"close disabled", SC_CLOSE, TBBS_DISABLED, TRUE, -1, 5, CQelPMenuImages::ImageDkGray},
    };
    const CRect rect(0, 0, 16, 14);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        DibCanvas canvas(16, 14, kSentinelBars), expected(16, 14, kSentinelBars);
        m_pLook->OnDrawMenuSystemButton(&canvas.cdc(), rect, c.nCommand, c.nStyle, c.bHot);
        if (c.nFrame >= 0) {
            EXPECT_EQ(c.nFrame, FixtureRowOf(kCarbonMiniSysBtnImage, canvas.Pixel(0, 0)));
            m_pLook->m_ctrlMiniSysBtn.Draw(&expected.cdc(), rect, c.nFrame);
        } else {
            EXPECT_EQ(kSentinelBars, canvas.Pixel(0, 0));
        }
        CQelPMenuImages::DrawCentered(&expected.cdc(), c.nGlyph, rect, c.nVariant);
        EXPECT_TRUE(canvas.SameColors(expected));
    }
    // Another command: the 2007 button.
    DibCanvas own(16, 14, kSentinelBars), inherited(16, 14, kSentinelBars);
    m_pLook->OnDrawMenuSystemButton(&own.cdc(), rect, SC_MAXIMIZE, 0, TRUE);
    m_pLook->CQelPVisualManager2007::OnDrawMenuSystemButton(&inherited.cdc(), rect, SC_MAXIMIZE, 0, TRUE);
    EXPECT_TRUE(own.SameColors(inherited));
}

// A tear-off caption: the toolbar gradient from dark to light; highlighted
// the highlight gradient framed in the menu item border.
TEST_F(CarbonBars, TearOffCaptionGradientByHighlight) {
    const CRect rect(0, 0, 40, 8);
    for (BOOL bActive : {FALSE, TRUE}) {
        SCOPED_TRACE(bActive ? "highlighted" : "plain");
        DibCanvas canvas(40, 8, kSentinelBars), expected(40, 8, kSentinelBars);
        m_pLook->OnDrawTearOffCaption(&canvas.cdc(), rect, bActive);
        if (bActive) {
            CarbonGradient(expected, rect, m_pLook->clrHighlightGradientDark, m_pLook->clrHighlightGradientLight, TRUE);
            CarbonFrame(expected, rect, kCarbonItemBorder);
        } else {
            CarbonGradient(expected, rect, m_pLook->clrToolBarGradientDark, m_pLook->clrToolBarGradientLight, TRUE);
        }
        m_pLook->m_ToolBarTear.DrawEx(&expected.cdc(), rect, 0, 1, 1);
        EXPECT_TRUE(canvas.SameColors(expected));
        EXPECT_EQ(bActive, canvas.Pixel(0, 0) == kCarbonItemBorder) << "framed only when highlighted";
    }
}

// Menu scroll buttons: the lower from light to dark, the upper a pixel
// higher from dark to light; highlighted in the checked gradient, framed in
// the menu item border; the down (0) or up (7) glyph in black.
TEST_F(CarbonBars, MenuScrollButtons) {
    const CRect rect(0, 1, 30, 13);
    for (BOOL bDown : {TRUE, FALSE}) {
        for (BOOL bHot : {FALSE, TRUE}) {
            SCOPED_TRACE(::testing::Message() << (bDown ? "lower" : "upper") << (bHot ? " hot" : ""));
            DibCanvas canvas(30, 14, kSentinelBars), expected(30, 14, kSentinelBars);
            m_pLook->OnDrawMenuScrollButton(&canvas.cdc(), rect, bDown, bHot, FALSE, FALSE);
            const COLORREF d = bHot ? m_pLook->clrHighlightCheckedGradientDark : m_pLook->clrHighlightGradientDark;
            const COLORREF l = bHot ? m_pLook->clrHighlightCheckedGradientLight : m_pLook->clrHighlightGradientLight;
            CRect rectFill = rect;
            if (!bDown) rectFill.top--;
            CarbonGradient(expected, rectFill, bDown ? l : d, bDown ? d : l, TRUE);
            if (bHot) CarbonFrame(expected, rectFill, kCarbonItemBorder);
            CQelPMenuImages::DrawCentered(&expected.cdc(), bDown ? 0 : 7, rect, CQelPMenuImages::ImageBlack);
            EXPECT_TRUE(canvas.SameColors(expected));
            EXPECT_EQ(bDown, canvas.Pixel(15, 0) == kSentinelBars) << "the upper button reaches a pixel higher";
        }
    }
}

// The tasks pane's scroll button: a pixel higher, the highlight gradient,
// or hot the checked gradient framed in the pressed button border; the
// caller's glyph in black in the rectangle as given.
TEST_F(CarbonBars, TasksPaneScrollButton) {
    const RECT rc = {0, 1, 30, 13};
    for (BOOL bHot : {FALSE, TRUE}) {
        SCOPED_TRACE(bHot ? "hot" : "plain");
        DibCanvas canvas(30, 14, kSentinelBars), expected(30, 14, kSentinelBars);
        m_pLook->OnDrawTasksPaneScrollButton(&canvas.cdc(), &rc, 1, 7, bHot);
        CRect rectFill = rc;
        rectFill.top--;
        if (bHot) {
            CarbonGradient(expected, rectFill, m_pLook->clrHighlightCheckedGradientDark,
                           m_pLook->clrHighlightCheckedGradientLight, TRUE);
            CarbonFrame(expected, rectFill, kCarbonPressedBorder);
        } else {
            CarbonGradient(expected, rectFill, m_pLook->clrHighlightGradientDark, m_pLook->clrHighlightGradientLight,
                           TRUE);
        }
        CQelPMenuImages::DrawCentered(&expected.cdc(), 7, CRect(rc), CQelPMenuImages::ImageBlack);
        EXPECT_TRUE(canvas.SameColors(expected));
        EXPECT_EQ(bHot ? kCarbonPressedBorder : canvas.Pixel(1, 0), canvas.Pixel(0, 0));
    }
}

// A customize list's item from the left edge 0: selected the highlight
// gradient framed in the pressed button border (text: the highlighted menu
// item's); otherwise the window colour with the image column in the toolbar
// gradient across (text: the window text).
TEST_F(CarbonBars, ButtonsListItem) {
    const CRect rect(5, 0, 80, 20);
    DibCanvas selected(80, 20, kSentinelBars), expected(80, 20, kSentinelBars);
    CQelPToolbarMenuButton button;
    EXPECT_EQ(m_pLook->GetHighlightedMenuItemTextColor(&button),
              m_pLook->OnDrawButtonsListItem(&selected.cdc(), rect, TRUE));
    const CRect rectFromZero(0, 0, 80, 20);
    CarbonGradient(expected, rectFromZero, m_pLook->clrHighlightGradientDark, m_pLook->clrHighlightGradientLight, TRUE);
    CarbonFrame(expected, rectFromZero, kCarbonPressedBorder);
    EXPECT_TRUE(selected.SameColors(expected));
    EXPECT_EQ(kCarbonPressedBorder, selected.Pixel(0, 10));

    DibCanvas plain(80, 20, kSentinelBars), expectedPlain(80, 20, kSentinelBars);
    EXPECT_EQ(g_QelGlobalData.clrWindowText, m_pLook->OnDrawButtonsListItem(&plain.cdc(), rect, FALSE));
    expectedPlain.cdc().FillSolidRect(rectFromZero, g_QelGlobalData.clrWindow);
    SIZE sizeImage;
    CQelPToolBar::GetMenuImageSize(sizeImage);
    const int nColumn = m_pLook->GetMenuImageMargin() + sizeImage.cx + 2;
    CarbonGradient(expectedPlain, CRect(0, 0, nColumn, 20), m_pLook->clrToolBarGradientLight,
                   m_pLook->clrToolBarGradientDark, FALSE);
    EXPECT_TRUE(plain.SameColors(expectedPlain));
    EXPECT_EQ(g_QelGlobalData.clrWindow, plain.Pixel(nColumn, 10));
}

// An outlook scroll button's frame: hot in the menu item border, else the
// toolbar's light colour at the top left and its bottom line at the bottom
// right.
TEST_F(CarbonBars, OutlookScrollButtonFrame) {
    // FIX_CARBON gives no bottom line colour: one for the frame's lower right.
    m_pLook->clrToolBarBottomLine = RGB(100, 0, 0);
    CRect rect(2, 2, 22, 12);
    DibCanvas hot(24, 14, kSentinelBars), plain(24, 14, kSentinelBars);
    m_pLook->OnDrawOutlookScrollButtonBorder(&hot.cdc(), rect, TRUE, FALSE);
    EXPECT_EQ(kCarbonItemBorder, hot.Pixel(2, 2));
    EXPECT_EQ(kCarbonItemBorder, hot.Pixel(21, 11));
    EXPECT_EQ(kSentinelBars, hot.Pixel(10, 6));
    m_pLook->OnDrawOutlookScrollButtonBorder(&plain.cdc(), rect, FALSE, FALSE);
    EXPECT_EQ(m_pLook->clrToolBarGradientLight, plain.Pixel(2, 6));
    EXPECT_EQ(m_pLook->clrToolBarBottomLine, plain.Pixel(21, 6));
    EXPECT_NE(m_pLook->clrToolBarGradientLight, m_pLook->clrToolBarBottomLine);
}

// The colour variant of a menu item's image: gray disabled, black when
// either flag is given, else white; outside the bitmap look the base answer.
TEST_F(CarbonBars, MenuImageColourVariants) {
    CQelPToolbarMenuButton button;
    EXPECT_EQ(CQelPMenuImages::ImageGray, m_pLook->GetMenuImageDrawState(&button, 1, 1, TRUE));
    EXPECT_EQ(CQelPMenuImages::ImageBlack, m_pLook->GetMenuImageDrawState(&button, 1, 0, FALSE));
    EXPECT_EQ(CQelPMenuImages::ImageBlack, m_pLook->GetMenuImageDrawState(&button, 0, 1, FALSE));
    EXPECT_EQ(CQelPMenuImages::ImageWhite, m_pLook->GetMenuImageDrawState(&button, 0, 0, FALSE));
    g_QelGlobalData.nBitsPerPixel = 8;
    EXPECT_EQ(m_pLook->CQelPVisualManager::GetMenuImageDrawState(&button, 0, 0, FALSE),
              m_pLook->GetMenuImageDrawState(&button, 0, 0, FALSE));
}

// A tab window's frame brushes are the theme-face toolbar brush, on any display.
TEST_F(CarbonBars, TabFrameBrushesAreTheToolbarLightBrush) {
    for (int nBits : {32, 8}) {
        SCOPED_TRACE(nBits);
        g_QelGlobalData.nBitsPerPixel = nBits;
        COLORREF clr[6] = {};
        CBrush* pbrFace = NULL;
        CBrush* pbrBlack = NULL;
        m_pLook->GetTabFrameColors(NULL, clr[0], clr[1], clr[2], clr[3], clr[4], clr[5], pbrFace, pbrBlack);
        EXPECT_EQ(&m_pLook->brToolBarGradientLight, pbrFace);
        EXPECT_EQ(&m_pLook->brToolBarGradientLight, pbrBlack);
    }
}

// A status bar: "STATUSBAR"/"BACK" image 0 over the bar widened by the
// frame's borders (left, right, below), whether the frame is active or not,
// and the top/bottom border's second image along its top, 2 wider each side.
TEST_F(CarbonBars, StatusBarBackAndTopLineInBothFrameStates) {
    CaptionedFrame<CQelPFrameWnd> frame;
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    CQelPStatusBar statusBar;
    ASSERT_TRUE(statusBar.Create(NULL, WS_CHILD | WS_VISIBLE,
                                 CRect(0, rectClient.bottom - 20, rectClient.right, rectClient.bottom), &frame,
                                 0xE801));
    const int cx = rectClient.Width();
    for (BOOL bActive : {TRUE, FALSE}) {
        SCOPED_TRACE(bActive ? "active" : "inactive");
        frame.m_nFlags &= ~WF_STAYACTIVE;
        m_pLook->OnNcActivate(&frame, bActive);
        DibCanvas canvas(cx, 20, kSentinelBars);
        m_pLook->OnFillBarBackground(&canvas.cdc(), &statusBar, CRect(0, 0, cx, 20), CRect(0, 0, cx, 20), FALSE);
        EXPECT_EQ(0, FixtureRowOf(kCarbonStatusBackImage, canvas.Pixel(cx / 2, 10)));
        EXPECT_EQ(0, FixtureRowOf(kCarbonStatusBackImage, canvas.Pixel(0, 19)));
        EXPECT_EQ(1, FixtureRowOf(kCarbonTopBottomImage, canvas.Pixel(cx / 2, 0)));
        EXPECT_EQ(1, FixtureRowOf(kCarbonTopBottomImage, canvas.Pixel(0, 1)));
        EXPECT_EQ(0, FixtureRowOf(kCarbonStatusBackImage, canvas.Pixel(cx / 2, 2)));
    }
    statusBar.DestroyWindow();
}

// Buttons on a colour bar: the toolbar button image by flags and state
// (checked and disabled 0, checked and pressed or hot 3, then pressed 2, hot
// one more than that or 1); none for a checked button at rest or a disabled
// one that is not checked.
TEST_F(CarbonBars, ColourBarButtonFramesByState) {
    const UINT kChecked = TBBS_CHECKED, kPressed = TBBS_PRESSED, kDisabled = TBBS_DISABLED;
    const CQelPVisualManager::QelButtonState kRegular = CQelPVisualManager::ButtonsIsRegular;
    const CQelPVisualManager::QelButtonState kHot = CQelPVisualManager::ButtonsIsHighlighted;
    const struct {
        const char* pszName;
        UINT nStyle;
        CQelPVisualManager::QelButtonState state;
        int nImage;  // -1: no frame
    } cases[] = {
        {"at rest", 0, kRegular, -1},
        {"hot", 0, kHot, 1},
        {"pressed", kPressed, kHot, 2},
        {"checked at rest", kChecked, kRegular, -1},
        {"checked hot", kChecked, kHot, 4},
        {"checked pressed", kChecked | kPressed, kRegular, 2},
        {"checked disabled", kChecked | kDisabled, kHot, 0},
        {"disabled hot", kDisabled, kHot, -1},
    };
    CQelPColorBar colorBar;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CQelPToolbarButton button;
        button.m_pWndParent = &colorBar;
        button.m_nStyle = c.nStyle;
        DibCanvas canvas(20, 20, kSentinelBars);
        m_pLook->OnDrawButtonBorder(&canvas.cdc(), &button, CRect(0, 0, 20, 20), c.state);
        if (c.nImage < 0)
            EXPECT_EQ(20 * 20, canvas.Count(kSentinelBars));
        else
            EXPECT_EQ(c.nImage, FixtureRowOf(kCarbonToolBarButtonImage, canvas.Pixel(0, 0)));
    }
}

// The show-all button of a popup menu: the XP highlight when pressed or hot,
// nothing at rest; another menu button gets the 2007 frame.
TEST_F(CarbonBars, ShowAllButtonOfAPopupMenu) {
    CQelPPopupMenuBar menuBar;
    CQelPShowAllButton showAll;
    showAll.m_pWndParent = &menuBar;
    const CRect rect(0, 0, 30, 16);
    DibCanvas rest(30, 16, kSentinelBars);
    m_pLook->OnDrawButtonBorder(&rest.cdc(), &showAll, rect, CQelPVisualManager::ButtonsIsRegular);
    EXPECT_EQ(30 * 16, rest.Count(kSentinelBars));
    for (auto state : {CQelPVisualManager::ButtonsIsPressed, CQelPVisualManager::ButtonsIsHighlighted}) {
        SCOPED_TRACE(state);
        DibCanvas canvas(30, 16, kSentinelBars), expected(30, 16, kSentinelBars);
        m_pLook->OnDrawButtonBorder(&canvas.cdc(), &showAll, rect, state);
        COLORREF clrText = QelNoColor;
        m_pLook->CQelPVisualManagerXP::OnHighlightMenuItem(&expected.cdc(), &showAll, rect, clrText);
        EXPECT_TRUE(canvas.SameColors(expected));
        EXPECT_GT(canvas.CountOther(kSentinelBars), 0);
    }
    CQelPToolbarMenuButton item;
    item.m_pWndParent = &menuBar;
    DibCanvas own(30, 16, kSentinelBars), inherited(30, 16, kSentinelBars);
    m_pLook->OnDrawButtonBorder(&own.cdc(), &item, rect, CQelPVisualManager::ButtonsIsHighlighted);
    m_pLook->CQelPVisualManager2007::OnDrawButtonBorder(&inherited.cdc(), &item, rect,
                                                        CQelPVisualManager::ButtonsIsHighlighted);
    EXPECT_TRUE(own.SameColors(inherited));
}

namespace {

// FIX_CARBON's status bar extension: one 4 x 4 frame with corners of 1.
const int kCarbonStatusBackExtImage = 133;

// A status bar with an extended area at its right end, as wide as a test sets.
class CarbonExtStatusBar : public CQelPStatusBar {
public:
    BOOL GetExtendedArea(CRect& rect) const override {
        rect = m_rectExt;
        return !m_rectExt.IsRectEmpty();
    }
    CRect m_rectExt;
};

}  // namespace

// A right-to-left popup menu draws its two separator lines inside the image
// column, ending at the column's right edge.
TEST_F(CarbonBars, RightToLeftPopupMenuSeparatorInsideTheColumn) {
    TestWindow window(WS_EX_LAYOUTRTL);
    CQelPPopupMenuBar menuBar;
    ASSERT_TRUE(menuBar.Attach(window.Hwnd()));
    const int nColumn = menuBar.GetImageColumnWidth();
    DibCanvas canvas(120, 40, kSentinelBars);
    m_pLook->OnFillBarBackground(&canvas.cdc(), &menuBar, CRect(0, 0, 120, 40), CRect(0, 0, 120, 40), FALSE);
    menuBar.Detach();
    EXPECT_EQ(kCarbonGutter, canvas.Pixel(nColumn - 3, 20));
    EXPECT_EQ(kCarbonSeparator1Bars, canvas.Pixel(nColumn - 2, 20));
    EXPECT_EQ(kCarbonSeparator2Bars, canvas.Pixel(nColumn - 1, 20));
    EXPECT_EQ(kCarbonMenuLight, canvas.Pixel(nColumn, 20));
    EXPECT_EQ(kCarbonMenuLight, canvas.Pixel(nColumn + 1, 20));
}

// The show-all item: an ellipse in the hot gradient's light colour, outlined
// (anti-aliased) in the pressed gradient's light colour, in a square as high as the item
// centred across it and a pixel smaller each way, with the show-all glyph.
TEST_F(CarbonBars, ShowAllItemsInAnEllipse) {
    const COLORREF clrFill = m_pLook->clrHighlightGradientLight, clrLine = m_pLook->clrHighlightDnGradientLight;
    ASSERT_NE(clrFill, clrLine);
    const CRect rect(0, 0, 40, 16);
    const CRect rectSquare(13, 1, 27, 15);  // 20 - 8 .. 20 + 8, less a pixel each way
    DibCanvas canvas(40, 16, kSentinelBars);
    m_pLook->OnDrawShowAllMenuItems(&canvas.cdc(), rect, CQelPVisualManager::ButtonsIsRegular);
    EXPECT_GT(canvas.Count(clrFill, rectSquare), 0);
    // The outline is anti-aliased: its pixel at the ellipse's left end lies
    // nearer the outline colour than the fill does.
    auto distance = [](COLORREF a, COLORREF b) {
        return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
               std::abs(GetBValue(a) - GetBValue(b));
    };
    const COLORREF clrEdge = canvas.Pixel(13, 8);
    EXPECT_NE(kSentinelBars, clrEdge);
    EXPECT_LT(distance(clrEdge, clrLine), distance(clrFill, clrLine));
    EXPECT_EQ(kSentinelBars, canvas.Pixel(13, 1)) << "the square's corner lies outside the ellipse";
    EXPECT_EQ(kSentinelBars, canvas.Pixel(26, 14));
    EXPECT_EQ(40 * 16 - rectSquare.Width() * rectSquare.Height(),
              canvas.Count(kSentinelBars) - canvas.Count(kSentinelBars, rectSquare))
        << "nothing outside the square";
}

// A status bar with an extended area: the back up to the area's left edge
// (plus the border), then "BACK_EXT" from one corner width left of the area
// to its right edge plus the border.
TEST_F(CarbonBars, StatusBarExtendedAreaTakesItsOwnBack) {
    CaptionedFrame<CQelPFrameWnd> frame;
    CRect rectClient;
    frame.GetClientRect(&rectClient);
    CarbonExtStatusBar statusBar;
    ASSERT_TRUE(statusBar.Create(NULL, WS_CHILD | WS_VISIBLE,
                                 CRect(0, rectClient.bottom - 20, rectClient.right, rectClient.bottom), &frame,
                                 0xE801));
    const int cx = rectClient.Width();
    ASSERT_GT(cx, 100);
    statusBar.m_rectExt = CRect(cx - 60, 0, cx, 20);
    DibCanvas canvas(cx, 20, kSentinelBars);
    m_pLook->OnFillBarBackground(&canvas.cdc(), &statusBar, CRect(0, 0, cx, 20), CRect(0, 0, cx, 20), FALSE);
    statusBar.DestroyWindow();
    EXPECT_EQ(0, FixtureRowOf(kCarbonStatusBackImage, canvas.Pixel(cx / 2, 10)));
    EXPECT_EQ(0, FixtureRowOf(kCarbonStatusBackImage, canvas.Pixel(cx - 62, 10)));
    EXPECT_EQ(0, FixtureRowOf(kCarbonStatusBackExtImage, canvas.Pixel(cx - 61, 10))) << "a corner width left";
    EXPECT_EQ(0, FixtureRowOf(kCarbonStatusBackExtImage, canvas.Pixel(cx - 30, 10)));
    EXPECT_EQ(0, FixtureRowOf(kCarbonStatusBackExtImage, canvas.Pixel(cx - 1, 19)));
}
