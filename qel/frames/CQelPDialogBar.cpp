// A docking pane that hosts a dialog template (see the header).
#include <algorithm>

#include "CQelPDialogBar.h"
#include "CQelPGestureConfig.h"
#include "CQelPGestureManager.h"
#include "CQelPGlobalUtils.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

// Archives name this class with the versionable schema 1.
IMPLEMENT_SERIAL(CQelPDialogBar, CQelPDockingControlBar, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CQelPDialogBar, CQelPDockingControlBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_INITDIALOG, &CQelPDialogBar::HandleInitDialog)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_REGISTERED_MESSAGE(QelM_UPDATETOOLTIPS, &CQelPDialogBar::OnDialogUpdateToolTips)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPDialogBar::OnDialogChangeVisualManager)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, &CQelPDialogBar::OnDialogNeedTipText)
END_MESSAGE_MAP()

namespace {
// The pan flags: single-finger vertical 2, single-finger horizontal 4, gutter 8, inertia 16.
const DWORD kPanFlags = 30;

// One direction's move for a scroll code byte: 0/1 line, 2/3 page, 6/7 to the ends.
int ScrollDelta(UINT nCode, int nLine, int nPage, int nPos, int nContent) {
    switch (nCode) {
    case 0: return -nLine;
    case 1: return nLine;
    case 2: return -nPage;
    case 3: return nPage;
    case 6: return -nPos;
    case 7: return nContent;
    default: return 0;
    }
}
}  // namespace

CQelPDialogBar::CQelPDialogBar()
    : m_bHasOwnBackground(FALSE),
      m_Impl(this),
      m_bPanEnabled(TRUE),
      m_sizeLineStep(5, 5),
      m_ptScrollPos(0, 0),
      m_sizeScrollRange(0, 0),
      m_sizeContent(0, 0),
      m_bRecalculating(FALSE),
      m_pOccDialogInfo(NULL) {}

CQelPDialogBar::~CQelPDialogBar() {}

// ---- Creation ----------------------------------------------------------------------------------------

BOOL CQelPDialogBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, BOOL bHasGripper, UINT nIDTemplate, UINT nStyle,
                            UINT nID, DWORD dwTabbedStyle, DWORD dwControlBarStyle) {
    return Create(lpszCaption, pParentWnd, bHasGripper, MAKEINTRESOURCE(nIDTemplate), nStyle, nID, dwTabbedStyle,
                  dwControlBarStyle);
}

BOOL CQelPDialogBar::Create(LPCTSTR lpszCaption, CWnd* pParentWnd, BOOL bHasGripper, LPCTSTR lpszTemplateName,
                            UINT nStyle, UINT nID, DWORD dwTabbedStyle, DWORD dwControlBarStyle) {
    // The window comes from the template through the bars' own creation, so
    // that the pane can be dragged, floated and tabbed as any docking pane.
    SetBarTemplate(lpszTemplateName);
    if (!CreateEx(0, lpszCaption, pParentWnd, CRect(0, 0, 0, 0), bHasGripper, nID, nStyle, dwTabbedStyle,
                  dwControlBarStyle, NULL))
        return FALSE;
    // The pane takes the template's size with its caption above; it also
    // floats at that size until it has floated somewhere else.
    CWnd::SetWindowPos(NULL, 0, 0, m_rectSavedDockedRect.Width(), m_rectSavedDockedRect.Height(),
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rectPane;
    GetWindowRect(&rectPane);
    RememberCreationRect(rectPane);
    return TRUE;
}

int CQelPDialogBar::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPDockingControlBar::OnCreate(lpCreateStruct) == -1) return -1;
    m_Impl.OnCreate();
    return 0;
}

LRESULT CQelPDialogBar::HandleInitDialog(WPARAM, LPARAM) {
    if (m_lpszBarTemplateName != NULL && !ExecuteDlgInit(m_lpszBarTemplateName)) return FALSE;
    UpdateData(FALSE);
    Default();
    if (IsThemedDrawingEnabled()) m_Impl.EnableThemedDrawing(TRUE, FALSE, NULL);
    if (m_bPanEnabled) {
        CRect rectClient;
        GetClientRect(&rectClient);
        m_sizeContent = rectClient.Size();
        CQelPGestureConfig config;
        config.AllowPan(TRUE, kPanFlags);
        g_gestureManager.SetGestureConfig(m_hWnd, config);  // no gesture support: nothing happens
    }
    m_Impl.UpdateToolTips();
    return TRUE;
}

void CQelPDialogBar::OnDestroy() {
    m_Impl.OnDestroy();
    CQelPDockingControlBar::OnDestroy();
}

BOOL CQelPDialogBar::SetOccDialogInfo(struct _AFX_OCC_DIALOG_INFO* pOccDialogInfo) {
    m_pOccDialogInfo = pOccDialogInfo;
    return TRUE;
}

// ---- Scrolling -------------------------------------------------------------------------------------------

void CQelPDialogBar::RecalcScrollSizes() {
    if ((m_sizeContent.cx == 0 && m_sizeContent.cy == 0) || m_bRecalculating || GetSafeHwnd() == NULL) return;
    m_bRecalculating = TRUE;
    CRect rectClient;
    GetClientRect(&rectClient);
    const int s = GetScrollButtonSize();
    int ex = m_sizeContent.cx - rectClient.Width();
    if (ex < 1)
        ex = 0;
    else if (CanScrollHorz(TRUE) && CanScrollHorz(FALSE))
        ex -= s;
    int ey = m_sizeContent.cy - rectClient.Height();
    if (ey < 1)
        ey = 0;
    else if (CanScrollVert(TRUE) && CanScrollVert(FALSE))
        ey -= s;
    m_sizeScrollRange.cx = ex > s ? ex : 0;
    m_sizeScrollRange.cy = ey > s ? ey : 0;
    CSize sizeBack(std::min(m_ptScrollPos.x, (LONG)m_sizeScrollRange.cx) - m_ptScrollPos.x,
                   std::min(m_ptScrollPos.y, (LONG)m_sizeScrollRange.cy) - m_ptScrollPos.y);
    ScrollBy(&sizeBack);
    m_bRecalculating = FALSE;
}

BOOL CQelPDialogBar::CanScrollHorz(BOOL bLeft) const {
    if (m_sizeContent.cx == 0 || m_sizeScrollRange.cx == 0) return FALSE;
    if (GetSafeHwnd() != NULL && (GetExStyle() & WS_EX_LAYOUTRTL)) return FALSE;
    return bLeft ? m_ptScrollPos.x > 0 : m_ptScrollPos.x < m_sizeScrollRange.cx;
}

BOOL CQelPDialogBar::CanScrollVert(BOOL bUp) const {
    if (m_sizeContent.cy == 0 || m_sizeScrollRange.cy == 0) return FALSE;
    return bUp ? m_ptScrollPos.y > 0 : m_ptScrollPos.y < m_sizeScrollRange.cy;
}

void CQelPDialogBar::OnScrollClient(UINT uiScrollCode) {
    if (m_sizeContent.cx == 0 && m_sizeContent.cy == 0) return;
    CRect rectClient;
    GetClientRect(&rectClient);
    int dx = ScrollDelta(uiScrollCode & 0xFF, m_sizeLineStep.cx, rectClient.Width(), m_ptScrollPos.x, m_sizeContent.cx);
    int dy = ScrollDelta((uiScrollCode >> 8) & 0xFF, m_sizeLineStep.cy, rectClient.Height(), m_ptScrollPos.y,
                         m_sizeContent.cy);
    const int s = GetScrollButtonSize();
    // The first button takes room when the content leaves the start; a move
    // that comes back within it gives the room back.
    auto adjust = [s](int& d, int nPos) {
        if (d > 0 && nPos == 0)
            d += s;
        else if (d < 0 && nPos + d <= s)
            d -= s;
    };
    adjust(dx, m_ptScrollPos.x);
    adjust(dy, m_ptScrollPos.y);
    CSize delta(dx, dy);
    ScrollBy(&delta);
}

void CQelPDialogBar::ScrollBy(SIZE* pDelta) {
    if (pDelta == NULL || (pDelta->cx == 0 && pDelta->cy == 0)) return;
    if (m_sizeContent.cx == 0 && m_sizeContent.cy == 0) return;
    const CPoint ptNew(std::max(0L, std::min(m_ptScrollPos.x + pDelta->cx, (LONG)m_sizeScrollRange.cx)),
                       std::max(0L, std::min(m_ptScrollPos.y + pDelta->cy, (LONG)m_sizeScrollRange.cy)));
    if (ptNew == m_ptScrollPos) return;
    SetRedraw(FALSE);
    const CPoint ptMove(m_ptScrollPos.x - ptNew.x, m_ptScrollPos.y - ptNew.y);
    for (CWnd* pChild = GetWindow(GW_CHILD); pChild != NULL; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
        CRect rect;
        pChild->GetWindowRect(&rect);
        ScreenToClient(&rect);
        pChild->SetWindowPos(NULL, rect.left + ptMove.x, rect.top + ptMove.y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_ptScrollPos = ptNew;
    SetRedraw(TRUE);
    RedrawWindow(NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
}

BOOL CQelPDialogBar::OnGesturePan(CPoint ptFrom, CPoint ptTo, CSize& sizeOverPan) {
    if (m_sizeContent.cx == 0 && m_sizeContent.cy == 0) return FALSE;
    const BOOL bWasUp = CanScrollVert(TRUE), bWasDown = CanScrollVert(FALSE);
    const BOOL bWasLeft = CanScrollHorz(TRUE), bWasRight = CanScrollHorz(FALSE);
    if (ptFrom.x == ptTo.x) {
        const int dy = ptTo.y - ptFrom.y;
        if (dy > 0 && bWasUp)
            OnScrollClient(0x00FF);
        else if (dy < 0 && bWasDown)
            OnScrollClient(0x01FF);
        else if (dy != 0)
            sizeOverPan.cy = m_sizeLineStep.cy;
    } else {
        const int dx = ptTo.x - ptFrom.x;
        if (dx > 0 && bWasLeft)
            OnScrollClient(0xFF00);
        else if (dx < 0 && bWasRight)
            OnScrollClient(0xFF01);
        else if (dx != 0)
            sizeOverPan.cx = m_sizeLineStep.cx;
    }
    if (bWasUp != CanScrollVert(TRUE) || bWasDown != CanScrollVert(FALSE) || bWasLeft != CanScrollHorz(TRUE) ||
        bWasRight != CanScrollHorz(FALSE))
        CWnd::SetWindowPos(NULL, 0, 0, 0, 0, QelFrameChangeNoActivateFlags);
    return TRUE;
}

// ---- Messages ---------------------------------------------------------------------------------------------

void CQelPDialogBar::OnSize(UINT nType, int cx, int cy) {
    CQelPDockingControlBar::OnSize(nType, cx, cy);
    AdjustControlsLayout();
    // The dialog implementation's part of a size change: its caption buttons
    // and the tooltip's area (the client area).
    m_Impl.UpdateCaptionButtons();
    m_Impl.UpdateToolTipRect();
}

BOOL CQelPDialogBar::OnDialogNeedTipText(UINT nID, NMHDR* pNMH, LRESULT* pResult) {
    if (m_Impl.OnNeedToolTipText(nID, pNMH, pResult)) return TRUE;
    return OnNeedTipText(nID, pNMH, pResult);
}

BOOL CQelPDialogBar::OnEraseBkgnd(CDC* pDC) {
    CRect rectClient;
    GetClientRect(&rectClient);
    BOOL bPainted = FALSE;
    if (IsThemedDrawingEnabled()) {
        CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
        if (m_bDialogPaint) {
            // The owner asked for the bars' themed fill.
            pLook->FillThemedBarBackground(pDC, this, rectClient);
            bPainted = TRUE;
        } else {
            bPainted = pLook->OnFillDialogBackground(pDC, this, rectClient);
        }
    }
    if (!bPainted) pDC->FillRect(&rectClient, &g_QelGlobalData.brBtnFace);
    // The controls' decorations (info tips) go over the background.
    m_Impl.DrawInfoTips(pDC);
    return TRUE;
}

void CQelPDialogBar::EraseNonClient(CDC* pDC, CRect rect) {
    if (IsThemedDrawingEnabled() && CQelPVisualManager::GetInstance()->OnFillDialogBackground(pDC, this, rect)) return;
    CQelPDockingControlBar::EraseNonClient(pDC, rect);
}

HBRUSH CQelPDialogBar::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (IsThemedDrawingEnabled())
        if (HBRUSH hbr = m_Impl.OnCtlColor(pDC, pWnd, nCtlColor)) return hbr;
    return (HBRUSH)Default();
}

BOOL CQelPDialogBar::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_Impl.OnSetCursor()) return TRUE;
    return CQelPDockingControlBar::OnSetCursor(pWnd, nHitTest, message);
}

void CQelPDialogBar::OnWindowPosChanging(WINDOWPOS* lpwndpos) {
    CQelPDockingControlBar::OnWindowPosChanging(lpwndpos);
    if (CanBeResized() || (lpwndpos->flags & SWP_NOSIZE)) return;
    CSize sizeMin;
    GetMinSize(sizeMin);
    BOOL bRaised = FALSE;
    if (IsHorizontal() && lpwndpos->cy < sizeMin.cy) {
        lpwndpos->cy = sizeMin.cy;
        bRaised = TRUE;
    } else if (!IsHorizontal() && lpwndpos->cx < sizeMin.cx) {
        lpwndpos->cx = sizeMin.cx;
        bRaised = TRUE;
    }
    if (bRaised) lpwndpos->hwndInsertAfter = HWND_BOTTOM;
}

BOOL CQelPDialogBar::IsPaneHit(CPoint ptClient, BOOL bDoubleClick) {
    // A tracked button (the mouse is captured for it) stands under the point.
    UINT nHit = m_nHot;
    if (nHit == 0) {
        CPoint ptScreen = ptClient;
        ClientToScreen(&ptScreen);
        nHit = (UINT)HitTest(ptScreen, TRUE);
    }
    if (nHit == HTCAPTION || QelIsScrollHit(nHit)) return TRUE;
    // A double click on a caption button is the controls' as any other.
    return !bDoubleClick && (nHit == QelHTMENU || nHit == QelHTPIN || nHit == QelHTCLOSE);
}

void CQelPDialogBar::OnLButtonDown(UINT nFlags, CPoint point) {
    if (IsPaneHit(point, FALSE))
        CQelPDockingControlBar::OnLButtonDown(nFlags, point);
    else
        Default();
}

void CQelPDialogBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (IsPaneHit(point, TRUE))
        CQelPDockingControlBar::OnLButtonDblClk(nFlags, point);
    else
        Default();
}

void CQelPDialogBar::OnLButtonUp(UINT nFlags, CPoint point) {
    // A click on an info tip is the dialog implementation's; anything else
    // is the pane's.
    if (m_Impl.OnInfoTipClick(point)) return;
    CQelPDockingControlBar::OnLButtonUp(nFlags, point);
}

void CQelPDialogBar::OnMouseMove(UINT nFlags, CPoint point) {
    CQelPDockingControlBar::OnMouseMove(nFlags, point);
    if (m_Impl.InfoTips.IsEmpty() || m_Impl.ToolTip == NULL || m_Impl.ToolTip->GetSafeHwnd() == NULL) return;
    // Another info tip under the cursor: the one shown goes.
    CQelPControlInfoTip info;
    const HWND hwndTip = m_Impl.HitTestInfoTip(point, info) ? info.m_hwndCtrl : NULL;
    if (hwndTip == m_Impl.LastInfoTip) return;
    m_Impl.ToolTip->SendMessage(TTM_POP);
    m_Impl.LastInfoTip = hwndTip;
}

LRESULT CQelPDialogBar::OnDialogUpdateToolTips(WPARAM wParam, LPARAM lParam) {
    if (wParam & 1) m_Impl.UpdateToolTips();
    return CQelPDockingControlBar::OnUpdateToolTips(wParam, lParam);
}

LRESULT CQelPDialogBar::OnDialogChangeVisualManager(WPARAM wParam, LPARAM lParam) {
    if (IsThemedDrawingEnabled()) m_Impl.EnableThemedDrawing(TRUE, FALSE, NULL);
    return CQelPDockingControlBar::OnChangeVisualManager(wParam, lParam);
}

BOOL CQelPDialogBar::PreTranslateMessage(MSG* pMsg) {
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        if (m_Impl.ToolTip != NULL && m_Impl.ToolTip->GetSafeHwnd() != NULL) m_Impl.ToolTip->RelayEvent(pMsg);
        break;
    }
    return CQelPDockingControlBar::PreTranslateMessage(pMsg);
}
