// The library's toolbar. This build carries what the display record, the
// visual manager, the keyboard manager and the global clean-up ask of the
// toolbars: the process-wide list QelAllToolbars that the display record walks
// after rebuilding its fonts, the list of commands that never get keys or
// buttons, and the per-toolbar hooks those callers invoke. Nothing adds a
// toolbar to the list yet and the hooks do nothing (a toolbar has no buttons):
// the toolbars subsystem completes the class with the toolbar window, which
// enters and leaves the list with its window, its buttons, layout and drawing.
#pragma once
#include <afxwin.h>
#include <afxtempl.h>

class CQelPToolBar : public CWnd {
    DECLARE_DYNAMIC(CQelPToolBar)

public:
    // Tells every button of the toolbar that the global fonts changed.
    virtual void OnGlobalFontsChanged();
    // Re-reads the options that depend on the visual manager (rounded
    // corners and the like) after a look change.
    virtual void OnResetLook();

    // The position of the first button at or after iIndexFirst whose command
    // is uiCmd, -1 when there is none. (No buttons in this build yet.)
    virtual int FindCommandIndex(UINT uiCmd, int iIndexFirst = 0) const;
    // Removes and deletes the button at iIndex; FALSE when there is none.
    virtual BOOL RemoveButton(int iIndex);
    // Recomputes the layout after the buttons changed.
    virtual void AdjustLayout();

    // The list of every toolbar window of the process.
    static CObList& GetAllToolbars();
    // Clears the toolbars' global image strips, the default command-image map
    // and the command usage counts, then releases the shared image resources.
    static void ReleaseGlobalImages();

    // Commands that never get keys or buttons (the keyboard manager gives
    // such entries of a stored accelerator table the command 0).
    static void SetNonPermittedCommands(CList<UINT, UINT>& lstCommands);
    static BOOL IsCommandPermitted(UINT uiCmd);

protected:
    static CList<UINT, UINT> m_lstUnpermittedCommands;
};

// Every toolbar window of the process (built empty at start-up).
extern CObList QelAllToolbars;
