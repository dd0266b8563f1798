// The grid's filters: the filter bar (one search edit per column under the
// header, a row hidden when an item lacks its column's text), the owner's
// row filter callback of the column filter with the value filter it may
// consult, and the distinct values of a column that the value lists offer.
#include <algorithm>
#include <cwchar>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "CQelPGlobalUtils.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridFilterEdit.h"
#include "CQelPGridFilterPopupMenu.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "QelRegisteredMessages.h"

namespace {

// Control id of the filter bar's edits (all of them: their changes come
// reflected, not by id).
const UINT FilterBarEditId = 0xFFFF;
// Room of the edits' text from their borders, at 96 dpi.
const int FilterBarEditMargin = 3;

}  // namespace

// ---- The row test --------------------------------------------------------------------

BOOL CQelPGridCtrl::IsRowFilteredOut(CQelPGridRow* pRow) {
    if (IsRowFilteredByBar(pRow)) return TRUE;
    if (m_bFilterCallback && m_pfnFilterCallback != NULL) return m_pfnFilterCallback(pRow, m_lParamFilterCallback);
    return FALSE;
}

BOOL CQelPGridCtrl::IsFilterCallbackOn(int) const { return m_bFilterCallback; }

BOOL CQelPGridCtrl::IsRowFilteredByBar(CQelPGridRow* pRow) {
    if (!m_bFilterBar || pRow == NULL) return FALSE;
    // Without a condition nothing is hidden, not even a group row that has
    // no sub-rows.
    BOOL bAnyCondition = FALSE;
    for (POSITION pos = m_lstFilterBarParams.GetHeadPosition(); pos != NULL && !bAnyCondition;)
        bAnyCondition = !m_lstFilterBarParams.GetNext(pos).IsEmpty();
    if (!bAnyCondition) return FALSE;

    if (pRow->IsGroup()) {
        for (POSITION pos = pRow->m_lstSubItems.GetHeadPosition(); pos != NULL;)
            if (!IsRowFilteredOut(pRow->m_lstSubItems.GetNext(pos))) return FALSE;
        return TRUE;
    }
    for (POSITION pos = m_lstFilterBarParams.GetHeadPosition(); pos != NULL;) {
        const QelP_GRID_FILTER_PARAM& param = m_lstFilterBarParams.GetNext(pos);
        if (param.IsEmpty() || param.nColumn >= pRow->GetItemCount()) continue;
        CQelPGridItem* pItem = pRow->GetItem(param.nColumn);
        if (pItem != NULL && MatchFilterBarText(pItem, param.nColumn, param.strFilter)) return TRUE;
    }
    return FALSE;
}

BOOL CQelPGridCtrl::MatchFilterBarText(CQelPGridItem* pItem, int, const CString& strFilter) {
    if (pItem == NULL) return FALSE;
    // The current text: a value changed since the last drawing counts.
    CString strText = pItem->GetLabel();
    if (m_bFilterBarIgnoreCase) strText.MakeLower();
    return strText.Find(strFilter) < 0;
}

// ---- Conditions ------------------------------------------------------------------------

void CQelPGridCtrl::SetColumnFilterText(int nColumn, const CString& strText) {
    if (GetSafeHwnd() == NULL || !GetColumnsInfo().IsValidColumn(nColumn)) return;
    POSITION posFound = NULL;
    for (POSITION pos = m_lstFilterBarParams.GetHeadPosition(); pos != NULL && posFound == NULL;) {
        POSITION posThis = pos;
        if (m_lstFilterBarParams.GetNext(pos).nColumn == nColumn) posFound = posThis;
    }

    if (!strText.IsEmpty()) {
        CString strFilter = strText;
        if (m_bFilterBarIgnoreCase) strFilter.MakeLower();
        if (posFound == NULL) {
            m_lstFilterBarParams.AddTail(QelP_GRID_FILTER_PARAM(nColumn, strFilter));
        } else {
            QelP_GRID_FILTER_PARAM& param = m_lstFilterBarParams.GetAt(posFound);
            if (param.strFilter == strFilter) return;
            param.strFilter = strFilter;
        }
        ApplyFilterBar(nColumn);
        return;
    }
    if (posFound == NULL) return;
    const BOOL bWasEmpty = m_lstFilterBarParams.GetAt(posFound).IsEmpty();
    m_lstFilterBarParams.RemoveAt(posFound);
    if (!bWasEmpty) ApplyFilterBar(nColumn);
}

void CQelPGridCtrl::ApplyFilterBar(int) {
    if (m_bSuppressFilterBar || GetSafeHwnd() == NULL) return;
    // Rows decide whether they are shown while they are placed.
    m_bRowIndexValid = FALSE;
    RepositionRows();
    AdjustLayout();
}

void CQelPGridCtrl::ClearFilterBar() {
    if (GetSafeHwnd() == NULL) return;
    m_bSuppressFilterBar = TRUE;
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    for (int nColumn = 0; nColumn < columns.GetColumnCount(); nColumn++) {
        CWnd* pEdit = columns.GetFilterEdit(nColumn);
        if (pEdit != NULL && pEdit->GetSafeHwnd() != NULL) pEdit->SetWindowText(_T(""));
    }
    // Conditions set without an edit go as well.
    m_lstFilterBarParams.RemoveAll();
    m_nFocusedFilter = -1;
    m_bSuppressFilterBar = FALSE;
    ApplyFilterBar(-1);
    SetFocus();
}

void CQelPGridCtrl::OnFilterBarClearCommand() { ClearFilterBar(); }

BOOL CQelPGridCtrl::HasFilterBarText() const {
    for (POSITION pos = m_lstFilterBarParams.GetHeadPosition(); pos != NULL;)
        if (!m_lstFilterBarParams.GetNext(pos).IsEmpty()) return TRUE;
    return FALSE;
}

// ---- Focus ------------------------------------------------------------------------------

void CQelPGridCtrl::SetFilterBarFocus(int nColumn) {
    if (nColumn == -1 || GetColumnsInfo().IsValidColumn(nColumn)) m_nFocusedFilter = nColumn;
}

void CQelPGridCtrl::MoveFilterBarFocus(BOOL bPrevious) {
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nPos = columns.GetColumnPos(m_nFocusedFilter);
    if (nPos < 0) return;
    int nNewPos = -1;
    if (bPrevious && nPos > 0)
        nNewPos = nPos - 1;
    else if (!bPrevious && nPos < columns.GetColumnCount(TRUE) - 1)
        nNewPos = nPos + 1;
    if (nNewPos >= 0) FocusFilterBarEdit(columns.GetColumnAtPos(nNewPos));
}

void CQelPGridCtrl::FocusFilterBarEdit(int nColumn) {
    if (!m_bFilterBar) return;
    CWnd* pEdit = GetColumnsInfo().GetFilterEdit(nColumn);
    if (pEdit == NULL || pEdit->GetSafeHwnd() == NULL) return;
    if (pEdit->IsWindowVisible())
        pEdit->SetFocus();
    else
        SetFocus();
    m_nFocusedFilter = nColumn;
    EnsureColumnVisible(nColumn);
}

// ---- Switching the filters on -------------------------------------------------------------

void CQelPGridCtrl::EnableFilterBar(BOOL bEnable, LPCTSTR lpszPrompt) {
    m_bFilterBar = bEnable;
    m_strFilterBarPrompt = lpszPrompt != NULL ? lpszPrompt : _T("");
    if (!bEnable) {
        CQelPGridColumnsInfo& columns = GetColumnsInfo();
        for (int nColumn = 0; nColumn < columns.GetColumnCount(); nColumn++) columns.SetFilterEdit(nColumn, NULL);
        if (m_btnFilterClear.GetSafeHwnd() != NULL) m_btnFilterClear.DestroyWindow();
        m_lstFilterBarParams.RemoveAll();
        m_nFocusedFilter = -1;
    }
    if (GetSafeHwnd() == NULL) return;
    MakeFilterBarControls();
    m_bRowIndexValid = FALSE;
    RepositionRows();
    AdjustLayout();
}

void CQelPGridCtrl::MakeFilterBarControls() {
    if (!m_bFilterBar || GetSafeHwnd() == NULL) return;
    CQelPGridColumnsInfo& columns = GetColumnsInfo();
    for (int nColumn = 0; nColumn < columns.GetColumnCount(); nColumn++) {
        if (columns.GetFilterEdit(nColumn) != NULL) continue;
        CWnd* pEdit = CreateFilterBarEdit(nColumn, m_strFilterBarPrompt);
        if (pEdit != NULL) columns.SetFilterEdit(nColumn, pEdit);
    }
    SetFilterBarColors();
    // Its click arrives as command 101, which clears the bar.
    if (m_btnFilterClear.GetSafeHwnd() == NULL)
        m_btnFilterClear.Create(_T(""), WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 0, 0), this,
                                QelGridFilterBarClearCommand);
}

CWnd* CQelPGridCtrl::CreateFilterBarEdit(int nColumn, LPCTSTR lpszPrompt) {
    CQelPGridFilterEdit* pEdit = new CQelPGridFilterEdit(this, nColumn);
    if (!pEdit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(0, 0, 0, 0), this, FilterBarEditId)) {
        delete pEdit;
        return NULL;
    }
    pEdit->EnableSearchMode(TRUE, lpszPrompt != NULL ? lpszPrompt : _T(""), QelNoColor, TRUE);
    pEdit->SetFont(GetFont());
    // The edit's own margins for the font, so that the text keeps a fixed
    // room from the border.
    const DWORD dwMargins = (DWORD)pEdit->SendMessage(EM_GETMARGINS);
    const int nRoom = g_QelGlobalUtils.ScaleByDPI(FilterBarEditMargin);
    const int nLeft = std::max(0, nRoom - (int)LOWORD(dwMargins));
    const int nRight = std::max(0, nRoom - (int)HIWORD(dwMargins));
    pEdit->SendMessage(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(nLeft, nRight));
    return pEdit;
}

void CQelPGridCtrl::SetFilterBarFonts() {
    CFont* pFont = GetFont();
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    for (int nColumn = 0; nColumn < columns.GetColumnCount(); nColumn++) {
        CWnd* pEdit = columns.GetFilterEdit(nColumn);
        if (pEdit != NULL && pEdit->GetSafeHwnd() != NULL)
            pEdit->SendMessage(WM_SETFONT, (WPARAM)(pFont != NULL ? pFont->GetSafeHandle() : NULL), TRUE);
    }
}

void CQelPGridCtrl::SetFilterBarColors() {
    QelEditColorTheme theme;
    if (!m_bVisualManagerStyle) {
        theme.clrBackground = m_ColorData.m_HeaderColors.m_clrBackground;
        theme.clrText = m_ColorData.m_HeaderColors.m_clrText;
    }
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    for (int nColumn = 0; nColumn < columns.GetColumnCount(); nColumn++) {
        CQelPEdit* pEdit = DYNAMIC_DOWNCAST(CQelPEdit, columns.GetFilterEdit(nColumn));
        if (pEdit == NULL || pEdit->GetSafeHwnd() == NULL) continue;
        pEdit->SetColorTheme(theme, TRUE);
        pEdit->SendMessage(QelM_ONSETCONTROLVMMODE, (WPARAM)m_bVisualManagerStyle);
    }
}

CQelPGridFilter* CQelPGridCtrl::CreateFilter() { return new CQelPGridFilter; }

void CQelPGridCtrl::EnableColumnFilter(BOOL bEnable, QELP_GRID_FILTER_CALLBACK pfnCallback, LPARAM lParam,
                                       BOOL bFilterMenu, UINT nMenuResId, UINT nApplyCommand) {
    m_bFilterCallback = bEnable;
    m_pfnFilterCallback = pfnCallback;
    m_lParamFilterCallback = lParam;
    m_bFilterMenu = bFilterMenu;
    m_nFilterMenuResId = nMenuResId;
    m_nFilterApplyCommand = nApplyCommand;
    if (bEnable && m_pFilter == nullptr) m_pFilter.reset(CreateFilter());
    if (GetSafeHwnd() == NULL) return;
    m_bRowIndexValid = FALSE;
    RepositionRows();
    AdjustLayout();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE);
}

// ---- Distinct values of a column ------------------------------------------------------------

int CQelPGridCtrl::GetColumnValueList(int nColumn, CStringList& lstValues, BOOL bSorted, BOOL bShownRowsOnly) {
    lstValues.RemoveAll();
    if (m_bVirtualMode) return 0;
    // Every row of the row list (the rows grouping makes are not values of
    // the column), each text once: hashing keeps this n log n at worst.
    // The values are reserved for every row, so they never move and the set
    // keeps views of their texts instead of copies.
    const size_t nRows = (size_t)m_lstItems.GetCount();
    std::vector<CString> values;
    values.reserve(nRows);
    std::unordered_set<std::wstring_view> seen;
    seen.reserve(nRows);
    for (POSITION pos = m_lstItems.GetHeadPosition(); pos != NULL;) {
        CQelPGridRow* pRow = m_lstItems.GetNext(pos);
        if (pRow == NULL || (bShownRowsOnly && !pRow->IsShownAfterFilter())) continue;
        if (nColumn < 0 || nColumn >= pRow->GetItemCount()) continue;
        CQelPGridItem* pItem = pRow->GetItem(nColumn);
        if (pItem == NULL) continue;
        values.push_back(pItem->GetLabel());
        const CString& strText = values.back();
        if (!seen.insert(std::wstring_view((LPCTSTR)strText, (size_t)strText.GetLength())).second) values.pop_back();
    }
    if (bSorted) {
        // Ordinal: UTF-16 code units, case-sensitive.
        std::sort(values.begin(), values.end(), [](const CString& a, const CString& b) {
            return std::wmemcmp(a, b, std::min(a.GetLength(), b.GetLength()) + 1) < 0;
        });
    }
    for (const CString& strValue : values) lstValues.AddTail(strValue);
    return (int)lstValues.GetCount();
}

// ---- The value filter's drop-down ---------------------------------------------------------------

void CQelPGridCtrl::OpenFilterMenu(int nColumn) {
    if (!m_bFilterCallback || !m_bFilterMenu || GetSafeHwnd() == NULL) return;
    HMENU hLoaded = NULL;
    HMENU hShown = NULL;
    if (m_nFilterMenuResId != 0) {
        hLoaded = ::LoadMenu(AfxGetResourceHandle(), MAKEINTRESOURCE(m_nFilterMenuResId));
        if (hLoaded != NULL) hShown = ::GetSubMenu(hLoaded, 0);
    }
    HMENU hMade = NULL;
    if (hShown == NULL) hShown = hMade = ::CreatePopupMenu();
    CStringList lstNone;
    ShowFilterMenu(hShown, GetFilterApplyCommand(), nColumn, NULL, lstNone, -1, -1);
    if (hMade != NULL) ::DestroyMenu(hMade);
    if (hLoaded != NULL) ::DestroyMenu(hLoaded);
}

CQelPGridFilterPopupMenu* CQelPGridCtrl::ShowFilterMenu(HMENU hMenu, UINT nApplyCommand, int nColumn,
                                                        QelP_FILTER_COLUMN_INFO* pInfo, const CStringList& lstValues,
                                                        int x, int y) {
    if (GetSafeHwnd() == NULL) return NULL;
    if (pInfo == NULL) {
        if (m_pFilter == NULL) return NULL;
        pInfo = m_pFilter->GetColumnInfo(nColumn);
        if (pInfo == NULL) return NULL;
        pInfo->nColumn = nColumn;
    }
    CStringList lstColumnValues;
    if (lstValues.IsEmpty()) GetColumnValueList(nColumn, lstColumnValues, TRUE, FALSE);
    CQelPGridFilterPopupMenu* pPopup =
        new CQelPGridFilterPopupMenu(nApplyCommand, lstValues.IsEmpty() ? lstColumnValues : lstValues, pInfo, this);

    if (CQelPPopupMenu* pActive = CQelPPopupMenu::GetActiveMenu())
        if (pActive->GetSafeHwnd() != NULL) pActive->SendMessage(WM_CLOSE);

    if (x == -1 && y == -1 && GetColumnsInfo().IsValidColumn(nColumn)) {
        CRect rectItem;
        GetColumnsInfo().GetColumnRect(nColumn, rectItem);
        const CRect rectButton = GetHeaderButtonRect(rectItem, nColumn);
        CPoint point(rectButton.left, rectButton.bottom);
        ClientToScreen(&point);
        x = point.x;
        y = point.y;
    }
    if (!pPopup->Create(this, x, y, hMenu, FALSE, FALSE)) {
        delete pPopup;
        return NULL;
    }
    return pPopup;
}
