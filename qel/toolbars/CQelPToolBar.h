// The library's toolbar. Every toolbar window of the process is kept in the
// process-wide list QelAllToolbars (a toolbar adds itself when its window is
// created and removes itself when it is destroyed); the display record walks
// it after rebuilding its fonts.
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
