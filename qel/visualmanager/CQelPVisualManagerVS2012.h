// CQelPVisualManagerVS2012: the first flat look of the theme line (themes
// 16-18 and 22-24), derived from the VS2010 look and the base of the VS2013,
// 2013 and 2016 looks. It draws nothing from resources: every colour comes
// from a class-wide style (light, dark or blue), a class-wide accent colour
// and the six theme colours it writes into the display record.
//
// On every colour update (slot 14) the VS2010 chain runs first (its 2003 part
// calls slot 498 for the theme colours), then, under the flat-colour
// condition, slot 514 computes the members and the brushes are re-created.
//
// This build carries the look's colour model, its own slots, its small
// queries, the non-client painting of owner-drawn frames and dialogs (border,
// caption, caption buttons and title; a ribbon bar that replaces the caption
// is left to the ribbon) and the drawing of dialogs and standard controls
// (check boxes, buttons, combo boxes, edits, edit list captions, headers,
// lists, trees, progress bars, links, scroll bars, sliders, spins,
// calculators, control colours). A drawing slot of the base look that it
// does not override draws as the base look draws (a STUB slot draws nothing).
// Each other subsystem (toolbars, menus, frames and docking, panes, the
// ribbon) completes the look with the drawing of its elements.
#pragma once

#include "CQelPVisualManagerVS2010.h"
#include "QelLookStyles.h"

class CQelPAutoHideButton;
class CQelPBaseRibbonElement;
class CQelPRibbonBar;

class CQelPVisualManagerVS2012 : public CQelPVisualManagerVS2010 {
    DECLARE_DYNCREATE(CQelPVisualManagerVS2012)

public:
    CQelPVisualManagerVS2012();
    virtual ~CQelPVisualManagerVS2012();

    // Stores the style (a QelLookStyleVS2012) and re-runs the colour update
    // of the active manager when it is a VS2012 look or derived from it.
    static void SetStyle(int nStyle);
    static int GetStyle() { return m_Style; }
    // The accent table: index 0 and any index outside 1-9 give the blue default.
    static COLORREF AccentColorFromIndex(int nIndex);

    virtual void OnUpdateSystemColors() override;
    virtual BOOL IsDarkTheme() override;
    virtual BOOL UsesRecoloredImages() override;
    virtual void UpdateThemeFaceColors() override;

    // Standard controls (CQelPVisualManagerVS2012Controls.cpp).
    virtual BOOL DrawThemedCheckBox(CDC* pDC, CRect rect, BOOL bHighlighted, int nCheck, BOOL bEnabled,
                                    BOOL bPressed) override;
    virtual BOOL DrawThemedRadioButton(CDC* pDC, CRect rect, BOOL bHighlighted, BOOL bChecked, BOOL bEnabled,
                                       BOOL bPressed) override;
    virtual void OnFillProgressCtrlBar(CDC* pDC, CQelPProgressCtrl* pProgressCtrl, CRect rect, CRect rectChunk,
                                       BOOL bInfiniteMode) override;
    virtual COLORREF GetProgressCtrlBarColor(CQelPProgressCtrl* pProgressCtrl) override;
    virtual void OnDrawComboDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                       CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnDrawComboBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                   CQelPToolbarComboBoxButton* pButton) override;
    virtual void OnFillComboBox(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsDropped, BOOL bIsHighlighted,
                                CQelPToolbarComboBoxButton* pButton) override;
    virtual COLORREF GetComboTextColor(CQelPToolbarComboBoxButton* pButton, BOOL bDisabled, BOOL bIsDropped,
                                       BOOL bIsHighlighted) override;
    virtual void OnDrawEditBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                  CQelPToolbarEditBoxButton* pButton) override;
    virtual void OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bOnGlass) override;
    virtual CBrush* GetEditBackgroundBrush(CWnd* pWnd) override;
    virtual COLORREF GetEditTextColor(CWnd* pWnd) override;
    virtual COLORREF GetListControlTextColor(CQelPListCtrl* pListCtrl) override;
    virtual COLORREF GetHeaderCtrlTextColor(CQelPHeaderCtrl* pCtrl, BOOL bIsPressed, BOOL bIsHighlighted) override;
    virtual void OnDrawHeaderCtrlBorder(CQelPHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                        BOOL bIsHighlighted) override;
    virtual COLORREF GetControlFrameColor(BOOL bHighlighted) override;
    virtual BOOL OnDrawPushButton(CDC* pDC, CRect rect, CQelPButton* pButton, COLORREF& clrText) override;
    virtual COLORREF GetURLLinkColor(CQelPURLLinkButton* pButton, BOOL bHover) override;
    virtual void OnFillSpinButton(CDC* pDC, CWnd* pSpin, CRect rect, BOOL bDisabled) override;
    virtual COLORREF GetMainInstructionTextColor(CWnd* pDlg) override;

    // Scroll bars, sliders, spins, calculators and small buttons (CQelPVisualManagerVS2012Inputs.cpp).
    virtual void OnDrawDateTimeDropButton(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bPressed,
                                          BOOL bHighlighted) override;
    virtual CSize GetExpandoButtonSize() override;
    virtual void OnDrawExpandoButton(CDC* pDC, CRect rect, BOOL bExpanded, BOOL bHighlighted, BOOL bPressed,
                                     BOOL bEnabled) override;
    virtual void OnDrawClearButtonBorder(CDC* pDC, CQelPButton* pButton, CRect rect) override;
    virtual void OnDrawSpinButtons(CDC* pDC, CRect rect, int nState, BOOL bHorizontal,
                                   CQelPSpinButtonCtrl* pSpinCtrl) override;
    virtual BOOL OnFillCheckedItem(CDC* pDC, CRect rect, const QelHotPressedItem* pItem) override;
    virtual BOOL OnDrawPressedHotBorder(CDC* pDC, const RECT* pRect, const QelHotPressedItem* pItem,
                                        int nValue) override;
    virtual COLORREF GetItemTextColor(int nValue) override;
    virtual BOOL OnFillCalculatorButton(CDC* pDC, CRect rect, CObject* pButton, int nState) override;
    virtual BOOL OnDrawCalculatorDisplay(CDC* pDC, CRect rect) override;
    virtual COLORREF GetCalculatorButtonTextColor(BOOL bIsUserCommand, int nCommand) override;
    virtual COLORREF GetCalculatorDisplayTextColor() override;
    virtual BOOL IsOwnerDrawScrollBar() override;
    virtual void OnScrollBarDrawThumb(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                      BOOL bPressed, BOOL bDisabled) override;
    virtual void OnScrollBarDrawButton(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz, BOOL bHighlighted,
                                       BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    virtual void OnScrollBarFillBackground(CDC* pDC, CQelPScrollBar* pScrollBar, CRect rect, BOOL bHorz,
                                           BOOL bHighlighted, BOOL bPressed, BOOL bFirst, BOOL bDisabled) override;
    virtual int GetControlFrameWidth(CWnd* pWnd, BOOL bHighlighted) override;
    virtual void OnDrawSliderChannel(CDC* pDC, CQelPSliderCtrl* pSlider, BOOL bVert, CRect rect,
                                     BOOL bOnGlass) override;
    virtual void OnDrawSliderThumb(CDC* pDC, CQelPSliderCtrl* pSlider, CRect rect, BOOL bHighlighted, BOOL bPressed,
                                   BOOL bDisabled, BOOL bVert, BOOL bLeftTop, BOOL bRightBottom,
                                   BOOL bOnGlass) override;
    virtual UINT GetPropSheetImagesResId(BOOL bLarge) override;
    virtual UINT GetPropSheetHotImagesResId(BOOL bLarge) override;

    // Lists, combo-box items and control colours (CQelPVisualManagerVS2012Lists.cpp).
    virtual COLORREF OnFillListBox(CDC* pDC, CQelPListBox* pListBox, CRect rect) override;
    virtual COLORREF OnFillListBoxItem(CDC* pDC, CQelPListBox* pListBox, int nIndex, CRect rect, BOOL bIsFocused,
                                       BOOL bIsSelected) override;
    virtual COLORREF OnDrawEditListCaption(CDC* pDC, CQelPEditListBox* pEditListBox, CRect rect) override;
    virtual COLORREF OnFillComboBoxItem(CDC* pDC, CQelPComboBox* pComboBox, int nIndex, CRect rect, BOOL bIsFocused,
                                        BOOL bIsSelected) override;
    virtual BOOL OnDrawComboBoxText(CDC* pDC, CQelPComboBox* pComboBox) override;
    virtual HBRUSH GetListControlBrush(CQelPListCtrl* pListCtrl) override;
    virtual COLORREF GetListControlMarkedColor(CQelPListCtrl* pListCtrl) override;
    virtual COLORREF GetTreeControlFillColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    virtual COLORREF GetTreeControlTextColor(CQelPTreeCtrl* pTreeCtrl, BOOL bIsSelected, BOOL bIsFocused,
                                             BOOL bIsDisabled) override;
    virtual COLORREF GetListItemBackColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) override;
    virtual COLORREF GetListItemTextColor(CQelPListCtrl* pListCtrl, BOOL bIsSelected) override;
    virtual void OnDrawPopupWindowButtonBorder(CDC* pDC, CRect rect, CQelPPopupWndButton* pButton) override;
    virtual COLORREF GetControlBackColor(CWnd* pWnd) override;
    virtual HBRUSH GetControlBackBrush(CWnd* pWnd) override;
    virtual COLORREF GetControlTextColor(CWnd* pWnd) override;
    virtual COLORREF GetControlAltBackColor(CWnd* pWnd) override;
    virtual COLORREF GetControlAltTextColor(CWnd* pWnd) override;
    virtual COLORREF GetControlLineColor(CWnd* pWnd) override;

    // Frames and their non-client painting (CQelPVisualManagerVS2012Frames.cpp).
    virtual BOOL IsDwmCompositionEnabled() override;
    virtual BOOL IsOwnerDrawnCaption() override;
    virtual BOOL IsOwnerDrawnFrame() override;
    virtual BOOL OnSetWindowRegion(CWnd* pFrame, int cx, int cy) override;
    virtual void OnActivateApp(CWnd* pFrame, BOOL bActive) override;
    virtual BOOL OnNcPaint(CWnd* pFrame, const CObList& lstCaptionButtons, CRect rectCaption) override;
    virtual BOOL OnNcActivate(CWnd* pFrame, BOOL bActive) override;
    virtual COLORREF GetDialogTextColor(BOOL bActive, BOOL bFrame) override;
    virtual CSize GetNcButtonSize(BOOL bSmall) override;
    virtual CFont* GetRibbonCaptionFont() override;

    // Own slots 501-514, in this order.
    virtual COLORREF GetFrameBorderColor(BOOL bActive);
    virtual CBrush* GetFrameCaptionBrush(BOOL bActive, BOOL bDialogCaption);
    virtual void OnDrawFrameCaptionButton(CDC* pDC, CRect rect, UINT nSysCommand, int nState, BOOL bReserved1,
                                          BOOL bActive, BOOL bReserved2, BOOL bEnabled);
    virtual int GetImageStateByStyle(int nState, BOOL bActive, BOOL bEnabled);
    virtual void OnDrawFrameCaptionText(CDC* pDC, CRect rect, const CString& strTitle, BOOL bActive, BOOL bRTL);
    virtual void OnDrawFrameCaption(CDC* pDC, CRect rect, DWORD dwStyle, DWORD dwExStyle, const CString& strTitle,
                                    HICON hIcon, BOOL bActive, const CObList& lstButtons, CSize sizeBorder);
    virtual BOOL HasFlatMenuBar();
    virtual void OnFillAutoHideStrip(CDC* pDC, CRect rect, CQelPAutoHideButton* pButton);
    virtual void OnFillStatusBar(CDC* pDC, CRect rect, BOOL bActive);
    virtual BOOL HasFlatMainPanel();
    virtual COLORREF GetRibbonCaptionColor(CQelPRibbonBar* pRibbonBar);
    virtual COLORREF OnFillRibbonStatusBarButton(CDC* pDC, CQelPBaseRibbonElement* pButton);
    virtual BOOL IsStatusBarDark();
    virtual void ComputeThemeColors();

protected:
    // Writes the display record's six theme colours from one row of a look's
    // table: face, text, shadow, hilite, dark shadow, light.
    static void SetThemeColors(const COLORREF colors[6]);

public:
    // Class-wide values shared by every instance of this class and its
    // derived classes.
    static int m_Style;                                // a QelLookStyleVS2012
    static int m_AccentIndex;                          // accent table index; -1 keeps m_clrAccent
    static COLORREF m_clrAccent;                       // the accent colour
    static int m_StatusBarAccentIndex;                 // status-bar accent index, -1 none
    static COLORREF m_clrStatusBar;                    // status-bar colour, -1: the accent
    static COLORREF m_clrFrameOverride;                // inactive frame colour, -1: computed
    static COLORREF m_clrCaptionTextOverride;          // active caption text, -1: computed
    static COLORREF m_clrCaptionTextInactiveOverride;  // inactive caption text (with the above)
    static BOOL m_bMonochromeImages;                   // toolbar images drawn in grey

    CBrush m_brAccent;                   // m_clrAccent
    CBrush m_brAccentHilite;             // m_clrAccentHilite
    CBrush m_brFrame;                    // m_clrFrameOverride; empty while that is -1
    COLORREF m_clrAccentLight;           // hot and selected items
    COLORREF m_clrAccentHilite;          // progress bars, pressed accent buttons
    CBrush m_brAccentLight;              // m_clrAccentLight
    COLORREF m_clrAccentText;            // text, links and marks in the accent
    COLORREF m_clrTextDisabled;          // text of disabled items
    COLORREF m_clrGripperBack;           // background of the dotted gripper
    COLORREF m_clrRibbonText;            // answer of the grid group line slot
    COLORREF m_clrBarFace;               // face of bars (brFaceLight)
    COLORREF m_clrTextOnAccent;          // text on accent-filled buttons
    BOOL m_bFlatRibbonBorders;           // read by the ribbon button border
    COLORREF m_clrRibbonCategoryBack;    // ribbon categories and category tabs
    CBrush m_brRibbonCategoryBack;       // its brush
    COLORREF m_clrControlBack;           // background of edits, lists, trees
    CBrush m_brControlBack;              // its brush
    COLORREF m_clrDlgBack;               // dialogs, dark active tabs, property-list groups
    COLORREF m_clrTextDimmed;            // dimmed text
    COLORREF m_clrFocusBorder;           // border of focused or hot controls
    COLORREF m_clrDlgButtonsArea;        // buttons area of dialogs (m_brThemeShadow)
    COLORREF m_clrCaptionTextActive;     // caption text of active frames
    COLORREF m_clrCaptionTextInactive;   // caption text of inactive frames
    COLORREF m_clrFrameInactive;         // border of inactive frames
    COLORREF m_clrTabBack;               // colour of m_brTabBack
    COLORREF m_clrComboDropButton;       // face of combo-box drop buttons
    COLORREF m_clrWorkspace;             // MDI area, tab areas, inactive auto-hide strips
    COLORREF m_clrWorkspaceActive;       // active auto-hide strip
    COLORREF m_clrCaptionButtonHot;      // hot frame caption buttons
    CBrush m_brCaptionButtonHot;         // its brush
    COLORREF m_clrCaptionButtonPressed;  // pressed frame caption buttons
    CBrush m_brCaptionButtonPressed;     // its brush
    COLORREF m_clrGlyphGray;             // tint of the grey menu-glyph variant
    CWnd* m_pNcPaintWnd;                 // frame whose non-client area is being painted, not owned
};
