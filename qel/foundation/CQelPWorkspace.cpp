// The workspace: registry state of the application's user interface and the
// process-wide managers it creates and owns.
#include <afxwin.h>

#include <shellapi.h>

#include "CQelPContextMenuManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPKeyboardManager.h"
#include "CQelPMouseManager.h"
#include "CQelPRegistry.h"
#include "CQelPShellManager.h"
#include "CQelPTearOffManager.h"
#include "CQelPTooltipManager.h"
#include "CQelPUserToolsManager.h"
#include "CQelPWorkspace.h"
#include "QelFoundationNeighbours.h"

namespace {
CQelPWorkspace* g_pWorkspace = NULL;

const TCHAR kVersionKey[] = _T("QelControlBarVersion");
const TCHAR kMajor[] = _T("Major");
const TCHAR kMinor[] = _T("Minor");
const TCHAR kPinnedKey[] = _T("Pinned");
const TCHAR kPinnedFiles[] = _T("PinnedFiles");
const TCHAR kPinnedFolders[] = _T("PinnedFolders");
const TCHAR kPlacementKey[] = _T("WindowPlacement");
const TCHAR kMainWindowRect[] = _T("MainWindowRect");
const TCHAR kFlags[] = _T("Flags");
const TCHAR kShowCmd[] = _T("ShowCmd");
const TCHAR kInputMode[] = _T("InputMode");

// The version of the state this build writes.
const int kStateMajor = 25;
const int kStateMinor = 10;
}  // namespace

CQelPWorkspace* GetWorkspace() { return g_pWorkspace; }

CQelPWorkspace::CQelPWorkspace(BOOL bResourceSmartUpdate)
    : m_bLoadUserToolbars(TRUE),
      m_bPlacementFromWindowRect(FALSE),
      m_strRegSection(_T("QelWorkspace")),
      m_bKeyboardManagerOwned(FALSE),
      m_bContextMenuManagerOwned(FALSE),
      m_bMouseManagerOwned(FALSE),
      m_bUserToolsManagerOwned(FALSE),
      m_bTearOffManagerOwned(FALSE),
      m_bShellManagerOwned(FALSE),
      m_bTooltipManagerOwned(FALSE),
      m_nMajorVersion(-1),
      m_nMinorVersion(-1),
      m_bForceDockStateLoad(FALSE),
      m_bLoadSaveFrameBarsOnly(FALSE),
      m_bSaveState(TRUE),
      m_bDockStateInRegistry(TRUE),
      m_bResourceSmartUpdate(bResourceSmartUpdate),
      m_bResetToolbarsAfterLoad(FALSE),
      m_bRestorePlacementAfterLoad(TRUE),
      m_bRestorePlacementBeforeLoad(FALSE),
      m_bTaskbarInteraction(TRUE),
      m_bRouteMouseWheel(FALSE),
      m_bCreateMenuBar(FALSE) {
    g_pWorkspace = this;
}

CQelPWorkspace::~CQelPWorkspace() {
    if (m_bKeyboardManagerOwned) delete g_pKeyboardManager;
    if (m_bContextMenuManagerOwned) delete g_pContextMenuManager;
    if (m_bMouseManagerOwned) delete g_pMouseManager;
    if (m_bUserToolsManagerOwned) delete g_pUserToolsManager;
    if (m_bTearOffManagerOwned) delete g_pTearOffMenuManager;
    if (m_bShellManagerOwned) delete g_pShellManager;
    if (m_bTooltipManagerOwned) delete g_pTooltipManager;
    if (g_pWorkspace == this) g_pWorkspace = NULL;
}

CString CQelPWorkspace::GetRegSectionPath(LPCTSTR szSectionAdd) {
    CString path = BuildRegistryPath(m_strRegSection);
    // Without the application's registry path the state has no place: a
    // sub-section alone would name a key at the root of the user's hive.
    if (path.IsEmpty()) return path;
    if (szSectionAdd != NULL && *szSectionAdd != 0) {
        path += szSectionAdd;
        path += _T("\\");
    }
    return path;
}

namespace {
// (major << 16) + the minor version's digits: 25/10 gives 0x190100.
int DataVersionOf(int nMajor, int nMinor) {
    int version = nMajor * 0x10000;
    if (nMinor >= 10)
        version += (nMinor / 10) * 0x100 + (nMinor % 10) * 0x10;
    else
        version += nMinor * 0x100;
    return version;
}
}  // namespace

int CQelPWorkspace::GetDataVersion() const {
    if (m_nMajorVersion == -1 || m_nMinorVersion == -1) return -1;
    return DataVersionOf(m_nMajorVersion, m_nMinorVersion);
}

int CQelPWorkspace::GetCurrentDataVersion() { return DataVersionOf(kStateMajor, kStateMinor); }

int CQelPWorkspace::GetInt(LPCTSTR lpszEntry, int nDefault) {
    CString path = GetRegSectionPath();
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, TRUE);
    int value = nDefault;
    if (reg && !path.IsEmpty() && reg->Open(path)) reg->ReadInt(lpszEntry, value);
    return value;
}

BOOL CQelPWorkspace::WriteInt(LPCTSTR lpszEntry, int nValue) {
    CString path = GetRegSectionPath();
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, FALSE);
    return reg && !path.IsEmpty() && reg->CreateKey(path) && reg->WriteInt(lpszEntry, nValue);
}

int CQelPWorkspace::GetSectionInt(LPCTSTR lpszSubSection, LPCTSTR lpszEntry, int nDefault) {
    CString path = GetRegSectionPath(lpszSubSection);
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, TRUE);
    int value = nDefault;
    if (reg && !path.IsEmpty() && reg->Open(path)) reg->ReadInt(lpszEntry, value);
    return value;
}

BOOL CQelPWorkspace::WriteSectionInt(LPCTSTR lpszSubSection, LPCTSTR lpszEntry, int nValue) {
    CString path = GetRegSectionPath(lpszSubSection);
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, FALSE);
    return reg && !path.IsEmpty() && reg->CreateKey(path) && reg->WriteInt(lpszEntry, nValue);
}

BOOL CQelPWorkspace::IsItemPinned(BOOL bFiles, LPCTSTR lpszPath) const {
    if (lpszPath == NULL) return FALSE;
    const CStringArray& arr = GetPinnedItems(bFiles);
    for (INT_PTR i = 0; i < arr.GetSize(); ++i)
        if (arr[i].CompareNoCase(lpszPath) == 0) return TRUE;
    return FALSE;
}

void CQelPWorkspace::PinItem(BOOL bFiles, LPCTSTR lpszPath, BOOL bPin) {
    if (lpszPath == NULL || *lpszPath == 0) return;
    CStringArray& arr = bFiles ? m_arrPinnedFiles : m_arrPinnedFolders;
    if (bPin) {
        if (!IsItemPinned(bFiles, lpszPath)) arr.Add(lpszPath);
        return;
    }
    for (INT_PTR i = 0; i < arr.GetSize(); ++i) {
        if (arr[i].CompareNoCase(lpszPath) == 0) {
            arr.RemoveAt(i);
            return;
        }
    }
}

BOOL CQelPWorkspace::InitContextMenuManager() {
    if (g_pContextMenuManager != NULL) return FALSE;
    new CQelPContextMenuManager;
    m_bContextMenuManagerOwned = TRUE;
    return TRUE;
}

BOOL CQelPWorkspace::InitKeyboardManager() {
    if (g_pKeyboardManager != NULL) return FALSE;
    new CQelPKeyboardManager;
    m_bKeyboardManagerOwned = TRUE;
    return TRUE;
}

BOOL CQelPWorkspace::InitShellManager() {
    if (g_pShellManager != NULL) return FALSE;
    new CQelPShellManager;
    m_bShellManagerOwned = TRUE;
    return TRUE;
}

BOOL CQelPWorkspace::InitTooltipManager() {
    if (g_pTooltipManager != NULL) return FALSE;
    new CQelPTooltipManager;
    m_bTooltipManagerOwned = TRUE;
    return TRUE;
}

BOOL CQelPWorkspace::CleanState(LPCTSTR lpszSectionName) {
    if (lpszSectionName != NULL) m_strRegSection = lpszSectionName;
    CString path = GetRegSectionPath();
    // An empty path would name the root of the user's registry.
    if (path.IsEmpty()) return FALSE;
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, FALSE);
    return reg != NULL && reg->DeleteKey(path);
}

namespace {
// A pinned list read whole replaces the kept one; a missing or damaged value
// leaves the kept list as it was (the store's read empties what it reads into).
void ReadPinnedList(CQelPRegistry& reg, LPCTSTR lpszValue, CStringArray& arrPinned) {
    CStringArray arrRead;
    if (reg.ReadStringArray(lpszValue, arrRead)) arrPinned.Copy(arrRead);
}
}  // namespace

BOOL CQelPWorkspace::LoadState(LPCTSTR lpszSectionName, CQelPFrameImpl* pFrameImpl) {
    if (lpszSectionName != NULL) m_strRegSection = lpszSectionName;
    CString path = GetRegSectionPath();
    CWnd* pFrameWnd = QelFoundationNeighbours::FrameOfImpl(pFrameImpl);
    PreLoadState();
    if (m_bRestorePlacementBeforeLoad && pFrameWnd != NULL) ReloadWindowPlacement(pFrameWnd);

    if (!path.IsEmpty()) {
        CQelPRegistryHolder holder;
        CQelPRegistryHolder rootHolder;
        CQelPRegistry* reg = holder.Create(FALSE, TRUE);
        if (reg != NULL) {
            BOOL bVersion = reg->Open(GetRegSectionPath(kVersionKey));
            if (bVersion) {
                reg->ReadInt(kMajor, m_nMajorVersion);
                reg->ReadInt(kMinor, m_nMinorVersion);
            }
            // The pinned lists lie below the version key when it opened, else
            // below the root. A store whose Open failed has no current key, so
            // the root needs a store of its own.
            CQelPRegistry* pinned = bVersion ? reg : rootHolder.Create(FALSE, TRUE);
            if (pinned != NULL && pinned->Open(GetRegSectionPath(kPinnedKey))) {
                ReadPinnedList(*pinned, kPinnedFiles, m_arrPinnedFiles);
                ReadPinnedList(*pinned, kPinnedFolders, m_arrPinnedFolders);
            }
        }
    }

    BOOL bResourceChanged = FALSE;
    if (!path.IsEmpty()) {
        QelFoundationNeighbours::LoadToolbarOptions(path);
        // Buttons loaded now keep their images out of the command manager.
        if (m_bResourceSmartUpdate) QelFoundationNeighbours::SetToolbarImageRecording(FALSE);
    }
    if (pFrameImpl != NULL) {
        // The menu bar is made from the frame's menu, not from stored state:
        // a frame gets it also when the application keeps no state.
        if (m_bCreateMenuBar) QelFoundationNeighbours::CreateFrameMenuBar(pFrameImpl);
        QelFoundationNeighbours::SetFrameInputMode(pFrameImpl, GetInt(kInputMode, 0));
    }
    if (!path.IsEmpty()) {
        if (pFrameImpl != NULL) {
            CWnd* pFrame = pFrameWnd;
            QelFoundationNeighbours::LoadReBarStates(path, pFrame);
            // No dock manager lays out half-loaded bars: the switch holds
            // every layout until the user toolbars and torn-off bars are back.
            const BOOL bOldSuspended = QelFoundationNeighbours::SuspendDockLayouts(TRUE);
            bResourceChanged =
                QelFoundationNeighbours::LoadToolbarStates(path, m_bLoadSaveFrameBarsOnly ? pFrame : NULL);
            QelFoundationNeighbours::LoadFrameToolbars(pFrameImpl, m_bLoadUserToolbars);
            QelFoundationNeighbours::SuspendDockLayouts(bOldSuspended);
            QelFoundationNeighbours::LoadRibbonBarState(path, pFrameImpl);
            if (m_bDockStateInRegistry) {
                QelFoundationNeighbours::LoadFrameDockState(pFrameImpl, m_strRegSection + _T("\\ControlBars"), path,
                                                            m_bForceDockStateLoad,
                                                            m_nMajorVersion != -1 && m_nMinorVersion != -1);
            }
            // The documents' tab layout of an MDI frame.
            QelFoundationNeighbours::LoadFrameMDIState(pFrameImpl, path);
            if (m_bRestorePlacementAfterLoad && pFrame != NULL) ReloadWindowPlacement(pFrame);
        }
        if (g_pMouseManager != NULL) g_pMouseManager->LoadState(path);
        if (g_pContextMenuManager != NULL) g_pContextMenuManager->LoadState(path);
        // The keys belong to the frame being loaded; without one, to the main window.
        if (g_pKeyboardManager != NULL) g_pKeyboardManager->LoadState(path, pFrameWnd);
        if (g_pUserToolsManager != NULL) {
            g_pUserToolsManager->LoadState(path);
            // The ribbon drops its sizes and lays itself out again after the tools.
            QelFoundationNeighbours::ResetFrameRibbon(pFrameImpl);
        }
        if (m_bResourceSmartUpdate) QelFoundationNeighbours::SetToolbarImageRecording(TRUE);
    }

    // Bars whose resources changed since the state was stored take their
    // default images again.
    if (m_bResetToolbarsAfterLoad || (m_bResourceSmartUpdate && bResourceChanged)) {
        QelFoundationNeighbours::RestoreToolbarImages();
        if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, QelFoundationNeighbours::FrameOfImpl(pFrameImpl)))
            pFrame->RecalcLayout();
    }

    LoadCustomState();
    m_nMajorVersion = kStateMajor;
    m_nMinorVersion = kStateMinor;
    if (pFrameWnd != NULL && pFrameWnd->GetSafeHwnd() != NULL && pFrameWnd->IsZoomed())
        pFrameWnd->RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
    return TRUE;
}

BOOL CQelPWorkspace::SaveState(LPCTSTR lpszSectionName, CQelPFrameImpl* pFrameImpl) {
    if (!m_bSaveState) return FALSE;
    if (lpszSectionName != NULL) m_strRegSection = lpszSectionName;
    CString path = GetRegSectionPath();
    PreSaveState();
    if (path.IsEmpty()) {
        // Without the application's registry path the state has no place
        // and is not saved; the toolbars' user images live in a file of
        // their own and are written all the same.
        QelFoundationNeighbours::SaveToolbarUserImages();
        SaveCustomState();
        return FALSE;
    }

    {
        CQelPRegistryHolder holder;
        CQelPRegistry* reg = holder.Create(FALSE, FALSE);
        if (reg != NULL) {
            if (reg->CreateKey(GetRegSectionPath(kVersionKey))) {
                reg->WriteInt(kMajor, kStateMajor);
                reg->WriteInt(kMinor, kStateMinor);
                // The archives written below take the layout of the version
                // just stored, also when no state was read before.
                m_nMajorVersion = kStateMajor;
                m_nMinorVersion = kStateMinor;
            }
            // Below the version key: the layout every earlier version wrote.
            if (reg->CreateKey(GetRegSectionPath(kPinnedKey))) {
                reg->WriteCollection(kPinnedFiles, m_arrPinnedFiles);
                reg->WriteCollection(kPinnedFolders, m_arrPinnedFolders);
            }
        }
    }
    QelFoundationNeighbours::SaveToolbarOptions(path);
    if (pFrameImpl != NULL) {
        CWnd* pFrame = QelFoundationNeighbours::FrameOfImpl(pFrameImpl);
        QelFoundationNeighbours::SaveFrameDockState(
            pFrameImpl, m_bDockStateInRegistry ? (LPCTSTR)(m_strRegSection + _T("\\ControlBars")) : NULL, path);
        WriteInt(kInputMode, QelFoundationNeighbours::GetFrameInputMode(pFrameImpl));
        QelFoundationNeighbours::SaveToolbarStates(path, m_bLoadSaveFrameBarsOnly ? pFrame : NULL);
        QelFoundationNeighbours::SaveFrameToolbars(pFrameImpl, m_bLoadSaveFrameBarsOnly);
        QelFoundationNeighbours::SaveRibbonBarState(path, pFrameImpl);
        QelFoundationNeighbours::SaveReBarStates(path, pFrame);
        QelFoundationNeighbours::SaveFrameMDIState(pFrameImpl, path);
        QelFoundationNeighbours::SaveFramePlacement(pFrameImpl);
    }
    QelFoundationNeighbours::SaveToolbarUserImages();
    if (g_pMouseManager != NULL) g_pMouseManager->SaveState(path);
    if (g_pContextMenuManager != NULL) g_pContextMenuManager->SaveState(path);
    if (g_pKeyboardManager != NULL)
        g_pKeyboardManager->SaveState(path, QelFoundationNeighbours::FrameOfImpl(pFrameImpl));
    if (g_pUserToolsManager != NULL) g_pUserToolsManager->SaveState(path);
    SaveCustomState();
    return TRUE;
}

BOOL CQelPWorkspace::OnViewDoubleClick(CWnd* pWnd, int iViewId) {
    if (g_pMouseManager == NULL) return FALSE;
    UINT uiCmd = g_pMouseManager->GetViewDblClickCommand(iViewId);
    if (uiCmd == 0 || uiCmd == (UINT)-1) {
        ::MessageBeep((UINT)-1);
        return FALSE;
    }
    // A user-tool command belongs to the tools: it is not routed further,
    // also when its tool cannot be started.
    if (g_pUserToolsManager != NULL && g_pUserToolsManager->IsUserToolCommand(uiCmd)) {
        g_pUserToolsManager->InvokeTool(uiCmd);
        return TRUE;
    }
    CWnd* pTarget = pWnd != NULL ? GetTopLevelFrameOrOverride(pWnd) : AfxGetMainWnd();
    if (pTarget != NULL && pTarget->GetSafeHwnd() != NULL) pTarget->SendMessage(WM_COMMAND, uiCmd);
    return TRUE;
}

BOOL CQelPWorkspace::ShowPopupMenu(UINT uiMenuResId, const CPoint& point, CWnd* pWnd) {
    if (g_pContextMenuManager == NULL) return FALSE;
    return g_pContextMenuManager->ShowPopupMenuById(uiMenuResId, point.x, point.y, pWnd);
}

BOOL CQelPWorkspace::OnContextHelp(CWnd* pWnd, const DWORD* lpdwHelpIDs) {
    // Without an application there is no help file to name, and WinHelp
    // needs one for this command: nothing is asked then.
    CWinApp* pApp = AfxGetApp();
    if (pApp == NULL || pApp->m_pszHelpFilePath == NULL) return FALSE;
    HWND hWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL;
    return ::WinHelpW(hWnd, pApp->m_pszHelpFilePath, HELP_CONTEXTMENU, (ULONG_PTR)lpdwHelpIDs);
}

BOOL CQelPWorkspace::ReadWindowPlacement(CRect& rectNormal, int& nFlags, int& nShowCmd) {
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, TRUE);
    CString path = GetRegSectionPath(kPlacementKey);
    if (reg == NULL || path.IsEmpty() || !reg->Open(path)) return FALSE;
    return reg->ReadRect(kMainWindowRect, rectNormal) && reg->ReadInt(kFlags, nFlags) &&
           reg->ReadInt(kShowCmd, nShowCmd);
}

BOOL CQelPWorkspace::StoreWindowPlacement(const CRect& rectNormal, int nFlags, int nShowCmd) {
    CQelPRegistryHolder holder;
    CQelPRegistry* reg = holder.Create(FALSE, FALSE);
    CString path = GetRegSectionPath(kPlacementKey);
    if (reg == NULL || path.IsEmpty() || !reg->CreateKey(path)) return FALSE;
    CRect rect = rectNormal;
    return reg->WriteRect(kMainWindowRect, rect) && reg->WriteInt(kFlags, nFlags) && reg->WriteInt(kShowCmd, nShowCmd);
}

CQelPWorkspace::CommandLineFn CQelPWorkspace::m_pfnGetCommandLine = ::GetCommandLineW;

namespace {
// Whether the command line asks the program to run embedded or automated: an
// argument after the program's name that is the flag "Embedding" or
// "Automation" behind '/' or '-', compared ignoring case, as the class
// library's command-line parsing reads flags. A file name that merely
// contains such a word is no flag.
BOOL RunsEmbeddedOrAutomated(LPCWSTR lpszCommandLine) {
    if (lpszCommandLine == NULL || *lpszCommandLine == 0) return FALSE;
    int nArgs = 0;
    LPWSTR* ppArgs = ::CommandLineToArgvW(lpszCommandLine, &nArgs);
    if (ppArgs == NULL) return FALSE;
    BOOL bServer = FALSE;
    for (int i = 1; i < nArgs && !bServer; ++i) {
        LPCWSTR lpszArg = ppArgs[i];
        if (lpszArg[0] != L'/' && lpszArg[0] != L'-') continue;
        bServer = ::lstrcmpiW(lpszArg + 1, L"Embedding") == 0 || ::lstrcmpiW(lpszArg + 1, L"Automation") == 0;
    }
    ::LocalFree(ppArgs);
    return bServer;
}
}  // namespace

BOOL CQelPWorkspace::ReloadWindowPlacement(CWnd* pFrame) {
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return FALSE;
    // A program started to serve OLE requests keeps its placement.
    if (RunsEmbeddedOrAutomated(m_pfnGetCommandLine != NULL ? m_pfnGetCommandLine() : ::GetCommandLineW()))
        return FALSE;
    CRect rectNormal;
    int nFlags = 0, nShowCmd = 0;
    if (!ReadWindowPlacement(rectNormal, nFlags, nShowCmd)) return FALSE;
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    if (!pFrame->GetWindowPlacement(&wp)) return FALSE;
    wp.showCmd = nShowCmd;
    RECT work = {};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    rectNormal.OffsetRect(-work.left, -work.top);
    wp.rcNormalPosition = rectNormal;
    return pFrame->SetWindowPlacement(&wp);
}

BOOL CQelPWorkspace::LoadFrameState(CFrameWnd* pFrame, LPCTSTR lpszSectionName) {
    return LoadState(lpszSectionName, QelFoundationNeighbours::ImplOfFrame(pFrame));
}

BOOL CQelPWorkspace::SaveFrameState(CFrameWnd* pFrame, LPCTSTR lpszSectionName) {
    return SaveState(lpszSectionName, QelFoundationNeighbours::ImplOfFrame(pFrame));
}

BOOL CQelPWorkspace::LoadMDIFrameState(CMDIFrameWnd* pFrame, LPCTSTR lpszSectionName) {
    return LoadState(lpszSectionName, QelFoundationNeighbours::ImplOfFrame(pFrame));
}

BOOL CQelPWorkspace::SaveMDIFrameState(CMDIFrameWnd* pFrame, LPCTSTR lpszSectionName) {
    return SaveState(lpszSectionName, QelFoundationNeighbours::ImplOfFrame(pFrame));
}
