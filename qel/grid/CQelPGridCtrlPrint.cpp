// The grid's print state and pagination: the print fonts and colours, the
// margins, the print lengths and areas in printer pixels, and the cutting
// of the rows into bands that fit a page and of each band into slices of
// the columns that fit the paper's width.
//
// Printer units: every screen length becomes MulDiv(length, printer
// LOGPIXELS, screen LOGPIXELS), the printer's read from the printer DC's
// attribute DC and the screen's from the screen DC, each time.
#include <afxdlgs.h>

#include <algorithm>

#include "CQelPGridCtrl.h"
#include "CQelPGridRow.h"

namespace {

// The printer's and the screen's resolution on one axis.
struct PrintRatio {
    int nPrinter;
    int nScreen;
};

PrintRatio RatioOf(CDC* pPrintDC, int nIndex) {
    PrintRatio ratio = {1, 1};
    HDC hScreen = ::GetDC(NULL);
    ratio.nScreen = ::GetDeviceCaps(hScreen, nIndex);
    ::ReleaseDC(NULL, hScreen);
    if (pPrintDC != NULL && pPrintDC->m_hAttribDC != NULL)
        ratio.nPrinter = AfxGetDeviceCaps(pPrintDC->m_hAttribDC, nIndex);
    if (ratio.nScreen <= 0 || ratio.nPrinter <= 0) ratio.nPrinter = ratio.nScreen = 1;
    return ratio;
}

// The print colours in their order: (unused) text, header line, header
// background, group line, (unused), indent fill, row background, grid line,
// text.
const COLORREF PrintColors[9] = {RGB(0, 0, 0),       RGB(128, 128, 128), RGB(255, 255, 255),
                                 RGB(128, 128, 128), RGB(255, 255, 255), RGB(192, 192, 192),
                                 RGB(255, 255, 255), RGB(192, 192, 192), RGB(0, 0, 0)};

}  // namespace

int CQelPGridCtrl::PrintScaledX(int nValue) const {
    const PrintRatio ratio = RatioOf(m_pPrintDC, LOGPIXELSX);
    return ::MulDiv(nValue, ratio.nPrinter, ratio.nScreen);
}

int CQelPGridCtrl::PrintScaledY(int nValue) const {
    const PrintRatio ratio = RatioOf(m_pPrintDC, LOGPIXELSY);
    return ::MulDiv(nValue, ratio.nPrinter, ratio.nScreen);
}

// ---- The job ---------------------------------------------------------------------------

void CQelPGridCtrl::BeginPrintJob(CDC* pPrintDC) {
    m_bIsPrinting = pPrintDC != NULL;
    m_pPrintDC = pPrintDC;
}

void CQelPGridCtrl::EndPrintJob() {
    DeletePrintFonts(m_pPrintDC, m_pPrintInfo);
    m_bIsPrinting = FALSE;
    m_pPrintDC = NULL;
    if (GetSafeHwnd() != NULL) AdjustLayout();
}

void CQelPGridCtrl::OnBeginPrinting(CPrintInfo* pInfo, int nFirstRow, int nLastRow) {
    m_nPrintItemHeight = 0;
    m_nPrintRowHeight = m_nPrintLargeRowHeight = m_nPrintGroupByBoxHeight = 0;
    m_nPrintRowHeaderWidth = m_nPageHeaderHeight = m_nPageFooterHeight = 0;
    m_rectPrintHeader.SetRectEmpty();
    m_rectPrintRowHeader.SetRectEmpty();
    m_rectPrintSelectAll.SetRectEmpty();
    m_rectPrintList.SetRectEmpty();
    m_PrintCache.Clear();
    m_nPrintOffsetX = m_nPrintOffsetY = 0;
    m_pPrintInfo = pInfo;
    m_PrintInfo.Reset();
    m_PrintInfo.nFirstRow = std::min(nFirstRow, nLastRow);
    m_PrintInfo.nLastRow = std::max(nFirstRow, nLastRow);
    m_PrintInfo.nFirstColumn = 0;
    m_PrintInfo.nLastColumn = GetColumnsInfo().GetColumnCount(TRUE) - 1;
    m_nPrintRowCounter = -1;
    if (pInfo != NULL) pInfo->m_lpUserData = &m_PrintInfo;
}

void CQelPGridCtrl::GetPageMargins(CRect& rectMargins, CDC* pDC, CPrintInfo*) {
    HDC hAttrib = pDC != NULL ? pDC->m_hAttribDC : NULL;
    const int nX = hAttrib != NULL ? AfxGetDeviceCaps(hAttrib, LOGPIXELSX) : 0;
    const int nY = hAttrib != NULL ? AfxGetDeviceCaps(hAttrib, LOGPIXELSY) : 0;
    rectMargins.SetRect((int)(nX * 0.5), (int)(nY * 0.5), (int)(nX * 0.5), (int)(nY * 0.5));
}

// ---- Fonts and colours ---------------------------------------------------------------------

void CQelPGridCtrl::InitPrintColors() {
    for (int i = 0; i < 9; i++) m_clrPrint[i] = PrintColors[i];
}

void CQelPGridCtrl::CreatePrintFonts(CDC* pDC, CPrintInfo*) {
    if (m_hPrintFont != NULL && m_hPrintFontBold != NULL) {
        InitPrintColors();
        return;
    }
    HFONT hFont = GetSafeHwnd() != NULL ? (HFONT)SendMessage(WM_GETFONT) : NULL;
    if (hFont == NULL) hFont = GetDefaultFont();
    LOGFONT lf = {}, lfSystem = {};
    // Without a font, or with the system font (left to the printer), no
    // print font is made; the colours are set all the same, as a page
    // printed with colours of -1 would take whatever its DC held.
    if (hFont == NULL || ::GetObject(hFont, sizeof(lf), &lf) == 0) {
        InitPrintColors();
        return;
    }
    ::GetObject(::GetStockObject(SYSTEM_FONT), sizeof(lfSystem), &lfSystem);
    if (::lstrcmpi(lf.lfFaceName, lfSystem.lfFaceName) != 0) {
        const PrintRatio ratioX = RatioOf(pDC, LOGPIXELSX);
        const PrintRatio ratioY = RatioOf(pDC, LOGPIXELSY);
        lf.lfHeight = ::MulDiv(lf.lfHeight, ratioY.nPrinter, ratioY.nScreen);
        lf.lfWidth = ::MulDiv(lf.lfWidth, ratioX.nPrinter, ratioX.nScreen);
        if (m_hPrintFont == NULL) m_hPrintFont = m_hPrintFontMade = ::CreateFontIndirect(&lf);
        if (m_hPrintFontBold == NULL) {
            lf.lfWeight = FW_BOLD;
            m_hPrintFontBold = m_hPrintFontBoldMade = ::CreateFontIndirect(&lf);
        }
    }
    InitPrintColors();
}

void CQelPGridCtrl::DeletePrintFonts(CDC*, CPrintInfo*) {
    if (m_hPrintFontMade != NULL && m_hPrintFontMade == m_hPrintFont) {
        ::DeleteObject(m_hPrintFontMade);
        m_hPrintFontMade = m_hPrintFont = NULL;
    }
    if (m_hPrintFontBoldMade != NULL && m_hPrintFontBoldMade == m_hPrintFontBold) {
        ::DeleteObject(m_hPrintFontBoldMade);
        m_hPrintFontBoldMade = m_hPrintFontBold = NULL;
    }
}

// ---- Lengths and areas -------------------------------------------------------------------------

void CQelPGridCtrl::RecalcPrintRowHeights() {
    if (m_pPrintDC == NULL) return;
    CFont* pOldFont = SelectGridFont(m_pPrintDC);
    TEXTMETRIC tm = {};
    m_pPrintDC->GetTextMetrics(&tm);
    if (pOldFont != NULL) m_pPrintDC->SelectObject(pOldFont);
    m_nPrintRowHeight = tm.tmHeight + PrintScaledY(4);
    m_nPrintLargeRowHeight = m_nPrintRowHeight;
    m_nPrintItemHeight = m_nPrintRowHeight;
    m_nPrintExpandBoxSize = m_nPrintRowHeight;
}

int CQelPGridCtrl::PrintColumnWidth(int nColumn) const {
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    int nWidth = PrintScaledX(columns.GetColumnWidth(nColumn));
    int nTreeColumn = m_nTreeColumn != -1 ? m_nTreeColumn : columns.GetColumnAtPos(0);
    if (nColumn == nTreeColumn) nWidth += (GetGroupsIndent() + GetRowIndent()) * m_PrintInfo.nHorzScale;
    return nWidth;
}

int CQelPGridCtrl::PrintRowHeight(CQelPGridRow* pRow) {
    if (pRow == NULL || !pRow->IsShownAfterFilter()) return 0;
    return pRow->m_bGroup ? m_nPrintLargeRowHeight : pRow->m_nLines * m_nPrintRowHeight;
}

// ---- Pages ------------------------------------------------------------------------------------

int CQelPGridCtrl::OnPreparePrintLayout(CDC* pDC, CPrintInfo* pInfo) {
    if (pDC != NULL) m_pPrintDC = pDC;
    // Both take their print branch (the job's printing flag is set).
    RecalcRowHeight();
    RecalcRowHeaderWidth();
    CRect rectPage = pInfo != NULL ? pInfo->m_rectDraw : CRect(0, 0, 0, 0);
    CRect rect;
    m_nPageHeaderHeight = GetPageHeaderRect(pDC, pInfo, rect) ? rect.Height() : 0;
    m_nPageFooterHeight = GetPageFooterRect(pDC, pInfo, rect) ? rect.Height() : 0;
    rectPage.top += m_nPageHeaderHeight;
    rectPage.bottom -= m_nPageFooterHeight;
    // The areas of the page, through the operations a derived grid may
    // override (the filter bar is not printed).
    CDC* pPrintDC = m_pPrintDC;
    m_nPrintGroupByBoxHeight = GetGroupByBoxRect(pPrintDC, rectPage).Height();
    m_rectPrintHeader = GetHeaderRect(pPrintDC, rectPage);
    m_rectPrintRowHeader = GetRowHeaderRect(pPrintDC, rectPage);
    m_rectPrintSelectAll = GetSelectAllRect(pPrintDC, rectPage);
    m_rectPrintList = GetListRect(pPrintDC, rectPage);
    return Paginate(pDC, pInfo);
}

int CQelPGridCtrl::Paginate(CDC*, CPrintInfo*) {
    m_PrintInfo.nHorzScale =
        ::MulDiv(1, RatioOf(m_pPrintDC, LOGPIXELSX).nPrinter, RatioOf(m_pPrintDC, LOGPIXELSX).nScreen);
    m_PrintInfo.nVertScale =
        ::MulDiv(1, RatioOf(m_pPrintDC, LOGPIXELSY).nPrinter, RatioOf(m_pPrintDC, LOGPIXELSY).nScreen);
    m_arrPrintPages.RemoveAll();
    const CRect& rectList = m_rectPrintList;

    if (m_bVirtualMode) {
        const int nLast = std::max(0, m_nVirtualRows - 1);
        int nStart = std::min(m_PrintInfo.nFirstRow, nLast);
        const int nEnd = std::min(m_PrintInfo.nLastRow, nLast);
        // At least one row a page, so that a data area lower than a row
        // still makes progress (the row is clipped).
        const int nPerPage = std::max(1, m_nPrintRowHeight > 0 ? rectList.Height() / m_nPrintRowHeight : 0);
        while (nStart <= nEnd) {
            CQelPGridPage page;
            page.m_nFirstRow = nStart;
            page.m_nRows = page.m_nTotal = std::min(nPerPage, nEnd - nStart + 1);
            page.m_nFirstColumn = m_PrintInfo.nFirstColumn;
            page.m_nLastColumn = m_PrintInfo.nLastColumn;
            CalcPageColumns(page, rectList);
            nStart += page.m_nTotal;
        }
        return (int)m_arrPrintPages.GetSize();
    }

    // Every row of the list is placed from the data area's top - 1 down by
    // its own placement (a derived row's included), the print ids counted
    // from 0; rows under collapsed parents get empty rectangles.
    CList<CQelPGridRow*, CQelPGridRow*>& lst = PlacementList();
    CArray<int, int> arrTops, arrBottoms;
    CArray<CQelPGridRow*, CQelPGridRow*> arrRows;
    m_nPrintRowCounter = 0;
    int y = rectList.top - 1;
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
        CQelPGridRow* pRow = lst.GetNext(pos);
        pRow->Reposition(y);
        const CRect& rectRow = pRow->GetRect();
        arrRows.Add(pRow);
        arrTops.Add(rectRow.IsRectEmpty() ? 0 : rectRow.top);
        arrBottoms.Add(rectRow.IsRectEmpty() ? 0 : rectRow.bottom);
    }

    // Each band starts where the row that opens it starts, so multi-line
    // rows move the bands by their real heights.
    int nBandTop = rectList.top - 1;
    CQelPGridPage band;
    band.m_nFirstRow = m_PrintInfo.nFirstRow;
    const int nLastRow = std::min<int>(m_PrintInfo.nLastRow, (int)arrRows.GetSize() - 1);
    auto flushBand = [&](const CQelPGridPage& page) {
        CQelPGridPage copy = page;
        copy.m_nFirstColumn = m_PrintInfo.nFirstColumn;
        copy.m_nLastColumn = m_PrintInfo.nLastColumn;
        CalcPageColumns(copy, CRect(rectList.left, nBandTop, rectList.right, rectList.bottom));
    };
    auto countRow = [&](int i) {
        band.m_nTotal++;
        if (arrRows[i]->m_bGroup)
            band.m_nLargeRows++;
        else
            band.m_nRows++;
    };
    for (int i = std::max(0, m_PrintInfo.nFirstRow); i <= nLastRow;) {
        if (arrTops[i] == 0 && arrBottoms[i] == 0) {
            band.m_nTotal++;  // hidden: no room, but counted
            i++;
            continue;
        }
        // The row's bottom measured in the band's own coordinates.
        const int nBottom = arrBottoms[i] - nBandTop + rectList.top - 1;
        if (nBottom < rectList.bottom) {
            countRow(i++);
            continue;
        }
        if (band.m_nRows + band.m_nLargeRows > 0) {
            // The row starts the next band.
            flushBand(band);
            nBandTop = arrTops[i];
            band = CQelPGridPage();
            band.m_nFirstRow = i;
            continue;
        }
        // A row higher than the whole data area: a page of its own, clipped,
        // and the rows after it go on.
        countRow(i);
        flushBand(band);
        nBandTop = arrBottoms[i];
        band = CQelPGridPage();
        band.m_nFirstRow = ++i;
    }
    if (band.m_nTotal > 0) flushBand(band);
    return (int)m_arrPrintPages.GetSize();
}

int CQelPGridCtrl::CalcPageColumns(CQelPGridPage& page, const CRect& rectPage) {
    const CQelPGridColumnsInfo& columns = GetColumnsInfo();
    const int W = rectPage.Width();
    const int nTotal = PrintScaledX(columns.GetTotalWidth());
    int nPos = page.m_nFirstColumn;
    int x = 0;
    int nOffset = 0;
    int nSliceFirst = nPos, nSliceLast = nPos;
    int nSlices = 0;
    auto emit = [&](int s) {
        CQelPGridPage slice = page;
        slice.m_nOffset = nOffset;
        slice.m_nWidth = s + 1;
        slice.m_nFirstColumn = nSliceFirst;
        slice.m_nLastColumn = nSliceLast;
        m_arrPrintPages.Add(slice);
        nOffset += s;
        nSliceFirst = nSliceLast = nPos;
        nSlices++;
    };
    const int nVisible = columns.GetColumnCount(TRUE);
    // A page narrower than a pixel cannot take a slice.
    while (W > 0 && nPos >= 0 && nPos < nVisible && nPos <= m_PrintInfo.nLastColumn && nOffset < nTotal) {
        const int nColumn = columns.GetColumnAtPos(nPos);
        const int w = PrintColumnWidth(nColumn);
        if (x > 0 && IsPageBreakColumn(nColumn)) {
            emit(std::min(x, W));
            x = 0;
        } else if (x > 0 && x + w > W && w <= W && !GetPrintColumnSplit(nColumn)) {
            emit(std::min(x, W));
            x = 0;
        } else if (x + w <= W) {
            nSliceLast = nPos;
            x += w;
            nPos++;
        } else {
            nSliceLast = nPos;
            emit(W);
            x -= W + 1;
        }
    }
    CQelPGridPage last = page;
    last.m_nOffset = nOffset;
    last.m_nWidth = W;
    last.m_nFirstColumn = nSliceFirst;
    last.m_nLastColumn = nSliceLast;
    m_arrPrintPages.Add(last);
    return nSlices + 1;
}
