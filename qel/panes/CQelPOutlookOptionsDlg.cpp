// The navigation pane options dialog (see the header).
#include "CQelPOutlookBar.h"
#include "CQelPOutlookOptionsDlg.h"
#include "CQelPOutlookWnd.h"
#include "QelGlobalData.h"
#include "qel/QelNavigationResources.h"

BEGIN_MESSAGE_MAP(CQelPOutlookOptionsDlg, CQelPDialog)
    ON_LBN_SELCHANGE(IDC_QELP_OUTLOOK_PAGE_LIST, &CQelPOutlookOptionsDlg::OnSelChange)
    ON_LBN_DBLCLK(IDC_QELP_OUTLOOK_PAGE_LIST, &CQelPOutlookOptionsDlg::OnDblClk)
    ON_CONTROL(CLBN_CHKCHANGE, IDC_QELP_OUTLOOK_PAGE_LIST, &CQelPOutlookOptionsDlg::OnCheckChange)
    ON_BN_CLICKED(IDC_QELP_OUTLOOK_MOVE_UP, &CQelPOutlookOptionsDlg::OnMoveUp)
    ON_BN_CLICKED(IDC_QELP_OUTLOOK_MOVE_DOWN, &CQelPOutlookOptionsDlg::OnMoveDown)
    ON_BN_CLICKED(IDC_QELP_OUTLOOK_RESET, &CQelPOutlookOptionsDlg::OnReset)
END_MESSAGE_MAP()

CQelPOutlookOptionsDlg::CQelPOutlookOptionsDlg(CQelPOutlookWnd& wndOutlook)
    : CQelPDialog(IDD_QELP_OUTLOOK_OPTIONS, &wndOutlook), m_wndOutlook(wndOutlook) {
    m_wndList.m_nCheckStyle = BS_AUTOCHECKBOX;
    EnableThemedDrawing(g_QelGlobalData.bThemedBuiltInDialogs, TRUE);
}

void CQelPOutlookOptionsDlg::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_OUTLOOK_PAGE_LIST, m_wndList);
}

void CQelPOutlookOptionsDlg::AddPage(int iPage, BOOL bChecked) {
    CString strLabel;
    m_wndOutlook.GetTabLabel(iPage, strLabel);
    const int nItem = m_wndList.AddString(strLabel);
    m_wndList.SetItemData(nItem, (DWORD_PTR)iPage);
    m_wndList.SetCheck(nItem, bChecked ? 1 : 0);
}

BOOL CQelPOutlookOptionsDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != NULL && pMain->GetSafeHwnd() != NULL && (pMain->GetExStyle() & WS_EX_LAYOUTRTL))
        ModifyStyleEx(0, WS_EX_LAYOUTRTL);
    for (int i = 0; i < m_wndOutlook.GetTabsNum(); i++) AddPage(i, m_wndOutlook.IsTabVisible(i));
    m_wndList.SetCurSel(0);
    UpdateButtons();
    // Only an outlook bar knows the first order.
    if (m_wndOutlook.GetOutlookBar() == NULL) {
        CWnd* pReset = GetDlgItem(IDC_QELP_OUTLOOK_RESET);
        pReset->EnableWindow(FALSE);
        pReset->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

void CQelPOutlookOptionsDlg::UpdateButtons() {
    const int nSel = m_wndList.GetCurSel();
    GetDlgItem(IDC_QELP_OUTLOOK_MOVE_UP)->EnableWindow(nSel > 0);
    GetDlgItem(IDC_QELP_OUTLOOK_MOVE_DOWN)->EnableWindow(nSel >= 0 && nSel < m_wndList.GetCount() - 1);
}

void CQelPOutlookOptionsDlg::OnSelChange() { UpdateButtons(); }

void CQelPOutlookOptionsDlg::OnDblClk() {
    const int nSel = m_wndList.GetCurSel();
    if (nSel < 0) return;
    m_wndList.SetCheck(nSel, m_wndList.GetCheck(nSel) ? 0 : 1);
    OnCheckChange();
}

void CQelPOutlookOptionsDlg::OnCheckChange() { GetDlgItem(IDOK)->EnableWindow(m_wndList.GetCheckCount() > 0); }

void CQelPOutlookOptionsDlg::MoveSelected(int nOffset) {
    const int nSel = m_wndList.GetCurSel();
    const int nTarget = nSel + nOffset;
    if (nSel < 0 || nTarget < 0 || nTarget >= m_wndList.GetCount()) return;
    CString strText;
    m_wndList.GetText(nSel, strText);
    const DWORD_PTR dwData = m_wndList.GetItemData(nSel);
    const int nCheck = m_wndList.GetCheck(nSel);
    m_wndList.DeleteString(nSel);
    const int nItem = m_wndList.InsertString(nTarget, strText);
    m_wndList.SetItemData(nItem, dwData);
    m_wndList.SetCheck(nItem, nCheck);
    m_wndList.SetCurSel(nItem);
    UpdateButtons();
}

void CQelPOutlookOptionsDlg::OnMoveUp() { MoveSelected(-1); }
void CQelPOutlookOptionsDlg::OnMoveDown() { MoveSelected(1); }

void CQelPOutlookOptionsDlg::OnReset() {
    CQelPOutlookBar* pBar = m_wndOutlook.GetOutlookBar();
    if (pBar == NULL) return;
    if (pBar->GetDefaultTabOrder().GetSize() == 0) pBar->RefreshDefaultTabOrder();
    const CArray<UINT, UINT>& arOrder = pBar->GetDefaultTabOrder();
    CArray<int, int> arPages;
    for (int i = 0; i < arOrder.GetSize(); i++) {
        const int iPage = m_wndOutlook.GetTabByID((int)arOrder[i]);
        // An order that names a page the window no longer has is not used.
        if (iPage < 0) return;
        arPages.Add(iPage);
    }
    m_wndList.ResetContent();
    for (int i = 0; i < arPages.GetSize(); i++) AddPage(arPages[i], TRUE);
    m_wndList.SetCurSel(0);
    UpdateButtons();
    OnCheckChange();
}

void CQelPOutlookOptionsDlg::OnOK() {
    CArray<int, int> arOrder;
    for (int i = 0; i < m_wndList.GetCount(); i++) {
        const int iPage = (int)m_wndList.GetItemData(i);
        const BOOL bShow = m_wndList.GetCheck(i) != 0;
        if (m_wndOutlook.IsTabVisible(iPage) != bShow) m_wndOutlook.ShowTab(iPage, bShow, FALSE, FALSE);
        arOrder.Add(iPage);
    }
    m_wndOutlook.SetTabsOrder(arOrder);
    EndDialog(IDOK);
}
