// The layered drop-shadow window that follows its owner (see the header).
#include <stdlib.h>

#include "CQelPDrawManager.h"
#include "CQelPShadowWnd.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

BEGIN_MESSAGE_MAP(CQelPShadowWnd, CMiniFrameWnd)
    ON_WM_MOUSEACTIVATE()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CQelPShadowWnd::CQelPShadowWnd(CWnd* pOwner, int nDepth, int nImageDepth, CSize sizeCorner, const CRect* pInset)
    : m_pOwner(pOwner),
      m_nDepth(abs(nDepth)),
      m_nImageDepth(nImageDepth == 0 ? abs(nDepth) : abs(nImageDepth)),
      m_sizeCorner(sizeCorner),
      m_rectInset(0, 0, 0, 0),
      m_bRTL(FALSE),
      m_bAlpha(255) {
    if (pInset != NULL) m_rectInset = *pInset;
}

CQelPShadowWnd::~CQelPShadowWnd() {}

void CQelPShadowWnd::PostNcDestroy() { delete this; }

int CQelPShadowWnd::OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }

BOOL CQelPShadowWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CQelPShadowWnd::OnSize(UINT nType, int cx, int cy) {
    CMiniFrameWnd::OnSize(nType, cx, cy);
    if (cx > 0 && cy > 0) Repaint();
}

BOOL CQelPShadowWnd::Create() {
    if (g_QelGlobalData.pfnUpdateLayeredWindow == NULL || g_QelGlobalData.nBitsPerPixel <= 8) return FALSE;
    if (m_pOwner == NULL || m_pOwner->GetSafeHwnd() == NULL) return FALSE;
    m_bRTL = (m_pOwner->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
    CString strClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursorW(NULL, IDC_ARROW));
    CWnd* pParent = m_pOwner->GetParent();
    if (!CreateEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW, strClass, L"", WS_POPUP, CRect(0, 0, 0, 0), pParent, 0))
        return FALSE;
    m_bAlpha = 255;
    m_Shadow.CreateShadow(m_nImageDepth, CQelPVisualManager::GetInstance()->GetMenuShadowColor(), 0, 35, FALSE, 1.0,
                          0.25);
    return TRUE;
}

void CQelPShadowWnd::Reposition() {
    if (GetSafeHwnd() == NULL || m_pOwner == NULL || m_pOwner->GetSafeHwnd() == NULL) return;
    CRect rect;
    m_pOwner->GetWindowRect(rect);
    rect.left += m_rectInset.left;
    rect.top += m_rectInset.top;
    rect.right -= m_rectInset.right;
    rect.bottom -= m_rectInset.bottom;
    rect.OffsetRect(m_bRTL ? -m_nDepth : m_nDepth, m_nDepth);
    SendMessage(WM_SETREDRAW, FALSE);
    if (!IsWindowVisible()) {
        ShowWindow(SW_SHOWNOACTIVATE);
        SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
        ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    } else {
        SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SendMessage(WM_SETREDRAW, TRUE);
    RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CQelPShadowWnd::Repaint() {
    if (GetSafeHwnd() == NULL) return;
    CRect rectWindow;
    GetWindowRect(rectWindow);
    const int W = rectWindow.Width(), H = rectWindow.Height();
    if (W <= 0 || H <= 0) return;
    CClientDC dcWnd(this);
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(&dcWnd)) return;
    void* pBits = NULL;
    HBITMAP hBitmap = CQelPDrawManager::CreateBitmap32(CSize(W, H), &pBits);
    if (hBitmap == NULL) return;
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hBitmap);

    CRgn rgnClip;
    BOOL bClip = FALSE;
    if (m_sizeCorner.cx > 0 || m_sizeCorner.cy > 0) {
        // Everything but the owner's own (rounded) area and the excluded shape.
        rgnClip.CreateRectRgn(0, 0, W, H);
        CRgn rgnOwner;
        rgnOwner.CreateRoundRectRgn(0, 0, W, H, m_sizeCorner.cx, m_sizeCorner.cy);
        rgnOwner.OffsetRgn(m_bRTL ? m_nDepth : -m_nDepth, -m_nDepth);
        rgnClip.CombineRgn(&rgnClip, &rgnOwner, RGN_DIFF);
        bClip = TRUE;
    }
    if (m_rgnExclude.GetSafeHandle() != NULL) {
        if (!bClip) rgnClip.CreateRectRgn(0, 0, W, H);
        rgnClip.CombineRgn(&rgnClip, &m_rgnExclude, RGN_DIFF);
        bClip = TRUE;
    }
    if (bClip) dcMem.SelectClipRgn(&rgnClip);
    m_Shadow.Draw(&dcMem, CRect(0, 0, W, H), 0, m_bAlpha);
    if (bClip) dcMem.SelectClipRgn(NULL);

    SIZE size = {W, H};
    POINT ptSrc = {0, 0};
    BLENDFUNCTION bf = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    g_QelGlobalData.UpdateLayeredWindow(m_hWnd, NULL, NULL, &size, dcMem.GetSafeHdc(), &ptSrc, 0, &bf, ULW_ALPHA);
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
    ::DeleteObject(hBitmap);
}

void CQelPShadowWnd::SetShadowRegion(const POINT* pPoints, int nCount) {
    m_rgnExclude.DeleteObject();
    if (pPoints == NULL || nCount < 3) return;
    m_rgnExclude.CreatePolygonRgn(pPoints, nCount, WINDING);
    m_rgnExclude.OffsetRgn(m_bRTL ? m_nDepth : -m_nDepth, -(m_nDepth + 2));
}

void CQelPShadowWnd::SetTransparency(BYTE bAlpha) {
    if (bAlpha == m_bAlpha) return;
    m_bAlpha = bAlpha;
    Repaint();
}
