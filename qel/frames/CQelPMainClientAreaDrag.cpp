// CQelPMainClientAreaWnd: dragging MDI tabs between groups and frames,
// splitting a group by a drop near its far edge, resizing the groups with
// the bar between them (see the header).
#include <afxres.h>

#include "CQelPDragRectWnd.h"
#include "CQelPMDIChildDragWnd.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPTabWnd.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

namespace {
const UINT kMoveCursorId = 17047;
const UINT kNoDropCursorId = 17048;

void LoadDragCursors() {
    // Missing cursors fall back to the arrow when set.
    if (CQelPMainClientAreaWnd::MoveCursor == NULL)
        CQelPMainClientAreaWnd::MoveCursor = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kMoveCursorId));
    if (CQelPMainClientAreaWnd::NoDropCursor == NULL)
        CQelPMainClientAreaWnd::NoDropCursor = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kNoDropCursorId));
}

void SetDragCursor(HCURSOR hCursor) { ::SetCursor(hCursor != NULL ? hCursor : ::LoadCursor(NULL, IDC_ARROW)); }

// A frame whose backstage view is open is no drop place for documents.
BOOL ShowsBackstage(const CQelPMDIFrameWnd* pFrame) {
    return pFrame != NULL && pFrame->m_Impl.m_pBackstageView != NULL &&
           pFrame->m_Impl.m_pBackstageView->GetSafeHwnd() != NULL;
}
}  // namespace

BOOL CQelPMainClientAreaWnd::IsTabDragActive() { return CQelPMDIChildDragWnd::ActiveDragWnd != NULL; }

CQelPTabWnd* CQelPMainClientAreaWnd::GetDraggingTabWnd() const {
    HWND hwndCapture = ::GetCapture();
    if (hwndCapture == NULL) return NULL;
    CQelPTabWnd* pTabWnd = DYNAMIC_DOWNCAST(CQelPTabWnd, CWnd::FromHandlePermanent(hwndCapture));
    if (pTabWnd == NULL || !IsTabGroup(pTabWnd) || !pTabWnd->IsDragging()) return NULL;
    return pTabWnd;
}

void CQelPMainClientAreaWnd::DrawDragRect(LPCRECT lpRect) {
    if (lpRect == NULL || ::IsRectEmpty(lpRect)) {
        if (DragRectWnd != NULL) {
            if (DragRectWnd->GetSafeHwnd() != NULL)
                DragRectWnd->DestroyWindow();  // deletes itself
            else
                delete DragRectWnd;
            DragRectWnd = NULL;
        }
        return;
    }
    if (CWnd* pFrame = GetParent()) pFrame->BringWindowToTop();
    if (DropTargetClient != NULL && DropTargetClient != m_hWnd) {
        CQelPMainClientAreaWnd* pOther =
            DYNAMIC_DOWNCAST(CQelPMainClientAreaWnd, CWnd::FromHandlePermanent(DropTargetClient));
        if (pOther != NULL) pOther->DrawDragRect(NULL);
    }
    DropTargetClient = m_hWnd;
    if (DragRectWnd != NULL && DragRectWnd->GetSafeHwnd() != NULL) {
        DragRectWnd->SetWindowPos(NULL, lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                                  lpRect->bottom - lpRect->top, SWP_NOZORDER | SWP_NOACTIVATE);
        DragRectWnd->RedrawWindow();
        return;
    }
    DragRectWnd = new CQelPDragRectWnd;
    if (!DragRectWnd->Create(*lpRect, this)) {
        delete DragRectWnd;
        DragRectWnd = NULL;
    }
}

void CQelPMainClientAreaWnd::HighlightAsDropTarget(CQelPMDIChildWnd* pChild) {
    if (pChild == NULL || ShowsBackstage(GetMDIFrame())) {
        DrawDragRect(NULL);
        DropRect.SetRectEmpty();
        return;
    }
    LoadDragCursors();
    CRect rect;
    GetClientRect(&rect);
    ClientToScreen(&rect);
    DrawDragRect(&rect);
    DropRect = rect;
    SetDragCursor(MoveCursor);
}

int CQelPMainClientAreaWnd::GetGroupMenuFlags() const {
    CQelPTabWnd* pGroup = GetGroupOfActiveChild();
    if (pGroup == NULL) return 0;
    int nFlags = 0;
    if (pGroup->GetTabsNum() >= 2) nFlags = Groups.GetCount() == 1 ? 3 : (Orientation == 1 ? 1 : 2);
    if (!Groups.IsEmpty() && Groups.GetHead() != pGroup) nFlags |= 4;
    if (!Groups.IsEmpty() && Groups.GetTail() != pGroup) nFlags |= 8;
    HWND hwndActive = (HWND)::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0);
    CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, CWnd::FromHandlePermanent(hwndActive));
    if (pChild != NULL && pChild->GetHostedPane() != NULL && !ShowsBackstage(GetMDIFrame())) nFlags |= 0x10;
    return nFlags;
}

// ---- The drag ----------------------------------------------------------------------------------

LRESULT CQelPMainClientAreaWnd::OnTabGroupMouseMove(WPARAM, LPARAM lParam) {
    CQelPTabWnd* pSource = DYNAMIC_DOWNCAST(CQelPTabWnd, CWnd::FromHandlePermanent(::GetCapture()));
    if (pSource == NULL || !IsTabGroup(pSource)) return 0;
    LoadDragCursors();
    DraggingLastTab = FALSE;
    if (Groups.GetCount() == 1 && pSource->GetTabsNum() == 1) {
        if (!TearOffEnabled) return 0;
        DraggingLastTab = TRUE;
    }
    if (TearOffEnabled && DragWnd == NULL) {
        CList<CQelPMDIChildWnd*, CQelPMDIChildWnd*> lstChildren;
        CList<int, int> lstSelected;
        pSource->GetSelectedTabs(lstSelected);
        if (lstSelected.IsEmpty() && pSource->GetActiveTab() >= 0) lstSelected.AddTail(pSource->GetActiveTab());
        for (POSITION pos = lstSelected.GetHeadPosition(); pos != NULL;) {
            CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pSource->GetTabWnd(lstSelected.GetNext(pos)));
            if (pChild != NULL && pChild->CanBeTornOff()) lstChildren.AddTail(pChild);
        }
        if (!lstChildren.IsEmpty()) {
            DragWnd = new CQelPMDIChildDragWnd;
            if (!DragWnd->Create(lstChildren, pSource)) {
                delete DragWnd;
                DragWnd = NULL;
            }
            DropTargetClient = m_hWnd;
        }
    }
    CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    if (pSource->IsPtInTabArea(point) && DropTargetClient == m_hWnd) {
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        DrawDragRect(NULL);
        DropRect.SetRectEmpty();
        if (DragWnd != NULL && DragWnd->GetSafeHwnd() != NULL) DragWnd->ShowWindow(SW_HIDE);
        return 0;
    }
    CPoint ptScreen = point;
    pSource->ClientToScreen(&ptScreen);
    CRect rectClient;
    GetWindowRect(&rectClient);
    BOOL bOverTarget = FALSE;
    if (DragWnd != NULL && DragWnd->m_hwndTargetClient != NULL) {
        CRect rectTarget;
        ::GetWindowRect(::GetParent(DragWnd->m_hwndTargetClient), &rectTarget);
        bOverTarget = rectTarget.PtInRect(ptScreen);
    }
    if (!rectClient.PtInRect(ptScreen) || bOverTarget) {
        DrawDragRect(NULL);
        DropRect.SetRectEmpty();
        if (DragWnd != NULL && DragWnd->GetSafeHwnd() != NULL)
            DragWnd->MoveToCursor();
        else
            SetDragCursor(NoDropCursor);
        return 1;
    }
    SetDragCursor(MoveCursor);
    CQelPTabWnd* pTarget = GroupFromPoint(ptScreen);
    if (pTarget == NULL) {
        DrawDragRect(NULL);
        if (DragWnd != NULL && DragWnd->GetSafeHwnd() != NULL) DragWnd->MoveToCursor();
        return 0;
    }
    if (!DraggingLastTab) {
        CRect rectTarget;
        pTarget->GetWindowRect(&rectTarget);
        BOOL bVertical;
        if (Orientation == 1)
            bVertical = TRUE;
        else if (Orientation == 2)
            bVertical = FALSE;
        else
            bVertical = (rectTarget.right - ptScreen.x) < (rectTarget.bottom - ptScreen.y);
        CRect rectZone = rectTarget;
        CRect rectNew = rectTarget;
        if (bVertical) {
            rectZone.left = rectZone.right - NewGroupZone;
            rectNew.left = rectNew.CenterPoint().x;
        } else {
            rectZone.top = rectZone.bottom - NewGroupZone;
            rectNew.top = rectNew.CenterPoint().y;
        }
        CRect rectProposed;
        if (!rectZone.PtInRect(ptScreen)) {
            CPoint ptInTarget = ptScreen;
            pTarget->ScreenToClient(&ptInTarget);
            if (pTarget != pSource && pTarget->IsPtInTabArea(ptInTarget)) {
                rectProposed = pTarget->GetTabsArea();
                pTarget->ClientToScreen(&rectProposed);
            }
        } else if (!(pTarget == pSource && pSource->GetTabsNum() == 1)) {
            rectProposed = rectNew;
        }
        DrawDragRect(&rectProposed);
        DropVertical = bVertical ? 1 : 0;
        DropRect = rectProposed;
    }
    if (DragWnd != NULL && DragWnd->GetSafeHwnd() != NULL) DragWnd->ShowWindow(SW_HIDE);
    return 1;
}

// The drag image's window deletes its object when it goes; one never made is
// deleted here.
void CQelPMainClientAreaWnd::DestroyDragWnd() {
    if (DragWnd == NULL) return;
    if (DragWnd->GetSafeHwnd() != NULL)
        DragWnd->DestroyWindow();
    else
        delete DragWnd;
    DragWnd = NULL;
}

LRESULT CQelPMainClientAreaWnd::OnCancelTabMove(WPARAM, LPARAM) {
    DestroyDragWnd();
    DrawDragRect(NULL);
    DropRect.SetRectEmpty();
    DropTargetClient = NULL;
    return 0;
}

LRESULT CQelPMainClientAreaWnd::OnMoveTabComplete(WPARAM wParam, LPARAM lParam) {
    CQelPTabWnd* pSource = DYNAMIC_DOWNCAST(CQelPTabWnd, (CObject*)wParam);
    const CRect rectDrop = DropRect;
    DropRect.SetRectEmpty();
    DrawDragRect(NULL);
    DropTargetClient = NULL;
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    if (DragWnd != NULL) {
        // A tear-off ends: the documents go to the frame under the cursor, or
        // all into one new detached frame where the drag image lies.
        BOOL bMoved = FALSE;
        if (DragWnd->GetSafeHwnd() != NULL && DragWnd->IsWindowVisible()) {
            CQelPMDIFrameWnd* pTarget = NULL;
            if (DragWnd->m_hwndTargetClient != NULL && ::IsWindow(DragWnd->m_hwndTargetClient))
                pTarget = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd,
                                           CWnd::FromHandlePermanent(::GetParent(DragWnd->m_hwndTargetClient)));
            if (ShowsBackstage(pTarget)) pTarget = NULL;
            if (pTarget != NULL) {
                pTarget->m_wndClientArea.HighlightAsDropTarget(NULL);
                pTarget->LockWindowUpdate();
            }
            CRect rectImage;
            DragWnd->GetWindowRect(&rectImage);
            CQelPMDIFrameWnd* pSourceFrame = GetMDIFrame();
            for (POSITION pos = DragWnd->m_lstChildren.GetHeadPosition(); pos != NULL;) {
                CQelPMDIChildWnd* pChild = DragWnd->m_lstChildren.GetNext(pos);
                if (pChild == NULL || pChild->GetSafeHwnd() == NULL) continue;
                if (pTarget == NULL) {
                    if (pSourceFrame == NULL) break;
                    CRect rectFrame = rectImage;
                    rectFrame.top -= ::GetSystemMetrics(SM_CYCAPTION);
                    rectFrame.InflateRect(::GetSystemMetrics(SM_CXFRAME), ::GetSystemMetrics(SM_CYFRAME));
                    pTarget = pSourceFrame->CreateDetachedFrame(pChild, rectFrame);
                    if (pTarget == NULL) break;
                    pTarget->LockWindowUpdate();
                    bMoved = TRUE;
                } else {
                    bMoved |= pTarget->AttachMDIChild(pChild);
                }
            }
            if (pTarget != NULL && pTarget->GetSafeHwnd() != NULL) {
                pTarget->UnlockWindowUpdate();
                pTarget->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
            }
        }
        DestroyDragWnd();
        if (bMoved) return 0;
    }
    if (DraggingLastTab || pSource == NULL) return 0;
    CPoint ptScreen(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    pSource->ClientToScreen(&ptScreen);
    CQelPTabWnd* pTarget = GroupFromPoint(ptScreen);
    if (pTarget == NULL) return 0;
    if (rectDrop.IsRectEmpty()) {
        CQelPMDIFrameWnd* pFrame = GetMDIFrame();
        CPoint ptCursor;
        ::GetCursorPos(&ptCursor);
        if (pFrame != NULL && pFrame->OnShowMDITabContextMenu(ptCursor, GetGroupMenuFlags(), TRUE)) return 0;
    }
    CQelPTabWnd* pDestination = pTarget;
    if (!rectDrop.IsRectEmpty()) {
        CRect rectTabs = pTarget->GetTabsArea();
        pTarget->ClientToScreen(&rectTabs);
        if (rectDrop != rectTabs) {
            CRect rectNew = rectDrop;
            ScreenToClient(&rectNew);
            pDestination = AddTabGroup(pTarget, rectNew, DropVertical);
        }
    } else if (pTarget == pSource && pSource->GetTabsNum() >= 2) {
        CRect rectGroup;
        pSource->GetWindowRect(&rectGroup);
        ScreenToClient(&rectGroup);
        const BOOL bVertical = Orientation != 2;
        CRect rectNew = rectGroup;
        if (bVertical)
            rectNew.left = rectGroup.CenterPoint().x;
        else
            rectNew.top = rectGroup.CenterPoint().y;
        pDestination = AddTabGroup(pSource, rectNew, bVertical);
    }
    // Released over another group with no place shown and no menu: the tab
    // goes into the group under the point.
    if (pDestination != NULL && pDestination != pSource) MoveTabsToGroup(pSource, pDestination, -1);
    return 0;
}

BOOL CQelPMainClientAreaWnd::MoveTabsToGroup(CQelPTabWnd* pFrom, CQelPTabWnd* pTo, int nTab) {
    if (pFrom == NULL || pTo == NULL) return FALSE;
    if (nTab == -1 && Options.MultiSelect && pFrom->GetSelectedTabsCount() > 0) {
        CList<int, int> lstSelected;
        pFrom->GetSelectedTabs(lstSelected);
        CList<HWND, HWND> lstWnds;
        for (POSITION pos = lstSelected.GetHeadPosition(); pos != NULL;) {
            CWnd* pWnd = pFrom->GetTabWnd(lstSelected.GetNext(pos));
            if (pWnd != NULL) lstWnds.AddTail(pWnd->GetSafeHwnd());
        }
        SetRedraw(FALSE);
        BOOL bResult = TRUE;
        for (POSITION pos = lstWnds.GetHeadPosition(); pos != NULL;) {
            const int iTab = pFrom->GetTabFromHwnd(lstWnds.GetNext(pos));
            if (iTab < 0 || !MoveTabsToGroup(pFrom, pTo, iTab)) bResult = FALSE;
            if (Groups.Find(pFrom) == NULL) break;
        }
        SetRedraw(TRUE);
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        UpdateTabs(FALSE);
        return bResult;
    }
    if (nTab == -1) nTab = pFrom->GetActiveTab();
    if (nTab < 0 || nTab >= pFrom->GetTabsNum()) return FALSE;
    CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pFrom->GetTabWnd(nTab));
    if (pChild == NULL) return FALSE;
    CString strLabel;
    pFrom->GetTabLabel(nTab, strLabel);
    const COLORREF clrBk = pFrom->GetTabBkColor(nTab);
    const COLORREF clrText = pFrom->GetTabTextColor(nTab);
    pFrom->RemoveTab(nTab);
    pChild->SetRelatedTabGroup(pTo);
    pTo->AddTab(pChild, strLabel, (UINT)-1, TRUE);
    const int iNew = pTo->GetTabsNum() - 1;
    pTo->SetTabBkColor(iNew, clrBk);
    pTo->SetTabTextColor(iNew, clrText);
    if (pFrom->GetTabsNum() > 0) {
        AdjustMDIChildren(pFrom);
    } else {
        RemoveTabGroup(pFrom);
        UpdateMDITabbedGroups(FALSE);
    }
    AdjustMDIChildren(pTo);
    pTo->SetActiveTab(iNew);
    ::SendMessageW(m_hWnd, WM_MDIACTIVATE, (WPARAM)pChild->GetSafeHwnd(), 0);
    if (CWnd* pFrame = GetParent()) pFrame->SendMessage(QelM_ON_MOVETOTABGROUP, (WPARAM)pFrom, (LPARAM)pTo);
    return TRUE;
}

// ---- Resizing the groups ------------------------------------------------------------------------

LRESULT CQelPMainClientAreaWnd::OnGetDragBounds(WPARAM wParam, LPARAM lParam) {
    CQelPTabWnd* pGroup = DYNAMIC_DOWNCAST(CQelPTabWnd, (CObject*)wParam);
    LPRECT lpBounds = (LPRECT)lParam;
    if (!IsMDITabbedGroup() || pGroup == NULL || lpBounds == NULL) return 0;
    CQelPTabWnd* pNext = GetNextGroup(pGroup);
    if (pNext == NULL) return 0;
    CRect rectGroup, rectNext;
    pGroup->GetWindowRect(&rectGroup);
    pNext->GetWindowRect(&rectNext);
    CRect rectBounds;
    rectBounds.UnionRect(&rectGroup, &rectNext);
    if (Orientation == 1) {
        rectBounds.left += MinGroupSize;
        rectBounds.right -= MinGroupSize;
    } else {
        rectBounds.top += MinGroupSize;
        rectBounds.bottom -= MinGroupSize;
    }
    *lpBounds = rectBounds;
    return 1;
}

LRESULT CQelPMainClientAreaWnd::OnDragComplete(WPARAM wParam, LPARAM lParam) {
    CQelPTabWnd* pGroup = DYNAMIC_DOWNCAST(CQelPTabWnd, (CObject*)wParam);
    LPCRECT lpRect = (LPCRECT)lParam;
    if (!IsMDITabbedGroup() || pGroup == NULL || lpRect == NULL) return 0;
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    DrawDragRect(NULL);
    CQelPTabWnd* pNext = GetNextGroup(pGroup);
    ResizingGroups = TRUE;
    CRect rectNew = *lpRect;
    ScreenToClient(&rectNew);
    CRect rectGroup;
    pGroup->GetWindowRect(&rectGroup);
    ScreenToClient(&rectGroup);
    if (Orientation == 1)
        rectGroup.right = rectNew.right;
    else
        rectGroup.bottom = rectNew.bottom;
    pGroup->SetWindowPos(NULL, rectGroup.left, rectGroup.top, rectGroup.Width(), rectGroup.Height(),
                         SWP_NOZORDER | SWP_NOACTIVATE);
    AdjustMDIChildren(pGroup);
    pGroup->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    if (pNext != NULL) {
        CRect rectNext;
        pNext->GetWindowRect(&rectNext);
        ScreenToClient(&rectNext);
        if (Orientation == 1)
            rectNext.left = rectNew.right;
        else
            rectNext.top = rectNew.bottom;
        pNext->SetWindowPos(NULL, rectNext.left, rectNext.top, rectNext.Width(), rectNext.Height(),
                            SWP_NOZORDER | SWP_NOACTIVATE);
        AdjustMDIChildren(pNext);
        pNext->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_FRAME);
    }
    ResizingGroups = FALSE;
    return 0;
}
