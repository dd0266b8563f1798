// CQelPVisualManagerXP: the flat look of theme 2 and the root of the flat
// theme line (2003, VS2005, VS2008, VS2010, VS2012, 2013, 2016). Bars sit on a
// face colour tinted towards the window colour, menus on a near-window colour;
// hot, pressed and checked items are filled with colours mixed from the system
// highlight colour and framed with one border colour.
//
// The colour members below are the vocabulary of the whole line: every later
// look recomputes them in its own colour update (slot 14). The second names
// (references) are the ones the 2003 to VS2010 looks use for the same members.
//
// This build carries the look's colour model, its own slots, its small
// queries, the drawing of the standard controls (push buttons, status-bar
// panes, progress bars, combo boxes, list items, date-time, spin, clear and
// popup-window buttons, calculators, property lists) and of bars, menus,
// toolbar buttons, docking captions, caption bars, mini frames, application
// bars and the desktop-alert popup, the tab strip's erase, the tabs of the
// default style, tab fills and buttons, the outlook window's caption
// buttons, the tasks pane, the item strip, the grid's marker, selection
// frame, caption brush, colour set and column-chooser items, and today's
// planner caption and the planner's time line. A drawing slot of the base
// look that it does not override draws as the base look draws (a STUB slot
// draws nothing). Of the ribbon it draws the category scroll buttons,
// panels, buttons and their borders, ribbon edits, recent-file items, menu
// check frames, the application menu's fill and separator, check boxes and
// their colours, separators and colour boxes; the rest of the ribbon is the
// base look's.
#pragma once

#include "CQelPVisualManager.h"

class CQelPVisualManagerXP : public CQelPVisualManager {
    DECLARE_DYNCREATE(CQelPVisualManagerXP)

public:
    explicit CQelPVisualManagerXP(BOOL bTemporary = FALSE);
    virtual ~CQelPVisualManagerXP();

    // Slot 14: the colour model.
    virtual void OnUpdateSystemColors() override;

    // Slot 457 (CQelPVisualManagerXPControls.cpp).
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) override;
    // Standard controls (CQelPVisualManagerXPControls.cpp).
    virtual void OnDrawStatusBarPaneBorder(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectPane, UINT nID,
                                           UINT nStyle) override;
    virtual void OnFillProgressCtrlBar(CDC* pDC, CQelPProgressCtrl* pProgressCtrl, CRect rect, int nDotIndex) override;
    virtual void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                       CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                  CQelPToolbarEditBoxButton* pButton) override;
    virtual void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                   CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                          CQelPDateTimeCtrl* pCtrl = NULL) override;
    virtual COLORREF OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect, BOOL bIsFocused,
                                       BOOL bIsSelected) override;
    virtual COLORREF OnFillComboBoxItem(CDC* pDC, CQelPComboBox* pComboBox, int nIndex, CRect rect, BOOL bIsFocused,
                                        BOOL bIsSelected) override;
    virtual COLORREF GetListItemBackColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) override;
    virtual COLORREF GetListItemTextColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) override;
    virtual COLORREF GetPropListGroupColor(QelPropertyList* pPropList) override;
    virtual COLORREF GetPropListGroupTextColor(QelPropertyList* pPropList) override;
    virtual void OnDrawPropListFrame(CDC* pDC, QelPropertyList* pPropList, CRect rect) override;
    virtual void OnDrawPropListBorder(CDC* pDC, int nValue, const RECT* pRect) override;
    virtual void OnDrawClearButtonBorder(CDC* pDC, CQelPButton* pButton, CRect rect) override;
    virtual void OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                   CQelPSpinButtonCtrl* pSpinCtrl) override;
    virtual void GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) override;
    virtual BOOL OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* pButton, int nState) override;
    virtual BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, CQelPCalculator* pCalculator) override;
    virtual void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CQelPPopupWndButton* pButton) override;
    virtual CBrush* GetDialogButtonsAreaBrush(CWnd* pDlg, COLORREF* pclrLine) override;
    virtual BOOL DrawsButtonFocus(CQelPButton* pButton) override;
    virtual int GetMenuImageMargin() override;
    virtual int GetMenuPopupOffset() override;
    // FALSE: the themes offer no look-2000 option in the customization sheet.
    virtual BOOL AllowsCustomizeMenuOption() override;

    // Bars, menus, buttons, docking captions, mini frames and the
    // desktop-alert popup (CQelPVisualManagerXPBars.cpp).
    virtual void OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea) override;
    virtual void OnDrawBarBorder(CDC* pDC, CQelPBaseControlBar* pBar, CRect& rect) override;
    virtual void OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) override;
    virtual void OnDrawMenuShadow(CDC* pDC, const RECT& rectMenu, const RECT& rectExclude, int nShadowDepth,
                                  int nMinBrightness, int nMaxBrightness, CBitmap* pBmpSaveBottom,
                                  CBitmap* pBmpSaveRight, BOOL bRightToLeft) override;
    virtual void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal, CQelPBaseControlBar* pBar) override;
    virtual void OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    virtual COLORREF GetImageEditorGridColor() override;
    virtual COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    virtual COLORREF OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                             CRect rectButtons) override;
    virtual void OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal,
                                     BOOL bMaximized, BOOL bDisabled, int nImageId) override;
    virtual void OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                        BOOL bHighlighted) override;
    virtual void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) override;
    virtual void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) override;
    virtual void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlighted, BOOL bIsPressed,
                                        BOOL bIsDisabled) override;
    virtual void OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnDrawMenuButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                        QelButtonState state) override;
    virtual void OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
    virtual COLORREF GetHighlightedMenuItemTextColor(CQelPToolbarMenuButton* pButton) override;
    virtual BOOL UsesMenuGutter() override;
    virtual COLORREF GetMenuBackgroundColor() override;
    virtual void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) override;
    virtual COLORREF GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) override;
    virtual BOOL HasButtonFrameForState(CQelPToolbarButton* pButton, QelButtonState state) override;
    virtual COLORREF GetImageShadowColor() override;
    virtual COLORREF GetActiveCaptionGradientColor(int nValue) override;
    virtual void OnDrawDockingBarScrollButton(CDC* pDC, CQelPCaptionButton* pButton) override;
    virtual void OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) override;
    virtual COLORREF OnFillCaptionBarButton(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                            BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                            BOOL bIsSysButton) override;
    virtual void OnDrawCaptionBarButtonBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                              BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                              BOOL bIsSysButton) override;
    virtual COLORREF OnDrawButtonsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) override;
    virtual void OnDrawCommandListMenuArrow(CDC* pDC, CRect rect, BOOL bIsSelected) override;
    virtual COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd, BOOL bActive) override;
    virtual void OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                       CRect rectBorderSize) override;
    virtual void OnDrawFloatingToolbarBorder(CDC* pDC, CQelPBaseToolBar* pToolBar, CRect rectBorder,
                                             CRect rectBorderSize) override;
    virtual COLORREF GetAutoHideButtonTextColor(CQelPAutoHideButton* pButton) override;
    virtual BOOL OnDrawClassicButton(CDC* pDC, CRect rect, CWnd* pWndOwner, int nState, int nValue) override;
    virtual void OnDrawAppBarBorder(CDC* pDC, CQelPAppBarWnd* pAppBarWnd, CRect rectBorder,
                                    CRect rectBorderSize) override;
    virtual void GetSmartDockingColors(COLORREF& clrBaseGroupBackground, COLORREF& clrBaseGroupBorder) override;
    virtual void OnFillPopupWindowBackground(CDC* pDC, CRect rect) override;
    virtual void OnDrawPopupWindowBorder(CDC* pDC, CRect rect) override;
    virtual COLORREF GetPopupWindowBorderColor() override;
    virtual void OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CQelPPopupWindow* pPopupWnd,
                                          int nCornerSize) override;
    virtual BOOL OnErasePopupWindowButton(CDC* pDC, CRect rect, CWnd* pWndButton) override;

    // Tab windows (CQelPVisualManagerXPTabs.cpp): the strip behind the
    // tabs, the tabs' fill, buttons on tabs, the strip's navigation buttons
    // and their border, the pointer line's colour.
    virtual void OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnFillTabArea(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                               CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTabButtonImage(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, int nImageId, BOOL bHighlighted,
                                      BOOL bPressed, BOOL bDisabled) override;
    virtual void OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CQelPButton* pButton, UINT uiState,
                                        CQelPBaseTabWnd* pTabWnd) override;
    virtual COLORREF GetTabPointerColor(CQelPBaseTabWnd* pTabWnd) override;
    // The caption buttons of an outlook window take the highlight fills and
    // the toolbar buttons' text colours.
    virtual COLORREF OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bEnabled) override;

    // Tasks pane (CQelPVisualManagerXPTasksPane.cpp).
    virtual void OnDrawTasksGroupCaption(CDC* pDC, CQelPTasksPaneGroup* pGroup, BOOL bHighlighted, BOOL bSelected,
                                         BOOL bCanCollapse) override;
    virtual void OnFillTasksGroupInterior(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle, int nValue1, int nValue2,
                                          CQelPTasksPaneGroup* pGroup) override;
    virtual void OnDrawTasksGroupAreaBorder(CDC* pDC, int nLeft, int nTop, int nRight, int nBottom, BOOL bSpecial,
                                            BOOL bNoTitle) override;
    virtual void OnDrawTask(CDC* pDC, CQelPTasksPaneTask* pTask, CImageList* pIcons, BOOL bHighlighted,
                            BOOL bSelected) override;
    virtual void OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nBorderSize, int nImageId,
                                             BOOL bHighlighted) override;

    // Grid control (CQelPVisualManagerXPGrid.cpp).
    virtual void OnDrawGridSortArrow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending, BOOL bFlag) override;
    virtual BOOL OnDrawGridSelectionBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bActive) override;
    virtual CBrush* GetGridCaptionBrush(CQelPGridCtrl* pGrid) override;
    virtual BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override;
    virtual COLORREF OnDrawGridColumnChooserItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) override;
    virtual BOOL GetGridThemeFlag() override;

    // Planner (CQelPVisualManagerXPPlanner.cpp): today's caption and the time
    // line in the hot fill.
    virtual COLORREF OnFillPlannerCaption(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                          BOOL bIsSelected, BOOL bNoLine, BOOL bFlag) override;
    virtual void OnDrawPlannerTimeLine(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;

    // Item strip (CQelPVisualManagerXPItemStrip.cpp).
    virtual void OnFillItemStripItem(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                     COLORREF clrFill) override;
    virtual void OnDrawItemStripItemText(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                         COLORREF clrText) override;
    virtual void OnFillItemStripArrowButton(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                            COLORREF clrFill) override;
    virtual void OnDrawItemStripArrow(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                      COLORREF clr) override;
    virtual void OnFillItemStripMenuButton(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                           COLORREF clrFill) override;
    virtual void OnDrawItemStripOverflow(CDC* pDC, CWnd* pStrip, CRect rect, UINT nState, COLORREF clr) override;

    // Own slots 483-490, in this order.
    virtual BOOL OnDrawFramedBarBackground(CDC* pDC, CWnd* pBar, CRect rect);
    virtual void OnDrawCaptionButtonIcon(CDC* pDC, CQelPCaptionButton* pButton, UINT nGlyph, BOOL bActive,
                                         BOOL bDisabled, CPoint ptImage);
    virtual void OnFillSpinButton(CDC* pDC, CWnd* pSpin, CRect rect, BOOL bDisabled);
    virtual BOOL OnDrawItemStripSplitButton(CDC* pDC, CWnd* pCtrl, CRect rect, UINT nState);
    virtual void CreateGripperBrushes();
    virtual void ExtendMenuButtonRect(CQelPToolbarMenuButton* pButton, CRect& rect);
    virtual COLORREF GetWindowBackColor();
    virtual void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CQelPToolbarButton* pButton);
    // After the own slots: the background of a custom-drawn item of a control
    // in state 1 (selected), 64 or 2048 (hot), filled with the look's
    // highlight colour; other states draw nothing. Answers the state.
    virtual UINT OnFillCustomDrawItem(CDC* pDC, CWnd* pControl, CRect rect, UINT nState);
    // A custom-drawn item's mark (left and right parts narrow the rectangle
    // in the base look first): filled through OnFillCustomDrawItem with no
    // control, so every look of this line fills it in its default colour.
    virtual void OnHighlightCustomDrawItem(CDC* pDC, CRect rect, UINT nState) override;

    // The ribbon (CQelPVisualManagerXPRibbon.cpp).
    virtual void OnDrawRibbonCategoryScroll(CDC* pDC, CQelPBaseRibbonElement* pScroll) override;
    virtual COLORREF OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) override;
    virtual COLORREF OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual COLORREF OnFillRibbonRecentFileButton(CDC* pDC, CQelPBaseRibbonElement* pButton, int& nState) override;
    virtual COLORREF GetRibbonButtonBackColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bFlag, BOOL bDisabled) override;
    virtual void OnDrawRibbonButtonBorder(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual void OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CQelPBaseRibbonElement* pButton) override;
    virtual void OnDrawRibbonMenuCheckFrame(CDC* pDC, CQelPBaseRibbonElement* pButton, CRect rect) override;
    virtual void OnFillRibbonMainPanel(CDC* pDC, CWnd* pPanel, CRect rect) override;
    virtual void OnDrawRibbonMainPanelSeparator(CDC* pDC, CQelPBaseRibbonElement* pSeparator, CRect rect) override;
    virtual COLORREF OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                               BOOL bChecked) override;
    virtual void GetRibbonCheckColors(CQelPBaseRibbonElement* pElement, BOOL bHighlighted, BOOL bPressed,
                                      BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) override;
    virtual void OnDrawRibbonSeparator(CDC* pDC, CQelPBaseRibbonElement* pSeparator, CRect rect, BOOL bHorz) override;
    virtual void OnDrawRibbonColorPaletteBox(CDC* pDC, CQelPBaseRibbonElement* pColorButton,
                                             CQelPRibbonPaletteIcon* pIcon, COLORREF color, CRect rect,
                                             BOOL bDrawTopEdge, BOOL bDrawBottomEdge, BOOL bIsHighlighted,
                                             BOOL bIsChecked, BOOL bIsDisabled) override;
    virtual void OnDrawRibbonColorPaletteBoxBorder(CDC* pDC, CQelPBaseRibbonElement* pColorButton, CRect rect,
                                                   BOOL bIsHighlighted, BOOL bIsChecked) override;

    // The flat-colour condition of the line: more than 8 bits per pixel and
    // neither high-contrast scheme of the display record.
    static BOOL IsFlatColorDisplay();

public:
    CBrush brGripperHorz;             // 8 x 8 pattern of horizontal lines (slot 487)
    CBrush brGripperVert;             // 8 x 8 pattern of vertical lines (slot 487)
    COLORREF clrBarBackground;        // face of toolbars and menu bars
    CBrush brBarBackground;           // solid clrBarBackground
    COLORREF clrMenuRarelyUsed;       // background of rarely used menu items
    CBrush brMenuRarelyUsed;          // solid clrMenuRarelyUsed
    COLORREF clrMenuLight;            // menu background
    CBrush brMenuLight;               // solid clrMenuLight
    CBrush brBarBackgroundAlt;        // second bar brush (derived looks recolour it)
    COLORREF clrFaceDark;             // the face colour at 55 %
    CBrush brFaceLight;               // lightened, more saturated face: docking bars, tab areas
    COLORREF clrHighlight;            // fill of a hot item
    CBrush brHighlight;               // solid clrHighlight
    COLORREF clrHighlightPressed;     // fill of a pressed item
    CBrush brHighlightPressed;        // solid clrHighlightPressed
    COLORREF clrHighlightChecked;     // fill of a checked item
    CBrush brHighlightChecked;        // solid clrHighlightChecked
    COLORREF clrPressedButtonBorder;  // frame of a pressed toolbar button; -1: clrHighlightBorder
    COLORREF clrGripper;              // gripper dots and lines
    COLORREF clrSeparator;            // separator lines
    CPen penSeparator;                // solid, 1 pixel, clrSeparator
    COLORREF clrPaneBorder;           // status-bar pane frames
    COLORREF clrMenuBorder;           // frame of popup menus and popup windows
    COLORREF clrHighlightBorder;      // frame of every hot, pressed or checked item
    CPen penHighlightBorder;          // solid, 1 pixel, clrHighlightBorder
    CBrush brFloatingBorder;          // border of floating toolbars and mini frames
    BOOL bConnectMenuToParent;        // popup border left open towards its menu button
    BOOL bMenuButtonShadow;           // a menu button with an open popup casts a shadow
    BOOL bTabHighlightBorder;         // read by the tab drawing
    COLORREF clrIdleTabText;          // label of a default-style tab that is not active; -1: clrFaceDark
    COLORREF clrTaskHotText;          // text of a hot task in the tasks pane
    COLORREF clrSeparatorOverride;    // when not -1: separator and dialog button-area line colour
    COLORREF clrScrollButtonFace;     // face of docking-bar scroll buttons
    COLORREF clrScrollButtonBorder;   // frame of idle docking-bar scroll buttons

    // The same members under the names of the 2003 to VS2010 looks.
    COLORREF& clrBarBkgnd = clrBarBackground;
    CBrush& brBarBkgnd = brBarBackground;
    CBrush& brBarFill = brBarBackground;
    COLORREF& clrHighlightDn = clrHighlightPressed;
    CBrush& brHighlightDn = brHighlightPressed;
    COLORREF& clrMenuItemBorder = clrHighlightBorder;
    CPen& penMenuItemBorder = penHighlightBorder;
    CBrush& brFloatToolbarBorder = brFloatingBorder;
    COLORREF& clrTaskTextHot = clrTaskHotText;
    COLORREF& clrDockingScrollButton = clrScrollButtonFace;
    COLORREF& clrMenuSeparator = clrSeparatorOverride;

protected:
    // Deletes the object of a brush or pen and creates a solid one of clr.
    static void MakeSolidBrush(CBrush& brush, COLORREF clr);
    static void MakeSolidPen(CPen& pen, COLORREF clr);
    // A one-pixel frame in clrHighlightBorder (through the draw manager on glass).
    void FrameHighlight(CDC* pDC, CRect rect);
    // The bar backgrounds every flat look shares: black on glass, the
    // themed rebar background for a rebar or a bar in one. TRUE when drawn.
    BOOL FillGlassOrRebarBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, const CRect& rectClient);
};
