// CQelPVisualManager, popup-window button and control colour area (slots
// 241-252): the border of the desktop-alert popup window's caption buttons,
// and the colour queries of list-like controls that the flat looks answer
// in their own colours (the base gives the system's window colours and the
// selection colours that slot 14 stores). The planner slots that follow
// (253-275) are in CQelPVisualManagerPlanner.cpp.
#include "CQelPPopupWndButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

void CQelPVisualManager::OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CQelPPopupWndButton* pButton) {
    if (pDC == NULL) return;
    const QelGlobalData& gd = g_QelGlobalData;
    if (pButton == NULL || !pButton->IsPressed()) {
        pDC->Draw3dRect(rect, gd.clrThemeLight, gd.clrThemeDkShadow);
        rect.DeflateRect(1, 1);
        pDC->Draw3dRect(rect, gd.clrThemeHilite, gd.clrThemeShadow);
        return;
    }
    if (gd.IsHighContrastScheme()) {
        pDC->Draw3dRect(rect, gd.clrHilite, gd.clrHilite);
        return;
    }
    pDC->Draw3dRect(rect, gd.clrThemeDkShadow, gd.clrThemeLight);
    rect.DeflateRect(1, 1);
    pDC->Draw3dRect(rect, gd.clrThemeShadow, gd.clrThemeHilite);
}

BOOL CQelPVisualManager::IsOwnerDrawPopupWindowButton(CQelPPopupWndButton* /*pButton*/) { return FALSE; }

COLORREF CQelPVisualManager::GetSelectionColor(CWnd* /*pWnd*/, BOOL bFocused) {
    return bFocused ? m_clrSelection : m_clrSelectionLight;
}

COLORREF CQelPVisualManager::GetSelectionTextColor(CWnd* /*pWnd*/, BOOL bFocused) {
    return bFocused ? m_clrSelectionText : m_clrSelectionTextLight;
}

COLORREF CQelPVisualManager::GetControlBackColor(CWnd* /*pWnd*/) { return QelNoColor; }

HBRUSH CQelPVisualManager::GetControlBackBrush(CWnd* /*pWnd*/) { return ::GetSysColorBrush(COLOR_WINDOW); }

COLORREF CQelPVisualManager::GetControlTextColor(CWnd* /*pWnd*/) { return ::GetSysColor(COLOR_WINDOWTEXT); }

COLORREF CQelPVisualManager::GetControlAltBackColor(CWnd* /*pWnd*/) { return QelNoColor; }

COLORREF CQelPVisualManager::GetControlAltTextColor(CWnd* /*pWnd*/) { return QelNoColor; }

COLORREF CQelPVisualManager::GetControlLineColor(CWnd* /*pWnd*/) { return RGB(128, 128, 128); }

BOOL CQelPVisualManager::UsesControlColors(CWnd* /*pWnd*/) { return TRUE; }

void CQelPVisualManager::OnFillControlArea(CDC* pDC, CWnd* /*pWnd*/, CRect rect) {
    if (pDC == NULL) return;
    CBrush br(g_QelGlobalData.clrThemeLight);
    pDC->FillRect(rect, &br);
}
