// CQelPVisualManager2003, tab windows and outlook bar: the strip behind the
// tabs in the toolbar gradient, the tabs' fill, strip buttons showing the
// strip behind them, the frame in a diagonal gradient and the frame colours
// of a themed scheme; the outlook bar's gradient scroll buttons, their frame,
// the dotted splitter and the caption. In the XP fallback (8 bits per pixel,
// high contrast) the XP look's rows apply.
#include "CQelPBaseTabWnd.h"
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager2003.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

int Look2003TabStyle(CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    return pTab != NULL ? pTab->GetTabStyle() : -1;
}

BOOL TabsAbovePage(CQelPBaseTabWnd* pTabWnd) { return pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_TOP; }

}  // namespace

// ---- Tab windows ---------------------------------------------------------------------------------------

void CQelPVisualManager2003::OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL) {
        CQelPVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    if (pTabWnd->m_bPropSheetTabs || Look2003TabStyle(pTabWnd) == CQelPTabWnd::STYLE_POINTER) {
        if (pTabWnd->IsVisualManagerStyle() && OnFillDialogBackground(pDC, pTabWnd->GetParent(), rect)) return;
        pDC->FillRect(rect, const_cast<CBrush*>(pTabWnd->m_bPropSheetTabs ? &gd.brBtnFace : &gd.brThemeFace));
        return;
    }
    if (pTabWnd->IsFlatTab() || IsXPFallback()) {
        CQelPVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    const BOOL bAbove = TabsAbovePage(pTabWnd);
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, bAbove ? clrToolBarGradientLight : clrToolBarGradientDark,
                    bAbove ? clrToolBarGradientDark : clrToolBarGradientLight, TRUE);
}

// An idle tab without a colour of its own stays unfilled, except in the
// sloped and rounded styles; an active one takes the window colour there,
// the bar colour elsewhere.
void CQelPVisualManager2003::OnFillTabArea(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                           CQelPBaseTabWnd* pTabWnd) {
    const int nStyle = pTabWnd != NULL ? Look2003TabStyle(pTabWnd) : -1;
    if (pDC == NULL || pTabWnd == NULL || pTabWnd->IsFlatTab() || IsXPFallback() || pTabWnd->IsDialogControl() ||
        nStyle == CQelPTabWnd::STYLE_POINTER) {
        CQelPVisualManagerXP::OnFillTabArea(pDC, rectFill, pbrFill, iTab, bIsActive, pTabWnd);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF c = pTabWnd->GetTabBkColor(iTab);
    if (c == QelNoColor) {
        const BOOL bWindowFill = nStyle == CQelPTabWnd::STYLE_3D_VS2005 || pTabWnd->IsRoundedTab();
        if (bWindowFill && bIsActive) {
            pDC->FillRect(rectFill, const_cast<CBrush*>(IsDarkTheme() ? &gd.brThemeFace : &gd.brWindow));
            return;
        }
        if (!bWindowFill && !bIsActive) return;
        c = CQelPDrawManager::ScaleColorPercent(clrBarGradientDark, 105);
    } else if (c == gd.clrWindow && bIsActive) {
        pDC->FillRect(rectFill, const_cast<CBrush*>(&gd.brWindow));
        return;
    }
    if (bTabGradient) {
        const COLORREF d = CQelPDrawManager::ScaleColorPercent(c, 120);
        const BOOL bAbove = TabsAbovePage(pTabWnd);
        CQelPDrawManager dm(*pDC);
        dm.FillGradient(rectFill, bAbove ? c : d, bAbove ? d : c, TRUE);
    } else {
        CBrush brush(CQelPDrawManager::ScaleColorPercent(c, 110));
        pDC->FillRect(rectFill, &brush);
    }
}

// A strip button shows the strip behind it: the tab window's strip is
// painted clipped to the button (the caller's clip region comes back).
void CQelPVisualManager2003::OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    if (pDC == NULL || pButton == NULL || pTab == NULL || pTab->IsFlatTab() || IsXPFallback() ||
        pTab->IsDialogControl()) {
        CQelPVisualManagerXP::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
        return;
    }
    if (pTab->m_bPropSheetTabs) {
        OnFillDialogBackground(pDC, pTab->GetParent(), rect);
        return;
    }
    const int nStyle = pTab->GetTabStyle();
    const BOOL bPressed = pButton->IsPushed(), bHot = pButton->IsHighlighted();
    if ((nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || nStyle == CQelPTabWnd::STYLE_3D_VS2005) && (bPressed || bHot)) {
        CQelPDrawManager dm(*pDC);
        dm.FillGradient(rect, bPressed ? clrHighlightDnGradientDark : clrHighlightGradientDark,
                        bPressed ? clrHighlightDnGradientLight : clrHighlightGradientLight, TRUE);
        return;
    }
    // The strip as the tab window shows it, in the button's coordinates.
    CRect rectStrip = rect;
    if (pTab->GetSafeHwnd() != NULL && pButton->GetSafeHwnd() != NULL) {
        pTab->GetClientRect(rectStrip);
        CRect rectTabs;
        pTab->GetTabsRect(rectTabs);
        if (TabsAbovePage(pTab)) {
            rectStrip.top = rectTabs.top;
        } else {
            rectStrip.bottom = rectTabs.bottom;
        }
        pTab->MapWindowPoints(pButton, rectStrip);
    }
    QelBaseLook::ScopedClipRegion clip(pDC);
    pDC->IntersectClipRect(rect);
    OnEraseTabsArea(pDC, rectStrip, pTab);
}

void CQelPVisualManager2003::OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CQelPButton* pButton, UINT /*uiState*/,
                                                    CQelPBaseTabWnd* /*pTabWnd*/) {
    if (pDC == NULL || pButton == NULL || (!pButton->IsPushed() && !pButton->IsHighlighted())) return;
    CBrush brFrame(clrMenuItemBorder);
    pDC->FrameRect(rect, &brFrame);
}

void CQelPVisualManager2003::GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                               COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                               COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
    CQelPVisualManager::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight,
                                          pbrFace, pbrBlack);
    const int nStyle = pTabWnd != NULL ? Look2003TabStyle(pTabWnd) : -1;
    if (pTabWnd == NULL || nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || IsXPFallback() || !bThemedColorScheme ||
        pTabWnd->IsDialogControl())
        return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab()) == QelNoColor) clrHighlight = gd.clrWindow;
    clrDark = gd.clrThemeShadow;
    clrBlack = gd.clrThemeDkShadow;
    clrFace = nStyle == CQelPTabWnd::STYLE_3D_VS2005 ? gd.clrThemeShadow : gd.clrThemeLight;
    clrDarkShadow = gd.clrThemeShadow;
    clrLight = gd.clrThemeFace;
}

BOOL CQelPVisualManager2003::OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL || pTabWnd->IsFlatTab() || IsXPFallback() || pTabWnd->IsDialogControl())
        return CQelPVisualManager::OnEraseTabsFrame(pDC, rect, pTabWnd);
    const int nStyle = Look2003TabStyle(pTabWnd);
    COLORREF c = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    if (c == QelNoColor && (nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || nStyle == CQelPTabWnd::STYLE_3D_VS2005)) {
        const COLORREF clrBack = GetActiveTabBackColor(pTabWnd);
        if (clrBack == QelNoColor) {
            pDC->FillRect(rect, const_cast<CBrush*>(&g_QelGlobalData.brWindow));
        } else {
            pDC->FillSolidRect(rect, clrBack);
        }
        return TRUE;
    }
    if (c == QelNoColor) c = clrBarGradientDark;
    const COLORREF clrDeep = CQelPDrawManager::ScaleColorPercent(c, 130);
    const BOOL bAbove = TabsAbovePage(pTabWnd);
    CQelPDrawManager dm(*pDC);
    dm.FillGradientByAngle(rect, bAbove ? c : clrDeep, bAbove ? clrDeep : c, 45);
    return TRUE;
}

// ---- Outlook bar --------------------------------------------------------------------------------------

COLORREF CQelPVisualManager2003::OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                           COLORREF& clrText) {
    if (pDC == NULL || IsXPFallback())
        return CQelPVisualManagerXP::OnFillOutlookScrollButton(pDC, rect, bHighlighted, bPressed, clrText);
    COLORREF clrFrom = clrBarGradientDark, clrTo = clrBarGradientLight;
    if (bPressed && bHighlighted) {
        clrFrom = clrHighlightDnGradientDark;
        clrTo = clrHighlightDnGradientLight;
    } else if (bPressed) {
        clrFrom = clrHighlightDnGradientLight;
        clrTo = clrHighlightDnGradientDark;
    } else if (bHighlighted) {
        clrFrom = clrHighlightGradientDark;
        clrTo = clrHighlightGradientLight;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, clrFrom, clrTo, TRUE);
    clrText = g_QelGlobalData.clrBtnText;
    return clrText;
}

void CQelPVisualManager2003::OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnDrawOutlookScrollButtonBorder(pDC, rect, bHighlighted, bPressed);
        return;
    }
    pDC->Draw3dRect(rect, g_QelGlobalData.clrBtnHilite, clrGripper);
}

// Ten dots starting five steps left of the centre, each a light square with
// a dark one above and to its left; the step is the splitter's height less 3.
void CQelPVisualManager2003::OnDrawOutlookBarSplitter(CDC* pDC, CRect rect) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManager::OnDrawOutlookBarSplitter(pDC, rect);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, clrDarkGradientDark, clrDarkGradientLight, TRUE);
    const int s = rect.Height() - 3;
    const int d = s / 2;
    int x = (rect.left + rect.right) / 2 - 5 * s;
    for (int i = 0; i < 10; i++, x += s) {
        pDC->FillSolidRect(x + 1, rect.top + 3, d, d, g_QelGlobalData.clrBtnHilite);
        pDC->FillSolidRect(x, rect.top + 2, d, d, clrGripper);
    }
}

void CQelPVisualManager2003::OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) {
    if (IsXPFallback()) {
        CQelPVisualManagerXP::OnFillOutlookCaption(pDC, rect, clrText);
        return;
    }
    if (pDC != NULL) {
        CQelPDrawManager dm(*pDC);
        dm.FillGradient(rect, clrDarkGradientDark, clrDarkGradientLight, TRUE);
    }
    clrText = g_QelGlobalData.clrThemeHilite;
}
