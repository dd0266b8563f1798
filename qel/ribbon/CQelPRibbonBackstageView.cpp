// The backstage view window: its making over the frame, the frame children
// it hides and gives back, its keys, wheel and scroll bars, and its end.
#include <algorithm>
#include <cstdlib>

#include "CQelPFrameImpl.h"
#include "CQelPFrameWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMemDC.h"
#include "CQelPPopupMenu.h"
#include "CQelPRibbonBackstageView.h"
#include "CQelPRibbonBackstageViewPanel.h"
#include "CQelPRibbonBar.h"
#include "CQelPRibbonStatusBar.h"
#include "CQelPStatusBar.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CQelPRibbonBackstageView, CQelPRibbonPanelMenuBar)

BEGIN_MESSAGE_MAP(CQelPRibbonBackstageView, CQelPRibbonPanelMenuBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_MOUSEWHEEL()
    ON_WM_CANCELMODE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_CLOSE()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(WM_SIZEPARENT, &CQelPRibbonBackstageView::OnSizeParent)
    ON_REGISTERED_MESSAGE(QelM_CHANGEVISUALMANAGER, &CQelPRibbonBackstageView::OnChangeVisualManager)
END_MESSAGE_MAP()

namespace {
// The window's class style: the screen under it is kept while it is up.
const UINT kViewClassStyle = CS_SAVEBITS;
// Its child id.
const UINT kViewId = (UINT)-1;
// The scroll bars' ids.
const UINT kVertScrollId = 1;
const UINT kHorzScrollId = 2;
// The wheel's units per line (a line is one text line of the display).
const int kWheelUnitsPerLine = WHEEL_DELTA;
// The frame's non-client area is recomputed in place (0x33).
const UINT kFrameChangedFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED;
}  // namespace

CQelPRibbonBackstageView::CQelPRibbonBackstageView(CQelPRibbonBar* pBar, CQelPRibbonBackstageViewPanel* pPanel)
    : CQelPRibbonPanelMenuBar(*(CQelPRibbonPanel*)pPanel), m_lstHiddenWindows(10), m_bDeleteWithWindow(FALSE) {
    m_pRibbonBar = pBar;
}

CQelPRibbonBackstageView::~CQelPRibbonBackstageView() {}

CQelPRibbonBackstageViewPanel* CQelPRibbonBackstageView::GetBackstagePanel() const {
    return DYNAMIC_DOWNCAST(CQelPRibbonBackstageViewPanel, m_pPanel);
}

void CQelPRibbonBackstageView::GetBackstageRect(CRect& rect) const {
    rect.SetRectEmpty();
    CFrameWnd* pFrame =
        m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL ? m_pRibbonBar->GetParentFrame() : NULL;
    if (pFrame == NULL) return;
    pFrame->GetClientRect(rect);
    CRect rectBar;
    m_pRibbonBar->GetWindowRect(rectBar);
    pFrame->ScreenToClient(rectBar);
    rect.top = rectBar.top + m_pRibbonBar->GetCaptionHeight();
}

BOOL CQelPRibbonBackstageView::Create() {
    CFrameWnd* pFrame =
        m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL ? m_pRibbonBar->GetParentFrame() : NULL;
    if (pFrame == NULL) return FALSE;
    CRect rect;
    GetBackstageRect(rect);
    LPCTSTR lpszClass =
        AfxRegisterWndClass(kViewClassStyle, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1), NULL);
    if (!CWnd::CreateEx(0, lpszClass, L"", WS_CHILD | WS_VISIBLE, rect, pFrame, kViewId)) return FALSE;
    // From here the object goes with its window.
    m_bDeleteWithWindow = TRUE;
    SetFocus();
    return TRUE;
}

int CQelPRibbonBackstageView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CQelPRibbonPanelMenuBar::OnCreate(lpCreateStruct) == -1) return -1;
    m_wndScrollVert.Create(WS_CHILD | SBS_VERT, CRect(0, 0, 0, 0), this, kVertScrollId);
    m_wndScrollHorz.Create(WS_CHILD | SBS_HORZ, CRect(0, 0, 0, 0), this, kHorzScrollId);
    if (m_pPanel != NULL) m_pPanel->SetParentMenuBar(this);
    if (m_pRibbonBar != NULL) m_pRibbonBar->SetBackstageView(this);
    OnShowBackstage(TRUE);
    ModifyStyle(0, WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
    return 0;
}

void CQelPRibbonBackstageView::OnDestroy() {
    OnShowBackstage(FALSE);
    if (m_pRibbonBar != NULL) {
        if (m_pRibbonBar->GetBackstageView() == this) m_pRibbonBar->SetBackstageView(NULL);
        m_pRibbonBar->SetBackstageViewOpen(FALSE);
    }
    CQelPRibbonPanelMenuBar::OnDestroy();
}

void CQelPRibbonBackstageView::PostNcDestroy() {
    CQelPRibbonPanelMenuBar::PostNcDestroy();
    if (m_bDeleteWithWindow) delete this;
}

void CQelPRibbonBackstageView::OnClose() { DestroyWindow(); }

void CQelPRibbonBackstageView::OnShowBackstage(BOOL bShow) {
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, GetParent());
    if (pFrame == NULL) return;
    const HWND hwndBar = m_pRibbonBar != NULL ? m_pRibbonBar->GetSafeHwnd() : NULL;
    if (bShow) {
        m_lstHiddenWindows.RemoveAll();
        for (HWND hwnd = ::GetWindow(pFrame->GetSafeHwnd(), GW_CHILD); hwnd != NULL;
             hwnd = ::GetWindow(hwnd, GW_HWNDNEXT)) {
            if (hwnd == hwndBar || hwnd == m_hWnd || !::IsWindowVisible(hwnd)) continue;
            m_lstHiddenWindows.AddTail(hwnd);
            SetStatusBarHidden(hwnd, TRUE);
            ::ShowWindow(hwnd, SW_HIDE);
        }
        // A new child window lies below its siblings: the view goes over the
        // ribbon bar, whose rows below the caption it covers.
        ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    } else {
        for (POSITION pos = m_lstHiddenWindows.GetHeadPosition(); pos != NULL;) {
            const HWND hwnd = m_lstHiddenWindows.GetNext(pos);
            // A status bar its frame hid meanwhile stays hidden.
            if (::IsWindow(hwnd) && SetStatusBarHidden(hwnd, FALSE)) ::ShowWindow(hwnd, SW_SHOWNOACTIVATE);
        }
        m_lstHiddenWindows.RemoveAll();
    }
    pFrame->RecalcLayout();

    if (CQelPMDIFrameWnd* pMDIFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame))
        pMDIFrame->SetBackstageView(bShow ? this : NULL);
    else if (CQelPFrameImpl* pImpl = CQelPFrameImpl::FromFrame(pFrame))
        pImpl->SetBackstageView(bShow ? this : NULL);

    if (m_pRibbonBar != NULL) {
        m_pRibbonBar->OnBackstageViewShow(bShow);
        CQelPBaseRibbonElement* pButton = m_pRibbonBar->GetApplicationButton();
        if (!bShow && pButton != NULL) pButton->SetDroppedDown(NULL);
    }
    ::SetWindowPos(pFrame->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, kFrameChangedFlags);
    if (m_pRibbonBar != NULL && m_pRibbonBar->GetSafeHwnd() != NULL) {
        m_pRibbonBar->ResetAndRelayout();
        m_pRibbonBar->RedrawWindow(NULL, NULL, RDW_FRAME | RDW_UPDATENOW | RDW_INVALIDATE);
    }
}

namespace {

// Marks or unmarks one kind of status bar; whether the bar is to be shown
// (on unmarking, whether it was to come back).
template <class StatusBarT>
BOOL MarkStatusBarHidden(StatusBarT* pStatusBar, BOOL bHidden) {
    const BOOL bBack = bHidden || !pStatusBar->IsTemporarilyHidden() || pStatusBar->IsVisible();
    pStatusBar->SetTemporarilyHidden(bHidden);
    return bBack;
}

}  // namespace

BOOL CQelPRibbonBackstageView::SetStatusBarHidden(HWND hwnd, BOOL bHidden) {
    CWnd* pWnd = CWnd::FromHandlePermanent(hwnd);
    if (CQelPStatusBar* pStatusBar = DYNAMIC_DOWNCAST(CQelPStatusBar, pWnd))
        return MarkStatusBarHidden(pStatusBar, bHidden);
    if (CQelPRibbonStatusBar* pStatusBar = DYNAMIC_DOWNCAST(CQelPRibbonStatusBar, pWnd))
        return MarkStatusBarHidden(pStatusBar, bHidden);
    return TRUE;
}

LRESULT CQelPRibbonBackstageView::OnChangeVisualManager(WPARAM wParam, LPARAM lParam) {
    // The panel's elements (the pages' images among them) take the new look,
    if (m_pPanel != NULL) {
        for (int i = 0; i < m_pPanel->GetCount(); ++i) {
            if (CQelPBaseRibbonElement* pElement = m_pPanel->GetElement(i)) pElement->OnVisualManagerChanged();
        }
    }
    // the pages' windows re-theme themselves and their controls,
    SendMessageToDescendants(QelM_CHANGEVISUALMANAGER, wParam, lParam, FALSE, TRUE);
    // and the panel lays out again in the new fonts and is drawn anew.
    AdjustLocations();
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return 0;
}

LRESULT CQelPRibbonBackstageView::OnSizeParent(WPARAM, LPARAM) {
    CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, GetParent());
    CQelPFrameImpl* pImpl = pFrame != NULL ? CQelPFrameImpl::FromFrame(pFrame) : NULL;
    CRect rect;
    GetBackstageRect(rect);
    if (pImpl != NULL && pImpl->m_pBackstageView == this) {
        pImpl->PlaceBackstageView(rect);
    } else if (!rect.IsRectEmpty()) {
        SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return 0;
}

// --- keys, wheel, cancel ------------------------------------------------------------

BOOL CQelPRibbonBackstageView::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_ESCAPE) {
            SendMessage(WM_CLOSE);
            return TRUE;
        }
        const HWND hwnd = m_hWnd;
        if (pMsg->hwnd == m_hWnd && OnKey((UINT)pMsg->wParam)) return TRUE;
        if (!::IsWindow(hwnd)) return TRUE;
    }
    return CQelPRibbonPanelMenuBar::PreTranslateMessage(pMsg);
}

BOOL CQelPRibbonBackstageView::OnKey(UINT nChar) { return CQelPRibbonPanelMenuBar::OnKey(nChar); }

void CQelPRibbonBackstageView::OnChangeHot(int iHot) {
    if (iHot < 0 && m_pRibbonBar != NULL) m_pRibbonBar->SetFocusReturned(TRUE);
    CQelPRibbonPanelMenuBar::OnChangeHot(iHot);
}

BOOL CQelPRibbonBackstageView::OnMouseWheel(UINT /*nFlags*/, short zDelta, CPoint /*pt*/) {
    if (m_wndScrollVert.GetSafeHwnd() == NULL || !m_wndScrollVert.IsWindowVisible()) return FALSE;
    // A drop-down menu of the view takes the wheel for itself.
    if (CQelPPopupMenu::GetActiveMenu() != NULL) return TRUE;
    const int nSteps = abs((int)zDelta) / kWheelUnitsPerLine;
    for (int i = 0; i < nSteps; ++i)
        SendMessage(WM_VSCROLL, zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, (LPARAM)m_wndScrollVert.GetSafeHwnd());
    return TRUE;
}

void CQelPRibbonBackstageView::OnCancelMode() {
    CQelPRibbonPanelMenuBar::OnCancelMode();
    if (m_pPanel != NULL) m_pPanel->CancelMode();
}

// --- scrolling ------------------------------------------------------------------------

int CQelPRibbonBackstageView::ScrollLine() { return std::max(1, g_QelGlobalData.nTextHeightHorz); }

int CQelPRibbonBackstageView::ScrollPosition(CScrollBar& bar, UINT nSBCode, int nLine) const {
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    bar.GetScrollInfo(&si);
    const int nMax = std::max(0, si.nMax - (int)si.nPage + 1);
    int nPos = si.nPos;
    switch (nSBCode) {
    case SB_LINEUP: nPos -= nLine; break;
    case SB_LINEDOWN: nPos += nLine; break;
    case SB_PAGEUP: nPos -= (int)si.nPage; break;
    case SB_PAGEDOWN: nPos += (int)si.nPage; break;
    case SB_TOP: nPos = 0; break;
    case SB_BOTTOM: nPos = nMax; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: nPos = si.nTrackPos; break;
    default: return -1;
    }
    return std::min(std::max(nPos, 0), nMax);
}

void CQelPRibbonBackstageView::OnVScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/) {
    CQelPRibbonBackstageViewPanel* pPanel = GetBackstagePanel();
    if (pPanel == NULL || m_wndScrollVert.GetSafeHwnd() == NULL) return;
    const int nPos = ScrollPosition(m_wndScrollVert, nSBCode, ScrollLine());
    if (nPos < 0 || nPos == m_wndScrollVert.GetScrollPos()) return;
    m_wndScrollVert.SetScrollPos(nPos);
    pPanel->OnScroll(TRUE, nPos);
    // A tip of an element that moved away goes.
    PopTooltip();
}

void CQelPRibbonBackstageView::OnHScroll(UINT nSBCode, UINT /*nPos*/, CScrollBar* /*pScrollBar*/) {
    CQelPRibbonBackstageViewPanel* pPanel = GetBackstagePanel();
    if (pPanel == NULL || m_wndScrollHorz.GetSafeHwnd() == NULL) return;
    const int nPos = ScrollPosition(m_wndScrollHorz, nSBCode, ScrollLine());
    if (nPos < 0 || nPos == m_wndScrollHorz.GetScrollPos()) return;
    m_wndScrollHorz.SetScrollPos(nPos);
    pPanel->OnScroll(FALSE, nPos);
}

// --- layout, drawing, mouse ---------------------------------------------------------------

CSize CQelPRibbonBackstageView::CalcCurrentSize() {
    CRect rect;
    GetBackstageRect(rect);
    return rect.Size();
}

void CQelPRibbonBackstageView::AdjustLocations() {
    if (m_pPanel == NULL || GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(rectClient);
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(GetPanelFont());
    m_pPanel->Reposition(&dc, rectClient);
    dc.SelectObject(pOldFont);
}

void CQelPRibbonBackstageView::OnSize(UINT nType, int cx, int cy) {
    CQelPRibbonPanelMenuBar::OnSize(nType, cx, cy);
    AdjustLocations();
    Invalidate();
}

BOOL CQelPRibbonBackstageView::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CQelPRibbonBackstageView::DoPaint(CDC* pDCPaint) {
    if (pDCPaint == NULL) return;
    CQelPMemDC memDC(*pDCPaint, this);
    CDC& dc = memDC.GetDC();
    CRect rectClient;
    GetClientRect(rectClient);
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    if (pLook == NULL || !pLook->OnEraseDialogBackground(&dc, this, rectClient))
        dc.FillRect(rectClient, &g_QelGlobalData.brBtnFace);
    if (m_pPanel == NULL) return;
    CFont* pOldFont = dc.SelectObject(GetPanelFont());
    dc.SetBkMode(TRANSPARENT);
    m_pPanel->OnDraw(&dc);
    dc.SelectObject(pOldFont);
}

void CQelPRibbonBackstageView::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
    CQelPRibbonBackstageViewPanel* pPanel = GetBackstagePanel();
    if (pPanel == NULL) return;
    m_pPressed = pPanel->OnLButtonDown(point);
    if (m_pPressed != NULL) m_pPressed->SetPressed(TRUE);
}

void CQelPRibbonBackstageView::OnLButtonUp(UINT /*nFlags*/, CPoint point) {
    CQelPBaseRibbonElement* pPressed = m_pPressed;
    m_pPressed = NULL;
    if (pPressed == NULL) return;
    pPressed->SetPressed(FALSE);
    // A page button showed its page at the press; a command runs at the release.
    if (pPressed->GetRect().PtInRect(point) && CQelPRibbonBackstageViewPanel::PageOf(pPressed) == NULL) {
        OnClickElement(pPressed, point);
        return;
    }
    pPressed->Redraw();
}

void CQelPRibbonBackstageView::OnClickElement(CQelPBaseRibbonElement* pElement, CPoint /*point*/) {
    if (pElement == NULL || CQelPRibbonBackstageViewPanel::PageOf(pElement) != NULL) return;
    pElement->SetPressed(FALSE);
    pElement->SetHighlighted(FALSE);
    if (m_pPanel != NULL && pElement == m_pPanel->GetHighlighted()) m_pPanel->Highlight(FALSE, CPoint(-1, -1));
    // The command is posted; the view closes after it only when it was sent
    // (an element without a command leaves the view open).
    if (pElement->NotifyCommand(TRUE) && GetSafeHwnd() != NULL) PostMessage(WM_CLOSE);
}
