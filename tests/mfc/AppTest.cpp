// The application object: names, the profile functions over the registry and
// message boxes through the application.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "RegistrySandbox.h"

namespace {

TEST(CWinApp, ProfileLivesUnderSoftwareKeyApp) {
    RegistrySandbox sandbox(L"profileapp");  // HKCU\Software\VarnholdTests\profileapp
    {
        CWinApp app(L"profileapp");
        EXPECT_EQ(AfxGetApp(), &app);
        app.SetRegistryKey(L"VarnholdTests");
        EXPECT_TRUE(app.WriteProfileInt(L"Settings", L"Count", -7));
        EXPECT_TRUE(app.WriteProfileString(L"Settings", L"Name", L"\x9632\x62A4"));
        BYTE data[] = {1, 2, 0, 255};
        EXPECT_TRUE(app.WriteProfileBinary(L"Settings", L"Blob", data, sizeof(data)));

        EXPECT_EQ((int)app.GetProfileInt(L"Settings", L"Count", 3), -7);
        EXPECT_EQ(app.GetProfileInt(L"Settings", L"Missing", 3), 3u);
        EXPECT_STREQ(app.GetProfileString(L"Settings", L"Name"), L"\x9632\x62A4");
        EXPECT_STREQ(app.GetProfileString(L"Settings", L"Missing", L"dflt"), L"dflt");
        EXPECT_EQ(app.GetProfileInt(L"Settings", L"Name", 5), 5u) << "a string is no integer";
        LPBYTE pData = NULL;
        UINT n = 0;
        ASSERT_TRUE(app.GetProfileBinary(L"Settings", L"Blob", &pData, &n));
        ASSERT_EQ(n, sizeof(data));
        EXPECT_EQ(memcmp(pData, data, n), 0);
        delete[] pData;

        // The values sit where other programs look for them.
        DWORD value = 0, size = sizeof(value);
        EXPECT_EQ(RegGetValueW(sandbox.key(), L"Settings", L"Count", RRF_RT_REG_DWORD, NULL, &value, &size),
                  ERROR_SUCCESS);
        EXPECT_EQ((int)value, -7);

        // A NULL value deletes the entry, a NULL entry the section.
        EXPECT_TRUE(app.WriteProfileString(L"Settings", L"Name", NULL));
        EXPECT_STREQ(app.GetProfileString(L"Settings", L"Name", L"gone"), L"gone");
        EXPECT_TRUE(app.WriteProfileString(L"Settings", NULL, NULL));
        EXPECT_EQ(app.GetProfileInt(L"Settings", L"Count", 9), 9u);
    }
    EXPECT_EQ(AfxGetApp(), (CWinApp*)NULL);
}

int g_boxType = 0;
CString g_boxCaption;
int AnswerYes(HWND, LPCTSTR, LPCTSTR caption, UINT type) {
    g_boxType = (int)type;
    g_boxCaption = caption;
    return IDYES;
}

TEST(CWinApp, MessageBoxesCarryTheApplicationName) {
    CWinApp app(L"boxapp");
    AFX_MESSAGEBOX_HOOK old = AfxSetMessageBoxHook(AnswerYes);
    EXPECT_EQ(AfxMessageBox(L"question?", MB_YESNO), IDYES);
    EXPECT_STREQ(g_boxCaption, L"boxapp");
    EXPECT_EQ(g_boxType & MB_ICONMASK, MB_ICONQUESTION);
    AfxSetMessageBoxHook(old);
}

TEST(AfxRegisterWndClass, SameParametersGiveTheSameClass) {
    HCURSOR arrow = ::LoadCursorW(NULL, IDC_ARROW);
    LPCTSTR a = AfxRegisterWndClass(CS_DBLCLKS, arrow);
    LPCTSTR b = AfxRegisterWndClass(CS_DBLCLKS, arrow);
    LPCTSTR c = AfxRegisterWndClass(CS_HREDRAW, arrow);
    EXPECT_EQ(a, b);
    EXPECT_STRNE(a, c);
    WNDCLASSW wc = {};
    EXPECT_TRUE(::GetClassInfoW(AfxGetInstanceHandle(), a, &wc));
    EXPECT_EQ(wc.style, (UINT)CS_DBLCLKS);
}

}  // namespace

namespace {

class CommandApp : public CWinApp {
public:
    CommandApp() : CWinApp(L"cmdapp") {}
    int about = 0;

protected:
    afx_msg void OnAbout() { about++; }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CommandApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, &CommandApp::OnAbout)
END_MESSAGE_MAP()

TEST(CWinApp, CommandsADialogLeavesReachTheApplication) {
    CommandApp app;
    CDialog dlg;
    DLGTEMPLATE t[4] = {};  // an empty dialog: no items, no menu, default class, no title
    t[0].style = WS_POPUP;
    t[0].cx = 50;
    t[0].cy = 50;
    ASSERT_TRUE(dlg.CreateIndirect(t, NULL));
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_ABOUT, 0), 0);
    EXPECT_EQ(app.about, 1);
    dlg.DestroyWindow();
}

}  // namespace

namespace {

class MessageApp : public CWinApp {
public:
    MessageApp() : CWinApp(L"msgapp") {}
    std::vector<WPARAM> got;

protected:
    afx_msg void OnJob(WPARAM wParam, LPARAM) { got.push_back(wParam); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(MessageApp, CWinApp)
    ON_THREAD_MESSAGE(WM_APP + 7, &MessageApp::OnJob)
END_MESSAGE_MAP()

TEST(CWinThread, ThreadMessagesReachTheThreadObjectsMap) {
    MessageApp app;
    ::PostThreadMessageW(::GetCurrentThreadId(), WM_APP + 7, 11, 0);
    ::PostThreadMessageW(::GetCurrentThreadId(), WM_APP + 7, 12, 0);
    ::PostThreadMessageW(::GetCurrentThreadId(), WM_NULL, 0, 0);
    for (int i = 0; i < 3; i++) ASSERT_TRUE(AfxPumpMessage());
    EXPECT_EQ(app.got, (std::vector<WPARAM>{11, 12}));
}

}  // namespace
