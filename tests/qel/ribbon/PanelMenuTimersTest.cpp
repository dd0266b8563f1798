// The ribbon panel menu's timers and keys: a sub-menu opens when timer 1
// fires, closes when timer 2 fires after the mouse left its row and stays
// when the mouse comes back; a pressed element repeats on timer 3; timer 20
// tells accessibility the element under the mouse; moves within 10 pixels of
// where the popup opened are no choice; Shift+F10 and Apps open the ribbon's
// context menu at the focused element; the bar's ribbon tooltip.
#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPPopupMenu.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPToolTipCtrl.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "TestRibbonBar.h"

namespace {

const UINT kTimersButtonID = 0x5400;
const UINT kTimersCutID = 0x5401;
const UINT kTimersMoreID = 0x5402;
const UINT kTimersRepeatID = 0x5403;
const UINT kTimersSpecialID = 0x5404;

// A row that repeats while pressed: counts the repeats, the third one ends them.
class RepeatingButton : public CQelPRibbonButton {
    DECLARE_DYNCREATE(RepeatingButton)
public:
    RepeatingButton() {}
    RepeatingButton(UINT nID, LPCTSTR lpszText) : CQelPRibbonButton(nID, lpszText) {}
    BOOL IsAutoRepeatMode(int& nDelay) const override {
        lastDelay = nDelay;
        return TRUE;
    }
    BOOL OnAutoRepeat() override { return ++repeats < 3; }
    static int repeats;
    static int lastDelay;
};
IMPLEMENT_DYNCREATE(RepeatingButton, CQelPRibbonButton)
int RepeatingButton::repeats = 0;
int RepeatingButton::lastDelay = 0;

// A ribbon bar that records the context menus asked of it.
class ContextBar : public TestRibbonBar {
public:
    struct Shown {
        CWnd* pWnd;
        CPoint point;
        CQelPBaseRibbonElement* pHit;
    };
    void OnShowRibbonContextMenu(CWnd* pWnd, int x, int y, CQelPBaseRibbonElement* pHit) override {
        shown.push_back({pWnd, CPoint(x, y), pHit});
    }
    std::vector<Shown> shown;
};

// A visible frame with a recording bar and a button whose sub-items are
// "Cut", "More" (with "Special") and a repeating row; the cursor starts far away.
class TimersFrame : public ::testing::Test {
protected:
    void SetUp() override {
        ::SetCursorPos(1, 1);
        pFrame = new CFrameWnd;
        ASSERT_TRUE(pFrame->Create(NULL, L"timers", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 700, 460)));
        ASSERT_TRUE(bar.CreateIn(pFrame));
        button.AddSubItem(new CQelPRibbonButton(kTimersCutID, L"Cut"));
        CQelPRibbonButton* pMore = new CQelPRibbonButton(kTimersMoreID, L"More");
        pMore->AddSubItem(new CQelPRibbonButton(kTimersSpecialID, L"Special"));
        button.AddSubItem(pMore);
        button.AddSubItem(new RepeatingButton(kTimersRepeatID, L"Repeat"));
        button.SetParentRibbonBar(&bar);
        bar.AddElement(&button);
        button.SetRect(CRect(10, 10, 70, 60));
        RepeatingButton::repeats = 0;
    }
    void TearDown() override {
        button.ClosePopupMenu();
        FlushEvents();
        if (bar.GetSafeHwnd() != NULL) bar.DestroyWindow();
        if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->DestroyWindow();
    }
    CQelPRibbonPanelMenu* Open() {
        if (!button.OnShowPopupMenu()) return NULL;
        return DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, button.GetPopupMenu());
    }
    static CQelPBaseRibbonElement* Row(CQelPRibbonPanelMenu* pMenu, UINT nID) {
        CQelPRibbonPanel* pPanel = pMenu->GetPanelMenuBar()->GetPanel();
        for (int i = 0; i < pPanel->GetCount(); ++i)
            if (pPanel->GetElement(i)->GetID() == nID) return pPanel->GetElement(i);
        return NULL;
    }
    static void MoveTo(CQelPRibbonPanelMenuBar* pBar, CPoint pt) {
        pBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(pt.x, pt.y));
    }
    static void CursorTo(CQelPRibbonPanelMenuBar* pBar, CPoint pt) {
        pBar->ClientToScreen(&pt);
        ::SetCursorPos(pt.x, pt.y);
    }
    CFrameWnd* pFrame = NULL;  // deletes itself with its window
    ContextBar bar;
    CQelPRibbonButton button{kTimersButtonID, L"Edit"};
};

}  // namespace

TEST_F(TimersFrame, ASubMenuOpensOnTimerOneAndClosesOnTimerTwoUnlessTheMouseCameBack) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CQelPRibbonButton* pMore = DYNAMIC_DOWNCAST(CQelPRibbonButton, Row(pMenu, kTimersMoreID));
    CQelPBaseRibbonElement* pCut = Row(pMenu, kTimersCutID);
    ASSERT_NE(nullptr, pMore);

    // Over "More": its sub-menu opens only when timer 1 fires.
    MoveTo(pBar, pMore->GetRect().CenterPoint());
    EXPECT_EQ(pMore, pBar->GetPendingOpenButton());
    EXPECT_FALSE(pMore->IsDroppedDown());
    pBar->SendMessage(WM_TIMER, CQelPRibbonPanelMenuBar::OpenSubMenuTimer);
    EXPECT_TRUE(pMore->IsDroppedDown());
    EXPECT_EQ(nullptr, pBar->GetPendingOpenButton());

    // To "Cut": the sub-menu stays until timer 2; back to "More": it is kept.
    CursorTo(pBar, pCut->GetRect().CenterPoint());
    MoveTo(pBar, pCut->GetRect().CenterPoint());
    EXPECT_EQ(pMore, pBar->GetPendingCloseButton());
    EXPECT_TRUE(pMore->IsDroppedDown());
    MoveTo(pBar, pMore->GetRect().CenterPoint());
    EXPECT_EQ(nullptr, pBar->GetPendingCloseButton());
    pBar->SendMessage(WM_TIMER, CQelPRibbonPanelMenuBar::CloseSubMenuTimer);
    EXPECT_TRUE(pMore->IsDroppedDown()) << "coming back keeps it";

    // To "Cut" again, and timer 2 fires with the cursor there: it closes.
    MoveTo(pBar, pCut->GetRect().CenterPoint());
    ASSERT_EQ(pMore, pBar->GetPendingCloseButton());
    pBar->SendMessage(WM_TIMER, CQelPRibbonPanelMenuBar::CloseSubMenuTimer);
    EXPECT_FALSE(pMore->IsDroppedDown());
    EXPECT_EQ(nullptr, pBar->GetPendingCloseButton());
}

TEST_F(TimersFrame, ASubMenuRowLeftBeforeTimerOneOpensNothing) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CQelPBaseRibbonElement* pMore = Row(pMenu, kTimersMoreID);
    MoveTo(pBar, pMore->GetRect().CenterPoint());
    MoveTo(pBar, Row(pMenu, kTimersCutID)->GetRect().CenterPoint());
    pBar->SendMessage(WM_TIMER, CQelPRibbonPanelMenuBar::OpenSubMenuTimer);
    EXPECT_FALSE(pMore->IsDroppedDown()) << "no longer highlighted";
}

TEST_F(TimersFrame, APressedRepeatingElementRepeatsOnTimerThreeWhileTheCursorStaysOnIt) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CQelPBaseRibbonElement* pRow = Row(pMenu, kTimersRepeatID);
    ASSERT_NE(nullptr, pRow);
    const CPoint pt = pRow->GetRect().CenterPoint();
    CursorTo(pBar, pt);
    MoveTo(pBar, pt);
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(100, RepeatingButton::lastDelay) << "the bar's auto-repeat delay";
    pBar->SendMessage(WM_TIMER, CQelPRibbonPanelMenuBar::AutoRepeatTimer);
    pBar->SendMessage(WM_TIMER, CQelPRibbonPanelMenuBar::AutoRepeatTimer);
    EXPECT_EQ(2, RepeatingButton::repeats);

    // The cursor leaves the row: the repeats stop.
    CursorTo(pBar, Row(pMenu, kTimersCutID)->GetRect().CenterPoint());
    pBar->SendMessage(WM_TIMER, CQelPRibbonPanelMenuBar::AutoRepeatTimer);
    CursorTo(pBar, pt);
    pBar->SendMessage(WM_TIMER, CQelPRibbonPanelMenuBar::AutoRepeatTimer);
    EXPECT_EQ(2, RepeatingButton::repeats);
}

namespace {
struct TimersFocusEvent {
    DWORD event;
    HWND hwnd;
    LONG object;
    LONG child;
};
std::vector<TimersFocusEvent> g_timersEvents;
void WINAPI RecordTimersEvent(DWORD event, HWND hwnd, LONG object, LONG child) {
    g_timersEvents.push_back({event, hwnd, object, child});
}
}  // namespace

TEST_F(TimersFrame, TimerTwentyTellsAccessibilityTheElementUnderTheMouseByItsPlace) {
    void(WINAPI * saved)(DWORD, HWND, LONG, LONG) = g_QelGlobalData.pfnNotifyWinEvent;
    const BOOL savedSupport = g_QelGlobalData.bAccessibilitySupport;
    g_QelGlobalData.pfnNotifyWinEvent = RecordTimersEvent;
    g_QelGlobalData.bAccessibilitySupport = TRUE;
    g_timersEvents.clear();
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    const CPoint pt = Row(pMenu, kTimersMoreID)->GetRect().CenterPoint();
    CursorTo(pBar, pt);
    MoveTo(pBar, pt);
    g_timersEvents.clear();
    pBar->SendMessage(WM_TIMER, CQelPRibbonPanelMenuBar::AccFocusTimer);
    g_QelGlobalData.pfnNotifyWinEvent = saved;
    g_QelGlobalData.bAccessibilitySupport = savedSupport;
    ASSERT_EQ(1u, g_timersEvents.size());
    EXPECT_EQ((DWORD)EVENT_OBJECT_FOCUS, g_timersEvents[0].event);
    EXPECT_EQ(pBar->GetSafeHwnd(), g_timersEvents[0].hwnd);
    EXPECT_EQ(OBJID_CLIENT, g_timersEvents[0].object);
    EXPECT_EQ(2, g_timersEvents[0].child) << "the second row, counted from 1";
}

TEST_F(TimersFrame, AMoveOfNinePixelsFromWhereThePopupOpenedKeepsTheHighlightTenChangesIt) {
    // Where the first row will be, then the popup opened with the cursor 10
    // pixels left of that point.
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CPoint ptRow = Row(pMenu, kTimersCutID)->GetRect().CenterPoint();
    pMenu->GetPanelMenuBar()->ClientToScreen(&ptRow);
    button.ClosePopupMenu();
    FlushEvents();
    const CPoint ptStart(ptRow.x - 10, ptRow.y);
    ::SetCursorPos(ptStart.x, ptStart.y);
    CPoint ptNow;
    ::GetCursorPos(&ptNow);
    ASSERT_EQ(ptStart, ptNow) << "the cursor can be placed";

    pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    ASSERT_EQ(ptStart, pBar->GetStartCursorPos());
    CPoint pt9(ptStart.x + 9, ptStart.y), pt10(ptStart.x + 10, ptStart.y);
    pBar->ScreenToClient(&pt9);
    pBar->ScreenToClient(&pt10);
    MoveTo(pBar, pt9);
    EXPECT_EQ(nullptr, pBar->GetHighlighted()) << "9 pixels: no choice yet";
    MoveTo(pBar, pt10);
    EXPECT_EQ(Row(pMenu, kTimersCutID), pBar->GetHighlighted());
    EXPECT_EQ(CPoint(-1, -1), pBar->GetStartCursorPos()) << "forgotten after the first real move";
}

TEST_F(TimersFrame, ShiftF10AndTheAppsKeyOpenTheContextMenuAtTheFocusedElement) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    pMenu->SendMessage(WM_KEYDOWN, VK_DOWN);
    CQelPBaseRibbonElement* pFocused = pBar->GetFocusedElement();
    ASSERT_NE(nullptr, pFocused);
    CPoint ptExpected = pFocused->GetRect().TopLeft();
    pBar->ClientToScreen(&ptExpected);

    pMenu->SendMessage(WM_KEYDOWN, VK_APPS);
    ASSERT_EQ(1u, bar.shown.size());
    EXPECT_EQ(pFocused, bar.shown[0].pHit);
    EXPECT_EQ(ptExpected, bar.shown[0].point);
    EXPECT_EQ(pBar, bar.shown[0].pWnd);

    BYTE saved[256], state[256];
    ASSERT_TRUE(::GetKeyboardState(saved));
    memcpy(state, saved, sizeof(state));
    state[VK_SHIFT] = 0x80;
    ::SetKeyboardState(state);
    pMenu->SendMessage(WM_KEYDOWN, VK_F10);
    ::SetKeyboardState(saved);
    ASSERT_EQ(2u, bar.shown.size());
    EXPECT_EQ(pFocused, bar.shown[1].pHit);

    pMenu->SendMessage(WM_KEYDOWN, VK_F10);  // without Shift: no context menu
    EXPECT_EQ(2u, bar.shown.size());
}

TEST_F(TimersFrame, TheBarHasARibbonTooltipSixHundredFortyWideWithOneToolOverItsClientArea) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CToolTipCtrl* pTip = pBar->GetToolTip();
    ASSERT_NE(nullptr, pTip);
    ASSERT_NE(nullptr, pTip->GetSafeHwnd());
    EXPECT_EQ(640, (int)pTip->SendMessage(TTM_GETMAXTIPWIDTH));
    TOOLINFOW ti = {sizeof(TOOLINFOW)};
    ti.hwnd = pBar->GetSafeHwnd();
    ti.uId = (UINT_PTR)-1;
    ASSERT_TRUE(pTip->SendMessage(TTM_GETTOOLINFOW, 0, (LPARAM)&ti));
    CRect rectClient;
    pBar->GetClientRect(rectClient);
    EXPECT_EQ(rectClient, CRect(ti.rect));
}
