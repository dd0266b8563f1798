// CQelPVisualManagerScenic: the Scenic skin of theme 12, the look of the
// Windows 7 and Windows 8 scenic ribbon and frame over the Windows-theme look.
// It has two styles, chosen by a class-wide number (0 automatic: 2 from
// Windows 8 on, else 1):
//   1  Windows 7: images, nine-grid renderers and colours from the style
//      description, the "STYLE_XML" resource "SCENIC_IDX_Qel_STYLE" found in
//      the module's current resources ("VERSION"/"NUMBER" 2007);
//   2  Windows 8: no description; the Windows-theme colours lightened, and a
//      few elements drawn as flat shapes in the highlight colour.
// Every drawing override draws the skin only while "the style is active":
// more than 8 bits per pixel, no high-contrast scheme and a description
// loaded; otherwise the Windows-theme look (or the look it inherits) draws.
// The non-client operations (the frame band, borders and caption buttons of
// a frame whose caption a ribbon bar replaces) need only the WINDOW theme
// class and so work in both styles.
//
// Built: the style selection and resources, the colour update with every
// section of the description and its derived settings, the Windows 8
// colours, the reset, the main button colour; the frame's non-client
// painting and activation, the ribbon caption, its buttons and title; the
// ribbon's categories, tabs (with the separator), the tab frame on glass,
// category scroll buttons, context captions with their separator over the
// tab row, panels, buttons of every kind, launch buttons, collapsed panels,
// gallery borders and side buttons, recent files, the quick access
// toolbar's fill below the ribbon and its texts, status panes, zoom
// buttons, drop-down arrows, key tips, the application button and menu;
// the ribbon popups' borders and their widths, popup menu backgrounds,
// borders, labels, highlighted items, menu checks and image borders, the
// resize bar, menu items' borders and fills, separators, bar backgrounds
// (ribbon, ribbon status bar, caption bars, calculator, popup menu bars
// with their image column, also outside the style, the white ribbon and the
// rebar of the Windows 8 style), caption bars
// and their buttons, check boxes and radio buttons, the combo drop button,
// the clear button, calculator buttons, their text and the display, ribbon
// element texts, list box items, coloured tab areas and the tab frame's
// face, the outlook bar's pane caption and page buttons, the property
// list's group text, the light background colour, tooltips and the grid's
// group line.
// A context colour with images takes them unless the ribbon bar suppresses
// context colours. The tab frame and the quick access toolbar's text colour
// are operations of this class (no element asks for a tab frame; a ribbon
// element's text takes the buttons' colours, also in the quick access
// toolbar), and so is the light background colour.
#pragma once

#include <afxwin.h>

#include "CQelPBitmapCache.h"
#include "CQelPControlRenderer.h"
#include "CQelPToolBarImages.h"
#include "CQelPWinXPVisualManager.h"
#include "QelToolTipParams.h"

class CQelPPopupMenuBar;
class CQelPRibbonPanelMenuBar;
class CQelPTagManager;

class CQelPVisualManagerScenic : public CQelPWinXPVisualManager {
    DECLARE_DYNCREATE(CQelPVisualManagerScenic)

public:
    CQelPVisualManagerScenic();
    virtual ~CQelPVisualManagerScenic();

    // ---- the class's own operations, after the Windows-theme look's --------

    // TRUE at once with a resource instance set; else looks for the style
    // resource in the module's current resources and, when found, makes
    // that module the style resource instance. The argument is not used.
    virtual BOOL FindStyleResources(BOOL bUnused);
    // Stores the class-wide style number and applies it to this manager:
    // style 1 finds the style resources, style 2 derives the Windows 8
    // colours from fresh Windows-theme colours.
    virtual BOOL SetStyle(int nStyle, BOOL bFlag = FALSE);
    // The module holding the style description and its images; the active
    // Scenic manager reads its style again when it changes.
    virtual void SetStyleResourceInstance(HINSTANCE hinstRes);
    // Forgets the instance (freed only when owned, which nothing sets) and
    // the resource id prefix.
    virtual void ReleaseStyleDll();
    // The stem preceded by the description's "ID_PREFIX".
    virtual CString MakeResourceId(const CString& strStem);
    // "QelPStyleScenic2510.dll": the style library's file name. Nothing
    // loads it; the style comes from the module's own resources.
    virtual CString GetStyleDllName();
    // "SCENIC_IDX_Qel_STYLE".
    virtual CString GetStyleResourceId();
    // A two-tone separator through the middle of the rectangle: the first
    // pen's line, then the second pen's one pixel further. A pen that is NULL
    // or was never created draws no line.
    virtual void DrawSeparatorLines(CDC* pDC, const CRect& rect, CPen* pPen1, CPen* pPen2, BOOL bHorz);
    // DrawSeparatorLines with the XP separator pen and the second one.
    virtual void DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz);
    // A caption button as a WINDOW theme part (nState 1 pressed, 2 hot), or
    // DrawFrameControl without the WINDOW class.
    virtual void DrawNcButtonThemed(CDC* pDC, const CRect& rect, UINT nSysCommand, int nState, BOOL bSmall,
                                    BOOL bActive, BOOL bMDI, BOOL bEnabled);
    // The frame's title in the caption font; the rectangle comes back cut
    // to the drawn text.
    virtual void DrawNcText(CDC* pDC, CRect& rectText, const CString& strTitle, BOOL bActive, BOOL bIsRTL,
                            BOOL bTextCenter, BOOL bGlass, int nGlowSize, COLORREF clrGlassText);
    // Empties every renderer, strip and cache, the fonts and pens, the
    // tooltip parameters and the frames' recorded states.
    virtual void ResetStyle();

    // ---- class-wide style --------------------------------------------------

    // The style in use: the number when not 0, else 2 from Windows 8 on, else 1.
    static int GetStyle();
    // The stored number (0 automatic).
    static int GetStyleNumber() { return m_nStyle; }

    // The ribbon's main button colour (QelNoColor: none); setting it drops
    // the recoloured application button.
    virtual void SetMainButtonColor(COLORREF clr) override;

    // Set while a description of version 2007 is loaded.
    BOOL IsStyleLoaded() const { return m_bStyleLoaded; }
    // More than 8 bits per pixel, no high-contrast scheme, a style loaded.
    BOOL IsStyleActive() const;
    const CString& GetResourcePrefix() const { return m_strPrefix; }
    HINSTANCE GetStyleResourceInstance() const { return m_hinstRes; }
    BOOL HasFaceBrush() const { return m_brFace.GetSafeHandle() != NULL; }
    // The caption text colour: active, else inactive.
    COLORREF GetCaptionTextColor(BOOL bActive, BOOL bTitle);

    // ---- overrides ---------------------------------------------------------

    virtual void OnUpdateSystemColors() override;
    virtual BOOL IsRibbonScenicLook() override { return TRUE; }
    // The ribbon is drawn from the style's images while the style is in force.
    virtual BOOL HasRibbonStyleImages() override { return IsStyleActive(); }

    // Frame and caption.
    virtual BOOL OnNcPaint(CWnd* pFrame, const CObList& lstCaptionButtons, CRect rectCaption) override;
    virtual BOOL OnNcActivate(CWnd* pFrame, BOOL bActive) override;
    virtual void OnActivateApp(CWnd* pFrame, BOOL bActive) override;
    virtual void OnDrawRibbonCaption(CDC* pDC, CQelPRibbonBar* pBar, CRect rectCaption, CRect rectText) override;
    virtual BOOL IsRibbonCaptionTextCentered(CQelPRibbonBar* pBar) override;
    virtual void OnDrawRibbonCaptionButton(CDC* pDC, CQelPBaseRibbonElement* pButton) override;
    virtual CFont* GetRibbonCaptionFont() override;

    // Ribbon.
    virtual void OnDrawRibbonCategory(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) override;
    virtual COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive) override;
    virtual COLORREF OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect,
                                                    int nColorIndex) override;
    virtual COLORREF OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) override;
    virtual COLORREF GetRibbonTextColor() override;
    virtual int GetRibbonTabSpacing(CQelPBaseRibbonElement* pElement) override;
    virtual COLORREF OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) override;
    virtual COLORREF OnFillRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) override;
    virtual void OnDrawRibbonLaunchButton(CDC* pDC, CQelPBaseRibbonElement* pButton, CQelPRibbonPanel* pPanel) override;
    virtual void OnDrawRibbonDefaultPanelButton(CDC* pDC, CQelPBaseRibbonElement* pButton) override;
    virtual void OnDrawRibbonPaletteBorder(CDC* pDC, CQelPBaseRibbonElement* pPalette, CRect rect) override;
    virtual COLORREF OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual void OnDrawRibbonButtonBorder(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual void OnDrawRibbonMenuCheckFrame(CDC* pDC, CQelPBaseRibbonElement* pButton, CRect rect) override;
    virtual COLORREF GetRibbonButtonBackColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bFlag, BOOL bDisabled) override;
    virtual COLORREF OnFillRibbonStatusBarPane(CDC* pDC, CQelPRibbonStatusBar* pBar,
                                               CQelPBaseRibbonElement* pPane) override;
    // bZoomOut: the zoom-out button (the slider passes TRUE for it), drawn
    // with "MINUS"; the zoom-in button with "PLUS".
    virtual void OnDrawRibbonSliderZoomButton(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect, BOOL bZoomOut,
                                              BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) override;
    virtual void OnDrawDropDownArrow(CDC* pDC, CRect rect, BOOL bDisabled) override;
    virtual void OnDrawRibbonKeyTip(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect, CString strTip) override;
    // The application button, which the ribbon bar draws through this slot
    // before the button's own image: high contrast a window-coloured
    // rectangle, the Windows 8 style a flat highlight, the style its image by
    // state; else the plain base face.
    virtual void OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual void OnDrawRibbonMainPanelBorder(CDC* pDC, CWnd* pPanel, CRect rect) override;
    virtual void OnDrawRibbonMainPanelSeparator(CDC* pDC, CQelPBaseRibbonElement* pSeparator, CRect rect) override;
    virtual void OnFillRibbonPanelMenuBarBackground(CDC* pDC, CWnd* pBar, CRect rect) override;
    virtual void OnDrawRibbonCategoryScroll(CDC* pDC, CQelPBaseRibbonElement* pScroll) override;
    // A gallery's side buttons (scroll up, scroll down, the whole gallery).
    virtual void OnDrawRibbonPaletteIcon(CDC* pDC, CQelPBaseRibbonElement* pIcon) override;
    virtual COLORREF OnFillRibbonRecentFileButton(CDC* pDC, CQelPBaseRibbonElement* pButton, int& nState) override;
    virtual void OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CQelPBaseRibbonElement* pButton) override;
    // The quick access toolbar's fill below the ribbon (the buttons group
    // asks for every group; only the toolbar takes the image).
    virtual COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CQelPBaseRibbonElement* pGroup, CRect rect) override;
    virtual int GetRibbonPanelMenuBorderSize(CQelPRibbonPanelMenu* pMenu) override;
    // The frame under the tab row of a ribbon whose caption and tab row
    // stand on glass: "CATEGORY"/"TAB_FRAME" image 0, reaching up over the
    // caption. Nothing otherwise.
    virtual void OnDrawRibbonTabsFrame(CDC* pDC, CQelPRibbonBar* pBar, CRect rect) override;
    // Texts of the quick access toolbar's elements, which stand on the
    // caption: the category tabs' colours.
    virtual COLORREF GetRibbonQuickAccessToolbarTextColor(BOOL bDisabled) override;

    // Menus, bars and controls.
    virtual void OnFillPopupMenuBackground(CDC* pDC, CRect rect) override;
    virtual COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;
    virtual void OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
    virtual COLORREF GetHighlightedMenuItemTextColor(CQelPToolbarMenuButton* pButton) override;
    virtual COLORREF GetMenuItemTextColor(CQelPToolbarMenuButton* pButton, BOOL bHighlighted, BOOL bDisabled) override;
    virtual BOOL UsesMenuGutter() override;
    // The XP look's menu background (the style's menu colour), not the
    // system menu colour of the Windows-theme look; no style gate.
    virtual COLORREF GetMenuBackgroundColor() override;
    virtual void OnDrawMenuCheck(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, BOOL bHighlighted,
                                 BOOL bIsRadio) override;
    virtual void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) override;
    virtual void OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;
    virtual void OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea) override;
    // The bar backgrounds the skin draws while its style is not active;
    // FALSE for the bars it leaves to the Windows-theme look.
    BOOL FillBarBackgroundOutsideStyle(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip);
    // The band a popup menu separator item draws its lines in.
    CRect PopupSeparatorRect(CQelPPopupMenuBar* pMenuBar, CRect rect);
    virtual COLORREF GetCaptionBarTextColor(CQelPCaptionBar* pBar) override;
    virtual void OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) override;
    virtual COLORREF OnFillCaptionBarButton(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                            BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                            BOOL bIsSysButton) override;
    virtual void OnDrawCaptionBarButtonBorder(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                              BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                              BOOL bIsSysButton) override;
    virtual BOOL DrawThemedCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nCheck, BOOL bEnabled,
                                    BOOL bPressed) override;
    virtual BOOL DrawThemedRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled,
                                       BOOL bPressed) override;
    virtual CSize GetCheckBoxSize() override;
    virtual void OnDrawCheckBoxEx(CDC* pDC, CRect rect, int nCheck, BOOL bHighlighted, BOOL bPressed,
                                  BOOL bEnabled) override;
    virtual void OnDrawRadioButton(CDC* pDC, CRect rect, BOOL bOn, BOOL bHighlighted, BOOL bPressed,
                                   BOOL bEnabled) override;
    virtual void OnDrawClearButtonBorder(CDC* pDC, CQelPButton* pButton, CRect rect) override;
    virtual BOOL OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* pButton, int nState) override;
    virtual COLORREF GetCalculatorButtonTextColor(BOOL bIsUserCommand, int nCommand) override;
    virtual COLORREF GetRibbonElementTextColor(CQelPBaseRibbonElement* pElement, BOOL bDisabled) override;
    virtual COLORREF OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect, BOOL bIsFocused,
                                       BOOL bIsSelected) override;
    virtual BOOL GetToolTipInfo(QelToolTipParams& params, UINT nType) override;
    virtual COLORREF OnDrawGridGroupLine(CDC* pDC, int x1, int x2, int y) override;
    virtual void OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) override;
    virtual void OnDrawMenuImageRectBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect,
                                           QelButtonState state) override;
    // The rebar background; the Windows 8 style on an older system fills
    // it with 0xF6F6F6.
    virtual void FillThemedBarBackground(CDC* pDC, CWnd* pBar, CRect rect) override;
    virtual void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                       CQelPToolbarComboBoxButton* pButton) override;
    // The calculator's display: its border and back.
    virtual BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, CQelPCalculator* pCalculator) override;
    virtual void OnFillTabArea(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                               CQelPBaseTabWnd* pTabWnd) override;
    virtual void GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                   COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                   COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) override;
    // The outlook bar's pane caption and its page buttons.
    virtual void OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    virtual COLORREF OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bEnabled) override;
    virtual COLORREF GetPropListGroupTextColor(QelPropertyList* pPropList) override;
    // The light background of the skin's controls: clrThemeLight while the
    // style is active, QelNoColor (none) otherwise.
    virtual COLORREF GetLightBackgroundColor();
    // A light area of a control: the button face, whatever the style.
    virtual void OnFillControlArea(CDC* pDC, CWnd* pWnd, CRect rect) override;

    // ---- the context colour sets -------------------------------------------

    // The images and colours of one context colour (1 red ... 7 violet).
    struct XContextCategory {
        CQelPControlRenderer m_ctrlBtnDefault;       // collapsed panel button
        CQelPControlRenderer m_ctrlCaption;          // caption back
        CQelPControlRenderer m_ctrlBack;             // category back
        CQelPControlRenderer m_ctrlTab;              // category tab
        CQelPControlRenderer m_ctrlSeparator;        // separator
        CQelPControlRenderer m_ctrlPanel;            // panel back
        CQelPBitmapCache m_cacheBack;                // stretched category backs
        CQelPBitmapCache m_cacheBtnDefault;          // stretched collapsed panel buttons
        CQelPBitmapCache m_cachePanel;               // stretched panel backs
        COLORREF m_clrCaptionText = QelNoColor;      // caption text
        COLORREF m_clrText = QelNoColor;             // tab text
        COLORREF m_clrTextHighlighted = QelNoColor;  // tab text, active tab
        void CleanUp();
    };
    // The record of a context colour 1 to 7, NULL for another number.
    XContextCategory* GetContextCategory(int nColor);

protected:
    // The context record that draws a category of this colour: NULL for no
    // colour, a suppressed colour or a record without the renderer asked.
    XContextCategory* ContextRecord(CQelPRibbonBar* pBar, int nColor, CQelPControlRenderer XContextCategory::*pPart);

    // The sections of the description, read in this order.
    void ReadGlobals(CQelPTagManager& tm, BOOL bWindowOpen);
    void ReadMenu(CQelPTagManager& tm);
    void ReadBars(CQelPTagManager& tm);
    void ReadRibbon(CQelPTagManager& tm);
    void ReadContextColors(CQelPTagManager& tm);
    void SetMenuDefaults();
    void SetKeyTipFallbacks();
    // Windows 8: lightens the Windows-theme colours.
    void ApplyWindows8Colors();
    BOOL ReadRenderer(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPControlRenderer& renderer, LPCTSTR lpszStem);
    BOOL ReadImages(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPToolBarImages& images, LPCTSTR lpszStem);
    void TintMenuGlyphs(int nVariant, COLORREF clr);

    // Cached drawing: whole-size copies, or copies three-part stretched.
    static void DrawCached(CDC* pDC, CQelPControlRenderer& renderer, CQelPBitmapCache& cache, const CRect& rect,
                           int nImage);
    static void DrawCachedThreePart(CDC* pDC, CQelPControlRenderer& renderer, CQelPBitmapCache& cache,
                                    const CRect& rect, int nImage);
    // The application button, recoloured to the main button colour.
    CQelPControlRenderer& MainButtonRenderer();
    // The border of a ribbon popup by the kind of its bar: a gallery whose
    // size the user may change the application menu's back (the menus'
    // border without it); then, unless the bar draws its items as classic
    // menu items, the quick access toolbar's overflow, a floaty and a panel
    // shown in a popup their own borders (each while it has an image). NULL
    // for the menus' border; bNone set for a gallery's menu, which has none.
    CQelPControlRenderer* RibbonMenuBorder(CQelPRibbonPanelMenuBar* pBar, BOOL& bNone);
    // A non-client operation may paint this frame: no composition, a ribbon
    // bar that replaces its caption.
    CQelPRibbonBar* CaptionRibbonBar(CWnd* pFrame);

public:
    // Element colours by state.
    struct TextColors {
        COLORREF clrNormal = QelNoColor;
        COLORREF clrHighlighted = QelNoColor;
        COLORREF clrDisabled = QelNoColor;
    };

    CFont m_fontCaption;   // the system caption font
    CPen m_penSeparator;   // "MENU"/"Separator1"
    CPen m_penSeparator2;  // "MENU"/"Separator2"; empty without it
    CBrush m_brFace;       // clrThemeFace, made after "GLOBALS" with visual styles off
    BOOL m_bStyleLoaded;   // a version 2007 description was read
    int m_nCaptionOption;  // IsRibbonCaptionTextCentered while the style is active
    CQelPControlRenderer m_ctrlMenuBorder;
    CQelPControlRenderer m_ctrlMenuResizeBar;
    CQelPToolBarImages m_MenuResizeGripHV;
    CQelPToolBarImages m_MenuResizeGripHVT;
    CQelPToolBarImages m_MenuResizeGripV;
    TextColors m_MenuText;           // "MENU" texts
    COLORREF m_clrBarGradientLight;  // "BARS"/"DEFAULT"
    COLORREF m_clrBarGradientDark;
    TextColors m_PanelText;         // "RIBBON"/"PANEL" texts (normal, highlighted)
    TextColors m_PanelCaptionText;  // "RIBBON"/"PANEL"/"CAPTION" texts
    // "RIBBON"/"PANEL"/"EDIT" colours.
    enum EditColor {
        EditNormal,
        EditDisabled,
        EditHighlighted,
        EditPressed,
        EditBorderNormal,
        EditBorderDisabled,
        EditBorderHighlighted,
        EditBorderPressed,
        EditSelection,
        EditColorCount
    };
    COLORREF m_clrEdit[EditColorCount];
    CQelPControlRenderer m_ctrlComboBoxBtn;
    CQelPControlRenderer m_ctrlMenuItemBack;
    CQelPToolBarImages m_MenuItemMarkerC;
    CQelPToolBarImages m_MenuItemMarkerR;
    CQelPControlRenderer m_ctrlMenuHighlighted[2];  // enabled, disabled
    CQelPControlRenderer m_ctrlRibbonCaptionQA;
    TextColors m_CategoryTabText;
    CQelPControlRenderer m_ctrlCategoryBack;
    CQelPControlRenderer m_ctrlCategoryTab;
    CQelPControlRenderer m_ctrlCategoryTabSep;
    CQelPControlRenderer m_ctrlCategoryTabFrame;
    CQelPControlRenderer m_ctrlPageButton[2];  // left, right
    CQelPControlRenderer m_ctrlPanelBack;
    CQelPControlRenderer m_ctrlPanelBackSep;
    CQelPToolBarImages m_PanelSeparator;
    CQelPControlRenderer m_ctrlPanelQAT;
    CQelPControlRenderer m_ctrlMainBack;
    CQelPControlRenderer m_ctrlMainButton;
    // Places of a button in a buttons group.
    enum GroupPlace { GroupSingle, GroupFirst, GroupMiddle, GroupLast, GroupPlaceCount };
    CQelPControlRenderer m_ctrlBtnGroup[GroupPlaceCount];
    CQelPControlRenderer m_ctrlBtnGroupMenu[3][2];  // first, middle, last; command, menu part
    CQelPControlRenderer m_ctrlBtnNormal[2];        // small, big
    CQelPControlRenderer m_ctrlBtnMenu[2][2];       // menu part right, below; command, menu part
    CQelPControlRenderer m_ctrlLaunchBtn;
    CQelPToolBarImages m_LaunchIcon;
    CQelPControlRenderer m_ctrlAppButton;
    CQelPControlRenderer m_ctrlAppButtonColored;
    CQelPControlRenderer m_ctrlZoomPlus;
    CQelPControlRenderer m_ctrlZoomMinus;
    CQelPControlRenderer m_ctrlBtnDefault;
    CQelPControlRenderer m_ctrlBtnDefaultIcon;
    CQelPToolBarImages m_DropDownArrow;
    CQelPControlRenderer m_ctrlBtnDefaultQAT;
    CQelPControlRenderer m_ctrlCheckBox;
    CQelPControlRenderer m_ctrlRadioButton;
    CQelPControlRenderer m_ctrlStatusPaneBtn;
    CQelPControlRenderer m_ctrlPaletteBtn[3];  // top, middle, bottom
    TextColors m_ButtonText;
    CQelPControlRenderer m_ctrlBorderQAT;
    CQelPControlRenderer m_ctrlBorderFloaty;
    CQelPControlRenderer m_ctrlBorderPanel;
    CQelPControlRenderer m_ctrlKeyTipBack;
    COLORREF m_clrKeyTipText;
    COLORREF m_clrKeyTipTextDisabled;
    CQelPControlRenderer m_ctrlContextSeparator;
    XContextCategory m_ContextCategories[7];
    CQelPBitmapCache m_cacheCategoryBack;
    CQelPBitmapCache m_cachePanelBack;
    CQelPBitmapCache m_cacheBtnGroup[GroupPlaceCount];
    CQelPBitmapCache m_cacheBtnGroupMenu[3][2];
    CQelPBitmapCache m_cacheBtnDefault;
    CString m_strPrefix;
    HINSTANCE m_hinstRes;
    BOOL m_bOwnInstance;
    QelToolTipParams m_ToolTipParams;
    BOOL m_bToolTipParams;
    // Also part of the style, as the XP look keeps no such member.
    COLORREF m_clrSeparator2;
    // The menu-glyph variants this manager tinted, one bit each.
    unsigned m_nTintedGlyphs;

protected:
    static int m_nStyle;
};
