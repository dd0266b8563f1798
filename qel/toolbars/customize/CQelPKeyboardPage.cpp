// The keyboard page of the customization sheet.
#include <algorithm>

#include "CQelPKeyboardManager.h"
#include "CQelPKeyboardPage.h"
#include "CQelPMessageBox.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "QelCustomizeCommon.h"
#include "QelRegisteredMessages.h"
#include "qel/QelCustomizeResources.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_DYNCREATE(CQelPKeyboardPage, CQelPPropertyPage)

BEGIN_MESSAGE_MAP(CQelPKeyboardPage, CQelPPropertyPage)
    ON_CBN_SELCHANGE(IDC_QELP_KEY_CATEGORIES, &CQelPKeyboardPage::OnSelchangeCategory)
    ON_LBN_SELCHANGE(IDC_QELP_KEY_COMMANDS, &CQelPKeyboardPage::OnSelchangeCommandsList)
    ON_LBN_SELCHANGE(IDC_QELP_KEY_CURRENT, &CQelPKeyboardPage::OnSelchangeCurrentKeysList)
    ON_CBN_SELCHANGE(IDC_QELP_KEY_TABLES, &CQelPKeyboardPage::OnSelchangeViewType)
    ON_EN_UPDATE(IDC_QELP_KEY_NEW, &CQelPKeyboardPage::OnUpdateNewShortcutKey)
    ON_BN_CLICKED(IDC_QELP_KEY_ASSIGN, &CQelPKeyboardPage::OnAssign)
    ON_BN_CLICKED(IDC_QELP_KEY_REMOVE, &CQelPKeyboardPage::OnRemove)
    ON_BN_CLICKED(IDC_QELP_KEY_RESET_ALL, &CQelPKeyboardPage::OnResetAll)
END_MESSAGE_MAP()

CQelPKeyboardPage::CQelPKeyboardPage(CFrameWnd* pParentFrame, BOOL bAutoSet)
    : CQelPPropertyPage(IDD_QELP_KEYBOARD_PAGE),
      m_hAccelTable(NULL),
      m_lpAccel(NULL),
      m_nAccelSize(0),
      m_pSelTemplate(NULL),
      m_pSelButton(NULL),
      m_pSelEntry(NULL),
      m_pParentFrame(pParentFrame),
      m_bAutoSet(bAutoSet),
      m_bIsAlreadyDefined(FALSE) {}

CQelPKeyboardPage::~CQelPKeyboardPage() { FreeCopy(); }

void CQelPKeyboardPage::FreeCopy() {
    delete[] m_lpAccel;
    m_lpAccel = NULL;
    m_nAccelSize = 0;
    m_pSelEntry = NULL;
}

void CQelPKeyboardPage::DoDataExchange(CDataExchange* pDX) {
    CQelPPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_KEY_ASSIGNED_LABEL, m_wndAssignedToTitle);
    DDX_Control(pDX, IDC_QELP_KEY_NEW, m_wndNewKey);
    DDX_Control(pDX, IDC_QELP_KEY_TABLES, m_wndViewTypeList);
    DDX_Control(pDX, IDC_QELP_KEY_TABLE_ICON, m_wndViewIcon);
    DDX_Control(pDX, IDC_QELP_KEY_REMOVE, m_wndRemoveButton);
    DDX_Control(pDX, IDC_QELP_KEY_CURRENT, m_wndCurrentKeysList);
    DDX_Control(pDX, IDC_QELP_KEY_COMMANDS, m_wndCommandsList);
    DDX_Control(pDX, IDC_QELP_KEY_CATEGORIES, m_wndCategoryList);
    DDX_Control(pDX, IDC_QELP_KEY_ASSIGN, m_wndAssignButton);
    DDX_Text(pDX, IDC_QELP_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_QELP_KEY_ASSIGNED_TO, m_strAssignedTo);
}

CQelPToolbarCustomize* CQelPKeyboardPage::GetCustomizeSheet() const {
    return DYNAMIC_DOWNCAST(CQelPToolbarCustomize, GetParent());
}

BOOL CQelPKeyboardPage::OnInitDialog() {
    CQelPPropertyPage::OnInitDialog();

    CQelPToolbarCustomize* pSheet = GetCustomizeSheet();
    if (pSheet != NULL) {
        pSheet->FillCategoriesComboBox(m_wndCategoryList, FALSE);
        if (m_strAllCommandsCategory.IsEmpty()) m_strAllCommandsCategory = pSheet->GetAllCommandsCategory();
    }
    m_wndCategoryList.SetCurSel(0);

    CWinApp* pApp = AfxGetApp();
    if (m_bAutoSet && pApp != NULL && pApp->m_pDocManager != NULL) {
        CArray<UINT, UINT> listed;
        for (POSITION pos = pApp->m_pDocManager->GetFirstDocTemplatePosition(); pos != NULL;) {
            CDocTemplate* pTemplate = pApp->m_pDocManager->GetNextDocTemplate(pos);
            if (pTemplate == NULL || !pTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate))) continue;
            CMultiDocTemplate* pMulti = (CMultiDocTemplate*)pTemplate;
            if (pMulti->m_hAccelTable == NULL) continue;
            bool known = false;
            for (INT_PTR i = 0; i < listed.GetSize() && !known; ++i) known = listed[i] == pMulti->m_nIDResource;
            if (known) continue;
            listed.Add(pMulti->m_nIDResource);
            CString strName;
            pMulti->GetDocString(strName, CDocTemplate::fileNewName);
            const int iItem = m_wndViewTypeList.AddString(strName);
            if (iItem >= 0) m_wndViewTypeList.SetItemDataPtr(iItem, pMulti);
        }
    }

    if (m_pParentFrame != NULL && CQelPKeyboardManager::GetFrameAccelerators(m_pParentFrame) != NULL) {
        const int iItem = m_wndViewTypeList.AddString(QelCustomizeString(IDS_QELP_DEFAULT_TABLE));
        if (iItem >= 0) {
            m_wndViewTypeList.SetItemDataPtr(iItem, NULL);
            m_wndViewTypeList.SetCurSel(iItem);
            OnSelchangeViewType();
        }
    }
    if (m_wndViewTypeList.GetCurSel() < 0) {
        m_wndViewTypeList.SetCurSel(0);
        OnSelchangeViewType();
    }
    OnSelchangeCategory();
    return TRUE;
}

void CQelPKeyboardPage::CopySelectedTable() {
    FreeCopy();
    m_hAccelTable = m_pSelTemplate != NULL ? m_pSelTemplate->m_hAccelTable
                                           : CQelPKeyboardManager::GetFrameAccelerators(m_pParentFrame);
    const int n = m_hAccelTable != NULL ? ::CopyAcceleratorTableW(m_hAccelTable, NULL, 0) : 0;
    if (n <= 0) return;
    m_lpAccel = new ACCEL[n];
    m_nAccelSize = ::CopyAcceleratorTableW(m_hAccelTable, m_lpAccel, n);
}

void CQelPKeyboardPage::OnSelchangeViewType() {
    FreeCopy();
    m_hAccelTable = NULL;
    m_pSelTemplate = NULL;
    const int iSel = m_wndViewTypeList.GetCurSel();
    if (iSel < 0) {
        m_wndViewIcon.SendMessage(STM_SETICON, 0, 0);
        return;
    }
    CMultiDocTemplate* pTemplate = (CMultiDocTemplate*)m_wndViewTypeList.GetItemDataPtr(iSel);
    HICON hIcon = NULL;
    if (pTemplate != NULL)
        hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(pTemplate->m_nIDResource));
    else if (m_pParentFrame != NULL && m_pParentFrame->GetSafeHwnd() != NULL)
        hIcon = (HICON)::GetClassLongPtrW(m_pParentFrame->GetSafeHwnd(), GCLP_HICON);
    if (hIcon == NULL) hIcon = ::LoadIconW(NULL, IDI_APPLICATION);
    m_wndViewIcon.SendMessage(STM_SETICON, (WPARAM)hIcon, 0);
    m_pSelTemplate = pTemplate;
    CopySelectedTable();
    OnSelchangeCommandsList();
}

void CQelPKeyboardPage::OnSelchangeCategory() {
    UpdateData(TRUE);
    const int iSel = m_wndCategoryList.GetCurSel();
    if (iSel < 0) return;
    m_wndCommandsList.ResetContent();
    m_wndCurrentKeysList.ResetContent();
    CObList* pButtons = (CObList*)m_wndCategoryList.GetItemDataPtr(iSel);
    CString strCategory;
    m_wndCategoryList.GetLBText(iSel, strCategory);
    const bool bAllCommands = strCategory == m_strAllCommandsCategory;

    CClientDC dc(&m_wndCommandsList);
    CFont* pOldFont = dc.SelectObject(m_wndCommandsList.GetFont());
    int cxMax = 0;
    for (POSITION pos = pButtons != NULL ? pButtons->GetHeadPosition() : NULL; pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)pButtons->GetNext(pos);
        if (pButton == NULL || pButton->m_nID == 0 || pButton->m_nID == (UINT)-1) continue;
        CString strText = pButton->m_strText;
        if (!pButton->m_strTextCustom.IsEmpty() &&
            (bAllCommands || CQelPToolbarCustomize::CountMatchingNames(pButton->m_strText, *pButtons) > 1))
            strText = pButton->m_strTextCustom;
        const int iItem = m_wndCommandsList.AddString(strText);
        if (iItem < 0) continue;
        m_wndCommandsList.SetItemDataPtr(iItem, pButton);
        cxMax = std::max(cxMax, (int)dc.GetTextExtent(strText).cx);
    }
    dc.SelectObject(pOldFont);
    m_wndCommandsList.SetHorizontalExtent(cxMax + ::GetSystemMetrics(SM_CXHSCROLL));

    m_wndNewKey.EnableWindow(FALSE);
    m_wndCommandsList.SetCurSel(0);
    OnSelchangeCommandsList();
}

void CQelPKeyboardPage::OnSelchangeCommandsList() {
    m_strDescription.Empty();
    m_wndCurrentKeysList.ResetContent();
    OnSelchangeCurrentKeysList();
    const int iSel = m_wndCommandsList.GetCurSel();
    if (iSel < 0) {
        m_pSelButton = NULL;
        m_wndNewKey.EnableWindow(FALSE);
        UpdateData(FALSE);
        return;
    }
    m_pSelButton = (CQelPToolbarButton*)m_wndCommandsList.GetItemDataPtr(iSel);
    // The prompt comes from the frame the page stands in.
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL && m_pSelButton->m_nID != 0)
        pFrame->GetMessageString(m_pSelButton->m_nID, m_strDescription);
    for (int i = 0; i < m_nAccelSize; ++i) {
        if (m_lpAccel[i].cmd != (WORD)m_pSelButton->m_nID) continue;
        CString strKey;
        CQelPKeyHelper(&m_lpAccel[i]).Format(strKey);
        const int iItem = m_wndCurrentKeysList.AddString(strKey);
        if (iItem >= 0) m_wndCurrentKeysList.SetItemDataPtr(iItem, &m_lpAccel[i]);
    }
    m_wndNewKey.EnableWindow(TRUE);
    UpdateData(FALSE);
}

void CQelPKeyboardPage::OnSelchangeCurrentKeysList() {
    const int iSel = m_wndCurrentKeysList.GetCurSel();
    m_pSelEntry = iSel >= 0 ? (LPACCEL)m_wndCurrentKeysList.GetItemDataPtr(iSel) : NULL;
    m_wndRemoveButton.EnableWindow(m_pSelEntry != NULL);
}

void CQelPKeyboardPage::OnUpdateNewShortcutKey() {
    m_strAssignedTo.Empty();
    m_wndAssignedToTitle.ShowWindow(SW_HIDE);
    m_wndAssignButton.EnableWindow(FALSE);
    m_bIsAlreadyDefined = FALSE;
    if (m_wndNewKey.IsKeyDefined()) {
        const ACCEL* pAccel = m_wndNewKey.GetAccel();
        const ACCEL* pFound = NULL;
        for (int i = 0; i < m_nAccelSize && pFound == NULL; ++i)
            if (IsSameKey(m_lpAccel[i], *pAccel)) pFound = &m_lpAccel[i];
        if (pFound != NULL) {
            CQelPToolbarCustomize* pSheet = GetCustomizeSheet();
            LPCTSTR lpszName = pSheet != NULL ? pSheet->GetCommandName(pFound->cmd) : NULL;
            m_strAssignedTo = lpszName != NULL ? lpszName : L"????";
            m_bIsAlreadyDefined = TRUE;
            const bool bOwn = m_pSelButton != NULL && pFound->cmd == (WORD)m_pSelButton->m_nID;
            m_wndAssignButton.EnableWindow(g_pKeyboardManager != NULL && !bOwn);
        } else {
            m_strAssignedTo = QelCustomizeString(IDS_QELP_KEY_UNASSIGNED);
            m_wndAssignButton.EnableWindow(TRUE);
        }
        m_wndAssignedToTitle.ShowWindow(SW_SHOW);
    }
    UpdateData(FALSE);
}

void CQelPKeyboardPage::InstallCopy() {
    const BOOL bInstalled = g_pKeyboardManager != NULL &&
                            g_pKeyboardManager->InstallAcceleratorTable(m_pSelTemplate, m_lpAccel, m_nAccelSize, NULL);
    if (bInstalled) {
        m_hAccelTable = m_pSelTemplate != NULL ? m_pSelTemplate->m_hAccelTable
                                               : CQelPKeyboardManager::GetFrameAccelerators(AfxGetMainWnd());
        return;
    }
    // The owner keeps its table: show that table again.
    ::MessageBeep((UINT)-1);
    CopySelectedTable();
}

void CQelPKeyboardPage::OnAssign() {
    if (m_pSelButton == NULL || !m_wndNewKey.IsKeyDefined()) return;
    ACCEL* pNew = m_wndNewKey.GetAccel();
    pNew->cmd = (WORD)m_pSelButton->m_nID;
    CQelPToolbarCustomize* pSheet = GetCustomizeSheet();
    if (pSheet != NULL && !pSheet->OnAssignKey(pNew)) return;

    if (m_bIsAlreadyDefined) {
        for (int i = 0; i < m_nAccelSize; ++i) {
            if (!IsSameKey(m_lpAccel[i], *pNew)) continue;
            m_lpAccel[i].cmd = pNew->cmd;
            break;
        }
    } else {
        LPACCEL lpNew = new ACCEL[m_nAccelSize + 1];
        for (int i = 0; i < m_nAccelSize; ++i) lpNew[i] = m_lpAccel[i];
        // The current-keys items point into the copy: move them along.
        for (int i = 0; i < m_wndCurrentKeysList.GetCount(); ++i) {
            LPACCEL pOld = (LPACCEL)m_wndCurrentKeysList.GetItemDataPtr(i);
            m_wndCurrentKeysList.SetItemDataPtr(i, lpNew + (pOld - m_lpAccel));
        }
        lpNew[m_nAccelSize].fVirt = pNew->fVirt;
        lpNew[m_nAccelSize].key = pNew->key;
        lpNew[m_nAccelSize].cmd = pNew->cmd;
        delete[] m_lpAccel;
        m_lpAccel = lpNew;
        ++m_nAccelSize;
    }
    InstallCopy();
    // The lists show the copy as it now stands (the installed table).
    OnSelchangeCommandsList();

    m_wndNewKey.ResetKey();
    OnUpdateNewShortcutKey();
    m_wndCommandsList.SetFocus();
    m_bIsAlreadyDefined = FALSE;
}

void CQelPKeyboardPage::OnRemove() {
    if (m_pSelEntry == NULL || m_nAccelSize <= 0) return;
    const int iRemoved = (int)(m_pSelEntry - m_lpAccel);
    if (iRemoved < 0 || iRemoved >= m_nAccelSize) return;
    LPACCEL lpNew = m_nAccelSize > 1 ? new ACCEL[m_nAccelSize - 1] : NULL;
    for (int i = 0, j = 0; i < m_nAccelSize; ++i)
        if (i != iRemoved) lpNew[j++] = m_lpAccel[i];
    delete[] m_lpAccel;
    m_lpAccel = lpNew;
    --m_nAccelSize;
    m_pSelEntry = NULL;
    InstallCopy();
    OnSelchangeCommandsList();
    m_wndCommandsList.SetFocus();
}

void CQelPKeyboardPage::OnResetAll() {
    const CString strPrompt = QelCustomizeString(IDS_QELP_RESET_KEYBOARD);
    const int nAnswer = IsVisualManagerStyle()
                            ? ShowMessageBox(GetSafeHwnd(), strPrompt, NULL, MB_YESNO | MB_ICONQUESTION)
                            : MessageBox(strPrompt, NULL, MB_YESNO | MB_ICONQUESTION);
    if (nAnswer != IDYES) return;
    if (g_pKeyboardManager != NULL) g_pKeyboardManager->ResetAll();
    if (m_pParentFrame != NULL && m_pParentFrame->GetSafeHwnd() != NULL)
        m_pParentFrame->SendMessage(QelTOOLBAR_RESETKEYBAORD, 0, 0);
    OnSelchangeViewType();
    OnSelchangeCommandsList();
}
