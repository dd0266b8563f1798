// The options page of the customization sheet.
#include "CCmdUsageCount.h"
#include "CQelPMenuBar.h"
#include "CQelPOptionsPage.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarCustomize.h"
#include "CQelPVisualManager.h"
#include "QelCustomizeCommon.h"
#include "qel/QelCustomizeResources.h"
#include "qel/QelLibraryStrings.h"

IMPLEMENT_DYNCREATE(CQelPOptionsPage, CQelPPropertyPage)

BEGIN_MESSAGE_MAP(CQelPOptionsPage, CQelPPropertyPage)
    ON_BN_CLICKED(IDC_QELP_OPT_TOOLTIPS, &CQelPOptionsPage::OnShowTooltips)
    ON_BN_CLICKED(IDC_QELP_OPT_SHORTCUT_KEYS, &CQelPOptionsPage::OnShowTooltipsWithKeys)
    ON_BN_CLICKED(IDC_QELP_OPT_LARGE_ICONS, &CQelPOptionsPage::OnLargeIcons)
    ON_BN_CLICKED(IDC_QELP_OPT_LOOK2000, &CQelPOptionsPage::OnLook2000)
    ON_BN_CLICKED(IDC_QELP_OPT_RECENT_FIRST, &CQelPOptionsPage::OnRecentlyUsedMenus)
    ON_BN_CLICKED(IDC_QELP_OPT_FULL_MENUS, &CQelPOptionsPage::OnShowAllMenusDelay)
    ON_BN_CLICKED(IDC_QELP_OPT_RESET_USAGE, &CQelPOptionsPage::OnResetUsageData)
END_MESSAGE_MAP()

CQelPOptionsPage::CQelPOptionsPage(BOOL bIsMenuBarExist)
    : CQelPPropertyPage(IDD_QELP_OPTIONS_PAGE),
      m_bShowTooltips(CQelPToolBar::ShowTooltips),
      m_bShowShortcutKeys(CQelPToolBar::ShowShortcutKeys),
      m_bRecentlyUsedMenus(CQelPMenuBar::IsRecentlyUsedMenus()),
      m_bShowAllMenusDelay(QelShowAllMenusAfterDelay),
      m_bLargeIcons(CQelPToolBar::LargeIcons),
      m_bLook2000(CQelPVisualManager::GetInstance()->IsLook2000()),
      m_bIsMenuBarExist(bIsMenuBarExist) {}

CQelPOptionsPage::~CQelPOptionsPage() {}

void CQelPOptionsPage::DoDataExchange(CDataExchange* pDX) {
    CQelPPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QELP_OPT_EXTRA, m_wndExtraButton);
    DDX_Control(pDX, IDC_QELP_OPT_LOOK2000, m_wndLook2000);
    DDX_Control(pDX, IDC_QELP_OPT_LARGE_ICONS, m_wndLargeIcons);
    DDX_Control(pDX, IDC_QELP_OPT_RECENT_FIRST, m_wndRUMenus);
    DDX_Control(pDX, IDC_QELP_OPT_RESET_USAGE, m_wndResetUsageBtn);
    DDX_Control(pDX, IDC_QELP_OPT_GROUP_LINE, m_wndRuMenusLine);
    DDX_Control(pDX, IDC_QELP_OPT_GROUP_TITLE, m_wndRuMenusTitle);
    DDX_Control(pDX, IDC_QELP_OPT_FULL_MENUS, m_wndShowAllMenusDelay);
    DDX_Control(pDX, IDC_QELP_OPT_SHORTCUT_KEYS, m_wndShowShortcutKeys);
    DDX_Check(pDX, IDC_QELP_OPT_TOOLTIPS, m_bShowTooltips);
    DDX_Check(pDX, IDC_QELP_OPT_SHORTCUT_KEYS, m_bShowShortcutKeys);
    DDX_Check(pDX, IDC_QELP_OPT_RECENT_FIRST, m_bRecentlyUsedMenus);
    DDX_Check(pDX, IDC_QELP_OPT_FULL_MENUS, m_bShowAllMenusDelay);
    DDX_Check(pDX, IDC_QELP_OPT_LARGE_ICONS, m_bLargeIcons);
    DDX_Check(pDX, IDC_QELP_OPT_LOOK2000, m_bLook2000);
}

BOOL CQelPOptionsPage::OnInitDialog() {
    CQelPPropertyPage::OnInitDialog();

    m_wndShowShortcutKeys.EnableWindow(m_bShowTooltips);
    m_wndShowAllMenusDelay.EnableWindow(m_bRecentlyUsedMenus);

    if (QelAlwaysShownCommands.IsEmpty() || !m_bIsMenuBarExist) {
        CWnd* group[] = {&m_wndRUMenus, &m_wndResetUsageBtn, &m_wndRuMenusTitle, &m_wndRuMenusLine,
                         &m_wndShowAllMenusDelay};
        for (CWnd* pWnd : group) {
            pWnd->ShowWindow(SW_HIDE);
            pWnd->EnableWindow(FALSE);
        }
    }

    CQelPToolbarCustomize* pSheet = DYNAMIC_DOWNCAST(CQelPToolbarCustomize, GetParent());
    const UINT uiFlags = pSheet != NULL ? pSheet->GetFlags() : 0;
    if ((uiFlags & QEL_CUSTOMIZE_LOOK_2000) == 0) {
        m_wndLook2000.ShowWindow(SW_HIDE);
        m_wndLook2000.EnableWindow(FALSE);
    }
    if (uiFlags & QEL_CUSTOMIZE_NO_LARGE_ICONS) {
        m_wndLargeIcons.ShowWindow(SW_HIDE);
        m_wndLargeIcons.EnableWindow(FALSE);
        m_bLargeIcons = FALSE;
        UpdateData(FALSE);
    }
    m_wndExtraButton.ShowWindow(SW_HIDE);
    m_wndExtraButton.EnableWindow(FALSE);
    return TRUE;
}

void CQelPOptionsPage::OnShowTooltips() {
    UpdateData();
    CQelPToolBar::ShowTooltips = m_bShowTooltips;
    m_wndShowShortcutKeys.EnableWindow(m_bShowTooltips);
}

void CQelPOptionsPage::OnShowTooltipsWithKeys() {
    UpdateData();
    CQelPToolBar::ShowShortcutKeys = m_bShowShortcutKeys;
}

void CQelPOptionsPage::OnLargeIcons() {
    UpdateData();
    CQelPToolBar::SetLargeIcons(m_bLargeIcons);
}

void CQelPOptionsPage::OnLook2000() {
    UpdateData();
    CQelPVisualManager::GetInstance()->SetLook2000(m_bLook2000);
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != NULL && pMain->GetSafeHwnd() != NULL) pMain->InvalidateRect(NULL, TRUE);
}

void CQelPOptionsPage::OnRecentlyUsedMenus() {
    UpdateData();
    m_wndShowAllMenusDelay.EnableWindow(m_bRecentlyUsedMenus);
    CQelPMenuBar::SetRecentlyUsedMenus(m_bRecentlyUsedMenus);
}

void CQelPOptionsPage::OnShowAllMenusDelay() {
    UpdateData();
    QelShowAllMenusAfterDelay = m_bShowAllMenusDelay;
}

void CQelPOptionsPage::OnResetUsageData() {
    UpdateData();
    if (MessageBox(QelCustomizeString(IDS_QELP_RESET_USAGE), NULL, MB_YESNO) == IDYES) QelCommandUsage.Reset();
}
