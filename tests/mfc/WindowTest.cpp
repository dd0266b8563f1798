// Windows and their objects: the creation hook, the handle maps, self-deleting
// windows, message-map dispatch (registered messages, command ranges, update
// handlers) and UpdateData called from a worker thread.
#include <afxwin.h>

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

#include "DialogTemplate.h"
#include "MessagePump.h"

namespace {

// Records the first messages its object sees, to show that the object is
// attached before WM_NCCREATE.
class HookedWnd : public CWnd {
public:
    std::vector<UINT> seen;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (seen.size() < 64) seen.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(CWndCreate, ObjectIsAttachedBeforeNcCreate) {
    HookedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, L"hooked", WS_OVERLAPPEDWINDOW, 0, 0, 100, 80, NULL, NULL));
    ASSERT_FALSE(wnd.seen.empty());
    auto at = [&](UINT m) { return std::find(wnd.seen.begin(), wnd.seen.end(), m) - wnd.seen.begin(); };
    ASSERT_LT(at(WM_NCCREATE), (long)wnd.seen.size());
    ASSERT_LT(at(WM_CREATE), (long)wnd.seen.size());
    EXPECT_LT(at(WM_NCCREATE), at(WM_CREATE));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    HWND h = wnd.m_hWnd;
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_hWnd, (HWND)NULL);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), (CWnd*)NULL);
}

TEST(CWndMaps, FromHandlePermanentAnswersOnlyForAttachedWindows) {
    HWND h = CreateWindowExW(0, L"Static", L"plain", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_NE(h, (HWND)NULL);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), (CWnd*)NULL);
    CWnd* temp = CWnd::FromHandle(h);
    ASSERT_NE(temp, (CWnd*)NULL);
    EXPECT_EQ(temp->m_hWnd, h);
    EXPECT_EQ(CWnd::FromHandle(h), temp);  // one temporary per handle

    CStatic obj;
    ASSERT_TRUE(obj.SubclassWindow(h));
    EXPECT_EQ(CWnd::FromHandlePermanent(h), &obj);
    EXPECT_EQ(CWnd::FromHandle(h), &obj);
    EXPECT_FALSE(CStatic().SubclassWindow(h)) << "a window has one object";

    // Another thread's map does not know the window.
    CWnd* fromOtherThread = reinterpret_cast<CWnd*>(1);
    std::thread([&] { fromOtherThread = CWnd::FromHandlePermanent(h); }).join();
    EXPECT_EQ(fromOtherThread, (CWnd*)NULL);

    EXPECT_EQ(obj.UnsubclassWindow(), h);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), (CWnd*)NULL);
    // The window still works with its own procedure.
    SetWindowTextW(h, L"after");
    wchar_t text[16] = {};
    GetWindowTextW(h, text, 16);
    EXPECT_STREQ(text, L"after");
    DestroyWindow(h);
    AfxDeleteTempMaps();
}

// Deletes itself when its window goes, as modeless windows do.
class SelfDeletingWnd : public CWnd {
public:
    explicit SelfDeletingWnd(bool* deleted) : deleted_(deleted) {}
    ~SelfDeletingWnd() override { *deleted_ = true; }
    void PostNcDestroy() override { delete this; }

private:
    bool* deleted_;
};

// Handles WM_NCDESTROY without calling the base class.
class ForgetfulWnd : public SelfDeletingWnd {
public:
    using SelfDeletingWnd::SelfDeletingWnd;

protected:
    afx_msg void OnNcDestroy() {}
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ForgetfulWnd, SelfDeletingWnd)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

TEST(CWndMaps, WindowDeletingItselfInPostNcDestroyLeavesNoEntry) {
    for (int kind = 0; kind < 2; kind++) {
        bool deleted = false;
        CWnd* p = kind == 0 ? new SelfDeletingWnd(&deleted) : new ForgetfulWnd(&deleted);
        ASSERT_TRUE(p->CreateEx(0, NULL, L"self", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        HWND h = p->m_hWnd;
        ASSERT_EQ(CWnd::FromHandlePermanent(h), p);
        DestroyWindow(h);
        EXPECT_TRUE(deleted) << "kind " << kind;
        EXPECT_EQ(CWnd::FromHandlePermanent(h), (CWnd*)NULL) << "kind " << kind;
    }
}

TEST(CWndCreate, FailedCreateCallsPostNcDestroyOnce) {
    bool deleted = false;
    CWnd* p = new SelfDeletingWnd(&deleted);
    EXPECT_FALSE(p->CreateEx(0, L"NoSuchWindowClass", L"x", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    EXPECT_TRUE(deleted);
}

// ---- Message maps ----------------------------------------------------------

UINT g_registeredMsg = 0;  // filled after the map exists: read at dispatch time

class MapWnd : public CWnd {
public:
    std::vector<UINT> commands;
    std::vector<std::pair<UINT, LPARAM>> registered;
    int sized = 0;
    BOOL enableCommand5 = TRUE;
    int notifyExCalls = 0;

protected:
    afx_msg void OnRange(UINT nID) { commands.push_back(nID); }
    afx_msg void OnFive() { commands.push_back(5); }
    afx_msg void OnUpdateFive(CCmdUI* pCmdUI) { pCmdUI->Enable(enableCommand5); }
    afx_msg void OnUpdateRange(CCmdUI* pCmdUI) { pCmdUI->SetCheck(pCmdUI->m_nID == 201 ? 1 : 0); }
    afx_msg LRESULT OnRegistered(WPARAM w, LPARAM l) {
        registered.push_back({(UINT)w, l});
        return 77;
    }
    afx_msg void OnSize(UINT nType, int cx, int cy) {
        sized++;
        CWnd::OnSize(nType, cx, cy);
    }
    afx_msg BOOL OnNotifyDecline(UINT, NMHDR*, LRESULT*) {
        notifyExCalls++;
        return FALSE;  // let the next handler have it
    }
    afx_msg void OnNotifyTake(NMHDR*, LRESULT* pResult) { *pResult = 55; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MapWnd, CWnd)
    ON_COMMAND_RANGE(100, 110, &MapWnd::OnRange)
    ON_COMMAND(5, &MapWnd::OnFive)
    ON_UPDATE_COMMAND_UI(5, &MapWnd::OnUpdateFive)
    ON_UPDATE_COMMAND_UI_RANGE(200, 202, &MapWnd::OnUpdateRange)
    ON_REGISTERED_MESSAGE(g_registeredMsg, &MapWnd::OnRegistered)
    ON_WM_SIZE()
    ON_NOTIFY_EX_RANGE(NM_CLICK, 300, 310, &MapWnd::OnNotifyDecline)
    ON_NOTIFY(NM_CLICK, 305, &MapWnd::OnNotifyTake)
END_MESSAGE_MAP()

class MapTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(wnd.CreateEx(0, NULL, L"map", WS_POPUP, 0, 0, 100, 100, NULL, NULL)); }
    void TearDown() override { wnd.DestroyWindow(); }
    MapWnd wnd;
};

TEST_F(MapTest, RegisteredMessageIsReadAtDispatchTime) {
    g_registeredMsg = RegisterWindowMessageW(L"VarnholdTestRegisteredMessage");
    EXPECT_EQ(wnd.SendMessage(g_registeredMsg, 3, 4), 77);
    ASSERT_EQ(wnd.registered.size(), 1u);
    EXPECT_EQ(wnd.registered[0].first, 3u);
    EXPECT_EQ(wnd.registered[0].second, 4);
}

TEST_F(MapTest, CommandRangeGivesTheId) {
    const struct {
        UINT id;
        bool handled;
    } cases[] = {{99, false}, {100, true}, {105, true}, {110, true}, {111, false}};
    for (const auto& c : cases) {
        wnd.commands.clear();
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
        if (c.handled) {
            ASSERT_EQ(wnd.commands.size(), 1u) << c.id;
            EXPECT_EQ(wnd.commands[0], c.id);
        } else {
            EXPECT_TRUE(wnd.commands.empty()) << c.id;
        }
    }
}

TEST_F(MapTest, StandardHandlerGetsCrackedParameters) {
    wnd.SetWindowPos(NULL, 0, 0, 120, 90, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_GE(wnd.sized, 1);
}

TEST_F(MapTest, UpdateHandlerDisablesTheMenuCommand) {
    wnd.enableCommand5 = FALSE;
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(5, 0), 0);
    EXPECT_TRUE(wnd.commands.empty()) << "a disabled command is not carried out";
    wnd.enableCommand5 = TRUE;
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(5, 0), 0);
    EXPECT_EQ(wnd.commands, std::vector<UINT>{5});
}

TEST_F(MapTest, UpdateHandlersDriveMenuItems) {
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, 5, L"five");
    menu.AppendMenu(MF_STRING, 200, L"a");
    menu.AppendMenu(MF_STRING, 201, L"b");
    menu.AppendMenu(MF_STRING, 999, L"none");
    CCmdUI ui;
    ui.m_pMenu = &menu;
    ui.m_nIndexMax = menu.GetMenuItemCount();
    wnd.enableCommand5 = FALSE;
    for (ui.m_nIndex = 0; ui.m_nIndex < ui.m_nIndexMax; ui.m_nIndex++) {
        ui.m_nID = menu.GetMenuItemID(ui.m_nIndex);
        ui.DoUpdate(&wnd, TRUE);
    }
    EXPECT_TRUE(menu.GetMenuState(5, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(menu.GetMenuState(200, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(menu.GetMenuState(201, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(menu.GetMenuState(999, MF_BYCOMMAND) & MF_GRAYED) << "no handler: disabled";
}

TEST_F(MapTest, UpdateDialogControlsEnablesAndChecksControls) {
    CButton push, check;
    ASSERT_TRUE(push.Create(L"five", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 40, 20), &wnd, 5));
    ASSERT_TRUE(check.Create(L"b", WS_CHILD | BS_CHECKBOX, CRect(0, 20, 40, 40), &wnd, 201));
    wnd.enableCommand5 = FALSE;
    wnd.UpdateDialogControls(&wnd, TRUE);
    EXPECT_FALSE(push.IsWindowEnabled());
    EXPECT_EQ(check.GetCheck(), BST_CHECKED);
    wnd.enableCommand5 = TRUE;
    wnd.UpdateDialogControls(&wnd, TRUE);
    EXPECT_TRUE(push.IsWindowEnabled());
}

TEST_F(MapTest, NotifyExHandlerThatDeclinesPassesOn) {
    HWND child = CreateWindowExW(0, L"Static", L"", WS_CHILD, 0, 0, 5, 5, wnd.m_hWnd, (HMENU)305, NULL, NULL);
    NMHDR nm = {child, 305, (UINT)NM_CLICK};
    EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 305, (LPARAM)&nm), 55);
    EXPECT_EQ(wnd.notifyExCalls, 1);
    DestroyWindow(child);
}

// ---- UpdateData from another thread -------------------------------------------

class ValueDlg : public CDialog {
public:
    UINT value = 0;
    std::atomic<DWORD> exchangeThread{0};

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        exchangeThread = GetCurrentThreadId();
        DDX_Text(pDX, 1001, value);
    }
};

TEST(CWndUpdateData, WorksFromAWorkerThreadWithoutBlockingTheUiThread) {
    DialogTemplate t(L"values", 120, 60, WS_POPUP | WS_CAPTION);
    t.Add(L"Edit", 1001, L"", WS_BORDER, 5, 5, 60, 12);
    ValueDlg dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    dlg.value = 12;
    ASSERT_TRUE(dlg.UpdateData(FALSE));

    std::atomic<int> done{0};
    BOOL saved = FALSE, loaded = FALSE;
    UINT seen = 0;
    DWORD uiThread = GetCurrentThreadId();
    std::thread worker([&] {
        dlg.SetDlgItemText(1001, L"345");
        saved = dlg.UpdateData(TRUE);
        seen = dlg.value;
        dlg.value = 678;
        loaded = dlg.UpdateData(FALSE);
        done = 1;
    });
    // The UI thread keeps pumping; the worker's calls are carried out here.
    bool finished = PumpUntil([&] { return done == 1; }, 10000);
    worker.join();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(seen, 345u);
    EXPECT_EQ(dlg.exchangeThread.load(), uiThread);
    CString text;
    dlg.GetDlgItemText(1001, text);
    EXPECT_STREQ(text, L"678");
    dlg.DestroyWindow();
}

}  // namespace

namespace {

// ---- Accessibility, tooltips, the thread's main window ----------------------------

class NamedWnd : public CWnd {
public:
    NamedWnd() { EnableActiveAccessibility(); }
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override {
        if (varChild.vt == VT_I4 && varChild.lVal == CHILDID_SELF) {
            *pszName = ::SysAllocString(L"\x6D41\x91CF");  // 流量
            return S_OK;
        }
        return CWnd::get_accName(varChild, pszName);
    }
};

TEST(CWndAccessibility, ClientsReachTheVirtualFunctions) {
    NamedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, NULL, L"acc", WS_POPUP, 0, 0, 50, 50, NULL, NULL));
    // WM_GETOBJECT makes the object clients get (handing it to another
    // process needs the system's IAccessible proxy, which Wine lacks here).
    wnd.SendMessage(WM_GETOBJECT, 0, (LPARAM)OBJID_CLIENT);
    IAccessible* pAcc = wnd.m_pProxy;
    ASSERT_NE(pAcc, (IAccessible*)NULL);
    pAcc->AddRef();
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = NULL;
    EXPECT_EQ(pAcc->get_accName(self, &name), S_OK);
    EXPECT_STREQ(name, L"\x6D41\x91CF");
    SysFreeString(name);
    wnd.DestroyWindow();
    EXPECT_EQ(wnd.m_pProxy, (IAccessible*)NULL);
    // A client that kept the object does not reach the dead window.
    name = NULL;
    EXPECT_EQ(pAcc->get_accName(self, &name), RPC_E_DISCONNECTED);
    pAcc->Release();
}

TEST(CWndToolTips, ToolHitTestFindsTheChildControl) {
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, L"tips", WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    CButton button;
    ASSERT_TRUE(button.Create(L"b", WS_CHILD | WS_VISIBLE, CRect(10, 10, 40, 30), &parent, 321));
    TOOLINFO ti = {};
    ti.cbSize = sizeof(ti);
    EXPECT_EQ(parent.OnToolHitTest(CPoint(20, 20), &ti), 321);
    EXPECT_EQ(ti.uId, (UINT_PTR)button.m_hWnd);
    EXPECT_EQ(parent.OnToolHitTest(CPoint(80, 80), NULL), -1);
    parent.DestroyWindow();
}

class FakeThreadApp : public CWinApp {
public:
    FakeThreadApp() : CWinApp(L"mainwnd") {}
};

TEST(CWinThreadMainWnd, DestroyedMainWindowIsForgotten) {
    FakeThreadApp app;
    CWnd* pWnd = new CWnd;
    ASSERT_TRUE(pWnd->CreateEx(0, NULL, L"main", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
    app.m_pMainWnd = pWnd;
    EXPECT_EQ(AfxGetMainWnd(), pWnd);
    pWnd->DestroyWindow();
    EXPECT_EQ(app.m_pMainWnd, (CWnd*)NULL);
    delete pWnd;
    // Its end posted WM_QUIT for the application's loop; take it away.
    MSG msg;
    EXPECT_TRUE(PeekMessageW(&msg, NULL, WM_QUIT, WM_QUIT, PM_REMOVE));
}

}  // namespace
