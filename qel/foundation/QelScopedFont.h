// Selects a font into a DC for a scope (the display record's regular font when
// none is given); the previous font comes back at the end.
#pragma once
#include <afxwin.h>

#include "QelGlobalData.h"

class QelScopedFont {
public:
    QelScopedFont(CDC* pDC, CFont* pFont = NULL) : m_pDC(pDC) {
        HGDIOBJ font = pFont ? pFont->GetSafeHandle() : g_QelGlobalData.fontRegular.GetSafeHandle();
        m_hOld = (m_pDC && font) ? ::SelectObject(m_pDC->GetSafeHdc(), font) : NULL;
    }
    ~QelScopedFont() {
        if (m_hOld) ::SelectObject(m_pDC->GetSafeHdc(), m_hOld);
    }
    QelScopedFont(const QelScopedFont&) = delete;
    QelScopedFont& operator=(const QelScopedFont&) = delete;

private:
    CDC* m_pDC;      // the DC painted on
    HGDIOBJ m_hOld;  // the font selected before
};
