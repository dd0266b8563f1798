// The shell manager: folder browsing through the class library's folder
// browser (AfxBrowseForFolder), and the shell's allocator.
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
    return AfxBrowseSelectInitialFolder(hwnd, uMsg, pThis ? pThis->m_lpszInitialPath : NULL);
}

BOOL CQelPShellManager::BrowseForFolder(CString& strOutFolder, CWnd* pWndParent, LPCTSTR lplszInitialFolder,
                                        LPCTSTR lpszTitle, UINT ulFlags, LPINT piFolderImage) {
    // The class library's folder browser, with this manager's test seam and
    // the shell's allocator for the chosen list.
    AFX_FOLDER_BROWSE browse = {
        pWndParent ? pWndParent->GetSafeHwnd() : NULL,
        lpszTitle,
        ulFlags,
        BrowseCallbackProc,
        (LPARAM)this,
        m_pfnBrowse,
        [](LPITEMIDLIST pidl, LPARAM lParam) { reinterpret_cast<CQelPShellManager*>(lParam)->FreeItemIdList(pidl); }};
    return AfxBrowseForFolder(browse, &m_lpszInitialPath, lplszInitialFolder, strOutFolder, piFolderImage);
}
