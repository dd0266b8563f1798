// QelBaseLookParts: what the looks' drawing sources share: a scope that
// gives a device context its caller's clip region back, a brush fill that
// tells whether it filled, a one-pixel pen line, a transparent text in a
// font and colour, a tab's outline and colour band, and the icon and
// one-line text of a tasks-pane task, the lines of a grid's caption row and
// the arrow of a ribbon category's scroll button.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

class CQelPBaseRibbonElement;
class CQelPGridCtrl;

namespace QelBaseLook {

// The lines of a grid's caption row: one at its right end and two along its
// top and bottom, each in the grid's own caption-row line colour where it
// has one, else in clrLine (CQelPVisualManagerGrid.cpp).
void DrawGridCaptionRowLines(CDC* pDC, const CRect& rect, CQelPGridCtrl* pGrid, COLORREF clrLine);

// The large menu arrow of a ribbon category's scroll button: up or down for
// a vertical scroll, else left or right, mirrored right to left
// (CQelPVisualManagerRibbonDraw.cpp).
int RibbonCategoryScrollGlyph(CQelPBaseRibbonElement* pScroll);

// Saves the clip region of a device context and selects it again when the
// scope ends (no region when the caller had none), so that a drawing slot can
// narrow the clip for a while without changing the caller's.
class ScopedClipRegion {
public:
    explicit ScopedClipRegion(CDC* pDC) : m_hDC(pDC != NULL ? pDC->GetSafeHdc() : NULL), m_hRgn(NULL) {
        if (m_hDC == NULL) return;
        m_hRgn = ::CreateRectRgn(0, 0, 0, 0);
        if (::GetClipRgn(m_hDC, m_hRgn) != 1) {
            ::DeleteObject(m_hRgn);
            m_hRgn = NULL;
        }
    }
    ~ScopedClipRegion() {
        if (m_hDC == NULL) return;
        ::SelectClipRgn(m_hDC, m_hRgn);  // copies the region; NULL removes the clip
        if (m_hRgn != NULL) ::DeleteObject(m_hRgn);
    }
    ScopedClipRegion(const ScopedClipRegion&) = delete;
    ScopedClipRegion& operator=(const ScopedClipRegion&) = delete;

private:
    HDC m_hDC;    // the device context, NULL when none was given
    HRGN m_hRgn;  // the caller's clip region, NULL when it had none
};

// Fills a rectangle with a brush when there is one; FALSE when nothing was filled.
inline BOOL FillWithBrush(CDC* pDC, const CRect& rect, CBrush* pBrush) {
    if (pDC == NULL || pBrush == NULL || pBrush->GetSafeHandle() == NULL) return FALSE;
    return ::FillRect(pDC->GetSafeHdc(), rect, (HBRUSH)pBrush->GetSafeHandle()) != 0;
}

// A one-pixel solid line from (x1, y1) to (x2, y2), the end point left out.
inline void DrawPenLine(CDC* pDC, int x1, int y1, int x2, int y2, COLORREF clr) {
    CPen pen(PS_SOLID, 1, clr);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(pOldPen);
}

// Draws a text transparently in a font and colour; the device context's
// font, background mode and text colour are given back.
inline void DrawTextIn(CDC* pDC, CFont* pFont, COLORREF clrText, const CString& strText, CRect rect, UINT nFormat) {
    CFont* pOldFont = pDC->SelectObject(pFont);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    pDC->DrawText(strText, rect, nFormat);
    pDC->SetTextColor(clrOld);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

// A tab's rectangle one pixel longer towards the content (down for tabs
// above the content, up for tabs below it), so that it joins the page.
inline CRect TabJoinedToContent(CRect rectTab, BOOL bAbove) {
    if (bAbove) {
        rectTab.bottom++;
    } else {
        rectTab.top--;
    }
    return rectTab;
}

// The outline of a joined tab: its two sides and the edge away from the
// content, open towards the content.
inline void DrawTabOutlineOpenTowardsContent(CDC* pDC, const CRect& rectJoined, BOOL bAbove, COLORREF clr) {
    const int yOuter = bAbove ? rectJoined.top : rectJoined.bottom - 1;
    const int yInnerEnd = bAbove ? rectJoined.bottom : rectJoined.top - 1;  // left out
    DrawPenLine(pDC, rectJoined.left, yOuter, rectJoined.left, yInnerEnd, clr);
    DrawPenLine(pDC, rectJoined.left, yOuter, rectJoined.right, yOuter, clr);
    DrawPenLine(pDC, rectJoined.right - 1, yOuter, rectJoined.right - 1, yInnerEnd, clr);
}

// A band of a tab's own colour along its top or bottom edge: a sixth of the
// tab's height, at least 3 pixels, nInset pixels in from each side. The
// tab's rectangle (its label's room) loses the band.
inline void FillTabColorBand(CDC* pDC, CRect& rectTab, BOOL bTopEdge, int nInset, COLORREF clr) {
    const int nBand = rectTab.Height() / 6 > 3 ? rectTab.Height() / 6 : 3;
    CRect rectBand = rectTab;
    rectBand.DeflateRect(nInset, 0);
    if (bTopEdge) {
        rectBand.bottom = rectBand.top + nBand;
        rectTab.top += nBand;
    } else {
        rectBand.top = rectBand.bottom - nBand;
        rectTab.bottom -= nBand;
    }
    pDC->FillSolidRect(rectBand, clr);
}

// A text as one line: carriage returns and line feeds left out.
inline CString WithoutLineBreaks(const CString& strText) {
    CString str = strText;
    str.Remove(L'\r');
    str.Remove(L'\n');
    return str;
}

// Draws image nIcon of a task image list transparently with its top-left at
// pt; the width it took, 0 when nothing was drawn (no index, no list, or
// images without width).
inline int DrawTaskIcon(CDC* pDC, CImageList* pIcons, int nIcon, CPoint pt) {
    if (nIcon < 0 || pIcons == NULL || pIcons->GetSafeHandle() == NULL) return 0;
    int cx = 0, cy = 0;
    ::ImageList_GetIconSize(pIcons->GetSafeHandle(), &cx, &cy);
    if (cx <= 0) return 0;
    ::ImageList_Draw(pIcons->GetSafeHandle(), nIcon, pDC->GetSafeHdc(), pt.x, pt.y, ILD_TRANSPARENT);
    return cx;
}

// A separator task: a line with the pen across the task at its vertical middle.
inline void DrawTaskSeparator(CDC* pDC, const CRect& rectTask, CPen* pPen) {
    CPen* pOldPen = pDC->SelectObject(pPen);
    const int y = (rectTask.top + rectTask.bottom) / 2;
    pDC->MoveTo(rectTask.left, y);
    pDC->LineTo(rectTask.right, y);
    pDC->SelectObject(pOldPen);
}

// The text of a task: word-wrapped as it stands, or as one line with an
// ellipsis when it does not fit.
inline void DrawTaskText(CDC* pDC, CFont* pFont, COLORREF clrText, const CString& strText, CRect rect, BOOL bWrap) {
    if (bWrap) {
        DrawTextIn(pDC, pFont, clrText, strText, rect, DT_WORDBREAK);
    } else {
        DrawTextIn(pDC, pFont, clrText, WithoutLineBreaks(strText), rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
}

}  // namespace QelBaseLook
