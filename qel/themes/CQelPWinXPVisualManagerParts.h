// What the Windows-theme look's drawing files share: the device-context
// scope every themed drawing runs in, and the state of push-button-like parts.
#pragma once

#include <afxwin.h>

#include "QelBaseLookParts.h"

namespace QelWinXPLook {

const int kBorderColor = 3801;  // TMT_BORDERCOLOR
const int kTextColor = 3803;    // TMT_TEXTCOLOR

// Toolbar-button style bits.
const UINT kChecked = 0x10000;   // TBBS_CHECKED
const UINT kPressed = 0x20000;   // TBBS_PRESSED
const UINT kDisabled = 0x40000;  // TBBS_DISABLED

// Gives the device context back, when the scope ends, with the text colour,
// background mode and clip region it had when the scope began, whichever
// path the drawing took.
class DcScope {
public:
    explicit DcScope(CDC* pDC)
        : m_hDC(pDC != NULL ? pDC->GetSafeHdc() : NULL),
          m_clip(pDC),
          m_clrText(m_hDC != NULL ? ::GetTextColor(m_hDC) : 0),
          m_nBkMode(m_hDC != NULL ? ::GetBkMode(m_hDC) : 0) {}
    ~DcScope() {
        if (m_hDC == NULL) return;
        ::SetTextColor(m_hDC, m_clrText);
        ::SetBkMode(m_hDC, m_nBkMode);
    }
    DcScope(const DcScope&) = delete;
    DcScope& operator=(const DcScope&) = delete;

private:
    HDC m_hDC;
    QelBaseLook::ScopedClipRegion m_clip;
    COLORREF m_clrText;
    int m_nBkMode;
};

// Push-button-like parts: 4 disabled, 3 pressed, 2 hot, 1 normal.
inline int ButtonState(BOOL bDisabled, BOOL bPressed, BOOL bHot) { return bDisabled ? 4 : bPressed ? 3 : bHot ? 2 : 1; }

}  // namespace QelWinXPLook
