// The mouse page of the customization sheet.
#include <algorithm>

#include "CQelPMouseManager.h"
#include "CQelPMousePage.h"
#include "CQelPToolbarCustomize.h"
#include "QelGlobalData.h"
#include "qel/QelCustomizeResources.h"

IMPLEMENT_DYNCREATE(CQelPMousePage, CQelPPropertyPage)

BEGIN_MESSAGE_MAP(CQelPMousePage, CQelPPropertyPage)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_QELP_MOUSE_VIEWS, &CQelPMousePage::OnViewChanged)
    ON_BN_CLICKED(IDC_QELP_MOUSE_NO_DBLCLICK, &CQelPMousePage::OnNoDoubleClick)
    ON_BN_CLICKED(IDC_QELP_MOUSE_USE_DBLCLICK, &CQelPMousePage::OnUseDoubleClick)
    ON_LBN_SELCHANGE(IDC_QELP_MOUSE_COMMANDS, &CQelPMousePage::OnSelChangeCommand)
END_MESSAGE_MAP()

CQelPMousePage::CQelPMousePage() : CQelPPropertyPage(IDD_QELP_MOUSE_PAGE), m_iCurrViewId(-1) {}

CQelPMousePage::~CQelPMousePage() {}

void CQelPMousePage::DoDataExchange(CDataExchange* pDX) {
    CQelPPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_MOUSE_VIEWS, m_wndListOfViews);
    DDX_Control(pDX, IDC_QELP_MOUSE_COMMANDS, m_wndListOfCommands);
    DDX_Control(pDX, IDC_QELP_DESCRIPTION, m_wndCommandDescription);
    DDX_Text(pDX, IDC_QELP_DESCRIPTION, m_strCommandDescription);
}

BOOL CQelPMousePage::OnInitDialog() {
    CQelPPropertyPage::OnInitDialog();
    CStringList names;
    if (g_pMouseManager != NULL) g_pMouseManager->GetViewNames(names);

    m_ViewsImages.Create(g_QelGlobalData.cxSmIcon, g_QelGlobalData.cySmIcon, ILC_COLOR32 | ILC_MASK,
                         (int)names.GetCount(), 1);
    m_wndListOfViews.SetImageList(&m_ViewsImages, LVSIL_SMALL);

    CRect rectClient;
    m_wndListOfViews.GetClientRect(&rectClient);
    m_wndListOfViews.InsertColumn(0, L"", LVCFMT_LEFT, rectClient.Width() - 1);

    CClientDC dc(&m_wndListOfViews);
    CFont* pOldFont = dc.SelectObject(m_wndListOfViews.GetFont());
    int cxNameMax = 0;
    for (POSITION pos = names.GetHeadPosition(); pos != NULL;) {
        const CString strName = names.GetNext(pos);
        const int iViewId = g_pMouseManager->GetViewIdByName(strName);
        int iImage = -1;
        const UINT uiIconId = g_pMouseManager->GetViewIconId(iViewId);
        if (uiIconId != 0) {
            HICON hIcon = ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCE(uiIconId));
            if (hIcon != NULL) {
                iImage = m_ViewsImages.Add(hIcon);
                ::DestroyIcon(hIcon);
            }
        }
        // Before the first item greater than the name, code unit by code unit.
        int iInsert = m_wndListOfViews.GetItemCount();
        for (int i = 0; i < m_wndListOfViews.GetItemCount(); ++i) {
            if (wcscmp(m_wndListOfViews.GetItemText(i, 0), strName) > 0) {
                iInsert = i;
                break;
            }
        }
        const int iItem = m_wndListOfViews.InsertItem(LVIF_TEXT | LVIF_IMAGE, iInsert, strName, 0, 0, iImage, 0);
        if (iItem >= 0) m_wndListOfViews.SetItemData(iItem, (DWORD_PTR)(INT_PTR)iViewId);
        cxNameMax = std::max(cxNameMax, (int)dc.GetTextExtent(strName).cx);
    }
    dc.SelectObject(pOldFont);

    int cxIcon = 0;
    IMAGEINFO info = {};
    if (m_ViewsImages.GetImageCount() > 0 && m_ViewsImages.GetImageInfo(0, &info))
        cxIcon = info.rcImage.right - info.rcImage.left;
    m_wndListOfViews.SetColumnWidth(0, cxIcon + cxNameMax + 10);

    CQelPToolbarCustomize* pSheet = DYNAMIC_DOWNCAST(CQelPToolbarCustomize, GetParent());
    if (pSheet != NULL) pSheet->FillAllCommandsList(m_wndListOfCommands);

    if (m_wndListOfViews.GetItemCount() > 0) {
        m_wndListOfViews.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_wndListOfViews.EnsureVisible(0, FALSE);
    }
    return TRUE;
}

CString CQelPMousePage::DescriptionOf(UINT uiCmd) const {
    CString str;
    CQelPToolbarCustomize* pSheet = DYNAMIC_DOWNCAST(CQelPToolbarCustomize, GetParent());
    CFrameWnd* pFrame =
        pSheet != NULL && pSheet->GetParentFrame() != NULL ? pSheet->GetParentFrame() : GetParentFrame();
    if (pFrame != NULL && pFrame->GetSafeHwnd() != NULL && uiCmd != 0) pFrame->GetMessageString(uiCmd, str);
    return str;
}

void CQelPMousePage::OnViewChanged(NMHDR* pNMHDR, LRESULT* pResult) {
    *pResult = 0;
    NMLISTVIEW* pNMListView = (NMLISTVIEW*)pNMHDR;
    if ((pNMListView->uChanged & LVIF_STATE) == 0) return;
    const int iSel = m_wndListOfViews.GetNextItem(-1, LVNI_SELECTED);
    if (iSel < 0) return;
    m_iCurrViewId = (int)m_wndListOfViews.GetItemData(iSel);
    const UINT uiCmd = g_pMouseManager != NULL ? g_pMouseManager->GetViewDblClickCommand(m_iCurrViewId) : 0;
    if (uiCmd != 0) {
        CheckDlgButton(IDC_QELP_MOUSE_USE_DBLCLICK, BST_CHECKED);
        CheckDlgButton(IDC_QELP_MOUSE_NO_DBLCLICK, BST_UNCHECKED);
        EnableCommandControls(TRUE);
        SelectCommand(uiCmd);
    } else {
        CheckDlgButton(IDC_QELP_MOUSE_USE_DBLCLICK, BST_UNCHECKED);
        CheckDlgButton(IDC_QELP_MOUSE_NO_DBLCLICK, BST_CHECKED);
        EnableCommandControls(FALSE);
    }
}

void CQelPMousePage::OnNoDoubleClick() {
    if (m_iCurrViewId >= 0 && g_pMouseManager != NULL) g_pMouseManager->SetCommandForDblClick(m_iCurrViewId, 0);
    EnableCommandControls(FALSE);
}

void CQelPMousePage::OnUseDoubleClick() {
    EnableCommandControls(TRUE);
    if (m_iCurrViewId < 0) {
        ::MessageBeep((UINT)-1);
        return;
    }
    // The view gets a command only when the user picks one.
    if (g_pMouseManager != NULL) g_pMouseManager->SetCommandForDblClick(m_iCurrViewId, 0);
}

void CQelPMousePage::OnSelChangeCommand() {
    if (m_iCurrViewId < 0) {
        ::MessageBeep((UINT)-1);
        return;
    }
    const int iSel = m_wndListOfCommands.GetCurSel();
    const UINT uiCmd = iSel >= 0 ? (UINT)m_wndListOfCommands.GetItemData(iSel) : 0;
    m_strCommandDescription = DescriptionOf(uiCmd);
    if (g_pMouseManager != NULL) g_pMouseManager->SetCommandForDblClick(m_iCurrViewId, uiCmd);
    UpdateData(FALSE);
}

void CQelPMousePage::EnableCommandControls(BOOL bEnable) {
    m_wndListOfCommands.EnableWindow(bEnable);
    m_wndCommandDescription.EnableWindow(bEnable);
    if (!bEnable) {
        m_wndListOfCommands.SetCurSel(-1);
        m_strCommandDescription.Empty();
        UpdateData(FALSE);
    }
}

BOOL CQelPMousePage::SelectCommand(UINT uiCmd) {
    m_strCommandDescription = DescriptionOf(uiCmd);
    UpdateData(FALSE);
    for (int i = 0; i < m_wndListOfCommands.GetCount(); ++i) {
        if ((UINT)m_wndListOfCommands.GetItemData(i) != uiCmd) continue;
        m_wndListOfCommands.SetCurSel(i);
        m_wndListOfCommands.SetTopIndex(i);
        return TRUE;
    }
    m_wndListOfCommands.SetCurSel(-1);
    return FALSE;
}
