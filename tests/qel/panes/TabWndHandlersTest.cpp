// More of the tab window's message handlers: the release that ends a
// splitter drag in a tab group, activating a group's tab with its MDI child,
// double clicks on the buttons, beside the tabs and on a tab, tooltips kept
// topmost and fed with the pointer and key messages, a gesture handed to the
// active window and a setting change remeasuring the flat strip.
#include <afxwin.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <vector>

#include "MessagePump.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

// A tab window that records detach requests (refusing them) and lets a test
// spoil the strip height it measured.
class HandlerSpyTabWnd : public CQelPTabWnd {
public:
    std::vector<int> detachMethods;
    BOOL DetachTab(int nMethod, int /*nTabNum*/, BOOL /*bHide*/) override {
        detachMethods.push_back(nMethod);
        return FALSE;
    }
    void SpoilTabsHeight(int nHeight) { m_nTabsHeight = nHeight; }
};

using HandlerSpyFixture = BasicTabFixture<CWnd, HandlerSpyTabWnd>;

// Records where a window is asked to go in the z-order.
class ZOrderRecorder {
public:
    explicit ZOrderRecorder(HWND hwnd) : hwnd_(hwnd) { ::SetWindowSubclass(hwnd_, Proc, 0x2E0D, (DWORD_PTR)this); }
    ~ZOrderRecorder() { ::RemoveWindowSubclass(hwnd_, Proc, 0x2E0D); }
    int CountTopmost() const {
        int n = 0;
        for (HWND h : inserts_) n += h == HWND_TOPMOST ? 1 : 0;
        return n;
    }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
        if (msg == WM_WINDOWPOSCHANGING) {
            const WINDOWPOS* pPos = (const WINDOWPOS*)lParam;
            if ((pPos->flags & SWP_NOZORDER) == 0)
                reinterpret_cast<ZOrderRecorder*>(data)->inserts_.push_back(pPos->hwndInsertAfter);
        }
        return ::DefSubclassProc(hwnd, msg, wParam, lParam);
    }
    HWND hwnd_;
    std::vector<HWND> inserts_;
};

}  // namespace

// The release that ends a splitter drag goes on like any other release: a
// tab group re-activates the MDI child of its active tab.
TEST(TabMDIGroup, AReleaseAfterASplitterDragReactivatesTheMDIChild) {
    MDIGroupFixture f;
    ASSERT_TRUE(
        f.Create(CQelPTabWnd::STYLE_FLAT_SHARED_HORZ_SCROLL, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 500, 200)));
    f.AddTabs(2);
    ASSERT_TRUE(f.tab.SetActiveTab(1));
    const CRect rectSplitter = f.tab.GetSplitterRect();
    ASSERT_FALSE(rectSplitter.IsRectEmpty());
    const CPoint ptSplitter = rectSplitter.CenterPoint();
    f.Press(ptSplitter);
    ASSERT_EQ(&f.tab, CWnd::GetCapture());
    const CPoint ptLeft(ptSplitter.x - 30, ptSplitter.y);
    f.Move(ptLeft);
    f.parent.notices.clear();
    f.Release(ptLeft);
    EXPECT_EQ(nullptr, CWnd::GetCapture());
    ASSERT_EQ(1, f.parent.Count(WM_MDIACTIVATE));
    EXPECT_EQ((WPARAM)f.tab.GetTabWnd(1)->GetSafeHwnd(), f.parent.Last(WM_MDIACTIVATE).wParam);
    // The drag is over: a later move leaves the splitter alone.
    const CRect rectAfter = f.tab.GetSplitterRect();
    f.Move(CPoint(ptLeft.x - 40, ptLeft.y), 0);
    EXPECT_EQ(rectAfter, f.tab.GetSplitterRect());
}

TEST(TabMDIGroup, ActivatingAGroupsTabActivatesItsMDIChildAndFocusesIt) {
    MDIGroupFixture f;
    ASSERT_TRUE(f.Create(3));
    f.AddTabs(3);
    f.parent.notices.clear();
    f.tab.ActivateMDITab(2);
    EXPECT_EQ(2, f.tab.GetActiveTab());
    ASSERT_EQ(1, f.parent.Count(WM_MDIACTIVATE));
    EXPECT_EQ((WPARAM)f.tab.GetTabWnd(2)->GetSafeHwnd(), f.parent.Last(WM_MDIACTIVATE).wParam);
    EXPECT_EQ(f.tab.GetTabWnd(2)->GetSafeHwnd(), ::GetFocus());

    // -1 stands for the active tab.
    ::SetFocus(f.parent.GetSafeHwnd());
    f.parent.notices.clear();
    f.tab.ActivateMDITab(-1);
    ASSERT_EQ(1, f.parent.Count(WM_MDIACTIVATE));
    EXPECT_EQ((WPARAM)f.tab.GetTabWnd(2)->GetSafeHwnd(), f.parent.Last(WM_MDIACTIVATE).wParam);
    EXPECT_EQ(f.tab.GetTabWnd(2)->GetSafeHwnd(), ::GetFocus());

    // A refused activation activates no child and moves no focus.
    f.parent.replies[QelM_ON_CHANGING_ACTIVE_TAB] = 1;
    ::SetFocus(f.parent.GetSafeHwnd());
    f.parent.notices.clear();
    f.tab.ActivateMDITab(0);
    EXPECT_EQ(2, f.tab.GetActiveTab());
    EXPECT_EQ(0, f.parent.Count(WM_MDIACTIVATE));
    EXPECT_EQ(f.parent.GetSafeHwnd(), ::GetFocus());
}

TEST(TabMessages, DoubleClicksOnButtonsAreIgnoredBesideTheTabsForwardedAndOnATabDetach) {
    HandlerSpyFixture f;
    ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D_SCROLLED, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 400, 200)));
    f.AddTabs(3);
    ASSERT_FALSE(f.tab.GetButtonWindows().IsEmpty());
    MessageRecorder parent(f.parent.GetSafeHwnd());
    auto dblClick = [&f](CPoint pt) { f.tab.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y)); };

    // On a navigation button: nothing at all.
    const HWND hButton = f.tab.GetButtonWindows().GetHead();
    CRect rectButton;
    ::GetWindowRect(hButton, rectButton);
    f.tab.ScreenToClient(rectButton);
    ASSERT_EQ(f.tab.FindTargetWnd(rectButton.CenterPoint()), &f.parent) << "the button lies beside the tabs";
    dblClick(rectButton.CenterPoint());
    EXPECT_EQ(0, parent.Count(WM_LBUTTONDBLCLK));
    EXPECT_TRUE(f.tab.detachMethods.empty());

    // Beside the tabs: the parent gets it, at the point in its own client
    // coordinates.
    CRect rectWnd;
    f.tab.GetWndArea(rectWnd);
    const CPoint ptBeside(rectWnd.left + 17, rectWnd.top + 23);
    ASSERT_EQ(&f.parent, f.tab.FindTargetWnd(ptBeside));
    ::MoveWindow(f.tab.GetSafeHwnd(), 7, 9, 400, 200, TRUE);
    dblClick(ptBeside);
    ASSERT_EQ(1, parent.Count(WM_LBUTTONDBLCLK));
    for (const MessageRecorder::Entry& e : parent.entries())
        if (e.msg == WM_LBUTTONDBLCLK) EXPECT_EQ(MAKELPARAM(ptBeside.x + 7, ptBeside.y + 9), e.lParam);
    EXPECT_TRUE(f.tab.detachMethods.empty());

    // On a tab, renaming off: the active tab is detached by double click.
    dblClick(f.InTab(1));
    EXPECT_EQ(1, parent.Count(WM_LBUTTONDBLCLK));
    ASSERT_EQ(1u, f.tab.detachMethods.size());
    EXPECT_EQ(2, f.tab.detachMethods[0]);
}

TEST(TabMessages, AShownTooltipIsMadeTopmost) {
    struct Case {
        const char* name;
        bool fromClose;    // the notification comes from the close tooltip
        bool closeRaised;  // the close tooltip is made topmost too
    } cases[] = {
        {"from the label tooltip", false, false},
        {"from the close tooltip", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TabFixture f;
        ASSERT_TRUE(f.Create(3, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200)));
        f.AddTabs(2);
        f.tab.SetCloseButtonMode(CQelPTabWnd::CLOSE_ACTIVE);
        CToolTipCtrl* pLabelTip = f.tab.GetTabToolTip();
        CToolTipCtrl* pCloseTip = f.tab.GetCloseToolTip();
        ASSERT_NE(nullptr, pLabelTip);
        ASSERT_NE(nullptr, pCloseTip);
        ZOrderRecorder labelTip(pLabelTip->GetSafeHwnd()), closeTip(pCloseTip->GetSafeHwnd());
        NMHDR hdr = {(c.fromClose ? pCloseTip : pLabelTip)->GetSafeHwnd(), 1, TTN_SHOW};
        f.tab.SendMessage(WM_NOTIFY, 1, (LPARAM)&hdr);
        EXPECT_EQ(1, labelTip.CountTopmost());
        EXPECT_EQ(c.closeRaised ? 1 : 0, closeTip.CountTopmost());
        // Other notifications move neither.
        NMHDR pop = {pLabelTip->GetSafeHwnd(), 1, TTN_POP};
        f.tab.SendMessage(WM_NOTIFY, 1, (LPARAM)&pop);
        EXPECT_EQ(1, labelTip.CountTopmost());
    }
}

TEST(TabMessages, PointerAndKeyMessagesAreRelayedToBothTooltips) {
    TabFixture f;
    ASSERT_TRUE(f.Create(3, CQelPBaseTabWnd::LOCATION_BOTTOM, CRect(0, 0, 560, 200), TRUE));
    f.AddTabs(2);
    f.tab.SetCloseButtonMode(CQelPTabWnd::CLOSE_ACTIVE);
    ASSERT_NE(nullptr, f.tab.GetTabToolTip());
    ASSERT_NE(nullptr, f.tab.GetCloseToolTip());
    struct Case {
        UINT msg;
        WPARAM wParam;
        bool relayed;
    } cases[] = {
        {WM_KEYDOWN, 'A', true},      {WM_SYSKEYDOWN, VK_MENU, true}, {WM_MOUSEMOVE, 0, true},
        {WM_LBUTTONDOWN, 0, true},    {WM_LBUTTONUP, 0, true},        {WM_RBUTTONDOWN, 0, true},
        {WM_RBUTTONUP, 0, true},      {WM_MBUTTONDOWN, 0, true},      {WM_MBUTTONUP, 0, true},
        {WM_NCLBUTTONDOWN, 0, true},  {WM_NCLBUTTONUP, 0, true},      {WM_NCRBUTTONDOWN, 0, true},
        {WM_NCRBUTTONUP, 0, true},    {WM_NCMBUTTONDOWN, 0, true},    {WM_NCMBUTTONUP, 0, true},
        {WM_CHAR, 'a', false},        {WM_KEYUP, 'A', false},         {WM_MOUSEWHEEL, 0, false},
        {WM_LBUTTONDBLCLK, 0, false}, {WM_NCMOUSEMOVE, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.msg);
        MessageRecorder labelTip(f.tab.GetTabToolTip()->GetSafeHwnd());
        MessageRecorder closeTip(f.tab.GetCloseToolTip()->GetSafeHwnd());
        MSG msg = {f.tab.GetSafeHwnd(), c.msg, c.wParam, MAKELPARAM(5, 5)};
        f.tab.PreTranslateMessage(&msg);
        EXPECT_EQ(c.relayed ? 1 : 0, labelTip.Count(TTM_RELAYEVENT));
        EXPECT_EQ(c.relayed ? 1 : 0, closeTip.Count(TTM_RELAYEVENT));
    }

    // A double click aimed at the close button is consumed; elsewhere not.
    ASSERT_NE(nullptr, f.tab.GetCloseButton().GetSafeHwnd());
    MSG onClose = {f.tab.GetCloseButton().GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, 0};
    EXPECT_TRUE(f.tab.PreTranslateMessage(&onClose));
    MSG onTabs = {f.tab.GetSafeHwnd(), WM_LBUTTONDBLCLK, MK_LBUTTON, 0};
    EXPECT_FALSE(f.tab.PreTranslateMessage(&onTabs));
}

TEST(TabMessages, AGestureGoesToTheActiveWindow) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(1);
    ::SetActiveWindow(f.host.Hwnd());
    const HWND hActive = ::GetActiveWindow();
    ASSERT_NE(nullptr, hActive);
    ASSERT_NE(f.tab.GetSafeHwnd(), hActive);
    MessageRecorder active(hActive);
    f.tab.SendMessage(WM_GESTURE, 3, 0x1234);
    ASSERT_EQ(1, active.Count(WM_GESTURE));
    EXPECT_EQ(3u, active.WParamsOf(WM_GESTURE)[0]);
}

// The flat strip's height follows the system font, so a setting change
// measures it again; the other styles keep theirs.
TEST(TabMessages, ASettingChangeRemeasuresTheFlatStripOnly) {
    struct Case {
        int style;
        bool remeasured;
    } cases[] = {
        {CQelPTabWnd::STYLE_FLAT, true},
        {CQelPTabWnd::STYLE_FLAT_SHARED_HORZ_SCROLL, true},
        {CQelPTabWnd::STYLE_3D, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        HandlerSpyFixture f;
        ASSERT_TRUE(f.Create(c.style));
        f.AddTabs(2);
        const int nMeasured = f.tab.GetTabsHeight();
        ASSERT_NE(97, nMeasured);
        f.tab.SpoilTabsHeight(97);
        f.tab.SendMessage(WM_SETTINGCHANGE, 0, 0);
        EXPECT_EQ(c.remeasured ? nMeasured : 97, f.tab.GetTabsHeight());
    }
}
