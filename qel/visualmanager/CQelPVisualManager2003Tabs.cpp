// CQelPVisualManager2003, tab windows and outlook bar: the strip behind the
// tabs in the toolbar gradient, the tabs' fill, strip buttons showing the
// strip behind them, the frame in a diagonal gradient and the frame colours
// of a themed scheme; the outlook bar's gradient scroll buttons, their frame,
// the dotted splitter and the caption. In the XP fallback (8 bits per pixel,
// high contrast) the XP look's rows apply.
#include <algorithm>

#include "CQelPBaseTabWnd.h"
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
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
        // The theme face only for a pointer-style strip with its second
        // colour; property-sheet strips and the others take the button face.
        const BOOL bThemeFace = Look2003TabStyle(pTabWnd) == CQelPTabWnd::STYLE_POINTER && pTabWnd->m_bSecondColor;
        pDC->FillRect(rect, const_cast<CBrush*>(bThemeFace ? &gd.brThemeFace : &gd.brBtnFace));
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

namespace {

// The fill colours of an overlapped tab: its upper part and, from the band
// across its middle on, its lower part.
void Get2003OverlappedTabColors(COLORREF clrTab, BOOL bGradient, COLORREF clrToolBarLight, COLORREF clrToolBarDark,
                                COLORREF& clrUpper, COLORREF& clrLower) {
    if (clrTab == QelNoColor) {
        clrUpper = bGradient ? clrToolBarLight : clrToolBarDark;
        clrLower = clrToolBarDark;
    } else if (bGradient) {
        clrUpper = CQelPDrawManager::ScaleColorChannels(clrTab, 1.22, 1.22, 1.22);
        clrLower = clrTab;
    } else {
        clrUpper = clrLower = CQelPDrawManager::ScaleColorChannels(clrTab, 1.1, 1.1, 1.1);
    }
}

}  // namespace

void CQelPVisualManager2003::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL || IsXPFallback() || pTabWnd->IsFlatTab() ||
        Look2003TabStyle(pTabWnd) != CQelPTabWnd::STYLE_3D_ONENOTE) {
        CQelPVisualManagerXP::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bAbove = TabsAbovePage(pTabWnd);
    CRect rectStrip;
    pTabWnd->GetTabsRect(rectStrip);
    if (!bAbove) rectTab.OffsetRect(0, -1);
    const int L = rectTab.left, T = rectTab.top, R = rectTab.right, B = rectTab.bottom;
    const int h = B - T;
    const BOOL bFirst = pTabWnd->IsFirstTab(iTab);
    const int s = (!bIsActive && !bFirst) ? h : 0;
    if (rectStrip.right < L + s + 10 || rectStrip.left >= R - 10) return;

    COLORREF clrTab = QelNoColor;
    if (iTab == pTabWnd->GetHighlightedTab()) {
        clrTab = clrMenuBarHighlight;
    } else {
        clrTab = pTabWnd->GetTabBkColor(iTab);
        if (clrTab == QelNoColor && bIsActive) {
            clrTab = GetActiveTabBackColor(pTabWnd);
            if (clrTab == QelNoColor) clrTab = gd.clrWindow;
        }
    }
    COLORREF clrUpper, clrLower;
    Get2003OverlappedTabColors(clrTab, bTabGradient, clrToolBarGradientLight, clrToolBarGradientDark, clrUpper,
                               clrLower);

    // The outline: the slanted leading edge, the far edge and a cut corner.
    POINT pts[5] = {{L, bAbove ? B : T},
                    {L + h, bAbove ? T : B},
                    {R - 2, bAbove ? T : B},
                    {R, bAbove ? T + 2 : B - 2},
                    {R, bAbove ? B : T}};
    BOOL bCut = FALSE;
    for (POINT& pt : pts) {
        if (pt.x > rectStrip.right) {
            pt.x = rectStrip.right;
            bCut = TRUE;
        }
    }

    // Nothing of the tab shows outside the strip.
    QelBaseLook::ScopedClipRegion keepClip(pDC);
    if (pTabWnd->GetSafeHwnd() != NULL) {
        CRect rectClient;
        pTabWnd->GetClientRect(rectClient);
        pDC->ExcludeClipRect(rectClient.left, rectClient.top, rectStrip.left, rectClient.bottom);
    }
    pDC->ExcludeClipRect(rectStrip.right + 1, rectTab.top - 1, std::max(R, (int)rectStrip.right) + 2,
                         rectTab.bottom + 1);
    {
        QelBaseLook::ScopedClipRegion keepOutsideClip(pDC);
        CRgn rgnTab;
        rgnTab.CreatePolygonRgn(pts, 5, WINDING);
        pDC->SelectClipRgn(&rgnTab, RGN_AND);
        CRect rectFill = rectTab;
        if (!bAbove) rectFill.top++;
        pDC->FillSolidRect(rectFill, clrUpper);
        const int yBand = (T + B) / 2 - 1;
        CQelPDrawManager dm(*pDC);
        dm.FillGradient(CRect(rectFill.left, yBand, rectFill.right, yBand + 3), clrLower, clrUpper, TRUE);
        if (yBand + 3 < rectFill.bottom)
            pDC->FillSolidRect(CRect(rectFill.left, yBand + 3, rectFill.right, rectFill.bottom), clrLower);
    }
    if (!bIsActive && !bFirst) {
        // The previous tab lies over this one's leading edge.
        CRect rectCovered = rectStrip;
        rectCovered.right = L + h - 10;
        if (bAbove) {
            rectCovered.bottom++;
        } else {
            rectCovered.top--;
        }
        pDC->ExcludeClipRect(rectCovered);
    }

    const BOOL bDark = IsDarkTheme();
    CPen penOutline(PS_SOLID, 1, bDark ? gd.clrThemeHilite : gd.clrThemeDkShadow);
    CPen* pOldPen = pDC->SelectObject(&penOutline);
    pDC->Polyline(pts, 5);
    if (bCut) {
        pDC->MoveTo(rectStrip.right, T);
        pDC->LineTo(rectStrip.right, B);
    }
    CPen penLight(PS_SOLID, 1, bDark ? gd.clrThemeDkShadow : gd.clrThemeHilite);
    if (bTabGradient && bAbove) {
        pDC->SelectObject(&penLight);
        pDC->MoveTo(L + 1, B);
        pDC->LineTo(L + h, T + 1);
        pDC->LineTo(std::min(R - 1, (int)rectStrip.right), T + 1);
    }
    pDC->SelectObject(pOldPen);

    // The active tab opens onto its page.
    if (bIsActive) {
        const int y = bAbove ? B : T;
        const int nShift = bAbove ? 0 : 1;
        const int right = std::min(R + 1 - nShift, (int)rectStrip.right);
        if (right > L + 2 - nShift)
            pDC->FillSolidRect(CRect(L + 2 - nShift, y, right, y + 1), clrTab != QelNoColor ? clrTab : clrUpper);
    }

    CRect rectContent = rectTab;
    const int nMargin = g_QelGlobalUtils.ScaleByDPI(CQelPBaseTabWnd::TabImageMargin);
    rectContent.left += bAbove ? h : h + nMargin;
    if (bAbove) rectContent.right -= nMargin;
    rectContent.right = std::min(rectContent.right, rectStrip.right - 2);
    CFont* pOldFont = pDC->SelectObject(pTabWnd->GetTabFont());
    OnDrawTabContent(pDC, rectContent, iTab, bIsActive, pTabWnd, pTabWnd->GetTabTextColor(iTab));
    pDC->SelectObject(pOldFont);
}

// An idle tab without a colour of its own stays unfilled, except in the
// sloped and rounded styles and in looks that fill every 3-D tab; an active
// one takes the window colour there, the bar colour elsewhere.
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
        // Looks that fill every 3-D tab (m_bAlwaysFillTabs, the VS2005 line)
        // give the active tab the window colour like the VS2005 and rounded
        // styles do, and shade the others.
        const BOOL bWindowFill = m_bAlwaysFillTabs || nStyle == CQelPTabWnd::STYLE_3D_VS2005 || pTabWnd->IsRoundedTab();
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
    // Property-sheet tabs outside visual-manager mode (a dialog control),
    // flat tabs and XP fallback do not take the look's strip; sheet tabs in
    // that mode then show the dialog background.
    if (pDC == NULL || pButton == NULL || pTab == NULL || pTab->IsFlatTab() || IsXPFallback() ||
        pTab->IsDialogControl()) {
        if (pDC != NULL && pTabWnd != NULL && pTabWnd->m_bPropSheetTabs && pTabWnd->IsVisualManagerStyle()) {
            OnFillDialogBackground(pDC, pTabWnd->GetParent(), rect);
            return;
        }
        CQelPVisualManagerXP::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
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

// An idle enabled caption button lies on the dark caption: its text is light.
COLORREF CQelPVisualManager2003::OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                            BOOL bEnabled) {
    const COLORREF clrText =
        CQelPVisualManagerXP::OnDrawOutlookCaptionButton(pDC, rect, bHighlighted, bPressed, bEnabled);
    if (IsXPFallback() || bHighlighted || bPressed || !bEnabled) return clrText;
    return g_QelGlobalData.clrThemeHilite;
}
