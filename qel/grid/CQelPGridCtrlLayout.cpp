// The grid's layout: the lengths measured from the font and the DPI, the
// areas of the client rectangle (group-by box, header, filter bar, top band,
// rows, bottom band, row header, select-all corner, scroll bars), the
// placement of the rows, vertical and horizontal scrolling, the mouse wheel,
// the zoom factor and the fonts.
#include <afxwin.h>

#include <algorithm>
#include <cmath>

#include "CQelPGlobalUtils.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPPopupMenu.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {
int GridScaled(int nValue) { return g_QelGlobalUtils.ScaleByDPI(nValue); }
// The row header's width when none is set, at 96 dpi.
const int GridDefaultRowHeaderWidth = 30;

// End-edit reasons of scrolling: a vertical scroll keeps the edited value, a
// horizontal scroll, a resize and a zoom drop it.
const DWORD GridEndEditByVScroll = 0x40004;
const DWORD GridEndEditByHScroll = 0x40002;

// Control id of the edit made to measure an in-place edit's margins.
const UINT GridMeasureEditId = 0xFFFF;

// The LOGFONT of a font handle.
LOGFONT GridLogFont(HFONT hFont) {
    LOGFONT lf = {};
    ::GetObject(hFont, sizeof(lf), &lf);
    return lf;
}

// The height of a font's LOGFONT times the zoom, truncated toward zero.
void ZoomLogFontHeight(LOGFONT& lf, double dblZoom) { lf.lfHeight = static_cast<LONG>(lf.lfHeight * dblZoom); }

// A position clamped to [0, nMax].
int ClampGridScrollPos(int nPos, int nMax) { return std::max(0, std::min(nPos, std::max(0, nMax))); }

// A scroll step's position: clamped to [0, range - page + 1], and 0 when
// there is no range (everything fits; the layout then stands at 0 too, and a
// line step must not move the content by the one pixel of that bound).
int ClampGridScrollStep(int nPos, int nRange, int nPage) {
    return nRange <= 0 ? 0 : ClampGridScrollPos(nPos, nRange - nPage + 1);
}

// Shows a range, page and position on one of the grid's bars; a bar with
// nothing to scroll stays shown, its arrows disabled.
void ShowGridScrollRange(CScrollBar& bar, int nTotal, int nPage, int nPos) {
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, nTotal, (UINT)std::max(0, nPage), nPos, 0};
    bar.SetScrollInfo(&si, TRUE);
    bar.EnableScrollBar(nTotal > 0 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
    bar.EnableWindow();
}

// The position a scroll-bar code asks for, before clamping. The vertical and
// horizontal codes share their values (SB_LINEUP is SB_LINELEFT, SB_TOP is
// SB_LEFT, and so on), so one table serves both bars.
int GridScrollTarget(UINT nSBCode, int nOld, int nLine, int nPage, int nThumbPos, int nTotal) {
    switch (nSBCode) {
    case SB_LINEUP: return nOld - nLine;
    case SB_LINEDOWN: return nOld + nLine;
    case SB_PAGEUP: return nOld - nPage;
    case SB_PAGEDOWN: return nOld + nPage;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: return nThumbPos;
    case SB_TOP: return 0;
    case SB_BOTTOM: return nTotal;
    default: return nOld;
    }
}

// The window is one of the popup menu's windows' ancestors or the menu itself.
BOOL IsGridInsideWindow(HWND hWnd, HWND hAncestor) {
    for (HWND h = hWnd; h != NULL; h = ::GetParent(h))
        if (h == hAncestor) return TRUE;
    return FALSE;
}

// After the rows moved: the selection frame is measured again around its
// cells, and the active item, whose button the row placement emptied, gets
// its button back at its new place.
void FollowMovedRows(CQelPGridCtrl& grid, CRect& rectSelFrame) {
    rectSelFrame = grid.GetSelectionBorderRect();
    CQelPGridItem* pItem = grid.GetCurSelItem();
    if (pItem != NULL && pItem->IsSelected() && pItem->HasButton() && !pItem->GetRect().IsRectEmpty())
        pItem->AdjustButtonRect();
}
}  // namespace

// ---- Lengths -----------------------------------------------------------------------

void CQelPGridCtrl::RecalcRowHeight() {
    // While printing only the print lengths change; the screen's stay.
    if (m_bIsPrinting && m_pPrintDC != NULL) {
        RecalcPrintRowHeights();
        return;
    }
    CClientDC dc(this);
    CFont* pOldFont = SelectGridFont(&dc);
    TEXTMETRIC tm = {};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOldFont);

    // The margin above and below the text is scaled twice: at 144 DPI 2
    // pixels become 3 and then 5.
    m_nBaseHeight = tm.tmHeight + 2 * GridScaled(GridScaled(2));
    m_nRowHeight = m_nBaseHeight;
    m_nLargeRowHeight = m_nBaseHeight;
    m_nButtonWidth = m_nBaseHeight;
}

void CQelPGridCtrl::RecalcRowHeaderWidth() {
    if (m_bIsPrinting && m_pPrintDC != NULL) {
        m_nPrintRowHeaderWidth = PrintScaledX(m_nRowHeaderWidth != 0 ? m_nRowHeaderWidth : GridDefaultRowHeaderWidth);
        return;
    }
    if (m_nRowHeaderWidth == 0) m_nRowHeaderWidth = GridScaled(GridDefaultRowHeaderWidth);
}

int CQelPGridCtrl::Zoomed(int nValue) const {
    if (m_dblZoomScale == 1.0) return nValue;
    return static_cast<int>(std::ceil(nValue * m_dblZoomScale));
}

// ---- Areas -------------------------------------------------------------------------
//
// With a printer DC the areas take the print lengths (printer pixels, set by
// the print layout) and the page has no filter bar.

CRect CQelPGridCtrl::GetGroupByBoxRect(CDC* pPrintDC, const CRect& rectClient) {
    const CRect rectNone(rectClient.left, rectClient.top, rectClient.right, rectClient.top);
    if (!m_bGroupByBox) return rectNone;
    const int nGroups = GetColumnsInfo().GetGroupColumnCount();
    int nHeight = 0;
    if (pPrintDC != NULL) {
        if (nGroups == 0) return rectNone;
        nHeight = PrintScaledY(3) + 2 * PrintScaledY(7) + (nGroups - 1) * PrintScaledY(10) + m_nPrintItemHeight;
    } else {
        nHeight = GridScaled(16) + m_nBaseHeight;
        if (nGroups > 1) nHeight = GridScaled(3) + 2 * GridScaled(7) + (nGroups - 1) * GridScaled(10) + m_nBaseHeight;
    }
    return CRect(rectClient.left, rectClient.top, rectClient.right, rectClient.top + nHeight);
}

CRect CQelPGridCtrl::GetHeaderRect(CDC* pPrintDC, const CRect& rectClient) {
    const BOOL bPrint = pPrintDC != NULL;
    const int nTop = rectClient.top + (bPrint ? m_nPrintGroupByBoxHeight : m_nGroupByBoxHeight);
    if (!m_bHeader) return CRect(rectClient.left, nTop, rectClient.right, nTop);
    const int nHeight = bPrint ? m_nPrintItemHeight + PrintScaledY(4) : m_nBaseHeight + 4;
    CRect rect(rectClient.left, nTop, rectClient.right, nTop + nHeight);
    if (m_bRowHeader) rect.left += bPrint ? m_nPrintRowHeaderWidth : Zoomed(m_nRowHeaderWidth);
    return rect;
}

CRect CQelPGridCtrl::GetFilterBarRect(CDC* pPrintDC, const CRect& rectClient) {
    const int nTop = GetHeaderRect(pPrintDC, rectClient).bottom;
    const CRect rectEmpty(rectClient.left, nTop, rectClient.right, nTop);
    if (pPrintDC != NULL || !m_bFilterBar) return rectEmpty;
    const CRect rect(rectClient.left, nTop, rectClient.right, nTop + m_nBaseHeight + 2);
    return rect.bottom > rectClient.bottom - m_nBottomAreaHeight ? rectEmpty : rect;
}

CRect CQelPGridCtrl::GetRowHeaderRect(CDC* pPrintDC, const CRect& rectClient) {
    const CRect rectList = GetListRect(pPrintDC, rectClient);
    if (!m_bRowHeader) return CRect(rectClient.left, rectList.top, rectClient.left, rectList.bottom);
    const int nWidth = pPrintDC != NULL ? m_nPrintRowHeaderWidth : Zoomed(m_nRowHeaderWidth);
    return CRect(rectClient.left, rectList.top, rectClient.left + nWidth, rectList.bottom);
}

CRect CQelPGridCtrl::GetSelectAllRect(CDC* pPrintDC, const CRect& rectClient) {
    const CRect rectRowHeader = GetRowHeaderRect(pPrintDC, rectClient);
    const CRect rectHeader = GetHeaderRect(pPrintDC, rectClient);
    return CRect(rectRowHeader.left, rectHeader.top, rectRowHeader.right, rectHeader.bottom);
}

CRect CQelPGridCtrl::GetListRect(CDC* pPrintDC, const CRect& rectClient) {
    const BOOL bPrint = pPrintDC != NULL;
    // The top strip is the screen's only.
    const int nTop = GetFilterBarRect(pPrintDC, rectClient).bottom + (bPrint ? 0 : m_nTopAreaHeight);
    const int nRowHeight = bPrint ? m_nPrintRowHeight : m_nRowHeight;
    int nBottom = rectClient.bottom;
    if (nTop + nRowHeight < rectClient.bottom)
        nBottom = std::max<int>(nTop + nRowHeight, rectClient.bottom - m_nBottomAreaHeight);
    CRect rect(rectClient.left, nTop, rectClient.right, nBottom);
    if (m_bRowHeader) rect.left += bPrint ? m_nPrintRowHeaderWidth : Zoomed(m_nRowHeaderWidth);
    return rect;
}

CRect CQelPGridCtrl::GetTopAreaRect() const {
    if (m_bIsPrinting || GetSafeHwnd() == NULL) return CRect(0, 0, 0, 0);
    CRect rectClient;
    GetClientRect(rectClient);
    const int nTop = rectClient.top + m_nGroupByBoxHeight + m_rectHeader.Height() + m_rectFilterBar.Height();
    return CRect(rectClient.left, nTop, rectClient.right, std::min(nTop + m_nTopAreaHeight, (int)rectClient.bottom));
}

CRect CQelPGridCtrl::GetBottomAreaRect() const {
    if (m_bIsPrinting || GetSafeHwnd() == NULL) return CRect(0, 0, 0, 0);
    CRect rectClient;
    GetClientRect(rectClient);
    int nBottom = rectClient.bottom;
    if (m_nHorzScrollTotal > 0) nBottom -= ::GetSystemMetrics(SM_CYHSCROLL);
    nBottom = std::max(nBottom, (int)m_rectList.bottom + m_nBottomAreaHeight);
    return CRect(rectClient.left, m_rectList.bottom, rectClient.right, nBottom);
}

void CQelPGridCtrl::GetRowsTotalRect(CRect& rect) {
    const int nVisible = GetVisibleRowCount(TRUE);
    int nGroups = 0;
    int nExtraHeight = 0;
    int nExtraLines = 0;
    if (!m_bVirtualMode) {
        nExtraLines = m_nExtraLinesCounted;
        CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
            CQelPGridRow* pRow = lst.GetNext(pos);
            if (!pRow->IsShownAfterFilter()) continue;
            if (pRow->IsGroup())
                nGroups++;
            else if (m_bVariableRowHeight)
                nExtraHeight += std::max(0, pRow->GetRect().Height() - m_nRowHeight);
        }
    }
    rect.bottom =
        rect.top + (nVisible - nGroups + nExtraLines) * m_nRowHeight + nGroups * m_nLargeRowHeight + nExtraHeight;
}

// ---- Layout ------------------------------------------------------------------------

void CQelPGridCtrl::AdjustLayout() {
    if (GetSafeHwnd() == NULL || m_bInAdjustLayout) return;
    m_bInAdjustLayout = TRUE;

    if (m_bRebuildTerminalItems) RepositionRows();
    RecalcRowHeight();
    RecalcRowHeaderWidth();

    CRect rectClient;
    GetClientRect(rectClient);
    m_nGroupByBoxHeight = GetGroupByBoxRect(NULL, rectClient).Height();
    m_rectHeader = GetHeaderRect(NULL, rectClient);
    m_rectFilterBar = GetFilterBarRect(NULL, rectClient);
    m_rectRowHeader = GetRowHeaderRect(NULL, rectClient);
    m_rectSelectAllArea = GetSelectAllRect(NULL, rectClient);
    m_rectList = GetListRect(NULL, rectClient);

    CQelPGridColumnsInfo& columns = GetColumnsInfo();
    columns.RecalcLayout(m_rectList.Width(), -1);

    const int nVertBarWidth = m_bVertScrollBar ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int nHorzBarHeight = m_bHorzScrollBar ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
    RecalcScrollBars();

    int nVertBarHeight = 0;
    int nHorzBarWidth = 0;
    if (m_nVertScrollTotal >= 1) {
        m_rectList.right -= nVertBarWidth;
        m_rectHeader.right -= nVertBarWidth;
        nVertBarHeight = rectClient.Height();
        if (columns.IsAutoSize()) columns.RecalcLayout(m_rectList.Width(), -1);
    }
    if (m_nHorzScrollTotal > 0 || m_bHorzScrollBarAlways) {
        m_rectRowHeader.bottom -= nHorzBarHeight;
        m_rectList.bottom -= nHorzBarHeight;
        nHorzBarWidth = std::max(0, m_rectList.Width() + m_rectRowHeader.Width());
        nVertBarHeight = std::max(0, nVertBarHeight - nHorzBarHeight);
    }

    if (m_wndScrollVert.GetSafeHwnd() != NULL) {
        m_wndScrollVert.EnableScrollBar(nVertBarHeight >= 1 ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
        if (nVertBarHeight >= 1)
            m_wndScrollVert.SetWindowPos(NULL, m_rectList.right, rectClient.top, nVertBarWidth, nVertBarHeight,
                                         SWP_NOZORDER | SWP_NOACTIVATE);
        else
            m_wndScrollVert.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (m_wndScrollHorz.GetSafeHwnd() != NULL) {
        if (nHorzBarWidth >= 1)
            m_wndScrollHorz.SetWindowPos(NULL, rectClient.left, rectClient.bottom - nHorzBarHeight, nHorzBarWidth,
                                         nHorzBarHeight, SWP_NOZORDER | SWP_NOACTIVATE);
        else
            m_wndScrollHorz.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    OnColumnsLayoutChanged();
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL) m_pToolTip->SetToolRect(this, 1, &m_rectHeader);

    RepositionRows();
    OnRowsRepositioned();
    FollowMovedRows(*this, m_rectSelFrame);
    LayoutFilterBar();

    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    m_bInAdjustLayout = FALSE;
}

int CQelPGridCtrl::RoundVirtualPos(int nPos, int nPage, int nRange) const {
    if (!m_bVirtualMode || m_nRowHeight <= 0 || nPos % m_nRowHeight == 0) return nPos;
    nPos = nPos / m_nRowHeight * m_nRowHeight;
    if (nPage + nPos < nRange) nPos += m_nRowHeight;
    return nPos;
}

void CQelPGridCtrl::RecalcScrollBars() {
    if (m_nRowHeight == 0) {
        m_nVertScrollPage = 0;
        m_nVertScrollTotal = 0;
    } else {
        m_nVertScrollPage = m_rectList.Height();
        CRect rectRows(0, 0, 0, 0);
        GetRowsTotalRect(rectRows);
        m_nVertScrollTotal = rectRows.Height();
    }
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    m_nHorzScrollPage = m_rectList.Width();
    m_nHorzScrollTotal = columns.GetTotalWidth();

    const int nVertBarWidth = m_bVertScrollBar ? ::GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int nHorzBarHeight = m_bHorzScrollBar ? ::GetSystemMetrics(SM_CYHSCROLL) : 0;
    if (m_nVertScrollPage < nVertBarWidth + m_nVertScrollTotal && !columns.IsAutoSize())
        m_nHorzScrollPage -= nVertBarWidth;
    if (columns.GetFrozenColumns() > 0 && m_nHorzScrollPage > 0) {
        const int nFrozen = columns.GetFrozenWidth();
        if (nFrozen < m_nHorzScrollPage) {
            m_nHorzScrollPage -= nFrozen;
            m_nHorzScrollTotal -= nFrozen;
        } else {
            m_nHorzScrollPage = 0;
            m_nHorzScrollTotal = 0;
        }
    }
    if (m_nHorzScrollPage < m_nHorzScrollTotal || m_bHorzScrollBarAlways) m_nVertScrollPage -= nHorzBarHeight;

    if (m_wndScrollVert.GetSafeHwnd() != NULL) {
        if (m_nRowHeight == 0) {
            m_nVertScrollOffset = 0;
        } else {
            // A grid that does not scroll stands at the top.
            if (m_nVertScrollPage >= m_nVertScrollTotal) m_nVertScrollPage = m_nVertScrollTotal = 0;
            const int nOld = m_nVertScrollOffset;
            int nPos = ClampGridScrollStep(m_nVertScrollOffset, m_nVertScrollTotal, m_nVertScrollPage);
            nPos = RoundVirtualPos(nPos, m_nVertScrollPage, m_nVertScrollTotal);
            if (nPos != nOld) OnBeforeVScroll(nPos, nOld);
            m_nVertScrollOffset = nPos;
        }
        ShowGridScrollRange(m_wndScrollVert, m_nVertScrollTotal, m_nVertScrollPage, m_nVertScrollOffset);
    }
    if (m_wndScrollHorz.GetSafeHwnd() != NULL) {
        if (m_nHorzScrollPage >= m_nHorzScrollTotal || columns.IsAutoSize()) m_nHorzScrollPage = m_nHorzScrollTotal = 0;
        m_nHorzScrollOffset = ClampGridScrollStep(m_nHorzScrollOffset, m_nHorzScrollTotal, m_nHorzScrollPage);
        ShowGridScrollRange(m_wndScrollHorz, m_nHorzScrollTotal, m_nHorzScrollPage, m_nHorzScrollOffset);
    }
}

// ---- Rows ----------------------------------------------------------------------------

// One top for a virtual row wherever it is placed (the layout, a row made
// between layouts, the row rectangle of the hit test): placed a pixel lower
// by the layout than a row made after a scroll, the rows would overlap a grid
// line and be drawn a pixel off their hit test.
int CQelPGridCtrl::VirtualRowTop(int nRowIndex) const {
    return m_rectList.top - 1 + nRowIndex * m_nRowHeight - m_nVertScrollOffset;
}

void CQelPGridCtrl::NoteFirstVisible(const CQelPGridRow* pRow, int nIndex) {
    if (m_nFirstVisibleItem != -1) return;
    const CRect& rect = pRow->GetRect();
    if (!rect.IsRectEmpty() && rect.bottom >= m_rectList.top) m_nFirstVisibleItem = nIndex;
}

void CQelPGridCtrl::RepositionRows() {
    m_nFirstVisibleItem = -1;
    if (m_InPlaceToolTip.GetSafeHwnd() != NULL) m_InPlaceToolTip.HideTip();

    if (m_bVirtualMode) {
        for (POSITION pos = m_CachedItems.GetPages().GetHeadPosition(); pos != NULL;) {
            const CQelPGridCachePageInfo& page = m_CachedItems.GetPages().GetNext(pos);
            for (int i = 0; i < page.nCount; i++) {
                CQelPGridRow* pRow = page.pRows->GetAt(i);
                if (pRow == NULL) continue;
                m_nRowCounter = page.nFirst + i;
                int y = VirtualRowTop(m_nRowCounter);
                pRow->Reposition(y);
                NoteFirstVisible(pRow, page.nFirst + i);
            }
        }
        m_bRebuildTerminalItems = FALSE;
        UpdateMergedRects();
        return;
    }

    if (m_bRebuildTerminalItems) {
        SetCurSel(CQelPGridCellId(), 0, FALSE);
        m_pLastSelItem = NULL;
        DeleteGroupRows(1);
        m_lstTerminalItems.RemoveAll();
    }
    m_bFilteringActive = m_bFilterCallback || m_bFilterBar;

    int y = m_rectList.top - m_nVertScrollOffset;
    m_nRowCounter = 0;
    m_nLastCountedRow = -1;
    if (IsSortedOrGrouped() && m_bRebuildTerminalItems) BuildGroups();
    m_bRebuildTerminalItems = FALSE;

    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    m_arrRowsById.SetSize(0, std::max<INT_PTR>(16, lst.GetCount()));
    int nIndex = 0;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL; nIndex++) {
        CQelPGridRow* pRow = lst.GetNext(pos);
        pRow->Reposition(y);
        m_arrRowsById.Add(pRow);
        NoteFirstVisible(pRow, nIndex);
        if (m_bFilteringActive && !pRow->GetRect().IsRectEmpty()) m_bFilteringActive = FALSE;
    }
    m_bRowIndexValid = TRUE;
    UpdateMergedRects();
}

void CQelPGridCtrl::ShiftRows(int dx, int dy) {
    if (m_InPlaceToolTip.GetSafeHwnd() != NULL) m_InPlaceToolTip.HideTip();
    m_nFirstVisibleItem = -1;
    if (m_bVirtualMode) {
        for (POSITION pos = m_CachedItems.GetPages().GetHeadPosition(); pos != NULL;) {
            const CQelPGridCachePageInfo& page = m_CachedItems.GetPages().GetNext(pos);
            for (int i = 0; i < page.nCount; i++) {
                CQelPGridRow* pRow = page.pRows->GetAt(i);
                if (pRow == NULL) continue;
                pRow->Shift(dx, dy);
                NoteFirstVisible(pRow, page.nFirst + i);
            }
        }
        UpdateMergedRects();
        return;
    }
    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    int nIndex = 0;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL; nIndex++) {
        CQelPGridRow* pRow = lst.GetNext(pos);
        pRow->Shift(dx, dy);
        NoteFirstVisible(pRow, nIndex);
    }
    UpdateMergedRects();
}

// ---- Scrolling -----------------------------------------------------------------------

BOOL CQelPGridCtrl::IsScrollBlocked() const {
    return m_bTracking || m_nDraggedColumn >= 0 || (m_bMouseSelecting && !m_bSelectingStarted);
}

namespace {

// The thumb position a scroll message from `pScrollBar` means for the grid's
// own `bar`: while its thumb is dragged, the bar's 32-bit tracking position
// (the message carries 16 bits). False for a bar of another window (an
// in-place editor's): that one scrolls its own window.
bool GridThumbPositionOfBar(CScrollBar& bar, UINT nSBCode, UINT nPos, CScrollBar* pScrollBar, int* pThumbPos) {
    if (pScrollBar != NULL && pScrollBar->GetSafeHwnd() != bar.GetSafeHwnd()) return false;
    *pThumbPos = (int)nPos;
    if (pScrollBar != NULL && (nSBCode == SB_THUMBPOSITION || nSBCode == SB_THUMBTRACK)) {
        SCROLLINFO si = {sizeof(SCROLLINFO), SIF_TRACKPOS};
        if (bar.GetScrollInfo(&si, SIF_TRACKPOS)) *pThumbPos = si.nTrackPos;
    }
    return true;
}

}  // namespace

void CQelPGridCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    int nThumbPos = 0;
    if (GridThumbPositionOfBar(m_wndScrollVert, nSBCode, nPos, pScrollBar, &nThumbPos)) ScrollVert(nSBCode, nThumbPos);
}

void CQelPGridCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) {
    int nThumbPos = 0;
    if (GridThumbPositionOfBar(m_wndScrollHorz, nSBCode, nPos, pScrollBar, &nThumbPos)) ScrollHorz(nSBCode, nThumbPos);
}

void CQelPGridCtrl::ScrollVert(UINT nSBCode, int nThumbPos) {
    if (IsScrollBlocked() || nSBCode > SB_BOTTOM) return;
    SetEndEditReason(GridEndEditByVScroll);
    EndEditItem(TRUE);

    int nStep = m_nVertScrollPage;
    if (m_bVirtualMode && m_nRowHeight > 0)
        nStep = std::max(m_nRowHeight, m_nVertScrollPage / m_nRowHeight * m_nRowHeight);

    const int nOld = m_nVertScrollOffset;
    int nNew = GridScrollTarget(nSBCode, nOld, m_nRowHeight, nStep, nThumbPos, m_nVertScrollTotal);
    nNew = ClampGridScrollStep(nNew, m_nVertScrollTotal, nStep);
    nNew = RoundVirtualPos(nNew, m_nVertScrollPage, m_nVertScrollTotal);
    if (nNew == nOld) return;

    OnBeforeVScroll(nNew, nOld);
    m_nVertScrollOffset = nNew;
    if (m_wndScrollVert.GetSafeHwnd() != NULL) m_wndScrollVert.SetScrollPos(nNew, TRUE);
    ShiftRows(0, nOld - nNew);
    OnRowsRepositioned();
    FollowMovedRows(*this, m_rectSelFrame);
    ScrollWindow(0, nOld - nNew, m_rectList, m_rectList);
    if (!m_rectRowHeader.IsRectEmpty()) ScrollWindow(0, nOld - nNew, m_rectRowHeader, m_rectRowHeader);
    OnAfterVScroll(nNew, nOld);
    UpdateWindow();
}

void CQelPGridCtrl::ScrollHorz(UINT nSBCode, int nThumbPos) {
    if (IsScrollBlocked() || nSBCode > SB_RIGHT) return;
    SetEndEditReason(GridEndEditByHScroll);
    EndEditItem(FALSE);

    const int nLine = std::max(1, m_nBaseHeight);
    const int nOld = m_nHorzScrollOffset;
    int nNew = GridScrollTarget(nSBCode, nOld, nLine, m_nHorzScrollPage, nThumbPos, m_nHorzScrollTotal);
    nNew = ClampGridScrollStep(nNew, m_nHorzScrollTotal, m_nHorzScrollPage);
    if (nNew == nOld) return;

    OnBeforeHScroll(nNew, nOld);
    m_nHorzScrollOffset = nNew;
    if (m_wndScrollHorz.GetSafeHwnd() != NULL) m_wndScrollHorz.SetScrollPos(nNew, TRUE);

    // The frozen columns stay: only the data area right of them scrolls.
    CRect rectScroll = m_rectList;
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    if (columns.GetFrozenColumns() > 0)
        rectScroll.left = std::min(rectScroll.right, rectScroll.left + columns.GetFrozenWidth());

    ShiftRows(nOld - nNew, 0);
    OnRowsRepositioned();
    FollowMovedRows(*this, m_rectSelFrame);
    BOOL bInvalidated = FALSE;
    if (m_bFixedGroupRows || GetVisibleRowCount(FALSE) == 0 || m_bFilteringActive) {
        InvalidateRect(m_rectList);
        bInvalidated = TRUE;
    } else if (!rectScroll.IsRectEmpty()) {
        ScrollWindow(nOld - nNew, 0, rectScroll, rectScroll);
    }
    OnAfterHScroll(nNew, nOld);

    for (const CRect& rect : {m_rectHeader, GetTopAreaRect(), GetBottomAreaRect()}) {
        if (rect.IsRectEmpty()) continue;
        InvalidateRect(rect);
        bInvalidated = TRUE;
    }
    LayoutFilterBar();
    if (!m_rectFilterBar.IsRectEmpty()) {
        InvalidateRect(m_rectFilterBar);
        bInvalidated = TRUE;
    }
    if (bInvalidated) UpdateWindow();
}

BOOL CQelPGridCtrl::IsPopupMenuShownOutside() const {
    CQelPPopupMenu* pMenu = CQelPPopupMenu::GetActiveMenu();
    return pMenu != NULL && pMenu->GetSafeHwnd() != NULL && !IsGridInsideWindow(m_hWnd, pMenu->GetSafeHwnd());
}

BOOL CQelPGridCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    if (IsPopupMenuShownOutside()) return TRUE;
    if (m_bTracking || m_nDraggedColumn >= 0 || m_bMouseSelecting) return FALSE;

    if (nFlags & MK_CONTROL) {
        ScreenToClient(&pt);
        const double dblStep = zDelta > 0 ? 0.1 : -0.1;
        SetZoomScale(m_dblZoomScale + dblStep, TRUE, pt.x - m_rectList.left, pt.y - m_rectList.top);
        return TRUE;
    }
    if (m_nVertScrollPage >= m_nVertScrollTotal) return FALSE;

    if ((zDelta <= 0 && m_fWheelAccumulator > 0) || (zDelta > 0 && m_fWheelAccumulator < 0)) m_fWheelAccumulator = 0;
    const UINT nLinesPerNotch = g_QelGlobalData.GetWheelScrollLines();
    if (nLinesPerNotch == WHEEL_PAGESCROLL) {
        ScrollVert(zDelta < 0 ? SB_PAGEDOWN : SB_PAGEUP, 0);
        return TRUE;
    }

    // Fractions of a line add up over the notches of one direction.
    const float fLines = (float)zDelta / WHEEL_DELTA * (float)nLinesPerNotch + m_fWheelAccumulator;
    const int nLines = (int)fLines;
    m_fWheelAccumulator = fLines - (float)nLines;
    const int nCount = std::abs(nLines);
    if (m_nWheelStep == -1 || nCount < m_nWheelStep) {
        for (int i = 0; i < nCount; i++) ScrollVert(zDelta < 0 ? SB_LINEDOWN : SB_LINEUP, 0);
    } else {
        const int nDistance = nCount * m_nRowHeight;
        ScrollVert(SB_THUMBPOSITION, m_nVertScrollOffset + (zDelta < 0 ? nDistance : -nDistance));
    }
    return TRUE;
}

void CQelPGridCtrl::OnSize(UINT nType, int cx, int cy) {
    CQelPWnd::OnSize(nType, cx, cy);
    SetEndEditReason(GridEndEditByHScroll);
    EndEditItem(FALSE);
    AdjustLayout();
}

void CQelPGridCtrl::EnsureVisible(CQelPGridRow* pRow, BOOL bExpandParents) {
    if (m_nRowHeight == 0 || pRow == NULL) return;
    if (bExpandParents)
        for (CQelPGridRow* pParent = pRow->GetParent(); pParent != NULL; pParent = pParent->GetParent())
            pParent->Expand(TRUE);

    const CRect& rectRow = pRow->GetRect();
    if (rectRow.top < m_rectList.top - 1 || rectRow.bottom > m_rectList.bottom) {
        const int nNew = rectRow.bottom > m_rectList.bottom ? m_nVertScrollOffset + rectRow.bottom - m_rectList.bottom
                                                            : m_nVertScrollOffset + rectRow.top - m_rectList.top;
        // The active item's old area is drawn anew, and the item at its new
        // place. (Its rectangle is kept: scrolling moves only items that have
        // one, and an emptied active item would be neither drawn nor hit
        // until the next layout.)
        CQelPGridItem* pActive = GetCurSelItem();
        if (pActive != NULL && GetSafeHwnd() != NULL && !pActive->GetRect().IsRectEmpty())
            InvalidateRect(pActive->GetRect());
        ScrollVert(SB_THUMBPOSITION, nNew);
        pActive = GetCurSelItem();
        if (pActive != NULL && !pActive->GetRect().IsRectEmpty()) pActive->Redraw();
    }

    // The item to bring into view horizontally.
    CQelPGridItem* pItem = NULL;
    if (m_bVirtualMode) {
        const BOOL bActiveColumn =
            m_bWholeRowSel || (m_idLastSel.m_nRow < 0 && m_idLastSel.m_nColumn < 0 && !m_idLastSel.IsAll());
        pItem = pRow->GetItem(bActiveColumn ? m_idActive.m_nColumn : m_idLastSel.m_nColumn);
    } else if (m_bWholeRowSel || m_pLastSelItem != NULL) {
        pItem = m_pSelItem;
    }
    if (pItem == NULL || m_bSingleSel) return;
    EnsureRectVisible(pItem->GetRect(), pItem->GetColumnId());
}

void CQelPGridCtrl::EnsureColumnVisible(int nColumn) {
    CRect rectColumn;
    GetColumnsInfo().GetColumnRect(nColumn, rectColumn);
    EnsureRectVisible(rectColumn, nColumn);
}

void CQelPGridCtrl::EnsureRectVisible(const CRect& rect, int nColumn) {
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    int nLeftLimit = m_rectList.left;
    if (m_nHorzScrollOffset > 0 && columns.GetFrozenColumns() > 0 && !columns.IsColumnFrozen(nColumn))
        nLeftLimit += columns.GetFrozenWidth();
    int nNew;
    if (rect.right > m_rectList.right)
        nNew = m_nHorzScrollOffset + rect.right - m_rectList.right;
    else if (rect.left < nLeftLimit - 1)
        nNew = m_nHorzScrollOffset + rect.left - nLeftLimit;
    else
        return;
    ScrollHorz(SB_THUMBPOSITION, nNew);
}

// ---- Filter bar ------------------------------------------------------------------------

void CQelPGridCtrl::LayoutFilterBar() {
    if (!m_bFilterBar) return;
    MakeFilterBarControls();
    const CRect& rectBar = m_rectFilterBar;
    int nRightEnd = rectBar.right;
    if (m_bVertScrollBar && m_nVertScrollTotal > 0) nRightEnd -= ::GetSystemMetrics(SM_CXVSCROLL);
    const int nRowHeaderWidth = m_rectRowHeader.Width();

    if (m_btnFilterClear.GetSafeHwnd() != NULL) {
        const CRect rectButton(rectBar.left, rectBar.top, std::min((int)rectBar.left + nRowHeaderWidth, nRightEnd),
                               rectBar.bottom);
        if (rectBar.IsRectEmpty() || rectButton.Width() < m_nBaseHeight || m_lstFilterBarParams.IsEmpty()) {
            m_btnFilterClear.ShowWindow(SW_HIDE);
        } else {
            if (!m_btnFilterClear.IsWindowVisible()) m_btnFilterClear.ShowWindow(SW_SHOWNOACTIVATE);
            m_btnFilterClear.SetWindowPos(NULL, rectButton.left, rectButton.top, rectButton.Width(),
                                          rectButton.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            m_btnFilterClear.RedrawWindow();
        }
    }

    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    for (int nColumn = 0; nColumn < columns.GetColumnCount(); nColumn++) {
        CWnd* pEdit = columns.GetFilterEdit(nColumn);
        if (pEdit == NULL || pEdit->GetSafeHwnd() == NULL) continue;
        CRect rectColumn;
        columns.GetColumnRect(nColumn, rectColumn);
        int nLeftLimit = rectBar.left + nRowHeaderWidth;
        if (!columns.IsColumnFrozen(nColumn)) nLeftLimit += columns.GetFrozenWidth();
        const CRect rectEdit(std::max((int)rectColumn.left, nLeftLimit), rectBar.top,
                             std::min((int)rectColumn.right - 1, nRightEnd), rectBar.bottom - 1);
        if (rectEdit.Width() < 2 * m_nBaseHeight || rectBar.IsRectEmpty()) {
            pEdit->ShowWindow(SW_HIDE);
            continue;
        }
        if (!pEdit->IsWindowVisible()) {
            pEdit->ShowWindow(SW_SHOWNOACTIVATE);
            if (nColumn == m_nFocusedFilter) pEdit->SetFocus();
        }
        pEdit->SetWindowPos(NULL, rectEdit.left, rectEdit.top, rectEdit.Width(), rectEdit.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE);
        pEdit->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    }
}

// ---- Scroll-bar style and zoom -------------------------------------------------------

void CQelPGridCtrl::SetScrollBarsStyle(int nStyle) {
    m_nScrollBarStyle = nStyle;
    for (CQelPScrollBar* pBar : {&m_wndScrollVert, &m_wndScrollHorz}) {
        pBar->m_ScrollBarStyle = nStyle;
        if (pBar->GetSafeHwnd() != NULL) pBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    if (GetSafeHwnd() != NULL) RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CQelPGridCtrl::SetZoomScale(double dblScale, BOOL bNotify, int nAnchorX, int nAnchorY) {
    dblScale = dblScale < m_dblMinZoomScale ? m_dblMinZoomScale : std::min(dblScale, m_dblMaxZoomScale);
    if (dblScale == m_dblZoomScale) return 0;

    SetEndEditReason(GridEndEditByHScroll);
    EndEditItem(FALSE);

    // The point under the anchor stays in place: the scroll positions grow
    // with the content before it.
    if ((nAnchorX != 0 || nAnchorY != 0) && m_dblZoomScale != 0) {
        const double f = dblScale / m_dblZoomScale;
        auto zoomedPos = [f](int nPos, int nAnchor) {
            return (int)std::ceil(nPos * f) + (int)std::ceil(nAnchor * f) - nAnchor;
        };
        m_nHorzScrollOffset = zoomedPos(m_nHorzScrollOffset, nAnchorX);
        m_nVertScrollOffset = zoomedPos(m_nVertScrollOffset, nAnchorY);
    }

    m_dblZoomScale = dblScale;
    RecalcFontsAndLayout();

    if (!bNotify || GetSafeHwnd() == NULL) return 0;
    return NotifyOwner(QelM_GRID_SCALE_CHANGED, 0, (LPARAM)this);
}

void CQelPGridCtrl::SetZoomScaleRange(double dblMin, double dblMax) {
    if (dblMin <= 0 || dblMax < dblMin) return;
    m_dblMinZoomScale = dblMin;
    m_dblMaxZoomScale = dblMax;
    if (m_dblZoomScale < dblMin || m_dblZoomScale > dblMax) SetZoomScale(m_dblZoomScale, FALSE);
}

void CQelPGridCtrl::RecalcFontsAndLayout() {
    CreateZoomedFonts();
    SetFilterBarFonts();
    AdjustLayout();
    CalcEditMetrics();
}

void CQelPGridCtrl::CalcEditMetrics() {
    if (GetSafeHwnd() == NULL) return;
    CEdit edit;
    const CRect rectEdit(0, 0, 100, GridScaled(2) + m_nBaseHeight);
    if (!edit.Create(WS_CHILD, rectEdit, this, GridMeasureEditId)) return;
    HFONT hFont = (HFONT)m_fontZoomed.GetSafeHandle();
    if (hFont == NULL) hFont = (HFONT)SendMessage(WM_GETFONT);
    edit.SendMessage(WM_SETFONT, (WPARAM)hFont, FALSE);

    const DWORD dwMargins = (DWORD)edit.SendMessage(EM_GETMARGINS);
    m_nEditLeftMargin = LOWORD(dwMargins);
    m_nEditRightMargin = HIWORD(dwMargins);
    CRect rectClient;
    edit.GetClientRect(rectClient);
    const double dblOffset = (GridScaled(2) + m_nRowHeight + rectClient.top - rectClient.bottom) * 0.5 + 0.5;
    m_nEditTopMargin = dblOffset < 0 ? 0 : (int)dblOffset;
    edit.DestroyWindow();
}

// ---- Fonts -------------------------------------------------------------------------------

HFONT CQelPGridCtrl::GetDefaultFont() { return (HFONT)::GetStockObject(DEFAULT_GUI_FONT); }

void CQelPGridCtrl::CreateFonts() {
    DeleteFonts();
    LOGFONT lf = GridLogFont(m_hFont != NULL ? m_hFont : GetDefaultFont());
    lf.lfWeight = FW_BOLD;
    m_fontBold.CreateFontIndirect(&lf);

    LOGFONT lfUnderline =
        GridLogFont(m_hFont != NULL ? m_hFont : (HFONT)g_QelGlobalData.fontDefaultGuiUnderline.GetSafeHandle());
    if (m_hFont == NULL && g_QelGlobalData.fontDefaultGuiUnderline.GetSafeHandle() == NULL)
        lfUnderline = GridLogFont(GetDefaultFont());
    lfUnderline.lfUnderline = TRUE;
    m_fontUnderline.CreateFontIndirect(&lfUnderline);
}

void CQelPGridCtrl::CreateZoomedFonts() {
    m_fontZoomed.DeleteObject();
    m_fontZoomedBold.DeleteObject();
    m_fontZoomedUnderline.DeleteObject();
    if (m_dblZoomScale == 1.0) return;

    LOGFONT lf = GridLogFont(m_hFont != NULL ? m_hFont : GetDefaultFont());
    ZoomLogFontHeight(lf, m_dblZoomScale);
    m_fontZoomed.CreateFontIndirect(&lf);
    lf.lfWeight = FW_BOLD;
    m_fontZoomedBold.CreateFontIndirect(&lf);

    if (m_fontUnderline.GetSafeHandle() != NULL) {
        LOGFONT lfUnderline = GridLogFont((HFONT)m_fontUnderline.GetSafeHandle());
        ZoomLogFontHeight(lfUnderline, m_dblZoomScale);
        m_fontZoomedUnderline.CreateFontIndirect(&lfUnderline);
    }
}

void CQelPGridCtrl::DeleteFonts() {
    for (CFont* pFont : {&m_fontBold, &m_fontZoomed, &m_fontZoomedBold, &m_fontUnderline, &m_fontZoomedUnderline})
        if (pFont->GetSafeHandle() != NULL) pFont->DeleteObject();
}

CFont* CQelPGridCtrl::SelectGridFont(CDC* pDC) {
    // The job's printer DC prints in the print font when there is one.
    if (m_hPrintFont != NULL && IsPrintDC(pDC)) return pDC->SelectObject(CFont::FromHandle(m_hPrintFont));
    if (m_fontZoomed.GetSafeHandle() != NULL) return pDC->SelectObject(&m_fontZoomed);
    return pDC->SelectObject(CFont::FromHandle(m_hFont != NULL ? m_hFont : GetDefaultFont()));
}

CFont* CQelPGridCtrl::GetBoldFont(BOOL bZoomed) {
    if (bZoomed && m_fontZoomedBold.GetSafeHandle() != NULL) return &m_fontZoomedBold;
    return &m_fontBold;
}

CFont* CQelPGridCtrl::GetUnderlineFont(BOOL bZoomed) {
    if (bZoomed && m_fontZoomedUnderline.GetSafeHandle() != NULL) return &m_fontZoomedUnderline;
    return &m_fontUnderline;
}

LRESULT CQelPGridCtrl::OnSetFontMsg(WPARAM wParam, LPARAM) {
    m_hFont = (HFONT)wParam;
    CreateFonts();
    CreateZoomedFonts();
    CalcEditMetrics();
    AdjustLayout();
    return 0;
}

LRESULT CQelPGridCtrl::OnGetFontMsg(WPARAM, LPARAM) {
    if (m_fontZoomed.GetSafeHandle() != NULL) return (LRESULT)m_fontZoomed.GetSafeHandle();
    return (LRESULT)(m_hFont != NULL ? m_hFont : GetDefaultFont());
}

// ---- Range geometry ---------------------------------------------------------------------------

namespace {

// Adds a rectangle to the union being built: an empty one adds nothing, any
// other is normalised first.
void UniteRangeRect(CRect& rectUnion, CRect rect) {
    rect.NormalizeRect();
    if (rect.IsRectEmpty()) return;
    if (rectUnion.IsRectEmpty())
        rectUnion = rect;
    else
        rectUnion.UnionRect(rectUnion, rect);
}

// The row at a position of a row list; NULL past its ends.
CQelPGridRow* RowAtListPosition(CList<CQelPGridRow*, CQelPGridRow*>& list, int nIndex) {
    if (nIndex < 0 || nIndex >= list.GetCount()) return NULL;
    return list.GetAt(list.FindIndex(nIndex));
}

}  // namespace

CRect CQelPGridCtrl::GetRangeRect(const CQelPGridRange& range, BOOL bWithRowParts) {
    CRect rectRange(0, 0, 0, 0);
    for (int nRowId : {range.m_nTop, range.m_nBottom}) {
        CQelPGridRow* pRow = m_bVirtualMode ? (nRowId >= 0 ? m_CachedItems.GetRow(nRowId) : NULL)
                                            : RowAtListPosition(PlacementList(), nRowId);
        if (pRow == NULL) continue;

        if (!pRow->IsGroup() || !bWithRowParts) {
            for (int nColumn : {range.m_nLeft, range.m_nRight}) {
                CQelPGridItem* pItem = pRow->GetItem(nColumn);
                if (pItem == NULL) continue;
                UniteRangeRect(rectRange, pItem->GetRect());
                UniteRangeRect(rectRange, pItem->GetButtonRect());
            }
        }
        if (!bWithRowParts) continue;
        if (pRow->IsGroup()) {
            UniteRangeRect(rectRange, pRow->GetRect());
        } else if (m_bRowMarker && GetRowIndent() > 0) {
            CRect rectMarker = pRow->GetRect();
            rectMarker.right = rectMarker.left + GetRowIndent() + pRow->GetHierarchyLevel() * GetLevelIndent();
            UniteRangeRect(rectRange, rectMarker);
        }
    }
    return rectRange;
}
