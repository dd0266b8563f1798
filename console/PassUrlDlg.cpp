// CPassUrlDlg: see PassUrlDlg.h.
#include "PassUrlDlg.h"
#include "varnhold/resource.h"

IMPLEMENT_DYNAMIC(CPassUrlDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CPassUrlDlg, CQelPDialog)
END_MESSAGE_MAP()

CPassUrlDlg::CPassUrlDlg() : CQelPDialog(IDD_URL_PAGE, NULL) { EnableThemedDrawing(TRUE, TRUE); }

CPassUrlDlg::~CPassUrlDlg() {}

void CPassUrlDlg::StopWorkers() {}

void CPassUrlDlg::DoDataExchange(CDataExchange* pDX) { CQelPDialog::DoDataExchange(pDX); }

BOOL CPassUrlDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    return TRUE;
}
