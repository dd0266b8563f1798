// CQelPVisualManagerVS2010, tab windows and outlook bar: 3-D tabs on the
// patterned ramp of the frame, the active, hot and coloured tabs painted in
// a cut-corner outline (slot 499), a strip joining an active document tab
// to its page, the border under document tabs, tab buttons and strip
// buttons; the outlook bar's scroll buttons and caption. Without the flat
// colours, in the dialog look and for flat, overlapped, sloped, rounded and
// shapeless tab windows the rows of the looks below apply.
#include "CQelPBaseTabWnd.h"
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManagerVS2010.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

using QelBaseLook::ScopedClipRegion;

namespace {

// The outline alignments of slot 499: the cut corners on the far edge.
const DWORD kOutlineCutBelow = 0x8000;
const DWORD kOutlineCutAbove = 0x2000;

int VS2010TabStyle(CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    return pTab != NULL ? pTab->GetTabStyle() : -1;
}

// Tab windows whose tabs keep the looks below: flat, overlapped, sloped,
// rounded and shapeless ones.
BOOL KeepsVS2008Tabs(CQelPBaseTabWnd* pTabWnd) {
    const int nStyle = VS2010TabStyle(pTabWnd);
    return pTabWnd->IsFlatTab() || nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || nStyle == CQelPTabWnd::STYLE_3D_VS2005 ||
           pTabWnd->IsRoundedTab() || nStyle == CQelPTabWnd::STYLE_POINTER;
}

// Document tab windows drawn here: neither in the dialog look nor flat,
// overlapped or sloped.
BOOL IsVS2010DocumentStrip(CQelPBaseTabWnd* pTabWnd) {
    const int nStyle = VS2010TabStyle(pTabWnd);
    return pTabWnd->m_bIsMDITabs && !pTabWnd->IsDialogControl() && !pTabWnd->IsFlatTab() &&
           nStyle != CQelPTabWnd::STYLE_3D_ONENOTE && nStyle != CQelPTabWnd::STYLE_3D_VS2005;
}

BOOL IsActiveGroupFocused(CQelPBaseTabWnd* pTabWnd) {
    return pTabWnd->IsAreaFocused() && pTabWnd->IsActiveInMDITabGroup();
}

}  // namespace

void CQelPVisualManagerVS2010::OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL || !IsFlatColorDisplay() || pTabWnd->IsFlatTab()) {
        CQelPVisualManagerVS2008::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    const BOOL bPointer = VS2010TabStyle(pTabWnd) == CQelPTabWnd::STYLE_POINTER;
    if (!pTabWnd->m_bPropSheetTabs && !bPointer) {
        OnFillPatternBackground(pDC, rect, pTabWnd);
        return;
    }
    if (pTabWnd->IsVisualManagerStyle() && OnFillDialogBackground(pDC, pTabWnd->GetParent(), rect)) return;
    CQelPVisualManagerVS2008::OnEraseTabsArea(pDC, rect, pTabWnd);
}

// The fill of an active, hot or coloured tab inside its cut-corner outline
// (the caller's clip region given back); an active document tab then gets a
// 3-pixel strip joining it to its page, other tabs with gradients the
// outline itself.
void CQelPVisualManagerVS2010::DrawTabShape(CDC* pDC, CRect rectTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd,
                                            COLORREF clrOwn) {
    const BOOL bDocument = pTabWnd->m_bIsMDITabs;
    const BOOL bBelow = pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_TOP;  // the page lies below
    COLORREF c = clrOwn;
    if (c == QelNoColor) {
        if (!bDocument) {
            c = RGB(255, 255, 255);
        } else {
            c = IsActiveGroupFocused(pTabWnd) ? (bTabGradient ? clrHighlightDn : clrHighlight) : clrMenuLight;
        }
    }
    LPPOINT pPoints = NULL;
    const int nPoints = GetAutoHideButtonOutline(rectTab, bBelow ? kOutlineCutBelow : kOutlineCutAbove, pPoints);
    {
        ScopedClipRegion clip(pDC);
        if (pPoints != NULL && nPoints > 0) {
            CRgn rgn;
            rgn.CreatePolygonRgn(pPoints, nPoints, WINDING);
            pDC->SelectClipRgn(&rgn, RGN_AND);
        }
        CQelPDrawManager dm(*pDC);
        if (bIsActive) {
            CRect rectFill = rectTab;
            if (bDocument) rectFill.bottom++;
            if (!bTabGradient) {
                dm.DrawRect(rectFill, c, QelNoColor);
            } else if (bDocument) {
                dm.FillSplitGradient(rectFill, CQelPDrawManager::ScaleColorPercent(c, 115), RGB(255, 255, 255), c, c,
                                     TRUE, 50);
            } else {
                dm.FillGradient(rectFill, RGB(255, 255, 255), c, TRUE);
            }
        } else {
            const COLORREF clrDark =
                clrOwn == QelNoColor ? clrInactiveTabGradientDark : CQelPDrawManager::ScaleColorPercent(clrOwn, 125);
            const COLORREF clrLight = clrOwn == QelNoColor ? clrInactiveTabGradientLight : clrOwn;
            if (bTabGradient) {
                dm.FillGradient(rectTab, bBelow ? clrLight : clrDark, bBelow ? clrDark : clrLight, TRUE);
            } else {
                dm.DrawRect(rectTab, clrLight, QelNoColor);
            }
        }
    }
    if (bIsActive && bDocument) {
        if (bBelow) {
            pDC->FillSolidRect(CRect(rectTab.left, rectTab.bottom, rectTab.right - 1, rectTab.bottom + 3), c);
        } else {
            pDC->FillSolidRect(CRect(rectTab.left, rectTab.top - 3, rectTab.right - 1, rectTab.top),
                               RGB(255, 255, 255));
        }
    } else if (bTabGradient && pPoints != NULL && nPoints > 0) {
        CPen pen(PS_SOLID, 1, g_QelGlobalData.clrThemeShadow);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->Polyline(pPoints, nPoints);
        pDC->SelectObject(pOldPen);
    }
    delete[] pPoints;
}

// An idle tab without a colour of its own is only its white label.
void CQelPVisualManagerVS2010::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL || !IsFlatColorDisplay() || pTabWnd->IsDialogControl() ||
        KeepsVS2008Tabs(pTabWnd)) {
        CQelPVisualManagerVS2008::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bHot = iTab == pTabWnd->GetHighlightedTab();
    const COLORREF clrOwn = pTabWnd->GetTabBkColor(iTab);
    if (bIsActive || bHot || clrOwn != QelNoColor) DrawTabShape(pDC, rectTab, bIsActive, pTabWnd, clrOwn);

    COLORREF clrText = pTabWnd->GetTabTextColor(iTab);
    if (clrText == QelNoColor) {
        if (bIsActive) {
            clrText = RGB(0, 0, 0);
        } else if (pTabWnd->m_bPropSheetTabs) {
            clrText = bHot ? gd.clrThemeLight : gd.clrThemeText;
        } else if (clrOwn == QelNoColor) {
            clrText = RGB(255, 255, 255);
        } else {
            clrText = bHot ? RGB(50, 50, 50) : RGB(128, 128, 128);
        }
    }
    OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
}

void CQelPVisualManagerVS2010::OnDrawTabButtonImage(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, int nImageId,
                                                    BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
    if (pDC == NULL || pTabWnd == NULL || !IsFlatColorDisplay() || pTabWnd->IsDialogControl() ||
        KeepsVS2008Tabs(pTabWnd)) {
        CQelPVisualManagerXP::OnDrawTabButtonImage(pDC, rect, pTabWnd, nImageId, bHighlighted, bPressed, bDisabled);
        return;
    }
    rect.DeflateRect(1, 0);
    if (bHighlighted) pDC->FillRect(rect, bPressed ? &brHighlight : &brMenuItemPressed);
    const BOOL bSilver = m_nDrawnTab != pTabWnd->GetActiveTab() && !bHighlighted && !pTabWnd->m_bPropSheetTabs;
    CQelPMenuImages::DrawCentered(pDC, nImageId, rect,
                                  bSilver ? CQelPMenuImages::ImageLtGray : CQelPMenuImages::ImageBlack);
    if (bHighlighted) {
        CBrush brFrame(clrMenuItemBorder);
        pDC->FrameRect(rect, &brFrame);
    }
}

void CQelPVisualManagerVS2010::OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) {
    const BOOL bHot = pButton != NULL && pButton->IsHighlighted();
    if (pDC == NULL || pButton == NULL || pTabWnd == NULL || !IsFlatColorDisplay() || pTabWnd->IsFlatTab() ||
        (VS2010TabStyle(pTabWnd) == CQelPTabWnd::STYLE_POINTER && !bHot)) {
        CQelPVisualManagerVS2008::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
        return;
    }
    CQelPDrawManager dm(*pDC);
    if (bHot && pButton->IsPushed()) {
        dm.FillGradient(rect, clrHighlightDnGradientDark, clrHighlightDnGradientLight, TRUE);
    } else if (bHot) {
        dm.FillGradient(rect, clrHighlightGradientDark, clrHighlightGradientLight, TRUE);
    } else if (pTabWnd->IsDialogControl()) {
        OnFillDialogBackground(pDC, pTabWnd->GetParent(), rect);
    } else {
        OnFillPatternBackground(pDC, rect, pButton);
    }
}

void CQelPVisualManagerVS2010::OnDrawTabSeparator(CDC* pDC, CWnd* pWndOwner, BOOL bVertical, CRect rect,
                                                  CBrush* pbrBack, CPen* pPen) {
    CQelPBaseTabWnd* pTabWnd = DYNAMIC_DOWNCAST(CQelPBaseTabWnd, pWndOwner);
    if (pDC == NULL || !IsFlatColorDisplay() || (pTabWnd != NULL && pTabWnd->IsFlatTab())) {
        CQelPVisualManagerVS2008::OnDrawTabSeparator(pDC, pWndOwner, bVertical, rect, pbrBack, pPen);
        return;
    }
    OnFillPatternBackground(pDC, rect, pWndOwner);
}

// Two strips of the border's height plus one inside its sides, each in the
// active tab's colour, the top one cut at its lower corners, the bottom one
// at its upper corners.
void CQelPVisualManagerVS2010::OnDrawTabBorder(CDC* pDC, CQelPBaseTabWnd* pTabWnd, CRect rectBorder, COLORREF clrBorder,
                                               CPen* pPen) {
    if (pDC == NULL || pTabWnd == NULL || !IsFlatColorDisplay() || !IsVS2010DocumentStrip(pTabWnd)) {
        CQelPVisualManagerVS2008::OnDrawTabBorder(pDC, pTabWnd, rectBorder, clrBorder, pPen);
        return;
    }
    COLORREF c = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    if (c == QelNoColor)
        c = IsActiveGroupFocused(pTabWnd) ? (bTabGradient ? clrHighlightDn : clrHighlight) : clrMenuLight;
    const int b = pTabWnd->GetTabBorderSize();
    const int left = rectBorder.left + b + 1, right = rectBorder.right - b - 1;
    const CRect rectTop(left, rectBorder.top, right + 1, rectBorder.top + b + 1);
    const CRect rectBottom(left, rectBorder.bottom - b - 1, right + 1, rectBorder.bottom);
    for (int i = 0; i < 2; i++) {
        const CRect& rect = i == 0 ? rectTop : rectBottom;
        LPPOINT pPoints = NULL;
        const int nPoints = GetAutoHideButtonOutline(rect, i == 0 ? kOutlineCutBelow : kOutlineCutAbove, pPoints);
        if (pPoints != NULL && nPoints > 0) {
            ScopedClipRegion clip(pDC);
            CRgn rgn;
            rgn.CreatePolygonRgn(pPoints, nPoints, WINDING);
            pDC->SelectClipRgn(&rgn, RGN_AND);
            pDC->FillSolidRect(rect, c);
        }
        delete[] pPoints;
    }
}

BOOL CQelPVisualManagerVS2010::OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL || !IsFlatColorDisplay() || !IsVS2010DocumentStrip(pTabWnd))
        return CQelPVisualManagerVS2008::OnEraseTabsFrame(pDC, rect, pTabWnd);
    OnFillPatternBackground(pDC, rect, pTabWnd);
    return TRUE;
}

// ---- Outlook bar --------------------------------------------------------------------------------------

COLORREF CQelPVisualManagerVS2010::OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                             COLORREF& clrText) {
    if (pDC == NULL || !IsFlatColorDisplay() || (!bHighlighted && !bPressed))
        return CQelPVisualManager2003::OnFillOutlookScrollButton(pDC, rect, bHighlighted, bPressed, clrText);
    OnFillHighlightedArea(pDC, rect, bPressed ? &brHighlightDn : &brHighlight, NULL);
    clrText = g_QelGlobalData.clrThemeText;
    return clrText;
}

void CQelPVisualManagerVS2010::OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManager2003::OnFillOutlookCaption(pDC, rect, clrText);
        return;
    }
    if (pDC != NULL) {
        rect.right++;
        CQelPDrawManager dm(*pDC);
        dm.FillGradient(rect, clrCaptionGradientDark, clrCaptionGradientLight, TRUE);
    }
    clrText = RGB(255, 255, 255);
}

// Hot or pressed caption buttons, and every button when the caller does not
// ask for the page colours, keep the theme text; the others read white on
// the dark caption.
COLORREF CQelPVisualManagerVS2010::OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                              BOOL bEnabled) {
    const COLORREF clrText =
        CQelPVisualManagerVS2008::OnDrawOutlookCaptionButton(pDC, rect, bHighlighted, bPressed, bEnabled);
    if (!IsFlatColorDisplay()) return clrText;
    return (bHighlighted || bPressed || !bEnabled) ? g_QelGlobalData.clrThemeText : RGB(255, 255, 255);
}

// The face behind 3-D tabs is the patterned ramp, and the face colour takes
// the text colour.
void CQelPVisualManagerVS2010::GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
    CQelPVisualManagerVS2008::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                                clrLight, pbrFace, pbrBlack);
    if (!IsFlatColorDisplay() || pTabWnd == NULL || pTabWnd->m_bPropSheetTabs || pTabWnd->IsFlatTab()) return;
    clrFace = clrBlack;
    pbrFace = &brBackPattern;
}

namespace {

// Tab windows whose strip has no extra height in this look: property-sheet
// tabs, tab windows without document tabs, flat, overlapped and sloped ones.
BOOL HasVS2010PlainStripHeight(CQelPBaseTabWnd* pTabWnd) {
    const int nStyle = VS2010TabStyle(pTabWnd);
    return pTabWnd->m_bPropSheetTabs || !pTabWnd->m_bIsMDITabs || pTabWnd->IsFlatTab() ||
           nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || nStyle == CQelPTabWnd::STYLE_3D_VS2005;
}

}  // namespace

int CQelPVisualManagerVS2010::GetTabExtraHeight(CQelPBaseTabWnd* pTabWnd) {
    if (!IsFlatColorDisplay() || pTabWnd == NULL || HasVS2010PlainStripHeight(pTabWnd)) return 0;
    return pTabWnd->GetTabBorderSize() + 1;
}

int CQelPVisualManagerVS2010::GetActiveTabExtraHeight(CQelPBaseTabWnd* pTabWnd) {
    if (!IsFlatColorDisplay() || pTabWnd == NULL || HasVS2010PlainStripHeight(pTabWnd)) return 0;
    return 2 * g_QelGlobalData.nTextMarginsHorz - 2;
}

// Document tabs sit on a 3-pixel border; a hot strip button, the dialog
// look and the shapeless style keep the base answer.
int CQelPVisualManagerVS2010::GetMDITabsBorderSize(CQelPBaseTabWnd* pTabWnd, CQelPButton* pButton) {
    if (!IsFlatColorDisplay() || pTabWnd == NULL || (pButton != NULL && pButton->IsHighlighted()) ||
        pTabWnd->IsDialogControl() || VS2010TabStyle(pTabWnd) == CQelPTabWnd::STYLE_POINTER)
        return CQelPVisualManagerVS2008::GetMDITabsBorderSize(pTabWnd, pButton);
    return 3;
}
