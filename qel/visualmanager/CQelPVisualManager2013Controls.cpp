// CQelPVisualManager2013: dialogs and standard controls - combo boxes and
// edits, list boxes and trees, the owner-drawn scroll bars, tooltips and the
// state fills of checked and hot items. The 2016 look inherits these and
// overrides some of them. Without the flat-colour condition each operation
// leaves the drawing to the VS2012 look (which passes it further down), and
// the scroll-bar slots draw nothing.
#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPListBox.h"
#include "CQelPMenuImages.h"
#include "CQelPScrollBar.h"
#include "CQelPTreeCtrl.h"
#include "CQelPVisualManager2013.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

// ---------------------------------------------------------------------------
// Combo boxes and edits (slots 41, 42, 45, 146)

void CQelPVisualManager2013::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                   BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay() || g_bDrawOnGlass || bDisabled) {
        CQelPVisualManagerVS2012::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    COLORREF clrFill;
    if (bIsDropped) {
        pDC->FillRect(rect, &brHighlightPressed);
        clrFill = clrHighlightPressed;
    } else {
        clrFill = bIsHighlighted ? clrHighlight : m_clrComboBack;
        pDC->FillSolidRect(rect, clrFill);
    }
    CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdArrowDown, rect,
                                  CQelPMenuImages::GetStateByColor(clrFill, TRUE));
}

void CQelPVisualManager2013::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                               BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2012::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    rect.DeflateRect(1, 1);
    DrawControlFrame(pDC, rect, bDisabled);
}

void CQelPVisualManager2013::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                              CQelPToolbarEditBoxButton* pButton) {
    if (pDC == NULL || !IsFlatColorDisplay()) {
        CQelPVisualManagerVS2012::OnDrawEditBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
        return;
    }
    DrawControlFrame(pDC, rect, bDisabled);
}

void CQelPVisualManager2013::DrawControlFrame(CDC* pDC, CRect rect, BOOL bDisabled) {
    const COLORREF clr = bDisabled ? m_clrControlBorderDisabled : m_clrControlBorder;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clr);
    } else
        pDC->Draw3dRect(rect, clr, clr);
}

COLORREF CQelPVisualManager2013::OnFillComboBoxItem(CDC* pDC, CQelPComboBox* pComboBox, int nIndex, CRect rect,
                                                    BOOL bIsFocused, BOOL bIsSelected) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2012::OnFillComboBoxItem(pDC, pComboBox, nIndex, rect, bIsFocused, bIsSelected);
    if (bIsFocused)
        pDC->FillRect(rect, &brHighlight);
    else
        pDC->FillRect(rect, bIsSelected ? &brHighlightPressed : &m_brControlBack);
    return g_QelGlobalData.clrThemeText;
}

// ---------------------------------------------------------------------------
// List boxes and trees (slots 140-144, 151, 153)

int CQelPVisualManager2013::GetListBoxItemExtraHeight(CQelPListBox* pListBox) {
    if (IsFlatColorDisplay() && pListBox != NULL && pListBox->IsBackstagePageList())
        return g_QelGlobalUtils.ScaleByDPI(20);
    return 0;
}

BOOL CQelPVisualManager2013::IsListBoxItemOwnerDrawn(CQelPListBox* pListBox) {
    return !(IsFlatColorDisplay() && pListBox != NULL && pListBox->IsBackstagePageList());
}

COLORREF CQelPVisualManager2013::GetListBoxItemTextColor(CQelPListBox* pListBox, int /*nIndex*/) {
    if (IsFlatColorDisplay() && pListBox != NULL && pListBox->IsBackstagePageList())
        return GetBackstageLargeLabelTextColor();
    return QelNoColor;
}

COLORREF CQelPVisualManager2013::OnFillListBox(CDC* pDC, CQelPListBox* pListBox, CRect rect) {
    if (pDC == NULL || !IsFlatColorDisplay()) return CQelPVisualManagerVS2012::OnFillListBox(pDC, pListBox, rect);
    pDC->FillRect(rect, &m_brControlBack);
    return g_QelGlobalData.clrThemeText;
}

COLORREF CQelPVisualManager2013::OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect,
                                                   BOOL bIsFocused, BOOL bIsSelected) {
    if (pDC == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2012::OnFillListBoxItem(pDC, pListBox, nIndex, rect, bIsFocused, bIsSelected);
    if (!bIsFocused && !bIsSelected) return QelNoColor;
    const BOOL bEnabled = pListBox == NULL || pListBox->IsItemEnabled(nIndex);
    if (!bEnabled)
        pDC->FillSolidRect(rect, g_QelGlobalData.clrThemeShadow);
    else if (!bIsFocused)
        pDC->FillRect(rect, &brHighlightPressed);
    else
        pDC->FillRect(rect, bIsSelected ? &brHighlightChecked : &brHighlight);
    return QelNoColor;
}

COLORREF CQelPVisualManager2013::GetTreeControlFillColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                         BOOL bIsDisabled) {
    if (!IsFlatColorDisplay())
        return CQelPVisualManagerVS2012::GetTreeControlFillColor(pTreeCtrl, bIsSelected, bIsFocused, bIsDisabled);
    if (!bIsSelected) return m_clrControlBack;
    if (bIsDisabled) return g_QelGlobalData.clrThemeLight;
    return bIsFocused ? m_clrAccentLight : g_QelGlobalData.clrThemeShadow;
}

COLORREF CQelPVisualManager2013::GetTreeControlTextColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                                         BOOL bIsDisabled) {
    if (!IsFlatColorDisplay())
        return CQelPVisualManagerVS2012::GetTreeControlTextColor(pTreeCtrl, bIsSelected, bIsFocused, bIsDisabled);
    if (bIsSelected && bIsFocused) {
        // Text on the accent: white on a dark accent, black on a light one.
        const COLORREF clr = m_clrAccentLight;
        const BOOL bDarkAccent = GetRValue(clr) <= 128 || GetGValue(clr) <= 128 || GetBValue(clr) <= 128;
        return bDarkAccent ? RGB(255, 255, 255) : RGB(0, 0, 0);
    }
    if (bIsSelected && pTreeCtrl != NULL && pTreeCtrl->GetSafeHwnd() != NULL)
        return GetDlgTextColor(pTreeCtrl->GetParent());
    return g_QelGlobalData.clrThemeText;
}

// ---------------------------------------------------------------------------
// Owner-drawn scroll bars (slots 454-456; the VS2012 look answers slot 453)

int CQelPVisualManager2013::ScrollArrowGlyph(CQelPScrollBar* pScrollBar, BOOL bHorz, BOOL bFirst) {
    if (!bHorz) return bFirst ? CQelPMenuImages::IdArrowUpLarge : CQelPMenuImages::IdArrowDownLarge;
    HWND hWnd = pScrollBar != NULL ? pScrollBar->GetSafeHwnd() : NULL;
    const BOOL bRTL = hWnd != NULL && (::GetWindowLong(hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    if (bRTL) return bFirst ? CQelPMenuImages::IdArrowRightTab3d : CQelPMenuImages::IdArrowLeftTab3d;
    return bFirst ? CQelPMenuImages::IdArrowLeftTab3d : CQelPMenuImages::IdArrowRightTab3d;
}

void CQelPVisualManager2013::OnScrollBarDrawThumb(CDC* pDC, CQelPScrollBar* /*pScrollBar*/, CRect rect, BOOL /*bHorz*/,
                                                  BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
    if (pDC == NULL || !IsFlatColorDisplay()) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrFill = bPressed || bDisabled ? gd.clrThemeShadow : gd.clrThemeLight;
    COLORREF clrLine = m_Style2013 != Qel2013White ? clrMenuBorder : clrSeparator;
    if (bHighlighted) clrLine = gd.clrThemeDkShadow;
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, clrFill, clrLine);
}

void CQelPVisualManager2013::OnScrollBarDrawButton(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                                   BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) {
    if (pDC == NULL || !IsFlatColorDisplay()) return;
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrFill = bPressed || bDisabled ? gd.clrThemeShadow : gd.clrThemeLight;
    COLORREF clrLine = m_Style2013 != Qel2013White ? clrMenuBorder : clrSeparator;
    if (bDisabled)
        clrLine = QelNoColor;
    else if (bHighlighted)
        clrLine = gd.clrThemeDkShadow;
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, clrFill, clrLine);

    int nVariant;
    if (bDisabled)
        nVariant = IsDarkTheme() ? CQelPMenuImages::ImageDkGray : CQelPMenuImages::ImageLtGray;
    else if (IsDarkTheme())
        nVariant = CQelPMenuImages::ImageBlack;
    else
        nVariant = CQelPMenuImages::GetStateByColor(clrFill, TRUE);
    CQelPMenuImages::DrawCentered(pDC, ScrollArrowGlyph(pScrollBar, bHorz, bFirst), rect, nVariant);
}

void CQelPVisualManager2013::OnScrollBarFillBackground(CDC* pDC, CQelPScrollBar* /*pScrollBar*/, CRect rect,
                                                       BOOL /*bHorz*/, BOOL /*bHighlighted*/, BOOL /*bPressed*/,
                                                       BOOL /*bFirst*/, BOOL /*bDisabled*/) {
    if (pDC == NULL || !IsFlatColorDisplay()) return;
    CQelPDrawManager dm(*pDC);
    dm.DrawRect(rect, g_QelGlobalData.clrThemeShadow, QelNoColor);
}

// ---------------------------------------------------------------------------
// Tooltips (slot 449)

BOOL CQelPVisualManager2013::GetToolTipInfo(QelToolTipParams& params, UINT nType) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2012::GetToolTipInfo(params, (UINT)-1);
    const QelGlobalData& gd = g_QelGlobalData;
    params.bDrawIcon = TRUE;
    params.bDrawDescription = TRUE;
    params.bBoldLabel = TRUE;
    params.bRoundedCorners = FALSE;
    params.bDrawSeparator = FALSE;
    params.clrFill = gd.clrThemeHilite;
    params.clrFillGradient = QelNoColor;
    params.clrText = m_clrRibbonText;
    params.clrBorder = gd.clrThemeDkShadow;
    params.nPaddingX = 4;
    params.nPaddingY = 4;
    (void)nType;
    return TRUE;
}

// ---------------------------------------------------------------------------
// Checked and hot item fills (slots 226-228)

BOOL CQelPVisualManager2013::OnFillCheckedItem(CDC* pDC, CRect rect, const QelHotPressedItem* pItem) {
    if (pDC == NULL || pItem == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2012::OnFillCheckedItem(pDC, rect, pItem);
    CQelPDrawManager dm(*pDC);
    if (pItem->bChecked)
        dm.DrawRect(rect, clrHighlightChecked, QelNoColor);
    else if (pItem->bHot)
        dm.DrawRect(rect, clrHighlight, QelNoColor);
    return TRUE;
}

BOOL CQelPVisualManager2013::OnDrawPressedHotBorder(CDC* pDC, const RECT* pRect, const QelHotPressedItem* pItem,
                                                    int nValue) {
    if (pDC == NULL || pRect == NULL || pItem == NULL || !IsFlatColorDisplay())
        return CQelPVisualManagerVS2012::OnDrawPressedHotBorder(pDC, pRect, pItem, nValue);
    if (pItem->bChecked) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(CRect(pRect), QelNoColor, clrHighlightPressed);
    }
    return TRUE;
}

COLORREF CQelPVisualManager2013::GetItemTextColor(int nValue) {
    if (!IsFlatColorDisplay()) return CQelPVisualManagerVS2012::GetItemTextColor(nValue);
    return g_QelGlobalData.clrThemeText;
}
