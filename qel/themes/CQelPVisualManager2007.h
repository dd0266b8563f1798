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
// The class carries the class-wide style selection, the lifecycle of the
// look, its predicates, separators and planner colour derivations, and the
// reading of every section of a description (the root with the defaults it
// sets between sections, "VERSION", "GLOBALS" (which writes the display
// record's theme colours), "MAINWND", "MENU", "BARS", "EDIT", "COMBO",
// "TASK", "TABS", "HEADER", "RIBBON", "PLANNER", "GRID", "OUTLOOK", "POPUP",
// "SLIDER" and "CALCULATOR") into the members below, and it keeps the bitmap
// caches of the ribbon's wide images, emptied with every style reset. It
// draws the non-client area of frames, MDI children, dialogs and property
// sheets from the style (behind a ribbon bar that replaces the caption, the
// caption band), the XP and 2003 looks' check-mark boxes, item-strip split
// items, highlighted areas and planner colours; of the ribbon its buttons
// (plain, split, group and collapsed-panel buttons, edits, recent-file
// entries, menu check frames, drop-down arrows), the active category's
// background, category tabs and their separators, the tab row's scroll
// buttons, panels with their captions and launch buttons, the caption a
// ribbon bar draws for its frame (background, quick access toolbar band,
// title) and its caption buttons, the application menu's panel, border,
// separator and buttons, popup bars, gallery side buttons and borders, menu
// check and radio marks, status bar panes, its zoom slider, progress bar
// and key tips; of bars and menus the bar backgrounds (menu bar, popup
// menus, status bars with their extended area, the outlook bar's toolbar,
// toolboxes) and separators,
// the themed check box and radio button, toolbar, menu-bar and menu button
// frames, the shadow a menu button casts beside its open menu, the split
// lines of menu buttons and menu items, popup menu borders (a ribbon popup's by its kind), floating toolbar borders,
// grippers, menu check marks, highlighted items, labels, the menu bar's
// system buttons, tear-off captions, resize bars, scroll buttons, the image
// column of rarely used items, the show-all item and the text colours;
// docking, caption-bar and mini frame captions, a floating tasks pane's
// border, the outlook bar's scroll buttons, splitter, caption and caption
// buttons, the tasks
// pane's scroll buttons, group captions and separator tasks; tab windows'
// strips, flat and 3-D tabs, 3-D tab fills, centred tabs' marker dots, strip button frames and
// backgrounds, frame areas and colours, icon offsets and tab text colours; push and
// pin buttons, the MDI client area and the smart-docking style; of dialog
// controls combo, edit and header frames, combo and date-time drop buttons,
// list-box and combo items, spin buttons, group boxes, browse and clear
// buttons, slider channels and thumbs, scroll bars, separators, status bar
// panes and size grips, dialog backgrounds and property sheets; the grid's
// header strips and cells, row header cells, select-all area with its sign
// and frame, group-by box and its items, group and caption rows, selection
// and colour set; the planner's draw flags, captions and their text,
// appointment cells and time colour, headers, header panes, all-day band,
// the grid offset area's border colour,
// time and week bars and derived colours, the colours of a chart of planner
// rows; the desktop-alert window's body, caption and caption text and
// the calculator; and it answers the colour sets of calendars, visual
// objects, gauges and the tiles surface. Every other element draws as the
// 2003 look draws it: galleries' items and the remaining dialog controls.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBitmapCache.h"
#include "CQelPControlRenderer.h"
#include "CQelPToolBarImages.h"
#include "CQelPVisualManager2003.h"
#include "QelP_GRID_COLOR_DATA.h"
#include "QelToolTipParams.h"
#include "QelVisualManagerRecords.h"

class CQelPControlRendererInfo;
class CQelPScrollBar;
class CQelPTagManager;

// A colour member the style did not set (a description's colours are never
// this value); readers and defaults tell it from QelNoColor, "no colour".
constexpr COLORREF QelStyleColorUnset = 0xFF000000;

// A ribbon button's state as the look's fill reads it
// (CQelPVisualManager2007RibbonButtons.cpp).
struct QelRibbonButtonState2007;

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
    // The black style (1); the 2010 look answers for its own black style.
    virtual BOOL IsBlackStyle() const { return m_Style == 1; }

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
    // Keeps the two planner drawing options (the base look clears them):
    // the first asks for appointments framed in the today border colour, the
    // second for appointments filled in the look's appointment colour.
    virtual void SetPlannerCellState(BOOL bIsToday, BOOL bIsSelected) override;

    // Frames (CQelPVisualManager2007Frames.cpp): the window region with
    // round corners, the non-client active state, the whole non-client area
    // and the caption button size. The region, the painting and the caption
    // colours are the 2003 look's outside the bitmap look; the active state
    // and the button size always act. Under desktop composition (both
    // QelGlobalData's and this manager's answer) the region, the active
    // state and the painting give up (FALSE): the desktop draws the frame.
    virtual BOOL OnSetWindowRegion(CWnd* pFrame, int cx, int cy) override;
    virtual void OnActivateApp(CWnd* pFrame, BOOL bActive) override;
    virtual BOOL OnNcPaint(CWnd* pFrame, const CObList& lstCaptionButtons, CRect rectRedraw) override;
    virtual BOOL OnNcActivate(CWnd* pFrame, BOOL bActive) override;
    virtual CSize GetNcButtonSize(BOOL bSmall) override;
    // The caption text colours: bTitle the title part, else the document.
    virtual COLORREF GetDialogTextColor(BOOL bActive, BOOL bTitle) override;

    // The XP and 2003 looks' own fills (CQelPVisualManager2007Fills.cpp):
    // the box of a check mark, the split items of an item strip that asks
    // for the look's colours, highlighted areas, and the planner's base
    // (the control's background, else the work colour), plain (white) and
    // tint colours.
    virtual void OnFillSpinButton(CDC* pDC, CWnd* pOwner, CRect rect, BOOL bDisabled) override;
    virtual BOOL OnDrawItemStripSplitButton(CDC* pDC, CWnd* pCtrl, CRect rect, UINT nState) override;
    virtual void OnFillHighlightedArea(CDC* pDC, CRect rect, CBrush* pBrush, CQelPToolbarButton* pButton) override;
    virtual COLORREF GetPlannerBackColor(CQelPPlannerView* pView) override;
    virtual COLORREF GetPlannerWorkingColor(CQelPPlannerView* pView) override;
    virtual COLORREF GetPlannerNonWorkingColor(CQelPPlannerView* pView) override;
    // The scroll bar carries a colour of its own: one for its page area or
    // one for its thumb and buttons (the others are derived from these).
    static BOOL ScrollBarHasOwnColors(const CQelPScrollBar* pScrollBar);

    // Ribbon buttons (CQelPVisualManager2007RibbonButtons.cpp): plain,
    // split, group and collapsed-panel buttons, ribbon edits, recent-file
    // entries, menu check frames and drop-down arrows, each state drawn with
    // one image of its renderer; outside the bitmap look the XP look's (or
    // the base's) drawing.
    virtual COLORREF OnFillRibbonButton(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual void OnDrawRibbonButtonBorder(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual COLORREF OnFillRibbonRecentFileButton(CDC* pDC, CQelPBaseRibbonElement* pButton, int& nState) override;
    virtual void OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CQelPBaseRibbonElement* pButton) override;
    virtual void OnDrawRibbonMenuCheckFrame(CDC* pDC, CQelPBaseRibbonElement* pButton, CRect rect) override;
    virtual void OnDrawDropDownArrow(CDC* pDC, CRect rect, BOOL bDisabled) override;
    // The drop-down part of a collapsed panel's button: "BUTTON_DEFAULT_ICON"
    // at the right end of the button, as wide as its image, with the down
    // arrow over a white copy one pixel lower; the base look's part without
    // that image.
    virtual void OnDrawRibbonDefaultPanelButtonFrame(CDC* pDC, CQelPBaseRibbonElement* pButton) override;
    // A collapsed panel's button: in a panel menu the ribbon push button (2
    // pressed, 1 hot, else 0); otherwise its fill, then behind the panel's
    // image the "BUTTON_DEFAULT_ICON" frame, or in the quick access toolbar
    // "BUTTON_DEFAULT_QAT" (2 dropped down or pressed and hot, 1 hot or
    // focused, else 0) or else "BUTTON_DEFAULT_QAT_ICON" along its bottom;
    // then the image and text as the base look draws them.
    virtual void OnDrawRibbonDefaultPanelButton(CDC* pDC, CQelPBaseRibbonElement* pButton) override;
    // A ribbon edit's background: "Disabled", else "Highlighted", else
    // "Normal" of the ribbon's "EDIT" colours.
    virtual COLORREF GetRibbonButtonBackColor(CWnd* pEditWnd, BOOL bHighlighted, BOOL bFlag, BOOL bDisabled) override;
    virtual COLORREF GetRibbonElementTextColor(CQelPBaseRibbonElement* pElement, BOOL bDisabled) override;
    // Elements in the quick access toolbar stand on the caption: the
    // category tabs' normal or disabled text.
    virtual COLORREF GetRibbonQuickAccessToolbarTextColor(BOOL bDisabled) override;
    // An element shown in a menu gets no frame of the look's own.
    virtual void OnDrawRibbonMenuFrame(CDC* pDC, CQelPBaseRibbonElement* pElement) override;
    // An enabled ribbon link: "HYPERLINK" "Active" when highlighted, else
    // "Inactive"; on a ribbon status bar outside its extended area the
    // status bar pair instead, when the style gives both. A colour the style
    // leaves out, and a disabled link, take the inherited answer.
    virtual COLORREF GetRibbonLinkTextColor(CQelPBaseRibbonElement* pLink, BOOL bHighlighted, BOOL bDisabled) override;
    // The element stands in the extended area of a ribbon status bar (pBar,
    // or the element's own bar when NULL): its centre lies in the area the
    // bar reports.
    static BOOL IsInRibbonStatusBarExtendedArea(const CQelPRibbonStatusBar* pBar,
                                                const CQelPBaseRibbonElement* pElement);

    // Bars and menus (CQelPVisualManager2007Toolbars.cpp): the themed check
    // box and radio button, toolbar, menu-bar and menu button frames, popup
    // menu borders, grippers, menu check marks, highlighted items and labels,
    // and the button and item text colours.
    virtual BOOL DrawThemedCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nCheck, BOOL bEnabled,
                                    BOOL bPressed) override;
    virtual BOOL DrawThemedRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled,
                                       BOOL bPressed) override;
    virtual void OnDrawButtonBorder(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    // The frame carries the look: nothing is filled, but a pressed or hot
    // menu button whose menu is open below it (shown, not right-aligned, not
    // right-to-left, with the menu shadows on) casts the menu's shadow on
    // its right side in the style's menu shadow colour.
    virtual void OnFillButtonInterior(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, QelButtonState state) override;
    virtual void OnDrawMenuBorder(CDC* pDC, CQelPPopupMenu* pMenu, CRect rect) override;
    // The four border strips in the style's floating toolbar border brush,
    // then the four strips two pixels inside them, a pixel short at the
    // corners, in the theme face brush.
    virtual void OnDrawFloatingToolbarBorder(CDC* pDC, CQelPBaseToolBar* pToolBar, CRect rectBorder,
                                             CRect rectBorderSize) override;
    virtual void OnDrawBarGripper(CDC* pDC, CRect rectGripper, BOOL bHorizontal, CQelPBaseControlBar* pBar) override;
    virtual void OnDrawMenuCheck(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, BOOL bHighlighted,
                                 BOOL bIsRadio) override;
    virtual void OnHighlightMenuItem(CDC* pDC, CQelPToolbarMenuButton* pButton, CRect rect, COLORREF& clrText) override;
    // Called by a menu item with a split arrow (bHorizontal then says the
    // item is highlighted): the style's "ButtonBorder" image over two pixels
    // around the left edge when highlighted, else a one-pixel line in the
    // shadow colour. Called by a bar's split menu button (bSplitter): the
    // split line in the menu item border colour, upright on a horizontal bar.
    virtual void OnDrawMenuButtonSeparator(CDC* pDC, CQelPToolbarButton* pButton, CRect rect, BOOL bHorizontal,
                                           BOOL bSplitter) override;
    virtual COLORREF GetHighlightedMenuItemTextColor(CQelPToolbarMenuButton* pButton) override;
    virtual COLORREF GetMenuItemTextColor(CQelPToolbarMenuButton* pButton, BOOL bHighlighted, BOOL bDisabled) override;
    virtual COLORREF GetToolbarButtonTextColor(CQelPToolbarButton* pButton, QelButtonState state) override;
    virtual COLORREF GetDisabledTextColor() override;
    virtual COLORREF OnDrawMenuLabel(CDC* pDC, CRect rect) override;

    // The ribbon's status bar elements and key tips
    // (CQelPVisualManager2007RibbonStatus.cpp): panes, zoom buttons, slider channel
    // and thumb, progress bar with its track, fill and leading edge.
    // bMinus: the zoom-out button (the slider passes TRUE for it).
    virtual void OnDrawRibbonSliderZoomButton(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect, BOOL bMinus,
                                              BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) override;
    virtual void OnDrawRibbonSliderChannel(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect) override;
    virtual void OnDrawRibbonSliderThumb(CDC* pDC, CQelPBaseRibbonElement* pSlider, CRect rect) override;
    virtual void OnDrawRibbonProgressBar(CDC* pDC, CQelPBaseRibbonElement* pProgress, CRect rectProgress,
                                         CRect rectChunk, BOOL bInfiniteMode) override;
    virtual void OnFillProgressCtrlBar(CDC* pDC, CQelPProgressCtrl* pProgressCtrl, CRect rect, int nDotIndex) override;
    // A status bar pane: "STATUS"/"PANE_BUTTON" behind a hot (highlighted or
    // focused) or checked pane, less a pixel on every side; the pane's text
    // colour: the status bar's disabled one, the toolbar's highlighted one
    // when hot, else the status bar's; a disabled pane of the bar's
    // extended area "TextExtendedDisabled".
    virtual COLORREF OnFillRibbonStatusBarPane(CDC* pDC, CQelPRibbonStatusBar* pBar,
                                               CQelPBaseRibbonElement* pPane) override;
    // "BARS"/"STATUSBAR"/"TextNormal".
    virtual COLORREF GetRibbonStatusBarTextColor(CQelPRibbonStatusBar* pBar) override;
    // A status pane's image: 1 when pressed and hot, or checked and not hot;
    // else 0.
    static int GetRibbonStatusPaneImage(BOOL bPressed, BOOL bHot, BOOL bChecked);
    // The key tip's background image and its upper-cased text.
    virtual void OnDrawRibbonKeyTip(CDC* pDC, CQelPBaseRibbonElement* pElement, CRect rect, CString strTip) override;

    // Captions of docking panes, caption bars and mini frames, the outlook
    // bar's scroll buttons, splitter and caption, the tasks pane's scroll
    // buttons (CQelPVisualManager2007Captions.cpp).
    virtual COLORREF OnFillDockingBarCaption(CDC* pDC, CQelPDockingControlBar* pBar, BOOL bActive, CRect rectCaption,
                                             CRect rectButtons) override;
    virtual COLORREF GetCaptionBarTextColor(CQelPCaptionBar* pBar) override;
    virtual void OnDrawCaptionBarBackground(CDC* pDC, CQelPCaptionBar* pBar, CRect rect) override;
    // The XP fill; a message bar's button that is not highlighted answers
    // the menu bar's text colour for a system button, else the menu's.
    virtual COLORREF OnFillCaptionBarButton(CDC* pDC, CQelPCaptionBar* pBar, CRect rect, BOOL bPressed,
                                            BOOL bHighlighted, BOOL bDisabled, BOOL bHasDropDownArrow,
                                            BOOL bIsSysButton) override;
    virtual COLORREF OnFillMiniFrameCaption(CDC* pDC, CRect rect, CQelPMiniFrameWnd* pFrameWnd, BOOL bActive) override;
    // A floating tasks pane's border as a floating toolbar's (the style's
    // border brush outside, the theme face inside); other mini frames keep
    // the XP border.
    virtual void OnDrawMiniFrameBorder(CDC* pDC, CQelPMiniFrameWnd* pFrameWnd, CRect rectBorder,
                                       CRect rectBorderSize) override;
    // A separator task: a one-pixel line through the middle of its
    // rectangle from the group area's light colour to the group border and
    // back; other tasks as the 2003 look draws them.
    virtual void OnDrawTask(CDC* pDC, CQelPTasksPaneTask* pTask, CImageList* pIcons, BOOL bHighlighted,
                            BOOL bSelected) override;
    // A task group's caption: a toolbox page's in its toolbar shades with
    // the expanding box, others in the style's normal or special caption
    // colours (a plain gradient below style type 20, a split one from 20),
    // framed in the group border, with icon, bold name and collapse glyph.
    virtual void OnDrawTasksGroupCaption(CDC* pDC, CQelPTasksPaneGroup* pGroup, BOOL bHighlighted, BOOL bSelected,
                                         BOOL bCanCollapse) override;
    virtual COLORREF OnFillOutlookScrollButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                               COLORREF& clrText) override;
    virtual void OnDrawOutlookScrollButtonBorder(CDC* pDC, CRect& rect, BOOL bHighlighted, BOOL bPressed) override;
    virtual void OnDrawOutlookBarSplitter(CDC* pDC, CRect rect) override;
    // The 2003 caption, in the style's caption text colour.
    virtual void OnFillOutlookCaption(CDC* pDC, CRect rect, COLORREF& clrText) override;
    // An outlook caption button (the page button of the navigation pane's
    // caption) as the 2003 look draws it; one neither hot nor pressed
    // answers the outlook caption text for a button whose last flag is set
    // (the active page's button) and the menu bar text otherwise.
    virtual COLORREF OnDrawOutlookCaptionButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                                BOOL bEnabled) override;
    virtual void OnDrawTasksPaneScrollButton(CDC* pDC, const RECT* pRect, int nBorderSize, int nImageId,
                                             BOOL bHighlighted) override;

    // Bar backgrounds and separators (CQelPVisualManager2007BarFills.cpp):
    // the menu bar's split gradient, popup menus with their image column,
    // status bars with their extended area, the outlook bar's toolbar,
    // toolboxes, the calculator and colour bars of dialogs; the separators of toolbars, popup menus, the
    // ribbon and the ribbon's status bar.
    virtual void OnFillBarBackground(CDC* pDC, CQelPBaseControlBar* pBar, CRect rectClient, CRect rectClip,
                                     BOOL bNCArea) override;
    virtual void OnDrawSeparator(CDC* pDC, CQelPBaseControlBar* pBar, CRect rect, BOOL bHorizontal) override;

    // Popup menus' smaller parts (CQelPVisualManager2007Menus.cpp): the
    // system buttons of a maximised MDI child in the menu bar (their glyphs
    // over the ribbon's small button), the tear-off caption, the resize bar,
    // the scroll buttons, the image column of rarely used items and the
    // show-all item with its height.
    virtual void OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                        BOOL bHighlighted) override;
    virtual void OnDrawTearOffCaption(CDC* pDC, CRect rect, BOOL bIsActive) override;
    virtual void OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) override;
    virtual void OnDrawMenuScrollButton(CDC* pDC, CRect rect, BOOL bIsScrollDown, BOOL bIsHighlighted, BOOL bIsPressed,
                                        BOOL bIsDisabled) override;
    virtual void OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rect) override;
    virtual int GetShowAllMenuItemsHeight(CDC* pDC, const CSize& sizeDefault) override;
    virtual void OnDrawShowAllMenuItems(CDC* pDC, CRect rect, int nState) override;
    // A menu system button's background image: none (-1) when disabled or
    // not highlighted, else 1 when its style says pressed, else 0.
    static int GetMenuSystemButtonBackImage(UINT nStyle, BOOL bHighlighted);

    // The ribbon's caption and menus (CQelPVisualManager2007RibbonCaption.cpp):
    // the caption a ribbon bar draws in place of the frame's (background,
    // quick access toolbar band or, in the scenic look, its two separators,
    // the frame's icon with the bar's caption-icon flag or in the scenic
    // caption, half the bar's icon area right of the caption's left + 2 and
    // 2 pixels lower under composition, and the title), the ribbon's
    // caption buttons, the application button's face, the application menu's
    // panel, border (2010-type styles), separator and buttons, the popup
    // bars' fill, the gallery's side buttons and border, and the check and
    // radio marks of ribbon menus.
    virtual void OnDrawRibbonCaption(CDC* pDC, CQelPRibbonBar* pBar, CRect rectCaption, CRect rectText) override;
    // "TextCenter" of the style.
    virtual BOOL IsRibbonCaptionTextCentered(CQelPRibbonBar* pBar) override;
    // 0 for a style of type 10, else 13; always acts.
    virtual int GetRibbonQuickAccessToolbarOffset() override;
    virtual void OnDrawRibbonCaptionButton(CDC* pDC, CQelPBaseRibbonElement* pButton) override;
    virtual void OnDrawRibbonMainPanelBorder(CDC* pDC, CWnd* pPanel, CRect rect) override;
    virtual void OnFillRibbonMainPanel(CDC* pDC, CWnd* pPanel, CRect rect) override;
    virtual void OnDrawRibbonMainPanelSeparator(CDC* pDC, CQelPBaseRibbonElement* pSeparator, CRect rect) override;
    virtual COLORREF OnFillRibbonMainPanelButton(CDC* pDC, CQelPRibbonButton* pButton) override;
    // The application button's face: image 2 pressed (or dropped down) and
    // hot, 1 hot (highlighted or focused), else 0; in the scenic look the
    // single group button ("BUTTON_GROUP_S") over the button, otherwise
    // "MAIN_BUTTON"'s interior one pixel right and up, at its size, or
    // stretched into a button smaller than the image or when the display is
    // scaled and the image was not. The base look's face outside the bitmap
    // look.
    virtual void OnDrawRibbonMainPanelFrame(CDC* pDC, CQelPRibbonButton* pButton) override;
    virtual void OnFillRibbonPanelMenuBar(CDC* pDC, CWnd* pBar, CRect rect) override;
    // The quick access toolbar's fill below the ribbon: "PANEL"/"QAT" image
    // 0 over the rectangle while the bar shows no caption icon; answers -1.
    // Other buttons groups, and a toolbar standing in the caption (where the
    // caption band draws it), as the 2003 look.
    virtual COLORREF OnDrawRibbonButtonsGroup(CDC* pDC, CQelPBaseRibbonElement* pGroup, CRect rect) override;
    virtual void OnDrawRibbonPaletteIcon(CDC* pDC, CQelPBaseRibbonElement* pIcon) override;
    virtual void OnDrawRibbonPaletteBorder(CDC* pDC, CQelPBaseRibbonElement* pPalette, CRect rect) override;
    virtual void OnDrawRibbonCheckMark(CDC* pDC, CRect rect, BOOL bDisabled) override;
    virtual void OnDrawRibbonRadioMark(CDC* pDC, CRect rect, BOOL bDisabled) override;
    // The right side margin of the caption's quick access toolbar band
    // ("CAPTION"/"QA"), 0 without its image.
    virtual int GetRibbonQuickAccessToolbarRightMargin();
    // The border width of a ribbon popup: the left side margin of the
    // border image its kind takes (the application menu's back in the
    // scenic look; the quick access toolbar's, the mini toolbar's or the
    // panel's border outside menu mode), 0 for a whole category or a panel
    // border without image, else the popup menu border size.
    virtual int GetRibbonPanelMenuBorderSize(CQelPRibbonPanelMenu* pMenu) override;
    // A gallery side button's image: 3 disabled; pressed: 2 when
    // highlighted, else 0; otherwise 1 when highlighted or focused, else 0.
    static int GetRibbonPaletteSideButtonImage(BOOL bHighlighted, BOOL bFocused, BOOL bPressed, BOOL bDisabled);

    // The ribbon's body (CQelPVisualManager2007RibbonBody.cpp): the active
    // category's background (a context category's from its colour set), the
    // category tabs with their separator (a focused tab, and an active hot
    // tab of a context category, from the orange set), the tab row's scroll
    // buttons, panels with their caption bands, captions and launch buttons,
    // and the plain bar fill with its text colour.
    virtual void OnDrawRibbonCategory(CDC* pDC, CQelPRibbonCategory* pCategory, CRect rectCategory) override;
    virtual COLORREF OnDrawRibbonCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, BOOL bIsActive) override;
    virtual COLORREF OnDrawRibbonContextCategoryTab(CDC* pDC, CQelPRibbonTab* pTab, CRect rect,
                                                    int nColorIndex) override;
    // Where a context caption's run of tabs is marked: from the caption's
    // left edge to its separator position over the tab row below it; FALSE
    // when the caption gives no position right of its left edge or the bar
    // has no tab row.
    static BOOL GetContextSeparatorRect(CQelPRibbonTab* pTab, const CRect& rectCaption, CRect& rectSeparator);
    virtual void OnDrawRibbonCategoryScroll(CDC* pDC, CQelPBaseRibbonElement* pScroll) override;
    virtual COLORREF OnDrawRibbonPanel(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectPanel, CRect rectCaption) override;
    virtual void OnDrawRibbonPanelCaption(CDC* pDC, CQelPRibbonPanel* pPanel, CRect rectCaption) override;
    virtual void OnDrawRibbonLaunchButton(CDC* pDC, CQelPBaseRibbonElement* pButton, CQelPRibbonPanel* pPanel) override;
    virtual COLORREF OnFillRibbonBackground(CDC* pDC, CWnd* pWnd, CRect rect) override;
    virtual COLORREF GetRibbonTextColor() override;
    // Draws nothing; the category tabs' normal text colour.
    virtual COLORREF OnDrawGridGroupLine(CDC* pDC, int x1, int x2, int y) override;
    // A category tab's image: 0 normal, 1 hot, 2 pressed and hot, 3 active
    // (also active, pressed and hot), 4 active and hot.
    static int GetRibbonTabImage(BOOL bActive, BOOL bHot, BOOL bPressed);
    // The constant alpha of the tab separator at an opacity in percent:
    // nOpacity * 255 / 100, 255 from 100 up, 0 for none.
    static BYTE GetRibbonTabSeparatorAlpha(int nOpacity);

    // Grid, planner, desktop-alert window and calculator
    // (CQelPVisualManager2007GridPlanner.cpp): header strips and cells (separators full
    // height under the grid's QelGridHeaderFullSeparators), the select-all
    // area, group-by box items, the group back colour, caption rows (the
    // style's brush whatever the display), the selection gradient, the
    // planner's draw flags, time and week bars, selection and separator
    // colours, the alert window's body, calculator keys, display and key
    // text colours.
    virtual BOOL OnDrawGridHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual void OnDrawRowChartHeaderCell(CWnd* pChart, CDC* pDC, const CRect& rect, BOOL bFlag) override;
    // The header strips and the group-by box in the theme's face colour (the
    // row header's a pixel lower), the box's title area left as it is; both
    // answer the theme's text colour.
    virtual void OnFillGridHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual void OnFillGridRowHeaderBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual COLORREF OnFillGridGroupByBoxBackground(CDC* pDC, CRect rect) override;
    virtual COLORREF OnFillGridGroupByBoxTitleBackground(CDC* pDC, CRect rect) override;
    virtual BOOL OnFillGridSelectAllAreaBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual BOOL OnDrawGridGroupByBoxItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual COLORREF GetGridGroupBackColor(CQelPGridCtrl* pGrid) override;
    virtual CBrush* GetGridCaptionBrush(CQelPGridCtrl* pGrid) override;
    virtual void OnFillGridItemSelection(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect) override;
    virtual DWORD GetPlannerDrawFlags() override;
    virtual COLORREF OnFillPlannerTimeBar(CDC* pDC, CQelPPlannerView* pView, CRect rect, COLORREF& clrLine) override;
    virtual void OnFillPlannerWeekBar(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual COLORREF GetPlannerSelectionColor(CQelPPlannerView* pView) override;
    virtual COLORREF GetPlannerSeparatorColor(CQelPPlannerView* pView) override;
    // The twelve colours of a chart of planner rows from a base colour (the
    // style's planner work colour for 0xFF000000): the window colour, white,
    // the base's selected, separator, plain and dark shades, pure blue and
    // pure green lightened, the menu shadow colour; the fifth colour stays
    // as the caller set it.
    virtual void GetRowChartColors(CWnd* pChart, QelRowChartColors& colors, COLORREF clrBase) override;
    // Row header cells between the normal or pressed header colours, the
    // select-all area's sign and frame, group rows (the base fill, the text
    // colour by the grid's focus and look colours) and the grid colour set.
    virtual BOOL OnDrawGridRowHeaderItemBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual void OnDrawGridSortArrow(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bAscending,
                                     BOOL bPressed) override;
    virtual BOOL OnDrawGridSelectAllAreaBorder(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bPressed) override;
    virtual COLORREF OnFillGridGroupBackground(CQelPGridCtrl* pGrid, CDC* pDC, CRect rect, BOOL bSelected) override;
    virtual BOOL GetGridColorTheme(CQelPGridCtrl* pGrid, QelP_GRID_COLOR_DATA& colors) override;
    // Planner captions (today's in the style's two split gradients and its
    // border, the others in tints of the view's planner colour), caption
    // text, appointment cells under the two drawing options SetPlannerCellState
    // keeps, the appointment time colour, headers, header panes of month
    // views and the all-day band.
    virtual COLORREF OnFillPlannerCaption(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                          BOOL bIsSelected, BOOL bNoLine, BOOL bFlag) override;
    virtual void OnDrawPlannerCaptionText(CDC* pDC, CQelPPlannerView* pView, CRect rect, CString strText,
                                          COLORREF clrText, int nAlign, BOOL bHighlight) override;
    virtual void OnFillPlannerCell(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bFlag) override;
    virtual COLORREF GetPlannerAppointmentTimeColor(CQelPPlannerView* pView, BOOL bSelected, BOOL bShort,
                                                    DWORD dwDrawFlags) override;
    // A view's colour for a pair of flags (working and hour for its hour and
    // row lines): the view's planner colour made paler by the pair, as
    // MakePlannerColor does; the appointment cells and the all-day band are
    // filled with two of its answers.
    virtual COLORREF GetPlannerHourLineColor(CQelPPlannerView* pView, BOOL bWorking, BOOL bHour) override;
    virtual void OnDrawPlannerHeader(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual void OnDrawPlannerHeaderPane(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual void OnFillPlannerHeaderAllDay(CDC* pDC, CQelPPlannerView* pView, CRect rect) override;
    virtual void OnDrawPlannerHeaderAllDayItem(CDC* pDC, CQelPPlannerView* pView, CRect rect, BOOL bIsToday,
                                               BOOL bIsSelected) override;
    // The four colours of a caption that is not today's, from the view's
    // planner colour: split captions (bSplit) in the order of a split
    // gradient across, the others in that of a split gradient upright.
    static void GetPlannerCaptionColors(COLORREF clrBase, BOOL bSplit, COLORREF (&clrs)[4]);
    virtual void OnFillPopupWindowBackground(CDC* pDC, CRect rect) override;
    virtual COLORREF OnFillPopupWindowCaption(CDC* pDC, CRect rect, CQelPPopupWindow* pPopupWnd) override;
    // The outlook bar's caption text colour ("OUTLOOK"/"CAPTION").
    virtual COLORREF GetPopupWindowCaptionTextColor(CQelPPopupWindow* pPopupWnd, BOOL bActive) override;
    virtual BOOL OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* pButton, int nState) override;
    virtual BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect, CQelPCalculator* pCalculator) override;
    virtual COLORREF GetCalculatorButtonTextColor(BOOL bIsUserCommand, int nCommand) override;
    // A calculator key's image in state nState (1 pressed, 2 highlighted):
    // with the style's own key image 2 + (2 pressed, 1 highlighted), else 2
    // for commands from 100, 1 for commands 1-16 and 50-59, 0 for the rest;
    // with the ribbon's push button 2 pressed, 1 highlighted, else 0.
    static int GetCalculatorKeyImage(BOOL bOwnImage, int nState, UINT nCommand);

    // Tab windows (CQelPVisualManager2007Tabs.cpp): the strip's background
    // and flat and 3-D tabs, the mirrored renderer for tabs at the bottom;
    // tab windows that are not of a plain style keep the 2003 drawing.
    virtual void OnEraseTabsArea(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CQelPBaseTabWnd* pTabWnd) override;
    // The fill behind a 3-D tab from the 3-D renderer (its mirrored copy at
    // the bottom), image by GetTabAreaImage; a pressed or hot strip button's
    // frame in the theme's dark shadow; the frame area of flat windows (the
    // window colour and, for tabs at the top, a line in the flat "Black"
    // below the strip; 3-D windows leave it to the caller); the style's
    // frame colours over the 2003 ones; the icon offset of flat and 3-D tabs.
    virtual void OnFillTabArea(CDC* pDC, CRect rectFill, CBrush* pbrFill, int iTab, BOOL bIsActive,
                               CQelPBaseTabWnd* pTabWnd) override;
    virtual void OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CQelPButton* pButton, UINT uiState,
                                        CQelPBaseTabWnd* pTabWnd) override;
    virtual BOOL OnEraseTabsFrame(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd) override;
    // A centred tab's marker dot, for a tab without a background colour in
    // a tab window that is not a dialog control: shape 0 the round marker
    // ("TAB_DOT_E") at its size, shape 1 the square one ("TAB_DOT_R")
    // stretched, image GetTabDotImage; other shapes draw nothing. Answers
    // the image.
    virtual int OnDrawTabDot(CDC* pDC, CQelPBaseTabWnd* pTabWnd, int nShape, const RECT* pRect, int iTab,
                             BOOL bIsActive, BOOL bHighlighted) override;
    // The marker dot's image: 1 for a hot tab, else 2 for the active tab
    // and 0 for the others.
    static int GetTabDotImage(BOOL bActive, BOOL bHot) { return bHot ? 1 : (bActive ? 2 : 0); }
    // A pressed or hot strip button of a 3-D tab window (not slanted,
    // compact slanted or rounded; no coloured tab): the strip behind it,
    // clipped to the button, then the toolbar button image 2 when pressed,
    // else 1. Other buttons as the 2003 look erases them.
    virtual void OnEraseTabsButton(CDC* pDC, CRect rect, CQelPButton* pButton, CQelPBaseTabWnd* pTabWnd) override;
    virtual void GetTabFrameColors(CQelPBaseTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                   COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                   COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) override;
    virtual int GetTabImageOffset(CQelPBaseTabWnd* pTabWnd) override;
    // A tab's text colour: its own, else for a tab without a background
    // colour in a window not of the slanted style the style's active or
    // inactive tab text; QelNoColor (the caller's default) otherwise, in
    // dialog-control and pointer-style windows and outside the bitmap look.
    virtual COLORREF GetTabTextColor(CQelPBaseTabWnd* pTabWnd, int iTab, BOOL bIsActive) override;
    // A strip button's glyph: highlighted, over the highlight fill and
    // framed in the menu item border; else in silver when the text colour
    // of the tab whose content is drawn (a flat tab's from the style's flat
    // texts) is light in every channel (101 and up), black otherwise (the
    // black of dialog controls in a dialog-control window); in a
    // pointer-style window in the variant the theme face asks for.
    virtual void OnDrawTabButtonImage(CDC* pDC, CRect rect, CQelPBaseTabWnd* pTabWnd, int nImageId, BOOL bHighlighted,
                                      BOOL bPressed, BOOL bDisabled) override;
    // The 3-D tab fill's image for a style type: below 20 the active tab 2
    // (3 hot) and a hot other tab 0, else none (-1); from 20 the active tab
    // 3 (4 hot), others 0 (1 hot).
    static int GetTabAreaImage(int nStyleType, BOOL bActive, BOOL bHot);
    // A tab window of the flat or 3-D style none of whose tabs has a colour
    // of its own (own or automatic).
    static BOOL IsPlainStyleTabWnd(const CQelPBaseTabWnd* pTabWnd);

    // List and tree colours, push and pin buttons, the MDI client area,
    // smart docking and the colour sets (CQelPVisualManager2007Panes.cpp).
    // The smart-docking style always acts; each colour set is the inherited
    // one with the style's entries.
    // A list's background is the theme-light brush and its text the theme
    // text; a selected item takes the ribbon edit button's highlighted start
    // colour and the toolbar's highlighted text, others the theme light and
    // text colours. A tree's selected item takes that colour only while the
    // tree has the focus, else the theme shadow; outside the bitmap look a
    // tree has no colours of the look's (QelNoColor).
    virtual HBRUSH GetListControlBrush(CQelPListCtrl* pListCtrl) override;
    virtual COLORREF GetListControlTextColor(CQelPListCtrl* pListCtrl) override;
    virtual COLORREF GetListItemBackColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) override;
    virtual COLORREF GetListItemTextColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) override;
    virtual COLORREF GetTreeControlFillColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    virtual COLORREF GetTreeControlTextColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    // A list box's items are 4 DPI-scaled pixels higher.
    virtual int GetListBoxItemExtraHeight(CQelPListBox* pListBox) override;
    // A separator control: two lines, the theme shadow then the theme light;
    // nothing outside the bitmap look.
    virtual void OnDrawSeparatorLine(CDC* pDC, CWnd* pWndStatic, CRect rect, BOOL bHorz) override;
    // A link: the hot text colour while hot, else the button text colour.
    virtual COLORREF GetLinkTextColor(BOOL bHot) override;
    // A task dialog's main instruction: the theme text colour.
    virtual COLORREF GetMainInstructionTextColor(CWnd* pDlg) override;
    // Dialogs: the "GLOBALS"/"DlgBackColor" brush, filled over the
    // rectangle (TRUE); the inherited brush and fill without that brush.
    virtual CBrush* GetDlgBackBrush(CWnd* pDlg) override;
    virtual BOOL OnFillDialogBackground(CDC* pDC, CWnd* pDlg, CRect rect) override;
    // The button area of task-dialog-style dialogs: the "DlgButtonsAreaColor"
    // brush, its line in the theme dark shadow.
    virtual CBrush* GetDialogButtonsAreaBrush(CWnd* pDlg, COLORREF* pclrLine) override;
    // Status bar panes: the "PANEBORDER" image right of each pane (none for
    // borderless panes and the stretching pane beside an extended area); the
    // "SIZEBOX" image in the grip's bottom right corner.
    virtual void OnDrawStatusBarPaneBorder(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectPane, UINT nID,
                                           UINT nStyle) override;
    virtual void OnDrawStatusBarSizeBox(CDC* pDC, CQelPStatusBar* pStatusBar, CRect rectSizeBox) override;
    // A dialog's size grip: the status bar's for a library dialog drawn
    // through the look, else the 2003 look's status bar grip.
    virtual void OnDrawDialogSizeBox(CDC* pDC, CWnd* pDlg, CRect rect) override;
    // Status bar panes' texts: "STATUSBAR"/"TextDisabled" for a disabled pane, else
    // the pane's own colour or "STATUSBAR"/"TextNormal".
    virtual COLORREF GetStatusBarPaneTextColor(CQelPStatusBar* pStatusBar, const QelStatusBarPaneInfo* pPane) override;
    // Header items of headers drawn through the look: the "HEADER" colours by
    // state; QelNoColor for the text of other headers.
    virtual COLORREF GetHeaderCtrlTextColor(CQelPHeaderCtrl* pCtrl, BOOL bIsPressed, BOOL bIsHighlighted) override;
    virtual void OnDrawHeaderCtrlBorder(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                        BOOL bIsHighlighted) override;
    // Combo and edit frames one pixel inside the rectangle, in the "COMBO" or
    // "EDIT" border of the state; the inherited frame without that colour.
    virtual void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                   CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                  CQelPToolbarEditBoxButton* pButton) override;
    // The date-time control's drop button: framed in the combo drop button's
    // border of the state (when it has one), its gradient inside, the down
    // arrow centred (grey when disabled).
    virtual void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed, BOOL bHighlighted,
                                          CQelPDateTimeCtrl* pCtrl = NULL) override;
    // A slider's channel: the toolbar separator's two lines along it; with
    // a selection range, the toolbar's light colour with the selection in
    // the slider's colour (the toolbar's dark one when disabled), framed.
    virtual void OnDrawSliderChannel(CDC* pDC, CQelPSliderCtrl* pSlider, BOOL bVert, CRect rect,
                                     BOOL bOnGlass) override;
    // A property sheet: a split gradient, in the active caption colours under
    // the blue style, else between the theme highlight and light colours.
    virtual void OnErasePropertySheetBackground(CDC* pDC, CQelPPropertySheet* pSheet, CRect rect,
                                                int& nSeparatorKind) override;
    // A check box glyph: the ribbon check box image with a pixel each side.
    virtual CSize GetCheckBoxSize() override;
    // Tooltips: the style's "TOOLTIP" parameters when it gave them.
    virtual BOOL GetToolTipInfo(QelToolTipParams& params, UINT nType) override;
    // The ribbon's caption: the caption font made from the system's.
    virtual CFont* GetRibbonCaptionFont() override;
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) override;
    // A combo's drop button: the "COMBO"/"BUTTON" image (3 disabled, 2
    // dropped, 1 hot, else 0) a pixel larger at the top, right and bottom,
    // or without it the button's gradient and border of the state; then the
    // down arrow, grey when disabled, above the bottom two pixels.
    virtual void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                       CQelPToolbarComboBoxButton* pButton) override;
    // List-box and combo items: the ribbon's small button image (2 selected,
    // 1 selected and hot, else 0), or flat rectangles in the ribbon edit
    // button's colours for items lower than the image (list boxes: than its
    // two corners); a disabled list-box item in the ribbon edit button's
    // disabled colours. A combo item neither hot nor selected takes the
    // window colours. Answer the item's text colour.
    virtual COLORREF OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect, BOOL bIsFocused,
                                       BOOL bIsSelected) override;
    virtual COLORREF OnFillComboBoxItem(CDC* pDC, CQelPComboBox* pComboBox, int nIndex, CRect rect, BOOL bIsFocused,
                                        BOOL bIsSelected) override;
    // A spin control's halves (upper/right first): a pressed or hot half in
    // the combo drop button's colours of the state, others as the check-mark
    // box; the arrows grey when the control is disabled.
    virtual void OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                   CQelPSpinButtonCtrl* pSpinCtrl) override;
    // A popup menu bar's control border: the ribbon group box frame; other
    // windows the inherited border.
    virtual void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) override;
    // A group box: the ribbon group box frame from half the caption's height
    // down, with the caption's place cut out, and the caption centred in it.
    virtual void OnDrawGroup(CDC* pDC, CQelPGroup* pGroup, CRect rect, CString strCaption) override;
    // A slider thumb: the "SLIDER" thumb image of the orientation and tick
    // sides (3 disabled, 2 pressed, 1 hot, else 0), when the rectangle is
    // larger than the image's side margins.
    virtual void OnDrawSliderThumb(CDC* pDC, CQelPSliderCtrl* pSlider, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                   BOOL bDisabled, BOOL bVert, BOOL bLeftTop, BOOL bRightBottom,
                                   BOOL bOnGlass) override;
    // Scroll bars (CQelPVisualManager2007Bars.cpp), from the "SCROLLBAR"
    // images of the bar's direction: set 1 for scroll bars of style 2, else
    // set 2. The thumb: the track image, then (enabled) its own image and
    // its grip; an arrow button: the track image, then (enabled) its button
    // image and the arrow; the track: its image, 1 while pressed. Outside
    // the bitmap look nothing is drawn.
    virtual void OnScrollBarDrawThumb(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                      BOOL bPressed, BOOL bDisabled) override;
    virtual void OnScrollBarDrawButton(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                       BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    virtual void OnScrollBarFillBackground(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                           BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    // The image set of a scroll bar: 0 ("_1") for scroll bars of style 2,
    // else 1 ("_2").
    static int GetScrollBarImageSet(const CQelPScrollBar* pScrollBar);
    // An edit's browse button: the ribbon push button (image 2 pressed, 1 hot,
    // 6 disabled, else 0) over the window colour (the button face when
    // disabled); the inherited button for edits not drawn through the look.
    virtual BOOL OnDrawBrowseButton(CDC* pDC, CRect rect, CQelPEdit* pEdit, int nState, COLORREF& clrText) override;
    // An edit's clear button: the ribbon edit's colour, with the ribbon
    // combo's drop button image over it while hot (2 pressed, else 1).
    virtual void OnDrawClearButtonBorder(CDC* pDC, CQelPButton* pButton, CRect rect) override;
    // bDisabled (the last argument) draws the pin with alpha 100. The pin
    // strip, and the size answered for it, follow the screen's scale.
    virtual void OnDrawPinButton(CDC* pDC, const RECT* pRect, BOOL bPinned, BOOL bOnLight, int nValue1, int nValue2,
                                 BOOL bDisabled) override;
    virtual CSize GetListImageSize(int nValue) override;
    // Resamples the pin strip to the screen's scale once, while scaling is
    // on and the strip is at its own size.
    void ScalePinImages();
    virtual BOOL OnEraseMDIClientArea(CDC* pDC, CRect rect) override;
    virtual COLORREF GetMDIClientBackColor(CWnd* pWndClient) override;
    // The style's main client area colour while the bitmap look is active.
    virtual COLORREF GetPrintPreviewBackColor(CWnd* pView) override;
    virtual int GetSmartDockingStyle() override;
    virtual void GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) override;
    virtual void GetVisualObjectColors(QelVisualObjectColors& colors) override;
    virtual void GetGaugeColorScheme(QelGaugeColorScheme& scheme) override;
    virtual void GetLinearGaugeColorScheme(QelLinearGaugeColorScheme& scheme) override;
    virtual void GetWinUITilesColors(QelPWinUITilesColors& colors) override;
    // A push button's image: 6 disabled; else 3 checked, 5 a default button
    // neither focused nor hot, 0 otherwise, and for a hot or focused button
    // 2 when pressed while hot, else that image + 1.
    static int GetPushButtonImage(BOOL bDisabled, BOOL bChecked, BOOL bDefault, BOOL bHot, BOOL bFocused,
                                  BOOL bPressed);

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
    // Saturation and value scaled by dblSaturation and dblValue, each at
    // most 1.0.
    static COLORREF ScalePlannerColor(COLORREF clr, double dblSaturation, double dblValue);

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
    // A caption button: its background (state 1 pressed, 2 highlighted) and
    // its glyph for the system command (SC_CLOSE, SC_MINIMIZE, SC_MAXIMIZE,
    // SC_RESTORE, SC_CONTEXTHELP); a button too small for the normal glyph
    // takes the small set. TRUE when a glyph was drawn.
    virtual BOOL DrawCaptionSystemButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState, BOOL bSmall, BOOL bActive,
                                         BOOL bMDI, BOOL bEnabled);
    // A caption's title and document parts, each in its colour (clrText,
    // when not QelNoColor, for both); rectText ends at the text's end.
    virtual void DrawCaptionTitleText(CDC* pDC, CRect& rectText, const CString& strTitle, const CString& strDocument,
                                      BOOL bPrefix, BOOL bActive, BOOL bIsRTL, BOOL bCentered, BOOL bGlass,
                                      int nGlowSize, COLORREF clrText);
    // The caption of an owner-drawn frame or dialog, composed off-screen:
    // background, icon, caption buttons and title.
    virtual void OnDrawNcCaption(CDC* pDC, CRect rectCaption, DWORD dwStyle, DWORD dwStyleEx, const CString& strTitle,
                                 const CString& strDocument, HICON hIcon, BOOL bPrefix, BOOL bActive, BOOL bTextCenter,
                                 const CObList& lstSysButtons);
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
    // "EDIT": edit border and selection colours.
    virtual BOOL ReadStyleEdit(const CString& strItem);
    // "COMBO": combo border colours and its drop button.
    virtual BOOL ReadStyleCombo(const CString& strItem);
    // "TASK": the tasks pane's gradients, groups and scroll buttons.
    virtual BOOL ReadStyleTaskPane(const CString& strItem);
    // "TABS": tab texts, the 3-D and flat tab images and colour sets, dots.
    virtual BOOL ReadStyleTabs(const CString& strItem);
    // "HEADER": header control gradients, borders and texts per state.
    virtual BOOL ReadStyleHeader(const CString& strItem);
    // "RIBBON": the ribbon's images and colours, the context colour sets.
    virtual BOOL ReadStyleRibbon(const CString& strItem);
    // "PLANNER": working hours, the area outside the days, today's cell.
    virtual BOOL ReadStylePlanner(const CString& strItem);
    // "GRID": grid headers, expand boxes, group lines and the colour set.
    virtual BOOL ReadStyleGrid(const CString& strItem);
    // "OUTLOOK": the outlook bar's images and texts.
    virtual BOOL ReadStyleOutlook(const CString& strItem);
    // The "OUTLOOK" texts alone: the caption's and the page buttons' three.
    void ReadStyleOutlookTexts(const CString& strItem);
    // "POPUP": the desktop-alert window's gradient.
    virtual BOOL ReadStylePopup(const CString& strItem);
    // "SLIDER": the six slider thumbs.
    virtual BOOL ReadStyleSlider(const CString& strItem);
    // "CALCULATOR": the calculator's buttons and texts.
    virtual BOOL ReadStyleCalculator(const CString& strItem);

    // The border colour of the grid's offset area: the style's
    // "GRID"/"COLORS"/"OFFSET_COLORS" border; outside the bitmap look the
    // window text colour in high contrast, else the theme's shadow.
    virtual COLORREF GetGridOffsetBorderColor(CQelPGridCtrl* pGrid);

    // The renderers and image lists the style fills, every one once.
    void GetStyleImages(CArray<CQelPControlRenderer*, CQelPControlRenderer*>& renderers,
                        CArray<CQelPToolBarImages*, CQelPToolBarImages*>& images);
    // The bitmap caches of the look, every one once.
    void GetStyleCaches(CArray<CQelPBitmapCache*, CQelPBitmapCache*>& caches);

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

    // "EDIT"
    COLORREF m_clrEditBorder;             // "BorderNormal", -1 none
    COLORREF m_clrEditBorderHighlighted;  // "BorderHighlighted"
    COLORREF m_clrEditBorderDisabled;     // "BorderDisabled"
    COLORREF m_clrEditSelection;          // "Selection"

    // The colours of a drop button: gradient and border per state.
    struct DropButtonColors {
        COLORREF clrStartNormal, clrFinishNormal;  // "GradientStartNormal", "GradientFinishNormal"
        COLORREF clrStartHighlighted, clrFinishHighlighted;
        COLORREF clrStartDisabled, clrFinishDisabled;
        COLORREF clrStartPressed, clrFinishPressed;
        COLORREF clrBorderNormal;  // "BtnBorderNormal"
        COLORREF clrBorderHighlighted;
        COLORREF clrBorderDisabled;
        COLORREF clrBorderPressed;
        DropButtonColors();
    };

    // "COMBO"
    COLORREF m_clrComboBorder;               // "BorderNormal", -1 none
    COLORREF m_clrComboBorderHighlighted;    // "BorderHighlighted"
    COLORREF m_clrComboBorderDisabled;       // "BorderDisabled"
    COLORREF m_clrComboBorderPressed;        // "BorderPressed"
    COLORREF m_clrComboSelection;            // "Selection"
    DropButtonColors m_ComboBtn;             // "BUTTON"
    CQelPControlRenderer m_ctrlComboBoxBtn;  // "BUTTON"/"IMAGE"

    // "TASK": groups, ordinary first, then special.
    enum { TaskGroupNormal = 0, TaskGroupSpecial = 1, TaskGroupKinds = 2 };
    COLORREF m_clrTaskCaptionHighlightedDark[TaskGroupKinds];   // "CAPTION"/"DarkHighlighted"
    COLORREF m_clrTaskCaptionHighlightedLight[TaskGroupKinds];  // "CAPTION"/"LightHighlighted"
    COLORREF m_clrTaskCaptionText[TaskGroupKinds];              // "CAPTION"/"TextNormal"
    COLORREF m_clrTaskCaptionTextHighlighted[TaskGroupKinds];   // "CAPTION"/"TextHighlighted"
    CQelPControlRenderer m_ctrlTaskScrollBtn;                   // "SCROLL_BUTTON"

    // The colours a kind of tab window draws with ("TABS"/"3D", "TABS"/"FLAT").
    struct TabColors {
        COLORREF clrFace, clrBlack, clrDark, clrDarkShadow, clrLight, clrHighlight;  // QelStyleColorUnset: none
        COLORREF clrTextActive, clrTextInactive, clrTextHighlighted;                 // -1 none
        TabColors();
    };

    // "TABS"
    enum { TabDotEllipse = 0, TabDotRectangle = 1, TabDots = 2 };
    COLORREF m_clrTabTextActive;                 // "TextColorActive", -1 none
    COLORREF m_clrTabTextInactive;               // "TextColorInactive"
    COLORREF m_clrTabTextHighlighted;            // "TextColorHighlighted"
    TabColors m_Tab3D;                           // "3D"
    TabColors m_TabFlat;                         // "FLAT"
    CQelPControlRenderer m_ctrlTab3D[2];         // "3D"/"BUTTON": plain, mirrored
    CQelPControlRenderer m_ctrlTabFlat[2];       // "FLAT"/"BUTTON": plain, mirrored
    CPen m_penTabFlatInner[2];                   // "FLAT"/"BorderInnerNormal", "BorderInnerActive"
    CPen m_penTabFlatOuter[2];                   // "FLAT"/"BorderOuterNormal", "BorderOuterActive"
    CQelPControlRenderer m_ctrlTabDot[TabDots];  // "DOT"/"ELLIPSE", "DOT"/"RECTANGLE"

    // The colours of a header item in one state.
    struct HeaderColors {
        COLORREF clrStart, clrFinish, clrBorder;  // gradient and border
        COLORREF clrText;                         // -1 none
        HeaderColors();
    };

    // "HEADER": normal, highlighted, pressed.
    enum { HeaderNormal = 0, HeaderHighlighted = 1, HeaderPressed = 2, HeaderStates = 3 };
    HeaderColors m_Header[HeaderStates];

    // "RIBBON"
    // Text colours of a ribbon part: normal, highlighted, disabled.
    struct RibbonTexts {
        COLORREF clrNormal, clrHighlighted, clrDisabled;
        RibbonTexts();
    };
    CQelPControlRenderer m_ctrlRibbonCategoryBack;        // "CATEGORY"/"BACK"
    CQelPControlRenderer m_ctrlRibbonCategoryTab;         // "CATEGORY"/"TAB"/"BUTTON"
    RibbonTexts m_RibbonCategoryTabText;                  // "CATEGORY"/"TAB" texts
    COLORREF m_clrRibbonCategoryTabTextActive;            // "CATEGORY"/"TAB"/"TextActive", -1 none
    CQelPControlRenderer m_ctrlRibbonCategoryTabSep;      // "CATEGORY"/"TAB_SEPARATOR"
    CQelPControlRenderer m_ctrlRibbonCategoryBtnPage[2];  // "CATEGORY"/"BUTTON_PAGE_L", "BUTTON_PAGE_R"
    CQelPControlRenderer m_ctrlRibbonPanelBackTop;        // "PANEL"/"BACK"/"TOP"
    CQelPControlRenderer m_ctrlRibbonPanelBackBottom;     // "PANEL"/"BACK"/"BOTTOM"
    CQelPControlRenderer m_ctrlRibbonBtnLaunch;           // "PANEL"/"CAPTION"/"LAUNCH_BTN"
    CQelPToolBarImages m_RibbonBtnLaunchIcon;             // "PANEL"/"CAPTION"/"LAUNCH_ICON"
    RibbonTexts m_RibbonPanelCaptionText;                 // "PANEL"/"CAPTION" texts (no disabled one)
    CQelPToolBarImages m_RibbonPanelSeparator;            // "PANEL"/"SEPARATOR"
    CQelPControlRenderer m_ctrlRibbonPanelQAT;            // "PANEL"/"QAT"
    // "PANEL"/"BUTTONS"
    enum {
        RibbonGroupFirst = 0,
        RibbonGroupMiddle = 1,
        RibbonGroupLast = 2,
        RibbonGroupSingle = 3,
        RibbonGroupPlaces = 4
    };
    CQelPControlRenderer m_ctrlRibbonBtnGroup[RibbonGroupPlaces];  // "BUTTON_GROUP_F", "_M", "_L", "_S"
    // "BUTTON_GROUPMENU_F_C", "_F_M", "_M_C", "_M_M", "_L_C", "_L_M": first,
    // middle, last; command part, then menu part.
    CQelPControlRenderer m_ctrlRibbonBtnGroupMenu[3][2];
    CQelPControlRenderer m_ctrlRibbonBtnNormal[2];       // "BUTTON_NORMAL_S", "BUTTON_NORMAL_B"
    CQelPControlRenderer m_ctrlRibbonBtnDefault;         // "BUTTON_DEFAULT"
    CQelPControlRenderer m_ctrlRibbonBtnDefaultIcon;     // "BUTTON_DEFAULT_ICON"
    CQelPToolBarImages m_RibbonBtnDefaultImage;          // "BUTTON_DEFAULT_IMAGE"
    CQelPControlRenderer m_ctrlRibbonBtnDefaultQAT;      // "BUTTON_DEFAULT_QAT"
    CQelPControlRenderer m_ctrlRibbonBtnDefaultQATIcon;  // "BUTTON_DEFAULT_QAT_ICON", read without a QAT image
    CQelPControlRenderer m_ctrlRibbonBtnMenuH[2];        // "BUTTON_MENU_H_C", "BUTTON_MENU_H_M"
    CQelPControlRenderer m_ctrlRibbonBtnMenuV[2];        // "BUTTON_MENU_V_C", "BUTTON_MENU_V_M"
    CQelPControlRenderer m_ctrlRibbonBtnCheck;           // "BUTTON_CHECK"
    CQelPControlRenderer m_ctrlRibbonBtnRadio;           // "BUTTON_RADIO"
    CQelPControlRenderer m_ctrlRibbonBtnPush;            // "BUTTON_PUSH"
    CQelPControlRenderer m_ctrlRibbonBtnGroupBox;        // "BUTTON_GROUP"
    CQelPControlRenderer m_ctrlRibbonBtnPalette[3];      // "BUTTON_PNL_T", "BUTTON_PNL_M", "BUTTON_PNL_B"
    RibbonTexts m_RibbonBtnText;                         // "PANEL"/"BUTTONS" texts
    // "PANEL"/"EDIT"
    COLORREF m_clrRibbonEdit[4];                   // "Normal", "Highlighted", "Disabled", "Pressed"
    COLORREF m_clrRibbonEditBorder;                // "BorderNormal"
    COLORREF m_clrRibbonEditBorderHighlighted;     // "BorderHighlighted"
    COLORREF m_clrRibbonEditBorderDisabled;        // "BorderDisabled"
    COLORREF m_clrRibbonEditBorderPressed;         // "BorderPressed"
    COLORREF m_clrRibbonEditSelection;             // "Selection"
    DropButtonColors m_RibbonEditBtn;              // "BUTTON"
    CQelPControlRenderer m_ctrlRibbonComboBoxBtn;  // "BUTTON"/"IMAGE"
    RibbonTexts m_RibbonPanelText;                 // "PANEL" texts (no disabled one)
    // "CONTEXT"
    CQelPControlRenderer m_ctrlRibbonContextPanelBackTop;     // "PANEL"/"BACK"/"TOP"
    CQelPControlRenderer m_ctrlRibbonContextPanelBackBottom;  // "PANEL"/"BACK"/"BOTTOM"
    RibbonTexts m_RibbonContextPanelCaptionText;              // "PANEL"/"CAPTION" texts
    RibbonTexts m_RibbonContextPanelText;                     // "PANEL" texts
    CQelPControlRenderer m_ctrlRibbonContextSeparator;        // "SEPARATOR"

    // One ribbon context colour (red ... violet): its images, texts and the
    // caches of its scaled tab and caption images, made and dropped together.
    class CContextColorSet {
    public:
        CContextColorSet();
        CQelPControlRenderer m_ctrlCaption;     // "<colour prefix>CAT_CAPTION"
        CQelPControlRenderer m_ctrlBack;        // "CAT_BACK"
        CQelPControlRenderer m_ctrlTab;         // "CAT_TAB"
        CQelPControlRenderer m_ctrlBtnDefault;  // "BTN_DEF"
        COLORREF m_clrCaptionText;              // -1 none
        COLORREF m_clrText;                     // tab text: normal
        COLORREF m_clrTextHighlighted;          // ... highlighted
        COLORREF m_clrTextActive;               // ... active
        CQelPBitmapCache m_cacheBack;           // scaled back images
        CQelPBitmapCache m_cacheBtnDefault;     // scaled default-button images
    private:
        CContextColorSet(const CContextColorSet&) = delete;
        CContextColorSet& operator=(const CContextColorSet&) = delete;
    };
    enum { RibbonContextColors = 7 };
    CContextColorSet m_ContextColors[RibbonContextColors];

    CQelPControlRenderer m_ctrlRibbonBtnMain;          // "MAIN_BUTTON"
    COLORREF m_clrRibbonMainBack;                      // "MAIN"/"Bkgnd" (QelStyleColorUnset while unread)
    CBrush m_brRibbonMainBack;                         // solid m_clrRibbonMainBack
    CQelPControlRenderer m_ctrlRibbonMainPanel;        // "MAIN"/"BACK"
    CQelPControlRenderer m_ctrlRibbonMainPanelBorder;  // "MAIN"/"BORDER"
    CQelPControlRenderer m_ctrlRibbonBtnMainPanel;     // "MAIN"/"BUTTON"
    CQelPControlRenderer m_ctrlRibbonCaptionQA;        // "CAPTION"/"QA"
    CQelPControlRenderer m_ctrlRibbonCaptionQAGlass;   // "CAPTION"/"QA_GLASS"
    CQelPControlRenderer m_ctrlRibbonBtnStatusPane;    // "STATUS"/"PANE_BUTTON"
    // "STATUS"/"SLIDER": "THUMB", "THUMB_H", "THUMB_T", "THUMB_R", "THUMB_V", "THUMB_L".
    enum { RibbonSliderThumbs = 6 };
    CQelPControlRenderer m_ctrlRibbonSliderThumb[RibbonSliderThumbs];
    CQelPControlRenderer m_ctrlRibbonSliderBtnPlus;   // "STATUS"/"SLIDER"/"PLUS"
    CQelPControlRenderer m_ctrlRibbonSliderBtnMinus;  // "STATUS"/"SLIDER"/"MINUS"
    // "STATUS"/"PROGRESS": "BACK", "NORMAL", "NORMAL_EXT", "INFINITY"; horizontal, then vertical.
    enum {
        RibbonProgressBack = 0,
        RibbonProgressNormal = 1,
        RibbonProgressNormalExt = 2,
        RibbonProgressInfinity = 3,
        RibbonProgressParts = 4
    };
    CQelPControlRenderer m_ctrlRibbonProgress[RibbonProgressParts];
    CQelPControlRenderer m_ctrlRibbonProgressVert[RibbonProgressParts];
    CQelPControlRenderer m_ctrlRibbonBorderQAT;     // "BORDERS"/"QAT"
    CQelPControlRenderer m_ctrlRibbonBorderFloaty;  // "BORDERS"/"FLOATY"
    CQelPControlRenderer m_ctrlRibbonBorderPanel;   // "BORDERS"/"PANEL"
    CQelPControlRenderer m_ctrlRibbonKeyTip;        // "KEYTIP"/"BACK"
    COLORREF m_clrRibbonKeyTipText;                 // "KEYTIP"/"TextNormal", -1 none
    COLORREF m_clrRibbonKeyTipTextDisabled;         // "KEYTIP"/"TextDisabled", -1 none
    COLORREF m_clrRibbonHyperlink[2];               // "HYPERLINK"/"Inactive", "Active", -1 none
    COLORREF m_clrRibbonStatusbarHyperlink[2];      // "HYPERLINK"/"StatusbarInactive", "StatusbarActive"

    // The ribbon's bitmap caches: the group buttons (first, middle, last,
    // single), the six parts of the group split buttons (as
    // m_ctrlRibbonBtnGroupMenu), the collapsed panel's button, the category
    // background, the panel body and caption band, and the same two of
    // context panels. The context colour sets hold two caches each.
    CQelPBitmapCache m_cacheRibbonBtnGroup[RibbonGroupPlaces];
    CQelPBitmapCache m_cacheRibbonBtnGroupMenu[3][2];
    CQelPBitmapCache m_cacheRibbonBtnDefault;
    CQelPBitmapCache m_cacheRibbonCategoryBack;
    CQelPBitmapCache m_cacheRibbonPanelBack[2];         // top, bottom
    CQelPBitmapCache m_cacheRibbonContextPanelBack[2];  // top, bottom

    // "PLANNER"
    CBrush m_brPlannerWork;       // solid "WorkColor" (the 2003 look's clrPlannerDefaultBack)
    COLORREF m_clrPlannerNcArea;  // "NcAreaColor"
    COLORREF m_clrPlannerNcLine;  // "NcLineColor"
    COLORREF m_clrPlannerNcText;  // "NcTextColor"
    COLORREF
    m_clrPlannerTodayCaption[4];       // "TODAY"/"Caption1Start", "Caption1Finish", "Caption2Start", "Caption2Finish"
    COLORREF m_clrPlannerTodayBorder;  // "TODAY"/"BorderColor"

    // "GRID"
    // The select-all area of a grid header in one state.
    struct GridAllAreaColors {
        COLORREF clrBackStart, clrBackFinish;  // "...BackStart", "...BackFinish"
        COLORREF clrBorderHighlighted;         // "...BorderHighlighted"
        COLORREF clrBorderShadow;              // "...BorderShadow"
        COLORREF clrSignStart, clrSignFinish;  // "...SignStart", "...SignFinish"
        GridAllAreaColors();
    };
    HeaderColors m_GridHeader[2];        // "HEADER": normal, pressed (no texts)
    GridAllAreaColors m_GridAllArea[2];  // "HEADER"/"ALL_AREA": normal, pressed
    COLORREF m_clrGridHeaderSeparator;   // "HEADER"/"Separator"
    CPen m_penGridHeaderSeparator;       // its pen (clrThemeShadow after the reset)
    COLORREF m_clrGridLeftOffset;        // "LeftOffset"
    COLORREF m_clrGridGroupLine;         // "GroupLine"
    COLORREF m_clrGridGroupSubLine;      // "GroupSubLine"
    QelP_GRID_COLOR_DATA m_GridColors;   // "COLORS"

    // "OUTLOOK"
    COLORREF m_clrOutlookCaptionText;              // "CAPTION"/"TextNormal"
    CQelPControlRenderer m_ctrlOutlookWndPageBtn;  // "PAGEBUTTON"/"BACK"
    COLORREF m_clrOutlookPageText[3];              // "PAGEBUTTON"/"TextNormal", "TextHighlighted", "TextPressed"
    CQelPControlRenderer m_ctrlOutlookWndBar;      // "SPLITTER"/"BACK"
    CQelPControlRenderer m_ctrlOutlookBarBack;     // "BAR"/"BACK"

    // "POPUP"
    COLORREF m_clrPopupGradientLight;  // "GradientFillLight"
    COLORREF m_clrPopupGradientDark;   // "GradientFillDark"

    // "SLIDER": "THUMB_B", "THUMB_H", "THUMB_T", "THUMB_R", "THUMB_V", "THUMB_L".
    enum { SliderThumbs = 6 };
    CQelPControlRenderer m_ctrlSliderThumb[SliderThumbs];

    // "CALCULATOR"
    CQelPControlRenderer m_ctrlCalculatorBtn;  // "BUTTON"
    COLORREF m_clrCalculatorText[3];           // "TextNumber", "TextExtended", "TextUser"

protected:
    // The separators of ribbon status bars (the pane border image) and of
    // ribbon bars and their menus laid out across (the panel separator
    // image); FALSE for any other bar.
    BOOL DrawRibbonSeparator(CDC* pDC, CQelPBaseControlBar* pBar, const CRect& rect, BOOL bHorizontal);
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
    // nDefaultType is the style type of a description that gives none;
    // *pbFound (when given) tells whether the description was found.
    BOOL LoadStyle(LPCTSTR lpszResourceName, int nDefaultType = 20, BOOL* pbFound = NULL);

    // Desktop composition draws the frames (the display record's and this
    // manager's answers both TRUE).
    BOOL IsCompositionDrawn();
    // The non-client painting's border and the strip beside a status bar.
    void DrawNcBorder(CDC* pDC, CWnd* pFrame, const CRect& rectFrame, UINT nImage, BOOL bDialog, BOOL bMDIChild);
    void DrawNcStatusBarStrip(CDC* pDC, CWnd* pFrame, const CRect& rectWindow, const CRect& rectFrame,
                              const CSize& sizeBorder, UINT nImage);
    // The extended area of a status bar or ribbon status bar (client
    // coordinates); FALSE with an empty rectangle when it has none.
    static BOOL GetStatusBarExtendedArea(const CWnd* pBar, CRect& rectExt);
    // The split caption gradient inside the renderer's side margins.
    void FillCaptionGradient(CDC* pDC, const CRect& rect, CQelPControlRenderer& renderer, BOOL bActive);

    // ---- shared with the looks built on this one (the Carbon skin) ----------
    // The caption's background in OnDrawNcCaption, rect at the origin of a
    // memory DC; TRUE when it is the low caption of a dialog, which then gets
    // the dialog background inside in place of icon, buttons and title.
    virtual BOOL DrawNcCaptionBack(CDC* pDC, const CRect& rect, DWORD dwStyle, const CSize& sizeBorder, BOOL bLow,
                                   BOOL bActive);
    // A frame's caption band in OnNcPaint: its rectangle (the small caption
    // of a tool window, the whole window when iconic, across the borders
    // when maximized), the window's icon and title split into document and
    // title, drawn by OnDrawNcCaption; answers the band's rectangle.
    CRect DrawNcFrameCaption(CDC* pDC, CWnd* pFrame, const CRect& rectFrame, const CSize& sizeBorder, DWORD dwStyle,
                             DWORD dwExStyle, BOOL bActive, const CObList& lstCaptionButtons);
    // The "GLOBALS" highlight gradients into the targets: each pressed and
    // checked colour first takes the colour before it, crossed.
    struct HighlightGradientTargets {
        COLORREF& clrDark;
        COLORREF& clrLight;
        COLORREF& clrDnDark;
        COLORREF& clrDnLight;
        COLORREF& clrCheckedDark;
        COLORREF& clrCheckedLight;
    };
    static void ReadHighlightGradients(CQelPTagManager& tm, const HighlightGradientTargets& targets);
    // The "BARS"/"TOOLBAR" gradients into the targets, starting from the
    // bars' default gradient (medium: their even mixture).
    struct ToolBarGradientTargets {
        COLORREF& clrLight;
        COLORREF& clrDark;
        COLORREF& clrMedium;
        COLORREF& clrVertLight;
        COLORREF& clrVertDark;
    };
    static void ReadToolBarGradients(CQelPTagManager& tm, COLORREF clrBarLight, COLORREF clrBarDark,
                                     const ToolBarGradientTargets& targets);
    // The caption font (the system's) and the "MAINWND"/"CAPTION" text
    // colours and centring.
    void ReadCaptionTexts(CQelPTagManager& tmCaption);

    // Frames the rectangle in one colour: through the draw manager while
    // drawing on glass, else as a flat 3-D rectangle.
    static void DrawStyleFrame(CDC* pDC, const CRect& rect, COLORREF clrFrame);
    // Draws frame nImage of the renderer over the rectangle from its copy at
    // the rectangle's size in the cache (made on first use); directly when
    // the cache cannot hold it.
    static void DrawCachedRenderer(CDC* pDC, CQelPControlRenderer& renderer, CQelPBitmapCache& cache, const CRect& rect,
                                   int nImage);
    // The same frame stretched across the rectangle in three parts from the
    // copy at the renderer's width and the rectangle's height, its left and
    // right interior margins kept.
    static void DrawCachedRendererThreePart(CDC* pDC, CQelPControlRenderer& renderer, CQelPBitmapCache& cache,
                                            const CRect& rect, int nImage);
    // The ribbon button fill's parts: a button of a buttons group (split or
    // not), a collapsed panel's button and the other buttons (split or
    // plain); TRUE from the last when it drew a background.
    void FillRibbonGroupButton(CDC* pDC, CQelPRibbonButton* pButton, const QelRibbonButtonState2007& state);
    COLORREF FillRibbonDefaultButton(CDC* pDC, CQelPRibbonButton* pButton, const QelRibbonButtonState2007& state);
    BOOL FillRibbonOtherButton(CDC* pDC, CQelPRibbonButton* pButton, const QelRibbonButtonState2007& state);

    // A list-box or combo item: the ribbon's small button image (2
    // selected, 1 selected and hot, else 0), or with bFlat a rectangle in
    // the ribbon edit button's highlighted colours.
    void FillListItem(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bSelected, BOOL bFlat);

    // The root reader's steps between the sections.
    void SetEditComboDefaults();
    void SetTabTextFallbacks();
    void SetRibbonDefaults();
    void SetGridDefaults();
    // "RIBBON" parts, in reading order.
    void ReadRibbonCategory(const CString& strItem);
    void ReadRibbonPanel(const CString& strItem);
    void ReadRibbonContext(const CString& strItem);
    void ReadRibbonContextCategory(const CString& strItem);
    void ReadRibbonStatus(const CString& strItem);
    void ReadRibbonKeyTip(const CString& strItem);
    // A drop button's colours ("COMBO"/"BUTTON", "PANEL"/"EDIT"/"BUTTON"),
    // the image first; with bSkipStatesWithImage the state colours are read
    // only when no image was read.
    void ReadDropButton(CQelPTagManager& tm, DropButtonColors& colors, CQelPControlRenderer& image,
                        BOOL bSkipStatesWithImage);
    // Parses renderer parameters named after the style's image id.
    static BOOL ReadStyleRendererInfo(CQelPTagManager& tm, LPCTSTR lpszTag, CQelPControlRendererInfo& params,
                                      LPCTSTR lpszImageID);

    static int m_Style;               // the current style number
    static HINSTANCE m_hinstRes;      // module of the style, NULL: none found yet
    static BOOL m_bAutoFreeRes;       // the look loaded m_hinstRes itself and frees it
    static CString m_strStylePrefix;  // "VERSION"/"ID_PREFIX" of the loaded style
    static COLORREF m_clrBase;        // hue translation of the description: from ...
    static COLORREF m_clrTarget;      // ... to (-1 and -1: none)
    static int m_nStyleReads;         // descriptions whose load was started, ever

    CWnd* m_pNcPaintWnd;  // the window whose caption OnNcPaint is drawing, else NULL
    // Panel captions of the scenic ribbon take the panel's text colours
    // (the caption band's otherwise).
    BOOL m_bScenicPanelCaptionText = TRUE;
    BOOL m_bLoaded;        // a style description was read successfully
    int m_nType;           // style type, 20 before every load
    UINT m_nTintedGlyphs;  // bit n: menu glyph variant n tinted by this look
};
