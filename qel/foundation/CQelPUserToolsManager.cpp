// The user-tools manager: the tool list, its command ids and its registry value.
#include <set>
#include <vector>

#include "CQelPRegistry.h"
#include "CQelPUserToolsManager.h"
#include "QelFoundationNeighbours.h"

IMPLEMENT_DYNAMIC(CQelPUserToolsManager, CObject)

CQelPUserToolsManager* g_pUserToolsManager = NULL;

namespace {
const TCHAR kToolsSection[] = _T("QelUserToolsManager");
const TCHAR kToolsValue[] = _T("Tools");
}  // namespace

CQelPUserToolsManager::CQelPUserToolsManager(UINT uiCmdFirst, UINT uiCmdLast, CRuntimeClass* pToolClass)
    : m_uiCmdFirst(uiCmdFirst), m_uiCmdLast(uiCmdLast), m_pToolRTC(pToolClass), m_bKeepButtons(FALSE) {
    if (m_pToolRTC == NULL || !m_pToolRTC->IsDerivedFrom(RUNTIME_CLASS(CQelPUserTool)))
        m_pToolRTC = RUNTIME_CLASS(CQelPUserTool);
    g_pUserToolsManager = this;
}

CQelPUserToolsManager::~CQelPUserToolsManager() {
    DeleteAllTools();
    if (g_pUserToolsManager == this) g_pUserToolsManager = NULL;
}

void CQelPUserToolsManager::DeleteAllTools() {
    while (!m_lstUserTools.IsEmpty()) delete m_lstUserTools.RemoveHead();
}

CQelPUserTool* CQelPUserToolsManager::CreateNewTool() {
    if (m_uiCmdLast < m_uiCmdFirst || (UINT)m_lstUserTools.GetCount() >= m_uiCmdLast - m_uiCmdFirst + 1) return NULL;
    UINT id = m_uiCmdFirst;
    for (; id <= m_uiCmdLast; ++id)
        if (FindTool(id) == NULL) break;
    if (id > m_uiCmdLast) return NULL;
    CObject* pObj = m_pToolRTC->CreateObject();
    if (pObj == NULL) return NULL;
    if (!pObj->IsKindOf(RUNTIME_CLASS(CQelPUserTool))) {
        delete pObj;
        return NULL;
    }
    CQelPUserTool* pTool = static_cast<CQelPUserTool*>(pObj);
    pTool->SetCommandId(id);
    m_lstUserTools.AddTail(pTool);
    return pTool;
}

CQelPUserTool* CQelPUserToolsManager::FindTool(UINT uiCmdId) const {
    if (!IsUserToolCommand(uiCmdId)) return NULL;
    for (POSITION pos = m_lstUserTools.GetHeadPosition(); pos != NULL;) {
        CQelPUserTool* pTool = (CQelPUserTool*)m_lstUserTools.GetNext(pos);
        if (pTool->GetCommandId() == uiCmdId) return pTool;
    }
    return NULL;
}

BOOL CQelPUserToolsManager::InvokeTool(UINT uiCmdId) {
    CQelPUserTool* pTool = FindTool(uiCmdId);
    return pTool != NULL && pTool->Invoke();
}

BOOL CQelPUserToolsManager::MoveToolUp(CQelPUserTool* pTool) {
    POSITION pos = m_lstUserTools.Find(pTool);
    if (pos == NULL) return FALSE;
    POSITION prev = pos;
    m_lstUserTools.GetPrev(prev);
    if (prev == NULL) return FALSE;
    m_lstUserTools.RemoveAt(pos);
    m_lstUserTools.InsertBefore(prev, pTool);
    return TRUE;
}

BOOL CQelPUserToolsManager::MoveToolDown(CQelPUserTool* pTool) {
    POSITION pos = m_lstUserTools.Find(pTool);
    if (pos == NULL) return FALSE;
    POSITION next = pos;
    m_lstUserTools.GetNext(next);
    if (next == NULL) return FALSE;
    m_lstUserTools.RemoveAt(pos);
    m_lstUserTools.InsertAfter(next, pTool);
    return TRUE;
}

BOOL CQelPUserToolsManager::RemoveTool(CQelPUserTool* pTool) {
    POSITION pos = m_lstUserTools.Find(pTool);
    if (pos == NULL) return FALSE;
    const UINT uiCmd = pTool->GetCommandId();
    m_lstUserTools.RemoveAt(pos);
    delete pTool;
    if (!m_bKeepButtons) RemoveToolbarButtons(uiCmd);
    return TRUE;
}

void CQelPUserToolsManager::RemoveToolbarButtons(UINT uiCmd) { QelFoundationNeighbours::RemoveToolbarButtons(uiCmd); }

BOOL CQelPUserToolsManager::LoadState(LPCTSTR lpszProfileName) {
    CString path = BuildRegistryPath(kToolsSection, lpszProfileName);
    DeleteAllTools();
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, FALSE);
    if (reg == NULL || path.IsEmpty() || !reg->Open(path)) return FALSE;
    if (!reg->ReadObList(kToolsValue, m_lstUserTools)) {
        DeleteAllTools();
        return FALSE;
    }
    KeepDistinctTools();
    return TRUE;
}

void CQelPUserToolsManager::KeepDistinctTools() {
    // A damaged or foreign value can hold empty entries, objects that are no
    // user tools, and entries that refer back to an object read before (the
    // archive hands out the same pointer again). Only the first entry of each
    // tool stays; every other object is deleted once, so that no pointer is
    // freed twice when the list is emptied.
    std::set<CObject*> seen;
    std::vector<CObject*> dropped;
    for (POSITION pos = m_lstUserTools.GetHeadPosition(); pos != NULL;) {
        POSITION cur = pos;
        CObject* pObj = m_lstUserTools.GetNext(pos);
        const bool bRepeated = pObj != NULL && !seen.insert(pObj).second;
        if (pObj == NULL || bRepeated || !pObj->IsKindOf(RUNTIME_CLASS(CQelPUserTool))) {
            m_lstUserTools.RemoveAt(cur);
            if (pObj != NULL && !bRepeated) dropped.push_back(pObj);
        }
    }
    for (CObject* pObj : dropped) delete pObj;
}

BOOL CQelPUserToolsManager::SaveState(LPCTSTR lpszProfileName) {
    CString path = BuildRegistryPath(kToolsSection, lpszProfileName);
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, FALSE);
    if (reg == NULL || path.IsEmpty() || !reg->CreateKey(path)) return FALSE;
    return reg->WriteCollection(kToolsValue, m_lstUserTools);
}
