// CQelPPopupMenu: the library's popup menu window, created on the heap for a
// menu handle at a screen point; it deletes itself when its window goes.
// When the user picks a command the menu closes and either sends the command
// to its owner (WM_COMMAND) or, in the context-menu manager's tracking mode,
// hands it to the manager, which returns it to its caller.
//
// This build draws the items as plain text lines; a command is picked by a
// click on its line or by WM_COMMAND sent or posted to the menu window.
#pragma once
#include <afxwin.h>

class CQelPPopupMenu : public CWnd {
    DECLARE_DYNAMIC(CQelPPopupMenu)
public:
    CQelPPopupMenu();
    ~CQelPPopupMenu() override;

    // Creates the menu window at (x, y) in screen coordinates for hMenu.
    // With bOwnMessage the commands go to the owner itself, not to its frame.
    virtual BOOL Create(CWnd* pWndParent, int x, int y, HMENU hMenu, BOOL bLocked = FALSE, BOOL bOwnMessage = FALSE);

    // The popup menu shown now, or NULL.
    static CQelPPopupMenu* GetActiveMenu() { return m_pActivePopupMenu; }

    // Whether the menu handle is destroyed with the window (TRUE by default).
    void SetAutoDestroy(BOOL bAutoDestroy) { m_bAutoDestroy = bAutoDestroy; }
    void SetMessageWnd(CWnd* pMsgWnd) { m_pMessageWnd = pMsgWnd; }
    void SetTrackMode(BOOL bTrackMode) { m_bTrackMode = bTrackMode; }
    void SetRightAlign(BOOL bRightAlign) { m_bRightAlign = bRightAlign; }
    void SetOption(int nOption) { m_nOption = nOption; }
    // Remembers the window rectangle of the tracked menu.
    void SaveState() {}
    HMENU GetHMenu() const { return m_hMenu; }
    BOOL IsIdle() const { return TRUE; }

    // The user picked a command: the menu closes and the command goes on.
    virtual void OnChooseCommand(UINT uiCmd);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    void OnPaintItems(HDC hDC);
    int ItemHeight() const;

    HMENU m_hMenu;           // the menu shown
    BOOL m_bAutoDestroy;     // destroy m_hMenu with the window
    CWnd* m_pMessageWnd;     // where commands go (the owner)
    BOOL m_bTrackMode;       // the context-menu manager is tracking this menu
    BOOL m_bRightAlign;      // the menu's right edge is at the point
    BOOL m_bOwnMessage;      // commands go to the owner itself
    int m_nOption;           // option value of the creator

    static CQelPPopupMenu* m_pActivePopupMenu;
};
