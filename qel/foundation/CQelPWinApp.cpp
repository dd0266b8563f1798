// The library's application base: the theme switch, the managers it creates
// at start-up and the recent theme.
#include "CQelPWinApp.h"

#include "CQelPRibbonBar.h"
#include "CQelPVisualManager2007.h"
#include "CQelPVisualManager2010.h"
#include "QelGlobalData.h"

#include "CQelPDockManager.h"
#include "CQelPFrameImpl.h"
#include "CQelPGlobalUtils.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPToolTipCtrl.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManager2013.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerVS2005.h"
#include "CQelPVisualManagerVS2008.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerVS2012.h"
#include "CQelPVisualManagerXP.h"
#include "CQelPWinXPVisualManager.h"

IMPLEMENT_DYNAMIC(CQelPWinApp, CWinApp)

namespace {

// The look class a theme row names. The looks are created by class, not by
// name lookup (only serializable classes are in the class list), and naming
// them here also links them into every program that switches themes. A look
// not listed is found by name when it is serializable, else the theme leaves
// the active look.
CRuntimeClass* LookClass(const char* lpszClassName) {
    static CRuntimeClass* const kLooks[] = {
        RUNTIME_CLASS(CQelPWinXPVisualManager), RUNTIME_CLASS(CQelPVisualManager),
        RUNTIME_CLASS(CQelPVisualManagerXP),    RUNTIME_CLASS(CQelPVisualManager2003),
        RUNTIME_CLASS(CQelPVisualManagerVS2005), RUNTIME_CLASS(CQelPVisualManagerVS2008),
        RUNTIME_CLASS(CQelPVisualManagerVS2010), RUNTIME_CLASS(CQelPVisualManagerVS2012),
        RUNTIME_CLASS(CQelPVisualManager2013),  RUNTIME_CLASS(CQelPVisualManager2016),
    };
    if (lpszClassName == NULL) return NULL;
    for (CRuntimeClass* pClass : kLooks)
        if (lstrcmpA(pClass->m_lpszClassName, lpszClassName) == 0) return pClass;
    return CRuntimeClass::FromName(lpszClassName);
}

// Calls the class-wide style setter of a theme's look family.
void ApplyThemeStyle(QelThemeStyleFamily family, int nStyle) {
    switch (family) {
    case QelThemeStyle2007:
        CQelPVisualManager2007::SetStyle(nStyle);
        break;
    case QelThemeStyle2010:
        CQelPVisualManager2010::SetStyle(nStyle);
        break;
    case QelThemeStyleVS2012:
        CQelPVisualManagerVS2012::SetStyle(nStyle);
        break;
    case QelThemeStyle2013:
        CQelPVisualManager2013::SetStyle(nStyle);
        break;
    case QelThemeStyle2016:
        CQelPVisualManager2016::SetStyle(nStyle);
        break;
    default:
        break;
    }
}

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
        g_pTooltipManager->SetTooltipParams(QelTooltipAll, RUNTIME_CLASS(CQelPToolTipCtrl), &params);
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

void CQelPWinApp::ApplyThemeByNumber(int nTheme, CRuntimeClass* pClass) {
    // A wait cursor only once the program runs: the first call comes from the
    // static application object, before any window or thread state exists.
    HCURSOR hOldCursor = NULL;
    BOOL bWaitCursor = m_pMainWnd != NULL;
    if (bWaitCursor) hOldCursor = ::SetCursor(::LoadCursorW(NULL, IDC_WAIT));

    m_nCurrentTheme = nTheme;
    QelThemeSettings settings;
    BOOL bKnown = QelGetThemeSettings(nTheme, settings, IsWindows8OrLater());
    m_tabSettings.Reset();
    m_nDockingMode = QelDockingSmart;

    CWnd* pFrame = (m_pThemeTargetWnd != NULL && m_pThemeTargetWnd->GetSafeHwnd() != NULL) ? m_pThemeTargetWnd
                                                                                            : m_pMainWnd;
    if (pFrame != NULL && pFrame->GetSafeHwnd() == NULL) pFrame = NULL;
    if (pFrame != NULL) pFrame->LockWindowUpdate();
    // Only a frame can need its shadow re-created below; asking the look
    // without one would build a look during static start-up.
    const BOOL bOldOwnerDrawn = pFrame != NULL && CQelPVisualManager::GetInstance()->IsOwnerDrawnCaption();

    if (bKnown) {
        if (pClass == NULL && !m_mapThemeToClass.Lookup(nTheme, pClass)) pClass = NULL;
        if (pClass == NULL) pClass = LookClass(settings.lpszClassName);
        ApplyThemeStyle(settings.family, settings.nStyle);
        if (settings.bThemedTabs) CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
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

    // The frame's ribbon takes the theme's ribbon settings.
    CQelPRibbonBar* pRibbon = NULL;
    if (pFrame != NULL) {
        for (CWnd* pChild = pFrame->GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetNextWindow()) {
            CWnd* pPermanent = CWnd::FromHandlePermanent(pChild->GetSafeHwnd());
            if (pPermanent != NULL && pPermanent->IsKindOf(RUNTIME_CLASS(CQelPRibbonBar))) {
                pRibbon = static_cast<CQelPRibbonBar*>(pPermanent);
                break;
            }
        }
    }
    if (pRibbon != NULL) {
        pRibbon->SetScenicLook(m_tabSettings.nRibbonStyle, FALSE);
        pRibbon->SetThemeLook(m_tabSettings.nRibbonMode, FALSE);
        if (!m_tabSettings.strMainButtonLabel.IsEmpty())
            pRibbon->SetApplicationButtonLabel(m_tabSettings.strMainButtonLabel);
        pRibbon->RecalcLayout();
    }

    // Tabbed panes take the new tab settings; docking follows the theme.
    CQelPTabbedControlBar::ResetTabs();
    CQelPDockManager::SetDockingMode(m_nDockingMode);
    OnAfterApplyTheme(pFrame);

    if (pFrame != NULL) {
        ::LockWindowUpdate(NULL);
        pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
    }
    if (bWaitCursor) ::SetCursor(hOldCursor);
}

BOOL CQelPWinApp::LoadState(LPCTSTR lpszSectionName, CQelPFrameImpl* pFrameImpl) {
    if (!m_toolbarOptions.strAppImagesResource.IsEmpty())
        m_imagesApp.LoadStr(m_toolbarOptions.strAppImagesResource);
    if (pFrameImpl != NULL) m_pThemeTargetWnd = pFrameImpl->m_pFrame;
    if (m_bSaveRecentTheme && m_mapCommandToTheme.GetCount() > 1) {
        ApplyThemeByNumber(GetInt(m_strRecentThemeValue, m_nCurrentTheme), NULL);
    }
    else if (g_pVisualManagerClass == RUNTIME_CLASS(CQelPWinXPVisualManager) && m_nCurrentTheme == 0) {
        ApplyThemeByNumber(0, NULL);
    }
    m_pThemeTargetWnd = NULL;
    return CQelPWorkspace::LoadState(lpszSectionName, pFrameImpl);
}
