// CQelPTabWnd: painting. The whole client area except the window area is
// painted into an off-screen buffer: background, border, the strip and its
// tabs (back to front, the active one last), the pointer band of style 8,
// the splitter of style 2, the scroll mark of the flat styles and the
// resize bar. Shapes and colours come from the visual manager's tab
// operations; the navigation buttons paint themselves (CQelTabButton).
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPMemDC.h"
#include "CQelPTabWnd.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {

// The face-coloured bands between the border and the window area, painted
// with the brush selected in the DC.
void FillFaceBands(CDC* pDC, const CRect& r, int nBorder, const CRect& rectWndArea, BOOL bTop) {
    pDC->PatBlt(r.left, r.top, nBorder, r.Height(), PATCOPY);
    pDC->PatBlt(r.left, r.top, r.Width(), nBorder, PATCOPY);
    pDC->PatBlt(r.right - nBorder - 1, r.top, nBorder + 1, r.Height(), PATCOPY);
    pDC->PatBlt(r.left, r.bottom - nBorder, r.Width(), nBorder, PATCOPY);
    if (bTop) {
        pDC->PatBlt(r.left, r.top, r.Width(), rectWndArea.top - r.top, PATCOPY);
    } else {
        pDC->PatBlt(r.left, rectWndArea.bottom, r.Width(), r.bottom - rectWndArea.bottom, PATCOPY);
    }
}

}  // namespace

void CQelPTabWnd::Draw(CDC* pDC) {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const QelGlobalData& gd = g_QelGlobalData;
    const BOOL bTop = m_location == LOCATION_TOP;

    COLORREF clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight;
    CBrush* pbrFace = NULL;
    CBrush* pbrBlack = NULL;
    pLook->GetTabFrameColors(this, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight, pbrFace,
                             pbrBlack);
    if (pbrFace == NULL) pbrFace = const_cast<CBrush*>(&gd.brBtnFace);
    if (pbrBlack == NULL) pbrBlack = const_cast<CBrush*>(&gd.brBtnDkShadow);
    CPen penDark(PS_SOLID, 1, clrDark);
    CPen penBlack(PS_SOLID, 1, clrBlack);
    CPen penHiLight(PS_SOLID, 1, clrHighlight);

    CRect rectClient;
    GetClientRect(rectClient);
    if (m_ResizeMode == RESIZE_VERT) rectClient.right -= m_rectResize.Width();
    if (m_ResizeMode == RESIZE_HORIZ) rectClient.bottom -= m_rectResize.Height();

    CBrush* pOldBrush = pDC->SelectObject(pbrFace);
    CPen* pOldPen = pDC->SelectObject(&penDark);
    const int nBorder = GetTabBorderSize();
    const int nPointerHeight = GetPointerHeight();
    CRect rectTabs = rectClient;
    CutToStripSide(rectTabs, nPointerHeight);

    pDC->ExcludeClipRect(m_rectWndArea);

    const BOOL bErased = pLook->OnEraseTabsFrame(pDC, rectClient, this);
    if ((!m_bDrawFrame || m_bIsPointer || m_bCentered) && !bErased) pDC->FillRect(rectClient, pbrFace);
    pLook->OnEraseTabsArea(pDC, rectTabs, this);

    if (!m_bIsPointer && !m_bCentered) {
        CRect rect = rectClient;
        if (nBorder == 0) {
            CutAtStrip(rect, 1);
            pDC->FrameRect(rect, m_bFlat ? pbrBlack : pbrFace);
        } else {
            const int y0 = bTop ? m_rectTabsArea.bottom : m_rectTabsArea.top;
            if (!m_bFlat) CutAtStrip(rect, 0);
            // The face bands, and in the flat styles the line along the
            // strip's edge, go under whatever border is drawn afterwards.
            auto paintBands = [&](const CRect& r) {
                FillFaceBands(pDC, r, nBorder, m_rectWndArea, bTop);
                if (!m_bFlat) return;
                CPen* pPen = pDC->SelectObject(&penBlack);
                pDC->MoveTo(r.left + nBorder, y0);
                pDC->LineTo(r.right - nBorder, y0);
                pDC->SelectObject(pPen);
            };
            if (m_bVisualManagerBorder) {
                CRect rectBorder = rect;
                if (m_bFlat) CutAtStrip(rectBorder, 1);
                rect.DeflateRect(1, 1);
                if (m_bDrawFrame && !bErased && !rect.IsRectEmpty()) paintBands(rect);
                if (GetTabsHeight() == 0) {
                    pDC->Draw3dRect(rectBorder, clrFace, clrFace);
                } else {
                    pLook->OnDrawTabBorder(pDC, this, rectBorder, m_bDrawFrame ? clrDark : clrFace,
                                           bTop ? &penHiLight : &penBlack);
                }
            } else if (m_bDrawFrame) {
                pDC->Draw3dRect(rect, clrHighlight, clrDarkShadow);
                rect.DeflateRect(1, 1);
                pDC->Draw3dRect(rect, clrLight, clrDark);
                rect.DeflateRect(1, 1);
                if (!bErased && !rect.IsRectEmpty()) {
                    paintBands(rect);
                    if (nBorder > 2) {
                        CRect rectInner = rect;
                        rectInner.DeflateRect(nBorder - 2, nBorder - 2);
                        if (!rectInner.IsRectEmpty()) pDC->Draw3dRect(rectInner, clrDarkShadow, clrHighlight);
                    }
                }
            }
        }

        if (m_bTopEdge && bTop && !(m_bIsMDITabs && !pLook->QueryMDITabsOption())) {
            pDC->SelectObject(&penDark);
            pDC->MoveTo(rectClient.left, m_rectTabsArea.bottom);
            pDC->LineTo(rectClient.left, rectClient.top);
            pDC->LineTo(rectClient.right - 1, rectClient.top);
            pDC->LineTo(rectClient.right - 1, m_rectTabsArea.bottom);
        }
    }

    if (m_bIsPointer) {
        CRect rectActive(0, 0, 0, 0);
        if (m_iActiveTab >= 0 && m_iActiveTab < m_iTabsNum) {
            rectActive = m_arTabs[m_iActiveTab]->m_rect;
            rectActive.OffsetRect(m_nPointerAnimOffset, 0);
        }
        pLook->OnDrawTabPointer(pDC, this, &rectTabs, nPointerHeight, &rectActive);
    }

    CFont* pOldFont = pDC->SelectObject(GetTabFont());
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(gd.clrBtnText);

    if (m_rectTabsArea.Width() > 5 && m_rectTabsArea.Height() > 5) {
        CRect rectClip = m_rectTabsArea;
        rectClip.InflateRect(1, nBorder);
        CRgn rgnClip;
        rgnClip.CreateRectRgnIndirect(rectClip);
        const BOOL bOrder = m_arTabIndexes.GetSize() == m_iTabsNum;

        // Earlier tabs lie on top of later ones.
        for (int i = m_iTabsNum - 1; i >= 0; i--) {
            const int iTab = bOrder ? m_arTabIndexes[i] : i;
            CQelPTabInfo* pTab = m_arTabs[iTab];
            if (!pTab->m_bVisible || (iTab == m_iActiveTab && !m_bCentered)) continue;
            m_iCurTab = iTab;
            pDC->SelectClipRgn(&rgnClip);
            if (m_bCentered) {
                DrawCenteredTab(pDC, pTab, iTab == m_iActiveTab || IsTabSelected(iTab));
            } else if (m_bFlat) {
                const BOOL bSelected = IsTabSelected(iTab);
                CBrush* pBrush = NULL;
                COLORREF clrOldText = 0;
                if (bSelected) {
                    if (m_brActiveTab.GetSafeHandle() == NULL) m_brActiveTab.CreateSolidBrush(GetActiveTabColor());
                    pBrush = pDC->SelectObject(&m_brActiveTab);
                    clrOldText = pDC->SetTextColor(GetActiveTabTextColor());
                }
                CPen* pPen = pDC->SelectObject(&penBlack);
                DrawFlatTab(pDC, pTab, bSelected);
                pDC->SelectObject(pPen);
                if (bSelected) {
                    pDC->SelectObject(pBrush);
                    pDC->SetTextColor(clrOldText);
                }
            } else {
                Draw3DTab(pDC, pTab, FALSE);
            }
        }

        if (!m_bCentered && m_iActiveTab >= 0 && m_iActiveTab < m_iTabsNum && m_arTabs[m_iActiveTab]->m_bVisible) {
            CQelPTabInfo* pTab = m_arTabs[m_iActiveTab];
            m_iCurTab = m_iActiveTab;
            pDC->SelectClipRgn(&rgnClip);
            pDC->SetTextColor(gd.clrWindowText);
            if (m_bFlat) {
                if (m_brActiveTab.GetSafeHandle() == NULL) m_brActiveTab.CreateSolidBrush(GetActiveTabColor());
                CBrush* pBrush = pDC->SelectObject(&m_brActiveTab);
                CFont* pFont = NULL;
                if (m_hFont == NULL && m_fntTabsBold.GetSafeHandle() != NULL) pFont = pDC->SelectObject(&m_fntTabsBold);
                pDC->SetTextColor(GetActiveTabTextColor());
                CPen* pPen = pDC->SelectObject(&penBlack);
                DrawFlatTab(pDC, pTab, TRUE);
                if (pTab->m_rect.right > m_rectTabsArea.left + 1) {
                    // Joins the active tab to the window area.
                    COLORREF clrJoin = m_clrActiveTabBk;
                    if (clrJoin == QelNoColor) clrJoin = GetTabBkColor(m_iActiveTab);
                    if (clrJoin == QelNoColor) clrJoin = pLook->GetActiveTabBackColor(this);
                    if (clrJoin == QelNoColor) clrJoin = gd.clrWindow;
                    CPen penJoin(PS_SOLID, 1, clrJoin);
                    pDC->SelectObject(&penJoin);
                    const int y = bTop ? pTab->m_rect.bottom : pTab->m_rect.top;
                    pDC->MoveTo(std::max(pTab->m_rect.left, m_rectTabsArea.left) + 1, y);
                    pDC->LineTo(pTab->m_rect.right, y);
                    pDC->SelectObject(&penBlack);
                }
                pDC->SelectObject(pPen);
                if (pFont != NULL) pDC->SelectObject(pFont);
                pDC->SelectObject(pBrush);
            } else {
                CFont* pFont = NULL;
                if (m_bIsActiveTabBold && m_hFont == NULL && !m_bLargeFont &&
                    (!IsMDITabGroup() || m_bIsActiveInMDITabGroup))
                    pFont = pDC->SelectObject(&g_QelGlobalData.fontBold);
                Draw3DTab(pDC, pTab, TRUE);
                if (pFont != NULL) pDC->SelectObject(pFont);
            }
        }
        m_iCurTab = -1;
        pDC->SelectClipRgn(NULL);
    }

    if (!m_rectTabSplitter.IsRectEmpty()) {
        CRect rectSplitter = m_rectTabSplitter;
        pDC->FillRect(rectSplitter, pbrFace);
        pDC->Draw3dRect(rectSplitter, clrDarkShadow, clrDark);
        rectSplitter.DeflateRect(1, 1);
        pDC->Draw3dRect(rectSplitter, clrHighlight, clrDark);
    }

    if (m_bFlat && m_nTabsHorzOffset > 0) {
        pDC->SelectObject(&penDark);
        const int x = m_rectTabsArea.left - 1;
        if (bTop) {
            pDC->MoveTo(x, m_rectTabsArea.bottom);
            pDC->LineTo(x, m_rectTabsArea.top + 2);
        } else {
            pDC->MoveTo(x, m_rectTabsArea.top + 1);
            pDC->LineTo(x, m_rectTabsArea.bottom - 2);
        }
    }

    if (!m_rectResize.IsRectEmpty())
        pLook->OnDrawTabSeparator(pDC, this, m_ResizeMode == RESIZE_VERT, m_rectResize, pbrFace, &penDark);

    pDC->SelectObject(pOldFont);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CQelPTabWnd::Draw3DTab(CDC* pDC, CQelPTabInfo* pTab, BOOL bActive) {
    if (!pTab->m_bVisible) return;
    if (IsSlantedFamily() && pTab->m_rect.left < m_rectTabsArea.left) return;
    CRect rectIntersect;
    if (!m_rectCurrClip.IsRectEmpty() && !rectIntersect.IntersectRect(m_rectCurrClip, pTab->m_rect)) return;
    CQelPVisualManager::GetInstance()->OnDrawTab(pDC, pTab->m_rect, m_iCurTab, bActive || IsTabSelected(m_iCurTab),
                                                 this);
}

void CQelPTabWnd::DrawFlatTab(CDC* pDC, CQelPTabInfo* pTab, BOOL bActive) {
    if (!pTab->m_bVisible) return;
    CQelPVisualManager::GetInstance()->OnDrawTab(pDC, pTab->m_rect, m_iCurTab, bActive, this);
}

void CQelPTabWnd::DrawCenteredTab(CDC* pDC, CQelPTabInfo* pTab, BOOL bSelected) {
    if (!pTab->m_bVisible) return;
    CRect rect = pTab->m_rect;
    if (rect.Width() > rect.Height()) {
        rect.left = (rect.left + rect.right) / 2 - rect.Height() / 2;
        rect.right = rect.left + rect.Height();
    }
    const int d = g_QelGlobalUtils.ScaleByDPI(2);
    rect.DeflateRect(d, d);
    CQelPVisualManager::GetInstance()->OnDrawTabDot(pDC, this, 0, &rect, m_iCurTab, bSelected,
                                                    m_iCurTab == m_iHighlighted);
}

int CQelPTabWnd::GetButtonGlyphVariant(CQelTabButton* pButton) {
    const int nVariant = CQelPVisualManager::GetInstance()->GetMDITabsBorderSize(this, pButton);
    if (nVariant != -1) return nVariant;
    const BOOL bLightGlyphs = m_bIsSlanted || m_bIsCompactSlanted || m_bIsRounded || m_bIsPointer || m_bCentered;
    return bLightGlyphs ? 0 : 4;
}

// ---- Painting messages -------------------------------------------------------------------------

void CQelPTabWnd::OnPaint() {
    CPaintDC dc(this);
    dc.GetClipBox(m_rectCurrClip);
    {
        CQelPMemDC memDC(dc, this);
        Draw(&memDC.GetDC());
        if (memDC.IsMemDC()) dc.ExcludeClipRect(m_rectWndArea);
    }
    m_rectCurrClip.SetRectEmpty();
}

LRESULT CQelPTabWnd::OnPrintClient(WPARAM wParam, LPARAM lParam) {
    if ((lParam & PRF_CLIENT) == 0) return 0;
    CRect rectClient;
    GetClientRect(rectClient);
    if (rectClient.IsRectEmpty()) return 0;
    // The window area is cut out of the caller's clip region only while the
    // buffer is copied back: a caller printing again into the same DC finds
    // its clip region as it was.
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    const int nSavedDC = pDC->SaveDC();
    {
        CQelPMemDC memDC(*pDC, rectClient);
        Draw(&memDC.GetDC());
        pDC->ExcludeClipRect(m_rectWndArea);
    }
    pDC->RestoreDC(nSavedDC);
    return 0;
}

BOOL CQelPTabWnd::OnEraseBkgnd(CDC* pDC) {
    if (m_bNoBackgroundErase || GetActiveWnd()->GetSafeHwnd() != NULL) return TRUE;
    CRect rectClient;
    GetClientRect(rectClient);
    CBrush* pBrush = CQelPVisualManager::GetInstance()->GetDlgBackBrush(this);
    pDC->FillRect(rectClient, pBrush != NULL ? pBrush : &g_QelGlobalData.brThemeFace);
    return TRUE;
}

void CQelPTabWnd::RedrawStripSide() {
    CRect rect;
    GetClientRect(rect);
    CutToStripSide(rect, GetPointerHeight());
    RedrawWindow(rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPTabWnd::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != TimerPointerSlide) {
        CQelPBaseTabWnd::OnTimer(nIDEvent);
        return;
    }
    m_nPointerAnimOffset += m_nPointerAnimStep;
    if ((m_nPointerAnimStep > 0 && m_nPointerAnimOffset >= 0) ||
        (m_nPointerAnimStep < 0 && m_nPointerAnimOffset <= 0)) {
        KillTimer(TimerPointerSlide);
        m_nPointerAnimOffset = m_nPointerAnimStep = 0;
    } else if (m_nPointerAnimStep > 1) {
        m_nPointerAnimStep--;
    } else if (m_nPointerAnimStep < -1) {
        m_nPointerAnimStep++;
    }
    RedrawStripSide();
}

void CQelPTabWnd::OnSysColorChange() {
    CQelPBaseTabWnd::OnSysColorChange();
    if (m_bFlat && m_clrActiveTabBk == QelNoColor) {
        if (m_brActiveTab.GetSafeHandle() != NULL) m_brActiveTab.DeleteObject();
        m_brActiveTab.CreateSolidBrush(GetActiveTabColor());
        Invalidate();
        UpdateWindow();
    }
}
