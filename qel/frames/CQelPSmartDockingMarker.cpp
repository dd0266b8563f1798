// CQelPSmartDockingMarker and its window CQelPMarkerBmpWnd (see the header).
#include "CQelPDockManager.h"
#include "CQelPDrawManager.h"
#include "CQelPLocalResource.h"
#include "CQelPSmartDockingManager.h"
#include "CQelPSmartDockingMarker.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelSmartDockingDraw.h"
#include "qel/QelSmartDockingResources.h"

using namespace QelSmartDockingDraw;

IMPLEMENT_DYNCREATE(CQelPSmartDockingMarker, CObject)

namespace {

// The library's images by style and side (left, right, top, bottom, centre).
const UINT kNormalImages[5][5] = {
    {0, 0, 0, 0, 0},
    {IDB_QELP_SD_LEFT, IDB_QELP_SD_RIGHT, IDB_QELP_SD_TOP, IDB_QELP_SD_BOTTOM, IDB_QELP_SD_CENTER},
    {IDB_QELP_SD2_LEFT, IDB_QELP_SD2_RIGHT, IDB_QELP_SD2_TOP, IDB_QELP_SD2_BOTTOM, IDB_QELP_SD2_CENTER},
    {IDB_QELP_SD3_LEFT, IDB_QELP_SD3_RIGHT, IDB_QELP_SD3_TOP, IDB_QELP_SD3_BOTTOM, IDB_QELP_SD3_CENTER},
    {IDB_QELP_SD4_LEFT, IDB_QELP_SD4_RIGHT, IDB_QELP_SD4_TOP, IDB_QELP_SD4_BOTTOM, IDB_QELP_SD4_CENTER},
};
const UINT kHighlightImages2[5] = {IDB_QELP_SD2_LEFT_HOT, IDB_QELP_SD2_RIGHT_HOT, IDB_QELP_SD2_TOP_HOT,
                                   IDB_QELP_SD2_BOTTOM_HOT, IDB_QELP_SD2_CENTER_HOT};

// The border the central group crops from the library's opacity images.
const int kOpacityImageInset = 3;

// Loads one image strip as a single image with the transparent colour.
void LoadStrip(CQelPToolBarImages& images, UINT nID, COLORREF clrTransparent, BOOL bForceFaded) {
    if (nID == 0) return;
    images.SetAlwaysLight(bForceFaded);
    {
        CQelPLocalResource resource;
        if (!images.Load(nID)) return;
    }
    images.SetSingleImage();
    images.SetTransparentColor(clrTransparent);
    if (bForceFaded) images.CreateStateBitmap(0);
}

// Draws a bitmap at the client origin.
void DrawBitmap(CDC& dc, HBITMAP hBitmap) {
    if (hBitmap == NULL) return;
    BITMAP bm;
    if (!::GetObject(hBitmap, sizeof(bm), &bm)) return;
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(&dc)) return;
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hBitmap);
    dc.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &dcMem, 0, 0, SRCCOPY);
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
}

}  // namespace

// ---- CQelPMarkerBmpWnd ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CQelPMarkerBmpWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CQelPMarkerBmpWnd::CQelPMarkerBmpWnd()
    : m_hBitmap(NULL), m_bDefaultImage(TRUE), m_bHighlighted(FALSE), m_clrBorder(QelNoColor), m_bVertShadow(FALSE) {}

CQelPMarkerBmpWnd::~CQelPMarkerBmpWnd() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
}

BOOL CQelPMarkerBmpWnd::Create(const CRect& rect, HBITMAP hBitmap, HRGN hrgn, CWnd* pOwner, BOOL bDefaultImage,
                               BOOL bVertShadow) {
    m_hBitmap = hBitmap;
    m_bDefaultImage = bDefaultImage;
    m_bVertShadow = bVertShadow;
    const CString strClass =
        AfxRegisterWndClass(CS_DBLCLKS | CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    if (!CWnd::CreateEx(0, strClass, _T(""), WS_POPUP, rect, pOwner, 0)) return FALSE;
    if (hrgn != NULL) {
        // The window owns the region it is given: hand it a copy.
        HRGN hCopy = ::CreateRectRgn(0, 0, 0, 0);
        ::CombineRgn(hCopy, hrgn, NULL, RGN_COPY);
        SetWindowRgn(hCopy, FALSE);
    }
    COLORREF clrFill;
    LookColors(clrFill, m_clrBorder);
    return TRUE;
}

void CQelPMarkerBmpWnd::SetBitmap(HBITMAP hBitmap) {
    m_hBitmap = hBitmap;
    if (GetSafeHwnd() == NULL) return;
    if (CQelPSmartDockingManager::IsAlphaMode())
        UpdateLayered();
    else
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPMarkerBmpWnd::SetHighlighted(BOOL bHighlighted) {
    m_bHighlighted = bHighlighted;
    if (GetSafeHwnd() == NULL) return;
    if (CQelPSmartDockingManager::IsAlphaMode())
        UpdateLayered();
    else
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

void CQelPMarkerBmpWnd::OnPaint() {
    CPaintDC dc(this);
    Paint(dc);
}

void CQelPMarkerBmpWnd::Paint(CDC& dc) {
    DrawBitmap(dc, m_hBitmap);
    if (!m_bDefaultImage || CQelPSmartDockingManager::GetMarkerStyle() != QelSDStylePlain) return;
    CRect rect;
    GetClientRect(&rect);
    CBrush brFrame(m_bHighlighted ? HighlightFrameColor : m_clrBorder);
    dc.FrameRect(rect, &brFrame);
    // The marker shadow: two lines one pixel inside the frame.
    rect.DeflateRect(1, 1);
    const COLORREF shadows[2] = {ShadowColor1, ShadowColor2};
    for (int i = 0; i < 2; i++) {
        if (m_bVertShadow)
            dc.FillSolidRect(rect.left + i, rect.top, 1, rect.Height(), shadows[i]);
        else
            dc.FillSolidRect(rect.left, rect.top + i, rect.Width(), 1, shadows[i]);
    }
}

void CQelPMarkerBmpWnd::UpdateLayered() {
    if (!CQelPSmartDockingManager::IsAlphaMode() || GetSafeHwnd() == NULL) return;
    CRect rect;
    GetClientRect(&rect);
    DWORD* pBits = NULL;
    const COLORREF clrKey = QelSmartDockingParams.m_clrTransparent;
    HBITMAP hImage = CreateImage(rect.Width(), rect.Height(), clrKey, &pBits);
    if (hImage == NULL) return;
    {
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hImage);
        DrawBitmap(dc, m_hBitmap);
        if (CQelPSmartDockingManager::GetMarkerStyle() == QelSDStyleOutlined) {
            CBrush br(OutlineColor);
            dc.FrameRect(rect, &br);
        }
        ::GdiFlush();
        ::SelectObject(dc.GetSafeHdc(), hOld);
    }
    KeyToAlpha(pBits, rect.Width(), rect.Height(), clrKey);
    PushLayered(this, hImage, rect.Width(), rect.Height(), m_bHighlighted ? 255 : 192);
    ::DeleteObject(hImage);
}

// ---- CQelPSmartDockingMarker ---------------------------------------------------------------------

CQelPSmartDockingMarker::CQelPSmartDockingMarker()
    : m_nMarker(-1),
      m_cx(-1),
      m_cy(-1),
      m_nImageInset(0),
      m_bHighlighted(FALSE),
      m_bLayered(FALSE),
      m_bDefaultImage(TRUE) {}

CQelPSmartDockingMarker::~CQelPSmartDockingMarker() { Destroy(); }

int CQelPSmartDockingMarker::SideOf(int nMarker) {
    if (nMarker == QelSDCentralCentre) return 4;
    if (nMarker >= 0 && nMarker <= 7) return nMarker % 4;
    return -1;
}

HBITMAP CQelPSmartDockingMarker::FadedBitmap() const {
    return m_Image.GetImageWellLight() != NULL ? m_Image.GetImageWellLight() : m_Image.GetImageWell();
}

void CQelPSmartDockingMarker::LoadImages(CQelPSmartDockingParams& params) {
    m_Image.Clear();
    m_ImageHot.Clear();
    const int nSide = SideOf(m_nMarker);
    if (nSide < 0) return;
    const int nStyle = CQelPSmartDockingManager::GetMarkerStyle();
    UINT nNormal = params.m_uiMarkerBmpResID[nSide];
    UINT nHot = params.m_uiMarkerLightBmpResID[nSide];
    m_bDefaultImage = nNormal == 0;
    if (m_bDefaultImage) {
        const int nRow = nStyle >= QelSDStylePlain && nStyle <= QelSDStyleOpacity ? nStyle : QelSDStylePlain;
        nNormal = kNormalImages[nRow][nSide];
        nHot = nRow == QelSDStyleAlpha ? kHighlightImages2[nSide] : 0;
        if (nRow == QelSDStyleOpacity) m_nImageInset = kOpacityImageInset;
    }
    const BOOL bForceFaded = nHot == 0 && nStyle != QelSDStyleOutlined && nStyle != QelSDStyleOpacity;
    LoadStrip(m_Image, nNormal, params.m_clrTransparent, bForceFaded);
    LoadStrip(m_ImageHot, nHot, params.m_clrTransparent, FALSE);
    if (!m_bDefaultImage && params.m_clrToneSrc != QelNoColor && params.m_clrToneDst != QelNoColor)
        m_Image.RecolorImages(params.m_clrToneSrc, params.m_clrToneDst);

    if (m_wndBmp.GetSafeHwnd() != NULL) {
        m_wndBmp.SetBitmap(FadedBitmap());
        if (!CQelPSmartDockingManager::IsAlphaMode() && nStyle != QelSDStylePlain)
            g_QelGlobalData.SetLayeredWindowAttributes(m_wndBmp.GetSafeHwnd(), params.m_clrTransparent, 0,
                                                       LWA_COLORKEY);
    }
}

void CQelPSmartDockingMarker::Create(int nMarker, CWnd* pOwner) {
    m_nMarker = nMarker;
    const BOOL bAlpha = CQelPSmartDockingManager::IsAlphaMode();
    LoadImages(QelSmartDockingParams);
    m_Rgn.DeleteObject();
    HRGN hrgn =
        CQelPToolBarImages::CreateRegionFromImage(m_Image.GetImageWell(), QelSmartDockingParams.m_clrTransparent);
    if (hrgn == NULL) hrgn = ::CreateRectRgn(0, 0, 0, 0);
    m_Rgn.Attach(hrgn);
    CRect rectBox;
    m_Rgn.GetRgnBox(&rectBox);
    m_cx = rectBox.Width();
    m_cy = rectBox.Height();

    const BOOL bVertShadow = nMarker == QelSDTop || nMarker == QelSDBottom;
    const CRect rect(0, 0, m_cx, m_cy);
    if (LayeredWindowsAvailable()) {
        m_wndBmp.Create(rect, FadedBitmap(), NULL, pOwner, m_bDefaultImage, bVertShadow);
        m_wndBmp.ModifyStyleEx(0, WS_EX_LAYERED);
        if (!bAlpha)
            g_QelGlobalData.SetLayeredWindowAttributes(m_wndBmp.GetSafeHwnd(), QelSmartDockingParams.m_clrTransparent,
                                                       0, LWA_COLORKEY);
        m_bLayered = TRUE;
    } else {
        m_wndBmp.Create(rect, FadedBitmap(), hrgn, pOwner, m_bDefaultImage, bVertShadow);
        m_bLayered = FALSE;
    }
    if (m_wndBmp.GetSafeHwnd() != NULL) {
        m_wndBmp.ModifyStyleEx(0, WS_EX_TOPMOST);
        ::SetWindowPos(m_wndBmp.GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        if (bAlpha) m_wndBmp.UpdateLayered();
    }
}

void CQelPSmartDockingMarker::Destroy() {
    if (m_wndBmp.GetSafeHwnd() != NULL) m_wndBmp.DestroyWindow();
}

void CQelPSmartDockingMarker::Show(BOOL bShow) {
    if (m_wndBmp.GetSafeHwnd() != NULL) m_wndBmp.ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CQelPSmartDockingMarker::Reposition(CRect rectOuter) {
    if (m_wndBmp.GetSafeHwnd() == NULL) return;
    int x, y;
    switch (m_nMarker) {
    case QelSDLeft:
        x = rectOuter.left + EdgeInset;
        y = ((rectOuter.top + rectOuter.bottom) >> 1) - (m_cy >> 1);
        break;
    case QelSDRight:
        x = rectOuter.right - m_cx - EdgeInset;
        y = ((rectOuter.top + rectOuter.bottom) >> 1) - (m_cy >> 1);
        break;
    case QelSDTop:
        x = ((rectOuter.left + rectOuter.right) >> 1) - (m_cx >> 1);
        y = rectOuter.top + EdgeInset;
        break;
    case QelSDBottom:
        x = ((rectOuter.left + rectOuter.right) >> 1) - (m_cx >> 1);
        y = rectOuter.bottom - m_cy - EdgeInset;
        break;
    default: return;
    }
    ::SetWindowPos(m_wndBmp.GetSafeHwnd(), HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

void CQelPSmartDockingMarker::Highlight(BOOL bHighlight) {
    if (m_bHighlighted == bHighlight) {
        m_wndBmp.UpdateLayered();
        return;
    }
    m_bHighlighted = bHighlight;
    m_wndBmp.SetHighlighted(bHighlight);
    if (m_bDefaultImage && CQelPSmartDockingManager::GetMarkerStyle() != QelSDStyleAlpha) return;
    if (bHighlight)
        m_wndBmp.SetBitmap(m_ImageHot.GetImageWell() != NULL ? m_ImageHot.GetImageWell() : m_Image.GetImageWell());
    else
        m_wndBmp.SetBitmap(FadedBitmap());
}

BOOL CQelPSmartDockingMarker::ContainsPoint(CPoint point) {
    if (m_wndBmp.GetSafeHwnd() == NULL || !m_wndBmp.IsWindowVisible()) return FALSE;
    CRect rectWindow;
    m_wndBmp.GetWindowRect(&rectWindow);
    point -= rectWindow.TopLeft();
    if (m_bLayered) return m_Rgn.GetSafeHandle() != NULL && m_Rgn.PtInRegion(point);
    CRgn rgnWindow;
    rgnWindow.CreateRectRgn(0, 0, 0, 0);
    if (m_wndBmp.GetWindowRgn((HRGN)rgnWindow.GetSafeHandle()) == ERROR) return FALSE;
    return rgnWindow.PtInRegion(point);
}
