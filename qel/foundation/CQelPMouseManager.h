// The mouse manager: maps the application's views (an id and a name each)
// to the command a double-click in the view runs and to an icon. The
// customization dialog edits the map, the workspace runs the commands, and the
// map of double-click commands is kept in the registry as the binary value
// "Mouse": an archive of a 32-bit count followed by (view id, command) pairs.
// The one process-wide manager registers itself when constructed.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CQelPMouseManager : public CObject {
    DECLARE_SERIAL(CQelPMouseManager)
public:
    CQelPMouseManager();
    ~CQelPMouseManager() override;

    // Registers a view by name with its icon; FALSE for an empty name or a
    // name already registered under another id.
    BOOL AddView(int iViewId, LPCTSTR lpszViewName, UINT uiIconId = 0);

    UINT GetViewDblClickCommand(int iViewId) const;  // 0 when none
    UINT GetViewIconId(int iViewId) const;           // 0 when none
    int GetViewIdByName(LPCTSTR lpszName) const;     // -1 when not registered
    void GetViewNames(CStringList& listOfNames) const;
    // A command of 0 removes the view's entry.
    void SetCommandForDblClick(int iViewId, UINT uiCmd);

    // Reads or writes the "Mouse" value below the profile path (or the
    // section "QelMouseManager" of the application when it is empty).
    BOOL LoadState(LPCTSTR lpszProfileName = NULL);
    BOOL SaveState(LPCTSTR lpszProfileName = NULL);

    void Serialize(CArchive& ar) override;

protected:
    CMap<CString, LPCTSTR, int, int> m_mapViewNames;   // view name -> view id
    CMap<int, int, UINT, UINT> m_mapDblClickCommands;  // view id -> command id
    CMap<int, int, UINT, UINT> m_mapViewIcons;         // view id -> icon id
};

// The process-wide mouse manager, NULL when the application made none.
extern CQelPMouseManager* g_pMouseManager;
