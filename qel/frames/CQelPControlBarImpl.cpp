// The non-client area of a bar (see the header).
#include <vector>

#include "CQelPControlBar.h"
#include "CQelPControlBarImpl.h"
#include "CQelPVisualManager.h"
#include "QelGlobalData.h"

namespace {
// The insets of the client area in the window: left and top positive, right
// and bottom negative (an empty rectangle shrunk by CalcInsideRect).
CRect Insets(const CQelPControlBar* pBar) {
    CRect rect(0, 0, 0, 0);
    pBar->CalcInsideRect(rect, pBar->IsHorizontal());
    return rect;
}

// The bar's window rectangle and its client rectangle, both in window
// coordinates (the window's top-left corner at 0, 0).
void WindowRects(CWnd* pBar, CRect& rectWindow, CRect& rectClient) {
    pBar->GetWindowRect(&rectWindow);
    pBar->GetClientRect(&rectClient);
    pBar->ClientToScreen(&rectClient);
    rectClient.OffsetRect(-rectWindow.left, -rectWindow.top);
    rectWindow.OffsetRect(-rectWindow.left, -rectWindow.top);
}
}  // namespace

CQelPControlBarImpl::CQelPControlBarImpl(CQelPControlBar* pBar) : m_pBar(pBar) {}

CQelPControlBarImpl::~CQelPControlBarImpl() {}

void CQelPControlBarImpl::CalcNcSize(NCCALCSIZE_PARAMS* lpncsp) {
    if (lpncsp == NULL) return;
    const CRect insets = Insets(m_pBar);
    RECT& r = lpncsp->rgrc[0];
    r.left += insets.left;
    r.top += insets.top;
    r.right += insets.right;
    r.bottom += insets.bottom;
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
}

CRect CQelPControlBarImpl::GetGripperRect() const {
    const DWORD dwStyle = m_pBar->GetBarStyle();
    if (!(dwStyle & CBRS_GRIPPER) || (dwStyle & CBRS_FLOATING) || m_pBar->GetSafeHwnd() == NULL)
        return CRect(0, 0, 0, 0);
    CRect rectWindow, rectClient;
    WindowRects(m_pBar, rectWindow, rectClient);
    // The strip before the content, up to one pixel short of the client area.
    CRect rectGripper = rectClient;
    if (!m_pBar->IsHorizontal()) {
        rectGripper.bottom = rectClient.top - 1;
        rectGripper.top = rectGripper.bottom - 7 < rectWindow.top ? rectWindow.top : rectGripper.bottom - 7;
    } else if (m_pBar->GetExStyle() & WS_EX_LAYOUTRTL) {
        rectGripper.left = rectClient.right + 1;
        rectGripper.right = rectGripper.left + 7 > rectWindow.right ? rectWindow.right : rectGripper.left + 7;
    } else {
        rectGripper.right = rectClient.left - 1;
        rectGripper.left = rectGripper.right - 7 < rectWindow.left ? rectWindow.left : rectGripper.right - 7;
    }
    return rectGripper;
}

void CQelPControlBarImpl::MirrorRegion(CRgn& rgn, int nWidth) {
    const DWORD nBytes = rgn.GetRegionData(NULL, 0);
    if (nBytes == 0) return;
    std::vector<BYTE> data(nBytes);
    RGNDATA* pData = reinterpret_cast<RGNDATA*>(data.data());
    if (rgn.GetRegionData(pData, nBytes) == 0) return;
    // x' = width - x, rectangle by rectangle.
    HRGN hMirrored = ::CreateRectRgn(0, 0, 0, 0);
    const RECT* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
    for (DWORD i = 0; i < pData->rdh.nCount; i++) {
        HRGN hPart =
            ::CreateRectRgn(nWidth - pRects[i].right, pRects[i].top, nWidth - pRects[i].left, pRects[i].bottom);
        ::CombineRgn(hMirrored, hMirrored, hPart, RGN_OR);
        ::DeleteObject(hPart);
    }
    rgn.DeleteObject();
    rgn.Attach(hMirrored);
}

void CQelPControlBarImpl::DrawNcArea(HRGN hRgnUpdate) {
    CQelPControlBar* pBar = m_pBar;
    if (pBar->GetSafeHwnd() == NULL) return;
    CWindowDC dc(pBar);
    CRect rectWindow;
    pBar->GetWindowRect(&rectWindow);
    const CPoint ptOrigin = rectWindow.TopLeft();
    if (hRgnUpdate != NULL && hRgnUpdate != (HRGN)1) {
        // The update region is in screen coordinates.
        CRgn rgn;
        rgn.CreateRectRgn(0, 0, 0, 0);
        if (::CombineRgn((HRGN)rgn.GetSafeHandle(), hRgnUpdate, NULL, RGN_COPY) != ERROR) {
            rgn.OffsetRgn(-ptOrigin.x, -ptOrigin.y);
            // A right-to-left window's DC counts x from its right edge.
            if (pBar->GetExStyle() & WS_EX_LAYOUTRTL) MirrorRegion(rgn, rectWindow.Width());
            dc.SelectClipRgn(&rgn, RGN_AND);
        }
    }
    PaintNcArea(&dc);
}

void CQelPControlBarImpl::PaintNcArea(CDC* pDC) {
    CQelPControlBar* pBar = m_pBar;
    if (pBar->GetSafeHwnd() == NULL || pDC == NULL) return;
    CRect rectWindow, rectClient;
    WindowRects(pBar, rectWindow, rectClient);

    const int nSaved = pDC->SaveDC();
    pDC->ExcludeClipRect(rectClient);
    CQelPVisualManager* pVM = CQelPVisualManager::GetInstance();
    if (pBar->IsTransparentNonClient()) {
        g_QelGlobalData.PaintParentBackground(pBar, pDC);
    } else {
        pVM->OnDrawBarBorder(pDC, pBar, rectWindow);
        pVM->OnFillBarBackground(pDC, pBar, rectWindow, CRect(0, 0, 0, 0), TRUE);
    }
    const CRect rectGripper = GetGripperRect();
    if (!rectGripper.IsRectEmpty())
        pVM->OnDrawBarGripper(pDC, rectGripper, (pBar->GetBarStyle() & CBRS_ORIENT_HORZ) != 0, pBar);
    pDC->RestoreDC(nSaved);
}

void CQelPControlBarImpl::Print(CDC* pDC, DWORD dwFlags) {
    CQelPControlBar* pBar = m_pBar;
    if (pBar->GetSafeHwnd() == NULL || pDC == NULL) return;
    if (dwFlags & PRF_NONCLIENT) PaintNcArea(pDC);
    if ((dwFlags & (PRF_CLIENT | PRF_ERASEBKGND)) == 0) return;

    // The client area at its place in the window.
    CRect rectWindow, rectClient;
    WindowRects(pBar, rectWindow, rectClient);
    const int nSaved = pDC->SaveDC();
    pDC->OffsetViewportOrg(rectClient.left, rectClient.top);
    pDC->IntersectClipRect(CRect(0, 0, rectClient.Width(), rectClient.Height()));
    pBar->SendMessage(WM_PRINTCLIENT, (WPARAM)pDC->GetSafeHdc(), (LPARAM)(dwFlags & (PRF_CLIENT | PRF_ERASEBKGND)));
    pDC->RestoreDC(nSaved);
}
