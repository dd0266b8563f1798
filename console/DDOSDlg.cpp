// CDDOSDlg: see DDOSDlg.h.
#include "DDOSDlg.h"
#include "varnhold/resource.h"

IMPLEMENT_DYNAMIC(CDDOSDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CDDOSDlg, CQelPDialog)
END_MESSAGE_MAP()

CDDOSDlg::CDDOSDlg() : CQelPDialog(IDD_PORT_PAGE, NULL) { EnableThemedDrawing(TRUE, TRUE); }

CDDOSDlg::~CDDOSDlg() {}

void CDDOSDlg::StopWorkers() {}

void CDDOSDlg::DoDataExchange(CDataExchange* pDX) { CQelPDialog::DoDataExchange(pDX); }

BOOL CDDOSDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    return TRUE;
}
