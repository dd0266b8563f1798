// QelTextColorScope: a DC's text colour set for the length of a scope and put
// back when it ends. Ribbon elements draw their labels in a colour the look
// answers, where QelNoColor means "keep the DC's colour"; the scope then
// leaves the DC alone.
#pragma once
#include <afxwin.h>

#include "QelNoColor.h"

class QelTextColorScope {
public:
    QelTextColorScope(CDC* pDC, COLORREF clrText) : m_pDC(pDC), m_clrOld(QelNoColor) { Set(clrText); }
    ~QelTextColorScope() {
        if (m_clrOld != QelNoColor) m_pDC->SetTextColor(m_clrOld);
    }
    QelTextColorScope(const QelTextColorScope&) = delete;
    QelTextColorScope& operator=(const QelTextColorScope&) = delete;

    // Sets another colour inside the scope (QelNoColor: none); the colour put
    // back at the end stays the one the DC had before the scope.
    void Set(COLORREF clrText) {
        if (clrText == QelNoColor || m_pDC == NULL) return;
        COLORREF clrPrevious = m_pDC->SetTextColor(clrText);
        if (m_clrOld == QelNoColor) m_clrOld = clrPrevious;
    }

private:
    CDC* m_pDC;         // the DC drawn into
    COLORREF m_clrOld;  // its colour before the scope; QelNoColor while nothing was set
};
