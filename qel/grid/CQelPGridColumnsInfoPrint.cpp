// The column table's header item on paper: the name, the sort glyph and the
// item's left edge, each clipped to the part of the item the page shows. The
// grid's page header (CQelPGridCtrlPrintPage.cpp) calls it per column.
#include <afxdlgs.h>

#include <algorithm>

#include "CQelPGridColumnsInfo.h"
#include "CQelPGridCtrl.h"
#include "CQelPGridItem.h"
#include "CQelPMenuImages.h"

namespace {

// Share of the sort glyph's box side taken off at its top and at its bottom.
const double PrintSortGlyphInset = 0.134;
// The menu glyphs of an ascending and a descending sort.
const int PrintSortGlyphAscending = 7;
const int PrintSortGlyphDescending = 0;

}  // namespace

void CQelPGridColumnsInfo::PrintColumn(CDC* pDC, int nColumn, CRect rectItem, CRect rectClip) {
    CQelPGridCtrl* pGrid = m_pWndList;
    if (pGrid == NULL || pDC == NULL) return;

    CRect rectText = rectItem;
    rectText.DeflateRect(pGrid->PrintLengthX(3), 0);
    const COLORREF clrOld = pDC->SetTextColor(pGrid->GetPrintColor(8));
    UINT uiFormat = DT_END_ELLIPSIS | DT_NOPREFIX;
    const int nAlign = GetHeaderAlign(nColumn);
    if ((nAlign & QelGridAlignCenter) != 0)
        uiFormat |= DT_CENTER;
    else if ((nAlign & QelGridAlignRight) != 0)
        uiFormat |= DT_RIGHT;
    uiFormat |= IsHeaderMultiLine(nColumn) ? DT_WORDBREAK : DT_SINGLELINE;
    pGrid->DrawItemText(pDC, GetColumnName(nColumn), rectText, uiFormat, &rectClip);
    pDC->SetTextColor(clrOld);

    const int nDirection = GetSortState(nColumn);
    if (nDirection != 0) {
        CRect rectGlyph = rectItem;
        rectGlyph.bottom = std::min<int>(rectGlyph.bottom, rectGlyph.top + pGrid->GetPrintRowHeight());
        const int nInset = pGrid->PrintLengthX(5);
        rectGlyph.DeflateRect(nInset, nInset);
        rectGlyph.left = std::max<int>(rectGlyph.left, rectGlyph.right - rectGlyph.Height());
        const int nShrink = (int)(rectGlyph.Width() * PrintSortGlyphInset);
        rectGlyph.DeflateRect(0, nShrink);
        rectGlyph.NormalizeRect();
        CRect rectShown;
        if (rectShown.IntersectRect(rectGlyph, rectClip))
            CQelPMenuImages::DrawCentered(pDC, nDirection > 0 ? PrintSortGlyphAscending : PrintSortGlyphDescending,
                                          rectShown, CQelPMenuImages::ImageBlack, rectShown.Size());
    }

    if (rectItem.left >= rectClip.left && rectItem.left <= rectClip.right) {
        pDC->MoveTo(rectItem.left, rectItem.top);
        pDC->LineTo(rectItem.left, rectItem.bottom);
    }
}
