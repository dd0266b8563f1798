// The library's dialog colour button.
#include "CQelPColorButton.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPColorButton, CQelPButton)

namespace {
// The box lies this far inside the button's content rectangle.
const int kColorBoxInset = 2;
}  // namespace

CQelPColorButton::CQelPColorButton() : m_Color(QelNoColor), m_ColorAutomatic(RGB(0, 0, 0)) {}

void CQelPColorButton::SetColor(COLORREF color) {
    if (color == m_Color) return;
    m_Color = color;
    if (GetSafeHwnd() != NULL) Invalidate();
}

void CQelPColorButton::OnDrawContent(CDC* pDC, CRect rect, UINT /*uiState*/) {
    if (pDC == NULL) return;
    rect.DeflateRect(kColorBoxInset, kColorBoxInset);
    if (rect.IsRectEmpty()) return;
    const BOOL bDisabled = GetSafeHwnd() != NULL && !IsWindowEnabled();
    const COLORREF color =
        bDisabled ? g_QelGlobalData.clrBtnFace : (m_Color == QelNoColor ? m_ColorAutomatic : m_Color);
    pDC->FillSolidRect(rect, color);
    const COLORREF clrFrame = bDisabled ? g_QelGlobalData.clrGrayedText : g_QelGlobalData.clrBtnShadow;
    pDC->Draw3dRect(rect, clrFrame, clrFrame);
}
