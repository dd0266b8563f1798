// The ribbon panel menu bar's timers (sub-menus opened and closed after a
// delay, auto-repeat, accessibility focus), its context menu and tooltip.
#include <algorithm>
#include <cstdlib>

#include "CQelPDisableMenuAnimation.h"
#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPaletteButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPToolBar.h"
#include "CQelPTooltipManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {

// Moves closer than this to the opening place are no choice.
const int kStartCursorSlack = 10;
// Accessibility is told the element under the mouse after this long.
const UINT kAccFocusDelay = 500;
// The ribbon tooltip's widest line, and its one tool over the client area.
const int kToolTipMaxWidth = 640;
const UINT_PTR kToolTipToolId = (UINT_PTR)-1;

CString& LastToolTipText() {
    static CString strText;
    return strText;
}

}  // namespace

const CString& CQelPRibbonPanelMenuBar::GetLastToolTipText() { return LastToolTipText(); }

int CQelPRibbonPanelMenuBar::GetSubMenuDelay() {
    if (m_nMenuShowDelay == -1) ReadMenuShowDelay();
    return m_nMenuShowDelay;
}

CQelPRibbonButton* CQelPRibbonPanelMenuBar::GetDroppedDownButton() const {
    CQelPBaseRibbonElement* pDropped = NULL;
    if (m_pCategory != NULL && m_pPanel == NULL)
        pDropped = m_pCategory->GetDroppedDown();
    else if (m_pPanel != NULL)
        pDropped = m_pPanel->GetDroppedDown();
    return DYNAMIC_DOWNCAST(CQelPRibbonButton, pDropped);
}

CQelPBaseRibbonElement* CQelPRibbonPanelMenuBar::GetFocusedElement() const {
    if (m_pPanel != NULL) return m_pPanel->GetFocused();
    return m_pCategory != NULL ? m_pCategory->GetFocused() : NULL;
}

void CQelPRibbonPanelMenuBar::GetShownElements(CQelPRibbonElementArray& arElements) const {
    arElements.RemoveAll();
    if (CQelPRibbonCategory* pCategory = GetShownCategory())
        pCategory->GetVisibleElements(arElements);
    else if (m_pPanel != NULL)
        m_pPanel->GetVisibleElements(arElements);
}

// --- sub-menus ------------------------------------------------------------------

void CQelPRibbonPanelMenuBar::StopOpenTimer() {
    if (m_pPendingOpen != NULL && GetSafeHwnd() != NULL) KillTimer(OpenSubMenuTimer);
    m_pPendingOpen = NULL;  // nothing opens when the timer is gone
}

void CQelPRibbonPanelMenuBar::CloseDelayedSubMenu() {
    if (m_pPendingClose == NULL) return;
    if (GetSafeHwnd() != NULL) KillTimer(CloseSubMenuTimer);
    CQelPRibbonButton* pButton = m_pPendingClose;
    m_pPendingClose = NULL;
    pButton->SetMenuClosing(FALSE);
    pButton->ClosePopupMenu();
}

void CQelPRibbonPanelMenuBar::RestoreDelayedSubMenu() {
    if (m_pPendingClose == NULL || m_pPanel == NULL) return;
    CQelPRibbonButton* pButton = m_pPendingClose;
    m_pPendingClose = NULL;
    pButton->SetMenuClosing(FALSE);
    if (GetSafeHwnd() != NULL) KillTimer(CloseSubMenuTimer);
    CQelPBaseRibbonElement* pOld = m_pPanel->GetHighlighted();
    m_pPanel->Highlight(TRUE, pButton->GetRect().TopLeft());
    CQelPBaseRibbonElement* pNew = m_pPanel->GetHighlighted();
    if (pOld != pNew && GetSafeHwnd() != NULL) {
        if (pOld != NULL) InvalidateRect(pOld->GetRect());
        if (pNew != NULL) InvalidateRect(pNew->GetRect());
    }
    if (GetSafeHwnd() != NULL) UpdateWindow();
}

void CQelPRibbonPanelMenuBar::OnChangeHighlightedElement(CQelPBaseRibbonElement* pElement) {
    if (m_pPanel == NULL || !m_pPanel->IsMenuMode() || GetSafeHwnd() == NULL) return;
    CQelPRibbonButton* pDropped = GetDroppedDownButton();
    CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pElement);
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, GetParent());
    // The element that opened this menu.
    CQelPBaseRibbonElement* pOpener = pMenu != NULL ? pMenu->GetParentRibbonElement() : NULL;
    if (pDropped != NULL && pElement == NULL) return;

    BOOL bChanged = (CQelPBaseRibbonElement*)pDropped != pElement;
    if (pDropped != NULL && pButton == pDropped)
        bChanged = !pDropped->GetMenuRect().IsRectEmpty() && !pDropped->IsMenuAreaHighlighted();

    if (bChanged) {
        if (pDropped != NULL) {
            const MSG* pMsg = GetCurrentMessage();
            if (QelCustomizeMode != NULL || (pMsg != NULL && pMsg->message == WM_KEYDOWN)) {
                // A key (or customizing) moved away: the sub-menu closes at once.
                const HWND hwnd = m_hWnd;
                pDropped->ClosePopupMenu();
                if (!::IsWindow(hwnd)) return;
                if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL)
                    CQelPPopupMenu::ActivatePopupMenu(GetTopLevelFrameOrOverride(this), pMenu);
            } else {
                pDropped->SetMenuClosing(TRUE);
                m_pPendingClose = pDropped;
                SetTimer(CloseSubMenuTimer, (UINT)std::max(GetSubMenuDelay() - 1, 0), NULL);
                pDropped->Redraw();
            }
        }
        if (pButton != NULL && pButton->HasMenu()) {
            KillTimer(OpenSubMenuTimer);
            m_pPendingOpen = pButton;
            if (pButton == m_pPendingClose) {
                RestoreDelayedSubMenu();
                CPoint ptCursor;
                ::GetCursorPos(&ptCursor);
                ScreenToClient(&ptCursor);
                if (pButton->GetMenuRect().IsRectEmpty() || pButton->GetMenuRect().PtInRect(ptCursor))
                    m_pPendingOpen = NULL;
            } else {
                SetTimer(OpenSubMenuTimer, (UINT)GetSubMenuDelay(), NULL);
            }
        }
        // The row of a parent ribbon menu that opened this one stays open.
        CQelPRibbonPanelMenu* pParentMenu =
            pMenu != NULL ? DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, pMenu->GetParentPopupMenu()) : NULL;
        if (pParentMenu != NULL && pParentMenu->GetSafeHwnd() != NULL) {
            CQelPRibbonPanelMenuBar* pParentBar = pParentMenu->GetPanelMenuBar();
            if (pParentBar->m_pPendingClose != NULL && pParentBar->m_pPendingClose == pOpener)
                pParentBar->RestoreDelayedSubMenu();
        }
        if (pOpener != NULL) pOpener->OnMenuOpened(this, pButton);
    } else if (pButton != NULL && pButton == m_pPendingClose) {
        pButton->SetMenuClosing(FALSE);
        m_pPendingClose = NULL;
        KillTimer(CloseSubMenuTimer);
    }
    if (pElement == NULL && pOpener != NULL) pOpener->OnMenuOpened(this, NULL);
}

// --- timers -----------------------------------------------------------------------

void CQelPRibbonPanelMenuBar::StopAutoRepeat() {
    if (GetSafeHwnd() != NULL) KillTimer(AutoRepeatTimer);
    m_bAutoRepeat = FALSE;
    m_rectPressed.SetRectEmpty();
}

void CQelPRibbonPanelMenuBar::OnTimer(UINT_PTR nIDEvent) {
    CPoint ptCursor;
    ::GetCursorPos(&ptCursor);
    ScreenToClient(&ptCursor);
    switch (nIDEvent) {
    case OpenSubMenuTimer: {
        KillTimer(OpenSubMenuTimer);
        PopTooltip();
        if (m_pPendingClose != NULL && m_pPendingClose->GetRect().PtInRect(ptCursor)) return;
        CloseDelayedSubMenu();
        CQelPRibbonButton* pButton = m_pPendingOpen;
        m_pPendingOpen = NULL;
        if (pButton != NULL && pButton->IsHighlighted() && !pButton->IsDroppedDown()) pButton->OnShowPopupMenu();
        return;
    }
    case CloseSubMenuTimer: {
        KillTimer(CloseSubMenuTimer);
        if (m_pPendingClose == NULL || m_pPendingClose->GetRect().PtInRect(ptCursor)) return;
        CQelPRibbonButton* pButton = m_pPendingClose;
        m_pPendingClose = NULL;
        pButton->SetMenuClosing(FALSE);
        pButton->ClosePopupMenu();
        CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, GetParent());
        if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL)
            CQelPPopupMenu::ActivatePopupMenu(GetTopLevelFrameOrOverride(this), pMenu);
        return;
    }
    case AutoRepeatTimer: {
        if (m_pPressed == NULL || !m_rectPressed.PtInRect(ptCursor) || HitTestElement(ptCursor) != m_pPressed) {
            m_pPressed = NULL;
            StopAutoRepeat();
            return;
        }
        const HWND hwnd = m_hWnd;
        if (!m_pPressed->OnAutoRepeat() && ::IsWindow(hwnd)) StopAutoRepeat();
        return;
    }
    case AccFocusTimer: {
        KillTimer(AccFocusTimer);
        CRect rectClient;
        GetClientRect(rectClient);
        if (!rectClient.PtInRect(ptCursor)) return;
        const int nChild = AccChildAtPoint(ptCursor);
        if (nChild > 0 && g_QelGlobalData.pfnNotifyWinEvent != NULL)
            g_QelGlobalData.pfnNotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, nChild);
        return;
    }
    default: CQelPPopupMenuBar::OnTimer(nIDEvent);
    }
}

int CQelPRibbonPanelMenuBar::AccChildAtPoint(CPoint point) {
    CQelPRibbonElementArray arElements;
    GetShownElements(arElements);
    for (INT_PTR i = 0; i < arElements.GetSize(); ++i) {
        if (!arElements[i]->GetRect().PtInRect(point)) continue;
        arElements[i]->FillAccessibilityData(this, m_AccData);
        return (int)i + 1;
    }
    return 0;
}

// --- accessibility ----------------------------------------------------------------------

HRESULT CQelPRibbonPanelMenuBar::get_accChildCount(long* pcountChildren) {
    if (pcountChildren == NULL || (m_pPanel == NULL && GetShownCategory() == NULL)) return E_INVALIDARG;
    CQelPRibbonElementArray arElements;
    GetShownElements(arElements);
    *pcountChildren = (long)arElements.GetSize();
    return S_OK;
}

HRESULT CQelPRibbonPanelMenuBar::accHitTest(long xLeft, long yTop, VARIANT* pvarChild) {
    if (pvarChild == NULL) return E_INVALIDARG;
    CPoint point(xLeft, yTop);
    if (GetSafeHwnd() != NULL) ScreenToClient(&point);
    QelAccAnswer::SetI4(pvarChild, AccChildAtPoint(point));
    return S_OK;
}

BOOL CQelPRibbonPanelMenuBar::OnSetAccData(long lVal) {
    m_AccData.Clear();
    CQelPRibbonElementArray arElements;
    GetShownElements(arElements);
    const long nIndex = lVal - 1;
    if (nIndex < 0 || nIndex >= (long)arElements.GetSize()) return FALSE;
    return arElements[nIndex]->FillAccessibilityData(this, m_AccData);
}

BOOL CQelPRibbonPanelMenuBar::IsNearStartCursor(CPoint point) {
    if (m_ptStartCursor == CPoint(-1, -1)) return FALSE;
    CPoint ptScreen = point;
    ClientToScreen(&ptScreen);
    if (std::abs(ptScreen.x - m_ptStartCursor.x) < kStartCursorSlack &&
        std::abs(ptScreen.y - m_ptStartCursor.y) < kStartCursorSlack)
        return TRUE;
    m_ptStartCursor = CPoint(-1, -1);
    return FALSE;
}

// --- context menu -------------------------------------------------------------------

void CQelPRibbonPanelMenuBar::OnContextMenu(CWnd* /*pWnd*/, CPoint point) {
    if (m_pRibbonBar == NULL || IsBackstageView() || !IsRibbonPanelMenuBar() || !m_bContextMenuAllowed) return;
    if (m_bMiniToolbar && !m_bMenuBarMode) return;
    // A gallery hosted in a control of its own has no ribbon to customize.
    CQelPRibbonPaletteButton* pGallery = GetPaletteButton();
    if (pGallery != NULL && pGallery->GetParentControl() != NULL) return;
    if ((::GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0) return;
    StopAutoRepeat();
    m_pPressed = NULL;
    if (CQelPRibbonButton* pDropped = GetDroppedDownButton()) pDropped->ClosePopupMenu();
    KillTimer(OpenSubMenuTimer);
    m_pPendingOpen = NULL;
    CQelPBaseRibbonElement* pFocused = GetFocusedElement();
    if (point == CPoint(-1, -1) && pFocused != NULL) {
        CPoint pt = pFocused->GetRect().TopLeft();
        ClientToScreen(&pt);
        m_pRibbonBar->OnShowRibbonContextMenu(this, pt.x, pt.y, pFocused);
        return;
    }
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    m_pRibbonBar->OnShowRibbonContextMenu(this, point.x, point.y, HitTestElement(ptClient));
}

// --- tooltip ------------------------------------------------------------------------

int CQelPRibbonPanelMenuBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPPopupMenuBar::OnCreate(lpCreateStruct) == -1) return -1;
    CreateRibbonToolTip();
    // Made while the ribbon shows key tips: its own show on the first update.
    if (m_pRibbonBar != NULL && m_pRibbonBar->GetKeyTipLevel() != -1)
        m_bKeyTipsMode = m_bShowKeyTipsOnFirstUpdate = TRUE;
    ::GetCursorPos(&m_ptStartCursor);
    return 0;
}

void CQelPRibbonPanelMenuBar::CreateRibbonToolTip() {
    if (m_bMiniToolbar && !g_QelGlobalData.bRibbonMenuTooltips && !m_bMenuBarMode) return;
    if (!CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipRibbon) || m_pToolTip == NULL) return;
    m_pToolTip->SetMaxTipWidth(kToolTipMaxWidth);
    CRect rectClient;
    GetClientRect(rectClient);
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, rectClient, kToolTipToolId);
}

LRESULT CQelPRibbonPanelMenuBar::OnUpdateToolTips(WPARAM wParam, LPARAM /*lParam*/) {
    if ((wParam & QelTooltipRibbon) == 0) return 0;
    CreateRibbonToolTip();
    return 0;
}

void CQelPRibbonPanelMenuBar::OnSize(UINT nType, int cx, int cy) {
    CQelPPopupMenuBar::OnSize(nType, cx, cy);
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->SetToolRect(this, kToolTipToolId, CRect(0, 0, cx, cy));
}

void CQelPRibbonPanelMenuBar::PopTooltip() {
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL) m_pToolTip->SendMessage(TTM_POP);
}

BOOL CQelPRibbonPanelMenuBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // The bar's own tip takes its texts from the elements, not from the
    // toolbar's buttons (the toolbar answers its tip's requests first).
    NMHDR* pHdr = (NMHDR*)lParam;
    if (pHdr != NULL && pHdr->code == TTN_NEEDTEXTW && m_pToolTip != NULL &&
        pHdr->hwndFrom == m_pToolTip->GetSafeHwnd())
        return OnNeedToolTipText((UINT)pHdr->idFrom, pHdr, pResult);
    return CQelPPopupMenuBar::OnNotify(wParam, lParam, pResult);
}

BOOL CQelPRibbonPanelMenuBar::OnNeedToolTipText(UINT /*id*/, NMHDR* pNMH, LRESULT* pResult) {
    *pResult = 0;
    if (m_pToolTip == NULL || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd()) return FALSE;
    NMTTDISPINFOW* pInfo = (NMTTDISPINFOW*)pNMH;
    // A disabled window as the tool shows no tip.
    if ((pInfo->uFlags & TTF_IDISHWND) != 0 && !::IsWindowEnabled((HWND)pNMH->idFrom)) return FALSE;
    // Another popup's turn: this bar's popup is not the active one.
    CQelPPopupMenu* pActive = CQelPPopupMenu::GetActiveMenu();
    if (pActive != NULL && pActive != GetParent()) return TRUE;
    if (m_pRibbonBar != NULL && !m_pRibbonBar->IsToolTipEnabled()) {
        *pResult = 1;
        return TRUE;
    }
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CQelPBaseRibbonElement* pElement = HitTestElement(point);
    if (m_pRibbonBar != NULL) m_pRibbonBar->SetLastCommandFromElement(pElement);
    if (pElement == NULL || (pElement->HasMenu() && m_pPanel != NULL && m_pPanel->IsMainPanel())) return TRUE;
    CString strText;
    if (m_pRibbonBar == NULL || !m_pRibbonBar->GetCustomToolTipText(pElement, strText))
        strText = pElement->GetToolTipText();
    if (strText.IsEmpty()) return TRUE;
    LastToolTipText() = strText;
    pInfo->lpszText = const_cast<LPWSTR>((LPCWSTR)LastToolTipText());
    if (m_pRibbonBar != NULL) {
        CPoint ptTip(-1, -1);
        // Under the popup at the element's left edge; a menu, the main panel
        // and a bar that is part of a page leave the tip where it shows.
        if (!m_bMenuMode && !m_bPageMode && (m_pPanel == NULL || !m_pPanel->IsMainPanel())) {
            CRect rectWindow;
            GetParent()->GetWindowRect(rectWindow);
            CPoint ptLeft = pElement->GetRect().TopLeft();
            ClientToScreen(&ptLeft);
            ptTip = CPoint(ptLeft.x, rectWindow.bottom);
        }
        m_pRibbonBar->FillToolTip(m_pToolTip, pElement, ptTip);
        if (m_pRibbonBar->GetKeyTipLevel() != -1)
            ::SetWindowPos(m_pToolTip->GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0,
                           SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    }
    return TRUE;
}
