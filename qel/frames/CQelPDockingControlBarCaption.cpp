// The docking pane's caption: its height, the caption and scroll buttons, the
// non-client layout and painting, the hit test, button tracking with the
// buttons' commands and tooltips, and scrolling by the scroll buttons and the
// wheel (see CQelPDockingControlBar.h).
#include <algorithm>

#include "CQelPAutoHideDockBar.h"
#include "CQelPAutoHideToolBar.h"
#include "CQelPBarContainerManager.h"
#include "CQelPDockManager.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameWnd.h"
#include "CQelPGlobalUtils.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMenuImages.h"
#include "CQelPOleFrames.h"
#include "CQelPPopupMenu.h"
#include "CQelPSlider.h"
#include "CQelPToolBarImages.h"
#include "CQelPTooltipManager.h"
#include "CQelPVisualManager.h"
#include "CQelPWorkspace.h"
#include "QelGlobalData.h"
#include "QelWindowPrint.h"
#include "qel/QelLibraryStrings.h"

namespace {
// The caption buttons in creation order with their tooltip strings.
struct CaptionButtonInfo {
    UINT nHit;
    UINT nTipString;
};
const CaptionButtonInfo kCaptionButtons[] = {{QelHTCLOSE, IDS_QELP_TAB_CLOSE},
                                             {QelHTPIN, IDS_QELP_PANE_AUTOHIDE_TIP},
                                             {QelHTMENU, IDS_QELP_PANE_WINDOW_POSITION}};

}  // namespace

// ---- Caption height -----------------------------------------------------------------------------------

int CQelPDockingControlBar::CalcCaptionHeight() const {
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const int nText =
        pLook->UsesOwnCaptionHeight() ? g_QelGlobalData.nTextHeightLarge : g_QelGlobalData.nTextHeightHorz;
    const int nButton = CQelPCaptionButton(QelHTCLOSE).GetSize().cy;
    return std::max(nButton, 2 * m_nCaptionVertMargin + nText - g_QelGlobalData.nTextMarginsHorz + 3);
}

void CQelPDockingControlBar::EnableGripper(BOOL bEnable) {
    // A pane made without a caption keeps none: switching the caption on
    // gives back only the caption the pane was created with.
    m_nCaptionHeight = (bEnable && m_bHasGripper) ? CalcCaptionHeight() : 0;
    if (GetSafeHwnd() == NULL) return;
    // A library frame that is being closed is not laid out again.
    CWnd* pMain = AfxGetMainWnd();
    if (CQelPFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPFrameWnd, pMain))
        if (pFrame->IsClosing()) return;
    if (CQelPMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pMain))
        if (pFrame->IsClosing()) return;
    CWnd::SetWindowPos(NULL, 0, 0, 0, 0, QelFrameChangeNoActivateFlags);
}

int CQelPDockingControlBar::GetCaptionHeight() const {
    // A pane shown as a tabbed document has its document's caption instead.
    if (IsFloating() || IsTabbedDocument() || m_nCaptionHeight == 0) return 0;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    return m_nCaptionHeight + pLook->GetDockingCaptionExtraHeight() + pLook->GetCaptionButtonExtraBorder().cy;
}

// ---- Buttons ---------------------------------------------------------------------------------------------

void CQelPDockingControlBar::SetCaptionButtons() {
    DeleteCaptionButtons();
    for (const CaptionButtonInfo& info : kCaptionButtons) m_arrButtons.Add(new CQelPCaptionButton(info.nHit));
}

void CQelPDockingControlBar::DeleteCaptionButtons() {
    for (int i = 0; i < m_arrButtons.GetSize(); i++) delete m_arrButtons[i];
    m_arrButtons.RemoveAll();
}

CQelPCaptionButton* CQelPDockingControlBar::FindCaptionButton(UINT nHit) const {
    for (int i = 0; i < m_arrButtons.GetSize(); i++)
        if (m_arrButtons[i]->m_nHit == nHit) return m_arrButtons[i];
    if (QelIsScrollHit(nHit)) return const_cast<CQelPDockingBarScrollButton*>(&m_arScrollButtons[nHit - QelHTSCROLLUP]);
    return NULL;
}

CQelPCaptionButton* CQelPDockingControlBar::GetCaptionButtonAtPoint(CPoint point) const {
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    const CPoint pt(point.x - rectWindow.left, point.y - rectWindow.top);
    for (int i = 0; i < m_arrButtons.GetSize(); i++)
        if (!m_arrButtons[i]->m_bHidden && m_arrButtons[i]->GetRect().PtInRect(pt)) return m_arrButtons[i];
    for (int i = 0; i < 4; i++)
        if (!m_arScrollButtons[i].m_bHidden && m_arScrollButtons[i].GetRect().PtInRect(pt))
            return const_cast<CQelPDockingBarScrollButton*>(&m_arScrollButtons[i]);
    return NULL;
}

void CQelPDockingControlBar::SetCaptionButtonValue(UINT nHit, BOOL bValue) {
    if (CQelPCaptionButton* pButton = FindCaptionButton(nHit)) pButton->m_bPushed = bValue;
}

void CQelPDockingControlBar::RedrawCaptionButton(CQelPCaptionButton* pButton) {
    if (pButton == NULL || GetSafeHwnd() == NULL) return;
    m_rectRedraw = pButton->GetRect();
    SendMessage(WM_NCPAINT);
    m_rectRedraw.SetRectEmpty();
    UpdateWindow();
}

int CQelPDockingControlBar::GetScrollButtonSize() const {
    const CSize size = CQelPMenuImages::Size();
    return std::max(size.cx, size.cy) + g_QelGlobalUtils.ScaleByDPI(4);
}

void CQelPDockingControlBar::LayoutScrollButtons(const CRect& rectClient, const CSize& sizeWindow) {
    for (CQelPDockingBarScrollButton& button : m_arScrollButtons) {
        button.m_rect.SetRectEmpty();
        button.m_bHidden = TRUE;
        button.m_bPushed = button.m_bFocused = FALSE;
    }
    const int s = GetScrollButtonSize();
    if (sizeWindow.cx < 3 * s || sizeWindow.cy < 3 * s) return;
    const BOOL bUp = CanScrollVert(TRUE), bDown = CanScrollVert(FALSE);
    const BOOL bLeft = CanScrollHorz(TRUE), bRight = CanScrollHorz(FALSE);
    // The up strip spans the top, its start moved right past the left
    // button's width when there is one; the down strip spans the bottom.
    if (bUp) {
        m_arScrollButtons[0].m_rect.SetRect(rectClient.left + (bLeft ? s : 0), rectClient.top, rectClient.right,
                                            rectClient.top + s);
        m_arScrollButtons[0].m_bHidden = FALSE;
    }
    if (bDown) {
        m_arScrollButtons[1].m_rect.SetRect(rectClient.left, rectClient.bottom - s, rectClient.right,
                                            rectClient.bottom);
        m_arScrollButtons[1].m_bHidden = FALSE;
    }
    const int nTop = rectClient.top + (bUp ? s : 0), nBottom = rectClient.bottom - (bDown ? s : 0);
    if (bLeft) {
        m_arScrollButtons[2].m_rect.SetRect(rectClient.left, nTop, rectClient.left + s, nBottom);
        m_arScrollButtons[2].m_bHidden = FALSE;
    }
    if (bRight) {
        m_arScrollButtons[3].m_rect.SetRect(rectClient.right - s, nTop, rectClient.right, nBottom);
        m_arScrollButtons[3].m_bHidden = FALSE;
    }
}

DWORD CQelPDockingControlBar::ScrollState() const {
    DWORD dw = 0;
    for (int i = 0; i < 4; i++)
        if (!m_arScrollButtons[i].m_bHidden) dw |= 1u << i;
    return dw;
}

// ---- Non-client layout and painting -----------------------------------------------------------------------

void CQelPDockingControlBar::OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp) {
    // rgrc[0] comes as the (new) window rectangle and leaves as the client
    // rectangle, both in the parent's coordinates.
    const CRect rectWindow = lpncsp->rgrc[0];
    Default();
    CRect rectClient = lpncsp->rgrc[0];
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);  // window coordinates

    const int nCaption = IsFloating() ? 0 : GetCaptionHeight();
    rectClient.top += nCaption;
    if (nCaption < 1) {
        for (int i = 0; i < m_arrButtons.GetSize(); i++) m_arrButtons[i]->m_bHidden = TRUE;
    } else {
        const CSize size = CQelPCaptionButton(QelHTCLOSE).GetSize();
        const int y = rectClient.top + (nCaption - size.cy) / 2 - m_nBorderSize - nCaption;
        int xLeft = rectClient.left + 2;
        int xRight = rectClient.right - 2 - size.cx;
        for (int i = 0; i < m_arrButtons.GetSize(); i++) {
            CQelPCaptionButton* pButton = m_arrButtons[i];
            BOOL bHide = FALSE;
            if (m_bHideDisabledButtons &&
                ((pButton->m_nHit == QelHTPIN && !CanAutoHide()) || (pButton->m_nHit == QelHTCLOSE && !CanBeClosed())))
                bHide = TRUE;
            if (pButton->m_nHit == QelHTMENU && !m_bShowPaneMenuButton) bHide = TRUE;
            pButton->m_bHidden = bHide;
            if (bHide) continue;
            if (pButton->m_bLeftAlign) {
                pButton->Move(CPoint(xLeft, y));
                xLeft += size.cx + 2;
            } else {
                pButton->Move(CPoint(xRight, y));
                xRight -= size.cx + 2;
            }
        }
        // Left-aligned buttons that reach the right-hand ones are hidden.
        for (int i = 0; i < m_arrButtons.GetSize(); i++) {
            CQelPCaptionButton* pButton = m_arrButtons[i];
            if (pButton->m_bLeftAlign && !pButton->m_bHidden && pButton->GetRect().right > xRight + size.cx)
                pButton->m_bHidden = TRUE;
        }
    }
    if (rectClient.bottom < rectClient.top) rectClient.bottom = rectClient.top;
    if (rectClient.right < rectClient.left) rectClient.right = rectClient.left;

    LayoutScrollButtons(rectClient, rectWindow.Size());
    for (int i = 0; i < 4; i++) {
        if (m_arScrollButtons[i].m_bHidden) continue;
        const CRect& r = m_arScrollButtons[i].m_rect;
        switch (m_arScrollButtons[i].m_nHit) {
        case QelHTSCROLLUP: rectClient.top += r.Height(); break;
        case QelHTSCROLLDOWN: rectClient.bottom -= r.Height(); break;
        case QelHTSCROLLLEFT: rectClient.left += r.Width(); break;
        default: rectClient.right -= r.Width(); break;
        }
    }
    if (rectClient.bottom < rectClient.top) rectClient.bottom = rectClient.top;
    if (rectClient.right < rectClient.left) rectClient.right = rectClient.left;
    rectClient.OffsetRect(rectWindow.left, rectWindow.top);
    lpncsp->rgrc[0] = rectClient;
    UpdateTooltipRects();
}

void CQelPDockingControlBar::OnNcPaint() {
    CWindowDC dc(this);
    // Image strips drawn on other threads share the library's drawing lock.
    QelImagesLock lock;
    DrawNonClient(&dc);
}

LRESULT CQelPDockingControlBar::OnPrint(WPARAM wParam, LPARAM lParam) {
    CDC* pDC = CDC::FromHandle((HDC)wParam);
    if (pDC == NULL || pDC->GetSafeHdc() == NULL) return 0;
    if ((lParam & PRF_CHECKVISIBLE) != 0 && !IsWindowVisible()) return 0;
    if ((lParam & PRF_NONCLIENT) != 0) {
        // DrawNonClient cuts the client area out and then drops every clip
        // region: the caller's comes back with the saved state.
        const int nSaved = pDC->SaveDC();
        DrawNonClient(pDC);
        pDC->RestoreDC(nSaved);
    }
    QelPrintClientAndChildren(this, pDC, lParam);
    return 0;
}

void CQelPDockingControlBar::EraseNonClient(CDC* pDC, CRect rect) {
    CQelPVisualManager::GetInstance()->OnFillBarBackground(pDC, this, rect, rect, TRUE);
}

void CQelPDockingControlBar::DrawNonClient(CDC* pDC) {
    CRect rectWindow, rectClient;
    GetWindowRect(&rectWindow);
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);

    CDC dcMem;
    CBitmap bmp;
    CDC* pDraw = pDC;
    CBitmap* pOldBitmap = NULL;
    if (dcMem.CreateCompatibleDC(pDC) && bmp.CreateCompatibleBitmap(pDC, rectWindow.Width(), rectWindow.Height())) {
        pOldBitmap = dcMem.SelectObject(&bmp);
        pDraw = &dcMem;
    }
    pDC->ExcludeClipRect(&rectClient);
    if (!m_rectRedraw.IsRectEmpty()) pDC->IntersectClipRect(&m_rectRedraw);

    EraseNonClient(pDraw, rectWindow);
    const int nCaption = GetCaptionHeight();
    if (nCaption > 0) {
        CRect rectCaption(rectWindow.left, rectWindow.top + 1, rectWindow.right, rectWindow.top + nCaption - 1);
        DrawCaption(pDraw, rectCaption);
        CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
        for (int i = 0; i < m_arrButtons.GetSize(); i++) {
            CQelPCaptionButton* pButton = m_arrButtons[i];
            if (pButton->m_bHidden) continue;
            // The pin shows the pane's auto-hide state, the menu button its
            // pressed look (the large down arrow of its glyph table).
            const BOOL bPressedLook = pButton->m_nHit == QelHTMENU || (m_bAutoHideMode && pButton->m_nHit == QelHTPIN);
            pLook->OnDrawCaptionButton(pDraw, pButton, m_bActive, FALSE, bPressedLook, !pButton->m_bEnabled, -1);
        }
    }
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    for (int nPass = 0; nPass < 2; nPass++)
        for (CQelPDockingBarScrollButton& button : m_arScrollButtons)
            if (!button.m_bHidden && (button.m_bFocused != 0) == (nPass == 1))
                pLook->OnDrawDockingBarScrollButton(pDraw, &button);

    if (pDraw != pDC) {
        pDC->BitBlt(0, 0, rectWindow.Width(), rectWindow.Height(), pDraw, 0, 0, SRCCOPY);
        dcMem.SelectObject(pOldBitmap);
    }
    pDC->SelectClipRgn(NULL);
}

void CQelPDockingControlBar::DrawCaption(CDC* pDC, CRect rectCaption) {
    CRect rectButtons = rectCaption;
    int nTextLeft = rectCaption.left, nTextRight = rectCaption.right;
    for (int i = 0; i < m_arrButtons.GetSize(); i++) {
        CQelPCaptionButton* pButton = m_arrButtons[i];
        if (pButton->m_bHidden) continue;
        const CRect r = pButton->GetRect();
        if (pButton->m_bLeftAlign)
            nTextLeft = std::max(nTextLeft, (int)r.right);
        else
            nTextRight = std::min(nTextRight, (int)r.left);
    }
    rectButtons.left = nTextRight;
    CQelPVisualManager* pLook = CQelPVisualManager::GetInstance();
    const COLORREF clrText = pLook->OnFillDockingBarCaption(pDC, this, m_bActive, rectCaption, rectButtons);
    for (int i = 0; i < m_arrButtons.GetSize(); i++) m_arrButtons[i]->m_clrForeground = clrText;

    CFont* pOldFont =
        pDC->SelectObject(pLook->UsesOwnCaptionHeight() ? &g_QelGlobalData.fontLarge : &g_QelGlobalData.fontRegular);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF clrOld = pDC->SetTextColor(clrText);
    CString strTitle;
    GetWindowText(strTitle);
    if (pLook->UsesUpperCaseTabLabels()) strTitle.MakeUpper();
    CRect rectText(nTextLeft, rectCaption.top + 1, nTextRight, rectCaption.bottom);
    rectText.DeflateRect(2 * m_nCaptionHorzMargin, 0);
    pLook->OnDrawCaptionText(pDC, this, m_bActive, strTitle, rectText);
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(clrOld);
}

// ---- Hit test and tracking -------------------------------------------------------------------------------

int CQelPDockingControlBar::HitTest(CPoint point, BOOL bDetectCaption) {
    CRect rectWindow;
    GetWindowRect(&rectWindow);
    if (!rectWindow.PtInRect(point)) return HTNOWHERE;
    CQelPDockManager* pManager = GetDockSiteManager();
    if (pManager != NULL && !pManager->UpdatesLocked) {
        const CPoint pt(point.x - rectWindow.left, point.y - rectWindow.top);
        for (int i = 0; i < m_arrButtons.GetSize(); i++)
            if (!m_arrButtons[i]->m_bHidden && m_arrButtons[i]->GetRect().PtInRect(pt))
                return (int)m_arrButtons[i]->m_nHit;
        for (int i = 0; i < 4; i++)
            if (!m_arScrollButtons[i].m_bHidden && m_arScrollButtons[i].GetRect().PtInRect(pt))
                return (int)m_arScrollButtons[i].m_nHit;
    }
    CRect rectClient;
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    if (rectClient.PtInRect(point)) return HTCLIENT;
    if (!IsDocked()) return -2;
    CRect rectCaption(rectWindow.left, rectWindow.top + 1, rectWindow.right, rectWindow.top + 1 + GetCaptionHeight());
    if (rectCaption.PtInRect(point)) return bDetectCaption ? HTCAPTION : HTCLIENT;
    return -2;
}

LRESULT CQelPDockingControlBar::OnNcHitTest(CPoint point) {
    const int nHit = HitTest(point, FALSE);
    if (nHit == -2) return Default();
    return nHit;
}

void CQelPDockingControlBar::OnNcLButtonDown(UINT nHitTest, CPoint point) {
    if (IsDocked()) return;
    Default();
}

void CQelPDockingControlBar::OnNcMouseMove(UINT nHitTest, CPoint point) {
    if (!m_bPrepareToFloat) TrackCaptionButtons(point);
    Default();
}

void CQelPDockingControlBar::TrackCaptionButtons(CPoint point) {
    if (QelActivePopupMenu != NULL) return;
    CQelPCaptionButton* pButton = GetCaptionButtonAtPoint(point);
    const UINT nHot = pButton != NULL ? pButton->m_nHit : 0;
    if (pButton != NULL) pButton->m_bFocused = m_nHit == 0 || m_nHit == nHot;
    if (nHot != m_nHot) {
        CQelPCaptionButton* pOld = FindCaptionButton(m_nHot);
        if (pOld != NULL) pOld->m_bFocused = FALSE;
        m_nHot = nHot;
        RedrawCaptionButton(pButton);
        RedrawCaptionButton(pOld);
    }
    if (m_nHit != 0) return;
    if (nHot != 0 && !m_bCaptionButtonsCaptured) {
        SetCapture();
        m_bCaptionButtonsCaptured = TRUE;
    } else if (nHot == 0 && m_bCaptionButtonsCaptured) {
        m_bCaptionButtonsCaptured = FALSE;
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    }
}

void CQelPDockingControlBar::StopCaptionButtonsTracking() {
    if (m_nHit != 0) {
        CQelPCaptionButton* pButton = FindCaptionButton(m_nHit);
        m_nHit = 0;
        if (pButton != NULL) {
            pButton->m_bPushed = FALSE;
            RedrawCaptionButton(pButton);
        }
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
        KillTimer(ScrollTimerId);
    }
    if (m_nHot != 0) {
        CQelPCaptionButton* pButton = FindCaptionButton(m_nHot);
        m_nHot = 0;
        if (pButton != NULL) {
            pButton->m_bFocused = FALSE;
            RedrawCaptionButton(pButton);
        }
        if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    }
    m_bCaptionButtonsCaptured = FALSE;
}

BOOL CQelPDockingControlBar::AskFrameCloseDockingBar(CWnd* pFrame, CQelPDockingControlBar* pBar) {
    if (CQelPFrameWnd* p = DYNAMIC_DOWNCAST(CQelPFrameWnd, pFrame)) return p->OnCloseDockingBar(pBar);
    if (CQelPMDIFrameWnd* p = DYNAMIC_DOWNCAST(CQelPMDIFrameWnd, pFrame)) return p->OnCloseDockingBar(pBar);
    if (CQelPOleIPFrameWnd* p = DYNAMIC_DOWNCAST(CQelPOleIPFrameWnd, pFrame)) return p->OnCloseDockingBar(pBar);
    if (CQelPOleDocIPFrameWnd* p = DYNAMIC_DOWNCAST(CQelPOleDocIPFrameWnd, pFrame)) return p->OnCloseDockingBar(pBar);
    return TRUE;
}

void CQelPDockingControlBar::AutoHideAll() {
    CWnd* pDockSite = GetDockSiteFrameWnd();
    if (pDockSite == NULL || pDockSite->GetSafeHwnd() == NULL) return;
    pDockSite->SetRedraw(FALSE);
    if (m_bAutoHideMode) {
        // Every pane of the edge's auto-hide strip comes back.
        CQelPAutoHideDockBar* pStrip =
            m_pAutoHideBar != NULL ? DYNAMIC_DOWNCAST(CQelPAutoHideDockBar, m_pAutoHideBar->GetParentDockBar()) : NULL;
        if (pStrip != NULL) pStrip->UnSetAutoHideMode(NULL);
    } else if (CQelPSlider* pSlider = GetDefaultSlider()) {
        // Every shown pane of the slider's container goes to the strip of the
        // slider's edge. The panes leave the container (and the last one the
        // slider) on the way: the list and the edge are taken first.
        const DWORD dwAlignment = pSlider->GetCurrentAlignment();
        CList<HWND, HWND> lstPanes;
        if (CQelPBarContainerManager* pManager = pSlider->GetContainerManager())
            for (POSITION pos = pManager->ControlBars.GetHeadPosition(); pos != NULL;)
                if (CQelPDockingControlBar* pPane =
                        DYNAMIC_DOWNCAST(CQelPDockingControlBar, pManager->ControlBars.GetNext(pos)))
                    lstPanes.AddTail(pPane->GetSafeHwnd());
        for (POSITION pos = lstPanes.GetHeadPosition(); pos != NULL;) {
            CQelPDockingControlBar* pPane =
                DYNAMIC_DOWNCAST(CQelPDockingControlBar, CWnd::FromHandlePermanent(lstPanes.GetNext(pos)));
            // A hidden pane stays hidden: entering auto-hide would show it.
            // (Its own style: the dock site draws nothing meanwhile.)
            if (pPane == NULL || !pPane->IsAutoHideAllEnabled() || !(pPane->GetStyle() & WS_VISIBLE) ||
                pPane->IsAutoHideMode())
                continue;
            pPane->SetAutoHideMode(TRUE, dwAlignment, NULL, FALSE);
        }
    }
    if (!::IsWindow(pDockSite->GetSafeHwnd())) return;
    pDockSite->SetRedraw(TRUE);
    AdjustFrameDockingLayout(pDockSite);
    pDockSite->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CQelPDockingControlBar::OnCaptionButtonReleased(UINT nHit) {
    switch (nHit) {
    case QelHTMENU: {
        if (!m_bShowPaneMenuButton) return;
        CQelPCaptionButton* pButton = FindCaptionButton(QelHTMENU);
        if (pButton == NULL) return;
        pButton->m_bPushed = TRUE;
        RedrawCaptionButton(pButton);
        CRect rectWindow;
        GetWindowRect(&rectWindow);
        const CRect r = pButton->GetRect();
        const BOOL bRTL = (GetExStyle() & WS_EX_LAYOUTRTL) != 0;
        const HWND hwnd = m_hWnd;
        OnShowControlBarMenu(CPoint(rectWindow.left + (bRTL ? r.right : r.left), rectWindow.top + r.bottom + 1));
        if (::IsWindow(hwnd)) {
            pButton->m_bPushed = FALSE;
            RedrawCaptionButton(pButton);
        }
        return;
    }
    case QelHTPIN:
        if (m_bEnableAutoHideAll && (::GetKeyState(VK_CONTROL) & 0x8000))
            AutoHideAll();
        else
            ToggleAutoHide();
        return;
    case QelHTCLOSE:
        if (!AskFrameCloseDockingBar(GetTopLevelFrameOrOverride(this), this)) return;
        OnPressCloseButton();
        return;
    default: OnPressCaptionButton(nHit); return;
    }
}

// ---- Scrolling by buttons and the wheel ------------------------------------------------------------------

void CQelPDockingControlBar::AfterScroll(DWORD dwOldScrollState) {
    CRect rectWindow, rectClient;
    GetWindowRect(&rectWindow);
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    if (ScrollState() != dwOldScrollState || !(CanScrollHorz(TRUE) || CanScrollHorz(FALSE) || CanScrollVert(TRUE) ||
                                               CanScrollVert(FALSE)) != (dwOldScrollState == 0))
        RecalcFrame();
    else {
        // The possibilities may differ from the buttons shown: compare them.
        const DWORD dwNow = (CanScrollVert(TRUE) ? 1u : 0u) | (CanScrollVert(FALSE) ? 2u : 0u) |
                            (CanScrollHorz(TRUE) ? 4u : 0u) | (CanScrollHorz(FALSE) ? 8u : 0u);
        if (dwNow != dwOldScrollState) RecalcFrame();
    }
}

void CQelPDockingControlBar::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != ScrollTimerId) {
        if (OnAutoHideTimer(nIDEvent)) return;
        CQelPControlBar::OnTimer(nIDEvent);
        return;
    }
    if (m_nHit == 0 || m_nHit != m_nHot || !QelIsScrollHit(m_nHit)) return;
    CQelPCaptionButton* pButton = FindCaptionButton(m_nHit);
    if (pButton == NULL || pButton->m_bHidden) return;
    const DWORD dwBefore = ScrollState();
    switch (m_nHit) {
    case QelHTSCROLLLEFT: OnScrollClient(0xFF00); break;
    case QelHTSCROLLRIGHT: OnScrollClient(0xFF01); break;
    case QelHTSCROLLUP: OnScrollClient(0x00FF); break;
    default: OnScrollClient(0x01FF); break;
    }
    AfterScroll(dwBefore);
    if (CQelPCaptionButton* pAgain = FindCaptionButton(m_nHit)) {
        pAgain->m_bPushed = TRUE;
        pAgain->m_bFocused = TRUE;
        RedrawCaptionButton(pAgain);
    }
}

BOOL CQelPDockingControlBar::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt) {
    if (QelActivePopupMenu != NULL) return TRUE;
    if (nFlags & (MK_SHIFT | MK_CONTROL)) return FALSE;
    if (!CanScrollVert(TRUE) && !CanScrollVert(FALSE)) return (BOOL)Default();
    const DWORD dwBefore = ScrollState();
    if (zDelta > 0 && CanScrollVert(TRUE))
        OnScrollClient(0x00FF);
    else if (zDelta < 0 && CanScrollVert(FALSE))
        OnScrollClient(0x01FF);
    else {
        // At the end of the content a workspace that routes the wheel keeps it here.
        CQelPWorkspace* pWorkspace = GetWorkspace();
        if (pWorkspace != NULL && pWorkspace->m_bRouteMouseWheel) return TRUE;
        return (BOOL)Default();
    }
    AfterScroll(dwBefore);
    return TRUE;
}

// ---- Tooltips ----------------------------------------------------------------------------------------------

void CQelPDockingControlBar::CreateTooltips() {
    CQelPTooltipManager::DeleteToolTip(m_pToolTip);
    if (!CQelPTooltipManager::CreateToolTip(m_pToolTip, this, QelTooltipDockingPane) || m_pToolTip == NULL) return;
    for (int i = 0; i < m_arrButtons.GetSize(); i++) {
        CRect rectEmpty(0, 0, 0, 0);
        m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, &rectEmpty, (UINT_PTR)(i + 1));
    }
}

void CQelPDockingControlBar::UpdateTooltipRects() {
    if (m_pToolTip == NULL || m_pToolTip->GetSafeHwnd() == NULL) return;
    CRect rectWindow, rectClient;
    GetWindowRect(&rectWindow);
    GetClientRect(&rectClient);
    ClientToScreen(&rectClient);
    const CPoint ptOffset(rectWindow.left - rectClient.left, rectWindow.top - rectClient.top);
    const int nTools = std::min(m_pToolTip->GetToolCount(), (int)m_arrButtons.GetSize());
    for (int i = 0; i < nTools; i++) {
        CRect r = m_arrButtons[i]->GetRect();
        r.OffsetRect(ptOffset);
        m_pToolTip->SetToolRect(this, (UINT_PTR)(i + 1), &r);
    }
}

LRESULT CQelPDockingControlBar::OnUpdateToolTips(WPARAM wParam, LPARAM) {
    if (wParam & QelTooltipDockingPane) {
        CreateTooltips();
        UpdateTooltipRects();
    }
    return 0;
}

BOOL CQelPDockingControlBar::OnNeedTipText(UINT, NMHDR* pNMH, LRESULT* pResult) {
    if (m_pToolTip == NULL || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd()) return FALSE;
    const int nTool = (int)pNMH->idFrom;
    if (nTool < 1 || nTool > m_arrButtons.GetSize()) return FALSE;
    CQelPCaptionButton* pButton = m_arrButtons[nTool - 1];
    static CString strTip;
    // The button's own text stands before the caption's text for its hit code.
    if (!pButton->GetCustomToolTip(strTip)) {
        UINT nString = 0;
        for (const CaptionButtonInfo& info : kCaptionButtons)
            if (info.nHit == pButton->m_nHit) nString = info.nTipString;
        if (pButton->m_nHit == QelHTPIN && m_bEnableAutoHideAll && (::GetKeyState(VK_CONTROL) & 0x8000))
            nString = IDS_QELP_PANE_AUTOHIDE_ALL_TIP;
        if (nString == 0) return FALSE;
        strTip.LoadString(nString);
    }
    NMTTDISPINFOW* pInfo = (NMTTDISPINFOW*)pNMH;
    pInfo->lpszText = const_cast<LPWSTR>((LPCWSTR)strTip);
    pInfo->hinst = NULL;
    if (pResult != NULL) *pResult = 0;
    return TRUE;
}
