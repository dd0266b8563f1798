// CQelPPopupMenuBar: the item bar of a popup menu, the one child window of
// every CQelPPopupMenu. Its buttons are the menu's items
// (CQelPToolbarMenuButton), stacked top to bottom in columns, separators as
// horizontal lines. It imports the items from a menu handle and exports them
// back, measures itself for the popup's placement, places the items, tracks
// the hot item by mouse and keys, opens sub-menus on a click, Enter or Right,
// and runs the chosen command, which closes the whole chain of menus.
//
// The hot item's status prompt goes to the command target. The bar is also
// the base of bars that popups host in its place (colour bar, calculator):
// they take its keys (OnBarKey), highlight (OnChangeHot) and lock
// (SetLocked).
//
// This build carries that core. The delayed opening of sub-menus on hover
// (the menu show delay), hiding of rarely used commands, palette mode,
// customization, tear-off ids, recent files and user tools in menus and
// accessibility come with the toolbars subsystem.
#pragma once
#include "CQelPToolBar.h"

class CQelPPopupMenu;
class CQelPToolbarMenuButton;

class CQelPPopupMenuBar : public CQelPToolBar {
    DECLARE_SERIAL(CQelPPopupMenuBar)
public:
    CQelPPopupMenuBar();
    ~CQelPPopupMenuBar() override;

    // Builds the items from a menu handle (a NULL or invalid handle leaves
    // the bar empty). A menu never starts or ends with a separator and never
    // shows two in a row.
    virtual void LoadFromMenu(HMENU hMenu, BOOL bShowAll = TRUE);
    // A new menu handle made from the items; the caller owns it.
    virtual HMENU BuildMenu();
    // The bar's size for the popup's placement.
    virtual CSize CalcCurrentSize();
    // Places the items in the client area.
    void AdjustLocations() override;
    void AdjustLayout() override;
    int GetRowHeight();
    virtual CSize GetEmptyMenuSize() const { return CSize(50, 20); }

    // Runs a chosen command (0: none) and closes the chain of menus.
    void ExecuteMenuCommand(UINT uiID, CQelPToolbarButton* pItem);
    // Releases an item: runs its command, opens its sub-menu or refuses.
    BOOL OnSendCommand(CQelPToolbarButton* pButton) override;
    void SetExecutingCommand(BOOL bSet);
    // The keys of an open menu; TRUE when taken.
    BOOL OnBarKey(UINT nKey) override;
    void OnChangeHot(int iHot) override;
    // The bar of the menu chain under a screen point, else NULL.
    CQelPToolBar* FindMenuBarAtPoint(CPoint ptScreen);
    // Drops a sub-menu that waits on the delay timer to open.
    void CancelDelayedSubMenu();
    // Locks this bar and the bars of every parent menu (locked menus stay
    // open when the user clicks outside).
    void SetLocked(BOOL bLocked);
    CQelPPopupMenu* GetPopupMenu() const;
    CWnd* GetCommandTarget() const override;
    CFont* GetPaintFont() override;
    // A popup's bar is not a toolbar of the customization pages.
    BOOL IsListedOnToolbarsPage() const override { return FALSE; }
    // The popup menu sizes the bar; a look change only repaints it.
    void UpdateSize(BOOL) override {}
    void OnChangeVisualManager() override;
    // The menu's background in the look's menu background colour.
    void OnFillBackground(CDC* pDC) override;

    BOOL m_bTrackMode;                                  // the context-menu manager tracks the menu
    BOOL m_bListMode;                                   // the list of a drop-down list: choices go to the popup
    BOOL m_bDropDownListMode;                           // set by the drop-down list: page keys move by a page
    BOOL m_bExecutingCommand;                           // a chosen command runs now
    BOOL m_bReleaseMayExecute;                          // a button release over an item may run it
    BOOL m_bAllCommandsShown;                           // no rarely used command was left out
    BOOL m_bWindowBackground = FALSE;                   // the look fills the bar with the window brush
    int m_iMinWidth;                                    // lower bound of the width, -1 none
    int m_iMaxWidth;                                    // upper bound of the width, -1 none
    UINT m_uiDefaultItem;                               // the default item's command, 0 none
    CQelPToolbarMenuButton* m_pDelayedPopupMenuButton;  // sub-menu waiting on timer 2
    CUIntArray m_arColumns;                             // right edges of the columns (CalcCurrentSize)
    int m_iOffset;                                      // list mode: first visible row
    int m_iVisibleRows;                                 // list mode: rows the bar shows, 0 before a scroll bar

    // List mode: scrolls so that the item stands among the visible rows.
    void EnsureVisible(int iIndex);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }
    // The bar has no non-client area: its client rectangle is its window rectangle.
    afx_msg void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {}
    afx_msg void OnNcPaint() {}
    DECLARE_MESSAGE_MAP()

    // Moves the highlight by a step over the items that are not separators.
    void MoveHot(int nStep, BOOL bFromEnd = FALSE);
    // Opens the hot item's sub-menu and highlights its first item.
    BOOL OpenHotSubMenu(BOOL bSelectFirst);
    int m_iRowHeight;  // computed at layout, 0 until then
};
