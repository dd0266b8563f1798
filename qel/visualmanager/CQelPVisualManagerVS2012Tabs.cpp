// CQelPVisualManagerVS2012, tab windows: flat tabs of 3-D tab windows,
// the frame colours, the frame erase,
// the active tab's back colour, the strip buttons' glyph variant and which
// tabs keep their own colour. A tab window in the dialog look (a property
// sheet's strip outside visual-manager mode) and the blue style leave these
// to the VS2010 look, and so does every row without the flat-colour
// condition (an 8-bit display or a high-contrast scheme).
#include <algorithm>

#include "CQelPBaseTabWnd.h"
#include "CQelPMenuImages.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The tab style of a CQelPTabWnd; -1 for other tab windows.
int TabStyleOf(CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    return pTab != NULL ? pTab->GetTabStyle() : -1;
}

// Tab windows whose tabs keep the VS2010 shapes: flat, overlapped, sloped,
// rounded and shapeless ones.
BOOL KeepsShapedTabs(CQelPBaseTabWnd* pTabWnd) {
    const int nStyle = TabStyleOf(pTabWnd);
    return pTabWnd->IsFlatTab() || nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || pTabWnd->IsRoundedTab() ||
           nStyle == CQelPTabWnd::STYLE_POINTER;
}

}  // namespace

BOOL CQelPVisualManagerVS2012::IsPlainTabWnd(CQelPBaseTabWnd* pTabWnd) {
    const int nStyle = TabStyleOf(pTabWnd);
    return nStyle == CQelPTabWnd::STYLE_3D || nStyle == CQelPTabWnd::STYLE_3D_SCROLLED;
}

BOOL CQelPVisualManagerVS2012::IsGroupHighlighted(CQelPBaseTabWnd* pTabWnd) {
    return pTabWnd != NULL && pTabWnd->IsMDITabGroup() && pTabWnd->IsActiveInMDITabGroup();
}

BOOL CQelPVisualManagerVS2012::ShowsFramedMDITabs(CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    return pTab != NULL && pTab->GetSafeHwnd() != NULL && pTab->GetParentFrame() != NULL && pTab->m_bIsMDITabs &&
           pTab->IsDrawFrame();
}

void CQelPVisualManagerVS2012::GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
    CQelPVisualManagerVS2010::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                                clrLight, pbrFace, pbrBlack);
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue || pTabWnd == NULL || pTabWnd->IsDialogControl() ||
        pTabWnd->IsFlatTab())
        return;
    clrFace = clrBlack;
    clrBlack = IsDarkTheme() ? g_QelGlobalData.clrThemeShadow : g_QelGlobalData.clrThemeDkShadow;
    pbrFace = &m_brWorkspace;
}

BOOL CQelPVisualManagerVS2012::OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    const int nStyle = TabStyleOf(pTabWnd);
    if (pDC == NULL || pTabWnd == NULL || !IsFlatColorDisplay() || pTabWnd->IsDialogControl() || pTabWnd->IsFlatTab() ||
        nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || nStyle == CQelPTabWnd::STYLE_3D_VS2005 ||
        nStyle == CQelPTabWnd::STYLE_POINTER)
        return CQelPVisualManagerVS2010::OnEraseTabsFrame(pDC, rect, pTabWnd);
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    return TRUE;
}

COLORREF CQelPVisualManagerVS2012::GetActiveTabBackColor(CQelPBaseTabWnd* pTabWnd) {
    if (!IsFlatColorDisplay() || !IsDarkTheme() || pTabWnd == NULL || pTabWnd->IsDialogControl())
        return CQelPVisualManagerVS2010::GetActiveTabBackColor(pTabWnd);
    return pTabWnd->IsFlatTab() ? g_QelGlobalData.clrThemeLight : m_clrDlgBack;
}

int CQelPVisualManagerVS2012::GetMDITabsBorderSize(CQelPBaseTabWnd* pTabWnd, CQelPButton* pButton) {
    if (pTabWnd == NULL || !IsFlatColorDisplay() || (m_Style == QelVS2012Blue && !pTabWnd->IsFlatTab()))
        return CQelPVisualManagerVS2010::GetMDITabsBorderSize(pTabWnd, pButton);
    return (m_Style == QelVS2012Dark || ShowsFramedMDITabs(pTabWnd)) ? CQelPMenuImages::ImageWhite : 0;
}

BOOL CQelPVisualManagerVS2012::HasTabCustomColor(CQelPBaseTabWnd* pTabWnd, int iTab) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue || pTabWnd == NULL)
        return CQelPVisualManagerVS2010::HasTabCustomColor(pTabWnd, iTab);
    return (IsPlainTabWnd(pTabWnd) || TabStyleOf(pTabWnd) == CQelPTabWnd::STYLE_POINTER) &&
           pTabWnd->GetTabBkColor(iTab) != QelNoColor;
}

void CQelPVisualManagerVS2012::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL || TabStyleOf(pTabWnd) == CQelPTabWnd::STYLE_3D_VS2005) {
        CQelPVisualManagerVS2010::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    // A plain tab window's tab with its own colour is drawn flat even in high contrast.
    const BOOL bKeepsColor = clrTab != QelNoColor && IsPlainTabWnd(pTabWnd);
    const BOOL bFlat = (IsFlatColorDisplay() || bKeepsColor) && (m_Style != QelVS2012Blue || bKeepsColor) &&
                       !pTabWnd->IsDialogControl() && !KeepsShapedTabs(pTabWnd) &&
                       (clrTab == QelNoColor || bKeepsColor);
    if (!bFlat) {
        CQelPVisualManagerVS2010::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const BOOL bDocument = pTabWnd->m_bIsMDITabs;
    const BOOL bGroup = IsGroupHighlighted(pTabWnd);
    const BOOL bHot = iTab == pTabWnd->GetHighlightedTab();
    const BOOL bAbove = pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_TOP;

    // Idle tool-window tabs are parted by a line, except right after the active tab.
    if (!bIsActive && !pTabWnd->IsFirstTab(iTab) && !bDocument && clrTab == QelNoColor &&
        iTab - 1 != pTabWnd->GetActiveTab()) {
        CPen* pPen = m_Style == QelVS2012Dark ? &penSeparatorLight : &penSeparator;
        CPen* pOldPen = pDC->SelectObject(pPen);
        pDC->MoveTo(rectTab.left, rectTab.top + 1);
        pDC->LineTo(rectTab.left, rectTab.bottom - 1);
        pDC->SelectObject(pOldPen);
        rectTab.left++;
    }

    if (bIsActive || bHot) {
        COLORREF clrFill;
        if (bKeepsColor) {
            clrFill = clrTab;
        } else if (bIsActive) {
            clrFill = !bDocument ? clrHighlight
                                 : (bGroup ? m_clrAccent : (IsDarkTheme() ? gd.clrThemeLight : gd.clrThemeShadow));
        } else {
            clrFill = bDocument ? m_clrAccentLight : gd.clrThemeLight;
        }
        CRect rectFill = rectTab;
        if (bAbove) {
            rectFill.bottom--;
        } else {
            rectFill.top++;
        }
        if (bKeepsColor) rectFill.DeflateRect(1, 0);
        pDC->FillSolidRect(rectFill, clrFill);
    }

    // The band of a tab's own colour lies next to the content.
    if (bKeepsColor) {
        const int nBand = std::max(3, (int)rectTab.Height() / 6);
        CRect rectBand = rectTab;
        if (bAbove) {
            rectBand.top = rectBand.bottom - nBand;
            rectTab.bottom -= nBand;
        } else {
            rectBand.bottom = rectBand.top + nBand;
            rectTab.top += nBand;
        }
        CBrush brBand(clrTab);
        pDC->FillRect(rectBand, &brBand);
    }

    COLORREF clrText = pTabWnd->GetTabTextColor(iTab);
    if (clrText == QelNoColor) {
        if (bDocument) {
            clrText = ((bIsActive && bGroup) || (bHot && !bIsActive)) ? RGB(255, 255, 255) : gd.clrThemeText;
        } else {
            clrText = (bIsActive || bHot) ? m_clrAccentText : gd.clrThemeText;
        }
    }
    OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
}
