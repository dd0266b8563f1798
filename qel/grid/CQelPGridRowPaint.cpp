// A grid row's drawing: its part rectangles (selection strip, name, expand
// box, check box), the indent fill, the name of a group row, the expand box,
// the row marker and the pass over its items. The grid's paint pass
// (CQelPGridCtrlPaint.cpp) calls these inside the clips it selects.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {

// Side of the expand box and of the row marker, unscaled.
const int GridRowGlyphSide = 9;

// A square of the side centred in the rectangle.
CRect CentredRowSquare(const CRect& rect, int nSide) {
    const CPoint ptCentre = rect.CenterPoint();
    return CRect(ptCentre.x - nSide / 2, ptCentre.y - nSide / 2, ptCentre.x - nSide / 2 + nSide,
                 ptCentre.y - nSide / 2 + nSide);
}

}  // namespace

// ---- Part rectangles --------------------------------------------------------------------------

// The row rectangle, moved right by the horizontal scroll offset when the row
// stays in place while the grid scrolls.
static CRect RowPartsBase(const CQelPGridRow* pRow, const CQelPGridCtrl* pGrid) {
    CRect rect = pRow->GetRect();
    if (pGrid == NULL) return rect;
    const BOOL bFrozenScroll = pGrid->GetHorzScrollPos() > 0 && pGrid->GetColumnsInfo().GetFrozenColumns() > 0;
    if ((pRow->IsGroup() && pGrid->IsFixedGroupRows()) || bFrozenScroll) rect.OffsetRect(pGrid->GetHorzScrollPos(), 0);
    return rect;
}

void CQelPGridRow::GetSelectionRect(CRect& rect, int nIndent) const {
    rect = RowPartsBase(this, m_pWndList);
    rect.top++;
    rect.bottom++;
    if (m_pWndList != NULL && !(m_pWndList->m_bFlatGroups && m_bGroup))
        rect.right = rect.left + m_pWndList->GetRowIndent() + nIndent;
}

void CQelPGridRow::GetNameRect(CRect& rect, int nIndent) const {
    rect = RowPartsBase(this, m_pWndList);
    if (m_pWndList == NULL) return;
    const int nButton = HasExpandButton() ? m_pWndList->GetButtonWidth() : 0;
    rect.left = std::min<LONG>(rect.left + nIndent + std::max(m_pWndList->GetRowIndent(), nButton), rect.right);
}

void CQelPGridRow::GetExpandBoxRect(CRect& rect, int nIndent) const {
    rect = RowPartsBase(this, m_pWndList);
    if (m_pWndList == NULL) return;
    const LONG nRight = rect.right;
    rect.left += nIndent;
    rect.right = std::min<LONG>(rect.left + std::max(m_pWndList->GetButtonWidth(), m_pWndList->GetRowIndent()), nRight);
}

void CQelPGridRow::GetCheckBoxRect(CRect& rect, int nIndent) const {
    rect = RowPartsBase(this, m_pWndList);
    if (m_pWndList == NULL) return;
    const LONG nRight = rect.right;
    const int nButton = HasExpandButton() ? m_pWndList->GetButtonWidth() : 0;
    rect.left += nIndent + std::max(m_pWndList->GetRowIndent(), nButton);
    rect.right = std::min<LONG>(rect.left + m_pWndList->GetButtonWidth(), nRight);
}

// ---- Drawing ----------------------------------------------------------------------------------

void CQelPGridRow::OnFillLeftOffset(CDC* pDC, CRect rect, BOOL bDrawUnderline) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL) return;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (!pGrid->m_bFlatGroups) {
        if (pGrid->GetColorTheme().m_GroupColors.Draw(pDC, rect)) return;
        CBrush* pBrush = (pGrid->m_brGroupBackground.GetSafeHandle() != NULL ? &pGrid->m_brGroupBackground
                          : pGrid->m_brBackground.GetSafeHandle() != NULL    ? &pGrid->m_brBackground
                                                                             : NULL);
        if (pBrush != NULL) {
            pDC->FillRect(rect, pBrush);
            return;
        }
    }
    pVM->OnFillGridRowBackground(pGrid, pDC, rect);
    if (bDrawUnderline && m_bGroup) {
        CRect rectLine = rect;
        rectLine.top = rectLine.bottom - 2;
        pVM->OnDrawGridGroupUnderline(pGrid, pDC, rectLine);
    }
}

void CQelPGridRow::OnDrawName(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL) return;
    if ((m_dwFlags & QelGridRowAutoGroup) == 0) {
        if (pGrid->IsRowPreviewEnabled()) OnDrawPreview(pDC, rect);
        return;
    }
    const QelP_GRID_COLOR_DATA& colors = pGrid->GetColorTheme();
    const BOOL bSelected = IsSelected();
    const QelP_GRID_COLOR_DATA::ColorData& selColors = pGrid->m_bFocused || !colors.m_GroupSelInactiveColors.HasFill()
                                                           ? colors.m_GroupSelColors
                                                           : colors.m_GroupSelInactiveColors;
    if (!pGrid->m_bFlatGroups && bSelected) {
        const CRect rectBand(rect.left, rect.top + 1, rect.right, rect.bottom);
        if (!selColors.Draw(pDC, rectBand))
            CQelPVisualManager::GetInstance()->OnFillGridGroupBackground(pGrid, pDC, rectBand, TRUE);
    }
    const COLORREF clrText = pGrid->GetGroupTextColor(bSelected);
    const COLORREF clrOld = clrText != QelNoColor ? pDC->SetTextColor(clrText) : QelNoColor;

    CRect rectText = rect;
    if (HasCheckBox()) rectText.left += pGrid->GetButtonWidth();
    rectText.DeflateRect(g_QelGlobalUtils.ScaleByDPI(3), 0);
    rectText.left = std::min(rectText.left, rectText.right);
    const CString strName = GetName();
    pDC->DrawText(strName, rectText, DT_NOPREFIX | DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER);
    const CSize sizeText = pDC->GetTextExtent(strName);
    if (pGrid->m_bFlatGroups && bSelected) {
        CRect rectFrame(rectText.left, rect.top + (rect.Height() - sizeText.cy) / 2,
                        std::min<LONG>(rectText.left + sizeText.cx, rectText.right), 0);
        rectFrame.bottom = rectFrame.top + sizeText.cy;
        rectFrame.InflateRect(2, 2);
        COLORREF clrFrame = colors.m_GroupColors.m_clrText;
        if (clrFrame == QelNoColor)
            clrFrame = pGrid->m_bIsNotDialog ? g_QelGlobalData.clrWindowText : g_QelGlobalData.clrBtnText;
        pDC->Draw3dRect(rectFrame, clrFrame, clrFrame);
    }
    m_bNameIsTruncated = rectText.Width() < sizeText.cx;
    if (clrOld != QelNoColor) pDC->SetTextColor(clrOld);
}

CString CQelPGridRow::GetNameTooltip() { return m_bNameIsTruncated ? GetName() : CString(); }

CRect CQelPGridRow::GetNameTooltipRect() {
    if (m_Rect.IsRectEmpty() || m_pWndList == NULL) return CRect();
    CRect rect;
    GetNameRect(rect, GetHierarchyLevel() * m_pWndList->GetLevelIndent());
    if (HasCheckBox()) rect.left += m_pWndList->GetButtonWidth();
    return rect.Width() > 0 ? rect : CRect();
}

void CQelPGridRow::OnDrawExpandBox(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL) return;
    if (pGrid->IsPrinting()) {
        PrintExpandBox(pDC, rect);
        return;
    }
    const BOOL bOpened = m_bExpanded && !m_lstSubItems.IsEmpty();
    const CRect rectBox =
        CentredRowSquare(rect, std::min<int>(g_QelGlobalUtils.ScaleByDPI(GridRowGlyphSide), rect.Width()));
    const QelP_GRID_COLOR_DATA& colors = pGrid->GetColorTheme();
    const COLORREF clrBox = colors.m_GroupColors.HasFill() && colors.m_GroupColors.m_clrBorder != QelNoColor
                                ? colors.m_GroupColors.m_clrBorder
                                : g_QelGlobalData.clrBtnText;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pGrid->m_bIsNotDialog)
        pVM->OnDrawGridExpandingBox(pDC, rectBox, bOpened, clrBox);
    else
        pVM->OnDrawExpandingBox(pDC, rectBox, bOpened, clrBox);
}

void CQelPGridRow::OnDrawRowMarker(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL || pGrid->IsPrinting()) return;
    const CRect rectMarker =
        CentredRowSquare(rect, std::min<int>(g_QelGlobalUtils.ScaleByDPI(GridRowGlyphSide), rect.Width()));
    const COLORREF clrBack = pGrid->GetColorTheme().m_LeftOffsetColors.HasFill()
                                 ? pGrid->GetColorTheme().m_LeftOffsetColors.m_clrBackground
                                 : g_QelGlobalData.clrWindow;
    const BOOL bRTL = pGrid->GetSafeHwnd() != NULL && (pGrid->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CQelPMenuImages::DrawCentered(pDC, bRTL ? CQelPMenuImages::IdArrowLeftTab3d : CQelPMenuImages::IdArrowRightTab3d,
                                  rectMarker, CQelPMenuImages::GetStateByColor(clrBack));
}

void CQelPGridRow::OnDrawItems(CDC* pDC, CRect rectClip) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL) return;
    const CQelPGridColumnsInfo& columns = pGrid->GetColumnsInfo();
    const BOOL bItemBorders = pGrid->m_bGridItemBorders;
    const int xScrolledStart = pGrid->GetListArea().left + columns.GetFrozenWidth();
    const BOOL bScrolledFrozen = pGrid->GetHorzScrollPos() > 0 && columns.GetFrozenColumns() > 0;

    for (INT_PTR i = 0; i < m_arrRowItems.GetSize(); i++) {
        CQelPGridItem* pItem = m_arrRowItems[i];
        if (pItem->GetRect().IsRectEmpty()) continue;
        // A merged block is drawn once, after the rows.
        if (pItem->GetMergedRange() != NULL) {
            pGrid->QueueMergedItem(pItem);
            continue;
        }
        CRect rectItem = pItem->GetRect();
        rectItem.NormalizeRect();
        rectItem.left = std::max(rectItem.left, pGrid->GetRowHeaderArea().right);
        if (pGrid->m_bFilterBar) rectItem.top = std::max(rectItem.top, pGrid->GetFilterBarArea().bottom);
        if (bScrolledFrozen && !columns.IsColumnFrozen(pItem->GetColumnId())) {
            rectItem.left = std::max<LONG>(rectItem.left, xScrolledStart);
            if (rectItem.IsRectEmpty()) continue;
        }
        if (bItemBorders) {
            CRect rectLines;
            pItem->GetGridLinesRect(rectLines);
            rectItem.InflateRect(rectLines.left, rectLines.top, rectLines.right, rectLines.bottom);
            if (rectLines.top == 0 && pItem->GetRect().left < pGrid->m_nLeftItemBorderOffset) rectItem.top--;
        }
        CRect rectItemClip;
        rectItemClip.IntersectRect(rectItem, rectClip);
        CRect rectDevice = rectItemClip;
        pDC->LPtoDP(rectDevice);
        CRgn rgnItem;
        rgnItem.CreateRectRgnIndirect(rectDevice);
        pDC->SelectClipRgn(&rgnItem);

        pItem->OnDrawValue(pDC, pItem->GetRect());
        if (bItemBorders) pItem->OnDrawBorders(pDC, pItem->GetRect());
        if (!pItem->GetButtonRect().IsRectEmpty()) pItem->OnDrawButton(pDC, pItem->GetButtonRect());
        pGrid->SelectListClip(pDC);
    }
}
