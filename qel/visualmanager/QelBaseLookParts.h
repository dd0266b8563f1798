// QelBaseLookParts: what the base look's drawing sources share: a scope that
// gives a device context its caller's clip region back, a brush fill that
// tells whether it filled, and a one-pixel pen line.
#pragma once

#include <afxwin.h>

namespace QelBaseLook {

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

}  // namespace QelBaseLook
