// The process-wide menu hash: for each menu handle that the library shows in a
// customizable way, the customized list of its buttons, kept in a temporary
// file that deletes itself when closed. This build carries the map and its
// clean-up, which the global clean-up calls; nothing stores a menu in it yet:
// the toolbars subsystem completes it with the writing and reading of the
// customized lists.
#pragma once
#include <afxwin.h>

class CQelPMenuHash {
public:
    CQelPMenuHash();
    virtual ~CQelPMenuHash();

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
