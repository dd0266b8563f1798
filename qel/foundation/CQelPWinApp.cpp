// The library's application base: the theme switch, the managers it creates
// at start-up and the recent theme.
#include <afxadv.h>
#include <afxext.h>

#include "CQelPGlobalUtils.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "CQelPWinApp.h"
#include "QelFoundationNeighbours.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPWinApp, CWinApp)

namespace {

// Whether the running system is Windows 8 or later (the Scenic theme's
// ribbon settings depend on it).
BOOL IsWindows8OrLater() {
    OSVERSIONINFOW vi = {};
    vi.dwOSVersionInfoSize = sizeof(vi);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ::GetVersionExW(&vi);
#pragma GCC diagnostic pop
    return vi.dwMajorVersion > 6 || (vi.dwMajorVersion == 6 && vi.dwMinorVersion >= 2);
}

}  // namespace

CQelPWinApp::CQelPWinApp(BOOL bResourceSmartUpdate)
    : CQelPWorkspace(bResourceSmartUpdate),
      m_bEnableDpiAwareness(TRUE),
      m_bEnableAccessibility(TRUE),
      m_bCreateTooltipManager(TRUE),
      m_bCreateKeyboardManager(TRUE),
      m_bCreateContextMenuManager(TRUE),
      m_bCreateShellManager(TRUE),
      m_nCurrentTheme(0),
      m_pThemeTargetWnd(NULL),
      m_bSaveRecentTheme(TRUE),
      m_strRecentThemeValue(_T("RecentVisualTheme")),
      m_mapCommandToTheme(10),
      m_mapThemeToClass(10),
      m_nDockingMode(QelDockingSmart) {
    m_bCreateMenuBar = TRUE;
    m_bRouteMouseWheel = TRUE;
    ApplyThemeByNumber(0, NULL);
}

CQelPWinApp::~CQelPWinApp() {}

BOOL CQelPWinApp::InitInstance() {
    if (!CWinApp::InitInstance()) return FALSE;
    if (m_bEnableDpiAwareness) g_QelGlobalData.SetDPIAware();
    if (m_bEnableAccessibility) g_QelGlobalData.EnableAccessibilitySupport(TRUE);
    if (m_bCreateContextMenuManager) InitContextMenuManager();
    if (m_bCreateKeyboardManager) InitKeyboardManager();
    if (m_bCreateShellManager) CQelPWorkspace::InitShellManager();
    if (m_bCreateTooltipManager) InitTooltipManager();
    if (g_pTooltipManager != NULL) {
        // Every kind of tooltip is the library's control, dressed by the look.
        QelToolTipParams params;
        params.bFromVisualManager = TRUE;
        g_pTooltipManager->SetTooltipParams(QelTooltipAll, QelFoundationNeighbours::ToolTipControlClass(), &params);
    }
    return TRUE;
}

void CQelPWinApp::SaveRecentTheme() {
    if (m_bSaveRecentTheme && m_mapCommandToTheme.GetCount() > 1) WriteInt(m_strRecentThemeValue, m_nCurrentTheme);
}

int CQelPWinApp::ExitInstance() {
    SaveRecentTheme();
    m_mapCommandToTheme.RemoveAll();
    LibraryCleanUp();
    return CWinApp::ExitInstance();
}

void CQelPWinApp::PreSaveState() { SaveRecentTheme(); }

BOOL CQelPWinApp::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    int nTheme = -1;
    BOOL bTheme = nID != 0 && m_mapCommandToTheme.Lookup(nID, nTheme);
    BOOL bCustomize = nID != 0 && nID == m_toolbarOptions.nCustomizeCommand;
    if (bTheme || bCustomize) {
        if (nCode == (int)CN_UPDATE_COMMAND_UI && pExtra != NULL) {
            if (pHandlerInfo == NULL) {
                CCmdUI* pCmdUI = static_cast<CCmdUI*>(pExtra);
                pCmdUI->Enable(TRUE);
                pCmdUI->SetRadio(bTheme && nTheme == m_nCurrentTheme);
            }
            return TRUE;
        }
        if (nCode == CN_COMMAND) {
            if (pHandlerInfo != NULL) return TRUE;
            if (bCustomize) return ShowToolbarsCustomizeDialog();
            ApplyThemeByNumber(nTheme, NULL);
            return TRUE;
        }
    }
    return CWinApp::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CQelPWinApp::ShowToolbarsCustomizeDialog() {
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, m_pMainWnd);
    if (pFrame == NULL) return FALSE;
    const BOOL bUserToolbars = m_toolbarOptions.nUserToolbarFirst != 0 && m_toolbarOptions.nUserToolbarLast != 0;
    QelFoundationNeighbours::OpenCustomizationSheet(this, pFrame, m_toolbarOptions.nCustomizeFlags, bUserToolbars);
    return TRUE;
}

void CQelPWinApp::ApplyThemeByNumber(int nTheme, CRuntimeClass* pClass) {
    // The switch waits unless a wait already shows the wait cursor, and only
    // once the wait cursor is loaded: the first call comes from the static
    // application object, before the entry point has loaded it.
    const BOOL bWaitCursor = m_nWaitCursorCount == 0 && afxData.hcurWait != NULL;
    if (bWaitCursor) DoWaitCursor(1);

    m_nCurrentTheme = nTheme;
    QelThemeSettings settings;
    BOOL bKnown = QelGetThemeSettings(nTheme, settings, IsWindows8OrLater());
    m_tabSettings.Reset();
    m_nDockingMode = QelDockingSmart;

    CWnd* pFrame =
        (m_pThemeTargetWnd != NULL && m_pThemeTargetWnd->GetSafeHwnd() != NULL) ? m_pThemeTargetWnd : m_pMainWnd;
    if (pFrame != NULL && pFrame->GetSafeHwnd() == NULL) pFrame = NULL;
    if (pFrame != NULL) pFrame->LockWindowUpdate();
    // Only a frame can need its shadow re-created below; asking the look
    // without one would build a look during static start-up.
    const BOOL bOldOwnerDrawn = pFrame != NULL && CQelPVisualManager::GetInstance()->IsOwnerDrawnCaption();

    if (bKnown) {
        if (pClass == NULL && !m_mapThemeToClass.Lookup(nTheme, pClass)) pClass = NULL;
        if (pClass == NULL) pClass = QelFoundationNeighbours::FindLookClass(settings.lpszClassName);
        // Another look needs none of the 2007 look's style resources.
        if (pClass != NULL && !QelFoundationNeighbours::IsOffice2007Look(pClass))
            QelFoundationNeighbours::ReleaseLookStyleResources();
        QelFoundationNeighbours::ApplyLookStyle(settings.family, settings.nStyle);
        if (settings.bThemedTabs) QelFoundationNeighbours::UseThemedTabs();
        // A look class that is not part of this program leaves the active look.
        if (pClass != NULL) CQelPVisualManager::SetDefaultManager(pClass);
        m_tabSettings = settings.tabs;
        m_nDockingMode = settings.nDockingMode;
    }

    // A maximized frame that the new look starts to caption itself is
    // re-created in that look by switching its drop shadow off and on.
    if (pFrame != NULL && !g_QelGlobalData.bUseShadowManager && pFrame->IsZoomed() && !bOldOwnerDrawn &&
        CQelPVisualManager::GetInstance()->IsOwnerDrawnCaption()) {
        g_QelGlobalUtils.EnableWindowShadow(pFrame, FALSE);
        g_QelGlobalUtils.EnableWindowShadow(pFrame, TRUE);
    }

    OnBeforeApplyTheme(m_tabSettings, pFrame);

    // An MDI frame's tabs take the theme's tab settings.
    QelFoundationNeighbours::ApplyMDITabSettings(pFrame, m_tabSettings);

    // The frame's ribbon takes the theme's ribbon settings.
    QelFoundationNeighbours::ApplyRibbonSettings(pFrame, m_tabSettings);
    QelFoundationNeighbours::NotifyFrameLookChanged(pFrame, FALSE);

    // Tabbed panes take the new tab settings; docking follows the theme.
    QelFoundationNeighbours::ResetTabs();
    QelFoundationNeighbours::SetDockingMode(m_nDockingMode);
    OnAfterApplyTheme(pFrame);

    if (pFrame != NULL) {
        ::LockWindowUpdate(NULL);
        QelFoundationNeighbours::NotifyFrameLookChanged(pFrame, TRUE);
        pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
    if (bWaitCursor) DoWaitCursor(-1);
}

BOOL CQelPWinApp::LoadState(LPCTSTR lpszSectionName, CQelPFrameImpl* pFrameImpl) {
    if (pFrameImpl != NULL && m_toolbarOptions.nUserToolbarFirst != 0 && m_toolbarOptions.nUserToolbarLast != 0)
        QelFoundationNeighbours::InitFrameUserToolbars(pFrameImpl, m_toolbarOptions.nUserToolbarFirst,
                                                       m_toolbarOptions.nUserToolbarLast);
    // The application's image strip takes the display's DPI scale once loaded.
    if (!m_toolbarOptions.strAppImagesResource.IsEmpty() && m_imagesApp.LoadStr(m_toolbarOptions.strAppImagesResource))
        g_QelGlobalUtils.ScaleImagesByDPI(m_imagesApp);
    if (pFrameImpl != NULL) m_pThemeTargetWnd = QelFoundationNeighbours::FrameOfImpl(pFrameImpl);
    if (m_bSaveRecentTheme && m_mapCommandToTheme.GetCount() > 1) {
        ApplyThemeByNumber(GetInt(m_strRecentThemeValue, m_nCurrentTheme), NULL);
    } else if (QelFoundationNeighbours::IsWindowsThemeLook(g_pVisualManagerClass) && m_nCurrentTheme == 0) {
        ApplyThemeByNumber(0, NULL);
    }
    m_pThemeTargetWnd = NULL;
    if (!CQelPWorkspace::LoadState(lpszSectionName, pFrameImpl)) return FALSE;
    if (pFrameImpl != NULL && m_toolbarOptions.nToolbarsMenuCommand != 0) {
        const QelToolbarOptions& o = m_toolbarOptions;
        QelFoundationNeighbours::EnableFrameToolbarCustomization(
            pFrameImpl, o.nToolbarsMenuCommand, o.nCustomizeCommand, o.strCustomizeLabel, o.bToolbarsCustomizeButton,
            o.nToolbarsMenuValue, o.nToolbarsMenuCommand2, o.nToolbarsMenuValue2);
    }
    return TRUE;
}

// ---- Recent files ----

int CQelPWinApp::GetRecentFileCount() { return m_pRecentFileList != NULL ? m_pRecentFileList->GetSize() : 0; }

CString CQelPWinApp::GetRecentFilePath(int nIndex) {
    if (m_pRecentFileList == NULL || nIndex < 0 || nIndex >= m_pRecentFileList->GetSize()) return CString();
    return (*m_pRecentFileList)[nIndex];
}

BOOL CQelPWinApp::GetRecentFileDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                           BOOL bAtLeastName) {
    if (m_pRecentFileList == NULL || nIndex < 0 || nIndex >= m_pRecentFileList->GetSize()) return FALSE;
    return m_pRecentFileList->GetDisplayName(strName, nIndex, lpszCurDir, nCurDir, bAtLeastName);
}

namespace {
// The recent-file list of a plain class-library application, NULL without one.
CRecentFileList* PlainRecentFileList(CWinApp* pApp) { return pApp != NULL ? pApp->m_pRecentFileList : NULL; }
}  // namespace

int GetRecentFileCount() {
    CWinApp* pApp = AfxGetApp();
    if (CQelPWinApp* pLibraryApp = DYNAMIC_DOWNCAST(CQelPWinApp, pApp)) return pLibraryApp->GetRecentFileCount();
    CRecentFileList* pList = PlainRecentFileList(pApp);
    return pList != NULL ? pList->GetSize() : 0;
}

CString GetRecentFilePath(int nIndex) {
    CWinApp* pApp = AfxGetApp();
    if (CQelPWinApp* pLibraryApp = DYNAMIC_DOWNCAST(CQelPWinApp, pApp)) return pLibraryApp->GetRecentFilePath(nIndex);
    CRecentFileList* pList = PlainRecentFileList(pApp);
    if (pList == NULL || nIndex < 0 || nIndex >= pList->GetSize()) return CString();
    return (*pList)[nIndex];
}

BOOL GetRecentFileDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir, BOOL bAtLeastName) {
    CWinApp* pApp = AfxGetApp();
    if (CQelPWinApp* pLibraryApp = DYNAMIC_DOWNCAST(CQelPWinApp, pApp))
        return pLibraryApp->GetRecentFileDisplayName(strName, nIndex, lpszCurDir, nCurDir, bAtLeastName);
    CRecentFileList* pList = PlainRecentFileList(pApp);
    if (pList == NULL || nIndex < 0 || nIndex >= pList->GetSize()) return FALSE;
    return pList->GetDisplayName(strName, nIndex, lpszCurDir, nCurDir, bAtLeastName);
}
