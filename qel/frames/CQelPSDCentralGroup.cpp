// CQelPSDCentralGroup with its markers and window (see the header).
#include "CQelPDockManager.h"
#include "CQelPLocalResource.h"
#include "CQelPMemDC.h"
#include "CQelPSDCentralGroup.h"
#include "CQelPSmartDockingManager.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"
#include "QelSmartDockingDraw.h"
#include "qel/QelSmartDockingResources.h"

using namespace QelSmartDockingDraw;

IMPLEMENT_DYNCREATE(CQelPSDCentralGroup, CObject)

namespace {

const COLORREF kHighlightColor = RGB(0x41, 0x70, 0xCA);  // 0xCA7041
// How far the outline of a plain group marker stops short of the centre side.
const int kOutlineShort = 7;
// Styles 3 and 4 pull the four side markers toward the centre.
const int kSideMarkerPull = 2;
const BYTE kAlphaHighlighted = 255;
const BYTE kAlphaNormal = 192;

// The group's size and inset by style, for the library's images.
struct GroupGeometry {
    int nSize;
    int nInset;
};
GroupGeometry GeometryOf(int nStyle) {
    switch (nStyle) {
    case QelSDStylePlain: return {88, 9};
    case QelSDStyleAlpha: return {110, 5};
    default: return {114, 5};
    }
}

UINT BackgroundIdOf(int nStyle) {
    switch (nStyle) {
    case QelSDStyleAlpha: return IDB_QELP_SD2_BASE;
    case QelSDStyleOutlined: return IDB_QELP_SD3_BASE;
    case QelSDStyleOpacity: return IDB_QELP_SD4_BASE;
    default: return 0;
    }
}

BOOL HasCustomSideImages() {
    for (UINT nID : QelSmartDockingParams.m_uiMarkerBmpResID)
        if (nID != 0) return TRUE;
    return FALSE;
}

// Premultiplied src over dst, both cx x cy.
void CompositeOver(DWORD* pDst, const DWORD* pSrc, int nCount) {
    for (int i = 0; i < nCount; i++) {
        const DWORD s = pSrc[i];
        const DWORD sa = s >> 24;
        if (sa == 0) continue;
        const DWORD d = pDst[i];
        const DWORD inv = 255 - sa;
        const DWORD a = sa + ((d >> 24) * inv) / 255;
        const DWORD r = ((s >> 16) & 0xFF) + (((d >> 16) & 0xFF) * inv) / 255;
        const DWORD g = ((s >> 8) & 0xFF) + (((d >> 8) & 0xFF) * inv) / 255;
        const DWORD b = (s & 0xFF) + ((d & 0xFF) * inv) / 255;
        pDst[i] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

// Draws a strip's image keyed on the transparent colour.
void BlitKeyed(CDC& dc, HBITMAP hBitmap, const CRect& rectDst, const CRect& rectSrc) {
    if (hBitmap == NULL || rectDst.IsRectEmpty()) return;
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(&dc)) return;
    HGDIOBJ hOld = ::SelectObject(dcMem.GetSafeHdc(), hBitmap);
    CQelPToolBarImages::BlitTransparent(dc.GetSafeHdc(), rectDst.left, rectDst.top, rectSrc.Width(), rectSrc.Height(),
                                        &dcMem, rectSrc.left, rectSrc.top, QelSmartDockingParams.m_clrTransparent,
                                        rectDst.Width(), rectDst.Height());
    ::SelectObject(dcMem.GetSafeHdc(), hOld);
}

CSize BitmapSize(HBITMAP hBitmap) {
    BITMAP bm;
    if (hBitmap == NULL || !::GetObject(hBitmap, sizeof(bm), &bm)) return CSize(0, 0);
    return CSize(bm.bmWidth, bm.bmHeight);
}

}  // namespace

// ---- CQelPSDCentralGroupMarker ---------------------------------------------------------------------

CQelPSDCentralGroupMarker::CQelPSDCentralGroupMarker()
    : m_pCentralGroup(NULL), m_clrFrame(QelNoColor), m_nOffsetX(0), m_nOffsetY(0), m_bVisible(TRUE) {}

CQelPSDCentralGroupMarker::~CQelPSDCentralGroupMarker() {}

void CQelPSDCentralGroupMarker::Create(int nMarker, CQelPSDCentralGroup* pCentralGroup) {
    m_nMarker = nMarker;
    m_pCentralGroup = pCentralGroup;
    LoadImages(QelSmartDockingParams);
    const int nStyle = CQelPSmartDockingManager::GetMarkerStyle();
    if (m_bDefaultImage) {
        const GroupGeometry geometry = GeometryOf(nStyle);
        QelSmartDockingParams.m_sizeTotal = CSize(geometry.nSize, geometry.nSize);
        QelSmartDockingParams.m_nCentralGroupOffset = geometry.nInset;
    }
    COLORREF clrFill;
    LookColors(clrFill, m_clrFrame);
    m_penFrame.DeleteObject();
    m_penHighlight.DeleteObject();
    m_penFrame.CreatePen(PS_SOLID, 1, m_clrFrame);
    m_penHighlight.CreatePen(PS_SOLID, 1, kHighlightColor);

    const int cw = QelSmartDockingParams.m_sizeTotal.cx, ch = QelSmartDockingParams.m_sizeTotal.cy;
    const CSize size = BitmapSize(m_Image.GetImageWell());
    const int w = size.cx, h = size.cy;
    switch (nMarker) {
    case QelSDCentralLeft: m_nOffsetX = 0, m_nOffsetY = (ch - h) / 2; break;
    case QelSDCentralRight: m_nOffsetX = cw - w, m_nOffsetY = (ch - h) / 2; break;
    case QelSDCentralTop: m_nOffsetX = (cw - w) / 2, m_nOffsetY = 0; break;
    case QelSDCentralBottom: m_nOffsetX = (cw - w) / 2, m_nOffsetY = ch - h; break;
    default: m_nOffsetX = (cw - w) / 2, m_nOffsetY = (ch - h) / 2; break;
    }
    m_Rgn.DeleteObject();
    HRGN hrgn =
        CQelPToolBarImages::CreateRegionFromImage(m_Image.GetImageWell(), QelSmartDockingParams.m_clrTransparent);
    if (hrgn == NULL) hrgn = ::CreateRectRgn(0, 0, 0, 0);
    ::OffsetRgn(hrgn, m_nOffsetX, m_nOffsetY);
    m_Rgn.Attach(hrgn);
    CRect rectBox;
    m_Rgn.GetRgnBox(&rectBox);
    m_cx = rectBox.Width();
    m_cy = rectBox.Height();
}

void CQelPSDCentralGroupMarker::DestroyRegion() { m_Rgn.DeleteObject(); }

void CQelPSDCentralGroupMarker::Highlight(BOOL bHighlight) {
    if (m_bHighlighted == bHighlight) return;
    m_bHighlighted = bHighlight;
    if (m_pCentralGroup != NULL) m_pCentralGroup->GetWindow().Refresh();
}

BOOL CQelPSDCentralGroupMarker::ContainsPoint(CPoint point) {
    if (!m_bVisible || m_pCentralGroup == NULL || m_Rgn.GetSafeHandle() == NULL) return FALSE;
    CWnd& wnd = m_pCentralGroup->GetWindow();
    if (wnd.GetSafeHwnd() == NULL || !wnd.IsWindowVisible()) return FALSE;
    wnd.ScreenToClient(&point);
    return m_Rgn.PtInRegion(point);
}

void CQelPSDCentralGroupMarker::SetVisible(BOOL bVisible, BOOL bRedraw) {
    m_bVisible = bVisible;
    if (bRedraw && m_pCentralGroup != NULL) m_pCentralGroup->GetWindow().Refresh();
}

void CQelPSDCentralGroupMarker::Draw(CDC& dc, BOOL bAlpha) {
    const BOOL bHot = m_bHighlighted && m_ImageHot.GetImageWell() != NULL;
    HBITMAP hImage = bHot ? m_ImageHot.GetImageWell() : m_Image.GetImageWell();
    const int nStyle = CQelPSmartDockingManager::GetMarkerStyle();
    int x = m_nOffsetX, y = m_nOffsetY;
    if (nStyle == QelSDStyleOutlined || nStyle == QelSDStyleOpacity) {
        switch (m_nMarker) {
        case QelSDCentralLeft: x += kSideMarkerPull; break;
        case QelSDCentralRight: x -= kSideMarkerPull; break;
        case QelSDCentralTop: y += kSideMarkerPull; break;
        case QelSDCentralBottom: y -= kSideMarkerPull; break;
        default: break;
        }
    }
    const CSize size = BitmapSize(hImage);
    if (bAlpha) {
        CRect rectDst(x, y, x + size.cx, y + size.cy), rectSrc(0, 0, size.cx, size.cy);
        if (m_nImageInset > 0) {
            rectDst.DeflateRect(m_nImageInset, m_nImageInset);
            rectSrc.DeflateRect(m_nImageInset, m_nImageInset);
        }
        BlitKeyed(dc, hImage, rectDst, rectSrc);
        return;
    }
    if (!m_bHighlighted && m_ImageHot.GetImageWell() == NULL && m_Image.GetImageWellLight() != NULL)
        hImage = m_Image.GetImageWellLight();
    BlitKeyed(dc, hImage, CRect(x, y, x + size.cx, y + size.cy), CRect(0, 0, size.cx, size.cy));
    if (!m_bDefaultImage || nStyle != QelSDStylePlain || m_nMarker == QelSDCentralCentre) return;

    // The outline, open toward the centre and 7 pixels short of it.
    CRect r;
    m_Rgn.GetRgnBox(&r);
    CPoint pts[4];
    switch (m_nMarker) {
    case QelSDCentralLeft:
        pts[0] = CPoint(r.right - kOutlineShort, r.top), pts[1] = CPoint(r.left, r.top);
        pts[2] = CPoint(r.left, r.bottom), pts[3] = CPoint(r.right - kOutlineShort, r.bottom);
        r.right -= kOutlineShort;
        break;
    case QelSDCentralRight:
        pts[0] = CPoint(r.left + kOutlineShort, r.top), pts[1] = CPoint(r.right - 1, r.top);
        pts[2] = CPoint(r.right - 1, r.bottom), pts[3] = CPoint(r.left + kOutlineShort, r.bottom);
        r.left += kOutlineShort;
        break;
    case QelSDCentralTop:
        pts[0] = CPoint(r.left, r.bottom - kOutlineShort), pts[1] = CPoint(r.left, r.top);
        pts[2] = CPoint(r.right, r.top), pts[3] = CPoint(r.right, r.bottom - kOutlineShort);
        r.bottom -= kOutlineShort;
        break;
    default:
        pts[0] = CPoint(r.left, r.top + kOutlineShort), pts[1] = CPoint(r.left, r.bottom - 1);
        pts[2] = CPoint(r.right, r.bottom - 1), pts[3] = CPoint(r.right, r.top + kOutlineShort);
        r.top += kOutlineShort;
        break;
    }
    CPen* pOldPen = dc.SelectObject(m_bHighlighted ? &m_penHighlight : &m_penFrame);
    dc.Polyline(pts, 4);
    dc.SelectObject(pOldPen);
    // The marker shadow inside the shortened box.
    r.DeflateRect(1, 1);
    const COLORREF shadows[2] = {CQelPMarkerBmpWnd::ShadowColor1, CQelPMarkerBmpWnd::ShadowColor2};
    const BOOL bVert = m_nMarker == QelSDCentralTop || m_nMarker == QelSDCentralBottom;
    for (int i = 0; i < 2; i++) {
        if (bVert)
            dc.FillSolidRect(r.left + i, r.top, 1, r.Height(), shadows[i]);
        else
            dc.FillSolidRect(r.left, r.top + i, r.Width(), 1, shadows[i]);
    }
}

// ---- CQelPCentralGroupWnd ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CQelPCentralGroupWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CQelPCentralGroupWnd::CQelPCentralGroupWnd() : m_pCentralGroup(NULL) {}

CQelPCentralGroupWnd::~CQelPCentralGroupWnd() {
    if (GetSafeHwnd() != NULL) DestroyWindow();
}

void CQelPCentralGroupWnd::Refresh() {
    if (GetSafeHwnd() == NULL || m_pCentralGroup == NULL) return;
    if (!CQelPSmartDockingManager::IsAlphaMode()) {
        RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return;
    }
    CRect rect;
    GetClientRect(&rect);
    const int cx = rect.Width(), cy = rect.Height();
    const COLORREF clrKey = QelSmartDockingParams.m_clrTransparent;
    DWORD* pBits = NULL;
    HBITMAP hImage = CreateImage(cx, cy, clrKey, &pBits);
    if (hImage == NULL) return;
    // The backing first, then each marker at its own opacity over it.
    {
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hImage);
        m_pCentralGroup->DrawBacking(dc, m_brBaseBackground, m_brBaseBorder, rect);
        ::GdiFlush();
        ::SelectObject(dc.GetSafeHdc(), hOld);
    }
    KeyToAlpha(pBits, cx, cy, clrKey);
    if (m_pCentralGroup->GetBackground().IsValid()) ScaleAlpha(pBits, cx, cy, rect, kAlphaNormal);
    for (int nMarker = QelSDCentralLeft; nMarker <= QelSDCentralCentre; nMarker++) {
        CQelPSDCentralGroupMarker* pMarker = m_pCentralGroup->GetMarker(nMarker);
        if (pMarker == NULL || !pMarker->IsVisible()) continue;
        if (nMarker == QelSDCentralCentre && !m_pCentralGroup->IsCentreOn()) continue;
        DWORD* pMarkerBits = NULL;
        HBITMAP hMarker = CreateImage(cx, cy, clrKey, &pMarkerBits);
        if (hMarker == NULL) continue;
        CDC dc;
        dc.CreateCompatibleDC(NULL);
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hMarker);
        pMarker->Draw(dc, TRUE);
        ::GdiFlush();
        ::SelectObject(dc.GetSafeHdc(), hOld);
        KeyToAlpha(pMarkerBits, cx, cy, clrKey);
        ScaleAlpha(pMarkerBits, cx, cy, rect, pMarker->IsHighlighted() ? kAlphaHighlighted : kAlphaNormal);
        CompositeOver(pBits, pMarkerBits, cx * cy);
        ::DeleteObject(hMarker);
    }
    PushLayered(this, hImage, cx, cy, kAlphaHighlighted);
    ::DeleteObject(hImage);
}

void CQelPCentralGroupWnd::MakeBrushes() {
    COLORREF clrFill, clrBorder;
    LookColors(clrFill, clrBorder);
    const int nStyle = CQelPSmartDockingManager::GetMarkerStyle();
    if (nStyle == QelSDStyleOutlined || nStyle == QelSDStyleOpacity) clrFill = RGB(255, 255, 255);
    if (QelSmartDockingParams.m_clrBaseBackground != QelNoColor) clrFill = QelSmartDockingParams.m_clrBaseBackground;
    if (QelSmartDockingParams.m_clrBaseBorder != QelNoColor) clrBorder = QelSmartDockingParams.m_clrBaseBorder;
    m_brBaseBackground.DeleteObject();
    m_brBaseBorder.DeleteObject();
    m_brBaseBackground.CreateSolidBrush(clrFill);
    m_brBaseBorder.CreateSolidBrush(clrBorder);
}

void CQelPCentralGroupWnd::OnPaint() {
    CPaintDC dcPaint(this);
    if (m_pCentralGroup == NULL) return;
    CRect rect;
    GetClientRect(&rect);
    CQelPMemDC memDC(dcPaint, rect);
    CDC& dc = memDC.GetDC();
    if (LayeredWindowsAvailable()) dc.FillSolidRect(rect, QelSmartDockingParams.m_clrTransparent);
    m_pCentralGroup->Draw(dc, m_brBaseBackground, m_brBaseBorder, rect);
}

// ---- CQelPSDCentralGroup --------------------------------------------------------------------------

CQelPSDCentralGroup::CQelPSDCentralGroup() : m_bCreated(FALSE), m_bMiddleIsOn(TRUE), m_bLayered(FALSE) {}

CQelPSDCentralGroup::~CQelPSDCentralGroup() { Destroy(); }

CQelPSDCentralGroupMarker* CQelPSDCentralGroup::GetMarker(int nMarker) {
    if (nMarker < QelSDCentralLeft || nMarker > QelSDCentralCentre) return NULL;
    return &m_arMarkers[nMarker - QelSDCentralLeft];
}

BOOL CQelPSDCentralGroup::Create(CWnd* pOwner) {
    if (m_bCreated) return TRUE;
    CRgn rgnAll;
    rgnAll.CreateRectRgn(0, 0, 0, 0);
    for (int nMarker = QelSDCentralLeft; nMarker <= QelSDCentralCentre; nMarker++) {
        CQelPSDCentralGroupMarker* pMarker = GetMarker(nMarker);
        pMarker->Create(nMarker, this);
        if (pMarker->GetRegion() != NULL) rgnAll.CombineRgn(&rgnAll, CRgn::FromHandle(pMarker->GetRegion()), RGN_OR);
    }

    const int nStyle = CQelPSmartDockingManager::GetMarkerStyle();
    const UINT nBackground =
        QelSmartDockingParams.m_uiBaseBmpResID != 0 ? QelSmartDockingParams.m_uiBaseBmpResID : BackgroundIdOf(nStyle);
    m_Image.Clear();
    if (nBackground != 0) {
        m_Image.SetAlwaysLight(FALSE);
        CQelPLocalResource resource;
        if (m_Image.Load(nBackground)) {
            m_Image.SetSingleImage();
            m_Image.SetTransparentColor(QelSmartDockingParams.m_clrTransparent);
        }
    }

    CRect rectBox;
    rgnAll.GetRgnBox(&rectBox);
    CRect rectDiamond = rectBox;
    const int nInset = QelSmartDockingParams.m_nCentralGroupOffset;
    rectDiamond.DeflateRect(nInset, nInset);
    const CPoint ptMid = rectDiamond.CenterPoint();
    POINT pts[4] = {{rectDiamond.left, ptMid.y},
                    {ptMid.x, rectDiamond.bottom},
                    {rectDiamond.right, ptMid.y},
                    {ptMid.x, rectDiamond.top}};
    m_rgnBase.DeleteObject();
    m_rgnBase.CreatePolygonRgn(pts, 4, ALTERNATE);
    rgnAll.CombineRgn(&rgnAll, &m_rgnBase, RGN_OR);

    m_Wnd.SetCentralGroup(this);
    m_Wnd.MakeBrushes();
    const CString strClass =
        AfxRegisterWndClass(CS_DBLCLKS | CS_SAVEBITS, ::LoadCursor(NULL, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    if (!m_Wnd.CreateEx(WS_EX_TOPMOST, strClass, _T(""), WS_POPUP, rectBox, pOwner, 0)) return FALSE;
    if (LayeredWindowsAvailable()) {
        m_Wnd.ModifyStyleEx(0, WS_EX_LAYERED);
        if (CQelPSmartDockingManager::IsAlphaMode())
            m_Wnd.Refresh();
        else
            g_QelGlobalData.SetLayeredWindowAttributes(m_Wnd.GetSafeHwnd(), QelSmartDockingParams.m_clrTransparent, 0,
                                                       LWA_COLORKEY);
        m_bLayered = TRUE;
    } else {
        HRGN hrgn = ::CreateRectRgn(0, 0, 0, 0);
        ::CombineRgn(hrgn, (HRGN)rgnAll.GetSafeHandle(), NULL, RGN_COPY);
        m_Wnd.SetWindowRgn(hrgn, FALSE);
        m_bLayered = FALSE;
    }
    m_bCreated = TRUE;
    return TRUE;
}

void CQelPSDCentralGroup::Destroy() {
    if (!m_bCreated) return;
    for (CQelPSDCentralGroupMarker& marker : m_arMarkers) marker.DestroyRegion();
    if (m_Wnd.GetSafeHwnd() != NULL) m_Wnd.DestroyWindow();
    m_rgnBase.DeleteObject();
    m_bCreated = FALSE;
}

void CQelPSDCentralGroup::Show(BOOL bShow) {
    if (m_Wnd.GetSafeHwnd() != NULL) m_Wnd.ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
}

BOOL CQelPSDCentralGroup::Reposition(CRect rect, int nMiddle) {
    if (m_Wnd.GetSafeHwnd() == NULL) return FALSE;
    if (nMiddle == 0 || nMiddle == 1) {
        const BOOL bOn = nMiddle == 1;
        if (bOn != m_bMiddleIsOn) {
            m_bMiddleIsOn = bOn;
            m_Wnd.Refresh();
        }
    }
    CRect rectWindow;
    m_Wnd.GetWindowRect(&rectWindow);
    const int x = (rect.left + rect.right - rectWindow.Width()) >> 1;
    const int y = (rect.top + rect.bottom - rectWindow.Height()) >> 1;
    if (rectWindow.left == x && rectWindow.top == y) return FALSE;
    ::SetWindowPos(m_Wnd.GetSafeHwnd(), HWND_TOPMOST, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

void CQelPSDCentralGroup::ShowMarker(int nMarker, BOOL bShow, BOOL bRedraw) {
    CQelPSDCentralGroupMarker* pMarker = GetMarker(nMarker);
    if (pMarker != NULL && pMarker->IsVisible() != bShow) pMarker->SetVisible(bShow, bRedraw);
}

void CQelPSDCentralGroup::DrawBacking(CDC& dc, CBrush& brFill, CBrush& brBorder, CRect rect) {
    const BOOL bAlpha = CQelPSmartDockingManager::IsAlphaMode();
    if (!bAlpha) {
        CRect rectBounds;
        dc.GetClipBox(&rectBounds);
        dc.FillSolidRect(rectBounds, QelSmartDockingParams.m_clrTransparent);
    }
    if (m_Image.IsValid()) {
        const CSize size = BitmapSize(m_Image.GetImageWell());
        const int x = rect.left + (rect.Width() - size.cx) / 2;
        const int y = rect.top + (rect.Height() - size.cy) / 2;
        BlitKeyed(dc, m_Image.GetImageWell(), CRect(x, y, x + size.cx, y + size.cy), CRect(CPoint(0, 0), size));
        return;
    }
    if (m_rgnBase.GetSafeHandle() == NULL) return;
    dc.FillRgn(&m_rgnBase, &brFill);
    CQelPSDCentralGroupMarker* pCentre = GetMarker(QelSDCentralCentre);
    const BOOL bHotFrame = m_bMiddleIsOn && pCentre->IsVisible() && pCentre->IsHighlighted() && !HasCustomSideImages();
    if (bHotFrame) {
        CBrush brHot(kHighlightColor);
        dc.FrameRgn(&m_rgnBase, &brHot, 1, 1);
    } else {
        dc.FrameRgn(&m_rgnBase, &brBorder, 1, 1);
    }
}

void CQelPSDCentralGroup::Draw(CDC& dc, CBrush& brFill, CBrush& brBorder, CRect rect) {
    DrawBacking(dc, brFill, brBorder, rect);
    const BOOL bAlpha = CQelPSmartDockingManager::IsAlphaMode();
    const int nLast = m_bMiddleIsOn ? QelSDCentralCentre : QelSDCentralBottom;
    for (int nMarker = QelSDCentralLeft; nMarker <= nLast; nMarker++) {
        CQelPSDCentralGroupMarker* pMarker = GetMarker(nMarker);
        if (pMarker->IsVisible()) pMarker->Draw(dc, bAlpha);
    }
}
