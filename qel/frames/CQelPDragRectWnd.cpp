// The drop rectangle of a dragged MDI tab (see the header).
#include "CQelPDragRectWnd.h"
#include "CQelPDrawManager.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNAMIC(CQelPDragRectWnd, CWnd)

BEGIN_MESSAGE_MAP(CQelPDragRectWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CQelPDragRectWnd::IsLayered() { return g_QelGlobalData.pfnSetLayeredWindowAttributes != NULL; }

COLORREF CQelPDragRectWnd::GetLayeredColor() { return CQelPDrawManager::ScaleColorPercent(RGB(47, 103, 190), 105); }

COLORREF CQelPDragRectWnd::GetInvertColor() { return CQelPDrawManager::ScaleColorPercent(RGB(208, 152, 65), 50); }

BOOL CQelPDragRectWnd::Create(const RECT& rect, CWnd* pOwner) {
    const CString strClass = g_QelGlobalData.RegisterWindowClass(_T("QelPTrackingWnd"));
    DWORD dwExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    if (IsLayered()) dwExStyle |= WS_EX_LAYERED;
    if (!CreateEx(dwExStyle, strClass, _T(""), 0x80000100, rect, pOwner, 0)) return FALSE;
    if (IsLayered()) g_QelGlobalData.pfnSetLayeredWindowAttributes(m_hWnd, 0, 127, LWA_ALPHA);
    ShowWindow(SW_SHOWNOACTIVATE);
    return TRUE;
}

void CQelPDragRectWnd::OnPaint() {
    CPaintDC dc(this);
    CRect rect;
    GetClientRect(&rect);
    Draw(&dc, rect);
}

void CQelPDragRectWnd::Draw(CDC* pDC, const CRect& rect) {
    if (IsLayered() && g_QelGlobalData.nBitsPerPixel > 8) {
        pDC->FillSolidRect(rect, GetLayeredColor());
        return;
    }
    CBrush brush(GetInvertColor());
    CBrush* pOld = pDC->SelectObject(&brush);
    pDC->PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
    pDC->SelectObject(pOld);
}
