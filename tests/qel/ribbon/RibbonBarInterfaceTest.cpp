// The ribbon bar's members that frames and looks call: the search by id
// over the application menu and the tab row, menu images of the application
// menu's commands, the scenic look, the relayout after a reset, the key tips
// of a panel, the tooltip and the mouse leaving, and the system menu through
// the context menu manager.
#include <gtest/gtest.h>
#include <vector>

#include "CQelPContextMenuManager.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonKeyTip.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPanel.h"
#include "CQelPToolbarMenuButton.h"
#include "DibCanvas.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "RibbonBarKit.h"

namespace {

// A button whose menu image the test sees drawn, with the in-menu mark as it
// stood then.
class MainMenuImageElement : public CQelPRibbonButton {
public:
    explicit MainMenuImageElement(UINT nID) : CQelPRibbonButton(nID, L"Open") {}
    CSize GetImageSize(BOOL) const override { return CSize(16, 16); }
    BOOL OnDrawMenuImage(CDC*, CRect) override {
        ++drawn;
        inMenuWhileDrawn = IsDrawnInMenu();
        return TRUE;
    }
    int drawn = 0;
    BOOL inMenuWhileDrawn = FALSE;
};

TEST(RibbonBarSearch, TheApplicationMenuAndTheTabRowButtonAreSearchedById) {
    CQelPRibbonBar bar;
    CQelPRibbonMainPanel* pMain = bar.AddMainCategory(L"File");
    CQelPRibbonButton* pOpen = new CQelPRibbonButton(0x9001, L"Open");
    pMain->Add(pOpen);
    bar.AddCategory(L"Home")->AddPanel(L"Clipboard")->Add(new CQelPRibbonButton(0x9002, L"Paste"));
    CQelPRibbonButton help(0x9003, L"Help");
    bar.SetTabRowButton(&help);

    EXPECT_EQ(pOpen, bar.FindByID(0x9001, FALSE, TRUE, TRUE));
    EXPECT_EQ(pOpen, bar.FindByID(0x9001, TRUE, FALSE, FALSE)) << "searched whole whatever the mode";
    EXPECT_EQ(&help, bar.FindByID(0x9003, TRUE, FALSE, FALSE));
    EXPECT_EQ(NULL, bar.FindByID(0x9004, FALSE, TRUE, TRUE));

    CQelPRibbonElementArray arr;
    arr.Add(&help);  // emptied first
    bar.GetElementsByID(0x9001, arr);
    ASSERT_EQ(1, arr.GetSize());
    EXPECT_EQ(pOpen, arr[0]);
    bar.GetElementsByID(0x9003, arr);
    ASSERT_EQ(1, arr.GetSize());
    EXPECT_EQ(&help, arr[0]);
}

TEST(RibbonBarSearch, AnApplicationMenuCommandDrawsItsMenuImageMarkedInAMenu) {
    CQelPRibbonBar bar;
    MainMenuImageElement* pOpen = new MainMenuImageElement(0x9011);
    bar.AddMainCategory(L"File")->Add(pOpen);
    DibCanvas canvas(40, 40);
    CQelPToolbarMenuButton item(0x9011, NULL, -1, L"Open");
    EXPECT_TRUE(bar.DrawMenuImage(&canvas.cdc(), &item, CRect(0, 0, 24, 22)));
    EXPECT_EQ(1, pOpen->drawn);
    EXPECT_TRUE(pOpen->inMenuWhileDrawn);
    EXPECT_FALSE(pOpen->IsDrawnInMenu());

    // The element linked to the item is drawn, whatever the item's command.
    MainMenuImageElement linked(0x9012);
    CQelPToolbarMenuButton other(0x9099, NULL, -1, L"Other");
    other.m_pRibbonElement = &linked;
    EXPECT_TRUE(bar.DrawMenuImage(&canvas.cdc(), &other, CRect(0, 0, 24, 22)));
    EXPECT_EQ(1, linked.drawn);
    EXPECT_EQ(1, pOpen->drawn);
}

TEST(RibbonBarScenic, TheOpenBackstageViewTheBarsOwnChoiceThenTheLook) {
    RecordingLookScope look;
    CQelPRibbonBar bar;
    look.Set(347, TRUE);  // IsRibbonScenicLook
    EXPECT_TRUE(bar.IsScenicLook()) << "no choice of its own: the look's";
    look.Set(347, FALSE);
    EXPECT_FALSE(bar.IsScenicLook());
    bar.SetBackstageViewOpen(TRUE);
    EXPECT_TRUE(bar.IsScenicLook());
    bar.SetBackstageViewOpen(FALSE);
    look.Set(347, TRUE);
    bar.SetScenicLook(FALSE);
    EXPECT_FALSE(bar.IsScenicLook()) << "the bar's own choice stands over the look's";
    look.Set(347, FALSE);
    bar.SetScenicLook(TRUE);
    EXPECT_TRUE(bar.IsScenicLook());
}

// An element that counts the resets of its sizes.
class ResetCountingElement : public CQelPRibbonButton {
public:
    explicit ResetCountingElement(UINT nID) : CQelPRibbonButton(nID, L"Sized") {}
    void CleanUpSizes() override {
        ++cleaned;
        CQelPRibbonButton::CleanUpSizes();
    }
    int cleaned = 0;
};

TEST(RibbonBarReset, TheApplicationMenuTheBackstageCategoryAndTheFontsAreRenewed) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonBar& bar = host.bar();
    ResetCountingElement* pMainElement = new ResetCountingElement(0x9021);
    bar.AddMainCategory(L"File")->Add(pMainElement);
    // A second application category that is no tab of the bar.
    CQelPRibbonCategory second(&bar, L"Backstage");
    ResetCountingElement* pBackstageElement = new ResetCountingElement(0x9022);
    second.AddPanel(L"Info")->Add(pBackstageElement);
    bar.SetSecondApplicationCategory(&second);
    ResetCountingElement* pTabElement = new ResetCountingElement(0x9023);
    bar.AddCategory(L"Home")->AddPanel(L"Clipboard")->Add(pTabElement);

    // The fonts are made again from the system's settings: a text height
    // the display record was given by hand goes.
    const int nTextHeight = g_QelGlobalData.nTextHeightHorz;
    g_QelGlobalData.nTextHeightHorz = nTextHeight + 40;
    bar.ResetAndRelayout();
    EXPECT_EQ(nTextHeight, g_QelGlobalData.nTextHeightHorz);
    EXPECT_EQ(1, pMainElement->cleaned);
    EXPECT_EQ(1, pBackstageElement->cleaned);
    EXPECT_EQ(1, pTabElement->cleaned);
    // The bar keeps the library's regular font, as made again.
    ASSERT_NE(nullptr, bar.GetFont());
    EXPECT_EQ(g_QelGlobalData.fontRegular.GetSafeHandle(), bar.GetFont()->GetSafeHandle());
    bar.SetSecondApplicationCategory(NULL);
}

// A category whose elements record whether the bar was collecting key tips.
class TipCollectingElement : public KeyedButton {
public:
    TipCollectingElement(CQelPRibbonBar* pBar) : KeyedButton(0x9031, L"Collected", L"C"), bar_(pBar) {}
    void GetElements(CQelPRibbonElementArray& arElements) override {
        collecting.push_back(bar_->IsCollectingKeyTips());
        KeyedButton::GetElements(arElements);
    }
    std::vector<BOOL> collecting;

private:
    CQelPRibbonBar* bar_;
};

class RibbonBarPanelTips : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(host.IsMade()); }
    CQelPRibbonBar& bar() { return host.bar(); }
    FocusedRibbonFrame host;
};

TEST_F(RibbonBarPanelTips, ACategorysElementsAreCollectedUnderTheCollectingMark) {
    CQelPRibbonCategory* pHome = bar().AddCategory(L"Home");
    TipCollectingElement* pElement = new TipCollectingElement(&bar());
    pHome->AddPanel(L"Panel")->Add(pElement);
    bar().RecalcLayout();
    ASSERT_TRUE(bar().EnterKeyTipLevel(pHome));
    ASSERT_FALSE(pElement->collecting.empty());
    EXPECT_TRUE(pElement->collecting.back());
    EXPECT_FALSE(bar().IsCollectingKeyTips());
    bar().DeactivateKeyboardFocus(FALSE);
}

TEST_F(RibbonBarPanelTips, EscapeFromAPanelGoesBackToItsCategoryButNotFromTheApplicationMenu) {
    CQelPRibbonCategory* pHome = bar().AddCategory(L"Home");
    CQelPRibbonPanel* pPanel = pHome->AddPanel(L"Panel");
    pPanel->Add(new KeyedButton(0x9041, L"Cut", L"X"));
    CQelPRibbonMainPanel* pMain = bar().AddMainCategory(L"File");
    pMain->Add(new KeyedButton(0x9042, L"Open", L"O"));
    bar().RecalcLayout();
    ASSERT_FALSE(pHome->GetRect().IsRectEmpty());

    ASSERT_TRUE(bar().EnterKeyTipLevel(pPanel));
    EXPECT_EQ(pHome, bar().GetRestoreElement());
    // The main category is laid out nowhere on the bar; even with a
    // rectangle the application menu's tips go back nowhere.
    bar().GetMainCategory()->SetRect(CRect(0, 0, 100, 100));
    ASSERT_TRUE(bar().EnterKeyTipLevel(pMain));
    EXPECT_EQ(NULL, bar().GetRestoreElement());
    ASSERT_EQ(1, bar().GetKeyTips().GetSize());
    EXPECT_EQ(0x9042u, bar().GetKeyTips()[0]->GetElement()->GetID());
    bar().DeactivateKeyboardFocus(FALSE);
}

TEST_F(RibbonBarPanelTips, TheTabRowButtonTakesAKeyTipAtTheTopLevel) {
    bar().AddCategory(L"Home");
    KeyedButton help(0x9051, L"Help", L"Y");
    bar().SetTabRowButton(&help);
    ASSERT_TRUE(bar().EnterKeyTipLevel(NULL));
    BOOL bFound = FALSE;
    for (INT_PTR i = 0; i < bar().GetKeyTips().GetSize(); ++i)
        if (bar().GetKeyTips()[i]->GetElement() == &help) bFound = TRUE;
    EXPECT_TRUE(bFound);
    bar().DeactivateKeyboardFocus(FALSE);
    bar().SetTabRowButton(NULL);
}

// A tooltip window that counts the tips popped.
class BarPopCountingTip : public CToolTipCtrl {
public:
    int pops = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == TTM_POP) ++pops;
        return CToolTipCtrl::WindowProc(message, wParam, lParam);
    }
};

TEST(RibbonBarMouse, CancelModeAndAMoveToAnotherElementPopTheTipAndTheLeaveIsTracked) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonBar& bar = host.bar();
    BarPopCountingTip tip;
    ASSERT_TRUE(tip.Create(&bar));
    bar.SetToolTipCtrl(&tip);
    // The bar's group owns its elements.
    CQelPRibbonButton& left = *new CQelPRibbonButton(0x9061, L"Left");
    CQelPRibbonButton& right = *new CQelPRibbonButton(0x9062, L"Right");
    bar.GetTabElements().AddButton(&left);
    bar.GetTabElements().AddButton(&right);
    left.SetRect(CRect(300, 2, 330, 20));
    right.SetRect(CRect(340, 2, 370, 20));

    bar.OnCancelMode();
    EXPECT_EQ(1, tip.pops);
    EXPECT_FALSE(bar.IsTrackingMouse());
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(310, 10));
    EXPECT_TRUE(bar.IsTrackingMouse());
    EXPECT_EQ(2, tip.pops) << "a new element under the mouse";
    EXPECT_TRUE(left.IsHighlighted());
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(312, 10));
    EXPECT_EQ(2, tip.pops) << "the same element";
    bar.SendMessage(WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(bar.IsTrackingMouse());
    EXPECT_FALSE(left.IsHighlighted());

    bar.SetToolTipCtrl(NULL);
    tip.DestroyWindow();
}

// A context menu manager that records the menus it tracks and chooses a command.
class BarSysMenuManager : public CQelPContextMenuManager {
public:
    BarSysMenuManager() : saved_(g_pContextMenuManager) { g_pContextMenuManager = this; }
    ~BarSysMenuManager() override { g_pContextMenuManager = saved_; }
    UINT TrackPopupMenu(HMENU hMenu, int x, int y, CWnd* pWndOwner, BOOL) override {
        ++calls;
        pt = CPoint(x, y);
        owner = pWndOwner != NULL ? pWndOwner->GetSafeHwnd() : NULL;
        closeIsDefault = ::GetMenuDefaultItem(hMenu, FALSE, 0) == SC_CLOSE;
        return answer;
    }
    int calls = 0;
    CPoint pt;
    HWND owner = NULL;
    BOOL closeIsDefault = FALSE;
    UINT answer = SC_MINIMIZE;

private:
    CQelPContextMenuManager* saved_;
};

TEST(RibbonSysMenu, TheContextMenuManagerShowsItForTheFrameAndTheChoiceIsRun) {
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    BarSysMenuManager manager;
    host.bar().ShowSysMenu(CPoint(130, 90));
    EXPECT_EQ(1, manager.calls);
    EXPECT_EQ(CPoint(130, 90), manager.pt);
    EXPECT_EQ(host.frame()->GetSafeHwnd(), manager.owner);
    EXPECT_TRUE(manager.closeIsDefault);
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, host.frame()->GetSafeHwnd(), WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE));
    EXPECT_EQ((WPARAM)SC_MINIMIZE, msg.wParam);
}

}  // namespace
