// The toolbar's state (see the header): the class-wide options of toolbars
// and menus, each bar's buttons in the registry and in its archive, and the
// merge that brings a customized bar up to date with a changed toolbar
// resource.
#include <algorithm>

#include "CCmdUsageCount.h"
#include "CCustomizeButton.h"
#include "CQelPCommandManager.h"
#include "CQelPDockBar.h"
#include "CQelPDockBarRow.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPPopupMenu.h"
#include "CQelPRegistry.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "CQelPVisualManager.h"
#include "CQelPWorkspace.h"

namespace {
const TCHAR kParametersKey[] = _T("QelToolbarParameters");
const TCHAR kTooltips[] = _T("Tooltips");
const TCHAR kShortcutKeys[] = _T("ShortcutKeys");
const TCHAR kLargeIcons[] = _T("LargeIcons");
const TCHAR kMenuAnimation[] = _T("MenuAnimation");
const TCHAR kRecentlyUsedMenus[] = _T("RecentlyUsedMenus");
const TCHAR kMenuShadows[] = _T("MenuShadows");
const TCHAR kShowAllMenusAfterDelay[] = _T("ShowAllMenusAfterDelay");
const TCHAR kLook2000[] = _T("Look2000");
const TCHAR kCommandsUsage[] = _T("CommandsUsage");
const TCHAR kName[] = _T("Name");
const TCHAR kButtons[] = _T("Buttons");
const TCHAR kOriginalItems[] = _T("OriginalItems");
const TCHAR kOrigResetItems[] = _T("OrigResetItems");

// The archive buffer of the bar's state.
const UINT kArchiveBufferSize = 4096;
// The first data version whose toolbar archives end with the MRU width.
const int kMRUWidthVersion = 0x60200;

// Whether the workspace merges changed toolbar resources into stored bars.
BOOL TracksResourceChanges() {
    CQelPWorkspace* pWorkspace = GetWorkspace();
    return pWorkspace != NULL && pWorkspace->m_bResourceSmartUpdate;
}

CString ParametersKey(LPCTSTR lpszProfileName) {
    const CString strSection = BuildRegistryPath(CQelPToolBar::m_strRegistrySection, lpszProfileName);
    return strSection.IsEmpty() ? CString() : strSection + kParametersKey;
}

// A new button of the same class as the source, copied from it; NULL when
// the class cannot be created.
CQelPToolbarButton* CopyOf(const CQelPToolbarButton& button) {
    CObject* pObject = button.GetRuntimeClass()->CreateObject();
    CQelPToolbarButton* pCopy = DYNAMIC_DOWNCAST(CQelPToolbarButton, pObject);
    if (pCopy == NULL) {
        delete pObject;
        return NULL;
    }
    pCopy->CopyFrom(button);
    return pCopy;
}

void DeleteAll(CObList& lst) {
    while (!lst.IsEmpty()) delete lst.RemoveHead();
}

BOOL HasSameCommand(const CObList& lst, const CQelPToolbarButton& button) {
    for (POSITION pos = lst.GetHeadPosition(); pos != NULL;) {
        const CQelPToolbarButton* pItem = DYNAMIC_DOWNCAST(CQelPToolbarButton, lst.GetNext(pos));
        if (pItem != NULL && pItem->IsSameCommand(button)) return TRUE;
    }
    return FALSE;
}
}  // namespace

// ---- Class-wide options ------------------------------------------------------------------------------

BOOL CQelPToolBar::LoadGlobalOptions(LPCTSTR lpszProfileName) {
    const CString strKey = ParametersKey(lpszProfileName);
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    if (strKey.IsEmpty() || pReg == NULL || !pReg->Open(strKey)) return FALSE;

    // Each value is read into its option in turn; the first missing value
    // ends the reading and every option after it keeps its value, except the
    // animation type and the look-2000 flag, which then fall back to 0.
    int nTooltips = ShowTooltips, nShortcuts = ShowShortcutKeys, nLarge = LargeIcons;
    int nAnimation = 0, nRecent = QelRecentlyUsedMenus;
    int nShadows = QelMenuShadows, nDelay = QelShowAllMenusAfterDelay;
    int nLook2000 = 0;
    int nRead = 0;
    struct Entry {
        LPCTSTR lpszName;
        int* pnValue;
    } const entries[] = {{kTooltips, &nTooltips},
                         {kShortcutKeys, &nShortcuts},
                         {kLargeIcons, &nLarge},
                         {kMenuAnimation, &nAnimation},
                         {kRecentlyUsedMenus, &nRecent},
                         {kMenuShadows, &nShadows},
                         {kShowAllMenusAfterDelay, &nDelay},
                         {kLook2000, &nLook2000}};
    for (const Entry& entry : entries) {
        if (!pReg->ReadInt(entry.lpszName, *entry.pnValue)) break;
        nRead++;
    }
    const BOOL bUsage = nRead == 8 && pReg->ReadSerializable(kCommandsUsage, QelCommandUsage);

    if (nRead > 0) ShowTooltips = nTooltips;
    if (nRead > 1) ShowShortcutKeys = nShortcuts;
    if (nRead > 2) LargeIcons = nLarge;
    CQelPPopupMenu::m_nAnimationType = nRead > 3 ? nAnimation : 0;
    if (nRead > 4) QelRecentlyUsedMenus = nRecent;
    if (nRead > 5) QelMenuShadows = nShadows;
    if (nRead > 6) QelShowAllMenusAfterDelay = nDelay;
    // The large-icons option re-lays out every bar, read or not.
    SetLargeIcons(LargeIcons);
    if (CQelPVisualManager* pVM = CQelPVisualManager::GetInstance()) pVM->SetLook2000(nRead > 7 ? nLook2000 : 0);
    return bUsage;
}

BOOL CQelPToolBar::SaveGlobalOptions(LPCTSTR lpszProfileName) {
    const CString strKey = ParametersKey(lpszProfileName);
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
    if (strKey.IsEmpty() || pReg == NULL || !pReg->CreateKey(strKey)) return FALSE;
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    const int nLook2000 = pVM != NULL ? pVM->IsLook2000() : 0;
    return pReg->WriteInt(kTooltips, ShowTooltips) && pReg->WriteInt(kShortcutKeys, ShowShortcutKeys) &&
           pReg->WriteInt(kLargeIcons, LargeIcons) &&
           pReg->WriteInt(kMenuAnimation, CQelPPopupMenu::m_nAnimationType) &&
           pReg->WriteInt(kRecentlyUsedMenus, QelRecentlyUsedMenus) && pReg->WriteInt(kMenuShadows, QelMenuShadows) &&
           pReg->WriteInt(kShowAllMenusAfterDelay, QelShowAllMenusAfterDelay) && pReg->WriteInt(kLook2000, nLook2000) &&
           pReg->WriteSerializable(kCommandsUsage, QelCommandUsage);
}

BOOL CQelPToolBar::LoadLargeIconsOption(LPCTSTR lpszProfileName) {
    const CString strKey = ParametersKey(lpszProfileName);
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    if (strKey.IsEmpty() || pReg == NULL || !pReg->Open(strKey)) return FALSE;
    int nLarge = LargeIcons;
    if (!pReg->ReadInt(kLargeIcons, nLarge)) return FALSE;
    LargeIcons = nLarge;
    return TRUE;
}

// ---- The bar's state in the registry -------------------------------------------------------------

CString CQelPToolBar::ToolBarStateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) const {
    const CString strSection = BuildRegistryPath(m_strRegistrySection, lpszProfileName);
    if (strSection.IsEmpty()) return CString();
    const int nBarId = nIndex != -1 ? nIndex : (GetSafeHwnd() != NULL ? GetDlgCtrlID() : 0);
    CString strKey;
    if (uiID == (UINT)-1)
        strKey.Format(_T("%sQelToolBar-%d"), (LPCTSTR)strSection, nBarId);
    else
        strKey.Format(_T("%sQelToolBar-%d%x"), (LPCTSTR)strSection, nBarId, uiID);
    return strKey;
}

BOOL CQelPToolBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    const CString strKey = ToolBarStateKey(lpszProfileName, nIndex, uiID);
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    if (strKey.IsEmpty() || pReg == NULL || !pReg->Open(strKey)) return FALSE;
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    if (!pReg->ReadBinary(kButtons, &pData, &nBytes)) return FALSE;

    BOOL bLoaded = TRUE;
    try {
        CMemFile file(pData, nBytes);
        CArchive ar(&file, CArchive::load, kArchiveBufferSize);
        Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        // A damaged archive: the bar keeps the buttons it had.
        e->Delete();
        bLoaded = FALSE;
    }
    delete[] pData;

    LoadResetItems(*pReg);
    if (bLoaded && TracksResourceChanges()) LoadOriginalItems(*pReg);
    const BOOL bBarState = CQelPBaseToolBar::LoadState(lpszProfileName, nIndex, uiID);

    AdjustLayout();
    if (CQelPDockBarRow* pRow = GetDockBarRow()) {
        if (CQelPDockBar* pDockBar = pRow->GetDockBar()) {
            const CSize size = CalcFixedLayout(TRUE, IsHorizontal());
            pDockBar->ResizeRowTo(pRow, IsHorizontal() ? size.cy : size.cx);
        }
    }
    // A damaged button archive is a failed load even when the control bar's
    // own state came back: answering TRUE would report the lost arrangement
    // as loaded.
    return bLoaded && bBarState;
}

BOOL CQelPToolBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    BYTE* pData = NULL;
    UINT nBytes = 0;
    try {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store, kArchiveBufferSize);
            Serialize(ar);
            ar.Close();
        }
        nBytes = (UINT)file.GetLength();
        pData = file.Detach();
    } catch (CException* e) {
        e->Delete();
        pData = NULL;
        nBytes = 0;
    }

    const CString strKey = ToolBarStateKey(lpszProfileName, nIndex, uiID);
    BOOL bSaved = FALSE;
    if (pData != NULL && nBytes > 0 && !strKey.IsEmpty()) {
        CQelPRegistryHolder holder;
        CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
        if (pReg != NULL && pReg->CreateKey(strKey)) {
            if (GetSafeHwnd() != NULL) {
                CString strName;
                GetWindowText(strName);
                pReg->WriteString(kName, strName);
            }
            bSaved = pReg->WriteBinary(kButtons, pData, nBytes);
            if (bSaved && TracksResourceChanges()) SaveOriginalItems(*pReg);
            SaveResetItems(*pReg);
        }
    }
    free(pData);
    const BOOL bBarState = CQelPBaseToolBar::SaveState(lpszProfileName, nIndex, uiID);
    // Buttons that could not be written are a failed save even when the
    // control bar's own state was written: answering TRUE would report the
    // arrangement as kept when it is lost.
    return bSaved && bBarState;
}

BOOL CQelPToolBar::DeleteStateKey(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    const CString strKey = ToolBarStateKey(lpszProfileName, nIndex, uiID);
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
    return !strKey.IsEmpty() && pReg != NULL && pReg->DeleteKey(strKey);
}

// ---- Reset items and original items ---------------------------------------------------------------

BOOL CQelPToolBar::LoadResetItems(CQelPRegistry& reg) {
    CObList lst;
    if (reg.ReadObList(kOrigResetItems, lst) && !lst.IsEmpty()) {
        DeleteAll(m_OrigResetButtons);
        while (!lst.IsEmpty()) {
            CObject* pObject = lst.RemoveHead();
            if (CQelPToolbarButton* pButton = DYNAMIC_DOWNCAST(CQelPToolbarButton, pObject))
                m_OrigResetButtons.AddTail(pButton);
            else
                delete pObject;
        }
    }
    DeleteAll(lst);
    return TRUE;
}

void CQelPToolBar::SaveResetItems(CQelPRegistry& reg) {
    if (!m_OrigResetButtons.IsEmpty()) reg.WriteCollection(kOrigResetItems, m_OrigResetButtons);
}

BOOL CQelPToolBar::LoadOriginalItems(CQelPRegistry& reg) {
    CObList lst;
    BOOL bResult = FALSE;
    if (reg.ReadObList(kOriginalItems, lst)) {
        MergeOriginalItems(lst);
        bResult = TRUE;
    }
    DeleteAll(lst);
    return bResult;
}

void CQelPToolBar::SaveOriginalItems(CQelPRegistry& reg) {
    if (!m_OrigButtons.IsEmpty()) reg.WriteCollection(kOriginalItems, m_OrigButtons);
}

void CQelPToolBar::SetOriginalItems(CObList& lstOrigButtons) {
    DeleteAll(m_OrigButtons);
    m_OrigButtons.AddTail(&lstOrigButtons);
}

int CQelPToolBar::AddResetItem(const CQelPToolbarButton* pButton, int iIndex) {
    const int nCount = (int)m_OrigResetButtons.GetCount();
    if (pButton == NULL || iIndex < -1 || iIndex > nCount) return -1;
    CQelPToolbarButton* pCopy = CopyOf(*pButton);
    if (pCopy == NULL) return -1;
    if (iIndex == -1 || iIndex == nCount) {
        m_OrigResetButtons.AddTail(pCopy);
        return (int)m_OrigResetButtons.GetCount() - 1;
    }
    m_OrigResetButtons.InsertBefore(m_OrigResetButtons.FindIndex(iIndex), pCopy);
    return iIndex;
}

BOOL CQelPToolBar::RemoveResetItem(UINT uiCmd) {
    for (POSITION pos = m_OrigResetButtons.GetHeadPosition(); pos != NULL;) {
        POSITION posItem = pos;
        CQelPToolbarButton* pItem = (CQelPToolbarButton*)m_OrigResetButtons.GetNext(pos);
        if (pItem->m_nID == uiCmd) {
            m_OrigResetButtons.RemoveAt(posItem);
            delete pItem;
            return TRUE;
        }
    }
    return FALSE;
}

void CQelPToolBar::MergeOriginalItems(CObList& lstSaved) {
    m_bResourceWasChanged = FALSE;

    // Commands the resource no longer has leave the bar.
    for (POSITION pos = lstSaved.GetHeadPosition(); pos != NULL;) {
        const CQelPToolbarButton* pSaved = DYNAMIC_DOWNCAST(CQelPToolbarButton, lstSaved.GetNext(pos));
        if (pSaved == NULL || HasSameCommand(m_OrigButtons, *pSaved)) continue;
        m_bResourceWasChanged = TRUE;
        const int iIndex = FindCommandIndex(pSaved->m_nID);
        if (iIndex >= 0) RemoveButton(iIndex);
        if (m_bQuickCustomize) RemoveResetItem(pSaved->m_nID);
    }

    // Commands the resource gained come in at their resource place.
    int i = 0;
    for (POSITION pos = m_OrigButtons.GetHeadPosition(); pos != NULL; i++) {
        const CQelPToolbarButton* pCurrent = (const CQelPToolbarButton*)m_OrigButtons.GetNext(pos);
        if (HasSameCommand(lstSaved, *pCurrent)) continue;
        m_bResourceWasChanged = TRUE;
        const int iInsertAt = std::min(i, GetCount());
        if (pCurrent->m_nID == 0) {
            InsertSeparator(iInsertAt);
            if (m_bQuickCustomize) {
                CQelPToolbarButton separator;
                separator.m_nStyle = TBBS_SEPARATOR;
                AddResetItem(&separator, std::min(iInsertAt, (int)m_OrigResetButtons.GetCount()));
            }
            continue;
        }
        int iImage = -1;
        m_DefaultImages.Lookup(pCurrent->m_nID, iImage);
        CQelPToolbarButton button(pCurrent->m_nID, iImage, NULL, FALSE, m_bLocked);
        InsertButton(button, iInsertAt);
        if (m_bQuickCustomize) AddResetItem(&button, std::min(iInsertAt, (int)m_OrigResetButtons.GetCount()));
    }

    // The two lists differ in length or in a command at the same place.
    if (lstSaved.GetCount() != m_OrigButtons.GetCount()) {
        m_bResourceWasChanged = TRUE;
        return;
    }
    for (POSITION posSaved = lstSaved.GetHeadPosition(), posCurrent = m_OrigButtons.GetHeadPosition();
         posSaved != NULL && posCurrent != NULL;) {
        const CQelPToolbarButton* pSaved = DYNAMIC_DOWNCAST(CQelPToolbarButton, lstSaved.GetNext(posSaved));
        const CQelPToolbarButton* pCurrent = (const CQelPToolbarButton*)m_OrigButtons.GetNext(posCurrent);
        if (pSaved == NULL || pSaved->m_nID != pCurrent->m_nID) m_bResourceWasChanged = TRUE;
    }
}

void CQelPToolBar::RestoreOriginalState() {
    if (m_uiOriginalResID == 0) return;
    LoadToolBar(m_uiOriginalResID);
    AdjustLayout();
    if (GetSafeHwnd() == NULL) return;
    if (GetParentDockBar() != NULL) {
        // A docked bar takes its new size and its row and frame fit around it.
        const CSize size = CalcFixedLayout(FALSE, IsHorizontal());
        CRect rect;
        GetWindowRect(&rect);
        if (rect.Size() != size) {
            CQelPBaseToolBar::SetWindowPos(NULL, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER,
                                           NULL);
            StoreFullSizeRect();
        }
        if (CQelPDockBarRow* pRow = GetDockBarRow()) pRow->FitBars(this);
        if (CFrameWnd* pFrame = GetParentFrame()) pFrame->RecalcLayout(TRUE);
    } else if (CQelPMiniFrameWnd* pMiniFrame = GetParentMiniFrame(TRUE)) {
        // A floating bar's mini frame fits the rebuilt bar.
        pMiniFrame->OnBarRecalcLayout();
    }
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_FRAME);
}

void CQelPToolBar::RestoreDefaultImages() {
    for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;)
        ((CQelPToolbarButton*)m_Buttons.GetNext(pos))->RestoreDefaultImage();
    AdjustLayout();
}

// ---- The archive -----------------------------------------------------------------------------------

void CQelPToolBar::Serialize(CArchive& ar) {
    CQelPBaseToolBar::Serialize(ar);
    if (m_bLocked) return;

    if (ar.IsStoring()) {
        CObList lst;
        for (POSITION pos = m_Buttons.GetHeadPosition(); pos != NULL;) {
            CQelPToolbarButton* pButton = (CQelPToolbarButton*)m_Buttons.GetNext(pos);
            if (pButton->IsStorable()) lst.AddTail(pButton);
        }
        lst.Serialize(ar);
        ar << (DWORD)m_bTextLabels;
        CString strName;
        if (GetSafeHwnd() != NULL) GetWindowText(strName);
        ar << strName;
        // Written under the same condition as it is read: an archive that
        // goes on after the toolbar's part (the colour bar's fields) would
        // otherwise read an unread width as its next field.
        if (CQelPToolbarButton::IsArchiveVersionAtLeast(kMRUWidthVersion)) ar << (DWORD)m_nMRUWidth;
        return;
    }

    CCustomizeButton* pChevron = NULL;
    if (m_pCustomizeBtn != NULL) pChevron = DYNAMIC_DOWNCAST(CCustomizeButton, CopyOf(*m_pCustomizeBtn));
    RemoveAllButtons();
    // A damaged archive leaves the bar with the buttons read before the
    // damage (and its chevron); the error goes on to the caller.
    CObList lst;
    CException* pError = NULL;
    try {
        lst.Serialize(ar);
    } catch (CException* e) {
        pError = e;
    }

    // A stored NULL object asks for the bar of the resource.
    if (pError == NULL && lst.Find(NULL) != NULL) {
        DeleteAll(lst);
        delete pChevron;
        if (CanBeRestored()) RestoreOriginalState();
        AdjustLocations();
        return;
    }
    while (!lst.IsEmpty()) {
        CObject* pObject = lst.RemoveHead();
        CQelPToolbarButton* pButton = DYNAMIC_DOWNCAST(CQelPToolbarButton, pObject);
        if (pButton == NULL) {
            delete pObject;
            continue;
        }
        pButton->m_nStyle &= ~(TBBS_CHECKED | TBBS_PRESSED);
        m_Buttons.AddTail(pButton);
        pButton->OnParentChanged(this);
    }
    // The chevron stays last.
    auto putChevronBack = [this, &pChevron]() {
        if (pChevron == NULL) return;
        if (InsertButton(pChevron, -1) >= 0)
            m_pCustomizeBtn = pChevron;
        else
            delete pChevron;
        pChevron = NULL;
    };
    DWORD dwLabels = 0;
    try {
        if (pError != NULL) throw pError;
        ar >> dwLabels;
        if (AllowsTextLabels()) m_bTextLabels = (BOOL)dwLabels;
    } catch (CException*) {
        putChevronBack();
        AdjustLocations();
        throw;
    }
    putChevronBack();
    AdjustLocations();
    CString strName;
    ar >> strName;
    if (GetSafeHwnd() != NULL) SetWindowText(strName);

    for (POSITION pos = m_lstUnpermittedCommands.GetHeadPosition(); pos != NULL;) {
        const int iIndex = FindCommandIndex(m_lstUnpermittedCommands.GetNext(pos));
        if (iIndex >= 0) RemoveButton(iIndex);
    }

    if (CQelPToolbarButton::IsArchiveVersionAtLeast(kMRUWidthVersion)) {
        DWORD dwMRUWidth = 0;
        ar >> dwMRUWidth;
        m_nMRUWidth = (int)dwMRUWidth;
    }
}
