// The user-tools manager: the list of the application's user tools, the range
// of command ids they use, running a tool when its command comes, and the
// registry value "Tools" (section "QelUserToolsManager") that keeps the list as
// an archived object list. The application creates the manager when it wants
// user tools and hands it to g_pUserToolsManager; frames, menus and toolbars do
// nothing with tools while that pointer is NULL.
#pragma once
#include <afxwin.h>

#include "CQelPUserTool.h"

class CQelPUserToolsManager : public CObject {
    DECLARE_DYNAMIC(CQelPUserToolsManager)
public:
    // The manager of tools of pToolClass (CQelPUserTool when NULL) with the
    // command ids uiCmdFirst..uiCmdLast; registers itself as the process-wide
    // manager.
    CQelPUserToolsManager(UINT uiCmdFirst, UINT uiCmdLast, CRuntimeClass* pToolClass = NULL);
    ~CQelPUserToolsManager() override;

    // A new tool with the lowest free id of the range, appended to the list;
    // NULL when every id is taken.
    CQelPUserTool* CreateNewTool();
    CQelPUserTool* FindTool(UINT uiCmdId) const;
    BOOL InvokeTool(UINT uiCmdId);
    BOOL IsUserToolCommand(UINT uiCmdId) const { return uiCmdId >= m_uiCmdFirst && uiCmdId <= m_uiCmdLast; }
    BOOL MoveToolUp(CQelPUserTool* pTool);
    BOOL MoveToolDown(CQelPUserTool* pTool);
    // Removes and deletes the tool; FALSE when it is not in the list. Unless
    // the buttons are kept, the toolbars lose the buttons of its command.
    BOOL RemoveTool(CQelPUserTool* pTool);

    BOOL LoadState(LPCTSTR lpszProfileName = NULL);
    BOOL SaveState(LPCTSTR lpszProfileName = NULL);

    const CObList& GetUserTools() const { return m_lstUserTools; }
    UINT GetFirstCommandId() const { return m_uiCmdFirst; }
    UINT GetLastCommandId() const { return m_uiCmdLast; }
    void SetKeepButtons(BOOL bKeep) { m_bKeepButtons = bKeep; }
    // The command of the menu entry that stands for the list of tools (menus
    // replace it by one item per tool); 0 when menus show no tool list.
    UINT GetToolsEntryCmd() const { return m_uiToolsEntryCmd; }
    void SetToolsEntryCmd(UINT uiCmd) { m_uiToolsEntryCmd = uiCmd; }

    BOOL GetKeepButtons() const { return m_bKeepButtons; }

    // What the customization sheet's tools page offers: the browse dialog's
    // filter ("text|pattern|...||") and default extension, and the menus
    // (resource ids, 0 = none) whose commands type argument and folder
    // placeholders (each command's string resource) into the tool's fields.
    void SetFilter(LPCTSTR lpszFilter, LPCTSTR lpszDefExt) {
        m_strFilter = lpszFilter;
        m_strDefExt = lpszDefExt;
    }
    void SetMenus(UINT uiArgumentsMenuId, UINT uiInitialDirMenuId) {
        m_uiArgMenuID = uiArgumentsMenuId;
        m_uiInitDirMenuID = uiInitialDirMenuId;
    }
    const CString& GetFilter() const { return m_strFilter; }
    const CString& GetDefExt() const { return m_strDefExt; }
    UINT GetArgumentsMenuID() const { return m_uiArgMenuID; }
    UINT GetInitialDirMenuID() const { return m_uiInitDirMenuID; }

protected:
    void DeleteAllTools();
    // Keeps the first entry of each loaded tool and deletes every loaded
    // object that is no user tool.
    void KeepDistinctTools();
    // Takes every button of the command off every toolbar of the process and
    // lays out again the toolbars that lost one.
    void RemoveToolbarButtons(UINT uiCmd);

    CObList m_lstUserTools;      // the tools in menu order (owned)
    UINT m_uiCmdFirst;           // first command id of the range
    UINT m_uiCmdLast;            // last command id of the range (inclusive)
    CRuntimeClass* m_pToolRTC;   // class of the tools CreateNewTool makes
    BOOL m_bKeepButtons;         // removing a tool leaves its toolbar buttons
    CString m_strFilter;         // the tools page's browse filter
    CString m_strDefExt;         // ... and default extension
    UINT m_uiArgMenuID = 0;      // menu of argument placeholders, 0 none
    UINT m_uiInitDirMenuID = 0;  // menu of folder placeholders, 0 none
    UINT m_uiToolsEntryCmd = 0;  // the menus' placeholder entry of the tool list, 0 none
};

// The application's user-tools manager, NULL when user tools are not used.
extern CQelPUserToolsManager* g_pUserToolsManager;
