// CQelPRibbonPanelMenuBar: the bar inside a ribbon popup (CQelPRibbonPanelMenu)
// that shows one panel. This build carries the bar of a button's menu: a
// panel of its own filled with copies of the button's sub-items, laid out as
// a menu (one element per row) and sized for the popup's placement; the
// background and the elements drawn through the look; the elements'
// command states from the frame; the mouse (the element under it is
// highlighted, takes the press and the release, and a click sends the
// element's command and closes the menu). A bar can also show a panel it
// does not own (elements ask it for their panel and menu mode).
//
// The bar of a collapsed panel's popup shows a copy of the panel at its
// full size, drawn by the panel; a bar of copies of an element list lays
// them out as a toolbar (the mini toolbar's). The keys pressed in a ribbon
// popup go to the panel it shows.
//
// The bar of a gallery's popup shows copies of the gallery's grid and menu
// items with a scroll bar of its own (CQelPRibbonPanelMenuBarGallery.cpp).
//
// The bar opens a row's sub-menu after the sub-menu show delay of the
// popup menu bars (timer 1) and closes it one millisecond before that delay
// once the mouse has left the row (timer 2), keeping it when the mouse comes
// back; it repeats a pressed element's action (timer 3) and tells
// accessibility the element under the mouse (timer 20). Shift+F10 and the
// Apps key open the ribbon's context menu at the focused element. It has a
// ribbon tooltip of its own over its client area, whose texts come from the
// elements (CQelPRibbonPanelMenuBarTimers.cpp). Moves within 10 pixels of the
// cursor's place when the popup opened are not taken for a choice.
//
// The bar of a minimized ribbon's category popup shows a copy of the
// category (the bar owns it) at the size it was given, drawn, laid out and
// handled by the category; the quick access overflow's bar is in menu-bar
// mode (its elements in one row, filled as a menu bar). A popup made while
// the ribbon shows key tips shows its own on its first command update
// (CQelPRibbonPanelMenuBarCategory.cpp).
#pragma once
#include <afxwin.h>

#include "CQelPBaseRibbonElement.h"
#include "CQelPPopupMenuBar.h"
#include "CQelPScrollBar.h"

class CQelPRibbonBar;
class CQelPRibbonButton;
class CQelPRibbonCategory;
class CQelPRibbonPanel;
class CQelPRibbonPaletteButton;

class CQelPRibbonPanelMenuBar : public CQelPPopupMenuBar {
    DECLARE_DYNAMIC(CQelPRibbonPanelMenuBar)
public:
    // A bar with a new empty panel of its own.
    CQelPRibbonPanelMenuBar();
    // A bar that shows a panel it does not own (NULL: a new empty panel of
    // its own).
    explicit CQelPRibbonPanelMenuBar(CQelPRibbonPanel* pPanel);
    // The bar of a button's menu: a panel of its own filled from the
    // button's sub-items (see FillFromList) and laid out as a menu; the
    // owning ribbon bar is the button's host window.
    explicit CQelPRibbonPanelMenuBar(CQelPRibbonButton* pButton);
    // The bar of a collapsed panel's popup: a copy of the panel (an object of
    // its own class) whose elements belong to this bar; the owning ribbon
    // bar is the panel's category's.
    explicit CQelPRibbonPanelMenuBar(const CQelPRibbonPanel& source);
    // The looks draw this bar's separators as a ribbon panel's.
    BOOL IsRibbonPanelBar() const override { return TRUE; }
    // A bar of copies of the elements in a panel of its own (FillFromList),
    // laid out as a toolbar (compact elements in rows, no caption) with
    // bToolbar; the owner is the owning ribbon bar when it is one.
    CQelPRibbonPanelMenuBar(CWnd* pOwner, const CQelPRibbonElementArray& arElements, BOOL bToolbar);
    ~CQelPRibbonPanelMenuBar() override;

    // --- what the bar is -------------------------------------------------------------
    // TRUE: a ribbon popup's bar (the popup menu bars answer FALSE).
    BOOL IsRibbonPanelMenuBar() const override { return TRUE; }
    // The panel is laid out as a ribbon panel (not a menu, not the
    // application menu); a click on the row that opened a sub-menu then
    // closes it (the popup menu bars' ClosesSubMenuOnClick asks this).
    BOOL IsRegularPanelLayout() const;
    BOOL ClosesSubMenuOnClick() override { return IsRegularPanelLayout(); }
    // The bar shows the application menu (a main panel).
    BOOL IsMainPanelMenu() const;
    // The popup's border: the shown category's part, else the panel's (the
    // application menu draws its button over the border).
    virtual void OnDrawMenuBorder(CDC* pDC);
    // The copy of the source element that one of the panel's elements
    // holds, the first found in the panel's order; NULL.
    CQelPBaseRibbonElement* FindElementByOrigin(CQelPBaseRibbonElement* pSource) const;
    // The popup menu that holds the bar hears of its new highlighted element.
    void NotifyParentHighlight(CQelPBaseRibbonElement* pElement);
    // Tab (in page mode the navigation keys too) goes to OnKey first; a
    // press while a ribbon edit is being edited goes to that edit.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // --- accessibility: the shown elements are the bar's children, from 1 ---------
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    BOOL OnSetAccData(long lVal) override;

    // The fill-background flag the panel takes in menu mode (the menu's
    // image gutter is filled behind its rows).
    void SetFillBackground(BOOL bSet = TRUE) { m_bFillBackground = bSet; }
    BOOL IsFillBackground() const { return m_bFillBackground; }
    // A bar that is a child window of a backstage page rather than a popup
    // (no owner in this library sets it).
    void SetPageMode(BOOL bSet = TRUE) { m_bPageMode = bSet; }
    BOOL IsPageMode() const { return m_bPageMode; }

    CQelPRibbonPanel* GetPanel() const { return m_pPanel; }
    // The panel the shown one was copied from, or NULL.
    CQelPRibbonPanel* GetSourcePanel() const { return m_pSourcePanel; }
    CQelPRibbonCategory* GetCategory() const { return m_pCategory; }
    void SetCategory(CQelPRibbonCategory* pCategory) { m_pCategory = pCategory; }
    BOOL IsMenuMode() const { return m_bMenuMode; }
    void SetMenuMode(BOOL bSet);
    // Every element has the classic menu look and the opener lists them.
    BOOL IsDefaultMenuLook() const { return m_bIsDefaultMenuLook; }
    // The looks lay the bar's separators out as an ordinary menu's (after
    // the image column, out to the client's right edge); FALSE by default.
    BOOL HasMenuItemSeparators() const { return m_bMenuItemSeparators; }
    void SetMenuItemSeparators(BOOL bSet = TRUE) { m_bMenuItemSeparators = bSet; }
    void SetDefaultMenuLook(BOOL bSet) { m_bIsDefaultMenuLook = bSet; }
    // The owning ribbon bar; without one the source panel's category's
    // ribbon bar; NULL.
    CQelPRibbonBar* GetRibbonBar() const;
    // The bar is a backstage view (CQelPRibbonBackstageView).
    virtual BOOL IsBackstageView() const { return FALSE; }

    // The element under a client point: the shown category's (its panel
    // captions included), else the panel's; NULL.
    CQelPBaseRibbonElement* HitTestElement(CPoint point) const;
    // The panel's (or the shown category's) highlighted element, or NULL.
    CQelPBaseRibbonElement* GetHighlighted() const;

    // An element of the bar was clicked: it loses its pressed and
    // highlighted marks, sends its command (posted) and the menu closes; a
    // parent ribbon menu is asked to close with it when the command went out.
    virtual void OnClickElement(CQelPBaseRibbonElement* pElement, CPoint point);
    // The bar belongs to a mini toolbar: a click on an element makes the
    // toolbar fade instead of closing it.
    BOOL IsMiniToolbar() const { return m_bMiniToolbar; }
    // A click leaves the popup open: a mini toolbar's bar (not in menu-bar
    // mode) and a bar in page mode.
    BOOL KeepsMenuOpen() const { return m_bPageMode || (m_bMiniToolbar && !m_bMenuBarMode); }
    void SetMiniToolbar(BOOL bSet = TRUE) { m_bMiniToolbar = bSet; }
    // A key pressed in the popup: one that matches a key tip of the ribbon
    // bar runs its element; others go to the panel (or category). TRUE when
    // handled. The bar's highlight follows the panel's.
    virtual BOOL OnKey(UINT nChar);

    // The popup's size: the panel laid out as a menu (at least the
    // preferred size), at its full size, or the category's size (10 x 10
    // for a panel with nothing to show).
    CSize CalcCurrentSize() override;
    // Lays the panel out in the client area (nothing while the layout is
    // suspended, m_bSuppressLayout).
    void AdjustLocations() override;
    // The menu's one column and the height of its first row (0 without
    // rows), by which an opening menu unfolds or slides.
    int GetColumnWidth() const override;
    int GetFirstRowHeight() const;
    // The elements' enabled, checked and text states from the target's
    // update handlers, then the bar's child controls'.
    void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler) override;

    // --- gallery popup (CQelPRibbonPanelMenuBarGallery.cpp) -------------------
    // The bar of a gallery's popup: a panel of its own shows copies of the
    // gallery's menu items, group captions and items (each linked to its
    // source), laid out as the gallery's grid with a vertical scroll bar.
    explicit CQelPRibbonPanelMenuBar(CQelPRibbonPaletteButton* pGallery);
    // The gallery whose popup the bar shows, or NULL.
    CQelPRibbonPaletteButton* GetPaletteButton() const;
    // The size asked for (the gallery's popup width); a height of 0 or less
    // is the natural height.
    // The preferred width is at least the gallery's menu width less the
    // system's scroll bar width.
    void SetPreferredSize(int cx, int cy);
    CSize GetPreferredSize() const { return CSize(m_nPreferredWidth, m_nPreferredHeight); }
    CScrollBar& GetPaletteScrollBar() { return m_wndPaletteScrollBar; }
    // The popup's scroll bar moves the grid by rows of the gallery.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // The gallery popup's parts of the layout, the painting and a click:
    // the size taken, the panel laid out in the client area, the panel's
    // drawing, and TRUE when the gallery handled the click itself.
    CSize CalcPaletteSize(CDC* pDC);
    void AdjustPaletteLocations(CDC* pDC, const CRect& rectClient);
    BOOL OnClickGalleryElement(CQelPBaseRibbonElement* pElement);
    void OnPaletteScroll(UINT nSBCode, UINT nPos);
    int m_nPreferredWidth = 0;             // the width asked for; 0: none
    int m_nPreferredHeight = 0;            // the height asked for; 0: natural
    CQelPScrollBar m_wndPaletteScrollBar;  // the gallery popup's library scroll bar (id 1)

public:
    // --- sub-menu timers, repeat, accessibility, context menu, tooltip ----------
    // (CQelPRibbonPanelMenuBarTimers.cpp)
    enum Timers { OpenSubMenuTimer = 1, CloseSubMenuTimer = 2, AutoRepeatTimer = 3, AccFocusTimer = 20 };
    // The panel's highlighted element changed (NULL: none): a row with a
    // sub-menu arms timer 1, leaving the row of an open sub-menu arms timer
    // 2 (a key closes it at once), coming back keeps it.
    virtual void OnChangeHighlightedElement(CQelPBaseRibbonElement* pElement);
    // Timer 2's work now: the pending sub-menu closes.
    virtual void CloseDelayedSubMenu();
    // The pending sub-menu stays, its row highlighted again.
    virtual void RestoreDelayedSubMenu();
    CQelPRibbonButton* GetPendingCloseButton() const { return m_pPendingClose; }
    CQelPRibbonButton* GetPendingOpenButton() const { return m_pPendingOpen; }
    void StopOpenTimer();
    // The panel's element whose menu is open, as a button; NULL.
    CQelPRibbonButton* GetDroppedDownButton() const;
    CQelPBaseRibbonElement* GetFocusedElement() const;
    // The sub-menu show delay of the popup menu bars (500 ms unless the
    // system's "MenuShowDelay" says otherwise).
    static int GetSubMenuDelay();
    // Width stage 0 in toolbar mode even with three or more stages.
    void SetWideLayoutOff(BOOL bSet = TRUE) { m_bWideLayoutOff = bSet; }
    BOOL IsWideLayoutOff() const { return m_bWideLayoutOff; }
    // The ribbon's context menu may open in this popup.
    void SetContextMenuAllowed(BOOL bSet) { m_bContextMenuAllowed = bSet; }
    BOOL IsContextMenuAllowed() const { return m_bContextMenuAllowed; }
    // Pops the bar's ribbon tooltip (the toolbar's tooltip pointer holds it).
    void PopTooltip();
    // The cursor's place (screen) when the popup opened; (-1, -1) once forgotten.
    CPoint GetStartCursorPos() const { return m_ptStartCursor; }
    // The text the tooltip showed last (one text for all the bars).
    static const CString& GetLastToolTipText();

protected:
    // The 1-based place among the shown elements of the element under a
    // client point (0: none); it fills the accessibility record from it.
    int AccChildAtPoint(CPoint point);
    // The shown elements, in the panel's order.
    void GetShownElements(CQelPRibbonElementArray& arElements) const;
    void StopAutoRepeat();
    // Mouse moves near the place where the popup opened are ignored.
    BOOL IsNearStartCursor(CPoint point);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    // TTN_NEEDTEXTW of the bar's own tip goes to OnNeedToolTipText.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnNeedToolTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
    afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
    void CreateRibbonToolTip();
    CQelPRibbonButton* m_pPendingClose = NULL;  // its sub-menu closes on timer 2
    CQelPRibbonButton* m_pPendingOpen = NULL;   // its sub-menu opens on timer 1
    CRect m_rectPressed;                        // the pressed element's while timer 3 runs
    BOOL m_bAutoRepeat = FALSE;                 // timer 3 runs
    CPoint m_ptStartCursor = CPoint(-1, -1);    // screen; moves near it are ignored
    BOOL m_bWideLayoutOff = FALSE;              // toolbar mode keeps stage 0
    BOOL m_bContextMenuAllowed = TRUE;          // the ribbon context menu may open
    int m_nAccHit = -1;                         // the last accessibility hit (1-based), -1 none

public:
    // --- category popup, menu-bar mode, key tips (CQelPRibbonPanelMenuBarCategory.cpp) ---
    // The bar of a minimized ribbon's category popup: a copy of the category
    // (the bar owns it; its elements belong to this bar) shown at the size.
    CQelPRibbonPanelMenuBar(CQelPRibbonCategory* pCategory, CSize size);
    // The category the bar shows whole (a category popup), or NULL.
    CQelPRibbonCategory* GetShownCategory() const { return m_pPanel == NULL ? m_pCategory : NULL; }
    CSize GetCategorySize() const { return m_sizeCategory; }
    // The elements in one row filled as a menu bar (the quick access overflow).
    void SetMenuBarMode(BOOL bSet = TRUE) { m_bMenuBarMode = bSet; }
    BOOL IsMenuBarMode() const { return m_bMenuBarMode; }
    // The popup was made while the ribbon showed key tips: its first command
    // update shows its own key tips.
    BOOL IsKeyTipsMode() const { return m_bKeyTipsMode; }
    BOOL IsShowKeyTipsOnFirstUpdate() const { return m_bShowKeyTipsOnFirstUpdate; }
    // The bar's vertical scroll bar (a gallery's), or NULL.
    CScrollBar* GetVertScrollBar();

protected:
    // The popup's size, layout, painting, keys and command update of a category popup.
    CSize CalcCategorySize();
    void AdjustCategoryLocations(CDC* pDC, const CRect& rectClient);
    void DrawCategory(CDC* pDC, const CRect& rectClient);
    // The first command update of a popup made in key-tip mode.
    void ShowKeyTipsOnFirstUpdate(BOOL bDisableIfNoHandler);
    // The ribbon's active tab forgets its marks when its category popup goes.
    void ReleaseCategoryTab();
    BOOL m_bOwnsCategory = FALSE;        // the category is the bar's copy
    CSize m_sizeCategory = CSize(0, 0);  // the size of a category popup
    BOOL m_bMenuBarMode = FALSE;         // the elements in one row, as a menu bar
    BOOL m_bKeyTipsMode = FALSE;         // made while the ribbon showed key tips
    BOOL m_bShowKeyTipsOnFirstUpdate = FALSE;

protected:
    void DoPaint(CDC* pDC) override;
    // The font the panel is measured and drawn with: the owning ribbon
    // bar's (its backstage font for a panel in backstage view mode), else
    // the display record's regular font.
    CFont* GetPanelFont() const;
    // A DC of the owning ribbon bar with the panel's font selected.
    class OwnerDC;
    // The popup of a menu: the panel laid out as a menu in the preferred
    // size (its fill-background flag from the bar); the size taken, at
    // least the preferred width and the preferred height when one is set
    // (the popup then scrolls the rows below it).
    CSize CalcMenuSize(CDC* pDC);
    // The popup of a collapsed panel or of a toolbar: the panel laid out at
    // its widest stage (rows, or the second of three or more stages of a
    // toolbar) or in columns as high as the ribbon's panels; the size taken
    // (for a bar of copies, the box around the elements and the margins).
    CSize RepositionFullPanel(CDC* pDC);
    // Fills the panel with copies of the elements, each linked to its
    // element, compact, with the element's menu-item look and this bar as
    // its menu; the owner is the owning ribbon bar when it is one; the
    // panel's margins are 2 and 2 (4 scaled vertically in a toolbar).
    void FillFromList(CWnd* pOwner, const CQelPRibbonElementArray& arElements, BOOL bToolbar);
    // The mouse-move logic of a move, a leave and the clicks: the shown
    // category or the panel follows the point.
    void MouseMoveAt(CPoint point);

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CQelPRibbonPanel* m_pPanel = NULL;          // the panel shown
    CQelPRibbonPanel* m_pSourcePanel = NULL;    // the panel it was copied from, or NULL
    BOOL m_bOwnsPanel = FALSE;                  // the panel was built by this bar
    CQelPRibbonCategory* m_pCategory = NULL;    // category of the panel, or NULL
    CQelPRibbonBar* m_pRibbonBar = NULL;        // owning ribbon bar, or NULL
    BOOL m_bMenuMode = FALSE;                   // the panel is laid out as a menu
    BOOL m_bBuiltFromList = FALSE;              // the panel holds copies of an element list
    BOOL m_bMiniToolbar = FALSE;                // the bar of a mini toolbar
    BOOL m_bIsDefaultMenuLook = FALSE;          // the elements draw as classic menu items
    BOOL m_bMenuItemSeparators = FALSE;         // separators laid out as an ordinary menu's
    BOOL m_bTracking = FALSE;                   // mouse-leave tracking is armed
    CQelPBaseRibbonElement* m_pPressed = NULL;  // element under auto-repeat, or NULL
    BOOL m_bFillBackground = FALSE;             // handed to the panel in menu mode
    BOOL m_bPageMode = FALSE;                   // a child window of a backstage page
};
