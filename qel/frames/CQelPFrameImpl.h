// CQelPFrameImpl: the implementation object that every library SDI and MDI
// frame window embeds. Every implementation is kept in the process-wide list
// QelAllFrameImpls while it lives, so that a look change can reach every
// library frame; its first member is its frame window. This build carries that
// membership, the frame's ribbon bar and the popup menu side of the frame
// (which menu is open, whether one may open, how one closed, the mouse
// hook and the keys of open menus); frames and docking complete it with the
// frame's non-client painting, docking and the menu bar.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include <memory>

class CQelPDockManager;
class CQelPMenuBar;
class CQelPPopupMenu;
class CQelPRibbonBar;
class CQelPToolBar;
class CQelPToolbarMenuButton;

class CQelPFrameImpl {
public:
    explicit CQelPFrameImpl(CWnd* pFrame);
    virtual ~CQelPFrameImpl();

    CWnd* m_pFrame;                    // the frame window
    CQelPRibbonBar* m_pRibbonBar;      // the ribbon bar that replaces the caption, or NULL
    BOOL m_bNoRegion;                  // the frame keeps no window region
    CQelPDockManager* m_pDockManager;  // the frame's dock manager (bound before the window is made)

    // ---- Popup menus ----
    // A popup menu asks to open: it becomes the process-wide active menu.
    BOOL OnShowPopupMenu(CQelPPopupMenu* pMenuPopup);
    // A popup menu is being destroyed: it is forgotten as the active menu.
    void OnClosePopupMenu(CQelPPopupMenu* pMenuPopup);
    // The image of a menu item drawn by the frame's ribbon bar; FALSE here.
    BOOL OnDrawMenuImage(CDC* pDC, const CQelPToolbarMenuButton* pMenuButton, const CRect& rectImage);

    BOOL m_bMenuClosedByEscape;  // the last popup menu that closed was closed by Escape

    // ---- Menu bar ----
    // The bar registers itself when its window is made: it shows the frame's
    // menu (its default menu), which leaves the frame.
    void SetMenuBar(CQelPMenuBar* pMenuBar);
    // An MDI frame's menu update: the active child's menu, else the given
    // menu, else the default menu goes to the bar; FALSE without a bar.
    BOOL OnUpdateFrameMenu(HMENU hMenuAlt);
    // An MDI frame's position changed: the bar shows the maximized child's
    // buttons or none.
    void OnChangeMDIMaximize();
    // The frame's own menu bar, made when the frame has a window menu and a
    // dock manager (WS_CHILD | WS_VISIBLE | CBRS_GRIPPER | CBRS_TOP |
    // CBRS_HIDE_INPLACE, id 0xE806); the bar registers itself. NULL when
    // there is nothing to make or the window cannot be made.
    CQelPMenuBar* CreateAutoMenuBar();

    CQelPMenuBar* m_pMenuBar = NULL;               // the registered menu bar, or NULL
    HMENU m_hDefaultMenu = NULL;                   // the frame's default menu
    UINT m_nIDDefaultResource = 0;                 // its resource id
    std::unique_ptr<CQelPMenuBar> m_pAutoMenuBar;  // the bar CreateAutoMenuBar made

    // ---- Open popup menus: mouse hook and keys (CQelPFrameImplMenus.cpp) ----
    // While a menu of the frame is open the frame holds a thread mouse hook:
    // a press outside the open menus closes them, a move outside them and
    // outside the bars of their chain reaches no window. The frame passes
    // the keys of an open menu to it.
    //
    // An accepted menu: the hook is held and, with the popup menus'
    // focus-owner-bar option, the toolbar that opened the chain takes the focus.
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
    // The frame's messages while a menu is open (its PreTranslateMessage):
    // keys go to the active menu; TRUE when taken.
    BOOL ProcessMenuMessage(MSG* pMsg);
    // Whether the thread's menu mouse hook is held now.
    static BOOL IsMenuMouseHookHeld();
    static LRESULT CALLBACK MenuMouseHookProc(int nCode, WPARAM wParam, LPARAM lParam);

    // ---- Pane navigation (CQelPFrameImplPanes.cpp) ----
    // The focus goes to the next (previous) of the view and the visible,
    // enabled docking panes of the dock manager, wrapping around; nothing
    // with fewer than two of them or without a dock manager.
    void NavigatePanes(BOOL bPrevious);

    // ---- Quick customize lists (CQelPFrameImplCustomize.cpp) ----
    // A popup menu that opens two levels below a chevron's menu is the list
    // of one toolbar (the bar whose control id its first item names, with
    // quick customization on; else the chevron's bar): its items become one
    // CQelPCustomizeMenuButton per button of that bar, items for the bar's
    // original buttons that are not on it, and the reset item. TRUE when the
    // menu was such a list.
    BOOL OnShowCustomizeList(CQelPPopupMenu* pMenuPopup);
    // Fills the menu with the list of the bar and makes the bar the items' target.
    void FillCustomizeList(CQelPPopupMenu* pMenuPopup, CQelPToolBar* pBar);
    // Adds the items of the bar's original buttons that are not on it, with
    // their index among the original items; answers how many were added.
    virtual int AddOriginalItems(CQelPPopupMenu* pMenuPopup, CQelPToolBar* pBar);
};

// Every frame implementation of the process, in creation order.
extern CList<CQelPFrameImpl*, CQelPFrameImpl*> QelAllFrameImpls;
