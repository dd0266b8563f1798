// The ribbon panel menu bar's timers (sub-menus opened and closed after a
// delay, auto-repeat, accessibility focus), its context menu and tooltip.
#include <algorithm>
#include <cstdlib>

#include "CQelPDisableMenuAnimation.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonButton.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPRibbonPanelMenuBar.h"
#include "CQelPTooltipManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {

// Moves closer than this to the opening place are no choice.
const int kStartCursorSlack = 10;
// The repeat delay of a pressed element when its ribbon window names none.
const int kDefaultRepeatDelay = 100;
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
}

void CQelPRibbonPanelMenuBar::CloseDelayedSubMenu() {
    if (m_pPendingClose == NULL) return;
    if (GetSafeHwnd() != NULL) KillTimer(CloseSubMenuTimer);
    CQelPRibbonButton* pButton = m_pPendingClose;
    m_pPendingClose = NULL;
    pButton->ClosePopupMenu();
}

void CQelPRibbonPanelMenuBar::RestoreDelayedSubMenu() {
    if (m_pPendingClose == NULL || m_pPanel == NULL) return;
    CQelPRibbonButton* pButton = m_pPendingClose;
    m_pPendingClose = NULL;
    if (GetSafeHwnd() != NULL) KillTimer(CloseSubMenuTimer);
    CQelPBaseRibbonElement* pOld = m_pPanel->GetHighlighted();
    m_pPanel->Highlight(TRUE, pButton->GetRect().TopLeft());
    CQelPBaseRibbonElement* pNew = m_pPanel->GetHighlighted();
    if (pNew != NULL) m_pHighlighted = pNew;
    if (pOld != pNew && GetSafeHwnd() != NULL) {
        if (pOld != NULL) InvalidateRect(pOld->GetRect());
        if (pNew != NULL) InvalidateRect(pNew->GetRect());
    }
    if (GetSafeHwnd() != NULL) UpdateWindow();
}

void CQelPRibbonPanelMenuBar::OnChangeHighlightedElement(CQelPBaseRibbonElement* pElement) {
    if (m_pPanel == NULL || GetSafeHwnd() == NULL) return;
    CQelPRibbonButton* pDropped = GetDroppedDownButton();
    CQelPRibbonButton* pButton = DYNAMIC_DOWNCAST(CQelPRibbonButton, pElement);
    CQelPRibbonPanelMenu* pMenu = DYNAMIC_DOWNCAST(CQelPRibbonPanelMenu, GetParent());
    if (pDropped != NULL && pElement == NULL) return;

    BOOL bChanged = (CQelPBaseRibbonElement*)pDropped != pElement;
    if (pDropped != NULL && pButton == pDropped)
        bChanged = !pDropped->GetMenuRect().IsRectEmpty() && !pDropped->IsMenuAreaHighlighted();

    if (bChanged) {
        if (pDropped != NULL) {
            const MSG* pMsg = GetCurrentMessage();
            if (pMsg != NULL && pMsg->message == WM_KEYDOWN) {
                // A key moved away: the sub-menu closes at once.
                pDropped->ClosePopupMenu();
                if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL)
                    CQelPPopupMenu::ActivatePopupMenu(GetTopLevelFrame(), pMenu);
            } else {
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
            if (pParentBar->m_pPendingClose != NULL && pParentBar->m_pPendingClose->GetPopupMenu() == pMenu)
                pParentBar->RestoreDelayedSubMenu();
        }
    } else if (pButton != NULL && pButton == m_pPendingClose) {
        m_pPendingClose = NULL;
        KillTimer(CloseSubMenuTimer);
    }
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
        pButton->ClosePopupMenu();
        CQelPPopupMenu* pMenu = DYNAMIC_DOWNCAST(CQelPPopupMenu, GetParent());
        if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL) CQelPPopupMenu::ActivatePopupMenu(GetTopLevelFrame(), pMenu);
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
    if (m_pRibbonBar == NULL || !m_bContextMenuAllowed || m_bMiniToolbar) return;
    if (m_pPanel != NULL && m_pPanel->IsPaletteMode()) return;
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

BOOL CQelPRibbonPanelMenuBar::OnNeedToolTipText(UINT /*id*/, NMHDR* pNMH, LRESULT* pResult) {
    *pResult = 0;
    if (m_pToolTip == NULL || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd()) return FALSE;
    NMTTDISPINFOW* pInfo = (NMTTDISPINFOW*)pNMH;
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
        if (!m_bMenuMode && (m_pPanel == NULL || !m_pPanel->IsMainPanel())) {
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
