// The keyboard manager: the user's customised accelerator tables (one for the
// main frame, one for every document template with its own accelerators),
// kept below the workspace's registry path in keys "<path>QelKeyboard-<id>"
// (id 0 for the main frame) as the binary value "Accelerators": the 6-byte
// ACCEL entries one after another. It resets tables to their resources,
// filters out commands that must not have keys, answers which keys a command
// has and whether a key is taken. The one process-wide manager registers
// itself when constructed; the workspace creates it at start-up.
//
// A frame's accelerator table is reached through GetFrameAccelerators and
// SetFrameAccelerators (a CFrameWnd's own m_hAccelTable, a window property for
// other windows); the table of the main frame is the one of the main window.
// A multiple-document template's table is its m_hAccelTable, shared by the
// frames of its documents.
#pragma once
#include <afxwin.h>

class CQelPRibbonBar;
class CMultiDocTemplate;

class CQelPKeyboardManager : public CObject {
    DECLARE_DYNAMIC(CQelPKeyboardManager)
public:
    CQelPKeyboardManager();
    ~CQelPKeyboardManager() override;

    BOOL LoadState(LPCTSTR lpszProfileName = NULL, CWnd* pDefaultFrame = NULL);
    BOOL SaveState(LPCTSTR lpszProfileName = NULL, CWnd* pDefaultFrame = NULL);
    // Every table back to the one of its resources: the table of every
    // multiple-document template that has one (its resource id), then the
    // main frame's (the resource id it was loaded from); the replaced tables
    // are destroyed. Keys of commands the main frame's ribbon hides are
    // dropped (command 0), as LoadState drops them for the given frame's.
    virtual void ResetAll();

    // Makes a table of the entries and installs it for the template (and the
    // frames of its documents that share its table), else for the frame or
    // the main window. FALSE, with nothing changed, when no table can be made
    // (no entries) or the target has no table.
    BOOL InstallAcceleratorTable(CMultiDocTemplate* pTemplate, LPACCEL lpAccel, int nSize, CWnd* pFrame);
    // Installs hAccelNew in place of the target's table and destroys the old
    // one: for a template in the template and in every frame of its
    // documents' views that still holds the old table; else in the frame, or
    // the main window. FALSE when the target has no table (hAccelNew is then
    // the caller's to destroy).
    BOOL UpdateAcceleratorTable(CMultiDocTemplate* pTemplate, HACCEL hAccelNew, CWnd* pFrame);

    // A table made from the stored entries of (path, resource id); commands
    // toolbars do not permit, and commands of ribbon elements hidden by the
    // ribbon's mask, get the command 0.
    static BOOL LoadAcceleratorState(LPCTSTR lpszProfileName, UINT uiResId, HACCEL& hAccelTable,
                                     CQelPRibbonBar* pRibbonBar = NULL);
    // FALSE for a table without entries (nothing is written).
    static BOOL SaveAcceleratorState(LPCTSTR lpszProfileName, UINT uiResId, HACCEL hAccelTable);
    // Gives the frame (or the main window) the new table and destroys the
    // one it replaces. TRUE when the table was installed.
    static BOOL UpdateAcceleratorTable(HACCEL hAccelNew, CWnd* pFrame = NULL);
    // Makes a table of the entries and installs it; FALSE (nothing installed)
    // when there is no frame to take it.
    static BOOL InstallAcceleratorTable(LPACCEL lpAccel, int nSize, CWnd* pFrame = NULL);
    // Replaces the table by one without the commands of ribbon elements the
    // ribbon's mask hides.
    static void FilterAccelerators(HACCEL& hAccelTable, CQelPRibbonBar* pRibbonBar);

    // The display text of the keys of a command: the first key, or all of
    // them separated by "; " with bAllKeys; FALSE when the command has none.
    static BOOL LookupCommandAccelerators(UINT uiCmd, CString& str, CWnd* pWndFrame, BOOL bIsDefaultFrame,
                                          LPACCEL pAccelOut = NULL);
    static BOOL IsKeyDefined(WORD wKey, BYTE fVirt, CWnd* pWndFrame, BOOL bIsDefaultFrame);
    static BOOL IsKeyPrintable(UINT nChar);
    static UINT GetUpperCaseKey(UINT nChar);
    static void FreeCachedAccelerators();

    // The accelerator table a frame uses (NULL when it has none).
    static HACCEL GetFrameAccelerators(CWnd* pFrame);
    static void SetFrameAccelerators(CWnd* pFrame, HACCEL hAccel);

    static BOOL m_bAllKeys;          // key texts list every key of a command
    static BOOL m_bLayoutUpperCase;  // GetUpperCaseKey asks the keyboard layout for every key

protected:
    // The frame to use: the given one, else the main window.
    static CWnd* ResolveFrame(CWnd* pFrame);
};

// The process-wide keyboard manager, NULL before the workspace creates it.
extern CQelPKeyboardManager* g_pKeyboardManager;
