// CAddDlg: see AddDlg.h.
#include "AddDlg.h"
#include "varnhold/resource.h"

IMPLEMENT_DYNAMIC(CAddDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CAddDlg, CQelPDialog)
    ON_BN_CLICKED(IDOK, &CAddDlg::OnOK)
END_MESSAGE_MAP()

CAddDlg::CAddDlg() : CQelPDialog(IDD_ADD_IP, NULL) { EnableThemedDrawing(TRUE, TRUE); }

CAddDlg::~CAddDlg() {}

void CAddDlg::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ADD_TEXT, m_strText);
}

BOOL CAddDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    return TRUE;
}

void CAddDlg::OnOK() {
    UpdateData(TRUE);
    CQelPDialog::OnOK();
}
