// CQelPVisualManager2003: the gradient look of theme 3, derived from the XP
// look and the base of the VS2005, VS2008 and VS2010 looks (and through them
// of the VS2012, 2013 and 2016 looks). Its colour model has three regimes,
// chosen at every colour rebuild:
//   - low colour or high contrast (the XP fallback): plain system colours;
//   - a themed Windows scheme (1 blue, 2 olive, 3 silver): colours mixed from
//     the visual style's own colours and a scheme base colour;
//   - every other case: colours mixed from the system colours.
// The look writes the display record's theme colours (slot 498) before the
// XP colour model runs on them.
//
// Several members carry a second name (references): the one the VS2012, 2013
// and 2016 looks use for the same member.
//
// This build carries the look's colour model, its own slots, its small
// queries, the drawing of the standard controls (check boxes and radio
// buttons through the themed slots, combo boxes, the control border, header
// items, status-bar panes, progress and size box, item fills and borders, the
// show-all menu item, highlighted areas without a toolbar button, calculator
// keys, the edit browse button) and of bars, grippers, separators, menus,
// toolbar and customize buttons, docking captions, caption bars, auto-hide
// buttons and the desktop-alert popup, of the tab strip, tab fills, strip
// buttons and tab frame, the outlook bar's scroll buttons, splitter and
// caption, the tasks pane, property-list items, the grid control, the
// planner's captions, cells and time line, the calendar's colours and the
// tiles' colours. A drawing slot of the base look that it does not override
// draws as the base look draws (a STUB slot draws nothing). The overlapped
// tabs' shape and the ribbon complete the look with the drawing of their
// elements.
#pragma once

#include "CQelPVisualManagerXP.h"

class CQelPPlannerView;
class CQelPToolBar;

// Where the 2003 colour model reads the Windows visual style. The look asks
// UxTheme through its theme handles; a test installs its own source to play a
// Windows XP colour scheme, which Wine does not have.
class QelThemeColorSource {
public:
    enum ThemeClass {
        Window,
        Button,
        ExplorerBar,
        ComboBox,
        Tab,
        Header,
    };
    virtual ~QelThemeColorSource() {}
    // The Windows colour scheme: -1 no visual style, 0 another style,
    // 1 blue ("normalcolor"), 2 olive ("homestead"), 3 silver ("metallic").
    virtual int GetColorScheme() = 0;
    // Whether the visual style themes the main window of the thread (asked
    // only while the look does not take the scheme globally).
    virtual BOOL IsMainWindowThemed() { return TRUE; }
    virtual BOOL IsThemeOpen(ThemeClass nClass) = 0;
    // GetThemeColor of one part, state and property; FALSE when it fails.
    virtual BOOL GetThemeColor(ThemeClass nClass, int nPart, int nState, int nProp, COLORREF& clr) = 0;
    // GetThemeSysColor of the class's theme.
    virtual COLORREF GetThemeSysColor(ThemeClass nClass, int nIndex) = 0;
};

class CQelPVisualManager2003 : public CQelPVisualManagerXP {
    DECLARE_DYNCREATE(CQelPVisualManager2003)

public:
    CQelPVisualManager2003();
    virtual ~CQelPVisualManager2003();

    virtual void OnUpdateSystemColors() override;
    // Tabbed panes' tab windows draw no frame around their page area.
    virtual BOOL QueryTabbedPaneOption() override;
    // Sloped tabs follow the mouse.
    virtual BOOL QueryHoverTracking() override;

    // Small queries of the base interface.
    virtual BOOL IsWindowsThemeUsed() override;
    virtual COLORREF GetActiveCaptionGradientColor(int nValue) override;
    virtual COLORREF GetWindowBackColor() override;
    virtual void GetSmartDockingColors(COLORREF& clrBaseGroupBackground, COLORREF& clrBaseGroupBorder) override;
    virtual COLORREF GetSmartDockingHighlightColor(CQelPSmartDockingMarker* pMarker) override;
    virtual COLORREF GetPopupWindowBorderColor() override;
    virtual COLORREF GetPopupWindowCaptionTextColor(CQelPPopupWindow* pPopupWnd, BOOL bActive) override;
    virtual BOOL GetToolTipInfo(QelToolTipParams& params, UINT nType) override;
    virtual int GetCustomizeButtonMargin() override;
    virtual int GetShowAllMenuItemsHeight(CDC* pDC, const CSize& sizeDefault) override;
    // The separator colour of the XP look; in the XP fallback the base look's theme shadow.
    virtual COLORREF GetImageEditorGridColor() override;
    // The base record, then (outside the XP fallback) the alternate rows'
    // colour shaded to 85 % and 95 % for the two grid lines, the highlight
    // for the marks and the window frame colour for the dark line.
    virtual void GetRowChartColors(CWnd* pChart, QelRowChartColors& colors, COLORREF clrBase) override;

    // Tab windows and the outlook bar (CQelPVisualManager2003Tabs.cpp).
    virtual void OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    // Overlapped tabs (style 4) in the toolbar gradient or their own colour,
    // with a slanted leading edge; the caller's clip region is given back.
    virtual void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnFillTabArea(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                               CQelPBaseTabWnd* pTabWnd) override;
    // A strip button shows the strip behind it; the caller's clip region is given back.
    virtual void OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CQelPButton* pButton, UINT uiState,
                                        CQelPBaseTabWnd* pTabWnd) override;
    virtual void GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                   COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                   COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) override;
    virtual BOOL OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual COLORREF OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                               COLORREF& clrText) override;
    virtual void OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    virtual void OnDrawOutlookBarSplitter(CDC* pDC, CRect rect) override;
    virtual void OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    virtual COLORREF OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bEnabled) override;

    // Tasks pane (CQelPVisualManager2003TasksPane.cpp). A group caption is
    // clipped to its rounded outline; the caller's clip region is given back.
    virtual void OnFillTasksPaneBackground(CDC* pDC, CRect rect) override;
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
    virtual void OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox) override;

    // Controls (CQelPVisualManager2003Controls.cpp).
    virtual void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nCheck, BOOL bHighlighted, BOOL bPressed,
                                  BOOL bEnabled) override;
    virtual void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                   BOOL bEnabled) override;
    virtual BOOL OnDrawThemedComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                             BOOL bHighlighted) override;
    virtual BOOL OnDrawThemedComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                         BOOL bHighlighted) override;
    virtual void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                       CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                   CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) override;
    virtual void OnDrawHeaderCtrlBorder(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                        BOOL bIsHighlighted) override;
    virtual void OnDrawHeaderCtrlSortArrow(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bIsUp) override;
    // A row chart's header cell: the HEADER visual style's item while it is open.
    virtual void OnDrawRowChartHeaderCell(CWnd* pChart, CDC* pDC, const CRect& rect, BOOL bFlag) override;
    virtual void OnDrawStatusBarPaneBorder(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectPane, UINT nID,
                                           UINT nStyle) override;
    virtual void OnDrawStatusBarProgress(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectProgress, int nTotal,
                                         int nCurrent, COLORREF clrBar, COLORREF clrBarDest, COLORREF clrText,
                                         BOOL bShowText) override;
    virtual void OnDrawStatusBarSizeBox(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectSizeBox) override;
    virtual BOOL OnFillCheckedItem(CDC* pDC, CRect rect, const QelHotPressedItem* pItem) override;
    virtual BOOL OnDrawPressedHotBorder(CDC* pDC, const RECT* pRect, const QelHotPressedItem* pItem,
                                        int nValue) override;
    virtual BOOL ShiftsPressedButtonContent() override;
    // Outside XP fallback: the upper part (the fraction of the height, clamped
    // to 0..1) a gradient of the colour towards white (30 % to 15 %), the
    // lower part from 20 % towards black to the colour; else the base look.
    virtual void OnFillTwoToneGradient(CDC* pDC, CRect rect, COLORREF clr, double dblFraction) override;
    // A solid fill in clrToolBarGradientLight (the XP bar background in high
    // contrast) framed in the XP menu border colour.
    virtual void OnFillBarFramedRect(CDC* pDC, CRect rect) override;
    virtual void OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState) override;
    virtual void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CQelPToolbarButton* pButton) override;
    virtual COLORREF OnFillPropListItem(CDC* pDC, QelProperty* pProp, QelPropertyList* pPropList, const RECT* pRect,
                                        BOOL bSelected) override;
    // Property-list groups take the base look's colours, not the XP look's.
    virtual COLORREF GetPropListGroupColor(QelPropertyList* pPropList) override;
    virtual COLORREF GetPropListGroupTextColor(QelPropertyList* pPropList) override;

    // Bars, menus, toolbar buttons, docking captions and popup windows
    // (CQelPVisualManager2003Bars.cpp).
    virtual void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal, CQelPBaseControlBar* pBar) override;
    virtual void OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea) override;
    virtual void OnDrawBarBorder(CDC* pDC, CQelPBaseControlBar* pBar, CRect& rect) override;
    virtual void OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    virtual void OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) override;
    virtual void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) override;
    virtual void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) override;
    virtual COLORREF OnDrawButtonsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) override;
    virtual void OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual COLORREF GetDisabledImageColor() override;
    virtual BOOL HasRoundToolbarCorners(CQelPBaseToolBar* pToolBar) override;
    virtual COLORREF OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                             CRect rectButtons) override;
    virtual void OnDrawCaptionBarBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, COLORREF clrBarBorder,
                                        BOOL bFlatBorder) override;
    virtual BOOL OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* pButton, int nState) override;
    virtual BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, CQelPCalculator* pCalculator) override;
    virtual void OnFillPopupWindowBackground(CDC* pDC, CRect rect) override;
    virtual void OnDrawPopupWindowBorder(CDC* pDC, CRect rect) override;
    virtual void OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CQelPPopupWindow* pPopupWnd,
                                          int nCornerSize) override;
    virtual COLORREF OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) override;
    virtual BOOL OnErasePopupWindowButton(CDC* pDC, CRect rect, CWnd* pWndButton) override;
    virtual void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CQelPPopupWndButton* pButton) override;
    virtual BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CQelPEdit* pEdit, int nState, COLORREF& clrText) override;

    // Grid control (CQelPVisualManager2003Grid.cpp). The select-all marker
    // gives the caller's clip region back.
    virtual void OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox) override;
    virtual void OnFillGridHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual BOOL OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual BOOL OnDrawGridRowHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual BOOL OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual void OnDrawGridSortArrow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending, BOOL bFlag) override;
    virtual BOOL OnDrawGridSelectAllAreaBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual void OnDrawGridGroupUnderline(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual BOOL OnDrawGridDataBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual CBrush* GetGridCaptionBrush(CQelPGridCtrl* pGrid) override;
    virtual BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override;
    virtual COLORREF GetGridTreeLineColor() override;

    // Planner (CQelPVisualManager2003Planner.cpp): today's caption and the
    // time line in a gradient of the planner caption fill, cells in the
    // working and non-working colours, hour lines a shade of them.
    virtual COLORREF OnFillPlannerCaption(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                          BOOL bIsSelected, BOOL bNoLine, BOOL bFlag) override;
    virtual void OnFillPlannerCell(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bFlag) override;
    virtual COLORREF GetPlannerHourLineColor(CQelPPlannerView* pView, BOOL bWorking, BOOL bHour) override;
    virtual void OnDrawPlannerTimeLine(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;

    // Colour sets (CQelPVisualManager2003Schemes.cpp): the calendar's in the
    // bar and highlight colours, the tiles' in the theme and highlight
    // gradient colours; the XP look's in the XP fallback.
    virtual void GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) override;
    virtual void GetWinUITilesColors(QelPWinUITilesColors& colors) override;

    // The ribbon (CQelPVisualManager2003Ribbon.cpp).
    virtual COLORREF OnFillRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) override;
    virtual COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CQelPBaseRibbonElement* pGroup, CRect rect) override;
    virtual void GetRibbonCheckColors(CQelPBaseRibbonElement* pElement, BOOL bHighlighted, BOOL bPressed,
                                      BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) override;
    virtual void OnDrawRibbonSeparator(CDC* pDC, CQelPBaseRibbonElement* pSeparator, CRect rect, BOOL bHorz) override;
    // Clips to the tab's rounded outline for its gradient and gives the
    // caller's clip region back afterwards.
    virtual COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive) override;
    // The context colour washed to the face; the category's caption
    // separator columns come with a category that keeps a separator position.
    virtual COLORREF OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect,
                                                    int nColorIndex) override;
    virtual COLORREF OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                               BOOL bChecked) override;
    virtual void OnDrawRibbonProgressBar(CDC* pDC, CQelPBaseRibbonElement* pProgress, CRect rectProgress,
                                         CRect rectChunk, BOOL bInfiniteMode) override;

    // Auto-hide buttons (CQelPVisualManagerAutoHideButtons.cpp): a gradient
    // across the button, in the highlight colours for an active one.
    virtual void OnFillAutoHideButton(CDC* pDC, CRect rect, CQelPAutoHideButton* pButton) override;

    // Own slots 491-498, in this order.
    virtual COLORREF GetSchemeBaseColor();
    virtual void OnDrawCustomizeButton(CDC* pDC, CRect rect, BOOL bIsHorz, BOOL bIsHighlighted, BOOL bDrawMenuArrow,
                                       BOOL bDrawMoreButtons);
    virtual COLORREF GetMenuBarHighlightColor();
    virtual COLORREF GetPlannerShadedColor(COLORREF clr);
    virtual COLORREF GetPlannerBackColor(CQelPPlannerView* pView);
    virtual COLORREF GetPlannerWorkingColor(CQelPPlannerView* pView);
    virtual COLORREF GetPlannerNonWorkingColor(CQelPPlannerView* pView);
    virtual void UpdateThemeFaceColors();

    // The hot ends of the highlight gradient are equal and so are the
    // pressed ends.
    virtual BOOL IsHighlightGradientFlat() override;

    // The XP fallback: 8 bits per pixel or fewer, or a high-contrast scheme.
    static BOOL IsXPFallback();
    // The frame's menu bar (known by its class name in the toolbar library).
    static BOOL IsMenuBarOf(CWnd* pWnd);
    // A customize button (chevron) that the look draws, outside the XP
    // fallback: one whose toolbar is not on a rebar.
    static BOOL IsLookDrawnCustomizeButton(CQelPToolbarButton* pButton);

    // TRUE when the hot and pressed gradients are single colours.
    BOOL IsFlatHighlight() const;
    // The shading of the planner's dark and light areas: 85 % or 95 %.
    static COLORREF ShadePercent(COLORREF clr, BOOL bDark);

    // Process-wide options, all TRUE at start.
    static BOOL bUseGlobalScheme;  // ask the scheme always, not only for a themed main window
    static BOOL bStatusBarLook;    // read by the bar background and status-bar panes
    static BOOL bKeepColorScheme;  // FALSE: a detected scheme counts as 0 (default mixing)

    // The visual style the colour model reads; NULL: UxTheme itself.
    static QelThemeColorSource* m_pThemeColorSource;

public:
    int nWindowsColorScheme;                   // scheme in use, -1..3
    COLORREF clrBarGradientDark;               // darker colour of bar gradients
    COLORREF clrBarGradientLight;              // lighter colour of bar gradients
    COLORREF clrToolBarGradientDark;           // darker colour of horizontal toolbar gradients
    COLORREF clrToolBarGradientLight;          // lighter colour of toolbar gradients
    COLORREF clrToolBarGradientMedium;         // mixture of the two toolbar colours
    COLORREF clrToolBarGradientVertLight;      // lighter colour of vertical toolbar gradients
    COLORREF clrToolBarGradientVertDark;       // darker colour of vertical toolbar gradients
    COLORREF clrCustomizeButtonGradientDark;   // customize button, normal state
    COLORREF clrCustomizeButtonGradientLight;  // customize button, normal state
    COLORREF clrToolBarBottomLine;             // shadow line under a toolbar
    CPen penBottomLine;                        // solid pen of clrToolBarBottomLine
    COLORREF clrBarShade;                      // shade of the toolbar light colour
    COLORREF clrMenuBarHighlight;              // fill of a highlighted menu-bar item, -1 none
    COLORREF clrHighlightGradientLight;        // gradient of a hot button
    COLORREF clrHighlightGradientDark;
    COLORREF clrHighlightDnGradientLight;  // gradient of a pressed button
    COLORREF clrHighlightDnGradientDark;
    COLORREF clrHighlightCheckedGradientDark;  // gradient of a checked button
    COLORREF clrHighlightCheckedGradientLight;
    CPen penSeparatorLight;         // pen of the theme highlight colour
    COLORREF clrGripper;            // dots of grippers and splitters
    COLORREF clrDarkGradientLight;  // outlook page buttons, tab areas, captions
    COLORREF clrDarkGradientDark;
    CBrush brBarFace;                  // solid theme face colour
    CBrush brToolBarGradientLight;     // solid clrToolBarGradientLight
    COLORREF clrTaskPaneGradientDark;  // tasks pane background gradient
    COLORREF clrTaskPaneGradientLight;
    COLORREF clrTaskGroupCaptionDark;  // caption of a normal task group
    COLORREF clrTaskGroupCaptionLight;
    COLORREF clrTaskGroupCaptionSpecDark;  // caption and interior of a special group
    COLORREF clrTaskGroupCaptionSpecLight;
    COLORREF clrTaskGroupAreaLight;  // interior of a normal task group
    COLORREF clrTaskGroupAreaDark;
    COLORREF clrTaskGroupAreaSpecLight;  // kept for later looks
    COLORREF clrTaskGroupAreaSpecDark;
    COLORREF clrTaskGroupBorder;  // task group border; special caption text
    CPen penTaskGroupBorder;      // pen of clrTaskGroupBorder
    CPen penGridExpandBoxLight;   // pens of the grid expand box
    CPen penGridExpandBoxDark;
    COLORREF clrGridSortArrow;         // fill of an active grid sort arrow
    COLORREF clrPlannerCaptionFill;    // flagged planner caption and time line: fill
    COLORREF clrPlannerCaptionBorder;  // ... and border
    CPen penPlannerCaptionBorder;      // ... with its pen
    BOOL bThemedColorScheme;           // nWindowsColorScheme is 1, 2 or 3
    BOOL bGripperHighlight;            // grippers draw a light dot beside each dark dot
    BOOL bTabGradient;                 // tabs filled with a gradient

    // Colours of the base manager that this look sets.
    COLORREF& clrPlannerDefaultBack = m_clrPlannerToday;  // planner background when the control has none
    COLORREF clrCaptionBarBorder;                         // caption bar border

    // Bar and hot-item colours of the flat looks (VS2012 and later write them;
    // this look gives them its own gradient colours).
    COLORREF m_clrBarGradient1;
    COLORREF m_clrBarGradient2;
    COLORREF m_clrBarGradient3;
    COLORREF m_clrBarGradient4;
    COLORREF m_clrBarGradientHilite;
    COLORREF m_clrHotGradient1;
    COLORREF m_clrHotGradient2;
    COLORREF m_clrHotGradient3;
    COLORREF m_clrHotGradient4;
    COLORREF m_clrHotGradient5;
    COLORREF m_clrPaneBack;       // pane background of the flat looks
    COLORREF m_clrTabAreaBorder;  // tab area border of the flat looks

    // The same members under the flat looks' names.
    COLORREF& m_clrBarLine = clrToolBarBottomLine;
    CPen& m_penBarLine = penBottomLine;
    COLORREF& m_clrGripperDots = clrGripper;
    CBrush& m_brTabBack = brToolBarGradientLight;
    COLORREF& m_clrPlannerTodayBack = clrPlannerCaptionFill;
    COLORREF& m_clrPlannerTodayLine = clrPlannerCaptionBorder;
    CPen& m_penPlannerTodayLine = penPlannerCaptionBorder;
    BOOL& m_bGripperDots3D = bGripperHighlight;
    BOOL& m_bTabFlag2003 = bTabGradient;

protected:
    // The visual style as the colour model sees it (m_pThemeColorSource or UxTheme).
    int AskColorScheme();
    BOOL IsMainWindowThemed();
    BOOL IsThemeClassOpen(QelThemeColorSource::ThemeClass nClass);
    BOOL ThemeColor(QelThemeColorSource::ThemeClass nClass, int nPart, int nState, int nProp, COLORREF& clr);
    COLORREF ThemeSysColor(QelThemeColorSource::ThemeClass nClass, int nIndex);
    HTHEME ThemeHandle(QelThemeColorSource::ThemeClass nClass) const;

    // The steps of the colour update (slot 14).
    // The scheme in use, -1..3, as the options allow it to be asked.
    int FindColorScheme();
    // Low colour or high contrast: plain system colours for bars and tasks pane.
    void UpdateLowColorModel();
    // The four bar gradient colours from the scheme's table row and base colour B.
    void UpdateBarGradients(COLORREF B);
    // Hot, pressed, customize-button and line colours of a themed scheme, or of
    // any other case; both give the separator line and planner border colours.
    void UpdateThemedHighlights(COLORREF B, COLORREF& clrSeparatorLine, COLORREF& clrPlannerBorder);
    void UpdatePlainHighlights(COLORREF& clrSeparatorLine, COLORREF& clrPlannerBorder);
    // The tasks pane: the explorer-bar style's colours, or the bar colours.
    void UpdateTasksPaneColors();
    // A docked toolbar standing in a popup menu: the menu's background behind
    // it, painted first; FALSE for a toolbar elsewhere.
    BOOL FillPopupMenuBehindToolBar(CDC* pDC, CQelPToolBar* pToolBar);
    // The end segment of a toolbar whose last button is a chevron the look
    // draws: the chevron's rectangle reaching to the bar's window edges,
    // painted with the bar's background (rectBar: the area of the pass,
    // window or client coordinates by bNCArea).
    void FillCustomizeSegment(CDC* pDC, CQelPToolBar* pToolBar, const CRect& rectBar, BOOL bNCArea, BOOL bHorz);
};
