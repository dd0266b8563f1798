// The ribbon mini toolbar (see the header).
#include "CQelPContextMenuManager.h"
#include "CQelPRibbonFloaty.h"
#include "CQelPRibbonPanel.h"
#include "QelAccessibilityData.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPRibbonFloaty, CQelPRibbonPanelMenu)

BEGIN_MESSAGE_MAP(CQelPRibbonFloaty, CQelPRibbonPanelMenu)
    ON_WM_CREATE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CQelPRibbonFloaty* CQelPRibbonFloaty::m_pShown = NULL;
CQelPRibbonFloaty::CursorPosFunc CQelPRibbonFloaty::m_pfnCursorPos = &::GetCursorPos;

namespace {

const UINT_PTR kFloatyFadeTimer = 1;
const UINT kFloatyFadePeriod = 100;  // ms

// The opacity at a distance d from the toolbar: 200, 100 and 50 below 11,
// 22 and 33 pixels (twice that after the mouse was inside), else 0.
int FloatyAlphaAt(int d, BOOL bWasInside) {
    const int nStep = bWasInside ? 22 : 11;
    if (d < nStep) return 200;
    if (d < 2 * nStep) return 100;
    if (d < 3 * nStep) return 50;
    return 0;
}

// How far the point lies outside the rectangle, the larger of the two axes.
int FloatyDistance(const CRect& rect, CPoint pt) {
    const int dx = pt.x < rect.left ? rect.left - pt.x : (pt.x > rect.right ? pt.x - rect.right : 0);
    const int dy = pt.y < rect.top ? rect.top - pt.y : (pt.y > rect.bottom ? pt.y - rect.bottom : 0);
    return dx > dy ? dx : dy;
}

}  // namespace

CQelPRibbonFloaty::CQelPRibbonFloaty(const CQelPRibbonElementArray& arElements, CWnd* pOwner)
    : CQelPRibbonPanelMenu(pOwner, arElements, TRUE),
      m_bContextMenuMode(FALSE),
      m_nAlpha(0),
      m_bWasInside(FALSE),
      m_bMenuWasOpen(FALSE) {
    if (m_pShown != NULL) {
        CQelPRibbonFloaty* pOld = m_pShown;
        m_pShown = NULL;
        if (pOld->GetSafeHwnd() != NULL) pOld->SendMessage(WM_CLOSE);
    }
    m_wndRibbonBar.SetMiniToolbar(TRUE);
    // The fading timer shares its id with the opening animation: the
    // toolbar appears at once.
    m_bNoAnimation = TRUE;
}

CQelPRibbonFloaty::~CQelPRibbonFloaty() {
    if (m_pShown == this) m_pShown = NULL;
    // The context menu manager's mark goes with the toolbar that set it,
    // whether or not a click has started its fading meanwhile.
    if (m_bMarkedInMenuManager && g_pContextMenuManager != NULL) g_pContextMenuManager->SetMiniToolbarShown(FALSE);
}

BOOL CQelPRibbonFloaty::Show(CWnd* pOwner, int x, int y, BOOL bContextMenuMode) {
    m_bContextMenuMode = bContextMenuMode;
    if (pOwner == NULL || !Create(pOwner, x, y, NULL)) {
        delete this;  // a menu that failed never deletes itself
        return FALSE;
    }
    m_pShown = this;
    if (m_bContextMenuMode && g_pContextMenuManager != NULL) {
        g_pContextMenuManager->SetMiniToolbarShown(TRUE);
        m_bMarkedInMenuManager = TRUE;
    }
    return TRUE;
}

int CQelPRibbonFloaty::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPRibbonPanelMenu::OnCreate(lpCreateStruct) == -1) return -1;
    if (!m_bContextMenuMode) {
        ModifyStyleEx(0, WS_EX_LAYERED);
        ApplyAlpha();
        SetTimer(kFloatyFadeTimer, kFloatyFadePeriod, NULL);
    }
    return 0;
}

void CQelPRibbonFloaty::OnTimer(UINT_PTR nIDEvent) {
    CQelPRibbonPanelMenu::OnTimer(nIDEvent);
    if (nIDEvent != kFloatyFadeTimer || GetSafeHwnd() == NULL) return;
    if (m_bContextMenuMode) {
        KillTimer(kFloatyFadeTimer);
        return;
    }
    CQelPRibbonPanel* pPanel = m_wndRibbonBar.GetPanel();
    if (pPanel != NULL && pPanel->GetDroppedDown() != NULL) {
        m_bMenuWasOpen = TRUE;
        return;
    }
    if (UpdateTransparency()) ApplyAlpha();
}

void CQelPRibbonFloaty::StartFading() {
    if (!m_bContextMenuMode || GetSafeHwnd() == NULL) return;
    m_bContextMenuMode = FALSE;
    SetTimer(kFloatyFadeTimer, kFloatyFadePeriod, NULL);
    ModifyStyleEx(0, WS_EX_LAYERED);
    UpdateTransparency();
    ApplyAlpha();
}

BOOL CQelPRibbonFloaty::IsInUse() const {
    CQelPRibbonPanel* pPanel = const_cast<CQelPRibbonPanelMenuBar&>(m_wndRibbonBar).GetPanel();
    if (pPanel == NULL) return FALSE;
    return pPanel->GetDroppedDown() != NULL || pPanel->GetHighlighted() != NULL || pPanel->GetPressed() != NULL ||
           m_wndRibbonBar.GetHighlighted() != NULL;
}

BOOL CQelPRibbonFloaty::UpdateTransparency() {
    CRect rect;
    GetWindowRect(rect);
    CPoint pt;
    m_pfnCursorPos(&pt);
    const BOOL bInside = rect.PtInRect(pt);
    int nAlpha = 255;
    if (IsInUse()) {
        if (m_bMenuWasOpen && bInside) m_bMenuWasOpen = FALSE;
    } else if (CQelPPopupMenu::GetActiveMenu() != this) {
        PostMessage(WM_CLOSE);
        return FALSE;
    } else if (bInside) {
        m_bWasInside = TRUE;
        m_bMenuWasOpen = FALSE;
    } else if (!m_bMenuWasOpen) {
        const int d = FloatyDistance(rect, pt);
        if (d > (m_bWasInside ? 176 : 44)) {
            PostMessage(WM_CLOSE);
            return FALSE;
        }
        nAlpha = FloatyAlphaAt(d, m_bWasInside);
    }
    if (nAlpha == m_nAlpha) return FALSE;
    m_nAlpha = nAlpha;
    return TRUE;
}

void CQelPRibbonFloaty::ApplyAlpha() {
    g_QelGlobalData.SetLayeredWindowAttributes(m_hWnd, 0, (BYTE)m_nAlpha, LWA_ALPHA);
    SetShadowTransparency((BYTE)m_nAlpha);
}

HRESULT CQelPRibbonFloaty::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    if (!QelAccAnswer::IsSelf(varChild)) return CQelPRibbonPanelMenu::get_accName(varChild, pszName);
    return QelAccAnswer::AnswerString(L"RibbonMiniToolbar", pszName, FALSE);
}
