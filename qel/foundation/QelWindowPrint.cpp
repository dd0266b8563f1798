#include <afxtempl.h>

#include "QelWindowPrint.h"

void QelPrintClientAndChildren(CWnd* pWnd, CDC* pDC, LPARAM lParam,
                               const std::function<void(CDC* pDC, const CRect& rectClient)>& beforeClient) {
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL || pDC == NULL || pDC->GetSafeHdc() == NULL) return;
    CRect rectWindow;
    pWnd->GetWindowRect(rectWindow);
    CRect rectClient;
    pWnd->GetClientRect(rectClient);
    if (rectClient.IsRectEmpty()) return;
    CPoint ptClient(0, 0);
    pWnd->ClientToScreen(&ptClient);
    ptClient -= rectWindow.TopLeft();
    const WPARAM wParam = (WPARAM)pDC->GetSafeHdc();

    if ((lParam & (PRF_ERASEBKGND | PRF_CLIENT)) != 0) {
        const int nSaved = pDC->SaveDC();
        pDC->OffsetViewportOrg(ptClient.x, ptClient.y);
        pDC->IntersectClipRect(rectClient);
        if ((lParam & PRF_ERASEBKGND) != 0) pWnd->SendMessage(WM_ERASEBKGND, wParam);
        if ((lParam & PRF_CLIENT) != 0) {
            if (beforeClient) beforeClient(pDC, rectClient);
            pWnd->SendMessage(WM_PRINTCLIENT, wParam, lParam);
        }
        pDC->RestoreDC(nSaved);
    }

    if ((lParam & PRF_CHILDREN) == 0) return;
    CArray<HWND, HWND> children;
    for (HWND hChild = ::GetWindow(pWnd->m_hWnd, GW_CHILD); hChild != NULL; hChild = ::GetWindow(hChild, GW_HWNDNEXT))
        children.Add(hChild);
    for (INT_PTR i = children.GetSize() - 1; i >= 0; i--) {
        const HWND hChild = children[i];
        if ((::GetWindowLongW(hChild, GWL_STYLE) & WS_VISIBLE) == 0) continue;
        CRect rectChild;
        ::GetWindowRect(hChild, rectChild);
        pWnd->ScreenToClient(rectChild);
        const int nSaved = pDC->SaveDC();
        pDC->OffsetViewportOrg(ptClient.x, ptClient.y);
        pDC->IntersectClipRect(rectClient);
        pDC->OffsetViewportOrg(rectChild.left, rectChild.top);
        ::SendMessageW(hChild, WM_PRINT, wParam, lParam & ~PRF_CHECKVISIBLE);
        pDC->RestoreDC(nSaved);
    }
}
