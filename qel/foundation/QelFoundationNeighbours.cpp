// QelFoundationNeighbours: what the foundation does to the subsystems built on
// it (see the header). The only foundation source that includes their headers.
#include <afxadv.h>

#include "CQelPCalendar.h"
#include "CQelPCommandManager.h"
#include "CQelPDialog.h"
#include "CQelPDialogBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuHash.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPOleFrames.h"
#include "CQelPPropertySheet.h"
#include "CQelPReBar.h"
#include "CQelPRibbonBar.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolTipCtrl.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPVisualManager.h"
#include "CQelPVisualManager2003.h"
#include "CQelPVisualManager2007.h"
#include "CQelPVisualManager2010.h"
#include "CQelPVisualManager2013.h"
#include "CQelPVisualManager2016.h"
#include "CQelPVisualManagerCarbon.h"
#include "CQelPVisualManagerScenic.h"
#include "CQelPVisualManagerVS2005.h"
#include "CQelPVisualManagerVS2008.h"
#include "CQelPVisualManagerVS2010.h"
#include "CQelPVisualManagerVS2012.h"
#include "CQelPVisualManagerVS2013.h"
#include "CQelPVisualManagerXP.h"
#include "CQelPWinApp.h"
#include "CQelPWinXPVisualManager.h"
#include "QelFoundationNeighbours.h"

namespace QelFoundationNeighbours {

void MarkMiniFrameCaptionsChanged() { CQelPMiniFrameWnd::m_bCaptionLookChanged = TRUE; }

void NotifyToolbarsFontsChanged() {
    CObList& toolbars = CQelPToolBar::GetAllToolbars();
    for (POSITION pos = toolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pToolBar = static_cast<CQelPToolBar*>(toolbars.GetNext(pos));
        if (pToolBar && ::IsWindow(pToolBar->GetSafeHwnd())) pToolBar->OnGlobalFontsChanged();
    }
}

void RecreateActiveLook() {
    const int nStyle2007 = CQelPVisualManager2007::GetStyle();
    const int nStyle2010 = CQelPVisualManager2010::GetStyle();
    CQelPVisualManager2007::ReleaseStyleResources();
    if (g_pVisualManagerClass) {
        CQelPVisualManager2007::SetStyle(nStyle2007);
        CQelPVisualManager2010::SetStyle(nStyle2010);
        CQelPVisualManager::SetDefaultManager(g_pVisualManagerClass);
    }
}

void ReleaseGraphicsFactories() { CQelPGraphicsManagerD2D::ReleaseFactories(); }

void ReleaseToolbarState() {
    QelMenuHash.CleanUp();
    CQelPToolBar::ReleaseGlobalImages();
}

void ClearCommandManager() {
    if (CQelPCommandManager* pManager = GetCommandManager()) pManager->ClearAll();
}

void ReleaseLookStyleResources() { CQelPVisualManager2007::ReleaseStyleResources(); }

// The looks are created by class, not by name lookup (only serializable
// classes are in the class list), and naming them here also links them into
// every program that switches themes. A look not listed is found by name when
// it is serializable.
CRuntimeClass* FindLookClass(const char* lpszClassName) {
    static CRuntimeClass* const kLooks[] = {
        RUNTIME_CLASS(CQelPWinXPVisualManager),  RUNTIME_CLASS(CQelPVisualManager),
        RUNTIME_CLASS(CQelPVisualManagerXP),     RUNTIME_CLASS(CQelPVisualManager2003),
        RUNTIME_CLASS(CQelPVisualManagerVS2005), RUNTIME_CLASS(CQelPVisualManagerVS2008),
        RUNTIME_CLASS(CQelPVisualManagerVS2010), RUNTIME_CLASS(CQelPVisualManagerVS2012),
        RUNTIME_CLASS(CQelPVisualManager2013),   RUNTIME_CLASS(CQelPVisualManager2016),
        RUNTIME_CLASS(CQelPVisualManagerVS2013), RUNTIME_CLASS(CQelPVisualManager2007),
        RUNTIME_CLASS(CQelPVisualManager2010),   RUNTIME_CLASS(CQelPVisualManagerScenic),
        RUNTIME_CLASS(CQelPVisualManagerCarbon),
    };
    if (lpszClassName == NULL) return NULL;
    for (CRuntimeClass* pClass : kLooks)
        if (lstrcmpA(pClass->m_lpszClassName, lpszClassName) == 0) return pClass;
    return CRuntimeClass::FromName(lpszClassName);
}

void ApplyLookStyle(QelThemeStyleFamily family, int nStyle) {
    switch (family) {
    case QelThemeStyle2007: CQelPVisualManager2007::SetStyle(nStyle); break;
    case QelThemeStyle2010: CQelPVisualManager2010::SetStyle(nStyle); break;
    case QelThemeStyleVS2012: CQelPVisualManagerVS2012::SetStyle(nStyle); break;
    case QelThemeStyle2013: CQelPVisualManager2013::SetStyle(nStyle); break;
    case QelThemeStyle2016: CQelPVisualManager2016::SetStyle(nStyle); break;
    default: break;
    }
}

void UseThemedTabs() { CQelPWinXPVisualManager::s_bThemedTabs = TRUE; }

BOOL IsWindowsThemeLook(const CRuntimeClass* pClass) { return pClass == RUNTIME_CLASS(CQelPWinXPVisualManager); }

BOOL IsOffice2007Look(const CRuntimeClass* pClass) {
    return pClass != NULL && pClass->IsDerivedFrom(RUNTIME_CLASS(CQelPVisualManager2007));
}

void ApplyRibbonSettings(CWnd* pFrame, const QelThemeTabSettings& settings) {
    // The ribbon that the library MDI or SDI frame has registered, not a
    // ribbon status bar (itself a ribbon bar) beside it.
    CQelPRibbonBar* pRibbon = NULL;
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) {
        if (CQelPMDIFrameWnd* pMdi = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame))
            pRibbon = pMdi->m_Impl.m_pRibbonBar;
        else if (CQelPFrameWnd* pSdi = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame))
            pRibbon = pSdi->m_Impl.m_pRibbonBar;
    }
    if (pRibbon != NULL && pRibbon->GetSafeHwnd() != NULL) {
        pRibbon->SetScenicLook(settings.nRibbonStyle, FALSE);
        pRibbon->SetThemeLook(settings.nRibbonMode, FALSE);
        if (!settings.strMainButtonLabel.IsEmpty()) pRibbon->SetApplicationButtonLabel(settings.strMainButtonLabel);
        pRibbon->RecalcLayout();
    }
}

void ApplyMDITabSettings(CWnd* pWnd, const QelThemeTabSettings& settings) {
    CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pWnd);
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
    CQelPMainClientAreaWnd& client = pFrame->m_wndClientArea;
    if (pFrame->IsMDITabbedGroup()) {
        MDITabDefaults options = client.Options;
        options.Style = settings.nMDITabStyle;
        options.TabButtonMode = settings.nMDITabCloseMode;
        options.AutoColor = settings.bMDITabAutoColor;
        options.LargeFont = settings.bMDITabLargeFont;
        options.BoldActiveTab = settings.bMDITabBoldActive;
        // The active tab carries a close button; a theme's own close mode,
        // when it has one, still decides.
        options.ActiveTabButton = TRUE;
        pFrame->EnableMDITabbedGroups(TRUE, options);
    } else if (pFrame->AreMDITabs()) {
        const MDITabDefaults o = client.Options;
        pFrame->EnableMDITabs(TRUE, o.ShowIcons, o.Location, o.CloseButton, settings.nMDITabStyle, o.TabListMenu,
                              o.ActiveTabButton);
        // The options keep what the tab window now shows, so that applying
        // them again does not take it back.
        client.Options.AutoColor = settings.bMDITabAutoColor;
        client.Options.BoldActiveTab = settings.bMDITabBoldActive;
        client.Options.TabButtonMode = settings.nMDITabCloseMode;
        client.Options.LargeFont = settings.bMDITabLargeFont;
        CQelPTabWnd& tabs = client.DefaultTabWnd;
        if (tabs.GetSafeHwnd() != NULL) {
            tabs.SetAutoColoring(settings.bMDITabAutoColor);
            tabs.EnableBoldActiveTab(settings.bMDITabBoldActive);
            tabs.SetCloseButtonMode(settings.nMDITabCloseMode);
            tabs.UseLargeFont(settings.bMDITabLargeFont);
        }
    }
}

void ResetTabs() { CQelPTabbedControlBar::ResetTabs(); }

void SetDockingMode(int nMode) { CQelPDockManager::SetDockingMode(nMode); }

CWnd* FrameOfImpl(CQelPFrameImpl* pImpl) { return pImpl != NULL ? pImpl->m_pFrame : NULL; }

CQelPFrameImpl* ImplOfFrame(CWnd* pFrame) { return CQelPFrameImpl::FromFrame(pFrame); }

void NotifyFrameLookChanged(CWnd* pFrame, BOOL bRecalc) {
    CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(pFrame);
    if (pImpl == NULL || pFrame->GetSafeHwnd() == NULL) return;
    if (bRecalc) {
        ((CFrameWnd*)pFrame)->RecalcLayout();
    } else {
        pImpl->OnChangeVisualManager();
    }
}

BOOL FrameDrawsOwnCaption(CWnd* pFrame) {
    CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(pFrame);
    return pImpl != NULL && pImpl->IsOwnerDrawCaption();
}

BOOL FrameCaptionReplacedByBar(CWnd* pFrame) {
    CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(pFrame);
    CQelPRibbonBar* pBar = pImpl != NULL ? pImpl->m_pRibbonBar : NULL;
    return pBar != NULL && ::IsWindow(pBar->GetSafeHwnd()) && (pBar->GetStyle() & WS_VISIBLE) &&
           pBar->IsReplaceFrameCaption();
}

BOOL FrameDrawsCreatedCaption(CWnd* pFrame) {
    CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(pFrame);
    return pImpl != NULL && pImpl->m_bHasCaption && pImpl->IsOwnerDrawCaption();
}

BOOL DialogHadCaption(CWnd* pWnd) {
    if (CQelPDialog* pDialog = DYNAMIC_DOWNCAST(CQelPDialog, pWnd)) return pDialog->Impl.HadCaption;
    if (CQelPPropertySheet* pSheet = DYNAMIC_DOWNCAST(CQelPPropertySheet, pWnd)) return pSheet->Impl.HadCaption;
    return FALSE;
}

void CreateFrameMenuBar(CQelPFrameImpl* pImpl) {
    if (pImpl != NULL) pImpl->CreateMenuBarFromMenu();
}

int GetFrameInputMode(CQelPFrameImpl* pImpl) { return pImpl != NULL ? pImpl->m_nInputMode : 0; }

void SetFrameInputMode(CQelPFrameImpl* pImpl, int nMode) {
    if (pImpl != NULL) pImpl->m_nInputMode = nMode;
}

void LoadFrameToolbars(CQelPFrameImpl* pImpl, BOOL bUserToolbars) {
    if (pImpl == NULL) return;
    if (bUserToolbars) pImpl->LoadUserToolbars();
    pImpl->LoadTearOffMenus();
}

void SaveFrameToolbars(CQelPFrameImpl* pImpl, BOOL bFrameBarsOnly) {
    if (pImpl == NULL) return;
    pImpl->SaveTearOffMenus(bFrameBarsOnly);
    pImpl->SaveUserToolbars(bFrameBarsOnly);
}

void LoadFrameDockState(CQelPFrameImpl* pImpl, LPCTSTR lpszProfileSection, LPCTSTR lpszPath, BOOL bForce, BOOL bApply) {
    CFrameWnd* pFrame = pImpl != NULL ? DYNAMIC_DOWNCAST(CFrameWnd, pImpl->m_pFrame) : NULL;
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
    CDockState state;
    const BOOL bValid = state.LoadState(lpszProfileSection);
    if (!(bForce || bValid) || !bApply) return;
    pImpl->LoadDockingLayout(lpszPath);
    pImpl->SetDockingLayout();
    pFrame->SetDockState(state);
}

void SaveFrameDockState(CQelPFrameImpl* pImpl, LPCTSTR lpszProfileSection, LPCTSTR lpszPath) {
    CFrameWnd* pFrame = pImpl != NULL ? DYNAMIC_DOWNCAST(CFrameWnd, pImpl->m_pFrame) : NULL;
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return;
    if (lpszProfileSection != NULL) pFrame->SaveBarState(lpszProfileSection);
    pImpl->SaveDockingLayout(lpszPath);
}

void SaveFramePlacement(CQelPFrameImpl* pImpl) {
    if (pImpl != NULL && pImpl->IsStoringPlacement()) pImpl->SaveWindowPlacement();
}

namespace {
// The library MDI frame of an implementation whose documents' tab layout
// takes part in the workspace state now: not while the frame's full-screen
// mode saves or reloads its bars.
CQelPMDIFrameWnd* MDIFrameForState(CQelPFrameImpl* pImpl) {
    CQelPMDIFrameWnd* pFrame = pImpl != NULL ? DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pImpl->m_pFrame) : NULL;
    if (pFrame == NULL || pFrame->GetSafeHwnd() == NULL) return NULL;
    if (pImpl->m_FullScreenMgr.IsSwitchingState()) return NULL;
    return pFrame;
}
}  // namespace

void LoadFrameMDIState(CQelPFrameImpl* pImpl, LPCTSTR lpszPath) {
    if (CQelPMDIFrameWnd* pFrame = MDIFrameForState(pImpl)) pFrame->LoadMDIState(lpszPath);
}

void SaveFrameMDIState(CQelPFrameImpl* pImpl, LPCTSTR lpszPath) {
    if (CQelPMDIFrameWnd* pFrame = MDIFrameForState(pImpl)) pFrame->SaveMDIState(lpszPath);
}

void InitFrameUserToolbars(CQelPFrameImpl* pImpl, UINT uiFirst, UINT uiLast) {
    if (pImpl != NULL) pImpl->InitUserToolbars(NULL, uiFirst, uiLast);
}

void EnableFrameToolbarCustomization(CQelPFrameImpl* pImpl, UINT uiToolbarsMenuCommand, UINT uiCustomizeCmd,
                                     LPCTSTR lpszCustomizeText, BOOL bCustomizeButton, int nToolbarsMenuValue,
                                     UINT uiToolbarsMenuCommand2, int nToolbarsMenuValue2) {
    if (pImpl == NULL) return;
    pImpl->EnableToolbarCustomization(uiToolbarsMenuCommand != 0, uiToolbarsMenuCommand2, uiCustomizeCmd,
                                      lpszCustomizeText, bCustomizeButton, (BOOL)nToolbarsMenuValue,
                                      (UINT)nToolbarsMenuValue2);
}

CRuntimeClass* ToolTipControlClass() { return RUNTIME_CLASS(CQelPToolTipCtrl); }

BOOL IsCommandPermitted(UINT uiCmd) { return CQelPToolBar::IsCommandPermitted(uiCmd); }

BOOL HostVisualStyle(CWnd* pHost, BOOL& bStyle) {
    if (CQelPDialog* pDialog = DYNAMIC_DOWNCAST(CQelPDialog, pHost)) {
        bStyle = pDialog->IsThemedDrawingEnabled();
        return TRUE;
    }
    if (CQelPPropertyPage* pPage = DYNAMIC_DOWNCAST(CQelPPropertyPage, pHost)) {
        bStyle = pPage->IsVisualManagerStyle();
        return TRUE;
    }
    if (CQelPDialogBar* pBar = DYNAMIC_DOWNCAST(CQelPDialogBar, pHost)) {
        bStyle = pBar->IsThemedDrawingEnabled();
        return TRUE;
    }
    return FALSE;
}

BOOL IsPopupCalendar(CWnd* pWnd) {
    CQelPCalendar* pCalendar = DYNAMIC_DOWNCAST(CQelPCalendar, pWnd);
    return pCalendar != NULL && pCalendar->GetSafeHwnd() != NULL && pCalendar->m_bPopup;
}

CQelPRibbonBar* RibbonBarOfFrame(CWnd* pFrame) {
    if (CQelPMDIFrameWnd* pMdi = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame)) return pMdi->m_Impl.m_pRibbonBar;
    if (CQelPFrameWnd* pSdi = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame)) return pSdi->m_Impl.m_pRibbonBar;
    return NULL;
}

void RemoveToolbarButtons(UINT uiCmd) {
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CObject* pObject = QelAllToolbars.GetNext(pos);
        if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CQelPToolBar))) continue;
        CQelPToolBar* pToolBar = static_cast<CQelPToolBar*>(pObject);
        BOOL bRemoved = FALSE;
        // Stops at the first button that refuses to go, so a toolbar that
        // keeps a button cannot hold the loop.
        for (int i = pToolBar->FindCommandIndex(uiCmd, 0); i >= 0 && pToolBar->RemoveButton(i);
             i = pToolBar->FindCommandIndex(uiCmd, 0))
            bRemoved = TRUE;
        if (bRemoved) pToolBar->AdjustLayout();
    }
}

CQelPDockManager* OwnDockManager(CWnd* pWnd) {
    if (CQelPFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPFrameWnd, pWnd)) return &pFrame->m_dockManager;
    // ---- The other library frames (the MDI and OLE in-place frames) ----
    // Their frame implementation holds the dock manager (bound before the
    // window is made); MDI children dock panes of their own.
    if (CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(pWnd)) return pImpl->m_pDockManager;
    if (CQelPMDIChildWnd* pChild = DYNAMIC_DOWNCAST(CQelPMDIChildWnd, pWnd)) return &pChild->m_dockManager;
    // An OLE container's frame holds the bars of the server active in place.
    if (CQelPOleCntrFrameWnd* pCntr = DYNAMIC_DOWNCAST(CQelPOleCntrFrameWnd, pWnd)) return &pCntr->m_dockManager;
    return NULL;
}

CQelPDockManager* MiniFrameGivenDockManager(CWnd* pWnd) {
    CQelPMiniFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMiniFrameWnd, pWnd);
    return pFrame != NULL ? pFrame->GetGivenDockManager() : NULL;
}

CWnd* DockSiteOf(CQelPDockManager* pDockManager) {
    return pDockManager != NULL ? pDockManager->GetDockSiteFrameWnd() : NULL;
}

BOOL DockingPaneEdges(CWnd* pWnd, int& nCaptionHeight, int& nBottomTabHeight) {
    CQelPDockingControlBar* pPane = DYNAMIC_DOWNCAST(CQelPDockingControlBar, pWnd);
    if (pPane == NULL) return FALSE;
    nCaptionHeight = pPane->GetCaptionHeight();
    CRect rectTop, rectBottom;
    pPane->GetTabArea(rectTop, rectBottom);
    nBottomTabHeight = rectBottom.Height();
    return TRUE;
}

namespace {
// The live toolbars (window exists) that take part in a workspace load or
// save: with a frame given, only the bars of that top-level frame.
template <class Fn>
void ForEachStateToolbar(CWnd* pOnlyFrame, Fn fn) {
    for (POSITION pos = QelAllToolbars.GetHeadPosition(); pos != NULL;) {
        CQelPToolBar* pToolBar = DYNAMIC_DOWNCAST(CQelPToolBar, QelAllToolbars.GetNext(pos));
        if (pToolBar == NULL || !::IsWindow(pToolBar->GetSafeHwnd())) continue;
        if (pOnlyFrame != NULL && pToolBar->GetTopLevelFrame() != pOnlyFrame) continue;
        fn(pToolBar);
    }
}
}  // namespace

void LoadToolbarOptions(LPCTSTR lpszPath) {
    CQelPToolBar::LoadGlobalOptions(lpszPath);
    if (CQelPCommandManager* pManager = GetCommandManager()) pManager->LoadState(lpszPath);
}

void SaveToolbarOptions(LPCTSTR lpszPath) {
    CQelPToolBar::SaveGlobalOptions(lpszPath);
    if (CQelPCommandManager* pManager = GetCommandManager()) pManager->SaveState(lpszPath);
}

BOOL SetToolbarImageRecording(BOOL bRecord) {
    const BOOL bOld = CQelPToolbarButton::m_bUpdateImages;
    CQelPToolbarButton::m_bUpdateImages = bRecord;
    return bOld;
}

BOOL LoadToolbarStates(LPCTSTR lpszPath, CWnd* pOnlyFrame) {
    BOOL bChanged = FALSE;
    ForEachStateToolbar(pOnlyFrame, [&](CQelPToolBar* pToolBar) {
        if (pToolBar->GetFloatFlag()) return;
        pToolBar->LoadState(lpszPath, -1, (UINT)-1);
        if (pToolBar->IsResourceChanged()) bChanged = TRUE;
    });
    return bChanged;
}

void SaveToolbarStates(LPCTSTR lpszPath, CWnd* pOnlyFrame) {
    ForEachStateToolbar(pOnlyFrame, [&](CQelPToolBar* pToolBar) { pToolBar->SaveState(lpszPath, -1, (UINT)-1); });
}

BOOL SuspendDockLayouts(BOOL bSuspend) {
    const BOOL bOld = CQelPDockManager::LayoutSuspended;
    CQelPDockManager::LayoutSuspended = bSuspend;
    return bOld;
}

void ResetFrameRibbon(CQelPFrameImpl* pFrameImpl) {
    CQelPRibbonBar* pRibbon = pFrameImpl != NULL ? pFrameImpl->m_pRibbonBar : NULL;
    if (pRibbon != NULL && pRibbon->GetSafeHwnd() != NULL) pRibbon->ResetAndRelayout();
}

void LoadRibbonBarState(LPCTSTR lpszPath, CQelPFrameImpl* pFrameImpl) {
    CQelPRibbonBar* pRibbon = pFrameImpl != NULL ? pFrameImpl->m_pRibbonBar : NULL;
    if (pRibbon != NULL && pRibbon->GetSafeHwnd() != NULL) pRibbon->LoadState(lpszPath);
}

void SaveRibbonBarState(LPCTSTR lpszPath, CQelPFrameImpl* pFrameImpl) {
    CQelPRibbonBar* pRibbon = pFrameImpl != NULL ? pFrameImpl->m_pRibbonBar : NULL;
    if (pRibbon != NULL && pRibbon->GetSafeHwnd() != NULL) pRibbon->SaveState(lpszPath);
}

void LoadReBarStates(LPCTSTR lpszPath, CWnd* pFrame) {
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) CQelPReBar::LoadReBarsState(lpszPath, pFrame);
}

void SaveReBarStates(LPCTSTR lpszPath, CWnd* pFrame) {
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) CQelPReBar::SaveReBarsState(lpszPath, pFrame);
}

void RestoreToolbarImages() {
    ForEachStateToolbar(NULL, [](CQelPToolBar* pToolBar) { pToolBar->RestoreDefaultImages(); });
}

void SaveToolbarUserImages() {
    if (CQelPToolBarImages* pUserImages = CQelPToolBar::GetUserImages()) pUserImages->SaveToFile();
}

BOOL OpenCustomizationSheet(CQelPWinApp* pApp, CFrameWnd* pFrame, UINT uiFlags, BOOL bUserToolbars) {
    CQelPToolbarCustomize* pSheet = new CQelPToolbarCustomize(pFrame, TRUE, uiFlags);
    if (bUserToolbars) pSheet->EnableUserDefinedToolbars(TRUE);
    if (pApp != NULL) pApp->OnInitCustomizeDialog(pSheet);
    if (pSheet->Create()) return TRUE;
    delete pSheet;
    return FALSE;
}

}  // namespace QelFoundationNeighbours
