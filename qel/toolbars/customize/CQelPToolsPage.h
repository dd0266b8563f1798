// CQelPToolsPage: the "工具" page of the customization sheet. It edits the user
// tools of the user tools manager in place: the list (CToolsList) adds,
// renames, deletes and reorders tools; the edits change the selected tool's
// command, arguments and initial folder as the user types.
#pragma once
#include "CQelPButton.h"
#include "CQelPEdit.h"
#include "CQelPEditListBox.h"
#include "CQelPMenuButton.h"
#include "CQelPPropertySheet.h"

class CQelPToolsPage;
class CQelPToolbarCustomize;
class CQelPUserTool;

class CToolsList : public CQelPEditListBox {
public:
    explicit CToolsList(CQelPToolsPage* pParent) : m_pParent(pParent) {}

    void OnSelectionChanged() override;
    BOOL OnBeforeRemoveItem(int iItem) override;
    void OnAfterAddItem(int iItem) override;
    void OnAfterRenameItem(int iItem) override;
    void OnAfterMoveItemUp(int iItem) override;
    void OnAfterMoveItemDown(int iItem) override;

protected:
    CQelPToolsPage* m_pParent;
};

class CQelPToolsPage : public CQelPPropertyPage {
    friend class CToolsList;

public:
    CQelPToolsPage();
    ~CQelPToolsPage() override;

    // A new tool of the manager; with the command range full, a message and
    // NULL.
    CQelPUserTool* CreateNewTool();
    // The edits, the browse and both menu buttons are enabled while an item
    // with a tool is selected.
    void EnableControls();
    CQelPUserTool* GetSelectedTool() const { return m_pSelTool; }

    CQelPMenuButton m_wndInitialDirBtn;
    CQelPMenuButton m_wndArgumentsBtn;
    CQelPEdit m_wndArgumentsEdit;
    CQelPEdit m_wndInitialDirEdit;
    CQelPEdit m_wndCommandEdit;
    CQelPButton m_wndBrowseBtn;
    CToolsList m_wndToolsList;
    CString m_strCommand;
    CString m_strArguments;
    CString m_strInitialDirectory;

    afx_msg void OnUpdateTool();
    afx_msg void OnBrowseCommand();
    afx_msg void OnArgumentsMenu();
    afx_msg void OnInitialDirMenu();

    BOOL OnKillActive() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Types the string resource of the command into the edit at its caret.
    void TypeMenuString(UINT uiCmd, CEdit& wndEdit);
    DECLARE_MESSAGE_MAP()

    CQelPUserTool* m_pSelTool;              // tool whose texts are shown, NULL when none
    CQelPToolbarCustomize* m_pParentSheet;  // set at initialisation (NULL outside a customization sheet)
    CMenu m_menuArguments;
    CMenu m_menuInitialDir;
};
