// CQelPVisualManager2010: the Office 2010 look of themes 13 to 15, the
// Office 2007 look's machinery with style descriptions of its own ("STYLE_XML"
// resources "BLUE_", "SILVER_" or "BLACK_" followed by
// "IDX_Qel_OFFICE2010_STYLE", "VERSION"/"NUMBER" 2010) and the images of the
// 2010 ribbon: the backstage view, the category tab frame, the full panel
// background, the group separator, the minimize icon and three more images
// per context colour.
//
// The style number (0 blue, 1 silver, 2 black; 1 until one is chosen) is the
// class's own and outlives the managers; every other class-wide style value
// (module, prefix, hue translation) is the 2007 look's. Everything this
// class does not override draws as the 2007 look, which draws as the 2003
// look until a description was read.
//
// The class carries the style selection, the colour set-up (style type 30
// before a description gives one; after a load the light brush of the
// toolbar's "GradientLight" and the slider tick colour of the theme shadow),
// the reading of the added ribbon members, the main-button colour with the
// tinted copies of the application and backstage buttons made on first use,
// the backstage separator, the ribbon metrics (quick access toolbar offset
// 13, buttons group border 3, the scenic ribbon, the tab spacing), the black
// style, the small caption buttons, and these drawings: the caption band
// with the quick access toolbar's band and the frame's icon, category tabs with
// the context glow, the full panel background (context panels with their
// own image), the backstage view's category (nothing) and background, the
// context caption text (white over a 0x646464 copy), the panel group
// separator, buttons of the backstage view, buttons of buttons groups with
// and without a menu part, split buttons, backstage push buttons and
// separator lines, bar separators (popup menu separators with the backstage
// images, reaching the client edge when they nearly do), caption bars of
// their own colour and their buttons, the outlook bar's page buttons, menu
// labels, list and tree colours, the dialog buttons area, calendar and grid
// colour sets, panel captions, palette icons, the backstage page list's
// arrow, the tiles' colours and the planner's header and captions.
//
// The application button is drawn through the application-button face
// (OnDrawRibbonMainPanelFrame), the backstage font is the backstage item
// font, the grid's selection colour the window selection colour
// (GetSelectionColor) and the grid's cell and row-header texts, and the edit
// background of the backstage view, go through the grid fills and the ribbon
// edit's background colour; the ribbon's caption click asks whether the tab
// row belongs to the caption (IsRibbonTabRowInCaption), and the ribbon bar
// has its tab row's frame drawn (OnDrawRibbonTabsFrame). The ribbon has no
// element that asks for the minimize button's image or the tint area: the
// class answers these through operations of its own
// (OnDrawRibbonMinimizeButtonImage, GetRibbonMinimizeButtonImageSize,
// OnFillRibbonTintArea) for a caller that asks the 2010 look.
#pragma once

#include <afxwin.h>

#include "CQelPVisualManager2007.h"

class CQelPVisualManager2010 : public CQelPVisualManager2007 {
    DECLARE_DYNCREATE(CQelPVisualManager2010)

public:
    CQelPVisualManager2010();
    virtual ~CQelPVisualManager2010();

    // ---- class-wide style selection ---------------------------------------

    // The 2010 style number: 0 blue, 1 silver, 2 black.
    static int GetStyle() { return m_Style2010; }
    // Selects a style. With a 2010 look active, the style's description must
    // exist in the module's current resources (FALSE and nothing changed when
    // it does not); selecting the loaded style again does nothing. With
    // another look active the number is kept for a 2010 look installed later.
    // The second argument is not used by this look.
    static BOOL SetStyle(int nStyle, HINSTANCE hinstRes = NULL);
    // "BLUE_", "SILVER_", "BLACK_" (none for another number) followed by
    // "IDX_Qel_OFFICE2010_STYLE".
    static CString GetStyleResourceName(int nStyle);
    // The module of the style; an active 2010 look reads the style again
    // when it changes.
    static void SetResourceInstance(HINSTANCE hinstRes);
    // The 2007 look's release (its style back to 0), and the 2010 style
    // back to 1.
    static void ReleaseStyleResources();

    // ---- the look ----------------------------------------------------------

    virtual void OnUpdateSystemColors() override;
    virtual void ResetStyle() override;
    // The black style (2).
    virtual BOOL IsBlackStyle() const override { return m_Style2010 == 2; }
    virtual BOOL IsSmallSystemButtons() override { return TRUE; }

    // The application button's colour (QelNoColor: none). Setting it drops
    // the tinted copies of the application and backstage buttons, made again
    // with the colour where their images have 0xC00000 on their next use.
    virtual void SetMainButtonColor(COLORREF clr) override;

    // A separator of the backstage view: the rectangle in the menu's second
    // separator colour, then "BACKSTAGE"/"SEPARATOR_HORZ" tiled along a
    // one-pixel band one pixel above its middle, the last tile clipped to
    // the band (an image 0 pixels wide draws no tile). Outside the bitmap
    // look, or not horizontal, the 2007 look's separator.
    virtual void DrawBackstageSeparator(CDC* pDC, CRect rect, BOOL bHorz);

    // Ribbon metrics.
    virtual int GetRibbonQuickAccessToolbarOffset() override { return 13; }
    // The caption band behind the quick access toolbar keeps no margin
    // right of the toolbar.
    virtual int GetRibbonQuickAccessToolbarRightMargin() override { return 0; }
    virtual int GetRibbonButtonsGroupBorder() override { return 3; }
    virtual BOOL IsRibbonScenicLook() override { return TRUE; }
    // Buttons groups of one panel row are parted by separators.
    virtual BOOL HasRibbonPanelSeparator() override { return TRUE; }

    // Ribbon drawing.
    // The caption text twice, centred on one line with an ellipsis: one
    // pixel right and down in 0x646464, then in place in white.
    virtual void OnDrawRibbonContextCategoryCaption(CDC* pDC, CQelPBaseRibbonElement* pCaption, CRect rect,
                                                    CString strCaption) override;
    // "PANEL"/"BUTTONS"/"BUTTON_GROUP_SEPARATOR" image 0 over the rectangle;
    // nothing outside the bitmap look.
    virtual void OnDrawRibbonPanelSeparator(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect, BOOL bFlag1,
                                            BOOL bFlag2) override;
    // "BACKSTAGE"/"PANEL_BACK" image 0 over the rectangle; the ribbon's text
    // colour.
    virtual COLORREF OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) override;
    // Elements of the backstage view from "BACKSTAGE"/"BUTTON_NORMAL" (view
    // entries "BUTTON_VIEW", a checked one with "BUTTON_VIEW_ICON" at its
    // right end), or their tinted copies; buttons of a buttons group without
    // a menu part from "BUTTON_GROUP_S" wherever they stand; everything else
    // as the 2007 look.
    virtual COLORREF OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) override;
    // A category tab: the active one image 1 (2 while key tips show), a hot
    // or dropped-down one 0, others nothing; the active tab of a context
    // category over its "CAT_TAB_GLOW", centred and half above the tab.
    virtual COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive) override;
    virtual COLORREF OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect,
                                                    int nColorIndex) override;
    static int GetCategoryTabImage(BOOL bActive, BOOL bKeyTips, BOOL bHighlighted, BOOL bDroppedDown);
    // Where a glow of the given size stands over a tab.
    static CRect GetCategoryTabGlowRect(const CRect& rectTab, CSize sizeGlow);
    // The caption: "MAINWND"/"CAPTION"/"BORDER" (image 1 inactive) across
    // the caption and the frame's side borders unless on glass, the quick
    // access toolbar's band from one pixel left of it, the frame's small
    // icon at the left and the title.
    virtual void OnDrawRibbonCaption(CDC* pDC, CQelPRibbonBar* pBar, CRect rectCaption, CRect rectText) override;
    static CRect GetCaptionBandRect(const CRect& rectCaption, CSize sizeBorders);
    // The backstage view's category draws nothing.
    virtual void OnDrawRibbonCategory(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) override;
    // A panel: "PANEL"/"BACK"/"FULL" (a context category's "CAT_PANEL")
    // over the whole panel, image 1 while highlighted; a panel whose
    // elements stretch fills the image's interior stretched and draws the
    // toolbar's bottom line and the menu's second separator along its
    // bottom; nothing for panels in menu mode, collapsed or in a popup
    // showing no category.
    virtual COLORREF OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) override;
    // The menu glyph centred, grey when disabled (darker in the black style).
    virtual void OnDrawRibbonPaletteIconImage(CDC* pDC, CQelPBaseRibbonElement* pIcon, int nImage, CRect rect) override;
    // 0 for an element outside panels.
    virtual int GetRibbonTabSpacing(CQelPBaseRibbonElement* pElement) override;
    // The command and menu images of a group button with a menu part
    // ("BUTTON_GROUPMENU_F_C", "_L_M").
    static void GetGroupSplitImages(BOOL bDisabled, BOOL bChecked, BOOL bDroppedOutsideMenu, BOOL bFocused,
                                    BOOL bCommandHot, BOOL bMenuHot, BOOL bPressed, int& nCommand, int& nMenu);
    // The command and menu images of a split button ("BUTTON_MENU_H_*" or
    // "_V_*"); -1 draws nothing.
    static void GetSplitButtonImages(BOOL bDroppedOutsideMenu, BOOL bChecked, BOOL bFocused, BOOL bCommandHot,
                                     BOOL bMenuHot, BOOL bPressed, int& nCommand, int& nMenu);
    // A backstage button's image and text colour by state: disabled 2 when
    // focused, else none; pressed 1; hot 0; otherwise none. A checked,
    // enabled view entry takes 1.
    static int GetBackstageButtonImage(BOOL bDisabled, BOOL bFocused, BOOL bPressed, BOOL bHot, BOOL bCheckedView);
    // A group button's "BUTTON_GROUP_S" image: disabled 0; hot: 2 pressed,
    // else 4 checked, else 1; not hot: 3 checked, else 0.
    static int GetGroupButtonImage(BOOL bDisabled, BOOL bHot, BOOL bPressed, BOOL bChecked);

    // The application button: "MAIN_BUTTON" image 3 disabled, else 0; 1
    // hot (highlighted or focused) while neither pressed nor dropped down; 2
    // when pressed or dropped down and hot or dropped down. With a
    // main-button colour an enabled button draws the tinted copy.
    virtual void OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) override;
    static int GetApplicationButtonImage(BOOL bDisabled, BOOL bPressed, BOOL bDroppedDown, BOOL bHot);
    // The backstage view's items write in the medium font.
    virtual CFont* GetBackstageItemFont(CQelPBaseRibbonElement* pElement) override;
    // The edit of a ribbon edit shown in the backstage view: the button face
    // when disabled, else the window colour.
    virtual COLORREF GetRibbonButtonBackColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bFlag, BOOL bDisabled) override;
    // The caption's hit area takes the tab row in (the 2007 look: FALSE).
    BOOL IsRibbonTabRowInCaption() override { return TRUE; }
    // The frame under the tabs: with the caption and the tab row on glass
    // "CATEGORY"/"TAB_FRAME" image 0 along the bottom of the rectangle as
    // high as its image; else, for a bar whose frame is inactive, the frame
    // of the caption border ("MAINWND"/"CAPTION"/"BORDER") with image 1.
    virtual void OnDrawRibbonTabsFrame(CDC* pDC, CQelPRibbonBar* pBar, CRect rect) override;
    // The ribbon's minimize button: "BUTTON_MINIMIZE_ICON" image 1 while
    // the ribbon is minimized, else 0, centred, at half opacity when
    // disabled; without that strip the menu glyph arrow up (down while
    // minimized), grey when disabled.
    virtual void OnDrawRibbonMinimizeButtonImage(CDC* pDC, CQelPBaseRibbonElement* pButton, BOOL bMinimized);
    // The strip's image 4 pixels wider, or the menu glyph's size.
    virtual CSize GetRibbonMinimizeButtonImageSize();
    // The tint area: a gradient left to right from the main-button colour
    // (0xC00000 without one) to the menu's light colour, a line in the
    // theme's dark shadow along its top; outside the bitmap look the theme
    // shadow.
    virtual void OnFillRibbonTintArea(CDC* pDC, CRect rect);

    // Grid colours.
    // The selection of a grid whose colours follow the look: the theme
    // shadow in the silver style, the toolbar's dark gradient in the black
    // style; the 2007 look's otherwise.
    virtual COLORREF GetSelectionColor(CWnd* pWnd, BOOL bFocused) override;
    // A selected cell of a grid whose colours follow the look writes in the
    // menu bar's text colour while the grid has the focus, else in the
    // button text colour; the fills are the 2007 look's.
    virtual COLORREF OnFillGridItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected, BOOL bWindowColor,
                                    BOOL bSortedColumn) override;
    virtual COLORREF OnFillGridRowHeaderItem(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected,
                                             BOOL bHighlighted) override;

    // Controls and bars.
    // A push button in backstage mode: "BACKSTAGE"/"BUTTON_PUSH" by state
    // (disabled 6), over the parent's background.
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) override;
    // A static of the backstage view: its window white, then the backstage
    // separator images, tiled across or stretched upright.
    virtual void OnDrawSeparatorLine(CDC* pDC, CWnd* pWndStatic, CRect rect, BOOL bHorz) override;
    virtual COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    // A caption bar of its own colour: a gradient to 150 per cent of it and
    // a frame at 80 per cent.
    virtual void OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea) override;
    // Popup menu separators with the backstage images, from the image column
    // to the client edge when they end less than 50 pixels before it; lines
    // of other bars a fifth shorter at each end.
    virtual void OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    // The outlook bar's page buttons: "OUTLOOK"/"PAGEBUTTON"/"BACK" image 3
    // checked, 4 pressed and hot, 1 hot, two pixels shorter at each end.
    virtual void OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    static int GetOutlookPageButtonImage(BOOL bChecked, BOOL bPressed, BOOL bHighlighted);
    virtual COLORREF OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                               COLORREF& clrText) override;
    virtual void OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    virtual COLORREF GetCaptionBarTextColor(CQelPCaptionBar* pBar) override;
    // A message bar of its own colour: round buttons, filled while hot or
    // pressed, framed at 80 per cent of the colour.
    virtual COLORREF OnFillCaptionBarButton(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                            BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                            BOOL bIsSysButton) override;
    virtual void OnDrawPlannerHeader(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual COLORREF OnFillPlannerCaption(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                          BOOL bIsSelected, BOOL bNoLine, BOOL bFlag) override;
    virtual void OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) override;
    virtual int GetCaptionBarTextMargin() override;
    // A message bar's panel fills the caption bar to its edges: no margin
    // (the 2007 look: 4).
    virtual int GetMessageBarMargin() override;
    // The outlook bar's frame in the theme face (outside the bitmap look the
    // base frame in the theme shadow).
    virtual void OnDrawOutlookWndBorder(CDC* pDC, CRect rect) override;
    virtual COLORREF GetListItemBackColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) override;
    virtual COLORREF GetTreeControlFillColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    virtual COLORREF GetTreeControlTextColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    virtual CBrush* GetDialogButtonsAreaBrush(CWnd* pDlg, COLORREF* pclrLine) override;
    // The 2007 look's set with the selected day's text in the menu bar's
    // highlighted text colour.
    virtual void GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) override;
    // The 2007 look's set with the second selection set (no focus) a copy
    // of the first.
    virtual BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override;
    // The selected page of a backstage page list with
    // "BACKSTAGE"/"BUTTON_LIST_ICON" at its right end.
    virtual COLORREF OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect, BOOL bIsFocused,
                                       BOOL bIsSelected) override;
    // The 2007 look's tiles with the toolbar's light colour as background
    // (the black style: its dark colour, and the light one for tiles).
    virtual void GetWinUITilesColors(QelPWinUITilesColors& colors) override;
    // Fills nothing; the panel caption's "TextNormal".
    virtual COLORREF OnFillRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) override;

    // ---- members the 2010 style adds ---------------------------------------

    CQelPToolBarImages m_RibbonBtnMinimizeIcon;          // "PANEL"/"BUTTONS"/"BUTTON_MINIMIZE_ICON"
    CQelPControlRenderer m_ctrlRibbonCategoryTabFrame;   // "CATEGORY"/"TAB_FRAME"
    CQelPControlRenderer m_ctrlRibbonPanelBack;          // "PANEL"/"BACK"/"FULL"
    CQelPControlRenderer m_ctrlRibbonBtnGroupSeparator;  // "PANEL"/"BUTTONS"/"BUTTON_GROUP_SEPARATOR"
    CQelPControlRenderer m_ctrlBackstageBtn;             // "BACKSTAGE"/"BUTTON_NORMAL"
    CQelPControlRenderer m_ctrlBackstageBtnView;         // "BACKSTAGE"/"BUTTON_VIEW"
    CQelPToolBarImages m_BackstageViewIcon;              // "BACKSTAGE"/"BUTTON_VIEW_ICON"
    CQelPToolBarImages m_BackstageListIcon;              // "BACKSTAGE"/"BUTTON_LIST_ICON"
    CQelPToolBarImages m_BackstageSeparatorH;            // "BACKSTAGE"/"SEPARATOR_HORZ"
    CQelPToolBarImages m_BackstageSeparatorV;            // "BACKSTAGE"/"SEPARATOR_VERT"
    CQelPControlRenderer m_ctrlBackstagePanel;           // "BACKSTAGE"/"PANEL_BACK"
    COLORREF m_clrBackstageText;                         // "BACKSTAGE"/"TextNormal"
    COLORREF m_clrBackstageTextHighlighted;              // "TextHighlighted"
    COLORREF m_clrBackstageTextActive;                   // "TextActive"
    COLORREF m_clrBackstageTextDisabled;                 // "TextDisabled"
    CQelPControlRenderer m_ctrlBackstagePushBtn;         // "BACKSTAGE"/"BUTTON_PUSH"
    CQelPBitmapCache m_cacheRibbonPanelBack;             // sizes of the full panel background

    // The 2010 images of one context colour (red ... violet).
    class CContextColorSet2010 {
    public:
        CContextColorSet2010() {}
        CQelPControlRenderer m_ctrlSeparator;  // "<colour prefix>CAT_SEPARATOR"
        CQelPControlRenderer m_ctrlPanel;      // "CAT_PANEL"
        CQelPControlRenderer m_ctrlTabGlow;    // "CAT_TAB_GLOW"
        CQelPBitmapCache m_cachePanel;         // sizes of the panel image
    private:
        CContextColorSet2010(const CContextColorSet2010&) = delete;
        CContextColorSet2010& operator=(const CContextColorSet2010&) = delete;
    };
    CContextColorSet2010 m_ContextColors2010[RibbonContextColors];

    // Copies of the application button and the two backstage buttons with
    // 0xC00000 recoloured to the main-button colour, made on first use.
    CQelPControlRenderer m_ctrlRibbonBtnMainTinted;
    CQelPControlRenderer m_ctrlBackstageBtnTinted;
    CQelPControlRenderer m_ctrlBackstageBtnViewTinted;

protected:
    // The renderer to draw: the style's, or with a main-button colour its
    // tinted copy (made now when it is empty).
    CQelPControlRenderer& GetTintedRenderer(CQelPControlRenderer& style, CQelPControlRenderer& tinted);
    // A split button or a group button with a menu part; FALSE when the
    // 2007 look draws it.
    BOOL FillRibbonSplitButton(CDC* pDC, CQelPRibbonButton* pButton, COLORREF& clrText);

    // "VERSION": TRUE when "NUMBER" is 2010; takes the type and the prefix.
    virtual BOOL ReadStyleVersion(const CString& strItem) override;
    // "RIBBON": the 2007 look's reading, then the added members; "PANEL"/
    // "BACK" gives only "FULL".
    virtual BOOL ReadStyleRibbon(const CString& strItem) override;

    static int m_Style2010;  // the current 2010 style number
};
