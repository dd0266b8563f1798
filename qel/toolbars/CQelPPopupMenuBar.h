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
// they take its keys (ProcessKey), highlight (OnChangeHot) and lock
// (SetLocked).
//
// Hovering an item with a sub-menu opens it after the menu show delay, and
// leaving it closes it after the same delay unless the mouse comes back or
// enters the sub-menu; a key closes at once. With recently used menus on a
// menu leaves out rarely used commands (their mnemonics still run them).
// Items carry their tear-off ids to and from menu handles; a palette parent
// gives plain image buttons; a locked related toolbar lends its images. In
// customize mode the bar takes dropped buttons as menu items, shows where
// they go and answers the text and image commands of an item's context menu;
// the toolbar's customize mode drives the drag and the menu. Rarely used
// items of a menu that shows all commands are marked in bands; items have
// status prompts, tooltips and an idle update of their states; the bar and
// its items answer accessibility; the items of a quick customize list
// (CQelPCustomizeMenuButton) take their own clicks. Not carried: split items,
// which only the ribbon's menus have and the ribbon completes.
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
    // Fills the original items from the first sub-menu of a menu resource;
    // FALSE without a workspace that tracks resources or without the menu.
    BOOL BuildOriginalItems(UINT uiMenuResID);
    // The window told WM_INITMENUPOPUP before the items are read.
    CWnd* GetNotifyWindow() const;
    // Whether loading with bShowAll leaves rarely used commands out.
    BOOL HidesRarelyUsedCommands(BOOL bShowAll) const;
    // The bar's size for the popup's placement.
    virtual CSize CalcCurrentSize();
    // The toolbar's size question (asked, for instance, when a torn-off bar
    // floats) answers the same size; the flag plays no part.
    CSize CalcCurrentSize(BOOL /*bVertDock*/) override { return CalcCurrentSize(); }

private:
    // The end of measuring: the width bounds, the last column edge.
    CSize FinishMeasure(int cx, int cy);

public:
    // Places the items in the client area.
    void AdjustLocations() override;
    void AdjustLayout() override;
    // Re-places the items and repaints the bar with its children.
    void RecalcSize() override;
    // The toolbar that opened the menu gives the text first.
    BOOL OnSetDefaultButtonText(CQelPToolbarButton* pButton) override;
    // The row height: the toolbar's in text-only mode (the menu button
    // height, at least a line of text), or the rows of the menu's item font
    // when they are higher.
    int GetRowHeight() const override;
    // The row height of the menu's item font (its character height + 2, or +
    // 5 from 15 pixels up); -1 without an item font.
    int GetItemHeightOverride() const;
    virtual CSize GetEmptyMenuSize() const { return CSize(50, 20); }
    virtual BOOL HasImageColumn() const { return !m_bNoImageColumn; }
    // The ribbon panel menu bar answers TRUE; the looks ask it when they
    // draw separators.
    virtual BOOL IsRibbonPanelBar() const { return FALSE; }
    // The menu's item font when it has one (else the control bar's).
    CFont* SelectDefaultFont(CDC* pDC) override;
    // A menu is no bar the user closes, its buttons take no extra border,
    // its tips come from the items, and Alt+drag does not customize it.
    BOOL CanBeClosed() const override { return FALSE; }
    BOOL AllowsExtraButtonSize() const override { return FALSE; }
    BOOL OnUserToolTip(CQelPToolbarButton*, CString&) const override { return FALSE; }
    BOOL AllowsAltCustomization() const override { return FALSE; }
    // Disabled items take the highlight (FALSE; nothing in the library sets it).
    static BOOL m_bDisabledHighlight;
    BOOL AllowsDisabledHighlight() const override { return m_bDisabledHighlight; }
    // The items' image size: a locked related toolbar's own image size, else
    // the menu image size.
    virtual CSize GetItemImageSize() const;
    // The locked image strip of a locked related toolbar that has images;
    // the items draw their images from it. NULL otherwise.
    CQelPToolBarImages* GetRelatedLockedImages() const;
    // The locked bar whose own image size and strips the items use (NULL:
    // the menus' shared images).
    void SetRelatedToolbar(CQelPToolBar* pBar) { m_pRelatedToolbar = pBar; }
    // The image column's width: the menu image width + twice the look's
    // menu image margin + 2, twice that in a list of a toolbar's buttons
    // with a check column; 0 without an image column.
    int GetImageColumnWidth() const;
    // The image column is drawn the bar's full height with its separator
    // inside its last two pixels; clear (the default), the 2007 and Scenic
    // looks draw it a pixel short at each end with the separator right of it.
    void SetFullHeightImageColumn(BOOL bSet) { m_bFullHeightImageColumn = bSet; }
    BOOL IsFullHeightImageColumn() const { return m_bFullHeightImageColumn; }
    // Splits a look's image column (the bar's full height on entry) into the
    // part it fills and the 2-pixel band of its separator: a full-height
    // column keeps its height and holds the band in its last two pixels;
    // otherwise it is a pixel short at each end and the band lies right of it.
    void SplitImageColumn(CRect& rectColumn, CRect& rectSeparator) const {
        if (m_bFullHeightImageColumn) {
            rectSeparator.SetRect(rectColumn.right - 2, rectColumn.top, rectColumn.right, rectColumn.bottom);
        } else {
            rectColumn.DeflateRect(0, 1);
            rectSeparator.SetRect(rectColumn.right, rectColumn.top, rectColumn.right + 2, rectColumn.bottom);
        }
    }
    // The size items are measured against: the menu image width + 2 by the
    // larger of the text height and the image height + 2.
    CSize GetDefaultItemSize() const;

    // Runs a chosen command (0: none) and closes the chain of menus.
    // The chevron whose menu this bar shows runs a hidden button's item
    // (CCustomizeButton::OnClickHiddenItem); FALSE for any other menu.
    BOOL ChevronRunsHiddenItem(CQelPToolbarButton* pItem);
    void ExecuteMenuCommand(UINT uiID, CQelPToolbarButton* pItem);
    // Releases an item: runs its command, opens its sub-menu or refuses.
    BOOL OnSendCommand(CQelPToolbarButton* pButton) override;
    void SetExecutingCommand(BOOL bSet);
    // The keys of an open menu (the popup menu hands them on); TRUE when taken.
    BOOL ProcessKey(UINT nKey) override;
    // A menu's keys are ProcessKey's alone: the arrow keys of a plain
    // toolbar move nothing here.
    BOOL OnBarKey(UINT /*nKey*/) override { return FALSE; }
    // Mnemonics of a menu are ProcessKey's: the toolbar's mnemonic handling
    // (which opens or runs the item) answers nothing here.
    BOOL TranslateChar(UINT /*nChar*/) override { return FALSE; }
    void OnChangeHot(int iHot) override;
    // The bar of the menu chain under a screen point, else NULL.
    CQelPToolBar* FindMenuBarAtPoint(CPoint ptScreen);
    // A click on the item that opened a sub-menu closes that sub-menu
    // (FALSE: it stays open); asked by the frames' mouse hook.
    virtual BOOL ClosesSubMenuOnClick() { return FALSE; }
    // TRUE for the bar of a ribbon popup (CQelPRibbonPanelMenuBar).
    virtual BOOL IsRibbonPanelMenuBar() const { return FALSE; }
    // The item's sub-menu opens after factor x the menu show delay.
    void ScheduleSubMenu(CQelPToolbarMenuButton* pItem, int nFactor);
    // Closes at once the sub-menu whose closing waits for the delay.
    virtual void ClosePendingSubMenu();
    // Keeps that sub-menu open (the mouse came back or entered it).
    virtual void KeepPendingSubMenu();
    void CancelDelayedSubMenu() { ClosePendingSubMenu(); }

    // The menu show delay, ms: read once from "Control Panel\Desktop"
    // "MenuShowDelay" when the first bar is created (-1 until then).
    static int m_nMenuShowDelay;
    // The delay a registry text gives: 500 when unreadable, at most 5000
    // (a negative number, taken as unsigned, also gives 5000).
    static int ParseMenuShowDelay(BOOL bRead, const CString& strValue);
    static void ReadMenuShowDelay();
    // Locks this bar and the bars of every parent menu (locked menus stay
    // open when the user clicks outside).
    void SetLocked(BOOL bLocked);
    CQelPPopupMenu* GetPopupMenu() const;
    CWnd* GetCommandTarget() const override;
    CFont* GetPaintFont() override;
    // A popup's bar is not a toolbar of the customization pages.
    BOOL IsShownInCustomizeList() const override { return FALSE; }
    // Accessibility: a toolbar (0x16), in list mode a drop-down list (0x2F),
    // named after the menu's opener ("Popup", "List").
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    // The popup menu's accessible object; S_FALSE outside a popup menu.
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    // The first visible row of a scrolled menu; the items move when it changes.
    void SetScrollOffset(int nRows);
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    HRESULT get_accState(VARIANT varChild, VARIANT* pvarState) override;
    // The popup menu sizes the bar; a look change only repaints it.
    void UpdateSize(BOOL) override {}
    void OnChangeVisualManager() override;
    // Over the background the look fills the bar with, the bands of rarely
    // used items, marked by the look.
    void OnFillBackground(CDC* pDC) override;

    // ---- Customization, status texts, tooltips (CQelPPopupMenuBarCustomize.cpp) ----
    // The item's context menu in customize mode: image only greyed, text
    // only and image and text enabled, checked as the command shows its
    // image; FALSE outside customize mode.
    BOOL PrepareButtonMenu(CQelPToolbarButton* pButton, CMenu* pPopup) override;
    // Text only and image and text act on the item's command (its image in
    // every menu); the other button commands are the toolbar's.
    BOOL OnButtonMenuCommand(UINT uiCmd) override;
    // A button dropped onto the menu as a menu item with a label; NULL when
    // it cannot become one.
    CQelPToolbarButton* CreateDroppedButton(COleDataObject* pDataObject) override;
    // A drag over the menu: the menu never takes the button that opens it
    // (unless Ctrl copies it); the marker follows the insertion place.
    DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
    // Where a drop at a point inserts (-1 in palette mode) and the marker's
    // rectangle, 6 pixels high about the insertion edge.
    int FindDropIndex(CPoint point, CRect& rectDrag) const override;
    void DrawDragMarker(CDC* pDC) override;
    void GetSeparatorRect(CQelPToolbarButton* pButton, CRect& rect, BOOL bHorz) const override;
    void DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz) override;
    void SetButtonStyle(int iIndex, UINT nStyle) override;
    // A command's prompt: the toolbar that opened the chain answers, else
    // the top-level frame.
    void GetMessageString(UINT nID, CString& rMessage) const override;
    // The hot item's prompt to the owner window (the idle prompt in list mode).
    void ShowCommandMessageString(UINT uiCmdId) override;
    // An item's tooltip: its command id, or with the item's own text that
    // label and the command's prompt.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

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
    CQelPToolbarMenuButton* m_pDelayedPopupMenuButton;  // its open sub-menu closes on timer 2
    CQelPToolbarMenuButton* m_pPendingOpenItem = NULL;  // its sub-menu opens on timer 1
    BOOL m_bSkipFirstMove = TRUE;                       // the first mouse move after creation is ignored
    BOOL m_bNoPressYet = TRUE;                          // no left-button press reached the bar since its creation
    BOOL m_bPaging = FALSE;                             // a page key repeats the one-row step
    CPoint m_ptCreationCursor = CPoint(-1, -1);         // moves at this cursor position are ignored
    BOOL m_bKeyNavigation = FALSE;                      // a key is being handled
    CUIntArray m_arColumns;                             // right edges of the columns (CalcCurrentSize)
    CMap<TCHAR, TCHAR, UINT, UINT> m_HiddenItemsAccel;  // upper-cased mnemonic of a left-out command -> its id
    BOOL m_bNoImageColumn = FALSE;                      // the items have no image column
    CQelPToolBar* m_pRelatedToolbar = NULL;             // a bar whose own locked images the items use
    BOOL m_bLogoGutter = FALSE;                         // a top or bottom logo band keeps the image column's gutter
    BOOL m_bFullHeightImageColumn = FALSE;              // the image column is drawn the bar's full height
    BOOL m_bPaletteMode = FALSE;                        // the items form a palette of images
    int m_nPaletteRows = 1;                             // rows of the palette
    int m_iOffset;                                      // list mode: first visible row
    int m_iVisibleRows;                                 // list mode: rows the bar shows, 0 before a scroll bar
    BOOL m_bResizing = FALSE;                           // the menu is being resized or re-laid out
    int m_nSeparatorIndentLeft = 0;                     // separators' indents, from the menu item metrics
    int m_nSeparatorIndentRight = 0;

    // List mode: scrolls so that the item stands among the visible rows.
    void EnsureVisible(int iIndex);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    void OnToolbarTextOnly();
    void OnToolbarImageAndText();
    // Marks the bands of rarely used items of a menu that shows all commands.
    void HighlightRarelyUsedItems(CDC* pDC);
    // The toolbar that opened the outermost menu of the chain, else NULL.
    CQelPToolBar* GetOutermostToolBar() const;
    // Sends the parent's message window (else the frame) WM_MENUSELECT.
    void NotifyMenuSelect(int iHot);
    // The item may take the highlight from the keys.
    BOOL IsSelectable(int i) const;
    afx_msg LRESULT OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }
    // The bar has no non-client area: its client rectangle is its window rectangle.
    afx_msg void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {}
    afx_msg void OnNcPaint() {}
    DECLARE_MESSAGE_MAP()

    BOOL ProcessMenuKey(UINT nKey);
    // Moves the highlight by a step over the items that are not separators.
    void MoveHot(int nStep, BOOL bFromEnd = FALSE);
    // Highlights an item from the keys: a step (not a mnemonic) outside
    // paging raises the accessibility focus event; in customize mode the
    // item also becomes the selected one.
    void MoveHighlight(int iNew, BOOL bStep);
    // A mouse message at a point outside the client area goes to the bar of
    // the menu chain (or the opening toolbar) under it; TRUE when the point
    // lay outside (outside customize mode).
    BOOL OfferOutside(UINT message, UINT nFlags, CPoint point);
};

// The index of the item whose command the last popup menu ran, -1 when it
// ran none: menus whose items share one command (a list of pages, of history
// entries) tell their owner which item was chosen.
extern int QelLastMenuCommandIndex;
