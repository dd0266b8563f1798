// The ribbon panel menu: a button's sub-items open in a panel menu of
// copies, below the button or beside a row of a menu; the menu's layered
// shadow window (placed, deferred while a menu slides open, faded, gone with
// the menu); a click on a row sends the command and closes the menu chain;
// Escape closes one level.
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPShadowWnd.h"
#include "CQelPVisualManager.h"
#include "MDITestFrames.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "RibbonBarKit.h"
#include "RibbonTestKit.h"
#include "TestRibbonBar.h"

namespace {

const UINT kButtonID = 0x5100;
const UINT kCutID = 0x5101;
const UINT kCopyID = 0x5102;
const UINT kMoreID = 0x5103;
const UINT kSpecialID = 0x5104;
const int kShadowDepth = 6;

// The menus' class-wide options a test sets, put back afterwards: no opening
// animation (unless the test asks for one), shadows on at a known depth.
class MenuOptionsScope {
public:
    explicit MenuOptionsScope(int nAnimationType = 0)
        : animation_(CQelPPopupMenu::m_nAnimationType),
          shadows_(QelMenuShadows),
          depth_(CQelPVisualManager::GetInstance()->m_nMenuShadowDepth) {
        CQelPPopupMenu::m_nAnimationType = nAnimationType;
        QelMenuShadows = TRUE;
        CQelPVisualManager::GetInstance()->m_nMenuShadowDepth = kShadowDepth;
    }
    ~MenuOptionsScope() {
        CQelPPopupMenu::m_nAnimationType = animation_;
        QelMenuShadows = shadows_;
        CQelPVisualManager::GetInstance()->m_nMenuShadowDepth = depth_;
    }
    MenuOptionsScope(const MenuOptionsScope&) = delete;
    MenuOptionsScope& operator=(const MenuOptionsScope&) = delete;

private:
    int animation_;
    BOOL shadows_;
    int depth_;
};

// A button on the bar of a visible frame with the sub-items "Cut", "Copy"
// and "More" (which has one sub-item of its own, "Special").
class MenuButton {
public:
    explicit MenuButton(RibbonFrame& host) : host_(host), button_(kButtonID, L"Edit") {
        button_.AddSubItem(new CQelPRibbonButton(kCutID, L"Cut"));
        button_.AddSubItem(new CQelPRibbonButton(kCopyID, L"Copy"));
        CQelPRibbonButton* pMore = new CQelPRibbonButton(kMoreID, L"More");
        pMore->AddSubItem(new CQelPRibbonButton(kSpecialID, L"Special"));
        button_.AddSubItem(pMore);
        button_.SetParentRibbonBar(&host.bar());
        host.bar().AddElement(&button_);
        button_.SetRect(CRect(10, 10, 70, 60));
    }
    ~MenuButton() { button_.ClosePopupMenu(); }
    CQelPRibbonButton& button() { return button_; }
    // The button's open panel menu, or NULL.
    CQelPRibbonPanelMenu* menu() const { return DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, button_.GetPopupMenu()); }
    // A point of a rectangle of the bar's client area, in screen coordinates.
    CPoint ScreenPoint(CPoint pt) const {
        host_.bar().ClientToScreen(&pt);
        return pt;
    }

private:
    RibbonFrame& host_;
    CQelPRibbonButton button_;
};

// The element shown in a menu's bar for a command id.
CQelPBaseRibbonElement* RowOf(CQelPRibbonPanelMenu* pMenu, UINT nID) {
    CQelPRibbonPanel* pPanel = pMenu->GetPanelMenuBar()->GetPanel();
    for (int i = 0; i < pPanel->GetCount(); ++i)
        if (pPanel->GetElement(i)->GetID() == nID) return pPanel->GetElement(i);
    return NULL;
}

// A left click on a row of a menu, as the mouse gives it to the bar.
void ClickElement(CQelPRibbonPanelMenu* pMenu, CQelPBaseRibbonElement* pRow) {
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    const CPoint pt = pRow->GetRect().CenterPoint();
    pBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
}

void ClickRow(CQelPRibbonPanelMenu* pMenu, UINT nID) { ClickElement(pMenu, RowOf(pMenu, nID)); }

// A menu button on the bar of a visible frame, with its menu open; the
// frame's messages are recorded.
class OpenPanelMenu : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.IsMade());
        ASSERT_TRUE(b.button().OnShowPopupMenu());
        pMenu = b.menu();
        ASSERT_NE(nullptr, pMenu);
        ASSERT_NE(nullptr, pMenu->GetSafeHwnd());
    }
    MenuOptionsScope options;
    RibbonFrame host;
    MessageRecorder frameLog{host.frame()->GetSafeHwnd()};
    MenuButton b{host};
    CQelPRibbonPanelMenu* pMenu = NULL;
};

// --- opening ----------------------------------------------------------------------

TEST_F(OpenPanelMenu, SubItemsOpenAsCopiesInAMenuBelowTheButton) {
    EXPECT_TRUE(b.button().IsDroppedDown());
    EXPECT_EQ(&b.button(), pMenu->GetParentRibbonElement());

    CRect rectWindow;
    pMenu->GetWindowRect(rectWindow);
    EXPECT_EQ(b.ScreenPoint(CPoint(10, 60)), rectWindow.TopLeft()) << "the bottom-left of the button";

    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    EXPECT_TRUE(pBar->IsMenuMode());
    EXPECT_EQ(&host.bar(), pBar->GetRibbonBar());
    CQelPRibbonPanel* pPanel = pBar->GetPanel();
    ASSERT_EQ(3, pPanel->GetCount());
    const UINT ids[] = {kCutID, kCopyID, kMoreID};
    int nTop = pPanel->GetElement(0)->GetRect().top;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        CQelPBaseRibbonElement* pRow = pPanel->GetElement(i);
        EXPECT_EQ(ids[i], pRow->GetID());
        EXPECT_NE(b.button().GetSubItems()[i], pRow) << "a copy, not the sub-item";
        EXPECT_EQ(b.button().GetSubItems()[i], pRow->GetSourceElement());
        EXPECT_EQ(pBar, pRow->GetParentMenuBar());
        EXPECT_EQ(1, pRow->GetMenuPanelMode());
        // One row each, from the top, as wide as the widest.
        EXPECT_EQ(nTop, pRow->GetRect().top);
        EXPECT_EQ(pPanel->GetElement(0)->GetRect().Width(), pRow->GetRect().Width());
        nTop = pRow->GetRect().bottom;
    }
    EXPECT_EQ(nullptr, b.button().GetSubItems()[0]->GetParentMenuBar()) << "the sub-items stay where they are";
}

TEST(RibbonPanelMenu, NoMenuOpensWhenEverySubItemIsHidden) {
    MenuOptionsScope options;
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton b(kButtonID, L"Edit");
    CQelPRibbonButton* pItem = new CQelPRibbonButton(kCutID, L"Cut");
    b.AddSubItem(pItem);
    b.SetParentRibbonBar(&host.bar());
    b.SetRect(CRect(10, 10, 70, 60));
    pItem->SetVisibilityMask(0x2);
    host.bar().SetVisibilityMask(0x1);
    EXPECT_FALSE(b.OnShowPopupMenu());
    EXPECT_EQ(nullptr, b.GetPopupMenu());
    EXPECT_FALSE(b.IsDroppedDown());

    host.bar().SetVisibilityMask(0x3);
    EXPECT_TRUE(b.OnShowPopupMenu());
    EXPECT_NE(nullptr, b.GetPopupMenu());
    b.ClosePopupMenu();
}

TEST_F(OpenPanelMenu, ARowWithSubItemsOpensItsMenuBesideItselfAsASubMenu) {
    CQelPBaseRibbonElement* pMore = RowOf(pMenu, kMoreID);
    ASSERT_NE(nullptr, pMore);
    ASSERT_TRUE(pMore->OnShowPopupMenu());
    CQelPRibbonPanelMenu* pSub = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pMore->GetPopupMenu());
    ASSERT_NE(nullptr, pSub);
    EXPECT_EQ(pMenu, pSub->GetParentPopupMenu());

    CRect rectRow = pMore->GetRect();
    pMenu->GetPanelMenuBar()->ClientToScreen(rectRow);
    CRect rectSub;
    pSub->GetWindowRect(rectSub);
    EXPECT_EQ(CPoint(rectRow.right, rectRow.top), rectSub.TopLeft()) << "the right edge and top of the row";
    ASSERT_NE(nullptr, RowOf(pSub, kSpecialID));
    EXPECT_EQ(static_cast<CQelPRibbonButton*>(b.button().GetSubItems()[2])->GetSubItems()[0],
              RowOf(pSub, kSpecialID)->GetSourceElement());
}

namespace {

// A top-level ribbon popup that answers TRUE to the two queries a nested
// panel menu asks its parent.
class ListEditMenu : public CQelPRibbonPanelMenu {
public:
    explicit ListEditMenu(CQelPRibbonButton* pButton) : CQelPRibbonPanelMenu(pButton) {}
    BOOL IsListMode() const override { return TRUE; }
    BOOL IsChildEditFocused() override { return TRUE; }
};

}  // namespace

// A nested panel menu answers the list-mode and child-edit queries from its
// parent popup menu; one without a parent gives the popup menu's answer and
// FALSE.
TEST_F(OpenPanelMenu, ANestedMenuAnswersTheParentsListModeAndChildEditQueries) {
    EXPECT_FALSE(pMenu->IsListMode());
    EXPECT_FALSE(pMenu->IsChildEditFocused());
    b.button().ClosePopupMenu();
    FlushEvents();

    ListEditMenu* pTop = new ListEditMenu(&b.button());
    pTop->SetParentRibbonElement(&b.button());
    ASSERT_TRUE(pTop->Create(host.frame(), 100, 100, NULL, FALSE, TRUE));
    b.button().SetDroppedDown(pTop);
    CQelPBaseRibbonElement* pMore = RowOf(pTop, kMoreID);
    ASSERT_NE(nullptr, pMore);
    ASSERT_TRUE(pMore->OnShowPopupMenu());
    CQelPRibbonPanelMenu* pSub = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pMore->GetPopupMenu());
    ASSERT_NE(nullptr, pSub);
    ASSERT_EQ(pTop, pSub->GetParentPopupMenu());
    EXPECT_TRUE(pSub->IsListMode());
    EXPECT_TRUE(pSub->IsChildEditFocused());
    pMore->ClosePopupMenu();
    b.button().ClosePopupMenu();
    FlushEvents();
}

namespace {

// The scroll queries of a panel menu, open to the test.
class ScrollQueriesMenu : public CQelPRibbonPanelMenu {
public:
    explicit ScrollQueriesMenu(CQelPRibbonPanel* pPanel) : CQelPRibbonPanelMenu(pPanel) {}
    ScrollQueriesMenu(CQelPRibbonCategory* pCategory, CSize size) : CQelPRibbonPanelMenu(pCategory, size) {}
    using CQelPRibbonPanelMenu::CanScrollDown;
    using CQelPRibbonPanelMenu::CanScrollUp;
    CQelPRibbonPanelMenuBar& Bar() { return m_wndRibbonBar; }
};

}  // namespace

// Up while the first visible row is not the first; down always for a whole
// category, else while the panel's menu layout left rows below.
TEST(RibbonPanelMenu, TheScrollQueriesFollowTheFirstRowAndTheRowsBelow) {
    CQelPRibbonBar bar;
    CQelPRibbonCategory* pCategory = bar.AddCategory(L"Home");
    CQelPRibbonPanel* pPanel = pCategory->AddPanel(L"Panel");
    pPanel->Add(new CQelPRibbonButton(kCutID, L"Cut"));
    ScrollQueriesMenu categoryMenu(pCategory, CSize(200, 100));
    EXPECT_TRUE(categoryMenu.CanScrollDown()) << "no panel: a whole category";
    EXPECT_FALSE(categoryMenu.CanScrollUp());
    ScrollQueriesMenu panelMenu(pPanel);
    EXPECT_FALSE(panelMenu.CanScrollDown()) << "nothing left below";
    EXPECT_FALSE(panelMenu.CanScrollUp());
    panelMenu.Bar().m_iOffset = 2;
    EXPECT_TRUE(panelMenu.CanScrollUp()) << "whether or not the popup was made scrollable";
}

// The command update reaches the bar's child controls after its elements:
// a push button without a handler is disabled.
TEST_F(OpenPanelMenu, TheCommandUpdateReachesTheBarsChildControls) {
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CButton child;
    ASSERT_TRUE(child.Create(L"Go", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 10, 10), pBar, 0x5190));
    ASSERT_TRUE(child.IsWindowEnabled());
    pBar->OnUpdateCmdUI(host.frame(), TRUE);
    EXPECT_FALSE(child.IsWindowEnabled());
    child.DestroyWindow();
}

// A key that matches one of the ribbon bar's key tips runs its element from
// an open panel menu, whichever level the key tips belong to.
TEST(RibbonPanelMenu, AKeyTipOfTheBarRunsFromAnOpenMenu) {
    MenuOptionsScope options;
    FocusedRibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    MessageRecorder frameLog(host.frame()->GetSafeHwnd());
    CQelPRibbonCategory* pHome = host.bar().AddCategory(L"Home");
    CQelPRibbonButton* pTipped = new CQelPRibbonButton(0x5195, L"Tipped\nQ");
    pHome->AddPanel(L"Panel")->Add(pTipped);
    host.bar().EnterKeyTipLevel(pHome, FALSE);
    ASSERT_EQ(pHome, host.bar().GetKeyTipParent());
    ASSERT_GT(host.bar().GetKeyTips().GetSize(), 0);
    pTipped->SetRect(CRect(100, 10, 160, 60));

    MenuButton b(host);
    ASSERT_TRUE(b.button().OnShowPopupMenu());
    CQelPRibbonPanelMenu* pMenu = b.menu();
    ASSERT_NE(nullptr, pMenu);
    ASSERT_NE((CObject*)pMenu->GetPanelMenuBar()->GetPanel(), host.bar().GetKeyTipParent())
        << "the tips are no popup's";
    EXPECT_TRUE(pMenu->GetPanelMenuBar()->OnKey('Q'));
    FlushEvents();
    EXPECT_EQ(1, CommandsOf(frameLog, 0x5195));
}

// --- closing ----------------------------------------------------------------------

TEST_F(OpenPanelMenu, AClickOnARowSendsItsCommandOnceAndClosesTheMenu) {
    const HWND hwndMenu = pMenu->GetSafeHwnd();

    ClickRow(pMenu, kCopyID);
    PumpUntil([&] { return !::IsWindow(hwndMenu); });
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndMenu));
    EXPECT_EQ(1, CommandsOf(frameLog, kCopyID));
    EXPECT_EQ(0, CommandsOf(frameLog, kCutID));
    EXPECT_FALSE(b.button().IsDroppedDown());
    EXPECT_EQ(nullptr, b.button().GetPopupMenu());
}

TEST_F(OpenPanelMenu, ARowWithTheMenuItemLookSendsItsCommandKeepsTheMenuAndFocusesTheFrame) {
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    CQelPBaseRibbonElement* pCopy = RowOf(pMenu, kCopyID);
    ASSERT_NE(nullptr, pCopy);
    pCopy->SetMenuItemLook(TRUE);
    pMenu->GetPanelMenuBar()->OnClickElement(pCopy, pCopy->GetRect().CenterPoint());
    FlushEvents();
    EXPECT_TRUE(::IsWindow(hwndMenu)) << "the menu stays";
    EXPECT_EQ(1, CommandsOf(frameLog, kCopyID));
    EXPECT_EQ(host.frame()->GetSafeHwnd(), ::GetFocus());
}

// As in any menu, the row the mouse is released on is the one chosen: the
// highlight follows the mouse while the button is down.
TEST_F(OpenPanelMenu, APressOnOneRowAndAReleaseOnAnotherChoosesTheOther) {
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    CQelPBaseRibbonElement* pCut = RowOf(pMenu, kCutID);
    const CPoint ptCut = pCut->GetRect().CenterPoint();
    const CPoint ptCopy = RowOf(pMenu, kCopyID)->GetRect().CenterPoint();
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptCut.x, ptCut.y));
    EXPECT_TRUE(pCut->IsPressed());
    pBar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptCopy.x, ptCopy.y));
    EXPECT_EQ(RowOf(pMenu, kCopyID), pBar->GetHighlighted());
    pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptCopy.x, ptCopy.y));
    PumpUntil([&] { return !::IsWindow(hwndMenu); });
    FlushEvents();
    EXPECT_EQ(1, CommandsOf(frameLog, kCopyID));
    EXPECT_EQ(0, CommandsOf(frameLog, kCutID));
    EXPECT_FALSE(::IsWindow(hwndMenu));
}

TEST_F(OpenPanelMenu, ACommandInASubMenuClosesTheWholeChain) {
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    ASSERT_TRUE(RowOf(pMenu, kMoreID)->OnShowPopupMenu());
    CQelPRibbonPanelMenu* pSub = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, RowOf(pMenu, kMoreID)->GetPopupMenu());
    ASSERT_NE(nullptr, pSub);
    const HWND hwndSub = pSub->GetSafeHwnd();
    // The mouse stays over the parent menu: only the command closes it.
    CRect rectMenu;
    pMenu->GetWindowRect(rectMenu);
    ::SetCursorPos(rectMenu.left + 2, rectMenu.top + 2);

    ClickRow(pSub, kSpecialID);
    EXPECT_TRUE(pMenu->ClosesWithSubMenu()) << "set when the command went out";
    PumpUntil([&] { return !::IsWindow(hwndMenu); });
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndSub));
    EXPECT_FALSE(::IsWindow(hwndMenu));
    EXPECT_EQ(1, CommandsOf(frameLog, kSpecialID));
    EXPECT_FALSE(b.button().IsDroppedDown());
}

TEST_F(OpenPanelMenu, EscapeInASubMenuClosesOnlyThatMenu) {
    CQelPBaseRibbonElement* pMore = RowOf(pMenu, kMoreID);
    ASSERT_TRUE(pMore->OnShowPopupMenu());
    const HWND hwndSub = pMore->GetPopupMenu()->GetSafeHwnd();
    CRect rectSub;
    ::GetWindowRect(hwndSub, rectSub);
    ::SetCursorPos(rectSub.left + 2, rectSub.top + 2);

    ::SendMessage(hwndSub, WM_KEYDOWN, VK_ESCAPE, 0);
    PumpUntil([&] { return !::IsWindow(hwndSub); });
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndSub));
    EXPECT_TRUE(::IsWindow(pMenu->GetSafeHwnd()));
    EXPECT_FALSE(pMore->IsDroppedDown());
    EXPECT_TRUE(b.button().IsDroppedDown());
}

TEST_F(OpenPanelMenu, ACommandChosenFromTheMenuOfARowClosesThePanelMenu) {
    const HWND hwndMenu = pMenu->GetSafeHwnd();
    CQelPBaseRibbonElement* pRow = RowOf(pMenu, kCutID);
    pRow->SetPressed(TRUE);
    pRow->AfterMenuCommand();
    EXPECT_FALSE(pRow->IsPressed());
    PumpUntil([&] { return !::IsWindow(hwndMenu); });
    EXPECT_FALSE(::IsWindow(hwndMenu));
    EXPECT_FALSE(b.button().IsDroppedDown());
}

// A menu taller than the screen is cut and scrolls by rows: each wheel step
// moves the first row shown by one (the rows above leave the bar, the first
// shown stands where the first row stood), less than a step moves nothing,
// nothing moves above the top, and scrolling stops once the last row shows.
TEST(RibbonPanelMenu, ATallMenuScrollsItsRowsByTheWheel) {
    MenuOptionsScope options;
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CQelPRibbonButton b(kButtonID, L"Long");
    const int nRows = 200;
    for (int i = 0; i < nRows; ++i) b.AddSubItem(new CQelPRibbonButton(0x5200 + i, L"Row"));
    b.SetParentRibbonBar(&host.bar());
    b.SetRect(CRect(10, 10, 70, 60));
    ASSERT_TRUE(b.OnShowPopupMenu());
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, b.GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    CRect W;
    pMenu->GetWindowRect(W);
    EXPECT_LE(W.Height(), ::GetSystemMetrics(SM_CYSCREEN)) << "the menu is cut to the screen";
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CQelPRibbonPanel* pPanel = pBar->GetPanel();
    ASSERT_EQ(nRows, pPanel->GetCount());
    ASSERT_TRUE(pPanel->IsMoreBelow());
    const int yFirst = pPanel->GetElement(0)->GetRect().top;
    const int cyRow = pPanel->GetElement(0)->GetRect().Height();
    ASSERT_GT(cyRow, 0);
    struct {
        short delta;
        int first;
    } steps[] = {
        {-240, 2},  // two rows down
        {120, 1},   // one up
        {-60, 1},   // less than a step moves nothing
        {360, 0},   // not above the top
    };
    for (const auto& step : steps) {
        EXPECT_NE(0, pMenu->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)step.delta), 0));
        EXPECT_EQ(step.first, pPanel->GetFirstVisibleElement()) << step.delta;
        EXPECT_EQ(yFirst, pPanel->GetElement(step.first)->GetRect().top) << step.delta;
        if (step.first > 0) EXPECT_EQ(yFirst - cyRow, pPanel->GetElement(step.first - 1)->GetRect().top);
    }
    for (int i = 0; i < 4; ++i) pMenu->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-32640), 0);
    const int nLastFirst = pPanel->GetFirstVisibleElement();
    EXPECT_GT(nLastFirst, 0);
    EXPECT_LT(nLastFirst, nRows);
    EXPECT_FALSE(pPanel->IsMoreBelow());
    CRect rectBar;
    pBar->GetClientRect(rectBar);
    const CRect rectLast = pPanel->GetElement(nRows - 1)->GetRect();
    EXPECT_LE(rectLast.bottom, rectBar.bottom) << "the last row shows";
    pMenu->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), 0);
    EXPECT_EQ(nLastFirst, pPanel->GetFirstVisibleElement()) << "nothing below the end";
    b.ClosePopupMenu();
}

TEST(RibbonPanelMenu, TheWindowListOpensInAMenuAndARowActivatesItsWindow) {
    MenuOptionsScope options;
    MDIFrameHolder<DocumentFrame<>> mdi;
    ASSERT_TRUE(mdi.IsMade());
    const std::vector<HWND> children = MakeDocuments(*mdi.get(), 3);
    ASSERT_EQ(3u, children.size());
    TestRibbonBar bar;
    ASSERT_TRUE(bar.CreateIn(mdi.get()));
    CQelPRibbonButton windows(0, L"Switch windows");
    windows.SetParentRibbonBar(&bar);
    windows.SetWindowsMenu();
    windows.SetRect(CRect(10, 10, 70, 60));
    ASSERT_TRUE(windows.OnShowPopupMenu());
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, windows.GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanel* pPanel = pMenu->GetPanelMenuBar()->GetPanel();
    // A separator, then a row per window (and the frame's windows item when it has one).
    ASSERT_GE(pPanel->GetCount(), 4);
    EXPECT_TRUE(pPanel->GetElement(0)->IsSeparator());
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        CString prefix;
        prefix.Format(L"&%d ", i);
        EXPECT_EQ(prefix, pPanel->GetElement(i)->GetText().Left(3));
        EXPECT_EQ(0xFF00u, pPanel->GetElement(i)->GetID());
    }

    const HWND hwndActive = (HWND)::SendMessage(mdi->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0);
    CQelPBaseRibbonElement* pRow = NULL;
    for (int i = 1; i <= 3 && pRow == NULL; ++i)
        if ((HWND)pPanel->GetElement(i)->GetData() != hwndActive) pRow = pPanel->GetElement(i);
    ASSERT_NE(nullptr, pRow);
    const HWND hwndTarget = (HWND)pRow->GetData();
    EXPECT_NE(children.end(), std::find(children.begin(), children.end(), hwndTarget));
    const HWND hwndMenu = pMenu->GetSafeHwnd();

    ClickElement(pMenu, pRow);
    EXPECT_TRUE(
        PumpUntil([&] { return (HWND)::SendMessage(mdi->m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0) == hwndTarget; }));
    FlushEvents();
    EXPECT_FALSE(::IsWindow(hwndMenu));
    bar.DestroyWindow();
}

// --- the shadow window ------------------------------------------------------------

struct ShadowCase {
    BOOL rtl;
    int dx;  // horizontal offset of the shadow from the menu
};

TEST(RibbonPanelMenuShadow, TheMenuHasAShadowWindowOffsetByTheDepthAndNoDrawnShadow) {
    if (g_QelGlobalData.pfnUpdateLayeredWindow == NULL || g_QelGlobalData.nBitsPerPixel <= 8)
        GTEST_SKIP() << "no layered windows on this display";
    for (const ShadowCase& c : {ShadowCase{FALSE, kShadowDepth}, ShadowCase{TRUE, -kShadowDepth}}) {
        SCOPED_TRACE(c.rtl ? "right to left" : "left to right");
        MenuOptionsScope options;
        RibbonFrame host;
        ASSERT_TRUE(host.IsMade());
        if (c.rtl) host.frame()->ModifyStyleEx(0, WS_EX_LAYOUTRTL);
        MenuButton b(host);
        ASSERT_TRUE(b.button().OnShowPopupMenu());
        CQelPRibbonPanelMenu* pMenu = b.menu();
        ASSERT_NE(nullptr, pMenu);
        CQelPShadowWnd* pShadow = pMenu->GetShadowWnd();
        ASSERT_NE(nullptr, pShadow);
        ASSERT_NE(nullptr, pShadow->GetSafeHwnd());
        const HWND hwndShadow = pShadow->GetSafeHwnd();
        EXPECT_EQ(0, pMenu->GetShadowDepth()) << "the window takes the place of the drawn shadow";
        EXPECT_EQ(DWORD(WS_EX_LAYERED | WS_EX_TOOLWINDOW), pShadow->GetExStyle() & (WS_EX_LAYERED | WS_EX_TOOLWINDOW));
        CRect rectMenu, rectShadow;
        pMenu->GetWindowRect(rectMenu);
        EXPECT_EQ(pMenu->GetMenuSize(), rectMenu.Size()) << "no margin for a drawn shadow";
        EXPECT_TRUE(pShadow->IsWindowVisible());
        pShadow->GetWindowRect(rectShadow);
        rectMenu.OffsetRect(c.dx, kShadowDepth);
        EXPECT_EQ(rectMenu, rectShadow);

        // It follows the menu.
        pMenu->SetWindowPos(NULL, rectMenu.left + 20, rectMenu.top + 10, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        pMenu->GetWindowRect(rectMenu);
        pShadow->GetWindowRect(rectShadow);
        rectMenu.OffsetRect(c.dx, kShadowDepth);
        EXPECT_EQ(rectMenu, rectShadow);

        b.button().ClosePopupMenu();
        FlushEvents();
        EXPECT_FALSE(::IsWindow(hwndShadow)) << "gone with the menu";
    }
}

TEST(RibbonPanelMenuShadow, ASlidingMenuShowsItsShadowWhenItHasOpened) {
    if (g_QelGlobalData.pfnUpdateLayeredWindow == NULL || g_QelGlobalData.nBitsPerPixel <= 8)
        GTEST_SKIP() << "no layered windows on this display";
    MenuOptionsScope options(2);  // slide
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    MenuButton b(host);
    ASSERT_TRUE(b.button().OnShowPopupMenu());
    CQelPRibbonPanelMenu* pMenu = b.menu();
    ASSERT_NE(nullptr, pMenu);
    CQelPShadowWnd* pShadow = pMenu->GetShadowWnd();
    ASSERT_NE(nullptr, pShadow);
    ASSERT_FALSE(pMenu->IsAtRest()) << "the menu slides open";
    EXPECT_FALSE(pShadow->IsWindowVisible());
    pMenu->SetShadowTransparency(100);
    EXPECT_EQ(255, pShadow->m_bAlpha) << "no fading while the shadow waits";

    EXPECT_TRUE(PumpUntil([&] { return pMenu->IsAtRest(); }));
    EXPECT_TRUE(pShadow->IsWindowVisible());
    pMenu->SetShadowTransparency(100);
    EXPECT_EQ(100, pShadow->m_bAlpha);
}

TEST(RibbonPanelMenuShadow, TheMenuHandleOfARibbonButtonHasAShadowWindowAndAPlainMenuDrawsItsOwn) {
    if (g_QelGlobalData.pfnUpdateLayeredWindow == NULL || g_QelGlobalData.nBitsPerPixel <= 8)
        GTEST_SKIP() << "no layered windows on this display";
    MenuOptionsScope options;
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, kSpecialID, L"Special");
    CQelPRibbonButton b(kButtonID, L"Paste");
    b.SetMenu(menu.GetSafeHmenu(), FALSE);
    b.SetParentRibbonBar(&host.bar());
    b.SetRect(CRect(10, 10, 70, 60));
    ASSERT_TRUE(b.OnShowPopupMenu());
    ASSERT_NE(nullptr, b.GetPopupMenu());
    EXPECT_NE(nullptr, b.GetPopupMenu()->GetShadowWnd());
    EXPECT_EQ(0, b.GetPopupMenu()->GetShadowDepth());
    b.ClosePopupMenu();
    FlushEvents();

    CQelPPopupMenu* pPlain = new CQelPPopupMenu;
    pPlain->SetAutoDestroy(FALSE);
    ASSERT_TRUE(pPlain->Create(host.frame(), 100, 100, menu.GetSafeHmenu()));
    EXPECT_EQ(nullptr, pPlain->GetShadowWnd());
    EXPECT_EQ(kShadowDepth, pPlain->GetShadowDepth());
    pPlain->SendMessage(WM_CLOSE);  // deletes itself
    FlushEvents();
}

TEST(RibbonPanelMenuShadow, WithoutMenuShadowsTheMenuHasNoShadowWindow) {
    MenuOptionsScope options;
    QelMenuShadows = FALSE;
    RibbonFrame host;
    ASSERT_TRUE(host.IsMade());
    MenuButton b(host);
    ASSERT_TRUE(b.button().OnShowPopupMenu());
    ASSERT_NE(nullptr, b.menu());
    EXPECT_EQ(nullptr, b.menu()->GetShadowWnd());
    EXPECT_EQ(0, b.menu()->GetShadowDepth());
    CRect rectMenu;
    b.menu()->GetWindowRect(rectMenu);
    EXPECT_EQ(b.menu()->GetMenuSize(), rectMenu.Size());
}

}  // namespace
