// The workspace: the application's user-interface state in the registry and
// the library's process-wide managers. It is mixed into the library's
// application class (CQelPWinApp) as its second base; one workspace exists
// per process and GetWorkspace finds it.
//
// All state lives below the section path P = the registry path of the
// section (default "QelWorkspace"):
//   <P>QelControlBarVersion\  "Major" 25, "Minor" 10 (REG_DWORD)
//   <P>QelControlBarVersion\<P>Pinned\  "PinnedFiles", "PinnedFolders"
//       (loading and saving open the version key and then the pinned path
//       with one store, so the pinned key lies below the version key; earlier
//       versions wrote it there and this one keeps the layout)
//   <P>  "RecentVisualTheme", "InputMode" (REG_DWORD)
//   <P>WindowPlacement\  "MainWindowRect", "Flags", "ShowCmd"
// and the sections of the managers (mouse, context menus, keyboard, user
// tools), the toolbars' class-wide options, the command manager and, when a
// frame is loaded or saved, every live toolbar's own key below P. A library
// MDI frame adds the tab layout of its documents below P (its
// LoadMDIState/SaveMDIState: "<P>MDIClientArea-<n>"), except while its
// full-screen mode saves and reloads the bars: switching the mode keeps the
// open documents as they are. With
// resource smart update, toolbars whose resources changed since the state
// was stored take their default images again after loading; the user-image
// strip of the toolbars is written to its file when the state is saved.
#pragma once
#include <afxwin.h>

class CQelPFrameImpl;

class CQelPWorkspace {
public:
    explicit CQelPWorkspace(BOOL bResourceSmartUpdate = FALSE);
    virtual ~CQelPWorkspace();

    virtual void OnClosingMainFrame(CQelPFrameImpl* pFrameImpl) {}
    virtual BOOL LoadState(LPCTSTR lpszSectionName = NULL, CQelPFrameImpl* pFrameImpl = NULL);
    // Deletes the whole key of the section path.
    virtual BOOL CleanState(LPCTSTR lpszSectionName = NULL);
    // FALSE when it writes nothing: m_bSaveState is clear, or the
    // application has no registry path (the toolbars' user-image file is
    // still written then).
    virtual BOOL SaveState(LPCTSTR lpszSectionName = NULL, CQelPFrameImpl* pFrameImpl = NULL);
    // Runs the double-click command of a view (or beeps when it has none).
    virtual BOOL OnViewDoubleClick(CWnd* pWnd, int iViewId);
    virtual BOOL ShowPopupMenu(UINT uiMenuResId, const CPoint& point, CWnd* pWnd);
    // P of the section, with the postfix and one backslash appended when given;
    // empty (also with a postfix) when the application has no registry path.
    virtual CString GetRegSectionPath(LPCTSTR szSectionAdd = _T(""));
    // WinHelp with the window, the application's help file, HELP_CONTEXTMENU and
    // the ids; its answer, or FALSE without a help file.
    virtual BOOL OnContextHelp(CWnd* pWnd, const DWORD* lpdwHelpIDs);
    // TRUE makes the context-menu manager end tracking at once.
    virtual BOOL OnShowPopupMenu(CObject* pMenuPopup) { return FALSE; }
    virtual BOOL SaveMainFrameState(CQelPFrameImpl* pFrameImpl) { return SaveState(NULL, pFrameImpl); }
    // LoadState or SaveState with a library frame's implementation object
    // (SDI, MDI and OLE in-place frames alike).
    BOOL LoadFrameState(CFrameWnd* pFrame, LPCTSTR lpszSectionName = NULL);
    BOOL SaveFrameState(CFrameWnd* pFrame, LPCTSTR lpszSectionName = NULL);
    // The same for a library MDI frame: its state then includes the tab
    // layout of its documents (the frame's LoadMDIState and SaveMDIState).
    BOOL LoadMDIFrameState(CMDIFrameWnd* pFrame, LPCTSTR lpszSectionName = NULL);
    BOOL SaveMDIFrameState(CMDIFrameWnd* pFrame, LPCTSTR lpszSectionName = NULL);
    virtual void PreLoadState() {}
    virtual void LoadCustomState() {}
    virtual void PreSaveState() {}
    virtual void SaveCustomState() {}
    virtual BOOL ReadWindowPlacement(CRect& rectNormal, int& nFlags, int& nShowCmd);
    virtual BOOL StoreWindowPlacement(const CRect& rectNormal, int nFlags, int nShowCmd);
    // Applies the stored placement to the frame (not when the program runs
    // embedded or automated); TRUE when applied.
    virtual BOOL ReloadWindowPlacement(CWnd* pFrame);
    // The command line ReloadWindowPlacement parses (GetCommandLineW; tests
    // give their own).
    typedef LPWSTR(WINAPI* CommandLineFn)();
    static CommandLineFn m_pfnGetCommandLine;

    // -1 before a state with a version was read; 0x190100 for 25/10.
    int GetDataVersion() const;
    // The version of the state this library writes (the one SaveState records).
    static int GetCurrentDataVersion();
    int GetInt(LPCTSTR lpszEntry, int nDefault = 0);
    BOOL WriteInt(LPCTSTR lpszEntry, int nValue);
    int GetSectionInt(LPCTSTR lpszSubSection, LPCTSTR lpszEntry, int nDefault = 0);
    BOOL WriteSectionInt(LPCTSTR lpszSubSection, LPCTSTR lpszEntry, int nValue);

    const CStringArray& GetPinnedItems(BOOL bFiles) const { return bFiles ? m_arrPinnedFiles : m_arrPinnedFolders; }
    BOOL IsItemPinned(BOOL bFiles, LPCTSTR lpszPath) const;
    void PinItem(BOOL bFiles, LPCTSTR lpszPath, BOOL bPin);

    BOOL InitContextMenuManager();
    BOOL InitKeyboardManager();
    BOOL InitShellManager();
    BOOL InitTooltipManager();

    LPCTSTR GetRegistryBase() const { return m_strRegSection; }
    void SetRegistryBase(LPCTSTR lpszSectionName) { m_strRegSection = lpszSectionName ? lpszSectionName : _T(""); }

    BOOL m_bLoadUserToolbars;         // the frame restores its user-defined toolbars on loading
    BOOL m_bPlacementFromWindowRect;  // store the current window rectangle, not the normal placement
    CString m_strRegSection;          // registry section of the workspace
    BOOL m_bKeyboardManagerOwned;     // the workspace deletes the managers it owns
    BOOL m_bContextMenuManagerOwned;
    BOOL m_bMouseManagerOwned;
    BOOL m_bUserToolsManagerOwned;
    BOOL m_bTearOffManagerOwned;
    BOOL m_bShellManagerOwned;
    BOOL m_bTooltipManagerOwned;
    int m_nMajorVersion;  // stored state version as read; -1 before any
    int m_nMinorVersion;
    BOOL m_bForceDockStateLoad;          // load the docking layout even when it does not validate
    BOOL m_bLoadSaveFrameBarsOnly;       // only bars of the frame being loaded or saved take part
    BOOL m_bSaveState;                   // SaveState does nothing when FALSE
    BOOL m_bDockStateInRegistry;         // dock state under "<section>\ControlBars"
    BOOL m_bResourceSmartUpdate;         // reset toolbars whose resources changed after loading
    BOOL m_bResetToolbarsAfterLoad;      // always reset toolbars after loading
    BOOL m_bRestorePlacementAfterLoad;   // apply the stored placement at the end of LoadState
    BOOL m_bRestorePlacementBeforeLoad;  // apply it at the start
    BOOL m_bTaskbarInteraction;          // MDI frames re-lay out on taskbar activation
    BOOL m_bRouteMouseWheel;             // dialogs and frames route the mouse wheel
    CStringArray m_arrPinnedFiles;       // pinned recent files
    CStringArray m_arrPinnedFolders;     // pinned recent folders
    BOOL m_bCreateMenuBar;               // LoadState makes the frame's library menu bar first
};

// The process-wide workspace, NULL when there is none.
CQelPWorkspace* GetWorkspace();
