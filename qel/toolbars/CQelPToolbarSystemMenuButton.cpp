// The maximized MDI child's buttons on a menu bar: its system-menu icon and
// its minimize, restore and close buttons (see the header).
#include <algorithm>

#include "CQelPGlobalUtils.h"
#include "CQelPPopupMenu.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarSystemMenuButton.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_SERIAL(CQelPToolbarSystemMenuButton, CQelPToolbarMenuButton, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_DYNCREATE(CQelPToolbarMenuButtonsButton, CQelPToolbarButton)

namespace {
// The MDI frame a window belongs to, NULL when it is not one.
CMDIFrameWnd* MDIFrameOf(CWnd* pFrame) {
    if (pFrame != NULL && pFrame->IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)) && pFrame->GetParent() != NULL)
        pFrame = pFrame->GetParent();
    return DYNAMIC_DOWNCAST(CMDIFrameWnd, pFrame);
}
}  // namespace

// ---- System-menu button --------------------------------------------------------------------------

CQelPToolbarSystemMenuButton::CQelPToolbarSystemMenuButton() : m_hIcon(NULL), m_hSystemMenu(NULL) {}

CQelPToolbarSystemMenuButton::CQelPToolbarSystemMenuButton(HMENU hSystemMenu, HICON hIcon)
    : CQelPToolbarMenuButton(0, hSystemMenu, -1), m_hIcon(NULL), m_hSystemMenu(NULL) {
    m_hIcon = hIcon != NULL ? hIcon : g_QelGlobalData.hiconApp;
    m_hSystemMenu = hSystemMenu;
}

void CQelPToolbarSystemMenuButton::Serialize(CArchive& /*ar*/) {}

void CQelPToolbarSystemMenuButton::CopyFrom(const CQelPToolbarButton& src) {
    CQelPToolbarMenuButton::CopyFrom(src);
    const CQelPToolbarSystemMenuButton* p =
        DYNAMIC_DOWNCAST(CQelPToolbarSystemMenuButton, const_cast<CQelPToolbarButton*>(&src));
    if (p == NULL) return;
    m_hIcon = p->m_hIcon;
    m_hSystemMenu = p->m_hSystemMenu;
}

CSize CQelPToolbarSystemMenuButton::GetIconSize() {
    return CSize(std::min(::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CXMENUSIZE)),
                 std::min(::GetSystemMetrics(SM_CYSMICON), ::GetSystemMetrics(SM_CYMENUSIZE)));
}

void CQelPToolbarSystemMenuButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* /*pImages*/, BOOL /*bHorz*/,
                                          BOOL /*bCustomizeMode*/, BOOL /*bHighlight*/, BOOL /*bDrawBorder*/,
                                          BOOL /*bGrayDisabledButtons*/) {
    if (m_hIcon == NULL) {
        pDC->FillSolidRect(rect, RGB(255, 0, 0));
        return;
    }
    const CSize sizeIcon = GetIconSize();
    ::DrawIconEx(pDC->GetSafeHdc(), rect.left, rect.top + (rect.Height() - sizeIcon.cy) / 2, m_hIcon, sizeIcon.cx,
                 sizeIcon.cy, 0, NULL, DI_NORMAL);
}

CSize CQelPToolbarSystemMenuButton::OnCalculateSize(CDC* /*pDC*/, const CSize& sizeDefault, BOOL /*bHorz*/) {
    return CSize(::GetSystemMetrics(SM_CXMENUSIZE), sizeDefault.cy);
}

void CQelPToolbarSystemMenuButton::CreateFromMenu(HMENU hMenu) { m_hSystemMenu = hMenu; }

HMENU CQelPToolbarSystemMenuButton::CreateMenu() const {
    HMENU hMenu = CQelPToolbarMenuButton::CreateMenu();
    if (hMenu == NULL || m_hSystemMenu == NULL || !::IsMenu(m_hSystemMenu)) return hMenu;
    // The states are those of the system menu at the moment the popup opens.
    const int n = ::GetMenuItemCount(m_hSystemMenu);
    for (int i = 0; i < n; i++) {
        const UINT uiID = ::GetMenuItemID(m_hSystemMenu, i);
        if (uiID == 0 || uiID == (UINT)-1) continue;
        const UINT uiState = ::GetMenuState(m_hSystemMenu, i, MF_BYPOSITION);
        if (uiState & MF_CHECKED) ::CheckMenuItem(hMenu, uiID, MF_BYCOMMAND | MF_CHECKED);
        if (uiState & MF_DISABLED) ::EnableMenuItem(hMenu, uiID, MF_BYCOMMAND | MF_DISABLED);
        if (uiState & MF_GRAYED) ::EnableMenuItem(hMenu, uiID, MF_BYCOMMAND | MF_GRAYED);
    }
    return hMenu;
}

void CQelPToolbarSystemMenuButton::OnAfterCreatePopupMenu() {
    if (m_pPopupMenu == NULL || m_pPopupMenu->GetSafeHwnd() == NULL) return;
    CMDIFrameWnd* pMDIFrame = MDIFrameOf(GetTopLevelFrameOrOverride(m_pPopupMenu));
    if (pMDIFrame == NULL) return;
    if (CMDIChildWnd* pChild = pMDIFrame->MDIGetActive()) m_pPopupMenu->SetMessageWnd(pChild);
}

void CQelPToolbarSystemMenuButton::OnDblClk(CWnd* pWnd) {
    if (QelCustomizeMode != NULL) return;
    OnCancelMode();
    CMDIFrameWnd* pMDIFrame = MDIFrameOf(FindParentFrame(pWnd));
    if (pMDIFrame == NULL) return;
    CMDIChildWnd* pChild = pMDIFrame->MDIGetActive();
    if (pChild == NULL) return;
    if (m_hSystemMenu != NULL) {
        MENUITEMINFO mii = {sizeof(MENUITEMINFO)};
        mii.fMask = MIIM_STATE;
        if (::GetMenuItemInfo(m_hSystemMenu, SC_CLOSE, FALSE, &mii) && (mii.fState & (MFS_GRAYED | MFS_DISABLED)))
            return;
    }
    pChild->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
}

void CQelPToolbarSystemMenuButton::OnCancelMode() {
    CQelPPopupMenu* pMenu = m_pPopupMenu;
    if (pMenu != NULL && pMenu->GetSafeHwnd() != NULL) {
        if (pMenu->IsExecutingCommand()) return;
        pMenu->WriteBackItems();
        pMenu->m_bCloseParent = FALSE;
        pMenu->CloseMenu(FALSE);
    }
    m_pPopupMenu = NULL;
    m_bDelayedPopup = FALSE;
}

// ---- MDI buttons ---------------------------------------------------------------------------------

CQelPToolbarMenuButtonsButton::CQelPToolbarMenuButtonsButton() : m_uiSystemCommand(0) {}

CQelPToolbarMenuButtonsButton::CQelPToolbarMenuButtonsButton(UINT uiSysCommand) : m_uiSystemCommand(uiSysCommand) {}

void CQelPToolbarMenuButtonsButton::Serialize(CArchive& /*ar*/) {}

void CQelPToolbarMenuButtonsButton::CopyFrom(const CQelPToolbarButton& src) {
    CQelPToolbarButton::CopyFrom(src);
    const CQelPToolbarMenuButtonsButton* p =
        DYNAMIC_DOWNCAST(CQelPToolbarMenuButtonsButton, const_cast<CQelPToolbarButton*>(&src));
    if (p != NULL) m_uiSystemCommand = p->m_uiSystemCommand;
}

void CQelPToolbarMenuButtonsButton::OnDraw(CDC* pDC, const CRect& rect, CQelPToolBarImages* /*pImages*/, BOOL /*bHorz*/,
                                           BOOL /*bCustomizeMode*/, BOOL bHighlight, BOOL /*bDrawBorder*/,
                                           BOOL /*bGrayDisabledButtons*/) {
    CQelPVisualManager::GetInstance()->OnDrawMenuSystemButton(pDC, rect, m_uiSystemCommand, m_nStyle, bHighlight);
}

CSize CQelPToolbarMenuButtonsButton::OnCalculateSize(CDC* /*pDC*/, const CSize& /*sizeDefault*/, BOOL /*bHorz*/) {
    return CSize(::GetSystemMetrics(SM_CXMENUSIZE), ::GetSystemMetrics(SM_CYMENUSIZE));
}
