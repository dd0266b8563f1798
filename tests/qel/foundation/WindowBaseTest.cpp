// The library's window base: switches, font, right-to-left notification and
// the accessibility answers called directly on the window.
#include <afxwin.h>

#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPAutoHideDockBar.h"
#include "CQelPDialogBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockingCBWrapper.h"
#include "CQelPDockingControlBar.h"
#include "CQelPOutlookBar.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPTasksPane.h"
#include "CQelPToolBar.h"
#include "CQelPToolBox.h"
#include "CQelPToolBoxBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPWnd.h"
#include "ChildVariant.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {

std::wstring TakeBstr(BSTR b) {
    std::wstring s = b ? b : L"";
    SysFreeString(b);
    return s;
}

// A window with two items side by side, each 50 pixels wide.
class ItemWnd : public CQelPWnd {
public:
    int rtlCalls = 0;
    BOOL lastRTL = FALSE;
    BOOL accepts = TRUE;
    BOOL OnSetAccData(long n) override {
        if (n < 1 || n > 2) return FALSE;
        m_AccData.m_strAccName.Format(L"Button %ld", n);
        m_AccData.m_nAccRole = ROLE_SYSTEM_PUSHBUTTON;
        m_AccData.m_nAccHit = STATE_SYSTEM_FOCUSABLE;
        m_AccData.m_strAccDefAction = L"Press";
        m_AccData.m_bAccState = 1;
        CRect r((n - 1) * 50, 0, n * 50, 20);
        ClientToScreen(&r);
        m_AccData.m_rectAccLocation = r;
        return TRUE;
    }
    long OnSetAccHitTest(CPoint pt) override {
        ScreenToClient(&pt);
        if (pt.y < 0 || pt.y >= 20 || pt.x < 0 || pt.x >= 100) return 0;
        long n = pt.x / 50 + 1;
        OnSetAccData(n);
        return n;
    }
    BOOL AcceptsAccObject() override { return accepts; }
    void OnChangeRTL(BOOL bRTL) override {
        ++rtlCalls;
        lastRTL = bRTL;
    }
};

struct WindowBase : ::testing::Test {
    ItemWnd wnd;
    void SetUp() override {
        wnd.CreateEx(0, AfxRegisterWndClass(0), L"工具栏", WS_POPUP | WS_VISIBLE, -300, 40, 120, 30, NULL, NULL);
    }
    void TearDown() override { wnd.DestroyWindow(); }
};

}  // namespace

TEST_F(WindowBase, SelfAnswers) {
    long n = -1;
    EXPECT_EQ(S_OK, wnd.get_accChildCount(&n));
    EXPECT_EQ(0, n);
    VARIANT v;
    ASSERT_EQ(S_OK, wnd.get_accRole(Child(0), &v));
    EXPECT_EQ(22, v.lVal);
    ASSERT_EQ(S_OK, wnd.get_accState(Child(0), &v));
    EXPECT_EQ(0x100, v.lVal);
    BSTR s = NULL;
    EXPECT_EQ(S_OK, wnd.get_accName(Child(0), &s));
    EXPECT_EQ(L"工具栏", TakeBstr(s));
    EXPECT_EQ(S_OK, wnd.get_accHelp(Child(0), &s));
    EXPECT_EQ(L"ControlPane", TakeBstr(s));
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, wnd.get_accFocus(&v));
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, wnd.get_accSelection(&v));
    EXPECT_EQ(E_FAIL, wnd.accSelect(SELFLAG_TAKEFOCUS, Child(0)));
    EXPECT_EQ(E_INVALIDARG, wnd.get_accName(Child(0), NULL));
    EXPECT_EQ(E_INVALIDARG, wnd.get_accParent(NULL));
    long x, y, cx, cy;
    ASSERT_EQ(S_OK, wnd.accLocation(&x, &y, &cx, &cy, Child(0)));
    EXPECT_EQ(-300, x);
    EXPECT_EQ(120, cx);
}

TEST_F(WindowBase, ItemAnswersAndHitTests) {
    BSTR s = NULL;
    EXPECT_EQ(S_OK, wnd.get_accName(Child(2), &s));
    EXPECT_EQ(L"Button 2", TakeBstr(s));
    EXPECT_EQ(S_OK, wnd.get_accDefaultAction(Child(1), &s));
    EXPECT_EQ(L"Press", TakeBstr(s));
    EXPECT_EQ(S_FALSE, wnd.get_accName(Child(7), &s)) << "a fill that writes nothing";
    EXPECT_EQ(nullptr, s);
    long x, y, cx, cy;
    ASSERT_EQ(S_OK, wnd.accLocation(&x, &y, &cx, &cy, Child(2)));
    EXPECT_EQ(-300 + 50, x);
    EXPECT_EQ(50, cx);

    // The window lies at a negative x: a point there must not be mistaken.
    VARIANT v;
    ASSERT_EQ(S_OK, wnd.accHitTest(-300 + 60, 45, &v));
    EXPECT_EQ(VT_I4, v.vt);
    EXPECT_EQ(2, v.lVal);
    ASSERT_EQ(S_OK, wnd.accHitTest(-300 + 10, 45, &v));
    EXPECT_EQ(1, v.lVal);
    ASSERT_EQ(S_OK, wnd.accHitTest(-300 + 110, 45, &v));
    EXPECT_EQ(CHILDID_SELF, v.lVal) << "no item there";
    // Coordinates beyond 16 bits stay what they are.
    ASSERT_EQ(S_OK, wnd.accHitTest(70000, 45, &v));
    EXPECT_EQ(CHILDID_SELF, v.lVal);
}

static VARIANT ForeignValue(short value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I2;
    v.iVal = value;
    return v;
}

static VARIANT Empty() {
    VARIANT v;
    VariantInit(&v);
    return v;
}

// The answers for every kind of child that the base gives itself.
TEST_F(WindowBase, AnswersForSelfItemsAndOtherChildren) {
    IDispatch* disp = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(E_INVALIDARG, wnd.get_accChild(Child(0), &disp));
    EXPECT_EQ(nullptr, disp);
    EXPECT_EQ(E_INVALIDARG, wnd.get_accChild(Child(1), NULL));

    BSTR s = NULL;
    EXPECT_EQ(S_FALSE, wnd.get_accValue(Child(0), &s));
    EXPECT_EQ(S_OK, wnd.get_accDescription(Child(0), &s));
    EXPECT_EQ(L"工具栏", TakeBstr(s));
    EXPECT_EQ(S_FALSE, wnd.get_accDescription(Child(1), &s)) << "the item has no description";
    EXPECT_EQ(nullptr, s);
    EXPECT_EQ(S_OK, wnd.get_accKeyboardShortcut(Child(0), &s));
    EXPECT_EQ(L"", TakeBstr(s));
    EXPECT_EQ(S_FALSE, wnd.get_accKeyboardShortcut(Child(1), &s));
    EXPECT_EQ(E_INVALIDARG, wnd.get_accKeyboardShortcut(ForeignValue(5), &s));
    EXPECT_EQ(S_FALSE, wnd.get_accKeyboardShortcut(Empty(), &s));
    EXPECT_EQ(S_FALSE, wnd.get_accDefaultAction(Child(0), &s));
    EXPECT_EQ(E_INVALIDARG, wnd.get_accDefaultAction(ForeignValue(5), &s));
    EXPECT_EQ(E_INVALIDARG, wnd.get_accHelp(ForeignValue(5), &s));
    long topic = -1;
    EXPECT_EQ(S_FALSE, wnd.get_accHelpTopic(&s, Child(0), &topic));
    EXPECT_EQ(E_INVALIDARG, wnd.get_accHelpTopic(NULL, Child(0), &topic)) << "a missing output";
    EXPECT_EQ(E_INVALIDARG, wnd.get_accHelpTopic(&s, Child(0), NULL)) << "a missing output";

    VARIANT v;
    ASSERT_EQ(S_OK, wnd.get_accRole(Child(1), &v));
    EXPECT_EQ(VT_I4, v.vt);
    EXPECT_EQ(ROLE_SYSTEM_PUSHBUTTON, v.lVal);
    EXPECT_EQ(E_INVALIDARG, wnd.get_accRole(ForeignValue(5), &v));
    ASSERT_EQ(S_OK, wnd.get_accRole(Empty(), &v));
    EXPECT_EQ(ROLE_SYSTEM_PUSHBUTTON, v.lVal);
    ASSERT_EQ(S_OK, wnd.get_accState(Child(2), &v));
    EXPECT_EQ(STATE_SYSTEM_FOCUSABLE, v.lVal);
    EXPECT_EQ(E_INVALIDARG, wnd.get_accState(ForeignValue(5), &v));
    EXPECT_EQ(E_INVALIDARG, wnd.get_accRole(Child(0), NULL));
    EXPECT_EQ(E_INVALIDARG, wnd.get_accState(Child(0), NULL));

    VARIANT end;
    EXPECT_EQ(S_FALSE, wnd.accNavigate(NAVDIR_NEXT, Child(1), &end));
    EXPECT_EQ(S_FALSE, wnd.accDoDefaultAction(Child(1)));
    EXPECT_EQ(S_FALSE, wnd.put_accName(Child(1), NULL));
    EXPECT_EQ(S_FALSE, wnd.put_accValue(Child(1), NULL));

    // A window without a parent has no parent object.
    EXPECT_EQ(E_INVALIDARG, wnd.get_accParent(&disp));
    EXPECT_EQ(nullptr, disp);
}

// An item the window does not describe answers from the cleared record:
// role 0, state 0, an empty location. Children that are no items have no name
// and no location, with S_OK.
TEST_F(WindowBase, ItemsTheWindowDoesNotDescribeAnswerTheClearedRecord) {
    VARIANT v;
    ASSERT_EQ(S_OK, wnd.get_accRole(Child(7), &v));
    EXPECT_EQ(VT_I4, v.vt);
    EXPECT_EQ(0, v.lVal);
    ASSERT_EQ(S_OK, wnd.get_accState(Child(7), &v));
    EXPECT_EQ(VT_I4, v.vt);
    EXPECT_EQ(0, v.lVal);
    long x = 1, y = 1, cx = 1, cy = 1;
    EXPECT_EQ(S_OK, wnd.accLocation(&x, &y, &cx, &cy, Child(7)));
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, y);
    EXPECT_EQ(0, cx);
    EXPECT_EQ(0, cy);

    for (VARIANT other : {Child(-2), Empty(), ForeignValue(5)}) {
        BSTR s = (BSTR)1;
        EXPECT_EQ(S_OK, wnd.get_accName(other, &s));
        EXPECT_EQ(nullptr, s);
        x = y = cx = cy = 1;
        EXPECT_EQ(S_OK, wnd.accLocation(&x, &y, &cx, &cy, other));
        EXPECT_EQ(0, x);
        EXPECT_EQ(0, cx);
    }
}

// Without the system's standard object there is no child object: S_FALSE,
// where S_OK with a NULL object would be taken for an object by a client that
// trusts S_OK and dereferences it.
TEST_F(WindowBase, WithoutAStandardObjectThereIsNoChildObject) {
    IDispatch* disp = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(S_FALSE, wnd.get_accChild(Child(1), &disp));
    EXPECT_EQ(nullptr, disp);
}

// The hit test hands the point whole to the window, so a point above the
// primary screen (negative y) finds its item. Packed into one child id (x in
// the low, y in the high 16 bits) it would be a negative id, which every
// later query takes for no item.
TEST(WindowBaseHitTest, APointAboveThePrimaryScreenFindsItsItem) {
    ItemWnd wnd;
    ASSERT_TRUE(
        wnd.CreateEx(0, AfxRegisterWndClass(0), L"above", WS_POPUP | WS_VISIBLE, 40, -200, 120, 30, NULL, NULL));
    VARIANT v;
    ASSERT_EQ(S_OK, wnd.accHitTest(40 + 60, -200 + 5, &v));
    EXPECT_EQ(VT_I4, v.vt);
    EXPECT_EQ(2, v.lVal);
    BSTR s = NULL;
    ASSERT_EQ(S_OK, wnd.get_accName(v, &s));
    EXPECT_EQ(L"Button 2", TakeBstr(s));
    wnd.DestroyWindow();
}

// A child window's parent object is the client object of its parent window:
// here the parent's own answers (a toolbar named "工具栏").
TEST_F(WindowBase, ParentObjectOfAChildWindow) {
    ItemWnd child;
    ASSERT_TRUE(child.CreateEx(0, AfxRegisterWndClass(0), L"child", WS_CHILD | WS_VISIBLE, 0, 0, 20, 10,
                               wnd.GetSafeHwnd(), NULL));
    IDispatch* parent = NULL;
    EXPECT_EQ(S_OK, child.get_accParent(&parent));
    ASSERT_NE(nullptr, parent);
    IAccessible* acc = NULL;
    ASSERT_EQ(S_OK, parent->QueryInterface(QEL_IID_IAccessible, reinterpret_cast<void**>(&acc)));
    VARIANT role;
    VariantInit(&role);
    EXPECT_EQ(S_OK, acc->get_accRole(Child(CHILDID_SELF), &role));
    EXPECT_EQ(VT_I4, role.vt);
    EXPECT_EQ(ROLE_SYSTEM_TOOLBAR, role.lVal);
    BSTR name = NULL;
    EXPECT_EQ(S_OK, acc->get_accName(Child(CHILDID_SELF), &name));
    EXPECT_EQ(L"工具栏", TakeBstr(name));
    acc->Release();
    parent->Release();
    child.DestroyWindow();
}

TEST_F(WindowBase, SwitchesFontAndGestureStatus) {
    wnd.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    EXPECT_TRUE(wnd.IsVisualManagerStyle());
    wnd.SendMessage(QelM_ONSETCONTROLAERO, TRUE);
    EXPECT_TRUE(wnd.IsOnGlass());
    HFONT font = (HFONT)GetStockObject(DEFAULT_GUI_FONT);
    wnd.SendMessage(WM_SETFONT, (WPARAM)font, 0);
    EXPECT_EQ((LRESULT)font, wnd.SendMessage(WM_GETFONT));
    EXPECT_EQ(1, wnd.SendMessage(0x2CC));
}

TEST_F(WindowBase, RightToLeftChangesAreReportedOnce) {
    wnd.ModifyStyleEx(0, WS_EX_TOOLWINDOW);
    EXPECT_EQ(0, wnd.rtlCalls) << "other extended bits";
    wnd.ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    EXPECT_EQ(1, wnd.rtlCalls);
    EXPECT_TRUE(wnd.lastRTL);
    wnd.ModifyStyleEx(WS_EX_LAYOUTRTL, 0);
    EXPECT_EQ(2, wnd.rtlCalls);
    EXPECT_FALSE(wnd.lastRTL);
}

TEST_F(WindowBase, GetObjectNeedsAccessibilitySupportAndAcceptance) {
    BOOL saved = g_QelGlobalData.bAccessibilitySupport;
    g_QelGlobalData.bAccessibilitySupport = FALSE;
    EXPECT_EQ(0, wnd.SendMessage(WM_GETOBJECT, 0, (LPARAM)OBJID_CLIENT));
    g_QelGlobalData.bAccessibilitySupport = TRUE;
    wnd.accepts = FALSE;
    EXPECT_EQ(0, wnd.SendMessage(WM_GETOBJECT, 0, (LPARAM)OBJID_CLIENT));
    g_QelGlobalData.bAccessibilitySupport = saved;
}

// Docking panes and the bars built on them, and dock bars, leave
// WM_GETOBJECT to the system's own object; the panes with items of their own
// (the toolbox and the tasks pane) and plain library windows answer it.
TEST(WindowBaseAccessibility, PanesAndDockBarsLeaveTheObjectToTheSystem) {
    const struct {
        const char* name;
        BOOL accepts;
        std::function<CQelPWnd*()> make;
    } rows[] = {
        {"docking pane", FALSE, [] { return new CQelPDockingControlBar; }},
        {"pane wrapper", FALSE, [] { return new CQelPDockingCBWrapper; }},
        {"tabbed pane", FALSE, [] { return new CQelPTabbedControlBar; }},
        {"dock bar", FALSE, [] { return new CQelPDockBar; }},
        {"auto-hide dock bar", FALSE, [] { return new CQelPAutoHideDockBar; }},
        {"dialog bar", FALSE, [] { return new CQelPDialogBar; }},
        {"outlook bar", FALSE, [] { return new CQelPOutlookBar; }},
        {"toolbox bar", FALSE, [] { return new CQelPToolBoxBar; }},
        {"toolbox", TRUE, [] { return new CQelPToolBox; }},
        {"tasks pane", TRUE, [] { return new CQelPTasksPane; }},
        {"toolbar", TRUE, [] { return new CQelPToolBar; }},
    };
    for (const auto& r : rows) {
        CQelPWnd* pWnd = r.make();
        EXPECT_EQ(r.accepts, pWnd->AcceptsAccObject()) << r.name;
        delete pWnd;
    }
}

namespace {
std::vector<std::pair<DWORD, LONG>> g_accEvents;
void WINAPI RecordAccEvent(DWORD event, HWND, LONG, LONG child) { g_accEvents.push_back({event, child}); }
}  // namespace

// The window base's accessibility focus event (slot 91) on a toolbar raises
// the focus event for the button's child id; the base does nothing.
TEST(WindowBaseAccessibility, AToolbarRaisesTheFocusEventThroughTheWindowBase) {
    void(WINAPI * saved)(DWORD, HWND, LONG, LONG) = g_QelGlobalData.pfnNotifyWinEvent;
    const BOOL bSavedSupport = g_QelGlobalData.bAccessibilitySupport;
    g_QelGlobalData.pfnNotifyWinEvent = RecordAccEvent;
    g_QelGlobalData.bAccessibilitySupport = TRUE;
    g_accEvents.clear();
    CWnd host;
    host.CreateEx(0, AfxRegisterWndClass(0), L"host", WS_POPUP | WS_VISIBLE, -400, 40, 300, 60, NULL, NULL);
    CQelPToolBar toolBar;
    ASSERT_TRUE(toolBar.Create(&host, WS_CHILD | WS_VISIBLE | CBRS_TOP, 0xE801));
    toolBar.InsertButton(CQelPToolbarButton(101, -1, L"One"));
    toolBar.InsertButton(CQelPToolbarButton(102, -1, L"Two"));
    toolBar.SetWindowPos(NULL, 0, 0, 300, 30, SWP_NOZORDER | SWP_NOACTIVATE);
    toolBar.AdjustLayout();
    CQelPWnd* pWnd = &toolBar;
    pWnd->NotifyAccFocus(1);
    ASSERT_EQ(1u, g_accEvents.size());
    EXPECT_EQ((DWORD)EVENT_OBJECT_FOCUS, g_accEvents[0].first);
    EXPECT_EQ(2, g_accEvents[0].second) << "the second button's child id";
    g_accEvents.clear();
    CQelPWnd plain;
    plain.NotifyAccFocus(1);
    EXPECT_TRUE(g_accEvents.empty());
    toolBar.DestroyWindow();
    host.DestroyWindow();
    g_QelGlobalData.pfnNotifyWinEvent = saved;
    g_QelGlobalData.bAccessibilitySupport = bSavedSupport;
}
