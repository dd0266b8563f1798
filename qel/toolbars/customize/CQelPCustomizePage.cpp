// The commands page of the customization sheet.
#include "CQelPCommandManager.h"
#include "CQelPCustomizePage.h"
#include "CQelPToolbarButton.h"
#include "CQelPToolbarCustomize.h"
#include "qel/QelCustomizeResources.h"

IMPLEMENT_DYNCREATE(CQelPCustomizePage, CQelPPropertyPage)

BEGIN_MESSAGE_MAP(CQelPCustomizePage, CQelPPropertyPage)
    ON_LBN_SELCHANGE(IDC_QELP_CMD_CATEGORIES, &CQelPCustomizePage::OnSelChangeCategory)
    ON_LBN_SELCHANGE(IDC_QELP_CMD_COMMANDS, &CQelPCustomizePage::OnSelChangeCommand)
END_MESSAGE_MAP()

CQelPCustomizePage::CQelPCustomizePage() : CQelPPropertyPage(IDD_QELP_COMMANDS_PAGE), m_pSelButton(NULL) {}

CQelPCustomizePage::~CQelPCustomizePage() {}

void CQelPCustomizePage::DoDataExchange(CDataExchange* pDX) {
    CQelPPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_CMD_CATEGORIES, m_wndCategory);
    DDX_Control(pDX, IDC_QELP_CMD_COMMANDS, m_wndCommands);
    DDX_Text(pDX, IDC_QELP_CMD_DESCRIPTION, m_strButtonDescription);
}

CQelPToolbarCustomize* CQelPCustomizePage::GetCustomizeSheet() const {
    return DYNAMIC_DOWNCAST(CQelPToolbarCustomize, GetParent());
}

BOOL CQelPCustomizePage::OnInitDialog() {
    CQelPPropertyPage::OnInitDialog();
    if (CQelPToolbarCustomize* pSheet = GetCustomizeSheet()) pSheet->FillCategoriesListBox(m_wndCategory, TRUE);
    m_wndCategory.SetCurSel(0);
    OnSelChangeCategory();
    return TRUE;
}

void CQelPCustomizePage::OnSelChangeCategory() {
    UpdateData();
    const int iSel = m_wndCategory.GetCurSel();
    if (iSel < 0) return;

    HCURSOR hOldCursor = ::SetCursor(::LoadCursorW(NULL, IDC_WAIT));
    m_wndCommands.SetRedraw(FALSE);
    m_wndCommands.ResetContent();

    CString strCategory;
    m_wndCategory.GetText(iSel, strCategory);
    const BOOL bAllCommands = strCategory == m_strAllCommandsCategory;
    ShowCommandDescription(NULL);

    CObList* pButtons = (CObList*)m_wndCategory.GetItemDataPtr(iSel);
    CQelPCommandManager* pCommands = GetCommandManager();
    for (POSITION pos = pButtons != NULL ? pButtons->GetHeadPosition() : NULL; pos != NULL;) {
        CQelPToolbarButton* pButton = (CQelPToolbarButton*)pButtons->GetNext(pos);
        if (pButton == NULL) continue;
        pButton->m_bUserButton =
            pButton->m_nID != (UINT)-1 && pCommands != NULL && pCommands->GetCommandImage(pButton->m_nID) < 0;

        CString strName = pButton->m_strText;
        if (!pButton->m_strTextCustom.IsEmpty() &&
            (bAllCommands || CQelPToolbarCustomize::CountMatchingNames(pButton->m_strText, *pButtons) > 1))
            strName = pButton->m_strTextCustom;

        int iItem = -1;
        if (bAllCommands) {
            // Code-unit order (upper case before lower case): before the first
            // entry greater than the name; the list is kept in that order.
            int iLow = 0, iHigh = m_wndCommands.GetCount();
            while (iLow < iHigh) {
                const int iMid = (iLow + iHigh) / 2;
                CString strItem;
                m_wndCommands.GetText(iMid, strItem);
                if (wcscmp(strItem, strName) > 0)
                    iHigh = iMid;
                else
                    iLow = iMid + 1;
            }
            const int iInsert = iLow;
            iItem = m_wndCommands.InsertString(iInsert, strName);
        } else {
            iItem = m_wndCommands.AddString(strName);
        }
        if (iItem >= 0) m_wndCommands.SetItemDataPtr(iItem, pButton);
    }

    if (m_wndCommands.GetCount() > 0) {
        m_wndCommands.SetCurSel(0);
        OnSelChangeCommand();
    }
    m_wndCommands.SetRedraw(TRUE);
    m_wndCommands.Invalidate();
    ::SetCursor(hOldCursor);
}

void CQelPCustomizePage::OnSelChangeCommand() {
    const int iSel = m_wndCommands.GetCurSel();
    ShowCommandDescription(iSel < 0 ? NULL : (CQelPToolbarButton*)m_wndCommands.GetItemDataPtr(iSel));
}

void CQelPCustomizePage::ShowCommandDescription(CQelPToolbarButton* pButton) {
    m_strButtonDescription.Empty();
    if (pButton != NULL) {
        if (pButton->m_nID != 0) {
            CQelPToolbarCustomize* pSheet = GetCustomizeSheet();
            CFrameWnd* pFrame = pSheet != NULL ? pSheet->GetParentFrame() : NULL;
            if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL)
                pFrame->GetMessageString(pButton->m_nID, m_strButtonDescription);
        } else {
            m_strButtonDescription = pButton->m_strText;
        }
    }
    m_pSelButton = pButton;
    if (GetSafeHwnd() != NULL) UpdateData(FALSE);
}
