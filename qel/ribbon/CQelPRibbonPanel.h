// CQelPRibbonPanel: a named group of ribbon elements inside a category, or
// the content of a popup panel menu. It owns its elements (or borrows those
// of a button whose menu it shows), a default panel button that stands for
// it when there is no room, and a launch button in its caption corner.
//
// Its data, element list, lookups and ribbon layout are here: the widths it
// can take (RecalcWidths, widest first), the two arrangements (elements in
// columns of small elements, or in rows), the step-by-step size reductions
// that make it narrower, and the collapse to its default button
// (CQelPRibbonPanelLayout.cpp). Inside a popup it is laid out as a menu (one
// element per row, the width of the widest). It draws itself and its
// elements and passes the mouse to them (CQelPRibbonPanelInput.cpp). Inside
// a popup the keyboard walks its elements: arrows and Tab, Home and End,
// mnemonics, Enter and Space activate, Right opens a sub-menu and Left
// closes one; a collapsed panel opens in a popup at its full size
// (CQelPRibbonPanelKeyboard.cpp). It answers accessibility as a group of its
// visible elements (CQelPRibbonPanelAccessibility.cpp). As a gallery's
// popup it lays out, draws and scrolls the gallery's grid between its menu
// items (CQelPRibbonPanelPalette.cpp). Inside a popup it may fill its
// menu bar's background first and draw its elements as list rows; a key
// that moves to a row outside a scrolling menu scrolls the menu to it.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBaseAccessibleObject.h"
#include "CQelPBaseRibbonElement.h"
#include "CQelPRibbonDefaultPanelButton.h"
#include "CQelPRibbonLaunchButton.h"

class CQelPRibbonCategory;
class CQelPRibbonPanelMenuBar;
class CQelPRibbonCmdUI;
class CQelPRibbonPaletteButton;

class CQelPRibbonPanel : public CQelPBaseAccessibleObject {
    DECLARE_DYNCREATE(CQelPRibbonPanel)
public:
    // The name's text after a line break becomes the default button's key
    // tip keys; the icon is the default button's.
    CQelPRibbonPanel(LPCTSTR lpszName = NULL, HICON hIcon = NULL, BOOL bAutoDestroyIcon = TRUE);
    // A panel that shows elements it does not own (a button's sub-items in
    // its menu); it starts in menu mode.
    explicit CQelPRibbonPanel(const CQelPRibbonElementArray& arElements);
    // The panel of a gallery's popup: it lays out and draws the gallery's
    // grid between its menu items.
    explicit CQelPRibbonPanel(CQelPRibbonPaletteButton* pPaletteButton);
    ~CQelPRibbonPanel() override;

    // --- virtual operations, in slot order ---------------------------------------
    // Copies the name, layout flags, margins, key, mask, widths and the
    // flags of the source, and copies of its elements and launch button.
    virtual void CopyFrom(const CQelPRibbonPanel& src);
    virtual BOOL IsMainPanel() const { return FALSE; }
    // The element under the point: the default button of a collapsed panel,
    // the launch button, an element (a child of a group), with
    // bCheckPanelCaption the default button over the caption; NULL.
    virtual CQelPBaseRibbonElement* HitTest(CPoint point, BOOL bCheckPanelCaption = FALSE);
    // The index of the element under the point, -1.
    virtual int HitTestEx(CPoint point) const;
    virtual int GetIndex(const CQelPBaseRibbonElement* pElement) const;
    // The screen rectangle over which a sub-menu of an element opens (the
    // application menu's right element); FALSE here.
    virtual BOOL GetPreferedMenuLocation(CRect& /*rect*/) { return FALSE; }
    // The widths the panel can take, widest first, for the given height.
    virtual void RecalcWidths(CDC* pDC, int nHeight);
    virtual BOOL Add(CQelPBaseRibbonElement* pElement) { return Insert(pElement, GetCount()); }
    virtual BOOL AddSeparator();
    // Inserts an element the panel owns at nIndex (-1: at the end); FALSE for
    // an index outside 0..count. The element takes the panel's category.
    virtual BOOL Insert(CQelPBaseRibbonElement* pElement, int nIndex);
    virtual BOOL InsertSeparator(int nIndex);
    // A page button of the backstage view asks to show its page; nothing here.
    virtual void OnSelectBackstageElement(CQelPBaseRibbonElement* /*pElement*/) {}
    // A key inside a popup; TRUE when handled. The highlighted element sees
    // it first; Tab and the arrows move to the next element (in menu mode
    // Down from the last wraps to the first), Home and End (menu mode) to
    // the first and last tab stop, Right opens the menu of the highlighted
    // element, Left closes a sub-menu, Enter (and Space while it activates)
    // activates the highlighted element, and in menu mode a mnemonic
    // activates its element.
    virtual BOOL OnKey(UINT nChar);
    virtual BOOL IsBackstageViewMode() const { return FALSE; }
    // The height the panel needs in a category.
    virtual int GetHeight(CDC* pDC);
    virtual BOOL IsMenuMode() const { return m_bMenuMode; }
    // Draws the background and caption through the look, then the launch
    // button and the elements (only the default button when collapsed).
    virtual void OnDraw(CDC* pDC);
    // Lays the panel out in the rectangle (columns or rows; collapses to the
    // default button when the elements do not fit); a gallery's popup and a
    // menu take their own layouts.
    virtual void Reposition(CDC* pDC, const CRect& rect);
    // Menu layout: every element in its own row (its large image with the
    // text on the right) from the top-left of the rectangle, below the
    // vertical margin, as wide as a non-empty rectangle; an empty one is the
    // sizing pass, where the rows take the widest row's width. The rows
    // before the first visible one move out above; the panel's rectangle
    // becomes the size taken, which is answered.
    virtual CSize RepositionMenu(CDC* pDC, const CRect& rect);
    // Lays a gallery's popup out in the rectangle: menu items above, the
    // captions and items flowing in rows, menu items below; a bottom of 0 or
    // less means the natural height. Places and ranges the scroll bar
    // (CQelPRibbonPanelPalette.cpp).
    virtual void RepositionPalette(CDC* pDC, const CRect& rect);
    virtual void OnUpdateCmdUI(CQelPRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    // A block of key input (the key, its repeat count and flags, and whether
    // it goes down) offered to the elements in order; TRUE for the first
    // that takes it.
    virtual BOOL OnProcessKeyBlock(UINT nChar, UINT nRepCnt, UINT nFlags, BOOL bKeyDown);
    virtual void OnAfterChangeRect(CDC* pDC);
    virtual void OnShow(BOOL bShow);
    // Redraws the element in the window the panel is shown in (the element
    // left by the mouse).
    virtual void RedrawElement(CQelPBaseRibbonElement* pElement) {
        if (pElement != NULL) pElement->Redraw();
    }
    // Draws over the border of the popup that shows the panel (the
    // application menu's button); nothing here.
    virtual void OnDrawMenuBorder(CDC* /*pDC*/, CQelPRibbonPanelMenuBar* /*pBar*/) {}
    virtual void OnRTLChanged(BOOL bIsRTL);
    virtual void OnFontChanged(CFont* pFont);
    virtual void OnRepositionControls();
    // The caption's extent: its text height plus margins, and its width with
    // room for the launch button when it has a command.
    virtual CSize GetCaptionSize(CDC* pDC);
    // Never offers the collapsed width: the flag is set and every element
    // can be aligned to the bottom (an element that cannot clears it).
    virtual BOOL IsNonCollapsible();
    // The mouse is over the panel (bHighlight) at the point, or left it.
    virtual void Highlight(BOOL bHighlight, CPoint point);
    // Presses the highlighted element (a split button's menu part leaves it
    // unpressed); the element pressed.
    virtual CQelPBaseRibbonElement* OnLButtonDown(CPoint point);
    virtual void OnLButtonUp(CPoint point);
    // Hidden while the category is, or the ribbon bar's mask shares no bit
    // with the display mask.
    virtual BOOL IsHidden() const;

    // --- elements -------------------------------------------------------------
    // Deletes every element.
    void RemoveAll();
    int GetCount() const { return (int)m_arElements.GetSize(); }
    // The element at the index; an index outside the list raises the class
    // library's invalid-argument exception.
    CQelPBaseRibbonElement* GetElement(int nIndex) const;

    // --- lookups (each element in order; the first answer wins) ---------------
    // The element, or one of its sub-items, is shown by this panel.
    BOOL HasElement(const CQelPBaseRibbonElement* pElement) const;
    CQelPBaseRibbonElement* FindByID(UINT uiCmdID, BOOL bNonCustom = FALSE) const;
    void GetElements(CQelPRibbonElementArray& arElements);
    void GetElementsByID(UINT uiCmdID, CQelPRibbonElementArray& arElements);
    // The elements whose text or tooltip holds the name (upper-cased); the
    // flags are passed on by the category and the bar.
    void GetElementsByName(LPCTSTR lpszName, CQelPRibbonElementArray& arElements, DWORD dwFlags = 0);
    void GetVisibleElements(CQelPRibbonElementArray& arElements);
    CQelPBaseRibbonElement* GetPressed() const;
    CQelPBaseRibbonElement* GetDroppedDown() const;
    CQelPBaseRibbonElement* GetFocused() const;
    CQelPBaseRibbonElement* GetHighlighted() const { return m_pHighlighted; }
    void CleanUpSizes();

    // --- names and state ------------------------------------------------------
    const CString& GetName() const { return m_strName; }
    // The name shown for the panel: the name the bar's customization table
    // gives it, else its name.
    CString GetDisplayName() const;
    int GetKey() const { return m_nKey; }
    void SetKey(int nKey) { m_nKey = nKey; }
    BOOL IsCustom() const { return m_bIsCustom; }
    void SetCustom(BOOL bSet = TRUE) { m_bIsCustom = bSet; }
    CRect GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    CRect GetCaptionRect() const { return m_rectCaption; }
    int GetCaptionHeight() const { return m_rectCaption.Height(); }
    void SetCaptionHeight(int nHeight);
    // A panel of a stacked page reaches the right edge: its launch button
    // keeps its size 1 pixel inside that edge, and a shown caption widens.
    void StretchRightTo(int nRight);
    CQelPRibbonCategory* GetParentCategory() const { return m_pParent; }
    void SetParentCategory(CQelPRibbonCategory* pCategory);
    CQelPRibbonPanelMenuBar* GetParentMenuBar() const { return m_pParentMenuBar; }
    void SetParentMenuBar(CQelPRibbonPanelMenuBar* pBar) { m_pParentMenuBar = pBar; }
    // The window the panel is shown in: its popup menu bar, else the
    // category's ribbon bar; NULL.
    CWnd* GetParentWnd() override;
    DWORD GetDisplayMask() const { return m_dwDisplayMask; }
    void SetDisplayMask(DWORD dwMask) { m_dwDisplayMask = dwMask; }
    // The ribbon bar's scenic look; FALSE without a category or bar.
    BOOL IsScenicLook() const;
    // The ribbon bar of the panel's category, NULL without one.
    CQelPRibbonBar* GetParentRibbonBar() const;
    // The element that opened the popup menu showing the panel; NULL when
    // the panel is in no popup.
    CQelPBaseRibbonElement* GetParentRibbonElement() const;
    // Shown as its default button (the button has a rectangle).
    BOOL IsCollapsed() const { return !m_btnDefault.GetRect().IsRectEmpty(); }
    // The next layout shows the default button (set by the category).
    void SetCollapsed(BOOL bSet) { m_bForceCollapse = bSet; }
    BOOL IsAlwaysCollapsed() const { return m_bAlwaysCollapsed; }
    void SetAlwaysCollapsed(BOOL bSet = TRUE) { m_bAlwaysCollapsed = bSet; }
    void SetNonCollapsible(BOOL bSet = TRUE) { m_bIsNonCollapsible = bSet; }
    BOOL IsShowCaption() const { return m_bShowCaption; }
    // The looks paint no background behind a transparent panel; FALSE by
    // default.
    BOOL IsTransparent() const { return m_bTransparent; }
    void SetTransparent(BOOL bSet = TRUE) { m_bTransparent = bSet; }
    void SetMenuMode(BOOL bSet = TRUE) { m_bMenuMode = bSet; }
    // The menu's image gutter is filled behind the rows (in menu mode): the
    // rows' texts start after the menu image width, which the rows' width
    // grows by with the look's two image margins.
    BOOL IsFillMenuBackground() const { return m_bFillMenuBackground; }
    void SetFillMenuBackground(BOOL bSet = TRUE) { m_bFillMenuBackground = bSet; }
    BOOL IsListMode() const { return m_bListMode; }
    void SetListMode(BOOL bSet = TRUE) { m_bListMode = bSet; }
    BOOL IsToolbarMode() const { return m_bToolbarMode; }
    void SetToolbarMode(BOOL bSet = TRUE) { m_bToolbarMode = bSet; }
    BOOL IsAlignByColumn() const { return m_bAlignByColumn; }
    // bLock keeps the setting when buttons groups are added.
    void SetAlignByColumn(BOOL bSet, BOOL bLock = FALSE) {
        m_bAlignByColumn = bSet;
        m_bAlignByColumnLocked = bLock;
    }
    void SetCenterColumnVert(BOOL bSet = TRUE) { m_bCenterColumnVert = bSet; }
    void SetJustifyColumns(BOOL bSet = TRUE) { m_bJustifyColumns = bSet; }
    int GetRowsPerColumn() const { return m_nMaxRows; }
    void SetRowsPerColumn(int nRows) { m_nMaxRows = nRows; }
    void SetStretchSingle(BOOL bSet = TRUE) { m_bStretchSingle = bSet; }
    // The setting the panel hands to every element added to it; the looks
    // draw such a panel's background stretched.
    BOOL IsStretchSingle() const { return m_bStretchSingle; }
    void SetNoCaptionWidening(BOOL bSet = TRUE) { m_bNoCaptionWidening = bSet; }
    void SetNoRowBalancing(BOOL bSet = TRUE) { m_bNoRowBalancing = bSet; }
    void SetExtraRowHeight(int nHeight) { m_nExtraRowHeight = nHeight; }
    BOOL IsSpaceActivates() const { return m_bSpaceActivates; }
    void SetSpaceActivates(BOOL bSet = TRUE) { m_bSpaceActivates = bSet; }
    int GetMarginX() const { return m_nXMargin; }
    int GetMarginY() const { return m_nYMargin; }
    void SetMargins(int nMarginX, int nMarginY) {
        m_nXMargin = nMarginX;
        m_nYMargin = nMarginY;
    }
    CQelPRibbonDefaultPanelButton& GetDefaultButton() { return m_btnDefault; }
    CQelPRibbonLaunchButton& GetLaunchButton() { return m_btnLaunch; }

    // --- layout ---------------------------------------------------------------
    int GetWidthCount() const { return (int)m_arWidths.GetSize(); }
    int GetWidth(int nIndex) const { return m_arWidths[nIndex]; }
    int GetCurrWidthIndex() const { return m_nCurrWidthIndex; }
    void SetCurrWidthIndex(int nIndex) { m_nCurrWidthIndex = nIndex; }
    // The narrowest width: the last one of a non-collapsible panel, else the
    // default button's.
    int GetMinWidth(CDC* pDC);
    // Collapses the panel at its narrowest width (unless non-collapsible).
    void ForceCollapse();
    int GetFullWidth() const { return m_nFullWidth; }
    int GetRowCount() const { return m_nRows; }
    // A menu scrolled in its popup: the element shown first (the rows above
    // it move out of the panel's rectangle) and whether a row ends below the
    // rectangle after the last layout.
    int GetFirstVisibleElement() const { return m_nFirstVisibleElement; }
    void SetFirstVisibleElement(int nIndex) { m_nFirstVisibleElement = nIndex > 0 ? nIndex : 0; }
    BOOL IsMoreBelow() const { return m_bMoreBelow; }

    // --- drawing and mouse ------------------------------------------------------
    void CancelMode();
    BOOL IsPanelHighlighted() const { return m_bIsHighlighted; }

    // --- keyboard and popup -----------------------------------------------------
    // Moves the focus and highlight to the element (NULL: only the old one
    // loses them).
    void SetFocused(CQelPBaseRibbonElement* pElement);
    CQelPBaseRibbonElement* GetFirstTabStop();
    CQelPBaseRibbonElement* GetLastTabStop();
    // The keyboard visits only search-result copies.
    void SetSearchResults(BOOL bSet = TRUE) { m_bSearchResults = bSet; }
    BOOL IsSearchResults() const { return m_bSearchResults; }
    // Opens the panel at its full size in a popup below the button (the
    // default button when NULL), which becomes the button's dropped-down
    // menu; the category scrolls the button into view first.
    void ShowPopup(CQelPRibbonDefaultPanelButton* pDefaultButton = NULL);

    // --- accessibility ------------------------------------------------------------
    // The panel is a group (toolbar role) whose children are its visible
    // elements, numbered from 1.
    HRESULT get_accParent(IDispatch** ppdispParent) override;
    HRESULT get_accChildCount(long* pcountChildren) override;
    HRESULT accNavigate(long navDir, VARIANT varStart, VARIANT* pvarEndUpAt) override;
    HRESULT accDoDefaultAction(VARIANT varChild) override;
    // The child under a screen point (child 0 when none, or while the host
    // window, the category or its bar window is missing).
    HRESULT accHitTest(long xLeft, long yTop, VARIANT* pvarChild) override;
    // Child 0: the panel's rectangle on the screen; child n: the element's location.
    HRESULT accLocation(long* pxLeft, long* pyTop, long* pcxWidth, long* pcyHeight, VARIANT varChild) override;
    BOOL SetAccData(CWnd* pParent, QelAccessibilityData& data) override;
    BOOL OnSetAccData(long lVal) override;

    // Default button ids are handed out from -10 down, skipping -102 .. -109.
    static UINT NextDefaultButtonID();

    // --- gallery popup (CQelPRibbonPanelPalette.cpp) ---------------------------
    // The panel shows a gallery's popup: copies of its group captions, its
    // items, and its menu items above (on-top flag) and below the grid.
    void SetPaletteButton(CQelPRibbonPaletteButton* pGallery) { m_pPaletteButton = pGallery; }
    CQelPRibbonPaletteButton* GetPaletteButton() const { return m_pPaletteButton; }
    BOOL IsPaletteMode() const { return m_pPaletteButton != NULL; }
    // The popup's vertical scroll bar (the menu bar's child, not owned) and
    // whether the bar shows it while it lays the panel out.
    void SetPaletteScrollBar(CScrollBar* pScrollBar) { m_pPaletteScrollBar = pScrollBar; }
    void SetScrollBarShown(BOOL bSet) { m_bPaletteScrollBarShown = bSet; }
    // The grid's scroll position in pixels.
    int GetPaletteScrollPos() const { return m_nPaletteScrollPos; }
    // Draws the popup: the menu areas' background and separators, the
    // captions and items clipped to the grid's area, the menu items.
    void DrawPalette(CDC* pDC);
    // The popup's natural size measured on the gallery's parent window;
    // (-1, -1) without a gallery.
    CSize GetPaletteMenuSize();
    // The area between the menu items above and below the grid.
    CRect GetPaletteItemsRect() const;
    // Moves the captions and items up by the offset (bRelative), or to the
    // scroll position nOffset.
    void ScrollPalette(int nOffset, BOOL bRelative = FALSE);
    // Scrolls the item into the grid's area (and the scroll bar with it).
    void EnsureVisible(CQelPBaseRibbonElement* pElement, BOOL bUpdateScrollBar);
    // Up and Down in the popup: when the next row of the highlighted item
    // lies outside the grid's area, the grid scrolls by one item height,
    // within the scroll bar's range, before the next item is looked for.
    void ScrollPaletteRowForKey(BOOL bDown);
    CRect GetPaletteMenuAreaTop() const { return m_rectPaletteMenuTop; }
    CRect GetPaletteMenuAreaBottom() const { return m_rectPaletteMenuBottom; }

protected:
    // Sets the fields to their defaults and the default button's data.
    void CommonInit(LPCTSTR lpszName, HICON hIcon, BOOL bAutoDestroyIcon);
    // The collapsed form: the elements hidden, the default button in `rect`.
    void ShowDefaultButton(CDC* pDC);
    // The two layouts; FALSE when the panel has to collapse.
    BOOL RepositionColumns(CDC* pDC, int nAvailWidth, int nAvailHeight);
    BOOL RepositionRows(CDC* pDC, const CRect& rectIn, int nAvailWidth, int nAvailHeight, int nCaptionHeight);
    // The next size reduction of the column layout; FALSE when none applies.
    BOOL ReduceColumnLayout(CDC* pDC, const CMap<int, int, int, int>& mapColumnCounts);
    // Compacts n element positions from nFirst in index order (a hidden
    // element is skipped with the position after it).
    void CompactRun(int nFirst, int n);
    // Moves the narrowest element of the widest row to a later row with
    // room; FALSE when there is none.
    BOOL BalanceRows(CArray<int, int>& arRowWidths);
    // Centres, justifies, widens to the caption and places the launch button.
    void FinishLayout(CDC* pDC, BOOL bColumns, int nAvailWidth, CSize sizeCaption, int nDefaultWidth);
    void CenterColumnVert(int nFirst, int nLast, int nCaptionHeight);
    void MakeColumnSameWidth(int nFirst, int nLast);
    // Replaces the user-tool buttons by the user tools of the workspace.
    void ReplaceUserTools();
    // Fills the rectangle with the background of the menu bar that shows the
    // panel (not with the bar's window background); nothing without a bar.
    void FillMenuBarBackground(CDC* pDC, const CRect& rect);
    BOOL IsElementShown(int nIndex) const { return !m_arElements[nIndex]->GetRect().IsRectEmpty(); }
    // Keyboard helpers: a mnemonic in menu mode; the element a navigation
    // key moves to; the highlight and focus moved there (with the
    // accessibility focus event of a popup); an element's 1-based position
    // among the visible ones (0: none); the element's menu opened with its
    // first row highlighted; the highlighted element activated (FALSE when
    // it is not a button and bTargetChanged is FALSE).
    BOOL OnMnemonicKey(UINT nChar);
    CQelPBaseRibbonElement* NextFocusTarget(UINT nChar);
    void MoveKeyboardFocus(CQelPBaseRibbonElement* pTarget);
    // Whether a tab-stop search pass takes the element (gallery popups
    // search their items above the icons, then the icons, then all).
    BOOL IsTabStopOfPass(CQelPBaseRibbonElement* pElement, int nPass) const;
    // The ribbon bar whose current key-tip level is this panel's; NULL.
    CQelPRibbonBar* KeyTipBarOfThisLevel() const;
    int VisibleChildIdOf(const CQelPBaseRibbonElement* pElement);
    // A scrollable popup menu that shows the panel as rows moves its rows
    // one step at a time, as many steps as bring the element inside the bar.
    void ScrollMenuToElement(CQelPBaseRibbonElement* pElement);
    void OpenMenuOfElement(CQelPBaseRibbonElement* pElement);
    BOOL ActivateHighlighted(BOOL bTargetChanged);

    int m_nKey;                                  // key in the category; -1 none
    BOOL m_bIsCustom;                            // made by the user's customization
    CString m_strName;                           // caption text
    CRect m_rect;                                // in the host window
    CQelPRibbonCategory* m_pParent;              // owning category
    DWORD m_dwDisplayMask;                       // shown while it shares a bit with the bar's mask
    CQelPRibbonPanelMenuBar* m_pParentMenuBar;   // the popup bar that shows it
    BOOL m_bTransparent = FALSE;                 // painted without a background
    CArray<int, int> m_arWidths;                 // widths it can take, widest first
    CMap<int, int, int, int> m_mapRowWidths;     // row mode: width + margin -> available width that gave it
    int m_nCurrWidthIndex;                       // chosen by the category
    int m_nFullWidth;                            // content width of the last layout
    int m_nRows;                                 // rows of the last row layout
    int m_nXMargin;                              // horizontal margin and gap
    int m_nYMargin;                              // vertical margin
    CQelPRibbonDefaultPanelButton m_btnDefault;  // the collapsed form
    CQelPRibbonLaunchButton m_btnLaunch;         // the caption-corner button
    BOOL m_bShowCaption;                         // set by a full layout, cleared by the collapse
    BOOL m_bForceCollapse;                       // the next layout collapses
    BOOL m_bIsNonCollapsible;                    // never offers the collapsed width
    BOOL m_bAlwaysCollapsed;                     // the category always collapses it
    BOOL m_bIsHighlighted;                       // the mouse is over it
    BOOL m_bIsCalcWidth;                         // RecalcWidths runs
    BOOL m_bMouseIsDown;                         // a press over the panel, until the release
    CQelPBaseRibbonElement* m_pHighlighted;      // highlighted element, or NULL
    BOOL m_bAlignByColumn;                       // columns of small elements
    BOOL m_bAlignByColumnLocked;                 // buttons groups keep the column mode
    BOOL m_bCenterColumnVert;                    // columns centred vertically
    BOOL m_bMenuMode;                            // laid out as a popup menu
    BOOL m_bToolbarMode;                         // compact elements in rows, no caption
    BOOL m_bListMode;                            // elements drawn as list rows
    BOOL m_bFillMenuBackground = FALSE;          // the menu's image gutter filled behind the rows
    CRect m_rectCaption;                         // caption at the bottom of the panel
    BOOL m_bJustifyColumns;                      // the elements of a column as wide as the widest
    int m_nMaxRows;                              // small elements stacked in one column
    BOOL m_bStretchSingle;                       // a single element takes the full width
    BOOL m_bNoCaptionWidening;                   // no growing to the caption width
    BOOL m_bNoRowBalancing;                      // row mode keeps its rows as laid out
    int m_nExtraRowHeight;                       // added to each row of the height
    BOOL m_bSpaceActivates;                      // Space activates the highlighted element
    BOOL m_bOwnsElements;                        // FALSE when the elements are borrowed
    BOOL m_bSearchResults;                       // the keyboard visits search-result copies only
    CQelPRibbonElementArray m_arElements;

    // gallery popup
    CQelPRibbonPaletteButton* m_pPaletteButton = NULL;  // the gallery whose popup the panel shows
    CScrollBar* m_pPaletteScrollBar = NULL;             // the popup's scroll bar; not owned
    BOOL m_bPaletteScrollBarShown = FALSE;              // the bar shows it while laying out
    int m_nFirstVisibleElement = 0;                     // the menu layout's first element shown
    BOOL m_bMoreBelow = FALSE;                          // a menu row ends below the rectangle
    int m_nPaletteScrollPos = 0;                        // the grid's scroll position in pixels
    CRect m_rectPaletteMenuTop;                         // the menu items above the grid
    CRect m_rectPaletteMenuBottom;                      // the menu items below the grid
    int m_nPaletteIconsBottom = 0;                      // the grid's lowest edge while scrolling
};
