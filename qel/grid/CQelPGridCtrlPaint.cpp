// The grid's painting: one pass into an off-screen buffer the size of the
// visible grid, split into one operation per area (background, row header
// column, filter bar, rows, selection frame, strips, group-by box, select-all
// corner, header). Every colour the colour set leaves at QelNoColor is asked
// of the current look, so a theme change restyles the grid without touching
// it. Rows and items draw their own contents (CQelPGridRowPaint.cpp,
// CQelPGridItemPaint.cpp); this file says when and in which clip.
#include <algorithm>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPGridColumnChooser.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPLocalResource.h"
#include "CQelPMemDC.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelWindowPrint.h"
#include "qel/QelGridResources.h"

namespace {

// A pixel length at the display's DPI.
int PaintScaled(int nValue) { return g_QelGlobalUtils.ScaleByDPI(nValue); }

// Share of a square sort arrow's side taken off at the top and at the bottom.
const double GridSortArrowInset = 0.134;
// What the select-all marker operation of the look is told about the marker.
const int GridSelectAllMarkerValue = 5;
// Unscaled inset of the empty group-by box's prompt and of a menu button's sort arrow.
const int GridPromptInset = 5;
const int GridMenuArrowInset = 5;
// DrawEx's placement of an image in the middle of a span.
const int GridImageCentred = 1;

// A menu button's sort arrow box: a rectangle at least as wide as high
// becomes the square at its right end, deflated by the square's share at the
// top and at the bottom; a narrower one is kept whole, so that a tall narrow
// button keeps the arrow's shape.
CRect SortArrowBox(CRect rect) {
    if (rect.Width() >= rect.Height()) {
        rect.left = rect.right - rect.Height();
        const int nInset = static_cast<int>(rect.Height() * GridSortArrowInset);
        rect.DeflateRect(0, nInset);
    }
    return rect;
}

// Draws a line from (x1, y1) to (x2, y2) with the current pen.
void PaintLine(CDC* pDC, int x1, int y1, int x2, int y2) {
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// The index of the nth line feed of a text (n from 1), -1 when it has fewer.
int FindNthLineFeed(const CString& strText, int n) {
    int nPos = -1;
    for (int i = 0; i < n; i++) {
        nPos = strText.Find(L'\n', nPos + 1);
        if (nPos < 0) return -1;
    }
    return nPos;
}

}  // namespace

// ---- Entry points ------------------------------------------------------------------------------

void CQelPGridCtrl::OnPaint() {
    CPaintDC dc(this);
    OnDraw(&dc);
}

LRESULT CQelPGridCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if ((lParam & PRF_CLIENT) != 0) OnDraw(CDC::FromHandle((HDC)wParam));
    return 0;
}

LRESULT CQelPGridCtrl::OnPrint(WPARAM wParam, LPARAM lParam) {
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return 0;
    if ((lParam & PRF_CHECKVISIBLE) != 0 && !IsWindowVisible()) return 0;

    if ((lParam & PRF_NONCLIENT) != 0 && (GetStyle() & WS_BORDER) != 0) {
        CRect rectWindow;
        GetWindowRect(rectWindow);
        rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
        if (m_ColorData.m_clrBorder == QelNoColor)
            CQelPVisualManager::GetInstance()->OnDrawControlBorder(pDC, rectWindow, this, g_bDrawOnGlass);
        else
            DrawOwnBorder(pDC, rectWindow);
    }
    QelPrintClientAndChildren(this, pDC, lParam, [this](CDC* pClientDC, const CRect& rectClient) {
        // The strips under the scroll bars, which the paint pass leaves to
        // them: a bar that prints nothing still shows the scroll-bar colour.
        for (CScrollBar* pBar :
             {static_cast<CScrollBar*>(&m_wndScrollVert), static_cast<CScrollBar*>(&m_wndScrollHorz)}) {
            if (pBar->GetSafeHwnd() == NULL || (pBar->GetStyle() & WS_VISIBLE) == 0) continue;
            CRect rectBar;
            pBar->GetWindowRect(rectBar);
            ScreenToClient(rectBar);
            rectBar.IntersectRect(rectBar, rectClient);
            FillScrollBarArea(pClientDC, rectBar);
        }
    });
    return 0;
}

// ---- Clip helpers ---------------------------------------------------------------------------------

void CQelPGridCtrl::SelectClipRect(CDC* pDC, const CRect& rect) {
    CRect rectDevice = rect;
    pDC->LPtoDP(rectDevice);
    CRgn rgn;
    rgn.CreateRectRgnIndirect(rectDevice);
    pDC->SelectClipRgn(&rgn);
}

void CQelPGridCtrl::SelectListClip(CDC* pDC) {
    if (m_rgnClip.GetSafeHandle() != NULL) pDC->SelectClipRgn(&m_rgnClip);
}

// ---- The pass -------------------------------------------------------------------------------------

void CQelPGridCtrl::FillScrollBarsCorner(CDC* pDC, const CRect& rectClient) {
    FillScrollBarArea(pDC, CRect(m_rectList.right, m_rectList.bottom, rectClient.right, rectClient.bottom));
}

void CQelPGridCtrl::FillScrollBarArea(CDC* pDC, const CRect& rect) {
    if (rect.IsRectEmpty()) return;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (m_wndScrollVert.m_ScrollBarStyle == CQelPScrollBar::ScrollBarStyleCustomColors &&
        m_wndScrollVert.m_ColorTheme.m_clrFace != QelNoColor) {
        pDC->FillSolidRect(rect, m_wndScrollVert.m_ColorTheme.m_clrFace);
    } else if (m_wndScrollVert.m_ScrollBarStyle == CQelPScrollBar::ScrollBarStyleVisualManager &&
               pVM->IsOwnerDrawScrollBar()) {
        pVM->OnScrollBarDrawButton(pDC, &m_wndScrollVert, rect, FALSE, FALSE, FALSE, FALSE, FALSE);
    } else if (m_bIsNotDialog) {
        pDC->FillSolidRect(rect, g_QelGlobalData.clrThemeLight);
    } else {
        pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
    }
}

void CQelPGridCtrl::OnDraw(CDC* pDCPaint) {
    CRect rectClient;
    GetClientRect(rectClient);

    pDCPaint->GetClipBox(m_rectClip);
    if (m_rectClip.IsRectEmpty()) m_rectClip = m_rectList;
    m_rectClip.top = std::max(m_rectClip.top, m_rectList.top);

    FillScrollBarsCorner(pDCPaint, rectClient);

    CRect rectBuffer = rectClient;
    rectBuffer.right = std::min(rectBuffer.right, m_rectList.right);
    rectBuffer.bottom = std::min<LONG>(rectBuffer.bottom, m_rectList.bottom + m_nBottomAreaHeight);
    if (rectBuffer.IsRectEmpty()) {
        m_rectClip.SetRectEmpty();
        return;
    }

    CQelPMemDC memDC(*pDCPaint, rectBuffer);
    CDC* pDC = &memDC.GetDC();
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    m_clrGroup = pVM->GetGridGroupBackColor(this);

    CRect rectBack = rectClient;
    rectBack.left += m_rectRowHeader.Width();
    rectBack.top += m_rectHeader.Height() + m_nGroupByBoxHeight;
    OnFillBackground(pDC, rectBack);
    OnFillRowHeaderBackground(pDC, m_rectRowHeader);
    if (m_bFilterBar) OnDrawFilterBar(pDC);

    CFont* pOldFont = SelectGridFont(pDC);
    const COLORREF clrOldText =
        pDC->SetTextColor(m_ColorData.m_clrText != QelNoColor ? m_ColorData.m_clrText : g_QelGlobalData.clrWindowText);
    const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);

    m_rectClip.NormalizeRect();
    CRect rectListArea = m_rectList;
    rectListArea.left = m_rectRowHeader.left;
    CRect rectListClip;
    rectListClip.IntersectRect(m_rectClip, rectListArea);
    m_rgnClip.DeleteObject();
    CRect rectClipDevice = rectListClip;
    pDC->LPtoDP(rectClipDevice);
    m_rgnClip.CreateRectRgnIndirect(rectClipDevice);
    pDC->SelectClipRgn(&m_rgnClip);
    if (!rectListClip.IsRectEmpty()) {
        OnDrawList(pDC);
        OnDrawSelectionBorder(pDC);
        // The drop marks of a range drag.
        if (m_bDraggingItems || m_bDragOver) {
            OnDrawDropMarker(pDC);
            OnDrawDropFrame(pDC);
        }
    }
    pDC->SelectClipRgn(NULL);
    m_rectClip.SetRectEmpty();
    m_rgnClip.DeleteObject();

    OnFillTopStrip(pDC);
    OnFillBottomStrip(pDC);

    CRect rectGroupByBox = rectClient;
    rectGroupByBox.bottom = std::min<LONG>(rectClient.top + m_nGroupByBoxHeight, rectClient.bottom);
    OnDrawGroupByBox(pDC, rectGroupByBox);
    OnDrawSelectAllArea(pDC);
    OnDrawHeader(pDC);

    pDC->SetBkMode(nOldBkMode);
    pDC->SetTextColor(clrOldText);
    if (pOldFont != NULL) pDC->SelectObject(pOldFont);

    // A chooser that the registry state says was shown comes back with the
    // first paint (a chooser whose window cannot be made clears the flag, so
    // this is tried once).
    if (m_bColumnChooserVisible && (m_pColumnChooser == NULL || m_pColumnChooser->GetSafeHwnd() == NULL))
        ShowColumnChooser(TRUE, m_bColumnChooserThemed);
}

// ---- Rows area ------------------------------------------------------------------------------------

BOOL CQelPGridCtrl::DrawEmptyListText(CDC* pDC) {
    const BOOL bNoRows = m_bVirtualMode ? m_nVirtualRows == 0 : m_lstItems.IsEmpty();
    if (!bNoRows && !m_bFilteringActive) return FALSE;
    const CString& strText = m_bFilteringActive ? m_strFilteredOutText : m_strEmptyGridText;
    if (strText.IsEmpty()) return FALSE;

    COLORREF clrText = m_ColorData.m_clrText != QelNoColor ? m_ColorData.m_clrText : g_QelGlobalData.clrWindowText;
    if (m_bFilteringActive) clrText = CQelPVisualManager::GetInstance()->GetGridNoItemsTextColor(this);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    CRect rectText = m_rectList;
    rectText.DeflateRect(3 * PaintScaled(3), 3 * PaintScaled(2));
    pDC->DrawText(strText, rectText, DT_CENTER | DT_WORDBREAK);
    pDC->SetTextColor(clrOld);
    return TRUE;
}

int CQelPGridCtrl::GetTreeColumnIndex() const {
    return m_nTreeColumn != -1 ? m_nTreeColumn : GetColumnsInfo().GetFirstVisibleColumn();
}

void CQelPGridCtrl::DrawVerticalGridLines(CDC* pDC) {
    if (!m_bGridLines) return;
    CPen* pOldPen = pDC->SelectObject(&m_penVLine);
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nTreeColumn = GetTreeColumnIndex();
    int x = m_rectList.left - m_nHorzScrollOffset;
    for (int nCursor = 0; nCursor != columns.GetEndPos();) {
        const int nColumn = columns.GetNextColumn(nCursor);
        if (nColumn < 0) break;
        x += columns.GetColumnWidth(nColumn);
        if (nColumn == nTreeColumn) x += GetGroupsIndent() + GetRowIndent();
        if (!m_bGridItemBorders) PaintLine(pDC, x - 1, m_rectList.top - 1, x - 1, m_rectList.bottom);
    }
    pDC->SelectObject(pOldPen);
}

void CQelPGridCtrl::DrawListRows(CDC* pDC) {
    if (m_bVirtualMode) {
        if (m_nRowHeight <= 0) return;
        for (int nIndex = m_nVertScrollOffset / m_nRowHeight; nIndex < m_nVirtualRows; nIndex++) {
            CQelPGridRow* pRow = GetVirtualRow(nIndex);
            if (pRow == NULL || !OnDrawRow(pDC, pRow)) return;
            OnDrawRowHeaderItem(pDC, pRow);
        }
        return;
    }
    // The rows by id are the placed rows in order: the first visible one is
    // found there at once instead of by a walk from the head.
    if (m_bRowIndexValid && m_nFirstVisibleItem >= 0 && m_nFirstVisibleItem < m_arrRowsById.GetSize()) {
        for (INT_PTR i = m_nFirstVisibleItem; i < m_arrRowsById.GetSize(); i++) {
            CQelPGridRow* pRow = m_arrRowsById[i];
            if (pRow == NULL || !OnDrawRow(pDC, pRow)) return;
            OnDrawRowHeaderItem(pDC, pRow);
        }
        return;
    }
    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    POSITION pos = m_nFirstVisibleItem >= 0 ? lst.FindIndex(m_nFirstVisibleItem) : lst.GetHeadPosition();
    while (pos != NULL) {
        CQelPGridRow* pRow = lst.GetNext(pos);
        if (pRow == NULL || !OnDrawRow(pDC, pRow)) return;
        OnDrawRowHeaderItem(pDC, pRow);
    }
}

void CQelPGridCtrl::OnDrawList(CDC* pDC) {
    if (DrawEmptyListText(pDC)) return;
    DrawVerticalGridLines(pDC);
    CPen* pOldPen = pDC->SelectObject(&m_penHLine);
    m_nLeftItemBorderOffset = 0;
    DrawListRows(pDC);
    pDC->SelectObject(pOldPen);
    DrawMergedBlocks(pDC);
}

BOOL CQelPGridCtrl::IsRowFixed(const CQelPGridRow* pRow) const {
    if (pRow->IsGroup() && m_bFixedGroupRows) return TRUE;
    return m_nHorzScrollOffset > 0 && GetColumnsInfo().GetFrozenColumns() > 0;
}

BOOL CQelPGridCtrl::OnDrawRow(CDC* pDC, CQelPGridRow* pRow) {
    const CRect rectRow = pRow->GetRect();
    if (rectRow.IsRectEmpty()) return TRUE;
    if (rectRow.top >= m_rectClip.bottom) return FALSE;
    if (rectRow.bottom < m_rectClip.top) return TRUE;

    const int nIndent = pRow->GetHierarchyLevel() * GetLevelIndent();
    const int nExtraOffset = GetRowIndent();
    const BOOL bFullWidthGroup = pRow->IsGroup() && (pRow->GetFlags() & QelGridRowAutoGroup) != 0;
    const BOOL bHasItems = pRow->GetItemCount() > 0;
    const BOOL bFixed = IsRowFixed(pRow);
    const int nScrollShift = bFixed ? m_nHorzScrollOffset : 0;

    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nFirstColumn = columns.GetFirstVisibleColumn();
    int xFirstColumnEdge = INT_MAX;
    if (nFirstColumn >= 0)
        xFirstColumnEdge =
            rectRow.left + columns.GetColumnWidth(nFirstColumn) + GetGroupsIndent() + nExtraOffset + nScrollShift;

    // The strip left of the first column.
    CRect rectOffset;
    pRow->GetSelectionRect(rectOffset, nIndent);
    if (m_bRowCheckBoxes && pRow->HasCheckBox()) {
        CRect rectCheck;
        pRow->GetCheckBoxRect(rectCheck, nIndent);
        rectOffset.right = std::max(rectOffset.right, rectCheck.right);
    }
    rectOffset.left = std::max(rectOffset.left, m_rectList.left);
    rectOffset.bottom = std::min<LONG>(rectOffset.bottom + 1, m_rectList.bottom);
    if (!(m_bFlatGroups && pRow->IsGroup())) rectOffset.right = std::min<LONG>(rectOffset.right, xFirstColumnEdge);
    const BOOL bRaiseTop = m_nLeftItemBorderOffset > rectOffset.right;
    if (!rectOffset.IsRectEmpty()) {
        CRect rectFill = rectOffset;
        if (bRaiseTop) rectFill.top = std::max(rectFill.top - 1, m_rectList.top);
        SelectClipRect(pDC, rectFill);
        OnFillLeftOffset(pDC, rectFill, pRow, m_bGridLines && !bFullWidthGroup);
        if (m_bTreeLines) OnDrawTreeLines(pDC, pRow, rectOffset);
        SelectListClip(pDC);
    }

    const COLORREF clrOldText = pDC->GetTextColor();
    if (!pRow->IsEnabled()) pDC->SetTextColor(g_QelGlobalData.clrGrayedText);

    if (bFullWidthGroup || !bHasItems) {
        CRect rectFill = rectRow;
        if (pRow->IsGroup() && m_bFixedGroupRows && m_nHorzScrollOffset > 0)
            rectFill.OffsetRect(m_nHorzScrollOffset, 0);
        rectFill.left += nIndent;
        const BOOL bLookDrawsRow =
            !bHasItems && !m_bFlatGroups && CQelPVisualManager::GetInstance()->IsGridGroupRowOwnerDrawn();
        if (!bLookDrawsRow) rectFill.left += nExtraOffset;
        rectFill.top++;
        pRow->OnFillLeftOffset(pDC, rectFill, TRUE);
    }

    if (pRow->HasExpandButton()) {
        CRect rectBox;
        pRow->GetExpandBoxRect(rectBox, nIndent);
        rectBox.bottom = std::min(rectBox.bottom, m_rectList.bottom);
        if (bHasItems && !bFullWidthGroup) rectBox.right = std::min<LONG>(rectBox.right, xFirstColumnEdge);
        if (!rectBox.IsRectEmpty()) {
            SelectClipRect(pDC, rectBox);
            pRow->OnDrawExpandBox(pDC, rectBox);
            SelectListClip(pDC);
        }
    }

    const BOOL bMarkerInRowHeader = m_bRowHeader && !m_bLineNumbers;
    if (m_bRowMarker && !bMarkerInRowHeader && pRow == GetCurSel() && !pRow->IsGroup() && nExtraOffset > 0 &&
        !m_bRowCheckBoxes && !rectOffset.IsRectEmpty()) {
        CRect rectMarker = rectOffset;
        rectMarker.left = std::max<LONG>(rectMarker.left, rectMarker.right - nExtraOffset);
        rectMarker.left = std::min(rectMarker.left, m_rectList.left);
        rectMarker.bottom = std::min(rectMarker.bottom, m_rectList.bottom);
        SelectClipRect(pDC, rectMarker);
        pRow->OnDrawRowMarker(pDC, rectMarker);
        SelectListClip(pDC);
    }

    CRect rectName;
    pRow->GetNameRect(rectName, nIndent);
    if (!rectName.IsRectEmpty()) {
        CRect rectNameClip = rectName;
        rectNameClip.left = std::max(rectNameClip.left, m_rectRowHeader.right);
        rectNameClip.bottom = std::min(rectNameClip.bottom, m_rectList.bottom);
        SelectClipRect(pDC, rectNameClip);
        CFont* pOldFont = pRow->IsGroup() ? pDC->SelectObject(GetBoldFont()) : NULL;
        pRow->OnDrawName(pDC, rectName);
        if (pOldFont != NULL) pDC->SelectObject(pOldFont);
        SelectListClip(pDC);
    }

    if (m_bRowCheckBoxes && pRow->HasCheckBox()) {
        CRect rectCheck;
        pRow->GetCheckBoxRect(rectCheck, nIndent);
        if (!rectCheck.IsRectEmpty()) {
            SelectClipRect(pDC, rectCheck);
            DrawCheckBox(pDC, rectCheck, pRow->GetCheck(), FALSE, FALSE, pRow->IsEnabled(), 0, 0);
            SelectListClip(pDC);
        }
    }

    const int xLinesStart = m_rectList.left + nExtraOffset + nIndent - m_nHorzScrollOffset;
    if (bHasItems && !bFullWidthGroup) {
        CRect rectItemsClip = rectRow;
        rectItemsClip.left = std::max(rectItemsClip.left, m_rectRowHeader.right);
        rectItemsClip.bottom = std::min<LONG>(rectItemsClip.bottom, m_rectList.bottom + 1);
        if (bRaiseTop) rectItemsClip.top--;
        SelectClipRect(pDC, rectItemsClip);
        pRow->OnDrawItems(pDC, rectItemsClip);
        if (m_bGridLines && !m_bGridItemBorders) {
            PaintLine(pDC, xLinesStart, rectRow.bottom, m_rectList.right, rectRow.bottom);
            if (bRaiseTop) PaintLine(pDC, xLinesStart, rectRow.top, m_rectList.right, rectRow.top);
        }
    } else if (m_bGridLines && !m_bFlatGroups) {
        const int xStart = std::min<int>(m_rectRowHeader.right, xLinesStart);
        PaintLine(pDC, xStart, rectRow.bottom, rectRow.right, rectRow.bottom);
        if (bRaiseTop) PaintLine(pDC, xStart, rectRow.top, rectRow.right, rectRow.top);
    }

    m_nLeftItemBorderOffset = (bFullWidthGroup || !bHasItems) ? 0 : rectOffset.right;
    SelectListClip(pDC);

    if (m_bFocusRect && m_bFocused && m_bWholeRowSel && pRow == GetCurSel()) {
        CRect rectFocus = rectRow;
        if (bFixed) rectFocus.OffsetRect(nScrollShift, 0);
        rectFocus.left += nIndent;
        pDC->DrawFocusRect(rectFocus);
    }

    pDC->SetTextColor(clrOldText);
    return TRUE;
}

// ---- Fills ----------------------------------------------------------------------------------------

void CQelPGridCtrl::OnFillBackground(CDC* pDC, CRect rect) {
    if (m_brBackground.GetSafeHandle() != NULL)
        pDC->FillRect(rect, &m_brBackground);
    else
        CQelPVisualManager::GetInstance()->OnFillGridBackground(pDC, rect);
}

void CQelPGridCtrl::OnFillRowHeaderBackground(CDC* pDC, CRect rect) { OnFillBackground(pDC, rect); }

void CQelPGridCtrl::OnFillLeftOffset(CDC* pDC, CRect rect, CQelPGridRow* pRow, BOOL bDrawEdge) {
    if (g_QelGlobalData.IsHighContrastScheme()) return;
    const QelP_GRID_COLOR_DATA::ColorData& offset = m_ColorData.m_LeftOffsetColors;
    const int xEdge = rect.left + GetGroupsIndent() + GetRowIndent();
    if (m_bFillLeftOffset) {
        if (offset.HasFill() && offset.m_clrGradient != QelNoColor && offset.m_nGradientAngle == 0) {
            offset.Draw(pDC, CRect(rect.left, rect.top, std::min<int>(xEdge, rect.right), rect.bottom), TRUE);
            if (xEdge < rect.right)
                pDC->FillSolidRect(CRect(xEdge, rect.top, rect.right, rect.bottom), offset.m_clrGradient);
        } else if (!offset.Draw(pDC, rect, TRUE) && m_clrGroup != QelNoColor) {
            pDC->FillSolidRect(rect, m_clrGroup);
        }
    }
    if (bDrawEdge && offset.m_clrBorder != QelNoColor) {
        const int nTop = m_nLeftItemBorderOffset > rect.right ? rect.top - 1 : rect.top;
        pDC->FillSolidRect(CRect(rect.right - 1, nTop, rect.right, rect.bottom), offset.m_clrBorder);
    }
    (void)pRow;
}

void CQelPGridCtrl::OnFillTopStrip(CDC* pDC) {
    if (m_bIsPrinting || m_nTopAreaHeight <= 0) return;
    pDC->FillRect(GetTopAreaRect(), &g_QelGlobalData.brBtnFace);
}

void CQelPGridCtrl::OnFillBottomStrip(CDC* pDC) {
    if (m_bIsPrinting) return;
    const CRect rect = GetBottomAreaRect();
    if (!rect.IsRectEmpty()) pDC->FillRect(rect, &g_QelGlobalData.brBtnFace);
}

// ---- Tree lines -----------------------------------------------------------------------------------

void CQelPGridCtrl::OnDrawTreeLines(CDC* pDC, CQelPGridRow* pRow, CRect rect) {
    if (pRow->GetParent() == NULL) return;
    const int nStep = GetLevelIndent();
    const int nLevelsFit = nStep > 0 ? rect.Width() / nStep : 0;
    CRect rectCell(rect.right - nStep, rect.top, rect.right, rect.bottom);
    int x = rectCell.CenterPoint().x;
    const int y = pRow->GetRect().CenterPoint().y;

    // Lines stop at the expand box when the centre lies in it.
    CRect rectBox(x, y, x, y);
    BOOL bBox = FALSE;
    if (pRow->HasExpandButton()) {
        CRect rectExpand;
        pRow->GetExpandBoxRect(rectExpand, pRow->GetHierarchyLevel() * GetLevelIndent());
        const int nSide = std::min<int>(PaintScaled(9), rectExpand.Width());
        const CPoint ptCentre = rectExpand.CenterPoint();
        rectBox.SetRect(ptCentre.x - nSide / 2, ptCentre.y - nSide / 2, ptCentre.x - nSide / 2 + nSide,
                        ptCentre.y - nSide / 2 + nSide);
        bBox = rectBox.PtInRect(CPoint(x, y));
    }
    CPen* pOldPen = pDC->SelectObject(&m_penTreeLine);
    if (nLevelsFit >= pRow->GetHierarchyLevel()) {
        PaintLine(pDC, x, rect.top, x, bBox ? rectBox.top : y);
        PaintLine(pDC, bBox ? rectBox.right : x, y, rect.right, y);
        if (pRow->HasNextSibling()) PaintLine(pDC, x, bBox ? rectBox.bottom : y, x, rect.bottom);
        x -= nStep;
    }
    for (CQelPGridRow* pAncestor = pRow->GetParent(); pAncestor != NULL && pAncestor->GetParent() != NULL;
         pAncestor = pAncestor->GetParent()) {
        if (nLevelsFit < pAncestor->GetHierarchyLevel()) continue;
        if (pAncestor->HasNextSibling()) PaintLine(pDC, x, rect.top, x, rect.bottom);
        x -= nStep;
    }
    pDC->SelectObject(pOldPen);
}

// ---- Group-by box ---------------------------------------------------------------------------------

void CQelPGridCtrl::DrawGroupByBoxPrompt(CDC* pDC, CRect rect) {
    rect.DeflateRect(GridPromptInset, GridPromptInset);
    CString strPrompt;
    {
        CQelPLocalResource localRes;
        if (!strPrompt.LoadString(IDS_QELP_GRID_GROUPBY_PROMPT)) strPrompt.Empty();
    }
    rect.right = std::min<LONG>(rect.right, rect.left + pDC->GetTextExtent(strPrompt).cx + 2 * PaintScaled(3));
    const COLORREF clrText = CQelPVisualManager::GetInstance()->OnFillGridGroupByBoxTitleBackground(pDC, rect);
    if (clrText != QelNoColor) pDC->SetTextColor(clrText);
    CRect rectText(rect.left + PaintScaled(3), rect.top + PaintScaled(3), rect.right - PaintScaled(3), rect.bottom);
    pDC->DrawText(strPrompt, rectText, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CQelPGridCtrl::GetGroupByBoxItemRects(CDC* pDC, const CRect& rect, CArray<CRect, CRect&>& arrRects,
                                           CArray<int, int>& arrColumns) {
    arrRects.RemoveAll();
    arrColumns.RemoveAll();
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const BOOL bPrint = IsPrintDC(pDC);
    auto scaledX = [&](int n) { return bPrint ? PrintScaledX(n) : PaintScaled(n); };
    auto scaledY = [&](int n) { return bPrint ? PrintScaledY(n) : PaintScaled(n); };
    int x = rect.left + scaledX(9);
    int y = rect.top + scaledY(7);
    const int nItemHeight = (bPrint ? m_nPrintItemHeight : m_nBaseHeight) + scaledY(3);
    for (int nPos = 0; nPos < columns.GetGroupColumnCount(); nPos++) {
        const int nColumn = columns.GetGroupColumn(nPos);
        if (!columns.IsValidColumn(nColumn)) continue;
        const int nWidth = pDC->GetTextExtent(columns.GetColumnName(nColumn)).cx + scaledX(49) + scaledX(3);
        CRect rectItem(x, y, std::min<int>(x + nWidth, rect.right), std::min<int>(y + nItemHeight, rect.bottom));
        arrRects.Add(rectItem);
        arrColumns.Add(nColumn);
        x += nWidth + scaledX(4);
        y += scaledY(10);
    }
}

void CQelPGridCtrl::DrawGroupByBoxItems(CDC* pDC, CRect rect) {
    CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const BOOL bPrint = IsPrintDC(pDC);
    auto scaledX = [&](int n) { return bPrint ? PrintScaledX(n) : PaintScaled(n); };
    auto scaledY = [&](int n) { return bPrint ? PrintScaledY(n) : PaintScaled(n); };
    CArray<CRect, CRect&> arrRects;
    CArray<int, int> arrColumns;
    GetGroupByBoxItemRects(pDC, rect, arrRects, arrColumns);
    CPen pen(PS_SOLID, 1,
             bPrint ? GetPrintColor(PrintHeaderLine) : CQelPVisualManager::GetInstance()->GetGridGroupByBoxLineColor());
    CPen* pOldPen = pDC->SelectObject(&pen);
    const COLORREF clrText = pDC->GetTextColor();
    for (INT_PTR i = 0; i < arrRects.GetSize(); i++) {
        if (i > 0) {
            // An L-shaped connector from the previous item down and right to this one.
            const CRect& rectPrev = arrRects[i - 1];
            const int xLine = rectPrev.right - scaledX(10) + scaledX(4) + 1;
            PaintLine(pDC, xLine, rectPrev.bottom, xLine, rectPrev.bottom + scaledY(4));
            pDC->LineTo(xLine + scaledX(10), rectPrev.bottom + scaledY(4));
        }
        if (bPrint) pDC->FillSolidRect(arrRects[i], GetPrintColor(PrintHeaderBack));
        pDC->SetTextColor(clrText);
        columns.DrawColumn(pDC, arrColumns[i], arrRects[i], scaledX(3),
                           bPrint ? PrintScaledX(GridMenuArrowInset) : GridMenuArrowInset, bPrint, FALSE, TRUE);
    }
    pDC->SelectObject(pOldPen);
}

void CQelPGridCtrl::OnDrawGroupByBox(CDC* pDC, CRect rect) {
    if (!m_bGroupByBox || rect.IsRectEmpty()) return;
    // On paper: the print background and text colours; on the screen, the look's.
    const BOOL bPrint = IsPrintDC(pDC);
    COLORREF clrText = QelNoColor;
    if (bPrint) {
        pDC->FillSolidRect(rect, GetPrintColor(PrintHeaderBack));
        clrText = GetPrintColor(PrintText);
    } else {
        clrText = CQelPVisualManager::GetInstance()->OnFillGridGroupByBoxBackground(pDC, rect);
    }
    const COLORREF clrOld = pDC->GetTextColor();
    if (clrText != QelNoColor) pDC->SetTextColor(clrText);
    if (GetColumnsInfo().GetGroupColumnCount() > 0)
        DrawGroupByBoxItems(pDC, rect);
    else if (!bPrint)
        DrawGroupByBoxPrompt(pDC, rect);
    pDC->SetTextColor(clrOld);
}

// ---- Header ---------------------------------------------------------------------------------------

void CQelPGridCtrl::OnDrawHeader(CDC* pDC) {
    if (m_rectHeader.IsRectEmpty()) return;
    OnFillHeaderBackground(pDC, m_rectHeader);
    CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nCount = columns.GetColumnCount();
    const int xFrozenEdge = m_rectList.left + columns.GetFrozenWidth();
    for (int nColumn = 0; nColumn <= nCount; nColumn++) {
        if (nColumn < nCount && !columns.IsColumnVisible(nColumn)) continue;
        CRect rectColumn;
        columns.GetColumnRect(nColumn, rectColumn);
        if (rectColumn.IsRectEmpty()) continue;
        const BOOL bClip = m_nHorzScrollOffset > 0;
        if (bClip) {
            CRect rectClip = m_rectHeader;
            if (!columns.IsColumnFrozen(nColumn) && columns.GetFrozenColumns() > 0 && xFrozenEdge > m_rectHeader.left &&
                xFrozenEdge < m_rectHeader.right)
                rectClip.left = xFrozenEdge;
            SelectClipRect(pDC, rectClip);
        }
        columns.DrawColumn(pDC, nColumn, rectColumn, PaintScaled(5), PaintScaled(5), FALSE, FALSE, FALSE);
        if (bClip) pDC->SelectClipRgn(NULL);
    }
}

void CQelPGridCtrl::OnFillHeaderBackground(CDC* pDC, CRect rect) {
    if (!m_ColorData.m_HeaderColors.Draw(pDC, rect))
        CQelPVisualManager::GetInstance()->OnFillGridHeaderBackground(this, pDC, rect);
}

void CQelPGridCtrl::GetHeaderItemMargins(CRect& rectInner, CRect& rectOuter, const CQelPGridHeaderItemInfo& info) {
    if (info.m_nKind >= QelGridHeaderCellColumn && info.m_nKind <= QelGridHeaderCellSelectAll) {
        rectInner.SetRect(1, 1, 1, 0);
        rectOuter.SetRect(0, 0, 0, 1);
    } else {
        rectInner.SetRectEmpty();
        rectOuter.SetRectEmpty();
    }
}

void CQelPGridCtrl::OnDrawHeaderItem(CDC* pDC, CRect rect, int nColumn) {
    CQelPGridHeaderItemInfo info;
    info.m_nKind = QelGridHeaderCellColumn;
    info.m_nColumn = nColumn;
    info.m_rect = rect;
    GetHeaderItemMargins(info.m_rectInnerMargins, info.m_rectOuterMargins, info);
    info.m_bSelected = IsColumnSelected(nColumn) && (!m_bWholeRowSel || (m_bRowHeader && IsAllSelected()));
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    if (GetTrackedHeaderColumn() == nColumn && !m_bHeaderDragShown)
        info.m_nState = QelGridHeaderCellPressed;
    else if (columns.GetHighlightedColumn() != -1)
        info.m_nState =
            columns.GetHighlightedColumn() == nColumn ? QelGridHeaderCellHighlighted : QelGridHeaderCellNormal;
    OnDrawHeaderCell(pDC, info);
}

void CQelPGridCtrl::OnDrawHeaderCell(CDC* pDC, CQelPGridHeaderItemInfo& info) {
    const QelP_GRID_COLOR_DATA::ColorData& colors = info.m_bSelected && m_ColorData.m_HeaderSelColors.HasFill()
                                                        ? m_ColorData.m_HeaderSelColors
                                                        : m_ColorData.m_HeaderColors;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    const BOOL bPressed = info.m_nState == QelGridHeaderCellPressed;
    switch (info.m_nKind) {
    case QelGridHeaderCellColumn:
        if (!colors.Draw(pDC, info.m_rect)) {
            m_bDrawingHotHeaderCell = info.m_nState == QelGridHeaderCellHighlighted;
            GetColumnsInfo().SetBorderDrawn(pVM->OnDrawGridHeaderItemBorder(this, pDC, info.m_rect, bPressed));
            m_bDrawingHotHeaderCell = FALSE;
        }
        break;
    case QelGridHeaderCellRow:
        if (!colors.Draw(pDC, info.m_rect)) pVM->OnDrawGridRowHeaderItemBorder(this, pDC, info.m_rect, bPressed);
        if (m_bLineNumbers && info.m_pRow != NULL)
            OnDrawRowNumber(pDC, info.m_pRow, info.m_rect, info.m_bSelected, bPressed);
        break;
    case QelGridHeaderCellSelectAll:
        if (!colors.Draw(pDC, info.m_rect)) pVM->OnDrawGridSelectAllAreaBorder(this, pDC, info.m_rect, bPressed);
        if (m_bHeaderSelectAllMarker) {
            CRect rectCell = info.m_rect;
            rectCell.DeflateRect(5, 5);
            const int nSide = std::min(std::min(rectCell.Width(), rectCell.Height()), m_nButtonWidth - 5);
            if (nSide > 0) {
                const CRect rectMarker(rectCell.right - nSide, rectCell.bottom - nSide, rectCell.right,
                                       rectCell.bottom);
                pVM->OnDrawGridSortArrow(this, pDC, rectMarker, GridSelectAllMarkerValue, IsAllSelected());
            }
        }
        break;
    default: break;
    }
}

BOOL CQelPGridCtrl::OnDrawHeaderItemContent(CDC* pDC, CRect rect, CQelPGridHeaderItemContent* pContent) {
    if (pDC == NULL || pContent == NULL) return FALSE;
    CQelPGridHeaderItemContent& content = *pContent;
    content.m_bTextCut = FALSE;
    const int nColumn = content.m_nColumn;
    CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const BOOL bValidColumn = columns.IsValidColumn(nColumn);

    if (content.m_bGroupByBox)
        CQelPVisualManager::GetInstance()->OnDrawGridGroupByBoxItemBorder(this, pDC, rect);
    else
        OnDrawHeaderItem(pDC, rect, content.m_bFreeSpace ? -1 : nColumn);
    if (!content.m_bGroupByBox && content.m_nTextMargin > 0) rect.left += content.m_nTextMargin;

    const int nDirection = bValidColumn ? columns.GetSortState(nColumn) : 0;
    const BOOL bCenter = (content.m_dwAlign & QelGridAlignCenter) != 0;
    const BOOL bRight = !bCenter && (content.m_dwAlign & QelGridAlignRight) != 0;

    // The image, placed by the alignment unless it keeps its place at the left.
    CImageList* pImages = GetHeaderImageList();
    if (content.m_nImage >= 0 && !content.m_bNoImage && pImages != NULL && pImages->GetSafeHandle() != NULL) {
        const int nGap = g_QelGlobalUtils.ScaleByDPI(2);
        int cx = 0;
        int cy = 0;
        ::ImageList_GetIconSize(pImages->GetSafeHandle(), &cx, &cy);
        int x = rect.left + nGap;
        const int y = (rect.top + rect.bottom - cy) / 2;
        if (rect.Width() >= cx + nGap) {
            if (!content.m_bKeepImagePlace && (bCenter || bRight)) {
                const int nTextWidth = content.m_strText.IsEmpty()
                                           ? 0
                                           : pDC->GetTextExtent(content.m_strText).cx + 2 * content.m_nTextMargin;
                const int nFree = std::max(0, (int)rect.Width() - nTextWidth - cx - nGap);
                x += bCenter ? nFree / 2 : nFree;
            }
            pImages->Draw(pDC, content.m_nImage, CPoint(x, y), ILD_NORMAL);
            if (content.m_bKeepImagePlace || (!bCenter && !bRight))
                rect.left = x + cx;
            else
                rect.left += cx;
        }
    }

    // The menu button of a filtered column, else the sort arrow in a square
    // one row high less the arrow margins.
    int nRight = rect.right;
    if (!content.m_bNoMenuButton && bValidColumn && IsFilterCallbackOn(nColumn)) {
        const CRect rectButton = GetHeaderButtonRect(rect, nColumn);
        OnDrawHeaderImage(pDC, rectButton, nColumn, !content.m_bNoSortArrow);
        nRight = rectButton.left - 1;
    } else if (nDirection != 0 && !content.m_bNoSortArrow) {
        const int nSide = GetRowHeight() - 2 * content.m_nArrowMargin;
        CRect rectArrow = rect;
        rectArrow.DeflateRect(content.m_nArrowMargin, content.m_nArrowMargin);
        if (nSide > 0 && rectArrow.Width() >= nSide) {
            rectArrow.left = rectArrow.right - nSide;
            nRight = rectArrow.left - 1;
            const int nInset = static_cast<int>(nSide * 0.134);
            rectArrow.DeflateRect(0, nInset);
            OnDrawSortArrow(pDC, rectArrow, nDirection > 0);
        }
    }
    rect.right = nRight;

    if (content.m_strText.IsEmpty()) return FALSE;
    if (content.m_bHonourTextHidden && bValidColumn && columns.IsColumnTextHidden(nColumn)) return FALSE;
    BOOL bSelected = FALSE;
    if (bValidColumn && (!IsWholeRowSel() || (IsRowHeaderEnabled() && IsAllSelected())))
        bSelected = IsColumnSelected(nColumn);
    const COLORREF clrText = GetHeaderTextColor(bSelected, content.m_bGroupByBox, nColumn, &content);
    const COLORREF clrOld = clrText != QelNoColor ? pDC->SetTextColor(clrText) : QelNoColor;
    CRect rectText = rect;
    rectText.DeflateRect(content.m_nTextMargin, 0);
    UINT uiFormat = DT_END_ELLIPSIS | DT_NOPREFIX | DT_VCENTER;
    if (bCenter)
        uiFormat |= DT_CENTER;
    else if (bRight)
        uiFormat |= DT_RIGHT;
    uiFormat |= content.m_bMultiLine ? DT_WORDBREAK : DT_SINGLELINE;
    content.m_bTextCut = DrawItemText(pDC, content.m_strText, rectText, uiFormat, NULL, FALSE);
    if (clrOld != QelNoColor) pDC->SetTextColor(clrOld);
    return content.m_bTextCut;
}

void CQelPGridCtrl::OnFillHeaderCell(CDC* pDC, CQelPGridHeaderItemInfo& info) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (info.m_nKind == QelGridHeaderCellRow) {
        if (!m_ColorData.m_HeaderColors.Draw(pDC, info.m_rect))
            pVM->OnFillGridRowHeaderBackground(this, pDC, info.m_rect);
    } else if (info.m_nKind == QelGridHeaderCellSelectAll) {
        if (!m_ColorData.m_HeaderColors.Draw(pDC, info.m_rect))
            pVM->OnFillGridSelectAllAreaBackground(this, pDC, info.m_rect, info.m_nState == QelGridHeaderCellPressed);
    }
}

COLORREF CQelPGridCtrl::GetHeaderTextColor(BOOL bSelected, BOOL bSkip, int nColumn,
                                           const CQelPGridHeaderItemContent* pContent) {
    if (bSkip) return QelNoColor;
    if (bSelected && m_ColorData.m_HeaderSelColors.m_clrText != QelNoColor)
        return m_ColorData.m_HeaderSelColors.m_clrText;
    if (m_ColorData.m_HeaderColors.m_clrText != QelNoColor) return m_ColorData.m_HeaderColors.m_clrText;
    (void)nColumn;
    (void)pContent;
    return CQelPVisualManager::GetInstance()->GetGridHeaderTextColor(this, bSelected, FALSE);
}

void CQelPGridCtrl::OnDrawSortArrow(CDC* pDC, CRect rect, BOOL bAscending) {
    CQelPVisualManager::GetInstance()->OnDrawGridHeaderSortArrow(this, pDC, rect, bAscending, FALSE);
}

int CQelPGridCtrl::GetSortImageIndex(int nColumn, BOOL bWithSortState) {
    int nIndex = 0;
    if (bWithSortState) {
        const int nDirection = GetColumnsInfo().GetSortState(nColumn);
        if (nDirection > 0)
            nIndex = 1;
        else if (nDirection < 0)
            nIndex = 2;
    }
    // Checked against the strip that will be drawn (the owner's when set),
    // so that an owner's strip is shown while the grid's own stays empty.
    return nIndex < HeaderImageStrip()->GetCount() ? nIndex : -1;
}

void CQelPGridCtrl::OnDrawHeaderImage(CDC* pDC, CRect rectButton, int nColumn, BOOL bWithSortState) {
    const int nImage = GetSortImageIndex(nColumn, bWithSortState);
    CQelPToolBarImages* pStrip = HeaderImageStrip();
    if (nImage >= 0 && nImage < pStrip->GetCount()) {
        const BOOL bHighlighted = GetColumnsInfo().GetHighlightedButtonColumn() == nColumn;
        CQelPVisualManager::GetInstance()->OnDrawGridHeaderMenuButton(this, pDC, rectButton, bHighlighted, FALSE,
                                                                      FALSE);
        const CSize sizeImage = pStrip->GetImageSize();
        if (rectButton.Width() > sizeImage.cx) {
            const int x = rectButton.left + 1 + (rectButton.Width() - sizeImage.cx) / 2;
            const int y = rectButton.top + std::max<int>(0, (rectButton.Height() - sizeImage.cy) / 2);
            pStrip->DrawEx(pDC, CRect(CPoint(x, y), sizeImage), nImage, 0, 0, CRect(0, 0, 0, 0), 255, FALSE);
        }
        return;
    }
    const int nDirection = GetColumnsInfo().GetSortState(nColumn);
    if (!bWithSortState || nDirection == 0) return;
    CRect rectArrow = rectButton;
    rectArrow.DeflateRect(GridMenuArrowInset, GridMenuArrowInset);
    OnDrawSortArrow(pDC, SortArrowBox(rectArrow), nDirection > 0);
}

// ---- Row header -----------------------------------------------------------------------------------

void CQelPGridCtrl::OnDrawRowHeaderItem(CDC* pDC, CQelPGridRow* pRow) {
    if (m_rectRowHeader.IsRectEmpty()) return;
    CQelPGridHeaderItemInfo info;
    info.m_nKind = QelGridHeaderCellRow;
    info.m_pRow = pRow;
    info.m_rect.SetRect(m_rectRowHeader.left, pRow->GetRect().top, m_rectRowHeader.right, pRow->GetRect().bottom);
    GetHeaderItemMargins(info.m_rectInnerMargins, info.m_rectOuterMargins, info);
    info.m_bSelected = pRow->IsSelected();

    CRect rectClip = info.m_rect;
    rectClip.InflateRect(info.m_rectOuterMargins.left, info.m_rectOuterMargins.top, info.m_rectOuterMargins.right,
                         info.m_rectOuterMargins.bottom);
    rectClip.IntersectRect(rectClip, m_rectRowHeader);
    if (rectClip.IsRectEmpty() || pRow->GetRect().IsRectEmpty()) return;
    SelectClipRect(pDC, rectClip);
    OnFillHeaderCell(pDC, info);
    OnDrawHeaderCell(pDC, info);
    if (m_bRowMarker && m_bRowHeader && !m_bLineNumbers && pRow == GetCurSel()) pRow->OnDrawRowMarker(pDC, info.m_rect);
    SelectListClip(pDC);
}

CString CQelPGridCtrl::GetRowNumberText(CQelPGridRow* pRow) {
    CString strNumber;
    if (pRow != NULL && pRow->GetRowId() >= 0) strNumber.Format(_T("%d"), pRow->GetRowId() + 1);
    return strNumber;
}

void CQelPGridCtrl::OnDrawRowNumber(CDC* pDC, CQelPGridRow* pRow, CRect rect, BOOL bSelected, BOOL bPressed) {
    const COLORREF clrText = GetHeaderTextColor(bSelected, FALSE, -1);
    const COLORREF clrOld = clrText != QelNoColor ? pDC->SetTextColor(clrText) : QelNoColor;
    rect.DeflateRect(PaintScaled(3), 0);
    UINT uiFormat = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (pRow->GetLinesNumber() <= 1)
        uiFormat |= DT_VCENTER;
    else
        rect.DeflateRect(0, PaintScaled(2));
    pDC->DrawText(GetRowNumberText(pRow), rect, uiFormat);
    if (clrOld != QelNoColor) pDC->SetTextColor(clrOld);
    (void)bPressed;
}

void CQelPGridCtrl::OnDrawSelectAllArea(CDC* pDC) {
    if (m_rectSelectAllArea.IsRectEmpty()) return;
    CQelPGridHeaderItemInfo info;
    info.m_nKind = QelGridHeaderCellSelectAll;
    info.m_rect = m_rectSelectAllArea;
    GetHeaderItemMargins(info.m_rectInnerMargins, info.m_rectOuterMargins, info);
    info.m_bSelected = IsAllSelected();
    OnFillHeaderCell(pDC, info);
    OnDrawHeaderCell(pDC, info);
}

void CQelPGridCtrl::OnDrawFilterBar(CDC* pDC) {
    if (m_rectFilterBar.IsRectEmpty()) return;
    CRect rectCell = m_rectFilterBar;
    rectCell.right = rectCell.left + m_rectRowHeader.Width();
    if (!rectCell.IsRectEmpty()) {
        CQelPGridHeaderItemInfo info;
        info.m_nKind = QelGridHeaderCellRow;
        GetHeaderItemMargins(info.m_rectInnerMargins, info.m_rectOuterMargins, info);
        info.m_rect = rectCell;
        info.m_rect.OffsetRect(0, -1);
        CRect rectClip = info.m_rect;
        rectClip.InflateRect(info.m_rectOuterMargins.left, info.m_rectOuterMargins.top, info.m_rectOuterMargins.right,
                             info.m_rectOuterMargins.bottom + 1);
        SelectClipRect(pDC, rectClip);
        OnFillHeaderCell(pDC, info);
        OnDrawHeaderCell(pDC, info);
        info.m_rect.OffsetRect(0, info.m_rect.Height());
        OnFillHeaderCell(pDC, info);
        OnDrawHeaderCell(pDC, info);
        if (!HasFilterBarText() && m_ImagesFilter.GetCount() > 0)
            m_ImagesFilter.DrawEx(pDC, rectCell, 0, GridImageCentred, GridImageCentred);
        pDC->SelectClipRgn(NULL);
    }

    CRect rectBar = m_rectFilterBar;
    rectBar.left = m_rectList.left;
    OnFillBackground(pDC, rectBar);
    CPen* pOldPen = pDC->SelectObject(&m_penHLine);
    PaintLine(pDC, rectBar.left, rectBar.bottom - 1, rectBar.right, rectBar.bottom - 1);
    pDC->SelectObject(&m_penVLine);
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    for (int nCursor = 0; nCursor != columns.GetEndPos();) {
        const int nColumn = columns.GetNextColumn(nCursor);
        if (nColumn < 0) break;
        CRect rectColumn;
        columns.GetColumnRect(nColumn, rectColumn);
        if (rectColumn.right - 1 >= m_rectRowHeader.right)
            PaintLine(pDC, rectColumn.right - 1, rectBar.top, rectColumn.right - 1, rectBar.bottom);
    }
    pDC->SelectObject(pOldPen);
}

// ---- Selection frame ------------------------------------------------------------------------------

void CQelPGridCtrl::OnDrawSelectionBorder(CDC* pDC) {
    if (m_bIsPrinting || IsGrouping() || m_rectSelFrame.IsRectEmpty() || m_rectSelFrameClip.IsRectEmpty()) return;
    CRect rectClip;
    if (!rectClip.IntersectRect(m_rectSelFrameClip, m_rectList)) return;
    SelectClipRect(pDC, rectClip);
    CQelPVisualManager::GetInstance()->OnDrawGridSelectionBorder(this, pDC, m_rectSelFrame, m_bFocused);
    SelectListClip(pDC);
}

CRect CQelPGridCtrl::SelectionCornerRect(int nRow, int nColumn, BOOL bFirstCorner) {
    CQelPGridRow* pRow = GetRow(nRow);
    if (pRow == NULL) return CRect(0, 0, 0, 0);
    CQelPGridItem* pItem = pRow->GetItem(nColumn);
    const CQelPGridCellId& idCorner = bFirstCorner ? m_idActive : m_idLastSel;
    CRect rect;
    if ((m_bFilterBar || m_bFilterCallback) && idCorner.m_nRow == -1 && idCorner.m_nColumn >= 0) {
        GetColumnsInfo().GetColumnRect(idCorner.m_nColumn, rect);
        rect.top = m_rectList.top;
        rect.bottom = m_rectList.bottom;
    } else if (pItem != NULL) {
        rect = pItem->GetRect();
        // A corner inside a merged block widens to the whole block.
        const CRect rectBlock = pItem->GetMergedRect();
        if (pItem->GetMergedRange() != NULL && !rectBlock.IsRectEmpty()) {
            rect.NormalizeRect();
            CRect rectUnion;
            rectUnion.UnionRect(rect, rectBlock);
            rect = rectUnion;
        }
    } else {
        rect = pRow->GetRect();
        rect.right--;
        const int nOffset = GetGroupsIndent() + GetRowIndent();
        if (m_nHorzScrollOffset > 0 && GetColumnsInfo().GetFrozenColumns() > 0)
            rect.left = m_rectList.left + nOffset;
        else
            rect.left = std::min<LONG>(rect.left + nOffset, rect.right);
    }
    rect.NormalizeRect();
    return rect;
}

CRect CQelPGridCtrl::GetSelectionBorderRect() {
    m_rectSelFrameClip.SetRectEmpty();
    if (!CanShowSelectionFrame() || m_lstSel.GetCount() != 1) return CRect(0, 0, 0, 0);
    const CQelPGridRange* pRange = m_lstSel.GetHead();
    const CRect rectFirst = SelectionCornerRect(pRange->m_nTop, pRange->m_nLeft, TRUE);
    const CRect rectSecond = SelectionCornerRect(pRange->m_nBottom, pRange->m_nRight, FALSE);
    CRect rectFrame;
    rectFrame.UnionRect(rectFirst, rectSecond);
    if (rectFrame.IsRectEmpty()) return rectFrame;
    rectFrame.InflateRect(2, 1, 2, 2);

    m_rectSelFrameClip = rectFrame;
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    if (m_nHorzScrollOffset > 0 && columns.GetFrozenColumns() > 0) {
        const BOOL bCornerFrozen = columns.IsColumnFrozen(pRange->m_nLeft) || columns.IsColumnFrozen(pRange->m_nRight);
        if (!bCornerFrozen)
            m_rectSelFrameClip.left =
                std::max<LONG>(m_rectSelFrameClip.left, m_rectList.left + columns.GetFrozenWidth());
    } else if (m_bRowHeader) {
        m_rectSelFrameClip.left = std::min(m_rectList.left, m_rectSelFrameClip.right);
    }
    if (m_bFilterBar)
        m_rectSelFrameClip.top =
            std::min(std::max(m_rectSelFrameClip.top, m_rectFilterBar.bottom), m_rectSelFrameClip.bottom);
    return rectFrame;
}

// ---- Check boxes and texts ------------------------------------------------------------------------

void CQelPGridCtrl::DrawCheckBox(CDC* pDC, CRect& rect, int nState, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled,
                                 int nHorzAlign, int nVertAlign) {
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    CSize sizeBox = pVM->GetCheckBoxSize();
    if (m_dblZoomScale != 1.0) {
        sizeBox.cx = static_cast<int>(sizeBox.cx * m_dblZoomScale + 0.5);
        sizeBox.cy = static_cast<int>(sizeBox.cy * m_dblZoomScale + 0.5);
    }
    const int nMargin = PaintScaled(2);

    CRect rectBox(CPoint(std::max<LONG>(rect.left, rect.left + (rect.Width() - sizeBox.cx) / 2),
                         std::max<LONG>(rect.top, rect.top + (rect.Height() - sizeBox.cy) / 2)),
                  sizeBox);
    if (nHorzAlign == 0)
        rectBox.MoveToX(rect.left + nMargin);
    else if (nHorzAlign == 1)
        rectBox.MoveToX(rect.right - nMargin - sizeBox.cx);
    if (nVertAlign == QelGridItemVAlignTop)
        rectBox.MoveToY(rect.top + nMargin);
    else if (nVertAlign == QelGridItemVAlignBottom)
        rectBox.MoveToY(rect.bottom - nMargin - sizeBox.cy);

    // Square: the longer side shrinks around the centre.
    const int nExcess = rectBox.Width() - rectBox.Height();
    if (nExcess > 0)
        rectBox.DeflateRect(nExcess / 2, 0, nExcess - nExcess / 2, 0);
    else if (nExcess < 0)
        rectBox.DeflateRect(0, -nExcess / 2, 0, -nExcess - (-nExcess / 2));

    // The look draws the box at the grid's zoom for this one call.
    pVM->SetDrawScale(m_dblZoomScale);
    if (m_bVisualManagerStyle)
        pVM->OnDrawCheckBoxEx(pDC, rectBox, nState, bHighlighted, bPressed, bEnabled);
    else if (!pVM->DrawThemedCheckBox(pDC, rectBox, bHighlighted, nState, bEnabled, bPressed))
        pVM->CQelPVisualManager::OnDrawCheckBoxEx(pDC, rectBox, nState, bHighlighted, bPressed, bEnabled);
    pVM->SetDrawScale(1.0);
    rect = rectBox;
}

BOOL CQelPGridCtrl::DrawItemText(CDC* pDC, CString strText, CRect rect, UINT uiFormat, const CRect* pClip, BOOL bAsIs) {
    int nSavedDC = 0;
    if (pClip != NULL) {
        nSavedDC = pDC->SaveDC();
        pDC->IntersectClipRect(pClip);
    }
    if (bAsIs) {
        pDC->DrawText(strText, rect, uiFormat);
        if (nSavedDC != 0) pDC->RestoreDC(nSavedDC);
        return FALSE;
    }

    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const int nLineHeight = std::max<int>(1, tm.tmHeight);
    CRect rectText = rect;
    UINT uiDraw = uiFormat;
    BOOL bCut = FALSE;
    BOOL bClipped = FALSE;

    if ((uiFormat & DT_SINGLELINE) == 0) {
        uiDraw = uiFormat | DT_WORDBREAK | DT_EXTERNALLEADING | DT_EDITCONTROL;
        CRect rectCalc = rect;
        pDC->DrawText(strText, rectCalc, uiDraw | DT_CALCRECT);
        const int nMeasured = rectCalc.Height();
        const int nHeight = rect.Height();
        if (nMeasured > nHeight) {
            bCut = TRUE;
            const int nPart = nHeight % nLineHeight;
            if ((uiFormat & DT_VCENTER) != 0) {
                rectText.top += nPart / 2;
                rectText.bottom -= nPart - nPart / 2;
            } else if ((uiFormat & DT_BOTTOM) != 0) {
                rectText.top += nPart;
            } else {
                rectText.bottom -= nPart;
            }
        } else if (nMeasured < nHeight) {
            if ((uiFormat & DT_VCENTER) != 0)
                rectText.top += (nHeight - nMeasured) / 2;
            else if ((uiFormat & DT_BOTTOM) != 0)
                rectText.top += nHeight - nMeasured;
        }
        if (rectText.Height() / nLineHeight <= 1) {
            rectText = rect;
            uiDraw = uiFormat | DT_SINGLELINE;
        }
    }

    if ((uiDraw & DT_SINGLELINE) != 0) {
        if (m_bTrimTextLeft) strText.TrimLeft();
        strText.Replace(L'\n', L' ');
        bClipped = pDC->GetTextExtent(strText).cx > rectText.Width();
    }
    if (bClipped) uiDraw &= ~(DT_CENTER | DT_RIGHT);

    if (bCut && (uiDraw & DT_SINGLELINE) == 0) {
        const int nLines = rectText.Height() / nLineHeight;
        const int nCutAt = FindNthLineFeed(strText, nLines);
        if (nCutAt >= 0) {
            strText = strText.Left(nCutAt);
            if ((uiFormat & (DT_PATH_ELLIPSIS | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) != 0) strText += _T("...");
        }
    }

    pDC->DrawText(strText, rectText, uiDraw);
    if (nSavedDC != 0) pDC->RestoreDC(nSavedDC);
    return bClipped || bCut;
}
