// CQelPVisualManager2007: tab windows drawn from the style's "TABS" images:
// the tab strip's background and each tab, flat or 3-D, the renderer as read
// for tabs at the top and its mirrored copy for tabs at the bottom; the fill
// behind 3-D tabs, strip button frames, the frame area, frame and text
// colours and icon offsets, and the marker dots of centred tab windows
// ("DOT" images). Tab windows of the slanted, rounded or pointer
// styles and tab windows with a coloured tab keep the 2003 drawing, as
// everything does outside the bitmap look.
#include "CQelPBaseTabWnd.h"
#include "CQelPButton.h"
#include "CQelPDrawManager.h"
#include "CQelPMenuImages.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager2007.h"
#include "QelBaseLookParts.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

BOOL CQelPVisualManager2007::IsPlainStyleTabWnd(const CQelPBaseTabWnd* pTabWnd) {
    if (pTabWnd == NULL) return FALSE;
    if (pTabWnd->IsSlantedTab() || pTabWnd->IsCompactSlantedTab() || pTabWnd->IsRoundedTab() || pTabWnd->IsPointerTab())
        return FALSE;
    for (int i = 0; i < pTabWnd->GetTabsNum(); i++)
        if (pTabWnd->GetTabBkColor(i) != QelNoColor) return FALSE;
    return TRUE;
}

// The strip's background and the frame area are the look's only for tab
// windows outside dialogs: a property sheet's strip keeps the 2003 ones,
// drawn through the look or not.
void CQelPVisualManager2007::OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (!IsBitmapLookActive() || pDC == NULL || !IsPlainStyleTabWnd(pTabWnd) || pTabWnd->m_bPropSheetTabs) {
        CQelPVisualManager2003::OnEraseTabsArea(pDC, rect, pTabWnd);
        return;
    }
    const BOOL bBottom = pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_BOTTOM;
    if (pTabWnd->IsFlatTab()) {
        m_ctrlTabFlat[bBottom ? 1 : 0].Draw(pDC, rect, 0);
        return;
    }
    CQelPDrawManager dm(*pDC);
    if (bBottom)
        dm.FillGradient(rect, clrBarGradientDark, clrBarGradientLight, TRUE);
    else
        dm.FillGradient(rect, clrBarGradientLight, clrBarGradientDark, TRUE);
}

void CQelPVisualManager2007::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) {
    if (!IsBitmapLookActive() || pDC == NULL || !IsPlainStyleTabWnd(pTabWnd)) {
        CQelPVisualManager2003::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
        return;
    }
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bBottom = pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_BOTTOM;
    const BOOL bHighlighted = iTab == pTabWnd->GetHighlightedTab();
    const COLORREF clrOwnText = pTabWnd->GetTabTextColor(iTab);

    if (!pTabWnd->IsFlatTab()) {
        m_ctrlTab3D[bBottom ? 1 : 0].Draw(pDC, rectTab, (bIsActive ? 3 : 0) + (bHighlighted ? 1 : 0));
        COLORREF clrText = clrOwnText;
        // A property sheet's tabs take the dialog's text colour, drawn
        // through the look or not.
        if (pTabWnd->m_bPropSheetTabs)
            clrText = pTabWnd->IsVisualManagerStyle() ? GetDlgTextColor(pTabWnd->GetParent()) : gd.clrBtnText;
        else if (clrText == QelNoColor)
            clrText = bIsActive      ? m_Tab3D.clrTextActive
                      : bHighlighted ? m_Tab3D.clrTextHighlighted
                                     : m_Tab3D.clrTextInactive;
        OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, clrText);
        return;
    }

    // The flat tab: a vertical left side, the right side sloping one pixel
    // per pixel of height.
    const int h = rectTab.Height();
    const int L = rectTab.left, T = rectTab.top, R = rectTab.right, B = rectTab.bottom;
    POINT pts[4];
    if (bBottom) {
        pts[0] = {L, B + 2};
        pts[1] = {L, T};
        pts[2] = {R + 1, T};
        pts[3] = {R - h, B + 2};
        rectTab.OffsetRect(0, 1);
    } else {
        pts[0] = {L, B + 1};
        pts[1] = {L, T};
        pts[2] = {R - h + 1, T};
        pts[3] = {R + 1, B + 1};
    }
    const int nSaved = pDC->SaveDC();
    CRgn rgn;
    if (rgn.CreatePolygonRgn(pts, 4, WINDING)) pDC->SelectClipRgn(&rgn, RGN_AND);
    m_ctrlTabFlat[bBottom ? 1 : 0].Draw(pDC, rectTab, bIsActive || bHighlighted ? 2 : 1);

    CPen& penOuter = m_penTabFlatOuter[bIsActive ? 1 : 0];
    CPen& penInner = m_penTabFlatInner[bIsActive ? 1 : 0];
    if (penOuter.GetSafeHandle() != NULL) {
        pDC->SelectObject(&penOuter);
        if (bBottom) {
            pDC->MoveTo(pts[2]);
            pDC->LineTo(pts[3].x, pts[3].y - 1);
        } else {
            pDC->MoveTo(pts[2].x - 1, pts[2].y);
            pDC->LineTo(pts[3].x - 1, pts[3].y - 1);
        }
    }
    if (penInner.GetSafeHandle() != NULL) {
        pDC->SelectObject(&penInner);
        if (bBottom) {
            pDC->MoveTo(pts[2].x - 2, pts[2].y + 1);
            pDC->LineTo(pts[3].x, pts[3].y - 2);
        } else {
            pDC->MoveTo(pts[2].x - 1, pts[2].y + 1);
            pDC->LineTo(pts[3].x - 2, pts[3].y - 1);
        }
    }
    pDC->RestoreDC(nSaved);

    COLORREF clrText = clrOwnText;
    if (clrText == QelNoColor)
        clrText = bIsActive      ? m_TabFlat.clrTextActive
                  : bHighlighted ? m_TabFlat.clrTextHighlighted
                                 : m_TabFlat.clrTextInactive;
    if (clrText == QelNoColor) clrText = gd.clrThemeText;
    CRect rectContent = rectTab;
    if (!bBottom) rectContent.right -= h / 2;
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    OnDrawTabContent(pDC, rectContent, iTab, bIsActive, pTabWnd, clrText);
    pDC->SetTextColor(clrOld);
}

int CQelPVisualManager2007::GetTabAreaImage(int nStyleType, BOOL bActive, BOOL bHot) {
    if (nStyleType < 20) {
        if (bActive) return bHot ? 3 : 2;
        return bHot ? 0 : -1;
    }
    if (bActive) return bHot ? 4 : 3;
    return bHot ? 1 : 0;
}

void CQelPVisualManager2007::OnFillTabArea(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                                           CQelPBaseTabWnd* pTabWnd) {
    if (!IsBitmapLookActive() || pDC == NULL || !IsPlainStyleTabWnd(pTabWnd) || pTabWnd->IsFlatTab() ||
        pTabWnd->IsDialogControl()) {
        CQelPVisualManager2003::OnFillTabArea(pDC, rectFill, pbrFill, iTab, bIsActive, pTabWnd);
        return;
    }
    const int nImage = GetTabAreaImage(m_nType, bIsActive, iTab == pTabWnd->GetHighlightedTab());
    if (nImage < 0) return;
    const BOOL bBottom = pTabWnd->GetLocation() == CQelPBaseTabWnd::LOCATION_BOTTOM;
    m_ctrlTab3D[bBottom ? 1 : 0].Draw(pDC, rectFill, nImage);
}

void CQelPVisualManager2007::OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CQelPButton* pButton, UINT uiState,
                                                    CQelPBaseTabWnd* pTabWnd) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManager2003::OnDrawTabsButtonBorder(pDC, rect, pButton, uiState, pTabWnd);
        return;
    }
    if (pButton == NULL || (!pButton->IsPushed() && !pButton->IsHighlighted())) return;
    const COLORREF clr = g_QelGlobalData.clrThemeDkShadow;
    pDC->Draw3dRect(rect, clr, clr);
}

void CQelPVisualManager2007::OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) {
    // Only the buttons of a plain 3-D tab window (a pointer window counts as
    // one here) without coloured tabs, and only while pressed or hot.
    CQelPTabWnd* pTab = DYNAMIC_DOWNCAST(CQelPTabWnd, pTabWnd);
    BOOL bOwn = IsBitmapLookActive() && pDC != NULL && pButton != NULL && pTab != NULL && !pTab->IsFlatTab() &&
                !pTab->IsSlantedTab() && !pTab->IsCompactSlantedTab() && !pTab->IsRoundedTab() &&
                !pTab->IsDialogControl() && (pButton->IsPushed() || pButton->IsHighlighted());
    for (int i = 0; bOwn && i < pTab->GetTabsNum(); i++)
        if (pTab->GetTabBkColor(i) != QelNoColor) bOwn = FALSE;
    if (!bOwn) {
        CQelPVisualManager2003::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
        return;
    }
    // The strip as the tab window shows it, in the button's coordinates.
    CRect rectStrip = rect;
    if (pTab->GetSafeHwnd() != NULL && pButton->GetSafeHwnd() != NULL) {
        pTab->GetTabsRect(rectStrip);
        pTab->MapWindowPoints(pButton, rectStrip);
    }
    {
        QelBaseLook::ScopedClipRegion clip(pDC);
        pDC->IntersectClipRect(rect);
        OnEraseTabsArea(pDC, rectStrip, pTab);
    }
    m_ctrlToolBarBtn.Draw(pDC, rect, pButton->IsPushed() ? 2 : 1);
}

BOOL CQelPVisualManager2007::OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) {
    if (!IsBitmapLookActive() || pDC == NULL || !IsPlainStyleTabWnd(pTabWnd) || pTabWnd->m_bPropSheetTabs)
        return CQelPVisualManager2003::OnEraseTabsFrame(pDC, rect, pTabWnd);
    if (!pTabWnd->IsFlatTab()) return FALSE;
    pDC->FillRect(rect, const_cast<CBrush*>(&g_QelGlobalData.brWindow));
    if (pTabWnd->GetLocation() != CQelPBaseTabWnd::LOCATION_BOTTOM) {
        const int y = rect.top + pTabWnd->GetTabsHeight() + 1;
        CPen pen(PS_SOLID, 1, m_TabFlat.clrBlack);
        CPen* pOldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(rect.left, y);
        pDC->LineTo(rect.right, y);
        pDC->SelectObject(pOldPen);
    }
    return TRUE;
}

void CQelPVisualManager2007::GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                               COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                               COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
    CQelPVisualManager2003::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                              clrLight, pbrFace, pbrBlack);
    if (!IsBitmapLookActive() || pTabWnd == NULL || pTabWnd->IsDialogControl()) return;
    const TabColors& colors = pTabWnd->IsFlatTab() ? m_TabFlat : m_Tab3D;
    struct Pair {
        COLORREF style;
        COLORREF& out;
    } const pairs[] = {
        {colors.clrDark, clrDark}, {colors.clrBlack, clrBlack},           {colors.clrHighlight, clrHighlight},
        {colors.clrFace, clrFace}, {colors.clrDarkShadow, clrDarkShadow}, {colors.clrLight, clrLight}};
    for (const Pair& pair : pairs)
        if (pair.style != QelStyleColorUnset) pair.out = pair.style;
}

int CQelPVisualManager2007::GetTabImageOffset(CQelPBaseTabWnd* pTabWnd) {
    if (!IsBitmapLookActive() || !IsPlainStyleTabWnd(pTabWnd)) return 0;
    if (pTabWnd->IsFlatTab()) return m_ctrlTabFlat[0].IsValid() ? pTabWnd->GetTabsHeight() / 2 - 2 : 0;
    return m_ctrlTab3D[0].IsValid() ? m_ctrlTab3D[0].GetParams().m_rectSides.right / 2 : 0;
}

COLORREF CQelPVisualManager2007::GetTabTextColor(CQelPBaseTabWnd* pTabWnd, int iTab, BOOL bIsActive) {
    if (!IsBitmapLookActive() || pTabWnd == NULL || pTabWnd->IsDialogControl() || pTabWnd->IsPointerTab())
        return QelNoColor;
    const COLORREF clrOwn = pTabWnd->GetTabTextColor(iTab);
    if (clrOwn != QelNoColor) return clrOwn;
    if (!pTabWnd->IsSlantedTab() && pTabWnd->GetTabBkColor(iTab) == QelNoColor)
        return bIsActive ? m_clrTabTextActive : m_clrTabTextInactive;
    return QelNoColor;
}

void CQelPVisualManager2007::OnDrawTabButtonImage(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, int nImageId,
                                                  BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
    if (!IsBitmapLookActive() || pDC == NULL) {
        CQelPVisualManagerXP::OnDrawTabButtonImage(pDC, rect, pTabWnd, nImageId, bHighlighted, bPressed, bDisabled);
        return;
    }
    const int nVariant =
        pTabWnd != NULL && pTabWnd->IsDialogControl() ? CQelPMenuImages::ImageBlack2 : CQelPMenuImages::ImageBlack;
    if (bHighlighted) {
        OnFillHighlightedArea(pDC, rect, bPressed ? &brHighlightPressed : &brHighlight, NULL);
        CQelPMenuImages::DrawCentered(pDC, nImageId, rect, nVariant);
        pDC->Draw3dRect(rect, clrMenuItemBorder, clrMenuItemBorder);
        return;
    }
    // A pointer-style window's button that is not hot shows the close glyph
    // in the variant that reads on the theme face.
    if (pTabWnd != NULL && pTabWnd->IsPointerTab()) {
        CQelPMenuImages::DrawCentered(pDC, CQelPMenuImages::IdClose, rect,
                                      CQelPMenuImages::GetStateByColor(g_QelGlobalData.clrThemeFace));
        return;
    }
    COLORREF clrText = QelNoColor;
    if (pTabWnd != NULL && m_nDrawnTab >= 0) {
        const BOOL bActive = m_nDrawnTab == pTabWnd->GetActiveTab();
        if (pTabWnd->IsFlatTab())
            clrText = bActive ? m_TabFlat.clrTextActive : m_TabFlat.clrTextInactive;
        else
            clrText = GetTabTextColor(pTabWnd, m_nDrawnTab, bActive);
    }
    if (clrText == QelNoColor) clrText = g_QelGlobalData.clrThemeText;
    const BOOL bLight = GetRValue(clrText) >= 101 && GetGValue(clrText) >= 101 && GetBValue(clrText) >= 101;
    CQelPMenuImages::DrawCentered(pDC, nImageId, rect, bLight ? CQelPMenuImages::ImageLtGray : nVariant);
}

int CQelPVisualManager2007::OnDrawTabDot(CDC* pDC, CQelPBaseTabWnd* pTabWnd, int nShape, const RECT* pRect, int iTab,
                                         BOOL bIsActive, BOOL bHighlighted) {
    if (!IsBitmapLookActive() || pDC == NULL || pRect == NULL || pTabWnd == NULL || pTabWnd->IsDialogControl() ||
        pTabWnd->GetTabBkColor(iTab) != QelNoColor)
        return CQelPVisualManager::OnDrawTabDot(pDC, pTabWnd, nShape, pRect, iTab, bIsActive, bHighlighted);
    const int nImage = GetTabDotImage(bIsActive, bHighlighted);
    if (nShape == 0) {
        m_ctrlTabDot[TabDotEllipse].FillInterior(pDC, CRect(*pRect), 1, 1, nImage);
    } else if (nShape == 1) {
        m_ctrlTabDot[TabDotRectangle].Draw(pDC, CRect(*pRect), nImage);
    }
    return nImage;
}
