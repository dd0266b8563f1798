// CConnectListDlg: see ConnectListDlg.h.
#include "ConnectListDlg.h"
#include "varnhold/resource.h"

IMPLEMENT_DYNAMIC(CConnectListDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CConnectListDlg, CQelPDialog)
END_MESSAGE_MAP()

CConnectListDlg::CConnectListDlg(CWnd* pParent) : CQelPDialog(IDD_CONNECT_LIST, NULL) {
    EnableThemedDrawing(TRUE, TRUE);
}

CConnectListDlg::~CConnectListDlg() {}

void CConnectListDlg::StopWorkers() {}

void CConnectListDlg::DoDataExchange(CDataExchange* pDX) { CQelPDialog::DoDataExchange(pDX); }

BOOL CConnectListDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    return TRUE;
}
