// CQelPFrameImpl: the implementation object that every library SDI and MDI
// frame window embeds. Every implementation is kept in the process-wide list
// QelAllFrameImpls while it lives, so that a look change can reach every
// library frame; its first member is its frame window. This build carries that
// membership, the frame's ribbon bar and the popup menu side of the frame
// (which menu is open, whether one may open, how one closed); frames and
// docking complete it with the frame's non-client painting, docking, the
// menu bar and the mouse and key hooks of open menus.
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
