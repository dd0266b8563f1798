// CShellManager.cpp: the shell services the programs ask the application
// for: the folder browser (the one copy every shell manager uses) and item-id
// lists.
#include "afxwinstate.h"
#include <shlobj.h>

CShellManager::CShellManager() : m_lpszInitialPath(NULL) {}
CShellManager::~CShellManager() {}

BOOL AFXAPI AfxBrowseForFolder(const AFX_FOLDER_BROWSE& browse, LPCTSTR* ppInitialPath, LPCTSTR lpszInitialFolder,
                               CString& strOutFolder, LPINT piFolderImage) {
    wchar_t displayName[MAX_PATH] = {};
    BROWSEINFOW bi = {};
    bi.hwndOwner = browse.hwndOwner;
    bi.pszDisplayName = displayName;
    bi.lpszTitle = browse.lpszTitle ? browse.lpszTitle : L"";
    bi.ulFlags = browse.ulFlags;
    bi.lpfn = browse.pfnCallback;
    bi.lParam = browse.lParam;
    bi.iImage = -1;
    *ppInitialPath = lpszInitialFolder;
    BOOL bResult = FALSE;
    LPITEMIDLIST pidl = browse.pfnBrowse ? browse.pfnBrowse(&bi) : NULL;
    if (pidl != NULL) {
        wchar_t path[MAX_PATH] = {};
        if (::SHGetPathFromIDListW(pidl, path)) {
            strOutFolder = path;
            if (piFolderImage) *piFolderImage = bi.iImage;
            bResult = TRUE;
        }
        if (browse.pfnFree) browse.pfnFree(pidl, browse.lParam);
    }
    *ppInitialPath = NULL;
    return bResult;
}

int AFXAPI AfxBrowseSelectInitialFolder(HWND hwnd, UINT uMsg, LPCTSTR lpszInitialFolder) {
    if (uMsg == BFFM_INITIALIZED && lpszInitialFolder != NULL)
        ::SendMessageW(hwnd, BFFM_SETSELECTIONW, TRUE, (LPARAM)lpszInitialFolder);
    return 0;
}

int CALLBACK CShellManager::BrowseCallbackProc(HWND hwnd, UINT uMsg, LPARAM, LPARAM lpData) {
    CShellManager* pThis = reinterpret_cast<CShellManager*>(lpData);
    return AfxBrowseSelectInitialFolder(hwnd, uMsg, pThis ? pThis->m_lpszInitialPath : NULL);
}

BOOL CShellManager::BrowseForFolder(CString& strOutFolder, CWnd* pWndParent, LPCTSTR lplszInitialFolder,
                                    LPCTSTR lpszTitle, UINT ulFlags, LPINT piFolderImage) {
    AFX_FOLDER_BROWSE browse = {pWndParent->GetSafeHwnd(),
                                lpszTitle,
                                ulFlags,
                                BrowseCallbackProc,
                                (LPARAM)this,
                                ::SHBrowseForFolderW,
                                [](LPITEMIDLIST pidl, LPARAM) { ::CoTaskMemFree(pidl); }};
    return AfxBrowseForFolder(browse, &m_lpszInitialPath, lplszInitialFolder, strOutFolder, piFolderImage);
}

UINT CShellManager::GetItemSize(LPCITEMIDLIST pidl) {
    if (pidl == NULL) return 0;
    UINT n = sizeof(USHORT);  // the terminator
    for (const BYTE* p = (const BYTE*)pidl; ((const SHITEMID*)p)->cb != 0; p += ((const SHITEMID*)p)->cb)
        n += ((const SHITEMID*)p)->cb;
    return n;
}

UINT CShellManager::GetItemCount(LPCITEMIDLIST pidl) {
    if (pidl == NULL) return 0;
    UINT n = 0;
    for (const BYTE* p = (const BYTE*)pidl; ((const SHITEMID*)p)->cb != 0; p += ((const SHITEMID*)p)->cb) n++;
    return n;
}

LPITEMIDLIST CShellManager::CopyItem(LPCITEMIDLIST pidlSource) {
    UINT n = GetItemSize(pidlSource);
    if (n == 0) return NULL;
    LPITEMIDLIST pidl = (LPITEMIDLIST)::CoTaskMemAlloc(n);
    if (pidl != NULL) memcpy(pidl, pidlSource, n);
    return pidl;
}

void CShellManager::FreeItem(LPITEMIDLIST pidl) { ::CoTaskMemFree(pidl); }

HRESULT CShellManager::ItemFromPath(LPCTSTR lpszPath, LPITEMIDLIST& pidl) {
    pidl = NULL;
    return ::SHParseDisplayName(lpszPath, NULL, &pidl, 0, NULL);
}
