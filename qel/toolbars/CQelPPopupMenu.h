// CQelPPopupMenu: the library's popup menu window, a borderless top-level
// mini frame that embeds one item bar (CQelPPopupMenuBar) and shows the items
// of a menu handle as buttons drawn by the visual manager. It is created on
// the heap by its opener at a screen point and deletes itself when its window
// goes (a menu whose creation failed never deletes itself: its opener deletes
// it, once).
//
// It owns the window side of a menu: placement in one column inside the work
// area of its monitor (flipping a sub-menu to the left of its item when there
// is no room on the right), its border, the keys at menu level, the chain of
// open sub-menus and the rules by which they close (a chosen command closes
// the whole chain, Escape and Left close one level), the one process-wide
// active popup menu (QelActivePopupMenu) and telling a library dialog that
// owns it when it opens and closes.
//
// In list mode (the drop-down list) a menu cut by its maximum height to
// whole rows scrolls with a vertical scroll bar and the mouse wheel, and a
// menu enabled for it can be made higher or lower with its resize bar.
//
// A derived popup may host a bar of its own (GetMenuBar) that it creates in
// its WM_CREATE and places with PlaceOnScreen; every placement, key and
// closing rule then works on that bar.
//
// This build carries that core. The opening animation, drawn and layered
// shadows (UpdateShadow does nothing yet), scroll buttons outside list mode,
// resizing in width, tear-off, the logo band, quick customization, the menu
// hash and recent files, user tools in menus, menu sounds and accessibility
// come with the toolbars subsystem.
#pragma once
#include <afxwin.h>

#include "CQelPPopupMenuBar.h"
#include "CQelPScrollBar.h"

class CQelPToolbarMenuButton;

class CQelPPopupMenu : public CMiniFrameWnd {
    DECLARE_SERIAL(CQelPPopupMenu)
public:
    // What lies under a screen point (HitTest).
    enum MenuHit {
        MENU_HIT_BODY = 0,
        MENU_HIT_SHADOW_RIGHT = 1,
        MENU_HIT_SHADOW_BOTTOM = 2,
        MENU_HIT_LOGO = 3,
        MENU_HIT_OUTSIDE = 4,
        MENU_HIT_RESIZE_BAR = 5,
    };

    CQelPPopupMenu();
    ~CQelPPopupMenu() override;

    // Creates, fills, places and shows the menu at (x, y) in screen
    // coordinates; (-1, -1) opens it 5 pixels right of and below the
    // parent's client origin. With bOwnMessage the commands go to the parent
    // window itself. FALSE when the window cannot be made or the menu has
    // no place to open; the object then stays with the caller.
    virtual BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE);

    // The popup menus' animation type (999: from the system, see
    // GetAnimationType) and its value now: 0 none, 2 slide, 3 fade.
    static int m_nAnimationType;
    static int GetAnimationType();

    // The menu shown now (the deepest open one), or NULL.
    static CQelPPopupMenu* GetActiveMenu();
    // Makes a menu the active one for a top-level frame (NULL: none).
    static BOOL ActivatePopupMenu(CWnd* pTopFrame, CQelPPopupMenu* pMenu);
    // Tells the owning library dialog that the menu opened or closed.
    BOOL SetActiveMenu(BOOL bActive);
    // Closes this menu; a sub-menu gives the keyboard back to its parent.
    void CloseMenu(BOOL bSetFocus = FALSE);

    // The bar the popup hosts: its own item bar, or the bar of a derived
    // popup (colour bar, calculator) that creates it in its WM_CREATE.
    virtual CQelPPopupMenuBar* GetMenuBar() { return &m_wndMenuBar; }
    // Sizes the popup around its bar and places it inside the work area of
    // its monitor. A bar created hidden is shown when Create shows the popup.
    void PlaceOnScreen(BOOL bNotify = TRUE);
    // The window and rectangle the popup must not cover; the base: the
    // parent item's rectangle in its bar; NULL when there is none.
    virtual CWnd* GetOwnerArea(CRect& rect) { return GetParentArea(rect); }
    // The window and rectangle of what opened the menu (the parent item in
    // its bar's client coordinates); NULL, rect unchanged, when none.
    virtual CWnd* GetParentArea(CRect& rect);
    int HitTest(CPoint ptScreen) const;
    BOOL IsMenuLocked() const { return Bar()->m_bLocked; }
    virtual BOOL IsRibbonMiniToolbar() const { return FALSE; }
    virtual BOOL IsExecutingCommand() { return Bar()->m_bExecutingCommand; }
    virtual BOOL IsListMode() const { return Bar()->m_bListMode; }
    CQelPPopupMenu* GetParentPopupMenu() const;
    CQelPToolBar* GetOwnerToolBar() const;
    CQelPToolbarMenuButton* GetHotMenuItem();
    int GetMenuItemCount() const { return Bar()->GetCount(); }
    CQelPToolbarButton* GetMenuItem(int iIndex) const { return Bar()->GetButton(iIndex); }
    // Posts WM_SYSCOMMAND (0xF000-0xF1EF) or WM_COMMAND to the message window.
    BOOL PostCommandToMessageWindow(UINT uiCmd);
    // The keys of an open menu (Escape, Enter, the arrows, Home, End, Tab,
    // the page keys of a drop-down list, mnemonics).
    void OnKeyDown(UINT nChar, UINT nRepCnt = 1, UINT nFlags = 0);
    // The placement: size around the bar, one column inside the work area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // The tear-off bar of the menu; menus cannot be torn off in this build.
    virtual CQelPToolBar* MakeTearOffBar(CWnd* pFrame, UINT uiID, LPCTSTR lpszName) { return NULL; }

    // ---- Hooks the drop-down list overrides --------------------------------
    // A click outside that closes the menu goes on to the window under it.
    virtual BOOL PassesOutsideClick() { return TRUE; }
    // A key forwarded to the menu also goes on to the focused window.
    virtual BOOL HasOwnerFocus() { return FALSE; }
    // A command was chosen in list mode.
    virtual void OnChooseItem(UINT uiID) {}
    // The highlighted item changed in list mode.
    virtual void OnChangeHighlight(int iHot) {}
    // The items' font; NULL: the default menu font.
    virtual CFont* GetItemFont() { return NULL; }
    // List mode: an item's size (0, 0: the menu's own measure) and its
    // drawing (FALSE: the menu's own) after the highlight.
    virtual CSize OnGetListItemSize(CDC* pDC, CQelPToolbarMenuButton* pItem, int cx, int cy) { return CSize(0, 0); }
    virtual BOOL OnDrawListItem(CDC* pDC, CQelPToolbarMenuButton* pItem, BOOL bHighlight) { return FALSE; }

    // ---- List-mode scrolling and resizing ------------------------------------
    // Makes the height resizable from a resize bar, never below nMinHeight.
    void EnableHeightResize(int nMinHeight);
    // Creates, places and fills the list-mode scroll bar.
    void UpdateScrollBar();
    // The shadow follows the window (no drawn shadow in this build).
    void UpdateShadow(LPRECT lprectScreen = NULL) {}
    BOOL IsScrollable() const { return m_bScrollable; }
    CScrollBar* GetListScrollBar() { return m_wndScrollBarList.GetSafeHwnd() != NULL ? &m_wndScrollBarList : NULL; }
    CRect GetResizeBarRect() const { return m_rectResize; }
    // The resize loop: the height follows the cursor until the button is released.
    void TrackResize();

    // ---- Set by the opener before Create -------------------------------------
    void SetAutoDestroy(BOOL bAutoDestroy) { m_bAutoDestroyMenu = bAutoDestroy; }
    void SetMessageWnd(CWnd* pMsgWnd) { m_pMessageWnd = pMsgWnd; }
    void SetTrackMode(BOOL bTrackMode) { m_bTrackMode = bTrackMode; }
    void SetRightAlign(BOOL bRightAlign) { m_bRightAlign = bRightAlign; }
    void SetOption(int nOption) { m_nOption = nOption; }
    // Remembers the window rectangle of a tracked menu (nothing to keep here).
    void SaveState() {}
    HMENU GetHMenu() const { return m_hMenu; }
    BOOL IsIdle() const { return TRUE; }

    BOOL m_bCloseParent;                   // destroying this menu closes its parent (the cascade)
    CWnd* m_pMessageWnd;                   // receives the commands
    CQelPToolbarMenuButton* m_pParentBtn;  // the item that opened this menu
    int m_iDropDirection;                  // 0 free, 1 below, 2 above, 3 right, 4 left of the owner
    BOOL m_bTrackMode;                     // tracked by the context-menu manager
    BOOL m_bRightAlign;                    // x is the menu's right edge
    BOOL m_bListMode;                      // a drop-down list (copied into the bar)
    BOOL m_bClosedByEscape;                // Escape closed the menu
    int m_iMaxWidth;                       // item bar's maximum width, -1 none
    int m_iMaxHeight;                      // -1: none; else cut to whole rows and scrolled
    BOOL m_bScrollable;                    // the items do not all fit
    BOOL m_bResizable;                     // the height can be changed with the resize bar
    int m_iMinResizeHeight;                // lower bound of a resized height
    BOOL m_bIsResizeBarOnTop;              // the bar stands above the items
    BOOL m_bResizing;                      // the resize loop runs
    BOOL m_bWasResized;                    // the user sized the menu: m_sizeUser holds
    CSize m_sizeUser;                      // the size the user gave

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    LRESULT OnNcHitTest(CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    LRESULT OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

    virtual BOOL FillItems();
    void PlaceItemBar();
    int GetBorderSize() const;

    CQelPPopupMenuBar m_wndMenuBar;     // the items
    HMENU m_hMenu;                      // the menu shown
    BOOL m_bAutoDestroyMenu;            // destroy m_hMenu with the object
    CPoint m_ptLocation;                // anchor, screen coordinates
    CPoint m_ptLocationInitial;         // the anchor after Create defaulted it
    CSize m_FinalSize;                  // the menu's size
    BOOL m_bClosing;                    // CloseMenu has started
    BOOL m_bInCreate;                   // Create runs: a failed window leaves the object alone
    int m_nOption;                      // option value of the creator
    CQelPScrollBar m_wndScrollBarList;  // list mode: the vertical scroll bar, child id 1
    CRect m_rectResize;                 // the resize bar, client coordinates; empty without one

    // The largest first visible row.
    int GetMaxScrollOffset();
    CQelPPopupMenuBar* Bar() const { return const_cast<CQelPPopupMenu*>(this)->GetMenuBar(); }
};

// The popup menu shown now (written by the dialogs' and frames' hooks and by
// ActivatePopupMenu).
extern CQelPPopupMenu* QelActivePopupMenu;

// The toolbar option "MenuShadows" (TRUE by default), for the menus' shadows
// that come with the rest of the toolbars subsystem. The desktop-alert window
// switches it off while its options menu is shown.
extern BOOL QelMenuShadows;
