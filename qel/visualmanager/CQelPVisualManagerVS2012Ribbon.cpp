// CQelPVisualManagerVS2012: the ribbon under the flat-colour condition: an
// accent background with white text, panels parted by separator lines, the
// check boxes and buttons of the ribbon status bar in shades of its colour
// (or of the accent), the round placeholder image, palette box borders and
// the backstage colours (page texts in the theme text colour, large labels
// in the accent). Without the condition the VS2010 look's rows hold.
#include "CQelPBaseRibbonElement.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

BOOL IsOnStatusBar(const CQelPBaseRibbonElement* pElement) {
    CWnd* pBar = pElement != NULL ? pElement->GetParentRibbonBar() : NULL;
    return pBar != NULL && pBar->IsKindOf(RUNTIME_CLASS(CQelPRibbonStatusBar));
}

// A one-pixel line with the pen, from (x1, y1) to (x2, y2) exclusive.
void DrawPenLine(CDC* pDC, CPen& pen, int x1, int y1, int x2, int y2) {
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->SelectObject(pOldPen);
}

}  // namespace

COLORREF CQelPVisualManagerVS2012::OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnFillRibbonBackground(pDC, pWnd, rect);
    if (pDC != NULL) pDC->FillRect(rect, &m_brAccent);
    return GetRibbonTextColor();
}

COLORREF CQelPVisualManagerVS2012::GetRibbonTextColor() {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetRibbonTextColor();
    return RGB(255, 255, 255);
}

// A collapsed panel takes the ribbon background; others a separator line at
// their right edge.
COLORREF CQelPVisualManagerVS2012::OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel,
                                                     CRect rectCaption) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnDrawRibbonPanel(pDC, pPanel, rectPanel, rectCaption);
    if (pDC == NULL || pPanel == NULL) return g_QelGlobalData.clrThemeText;
    if (pPanel->IsCollapsed()) {
        OnFillRibbonBackground(pDC, NULL, rectPanel);
    } else {
        DrawPenLine(pDC, penSeparator, rectPanel.right - 1, rectPanel.top, rectPanel.right - 1, rectPanel.bottom);
    }
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::OnFillRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::OnFillRibbonPanelCaption(pDC, pPanel, rectCaption);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::GetRibbonCheckBoxTextColor(BOOL bDisabled) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetRibbonCheckBoxTextColor(bDisabled);
    return bDisabled ? m_clrTextDisabled : g_QelGlobalData.clrThemeText;
}

// A disc ringed twice: green-grey, or the grey text colour when disabled.
void CQelPVisualManagerVS2012::OnDrawDropDownArrow(CDC* pDC, CRect rect, BOOL bDisabled) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManagerVS2010::OnDrawDropDownArrow(pDC, rect, bDisabled);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const CPoint pt = rect.CenterPoint();
    CRect rectCircle(pt.x, pt.y, pt.x + 1, pt.y + 1);
    rectCircle.InflateRect(g_QelGlobalUtils.ScaleByDPI(6), g_QelGlobalUtils.ScaleByDPI(6));
    CQelPDrawManager dm(*pDC);
    dm.DrawEllipse(rectCircle, bDisabled ? gd.clrGrayedText : RGB(207, 223, 219),
                   bDisabled ? gd.clrBtnShadow : RGB(126, 172, 157));
    rectCircle.DeflateRect(1, 1);
    dm.DrawEllipse(rectCircle, QelNoColor, bDisabled ? RGB(192, 192, 192) : RGB(244, 248, 246));
}

// Enabled elements of the status bar in shades of its colour, or of the
// accent without one; the answer is the status bar's text colour.
COLORREF CQelPVisualManagerVS2012::OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                                             BOOL bChecked) {
    if (!IsFlatColorDisplay() || pCheckBox == NULL || pCheckBox->IsDisabled() || !IsOnStatusBar(pCheckBox))
        return CQelPVisualManagerVS2010::OnDrawRibbonCheckBoxFrame(pDC, pCheckBox, rect, bChecked);
    FillStatusBarElement(pDC, pCheckBox, rect);
    return IsStatusBarDark() ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

void CQelPVisualManagerVS2012::FillStatusBarElement(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect) {
    if (pDC == NULL || pElement == NULL) return;
    const COLORREF s = m_clrStatusBar;
    if (pElement->IsHighlighted() && !pElement->IsPressed()) {
        pDC->FillSolidRect(rect, s != QelNoColor ? CQelPDrawManager::LightenColor(s, 0.2) : m_clrAccentHilite);
    } else if ((pElement->IsHighlighted() && pElement->IsPressed()) || pElement->IsChecked()) {
        pDC->FillSolidRect(rect, s != QelNoColor ? CQelPDrawManager::DarkenColor(s, 0.1) : m_clrAccentText);
    }
}

COLORREF CQelPVisualManagerVS2012::OnFillRibbonStatusBarButton(CDC* pDC, CQelPBaseRibbonElement* pButton) {
    if (pButton != NULL) FillStatusBarElement(pDC, pButton, pButton->GetRect());
    return IsStatusBarDark() ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

// At rest the face and the theme text (white on a dark status bar); other
// states the VS2010 colours with the accent text for a lit or pressed
// element off a dark status bar.
void CQelPVisualManagerVS2012::GetRibbonCheckColors(CQelPBaseRibbonElement* pElement, BOOL bHighlighted, BOOL bPressed,
                                                    BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::GetRibbonCheckColors(pElement, bHighlighted, bPressed, bDisabled, clrFrame, clrFill);
        return;
    }
    const BOOL bOnDarkStatusBar = IsOnStatusBar(pElement) && IsStatusBarDark();
    if (!bHighlighted && !bPressed && !bDisabled) {
        clrFill = g_QelGlobalData.clrThemeFace;
        clrFrame = bOnDarkStatusBar ? RGB(255, 255, 255) : g_QelGlobalData.clrThemeText;
        return;
    }
    CQelPVisualManagerVS2010::GetRibbonCheckColors(pElement, bHighlighted, bPressed, bDisabled, clrFrame, clrFill);
    if ((bHighlighted || bPressed) && !bOnDarkStatusBar) clrFrame = m_clrAccentText;
}

void CQelPVisualManagerVS2012::OnFillRibbonPanelMenuBar(CDC* pDC, CWnd* pBar, CRect rect) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnFillRibbonPanelMenuBar(pDC, pBar, rect);
        return;
    }
    if (pDC != NULL) pDC->FillRect(rect, &m_brControlBack);
}

// A vertical line at the horizontal centre, from the top to one pixel above
// the bottom.
void CQelPVisualManagerVS2012::OnDrawRibbonSeparator(CDC* pDC, CQelPBaseRibbonElement* pSeparator, CRect rect,
                                                     BOOL bHorz) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManagerVS2010::OnDrawRibbonSeparator(pDC, pSeparator, rect, bHorz);
        return;
    }
    const int x = rect.CenterPoint().x;
    DrawPenLine(pDC, penSeparator, x, rect.top, x, rect.bottom - 1);
}

// Lit or checked boxes: an orange frame and a light one inside it.
void CQelPVisualManagerVS2012::OnDrawRibbonColorPaletteBoxBorder(CDC* pDC, CQelPBaseRibbonElement* pColorButton,
                                                                 CRect rect, BOOL bIsHighlighted, BOOL bIsChecked) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManagerVS2010::OnDrawRibbonColorPaletteBoxBorder(pDC, pColorButton, rect, bIsHighlighted,
                                                                    bIsChecked);
        return;
    }
    if (!bIsHighlighted && !bIsChecked) return;
    const COLORREF clrOuter = bIsHighlighted ? RGB(242, 148, 54) : RGB(239, 72, 16);
    pDC->Draw3dRect(rect, clrOuter, clrOuter);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, RGB(255, 226, 148), RGB(255, 226, 148));
}

void CQelPVisualManagerVS2012::OnDrawRibbonPanelSeparator(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect,
                                                          BOOL bFlag1, BOOL bFlag2) {
    if (!IsFlatColorDisplay() || pDC == NULL) {
        CQelPVisualManagerVS2010::OnDrawRibbonPanelSeparator(pDC, pElement, rect, bFlag1, bFlag2);
        return;
    }
    const int x = rect.CenterPoint().x;
    DrawPenLine(pDC, penSeparator, x, rect.top, x, rect.bottom);
}

void CQelPVisualManagerVS2012::OnFillRibbonBackstageBackground(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect,
                                                               BOOL bFlag1, BOOL bFlag2) {
    if (!IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnFillRibbonBackstageBackground(pDC, pElement, rect, bFlag1, bFlag2);
        return;
    }
    OnFillRibbonBackground(pDC, NULL, rect);
}

COLORREF CQelPVisualManagerVS2012::GetBackstageTextColor() {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetBackstageTextColor();
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManagerVS2012::GetBackstageLargeLabelTextColor() {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetBackstageLargeLabelTextColor();
    return m_clrAccent;
}
