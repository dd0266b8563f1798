// CQelPRibbonPanelMenu: the popup window of ribbon popups, a library popup
// menu (CQelPPopupMenu) whose bar is a CQelPRibbonPanelMenuBar that shows one
// panel instead of a list of toolbar buttons. This build carries the menu a
// button opens over its sub-items: the bar of copies laid out as a menu, the
// placement, opening and closing rules of the popup menu, the layered shadow
// window that the popup menu gives every ribbon element's menu, and the
// closing of a parent ribbon menu after a command in one of its sub-menus.
// A click outside that closes a ribbon menu ends there: it is not passed on
// to the window under it (a mini toolbar's is).
//
// It also carries the popup of a collapsed panel, and passes the keys to
// the panel its bar shows before the popup menu's own handling.
//
// It carries the popup of a gallery too (CQelPRibbonPanelMenuBarGallery.cpp),
// and the application menu (a copy of the main panel, whose layout places
// its parts), the popup of a minimized ribbon's category (a copy of the
// category at the size given; when Escape closes it the keyboard focus goes
// back to the application's main window) and the quick access overflow in
// menu-bar mode. A button's menu taller than the room on the screen scrolls
// by rows: its scroll buttons and the wheel move the first row shown. The
// wheel scrolls a gallery popup's scroll bar one line per wheel step instead
// (a wheel message that comes while one is handled is dropped).
#pragma once
#include "CQelPPopupMenu.h"
#include "CQelPRibbonPanelMenuBar.h"

class CQelPRibbonButton;
class CQelPRibbonCategory;
class CQelPRibbonPanel;
class CQelPRibbonPaletteButton;

class CQelPRibbonPanelMenu : public CQelPPopupMenu {
    DECLARE_DYNCREATE(CQelPRibbonPanelMenu)
public:
    // A menu whose bar shows a new empty panel (created by class).
    CQelPRibbonPanelMenu();
    // The menu of a button's sub-items (copies of them, one per row); it may
    // scroll when it is taller than the room on the screen.
    explicit CQelPRibbonPanelMenu(CQelPRibbonButton* pButton);
    // The popup of a collapsed panel: a copy of the panel at its full size.
    explicit CQelPRibbonPanelMenu(CQelPRibbonPanel* pPanel);
    // A popup of copies of the elements, laid out as a toolbar with bToolbar.
    CQelPRibbonPanelMenu(CWnd* pOwner, const CQelPRibbonElementArray& arElements, BOOL bToolbar);
    ~CQelPRibbonPanelMenu() override;
    // The popup of a gallery (CQelPRibbonPanelMenuBarGallery.cpp): its grid
    // with the menu items around it; it may scroll, and it is resizable
    // from its natural size plus the border when the gallery asks.
    explicit CQelPRibbonPanelMenu(CQelPRibbonPaletteButton* pGallery);

    // The popup of a minimized ribbon's category: a copy of it at the size.
    CQelPRibbonPanelMenu(CQelPRibbonCategory* pCategory, CSize size);

    CQelPPopupMenuBar* GetMenuBar() override { return &m_wndRibbonBar; }
    CQelPRibbonPanelMenuBar* GetPanelMenuBar() { return &m_wndRibbonBar; }
    // TRUE once a command was chosen in one of its sub-menus, and always for
    // the application menu: the sub-menu takes this menu with it when it
    // closes.
    BOOL ClosesWithSubMenu() override { return m_bCloseWithSubMenu || m_wndRibbonBar.IsMainPanelMenu(); }
    void SetCloseWithSubMenu(BOOL bSet) { m_bCloseWithSubMenu = bSet; }
    // A click outside that closes the popup is passed on to the window under
    // it only for a mini toolbar (not in menu-bar mode).
    BOOL PassesClosingClick() override { return m_wndRibbonBar.IsMiniToolbar() && !m_wndRibbonBar.IsMenuBarMode(); }
    // A nested menu answers these two queries from the popup menu it opened
    // from; a menu without one gives the popup menu's answer and FALSE.
    BOOL IsListMode() const override;
    BOOL IsChildEditFocused() override;
    // The popup menu's border, then the bar's part over it (the application
    // menu's button).
    void PaintFrame(CDC* pDC) override;
    // A row of the menu (the first one's height; the text height of the
    // display record without rows): the step of a sliding opening.
    int GetItemHeight() override;
    // The highlighted element of the bar changed (NULL: none).
    virtual void OnHighlightChanged(CQelPBaseRibbonElement* /*pElement*/) {}
    // The scroll buttons follow the rows the panel's layout left out.
    void RecalcLayout(BOOL bNotify = TRUE) override;
    // A borderless menu: a flat look draws no border around it.
    BOOL IsBorderless() const { return m_bIsBorderless; }
    void SetBorderless(BOOL bSet) { m_bIsBorderless = bSet; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
    // Up: the bar's first visible row is not the first. Down: always
    // without a panel (a whole category), else while the panel's menu
    // layout left a row below the bar.
    BOOL CanScrollUp() override;
    BOOL CanScrollDown() override;
    // The panel of a button's menu, laid out as rows, or NULL.
    CQelPRibbonPanel* ScrolledRowsPanel();
    // A menu of rows keeps the popup menu's border; other panels take the
    // look's border of ribbon panel menus.
    int GetFrameBorderSize() const override;
    BOOL m_bIsBorderless = FALSE;  // the look may leave the border out
    BOOL m_bWheelBusy = FALSE;     // a wheel message is being handled

    CQelPRibbonPanelMenuBar m_wndRibbonBar;  // the bar that shows the panel
    BOOL m_bCloseWithSubMenu;                // a sub-menu's command closes this menu too
};
