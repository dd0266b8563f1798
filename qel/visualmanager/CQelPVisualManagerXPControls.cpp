// CQelPVisualManagerXP: the push button (slot 457), which every later look
// of the line falls back to at 8 bits per pixel or under high contrast, and
// the look's standard controls: status-bar pane borders, progress bars,
// combo boxes, date-time and spin buttons, list and combo-box items,
// property lists, clear buttons, calculator keys and display, popup-window
// buttons, the dialog buttons area and menu metrics.
//
// The combo drop button has no light-background variant: the toolbar combo
// button carries no flag that would ask for it.
#include <algorithm>

#include "CQelPButton.h"
#include "CQelPCalculator.h"
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPListBox.h"
#include "CQelPMenuImages.h"
#include "CQelPPopupWndButton.h"
#include "CQelPProgressCtrl.h"
#include "CQelPSpinButtonCtrl.h"
#include "CQelPToolbarComboBoxButton.h"
#include "CQelPToolbarEditBoxButton.h"
#include "CQelPVisualManagerXP.h"
#include "QelCalendarColors.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The theme face fill, opaque through the draw manager on glass.
void XPPushButtonFace(CDC* pDC, CQelPDrawManager& dm, const CRect& rect) {
    if (g_bDrawOnGlass)
        dm.DrawRect(rect, g_QelGlobalData.clrThemeFace, QelNoColor);
    else
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

}  // namespace

BOOL CQelPVisualManagerXP::OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) {
    if (pDC == NULL) return CQelPVisualManager::OnDrawPushButton(pDC, rect, pButton, clrText);

    const QelGlobalData& gd = g_QelGlobalData;
    HWND hWnd = pButton != NULL ? pButton->GetSafeHwnd() : NULL;
    const BOOL bDisabled = hWnd != NULL && !::IsWindowEnabled(hWnd);
    const BOOL bFocused = hWnd != NULL && ::GetFocus() == hWnd;
    const BOOL bPressed = pButton != NULL && pButton->IsPressed();
    const BOOL bChecked = hWnd != NULL && ::SendMessage(hWnd, BM_GETCHECK, 0, 0) != 0;
    const BOOL bHighlighted = pButton != NULL && pButton->m_bHighlighted;
    const BOOL bDefault = pButton != NULL && pButton->IsDefaultButton(TRUE);
    // A button on glass is drawn opaque (fills and frame through the draw
    // manager), one off glass with plain GDI, whatever the caller had set.
    CQelPDrawOnGlass glass(pButton != NULL && pButton->m_bOnGlass);

    COLORREF clrFill;
    COLORREF clrFrame;
    CQelPDrawManager dm(*pDC);
    if (bDisabled) {
        clrFill = gd.clrThemeFace;
        clrFrame = gd.clrThemeShadow;
        XPPushButtonFace(pDC, dm, rect);
    } else if (bPressed || bChecked) {
        clrFill = clrHighlightPressed;
        clrFrame = clrHighlightBorder;
        OnFillHighlightedArea(pDC, rect, &brHighlightPressed, NULL);
    } else if (bHighlighted || bFocused) {
        clrFill = clrHighlight;
        clrFrame = clrHighlightBorder;
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
    } else {
        clrFill = gd.clrThemeFace;
        clrFrame = bDefault ? clrHighlightBorder : gd.clrThemeDkShadow;
        XPPushButtonFace(pDC, dm, rect);
    }
    if (g_bDrawOnGlass) {
        dm.DrawRect(rect, QelNoColor, clrFrame);
    } else {
        pDC->Draw3dRect(rect, clrFrame, clrFrame);
    }

    // Dark fills take white text; the caller's colour stays on light ones.
    if (GetRValue(clrFill) <= 128 || GetGValue(clrFill) <= 128 || GetBValue(clrFill) <= 128)
        clrText = RGB(255, 255, 255);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Status-bar panes, progress bars, combo boxes and date-time buttons (slots
// 34, 39, 41, 42, 188)

namespace {

// A colour with each channel scaled to nPercent % (at most 255).
COLORREF ScaleColor(COLORREF clr, int nPercent) {
    const int r = std::min(255, GetRValue(clr) * nPercent / 100);
    const int g = std::min(255, GetGValue(clr) * nPercent / 100);
    const int b = std::min(255, GetBValue(clr) * nPercent / 100);
    return RGB(r, g, b);
}

}  // namespace

void CQelPVisualManagerXP::FrameHighlight(CDC* pDC, CRect rect) {
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clrHighlightBorder);
    } else
        pDC->Draw3dRect(rect, clrHighlightBorder, clrHighlightBorder);
}

// A flat frame in the pane border colour; a pop-out pane is lightened
// inside it, a pane without borders gets nothing.
void CQelPVisualManagerXP::OnDrawStatusBarPaneBorder(CDC* pDC, CQelPStatusBar* /*pStatusBar*/, CRect rectPane,
                                                     UINT /*nID*/, UINT nStyle) {
    if (pDC == NULL || (nStyle & QelPaneNoBorders) != 0) return;
    if (nStyle & QelPanePopOut) {
        CQelPDrawManager dm(*pDC);
        dm.HighlightRect(rectPane);
    }
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rectPane, QelNoColor, clrPaneBorder);
    } else
        pDC->Draw3dRect(rectPane, clrPaneBorder, clrPaneBorder);
}

void CQelPVisualManagerXP::OnFillProgressCtrlBar(CDC* pDC, CQelPProgressCtrl* pProgressCtrl, CRect rect,
                                                 int nDotIndex) {
    if (pDC == NULL || !IsFlatColorDisplay() || (pProgressCtrl != NULL && pProgressCtrl->m_clrBar != QelNoColor)) {
        CQelPVisualManager::OnFillProgressCtrlBar(pDC, pProgressCtrl, rect, nDotIndex);
        return;
    }
    const COLORREF clr = g_QelGlobalData.clrThemeDkShadow;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, clr, QelNoColor);
    } else
        pDC->FillSolidRect(rect, clr);
}

void CQelPVisualManagerXP::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                 BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrOldText = pDC->GetTextColor();
    COLORREF clrFill;
    if (bIsDropped || (bIsHighlighted && !bDisabled)) {
        clrFill = bIsDropped ? clrHighlightPressed : clrHighlight;
        OnFillHighlightedArea(pDC, rect, bIsDropped ? &brHighlightPressed : &brHighlight, NULL);
        // A flat combo asks for the whole button framed; on any other a line
        // along the left edge joins the button to the field.
        if (pButton != NULL && pButton->m_bFlat)
            FrameHighlight(pDC, rect);
        else if (g_bDrawOnGlass) {
            CQelPDrawManager dm(*pDC);
            dm.DrawLine(rect.left, rect.top, rect.left, rect.bottom, clrHighlightBorder);
        } else
            pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), clrHighlightBorder);
    } else {
        clrFill = gd.clrThemeFace;
        pDC->FillSolidRect(rect, clrFill);
        if (!bDisabled) pDC->Draw3dRect(rect, gd.clrWindowCopy, gd.clrWindowCopy);
    }
    const int nVariant = bDisabled ? CQelPMenuImages::ImageLtGray : CQelPMenuImages::GetStateByColor(clrFill, TRUE);
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect, nVariant);
    pDC->SetTextColor(clrOldText);
}

// With the toolbar edit box's flat option a hot edit gets the highlight
// frame and any other none; without it the base look's sunken edge.
void CQelPVisualManagerXP::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                            CQelPToolbarEditBoxButton* pButton) {
    if (!CQelPToolbarEditBoxButton::m_bFlat) {
        CQelPVisualManager::OnDrawEditBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
        return;
    }
    if (pDC == NULL || !bIsHighlighted) return;
    const COLORREF clr = clrHighlightBorder;
    pDC->Draw3dRect(rect, clr, clr);
}

UINT CQelPVisualManagerXP::OnFillCustomDrawItem(CDC* pDC, CWnd* /*pControl*/, CRect rect, UINT nState) {
    if (pDC != NULL && (nState == 1 || nState == 64 || nState == 2048)) pDC->FillRect(rect, &brHighlight);
    return nState;
}

void CQelPVisualManagerXP::OnHighlightCustomDrawItem(CDC* pDC, CRect rect, UINT nState) {
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    OnFillCustomDrawItem(pDC, NULL, rect, nState);
}

void CQelPVisualManagerXP::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL /*bDisabled*/, BOOL bIsDropped,
                                             BOOL bIsHighlighted, CQelPToolbarComboBoxButton* /*pButton*/) {
    if (pDC == NULL) return;
    if (!bIsDropped && !bIsHighlighted && !g_QelGlobalData.IsHighContrastScheme()) return;
    rect.DeflateRect(1, 1);
    FrameHighlight(pDC, rect);
}

void CQelPVisualManagerXP::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                    BOOL bHighlighted, CQelPDateTimeCtrl* /*pCtrl*/) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF clrFill;
    if (!bDisabled && (bPressed || bHighlighted)) {
        clrFill = bPressed ? clrHighlightPressed : clrHighlight;
        OnFillHighlightedArea(pDC, rect, bPressed ? &brHighlightPressed : &brHighlight, NULL);
    } else {
        clrFill = gd.clrThemeFace;
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeHilite);
    }
    const int nVariant = bDisabled ? CQelPMenuImages::ImageLtGray : CQelPMenuImages::GetStateByColor(clrFill, TRUE);
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect, nVariant);
    if (!bDisabled && bHighlighted) FrameHighlight(pDC, rect);
}

// ---------------------------------------------------------------------------
// List and combo-box items, list colours (slots 144, 146, 154, 155)

namespace {
// The highlight of a list or combo-box item: pressed when it is selected and
// focused, checked when only selected, hot when only focused, none else.
CBrush* ItemBrush(BOOL bSelected, BOOL bFocused, CBrush& brPressed, CBrush& brChecked, CBrush& brHot) {
    if (bSelected) return bFocused ? &brPressed : &brChecked;
    return bFocused ? &brHot : NULL;
}
}  // namespace

COLORREF CQelPVisualManagerXP::OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect,
                                                 BOOL bIsFocused, BOOL bIsSelected) {
    if (pDC == NULL) return CQelPVisualManager::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bIsFocused, bIsSelected);
    const QelGlobalData& gd = g_QelGlobalData;
    // An item is disabled of its own or with its whole list box.
    HWND hWnd = pListBox != NULL ? pListBox->GetSafeHwnd() : NULL;
    const BOOL bDisabled =
        pListBox != NULL && (!pListBox->IsItemEnabled(nIndex) || (hWnd != NULL && !::IsWindowEnabled(hWnd)));
    if (bDisabled) {
        pDC->FillSolidRect(rect, gd.clrThemeLight);
        return gd.clrGrayedText;
    }
    CBrush* pBrush = ItemBrush(bIsSelected, bIsFocused, brHighlightPressed, brHighlightChecked, brHighlight);
    if (pBrush != NULL) {
        OnFillHighlightedArea(pDC, rect, pBrush, NULL);
        FrameHighlight(pDC, rect);
    }
    return gd.clrBtnText;
}

COLORREF CQelPVisualManagerXP::OnFillComboBoxItem(CDC* pDC, CQelPComboBox* pComboBox, int nIndex, CRect rect,
                                                  BOOL bIsFocused, BOOL bIsSelected) {
    if (pDC == NULL)
        return CQelPVisualManager::OnFillComboBoxItem(pDC, pComboBox, nIndex, rect, bIsFocused, bIsSelected);
    const QelGlobalData& gd = g_QelGlobalData;
    CBrush* pBrush = ItemBrush(bIsSelected, bIsFocused, brHighlightPressed, brHighlightChecked, brHighlight);
    if (pBrush == NULL) {
        pDC->FillSolidRect(rect, gd.clrWindow);
        return gd.clrWindowText;
    }
    OnFillHighlightedArea(pDC, rect, pBrush, NULL);
    FrameHighlight(pDC, rect);
    return gd.clrBtnText;
}

COLORREF CQelPVisualManagerXP::GetListItemBackColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::GetListItemBackColor(pListCtrl, bIsSelected);
    return bIsSelected ? clrHighlight : g_QelGlobalData.clrWindow;
}

COLORREF CQelPVisualManagerXP::GetListItemTextColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager::GetListItemTextColor(pListCtrl, bIsSelected);
    if (bIsSelected) {
        // The highlighted menu item's text colour; the menus answer no
        // colour until they are built, and the window text stays then.
        const COLORREF clr = GetHighlightedMenuItemTextColor(NULL);
        if (clr != QelNoColor) return clr;
    }
    return g_QelGlobalData.clrWindowText;
}

// ---------------------------------------------------------------------------
// Calendars (slot 189)

// The base colours with the look's hot fill as the selection; a low-colour or
// high-contrast display keeps the base selection, which stays readable there.
void CQelPVisualManagerXP::GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) {
    CQelPVisualManager::GetCalendarColors(pCalendar, colors);
    if (IsFlatColorDisplay()) colors.clrSelected = clrHighlight;
}

// ---------------------------------------------------------------------------
// Calculator keys and display (slots 212, 213)

// Every key is framed in the highlight border; the key under the mouse takes
// the pressed fill with the window text, a pushed key the hot fill.
BOOL CQelPVisualManagerXP::OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* pButton, int nState) {
    if (pDC == NULL) return CQelPVisualManager::OnFillCalculatorButton(pDC, rect, pButton, nState);
    if (nState == QelCalcKey_Highlighted) {
        OnFillHighlightedArea(pDC, rect, &brHighlightPressed, NULL);
        pDC->SetTextColor(g_QelGlobalData.clrWindowText);
    } else if (nState == QelCalcKey_Pressed)
        OnFillHighlightedArea(pDC, rect, &brHighlight, NULL);
    FrameHighlight(pDC, rect);
    return TRUE;
}

BOOL CQelPVisualManagerXP::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, CQelPCalculator* pCalculator) {
    if (pDC == NULL) return CQelPVisualManager::OnDrawCalculatorDisplay(pDC, rect, pCalculator);
    pDC->FillRect(rect, &g_QelGlobalData.brWindow);
    FrameHighlight(pDC, rect);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Property lists (slots 174, 175, 184, 185)

COLORREF CQelPVisualManagerXP::GetPropListGroupColor(QelPropertyList* pPropList) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (gd.nBitsPerPixel <= 8) return CQelPVisualManager::GetPropListGroupColor(pPropList);
    const BOOL bTheme = pPropList == NULL || pPropList->bControlBarColors;
    return bTheme ? gd.clrThemeFace : ScaleColor(gd.clrBtnFace, 94);
}

COLORREF CQelPVisualManagerXP::GetPropListGroupTextColor(QelPropertyList* pPropList) {
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bTheme = pPropList == NULL || pPropList->bControlBarColors;
    return bTheme ? gd.clrThemeShadow : gd.clrBtnShadow;
}

void CQelPVisualManagerXP::OnDrawPropListFrame(CDC* pDC, QelPropertyList* /*pPropList*/, CRect rect) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeShadow);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, gd.clrThemeFace, gd.clrThemeFace);
}

void CQelPVisualManagerXP::OnDrawPropListBorder(CDC* pDC, int /*nValue*/, const RECT* pRect) {
    if (pDC == NULL || pRect == NULL) return;
    const COLORREF clr = g_QelGlobalData.clrThemeFace;
    pDC->Draw3dRect(pRect, clr, clr);
}

// ---------------------------------------------------------------------------
// Clear buttons, spin buttons, popup-window buttons (slots 217, 220, 241)

void CQelPVisualManagerXP::OnDrawClearButtonBorder(CDC* pDC, CQelPButton* pButton, CRect rect) {
    if (pDC == NULL) return;
    if (pButton != NULL && pButton->m_bHighlighted) {
        OnFillHighlightedArea(pDC, rect, pButton->m_bPushed ? &brHighlightPressed : &brHighlight, NULL);
        FrameHighlight(pDC, rect);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, g_QelGlobalData.clrThemeFace, g_QelGlobalData.clrThemeHilite, TRUE);
}

void CQelPVisualManagerXP::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                             CQelPSpinButtonCtrl* pSpinCtrl) {
    if (pDC == NULL) return;
    // The first half is the upper one, or the right one of a horizontal
    // spin, as the spin control counts its halves.
    CRect rectHalves[2] = {rect, rect};
    if (bHorizontal) {
        rectHalves[0].left = rectHalves[1].right = rect.right - rect.Width() / 2;
    } else {
        rectHalves[0].bottom = rectHalves[1].top = rect.top + rect.Height() / 2;
    }
    const BOOL bDisabled = (nState & 0x10) != 0;
    const int nPressed = (nState & 0x1) ? 0 : (nState & 0x2) ? 1 : -1;
    const int nHot = (nState & 0x4) ? 0 : (nState & 0x8) ? 1 : -1;
    static const int kGlyphs[2][2] = {{CQelPMenuImages::IdArrowUp, CQelPMenuImages::IdArrowDown},
                                      {CQelPMenuImages::IdArrowRight, CQelPMenuImages::IdArrowLeft}};
    for (int i = 0; i < 2; i++) {
        COLORREF clrFill = g_QelGlobalData.clrThemeFace;
        if (nPressed == i) {
            OnFillHighlightedArea(pDC, rectHalves[i], &brHighlightPressed, NULL);
            clrFill = clrHighlightPressed;
        } else if (nHot == i) {
            OnFillHighlightedArea(pDC, rectHalves[i], &brHighlight, NULL);
            clrFill = clrHighlight;
        } else
            OnFillSpinButton(pDC, pSpinCtrl, rectHalves[i], bDisabled);
        const int nVariant = bDisabled ? CQelPMenuImages::ImageGray : CQelPMenuImages::GetStateByColor(clrFill, TRUE);
        CQelPMenuImages::DrawCentered(pDC, kGlyphs[bHorizontal ? 1 : 0][i], rectHalves[i], nVariant);
    }
    if (nHot >= 0) FrameHighlight(pDC, rectHalves[nHot]);
}

void CQelPVisualManagerXP::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CQelPPopupWndButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManager::OnDrawPopupWindowButtonBorder(pDC, rect, pButton);
        return;
    }
    if (pButton != NULL && (pButton->m_bPushed || pButton->m_bHighlighted)) FrameHighlight(pDC, rect);
}

// ---------------------------------------------------------------------------
// Dialogs, buttons and menu metrics (slots 342, 458, 470, 474, 475)

CBrush* CQelPVisualManagerXP::GetDialogButtonsAreaBrush(CWnd* /*pDlg*/, COLORREF* pclrLine) {
    if (pclrLine != NULL) *pclrLine = clrSeparatorOverride;
    return &m_brThemeShadow;
}

BOOL CQelPVisualManagerXP::DrawsButtonFocus(CQelPButton* /*pButton*/) { return FALSE; }

int CQelPVisualManagerXP::GetMenuImageMargin() { return g_QelGlobalUtils.ScaleByDPI(3); }

int CQelPVisualManagerXP::GetMenuPopupOffset() { return 0; }

BOOL CQelPVisualManagerXP::AllowsCustomizeMenuOption() { return FALSE; }
