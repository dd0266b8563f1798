// CConnectListDlg: the connection list dialog (template 148): the server's
// TCP connections with their locations, and resetting or blocking them. The
// port protection page creates it hidden at start and keeps it for the life
// of the console.
//
// Carried so far: the window on its template with themed drawing, and the
// hook through which its owner ends its threads. The connection store, the
// list, the monitor thread and the handlers come with the connection list
// area.
#pragma once
#include <afxwin.h>

#include "CQelPDialog.h"

class CConnectListDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CConnectListDlg)
public:
    // The parent is not used: the dialog is created with its own Create call.
    explicit CConnectListDlg(CWnd* pParent = NULL);
    ~CConnectListDlg() override;

    // Stops and joins the threads this dialog runs; its owner calls it before
    // it is destroyed. The dialog runs no thread yet.
    void StopWorkers();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};
