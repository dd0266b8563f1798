// CQelPWinXPVisualManager: controls, tab windows, the outlook bar's scroll
// buttons, the tasks pane, the grid and the ribbon progress bar in the
// Windows visual style.
#include "CQelPBaseRibbonElement.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPSpinButtonCtrl.h"
#include "CQelPTabWnd.h"
#include "CQelPTasksPane.h"
#include "CQelPTasksPaneGroup.h"
#include "CQelPTasksPaneTask.h"
#include "CQelPToolbarEditBoxButton.h"
#include "CQelPWinXPVisualManager.h"
#include "CQelPWinXPVisualManagerParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelTasksPaneParts.h"
#include "QelThemeParts.h"
#include "QelVisualManagerRecords.h"

namespace QelWinXPControls {

// Tab windows of the plain 3-D styles (0 and 3): none of the flat, OneNote,
// VS2005, rounded, pointer or centred style flags.
BOOL IsPlain3DTabWnd(CQelPBaseTabWnd* pTabWnd) {
    if (pTabWnd == NULL || pTabWnd->IsFlatTab() || pTabWnd->IsSlantedTab() || pTabWnd->IsCompactSlantedTab() ||
        pTabWnd->IsRoundedTab() || pTabWnd->IsPointerTab() || pTabWnd->IsCenteredTab())
        return FALSE;
    if (CQelPTabWnd* pTabs = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd)) {
        const int nStyle = pTabs->GetTabStyle();
        return nStyle == CQelPTabWnd::STYLE_3D || nStyle == CQelPTabWnd::STYLE_3D_SCROLLED;
    }
    return TRUE;
}

BOOL IsRounded3DTabWnd(CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTabs = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    if (pTabs == NULL) return FALSE;
    const int nStyle = pTabs->GetTabStyle();
    return nStyle == CQelPTabWnd::STYLE_3D_ROUNDED || nStyle == CQelPTabWnd::STYLE_3D_ROUNDED_SCROLL;
}

}  // namespace QelWinXPControls

// ---------------------------------------------------------------------------
// Combo boxes, edits and the control border

void CQelPWinXPVisualManager::OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                    BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (m_hThemeComboBox == NULL || g_QelGlobalData.IsHighContrastScheme()) {
        CQelPVisualManagerXP::OnDrawComboDropButton(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    DrawThemePart(m_hThemeComboBox, pDC, CP_DROPDOWNBUTTON,
                  QelWinXPLook::ButtonState(bDisabled, bIsDropped, bIsHighlighted), &rect);
}

BOOL CQelPWinXPVisualManager::OnDrawThemedComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                                          BOOL bHighlighted) {
    return DrawThemedComboDropButton(pDC, rect, bDisabled, bPressed, bHighlighted);
}

void CQelPWinXPVisualManager::OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped,
                                                BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton) {
    if (m_hThemeWindow == NULL) {
        CQelPVisualManagerXP::OnDrawComboBorder(pDC, rect, bDisabled, bIsDropped, bIsHighlighted, pButton);
        return;
    }
    if (pDC == NULL || (!bIsDropped && !bIsHighlighted && !g_QelGlobalData.IsHighContrastScheme())) return;
    rect.DeflateRect(1, 1);
    const COLORREF clr = g_QelGlobalData.clrHilite;
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clr);
    } else
        pDC->Draw3dRect(rect, clr, clr);
}

void CQelPWinXPVisualManager::OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                               CQelPToolbarEditBoxButton* pButton) {
    if (m_hThemeComboBox == NULL || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawEditBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
        return;
    }
    COLORREF clr = QelNoColor;
    if (CQelPToolbarEditBoxButton::m_bFlat) {
        if (!bIsHighlighted) return;
        clr = g_QelGlobalData.clrBtnHilite;
    } else if (m_pfGetThemeColor == NULL ||
               FAILED(m_pfGetThemeColor(m_hThemeComboBox, 5, QelThemeAnyState, QelWinXPLook::kBorderColor, &clr))) {
        CQelPVisualManagerXP::OnDrawEditBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
        return;
    }
    if (g_bDrawOnGlass) {
        CQelPDrawManager dm(*pDC);
        dm.DrawRect(rect, QelNoColor, clr);
    } else
        pDC->Draw3dRect(rect, clr, clr);
}

void CQelPWinXPVisualManager::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) {
    COLORREF clr = 0;
    if (pDC == NULL || m_hThemeComboBox == NULL || m_pfGetThemeColor == NULL ||
        FAILED(m_pfGetThemeColor(m_hThemeComboBox, 5, QelThemeAnyState, QelWinXPLook::kBorderColor, &clr))) {
        CQelPVisualManager::OnDrawControlBorder(pDC, rect, pWnd, bOnGlass);
        return;
    }
    DrawControlBorderFrames(pDC, rect, clr, bOnGlass);
}

// ---------------------------------------------------------------------------
// Spin buttons, the expanding box, radio, push and header buttons

void CQelPWinXPVisualManager::OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                                CQelPSpinButtonCtrl* pSpinCtrl) {
    // Buttons shorter than 17 pixels across their direction are too small for the theme's parts.
    const int nLength = bHorizontal ? rect.Width() : rect.Height();
    if (pDC == NULL || m_hThemeSpin == NULL || (pSpinCtrl != NULL && pSpinCtrl->QueryDrawFlag()) || nLength < 17) {
        CQelPVisualManagerXP::OnDrawSpinButtons(pDC, rect, nState, bHorizontal, pSpinCtrl);
        return;
    }
    const BOOL bDisabled = (nState & 0x10) != 0;
    const int nUp = bDisabled ? 4 : (nState & 0x01) ? 3 : (nState & 0x04) ? 2 : 1;
    const int nDown = bDisabled ? 4 : (nState & 0x02) ? 3 : (nState & 0x08) ? 2 : 1;
    CRect rectUp = rect, rectDown = rect;
    if (bHorizontal) {
        rectDown.right = rect.left + rect.Width() / 2;
        rectUp.left = rectDown.right;
        DrawThemePart(m_hThemeSpin, pDC, SPNP_UPHORZ, nUp, &rectUp);
        DrawThemePart(m_hThemeSpin, pDC, SPNP_DOWNHORZ, nDown, &rectDown);
    } else {
        rectUp.bottom = rect.top + rect.Height() / 2;
        rectDown.top = rectUp.bottom;
        DrawThemePart(m_hThemeSpin, pDC, SPNP_UP, nUp, &rectUp);
        DrawThemePart(m_hThemeSpin, pDC, SPNP_DOWN, nDown, &rectDown);
    }
}

void CQelPWinXPVisualManager::OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox) {
    if (DrawThemedExpandingBox(pDC, rect, bIsOpened)) return;
    CQelPVisualManager::OnDrawExpandingBox(pDC, rect, bIsOpened, clrBox);
}

void CQelPWinXPVisualManager::OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bEnabled) {
    if (DrawThemedRadioButton(pDC, rect, bHighlighted, bOn, bEnabled, bPressed)) return;
    CQelPVisualManager::OnDrawRadioButton(pDC, rect, bOn, bHighlighted, bPressed, bEnabled);
}

BOOL CQelPWinXPVisualManager::OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) {
    clrText = g_QelGlobalData.clrBtnText;
    return DrawThemedPushButton(pDC, rect, pButton, 0);
}

void CQelPWinXPVisualManager::OnDrawHeaderCtrlBorder(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                                     BOOL bIsHighlighted) {
    // A header part the theme fails to draw leaves the plain border.
    if (pDC != NULL && m_hThemeHeader != NULL &&
        DrawThemePartChecked(m_hThemeHeader, pDC, HP_HEADERITEM,
                             bIsPressed       ? 3
                             : bIsHighlighted ? 2
                                              : 1,
                             &rect))
        return;
    CQelPVisualManager::OnDrawHeaderCtrlBorder(pCtrl, pDC, rect, bIsPressed, bIsHighlighted);
}

BOOL CQelPWinXPVisualManager::OnDrawPressedHotBorder(CDC* pDC, const RECT* pRect, const QelHotPressedItem* pItem,
                                                     int nValue) {
    if (m_hThemeToolBar != NULL) return TRUE;
    return CQelPVisualManager::OnDrawPressedHotBorder(pDC, pRect, pItem, nValue);
}

// The focus of a hot or pressed item: a toolbar button, checked while
// pressed; an idle item gets nothing.
BOOL CQelPWinXPVisualManager::OnFillCheckedItem(CDC* pDC, CRect rect, const QelHotPressedItem* pItem) {
    if (pDC == NULL || pItem == NULL || m_hThemeToolBar == NULL)
        return CQelPVisualManager::OnFillCheckedItem(pDC, rect, pItem);
    if (!pItem->bHot && !pItem->bPressed) return TRUE;
    const int nState = pItem->bPressed ? (pItem->bHot ? TS_HOTCHECKED : TS_CHECKED) : TS_HOT;
    DrawThemePart(m_hThemeToolBar, pDC, TP_BUTTON, nState, &rect);
    return TRUE;
}

// The grid's header item; the plain raised frame while HEADER is not open.
BOOL CQelPWinXPVisualManager::OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    if (DrawThemedHeaderItem(pDC, rect)) return TRUE;
    return CQelPVisualManager::OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
}

// The header cell of the grid-like controls: the header item while HEADER
// is open, else the plain face fill and raised frame.
void CQelPWinXPVisualManager::OnDrawRowChartHeaderCell(CWnd* pChart, CDC* pDC, const CRect& rect, BOOL bFlag) {
    if (DrawThemedHeaderItem(pDC, rect)) return;
    CQelPVisualManager::OnDrawRowChartHeaderCell(pChart, pDC, rect, bFlag);
}

BOOL CQelPWinXPVisualManager::OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* pButton, int nState) {
    if (m_hThemeButton == NULL || pDC == NULL)
        return CQelPVisualManagerXP::OnFillCalculatorButton(pDC, rect, pButton, nState);
    DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, nState == 1 ? 3 : nState == 2 ? 2 : 1, &rect);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Tab windows

// Tab windows follow the mouse over their tabs while the themed tabs are on.
BOOL CQelPWinXPVisualManager::IsTabHoverTracked() {
    return UsesThemedTabs() ? TRUE : CQelPVisualManagerXP::IsTabHoverTracked();
}

void CQelPWinXPVisualManager::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || !UsesThemedTabs() || !QelWinXPControls::IsPlain3DTabWnd(pTabWnd)) {
        CQelPVisualManagerXP::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    QelWinXPLook::DcScope keep(pDC);
    const BOOL bBottom = pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_BOTTOM;
    const int nState = bIsActive ? TIS_SELECTED : pTabWnd->GetHighlightedTab() == iTab ? TIS_HOT : TIS_NORMAL;
    CRect rectPart = rectTab;
    rectPart.right++;
    if (!bIsActive && !bBottom) rectPart.bottom--;
    DrawThemePart(m_hThemeTab, pDC, TABP_TABITEM, nState, &rectPart);
    if (bBottom) {
        CQelPDrawManager dm(*pDC);
        dm.MirrorRect(rectPart, FALSE);
    }

    COLORREF clrText = pTabWnd->GetTabTextColor(iTab);
    if (clrText == QelNoColor) {
        clrText = g_QelGlobalData.clrWindowText;
        if (m_pfGetThemeColor != NULL) {
            COLORREF clr = 0;
            if (SUCCEEDED(m_pfGetThemeColor(m_hThemeTab, TABP_TABITEM, nState, QelWinXPLook::kTextColor, &clr)))
                clrText = clr;
        }
    }
    OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
}

void CQelPWinXPVisualManager::OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || !UsesThemedTabs() ||
        (!QelWinXPControls::IsPlain3DTabWnd(pTabWnd) && !QelWinXPControls::IsRounded3DTabWnd(pTabWnd)) ||
        pTabWnd->m_bOwnDrawing) {
        CQelPVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    rect.right += 10;
    if (pTabWnd->GetLocation() != CQelPBaseTabWnd::LOCATION_BOTTOM) {
        rect.bottom += 2;
        DrawThemePart(m_hThemeTab, pDC, TABP_PANE, QelThemeAnyState, &rect);
        return;
    }
    rect.top -= 3;
    // The pane drawn upside down: drawn in place, then mirrored top to bottom.
    QelWinXPLook::DcScope keep(pDC);
    CRgn rgn;
    rgn.CreateRectRgnIndirect(rect);
    pDC->SelectClipRgn(&rgn, RGN_AND);
    DrawThemePart(m_hThemeTab, pDC, TABP_PANE, QelThemeAnyState, &rect);
    CQelPDrawManager dm(*pDC);
    dm.MirrorRect(rect, FALSE);
}

void CQelPWinXPVisualManager::OnDrawTabCloseButton(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, BOOL bHighlighted,
                                                   BOOL bPressed, BOOL bDisabled) {
    if (pDC == NULL || !UsesThemedTabs() || m_hThemeWindow == NULL) {
        CQelPVisualManager::OnDrawTabCloseButton(pDC, rect, pTabWnd, bHighlighted, bPressed, bDisabled);
        return;
    }
    const int nState = bDisabled ? 4 : bPressed ? (bHighlighted ? 3 : 1) : bHighlighted ? 2 : 1;
    DrawThemePart(m_hThemeWindow, pDC, WP_SMALLCLOSEBUTTON, nState, &rect);
}

// ---------------------------------------------------------------------------
// Outlook bar

COLORREF CQelPWinXPVisualManager::OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                            COLORREF& clrText) {
    if (m_hThemeButton == NULL)
        return CQelPVisualManager::OnFillOutlookScrollButton(pDC, rect, bHighlighted, bPressed, clrText);
    rect.InflateRect(1, 1);
    DrawThemePart(m_hThemeButton, pDC, BP_PUSHBUTTON, bPressed ? 3 : bHighlighted ? 2 : 1, &rect);
    return QelNoColor;
}

void CQelPWinXPVisualManager::OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) {
    if (m_hThemeButton != NULL) return;
    CQelPVisualManager::OnDrawOutlookScrollButtonBorder(pDC, rect, bHighlighted, bPressed);
}

BOOL CQelPWinXPVisualManager::HasOutlookWndBorder() { return FALSE; }

// From Windows Vista on the pane's caption is an inactive caption's gradient.
void CQelPWinXPVisualManager::OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || !gd.bIsVistaPlus || !IsDisplayCapable()) {
        CQelPVisualManager::OnFillOutlookCaption(pDC, rect, clrText);
        return;
    }
    CQelPDrawManager dm(*pDC);
    dm.FillGradient(rect, gd.clrInactiveCaptionGradient, gd.clrInactiveCaption, TRUE);
    clrText = gd.clrInactiveCaptionText;
}

// From Windows Vista on a page button is a toolbar button while hot or
// pressed and draws nothing otherwise; its text then takes the inactive
// caption's text colour when the flag is set.
COLORREF CQelPWinXPVisualManager::OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                             BOOL bFlag) {
    const QelGlobalData& gd = g_QelGlobalData;
    if (pDC == NULL || !gd.bIsVistaPlus || !IsDisplayCapable() || m_hThemeToolBar == NULL)
        return CQelPVisualManagerXP::OnDrawOutlookCaptionButton(pDC, rect, bHighlighted, bPressed, bFlag);
    if (bHighlighted || bPressed) {
        DrawThemePart(m_hThemeToolBar, pDC, TP_BUTTON, bPressed ? TS_PRESSED : TS_HOT, &rect);
        return gd.clrThemeText;
    }
    return bFlag ? gd.clrInactiveCaptionText : gd.clrThemeText;
}

// ---------------------------------------------------------------------------
// Tasks pane

void CQelPWinXPVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rect) {
    if (pDC == NULL) return;
    if (m_hThemeExplorerBar != NULL) {
        DrawThemePart(m_hThemeExplorerBar, pDC, EBP_HEADERBACKGROUND, QelThemeAnyState, &rect);
        return;
    }
    pDC->FillRect(rect, const_cast<CBrush*>(&g_QelGlobalData.brWindow));
}

void CQelPWinXPVisualManager::OnFillTasksGroupInterior(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle, int nValue1,
                                                       int nValue2, CQelPTasksPaneGroup* pGroup) {
    // A tool box's groups keep the XP look, like their captions and tasks.
    CQelPTasksPane* pPane = pGroup != NULL ? pGroup->GetPane() : NULL;
    if (m_hThemeExplorerBar == NULL || (pPane != NULL && pPane->IsToolBox())) {
        CQelPVisualManagerXP::OnFillTasksGroupInterior(pDC, rect, bSpecial, bNoTitle, nValue1, nValue2, pGroup);
        return;
    }
    DrawThemePart(m_hThemeExplorerBar, pDC, bSpecial ? EBP_SPECIALGROUPBACKGROUND : EBP_NORMALGROUPBACKGROUND,
                  QelThemeAnyState, &rect);
}

void CQelPWinXPVisualManager::OnDrawTasksGroupAreaBorder(CDC* pDC, int nLeft, int nTop, int nRight, int /*nBottom*/,
                                                         BOOL bSpecial, BOOL bNoTitle) {
    // Only the top border is drawn, a strip of the group head.
    if (m_hThemeExplorerBar == NULL || !bNoTitle) return;
    CRect rect(nLeft, nTop, nRight, nTop + 1);
    DrawThemePart(m_hThemeExplorerBar, pDC, bSpecial ? EBP_SPECIALGROUPHEAD : EBP_NORMALGROUPHEAD, QelThemeAnyState,
                  &rect);
}

void CQelPWinXPVisualManager::OnDrawTasksGroupCaption(CDC* pDC, CQelPTasksPaneGroup* pGroup, BOOL bHighlighted,
                                                      BOOL bSelected, BOOL bCanCollapse) {
    CQelPTasksPane* pPane = pGroup != NULL ? pGroup->GetPane() : NULL;
    if (pDC == NULL || pGroup == NULL || m_hThemeExplorerBar == NULL || (pPane != NULL && pPane->IsToolBox())) {
        CQelPVisualManagerXP::OnDrawTasksGroupCaption(pDC, pGroup, bHighlighted, bSelected, bCanCollapse);
        return;
    }
    if (pGroup->m_strName.IsEmpty()) return;
    QelWinXPLook::DcScope keep(pDC);
    const BOOL bSpecial = pGroup->m_bIsSpecial;
    CRect rect = pGroup->m_rect;
    DrawThemePart(m_hThemeExplorerBar, pDC, bSpecial ? EBP_SPECIALGROUPHEAD : EBP_NORMALGROUPHEAD, QelThemeAnyState,
                  &rect);

    CRect rectText = rect;
    rectText.left += QelTasksPaneLook::Metric(pPane, QelTasksCaptionTextIndent, m_nGroupCaptionHorzOffset);
    rectText.top += QelTasksPaneLook::Metric(pPane, QelTasksCaptionVertOffset, m_nGroupCaptionVertOffset);
    if (pGroup->m_hIcon != NULL && pGroup->m_sizeIcon.cy <= rect.Height()) {
        OnDrawTasksGroupIcon(pDC, pGroup, 5, bHighlighted, bSelected, bCanCollapse);
        rectText.left = rect.left + pGroup->m_sizeIcon.cx + 5;
    }
    if (bCanCollapse) {
        // The collapse button: a square as high as the caption at its right end.
        CRect rectButton(rect.right - rect.Height(), rect.top, rect.right, rect.bottom);
        int nPart = 0;
        if (bSpecial)
            nPart = pGroup->m_bIsCollapsed ? EBP_SPECIALGROUPEXPAND : EBP_SPECIALGROUPCOLLAPSE;
        else
            nPart = pGroup->m_bIsCollapsed ? EBP_NORMALGROUPEXPAND : EBP_NORMALGROUPCOLLAPSE;
        DrawThemePart(m_hThemeExplorerBar, pDC, nPart, bHighlighted ? 2 : 1, &rectButton);
        rectText.right = rectButton.left;
    }

    COLORREF clrText = bHighlighted && bCanCollapse ? pGroup->m_clrTextHot : pGroup->m_clrText;
    if (clrText == QelNoColor) clrText = bSpecial ? g_QelGlobalData.clrWindow : clrTaskHotText;
    CFont* pOldFont = pDC->SelectObject(const_cast<CFont*>(&g_QelGlobalData.fontBold));
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(clrText);
    pDC->DrawText(pGroup->m_strName, rectText, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    pDC->SelectObject(pOldFont);
}

// Tasks of a tool box keep the XP look. A separator is a one-pixel strip of
// the normal group head at the task's middle; any other task shows its icon
// and its label after the icon and the pane's gap. A link is underlined while
// hot and takes the task's hot or normal colour (the XP look's task text
// colour for none), grey while disabled; a label takes its own colour (the
// window text for none), bold when it asks for it.
void CQelPWinXPVisualManager::OnDrawTask(CDC* pDC, CQelPTasksPaneTask* pTask, CImageList* pIcons, BOOL bHighlighted,
                                         BOOL bSelected) {
    CQelPTasksPane* pPane = pTask != NULL ? pTask->GetPane() : NULL;
    if (pDC == NULL || pTask == NULL || m_hThemeExplorerBar == NULL || (pPane != NULL && pPane->IsToolBox())) {
        CQelPVisualManagerXP::OnDrawTask(pDC, pTask, pIcons, bHighlighted, bSelected);
        return;
    }
    const CRect& rectTask = pTask->m_rect;
    if (pTask->m_bIsSeparator) {
        const int y = rectTask.top + rectTask.Height() / 2;
        CRect rect(rectTask.left, y, rectTask.right, y + 1);
        DrawThemePart(m_hThemeExplorerBar, pDC, EBP_NORMALGROUPHEAD, QelThemeAnyState, &rect);
        return;
    }
    QelWinXPLook::DcScope keep(pDC);
    const QelGlobalData& gd = g_QelGlobalData;
    const int cxIcon = QelBaseLook::DrawTaskIcon(pDC, pIcons, pTask->m_nIcon, rectTask.TopLeft());
    CRect rectText = rectTask;
    rectText.left += cxIcon + QelTasksPaneLook::Metric(pPane, QelTasksIconTextGap, m_nTasksIconVertOffset);

    const BOOL bLink = pTask->m_uiCommandID != 0;
    CFont* pFont = const_cast<CFont*>(&gd.fontRegular);
    COLORREF clrText = QelNoColor;
    if (bLink) {
        if (!pTask->m_bEnabled) {
            clrText = gd.clrGrayedText;
        } else {
            if (bHighlighted) pFont = const_cast<CFont*>(&gd.fontUnderline);
            clrText = bHighlighted ? pTask->m_clrTextHot : pTask->m_clrText;
            if (clrText == QelNoColor) clrText = clrTaskHotText;
        }
    } else {
        if (pTask->m_bIsBold) pFont = const_cast<CFont*>(&gd.fontBold);
        clrText = pTask->m_clrText != QelNoColor ? pTask->m_clrText : gd.clrWindowText;
    }
    const BOOL bWrap = pPane != NULL && (bLink ? pPane->IsWrapTasksEnabled() : pPane->IsWrapLabelsEnabled());
    if (bWrap)
        QelBaseLook::DrawTextIn(pDC, pFont, clrText, pTask->m_strName, rectText, DT_WORDBREAK);
    else
        QelBaseLook::DrawTextIn(pDC, pFont, clrText, QelBaseLook::WithoutLineBreaks(pTask->m_strName), rectText,
                                DT_SINGLELINE | DT_VCENTER);
}

// ---------------------------------------------------------------------------
// Grid

void CQelPWinXPVisualManager::OnFillGridHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (pDC != NULL && IsDisplayCapable() && m_hThemeHeader != NULL) {
        pDC->FillRect(rect, const_cast<CBrush*>(&g_QelGlobalData.brBtnFace));
        return;
    }
    CQelPVisualManager::OnFillGridHeaderBackground(pGrid, pDC, rect);
}

void CQelPWinXPVisualManager::OnFillGridRowHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) {
    if (pDC != NULL && IsDisplayCapable() && m_hThemeHeader != NULL) {
        pDC->FillRect(rect, const_cast<CBrush*>(&g_QelGlobalData.brBtnFace));
        return;
    }
    CQelPVisualManager::OnFillGridRowHeaderBackground(pGrid, pDC, rect);
}

BOOL CQelPWinXPVisualManager::OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect,
                                                                BOOL /*bPressed*/) {
    OnFillGridHeaderBackground(pGrid, pDC, rect);
    return TRUE;
}

BOOL CQelPWinXPVisualManager::OnDrawGridRowHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    if (pDC != NULL && IsDisplayCapable() && m_hThemeHeader != NULL) {
        DrawThemePart(m_hThemeHeader, pDC, HP_HEADERITEMLEFT, 1, &rect);
        return TRUE;
    }
    return CQelPVisualManager::OnDrawGridRowHeaderItemBorder(pGrid, pDC, rect, bPressed);
}

BOOL CQelPWinXPVisualManager::OnDrawGridSelectAllAreaBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) {
    return OnDrawGridHeaderItemBorder(pGrid, pDC, rect, bPressed);
}

BOOL CQelPWinXPVisualManager::OnDrawGridSelectionBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bActive) {
    if (m_hThemeToolBar == NULL) return CQelPVisualManagerXP::OnDrawGridSelectionBorder(pGrid, pDC, rect, bActive);
    rect.DeflateRect(1, 1);
    if (bActive) DrawThemePart(m_hThemeToolBar, pDC, TP_BUTTON, TS_HOT, &rect);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Ribbon

void CQelPWinXPVisualManager::OnDrawRibbonProgressBar(CDC* pDC, CQelPBaseRibbonElement* pProgress, CRect rectProgress,
                                                      CRect rectChunk, BOOL bInfiniteMode) {
    if (DrawThemedRibbonProgress(pDC, pProgress, rectProgress, rectChunk, bInfiniteMode)) return;
    CQelPVisualManager::OnDrawRibbonProgressBar(pDC, pProgress, rectProgress, rectChunk, bInfiniteMode);
}
