// CShellManager.cpp: the shell services the programs ask the application
// for: the folder browser and item-id lists.
#include "afxwinstate.h"
#include <shlobj.h>

CShellManager::CShellManager() : m_lpszInitialPath(NULL) {}
CShellManager::~CShellManager() {}

int CALLBACK CShellManager::BrowseCallbackProc(HWND hwnd, UINT uMsg, LPARAM, LPARAM lpData) {
    CShellManager* pThis = reinterpret_cast<CShellManager*>(lpData);
    if (uMsg == BFFM_INITIALIZED && pThis != NULL && pThis->m_lpszInitialPath != NULL)
        ::SendMessageW(hwnd, BFFM_SETSELECTIONW, TRUE, (LPARAM)pThis->m_lpszInitialPath);
    return 0;
}

BOOL CShellManager::BrowseForFolder(CString& strOutFolder, CWnd* pWndParent, LPCTSTR lplszInitialFolder,
                                    LPCTSTR lpszTitle, UINT ulFlags, LPINT piFolderImage) {
    wchar_t display[MAX_PATH] = {};
    BROWSEINFOW bi = {};
    bi.hwndOwner = pWndParent->GetSafeHwnd();
    bi.pszDisplayName = display;
    bi.lpszTitle = lpszTitle;
    bi.ulFlags = ulFlags;
    bi.lpfn = BrowseCallbackProc;
    bi.lParam = (LPARAM)this;
    m_lpszInitialPath = lplszInitialFolder;
    LPITEMIDLIST pidl = ::SHBrowseForFolderW(&bi);
    m_lpszInitialPath = NULL;
    if (pidl == NULL) return FALSE;
    wchar_t path[MAX_PATH] = {};
    BOOL ok = ::SHGetPathFromIDListW(pidl, path);
    if (ok) strOutFolder = path;
    if (piFolderImage != NULL) *piFolderImage = bi.iImage;
    ::CoTaskMemFree(pidl);
    return ok;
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
