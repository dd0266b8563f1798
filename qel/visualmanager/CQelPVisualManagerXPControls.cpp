// CQelPVisualManagerXP: the push button (slot 457), which every later look
// of the line falls back to at 8 bits per pixel or under high contrast.
#include "CQelPButton.h"
#include "CQelPVisualManagerXP.h"
#include "QelGlobalData.h"

BOOL CQelPVisualManagerXP::OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) {
    if (pDC == NULL) return CQelPVisualManager::OnDrawPushButton(pDC, rect, pButton, clrText);

    const QelGlobalData& gd = g_QelGlobalData;
    HWND hWnd = pButton != NULL ? pButton->GetSafeHwnd() : NULL;
    const BOOL bDisabled = hWnd != NULL && !::IsWindowEnabled(hWnd);
    const BOOL bFocused = hWnd != NULL && ::GetFocus() == hWnd;
    const BOOL bPressed = pButton != NULL && pButton->IsPressed();
    const BOOL bChecked = hWnd != NULL && ::SendMessage(hWnd, BM_GETCHECK, 0, 0) != 0;
    const BOOL bHighlighted = pButton != NULL && pButton->m_bHighlighted;
    const BOOL bDefault = pButton != NULL && pButton->IsDefaultButton(TRUE);

    COLORREF clrFill;
    COLORREF clrFrame;
    if (bDisabled) {
        clrFill = gd.clrThemeFace;
        clrFrame = gd.clrThemeShadow;
        pDC->FillSolidRect(rect, clrFill);
    } else if (bPressed || bChecked) {
        clrFill = clrHighlightPressed;
        clrFrame = clrHighlightBorder;
        pDC->FillRect(rect, &brHighlightPressed);
    } else if (bHighlighted || bFocused) {
        clrFill = clrHighlight;
        clrFrame = clrHighlightBorder;
        pDC->FillRect(rect, &brHighlight);
    } else {
        clrFill = gd.clrThemeFace;
        clrFrame = bDefault ? clrHighlightBorder : gd.clrThemeDkShadow;
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    }
    pDC->Draw3dRect(rect, clrFrame, clrFrame);

    // Dark fills take white text; the caller's colour stays on light ones.
    if (GetRValue(clrFill) <= 128 || GetGValue(clrFill) <= 128 || GetBValue(clrFill) <= 128)
        clrText = RGB(255, 255, 255);
    return TRUE;
}
