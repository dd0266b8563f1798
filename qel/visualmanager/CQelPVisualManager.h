// CQelPVisualManager: the one drawing interface of every control of the
// library. A control never paints its frame, background, glyphs or state
// colours itself: it asks the active visual manager, through one of the
// operations of the slot table (QelVisualManagerSlots.h), to fill, frame or
// draw, or to report a colour, brush, size or choice. A look is a class
// derived from this one that overrides operations of the table; exactly one
// instance is active at a time, and replacing it re-skins every window.
// A few operations follow the table without a slot of their own (the
// placeholder image, frame shadows and some of the grid's colours and parts).
//
// The base class is the plain look drawn from the system colours of the
// display record, and it is built in part: an operation whose row in the slot
// table says BUILT has its body; a STUB row answers its base answer without
// drawing until the drawing of its area (toolbars, menus, frames and docking,
// panes, the ribbon, the controls, ...) is built. This file holds the members, construction,
// the process-wide active instance with the class to create, the theme switch
// and the core queries (slots 13-19); the drawing areas live in their own
// sources.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPWinXPThemeManager.h"
#include "QelPChartThemeColors.h"
#include "QelVisualManagerSlots.h"

class CQelPRibbonStatusBar;
class CQelPToolTipCtrl;

class CQelPVisualManager : public CQelPWinXPThemeManager {
    DECLARE_DYNCREATE(CQelPVisualManager)

public:
    // Toolbar button states passed to the button slots.
    enum QelButtonState {
        ButtonsIsRegular = 0,
        ButtonsIsPressed = 1,
        ButtonsIsHighlighted = 2,
    };

    // A temporary instance never becomes or clears the active one and leaves
    // the process-wide look options alone.
    explicit CQelPVisualManager(BOOL bTemporary = FALSE);
    virtual ~CQelPVisualManager();

    // Slots 13-483.
    QELP_VM_SLOTS(QELP_VM_DECLARE)

    // ---- The placeholder image of an element that has none (after the slots) ----
    // A small filled circle (radius 5, DPI-scaled) in the button text colour,
    // centred in the rectangle. Every caller passes FALSE for the three
    // options, and the body does not read them.
    virtual void OnDrawDefaultImage(CDC* pDC, CRect rect, BOOL bOption1 = FALSE, BOOL bOption2 = FALSE,
                                    BOOL bOption3 = FALSE);
    // ---- Two fills without a slot of their own (after the slots) ----
    // A rectangle in two tones of a colour, split at the fraction (0..1) of
    // its height; the base look fills it with the colour alone.
    virtual void OnFillTwoToneGradient(CDC* pDC, CRect rect, COLORREF clr, double dblFraction);
    // A framed bar area: the base look fills it with the button face and
    // frames it in the button shadow colour.
    virtual void OnFillBarFramedRect(CDC* pDC, CRect rect);
    // ---- A custom-drawn item's mark (after the slots) ----
    // Marks an item in state 1 (selected), 64 (hot) or 2048 (hot on its other
    // side); other states are not marked. The base look frames the rectangle
    // in the highlight colour. The left part of an item leaves out the
    // rectangle's last column and the right part starts one pixel right of its
    // left edge; both then mark that rectangle as a whole item.
    virtual void OnHighlightCustomDrawItem(CDC* pDC, CRect rect, UINT nState);
    virtual void OnHighlightCustomDrawItemLeft(CDC* pDC, CRect rect, UINT nState);
    virtual void OnHighlightCustomDrawItemRight(CDC* pDC, CRect rect, UINT nState);
    // ---- Grid operations without a slot of their own (after the slots) ----
    // Text colour of a group row; QelNoColor: the grid's own choice.
    virtual COLORREF GetGridGroupTextColor(CQelPGridCtrl* pGrid, BOOL bSelected);
    // Colour of the grid's empty-grid and no-match texts: the theme dark shadow.
    virtual COLORREF GetGridNoItemsTextColor(CQelPGridCtrl* pGrid);
    // Text colour of a dragged header item: the theme text colour.
    virtual COLORREF GetGridDragHeaderTextColor(CQelPGridCtrl* pGrid);
    // Grayed text drawn on the look's backgrounds (the empty column chooser's
    // text): the system's grayed-text colour.
    virtual COLORREF GetGrayedTextColor();
    // The row paints group rows without items itself.
    virtual BOOL IsGridGroupRowOwnerDrawn() { return TRUE; }
    // A header item's menu button: the rectangle less one pixel, framed in 3-D
    // (highlight top-left, dark shadow bottom-right) when highlighted.
    virtual void OnDrawGridHeaderMenuButton(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bHighlighted,
                                            BOOL bPressed, BOOL bDisabled);
    // Floating frames create their drop shadows only when the look answers
    // TRUE (after the slots; the base look has them).
    virtual BOOL UsesFrameShadows() { return TRUE; }
    // The customization sheet offers the look-2000 option (its option bit
    // 0x4): the answer of slot 475, under the name the sheet uses for it.
    BOOL AllowsLook2000Option() { return AllowsCustomizeMenuOption(); }
    // A sub-menu may join the item that opened it: the menu placement puts it
    // at the item and its shadow leaves the item out. FALSE in the base.
    virtual BOOL UsesConnectedSubMenus() { return FALSE; }
    // A hot and a pressed button are each filled in one colour (the look's
    // highlight gradients have equal ends); TRUE in the base.
    virtual BOOL IsHighlightGradientFlat() { return TRUE; }
    // A ribbon panel draws a separator between two buttons groups of one row.
    // FALSE in the base.
    virtual BOOL HasRibbonPanelSeparator() { return FALSE; }
    // The colour state of a button's menu glyph (CQelPButton::SetMenuGlyph):
    // 1, the greyed glyph, when the button is disabled; else 0.
    virtual int GetButtonGlyphState(CQelPButton* /*pButton*/, BOOL bDisabled) { return bDisabled ? 1 : 0; }
    // Controls hosted on toolbars take their colours from their buttons
    // outside customize mode too. FALSE in the base.
    virtual BOOL UsesToolbarControlColors() { return FALSE; }
    // ---- Tooltips and message boxes (after the slots) ----
    // The corner cut of a tooltip's frame: 3 x 3 while the window theme draws
    // the tooltip's window, else 0 x 0 (a square frame).
    virtual CSize GetToolTipCornerSize(CQelPToolTipCtrl* pToolTip);
    // The message box draws its buttons band; TRUE in every look.
    virtual BOOL UsesMessageBoxButtonsArea() { return TRUE; }
    // ---- Floating-frame captions (after the slots) ----
    // A floating frame's caption text is bold (unless the look uses the flat
    // caption font); TRUE in the base.
    virtual BOOL IsMiniFrameCaptionBold(CQelPMiniFrameWnd* /*pFrame*/) { return TRUE; }
    // A floating frame's caption text is shown in upper case; FALSE in the base.
    virtual BOOL IsMiniFrameCaptionUpperCase() { return FALSE; }
    // Draws a floating frame's caption text in the DC's font and colour: one
    // line, vertically centred, cut with an ellipsis. Answers DrawText's answer.
    virtual int DrawMiniFrameCaptionText(CDC* pDC, CQelPMiniFrameWnd* /*pFrame*/, const CString& strText, CRect rect) {
        return pDC->DrawText(strText, rect, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }
    // ---- Docking tabs (after the slots) ----
    // A tabbed pane repaints its tabs at once when its caption turns active or
    // inactive; FALSE in the base (the tabs are left as they are).
    virtual BOOL RedrawDockingTabsOnActivate() { return FALSE; }
    // ---- Print preview (after the slots) ----
    // Background of the print preview view; the base answers the theme face
    // colour (the MDI client's colour is slot 446, a separate answer).
    virtual COLORREF GetPrintPreviewBackColor(CWnd* pView);
    // ---- Ribbon operations without a slot of their own (after the slots) ----
    // Background of a ribbon label; its text colour, QelNoColor: keep the
    // DC's. The base draws nothing.
    virtual COLORREF OnDrawRibbonLabel(CDC* pDC, CQelPBaseRibbonElement* pLabel, CRect rect);
    // Text colour of an element; QelNoColor: keep the DC's. The base answers
    // the disabled text colour for a disabled element.
    virtual COLORREF GetRibbonElementTextColor(CQelPBaseRibbonElement* pElement, BOOL bDisabled);
    // Text colour of an element standing in the quick access toolbar; the
    // base answers the element text colour.
    virtual COLORREF GetRibbonQuickAccessToolbarTextColor(BOOL bDisabled) {
        return GetRibbonElementTextColor(NULL, bDisabled);
    }
    // A positive answer raises the quick access toolbar's customize button
    // in the caption (its top by 2 pixels, its bottom by 1); 0 in the base.
    virtual int GetRibbonQuickAccessToolbarTopOffset() { return 0; }
    // The frame of an element shown in a menu: the base frames a ribbon
    // button as OnDrawRibbonButtonBorder does.
    virtual void OnDrawRibbonMenuFrame(CDC* pDC, CQelPBaseRibbonElement* pElement);
    // The look draws the ribbon from images of its own style (the Scenic
    // skin while its style is in force); FALSE in the base.
    virtual BOOL HasRibbonStyleImages() { return FALSE; }
    // The colour of the ribbon's application button (QelNoColor: none, the
    // look's own); the base stores it, a look that tints its button images
    // also drops the tinted copies.
    virtual void SetMainButtonColor(COLORREF clr) { m_clrMainButton = clr; }
    COLORREF GetMainButtonColor() const { return m_clrMainButton; }
    // The element's text is drawn in upper case (tab-row buttons); FALSE in the base.
    virtual BOOL IsRibbonTextUpperCase(CQelPBaseRibbonElement* /*pElement*/) { return FALSE; }
    // The font of backstage items, or NULL for the host's; NULL in the base.
    virtual CFont* GetBackstageItemFont(CQelPBaseRibbonElement* /*pElement*/) { return NULL; }
    // The ribbon bar's caption hit area reaches down over its tab row (an
    // empty spot there drags the frame); FALSE in the base.
    virtual BOOL IsRibbonTabRowInCaption() { return FALSE; }
    // The frame behind the ribbon bar's tab row, drawn over the bar's
    // background before the caption and the tabs; the rectangle is the tab
    // row. The base draws nothing.
    virtual void OnDrawRibbonTabsFrame(CDC* /*pDC*/, CQelPRibbonBar* /*pBar*/, CRect /*rect*/) {}
    // The ribbon bar's caption stays its own while the backstage view is
    // shown: its system-icon area still opens the system menu and its hit
    // area reaches over the tab row. FALSE in the base.
    virtual BOOL IsRibbonCaptionKeptInBackstage() { return FALSE; }
    // Space between a category's panels, and the horizontal margin of the
    // application menu's panel: with the category's main panel 0 in the
    // backstage view, 2 in the scenic look, else 4; 2 without one.
    virtual int GetRibbonPanelSpacing(CQelPRibbonCategory* pCategory);
    // Room above a category's panels and above the text of its tab: 3 in
    // the base.
    virtual int GetRibbonCategoryTopMargin() { return 3; }
    // Colour of the captions on backstage pages (a property sheet page's
    // header, the print and recent pages' captions): the large-label colour
    // of slot 436, under the name the ribbon's pages use for it.
    COLORREF GetBackstageCaptionTextColor() { return GetBackstageLargeLabelTextColor(); }
    // A list's rows are set apart by lines; a backstage property sheet then
    // underlines its page headers. TRUE in the base.
    virtual BOOL HasListBoxItemSeparator(CQelPListBox* /*pListBox*/) { return TRUE; }
    // ---- The ribbon status bar's panes (after the slots) ----
    // Background of a status bar pane; its text colour, QelNoColor: keep the
    // DC's. The base draws nothing.
    virtual COLORREF OnFillRibbonStatusBarPane(CDC* pDC, CQelPRibbonStatusBar* pBar, CQelPBaseRibbonElement* pPane);
    // Text colour of the ribbon status bar's texts: the theme text colour.
    virtual COLORREF GetRibbonStatusBarTextColor(CQelPRibbonStatusBar* pBar);
    // ---- The ribbon status bar in the frame's border (after the slots) ----
    // The ribbon status bar may take the place of an owner-drawn frame's
    // bottom border (the frame then grows its client area over that border
    // and sets the bar's bottom-frame flag). FALSE in the base.
    virtual BOOL IsRibbonStatusBarExtended() const { return FALSE; }

protected:
    // The strip of the six ribbon zoom buttons (minus and plus, each normal,
    // hot and pressed) of the radius, rendered through the Direct2D graphics
    // manager; NULL when that cannot be created. Slot 404 keeps it in
    // m_pRibbonZoomImages.
    CQelPToolBarImages* CreateRibbonZoomImages(CQelPBaseRibbonElement* pSlider, int nRadius);
    // The one-pixel frame of a colour box: its sides, and its top and bottom
    // lines where asked (boxes of a joined range run into each other).
    static void DrawPaletteBoxEdges(CDC* pDC, const CRect& rect, COLORREF clr, BOOL bTop, BOOL bBottom);

public:
    // The active instance, created on first use from the registered class.
    static CQelPVisualManager* GetInstance();
    // Deletes the active instance (only one GetInstance made, with TRUE).
    static void DestroyInstance(BOOL bAutoCreatedOnly = FALSE);
    // The theme switch: registers the class to create, deletes the active
    // look and tells every frame, toolbar and tooltip owner.
    static void SetDefaultManager(CRuntimeClass* pClass);
    static void SendChangeToFrames();
    static void ResetToolbarsLook();
    static void RedrawAll();

    void SetLook2000(BOOL bLook2000 = TRUE);
    BOOL IsLook2000() const { return m_bLook2000; }
    BOOL IsTemporary() const { return m_bTemporary; }
    BOOL IsAutoCreated() const { return m_bAutoCreated; }

    // The stored non-client active state of a frame; TRUE when none is stored.
    BOOL GetNcActiveState(CWnd* pWnd);

    // The plain look's tasks-pane margins and offsets (DPI-scaled) and the
    // ribbon application-button flag; looks that narrow them can go back.
    void SetPlainTasksPaneMetrics();
    // The ribbon bar that replaces the caption of a library frame, or NULL.
    static CQelPRibbonBar* GetFrameRibbonBar(CWnd* pWnd = NULL);
    // A dialog in backstage decoration may draw its frame's ribbon image (no
    // in the base look; a look that allows it sets the flag when made).
    BOOL AllowsFrameRibbonImage() const { return m_bAllowsFrameRibbonImage; }
    // A small tick: (x, y - 2) to (x - 2, y) to (x + 1, y + 3) with the current pen.
    static void DrawSmallTick(CDC* pDC, int x, int y);
    // The colours of a chart theme that follows the look: the base look
    // gives the accent (the highlight colour) and the background (the window
    // colour) and leaves the rest empty; the flat looks (the VS2012 line) fill
    // the whole record from the palette of their current style. Not a slot:
    // the slot table stays as the looks number it.
    void GetChartThemeColors(QelPChartThemeColors& colors);
    // The scale the drawing of the moment runs at (a zoomed grid sets it
    // around its check boxes and puts it back to 1): above 1 the check boxes
    // are scaled, so the looks that draw them from images stretch the images
    // and draw the check mark with a pen of that width.
    void SetDrawScale(double dblScale) { SetDrawScale(dblScale > 1.0, dblScale); }
    // The same with the scaled flag given apart: a button with a larger font
    // gives its font's ratio and marks the glyph scaled only above one and a
    // half.
    void SetDrawScale(BOOL bScaled, double dblScale) {
        m_dblDrawScale = dblScale > 0.0 ? dblScale : 1.0;
        m_bScaledCheckBoxes = bScaled;
    }
    double GetDrawScale() const { return m_dblDrawScale; }
    BOOL IsScaledCheckBoxes() const { return m_bScaledCheckBoxes; }

public:
    BOOL m_bLook2000;                // flat option: one gripper line, flat caption buttons
    int m_nMenuShadowDepth;          // pop-up menu shadow size, pixels
    BOOL m_bMenuFlatLook;            // flat menu look
    BOOL m_bImageShadowOnHighlight;  // shadowed images of highlighted toolbar buttons
    BOOL m_bEmbossDisabledImages;    // disabled toolbar images embossed
    BOOL m_bFadeInactiveImages;      // images of buttons not highlighted drawn faded
    BOOL m_bFrameAllCheckedButtons;  // every checked toolbar button gets the checked fill
    BOOL m_bRibbonSliderFlag;        // read by the looks' ribbon slider slots
    BOOL m_bRibbonEffects;           // read by the 2016 look's ribbon slots
    BOOL m_bTemporary;               // never becomes or clears the active instance
    // Tasks-pane layout defaults (pixels at the current DPI).
    int m_nVertMargin;                                     // vertical margin
    int m_nHorzMargin;                                     // horizontal margin
    int m_nGroupVertOffset;                                // space between groups
    int m_nGroupCaptionHeight;                             // group caption height
    int m_nGroupCaptionHorzOffset;                         // group caption horizontal offset
    int m_nGroupCaptionVertOffset;                         // group caption vertical offset
    int m_nTasksHorzOffset;                                // tasks horizontal offset
    int m_nTasksVertOffset;                                // tasks vertical offset
    int m_nTasksIconHorzOffset;                            // task horizontal offset
    int m_nTasksIconVertOffset;                            // task icon-to-text gap
    int m_nTaskVertOffset;                                 // task vertical offset
    BOOL m_bRibbonAppButtonFlag;                           // read by ribbon slots 352 and 417
    COLORREF m_clrGridHighlight;                           // grid highlight, set by slot 14
    BOOL m_bMenuItemFlag;                                  // reported by slot 478
    int m_nPopupMenuBorderSize;                            // reported by slots 479 and 411
    BOOL m_bAlwaysFillTabs;                                // 3-D tabs always filled
    BOOL m_b3DTabOutline;                                  // 3-D tab outline with highlight and dark pens
    BOOL m_bLookFlag;                                      // reported by slot 170
    COLORREF m_clrMenuShadowBase;                          // menu shadow base colour, -1 = default
    COLORREF m_clrFrameShadowActive;                       // reported by slot 472 for an active frame
    COLORREF m_clrFrameShadowInactive;                     // reported by slot 472 for an inactive frame
    COLORREF m_clrPlannerToday;                            // planner today colour, set by slot 14
    COLORREF m_clrPlannerGrey;                             // planner grey, set by slot 14
    CBrush m_brThemeFill;                                  // the planner's dithered brush, made on first use
    CBrush m_brThemeShadow;                                // solid brush of clrThemeShadow, made by slot 14
    int m_nPlannerDrawState1;                              // planner cell state (today), cleared by slot 274
    int m_nPlannerDrawState2;                              // planner cell state (selected), cleared by slot 274
    int m_nPlannerView;                                    // caption-bottom flag stored by slot 275
    int m_nRibbonImageOffsetX;                             // ribbon large-image offset, x
    int m_nRibbonImageOffsetY;                             // ribbon large-image offset, y
    COLORREF m_clrSelection;                               // reported by slot 243
    COLORREF m_clrSelectionText;                           // reported by slot 244
    COLORREF m_clrSelectionLight;                          // reported by slot 243 (unfocused)
    COLORREF m_clrSelectionTextLight;                      // reported by slot 244 (unfocused)
    int m_nBackstageMode;                                  // set by slot 439
    BOOL m_bRibbonCategoryFlag1;                           // ribbon category look flag
    BOOL m_bRibbonCategoryFlag2;                           // ribbon category look flag
    int m_nDrawnTab;                                       // tab whose content slot 100 draws, -1 outside it
    double m_dblDisabledImageLuminance;                    // reported by slot 72
    COLORREF m_clrSliderTic;                               // slider tic colour, set by slot 14
    COLORREF m_clrSliderFocus;                             // slider focus colour, set by slot 14
    COLORREF m_clrImageRecolor;                            // backstage page images recoloured to it, -1 = none
    CObject* m_pRibbonZoomImages;                          // the zoom button strip (slot 404), owned
    COLORREF m_clrMainButton;                              // SetMainButtonColor, QelNoColor: none
    CMap<UINT, const UINT&, int, int> m_mapNcActiveState;  // non-client state by window handle
    BOOL m_bAutoCreated;                                   // GetInstance created this object

protected:
    BOOL m_bAllowsFrameRibbonImage;  // answered by AllowsFrameRibbonImage
    BOOL m_bScaledCheckBoxes;        // check boxes drawn at a scale above 1 (SetDrawScale)
    double m_dblDrawScale;           // the drawing scale, 1.0 by default
};

// The active instance, or NULL.
extern CQelPVisualManager* g_pActiveVisualManager;
// The class GetInstance creates, or NULL for the plain base class.
extern CRuntimeClass* g_pVisualManagerClass;
// Owner-drawn frame captions are allowed (slot 19).
extern BOOL g_bOwnerDrawnCaptionOption;
