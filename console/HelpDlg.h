// CHelpDlg: the help page (template 134), one of the main dialog's five
// pages: a multi-line edit (1016) with the product description and the
// meaning of the web, flood and auxiliary protection rules.
#pragma once
#include <afxwin.h>

#include "CQelPDialog.h"

class CHelpDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CHelpDlg)
public:
    CHelpDlg();
    ~CHelpDlg() override;

    // The help text: lines end with CR LF, an empty line between sections.
    static const wchar_t* HelpText();

protected:
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};
