// CQelPBaseTabWnd: the input side. Clicks activate tabs (on the press, or on
// the release in activate-on-release mode); Ctrl and Shift clicks select
// several tabs; a drag along the strip reorders tabs and a drag off it
// detaches the active tab; close buttons on tabs close their windows; a
// double click renames the active tab in place; tooltips take their text
// from the labels or from the owner. Hit testing goes through the virtual
// GetTabFromPoint, so the concrete window decides which tab lies where.

#include "CQelPBaseTabWnd.h"
#include "CQelPEdit.h"
#include "CQelPGlobalUtils.h"
#include "CQelPLocalResource.h"
#include "CQelPMainClientAreaWnd.h"
#include "QelRegisteredMessages.h"
#include "QelTabNeighbours.h"
#include "qel/QelLibraryStrings.h"

namespace {

BOOL IsKeyStateDown(int nVirtKey) { return ::GetKeyState(nVirtKey) < 0; }

// The text of a tooltip request must outlive the notification.
LPWSTR KeepTipText(const CString& strText) {
    static CString strKept;
    strKept = strText;
    return strKept.GetBuffer();
}

}  // namespace

// ---- Helpers -----------------------------------------------------------------------------------

void CQelPBaseTabWnd::StartTabDrag() {
    m_bDragging = TRUE;
    SetCapture();
    ::GetCursorPos(&m_ptDragStart);
    m_iTabBeforeDrag = m_iActiveTab;
    CRect rectTab;
    if (GetTabRect(m_iActiveTab, rectTab)) {
        ClientToScreen(rectTab);
        m_nDragOffset = m_ptDragStart.x - rectTab.left;
    } else {
        m_nDragOffset = 0;
    }
}

BOOL CQelPBaseTabWnd::ActivateTabByMouse(int iTab, BOOL bByUser) {
    m_iPrevActiveTab = m_iActiveTab;
    m_bSetActiveTabFired = FALSE;
    const BOOL bSavedMouse = m_bUserSelectedTab, bSavedUser = m_bSetActiveTabByUser;
    m_bUserSelectedTab = TRUE;
    m_bSetActiveTabByUser = bByUser;
    const BOOL bActivated = SetActiveTab(iTab);
    m_bUserSelectedTab = bSavedMouse;
    m_bSetActiveTabByUser = bSavedUser;
    if (!bActivated) {
        m_bSetActiveTabFired = TRUE;
        return FALSE;
    }
    if (!m_bSetActiveTabFired) FireChangeActiveTab(m_iActiveTab);
    m_bSetActiveTabFired = FALSE;
    return TRUE;
}

BOOL CQelPBaseTabWnd::ToggleTabSelection(int iTab, BOOL bRedraw) {
    if (!m_bMultipleSelection || !IsMultiSelectionAvailable() || iTab < 0 || iTab >= m_iTabsNum) return FALSE;
    const BOOL bSavedKeep = m_bKeepSelection;
    m_bKeepSelection = TRUE;
    CQelPTabInfo* pTab = m_arTabs[iTab];
    if (!pTab->m_bIsSelected && iTab != m_iActiveTab) {
        if (m_iActiveTab >= 0) m_arTabs[m_iActiveTab]->m_bIsSelected = TRUE;
        SetActiveTab(iTab);
    } else if (pTab->m_bIsSelected && iTab == m_iActiveTab) {
        for (int i = 0; i < m_iTabsNum; i++) {
            if (i != iTab && m_arTabs[i]->m_bIsSelected) {
                SetActiveTab(i);
                break;
            }
        }
    }
    pTab->m_bIsSelected = !pTab->m_bIsSelected;
    m_bKeepSelection = bSavedKeep;
    if (bRedraw) RedrawNow();
    return pTab->m_bIsSelected;
}

BOOL CQelPBaseTabWnd::SelectTabRange(int iTab) {
    if (!m_bMultipleSelection || !IsMultiSelectionAvailable() || iTab < 0 || iTab >= m_iTabsNum) return FALSE;
    CList<int, int> lstSelected;
    GetSelectedTabs(lstSelected);
    if (lstSelected.IsEmpty() && iTab == m_iActiveTab) return FALSE;
    int iFirst = iTab, iLast = iTab;
    if (iTab != m_iActiveTab) {
        if (lstSelected.IsEmpty()) lstSelected.AddTail(m_iActiveTab);
        if (lstSelected.GetHead() < iTab) {
            iFirst = lstSelected.GetHead();
        } else {
            iLast = lstSelected.GetTail();
        }
    }
    for (int i = 0; i < m_iTabsNum; i++) m_arTabs[i]->m_bIsSelected = i >= iFirst && i <= iLast;
    RedrawNow();
    return TRUE;
}

// ---- Left button ---------------------------------------------------------------------------------

void CQelPBaseTabWnd::OnLButtonDown(UINT nFlags, CPoint point) {
    CQelPWnd::OnLButtonDown(nFlags, point);
    if (m_bSingleTabInert && m_iTabsNum == 1) return;

    m_bWindowPosChanged = FALSE;
    const int iTab = GetTabFromPoint(point);
    if (iTab >= 0 && m_arTabs[iTab]->m_rectClose.PtInRect(point)) {
        m_arTabs[iTab]->m_bIsClosePressed = TRUE;
        InvalidateRect(m_arTabs[iTab]->m_rectClose, TRUE);
        UpdateWindow();
        return;
    }

    m_iHighlighted = iTab;
    if (iTab < 0) return;

    if (m_bMultipleSelection && IsMultiSelectionAvailable()) {
        const BOOL bPlaceholder = IsNewTabPlaceholder(iTab);
        if (IsKeyStateDown(VK_CONTROL) && !bPlaceholder) {
            ToggleTabSelection(iTab, TRUE);
            FireChangeTabSelection();
            return;
        }
        if (IsKeyStateDown(VK_SHIFT) && !bPlaceholder) {
            if (SelectTabRange(iTab)) FireChangeTabSelection();
            return;
        }
        if (IsTabSelected(iTab)) {
            const BOOL bSavedKeep = m_bKeepSelection;
            m_bKeepSelection = TRUE;
            SetActiveTab(iTab);
            m_bKeepSelection = bSavedKeep;
            StartTabDrag();
            return;
        }
        if (ClearMultiSelection() > 0) FireChangeTabSelection();
    }

    BOOL bMoved = FALSE;
    if (m_bActivateOnBtnUp) {
        m_iPressed = m_iHighlighted;
    } else {
        const int iHit = GetTabFromPoint(point);
        if (iHit == m_iActiveTab) {
            CWnd* pActive = GetActiveWnd();
            if (pActive->GetSafeHwnd() != NULL) pActive->SetFocus();
        } else if (IsNewTabPlaceholder(iHit)) {
            FireNewTab();
            return;
        } else if (iHit >= 0) {
            if (!ActivateTabByMouse(iHit, TRUE)) return;
        }
        // The layout may have changed with the activation.
        const int iAfter = GetTabFromPoint(point);
        m_iHighlighted = -1;
        if (GetCapture() == this) ReleaseCapture();
        bMoved = iAfter != iHit;
    }

    if (iTab != m_iActiveTab) InvalidateTab(iTab);
    // Only the active tab is dragged: a press on another tab in
    // activate-on-release mode moves nothing.
    if (!bMoved && !m_bWindowPosChanged && iTab == m_iActiveTab) StartTabDrag();
    m_bWindowPosChanged = FALSE;
}

void CQelPBaseTabWnd::OnLButtonUp(UINT nFlags, CPoint point) {
    if (m_bMultipleSelection && IsMultiSelectionAvailable() &&
        (IsKeyStateDown(VK_CONTROL) || IsKeyStateDown(VK_SHIFT))) {
        CQelPWnd::OnLButtonUp(nFlags, point);
        return;
    }

    if (m_iHighlighted >= 0 && m_iHighlighted < m_iTabsNum && m_arTabs[m_iHighlighted]->m_bIsClosePressed) {
        CQelPTabInfo* pTab = m_arTabs[m_iHighlighted];
        pTab->m_bIsClosePressed = FALSE;
        pTab->m_bIsCloseHighlighted = FALSE;
        const CRect rectClose = pTab->m_rectClose;
        InvalidateRect(rectClose, TRUE);
        UpdateWindow();
        if (rectClose.PtInRect(point) && pTab->m_pWnd != NULL) CloseTabWnd(pTab->m_pWnd);
        CQelPWnd::OnLButtonUp(nFlags, point);
        return;
    }

    // A drag that moved the active tab is reported once; the drag start
    // is forgotten with the release, so a later release without a drag
    // reports nothing.
    if (m_iTabBeforeDrag >= 0 && m_iTabBeforeDrag != m_iActiveTab) {
        CWnd* pParent = GetParent();
        if (pParent != NULL) {
            pParent->SendMessage(QelM_ON_MOVE_TAB, m_iTabBeforeDrag, m_iActiveTab);
            if (QelTabNeighbours::IsTabbedBar(pParent) || pParent->IsKindOf(RUNTIME_CLASS(CQelPMainClientAreaWnd))) {
                CWnd* pFrame = FindParentFrame(pParent);
                if (pFrame != NULL) pFrame->SendMessage(QelM_ON_MOVE_TAB, m_iTabBeforeDrag, m_iActiveTab);
            }
        }
    }
    m_iTabBeforeDrag = -1;

    if (m_bDragging) {
        m_bDragging = FALSE;
        if (GetCapture() == this) ReleaseCapture();
        ClearMultiSelection();
        if (!m_bActivateOnBtnUp) m_iPressed = m_iHighlighted = -1;
    }

    if (m_bActivateOnBtnUp) {
        const int iOldActive = m_iActiveTab, iOldHot = m_iHighlighted, iOldPressed = m_iPressed;
        if (m_iHighlighted == m_iPressed && m_iHighlighted >= 0 && m_iHighlighted < m_iTabsNum &&
            m_iHighlighted != m_iActiveTab && !ActivateTabByMouse(m_iHighlighted, FALSE)) {
            m_iPressed = -1;
            if (!IsSlantedTab()) m_iHighlighted = -1;
            if (GetCapture() == this) ReleaseCapture();
            CQelPWnd::OnLButtonUp(nFlags, point);
            return;
        }
        m_iPressed = -1;
        if (!IsSlantedTab()) m_iHighlighted = -1;
        if (GetCapture() == this) ReleaseCapture();
        if (iOldHot != iOldActive) {
            InvalidateTab(iOldHot);
            InvalidateTab(iOldPressed);
        }
    }

    if (IsSlantedTab()) {
        CRect rectTop, rectBottom;
        GetTabArea(rectTop, rectBottom);
        if (!rectTop.IsRectEmpty()) InvalidateRect(rectTop, FALSE);
        if (!rectBottom.IsRectEmpty()) InvalidateRect(rectBottom, FALSE);
        UpdateWindow();
    }
    CQelPWnd::OnLButtonUp(nFlags, point);
}

void CQelPBaseTabWnd::OnMouseMove(UINT nFlags, CPoint point) {
    CQelPWnd::OnMouseMove(nFlags, point);
    if (m_bSingleTabInert && m_iTabsNum == 1) return;

    if (HasTabCloseButtons() && m_iHighlighted >= 0 && m_iHighlighted < m_iTabsNum) {
        CQelPTabInfo* pTab = m_arTabs[m_iHighlighted];
        const BOOL bCloseHot = pTab->m_rectClose.PtInRect(point);
        if (bCloseHot != pTab->m_bIsCloseHighlighted) {
            pTab->m_bIsCloseHighlighted = bCloseHot;
            InvalidateRect(pTab->m_rectClose, TRUE);
            UpdateWindow();
        }
    }

    if (m_iHighlighted >= 0 && m_iPressed < 0 && !m_bDragging) {
        CPoint ptScreen = point;
        ClientToScreen(&ptScreen);
        if (CWnd::WindowFromPoint(ptScreen) != this) {
            if (GetCapture() == this) ReleaseCapture();
            const int iOld = m_iHighlighted;
            m_iHighlighted = -1;
            InvalidateTab(iOld);
            OnHighlightTab(iOld);
            return;
        }
    }

    const BOOL bTracking = m_bHighLightTabs || HasTabCloseButtons();
    const int iOldHot = m_iHighlighted;
    int iHot = GetTabFromPoint(point);
    if (m_iPressed >= 0 && iHot != m_iPressed) iHot = -1;
    if (!bTracking) iHot = -1;
    m_iHighlighted = iHot;
    if (iHot != iOldHot && bTracking) {
        if (iOldHot < 0 && iHot >= 0) {
            SetCapture();
        } else if (iOldHot >= 0 && iHot < 0 && m_iPressed < 0 && !m_bDragging && GetCapture() == this) {
            ReleaseCapture();
        }
        OnHighlightTab(iOldHot);
        InvalidateTab(iOldHot);
        InvalidateTab(iHot);
    }

    if (!m_bDragging) return;
    if (IsPtInTabArea(point)) {
        if (m_iTabsNum < 2 || !m_bEnableTabSwap) return;
        const int iTab = GetTabFromPoint(point);
        if (iTab < 0 || iTab == m_iActiveTab) return;
        SwapTabs(iTab, m_iActiveTab);
        RecalcLayout();
        SetActiveTab(iTab);
        if (GetTabFromPoint(point) != iTab) {
            CRect rectTab;
            GetTabRect(iTab, rectTab);
            ClientToScreen(rectTab);
            CPoint ptScreen = point;
            ClientToScreen(&ptScreen);
            ::SetCursorPos(rectTab.left + m_nDragOffset, ptScreen.y);
        }
    } else {
        // The drag ends with any successful detach, also from a strip of two
        // tabs: the detach has cleared the dragging flag, and a release
        // handles the capture only while dragging, so a capture kept here
        // would stay with this window after the button is released when the
        // tabbed pane sends no release itself. The tabbed pane may have
        // destroyed this window (and its object) on the way: its capture
        // went with it and nothing of it is touched then.
        const HWND hWnd = m_hWnd;
        if (DetachTab(1, m_iActiveTab, FALSE) && ::IsWindow(hWnd) && CWnd::FromHandlePermanent(hWnd) == this) {
            m_bDragging = FALSE;
            if (GetCapture() == this) ReleaseCapture();
        }
    }
}

void CQelPBaseTabWnd::OnLButtonDblClk(UINT nFlags, CPoint point) {
    CQelPWnd::OnLButtonDblClk(nFlags, point);
    if (m_bIsInPlaceEdit) {
        if (m_iActiveTab >= 0 && GetTabFromPoint(point) == m_iActiveTab) StartRenameTab(m_iActiveTab);
    } else if (FindTargetWnd(point) == NULL) {
        DetachTab(2, m_iActiveTab, FALSE);
    }
}

// ---- Other buttons and cancelling -------------------------------------------------------------

void CQelPBaseTabWnd::OnRButtonDown(UINT nFlags, CPoint point) {
    CQelPWnd::OnRButtonDown(nFlags, point);
    if (!m_bActivateTabOnRightClick) return;
    const BOOL bSavedKeep = m_bKeepSelection;
    m_bKeepSelection = TRUE;
    const int iTab = GetTabFromPoint(point);
    if (iTab >= 0 && iTab != m_iActiveTab) {
        ActivateTabByMouse(iTab, FALSE);
    } else if (iTab >= 0) {
        CWnd* pActive = GetActiveWnd();
        if (pActive->GetSafeHwnd() != NULL) pActive->SetFocus();
    }
    m_bKeepSelection = bSavedKeep;
}

void CQelPBaseTabWnd::OnMButtonUp(UINT nFlags, CPoint point) {
    if (m_bIsMDITabs) {
        const int iTab = GetTabFromPoint(point);
        CWnd* pWnd = GetTabWnd(iTab);
        if (pWnd->GetSafeHwnd() != NULL) {
            pWnd->SendMessage(WM_CLOSE);
            return;
        }
    }
    CQelPWnd::OnMButtonUp(nFlags, point);
}

void CQelPBaseTabWnd::OnCancelMode() {
    CQelPWnd::OnCancelMode();
    if (m_iHighlighted >= 0) {
        if (GetCapture() == this) ReleaseCapture();
        m_iPressed = -1;
        const int iOld = m_iHighlighted;
        m_iHighlighted = -1;
        OnHighlightTab(iOld);
        InvalidateTab(iOld);
    }
    EndRenameTab();
    if (m_bDragging && GetCapture() == this) ReleaseCapture();
    m_bDragging = FALSE;
}

// ---- Renaming in place --------------------------------------------------------------------------

BOOL CQelPBaseTabWnd::StartRenameTab(int iTab) {
    if (!m_bIsInPlaceEdit || iTab < 0 || iTab >= m_iTabsNum || m_arTabs[iTab]->m_rect.IsRectEmpty()) return FALSE;
    CRect rectEdit = m_arTabs[iTab]->m_rect;
    CalcRectEdit(rectEdit);
    if (rectEdit.IsRectEmpty()) return FALSE;

    EndRenameTab();
    CQelPEdit* pEdit = new CQelPEdit;
    if (!pEdit->Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rectEdit, this, 1)) {
        delete pEdit;
        return FALSE;
    }
    pEdit->m_bVisualManagerStyle = TRUE;
    pEdit->SetWindowText(m_arTabs[iTab]->m_strText);
    pEdit->SetFont(GetTabFont());
    pEdit->SetSel(0, -1);
    pEdit->SetFocus();
    m_pInPlaceEdit = pEdit;
    m_iEditedTab = iTab;
    SetCapture();
    return TRUE;
}

BOOL CQelPBaseTabWnd::RenameTab() {
    if (m_pInPlaceEdit == NULL) return FALSE;
    CString strName;
    m_pInPlaceEdit->GetWindowText(strName);
    if (strName.IsEmpty()) return FALSE;
    if (!OnRenameTab(m_iEditedTab, strName)) return FALSE;
    CWnd* pParent = GetParent();
    if (pParent != NULL && pParent->SendMessage(QelM_ON_RENAME_TAB, m_iEditedTab, (LPARAM)(LPCTSTR)strName) != 0)
        return FALSE;
    return SetTabLabel(m_iEditedTab, strName);
}

void CQelPBaseTabWnd::EndRenameTab() {
    if (m_pInPlaceEdit == NULL) return;
    CEdit* pEdit = m_pInPlaceEdit;
    m_pInPlaceEdit = NULL;
    m_iEditedTab = -1;
    pEdit->DestroyWindow();
    delete pEdit;
    if (GetCapture() == this) ReleaseCapture();
}

BOOL CQelPBaseTabWnd::PreTranslateMessage(MSG* pMsg) {
    if (m_pInPlaceEdit == NULL) return CQelPWnd::PreTranslateMessage(pMsg);

    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_UNICHAR) {
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
            if (!RenameTab()) {
                ::MessageBeep((UINT)-1);
                return TRUE;
            }
            EndRenameTab();
            return TRUE;
        }
        if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
            EndRenameTab();
            return TRUE;
        }
        return FALSE;
    }

    if (pMsg->message >= WM_MOUSEFIRST && pMsg->message <= WM_MOUSEHWHEEL) {
        CPoint ptScreen = pMsg->pt;
        CRect rectEdit;
        m_pInPlaceEdit->GetWindowRect(rectEdit);
        if (rectEdit.PtInRect(ptScreen)) {
            CPoint ptEdit = ptScreen;
            m_pInPlaceEdit->ScreenToClient(&ptEdit);
            m_pInPlaceEdit->SendMessage(pMsg->message, pMsg->wParam, MAKELPARAM(ptEdit.x, ptEdit.y));
            return TRUE;
        }
        if (pMsg->message != WM_MOUSEMOVE) EndRenameTab();
        return TRUE;
    }
    return FALSE;
}

// ---- Tooltips --------------------------------------------------------------------------------------

BOOL CQelPBaseTabWnd::OnNeedTipText(UINT /*id*/, NMHDR* pNMH, LRESULT* /*pResult*/) {
    NMTTDISPINFOW* pInfo = (NMTTDISPINFOW*)pNMH;
    if (m_pToolTipClose->GetSafeHwnd() != NULL && pNMH->hwndFrom == m_pToolTipClose->GetSafeHwnd()) {
        CQelPLocalResource scope;
        CString strClose;
        strClose.LoadString(IDS_QELP_TAB_CLOSE);
        pInfo->lpszText = KeepTipText(strClose);
        return TRUE;
    }
    if (m_pToolTip->GetSafeHwnd() == NULL || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd()) return FALSE;

    pInfo->lpszText = NULL;
    pInfo->szText[0] = 0;
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    if (m_iHighlighted >= 0 && m_iHighlighted < m_iTabsNum && m_arTabs[m_iHighlighted]->m_rectClose.PtInRect(point))
        return TRUE;
    const int iTab = GetTabFromPoint(point);
    if (iTab < 0) return TRUE;

    QelPTabToolTipInfo& info = QelPTabToolTipInfo::Get();
    info.m_strText.Empty();
    info.m_pTabWnd = this;
    info.m_nTabIndex = iTab;
    NotifyOwners(QelM_ON_GET_TAB_TOOLTIP, 0, (LPARAM)&info);
    if (!info.m_strText.IsEmpty()) pInfo->lpszText = KeepTipText(info.m_strText);
    return TRUE;
}
