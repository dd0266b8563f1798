// CAddDlg: the small input dialog (template 142) in which the IP list page
// asks for one address: an edit (1060) and an OK button, a caption bar with a
// close box and no Cancel button. The page sets the caption and the text
// before each run and reads the text after an OK.
#pragma once
#include <afxwin.h>

#include "CQelPDialog.h"

class CAddDlg : public CQelPDialog {
    DECLARE_DYNAMIC(CAddDlg)
public:
    CAddDlg();
    ~CAddDlg() override;

    CString m_strCaption;  // the window text, set by the page before each run
    CString m_strText;     // edit 1060: the address typed

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Reads the edit into m_strText and ends the dialog with IDOK.
    void OnOK() override;
    DECLARE_MESSAGE_MAP()
};
