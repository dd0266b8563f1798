// CUpdateDlg: the update dialog (template 146, "更新检测"). The main dialog
// creates the object in its constructor and the window, modeless and without
// a parent, once its pages exist; the window stays hidden until an update is
// offered.
//
// Carried so far: the hidden window on its template with themed drawing, and
// the hook through which the main dialog ends its thread. The update check,
// its thread and the buttons come with the update area.
#pragma once
#include <afxwin.h>

#include "CQelPDialog.h"

class CUpdateDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CUpdateDlg)
public:
    CUpdateDlg();
    ~CUpdateDlg() override;

    // Stops and joins the dialog's thread; the main dialog calls it before
    // it destroys anything. The dialog runs no thread yet.
    void StopWorkers();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};
