// CWinApp.cpp: the application object: names and handles set up at start,
// the entry point that runs it, the profile functions over the registry (or
// an INI file), message boxes, and the start-up helpers the programs call
// from InitInstance.
//
// Programs link with -municode, so the C runtime calls wWinMain, which runs
// the program's one CWinApp object: InitInstance, then Run when it answers
// TRUE. wWinMain lives in this unit because the runtime asks for it only
// after the libraries have been searched; a program's application object
// pulls this unit in.
#include "afxolestate.h"
#include "afxwinstate.h"
#include <afxext.h>
#include <afxadv.h>
#include <shlobj.h>
#include <vector>

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
END_MESSAGE_MAP()

void AfxSetAppObject(CWinApp* pApp);

namespace {
LPTSTR DupString(LPCTSTR s) {
    if (s == NULL) return NULL;
    LPTSTR p = _wcsdup(s);
    if (p == NULL) AfxThrowMemoryException();
    return p;
}
void FreeString(LPCTSTR& s) {
    free((void*)s);
    s = NULL;
}
}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName) noexcept
    : m_hInstance(NULL),
      m_lpCmdLine(NULL),
      m_nCmdShow(SW_SHOWNORMAL),
      m_pszAppName(NULL),
      m_pszRegistryKey(NULL),
      m_pszProfileName(NULL),
      m_pszExeName(NULL),
      m_pszHelpFilePath(NULL),
      m_dwRestartManagerSupportFlags(0),
      m_pShellManager(NULL),
      m_pDocManager(NULL),
      m_pRecentFileList(NULL),
      m_hDevNames(NULL),
      m_hDevMode(NULL),
      m_nWaitCursorCount(0),
      m_hcurWaitCursorRestore(NULL) {
    try {
        m_pszAppName = DupString(lpszAppName);
    } catch (CException* e) {
        // Static start-up has nobody to tell; the program's name stands in
        // for it (AfxWinInitApp).
        e->Delete();
    }
    // The application runs on the thread that constructs it (static start-up).
    m_nThreadID = ::GetCurrentThreadId();
    m_hThread = ::GetCurrentThread();
    AfxGetWinThreadState()->pThread = this;
    AfxSetAppObject(this);
}

CWinApp::~CWinApp() {
    delete m_pDocManager;
    m_pDocManager = NULL;
    delete m_pRecentFileList;
    m_pRecentFileList = NULL;
    FreeString(m_pszAppName);
    FreeString(m_pszRegistryKey);
    FreeString(m_pszProfileName);
    FreeString(m_pszExeName);
    FreeString(m_pszHelpFilePath);
    SelectPrinter(NULL, NULL, TRUE);
    if (AfxGetApp() == this) AfxSetAppObject(NULL);
    m_hThread = NULL;  // the pseudo handle is not closed
}

BOOL CWinApp::AfxWinInitApp(HINSTANCE hInstance, LPTSTR lpCmdLine, int nCmdShow) {
    m_hInstance = hInstance;
    afxCurrentInstanceHandle = hInstance;
    m_lpCmdLine = lpCmdLine;
    m_nCmdShow = nCmdShow;
    wchar_t path[MAX_PATH + 1] = {};
    DWORD n = ::GetModuleFileNameW(hInstance, path, MAX_PATH);
    path[n] = 0;
    // The base name: no folder, no extension.
    const wchar_t* base = path;
    for (const wchar_t* p = path; *p; ++p)
        if (*p == L'\\' || *p == L'/') base = p + 1;
    CString exe(base);
    int dot = exe.ReverseFind(L'.');
    if (dot > 0) exe = exe.Left(dot);
    if (m_pszExeName == NULL) m_pszExeName = DupString(exe);
    if (m_pszAppName == NULL) m_pszAppName = DupString(exe);
    if (m_pszHelpFilePath == NULL) {
        CString help(path);
        int d = help.ReverseFind(L'.');
        help = (d > 0 ? help.Left(d) : help) + L".HLP";
        m_pszHelpFilePath = DupString(help);
    }
    if (m_pszProfileName == NULL) m_pszProfileName = DupString(exe + L".INI");
    return TRUE;
}

BOOL CWinApp::InitInstance() { return TRUE; }

void CWinApp::DoWaitCursor(int nCode) {
    if (afxData.hcurWait == NULL) afxData.hcurWait = ::LoadCursorW(NULL, IDC_WAIT);
    if (nCode > 0) {
        HCURSOR hcurPrev = ::SetCursor(afxData.hcurWait);
        if (m_nWaitCursorCount++ == 0) m_hcurWaitCursorRestore = hcurPrev;
    } else if (nCode < 0) {
        // An end without a begin changes nothing.
        if (m_nWaitCursorCount == 0) return;
        if (--m_nWaitCursorCount == 0) ::SetCursor(m_hcurWaitCursorRestore);
    } else if (m_nWaitCursorCount > 0) {
        ::SetCursor(afxData.hcurWait);
    }
}

int CWinApp::ExitInstance() {
    SaveStdProfileSettings();
    return m_msgCur.message == WM_QUIT ? (int)m_msgCur.wParam : 0;
}

int CWinApp::Run() {
    if (m_pMainWnd == NULL) AfxPostQuitMessage(0);  // nothing would ever end the loop
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount) { return CWinThread::OnIdle(lCount); }

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt) {
    HWND hOwner = ::GetActiveWindow();
    if (hOwner == NULL && AfxGetMainWnd() != NULL) hOwner = AfxGetMainWnd()->GetSafeHwnd();
    if (hOwner != NULL) hOwner = ::GetLastActivePopup(hOwner);
    if ((nType & MB_ICONMASK) == 0) {
        UINT nButtons = nType & MB_TYPEMASK;
        nType |= (nButtons == MB_OK || nButtons == MB_OKCANCEL)         ? MB_ICONEXCLAMATION
                 : (nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL) ? MB_ICONQUESTION
                                                                        : 0;
    }
    return AfxShowMessageBox(hOwner, lpszPrompt, m_pszAppName, nType);
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    CWnd* pMain = AfxGetMainWnd();
    ::WinHelpW(pMain->GetSafeHwnd(), m_pszHelpFilePath, nCmd, dwData);
}

void CWinApp::HtmlHelp(DWORD_PTR dwData, UINT nCmd) {
    // The compiled help sits beside the classic help file.
    typedef HWND(WINAPI * HtmlHelpFn)(HWND, LPCWSTR, UINT, DWORD_PTR);
    static HMODULE s_hHelp = ::LoadLibraryW(L"hhctrl.ocx");
    HtmlHelpFn pfn = s_hHelp != NULL ? (HtmlHelpFn)(void*)::GetProcAddress(s_hHelp, "HtmlHelpW") : NULL;
    if (pfn == NULL || m_pszHelpFilePath == NULL) return;
    CString strPath = m_pszHelpFilePath;
    int nDot = strPath.ReverseFind(L'.');
    if (nDot > strPath.ReverseFind(L'\\')) strPath = strPath.Left(nDot);
    strPath += L".chm";
    CWnd* pMain = AfxGetMainWnd();
    pfn(pMain->GetSafeHwnd(), strPath, nCmd, dwData);
}

void CWinApp::OnHelp() {
    // F1 in a dialog arrives as ID_HELP: help for the active dialog's
    // template when it has one; a frame names the help of what it shows;
    // else the help file's contents.
    CWnd* pWnd = CWnd::GetActiveWindow();
    CDialog* pDlg = pWnd != NULL ? dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(pWnd->m_hWnd)) : NULL;
    if (pDlg != NULL && pDlg->m_nIDHelp != 0) {
        WinHelp(0x20000 + pDlg->m_nIDHelp, HELP_CONTEXT);
        return;
    }
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != NULL && pMain->m_hWnd != NULL && pMain->IsFrameWnd() && pMain->SendMessage(WM_COMMANDHELP, 0, 0))
        return;
    WinHelp(0, HELP_FINDER);
}

void CWinApp::OnHelpFinder() { WinHelp(0, HELP_FINDER); }
void CWinApp::OnHelpIndex() { WinHelp(0, HELP_INDEX); }

void CWinApp::OnAppExit() {
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != NULL && pMain->m_hWnd != NULL)
        pMain->SendMessage(WM_CLOSE);
    else
        AfxPostQuitMessage(0);
}

// ---- Documents --------------------------------------------------------------------------

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) {
    if (m_pDocManager == NULL) m_pDocManager = new CDocManager;
    m_pDocManager->AddDocTemplate(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const {
    return m_pDocManager != NULL ? m_pDocManager->GetFirstDocTemplatePosition() : NULL;
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const {
    if (m_pDocManager == NULL) {
        pos = NULL;
        return NULL;
    }
    return m_pDocManager->GetNextDocTemplate(pos);
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName) { return OpenDocumentFile(lpszFileName, TRUE); }

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName, BOOL bAddToMRU) {
    return m_pDocManager != NULL ? m_pDocManager->OpenDocumentFile(lpszFileName, bAddToMRU) : NULL;
}

int CWinApp::GetOpenDocumentCount() { return m_pDocManager != NULL ? m_pDocManager->GetOpenDocumentCount() : 0; }

BOOL CWinApp::SaveAllModified() { return m_pDocManager == NULL || m_pDocManager->SaveAllModified(); }

void CWinApp::CloseAllDocuments(BOOL bEndSession) {
    if (m_pDocManager != NULL) m_pDocManager->CloseAllDocuments(bEndSession);
}

BOOL CWinApp::DoPromptFileName(CString& fileName, UINT nIDSTitle, DWORD lFlags, BOOL bOpenFileDialog,
                               CDocTemplate* pTemplate) {
    if (m_pDocManager == NULL) m_pDocManager = new CDocManager;
    return m_pDocManager->DoPromptFileName(fileName, nIDSTitle, lFlags, bOpenFileDialog, pTemplate);
}

void CWinApp::OnFileNew() {
    if (m_pDocManager != NULL) m_pDocManager->OnFileNew();
}

void CWinApp::OnFileOpen() {
    if (m_pDocManager != NULL) m_pDocManager->OnFileOpen();
}

// ---- The application's printer --------------------------------------------------------

namespace {
// A movable copy of a global memory block, NULL for none or when memory runs out.
HGLOBAL CopyGlobalBlock(HGLOBAL hSource) {
    if (hSource == NULL) return NULL;
    const SIZE_T cb = ::GlobalSize(hSource);
    if (cb == 0) return NULL;
    const void* pSource = ::GlobalLock(hSource);
    if (pSource == NULL) return NULL;
    HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, cb);
    if (void* pCopy = hCopy != NULL ? ::GlobalLock(hCopy) : NULL) {
        memcpy(pCopy, pSource, cb);
        ::GlobalUnlock(hCopy);
    } else if (hCopy != NULL) {
        ::GlobalFree(hCopy);
        hCopy = NULL;
    }
    ::GlobalUnlock(hSource);
    return hCopy;
}
}  // namespace

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLG* pPrintDlg) {
    if (pPrintDlg == NULL || m_hDevNames == NULL) return FALSE;
    HGLOBAL hDevNames = CopyGlobalBlock(m_hDevNames);
    if (hDevNames == NULL) return FALSE;
    HGLOBAL hDevMode = CopyGlobalBlock(m_hDevMode);
    if (pPrintDlg->hDevNames != NULL) ::GlobalFree(pPrintDlg->hDevNames);
    if (pPrintDlg->hDevMode != NULL) ::GlobalFree(pPrintDlg->hDevMode);
    pPrintDlg->hDevNames = hDevNames;
    pPrintDlg->hDevMode = hDevMode;
    return TRUE;
}

void CWinApp::SelectPrinter(HANDLE hDevNames, HANDLE hDevMode, BOOL bFreeOld) {
    if (bFreeOld) {
        if (m_hDevNames != NULL && m_hDevNames != hDevNames) ::GlobalFree(m_hDevNames);
        if (m_hDevMode != NULL && m_hDevMode != hDevMode) ::GlobalFree(m_hDevMode);
    }
    m_hDevNames = (HGLOBAL)hDevNames;
    m_hDevMode = (HGLOBAL)hDevMode;
}

// ---- Recent files ---------------------------------------------------------------------------

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU) {
    if (m_pRecentFileList != NULL || nMaxMRU == 0) return;
    nMaxMRU = std::min<UINT>(nMaxMRU, AFX_MRU_MAX_COUNT);
    m_pRecentFileList = new CRecentFileList(0, L"Recent File List", L"File%d", (int)nMaxMRU);
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings() {
    if (m_pRecentFileList != NULL) m_pRecentFileList->WriteList();
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName) {
    if (m_pRecentFileList != NULL && lpszPathName != NULL && *lpszPathName != 0) m_pRecentFileList->Add(lpszPathName);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI) {
    if (m_pRecentFileList == NULL) {
        pCmdUI->Enable(FALSE);
        return;
    }
    m_pRecentFileList->UpdateMenu(pCmdUI);
}

BOOL CWinApp::OnOpenRecentFile(UINT nID) {
    if (m_pRecentFileList == NULL) return FALSE;
    int nIndex = (int)(nID - ID_FILE_MRU_FILE1);
    if (nIndex < 0 || nIndex >= m_pRecentFileList->GetSize()) return FALSE;
    CString strPath = (*m_pRecentFileList)[nIndex];
    if (strPath.IsEmpty()) return FALSE;
    // A file that is gone (or cannot be read) leaves the list.
    if (OpenDocumentFile(strPath) == NULL && m_pRecentFileList != NULL) {
        for (int i = 0; i < m_pRecentFileList->GetSize(); i++) {
            if (AfxComparePath((*m_pRecentFileList)[i], strPath)) {
                m_pRecentFileList->Remove(i);
                break;
            }
        }
    }
    return TRUE;
}

BOOL CWinApp::InitShellManager() {
    if (m_pShellManager == NULL) m_pShellManager = new CShellManager;
    return TRUE;
}

// ---- Profile ---------------------------------------------------------------------

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey) {
    if (lpszRegistryKey == NULL) return;
    FreeString(m_pszRegistryKey);
    m_pszRegistryKey = DupString(lpszRegistryKey);
    // The profile is the application's name under the key.
    FreeString(m_pszProfileName);
    m_pszProfileName = DupString(m_pszAppName ? m_pszAppName : L"");
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) {
    CString key;
    if (key.LoadString(nIDRegistryKey)) SetRegistryKey(key);
}

HKEY CWinApp::GetAppRegistryKey() {
    if (m_pszRegistryKey == NULL || m_pszProfileName == NULL) return NULL;
    HKEY hSoftKey = NULL, hCompanyKey = NULL, hAppKey = NULL;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_WRITE | KEY_READ, &hSoftKey) == ERROR_SUCCESS) {
        DWORD dw;
        if (::RegCreateKeyExW(hSoftKey, m_pszRegistryKey, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ, NULL,
                              &hCompanyKey, &dw) == ERROR_SUCCESS) {
            ::RegCreateKeyExW(hCompanyKey, m_pszProfileName, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ,
                              NULL, &hAppKey, &dw);
            ::RegCloseKey(hCompanyKey);
        }
        ::RegCloseKey(hSoftKey);
    }
    return hAppKey;
}

HKEY CWinApp::GetSectionKey(LPCTSTR lpszSection) {
    if (lpszSection == NULL) return NULL;
    HKEY hAppKey = GetAppRegistryKey();
    if (hAppKey == NULL) return NULL;
    HKEY hSectionKey = NULL;
    DWORD dw;
    ::RegCreateKeyExW(hAppKey, lpszSection, 0, NULL, REG_OPTION_NON_VOLATILE, KEY_WRITE | KEY_READ, NULL, &hSectionKey,
                      &dw);
    ::RegCloseKey(hAppKey);
    return hSectionKey;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault) {
    if (m_pszRegistryKey == NULL) return ::GetPrivateProfileIntW(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    HKEY hSecKey = GetSectionKey(lpszSection);
    if (hSecKey == NULL) return (UINT)nDefault;
    DWORD dwValue = 0, dwType = 0, dwCount = sizeof(DWORD);
    LONG lResult = ::RegQueryValueExW(hSecKey, lpszEntry, NULL, &dwType, (LPBYTE)&dwValue, &dwCount);
    ::RegCloseKey(hSecKey);
    if (lResult == ERROR_SUCCESS && dwType == REG_DWORD && dwCount == sizeof(DWORD)) return (UINT)dwValue;
    return (UINT)nDefault;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault) {
    if (lpszDefault == NULL) lpszDefault = L"";
    if (m_pszRegistryKey == NULL) {
        std::vector<wchar_t, CAfxAllocator<wchar_t>> buf(4096);
        for (;;) {
            DWORD n = ::GetPrivateProfileStringW(lpszSection, lpszEntry, lpszDefault, buf.data(), (DWORD)buf.size(),
                                                 m_pszProfileName);
            if (n < buf.size() - 2 || buf.size() >= (1u << 20)) return CString(buf.data(), (int)n);
            buf.resize(buf.size() * 4);
        }
    }
    HKEY hSecKey = GetSectionKey(lpszSection);
    if (hSecKey == NULL) return lpszDefault;
    CString strValue;
    DWORD dwType = 0, dwCount = 0;
    LONG lResult = ::RegQueryValueExW(hSecKey, lpszEntry, NULL, &dwType, NULL, &dwCount);
    if (lResult == ERROR_SUCCESS && (dwType == REG_SZ || dwType == REG_EXPAND_SZ)) {
        int nChars = (int)(dwCount / sizeof(wchar_t));
        lResult =
            ::RegQueryValueExW(hSecKey, lpszEntry, NULL, &dwType, (LPBYTE)strValue.GetBuffer(nChars + 1), &dwCount);
        // A stored value need not end with a terminator.
        strValue.ReleaseBuffer(lResult == ERROR_SUCCESS ? (int)wcsnlen(strValue.GetBuffer(), nChars) : 0);
    } else {
        lResult = ERROR_FILE_NOT_FOUND;
    }
    ::RegCloseKey(hSecKey);
    return lResult == ERROR_SUCCESS ? strValue : CString(lpszDefault);
}

BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE* ppData, UINT* pBytes) {
    *ppData = NULL;
    *pBytes = 0;
    if (m_pszRegistryKey == NULL) {
        // INI files keep binary values as hexadecimal text.
        CString str = GetProfileString(lpszSection, lpszEntry, NULL);
        int nLen = str.GetLength();
        if (nLen == 0 || (nLen % 2) != 0) return FALSE;
        *pBytes = (UINT)nLen / 2;
        *ppData = AfxNewArray<BYTE>(*pBytes);
        for (int i = 0; i < nLen; i += 2) {
            auto hex = [](wchar_t c) -> int {
                return c >= L'0' && c <= L'9'   ? c - L'0'
                       : c >= L'A' && c <= L'F' ? c - L'A' + 10
                       : c >= L'a' && c <= L'f' ? c - L'a' + 10
                                                : -1;
            };
            int hi = hex(str[i]), lo = hex(str[i + 1]);
            if (hi < 0 || lo < 0) {
                delete[] * ppData;
                *ppData = NULL;
                *pBytes = 0;
                return FALSE;
            }
            (*ppData)[i / 2] = (BYTE)(hi * 16 + lo);
        }
        return TRUE;
    }
    HKEY hSecKey = GetSectionKey(lpszSection);
    if (hSecKey == NULL) return FALSE;
    DWORD dwType = 0, dwCount = 0;
    LONG lResult = ::RegQueryValueExW(hSecKey, lpszEntry, NULL, &dwType, NULL, &dwCount);
    if (lResult == ERROR_SUCCESS && dwType == REG_BINARY) {
        *ppData = AfxNewArray<BYTE>(dwCount ? dwCount : 1);
        lResult = ::RegQueryValueExW(hSecKey, lpszEntry, NULL, &dwType, *ppData, &dwCount);
        *pBytes = dwCount;
    } else {
        lResult = ERROR_FILE_NOT_FOUND;
    }
    ::RegCloseKey(hSecKey);
    if (lResult != ERROR_SUCCESS) {
        delete[] * ppData;
        *ppData = NULL;
        *pBytes = 0;
        return FALSE;
    }
    return TRUE;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue) {
    if (m_pszRegistryKey == NULL) {
        wchar_t buf[16];
        swprintf(buf, 16, L"%d", nValue);
        return ::WritePrivateProfileStringW(lpszSection, lpszEntry, buf, m_pszProfileName);
    }
    HKEY hSecKey = GetSectionKey(lpszSection);
    if (hSecKey == NULL) return FALSE;
    DWORD dw = (DWORD)nValue;
    LONG lResult = ::RegSetValueExW(hSecKey, lpszEntry, 0, REG_DWORD, (const BYTE*)&dw, sizeof(dw));
    ::RegCloseKey(hSecKey);
    return lResult == ERROR_SUCCESS;
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
    if (m_pszRegistryKey == NULL)
        return ::WritePrivateProfileStringW(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    LONG lResult;
    if (lpszEntry == NULL) {  // the whole section goes
        HKEY hAppKey = GetAppRegistryKey();
        if (hAppKey == NULL) return FALSE;
        lResult = DelRegTree(hAppKey, lpszSection);
        ::RegCloseKey(hAppKey);
        return lResult == ERROR_SUCCESS || lResult == ERROR_FILE_NOT_FOUND;
    }
    HKEY hSecKey = GetSectionKey(lpszSection);
    if (hSecKey == NULL) return FALSE;
    if (lpszValue == NULL) {
        lResult = ::RegDeleteValueW(hSecKey, lpszEntry);
        if (lResult == ERROR_FILE_NOT_FOUND) lResult = ERROR_SUCCESS;
    } else {
        lResult = ::RegSetValueExW(hSecKey, lpszEntry, 0, REG_SZ, (const BYTE*)lpszValue,
                                   (DWORD)((lstrlenW(lpszValue) + 1) * sizeof(wchar_t)));
    }
    ::RegCloseKey(hSecKey);
    return lResult == ERROR_SUCCESS;
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPBYTE pData, UINT nBytes) {
    if (m_pszRegistryKey == NULL) {
        CString hex;
        LPTSTR p = hex.GetBufferSetLength((int)nBytes * 2);
        static const wchar_t digits[] = L"0123456789ABCDEF";
        for (UINT i = 0; i < nBytes; i++) {
            p[2 * i] = digits[pData[i] >> 4];
            p[2 * i + 1] = digits[pData[i] & 15];
        }
        hex.ReleaseBuffer((int)nBytes * 2);
        return WriteProfileString(lpszSection, lpszEntry, hex);
    }
    HKEY hSecKey = GetSectionKey(lpszSection);
    if (hSecKey == NULL) return FALSE;
    LONG lResult = ::RegSetValueExW(hSecKey, lpszEntry, 0, REG_BINARY, pData, nBytes);
    ::RegCloseKey(hSecKey);
    return lResult == ERROR_SUCCESS;
}

LONG CWinApp::DelRegTree(HKEY hParentKey, const CString& strKeyName) {
    HKEY hKey = NULL;
    LONG lResult = ::RegOpenKeyExW(hParentKey, strKeyName, 0, KEY_READ | KEY_WRITE, &hKey);
    if (lResult != ERROR_SUCCESS) return lResult;
    wchar_t name[256];
    for (;;) {
        DWORD cch = 256;
        if (::RegEnumKeyExW(hKey, 0, name, &cch, NULL, NULL, NULL, NULL) != ERROR_SUCCESS) break;
        lResult = DelRegTree(hKey, CString(name));
        if (lResult != ERROR_SUCCESS) break;
    }
    ::RegCloseKey(hKey);
    return ::RegDeleteKeyW(hParentKey, strKeyName);
}

// ---- Message boxes -------------------------------------------------------------------

namespace {
AFX_MESSAGEBOX_HOOK g_pfnMessageBoxHook = NULL;
}

AFX_MESSAGEBOX_HOOK AFXAPI AfxSetMessageBoxHook(AFX_MESSAGEBOX_HOOK pfnHook) {
    AFX_MESSAGEBOX_HOOK old = g_pfnMessageBoxHook;
    g_pfnMessageBoxHook = pfnHook;
    return old;
}

int AFXAPI AfxShowMessageBox(HWND hWndOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    if (g_pfnMessageBoxHook != NULL) return g_pfnMessageBoxHook(hWndOwner, lpszText, lpszCaption, nType);
    return ::MessageBoxW(hWndOwner, lpszText, lpszCaption, nType);
}

LPCTSTR AFXAPI AfxGetAppName() {
    CWinApp* pApp = AfxGetApp();
    return pApp != NULL && pApp->m_pszAppName != NULL ? pApp->m_pszAppName : L"";
}

int AFXAPI AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL) return pApp->DoMessageBox(lpszText, nType, nIDHelp);
    return AfxShowMessageBox(::GetActiveWindow(), lpszText, L"", nType);
}

int AFXAPI AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString text;
    if (!text.LoadString(nIDPrompt)) text.Format(L"%u", nIDPrompt);  // a missing string still says which
    return AfxMessageBox(text, nType, nIDHelp == (UINT)-1 ? nIDPrompt : nIDHelp);
}

// ---- Start-up helpers ---------------------------------------------------------------

void AFXAPI AfxEnableControlContainer(void*) {
    // Controls of the dialogs are plain windows; OLE containment needs nothing more.
}

BOOL AFXAPI AfxInitRichEdit2() {
    static HMODULE s_hRichEdit = ::LoadLibraryW(L"riched20.dll");
    return s_hRichEdit != NULL;
}

BOOL AFXAPI AfxInitRichEdit() {
    static HMODULE s_hRichEdit = ::LoadLibraryW(L"riched32.dll");
    return AfxInitRichEdit2() && s_hRichEdit != NULL;
}

// Set on a thread once AfxOleInit has started OLE there.
static thread_local BOOL t_bOleInitialized = FALSE;

BOOL AFXAPI AfxOleInit() {
    HRESULT hr = ::OleInitialize(NULL);
    if (SUCCEEDED(hr)) t_bOleInitialized = TRUE;
    return SUCCEEDED(hr);
}

BOOL WINAPI AfxOleIsInitialized() { return t_bOleInitialized; }

// ---- Entry point ----------------------------------------------------------------------

BOOL AFXAPI AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPTSTR lpCmdLine, int nCmdShow) {
    afxCurrentInstanceHandle = hInstance;
    if (afxData.hcurWait == NULL) afxData.hcurWait = ::LoadCursorW(NULL, IDC_WAIT);
    CWinApp* pApp = AfxGetApp();
    if (pApp != NULL) pApp->AfxWinInitApp(hInstance, lpCmdLine, nCmdShow);
    return TRUE;
}

void AFXAPI AfxWinTerm() { AfxDeleteTempMaps(); }

int AFXAPI AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPTSTR lpCmdLine, int nCmdShow) {
    CWinThread* pThread = AfxGetThread();
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL || pThread == NULL) {
        AfxShowMessageBox(NULL, L"\x7A0B\x5E8F\x6CA1\x6709\x5E94\x7528\x7A0B\x5E8F\x5BF9\x8C61\x3002", NULL,
                          MB_OK | MB_ICONSTOP);  // 程序没有应用程序对象。
        return -1;
    }
    int nReturnCode = -1;
    if (AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow) && pApp->InitApplication()) {
        try {
            if (!pThread->InitInstance()) {
                if (pThread->m_pMainWnd != NULL && pThread->m_pMainWnd->m_hWnd != NULL)
                    pThread->m_pMainWnd->DestroyWindow();
                nReturnCode = pThread->ExitInstance();
            } else {
                nReturnCode = pThread->Run();
            }
        } catch (CException* e) {
            wchar_t text[512] = {};
            if (e->GetErrorMessage(text, 512)) AfxShowMessageBox(NULL, text, AfxGetAppName(), MB_OK | MB_ICONSTOP);
            e->Delete();
            nReturnCode = -1;
        }
    }
    AfxWinTerm();
    return nReturnCode;
}

extern "C" int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPWSTR lpCmdLine, int nCmdShow) {
    return AfxWinMain(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
}
