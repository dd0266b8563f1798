// CToolbarNameDlg: the modal "工具栏名称" dialog that asks for the name of a
// new toolbar or the new name of one (the toolbars page). OK is enabled
// exactly while the name is not empty; blanks count as a name.
#pragma once
#include "CQelPButton.h"
#include "CQelPDialog.h"

class CToolbarNameDlg : public CQelPDialog {
public:
    explicit CToolbarNameDlg(CWnd* pParent = NULL);
    ~CToolbarNameDlg() override;

    CQelPButton m_btnOk;
    CString m_strToolbarName;  // read after DoModal answers IDOK

    afx_msg void OnUpdateToolbarName();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    DECLARE_MESSAGE_MAP()
};
