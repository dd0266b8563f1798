// Auto-hide buttons (slots 206-210, 499, 508) in the 2003, VS2005, VS2008,
// VS2010, VS2012 and 2013 looks (the 2016 look keeps the 2013 strip). A button
// lies along one frame edge (its alignment) and touches it with one side; the
// VS2005, VS2008 and VS2010 looks cut its two corners on that side (the VS2012
// line only with the VS2005 option), the VS2012 line marks it with a strip
// along that side.
#include "CQelPAutoHideButton.h"
#include "CQelPDrawManager.h"
#include "CQelPVisualManager2013.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelLookStyles.h"
#include "QelNoColor.h"
#include "QelThemeParts.h"

using QelBaseLook::ScopedClipRegion;

namespace {

typedef CQelPDrawManager DM;

DWORD AlignmentOf(CQelPAutoHideButton* pButton) { return pButton != NULL ? pButton->GetAlignment() : 0; }

BOOL IsActiveButton(CQelPAutoHideButton* pButton) { return pButton != NULL && pButton->IsActive(); }

// Top and bottom buttons run their gradients across the edge they lie on.
BOOL IsHorizontalButton(CQelPAutoHideButton* pButton) { return pButton != NULL && pButton->IsHorizontal(); }

// The tab item part of the TAB theme.
const int kTabItemPart = 1;

}  // namespace

// ---------------------------------------------------------------------------
// 2003

void CQelPVisualManager2003::OnFillAutoHideButton(CDC* pDC, CRect rect, CQelPAutoHideButton* pButton) {
    if (pDC == NULL || IsXPFallback()) {
        CQelPVisualManagerXP::OnFillAutoHideButton(pDC, rect, pButton);
        return;
    }
    const BOOL bActive = IsActiveButton(pButton);
    DM(*pDC).FillGradient(rect, bActive ? clrHighlightGradientLight : clrBarGradientLight,
                          bActive ? clrHighlightGradientDark : clrBarGradientDark, IsHorizontalButton(pButton));
}

// ---------------------------------------------------------------------------
// VS2005: buttons with two cut corners on the side along the frame edge

BOOL CQelPVisualManagerVS2005::bRoundedAutoHideButtons = FALSE;

BOOL CQelPVisualManagerVS2005::QueryAutoHideLook() { return bRoundedAutoHideButtons; }

void CQelPVisualManagerVS2005::OnFillAutoHideButton(CDC* pDC, CRect rect, CQelPAutoHideButton* pButton) {
    if (pDC == NULL) return;
    LPPOINT pPoints = NULL;
    const int nPoints = GetAutoHideButtonOutline(rect, AlignmentOf(pButton), pPoints);
    {
        ScopedClipRegion keepClip(pDC);
        CRgn rgn;
        if (nPoints > 0 && rgn.CreatePolygonRgn(pPoints, nPoints, WINDING)) pDC->SelectClipRgn(&rgn, RGN_AND);
        if (IsXPFallback()) {
            CQelPVisualManager2003::OnFillAutoHideButton(pDC, rect, pButton);
        } else {
            const DWORD dwSide = AlignmentOf(pButton);
            const BOOL bSideways = dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_RIGHT;
            DM(*pDC).FillGradient(rect, clrToolBarGradientDark, clrToolBarGradientLight, !bSideways);
        }
    }
    delete[] pPoints;
}

void CQelPVisualManagerVS2005::OnDrawAutoHideButtonBorder(CDC* pDC, CRect rectBounds, CRect /*rectBorderSize*/,
                                                          CQelPAutoHideButton* pButton) {
    if (pDC == NULL) return;
    LPPOINT pPoints = NULL;
    const int nPoints = GetAutoHideButtonOutline(rectBounds, AlignmentOf(pButton), pPoints);
    if (nPoints > 0) {
        CPen pen(PS_SOLID, 1, GetAutoHideButtonBorderColor(pButton));
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->Polyline(pPoints, nPoints);
        pDC->SelectObject(pOldPen);
    }
    delete[] pPoints;
}

// ---------------------------------------------------------------------------
// VS2008: the visual style's tab item under the outline

void CQelPVisualManagerVS2008::OnDrawAutoHideButtonBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize,
                                                          CQelPAutoHideButton* pButton) {
    if (pDC == NULL) return;
    if (!IsXPFallback() && IsThemeClassOpen(QelThemeColorSource::Tab) && m_hThemeTab != NULL) {
        const int nState = IsActiveButton(pButton) ? 2 : 1;
        const DWORD dwSide = AlignmentOf(pButton);
        if (dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_RIGHT) {
            // The tab is drawn upright on a bitmap of the turned size and turned
            // so that its foot faces the frame edge.
            const CRect rectUpright(0, 0, rectBounds.Height(), rectBounds.Width());
            CDC dcMem;
            CBitmap bmp;
            if (!rectUpright.IsRectEmpty() && dcMem.CreateCompatibleDC(pDC) &&
                bmp.CreateCompatibleBitmap(pDC, rectUpright.Width(), rectUpright.Height())) {
                CBitmap* pOldBmp = dcMem.SelectObject(&bmp);
                dcMem.FillSolidRect(rectUpright, g_QelGlobalData.clrThemeFace);
                DrawThemePart(m_hThemeTab, &dcMem, kTabItemPart, nState, &rectUpright);
                DM(*pDC).DrawRotated(rectBounds, dcMem, dwSide == CBRS_ALIGN_LEFT);
                dcMem.SelectObject(pOldBmp);
            }
        } else {
            DrawThemePart(m_hThemeTab, pDC, kTabItemPart, nState, &rectBounds);
            if (dwSide == CBRS_ALIGN_TOP) DM(*pDC).MirrorRect(rectBounds, FALSE);
        }
    }
    CQelPVisualManagerVS2005::OnDrawAutoHideButtonBorder(pDC, rectBounds, rectBorderSize, pButton);
}

// ---------------------------------------------------------------------------
// VS2010: dark buttons, an active one in the inactive-tab gradient

void CQelPVisualManagerVS2010::OnDrawAutoHideButtonBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize,
                                                          CQelPAutoHideButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2008::OnDrawAutoHideButtonBorder(pDC, rectBounds, rectBorderSize, pButton);
        return;
    }
    const DWORD dwSide = AlignmentOf(pButton);
    const BOOL bSideways = dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_RIGHT;
    if (bSideways)
        rectBounds.bottom--;
    else
        rectBounds.right--;
    if (IsActiveButton(pButton)) {
        const BOOL bLightFirst = dwSide == CBRS_ALIGN_LEFT || dwSide == CBRS_ALIGN_BOTTOM;
        DM(*pDC).FillGradient(rectBounds, bLightFirst ? clrInactiveTabGradientLight : clrInactiveTabGradientDark,
                              bLightFirst ? clrInactiveTabGradientDark : clrInactiveTabGradientLight, !bSideways);
    } else {
        CRect rectInner = rectBounds;
        rectInner.DeflateRect(1, 1);
        pDC->FillRect(rectInner, &brAutoHideButton);
    }
    CQelPVisualManagerVS2005::OnDrawAutoHideButtonBorder(pDC, rectBounds, rectBorderSize, pButton);
}

COLORREF CQelPVisualManagerVS2010::GetAutoHideButtonBorderColor(CQelPAutoHideButton* pButton) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2008::GetAutoHideButtonBorderColor(pButton);
    return IsActiveButton(pButton) ? RGB(209, 209, 209) : RGB(54, 78, 111);
}

// ---------------------------------------------------------------------------
// VS2012 line: a strip along the edge the button touches

namespace {

BOOL IsFlatNotBlueVS2012() {
    return CQelPVisualManagerXP::IsFlatColorDisplay() && CQelPVisualManagerVS2012::m_Style != QelVS2012Blue;
}

// The strip's thickness and how much shorter than the button it is at each end.
const int kStripThickness = 6;
const int kStripInset = 3;

}  // namespace

// The older looks' gradient under a button is light whatever the style, and
// a dark look writes the label in its light theme text: there the button takes
// the face of the frame edge it lies on, as the panes' captions do.
void CQelPVisualManagerVS2012::OnFillAutoHideButton(CDC* pDC, CRect rect, CQelPAutoHideButton* pButton) {
    if (pDC == NULL || !IsFlatNotBlueVS2012() || !IsDarkTheme()) {
        CQelPVisualManagerVS2010::OnFillAutoHideButton(pDC, rect, pButton);
        return;
    }
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

void CQelPVisualManagerVS2012::OnDrawAutoHideButtonBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize,
                                                          CQelPAutoHideButton* pButton) {
    if (pDC == NULL || !IsFlatNotBlueVS2012()) {
        CQelPVisualManagerVS2010::OnDrawAutoHideButtonBorder(pDC, rectBounds, rectBorderSize, pButton);
        return;
    }
    CRect rectStrip = rectBounds;
    switch (AlignmentOf(pButton)) {
    case CBRS_ALIGN_LEFT: rectStrip.right = rectStrip.left + kStripThickness; break;
    case CBRS_ALIGN_TOP: rectStrip.bottom = rectStrip.top + kStripThickness; break;
    case CBRS_ALIGN_RIGHT: rectStrip.left = rectStrip.right - kStripThickness; break;
    default: rectStrip.top = rectStrip.bottom - kStripThickness; break;
    }
    if (IsHorizontalButton(pButton) || AlignmentOf(pButton) == 0)
        rectStrip.DeflateRect(kStripInset, 0);
    else
        rectStrip.DeflateRect(0, kStripInset);
    OnFillAutoHideStrip(pDC, rectStrip, pButton);
}

COLORREF CQelPVisualManagerVS2012::GetAutoHideButtonTextColor(CQelPAutoHideButton* pButton) {
    if (!IsFlatNotBlueVS2012()) return CQelPVisualManagerVS2010::GetAutoHideButtonTextColor(pButton);
    return IsActiveButton(pButton) ? m_clrAccentText : g_QelGlobalData.clrThemeText;
}

int CQelPVisualManagerVS2012::GetAutoHideButtonMargin() { return 8; }

void CQelPVisualManagerVS2012::OnFillAutoHideStrip(CDC* pDC, CRect rect, CQelPAutoHideButton* pButton) {
    if (pDC != NULL) pDC->FillSolidRect(rect, IsActiveButton(pButton) ? m_clrWorkspaceActive : m_clrWorkspace);
}

void CQelPVisualManager2013::OnFillAutoHideStrip(CDC* pDC, CRect rect, CQelPAutoHideButton* pButton) {
    if (pDC != NULL) pDC->FillSolidRect(rect, IsActiveButton(pButton) ? clrHighlightPressed : clrSeparator);
}
