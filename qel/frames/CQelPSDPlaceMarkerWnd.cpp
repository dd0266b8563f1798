// CQelPSDPlaceMarkerWnd: where a smart-docked pane would land (see the header).
#include "CQelPDockManager.h"
#include "CQelPDrawManager.h"
#include "CQelPSDPlaceMarkerWnd.h"
#include "CQelPSmartDockingManager.h"
#include "QelGlobalData.h"
#include "QelSmartDockingDraw.h"

BEGIN_MESSAGE_MAP(CQelPSDPlaceMarkerWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
const COLORREF kPlaceColor = RGB(0x2F, 0x67, 0xBE);  // 0xBE672F
const UINT kPlaceFlags = SWP_NOREDRAW | SWP_NOACTIVATE | SWP_SHOWWINDOW;
const UINT kRedraw = RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW;
// The layered fill is the colour at 105 percent; the inverted one its
// complement at 50 percent.
const int kLayeredPercent = 105;
const int kInvertPercent = 50;
}  // namespace

CQelPSDPlaceMarkerWnd::CQelPSDPlaceMarkerWnd()
    : m_pOwner(NULL),
      m_pDraggedWnd(NULL),
      m_rectLast(0, 0, 0, 0),
      m_rectTab(0, 0, 0, 0),
      m_bTabbed(FALSE),
      m_bShown(FALSE),
      m_bUseActiveCaptionColor(FALSE) {}

CQelPSDPlaceMarkerWnd::~CQelPSDPlaceMarkerWnd() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
}

BOOL CQelPSDPlaceMarkerWnd::IsLayeredLook() {
    return QelSmartDockingDraw::LayeredWindowsAvailable() && g_QelGlobalData.nBitsPerPixel > 8;
}

BOOL CQelPSDPlaceMarkerWnd::Create(CWnd* pOwner) {
    m_pOwner = pOwner;
    const CString strClass = AfxRegisterWndClass(0);
    const BOOL bLayered = IsLayeredLook();
    if (!CWnd::CreateEx(bLayered ? WS_EX_LAYERED : 0, strClass, _T(""), WS_POPUP, CRect(0, 0, 0, 0), pOwner, 0))
        return FALSE;
    if (bLayered) g_QelGlobalData.SetLayeredWindowAttributes(GetSafeHwnd(), 0, MarkerAlpha, LWA_ALPHA);
    // The parameters' first marker-window value asks for the caption colour.
    m_bUseActiveCaptionColor = QelSmartDockingParams.m_nReserved1 != 0;
    return TRUE;
}

COLORREF CQelPSDPlaceMarkerWnd::GetMarkerColor() const {
    return m_bUseActiveCaptionColor ? g_QelGlobalData.clrActiveCaption : kPlaceColor;
}

void CQelPSDPlaceMarkerWnd::Hide() {
    if (!m_bShown) return;
    ShowWindow(SW_HIDE);
    m_bShown = FALSE;
    if (m_pOwner != NULL && m_pOwner->GetSafeHwnd() != NULL) m_pOwner->UpdateWindow();
    if (m_pDraggedWnd != NULL && m_pDraggedWnd->GetSafeHwnd() != NULL) m_pDraggedWnd->UpdateWindow();
    m_rectLast.SetRectEmpty();
    m_rectTab.SetRectEmpty();
}

void CQelPSDPlaceMarkerWnd::ShowAt(CRect rect) {
    if (GetSafeHwnd() == NULL) return;
    if (!m_bTabbed && rect == m_rectLast) return;
    Hide();
    if (m_bTabbed) {
        SetWindowRgn(NULL, FALSE);
        m_bTabbed = FALSE;
    }
    ::SetWindowPos(GetSafeHwnd(), HWND_TOP, rect.left, rect.top, rect.Width(), rect.Height(), kPlaceFlags);
    m_rectLast = rect;
    m_bShown = TRUE;
    RedrawWindow(NULL, NULL, kRedraw);
}

void CQelPSDPlaceMarkerWnd::ShowTabbedAt(CRect rect, CRect rectTab) {
    if (GetSafeHwnd() == NULL) return;
    if (m_bTabbed && rect == m_rectLast && rectTab == m_rectTab) return;
    Hide();
    const int nTabHeight = rectTab.Height();
    const int w = rect.Width(), h = rect.Height();
    CRgn rgnBody, rgnTab;
    CPoint ptWindow;
    if (CQelPSmartDockingManager::AreTabsOnTop()) {
        rgnBody.CreateRectRgn(0, nTabHeight, w, h + nTabHeight);
        rgnTab.CreateRectRgn(rectTab.left, 0, rectTab.right, nTabHeight);
        ptWindow = CPoint(rect.left, rectTab.top);
    } else {
        rgnBody.CreateRectRgn(0, 0, w, h);
        rgnTab.CreateRectRgnIndirect(rectTab);
        ptWindow = rect.TopLeft();
    }
    HRGN hrgn = ::CreateRectRgn(0, 0, 0, 0);
    ::CombineRgn(hrgn, (HRGN)rgnBody.GetSafeHandle(), (HRGN)rgnTab.GetSafeHandle(), RGN_OR);
    SetWindowRgn(hrgn, FALSE);
    m_bTabbed = TRUE;
    m_rectLast = rect;
    m_rectTab = rectTab;
    ::SetWindowPos(GetSafeHwnd(), HWND_TOP, ptWindow.x, ptWindow.y, w, h + nTabHeight, kPlaceFlags);
    m_bShown = TRUE;
    RedrawWindow(NULL, NULL, kRedraw);
}

void CQelPSDPlaceMarkerWnd::OnPaint() {
    CPaintDC dc(this);
    if (!m_bShown) return;
    CRect rect;
    GetClientRect(&rect);
    DrawMarker(&dc, rect);
}

void CQelPSDPlaceMarkerWnd::DrawMarker(CDC* pDC, const CRect& rect) {
    const COLORREF clr = GetMarkerColor();
    if (IsLayeredLook()) {
        pDC->FillSolidRect(rect, CQelPDrawManager::ScaleColorPercent(clr, kLayeredPercent));
        return;
    }
    const COLORREF clrComplement = RGB(255 - GetRValue(clr), 255 - GetGValue(clr), 255 - GetBValue(clr));
    CBrush br(CQelPDrawManager::ScaleColorPercent(clrComplement, kInvertPercent));
    CBrush* pOld = pDC->SelectObject(&br);
    pDC->PatBlt(rect.left, rect.top, rect.Width(), rect.Height(), PATINVERT);
    pDC->SelectObject(pOld);
}
