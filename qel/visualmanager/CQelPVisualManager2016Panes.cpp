// CQelPVisualManager2016: the outlook bar's panes on the bar colour, the
// ribbon status bar with its lines, the ribbon bar's caption band and the
// labels of dialog-look tabs in the dark styles. Outside the flat colours,
// and in style 2 (the 2013 white look), the 2013 look draws them.
#include "CQelPBaseTabWnd.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPVisualManager2016.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

void CQelPVisualManager2016::OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                                 BOOL bNCArea) {
    if (pDC != NULL && IsFlat2016() && DYNAMIC_DOWNCAST(CQelPOutlookBarPane, pBar) != NULL) {
        CBrush brush(m_clrBarGradient4);
        pDC->FillRect(rectClient, &brush);
        return;
    }
    // The ribbon status bar: the status-bar colour under a shadow line at the
    // top, and, while it stands in the frame's bottom border, a line of the
    // frame border's colour one pixel above its bottom edge.
    CQelPRibbonStatusBar* pStatusBar = DYNAMIC_DOWNCAST(CQelPRibbonStatusBar, pBar);
    if (pDC != NULL && IsFlat2016() && pStatusBar != NULL) {
        pDC->FillRect(rectClient, &m_brStatusBar);
        pDC->FillSolidRect(rectClient.left, rectClient.top, rectClient.Width(), 1, g_QelGlobalData.clrThemeShadow);
        if (pStatusBar->IsBottomFrame()) {
            const COLORREF clrBorder = GetFrameBorderColor(GetNcActiveState(pStatusBar->GetParent()));
            pDC->FillSolidRect(rectClient.left, rectClient.bottom - 1, rectClient.Width(), 1, clrBorder);
        }
        return;
    }
    CQelPRibbonBar* pRibbonBar = DYNAMIC_DOWNCAST(CQelPRibbonBar, pBar);
    if (pDC != NULL && IsFlat2016() && pRibbonBar != NULL) {
        // The caption and the tab row form one band; with the backstage view
        // shown it reaches one pixel lower in the ribbon's dialog background.
        CRect rectBand = rectClient;
        rectBand.bottom = rectBand.top + pRibbonBar->GetCaptionHeight() + pRibbonBar->GetTabRowHeight();
        if (pRibbonBar->IsBackstageViewShown()) {
            rectBand.bottom++;
            CBrush* pBrush = GetDlgBackBrush(pRibbonBar);
            pDC->FillRect(rectBand, pBrush != NULL ? pBrush : &g_QelGlobalData.brThemeFace);
            return;
        }
        CQelPVisualManager2013::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
        pDC->FillRect(rectBand, &m_brCaptionBack);
        return;
    }
    CQelPVisualManager2013::OnFillBarBackground(pDC, pBar, rectClient, rectClip, bNCArea);
}

// In the dark gray and black styles a tab without its own text colour on a
// strip that is not slanted (or the hot tab of a slanted strip in black)
// takes a label colour by the strip's tab style: the pointer strip its
// accent (or, with automatic colours, the theme text for a coloured tab
// that is not active), an idle tab of a property sheet's plain strip the
// sheet's dialog text colour, a flat strip in black the theme text, a
// compact slanted strip's active tab the accent text, a slanted strip's hot
// tab in black white. A colour other than the caller's is drawn with and the
// device context's text colour is put back; every other case is the 2013
// look's.
void CQelPVisualManager2016::OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive,
                                              CQelPBaseTabWnd* pTabWnd, COLORREF clrText) {
    const BOOL bDarkStyle = m_Style2016 == Qel2016DarkGray || m_Style2016 == Qel2016Black;
    const BOOL bBlack = m_Style2016 == Qel2016Black;
    if (pDC != NULL && pTabWnd != NULL && IsFlatColorDisplay() && bDarkStyle &&
        pTabWnd->GetTabTextColor(iTab) == QelNoColor) {
        const BOOL bHot = iTab == pTabWnd->GetHighlightedTab();
        if (!pTabWnd->IsSlantedTab() || (bHot && bBlack)) {
            const BOOL bOwnBack = pTabWnd->GetTabBkColor(iTab) != QelNoColor;
            COLORREF clrLabel = clrText;
            if (pTabWnd->IsPointerTab()) {
                if (pTabWnd->IsAutoColor())
                    clrLabel = bIsActive || !bOwnBack ? clrText : g_QelGlobalData.clrThemeText;
                else
                    clrLabel = bIsActive || bHot ? m_clrAccentLight : GetDlgTextColor(pTabWnd->GetParent());
            } else if (pTabWnd->Is3DTab() && !bIsActive && !bHot && pTabWnd->m_bPropSheetTabs) {
                clrLabel = GetDlgTextColor(pTabWnd->GetParent());
            } else if (pTabWnd->IsFlatTab() && bBlack && !bOwnBack) {
                clrLabel = g_QelGlobalData.clrThemeText;
            } else if (pTabWnd->IsCompactSlantedTab() && bIsActive) {
                clrLabel = m_clrAccentText;
            } else if (pTabWnd->IsSlantedTab() && bHot && bBlack) {
                clrLabel = RGB(255, 255, 255);
            }
            if (clrLabel != QelNoColor && clrLabel != clrText) {
                const COLORREF clrOld = pDC->GetTextColor();
                CQelPVisualManager::OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrLabel);
                pDC->SetTextColor(clrOld);
                return;
            }
        }
    }
    CQelPVisualManager2013::OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
}
