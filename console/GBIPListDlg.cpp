// CGBIPListDlg: see GBIPListDlg.h.
#include "GBIPListDlg.h"
#include "varnhold/resource.h"

IMPLEMENT_DYNAMIC(CGBIPListDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CGBIPListDlg, CQelPDialog)
END_MESSAGE_MAP()

CGBIPListDlg::CGBIPListDlg() : CQelPDialog(IDD_IPLIST_PAGE, NULL) { EnableThemedDrawing(TRUE, TRUE); }

CGBIPListDlg::~CGBIPListDlg() {}

void CGBIPListDlg::StopWorkers() {}

void CGBIPListDlg::DoDataExchange(CDataExchange* pDX) { CQelPDialog::DoDataExchange(pDX); }

BOOL CGBIPListDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    return TRUE;
}
