// Selects a pen into a DC for a scope: a new pen (deleted at the end) or a
// given one (or none when NULL); the previous pen comes back at the end.
#pragma once
#include <afxwin.h>

class QelScopedPen {
public:
    QelScopedPen(CDC* pDC, COLORREF clr, int nWidth = 1, int nStyle = PS_SOLID)
        : m_pDC(pDC), m_hPen(::CreatePen(nStyle, nWidth, clr)), m_bOwned(TRUE) {
        m_hOld = (m_pDC && m_hPen) ? ::SelectObject(m_pDC->GetSafeHdc(), m_hPen) : NULL;
    }
    QelScopedPen(CDC* pDC, CPen* pPen)
        : m_pDC(pDC), m_hPen(pPen ? (HPEN)pPen->GetSafeHandle() : NULL), m_bOwned(FALSE) {
        m_hOld = (m_pDC && m_hPen) ? ::SelectObject(m_pDC->GetSafeHdc(), m_hPen) : NULL;
    }
    ~QelScopedPen() {
        if (m_hOld) ::SelectObject(m_pDC->GetSafeHdc(), m_hOld);
        if (m_bOwned && m_hPen) ::DeleteObject(m_hPen);
    }
    QelScopedPen(const QelScopedPen&) = delete;
    QelScopedPen& operator=(const QelScopedPen&) = delete;

private:
    CDC* m_pDC;      // the DC painted on
    HPEN m_hPen;     // the pen selected for the scope
    BOOL m_bOwned;   // made here, deleted at the end
    HGDIOBJ m_hOld;  // the pen selected before
};
