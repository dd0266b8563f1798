// The ribbon panel menu: a popup menu that hosts a ribbon panel menu bar.
#include <algorithm>

#include "CQelPRibbonButton.h"
#include "CQelPRibbonPanelMenu.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPRibbonPanelMenu, CQelPPopupMenu)

BEGIN_MESSAGE_MAP(CQelPRibbonPanelMenu, CQelPPopupMenu)
    ON_WM_CREATE()
END_MESSAGE_MAP()

namespace {
// The bar is the menu's one child: WS_CHILD | WS_VISIBLE | CBRS_TOP, with
// tooltips and fly-by status texts.
const DWORD kPanelMenuBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY;
const UINT kPanelMenuBarId = 1;
}  // namespace

CQelPRibbonPanelMenu::CQelPRibbonPanelMenu(CQelPRibbonButton* pButton)
    : m_wndRibbonBar(pButton), m_bCloseWithSubMenu(FALSE) {
    m_bScrollable = TRUE;
}

CQelPRibbonPanelMenu::~CQelPRibbonPanelMenu() {}

int CQelPRibbonPanelMenu::OnCreate(LPCREATESTRUCT) {
    if (Default() == -1) return -1;
    m_wndRibbonBar.m_bTrackMode = m_bTrackMode;
    if (!m_wndRibbonBar.Create(this, kPanelMenuBarStyle, kPanelMenuBarId)) return -1;
    m_wndRibbonBar.m_bRouteThroughFrame = FALSE;
    m_wndRibbonBar.m_pOwnerWnd = GetParent();
    CreateShadowWindow();
    return FillItems() ? 0 : -1;
}

int CQelPRibbonPanelMenu::GetItemHeight() {
    const int nHeight = m_wndRibbonBar.GetFirstRowHeight();
    return nHeight > 0 ? nHeight : std::max(1, g_QelGlobalData.nTextHeightHorz);
}
