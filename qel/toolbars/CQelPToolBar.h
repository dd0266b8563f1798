// The library's toolbar. Every toolbar window of the process is kept in the
// process-wide list QelAllToolbars, which the display record walks after
// rebuilding its fonts: a toolbar enters it when its window is created and
// leaves it when the window is destroyed.
//
// This build carries the button list (the bar owns its buttons), the hot
// button, painting of the buttons, command targets, the command usage counts
// and the list of commands that never get keys or buttons, as the popup menu
// bar, the display record, the visual manager, the keyboard manager and the
// global clean-up need them. Docking, layout of horizontal bars, images,
// tooltips, customization and the archive format come with the toolbars
// subsystem.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CQelPToolbarButton;

class CQelPToolBar : public CWnd {
    DECLARE_DYNAMIC(CQelPToolBar)

public:
    CQelPToolBar();
    ~CQelPToolBar() override;

    // Creates the bar window as a child of pParentWnd.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID);

    // Tells every button of the toolbar that the global fonts changed.
    virtual void OnGlobalFontsChanged();
    // Re-reads the options that depend on the visual manager (rounded
    // corners and the like) after a look change.
    virtual void OnResetLook();

    // The position of the first button at or after iIndexFirst whose command
    // is uiCmd, -1 when there is none.
    virtual int FindCommandIndex(UINT uiCmd, int iIndexFirst = 0) const;
    // Removes and deletes the button at iIndex; FALSE when there is none.
    virtual BOOL RemoveButton(int iIndex);
    // Recomputes the layout after the buttons changed.
    virtual void AdjustLayout();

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
    // Paints every visible button through the visual manager.
    virtual void DoPaint(CDC* pDC);
    // The font the buttons are measured and drawn with.
    virtual CFont* GetPaintFont();
    // The window that receives the bar's commands.
    virtual CWnd* GetCommandTarget() const;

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

    BOOL m_bLocked;     // the bar's buttons cannot be customized; a locked menu stays open
    CWnd* m_pOwnerWnd;  // receives the commands when set

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

    CObList m_Buttons;   // CQelPToolbarButton*, separators included
    int m_iHighlighted;  // the hot button, -1 none

    static CList<UINT, UINT> m_lstUnpermittedCommands;
    static CMap<UINT, UINT, int, int> m_CommandUsage;
};

// Every toolbar window of the process (built empty at start-up).
extern CObList QelAllToolbars;
// Non-NULL while the toolbar customization sheet is open.
extern CWnd* QelCustomizeMode;
