// The ribbon panel's drawing and mouse handling.
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonButtonsGroup.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {
// The rectangle meets the DC's clip box.
BOOL MeetsClipBox(CDC* pDC, const CRect& rect) {
    CRect rectClip;
    pDC->GetClipBox(rectClip);
    CRect rectInter;
    return rectInter.IntersectRect(rectClip, rect);
}
}  // namespace

void CQelPRibbonPanel::FillMenuBarBackground(CDC* pDC, const CRect& rect) {
    if (m_pParentMenuBar == NULL || rect.IsRectEmpty()) return;
    // The bar's window background is its own: the panel's part of it takes
    // the look's menu background.
    const BOOL bWindowBackground = m_pParentMenuBar->m_bWindowBackground;
    m_pParentMenuBar->m_bWindowBackground = FALSE;
    CQelPVisualManager::GetInstance()->OnFillBarBackground(pDC, m_pParentMenuBar, rect, rect, FALSE);
    m_pParentMenuBar->m_bWindowBackground = bWindowBackground;
}

void CQelPRibbonPanel::OnDraw(CDC* pDC) {
    if (m_rect.IsRectEmpty() || !MeetsClipBox(pDC, m_rect)) return;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    COLORREF clrText = g_QelGlobalData.clrBtnText;
    if (m_pParent != NULL && !IsPaletteMode()) {
        const COLORREF clr = pLook->OnDrawRibbonPanel(pDC, this, m_rect, m_rectCaption);
        if (clr != QelNoColor) clrText = clr;
    }
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    if (!m_rectCaption.IsRectEmpty() && MeetsClipBox(pDC, m_rectCaption))
        pLook->OnDrawRibbonPanelCaption(pDC, this, m_rectCaption);
    if (MeetsClipBox(pDC, m_btnLaunch.GetRect())) m_btnLaunch.OnDraw(pDC);
    if (IsCollapsed() || IsPaletteMode()) {
        if (IsPaletteMode())
            DrawPalette(pDC);
        else
            m_btnDefault.OnDraw(pDC);
        pDC->SetTextColor(clrOld);
        return;
    }
    if (m_bFillMenuBackground) FillMenuBarBackground(pDC, m_rect);
    // A buttons group that may end a row leaves a separator along its right
    // edge; it is drawn only when the next element stands in the same row.
    const BOOL bSeparators = pLook->HasRibbonPanelSeparator();
    CRect rectSeparator;
    int nSeparatorRow = -1;
    BOOL bSeparatorPending = FALSE;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (bSeparatorPending && pElement->GetRow() == nSeparatorRow)
            pLook->OnDrawRibbonPanelSeparator(pDC, NULL, rectSeparator, FALSE, FALSE);
        bSeparatorPending = FALSE;
        if (bSeparators && !pElement->GetRect().IsRectEmpty() &&
            pElement->IsKindOf(RUNTIME_CLASS(CQelPRibbonButtonsGroup)) && pElement->CanBeLastInRow()) {
            const CRect& rectGroup = pElement->GetRect();
            rectSeparator.SetRect(rectGroup.right, rectGroup.top,
                                  rectGroup.right + pLook->GetRibbonButtonsGroupBorder(), rectGroup.bottom);
            nSeparatorRow = pElement->GetRow();
            bSeparatorPending = TRUE;
        }
        if (pElement->GetRect().IsRectEmpty() || !MeetsClipBox(pDC, pElement->GetRect())) continue;
        const BOOL bHighlighted = pElement->IsHighlighted();
        const BOOL bOnList = pElement->IsDrawingOnList();
        // A popup menu shows its open element highlighted while nothing
        // else is.
        if (m_bMenuMode && pElement->IsDroppedDown() && m_pHighlighted == NULL) pElement->SetHighlighted(TRUE);
        if (m_bListMode) pElement->SetDrawingOnList(TRUE);
        pDC->SetTextColor(clrText);
        pElement->OnDraw(pDC);
        pElement->SetHighlighted(bHighlighted);
        pElement->SetDrawingOnList(bOnList);
    }
    pDC->SetTextColor(clrOld);
}

CQelPBaseRibbonElement* CQelPRibbonPanel::HitTest(CPoint point, BOOL bCheckPanelCaption) {
    if (IsCollapsed() && m_btnDefault.GetRect().PtInRect(point)) return &m_btnDefault;
    if (m_btnLaunch.GetRect().PtInRect(point)) return &m_btnLaunch;
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arElements[i];
        if (pElement->GetRect().PtInRect(point)) return pElement->HitTest(point);
        CQelPBaseRibbonElement* pItem = pElement->GetBackstageViewItem();
        if (pItem != NULL && pItem->GetRect().PtInRect(point)) return pItem;
    }
    if (bCheckPanelCaption && m_rectCaption.PtInRect(point)) return &m_btnDefault;
    return NULL;
}

int CQelPRibbonPanel::HitTestEx(CPoint point) const {
    for (INT_PTR i = 0; i < m_arElements.GetSize(); ++i)
        if (m_arElements[i]->GetRect().PtInRect(point)) return (int)i;
    return -1;
}

void CQelPRibbonPanel::Highlight(BOOL bHighlight, CPoint point) {
    const BOOL bWasHighlighted = m_bIsHighlighted;
    m_bIsHighlighted = bHighlight;
    if (!bHighlight) m_bMouseIsDown = FALSE;
    CQelPBaseRibbonElement* pHit = bHighlight ? HitTest(point) : NULL;
    const BOOL bMayHighlight = pHit != NULL && (!m_bMouseIsDown || pHit->IsPressed() || m_bMenuMode);
    if (bMayHighlight) pHit->OnMouseMove(point);
    const BOOL bChanged = pHit != m_pHighlighted;
    if (bChanged) {
        // The tooltip of the element left goes.
        if (m_pParentMenuBar != NULL) {
            m_pParentMenuBar->PopTooltip();
        } else if (pHit != NULL) {
            CQelPRibbonBar* pBar = m_pParent != NULL ? m_pParent->GetParentRibbonBar() : NULL;
            if (pBar != NULL && pBar->GetSafeHwnd() != NULL) pBar->PopTooltip();
        }
        BOOL bHadFocus = FALSE;
        if (m_pHighlighted != NULL) {
            bHadFocus = m_pHighlighted->IsFocused();
            m_pHighlighted->OnHighlight(FALSE);
            m_pHighlighted->SetHighlighted(FALSE);
            if (m_bMenuMode) {
                m_pHighlighted->OnSetFocus(FALSE);
                m_pHighlighted->SetFocusedFlag(FALSE);
            }
            RedrawElement(m_pHighlighted);
            m_pHighlighted = NULL;
        }
        if (bMayHighlight) {
            m_pHighlighted = pHit;
            if (!pHit->IsHighlighted()) {
                pHit->SetHighlighted(TRUE);
                pHit->OnHighlight(TRUE);
                // The keyboard's place moves with the mouse.
                if (bHadFocus) {
                    pHit->SetFocusedFlag(TRUE);
                    pHit->OnSetFocus(TRUE);
                }
                pHit->Redraw();
            }
        }
    }
    CWnd* pWnd = GetParentWnd();
    if (bWasHighlighted != m_bIsHighlighted && m_pParent != NULL && pWnd != NULL && pWnd->GetSafeHwnd() != NULL)
        pWnd->RedrawWindow(m_rect, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // A toolbar popup tells its menu whether the mouse is over it: the
    // element highlighted, or NULL once the panel lost the highlight. The
    // flag goes as a real element: a BOOL in the element's place would hand
    // the menu a pointer to no element.
    if (m_bToolbarMode && bWasHighlighted != m_bIsHighlighted && m_pParentMenuBar != NULL)
        m_pParentMenuBar->NotifyParentHighlight(m_bIsHighlighted ? m_pHighlighted : NULL);
    if (bChanged && m_pParentMenuBar != NULL) m_pParentMenuBar->OnChangeHighlightedElement(m_pHighlighted);
}

CQelPBaseRibbonElement* CQelPRibbonPanel::OnLButtonDown(CPoint point) {
    m_bMouseIsDown = TRUE;
    CQelPBaseRibbonElement* pElement = m_pHighlighted;
    if (pElement == NULL) return NULL;
    // A press on the menu part of a button with a menu opens the menu; the
    // button does not look pressed.
    CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pElement);
    const BOOL bMenuPart =
        pButton != NULL && (pButton->HasMenu() || pButton->HasPin()) && !pButton->GetCommandRect().PtInRect(point);
    if (!bMenuPart) {
        pElement->SetPressed(TRUE);
        pElement->Redraw();
    }
    const HWND hwndMenuBar = m_pParentMenuBar != NULL ? m_pParentMenuBar->GetSafeHwnd() : NULL;
    pElement->OnLButtonDown(point);
    // The element's action may have closed the popup that shows the panel.
    if (hwndMenuBar != NULL && !::IsWindow(hwndMenuBar)) return NULL;
    return pElement;
}

void CQelPRibbonPanel::OnLButtonUp(CPoint point) {
    m_bMouseIsDown = FALSE;
    CQelPBaseRibbonElement* pElement = m_pHighlighted;
    if (pElement == NULL) return;
    CWnd* pWnd = GetParentWnd();
    const HWND hwndHost = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
    const HWND hwndMenuBar = m_pParentMenuBar != NULL ? m_pParentMenuBar->GetSafeHwnd() : NULL;
    pElement->OnLButtonUp(point);
    if ((hwndMenuBar != NULL && !::IsWindow(hwndMenuBar)) || (hwndHost != NULL && !::IsWindow(hwndHost))) return;
    if (pElement->IsPressed()) {
        pElement->SetPressed(FALSE);
        pElement->Redraw();
        if (m_pHighlighted != NULL && m_pHighlighted != pElement) m_pHighlighted->Redraw();
    }
}

void CQelPRibbonPanel::CancelMode() {
    m_bMouseIsDown = FALSE;
    if (m_pHighlighted != NULL) {
        m_pHighlighted->OnHighlight(FALSE);
        m_pHighlighted->SetHighlighted(FALSE);
        m_pHighlighted->SetPressed(FALSE);
        if (CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, m_pHighlighted))
            pButton->ClearPartHighlights();
        m_pHighlighted->Redraw();
        m_pHighlighted = NULL;
    }
    if (m_bIsHighlighted) {
        m_bIsHighlighted = FALSE;
        CWnd* pWnd = GetParentWnd();
        if (pWnd != NULL && pWnd->GetSafeHwnd() != NULL) pWnd->RedrawWindow(m_rect, NULL, RDW_INVALIDATE | RDW_ERASE);
    }
}
