// CQelPVisualManager2007: the Office 2007 look of themes 5 to 8, a bitmap
// look whose images, colours and metrics come from a style description: a
// "STYLE_XML" text resource named after the style (blue 0, black 1, aqua 2,
// silver 3) with PNG or bitmap images beside it, each named by the style's
// image-id prefix and an id the reader fixes.
//
// The style selection is class-wide and outlives the managers: the theme
// switch sets the style before it installs the look, and a style chosen while
// another look is active is loaded when a 2007 look is installed. Every
// colour set-up (creation, a theme switch, a system colour or display change)
// first empties every style member and runs the 2003 look's set-up, then
// reads the description again; until a description was read (and whenever
// the display has 8 bits per pixel or fewer, or a high-contrast scheme is on)
// the look is the 2003 look it derives from.
//
// This build carries the class-wide style selection, the lifecycle of the
// look, its predicates, separators and planner colour derivations, and the
// reading of a description's root with its "VERSION", "GLOBALS" (which
// writes the display record's theme colours), "MAINWND", "MENU" and "BARS"
// sections. The later sections of a description are not read, and every
// element still draws as the 2003 look draws it: the Office 2007 drawing
// completes the look with the readers of the sections it draws from.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPControlRenderer.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager2003.h"
#include "QelToolTipParams.h"

class CQelPTagManager;

// A colour member the style did not set (a description's colours are never
// this value); readers and defaults tell it from QelNoColor, "no colour".
constexpr COLORREF QelStyleColorUnset = 0xFF000000;

class CQelPVisualManager2007 : public CQelPVisualManager2003 {
    DECLARE_DYNCREATE(CQelPVisualManager2007)

public:
    CQelPVisualManager2007();
    virtual ~CQelPVisualManager2007();

    // ---- class-wide style selection ---------------------------------------

    // The current style number: 0 blue, 1 black, 2 aqua, 3 silver.
    static int GetStyle() { return m_Style; }
    // Selects a style. With a 2007 look active, the style's description must
    // exist in the module's current resources (FALSE and nothing changed when
    // it does not); selecting the loaded style again does nothing. With
    // another look active the number is only kept for a 2007 look installed
    // later. The second argument is not used by this look.
    static BOOL SetStyle(int nStyle, HINSTANCE hinstRes = NULL);
    // The description's resource name of a style: its prefix ("BLUE_",
    // "BLACK_", "AQUA_", "SILVER_"; none for another number) followed by
    // "IDX_Qel_OFFICE2007_STYLE".
    static CString GetStyleResourceName(int nStyle);
    // The module holding the style's description and images; an active 2007
    // look reads the style again when it changes.
    static void SetResourceInstance(HINSTANCE hinstRes);
    static HINSTANCE GetResourceInstance() { return m_hinstRes; }
    // Forgets the style's module (freeing it when the look loaded it itself),
    // the image-id prefix, and sets the style number back to 0.
    static void ReleaseStyleResources();
    // An image's resource name: the style's image-id prefix and `lpszID`.
    static CString MakeResourceID(LPCTSTR lpszID);
    static const CString& GetStylePrefix() { return m_strStylePrefix; }

    // ---- predicates --------------------------------------------------------

    // The look draws from its style: more than 8 bits per pixel, neither
    // high-contrast scheme, and a style description read.
    BOOL IsBitmapLookActive() const;
    BOOL IsStyleLoaded() const { return m_bLoaded; }
    // The style type: "VERSION"/"TYPE" (times 10 below 10), 20 when absent.
    int GetStyleType() const { return m_nType; }
    // The black style (1).
    BOOL IsBlackStyle() const { return m_Style == 1; }

    // The sets of caption buttons: the normal set and the small set.
    enum { SysButtonsNormal = 0, SysButtonsSmall = 1, SysButtonsSets = 2 };

    // Base slots the bitmap look answers.
    virtual void OnUpdateSystemColors() override;
    virtual BOOL IsOwnerDrawScrollBar() override;
    // Owner-drawn frames while the bitmap look is active and desktop
    // composition is off; child captions follow the frames.
    virtual BOOL IsOwnerDrawnFrame() override;
    virtual BOOL IsOwnerDrawnChildCaption() override;
    virtual BOOL UsesOwnerDrawSeparator(CWnd* pWndStatic) override;

    // ---- planner colour derivations (hue kept, in HSV) ---------------------

    // Saturation and value scaled by the first row that applies: bFlagB
    // x0.77 and x1.03, else bFlagA x0.2 and x1.14, else x0.34 and x1.12; the
    // value at most 1.0.
    static COLORREF MakePlannerColor(COLORREF clr, BOOL bFlagA, BOOL bFlagB);
    // MakePlannerColor (clr, TRUE, FALSE) when bFlag is set, else (clr, FALSE, TRUE).
    static COLORREF MakePlannerSelectedColor(COLORREF clr, BOOL bFlag);
    // Saturation x1.88 (at most 1.0), value x0.56.
    static COLORREF MakePlannerDarkColor(COLORREF clr);
    // Saturation x1.6 (at most 1.0), value x0.85.
    static COLORREF MakePlannerSeparatorColor(COLORREF clr);
    // White, whatever the colour.
    static COLORREF MakePlannerWhite(COLORREF clr);

    // ---- own slots from 499 on, in this order ------------------------------

    // Empties every style member and clears the style-loaded flag.
    virtual void ResetStyle();
    // The caption and menu-bar system buttons use the small set; FALSE here.
    virtual BOOL IsSmallSystemButtons();
    // Two parallel one-pixel lines through the middle of the rectangle, the
    // first pen's just before the middle, the second's at it; horizontal
    // with bHorz, else vertical. On glass both go through the draw manager.
    virtual void DrawSeparatorLines(CDC* pDC, const CRect& rect, CPen& pen1, CPen& pen2, BOOL bHorz);
    // DrawSeparatorLines with the menu's two separator pens.
    virtual void DrawSeparator(CDC* pDC, const CRect& rect, BOOL bHorz);
    // Reads the root element's content: the sections in their fixed order,
    // with the defaults set between them. The style-loaded flag's value.
    virtual BOOL ReadStyleRoot(CQelPTagManager& tm);
    // "VERSION": TRUE when "NUMBER" is 2007; takes the type and the prefix.
    virtual BOOL ReadStyleVersion(const CString& strItem);
    // "GLOBALS": the display record's theme and caption colours, the
    // highlight gradients, the dialog colours and the tooltip parameters.
    virtual BOOL ReadStyleGlobals(const CString& strItem);
    // "MAINWND": caption colours and font, frame borders, caption buttons.
    virtual BOOL ReadStyleMainWnd(const CString& strItem);
    // "MENU": menu colours, item images and the menu glyphs' tints.
    virtual BOOL ReadStyleMenu(const CString& strItem);
    // "BARS": bar backgrounds, toolbars, the menu bar, popup menu borders,
    // the status bar, caption bars and scroll bars.
    virtual BOOL ReadStyleBars(const CString& strItem);

    // The renderers and image lists the style fills, every one once.
    void GetStyleImages(CArray<CQelPControlRenderer*, CQelPControlRenderer*>& renderers,
                        CArray<CQelPToolBarImages*, CQelPToolBarImages*>& images);

    // ---- members the style fills -------------------------------------------

    // "GLOBALS"
    COLORREF m_clrDlgBackground;       // dialog background, -1 none
    CBrush m_brDlgBackground;          // solid m_clrDlgBackground
    COLORREF m_clrDlgButtonsArea;      // buttons area of dialogs, -1 none (its brush is m_brThemeShadow)
    QelToolTipParams m_ToolTipParams;  // tooltip look of the style
    BOOL m_bToolTipParams;             // m_ToolTipParams was read
    CBrush m_brLight;                  // solid clrThemeLight of the style

    // "MAINWND"
    COLORREF m_clrAppCaptionActiveStart;    // "CAPTION"/"ActiveStart", -1 none
    COLORREF m_clrAppCaptionActiveFinish;   // "CAPTION"/"ActiveFinish", -1 none
    COLORREF m_clrAppCaptionInactiveStart;  // "CAPTION"/"InactiveStart"
    COLORREF m_clrAppCaptionInactiveFinish;
    COLORREF m_clrAppCaptionActiveText;  // document part of the caption text
    COLORREF m_clrAppCaptionInactiveText;
    COLORREF m_clrAppCaptionActiveTitleText;  // title part of the caption text
    COLORREF m_clrAppCaptionInactiveTitleText;
    BOOL m_bNcTextCenter;                                    // caption text centred
    CFont m_AppCaptionFont;                                  // the system's caption font, made when "CAPTION" is read
    CQelPControlRenderer m_ctrlMainBorderCaption;            // "CAPTION"/"BORDER"
    CQelPControlRenderer m_ctrlMainBorderCaptionApp;         // "CAPTION"/"APP_BORDER" (else a copy of the border)
    CSize m_SysBtnSize[SysButtonsSets];                      // caption button size per set
    CQelPControlRenderer m_SysBtnBack[SysButtonsSets];       // caption button background per set
    CQelPControlRenderer m_SysBtnBackClose[SysButtonsSets];  // close button background per set
    CQelPToolBarImages m_SysBtnClose[SysButtonsSets];        // caption button glyphs per set
    CQelPToolBarImages m_SysBtnRestore[SysButtonsSets];
    CQelPToolBarImages m_SysBtnMaximize[SysButtonsSets];
    CQelPToolBarImages m_SysBtnMinimize[SysButtonsSets];
    CQelPToolBarImages m_SysBtnHelp[SysButtonsSets];
    CQelPControlRenderer m_ctrlMainBorder;      // "BORDER": sizing border of a main frame
    CQelPControlRenderer m_ctrlMDIChildBorder;  // "BORDER_MDICHILD"
    CQelPControlRenderer m_ctrlDialogBorder;    // "BORDER_DIALOG"
    COLORREF m_clrMainClientArea;               // "MainClientArea"
    CBrush m_brMainClientArea;                  // solid m_clrMainClientArea

    // "MENU"
    COLORREF m_clrMenuLight;  // "Light": menu background
    CBrush m_brMenuLight;
    COLORREF m_clrMenuRarely;  // "Rarely": rarely used items (QelStyleColorUnset while unread)
    CBrush m_brMenuRarely;
    COLORREF m_clrMenuSeparator1;  // "Separator1"
    COLORREF m_clrMenuSeparator2;  // "Separator2"
    CPen m_penMenuSeparator1;
    CPen m_penMenuSeparator2;
    COLORREF m_clrMenuGroupBack;  // "GroupBackground"
    CBrush m_brMenuGroupBack;
    COLORREF m_clrMenuGroupText;                    // "GroupText", -1 none
    CQelPControlRenderer m_ctrlMenuItemBack;        // "ItemBack"
    CQelPToolBarImages m_MenuItemMarkerC;           // "ItemCheck"
    CQelPToolBarImages m_MenuItemMarkerR;           // "ItemRadio"
    CQelPToolBarImages m_MenuItemMarkerPin;         // "ItemPin"
    CQelPControlRenderer m_ctrlMenuItemShowAll;     // "ItemShowAll"
    CQelPControlRenderer m_ctrlMenuHighlighted[2];  // "Highlighted", "HighlightedDisabled"
    CQelPControlRenderer m_ctrlMenuButtonBorder;    // "ButtonBorder"
    CQelPControlRenderer m_ctrlMenuScrollBtn[2];    // "ScrollBtn_T", "ScrollBtn_B"
    COLORREF m_clrMenuText;                         // "TextNormal"
    COLORREF m_clrMenuTextHighlighted;              // "TextHighlighted"
    COLORREF m_clrMenuTextDisabled;                 // "TextDisabled"

    // "BARS"
    enum { ScrollBarHorz = 0, ScrollBarVert = 1, ScrollBarDirections = 2, ScrollBarVariants = 2 };
    CQelPToolBarImages m_ToolBarGripper;      // "TOOLBAR"/"GRIPPER"
    CQelPToolBarImages m_ToolBarTear;         // "TOOLBAR"/"TEAR"
    CQelPControlRenderer m_ctrlToolBarBtn;    // "TOOLBAR"/"BUTTON"
    COLORREF m_clrToolBarBtnText;             // "TOOLBAR"/"TextNormal"
    COLORREF m_clrToolBarBtnTextHighlighted;  // "TOOLBAR"/"TextHighlighted"
    COLORREF m_clrToolBarBtnTextDisabled;     // "TOOLBAR"/"TextDisabled"
    CPen m_penSeparatorDark;                  // toolbar separator: 95 % bottom line, 5 % white
    CPen m_penSeparatorLight;                 // toolbar separator: white
    COLORREF m_clrMenuBarGradientLight;       // "MENUBAR"/"GradientLight"
    COLORREF m_clrMenuBarGradientDark;
    COLORREF m_clrMenuBarGradientVertLight;
    COLORREF m_clrMenuBarGradientVertDark;
    COLORREF m_clrMenuBarBtnText;  // "MENUBAR"/"TextNormal"
    COLORREF m_clrMenuBarBtnTextHighlighted;
    COLORREF m_clrMenuBarBtnTextDisabled;
    CQelPControlRenderer m_ctrlMenuBarBtn;         // "MENUBAR"/"BUTTON"
    CQelPControlRenderer m_ctrlPopupBorder;        // "POPUPBAR"/"BORDER"
    CQelPControlRenderer m_ctrlPopupResizeBar;     // "POPUPBAR"/"RESIZEBAR"/"BACK"
    CQelPToolBarImages m_PopupResizeBar_HV;        // "RESIZEBAR"/"ICON_HV"
    CQelPToolBarImages m_PopupResizeBar_HVT;       // "RESIZEBAR"/"ICON_HVT"
    CQelPToolBarImages m_PopupResizeBar_V;         // "RESIZEBAR"/"ICON_V"
    CQelPControlRenderer m_ctrlStatusBarBack;      // "STATUSBAR"/"BACK"
    CQelPControlRenderer m_ctrlStatusBarBack_Ext;  // "STATUSBAR"/"BACK_EXT"
    CQelPToolBarImages m_StatusBarPaneBorder;      // "STATUSBAR"/"PANEBORDER"
    CQelPToolBarImages m_StatusBarSizeBox;         // "STATUSBAR"/"SIZEBOX"
    COLORREF m_clrStatusBarText;                   // "STATUSBAR"/"TextNormal"
    COLORREF m_clrStatusBarTextDisabled;
    COLORREF m_clrExtenedStatusBarTextDisabled;
    COLORREF m_clrCaptionBarGradientLight;  // "CAPTIONBAR"/"GradientLight"
    COLORREF m_clrCaptionBarGradientDark;
    COLORREF m_clrCaptionBarText;     // "CAPTIONBAR"/"TextNormal", clrWindow after the reset
    COLORREF m_clrCaptionBarTextMsg;  // "CAPTIONBAR"/"TextMessage", clrWindow after the reset
    // "SCROLLBAR": per direction (horizontal first) and variant (1 first).
    CQelPControlRenderer m_ctrlScrollBar_Back[ScrollBarDirections][ScrollBarVariants];
    CQelPControlRenderer m_ctrlScrollBar_Item[ScrollBarDirections][ScrollBarVariants];
    CQelPControlRenderer m_ctrlScrollBar_ThumbBack[ScrollBarDirections][ScrollBarVariants];
    CQelPControlRenderer m_ctrlScrollBar_ThumbIcon[ScrollBarDirections][ScrollBarVariants];

protected:
    // Reads a renderer of the style: its image resource is the style's
    // prefix and `lpszImageID`.
    static BOOL ReadStyleRenderer(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPControlRenderer& renderer,
                                  LPCTSTR lpszImageID);
    // Reads an image list of the style, named as a renderer's image.
    static BOOL ReadStyleImages(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPToolBarImages& images, LPCTSTR lpszImageID);
    // Tints one variant of the shared menu glyphs and remembers it, so that
    // the look leaves it untinted when it goes.
    void TintMenuGlyphs(int nVariant, COLORREF clr);

    // The colour set-up's load of the description of that name from the
    // style's module (the module's own resources while none is stored); the
    // module's resource handle is put back on every path. The style-loaded
    // flag's new value.
    BOOL LoadStyle(LPCTSTR lpszResourceName);

    static int m_Style;               // the current style number
    static HINSTANCE m_hinstRes;      // module of the style, NULL: none found yet
    static BOOL m_bAutoFreeRes;       // the look loaded m_hinstRes itself and frees it
    static CString m_strStylePrefix;  // "VERSION"/"ID_PREFIX" of the loaded style
    static COLORREF m_clrBase;        // hue translation of the description: from ...
    static COLORREF m_clrTarget;      // ... to (-1 and -1: none)
    static int m_nStyleReads;         // descriptions whose load was started, ever

    BOOL m_bLoaded;        // a style description was read successfully
    int m_nType;           // style type, 20 before every load
    UINT m_nTintedGlyphs;  // bit n: menu glyph variant n tinted by this look
};
