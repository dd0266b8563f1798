// CQelPVisualManager2013: the flat look of themes 19-21 with three grey styles
// (0 white, 1 light gray, 2 dark gray) and an accent taken from a table of its
// own. It keeps the VS2012 colour machinery: it replaces the display record's
// theme colours with its greys (slot 498), runs the VS2012 computation and
// then overwrites a set of members (slot 514). The 2016 look derives from it.
//
// This build carries the look's colour model, its own slots, its small
// queries, the drawing of dialogs and standard controls (combo boxes, edits,
// lists, trees, scroll bars, tooltips, item state fills) and of grippers,
// toolbar buttons, menus, docking captions and caption buttons, mini frames,
// status-bar texts, auto-hide strips, tabs, the outlook bar, the grid
// control and the planner. A drawing slot of the base look that it does not
// override draws as the base look draws (a STUB slot draws nothing). The
// ribbon completes the look with the drawing of its elements.
#pragma once

#include "CQelPVisualManagerVS2012.h"

class CQelPVisualManager2013 : public CQelPVisualManagerVS2012 {
    DECLARE_DYNCREATE(CQelPVisualManager2013)

public:
    CQelPVisualManager2013();
    virtual ~CQelPVisualManager2013();

    // Stores the style and re-runs the colour update of the active manager
    // (created here when there is none) when it is a 2013 look or derived.
    static void SetStyle(int nStyle);
    static int GetStyle() { return m_Style2013; }
    // This look's accent table; -1 for an index outside 0-9.
    static COLORREF AccentColor2013(int nIndex);

    virtual void OnUpdateSystemColors() override;
    virtual BOOL IsDarkTheme() override;
    virtual BOOL UsesRecoloredImages() override;
    virtual BOOL UsesOwnCaptionHeight() override;
    virtual BOOL IsMessageBarCloseButtonOutside() override;
    virtual BOOL UsesPropertySheetCustomFont(CQelPPropertySheet* pSheet) override;
    virtual BOOL IsPlannerFlatCaption() override;
    virtual int GetPlannerWeekBarType() override;
    virtual BOOL UsesGridGroupLine() override;
    // The grid's theme flag: set.
    virtual BOOL GetGridThemeFlag() override;
    // Backstage rows are 10 pixels higher under the flat-colour condition.
    virtual BOOL HasTallBackstageItems() override;

    // The ribbon (CQelPVisualManager2013Ribbon.cpp).
    virtual COLORREF OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) override;
    virtual void OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) override;
    // The backstage view's separator in the dark-grey style: a one-pixel line
    // in RGB(91, 91, 91) across the middle; other bars as VS2012.
    virtual void OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    virtual CSize GetRibbonMenuImageMargin() override;
    virtual void OnDrawRibbonPaletteIconImage(CDC* pDC, CQelPBaseRibbonElement* pIcon, int nImage, CRect rect) override;
    virtual void OnDrawRibbonPaletteBorder(CDC* pDC, CQelPBaseRibbonElement* pPalette, CRect rect) override;
    virtual void OnDrawRibbonKeyTip(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect, CString strTip) override;
    virtual void OnDrawRibbonPaletteIcon(CDC* pDC, CQelPBaseRibbonElement* pIcon) override;
    virtual COLORREF OnDrawRibbonCheckBoxFrame(CDC* pDC, CQelPBaseRibbonElement* pCheckBox, CRect rect,
                                               BOOL bChecked) override;
    virtual COLORREF OnFillRibbonStatusBarButton(CDC* pDC, CQelPBaseRibbonElement* pButton) override;
    virtual BOOL UsesWhiteDialogBackground() override;
    // Slot 501: the VS2012 frame border, but active frames of the dark-gray
    // style in the theme dark shadow.
    virtual COLORREF GetFrameBorderColor(BOOL bActive) override;
    virtual void UpdateThemeFaceColors() override;
    virtual void ComputeThemeColors() override;
    // Slot 490 (CQelPVisualManagerHighlightedAreas.cpp).
    virtual void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CQelPToolbarButton* pButton) override;

    // Dialogs and standard controls (CQelPVisualManager2013Controls.cpp).
    virtual void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                       CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                   CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                  CQelPToolbarEditBoxButton* pButton) override;
    virtual COLORREF OnFillComboBoxItem(CDC* pDC, CQelPComboBox* pComboBox, int nIndex, CRect rect, BOOL bIsFocused,
                                        BOOL bIsSelected) override;
    virtual int GetListBoxItemExtraHeight(CQelPListBox* pListBox) override;
    virtual BOOL IsListBoxItemOwnerDrawn(CQelPListBox* pListBox) override;
    virtual COLORREF GetListBoxItemTextColor(CQelPListBox* pListBox, int nItem) override;
    virtual COLORREF OnFillListBox(CDC* pDC, CQelPListBox* pListBox, CRect rect) override;
    virtual COLORREF OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect, BOOL bIsFocused,
                                       BOOL bIsSelected) override;
    virtual COLORREF GetTreeControlFillColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    virtual COLORREF GetTreeControlTextColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    virtual void OnScrollBarDrawThumb(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                      BOOL bPressed, BOOL bDisabled) override;
    virtual void OnScrollBarDrawButton(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                       BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    virtual void OnScrollBarFillBackground(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                           BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    virtual BOOL GetToolTipInfo(QelToolTipParams& params, UINT nType) override;
    virtual BOOL OnFillCheckedItem(CDC* pDC, CRect rect, const QelHotPressedItem* pItem) override;
    virtual BOOL OnDrawPressedHotBorder(CDC* pDC, const RECT* pRect, const QelHotPressedItem* pItem,
                                        int nValue) override;
    virtual COLORREF GetItemTextColor(int nValue) override;

    // Bars, menus, docking captions and mini frames (CQelPVisualManager2013Bars.cpp).
    virtual void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal, CQelPBaseControlBar* pBar) override;
    virtual COLORREF GetStatusBarPaneTextColor(CQelPStatusBar* pStatusBar, const QelStatusBarPaneInfo* pPane) override;
    virtual void OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual COLORREF GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) override;
    virtual COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    virtual COLORREF GetHighlightedMenuItemTextColor(CQelPToolbarMenuButton* pButton) override;
    virtual BOOL GetMenuImageDrawState(CQelPToolbarMenuButton* pButton, int nValue1, int nValue2,
                                       BOOL bDisabled) override;
    virtual void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) override;
    virtual void OnFillMenuImageRect(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnDrawMenuImageRectBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                           QelButtonState state) override;
    virtual COLORREF OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                             CRect rectButtons) override;
    virtual void OnDrawCaptionText(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, const CString& strTitle,
                                   CRect rectCaption) override;
    virtual void OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal,
                                     BOOL bMaximized, BOOL bDisabled, int nImageId) override;
    virtual void OnDrawCaptionButtonIcon(CDC* pDC, CQelPCaptionButton* pButton, UINT nGlyph, BOOL bActive,
                                         BOOL bDisabled, CPoint ptImage) override;
    virtual COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd, BOOL bActive) override;
    virtual void OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                       CRect rectBorderSize) override;
    // The auto-hide strip (CQelPVisualManagerAutoHideButtons.cpp): the pressed
    // colour for an active button, the separator colour otherwise.
    virtual void OnFillAutoHideStrip(CDC* pDC, CRect rect, CQelPAutoHideButton* pButton) override;

    // Outlook bar (CQelPVisualManager2013Outlook.cpp).
    virtual COLORREF OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                               COLORREF& clrText) override;
    virtual void OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    virtual void OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    virtual COLORREF OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bEnabled) override;

    // Item strip texts and arrows (CQelPVisualManager2013Outlook.cpp): the
    // XP look's black on marked items, the VS2012 look's in a dark look.
    virtual void OnDrawItemStripItemText(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                         COLORREF clrText) override;
    virtual void OnDrawItemStripArrow(CDC* pDC, CWnd* pStrip, CObject* pItem, CRect rect, UINT nState,
                                      COLORREF clr) override;

    // Tab windows (CQelPVisualManager2013Tabs.cpp).
    virtual void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTabContent(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd,
                                  COLORREF clrText) override;
    virtual void OnDrawTabButtonImage(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, int nImageId, BOOL bHighlighted,
                                      BOOL bPressed, BOOL bDisabled) override;
    virtual void GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                   COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                   COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) override;
    virtual BOOL OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    // Document tabs keep the base look's border, not the VS2012 strips.
    virtual void OnDrawTabBorder(CDC* pDC, CQelPBaseTabWnd* pTabWnd, CRect rectBorder, COLORREF clrBorder,
                                 CPen* pPen) override;
    virtual COLORREF GetActiveTabBackColor(CQelPBaseTabWnd* pTabWnd) override;
    // The glyph variant of a strip button in a frame's tab window: the accent
    // variant when it shows the frame's MDI tabs with their frame, else black.
    virtual int GetMDITabsBorderSize(CQelPBaseTabWnd* pTabWnd, CQelPButton* pButton) override;

    // Grid control (CQelPVisualManager2013Grid.cpp). The select-all area's
    // corner triangle gives the caller's clip region back.
    virtual void OnFillGridHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual BOOL OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual COLORREF GetGridHeaderTextColor(CQelPGridCtrl* pGrid, BOOL bFlag1, BOOL bFlag2) override;
    virtual void OnFillGridRowHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual BOOL OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual COLORREF OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) override;
    virtual COLORREF GetGridGroupByBoxLineColor() override;
    virtual BOOL OnDrawGridGroupByBoxItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual COLORREF GetGridGroupBackColor(CQelPGridCtrl* pGrid) override;
    virtual BOOL OnFillGridRowBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual COLORREF GetGridItemTextColor(CQelPGridCtrl* pGrid, BOOL bSelected) override;
    virtual void OnDrawGridGroupUnderline(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual COLORREF OnFillGridGroupBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) override;
    // The grid passes its focused cell as the fifth argument.
    virtual COLORREF OnFillGridItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bFocusedCell,
                                    BOOL bSortedColumn) override;
    virtual CBrush* GetGridCaptionBrush(CQelPGridCtrl* pGrid) override;
    virtual COLORREF GetGridLineColor(CQelPGridCtrl* pGrid) override;
    virtual BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override;
    virtual COLORREF GetGridTreeLineColor() override;
    virtual COLORREF OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                             BOOL bHighlighted) override;

    // Planner (CQelPVisualManager2013Planner.cpp): captions, header and
    // appointments in washed and deepened forms of the planner colour (the
    // look's, or the planner control's own), cells, time bar and week bar in
    // the theme hilite; each row answers as the VS2012 look without the
    // flat-colour condition.
    virtual COLORREF OnFillPlannerCaption(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                          BOOL bIsSelected, BOOL bNoLine, BOOL bFlag) override;
    virtual void OnFillPlannerCell(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bFlag) override;
    virtual void GetPlannerAppointmentColors(CQelPPlannerView* pView, BOOL bSelected, BOOL bShort, DWORD dwDrawFlags,
                                             COLORREF& clrFill, COLORREF& clrFill2, COLORREF& clrFrame,
                                             COLORREF& clrFrame2, COLORREF& clrText) override;
    virtual COLORREF GetAppointmentColor(CQelPPlannerView* pView, CQelPAppointment* pApp) override;
    virtual COLORREF OnFillPlannerTimeBar(CDC* pDC, CQelPPlannerView* pView, CRect rect, COLORREF& clrLine) override;
    virtual void OnFillPlannerWeekBar(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual DWORD GetPlannerDrawFlags() override;
    virtual void OnDrawPlannerHeader(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual void OnDrawPlannerHeaderPane(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual void OnFillPlannerHeaderAllDay(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual void OnDrawPlannerHeaderAllDayItem(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                               BOOL bIsSelected) override;
    virtual COLORREF GetPlannerWorkingColor(CQelPPlannerView* pView) override;
    virtual COLORREF GetPlannerNonWorkingColor(CQelPPlannerView* pView) override;

    // The planner colour washed with white (25 % white in a dark look, 60 %
    // otherwise), and deepened (HSV saturation + 0.13, value - 0.07).
    static COLORREF WashColor(COLORREF clr, BOOL bDark);
    static COLORREF DeepenColor(COLORREF clr);

protected:
    // A grid drawn in the look's theme: its colour set follows the look.
    static BOOL IsThemedLookGrid(CQelPGridCtrl* pGrid);
    // The glyph of a caption button (the given one, else the button's own for
    // the caption's orientation) centred through slot 484.
    void DrawCaptionButtonGlyph(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal, BOOL bMaximized,
                                BOOL bDisabled, int nImageId);
    // The flat mini-frame border: the face colour framed in the accent for an
    // active frame, else in the menu border colour; the interior is kept out.
    void DrawFlatMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder, CRect rectBorderSize);

    // The frame of combo boxes and edits: the control border colour, the
    // disabled one for a disabled control; an outline only while on glass.
    void DrawControlFrame(CDC* pDC, CRect rect, BOOL bDisabled);
    // The arrow glyph of a scroll-bar button; a right-to-left horizontal bar
    // swaps the two.
    static int ScrollArrowGlyph(CQelPScrollBar* pScrollBar, BOOL bHorz, BOOL bFirst);
    // The dark-grey style without a status-bar colour fills a checked
    // status-bar element at rest in black (slots 402 and 512).
    BOOL FillsCheckedStatusElementBlack(const CQelPBaseRibbonElement* pElement) const;

public:
    static int m_Style2013;  // a QelLookStyle2013: white, light gray, dark gray

    COLORREF m_clrPaletteBorder;               // ribbon palettes and unselected palette icons
    COLORREF m_clrPaletteBorderHot;            // highlighted, pressed or checked palette icons
    BOOL m_bKeepAccent;                        // TRUE: the update keeps the current m_clrAccent
    COLORREF m_clrPlannerCaptionText;          // planner day-caption text
    COLORREF m_clrPlannerCaptionTextSel;       // ... on a selected or today caption
    COLORREF m_clrPlannerCaptionBarText;       // ... when captions are drawn as bars
    COLORREF m_clrPlannerCaptionBarTextToday;  // ... for today's caption
    COLORREF m_clrPlannerAppointmentText;      // text of an appointment in the default colour
};
