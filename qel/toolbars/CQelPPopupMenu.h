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
// The window side (its own source files): the placement in full (flips
// above and to the left, right-to-left layouts, the logo band, the tear-off
// caption, the resize bar, a floating menu bar's directions), the drawn
// shadow and its refresh, the unfold, slide and fade openings, scroll
// buttons, resizing in width and height, and tearing a menu off into a
// toolbar. Filling reads the menu hash (a customized list) before the menu
// handle, puts the application's recent files and the user tools in place
// of their placeholder items, and plays the menu sounds; the library frames'
// show and close hooks decide and hear about every top-level opening, and the
// frame's logo hook draws the logo band. The window answers accessibility
// as a popup menu. The chevron's quick customize menus are filled in
// CQelPPopupMenuItems.cpp. A ribbon element that opens a menu is linked to
// it both ways (SetParentRibbonElement); the menu of a ribbon element (and
// the ribbon's mini toolbar) casts its shadow through a layered shadow
// window (CQelPShadowWnd) that follows it, instead of drawing it. Not
// carried: the look's connected sub-menus.
#pragma once
#include <afxwin.h>

#include <time.h>

#include "CQelPPopupMenuBar.h"
#include "CQelPScrollBar.h"

class CQelPBaseRibbonElement;
class CQelPMenuPage;
class CQelPShadowWnd;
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
        MENU_HIT_TEAROFF_CAPTION = 5,
    };

    CQelPPopupMenu();
    // A menu that the customization sheet's menu page shows for editing:
    // it has a caption with the title, and tells the page when it closes.
    CQelPPopupMenu(CQelPMenuPage* pCustPage, LPCTSTR lpszTitle);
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

    // Every menu opens right-to-left (FALSE; nothing in the library sets it).
    static BOOL m_bForceRTL;
    // The least width of every menu's item bar (0; nothing in the library sets it).
    static int m_nMinMenuWidth;

    // The menu shown now (the deepest open one), or NULL.
    static CQelPPopupMenu* GetActiveMenu();
    // While the ribbon mini toolbar is shown: the first menu from the active
    // one up through its parents that is marked shown with it; else NULL.
    static CQelPPopupMenu* FindFloatyMenu();
    // Makes a menu the active one for a top-level frame (NULL: none).
    static BOOL ActivatePopupMenu(CWnd* pTopFrame, CQelPPopupMenu* pMenu);
    // Tells the owning library dialog that the menu opened or closed.
    BOOL SetActiveMenu(BOOL bActive);
    // Closes this menu; a sub-menu gives the keyboard back to its parent.
    void CloseMenu(BOOL bSetFocus = FALSE);
    // In customization mode (or with bForce) the parent button rebuilds its
    // items from this menu's bar, and the parent menus do the same upwards.
    virtual void WriteBackItems(BOOL bForce = FALSE);
    // Reloads the menu with all its commands (Ctrl+Down, the show-all item).
    void ExpandToAllCommands();
    // Places the items again after they changed and repaints the menu,
    // the shadow window holding still meanwhile.
    void RefreshAfterItemsChange();
    BOOL HasOwnerButton() const { return m_pParentBtn != NULL; }
    // The ribbon element whose menu this is, linked both ways: the element's
    // dropped-down menu becomes this one. NULL drops only the menu's side
    // (the element leaves its dropped-down state itself). A menu that goes
    // away while it names the element tells the element, which leaves its
    // dropped-down state.
    void SetParentRibbonElement(CQelPBaseRibbonElement* pElement);
    CQelPBaseRibbonElement* GetParentRibbonElement() const { return m_pParentRibbonElement; }
    BOOL IsClosing() const { return m_bClosing; }

    // Accessibility of the menu window: a popup menu (0x0B) named after its
    // opener ("PopupMenu" without one); other child ids are the item bar's.
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT get_accChild(VARIANT varChild, IDispatch** ppdispChild) override;
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    // Keeps the tools-list entry of a menu when there are no user tools
    // (FALSE; nothing in the library sets it).
    static BOOL m_bKeepToolsPlaceholder;
    // The item bars send WM_MENUSELECT on every hot-item change (FALSE).
    static BOOL m_bSendMenuSelectMsg;
    // A library frame gives the focus to the toolbar that opened a menu
    // when it shows the menu (TRUE).
    static BOOL m_bFocusOwnerBar;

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
    // The ribbon's mini toolbar answers TRUE.
    virtual BOOL IsMiniToolbar() const { return FALSE; }
    // A sub-menu that closes after a command closes this menu too (the
    // ribbon's panel menus answer TRUE after a click on an element of a
    // sub-menu).
    virtual BOOL ClosesWithSubMenu() { return FALSE; }
    virtual BOOL IsExecutingCommand() { return Bar()->m_bExecutingCommand; }
    virtual BOOL IsListMode() const { return Bar()->m_bListMode; }
    CQelPPopupMenu* GetParentPopupMenu() const;
    CQelPToolBar* GetOwnerToolBar() const;
    CQelPToolbarMenuButton* GetHotMenuItem();
    int GetMenuItemCount() const { return Bar()->GetCount(); }
    CQelPToolbarButton* GetMenuItem(int iIndex) const { return Bar()->GetButton(iIndex); }
    // The items through the item bar: the insert operations answer the new
    // position or -1.
    int InsertItem(const CQelPToolbarButton& button, int iInsertAt = -1) {
        return Bar()->InsertButton(button, iInsertAt);
    }
    int InsertSeparator(int iInsertAt = -1) { return Bar()->InsertSeparator(iInsertAt); }
    BOOL RemoveItem(int iIndex) { return Bar()->RemoveButton(iIndex); }
    void RemoveAllItems() { Bar()->RemoveAllButtons(); }
    // Every item's cancel mode (the menu button runs it before a drag).
    void CancelItems();
    // The opening has ended and no scrolling runs.
    virtual BOOL IsAtRest() const { return m_bAnimationComplete && m_iScrollMode == 0; }
    // The accessible object of the window that owns the menu.
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    // Posts WM_SYSCOMMAND (0xF000-0xF1EF) or WM_COMMAND to the message window.
    BOOL PostCommandToMessageWindow(UINT uiCmd);
    // The keys of an open menu (Escape, Enter, the arrows, Home, End, Tab,
    // the page keys of a drop-down list, mnemonics). A menu that scrolls
    // brings the highlighted item into view after Up, Down, Home and End.
    void OnKeyDown(UINT nChar, UINT nRepCnt = 1, UINT nFlags = 0);
    // Scrolls a menu whose items do not fit so that the highlighted item
    // shows whole.
    void ScrollHighlightIntoView();
    // The placement: size around the bar, one column inside the work area.
    virtual void RecalcLayout(BOOL bNotify = TRUE);
    // The bar a torn-off menu becomes: a toolbar child of the frame with the
    // menu's items (no reserved command, no trailing separator); NULL without
    // a menu handle or when the bar cannot be created.
    virtual CQelPToolBar* BuildTearOffBar(CWnd* pFrame, UINT uiID, LPCTSTR lpszName);
    // The end of a popup's BuildTearOffBar that copies its bar: the new bar is
    // named, shows tooltips and docks on every side; one whose window could
    // not be made is deleted (NULL).
    static CQelPToolBar* FinishCopiedTearOffBar(CQelPToolBar* pBar, BOOL bCreated, LPCTSTR lpszName);

    // ---- Hooks the drop-down list overrides --------------------------------
    // A click outside that closes the menu goes on to the window under it.
    virtual BOOL PassesClosingClick() { return TRUE; }
    // A key forwarded to the menu also goes on to the focused window.
    virtual BOOL IsChildEditFocused() { return FALSE; }
    // A command was chosen in list mode.
    virtual void OnListItemChosen(UINT uiID) {}
    // The highlighted item changed in list mode.
    virtual void OnListHotItemChanged(int iHot) {}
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
    HMENU GetHMenu() const { return m_hMenu; }
    BOOL IsIdle() const { return TRUE; }

    BOOL m_bCloseParent;                             // destroying this menu closes its parent (the cascade)
    CWnd* m_pMessageWnd;                             // receives the commands
    CQelPMenuPage* m_pCustPage = NULL;               // the customization page that shows this menu, NULL none
    CString m_strCaption;                            // window title of a customization page's menu
    CQelPToolbarMenuButton* m_pParentBtn;            // the item that opened this menu
    CQelPBaseRibbonElement* m_pParentRibbonElement;  // the ribbon element that opened it, or NULL
    int m_iDropDirection;                            // 0 free, 1 below, 2 above, 3 right, 4 left of the owner
    BOOL m_bTrackMode;                               // tracked by the context-menu manager
    BOOL m_bRightAlign;                              // x is the menu's right edge
    BOOL m_bListMode;                                // a drop-down list (copied into the bar)
    BOOL m_bClosedByEscape;                          // Escape closed the menu
    int m_iMaxWidth;                                 // item bar's maximum width, -1 none
    int m_iMaxHeight;                                // -1: none; else cut to whole rows and scrolled
    BOOL m_bScrollable;                              // the items do not all fit
    BOOL m_bResizable;                               // the height can be changed with the resize bar
    int m_iMinResizeHeight;                          // lower bound of a resized height
    BOOL m_bIsResizeBarOnTop;                        // the bar stands above the items
    BOOL m_bResizing;                                // the resize loop runs
    BOOL m_bWasResized;                              // the user sized the menu: m_sizeUser holds
    CSize m_sizeUser;                                // the size the user gave
    BOOL m_bNotifyingHotItem = FALSE;                // a navigation key tells a list of its highlight
    BOOL m_bShown = FALSE;                           // the frame was painted since the window was last shown
    HWND m_hwndNotify = NULL;                        // recorded by the context-menu manager; not read here
    int m_nBarHeight = 0;                            // the item bar's area, set by PlaceItemBar
    BOOL m_bShownWithMiniToolbar = FALSE;            // shown together with the ribbon mini toolbar (never set here)

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnDestroy();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnActivateApp(BOOL bActive, DWORD dwThreadID);
    // Hiding the window clears m_bShown.
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    LRESULT OnNcHitTest(CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    LRESULT OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

    // Steps of the destruction: a floating bar's caption menu button that
    // opened a quick customize menu is released; a button dragged out of the
    // item bar by a move leaves it; the toolbar that opened the last menu of
    // a chain loses its highlight.
    void ReleaseCaptionMenuButton();
    void DropCustomizationDrag();
    void ResetOwnerHighlight(CWnd* pFrame, CQelPToolBar* pOwnerBar);

    virtual BOOL FillItems();
    // The application's recent files in place of the "Recent File" item.
    void InsertRecentFiles();
    // The user tools in place of the tools-list entry.
    void InsertUserTools();
    int GetBorderSize() const;
    // A key that moves the highlight: the item bar's (outside customization
    // mode, except a list's page keys), then the scroll into view and, in a
    // list, the highlight told.
    void NavigationKey(UINT nChar);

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

    // ==== Window side: placement, shadows ======================================
    // (CQelPPopupMenuPlacement.cpp, CQelPPopupMenuShadow.cpp)
public:
    // The work area of the monitor nearest to a point (the system work area
    // when there is no monitor); tests put a provider of their own here.
    static CRect (*s_pfnWorkArea)(CPoint pt);
    static CRect GetWorkArea(CPoint pt);
    // Places the item bar and the scroll buttons inside the window; TRUE when
    // something was invalidated.
    BOOL PlaceItemBar(BOOL bForce = TRUE);
    virtual int GetFrameBorderSize() const { return GetBorderSize(); }
    // The item bar's row height.
    virtual int GetItemHeight() { return Bar()->GetSafeHwnd() != NULL ? Bar()->GetRowHeight() : 0; }
    // A child's drop-down list is open: the whole screen counts as the menu.
    virtual BOOL IsChildListDropped() const { return FALSE; }
    // The items can scroll up (the first row is not shown) or down.
    virtual BOOL CanScrollUp();
    virtual BOOL CanScrollDown();
    // A menu of a customization page (sized only, with a caption's height more).
    virtual BOOL IsCustomizePane() const { return m_pCustPage != NULL; }
    // The menu's item shows a tear-off caption (the parent button carries a
    // tear-off id) and the customization mode is off.
    BOOL IsTearOffMenu() const;
    // Makes width and height resizable from a gripper (a minimum width below
    // 1: the height only); the minimum height includes the resize bar.
    void EnableResize(int nMinWidth, int nMinHeight);

    // Drawn shadow: refreshes the saved strips under the shadow that a changed
    // screen rectangle touches (NULL: both).
    void UpdateShadow(LPRECT lprectScreen = NULL);
    // UpdateShadow on the active menu and each of its parents, innermost first.
    static void UpdateAllShadows(LPRECT lprectScreen = NULL);
    // Drops the drawn shadow of a menu that would leave its top-level window
    // while shadows beyond the top window are off.
    void FitShadowToTopWindow(BOOL bKeepSize = FALSE);
    int GetShadowDepth() const { return m_iShadowSize; }
    // The layered shadow window of a ribbon menu, or NULL.
    CQelPShadowWnd* GetShadowWnd() const { return m_pWndShadow; }
    // The shadow window's alpha (the mini toolbar fades it with itself);
    // nothing without a shadow window or while its showing is deferred.
    void SetShadowTransparency(BYTE bAlpha);
    // The menu's size (the window is larger by the drawn shadow).
    CSize GetMenuSize() const { return m_FinalSize; }
    // The frame, border, resize bar, caption and drawn shadow of the menu.
    virtual void PaintFrame(CDC* pDC);

    // The logo band: its size (0: none), side (QelMenuLogoSide) and, for a
    // top or bottom band, whether the item bar's image column keeps its
    // gutter in the band.
    void SetLogo(int nSize, int nSide, BOOL bGutter = FALSE);
    // Draws the logo band: the frame's logo hook draws it; TRUE with any
    // top-level frame (the band is then the frame's), FALSE without one.
    virtual BOOL DrawLogo(CDC* pDC, const CRect& rectLogo);
    // The band of the logo inside the frame's border, painted.
    void PaintLogoBand(CDC* pDC, const CRect& rectInside);
    BOOL m_bLogoGutter = FALSE;  // a top or bottom band keeps the image column's gutter

    // The menus may cast their drawn shadow past their top-level window (TRUE).
    static BOOL m_bShadowBeyondTopWindow;

    int m_iMinResizeWidth;         // lower bound of a resized width; below 1: height only
    int m_iWorkAreaTopInset;       // the work area's top moves down by this
    BOOL m_bHeightTruncated;       // the height was cut
    BOOL m_bAnchorLeft;            // the opening grows from the left ...
    BOOL m_bAnchorTop;             // ... and from the top
    BOOL m_bNoAnimation;           // the menu never animates
    BOOL m_bAnimationComplete;     // the opening has ended (at once without an animation)
    int m_iLogoSize;               // the logo band, 0: none
    int m_nLogoLocation;           // QelMenuLogoSide
    CRect m_rectTearOffCaption;    // client coordinates, empty without one
    CToolTipCtrl m_wndTearOffTip;  // the caption's tooltip (tool 1)
    int m_iShadowSize;             // the drawn shadow's depth, 0: none
    CQelPShadowWnd* m_pWndShadow;  // layered shadow window of a ribbon menu (frees itself with its window), or NULL
    BOOL m_bShadowDeferred;        // the shadow window shows when the unfold or slide opening ends
    CBitmap m_bmpShadowRight;      // screen contents under the right strip
    CBitmap m_bmpShadowBottom;     // screen contents under the bottom strip
    BOOL m_bLayoutSuspended;       // the shadow is being refreshed: no placement
    BOOL m_bShownTemporarily;      // the owner repaints while the menu is placed
    CRect m_rectScrollUp;          // scroll buttons, client coordinates
    CRect m_rectScrollDn;
    int m_iScrollBtnHeight;
    int m_iScrollMode;  // -1 up, 1 down, 0 none

    // ---- Opening animation (CQelPPopupMenuAnimation.cpp) ----
    // The animation type in force for every menu: the class-wide type with
    // 999 resolved, none on a remote display and for a fade at 8 bits per
    // pixel or fewer. (The class-wide type itself keeps the user's stored
    // choice: the screen's limits are not written over it.)
    static int GetResolvedAnimationType();
    // The animation this menu opens with: the resolved type, none without
    // animation and in customization mode.
    int GetMenuAnimationType() const;
    // Whole animation steps in an elapsed time: (int)(elapsed / speed + 0.5).
    static int AnimationSteps(clock_t elapsed, UINT uiSpeed);
    // Advances the revealed size or fade percent by steps; TRUE when complete.
    static BOOL AdvanceAnimation(int nType, int nSteps, int cxColumn, int cyItem, CSize sizeMenu, int nShadow,
                                 CSize& sizeAnimated, int& nFadePercent);
    // Paints one frame of the opening into pDC.
    virtual void PaintAnimationFrame(CDC* pDC);
    static UINT m_AnimationSpeed;  // period of the animation timer, ms (15)
    CSize m_AnimSize;              // the revealed part
    int m_iFadePercent;            // fade: the menu's weight, percent
    clock_t m_clockLastAnimTick;   // this menu's last animation step
    HBITMAP m_bmpAnimBack;         // what lay under the menu
    HBITMAP m_bmpAnimMenu;         // the complete menu
    HBITMAP m_bmpAnimBlend;        // fade: the blend shown
    COLORREF* m_pAnimBack;
    COLORREF* m_pAnimMenu;
    COLORREF* m_pAnimBlend;

    // ---- Scroll buttons, resizing, tear-off (CQelPPopupMenuScroll.cpp) ----
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Tears the menu off at a client point: the bar of the parent button's
    // tear-off id is built (or an existing one is moved there) and floated.
    virtual void StartTearOff(CPoint ptClient);
    // Commands never put on a tear-off bar: recent files, system commands,
    // ids from 0xFF00 and OLE verbs.
    static BOOL IsReservedCommand(UINT uiCmd);
    BOOL m_bTearOffTracking;    // the caption is pressed
    BOOL m_bTearOffCaptionHot;  // the caption is highlighted
    // The floating bar of a tear-off follows the cursor in its mini frame
    // until the button goes up (kept) or the drag is cancelled: a bar made
    // for the tear-off then goes again, one that existed before (bKeepBar)
    // stays; TRUE when kept.
    BOOL TrackTearOffDrag(CQelPToolBar* pBar, BOOL bKeepBar = FALSE);
    CQelPToolbarMenuButton* GetParentButton() const { return m_pParentBtn; }

protected:
    void OnScrollTimer();
    // A cursor over a scroll button that can scroll starts timer 2.
    void HoverScrollButtons(CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Starts the opening animation (or shows the item bar at once).
    void StartAnimation();
    void OnAnimationTimer();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    void FreeAnimationBitmaps();
    // The shadow depth the menu takes when it opens.
    void ResetShadow();
    // A ribbon element's menu or the mini toolbar takes a shadow window in
    // place of the drawn shadow (at window creation).
    void CreateShadowWindow();
    // The shadow window goes with the menu window.
    void DestroyShadowWindow();
    // The shadow window follows the menu's moves, sizes, showing and hiding.
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    // Parts of the placement input that come from the windows around the menu.
    void FillPlacementRelatives(struct QelMenuPlacementInput& in);
    // The look joins sub-menus to their items, and this is a sub-menu whose
    // item draws the sub-menu glyph.
    BOOL ConnectsToParentItem() const;
    // ==== end of the window side block =======================================

    // ==== Quick customize: filling a menu by items, the chevron's menus =========
    // (CQelPPopupMenuItems.cpp)
public:
    // (The items are inserted and removed through InsertItem and its kin
    // above; they work before the window exists.)
    // The chevron's menu (or a floating bar's caption menu) switches the
    // recently-used menus off until it closes.
    void EnterQuickCustomize();
    BOOL IsQuickCustomize() const { return m_bQuickCustomize; }
    // 2 an ordinary menu, 1 a chevron's customize menu, 0 a toolbar's list
    // of buttons with a check column.
    int m_nMenuKind = 2;

protected:
    BOOL m_bQuickCustomize = FALSE;         // EnterQuickCustomize ran
    static BOOL m_bSavedRecentlyUsedMenus;  // the option while a quick customize menu is open
    // ==== end of the quick customize block =====================================
};

// The popup menu shown now (written by the dialogs' and frames' hooks and by
// ActivatePopupMenu).
extern CQelPPopupMenu* QelActivePopupMenu;

// The toolbar option "MenuShadows" (TRUE by default): popup menus draw their
// shadows (CQelPPopupMenuShadow.cpp). The desktop-alert window switches it
// off while its options menu is shown.
extern BOOL QelMenuShadows;

// The menu options of the toolbar settings ("RecentlyUsedMenus",
// "ShowAllMenusAfterDelay"; TRUE by default) and the state in which a menu
// opened from the menu bar shows all its commands (FALSE while no menu
// expanded); the menu bar and the toolbar settings keep them.
extern BOOL QelRecentlyUsedMenus;
extern BOOL QelShowAllMenusAfterDelay;
extern BOOL QelShowAllCommands;
