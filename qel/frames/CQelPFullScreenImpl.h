// CQelPFullScreenImpl: full-screen mode of a library main frame (SDI
// CQelPFrameWnd or MDI CQelPMDIFrameWnd). Entering grows the frame so that
// its document area (the active view, or the MDI client) covers the nearest
// monitor exactly, hides every pane and toolbar of the frame after saving
// the workspace state under the workspace's section, and floats a small
// restore toolbar (CQelFullScreenToolbar) whose one button sends the
// full-screen command. Leaving moves the frame back to its old rectangle and
// reloads the saved state, which brings the bars back.
//
// The frame implementation embeds one object of this class; the frames route
// their full-screen command, Esc, WM_GETMINMAXINFO and closing through it.
// With the command left at -1 the mode is off and every operation does
// nothing.
//
// The restore toolbar floats at (monitor left + 100, monitor top + 100,
// monitor left + 200, monitor top + 200): on every monitor a 100 x 100 square
// 100 pixels in from the monitor's top-left corner.
//
// Leaving loads the state saved on entering; a bar that this object hid and
// that the loaded state left hidden (the state of a bar the workspace does
// not restore) is shown again, so that leaving always brings back what was
// visible before.
//
// Entering saves the frame's state through the workspace and leaving loads
// it; the tab layout of an MDI frame's documents stays out of both
// (IsSwitchingState), so that switching the mode neither closes nor reopens
// a document.
//
// Hiding the bars covers the frame's control bars and docking panes as the
// dock manager lists them (auto-hidden panes and the panes in tabs
// included) and every toolbar of the frame; a pane leaves auto-hide mode
// and floats hidden through its own operations (the strips of the
// auto-hidden panes stay as they are). A tabbed pane that already hides one
// of its tabs keeps its place and hides its visible tabs; the tabs of any
// other tabbed pane leave it one by one and float hidden (an emptied tabbed
// pane goes), and a tab the reloaded state leaves hidden is shown again
// where that state put it. A pane that was auto-hidden and that the
// reloaded state left out of auto-hide mode is docked at its edge and
// pinned away again on leaving.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CFrameWnd;
class CQelFullScreenToolbar;
class CQelPFrameImpl;

class CQelPFullScreenImpl {
public:
    explicit CQelPFullScreenImpl(CQelPFrameImpl* pFrameImpl);
    virtual ~CQelPFullScreenImpl();

    // Leaves full-screen mode when in it, else enters it (on the frame window).
    void ShowFullScreen();
    void ShowFullScreen(CFrameWnd* pFrame);
    // Enters full-screen mode; nothing when the command is -1.
    void EnterFullScreen(CFrameWnd* pFrame);
    // Leaves full-screen mode; nothing when the command is -1.
    void RestoreState(CFrameWnd* pFrame);
    // Hides every bar of the frame; nothing without the frame's dock manager.
    void HideAllBars(CFrameWnd* pFrame);

    BOOL IsFullScreen() const { return m_bFullScreen; }
    // TRUE while entering saves, or leaving reloads, the frame's state
    // through the workspace.
    BOOL IsSwitchingState() const { return m_bSwitchingState; }
    // Enables the mode with its command (-1 switches it off).
    void SetFullScreenID(UINT uiFullScreenID) { m_uiFullScreenID = uiFullScreenID; }
    UINT GetFullScreenID() const { return m_uiFullScreenID; }
    BOOL IsEnabled() const { return m_uiFullScreenID != (UINT)-1; }
    // The menu bar stays visible in full-screen mode.
    void ShowMenuBar(BOOL bShow) { m_bShowMenu = bShow; }
    BOOL IsMenuBarShown() const { return m_bShowMenu; }
    // FALSE: an MDI frame's menu bar floats at (300, 200, 500, 500) in the mode.
    void DockMenuBar(BOOL bDock) { m_bForceDock = bDock; }
    // Keep 2 pixels free on the edges where the taskbar auto-hides.
    void EnableTaskbarCheck(BOOL bCheck) { m_bTaskbarCheck = bCheck; }
    // The frame's WM_GETMINMAXINFO in full-screen mode: the frame may be as
    // large as the full-screen rectangle and is maximized to it.
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI) const;
    // An MDI child's WM_GETMINMAXINFO in the mode, after the MDI client gave
    // its answer: the child may be tracked as large as the full-screen frame,
    // which is larger than the monitor; its maximized size and position stay
    // the MDI client's, so that a maximized child still fits the client.
    void OnGetChildMinMaxInfo(MINMAXINFO* lpMMI) const;
    CQelFullScreenToolbar* GetToolbar() const { return m_pwndFullScreenBar; }
    CRect GetFullScreenRect() const { return m_rectFullScreenWindow; }

    // The rectangle the restore toolbar floats at on a monitor.
    static CRect GetToolbarFloatRect(const CRect& rectMonitor);
    // The frame rectangle that makes the document area cover the monitor.
    static CRect GetFullScreenFrameRect(const CRect& rectFrame, const CRect& rectDocument, const CRect& rectMonitor);

    // ---- Seams of the platform (tests replace them) ----
    static HMONITOR(WINAPI* s_pfnMonitorFromRect)(LPCRECT lprc, DWORD dwFlags);
    static BOOL(WINAPI* s_pfnGetMonitorInfo)(HMONITOR hMonitor, LPMONITORINFO lpmi);

protected:
    // The monitor rectangle nearest to a screen rectangle, else the work area.
    static CRect MonitorRectOf(const CRect& rect);
    // The document area in screen coordinates (see the source).
    CRect GetDocumentArea(CFrameWnd* pFrame) const;
    // Moves the edges where the taskbar auto-hides 2 pixels inwards.
    static void KeepAutoHideTaskbarEdges(CRect& rect, const CRect& rectMonitor);
    // Creates the restore toolbar; FALSE when its window cannot be made.
    BOOL CreateRestoreToolbar(CFrameWnd* pFrame, const CRect& rectMonitor);
    // Floats the restore toolbar; the bar's own floating.
    virtual BOOL FloatRestoreToolbar(CQelFullScreenToolbar* pBar, const CRect& rectFloat);
    void RedrawFrame(CFrameWnd* pFrame) const;
    // Notes a visible bar that is about to be hidden.
    void RememberVisibleBar(CWnd* pBar);
    // Shows the noted bars (and tabs) the loaded state left hidden.
    void ShowBarsLeftHidden(CFrameWnd* pFrame);
    // A tabbed pane with at least one hidden tab: its visible tabs are hidden
    // (and noted); TRUE. FALSE leaves the pane to be hidden as a whole.
    BOOL HideVisibleTabs(class CQelPTabbedControlBar* pTabbed);
    // An auto-hidden pane leaves auto-hide mode (noted with its edge).
    void UnpinAutoHidePane(class CQelPDockingControlBar* pPane);
    // A docking pane in full screen: out of auto-hide mode, out of its
    // tabbed pane, floated hidden.
    void HidePane(class CQelPDockingControlBar* pPane);
    // The noted panes that are not auto-hidden again dock at their edge and
    // are pinned away.
    void PinAutoHidePanesAgain();
    BOOL IsMDIFrame(CFrameWnd* pFrame) const;

    CRect m_rectFullScreenWindow;                 // the frame rectangle in full-screen mode
    CQelFullScreenToolbar* m_pwndFullScreenBar;   // the restore toolbar, owned while in the mode
    BOOL m_bFullScreen;                           // the frame is in full-screen mode
    BOOL m_bShowMenu;                             // the menu bar stays visible in the mode
    BOOL m_bMenuBarWasVisible;                    // the menu bar was visible on entering
    CRect m_rectFramePrev;                        // the frame's window rectangle before the mode
    CQelPFrameImpl* m_pImpl;                      // owner
    UINT m_uiFullScreenID;                        // the full-screen command; -1: the mode is not enabled
    BOOL m_bForceDock;                            // the MDI frame's shown menu bar is docked (else floats)
    CString m_strRegSection;                      // workspace section the frame's state was saved under
    BOOL m_bTaskbarCheck;                         // keep 2 pixels free on auto-hide taskbar edges
    CList<HWND, HWND> m_lstHiddenBars;            // the visible bars HideAllBars hid
    CList<HWND, HWND> m_lstHiddenTabs;            // the visible tabs HideAllBars hid in or took out of their pane
    CList<HWND, HWND> m_lstHiddenAtEntry;         // the bars (tabs too) that were hidden when HideAllBars began
    CList<HWND, HWND> m_lstAutoHidePanes;         // the panes HideAllBars took out of auto-hide mode
    CList<DWORD, DWORD> m_lstAutoHideAlignments;  // their edges, in the same order
    BOOL m_bSwitchingState;                       // the workspace saves or loads the frame's state for the mode
};
