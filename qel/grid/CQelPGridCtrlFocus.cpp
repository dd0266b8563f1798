// The grid's focus and system messages: gaining and losing the focus (an
// edit ends when the focus leaves for a window outside the grid), the dialog
// code, style and setting changes, the in-place editor's colours, the header
// tips of the grid's tooltip control and the in-place tooltip that shows a
// clipped text under the mouse.
#include <afxwin.h>

#include "CQelPGlobalUtils.h"
#include "CQelPGridColumnChooser.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPGridView.h"
#include "CQelPToolBar.h"
#include "QelGlobalData.h"

namespace {

// End-edit reason of a focus loss.
const DWORD FocusEndEditReason = 0x10004;

// The grid's header tool of its tooltip control.
const UINT_PTR FocusHeaderToolId = 1;

// Text margin of the in-place tooltip (scaled).
const int FocusTipTextMargin = 3;

// The one text every header tip answer points at (UI thread only).
CString& HeaderTipText() {
    static CString s_strText;
    return s_strText;
}

}  // namespace

void CQelPGridCtrl::InvalidateRange(const CQelPGridRange& range) {
    if (GetSafeHwnd() == NULL) return;
    CRect rect = GetRangeRect(range);
    if (rect.IsRectEmpty()) return;
    rect.InflateRect(1, 1);
    InvalidateRect(rect);
}

// ---- Focus ---------------------------------------------------------------------------------------------

void CQelPGridCtrl::OnSetFocus(CWnd* pOldWnd) {
    CQelPWnd::OnSetFocus(pOldWnd);
    m_bFocused = TRUE;
    // The filter bar's edit that had the focus last takes it on.
    if (m_bFilterBar && m_nFocusedFilter >= 0) {
        CWnd* pEdit = GetColumnsInfo().GetFilterEdit(m_nFocusedFilter);
        if (pEdit != NULL && pEdit->GetSafeHwnd() != NULL && pEdit->IsWindowVisible()) pEdit->SetFocus();
    }
    CQelPGridRow* pRow = GetCurSel();
    if (pRow == NULL) return;
    InvalidateRect(pRow->GetRect());
    for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) InvalidateRange(*m_lstSel.GetNext(pos));
    if (!m_bNoUpdateWindow) UpdateWindow();
}

void CQelPGridCtrl::OnKillFocus(CWnd* pNewWnd) {
    // The focus stays with the grid in its own children, in its column
    // chooser and in the grid view that holds it.
    const HWND hNew = pNewWnd != NULL ? pNewWnd->GetSafeHwnd() : NULL;
    BOOL bKeep = hNew != NULL && ::IsChild(GetSafeHwnd(), hNew);
    if (!bKeep && hNew != NULL && m_pColumnChooser != NULL && m_pColumnChooser->GetSafeHwnd() == hNew) bKeep = TRUE;
    if (!bKeep && hNew != NULL && hNew == ::GetParent(GetSafeHwnd()) && pNewWnd->IsKindOf(RUNTIME_CLASS(CQelPGridView)))
        bKeep = TRUE;
    if (!bKeep) {
        // The active row decides whether the grid lets the focus go (by
        // default its active item answers).
        CQelPGridRow* pRow = GetCurSel();
        if (pRow == NULL || pRow->OnKillFocus(pNewWnd)) {
            SetEndEditReason(FocusEndEditReason);
            EndEditItem(FALSE);
            m_bFocused = FALSE;
            for (POSITION pos = m_lstSel.GetHeadPosition(); pos != NULL;) InvalidateRange(*m_lstSel.GetNext(pos));
            CQelPGridRow* pActive = m_bVirtualMode && m_idActive.m_nRow >= 0 ? GetVirtualRow(m_idActive.m_nRow) : pRow;
            if (pActive != NULL) pActive->Redraw();
        }
    }
    CQelPWnd::OnKillFocus(pNewWnd);
}

UINT CQelPGridCtrl::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

// ---- Style, settings and colours ------------------------------------------------------------------------

void CQelPGridCtrl::OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct) {
    CQelPWnd::OnStyleChanged(nStyleType, lpStyleStruct);
    if (IsUpdateLocked()) return;
    m_bRebuildTerminalItems = TRUE;
    AdjustLayout();
}

void CQelPGridCtrl::OnSettingChange(UINT uFlags, LPCTSTR lpszSection) {
    CQelPWnd::OnSettingChange(uFlags, lpszSection);
    if (uFlags != SPI_SETICONTITLELOGFONT && uFlags != SPI_SETNONCLIENTMETRICS && uFlags != SPI_SETWORKAREA) return;
    if (CQelPToolBar::GetAllToolbars().IsEmpty()) g_QelGlobalData.RebuildFonts();
    CreateFonts();
    CreateZoomedFonts();
    CalcEditMetrics();
    AdjustLayout();
}

HBRUSH CQelPGridCtrl::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH hbr = CQelPWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    CQelPGridItem* pItem = GetCurSelItem();
    if (pItem == NULL || pWnd == NULL || pItem->GetInPlaceWnd() == NULL ||
        pItem->GetInPlaceWnd()->GetSafeHwnd() != pWnd->GetSafeHwnd())
        return hbr;
    const HBRUSH hbrItem = pItem->OnCtlColor(pDC, nCtlColor);
    return hbrItem != NULL ? hbrItem : hbr;
}

// ---- Tips -------------------------------------------------------------------------------------------

void CQelPGridCtrl::GetHeaderItemToolTip(int nColumn, int x, int y, CString& strText) {
    GetColumnsInfo().GetColumnToolTip(nColumn, x, y, strText);
}

BOOL CQelPGridCtrl::OnToolTipNeedText(UINT, NMHDR* pNMHDR, LRESULT* pResult) {
    CString& strTip = HeaderTipText();
    strTip.Empty();
    if (pNMHDR == NULL || m_pToolTip == NULL || pNMHDR->hwndFrom != m_pToolTip->GetSafeHwnd()) return FALSE;
    if (IsPopupMenuShownOutside() || pNMHDR->idFrom != FocusHeaderToolId) return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    int nArea = -1;
    const int nColumn = GetColumnsInfo().HitTestColumn(point.x, point.y, FALSE, 0, &nArea);
    if (nColumn < 0) return FALSE;
    if (nArea == QelGridColumnAreaButton && IsFilterCallbackOn(nColumn))
        GetHeaderButtonToolTip(nColumn, strTip);
    else if (nArea == QelGridColumnAreaItem)
        GetHeaderItemToolTip(nColumn, point.x, point.y, strTip);
    if (strTip.IsEmpty()) return FALSE;
    reinterpret_cast<NMTTDISPINFOW*>(pNMHDR)->lpszText = const_cast<LPWSTR>((LPCWSTR)strTip);
    if (pResult != NULL) *pResult = 0;
    return TRUE;
}

void CQelPGridCtrl::OnUpdateToolTip(CPoint point) {
    if (IsHeaderDragging() || m_bTracking || m_bMouseSelecting || IsPopupMenuShownOutside()) return;
    if (m_InPlaceToolTip.GetSafeHwnd() == NULL) return;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (m_InPlaceToolTip.IsWindowVisible() && m_InPlaceToolTip.m_rectLast.PtInRect(ptScreen)) return;
    if (::GetCapture() == GetSafeHwnd()) ReleaseMouseCapture();

    CString strTip;
    CRect rectTip;
    CQelPGridRow* pRow = NULL;
    // No tip under the column chooser's place.
    if (m_bShowInPlaceToolTip && !m_rectColumnChooser.PtInRect(ptScreen)) {
        CQelPGridCellId id;
        CQelPGridItem* pItem = NULL;
        int nArea = 1;
        pRow = HitTest(point, id, pItem, &nArea);
        if (pRow != NULL) {
            const BOOL bAcross = pRow->IsGroup() && pItem == NULL;
            if (bAcross) {
                strTip = pRow->GetNameTooltip();
                rectTip = pRow->GetRect();
            } else if (nArea == 1) {
                rectTip = pRow->GetNameTooltipRect();
                if (point.x >= rectTip.left) strTip = pRow->GetNameTooltip();
            } else if (nArea == 2 && pItem != NULL) {
                // Over the item being edited the tip stays as it is.
                if (pItem->IsInPlaceEditing()) return;
                strTip = pItem->GetValueTooltip();
                rectTip = pItem->GetValueTooltipRect();
            }
        }
    }
    if (strTip.IsEmpty()) {
        m_InPlaceToolTip.HideTip();
        return;
    }
    ClientToScreen(rectTip);
    if (rectTip == m_InPlaceToolTip.m_rectLast && m_InPlaceToolTip.IsWindowVisible()) return;
    m_InPlaceToolTip.m_nTextMargin = g_QelGlobalUtils.ScaleByDPI(FocusTipTextMargin);
    m_InPlaceToolTip.SetFont(CFont::FromHandle(m_hFont != NULL ? m_hFont : GetDefaultFont()), FALSE);
    m_InPlaceToolTip.m_bMultiLine = pRow != NULL && pRow->GetLinesNumber() > 1;
    m_InPlaceToolTip.ShowForItem(rectTip, strTip);
    SetCapture();
}
