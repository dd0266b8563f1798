// CQelPVisualManager2016: the live look of the console (theme 25: style 0)
// and of themes 26-28 (styles 1-3). Four styles: 0 colourful (light greys,
// captions in the accent colour), 1 dark gray, 2 white (the 2013 look's white
// style, nearly unchanged), 3 black. Its colours are computed in three layers
// on every update: the VS2012 computation, the 2013 one, then its own.
//
// This build carries the look's colour model, its own slots, its small
// queries and the drawing of dialogs and standard controls (dialog text and
// erase, buttons, combo boxes, edits, spin and date-time buttons, lists,
// headers, trees, scroll bars, tooltips, control colours) and of toolbar
// button texts, menu labels and resize bars, docking captions and caption
// buttons, mini frames, status-bar texts and the desktop-alert popup. A
// drawing slot of the base look that it does not override draws as the base
// look draws (a STUB slot draws nothing). It inherits the 2013 look's tabs
// and outlook bar and the VS2012 look's tasks pane and item strip, and
// answers a row chart's colours, fills outlook bar panes and draws the grid
// and property lists itself, the planner through the 2013 look, and the
// calendar's colours. Of the ribbon it draws the background, panel
// captions, the caption band (the ribbon bar's caption and tab row in one
// band, tabs and context tabs on it, caption buttons, tab-row elements and
// edits in the caption-button shades), check boxes, status-bar elements,
// galleries, key tips, labels, the backstage texts and caption colour, the
// application button, default panel buttons and the frame around a caption
// ribbon; the slider, menu arrows and the backstage separator (slot 26)
// complete it.
#pragma once

#include "CQelPVisualManager2013.h"

class CQelPVisualManager2016 : public CQelPVisualManager2013 {
    DECLARE_DYNCREATE(CQelPVisualManager2016)

public:
    CQelPVisualManager2016();
    virtual ~CQelPVisualManager2016();

    // Stores the 2016 style and the 2013 and VS2012 styles it implies, then,
    // for styles 0-3, re-runs the colour update through the 2013 setter.
    static void SetStyle(int nStyle);
    static int GetStyle() { return m_Style2016; }
    // The flat-colour display in a style other than white (the white style
    // leaves its rows to the 2013 look).
    static BOOL IsFlat2016() { return IsFlatColorDisplay() && m_Style2016 != Qel2016White; }

    virtual void OnUpdateSystemColors() override;
    virtual BOOL IsDarkTheme() override;
    virtual BOOL QueryElementLook() override;
    virtual BOOL UsesGridGroupLine() override;
    virtual BOOL AllowsRibbonScenicCaption() override;
    virtual BOOL UsesWhiteDialogBackground() override;
    // Print preview pages get a flat frame, not a drop shadow.
    virtual BOOL UsesPrintPreviewPageShadow() override;
    // Floating-frame captions are never bold in this look.
    virtual BOOL IsMiniFrameCaptionBold(CQelPMiniFrameWnd* /*pFrame*/) override { return FALSE; }
    virtual void UpdateThemeFaceColors() override;
    virtual COLORREF GetFrameBorderColor(BOOL bActive) override;
    virtual CBrush* GetFrameCaptionBrush(BOOL bActive, BOOL bDialogCaption) override;
    virtual void OnDrawFrameCaptionButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState, BOOL bReserved1,
                                          BOOL bActive, BOOL bReserved2, BOOL bEnabled) override;
    virtual int GetImageStateByStyle(int nState, BOOL bActive, BOOL bEnabled) override;
    virtual BOOL HasFlatMenuBar() override;
    virtual void OnFillStatusBar(CDC* pDC, CRect rect, BOOL bActive) override;
    virtual BOOL HasFlatMainPanel() override;
    virtual COLORREF GetRibbonCaptionColor(CQelPRibbonBar* pRibbonBar) override;
    virtual BOOL IsStatusBarDark() override;
    virtual void ComputeThemeColors() override;

    // The ribbon (CQelPVisualManager2016Ribbon.cpp).
    virtual void AdaptRibbonImageStrip(CQelPToolBarImages* pSource, CQelPToolBarImages* pTarget) override;
    virtual COLORREF OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) override;
    virtual void OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual void OnDrawRibbonDefaultPanelButton(CDC* pDC, CQelPBaseRibbonElement* pButton) override;
    virtual COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive) override;
    virtual COLORREF OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect,
                                                    int nColorIndex) override;
    virtual COLORREF OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual void OnDrawRibbonButtonBorder(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual COLORREF GetRibbonButtonBackColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bFlag, BOOL bDisabled) override;
    virtual COLORREF GetRibbonButtonTextColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bDisabled) override;
    virtual COLORREF GetRibbonEditPromptColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bDisabled) override;
    virtual COLORREF OnFillRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) override;
    virtual COLORREF GetRibbonCaptionTextColor(CQelPRibbonBar* pBar, BOOL bActive) override;
    virtual CSize GetRibbonButtonsGroupMargin() override;
    virtual COLORREF GetRibbonCheckBoxTextColor(BOOL bDisabled) override;
    virtual BOOL UseIconImageInQAT() override;
    virtual BOOL UseIconImageOnTabRow() override;
    virtual void OnDrawRibbonPaletteBorder(CDC* pDC, CQelPBaseRibbonElement* pPalette, CRect rect) override;
    virtual COLORREF OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                               BOOL bChecked) override;
    virtual COLORREF OnFillRibbonStatusBarButton(CDC* pDC, CQelPBaseRibbonElement* pButton) override;
    virtual void OnFillRibbonPanelBackground(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rect) override;
    virtual void OnFillRibbonPanelMenuBarBackground(CDC* pDC, CWnd* pBar, CRect rect) override;
    virtual COLORREF GetRibbonLabelTextColor(CQelPBaseRibbonElement* pLabel) override;
    virtual void OnDrawRibbonPanelMenuArrow(CDC* pDC, CQelPBaseRibbonElement* pElement, BOOL bFlag) override;
    virtual COLORREF GetBackstageTextColor() override;
    virtual COLORREF GetBackstageLargeLabelTextColor() override;
    virtual void OnDrawRibbonCategoryInMenu(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) override;
    virtual void GetRibbonCheckColors(CQelPBaseRibbonElement* pElement, BOOL bHighlighted, BOOL bPressed,
                                      BOOL bDisabled, COLORREF& clrFrame, COLORREF& clrFill) override;
    virtual void OnDrawRibbonSliderChannel(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect) override;
    virtual COLORREF GetRibbonLinkTextColor(CQelPBaseRibbonElement* pLink, BOOL bHighlighted, BOOL bDisabled) override;
    // The slot passes no element: the arrow is drawn as one of an element
    // off the quick access toolbar and the tab row, in the look's colours.
    virtual void OnDrawRibbonMenuArrow(CDC* pDC, CQelPBaseRibbonElement* pElement, int nImage, CRect rect) override;
    // The backstage view's separator in the dark-grey and black styles: a
    // one-pixel line in the control border colour across the middle; other
    // bars as the 2013 look.
    virtual void OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;

    // Outlook bar panes and dialog-look tab labels (CQelPVisualManager2016Panes.cpp).
    virtual void OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea) override;
    virtual void OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd,
                                  COLORREF clrText) override;

    // Dialogs and standard controls (CQelPVisualManager2016Controls.cpp).
    virtual void GetRowChartColors(CWnd* pChart, QelRowChartColors& colors, COLORREF clrBase) override;
    virtual COLORREF GetDlgTextColor(CWnd* pDlg) override;
    virtual BOOL OnEraseDialogBackground(CDC* pDC, CWnd* pDlg, CRect rect) override;
    virtual CBrush* GetDialogButtonsAreaBrush(CWnd* pDlg, COLORREF* pclrLine) override;
    virtual COLORREF GetMainInstructionTextColor(CWnd* pDlg) override;
    virtual COLORREF GetControlFrameColor(BOOL bHighlighted) override;
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) override;
    virtual void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                       CQelPToolbarComboBoxButton* pButton) override;
    virtual CBrush* GetEditBackgroundBrush(CWnd* pWnd) override;
    virtual void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                          CQelPDateTimeCtrl* pCtrl = NULL) override;
    virtual void OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                   CQelPSpinButtonCtrl* pSpinCtrl) override;
    virtual COLORREF OnFillListBox(CDC* pDC, CQelPListBox* pListBox, CRect rect) override;
    virtual COLORREF OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect, BOOL bIsFocused,
                                       BOOL bIsSelected) override;
    virtual void OnDrawHeaderCtrlBorder(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                        BOOL bIsHighlighted) override;
    virtual COLORREF GetTreeControlFillColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    virtual COLORREF GetTreeControlTextColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    virtual COLORREF GetListItemBackColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) override;
    virtual COLORREF GetListItemTextColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) override;
    virtual void OnScrollBarDrawThumb(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                      BOOL bPressed, BOOL bDisabled) override;
    virtual void OnScrollBarDrawButton(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                       BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    virtual void OnScrollBarFillBackground(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                           BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    virtual BOOL GetToolTipInfo(QelToolTipParams& params, UINT nType) override;
    virtual COLORREF GetURLLinkColor(CQelPURLLinkButton* pButton, BOOL bHover) override;
    virtual COLORREF GetSelectionColor(CWnd* pWnd, BOOL bFocused) override;
    virtual COLORREF GetSelectionTextColor(CWnd* pWnd, BOOL bFocused) override;
    virtual HBRUSH GetControlBackBrush(CWnd* pWnd) override;
    virtual COLORREF GetControlTextColor(CWnd* pWnd) override;
    virtual COLORREF GetControlAltTextColor(CWnd* pWnd) override;

    // Grid control and property list (CQelPVisualManager2016Grid.cpp).
    virtual BOOL OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual BOOL OnDrawGridRowHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual BOOL OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual void OnDrawGridSortArrow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending, BOOL bFlag) override;
    virtual BOOL OnDrawGridSelectAllAreaBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) override;
    virtual COLORREF GetGridGroupByBoxLineColor() override;
    virtual BOOL OnDrawGridGroupByBoxItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual BOOL OnFillGridRowBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual COLORREF OnFillGridItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bFocusedCell,
                                    BOOL bSortedColumn) override;
    virtual BOOL OnDrawGridDataBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual COLORREF OnDrawGridCaptionRow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual CBrush* GetGridCaptionBrush(CQelPGridCtrl* pGrid) override;
    virtual BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override;
    virtual COLORREF OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                             BOOL bHighlighted) override;
    virtual void OnFillPropListGroup(CDC* pDC, QelPropertyList* pPropList, CRect rect) override;
    virtual COLORREF OnFillPropListItem(CDC* pDC, QelProperty* pProp, QelPropertyList* pPropList, const RECT* pRect,
                                        BOOL bSelected) override;
    virtual COLORREF GetPropListGroupColor(QelPropertyList* pPropList) override;
    virtual COLORREF GetPropListGroupTextColor(QelPropertyList* pPropList) override;
    virtual COLORREF GetPropListDisabledTextColor(QelPropertyList* pPropList) override;
    virtual COLORREF GetPropListLinkColor(QelPropertyList* pPropList) override;
    virtual COLORREF OnFillPropListCaption(CDC* pDC, QelPropertyList* pPropList, CRect rect) override;
    virtual COLORREF OnFillPropListCommandsArea(CDC* pDC, QelPropertyList* pPropList, CRect rect) override;
    // A property list drawn through this look: the flat colours outside the
    // white style and a list with a look flag (bNullPasses: or no list).
    static BOOL IsFlat2016PropList(const QelPropertyList* pPropList, BOOL bNullPasses);
    // The calendar: the VS2012 colours; in the black style the selection in
    // the accent.
    virtual void GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) override;

    // Bars, menus, docking captions, mini frames and the desktop-alert popup
    // (CQelPVisualManager2013Bars.cpp).
    virtual COLORREF GetStatusBarPaneTextColor(CQelPStatusBar* pStatusBar, const QelStatusBarPaneInfo* pPane) override;
    virtual COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    virtual void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) override;
    virtual COLORREF GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) override;
    virtual COLORREF OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                             CRect rectButtons) override;
    virtual void OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal,
                                     BOOL bMaximized, BOOL bDisabled, int nImageId) override;
    virtual void OnDrawCaptionButtonIcon(CDC* pDC, CQelPCaptionButton* pButton, UINT nGlyph, BOOL bActive,
                                         BOOL bDisabled, CPoint ptImage) override;
    virtual COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd, BOOL bActive) override;
    virtual void OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                       CRect rectBorderSize) override;
    virtual COLORREF OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) override;
    virtual COLORREF GetPopupWindowCaptionTextColor(CQelPPopupWindow* pPopupWnd, BOOL bActive) override;
    virtual COLORREF GetPopupWindowTextColor(CQelPPopupWindow* pPopupWnd) override;
    virtual COLORREF GetPopupWindowLinkTextColor(CQelPPopupWindow* pPopupWnd, BOOL bIsHover) override;

protected:
    // Fills an element of the ribbon status bar without a status colour: the
    // dark shadow when lit and pressed, the shadow when lit or checked.
    void FillGreyStatusElement(CDC* pDC, CQelPBaseRibbonElement* pElement);
    // The text of such an element: the theme text in the colourful and black
    // styles, the menu background colour in the others.
    COLORREF GreyStatusTextColor() const;

public:
    static int m_Style2016;  // a QelLookStyle2016: colourful, dark gray, white, black

    COLORREF m_clrScrollBorderHot;  // border of a highlighted scroll-bar thumb or button
    COLORREF m_clrScrollBorder;     // ... in its other states; track colour in styles 1 and 3
    COLORREF m_clrCaptionBack;      // frame captions and the colourful bars
    CBrush m_brCaptionBack;         // solid m_clrCaptionBack; empty in style 2 and low colour
    CBrush m_brCloseHot;            // close caption button under the mouse
    CBrush m_brClosePressed;        // close caption button pressed
};
