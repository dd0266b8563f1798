// CGBIPListDlg: the IP list page (template 137), one of the main dialog's five pages: the white and black lists, the
// logs of legal and attacking addresses, import, export and the periodic black-list release.
//
// Carried so far: the window on its template with themed drawing, and the
// hook through which the main dialog ends the page's threads. The lists, the logs, the event hand-over and the handlers
// come with the IP list area.
#pragma once
#include <afxwin.h>

#include "CQelPDialog.h"

class CGBIPListDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CGBIPListDlg)
public:
    CGBIPListDlg();
    ~CGBIPListDlg() override;

    // Stops and joins the threads this page runs; the main dialog calls it
    // before any page is destroyed. The page runs no thread yet.
    void StopWorkers();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};
