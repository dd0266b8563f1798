// The drop marker of a header drag: its arrow region and red fill.
#include <afxwin.h>

#include "CQelPGlobalUtils.h"
#include "CQelPHeaderItemDropWnd.h"

namespace {

int DropScaled(int nValue) { return g_QelGlobalUtils.ScaleByDPI(nValue); }

}  // namespace

BEGIN_MESSAGE_MAP(CQelPHeaderItemDropWnd, CWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CQelPHeaderItemDropWnd::CQelPHeaderItemDropWnd() {}

CQelPHeaderItemDropWnd::~CQelPHeaderItemDropWnd() {}

void CQelPHeaderItemDropWnd::PostNcDestroy() {
    CWnd::PostNcDestroy();
    delete this;
}

BOOL CQelPHeaderItemDropWnd::Create(int nHeaderHeight) {
    const int a = DropScaled(9);
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    if (!CWnd::CreateEx(WS_EX_TOOLWINDOW, lpszClass, NULL, WS_POPUP | WS_DISABLED, 0, 0, a, nHeaderHeight + 2 * a, NULL,
                        NULL))
        return FALSE;

    // The upper arrow points down, the lower one up.
    static const POINT upper[] = {{3, 0}, {3, 4}, {0, 4}, {5, 9}, {5, 8}, {9, 4}, {6, 4}, {6, 0}};
    static const POINT lower[] = {{3, 9}, {3, 5}, {-1, 5}, {5, -1}, {5, 0}, {9, 5}, {6, 5}, {6, 9}};
    const int nPoints = (int)(sizeof(upper) / sizeof(upper[0]));
    POINT ptUpper[nPoints];
    POINT ptLower[nPoints];
    for (int i = 0; i < nPoints; i++) {
        ptUpper[i] = {DropScaled(upper[i].x), DropScaled(upper[i].y)};
        ptLower[i] = {DropScaled(lower[i].x), DropScaled(lower[i].y) + a + nHeaderHeight};
    }
    HRGN hUpper = ::CreatePolygonRgn(ptUpper, nPoints, WINDING);
    HRGN hLower = ::CreatePolygonRgn(ptLower, nPoints, WINDING);
    HRGN hBoth = ::CreateRectRgn(0, 0, 0, 0);
    ::CombineRgn(hBoth, hUpper, hLower, RGN_OR);
    ::DeleteObject(hUpper);
    ::DeleteObject(hLower);
    // The window owns the region from here on.
    if (::SetWindowRgn(m_hWnd, hBoth, FALSE) == 0) ::DeleteObject(hBoth);
    return TRUE;
}

void CQelPHeaderItemDropWnd::ShowAt(int x, int y) {
    if (GetSafeHwnd() == NULL) return;
    CRect rectClient;
    GetClientRect(rectClient);
    ::SetWindowPos(m_hWnd, HWND_TOP, x - rectClient.Width() / 2, y - rectClient.Height() / 2, -1, -1,
                   SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

BOOL CQelPHeaderItemDropWnd::OnEraseBkgnd(CDC* pDC) {
    CRect rectClient;
    GetClientRect(rectClient);
    pDC->FillSolidRect(rectClient, RGB(255, 0, 0));
    return TRUE;
}
