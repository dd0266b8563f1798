// The grid's printed pages: one page of the job drawn into the printer DC in
// printer pixels (the group-by box, the column header of the page's slice of
// the columns, the select-all corner, then the rows of the page's band with
// their row header cells). Rows and items print themselves
// (CQelPGridRowPrint.cpp, CQelPGridItemPaint.cpp); the column table prints
// the header items (CQelPGridColumnsInfoPrint.cpp); the pages were cut by
// the pagination (CQelPGridCtrlPrint.cpp).
//
// Print colours by their place: 1 header line, 2 header background, 3 group
// line, 5 indent fill, 6 row background, 7 grid line, 8 text.
#include <afxdlgs.h>

#include <algorithm>

#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPGridRow.h"
#include "CQelPMenuImages.h"

namespace {

// The four edges of a rectangle in the DC's current pen.
void FrameEdges(CDC* pDC, const CRect& rect) {
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->LineTo(rect.left, rect.top);
}

// A line from (x1, y1) to (x2, y2) in the DC's current pen.
void PrintLine(CDC* pDC, int x1, int y1, int x2, int y2) {
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// Share of a header item's sort glyph box side taken off at its top and at
// its bottom, and the menu glyphs of an ascending and a descending sort.
const double PrintSortGlyphInset = 0.134;
const int PrintSortGlyphAscending = 7;
const int PrintSortGlyphDescending = 0;

}  // namespace

// ---- The page ---------------------------------------------------------------------------------

void CQelPGridCtrl::PrintPage(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC == NULL || pInfo == NULL) return;
    CFont* pOldFont = SelectGridFont(pDC);
    const COLORREF clrOldText = pDC->SetTextColor(GetPrintColor(PrintText));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);

    OnPreparePrintPage(pDC, pInfo);
    ApplyPageHeader(pDC, pInfo);
    ApplyPageFooter(pDC, pInfo);
    const CRect& rectDraw = pInfo->m_rectDraw;
    OnDrawGroupByBox(pDC, CRect(rectDraw.left, rectDraw.top, rectDraw.right,
                                std::min<int>(rectDraw.top + m_nPrintGroupByBoxHeight, rectDraw.bottom)));
    PrintHeader(pDC, pInfo);
    PrintSelectAllArea(pDC, pInfo);
    PrintRows(pDC, pInfo);

    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOldText);
    if (pOldFont != NULL) pDC->SelectObject(pOldFont);
}

void CQelPGridCtrl::OnPreparePrintPage(CDC*, CPrintInfo* pInfo) {
    if (pInfo == NULL) return;
    const int nIndex = (int)pInfo->m_nCurPage - 1;
    if (nIndex < 0 || nIndex >= m_arrPrintPages.GetSize()) return;
    const CQelPGridPage& page = m_arrPrintPages[nIndex];

    // The rows above the page: those before the job's first row, then the
    // bands of the pages before (each band counted once, by its first slice).
    int nLargeBefore = 0;
    int nRowsBefore = 0;
    if (m_PrintInfo.nFirstRow > 0) {
        CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
        int i = 0;
        for (POSITION pos = lst.GetHeadPosition(); pos != NULL && i < m_PrintInfo.nFirstRow; i++) {
            CQelPGridRow* pRow = lst.GetNext(pos);
            if (pRow->IsGroup() && pRow->IsShownAfterFilter()) nLargeBefore++;
        }
        nRowsBefore = GetVisibleRowCountInRange(0, m_PrintInfo.nFirstRow, TRUE) - nLargeBefore;
    }
    for (int i = 0; i < nIndex; i++) {
        const CQelPGridPage& before = m_arrPrintPages[i];
        if (before.m_nOffset != 0) continue;
        nRowsBefore += before.m_nRows;
        nLargeBefore += before.m_nLargeRows;
    }

    m_PrintInfo.nRowsBefore = nRowsBefore;
    m_PrintInfo.nLargeRowsBefore = nLargeBefore;
    m_PrintInfo.nPage = (int)pInfo->m_nCurPage;
    m_PrintInfo.nPageFirstRow = page.m_nFirstRow;
    m_PrintInfo.nPageRows = page.m_nRows;
    m_PrintInfo.nPageLargeRows = page.m_nLargeRows;
    m_PrintInfo.nPageTotal = page.m_nTotal;
    m_PrintInfo.nPageWidth = page.m_nWidth;
    m_PrintInfo.nPageFirstColumn = page.m_nFirstColumn;
    m_PrintInfo.nPageLastColumn = page.m_nLastColumn;
    m_nPrintOffsetX = page.m_nOffset;
    m_PrintInfo.nHorzScale = PrintScaledX(1);
    m_PrintInfo.nVertScale = PrintScaledY(1);
    m_nPrintOffsetY = nLargeBefore * m_nPrintLargeRowHeight + nRowsBefore * m_nPrintRowHeight;

    if (m_bVirtualMode) return;
    // The rows from the page's first one are placed from the data area's top.
    m_nPrintRowCounter = page.m_nFirstRow;
    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    int y = m_rectPrintList.top - 1;
    int i = 0;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL && i <= m_PrintInfo.nLastRow; i++) {
        CQelPGridRow* pRow = lst.GetNext(pos);
        if (i >= page.m_nFirstRow) pRow->Reposition(y);
    }
    UpdateMergedRects();
}

void CQelPGridCtrl::ApplyPageHeader(CDC* pDC, CPrintInfo* pInfo) {
    CRect rect;
    if (!GetPageHeaderRect(pDC, pInfo, rect)) return;
    CRect& rectDraw = pInfo->m_rectDraw;
    if (rect.bottom > rectDraw.top) rectDraw.top = std::min(rect.bottom, rectDraw.bottom);
}

void CQelPGridCtrl::ApplyPageFooter(CDC* pDC, CPrintInfo* pInfo) {
    CRect rect;
    if (!GetPageFooterRect(pDC, pInfo, rect)) return;
    CRect& rectDraw = pInfo->m_rectDraw;
    if (rect.top < rectDraw.bottom) rectDraw.bottom = std::max(rectDraw.top, rect.top);
}

// ---- Header and corner ------------------------------------------------------------------------

void CQelPGridCtrl::PrintHeader(CDC* pDC, CPrintInfo*) {
    const CRect& rectHeader = m_rectPrintHeader;
    if (rectHeader.IsRectEmpty()) return;
    pDC->FillSolidRect(rectHeader, GetPrintColor(PrintHeaderBack));
    CPen pen(PS_SOLID, m_PrintInfo.nHorzScale, GetPrintColor(PrintHeaderLine));
    CPen* pOldPen = pDC->SelectObject(&pen);
    const COLORREF clrOldText = pDC->GetTextColor();

    CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int nPageRight = m_rectPrintList.left + m_PrintInfo.nPageWidth;
    int x = m_rectPrintList.left - m_nPrintOffsetX;
    const int nVisible = columns.GetColumnCount(TRUE);
    for (int nPos = 0; nPos < nVisible; nPos++) {
        const int nColumn = columns.GetColumnAtPos(nPos);
        const int w = PrintColumnWidth(nColumn);
        if (w <= 0) continue;
        const CRect rectItem(x, rectHeader.top, x + w, rectHeader.bottom);
        const CRect rectClip(std::max<int>(x, rectHeader.left), rectHeader.top,
                             std::min<int>({x + w, (int)rectHeader.right, nPageRight}), rectHeader.bottom);
        if (rectClip.Width() > 0) {
            pDC->FillSolidRect(rectClip, GetPrintColor(PrintHeaderBack));
            columns.PrintColumn(pDC, nColumn, rectItem, rectClip);
        }
        x += w;
    }

    const int nLeft = std::max<int>(m_rectPrintList.left - m_nPrintOffsetX, rectHeader.left);
    const int nRight = std::min<int>({(int)rectHeader.right, x, nPageRight});
    if (x >= rectHeader.left && x <= rectHeader.right) {
        pDC->MoveTo(nRight, rectHeader.top);
        pDC->LineTo(nRight, rectHeader.bottom);
    }
    if (nRight > nLeft) {
        pDC->MoveTo(nLeft, rectHeader.top);
        pDC->LineTo(nRight, rectHeader.top);
        pDC->MoveTo(nLeft, rectHeader.bottom - 1);
        pDC->LineTo(nRight, rectHeader.bottom - 1);
    }
    pDC->SetTextColor(clrOldText);
    pDC->SelectObject(pOldPen);
}

void CQelPGridCtrl::OnPrintHeaderItem(const QelP_GRID_PRINT_HEADER_ITEM& print) {
    CDC* pDC = print.pDC;
    if (pDC == NULL || print.pItem == NULL) return;
    const CQelPGridHeaderItemContent& item = *print.pItem;
    const CRect& rectItem = print.rectItem;
    const CRect& rectClip = print.rectClip;

    CRect rectText = rectItem;
    rectText.DeflateRect(PrintLengthX(3), 0);
    const COLORREF clrOld = pDC->SetTextColor(GetPrintColor(PrintText));
    UINT uiFormat = DT_END_ELLIPSIS | DT_NOPREFIX;
    if ((item.m_dwAlign & QelGridAlignCenter) != 0)
        uiFormat |= DT_CENTER;
    else if ((item.m_dwAlign & QelGridAlignRight) != 0)
        uiFormat |= DT_RIGHT;
    uiFormat |= item.m_bMultiLine ? DT_WORDBREAK : DT_SINGLELINE;
    DrawItemText(pDC, item.m_strText, rectText, uiFormat, &rectClip);
    pDC->SetTextColor(clrOld);

    const int nDirection = GetColumnsInfo().GetSortState(item.m_nColumn);
    if (nDirection != 0) {
        CRect rectGlyph = rectItem;
        const int nInset = PrintLengthX(5);
        rectGlyph.DeflateRect(nInset, nInset);
        rectGlyph.left = std::max<int>(rectGlyph.left, rectGlyph.right - rectGlyph.Height());
        rectGlyph.DeflateRect(0, (int)(rectGlyph.Width() * PrintSortGlyphInset));
        rectGlyph.NormalizeRect();
        CRect rectShown;
        if (rectShown.IntersectRect(rectGlyph, rectClip))
            CQelPMenuImages::DrawCentered(pDC, nDirection < 0 ? PrintSortGlyphDescending : PrintSortGlyphAscending,
                                          rectShown, CQelPMenuImages::ImageBlack, rectShown.Size());
    }

    // The edges of the item that lie wholly in the part shown, in the
    // current pen.
    const BOOL bRows = rectItem.top >= rectClip.top && rectItem.bottom <= rectClip.bottom;
    const BOOL bColumns = rectItem.left >= rectClip.left && rectItem.right <= rectClip.right;
    const BOOL bLeft = bRows && rectItem.left >= rectClip.left && rectItem.left <= rectClip.right;
    const BOOL bRight = bRows && rectItem.right >= rectClip.left && rectItem.right <= rectClip.right;
    const BOOL bTop = bColumns && rectItem.top >= rectClip.top && rectItem.top <= rectClip.bottom;
    const BOOL bBottom = bColumns && rectItem.bottom >= rectClip.top && rectItem.bottom <= rectClip.bottom;
    if (bLeft) PrintLine(pDC, rectItem.left, rectItem.top, rectItem.left, rectItem.bottom);
    if (bRight) PrintLine(pDC, rectItem.right, rectItem.top, rectItem.right, rectItem.bottom);
    if (bTop) PrintLine(pDC, rectItem.left, rectItem.top, rectItem.right, rectItem.top);
    if (bBottom) PrintLine(pDC, rectItem.left, rectItem.bottom, rectItem.right, rectItem.bottom);
}

void CQelPGridCtrl::PrintSelectAllArea(CDC* pDC, CPrintInfo*) {
    if (m_rectPrintSelectAll.IsRectEmpty()) return;
    pDC->FillSolidRect(m_rectPrintSelectAll, GetPrintColor(PrintHeaderBack));
    CPen pen(PS_SOLID, m_PrintInfo.nHorzScale, GetPrintColor(PrintHeaderLine));
    CPen* pOldPen = pDC->SelectObject(&pen);
    FrameEdges(pDC, m_rectPrintSelectAll);
    pDC->SelectObject(pOldPen);
}

// ---- Rows -------------------------------------------------------------------------------------

void CQelPGridCtrl::PrintRows(CDC* pDC, CPrintInfo* pInfo) {
    if (pInfo == NULL) return;
    const int nIndex = (int)pInfo->m_nCurPage - 1;
    if (nIndex < 0 || nIndex >= m_arrPrintPages.GetSize()) return;
    const CQelPGridPage& page = m_arrPrintPages[nIndex];
    CPen pen(PS_SOLID, m_PrintInfo.nHorzScale, GetPrintColor(PrintGridLine));
    CPen* pOldPen = pDC->SelectObject(&pen);

    // The band's height: the real heights of its rows as the page placed
    // them (multi-line rows are taller than the row height, a derived row
    // places itself), at most the data area.
    int nBandHeight = 0;
    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    POSITION posFirst = NULL;
    if (m_bVirtualMode) {
        nBandHeight = page.m_nTotal * m_nPrintRowHeight;
    } else {
        posFirst = lst.FindIndex(page.m_nFirstRow);
        POSITION pos = posFirst;
        for (int i = 0; pos != NULL && i < page.m_nTotal; i++) nBandHeight += lst.GetNext(pos)->GetRect().Height();
    }
    const int nLeft = m_rectPrintList.left - m_nPrintOffsetX;
    const CRect rectBand(
        nLeft, m_rectPrintList.top,
        std::min<int>(nLeft + PrintScaledX(GetColumnsInfo().GetTotalWidth()), m_rectPrintList.left + page.m_nWidth),
        std::min<int>(m_rectPrintList.top + nBandHeight, m_rectPrintList.bottom));
    CRect rectPage;
    rectPage.IntersectRect(m_rectPrintList, rectBand);
    m_PrintInfo.rectPage = rectPage;

    if (m_bVirtualMode) {
        for (int i = 0; i < page.m_nTotal; i++) {
            const int nId = page.m_nFirstRow + i;
            CQelPGridRow* pRow = m_PrintCache.GetRow(nId);
            if (pRow == NULL) {
                pRow = CreateVirtualRow(nId);
                if (pRow == NULL) continue;
                if (!m_PrintCache.SetRow(nId, pRow)) {
                    delete pRow;
                    break;
                }
            }
            m_nPrintRowCounter = nId;
            int y = m_rectPrintList.top - 1 + m_nPrintRowHeight * i;
            pRow->Reposition(y);
            PrintRow(pDC, pInfo, pRow);
            PrintRowHeaderCell(pDC, pInfo, pRow);
        }
    } else {
        POSITION pos = posFirst;
        for (int i = 0; pos != NULL && i < page.m_nTotal; i++) {
            CQelPGridRow* pRow = lst.GetNext(pos);
            if (!PrintRow(pDC, pInfo, pRow)) break;
            PrintRowHeaderCell(pDC, pInfo, pRow);
        }
    }
    DrawMergedBlocks(pDC);
    pDC->SelectObject(pOldPen);
}

BOOL CQelPGridCtrl::PrintRow(CDC* pDC, CPrintInfo*, CQelPGridRow* pRow) {
    if (pRow == NULL) return TRUE;
    const CRect rectRow = pRow->GetRect();
    if (rectRow.IsRectEmpty()) return TRUE;
    if (rectRow.top >= m_rectPrintList.bottom) return FALSE;
    if (rectRow.bottom < m_rectPrintList.top) return TRUE;
    const int nScaleX = m_PrintInfo.nHorzScale;
    const int nScaleY = m_PrintInfo.nVertScale;
    const CRect rectPage(m_PrintInfo.rectPage);
    const int nIndent = pRow->GetHierarchyLevel() * GetLevelIndent() * nScaleX;

    // The indent strip at the row's left, up to the first column's start.
    int nStripRight = rectRow.left + nIndent + GetRowIndent() * nScaleX;
    const int nFirstColumn = GetColumnsInfo().GetColumnAtPos(0);
    if (nFirstColumn >= 0) {
        const int nSpan = GetColumnsInfo().GetColumnWidth(nFirstColumn) + GetGroupsIndent() + GetRowIndent();
        if (nSpan > 0) nStripRight = std::min(nStripRight, (int)rectRow.left + nSpan * nScaleX);
    }
    CRect rectStrip(rectRow.left, rectRow.top + nScaleY, nStripRight, rectRow.bottom + nScaleY);
    rectStrip.IntersectRect(rectStrip, m_rectPrintList);
    if (rectStrip.Width() > 0) pDC->FillSolidRect(rectStrip, GetPrintColor(PrintIndentFill));

    const BOOL bLarge = pRow->IsGroup();
    if (!pRow->HasValueField()) {
        CRect rectFill(rectRow.left + nIndent, rectRow.top + nScaleY, rectRow.right, rectRow.bottom);
        rectFill.IntersectRect(rectFill, rectPage);
        const COLORREF clrOldBack = pDC->GetBkColor();
        if (!rectFill.IsRectEmpty()) pDC->FillSolidRect(rectFill, GetPrintColor(PrintRowBack));
        if (bLarge && !rectFill.IsRectEmpty())
            pDC->FillSolidRect(
                CRect(rectFill.left, rectFill.bottom - nScaleY, rectFill.right, rectFill.bottom + nScaleY),
                GetPrintColor(PrintGroupLine));
        pDC->SetBkColor(clrOldBack);
    }

    CRect rectName = rectRow;
    if (bLarge && m_bShowExpandBoxes) {
        CRect rectBox(rectRow.left + nIndent, rectRow.top, rectRow.left + nIndent + m_nPrintExpandBoxSize,
                      rectRow.bottom);
        rectBox.IntersectRect(rectBox, rectPage);
        if (rectBox.Width() > 0) {
            pRow->OnDrawExpandBox(pDC, rectBox);
            rectName.left = rectBox.right;
        }
    }
    if (rectName.Width() > 0) {
        CFont* pOldFont =
            bLarge && m_hPrintFontBold != NULL ? pDC->SelectObject(CFont::FromHandle(m_hPrintFontBold)) : NULL;
        pRow->OnPrintName(pDC, rectName);
        if (pOldFont != NULL) pDC->SelectObject(pOldFont);
    }
    if (pRow->HasValueField()) pRow->OnPrintItems(pDC, rectRow);
    return TRUE;
}

void CQelPGridCtrl::PrintRowHeaderCell(CDC* pDC, CPrintInfo* pInfo, CQelPGridRow* pRow) {
    if (pRow == NULL || m_rectPrintRowHeader.IsRectEmpty()) return;
    const CRect rectCell(m_rectPrintRowHeader.left, pRow->GetRect().top, m_rectPrintRowHeader.right,
                         pRow->GetRect().bottom);
    CRect rectShown;
    if (!rectShown.IntersectRect(rectCell, m_rectPrintRowHeader)) return;
    const COLORREF clrOldText = pDC->GetTextColor();
    pDC->FillSolidRect(rectShown, GetPrintColor(PrintHeaderBack));
    CPen pen(PS_SOLID, m_PrintInfo.nHorzScale, GetPrintColor(PrintHeaderLine));
    CPen* pOldPen = pDC->SelectObject(&pen);
    FrameEdges(pDC, rectShown);
    if (m_bLineNumbers) PrintRowHeaderItem(pDC, pInfo, pRow, rectCell);
    pDC->SelectObject(pOldPen);
    pDC->SetTextColor(clrOldText);
}

void CQelPGridCtrl::PrintRowHeaderItem(CDC* pDC, CPrintInfo*, CQelPGridRow* pRow, CRect rect) {
    rect.DeflateRect(3 * m_PrintInfo.nHorzScale, 0);
    CRect rectClip;
    if (!rectClip.IntersectRect(rect, m_rectPrintRowHeader)) return;
    const CString strText = GetRowNumberText(pRow);
    TEXTMETRIC tm = {};
    pDC->GetTextMetrics(&tm);
    const int y = pRow->GetLinesNumber() <= 1 ? rect.top + (rect.Height() - tm.tmHeight + tm.tmDescent) / 2
                                              : rect.top + 3 * m_PrintInfo.nHorzScale;
    pDC->SetTextColor(GetPrintColor(PrintText));
    const UINT nOldAlign = pDC->SetTextAlign(TA_LEFT | TA_TOP);
    pDC->ExtTextOut(rect.left, y, ETO_CLIPPED, rectClip, strText, NULL);
    pDC->SetTextAlign(nOldAlign);
}
