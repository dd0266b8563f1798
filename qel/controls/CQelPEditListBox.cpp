// The editable list over a report list control (see the header).
#include "CQelPEditListBox.h"
#include "CQelPListCtrl.h"

IMPLEMENT_DYNAMIC(CQelPEditListBox, CQelPEditListBase)

CQelPEditListBox::CQelPEditListBox() : m_pWndList(NULL), m_ptClick(-1, -1) {}

CQelPEditListBox::~CQelPEditListBox() { delete m_pWndList; }

HWND CQelPEditListBox::GetListHwnd() const { return m_pWndList == NULL ? NULL : m_pWndList->GetSafeHwnd(); }

CWnd* CQelPEditListBox::CreateList() {
    if (GetSafeHwnd() == NULL || m_pWndList != NULL) return m_pWndList;
    m_pWndList = new CQelPListCtrl;
    m_pWndList->m_bVisualManagerStyle = m_bVisualManagerStyle;
    if (!m_pWndList->CWnd::CreateEx(WS_EX_CLIENTEDGE, L"SysListView32", L"",
                                    WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                                        LVS_EDITLABELS | LVS_NOCOLUMNHEADER,
                                    CRect(0, 0, 0, 0), this, QelEditList_ListId)) {
        delete m_pWndList;
        m_pWndList = NULL;
        return NULL;
    }
    m_pWndList->SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    LVCOLUMN col = {};
    col.mask = LVCF_FMT | LVCF_TEXT;
    col.fmt = LVCFMT_LEFT;
    col.pszText = const_cast<LPTSTR>(L"");
    m_pWndList->SendMessage(LVM_INSERTCOLUMN, 0, (LPARAM)&col);
    return m_pWndList;
}

void CQelPEditListBox::OnSizeList() {
    if (GetListHwnd() == NULL) return;
    CRect rectClient;
    m_pWndList->GetClientRect(rectClient);
    CRect rectBox;
    GetClientRect(rectBox);
    const int cx = rectBox.Width() - 2 * ::GetSystemMetrics(SM_CXEDGE) - ::GetSystemMetrics(SM_CXVSCROLL);
    m_pWndList->SendMessage(LVM_SETCOLUMNWIDTH, 0, MAKELPARAM(cx, 0));
}

// ---- Items ------------------------------------------------------------------------

int CQelPEditListBox::AddItem(const CString& strText, DWORD_PTR dwData, int iIndex) {
    if (GetSafeHwnd() == NULL || GetListHwnd() == NULL) return -1;
    if (iIndex < 0) iIndex = GetCount();
    LVITEM item = {};
    item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
    item.iItem = iIndex;
    item.pszText = const_cast<LPTSTR>((LPCTSTR)strText);
    item.iImage = I_IMAGECALLBACK;
    item.lParam = (LPARAM)dwData;
    int iNew = (int)m_pWndList->SendMessage(LVM_INSERTITEM, 0, (LPARAM)&item);
    if (iNew == 0) SelectItem(0);
    return iNew;
}

BOOL CQelPEditListBox::RemoveItem(int iIndex) {
    if (GetListHwnd() == NULL) return FALSE;
    const BOOL bWasSelected = GetSelItem() == iIndex;
    if (!m_pWndList->SendMessage(LVM_DELETEITEM, iIndex)) return FALSE;
    const int nCount = GetCount();
    if (!bWasSelected || nCount == 0) return FALSE;
    SelectItem(iIndex < nCount ? iIndex : nCount - 1);
    return TRUE;
}

int CQelPEditListBox::GetCount() const {
    return GetListHwnd() == NULL ? -1 : (int)m_pWndList->SendMessage(LVM_GETITEMCOUNT);
}

int CQelPEditListBox::GetSelItem() const {
    return GetListHwnd() == NULL ? -1 : (int)m_pWndList->SendMessage(LVM_GETNEXTITEM, (WPARAM)-1, LVNI_SELECTED);
}

BOOL CQelPEditListBox::SelectItem(int iItem) {
    if (GetListHwnd() == NULL) return FALSE;
    LVITEM item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    if (!m_pWndList->SendMessage(LVM_SETITEMSTATE, iItem, (LPARAM)&item)) return FALSE;
    m_pWndList->SendMessage(LVM_ENSUREVISIBLE, iItem, FALSE);
    return TRUE;
}

CString CQelPEditListBox::GetItemText(int iIndex) const {
    if (GetListHwnd() == NULL) return CString();
    // The whole text, however long: moving an item up or down takes it from
    // here and inserts it again.
    return m_pWndList->GetItemText(iIndex, 0);
}

void CQelPEditListBox::SetItemText(int iIndex, const CString& strText) {
    if (GetListHwnd() == NULL) return;
    LVITEM item = {};
    item.iSubItem = 0;
    item.pszText = const_cast<LPTSTR>((LPCTSTR)strText);
    m_pWndList->SendMessage(LVM_SETITEMTEXT, iIndex, (LPARAM)&item);
}

DWORD_PTR CQelPEditListBox::GetItemData(int iIndex) const {
    if (GetListHwnd() == NULL) return 0;
    LVITEM item = {};
    item.mask = LVIF_PARAM;
    item.iItem = iIndex;
    if (!m_pWndList->SendMessage(LVM_GETITEM, 0, (LPARAM)&item)) return 0;
    return (DWORD_PTR)item.lParam;
}

void CQelPEditListBox::SetItemData(int iIndex, DWORD_PTR dwData) {
    if (GetListHwnd() == NULL) return;
    LVITEM item = {};
    item.mask = LVIF_PARAM;
    item.iItem = iIndex;
    item.lParam = (LPARAM)dwData;
    m_pWndList->SendMessage(LVM_SETITEM, 0, (LPARAM)&item);
}

// ---- In-place editing ------------------------------------------------------------

BOOL CQelPEditListBox::EditItem(int iIndex) {
    if (GetListHwnd() == NULL) return FALSE;
    if (m_wndEdit.GetSafeHwnd() != NULL) m_wndEdit.UnsubclassWindow();
    m_wndEdit.Init(NULL, FALSE);
    m_pWndList->SetFocus();
    HWND hEdit = (HWND)m_pWndList->SendMessage(LVM_EDITLABEL, iIndex);
    if (hEdit == NULL) return FALSE;
    m_wndEdit.SubclassWindow(hEdit);
    if (m_bBrowseButton) {
        m_wndEdit.m_bVisualManagerStyle = m_bVisualManagerStyle;
        m_wndEdit.EnableBrowseButton(TRUE, L"...");
    }
    CRect rectLabel(LVIR_LABEL, 0, 0, 0);
    m_pWndList->SendMessage(LVM_GETITEMRECT, iIndex, (LPARAM)&rectLabel);
    CRect rectEdit;
    m_wndEdit.GetWindowRect(rectEdit);
    m_wndEdit.SetWindowPos(NULL, 0, 0, rectLabel.Width(), rectEdit.Height(),
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_wndEdit.Init(this, TRUE);
    EnableButtons(FALSE);
    return TRUE;
}

BOOL CQelPEditListBox::PreTranslateMessage(MSG* pMsg) {
    HWND hList = GetListHwnd();
    if (hList != NULL && pMsg->hwnd == hList) {
        if (pMsg->message == WM_LBUTTONDOWN && m_pWndList->SendMessage(LVM_GETEDITCONTROL) == 0 &&
            ::GetFocus() == hList) {
            LVHITTESTINFO hit = {};
            hit.pt = CPoint((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
            int iItem = (int)m_pWndList->SendMessage(LVM_HITTEST, 0, (LPARAM)&hit);
            const UINT uiBoth = LVIS_SELECTED | LVIS_FOCUSED;
            if (iItem >= 0 && (hit.flags & LVHT_ONITEMLABEL) &&
                (UINT)m_pWndList->SendMessage(LVM_GETITEMSTATE, iItem, uiBoth) == uiBoth) {
                m_ptClick = hit.pt;
                SetCapture();
                return TRUE;
            }
        }
    }
    if (pMsg->hwnd == m_hWnd && pMsg->message == WM_LBUTTONUP && m_ptClick.x != -1) {
        ReleaseCapture();
        CPoint pt((short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam));
        MapWindowPoints(m_pWndList, &pt, 1);
        LVHITTESTINFO hit = {};
        hit.pt = pt;
        int iItem = (int)m_pWndList->SendMessage(LVM_HITTEST, 0, (LPARAM)&hit);
        if (iItem >= 0 && std::abs(pt.x - m_ptClick.x) <= ::GetSystemMetrics(SM_CXDRAG) &&
            std::abs(pt.y - m_ptClick.y) <= ::GetSystemMetrics(SM_CYDRAG))
            EditItem(iItem);
        m_ptClick = CPoint(-1, -1);
        return TRUE;
    }
    return CQelPEditListBase::PreTranslateMessage(pMsg);
}
