// CQelPFrameImpl: the companion object that every library frame window (the
// SDI frame, the MDI frame and the OLE in-place frames) embeds by value. The
// frames forward their activation, keyboard, mouse and non-client messages to
// it first and fall back to the class library when it declines. It owns what
// all frames share:
//   - the menu bar (registered by the bar itself, or made from the frame's
//     window menu) and the popup menu side of the frame;
//   - the user-defined toolbars (an id range, made and deleted on request,
//     kept below the workspace's section) and the toolbars torn off menus
//     (below "<section>ControlBars-TearOff-<n>");
//   - the frame's stored window placement;
//   - the keyboard routing (menu bar mnemonics, Alt and F10, the help key)
//     and the mouse routing while a popup menu is open, run by one message
//     filter for all frames (CQelPFrameImplRouting.cpp), and the popup
//     menus' questions to their frame;
//   - the Add or Remove Buttons menu of toolbars;
//   - the owner-drawn caption with its caption buttons, the non-client hit
//     test and painting, the window region, the maximized size and the soft
//     frame shadow, when the visual manager paints the frame
//     (CQelPFrameImplCaption.cpp).
// It is not a window and has no run-time class. Every library frame window
// is listed in QelFrameList from its WM_CREATE to its WM_DESTROY.
//
// This build carries the above and full-screen mode (its companion object,
// CQelPFullScreenImpl) and the pane navigator popup (CQelPWindowsNavigator).
// A ribbon bar made in the frame registers itself (m_pRibbonBar): it takes
// Alt, F10 and Ctrl+F1 and draws the images of menu items with its
// elements' commands; a ribbon that replaces the caption is told the frame's
// activation and title, and in an MDI frame the active child and whether it
// is maximized (its buttons then sit on the ribbon). A ribbon status bar made in the frame
// registers itself too (m_pRibbonStatusBar): where the look lets it
// (CQelPVisualManager::IsRibbonStatusBarExtended) it takes the place of an
// owner-drawn frame's bottom border. The ribbon's backstage view is recorded
// while it is open (CQelPFrameImplBackstage.cpp). Pane navigation (ID_NEXT_PANE,
// ID_PREV_PANE) is added by the docking panes.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include <memory>

#include "CQelPFullScreenImpl.h"

class COleClientItem;
class CQelPDockManager;
class CQelPMDIFrameWnd;
class CQelPMenuBar;
class CQelPPopupMenu;
class CQelPRibbonBar;
class CQelPRibbonStatusBar;
class CQelPShadowManager;
class CQelPToolBar;
class CQelPToolbarMenuButton;
class CQelPFrameCaptionButton;

// The border of an owner-drawn frame (the look draws the caption) without DWM
// composition.
inline constexpr int QelOwnerDrawnFrameBorder = 3;

class CQelPFrameImpl {
public:
    explicit CQelPFrameImpl(CWnd* pFrame);
    virtual ~CQelPFrameImpl();

    // The library frame implementation of a window (SDI, MDI or OLE in-place
    // frame), NULL for any other window.
    static CQelPFrameImpl* FromFrame(CWnd* pFrame);

    CWnd* m_pFrame;                                   // the frame window
    CQelPRibbonBar* m_pRibbonBar;                     // the ribbon bar that replaces the caption, or NULL
    CQelPRibbonStatusBar* m_pRibbonStatusBar = NULL;  // the frame's ribbon status bar, or NULL
    BOOL m_bNoRegion;                                 // the frame keeps no window region
    CQelPDockManager* m_pDockManager;                 // the frame's dock manager (bound before the window is made)

    // ---- Popup menus ----
    // A popup menu asks to open: refused while smart docking runs; a menu
    // with the toolbar-list command is refilled with the bars menu; an Add
    // or Remove Buttons menu is filled; the menu becomes the process-wide
    // active menu.
    BOOL OnShowPopupMenu(CQelPPopupMenu* pMenuPopup);
    // A popup menu is being destroyed: it is forgotten as the active menu.
    void OnClosePopupMenu(CQelPPopupMenu* pMenuPopup);
    // The image of a menu item drawn by the frame's ribbon bar; FALSE without one.
    BOOL OnDrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage);
    // The frames' default hook before a menu opens: with accessibility
    // events on, EVENT_SYSTEM_MENUPOPUPSTART for the menu's window.
    static void AnnounceMenuPopup(CQelPPopupMenu* pMenuPopup);
    // A menu that only hosts a dialog (CQelPDlgPopupMenu).
    static BOOL IsDialogMenu(const CQelPPopupMenu* pMenuPopup);
    // The frame's activation reaches a ribbon bar: a visible ribbon of an
    // inactive frame hides its key tips and its hover state, and a ribbon
    // that draws the caption draws it active or not (active while the frame
    // is flagged to stay active).
    void OnRibbonCaptionActivate(BOOL bActive);
    // A ribbon that replaces the caption is shown (or the frame is hidden):
    // an owner-drawn frame then adds no caption of its own above the client area.
    BOOL IsCaptionOnRibbon() const;

    BOOL m_bMenuClosedByEscape;  // the last popup menu that closed was closed by Escape

    // ---- Menu bar ----
    // The bar registers itself when its window is made: it shows the frame's
    // menu (its default menu), which leaves the frame.
    void SetMenuBar(CQelPMenuBar* pMenuBar);
    // An MDI frame's menu update: the active child's menu, else the given
    // menu, else the default menu goes to the bar; FALSE without a bar.
    BOOL OnUpdateFrameMenu(HMENU hMenuAlt);
    // An MDI frame's position changed: the menu bar and the ribbon show the
    // maximized active child's buttons or none.
    void OnChangeMDIMaximize();
    // The frame's own menu bar, made when the frame has a window menu, a
    // dock manager and no menu bar yet (WS_CHILD | WS_VISIBLE | CBRS_GRIPPER
    // | CBRS_TOP | CBRS_HIDE_INPLACE, id 0xE806, with CBRS_TOOLTIPS |
    // CBRS_FLYBY | CBRS_SIZE_DYNAMIC in its bar style); the bar registers
    // itself and is owned here. NULL when there is nothing to make or the
    // window cannot be made.
    CQelPMenuBar* CreateAutoMenuBar();
    // The workspace's automatic menu bar (made only when the workspace asks
    // for it while it loads the frame's state): CreateAutoMenuBar, and the
    // bar is added to the dock manager; TRUE when a bar was made.
    BOOL CreateMenuBarFromMenu();

    CQelPMenuBar* m_pMenuBar = NULL;               // the registered menu bar, or NULL
    HMENU m_hDefaultMenu = NULL;                   // the frame's default menu
    UINT m_nIDDefaultResource = 0;                 // its resource id (LoadFrame's); key of the docking layout
    std::unique_ptr<CQelPMenuBar> m_pAutoMenuBar;  // the bar CreateAutoMenuBar made

    // ---- Frame loading, placement and closing ----
    // After the class library loaded a frame that stores its placement (others
    // take nothing): the workspace state; the non-client area recalculated for
    // a ribbon status bar, else the ribbon laid out; notes a right-to-left
    // frame; a frame that kept its window menu has a system menu bar; a hidden
    // frame whose caption the ribbon draws is shown.
    void OnLoadFrame();
    // Reads the toolbars' large-icon option of the workspace.
    void LoadLargeIconsOption();
    // A frame's LoadFrame: BeginLoadFrame before the class library loads it,
    // EndLoadFrame with its answer after (the menu bar and OnLoadFrame only
    // when it loaded); EndLoadFrame answers bLoaded.
    void BeginLoadFrame(UINT nIDResource);
    BOOL EndLoadFrame(BOOL bLoaded);
    // A main frame's WM_CREATE: notes its border and caption and joins the
    // frame list.
    void OnFrameCreate(const CREATESTRUCT* lpcs);
    // Replaces the creation rectangle and the show command by the stored
    // placement (see the source).
    void RestorePosition(CREATESTRUCT& cs);
    // The frame closes: the workspace saves its state, then the placement.
    void OnCloseFrame();
    // Writes the frame's placement to the workspace; FALSE without a window.
    BOOL SaveWindowPlacement();
    BOOL IsStoringPlacement() const { return !m_bSecondaryFrame && m_bStorePlacement; }

    int m_nInputMode;        // the input mode kept with the workspace state ("InputMode")
    BOOL m_bSecondaryFrame;  // the placement is not stored (detached MDI frames)
    BOOL m_bStorePlacement;  // the placement is stored and restored
    BOOL m_bLoadDockState;   // the docking layout is loaded with the workspace state
    BOOL m_bLoadingFrame;    // the frame's LoadFrame runs

    // ---- Docking layout (through the dock manager) ----
    BOOL LoadDockingLayout(LPCTSTR lpszProfileName);
    BOOL SaveDockingLayout(LPCTSTR lpszProfileName);
    void SetDockingLayout();

    // ---- Activation ----
    // The frame became active: an open backstage view takes the focus.
    void OnActivate(BOOL bActive);
    // Outside customization mode, a shown menu of the menu bar closes; a
    // visible ribbon drops its highlight.
    void OnDeactivate();
    // A ribbon that draws the caption shows the new title.
    void OnSetText();
    // The SDI and MDI frames' WM_ACTIVATE after the class library's:
    // deactivation (outside customization mode), the window updated on a
    // click, the shadow following, activation.
    void OnFrameActivate(UINT nState, BOOL bMinimized);
    // A popup window (CQelPPopupWindow) that holds the user's attention (the
    // mouse over it, or its dialog's input): a frame it takes the
    // activation from or gives it to ignores the change.
    static BOOL IsAttentivePopupWindow(CWnd* pWnd);

    // ---- The frames' size and position ----
    // A frame's WM_SIZE, first: an owner-drawn frame, or one with a ribbon,
    // takes its region for the window rectangle.
    void OnFrameSize();
    // A frame's WM_WINDOWPOSCHANGED around the class library's handling:
    // before, a changed frame takes its region (a maximized frame stays off
    // the auto-hidden taskbar edges through OnWindowPosChanging); after, the
    // shadow follows and a size change lays out the backstage view again.
    void BeforeFrameWindowPosChanged(WINDOWPOS* lpwndpos);
    void AfterFrameWindowPosChanged(WINDOWPOS* lpwndpos);
    // WM_THEMECHANGED (the visual manager takes the system colours again)
    // and WM_DPICHANGED, before the frame applies the visual manager again.
    void OnSystemThemeChanged(UINT nMsg);

    // ---- The bar commands of the View menu (ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_REBAR) ----
    // The bar with that id (floating ones too) is shown when hidden and
    // hidden when shown; FALSE when the frame has no such bar.
    BOOL ToggleBar(UINT nID);
    // Their update: checked while the bar is visible; FALSE without the bar
    // (the routing goes on).
    BOOL UpdateBarCommand(CCmdUI* pCmdUI);

    // ---- Window menu and ribbon ----
    // After a frame's menu update: a visible menu bar or ribbon keeps the
    // frame without a window menu, except that an item active in place
    // shows hMenuAlt.
    void KeepWindowMenuOff(HMENU hMenuAlt);
    BOOL IsRibbonVisible() const;
    // After the bars were shown again: a ribbon that was hidden and is shown
    // now is redrawn.
    void RedrawRibbonIfShown(BOOL bWasVisible);
    // The ribbon and the ribbon status bar take a new scale value (nothing
    // when it is the last one applied).
    void SetRibbonScale(int nScale);
    int m_nRibbonScale = 0;  // the last scale applied to the ribbon and its status bar

    // ---- Print preview ----
    // The active view of the frame, when it is a print preview view, fills
    // the dock manager's client rectangle after the dock layout; FALSE when
    // the active view is no preview view.
    BOOL PlacePreviewView();
    // A frame enters (or leaves) print preview: the library main frame pOwner
    // remembers it as the window whose preview its WM_CLOSE ends (or forgets it).
    static void SetPreviewingFrame(CWnd* pOwner, CFrameWnd* pPreviewing, BOOL bPreview);

    // ---- OLE items ----
    // The OLE item active in place in the active view's document of a frame
    // (its active child's, for an MDI frame); NULL without an active frame
    // or view, for a preview view and for a document that is no OLE document.
    static COleClientItem* GetActiveInPlaceItemOf(CFrameWnd* pFrame);
    // The main frames' layout pass: the in-place flag follows whether the
    // item active in place is UI-active; when it changes, a frame created
    // with a caption takes the system's caption (WS_CAPTION) for the time
    // the item is active and gives it up afterwards unless it had it when
    // the session began, and the look is applied again
    // (QelM_CHANGEVISUALMANAGER posted).
    void UpdateInPlaceActivation();

    // ---- Keyboard and mouse routing ----
    // Keyboard routing of a WM_KEYDOWN (or of key 0 from WM_CONTEXTMENU,
    // ignored): TRUE when the key was taken (an open backstage view takes
    // every key, Esc closes it). *pbProcessAccel is cleared when a toolbar
    // button wanted the keyboard.
    BOOL ProcessKeyboard(int nKey, BOOL* pbProcessAccel = NULL);
    BOOL ProcessSysKeyUp(WPARAM wParam, LPARAM lParam);
    // TRUE when the click is swallowed.
    BOOL ProcessMouseClick(UINT uiMsg, CPoint pt, HWND hwnd);
    BOOL ProcessMouseMove(CPoint pt);
    BOOL ProcessMouseWheel(WPARAM wParam, LPARAM lParam);
    // Alt+letter: TRUE when the menu bar or a toolbar took the mnemonic.
    BOOL OnMenuChar(UINT nChar);
    // TRUE for a plain F1 press (no repeat, no Shift, Ctrl or Alt).
    static BOOL IsHelpKey(LPMSG lpMsg);
    // The modifier set of ProcessKeyboard: FCONTROL 8, FALT 16, FSHIFT 4.
    static BYTE GetModifierFlags();
    BOOL IsMenuBarFocused() const;
    BOOL IsPrintPreview() const;
    // Every button of every toolbar of this frame gets its cancel-mode call.
    void CancelToolbarButtons();
    // Sends a message to the other views of the active document, then to the
    // active view.
    void SendMessageToViews(UINT uiMsg, WPARAM wParam = 0, LPARAM lParam = 0);
    // The frames' accelerator commands (notification code 1, no control):
    // the command's use is counted, the thread's open library popup windows
    // are closed, then the Esc processing (which closes an open popup menu)
    // and a user tool of that id may take it; TRUE when taken.
    BOOL ProcessAcceleratorCommand(UINT uiCmd);
    // Sends WM_CLOSE to every top-level CQelPPopupWindow of the thread.
    static void ClosePopupWindows();
    // ID_HELP while a ribbon holds a pending help command (the command whose
    // tip is shown): the command is forgotten and WM_COMMANDHELP (0x365)
    // posted to the frame with the command's help id (command + 0x10000);
    // TRUE. FALSE when no help command is pending.
    BOOL OnHelpKey();

    // ---- User-defined toolbars ----
    // The id range (both different from -1) and the registry entry (NULL:
    // the workspace's section path).
    void InitUserToolbars(LPCTSTR lpszRegEntry, UINT uiUserToolbarFirst, UINT uiUserToolbarLast);
    // A new user toolbar named lpszName; NULL (after message box 16243 when
    // the range is full) when none can be made.
    CQelPToolBar* CreateNewToolBar(LPCTSTR lpszName);
    // Deletes a user toolbar and its registry key; FALSE for other bars.
    BOOL DeleteToolBar(CQelPToolBar* pToolBar);
    BOOL LoadUserToolbars();
    BOOL SaveUserToolbars(BOOL bFrameBarsOnly = FALSE);
    BOOL IsUserToolbar(const CWnd* pBar) const;
    const CObList& GetUserToolbars() const { return m_listUserToolbars; }
    // The first id of the range no user toolbar uses; -1 when none.
    UINT GetFreeUserToolbarId() const;

    UINT m_uiUserToolbarFirst;  // the user-toolbar id range (-1: none)
    UINT m_uiUserToolbarLast;
    CObList m_listUserToolbars;          // CQelPToolBar* made by the user (windows owned by the frame)
    CString m_strUserToolbarEntry;       // registry path of their state
    CRuntimeClass* m_pUserToolbarClass;  // class of new and restored user and torn-off toolbars

    // ---- Toolbars torn off menus ----
    // Adds a bar made by tearing off a menu.
    void AddTearOffToolbar(CQelPToolBar* pToolBar);
    void RemoveTearOffToolbar(CQelPToolBar* pToolBar);
    BOOL LoadTearOffMenus();
    BOOL SaveTearOffMenus(BOOL bFrameBarsOnly = FALSE);
    const CObList& GetTearOffBars() const { return m_listTearOffToolbars; }
    // "<section path>ControlBars-TearOff".
    static CString GetTearOffPrefix();

    CObList m_listTearOffToolbars;  // CQelPToolBar* torn off menus

    // ---- Toolbar customization options ----
    // The workspace's toolbar options: the dock manager's bars menu, the
    // toolbar-list command and label, and the customize button of the
    // frame's toolbars.
    void EnableToolbarCustomization(BOOL bEnable, UINT uiViewToolbarsMenuEntryID, UINT uiCustomizeCmd,
                                    LPCTSTR lpszCustomizeText, BOOL bAddCustomizeButton, BOOL bToolbarsOnly,
                                    UINT uiToolbarsListLabel);
    UINT m_uiControlbarsMenuEntryID;  // the menu item replaced by the list of toolbars (0: none)
    UINT m_uiToolbarsListLabel;       // its label argument for the dock manager

    // ---- Add or Remove Buttons menu ----
    // One entry of the menu: the button's command (-20 for 0 and -1), its
    // text and image, checked when the button is visible, and the button's
    // index on the bar (-1 for the separator, 17016 for the reset item).
    struct CustomizeEntry {
        int nID;
        CString strText;
        int iImage;
        BOOL bChecked;
        int iIndex;
    };
    // The entries for a toolbar, in button order, then a separator (nID 0)
    // and "重置工具栏(&R)" as 17016. Separators, the chevron and buttons
    // hidden from customization (IsCustomizable FALSE) get no entry; the
    // commands of the last go to *pHidden when given. A button without text
    // takes its command's name from the customization catalogue of pFrame
    // (when given), else its command's string.
    static void GetAddRemoveButtonsEntries(CQelPToolBar* pToolBar, CArray<CustomizeEntry, const CustomizeEntry&>& arr,
                                           CFrameWnd* pFrame = NULL, CList<UINT, UINT>* pHidden = NULL);
    // Fills a popup menu recognised as a toolbar's Add or Remove Buttons menu
    // (its parent button's text holds "添加或删除按钮(&A)" and its owner
    // toolbar's state flag is set) with CQelPCustomizeMenuButton items acting
    // on the toolbar of the chain: the top menu's owner, or, for a chain a
    // customize button opened, a locked toolbar with the owner's id (a click
    // shows or hides the button, the reset item resets the bar). The hidden
    // command set is rebuilt meanwhile. FALSE for any other menu.
    BOOL FillAddRemoveButtonsMenu(CQelPPopupMenu* pMenuPopup);
    // The commands of the buttons the last Add or Remove Buttons menu left
    // out as hidden from customization; the customize pane offers none of them.
    CList<UINT, UINT> m_lstHiddenCommands;
    // The customize pane (CQelPFrameImplCustomize.cpp): one
    // CQelPCustomizeMenuButton per command of the customization catalogue
    // (the open customization sheet's, else that of a sheet made for the
    // frame from its menus and not shown) that no locked toolbar holds, that
    // the application permits, that is not in the hidden command set and
    // that no menu button of the frame's bars lists; command 0 and -1 as
    // -20. TRUE.
    BOOL OnShowCustomizePane(CQelPPopupMenu* pMenuPopup, UINT uiToolbarID);

    // ---- Icons ----
    // The shell icon of a document path, NULL on failure (the caller owns it).
    static HICON GetFileIcon(LPCTSTR lpszPath);

    // ---- Owner-drawn caption and non-client area (CQelPFrameImplCaption.cpp) ----
    BOOL IsOwnerDrawCaption() const;
    void OnChangeVisualManager();
    void OnActivateApp(BOOL bActive);
    BOOL OnNcActivate(BOOL bActive);
    BOOL OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    // What the ribbon status bar adds to the client area at the bottom: the
    // bottom border (3 pixels with an owner-drawn caption) while the bar is
    // visible, the frame owner-drawn and not maximized and the look lets the
    // bar into the border; else 0. The bar's bottom-frame flag follows, and
    // the bar lays out again when it changes.
    int GetRibbonStatusBarBorder();
    // The hit code of a screen point; 0 when the frame's default applies.
    UINT OnNcHitTest(CPoint ptScreen);
    BOOL OnNcPaint();
    void OnNcMouseMove(UINT nHitTest, CPoint ptScreen);
    void OnMouseMove(CPoint ptClient);
    void OnLButtonDown(CPoint ptClient);
    void OnLButtonUp(CPoint ptClient);
    void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    BOOL OnSysCommand(UINT nID, LPARAM lParam);
    void OnDwmCompositionChanged() { OnChangeVisualManager(); }
    // The caption rectangle in window coordinates; empty without a caption.
    CRect GetCaptionRect() const;
    // Creates and lays out the caption buttons (owner-drawn caption only).
    void UpdateCaption();
    void UpdateShadow(BOOL bActive);
    CQelPFrameCaptionButton* FindCaptionButton(UINT nHit) const;
    void RedrawCaptionButton(CQelPFrameCaptionButton* pButton);
    // The maximized work area of the frame (see the source); FALSE when the
    // frame does not take over its maximized size.
    BOOL GetMaximizedArea(CRect& rectWork) const;
    // The borders of the owner-drawn frame (3 when DWM composition is off).
    CSize GetFrameBorders() const;

    CObList m_lstCaptionButtons;           // CQelPFrameCaptionButton* of the owner-drawn caption (owned)
    BOOL m_bCaptionTrackingOff;            // suppresses caption-button tracking
    int m_nHotCaptionButton;               // hit code under the mouse (0: none)
    int m_nPressedCaptionButton;           // hit code being pressed (0: none)
    CRect m_rectInvalidCaption;            // one button's rectangle repainted by a non-client paint
    BOOL m_bWindowRegionSet;               // the visual manager applied a window region
    BOOL m_bHasBorder;                     // the frame had WS_BORDER when created
    BOOL m_bHasCaption;                    // the frame had a caption when created
    BOOL m_bIsMDIChild;                    // MDI children get no region, shadow or style change
    BOOL m_bInPlaceActive;                 // an OLE server is in-place active: no owner-drawn caption
    BOOL m_bInPlaceCaption;                // the frame had a caption when in-place activation began
    BOOL m_bChangingStyle;                 // guard while this object changes the frame's style or region
    BOOL m_bHasSysMenuBar;                 // the frame kept its window menu: no owner-drawn caption
    BOOL m_bIsOwnerDrawnFrame;             // cached: the visual manager paints the frame
    BOOL m_bIsOwnerDrawnCaption;           // cached answer of the visual manager's caption query
    CQelPShadowManager* m_pShadowManager;  // the frame's soft shadow (owned), NULL when none

    // ---- Seams of the platform (tests replace them) ----
    static SHORT(WINAPI* s_pfnGetAsyncKeyState)(int nVirtKey);
    static HMONITOR(WINAPI* s_pfnMonitorFromPoint)(POINT pt, DWORD dwFlags);
    static BOOL(WINAPI* s_pfnGetMonitorInfo)(HMONITOR hMonitor, LPMONITORINFO lpmi);
    static BOOL(WINAPI* s_pfnTrackPopupMenu)(HMENU hMenu, UINT uFlags, int x, int y, int nReserved, HWND hWnd,
                                             const RECT* prcRect);

protected:
    // The work area of the monitor nearest to a point (screen coordinates).
    static CRect WorkAreaAt(CPoint pt);
    CFrameWnd* Frame() const;
    void ReleaseCaptionTracking();
    void TrackCaptionButtons(CPoint ptScreen);
    void ShowSystemMenu(CPoint ptScreen);
    // The ribbon's part of a click (a press elsewhere ends its keyboard
    // mode; a press on it closes an open backstage view); TRUE when the click
    // is swallowed.
    BOOL ProcessRibbonClick(UINT uiMsg, CPoint pt);
    // Alt+press (or a press in customization mode) on a toolbar button's
    // control window goes to the toolbar; TRUE when it did.
    BOOL ProcessToolbarControlClick(UINT uiMsg, CPoint pt, HWND hwnd);

public:
    // ---- Open popup menus: mouse hook and keys (CQelPFrameImplMenus.cpp) ----
    // While a menu of the frame is open the frame holds a thread mouse hook:
    // a press outside the open menus closes them, a move outside them and
    // outside the bars of their chain reaches no window. The frame passes
    // the keys of an open menu to it.
    //
    // An accepted menu: the hook is held and, with the popup menus'
    // focus-owner-bar option, the docked toolbar (not the menu bar) that
    // opened the chain takes the focus.
    void OnMenuShown(CQelPPopupMenu* pMenuPopup);
    // A menu is being destroyed: the accessibility menu-end events, the focus
    // event of a focused menu bar, and the hook goes with the last menu.
    void OnMenuClosed(CQelPPopupMenu* pMenuPopup);
    // A button press at a screen point while a menu is open; TRUE when the
    // press is eaten (a press that closes the menu goes on to the window
    // under it when the menu PassesClosingClick).
    BOOL OnMenuMouseDown(CPoint ptScreen);
    // A mouse move at a screen point while a menu is open; TRUE when eaten.
    BOOL OnMenuMouseMove(CPoint ptScreen);
    // After a press outside the open menus closed them: a toolbar of the
    // frame that holds the focus (it took it for the menus' keys) hands it
    // back to the frame.
    void TakeFocusFromToolbar();
    // The frame's messages while a menu is open (its PreTranslateMessage):
    // keys go to the active menu; TRUE when taken. *pbGoesOn (when given) is
    // set when the menu had the key and passed it on to the focused window:
    // it goes to no menu again.
    BOOL ProcessMenuMessage(MSG* pMsg, BOOL* pbGoesOn = NULL);
    // Sends a key to the open menu; TRUE when the key ends there. A list-mode
    // menu whose owner edit has the focus asks for its typing keys (all but
    // Up and Down) to go on to the edit: they do when, after the key, a menu
    // is still open that has its owner focused (a key that closed the list,
    // Enter or Esc, ends in the list).
    static BOOL SendKeyToMenu(CQelPPopupMenu* pMenu, WPARAM wKey, LPARAM lParam);
    // The frame's ribbon bar takes Alt and F10 (key down and up; other key
    // downs disarm its Alt timer) and Ctrl+F1; TRUE when it took the key.
    BOOL ProcessRibbonKey(MSG* pMsg);
    // Whether the thread's menu mouse hook is held now.
    static BOOL IsMenuMouseHookHeld();
    static LRESULT CALLBACK MenuMouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);
    // What opened the menu (the bar of its parent button or element), NULL
    // when none; TRUE when the screen point lies on the opener's rectangle.
    static BOOL IsOnMenuOpener(CQelPPopupMenu* pMenu, CPoint ptScreen, CWnd*& pOpener);

    // ---- A popup menu's questions to its frame (CQelPFrameImplMenus.cpp) ----
    // The menus reach their top-level frame only through these: a library
    // frame (SDI, MDI or OLE in-place) answers through its hook; any other
    // window answers as a frame without hooks would.
    //
    // Whether the menu may open (ShowPopupMenuHook); TRUE for other windows.
    static BOOL AskFrameShowPopupMenu(CWnd* pFrame, CQelPPopupMenu* pMenuPopup);
    // The menu is being destroyed (ClosePopupMenuHook).
    static void TellFrameClosePopupMenu(CWnd* pFrame, CQelPPopupMenu* pMenuPopup);
    // The frame draws the menu's logo band (DrawMenuLogoHook).
    static void AskFrameDrawMenuLogo(CWnd* pFrame, CDC* pDC, CQelPPopupMenu* pMenu, const CRect& rectLogo);
    // The frame draws a menu item's image (OnDrawMenuImage); FALSE when it
    // did not, and for other windows.
    static BOOL AskFrameDrawMenuImage(CWnd* pFrame, CDC* pDC, const CQelPToolbarMenuButton* pMenuButton,
                                      const CRect& rectImage);
    // Whether the frame accepts a bar torn off the menu (TearOffMenuHook);
    // TRUE for other windows.
    static BOOL AskFrameTearOffMenu(CWnd* pFrame, CQelPPopupMenu* pMenuPopup, CQelPToolBar* pBar);
    // Whether the frame lets one of its floating frames close
    // (OnCloseMiniFrame); TRUE for other windows.
    static BOOL AskFrameCloseMiniFrame(CWnd* pFrame, class CQelPMiniFrameWnd* pMiniFrame);

    // ---- The frames' message filter (CQelPFrameImplRouting.cpp) ----
    // Every library frame's PreTranslateMessage runs this filter before the
    // class library's: the keys of an open popup menu, button presses and
    // moves while menus are open, the keyboard routing, Esc for smart
    // docking, full-screen mode and slider drags.
    //
    // What the filter leaves to the frame.
    enum FrameRoute {
        RouteTaken,    // the message was taken: PreTranslateMessage answers TRUE
        RouteDropped,  // a toolbar button wants the key: FALSE, no accelerator runs
        RouteOn        // the class library's PreTranslateMessage decides
    };
    // How the frames differ in their filter.
    enum FrameKind {
        // SDI and MDI frames: every button press but double clicks, system
        // keys and the context-menu key, the wheel; Esc also ends full-screen
        // mode and a slider drag; a toolbar button may keep a key from the
        // accelerators.
        MainFrame,
        // OLE in-place frames: button presses (double clicks too), keys and
        // mouse moves only (besides the keys of an open popup menu, which
        // every frame passes on).
        InPlaceFrame
    };
    FrameRoute PreTranslateFrameMessage(MSG* pMsg, FrameKind kind);
    // Esc while the frame's smart docking runs: the drag is cancelled and
    // the markers go; TRUE when smart docking was running.
    BOOL CancelSmartDocking();
    BOOL m_bMnemonicsShown = FALSE;  // the Alt underlines were switched on by this WM_SYSKEYDOWN series

    // ---- The frames' mouse forwarders (CQelPFrameImplRouting.cpp) ----
    // WM_NCHITTEST, WM_MOUSEMOVE, WM_LBUTTONDOWN and WM_LBUTTONUP of the
    // frame: the hit test (screen point) or the caption-button tracking
    // (client point) here, then the frame's default handling of the message;
    // the hit code, else the default's answer. The frames list them in their
    // message maps (ON_QELP_FRAME_MOUSE_FORWARDERS) instead of a handler each.
    LRESULT OnForwardedMouseMessage(UINT nMsg, CPoint pt);

    // ---- Pane navigation (CQelPFrameImplPanes.cpp) ----
    // The focus goes to the next (previous) of the visible, enabled docking
    // panes of the dock manager, wrapping around, with the view among them
    // only while the focus lies in the view; nothing with fewer than two of
    // them, without a dock manager or while a backstage view is open. A
    // focused tabbed pane, or a focused view that hosts one, first activates
    // the pane's next (previous) tab, and the focus stays while there is one;
    // a tabbed pane the focus moves to shows its first (last) visible tab.
    // The view is the frame's pane 0xE900, or pDocument when given (an MDI
    // frame's active child).
    void NavigatePanes(BOOL bPrevious, CWnd* pDocument = NULL);

    // ---- Full-screen mode (CQelPFrameImplFullScreen.cpp) ----
    // The frame's full-screen companion; the frames route their full-screen
    // command, Esc, WM_GETMINMAXINFO and closing through the operations below.
    CQelPFullScreenImpl m_FullScreenMgr{this};
    BOOL IsFullScreen() const { return m_FullScreenMgr.IsFullScreen(); }
    // Esc in full-screen mode outside print preview sends the full-screen
    // command to the frame; TRUE when it was sent.
    BOOL ProcessFullScreenEscape();
    // The full-screen command runs ShowFullScreen and its update is enabled
    // and checked in the mode; TRUE when nID is that command.
    BOOL OnFullScreenCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);
    // WM_GETMINMAXINFO in full-screen mode; TRUE when answered.
    BOOL OnFullScreenGetMinMaxInfo(MINMAXINFO* lpMMI);
    // A frame that closes in full-screen mode leaves it first.
    void LeaveFullScreenOnClose();

    // ---- Backstage view (CQelPFrameImplBackstage.cpp) ----
    // The ribbon's backstage view shown over the client area, or NULL.
    CWnd* m_pBackstageView = NULL;
    // The frame's floating windows the view hid.
    CList<HWND, HWND> m_lstBackstageHiddenFloating;
    // The view opens (pView) or closes (NULL): it is recorded (or
    // forgotten) and the dock manager's visible floating windows are hidden,
    // or those hidden come back; in an MDI frame with tabs the view lies
    // above the tabs.
    void SetBackstageView(CWnd* pView);
    // The recorded view placed over the rectangle (frame client
    // coordinates) and redrawn; nothing without one.
    void PlaceBackstageView(const CRect& rect);
    // After the frame's layout: the recorded view is asked to place itself
    // (WM_SIZEPARENT with no layout record; it answers at the rectangle below
    // the ribbon's caption through PlaceBackstageView).
    void OnBackstageLayout() {
        if (m_pBackstageView != NULL && m_pBackstageView->GetSafeHwnd() != NULL)
            m_pBackstageView->SendMessage(WM_SIZEPARENT, 0, 0);
    }
    // A message the frame passes on to the open view (a look change: the
    // view's panel and pages take the new look at once).
    void SendToBackstageView(UINT message, WPARAM wParam, LPARAM lParam) {
        if (m_pBackstageView != NULL && m_pBackstageView->GetSafeHwnd() != NULL)
            m_pBackstageView->SendMessage(message, wParam, lParam);
    }

    // ---- Pane navigator (CQelPFrameImplNavigator.cpp) ----
    // Ctrl+Tab (Ctrl+Shift+Tab backwards) opens the window navigator over an
    // MDI frame when it is enabled and no navigator command is set; while it
    // is open the frame's keys go to it.
    HWND m_hwndNavigator = NULL;         // the navigator's popup window while it is shown
    BOOL m_bNavigatorEnabled = FALSE;    // the navigator may be opened
    UINT m_uiNavigatorCmd = 0;           // command that opens it; 0: Ctrl+Tab opens it
    UINT m_uiNavigatorBackCmd = 0;       // command that opens it backwards
    BOOL m_bNavigatorBackwards = FALSE;  // the navigator was opened backwards
    // Opens the navigator (the thread's main window stands for a secondary
    // frame; it must be an MDI frame); an open navigator is kept. TRUE when
    // the navigator is open.
    BOOL ShowNavigator(BOOL bBackwards);
    // A key while the navigator is open goes to it; TRUE when it was open.
    BOOL PassKeyToNavigator(int nKey);
    // Ctrl+Tab and Ctrl+Shift+Tab open the navigator; TRUE when opened.
    BOOL OpenNavigatorByKeys(int nKey, BYTE fVirt);
    // The navigator's command of an MDI frame's accelerator: a forward or
    // backward navigator command opens it (backwards for the backward one)
    // when it is enabled; TRUE when uiCmd was such a command.
    BOOL OpenNavigatorByCommand(UINT uiCmd);
    // The navigator settings (enabled, forward and backward commands) of
    // another frame's implementation, as frames that share one set take them.
    void CopyNavigatorSettings(const CQelPFrameImpl& source);

    // ---- Quick customize lists (CQelPFrameImplCustomize.cpp) ----
    // A popup menu that opens two levels below a chevron's menu is the list
    // of one toolbar (the bar whose control id its first item names, with
    // quick customization on; else the chevron's bar): its items become one
    // CQelPCustomizeMenuButton per button of that bar, items for the bar's
    // original buttons that are not on it, and the reset item. TRUE when the
    // menu was such a list, and for a sub-menu one level below a chevron's
    // menu, which keeps the items the chevron gave it (its "添加或删除按钮"
    // sub-menu holds the bars' lists). A popup menu two levels below the
    // options menu of a floating bar's mini frame is the list of that bar.
    BOOL OnShowCustomizeList(CQelPPopupMenu* pMenuPopup);
    // Fills the menu with the list of the bar and makes the bar the items' target.
    void FillCustomizeList(CQelPPopupMenu* pMenuPopup, CQelPToolBar* pBar);
    // Adds the items of the bar's original buttons that are not on it, with
    // their index among the original items; answers how many were added.
    virtual int AddOriginalItems(CQelPPopupMenu* pMenuPopup, CQelPToolBar* pBar);

    // ---- Detached frames and the hidden menu bar on the keys (CQelPFrameImplRouting.cpp) ----
    // The remembered, else the active detached MDI frame; NULL when none or
    // gone. An iconic frame passes keys on only while there is one.
    static CQelPMDIFrameWnd* GetDetachedOrMDIFrame();
    // The menu bar when it is in hidden mode and not visible, outside
    // full-screen and print-preview mode; NULL otherwise.
    CQelPMenuBar* GetHiddenMenuBar() const;
    // The hidden menu bar is shown for keyboard use: shown (not delayed,
    // activated), focused and marked shown temporarily.
    void ShowHiddenMenuBar(CQelPMenuBar* pMenuBar);
};

// The message-map entries of the frames' mouse forwarders: the frame class
// has its implementation as m_Impl.
#define ON_QELP_FRAME_MOUSE_FORWARDER(msg) \
    AFX_WM_ENTRY(msg, c_.lResult = p_->m_Impl.OnForwardedMouseMessage(msg, AFX_PT_); return TRUE;)
#define ON_QELP_FRAME_MOUSE_FORWARDERS() \
    ON_QELP_FRAME_MOUSE_FORWARDER(WM_NCHITTEST) \
    ON_QELP_FRAME_MOUSE_FORWARDER(WM_MOUSEMOVE) \
    ON_QELP_FRAME_MOUSE_FORWARDER(WM_LBUTTONDOWN) \
    ON_QELP_FRAME_MOUSE_FORWARDER(WM_LBUTTONUP)

// Every library frame window of the process, in creation order (from its
// WM_CREATE to its WM_DESTROY).
extern CList<CWnd*, CWnd*> QelFrameList;
void QelAddToFrameList(CWnd* pFrame);
void QelRemoveFromFrameList(CWnd* pFrame);
// A frame on its way out destroys its children other than hwndKeep (the MDI
// client of an MDI frame; NULL: none), every other child first and the
// sliders last (their panes ask them on the way out).
void QelDestroyFrameChildren(CWnd* pFrame, HWND hwndKeep = NULL);
