// The drop-down list popup and the edit's auto-complete list (see the header).
#include <algorithm>
#include <time.h>

#include "CQelPBaseRibbonElement.h"
#include "CQelPDialog.h"
#include "CQelPDropDownList.h"
#include "CQelPEdit.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPropertySheet.h"
#include "CQelPToolbarMenuButton.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPDropDownList, CQelPPopupMenu)
IMPLEMENT_DYNAMIC(CQelPEditDropDownList, CQelPDropDownList)

BEGIN_MESSAGE_MAP(CQelPDropDownList, CQelPPopupMenu)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {
DWORD ClockMilliseconds() { return (DWORD)((unsigned long long)clock() * 1000 / CLOCKS_PER_SEC); }
// DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX.
const UINT kItemFormat = 0x824;
}  // namespace

CQelPDropDownList::ClockFn CQelPDropDownList::m_pfnClock = ClockMilliseconds;

CQelPDropDownList::CQelPDropDownList(CWnd* pEditCtrl)
    : m_nCurSel(-1), m_pEditCtrl(pEditCtrl), m_pRibbonElement(NULL), m_nMinWidth(-1), m_dwLastTyped(0) {
    m_Menu.CreatePopupMenu();
    m_iMaxHeight = -1;
    m_bListMode = TRUE;
    // A list opens at once, without the menus' opening animation.
    m_bNoAnimation = TRUE;
    // The menu member owns the handle.
    SetAutoDestroy(FALSE);
}

CQelPDropDownList::~CQelPDropDownList() { m_Menu.DestroyMenu(); }

void CQelPDropDownList::AddString(LPCTSTR lpszText) {
    ::AppendMenu(m_Menu.GetSafeHmenu(), MF_STRING, (UINT_PTR)ItemId(GetCount()), lpszText);
}

void CQelPDropDownList::GetText(int nIndex, CString& strText) const {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    WCHAR szText[1024] = {};
    ::GetMenuString(m_Menu.GetSafeHmenu(), (UINT)nIndex, szText, 1023, MF_BYPOSITION);
    strText = szText;
}

int CQelPDropDownList::GetCurSel() {
    if (GetSafeHwnd() == NULL || m_wndMenuBar.GetSafeHwnd() == NULL) return m_nCurSel;
    int nHot = m_wndMenuBar.GetHighlightedIndex();
    m_nCurSel = nHot >= 0 && nHot < m_wndMenuBar.GetCount() ? nHot : -1;
    return m_nCurSel;
}

void CQelPDropDownList::SetCurSel(int nIndex) {
    if (nIndex < 0) return;
    if (GetSafeHwnd() == NULL || m_wndMenuBar.GetSafeHwnd() == NULL) {
        m_nCurSel = nIndex;
        return;
    }
    m_wndMenuBar.OnChangeHot(nIndex);
    m_nCurSel = m_wndMenuBar.GetHighlightedIndex();
    CScrollBar* pScroll = GetListScrollBar();
    if (pScroll == NULL) {
        m_wndMenuBar.RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
        return;
    }
    SCROLLINFO si = {sizeof(si), SIF_RANGE};
    ::GetScrollInfo(pScroll->GetSafeHwnd(), SB_CTL, &si);
    const int nFirst = std::max(0, std::min(nIndex, si.nMax));
    if (nFirst != m_wndMenuBar.m_iOffset)
        SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, nFirst), (LPARAM)pScroll->GetSafeHwnd());
    else
        m_wndMenuBar.RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

BOOL CQelPDropDownList::Track(int x, int y, CWnd* pWndParent) {
    m_wndMenuBar.m_bDropDownListMode = TRUE;
    m_wndMenuBar.m_iMinWidth = m_nMinWidth;
    if (!Create(pWndParent, x, y, m_Menu.GetSafeHmenu(), FALSE, TRUE)) return FALSE;
    m_wndMenuBar.AdjustLayout();
    SetCurSel(m_nCurSel);
    m_wndMenuBar.RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    CRect rect;
    GetWindowRect(&rect);
    UpdateShadow(&rect);
    // A dialog or property page that holds the parent closes the list on
    // clicks outside it.
    CWnd* pHost = pWndParent != NULL && pWndParent->GetSafeHwnd() != NULL ? pWndParent->GetParent() : NULL;
    if (pHost != NULL) {
        CWnd* pPermanent = CWnd::FromHandlePermanent(pHost->GetSafeHwnd());
        if (CQelPDialog* pDialog = DYNAMIC_DOWNCAST(CQelPDialog, pPermanent))
            pDialog->SetActiveMenu(this);
        else if (CQelPPropertyPage* pPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, pPermanent))
            pPage->SetActiveMenu(this);
    }
    return TRUE;
}

BOOL CQelPDropDownList::IsChildEditFocused() {
    return m_pEditCtrl != NULL && m_pEditCtrl->GetSafeHwnd() != NULL && ::GetFocus() == m_pEditCtrl->GetSafeHwnd();
}

// ---- Items ----------------------------------------------------------------------------------

CSize CQelPDropDownList::OnGetListItemSize(CDC* pDC, CQelPToolbarMenuButton* pItem, int cx, int cy) {
    CSize size(0, 0);
    OnGetItemSize(size, pDC, pItem, cx + 2 * g_QelGlobalUtils.ScaleByDPI(3), cy);
    return size;
}

void CQelPDropDownList::OnGetItemSize(CSize& size, CDC* pDC, CQelPToolbarMenuButton* pItem, int cx, int cy) {
    const int cxWithBar = cx + ::GetSystemMetrics(SM_CXVSCROLL);
    if (m_pRibbonElement != NULL) {
        size = m_pRibbonElement->OnGetListItemSize(pDC, ItemIndex(pItem->m_nID), pItem, cxWithBar, cy);
        if (size != CSize(0, 0)) return;
    }
    size = CSize(cxWithBar, cy);
}

BOOL CQelPDropDownList::OnDrawListItem(CDC* pDC, CQelPToolbarMenuButton* pItem, BOOL bHighlight) {
    return OnDrawItem(pDC, pItem, bHighlight);
}

BOOL CQelPDropDownList::OnDrawItem(CDC* pDC, CQelPToolbarMenuButton* pItem, BOOL bHighlight) {
    if (m_pRibbonElement != NULL && m_pRibbonElement->OnDrawListItem(pDC, ItemIndex(pItem->m_nID), pItem, bHighlight))
        return TRUE;
    CRect rect = pItem->Rect();
    rect.DeflateRect(g_QelGlobalUtils.ScaleByDPI(3), 0);
    pDC->DrawText(pItem->m_strText, rect, kItemFormat);
    return TRUE;
}

// ---- The ribbon owner ------------------------------------------------------------------------

void CQelPDropDownList::OnListItemChosen(UINT uiID) {
    if (m_pRibbonElement != NULL) m_pRibbonElement->OnSelectListItem(ItemIndex(uiID));
}

void CQelPDropDownList::OnListHotItemChanged(int iHot) {
    if (m_pRibbonElement != NULL) m_pRibbonElement->OnHighlightListItem(iHot);
}

CFont* CQelPDropDownList::GetItemFont() {
    CWnd* pHost = m_pRibbonElement != NULL ? m_pRibbonElement->GetParentWnd() : NULL;
    CFont* pFont = pHost != NULL && pHost->GetSafeHwnd() != NULL ? pHost->GetFont() : NULL;
    if (pFont == NULL || pFont->GetSafeHandle() == g_QelGlobalData.fontRegular.GetSafeHandle()) return NULL;
    return pFont;
}

// ---- Keys and the incremental search ----------------------------------------------------

WCHAR CQelPDropDownList::CharOfKey(UINT nChar, UINT nFlags) {
    BYTE state[256] = {};
    ::GetKeyboardState(state);
    WCHAR szChar[4] = {};
    UINT nScan = ::MapVirtualKey(nChar, MAPVK_VK_TO_VSC);
    int n = ::ToUnicodeEx(nChar, nScan, state, szChar, 4, 0, ::GetKeyboardLayout(0));
    if (n != 1 || !iswprint(szChar[0])) return 0;
    return szChar[0];
}

void CQelPDropDownList::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    switch (nChar) {
    case VK_BACK:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
    case VK_DELETE: CQelPPopupMenu::OnKeyDown(nChar, nRepCnt, nFlags); return;
    default: break;
    }
    if (m_pEditCtrl != NULL && ::IsWindow(m_pEditCtrl->GetSafeHwnd())) {
        // Typing goes on in the owner.
        m_pEditCtrl->SendMessage(WM_KEYDOWN, nChar, MAKELPARAM(nRepCnt, nFlags));
        return;
    }
    WCHAR ch = CharOfKey(nChar, nFlags);
    if (ch == 0) {
        CQelPPopupMenu::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    Search(ch);
}

void CQelPDropDownList::Search(WCHAR ch) {
    const DWORD dwNow = m_pfnClock();
    const BOOL bRestart = dwNow - m_dwLastTyped > SearchRestartMs;
    m_dwLastTyped = dwNow;
    const int nCur = GetCurSel();
    int nFound;
    if (bRestart) {
        m_strSearch = ch;
        nFound = FindItem(nCur, m_strSearch);
        if (nFound < 0) nFound = FindItem(-1, m_strSearch);
    } else {
        m_strSearch += ch;
        nFound = FindItem(-1, m_strSearch);
        // One letter typed again cycles through the items that begin with it.
        if (nFound < 0 && m_strSearch.GetLength() == 2 && m_strSearch[0] == m_strSearch[1]) {
            m_strSearch = m_strSearch.Left(1);
            nFound = FindItem(nCur, m_strSearch);
            if (nFound < 0) nFound = FindItem(-1, m_strSearch);
        }
    }
    if (nFound >= 0 && nFound != nCur) {
        SetCurSel(nFound);
        m_wndMenuBar.RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
    }
}

int CQelPDropDownList::FindItem(int nStart, const CString& strPrefix) const {
    CString strFind = strPrefix;
    strFind.MakeUpper();
    for (int i = std::max(0, nStart + 1); i < GetCount(); i++) {
        CString strText;
        GetText(i, strText);
        strText.MakeUpper();
        if (strText.Left(strFind.GetLength()) == strFind) return i;
    }
    return -1;
}

// ---- The edit's list --------------------------------------------------------------------------

CQelPEditDropDownList::CQelPEditDropDownList(CQelPEdit* pEdit) : CQelPDropDownList(pEdit), m_pEdit(pEdit) {}

CQelPEditDropDownList::~CQelPEditDropDownList() {}

BOOL CQelPEditDropDownList::IsSameList(const CStringList& lst) const {
    if (GetCount() != (int)lst.GetCount()) return FALSE;
    POSITION pos = lst.GetHeadPosition();
    for (int i = 0; pos != NULL; i++) {
        CString strText;
        GetText(i, strText);
        if (strText != lst.GetNext(pos)) return FALSE;
    }
    return TRUE;
}

void CQelPEditDropDownList::OnListItemChosen(UINT uiID) {
    CQelPDropDownList::OnListItemChosen(uiID);
    if (m_pEdit == NULL || !::IsWindow(m_pEdit->GetSafeHwnd())) return;
    CString strText;
    GetText(ItemIndex(uiID), strText);
    m_pEdit->m_bInAutoCompleteUpdate = TRUE;
    m_pEdit->SetWindowText(strText);
    m_pEdit->m_bInAutoCompleteUpdate = FALSE;
    m_pEdit->SendMessage(WM_KEYDOWN, VK_END);
}
