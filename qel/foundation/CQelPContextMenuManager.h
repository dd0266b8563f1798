// The context-menu manager: the application's context menus, registered by
// id and by name, shown as library popup menus. A menu either sends its
// command to an owner window (ShowPopupMenu) or, in tracking mode, is run in a
// modal loop of its own that returns the chosen command (TrackPopupMenu). The
// one process-wide manager registers itself when constructed; the workspace
// creates it at start-up and loads and saves it with the rest of the state.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CQelPPopupMenu;
class CQelPPopupMenuBar;

class CQelPContextMenuManager : public CObject {
    DECLARE_DYNAMIC(CQelPContextMenuManager)
public:
    CQelPContextMenuManager();
    ~CQelPContextMenuManager() override;

    // Registers a menu resource under its id and its name; the manager owns
    // the menu from then on. FALSE when the resource cannot be loaded or the
    // id or name is taken.
    BOOL AddMenu(LPCTSTR lpszName, UINT uiMenuResId);
    // Registers a menu handle (owned from then on) under an id and a name.
    BOOL AddMenu(LPCTSTR lpszName, UINT uiMenuResId, HMENU hMenu);

    HMENU GetMenuById(UINT nMenuResId) const;
    HMENU GetMenuByName(LPCTSTR lpszName, UINT* puiOrigResID = NULL) const;
    void GetMenuNames(CStringList& listOfNames) const;

    virtual CQelPPopupMenu* ShowPopupMenu(HMENU hmenuPopup, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage = FALSE,
                                          BOOL bAutoDestroy = TRUE, BOOL bRightAlign = FALSE);
    virtual BOOL ShowPopupMenuById(UINT uiMenuResId, int x, int y, CWnd* pWndOwner, BOOL bOwnMessage = FALSE,
                                   BOOL bRightAlign = FALSE);
    // Shows the menu and runs a modal loop until it closes; the chosen
    // command, 0 when none.
    virtual UINT TrackPopupMenu(HMENU hmenuPopup, int x, int y, CWnd* pWndOwner, BOOL bRightAlign = FALSE);
    virtual BOOL LoadState(LPCTSTR lpszProfileName = NULL);
    virtual BOOL SaveState(LPCTSTR lpszProfileName = NULL);
    virtual BOOL ResetState();

    // The kept customisation of a menu: the original items of its state bar
    // (the items of the menu resource the stored layout was made from, which
    // a later program version merges its resource changes against). Copy
    // replaces the kept list with copies of the bar's original items, or
    // drops it when the bar has none; Restore gives the bar copies of a
    // non-empty kept list as its original items. The bar's own (customised)
    // buttons are not what is kept: saved as the original items they would
    // make the next load take the user's changes for resource changes and
    // undo them.
    void CopyMenuButtons(UINT uiMenuResId, const CQelPPopupMenuBar& bar);
    void RestoreMenuButtons(UINT uiMenuResId, CQelPPopupMenuBar& bar) const;

    // The popup menu reports the command picked in tracking mode.
    void SetTrackResult(UINT uiCmd) { m_nLastCommandID = uiCmd; }
    BOOL IsTracking() const { return m_bTrackMode || m_bTracking; }

    void SetDontCloseActiveMenu(BOOL bSet = TRUE) { m_bDontCloseActiveMenu = bSet; }
    void SetMenuOption(int nOption) { m_nMenuOption = nOption; }
    void SetCloseOnRightButton(BOOL bSet) { m_bCloseOnRightButton = bSet; }
    // A ribbon mini toolbar is shown together with a context menu (the
    // toolbar sets the mark when it opens so and clears it when it goes).
    void SetMiniToolbarShown(BOOL bSet) { m_bMiniToolbarShown = bSet; }
    BOOL IsMiniToolbarShown() const { return m_bMiniToolbarShown; }

protected:
    CMap<UINT, UINT, HMENU, HMENU> m_Menus;              // menu id -> menu (owned)
    CMap<CString, LPCTSTR, HMENU, HMENU> m_MenuNames;    // menu name -> menu
    CMap<UINT, UINT, CObList*, CObList*> m_MenuButtons;  // menu id -> kept button copies (lists and buttons owned)
    UINT m_nLastCommandID;                               // command chosen in tracking mode (0 = none)
    BOOL m_bTrackMode;                                   // a tracking call is creating its menu
    BOOL m_bTracking;                                    // the modal tracking loop runs
    BOOL m_bDontCloseActiveMenu;                         // FALSE: showing a menu closes the shown library menu first
    int m_nMenuOption;                                   // option handed to every popup menu
    BOOL m_bCloseOnRightButton;                          // a right-button press ends tracking
    BOOL m_bMiniToolbarShown = FALSE;                    // a mini toolbar is shown with a context menu
};

// The process-wide context-menu manager, NULL before the workspace creates it.
extern CQelPContextMenuManager* g_pContextMenuManager;
