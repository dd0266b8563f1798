// CQelPVisualManagerVS2005, tab windows and the tasks pane's frame: the strip
// behind the tabs (the bar's own background under a tab window on a bar),
// the active tab of the plain styles in the window colour, the frame colours
// of sloped tabs in the combo border, and the toolbox frame in the shadow.
#include "CQelPBaseControlBar.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManagerVS2005.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

int VS2005TabStyle(CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    return pTab != NULL ? pTab->GetTabStyle() : -1;
}

BOOL IsOverlappedOrSloped(int nStyle) {
    return nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || nStyle == CQelPTabWnd::STYLE_3D_VS2005;
}

}  // namespace

void CQelPVisualManagerVS2005::OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL || pTabWnd->IsFlatTab() || IsXPFallback()) {
        CQelPVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    if (IsOverlappedOrSloped(VS2005TabStyle(pTabWnd))) {
        if (pTabWnd->m_bPropSheetTabs) {
            if (pTabWnd->IsVisualManagerStyle() && OnFillDialogBackground(pDC, pTabWnd->GetParent(), rect)) return;
            pDC->FillRect(rect, const_cast<CBrush*>(&gd.brBtnFace));
        } else {
            pDC->FillRect(rect, const_cast<CBrush*>(&gd.brThemeFace));
        }
        return;
    }
    // On a bar the strip shows the bar's background, lined up with the work area's left edge.
    CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pTabWnd->GetParent());
    if (pBar == NULL) {
        pDC->FillRect(rect, const_cast<CBrush*>(&gd.brBtnFace));
        return;
    }
    CRect rectBar = rect;
    if (pTabWnd->GetSafeHwnd() != NULL) {
        CPoint ptWork(gd.rcWorkArea.left, gd.rcWorkArea.top);
        pTabWnd->ScreenToClient(&ptWork);
        if (ptWork.x < rectBar.left) rectBar.left = ptWork.x;
    }
    OnFillBarBackground(pDC, pBar, rectBar, rect, FALSE);
}

// The plain styles show the active tab in the window colour for the call.
void CQelPVisualManagerVS2005::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL) {
        CQelPVisualManager2003::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const int nStyle = VS2005TabStyle(pTabWnd);
    if (pTabWnd->IsFlatTab() || IsOverlappedOrSloped(nStyle)) {
        CPen* pOldPen = NULL;
        if (bIsActive && nStyle == CQelPTabWnd::STYLE_3D_VS2005 && penComboBorder.GetSafeHandle() != NULL)
            pOldPen = pDC->SelectObject(&penComboBorder);
        CQelPVisualManager2003::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        if (pOldPen != NULL) pDC->SelectObject(pOldPen);
        return;
    }
    const BOOL bKeepsPointerColours = nStyle == CQelPTabWnd::STYLE_POINTER && IsFlatColorDisplay();
    if (!bIsActive || pTabWnd->GetTabBkColor(iTab) != QelNoColor || bKeepsPointerColours) {
        CQelPVisualManagerXP::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const COLORREF clrOldText = pDC->SetTextColor(g_QelGlobalData.clrWindowText);
    pTabWnd->SetTabBkColor(iTab, g_QelGlobalData.clrWindow);
    CQelPVisualManagerXP::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
    pTabWnd->SetTabBkColor(iTab, QelNoColor);
    pDC->SetTextColor(clrOldText);
}

void CQelPVisualManagerVS2005::GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
    CQelPVisualManager2003::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                              clrLight, pbrFace, pbrBlack);
    if (pTabWnd != NULL && VS2005TabStyle(pTabWnd) == CQelPTabWnd::STYLE_3D_VS2005 && clrComboBorder != QelNoColor)
        clrBlack = clrComboBorder;
    clrDark = clrFace;
}

void CQelPVisualManagerVS2005::OnDrawTasksPaneBorder(CDC* pDC, const RECT* pRect) {
    if (pDC != NULL && pRect != NULL)
        pDC->Draw3dRect(pRect, g_QelGlobalData.clrThemeShadow, g_QelGlobalData.clrThemeShadow);
}
