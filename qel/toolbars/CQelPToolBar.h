// The library's toolbar. Every toolbar window of the process is kept in the
// process-wide list QelAllToolbars, which the display record walks after
// rebuilding its fonts: a toolbar enters it when its window is created and
// leaves it when the window is destroyed.
//
// This build carries the button list (the bar owns its buttons), creation as
// the bar of a popup or as a child control with its control-bar style word
// and 1-pixel borders, the layout hook (AdjustLocations, skipped while layout
// is suppressed) with a plain left-to-right row in the base, painting of the
// buttons through the visual manager, the hot button by mouse and keys and
// the choice of a button (release over the pressed button, Enter), status
// prompts, tooltips (one tool per button, texts from the buttons, none while
// the process-wide "Tooltips" option is off), the command-UI update of the
// buttons and the command target, scaled and unscaled sizes, the menu image
// size, the search of buttons by command over every live toolbar, the
// archive part, command usage counts and the list of commands that never get
// keys or buttons, as the popup menus, colour bar, display record, visual
// manager, keyboard manager and global clean-up need them.
//
// The bar style word, the dock sides and the bar's name live here until the
// frames subsystem gives toolbars their control-bar base; docking, floating,
// images, customization, the menu bar and the toolbar options dialog come
// with the toolbars subsystem.
#pragma once
#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

#include <commctrl.h>

class CQelPToolbarButton;
class CQelPToolbarMenuButton;

// The control-bar style bits of the bar style word (CBRS_...). The bits of
// CBRS_ALL are kept in the bar and never reach the window style.
#ifndef CBRS_ALIGN_LEFT
#define CBRS_FLOATING      0x0001
#define CBRS_SIZE_FIXED    0x0002
#define CBRS_SIZE_DYNAMIC  0x0004
#define CBRS_HIDE_INPLACE  0x0008
#define CBRS_TOOLTIPS      0x0010
#define CBRS_FLYBY         0x0020
#define CBRS_FLOAT_MULTI   0x0040
#define CBRS_BORDER_3D     0x0080
#define CBRS_BORDER_LEFT   0x0100
#define CBRS_BORDER_TOP    0x0200
#define CBRS_BORDER_RIGHT  0x0400
#define CBRS_BORDER_BOTTOM 0x0800
#define CBRS_BORDER_ANY    0x0F00
#define CBRS_ALIGN_LEFT    0x1000
#define CBRS_ALIGN_TOP     0x2000
#define CBRS_ALIGN_RIGHT   0x4000
#define CBRS_ALIGN_BOTTOM  0x8000
#define CBRS_ALIGN_ANY     0xF000
#define CBRS_ORIENT_HORZ   (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)
#define CBRS_ORIENT_VERT   (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT)
#define CBRS_GRIPPER       0x00400000
#define CBRS_ALL           0x0040FFFF
#define CBRS_TOP           (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#endif

class CQelPToolBar : public CWnd {
    DECLARE_SERIAL(CQelPToolBar)

public:
    CQelPToolBar();
    ~CQelPToolBar() override;

    // Creates the bar window as a child of pParentWnd (flat, 1-pixel
    // borders as the bar style asks); the CBRS_ bits of dwStyle go to the
    // bar style word. FALSE when the window cannot be created.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    // Tells every button of the toolbar that the global fonts changed.
    virtual void OnGlobalFontsChanged();
    // Re-reads the options that depend on the visual manager (rounded
    // corners and the like) after a look change.
    virtual void OnResetLook();

    // ---- Bar style, docking sides ------------------------------------------
    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD dwStyle);
    // The sides the bar may dock to (CBRS_ALIGN_ANY: every side; 0: none).
    void EnableDocking(DWORD dwAlignment) { m_dwDockStyle = dwAlignment & CBRS_ALIGN_ANY; }
    DWORD GetEnabledAlignment() const { return m_dwDockStyle; }
    BOOL IsHorizontal() const { return (m_dwBarStyle & CBRS_ORIENT_VERT) == 0; }
    // Whether the bar floats in a mini frame (never in this build).
    virtual BOOL IsFloating() const { return FALSE; }

    // The position of the first button at or after iIndexFirst whose command
    // is uiCmd, -1 when there is none.
    virtual int FindCommandIndex(UINT uiCmd, int iIndexFirst = 0) const;
    // Removes and deletes the button at iIndex; FALSE when there is none.
    virtual BOOL RemoveButton(int iIndex);

    // ---- Layout -------------------------------------------------------------
    // Lays the buttons out again and repaints; nothing while layout is
    // suppressed or without a window.
    virtual void AdjustLayout();
    // The layout hook: places the buttons in the client area. The base lays
    // them out left to right in one row of the button size.
    virtual void AdjustLocations();
    // The bar's size for its buttons (the base: one row or column).
    virtual CSize CalcSize(BOOL bVertical);
    // Whether the text-labels flag applies to this bar.
    virtual BOOL AllowsTextLabels() const { return TRUE; }
    // Text labels under the button images.
    void EnableTextLabels(BOOL bEnable = TRUE);
    BOOL AreTextLabels() const { return m_bTextLabels && AllowsTextLabels(); }

    // ---- Sizes ----------------------------------------------------------------
    // Per bar: FALSE makes the bar use unscaled button and image sizes.
    void EnableScaledSizes(BOOL bEnable = TRUE) { m_bScaledSizes = bEnable; }
    BOOL IsScaledSizes() const { return m_bScaledSizes; }
    // The button and image sizes of this bar (DPI-scaled unless the bar
    // uses unscaled sizes).
    CSize GetButtonSize() const;
    CSize GetImageSize() const;
    // The image size used in menus (DPI-scaled unless scaling is switched
    // off for the library's images).
    static void GetMenuImageSize(SIZE& size);
    static void SetMenuImageSize(SIZE size) { m_sizeMenuImage = size; }
    static void SetScaleImages(BOOL bScale) { m_bScaleImages = bScale; }

    // ---- Buttons (owned by the bar) ---------------------------------------
    // Inserts a button (the bar takes it over) at iInsertAt, -1 appends; the
    // new position, -1 when refused (a command that is not permitted).
    virtual int InsertButton(CQelPToolbarButton* pButton, int iInsertAt = -1);
    virtual int InsertSeparator(int iInsertAt = -1);
    virtual void RemoveAllButtons();
    int GetCount() const { return (int)m_Buttons.GetCount(); }
    CQelPToolbarButton* GetButton(int iIndex) const;
    int ButtonToIndex(const CQelPToolbarButton* pButton) const;
    void InvalidateButton(int iIndex);
    // The index of the button under a client point, -1 for none.
    virtual int HitTest(CPoint point) const;
    int GetHighlightedIndex() const { return m_iHighlighted; }
    // Moves the highlight to a button (-1: none).
    virtual void OnChangeHot(int iHot);
    // The first menu button whose popup menu is open (its index in piIndex
    // when given), NULL when none.
    CQelPToolbarMenuButton* GetOpenMenuButton(int* piIndex = NULL) const;
    // Every button of every live toolbar whose command is uiCmd is added to
    // lstButtons; answers how many were found.
    static int FindButtonsByCommand(UINT uiCmd, CObList& lstButtons);

    // ---- Painting -------------------------------------------------------------
    // Paints every visible button through the visual manager.
    virtual void DoPaint(CDC* pDC);
    // The font the buttons are measured and drawn with.
    virtual CFont* GetPaintFont();
    // Whether the buttons draw their hot and pressed borders.
    virtual BOOL IsDrawBorders() const { return TRUE; }
    // Whether the visual manager starts separators after an image column.
    virtual BOOL IndentsSeparators() const { return TRUE; }

    // ---- Choice, keys, status ---------------------------------------------------
    // A button was chosen (released over it, or Enter); the base sends its
    // command to the command target. TRUE when handled.
    virtual BOOL OnChooseButton(CQelPToolbarButton* pButton);
    // The bar's keys: Left/Right (Up/Down on a vertical bar) move the hot
    // button, Enter chooses it. TRUE when taken.
    virtual BOOL OnBarKey(UINT nKey);
    // Shows the status prompt of a command (-1: the idle text) through the
    // command target.
    virtual void ShowCommandPrompt(UINT uiCmd);

    // ---- Commands ------------------------------------------------------------
    // The window that receives the bar's commands and command-UI requests:
    // the owner window (the parent when none) when the frame-routing flag
    // is clear or that window is a frame window, else the parent frame.
    virtual CWnd* GetCommandTarget() const;
    // The command-UI update of the buttons: enabled, checked and
    // indeterminate from the target's update handlers.
    virtual void OnUpdateCmdUI(CWnd* pTarget, BOOL bDisableIfNoHandler);
    // Whether this bar is listed as a toolbar on the customization pages.
    virtual BOOL IsListedOnToolbarsPage() const { return TRUE; }

    // ---- Tooltips --------------------------------------------------------------
    // Rebuilds the bar's tooltip tools: one per button that is not a
    // separator, only with the CBRS_TOOLTIPS bar style.
    void UpdateTooltips();
    CToolTipCtrl* GetToolTip() { return m_wndToolTip.GetSafeHwnd() != NULL ? &m_wndToolTip : NULL; }
    // The text of a button's tooltip, empty when it shows none.
    CString GetButtonToolText(int iIndex);

    // ---- Archive ---------------------------------------------------------------
    // The toolbar's part: a version word, the bar style, the button list
    // (unless the bar is locked) and the text-labels option.
    void Serialize(CArchive& ar) override;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Counts one use of a command (the usage statistics of the menus).
    static void CountCommandUse(UINT uiCmd);
    static int GetCommandUseCount(UINT uiCmd);

    // The list of every toolbar window of the process.
    static CObList& GetAllToolbars();
    // Clears the toolbars' global image strips, the default command-image map
    // and the command usage counts, then releases the shared image resources.
    static void ReleaseGlobalImages();

    // Commands that never get keys or buttons (the keyboard manager gives
    // such entries of a stored accelerator table the command 0).
    static void SetNonPermittedCommands(CList<UINT, UINT>& lstCommands);
    static BOOL IsCommandPermitted(UINT uiCmd);

    // The process-wide "Tooltips" option: no tooltip texts while it is off.
    static BOOL ShowTooltips;

    BOOL m_bLocked;             // the bar's buttons cannot be customized; a locked menu stays open
    CWnd* m_pOwnerWnd;          // receives the commands when set
    BOOL m_bSuppressLayout;     // layout operations return at once while set
    BOOL m_bTrackFocus;         // remembers the previous focus and keeps the hot button over empty space
    BOOL m_bRouteThroughFrame;  // commands go to the parent frame unless the owner is a frame
    HWND m_hwndLastFocus;       // the window that had the focus before the bar

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
    afx_msg void OnNcPaint();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM, LPARAM);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg UINT OnGetDlgCode();
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

    CObList m_Buttons;    // CQelPToolbarButton*, separators included
    int m_iHighlighted;   // the hot button, -1 none
    int m_iPressed;       // the button the left mouse button went down on, -1 none
    BOOL m_bTracked;      // a mouse-leave notification is requested
    BOOL m_bScaledSizes;  // sizes are DPI-scaled
    BOOL m_bTextLabels;   // text labels under the images
    DWORD m_dwBarStyle;   // CBRS_ bits
    DWORD m_dwDockStyle;  // the sides the bar may dock to
    CToolTipCtrl m_wndToolTip;

    static CList<UINT, UINT> m_lstUnpermittedCommands;
    static CMap<UINT, UINT, int, int> m_CommandUsage;
    static CSize m_sizeMenuImage;
    static BOOL m_bScaleImages;
};

// Every toolbar window of the process (built empty at start-up).
extern CObList QelAllToolbars;
// Non-NULL while the toolbar customization sheet is open.
extern CWnd* QelCustomizeMode;
// Set while the toolbars' context-help mode is on: the bars' mouse-leave
// handling does nothing then.
extern BOOL QelToolbarContextHelpMode;
