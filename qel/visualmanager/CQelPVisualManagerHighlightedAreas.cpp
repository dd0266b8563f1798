// The highlighted area of a toolbar button (slot 490) in the VS2005, VS2010,
// VS2012 and 2013 looks (the 2016 look keeps the 2013 one). Each look draws
// its own rule for a button and hands every other call down the line, so a
// call without a button ends in the 2003 drawing.
#include "CQelPDrawManager.h"
#include "CQelPVisualManager2013.h"
#include "CQelPVisualManagerVS2005.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelToolbarButtonKinds.h"

using namespace QelToolbarButtonKinds;

namespace {

// A fill of one colour without an outline, through the draw manager.
void FillFlat(CDC* pDC, const CRect& rect, COLORREF clr) {
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, clr, QelNoColor);
}

}  // namespace

// Under the schemes 1 and 2: a menu item is filled only when it is checked
// and pressed; a dropped menu button gets the dropped-button brush. On glass
// both take the bar colour.
void CQelPVisualManagerVS2005::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush,
                                                     CQelPToolbarButton* pButton) {
    if (pDC == NULL || pButton == NULL || (nVS2005ColorScheme != 1 && nVS2005ColorScheme != 2)) {
        CQelPVisualManager2003::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    const BOOL bMenuItem = IsMenuItem(pButton);
    const BOOL bFill = bMenuItem ? IsChecked(pButton) && pBrush == &brHighlightDn : IsDroppedMenuButton(pButton);
    if (!bMenuItem && !bFill) {
        CQelPVisualManager2003::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    if (!bFill) return;
    if (g_bDrawOnGlass)
        FillFlat(pDC, rect, clrBarBkgnd);
    else
        pDC->FillRect(rect, bMenuItem ? &brMenuItemPressed : &brMenuButtonDropped);
}

// A button that is not a menu item: hot is a two-part gradient of the
// highlight colours, pressed the pressed brush, checked the hot brush (on
// glass the pressed and checked colours). Everything else is the VS2005
// drawing.
void CQelPVisualManagerVS2010::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush,
                                                     CQelPToolbarButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay() || pButton == NULL || IsMenuItem(pButton)) {
        CQelPVisualManagerVS2008::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    if (pBrush == &brHighlight) {
        CQelPDrawManager dm(*pDC);
        dm.FillSplitGradient(rect, clrHighlightGradientLight, clrHighlightGradientLight, clrHighlightGradientDark,
                             clrHighlightGradientDark, TRUE, 50);
    } else if (pBrush == &brHighlightDn) {
        if (g_bDrawOnGlass)
            FillFlat(pDC, rect, clrHighlightDn);
        else
            pDC->FillRect(rect, &brHighlightDn);
    } else if (pBrush == &brHighlightChecked) {
        if (g_bDrawOnGlass)
            FillFlat(pDC, rect, clrHighlightChecked);
        else
            pDC->FillRect(rect, &brHighlight);
    } else {
        CQelPVisualManagerVS2008::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
    }
}

// One flat colour: hot is the menu's hot colour on a popup menu bar, else the
// highlight colour; pressed is the highlight colour for a checked button,
// else the pressed colour; other brushes draw nothing. Without a button, in
// the blue style or without the flat condition: the VS2010 drawing.
void CQelPVisualManagerVS2012::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush,
                                                     CQelPToolbarButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay() || pButton == NULL || m_Style == QelVS2012Blue) {
        CQelPVisualManagerVS2010::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    if (pBrush == &brHighlight)
        FillFlat(pDC, rect, IsOnPopupMenuBar(pButton) ? m_clrHotGradient1 : clrHighlight);
    else if (pBrush == &brHighlightPressed)
        FillFlat(pDC, rect, IsChecked(pButton) ? clrHighlight : clrHighlightPressed);
}

// A button that is not on a popup menu bar: the colour of its brush, inside
// a one-pixel margin when it is checked; other brushes draw nothing.
void CQelPVisualManager2013::OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CQelPToolbarButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay() || pButton == NULL || IsOnPopupMenuBar(pButton)) {
        CQelPVisualManagerVS2012::OnFillHighlightedArea(pDC, rect, pBrush, pButton);
        return;
    }
    COLORREF clr = QelNoColor;
    if (pBrush == &brHighlight)
        clr = clrHighlight;
    else if (pBrush == &brHighlightPressed)
        clr = clrHighlightPressed;
    else if (pBrush == &brHighlightChecked)
        clr = clrHighlightChecked;
    if (clr == QelNoColor) return;
    if (IsChecked(pButton)) rect.DeflateRect(1, 1);
    FillFlat(pDC, rect, clr);
}
