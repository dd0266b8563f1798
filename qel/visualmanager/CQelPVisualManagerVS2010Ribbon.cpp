// CQelPVisualManagerVS2010: the ribbon's categories in the light menu colour
// with an outline open under the active tab and a shadow at the right, the
// text of ribbon edits on the status bar in sky blues, and lit check boxes in
// the highlight. Outside the flat colours the looks below draw them.
#include "CQelPBaseRibbonElement.h"
#include "CQelPDrawManager.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonEdit.h"
#include "CQelPRibbonEditCtrl.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPRibbonTab.h"
#include "CQelPVisualManagerVS2010.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

// The menu colour inside (right and bottom 2 pixels in), outlined in the
// shadow with a gap under the active tab, and a shadow of depth 2 on the
// right.
void CQelPVisualManagerVS2010::OnDrawRibbonCategory(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManager::OnDrawRibbonCategory(pDC, pCategory, rectCategory);
        return;
    }
    const COLORREF clrLine = g_QelGlobalData.clrThemeShadow;
    CRect rect = rectCategory;
    rect.right -= 2;
    rect.bottom -= 2;
    pDC->FillRect(rect, &brMenuLight);
    CRect rectTab(0, 0, 0, 0);
    if (pCategory != NULL && pCategory->IsActive()) rectTab = pCategory->GetTab().GetRect();
    const int L = rect.left, T = rect.top, R = rect.right - 1, B = rect.bottom - 1;
    if (rectTab.IsRectEmpty() || rectTab.right <= L || rectTab.left >= R) {
        QelBaseLook::DrawPenLine(pDC, L, T, R, T, clrLine);
    } else {
        QelBaseLook::DrawPenLine(pDC, L, T, rectTab.left + 1, T, clrLine);
        QelBaseLook::DrawPenLine(pDC, rectTab.right - 2, T, R, T, clrLine);
    }
    QelBaseLook::DrawPenLine(pDC, R, T, R, B, clrLine);
    QelBaseLook::DrawPenLine(pDC, R, B, L, B, clrLine);
    QelBaseLook::DrawPenLine(pDC, L, B, L, T, clrLine);
    CQelPDrawManager dm(*pDC);
    dm.DrawShadow(rect, 2, 100, 75, NULL, NULL, m_clrMenuShadowBase);
}

// An enabled edit on the ribbon status bar writes in sky blue, lighter while
// its element is pressed; every other edit as the base look.
COLORREF CQelPVisualManagerVS2010::GetRibbonButtonTextColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bDisabled) {
    CQelPRibbonEditCtrl* pCtrl = DYNAMIC_DOWNCAST(CQelPRibbonEditCtrl, pEditWnd);
    if (!bDisabled && pCtrl != NULL) {
        CQelPRibbonEdit& edit = pCtrl->GetOwnerRibbonEdit();
        CWnd* pBar = edit.GetParentRibbonBar();
        if (!edit.IsDisabled() && pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar)))
            return edit.IsPressed() ? RGB(174, 222, 241) : RGB(135, 206, 235);
    }
    return CQelPVisualManager::GetRibbonButtonTextColor(pEditWnd, bHighlighted, bDisabled);
}

// An enabled box under the mouse: the highlight (pressed while pressed) a
// pixel in, framed in the menu item border, the text colour kept; an idle
// one answers white. Disabled boxes as the 2003 look.
COLORREF CQelPVisualManagerVS2010::OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                                             BOOL bChecked) {
    if (!IsFlatColorDisplay() || pCheckBox == NULL || pCheckBox->IsDisabled())
        return CQelPVisualManager2003::OnDrawRibbonCheckBoxFrame(pDC, pCheckBox, rect, bChecked);
    if (!pCheckBox->IsHighlighted()) return RGB(255, 255, 255);
    if (pDC != NULL) {
        rect.DeflateRect(1, 1);
        OnFillHighlightedArea(pDC, rect, pCheckBox->IsPressed() ? &brHighlightDn : &brHighlight, NULL);
        pDC->Draw3dRect(rect, clrMenuItemBorder, clrMenuItemBorder);
    }
    return QelNoColor;
}
