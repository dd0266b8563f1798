// CDDOSDlg: the port protection page (template 135), one of the main dialog's five pages: the protected server ports,
// the rule of each port, the packet-capture tool and the connection list.
//
// Carried so far: the window on its template with themed drawing, and the
// hook through which the main dialog ends the page's threads. The rules, the list, the handlers and the connection list
// come with the port protection area.
#pragma once
#include <afxwin.h>

#include "CQelPDialog.h"

class CDDOSDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CDDOSDlg)
public:
    CDDOSDlg();
    ~CDDOSDlg() override;

    // Stops and joins the threads this page runs; the main dialog calls it
    // before any page is destroyed. The page runs no thread yet.
    void StopWorkers();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};
