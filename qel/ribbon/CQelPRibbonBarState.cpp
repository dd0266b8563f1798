// The ribbon bar's saved state: the quick access toolbar's commands and
// place, and the minimized ribbon, in the registry and in archives.
#include <memory>

#include "CQelPRegistry.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonCategory.h"
#include "CQelPRibbonTab.h"

namespace {
const DWORD kStateVersion = 1;
const TCHAR kStateSection[] = _T("QelRibbonBar");
const TCHAR kStateValue[] = _T("State");

// The state as read, before the bar takes it.
struct RibbonState {
    BOOL bOnTop = FALSE;
    BOOL bMinimized = FALSE;
    CList<UINT, UINT> lstCommands;
};

// Reads the state's fields; throws the archive's exception on truncated or
// foreign data.
void ReadState(CArchive& ar, RibbonState& state) {
    DWORD dwVersion = 0;
    ar >> dwVersion;
    if (dwVersion != kStateVersion) AfxThrowArchiveException(CArchiveException::badSchema);
    ar >> state.bOnTop >> state.bMinimized;
    const DWORD_PTR nCount = ar.ReadCount();
    for (DWORD_PTR i = 0; i < nCount; ++i) {
        UINT nID = 0;
        ar >> nID;
        state.lstCommands.AddTail(nID);
    }
}
}  // namespace

// --- the toolbar's commands -------------------------------------------------------

void CQelPRibbonBar::GetQuickAccessCommands(CList<UINT, UINT>& lstCommands) const {
    lstCommands.RemoveAll();
    for (int i = 0; i < m_QAToolbar.GetCommandCount(); ++i) {
        const CQelPBaseRibbonElement* pElement = m_QAToolbar.GetButton(i);
        lstCommands.AddTail(pElement->IsSeparator() ? 0 : pElement->GetID());
    }
}

void CQelPRibbonBar::SetQuickAccessCommands(const CList<UINT, UINT>& lstCommands) {
    m_QAToolbar.RemoveCommands();
    for (POSITION pos = lstCommands.GetHeadPosition(); pos != NULL;) {
        const UINT nID = lstCommands.GetNext(pos);
        if (nID == 0) {
            m_QAToolbar.AddSeparator();
            continue;
        }
        // A command the ribbon no longer has is dropped.
        CQelPBaseRibbonElement* pElement = FindByID(nID, FALSE, TRUE, TRUE);
        if (pElement != NULL) m_QAToolbar.AddCommand(pElement);
    }
    m_QAToolbar.UpdateKeyTips();
    if (GetSafeHwnd() != NULL) RecalcLayout();
}

// --- the state's bytes --------------------------------------------------------------

void CQelPRibbonBar::SerializeState(CArchive& ar) {
    if (ar.IsStoring()) {
        CList<UINT, UINT> lstCommands;
        GetQuickAccessCommands(lstCommands);
        ar << kStateVersion << m_bQuickAccessToolbarOnTop << (BOOL)((m_dwHideFlags & HidePanels) != 0);
        ar.WriteCount(lstCommands.GetCount());
        for (POSITION pos = lstCommands.GetHeadPosition(); pos != NULL;) ar << lstCommands.GetNext(pos);
        return;
    }
    RibbonState state;
    ReadState(ar, state);
    m_bQuickAccessToolbarOnTop = state.bOnTop;
    SetQuickAccessCommands(state.lstCommands);
    const BOOL bMinimized = (m_dwHideFlags & HidePanels) != 0;
    if (state.bMinimized != bMinimized) {
        if (m_pActiveCategory != NULL)
            m_pActiveCategory->SetMinimizedState(!state.bMinimized);
        else
            m_dwHideFlags = state.bMinimized ? (m_dwHideFlags | HidePanels) : (m_dwHideFlags & ~(DWORD)HidePanels);
    }
}

void CQelPRibbonBar::GetStateBytes(CByteArray& bytes) const {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        const_cast<CQelPRibbonBar*>(this)->SerializeState(ar);
        ar.Close();
    }
    const UINT nBytes = (UINT)file.GetLength();
    BYTE* pData = file.Detach();
    bytes.SetSize(nBytes);
    if (nBytes > 0) memcpy(bytes.GetData(), pData, nBytes);
    free(pData);
}

BOOL CQelPRibbonBar::ApplyStateBytes(const BYTE* pData, UINT nBytes) {
    if (pData == NULL || nBytes == 0) return FALSE;
    // Read whole before anything changes: a truncated or foreign value, or
    // one with bytes left over, leaves the bar as it was.
    CMemFile file(const_cast<BYTE*>(pData), nBytes);
    BOOL bRead = FALSE;
    try {
        CArchive ar(&file, CArchive::load);
        RibbonState state;
        ReadState(ar, state);
        ar.Close();
        bRead = file.GetPosition() == nBytes;
    } catch (CException* e) {
        e->Delete();
    }
    if (!bRead) return FALSE;
    CMemFile again(const_cast<BYTE*>(pData), nBytes);
    CArchive ar(&again, CArchive::load);
    SerializeState(ar);
    ar.Close();
    return TRUE;
}

// --- the registry ---------------------------------------------------------------------

BOOL CQelPRibbonBar::SaveState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    CQelPControlBar::SaveState(lpszProfileName, nIndex, uiID);
    CByteArray bytes;
    GetStateBytes(bytes);
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, FALSE);
    if (pReg == NULL || !pReg->CreateKey(StateKey(kStateSection, kStateSection, lpszProfileName, nIndex, uiID)))
        return FALSE;
    return pReg->WriteBinary(kStateValue, bytes.GetData(), (UINT)bytes.GetSize());
}

BOOL CQelPRibbonBar::LoadState(LPCTSTR lpszProfileName, int nIndex, UINT uiID) {
    CQelPControlBar::LoadState(lpszProfileName, nIndex, uiID);
    CQelPRegistryHolder holder;
    CQelPRegistry* pReg = holder.Create(FALSE, TRUE);
    if (pReg == NULL || !pReg->Open(StateKey(kStateSection, kStateSection, lpszProfileName, nIndex, uiID)))
        return FALSE;
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    if (!pReg->ReadBinary(kStateValue, &pData, &nBytes)) return FALSE;
    std::unique_ptr<BYTE[]> data(pData);
    return ApplyStateBytes(data.get(), nBytes);
}

// --- lookups the state and the key tips use ------------------------------------------

CQelPBaseRibbonElement* CQelPRibbonBar::FindByID(UINT uiCmdID, BOOL bVisibleOnly, BOOL bExcludeQuickAccess,
                                                 BOOL bDeep) {
    if (!bExcludeQuickAccess) {
        if (CQelPBaseRibbonElement* pElement = m_QAToolbar.FindByID(uiCmdID)) return pElement;
    }
    // The application menu and the second application category are searched whole.
    CQelPRibbonCategory* arApplication[] = {m_pMainCategory, m_pSecondAppCategory};
    for (CQelPRibbonCategory* pCategory : arApplication) {
        if (pCategory == NULL) continue;
        if (CQelPBaseRibbonElement* pElement = pCategory->FindByID(uiCmdID, FALSE)) return pElement;
    }
    for (INT_PTR i = 0; i < m_arCaptionElements.GetSize(); ++i) {
        CQelPBaseRibbonElement* pElement = m_arCaptionElements[i];
        if (bVisibleOnly && pElement->GetRect().IsRectEmpty()) continue;
        if (CQelPBaseRibbonElement* pFound = pElement->FindByID(uiCmdID)) return pFound;
    }
    for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
        CQelPRibbonCategory* pCategory = m_arCategories[i];
        if (bVisibleOnly && !IsCategoryShown(pCategory)) continue;
        if (CQelPBaseRibbonElement* pElement = pCategory->FindByID(uiCmdID, bVisibleOnly && !bDeep)) return pElement;
    }
    if (m_pTabRowButton != NULL && m_pTabRowButton->GetID() == uiCmdID) return m_pTabRowButton;
    return m_TabElements.FindByID(uiCmdID);
}

void CQelPRibbonBar::SetApplicationButton(CQelPBaseRibbonElement* pButton) {
    m_pMainButton = pButton;
    if (pButton != NULL) pButton->SetParentRibbonBar(this);
}

CQelPBaseRibbonElement* CQelPRibbonBar::HitTest(CPoint point, BOOL bCheckActiveCategory, BOOL bCheckPanelCaption) {
    if (m_pMainButton != NULL && m_pMainButton->GetRect().PtInRect(point)) return m_pMainButton;
    if (CQelPBaseRibbonElement* pHit = HitTestCaption(point)) return pHit;
    if (CQelPBaseRibbonElement* pHit = m_QAToolbar.HitTest(point)) return pHit;
    if (CQelPBaseRibbonElement* pHit = m_TabElements.HitTest(point)) return pHit;
    for (INT_PTR i = 0; i < m_arCategories.GetSize(); ++i) {
        CQelPRibbonTab& tab = m_arCategories[i]->GetTab();
        if (IsCategoryShown(m_arCategories[i]) && tab.GetRect().PtInRect(point)) return &tab;
    }
    if (bCheckActiveCategory && m_pActiveCategory != NULL && !IsMinimized())
        return m_pActiveCategory->HitTest(point, bCheckPanelCaption);
    return NULL;
}
