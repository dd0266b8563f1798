// A minimized ribbon's category dropped down in a panel menu, the popup's
// key tips on its first command update, the focus returned after Escape,
// the quick access overflow in menu-bar mode.
#include <gtest/gtest.h>

#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonKeyTip.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPRibbonQuickAccessToolbar.h"
#include "CQelPRibbonTab.h"
#include "MessagePump.h"
#include "RibbonBarKit.h"

namespace {

// The page's height the popup takes when the category asks for none.
const int kDefaultPageHeight = 92;

class CategoryPopup : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.IsMade());
        pHome = bar().AddCategory(L"Home");
        pInsert = bar().AddCategory(L"Insert");
        pHome->SetKeys(L"H");
        pInsert->SetKeys(L"N");
        CQelPRibbonPanel* pPanel = pInsert->AddPanel(L"Tables");
        pPanel->Add(new KeyedButton(0x8120, L"Table", L"T"));
        pPanel->Add(new KeyedButton(0x8121, L"Picture", L"P"));
        bar().SetActiveCategory(pHome);
        bar().SetHideFlags(CQelPRibbonBar::HidePanels);
        bar().RecalcLayout();
    }
    void TearDown() override {
        if (pInsert->GetTab().GetPopupMenu() != NULL) pInsert->GetTab().ClosePopupMenu();
        FlushEvents();
    }
    CQelPRibbonBar& bar() { return host.bar(); }
    void ClickTab(CQelPRibbonCategory* pCategory) {
        const CPoint pt = pCategory->GetTab().GetRect().CenterPoint();
        bar().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        bar().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }
    CQelPRibbonPanelMenu* PopupOf(CQelPRibbonCategory* pCategory) {
        return DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pCategory->GetTab().GetPopupMenu());
    }
    FocusedRibbonFrame host;
    CQelPRibbonCategory* pHome = NULL;
    CQelPRibbonCategory* pInsert = NULL;
};

TEST_F(CategoryPopup, AMinimizedRibbonsTabDropsACopyOfItsCategoryDownAsWideAsTheBar) {
    ClickTab(pInsert);
    CQelPRibbonPanelMenu* pMenu = PopupOf(pInsert);
    ASSERT_NE(nullptr, pMenu);
    ASSERT_NE(nullptr, pMenu->GetSafeHwnd());
    EXPECT_EQ(pInsert, bar().GetActiveCategory());
    EXPECT_TRUE(bar().IsMinimized()) << "the ribbon stays minimized";
    EXPECT_TRUE(pInsert->GetTab().IsDroppedDown());

    CQelPRibbonPanelMenuBar* pMenuBar = pMenu->GetPanelMenuBar();
    CQelPRibbonCategory* pShown = pMenuBar->GetShownCategory();
    ASSERT_NE(nullptr, pShown);
    EXPECT_NE(pInsert, pShown) << "the popup shows its own copy";
    EXPECT_EQ(L"Insert", pShown->GetName());
    ASSERT_EQ(1, pShown->GetPanelCount());
    EXPECT_EQ(2, pShown->GetPanel(0)->GetCount());
    EXPECT_EQ(nullptr, pMenuBar->GetPanel());

    CRect rectBar;
    bar().GetClientRect(rectBar);
    FontDC dc;
    int nHeight = pInsert->GetMaxHeight(dc.get());
    if (nHeight <= 0) nHeight = kDefaultPageHeight;
    EXPECT_EQ(CSize(rectBar.Width(), nHeight), pMenuBar->GetCategorySize());
    CRect rectClient;
    pMenuBar->GetClientRect(rectClient);
    EXPECT_EQ(rectBar.Width(), rectClient.Width());
    EXPECT_EQ(rectClient, pShown->GetRect());
    // It opens below the tab row at the bar's left edge.
    CRect rectMenuBar;
    pMenuBar->GetWindowRect(rectMenuBar);
    CPoint ptTabBottom(0, pInsert->GetTab().GetRect().bottom);
    bar().ClientToScreen(&ptTabBottom);
    EXPECT_GE(rectMenuBar.top, ptTabBottom.y);
    EXPECT_LE(rectMenuBar.top, ptTabBottom.y + 8);

    // The copy's elements belong to the popup: the element under the mouse is the copy's.
    CQelPBaseRibbonElement* pCopy = pShown->GetPanel(0)->GetElement(0);
    EXPECT_EQ(pMenuBar, pCopy->GetParentMenuBar());
    EXPECT_EQ(pCopy, pMenuBar->HitTestElement(pCopy->GetRect().CenterPoint()));

    // A second click closes it; the tab loses its marks.
    ClickTab(pInsert);
    FlushEvents();
    EXPECT_EQ(nullptr, PopupOf(pInsert));
    EXPECT_FALSE(pInsert->GetTab().IsDroppedDown());
    EXPECT_FALSE(pInsert->GetTab().IsPressed());
}

TEST_F(CategoryPopup, TheTabsAccessibleDefaultActionOpensThePopupOfAMinimizedRibbon) {
    pInsert->GetTab().OnAccDefaultAction();
    CQelPRibbonPanelMenu* pMenu = PopupOf(pInsert);
    ASSERT_NE(nullptr, pMenu);
    EXPECT_NE(nullptr, pMenu->GetSafeHwnd());
    EXPECT_EQ(pInsert, bar().GetActiveCategory());
    EXPECT_TRUE(bar().IsMinimized());
}

TEST_F(CategoryPopup, ABarThatActivatesTabsDirectlyOpensNoPopup) {
    bar().SetActivatesTabsDirectly(TRUE);
    ClickTab(pInsert);
    EXPECT_EQ(nullptr, PopupOf(pInsert));
    EXPECT_EQ(pInsert, bar().GetActiveCategory());
    bar().SetActivatesTabsDirectly(FALSE);
    // A shown ribbon activates the tab.
    bar().SetHideFlags(0);
    bar().RecalcLayout();
    ClickTab(pHome);
    EXPECT_EQ(nullptr, PopupOf(pHome));
    EXPECT_EQ(pHome, bar().GetActiveCategory());
}

TEST_F(CategoryPopup, APopupOpenedByAKeyTipShowsItsKeyTipsOnTheFirstCommandUpdate) {
    ASSERT_TRUE(bar().EnterKeyTipLevel(NULL, FALSE));
    ASSERT_TRUE(bar().ProcessKeyTipKey('N'));
    CQelPRibbonPanelMenu* pMenu = PopupOf(pInsert);
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pMenuBar = pMenu->GetPanelMenuBar();
    CQelPRibbonCategory* pShown = pMenuBar->GetShownCategory();
    ASSERT_NE(nullptr, pShown);
    EXPECT_TRUE(pMenuBar->IsKeyTipsMode());
    EXPECT_TRUE(pMenuBar->IsShowKeyTipsOnFirstUpdate());

    // An update that does not disable commands without handlers waits.
    pMenuBar->OnUpdateCmdUI(host.frame(), FALSE);
    EXPECT_TRUE(pMenuBar->IsShowKeyTipsOnFirstUpdate());
    pMenuBar->OnUpdateCmdUI(host.frame(), TRUE);
    EXPECT_FALSE(pMenuBar->IsShowKeyTipsOnFirstUpdate());
    EXPECT_EQ(1, bar().GetKeyTipLevel());
    EXPECT_EQ(pShown, bar().GetKeyTipParent());
    // The tips are those of the copy's elements.
    int nTipped = 0;
    for (INT_PTR i = 0; i < bar().GetKeyTips().GetSize(); ++i) {
        CQelPBaseRibbonElement* pTipped = bar().GetKeyTips()[i]->GetElement();
        if (pTipped->GetKeys() != L"T" && pTipped->GetKeys() != L"P") continue;
        ++nTipped;
        EXPECT_EQ(pMenuBar, pTipped->GetParentMenuBar());
    }
    EXPECT_EQ(2, nTipped);
    // Closing the popup leaves its key tips.
    pInsert->GetTab().ClosePopupMenu();
    FlushEvents();
    EXPECT_EQ(-1, bar().GetKeyTipLevel());
}

// The key of a command's tip in the popup runs the copy shown there: the
// frame receives the command once and the popup closes.
TEST_F(CategoryPopup, AKeyTipTypedInThePopupRunsTheCopiedCommand) {
    ASSERT_TRUE(bar().EnterKeyTipLevel(NULL, FALSE));
    ASSERT_TRUE(bar().ProcessKeyTipKey('N'));
    CQelPRibbonPanelMenu* pMenu = PopupOf(pInsert);
    ASSERT_NE(nullptr, pMenu);
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    pMenu->GetPanelMenuBar()->OnUpdateCmdUI(host.frame(), TRUE);
    ASSERT_EQ(pMenu->GetPanelMenuBar()->GetShownCategory(), bar().GetKeyTipParent());
    // The test frame handles no command, so the update disabled the copies:
    // enabled here as a frame with handlers leaves them.
    for (INT_PTR i = 0; i < bar().GetKeyTips().GetSize(); ++i) bar().GetKeyTips()[i]->GetElement()->SetDisabled(FALSE);
    MessageRecorder log(host.frame()->GetSafeHwnd());
    EXPECT_TRUE(bar().ProcessKeyTipKey('T'));
    EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(hwndMenu); })) << "the popup closes";
    FlushEvents();
    int nTable = 0, nPicture = 0;
    for (WPARAM w : log.WParamsOf(WM_COMMAND)) {
        nTable += LOWORD(w) == 0x8120 ? 1 : 0;
        nPicture += LOWORD(w) == 0x8121 ? 1 : 0;
    }
    EXPECT_EQ(1, nTable);
    EXPECT_EQ(0, nPicture);
    EXPECT_EQ(-1, bar().GetKeyTipLevel());
}

TEST_F(CategoryPopup, APopupMadeOutsideKeyTipsShowsNoneOnItsUpdates) {
    ClickTab(pInsert);
    CQelPRibbonPanelMenu* pMenu = PopupOf(pInsert);
    ASSERT_NE(nullptr, pMenu);
    EXPECT_FALSE(pMenu->GetPanelMenuBar()->IsKeyTipsMode());
    pMenu->GetPanelMenuBar()->OnUpdateCmdUI(host.frame(), TRUE);
    EXPECT_EQ(-1, bar().GetKeyTipLevel());
}

TEST_F(CategoryPopup, EscapeClosingTheCategoryPopupGivesTheFocusBackToTheMainWindow) {
    CWinApp app(L"category popup");
    app.m_pMainWnd = host.frame();
    ASSERT_EQ(host.frame(), AfxGetMainWnd());
    ClickTab(pInsert);
    CQelPRibbonPanelMenu* pMenu = PopupOf(pInsert);
    ASSERT_NE(nullptr, pMenu);
    bar().SetFocus();
    ASSERT_EQ(bar().GetSafeHwnd(), ::GetFocus());
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    pMenu->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndMenu));
    EXPECT_EQ(host.frame()->GetSafeHwnd(), ::GetFocus());

    // Closed otherwise, the focus stays where it is.
    ClickTab(pInsert);
    pMenu = PopupOf(pInsert);
    ASSERT_NE(nullptr, pMenu);
    bar().SetFocus();
    pInsert->GetTab().ClosePopupMenu();
    FlushEvents();
    EXPECT_EQ(bar().GetSafeHwnd(), ::GetFocus());
    app.m_pMainWnd = NULL;
}

TEST(QuickAccessOverflowMenu, ItsBarIsInMenuBarModeOneStageWide) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton source(0x8130, L"Save");
    CQelPRibbonQuickAccessToolbar& toolbar = host.bar().GetQuickAccessToolbar();
    CQelPRibbonQuickAccessCustomizeButton* pCustomize = toolbar.GetCustomizeButton();
    for (int i = 0; i < 4; ++i) toolbar.AddCommand(&source);
    FontDC dc;
    toolbar.GetRegularSize(dc.get());
    const CSize sizeCommand = toolbar.GetButton(0)->GetSize(dc.get());
    const CSize sizeCustomize = pCustomize->GetSize(dc.get());
    toolbar.SetRect(CRect(10, 0, 12 + sizeCommand.cx + sizeCustomize.cx + sizeCommand.cx / 2, 26));
    toolbar.OnAfterChangeRect(dc.get());
    ASSERT_GT(pCustomize->GetHiddenElements().GetSize(), 1);

    pCustomize->OnLButtonDown(pCustomize->GetRect().CenterPoint());
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pCustomize->GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pMenuBar = pMenu->GetPanelMenuBar();
    EXPECT_TRUE(pMenuBar->IsMenuBarMode());
    CQelPRibbonPanel* pPanel = pMenuBar->GetPanel();
    ASSERT_NE(nullptr, pPanel);
    EXPECT_TRUE(pPanel->IsListMode());
    // One row of the first width stage and the margins on both sides.
    const CSize size = pMenuBar->CalcCurrentSize();
    EXPECT_EQ(pPanel->GetWidth(0) + 2 * pPanel->GetMarginX(), size.cx);
    pCustomize->ClosePopupMenu();
    FlushEvents();
    toolbar.RemoveCommands();
}

}  // namespace
