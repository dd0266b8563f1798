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
// 13, buttons group border 3, the scenic ribbon), the black style, the
// small caption buttons, and these drawings: the context caption text
// (white over a 0x646464 copy), the panel group separator, the backstage
// view's background, buttons of the backstage view and of buttons groups,
// backstage push buttons and separator lines, menu labels, caption bars
// (no background, text margin 6), list and tree colours, the dialog
// buttons area, calendar and grid colour sets and panel captions. The
// application button, category tabs with their glow and
// frame, the full panel background, split buttons, the minimize button,
// the caption band, bar separators, outlook and caption-bar buttons, the
// grid and planner rows and the colour sets still draw as the 2007 look.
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
    void SetMainButtonColor(COLORREF clr);
    COLORREF GetMainButtonColor() const { return m_clrMainButton; }

    // A separator of the backstage view: the rectangle in the menu's second
    // separator colour, then "BACKSTAGE"/"SEPARATOR_HORZ" tiled along a
    // one-pixel band one pixel above its middle, the last tile clipped to
    // the band (an image 0 pixels wide draws no tile). Outside the bitmap
    // look, or not horizontal, the 2007 look's separator.
    virtual void DrawBackstageSeparator(CDC* pDC, CRect rect, BOOL bHorz);

    // Ribbon metrics.
    virtual int GetRibbonQuickAccessToolbarOffset() override { return 13; }
    virtual int GetRibbonButtonsGroupBorder() override { return 3; }
    virtual BOOL IsRibbonScenicLook() override { return TRUE; }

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
    // A backstage button's image and text colour by state: disabled 2 when
    // focused, else none; pressed 1; hot 0; otherwise none. A checked,
    // enabled view entry takes 1.
    static int GetBackstageButtonImage(BOOL bDisabled, BOOL bFocused, BOOL bPressed, BOOL bHot, BOOL bCheckedView);
    // A group button's "BUTTON_GROUP_S" image: disabled 0; hot: 2 pressed,
    // else 4 checked, else 1; not hot: 3 checked, else 0.
    static int GetGroupButtonImage(BOOL bDisabled, BOOL bHot, BOOL bPressed, BOOL bChecked);

    // Controls and bars.
    // A push button in backstage mode: "BACKSTAGE"/"BUTTON_PUSH" by state
    // (disabled 6), over the parent's background.
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) override;
    // A static of the backstage view: its window white, then the backstage
    // separator images, tiled across or stretched upright.
    virtual void OnDrawSeparatorLine(CDC* pDC, CWnd* pWndStatic, CRect rect, BOOL bHorz) override;
    virtual COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    virtual void OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) override;
    virtual int GetCaptionBarTextMargin() override;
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

    // "VERSION": TRUE when "NUMBER" is 2010; takes the type and the prefix.
    virtual BOOL ReadStyleVersion(const CString& strItem) override;
    // "RIBBON": the 2007 look's reading, then the added members; "PANEL"/
    // "BACK" gives only "FULL".
    virtual BOOL ReadStyleRibbon(const CString& strItem) override;

    static int m_Style2010;    // the current 2010 style number
    COLORREF m_clrMainButton;  // SetMainButtonColor, QelNoColor: none
};
