// afxapp.h: threads and the application (CWinThread, CWinApp), the shell
// manager, and the global Afx... helpers of the window layer. Included by
// <afxwin.h>.
//
// A program defines one static object of a CWinApp-derived class. The
// entry point (wWinMain, in the library) initialises it, calls InitInstance
// and, when that answers TRUE, Run: the message pump that calls OnIdle and
// walks PreTranslateMessage for every message. The console answers FALSE
// from InitInstance after its modal dialog has ended, so the process ends.
#pragma once

#include "afxres.h"

// Restart-manager flags of CWinApp::m_dwRestartManagerSupportFlags.
#define AFX_RESTART_MANAGER_SUPPORT_RESTART         0x01
#define AFX_RESTART_MANAGER_SUPPORT_RECOVERY        0x02
#define AFX_RESTART_MANAGER_AUTOSAVE_AT_RESTART     0x04
#define AFX_RESTART_MANAGER_AUTOSAVE_AT_INTERVAL    0x08
#define AFX_RESTART_MANAGER_REOPEN_PREVIOUS_FILES   0x10
#define AFX_RESTART_MANAGER_RESTORE_AUTOSAVED_FILES 0x20
#define AFX_RESTART_MANAGER_SUPPORT_ALL_ASPECTS     0x3F

typedef UINT(AFX_CDECL* AFX_THREADPROC)(LPVOID);

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread() noexcept;
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam) noexcept;
    ~CWinThread() override;

    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
    DWORD ResumeThread() { return ::ResumeThread(m_hThread); }
    DWORD SuspendThread() { return ::SuspendThread(m_hThread); }
    int GetThreadPriority() { return ::GetThreadPriority(m_hThread); }
    BOOL SetThreadPriority(int nPriority) { return ::SetThreadPriority(m_hThread, nPriority); }
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        return ::PostThreadMessageW(m_nThreadID, message, wParam, lParam);
    }
    operator HANDLE() const { return AfxSafeThis(this) ? m_hThread : NULL; }

    virtual BOOL InitInstance() { return FALSE; }
    virtual int ExitInstance();
    // The message loop: idle processing while the queue is empty, then
    // PumpMessage until WM_QUIT; answers ExitInstance.
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    // lCount 0: update the main window's command user interface; later
    // calls free the thread's temporary objects. TRUE asks for more idle time.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual CWnd* GetMainWnd();
    virtual void Delete();

    CWnd* m_pMainWnd;  // main window; its destruction ends the loop
    CWnd* m_pActiveWnd;
    BOOL m_bAutoDelete;  // delete the object when the thread ends
    HANDLE m_hThread;
    DWORD m_nThreadID;
    MSG m_msgCur;  // message being dispatched by PumpMessage
    AFX_THREADPROC m_pfnThreadProc;
    LPVOID m_pThreadParams;

    // Runs on the new thread: the worker function or InitInstance/Run.
    static unsigned __stdcall ThreadEntry(void* pParam);

protected:
    POINT m_ptCursorLast;
    UINT m_nMsgLast;
};

class CShellManager;
class CDocManager;
class CDocTemplate;
class CRecentFileList;

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = NULL) noexcept;
    ~CWinApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    int Run() override;
    BOOL OnIdle(LONG lCount) override;
    virtual BOOL InitApplication() { return TRUE; }
    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    // HTML help of the help file's ".chm" sibling (hhctrl.ocx, when present).
    virtual void HtmlHelp(DWORD_PTR dwData, UINT nCmd = 0x000F);

    // ---- Documents ---------------------------------------------------------
    // Adds a template to the document manager (made on first use), which
    // deletes it at the end.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName, BOOL bAddToMRU);
    int GetOpenDocumentCount();
    // Asks every modified document to save; FALSE when the user cancelled.
    virtual BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    BOOL DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                          CDocTemplate* pTemplate);

    // ---- Recent files --------------------------------------------------------
    // Reads the recent-file list of nMaxMRU entries (0: none; at most 16)
    // from the profile section "Recent File List".
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    // Writes the list back (also done by ExitInstance).
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);

    // Settings under HKEY_CURRENT_USER\Software\<key>\<profile name>. Before
    // SetRegistryKey they are kept in the INI file m_pszProfileName.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    HKEY GetAppRegistryKey();
    HKEY GetSectionKey(LPCTSTR lpszSection);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = NULL);
    BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    // A NULL entry deletes the section, a NULL value the entry.
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes);
    LONG DelRegTree(HKEY hParentKey, const CString& strKeyName);

    HCURSOR LoadCursor(LPCTSTR lpszResourceName) const {
        return ::LoadCursorW(AfxGetResourceHandle(), lpszResourceName);
    }
    HCURSOR LoadCursor(UINT nIDResource) const { return LoadCursor(MAKEINTRESOURCE(nIDResource)); }
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const { return ::LoadCursorW(NULL, lpszCursorName); }
    HICON LoadIcon(LPCTSTR lpszResourceName) const { return ::LoadIconW(AfxGetResourceHandle(), lpszResourceName); }
    HICON LoadIcon(UINT nIDResource) const { return LoadIcon(MAKEINTRESOURCE(nIDResource)); }
    HICON LoadStandardIcon(LPCTSTR lpszIconName) const { return ::LoadIconW(NULL, lpszIconName); }
    HICON LoadOEMIcon(UINT nIDIcon) const { return ::LoadIconW(NULL, MAKEINTRESOURCE(nIDIcon)); }

    // ---- The application's printer ------------------------------------------
    // Fills the record's hDevNames and hDevMode with copies of the chosen
    // printer's blocks (the record owns its blocks: a print dialog frees them,
    // and blocks it held before are freed here); FALSE while no printer is
    // chosen, the record then untouched.
    BOOL GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg);
    // The application takes over the DEVNAMES and DEVMODE blocks as its
    // printer (either may be NULL). With bFreeOld the blocks it held until now
    // are freed, unless they are the ones handed in; without it the caller
    // keeps them.
    void SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld = TRUE);

    BOOL InitShellManager();

    // ---- The wait cursor ---------------------------------------------------
    // nCode 1 begins a wait: the wait cursor is shown and the first wait
    // remembers the cursor it replaced. -1 ends one (never below none); when
    // the last one ends, the remembered cursor comes back. 0 shows the wait
    // cursor again while a wait runs (after a dialog changed the cursor).
    // The wait cursor is afxData.hcurWait, loaded here when the entry point
    // has not loaded it yet.
    virtual void DoWaitCursor(int nCode);

    // Handlers of the standard help and exit commands, for the programs'
    // message maps (ON_COMMAND(ID_HELP, &CWinApp::OnHelp)).
    afx_msg void OnHelp();
    afx_msg void OnHelpFinder();
    afx_msg void OnHelpIndex();
    afx_msg void OnAppExit();
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    // Opens recent file nID - ID_FILE_MRU_FILE1; a file that cannot be
    // opened leaves the list.
    afx_msg BOOL OnOpenRecentFile(UINT nID);
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    HINSTANCE m_hInstance;
    LPTSTR m_lpCmdLine;
    int m_nCmdShow;
    LPCTSTR m_pszAppName;      // the program's base name unless given
    LPCTSTR m_pszRegistryKey;  // set by SetRegistryKey
    LPCTSTR m_pszProfileName;  // registry profile (the app name) or INI file path
    LPCTSTR m_pszExeName;      // the program's file name without extension
    LPCTSTR m_pszHelpFilePath;
    DWORD m_dwRestartManagerSupportFlags;
    CShellManager* m_pShellManager;
    CDocManager* m_pDocManager;          // the document templates, or NULL
    CRecentFileList* m_pRecentFileList;  // the recent files, or NULL
    // The chosen printer's blocks, owned by the application (NULL: none; see
    // SelectPrinter).
    HGLOBAL m_hDevNames;
    HGLOBAL m_hDevMode;
    int m_nWaitCursorCount;           // waits begun and not yet ended
    HCURSOR m_hcurWaitCursorRestore;  // the cursor shown before the first wait

    // Set up by the entry point before InitInstance: handles, command line,
    // names and paths.
    BOOL AfxWinInitApp(HINSTANCE hInstance, LPTSTR lpCmdLine, int nCmdShow);

protected:
    DECLARE_MESSAGE_MAP()
};

// One run of the shell's folder browser. Every shell manager browses through
// AfxBrowseForFolder (the class library's CShellManager and the component
// library's own manager alike), each with its owner, its callback and its way
// of releasing the shell's item id list:
// - a BROWSEINFO is filled with the owner, the title (empty for NULL), the
//   flags, a display-name buffer, image index -1, pfnCallback and lParam;
// - *ppInitialPath holds lpszInitialFolder while the browser runs (the
//   callback reads it there) and is NULL again afterwards;
// - pfnBrowse runs the dialog (SHBrowseForFolderW, or a test's stand-in; NULL
//   browses nothing); when it answers an item id list whose file-system path
//   can be read, that path (and the chosen image index, when asked) is handed
//   back with TRUE; the list is released with pfnFree(pidl, lParam).
// Cancelling, or a choice without a path, answers FALSE and leaves
// strOutFolder as it was.
struct AFX_FOLDER_BROWSE {
    HWND hwndOwner;
    LPCTSTR lpszTitle;
    UINT ulFlags;
    BFFCALLBACK pfnCallback;
    LPARAM lParam;  // the manager, for the callback and pfnFree
    LPITEMIDLIST(WINAPI* pfnBrowse)(LPBROWSEINFOW);
    void (*pfnFree)(LPITEMIDLIST pidl, LPARAM lParam);
};
BOOL AFXAPI AfxBrowseForFolder(const AFX_FOLDER_BROWSE& browse, LPCTSTR* ppInitialPath, LPCTSTR lpszInitialFolder,
                               CString& strOutFolder, LPINT piFolderImage);
// What the browser callbacks of the shell managers do: when the dialog starts
// (BFFM_INITIALIZED), select lpszInitialFolder if there is one. Answers 0.
int AFXAPI AfxBrowseSelectInitialFolder(HWND hwnd, UINT uMsg, LPCTSTR lpszInitialFolder);

// What the console asks of the shell manager: folder browsing and item
// lists. Created on the heap by the application and deleted at its end.
class CShellManager : public CObject {
public:
    CShellManager();
    ~CShellManager() override;
    // Shows the folder browser (AfxBrowseForFolder); answers TRUE and the
    // chosen path.
    BOOL BrowseForFolder(CString& strOutFolder, CWnd* pWndParent = NULL, LPCTSTR lplszInitialFolder = NULL,
                         LPCTSTR lpszTitle = NULL, UINT ulFlags = BIF_RETURNONLYFSDIRS, LPINT piFolderImage = NULL);
    LPITEMIDLIST CopyItem(LPCITEMIDLIST pidlSource);
    void FreeItem(LPITEMIDLIST pidl);
    UINT GetItemCount(LPCITEMIDLIST pidl);
    UINT GetItemSize(LPCITEMIDLIST pidl);
    HRESULT ItemFromPath(LPCTSTR lpszPath, LPITEMIDLIST& pidl);
    static int CALLBACK BrowseCallbackProc(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

protected:
    LPCTSTR m_lpszInitialPath;
};

// ---- Application and thread access -------------------------------------
CWinApp* AFXAPI AfxGetApp();
CWinThread* AFXAPI AfxGetThread();
CWnd* AFXAPI AfxGetMainWnd();
LPCTSTR AFXAPI AfxGetAppName();
BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
void AFXAPI AfxWinTerm();
int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow);
void AFXAPI AfxPostQuitMessage(int nExitCode);
// One message of the current thread through its PreTranslateMessage chain;
// FALSE on WM_QUIT.
BOOL AFXAPI AfxPumpMessage();
BOOL AFXAPI AfxPreTranslateMessage(MSG* pMsg);
BOOL AFXAPI AfxIsIdleMessage(MSG* pMsg);

// A worker thread running pfnThreadProc(pParam), or a user-interface thread
// of pThreadClass (InitInstance, Run). The returned object deletes itself
// when the thread ends (m_bAutoDelete).
CWinThread* AFXAPI AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL,
                                  UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                                  LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
CWinThread* AFXAPI AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL,
                                  UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                                  LPSECURITY_ATTRIBUTES lpSecurityAttrs = NULL);
void AFXAPI AfxEndThread(UINT nExitCode, BOOL bDelete = TRUE);

// ---- Message boxes -------------------------------------------------------
// Owned by the active window of the thread (else the main window); the
// caption is the application's name.
int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
// Every message box of the library (AfxMessageBox, CWnd::MessageBox, the
// DDX/DDV prompts) goes through this function when it is set; tests answer
// message boxes with it. Answers the previous hook.
typedef int (*AFX_MESSAGEBOX_HOOK)(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);
AFX_MESSAGEBOX_HOOK AFXAPI AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK pfnHook);
int AFXAPI AfxShowMessageBox(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);

// ---- Start-up helpers ----------------------------------------------------
void AFXAPI AfxEnableControlContainer(void* pOccManager = NULL);
BOOL AFXAPI AfxInitRichEdit2();
BOOL AFXAPI AfxInitRichEdit();
BOOL AFXAPI AfxOleInit();
// Lets the thread's temporary objects go (CWnd/CDC/GDI/menu FromHandle).
void AFXAPI AfxDeleteTempMaps();
// The temporary-map lock of the calling thread: while it is held, the idle
// time of a message loop (a nested one included) keeps the temporary objects,
// so that code running under the lock may hold temporary pointers across a
// loop it runs. Locks nest. Unlocking answers TRUE when the last lock went
// (FALSE when none was held); with bDeleteTemps the temporary objects then
// go when no message is being dispatched on the thread.
void AFXAPI AfxLockTempMaps();
BOOL AFXAPI AfxUnlockTempMaps(BOOL bDeleteTemps = TRUE);
