// The toolbar name dialog.
#include "CToolbarNameDlg.h"
#include "QelGlobalData.h"
#include "qel/QelCustomizeResources.h"

BEGIN_MESSAGE_MAP(CToolbarNameDlg, CQelPDialog)
    ON_EN_UPDATE(IDC_QELP_TOOLBAR_NAME, &CToolbarNameDlg::OnUpdateToolbarName)
END_MESSAGE_MAP()

CToolbarNameDlg::CToolbarNameDlg(CWnd* pParent) : CQelPDialog(IDD_QELP_TOOLBAR_NAME, pParent) {
    UseLibraryResources = TRUE;
    EnableThemedDrawing(g_QelGlobalData.bThemedBuiltInDialogs);
}

CToolbarNameDlg::~CToolbarNameDlg() {}

void CToolbarNameDlg::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Text(pDX, IDC_QELP_TOOLBAR_NAME, m_strToolbarName);
}

BOOL CToolbarNameDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != NULL && pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL))
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    m_btnOk.EnableWindow(!m_strToolbarName.IsEmpty());
    return TRUE;
}

void CToolbarNameDlg::OnUpdateToolbarName() {
    UpdateData();
    m_btnOk.EnableWindow(!m_strToolbarName.IsEmpty());
}
