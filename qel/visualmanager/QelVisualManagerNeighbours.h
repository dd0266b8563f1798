// QelVisualManagerNeighbours: the few things the visual manager core asks of
// the docking, frame, toolbar and pane subsystems when a look is created or
// replaced: their process-wide look options, the windows to tell and redraw,
// and the ribbon bar of a frame. Gathering them here keeps the core readable
// as the sequence of the theme switch and gives those subsystems one place to
// meet the core.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

class CQelPRibbonBar;

namespace QelVisualManagerNeighbours {

// The base look's values of the docking look options: mini frames drop their
// cached look, and the buttons of an auto-hide group lie over one another.
void ResetDockingLookOptions();

// Auto-hide buttons of the VS2005 line and the looks built on it: a group's
// buttons stand side by side instead of lying over one another.
void UseSideBySideAutoHideButtons();

// Docking panes show (TRUE: the VS2005 line) or hide the menu button of their caption.
void ShowPaneMenuButtons(BOOL bShow);

// The process-wide docking mode back to its initial value, outline dragging
// (QelDockingStandard).
void ResetDockingMode();

// Smart docking (QelDockingSmart) with the given marker style, the VS2005 line's mode.
void SelectSmartDocking(int nStyle);

// Re-applies the look's tab settings to every tabbed pane.
void ResetTabs();

// Frame windows of every library frame (in the order of the frame list).
void GetFrameWindows(CArray<HWND, HWND>& frames);

// Every toolbar re-reads its look-dependent options.
void ResetToolbarsLook();

// Windows of the control bars among the library's toolbars.
void GetControlBarWindows(CArray<HWND, HWND>& bars);

// Windows of every floating mini frame.
void GetMiniFrameWindows(CArray<HWND, HWND>& frames);

// TRUE for a property sheet window (of the class library's CPropertySheet or
// a class derived from it).
BOOL IsPropertySheet(CWnd* pWnd);

// TRUE for the library's application desktop bar window.
BOOL IsAppBarWnd(CWnd* pWnd);

// The ribbon bar kept by a library SDI or MDI frame, or NULL.
CQelPRibbonBar* GetFrameRibbonBar(CWnd* pFrame);

}  // namespace QelVisualManagerNeighbours
