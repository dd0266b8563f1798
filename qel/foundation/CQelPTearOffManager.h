// The tear-off manager: hands out the command ids that torn-off submenus of
// the library's popup menus need and records which of them are in use.
//
// A submenu is marked as tear-off in its menu resource by MF_MENUBARBREAK on
// its popup item. SetupTearOffMenus gives every marked item an id of the
// configured range and encodes it into the item's text as
// "\x01<decimal id>\x01<visible text>"; DecodeMenuItemCommand reads it back.
// The context-menu manager prepares every menu it shows through the one
// process-wide manager (g_pTearOffMenuManager, NULL when tear-off menus are
// not used); the workspace deletes the manager when it owns it.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CQelPTearOffManager : public CObject {
    DECLARE_DYNAMIC(CQelPTearOffManager)
public:
    // Registers the manager as the process-wide one.
    CQelPTearOffManager();
    ~CQelPTearOffManager() override;

    // Sets the id range [nFirstId, nLastId]; every count starts at 0. A range
    // with nLastId < nFirstId or a zero bound means no range.
    BOOL Initialize(UINT nFirstId, UINT nLastId);

    // The first id of the range not in use, now marked used; 0 when there is
    // no range or every id is taken.
    UINT GetFreeTearOffId();
    // Counts one more (bUse) or one less use of an id of the range; a count
    // never falls below 0. Ids outside the range are ignored.
    void AdjustUsage(UINT nId, BOOL bUse);
    // With a menu, frees every id encoded in its items (and its submenus);
    // without one, frees every id of the range.
    void ResetUsage(HMENU hMenu = NULL);
    // Gives every marked tear-off popup of the menu (and of its submenus)
    // an id, encoded into the item's text.
    void SetupTearOffMenus(HMENU hMenu);

    // Replaces strText by the encoded form of (nId, strText).
    static void EncodeMenuItemCommand(UINT nId, CString& strText);
    // The id encoded in strText (0 when it carries none); strText becomes
    // the visible text.
    static UINT DecodeMenuItemCommand(CString& strText);

    UINT GetFirstId() const { return m_nFirstId; }
    UINT GetLastId() const { return m_nLastId; }
    // The use count of an id of the range; -1 outside it.
    int GetUseCount(UINT nId) const;

protected:
    BOOL IsInRange(UINT nId) const {
        return m_nFirstId != 0 && m_nLastId != 0 && nId >= m_nFirstId && nId <= m_nLastId;
    }
    // Walks one menu level; FALSE when the ids ran out (the walk stops).
    BOOL SetupMenuLevel(HMENU hMenu);

    UINT m_nFirstId;                 // first command id of the range (0 = no range)
    UINT m_nLastId;                  // last command id of the range, inclusive (0 = no range)
    CArray<int, int> m_arrUseCount;  // use count per id, index = id - m_nFirstId
};

// The process-wide tear-off manager, NULL when tear-off menus are not used.
extern CQelPTearOffManager* g_pTearOffMenuManager;
