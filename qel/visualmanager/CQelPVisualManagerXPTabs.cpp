// CQelPVisualManagerXP, tab windows: the strip behind the tabs and the
// strip's navigation buttons. A flat tab window keeps the base erase; a
// 3-D one lies on the face (the dialog background in the dialog look); the
// shaped and shapeless ones on the light face.
#include "CQelPBaseTabWnd.h"
#include "CQelPButton.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManagerXP.h"
#include "QelGlobalData.h"

namespace {

// A 3-D tab window (styles 0 and 3).
BOOL IsXPPlainTabStrip(CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    if (pTab == NULL) return FALSE;
    const int nStyle = pTab->GetTabStyle();
    return nStyle == CQelPTabWnd::STYLE_3D || nStyle == CQelPTabWnd::STYLE_3D_SCROLLED;
}

}  // namespace

void CQelPVisualManagerXP::OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL || pTabWnd->IsFlatTab()) {
        CQelPVisualManager::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    if (!IsXPPlainTabStrip(pTabWnd)) {
        pDC->FillRect(rect, &brFaceLight);
        return;
    }
    if (pTabWnd->IsDialogControl() && OnFillDialogBackground(pDC, pTabWnd->GetParent(), rect)) return;
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

void CQelPVisualManagerXP::OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pButton == NULL || pTabWnd == NULL || !pTabWnd->IsFlatTab()) {
        OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    if (pButton->IsHighlighted()) {
        OnFillHighlightedArea(pDC, rect, pButton->IsPushed() ? &brHighlightPressed : &brHighlight, NULL);
        return;
    }
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}
