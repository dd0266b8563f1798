// The sample dialog program: an application object whose InitInstance runs
// one modal dialog with data exchange, as the console does with its main
// dialog. "-autoclose" presses OK once the dialog is up. The exit code is 0
// when the dialog ended with OK and the exchanged values came back, 2 when
// the application does not know itself by the program's base name or as the
// application and main window of the thread, else 1.
#include <afxwin.h>

#include "resource.h"

namespace {

class CSampleDlg : public CDialog {
public:
    CSampleDlg() : CDialog(IDD_SAMPLE) {}
    UINT m_count = 3;
    CString m_name = L"varnhold";
    BOOL m_autoClose = FALSE;

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (m_autoClose) PostMessage(WM_COMMAND, IDOK);
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_COUNT, m_count);
        DDV_MinMaxUInt(pDX, m_count, 0, 1000);
        DDX_Text(pDX, IDC_NAME, m_name);
        DDV_MaxChars(pDX, m_name, 32);
    }
};

class CSampleApp : public CWinApp {
public:
    int m_result = 1;

    BOOL InitInstance() override {
        CWinApp::InitInstance();
        CSampleDlg dlg;
        dlg.m_autoClose = wcsstr(m_lpCmdLine ? m_lpCmdLine : L"", L"-autoclose") != NULL;
        m_pMainWnd = &dlg;
        bool known = AfxGetApp() == this && AfxGetThread() == this && AfxGetMainWnd() == &dlg && m_pszAppName != NULL &&
                     lstrcmpiW(m_pszAppName, L"sampledlg") == 0;
        INT_PTR r = dlg.DoModal();
        m_pMainWnd = NULL;
        m_result = (r == IDOK && dlg.m_count == 3 && dlg.m_name == L"varnhold") ? 0 : 1;
        if (!known) m_result = 2;
        return FALSE;  // the program ends with its dialog
    }

    int ExitInstance() override {
        CWinApp::ExitInstance();
        return m_result;
    }
};

CSampleApp theApp;

}  // namespace
