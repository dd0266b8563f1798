// The common dialogs run for real: a thread timer, dispatched by the system
// dialog's own modal loop, plays the user (types a name, presses a button)
// and looks at the owner while the dialog is up.
#include <afxdlgs.h>
#include <afxwin.h>

#include <dlgs.h>
#include <functional>
#include <gtest/gtest.h>

#include "TestWindow.h"

namespace {

// Runs `act` once on the first dialog window of this thread that shows up;
// a dialog still open long after that is cancelled so that no test hangs.
class DialogPlayer {
public:
    explicit DialogPlayer(std::function<void(HWND)> act) {
        s_act = std::move(act);
        s_ticks = 0;
        s_dialog = NULL;
        m_timer = ::SetTimer(NULL, 0, 50, &DialogPlayer::Tick);
    }
    ~DialogPlayer() { ::KillTimer(NULL, m_timer); }
    static bool s_ownerDisabled;  // the owner was disabled while the dialog was up

private:
    static BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam) {
        wchar_t cls[16] = {};
        ::GetClassNameW(hWnd, cls, 16);
        if (lstrcmpW(cls, L"#32770") == 0 && ::IsWindowVisible(hWnd)) {
            *reinterpret_cast<HWND*>(lParam) = hWnd;
            return FALSE;
        }
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        ++s_ticks;
        if (s_dialog == NULL) {
            HWND hDlg = NULL;
            ::EnumThreadWindows(::GetCurrentThreadId(), FindDialog, (LPARAM)&hDlg);
            if (hDlg == NULL) return;
            s_dialog = hDlg;
            s_ticks = 0;
            HWND hOwner = ::GetWindow(hDlg, GW_OWNER);
            s_ownerDisabled = hOwner != NULL && !::IsWindowEnabled(hOwner);
            s_act(hDlg);
        } else if (s_ticks == 200 && ::IsWindow(s_dialog)) {
            ::PostMessageW(s_dialog, WM_COMMAND, IDCANCEL, 0);
        }
    }
    static std::function<void(HWND)> s_act;
    static int s_ticks;
    static HWND s_dialog;
    UINT_PTR m_timer;
};
std::function<void(HWND)> DialogPlayer::s_act;
int DialogPlayer::s_ticks;
HWND DialogPlayer::s_dialog;
bool DialogPlayer::s_ownerDisabled;

void Press(HWND hDlg, int id) {
    ::PostMessageW(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)::GetDlgItem(hDlg, id));
}

// Types a file name into whichever name box the dialog has.
void TypeFileName(HWND hDlg, const wchar_t* name) {
    for (int id : {cmb13, edt1})
        if (HWND h = ::GetDlgItem(hDlg, id)) ::SetWindowTextW(h, name);
}

CString TempPath(const wchar_t* name) {
    wchar_t dir[MAX_PATH];
    ::GetTempPathW(MAX_PATH, dir);
    CString path(dir);
    if (path.Right(1) != L"\\") path += L"\\";
    return path + name;
}

TEST(CFileDialogModal, SaveDialogGivesTheTypedPathAndFreesTheOwner) {
    TestWindow owner;
    CString path = TempPath(L"mfc-save-\x6D4B\x8BD5.log");  // 测试
    ::DeleteFileW(path);
    CFileDialog dlg(FALSE, L"log", NULL, OFN_HIDEREADONLY, L"Logs (*.log)|*.log||", owner.Wnd());
    DialogPlayer player([&](HWND hDlg) {
        TypeFileName(hDlg, path);
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(DialogPlayer::s_ownerDisabled) << "the owner is disabled while the dialog runs";
    EXPECT_TRUE(::IsWindowEnabled(owner.Hwnd())) << "and enabled again after it";
    EXPECT_STREQ(dlg.GetPathName(), path);
    EXPECT_STREQ(dlg.GetFileExt(), L"log");
}

TEST(CFileDialogModal, CancelAnswersIdCancel) {
    TestWindow owner;
    CFileDialog dlg(TRUE, NULL, NULL, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, NULL, owner.Wnd());
    DialogPlayer player([](HWND hDlg) { Press(hDlg, IDCANCEL); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(::IsWindowEnabled(owner.Hwnd()));
}

TEST(CColorDialogModal, OkKeepsTheStartColourAndCancelAnswersIdCancel) {
    TestWindow owner;
    {
        CColorDialog dlg(RGB(10, 20, 30), CC_FULLOPEN, owner.Wnd());
        DialogPlayer player([](HWND hDlg) { Press(hDlg, IDOK); });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(DialogPlayer::s_ownerDisabled);
        EXPECT_EQ(dlg.GetColor(), RGB(10, 20, 30));
    }
    {
        CColorDialog dlg(RGB(1, 2, 3), 0, owner.Wnd());
        DialogPlayer player([](HWND hDlg) { Press(hDlg, IDCANCEL); });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    EXPECT_TRUE(::IsWindowEnabled(owner.Hwnd()));
}

TEST(CPrintDialog, AsksForAPrinterDCWithTheGivenFlagsAndSetupOnlyOnRequest) {
    CPrintDialog print(FALSE);
    EXPECT_EQ(sizeof(PRINTDLGW), print.m_pd.lStructSize);
    const DWORD dwWanted = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE | PD_NOSELECTION;
    EXPECT_EQ(dwWanted | PD_RETURNDC, print.m_pd.Flags);
    EXPECT_EQ(nullptr, print.GetPrinterDC());
    CPrintDialog setup(TRUE, 0);
    EXPECT_EQ((DWORD)(PD_RETURNDC | PD_PRINTSETUP), setup.m_pd.Flags);
    CPrintInfo info;
    EXPECT_TRUE(info.m_rectDraw.IsRectEmpty());
    EXPECT_NE(nullptr, info.m_pPD) << "the record holds the dialog with its page range";
}

// A Wine prefix has no printer: the system's dialog ends without a printer DC
// (a box it may show on the way is cancelled).
TEST(CPrintDialogModal, WithoutAPrinterTheDialogCancelsAndFreesTheOwner) {
    TestWindow owner;
    CPrintDialog dlg(FALSE, PD_ALLPAGES, owner.Wnd());
    DialogPlayer player([](HWND hDlg) { Press(hDlg, IDCANCEL); });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(nullptr, dlg.GetPrinterDC());
    EXPECT_TRUE(::IsWindowEnabled(owner.Hwnd()));
}

}  // namespace
