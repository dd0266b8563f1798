// The installer's application: see CdunvexApp.h.
#include <afxres.h>

#include "CdunvexApp.h"
#include "CdunvexDlg.h"
#include "InstallerTasks.h"

BEGIN_MESSAGE_MAP(CdunvexApp, CWinApp)
    ON_COMMAND(ID_HELP, &CWinApp::OnHelp)
END_MESSAGE_MAP()

CdunvexApp::CdunvexApp() : m_nExitCode(0) {}

CdunvexApp::~CdunvexApp() {}

BOOL CdunvexApp::InitInstance() {
    AfxEnableControlContainer();

    CdunvexDlg dlg;
    m_pMainWnd = &dlg;
    dlg.m_nMode = DunvexModeFromCommandLine(m_lpCmdLine);
    INT_PTR nResponse = dlg.DoModal();
    // The dialog ends with IDABORT when the package's batch file failed, and
    // with IDCANCEL when the operator declined a question or closed it: the
    // program then ends with exit code 0.
    m_nExitCode = nResponse == IDABORT ? 1 : 0;
    m_pMainWnd = NULL;
    // The dialog has closed: end the process instead of running a message loop.
    return FALSE;
}

int CdunvexApp::ExitInstance() {
    CWinApp::ExitInstance();
    return m_nExitCode;
}
