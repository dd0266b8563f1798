// The value list of a column's filter drop-down: filling, the select-all
// entry's ticks, and OK and Cancel.
#include <afxwin.h>

#include "CQelPBaseFilterPopupMenu.h"
#include "CQelPGridFilterListDlg.h"
#include "CQelPLocalResource.h"
#include "CQelPStaticLayout.h"
#include "CQelPVisualManager.h"
#include "qel/QelGridFilterResources.h"

namespace {

// Check states of the list.
const int ListUnchecked = 0;
const int ListChecked = 1;
const int ListIndeterminate = 2;

}  // namespace

IMPLEMENT_DYNAMIC(CQelPGridFilterListDlg, CQelPDialog)

BEGIN_MESSAGE_MAP(CQelPGridFilterListDlg, CQelPDialog)
    ON_EN_CHANGE(IDC_QELP_GRID_FILTER_SEARCH, &CQelPGridFilterListDlg::OnSearchChange)
    ON_CONTROL(CLBN_CHKCHANGE, IDC_QELP_GRID_FILTER_VALUES, &CQelPGridFilterListDlg::OnCheckChange)
END_MESSAGE_MAP()

CQelPGridFilterListDlg::CQelPGridFilterListDlg(UINT nApplyCommand, const CStringList& lstValues)
    : CQelPDialog(IDD_QELP_GRID_FILTER_LIST, NULL),
      m_nApplyCommand(nApplyCommand),
      m_lstValues(10),
      m_bNoMenuItems(FALSE) {
    m_lstValues.AddTail(const_cast<CStringList*>(&lstValues));
    // Drawn by the look on the menu's own background, so that the list
    // reads as part of the drop-down. The layout joins the window when it is
    // created, so it is asked for before; OnInitDialog anchors the controls
    // to it.
    EnableThemedDrawing(TRUE);
    EnableLayout(TRUE, RUNTIME_CLASS(CQelPStaticLayout), FALSE);
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pVM != NULL) SetBackgroundColor(pVM->GetMenuBackgroundColor(), FALSE);
}

void CQelPGridFilterListDlg::DoDataExchange(CDataExchange* pDX) {
    CQelPDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_QELP_GRID_FILTER_SEARCH, m_wndSearch);
    DDX_Control(pDX, IDC_QELP_GRID_FILTER_VALUES, m_wndList);
    DDX_Text(pDX, IDC_QELP_GRID_FILTER_SEARCH, m_strSearch);
}

CQelPBaseFilterPopupMenu* CQelPGridFilterListDlg::GetFilterPopup() const {
    return DYNAMIC_DOWNCAST(CQelPBaseFilterPopupMenu, GetParent());
}

BOOL CQelPGridFilterListDlg::OnInitDialog() {
    CQelPDialog::OnInitDialog();
    m_wndList.m_nCheckStyle = BS_AUTO3STATE;

    if (CQelPStaticLayout* pLayout = DYNAMIC_DOWNCAST(CQelPStaticLayout, GetLayout())) {
        pLayout->AddAnchor(IDC_QELP_GRID_FILTER_SEARCH, CQelPStaticLayout::MoveNone, CQelPStaticLayout::SizeHorz);
        pLayout->AddAnchor(IDC_QELP_GRID_FILTER_VALUES, CQelPStaticLayout::MoveNone, CQelPStaticLayout::SizeBoth);
        pLayout->AddAnchor(IDOK, CQelPStaticLayout::MoveBoth, CQelPStaticLayout::SizeNone);
        pLayout->AddAnchor(IDCANCEL, CQelPStaticLayout::MoveBoth, CQelPStaticLayout::SizeNone);
    }

    CString strPrompt;
    {
        CQelPLocalResource localRes;
        strPrompt.LoadString(IDS_QELP_GRID_FILTER_SEARCH);
        m_strSelectAll.LoadString(IDS_QELP_GRID_FILTER_SELECT_ALL);
    }
    m_wndSearch.EnableSearchMode(TRUE, strPrompt, QelNoColor, TRUE);
    FillList();
    m_wndSearch.SetFocus();
    return FALSE;
}

void CQelPGridFilterListDlg::FillList() {
    if (m_wndList.GetSafeHwnd() == NULL) return;
    m_wndList.ResetContent();
    CQelPBaseFilterPopupMenu* pPopup = GetFilterPopup();
    if (pPopup == NULL) return;

    const CString strSearch = m_strSearch;
    CString strFirst = _T("(") + m_strSelectAll;
    if (!strSearch.IsEmpty()) strFirst += _T(": '") + strSearch + _T("'");
    strFirst += _T(")");
    m_wndList.AddString(strFirst);
    const BOOL bAll = pPopup->IsSelectAll() || !strSearch.IsEmpty();
    m_wndList.SetCheck(0, bAll ? ListChecked : ListUnchecked, FALSE);

    CString strKey = strSearch;
    strKey.Trim();
    strKey.MakeUpper();
    BOOL bSomeTicked = FALSE;
    for (POSITION pos = m_lstValues.GetHeadPosition(); pos != NULL;) {
        const CString& strValue = m_lstValues.GetNext(pos);
        if (!strKey.IsEmpty()) {
            CString strUpper = strValue;
            strUpper.MakeUpper();
            if (strUpper.Find(strKey) < 0) continue;
        }
        const int nIndex = m_wndList.AddString(strValue);
        BOOL bTick = bAll;
        if (!bAll && pPopup->IsValueChecked(strValue)) {
            bTick = TRUE;
            bSomeTicked = TRUE;
        }
        m_wndList.SetCheck(nIndex, bTick ? ListChecked : ListUnchecked, FALSE);
    }
    if (bSomeTicked) m_wndList.SetCheck(0, ListIndeterminate, FALSE);
    if (m_wndList.GetCount() == 1) m_wndList.EnableCheck(0, FALSE, FALSE);
    m_wndList.Invalidate();
    UpdateOkButton();
}

void CQelPGridFilterListDlg::UpdateOkButton() {
    if (m_btnOK.GetSafeHwnd() != NULL) m_btnOK.EnableWindow(m_wndList.GetCheckCount() > 1);
}

void CQelPGridFilterListDlg::OnSearchChange() {
    UpdateData();
    FillList();
}

void CQelPGridFilterListDlg::OnCheckChange() {
    const int nCurrent = m_wndList.GetCurSel();
    if (nCurrent < 0) return;
    UpdateData();
    const int nFirst = m_wndList.GetCheck(0);
    if (nCurrent == 0) {
        for (int i = 1; i < m_wndList.GetCount(); i++) m_wndList.SetCheck(i, nFirst, FALSE);
        if (!m_strSearch.IsEmpty() && nFirst == ListChecked) m_wndList.SetCheck(0, ListIndeterminate, FALSE);
    } else if (m_wndList.GetCheck(nCurrent) != nFirst) {
        m_wndList.SetCheck(0, ListIndeterminate, FALSE);
    }
    m_wndList.Invalidate();
    UpdateOkButton();
}

void CQelPGridFilterListDlg::OnOK() {
    UpdateData();
    CQelPBaseFilterPopupMenu* pPopup = GetFilterPopup();
    if (pPopup == NULL) return;
    const BOOL bSearch = !m_strSearch.IsEmpty();
    pPopup->SetSelectAll(m_wndList.GetCheck(0) == ListChecked && !bSearch);
    if (!pPopup->IsSelectAll()) {
        BOOL bAllTicked = TRUE;
        for (int i = 1; i < m_wndList.GetCount(); i++) {
            if (m_wndList.GetCheck(i) == ListChecked) {
                CString strValue;
                m_wndList.GetText(i, strValue);
                pPopup->AddCheckedValue(strValue);
            } else {
                bAllTicked = FALSE;
            }
        }
        if (!bSearch && (bAllTicked || m_wndList.GetCount() <= 1)) pPopup->SetSelectAll(TRUE);
    }
    pPopup->PostMessage(WM_CLOSE);
    CWnd* pTarget = pPopup->GetMessageTarget();
    if (pTarget == NULL) pTarget = GetOwner();
    if (pTarget == NULL) pTarget = GetParent();
    pPopup->PostFilterCommand(pTarget, m_nApplyCommand);
}

void CQelPGridFilterListDlg::OnCancel() {
    if (CQelPBaseFilterPopupMenu* pPopup = GetFilterPopup()) pPopup->PostMessage(WM_CLOSE);
}

BOOL CQelPGridFilterListDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_MOUSEWHEEL && m_wndList.GetSafeHwnd() != NULL) {
        CPoint point;
        ::GetCursorPos(&point);
        CRect rectList;
        m_wndList.GetWindowRect(rectList);
        if (rectList.PtInRect(point)) {
            m_wndList.SendMessage(WM_MOUSEWHEEL, pMsg->wParam, pMsg->lParam);
            return TRUE;
        }
    }
    CQelPBaseFilterPopupMenu* pPopup = GetFilterPopup();
    if (pMsg->message == WM_KEYDOWN && !m_bNoMenuItems && pPopup != NULL) {
        const BOOL bShift = ::GetKeyState(VK_SHIFT) < 0;
        const BOOL bFromSearch = pMsg->hwnd == m_wndSearch.GetSafeHwnd();
        const BOOL bFromCancel = pMsg->hwnd == ::GetDlgItem(GetSafeHwnd(), IDCANCEL);
        UINT nKey = 0;
        if (bFromSearch && (pMsg->wParam == VK_UP || (pMsg->wParam == VK_TAB && bShift))) nKey = VK_END;
        if (bFromCancel && (pMsg->wParam == VK_DOWN || (pMsg->wParam == VK_TAB && !bShift))) nKey = VK_HOME;
        if (nKey != 0) {
            pPopup->SetFocus();
            pPopup->PostMessage(WM_KEYDOWN, nKey);
            return TRUE;
        }
    }
    return CQelPDialog::PreTranslateMessage(pMsg);
}
