// CQelPVisualManagerVS2012: the smaller input controls - scroll bars,
// sliders, spin buttons, date-time and expando buttons, the clear button of
// edits, checked and hot items, calculator keys and display, the control
// frame width and the property sheet's image strips. Every drawing happens
// only under the flat-colour condition; otherwise the looks below draw (the
// scroll-bar slots of the base draw nothing, and the scroll bars are the
// system's).
//
// A spin control with its flat flag gets flat halves framed in the focus
// colour, as a flat toolbar combo gets its drop button
// (CQelPVisualManagerVS2012Controls.cpp).
//
// A calculator that stands in a dialog outside the visual manager's mode (a
// dialog control, CQelPBaseControlBar::IsDialogControl) keeps the keys of
// the looks below.
#include <algorithm>

#include "CQelPBaseControlBar.h"
#include "CQelPButton.h"
#include "CQelPCalculator.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupMenu.h"
#include "CQelPScrollBar.h"
#include "CQelPSliderCtrl.h"
#include "CQelPSpinButtonCtrl.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

int VariantFor(COLORREF clrBack) { return CQelPMenuImages::GetStateByColor(clrBack, TRUE); }

}  // namespace

// ---------------------------------------------------------------------------
// Date-time drop button, expando button, clear button (slots 188, 198, 199, 217)

void CQelPVisualManagerVS2012::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                        BOOL bHighlighted, CQelPDateTimeCtrl* pCtrl) {
    if (pDC == NULL || !IsFlatColorDisplay() || (m_Style == QelVS2012Blue && (bPressed || bHighlighted))) {
        CQelPVisualManagerVS2010::OnDrawDateTimeDropButton(pDC, rect, bDisabled, bPressed, bHighlighted, pCtrl);
        return;
    }
    if (bDisabled) {
        pDC->FillRect(rect, &m_brControlBack);
        CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect, CQelPMenuImages::ImageLtGray);
        return;
    }
    COLORREF clrFill;
    if (bPressed) {
        pDC->FillRect(rect, &brHighlightPressed);
        clrFill = clrHighlightPressed;
    } else if (bHighlighted) {
        pDC->FillRect(rect, &m_brAccentLight);
        clrFill = m_clrAccentLight;
    } else {
        pDC->FillRect(rect, &m_brControlBack);
        clrFill = m_clrControlBack;
    }
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect, VariantFor(clrFill));
}

CSize CQelPVisualManagerVS2012::GetExpandoButtonSize() {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetExpandoButtonSize();
    const CSize size = CQelPMenuImages::Size();
    return CSize(size.cx * 2, size.cy * 2);
}

void CQelPVisualManagerVS2012::OnDrawExpandoButton(CDC* pDC, CRect rect, BOOL bExpanded, BOOL bHighlighted,
                                                   BOOL bPressed, BOOL bEnabled) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawExpandoButton(pDC, rect, bExpanded, bHighlighted, bPressed, bEnabled);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF clrFill = gd.clrThemeFace;
    COLORREF clrLine = gd.clrThemeDkShadow;
    if (!bEnabled) {
        clrLine = gd.clrThemeShadow;
        if (!IsDarkTheme()) clrFill = RGB(255, 255, 255);
    } else if (bPressed)
        clrFill = clrHighlightPressed;
    else if (bHighlighted) {
        clrFill = clrHighlight;
        clrLine = m_Style == QelVS2012Blue ? clrHighlightBorder : clrHighlightPressed;
    } else if (!IsDarkTheme())
        clrFill = RGB(255, 255, 255);
    CQelPDrawManager dm(*pDC);
    dm.DrawEllipse(rect, clrFill, clrLine);
    CQelPMenuImages::DrawCentered(pDC, bExpanded ? CQelPMenuImages::IdArrowUpLarge : CQelPMenuImages::IdArrowDownLarge,
                                  rect, VariantFor(clrFill));
}

void CQelPVisualManagerVS2012::OnDrawClearButtonBorder(CDC* pDC, CQelPButton* pButton, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawClearButtonBorder(pDC, pButton, rect);
        return;
    }
    CQelPDrawManager dm(*pDC);
    if (pButton != NULL && pButton->m_bHighlighted) {
        OnFillHighlightedArea(pDC, rect, pButton->m_bPushed ? &brHighlightPressed : &brHighlight, NULL);
        dm.DrawRect(rect, QelNoColor, clrHighlightBorder);
    } else
        dm.DrawRect(rect, g_QelGlobalData.clrThemeFace, QelNoColor);
}

// ---------------------------------------------------------------------------
// Spin buttons (slot 220)

void CQelPVisualManagerVS2012::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                                 CQelPSpinButtonCtrl* pSpinCtrl) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawSpinButtons(pDC, rect, nState, bHorizontal, pSpinCtrl);
        return;
    }
    // The first half is the upper one, or the right one of a horizontal
    // spin, as the spin control counts its halves.
    CRect rectHalves[2] = {rect, rect};
    if (bHorizontal) {
        const int m = rect.right - rect.Width() / 2;
        rectHalves[0].left = m;
        rectHalves[1].right = m;
    } else {
        const int m = rect.top + rect.Height() / 2;
        rectHalves[0].bottom = m;
        rectHalves[1].top = m;
    }
    const BOOL bDisabled = (nState & 0x10) != 0;
    const int nPressed = (nState & 0x1) ? 0 : (nState & 0x2) ? 1 : -1;
    const int nHot = (nState & 0x4) ? 0 : (nState & 0x8) ? 1 : -1;
    static const int kGlyphs[2][2] = {{CQelPMenuImages::IdArrowUp, CQelPMenuImages::IdArrowDown},
                                      {CQelPMenuImages::IdArrowRight, CQelPMenuImages::IdArrowLeft}};
    // A date-time control's spin fills its halves itself and frames the
    // active one in the focus colour.
    const BOOL bFlat = pSpinCtrl != NULL && pSpinCtrl->m_bIsDateTimeControl;
    for (int i = 0; i < 2; i++) {
        COLORREF clrFill;
        if (bFlat) {
            CBrush* pBrush = &m_brControlBack;
            clrFill = m_clrControlBack;
            if (nPressed == i) {
                pBrush = &brHighlightPressed;
                clrFill = clrHighlightPressed;
            } else if (nHot == i) {
                pBrush = m_Style == QelVS2012Blue ? &brHighlight : &m_brAccentLight;
                clrFill = m_Style == QelVS2012Blue ? clrHighlight : m_clrAccentLight;
            }
            pDC->FillRect(rectHalves[i], pBrush);
            if (nPressed == i || nHot == i) pDC->Draw3dRect(rectHalves[i], m_clrFocusBorder, m_clrFocusBorder);
        } else if (nPressed == i) {
            OnFillHighlightedArea(pDC, rectHalves[i], &brHighlightPressed, NULL);
            clrFill = clrHighlightPressed;
        } else if (nHot == i) {
            OnFillHighlightedArea(pDC, rectHalves[i], &brHighlight, NULL);
            clrFill = clrHighlight;
        } else {
            OnFillSpinButton(pDC, pSpinCtrl, rectHalves[i], bDisabled);
            clrFill = bDisabled ? g_QelGlobalData.clrThemeFace : m_clrControlBack;
        }
        const int nVariant = bDisabled ? CQelPMenuImages::ImageLtGray : VariantFor(clrFill);
        CQelPMenuImages::DrawCentered(pDC, kGlyphs[bHorizontal ? 1 : 0][i], rectHalves[i], nVariant);
    }
    if (nHot >= 0) {
        if (g_bDrawOnGlass) {
            CQelPDrawManager dm(*pDC);
            dm.DrawRect(rectHalves[nHot], QelNoColor, clrHighlightBorder);
        } else
            pDC->Draw3dRect(rectHalves[nHot], clrHighlightBorder, clrHighlightBorder);
    }
}

// ---------------------------------------------------------------------------
// Checked and hot items (slots 226-228)

BOOL CQelPVisualManagerVS2012::OnFillCheckedItem(CDC* pDC, CRect rect, const QelHotPressedItem* pItem) {
    if (pDC == NULL || pItem == NULL || !IsFlatColorDisplay() || m_Style == QelVS2012Blue)
        return CQelPVisualManagerVS2010::OnFillCheckedItem(pDC, rect, pItem);
    if (pItem->bChecked)
        pDC->FillRect(rect, &m_brAccentLight);
    else if (pItem->bHot)
        pDC->FillRect(rect, &brHighlight);
    return TRUE;
}

BOOL CQelPVisualManagerVS2012::OnDrawPressedHotBorder(CDC* pDC, const RECT* pRect, const QelHotPressedItem* pItem,
                                                      int nValue) {
    if (pDC == NULL || pRect == NULL || pItem == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::OnDrawPressedHotBorder(pDC, pRect, pItem, nValue);
    if (m_Style == QelVS2012Blue && pItem->bChecked) pDC->Draw3dRect(pRect, clrHighlightBorder, clrHighlightBorder);
    return TRUE;
}

COLORREF CQelPVisualManagerVS2012::GetItemTextColor(int nValue) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2010::GetItemTextColor(nValue);
    // A non-zero value marks a highlighted item.
    if (m_Style == QelVS2012Light && nValue) return g_QelGlobalData.clrThemeHilite;
    return g_QelGlobalData.clrThemeText;
}

// ---------------------------------------------------------------------------
// Calculator keys and display (slots 212-215)

namespace {
// The commands that enter the number: the digits and the decimal point.
BOOL IsNumberEntryKey(int nCommand) { return nCommand == QelCalc_None || nCommand == QelCalc_Point; }
}  // namespace

// Flat keys: pressed and hot fills, otherwise the face of the popup menu that
// holds the calculator or the menu background.
BOOL CQelPVisualManagerVS2012::OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* pButton, int nState) {
    const CCalculatorButton* pKey = DYNAMIC_DOWNCAST(CCalculatorButton, pButton);
    const CQelPBaseControlBar* pBar = pKey != NULL ? DYNAMIC_DOWNCAST(CQelPBaseControlBar, pKey->m_pCalculator) : NULL;
    const BOOL bDialogControl = pBar != NULL && pBar->GetSafeHwnd() != NULL && pBar->IsDialogControl();
    if (pDC == NULL || !IsFlatColorDisplay() || m_Style == QelVS2012Blue || bDialogControl)
        return CQelPVisualManagerVS2010::OnFillCalculatorButton(pDC, rect, pButton, nState);
    if (nState == QelCalcKey_Pressed)
        pDC->FillRect(rect, &brHighlightPressed);
    else if (nState == QelCalcKey_Highlighted)
        pDC->FillRect(rect, &brHighlight);
    else {
        CWnd* pCalculator = pKey != NULL ? pKey->m_pCalculator : NULL;
        CWnd* pParent = pCalculator != NULL && pCalculator->GetSafeHwnd() != NULL ? pCalculator->GetParent() : NULL;
        const BOOL bInPopup = pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPPopupMenu));
        pDC->FillRect(rect, bInPopup ? &g_QelGlobalData.brThemeFace : &brMenuLight);
    }
    return TRUE;
}

BOOL CQelPVisualManagerVS2012::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, CQelPCalculator* pCalculator) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::OnDrawCalculatorDisplay(pDC, rect, pCalculator);
    pDC->FillRect(rect, &brHighlight);
    const COLORREF clr = g_QelGlobalData.clrThemeShadow;
    pDC->Draw3dRect(rect, clr, clr);
    return TRUE;
}

// User keys magenta, operations in the accent, the number keys in the text.
COLORREF CQelPVisualManagerVS2012::GetCalculatorButtonTextColor(BOOL bIsUserCommand, int nCommand) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue)
        return CQelPVisualManagerVS2010::GetCalculatorButtonTextColor(bIsUserCommand, nCommand);
    if (bIsUserCommand) return RGB(255, 0, 255);
    return IsNumberEntryKey(nCommand) ? g_QelGlobalData.clrThemeText : m_clrAccentText;
}

COLORREF CQelPVisualManagerVS2012::GetCalculatorDisplayTextColor() {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue)
        return CQelPVisualManagerVS2010::GetCalculatorDisplayTextColor();
    return m_clrAccentText;
}

// ---------------------------------------------------------------------------
// Scroll bars (slots 453-456)

// The library draws its own scroll bars wherever the flat colours hold.
BOOL CQelPVisualManagerVS2012::IsOwnerDrawScrollBar() {
    return IsFlatColorDisplay() ? TRUE : CQelPVisualManagerVS2010::IsOwnerDrawScrollBar();
}

void CQelPVisualManagerVS2012::OnScrollBarDrawThumb(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                    BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnScrollBarDrawThumb(pDC, pScrollBar, rect, bHorz, bHighlighted, bPressed, bDisabled);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, m_Style == QelVS2012Dark ? clrHighlight : gd.clrThemeFace, QelNoColor);
    if (bDisabled) return;
    CRect rectInner = rect;
    if (bHorz)
        rectInner.DeflateRect(0, 4);
    else
        rectInner.DeflateRect(4, 0);
    const COLORREF clrInner = bPressed ? m_clrTextDimmed : bHighlighted ? gd.clrThemeDkShadow : gd.clrThemeShadow;
    dm.DrawRect(rectInner, clrInner, QelNoColor);
}

void CQelPVisualManagerVS2012::OnScrollBarDrawButton(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                     BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnScrollBarDrawButton(pDC, pScrollBar, rect, bHorz, bHighlighted, bPressed, bFirst,
                                                        bDisabled);
        return;
    }
    const BOOL bDarkStyle = m_Style == QelVS2012Dark;
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, bDarkStyle ? clrHighlight : g_QelGlobalData.clrThemeFace, QelNoColor);

    int nGlyph;
    if (!bHorz)
        nGlyph = bFirst ? CQelPMenuImages::IdArrowUpLarge : CQelPMenuImages::IdArrowDownLarge;
    else {
        HWND hWnd = pScrollBar != NULL ? pScrollBar->GetSafeHwnd() : NULL;
        const BOOL bRTL = hWnd != NULL && (::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
        nGlyph = (bFirst != bRTL) ? CQelPMenuImages::IdArrowLeftTab3d : CQelPMenuImages::IdArrowRightTab3d;
    }
    int nVariant;
    if (bDisabled)
        nVariant = bDarkStyle ? CQelPMenuImages::ImageDkGray : CQelPMenuImages::ImageLtGray;
    else if (bPressed)
        nVariant = bDarkStyle ? CQelPMenuImages::ImageWhite : CQelPMenuImages::ImageBlack;
    else if (bHighlighted)
        nVariant = CQelPMenuImages::ImageBlack2;
    else
        nVariant = CQelPMenuImages::ImageGray;
    CQelPMenuImages::DrawCentered(pDC, nGlyph, rect, nVariant);
}

void CQelPVisualManagerVS2012::OnScrollBarFillBackground(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                         BOOL bHighlighted, BOOL bPressed, BOOL bFirst,
                                                         BOOL bDisabled) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnScrollBarFillBackground(pDC, pScrollBar, rect, bHorz, bHighlighted, bPressed,
                                                            bFirst, bDisabled);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, m_Style == QelVS2012Dark ? clrHighlight : g_QelGlobalData.clrThemeFace, QelNoColor);
}

// ---------------------------------------------------------------------------
// Control frame width, sliders, property sheet images (slots 460, 464, 465,
// 468, 469)

int CQelPVisualManagerVS2012::GetControlFrameWidth(CWnd* pWnd, BOOL bHighlighted) {
    if (!bHighlighted || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2010::GetControlFrameWidth(pWnd, bHighlighted);
    return IsDarkTheme() ? 4 : 2;
}

void CQelPVisualManagerVS2012::OnDrawSliderChannel(CDC* pDC, CQelPSliderCtrl* pSlider, BOOL bVert, CRect rect,
                                                   BOOL bOnGlass) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawSliderChannel(pDC, pSlider, bVert, rect, bOnGlass);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    CQelPDrawManager dm(*pDC);
    if (pSlider != NULL && pSlider->GetSafeHwnd() != NULL && (pSlider->GetStyle() & TBS_ENABLESELRANGE) != 0) {
        dm.DrawRect(rect, clrMenuLight, QelNoColor);
        CRect rectSel = pSlider->GetSelectionRect();
        if (bVert)
            rectSel.DeflateRect(1, 0);
        else
            rectSel.DeflateRect(0, 1);
        if (!rectSel.IsRectEmpty()) {
            COLORREF clrSel = pSlider->m_clrSelection != QelNoColor ? pSlider->m_clrSelection : clrHighlightPressed;
            if (!pSlider->IsWindowEnabled()) clrSel = gd.clrThemeShadow;
            dm.DrawRect(rectSel, clrSel, QelNoColor);
        }
        dm.DrawRect(rect, QelNoColor, gd.clrThemeShadow);
        return;
    }
    if (bVert) {
        const int x = (rect.left + rect.right) / 2;
        dm.DrawRect(CRect(x, rect.top, x + 1, rect.bottom), gd.clrThemeDkShadow, QelNoColor);
    } else {
        const int y = (rect.top + rect.bottom) / 2;
        dm.DrawRect(CRect(rect.left, y, rect.right, y + 1), gd.clrThemeDkShadow, QelNoColor);
    }
}

void CQelPVisualManagerVS2012::OnDrawSliderThumb(CDC* pDC, CQelPSliderCtrl* pSlider, CRect rect, BOOL bHighlighted,
                                                 BOOL bPressed, BOOL bDisabled, BOOL bVert, BOOL bLeftTop,
                                                 BOOL bRightBottom, BOOL bOnGlass) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2010::OnDrawSliderThumb(pDC, pSlider, rect, bHighlighted, bPressed, bDisabled, bVert,
                                                    bLeftTop, bRightBottom, bOnGlass);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF clrFill, clrLine;
    if (bDisabled) {
        clrFill = gd.clrThemeDkShadow;
        clrLine = gd.clrThemeShadow;
    } else if (!bHighlighted && !bPressed) {
        clrFill = m_Style == QelVS2012Dark ? RGB(200, 200, 200) : gd.clrThemeFace;
        clrLine = gd.clrThemeDkShadow;
    } else if (m_Style == QelVS2012Dark) {
        clrFill = m_clrAccentText;
        clrLine = clrHighlightPressed;
    } else {
        clrFill = m_clrAccentLight;
        clrLine = m_Style == QelVS2012Blue ? m_clrAccent : clrHighlightPressed;
    }

    // A narrow bar across the channel, centred on the thumb.
    if (bVert) {
        rect.DeflateRect(2, 1);
        const int w = rect.Height();
        const int c = (rect.left + rect.right) / 2;
        rect.left = c - w;
        rect.right = c + w;
        rect.top = (rect.top + rect.bottom) / 2 - 2;
        rect.bottom = (rect.top + rect.bottom) / 2 + 2;
    } else {
        rect.DeflateRect(1, 2);
        const int w = rect.Width();
        const int c = (rect.top + rect.bottom) / 2;
        rect.top = c - w + 1;
        rect.bottom = c + w - 1;
        rect.left = (rect.left + rect.right) / 2 - 2;
        rect.right = (rect.left + rect.right) / 2 + 2;
    }
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, clrFill, clrLine);
}

UINT CQelPVisualManagerVS2012::GetPropSheetImagesResId(BOOL bLarge) { return bLarge ? 17286 : 17284; }

UINT CQelPVisualManagerVS2012::GetPropSheetHotImagesResId(BOOL bLarge) { return bLarge ? 17287 : 17285; }
