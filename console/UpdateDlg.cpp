// CUpdateDlg: see UpdateDlg.h.
#include "CompanionPrograms.h"
#include "UpdateCheck.h"
#include "UpdateDlg.h"
#include "varnhold/resource.h"
#include "varnholdDlg.h"

CUpdateDlg* g_pUpdateDlg = NULL;
void(WINAPI* g_pfnExitProcessForUpdate)(UINT) = ::ExitProcess;

namespace {
// Sent by the update thread to the dialog: wParam the rule version, lParam
// the release notes (a CString owned by the sender, valid during the call).
const UINT WM_RULE_UPDATE_FOUND = WM_APP + 46;
}  // namespace

IMPLEMENT_DYNAMIC(CUpdateDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CUpdateDlg, CQelPDialog)
    ON_BN_CLICKED(IDC_UPDATE_START, &CUpdateDlg::OnStartUpdate)
    ON_BN_CLICKED(IDC_UPDATE_REMIND_LATER, &CUpdateDlg::OnRemindLater)
    ON_WM_CLOSE()
    ON_MESSAGE(WM_RULE_UPDATE_FOUND, &CUpdateDlg::OnRuleUpdateFound)
END_MESSAGE_MAP()

CUpdateDlg::CUpdateDlg() : CQelPDialog(IDD_UPDATE, NULL) {
    m_updateThread.SetName("update");
    EnableThemedDrawing(TRUE, TRUE);
}

CUpdateDlg::~CUpdateDlg() {
    StopWorkers();
    if (g_pUpdateDlg == this) g_pUpdateDlg = NULL;
}

void CUpdateDlg::StopWorkers() { m_updateThread.StopAndJoin(); }

void CUpdateDlg::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_UPDATE_RELEASE_NOTES, m_strReleaseNotes);
}

BOOL CUpdateDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    g_pUpdateDlg = this;
    CRect rect;
    GetWindowRect(&rect);
    SetWindowPos(NULL, ::GetSystemMetrics(SM_CXFULLSCREEN) - rect.Width(),
                 ::GetSystemMetrics(SM_CYFULLSCREEN) - rect.Height() + 15, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(SW_HIDE);
    // A build without an update host makes no checks at all.
    if (!UpdateCheck().host.empty()) m_updateThread.Start(&CUpdateDlg::UpdateThread, this);
    return TRUE;
}

void CUpdateDlg::UpdateThread(const CWorkerStop& stop, void* param) {
    CUpdateDlg* dialog = static_cast<CUpdateDlg*>(param);
    HANDLE stopEvent = stop.Handle();
    // The download runs through COM (URLDownloadToFile).
    HRESULT com = ::CoInitializeEx(NULL, COINIT_APARTMENTTHREADED);
    unsigned ruleVersion = 0;
    bool found = false;
    while (!stop.StopRequested()) {
        wchar_t directory[MAX_PATH] = L"";
        DWORD n = ::GetCurrentDirectoryW(MAX_PATH, directory);
        if (n > 0 && n < MAX_PATH && RunUpdatePass(directory, &ruleVersion, stopEvent)) {
            found = true;
            break;
        }
        if (stop.WaitForStop(UpdateCheck().periodMs)) break;
    }
    if (found && !stop.StopRequested()) {
        CString notes = CUpdateDataIni().GetValue(L"RULEUPDATE", L"NEWLOG");
        // The dialog fills and shows itself on its own thread; a stop that
        // joins this thread serves the message meanwhile.
        HWND hwnd = dialog->GetSafeHwnd();
        if (hwnd != NULL) ::SendMessageW(hwnd, WM_RULE_UPDATE_FOUND, ruleVersion, reinterpret_cast<LPARAM>(&notes));
    }
    if (SUCCEEDED(com)) ::CoUninitialize();
}

LRESULT CUpdateDlg::OnRuleUpdateFound(WPARAM version, LPARAM notes) {
    Announce(static_cast<unsigned>(version), *reinterpret_cast<const CString*>(notes));
    return 0;
}

void CUpdateDlg::Announce(unsigned version, const CString& notes) {
    m_strReleaseNotes = ExpandReleaseNotes(notes);
    UpdateData(FALSE);
    CString line;
    line.Format(L"发现新的版本 版本号:%d\r\n", version);
    SetDlgItemText(IDC_UPDATE_NEW_VERSION, line);
    ShowWindow(SW_SHOW);
}

void CUpdateDlg::OnStartUpdate() {
    // The updater is the one the update pass puts in place in the current
    // folder; a console started where none was ever put runs the one beside
    // it. Both are named by their full path, never looked up.
    PROCESS_INFORMATION process = {};
    if (!StartProgramAt(UpdaterProgramPath(), L"./korlupdate.exe", NULL, NULL, &process)) {
        // Ending the console without an updater to take over would leave the
        // server unattended: say so and keep running.
        MessageBox(L"无法启动更新程序 korlupdate.exe", L"错误", MB_OK | MB_ICONERROR);
        return;
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    // The updater takes over and the process ends at once; its threads end
    // with it (writes kept for a locked database wait in their file for the
    // next start). The icon goes first: one left behind would tell the
    // operator that a console still runs.
    if (g_pMainDlg != NULL) g_pMainDlg->RemoveTrayIcon();
    g_pfnExitProcessForUpdate(0);
}

void CUpdateDlg::OnRemindLater() {
    StopWorkers();
    CQelPDialog::OnOK();
}

void CUpdateDlg::OnClose() {
    StopWorkers();
    CQelPDialog::OnClose();
}
