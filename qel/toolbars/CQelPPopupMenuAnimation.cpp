// The popup menu's opening animation: it unfolds from a corner, slides in by
// rows or fades in over what lay behind it. The window has its final size
// from the start; the item bar stays hidden until the animation ends, and
// every frame is painted from one off-screen image of the whole menu.
#include "CQelPDrawManager.h"
#include "CQelPPopupMenu.h"
#include "CQelPPopupWindow.h"
#include "CQelPShadowWnd.h"
#include "QelGlobalData.h"

UINT CQelPPopupMenu::m_AnimationSpeed = 15;

namespace {
const UINT_PTR kAnimationTimer = 1;

clock_t Now() { return CQelPPopupWindow::ClockFunction != NULL ? CQelPPopupWindow::ClockFunction() : clock(); }
}  // namespace

int CQelPPopupMenu::GetResolvedAnimationType() {
    if (g_QelGlobalData.bIsRemoteSession) return 0;
    const int nType = GetAnimationType();
    if (nType == 3 && g_QelGlobalData.nBitsPerPixel <= 8) return 0;
    return nType;
}

int CQelPPopupMenu::GetMenuAnimationType() const {
    if (m_bNoAnimation || QelCustomizeMode != NULL) return 0;
    return GetResolvedAnimationType();
}

int CQelPPopupMenu::AnimationSteps(clock_t elapsed, UINT uiSpeed) {
    if (uiSpeed == 0) return 0;
    return (int)((float)elapsed / (float)uiSpeed + 0.5f);
}

BOOL CQelPPopupMenu::AdvanceAnimation(int nType, int nSteps, int cxColumn, int cyItem, CSize sizeMenu, int nShadow,
                                      CSize& sizeAnimated, int& nFadePercent) {
    switch (nType) {
    case 1:
        sizeAnimated.cx += cxColumn * nSteps;
        sizeAnimated.cy += cyItem * nSteps;
        break;
    case 2: sizeAnimated.cy += cyItem * nSteps; break;
    case 3:
        nFadePercent += 10;
        if (nFadePercent > 2 * (5 * nSteps + 50)) nFadePercent = 101;
        break;
    default: return TRUE;
    }
    if (nType == 3) return nFadePercent >= 101;
    if (sizeAnimated.cy - nShadow >= sizeMenu.cy) return TRUE;
    return nType == 1 && sizeAnimated.cx - nShadow >= sizeMenu.cx;
}

void CQelPPopupMenu::StartAnimation() {
    CQelPPopupMenuBar* pBar = GetMenuBar();
    const int nType = GetMenuAnimationType();
    if (nType == 0 || GetSafeHwnd() == NULL) {
        m_bAnimationComplete = TRUE;
        if (pBar->GetSafeHwnd() != NULL && !pBar->IsWindowVisible()) pBar->ShowWindow(SW_SHOWNOACTIVATE);
        return;
    }
    m_bAnimationComplete = FALSE;
    const int d = m_iShadowSize;
    m_AnimSize = CSize(m_FinalSize.cx + d, m_FinalSize.cy + d);
    if (m_wndScrollBarList.GetSafeHwnd() == NULL) {
        if (nType == 1) m_AnimSize = CSize(pBar->GetColumnWidth(), GetItemHeight());
        if (nType == 2) m_AnimSize = CSize(m_FinalSize.cx + d, GetItemHeight());
    }
    m_iFadePercent = 0;
    if (pBar->GetSafeHwnd() != NULL && pBar->IsWindowVisible()) pBar->ShowWindow(SW_HIDE);
    SetTimer(kAnimationTimer, m_AnimationSpeed, NULL);
    m_clockLastAnimTick = Now();
}

void CQelPPopupMenu::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kAnimationTimer) {
        OnAnimationTimer();
        return;
    }
    if (nIDEvent == 2) {
        OnScrollTimer();
        return;
    }
    Default();
}

void CQelPPopupMenu::OnAnimationTimer() {
    if (m_bAnimationComplete) return;
    const clock_t now = Now();
    // The last tick is this menu's own: two menus opening at once keep their pace.
    const int nSteps = AnimationSteps(now - m_clockLastAnimTick, m_AnimationSpeed);
    const int nType = GetMenuAnimationType();
    CQelPPopupMenuBar* pBar = GetMenuBar();
    const int cxColumn = pBar->GetSafeHwnd() != NULL ? pBar->GetColumnWidth() : 0;
    if (AdvanceAnimation(nType, nSteps, cxColumn, GetItemHeight(), m_FinalSize, m_iShadowSize, m_AnimSize,
                         m_iFadePercent)) {
        m_AnimSize = CSize(m_FinalSize.cx + m_iShadowSize, m_FinalSize.cy + m_iShadowSize);
        KillTimer(kAnimationTimer);
        if (pBar->GetSafeHwnd() != NULL) {
            pBar->SetWindowPos(NULL, 0, 0, 0, 0,
                               SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW);
            pBar->ValidateRect(NULL);
        }
        m_bAnimationComplete = TRUE;
        // The strips captured at the start lie under where the menu grew from.
        if (m_iShadowSize > 0 && nType != 3 && m_iDropDirection == 2) UpdateShadow(NULL);
        if (m_bShadowDeferred) {
            m_bShadowDeferred = FALSE;
            if (m_pWndShadow != NULL) m_pWndShadow->Reposition();
        }
    }
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    m_clockLastAnimTick = now;
}

void CQelPPopupMenu::FreeAnimationBitmaps() {
    for (HBITMAP* p : {&m_bmpAnimBack, &m_bmpAnimMenu, &m_bmpAnimBlend}) {
        if (*p != NULL) ::DeleteObject(*p);
        *p = NULL;
    }
    m_pAnimBack = m_pAnimMenu = m_pAnimBlend = NULL;
}

void CQelPPopupMenu::PaintAnimationFrame(CDC* pDC) {
    CRect c;
    GetClientRect(&c);
    const int d = m_iShadowSize;
    const int W = m_FinalSize.cx + d, H = m_FinalSize.cy + d;
    if (W <= 0 || H <= 0) return;
    const int nType = GetMenuAnimationType();
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(pDC)) return;

    if (m_bmpAnimMenu == NULL) {
        if (nType != 3 && g_QelGlobalData.nBitsPerPixel <= 8) {
            m_bmpAnimMenu = ::CreateCompatibleBitmap(pDC->GetSafeHdc(), W, H);
            if (m_bmpAnimMenu == NULL) return;
        } else {
            m_bmpAnimBack = CQelPDrawManager::CreateBitmap32(CSize(W, H), (void**)&m_pAnimBack);
            m_bmpAnimMenu = CQelPDrawManager::CreateBitmap32(CSize(W, H), (void**)&m_pAnimMenu);
            m_bmpAnimBlend = CQelPDrawManager::CreateBitmap32(CSize(W, H), (void**)&m_pAnimBlend);
            if (m_bmpAnimBack == NULL || m_bmpAnimMenu == NULL || m_bmpAnimBlend == NULL) {
                FreeAnimationBitmaps();
                return;
            }
            // What the screen showed where the menu now lies.
            HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), m_bmpAnimBack);
            ::BitBlt(dcMem.GetSafeHdc(), 0, 0, W, H, pDC->GetSafeHdc(), c.left, c.top, SRCCOPY);
            ::SelectObject(dcMem.GetSafeHdc(), hOld);
            ::GdiFlush();
            memcpy(m_pAnimMenu, m_pAnimBack, (size_t)W * H * sizeof(COLORREF));
        }
        // The complete menu: its frame (with the shadow over the captured
        // ground) and the item bar's contents at the bar's place.
        HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), m_bmpAnimMenu);
        PaintFrame(&dcMem);
        CQelPPopupMenuBar* pBar = GetMenuBar();
        if (pBar->GetSafeHwnd() != NULL) {
            CRect rectBar;
            pBar->GetWindowRect(&rectBar);
            ScreenToClient(&rectBar);
            CPoint ptOld = dcMem.SetViewportOrg(rectBar.TopLeft());
            pBar->DoPaint(&dcMem);
            dcMem.SetViewportOrg(ptOld);
        }
        ::SelectObject(dcMem.GetSafeHdc(), hOld);
        ::GdiFlush();
    }

    switch (nType) {
    case 1:
    case 2: {
        HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), m_bmpAnimMenu);
        const int x = m_bAnchorLeft ? c.left : c.right - m_AnimSize.cx;
        const int y = m_bAnchorTop ? c.top : c.bottom - m_AnimSize.cy;
        pDC->BitBlt(x, y, m_AnimSize.cx, m_AnimSize.cy, &dcMem, 0, 0, SRCCOPY);
        ::SelectObject(dcMem.GetSafeHdc(), hOld);
        break;
    }
    case 3: {
        if (m_pAnimBlend == NULL) break;
        const int nPercent = std::min(100, m_iFadePercent);
        for (int i = 0; i < W * H; i++)
            m_pAnimBlend[i] = CQelPDrawManager::MixColors(m_pAnimBack[i], m_pAnimMenu[i], 100 - nPercent);
        HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), m_bmpAnimBlend);
        pDC->BitBlt(c.left, c.top, W, H, &dcMem, 0, 0, SRCCOPY);
        ::SelectObject(dcMem.GetSafeHdc(), hOld);
        break;
    }
    default: break;
    }
}
