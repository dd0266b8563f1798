// QelTabNeighbours: the tab windows' calls into frames and docking, views and
// toolbars (see the header). Views and frames (the class library's), the
// tabbed docking pane's run-time class, control bars' kind and fixed size, and
// the toolbars (tabbed toolbar, customization mode, button data) exist in this
// build; every other body answers as for a window that is none of those kinds.
#include "CQelPBaseControlBar.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPTabbedToolbar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "QelTabNeighbours.h"

namespace QelTabNeighbours {

// --- Control bars ------------------------------------------------------------------

BOOL IsControlBar(CWnd* pWnd) { return DYNAMIC_DOWNCAST(CQelPBaseControlBar, pWnd) != NULL; }
CSize GetBarFixedSize(CWnd* pBar) {
    CQelPBaseControlBar* pControlBar = DYNAMIC_DOWNCAST(CQelPBaseControlBar, pBar);
    return pControlBar != NULL ? pControlBar->CalcFixedLayout(FALSE, TRUE) : CSize(0, 0);
}
DWORD GetBarControlStyle(CWnd* /*pBar*/) { return 0; }
void SetBarControlStyle(CWnd* /*pBar*/, DWORD /*dwStyle*/) {}
BOOL CanBarFloat(CWnd* /*pBar*/) { return FALSE; }
BOOL OnBeforeBarFloat(CWnd* /*pBar*/, int /*nMethod*/) { return FALSE; }
BOOL IsDockablePane(CWnd* /*pBar*/) { return FALSE; }
int GetBarDockingMode(CWnd* /*pBar*/) { return 0; }
CWnd* GetParentMiniFrame(CWnd* /*pBar*/) { return NULL; }
void ShowBar(CWnd* pBar, BOOL bShow, BOOL /*bActivate*/) {
    if (pBar->GetSafeHwnd() != NULL) pBar->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}
BOOL IsBarDocked(CWnd* /*pBar*/) { return TRUE; }

// --- Docking panes and wrappers -------------------------------------------------------

BOOL IsDockingPane(CWnd* /*pWnd*/) { return FALSE; }
CWnd* GetWrappedWindow(CWnd* /*pWnd*/) { return NULL; }
CWnd* CreateWrapper(CRuntimeClass* /*pWrapperClass*/, CWnd* /*pWnd*/, LPCTSTR /*lpszLabel*/, CWnd* /*pTabWnd*/) {
    return NULL;
}
void ShowPaneCaption(CWnd* /*pPane*/, BOOL /*bShow*/) {}

// --- Tabbed panes ---------------------------------------------------------------------

BOOL IsTabbedBar(CWnd* pWnd) { return IsTabbedControlBar(pWnd); }
BOOL IsTabbedControlBar(CWnd* pWnd) { return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CQelPTabbedControlBar)); }
BOOL UsesTabLabelCaption(CWnd* /*pTabbedBar*/) { return FALSE; }
BOOL DetachFromTabbedBar(CWnd* /*pTabbedBar*/, CWnd* /*pPane*/, int /*iTab*/, int /*nMethod*/, BOOL /*bHide*/) {
    return FALSE;
}
void RemoveFromTabbedBar(CWnd* /*pTabbedBar*/, CWnd* /*pPane*/) {}
BOOL CanDestroyEmptyTabbedBar(CWnd* /*pTabbedBar*/) { return FALSE; }
void ReplaceTabbedBar(CWnd* /*pTabbedBar*/, CWnd* /*pPane*/, CWnd* /*pMiniFrame*/) {}
CWnd* GetBarDockSite(CWnd* /*pBar*/) { return NULL; }
void AttachPaneToTabbedBar(CWnd* /*pPane*/, CWnd* /*pTabbedBar*/) {}
void LeaveAutoHideMode(CWnd* /*pPane*/) {}
BOOL IsAutoHidePane(CWnd* /*pPane*/) { return FALSE; }
CWnd* GetTabbedParentBar(CWnd* /*pPane*/) { return NULL; }

// --- Mini frames and the dock manager ---------------------------------------------------

void RemoveFromMiniFrame(CWnd* /*pMiniFrame*/, CWnd* /*pBar*/, BOOL /*bDestroy*/) {}
void MiniFrameEnterDragMode(CWnd* /*pMiniFrame*/, CWnd* /*pWndToDestroy*/) {}
void SetMiniFrameRollUp(CWnd* /*pMiniFrame*/, BOOL /*bStart*/) {}
CWnd* FindDockingPane(CWnd* /*pWndInFrame*/, UINT /*nID*/) { return NULL; }

// --- Frames and views ----------------------------------------------------------------------

BOOL IsDetachedMDIFrame(CWnd* /*pFrame*/) { return FALSE; }
BOOL IsView(CWnd* pWnd) { return pWnd != NULL && pWnd->IsKindOf(RUNTIME_CLASS(CView)); }
void SetActiveView(CWnd* pFrame, CWnd* pView) {
    if (pFrame == NULL || !pFrame->IsKindOf(RUNTIME_CLASS(CFrameWnd)) || !IsView(pView)) return;
    static_cast<CFrameWnd*>(pFrame)->SetActiveView(static_cast<CView*>(pView), TRUE);
}

// --- Toolbars ----------------------------------------------------------------------------------

BOOL IsTabbedToolbar(CWnd* pWnd) { return DYNAMIC_DOWNCAST(CQelPTabbedToolbar, pWnd) != NULL; }
BOOL IsCustomizeMode() { return QelCustomizeMode != NULL; }
BOOL HasToolbarButtonData(COleDataObject* pDataObject) {
    return pDataObject != NULL && pDataObject->IsDataAvailable(CQelPToolbarButton::GetClipboardFormat());
}
BOOL CanCreateToolbarButton(COleDataObject* pDataObject) {
    CQelPToolbarButton* pButton = CQelPToolbarButton::CreateFromOleData(pDataObject);
    delete pButton;
    return pButton != NULL;
}

}  // namespace QelTabNeighbours
