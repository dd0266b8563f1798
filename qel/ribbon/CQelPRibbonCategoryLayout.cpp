// The ribbon category's layout (the width stage of every panel, the panels'
// places, the scroll buttons and scrolling), drawing and input.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {
// The page's room below its panels.
const int kCategoryBottomMargin = 4;
// The default scroll step.
const int kCategoryScrollStep = 50;
// The page's side margins.
const int kCategorySideMargin = 4;

// Stages left below the panel's current width.
int RemainingStages(const CQelPRibbonPanel* pPanel) {
    return pPanel->GetWidthCount() - pPanel->GetCurrWidthIndex() - 1;
}

// The width of the panel's current stage (0 without widths).
int StageWidth(const CQelPRibbonPanel* pPanel) {
    const int n = pPanel->GetCurrWidthIndex();
    return n >= 0 && n < pPanel->GetWidthCount() ? pPanel->GetWidth(n) : 0;
}
// The look's room above the panels of a page, and its space between panels.
int TopMargin() { return CQelPVisualManager::GetInstance()->GetRibbonCategoryTopMargin(); }
int PanelSpacing(CQelPRibbonCategory* pCategory) {
    return CQelPVisualManager::GetInstance()->GetRibbonPanelSpacing(pCategory);
}
}  // namespace

int CQelPRibbonCategory::GetMaxHeight(CDC* pDC) {
    int nMax = 0;
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) nMax = std::max<int>(nMax, m_arPanels[i]->GetHeight(pDC));
    CString strName = GetDisplayName();
    if (strName.IsEmpty()) strName = L" ";
    return nMax + pDC->GetTextExtent(strName).cy + TopMargin() + kCategoryBottomMargin;
}

int CQelPRibbonCategory::GetPanelHeight() const {
    if (m_rect.IsRectEmpty()) return 0;
    return std::max<int>(0, m_rect.Height() - TopMargin() - kCategoryBottomMargin);
}

void CQelPRibbonCategory::CleanUpSizes() {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
        m_arPanels[i]->CleanUpSizes();
        m_arPanels[i]->SetCollapsed(FALSE);
    }
    m_nLastCategoryWidth = -1;
    m_nMinWidth = -1;
    m_nTotalHeight = -1;
}

BOOL CQelPRibbonCategory::IsPanelHidden(const CQelPRibbonPanel* pPanel) const {
    if (pPanel->IsHidden()) return TRUE;
    return m_pParentRibbonBar != NULL && m_pParentRibbonBar->GetCustomizationData().IsPanelHidden(pPanel);
}

void CQelPRibbonCategory::ResetPanelStages() {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
        m_arPanels[i]->SetCurrWidthIndex(0);
        m_arPanels[i]->SetNoCaptionWidening(FALSE);
        m_arPanels[i]->SetCollapsed(FALSE);
    }
}

BOOL CQelPRibbonCategory::FitsInWidth(int nWidth) {
    int nSum = 0;
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
        CQelPRibbonPanel* pPanel = m_arPanels[i];
        if (IsPanelHidden(pPanel)) continue;
        const BOOL bAtLast = pPanel->GetCurrWidthIndex() == pPanel->GetWidthCount() - 1;
        pPanel->SetCollapsed(pPanel->IsAlwaysCollapsed() ||
                             (bAtLast && pPanel->GetWidthCount() > 1 && !pPanel->IsNonCollapsible()));
        nSum += PanelSpacing(this) + StageWidth(pPanel) + 2 * pPanel->GetMarginX();
        if (nSum > nWidth) return FALSE;
    }
    return TRUE;
}

BOOL CQelPRibbonCategory::ApplyCollapseOrder(int nWidth) {
    const int n = (int)m_arCollapseOrder.GetSize();
    for (int i = 0;;) {
        if (FitsInWidth(nWidth)) return TRUE;
        if (i >= n) break;
        CQelPRibbonPanel* pPanel = GetPanel(m_arCollapseOrder[i]);
        if (pPanel == NULL) break;
        if (i + 1 < n && m_arCollapseOrder[i + 1] == -1) {
            pPanel->ForceCollapse();
            i += 2;
            continue;
        }
        if (RemainingStages(pPanel) > 0) pPanel->SetCurrWidthIndex(pPanel->GetCurrWidthIndex() + 1);
        ++i;
    }
    ResetPanelStages();
    return FALSE;
}

void CQelPRibbonCategory::RecalcLayout(CDC* pDC) {
    if (m_rect.IsRectEmpty()) {
        if (m_bHideEmpty) {
            for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
                m_arPanels[i]->Reposition(pDC, CRect(0, 0, 0, 0));
                m_arPanels[i]->OnShow(FALSE);
            }
        }
        return;
    }
    if (m_pParentMenuBar != NULL) CleanUpSizes();
    int nHeight = -1;
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
        if (m_arPanels[i]->GetWidthCount() > 0) continue;
        // The widths are measured in the height a page of the category's
        // own height gives its panels (RepositionPanels): measured taller,
        // a column that fits there overflows in the page, and the panel
        // shrinks its elements although the page has room.
        if (nHeight < 0) nHeight = GetMaxHeight(pDC) - (m_bIsVertical ? 0 : TopMargin() + kCategoryBottomMargin);
        m_arPanels[i]->RecalcWidths(pDC, nHeight);
        m_nLastCategoryWidth = -1;
    }
    m_nMinWidth = -1;
    m_nTotalHeight = -1;
    if (m_arPanels.GetSize() == 0) return;
    if (m_bIsVertical) {
        ResetPanelStages();
        RepositionPanelsVert(pDC);
        UpdateScrollButtonsVert();
        if (m_pParentRibbonBar != NULL && m_pParentRibbonBar->GetSafeHwnd() != NULL)
            m_pParentRibbonBar->RedrawWindow(m_rect, NULL, RDW_INVALIDATE | RDW_ERASE);
        return;
    }

    m_nMinWidth = 2;
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i)
        m_nMinWidth += PanelSpacing(this) + m_arPanels[i]->GetMinWidth(pDC);

    const DWORD dwHideFlags = m_pParentRibbonBar != NULL ? m_pParentRibbonBar->GetHideFlags() : 0;
    if ((dwHideFlags & (CQelPRibbonBar::HidePanels | CQelPRibbonBar::HideAll)) != 0 && m_pParentMenuBar == NULL) {
        for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
            m_arPanels[i]->Reposition(pDC, CRect(0, 0, 0, 0));
            m_arPanels[i]->OnShow(FALSE);
        }
        m_nLastCategoryWidth = -1;
        m_nMinWidth = -1;
        UpdateScrollButtons();
        return;
    }
    if (m_rect.Width() == m_nLastCategoryWidth && m_rect.top == m_nLastCategoryOffsetY) {
        UpdateScrollButtons();
        return;
    }
    m_nLastCategoryWidth = m_rect.Width();
    m_nLastCategoryOffsetY = m_rect.top;
    ResetPanelStages();
    m_nScrollOffset = 0;
    const int nAvail = m_rect.Width() - 2 * kCategorySideMargin;

    if (m_nMinWidth >= nAvail) {
        for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->ForceCollapse();
    } else {
        if (m_arCollapseOrder.GetSize() > 0) ApplyCollapseOrder(nAvail);
        while (!FitsInWidth(nAvail)) {
            // The panel with the most stages left shrinks, the later one on ties.
            CQelPRibbonPanel* pShrink = NULL;
            for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
                CQelPRibbonPanel* pPanel = m_arPanels[i];
                if (RemainingStages(pPanel) < 1) continue;
                if (pShrink == NULL || RemainingStages(pPanel) >= RemainingStages(pShrink)) pShrink = pPanel;
            }
            if (pShrink == NULL) break;
            pShrink->SetCurrWidthIndex(pShrink->GetCurrWidthIndex() + 1);
        }
    }
    RepositionPanels(pDC);
    UpdateScrollButtons();
    // With a scroll button shown the page is drawn again: its panels are cut
    // at the buttons.
    CWnd* pPageWnd = m_pParentMenuBar != NULL ? (CWnd*)m_pParentMenuBar : (CWnd*)m_pParentRibbonBar;
    if ((!m_ScrollLeft.GetRect().IsRectEmpty() || !m_ScrollRight.GetRect().IsRectEmpty()) && pPageWnd != NULL &&
        pPageWnd->GetSafeHwnd() != NULL)
        pPageWnd->RedrawWindow(m_rect, NULL, RDW_INVALIDATE | RDW_ERASE);
}

void CQelPRibbonCategory::RepositionPanels(CDC* pDC) {
    CRect area = m_rect;
    area.DeflateRect(kCategorySideMargin, 0);
    area.top = m_rect.top + TopMargin();
    area.bottom = m_rect.bottom - kCategoryBottomMargin;
    int x = area.left - m_nScrollOffset;
    // Panels stand in the order of the bar's customization table (stored
    // order for panels it gives no place), or in stored order when the
    // category asks for it.
    CArray<CQelPRibbonPanel*, CQelPRibbonPanel*> arOrdered;
    if (m_pParentRibbonBar != NULL && !m_bPlainPanelOrder)
        m_pParentRibbonBar->GetCustomizationData().SortPanels(m_arPanels, arOrdered);
    else
        arOrdered.Copy(m_arPanels);
    for (INT_PTR i = 0; i < arOrdered.GetSize(); ++i) {
        CQelPRibbonPanel* pPanel = arOrdered[i];
        if (IsPanelHidden(pPanel)) {
            pPanel->Reposition(pDC, CRect(0, 0, 0, 0));
            pPanel->OnAfterChangeRect(pDC);
            continue;
        }
        const BOOL bForce = area.Width() <= m_nMinWidth || pPanel->IsAlwaysCollapsed();
        if (bForce) pPanel->ForceCollapse();
        const CRect rectPanel(x, area.top, x + StageWidth(pPanel) + 2 * pPanel->GetMarginX(), area.bottom);
        pPanel->Reposition(pDC, rectPanel);
        x = pPanel->GetRect().right + PanelSpacing(this);
        if (rectPanel.right <= area.left + 4 || rectPanel.left >= area.right - 4)
            pPanel->Reposition(pDC, CRect(0, 0, 0, 0));
        // It stays marked collapsed until the next layout.
        if (bForce && !pPanel->IsNonCollapsible()) pPanel->SetCollapsed(TRUE);
        pPanel->GetDefaultButton().SetText(pPanel->GetDisplayName());
        pPanel->OnAfterChangeRect(pDC);
    }
}

void CQelPRibbonCategory::UpdateScrollButtons() {
    m_ScrollLeft.SetParentMenu(m_pParentMenuBar);
    m_ScrollRight.SetParentMenu(m_pParentMenuBar);
    const int w13 = g_QelGlobalUtils.ScaleByDPI(13);
    const CRect rectOldRight = m_ScrollRight.GetRect();
    m_ScrollLeft.SetRect(m_nScrollOffset > 0 ? CRect(m_rect.left, m_rect.top, m_rect.left + w13, m_rect.bottom)
                                             : CRect(0, 0, 0, 0));
    const BOOL bRight = m_nMinWidth >= 0 && m_nScrollOffset + m_rect.Width() - 8 - 2 * w13 < m_nMinWidth;
    m_ScrollRight.SetRect(bRight ? CRect(m_rect.right - w13, m_rect.top, m_rect.right, m_rect.bottom)
                                 : CRect(0, 0, 0, 0));
    if (!bRight && !rectOldRight.IsRectEmpty() && m_pParentRibbonBar != NULL &&
        m_pParentRibbonBar->GetSafeHwnd() != NULL)
        m_pParentRibbonBar->RedrawWindow(rectOldRight, NULL, RDW_INVALIDATE | RDW_ERASE);
}

void CQelPRibbonCategory::RepositionOnBar() {
    CWnd* pWnd = m_pParentMenuBar != NULL ? (CWnd*)m_pParentMenuBar : (CWnd*)m_pParentRibbonBar;
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        CClientDC dc(pWnd);
        CFont* pOldFont = dc.SelectObject(pWnd->GetFont() != NULL ? pWnd->GetFont() : &g_QelGlobalData.fontRegular);
        if (m_bIsVertical)
            RepositionPanelsVert(&dc);
        else
            RepositionPanels(&dc);
        dc.SelectObject(pOldFont);
        return;
    }
    CDC dc;
    dc.CreateCompatibleDC(NULL);
    CFont* pOldFont = dc.SelectObject(&g_QelGlobalData.fontRegular);
    if (m_bIsVertical)
        RepositionPanelsVert(&dc);
    else
        RepositionPanels(&dc);
    dc.SelectObject(pOldFont);
}

BOOL CQelPRibbonCategory::OnScrollHorz(BOOL bIsLeft, int nOffset) {
    if (m_bIsVertical) return FALSE;
    int nStep = nOffset != 0 ? nOffset : kCategoryScrollStep;
    if (bIsLeft) nStep = -nStep;
    // Past the offset at which the right button goes there is nothing more
    // to show.
    const int w13 = g_QelGlobalUtils.ScaleByDPI(13);
    const int nMaxOffset = std::max<int>(0, m_nMinWidth - (m_rect.Width() - 8 - 2 * w13));
    const int nNewOffset = std::min<int>(std::max<int>(m_nScrollOffset + nStep, 0), nMaxOffset);
    if (nNewOffset == m_nScrollOffset) return FALSE;
    m_nScrollOffset = nNewOffset;
    RepositionOnBar();
    UpdateScrollButtons();
    CWnd* pWnd = m_pParentMenuBar != NULL ? (CWnd*)m_pParentMenuBar : (CWnd*)m_pParentRibbonBar;
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) {
        if (m_pParentMenuBar != NULL)
            pWnd->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        else
            pWnd->RedrawWindow(m_rect, NULL, RDW_INVALIDATE | RDW_ERASE);
    }
    return TRUE;
}

void CQelPRibbonCategory::EnsureVisible(CQelPBaseRibbonElement* pElement) {
    if (pElement == NULL) return;
    const CRect rectElement = pElement->GetRect();
    if (!rectElement.IsRectEmpty()) {
        if (rectElement.left < m_rect.left - 2)
            OnScrollHorz(TRUE, m_rect.left + 4 - rectElement.left);
        else if (rectElement.right > m_rect.right + 2)
            OnScrollHorz(FALSE, rectElement.right - (m_rect.right - 4));
        return;
    }
    CQelPRibbonPanel* pPanel = FindPanelWithElement(pElement);
    if (pPanel == NULL) return;
    int nFirstVisible = -1, nLastVisible = -1;
    for (int i = 0; i < GetPanelCount(); ++i) {
        if (m_arPanels[i]->GetRect().IsRectEmpty()) continue;
        if (nFirstVisible < 0) nFirstVisible = i;
        nLastVisible = i;
    }
    const int nIndex = GetPanelIndex(pPanel);
    if (nFirstVisible >= 0 && nIndex < nFirstVisible) {
        while ((pPanel->GetRect().IsRectEmpty() || pPanel->GetRect().left < m_rect.left + 4) && OnScrollHorz(TRUE)) {}
    } else if (nLastVisible >= 0 && nIndex > nLastVisible) {
        while ((pPanel->GetRect().IsRectEmpty() || pPanel->GetRect().right > m_rect.right - 4) && OnScrollHorz(FALSE)) {
        }
    }
}

// --- state ----------------------------------------------------------------------

void CQelPRibbonCategory::SetActive(BOOL bIsActive) {
    if (m_bIsActive == bIsActive || m_pParentRibbonBar == NULL) return;
    if ((m_pParentRibbonBar->GetHideFlags() & CQelPRibbonBar::HidePanels) != 0) {
        m_bIsActive = bIsActive;
        return;
    }
    m_bIsActive = bIsActive;
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->OnShow(bIsActive);
    m_ActiveTime = bIsActive ? CQelPRibbonTab::Clock() : (clock_t)-1;
}

void CQelPRibbonCategory::SetMinimizedState(BOOL bShow) {
    if (m_pParentRibbonBar == NULL) return;
    DWORD dwFlags = m_pParentRibbonBar->GetHideFlags();
    dwFlags = bShow ? (dwFlags & ~(DWORD)CQelPRibbonBar::HidePanels) : (dwFlags | CQelPRibbonBar::HidePanels);
    m_pParentRibbonBar->SetHideFlags(dwFlags);
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->OnShow(bShow);
    if (m_pParentRibbonBar->GetSafeHwnd() == NULL) return;
    CFrameWnd* pFrame = m_pParentRibbonBar->GetParentFrame();
    if (pFrame != NULL) pFrame->RecalcLayout(TRUE);
}

// --- forwarders -------------------------------------------------------------------

void CQelPRibbonCategory::OnUpdateCmdUI(CQelPRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i)
        m_arPanels[i]->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
}

BOOL CQelPRibbonCategory::OnProcessKeyBlock(UINT nChar, UINT nRepCnt, UINT nFlags, BOOL bKeyDown) {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i)
        if (m_arPanels[i]->OnProcessKeyBlock(nChar, nRepCnt, nFlags, bKeyDown)) return TRUE;
    return FALSE;
}

void CQelPRibbonCategory::OnFontChanged(CFont* pFont) {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->OnFontChanged(pFont);
}

void CQelPRibbonCategory::OnRTLChanged(BOOL bIsRTL) {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->OnRTLChanged(bIsRTL);
    for (INT_PTR i = 0; i < m_arHidden.GetSize(); ++i) m_arHidden[i]->OnRTLChanged(bIsRTL);
    m_nLastCategoryWidth = -1;
}

void CQelPRibbonCategory::OnRepositionControls() {
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->OnRepositionControls();
    for (INT_PTR i = 0; i < m_arHidden.GetSize(); ++i) m_arHidden[i]->OnRepositionCtrl();
}

// --- drawing and mouse ------------------------------------------------------------

void CQelPRibbonCategory::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty()) return;
    CQelPVisualManager::GetInstance()->OnDrawRibbonCategory(pDC, this, m_rect);
    const BOOL bClip = !m_ScrollLeft.GetRect().IsRectEmpty() || !m_ScrollRight.GetRect().IsRectEmpty();
    if (bClip) {
        CRect rectClip = m_rect;
        rectClip.top += TopMargin();
        rectClip.DeflateRect(2, 0);
        rectClip.bottom -= 4;
        CRgn rgn;
        rgn.CreateRectRgnIndirect(rectClip);
        pDC->SelectClipRgn(&rgn);
    }
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->OnDraw(pDC);
    if (bClip) pDC->SelectClipRgn(NULL);
    m_ScrollLeft.OnDraw(pDC);
    m_ScrollRight.OnDraw(pDC);
}

CQelPBaseRibbonElement* CQelPRibbonCategory::HitTest(CPoint point, BOOL bCheckPanelCaption) const {
    CQelPRibbonCategory* pThis = const_cast<CQelPRibbonCategory*>(this);
    if (m_ScrollLeft.GetRect().PtInRect(point)) return &pThis->m_ScrollLeft;
    if (m_ScrollRight.GetRect().PtInRect(point)) return &pThis->m_ScrollRight;
    CQelPRibbonPanel* pPanel = GetPanelFromPoint(point);
    return pPanel != NULL ? pPanel->HitTest(point, bCheckPanelCaption) : NULL;
}

CQelPBaseRibbonElement* CQelPRibbonCategory::OnLButtonDown(CPoint point) {
    for (CQelPRibbonCategoryScroll* pScroll : {&m_ScrollLeft, &m_ScrollRight}) {
        if (!pScroll->GetRect().PtInRect(point)) continue;
        pScroll->OnAutoRepeat();
        return pScroll->GetRect().PtInRect(point) ? pScroll : NULL;
    }
    CQelPRibbonPanel* pPanel = GetPanelFromPoint(point);
    if (pPanel == NULL) return NULL;
    m_bMouseIsDown = TRUE;
    return pPanel->OnLButtonDown(point);
}

void CQelPRibbonCategory::OnLButtonUp(CPoint point) {
    m_ScrollLeft.SetHighlighted(FALSE);
    m_ScrollRight.SetHighlighted(FALSE);
    CQelPRibbonPanel* pPanel = GetPanelFromPoint(point);
    if (pPanel == NULL) return;
    m_bMouseIsDown = FALSE;
    pPanel->OnLButtonUp(point);
}

CObject* CQelPRibbonCategory::OnMouseMove(CPoint point) {
    m_ScrollLeft.OnMouseMove(point);
    m_ScrollRight.OnMouseMove(point);
    if (m_ScrollLeft.IsHighlighted()) return &m_ScrollLeft;
    if (m_ScrollRight.IsHighlighted()) return &m_ScrollRight;
    CQelPRibbonPanel* pUnder = GetPanelFromPoint(point);
    CQelPRibbonPanel* pWasHighlighted = NULL;
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) {
        CQelPRibbonPanel* pPanel = m_arPanels[i];
        if (!pPanel->IsPanelHighlighted()) continue;
        pWasHighlighted = pPanel;
        if (pPanel != pUnder) pPanel->Highlight(FALSE, point);
    }
    if (pUnder != NULL) pUnder->Highlight(TRUE, point);
    CWnd* pWnd = m_pParentMenuBar != NULL ? (CWnd*)m_pParentMenuBar : (CWnd*)m_pParentRibbonBar;
    if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->UpdateWindow();
    return pWasHighlighted;
}

void CQelPRibbonCategory::OnCancelMode() {
    m_bMouseIsDown = FALSE;
    for (INT_PTR i = 0; i < m_arPanels.GetSize(); ++i) m_arPanels[i]->CancelMode();
}

// --- keyboard -----------------------------------------------------------------------

CQelPBaseRibbonElement* CQelPRibbonCategory::SetFocusTo(CQelPBaseRibbonElement* pFocused,
                                                        CQelPBaseRibbonElement* pTarget,
                                                        const CQelPRibbonElementArray& arElements) {
    if (pFocused != NULL) {
        pFocused->OnSetFocus(FALSE);
        pFocused->SetFocusedFlag(FALSE);
        pFocused->SetHighlighted(FALSE);
        pFocused->Redraw();
    }
    pTarget->OnSetFocus(TRUE);
    pTarget->SetFocusedFlag(TRUE);
    pTarget->Redraw();
    if (g_QelGlobalData.bAccessibilitySupport && m_pParentMenuBar != NULL && m_pParentMenuBar->GetSafeHwnd() != NULL) {
        for (INT_PTR i = 0; i < arElements.GetSize(); ++i) {
            if (arElements[i] != pTarget) continue;
            g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, m_pParentMenuBar->GetSafeHwnd(), OBJID_CLIENT,
                                           (LONG)i + 1);
            break;
        }
    }
    return pTarget;
}

BOOL CQelPRibbonCategory::OnKey(UINT nChar) {
    CQelPBaseRibbonElement* pFocused = GetFocused();
    if (nChar == VK_RETURN || nChar == VK_SPACE) {
        if (pFocused == NULL) return FALSE;
        pFocused->OnKey(FALSE);
        return TRUE;
    }
    if (nChar != VK_TAB && nChar != VK_LEFT && nChar != VK_RIGHT && nChar != VK_UP && nChar != VK_DOWN) return FALSE;
    CQelPRibbonElementArray arElements;
    // The bar marks the collection, so that a gallery in the page is one
    // stop of the walk and not each of its items.
    const BOOL bWasCollecting = m_pParentRibbonBar != NULL && m_pParentRibbonBar->IsCollectingKeyTips();
    if (m_pParentRibbonBar != NULL) m_pParentRibbonBar->SetCollectingKeyTips(TRUE);
    GetVisibleElements(arElements);
    if (m_pParentRibbonBar != NULL) m_pParentRibbonBar->SetCollectingKeyTips(bWasCollecting);
    CQelPBaseRibbonElement* pTarget = NULL;
    if (pFocused == NULL) {
        for (INT_PTR i = 0; i < arElements.GetSize() && pTarget == NULL; ++i)
            if (arElements[i]->IsTabStop() && !arElements[i]->GetRect().IsRectEmpty()) pTarget = arElements[i];
    } else {
        int nResult = 0;
        pTarget = CQelPRibbonBar::FindNextFocusElement(nChar, arElements, m_rect, pFocused,
                                                       !m_ScrollLeft.GetRect().IsRectEmpty(),
                                                       !m_ScrollRight.GetRect().IsRectEmpty(), nResult);
        switch (nResult) {
        case 2: pTarget = GetLastElement(); break;
        case -2: pTarget = GetFirstElement(); break;
        case -1:
        case 1: OnScrollHorz(nResult < 0); return TRUE;
        default: break;
        }
    }
    if (pTarget == pFocused) return TRUE;
    if (pTarget == NULL) return FALSE;
    if (m_pParentRibbonBar != NULL) m_pParentRibbonBar->DeactivateKeyboardFocus(FALSE);
    SetFocusTo(pFocused, pTarget, arElements);
    return TRUE;
}
