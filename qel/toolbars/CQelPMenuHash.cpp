// The process-wide menu hash.
#include "CQelPMenuHash.h"
#include "CQelPToolBar.h"
#include "QelStartup.h"

CQelPMenuHash QelMenuHash QEL_STARTUP(QelStartupMenuHash);

CQelPMenuHash::CQelPMenuHash() : m_StoredMenues(10), m_bIsActive(FALSE) {}

CQelPMenuHash::~CQelPMenuHash() { CleanUp(); }

void CQelPMenuHash::CleanUp() {
    for (POSITION pos = m_StoredMenues.GetStartPosition(); pos != NULL;) {
        HMENU hMenu = NULL;
        HANDLE hFile = NULL;
        m_StoredMenues.GetNextAssoc(pos, hMenu, hFile);
        if (hFile && hFile != INVALID_HANDLE_VALUE) ::CloseHandle(hFile);
    }
    m_StoredMenues.RemoveAll();
}

namespace {
const UINT kArchiveBuffer = 4096;

// Sets the active flag for its lifetime: no exit path leaves it set.
class ActiveScope {
public:
    explicit ActiveScope(BOOL& bFlag) : m_bFlag(bFlag) { m_bFlag = TRUE; }
    ~ActiveScope() { m_bFlag = FALSE; }

private:
    BOOL& m_bFlag;
};
}  // namespace

BOOL CQelPMenuHash::SaveMenuBar(HMENU hMenu, CQelPToolBar* pBar) {
    if (pBar == NULL || pBar->GetCount() == 0) return FALSE;
    HANDLE hOld = NULL;
    if (m_StoredMenues.Lookup(hMenu, hOld)) {
        ::CloseHandle(hOld);
        m_StoredMenues.RemoveKey(hMenu);
    }
    TCHAR szPath[MAX_PATH] = {};
    TCHAR szFile[MAX_PATH] = {};
    if (::GetTempPath(MAX_PATH, szPath) == 0 || ::GetTempFileName(szPath, _T("Qel"), 0, szFile) == 0) return FALSE;
    HANDLE hFile = ::CreateFile(szFile, GENERIC_READ | GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                                FILE_FLAG_DELETE_ON_CLOSE | FILE_ATTRIBUTE_TEMPORARY, NULL);
    if (hFile == INVALID_HANDLE_VALUE) {
        ::DeleteFile(szFile);
        return FALSE;
    }
    try {
        CFile file(hFile);
        CArchive ar(&file, CArchive::store, kArchiveBuffer);
        ActiveScope active(m_bIsActive);
        pBar->Serialize(ar);
        ar.Flush();
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        ::CloseHandle(hFile);
        return FALSE;
    }
    m_StoredMenues.SetAt(hMenu, hFile);
    return TRUE;
}

BOOL CQelPMenuHash::LoadMenuBar(HMENU hMenu, CQelPToolBar* pBar) {
    HANDLE hFile = NULL;
    if (pBar == NULL || !m_StoredMenues.Lookup(hMenu, hFile)) return FALSE;
    if (::SetFilePointer(hFile, 0, NULL, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return FALSE;
    try {
        CFile file(hFile);
        CArchive ar(&file, CArchive::load, kArchiveBuffer);
        ActiveScope active(m_bIsActive);
        pBar->Serialize(ar);
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

BOOL CQelPMenuHash::RemoveMenu(HMENU hMenu) {
    HANDLE hFile = NULL;
    if (!m_StoredMenues.Lookup(hMenu, hFile)) return FALSE;
    ::CloseHandle(hFile);
    m_StoredMenues.RemoveKey(hMenu);
    return TRUE;
}
