// QelTabNeighbours: what the tab windows ask of the subsystems around them:
// control bars and docking panes, tabbed panes, mini frames and the dock
// manager (frames and docking), MDI frames, views, tabbed toolbars and
// toolbar buttons (toolbars). A tab window calls these instead of including
// those subsystems' headers, so its reach into them reads in one place.
//
// Control bars, docking panes, docking wrappers, tabbed panes, the dock
// manager's pane search, the floating frames' own operations (taking a bar
// out, carrying a drag, rolling up), auto-hide mode, the library MDI frame's
// detached flag and its children's icons, tabbed toolbars, the toolbar
// buttons' OLE form and views are served.
#pragma once
#include <afxole.h>
#include <afxwin.h>

namespace QelTabNeighbours {

// --- Control bars (CQelPBaseControlBar, CQelPControlBar) ---------------------

// TRUE for a library control bar (the base of toolbars and docking panes).
BOOL IsControlBar(CWnd* pWnd);
// The bar's size for a horizontal, not stretched layout (CalcFixedLayout).
CSize GetBarFixedSize(CWnd* pBar);
// The bar's control-bar style word (0x1 float, 0x2 auto-hide, 0x4 resize,
// 0x8 close, 0x10 roll-up); 0 for any other window.
DWORD GetBarControlStyle(CWnd* pBar);
// Stores the control-bar style word of a bar.
void SetBarControlStyle(CWnd* pBar, DWORD dwStyle);
// The bar may float (control-bar style bit 0x1).
BOOL CanBarFloat(CWnd* pBar);
// The bar's own veto before it floats (nMethod 1 drag, 2 double click).
BOOL OnBeforeBarFloat(CWnd* pBar, int nMethod);
// The bar accepts docking (docking panes do).
BOOL IsDockablePane(CWnd* pBar);
// The bar's docking mode: bit 1 immediate, bit 2 outline.
int GetBarDockingMode(CWnd* pBar);
// The first mini frame above the bar, NULL when none.
CWnd* GetParentMiniFrame(CWnd* pBar);
// Shows or hides a bar (ShowControlBar(bShow, FALSE, bActivate)).
void ShowBar(CWnd* pBar, BOOL bShow, BOOL bActivate);
// A docking pane floats as the only bar of its mini frame: FALSE; else TRUE.
BOOL IsBarDocked(CWnd* pBar);

// --- Docking panes and wrappers (CQelPDockingControlBar, CQelPDockingCBWrapper)

// TRUE for a docking pane.
BOOL IsDockingPane(CWnd* pWnd);
// The window a docking wrapper pane holds; NULL when pWnd is not a wrapper.
CWnd* GetWrappedWindow(CWnd* pWnd);
// Creates a wrapper pane (of pWrapperClass, NULL = the docking wrapper) as a
// child of pTabWnd around pWnd, with the label as title and the window's
// control id; its caption hidden. NULL when it cannot be made.
CWnd* CreateWrapper(CRuntimeClass* pWrapperClass, CWnd* pWnd, LPCTSTR lpszLabel, CWnd* pTabWnd);
// A docking pane shows or hides its caption.
void ShowPaneCaption(CWnd* pPane, BOOL bShow);

// --- Tabbed panes (CQelPBaseTabbedBar, CQelPTabbedControlBar) ---------------

// TRUE for a tabbed pane (whose content is a tab window of panes).
BOOL IsTabbedBar(CWnd* pWnd);
// TRUE for the tabbed docking pane class itself.
BOOL IsTabbedControlBar(CWnd* pWnd);
// The tabbed pane's caption follows the active tab's label.
BOOL UsesTabLabelCaption(CWnd* pTabbedBar);
// The tabbed pane floats a pane out of itself (removing its tab).
BOOL DetachFromTabbedBar(CWnd* pTabbedBar, CWnd* pPane, int iTab, int nMethod, BOOL bHide);
// The tabbed pane gives up a pane's tab (the pane is tabbed elsewhere).
void RemoveFromTabbedBar(CWnd* pTabbedBar, CWnd* pPane);
// An empty tabbed pane may be destroyed.
BOOL CanDestroyEmptyTabbedBar(CWnd* pTabbedBar);
// The remaining pane takes the tabbed pane's place in its frame's (or mini
// frame's) docking layout and its alignment.
void ReplaceTabbedBar(CWnd* pTabbedBar, CWnd* pPane, CWnd* pMiniFrame);
// The pane's new parent after ReplaceTabbedBar: the mini frame, else the
// tabbed pane's dock-site frame.
CWnd* GetBarDockSite(CWnd* pBar);
// The pane joins a tabbed pane (AttachToTabWnd, method 3: restored layout).
void AttachPaneToTabbedBar(CWnd* pPane, CWnd* pTabbedBar);
// The pane leaves auto-hide mode.
void LeaveAutoHideMode(CWnd* pPane);
// The pane is in auto-hide mode.
BOOL IsAutoHidePane(CWnd* pPane);
// The tabbed pane the pane is a tab of, NULL when none.
CWnd* GetTabbedParentBar(CWnd* pPane);

// --- Mini frames and the dock manager ----------------------------------------

// Takes a bar out of a mini frame (RemoveControlBar(bar, bDestroy, FALSE)).
void RemoveFromMiniFrame(CWnd* pMiniFrame, CWnd* pBar, BOOL bDestroy);
// The mini frame takes over a running drag of the pane (outline docking);
// pWndToDestroy is destroyed when the drag ends.
void MiniFrameEnterDragMode(CWnd* pMiniFrame, CWnd* pWndToDestroy);
// Starts (bStart) or stops the roll-up of a mini frame.
void SetMiniFrameRollUp(CWnd* pMiniFrame, BOOL bStart);
// The docking pane with a control id among the bars of the window's frame
// (mini frames included), NULL when none.
CWnd* FindDockingPane(CWnd* pWndInFrame, UINT nID);

// --- Frames and views ----------------------------------------------------------

// TRUE for a library MDI frame flagged as detached (torn off): its tab
// groups notify the application's main frame in its place.
BOOL IsDetachedMDIFrame(CWnd* pFrame);
// TRUE for a view of the class library (CView).
BOOL IsView(CWnd* pWnd);
// Makes a view its frame's active view (SetActiveView with notify TRUE).
void SetActiveView(CWnd* pFrame, CWnd* pView);
// For a library MDI child frame: its own small icon (its frame-icon query,
// which a derived child may answer otherwise) in hIcon, and TRUE. FALSE for
// any other window.
BOOL GetMDIChildFrameIcon(CWnd* pWnd, HICON& hIcon);

// --- Toolbars --------------------------------------------------------------------

// TRUE for a tabbed toolbar (a toolbar whose pages are tabs).
BOOL IsTabbedToolbar(CWnd* pWnd);
// The toolbar customization mode is on.
BOOL IsCustomizeMode();
// The data offers the toolbar-button clipboard format.
BOOL HasToolbarButtonData(COleDataObject* pDataObject);
// A toolbar button can be made from the data (the probe is deleted again).
BOOL CanCreateToolbarButton(COleDataObject* pDataObject);

}  // namespace QelTabNeighbours
