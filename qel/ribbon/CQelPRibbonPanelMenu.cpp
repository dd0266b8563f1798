// The ribbon panel menu: a popup menu that hosts a ribbon panel menu bar.
#include <algorithm>
#include <cstdlib>

#include "CQelPRibbonButton.h"
#include "CQelPRibbonPanel.h"
#include "CQelPRibbonPanelMenu.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPRibbonPanelMenu, CQelPPopupMenu)

BEGIN_MESSAGE_MAP(CQelPRibbonPanelMenu, CQelPPopupMenu)
    ON_WM_CREATE()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {
// The bar is the menu's one child: WS_CHILD | WS_VISIBLE | CBRS_TOP, with
// tooltips and fly-by status texts.
const DWORD kPanelMenuBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY;
const UINT kPanelMenuBarId = 1;
}  // namespace

CQelPRibbonPanelMenu::CQelPRibbonPanelMenu() : m_bCloseWithSubMenu(FALSE) {}

CQelPRibbonPanelMenu::CQelPRibbonPanelMenu(CQelPRibbonButton* pButton)
    : m_wndRibbonBar(pButton), m_bCloseWithSubMenu(FALSE) {
    m_bScrollable = TRUE;
}

CQelPRibbonPanelMenu::CQelPRibbonPanelMenu(CQelPRibbonPanel* pPanel)
    : m_wndRibbonBar(*pPanel), m_bCloseWithSubMenu(FALSE) {}

CQelPRibbonPanelMenu::CQelPRibbonPanelMenu(CWnd* pOwner, const CQelPRibbonElementArray& arElements, BOOL bToolbar)
    : m_wndRibbonBar(pOwner, arElements, bToolbar), m_bCloseWithSubMenu(FALSE) {}

CQelPRibbonPanelMenu::CQelPRibbonPanelMenu(CQelPRibbonCategory* pCategory, CSize size)
    : m_wndRibbonBar(pCategory, size), m_bCloseWithSubMenu(FALSE) {}

CQelPRibbonPanelMenu::~CQelPRibbonPanelMenu() {}

CQelPRibbonPanel* CQelPRibbonPanelMenu::ScrolledRowsPanel() {
    CQelPRibbonPanel* pPanel = m_wndRibbonBar.GetPanel();
    if (pPanel == NULL || !m_wndRibbonBar.IsMenuMode() || pPanel->IsPaletteMode()) return NULL;
    return pPanel;
}

BOOL CQelPRibbonPanelMenu::CanScrollUp() { return m_wndRibbonBar.m_iOffset > 0; }

BOOL CQelPRibbonPanelMenu::CanScrollDown() {
    CQelPRibbonPanel* pPanel = m_wndRibbonBar.GetPanel();
    return pPanel == NULL || pPanel->IsMoreBelow();
}

BOOL CQelPRibbonPanelMenu::IsListMode() const {
    CQelPPopupMenu* pParent = GetParentPopupMenu();
    return pParent != NULL ? pParent->IsListMode() : CQelPPopupMenu::IsListMode();
}

BOOL CQelPRibbonPanelMenu::IsChildEditFocused() {
    CQelPPopupMenu* pParent = GetParentPopupMenu();
    return pParent != NULL && pParent->IsChildEditFocused();
}

int CQelPRibbonPanelMenu::GetFrameBorderSize() const {
    if (m_wndRibbonBar.IsMenuMode()) return CQelPPopupMenu::GetFrameBorderSize();
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    return pLook != NULL ? std::max(0, pLook->GetRibbonPanelMenuBorderSize(const_cast<CQelPRibbonPanelMenu*>(this)))
                         : 0;
}

void CQelPRibbonPanelMenu::RecalcLayout(BOOL bNotify) {
    CQelPPopupMenu::RecalcLayout(bNotify);
    // The bar's first layout in its cut height is what tells whether rows
    // remain below: place the scroll buttons again from it.
    if (GetSafeHwnd() != NULL && ScrolledRowsPanel() != NULL && m_bScrollable) PlaceItemBar(FALSE);
}

// Each wheel step moves the first row shown by one while the rows can
// scroll that way; a menu that cannot scroll either way passes the step to
// its bar's scroll bar (a gallery popup's).
BOOL CQelPRibbonPanelMenu::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/) {
    if (m_bWheelBusy) return TRUE;
    m_bWheelBusy = TRUE;
    const HWND hwnd = m_hWnd;
    const int nSteps = std::abs((int)zDelta) / WHEEL_DELTA;
    if (!CanScrollUp() && !CanScrollDown()) {
        CScrollBar* pScrollBar = m_wndRibbonBar.GetVertScrollBar();
        for (int i = 0; i < nSteps && pScrollBar != NULL && ::IsWindow(hwnd); ++i)
            m_wndRibbonBar.SendMessage(WM_VSCROLL, MAKEWPARAM(zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0),
                                       (LPARAM)pScrollBar->GetSafeHwnd());
    } else {
        const int nOffsetOld = m_wndRibbonBar.m_iOffset;
        for (int i = 0; i < nSteps && ::IsWindow(hwnd); ++i) {
            if (zDelta > 0 ? !CanScrollUp() : !CanScrollDown()) break;
            m_wndRibbonBar.m_iOffset += zDelta > 0 ? -1 : 1;
            m_wndRibbonBar.AdjustLocations();
            PlaceItemBar(FALSE);
        }
        if (::IsWindow(hwnd) && m_wndRibbonBar.m_iOffset != nOffsetOld)
            RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    if (::IsWindow(hwnd)) m_bWheelBusy = FALSE;
    return TRUE;
}

void CQelPRibbonPanelMenu::OnDestroy() {
    // Escape closed a category popup: the keyboard goes back to the application.
    const BOOL bFocusBack = m_bClosedByEscape && m_wndRibbonBar.GetShownCategory() != NULL;
    CQelPPopupMenu::OnDestroy();
    if (!bFocusBack) return;
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != NULL && pMain->GetSafeHwnd() != NULL) pMain->SetFocus();
}

void CQelPRibbonPanelMenu::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    const HWND hwnd = m_hWnd;
    if (m_wndRibbonBar.GetSafeHwnd() != NULL && m_wndRibbonBar.OnKey(nChar)) return;
    if (!::IsWindow(hwnd)) return;
    // Right opened the highlighted row's sub-menu: the key is spent.
    CQelPRibbonPanel* pPanel = m_wndRibbonBar.GetPanel();
    if (nChar == VK_RIGHT && pPanel != NULL && pPanel->GetHighlighted() != NULL &&
        pPanel->GetHighlighted()->IsDroppedDown())
        return;
    CQelPPopupMenu::OnKeyDown(nChar, nRepCnt, nFlags);
}

int CQelPRibbonPanelMenu::OnCreate(LPCREATESTRUCT) {
    if (Default() == -1) return -1;
    m_wndRibbonBar.m_bTrackMode = m_bTrackMode;
    if (!m_wndRibbonBar.Create(this, kPanelMenuBarStyle, kPanelMenuBarId)) return -1;
    m_wndRibbonBar.m_bRouteThroughFrame = FALSE;
    m_wndRibbonBar.m_pOwnerWnd = GetParent();
    CreateShadowWindow();
    return FillItems() ? 0 : -1;
}

void CQelPRibbonPanelMenu::PaintFrame(CDC* pDC) {
    CQelPPopupMenu::PaintFrame(pDC);
    if (m_wndRibbonBar.GetSafeHwnd() != NULL) m_wndRibbonBar.OnDrawMenuBorder(pDC);
}

int CQelPRibbonPanelMenu::GetItemHeight() {
    const int nHeight = m_wndRibbonBar.GetFirstRowHeight();
    return nHeight > 0 ? nHeight : std::max(1, g_QelGlobalData.nTextHeightHorz);
}
