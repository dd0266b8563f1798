// CQelPVisualManagerVS2010: the look of theme 11, derived from the VS2008
// look and the base of the VS2012, 2013 and 2016 looks. Outside the XP
// fallback it does not mix colours from the Windows scheme: it overwrites the
// inherited colour model with a fixed palette of dark blue bars, blue-grey
// toolbars and pale yellow highlights, and paints large areas with a 64-band
// colour ramp seen through an 8 x 8 dot pattern (slot 500).
//
// Several members carry a second name (references): the one the VS2012, 2013
// and 2016 looks use for the same member.
//
// This build carries the look's colour model, its own slots, its small
// queries, the push button, the dialog controls (combo boxes, control
// border, dialog background, group boxes, separators, expanding boxes,
// property-list groups) and bars, menus, menu-bar buttons, docking captions,
// mini frames, floating toolbars, the status bar and the MDI client area; a
// drawing slot of the base look that it does not override draws as the base
// look draws (a STUB slot draws nothing). Auto-hide buttons are drawn too,
// the ribbon's checks and labels take the look's colours, the grid is drawn
// in the look's header gradients and selection brushes, and docking tabs
// take the look's tab style. Its 3-D tabs, tab and strip
// buttons, separators, document-tab border and frame, and the outlook bar's
// scroll buttons, caption and caption buttons, the tab metrics, the row
// chart's header cells and the highlight of custom-drawn items are its own.
#pragma once

#include "CQelPVisualManagerVS2008.h"

class CQelPVisualManagerVS2010 : public CQelPVisualManagerVS2008 {
    DECLARE_DYNCREATE(CQelPVisualManagerVS2010)

public:
    CQelPVisualManagerVS2010();
    virtual ~CQelPVisualManagerVS2010();

    virtual void OnUpdateSystemColors() override;
    virtual void UpdateThemeFaceColors() override;
    // Controls hosted on toolbars take their buttons' colours (this look and
    // the looks derived from it).
    virtual BOOL UsesToolbarControlColors() override { return TRUE; }

    // Slot 457 (CQelPVisualManagerVS2010Controls.cpp).
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) override;
    // Slot 490 (CQelPVisualManagerHighlightedAreas.cpp).
    virtual void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CQelPToolbarButton* pButton) override;

    // Small queries. The control-colour brush (slot 51) keeps the base
    // answer, none: the look has no brush of its own for it.
    // Dialog controls (CQelPVisualManagerVS2010Dialogs.cpp).
    // A property sheet's header band: the base fill over one separator line.
    virtual void OnErasePropertySheetBackground(CDC* pDC, CQelPPropertySheet* pSheet, CRect rect,
                                                int& nSeparatorKind) override;
    virtual void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                       CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                   CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnFillComboBox(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) override;
    virtual BOOL OnFillDialogBackground(CDC* pDC, CWnd* pDlg, CRect rect) override;
    virtual void OnDrawGroup(CDC* pDC, CQelPGroup* pGroup, CRect rect, CString strCaption) override;
    virtual void OnDrawSeparatorLine(CDC* pDC, CWnd* pWndStatic, CRect rect, BOOL bHorz) override;
    virtual void OnDrawExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox) override;
    virtual void OnFillPropListGroup(CDC* pDC, QelPropertyList* pPropList, CRect rect) override;
    // Outside XP fallback and with the toolbar edit box's flat option: a frame
    // in clrEditBorderDisabled (disabled), the menu item border (highlighted)
    // or clrEditBorder; otherwise the XP look's.
    virtual void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                  CQelPToolbarEditBoxButton* pButton) override;
    // For a control in visual-manager mode outside XP fallback: the rectangle
    // less one pixel, highlighted pressed (state 1) or hot (64, 2048) and
    // framed in the menu item border; a disabled control's item draws nothing
    // and answers 0. Otherwise the XP look's.
    virtual UINT OnFillCustomDrawItem(CDC* pDC, CWnd* pControl, CRect rect, UINT nState) override;

    virtual COLORREF GetDisabledTextColor() override;
    virtual int GetDockingCaptionExtraHeight() override;
    virtual int GetDockingTabStyle() override;
    virtual CSize GetButtonExtraBorder() override;
    virtual int GetSmartDockingStyle() override;
    virtual COLORREF GetGridGroupByBoxLineColor() override;
    virtual COLORREF GetMDIClientBackColor(CWnd* pWndClient) override;
    // Flat colours: the workspace blue, RGB(0x49, 0x64, 0x8F); the looks
    // after this one keep it.
    virtual COLORREF GetPrintPreviewBackColor(CWnd* pView) override;
    virtual BOOL UsesOwnerDrawSeparator(CWnd* pWndStatic) override;
    virtual CRect GetMenuButtonMargins() override;
    virtual CBrush* GetDlgBackBrush(CWnd* pDlg) override;
    virtual COLORREF GetAutoHideButtonTextColor(CQelPAutoHideButton* pButton) override;
    // Auto-hide buttons (CQelPVisualManagerAutoHideButtons.cpp): an idle
    // button filled dark, an active one with the inactive-tab gradient, both
    // under the cut-corner outline in the border colour.
    virtual void OnDrawAutoHideButtonBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize,
                                            CQelPAutoHideButton* pButton) override;
    virtual COLORREF GetAutoHideButtonBorderColor(CQelPAutoHideButton* pButton) override;
    virtual COLORREF GetTreeControlFillColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    virtual COLORREF GetTreeControlTextColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    virtual COLORREF GetGridGroupBackColor(CQelPGridCtrl* pGrid) override;
    virtual BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override;
    virtual COLORREF OnDrawGridGroupLine(CDC* pDC, int x1, int x2, int y) override;
    virtual void GetRibbonCheckColors(CQelPBaseRibbonElement* pElement, BOOL bHighlighted, BOOL bPressed,
                                      BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) override;
    virtual COLORREF GetRibbonLabelTextColor(CQelPBaseRibbonElement* pLabel) override;

    // The ribbon (CQelPVisualManagerVS2010Ribbon.cpp).
    virtual void OnDrawRibbonCategory(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) override;
    virtual COLORREF GetRibbonButtonTextColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bDisabled) override;
    virtual COLORREF OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                               BOOL bChecked) override;

    // Bars, menus, docking captions, mini frames and the MDI client area
    // (CQelPVisualManagerVS2010Bars.cpp).
    virtual void OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea) override;
    virtual COLORREF OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                             CRect rectButtons) override;
    virtual COLORREF GetStatusBarPaneTextColor(CQelPStatusBar* pStatusBar, const QelStatusBarPaneInfo* pPane) override;
    virtual HBRUSH GetToolbarEditColors(CQelPToolbarButton* pButton, COLORREF& clrText, COLORREF& clrBk) override;
    virtual void OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
    virtual COLORREF GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) override;
    virtual void OnDrawCaptionBarBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, COLORREF clrBarBorder,
                                        BOOL bFlatBorder) override;
    virtual COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd, BOOL bActive) override;
    virtual void OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                       CRect rectBorderSize) override;
    virtual void OnDrawFloatingToolbarBorder(CDC* pDC, CQelPBaseToolBar* pToolBar, CRect rectBorder,
                                             CRect rectBorderSize) override;
    virtual COLORREF OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) override;
    virtual BOOL OnEraseMDIClientArea(CDC* pDC, CRect rect) override;
    virtual void OnDrawSlider(CDC* pDC, CQelPSlider* pSlider, CRect rect, BOOL bAutoHideMode) override;

    // Tab windows and the outlook bar (CQelPVisualManagerVS2010Tabs.cpp).
    virtual void OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTabButtonImage(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, int nImageId, BOOL bHighlighted,
                                      BOOL bPressed, BOOL bDisabled) override;
    virtual void OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTabSeparator(CDC* pDC, CWnd* pWndOwner, BOOL bVertical, CRect rect, CBrush* pbrBack,
                                    CPen* pPen) override;
    // The border under document tabs; the caller's clip region is given back.
    virtual void OnDrawTabBorder(CDC* pDC, CQelPBaseTabWnd* pTabWnd, CRect rectBorder, COLORREF clrBorder,
                                 CPen* pPen) override;
    virtual BOOL OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual COLORREF OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                               COLORREF& clrText) override;
    virtual void OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    virtual COLORREF OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bEnabled) override;
    virtual void GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                   COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                   COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) override;
    virtual int GetTabExtraHeight(CQelPBaseTabWnd* pTabWnd) override;
    virtual int GetActiveTabExtraHeight(CQelPBaseTabWnd* pTabWnd) override;
    virtual int GetMDITabsBorderSize(CQelPBaseTabWnd* pTabWnd, CQelPButton* pButton) override;

    // Grid control (CQelPVisualManagerVS2010Grid.cpp).
    virtual void OnDrawGridExpandingBox(CDC* pDC, CRect rect, BOOL bIsOpened, COLORREF clrBox) override;
    virtual void OnFillGridHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual BOOL OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual void OnFillGridRowHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual BOOL OnDrawGridRowHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual BOOL OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual BOOL OnDrawGridSelectAllAreaBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) override;
    virtual COLORREF OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) override;
    virtual BOOL OnDrawGridGroupByBoxItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual void OnDrawGridGroupUnderline(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual COLORREF OnFillGridGroupBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) override;
    virtual COLORREF OnFillGridItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bWindowColor,
                                    BOOL bSortedColumn) override;
    virtual BOOL OnDrawGridDataBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual COLORREF OnDrawGridCaptionRow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual CBrush* GetGridCaptionBrush(CQelPGridCtrl* pGrid) override;
    virtual COLORREF OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                             BOOL bHighlighted) override;

    // Row chart header cells and the highlight of custom-drawn items
    // (CQelPVisualManagerVS2010ItemStrip.cpp).
    virtual void OnDrawRowChartHeaderCell(CWnd* pChart, CDC* pDC, const CRect& rect, BOOL bFlag) override;
    virtual BOOL OnDrawItemStripSplitButton(CDC* pDC, CWnd* pCtrl, CRect rect, UINT nState) override;

protected:
    // The shape of an active, hot or coloured tab (CQelPVisualManagerVS2010Tabs.cpp).
    void DrawTabShape(CDC* pDC, CRect rectTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd, COLORREF clrOwn);

public:
    // Own slot 500: the patterned colour ramp over rect. With a window given
    // the ramp spans the frame last activated (QelLastActiveFrame), else the
    // window's top-level frame, so neighbouring areas show one ramp.
    virtual void OnFillPatternBackground(CDC* pDC, CRect rect, CWnd* pWnd);

    // The colour of band i (0 at the bottom, 63 at the top) of the ramp.
    static COLORREF PatternBandColor(int i);

public:
    CBrush brBackPattern;             // 8 x 8 dot pattern brush
    COLORREF clrActiveGradientStart;  // active docking caption, menu highlight
    COLORREF clrActiveGradientMiddle;
    COLORREF clrActiveGradientEnd;
    COLORREF clrLightFace;            // light face of buttons and grid headers
    CBrush brLightFace;               // solid clrLightFace
    CBrush brStatusBar;               // status bar
    COLORREF clrMenuBarGradientDark;  // menu bar gradient
    COLORREF clrMenuBarGradientLight;
    COLORREF clrInactiveTabGradientDark;  // inactive tabs and auto-hide buttons
    COLORREF clrInactiveTabGradientLight;
    COLORREF clrEditBorder;           // combo box and edit border
    COLORREF clrEditBorderDisabled;   // ... when disabled
    COLORREF clrComboFill;            // combo box fill
    COLORREF clrComboFillDisabled;    // ... when disabled
    CBrush brComboFillDisabled;       // solid clrComboFillDisabled
    CBrush brWhite;                   // solid white
    COLORREF clrCaptionGradientDark;  // docking and mini-frame captions
    COLORREF clrCaptionGradientLight;
    CBrush brDialogBack;     // dialog background; empty in the XP fallback
    CBrush brGridSelection;  // grid selection
    COLORREF clrGridSelectionText;
    CBrush brGridSelectionInactive;  // grid selection without the focus
    COLORREF clrGridSelectionInactiveText;
    CBrush brAutoHideButton;      // auto-hide button border
    COLORREF clrMenuGradientEnd;  // end of the popup menu gradient
    COLORREF clrAccent;           // the look's accent: the caption colour

    // The same members under the flat looks' names.
    CBrush& m_brWorkspace = brBackPattern;
    COLORREF& m_clrDockCaptionGradient1 = clrActiveGradientStart;
    COLORREF& m_clrDockCaptionGradient2 = clrActiveGradientMiddle;
    COLORREF& m_clrDockCaptionActive = clrActiveGradientEnd;
    COLORREF& m_clrLightFace = clrLightFace;
    CBrush& m_brLightFace = brLightFace;
    CBrush& m_brStatusBar = brStatusBar;
    COLORREF& m_clrControlBorder = clrEditBorder;
    COLORREF& m_clrControlBorderDisabled = clrEditBorderDisabled;
    COLORREF& m_clrComboBack = clrComboFill;
    COLORREF& m_clrComboBackDisabled = clrComboFillDisabled;
    CBrush& m_brFace = brComboFillDisabled;
    CBrush& m_brEditBack = brWhite;
    COLORREF& m_clrMiniFrameCaption = clrCaptionGradientDark;
    COLORREF& m_clrMiniFrameBorder = clrCaptionGradientLight;
    CBrush& m_brDlgBack = brDialogBack;
    CBrush& m_brSelection = brGridSelection;
    CBrush& m_brSelectionLight = brGridSelectionInactive;
    COLORREF& m_clrLightFace2 = clrMenuGradientEnd;
};
