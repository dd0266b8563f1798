// varnhold: the firewall console's application. The process lives exactly as
// long as its one modal main dialog: InitInstance prepares the process, runs
// the dialog and answers FALSE, so the program ends when the dialog closes.
#include <winsock2.h>

#include <windows.h>

#include <afxwin.h>

#include <commctrl.h>

#include "CQelPWinApp.h"
#include "UpdateCheck.h"
#include "varnholdDlg.h"

// The update server's host ("<host>[:port]") comes from the build.
#ifndef VARNHOLD_UPDATE_SERVER
#error "the build names the update server (VARNHOLD_UPDATE_SERVER)"
#endif

class CvarnholdApp : public CQelPWinApp {
public:
    CvarnholdApp();
    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CvarnholdApp, CQelPWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CvarnholdApp::CvarnholdApp() : CQelPWinApp(TRUE) {
    m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART;
    UpdateCheck().host = VARNHOLD_UPDATE_SERVER;
}

BOOL CvarnholdApp::InitInstance() {
    INITCOMMONCONTROLSEX controls = {sizeof(controls), 0xFF};
    ::InitCommonControlsEx(&controls);
    CQelPWinApp::InitInstance();
    AfxEnableControlContainer();
    AfxInitRichEdit2();
    WSADATA winsock;
    ::WSAStartup(0x0102, &winsock);
    CShellManager* shellManager = new CShellManager;
    ApplyThemeByNumber(25);
    SetRegistryKey(L"应用程序向导生成的本地应用程序");
    {
        CvarnholdDlg dialog;
        m_pMainWnd = &dialog;
        dialog.DoModal();
        m_pMainWnd = NULL;
    }
    delete shellManager;
    return FALSE;
}

CvarnholdApp theApp;
