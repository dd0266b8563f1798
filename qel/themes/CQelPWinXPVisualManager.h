// CQelPWinXPVisualManager: the look of theme 0, which draws library elements
// with the running Windows visual style instead of computed colours. It stands on
// the flat XP look: whenever the theme class an element needs is not open
// (visual styles off, a classic or high-contrast scheme, UxTheme missing) the
// element is drawn by the XP look or the plain base look instead.
//
// Every colour refresh re-opens the theme handles, so a change of the
// Windows theme takes effect at the next refresh, and reads the toolbar,
// button and explorer-bar colours of the theme into the display record.
//
// Drawn with the theme: bar backgrounds (glass, status bars, caption bars,
// popup menu bars with their gutter, drop-down palettes, the rebar behind
// other bars; calculators and colour bars keep the XP look), borders,
// grippers (a docking pane's with its title) and separators, toolbar buttons
// and menu items with their image-column borders, rarely used items, the
// buttons list, MDI system buttons, caption buttons and their glyphs,
// floating-toolbar and mini-frame borders, docking-bar and mini-frame
// captions, caption-bar borders and text, the status bar's panes, progress
// and size box; combo boxes, edits, the control border, date-time and browse
// buttons, spin buttons, the expanding box, radio and push buttons, header
// borders, calculator buttons, list-box, combo-box and property-list items
// and groups; the calendar's caption, the tiles' and the grid's selection
// colours; tab windows' tabs, area, close button, navigation buttons and
// frame; the outlook bar's scroll buttons; the tasks pane's background,
// groups, captions and separator tasks; the grid's header fills, row-header
// and select-all borders, selection and corner mark; popup windows' caption,
// buttons and close button; the ribbon's progress bar, collapsed-panel
// button, palette icon and check colours. The themed drawing gives the
// device context back with the text colour, background mode and clip region
// it came with.
//
// Also through the visual manager's rows that carry them under other names:
// the split line of a bar's menu button (OnDrawMenuButtonSeparator), the
// header cell of the grid-like controls (OnDrawRowChartHeaderCell), the
// grid's header item (OnDrawGridHeaderItemBorder), the item focus
// (OnFillCheckedItem), the sub-menu offset (GetMenuPopupOffset), hot tabs
// (IsTabHoverTracked), the outlook bar's pane caption (OnFillOutlookCaption)
// and page buttons (OnDrawOutlookCaptionButton) and the popup window's themed
// close button (IsOwnerDrawPopupWindowButton). Tasks draw their icon and
// label with the theme's colour rules, separators as a strip of the group
// head. The date-time drop button reads the control's frame (WS_BORDER) from
// the window the device context belongs to.
//
// Still drawn as the XP look draws them: the menu resize bar (the XP look's
// shape in the theme's dark shadow), the tear-off caption and a split menu
// item's separator. Mini frames and popup menu bars carry no flag for a
// border or right edge of their own, so the floating border always draws
// both frames and a popup separator always reaches the client's right edge.
#pragma once

#include "CQelPVisualManagerXP.h"

class CQelPWinXPVisualManager : public CQelPVisualManagerXP {
    DECLARE_DYNCREATE(CQelPWinXPVisualManager)

public:
    explicit CQelPWinXPVisualManager(BOOL bTemporary = FALSE);
    virtual ~CQelPWinXPVisualManager();

    // Slot 14: re-opens the themes and reads the theme colours.
    virtual void OnUpdateSystemColors() override;
    // TRUE while the WINDOW class is open.
    virtual BOOL IsWindowsThemeUsed() override;

    // Menus sit on the system menu colour; the gutter is the theme's.
    virtual COLORREF GetMenuBackgroundColor() override;
    virtual BOOL UsesMenuGutter() override;
    // Docking captions are 3 pixels taller only before Windows Vista.
    virtual int GetDockingCaptionExtraHeight() override;
    virtual CSize GetCaptionButtonExtraBorder() override;
    virtual CSize GetButtonExtraBorder() override;

    // Window chrome.
    virtual void OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea) override;
    virtual void OnDrawBarBorder(CDC* pDC, CQelPBaseControlBar* pBar, CRect& rect) override;
    virtual void OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) override;
    virtual void OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
    virtual COLORREF GetHighlightedMenuItemTextColor(CQelPToolbarMenuButton* pButton) override;
    virtual void OnDrawMenuImageRectBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                           QelButtonState state) override;
    virtual void OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                        BOOL bHighlighted) override;
    virtual COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd, BOOL bActive) override;
    virtual void OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal,
                                     BOOL bMaximized, BOOL bDisabled, int nImageId) override;
    virtual void OnDrawCaptionBarBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, COLORREF clrBarBorder,
                                        BOOL bFlatBorder) override;
    virtual COLORREF GetCaptionBarTextColor(CQelPCaptionBar* pBar) override;
    virtual void OnDrawStatusBarPaneBorder(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectPane, UINT nID,
                                           UINT nStyle) override;
    virtual void OnDrawStatusBarProgress(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectProgress, int nTotal,
                                         int nCurrent, COLORREF clrBar, COLORREF clrBarDest, COLORREF clrText,
                                         BOOL bShowText) override;
    virtual void OnDrawStatusBarSizeBox(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectSizeBox) override;
    virtual void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal, CQelPBaseControlBar* pBar) override;
    virtual void OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    virtual void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) override;
    virtual void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) override;
    virtual COLORREF GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) override;
    virtual COLORREF OnDrawButtonsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) override;
    virtual void OnDrawFloatingToolbarBorder(CDC* pDC, CQelPBaseToolBar* pToolBar, CRect rectBorder,
                                             CRect rectBorderSize) override;
    virtual void OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                       CRect rectBorderSize) override;
    virtual COLORREF OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                             CRect rectButtons) override;
    virtual void OnDrawCaptionButtonIcon(CDC* pDC, CQelPCaptionButton* pButton, UINT nGlyph, BOOL bActive,
                                         BOOL bDisabled, CPoint ptImage) override;

    // Controls.
    virtual void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                       CQelPToolbarComboBoxButton* pButton) override;
    virtual BOOL OnDrawThemedComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                             BOOL bHighlighted) override;
    virtual void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                   CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                  CQelPToolbarEditBoxButton* pButton) override;
    virtual void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) override;
    virtual void OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                   CQelPSpinButtonCtrl* pSpinCtrl) override;
    virtual void OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox) override;
    virtual void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                   BOOL bEnabled) override;
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) override;
    virtual void OnDrawHeaderCtrlBorder(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                        BOOL bIsHighlighted) override;
    virtual BOOL OnDrawPressedHotBorder(CDC* pDC, const RECT* pRect, const QelHotPressedItem* pItem,
                                        int nValue) override;
    virtual BOOL OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* pButton, int nState) override;
    virtual void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                          CQelPDateTimeCtrl* pCtrl = NULL) override;
    virtual BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CQelPEdit* pEdit, int nState, COLORREF& clrText) override;
    virtual COLORREF OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect, BOOL bIsFocused,
                                       BOOL bIsSelected) override;
    virtual COLORREF OnFillComboBoxItem(CDC* pDC, CQelPComboBox* pComboBox, int nIndex, CRect rect, BOOL bIsFocused,
                                        BOOL bIsSelected) override;

    // Colour records and the property list.
    virtual void GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) override;
    virtual COLORREF GetPropListGroupColor(QelPropertyList* pPropList) override;
    virtual COLORREF GetPropListGroupTextColor(QelPropertyList* pPropList) override;
    virtual void OnFillPropListGroup(CDC* pDC, QelPropertyList* pPropList, CRect rect) override;
    virtual COLORREF OnFillPropListItem(CDC* pDC, QelProperty* pProp, QelPropertyList* pPropList, const RECT* pRect,
                                        BOOL bSelected) override;
    virtual void GetWinUITilesColors(QelPWinUITilesColors& colors) override;

    // Tab windows (with s_bThemedTabs and TAB open).
    virtual void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTabCloseButton(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, BOOL bHighlighted, BOOL bPressed,
                                      BOOL bDisabled) override;
    virtual void OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) override;
    virtual BOOL OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CQelPButton* pButton, UINT uiState,
                                        CQelPBaseTabWnd* pTabWnd) override;

    // Outlook bar.
    virtual COLORREF OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                               COLORREF& clrText) override;
    virtual void OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    virtual BOOL HasOutlookWndBorder() override;

    // Tasks pane (EXPLORERBAR).
    virtual void OnFillTasksPaneBackground(CDC* pDC, CRect rect) override;
    virtual void OnFillTasksGroupInterior(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle, int nValue1, int nValue2,
                                          CQelPTasksPaneGroup* pGroup) override;
    virtual void OnDrawTasksGroupAreaBorder(CDC* pDC, int nLeft, int nTop, int nRight, int nBottom, BOOL bSpecial,
                                            BOOL bNoTitle) override;
    virtual void OnDrawTasksGroupCaption(CDC* pDC, CQelPTasksPaneGroup* pGroup, BOOL bHighlighted, BOOL bSelected,
                                         BOOL bCanCollapse) override;
    virtual void OnDrawTask(CDC* pDC, CQelPTasksPaneTask* pTask, CImageList* pIcons, BOOL bHighlighted,
                            BOOL bSelected) override;

    // Grid.
    virtual void OnFillGridHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual void OnFillGridRowHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual BOOL OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual BOOL OnDrawGridRowHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual BOOL OnDrawGridSelectAllAreaBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual BOOL OnDrawGridSelectionBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bActive) override;
    virtual void OnDrawGridSortArrow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending, BOOL bFlag) override;
    virtual BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override;

    // Popup windows.
    virtual COLORREF OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) override;
    virtual COLORREF GetPopupWindowCaptionTextColor(CQelPPopupWindow* pPopupWnd, BOOL bActive) override;
    virtual BOOL OnErasePopupWindowButton(CDC* pDC, CRect rect, CWnd* pWndButton) override;
    virtual void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CQelPPopupWndButton* pButton) override;

    // Ribbon.
    virtual void OnDrawRibbonProgressBar(CDC* pDC, CQelPBaseRibbonElement* pProgress, CRect rectProgress,
                                         CRect rectChunk, BOOL bInfiniteMode) override;
    virtual void OnDrawRibbonDefaultPanelButton(CDC* pDC, CQelPBaseRibbonElement* pButton) override;
    virtual void OnDrawRibbonPaletteIcon(CDC* pDC, CQelPBaseRibbonElement* pIcon) override;
    virtual void GetRibbonCheckColors(CQelPBaseRibbonElement* pElement, BOOL bHighlighted, BOOL bPressed,
                                      BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) override;

    // Rows of the look that the visual manager carries under other names.
    // The split line between a bar menu button's face and its arrow.
    virtual void OnDrawMenuButtonSeparator(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, BOOL bHorizontal,
                                           BOOL bSplitter) override;
    // The header item of the grid control.
    virtual BOOL OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    // The header cell of the grid-like controls (row charts).
    virtual void OnDrawRowChartHeaderCell(CWnd* pChart, CDC* pDC, const CRect& rect, BOOL bFlag) override;
    // The focus of a hot or pressed item.
    virtual BOOL OnFillCheckedItem(CDC* pDC, CRect rect, const QelHotPressedItem* pItem) override;
    // The gap between a popup menu and its sub-menu: 1.
    virtual int GetMenuPopupOffset() override;
    // Tab windows track the tab under the mouse while TAB is open.
    virtual BOOL IsTabHoverTracked() override;
    // The outlook bar's pane caption and page buttons.
    virtual void OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    virtual COLORREF OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bFlag) override;
    // TRUE for a popup window's caption close button while WINDOW is open:
    // the look draws it whole, the button skips its own content.
    virtual BOOL IsOwnerDrawPopupWindowButton(CQelPPopupWndButton* pButton) override;

    // Own operation after the XP look's: fills a popup menu's background
    // with the system menu brush.
    virtual void OnFillPopupMenuBackground(CDC* pDC, CRect rect);

    // Colours of the explorer bar's normal group background, -1 when the
    // theme holds none (or no theme is open).
    COLORREF GetGroupFillColor() const { return m_clrGroupFill; }
    COLORREF GetGroupTextColor() const { return m_clrGroupText; }

    // Set when theme 0 is applied; tab windows use the TAB theme class only
    // while it is set. Nothing clears it: it outlives the manager.
    static BOOL s_bThemedTabs;

protected:
    // More than 8 bits per pixel and no high-contrast scheme.
    static BOOL IsDisplayCapable();
    // The tab rows draw with the TAB class for this tab window.
    BOOL UsesThemedTabs() const { return s_bThemedTabs && m_hThemeTab != NULL; }
    // Reads a colour of the theme into clr; FALSE, leaving clr as it was,
    // when the class is not open or the theme does not hold the colour.
    BOOL ReadThemeColor(HTHEME hTheme, int nPart, int nState, int nProp, COLORREF& clr);
    // Draws one part like DrawThemePart, but answers whether the theme drew
    // it: FALSE when the class is not open or the drawing failed.
    BOOL DrawThemePartChecked(HTHEME hTheme, CDC* pDC, int nPart, int nState, const RECT* pRect);
    // The WINDOW small caption over a floating border, then its two frames.
    void DrawSmallCaptionFrame(CDC* pDC, CRect rectBorder);

    COLORREF m_clrGroupFill;  // EXPLORERBAR part 5 fill colour, -1 when none was read
    COLORREF m_clrGroupText;  // EXPLORERBAR part 5 text colour, -1 when none was read
};
