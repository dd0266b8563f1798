// The Windows-theme look's rows that the visual manager carries under other
// names (the menu button's split line, the header item, the item focus, the
// sub-menu offset, hot tabs, the outlook bar's pane caption and page
// buttons, the popup window's themed close button), its tasks, the erased
// backgrounds of tab and popup buttons, the ribbon palette icon, and the
// date-time button and grid corner mark that read their control's frame and
// size: the class, part and state each draws (read back from the pixels the
// fake theme fills or from the rectangles it records), and the fall-back
// with no class open.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "CQelPButton.h"
#include "CQelPDateTimeCtrl.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupWndButton.h"
#include "CQelPRibbonButton.h"
#include "CQelPTabWnd.h"
#include "CQelPTasksPaneTask.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager2003.h"
#include "CQelPWinXPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "FakeThemeData.h"
#include "QelGlobalData.h"
#include "QelVisualManagerRecords.h"
#include "TestWindow.h"
#include "WinXPThemeFixture.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);

// A popup window's button, in or out of the caption, closing or not.
class RowsPopupButton : public CQelPPopupWndButton {
public:
    RowsPopupButton(BOOL bCaption, BOOL bClose) {
        m_bIsCaptionButton = bCaption;
        m_bIsCloseButton = bClose;
    }
};

// A popup button whose content a test draws, as the button's painting does.
class ContentPopupButton : public RowsPopupButton {
public:
    using CQelPPopupWndButton::OnDrawContent;
    using RowsPopupButton::RowsPopupButton;
};

// The Windows-theme look as the application's look for the scope (made
// while the fake theme is installed), the plain look again afterwards.
class WinXPLookInstalled {
public:
    WinXPLookInstalled() { CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPWinXPVisualManager)); }
    ~WinXPLookInstalled() { CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager)); }
    WinXPLookInstalled(const WinXPLookInstalled&) = delete;
    WinXPLookInstalled& operator=(const WinXPLookInstalled&) = delete;
};

}  // namespace

class WinXPThemeRows : public WinXPThemeFixture {};

// ---------------------------------------------------------------------------
// Menus

TEST_F(WinXPThemeRows, MenuButtonSplitLineIsAToolbarSeparatorGrownByTwo) {
    FakeThemeData fake({L"TOOLBAR"});
    auto pLook = MakeLook();
    CQelPToolbarMenuButton button;
    // The strip the menu button hands over: 2 pixels at its arrow's left.
    const CRect strip(20, 6, 22, 24);
    DibCanvas across(40, 30, kWhite);
    pLook->OnDrawMenuButtonSeparator(&across.cdc(), &button, strip, TRUE, TRUE);
    EXPECT_EQ("TOOLBAR 5 0", FakeThemePartAt(across, 18, 15));
    EXPECT_EQ("TOOLBAR 5 0", FakeThemePartAt(across, 23, 25));
    EXPECT_EQ("-", FakeThemePartAt(across, 20, 26));
    EXPECT_EQ("-", FakeThemePartAt(across, 17, 15));
    EXPECT_EQ("-", FakeThemePartAt(across, 24, 15));
    EXPECT_EQ("TOOLBAR 5 0 top", FakeThemePartAt(across, 20, 4));
    EXPECT_EQ("-", FakeThemePartAt(across, 20, 3));

    // The part follows the last argument, which the menu button sets for its
    // upright strip on a vertical bar too: the toolbar separator (5) there,
    // the vertical bar's separator (6) only when it is clear.
    for (BOOL bLast : {TRUE, FALSE}) {
        SCOPED_TRACE(bLast ? "last argument set" : "last argument clear");
        DibCanvas down(40, 30, kWhite);
        pLook->OnDrawMenuButtonSeparator(&down.cdc(), &button, strip, FALSE, bLast);
        EXPECT_EQ(bLast ? "TOOLBAR 5 0" : "TOOLBAR 6 0", FakeThemePartAt(down, 21, 15));
    }

    // A split item of a popup menu keeps the XP look's separator (a toolbar
    // separator stretched over the arrow cell it hands over would paint out
    // the arrow's ground); so does every menu button while TOOLBAR is not
    // open.
    CQelPVisualManagerXP xp(TRUE);
    CQelPToolbarMenuButton item;
    item.m_bMenuMode = TRUE;
    DibCanvas mine(40, 30, kWhite), theirs(40, 30, kWhite);
    pLook->OnDrawMenuButtonSeparator(&mine.cdc(), &item, strip, TRUE, FALSE);
    xp.OnDrawMenuButtonSeparator(&theirs.cdc(), &item, strip, TRUE, FALSE);
    EXPECT_TRUE(mine.SameColors(theirs));
    EXPECT_EQ(0, mine.Count(FakeThemeData::PartColor(L"TOOLBAR", 5, 0)));

    fake.SetClassOpen(L"TOOLBAR", false);
    auto pClosed = MakeLook();
    DibCanvas closed(40, 30, kWhite), plain(40, 30, kWhite);
    pClosed->OnDrawMenuButtonSeparator(&closed.cdc(), &button, strip, TRUE, TRUE);
    xp.OnDrawMenuButtonSeparator(&plain.cdc(), &button, strip, TRUE, TRUE);
    EXPECT_TRUE(closed.SameColors(plain));
    EXPECT_GT(closed.CountOther(kWhite), 0);
}

TEST_F(WinXPThemeRows, SubMenusOpenOnePixelFromTheirMenu) {
    FakeThemeData fake({});
    EXPECT_EQ(1, MakeLook()->GetMenuPopupOffset());
    CQelPVisualManagerXP xp(TRUE);
    EXPECT_EQ(0, xp.GetMenuPopupOffset());
}

// ---------------------------------------------------------------------------
// Header items and the item focus

TEST_F(WinXPThemeRows, HeaderItemIsTheHeaderPartOrThePlainRaisedFrame) {
    FakeThemeData fake({L"HEADER"});
    auto pLook = MakeLook();
    DibCanvas canvas(40, 20, kWhite);
    EXPECT_TRUE(pLook->OnDrawGridHeaderItemBorder(NULL, &canvas.cdc(), CRect(2, 2, 38, 18), TRUE));
    EXPECT_EQ("HEADER 1 1 top", FakeThemePartAt(canvas, 20, 2));
    EXPECT_EQ("HEADER 1 1", FakeThemePartAt(canvas, 20, 17));
    EXPECT_EQ("-", FakeThemePartAt(canvas, 20, 18));

    // The 2003 look draws the same item through the same body.
    CQelPVisualManager2003 look2003;
    DibCanvas theirs(40, 20, kWhite);
    look2003.OnDrawGridHeaderItemBorder(NULL, &theirs.cdc(), CRect(2, 2, 38, 18), TRUE);
    EXPECT_TRUE(canvas.SameColors(theirs));

    // No HEADER: a raised frame, button highlight top-left, dark shadow
    // bottom-right.
    fake.SetClassOpen(L"HEADER", false);
    auto pClosed = MakeLook();
    DibCanvas plain(40, 20, kWhite);
    EXPECT_TRUE(pClosed->OnDrawGridHeaderItemBorder(NULL, &plain.cdc(), CRect(2, 2, 38, 18), FALSE));
    EXPECT_EQ(g_QelGlobalData.clrBtnHilite, plain.Pixel(2, 10));
    EXPECT_EQ(g_QelGlobalData.clrBtnHilite, plain.Pixel(20, 2));
    EXPECT_EQ(g_QelGlobalData.clrBtnDkShadow, plain.Pixel(37, 10));
    EXPECT_EQ(g_QelGlobalData.clrBtnDkShadow, plain.Pixel(20, 17));
}

// The header cell of the grid-like controls (row charts): the HEADER item
// while the class is open, else the plain face fill in a raised frame, button
// highlight top-left and dark shadow bottom-right.
TEST_F(WinXPThemeRows, HeaderCellIsTheHeaderPartOrTheFaceInARaisedFrame) {
    FakeThemeData fake({L"HEADER"});
    auto pLook = MakeLook();
    DibCanvas canvas(40, 20, kWhite);
    pLook->OnDrawRowChartHeaderCell(NULL, &canvas.cdc(), CRect(2, 2, 38, 18), FALSE);
    EXPECT_EQ("HEADER 1 1 top", FakeThemePartAt(canvas, 20, 2));
    EXPECT_EQ("HEADER 1 1", FakeThemePartAt(canvas, 20, 10));
    EXPECT_EQ("HEADER 1 1", FakeThemePartAt(canvas, 20, 17));
    EXPECT_EQ("-", FakeThemePartAt(canvas, 20, 18));

    fake.SetClassOpen(L"HEADER", false);
    auto pClosed = MakeLook();
    DibCanvas plain(40, 20, kWhite);
    pClosed->OnDrawRowChartHeaderCell(NULL, &plain.cdc(), CRect(2, 2, 38, 18), FALSE);
    EXPECT_EQ(g_QelGlobalData.clrThemeFace, plain.Pixel(20, 10));
    EXPECT_EQ(g_QelGlobalData.clrBtnHilite, plain.Pixel(2, 10));
    EXPECT_EQ(g_QelGlobalData.clrBtnHilite, plain.Pixel(20, 2));
    EXPECT_EQ(g_QelGlobalData.clrBtnDkShadow, plain.Pixel(37, 10));
    EXPECT_EQ(g_QelGlobalData.clrBtnDkShadow, plain.Pixel(20, 17));
    EXPECT_EQ(kWhite, plain.Pixel(20, 18));
}

TEST_F(WinXPThemeRows, ItemFocusIsAToolbarButtonWhileHotOrPressed) {
    FakeThemeData fake({L"TOOLBAR"});
    auto pLook = MakeLook();
    const struct {
        BOOL bHot, bPressed;
        const char* expected;
    } rows[] = {
        {FALSE, FALSE, "-"},
        {TRUE, FALSE, "TOOLBAR 1 2"},
        {FALSE, TRUE, "TOOLBAR 1 5"},
        {TRUE, TRUE, "TOOLBAR 1 6"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        QelHotPressedItem item;
        item.bHot = row.bHot;
        item.bPressed = row.bPressed;
        item.bChecked = TRUE;
        DibCanvas canvas(30, 20, kWhite);
        EXPECT_TRUE(pLook->OnFillCheckedItem(&canvas.cdc(), CRect(0, 0, 30, 20), &item));
        EXPECT_EQ(row.expected, FakeThemePartAt(canvas, 15, 10));
        if (!row.bHot && !row.bPressed) {
            EXPECT_EQ(0, canvas.CountOther(kWhite));
        }
    }
    // Without TOOLBAR the plain base fills a checked item with its dither.
    fake.SetClassOpen(L"TOOLBAR", false);
    auto pClosed = MakeLook();
    CQelPVisualManager plain(TRUE);
    QelHotPressedItem checked;
    checked.bChecked = TRUE;
    DibCanvas mine(30, 20, kWhite), theirs(30, 20, kWhite);
    pClosed->OnFillCheckedItem(&mine.cdc(), CRect(0, 0, 30, 20), &checked);
    plain.OnFillCheckedItem(&theirs.cdc(), CRect(0, 0, 30, 20), &checked);
    EXPECT_TRUE(mine.SameColors(theirs));
    EXPECT_GT(mine.CountOther(kWhite), 0);
}

// ---------------------------------------------------------------------------
// Tabs

TEST_F(WinXPThemeRows, TabsFollowTheMouseOnlyWithThemedTabs) {
    FakeThemeData fake({L"TAB"});
    auto pLook = MakeLook();
    CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
    EXPECT_TRUE(pLook->IsTabHoverTracked());
    CQelPWinXPVisualManager::s_bThemedTabs = FALSE;
    EXPECT_FALSE(pLook->IsTabHoverTracked());
    fake.SetClassOpen(L"TAB", false);
    auto pClosed = MakeLook();
    CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
    EXPECT_FALSE(pClosed->IsTabHoverTracked());
}

TEST_F(WinXPThemeRows, TabButtonsAreErasedWithTheTabAreaBehindThem) {
    FakeThemeData fake({L"TAB"});
    auto pLook = MakeLook();
    CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
    PopupHost host;
    CQelPTabWnd tabs, flat;
    ASSERT_TRUE(tabs.Create(CQelPTabWnd::STYLE_3D, CRect(0, 0, 200, 80), &host, 1, CQelPBaseTabWnd::LOCATION_TOP));
    ASSERT_TRUE(flat.Create(CQelPTabWnd::STYLE_FLAT, CRect(0, 0, 200, 80), &host, 2, CQelPBaseTabWnd::LOCATION_TOP));
    CRect rectTabs;
    tabs.GetTabsRect(rectTabs);
    ASSERT_GT(rectTabs.Height(), 4);
    // A button inside the tab strip, 10 pixels from its left and 1 from its top.
    CQelPButton button;
    const CRect rectButton(rectTabs.left + 10, rectTabs.top + 1, rectTabs.left + 30, rectTabs.top + 21);
    ASSERT_TRUE(button.Create(_T(""), WS_CHILD | BS_OWNERDRAW, rectButton, &tabs, 7));

    DibCanvas canvas(40, 30, kWhite);
    pLook->OnEraseTabsButton(&canvas.cdc(), CRect(0, 0, 20, 20), &button, &tabs);
    EXPECT_EQ("TAB 9 0", FakeThemePartAt(canvas, 10, 10));
    // Only the button is erased: the strip is clipped to it.
    EXPECT_EQ("-", FakeThemePartAt(canvas, 25, 10));
    EXPECT_EQ("-", FakeThemePartAt(canvas, 10, 25));
    // The strip starts above the button: its marked top row lies at -1.
    EXPECT_NE("TAB 9 0 top", FakeThemePartAt(canvas, 10, 0));

    // Flat tab windows and unthemed tabs keep the XP look's erase.
    CQelPVisualManagerXP xp(TRUE);
    for (CQelPTabWnd* pTabs : {&flat, &tabs}) {
        CQelPWinXPVisualManager::s_bThemedTabs = pTabs == &flat;
        DibCanvas mine(40, 30, kWhite), theirs(40, 30, kWhite);
        pLook->OnEraseTabsButton(&mine.cdc(), CRect(0, 0, 20, 20), &button, pTabs);
        xp.OnEraseTabsButton(&theirs.cdc(), CRect(0, 0, 20, 20), &button, pTabs);
        EXPECT_TRUE(mine.SameColors(theirs));
        EXPECT_EQ("-", FakeThemePartAt(mine, 10, 10));
    }
}

// ---------------------------------------------------------------------------
// Outlook bar

TEST_F(WinXPThemeRows, OutlookPaneCaptionIsAnInactiveCaptionFromVistaOn) {
    FakeThemeData fake({});
    auto pLook = MakeLook();
    DisplayRecordScope display;
    QelGlobalData& gd = g_QelGlobalData;
    gd.clrInactiveCaptionGradient = RGB(200, 0, 0);
    gd.clrInactiveCaption = RGB(0, 0, 200);
    gd.clrInactiveCaptionText = RGB(1, 2, 3);
    gd.clrThemeText = RGB(4, 5, 6);

    display.SetWindows(DisplayRecordScope::Windows::Vista);
    DibCanvas canvas(100, 20, kWhite);
    COLORREF clrText = 0;
    pLook->OnFillOutlookCaption(&canvas.cdc(), CRect(0, 0, 100, 20), clrText);
    EXPECT_EQ(RGB(1, 2, 3), clrText);
    // The draw manager's horizontal gradient: bands across the caption, from
    // one caption colour at the top to the other at the bottom.
    const COLORREF top = canvas.Pixel(50, 0), bottom = canvas.Pixel(50, 19);
    for (int y : {0, 10, 19}) EXPECT_EQ(canvas.Pixel(0, y), canvas.Pixel(99, y));
    const bool bRedToBlue = GetRValue(top) > 150 && GetBValue(top) < 50 && GetBValue(bottom) > 150;
    const bool bBlueToRed = GetBValue(top) > 150 && GetRValue(top) < 50 && GetRValue(bottom) > 150;
    EXPECT_TRUE(bRedToBlue || bBlueToRed) << std::hex << top << " " << bottom;
    EXPECT_EQ(0, fake.Draws().size());

    // Before Vista: the plain base's face, shadow frame and theme text.
    display.SetWindows(DisplayRecordScope::Windows::XP);
    CQelPVisualManager plain(TRUE);
    DibCanvas mine(100, 20, kWhite), theirs(100, 20, kWhite);
    COLORREF clrMine = 0, clrTheirs = 1;
    pLook->OnFillOutlookCaption(&mine.cdc(), CRect(0, 0, 100, 20), clrMine);
    plain.OnFillOutlookCaption(&theirs.cdc(), CRect(0, 0, 100, 20), clrTheirs);
    EXPECT_TRUE(mine.SameColors(theirs));
    EXPECT_EQ(RGB(4, 5, 6), clrMine);
}

TEST_F(WinXPThemeRows, OutlookPageButtonsAreToolbarButtonsWhileHotOrPressed) {
    FakeThemeData fake({L"TOOLBAR"});
    auto pLook = MakeLook();
    DisplayRecordScope display;
    display.SetWindows(DisplayRecordScope::Windows::Vista);
    QelGlobalData& gd = g_QelGlobalData;
    gd.clrInactiveCaptionText = RGB(1, 2, 3);
    gd.clrThemeText = RGB(4, 5, 6);
    const struct {
        BOOL bHot, bPressed, bFlag;
        const char* part;
        COLORREF clrText;
    } rows[] = {
        {TRUE, FALSE, TRUE, "TOOLBAR 1 2", RGB(4, 5, 6)}, {FALSE, TRUE, TRUE, "TOOLBAR 1 3", RGB(4, 5, 6)},
        {TRUE, TRUE, FALSE, "TOOLBAR 1 3", RGB(4, 5, 6)}, {FALSE, FALSE, TRUE, "-", RGB(1, 2, 3)},
        {FALSE, FALSE, FALSE, "-", RGB(4, 5, 6)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.part);
        DibCanvas canvas(30, 60, kWhite);
        EXPECT_EQ(row.clrText, pLook->OnDrawOutlookCaptionButton(&canvas.cdc(), CRect(0, 0, 30, 60), row.bHot,
                                                                 row.bPressed, row.bFlag));
        EXPECT_EQ(row.part, FakeThemePartAt(canvas, 15, 30));
        if (std::string(row.part) == "-") {
            EXPECT_EQ(0, canvas.CountOther(kWhite));
        }
    }
    // Before Vista the XP look's button: its highlight, no theme part.
    display.SetWindows(DisplayRecordScope::Windows::XP);
    fake.ClearDraws();
    DibCanvas early(30, 60, kWhite);
    pLook->OnDrawOutlookCaptionButton(&early.cdc(), CRect(0, 0, 30, 60), TRUE, FALSE, TRUE);
    EXPECT_TRUE(fake.Draws().empty());
    EXPECT_GT(early.CountOther(kWhite), 0);
    // And with TOOLBAR closed, from Vista on too, the XP look's pixels.
    display.SetWindows(DisplayRecordScope::Windows::Vista);
    fake.SetClassOpen(L"TOOLBAR", false);
    g_QelGlobalData.RefreshSystemColors();
    auto pClosed = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    DibCanvas mine(30, 60, kWhite), theirs(30, 60, kWhite);
    EXPECT_EQ(xp.OnDrawOutlookCaptionButton(&theirs.cdc(), CRect(0, 0, 30, 60), TRUE, FALSE, TRUE),
              pClosed->OnDrawOutlookCaptionButton(&mine.cdc(), CRect(0, 0, 30, 60), TRUE, FALSE, TRUE));
    EXPECT_TRUE(mine.SameColors(theirs));
}

// ---------------------------------------------------------------------------
// Popup windows

TEST_F(WinXPThemeRows, OnlyTheCaptionCloseButtonIsLeftToTheLook) {
    FakeThemeData fake({L"WINDOW"});
    auto pLook = MakeLook();
    RowsPopupButton close(TRUE, TRUE), captionOther(TRUE, FALSE), contentClose(FALSE, TRUE);
    EXPECT_TRUE(pLook->IsOwnerDrawPopupWindowButton(&close));
    EXPECT_FALSE(pLook->IsOwnerDrawPopupWindowButton(&captionOther));
    EXPECT_FALSE(pLook->IsOwnerDrawPopupWindowButton(&contentClose));
    EXPECT_FALSE(pLook->IsOwnerDrawPopupWindowButton(NULL));
    fake.SetClassOpen(L"WINDOW", false);
    EXPECT_FALSE(MakeLook()->IsOwnerDrawPopupWindowButton(&close));
}

TEST_F(WinXPThemeRows, TheThemedCloseButtonSkipsItsOwnGlyph) {
    FakeThemeData fake({L"WINDOW"});
    WinXPLookInstalled look;
    ASSERT_TRUE(CQelPVisualManager::GetInstance()->IsKindOf(RUNTIME_CLASS(CQelPWinXPVisualManager)));
    ContentPopupButton close(TRUE, TRUE), pin(TRUE, FALSE);
    for (ContentPopupButton* pButton : {&close, &pin}) pButton->SetMenuGlyph(CQelPMenuImages::IdClose);
    DibCanvas closeCanvas(20, 20, kWhite), pinCanvas(20, 20, kWhite);
    close.OnDrawContent(&closeCanvas.cdc(), CRect(0, 0, 20, 20), 0);
    pin.OnDrawContent(&pinCanvas.cdc(), CRect(0, 0, 20, 20), 0);
    EXPECT_EQ(0, closeCanvas.CountOther(kWhite));
    EXPECT_GT(pinCanvas.CountOther(kWhite), 0);
}

TEST_F(WinXPThemeRows, PopupButtonsAreErasedWithThePopupsBackground) {
    FakeThemeData fake({L"BUTTON"});
    auto pLook = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    RowsPopupButton other(FALSE, FALSE), close(TRUE, TRUE);
    // A button without a popup window: its own rectangle takes the
    // popup's background.
    DibCanvas erased(30, 20, kWhite), background(30, 20, kWhite);
    EXPECT_TRUE(pLook->OnErasePopupWindowButton(&erased.cdc(), CRect(0, 0, 30, 20), &other));
    pLook->OnFillPopupWindowBackground(&background.cdc(), CRect(0, 0, 30, 20));
    EXPECT_TRUE(erased.SameColors(background));
    EXPECT_GT(erased.CountOther(kWhite), 0);

    // The caption close button, and every button without BUTTON, keep the
    // XP look's erase.
    DibCanvas mine(30, 20, kWhite), theirs(30, 20, kWhite);
    EXPECT_EQ(xp.OnErasePopupWindowButton(&theirs.cdc(), CRect(0, 0, 30, 20), &close),
              pLook->OnErasePopupWindowButton(&mine.cdc(), CRect(0, 0, 30, 20), &close));
    EXPECT_TRUE(mine.SameColors(theirs));
    fake.SetClassOpen(L"BUTTON", false);
    auto pClosed = MakeLook();
    DibCanvas closedMine(30, 20, kWhite), closedTheirs(30, 20, kWhite);
    EXPECT_EQ(xp.OnErasePopupWindowButton(&closedTheirs.cdc(), CRect(0, 0, 30, 20), &other),
              pClosed->OnErasePopupWindowButton(&closedMine.cdc(), CRect(0, 0, 30, 20), &other));
    EXPECT_TRUE(closedMine.SameColors(closedTheirs));
}

// ---------------------------------------------------------------------------
// Ribbon palette icon

TEST_F(WinXPThemeRows, PaletteIconIsALeftLineIdleAndAFrameWhenActive) {
    FakeThemeData fake({});
    auto pLook = MakeLook();
    const COLORREF kShadow = RGB(10, 200, 30);
    g_QelGlobalData.clrThemeShadow = kShadow;
    const struct {
        const char* name;
        BOOL bHot, bDropped, bFocused, bDisabled;
        bool bFrame;
    } rows[] = {
        {"idle", FALSE, FALSE, FALSE, FALSE, false},
        {"hot", TRUE, FALSE, FALSE, FALSE, true},
        {"focused", FALSE, FALSE, TRUE, FALSE, true},
        {"hot but disabled", TRUE, FALSE, FALSE, TRUE, false},
        {"focused, disabled", FALSE, FALSE, TRUE, TRUE, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CQelPRibbonButton icon;
        icon.SetRect(CRect(4, 4, 36, 28));
        icon.SetHighlighted(row.bHot);
        icon.SetFocusedFlag(row.bFocused);
        icon.SetDisabled(row.bDisabled);
        DibCanvas canvas(40, 32, kWhite);
        pLook->OnDrawRibbonPaletteIcon(&canvas.cdc(), &icon);
        EXPECT_EQ(kShadow, canvas.Pixel(4, 16));
        EXPECT_EQ(kShadow, canvas.Pixel(4, 4));
        EXPECT_EQ(kShadow, canvas.Pixel(4, 27));
        EXPECT_EQ(row.bFrame, canvas.Pixel(35, 16) == kShadow);
        EXPECT_EQ(row.bFrame, canvas.Pixel(20, 4) == kShadow);
        EXPECT_EQ(row.bFrame, canvas.Pixel(20, 27) == kShadow);
        EXPECT_NE(kShadow, canvas.Pixel(3, 16));
        EXPECT_NE(kShadow, canvas.Pixel(5, 16));
    }
}

// ---------------------------------------------------------------------------
// Tasks

TEST_F(WinXPThemeRows, TasksTakeTheirOwnColoursAndTheLooksTaskColour) {
    FakeThemeData fake({L"EXPLORERBAR"});
    auto pLook = MakeLook();
    const COLORREF kLookTask = RGB(0, 150, 0);
    pLook->clrTaskHotText = kLookTask;
    const COLORREF kOwn = RGB(0, 0, 200), kOwnHot = RGB(200, 0, 0);
    const COLORREF kWindowText = g_QelGlobalData.clrWindowText, kGrey = g_QelGlobalData.clrGrayedText;
    const struct {
        const char* name;
        UINT nCommand;
        COLORREF clrText, clrTextHot;
        BOOL bHot, bEnabled;
        COLORREF expected;
    } rows[] = {
        {"hot link", 1, kOwn, kOwnHot, TRUE, TRUE, kOwnHot},
        {"idle link", 1, kOwn, kOwnHot, FALSE, TRUE, kOwn},
        {"hot link, no colour", 1, QelNoColor, QelNoColor, TRUE, TRUE, kLookTask},
        {"idle link, no colour", 1, QelNoColor, QelNoColor, FALSE, TRUE, kLookTask},
        {"disabled link", 1, kOwn, kOwnHot, TRUE, FALSE, kGrey},
        {"label", 0, kOwn, kOwnHot, TRUE, TRUE, kOwn},
        {"label, no colour", 0, QelNoColor, kOwnHot, FALSE, TRUE, kWindowText},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CQelPTasksPaneTask task(NULL, _T("Task WWW"), -1, row.nCommand);
        task.m_rect = CRect(0, 0, 120, 20);
        task.m_clrText = row.clrText;
        task.m_clrTextHot = row.clrTextHot;
        task.m_bEnabled = row.bEnabled;
        DibCanvas canvas(120, 20, kWhite);
        canvas.cdc().SetTextColor(RGB(9, 9, 9));
        canvas.cdc().SetBkMode(OPAQUE);
        pLook->OnDrawTask(&canvas.cdc(), &task, NULL, row.bHot, FALSE);
        EXPECT_GT(canvas.Count(row.expected), 0);
        for (COLORREF other : {kOwn, kOwnHot, kLookTask, kGrey})
            if (other != row.expected) {
                EXPECT_EQ(0, canvas.Count(other));
            }
        EXPECT_EQ(RGB(9, 9, 9), canvas.cdc().GetTextColor());
        EXPECT_EQ(OPAQUE, canvas.cdc().GetBkMode());
    }
    // A hot link is underlined: a run of its colour below the letters.
    CQelPTasksPaneTask link(NULL, _T("Task"), -1, 1);
    link.m_rect = CRect(0, 0, 120, 20);
    link.m_clrTextHot = kOwnHot;
    DibCanvas hot(120, 20, kWhite), idle(120, 20, kWhite);
    pLook->OnDrawTask(&hot.cdc(), &link, NULL, TRUE, FALSE);
    link.m_clrText = kOwnHot;
    pLook->OnDrawTask(&idle.cdc(), &link, NULL, FALSE, FALSE);
    EXPECT_GT(hot.Count(kOwnHot), idle.Count(kOwnHot));

    // Without EXPLORERBAR the XP look draws the task.
    fake.SetClassOpen(L"EXPLORERBAR", false);
    auto pClosed = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    CQelPTasksPaneTask task(NULL, _T("Task"), -1, 1);
    task.m_rect = CRect(0, 0, 120, 20);
    task.m_clrTextHot = kOwnHot;
    DibCanvas mine(120, 20, kWhite), theirs(120, 20, kWhite);
    pClosed->OnDrawTask(&mine.cdc(), &task, NULL, TRUE, FALSE);
    xp.OnDrawTask(&theirs.cdc(), &task, NULL, TRUE, FALSE);
    EXPECT_TRUE(mine.SameColors(theirs));
}

// ---------------------------------------------------------------------------
// The date-time button's frame and the grid's corner mark

TEST_F(WinXPThemeRows, DateTimeButtonReachesOverTheFrameOfAFramedControl) {
    FakeThemeData fake({L"COMBOBOX"});
    auto pLook = MakeLook();
    TestWindow parent;
    CQelPDateTimeCtrl plain, framed;
    ASSERT_TRUE(plain.Create(L"", WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 30), parent.Wnd(), 78));
    ASSERT_TRUE(framed.Create(L"", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 40, 200, 65), parent.Wnd(), 79));
    const struct {
        CQelPDateTimeCtrl* pCtrl;
        CRect expected;
    } rows[] = {
        {&framed, CRect(150, 1, 170, 21)},  // one pixel taller at top and bottom
        {&plain, CRect(151, 3, 170, 19)},   // one pixel in at left, top and bottom
        {NULL, CRect(151, 3, 170, 19)},     // a device context of no control
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pCtrl == &framed ? "framed" : row.pCtrl == &plain ? "plain" : "no control");
        fake.ClearDraws();
        DibCanvas canvas(200, 30, kWhite);
        CDC* pDC = row.pCtrl != NULL ? row.pCtrl->GetDC() : &canvas.cdc();
        pLook->OnDrawDateTimeDropButton(pDC, CRect(150, 2, 170, 20), FALSE, TRUE, FALSE);
        if (row.pCtrl != NULL) row.pCtrl->ReleaseDC(pDC);
        ASSERT_EQ(1u, fake.Draws().size());
        EXPECT_EQ(L"COMBOBOX", fake.Draws()[0].part.cls);
        EXPECT_EQ(1, fake.Draws()[0].part.nPart);
        EXPECT_EQ(3, fake.Draws()[0].part.nState);
        EXPECT_EQ(row.expected, CRect(fake.Draws()[0].rect));
    }
}

TEST_F(WinXPThemeRows, DateTimeControlsPaintTheirButtonThroughTheLook) {
    FakeThemeData fake({L"COMBOBOX"});
    WinXPLookInstalled look;
    TestWindow parent(0, true);
    CQelPDateTimeCtrl plain, framed;
    ASSERT_TRUE(plain.Create(L"", WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 30), parent.Wnd(), 78));
    ASSERT_TRUE(framed.Create(L"", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 40, 200, 65), parent.Wnd(), 79));
    for (CQelPDateTimeCtrl* pCtrl : {&plain, &framed}) {
        SCOPED_TRACE(pCtrl == &framed ? "framed" : "plain");
        ASSERT_FALSE(pCtrl->m_rectDropButton.IsRectEmpty());
        CRect expected = pCtrl->m_rectDropButton;
        if (pCtrl == &framed)
            expected.InflateRect(0, 1);
        else
            expected.DeflateRect(1, 1, 0, 1);
        CDC* pDC = pCtrl->GetDC();
        DRAWITEMSTRUCT dis = {};
        dis.CtlType = ODT_BUTTON;
        dis.hwndItem = pCtrl->GetSafeHwnd();
        dis.hDC = pDC->GetSafeHdc();
        pCtrl->GetClientRect(&dis.rcItem);
        fake.ClearDraws();
        pCtrl->DrawItem(&dis);
        pCtrl->ReleaseDC(pDC);
        int nButtons = 0;
        for (const auto& draw : fake.Draws()) {
            if (draw.part.cls != L"COMBOBOX" || draw.part.nPart != 1) continue;
            nButtons++;
            EXPECT_EQ(1, draw.part.nState);
            EXPECT_EQ(expected, CRect(draw.rect));
        }
        EXPECT_EQ(1, nButtons);
    }
}

TEST_F(WinXPThemeRows, GridCornerMarkIsTheSizeGripperMovedByItsSize) {
    FakeThemeData fake({L"STATUS"});
    auto pLook = MakeLook();
    // The grid hands over the mark's size, 5, where a sort direction would stand.
    for (int nSize : {5, 0}) {
        SCOPED_TRACE(nSize);
        DibCanvas canvas(40, 40, kWhite);
        pLook->OnDrawGridSortArrow(NULL, &canvas.cdc(), CRect(20, 20, 32, 32), nSize, TRUE);
        EXPECT_EQ("STATUS 3 0 top", FakeThemePartAt(canvas, 25, 20 - nSize));
        EXPECT_EQ("STATUS 3 0", FakeThemePartAt(canvas, 31 - nSize, 31 - nSize));
        EXPECT_EQ("-", FakeThemePartAt(canvas, 32 - nSize, 25));
        EXPECT_EQ("-", FakeThemePartAt(canvas, 25, 32 - nSize));
    }
}
