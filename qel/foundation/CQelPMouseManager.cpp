// The mouse manager: views, their double-click commands and icons, and the
// registry value that keeps the double-click commands.
#include "CQelPMouseManager.h"
#include "CQelPRegistry.h"

IMPLEMENT_SERIAL(CQelPMouseManager, CObject, 1)

CQelPMouseManager* g_pMouseManager = NULL;

namespace {
const TCHAR kMouseSection[] = _T("QelMouseManager");
const TCHAR kMouseValue[] = _T("Mouse");
}  // namespace

CQelPMouseManager::CQelPMouseManager() { g_pMouseManager = this; }

CQelPMouseManager::~CQelPMouseManager() {
    if (g_pMouseManager == this) g_pMouseManager = NULL;
}

BOOL CQelPMouseManager::AddView(int iViewId, LPCTSTR lpszViewName, UINT uiIconId) {
    if (lpszViewName == NULL || *lpszViewName == 0) return FALSE;
    int existing = 0;
    if (m_mapViewNames.Lookup(lpszViewName, existing) && existing != iViewId) return FALSE;
    m_mapViewNames.SetAt(lpszViewName, iViewId);
    if (uiIconId != 0) m_mapViewIcons.SetAt(iViewId, uiIconId);
    return TRUE;
}

UINT CQelPMouseManager::GetViewDblClickCommand(int iViewId) const {
    UINT cmd = 0;
    return m_mapDblClickCommands.Lookup(iViewId, cmd) ? cmd : 0;
}

UINT CQelPMouseManager::GetViewIconId(int iViewId) const {
    UINT icon = 0;
    return m_mapViewIcons.Lookup(iViewId, icon) ? icon : 0;
}

int CQelPMouseManager::GetViewIdByName(LPCTSTR lpszName) const {
    int id = -1;
    return (lpszName && m_mapViewNames.Lookup(lpszName, id)) ? id : -1;
}

void CQelPMouseManager::GetViewNames(CStringList& listOfNames) const {
    listOfNames.RemoveAll();
    for (POSITION pos = m_mapViewNames.GetStartPosition(); pos != NULL;) {
        CString name;
        int id = 0;
        m_mapViewNames.GetNextAssoc(pos, name, id);
        listOfNames.AddTail(name);
    }
}

void CQelPMouseManager::SetCommandForDblClick(int iViewId, UINT uiCmd) {
    if (uiCmd == 0)
        m_mapDblClickCommands.RemoveKey(iViewId);
    else
        m_mapDblClickCommands.SetAt(iViewId, uiCmd);
}

void CQelPMouseManager::Serialize(CArchive& ar) {
    if (ar.IsLoading()) {
        m_mapDblClickCommands.RemoveAll();
        int count = 0;
        ar >> count;
        for (int i = 0; i < count; ++i) {
            int viewId = 0;
            UINT cmd = 0;
            ar >> viewId >> cmd;
            m_mapDblClickCommands.SetAt(viewId, cmd);
        }
    } else {
        ar << (int)m_mapDblClickCommands.GetCount();
        for (POSITION pos = m_mapDblClickCommands.GetStartPosition(); pos != NULL;) {
            int viewId = 0;
            UINT cmd = 0;
            m_mapDblClickCommands.GetNextAssoc(pos, viewId, cmd);
            ar << viewId << cmd;
        }
    }
}

BOOL CQelPMouseManager::LoadState(LPCTSTR lpszProfileName) {
    CString path = BuildRegistryPath(kMouseSection, lpszProfileName);
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, TRUE);
    if (reg == NULL || path.IsEmpty() || !reg->Open(path)) return FALSE;
    return reg->ReadSerializable(kMouseValue, *this);
}

BOOL CQelPMouseManager::SaveState(LPCTSTR lpszProfileName) {
    CString path = BuildRegistryPath(kMouseSection, lpszProfileName);
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, FALSE);
    if (reg == NULL || path.IsEmpty() || !reg->CreateKey(path)) return FALSE;
    return reg->WriteSerializable(kMouseValue, *this);
}
