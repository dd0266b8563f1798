// A grid item's drawing: the cell's background (selection, focus, alternate
// rows, the look's fill), the colour scale and data bar, the state icon and
// image, the text through the grid's text drawer, the button and the cell
// lines. The row (CQelPGridRowPaint.cpp) calls these inside the item's clip.
#include <algorithm>
#include <cmath>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridDataStateIconSet.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {

// A pixel length at the display's DPI.
int ItemScaled(int nValue) { return g_QelGlobalUtils.ScaleByDPI(nValue); }

// HLS lightness from which a colour-scale fill counts as light.
const double ItemLightScaleLightness = 0.7;

// Where DrawEx puts an image on an axis: 0 at the start, 1 centred, 2 at the end.
const int ItemImageAlignStart = 0;
const int ItemImageAlignCentre = 1;
const int ItemImageAlignEnd = 2;

// The DrawText format of an item's text from its flags and alignment word.
UINT ItemTextFormat(DWORD dwFlags, int nAlign) {
    UINT uiFormat = DT_NOPREFIX | DT_END_ELLIPSIS;
    if ((nAlign & QelGridAlignCenter) != 0)
        uiFormat |= DT_CENTER;
    else if ((nAlign & QelGridAlignRight) != 0)
        uiFormat |= DT_RIGHT;
    if ((dwFlags & QelGridItemVAlignTop) == 0)
        uiFormat |= (dwFlags & QelGridItemVAlignBottom) != 0 ? DT_BOTTOM : DT_VCENTER;
    if ((dwFlags & QelGridItemMultiLine) == 0)
        uiFormat |= DT_SINGLELINE;
    else if ((dwFlags & QelGridItemWordWrap) != 0)
        uiFormat |= DT_WORDBREAK;
    return uiFormat;
}

// The lightness of a colour in HLS (0..1).
double ItemColorLightness(COLORREF clr) {
    const int nMax = std::max({GetRValue(clr), GetGValue(clr), GetBValue(clr)});
    const int nMin = std::min({GetRValue(clr), GetGValue(clr), GetBValue(clr)});
    return (nMax + nMin) / 510.0;
}

}  // namespace

// ---- The cell ---------------------------------------------------------------------------------

void CQelPGridItem::OnDrawValue(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return;
    const COLORREF clrText = OnFillBackground(pDC, rect);
    const COLORREF clrOld = clrText != QelNoColor ? pDC->SetTextColor(clrText) : QelNoColor;
    if (!m_bInPlaceEdit) {
        OnDrawColorScale(pDC, rect);
        if (!m_bInPlaceEdit) OnDrawDataBar(pDC, rect);
    }
    OnDrawImage(pDC, rect);
    rect.DeflateRect(ItemScaled(3), ItemScaled(2));
    // A block shows its main item's text with that item's flags and column
    // alignment.
    CQelPGridItem* pSource = MergedSourceItem();
    UINT uiFormat = ItemTextFormat(pSource->m_dwFlags, pSource->GetColumnAlign());
    if (!m_rectButton.IsRectEmpty()) rect.right -= m_rectButton.Width();
    m_bTextTruncated = pGrid->DrawItemText(pDC, GetLabel(), rect, uiFormat);
    if (clrOld != QelNoColor) pDC->SetTextColor(clrOld);
}

void CQelPGridItem::OnDrawImage(CDC* pDC, CRect& rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return;
    const BOOL bStateIcon = m_nStateIconPercent >= 0 && m_nStateIconPercent <= 100;
    if (m_iImage < 0 && !bStateIcon) return;
    if (bStateIcon && !m_bInPlaceEdit) OnDrawStateIcon(pDC, rect);

    CQelPToolBarImages* pImages = pGrid->GetImages();
    if (m_iImage < 0 || pImages == NULL) return;
    const int nGap = ItemScaled(2);
    const CSize sizeImage = pImages->GetImageSize();
    if (rect.Width() < sizeImage.cx + nGap) return;
    const BOOL bRight = (MergedSourceItem()->GetColumnAlign() & QelGridAlignImageRight) != 0;
    const int x = bRight ? rect.right - sizeImage.cx - nGap : rect.left + nGap;
    const int y = (rect.top + rect.bottom - sizeImage.cy + 1) / 2;
    pImages->DrawEx(pDC, CRect(CPoint(x, y), sizeImage), m_iImage, ItemImageAlignStart, ItemImageAlignStart);
    if (bRight)
        rect.right -= nGap + sizeImage.cx;
    else
        rect.left += nGap + sizeImage.cx;
}

void CQelPGridItem::OnDrawStateIcon(CDC* pDC, CRect& rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || m_nStateIconPercent < 0) return;
    CQelPGridDataStateIconSet* pSet = pGrid->GetColumnIconSet(m_nIdColumn);
    CQelPToolBarImages* pImages =
        pSet != NULL && pSet->m_Images.GetCount() > 0 ? &pSet->m_Images : &pGrid->m_imagesCheckBox;
    const int nCount = pImages->GetCount();
    if (nCount == 0) return;
    // The percentages 0..100 spread over the images from the first to the
    // last, so that only 100 % reaches the last one.
    int nIndex = std::max(0, std::min((nCount - 1) * m_nStateIconPercent / 100, nCount - 1));
    if (pSet != NULL && pSet->m_bReverseOrder) nIndex = nCount - nIndex - 1;
    const BOOL bRight = pSet != NULL && pSet->m_bIconOnRight;

    const double dblZoom = pGrid->GetZoomScale();
    const CSize sizeImage = pImages->GetImageSize();
    if (dblZoom == 1.0) {
        const int nGap = ItemScaled(3);
        CRect rectIcon = rect;
        rectIcon.DeflateRect(nGap, 0);
        rectIcon.top++;
        if (rectIcon.Width() < sizeImage.cx) {
            if (bRight)
                rectIcon.left = rect.left;
            else
                rectIcon.right = rect.right;
        }
        pImages->DrawEx(pDC, rectIcon, nIndex, bRight ? ItemImageAlignEnd : ItemImageAlignStart, ItemImageAlignCentre);
        if (bRight)
            rect.right = rectIcon.right - sizeImage.cx - nGap;
        else
            rect.left = rectIcon.left + sizeImage.cx + nGap;
        return;
    }
    const int nGap = static_cast<int>(std::ceil(ItemScaled(3) * dblZoom));
    const CSize sizeZoomed(static_cast<int>(std::ceil(sizeImage.cx * dblZoom)),
                           static_cast<int>(std::ceil(sizeImage.cy * dblZoom)));
    const int x = bRight ? rect.right - nGap - sizeZoomed.cx : rect.left + nGap;
    const int y = rect.top + (rect.Height() - sizeZoomed.cy) / 2;
    const int nStretch = 3;  // DrawEx stretches the image over the rectangle
    pImages->DrawEx(pDC, CRect(CPoint(x, y), sizeZoomed), nIndex, nStretch, nStretch);
    if (bRight)
        rect.right -= nGap + sizeZoomed.cx;
    else
        rect.left += nGap + sizeZoomed.cx;
}

COLORREF CQelPGridItem::OnFillBackground(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return QelNoColor;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    const QelP_GRID_COLOR_DATA& colors = pGrid->GetColorTheme();
    COLORREF clrText = m_clrText != QelNoColor ? m_clrText : colors.m_clrText;
    CRect rectFill = rect;
    rectFill.top++;

    // The focused cell: the active item, or any cell of the active item's
    // merged block (the block's main item draws the block).
    const CQelPGridItem* pCurrent = pGrid->GetCurSelItem();
    const BOOL bFocused = (pGrid->GetCurSelItemID() == GetId() || (m_pMergedCells != NULL && pCurrent != NULL &&
                                                                   pCurrent->GetMergedRange() == m_pMergedCells)) &&
                          pGrid->IsEditable();
    const BOOL bSelected =
        pGrid->m_bSingleSel && pGrid->m_bWholeRowSel && m_pGridRow != NULL ? m_pGridRow->IsSelected() : IsSelected();
    const BOOL bHighlighted = HighlightsSelection() && bSelected && m_pGridRow != NULL && m_pGridRow->HasValueField() &&
                              !m_bInPlaceEdit && (!bFocused || pGrid->m_bHighlightActiveItem);
    const BOOL bListMode = pGrid->GetColumnCount(TRUE) == 1 && !pGrid->m_bWholeRowSel &&
                           !pGrid->m_bShowSelectionBorder && !pGrid->m_bFullCellHighlight;

    if (bHighlighted && !bListMode) {
        // Falls through to the selection fill below.
    } else if (bFocused && !bHighlighted) {
        if (!m_rectButton.IsRectEmpty()) rectFill.right = std::min(rectFill.right, m_rectButton.left);
        const BOOL bFrameShown = pGrid->CanShowSelectionFrame();
        const BOOL bDarkFrame =
            (pGrid->m_bDrawFocusFrame && !bFrameShown) ||
            (bFrameShown && (pGrid->m_lstSel.GetCount() > 1 || pGrid->GetColumnsInfo().GetGroupColumnCount() > 0));
        if (bDarkFrame) {
            pDC->FillSolidRect(rectFill, g_QelGlobalData.clrBtnDkShadow);
            rectFill.DeflateRect(1, 1);
        }
        if (pGrid->m_brBackground.GetSafeHandle() != NULL) {
            pDC->FillRect(rectFill, &pGrid->m_brBackground);
        } else {
            const COLORREF clrLook = pVM->OnFillGridItem(pGrid, pDC, rectFill, bSelected, TRUE, FALSE);
            if (clrText == QelNoColor) clrText = clrLook;
        }
        return clrText;
    } else {
        const CQelPGridCellId id = GetId();
        if (m_clrBackground != QelNoColor) {
            pDC->FillSolidRect(rectFill, m_clrBackground);
        } else if (pGrid->m_bAlternateRows &&
                   ((id.m_nRow != -1 || id.m_nColumn != -1) || (id.m_nRow == -2 && id.m_nColumn == -2))) {
            const QelP_GRID_COLOR_DATA::ColorData& rowColors =
                pGrid->IsRowIdEven(id) ? colors.m_EvenColors : colors.m_OddColors;
            if (rowColors.Draw(pDC, rectFill)) {
                if (m_clrText == QelNoColor && rowColors.m_clrText != QelNoColor) clrText = rowColors.m_clrText;
            } else if (colors.m_clrBackground == QelNoColor) {
                const BOOL bSorted =
                    pGrid->m_bHighlightSortedColumn && pGrid->GetColumnsInfo().GetSortState(m_nIdColumn) != 0;
                const COLORREF clrLook = pVM->OnFillGridItem(pGrid, pDC, rectFill, bHighlighted && !bListMode,
                                                             bFocused && pGrid->m_bHighlightActiveItem, bSorted);
                if (clrText == QelNoColor) clrText = clrLook;
            }
        } else if (colors.m_clrBackground == QelNoColor) {
            const BOOL bSorted =
                pGrid->m_bHighlightSortedColumn && pGrid->GetColumnsInfo().GetSortState(m_nIdColumn) != 0;
            const COLORREF clrLook = pVM->OnFillGridItem(pGrid, pDC, rectFill, bHighlighted && !bListMode,
                                                         bFocused && pGrid->m_bHighlightActiveItem, bSorted);
            if (clrText == QelNoColor) clrText = clrLook;
        }
        if (!bHighlighted) return clrText;
    }

    // A highlighted cell: the grid's selection fill gives the text colour.
    if (bListMode) GetTextRect(pDC, rectFill, FALSE);
    if (pGrid->m_bFocused && pGrid->m_bWholeRowSel) rectFill.right++;
    clrText = pGrid->OnFillSelectedItem(pDC, rectFill);
    if (m_nColorScaleValue >= 0 &&
        ItemColorLightness(pGrid->GetColorScaleColor(m_nColorScaleValue, TRUE)) >= ItemLightScaleLightness)
        clrText = g_QelGlobalData.clrBtnText;
    return clrText;
}

BOOL CQelPGridItem::GetTextRect(CDC* pDC, CRect& rect, BOOL bExtendOnly) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return FALSE;
    if ((GetColumnAlign() & (QelGridAlignRight | QelGridAlignCenter)) != 0 || (m_dwFlags & QelGridItemMultiLine) != 0)
        return FALSE;
    CString strText = GetLabel();
    if (pGrid->m_bTrimTextLeft) strText.TrimLeft();
    strText.Replace(L'\n', L' ');
    const int nTextWidth = pDC->GetTextExtent(strText).cx;

    CRect rectText = m_Rect;
    CQelPToolBarImages* pImages = pGrid->GetImages();
    if (m_iImage >= 0 && pImages != NULL)
        rectText.left = std::min<LONG>(rectText.left + pImages->GetImageSize().cx + ItemScaled(2), rectText.right);
    rectText.DeflateRect(ItemScaled(3), ItemScaled(2));
    rectText.right = std::min<LONG>(rectText.left + nTextWidth, rectText.right);
    if (rectText.IsRectEmpty()) return FALSE;
    if (bExtendOnly) {
        rect.right = std::min<LONG>(rect.right, rectText.right + ItemScaled(2));
    } else {
        rectText.InflateRect(ItemScaled(2), ItemScaled(2));
        rect = rectText;
    }
    return TRUE;
}

void CQelPGridItem::OnDrawColorScale(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || m_nColorScaleValue < 0) return;
    pDC->FillSolidRect(rect, pGrid->GetColorScaleColor(m_nColorScaleValue, IsSelected()));
}

void CQelPGridItem::OnDrawDataBar(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || m_nDataBarPercent < 0 || m_nDataBarPercent > 100) return;
    CRect rectBar = rect;
    rectBar.top++;
    rectBar.DeflateRect(1, 1);
    rectBar.right = rectBar.left + std::max(1, rectBar.Width() * m_nDataBarPercent / 100);
    pGrid->DrawDataBar(pDC, rectBar, m_nIdColumn);
}

void CQelPGridItem::OnDrawButton(CDC* pDC, CRect rectButton) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return;
    pDC->FillRect(rectButton, pGrid->m_bIsNotDialog ? &g_QelGlobalData.brThemeFace : &g_QelGlobalData.brBtnFace);
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if ((m_dwFlags & QelGridItemHasList) != 0) {
        pVM->OnDrawComboDropButton(pDC, rectButton, !m_bEnabled, m_bButtonIsDown, m_bButtonIsDown, NULL);
        return;
    }
    const COLORREF clrOld = pDC->SetTextColor(g_QelGlobalData.clrThemeText);
    pDC->DrawText(_T("..."), rectButton, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(clrOld);
    if (m_bButtonIsDown) pVM->OnFillButtonInterior(pDC, NULL, rectButton, CQelPVisualManager::ButtonsIsPressed);
}

BOOL CQelPGridItem::GetGridLines(UINT& nSides) {
    nSides = QelGridLineRight | QelGridLineBottom;
    return TRUE;
}

BOOL CQelPGridItem::GetGridLinesRect(CRect& rect) {
    UINT nSides = 0;
    const BOOL bResult = GetGridLines(nSides);
    rect.SetRect((nSides & QelGridLineLeft) != 0, (nSides & QelGridLineTop) != 0, (nSides & QelGridLineRight) != 0,
                 (nSides & QelGridLineBottom) != 0);
    return bResult;
}

void CQelPGridItem::OnDrawBorders(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL || pGrid->GetSafeHwnd() == NULL || !pGrid->m_bGridLines) return;
    UINT nSides = 0;
    GetGridLines(nSides);
    CPen* pOldPen = NULL;
    if ((nSides & QelGridLineBottom) != 0) {
        pOldPen = pDC->SelectObject(&pGrid->m_penHLine);
        pDC->MoveTo(rect.left, rect.bottom);
        pDC->LineTo(rect.right + 1, rect.bottom);
        if ((nSides & QelGridLineTop) == 0) {
            pDC->MoveTo(rect.left, rect.top);
            pDC->LineTo(rect.right + 1, rect.top);
        }
    }
    if ((nSides & QelGridLineRight) != 0) {
        CPen* pPrev = pDC->SelectObject(&pGrid->m_penVLine);
        if (pOldPen == NULL) pOldPen = pPrev;
        pDC->MoveTo(rect.right, rect.top);
        pDC->LineTo(rect.right, rect.bottom);
    }
    if (pOldPen != NULL) pDC->SelectObject(pOldPen);
}

// ---- Printing ----------------------------------------------------------------------------------

void CQelPGridItem::OnPrintValue(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return;
    const CRect rectPage(pGrid->GetPrintInfo().rectPage);
    rect.DeflateRect(pGrid->PrintLengthX(3), 0);
    const COLORREF clrOld = pDC->SetTextColor(pGrid->GetPrintColor(8));
    pGrid->DrawItemText(pDC, GetLabel(), rect, ItemTextFormat(m_dwFlags, GetColumnAlign()), &rectPage);
    pDC->SetTextColor(clrOld);
}

void CQelPGridItem::OnPrintBorders(CDC* pDC, CRect rect) {
    CQelPGridCtrl* pGrid = GetOwnerList();
    if (pGrid == NULL) return;
    rect.NormalizeRect();
    const CRect rectPage(pGrid->GetPrintInfo().rectPage);
    const int nLeft = std::max(rect.left, rectPage.left);
    const int nRight = std::min(rect.right, rectPage.right);
    const int nTop = std::max(rect.top, rectPage.top);
    const int nBottom = std::min(rect.bottom, rectPage.bottom);
    // An edge is drawn only where it lies on the page, and only along it.
    auto onPage = [](int v, int nLow, int nHigh) { return v >= nLow && v < nHigh; };
    if (nLeft < nRight) {
        if (onPage(rect.top, rectPage.top, rectPage.bottom)) {
            pDC->MoveTo(nLeft, rect.top);
            pDC->LineTo(nRight, rect.top);
        }
        if (onPage(rect.bottom, rectPage.top, rectPage.bottom)) {
            pDC->MoveTo(nLeft, rect.bottom);
            pDC->LineTo(nRight, rect.bottom);
        }
    }
    if (nTop < nBottom) {
        if (onPage(rect.left, rectPage.left, rectPage.right)) {
            pDC->MoveTo(rect.left, nTop);
            pDC->LineTo(rect.left, nBottom);
        }
        if (onPage(rect.right, rectPage.left, rectPage.right)) {
            pDC->MoveTo(rect.right, nTop);
            pDC->LineTo(rect.right, nBottom);
        }
    }
}

CString CQelPGridItem::GetValueTooltip() { return m_bTextTruncated ? FormatItem() : CString(); }

CRect CQelPGridItem::GetValueTooltipRect() {
    CRect rect = m_Rect;
    CQelPGridCtrl* pGrid = GetOwnerList();
    CQelPToolBarImages* pImages = pGrid != NULL ? pGrid->GetImages() : NULL;
    if (m_iImage >= 0 && pImages != NULL)
        rect.left = std::min<LONG>(rect.left + pImages->GetImageSize().cx + g_QelGlobalUtils.ScaleByDPI(2), rect.right);
    return rect;
}
