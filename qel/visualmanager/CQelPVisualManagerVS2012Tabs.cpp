// CQelPVisualManagerVS2012, tab windows: the strip's erase, flat tabs of
// 3-D tab windows with their labels, the buttons on tabs and on the strip,
// separators, dots, the frame colours, the frame erase and the border under
// document tabs, the active tab's back colour and extra height, the strip
// buttons' glyph variant and which tabs keep their own colour. A tab window in
// the dialog look (a property sheet's strip outside visual-manager mode that
// its sheet did not ask to draw as visual-manager tabs, QelDialogLikeTabWnd.h)
// and the blue style leave these
// to the VS2010 look, and so does every row without the flat-colour
// condition (an 8-bit display or a high-contrast scheme).
#include <algorithm>

#include "CQelPBaseTabWnd.h"
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManagerVS2012.h"
#include "QelBaseLookParts.h"
#include "QelDialogLikeTabWnd.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

// The tab style of a CQelPTabWnd; -1 for other tab windows.
int TabStyleOf(CQelPBaseTabWnd* pTabWnd) {
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    return pTab != NULL ? pTab->GetTabStyle() : -1;
}

// Tab windows whose tabs keep the VS2010 shapes: flat, overlapped,
// rounded and shapeless ones.
BOOL KeepsShapedTabs(CQelPBaseTabWnd* pTabWnd) {
    const int nStyle = TabStyleOf(pTabWnd);
    return pTabWnd->IsFlatTab() || nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || pTabWnd->IsRoundedTab() ||
           nStyle == CQelPTabWnd::STYLE_POINTER;
}

// Sloped (VS2005-style) tab windows keep the XP look's tabs and tab buttons.
BOOL HasSlopedTabs(CQelPBaseTabWnd* pTabWnd) { return TabStyleOf(pTabWnd) == CQelPTabWnd::STYLE_3D_VS2005; }

// A tab window whose tabs are flat, overlapped or sloped.
BOOL HasFlatOrShapedTabs(CQelPBaseTabWnd* pTabWnd) {
    const int nStyle = TabStyleOf(pTabWnd);
    return pTabWnd->IsFlatTab() || nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || nStyle == CQelPTabWnd::STYLE_3D_VS2005;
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
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue || pTabWnd == NULL || IsDialogLikeTabWnd(pTabWnd) ||
        pTabWnd->IsFlatTab())
        return;
    clrFace = clrBlack;
    clrBlack = IsDarkTheme() ? g_QelGlobalData.clrThemeShadow : g_QelGlobalData.clrThemeDkShadow;
    pbrFace = &m_brWorkspace;
}

BOOL CQelPVisualManagerVS2012::OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    const int nStyle = TabStyleOf(pTabWnd);
    if (pDC == NULL || pTabWnd == NULL || !IsFlatColorDisplay() || IsDialogLikeTabWnd(pTabWnd) ||
        pTabWnd->IsFlatTab() || nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || nStyle == CQelPTabWnd::STYLE_3D_VS2005 ||
        nStyle == CQelPTabWnd::STYLE_POINTER)
        return CQelPVisualManagerVS2008::OnEraseTabsFrame(pDC, rect, pTabWnd);
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
    return TRUE;
}

COLORREF CQelPVisualManagerVS2012::GetActiveTabBackColor(CQelPBaseTabWnd* pTabWnd) {
    if (!IsFlatColorDisplay() || !IsDarkTheme() || pTabWnd == NULL || IsDialogLikeTabWnd(pTabWnd))
        return CQelPVisualManagerVS2010::GetActiveTabBackColor(pTabWnd);
    return pTabWnd->IsFlatTab() ? g_QelGlobalData.clrThemeLight : m_clrDlgBack;
}

int CQelPVisualManagerVS2012::GetMDITabsBorderSize(CQelPBaseTabWnd* pTabWnd, CQelPButton* pButton) {
    if (pTabWnd == NULL || !IsFlatColorDisplay() || (m_Style == QelVS2012Blue && !pTabWnd->IsFlatTab()))
        return CQelPVisualManagerVS2010::GetMDITabsBorderSize(pTabWnd, pButton);
    return (m_Style == QelVS2012Dark || ShowsFramedMDITabs(pTabWnd)) ? 3 : 0;
}

BOOL CQelPVisualManagerVS2012::HasTabCustomColor(CQelPBaseTabWnd* pTabWnd, int iTab) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue || pTabWnd == NULL)
        return CQelPVisualManagerVS2010::HasTabCustomColor(pTabWnd, iTab);
    return (IsPlainTabWnd(pTabWnd) || TabStyleOf(pTabWnd) == CQelPTabWnd::STYLE_POINTER) &&
           pTabWnd->GetTabBkColor(iTab) != QelNoColor;
}

void CQelPVisualManagerVS2012::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pTabWnd == NULL) {
        CQelPVisualManagerVS2010::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    if (HasSlopedTabs(pTabWnd)) {
        CQelPVisualManagerXP::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    // A plain tab window's tab with its own colour is drawn flat even in high contrast.
    const BOOL bKeepsColor = clrTab != QelNoColor && IsPlainTabWnd(pTabWnd);
    const BOOL bFlat = (IsFlatColorDisplay() || bKeepsColor) && (m_Style != QelVS2012Blue || bKeepsColor) &&
                       !IsDialogLikeTabWnd(pTabWnd) && !KeepsShapedTabs(pTabWnd) &&
                       (clrTab == QelNoColor || bKeepsColor);
    if (!bFlat) {
        // The hot tab of an overlapped (OneNote) strip is drawn with the first
        // hot gradient colour in white, or in the dark style in the face
        // colour while the tab is active; the member is given back afterwards.
        const COLORREF clrSavedHot = m_clrHotGradient1;
        if (TabStyleOf(pTabWnd) == CQelPTabWnd::STYLE_3D_ONENOTE && iTab == pTabWnd->GetHighlightedTab()) {
            if (m_Style != QelVS2012Dark) {
                m_clrHotGradient1 = RGB(255, 255, 255);
            } else if (bIsActive) {
                m_clrHotGradient1 = gd.clrThemeFace;
            }
        }
        CQelPVisualManagerVS2010::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        m_clrHotGradient1 = clrSavedHot;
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
    if (bKeepsColor) QelBaseLook::FillTabColorBand(pDC, rectTab, !bAbove, 0, clrTab);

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

void CQelPVisualManagerVS2012::OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue) {
        CQelPVisualManagerVS2010::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    CQelPVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
}

// The label colour of a flat tab: the tab's own text colour; document tabs
// are white on the accent of the active group and on the hot tab; other tabs
// take the accent text when active or hot.
COLORREF CQelPVisualManagerVS2012::FlatTabLabelColor(CQelPBaseTabWnd* pTabWnd, int iTab, BOOL bIsActive) {
    const COLORREF clrOwn = pTabWnd->GetTabTextColor(iTab);
    if (clrOwn != QelNoColor) return clrOwn;
    const BOOL bHot = iTab == pTabWnd->GetHighlightedTab();
    if (pTabWnd->m_bIsMDITabs) {
        const BOOL bWhite = (bIsActive && IsGroupHighlighted(pTabWnd)) || (bHot && !bIsActive);
        return bWhite ? RGB(255, 255, 255) : g_QelGlobalData.clrThemeText;
    }
    return (bIsActive || bHot) ? m_clrAccentText : g_QelGlobalData.clrThemeText;
}

void CQelPVisualManagerVS2012::OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive,
                                                CQelPBaseTabWnd* pTabWnd, COLORREF clrText) {
    if (pDC != NULL && pTabWnd != NULL && IsFlatColorDisplay() && m_Style != QelVS2012Blue &&
        !IsDialogLikeTabWnd(pTabWnd) && !KeepsShapedTabs(pTabWnd) && !HasSlopedTabs(pTabWnd))
        clrText = FlatTabLabelColor(pTabWnd, iTab, bIsActive);
    CQelPVisualManagerVS2010::OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
}

// Whether a close or pin button on a tab keeps the VS2010 drawing: without
// the flat colours, in the blue style, an idle button on a tab with its own
// colour outside a plain tab window, and the idle button of the active tab
// of an overlapped, rounded or shapeless tab window.
BOOL CQelPVisualManagerVS2012::KeepsVS2010TabButton(CQelPBaseTabWnd* pTabWnd, BOOL bHighlighted, BOOL bPressed) {
    if (!IsFlatColorDisplay() || m_Style == QelVS2012Blue || pTabWnd == NULL) return TRUE;
    const int iTab = m_nDrawnTab;
    if (!bHighlighted && !bPressed && iTab >= 0 && pTabWnd->GetTabBkColor(iTab) != QelNoColor &&
        !IsPlainTabWnd(pTabWnd))
        return TRUE;
    const int nStyle = TabStyleOf(pTabWnd);
    const BOOL bShapedStrip =
        nStyle == CQelPTabWnd::STYLE_3D_ONENOTE || pTabWnd->IsRoundedTab() || nStyle == CQelPTabWnd::STYLE_POINTER;
    return bShapedStrip && !bHighlighted && iTab >= 0 && iTab == pTabWnd->GetActiveTab();
}

void CQelPVisualManagerVS2012::OnDrawTabButtonImage(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, int nImageId,
                                                    BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
    if (pDC == NULL || (pTabWnd != NULL && HasSlopedTabs(pTabWnd))) {
        CQelPVisualManagerXP::OnDrawTabButtonImage(pDC, rect, pTabWnd, nImageId, bHighlighted, bPressed, bDisabled);
        return;
    }
    if (KeepsVS2010TabButton(pTabWnd, bHighlighted, bPressed)) {
        CQelPVisualManagerVS2010::OnDrawTabButtonImage(pDC, rect, pTabWnd, nImageId, bHighlighted, bPressed, bDisabled);
        return;
    }
    rect.DeflateRect(1, 0);
    const int iTab = m_nDrawnTab;
    int nVariant = ((bPressed && bHighlighted) || m_Style == QelVS2012Dark) ? CQelPMenuImages::ImageWhite
                                                                            : CQelPMenuImages::ImageBlack;
    if (pTabWnd->m_bIsMDITabs) {
        const BOOL bLit = iTab >= 0 && iTab == pTabWnd->GetActiveTab() && IsGroupHighlighted(pTabWnd);
        if (bLit || (iTab >= 0 && iTab == pTabWnd->GetHighlightedTab() && IsPlainTabWnd(pTabWnd)))
            nVariant = CQelPMenuImages::ImageWhite;
        if (bPressed || bHighlighted) {
            if (bPressed && !bHighlighted) {
                pDC->FillRect(rect, bLit ? &m_brAccentLight : &m_brAccentHilite);
            } else if (bPressed) {
                if (bLit) {
                    pDC->FillSolidRect(rect, m_clrAccentText);
                } else {
                    pDC->FillRect(rect, &m_brAccent);
                }
            } else {
                pDC->FillRect(rect, bLit ? &m_brAccentLight : &m_brAccentHilite);
            }
            nVariant = CQelPMenuImages::ImageWhite;
        }
    } else {
        if (bHighlighted) {
            pDC->FillSolidRect(rect, bPressed ? m_clrAccent : g_QelGlobalData.clrThemeShadow);
        } else if (pTabWnd->IsFlatTab() && iTab >= 0 && iTab == pTabWnd->GetActiveTab()) {
            nVariant = CQelPMenuImages::ImageBlack;
        }
    }
    CQelPMenuImages::DrawCentered(pDC, nImageId, rect, nVariant);
    if (bHighlighted && !pTabWnd->m_bIsMDITabs) {
        CBrush brFrame(clrHighlightBorder);
        pDC->FrameRect(rect, &brFrame);
    }
}

void CQelPVisualManagerVS2012::OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) {
    if (pDC == NULL || pButton == NULL || pTabWnd == NULL || !IsFlatColorDisplay() || m_Style == QelVS2012Blue) {
        CQelPVisualManagerVS2010::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
        return;
    }
    const BOOL bHot = pButton->IsHighlighted();
    if (TabStyleOf(pTabWnd) == CQelPTabWnd::STYLE_POINTER) {
        if (bHot) {
            pDC->FillRect(rect, pButton->IsPushed() ? &brHighlight : &m_brHighlightFill2);
            return;
        }
        CBrush* pBrush = IsDialogLikeTabWnd(pTabWnd) ? GetDlgBackBrush(pTabWnd->GetParent()) : NULL;
        pDC->FillRect(rect, pBrush != NULL ? pBrush : &g_QelGlobalData.brThemeFace);
        return;
    }
    if (bHot) {
        pDC->FillRect(rect, pButton->IsPushed() ? &brHighlightPressed : &brHighlight);
        return;
    }
    CQelPVisualManagerXP::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
}

void CQelPVisualManagerVS2012::OnDrawTabSeparator(CDC* pDC, CWnd* pWndOwner, BOOL bVertical, CRect rect,
                                                  CBrush* pbrBack, CPen* pPen) {
    CQelPBaseTabWnd* pTabWnd = DYNAMIC_DOWNCAST(CQelPBaseTabWnd, pWndOwner);
    if (pDC == NULL || !IsFlatColorDisplay() || (pTabWnd != NULL && pTabWnd->IsFlatTab())) {
        CQelPVisualManagerVS2010::OnDrawTabSeparator(pDC, pWndOwner, bVertical, rect, pbrBack, pPen);
        return;
    }
    pDC->FillRect(rect, &g_QelGlobalData.brThemeFace);
}

int CQelPVisualManagerVS2012::OnDrawTabDot(CDC* pDC, CQelPBaseTabWnd* pTabWnd, int nShape, const RECT* pRect, int iTab,
                                           BOOL bIsActive, BOOL bHighlighted) {
    if (pDC == NULL || pRect == NULL || pTabWnd == NULL || (nShape != 0 && nShape != 1) || !IsFlatColorDisplay() ||
        m_Style == QelVS2012Blue || IsDialogLikeTabWnd(pTabWnd))
        return CQelPVisualManagerVS2010::OnDrawTabDot(pDC, pTabWnd, nShape, pRect, iTab, bIsActive, bHighlighted);
    const BOOL bMarked = bIsActive || bHighlighted;
    COLORREF clr = bMarked ? m_clrAccent
                           : ((IsDarkTheme() && m_Style != QelVS2012Dark) ? g_QelGlobalData.clrThemeLight
                                                                          : g_QelGlobalData.clrThemeDkShadow);
    CRect rect(*pRect);
    const COLORREF clrTab = pTabWnd->GetTabBkColor(iTab);
    if (rect.Width() > 7 && clrTab != QelNoColor) {
        clr = clrTab;
        if (!bMarked) rect.DeflateRect(2, 2);
    }
    CQelPDrawManager dm(*pDC);
    if (nShape == 0) {
        dm.DrawEllipse(rect, clr, QelNoColor);
    } else {
        dm.DrawRect(rect, clr, QelNoColor);
    }
    return nShape;
}

void CQelPVisualManagerVS2012::OnDrawTabBorder(CDC* pDC, CQelPBaseTabWnd* pTabWnd, CRect rectBorder, COLORREF clrBorder,
                                               CPen* pPen) {
    if (pDC == NULL || pTabWnd == NULL || !IsFlatColorDisplay() || !pTabWnd->m_bIsMDITabs ||
        IsDialogLikeTabWnd(pTabWnd) || HasFlatOrShapedTabs(pTabWnd)) {
        CQelPVisualManagerVS2010::OnDrawTabBorder(pDC, pTabWnd, rectBorder, clrBorder, pPen);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bBlue = m_Style == QelVS2012Blue;
    COLORREF clr = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
    if (clr == QelNoColor) {
        if (IsGroupHighlighted(pTabWnd)) {
            clr = bBlue ? clrHighlightPressed : m_clrAccent;
        } else {
            clr = bBlue ? clrMenuLight : gd.clrThemeShadow;
        }
    }
    // A strip as high as the border along the top and one along the bottom,
    // both inside the border's sides: tabs below colour the top one, tabs
    // above the bottom one; the other takes the face.
    const BOOL bBelow = pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_BOTTOM;
    const int nBorder = pTabWnd->GetTabBorderSize() + 1;
    const int left = rectBorder.left + nBorder, right = rectBorder.right - nBorder;
    const CRect rectTop(left, rectBorder.top, right, rectBorder.top + nBorder);
    const CRect rectBottom(left, rectBorder.bottom - nBorder, right, rectBorder.bottom);
    pDC->FillSolidRect(rectTop, bBelow ? clr : gd.clrThemeFace);
    pDC->FillSolidRect(rectBottom, bBelow ? gd.clrThemeFace : clr);
}

int CQelPVisualManagerVS2012::GetActiveTabExtraHeight(CQelPBaseTabWnd* pTabWnd) {
    if (pTabWnd != NULL && pTabWnd->m_bIsMDITabs && !IsDialogLikeTabWnd(pTabWnd) && !HasFlatOrShapedTabs(pTabWnd))
        return 0;
    return CQelPVisualManagerVS2010::GetActiveTabExtraHeight(pTabWnd);
}
