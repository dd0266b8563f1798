// QelVisualManagerNeighbours: what the visual manager core asks of the
// docking, frame, toolbar and pane subsystems, through their process-wide
// lists and options.
#include "CQelPAppBarWnd.h"
#include "CQelPAutoHideButton.h"
#include "CQelPControlBar.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPToolBar.h"
#include "QelThemeTable.h"
#include "QelVisualManagerNeighbours.h"

namespace QelVisualManagerNeighbours {

void ResetDockingLookOptions() {
    // The next mini frame that paints drops its cached caption look.
    CQelPMiniFrameWnd::m_bCaptionLookChanged = TRUE;
    CQelPAutoHideButton::m_bOverlappedStyle = TRUE;
    ShowPaneMenuButtons(FALSE);
}

void UseSideBySideAutoHideButtons() { CQelPAutoHideButton::m_bOverlappedStyle = FALSE; }

void ShowPaneMenuButtons(BOOL bShow) { CQelPDockingControlBar::m_bShowPaneMenuButton = bShow; }

void ResetDockingMode() { CQelPDockManager::SetDockingMode(QelDockingStandard, 0); }

void SelectSmartDocking(int nStyle) { CQelPDockManager::SetDockingMode(QelDockingSmart, nStyle); }

void ResetTabs() { CQelPTabbedControlBar::ResetTabs(); }

void GetFrameWindows(CArray<HWND, HWND>& frames) {
    for (POSITION pos = QelFrameList.GetHeadPosition(); pos != NULL;) {
        CWnd* pFrame = QelFrameList.GetNext(pos);
        if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL) frames.Add(pFrame->GetSafeHwnd());
    }
}

void ResetToolbarsLook() {
    CObList& toolbars = CQelPToolBar::GetAllToolbars();
    for (POSITION pos = toolbars.GetHeadPosition(); pos != NULL;) {
        CObject* pObject = toolbars.GetNext(pos);
        if (pObject == NULL || !pObject->IsKindOf(RUNTIME_CLASS(CQelPToolBar))) continue;
        CQelPToolBar* pToolBar = static_cast<CQelPToolBar*>(pObject);
        if (CWnd::FromHandlePermanent(pToolBar->GetSafeHwnd()) != NULL) pToolBar->ResetLook();
    }
}

void GetControlBarWindows(CArray<HWND, HWND>& bars) {
    CObList& toolbars = CQelPToolBar::GetAllToolbars();
    for (POSITION pos = toolbars.GetHeadPosition(); pos != NULL;) {
        CObject* pObject = toolbars.GetNext(pos);
        if (pObject != NULL && pObject->IsKindOf(RUNTIME_CLASS(CQelPControlBar))) {
            HWND hWnd = static_cast<CQelPControlBar*>(pObject)->GetSafeHwnd();
            if (hWnd != NULL) bars.Add(hWnd);
        }
    }
}

void GetMiniFrameWindows(CArray<HWND, HWND>& frames) {
    const CList<HWND, HWND>& list = CQelPMiniFrameWnd::GetMiniFrameWindows();
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;) frames.Add(list.GetNext(pos));
}

// Property sheets are known by the class name in their run-time class chain,
// so that the test holds for every sheet class of the class library.
BOOL IsPropertySheet(CWnd* pWnd) {
    if (pWnd == NULL) return FALSE;
    for (const CRuntimeClass* pClass = pWnd->GetRuntimeClass(); pClass != NULL; pClass = pClass->m_pBaseClass) {
        if (lstrcmpA(pClass->m_lpszClassName, "CPropertySheet") == 0) return TRUE;
    }
    return FALSE;
}

BOOL IsAppBarWnd(CWnd* pWnd) { return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CQelPAppBarWnd)); }

// Only the library's SDI and MDI frames put a ribbon bar in their caption;
// the in-place frames of embedded documents do not.
CQelPRibbonBar* GetFrameRibbonBar(CWnd* pFrame) {
    if (CQelPFrameWnd* pSdi = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame)) return pSdi->m_Impl.m_pRibbonBar;
    if (CQelPMDIFrameWnd* pMdi = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame)) return pMdi->m_Impl.m_pRibbonBar;
    return NULL;
}

}  // namespace QelVisualManagerNeighbours
