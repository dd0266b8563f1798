// The caption button with a popup menu (see the header).
#include "CQelPCaptionMenuButton.h"
#include "CQelPContextMenuManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMenuImages.h"
#include "CQelPVisualManager.h"

IMPLEMENT_DYNAMIC(CQelPCaptionMenuButton, CQelPCaptionButton)

BOOL(WINAPI* CQelPCaptionMenuButton::s_pfnTrackPopupMenu)
(HMENU, UINT, int, int, int, HWND, const RECT*) = ::TrackPopupMenu;

CQelPCaptionMenuButton::CQelPCaptionMenuButton() : CQelPCaptionMenuButton(0) {}

CQelPCaptionMenuButton::CQelPCaptionMenuButton(UINT nHit, BOOL bLeftAlign)
    : CQelPCaptionButton(nHit, bLeftAlign), m_nMenuResult(0), m_bOSMenu(TRUE), m_bMenuIsActive(FALSE) {}

CQelPCaptionMenuButton::~CQelPCaptionMenuButton() {}

void CQelPCaptionMenuButton::OnDraw(CDC* pDC, BOOL bActive, BOOL bHorz, BOOL bMaximized, BOOL bDisabled) {
    if (m_bHidden || pDC == NULL) return;
    CQelPVisualManager::GetInstance()->OnDrawCaptionButton(pDC, this, bActive, bHorz, bMaximized,
                                                           bDisabled || !m_bEnabled, -1);
}

CPoint CQelPCaptionMenuButton::MenuPoint(const CRect& rectWindow) const {
    const int nMarginHorz = g_QelGlobalUtils.ScaleByDPI(4);
    const int nMarginVert = g_QelGlobalUtils.ScaleByDPI(4);
    const CSize sizeGlyph = CQelPMenuImages::Size();
    const CSize sizeExtra = CQelPVisualManager::GetInstance()->GetCaptionButtonExtraBorder();
    return CPoint(rectWindow.left + m_ptOrg.x + 2 * nMarginHorz + sizeGlyph.cx + sizeExtra.cx,
                  rectWindow.top + m_ptOrg.y + 2 * nMarginVert + sizeGlyph.cy + sizeExtra.cy);
}

void CQelPCaptionMenuButton::ShowMenu(HMENU hMenu, CWnd* pWndOwner) {
    if (pWndOwner == NULL || pWndOwner->GetSafeHwnd() == NULL) return;
    CRect rectWindow;
    pWndOwner->GetWindowRect(&rectWindow);
    const CPoint pt = MenuPoint(rectWindow);
    HWND hwndOwner = pWndOwner->GetSafeHwnd();

    m_bMenuIsActive = TRUE;
    m_bPushed = TRUE;
    pWndOwner->InvalidateRect(GetRect());
    pWndOwner->SendMessage(WM_NCPAINT);

    if (!m_bOSMenu && g_pContextMenuManager != NULL)
        m_nMenuResult = g_pContextMenuManager->TrackPopupMenu(hMenu, pt.x, pt.y, pWndOwner, TRUE);
    else
        m_nMenuResult = (UINT)s_pfnTrackPopupMenu(hMenu, TPM_RETURNCMD | TPM_NONOTIFY, pt.x, pt.y, 0, hwndOwner, NULL);

    m_bMenuIsActive = FALSE;
    m_bPushed = FALSE;
    if (::IsWindow(hwndOwner)) {
        pWndOwner->InvalidateRect(GetRect());
        pWndOwner->SendMessage(WM_NCPAINT);
    }
}
