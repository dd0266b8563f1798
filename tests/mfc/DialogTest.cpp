// Dialogs: the modal loop of DoModal, OnInitDialog, data exchange in both
// directions with the parse prompts, control objects bound by DDX_Control
// that receive their reflected notifications and owner-draw calls, and the
// PreTranslateMessage chain of the modal loop.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "DialogTemplate.h"
#include "MessagePump.h"

namespace {

enum { IDC_COUNT = 1001, IDC_NAME = 1002, IDC_FLAG = 1003, IDC_OWNER = 1004, IDC_RATIO = 1005 };
const UINT WM_TEST_SCRIPT = WM_APP + 1;
const UINT_PTR kDialogSafetyTimer = 77;

// Every message box of the library lands here during a test.
std::vector<CString> g_dialogBoxes;
int RecordDialogBox(HWND, LPCTSTR text, LPCTSTR, UINT) {
    g_dialogBoxes.push_back(text);
    return IDOK;
}

struct BoxHook {
    AFX_MESSAGEBOX_HOOK old;
    BoxHook() : old(AfxSetMessageBoxHook(RecordDialogBox)) { g_dialogBoxes.clear(); }
    ~BoxHook() { AfxSetMessageBoxHook(old); }
};

// An owner-drawn button that counts what reaches its own object.
class CountingButton : public CButton {
public:
    int drawn = 0;
    int clicked = 0;
    BOOL passClickOn = FALSE;
    HWND focusSeen = NULL;
    int keysSeen = 0;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override {
        drawn++;
        ::FillRect(lpDIS->hDC, &lpDIS->rcItem, (HBRUSH)GetStockObject(BLACK_BRUSH));
    }
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F7) {
            keysSeen++;
            return TRUE;
        }
        return CButton::PreTranslateMessage(pMsg);
    }

protected:
    afx_msg BOOL OnClickedReflect() {
        clicked++;
        return !passClickOn;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingButton, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &CountingButton::OnClickedReflect)
END_MESSAGE_MAP()

// A static that answers its own WM_CTLCOLORSTATIC.
class ColouredStatic : public CStatic {
public:
    CBrush brush{RGB(0, 128, 0)};

protected:
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor) {
        pDC->SetTextColor(RGB(255, 255, 255));
        return (HBRUSH)brush.GetSafeHandle();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ColouredStatic, CStatic)
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

class TestDlg : public CDialog {
public:
    UINT count = 0;
    CString name;
    int flag = 0;
    double ratio = 0;
    int initDialogCalls = 0;
    int createCalls = 0;
    int parentClicks = 0;
    CString countShownAtInit;
    CountingButton owner;
    ColouredStatic coloured;
    // The user's actions, run from inside the modal loop.
    std::function<void(TestDlg&)> script;

    BOOL OnInitDialog() override {
        initDialogCalls++;
        CDialog::OnInitDialog();
        GetDlgItemText(IDC_COUNT, countShownAtInit);
        SetTimer(kDialogSafetyTimer, 10000, NULL);  // no test may hang
        PostMessage(WM_TEST_SCRIPT);
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_OWNER, owner);
        DDX_Text(pDX, IDC_COUNT, count);
        DDX_Text(pDX, IDC_NAME, name);
        DDV_MaxChars(pDX, name, 8);
        DDX_Check(pDX, IDC_FLAG, flag);
        DDX_Text(pDX, IDC_RATIO, ratio);
    }
    afx_msg int OnCreate(LPCREATESTRUCT lpcs) {
        createCalls++;
        return CDialog::OnCreate(lpcs);
    }
    afx_msg LRESULT OnScript(WPARAM, LPARAM) {
        if (script) script(*this);
        return 0;
    }
    afx_msg void OnTimer(UINT_PTR id) {
        if (id == kDialogSafetyTimer) EndDialog(-2);
    }
    afx_msg void OnOwnerClicked() { parentClicks++; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestDlg, CDialog)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_MESSAGE(WM_TEST_SCRIPT, &TestDlg::OnScript)
    ON_BN_CLICKED(IDC_OWNER, &TestDlg::OnOwnerClicked)
END_MESSAGE_MAP()

DialogTemplate MakeTestDlgTemplate() {
    DialogTemplate t(L"test dialog", 200, 120);
    t.Add(L"Edit", IDC_COUNT, L"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 5, 5, 80, 12);
    t.Add(L"Edit", IDC_NAME, L"", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 5, 20, 80, 12);
    t.Add(L"Button", IDC_FLAG, L"flag", BS_AUTOCHECKBOX | WS_TABSTOP, 5, 35, 80, 12);
    t.Add(L"Button", IDC_OWNER, L"owner", BS_OWNERDRAW | WS_TABSTOP, 5, 50, 80, 14);
    t.Add(L"Edit", IDC_RATIO, L"", WS_BORDER | WS_TABSTOP, 5, 68, 80, 12);
    t.Add(L"Static", 1006, L"static", SS_LEFT, 100, 5, 60, 12);
    t.Add(L"Button", IDOK, L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 100, 95, 40, 14);
    t.Add(L"Button", IDCANCEL, L"Cancel", BS_PUSHBUTTON | WS_TABSTOP, 150, 95, 40, 14);
    return t;
}

TEST(CDialogModal, RunsItsLoopAndExchangesDataBothWays) {
    BoxHook hook;
    DialogTemplate t = MakeTestDlgTemplate();
    TestDlg dlg;
    dlg.count = 17;
    dlg.name = L"alpha";
    dlg.flag = 1;
    ASSERT_TRUE(dlg.InitModalIndirect(t.get()));
    dlg.script = [](TestDlg& d) {
        d.SetDlgItemText(IDC_COUNT, L" 4294967295 ");
        d.SetDlgItemText(IDC_NAME, L"\x9632\x706B\x5899");  // 防火墙
        d.CheckDlgButton(IDC_FLAG, BST_UNCHECKED);
        d.SetDlgItemText(IDC_RATIO, L"0.25");
        d.PostMessage(WM_COMMAND, IDOK);
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.initDialogCalls, 1);
    EXPECT_EQ(dlg.createCalls, 1) << "the dialog object sees WM_CREATE";
    EXPECT_STREQ(dlg.countShownAtInit, L"17");
    EXPECT_EQ(dlg.count, 4294967295u);
    EXPECT_STREQ(dlg.name, L"\x9632\x706B\x5899");
    EXPECT_EQ(dlg.flag, 0);
    EXPECT_DOUBLE_EQ(dlg.ratio, 0.25);
    EXPECT_TRUE(g_dialogBoxes.empty());
    EXPECT_EQ(dlg.m_hWnd, (HWND)NULL);
    EXPECT_EQ(dlg.owner.m_hWnd, (HWND)NULL) << "control objects are detached with their windows";
}

TEST(CDialogModal, BadUnsignedEntryShowsThePromptAndKeepsTheDialogOpen) {
    BoxHook hook;
    DialogTemplate t = MakeTestDlgTemplate();
    TestDlg dlg;
    ASSERT_TRUE(dlg.InitModalIndirect(t.get()));
    bool stillOpen = false;
    HWND focusAfterFailure = NULL, countEdit = NULL;
    dlg.script = [&](TestDlg& d) {
        countEdit = ::GetDlgItem(d.m_hWnd, IDC_COUNT);
        d.SetDlgItemText(IDC_COUNT, L"-5");
        d.SendMessage(WM_COMMAND, IDOK);  // OnOK: the exchange fails
        stillOpen = ::IsWindow(d.m_hWnd) && d.ContinueModal();
        focusAfterFailure = ::GetFocus();
        d.SetDlgItemText(IDC_COUNT, L"8");
        d.PostMessage(WM_COMMAND, IDOK);
    };
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(g_dialogBoxes.size(), 1u);
    EXPECT_STREQ(g_dialogBoxes[0], L"\x8BF7\x8F93\x5165\x4E00\x4E2A\x6B63\x6574\x6570\x3002");  // 请输入一个正整数。
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(focusAfterFailure, countEdit) << "the focus goes to the bad entry";
    EXPECT_EQ(dlg.count, 8u);
}

TEST(CDialogModal, TextParsing) {
    // The unsigned edit takes each text; the prompt says what went wrong.
    const struct {
        const wchar_t* text;
        bool ok;
        UINT value;
    } cases[] = {
        {L"0", true, 0},           {L"+12", true, 12},  {L"  7  ", true, 7}, {L"4294967295", true, 4294967295u},
        {L"4294967296", false, 0}, {L"-1", false, 0},   {L"", false, 0},     {L"12a", false, 0},
        {L"1 2", false, 0},        {L"0x10", false, 0},
    };
    BoxHook hook;
    DialogTemplate t = MakeTestDlgTemplate();
    TestDlg dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    dlg.ShowWindow(SW_SHOW);
    for (const auto& c : cases) {
        g_dialogBoxes.clear();
        dlg.count = 99;
        dlg.SetDlgItemText(IDC_COUNT, c.text);
        BOOL ok = dlg.UpdateData(TRUE);
        EXPECT_EQ(ok != FALSE, c.ok) << (const char*)CStringA(c.text);
        EXPECT_EQ(g_dialogBoxes.size(), c.ok ? 0u : 1u) << (const char*)CStringA(c.text);
        if (c.ok)
            EXPECT_EQ(dlg.count, c.value);
        else
            EXPECT_EQ(::GetFocus(), dlg.GetDlgItem(IDC_COUNT)->m_hWnd) << "focus goes to the bad control";
    }
    // Too long a name fails its DDV_MaxChars with the length prompt.
    g_dialogBoxes.clear();
    dlg.SetDlgItemText(IDC_COUNT, L"1");
    dlg.SetDlgItemText(IDC_NAME, L"123456789");
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    ASSERT_EQ(g_dialogBoxes.size(), 1u);
    EXPECT_NE(g_dialogBoxes[0].Find(L"8"), -1);
    // A double that does not parse.
    g_dialogBoxes.clear();
    dlg.SetDlgItemText(IDC_NAME, L"ok");
    dlg.SetDlgItemText(IDC_RATIO, L"1.5e");
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    ASSERT_EQ(g_dialogBoxes.size(), 1u);
    EXPECT_STREQ(g_dialogBoxes[0], L"\x8BF7\x8F93\x5165\x4E00\x4E2A\x6570\x5B57\x3002");  // 请输入一个数字。
    dlg.DestroyWindow();
}

TEST(CDialogReflection, ControlObjectGetsItsNotificationsAndOwnerDraw) {
    DialogTemplate t = MakeTestDlgTemplate();
    TestDlg dlg;
    ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
    ASSERT_EQ(CWnd::FromHandlePermanent(::GetDlgItem(dlg.m_hWnd, IDC_OWNER)), &dlg.owner) << "bound by DDX_Control";
    dlg.ShowWindow(SW_SHOW);
    dlg.owner.Invalidate();
    dlg.owner.UpdateWindow();
    FlushEvents();
    EXPECT_GE(dlg.owner.drawn, 1) << "WM_DRAWITEM of the parent reaches the button's DrawItem";

    // A reflected BN_CLICKED: the plain _EX answer TRUE keeps it from the parent.
    dlg.owner.SendMessage(BM_CLICK);
    EXPECT_EQ(dlg.owner.clicked, 1);
    EXPECT_EQ(dlg.parentClicks, 0);
    dlg.owner.passClickOn = TRUE;
    dlg.owner.SendMessage(BM_CLICK);
    EXPECT_EQ(dlg.owner.clicked, 2);
    EXPECT_EQ(dlg.parentClicks, 1);

    // WM_CTLCOLORSTATIC answered by the static's own object.
    ASSERT_TRUE(dlg.coloured.SubclassDlgItem(1006, &dlg));
    HDC hdc = ::GetDC(dlg.coloured.m_hWnd);
    LRESULT brush = dlg.SendMessage(WM_CTLCOLORSTATIC, (WPARAM)hdc, (LPARAM)dlg.coloured.m_hWnd);
    EXPECT_EQ((HBRUSH)brush, (HBRUSH)dlg.coloured.brush.GetSafeHandle());
    EXPECT_EQ(::GetTextColor(hdc), RGB(255, 255, 255));
    ::ReleaseDC(dlg.coloured.m_hWnd, hdc);
    dlg.DestroyWindow();
    EXPECT_EQ(dlg.coloured.m_hWnd, (HWND)NULL);
}

TEST(CDialogModal, ModalLoopWalksPreTranslateMessageOfControls) {
    DialogTemplate t = MakeTestDlgTemplate();
    TestDlg dlg;
    ASSERT_TRUE(dlg.InitModalIndirect(t.get()));
    dlg.script = [](TestDlg& d) {
        HWND h = d.owner.m_hWnd;
        d.PostMessage(WM_NULL);
        ::PostMessageW(h, WM_KEYDOWN, VK_F7, 0);
        ::PostMessageW(h, WM_KEYDOWN, VK_F7, 0);
        d.PostMessage(WM_COMMAND, IDCANCEL);
    };
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.owner.keysSeen, 2);
}

TEST(CDialogModal, EndDialogInOnInitDialogSkipsTheLoop) {
    class QuickDlg : public CDialog {
    public:
        BOOL OnInitDialog() override {
            CDialog::OnInitDialog();
            EndDialog(42);
            return TRUE;
        }
    };
    DialogTemplate t = MakeTestDlgTemplate();
    QuickDlg dlg;
    ASSERT_TRUE(dlg.InitModalIndirect(t.get()));
    EXPECT_EQ(dlg.DoModal(), 42);
    // The same object runs again.
    EXPECT_EQ(dlg.DoModal(), 42);
}

TEST(CDialogModal, MissingTemplateFails) {
    CDialog dlg(54321u);
    EXPECT_EQ(dlg.DoModal(), -1);
}

}  // namespace
