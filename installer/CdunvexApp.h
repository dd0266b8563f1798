// The installer's application: reads the command line ("-install",
// "-uninstall" or nothing), runs the one dialog and ends the process when it
// closes. The exit code is 0 unless the package's batch file could not be run
// or failed (1), so that an unattended install can be checked.
#pragma once
#include <afxwin.h>

class CdunvexApp : public CWinApp {
public:
    CdunvexApp();
    ~CdunvexApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    int m_nExitCode;
};

extern CdunvexApp theApp;
