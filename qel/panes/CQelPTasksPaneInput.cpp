// Mouse and keyboard of the tasks pane (see CQelPTasksPane.h).
//
// The hot link or hot caption follows the cursor, and the pane holds the
// mouse capture while one is hot, so that it sees the cursor leave. The
// pressed link or caption is what the left button went down on: a release on
// the same hot item clicks the link or toggles the group. The keyboard focus
// (a task or a group caption, never both) moves with Tab, Shift+Tab and the
// arrows over the active page; Left and Right collapse and expand.
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPTasksPane.h"
#include "QelGlobalData.h"

namespace {
// The accessibility child that names the item under the cursor.
const LONG kTasksPaneHoverChild = 0x10000;
}  // namespace

// ---- Hit testing ------------------------------------------------------------------------------------

CQelPTasksPaneTask* CQelPTasksPane::TaskHitTest(CPoint pt) const {
    if (!m_rectTasks.PtInRect(pt)) return NULL;
    const CQelPTasksPanePage* pActive = ActivePage();
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL;) {
        const CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.GetNext(pos);
        if (pGroup->m_pPage != pActive) continue;
        for (POSITION posTask = pGroup->m_lstTasks.GetHeadPosition(); posTask != NULL;) {
            CQelPTasksPaneTask* pTask = (CQelPTasksPaneTask*)pGroup->m_lstTasks.GetNext(posTask);
            if (pTask->m_bVisible && pTask->IsLink() && pTask->m_rect.PtInRect(pt)) return pTask;
        }
    }
    return NULL;
}

CQelPTasksPaneGroup* CQelPTasksPane::GroupCaptionHitTest(CPoint pt) const {
    if (!m_bCanCollapse || !m_rectTasks.PtInRect(pt)) return NULL;
    const CQelPTasksPanePage* pActive = ActivePage();
    for (POSITION pos = m_lstGroups.GetHeadPosition(); pos != NULL;) {
        CQelPTasksPaneGroup* pGroup = (CQelPTasksPaneGroup*)m_lstGroups.GetNext(pos);
        if (pGroup->m_pPage == pActive && pGroup->m_rect.PtInRect(pt)) return pGroup;
    }
    return NULL;
}

// ---- Mouse ------------------------------------------------------------------------------------------

void CQelPTasksPane::RedrawRect(const CRect& rect, UINT nFlags) {
    if (!rect.IsRectEmpty()) RedrawWindow(rect, NULL, nFlags);
}

void CQelPTasksPane::ClearHotCaption(BOOL bReleaseCapture) {
    if (m_pHotGroupCaption == NULL) return;
    const CRect rect = m_pHotGroupCaption->m_rect;
    m_pHotGroupCaption = NULL;
    RedrawRect(rect, RDW_INVALIDATE | RDW_ERASE);
    if (bReleaseCapture && m_pClickedGroupCaption == NULL && ::GetCapture() == m_hWnd) ::ReleaseCapture();
}

void CQelPTasksPane::ClearHotTask(BOOL bReleaseCapture) {
    if (m_pHotTask == NULL) return;
    const CRect rect = m_pHotTask->m_rect;
    m_pHotTask = NULL;
    RedrawRect(rect, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    if (bReleaseCapture && m_pClickedTask == NULL && ::GetCapture() == m_hWnd) ::ReleaseCapture();
}

// Takes the capture for a first hot item; FALSE while any window holds it.
// bOtherItemHot: the pane has the other kind of item hot, for which it took
// the capture; that counts as holding it even when the docking pane's drag
// handling (which runs first and lets go of a capture it did not take for a
// drag) has released it meanwhile.
static BOOL TasksPaneTakeCapture(CWnd* pPane, BOOL bOtherItemHot) {
    if (bOtherItemHot || ::GetCapture() != NULL) return FALSE;
    pPane->SetCapture();
    return TRUE;
}

void CQelPTasksPane::OnMouseMove(UINT nFlags, CPoint point) {
    CQelPDockingControlBar::OnMouseMove(nFlags, point);
    if (TrackScrollButtons(point)) return;

    CQelPTasksPaneGroup* pCaption = GroupCaptionHitTest(point);
    CQelPTasksPaneTask* pTask = TaskHitTest(point);
    if (pCaption == m_pHotGroupCaption && pTask == m_pHotTask) return;

    if (pCaption == NULL && pTask == NULL) {
        const BOOL bChanged = m_pHotGroupCaption != NULL || m_pHotTask != NULL;
        ClearHotCaption(TRUE);
        ClearHotTask(TRUE);
        SetStatusMessage((UINT)-1);
        if (bChanged) UpdateWindow();
        return;
    }

    if (pCaption != NULL) {
        // Straight from a hot link the pane's own capture stops the caption
        // from becoming hot; the link stays hot until the cursor leaves it
        // for empty space.
        if (m_pHotGroupCaption == NULL) {
            if (!TasksPaneTakeCapture(this, m_pHotTask != NULL)) return;
        } else {
            ClearHotCaption(FALSE);
        }
        ClearHotTask(FALSE);
        m_pHotGroupCaption = pCaption;
        RedrawRect(pCaption->m_rect, RDW_INVALIDATE | RDW_ERASE);
        OnHotCaptionChanged(pCaption);
        UpdateWindow();
        return;
    }

    if (!pTask->m_bEnabled) {
        SetStatusMessage((UINT)-1);
        return;
    }
    if (m_pHotTask == NULL) {
        if (!TasksPaneTakeCapture(this, m_pHotGroupCaption != NULL)) return;
    } else {
        ClearHotTask(FALSE);
    }
    ClearHotCaption(FALSE);
    m_pHotTask = pTask;
    RedrawRect(pTask->m_rect, RDW_INVALIDATE | RDW_ERASE);
    if (pTask->m_uiCommandID != 0) SetStatusMessage(pTask->m_uiCommandID);
    OnHotTaskChanged(pTask);
    UpdateWindow();
}

void CQelPTasksPane::OnLButtonDown(UINT nFlags, CPoint point) {
    m_pClickedGroupCaption = GroupCaptionHitTest(point);
    m_pClickedTask = TaskHitTest(point);
    if (m_pClickedTask != NULL && g_QelGlobalData.bAccessibilitySupport)
        g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_FOCUS, GetSafeHwnd(), OBJID_CLIENT, kTasksPaneHoverChild);

    CRect rectClient;
    GetClientRect(&rectClient);
    if (!rectClient.PtInRect(point) || m_rectToolbar.PtInRect(point)) {
        CQelPDockingControlBar::OnLButtonDown(nFlags, point);
        return;
    }
    SetFocus();
    if (IsToolBox()) return;
    if (m_pClickedTask == NULL && m_pClickedGroupCaption == NULL)
        ResetFocus();
    else
        SetFocusedItem(m_pClickedTask, m_pClickedGroupCaption);
}

void CQelPTasksPane::OnLButtonUp(UINT nFlags, CPoint point) {
    CQelPDockingControlBar::OnLButtonUp(nFlags, point);
    if (m_pHotTask == NULL && m_pClickedTask == NULL && m_pHotGroupCaption == NULL && m_pClickedGroupCaption == NULL)
        return;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();

    CQelPTasksPaneGroup* pCaption = GroupCaptionHitTest(point);
    if (m_pHotGroupCaption != NULL && m_pHotGroupCaption == pCaption && pCaption == m_pClickedGroupCaption) {
        m_pClickedGroupCaption = NULL;
        m_pHotGroupCaption = NULL;
        CollapseExpandGroup(pCaption, FALSE);
        // The item under the cursor becomes hot again.
        SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
        return;
    }
    m_pClickedGroupCaption = NULL;
    if (m_pHotGroupCaption != NULL) RedrawRect(m_pHotGroupCaption->m_rect, RDW_INVALIDATE | RDW_ERASE);

    CQelPTasksPaneTask* pTask = TaskHitTest(point);
    const BOOL bClick = m_pHotTask != NULL && m_pHotTask == pTask && pTask == m_pClickedTask;
    if (m_pHotTask != NULL) RedrawRect(m_pHotTask->m_rect, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    m_pHotTask = NULL;
    m_pClickedTask = NULL;
    if (bClick) ClickTask(pTask);
}

void CQelPTasksPane::OnCancelMode() {
    CQelPDockingControlBar::OnCancelMode();
    if (m_pHotTask != NULL || m_pClickedTask != NULL) {
        const CRect rect = m_pHotTask != NULL ? m_pHotTask->m_rect : CRect(0, 0, 0, 0);
        m_pHotTask = m_pClickedTask = NULL;
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        RedrawRect(rect, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    if (m_pHotGroupCaption != NULL || m_pClickedGroupCaption != NULL) {
        const CRect rect = m_pHotGroupCaption != NULL ? m_pHotGroupCaption->m_rect : CRect(0, 0, 0, 0);
        m_pHotGroupCaption = m_pClickedGroupCaption = NULL;
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        RedrawRect(rect, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    m_pClickedTask = NULL;
    m_pClickedGroupCaption = NULL;
}

BOOL CQelPTasksPane::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const CQelPTasksPaneTask* pTask = TaskHitTest(point);
    const BOOL bHand = (m_pClickedTask != NULL && m_pClickedTask->m_bEnabled) || (pTask != NULL && pTask->m_bEnabled) ||
                       (m_bCanCollapse && (m_pClickedGroupCaption != NULL || GroupCaptionHitTest(point) != NULL));
    if (!bHand) return CQelPDockingControlBar::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(g_QelGlobalData.GetHandCursor());
    return TRUE;
}

void CQelPTasksPane::ClickTask(CQelPTasksPaneTask* pTask) {
    if (pTask == NULL || pTask->m_pGroup == NULL) return;
    const int nTask = pTask->m_pGroup->FindTask(pTask);
    const int nGroup = FindGroup(pTask->m_pGroup);
    OnClickTask(nGroup, nTask, pTask->m_uiCommandID, pTask->m_dwUserData);
}

// ---- Keyboard --------------------------------------------------------------------------------------------

BOOL CQelPTasksPane::PreTranslateMessage(MSG* pMsg) {
    int nGroup = -1, nTask = -1;
    switch (pMsg->message) {
    case WM_LBUTTONDBLCLK:
        // A double click in the pane does not float it; task windows keep theirs.
        if (!FindTaskByWindow(pMsg->hwnd, nGroup, nTask)) {
            CRect rectClient;
            GetClientRect(&rectClient);
            if (IsToolBox()) rectClient.DeflateRect(1, 1);
            CPoint point = pMsg->pt;
            ScreenToClient(&point);
            if (rectClient.PtInRect(point)) return TRUE;
        }
        break;
    case WM_KEYDOWN:
        if (pMsg->wParam == VK_TAB || !FindTaskByWindow(pMsg->hwnd, nGroup, nTask)) {
            if (QelActivePopupMenu != NULL && QelActivePopupMenu->GetSafeHwnd() != NULL &&
                CQelPDockingControlBar::PreTranslateMessage(pMsg))
                return TRUE;
            if (ProcessKeyboard((UINT)pMsg->wParam)) return TRUE;
        }
        break;
    default: break;
    }
    return CQelPDockingControlBar::PreTranslateMessage(pMsg);
}

BOOL CQelPTasksPane::ProcessKeyboard(UINT nKey) {
    if (::GetAsyncKeyState(VK_CONTROL) & 0x8000) return FALSE;
    switch (nKey) {
    case VK_TAB:
        if (::GetKeyState(VK_SHIFT) & 0x8000)
            FocusPreviousItem();
        else
            FocusNextItem();
        return TRUE;
    case VK_RETURN: return ActivateFocusedItem();
    case VK_UP: FocusPreviousItem(); return TRUE;
    case VK_DOWN: FocusNextItem(); return TRUE;
    case VK_LEFT:
    case VK_SUBTRACT:
        if (m_pFocusedGroup == NULL || m_pFocusedGroup->m_bIsCollapsed) return FALSE;
        CollapseExpandGroup(m_pFocusedGroup, TRUE);
        return TRUE;
    case VK_RIGHT:
    case VK_ADD:
        if (m_pFocusedGroup == NULL || !m_pFocusedGroup->m_bIsCollapsed) return FALSE;
        CollapseExpandGroup(m_pFocusedGroup, TRUE);
        return TRUE;
    default: return FALSE;
    }
}

CQelPTasksPaneGroup* CQelPTasksPane::FindNextGroup(CQelPTasksPaneGroup* pGroup, BOOL bForward) const {
    const CQelPTasksPanePage* pActive = ActivePage();
    BOOL bPassed = pGroup == NULL;
    POSITION pos = bForward ? m_lstGroups.GetHeadPosition() : m_lstGroups.GetTailPosition();
    while (pos != NULL) {
        CQelPTasksPaneGroup* p = (CQelPTasksPaneGroup*)(bForward ? m_lstGroups.GetNext(pos) : m_lstGroups.GetPrev(pos));
        if (p == pGroup) {
            bPassed = TRUE;
            continue;
        }
        // A hidden group with a caption shows nothing to focus.
        const BOOL bShows = p->m_bIsVisible || p->m_strName.IsEmpty();
        if (bPassed && p->m_pPage == pActive && bShows) return p;
    }
    return NULL;
}

CQelPTasksPaneTask* CQelPTasksPane::FindNextTask(CQelPTasksPaneGroup* pGroup, CQelPTasksPaneTask* pTask,
                                                 BOOL bForward) const {
    if (pGroup == NULL || IsShownCollapsed(pGroup)) return NULL;
    BOOL bPassed = pTask == NULL;
    POSITION pos = bForward ? pGroup->m_lstTasks.GetHeadPosition() : pGroup->m_lstTasks.GetTailPosition();
    while (pos != NULL) {
        CQelPTasksPaneTask* p =
            (CQelPTasksPaneTask*)(bForward ? pGroup->m_lstTasks.GetNext(pos) : pGroup->m_lstTasks.GetPrev(pos));
        if (!p->m_bEnabled || p->m_bIsSeparator || !p->m_bVisible) continue;
        if (bPassed) return p;
        if (p == pTask) bPassed = TRUE;
    }
    return NULL;
}

void CQelPTasksPane::FocusNextItem() {
    CQelPTasksPaneGroup* pGroup = NULL;
    CQelPTasksPaneTask* pTask = NULL;
    if (m_pFocusedTask != NULL) {
        pGroup = m_pFocusedTask->m_pGroup;
        pTask = FindNextTask(pGroup, m_pFocusedTask, TRUE);
    } else if (m_pFocusedGroup != NULL) {
        pGroup = m_pFocusedGroup;
        pTask = FindNextTask(pGroup, NULL, TRUE);
    }
    while (pTask == NULL) {
        pGroup = FindNextGroup(pGroup, TRUE);
        // A caption takes the focus; a group without one is crossed into its tasks.
        if (pGroup == NULL || !pGroup->m_strName.IsEmpty()) break;
        if (IsShownCollapsed(pGroup)) continue;
        pTask = FindNextTask(pGroup, NULL, TRUE);
    }
    SetFocusedItem(pTask, pGroup);
}

void CQelPTasksPane::FocusPreviousItem() {
    CQelPTasksPaneTask* pTask = m_pFocusedTask;
    CQelPTasksPaneGroup* pGroup = pTask != NULL ? pTask->m_pGroup : m_pFocusedGroup;
    for (;;) {
        if (pTask == NULL) pGroup = FindNextGroup(pGroup, FALSE);
        if (pGroup == NULL) break;
        pTask = IsShownCollapsed(pGroup) ? NULL : FindNextTask(pGroup, pTask, FALSE);
        if (!pGroup->m_strName.IsEmpty() || pTask != NULL) break;
    }
    if (!IsToolBox() && m_hwndHeader != NULL && ::IsWindow(m_hwndHeader) && m_pFocusedTask == NULL && pGroup == NULL &&
        m_pFocusedGroup != NULL) {
        // Back from the first caption: the header window takes the focus.
        m_pFocusedGroup = NULL;
        ::SetFocus(m_hwndHeader);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        NotifyAccessibleFocus(NULL);
        return;
    }
    SetFocusedItem(pTask, pGroup);
}

void CQelPTasksPane::ResetFocus() {
    m_pFocusedTask = NULL;
    m_pFocusedGroup = NULL;
    FocusNextItem();
}

void CQelPTasksPane::SetFocusedItem(CQelPTasksPaneTask* pTask, CQelPTasksPaneGroup* pGroup) {
    if (IsToolBox()) return;
    if (pTask != NULL) {
        if (pTask == m_pFocusedTask) return;
        m_pFocusedTask = pTask;
        m_pFocusedGroup = NULL;
    } else if (pGroup != NULL) {
        if (pGroup == m_pFocusedGroup && m_pFocusedTask == NULL) return;
        m_pFocusedGroup = pGroup;
        m_pFocusedTask = NULL;
    } else {
        return;
    }
    EnsureFocusedVisible();
    const HWND hFocus = ::GetFocus();
    if (hFocus != NULL && (hFocus == m_hWnd || ::IsChild(m_hWnd, hFocus))) {
        const HWND hwndTask = m_pFocusedTask != NULL ? m_pFocusedTask->m_hwndTask : NULL;
        if (hwndTask != NULL && ::IsChild(m_hWnd, hwndTask) && ::IsWindowEnabled(hwndTask) &&
            ::IsWindowVisible(hwndTask))
            ::SetFocus(hwndTask);
        else
            SetFocus();
    }
    Invalidate();
    NotifyAccessibleFocus(NULL);
}

BOOL CQelPTasksPane::ActivateFocusedItem() {
    if (m_pFocusedTask != NULL) {
        // A task disabled while it had the focus runs nothing.
        if (!m_pFocusedTask->m_bEnabled) return FALSE;
        ClickTask(m_pFocusedTask);
        return TRUE;
    }
    if (m_pFocusedGroup != NULL) {
        CollapseExpandGroup(m_pFocusedGroup, TRUE);
        return TRUE;
    }
    return FALSE;
}

void CQelPTasksPane::EnsureFocusedVisible() {
    int nTop = 0, nBottom = 0;
    if (m_pFocusedTask != NULL) {
        nTop = m_pFocusedTask->m_rect.top;
        nBottom = m_pFocusedTask->m_rect.bottom;
        if (m_pFocusedTask->m_hwndTask != NULL) {
            // A window task's rectangle was clipped to the tasks area.
            if (nTop > m_rectTasks.top + 1)
                nBottom = nTop + m_pFocusedTask->m_nWindowHeight;
            else if (nBottom < m_rectTasks.bottom)
                nTop = nBottom - m_pFocusedTask->m_nWindowHeight;
        }
    } else if (m_pFocusedGroup != NULL) {
        nTop = m_pFocusedGroup->m_rect.top;
        nBottom = m_pFocusedGroup->m_rect.bottom;
    } else {
        return;
    }
    const int rh = m_nRowHeight;
    if (rh <= 0) return;
    const int T = m_rectTasks.top, B = m_rectTasks.bottom;
    if (nBottom > B && nTop > T) {
        int n = (rh - B - 1 + nBottom) / rh;
        if (nTop - rh * n < T) n = (nTop - nTop % rh + rh - 1 - T) / rh;
        m_nScrollOffset += n;
    } else if (nTop < T && nBottom < B) {
        int n = (rh + T - 1 - nTop) / rh;
        if (nBottom + rh * n > B) n = (T - 1 + rh - nTop + nTop % rh) / rh;
        m_nScrollOffset = std::max(0, m_nScrollOffset - n);
    }
    AdjustLayoutAreas();
    RecalcLayout(FALSE);
    Invalidate();
    UpdateWindow();
}

// Forwards the current command to the pane's child that holds the focus;
// FALSE when the focus is not inside the pane.
static BOOL TasksPaneForwardToFocusedChild(CWnd* pPane) {
    HWND hwnd = ::GetFocus();
    const HWND hwndPane = pPane->GetSafeHwnd();
    if (hwnd == NULL || hwnd == hwndPane || !::IsChild(hwndPane, hwnd)) return FALSE;
    while (::GetParent(hwnd) != hwndPane) hwnd = ::GetParent(hwnd);
    const MSG* pMsg = pPane->GetCurrentMessage();
    ::SendMessage(hwnd, WM_COMMAND, pMsg->wParam, pMsg->lParam);
    return TRUE;
}

void CQelPTasksPane::OnOK() {
    if (IsToolBox()) return;
    TasksPaneForwardToFocusedChild(this);
}

BOOL CQelPTasksPane::OnCancel() {
    if (IsToolBox()) return TRUE;
    TasksPaneForwardToFocusedChild(this);
    CWnd* pFrame = GetTopLevelFrameOrOverride(this);
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return FALSE;
    return pFrame->SetFocus() != NULL;
}
