// The dock manager's saved docking layout: the registry value
// "DockingCBAndSliders", an archive of five sections written and read by
// Serialize (see CQelPDockManager.h):
//
//   1. tabbed panes that cannot float: int count; per pane its control id
//      and its tab window's record
//   2. docked panes and groups, in the reverse order of the bar list: int
//      count; per item int kind 1 with the pane's id (-1 and the id of its
//      first tab for a tabbed pane), or kind 0 with a default slider's record
//      (which carries its group)
//   3. floating frames that hold a bar: int count; each as an archived object
//   4. auto-hidden panes: int count; per pane one QelP_AUTOHIDEBAR_SAVE_INFO
//   5. document panes: int count; per entry the pane's id (-1: no pane); read
//      only with a workspace data version of 0x90200 or more
//
// Loading fills the Loaded lists only; ApplyLoadedState turns them into the
// layout once every bar of the frame exists.
#include <afxext.h>

#include "CQelPAutoHideToolBar.h"
#include "CQelPBarContainer.h"
#include "CQelPBarContainerManager.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPBaseToolBar.h"
#include "CQelPDockBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPMultiMiniFrameWnd.h"
#include "CQelPRegistry.h"
#include "CQelPSlider.h"
#include "CQelPTabWnd.h"
#include "CQelPToolBar.h"
#include "CQelPWorkspace.h"
#include "QelRegisteredMessages.h"

static_assert(sizeof(int) == 4 && sizeof(DWORD) == 4 && sizeof(LONG) == 4, "the layout's integers are 4 bytes");

namespace {
const TCHAR kDockManagersSection[] = _T("QelPDockManagers");
const TCHAR kValue[] = _T("DockingCBAndSliders");
const int kDocumentPanesVersion = 0x90200;

// The workspace's stored data version allows the document-pane section
// (the last one: a reader that leaves it stays in step). Without a
// workspace, or before it read a version (-1), the section is not read.
BOOL ReadsDocumentPanes() {
    CQelPWorkspace* pWorkspace = GetWorkspace();
    return pWorkspace != NULL && pWorkspace->GetDataVersion() >= kDocumentPanesVersion;
}

// A pane leaves the tabbed pane that holds it: it takes the dock site as its
// parent again, with its caption, shown. It changes parent first: the
// tabbed pane destroys itself when its last tab leaves, and would take a
// window still inside it along.
void TakeOutOfTabbedBar(CQelPDockingControlBar* pPane, CWnd* pDockSite) {
    CQelPBaseTabbedBar* pOwner = pPane->GetParentTabbedBar();
    if (pOwner == NULL) return;
    if (pDockSite != NULL) pPane->SetParent(pDockSite);
    pOwner->RemovePane(pPane);
    pPane->EnableGripper(TRUE);
    pPane->ShowWindow(SW_SHOW);
}

// A pane that a loaded floating frame takes: out of a tabbed pane, out of
// auto-hide mode, and floating on its own (at its window rectangle) when it
// is docked, so that the loaded frame takes it from that frame.
void FreeForFloatingFrame(CQelPDockingControlBar* pPane, CWnd* pDockSite) {
    if (pPane == NULL || pPane->GetSafeHwnd() == NULL || !pPane->CanFloat()) return;
    TakeOutOfTabbedBar(pPane, pDockSite);
    if (pPane->IsAutoHideMode()) pPane->SetAutoHideMode(FALSE, pPane->GetCurrentAlignment());
    if (pPane->GetParentMiniFrame(TRUE) != NULL) return;
    CRect rect;
    pPane->GetWindowRect(&rect);
    pPane->FloatControlBar(rect, 3, false);
}

// The id of a tabbed pane's first tab, 0 without tabs.
int FirstTabID(CQelPBaseTabbedBar* pTabbed) {
    CWnd* pFirst = pTabbed->GetTabPane(0);
    return pFirst->GetSafeHwnd() != NULL ? pFirst->GetDlgCtrlID() : 0;
}
}  // namespace

// ---- One auto-hidden pane -----------------------------------------------------------------------------------

QelP_AUTOHIDEBAR_SAVE_INFO::QelP_AUTOHIDEBAR_SAVE_INFO()
    : m_nBarID(-1),
      m_dwBarAlignment(0),
      m_bIsVisible(FALSE),
      m_rectBar(0, 0, 0, 0),
      m_bFirstInGroup(TRUE),
      m_bLastInGroup(TRUE),
      m_bActiveInGroup(TRUE),
      m_pSavedBar(NULL) {}

QelP_AUTOHIDEBAR_SAVE_INFO& QelP_AUTOHIDEBAR_SAVE_INFO::operator=(const QelP_AUTOHIDEBAR_SAVE_INFO& src) {
    if (this == &src) return *this;
    m_nBarID = src.m_nBarID;
    m_dwBarAlignment = src.m_dwBarAlignment;
    m_bIsVisible = src.m_bIsVisible;
    m_lstSiblingBars.RemoveAll();
    m_lstSiblingBars.AddTail(const_cast<CList<UINT, UINT>*>(&src.m_lstSiblingBars));
    m_rectBar = src.m_rectBar;
    m_bFirstInGroup = src.m_bFirstInGroup;
    m_bLastInGroup = src.m_bLastInGroup;
    m_bActiveInGroup = src.m_bActiveInGroup;
    m_pSavedBar = src.m_pSavedBar;
    return *this;
}

void QelP_AUTOHIDEBAR_SAVE_INFO::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << (int)m_nBarID << (int)m_dwBarAlignment << (int)m_bIsVisible << (int)0;
        RECT rect = m_rectBar;
        ar.Write(&rect, sizeof(rect));
        ar << (int)m_bFirstInGroup << (int)m_bLastInGroup << (int)m_bActiveInGroup;
        return;
    }
    int nValue = 0;
    ar >> m_nBarID;
    ar >> nValue;
    m_dwBarAlignment = (DWORD)nValue;
    ar >> nValue;
    m_bIsVisible = nValue;
    int nCount = 0;
    ar >> nCount;
    for (int i = 0; i < nCount; i++) {
        ar >> nValue;
        if (nValue != -1) m_lstSiblingBars.AddTail((UINT)nValue);
    }
    RECT rect = {};
    if (ar.Read(&rect, sizeof(rect)) != sizeof(rect))
        AfxThrowArchiveException(CArchiveException::endOfFile, ar.m_strFileName);
    m_rectBar = rect;
    ar >> m_bFirstInGroup >> m_bLastInGroup >> m_bActiveInGroup;
}

static_assert(sizeof(RECT) == 16, "the auto-hide record's rectangle is 16 bytes");

// ---- Registry -----------------------------------------------------------------------------------------------

CString CQelPDockManager::GetLayoutKey(LPCTSTR lpszProfileName, UINT uiID) const {
    CString strKey;
    strKey.Format(_T("%sQelPDockManager-%d"), (LPCTSTR)BuildRegistryPath(kDockManagersSection, lpszProfileName),
                  (int)uiID);
    return strKey;
}

BOOL CQelPDockManager::SaveState(LPCTSTR lpszProfileName, UINT uiID) {
    SavingLayout = TRUE;
    const CString strKey = GetLayoutKey(lpszProfileName, uiID);

    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, Bars.GetNext(pos));
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL) continue;
        if (pBar->IsKindOf(RUNTIME_CLASS(CQelPDockingControlBar)) || !pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar)))
            pBar->SaveState(lpszProfileName, -1, (UINT)-1);
    }
    // The first pane of every auto-hidden group and the bars of the floating frames.
    for (POSITION pos = AutoHideBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pPane = FirstAutoHidePane(AutoHideBars.GetNext(pos));
        if (pPane != NULL) pPane->SaveState(lpszProfileName, -1, (UINT)-1);
    }
    for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
        CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, MiniFrames.GetNext(pos));
        if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->SaveState(lpszProfileName, (UINT)-1);
    }

    BOOL bResult = FALSE;
    try {
        CMemFile file(1024);
        {
            CArchive ar(&file, CArchive::store, 4096);
            Serialize(ar);
            ar.Flush();
            ar.Close();
        }
        const UINT nSize = (UINT)file.GetLength();
        BYTE* pData = file.Detach();
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
        if (pReg != NULL && pReg->CreateKey(strKey)) bResult = pReg->WriteBinary(kValue, pData, nSize);
        free(pData);
    } catch (CMemoryException* e) {
        e->Delete();
        bResult = FALSE;
    }
    SavingLayout = FALSE;
    return bResult;
}

BOOL CQelPDockManager::LoadState(LPCTSTR lpszProfileName, UINT uiID) {
    const CString strKey = GetLayoutKey(lpszProfileName, uiID);
    for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, Bars.GetNext(pos));
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL) continue;
        if (pBar->IsKindOf(RUNTIME_CLASS(CQelPDockingControlBar)) || !pBar->IsKindOf(RUNTIME_CLASS(CQelPToolBar)))
            pBar->LoadState(lpszProfileName, -1, (UINT)-1);
    }
    for (POSITION pos = AutoHideBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pPane = FirstAutoHidePane(AutoHideBars.GetNext(pos));
        if (pPane != NULL) pPane->LoadState(lpszProfileName, -1, (UINT)-1);
    }
    for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
        CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, MiniFrames.GetNext(pos));
        if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->LoadState(lpszProfileName, (UINT)-1);
    }

    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    LPBYTE pData = NULL;
    UINT nSize = 0;
    if (pReg == NULL || !pReg->Open(strKey) || !pReg->ReadBinary(kValue, &pData, &nSize) || pData == NULL) {
        delete[] pData;
        return FALSE;
    }

    BOOL bResult = FALSE;
    try {
        CMemFile file(pData, nSize);
        CArchive ar(&file, CArchive::load, 4096);
        Serialize(ar);
        ar.Close();
        bResult = TRUE;
        LoadFailed = FALSE;
    } catch (CMemoryException* e) {
        e->Delete();
        LoadFailed = TRUE;
    } catch (CException* e) {
        e->Delete();
        // What was made so far is undone.
        for (POSITION pos = LoadedBars.GetHeadPosition(); pos != NULL;) {
            CObject* pObject = LoadedBars.GetNext(pos);
            if (CQelPSlider* pSlider = DYNAMIC_DOWNCAST(CQelPSlider, pObject)) {
                if (pSlider->GetSafeHwnd() != NULL) pSlider->DestroyWindow();
            } else if (CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pObject)) {
                pPane->m_bIsRestoredFromRegistry = FALSE;
            }
        }
        LoadedBars.RemoveAll();
        // Floating frames read before the damage go too.
        for (POSITION pos = LoadedMiniFrames.GetHeadPosition(); pos != NULL;) {
            CWnd* pFrame = DYNAMIC_DOWNCAST(CWnd, LoadedMiniFrames.GetNext(pos));
            if (pFrame != NULL && ::IsWindow(pFrame->GetSafeHwnd())) pFrame->DestroyWindow();
        }
        LoadedMiniFrames.RemoveAll();
        LoadFailed = TRUE;
    }
    delete[] pData;
    return bResult;
}

// ---- The archive ------------------------------------------------------------------------------------------

void CQelPDockManager::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // Tabbed panes without tabs leave before anything is counted.
        CObList lstEmpty;
        for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
            CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, Bars.GetNext(pos));
            if (pTabbed != NULL && pTabbed->GetTabCount() == 0 && pTabbed->CanFloat()) lstEmpty.AddTail(pTabbed);
        }
        for (POSITION pos = lstEmpty.GetHeadPosition(); pos != NULL;)
            ((CQelPBaseTabbedBar*)lstEmpty.GetNext(pos))->UndockControlBar(TRUE);
        // The floating frames forget bars that are no longer valid (gone, or
        // without an id), so that no record names them.
        for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
            CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, MiniFrames.GetNext(pos));
            if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) pFrame->RemoveNonValidBars();
        }

        // 1. Tabbed panes that cannot float.
        CObList lstTabbed;
        for (POSITION pos = Bars.GetHeadPosition(); pos != NULL;) {
            CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, Bars.GetNext(pos));
            if (pTabbed != NULL && pTabbed->GetSafeHwnd() != NULL && !pTabbed->CanFloat()) lstTabbed.AddTail(pTabbed);
        }
        ar << (int)lstTabbed.GetCount();
        for (POSITION pos = lstTabbed.GetHeadPosition(); pos != NULL;) {
            CQelPBaseTabbedBar* pTabbed = (CQelPBaseTabbedBar*)lstTabbed.GetNext(pos);
            ar << (int)pTabbed->GetDlgCtrlID();
            pTabbed->SerializeTabWindow(ar);
        }

        // 2. Docked panes and groups, from the tail of the bar list.
        CObList lstItems;
        for (POSITION pos = Bars.GetTailPosition(); pos != NULL;) {
            CObject* pEntry = Bars.GetPrev(pos);
            if (CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pEntry)) {
                if (pPane->GetSafeHwnd() == NULL || !pPane->CanFloat()) continue;
                CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pPane);
                if (pPane->GetDlgCtrlID() == -1 && (pTabbed == NULL || FirstTabID(pTabbed) == 0)) continue;
                lstItems.AddTail(pPane);
            } else if (CQelPSlider* pSlider = DYNAMIC_DOWNCAST(CQelPSlider, pEntry)) {
                if (pSlider->GetSafeHwnd() != NULL && pSlider->IsDefault && pSlider->GetContainerManager() != NULL &&
                    pSlider->GetContainerManager()->CanFloat())
                    lstItems.AddTail(pSlider);
            }
        }
        ar << (int)lstItems.GetCount();
        for (POSITION pos = lstItems.GetHeadPosition(); pos != NULL;) {
            CObject* pItem = lstItems.GetNext(pos);
            if (CQelPSlider* pSlider = DYNAMIC_DOWNCAST(CQelPSlider, pItem)) {
                ar << (int)0;
                pSlider->Serialize(ar);
                continue;
            }
            CQelPDockingControlBar* pPane = (CQelPDockingControlBar*)pItem;
            ar << (int)1 << (int)pPane->GetDlgCtrlID();
            if (pPane->GetDlgCtrlID() == -1) ar << (int)FirstTabID((CQelPBaseTabbedBar*)pPane);
        }

        // 3. Floating frames that hold a bar.
        CObList lstFrames;
        for (POSITION pos = MiniFrames.GetHeadPosition(); pos != NULL;) {
            CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, MiniFrames.GetNext(pos));
            if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL && pFrame->GetControlBar() != NULL)
                lstFrames.AddTail(pFrame);
        }
        ar << (int)lstFrames.GetCount();
        for (POSITION pos = lstFrames.GetHeadPosition(); pos != NULL;) ar.WriteObject(lstFrames.GetNext(pos));

        // 4. Auto-hidden panes: one record per group whose first pane is a docking pane.
        CList<QelP_AUTOHIDEBAR_SAVE_INFO, QelP_AUTOHIDEBAR_SAVE_INFO&> lstAutoHide;
        for (POSITION pos = AutoHideBars.GetHeadPosition(); pos != NULL;) {
            CQelPDockingControlBar* pPane = FirstAutoHidePane(AutoHideBars.GetNext(pos));
            if (pPane == NULL) continue;
            QelP_AUTOHIDEBAR_SAVE_INFO info;
            info.m_nBarID = pPane->GetDlgCtrlID();
            info.m_dwBarAlignment = pPane->GetCurrentAlignment();
            info.m_bIsVisible = PanesHiding ? pPane->IsVisible() : TRUE;
            pPane->GetWindowRect(&info.m_rectBar);
            if (info.m_rectBar.IsRectEmpty()) info.m_rectBar = pPane->m_rectRecentDocked;
            // The group flags are those of the pane's toolbar on the strip.
            CQelPControlBar* pFlags = pPane->GetAutoHideToolBar();
            if (pFlags == NULL) pFlags = pPane;
            info.m_bFirstInGroup = pFlags->m_bFirstInGroup;
            info.m_bLastInGroup = pFlags->m_bLastInGroup;
            info.m_bActiveInGroup = pFlags->m_bActiveInGroup;
            lstAutoHide.AddTail(info);
        }
        // The count is that of the records that follow, so that a reader stays in step.
        ar << (int)lstAutoHide.GetCount();
        for (POSITION pos = lstAutoHide.GetHeadPosition(); pos != NULL;) lstAutoHide.GetNext(pos).Serialize(ar);

        // 5. Document panes.
        ar << (int)DocumentPanes.GetCount();
        for (POSITION pos = DocumentPanes.GetHeadPosition(); pos != NULL;) {
            CQelPDockingControlBar* pPane = DocumentPaneFromHandle(DocumentPanes.GetNext(pos));
            ar << (int)(pPane != NULL && pPane->GetSafeHwnd() != NULL ? pPane->GetDlgCtrlID() : -1);
        }
        return;
    }

    LoadedBars.RemoveAll();
    LoadedTabbedBars.RemoveAll();
    LoadedAutoHideBars.RemoveAll();
    LoadedMiniFrames.RemoveAll();
    CList<UINT, UINT> lstPending;

    // 1. Tabbed panes that cannot float.
    int nCount = 0;
    ar >> nCount;
    for (int i = 0; i < nCount; i++) {
        int nID = 0;
        ar >> nID;
        CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, FindBarById((UINT)nID, TRUE));
        if (pTabbed != NULL && pTabbed->GetTabWindow() != NULL) {
            pTabbed->SerializeTabWindow(ar);
            LoadedTabbedBars.AddTail(pTabbed);
        } else {
            // A pane this frame no longer has: its record is read and dropped.
            CQelPTabWnd scratch;
            scratch.Serialize(ar);
        }
    }

    // 2. Docked panes and groups.
    CQelPSlider* pCurrent = NULL;
    auto takePane = [this, &pCurrent](CQelPDockingControlBar* pPane) {
        // A pane the layout has docked is no longer pinned away.
        if (pPane->IsAutoHideMode()) pPane->SetAutoHideMode(FALSE, pPane->GetCurrentAlignment());
        if (pCurrent != NULL) {
            pPane->SetDefaultSlider(pCurrent->GetSafeHwnd());
            pPane->SetBarAlignment(pCurrent->GetCurrentAlignment());
        }
        if (LoadedBars.Find(pPane) == NULL) LoadedBars.AddHead(pPane);
    };
    ar >> nCount;
    for (int i = 0; i < nCount; i++) {
        int nKind = 0;
        ar >> nKind;
        if (nKind == 1) {
            int nID = 0;
            ar >> nID;
            CQelPDockingControlBar* pPane = NULL;
            if (nID == -1) {
                int nTabID = 0;
                ar >> nTabID;
                if (pCurrent == NULL) {
                    lstPending.AddTail((UINT)nTabID);
                    continue;
                }
                pPane = pCurrent->FindBarByTabId((UINT)nTabID);
                if (pPane == NULL) lstPending.AddTail((UINT)nTabID);
            } else {
                pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, FindBarById((UINT)nID, TRUE));
                if (pPane == NULL) lstPending.AddTail((UINT)nID);
            }
            if (pPane != NULL) takePane(pPane);
            continue;
        }
        if (nKind != 0) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        CQelPSlider* pSlider = DYNAMIC_DOWNCAST(CQelPSlider, CQelPSlider::SliderClass->CreateObject());
        if (pSlider == NULL) AfxThrowArchiveException(CArchiveException::badClass, ar.m_strFileName);
        pSlider->Init(TRUE, DockSite);
        try {
            pSlider->Serialize(ar);
        } catch (...) {
            if (pSlider->GetSafeHwnd() != NULL)
                pSlider->DestroyWindow();
            else
                delete pSlider;
            throw;
        }
        if (pSlider->GetSafeHwnd() == NULL) {
            delete pSlider;
            AfxThrowArchiveException(CArchiveException::genericException, ar.m_strFileName);
        }
        LoadedBars.AddHead(pSlider);
        pCurrent = pSlider;
        // Ids that waited for their group.
        CQelPBarContainerManager* pGroup = pSlider->GetContainerManager();
        for (POSITION pos = lstPending.GetHeadPosition(); pos != NULL;) {
            POSITION posCur = pos;
            const UINT nID = lstPending.GetNext(pos);
            CQelPDockingControlBar* pPane = pSlider->FindBarByTabId(nID);
            if (pPane == NULL && pGroup != NULL) {
                CQelPDockingControlBar* pByID = DYNAMIC_DOWNCAST(CQelPDockingControlBar, FindBarById(nID, TRUE));
                if (pByID != NULL && pGroup->ListsBar(pByID)) pPane = pByID;
            }
            if (pPane == NULL) continue;
            takePane(pPane);
            lstPending.RemoveAt(posCur);
        }
    }

    // 3. Floating frames.
    ar >> nCount;
    for (int i = 0; i < nCount; i++) {
        // The frames are made as floating frames of the dock site.
        CWnd* pSavedParent = CQelPMiniFrameWnd::m_pParentWndForLoading;
        CQelPMiniFrameWnd::m_pParentWndForLoading = DockSite;
        CObject* pFrame = NULL;
        try {
            pFrame = ar.ReadObject(RUNTIME_CLASS(CQelPMiniFrameWnd));
        } catch (...) {
            CQelPMiniFrameWnd::m_pParentWndForLoading = pSavedParent;
            throw;
        }
        CQelPMiniFrameWnd::m_pParentWndForLoading = pSavedParent;
        if (pFrame != NULL) LoadedMiniFrames.AddTail(pFrame);
    }

    // 4. Auto-hidden panes.
    ar >> nCount;
    for (int i = 0; i < nCount; i++) {
        QelP_AUTOHIDEBAR_SAVE_INFO info;
        info.Serialize(ar);
        LoadedAutoHideBars.AddTail(info);
    }

    // 5. Document panes.
    if (!ReadsDocumentPanes()) return;
    ar >> nCount;
    for (int i = 0; i < nCount; i++) {
        int nID = 0;
        ar >> nID;
        if (nID == -1) continue;
        CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, FindBarById((UINT)nID, TRUE));
        if (pPane != NULL) RestoreDocumentPane(pPane);
    }
}

// ---- Applying ------------------------------------------------------------------------------------------------

namespace {

// A loaded floating frame takes its panes. A plain frame's bar first leaves
// a tab, auto-hide mode or its docked place; a multi-pane frame does all of
// that for its panes itself.
void ApplyLoadedFrame(CQelPDockManager& manager, CQelPMiniFrameWnd* pFrame) {
    if (!pFrame->IsKindOf(RUNTIME_CLASS(CQelPMultiMiniFrameWnd)))
        FreeForFloatingFrame(
            DYNAMIC_DOWNCAST(CQelPDockingControlBar, manager.FindBarById((UINT)pFrame->m_nRestoredBarID, TRUE)),
            manager.DockSite);
    if (::IsWindow(pFrame->GetSafeHwnd())) pFrame->ApplyLoadedState(&manager);
}

// An auto-hidden pane of the layout docks at the frame edge of its record,
// takes the record's rectangle and is pinned away there with the record's
// group flags; answers the pane's new toolbar.
CQelPAutoHideToolBar* ApplyAutoHideRecord(CQelPDockManager& manager, QelP_AUTOHIDEBAR_SAVE_INFO& info) {
    CQelPDockingControlBar* pPane =
        DYNAMIC_DOWNCAST(CQelPDockingControlBar, manager.FindBarById((UINT)info.m_nBarID, TRUE));
    if (pPane == NULL || pPane->GetSafeHwnd() == NULL) return NULL;
    const DWORD dwAlignment = info.m_dwBarAlignment & CBRS_ALIGN_ANY;
    if (pPane->IsAutoHideMode()) pPane->SetAutoHideMode(FALSE, pPane->GetCurrentAlignment());
    TakeOutOfTabbedBar(pPane, manager.DockSite);
    if (CQelPMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame(TRUE)) {
        pMiniFrame->RemoveControlBar(pPane, FALSE, FALSE);
        if (manager.DockSite != NULL) pPane->SetParent(manager.DockSite);
    }
    pPane->DockToFrameWindow(dwAlignment, NULL, 0);
    // The record holds the rectangle on the screen; the pane is a child of the dock site.
    CRect rect = info.m_rectBar;
    if (CWnd* pParent = pPane->GetParent()) pParent->ScreenToClient(&rect);
    pPane->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    CQelPAutoHideToolBar* pToolBar = pPane->SetAutoHideMode(TRUE, dwAlignment, NULL, FALSE);
    if (pToolBar != NULL) {
        pToolBar->m_bFirstInGroup = info.m_bFirstInGroup;
        pToolBar->m_bLastInGroup = info.m_bLastInGroup;
        pToolBar->m_bActiveInGroup = info.m_bActiveInGroup;
    }
    info.m_pSavedBar = pPane;
    if (CQelPDockManager::PanesHiding) pPane->ShowControlBar(info.m_bIsVisible, FALSE, FALSE);
    return pToolBar;
}

// Bars that come back from their own stored state rather than from the
// layout: toolbars and other fixed bars on the dock bars, the bars of the bar
// list that can float and the toolbars of the floating frames. A bar of the
// list that cannot float but was restored takes its recent docked rectangle
// and its stored visibility at once.
void CollectBarsToRestore(CQelPDockManager& manager, CObList& lstBars) {
    for (POSITION pos = manager.Bars.GetHeadPosition(); pos != NULL;) {
        CObject* pEntry = manager.Bars.GetNext(pos);
        if (CQelPDockBar* pDockBar = DYNAMIC_DOWNCAST(CQelPDockBar, pEntry)) {
            for (POSITION posBar = pDockBar->GetControlBars().GetHeadPosition(); posBar != NULL;) {
                CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, pDockBar->GetControlBars().GetNext(posBar));
                if (pBar != NULL && lstBars.Find(pBar) == NULL) lstBars.AddTail(pBar);
            }
            continue;
        }
        CQelPControlBar* pBar = DYNAMIC_DOWNCAST(CQelPControlBar, pEntry);
        if (pBar == NULL || pBar->GetSafeHwnd() == NULL) continue;
        if (pBar->CanFloat()) {
            if (lstBars.Find(pBar) == NULL) lstBars.AddTail(pBar);
        } else if (pBar->IsRestoredFromRegistry()) {
            const CRect& rect = pBar->m_rectRecentDocked;
            pBar->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
            pBar->ShowControlBar(pBar->GetRecentVisibleState(), TRUE, FALSE);
        }
    }
    for (POSITION pos = manager.MiniFrames.GetHeadPosition(); pos != NULL;) {
        CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, manager.MiniFrames.GetNext(pos));
        if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) continue;
        CQelPBaseToolBar* pToolBar = DYNAMIC_DOWNCAST(CQelPBaseToolBar, pFrame->GetControlBar());
        if (pToolBar != NULL && lstBars.Find(pToolBar) == NULL) lstBars.AddTail(pToolBar);
    }
}

// Every restored bar first floats at its recent floating rectangle (hidden);
// then every restored bar that is not a docking pane goes back where its
// state says: it stays floating and is shown, or docks in its recent row.
// Docking panes are placed by the layout itself; when no layout was read
// there is nothing to place them, so they stay where they are.
void RestoreBarsFromOwnState(CQelPDockManager& manager) {
    const BOOL bLayoutRead = !manager.LoadedBars.IsEmpty() || !manager.LoadedMiniFrames.IsEmpty() ||
                             !manager.LoadedTabbedBars.IsEmpty() || !manager.LoadedAutoHideBars.IsEmpty();
    CObList lstBars;
    CollectBarsToRestore(manager, lstBars);
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = (CQelPControlBar*)lstBars.GetNext(pos);
        if (!::IsWindow(pBar->GetSafeHwnd()) || !pBar->IsRestoredFromRegistry()) continue;
        if (pBar->IsKindOf(RUNTIME_CLASS(CQelPBaseTabbedBar))) continue;
        if (!bLayoutRead && pBar->IsKindOf(RUNTIME_CLASS(CQelPDockingControlBar))) continue;
        pBar->FloatControlBar(pBar->m_recentDockInfo.m_rectRecentFloatingRect, 3, false);
    }
    for (POSITION pos = lstBars.GetHeadPosition(); pos != NULL;) {
        CQelPControlBar* pBar = (CQelPControlBar*)lstBars.GetNext(pos);
        if (!::IsWindow(pBar->GetSafeHwnd()) || !pBar->IsRestoredFromRegistry()) continue;
        if (pBar->IsKindOf(RUNTIME_CLASS(CQelPDockingControlBar))) continue;
        pBar->DockToRecentPosition(&manager);
        pBar->StoreFullSizeRect();
    }
}

// A floating frame maximized before the layout was applied covers the work
// area of its monitor again.
void RemaximizeFloatingFrames(CQelPDockManager& manager) {
    if (!manager.MaximizeFloatingFrames || !manager.MaximizeOnDoubleClick) return;
    for (POSITION pos = manager.MiniFrames.GetHeadPosition(); pos != NULL;) {
        CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, manager.MiniFrames.GetNext(pos));
        if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) continue;
        if (!pFrame->IsWindowVisible() || !pFrame->IsMaximized()) continue;
        pFrame->Restore();
        pFrame->Maximize();
    }
}

}  // namespace

void CQelPDockManager::ApplyLoadedState() {
    if (LoadFailed || ApplyBlocked) return;
    if (LoadedBars.IsEmpty() && LoadedMiniFrames.IsEmpty() && LoadedTabbedBars.IsEmpty() &&
        LoadedAutoHideBars.IsEmpty() && Bars.IsEmpty())
        return;
    RestoringLayout = TRUE;
    LayoutSuspended = TRUE;

    // Panes pinned away now come back first: restoring a group's first pane
    // restores the whole group.
    CObList lstUnpin;
    for (POSITION pos = AutoHideBars.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pPane = FirstAutoHidePane(AutoHideBars.GetNext(pos));
        CQelPAutoHideToolBar* pToolBar = pPane != NULL ? pPane->GetAutoHideToolBar() : NULL;
        if (pPane != NULL && pPane->IsAutoHideMode() && pToolBar != NULL && pToolBar->m_bFirstInGroup)
            lstUnpin.AddTail(pPane);
    }
    for (POSITION pos = lstUnpin.GetHeadPosition(); pos != NULL;) {
        CQelPDockingControlBar* pPane = (CQelPDockingControlBar*)lstUnpin.GetNext(pos);
        if (::IsWindow(pPane->GetSafeHwnd()) && pPane->IsAutoHideMode())
            pPane->SetAutoHideMode(FALSE, pPane->GetCurrentAlignment());
    }

    // Floating frames take their bars.
    for (POSITION pos = LoadedMiniFrames.GetHeadPosition(); pos != NULL;) {
        CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, LoadedMiniFrames.GetNext(pos));
        if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) continue;
        pFrame->SetWindowPos(NULL, 0, 0, 0, 0,
                             SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        ApplyLoadedFrame(*this, pFrame);
    }

    // Toolbars and the other bars that keep their place in their own state.
    RestoreBarsFromOwnState(*this);

    for (POSITION pos = LoadedBars.GetHeadPosition(); pos != NULL;) {
        CObject* pItem = LoadedBars.GetNext(pos);
        CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pItem);
        if (pPane == NULL || pPane->GetSafeHwnd() == NULL) continue;
        // Out of a tabbed pane it was in.
        TakeOutOfTabbedBar(pPane, DockSite);
        // Out of a floating frame that holds it now.
        if (CQelPMiniFrameWnd* pMiniFrame = pPane->GetParentMiniFrame(TRUE))
            pMiniFrame->RemoveControlBar(pPane, FALSE, FALSE);
        if (DockSite != NULL && pPane->GetParent() != DockSite) pPane->SetParent(DockSite);
        // Back at its stored docked rectangle (dock site client coordinates).
        const CRect rectDocked = pPane->m_recentDockInfo.m_rectRecentDockedRect;
        if (!rectDocked.IsRectEmpty())
            pPane->SetWindowPos(NULL, rectDocked.left, rectDocked.top, rectDocked.Width(), rectDocked.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE);
        CQelPSlider* pSlider = pPane->GetDefaultSlider();
        if (pSlider != NULL) pPane->SetBarAlignment(pSlider->GetCurrentAlignment());
        const BOOL bVisible = pPane->IsRestoredFromRegistry() ? pPane->GetRecentVisibleState() : TRUE;
        pPane->ShowWindow(bVisible ? SW_SHOW : SW_HIDE);
        if (pSlider != NULL) pSlider->ShowControlBar(pPane, bVisible);

        // A loaded tabbed pane takes back the panes its group remembered for it.
        CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pPane);
        if (pTabbed == NULL || pSlider == NULL) continue;
        BOOL bLeft = FALSE;
        CQelPBarContainer* pNode = pSlider->FindContainer(pTabbed, bLeft);
        CList<UINT, UINT>* pIDs = pNode != NULL ? pNode->GetTabIDList(pTabbed) : NULL;
        if (pIDs == NULL) continue;
        for (POSITION posID = pIDs->GetHeadPosition(); posID != NULL;) {
            const UINT nID = pIDs->GetNext(posID);
            CQelPDockingControlBar* pTab = DYNAMIC_DOWNCAST(CQelPDockingControlBar, FindBarById(nID, TRUE));
            if (pTab == NULL || pTab == pTabbed || pTab->GetParentTabbedBar() == pTabbed) continue;
            // Out of the tabbed pane that holds it now, which may be the
            // tabbed pane this one replaces.
            if (CQelPBaseTabbedBar* pOther = pTab->GetParentTabbedBar()) {
                if (DockSite != NULL) pTab->SetParent(DockSite);
                pOther->RemovePane(pTab);
            }
            if (pTab->IsAutoHideMode()) pTab->SetAutoHideMode(FALSE, pTab->GetCurrentAlignment());
            pTab->UndockControlBar(TRUE);
            pTab->AttachToTabWnd(pTabbed, 3, TRUE, NULL);
        }
        if (pTabbed->GetTabCount() > 0) {
            pTabbed->ApplyLoadedTabState(FALSE);
            pTabbed->RecalcLayout();
        }
    }

    for (POSITION pos = LoadedBars.GetHeadPosition(); pos != NULL;) {
        CObject* pItem = LoadedBars.GetNext(pos);
        if (Bars.Find(pItem) == NULL) Bars.AddTail(pItem);
    }
    LayoutSuspended = FALSE;
    RecalcDockLayout();

    // Auto-hidden panes go back to their edges and groups; the records stay.
    for (POSITION pos = LoadedAutoHideBars.GetHeadPosition(); pos != NULL;) {
        QelP_AUTOHIDEBAR_SAVE_INFO& info = LoadedAutoHideBars.GetNext(pos);
        if (CQelPAutoHideToolBar* pToolBar = ApplyAutoHideRecord(*this, info))
            pToolBar->m_bRecentVisibleState = info.m_bIsVisible;
    }

    for (POSITION pos = LoadedTabbedBars.GetHeadPosition(); pos != NULL;) {
        CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, LoadedTabbedBars.GetNext(pos));
        if (pTabbed != NULL && pTabbed->GetSafeHwnd() != NULL) pTabbed->ApplyLoadedTabState(TRUE);
    }

    CObList lstEmpty;
    for (POSITION pos = Bars.GetTailPosition(); pos != NULL;) {
        CObject* pEntry = Bars.GetPrev(pos);
        if (CQelPSlider* pSlider = DYNAMIC_DOWNCAST(CQelPSlider, pEntry)) {
            if (pSlider->GetSafeHwnd() != NULL) pSlider->CheckVisibility();
        } else if (CQelPBaseTabbedBar* pTabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pEntry)) {
            if (pTabbed->GetSafeHwnd() != NULL && pTabbed->GetTabCount() == 0 && pTabbed->CanFloat())
                lstEmpty.AddTail(pTabbed);
        }
    }
    for (POSITION pos = lstEmpty.GetHeadPosition(); pos != NULL;) {
        CQelPBaseTabbedBar* pTabbed = (CQelPBaseTabbedBar*)lstEmpty.GetNext(pos);
        pTabbed->UndockControlBar(TRUE);
        pTabbed->DestroyWindow();
    }

    RemaximizeFloatingFrames(*this);

    RelayoutAll();
    LoadedBars.RemoveAll();
    LoadedMiniFrames.RemoveAll();
    LoadedTabbedBars.RemoveAll();
    RestoringLayout = FALSE;
}
