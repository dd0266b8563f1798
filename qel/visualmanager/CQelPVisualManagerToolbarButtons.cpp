// CQelPVisualManager, toolbar buttons area (slots 50-54, 62, 63, 67-75): the
// edit colours of toolbar edits, the interior and border of toolbar and menu
// buttons in their states (0 normal, 1 pressed, 2 highlighted), and the text
// and image colours of toolbar buttons.
#include <afxext.h>

#include "CQelPDrawManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPOutlookBarPane.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolBarImages.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarMenuButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

BOOL IsOutlookButton(const CQelPToolbarButton* pButton) {
    return pButton != NULL && pButton->IsKindOf(RUNTIME_CLASS(CQelPOutlookButton));
}

// The button that expands a short menu to all its items; the menus own its
// class, so it is known by its class name.
BOOL IsShowAllButton(const CQelPToolbarButton* pButton) { return QelIsKindOfName(pButton, "CQelPShowAllButton"); }

// An item of a popup menu: a menu button on a popup menu bar.
BOOL IsPopupMenuItem(CQelPToolbarButton* pButton) {
    if (!pButton->IsKindOf(RUNTIME_CLASS(CQelPToolbarMenuButton))) return FALSE;
    CWnd* pParent = pButton->GetParentWnd();
    return pParent != NULL && pParent->IsKindOf(RUNTIME_CLASS(CQelPPopupMenuBar));
}

}  // namespace

HBRUSH CQelPVisualManager::GetToolbarEditColors(CQelPToolbarButton* /*pButton*/, COLORREF& clrText, COLORREF& clrBk) {
    QelGlobalData& gd = g_QelGlobalData;
    clrText = gd.clrWindowText;
    clrBk = gd.clrWindow;
    return (HBRUSH)gd.brWindow.GetSafeHandle();
}

HBRUSH CQelPVisualManager::GetCtlColorBrush() { return NULL; }

// Only a checked (or indeterminate) button gets a fill, the dithered light
// pattern inside its border, and only while it is not highlighted and the
// toolbars are not being customized.
void CQelPVisualManager::OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) {
    if (pDC == NULL || pButton == NULL) return;
    if (IsShowAllButton(pButton)) {
        if (state == ButtonsIsHighlighted) {
            CQelPDrawManager dm(*pDC);
            dm.HighlightRect(rect, -1, QelNoColor, 0, QelNoColor);
        }
        return;
    }
    if (!m_bFrameAllCheckedButtons && !IsPopupMenuItem(pButton)) return;
    if (IsOutlookButton(pButton) || QelCustomizeMode != NULL || state == ButtonsIsHighlighted) return;
    if (pButton->m_nStyle & (TBBS_CHECKED | TBBS_INDETERMINATE)) {
        rect.DeflateRect(afxData.cxBorder2, afxData.cyBorder2);
        CQelPToolBarImages::FillDitheredRect(pDC, rect);
    }
}

void CQelPVisualManager::OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) {
    if (pDC == NULL) return;
    QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrFrame = IsOutlookButton(pButton) ? gd.clrThemeDkShadow : gd.clrThemeShadow;
    if (g_bDrawOnGlass) {
        if (state == ButtonsIsPressed || state == ButtonsIsHighlighted) {
            CQelPDrawManager dm(*pDC);
            dm.DrawRect(rect, QelNoColor, clrFrame);
        }
        return;
    }
    if (state == ButtonsIsPressed)
        pDC->Draw3dRect(rect, clrFrame, gd.clrThemeHilite);
    else if (state == ButtonsIsHighlighted)
        pDC->Draw3dRect(rect, gd.clrThemeHilite, clrFrame);
}

void CQelPVisualManager::OnDrawMenuButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                QelButtonState state) {
    if (m_bMenuFlatLook && pButton != NULL && pButton->IsMenuOpen()) return;
    OnDrawButtonBorder(pDC, pButton, rect, state);
}

void CQelPVisualManager::OnFillMenuImageRect(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) {
    OnFillButtonInterior(pDC, pButton, rect, state);
}

void CQelPVisualManager::OnDrawMenuImageRectBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                                   QelButtonState state) {
    OnDrawButtonBorder(pDC, pButton, rect, state);
}

// While the toolbars are customized a button is shown disabled exactly when
// it cannot be customized; otherwise when it is disabled.
COLORREF CQelPVisualManager::GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) {
    QelGlobalData& gd = g_QelGlobalData;
    BOOL bDisabled = FALSE;
    if (pButton != NULL)
        bDisabled = QelCustomizeMode != NULL ? !pButton->IsCustomizable() : (pButton->m_nStyle & TBBS_DISABLED) != 0;

    if (IsOutlookButton(pButton)) {
        if (gd.IsHighContrastScheme()) return bDisabled ? gd.clrGrayedText : gd.clrWindowText;
        return bDisabled ? gd.clrBtnFace : gd.clrWindow;
    }
    if (bDisabled) return gd.clrGrayedText;
    return state == ButtonsIsHighlighted ? CQelPToolBar::GetTextColor() : gd.clrThemeText;
}

BOOL CQelPVisualManager::HasButtonFrameForState(CQelPToolbarButton* pButton, QelButtonState /*state*/) {
    return pButton == NULL || (pButton->m_nStyle & (TBBS_CHECKED | TBBS_INDETERMINATE)) == 0;
}

COLORREF CQelPVisualManager::GetDisabledImageColor() { return QelNoColor; }

BOOL CQelPVisualManager::HasRoundToolbarCorners(CQelPBaseToolBar* /*pToolBar*/) { return FALSE; }

BOOL CQelPVisualManager::UsesRecoloredImages() { return FALSE; }

double CQelPVisualManager::GetDisabledImageLuminance() { return m_dblDisabledImageLuminance; }

COLORREF CQelPVisualManager::GetImageShadowColor() { return g_QelGlobalData.clrThemeFace; }

COLORREF CQelPVisualManager::GetDisabledTextColor() { return g_QelGlobalData.clrGrayedText; }

COLORREF CQelPVisualManager::GetDimmedTextColor() { return g_QelGlobalData.clrDisabledText; }
