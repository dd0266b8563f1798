// Selects a new solid brush into a DC for a scope; the previous brush comes
// back and the new one is deleted when the scope ends.
#pragma once
#include <afxwin.h>

class QelScopedBrush {
public:
    QelScopedBrush(CDC* pDC, COLORREF clr) : m_pDC(pDC), m_hBrush(::CreateSolidBrush(clr)) {
        m_hOld = (m_pDC && m_hBrush) ? ::SelectObject(m_pDC->GetSafeHdc(), m_hBrush) : NULL;
    }
    ~QelScopedBrush() {
        if (m_hOld) ::SelectObject(m_pDC->GetSafeHdc(), m_hOld);
        if (m_hBrush) ::DeleteObject(m_hBrush);
    }
    QelScopedBrush(const QelScopedBrush&) = delete;
    QelScopedBrush& operator=(const QelScopedBrush&) = delete;

private:
    CDC* m_pDC;       // the DC painted on
    HBRUSH m_hBrush;  // the brush made and owned here
    HGDIOBJ m_hOld;   // the brush selected before
};
