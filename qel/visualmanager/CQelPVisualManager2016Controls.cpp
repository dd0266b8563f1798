// CQelPVisualManager2016: dialogs and standard controls - dialog text, erase
// and buttons area, push buttons (style 3), combo drop buttons, edits,
// date-time and spin buttons, list boxes, headers (style 1), list and tree
// colours, the owner-drawn scroll bars, tooltips, the control colours and a
// row chart's colours.
// The console's theme 25 (style 0) reaches most of them on every paint.
// Outside the flat-colour condition, and in style 2 (the 2013 white look)
// where a row says so, each operation leaves the drawing to the 2013 look.
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPHeaderCtrl.h"
#include "CQelPListBox.h"
#include "CQelPMenuImages.h"
#include "CQelPScrollBar.h"
#include "CQelPSpinButtonCtrl.h"
#include "CQelPURLLinkButton.h"
#include "CQelPVisualManager2016.h"
#include "QelCalendarColors.h"
#include "QelGlobalData.h"
#include "QelLookColors.h"
#include "QelNoColor.h"
#include "QelOwnLook.h"
#include "QelVisualManagerRecords.h"

// ---------------------------------------------------------------------------
// Dialogs (slots 338, 340, 342, 343)

COLORREF CQelPVisualManager2016::GetDlgTextColor(CWnd* pDlg) {
    if (IsFlatColorDisplay() && (m_Style2016 == Qel2016DarkGray || m_Style2016 == Qel2016Black))
        return RGB(240, 240, 240);
    return CQelPVisualManager2013::GetDlgTextColor(pDlg);
}

BOOL CQelPVisualManager2016::OnEraseDialogBackground(CDC* pDC, CWnd* pDlg, CRect rect) {
    if (pDC == NULL || !IsFlat2016()) return CQelPVisualManager2013::OnEraseDialogBackground(pDC, pDlg, rect);
    // The same brush as the dialog's own background fill; a dialog without
    // one is left as it is (FillRect without a brush fails).
    CBrush* pBrush = GetDlgBackBrush(pDlg);
    HBRUSH hBrush = pBrush != NULL ? (HBRUSH)pBrush->GetSafeHandle() : NULL;
    if (hBrush == NULL) return FALSE;
    return ::FillRect(pDC->GetSafeHdc(), &rect, hBrush) != 0;
}

CBrush* CQelPVisualManager2016::GetDialogButtonsAreaBrush(CWnd* pDlg, COLORREF* pclrLine) {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetDialogButtonsAreaBrush(pDlg, pclrLine);
    if (pclrLine != NULL) *pclrLine = g_QelGlobalData.clrThemeShadow;
    return &m_brThemeShadow;
}

COLORREF CQelPVisualManager2016::GetMainInstructionTextColor(CWnd* pDlg) {
    if (IsFlatColorDisplay() && m_Style2016 == Qel2016DarkGray) return m_clrAccentLight;
    return CQelPVisualManager2013::GetMainInstructionTextColor(pDlg);
}

// ---------------------------------------------------------------------------
// Push buttons and frames (slots 448, 457)

COLORREF CQelPVisualManager2016::GetControlFrameColor(BOOL bHighlighted) {
    if (!IsFlatColorDisplay()) return CQelPVisualManager2013::GetControlFrameColor(bHighlighted);
    return bHighlighted ? g_QelGlobalData.clrThemeDkShadow : g_QelGlobalData.clrThemeShadow;
}

BOOL CQelPVisualManager2016::OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) {
    // A button standing on glass (its own glass flag: the button does not
    // switch the caller's glass state for this call) keeps the lower looks'
    // drawing.
    const BOOL bOnGlass = pButton != NULL && pButton->m_bOnGlass;
    if (pDC == NULL || m_Style2016 != Qel2016Black || !IsFlatColorDisplay() || bOnGlass)
        return CQelPVisualManager2013::OnDrawPushButton(pDC, rect, pButton, clrText);

    const QelGlobalData& gd = g_QelGlobalData;
    clrText = gd.clrThemeText;
    HWND hWnd = pButton != NULL ? pButton->GetSafeHwnd() : NULL;
    const BOOL bEnabled = hWnd != NULL && ::IsWindowEnabled(hWnd);
    const BOOL bDefault = bEnabled && pButton->IsDefaultButton(TRUE);
    CPen pen(PS_SOLID, 1, bDefault ? gd.clrThemeDkShadow : gd.clrThemeShadow);
    CBrush* pBrush = &m_brControlBack;
    if (bEnabled) {
        const BOOL bFocused = ::GetFocus() == hWnd;
        const BOOL bChecked = ::SendMessage(hWnd, BM_GETCHECK, 0, 0) != 0;
        const BOOL bPressed = pButton->IsPressed();
        const BOOL bHighlighted = pButton->m_bHighlighted;
        if (bChecked && !bFocused && !bPressed && !bHighlighted)
            pBrush = &brHighlightChecked;
        else if (bPressed) {
            // A checked button keeps the control face while pressed.
            if (!bChecked) {
                pBrush = &brHighlightPressed;
                clrText = m_clrTextOnAccent;
            }
        } else if (bHighlighted || bFocused)
            pBrush = &brHighlight;
    }
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(pBrush);
    pDC->Rectangle(rect);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Combo boxes, edits, date-time and spin buttons (slots 41, 188, 218, 220)

void CQelPVisualManager2016::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                   BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay() || g_bDrawOnGlass || bDisabled ||
        (m_Style2016 != Qel2016DarkGray && m_Style2016 != Qel2016Black)) {
        CQelPVisualManager2013::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    if (bIsDropped)
        pDC->FillRect(rect, &brHighlightPressed);
    else
        pDC->FillSolidRect(rect, bIsHighlighted ? clrHighlight : m_clrComboBack);
    if (bIsDropped || bIsHighlighted) pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), m_clrControlBorder);
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect, CQelPMenuImages::ImageBlack);
}

CBrush* CQelPVisualManager2016::GetEditBackgroundBrush(CWnd* pWnd) {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetEditBackgroundBrush(pWnd);
    HWND hWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
    if (hWnd != NULL && ((::GetWindowLong(hWnd, GWL_STYLE) & ES_READONLY) != 0 || !::IsWindowEnabled(hWnd)))
        return &brHighlight;
    return &m_brControlBack;
}

void CQelPVisualManager2016::OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                      BOOL bHighlighted, CQelPDateTimeCtrl* pCtrl) {
    if (pDC == NULL || !IsFlat2016()) {
        CQelPVisualManager2013::OnDrawDateTimeDropButton(pDC, rect, bDisabled, bPressed, bHighlighted, pCtrl);
        return;
    }
    if (bDisabled) {
        pDC->FillRect(rect, &m_brControlBack);
        CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect, CQelPMenuImages::ImageLtGray);
        return;
    }
    if (bPressed)
        pDC->FillRect(rect, &brHighlightPressed);
    else if (bHighlighted)
        pDC->FillRect(rect, &brHighlight);
    else
        pDC->FillRect(rect, &m_brControlBack);
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect, CQelPMenuImages::ImageBlack);
}

void CQelPVisualManager2016::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                               CQelPSpinButtonCtrl* pSpinCtrl) {
    if (pDC == NULL || !IsFlat2016()) {
        CQelPVisualManager2013::OnDrawSpinButtons(pDC, rect, nState, bHorizontal, pSpinCtrl);
        return;
    }
    // The two halves share the middle line; the first half is the upper
    // one, or the right one of a horizontal spin.
    CRect rectParts[2] = {rect, rect};
    if (bHorizontal) {
        const int m = rect.right - (rect.right - rect.left) / 2;
        rectParts[0].left = m;
        rectParts[1].right = m;
    } else {
        const int m = rect.bottom - (rect.bottom - rect.top) / 2;
        rectParts[0].bottom = m;
        rectParts[1].top = m;
    }
    const BOOL bDisabled = (nState & 0x10) != 0;
    const int nPressed = bDisabled ? -1 : (nState & 3) - 1;
    int nHot = -1;
    if (!bDisabled) {
        if (nState & 0x4)
            nHot = 0;
        else if (nState & 0x8)
            nHot = 1;
    }
    static const int kGlyphs[2][2] = {{CQelPMenuImages::IdArrowUp, CQelPMenuImages::IdArrowDown},
                                      {CQelPMenuImages::IdArrowRight, CQelPMenuImages::IdArrowLeft}};
    for (int i = 0; i < 2; i++) {
        int nVariant;
        if (nPressed == i) {
            OnFillHighlightedArea(pDC, rectParts[i], &brHighlightPressed, NULL);
            nVariant = CQelPMenuImages::ImageBlack;
        } else if (nHot == i) {
            OnFillHighlightedArea(pDC, rectParts[i], &brHighlight, NULL);
            nVariant = CQelPMenuImages::ImageBlack;
        } else {
            // In the black style a spin that asks for it takes the combo-box colours.
            if (m_Style2016 == Qel2016Black && pSpinCtrl != NULL && pSpinCtrl->QueryDrawFlag())
                pDC->FillSolidRect(rectParts[i], bDisabled ? m_clrComboBackDisabled : m_clrComboBack);
            else
                OnFillSpinButton(pDC, pSpinCtrl, rectParts[i], bDisabled);
            nVariant = bDisabled ? CQelPMenuImages::ImageLtGray : CQelPMenuImages::ImageDkGray;
        }
        CQelPMenuImages::DrawCentered(pDC, kGlyphs[bHorizontal ? 1 : 0][i], rectParts[i], nVariant);
    }
}

// ---------------------------------------------------------------------------
// List boxes, headers, lists and trees (slots 138, 143, 144, 151, 153-155)

namespace {

BOOL IsBackstageList(CQelPListBox* pListBox) {
    return pListBox != NULL &&
           (pListBox->IsBackstagePageList() || (pListBox->m_bBackstageMode && pListBox->HasBackstageLook()));
}

}  // namespace

COLORREF CQelPVisualManager2016::OnFillListBox(CDC* pDC, CQelPListBox* pListBox, CRect rect) {
    if (pDC == NULL || !IsFlat2016() || !IsBackstageList(pListBox))
        return CQelPVisualManager2013::OnFillListBox(pDC, pListBox, rect);
    CBrush* pBrush = GetDlgBackBrush(pListBox->GetParent());
    if (pBrush != NULL && pBrush->GetSafeHandle() != NULL) pDC->FillRect(rect, pBrush);
    return GetBackstageTextColor();
}

COLORREF CQelPVisualManager2016::OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect,
                                                   BOOL bIsFocused, BOOL bIsSelected) {
    if (pDC == NULL || !IsFlat2016())
        return CQelPVisualManager2013::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bIsFocused, bIsSelected);

    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bEnabled = pListBox == NULL || pListBox->IsItemEnabled(nIndex);
    COLORREF clrFill = QelNoColor;
    if (!bEnabled) {
        if (bIsFocused || bIsSelected) clrFill = CQelPDrawManager::DarkenColor(m_clrControlBack, 0.1);
    } else if (IsBackstageList(pListBox)) {
        if (m_Style2016 == Qel2016DarkGray || m_Style2016 == Qel2016Black) {
            if (bIsSelected)
                clrFill = gd.clrThemeShadow;
            else if (bIsFocused)
                clrFill = CQelPDrawManager::LightenColor(gd.clrThemeShadow, 0.25);
        } else if (bIsSelected)
            clrFill = CQelPDrawManager::SetColorLightness(m_clrAccent, 0.8);
        else if (bIsFocused)
            clrFill = m_clrAccentLight;
    } else if (m_Style2016 == Qel2016Black) {
        if (bIsFocused && bIsSelected)
            clrFill = clrHighlight;
        else if (bIsFocused)
            clrFill = gd.clrThemeShadow;
        else if (bIsSelected)
            clrFill = clrHighlightPressed;
    } else {
        if (bIsFocused && bIsSelected)
            clrFill = clrHighlightPressed;
        else if (bIsFocused)
            clrFill = clrHighlightChecked;
        else if (bIsSelected)
            clrFill = clrHighlight;
    }
    if (clrFill != QelNoColor) {
        rect.InflateRect(-1, 0);
        CBrush br(clrFill);
        pDC->FillRect(rect, &br);
    }
    // The list box keeps its own text colour.
    return QelNoColor;
}

void CQelPVisualManager2016::OnDrawHeaderCtrlBorder(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                                    BOOL bIsHighlighted) {
    if (pDC == NULL || !IsFlatColorDisplay() || m_Style2016 != Qel2016DarkGray ||
        (pCtrl != NULL && !pCtrl->m_bThemeColors)) {
        CQelPVisualManager2013::OnDrawHeaderCtrlBorder(pCtrl, pDC, rect, bIsPressed, bIsHighlighted);
        return;
    }
    if (bIsPressed)
        pDC->FillRect(rect, &brHighlightPressed);
    else if (bIsHighlighted)
        pDC->FillRect(rect, &brHighlight);
    else
        pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    pDC->Draw3dRect(rect, clrMenuBorder, clrMenuBorder);
}

COLORREF CQelPVisualManager2016::GetTreeControlFillColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                         BOOL bIsDisabled) {
    if (!IsFlat2016() || !bIsSelected || bIsDisabled)
        return CQelPVisualManager2013::GetTreeControlFillColor(pTreeCtrl, bIsSelected, bIsFocused, bIsDisabled);
    if (bIsFocused) return clrHighlight;
    if (m_Style2016 == Qel2016DarkGray) return m_clrBarGradient4;
    return m_Style2016 == Qel2016Black ? g_QelGlobalData.clrThemeShadow : g_QelGlobalData.clrThemeLight;
}

COLORREF CQelPVisualManager2016::GetTreeControlTextColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                         BOOL bIsDisabled) {
    if (!IsFlat2016() || !bIsSelected || bIsDisabled)
        return CQelPVisualManager2013::GetTreeControlTextColor(pTreeCtrl, bIsSelected, bIsFocused, bIsDisabled);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager2016::GetListItemBackColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetListItemBackColor(pListCtrl, bIsSelected);
    return bIsSelected ? clrHighlight : m_clrControlBack;
}

COLORREF CQelPVisualManager2016::GetListItemTextColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetListItemTextColor(pListCtrl, bIsSelected);
    return g_QelGlobalData.clrThemeText;
}

// ---------------------------------------------------------------------------
// Owner-drawn scroll bars (slots 454-456)

void CQelPVisualManager2016::OnScrollBarDrawThumb(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                  BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
    if (pDC == NULL || !IsFlat2016()) {
        CQelPVisualManager2013::OnScrollBarDrawThumb(pDC, pScrollBar, rect, bHorz, bHighlighted, bPressed, bDisabled);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrLine = bHighlighted ? m_clrScrollBorderHot : m_clrScrollBorder;
    CQelPDrawManager dm(*pDC);
    if (m_Style2016 == Qel2016Black) {
        dm.DrawRect(rect, gd.clrThemeHilite, QelNoColor);
        if (bDisabled) return;
        if (bHorz)
            rect.DeflateRect(0, 4);
        else
            rect.DeflateRect(4, 0);
        dm.DrawRect(rect, bPressed || bHighlighted ? clrHighlightChecked : m_clrControlBack, clrLine);
        return;
    }
    COLORREF clrFill;
    if (bPressed || bDisabled)
        clrFill = m_Style2016 == Qel2016DarkGray ? RGB(196, 196, 196) : gd.clrThemeLight;
    else if (m_Style2016 == Qel2016Colorful)
        clrFill = gd.clrThemeHilite;
    else
        clrFill = bHighlighted ? m_clrRibbonCategoryBack : gd.clrThemeLight;
    dm.DrawRect(rect, clrFill, clrLine);
}

void CQelPVisualManager2016::OnScrollBarDrawButton(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                   BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) {
    if (pDC == NULL || !IsFlat2016()) {
        CQelPVisualManager2013::OnScrollBarDrawButton(pDC, pScrollBar, rect, bHorz, bHighlighted, bPressed, bFirst,
                                                      bDisabled);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    COLORREF clrFill;
    if (bPressed)
        clrFill = m_Style2016 == Qel2016Colorful ? gd.clrThemeLight : RGB(196, 196, 196);
    else if (m_Style2016 == Qel2016Colorful)
        clrFill = gd.clrThemeHilite;
    else
        clrFill = bHighlighted ? m_clrRibbonCategoryBack : gd.clrThemeLight;
    if (m_Style2016 == Qel2016Black) {
        if (bPressed)
            clrFill = clrHighlightChecked;
        else if (bHighlighted)
            clrFill = m_clrControlBack;
        else
            clrFill = gd.clrThemeHilite;
    }
    COLORREF clrLine = bHighlighted ? m_clrScrollBorderHot : m_clrScrollBorder;
    if (bDisabled) clrLine = QelNoColor;
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, clrFill, clrLine);

    int nVariant = CQelPMenuImages::ImageBlack;
    if (bDisabled)
        nVariant = m_Style2016 == Qel2016Colorful ? CQelPMenuImages::ImageLtGray : CQelPMenuImages::ImageGray;
    CQelPMenuImages::DrawCentered(pDC, ScrollArrowGlyph(pScrollBar, bHorz, bFirst), rect, nVariant);
}

void CQelPVisualManager2016::OnScrollBarFillBackground(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                       BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) {
    if (pDC == NULL || !IsFlat2016()) {
        CQelPVisualManager2013::OnScrollBarFillBackground(pDC, pScrollBar, rect, bHorz, bHighlighted, bPressed, bFirst,
                                                          bDisabled);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, m_Style2016 == Qel2016Colorful ? clrHighlight : m_clrScrollBorder, QelNoColor);
}

// ---------------------------------------------------------------------------
// Tooltips (slot 449)

BOOL CQelPVisualManager2016::GetToolTipInfo(QelToolTipParams& params, UINT nType) {
    if (!CQelPVisualManager2013::GetToolTipInfo(params, nType)) return FALSE;
    if (IsFlat2016()) {
        params.clrText = g_QelGlobalData.clrThemeText;
        if (m_Style2016 == Qel2016DarkGray) {
            params.clrFill = clrMenuLight;
            params.clrFillGradient = QelNoColor;
            params.clrBorder = RGB(171, 171, 171);
        }
    }
    return TRUE;
}

// ---------------------------------------------------------------------------
// Selection and control colours (slots 243, 244, 246, 247, 249)

COLORREF CQelPVisualManager2016::GetSelectionColor(CWnd* pWnd, BOOL bFocused) {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetSelectionColor(pWnd, bFocused);
    if (bFocused) return clrHighlight;
    return IsDarkTheme() ? g_QelGlobalData.clrThemeLight : g_QelGlobalData.clrThemeShadow;
}

COLORREF CQelPVisualManager2016::GetSelectionTextColor(CWnd* pWnd, BOOL bFocused) {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetSelectionTextColor(pWnd, bFocused);
    return g_QelGlobalData.clrThemeText;
}

HBRUSH CQelPVisualManager2016::GetControlBackBrush(CWnd* pWnd) {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetControlBackBrush(pWnd);
    return (HBRUSH)m_brControlBack.GetSafeHandle();
}

COLORREF CQelPVisualManager2016::GetControlTextColor(CWnd* pWnd) {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetControlTextColor(pWnd);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager2016::GetControlAltTextColor(CWnd* pWnd) {
    if (!IsFlat2016()) return CQelPVisualManager2013::GetControlAltTextColor(pWnd);
    return m_Style2016 == Qel2016DarkGray ? g_QelGlobalData.clrThemeShadow : g_QelGlobalData.clrThemeText;
}

// ---------------------------------------------------------------------------
// Links (slot 459)

COLORREF CQelPVisualManager2016::GetURLLinkColor(CQelPURLLinkButton* pButton, BOOL bHover) {
    if (pButton == NULL || !pButton->m_bVisualManagerStyle || pButton->m_bOnGlass || !IsFlatColorDisplay() ||
        m_Style2016 != Qel2016DarkGray)
        return CQelPVisualManager2013::GetURLLinkColor(pButton, bHover);
    HWND hWnd = pButton->GetSafeHwnd();
    if (hWnd != NULL && !::IsWindowEnabled(hWnd)) return m_clrTextDisabled;
    return bHover ? CQelPDrawManager::DarkenColor(m_clrAccentLight, 0.1) : m_clrAccentLight;
}

// ---------------------------------------------------------------------------
// Row chart colours: the hilite behind, rows between the light and the
// hilite, the accent pair for bars and marks.

void CQelPVisualManager2016::GetRowChartColors(CWnd* pChart, QelRowChartColors& colors, COLORREF clrBase) {
    const BOOL bOutside = pChart != NULL && pChart->GetSafeHwnd() != NULL && !QelOwnLook::HasVisualManagerStyle(pChart);
    if (!IsFlat2016() || bOutside) {
        CQelPVisualManager2013::GetRowChartColors(pChart, colors, clrBase);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bDefault = clrBase == 0xFF000000 || clrBase == QelNoColor;
    const BOOL bDark = IsDarkTheme();
    COLORREF* f = colors.clrField;
    f[0] = gd.clrThemeHilite;
    f[9] = m_clrMenuShadowBase;
    f[3] = m_clrAccentLight;
    f[5] = m_clrAccent;
    f[1] = CQelPDrawManager::MixColorsWeighted(gd.clrThemeLight, gd.clrThemeHilite, 1.0, 1, 1);
    f[2] = (bDefault || bDark) ? CQelPDrawManager::DarkenColor(f[1], 0.08)
                               : CQelPDrawManager::SetColorLightness(clrBase, 0.9);
    f[8] = gd.clrThemeDkShadow;
    f[6] = bDark ? clrSeparator : CQelPDrawManager::ScaleColorPercent(f[2], 85);
    f[7] = bDark ? clrSeparator : CQelPDrawManager::ScaleColorPercent(f[2], bDefault ? 95 : 85);
    f[10] = m_clrAccentLight;
    f[11] = m_clrAccentText;
}

// ---------------------------------------------------------------------------
// Calendar (slot 189)

void CQelPVisualManager2016::GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) {
    CQelPVisualManager2013::GetCalendarColors(pCalendar, colors);
    if (!IsFlatColorDisplay() || m_Style2016 != Qel2016Black) return;
    colors.clrSelected = m_clrAccent;
    colors.clrSelectedText = QelLookColors::TextOnFill(m_clrAccent);
}
