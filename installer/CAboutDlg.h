// The installer's about box: the application icon, "dunvex 1.0 版" and OK,
// opened from the system menu of the installer's dialog.
#pragma once
#include <afxwin.h>

#include "dunvex/dunvex_resource.h"

class CAboutDlg : public CDialog {
public:
    enum { IDD = IDD_ABOUTBOX };
    CAboutDlg();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
