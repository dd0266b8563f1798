// CQelPCommandManager: the process-wide register that ties command ids to
// button images. Toolbar buttons record the image of their command here when
// they are made with one or their image changes, and ask for it when they are
// made without one; menu items built from menu handles ask for it too. It also
// keeps the list of commands whose menu items show no image and a map of menu
// user images, which it only stores and loads.
//
// Only the no-image list and the menu user-image map are kept in the registry
// (below the toolbar section, key "...QelCommandManager"); the two image maps
// are rebuilt from the toolbars at every start.
//
// Invariant: an entry made through SetCommandImage exists in at most one of
// the two image maps (an entry of the other kind blocks a new one). Ids 0
// (separator) and -1 (sub-menu item) never get an entry.
//
// One instance exists from static start-up to process exit (GetCommandManager);
// everything runs on the user-interface thread.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CQelPCommandManager {
public:
    CQelPCommandManager();
    virtual ~CQelPCommandManager();
    CQelPCommandManager(const CQelPCommandManager&) = delete;
    CQelPCommandManager& operator=(const CQelPCommandManager&) = delete;

    // The image index of the command in the user-image map (bUserImage) or the
    // command-image map; -1 when it has no entry there.
    int GetCommandImage(UINT uiCmd, BOOL bUserImage = FALSE) const;
    // Sets the command's entry in the map of the kind; nothing for ids 0 and
    // -1 or when the other map has an entry for the command.
    void SetCommandImage(UINT uiCmd, int iImage, BOOL bUserImage = FALSE);
    void ClearUserImage(UINT uiCmd);
    // Enable: the id leaves the no-image list; an index of 0 or more becomes
    // its command image, a negative one removes it. Disable: the command image
    // goes and the id joins the no-image list (once).
    void EnableCommandImage(UINT uiCmd, BOOL bEnable, int iImage = -1);
    BOOL IsCommandWithoutImage(UINT uiCmd) const;
    // Empties both image maps, the no-image list and the menu user-image map.
    void ClearAll();

    // The registry state: "CommandsWithoutImages" and "MenuUserImages" below
    // the key of the toolbar section (lpszProfileName, when not empty, is the
    // section path itself). FALSE when the key or a value cannot be read or
    // written.
    BOOL LoadState(LPCTSTR lpszProfileName = NULL);
    BOOL SaveState(LPCTSTR lpszProfileName = NULL);

    const CList<UINT, UINT>& GetCommandsWithoutImages() const { return m_lstCommandsWithoutImages; }
    CMap<UINT, UINT, int, int>& GetMenuUserImages() { return m_mapMenuUserImages; }

protected:
    // The registry key of the state.
    static CString StateKey(LPCTSTR lpszProfileName);

    CMap<UINT, UINT, int, int> m_mapCommandImages;   // command -> index in the standard images
    CMap<UINT, UINT, int, int> m_mapUserImages;      // command -> index in the user images
    CList<UINT, UINT> m_lstCommandsWithoutImages;    // menu items of these commands show no image
    CMap<UINT, UINT, int, int> m_mapMenuUserImages;  // kept for the registry only
};

// The process-wide command manager.
CQelPCommandManager* GetCommandManager();
