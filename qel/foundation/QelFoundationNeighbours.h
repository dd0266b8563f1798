// QelFoundationNeighbours: everything the foundation does to the objects and
// process-wide state of the subsystems built on it (toolbars, frames and
// docking, ribbon, controls, graphics, and the concrete looks of the visual
// manager and theme lines). The display record, the theme switch of the
// application, the library's clean-up and the managers call these instead of
// including those subsystems' headers, so the foundation's upward reach is
// read in this one place. The foundation still asks the active look
// (CQelPVisualManager) directly, as every element of the library does, and a
// manager whose own interface is about a later subsystem's class includes
// that class in its source (the tooltip manager's tooltip control, the
// context menu manager's popup menu, the keyboard manager's ribbon filter).
#pragma once

#include <afxwin.h>

#include "QelThemeTable.h"

class CQelPFrameImpl;

class CQelPDockManager;

class CQelPWinApp;

class CQelPRibbonBar;

namespace QelFoundationNeighbours {

// --- Display record (QelGlobalData) -----------------------------------------

// Floating mini frames drop their cached caption look at their next paint.
void MarkMiniFrameCaptionsChanged();

// Every toolbar that has a window re-reads the record's fonts.
void NotifyToolbarsFontsChanged();

// Re-creates the active look after the system's theme modules were bound
// again, keeping the styles of the Office 2007 and 2010 looks it had. With no
// active look class only the 2007 look's style resources are released.
void RecreateActiveLook();

// Releases the Direct2D and DirectWrite factories of the graphics manager.
void ReleaseGraphicsFactories();

// --- Library clean-up (LibraryCleanUp) ------------------------------------

// The menu hash and the toolbars' shared images.
void ReleaseToolbarState();

// Forgets every command image and command of the command manager.
void ClearCommandManager();

// The style resources (bitmaps, colour tables) of the Office 2007 look.
void ReleaseLookStyleResources();

// --- Theme switch (CQelPWinApp) -------------------------------------------

// The look class a theme row names, or NULL when the name is unknown.
CRuntimeClass* FindLookClass(const char* lpszClassName);

// Calls the class-wide style setter of a theme's look family.
void ApplyLookStyle(QelThemeStyleFamily family, int nStyle);

// The Windows-theme look draws tabs with the system theme from now on.
void UseThemedTabs();

// TRUE when `pClass` is the Windows-theme look's class.
BOOL IsWindowsThemeLook(const CRuntimeClass* pClass);

// TRUE when `pClass` is the Office 2007 look or a look derived from it.
BOOL IsOffice2007Look(const CRuntimeClass* pClass);

// The ribbon bar of `pFrame` when it is a library MDI or SDI frame (the one
// its frame implementation holds, if any) takes the theme's ribbon settings
// and lays itself out again; any other window's ribbon is left alone.
void ApplyRibbonSettings(CWnd* pFrame, const QelThemeTabSettings& settings);

// A library MDI frame (with a window) takes the theme's MDI tab settings:
// with tab groups the groups are enabled again with the frame's options and
// the theme's style, close mode, auto colour, large font and bold active
// tab; with plain MDI tabs the tabs are enabled again with the theme's style
// and the tab window takes the other four. Nothing for other windows.
void ApplyMDITabSettings(CWnd* pFrame, const QelThemeTabSettings& settings);

// Every tabbed pane re-applies the tab settings of the current look.
void ResetTabs();

// The process-wide docking mode (QelDockingStandard or QelDockingSmart).
void SetDockingMode(int nMode);

// The frame window of a frame implementation.
CWnd* FrameOfImpl(CQelPFrameImpl* pImpl);

// --- Managers ---------------------------------------------------------------

// The library's tooltip control class, which the application makes the
// tooltip class of every kind.
CRuntimeClass* ToolTipControlClass();

// Whether the toolbars' list of forbidden commands lets `uiCmd` through.
BOOL IsCommandPermitted(UINT uiCmd);

// The drawing mode of a window that hosts popup bars and controls: a library
// dialog's themed drawing, a property page's visual-manager-style query, a
// dialog bar's visual-manager mode. FALSE (bStyle untouched) for any other
// window.
BOOL HostVisualStyle(CWnd* pHost, BOOL& bStyle);

// TRUE for a library calendar with a window that pops up (a dropped-down
// calendar), which takes the mouse wheel while it has the focus.
BOOL IsPopupCalendar(CWnd* pWnd);

// The ribbon bar of a library SDI or MDI frame; NULL for other windows and
// for frames without one.
CQelPRibbonBar* RibbonBarOfFrame(CWnd* pFrame);

// Removes every button with `uiCmd` from every toolbar and lays out the
// toolbars that lost one.
void RemoveToolbarButtons(UINT uiCmd);

// The dock manager a library frame (SDI or MDI frame, MDI child) owns (NULL
// for other windows), and the frame of a dock manager.
CQelPDockManager* OwnDockManager(CWnd* pWnd);
// The dock manager a library mini frame was given; NULL for other windows and
// for a mini frame given none.
CQelPDockManager* MiniFrameGivenDockManager(CWnd* pWnd);
CWnd* DockSiteOf(CQelPDockManager* pDockManager);

// --- Customization (CQelPWinApp) -------------------------------------------

// Creates the customization sheet of the frame with the application's flags
// (gathering the commands of the application's menus), lets it offer
// user-defined toolbars when asked, runs the application's
// OnInitCustomizeDialog with it and makes its modeless window; the sheet
// deletes itself when its window goes, or here when the window cannot be
// made. FALSE in that case.
BOOL OpenCustomizationSheet(CQelPWinApp* pApp, CFrameWnd* pFrame, UINT uiFlags, BOOL bUserToolbars);

// For a docking pane: its caption height and the height of its bottom tab
// area (TRUE); other windows answer FALSE and leave both.
BOOL DockingPaneEdges(CWnd* pWnd, int& nCaptionHeight, int& nBottomTabHeight);

// --- Workspace state -------------------------------------------------------

// The toolbars' class-wide options and the command manager's state below
// the section path.
void LoadToolbarOptions(LPCTSTR lpszPath);
void SaveToolbarOptions(LPCTSTR lpszPath);

// Whether a button's SetImage records its image in the command manager;
// answers the previous value.
BOOL SetToolbarImageRecording(BOOL bRecord);

// Every toolbar with a window that does not float (and, with a frame given,
// whose top-level frame it is) loads its state from the section path; TRUE
// when one of them found its toolbar resource changed.
BOOL LoadToolbarStates(LPCTSTR lpszPath, CWnd* pOnlyFrame);
// Every toolbar with a window (filtered the same way) saves its state.
void SaveToolbarStates(LPCTSTR lpszPath, CWnd* pOnlyFrame);

// Sets the process-wide switch that holds every dock manager's layout while
// bars load their states; returns the value it had.
BOOL SuspendDockLayouts(BOOL bSuspend);

// The frame's ribbon bar, when it has one with a window, resets its sizes and
// fonts and lays itself out again (after the user tools were loaded).
void ResetFrameRibbon(CQelPFrameImpl* pFrameImpl);

// The frame's ribbon bar loads (saves) its state from (to) the section path:
// the quick access toolbar's commands and place and the minimized ribbon.
void LoadRibbonBarState(LPCTSTR lpszPath, CQelPFrameImpl* pFrameImpl);
void SaveRibbonBarState(LPCTSTR lpszPath, CQelPFrameImpl* pFrameImpl);

// Every rebar among the frame's descendants loads (saves) its band layout
// below the section path; nothing without a frame.
void LoadReBarStates(LPCTSTR lpszPath, CWnd* pFrame);
void SaveReBarStates(LPCTSTR lpszPath, CWnd* pFrame);

// Every toolbar with a window takes its default images again.
void RestoreToolbarImages();

// Writes the toolbars' user-image strip to its file, when there is one.
void SaveToolbarUserImages();

// --- Frame steps of the workspace state (the frame implementation) --------

// A library frame hears that the look changed (its caption, region and
// shadow follow); with bRecalc it also lays itself out again.
void NotifyFrameLookChanged(CWnd* pFrame, BOOL bRecalc);
// TRUE when the window is a library frame whose implementation draws its
// caption itself.
BOOL FrameDrawsOwnCaption(CWnd* pFrame);
// TRUE for a library frame whose ribbon bar is visible and replaces the
// frame's caption.
BOOL FrameCaptionReplacedByBar(CWnd* pFrame);
// TRUE for a library main frame (SDI, MDI, OLE in-place) created with a
// caption whose implementation draws that caption itself.
BOOL FrameDrawsCreatedCaption(CWnd* pFrame);
// TRUE for a library dialog or property sheet whose style had its caption
// when it was initialised (the caption may since have been taken off for an
// owner-drawn one).
BOOL DialogHadCaption(CWnd* pWnd);
// The implementation object of a library frame, NULL for other windows.
CQelPFrameImpl* ImplOfFrame(CWnd* pFrame);
// The frame implementation makes its library menu bar from the frame's menu.
void CreateFrameMenuBar(CQelPFrameImpl* pImpl);
// The frame implementation's input mode.
int GetFrameInputMode(CQelPFrameImpl* pImpl);
void SetFrameInputMode(CQelPFrameImpl* pImpl, int nMode);
// Restores the user-defined toolbars (with bUserToolbars), then the torn-off
// toolbars of the frame.
void LoadFrameToolbars(CQelPFrameImpl* pImpl, BOOL bUserToolbars);
// Saves the torn-off and user-defined toolbars (only those of this frame
// with bFrameBarsOnly).
void SaveFrameToolbars(CQelPFrameImpl* pImpl, BOOL bFrameBarsOnly);
// The class library's dock state of the frame below the profile section:
// loaded and applied (when it validates or bForce, and bApply) together with
// the docking layout below the section path, or saved.
void LoadFrameDockState(CQelPFrameImpl* pImpl, LPCTSTR lpszProfileSection, LPCTSTR lpszPath, BOOL bForce, BOOL bApply);
void SaveFrameDockState(CQelPFrameImpl* pImpl, LPCTSTR lpszProfileSection, LPCTSTR lpszPath);
// The frame implementation stores the frame's window placement.
void SaveFramePlacement(CQelPFrameImpl* pImpl);
// The tab layout of a library MDI frame's documents below the section path
// (the frame's LoadMDIState/SaveMDIState). Nothing for other frames, nor
// while the frame's full-screen mode saves or reloads its bars.
void LoadFrameMDIState(CQelPFrameImpl* pImpl, LPCTSTR lpszPath);
void SaveFrameMDIState(CQelPFrameImpl* pImpl, LPCTSTR lpszPath);
// The id range of user-defined toolbars, and the toolbar options after loading.
void InitFrameUserToolbars(CQelPFrameImpl* pImpl, UINT uiFirst, UINT uiLast);
void EnableFrameToolbarCustomization(CQelPFrameImpl* pImpl, UINT uiToolbarsMenuCommand, UINT uiCustomizeCmd,
                                     LPCTSTR lpszCustomizeText, BOOL bCustomizeButton, int nToolbarsMenuValue,
                                     UINT uiToolbarsMenuCommand2, int nToolbarsMenuValue2);

}  // namespace QelFoundationNeighbours
