// The docking engine of a library frame (see the header).
#include <afxext.h>

#include "CQelPAutoHideDockBar.h"
#include "CQelPBarContainerManager.h"
#include "CQelPBaseControlBar.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPControlBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupMenu.h"
#include "CQelPReBar.h"
#include "CQelPSlider.h"
#include "CQelPSmartDockingManager.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPToolBar.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelRegisteredMessages.h"
#include "QelThemeTable.h"

int CQelPDockManager::m_nDockMode = QelDockingStandard;
int CQelPDockManager::m_nSmartDockingStyle = 0;
int CQelPDockManager::DockSensitivity = 15;
BOOL CQelPDockManager::LayoutSuspended = FALSE;
BOOL CQelPDockManager::RestoringLayout = FALSE;
BOOL CQelPDockManager::SavingLayout = FALSE;
BOOL CQelPDockManager::PanesHiding = FALSE;
BOOL CQelPDockManager::HideFloatingInOleMode = TRUE;

CQelPSmartDockingParams QelSmartDockingParams;

namespace {
// The alignments of the dock bars in the order they are created.
const DWORD kDockBarOrder[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};

// The rebar's band children that are library bars (of the exact class when
// one is given), appended to the list.
void CollectRebarBands(CQelPReBar* pRebar, CObList& lstBars, CRuntimeClass* pRTC) {
    const int nBands = (int)pRebar->SendMessage(RB_GETBANDCOUNT);
    for (int i = 0; i < nBands; i++) {
        REBARBANDINFOW rbbi = {};
        rbbi.cbSize = g_QelGlobalData.GetRebarBandInfoSize();
        rbbi.fMask = RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_IDEALSIZE;
        if (!pRebar->SendMessage(RB_GETBANDINFOW, i, (LPARAM)&rbbi) || rbbi.hwndChild == NULL) continue;
        CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, CWnd::FromHandlePermanent(rbbi.hwndChild));
        if (pBar != NULL && (pRTC == NULL || pBar->GetRuntimeClass() == pRTC)) lstBars.AddTail(pBar);
    }
}

BOOL PassesFilter(CObject* pObj, CRuntimeClass* pRTC) { return pRTC == NULL || pObj->GetRuntimeClass() == pRTC; }

}  // namespace

CQelPDockManager::CQelPDockManager()
    : AutoHideAlignment(0),
      SmartDocking(NULL),
      LastDragTarget(NULL),
      LastDragStatus(0),
      LastMergeTarget(NULL),
      DragTicks(0),
      MaximizeFloatingFrames(FALSE),
      MaximizeOnDoubleClick(FALSE),
      LayoutEnabled(TRUE),
      UpdatesLocked(FALSE),
      RelayoutSuspended(FALSE),
      ClientRectOverride(0, 0, 0, 0),
      Bars(10),
      AutoHideBars(10),
      MiniFrames(10),
      DockSite(NULL),
      InnerDockRect(0, 0, 0, 0),
      OuterDockRect(0, 0, 0, 0),
      EnabledDockAlignment(0),
      BarsHidden(FALSE),
      HiddenBars(10),
      InLayout(FALSE),
      InRelayout(FALSE),
      HiddenMiniFrames(10),
      HiddenPanes(10),
      MenuBars(10),
      MenuShown(FALSE),
      BarsMenuEnabled(FALSE),
      ToolbarsOnlyMenu(FALSE),
      IncludeRebarBands(FALSE),
      CustomizeCommand(0),
      PanesHidden(FALSE) {}

CQelPDockManager::~CQelPDockManager() { delete SmartDocking; }

// ---- Registration and lists ----------------------------------------------------------------

BOOL CQelPDockManager::SetOwnerFrame(CFrameWnd* pFrame) {
    DockSite = pFrame;
    return TRUE;
}

BOOL CQelPDockManager::EnableDocking(DWORD dwDockStyle) {
    if (DockSite == NULL || DockSite->GetSafeHwnd() == NULL) return FALSE;
    for (DWORD dwAlignment : kDockBarOrder) {
        if (!(dwDockStyle & dwAlignment) || FindDockBar(dwAlignment, TRUE) != NULL) continue;
        CQelPDockBar* pDockBar = new CQelPDockBar;
        // A window made and destroyed again inside a failed creation leaves
        // the object to be deleted here.
        pDockBar->m_bAutoDelete = FALSE;
        if (!pDockBar->Create(dwAlignment, CRect(0, 0, 0, 0), DockSite)) {
            delete pDockBar;
            return FALSE;
        }
        pDockBar->m_bAutoDelete = TRUE;
        // The dock bars stay behind the bars and panes laid out after them.
        POSITION posAfterDockBars = Bars.GetHeadPosition();
        while (posAfterDockBars != NULL && Bars.GetAt(posAfterDockBars)->IsKindOf(RUNTIME_CLASS(CQelPDockBar))) {
            Bars.GetNext(posAfterDockBars);
        }
        if (posAfterDockBars != NULL)
            Bars.InsertBefore(posAfterDockBars, pDockBar);
        else
            Bars.AddTail(pDockBar);
    }
    return TRUE;
}

BOOL CQelPDockManager::AddControlBar(CQelPBaseControlBar* pBar, BOOL bTail, BOOL bAutoHide,
                                     BOOL bInsertBeforeFirstAccepting) {
    if (pBar == NULL) return FALSE;
    CObList& list = bAutoHide ? AutoHideBars : Bars;
    if (list.Find(pBar) != NULL) return FALSE;
    if (bTail) {
        list.AddTail(pBar);
    } else if (bInsertBeforeFirstAccepting) {
        POSITION posInsert = NULL;
        for (POSITION pos = list.GetHeadPosition(); pos != NULL && posInsert == NULL;) {
            POSITION posCur = pos;
            CQelPBaseControlBar* pEntry = DYNAMIC_DOWNCAST(CQelPBaseControlBar, list.GetNext(pos));
            if (pEntry != NULL && pEntry->IsInsertBeforeTarget()) posInsert = posCur;
        }
        if (posInsert != NULL)
            list.InsertBefore(posInsert, pBar);
        else
            list.AddTail(pBar);
    } else {
        list.AddHead(pBar);
    }
    pBar->m_pDockSite = DockSite;
    return TRUE;
}

BOOL CQelPDockManager::InsertBarRelativeTo(CQelPBaseControlBar* pBar, CQelPBaseControlBar* pReference, BOOL bAfter) {
    if (pBar == NULL || Bars.Find(pBar) != NULL) return FALSE;
    POSITION pos = Bars.Find(pReference);
    if (pos == NULL) return FALSE;
    if (bAfter)
        Bars.InsertAfter(pos, pBar);
    else
        Bars.InsertBefore(pos, pBar);
    return TRUE;
}

void CQelPDockManager::RemoveBarFromDockList(CQelPBaseControlBar* pBar, BOOL bDestroy, BOOL bRecalc, BOOL bAutoHide,
                                             CQelPBaseControlBar* pReplacement) {
    CObList& list = bAutoHide ? AutoHideBars : Bars;
    POSITION pos = list.Find(pBar);
    if (pReplacement != NULL && list.Find(pReplacement) == NULL) {
        if (pos != NULL)
            list.InsertAfter(pos, pReplacement);
        else
            list.AddTail(pReplacement);
    }
    if (pos != NULL) list.RemoveAt(pos);
    if (bDestroy && pBar != NULL && pBar->GetSafeHwnd() != NULL) pBar->DestroyWindow();
    if (bRecalc) RecalcDockLayout(NULL);
}

BOOL CQelPDockManager::AddMiniFrame(CWnd* pMiniFrame) {
    if (pMiniFrame == NULL || MiniFrames.Find(pMiniFrame) != NULL) return FALSE;
    MiniFrames.AddTail(pMiniFrame);
    return TRUE;
}

BOOL CQelPDockManager::RemoveMiniFrame(CWnd* pMiniFrame) {
    POSITION pos = MiniFrames.Find(pMiniFrame);
    if (pos == NULL) return FALSE;
    MiniFrames.RemoveAt(pos);
    return TRUE;
}

// ---- Lookups ----------------------------------------------------------------------------------

CQelPBaseControlBar* CQelPDockManager::FindBarById(UINT uiID, BOOL bSearchMiniFrames) {
    // The auto-hidden panes first (each group's first pane).
    for (POSITION pos = AutoHideBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pPane = FirstAutoHidePane(AutoHideBars.GetNext(pos));
        if (pPane != NULL && (UINT)pPane->GetDlgCtrlID() == uiID) return pPane;
    }
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CQelPBaseControlBar* pEntry = (CQelPBaseControlBar*)Bars.GetNext(pos);
        if (pEntry->GetSafeHwnd() == NULL) continue;
        if ((UINT)pEntry->GetDlgCtrlID() == uiID) return pEntry;
        // A docked tabbed pane answers for the panes of its tabs.
        if (CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pEntry)) {
            CQelPBaseControlBar* pTab = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pTabbed->FindPaneByID(uiID));
            if (pTab != NULL) return pTab;
            continue;
        }
        if (CQelPDockBar* pDockBar = DYNAMIC_DOWNCAST(CQelPDockBar, pEntry)) {
            // Row by row, as the bars stand.
            for (POSITION posRow = pDockBar->GetRows().GetHeadPosition(); posRow != NULL;) {
                CQelPDockBarRow* pRow = (CQelPDockBarRow*)pDockBar->GetRows().GetNext(posRow);
                for (POSITION posBar = pRow->GetControlBars().GetHeadPosition(); posBar != NULL;) {
                    CQelPBaseControlBar* pBar = (CQelPBaseControlBar*)pRow->GetControlBars().GetNext(posBar);
                    if (pBar->GetSafeHwnd() != NULL && (UINT)pBar->GetDlgCtrlID() == uiID) return pBar;
                    if (pBar->IsKindOf(RUNTIME_CLASS(CQelPReBar))) {
                        CWnd* pChild = pBar->GetDlgItem(uiID);
                        CQelPBaseControlBar* pChildBar =
                            pChild != NULL
                                ? DYNAMIC_DOWNCAST(CQelPBaseControlBar, CWnd::FromHandlePermanent(pChild->m_hWnd))
                                : NULL;
                        if (pChildBar != NULL) return pChildBar;
                    }
                }
            }
        } else if (pEntry->IsKindOf(RUNTIME_CLASS(CQelPReBar))) {
            CWnd* pChild = pEntry->GetDlgItem(uiID);
            CQelPControlBar* pChildBar =
                pChild != NULL ? DYNAMIC_DOWNCAST(CQelPControlBar, CWnd::FromHandlePermanent(pChild->m_hWnd)) : NULL;
            if (pChildBar != NULL) return pChildBar;
        }
    }
    if (bSearchMiniFrames) {
        for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
            CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, MiniFrames.GetNext(pos));
            CQelPBaseControlBar* pBar = pFrame != NULL ? pFrame->GetControlBar() : NULL;
            if (pBar != NULL && pBar->GetSafeHwnd() != NULL && (UINT)pBar->GetDlgCtrlID() == uiID) return pBar;
        }
        // The other panes of multi-pane frames and the tabs of floating
        // tabbed panes are known by the floating frames' map.
        if (CQelPBaseControlBar* pBar = CQelPMiniFrameWnd::FindFloatingBarById(uiID)) return pBar;
    }
    return NULL;
}

CQelPDockBar* CQelPDockManager::FindDockBar(DWORD dwAlignment, BOOL bOuter) {
    dwAlignment &= CBRS_ALIGN_ANY;
    POSITION pos = bOuter ? Bars.GetHeadPosition() : Bars.GetTailPosition();
    while (pos != NULL) {
        CObject* pEntry = bOuter ? Bars.GetNext(pos) : Bars.GetPrev(pos);
        CQelPDockBar* pDockBar = DYNAMIC_DOWNCAST(CQelPDockBar, pEntry);
        // Auto-hide strips are found by FindAutoHideDockBar.
        if (pDockBar != NULL && pDockBar->IsKindOf(RUNTIME_CLASS(CQelPAutoHideDockBar))) continue;
        if (pDockBar != NULL && pDockBar->GetCurrentAlignment() == dwAlignment) return pDockBar;
    }
    return NULL;
}

CQelPDockBar* CQelPDockManager::FindDockBarByControlBar(CWnd* pBar) {
    if (pBar == NULL || pBar->GetSafeHwnd() == NULL) return NULL;
    const UINT nID = (UINT)pBar->GetDlgCtrlID();
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CQelPDockBar* pDockBar = DYNAMIC_DOWNCAST(CQelPDockBar, Bars.GetNext(pos));
        if (pDockBar != NULL && pDockBar->FindBarByID(nID) != NULL) return pDockBar;
    }
    return NULL;
}

void CQelPDockManager::CollectBars(CObList& lstBars, BOOL bIncludeAutoHide, CRuntimeClass* pRTCBarType,
                                   BOOL bIncludeTabs) {
    // A bar is listed once, however it is reached.
    auto add = [&lstBars, pRTCBarType](CObject* pBar) {
        if (pBar != NULL && PassesFilter(pBar, pRTCBarType) && lstBars.Find(pBar) == NULL) lstBars.AddTail(pBar);
    };
    // The panes of a tabbed pane's tabs (with bIncludeTabs).
    auto addTabs = [&add](CObject* pBar) {
        CQelPTabbedControlBar* pTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pBar);
        if (pTabbed == NULL) return FALSE;
        CObList lstTabs;
        pTabbed->GetPanes(lstTabs);
        for (POSITION pos = lstTabs.GetHeadPosition(); pos != NULL;) add(lstTabs.GetNext(pos));
        return TRUE;
    };

    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CObject* pEntry = Bars.GetNext(pos);
        if (CQelPDockBar* pDockBar = DYNAMIC_DOWNCAST(CQelPDockBar, pEntry)) {
            for (POSITION posBar = pDockBar->GetControlBars().GetHeadPosition(); posBar != NULL;)
                add(pDockBar->GetControlBars().GetNext(posBar));
        } else if (IncludeRebarBands && pEntry->IsKindOf(RUNTIME_CLASS(CQelPReBar))) {
            CollectRebarBands((CQelPReBar*)pEntry, lstBars, pRTCBarType);
        } else if (bIncludeTabs) {
            addTabs(pEntry);
        }
        add(pEntry);
    }
    // The first pane of every auto-hidden group.
    for (POSITION pos = AutoHideBars.GetHeadPosition(); pos != NULL && bIncludeAutoHide;)
        add(FirstAutoHidePane(AutoHideBars.GetNext(pos)));
    // Every bar of the frame's floating frames; a tabbed pane gives its tabs
    // instead of itself with bIncludeTabs.
    for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
        CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, MiniFrames.GetNext(pos));
        if (pFrame == NULL) continue;
        CObList lstFloating;
        if (CQelPMultiMiniFrameWnd* pMulti = DYNAMIC_DOWNCAST(CQelPMultiMiniFrameWnd, pFrame))
            lstFloating.AddTail(&pMulti->GetContainerManager().ControlBars);
        else if (CQelPBaseControlBar* pBar = pFrame->GetControlBar())
            lstFloating.AddTail(pBar);
        for (POSITION posBar = lstFloating.GetHeadPosition(); posBar != NULL;) {
            CObject* pBar = lstFloating.GetNext(posBar);
            if (!bIncludeTabs || !addTabs(pBar)) add(pBar);
        }
    }
}

CQelPBaseControlBar* CQelPDockManager::ControlBarAtPoint(CPoint pt, int nSensitivity, BOOL bExactBar,
                                                         CRuntimeClass* pRTCBarType, BOOL bVisibleOnly,
                                                         const CQelPBaseControlBar* pBarToExclude) {
    // ---- Smart docking: a highlighted edge marker docks at the frame edge, onto no bar ----
    const int nSmartMarker = GetSmartDockingMarker();
    if (nSmartMarker >= QelSDLeft && nSmartMarker <= QelSDBottom) return NULL;
    // ---- A floating frame over the docked bars answers for its own bars ----
    CQelPMiniFrameWnd* pExcludedFrame = pBarToExclude != NULL ? pBarToExclude->GetParentMiniFrame(TRUE) : NULL;
    if (CQelPMiniFrameWnd* pFrame = FindMiniFrameAtPoint(pt, pExcludedFrame, FALSE)) {
        CQelPBaseControlBar* pBar = pFrame->ControlBarFromPoint(pt, nSensitivity, bVisibleOnly);
        if (pBar != NULL && pBar != pBarToExclude && (pRTCBarType == NULL || pBar->IsKindOf(pRTCBarType))) return pBar;
    }
    // ---- Then the docked bars in their order ----
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CQelPBaseControlBar* pBar = (CQelPBaseControlBar*)Bars.GetNext(pos);
        if (pBar == pBarToExclude || pBar->GetSafeHwnd() == NULL) continue;
        if (pRTCBarType != NULL && !pBar->IsKindOf(pRTCBarType)) continue;
        if (bVisibleOnly && !pBar->IsVisible()) continue;
        CRect rect;
        pBar->GetWindowRect(&rect);
        if (!bExactBar) rect.InflateRect(nSensitivity, nSensitivity);
        if (rect.PtInRect(pt)) return pBar;
    }
    return NULL;
}

BOOL CQelPDockManager::IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuter) {
    if (DockSite == NULL || DockSite->GetSafeHwnd() == NULL) return FALSE;
    CRect rectOuter = OuterDockRect, rectInner = InnerDockRect;
    DockSite->ClientToScreen(&rectOuter);
    DockSite->ClientToScreen(&rectInner);
    dwBarAlignment = 0;
    if (g_QelGlobalUtils.GetDockAlignmentAtPoint(point, NULL, DockSensitivity, this, TRUE, dwBarAlignment,
                                                 EnabledDockAlignment, &rectOuter)) {
        bOuter = TRUE;
        return TRUE;
    }
    bOuter = FALSE;
    return g_QelGlobalUtils.GetDockAlignmentAtPoint(point, NULL, DockSensitivity, this, FALSE, dwBarAlignment,
                                                    EnabledDockAlignment, &rectInner);
}

BOOL CQelPDockManager::LimitToDockArea(RECT& rect, DWORD dwAlignment) {
    CRect rectBar(rect);
    const int nPercent = g_QelGlobalData.nMaxDockedPanePercent;
    dwAlignment &= CBRS_ALIGN_ANY;
    const BOOL bRTL = DockSite->GetSafeHwnd() != NULL && (DockSite->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    if (bRTL && (dwAlignment & CBRS_ORIENT_VERT))
        dwAlignment = dwAlignment == CBRS_ALIGN_LEFT ? CBRS_ALIGN_RIGHT : CBRS_ALIGN_LEFT;
    if (dwAlignment & CBRS_ORIENT_HORZ) {
        const int nLimit = InnerDockRect.Height() * nPercent / 100;
        if (rectBar.Height() < nLimit) return FALSE;
        if (dwAlignment == CBRS_ALIGN_TOP)
            rect.bottom = rect.top + nLimit;
        else
            rect.top = rect.bottom - nLimit;
        return TRUE;
    }
    const int nLimit = InnerDockRect.Width() * nPercent / 100;
    if (rectBar.Width() < nLimit) return FALSE;
    if (dwAlignment == CBRS_ALIGN_LEFT)
        rect.right = rect.left + nLimit;
    else
        rect.left = rect.right - nLimit;
    return TRUE;
}

void CQelPDockManager::EnableAutoHidePanes(DWORD dwAlignment) {
    AutoHideAlignment = dwAlignment & CBRS_ALIGN_ANY;
    CreateAutoHideDockBars(AutoHideAlignment);
}

// ---- Docking from code -----------------------------------------------------------------------

void CQelPDockManager::AttachBarToDockSite(CQelPControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
    if (pBar == NULL || Bars.IsEmpty()) return;
    pBar->UndockControlBar(TRUE);
    if (!pBar->CanBeResized() && !pBar->CanFloat()) {
        AddControlBar(pBar, TRUE);
        return;
    }
    if (CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar)) {
        // A pane docks at the frame edge of the dock bar's alignment.
        DWORD dwAlignment = pPane->GetCurrentAlignment();
        switch (nDockBarID) {
        case 0: break;
        case AFX_IDW_DOCKBAR_TOP: dwAlignment = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM; break;
        case AFX_IDW_DOCKBAR_BOTTOM: dwAlignment = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP; break;
        case AFX_IDW_DOCKBAR_LEFT: dwAlignment = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT; break;
        case AFX_IDW_DOCKBAR_RIGHT: dwAlignment = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT; break;
        default: return;
        }
        if ((pPane->GetEnabledAlignment() & dwAlignment & CBRS_ALIGN_ANY) == 0) return;
        pPane->DockToFrameWindow(dwAlignment, lpRect, 0, NULL, -1, FALSE);
        return;
    }
    if (pBar->DocksAsPane()) return;
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CQelPDockBar* pDockBar = DYNAMIC_DOWNCAST(CQelPDockBar, Bars.GetNext(pos));
        if (pDockBar == NULL || (nDockBarID != 0 && pDockBar->GetDockBarID() != nDockBarID)) continue;
        if (!pBar->CanDockTo(pDockBar) || !pDockBar->CanAcceptBar(pBar)) continue;
        CRect rectDock(0, 0, 0, 0);
        if (lpRect != NULL && !::IsRectEmpty(lpRect)) {
            // The place asked for is where the bar goes along its row.
            rectDock = *lpRect;
            CRect rectClient = rectDock;
            pDockBar->ScreenToClient(&rectClient);
            pBar->m_recentDockInfo.m_rectRecentDockedRect = rectClient;
        }
        pBar->DockControlBar(pDockBar, rectDock.IsRectEmpty() ? NULL : (LPCRECT)rectDock, 4);
        pBar->Invalidate();
        return;
    }
}

// ---- Layout ----------------------------------------------------------------------------------

CWnd* CQelPDockManager::TopLevelFrame() const { return GetTopLevelFrameOrOverride(DockSite); }

void CQelPDockManager::RecalcDockBarRows() {
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CQelPDockBar* pDockBar = DYNAMIC_DOWNCAST(CQelPDockBar, Bars.GetNext(pos));
        if (pDockBar == NULL || pDockBar->GetSafeHwnd() == NULL) continue;
        CRect rectClient;
        pDockBar->GetClientRect(&rectClient);
        pDockBar->RepositionBars(rectClient);
    }
    RecalcDockLayout(NULL);
}

BOOL CQelPDockManager::IsOleContainerMode() const {
    return DockSite != NULL && DockSite->IsKindOf(RUNTIME_CLASS(CQelPOleCntrFrameWnd));
}

void CQelPDockManager::RelayoutAll(BOOL) {
    if (LayoutSuspended || InRelayout || RelayoutSuspended || !LayoutEnabled) return;
    InRelayout = TRUE;
    const BOOL bOleMode = IsOleContainerMode();
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CQelPBaseControlBar* pBar = (CQelPBaseControlBar*)Bars.GetNext(pos);
        if (pBar->GetSafeHwnd() == NULL) continue;
        if (bOleMode && !(pBar->GetStyle() & WS_VISIBLE)) continue;
        pBar->OnRecalcLayoutNotice();
    }
    if (!bOleMode)
        for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
            CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, MiniFrames.GetNext(pos));
            if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->AdjustLayout();
        }
    RecalcDockLayout(NULL);
    InRelayout = FALSE;
}

void CQelPDockManager::AlignToWorkRect(CRect& rect, const CRect& rectWork, DWORD dwAlignment, BOOL bClamp) {
    const int cx = rect.Width(), cy = rect.Height();
    switch (dwAlignment) {
    case CBRS_ALIGN_LEFT: rect.SetRect(rectWork.left, rectWork.top, rectWork.left + cx, rectWork.bottom); break;
    case CBRS_ALIGN_TOP: rect.SetRect(rectWork.left, rectWork.top, rectWork.right, rectWork.top + cy); break;
    case CBRS_ALIGN_RIGHT: rect.SetRect(rectWork.right - cx, rectWork.top, rectWork.right, rectWork.bottom); break;
    default: rect.SetRect(rectWork.left, rectWork.bottom - cy, rectWork.right, rectWork.bottom); break;
    }
    if (!bClamp) return;
    if (dwAlignment & CBRS_ORIENT_HORZ) {
        if (rect.Height() <= rectWork.Height()) return;
        if (dwAlignment == CBRS_ALIGN_TOP)
            rect.bottom = rect.top + rectWork.Height();
        else
            rect.top = rect.bottom - rectWork.Height();
    } else {
        if (rect.Width() <= rectWork.Width()) return;
        if (dwAlignment == CBRS_ALIGN_LEFT)
            rect.right = rect.left + rectWork.Width();
        else
            rect.left = rect.right - rectWork.Width();
    }
}

void CQelPDockManager::RecalcDockLayout(HDWP hdwp) {
    if (LayoutSuspended || InLayout || DockSite == NULL || DockSite->GetSafeHwnd() == NULL) return;
    CWnd* pTop = TopLevelFrame();
    if (pTop != NULL && pTop->IsIconic()) return;
    CRect rectClient;
    DockSite->GetClientRect(&rectClient);
    if (!ClientRectOverride.IsRectEmpty()) rectClient = ClientRectOverride;
    InnerDockRect = rectClient;
    if (!LayoutEnabled || Bars.IsEmpty()) return;

    InLayout = TRUE;
    const BOOL bOleMode = IsOleContainerMode();
    const CRect rectOuterBefore = OuterDockRect;
    BOOL bOwnHdwp = FALSE;
    if (hdwp == NULL && !BarsHidden) {
        hdwp = ::BeginDeferWindowPos((int)Bars.GetCount());
        bOwnHdwp = hdwp != NULL;
    }

    CRect rectWork = rectClient;
    DockSite->ClientToScreen(&rectWork);
    // OuterDockRect is taken after the last dock bar.
    CObject* pLastDockBar = NULL;
    for (POSITION pos = Bars.GetTailPosition(); pos != NULL && pLastDockBar == NULL;) {
        CObject* pEntry = Bars.GetPrev(pos);
        if (pEntry->IsKindOf(RUNTIME_CLASS(CQelPDockBar))) pLastDockBar = pEntry;
    }
    BOOL bOuterTaken = FALSE;

    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CQelPBaseControlBar* pBar = (CQelPBaseControlBar*)Bars.GetNext(pos);
        if (pBar->GetSafeHwnd() == NULL) continue;
        CQelPDockBar* pDockBar = DYNAMIC_DOWNCAST(CQelPDockBar, pBar);
        if (!(pBar->GetStyle() & WS_VISIBLE)) {
            // A hidden control bar or slider takes no room; a hidden dock
            // bar keeps its place (its zero thickness) unless the bars are
            // hidden as a group.
            if (pBar->IsKindOf(RUNTIME_CLASS(CQelPControlBar)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPSlider))) continue;
            if (pDockBar != NULL && (BarsHidden || bOleMode || PanesHidden)) continue;
        }
        // A pane in a default slider's group is placed by its slider.
        CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pBar);
        if (pPane != NULL && pPane->GetDefaultSlider() != NULL) continue;
        const DWORD dwAlignment = pBar->GetCurrentAlignment();
        if (dwAlignment == 0) continue;
        const BOOL bHorz = (dwAlignment & CBRS_ORIENT_HORZ) != 0;
        const CSize size = pBar->CalcFixedLayout(FALSE, bHorz);
        CRect rect(0, 0, bHorz ? 0 : size.cx, bHorz ? size.cy : 0);
        AlignToWorkRect(rect, rectWork, dwAlignment, pBar->CanBeClampedToDockArea());

        if (pDockBar != NULL && (bHorz ? rect.Width() : rect.Height()) > 0)
            pDockBar->RepositionBars(CRect(0, 0, rect.Width(), rect.Height()));

        CRect rectOld;
        pBar->GetWindowRect(&rectOld);
        CRect rectClientCoords = rect;
        DockSite->ScreenToClient(&rectClientCoords);
        DockSite->ScreenToClient(&rectOld);
        if (CQelPSlider* pSlider = DYNAMIC_DOWNCAST(CQelPSlider, pBar))
            pSlider->RepositionBars(rect, hdwp);
        else
            hdwp = pBar->SetWindowPos(NULL, rectClientCoords.left, rectClientCoords.top, rectClientCoords.Width(),
                                      rectClientCoords.Height(), SWP_NOZORDER | SWP_NOACTIVATE, hdwp);
        if (pDockBar != NULL) {
            CPoint ptOffset(rectOld.left - rectClientCoords.left, rectOld.top - rectClientCoords.top);
            DockSite->SendMessage(QelM_ON_MOVE_DOCK_BAR, (WPARAM)pDockBar, (LPARAM)&ptOffset);
        }

        switch (dwAlignment) {
        case CBRS_ALIGN_TOP: rectWork.top += rect.Height(); break;
        case CBRS_ALIGN_BOTTOM: rectWork.bottom -= rect.Height(); break;
        case CBRS_ALIGN_LEFT: rectWork.left += rect.Width(); break;
        default: rectWork.right -= rect.Width(); break;
        }
        if (pBar == pLastDockBar) {
            OuterDockRect = rectWork;
            bOuterTaken = TRUE;
        }
    }

    InnerDockRect = rectWork;
    DockSite->ScreenToClient(&InnerDockRect);
    if (bOuterTaken && !OuterDockRect.IsRectEmpty() && !bOleMode)
        DockSite->ScreenToClient(&OuterDockRect);
    else
        OuterDockRect = InnerDockRect;

    // Auto-hide groups: shown panes slide away when the area changed; the
    // strips' corner offsets follow the strips of the other orientation.
    if (OuterDockRect != rectOuterBefore) HideAutoHideBars(NULL, TRUE);
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        if (CQelPAutoHideDockBar* pStrip = DYNAMIC_DOWNCAST(CQelPAutoHideDockBar, Bars.GetNext(pos))) {
            pStrip->m_nStartOffset = pStrip->m_nEndOffset = 0;
        }
    }
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        if (CQelPAutoHideDockBar* pStrip = DYNAMIC_DOWNCAST(CQelPAutoHideDockBar, Bars.GetNext(pos)))
            CalcAutoHideDockBarOffsets(pStrip);
    }

    if (bOwnHdwp) ::EndDeferWindowPos(hdwp);
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CQelPDockBar* pDockBar = DYNAMIC_DOWNCAST(CQelPDockBar, Bars.GetNext(pos));
        if (pDockBar != NULL && pDockBar->GetSafeHwnd() != NULL && pDockBar->GetCurrentAlignment() == CBRS_ALIGN_RIGHT)
            pDockBar->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
    // An OLE container's frame fits its document to what is left (this pass
    // is still marked running: the frame's own layout does not start it again).
    if (bOleMode) DockSite->RecalcLayout();
    InLayout = FALSE;
}

void CQelPDockManager::RefreshFrames() {
    const UINT nFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CWnd* pWnd = (CWnd*)Bars.GetNext(pos);
        if (pWnd->GetSafeHwnd() != NULL) pWnd->CWnd::SetWindowPos(NULL, 0, 0, 0, 0, nFlags);
    }
    for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pWnd = (CWnd*)MiniFrames.GetNext(pos);
        if (pWnd->GetSafeHwnd() != NULL) pWnd->SetWindowPos(NULL, 0, 0, 0, 0, nFlags);
    }
    // Each floating frame lays its bars out again in its new frame.
    for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
        CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, MiniFrames.GetNext(pos));
        if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->AdjustLayout();
    }
}

void CQelPDockManager::BringBarsToTop(DWORD dwAlignment, BOOL bSkipBarsAndSliders) {
    dwAlignment &= CBRS_ALIGN_ANY;
    for (POSITION pos = Bars.GetTailPosition(); pos != NULL;) {
        CQelPBaseControlBar* pBar = (CQelPBaseControlBar*)Bars.GetPrev(pos);
        if (pBar->GetSafeHwnd() == NULL) continue;
        if (bSkipBarsAndSliders) {
            if (pBar->IsKindOf(RUNTIME_CLASS(CQelPControlBar)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPSlider))) continue;
            bSkipBarsAndSliders = FALSE;
        }
        if (dwAlignment < CBRS_ALIGN_LEFT || pBar->GetCurrentAlignment() == dwAlignment) pBar->BringWindowToTop();
    }
}

// ---- Showing and hiding groups ---------------------------------------------------------------

void CQelPDockManager::ShowFloatingFrames(BOOL bHide) {
    const BOOL bOleMode = IsOleContainerMode();
    if (bHide) {
        if (!BarsHidden && !bOleMode) {
            HiddenBars.RemoveAll();
            if (HideFloatingInOleMode || !bOleMode) HideVisibleBars(AutoHideBars);
            HideVisibleBars(Bars);
        }
        BarsHidden = TRUE;
        return;
    }
    if (bOleMode) {
        BarsHidden = FALSE;
        return;
    }
    for (POSITION pos = HiddenBars.GetHeadPosition(); pos != NULL;) {
        CWnd* pWnd = (CWnd*)HiddenBars.GetNext(pos);
        if (pWnd->GetSafeHwnd() == NULL) continue;
        if (CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pWnd))
            pBar->ShowControlBar(TRUE, TRUE, FALSE);
        else
            pWnd->ShowWindow(SW_SHOWNOACTIVATE);
    }
    HiddenBars.RemoveAll();
    BarsHidden = FALSE;
}

void CQelPDockManager::HideVisibleBars(CObList& lstBars) {
    // An OLE container's frame keeps its panes, strips and floating frames
    // unless they are to be hidden there too.
    const BOOL bKeepPanes = IsOleContainerMode() && !HideFloatingInOleMode;
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, lstBars.GetNext(pos));
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL) continue;
        if (bKeepPanes &&
            (pBar->IsKindOf(RUNTIME_CLASS(CQelPDockingControlBar)) ||
             pBar->IsKindOf(RUNTIME_CLASS(CQelPAutoHideDockBar)) || pBar->IsKindOf(RUNTIME_CLASS(CQelPSlider))))
            continue;
        if (pBar->IsVisible() && pBar->AllowsHideAll()) {
            pBar->ShowControlBar(FALSE, TRUE, FALSE);
            HiddenBars.AddTail(pBar);
        }
    }
    if (bKeepPanes) return;
    for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pFrame = (CWnd*)MiniFrames.GetNext(pos);
        if (pFrame->GetSafeHwnd() != NULL && pFrame->IsWindowVisible()) {
            pFrame->ShowWindow(SW_HIDE);
            HiddenBars.AddTail(pFrame);
        }
    }
}

void CQelPDockManager::HideOrRestoreMiniFrames(BOOL bShow) {
    if (!bShow) {
        for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
            CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, MiniFrames.GetNext(pos));
            if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || !pFrame->IsWindowVisible()) continue;
            if (!QelIsKindOfName(DockSite, "CQelPMDIChildWnd") &&
                !QelIsKindOfName(pFrame->GetControlBar(), "CQelPBaseToolBar"))
                continue;
            pFrame->ShowWindow(SW_HIDE);
            if (HiddenMiniFrames.Find(pFrame->m_hWnd) == NULL) HiddenMiniFrames.AddTail(pFrame->m_hWnd);
        }
        return;
    }
    for (POSITION pos = HiddenMiniFrames.GetHeadPosition(); pos != NULL;) {
        HWND hwnd = HiddenMiniFrames.GetNext(pos);
        CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, CWnd::FromHandlePermanent(hwnd));
        if (::IsWindow(hwnd) && pFrame != NULL && pFrame->GetControlBar() != NULL)
            ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    }
    HiddenMiniFrames.RemoveAll();
}

void CQelPDockManager::HideOrRestoreAllMiniFrames(BOOL bShow) {
    if (!bShow) {
        for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
            CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, MiniFrames.GetNext(pos));
            if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL || !pFrame->IsWindowVisible()) continue;
            pFrame->ShowWindow(SW_HIDE);
            if (HiddenFloatingFrames.Find(pFrame->m_hWnd) == NULL) HiddenFloatingFrames.AddTail(pFrame->m_hWnd);
        }
        return;
    }
    for (POSITION pos = HiddenFloatingFrames.GetHeadPosition(); pos != NULL;) {
        HWND hwnd = HiddenFloatingFrames.GetNext(pos);
        CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, CWnd::FromHandlePermanent(hwnd));
        if (::IsWindow(hwnd) && pFrame != NULL && pFrame->HasBar() > 0) ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    }
    HiddenFloatingFrames.RemoveAll();
}

void CQelPDockManager::RedrawFloatingFrames() {
    for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pFrame = (CWnd*)MiniFrames.GetNext(pos);
        if (pFrame->GetSafeHwnd() != NULL && pFrame->IsWindowVisible())
            pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
    }
}

BOOL CQelPDockManager::HideOrRestorePanes(BOOL bRestore) {
    if (!bRestore && !PanesHidden) {
        HiddenPanes.RemoveAll();
        CObList lstBars;
        CollectBars(lstBars, TRUE, NULL, TRUE);
        PanesHiding = TRUE;
        LayoutSuspended = TRUE;
        for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
            CQelPBaseControlBar* pBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, lstBars.GetNext(pos));
            if (pBar == NULL || pBar->GetSafeHwnd() == NULL) continue;
            if ((pBar->GetControlBarStyle() & QelCBRS_CLOSE) && (pBar->IsVisible() || pBar->IsAutoHideMode())) {
                pBar->ShowControlBar(FALSE, TRUE, FALSE);
                HiddenPanes.AddTail(pBar->m_hWnd);
            }
        }
        PanesHiding = FALSE;
        LayoutSuspended = FALSE;
        PanesHidden = TRUE;
    } else if (bRestore && PanesHidden) {
        PanesHiding = TRUE;
        LayoutSuspended = TRUE;
        for (POSITION pos = HiddenPanes.GetHeadPosition(); pos != NULL;) {
            CQelPBaseControlBar* pBar =
                DYNAMIC_DOWNCAST(CQelPBaseControlBar, CWnd::FromHandlePermanent(HiddenPanes.GetNext(pos)));
            if (pBar != NULL) pBar->ShowControlBar(TRUE, TRUE, FALSE);
        }
        PanesHiding = FALSE;
        LayoutSuspended = FALSE;
        PanesHidden = FALSE;
    }
    RecalcDockLayout(NULL);
    return 0;
}

void CQelPDockManager::LockFrameUpdates(BOOL bLock) {
    if (DockSite == NULL || DockSite->GetSafeHwnd() == NULL) return;
    if (bLock) {
        if (UpdatesLocked || IsSmartDockingShown()) return;
        UpdatesLocked = ::LockWindowUpdate(DockSite->m_hWnd);
    } else {
        if (!UpdatesLocked) return;
        ::LockWindowUpdate(NULL);
        UpdatesLocked = FALSE;
    }
    // Windows lock one at a time: each one ends locked when asked (the
    // system keeps the last), all are validated and painted first.
    auto touch = [bLock](CWnd* pWnd) {
        if (pWnd->GetSafeHwnd() == NULL) return;
        pWnd->ValidateRect(NULL);
        pWnd->UpdateWindow();
        ::LockWindowUpdate(bLock ? pWnd->m_hWnd : NULL);
    };
    for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) touch((CWnd*)MiniFrames.GetNext(pos));
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) touch((CWnd*)Bars.GetNext(pos));
}

void CQelPDockManager::BroadcastToBars(UINT uMessage, WPARAM wParam, LPARAM lParam) {
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CWnd* pWnd = (CWnd*)Bars.GetNext(pos);
        if (pWnd->GetSafeHwnd() != NULL) pWnd->SendMessage(uMessage, wParam, lParam);
    }
    // An auto-hidden pane stands in no list but its group's.
    for (POSITION pos = AutoHideBars.GetHeadPosition(); pos != NULL;) {
        CQelPSlider* pSlider = DYNAMIC_DOWNCAST(CQelPSlider, AutoHideBars.GetNext(pos));
        CQelPBarContainerManager* pManager = pSlider != NULL ? pSlider->GetContainerManager() : NULL;
        CWnd* pPane = pManager != NULL ? pManager->GetFirstBar() : NULL;
        if (pPane != NULL && pPane->GetSafeHwnd() != NULL) pPane->SendMessage(uMessage, wParam, lParam);
    }
}

void CQelPDockManager::BroadcastToFloatingFrames(UINT uMessage, WPARAM wParam, LPARAM lParam) {
    for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
        CWnd* pWnd = (CWnd*)MiniFrames.GetNext(pos);
        if (pWnd->GetSafeHwnd() != NULL) pWnd->SendMessage(uMessage, wParam, lParam);
    }
}

// ---- Bars menu and commands -----------------------------------------------------------------

void CQelPDockManager::EnableBarsMenu(BOOL bEnable, UINT uiCustomizeCmd, LPCTSTR lpszCustomizeText, BOOL bToolbarsOnly,
                                      BOOL bIncludeRebarBands) {
    BarsMenuEnabled = bEnable;
    CustomizeCommand = uiCustomizeCmd;
    CustomizeLabel = lpszCustomizeText != NULL ? lpszCustomizeText : _T("");
    ToolbarsOnlyMenu = bToolbarsOnly;
    IncludeRebarBands = bIncludeRebarBands;
}

void CQelPDockManager::BuildBarsMenu(CMenu& menu, BOOL bToolbarsOnly) {
    MenuBars.RemoveAll();
    CObList lstBars;
    CollectBars(lstBars, TRUE, NULL, FALSE);
    // A bar of the collected list is listed when it shows on the pane menu
    // and can be closed; the tabs of a tabbed pane and the bands of a rebar
    // that qualifies only need to show on the menu.
    auto showsOnMenu = [](CQelPControlBar* pBar) {
        return pBar != NULL && pBar->GetSafeHwnd() != NULL && pBar->AllowsListing();
    };
    auto listed = [&showsOnMenu](CQelPControlBar* pBar) { return showsOnMenu(pBar) && pBar->CanBeClosed(); };
    BOOL bSeparatorDone = FALSE;
    // The panes' part of the menu begins with a separator after the toolbars,
    // placed before its first item.
    auto append = [this, &menu, &bSeparatorDone](CQelPControlBar* pBar, BOOL bPanes) {
        const UINT nID = (UINT)pBar->GetDlgCtrlID();
        CQelPControlBar* pKnown = NULL;
        if (MenuBars.Lookup(nID, pKnown)) return;
        if (bPanes && !bSeparatorDone) {
            if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
            bSeparatorDone = TRUE;
        }
        CString strName;
        pBar->GetBarName(strName);
        menu.AppendMenu(MF_STRING, nID, strName);
        MenuBars.SetAt(nID, pBar);
    };
    for (int nPass = 0; nPass < 2; nPass++) {
        if (nPass == 1 && bToolbarsOnly) break;
        const BOOL bPanes = nPass == 1;
        for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
            CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, lstBars.GetNext(pos));
            if (!listed(pBar)) continue;
            const BOOL bToolbar = pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar));
            if (bToolbar == bPanes) continue;
            // A tabbed pane stands for its tabs (an outlook bar for itself).
            CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pBar);
            if (pTabbed != NULL && (pTabbed->GetTabWindow() == NULL || !pTabbed->GetTabWindow()->IsOutlookWnd())) {
                for (int i = 0; i < pTabbed->GetTabCount(); i++) {
                    CQelPControlBar* pTab = DYNAMIC_DOWNCAST(CQelPControlBar, pTabbed->GetTabPane(i));
                    if (showsOnMenu(pTab)) append(pTab, bPanes);
                }
                continue;
            }
            if (CQelPReBar* pRebar = DYNAMIC_DOWNCAST(CQelPReBar, pBar)) {
                CObList lstBands;
                CollectRebarBands(pRebar, lstBands, NULL);
                for (POSITION posBand = lstBands.GetHeadPosition(); posBand != NULL;) {
                    CQelPControlBar* pBand = DYNAMIC_DOWNCAST(CQelPControlBar, lstBands.GetNext(posBand));
                    if (showsOnMenu(pBand)) append(pBand, bPanes);
                }
                continue;
            }
            append(pBar, bPanes);
        }
    }
    // The panes shown as tabbed documents of an MDI frame, then those whose
    // document closed (CQelPDockManagerDocuments.cpp): each is listed as it
    // is, so that a waiting pane is shown again from here whatever its style.
    if (!bToolbarsOnly) {
        CObList lstDocuments;
        CollectDocumentPanes(lstDocuments);
        for (POSITION pos = lstDocuments.GetHeadPosition(); pos != NULL;) {
            CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, lstDocuments.GetNext(pos));
            if (pBar != NULL && pBar->GetSafeHwnd() != NULL) append(pBar, TRUE);
        }
    }
    if (CustomizeCommand != 0) {
        if (menu.GetMenuItemCount() > 0) menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, CustomizeCommand, CustomizeLabel);
    }
}

BOOL CQelPDockManager::ShowBarsPopupMenu(CPoint point) {
    if (!BarsMenuEnabled) return FALSE;
    CWnd* pParent = TopLevelFrame();
    if (pParent == NULL) return FALSE;
    CMenu menu;
    if (!menu.CreatePopupMenu()) return FALSE;
    BuildBarsMenu(menu, ToolbarsOnlyMenu);
    CQelPPopupMenu* pPopup = new CQelPPopupMenu;
    pPopup->SetAutoDestroy(FALSE);
    MenuShown = TRUE;
    if (!pPopup->Create(pParent, point.x, point.y, menu.GetSafeHmenu())) {
        MenuShown = FALSE;
        return FALSE;
    }
    return TRUE;
}

BOOL CQelPDockManager::RouteBarCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO*) {
    if (!BarsMenuEnabled || MenuBars.IsEmpty()) return FALSE;
    if (nCode == (int)CN_UPDATE_COMMAND_UI && !MenuShown) return FALSE;
    CQelPControlBar* pBar = NULL;
    if (!MenuBars.Lookup(nID, pBar) || pBar == NULL) return FALSE;
    if (nCode == (int)CN_UPDATE_COMMAND_UI) {
        if (pExtra != NULL) ((CCmdUI*)pExtra)->SetCheck(pBar->IsVisible());
        return TRUE;
    }
    const BOOL bCommand = (nCode <= 0xFFFF || HIWORD(nCode) == WM_COMMAND) && pExtra == NULL;
    if (!bCommand) return TRUE;
    pBar->ShowControlBar(!pBar->IsVisible(), FALSE, TRUE);
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, GetTopLevelFrameOrOverride(pBar));
    if (pFrame != NULL)
        pFrame->RecalcLayout();
    else
        RelayoutAll();
    MenuBars.RemoveAll();
    return TRUE;
}

// ---- Process-wide mode ---------------------------------------------------------------------

void CQelPDockManager::SetDockingMode(int nMode, int nStyle) {
    if (nMode == QelDockingSmart) {
        m_nDockMode = QelDockingSmartStored;
        m_nSmartDockingStyle = nStyle;
        return;
    }
    m_nDockMode = nMode;
}

// ---- Smart-docking parameters ----------------------------------------------------------------

CQelPSmartDockingParams::CQelPSmartDockingParams()
    : m_sizeTotal(93, 93),
      m_nCentralGroupOffset(5),
      m_clrTransparent(RGB(255, 0, 255)),
      m_clrToneSrc(QelNoColor),
      m_clrToneDst(QelNoColor),
      m_uiMarkerBmpResID{0, 0, 0, 0, 0},
      m_uiMarkerLightBmpResID{0, 0, 0, 0, 0},
      m_uiBaseBmpResID(0),
      m_clrBaseBackground(QelNoColor),
      m_clrBaseBorder(QelNoColor),
      m_nReserved1(0),
      m_nReserved2(0),
      m_pRTCDockingManager(NULL) {}

CQelPSmartDockingParams::~CQelPSmartDockingParams() {}

UINT CQelPSmartDockingParams::GetBaseImageId(int nStyle) const {
    if (m_uiBaseBmpResID != 0) return m_uiBaseBmpResID;
    switch (nStyle) {
    case 2: return 0x42EF;
    case 3: return 0x42FA;
    case 4: return 0x438D;
    default: return 0;
    }
}
