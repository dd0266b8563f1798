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
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonMainPanel.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolTipCtrl.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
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

// --- the bar's own answers -----------------------------------------------------------

namespace {

// A row that records the notifications a menu bar gives it.
class ListeningButton : public CQelPRibbonButton {
    DECLARE_DYNCREATE(ListeningButton)
public:
    ListeningButton() {}
    ListeningButton(UINT nID, LPCTSTR lpszText) : CQelPRibbonButton(nID, lpszText) {}
    void OnLButtonDblClk(CPoint /*point*/) override { ++Log().dblClicks; }
    void OnDraw(CDC* pDC) override {
        Log().drawnHighlighted.push_back(IsHighlighted());
        CQelPRibbonButton::OnDraw(pDC);
    }
    void OnMenuBarItem(CQelPRibbonPanelMenuBar* pMenuBar) override { Log().menuBars.push_back(pMenuBar); }
    void OnMenuOpened(CQelPRibbonPanelMenuBar* pMenuBar, CQelPRibbonButton* pButton) override {
        Log().opened.push_back({pMenuBar, pButton});
    }
    struct Heard {
        int dblClicks = 0;
        std::vector<BOOL> drawnHighlighted;
        std::vector<CQelPRibbonPanelMenuBar*> menuBars;
        std::vector<std::pair<CQelPRibbonPanelMenuBar*, CQelPRibbonButton*>> opened;
    };
    static Heard& Log() {
        static Heard heard;
        return heard;
    }
};
IMPLEMENT_DYNCREATE(ListeningButton, CQelPRibbonButton)

// A visible frame with a bar and a button whose sub-items are "Cut", a
// listening "Listen" and "More" (with the listening "Special").
class BarAnswers : public TimersFrame {
protected:
    void SetUp() override {
        ::SetCursorPos(1, 1);
        pFrame = new CFrameWnd;
        ASSERT_TRUE(pFrame->Create(NULL, L"answers", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 700, 460)));
        ASSERT_TRUE(bar.CreateIn(pFrame));
        button.AddSubItem(new CQelPRibbonButton(kTimersCutID, L"Cut"));
        button.AddSubItem(new ListeningButton(kTimersRepeatID, L"Listen"));
        ListeningButton* pMore = new ListeningButton(kTimersMoreID, L"More");
        pMore->AddSubItem(new ListeningButton(kTimersSpecialID, L"Special"));
        button.AddSubItem(pMore);
        button.SetParentRibbonBar(&bar);
        bar.AddElement(&button);
        button.SetRect(CRect(10, 10, 70, 60));
        ListeningButton::Log() = ListeningButton::Heard();
    }
    static CPoint Centre(CQelPRibbonPanelMenu* pMenu, UINT nID) { return Row(pMenu, nID)->GetRect().CenterPoint(); }
    static CPoint ScreenCentre(CQelPRibbonPanelMenu* pMenu, UINT nID) {
        CPoint pt = Centre(pMenu, nID);
        pMenu->GetPanelMenuBar()->ClientToScreen(&pt);
        return pt;
    }
};

}  // namespace

TEST_F(BarAnswers, AccessibilityCountsHitsAndNamesTheShownElementsFromOne) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CQelPRibbonPanelMenuBar* pAcc = pBar;
    long nCount = 0;
    EXPECT_EQ(S_OK, pAcc->get_accChildCount(&nCount));
    EXPECT_EQ(3, nCount);
    EXPECT_EQ(E_INVALIDARG, pAcc->get_accChildCount(NULL));
    const struct {
        UINT nID;
        long nChild;
    } rows[] = {{kTimersCutID, 1}, {kTimersRepeatID, 2}, {kTimersMoreID, 3}};
    for (const auto& r : rows) {
        const CPoint pt = ScreenCentre(pMenu, r.nID);
        VARIANT child;
        ::VariantInit(&child);
        EXPECT_EQ(S_OK, pAcc->accHitTest(pt.x, pt.y, &child));
        EXPECT_EQ(VT_I4, child.vt);
        EXPECT_EQ(r.nChild, child.lVal) << r.nID;
    }
    VARIANT outside;
    ::VariantInit(&outside);
    EXPECT_EQ(S_OK, pAcc->accHitTest(1, 1, &outside));
    EXPECT_EQ(0, outside.lVal);
    VARIANT third;
    ::VariantInit(&third);
    third.vt = VT_I4;
    third.lVal = 3;
    BSTR name = NULL;
    EXPECT_EQ(S_OK, pAcc->get_accName(third, &name));
    EXPECT_STREQ(L"More", name);
    ::SysFreeString(name);
}

TEST_F(BarAnswers, OnlyAPanelLaidOutAsARibbonPanelClosesSubMenusOnAClick) {
    CQelPPopupMenuBar plain;
    EXPECT_FALSE(plain.IsRibbonPanelMenuBar());
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    EXPECT_TRUE(pBar->IsRibbonPanelMenuBar());
    EXPECT_FALSE(pBar->IsRegularPanelLayout()) << "a menu";
    EXPECT_FALSE(pBar->ClosesSubMenuOnClick());
    EXPECT_FALSE(pBar->IsMainPanelMenu());

    CQelPRibbonPanel panel(L"Clipboard");
    panel.Add(new CQelPRibbonButton(kTimersCutID, L"Cut"));
    CQelPRibbonPanelMenuBar collapsed(static_cast<const CQelPRibbonPanel&>(panel));
    EXPECT_TRUE(collapsed.IsRegularPanelLayout()) << "a collapsed panel's popup";
    EXPECT_TRUE(collapsed.ClosesSubMenuOnClick());
    CQelPRibbonMainPanel main;
    CQelPRibbonPanelMenuBar application(static_cast<const CQelPRibbonPanel&>(main));
    EXPECT_FALSE(application.IsRegularPanelLayout()) << "the application menu";
    EXPECT_TRUE(application.IsMainPanelMenu());
}

TEST_F(BarAnswers, TheCopyOfASourceElementIsFoundInTheRowsAndTheirSubItems) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CQelPRibbonButton* pMore = static_cast<CQelPRibbonButton*>(button.GetSubItems()[2]);
    EXPECT_EQ(Row(pMenu, kTimersMoreID), pBar->FindElementByOrigin(pMore));
    CQelPBaseRibbonElement* pSpecialCopy = pBar->FindElementByOrigin(pMore->GetSubItems()[0]);
    ASSERT_NE(nullptr, pSpecialCopy);
    EXPECT_EQ(pMore->GetSubItems()[0], pSpecialCopy->GetSourceElement());
    EXPECT_EQ(nullptr, pBar->FindElementByOrigin(&button));
}

TEST_F(BarAnswers, ADoubleClickReachesTheElementUnderTheMouse) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    const CPoint pt = Centre(pMenu, kTimersRepeatID);
    pMenu->GetPanelMenuBar()->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(1, ListeningButton::Log().dblClicks);
}

TEST_F(BarAnswers, TheShownElementsHearThatTheirMenuBarGoes) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    button.ClosePopupMenu();
    FlushEvents();
    ASSERT_EQ(2u, ListeningButton::Log().menuBars.size()) << "Listen and More";
    EXPECT_EQ(pBar, ListeningButton::Log().menuBars[0]);
}

TEST_F(BarAnswers, TheMouseHighlightsThroughThePanelDisabledRowsIncluded) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    Row(pMenu, kTimersCutID)->SetDisabled(TRUE);
    CursorTo(pBar, Centre(pMenu, kTimersCutID));
    MoveTo(pBar, Centre(pMenu, kTimersCutID));
    EXPECT_EQ(Row(pMenu, kTimersCutID), pBar->GetPanel()->GetHighlighted());
    EXPECT_TRUE(Row(pMenu, kTimersCutID)->IsHighlighted());
    MoveTo(pBar, Centre(pMenu, kTimersRepeatID));
    EXPECT_EQ(Row(pMenu, kTimersRepeatID), pBar->GetPanel()->GetHighlighted());
    EXPECT_FALSE(Row(pMenu, kTimersCutID)->IsHighlighted());
    // The mouse leaving while the cursor is still inside keeps the highlight.
    CursorTo(pBar, Centre(pMenu, kTimersRepeatID));
    pBar->SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(Row(pMenu, kTimersRepeatID), pBar->GetHighlighted());
    ::SetCursorPos(1, 1);
    pBar->SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(nullptr, pBar->GetHighlighted());
}

TEST_F(BarAnswers, APressOnAnotherRowClosesTheOpenSubMenu) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CQelPBaseRibbonElement* pMore = Row(pMenu, kTimersMoreID);
    ASSERT_TRUE(pMore->OnShowPopupMenu());
    ASSERT_TRUE(pMore->IsDroppedDown());
    const CPoint pt = Centre(pMenu, kTimersCutID);
    CursorTo(pBar, pt);
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_FALSE(pMore->IsDroppedDown());
    EXPECT_TRUE(Row(pMenu, kTimersCutID)->IsPressed());
}

TEST_F(BarAnswers, InCustomizeModeLeavingAnOpenSubMenusRowClosesItAtOnce) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CQelPRibbonButton* pMore = static_cast<CQelPRibbonButton*>(Row(pMenu, kTimersMoreID));
    CursorTo(pBar, Centre(pMenu, kTimersMoreID));
    MoveTo(pBar, Centre(pMenu, kTimersMoreID));
    ASSERT_TRUE(pMore->OnShowPopupMenu());
    // Without customize mode the row is marked as closing; timer 2 closes it.
    MoveTo(pBar, Centre(pMenu, kTimersCutID));
    EXPECT_TRUE(pMore->IsDroppedDown());
    EXPECT_TRUE(pMore->IsMenuClosing());
    EXPECT_EQ(pMore, pBar->GetPendingCloseButton());
    MoveTo(pBar, Centre(pMenu, kTimersMoreID));
    EXPECT_FALSE(pMore->IsMenuClosing()) << "the mouse came back";
    CWnd* pSaved = QelCustomizeMode;
    QelCustomizeMode = pFrame;
    MoveTo(pBar, Centre(pMenu, kTimersCutID));
    QelCustomizeMode = pSaved;
    EXPECT_FALSE(pMore->IsDroppedDown()) << "closed at once";
    EXPECT_FALSE(pMore->IsMenuClosing());
}

TEST_F(BarAnswers, TheRowThatOpenedASubMenuHearsOfEachNewHighlightInIt) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPBaseRibbonElement* pMore = Row(pMenu, kTimersMoreID);
    ASSERT_TRUE(pMore->OnShowPopupMenu());
    CQelPRibbonPanelMenu* pSub = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pMore->GetPopupMenu());
    ASSERT_NE(nullptr, pSub);
    CQelPRibbonPanelMenuBar* pSubBar = pSub->GetPanelMenuBar();
    ListeningButton::Log().opened.clear();
    CursorTo(pSubBar, Centre(pSub, kTimersSpecialID));
    MoveTo(pSubBar, Centre(pSub, kTimersSpecialID));
    ASSERT_EQ(1u, ListeningButton::Log().opened.size());
    EXPECT_EQ(pSubBar, ListeningButton::Log().opened[0].first);
    EXPECT_EQ(Row(pSub, kTimersSpecialID), ListeningButton::Log().opened[0].second);
    ::SetCursorPos(1, 1);
    pSubBar->SendMessage(WM_MOUSELEAVE);
    ASSERT_EQ(2u, ListeningButton::Log().opened.size()) << "the highlight gone";
    EXPECT_EQ(nullptr, ListeningButton::Log().opened[1].second);
}

TEST_F(BarAnswers, TabPressedInTheBarGoesToItsKeysFirst) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    MSG msg = {pBar->GetSafeHwnd(), WM_KEYDOWN, VK_TAB, 0};
    EXPECT_TRUE(pBar->PreTranslateMessage(&msg));
    EXPECT_EQ(Row(pMenu, kTimersCutID), pBar->GetHighlighted()) << "the first tab stop";
    MSG other = {pBar->GetSafeHwnd(), WM_KEYDOWN, VK_DOWN, 0};
    EXPECT_FALSE(pBar->PreTranslateMessage(&other)) << "outside page mode Down is the menu's";
}

TEST_F(BarAnswers, APreferredHeightBelowTheRowsCutsThePopupWhichThenScrolls) {
    // A menu of copies of the sub-items, laid out as a menu but not made
    // scrollable by its construction.
    CQelPRibbonPanelMenu* pMenu = new CQelPRibbonPanelMenu(&bar, button.GetSubItems(), FALSE);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    pBar->SetMenuMode(TRUE);
    ASSERT_TRUE(pMenu->Create(pFrame, 150, 150, NULL));
    ASSERT_FALSE(pMenu->m_bScrollable);
    const CSize sizeNatural = pBar->CalcCurrentSize();
    pBar->SetPreferredSize(sizeNatural.cx + 40, 0);
    EXPECT_EQ(CSize(sizeNatural.cx + 40, sizeNatural.cy), pBar->CalcCurrentSize());
    EXPECT_FALSE(pMenu->m_bScrollable);
    pBar->SetPreferredSize(0, sizeNatural.cy - 10);
    EXPECT_EQ(CSize(sizeNatural.cx, sizeNatural.cy - 10), pBar->CalcCurrentSize());
    EXPECT_TRUE(pMenu->m_bScrollable);
    pMenu->SendMessage(WM_CLOSE);
    FlushEvents();
}

TEST_F(BarAnswers, TheApplicationMenuClosesWithItsSubMenuAndAMiniToolbarPassesTheClosingClick) {
    CQelPRibbonMainPanel main;
    CQelPRibbonPanelMenu application(&main);
    EXPECT_TRUE(application.ClosesWithSubMenu());
    CQelPRibbonPanelMenu* pMenu = new CQelPRibbonPanelMenu(&button);
    EXPECT_FALSE(pMenu->ClosesWithSubMenu());
    EXPECT_FALSE(pMenu->PassesClosingClick());
    pMenu->GetPanelMenuBar()->SetMiniToolbar(TRUE);
    EXPECT_TRUE(pMenu->PassesClosingClick());
    pMenu->GetPanelMenuBar()->SetMenuBarMode(TRUE);
    EXPECT_FALSE(pMenu->PassesClosingClick()) << "menu-bar mode";
    delete pMenu;
}

TEST(RibbonPanelMenuBar, ADefaultBarHasAnEmptyPanelOfItsOwnAndAButtonsBarCopiesItsSubItemsAsAList) {
    CQelPRibbonPanelMenuBar plain;
    ASSERT_NE(nullptr, plain.GetPanel());
    EXPECT_EQ(0, plain.GetPanel()->GetCount());
    EXPECT_EQ(&plain, plain.GetPanel()->GetParentMenuBar());

    CQelPRibbonButton owner(0x5501, L"Owner");
    CQelPRibbonButton* pLook = new CQelPRibbonButton(0x5502, L"Looks like a menu item");
    pLook->SetMenuItemLook(TRUE);
    owner.AddSubItem(pLook);
    owner.AddSubItem(new CQelPRibbonButton(0x5503, L"Plain"));
    CQelPRibbonPanelMenuBar bar(&owner);
    CQelPRibbonPanel* pPanel = bar.GetPanel();
    ASSERT_EQ(2, pPanel->GetCount());
    EXPECT_EQ(2, pPanel->GetMarginX());
    EXPECT_EQ(2, pPanel->GetMarginY());
    EXPECT_TRUE(pPanel->GetElement(0)->IsMenuItemLook());
    EXPECT_FALSE(pPanel->GetElement(1)->IsMenuItemLook());
    EXPECT_TRUE(pPanel->GetElement(0)->IsCompactMode());
    EXPECT_EQ(pLook, pPanel->GetElement(0)->GetSourceElement());
}

TEST(RibbonPanelMenuBar, WithoutAnOwnerTheBarAsksTheSourcePanelsCategoryForItsRibbon) {
    TestRibbonBar ribbon;
    CQelPRibbonCategory category(NULL, L"Home");
    CQelPRibbonPanel* pPanel = category.AddPanel(L"Clipboard");
    CQelPRibbonPanelMenuBar bar(static_cast<const CQelPRibbonPanel&>(*pPanel));
    EXPECT_EQ(nullptr, bar.GetRibbonBar());
    category.SetParentRibbonBar(&ribbon);
    EXPECT_EQ(&ribbon, bar.GetRibbonBar());
}

// The panel draws the rows: the row whose sub-menu is open shows highlighted
// while the mouse is over no row.
TEST_F(BarAnswers, TheRowOfTheOpenSubMenuIsDrawnHighlightedWhileNoOtherIs) {
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CQelPBaseRibbonElement* pMore = Row(pMenu, kTimersMoreID);
    ASSERT_TRUE(pMore->OnShowPopupMenu());
    ASSERT_EQ(nullptr, pBar->GetHighlighted());
    ListeningButton::Log().drawnHighlighted.clear();
    CRect rectClient;
    pBar->GetClientRect(rectClient);
    DibCanvas canvas(rectClient.Width(), rectClient.Height());
    pBar->SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    const std::vector<BOOL>& drawn = ListeningButton::Log().drawnHighlighted;
    ASSERT_EQ(2u, drawn.size()) << "Listen and More";
    EXPECT_FALSE(drawn[0]);
    EXPECT_TRUE(drawn[1]) << "More, whose sub-menu is open";
    EXPECT_FALSE(pMore->IsHighlighted()) << "only while drawn";
}

TEST_F(BarAnswers, TheTooltipOfARowShowsOnlyWhileItsPopupIsTheActiveMenu) {
    static_cast<CQelPRibbonButton*>(button.GetSubItems()[0])->SetToolTipText(L"Cut the rule");
    CQelPRibbonPanelMenu* pMenu = Open();
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    ASSERT_NE(nullptr, pBar->GetToolTip());
    auto TipText = [&]() -> CString {
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = pBar->GetToolTip()->GetSafeHwnd();
        info.hdr.idFrom = (UINT_PTR)-1;
        info.hdr.code = TTN_NEEDTEXTW;
        pBar->SendMessage(WM_NOTIFY, (WPARAM)-1, (LPARAM)&info);
        return info.lpszText != NULL && !IS_INTRESOURCE(info.lpszText) ? CString(info.lpszText) : CString();
    };
    // The frame of this test is no library frame: the menus are made the
    // active one here as a library frame would.
    CursorTo(pBar, Centre(pMenu, kTimersCutID));
    QelActivePopupMenu = pMenu;
    EXPECT_EQ(L"Cut the rule", TipText());
    CQelPBaseRibbonElement* pMore = Row(pMenu, kTimersMoreID);
    ASSERT_TRUE(pMore->OnShowPopupMenu());
    QelActivePopupMenu = pMore->GetPopupMenu();
    CursorTo(pBar, Centre(pMenu, kTimersCutID));
    EXPECT_EQ(L"", TipText()) << "the sub-menu is the active one";
    QelActivePopupMenu = NULL;
}

TEST_F(BarAnswers, ACollapsedPanelsPopupIsAsHighAsTheRibbonsPanelsOverTheCategorysMenuBackground) {
    RecordingLookScope look;
    CQelPRibbonCategory* pCategory = bar.AddCategory(L"Home");
    CQelPRibbonPanel* pPanel = pCategory->AddPanel(L"Styles");
    pPanel->Add(new CQelPRibbonButton(0x5601, L"Bold"));
    bar.RecalcLayout();
    const int nPanelHeight = bar.GetPanelHeight();
    ASSERT_GT(nPanelHeight, 0);
    {
        CClientDC dc(&bar);
        CFont* pOld = dc.SelectObject(bar.GetFont());
        pPanel->RecalcWidths(&dc, nPanelHeight);
        const int nOwn = pPanel->GetCaptionSize(&dc).cy + pPanel->GetHeight(&dc) - 2 * pPanel->GetMarginY();
        dc.SelectObject(pOld);
        ASSERT_NE(nOwn, nPanelHeight) << "the panel's own height would not tell the two apart";
    }
    pPanel->GetDefaultButton().SetRect(CRect(2, 30, 50, 100));
    pPanel->ShowPopup();
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pPanel->GetDefaultButton().GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    EXPECT_EQ(nPanelHeight, pBar->GetPanel()->GetRect().Height());
    look.ClearLog();
    pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawRibbonCategoryInMenu));
    pPanel->GetDefaultButton().ClosePopupMenu();
    FlushEvents();
}

namespace {

// A toolbar popup that records what its bar tells it of the highlight.
class HighlightMenu : public CQelPRibbonPanelMenu {
public:
    HighlightMenu(CWnd* pOwner, const CQelPRibbonElementArray& arElements)
        : CQelPRibbonPanelMenu(pOwner, arElements, TRUE) {}
    void OnHighlightChanged(CQelPBaseRibbonElement* pElement) override { heard.push_back(pElement); }
    std::vector<CQelPBaseRibbonElement*> heard;
};

}  // namespace

// The popup hears the change of the panel's highlight as the highlighted
// element (NULL once the mouse left): handing it the flag itself in the
// element's place would give it a pointer to no element.
TEST_F(BarAnswers, AToolbarPopupHearsWhetherTheMouseIsOverItsPanel) {
    CQelPRibbonElementArray arElements;
    arElements.Add(button.GetSubItems()[0]);
    HighlightMenu* pMenu = new HighlightMenu(&bar, arElements);
    ASSERT_TRUE(pMenu->Create(pFrame, 200, 200, NULL));
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    ASSERT_TRUE(pBar->GetPanel()->IsToolbarMode());
    CQelPBaseRibbonElement* pCut = pBar->GetPanel()->GetElement(0);
    ASSERT_FALSE(pCut->GetRect().IsRectEmpty());
    const CPoint pt = pCut->GetRect().CenterPoint();
    CursorTo(pBar, pt);
    MoveTo(pBar, pt);
    ASSERT_EQ(1u, pMenu->heard.size());
    EXPECT_EQ(pCut, pMenu->heard[0]);
    MoveTo(pBar, pt);
    EXPECT_EQ(1u, pMenu->heard.size()) << "told of changes only";
    ::SetCursorPos(1, 1);
    pBar->SendMessage(WM_MOUSELEAVE);
    ASSERT_EQ(2u, pMenu->heard.size());
    EXPECT_EQ(nullptr, pMenu->heard[1]);
    pMenu->SendMessage(WM_CLOSE);
    FlushEvents();
}

// A gallery's popup offers the ribbon's context menu like any ribbon popup,
// unless the gallery is hosted in a control of its own (no ribbon then).
TEST_F(BarAnswers, AGallerysPopupOffersTheContextMenuUnlessTheGalleryLivesInAControl) {
    CQelPRibbonPaletteButton gallery(0x5701, L"Styles", -1, -1);
    gallery.SetOwnerDraw(TRUE);
    gallery.GetImages().SetImageSize(CSize(16, 16));
    gallery.SetItemCount(8);
    gallery.SetMenuOnly(TRUE);
    gallery.SetParentRibbonBar(&bar);
    gallery.SetRect(CRect(10, 10, 70, 60));
    ASSERT_TRUE(gallery.OnShowPopupMenu());
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, gallery.GetPopupMenu());
    ASSERT_NE(nullptr, pMenu);
    CQelPRibbonPanelMenuBar* pBar = pMenu->GetPanelMenuBar();
    CPoint pt(5, 5);
    pBar->ClientToScreen(&pt);
    pBar->SendMessage(WM_CONTEXTMENU, (WPARAM)pBar->GetSafeHwnd(), MAKELPARAM(pt.x, pt.y));
    ASSERT_EQ(1u, bar.shown.size());
    EXPECT_EQ(pBar, bar.shown[0].pWnd);
    gallery.SetParentControl(pFrame);
    pBar->SendMessage(WM_CONTEXTMENU, (WPARAM)pBar->GetSafeHwnd(), MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(1u, bar.shown.size()) << "a gallery in a control of its own";
    gallery.SetParentControl(NULL);
    gallery.ClosePopupMenu();
    FlushEvents();
}
