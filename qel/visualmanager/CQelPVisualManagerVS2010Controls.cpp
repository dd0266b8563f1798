// CQelPVisualManagerVS2010: the push button (slot 457), a rounded rectangle
// in the look's highlight brushes. Without the flat-colour condition, or
// while the dialog brush does not exist, the XP button is drawn.
#include "CQelPButton.h"
#include "CQelPVisualManagerVS2010.h"
#include "QelGlobalData.h"

BOOL CQelPVisualManagerVS2010::OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) {
    // A button standing on glass is the XP look's.
    const BOOL bOnGlass = pButton != NULL && pButton->GetSafeHwnd() != NULL && pButton->m_bOnGlass;
    if (pDC == NULL || !IsFlatColorDisplay() || bOnGlass || brDialogBack.GetSafeHandle() == NULL)
        return CQelPVisualManagerVS2008::OnDrawPushButton(pDC, rect, pButton, clrText);

    QelGlobalData& gd = g_QelGlobalData;
    HWND hWnd = pButton != NULL ? pButton->GetSafeHwnd() : NULL;
    if (hWnd != NULL) gd.PaintParentBackground(pButton, pDC, &rect);

    CPen penShadow(PS_SOLID, 1, gd.clrThemeShadow);
    CPen penBorder(PS_SOLID, 1, clrMenuItemBorder);
    CPen* pPen = &penShadow;
    CBrush* pBrush = &gd.brThemeFace;
    if (hWnd != NULL && ::IsWindowEnabled(hWnd)) {
        const BOOL bFocused = ::GetFocus() == hWnd;
        const BOOL bChecked = ::SendMessage(hWnd, BM_GETCHECK, 0, 0) != 0;
        const BOOL bPressed = pButton->IsPressed();
        const BOOL bHot = pButton->m_bHighlighted;
        if (bChecked && !bFocused && !bPressed && !bHot) {
            pBrush = &brHighlightChecked;
            pPen = &penSeparator;
        } else if (bPressed) {
            pBrush = &brHighlightDn;
            pPen = &penBorder;
        } else if (bHot || bFocused) {
            pBrush = &brHighlight;
            pPen = &penBorder;
        } else if (pButton->IsDefaultButton(TRUE))
            pPen = &penBorder;
    }
    CPen* pOldPen = pDC->SelectObject(pPen);
    CBrush* pOldBrush = pDC->SelectObject(pBrush);
    pDC->RoundRect(rect, CPoint(5, 5));
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    clrText = gd.clrThemeText;
    return TRUE;
}
