// CUpdateDlg: see UpdateDlg.h.
#include "UpdateDlg.h"
#include "varnhold/resource.h"

IMPLEMENT_DYNAMIC(CUpdateDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CUpdateDlg, CQelPDialog)
END_MESSAGE_MAP()

CUpdateDlg::CUpdateDlg() : CQelPDialog(IDD_UPDATE, NULL) { EnableThemedDrawing(TRUE, TRUE); }

CUpdateDlg::~CUpdateDlg() {}

void CUpdateDlg::StopWorkers() {}

void CUpdateDlg::DoDataExchange(CDataExchange* pDX) { CQelPDialog::DoDataExchange(pDX); }

BOOL CUpdateDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    ShowWindow(SW_HIDE);
    return TRUE;
}
