// CPassUrlDlg: the URL pass page (template 136), one of the main dialog's five pages: the web addresses the driver lets
// through and the User-Agent pass setting.
//
// Carried so far: the window on its template with themed drawing, and the
// hook through which the main dialog ends the page's threads. The pass rules, the list, the agent setting and the
// handlers come with the URL pass area.
#pragma once
#include <afxwin.h>

#include "CQelPDialog.h"

class CPassUrlDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CPassUrlDlg)
public:
    CPassUrlDlg();
    ~CPassUrlDlg() override;

    // Stops and joins the threads this page runs; the main dialog calls it
    // before any page is destroyed. The page runs no thread yet.
    void StopWorkers();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};
