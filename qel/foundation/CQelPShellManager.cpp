// The shell manager: folder browsing through the shell.
#include "CQelPShellManager.h"

IMPLEMENT_DYNAMIC(CQelPShellManager, CObject)

CQelPShellManager* g_pShellManager = NULL;
CQelPShellManager::BrowseFn CQelPShellManager::m_pfnBrowse = ::SHBrowseForFolderW;

CQelPShellManager::CQelPShellManager() : m_pMalloc(NULL), m_lpszInitialPath(NULL) {
    if (FAILED(::SHGetMalloc(&m_pMalloc))) m_pMalloc = NULL;
    g_pShellManager = this;
}

CQelPShellManager::~CQelPShellManager() {
    if (m_pMalloc) m_pMalloc->Release();
    if (g_pShellManager == this) g_pShellManager = NULL;
}

void CQelPShellManager::FreeItemIdList(LPITEMIDLIST pidl) {
    if (pidl == NULL) return;
    if (m_pMalloc)
        m_pMalloc->Free(pidl);
    else
        ::CoTaskMemFree(pidl);
}

int CALLBACK CQelPShellManager::BrowseCallbackProc(HWND hwnd, UINT uMsg, LPARAM /*lParam*/, LPARAM lpData) {
    CQelPShellManager* pThis = reinterpret_cast<CQelPShellManager*>(lpData);
    if (uMsg == BFFM_INITIALIZED && pThis != NULL && pThis->m_lpszInitialPath != NULL)
        ::SendMessageW(hwnd, BFFM_SETSELECTIONW, TRUE, (LPARAM)pThis->m_lpszInitialPath);
    return 0;
}

BOOL CQelPShellManager::BrowseForFolder(CString& strOutFolder, CWnd* pWndParent, LPCTSTR lplszInitialFolder,
                                        LPCTSTR lpszTitle, UINT ulFlags, LPINT piFolderImage) {
    TCHAR displayName[MAX_PATH] = {};
    BROWSEINFOW bi = {};
    bi.hwndOwner = pWndParent ? pWndParent->GetSafeHwnd() : NULL;
    bi.pszDisplayName = displayName;
    bi.lpszTitle = lpszTitle ? lpszTitle : _T("");
    bi.ulFlags = ulFlags;
    bi.lpfn = BrowseCallbackProc;
    bi.lParam = (LPARAM)this;
    bi.iImage = -1;
    m_lpszInitialPath = lplszInitialFolder;
    BOOL bResult = FALSE;
    LPITEMIDLIST pidl = m_pfnBrowse ? m_pfnBrowse(&bi) : NULL;
    if (pidl != NULL) {
        TCHAR path[MAX_PATH] = {};
        if (::SHGetPathFromIDListW(pidl, path)) {
            strOutFolder = path;
            if (piFolderImage) *piFolderImage = bi.iImage;
            bResult = TRUE;
        }
        FreeItemIdList(pidl);
    }
    m_lpszInitialPath = NULL;
    return bResult;
}
