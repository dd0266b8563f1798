// CQelPVisualManagerVS2013, tab windows: the blue style's gradient behind the
// tool-window tabs and the flatter tool-window tabs (the active tab in the
// control background, outlined, open towards the content), dialog-like strips
// included. Document tabs, shaped tab windows and every tab without the flat
// colours keep the VS2012 drawing.
#include "CQelPBaseTabWnd.h"
#include "CQelPDrawManager.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManagerVS2013.h"
#include "QelBaseLookParts.h"
#include "QelDialogLikeTabWnd.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// A tool-window strip of 3-D tabs: plain, neither document tabs nor in the dialog look.
BOOL IsPlainToolTabWnd(CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    if (pTab == NULL || pTab->m_bIsMDITabs || IsDialogLikeTabWnd(pTab)) return FALSE;
    const int nStyle = pTab->GetTabStyle();
    return nStyle == CQelPTabWnd::STYLE_3D || nStyle == CQelPTabWnd::STYLE_3D_SCROLLED;
}

}  // namespace

void CQelPVisualManagerVS2013::OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || m_Style != QelVS2012Blue || !IsPlainToolTabWnd(pTabWnd)) {
        CQelPVisualManagerVS2012::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, m_clrMiniFrameCaption, m_clrMiniFrameBorder, TRUE);
}

void CQelPVisualManagerVS2013::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) {
    // A dialog-like strip (a property sheet's, outside visual-manager mode,
    // QelDialogLikeTabWnd.h) takes these tabs too, with its own hot fill and idle label; a sheet's
    // strip drawn as visual-manager tabs keeps the VS2012 tabs.
    if (pDC == NULL || pTabWnd == NULL || !IsFlatColorDisplay() || !IsPlainTabWnd(pTabWnd) ||
        IsThemedSheetTabWnd(pTabWnd)) {
        CQelPVisualManagerVS2012::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    if (pTabWnd->m_bIsMDITabs) {
        DrawDocumentTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bBlue = m_Style == QelVS2012Blue;
    const BOOL bDialogLike = IsDialogLikeTabWnd(pTabWnd);
    const BOOL bAbove = pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_TOP;
    const BOOL bHot = !bIsActive && iTab == pTabWnd->GetHighlightedTab();

    // The active tab reaches one pixel into the content so that it joins it.
    CRect rect = rectTab;
    if (bIsActive) {
        rect = QelBaseLook::TabJoinedToContent(rectTab, bAbove);
        pDC->FillSolidRect(rect, m_clrControlBack);
    } else if (bHot) {
        rect.DeflateRect(0, 1);
        if (bBlue && !bDialogLike) {
            pDC->FillSolidRect(rect, CQelPDrawManager::DarkenColor(m_clrMiniFrameBorder, 0.1));
        } else {
            pDC->FillRect(rect, &brHighlight);
        }
    }

    // A tab's own colour shows as a band along the edge by the content.
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    if (clrTab != QelNoColor) QelBaseLook::FillTabColorBand(pDC, rect, !bAbove, bIsActive ? 1 : 2, clrTab);

    if (bIsActive) {
        QelBaseLook::DrawTabOutlineOpenTowardsContent(pDC, QelBaseLook::TabJoinedToContent(rectTab, bAbove), bAbove,
                                                      gd.clrThemeShadow);
    }

    COLORREF clrText = pTabWnd->GetTabTextColor(iTab);
    if (clrText == QelNoColor) {
        if (bBlue) {
            clrText = bIsActive ? m_clrAccentText : (bDialogLike ? gd.clrThemeText : gd.clrThemeLight);
        } else {
            clrText = (bIsActive || bHot) ? m_clrAccentText : gd.clrThemeText;
        }
    }
    OnDrawTabContent(pDC, rect, iTab, bIsActive, pTabWnd, clrText);
}

// Document tabs draw as in the VS2012 look; the blue style lights them in
// the pressed highlight for the duration of the call.
void CQelPVisualManagerVS2013::DrawDocumentTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive,
                                               CQelPBaseTabWnd* pTabWnd) {
    if (m_Style != QelVS2012Blue) {
        CQelPVisualManagerVS2012::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const COLORREF clrSaved = clrHighlight;
    clrHighlight = clrHighlightPressed;
    CQelPVisualManagerVS2012::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
    clrHighlight = clrSaved;
}
