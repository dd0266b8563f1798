// CQelPMainClientAreaWnd: the saved tab layout ("MDITabsState" below
// "%sMDIClientArea-%d" of the section "MDIClientArea"): which documents were
// open, in which groups and tabs, with which tab options (see the header).
//
// The archive: the options (location, style, close button, show icons, auto
// colour, tab list menu, tab swap, border size), then MDI-tabs flag, groups
// flag, tabs-shown flag, orientation, minimum group size, new-group zone,
// then the default tab window's record (MDI tabs), the group count and one
// record per group (groups), or the plain children record (neither).
#include <afxres.h>

#include <algorithm>
#include <memory>

#include "CQelPBaseTabbedBar.h"
#include "CQelPDockingControlBar.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPRegistry.h"
#include "CQelPTabWnd.h"
#include "CQelPWorkspace.h"
#include "QelNoColor.h"

namespace {
const TCHAR kClientAreaSection[] = _T("MDIClientArea");
const TCHAR kStateValue[] = _T("MDITabsState");
const TCHAR kFrameRectValue[] = _T("MDIFrameRect");
const TCHAR kFrameFlagsValue[] = _T("MDIFrameFlags");
const TCHAR kFrameShowCmdValue[] = _T("MDIFrameShowCmd");
// The first data version whose layouts carry the pane ids.
const int kPaneIdsVersion = 0x90200;

CString StateKey(LPCTSTR lpszProfileName, int nIndex) {
    return CQelPMainClientAreaWnd::GetStateKey(lpszProfileName, nIndex);
}

// The pane ids are always written; only a state that a workspace knows to
// be older than them lacks them. Without a known version (no workspace, or
// no versioned state read yet) the layout is this library's own and has them.
BOOL ReadsPaneIds() {
    CQelPWorkspace* pWorkspace = GetWorkspace();
    if (pWorkspace == NULL) return TRUE;
    const int nVersion = pWorkspace->GetDataVersion();
    return nVersion == -1 || nVersion >= kPaneIdsVersion;
}

CQelPMDIChildWnd* AsLibraryChild(CWnd* pWnd) { return DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pWnd); }

// The id of the pane a child hosts as a tabbed document, -1 when none.
int HostedPaneId(CQelPMDIChildWnd* pChild) {
    if (pChild == NULL) return -1;
    CWnd* pPane = pChild->GetHostedPane();
    return pPane != NULL && pPane->GetSafeHwnd() != NULL ? pPane->GetDlgCtrlID() : -1;
}
}  // namespace

// ---- Registry ----------------------------------------------------------------------------------

CString CQelPMainClientAreaWnd::GetStateKey(LPCTSTR lpszProfileName, int nIndex) {
    const CString strPath = BuildRegistryPath(kClientAreaSection, lpszProfileName);
    CString strKey;
    strKey.Format(_T("%sMDIClientArea-%d"), (LPCTSTR)strPath, nIndex);
    return strKey;
}

BOOL CQelPMainClientAreaWnd::SaveState(LPCTSTR lpszProfileName, int nIndex, BOOL bSaveFramePlacement) {
    BOOL bResult = FALSE;
    BYTE* pData = NULL;
    try {
        const CString strKey = StateKey(lpszProfileName, nIndex);
        CMemFile file(1024);
        {
            CArchive ar(&file, CArchive::store, 4096);
            Serialize(ar);
            ar.Flush();
            ar.Close();
        }
        const UINT nBytes = (UINT)file.GetLength();
        pData = file.Detach();
        CQelPRegistry reg(FALSE, FALSE);
        if (reg.CreateKey(strKey)) bResult = reg.WriteBinary(kStateValue, pData, nBytes);
        if (bResult && bSaveFramePlacement) {
            CWnd* pFrame = GetParent();
            WINDOWPLACEMENT wp = {sizeof(WINDOWPLACEMENT)};
            if (pFrame != NULL && pFrame->GetWindowPlacement(&wp)) {
                const int nShowCmd = wp.showCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
                CRect rectWork;
                ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
                CRect rectNormal = wp.rcNormalPosition;
                rectNormal.OffsetRect(rectWork.left, rectWork.top);
                reg.WriteRect(kFrameRectValue, rectNormal);
                reg.WriteInt(kFrameFlagsValue, (int)wp.flags);
                reg.WriteInt(kFrameShowCmdValue, nShowCmd);
            }
        }
    } catch (CException* e) {
        e->Delete();
        bResult = FALSE;
    } catch (...) {
        bResult = FALSE;
    }
    if (pData != NULL) free(pData);
    return bResult;
}

BOOL CQelPMainClientAreaWnd::LoadState(LPCTSTR lpszProfileName, int nIndex, BOOL bRestoreFramePlacement) {
    const CString strKey = StateKey(lpszProfileName, nIndex);
    CQelPRegistry reg(FALSE, TRUE);
    if (!reg.Open(strKey)) return FALSE;
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    if (!reg.ReadBinary(kStateValue, &pData, &nBytes) || pData == NULL) return FALSE;
    if (bRestoreFramePlacement) {
        CRect rectNormal(0, 0, 0, 0);
        int nFlags = 0, nShowCmd = SW_SHOWNORMAL;
        const BOOL bRect = reg.ReadRect(kFrameRectValue, rectNormal);
        const BOOL bFlags = reg.ReadInt(kFrameFlagsValue, nFlags);
        const BOOL bShow = reg.ReadInt(kFrameShowCmdValue, nShowCmd);
        CWnd* pFrame = GetParent();
        WINDOWPLACEMENT wp = {sizeof(WINDOWPLACEMENT)};
        if (bRect && bFlags && bShow && pFrame != NULL && pFrame->GetWindowPlacement(&wp)) {
            CRect rectWork;
            ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rectWork, 0);
            rectNormal.OffsetRect(-rectWork.left, -rectWork.top);
            wp.rcNormalPosition = rectNormal;
            wp.flags = (UINT)nFlags;
            wp.showCmd = (UINT)nShowCmd;
            pFrame->SetWindowPlacement(&wp);
        }
    }
    BOOL bResult = FALSE;
    try {
        CMemFile file(pData, nBytes);
        CArchive ar(&file, CArchive::load, 4096);
        Serialize(ar);
        ar.Close();
        bResult = TRUE;
    } catch (CException* e) {
        e->Delete();
    } catch (...) {}
    delete[] pData;
    if (!bResult) {
        // A damaged layout leaves no half-restored documents behind.
        Loading = FALSE;
        CloseAllChildren(NULL);
    }
    return bResult;
}

// ---- The archive ------------------------------------------------------------------------------

void CQelPMainClientAreaWnd::Serialize(CArchive& ar) {
    Options.Serialize(ar);
    if (ar.IsStoring()) {
        ar << MDITabsEnabled << GroupsEnabled << TabsShown << Orientation << MinGroupSize << NewGroupZone;
        if (MDITabsEnabled) {
            SerializeTabWnd(ar, &DefaultTabWnd, FALSE);
        } else if (GroupsEnabled) {
            ar << (int)Groups.GetCount();
            for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;)
                SerializeTabWnd(ar, static_cast<CQelPTabWnd*>(Groups.GetNext(pos)), TRUE);
        } else {
            SerializeMDIChildren(ar);
        }
        for (POSITION pos = ArchivedObjects.GetHeadPosition(); pos != NULL;) delete ArchivedObjects.GetNext(pos);
        ArchivedObjects.RemoveAll();
        return;
    }
    CloseAllChildren(NULL);
    OpenedDocuments.RemoveAll();
    Loading = TRUE;
    BOOL bMDITabs = FALSE, bGroups = FALSE, bTabsShown = FALSE;
    ar >> bMDITabs >> bGroups >> bTabsShown >> Orientation >> MinGroupSize >> NewGroupZone;
    MDITabsEnabled = bMDITabs;
    GroupsEnabled = bGroups;
    TabsShown = bTabsShown;
    if (bMDITabs) {
        SerializeTabWnd(ar, &DefaultTabWnd, FALSE);
        EnableMDITabs(TRUE, Options);
    } else if (bGroups) {
        // Earlier groups are dropped: the stored ones take their place.
        while (!Groups.IsEmpty()) {
            CQelPTabWnd* pGroup = static_cast<CQelPTabWnd*>(Groups.RemoveHead());
            if (pGroup->GetSafeHwnd() != NULL) pGroup->DestroyWindow();
            delete pGroup;
        }
        GroupsEnabled = TRUE;
        int nGroups = 0;
        ar >> nGroups;
        for (int i = 0; i < nGroups; i++) {
            CQelPTabWnd* pGroup = CreateTabGroup(NULL);
            if (pGroup == NULL) AfxThrowMemoryException();
            SerializeTabWnd(ar, pGroup, TRUE);
            if (pGroup->GetTabsNum() > 0) {
                Groups.AddTail(pGroup);
            } else {
                if (pGroup->GetSafeHwnd() != NULL) pGroup->DestroyWindow();
                delete pGroup;
            }
        }
        if (!Groups.IsEmpty()) static_cast<CQelPTabWnd*>(Groups.GetTail())->SetResizeMode(CQelPTabWnd::RESIZE_NO);
        EnableMDITabbedGroups(TRUE, Options);
    } else {
        SerializeMDIChildren(ar);
    }
    Loading = FALSE;
    if (IsMDITabbedGroup()) {
        UpdateMDITabbedGroups(TRUE);
        for (POSITION pos = Groups.GetHeadPosition(); pos != NULL;) {
            CQelPTabWnd* pGroup = static_cast<CQelPTabWnd*>(Groups.GetNext(pos));
            pGroup->RecalcLayout();
            if (pGroup->IsActiveInMDITabGroup()) {
                CWnd* pActive = pGroup->GetActiveWnd();
                PostMessage(WM_MDIACTIVATE, (WPARAM)(pActive != NULL ? pActive->GetSafeHwnd() : NULL));
            }
        }
    } else if (AreMDITabs()) {
        UpdateTabs(TRUE);
        DefaultTabWnd.RecalcLayout();
    }
    if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, GetParent())) pFrame->RecalcLayout(TRUE);
}

// Finds or makes the child of a stored tab or child record; NULL skips it.
// A tab record with a document name reopens that document whatever pane id
// it carries; a plain child record with a pane id brings back that pane.
static CQelPMDIChildWnd* RestoreChild(CQelPMainClientAreaWnd* pClient, const CString& strName, CObject* pObj,
                                      int nPaneId, BOOL bPlainChildren) {
    CQelPMDIFrameWnd* pFrame = pClient->GetMDIFrame();
    if (pFrame == NULL) return NULL;
    if (!strName.IsEmpty() && (nPaneId == -1 || !bPlainChildren)) {
        if (bPlainChildren || pClient->OpenedDocuments.Find(strName) != NULL)
            return pFrame->CreateNewWindow(strName, pObj);
        pClient->OpenedDocuments.AddTail(strName);
        return pFrame->CreateDocumentWindow(strName, pObj);
    }
    if (nPaneId == -1) return NULL;
    CQelPDockingControlBar* pBar = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pFrame->FindBarById((UINT)nPaneId));
    if (pBar == NULL) return NULL;
    // A pane that is a tab leaves its tabbed pane: once its document holds
    // it, the tabbed pane forgets its tab (and goes when it was the last).
    CQelPBaseTabbedBar* pTabbed = pBar->GetParentTabbedBar();
    const HWND hwndTabbed = pTabbed != NULL ? pTabbed->GetSafeHwnd() : NULL;
    CQelPMDIChildWnd* pChild = pFrame->ControlBarToTabbedDocument(pBar);
    if (pTabbed != NULL && ::IsWindow(hwndTabbed) && pBar->GetParentTabbedBar() != pTabbed) pTabbed->RemovePane(pBar);
    return pChild;
}

void CQelPMainClientAreaWnd::SerializeTabWnd(CArchive& ar, CQelPTabWnd* pTabWnd, BOOL bSetChildGroup) {
    if (ar.IsStoring()) {
        int nTabs = pTabWnd->GetTabsNum();
        if (pTabWnd->IsNewTabEnabled() && nTabs > 0 && pTabWnd->IsNewTabPlaceholder(nTabs - 1)) nTabs--;
        ar << nTabs << pTabWnd->GetActiveTab() << (int)pTabWnd->IsActiveInMDITabGroup();
        for (int i = 0; i < nTabs; i++) {
            CQelPMDIChildWnd* pChild = AsLibraryChild(pTabWnd->GetTabWnd(i));
            CObject* pObj = NULL;
            LPCTSTR lpszName = pChild != NULL ? pChild->GetDocumentName(&pObj) : NULL;
            ar << CString(lpszName != NULL ? lpszName : _T(""));
            ar << (int)(pObj != NULL ? 1 : 0);
            if (pObj != NULL) {
                ar << pObj;
                ArchivedObjects.AddTail(pObj);
            }
            CString strLabel;
            pTabWnd->GetTabLabel(i, strLabel);
            ar << strLabel << pTabWnd->GetResizeMode();
            COLORREF clr = pTabWnd->GetTabBkColor(i);
            if (clr == QelNoColor && pTabWnd->IsAutoColor()) {
                const CArray<COLORREF, COLORREF>& arColors = pTabWnd->GetAutoColorList();
                if (arColors.GetSize() > 0) clr = arColors[i % arColors.GetSize()];
            }
            ar << (int)clr << HostedPaneId(pChild);
        }
        const CArray<COLORREF, COLORREF>& arColors = pTabWnd->GetAutoColorList();
        ar << (int)pTabWnd->IsAutoColor() << (int)arColors.GetSize();
        for (int i = 0; i < arColors.GetSize(); i++) ar << (int)arColors[i];
        ar << (int)pTabWnd->IsTabListMenu() << (int)pTabWnd->m_bEnableTabSwap;
        CRect rectTabs;
        pTabWnd->GetTabsRect(rectTabs);
        ar << (rectTabs.IsRectEmpty() ? 0 : pTabWnd->GetTabBorderSize());
        CRect rect;
        pTabWnd->GetWindowRect(&rect);
        const INT32 coords[4] = {rect.left, rect.top, rect.right, rect.bottom};
        ar.Write(coords, sizeof(coords));
        return;
    }
    int nTabs = 0, iActive = 0, nActiveGroup = 0;
    ar >> nTabs >> iActive >> nActiveGroup;
    if (nActiveGroup != 0) {
        CQelPTabWnd* pOld = GetActiveGroup();
        if (pOld != NULL && pOld != pTabWnd) {
            pOld->m_bIsActiveInMDITabGroup = FALSE;
            pOld->InvalidateTab(pOld->GetActiveTab());
        }
    }
    pTabWnd->m_bIsActiveInMDITabGroup = nActiveGroup != 0;
    const BOOL bPaneIds = ReadsPaneIds();
    for (int i = 0; i < nTabs; i++) {
        CString strName, strLabel;
        int nHasObject = 0, nResizeMode = 0, nColor = -1, nPaneId = -1;
        // The record's object is deleted however the record ends, a failed
        // read of a later field included.
        std::unique_ptr<CObject> obj;
        ar >> strName >> nHasObject;
        if (nHasObject) obj.reset(ar.ReadObject(NULL));
        ar >> strLabel >> nResizeMode >> nColor;
        if (bPaneIds) ar >> nPaneId;
        pTabWnd->SetResizeMode(nResizeMode);
        CQelPMDIChildWnd* pChild = RestoreChild(this, strName, obj.get(), nPaneId, FALSE);
        obj.reset();
        if (pChild == NULL || pChild->GetSafeHwnd() == NULL) continue;
        // The child may have got a tab on the way (its activation).
        const int iOld = pTabWnd->GetTabFromHwnd(pChild->GetSafeHwnd());
        if (iOld >= 0) pTabWnd->RemoveTab(iOld);
        if (CQelPTabWnd* pOther = pChild->GetRelatedTabGroup()) {
            const int iOther = pOther->GetSafeHwnd() != NULL ? pOther->GetTabFromHwnd(pChild->GetSafeHwnd()) : -1;
            if (iOther >= 0) pOther->RemoveTab(iOther);
        }
        pTabWnd->AddTab(pChild, strLabel, (UINT)-1, TRUE);
        pTabWnd->SetTabBkColor(pTabWnd->GetTabsNum() - 1, (COLORREF)nColor);
        if (bSetChildGroup) pChild->SetRelatedTabGroup(pTabWnd);
    }
    int nAutoColor = 0, nColors = 0;
    ar >> nAutoColor >> nColors;
    if (nColors < 0) AfxThrowArchiveException(CArchiveException::badIndex);
    CArray<COLORREF, COLORREF> arColors;
    for (int i = 0; i < nColors; i++) {
        int n = 0;
        ar >> n;
        arColors.Add((COLORREF)n);
    }
    pTabWnd->SetAutoColoring(nAutoColor);
    pTabWnd->SetAutoColorList(arColors);
    Options.AutoColor = nAutoColor;
    int nTabListMenu = 0, nTabSwap = 0, nBorderSize = 0;
    ar >> nTabListMenu >> nTabSwap >> nBorderSize;
    pTabWnd->EnableTabListMenu(nTabListMenu);
    Options.TabListMenu = nTabListMenu;
    pTabWnd->m_bEnableTabSwap = nTabSwap;
    Options.TabSwap = nTabSwap;
    pTabWnd->SetTabBorderSize(nBorderSize, TRUE);
    Options.BorderSize = nBorderSize;
    INT32 coords[4] = {};
    if (ar.Read(coords, sizeof(coords)) != sizeof(coords)) AfxThrowArchiveException(CArchiveException::endOfFile);
    CRect rect(coords[0], coords[1], coords[2], coords[3]);
    if (CWnd* pParent = pTabWnd->GetParent()) pParent->ScreenToClient(&rect);
    pTabWnd->SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
    if (pTabWnd->GetTabsNum() > 0) pTabWnd->SetActiveTab(std::min(iActive, pTabWnd->GetTabsNum() - 1));
}

void CQelPMainClientAreaWnd::SerializeMDIChildren(CArchive& ar) {
    if (ar.IsStoring()) {
        CList<CQelPMDIChildWnd*, CQelPMDIChildWnd*> lstChildren;
        for (HWND hwnd = ::GetWindow(m_hWnd, GW_CHILD); hwnd != NULL; hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
            CQelPMDIChildWnd* pChild = AsLibraryChild(CWnd::FromHandlePermanent(hwnd));
            if (pChild == NULL) continue;
            CObject* pObj = NULL;
            LPCTSTR lpszName = pChild->GetDocumentName(&pObj);
            delete pObj;
            if (lpszName == NULL || *lpszName == 0) continue;
            lstChildren.AddHead(pChild);
        }
        HWND hwndActive = (HWND)::SendMessageW(m_hWnd, WM_MDIGETACTIVE, 0, 0);
        ar << (int)lstChildren.GetCount();
        for (POSITION pos = lstChildren.GetHeadPosition(); pos != NULL;) {
            CQelPMDIChildWnd* pChild = lstChildren.GetNext(pos);
            CObject* pObj = NULL;
            LPCTSTR lpszName = pChild->GetDocumentName(&pObj);
            ar << CString(lpszName != NULL ? lpszName : _T("")) << (int)(pObj != NULL ? 1 : 0);
            if (pObj != NULL) {
                ar << pObj;
                ArchivedObjects.AddTail(pObj);
            }
            WINDOWPLACEMENT wp = {sizeof(WINDOWPLACEMENT)};
            pChild->GetWindowPlacement(&wp);
            ar << (int)wp.flags << (int)wp.length;
            const INT32 maxPos[2] = {wp.ptMaxPosition.x, wp.ptMaxPosition.y};
            const INT32 minPos[2] = {wp.ptMinPosition.x, wp.ptMinPosition.y};
            const INT32 normal[4] = {wp.rcNormalPosition.left, wp.rcNormalPosition.top, wp.rcNormalPosition.right,
                                     wp.rcNormalPosition.bottom};
            ar.Write(maxPos, sizeof(maxPos));
            ar.Write(minPos, sizeof(minPos));
            ar.Write(normal, sizeof(normal));
            ar << (int)wp.showCmd << (int)(pChild->GetSafeHwnd() == hwndActive ? 1 : 0) << HostedPaneId(pChild);
        }
        return;
    }
    int nChildren = 0;
    ar >> nChildren;
    const BOOL bPaneIds = ReadsPaneIds();
    BOOL bMaximized = FALSE;
    CQelPMDIChildWnd* pActivate = NULL;
    for (int i = 0; i < nChildren; i++) {
        CString strName;
        int nHasObject = 0;
        std::unique_ptr<CObject> obj;  // deleted however the record ends
        ar >> strName >> nHasObject;
        if (nHasObject) obj.reset(ar.ReadObject(NULL));
        int nFlags = 0, nLength = 0;
        ar >> nFlags >> nLength;
        INT32 maxPos[2] = {}, minPos[2] = {}, normal[4] = {};
        if (ar.Read(maxPos, sizeof(maxPos)) != sizeof(maxPos) || ar.Read(minPos, sizeof(minPos)) != sizeof(minPos) ||
            ar.Read(normal, sizeof(normal)) != sizeof(normal))
            AfxThrowArchiveException(CArchiveException::endOfFile);
        int nShowCmd = SW_SHOWNORMAL, nActive = 0, nPaneId = -1;
        ar >> nShowCmd >> nActive;
        if (bPaneIds) ar >> nPaneId;
        if (bMaximized) nShowCmd = SW_SHOWMAXIMIZED;
        CQelPMDIChildWnd* pChild = RestoreChild(this, strName, obj.get(), nPaneId, TRUE);
        obj.reset();
        if (pChild == NULL || pChild->GetSafeHwnd() == NULL) continue;
        WINDOWPLACEMENT wp = {sizeof(WINDOWPLACEMENT)};
        wp.flags = (UINT)nFlags;
        wp.ptMaxPosition = CPoint(maxPos[0], maxPos[1]);
        wp.ptMinPosition = CPoint(minPos[0], minPos[1]);
        wp.rcNormalPosition = CRect(normal[0], normal[1], normal[2], normal[3]);
        wp.showCmd = (UINT)nShowCmd;
        pChild->SetWindowPlacement(&wp);
        if (nShowCmd == SW_SHOWMAXIMIZED) {
            ShowWindow(SW_SHOWMAXIMIZED);
            bMaximized = TRUE;
        }
        if (nActive) pActivate = pChild;
    }
    if (pActivate != NULL && pActivate->GetSafeHwnd() != NULL)
        SendMessage(WM_MDIACTIVATE, (WPARAM)pActivate->GetSafeHwnd());
}
