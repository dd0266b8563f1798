// The process-wide menu hash: for each menu handle that the library shows in a
// customizable way, the customized list of its buttons, kept in a temporary
// file that deletes itself when closed. A list is the archive of a toolbar
// (the bar's Serialize), nothing before or after it; each file lives only as
// long as the process keeps its handle, and nothing reads one across runs.
// While the hash writes or reads (IsActive) the button archives carry every
// field whatever the workspace's data version, so a list reads back exactly
// as it was written.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CQelPToolBar;

class CQelPMenuHash {
public:
    CQelPMenuHash();
    virtual ~CQelPMenuHash();

    // Stores the bar's buttons as the menu's list (a second save replaces the
    // first); FALSE for a bar without buttons (an earlier entry stays) or
    // when the file cannot be made or written (the menu then has none).
    BOOL SaveMenuBar(HMENU hMenu, CQelPToolBar* pBar);
    // Replaces the bar's buttons by the menu's list; FALSE when the menu has
    // no entry or the list cannot be read.
    BOOL LoadMenuBar(HMENU hMenu, CQelPToolBar* pBar);
    // Closes the menu's file (which deletes it) and drops the entry; FALSE
    // when there was none.
    BOOL RemoveMenu(HMENU hMenu);
    // Closes every stored file (which deletes it) and empties the map.
    void CleanUp();
    // TRUE only while the hash writes or reads a bar's button list.
    BOOL IsActive() const { return m_bIsActive; }

protected:
    CMap<HMENU, HMENU&, HANDLE, HANDLE&> m_StoredMenues;  // menu to the handle of its open temporary file
    BOOL m_bIsActive;                                     // the hash is writing or reading an archive
};

// The one instance, built at start-up.
extern CQelPMenuHash QelMenuHash;
