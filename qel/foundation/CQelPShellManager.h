// The shell manager: the shell's folder browser for library dialogs, and the
// release of item id lists with the shell's allocator. The one process-wide
// manager registers itself when constructed; the workspace creates it.
#pragma once
#include <afxwin.h>

class CQelPShellManager : public CObject {
    DECLARE_DYNAMIC(CQelPShellManager)
public:
    CQelPShellManager();
    ~CQelPShellManager() override;

    // Shows the folder browser; TRUE with the chosen path (and its image
    // index when asked). Cancelling leaves strOutFolder unchanged.
    BOOL BrowseForFolder(CString& strOutFolder, CWnd* pWndParent = NULL, LPCTSTR lplszInitialFolder = NULL,
                         LPCTSTR lpszTitle = NULL, UINT ulFlags = BIF_RETURNONLYFSDIRS, LPINT piFolderImage = NULL);
    void FreeItemIdList(LPITEMIDLIST pidl);

    // The browser's callback: selects the initial folder when the dialog
    // starts (lpData is the manager).
    static int CALLBACK BrowseCallbackProc(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);
    LPCTSTR GetInitialFolder() const { return m_lpszInitialPath; }

    // The folder browser itself (SHBrowseForFolderW); tests replace it.
    typedef LPITEMIDLIST(WINAPI* BrowseFn)(LPBROWSEINFOW);
    static BrowseFn m_pfnBrowse;

protected:
    IMalloc* m_pMalloc;         // the shell's allocator
    LPCTSTR m_lpszInitialPath;  // initial folder of the browse in progress, NULL outside one
};

// The process-wide shell manager, NULL before the workspace creates it.
extern CQelPShellManager* g_pShellManager;
