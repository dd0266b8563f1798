// QelVisualManagerSlots.h: the one table of every virtual operation of the
// visual manager, numbered by its slot: the order of the virtual table that
// every look keeps. Slots 0-2 are those of CObject; slots 3-12 are declared by
// the Windows theme access (CQelPWinXPThemeManager), slots 13-483 by
// CQelPVisualManager; a look appends its own slots after 483. Operations
// declared after the table (the grid's slotless ones among them) have no
// slot number.
//
// Each row is X(slot, result, name, parameters, body, base answer):
//   body   BUILT - the base body is written by hand in the source of its area;
//          STUB  - the base answers `base answer` (QELP_VM_NOTHING: no result)
//                  until the drawing of its area is built; the row then turns BUILT.
// The classes declare their operations from these rows, the slot constants
// below come from them, and a look overrides an operation with the row's
// result, name and parameters. Nothing else in the code numbers slots.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "QelNoColor.h"
#include "QelToolTipParams.h"
#include "QelVisualManagerRecords.h"

// Elements of other subsystems that the operations draw or ask about.
class CQelPAppBarWnd;
class CQelPAppointment;
class CQelPAutoHideButton;
class CQelPBaseControlBar;
class CQelPBaseRibbonElement;
class CQelPBaseTabWnd;
class CQelPBaseToolBar;
class CQelPButton;
class CQelPCalculator;
class CQelPCalendar;
class CQelPCaptionBar;
class CQelPCaptionButton;
class CQelPComboBox;
class CQelPDateTimeCtrl;
class CQelPDockingControlBar;
class CQelPEdit;
class CQelPEditListBox;
class CQelPGridCtrl;
class CQelPGroup;
class CQelPHeaderCtrl;
class CQelPListBox;
class CQelPListCtrl;
class CQelPMiniFrameWnd;
class CQelPPlannerView;
class CQelPPopupMenu;
class CQelPPopupWindow;
class CQelPPopupWndButton;
class CQelPProgressCtrl;
class CQelPPropertySheet;
class CQelPRibbonBar;
class CQelPRibbonButton;
class CQelPRibbonCategory;
class CQelPRibbonPaletteIcon;
class CQelPRibbonPanel;
class CQelPRibbonPanelMenu;
class CQelPRibbonTab;
class CQelPScrollBar;
class CQelPSlider;
class CQelPSliderCtrl;
class CQelPSmartDockingMarker;
class CQelPSpinButtonCtrl;
class CQelPStatusBar;
class CQelPTasksPaneGroup;
class CQelPTasksPaneTask;
class CQelPToolbarButton;
class CQelPToolbarComboBoxButton;
class CQelPToolbarEditBoxButton;
class CQelPToolbarMenuButton;
class CQelPTreeCtrl;
class CQelPURLLinkButton;
// Image strips that a look adapts (slot 349).
class CQelPToolBarImages;
struct QelCalendarColors;
struct QelGaugeColorScheme;
struct QelLinearGaugeColorScheme;
struct QelP_GRID_COLOR_DATA;
struct QelRowChartColors;
struct QelVisualObjectColors;
struct QelPWinUITilesColors;

// The planner rows (253-275) carry the names the planner calls them by; the
// names they had before: 253 IsPlannerCaptionSplit, 256 OnFillPlannerArea,
// 259 GetPlannerColorOverride, 260 GetPlannerGreyColor, 264
// GetPlannerDefaultOption, 265 GetPlannerMonthOption, 266
// GetPlannerHeaderExtraHeight, 267 GetPlannerTodayColor, 274
// ResetPlannerDrawState, 275 SetPlannerView. Row 257 takes the view in place
// of the appointment, row 271 the day's today and selected states, and row 275
// a caption-bottom flag (kept in m_nPlannerView) in place of a view type.

// The ribbon rows 349, 390, 413, 430 and 442 carry the names their callers
// and looks know them by; they were RibbonSlot349 (an element and a flag in
// place of the two image strips), RibbonSlot390 (an element only, in place of
// the DC, buttons group and rectangle), RibbonSlot413, RibbonSlot430 and
// RibbonSlot442.

// Row 375 carries the name the looks fill the application menu's buttons by;
// it was RibbonSlot375.

// The base answer of an operation without a result.
#define QELP_VM_NOTHING (void)0

// The slot table keeps one row a line: the formatter stays out of it.
// clang-format off
// Slots 3-12: Windows theme access.
#define QELP_VM_THEME_SLOTS(X) \
    X(3, BOOL, DrawThemedStripButton, (CDC* pDC, CRect rect, BOOL bPressed, BOOL bHot, BOOL bActive, BOOL bEnabled), BUILT, QELP_VM_NOTHING) \
    X(4, BOOL, DrawThemedPushButton, (CDC* pDC, CRect rect, CQelPButton* pButton, UINT uiState), BUILT, QELP_VM_NOTHING) \
    X(5, BOOL, DrawThemedStatusBarProgress, (CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectProgress, int nTotal, int nCurrent, COLORREF clrBar, COLORREF clrBarDest, COLORREF clrText, BOOL bShowText), BUILT, QELP_VM_NOTHING) \
    X(6, BOOL, DrawThemedComboDropButton, (CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHot), BUILT, QELP_VM_NOTHING) \
    X(7, BOOL, DrawThemedComboBorder, (CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHot), BUILT, QELP_VM_NOTHING) \
    X(8, void, FillThemedBarBackground, (CDC* pDC, CWnd* pBar, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(9, BOOL, DrawThemedCheckBox, (CDC* pDC, CRect rect, BOOL bHighlighted, int nCheck, BOOL bEnabled, BOOL bPressed), BUILT, QELP_VM_NOTHING) \
    X(10, BOOL, DrawThemedRadioButton, (CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled, BOOL bPressed), BUILT, QELP_VM_NOTHING) \
    X(11, BOOL, DrawThemedProgress, (CDC* pDC, CRect rectBar, CRect rectChunk, BOOL bMarquee, BOOL bVertical, int nPos, int nLower, int nUpper), BUILT, QELP_VM_NOTHING) \
    X(12, int, GetStandardWindowsTheme, (), BUILT, QELP_VM_NOTHING)

// Slots 13-483: the operations of CQelPVisualManager, by area.
#define QELP_VM_SLOTS(X) \
    /* core queries */ \
    X(13, BOOL, IsWindowsThemeUsed, (), BUILT, QELP_VM_NOTHING) \
    X(14, void, OnUpdateSystemColors, (), BUILT, QELP_VM_NOTHING) \
    X(15, BOOL, IsDarkTheme, (), BUILT, QELP_VM_NOTHING) \
    X(16, BOOL, IsThemeAware, (), BUILT, QELP_VM_NOTHING) \
    X(17, BOOL, IsDwmCompositionEnabled, (), BUILT, QELP_VM_NOTHING) \
    X(18, BOOL, IsOwnerDrawnCaption, (), BUILT, QELP_VM_NOTHING) \
    X(19, BOOL, UsesOwnerDrawnCaption, (), BUILT, QELP_VM_NOTHING) \
    /* bars, grippers, separators, docking captions, outlook bar, mini frames */ \
    X(20, void, OnFillBarBackground, (CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip, BOOL bNCArea), BUILT, QELP_VM_NOTHING) \
    X(21, BOOL, OnFillReBarChildBackground, (CWnd* pWnd, CDC* pDC, const RECT* pRectClip), BUILT, FALSE) \
    X(22, void, OnDrawBarBorder, (CDC* pDC, CQelPBaseControlBar* pBar, CRect& rect), BUILT, QELP_VM_NOTHING) \
    /* menus, toolbar buttons, their images and text colours */ \
    X(23, void, OnDrawMenuBorder, (CDC* pDC, CQelPPopupMenu* pMenu, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(24, void, OnDrawMenuShadow, (CDC* pDC, const RECT& rectMenu, const RECT& rectExclude, int nShadowDepth, int nMinBrightness, int nMaxBrightness, CBitmap* pBmpSaveBottom, CBitmap* pBmpSaveRight, BOOL bRightToLeft), BUILT, QELP_VM_NOTHING) \
    /* bars, grippers, separators, docking captions, outlook bar, mini frames */ \
    X(25, void, OnDrawBarGripper, (CDC* pDC, CRect rectGripper, BOOL bHorizontal, CQelPBaseControlBar* pBar), BUILT, QELP_VM_NOTHING) \
    X(26, void, OnDrawSeparator, (CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal), BUILT, QELP_VM_NOTHING) \
    X(27, COLORREF, GetImageEditorGridColor, (), BUILT, QelNoColor) \
    /* menus, toolbar buttons, their images and text colours */ \
    X(28, COLORREF, OnDrawMenuLabel, (CDC* pDC, CRect rect), BUILT, QelNoColor) \
    /* bars, grippers, separators, docking captions, outlook bar, mini frames */ \
    X(29, COLORREF, OnFillDockingBarCaption, (CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, CRect rectCaption, CRect rectButtons), BUILT, QelNoColor) \
    X(30, void, OnDrawCaptionText, (CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, const CString& strTitle, CRect rectCaption), BUILT, QELP_VM_NOTHING) \
    X(31, BOOL, QueryCaptionLook, (int nValue), BUILT, TRUE) \
    X(32, void, OnDrawCaptionButton, (CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal, BOOL bMaximized, BOOL bDisabled, int nImageId), BUILT, QELP_VM_NOTHING) \
    X(33, void, OnDrawMenuSystemButton, (CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle, BOOL bHighlighted), BUILT, QELP_VM_NOTHING) \
    /* status bar, progress bar, caption bar */ \
    X(34, void, OnDrawStatusBarPaneBorder, (CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectPane, UINT nID, UINT nStyle), BUILT, QELP_VM_NOTHING) \
    X(35, COLORREF, GetStatusBarPaneTextColor, (CQelPStatusBar* pStatusBar, const QelStatusBarPaneInfo* pPane), BUILT, QelNoColor) \
    X(36, void, OnDrawStatusBarProgress, (CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectProgress, int nTotal, int nCurrent, COLORREF clrBar, COLORREF clrBarDest, COLORREF clrText, BOOL bShowText), BUILT, QELP_VM_NOTHING) \
    X(37, void, OnDrawStatusBarSizeBox, (CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectSizeBox), BUILT, QELP_VM_NOTHING) \
    X(38, BOOL, IsOwnerDrawnChildCaption, (), BUILT, FALSE) \
    X(39, void, OnFillProgressCtrlBar, (CDC* pDC, CQelPProgressCtrl* pProgressCtrl, CRect rect, int nDotIndex), BUILT, QELP_VM_NOTHING) \
    X(40, COLORREF, GetProgressCtrlBarColor, (CQelPProgressCtrl* pProgressCtrl), BUILT, QelNoColor) \
    /* combo boxes, edits, headers, list boxes, list controls, trees, spin buttons */ \
    X(41, void, OnDrawComboDropButton, (CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton), BUILT, QELP_VM_NOTHING) \
    X(42, void, OnDrawComboBorder, (CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton), BUILT, QELP_VM_NOTHING) \
    X(43, void, OnFillComboBox, (CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted, CQelPToolbarComboBoxButton* pButton), BUILT, QELP_VM_NOTHING) \
    X(44, COLORREF, GetComboTextColor, (CQelPToolbarComboBoxButton* pButton, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted), BUILT, QelNoColor) \
    X(45, void, OnDrawEditBorder, (CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted, CQelPToolbarEditBoxButton* pButton), BUILT, QELP_VM_NOTHING) \
    /* menus, toolbar buttons, their images and text colours */ \
    X(46, void, OnDrawTearOffCaption, (CDC* pDC, CRect rect, BOOL bIsActive), BUILT, QELP_VM_NOTHING) \
    X(47, void, OnDrawMenuResizeBar, (CDC* pDC, CRect rect, int nResizeFlags), BUILT, QELP_VM_NOTHING) \
    X(48, void, OnDrawResizeGripper, (CDC* pDC, CRect rect, int nType, COLORREF clrGripper), BUILT, QELP_VM_NOTHING) \
    X(49, void, OnDrawMenuScrollButton, (CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled), BUILT, QELP_VM_NOTHING) \
    X(50, HBRUSH, GetToolbarEditColors, (CQelPToolbarButton* pButton, COLORREF& clrText, COLORREF& clrBk), BUILT, NULL) \
    X(51, HBRUSH, GetCtlColorBrush, (), BUILT, NULL) \
    X(52, void, OnFillButtonInterior, (CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state), BUILT, QELP_VM_NOTHING) \
    X(53, void, OnDrawButtonBorder, (CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state), BUILT, QELP_VM_NOTHING) \
    X(54, void, OnDrawMenuButtonBorder, (CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state), BUILT, QELP_VM_NOTHING) \
    X(55, void, OnHighlightMenuItem, (CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, COLORREF& clrText), BUILT, QELP_VM_NOTHING) \
    X(56, COLORREF, GetHighlightedMenuItemTextColor, (CQelPToolbarMenuButton* pButton), BUILT, QelNoColor) \
    X(57, BOOL, UsesMenuGutter, (), BUILT, FALSE) \
    X(58, COLORREF, GetMenuItemTextColor, (CQelPToolbarMenuButton* pButton, BOOL bHighlighted, BOOL bDisabled), BUILT, QelNoColor) \
    X(59, COLORREF, GetMenuBackgroundColor, (), BUILT, QelNoColor) \
    X(60, BOOL, GetMenuImageDrawState, (CQelPToolbarMenuButton* pButton, int nValue1, int nValue2, BOOL bDisabled), BUILT, FALSE) \
    X(61, void, OnHighlightRarelyUsedMenuItems, (CDC* pDC, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(62, void, OnFillMenuImageRect, (CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state), BUILT, QELP_VM_NOTHING) \
    X(63, void, OnDrawMenuImageRectBorder, (CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state), BUILT, QELP_VM_NOTHING) \
    X(64, void, OnDrawMenuCheck, (CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, BOOL bHighlighted, BOOL bIsRadio), BUILT, QELP_VM_NOTHING) \
    X(65, void, OnDrawMenuButtonSeparator, (CDC* pDC, CQelPToolbarButton* pButton, CRect rect, BOOL bHorizontal, BOOL bSplitter), BUILT, QELP_VM_NOTHING) \
    X(66, BOOL, QueryMenuButtonLook, (), BUILT, FALSE) \
    X(67, COLORREF, GetToolbarButtonTextColor, (CQelPToolbarButton* pButton, QelButtonState state), BUILT, QelNoColor) \
    X(68, BOOL, HasButtonFrameForState, (CQelPToolbarButton* pButton, QelButtonState state), BUILT, FALSE) \
    X(69, COLORREF, GetDisabledImageColor, (), BUILT, QelNoColor) \
    X(70, BOOL, HasRoundToolbarCorners, (CQelPBaseToolBar* pToolBar), BUILT, FALSE) \
    X(71, BOOL, UsesRecoloredImages, (), BUILT, FALSE) \
    X(72, double, GetDisabledImageLuminance, (), BUILT, 1.0) \
    X(73, COLORREF, GetImageShadowColor, (), BUILT, QelNoColor) \
    X(74, COLORREF, GetDisabledTextColor, (), BUILT, QelNoColor) \
    X(75, COLORREF, GetDimmedTextColor, (), BUILT, QelNoColor) \
    /* bars, grippers, separators, docking captions, outlook bar, mini frames */ \
    X(76, int, GetDockingCaptionExtraHeight, (), BUILT, 0) \
    X(77, COLORREF, GetActiveCaptionGradientColor, (int nValue), BUILT, QelNoColor) \
    X(78, void, OnDrawDockingBarScrollButton, (CDC* pDC, CQelPCaptionButton* pButton), BUILT, QELP_VM_NOTHING) \
    /* status bar, progress bar, caption bar */ \
    X(79, COLORREF, GetCaptionBarTextColor, (CQelPCaptionBar* pBar), BUILT, QelNoColor) \
    X(80, void, OnDrawCaptionBarBackground, (CDC* pDC, CQelPCaptionBar* pBar, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(81, void, OnDrawCaptionBarBorder, (CDC* pDC, CQelPCaptionBar* pBar, CRect rect, COLORREF clrBarBorder, BOOL bFlatBorder), BUILT, QELP_VM_NOTHING) \
    X(82, COLORREF, OnFillCaptionBarButton, (CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed, BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow, BOOL bIsSysButton), BUILT, QelNoColor) \
    X(83, void, OnDrawCaptionBarButtonBorder, (CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed, BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow, BOOL bIsSysButton), BUILT, QELP_VM_NOTHING) \
    X(84, void, OnDrawCaptionBarCloseButton, (CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted, BOOL bIsDisabled, COLORREF clrBackground), BUILT, QELP_VM_NOTHING) \
    X(85, BOOL, UsesOwnCaptionHeight, (), BUILT, FALSE) \
    X(86, int, GetMessageBarMargin, (), BUILT, 0) \
    X(87, BOOL, QueryGridRowLook, (), BUILT, TRUE) \
    X(88, BOOL, IsMessageBarCloseButtonOutside, (), BUILT, TRUE) \
    X(89, int, GetCaptionBarTextMargin, (), BUILT, 0) \
    /* bars, grippers, separators, docking captions, outlook bar, mini frames */ \
    X(90, COLORREF, OnFillOutlookScrollButton, (CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed, COLORREF& clrText), BUILT, QelNoColor) \
    X(91, void, OnDrawOutlookScrollButtonBorder, (CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed), BUILT, QELP_VM_NOTHING) \
    X(92, void, OnDrawOutlookBarSplitter, (CDC* pDC, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(93, void, OnFillOutlookCaption, (CDC* pDC, CRect rect, COLORREF& clrText), BUILT, QELP_VM_NOTHING) \
    X(94, BOOL, HasOutlookWndBorder, (), BUILT, TRUE) \
    X(95, void, OnDrawOutlookWndBorder, (CDC* pDC, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(96, COLORREF, OnDrawOutlookCaptionButton, (CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled), BUILT, QelNoColor) \
    /* tabs */ \
    X(97, void, OnEraseTabsArea, (CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd), BUILT, QELP_VM_NOTHING) \
    X(98, void, OnDrawTab, (CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd), BUILT, QELP_VM_NOTHING) \
    X(99, void, OnFillTabArea, (CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd), BUILT, QELP_VM_NOTHING) \
    X(100, void, OnDrawTabContent, (CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd, COLORREF clrText), BUILT, QELP_VM_NOTHING) \
    X(101, void, OnDrawTabButtonImage, (CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, int nImageId, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled), BUILT, QELP_VM_NOTHING) \
    X(102, void, OnDrawTabCloseButton, (CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled), BUILT, QELP_VM_NOTHING) \
    X(103, void, OnDrawTabPinButton, (CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, BOOL bPinned, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled), BUILT, QELP_VM_NOTHING) \
    X(104, void, OnEraseTabsButton, (CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd), BUILT, QELP_VM_NOTHING) \
    X(105, void, OnDrawTabsButtonBorder, (CDC* pDC, CRect& rect, CQelPButton* pButton, UINT uiState, CQelPBaseTabWnd* pTabWnd), BUILT, QELP_VM_NOTHING) \
    X(106, void, OnDrawTabSeparator, (CDC* pDC, CWnd* pWndOwner, BOOL bVertical, CRect rect, CBrush* pbrBack, CPen* pPen), BUILT, QELP_VM_NOTHING) \
    X(107, void, OnDrawTabPointer, (CDC* pDC, CQelPBaseTabWnd* pTabWnd, const RECT* pRectStrip, int nPointerHeight, const RECT* pRectActiveTab), BUILT, QELP_VM_NOTHING) \
    X(108, COLORREF, GetTabPointerColor, (CQelPBaseTabWnd* pTabWnd), BUILT, QelNoColor) \
    X(109, int, OnDrawTabDot, (CDC* pDC, CQelPBaseTabWnd* pTabWnd, int nShape, const RECT* pRect, int iTab, BOOL bIsActive, BOOL bHighlighted), BUILT, 0) \
    X(110, void, GetTabFrameColors, (CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack, COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow, COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack), BUILT, QELP_VM_NOTHING) \
    X(111, void, OnDrawTabBorder, (CDC* pDC, CQelPBaseTabWnd* pTabWnd, CRect rectBorder, COLORREF clrBorder, CPen* pPen), BUILT, QELP_VM_NOTHING) \
    X(112, BOOL, OnEraseTabsFrame, (CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd), BUILT, FALSE) \
    X(113, BOOL, IsTabHoverTracked, (), BUILT, FALSE) \
    X(114, BOOL, QueryHoverTracking, (), BUILT, FALSE) \
    X(115, COLORREF, GetTabTextColor, (CQelPBaseTabWnd* pTabWnd, int iTab, BOOL bIsActive), BUILT, QelNoColor) \
    X(116, int, GetTabImageOffset, (CQelPBaseTabWnd* pTabWnd), BUILT, 0) \
    X(117, int, GetTabExtraHeight, (CQelPBaseTabWnd* pTabWnd), BUILT, 0) \
    X(118, COLORREF, GetActiveTabBackColor, (CQelPBaseTabWnd* pTabWnd), BUILT, QelNoColor) \
    X(119, int, GetMDITabsStyle, (), BUILT, -1) \
    X(120, BOOL, QueryMDITabsOption, (), BUILT, TRUE) \
    X(121, int, GetDockingTabStyle, (), BUILT, -1) \
    X(122, BOOL, QueryTabbedPaneOption, (), BUILT, TRUE) \
    X(123, BOOL, UsesUpperCaseTabLabels, (), BUILT, FALSE) \
    X(124, BOOL, QueryTabbedBarOption, (), BUILT, FALSE) \
    X(125, BOOL, QueryElementLook, (), BUILT, FALSE) \
    X(126, int, GetActiveTabExtraHeight, (CQelPBaseTabWnd* pTabWnd), BUILT, 0) \
    X(127, int, GetMDITabsBorderSize, (CQelPBaseTabWnd* pTabWnd, CQelPButton* pButton), BUILT, -1) \
    X(128, BOOL, HasTabCustomColor, (CQelPBaseTabWnd* pTabWnd, int iTab), BUILT, FALSE) \
    /* menus, toolbar buttons, their images and text colours */ \
    X(129, COLORREF, OnDrawButtonsListItem, (CDC* pDC, CRect rect, BOOL bIsSelected), BUILT, QelNoColor) \
    X(130, void, OnDrawCommandListMenuArrow, (CDC* pDC, CRect rect, BOOL bIsSelected), BUILT, QELP_VM_NOTHING) \
    /* bars, grippers, separators, docking captions, outlook bar, mini frames */ \
    X(131, CSize, GetButtonExtraBorder, (), BUILT, CSize(0, 0)) \
    X(132, CSize, GetCaptionButtonExtraBorder, (), BUILT, CSize(0, 0)) \
    X(133, COLORREF, OnFillMiniFrameCaption, (CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd, BOOL bActive), BUILT, QelNoColor) \
    X(134, void, OnDrawMiniFrameBorder, (CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder, CRect rectBorderSize), BUILT, QELP_VM_NOTHING) \
    X(135, void, OnDrawFloatingToolbarBorder, (CDC* pDC, CQelPBaseToolBar* pToolBar, CRect rectBorder, CRect rectBorderSize), BUILT, QELP_VM_NOTHING) \
    /* combo boxes, edits, headers, list boxes, list controls, trees, spin buttons */ \
    X(136, COLORREF, GetHeaderCtrlTextColor, (CQelPHeaderCtrl* pCtrl, BOOL bIsPressed, BOOL bIsHighlighted), BUILT, QelNoColor) \
    X(137, void, OnFillHeaderCtrlBackground, (CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(138, void, OnDrawHeaderCtrlBorder, (CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed, BOOL bIsHighlighted), BUILT, QELP_VM_NOTHING) \
    X(139, void, OnDrawHeaderCtrlSortArrow, (CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect rect, BOOL bIsUp), BUILT, QELP_VM_NOTHING) \
    X(140, int, GetListBoxItemExtraHeight, (CQelPListBox* pListBox), BUILT, 0) \
    X(141, BOOL, IsListBoxItemOwnerDrawn, (CQelPListBox* pListBox), BUILT, TRUE) \
    X(142, COLORREF, GetListBoxItemTextColor, (CQelPListBox* pListBox, int nItem), BUILT, QelNoColor) \
    X(143, COLORREF, OnFillListBox, (CDC* pDC, CQelPListBox* pListBox, CRect rect), BUILT, QelNoColor) \
    X(144, COLORREF, OnFillListBoxItem, (CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect, BOOL bIsFocused, BOOL bIsSelected), BUILT, QelNoColor) \
    X(145, COLORREF, OnDrawEditListCaption, (CDC* pDC, CQelPEditListBox* pEditListBox, CRect rect), BUILT, QelNoColor) \
    X(146, COLORREF, OnFillComboBoxItem, (CDC* pDC, CQelPComboBox* pComboBox, int nIndex, CRect rect, BOOL bIsFocused, BOOL bIsSelected), BUILT, QelNoColor) \
    X(147, BOOL, OnDrawComboBoxText, (CDC* pDC, CQelPComboBox* pComboBox), BUILT, FALSE) \
    X(148, HBRUSH, GetListControlBrush, (CQelPListCtrl* pListCtrl), BUILT, NULL) \
    X(149, COLORREF, GetListControlTextColor, (CQelPListCtrl* pListCtrl), BUILT, QelNoColor) \
    X(150, COLORREF, GetListControlMarkedColor, (CQelPListCtrl* pListCtrl), BUILT, QelNoColor) \
    X(151, COLORREF, GetTreeControlFillColor, (CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused, BOOL bIsDisabled), BUILT, QelNoColor) \
    X(152, COLORREF, GetTreeControlLineColor, (CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused, BOOL bIsDisabled), BUILT, QelNoColor) \
    X(153, COLORREF, GetTreeControlTextColor, (CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused, BOOL bIsDisabled), BUILT, QelNoColor) \
    X(154, COLORREF, GetListItemBackColor, (CQelPListCtrl* pListCtrl, BOOL bIsSelected), BUILT, QelNoColor) \
    X(155, COLORREF, GetListItemTextColor, (CQelPListCtrl* pListCtrl, BOOL bIsSelected), BUILT, QelNoColor) \
    X(156, BOOL, OnDrawListItemPart, (int nValue1, int nValue2, int nValue3, int nValue4, int nValue5, int nValue6, int nValue7, int nValue8), BUILT, FALSE) \
    /* tasks pane */ \
    X(157, void, OnFillTasksPaneBackground, (CDC* pDC, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(158, void, OnDrawTasksGroupCaption, (CDC* pDC, CQelPTasksPaneGroup* pGroup, BOOL bHighlighted, BOOL bSelected, BOOL bCanCollapse), BUILT, QELP_VM_NOTHING) \
    X(159, void, OnDrawTasksGroupIcon, (CDC* pDC, CQelPTasksPaneGroup* pGroup, int nIconHOffset, BOOL bHighlighted, BOOL bSelected, BOOL bCanCollapse), BUILT, QELP_VM_NOTHING) \
    X(160, void, OnFillTasksGroupInterior, (CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle, int nValue1, int nValue2, CQelPTasksPaneGroup* pGroup), BUILT, QELP_VM_NOTHING) \
    X(161, void, OnDrawTasksGroupAreaBorder, (CDC* pDC, int nLeft, int nTop, int nRight, int nBottom, BOOL bSpecial, BOOL bNoTitle), BUILT, QELP_VM_NOTHING) \
    X(162, void, OnDrawTask, (CDC* pDC, CQelPTasksPaneTask* pTask, CImageList* pIcons, BOOL bHighlighted, BOOL bSelected), BUILT, QELP_VM_NOTHING) \
    X(163, void, OnDrawTasksPaneScrollButton, (CDC* pDC, const RECT* pRect, int nBorderSize, int nImageId, BOOL bHighlighted), BUILT, QELP_VM_NOTHING) \
    X(164, void, OnDrawTasksPaneBorder, (CDC* pDC, const RECT* pRect), BUILT, QELP_VM_NOTHING) \
    /* focus rectangles, property sheets, docking sliders, property list, date-time, colour schemes */ \
    X(165, void, OnDrawFocusRect, (CDC* pDC, const RECT* pRect), BUILT, QELP_VM_NOTHING) \
    X(166, void, OnErasePropertySheetBackground, (CDC* pDC, CQelPPropertySheet* pSheet, CRect rect, int& nSeparatorKind), BUILT, QELP_VM_NOTHING) \
    X(167, BOOL, UsesPropertySheetCustomFont, (CQelPPropertySheet* pSheet), BUILT, FALSE) \
    X(168, void, OnDrawSlider, (CDC* pDC, CQelPSlider* pSlider, CRect rect, BOOL bAutoHideMode), BUILT, QELP_VM_NOTHING) \
    X(169, void, OnDrawExpandingBox, (CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox), BUILT, QELP_VM_NOTHING) \
    X(170, BOOL, IsLookFlagSet, (), BUILT, FALSE) \
    X(171, COLORREF, OnFillPropListBackground, (CDC* pDC, QelPropertyList* pPropList, CRect rect, COLORREF* pclrBackground), BUILT, QelNoColor) \
    X(172, void, OnFillPropListGroup, (CDC* pDC, QelPropertyList* pPropList, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(173, COLORREF, OnFillPropListItem, (CDC* pDC, QelProperty* pProp, QelPropertyList* pPropList, const RECT* pRect, BOOL bSelected), BUILT, QelNoColor) \
    X(174, COLORREF, GetPropListGroupColor, (QelPropertyList* pPropList), BUILT, QelNoColor) \
    X(175, COLORREF, GetPropListGroupTextColor, (QelPropertyList* pPropList), BUILT, QelNoColor) \
    X(176, COLORREF, GetPropListDisabledTextColor, (QelPropertyList* pPropList), BUILT, QelNoColor) \
    X(177, COLORREF, GetPropListItemTextColor, (QelPropertyList* pPropList), BUILT, QelNoColor) \
    X(178, COLORREF, GetPropListLinkColor, (QelPropertyList* pPropList), BUILT, QelNoColor) \
    X(179, void, OnDrawPropListComboButton, (CDC* pDC, CRect rect, int nValue1, int nValue2, int nValue3, BOOL bEnabled, BOOL bPressed, BOOL bHighlighted), BUILT, QELP_VM_NOTHING) \
    X(180, COLORREF, OnDrawPropListPushButton, (CDC* pDC, CRect rect, int nValue1, BOOL bThemeColors, int nValue2, BOOL bEnabled, BOOL bPressed, BOOL bHighlighted), BUILT, QelNoColor) \
    X(181, COLORREF, OnFillPropListCaption, (CDC* pDC, QelPropertyList* pPropList, CRect rect), BUILT, QelNoColor) \
    X(182, COLORREF, OnFillPropListCommandsArea, (CDC* pDC, QelPropertyList* pPropList, CRect rect), BUILT, QelNoColor) \
    X(183, void, OnDrawPropListInfoIcon, (CDC* pDC, QelPropertyList* pPropList, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(184, void, OnDrawPropListFrame, (CDC* pDC, QelPropertyList* pPropList, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(185, void, OnDrawPropListBorder, (CDC* pDC, int nValue, const RECT* pRect), BUILT, QELP_VM_NOTHING) \
    X(186, void, OnFillPropListArea, (CDC* pDC, int nValue, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(187, COLORREF, OnFillInactiveCaptionArea, (CDC* pDC, CRect rect), BUILT, QelNoColor) \
    X(188, void, OnDrawDateTimeDropButton, (CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted, CQelPDateTimeCtrl* pCtrl = NULL), BUILT, QELP_VM_NOTHING) \
    X(189, void, GetCalendarColors, (CQelPCalendar* pCalendar, QelCalendarColors& colors), BUILT, QELP_VM_NOTHING) \
    X(190, void, GetVisualObjectColors, (QelVisualObjectColors& colors), BUILT, QELP_VM_NOTHING) \
    X(191, void, GetGaugeColorScheme, (QelGaugeColorScheme& scheme), BUILT, QELP_VM_NOTHING) \
    X(192, void, GetLinearGaugeColorScheme, (QelLinearGaugeColorScheme& scheme), BUILT, QELP_VM_NOTHING) \
    X(193, void, GetWinUITilesColors, (QelPWinUITilesColors& colors), BUILT, QELP_VM_NOTHING) \
    /* check boxes, radio buttons, expandos, control borders, pin buttons, themed parts */ \
    X(194, CSize, GetCheckBoxSize, (), BUILT, CSize(0, 0)) \
    X(195, void, OnDrawCheckBox, (CDC* pDC, CRect rect, BOOL bHighlighted, int nState, BOOL bEnabled), BUILT, QELP_VM_NOTHING) \
    X(196, void, OnDrawCheckBoxEx, (CDC* pDC, CRect rect, int nCheck, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled), BUILT, QELP_VM_NOTHING) \
    X(197, void, OnDrawRadioButton, (CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled), BUILT, QELP_VM_NOTHING) \
    X(198, CSize, GetExpandoButtonSize, (), BUILT, CSize(0, 0)) \
    X(199, void, OnDrawExpandoButton, (CDC* pDC, CRect rect, BOOL bExpanded, BOOL bHighlighted, BOOL bPressed, BOOL bEnabled), BUILT, QELP_VM_NOTHING) \
    X(200, void, OnDrawControlBorder, (CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass), BUILT, QELP_VM_NOTHING) \
    X(201, void, OnDrawWindowBorder, (CWnd* pWnd), BUILT, QELP_VM_NOTHING) \
    X(202, void, OnDrawSystemControlBorder, (CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass), BUILT, QELP_VM_NOTHING) \
    X(203, void, OnDrawSystemWindowBorder, (CWnd* pWnd), BUILT, QELP_VM_NOTHING) \
    X(204, CSize, GetListImageSize, (int nValue), BUILT, CSize(0, 0)) \
    X(205, void, OnDrawPinButton, (CDC* pDC, const RECT* pRect, BOOL bPinned, BOOL bOnLight, int nValue1, int nValue2, BOOL bSpecial), BUILT, QELP_VM_NOTHING) \
    /* auto-hide buttons, calculator, app bar, smart docking, pop-up windows */ \
    X(206, BOOL, QueryAutoHideLook, (), BUILT, FALSE) \
    X(207, void, OnFillAutoHideButton, (CDC* pDC, CRect rect, CQelPAutoHideButton* pButton), BUILT, QELP_VM_NOTHING) \
    X(208, void, OnDrawAutoHideButtonBorder, (CDC* pDC, CRect rectBounds, CRect rectBorderSize, CQelPAutoHideButton* pButton), BUILT, QELP_VM_NOTHING) \
    X(209, COLORREF, GetAutoHideButtonTextColor, (CQelPAutoHideButton* pButton), BUILT, QelNoColor) \
    X(210, COLORREF, GetAutoHideButtonBorderColor, (CQelPAutoHideButton* pButton), BUILT, QelNoColor) \
    X(211, int, GetAutoHideButtonMargin, (), BUILT, 0) \
    X(212, BOOL, OnFillCalculatorButton, (CDC* pDC, CRect rect, CObject* pButton, int nState), BUILT, FALSE) \
    X(213, BOOL, OnDrawCalculatorDisplay, (CDC* pDC, CRect rect, CQelPCalculator* pCalculator), BUILT, FALSE) \
    X(214, COLORREF, GetCalculatorButtonTextColor, (BOOL bIsUserCommand, int nCommand), BUILT, QelNoColor) \
    X(215, COLORREF, GetCalculatorDisplayTextColor, (), BUILT, QelNoColor) \
    X(216, BOOL, OnDrawClassicButton, (CDC* pDC, CRect rect, CWnd* pWndOwner, int nState, int nValue), BUILT, FALSE) \
    /* combo boxes, edits, headers, list boxes, list controls, trees, spin buttons */ \
    X(217, void, OnDrawClearButtonBorder, (CDC* pDC, CQelPButton* pButton, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(218, CBrush*, GetEditBackgroundBrush, (CWnd* pWnd), BUILT, NULL) \
    X(219, COLORREF, GetEditTextColor, (CWnd* pWnd), BUILT, QelNoColor) \
    X(220, void, OnDrawSpinButtons, (CDC* pDC, CRect rect, int nState, BOOL bHorizontal, CQelPSpinButtonCtrl* pSpinCtrl), BUILT, QELP_VM_NOTHING) \
    /* auto-hide buttons, calculator, app bar, smart docking, pop-up windows */ \
    X(221, void, OnDrawAppBarBorder, (CDC* pDC, CQelPAppBarWnd* pAppBarWnd, CRect rectBorder, CRect rectBorderSize), BUILT, QELP_VM_NOTHING) \
    X(222, void, OnDrawAppBarCaption, (CDC* pDC, CQelPAppBarWnd* pAppBarWnd, CRect rect, CString strCaption), BUILT, QELP_VM_NOTHING) \
    /* check boxes, radio buttons, expandos, control borders, pin buttons, themed parts */ \
    X(223, BOOL, OnDrawThemedButton, (CDC* pDC, CRect rect, CQelPButton* pButton, int nValue), BUILT, FALSE) \
    X(224, BOOL, OnDrawThemedComboDropButton, (CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted), BUILT, FALSE) \
    X(225, BOOL, OnDrawThemedComboBorder, (CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted), BUILT, FALSE) \
    X(226, BOOL, OnFillCheckedItem, (CDC* pDC, CRect rect, const QelHotPressedItem* pItem), BUILT, FALSE) \
    X(227, BOOL, OnDrawPressedHotBorder, (CDC* pDC, const RECT* pRect, const QelHotPressedItem* pItem, int nValue), BUILT, FALSE) \
    X(228, COLORREF, GetItemTextColor, (int nValue), BUILT, QelNoColor) \
    /* auto-hide buttons, calculator, app bar, smart docking, pop-up windows */ \
    X(229, void, GetSmartDockingColors, (COLORREF& clrBaseGroupBackground, COLORREF& clrBaseGroupBorder), BUILT, QELP_VM_NOTHING) \
    X(230, COLORREF, GetSmartDockingHighlightColor, (CQelPSmartDockingMarker* pMarker), BUILT, QelNoColor) \
    X(231, int, GetSmartDockingStyle, (), BUILT, 0) \
    X(232, void, OnFillPopupWindowBackground, (CDC* pDC, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(233, void, OnDrawPopupWindowBorder, (CDC* pDC, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(234, COLORREF, GetPopupWindowBorderColor, (), BUILT, QelNoColor) \
    X(235, void, OnDrawPopupWindowCaption, (CDC* pDC, CRect rectCaption, CQelPPopupWindow* pPopupWnd, int nCornerSize), BUILT, QELP_VM_NOTHING) \
    X(236, COLORREF, OnFillPopupWindowCaption, (CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd), BUILT, QelNoColor) \
    X(237, COLORREF, GetPopupWindowCaptionTextColor, (CQelPPopupWindow* pPopupWnd, BOOL bActive), BUILT, QelNoColor) \
    X(238, COLORREF, GetPopupWindowTextColor, (CQelPPopupWindow* pPopupWnd), BUILT, QelNoColor) \
    X(239, COLORREF, GetPopupWindowLinkTextColor, (CQelPPopupWindow* pPopupWnd, BOOL bIsHover), BUILT, QelNoColor) \
    X(240, BOOL, OnErasePopupWindowButton, (CDC* pDC, CRect rect, CWnd* pWndButton), BUILT, FALSE) \
    /* pop-up window buttons, control colours, planner */ \
    X(241, void, OnDrawPopupWindowButtonBorder, (CDC* pDC, CRect rect, CQelPPopupWndButton* pButton), BUILT, QELP_VM_NOTHING) \
    X(242, BOOL, IsOwnerDrawPopupWindowButton, (CQelPPopupWndButton* pButton), BUILT, FALSE) \
    X(243, COLORREF, GetSelectionColor, (CWnd* pWnd, BOOL bFocused), BUILT, QelNoColor) \
    X(244, COLORREF, GetSelectionTextColor, (CWnd* pWnd, BOOL bFocused), BUILT, QelNoColor) \
    X(245, COLORREF, GetControlBackColor, (CWnd* pWnd), BUILT, QelNoColor) \
    X(246, HBRUSH, GetControlBackBrush, (CWnd* pWnd), BUILT, NULL) \
    X(247, COLORREF, GetControlTextColor, (CWnd* pWnd), BUILT, QelNoColor) \
    X(248, COLORREF, GetControlAltBackColor, (CWnd* pWnd), BUILT, QelNoColor) \
    X(249, COLORREF, GetControlAltTextColor, (CWnd* pWnd), BUILT, QelNoColor) \
    X(250, COLORREF, GetControlLineColor, (CWnd* pWnd), BUILT, QelNoColor) \
    X(251, BOOL, UsesControlColors, (CWnd* pWnd), BUILT, TRUE) \
    X(252, void, OnFillControlArea, (CDC* pDC, CWnd* pWnd, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(253, BOOL, IsPlannerFlatCaption, (), BUILT, FALSE) \
    X(254, COLORREF, OnFillPlannerCaption, (CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday, BOOL bIsSelected, BOOL bNoLine, BOOL bFlag), BUILT, QelNoColor) \
    X(255, void, OnDrawPlannerCaptionText, (CDC* pDC, CQelPPlannerView* pView, CRect rect, CString strText, COLORREF clrText, int nAlign, BOOL bHighlight), BUILT, QELP_VM_NOTHING) \
    X(256, void, OnFillPlannerCell, (CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bFlag), BUILT, QELP_VM_NOTHING) \
    X(257, void, GetPlannerAppointmentColors, (CQelPPlannerView* pView, BOOL bSelected, BOOL bShort, DWORD dwDrawFlags, COLORREF& clrFill, COLORREF& clrFill2, COLORREF& clrFrame, COLORREF& clrFrame2, COLORREF& clrText), BUILT, QELP_VM_NOTHING) \
    X(258, COLORREF, GetAppointmentColor, (CQelPPlannerView* pView, CQelPAppointment* pApp), BUILT, QelNoColor) \
    X(259, COLORREF, GetPlannerAppointmentTimeColor, (CQelPPlannerView* pView, BOOL bSelected, BOOL bShort, DWORD dwDrawFlags), BUILT, QelNoColor) \
    X(260, COLORREF, GetPlannerHourLineColor, (CQelPPlannerView* pView, BOOL bWorking, BOOL bHour), BUILT, QelNoColor) \
    X(261, COLORREF, OnFillPlannerTimeBar, (CDC* pDC, CQelPPlannerView* pView, CRect rect, COLORREF& clrLine), BUILT, QelNoColor) \
    X(262, void, OnDrawPlannerTimeLine, (CDC* pDC, CQelPPlannerView* pView, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(263, void, OnFillPlannerWeekBar, (CDC* pDC, CQelPPlannerView* pView, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(264, DWORD, GetPlannerDrawFlags, (), BUILT, 0) \
    X(265, int, GetPlannerWeekBarType, (), BUILT, 1) \
    X(266, int, GetPlannerRowExtraHeight, (), BUILT, 0) \
    X(267, COLORREF, GetPlannerBackgroundColor, (), BUILT, QelNoColor) \
    X(268, void, OnDrawPlannerHeader, (CDC* pDC, CQelPPlannerView* pView, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(269, void, OnDrawPlannerHeaderPane, (CDC* pDC, CQelPPlannerView* pView, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(270, void, OnFillPlannerHeaderAllDay, (CDC* pDC, CQelPPlannerView* pView, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(271, void, OnDrawPlannerHeaderAllDayItem, (CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday, BOOL bIsSelected), BUILT, QELP_VM_NOTHING) \
    X(272, COLORREF, GetPlannerSelectionColor, (CQelPPlannerView* pView), BUILT, QelNoColor) \
    X(273, COLORREF, GetPlannerSeparatorColor, (CQelPPlannerView* pView), BUILT, QelNoColor) \
    X(274, void, SetPlannerCellState, (BOOL bIsToday, BOOL bIsSelected), BUILT, QELP_VM_NOTHING) \
    X(275, void, SetPlannerCaptionBottom, (BOOL bBottom), BUILT, QELP_VM_NOTHING) \
    /* grid */ \
    X(276, void, OnFillGridBackground, (CDC* pDC, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(277, void, OnDrawGridExpandingBox, (CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox), BUILT, QELP_VM_NOTHING) \
    X(278, void, OnFillGridHeaderBackground, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(279, BOOL, OnDrawGridHeaderItemBorder, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed), BUILT, FALSE) \
    X(280, COLORREF, GetGridHeaderTextColor, (CQelPGridCtrl* pGrid, BOOL bFlag1, BOOL bFlag2), BUILT, QelNoColor) \
    X(281, void, OnFillGridRowHeaderBackground, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(282, BOOL, OnDrawGridRowHeaderItemBorder, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed), BUILT, FALSE) \
    X(283, BOOL, OnFillGridSelectAllAreaBackground, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed), BUILT, FALSE) \
    X(284, void, OnDrawGridSortArrow, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending, BOOL bFlag), BUILT, QELP_VM_NOTHING) \
    X(285, BOOL, OnDrawGridSelectAllAreaBorder, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed), BUILT, FALSE) \
    X(286, BOOL, OnDrawGridHeaderSortArrow, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending, BOOL bFlag), BUILT, FALSE) \
    X(287, COLORREF, OnFillGridGroupByBoxBackground, (CDC* pDC, CRect rect), BUILT, QelNoColor) \
    X(288, COLORREF, OnFillGridGroupByBoxTitleBackground, (CDC* pDC, CRect rect), BUILT, QelNoColor) \
    X(289, COLORREF, GetGridGroupByBoxLineColor, (), BUILT, QelNoColor) \
    X(290, BOOL, OnDrawGridGroupByBoxItemBorder, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect), BUILT, FALSE) \
    X(291, COLORREF, GetGridGroupBackColor, (CQelPGridCtrl* pGrid), BUILT, QelNoColor) \
    X(292, COLORREF, GetGridSortedColumnColor, (CQelPGridCtrl* pGrid), BUILT, QelNoColor) \
    X(293, BOOL, OnFillGridRowBackground, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect), BUILT, FALSE) \
    X(294, COLORREF, GetGridItemTextColor, (CQelPGridCtrl* pGrid, BOOL bSelected), BUILT, QelNoColor) \
    X(295, BOOL, UsesGridGroupLine, (), BUILT, TRUE) \
    X(296, void, OnDrawGridGroupUnderline, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(297, COLORREF, OnFillGridGroupBackground, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected), BUILT, QelNoColor) \
    X(298, COLORREF, OnFillGridItem, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bWindowColor, BOOL bSortedColumn), BUILT, QelNoColor) \
    X(299, BOOL, OnDrawGridSelectionBorder, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bActive), BUILT, FALSE) \
    X(300, BOOL, OnDrawGridDataBorder, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect), BUILT, FALSE) \
    X(301, COLORREF, OnDrawGridCaptionRow, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect), BUILT, QelNoColor) \
    X(302, CBrush*, GetGridCaptionBrush, (CQelPGridCtrl* pGrid), BUILT, NULL) \
    X(303, void, OnFillGridItemSelection, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(304, void, GetGridColorScaleColors, (CQelPGridCtrl* pGrid, COLORREF& clrLow, COLORREF& clrMiddle, COLORREF& clrHigh), BUILT, QELP_VM_NOTHING) \
    X(305, COLORREF, GetGridDefaultTextColor, (CQelPGridCtrl* pGrid), BUILT, QelNoColor) \
    X(306, COLORREF, GetGridAuxTextColor, (CWnd* pWnd), BUILT, QelNoColor) \
    X(307, COLORREF, GetGridLineColor, (CQelPGridCtrl* pGrid), BUILT, QelNoColor) \
    X(308, BOOL, GetGridColorTheme, (CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors), BUILT, FALSE) \
    X(309, COLORREF, OnDrawGridColumnChooserItem, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected), BUILT, QelNoColor) \
    X(310, BOOL, GetGridThemeFlag, (), BUILT, FALSE) \
    X(311, COLORREF, GetGridTreeLineColor, (), BUILT, QelNoColor) \
    X(312, COLORREF, OnFillGridRowHeaderItem, (CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bHighlighted), BUILT, QelNoColor) \
    /* row chart and item strip parts */ \
    X(313, void, GetRowChartColors, (CWnd* pChart, QelRowChartColors& colors, COLORREF clrBase), BUILT, QELP_VM_NOTHING) \
    X(314, void, OnFillRowChartBackground, (CWnd* pChart, CDC* pDC, const CRect& rect, COLORREF clr), BUILT, QELP_VM_NOTHING) \
    X(315, void, OnFillRowChartRow, (CWnd* pChart, CDC* pDC, CObject* pItem, const CRect& rect, QelRowChartColors& colors, BOOL bAlternate), BUILT, QELP_VM_NOTHING) \
    X(316, void, OnDrawRowChartHeaderCell, (CWnd* pChart, CDC* pDC, const CRect& rect, BOOL bFlag), BUILT, QELP_VM_NOTHING) \
    X(317, void, OnDrawRowChartHeaderText, (CWnd* pChart, CDC* pDC, CObject* pCell, CString strText, BOOL bHot), BUILT, QELP_VM_NOTHING) \
    X(318, COLORREF, GetLinkTextColor, (BOOL bHot), BUILT, QelNoColor) \
    X(319, void, OnFillRowChartCell, (CWnd* pChart, CDC* pDC, const CRect& rect, COLORREF clr, int nValue1, int nValue2), BUILT, QELP_VM_NOTHING) \
    X(320, COLORREF, OnFillItemStripBackground, (CDC* pDC, CWnd* pStrip, CRect rect), BUILT, QelNoColor) \
    X(321, void, OnDrawItemStripProgress, (CDC* pDC, CWnd* pStrip, CRect rectClip, CRect rectProgress, COLORREF clrProgress), BUILT, QELP_VM_NOTHING) \
    X(322, void, OnFillItemStripItem, (CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState, COLORREF clrFill), BUILT, QELP_VM_NOTHING) \
    X(323, void, OnDrawItemStripItemText, (CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState, COLORREF clrText), BUILT, QELP_VM_NOTHING) \
    X(324, void, OnFillItemStripArrowButton, (CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState, COLORREF clrFill), BUILT, QELP_VM_NOTHING) \
    X(325, void, OnDrawItemStripArrow, (CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState, COLORREF clr), BUILT, QELP_VM_NOTHING) \
    X(326, void, OnFillItemStripMenuButton, (CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState, COLORREF clrFill), BUILT, QELP_VM_NOTHING) \
    X(327, void, OnDrawItemStripOverflow, (CDC* pDC, CWnd* pStrip, CRect rect, UINT nState, COLORREF clr), BUILT, QELP_VM_NOTHING) \
    /* frames, non-client area, dialogs */ \
    X(328, BOOL, IsOwnerDrawnFrame, (), BUILT, FALSE) \
    X(329, BOOL, OnSetWindowRegion, (CWnd* pFrame, int cx, int cy), BUILT, FALSE) \
    X(330, void, OnActivateApp, (CWnd* pFrame, BOOL bActive), BUILT, QELP_VM_NOTHING) \
    X(331, BOOL, OnNcPaint, (CWnd* pFrame, const CObList& lstCaptionButtons, CRect rectCaption), BUILT, FALSE) \
    X(332, BOOL, OnNcActivate, (CWnd* pFrame, BOOL bActive), BUILT, FALSE) \
    X(333, void, ResetNcActiveState, (CWnd* pFrame), BUILT, QELP_VM_NOTHING) \
    X(334, CSize, GetNcButtonSize, (BOOL bSmall), BUILT, CSize(0, 0)) \
    X(335, BOOL, OnUpdateNcButtons, (CWnd* pFrame, CObList& lstCaptionButtons, CRect rectCaption), BUILT, FALSE) \
    X(336, BOOL, OnFillDialogBackground, (CDC* pDC, CWnd* pDlg, CRect rect), BUILT, FALSE) \
    X(337, CBrush*, GetDlgBackBrush, (CWnd* pDlg), BUILT, NULL) \
    X(338, COLORREF, GetDlgTextColor, (CWnd* pDlg), BUILT, QelNoColor) \
    X(339, void, OnDrawDialogSizeBox, (CDC* pDC, CWnd* pDlg, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(340, BOOL, OnEraseDialogBackground, (CDC* pDC, CWnd* pDlg, CRect rect), BUILT, FALSE) \
    X(341, void, OnDrawDialogButtonsArea, (CDC* pDC, CWnd* pDlg, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(342, CBrush*, GetDialogButtonsAreaBrush, (CWnd* pDlg, COLORREF* pclrLine), BUILT, NULL) \
    X(343, COLORREF, GetMainInstructionTextColor, (CWnd* pDlg), BUILT, QelNoColor) \
    X(344, void, OnDrawDialogExpandArea, (CDC* pDC, CWnd* pDlg, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(345, CFont*, GetRibbonCaptionFont, (), BUILT, NULL) \
    X(346, COLORREF, GetDialogTextColor, (BOOL bActive, BOOL bFrame), BUILT, QelNoColor) \
    /* ribbon */ \
    X(347, BOOL, IsRibbonScenicLook, (), BUILT, FALSE) \
    X(348, BOOL, RibbonSlot348, (), BUILT, FALSE) \
    X(349, void, AdaptRibbonImageStrip, (CQelPToolBarImages* pSource, CQelPToolBarImages* pTarget), BUILT, QELP_VM_NOTHING) \
    X(350, COLORREF, OnDrawGridGroupLine, (CDC* pDC, int x1, int x2, int y), BUILT, QelNoColor) \
    X(351, void, OnDrawRibbonMainPanelFrame, (CDC* pDC, CQelPRibbonButton* pButton), BUILT, QELP_VM_NOTHING) \
    X(352, void, OnDrawRibbonApplicationButtonText, (CDC* pDC, CQelPRibbonButton* pButton), BUILT, QELP_VM_NOTHING) \
    X(353, void, OnDrawRibbonCategory, (CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory), BUILT, QELP_VM_NOTHING) \
    X(354, void, OnDrawRibbonCategoryInMenu, (CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory), BUILT, QELP_VM_NOTHING) \
    X(355, void, OnDrawRibbonCategoryScroll, (CDC* pDC, CQelPBaseRibbonElement* pScroll), BUILT, QELP_VM_NOTHING) \
    X(356, COLORREF, OnDrawRibbonCategoryTab, (CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive), BUILT, QelNoColor) \
    X(357, COLORREF, OnFillRibbonBackground, (CDC* pDC, CWnd* pWnd, CRect rect), BUILT, QelNoColor) \
    X(358, COLORREF, GetRibbonTextColor, (), BUILT, QelNoColor) \
    X(359, COLORREF, OnDrawRibbonPanel, (CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption), BUILT, QelNoColor) \
    X(360, void, OnDrawRibbonPanelCaption, (CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption), BUILT, QELP_VM_NOTHING) \
    X(361, COLORREF, OnFillRibbonPanelCaption, (CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption), BUILT, QelNoColor) \
    X(362, void, OnDrawRibbonLaunchButton, (CDC* pDC, CQelPBaseRibbonElement* pButton, CQelPRibbonPanel* pPanel), BUILT, QELP_VM_NOTHING) \
    X(363, void, OnDrawRibbonDefaultPanelButton, (CDC* pDC, CQelPBaseRibbonElement* pButton), BUILT, QELP_VM_NOTHING) \
    X(364, void, OnDrawRibbonDefaultPanelButtonImage, (CDC* pDC, CQelPBaseRibbonElement* pButton), BUILT, QELP_VM_NOTHING) \
    X(365, void, OnDrawRibbonDefaultPanelButtonFrame, (CDC* pDC, CQelPBaseRibbonElement* pButton), BUILT, QELP_VM_NOTHING) \
    X(366, COLORREF, OnFillRibbonButton, (CDC* pDC, CQelPRibbonButton* pButton), BUILT, QelNoColor) \
    X(367, COLORREF, OnFillRibbonRecentFileButton, (CDC* pDC, CQelPBaseRibbonElement* pButton, int& nState), BUILT, QelNoColor) \
    X(368, void, RibbonSlot368, (CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect1, CRect rect2, int nValue1, int nValue2, int nValue3, int nValue4, int nValue5, int nValue6, int nValue7, int nValue8), BUILT, QELP_VM_NOTHING) \
    X(369, COLORREF, GetRibbonButtonBackColor, (CWnd* pEditWnd, BOOL bHighlighted, BOOL bFlag, BOOL bDisabled), BUILT, QelNoColor) \
    X(370, COLORREF, GetRibbonButtonTextColor, (CWnd* pEditWnd, BOOL bHighlighted, BOOL bDisabled), BUILT, QelNoColor) \
    X(371, COLORREF, GetRibbonEditPromptColor, (CWnd* pEditWnd, BOOL bHighlighted, BOOL bDisabled), BUILT, QelNoColor) \
    X(372, void, OnDrawRibbonButtonBorder, (CDC* pDC, CQelPRibbonButton* pButton), BUILT, QELP_VM_NOTHING) \
    X(373, void, OnDrawRibbonRecentFileButtonBorder, (CDC* pDC, CQelPBaseRibbonElement* pButton), BUILT, QELP_VM_NOTHING) \
    X(374, void, OnDrawRibbonMenuCheckFrame, (CDC* pDC, CQelPBaseRibbonElement* pButton, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(375, COLORREF, OnFillRibbonMainPanelButton, (CDC* pDC, CQelPRibbonButton* pButton), BUILT, QelNoColor) \
    X(376, void, RibbonSlot376, (CDC* pDC, CQelPRibbonButton* pButton), BUILT, QELP_VM_NOTHING) \
    X(377, void, OnDrawRibbonCaption, (CDC* pDC, CQelPRibbonBar* pBar, CRect rectCaption, CRect rectText), BUILT, QELP_VM_NOTHING) \
    X(378, BOOL, IsRibbonCaptionTextCentered, (CQelPRibbonBar* pBar), BUILT, TRUE) \
    X(379, COLORREF, GetRibbonCaptionTextColor, (CQelPRibbonBar* pBar, BOOL bActive), BUILT, QelNoColor) \
    X(380, int, GetRibbonQuickAccessToolbarOffset, (), BUILT, 0) \
    X(381, CSize, GetRibbonButtonsGroupMargin, (), BUILT, CSize(0, 0)) \
    X(382, int, GetRibbonButtonsGroupBorder, (), BUILT, 0) \
    X(383, CSize, GetRibbonMenuImageMargin, (), BUILT, CSize(0, 0)) \
    X(384, COLORREF, GetRibbonCheckBoxTextColor, (BOOL bDisabled), BUILT, QelNoColor) \
    X(385, BOOL, UseIconImageInQAT, (), BUILT, FALSE) \
    X(386, BOOL, UseIconImageOnTabRow, (), BUILT, FALSE) \
    X(387, BOOL, UseIconImageInBackstage, (), BUILT, FALSE) \
    X(388, COLORREF, GetRibbonComboTextColor, (BOOL bDisabled), BUILT, QelNoColor) \
    X(389, void, OnDrawRibbonCaptionButton, (CDC* pDC, CQelPBaseRibbonElement* pButton), BUILT, QELP_VM_NOTHING) \
    X(390, COLORREF, OnDrawRibbonButtonsGroup, (CDC* pDC, CQelPBaseRibbonElement* pGroup, CRect rect), BUILT, QelNoColor) \
    X(391, void, OnDrawDropDownArrow, (CDC* pDC, CRect rect, BOOL bDisabled), BUILT, QELP_VM_NOTHING) \
    X(392, void, OnDrawRibbonMainPanelBorder, (CDC* pDC, CWnd* pPanel, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(393, void, OnFillRibbonMainPanel, (CDC* pDC, CWnd* pPanel, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(394, void, OnDrawRibbonMainPanelSeparator, (CDC* pDC, CQelPBaseRibbonElement* pSeparator, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(395, void, RibbonSlot395, (CDC* pDC, CQelPBaseRibbonElement* pElement), BUILT, QELP_VM_NOTHING) \
    X(396, void, OnDrawRibbonPaletteIcon, (CDC* pDC, CQelPBaseRibbonElement* pIcon), BUILT, QELP_VM_NOTHING) \
    X(397, void, OnDrawRibbonPaletteIconImage, (CDC* pDC, CQelPBaseRibbonElement* pIcon, int nImage, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(398, void, OnDrawRibbonPaletteBorder, (CDC* pDC, CQelPBaseRibbonElement* pPalette, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(399, COLORREF, GetRibbonContextCategoryColor, (int nColorIndex), BUILT, QelNoColor) \
    X(400, COLORREF, OnDrawRibbonContextCategoryTab, (CDC* pDC, CQelPRibbonTab* pTab, CRect rect, int nColorIndex), BUILT, QelNoColor) \
    X(401, void, OnDrawRibbonContextCategoryCaption, (CDC* pDC, CQelPBaseRibbonElement* pCaption, CRect rect, CString strCaption), BUILT, QELP_VM_NOTHING) \
    X(402, COLORREF, OnDrawRibbonCheckBoxFrame, (CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect, BOOL bChecked), BUILT, QelNoColor) \
    X(403, void, GetRibbonCheckColors, (CQelPBaseRibbonElement* pElement, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill), BUILT, QELP_VM_NOTHING) \
    X(404, void, OnDrawRibbonSliderZoomButton, (CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect, BOOL bZoomOut, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled), BUILT, QELP_VM_NOTHING) \
    X(405, void, OnDrawRibbonSliderChannel, (CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(406, void, OnDrawRibbonSliderThumb, (CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(407, void, OnDrawRibbonProgressBar, (CDC* pDC, CQelPBaseRibbonElement* pProgress, CRect rectProgress, CRect rectChunk, BOOL bInfiniteMode), BUILT, QELP_VM_NOTHING) \
    X(408, void, OnFillRibbonPanelBackground, (CDC* pDC, CQelPRibbonPanel* pPanel, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(409, void, OnFillRibbonPanelMenuBarBackground, (CDC* pDC, CWnd* pBar, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(410, void, OnFillRibbonPanelMenuBar, (CDC* pDC, CWnd* pBar, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(411, int, GetRibbonPanelMenuBorderSize, (CQelPRibbonPanelMenu* pMenu), BUILT, 0) \
    X(412, void, OnDrawRibbonSeparator, (CDC* pDC, CQelPBaseRibbonElement* pSeparator, CRect rect, BOOL bHorz), BUILT, QELP_VM_NOTHING) \
    X(413, BOOL, HasTallBackstageItems, (), BUILT, FALSE) \
    X(414, void, OnDrawRibbonKeyTip, (CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect, CString strTip), BUILT, QELP_VM_NOTHING) \
    X(415, void, OnDrawRibbonCheckMark, (CDC* pDC, CRect rect, BOOL bDisabled), BUILT, QELP_VM_NOTHING) \
    X(416, void, OnDrawRibbonRadioMark, (CDC* pDC, CRect rect, BOOL bDisabled), BUILT, QELP_VM_NOTHING) \
    X(417, COLORREF, GetRibbonLinkTextColor, (CQelPBaseRibbonElement* pLink, BOOL bHighlighted, BOOL bDisabled), BUILT, QelNoColor) \
    X(418, COLORREF, GetRibbonLabelTextColor, (CQelPBaseRibbonElement* pLabel), BUILT, QelNoColor) \
    X(419, void, OnDrawRibbonColorPaletteBox, (CDC* pDC, CQelPBaseRibbonElement* pColorButton, CQelPRibbonPaletteIcon* pIcon, COLORREF color, CRect rect, BOOL bDrawTopEdge, BOOL bDrawBottomEdge, BOOL bIsHighlighted, BOOL bIsChecked, BOOL bIsDisabled), BUILT, QELP_VM_NOTHING) \
    X(420, void, OnDrawRibbonColorPaletteBoxBorder, (CDC* pDC, CQelPBaseRibbonElement* pColorButton, CRect rect, BOOL bIsHighlighted, BOOL bIsChecked), BUILT, QELP_VM_NOTHING) \
    X(421, int, GetRibbonTabSpacing, (CQelPBaseRibbonElement* pElement), BUILT, 0) \
    X(422, int, GetRibbonCategoryTabExtraHeight, (), BUILT, 0) \
    X(423, BOOL, RibbonSlot423, (), BUILT, FALSE) \
    X(424, BOOL, RibbonSlot424, (), BUILT, FALSE) \
    X(425, BOOL, AllowsRibbonScenicCaption, (), BUILT, TRUE) \
    X(426, void, OnDrawRibbonPanelMenuArrow, (CDC* pDC, CQelPBaseRibbonElement* pElement, BOOL bFlag), BUILT, QELP_VM_NOTHING) \
    X(427, CSize, GetRibbonMenuArrowSize, (), BUILT, CSize(0, 0)) \
    X(428, BOOL, RibbonSlot428, (), BUILT, FALSE) \
    X(429, BOOL, RibbonSlot429, (), BUILT, FALSE) \
    X(430, void, OnDrawRibbonPanelSeparator, (CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect, BOOL bFlag1, BOOL bFlag2), BUILT, QELP_VM_NOTHING) \
    X(431, BOOL, RibbonSlot431, (), BUILT, TRUE) \
    X(432, void, OnFillRibbonMenuGallery, (CDC* pDC, CQelPBaseRibbonElement* pGallery, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(433, BOOL, RibbonSlot433, (), BUILT, FALSE) \
    X(434, BOOL, RibbonSlot434, (), BUILT, FALSE) \
    X(435, COLORREF, GetBackstageTextColor, (), BUILT, QelNoColor) \
    X(436, COLORREF, GetBackstageLargeLabelTextColor, (), BUILT, QelNoColor) \
    X(437, BOOL, UsesWhiteDialogBackground, (), BUILT, TRUE) \
    X(438, BOOL, UsesTranslucentDisabledKeyTips, (), BUILT, FALSE) \
    X(439, void, SetBackstageMode, (int nMode), BUILT, QELP_VM_NOTHING) \
    X(440, void, RibbonSlot440, (), BUILT, QELP_VM_NOTHING) \
    X(441, void, OnDrawRibbonMenuArrow, (CDC* pDC, CQelPBaseRibbonElement* pElement, int nImage, CRect rect), BUILT, QELP_VM_NOTHING) \
    X(442, void, OnFillRibbonBackstageBackground, (CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect, BOOL bFlag1, BOOL bFlag2), BUILT, QELP_VM_NOTHING) \
    /* standard controls and pop-up menu metrics */ \
    X(443, BOOL, DrawTextOnGlass, (CDC* pDC, CString strText, CRect rect, UINT uiFormat, int nGlowSize, COLORREF clrText), BUILT, FALSE) \
    X(444, BOOL, DrawIconOnGlass, (CDC* pDC, HICON hIcon, CRect rect), BUILT, FALSE) \
    X(445, BOOL, OnEraseMDIClientArea, (CDC* pDC, CRect rect), BUILT, FALSE) \
    X(446, COLORREF, GetMDIClientBackColor, (CWnd* pWndClient), BUILT, QelNoColor) \
    X(447, BOOL, UsesPrintPreviewPageShadow, (), BUILT, FALSE) \
    X(448, COLORREF, GetControlFrameColor, (BOOL bHighlighted), BUILT, QelNoColor) \
    X(449, BOOL, GetToolTipInfo, (QelToolTipParams& params, UINT nType), BUILT, FALSE) \
    X(450, void, OnFillToolTip, (CDC* pDC, CToolTipCtrl* pToolTip, CRect rect, COLORREF& clrText, COLORREF& clrLine), BUILT, QELP_VM_NOTHING) \
    X(451, CSize, GetThemedWindowBorderSize, (CWnd* pWnd), BUILT, CSize(0, 0)) \
    X(452, void, OnDrawInfoTip, (CDC* pDC, CRect rect, CWnd* pWndCtrl), BUILT, QELP_VM_NOTHING) \
    X(453, BOOL, IsOwnerDrawScrollBar, (), BUILT, FALSE) \
    X(454, void, OnScrollBarDrawThumb, (CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled), BUILT, QELP_VM_NOTHING) \
    X(455, void, OnScrollBarDrawButton, (CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled), BUILT, QELP_VM_NOTHING) \
    X(456, void, OnScrollBarFillBackground, (CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled), BUILT, QELP_VM_NOTHING) \
    X(457, BOOL, OnDrawPushButton, (CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText), BUILT, FALSE) \
    X(458, BOOL, DrawsButtonFocus, (CQelPButton* pButton), BUILT, FALSE) \
    X(459, COLORREF, GetURLLinkColor, (CQelPURLLinkButton* pButton, BOOL bHover), BUILT, QelNoColor) \
    X(460, int, GetControlFrameWidth, (CWnd* pWnd, BOOL bHighlighted), BUILT, 0) \
    X(461, void, OnDrawGroup, (CDC* pDC, CQelPGroup* pGroup, CRect rect, CString strCaption), BUILT, QELP_VM_NOTHING) \
    X(462, BOOL, UsesOwnerDrawSeparator, (CWnd* pWndStatic), BUILT, FALSE) \
    X(463, void, OnDrawSeparatorLine, (CDC* pDC, CWnd* pWndStatic, CRect rect, BOOL bHorz), BUILT, QELP_VM_NOTHING) \
    X(464, void, OnDrawSliderChannel, (CDC* pDC, CQelPSliderCtrl* pSlider, BOOL bVert, CRect rect, BOOL bOnGlass), BUILT, QELP_VM_NOTHING) \
    X(465, void, OnDrawSliderThumb, (CDC* pDC, CQelPSliderCtrl* pSlider, CRect rect, BOOL bHighlighted, BOOL bPressed, BOOL bDisabled, BOOL bVert, BOOL bLeftTop, BOOL bRightBottom, BOOL bOnGlass), BUILT, QELP_VM_NOTHING) \
    X(466, BOOL, OnDrawSliderTic, (CDC* pDC, CQelPSliderCtrl* pSlider, CRect rect, BOOL bVert, BOOL bFirstSide, BOOL bOnGlass), BUILT, FALSE) \
    X(467, void, OnDrawSliderSelectionMark, (CDC* pDC, CQelPSliderCtrl* pSlider, CRect rect, BOOL bStart, BOOL bVert, BOOL bFirstSide, BOOL bOnGlass), BUILT, QELP_VM_NOTHING) \
    X(468, UINT, GetPropSheetImagesResId, (BOOL bLarge), BUILT, 0) \
    X(469, UINT, GetPropSheetHotImagesResId, (BOOL bLarge), BUILT, 0) \
    X(470, int, GetMenuImageMargin, (), BUILT, 0) \
    X(471, COLORREF, GetMenuShadowColor, (), BUILT, QelNoColor) \
    X(472, COLORREF, GetFrameShadowColor, (BOOL bActive), BUILT, QelNoColor) \
    X(473, CRect, GetMenuButtonMargins, (), BUILT, CRect(0, 0, 0, 0)) \
    X(474, int, GetMenuPopupOffset, (), BUILT, 0) \
    X(475, BOOL, AllowsCustomizeMenuOption, (), BUILT, FALSE) \
    X(476, int, GetCustomizeButtonMargin, (), BUILT, 0) \
    X(477, BOOL, ShiftsPressedButtonContent, (), BUILT, TRUE) \
    X(478, BOOL, GetMenuItemFlag, (), BUILT, FALSE) \
    X(479, int, GetPopupMenuBorderSize, (), BUILT, 0) \
    X(480, int, GetShowAllMenuItemsHeight, (CDC* pDC, const CSize& sizeDefault), BUILT, 0) \
    X(481, void, OnDrawShowAllMenuItems, (CDC* pDC, CRect rect, int nState), BUILT, QELP_VM_NOTHING) \
    X(482, BOOL, UsesEmbossedDisabledText, (), BUILT, FALSE) \
    X(483, BOOL, OnDrawBrowseButton, (CDC* pDC, CRect rect, CQelPEdit* pEdit, int nState, COLORREF& clrText), BUILT, FALSE)

// clang-format on

// Slot numbers by operation name: QelVMSlot_OnDrawTab is 98.
enum QelVMSlot {
#define QELP_VM_SLOT_ENUM(n, result, name, params, body, base) QelVMSlot_##name = n,
    QELP_VM_THEME_SLOTS(QELP_VM_SLOT_ENUM) QELP_VM_SLOTS(QELP_VM_SLOT_ENUM)
#undef QELP_VM_SLOT_ENUM
        QelVMSlot_Count = 484
};

// Declares the operations of a row list inside a class.
#define QELP_VM_DECLARE(n, result, name, params, body, base) virtual result name params;

namespace QelVMSlotTable {
#define QELP_VM_SLOT_NUMBER(n, result, name, params, body, base) n,
constexpr int Numbers[] = {QELP_VM_THEME_SLOTS(QELP_VM_SLOT_NUMBER) QELP_VM_SLOTS(QELP_VM_SLOT_NUMBER)};
#undef QELP_VM_SLOT_NUMBER
// The rows run from slot 3 to slot 483 without a gap or a repeat.
constexpr bool InOrder() {
    for (int i = 0; i < (int)(sizeof(Numbers) / sizeof(Numbers[0])); i++) {
        if (Numbers[i] != i + 3) return false;
    }
    return sizeof(Numbers) / sizeof(Numbers[0]) == QelVMSlot_Count - 3;
}
static_assert(InOrder(), "the slot table must list slots 3 to 483 in order");

// Every row has its base body: a row marked STUB fails the build.
#define QELP_VM_BODY_IS_STUB_BUILT                                false
#define QELP_VM_BODY_IS_STUB_STUB                                 true
#define QELP_VM_SLOT_IS_STUB(n, result, name, params, body, base) QELP_VM_BODY_IS_STUB_##body,
constexpr bool IsStub[] = {QELP_VM_THEME_SLOTS(QELP_VM_SLOT_IS_STUB) QELP_VM_SLOTS(QELP_VM_SLOT_IS_STUB)};
#undef QELP_VM_SLOT_IS_STUB

constexpr int StubRows() {
    int nStub = 0;
    for (bool bStub : IsStub) nStub += bStub ? 1 : 0;
    return nStub;
}
static_assert(StubRows() == 0, "every row of the slot table must have its base body (none STUB)");
}  // namespace QelVMSlotTable
