// CQelPVisualManagerCarbon: the dark Carbon skin of theme 9, the Office 2007
// look's machinery with the 2007 black style loaded first and the skin's own
// description ("STYLE_XML" resource "CARBON_IDX_Qel_STYLE", "VERSION"/
// "NUMBER" 2007) read over it.
//
// Every colour and image the skin reads is kept twice: a raw member holding
// what the description says, and a working member the drawing uses (a 2007
// member, a display-record colour, or one of the skin's own below). Two link
// lists pair them, 27 image pairs and 63 colour pairs in a fixed order; the
// colourization rewrites every working member from its raw member by a hue
// rotation and a saturation shift, so the whole skin is re-tinted without
// reading anything again. The shifts survive every reload (a system colour
// or display change).
//
// Loading saves the 2007 look's class-wide style selection (style number,
// module, image-id prefix, free flag), selects the black style, runs the 2007
// colour set-up, reads the skin's description and puts the selection back;
// a loading guard keeps the skin's members untouched while the 2007 set-up
// (which starts with a style reset) runs, and stops the re-entrant set-up
// the 2007 resource setter triggers. Every stop of the load (no black style,
// no skin description, its text unreadable, no version 2007) clears the
// guard and puts the saved selection back too, so a later colour set-up
// runs again; the skin then draws as the 2007 look with whatever that set-up
// left (the black style, or the 2003 look without it).
//
// The class carries the load, the style reset, the key readers (caption
// buttons, menu glyph colours), the colourization (CQelPVisualManagerCarbon.cpp
// and CQelPVisualManagerCarbonColorize.cpp) and the skin's drawing of frames,
// captions and caption buttons (CQelPVisualManagerCarbonFrames.cpp), of
// bars, menus, tab windows and caption bars (CQelPVisualManagerCarbonBars.cpp)
// and of controls, the grid and the ribbon's background, panels and buttons
// (CQelPVisualManagerCarbonControls.cpp). Each drawing override acts only in
// the bitmap look (more than 8 bits per pixel, no high-contrast scheme, a
// style loaded) and otherwise calls the inherited operation of its row; the
// XP menu highlight and the 2003 tab drawing act always.
//
// The skin answers the tab windows through their own style queries (the
// slanted, compact slanted, rounded and pointer styles), the ribbon elements
// through their status-bar flag and the library edits through their
// visual-manager flag. The docking sliders, light areas (the control-area
// fill), header cells (the row chart's header cells), property lists,
// gauges and disabled edits take the skin's flat colours.
//
// The planner's colour set (GetRowChartColors) is the 2007 set with the
// skin's flat colours over it. The load gives the XP look's idle tab text
// the style's inactive 3-D tab text. A manager-drawn button shows its focus
// rectangle (DrawsButtonFocus).
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPVisualManager2007.h"

class CQelPVisualManagerCarbon : public CQelPVisualManager2007 {
    DECLARE_DYNCREATE(CQelPVisualManagerCarbon)

public:
    CQelPVisualManagerCarbon();
    virtual ~CQelPVisualManagerCarbon();

    // A raw image and the working image it is recoloured into.
    struct XLinkImages {
        CQelPToolBarImages* pSource;  // raw strip (of a raw renderer or a raw strip)
        CQelPToolBarImages* pDest;    // working strip
    };
    // A raw colour and the working colour it is recoloured into.
    struct XLinkColors {
        COLORREF* pSource;  // raw colour
        COLORREF* pDest;    // working colour (of this manager or of the display record)
    };

    // ---- the look ----------------------------------------------------------

    virtual void OnUpdateSystemColors() override;
    // Outside the load (the guard clear): the 2007 reset, then every raw
    // member back to its unread value.
    virtual void ResetStyle() override;

    // Frames, captions and caption buttons (CQelPVisualManagerCarbonFrames.cpp).
    virtual void OnDrawCaptionButton(CDC* pDC, CQelPCaptionButton* pButton, BOOL bActive, BOOL bHorizontal,
                                     BOOL bMaximized, BOOL bDisabled, int nImageId) override;
    virtual COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd, BOOL bActive) override;
    virtual void OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                       CRect rectBorderSize) override;
    virtual void OnDrawFloatingToolbarBorder(CDC* pDC, CQelPBaseToolBar* pToolBar, CRect rectBorder,
                                             CRect rectBorderSize) override;
    virtual BOOL OnSetWindowRegion(CWnd* pFrame, int cx, int cy) override;
    virtual BOOL OnNcPaint(CWnd* pFrame, const CObList& lstCaptionButtons, CRect rectRedraw) override;
    virtual BOOL OnUpdateNcButtons(CWnd* pFrame, CObList& lstCaptionButtons, CRect rectCaption) override;
    // The normal-size backgrounds and glyphs whatever bSmall and bMDI say;
    // the glyph at 189 alpha in the normal state of an inactive window or a
    // disabled button; scaled by the DPI and shrunk to fit.
    virtual BOOL DrawCaptionSystemButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState, BOOL bSmall, BOOL bActive,
                                         BOOL bMDI, BOOL bEnabled) override;

    // Bars, menus, tab windows and caption bars (CQelPVisualManagerCarbonBars.cpp).
    virtual void OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea) override;
    virtual void OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) override;
    virtual COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    virtual void OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                        BOOL bHighlighted) override;
    virtual void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) override;
    virtual void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlighted, BOOL bIsPressed,
                                        BOOL bIsDisabled) override;
    virtual void OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
    virtual BOOL GetMenuImageDrawState(CQelPToolbarMenuButton* pButton, int nValue1, int nValue2,
                                       BOOL bDisabled) override;
    virtual COLORREF OnDrawButtonsListItem(CDC* pDC, CRect rect, BOOL bIsSelected) override;
    virtual void OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState) override;
    virtual void OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) override;
    virtual void OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    virtual void OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnFillTabArea(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                               CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CQelPButton* pButton, UINT uiState,
                                        CQelPBaseTabWnd* pTabWnd) override;
    virtual BOOL OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) override;
    virtual void GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                   COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                   COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) override;
    virtual int GetTabImageOffset(CQelPBaseTabWnd* pTabWnd) override;
    virtual int GetMDITabsBorderSize(CQelPBaseTabWnd* pTabWnd, CQelPButton* pButton) override;
    // Tabs never follow the mouse.
    virtual BOOL IsTabHoverTracked() override;
    virtual COLORREF GetTabTextColor(CQelPBaseTabWnd* pTabWnd, int iTab, BOOL bIsActive) override;
    virtual COLORREF GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) override;
    virtual void OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nBorderSize, int nImageId,
                                             BOOL bHighlighted) override;

    // Controls, the grid and the ribbon (CQelPVisualManagerCarbonControls.cpp).
    virtual COLORREF GetListControlMarkedColor(CQelPListCtrl* pListCtrl) override;
    virtual void OnErasePropertySheetBackground(CDC* pDC, CQelPPropertySheet* pSheet, CRect rect,
                                                int& nSeparatorKind) override;
    virtual void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) override;
    virtual BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CQelPEdit* pEdit, int nState, COLORREF& clrText) override;
    virtual COLORREF GetItemTextColor(int nValue) override;
    virtual COLORREF GetPopupWindowLinkTextColor(CQelPPopupWindow* pPopupWnd, BOOL bIsHover) override;
    virtual COLORREF GetLinkTextColor(BOOL bHot) override;
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) override;
    virtual COLORREF GetURLLinkColor(CQelPURLLinkButton* pButton, BOOL bHover) override;
    virtual BOOL UsesEmbossedDisabledText() override;
    // Manager-drawn buttons show their focus rectangle, whatever the style.
    virtual BOOL DrawsButtonFocus(CQelPButton* pButton) override;
    // A slider tic outlined (not filled) in the theme's shadow colour for a
    // disabled slider window, else in its highlight colour.
    virtual BOOL OnDrawSliderTic(CDC* pDC, CQelPSliderCtrl* pSlider, CRect rect, BOOL bVert, BOOL bFirstSide,
                                 BOOL bOnGlass) override;
    // The box of a check mark (the XP look's spin-button fill slot).
    virtual void OnFillSpinButton(CDC* pDC, CWnd* pOwner, CRect rect, BOOL bDisabled) override;
    virtual COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) override;
    virtual COLORREF OnFillGridItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bWindowColor,
                                    BOOL bSortedColumn) override;
    virtual CBrush* GetGridCaptionBrush(CQelPGridCtrl* pGrid) override;
    virtual void OnFillGridItemSelection(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual void GetGridColorScaleColors(CQelPGridCtrl* pGrid, COLORREF& clrLow, COLORREF& clrMiddle,
                                         COLORREF& clrHigh) override;
    // The text of a grid without rows in a light grey.
    virtual COLORREF GetGridNoItemsTextColor(CQelPGridCtrl* pGrid) override;
    virtual COLORREF GetGridAuxTextColor(CWnd* pWnd) override;
    virtual BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override;
    virtual COLORREF OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                             BOOL bHighlighted) override;
    virtual void OnDrawSlider(CDC* pDC, CQelPSlider* pSlider, CRect rect, BOOL bAutoHideMode) override;
    virtual CBrush* GetEditBackgroundBrush(CWnd* pWnd) override;
    virtual void OnFillControlArea(CDC* pDC, CWnd* pWnd, CRect rect) override;
    virtual void OnDrawRowChartHeaderCell(CWnd* pChart, CDC* pDC, const CRect& rect, BOOL bFlag) override;
    virtual void GetRowChartColors(CWnd* pChart, QelRowChartColors& colors, COLORREF clrBase) override;
    virtual COLORREF OnFillPropListBackground(CDC* pDC, QelPropertyList* pPropList, CRect rect,
                                              COLORREF* pclrBackground) override;
    virtual COLORREF GetPropListGroupColor(QelPropertyList* pPropList) override;
    virtual COLORREF GetPropListGroupTextColor(QelPropertyList* pPropList) override;
    virtual COLORREF GetPropListDisabledTextColor(QelPropertyList* pPropList) override;
    virtual COLORREF GetPropListItemTextColor(QelPropertyList* pPropList) override;
    virtual COLORREF GetPropListLinkColor(QelPropertyList* pPropList) override;
    virtual COLORREF OnFillPropListCaption(CDC* pDC, QelPropertyList* pPropList, CRect rect) override;
    // The list's commands area: the caption rows' body.
    virtual COLORREF OnFillPropListCommandsArea(CDC* pDC, QelPropertyList* pPropList, CRect rect) override;
    virtual void GetGaugeColorScheme(QelGaugeColorScheme& scheme) override;
    virtual void GetLinearGaugeColorScheme(QelLinearGaugeColorScheme& scheme) override;
    virtual COLORREF OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) override;
    virtual COLORREF OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) override;
    virtual COLORREF OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual COLORREF OnFillRibbonMainPanelButton(CDC* pDC, CQelPRibbonButton* pButton) override;

    // ---- own slots after the 2007 look's, in this order ---------------------

    // Stores the hue shift (degrees) and the saturation shift (added to the
    // 0..1 saturation) and recolours, unless both equal the stored shifts.
    virtual void SetColorization(double dblHueShift, double dblSaturationShift);
    // Rewrites every working member from its raw member with the stored
    // shifts, then the brushes, pens and colours derived from them.
    virtual void ApplyColorization();

    double GetHueShift() const { return m_dblHueShift; }
    double GetSaturationShift() const { return m_dblSaturationShift; }
    BOOL IsLoading() const { return m_bLoading; }

    // The colour of one pixel or colour under the shifts: hue rotated (kept
    // in (-360, 360) with the sign of the sum), saturation shifted and held
    // within 0..1, lightness kept. Shifts of whole turns and no saturation
    // keep the colour exactly.
    static COLORREF ShiftColor(COLORREF clr, double dblHueShift, double dblSaturationShift);

protected:
    // The resource name of the skin's description.
    virtual CString GetSkinStyleResourceName() const;
    // The text of the skin's description of that name ("STYLE_XML" in the
    // current resource module); FALSE when it cannot be read.
    virtual BOOL LoadSkinStyleText(const CString& strName, CString& strText);

    // The 2007 look's class-wide style selection, saved around the load.
    struct SavedStyle2007 {
        int nStyle;
        HINSTANCE hinstRes;
        CString strPrefix;
        BOOL bAutoFreeRes;
    };
    SavedStyle2007 SaveStyle2007() const;
    // Puts a saved selection back as it was (the black style's module is
    // forgotten, never freed: the free flag is off during the load).
    void RestoreStyle2007(const SavedStyle2007& saved);
    // Steps 6 to 16 of the load: the skin's description over the black
    // style. FALSE at a stop (no description, no text, no version 2007).
    BOOL LoadSkinStyle();
    void FillLinks();
    void ResetRawMembers();

    // The skin's section readers, in reading order.
    void ReadSkinGlobals(const CString& strItem);
    void ReadSkinMainWnd(const CString& strItem);
    void ReadSkinCaptionButtons(const CString& strItem);
    void ReadSkinMiniWnd(const CString& strItem);
    void ReadSkinMenu(const CString& strItem);
    void ReadSkinBars(const CString& strItem);
    void ReadSkinTabs(const CString& strItem);
    void ReadSkinRibbon(const CString& strItem);
    // Reads a renderer into its raw member and copies it into the working one.
    BOOL ReadLinkedRenderer(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPControlRenderer& raw,
                            CQelPControlRenderer& working, LPCTSTR lpszImageID);
    BOOL ReadLinkedImages(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPToolBarImages& raw, CQelPToolBarImages& working,
                          LPCTSTR lpszImageID);

    // Recolours one image link; FALSE when it was skipped.
    BOOL ColorizeImage(const XLinkImages& link);
    // The brushes, pens and 2007 colours derived from the working colours.
    void RebuildDerivedColors();

    // The mini frame's border sizes: its own query, else SM_CYFRAME left
    // and right and SM_CXFRAME top and bottom.
    static CRect GetMiniFrameBorderSize(CQelPMiniFrameWnd* pFrameWnd);
    // The property list takes the skin's colours: the bitmap look, and the
    // list drawn in the look's colours.
    BOOL IsPropListSkinned(const QelPropertyList* pPropList);
    // The caption back under the 2007 look's caption (its icon, buttons and
    // title): the skin's caption border and top line.
    virtual BOOL DrawNcCaptionBack(CDC* pDC, const CRect& rect, DWORD dwStyle, const CSize& sizeBorder, BOOL bLow,
                                   BOOL bActive) override;
    // The non-client parts below the caption.
    void DrawNcBelowCaption(CDC* pDC, CWnd* pFrame, const CRect& rectFrame, int yTop, const CSize& sizeBorder,
                            BOOL bDialog, BOOL bMDIChild, BOOL bIconic);

public:
    // ---- raw members (as read) ---------------------------------------------

    enum {
        RawMainCaption = 0,  // "MAINBRD_CAPTION"
        RawMainLeft,         // "MAINBRD_L"
        RawMainRight,        // "MAINBRD_R"
        RawMainTopBottom,    // "MAINBRD_TB"
        RawMain,             // "MAINBRD"
        RawMDIChild,         // "MDICHILDBRD"
        RawMiniCaption,      // "MINIBRD_CAPTION"
        RawMiniTopBottom,    // "MINIBRD_TB"
        RawMini,             // "MINIBRD"
        RawDialog,           // the dialog border: never read
        RawFrameBorders
    };
    CQelPControlRenderer m_ctrlRawFrame[RawFrameBorders];
    CQelPControlRenderer m_RawSysBtnBack[SysButtonsSets];       // "SYS_BTN_BACK"
    CQelPControlRenderer m_RawSysBtnBackClose[SysButtonsSets];  // "SYS_BTN_BACK_C"
    CQelPControlRenderer m_ctrlRawStatusBack;                   // "SB_BACK"
    CQelPControlRenderer m_ctrlRawStatusBackExt;                // "SB_BACK_EXT"
    CQelPControlRenderer m_ctrlRawMenuBarBtn;                   // "MB_BTN"
    CQelPControlRenderer m_ctrlRawPopupBorder;                  // "POPMENU_BRD"
    CQelPToolBarImages m_RawToolBarGripper;                     // "GRIPPER"
    CQelPToolBarImages m_RawToolBarTear;                        // "TEAR"
    CQelPToolBarImages m_RawStatusBarPaneBorder;                // "SB_PANEBRD"
    CQelPToolBarImages m_RawStatusBarSizeBox;                   // "SB_SIZEBOX"
    CQelPControlRenderer m_ctrlRawToolBarBtn;                   // "TB_BTN"
    CQelPControlRenderer m_ctrlRawMenuItemBack;                 // "MENU_ITEM_BACK"
    CQelPToolBarImages m_RawMenuItemMarkerC;                    // "MENU_ITEM_MARKER_C"
    CQelPToolBarImages m_RawMenuItemMarkerR;                    // "MENU_ITEM_MARKER_R"
    CQelPControlRenderer m_ctrlRawRibbonBtnPush;                // "RB_BTN_PUSH"

    // Raw colours, by key ("GLOBALS" unless named).
    COLORREF m_clrRawBarFace, m_clrRawActiveCaption, m_clrRawInactiveCaption;
    COLORREF m_clrRawBarShadow, m_clrRawBarDkShadow, m_clrRawBarLight;
    COLORREF m_clrRawFloatToolBarBorder;
    COLORREF m_clrRawHighlightGradientDark, m_clrRawHighlightGradientLight;
    COLORREF m_clrRawHighlightDnGradientDark, m_clrRawHighlightDnGradientLight;
    COLORREF m_clrRawHighlightCheckedGradientDark, m_clrRawHighlightCheckedGradientLight;
    COLORREF m_clrRawPressedButtonBorder;
    COLORREF m_clrRawDlgBackColor, m_clrRawDlgButtonsAreaColor;
    COLORREF m_clrRawMainClientArea;                                     // "MAINWND"
    COLORREF m_clrRawMenuLight, m_clrRawMenuBorder, m_clrRawMenuRarely;  // "MENU"
    COLORREF m_clrRawMenuItemBorder, m_clrRawMenuGutterLight, m_clrRawMenuGutterDark;
    COLORREF m_clrRawMenuSeparator1, m_clrRawMenuSeparator2;
    COLORREF m_clrRawBarBkgnd, m_clrRawBarGradientLight, m_clrRawBarGradientDark;  // "BARS"/"DEFAULT"
    // "BARS"/"TOOLBAR" (with the computed mixture of the default gradient).
    COLORREF m_clrRawToolBarGradientLight, m_clrRawToolBarGradientDark, m_clrRawToolBarGradientMedium;
    COLORREF m_clrRawToolBarGradientVertLight, m_clrRawToolBarGradientVertDark;
    COLORREF m_clrRawCustomizeButtonGradientLight, m_clrRawCustomizeButtonGradientDark;
    COLORREF m_clrRawToolBarBottomLine, m_clrRawSeparatorLight, m_clrRawSeparatorDark;
    COLORREF m_clrRawMenuBarGradientLight, m_clrRawMenuBarGradientDark;  // "BARS"/"MENUBAR"
    COLORREF m_clrRawMenuBarGradientVertLight, m_clrRawMenuBarGradientVertDark;
    COLORREF m_clrRawCaptionBarGradientLight, m_clrRawCaptionBarGradientDark;  // "BARS"/"CAPTIONBAR"
    // "TABS"/"3D" and "TABS"/"FLAT": face, black, dark, dark shadow, light, highlight.
    enum { TabColorKeys = 6 };
    COLORREF m_clrRawTab3D[TabColorKeys];
    COLORREF m_clrRawTabFlat[TabColorKeys];
    COLORREF m_clrRawPopupGradientLight, m_clrRawPopupGradientDark;  // "POPUP"
    QelToolTipParams m_RawToolTipParams;                             // "GLOBALS"/"TOOLTIP"

    // ---- working members of the skin's own drawing -------------------------

    CQelPControlRenderer m_ctrlMainBorderL;               // "MAINBRD_L"
    CQelPControlRenderer m_ctrlMainBorderR;               // "MAINBRD_R"
    CQelPControlRenderer m_ctrlMainBorderTB;              // "MAINBRD_TB": top pieces, then bottom pieces
    CQelPControlRenderer m_ctrlMiniBorderCaption;         // "MINIBRD_CAPTION"
    CQelPControlRenderer m_ctrlMiniBorderTB;              // "MINIBRD_TB"
    CQelPControlRenderer m_ctrlMiniBorder;                // "MINIBRD"
    CQelPControlRenderer m_SysBtnBackC[SysButtonsSets];   // "SYS_BTN_BACK_C", colourized
    CQelPControlRenderer m_SysBtnBackH[SysButtonsSets];   // "SYS_BTN_BACK_H": hot layer, as read
    CQelPControlRenderer m_SysBtnBackCH[SysButtonsSets];  // "SYS_BTN_BACK_C_H": hot close layer, as read
    // "MINI_SYS_BTN": normal, hot, pressed, then the same for close; as read.
    CQelPControlRenderer m_ctrlMiniSysBtn;
    COLORREF m_clrMenuGutterLight, m_clrMenuGutterDark;              // "MENU"/"GutterLight", "GutterDark"
    COLORREF m_clrToolBarSeparatorLight, m_clrToolBarSeparatorDark;  // "BARS"/"TOOLBAR"/"SeparatorLight", "...Dark"
    COLORREF m_clrFloatToolBarBorder;                                // "GLOBALS"/"FloatToolBarBorder"
    COLORREF m_clrLinkText, m_clrLinkHotText, m_clrActionText;       // "GLOBALS": as read, QelStyleColorUnset unset

protected:
    BOOL m_bLoading;  // the load runs (see the class comment)
    CArray<XLinkImages, XLinkImages&> m_lstLinkImages;
    CArray<XLinkColors, XLinkColors&> m_lstLinkColors;
    double m_dblHueShift;         // degrees added to every hue
    double m_dblSaturationShift;  // added to every saturation (0..1)
    int m_nColorizations;         // ApplyColorization runs that recoloured, ever
};
