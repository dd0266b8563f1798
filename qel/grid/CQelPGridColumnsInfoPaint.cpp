// The column table's drawing of one header item (a header cell, or an item
// of the group-by box) and the tooltip of a header text that did not fit.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPGridColumnsInfo.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPVisualManager.h"

namespace {

// Share of a sort arrow's box side taken off at its top and at its bottom.
const double ColumnSortArrowInset = 0.134;

// The header text as one line: leading blanks trimmed when the grid trims,
// line feeds as blanks.
CString ColumnTextOnOneLine(CString strText, BOOL bTrim) {
    if (bTrim) strText.TrimLeft();
    strText.Replace(L'\n', L' ');
    return strText;
}

}  // namespace

void CQelPGridColumnsInfo::DrawColumn(CDC* pDC, int nColumn, CRect rect, int nTextMargin, int nArrowMargin,
                                      BOOL bIsPrinting, BOOL bNoSortArrow, BOOL bIsGroupByBox) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL) return;
    m_bDrawingBorder = TRUE;
    const CRect rectPassed = rect;

    if (bIsPrinting) {
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
        pDC->MoveTo(rect.left, rect.top);
        pDC->LineTo(rect.left, rect.bottom);
        pDC->LineTo(rect.right, rect.bottom);
    } else if (bIsGroupByBox) {
        CQelPVisualManager::GetInstance()->OnDrawGridGroupByBoxItemBorder(pGrid, pDC, rect);
    } else {
        pGrid->OnDrawHeaderItem(pDC, rect, nColumn);
    }
    if (nColumn >= GetColumnCount()) return;

    const int nButtonWidth = pGrid->GetButtonWidth();
    if (!bIsPrinting && !bIsGroupByBox && nColumn == GetFirstVisibleColumn()) {
        rect.left += Indent();
        if (m_bHeaderCheckBox) {
            CRect rectCheck(rect.left, rect.top, rect.left + nButtonWidth, rect.bottom);
            rect.left = rectCheck.right;
            if (!rectCheck.IsRectEmpty())
                pGrid->DrawCheckBox(pDC, rectCheck, m_nHeaderCheckState, FALSE, FALSE,
                                    pGrid->GetSafeHwnd() == NULL || pGrid->IsWindowEnabled(), 0, 0);
        }
    }

    const BOOL bKeepArrow = pGrid->GetTrackedHeaderColumn() == nColumn || bIsGroupByBox;
    const int nDirection = GetSortState(nColumn);
    const int iImage = GetColumnImage(nColumn);
    const int nAlign = GetHeaderAlign(nColumn);
    const CString strName = GetColumnName(nColumn);
    int nReserved = 0;
    BOOL bNoArrow = bNoSortArrow;

    CImageList* pImages = pGrid->GetHeaderImageList();
    if (iImage >= 0 && pImages != NULL &&
        (!bIsGroupByBox || (m_bGroupByBoxLook && !pGrid->IsPressFromOutsideHeader()))) {
        const int nGap = g_QelGlobalUtils.ScaleByDPI(2);
        int cx = 0;
        int cy = 0;
        ::ImageList_GetIconSize(pImages->GetSafeHandle(), &cx, &cy);
        int x = rect.left + nGap;
        const int y = (rect.top + rect.bottom - cy) / 2;
        int nArrow = 0;
        if (nDirection != 0 && !bNoSortArrow) nArrow = rect.Width() >= cx + nButtonWidth ? nButtonWidth : 0;
        const CRect rectButton = pGrid->GetHeaderButtonRect(rect, nColumn);
        if (rectButton.Width() > 0 && !bKeepArrow) nArrow = rectButton.Width();
        bNoArrow = nArrow == 0 ? TRUE : bNoSortArrow;
        if (rect.Width() >= nArrow + cx + nGap) {
            int nTextWidth = 0;
            if (!IsColumnTextHidden(nColumn)) {
                if (IsHeaderMultiLine(nColumn) && !bIsGroupByBox)
                    nTextWidth = rect.right - nArrow - cx - rect.left;
                else
                    nTextWidth = pDC->GetTextExtent(ColumnTextOnOneLine(strName, pGrid->IsTrimTextLeft())).cx;
                nTextWidth += 2 * nTextMargin;
            }
            if ((nAlign & QelGridAlignCenter) != 0)
                x += std::max(0, (int)(rect.right - nTextWidth - nArrow - cx - rect.left) / 2);
            else if ((nAlign & QelGridAlignRight) != 0)
                x += std::max(0, (int)(rect.right - nTextWidth - nArrow - cx - rect.left - 1));
            const BOOL bImageAfterText = (nAlign & QelGridAlignImageRight) != 0;
            if (bImageAfterText) {
                const int nLimit = rect.right - nArrow - cx - nGap;
                x = std::min(x + nTextWidth, std::max(x, nLimit));
            }
            pImages->Draw(pDC, iImage, CPoint(x, y), ILD_NORMAL);
            if (bImageAfterText)
                nReserved = cx;
            else if ((nAlign & (QelGridAlignCenter | QelGridAlignRight)) != 0)
                rect.left += cx;
            else
                rect.left = x + cx;
        }
    }

    int nRight = rect.right;
    if (pGrid->IsFilterCallbackOn(nColumn) && !bKeepArrow) {
        const CRect rectButton = pGrid->GetHeaderButtonRect(rect, nColumn);
        pGrid->OnDrawHeaderImage(pDC, rectButton, nColumn, !bNoArrow);
        nRight = rectButton.left - 1;
    } else if (nDirection != 0 && !bNoArrow) {
        const int nSide = nButtonWidth - 2 * nArrowMargin;
        CRect rectArrow = rect;
        rectArrow.DeflateRect(nArrowMargin, nArrowMargin);
        if (rectArrow.Width() - nReserved >= nSide) {
            rectArrow.left = rectArrow.right - nSide;
            nRight = rectArrow.left - 1;
            const int nInset = static_cast<int>(rectArrow.Width() * ColumnSortArrowInset);
            rectArrow.DeflateRect(0, nInset);
            pGrid->OnDrawSortArrow(pDC, rectArrow, nDirection > 0);
        }
    }
    rect.right = nRight - nReserved;

    if (bIsGroupByBox || !IsColumnTextHidden(nColumn)) {
        BOOL bSelected = FALSE;
        if (!pGrid->IsWholeRowSel() || (pGrid->IsRowHeaderEnabled() && pGrid->IsAllSelected()))
            bSelected = pGrid->IsColumnSelected(nColumn);
        const COLORREF clrText = pGrid->GetHeaderTextColor(bSelected, bIsGroupByBox, nColumn);
        const BOOL bSetColor = clrText != QelNoColor && !bIsPrinting;
        const COLORREF clrOld = bSetColor ? pDC->SetTextColor(clrText) : QelNoColor;
        CRect rectText = rect;
        rectText.DeflateRect(nTextMargin, 0);
        UINT uiFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_VCENTER;
        if (!bIsGroupByBox || m_bGroupByBoxLook) {
            if ((nAlign & QelGridAlignCenter) != 0)
                uiFormat |= DT_CENTER;
            else if ((nAlign & QelGridAlignRight) != 0)
                uiFormat |= DT_RIGHT;
        }
        uiFormat |= IsHeaderMultiLine(nColumn) && !bIsGroupByBox ? DT_WORDBREAK : DT_SINGLELINE;
        const BOOL bCut = pGrid->DrawItemText(pDC, strName, rectText, uiFormat, NULL, FALSE);
        if (bSetColor) pDC->SetTextColor(clrOld);
        SetHeaderTextCut(nColumn, bCut);
    }

    if (m_bDrawingBorder && pGrid->GetTrackedHeaderColumn() == nColumn && !bIsGroupByBox &&
        !pGrid->IsPressFromOutsideHeader())
        pDC->InvertRect(rectPassed);
}

BOOL CQelPGridColumnsInfo::GetColumnToolTip(int nColumn, int x, int y, CString& strText) {
    strText.Empty();
    (void)x;
    (void)y;
    if (!IsValidColumn(nColumn) || !IsHeaderTextCut(nColumn)) return FALSE;
    strText = GetColumnName(nColumn);
    return TRUE;
}
