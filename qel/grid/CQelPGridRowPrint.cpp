// A grid row on paper: its placement in printer pixels while the grid prints,
// the expand box, the name of a grouping-made group row and of a caption
// row, and the items of the page's columns. The grid's page drawing
// (CQelPGridCtrlPrintPage.cpp) calls these for the rows of a page.
#include <afxdlgs.h>

#include <algorithm>
#include <vector>

#include "CQelPGridCaptionRow.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"

namespace {

// Longest half-side of a printed expand box, in print-scale steps.
const int PrintExpandBoxSide = 9;

// The row's name on paper: left-aligned, clipped, centred on the text's
// base line, in the print text colour.
void PrintRowText(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, const CString& strText) {
    const int nMargin = pGrid->PrintLengthX(3);
    rect.DeflateRect(nMargin, 0);
    CRect rectClip;
    if (!rectClip.IntersectRect(rect, &pGrid->GetPrintInfo().rectPage)) return;
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const int y = rect.top + (rect.Height() - tm.tmHeight + tm.tmDescent) / 2;
    const COLORREF clrOld = pDC->SetTextColor(pGrid->GetPrintColor(8));
    const UINT nAlignOld = pDC->SetTextAlign(TA_LEFT | TA_TOP);
    pDC->ExtTextOut(rect.left, y, ETO_CLIPPED, rectClip, strText, NULL);
    pDC->SetTextAlign(nAlignOld);
    pDC->SetTextColor(clrOld);
}

}  // namespace

void CQelPGridRow::RepositionForPrint(int& y) {
    CQelPGridCtrl* pGrid = m_pWndList;
    m_nIdRow = pGrid->TakePrintRowId();

    const CRect rectOld = m_Rect;
    std::vector<CRect> arrItemRectsOld((size_t)m_arrRowItems.GetSize());
    for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++) {
        arrItemRectsOld[(size_t)i] = m_arrRowItems[i]->m_Rect;
        m_arrRowItems[i]->m_Rect.SetRectEmpty();
        m_arrRowItems[i]->m_rectButton.SetRectEmpty();
    }
    if (!IsShownAfterFilter()) {
        m_Rect.SetRectEmpty();
        OnPosSizeChanged(rectOld);
        return;
    }

    const CQelPGridColumnsInfo& columns = pGrid->GetColumnsInfo();
    const CRect& rectList = pGrid->GetPrintListArea();
    const int nScale = pGrid->GetPrintInfo().nHorzScale;
    const int nHeight = m_bGroup ? pGrid->GetPrintLargeRowHeight() : m_nLines * pGrid->GetPrintRowHeight();
    const int nIndent = GetHierarchyLevel() * pGrid->GetLevelIndent() * nScale;
    m_Rect.SetRect(rectList.left - pGrid->GetPrintOffsetX(), y, 0, y + nHeight);
    m_Rect.right = m_Rect.left + pGrid->PrintLengthX(columns.GetTotalWidth());

    int nTreeColumn = pGrid->GetTreeColumn();
    if (nTreeColumn == -1) nTreeColumn = columns.GetFirstVisibleColumn();
    // Paper has no scrolling: every column starts where the one before ends.
    int x = m_Rect.left;
    for (int nCursor = 0; nCursor != columns.GetEndPos();) {
        const int nColumn = columns.GetNextColumn(nCursor);
        if (nColumn < 0) break;
        if (nColumn >= m_arrRowItems.GetSize()) continue;
        const int nWidth = pGrid->GetPrintColumnWidth(nColumn);
        int nOffset = 0;
        if (nColumn == nTreeColumn) {
            nOffset = pGrid->GetRowIndent() * nScale + nIndent;
            if (pGrid->HasRowCheckBoxes()) nOffset += pGrid->GetButtonWidth() * nScale;
        }
        CQelPGridItem* pItem = m_arrRowItems[nColumn];
        if (nWidth > 0)
            pItem->m_Rect.SetRect(x + nOffset, m_Rect.top, std::min(x + nWidth - 1, (int)m_Rect.right), m_Rect.bottom);
        if (pItem->GetMergedRange() != NULL)
            pItem->OnMergedPosChanged();
        else
            pItem->OnPosSizeChanged(arrItemRectsOld[(size_t)nColumn]);
        x += nWidth;
    }
    y += nHeight;
    OnPosSizeChanged(rectOld);
}

void CQelPGridRow::PrintExpandBox(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = m_pWndList;
    const QelP_GRID_PRINT_INFO& info = pGrid->GetPrintInfo();
    const int nScaleX = std::max(1, info.nHorzScale);
    const int nScaleY = std::max(1, info.nVertScale);
    const int nSteps = std::min(PrintExpandBoxSide, std::min(rect.Width() / nScaleX, rect.Height() / nScaleY)) / 2;
    if (nSteps <= 0) return;
    // The centre on the scale's grid, so the bars meet the frame evenly.
    const CPoint ptCentre((rect.left + rect.right) / 2 / nScaleX * nScaleX,
                          (rect.top + rect.bottom) / 2 / nScaleY * nScaleY);
    const CRect rectBox(ptCentre.x - nSteps * nScaleX, ptCentre.y - nSteps * nScaleY, ptCentre.x + nSteps * nScaleX,
                        ptCentre.y + nSteps * nScaleY);
    CPen pen(PS_SOLID, 1, pGrid->GetPrintColor(8));
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(rectBox.left, rectBox.top);
    pDC->LineTo(rectBox.right, rectBox.top);
    pDC->LineTo(rectBox.right, rectBox.bottom);
    pDC->LineTo(rectBox.left, rectBox.bottom);
    pDC->LineTo(rectBox.left, rectBox.top);
    const int nBar = std::max(1, nSteps - 2);
    pDC->MoveTo(ptCentre.x - nBar * nScaleX, ptCentre.y);
    pDC->LineTo(ptCentre.x + nBar * nScaleX + 1, ptCentre.y);
    const BOOL bOpened = m_bExpanded && !m_lstSubItems.IsEmpty();
    if (!bOpened) {
        pDC->MoveTo(ptCentre.x, ptCentre.y - nBar * nScaleY);
        pDC->LineTo(ptCentre.x, ptCentre.y + nBar * nScaleY + 1);
    }
    pDC->SelectObject(pOldPen);
}

void CQelPGridRow::OnPrintName(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL || (m_dwFlags & QelGridRowAutoGroup) == 0) return;
    PrintRowText(pGrid, pDC, rect, GetName());
}

void CQelPGridRow::OnPrintItems(CDC* pDC, CRect) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL) return;
    if ((m_dwFlags & QelGridRowAutoGroup) != 0 && m_arrRowItems.GetSize() == 1) return;
    const QelP_GRID_PRINT_INFO& info = pGrid->GetPrintInfo();
    const CQelPGridColumnsInfo& columns = pGrid->GetColumnsInfo();
    const CRect rectPage(info.rectPage);
    for (int nPos = info.nPageFirstColumn; nPos <= info.nPageLastColumn; nPos++) {
        const int nColumn = columns.GetColumnAtPos(nPos);
        if (nColumn < 0 || nColumn >= m_arrRowItems.GetSize()) continue;
        CQelPGridItem* pItem = m_arrRowItems[nColumn];
        CRect rectItem = pItem->GetRect();
        rectItem.NormalizeRect();
        CRect rectMeet;
        if (pItem->GetRect().IsRectEmpty() || !rectMeet.IntersectRect(rectItem, rectPage)) continue;
        // A merged block is printed once, after the rows.
        if (pItem->GetMergedRange() != NULL) {
            pGrid->QueueMergedItem(pItem);
            continue;
        }
        pItem->OnPrintValue(pDC, pItem->GetRect());
        pItem->OnPrintBorders(pDC, pItem->GetRect());
    }
}

void CQelPGridCaptionRow::OnPrintName(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return;
    PrintRowText(pGrid, pDC, rect, m_strCaption);
}
