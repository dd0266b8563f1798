// The user tools page of the customization sheet.
#include <afxdlgs.h>

#include <initializer_list>

#include "CQelPToolbarCustomize.h"
#include "CQelPToolsPage.h"
#include "CQelPUserToolsManager.h"
#include "QelCustomizeCommon.h"
#include "qel/QelCustomizeResources.h"
#include "qel/QelLibraryStrings.h"

// ---- CToolsList ------------------------------------------------------------

void CToolsList::OnSelectionChanged() {
    const int iSel = GetSelItem();
    CQelPUserTool* pTool = iSel >= 0 ? (CQelPUserTool*)GetItemData(iSel) : NULL;
    if (pTool != NULL) {
        m_pParent->m_strCommand = pTool->GetCommand();
        m_pParent->m_strArguments = pTool->m_strArguments;
        m_pParent->m_strInitialDirectory = pTool->m_strInitialDirectory;
    } else {
        m_pParent->m_strCommand.Empty();
        m_pParent->m_strArguments.Empty();
        m_pParent->m_strInitialDirectory.Empty();
    }
    CQelPToolbarCustomize* pSheet = m_pParent->m_pParentSheet;
    if (pSheet != NULL) pSheet->OnBeforeToolChange(m_pParent->m_pSelTool);
    m_pParent->m_pSelTool = pTool;
    m_pParent->UpdateData(FALSE);
    m_pParent->EnableControls();
    if (pSheet != NULL) pSheet->OnAfterToolChange(pTool);
}

BOOL CToolsList::OnBeforeRemoveItem(int iItem) {
    CQelPUserTool* pTool = (CQelPUserTool*)GetItemData(iItem);
    // The item leaves the list after this: it must not name the deleted tool
    // to a selection change on the way, and the page shows no tool until the
    // list selects another.
    SetItemData(iItem, 0);
    if (pTool != NULL && g_pUserToolsManager != NULL) g_pUserToolsManager->RemoveTool(pTool);
    m_pParent->m_pSelTool = NULL;
    m_pParent->m_strCommand.Empty();
    m_pParent->m_strArguments.Empty();
    m_pParent->m_strInitialDirectory.Empty();
    m_pParent->UpdateData(FALSE);
    m_pParent->EnableControls();
    return TRUE;
}

void CToolsList::OnAfterAddItem(int iItem) {
    CQelPUserTool* pTool = m_pParent->CreateNewTool();
    if (pTool == NULL) {
        RemoveItem(iItem);
        return;
    }
    pTool->m_strLabel = GetItemText(iItem);
    SetItemData(iItem, (DWORD_PTR)pTool);
    OnSelectionChanged();
}

void CToolsList::OnAfterRenameItem(int iItem) {
    CQelPUserTool* pTool = (CQelPUserTool*)GetItemData(iItem);
    if (pTool != NULL) pTool->m_strLabel = GetItemText(iItem);
}

void CToolsList::OnAfterMoveItemUp(int iItem) {
    CQelPUserTool* pTool = (CQelPUserTool*)GetItemData(iItem);
    if (pTool != NULL && g_pUserToolsManager != NULL) g_pUserToolsManager->MoveToolUp(pTool);
}

void CToolsList::OnAfterMoveItemDown(int iItem) {
    CQelPUserTool* pTool = (CQelPUserTool*)GetItemData(iItem);
    if (pTool != NULL && g_pUserToolsManager != NULL) g_pUserToolsManager->MoveToolDown(pTool);
}

// ---- CQelPToolsPage ----------------------------------------------------------

BEGIN_MESSAGE_MAP(CQelPToolsPage, CQelPPropertyPage)
    ON_EN_UPDATE(IDC_QELP_TOOLS_COMMAND, &CQelPToolsPage::OnUpdateTool)
    ON_EN_UPDATE(IDC_QELP_TOOLS_ARGUMENTS, &CQelPToolsPage::OnUpdateTool)
    ON_EN_UPDATE(IDC_QELP_TOOLS_INITIAL_DIR, &CQelPToolsPage::OnUpdateTool)
    ON_BN_CLICKED(IDC_QELP_TOOLS_BROWSE, &CQelPToolsPage::OnBrowseCommand)
    ON_BN_CLICKED(IDC_QELP_TOOLS_ARGS_MENU, &CQelPToolsPage::OnArgumentsMenu)
    ON_BN_CLICKED(IDC_QELP_TOOLS_DIR_MENU, &CQelPToolsPage::OnInitialDirMenu)
END_MESSAGE_MAP()

CQelPToolsPage::CQelPToolsPage()
    : CQelPPropertyPage(IDD_QELP_TOOLS_PAGE), m_wndToolsList(this), m_pSelTool(NULL), m_pParentSheet(NULL) {}

CQelPToolsPage::~CQelPToolsPage() {}

void CQelPToolsPage::DoDataExchange(CDataExchange* pDX) {
    CQelPPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_TOOLS_DIR_MENU, m_wndInitialDirBtn);
    DDX_Control(pDX, IDC_QELP_TOOLS_ARGS_MENU, m_wndArgumentsBtn);
    DDX_Control(pDX, IDC_QELP_TOOLS_ARGUMENTS, m_wndArgumentsEdit);
    DDX_Control(pDX, IDC_QELP_TOOLS_INITIAL_DIR, m_wndInitialDirEdit);
    DDX_Control(pDX, IDC_QELP_TOOLS_COMMAND, m_wndCommandEdit);
    DDX_Control(pDX, IDC_QELP_TOOLS_BROWSE, m_wndBrowseBtn);
    DDX_Control(pDX, IDC_QELP_TOOLS_LIST, m_wndToolsList);
    DDX_Text(pDX, IDC_QELP_TOOLS_COMMAND, m_strCommand);
    DDX_Text(pDX, IDC_QELP_TOOLS_ARGUMENTS, m_strArguments);
    DDX_Text(pDX, IDC_QELP_TOOLS_INITIAL_DIR, m_strInitialDirectory);
}

BOOL CQelPToolsPage::OnInitDialog() {
    CQelPPropertyPage::OnInitDialog();
    m_pParentSheet = DYNAMIC_DOWNCAST(CQelPToolbarCustomize, GetParent());
    m_wndToolsList.SetStandardButtons(QelEditListButton_All);
    if (m_pParentSheet != NULL) m_pParentSheet->OnToolsPageInit();

    if (g_pUserToolsManager != NULL) {
        const CObList& tools = g_pUserToolsManager->GetUserTools();
        for (POSITION pos = tools.GetHeadPosition(); pos != NULL;) {
            CQelPUserTool* pTool = (CQelPUserTool*)tools.GetNext(pos);
            m_wndToolsList.AddItem(pTool->m_strLabel, (DWORD_PTR)pTool);
        }
        struct {
            UINT uiMenuId;
            CMenu& menu;
            CQelPMenuButton& button;
        } menus[] = {{g_pUserToolsManager->GetInitialDirMenuID(), m_menuInitialDir, m_wndInitialDirBtn},
                     {g_pUserToolsManager->GetArgumentsMenuID(), m_menuArguments, m_wndArgumentsBtn}};
        for (auto& m : menus) {
            if (m.uiMenuId == 0) continue;
            m.button.ShowWindow(SW_SHOW);
            if (m.menu.LoadMenu(m.uiMenuId)) m.button.m_hMenu = ::GetSubMenu(m.menu.GetSafeHmenu(), 0);
            m.button.m_bRightArrow = TRUE;
        }
    }
    EnableControls();
    return TRUE;
}

void CQelPToolsPage::EnableControls() {
    const int iSel = m_wndToolsList.GetSelItem();
    const BOOL bEnable = iSel >= 0;
    for (CWnd* pWnd : std::initializer_list<CWnd*>{&m_wndCommandEdit, &m_wndArgumentsEdit, &m_wndInitialDirEdit,
                                                   &m_wndBrowseBtn, &m_wndInitialDirBtn, &m_wndArgumentsBtn})
        if (pWnd->GetSafeHwnd() != NULL) pWnd->EnableWindow(bEnable);
}

CQelPUserTool* CQelPToolsPage::CreateNewTool() {
    if (g_pUserToolsManager == NULL) return NULL;
    const int nCapacity = (int)(g_pUserToolsManager->GetLastCommandId() - g_pUserToolsManager->GetFirstCommandId() + 1);
    if (g_pUserToolsManager->GetUserTools().GetCount() < nCapacity) return g_pUserToolsManager->CreateNewTool();
    CString strMessage;
    strMessage.Format(QelCustomizeString(IDS_QELP_TOO_MANY_TOOLS), nCapacity);
    MessageBox(strMessage, NULL, MB_OK);
    return NULL;
}

void CQelPToolsPage::OnUpdateTool() {
    UpdateData(TRUE);
    const int iSel = m_wndToolsList.GetSelItem();
    CQelPUserTool* pTool = iSel >= 0 ? (CQelPUserTool*)m_wndToolsList.GetItemData(iSel) : NULL;
    if (pTool != NULL) {
        pTool->ChangeCommand(m_strCommand);
        pTool->m_strArguments = m_strArguments;
        pTool->m_strInitialDirectory = m_strInitialDirectory;
    } else {
        m_strCommand.Empty();
        m_strArguments.Empty();
        m_strInitialDirectory.Empty();
        UpdateData(FALSE);
    }
    EnableControls();
}

void CQelPToolsPage::OnOK() {
    OnUpdateTool();
    CQelPPropertyPage::OnOK();
}

void CQelPToolsPage::OnBrowseCommand() {
    if (g_pUserToolsManager == NULL) return;
    CFileDialog dlg(TRUE, g_pUserToolsManager->GetDefExt(), NULL, 0, g_pUserToolsManager->GetFilter(), this);
    if (dlg.DoModal() != IDOK) return;
    m_strCommand = dlg.GetPathName();
    UpdateData(FALSE);
    OnUpdateTool();
}

void CQelPToolsPage::TypeMenuString(UINT uiCmd, CEdit& wndEdit) {
    if (uiCmd == 0) return;
    CString str;
    if (!str.LoadString(uiCmd)) return;
    for (int i = 0; i < str.GetLength(); ++i) wndEdit.SendMessage(WM_CHAR, (WPARAM)str[i], 0);
}

void CQelPToolsPage::OnArgumentsMenu() { TypeMenuString(m_wndArgumentsBtn.m_nMenuResult, m_wndArgumentsEdit); }

void CQelPToolsPage::OnInitialDirMenu() { TypeMenuString(m_wndInitialDirBtn.m_nMenuResult, m_wndInitialDirEdit); }

BOOL CQelPToolsPage::OnKillActive() {
    if (m_pParentSheet != NULL && g_pUserToolsManager != NULL &&
        !m_pParentSheet->ValidateTools(g_pUserToolsManager->GetUserTools()))
        return FALSE;
    return CQelPPropertyPage::OnKillActive();
}
