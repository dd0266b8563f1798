// CQelPVisualManagerVS2012: the first flat look of the theme line (themes
// 16-18 and 22-24), derived from the VS2010 look and the base of the VS2013,
// 2013 and 2016 looks. It draws nothing from resources: every colour comes
// from a class-wide style (light, dark or blue), a class-wide accent colour
// and the six theme colours it writes into the display record.
//
// On every colour update (slot 14) the VS2010 chain runs first (its 2003 part
// calls slot 498 for the theme colours), then, under the flat-colour
// condition, slot 514 computes the members and the brushes are re-created.
//
// This build carries the look's colour model, its own slots, its small
// queries, the non-client painting of owner-drawn frames and dialogs (border,
// caption, caption buttons and title; a ribbon bar that replaces the caption
// is left to the ribbon) and the drawing of dialogs and standard controls
// (check boxes, buttons, combo boxes, edits, edit list captions, headers,
// lists, trees, progress bars, links, scroll bars, sliders, spins,
// calculators, control colours), of bars, toolbar buttons, menus, docking
// captions and caption buttons, caption bars, mini frames, the status bar,
// sliders, the workspace, auto-hide buttons and the desktop-alert popup, and
// tab windows (flat tabs of 3-D tab windows, their labels, buttons, dots,
// separators, border, frame colours, frame erase and answers). A drawing
// slot of the base look that it does not override draws as the base look
// draws (a STUB slot draws nothing). The outlook bar's scroll buttons,
// caption and caption-button text, the tasks pane, the row chart and the
// item strip are flat too, and so is the planner. The grid's backgrounds,
// group rows, items and row headers are the base look's; the rest of the
// grid completes the look. Of the ribbon it draws the background, panels,
// categories, tabs, context tabs, buttons and their borders, ribbon edits,
// check boxes, status-bar elements, separators, palette boxes, the
// application button and its text, default panel buttons and the frame
// around a caption ribbon (slot 331), category scroll buttons, launch
// buttons, the slider, the progress bar, menu arrows and the ribbon status
// bar's fill (slot 512); a ribbon bar showing its backstage view is filled
// white (slot 20), and its separators are lines in the accent (slot 26).
// The panel menu's borderless flag (slot 411) is not read: the slot passes
// no menu.
#pragma once

#include "CQelPVisualManagerVS2010.h"
#include "QelLookStyles.h"

class CQelPAutoHideButton;
class CQelPBaseRibbonElement;
class CQelPRibbonBar;

class CQelPVisualManagerVS2012 : public CQelPVisualManagerVS2010 {
    DECLARE_DYNCREATE(CQelPVisualManagerVS2012)

public:
    CQelPVisualManagerVS2012();
    virtual ~CQelPVisualManagerVS2012();

    // Stores the style (a QelLookStyleVS2012) and re-runs the colour update
    // of the active manager when it is a VS2012 look or derived from it.
    static void SetStyle(int nStyle);
    static int GetStyle() { return m_Style; }
    // The accent table: index 0 and any index outside 1-9 give the blue default.
    static COLORREF AccentColorFromIndex(int nIndex);

    // ---- The placeholder image of an element that has none ----
    // Two rings of radius 6 and 5 (DPI-scaled) in the theme text colour,
    // centred in the rectangle; the base look's filled circle at 8 bits per
    // pixel or less and in a high-contrast scheme.
    void OnDrawDefaultImage(CDC* pDC, CRect rect, BOOL bOption1 = FALSE, BOOL bOption2 = FALSE,
                            BOOL bOption3 = FALSE) override;

    virtual void OnUpdateSystemColors() override;
    virtual BOOL IsDarkTheme() override;
    virtual BOOL UsesRecoloredImages() override;
    // Slot 482: the flat styles draw disabled text once, in its disabled
    // colour (an embossed copy would light it up on the dark style).
    BOOL UsesEmbossedDisabledText() override;
    virtual void UpdateThemeFaceColors() override;
    // Slot 490 (CQelPVisualManagerHighlightedAreas.cpp).
    virtual void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CQelPToolbarButton* pButton) override;

    // Standard controls (CQelPVisualManagerVS2012Controls.cpp).
    virtual BOOL DrawThemedCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nCheck, BOOL bEnabled,
                                    BOOL bPressed) override;
    virtual BOOL DrawThemedRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled,
                                       BOOL bPressed) override;
    virtual void OnFillProgressCtrlBar(CDC* pDC, CQelPProgressCtrl* pProgressCtrl, CRect rect, int nDotIndex) override;
    virtual COLORREF GetProgressCtrlBarColor(CQelPProgressCtrl* pProgressCtrl) override;
    virtual void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                       CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                   CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnFillComboBox(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                CQelPToolbarComboBoxButton* pButton) override;
    virtual COLORREF GetComboTextColor(CQelPToolbarComboBoxButton* pButton, BOOL bDisabled, BOOL bIsDropped,
                                       BOOL bIsHighlighted) override;
    virtual void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                  CQelPToolbarEditBoxButton* pButton) override;
    virtual void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) override;
    virtual CBrush* GetEditBackgroundBrush(CWnd* pWnd) override;
    virtual COLORREF GetEditTextColor(CWnd* pWnd) override;
    virtual COLORREF GetListControlTextColor(CQelPListCtrl* pListCtrl) override;
    virtual COLORREF GetHeaderCtrlTextColor(CQelPHeaderCtrl* pCtrl, BOOL bIsPressed, BOOL bIsHighlighted) override;
    virtual void OnDrawHeaderCtrlBorder(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                        BOOL bIsHighlighted) override;
    virtual COLORREF GetControlFrameColor(BOOL bHighlighted) override;
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) override;
    virtual COLORREF GetURLLinkColor(CQelPURLLinkButton* pButton, BOOL bHover) override;
    virtual void OnFillSpinButton(CDC* pDC, CWnd* pSpin, CRect rect, BOOL bDisabled) override;
    virtual COLORREF GetMainInstructionTextColor(CWnd* pDlg) override;

    // Scroll bars, sliders, spins, calculators and small buttons (CQelPVisualManagerVS2012Inputs.cpp).
    virtual void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                          CQelPDateTimeCtrl* pCtrl = NULL) override;
    virtual CSize GetExpandoButtonSize() override;
    virtual void OnDrawExpandoButton(CDC* pDC, CRect rect, BOOL bExpanded, BOOL bHighlighted, BOOL bPressed,
                                     BOOL bEnabled) override;
    virtual void OnDrawClearButtonBorder(CDC* pDC, CQelPButton* pButton, CRect rect) override;
    virtual void OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                   CQelPSpinButtonCtrl* pSpinCtrl) override;
    virtual BOOL OnFillCheckedItem(CDC* pDC, CRect rect, const QelHotPressedItem* pItem) override;
    virtual BOOL OnDrawPressedHotBorder(CDC* pDC, const RECT* pRect, const QelHotPressedItem* pItem,
                                        int nValue) override;
    virtual COLORREF GetItemTextColor(int nValue) override;
    virtual BOOL OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* pButton, int nState) override;
    virtual BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, CQelPCalculator* pCalculator) override;
    virtual COLORREF GetCalculatorButtonTextColor(BOOL bIsUserCommand, int nCommand) override;
    virtual COLORREF GetCalculatorDisplayTextColor() override;
    virtual BOOL IsOwnerDrawScrollBar() override;
    virtual void OnScrollBarDrawThumb(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                      BOOL bPressed, BOOL bDisabled) override;
    virtual void OnScrollBarDrawButton(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                       BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    virtual void OnScrollBarFillBackground(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                           BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    virtual int GetControlFrameWidth(CWnd* pWnd, BOOL bHighlighted) override;
    virtual void OnDrawSliderChannel(CDC* pDC, CQelPSliderCtrl* pSlider, BOOL bVert, CRect rect,
                                     BOOL bOnGlass) override;
    virtual void OnDrawSliderThumb(CDC* pDC, CQelPSliderCtrl* pSlider, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                   BOOL bDisabled, BOOL bVert, BOOL bLeftTop, BOOL bRightBottom,
                                   BOOL bOnGlass) override;
    virtual UINT GetPropSheetImagesResId(BOOL bLarge) override;
    virtual UINT GetPropSheetHotImagesResId(BOOL bLarge) override;

    // Lists, combo-box items and control colours (CQelPVisualManagerVS2012Lists.cpp).
    virtual COLORREF OnFillListBox(CDC* pDC, CQelPListBox* pListBox, CRect rect) override;
    virtual COLORREF OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect, BOOL bIsFocused,
                                       BOOL bIsSelected) override;
    virtual COLORREF OnDrawEditListCaption(CDC* pDC, CQelPEditListBox* pEditListBox, CRect rect) override;
    virtual COLORREF OnFillComboBoxItem(CDC* pDC, CQelPComboBox* pComboBox, int nIndex, CRect rect, BOOL bIsFocused,
                                        BOOL bIsSelected) override;
    virtual BOOL OnDrawComboBoxText(CDC* pDC, CQelPComboBox* pComboBox) override;
    virtual HBRUSH GetListControlBrush(CQelPListCtrl* pListCtrl) override;
    virtual COLORREF GetListControlMarkedColor(CQelPListCtrl* pListCtrl) override;
    virtual COLORREF GetTreeControlFillColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    virtual COLORREF GetTreeControlTextColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    virtual COLORREF GetListItemBackColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) override;
    virtual COLORREF GetListItemTextColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) override;
    virtual void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CQelPPopupWndButton* pButton) override;
    virtual COLORREF GetControlBackColor(CWnd* pWnd) override;
    virtual HBRUSH GetControlBackBrush(CWnd* pWnd) override;
    virtual COLORREF GetControlTextColor(CWnd* pWnd) override;
    virtual COLORREF GetControlAltBackColor(CWnd* pWnd) override;
    virtual COLORREF GetControlAltTextColor(CWnd* pWnd) override;
    virtual COLORREF GetControlLineColor(CWnd* pWnd) override;

    // Bars, toolbars, menus, docking captions, caption bars and mini frames
    // (CQelPVisualManagerVS2012Bars.cpp).
    virtual void OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea) override;
    virtual void OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) override;
    virtual void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal, CQelPBaseControlBar* pBar) override;
    virtual void OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    virtual COLORREF OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                             CRect rectButtons) override;
    virtual void OnDrawCaptionText(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, const CString& strTitle,
                                   CRect rectCaption) override;
    virtual void OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal,
                                     BOOL bMaximized, BOOL bDisabled, int nImageId) override;
    virtual void OnDrawStatusBarPaneBorder(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectPane, UINT nID,
                                           UINT nStyle) override;
    virtual COLORREF GetStatusBarPaneTextColor(CQelPStatusBar* pStatusBar, const QelStatusBarPaneInfo* pPane) override;
    virtual void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) override;
    virtual void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) override;
    virtual void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlighted, BOOL bIsPressed,
                                        BOOL bIsDisabled) override;
    virtual HBRUSH GetToolbarEditColors(CQelPToolbarButton* pButton, COLORREF& clrText, COLORREF& clrBk) override;
    virtual void OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
    virtual COLORREF GetMenuItemTextColor(CQelPToolbarMenuButton* pButton, BOOL bHighlighted, BOOL bDisabled) override;
    virtual BOOL GetMenuImageDrawState(CQelPToolbarMenuButton* pButton, int nValue1, int nValue2,
                                       BOOL bDisabled) override;
    virtual void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) override;
    virtual void OnFillMenuImageRect(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnDrawMenuImageRectBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                           QelButtonState state) override;
    virtual void OnDrawMenuCheck(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, BOOL bHighlighted,
                                 BOOL bIsRadio) override;
    virtual COLORREF GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) override;
    virtual COLORREF GetDisabledTextColor() override;
    virtual COLORREF GetDimmedTextColor() override;
    virtual int GetDockingCaptionExtraHeight() override;
    // A tabbed pane's tabs follow its caption's active state at once.
    virtual BOOL RedrawDockingTabsOnActivate() override { return TRUE; }
    virtual COLORREF GetActiveCaptionGradientColor(int nValue) override;
    virtual COLORREF GetCaptionBarTextColor(CQelPCaptionBar* pBar) override;
    virtual void OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) override;
    virtual void OnDrawCaptionBarBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, COLORREF clrBarBorder,
                                        BOOL bFlatBorder) override;
    virtual COLORREF OnFillCaptionBarButton(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                            BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                            BOOL bIsSysButton) override;
    virtual void OnDrawCaptionBarButtonBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                              BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                              BOOL bIsSysButton) override;
    virtual COLORREF OnDrawButtonsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) override;
    virtual CSize GetButtonExtraBorder() override;
    virtual CSize GetCaptionButtonExtraBorder() override;
    virtual COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd, BOOL bActive) override;
    virtual void OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                       CRect rectBorderSize) override;
    virtual int GetShowAllMenuItemsHeight(CDC* pDC, const CSize& sizeDefault) override;
    virtual void OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState) override;
    virtual void OnDrawCaptionButtonIcon(CDC* pDC, CQelPCaptionButton* pButton, UINT nGlyph, BOOL bActive,
                                         BOOL bDisabled, CPoint ptImage) override;
    virtual void OnFillPopupWindowBackground(CDC* pDC, CRect rect) override;
    virtual void OnDrawPopupWindowBorder(CDC* pDC, CRect rect) override;
    virtual COLORREF GetPopupWindowBorderColor() override;
    virtual void OnDrawPopupWindowCaption(CDC* pDC, CRect rectCaption, CQelPPopupWindow* pPopupWnd,
                                          int nCornerSize) override;
    virtual COLORREF OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) override;
    virtual COLORREF GetPopupWindowLinkTextColor(CQelPPopupWindow* pPopupWnd, BOOL bIsHover) override;
    virtual BOOL OnErasePopupWindowButton(CDC* pDC, CRect rect, CWnd* pWndButton) override;
    virtual void OnDrawSlider(CDC* pDC, CQelPSlider* pSlider, CRect rect, BOOL bAutoHideMode) override;
    virtual int GetSmartDockingStyle() override;
    virtual BOOL OnEraseMDIClientArea(CDC* pDC, CRect rect) override;
    virtual COLORREF GetMDIClientBackColor(CWnd* pWndClient) override;
    virtual int GetAutoHideButtonOutline(CRect rect, DWORD dwAlignment, LPPOINT& pPoints) override;
    // Auto-hide buttons (CQelPVisualManagerAutoHideButtons.cpp): a strip along
    // the frame edge (slot 508) and the accent text for an active button; the
    // buttons are 8 pixels thicker towards the edge to make room for it. A dark
    // look fills a button with its face, under the light theme text.
    virtual void OnFillAutoHideButton(CDC* pDC, CRect rect, CQelPAutoHideButton* pButton) override;
    virtual void OnDrawAutoHideButtonBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize,
                                            CQelPAutoHideButton* pButton) override;
    virtual COLORREF GetAutoHideButtonTextColor(CQelPAutoHideButton* pButton) override;
    virtual int GetAutoHideButtonMargin() override;
    virtual void OnFillPatternBackground(CDC* pDC, CRect rect, CWnd* pWnd) override;

    // Tasks pane (CQelPVisualManagerVS2012TasksPane.cpp).
    virtual void OnFillTasksPaneBackground(CDC* pDC, CRect rect) override;
    virtual void OnDrawTasksGroupCaption(CDC* pDC, CQelPTasksPaneGroup* pGroup, BOOL bHighlighted, BOOL bSelected,
                                         BOOL bCanCollapse) override;
    virtual void OnDrawTask(CDC* pDC, CQelPTasksPaneTask* pTask, CImageList* pIcons, BOOL bHighlighted,
                            BOOL bSelected) override;

    // Row chart and item strip (CQelPVisualManagerVS2012ItemStrip.cpp): the
    // strip's rows apply to a strip drawn in the look's colours (QelOwnLook).
    virtual void GetRowChartColors(CWnd* pChart, QelRowChartColors& colors, COLORREF clrBase) override;
    virtual void OnDrawRowChartHeaderCell(CWnd* pChart, CDC* pDC, const CRect& rect, BOOL bFlag) override;
    virtual COLORREF OnFillItemStripBackground(CDC* pDC, CWnd* pStrip, CRect rect) override;
    virtual void OnDrawItemStripProgress(CDC* pDC, CWnd* pStrip, CRect rectClip, CRect rectProgress,
                                         COLORREF clrProgress) override;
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

    // Grid control (CQelPVisualManagerVS2012Grid.cpp): the grid background,
    // group-by title, rows, group underline and backgrounds, items, row
    // headers, the sorted-column colour and tree lines are the base look's,
    // not the VS2010 look's; the rest in the flat palette.
    virtual void OnFillGridBackground(CDC* pDC, CRect rect) override;
    virtual void OnFillGridHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual BOOL OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual void OnFillGridRowHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual BOOL OnDrawGridRowHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual BOOL OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual BOOL OnDrawGridSelectAllAreaBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) override;
    virtual COLORREF OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) override;
    virtual COLORREF GetGridGroupByBoxLineColor() override;
    virtual BOOL OnDrawGridGroupByBoxItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual COLORREF GetGridGroupBackColor(CQelPGridCtrl* pGrid) override;
    virtual COLORREF GetGridSortedColumnColor(CQelPGridCtrl* pGrid) override;
    virtual BOOL OnFillGridRowBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual void OnDrawGridGroupUnderline(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual COLORREF OnFillGridGroupBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) override;
    virtual COLORREF OnFillGridItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bWindowColor,
                                    BOOL bSortedColumn) override;
    virtual BOOL OnDrawGridSelectionBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bActive) override;
    virtual BOOL OnDrawGridDataBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual void OnFillGridItemSelection(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual void GetGridColorScaleColors(CQelPGridCtrl* pGrid, COLORREF& clrLow, COLORREF& clrMiddle,
                                         COLORREF& clrHigh) override;
    virtual COLORREF GetGridLineColor(CQelPGridCtrl* pGrid) override;
    virtual BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override;
    virtual BOOL GetGridThemeFlag() override;
    virtual COLORREF GetGridTreeLineColor() override;
    virtual COLORREF OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                             BOOL bHighlighted) override;
    virtual COLORREF OnDrawGridGroupLine(CDC* pDC, int x1, int x2, int y) override;

    // Planner (CQelPVisualManagerVS2012Planner.cpp): captions, cells, time bar
    // and header in the theme face, today and the selection in the accent
    // colours; each row draws as the VS2010 look without the flat-colour
    // condition.
    virtual COLORREF OnFillPlannerCaption(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                          BOOL bIsSelected, BOOL bNoLine, BOOL bFlag) override;
    virtual void OnDrawPlannerCaptionText(CDC* pDC, CQelPPlannerView* pView, CRect rect, CString strText,
                                          COLORREF clrText, int nAlign, BOOL bHighlight) override;
    virtual void OnFillPlannerCell(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bFlag) override;
    virtual void GetPlannerAppointmentColors(CQelPPlannerView* pView, BOOL bSelected, BOOL bShort, DWORD dwDrawFlags,
                                             COLORREF& clrFill, COLORREF& clrFill2, COLORREF& clrFrame,
                                             COLORREF& clrFrame2, COLORREF& clrText) override;
    virtual COLORREF GetAppointmentColor(CQelPPlannerView* pView, CQelPAppointment* pApp) override;
    virtual COLORREF GetPlannerAppointmentTimeColor(CQelPPlannerView* pView, BOOL bSelected, BOOL bShort,
                                                    DWORD dwDrawFlags) override;
    virtual COLORREF GetPlannerHourLineColor(CQelPPlannerView* pView, BOOL bWorking, BOOL bHour) override;
    virtual COLORREF OnFillPlannerTimeBar(CDC* pDC, CQelPPlannerView* pView, CRect rect, COLORREF& clrLine) override;
    virtual void OnDrawPlannerTimeLine(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual void OnFillPlannerWeekBar(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual DWORD GetPlannerDrawFlags() override;
    virtual int GetPlannerRowExtraHeight() override;
    virtual void OnDrawPlannerHeader(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual void OnDrawPlannerHeaderPane(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual void OnFillPlannerHeaderAllDay(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual void OnDrawPlannerHeaderAllDayItem(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                               BOOL bIsSelected) override;
    virtual COLORREF GetPlannerSelectionColor(CQelPPlannerView* pView) override;
    virtual COLORREF GetPlannerSeparatorColor(CQelPPlannerView* pView) override;
    // Keeps today's and the selected state of the cell the view paints next
    // (the base look forgets both): the cell fill reads them.
    virtual void SetPlannerCellState(BOOL bIsToday, BOOL bIsSelected) override;
    virtual COLORREF GetPlannerWorkingColor(CQelPPlannerView* pView) override;
    virtual COLORREF GetPlannerNonWorkingColor(CQelPPlannerView* pView) override;

    // Colour sets (CQelPVisualManagerVS2012Schemes.cpp): the calendar's, the
    // visual objects' and the gauges' in the theme and accent colours; the
    // VS2010 look's without the flat-colour condition (and the calendar's in
    // the blue style).
    virtual void GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) override;
    virtual void GetVisualObjectColors(QelVisualObjectColors& colors) override;
    virtual void GetGaugeColorScheme(QelGaugeColorScheme& scheme) override;
    virtual void GetLinearGaugeColorScheme(QelLinearGaugeColorScheme& scheme) override;

    // Property list (CQelPVisualManagerVS2012PropList.cpp).
    virtual COLORREF OnFillPropListBackground(CDC* pDC, QelPropertyList* pPropList, CRect rect,
                                              COLORREF* pclrBackground) override;
    virtual void OnFillPropListGroup(CDC* pDC, QelPropertyList* pPropList, CRect rect) override;
    virtual COLORREF OnFillPropListItem(CDC* pDC, QelProperty* pProp, QelPropertyList* pPropList, const RECT* pRect,
                                        BOOL bSelected) override;
    virtual COLORREF GetPropListGroupColor(QelPropertyList* pPropList) override;
    virtual COLORREF GetPropListGroupTextColor(QelPropertyList* pPropList) override;
    virtual COLORREF GetPropListDisabledTextColor(QelPropertyList* pPropList) override;
    virtual COLORREF GetPropListLinkColor(QelPropertyList* pPropList) override;
    virtual COLORREF OnFillPropListCaption(CDC* pDC, QelPropertyList* pPropList, CRect rect) override;
    virtual COLORREF OnFillPropListCommandsArea(CDC* pDC, QelPropertyList* pPropList, CRect rect) override;

    // Outlook bar (CQelPVisualManagerVS2012Outlook.cpp).
    virtual COLORREF OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                               COLORREF& clrText) override;
    virtual void OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    virtual void OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    virtual void OnDrawOutlookWndBorder(CDC* pDC, CRect rect) override;
    virtual COLORREF OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bEnabled) override;

    // Tab windows (CQelPVisualManagerVS2012Tabs.cpp). A 3-D tab window's
    // tabs are flat: the active and the hot tab filled, idle tool-window
    // tabs parted by a line, a tab's own colour as a band by the content.
    virtual void OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd,
                                  COLORREF clrText) override;
    // Close and pin buttons on tabs: accent fills on document tabs, the
    // shadow (hot) or accent (pressed) with a frame on other tabs.
    virtual void OnDrawTabButtonImage(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, int nImageId, BOOL bHighlighted,
                                      BOOL bPressed, BOOL bDisabled) override;
    virtual void OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTabSeparator(CDC* pDC, CWnd* pWndOwner, BOOL bVertical, CRect rect, CBrush* pbrBack,
                                    CPen* pPen) override;
    virtual int OnDrawTabDot(CDC* pDC, CQelPBaseTabWnd* pTabWnd, int nShape, const RECT* pRect, int iTab,
                             BOOL bIsActive, BOOL bHighlighted) override;
    // Document tabs: a strip in the active tab's colour (the accent for the
    // active group) on the tabs' side of the border, the face on the other.
    virtual void OnDrawTabBorder(CDC* pDC, CQelPBaseTabWnd* pTabWnd, CRect rectBorder, COLORREF clrBorder,
                                 CPen* pPen) override;
    virtual int GetActiveTabExtraHeight(CQelPBaseTabWnd* pTabWnd) override;
    virtual void GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                   COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                   COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) override;
    virtual BOOL OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual COLORREF GetActiveTabBackColor(CQelPBaseTabWnd* pTabWnd) override;
    // The glyph variant of a strip button: white in the dark style or when
    // the tab window shows a frame's MDI tabs with their frame, else black.
    virtual int GetMDITabsBorderSize(CQelPBaseTabWnd* pTabWnd, CQelPButton* pButton) override;
    virtual BOOL HasTabCustomColor(CQelPBaseTabWnd* pTabWnd, int iTab) override;

    // Frames and their non-client painting (CQelPVisualManagerVS2012Frames.cpp).
    virtual BOOL IsDwmCompositionEnabled() override;
    virtual BOOL IsOwnerDrawnCaption() override;
    virtual BOOL IsOwnerDrawnFrame() override;
    virtual BOOL OnSetWindowRegion(CWnd* pFrame, int cx, int cy) override;
    virtual void OnActivateApp(CWnd* pFrame, BOOL bActive) override;
    virtual BOOL OnNcPaint(CWnd* pFrame, const CObList& lstCaptionButtons, CRect rectCaption) override;
    virtual BOOL OnNcActivate(CWnd* pFrame, BOOL bActive) override;
    virtual COLORREF GetDialogTextColor(BOOL bActive, BOOL bFrame) override;
    virtual CSize GetNcButtonSize(BOOL bSmall) override;
    virtual CFont* GetRibbonCaptionFont() override;

    // The ribbon (CQelPVisualManagerVS2012Ribbon.cpp).
    virtual COLORREF OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) override;
    virtual void OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual void OnDrawRibbonApplicationButtonText(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual void OnDrawRibbonDefaultPanelButton(CDC* pDC, CQelPBaseRibbonElement* pButton) override;
    virtual void OnDrawRibbonCategory(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) override;
    virtual COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive) override;
    virtual COLORREF OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect,
                                                    int nColorIndex) override;
    virtual COLORREF OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual void OnDrawRibbonButtonBorder(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual COLORREF GetRibbonButtonBackColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bFlag, BOOL bDisabled) override;
    virtual COLORREF GetRibbonButtonTextColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bDisabled) override;
    virtual COLORREF GetRibbonTextColor() override;
    virtual COLORREF OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) override;
    virtual COLORREF OnFillRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) override;
    virtual COLORREF GetRibbonCheckBoxTextColor(BOOL bDisabled) override;
    virtual void OnDrawDropDownArrow(CDC* pDC, CRect rect, BOOL bDisabled) override;
    virtual COLORREF OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                               BOOL bChecked) override;
    virtual void GetRibbonCheckColors(CQelPBaseRibbonElement* pElement, BOOL bHighlighted, BOOL bPressed,
                                      BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) override;
    virtual void OnFillRibbonPanelMenuBar(CDC* pDC, CWnd* pBar, CRect rect) override;
    virtual void OnDrawRibbonSeparator(CDC* pDC, CQelPBaseRibbonElement* pSeparator, CRect rect, BOOL bHorz) override;
    virtual void OnDrawRibbonColorPaletteBoxBorder(CDC* pDC, CQelPBaseRibbonElement* pColorButton, CRect rect,
                                                   BOOL bIsHighlighted, BOOL bIsChecked) override;
    virtual void OnDrawRibbonPanelSeparator(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect, BOOL bFlag1,
                                            BOOL bFlag2) override;
    virtual void OnFillRibbonBackstageBackground(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect, BOOL bFlag1,
                                                 BOOL bFlag2) override;
    virtual COLORREF GetBackstageTextColor() override;
    virtual COLORREF GetBackstageLargeLabelTextColor() override;
    virtual void OnDrawRibbonCategoryScroll(CDC* pDC, CQelPBaseRibbonElement* pScroll) override;
    virtual void OnDrawRibbonLaunchButton(CDC* pDC, CQelPBaseRibbonElement* pButton, CQelPRibbonPanel* pPanel) override;
    virtual CSize GetRibbonButtonsGroupMargin() override;
    // 0 for a borderless panel menu.
    virtual int GetRibbonPanelMenuBorderSize(CQelPRibbonPanelMenu* pMenu) override;
    // TRUE while the ribbon's text is light (white on the accent).
    virtual BOOL UseIconImageInBackstage() override;
    virtual COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CQelPBaseRibbonElement* pGroup, CRect rect) override;
    virtual void OnDrawRibbonSliderZoomButton(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect, BOOL bZoomOut,
                                              BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) override;
    virtual void OnDrawRibbonSliderChannel(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect) override;
    virtual void OnDrawRibbonSliderThumb(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect) override;
    virtual void OnDrawRibbonProgressBar(CDC* pDC, CQelPBaseRibbonElement* pProgress, CRect rectProgress,
                                         CRect rectChunk, BOOL bInfiniteMode) override;
    virtual COLORREF GetRibbonLinkTextColor(CQelPBaseRibbonElement* pLink, BOOL bHighlighted, BOOL bDisabled) override;
    virtual int GetRibbonCategoryTabExtraHeight() override;
    // The slot passes no pressed state: a lit arrow is drawn as a lit one.
    virtual void OnDrawRibbonPanelMenuArrow(CDC* pDC, CQelPBaseRibbonElement* pElement, BOOL bFlag) override;
    // The slot passes no element: the arrow is drawn by its disabled state
    // only (lit and pressed menus are the ribbon button's own variants).
    virtual void OnDrawRibbonMenuArrow(CDC* pDC, CQelPBaseRibbonElement* pElement, int nImage, CRect rect) override;

    // Own slots 501-514, in this order.
    virtual COLORREF GetFrameBorderColor(BOOL bActive);
    virtual CBrush* GetFrameCaptionBrush(BOOL bActive, BOOL bDialogCaption);
    virtual void OnDrawFrameCaptionButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState, BOOL bReserved1,
                                          BOOL bActive, BOOL bReserved2, BOOL bEnabled);
    virtual int GetImageStateByStyle(int nState, BOOL bActive, BOOL bEnabled);
    virtual void OnDrawFrameCaptionText(CDC* pDC, CRect rect, const CString& strTitle, BOOL bActive, BOOL bRTL);
    virtual void OnDrawFrameCaption(CDC* pDC, CRect rect, DWORD dwStyle, DWORD dwExStyle, const CString& strTitle,
                                    HICON hIcon, BOOL bActive, const CObList& lstButtons, CSize sizeBorder);
    virtual BOOL HasFlatMenuBar();
    virtual void OnFillAutoHideStrip(CDC* pDC, CRect rect, CQelPAutoHideButton* pButton);
    virtual void OnFillStatusBar(CDC* pDC, CRect rect, BOOL bActive);
    virtual BOOL HasFlatMainPanel();
    virtual COLORREF GetRibbonCaptionColor(CQelPRibbonBar* pRibbonBar);
    virtual COLORREF OnFillRibbonStatusBarButton(CDC* pDC, CQelPBaseRibbonElement* pButton);
    virtual BOOL IsStatusBarDark();
    virtual void ComputeThemeColors();

    // The chart theme colours of this look and of the looks derived from it,
    // read from the palette the current style computed (each look of the line
    // fills the same members with its own colours): accent the accent text,
    // background and plot area the control background, foreground the theme
    // text, highlight the light accent, the scroll-thumb gradient from the
    // theme shadow to the dark shadow, and the interlace step of the flat
    // chart themes (0.04 light, 0.095 dark). FALSE, with the record untouched,
    // without the flat-colour condition: the base look's answer applies.
    BOOL GetFlatChartThemeColors(QelPChartThemeColors& colors);

protected:
    // The bar rows' tests: the frame's menu bar, a mini frame that holds a
    // toolbar, and the interior of a mini frame kept out of its border's fill
    // (the border rectangle deflated by the border sizes).
    static BOOL IsMenuBar(CWnd* pWnd);
    // Fills an element of the ribbon status bar by its state: lit in the
    // status colour lightened (or the light accent), pressed or checked in it
    // darkened (or the accent text colour); at rest nothing.
    void FillStatusBarElement(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect);
    // The non-client frame of a window whose caption a ribbon bar draws
    // (rectangles in window coordinates).
    void PaintRibbonFrame(CDC* pDC, CWnd* pFrame, CQelPRibbonBar* pRibbonBar, const CRect& rectFrame, CSize sizeBorder,
                          BOOL bActive, BOOL bDialog);
    // The border beside the frame's visible status bar in the status bar's
    // fill (ptWindow: the window's top-left in screen coordinates).
    void FillStatusBarBorder(CDC* pDC, CWnd* pFrame, const CRect& rectFrame, CPoint ptWindow, BOOL bActive);
    // The brush of the border ring around a frame's client area: the frame
    // brush, else a dialog's background, else the face (NULL when a dialog
    // gives none).
    CBrush* FrameRingBrush(CWnd* pFrame, BOOL bDialog);
    // A default panel button less its right pixel: the colour while its
    // panel is open, 3 % lighter while lit or focused, else nothing.
    void FillDefaultPanelButton(CDC* pDC, CQelPBaseRibbonElement* pButton, COLORREF clr);
    // The box around a default panel button's large image (10 pixels below
    // its top, centred, 5 pixels around the image): filled and framed.
    void FrameDefaultPanelImageBox(CDC* pDC, CQelPBaseRibbonElement* pButton, COLORREF clrFill, COLORREF clrFrame);
    // A property list's caption and commands area: the dialog colour, the
    // menu border as the answer.
    COLORREF FillVS2012PropListBar(CDC* pDC, CRect rect);
    static BOOL HoldsToolBar(CQelPMiniFrameWnd* pFrameWnd);
    static void ExcludeMiniFrameInterior(CDC* pDC, const CRect& rectBorder, const CRect& rectBorderSize);

    // The tab rows' tests: a 3-D tab window (styles 0 and 3), an MDI tab
    // group that holds the active child, and a frame's MDI tab window that
    // draws its frame.
    static BOOL IsPlainTabWnd(CQelPBaseTabWnd* pTabWnd);
    static BOOL IsGroupHighlighted(CQelPBaseTabWnd* pTabWnd);
    static BOOL ShowsFramedMDITabs(CQelPBaseTabWnd* pTabWnd);
    // A marked item strip part filled in the look's colours; FALSE when the
    // strip or the colour given leaves it to the rows below.
    BOOL FillStripPartFlat(CDC* pDC, CWnd* pStrip, CRect rect, UINT nState, COLORREF clrFill, COLORREF clrOtherSide);
    // The look's colour of a strip's text, arrow or overflow glyph by state;
    // QelNoColor when the rows below apply.
    COLORREF StripForegroundFlat(CWnd* pStrip, UINT nState, COLORREF clr, BOOL bWhiteSelected);
    // The label colour of a flat tab (its own, else by document flag, active
    // and hot state).
    COLORREF FlatTabLabelColor(CQelPBaseTabWnd* pTabWnd, int iTab, BOOL bIsActive);
    BOOL KeepsVS2010TabButton(CQelPBaseTabWnd* pTabWnd, BOOL bHighlighted, BOOL bPressed);

    // Writes the display record's six theme colours from one row of a look's
    // table: face, text, shadow, hilite, dark shadow, light.
    static void SetThemeColors(const COLORREF colors[6]);

public:
    // Class-wide values shared by every instance of this class and its
    // derived classes.
    static int m_Style;                                // a QelLookStyleVS2012
    static int m_AccentIndex;                          // accent table index; -1 keeps m_clrAccent
    static COLORREF m_clrAccent;                       // the accent colour
    static int m_StatusBarAccentIndex;                 // status-bar accent index, -1 none
    static COLORREF m_clrStatusBar;                    // status-bar colour, -1: the accent
    static COLORREF m_clrFrameOverride;                // inactive frame colour, -1: computed
    static COLORREF m_clrCaptionTextOverride;          // active caption text, -1: computed
    static COLORREF m_clrCaptionTextInactiveOverride;  // inactive caption text (with the above)
    static BOOL m_bMonochromeImages;                   // toolbar images drawn in grey

    CBrush m_brAccent;                   // m_clrAccent
    CBrush m_brAccentHilite;             // m_clrAccentHilite
    CBrush m_brFrame;                    // m_clrFrameOverride; empty while that is -1
    COLORREF m_clrAccentLight;           // hot and selected items
    COLORREF m_clrAccentHilite;          // progress bars, pressed accent buttons
    CBrush m_brAccentLight;              // m_clrAccentLight
    COLORREF m_clrAccentText;            // text, links and marks in the accent
    COLORREF m_clrTextDisabled;          // text of disabled items
    COLORREF m_clrGripperBack;           // background of the dotted gripper
    COLORREF m_clrRibbonText;            // answer of the grid group line slot
    COLORREF m_clrBarFace;               // face of bars (brFaceLight)
    COLORREF m_clrTextOnAccent;          // text on accent-filled buttons
    BOOL m_bFlatRibbonBorders;           // read by the ribbon button border
    COLORREF m_clrRibbonCategoryBack;    // ribbon categories and category tabs
    CBrush m_brRibbonCategoryBack;       // its brush
    COLORREF m_clrControlBack;           // background of edits, lists, trees
    CBrush m_brControlBack;              // its brush
    COLORREF m_clrDlgBack;               // dialogs, dark active tabs, property-list groups
    COLORREF m_clrTextDimmed;            // dimmed text
    COLORREF m_clrFocusBorder;           // border of focused or hot controls
    COLORREF m_clrDlgButtonsArea;        // buttons area of dialogs (m_brThemeShadow)
    COLORREF m_clrCaptionTextActive;     // caption text of active frames
    COLORREF m_clrCaptionTextInactive;   // caption text of inactive frames
    COLORREF m_clrFrameInactive;         // border of inactive frames
    COLORREF m_clrTabBack;               // colour of m_brTabBack
    COLORREF m_clrComboDropButton;       // face of combo-box drop buttons
    COLORREF m_clrWorkspace;             // MDI area, tab areas, inactive auto-hide strips
    COLORREF m_clrWorkspaceActive;       // active auto-hide strip
    COLORREF m_clrCaptionButtonHot;      // hot frame caption buttons
    CBrush m_brCaptionButtonHot;         // its brush
    COLORREF m_clrCaptionButtonPressed;  // pressed frame caption buttons
    CBrush m_brCaptionButtonPressed;     // its brush
    COLORREF m_clrGlyphGray;             // tint of the grey menu-glyph variant
    CWnd* m_pNcPaintWnd;                 // frame whose non-client area is being painted, not owned
};
