// The Direct2D graphics manager: process-wide factories, binding, passes, the
// primitives, text, images on the target, clipping and rotation. The
// realisation of resources is in CQelPGraphicsManagerD2DResources.cpp.
#include <windows.h>

#include <afxdlgs.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <d2d1.h>
#include <dwrite.h>
#include <wincodec.h>

#include "CQelPDrawManager.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPGraphicsManagerD2DInternal.h"
#include "QelGeometryMath.h"
#include "QelGlobalData.h"

IMPLEMENT_DYNCREATE(CQelPGraphicsManagerD2D, CQelPGraphicsManager)

BOOL g_bSnapStraightLines = TRUE;
BOOL CQelPGraphicsManagerD2D::s_bTestFailRenderTarget = FALSE;
HRESULT CQelPGraphicsManagerD2D::s_hrTestEndDraw = S_OK;

QelD2DFactories& QelD2DFactories::Get() {
    static QelD2DFactories f;
    return f;
}

namespace {

typedef HRESULT(WINAPI* PFN_D2D1CreateFactory)(D2D1_FACTORY_TYPE, REFIID, const D2D1_FACTORY_OPTIONS*, void**);
typedef HRESULT(WINAPI* PFN_DWriteCreateFactory)(DWRITE_FACTORY_TYPE, REFIID, IUnknown**);

// Keeps the opacity of a brush multiplied by the manager's opacity for one
// drawing call and puts the brush's own opacity back on every way out.
class CQelPBrushOpacityScope {
public:
    CQelPBrushOpacityScope(const CQelPBrush& brush, double dblOpacity)
        : m_brush(const_cast<CQelPBrush&>(brush)), m_dblSaved(brush.GetOpacity()), m_bActive(dblOpacity >= 0.0) {
        if (m_bActive) m_brush.SetOpacity(m_dblSaved * dblOpacity);
    }
    ~CQelPBrushOpacityScope() {
        if (m_bActive) m_brush.SetOpacity(m_dblSaved);
    }

private:
    CQelPBrush& m_brush;
    double m_dblSaved;
    BOOL m_bActive;
};

D2D1_POINT_2F Snap(D2D1_POINT_2F pt) {
    pt.x = (FLOAT)(int)pt.x + 0.5f;
    pt.y = (FLOAT)(int)pt.y + 0.5f;
    return pt;
}

}  // namespace

D2D1_MATRIX_3X2_F QelD2DMakeRotation(double dblRadians, double cx, double cy) {
    double c = std::cos(dblRadians);
    double s = std::sin(dblRadians);
    const double quarters = dblRadians / (M_PI / 2.0);
    if (std::fabs(quarters - std::floor(quarters + 0.5)) < 1e-9) {
        c = std::floor(c + 0.5);
        s = std::floor(s + 0.5);
    }
    D2D1_MATRIX_3X2_F m;
    m._11 = (FLOAT)c;
    m._12 = (FLOAT)s;
    m._21 = (FLOAT)-s;
    m._22 = (FLOAT)c;
    m._31 = (FLOAT)(cx - (cx * c - cy * s));
    m._32 = (FLOAT)(cy - (cx * s + cy * c));
    return m;
}

// ---- factories ------------------------------------------------------------------------

BOOL CQelPGraphicsManagerD2D::InitFactories(int nFactoryType, int nWriteFactoryType) {
    QelD2DFactories& f = QelD2DFactories::Get();
    if (f.bLoaded) return TRUE;
    if (!f.bCoInitialized) {
        if (FAILED(::CoInitialize(NULL))) return FALSE;
        f.bCoInitialized = TRUE;
    }
    if (f.hD2D1 == NULL) f.hD2D1 = ::LoadLibraryW(L"D2D1.dll");
    if (f.hD2D1 == NULL) return FALSE;
    PFN_D2D1CreateFactory pfnD2D = (PFN_D2D1CreateFactory)(void*)::GetProcAddress(f.hD2D1, "D2D1CreateFactory");
    if (pfnD2D == NULL) return FALSE;
    ID2D1Factory* pFactory = NULL;
    if (FAILED(pfnD2D((D2D1_FACTORY_TYPE)nFactoryType, __uuidof(ID2D1Factory), NULL, (void**)&pFactory)) ||
        pFactory == NULL)
        return FALSE;
    f.pD2D = pFactory;
    f.pD2D->GetDesktopDpi(&f.dpiX, &f.dpiY);

    if (f.hDWrite == NULL) f.hDWrite = ::LoadLibraryW(L"DWrite.dll");
    if (f.hDWrite != NULL) {
        PFN_DWriteCreateFactory pfnDW =
            (PFN_DWriteCreateFactory)(void*)::GetProcAddress(f.hDWrite, "DWriteCreateFactory");
        IUnknown* pUnk = NULL;
        if (pfnDW != NULL && SUCCEEDED(pfnDW((DWRITE_FACTORY_TYPE)nWriteFactoryType, __uuidof(IDWriteFactory), &pUnk)))
            f.pDWrite = (IDWriteFactory*)pUnk;
    }
    IWICImagingFactory* pWIC = NULL;
    if (SUCCEEDED(::CoCreateInstance(kClsidWICImagingFactory, NULL, CLSCTX_INPROC_SERVER, __uuidof(IWICImagingFactory),
                                     (void**)&pWIC)))
        f.pWIC = pWIC;
    f.bLoaded = TRUE;
    return TRUE;
}

void CQelPGraphicsManagerD2D::ReleaseFactories() {
    QelD2DFactories& f = QelD2DFactories::Get();
    if (!f.bLoaded) return;
    if (f.pD2D != NULL) f.pD2D->Release();
    if (f.pGdiInterop != NULL) f.pGdiInterop->Release();
    if (f.pDWrite != NULL) f.pDWrite->Release();
    if (f.pWIC != NULL) f.pWIC->Release();
    f.pD2D = NULL;
    f.pGdiInterop = NULL;
    f.pDWrite = NULL;
    f.pWIC = NULL;
    if (f.hD2D1 != NULL) ::FreeLibrary(f.hD2D1);
    if (f.hDWrite != NULL) ::FreeLibrary(f.hDWrite);
    f.hD2D1 = NULL;
    f.hDWrite = NULL;
    f.bLoaded = FALSE;
}

ID2D1Factory* CQelPGraphicsManagerD2D::GetD2DFactory() { return QelD2DFactories::Get().pD2D; }

IDWriteFactory* CQelPGraphicsManagerD2D::GetWriteFactory() { return QelD2DFactories::Get().pDWrite; }

IWICImagingFactory* CQelPGraphicsManagerD2D::GetWICFactory() { return QelD2DFactories::Get().pWIC; }

// ---- construction and binding -------------------------------------------------------

CQelPGraphicsManagerD2D::CQelPGraphicsManagerD2D(CDC* pDC, BOOL bDoubleBuffer, CQelPGraphicsManagerParams* pParams)
    : m_pDC(NULL),
      m_pDCRenderTarget(NULL),
      m_pBitmapRenderTarget(NULL),
      m_pRenderTarget(NULL),
      m_pClipLayer(NULL),
      m_bAxisClip(FALSE),
      m_bBindDCFailed(FALSE),
      m_bOpaqueTarget(FALSE),
      m_pOldBitmap(NULL) {
    m_nType = 2;
    if (!InitFactories(D2D1_FACTORY_TYPE_SINGLE_THREADED, DWRITE_FACTORY_TYPE_ISOLATED)) return;
    m_nSupportedFeatures = 63;
    D2D1_RENDER_TARGET_PROPERTIES props;
    props.type = (D2D1_RENDER_TARGET_TYPE)(pParams != NULL ? pParams->rtType : 0);
    props.pixelFormat.format = DXGI_FORMAT_B8G8R8A8_UNORM;
    props.pixelFormat.alphaMode =
        (pParams != NULL && pParams->bAlphaModePremultiplied) ? D2D1_ALPHA_MODE_PREMULTIPLIED : D2D1_ALPHA_MODE_IGNORE;
    props.dpiX = pParams != NULL ? pParams->dpiX : 0.0f;
    props.dpiY = pParams != NULL ? pParams->dpiY : 0.0f;
    props.usage = D2D1_RENDER_TARGET_USAGE_NONE;
    props.minLevel = D2D1_FEATURE_LEVEL_DEFAULT;
    m_bOpaqueTarget = props.pixelFormat.alphaMode == D2D1_ALPHA_MODE_IGNORE;
    if (s_bTestFailRenderTarget || FAILED(GetD2DFactory()->CreateDCRenderTarget(&props, &m_pDCRenderTarget)))
        m_pDCRenderTarget = NULL;
    BindDC(pDC, bDoubleBuffer);
    if (pDC != NULL && m_pDCRenderTarget != NULL) BeginDraw();
}

CQelPGraphicsManagerD2D::CQelPGraphicsManagerD2D(const CQelPRect& rectDest, CQelPImage* pImageDest)
    : CQelPGraphicsManager(rectDest, pImageDest),
      m_pDC(NULL),
      m_pDCRenderTarget(NULL),
      m_pBitmapRenderTarget(NULL),
      m_pRenderTarget(NULL),
      m_pClipLayer(NULL),
      m_bAxisClip(FALSE),
      m_bBindDCFailed(FALSE),
      m_bOpaqueTarget(FALSE),
      m_pOldBitmap(NULL) {
    m_nType = 2;
}

CQelPGraphicsManager* CQelPGraphicsManagerD2D::CreateOffScreenManager(const CQelPRect& rect, CQelPImage* pImageDest) {
    if (m_pDCRenderTarget == NULL || rect.IsRectEmpty()) return NULL;
    CQelPGraphicsManagerD2D* pManager = new CQelPGraphicsManagerD2D(rect, pImageDest);
    pManager->m_nSupportedFeatures = m_nSupportedFeatures;
    pManager->m_bAlphaTarget = m_bAlphaTarget;
    pManager->m_pParent = this;
    const BOOL bAntialias = m_pRenderTarget == NULL || IsAntialiasingEnabled();
    pManager->BeginDraw();
    pManager->EnableAntialiasing(bAntialias);
    return pManager;
}

CQelPGraphicsManagerD2D::~CQelPGraphicsManagerD2D() {
    EndDraw();
    ReleaseClipArea();
    m_geomClip.Destroy(TRUE);
    if (m_pParent != NULL) {
        if (IsLiveManager(m_pParent)) m_pParent->DetachResource(&m_geomClip);
    } else {
        CleanResources(FALSE);
    }
    if (GetD2DFactory() != NULL) {
        if (m_pDCRenderTarget != NULL) m_pDCRenderTarget->Release();
        if (m_pBitmapRenderTarget != NULL) m_pBitmapRenderTarget->Release();
    }
    m_pDCRenderTarget = NULL;
    m_pBitmapRenderTarget = NULL;
    ReleasePrintBuffer();
}

void CQelPGraphicsManagerD2D::ReleasePrintBuffer() {
    if (m_dcOffScreen.GetSafeHdc() != NULL) {
        if (m_pOldBitmap != NULL) ::SelectObject(m_dcOffScreen.GetSafeHdc(), m_pOldBitmap);
        m_dcOffScreen.DeleteDC();
    }
    m_pOldBitmap = NULL;
    m_bmpOffScreen.DeleteObject();
}

BOOL CQelPGraphicsManagerD2D::IsValid() const {
    // An on-screen manager without its DC render target would draw nothing:
    // it is not valid, so that the factory falls back to GDI.
    if (!InitFactories(D2D1_FACTORY_TYPE_SINGLE_THREADED, DWRITE_FACTORY_TYPE_ISOLATED)) return FALSE;
    return m_pParent != NULL || m_pDCRenderTarget != NULL;
}

void CQelPGraphicsManagerD2D::BindDC(CDC* pDC, const CRect& rect) {
    m_bBindDCFailed = FALSE;
    if (m_pBitmapRenderTarget != NULL) return;
    m_pDC = pDC;
    if (m_pDCRenderTarget == NULL || pDC == NULL) return;
    if (m_dblScale > 0.0) {
        const QelD2DFactories& f = QelD2DFactories::Get();
        if (m_dblScale == 1.0)
            m_pDCRenderTarget->SetDpi(0.0f, 0.0f);
        else
            m_pDCRenderTarget->SetDpi((FLOAT)(m_dblScale * f.dpiX), (FLOAT)(m_dblScale * f.dpiY));
    }
    // A rebinding drops the buffer of an earlier printing binding.
    ReleasePrintBuffer();
    RECT rc = rect;
    HRESULT hr;
    if (pDC->IsPrinting()) {
        // Printer DCs take no render target: the pass draws into a 32-bit
        // bitmap of the rectangle's size, copied to the printer by EndDraw.
        HBITMAP hbmp = NULL;
        if (rect.Width() > 0 && rect.Height() > 0 && m_dcOffScreen.Attach(::CreateCompatibleDC(NULL)))
            hbmp = CQelPDrawManager::CreateBitmap32(CSize(rect.Width(), rect.Height()), NULL);
        if (hbmp == NULL) {
            m_bBindDCFailed = TRUE;
            ReleasePrintBuffer();
            return;
        }
        m_bmpOffScreen.Attach(hbmp);
        m_pOldBitmap = ::SelectObject(m_dcOffScreen.GetSafeHdc(), hbmp);
        hr = m_pDCRenderTarget->BindDC(m_dcOffScreen.GetSafeHdc(), &rc);
    } else {
        hr = m_pDCRenderTarget->BindDC(pDC->GetSafeHdc(), &rc);
        if (SUCCEEDED(hr)) m_rectBound = rect;
    }
    if (FAILED(hr)) {
        m_bBindDCFailed = TRUE;
        ReleasePrintBuffer();
    }
}

void CQelPGraphicsManagerD2D::BindDC(CDC* pDC, BOOL bDoubleBuffer) {
    (void)bDoubleBuffer;  // the DC render target does its own buffering
    m_bBindDCFailed = FALSE;
    m_pDC = pDC;
    if (pDC == NULL) return;
    if (pDC->IsPrinting()) {
        CRect rectPage;
        if (m_pPrintInfo != NULL)
            rectPage.SetRect(0, 0, m_pPrintInfo->m_rectDraw.Width(), m_pPrintInfo->m_rectDraw.Height());
        else
            rectPage.SetRect(0, 0, pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        BindDC(pDC, rectPage);
        return;
    }
    CWnd* pWnd = pDC->GetWindow();
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL) {
        m_bBindDCFailed = TRUE;
        return;
    }
    CRect rect;
    pWnd->GetClientRect(&rect);
    BindDC(pDC, rect);
}

BOOL CQelPGraphicsManagerD2D::BeginDraw() {
    if (m_bBindDCFailed) return FALSE;
    if (m_pRenderTarget != NULL) return TRUE;
    if (m_pImageDest != NULL && m_pParent != NULL) {
        CQelPGraphicsManager* pRoot = GetRoot();
        if (!pRoot->IsKindOf(RUNTIME_CLASS(CQelPGraphicsManagerD2D))) return FALSE;
        ID2D1DCRenderTarget* pParentTarget = ((CQelPGraphicsManagerD2D*)pRoot)->m_pDCRenderTarget;
        if (pParentTarget == NULL) return FALSE;
        D2D1_SIZE_F size = {(FLOAT)m_rectOffScreen.Width(), (FLOAT)m_rectOffScreen.Height()};
        D2D1_PIXEL_FORMAT format = {DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED};
        ID2D1BitmapRenderTarget* pTarget = NULL;
        if (FAILED(pParentTarget->CreateCompatibleRenderTarget(
                &size, NULL, &format, D2D1_COMPATIBLE_RENDER_TARGET_OPTIONS_GDI_COMPATIBLE, &pTarget)) ||
            pTarget == NULL)
            return FALSE;
        m_pBitmapRenderTarget = pTarget;
        m_pRenderTarget = pTarget;
        m_pRenderTarget->BeginDraw();
        return TRUE;
    }
    if (m_pDCRenderTarget == NULL) return FALSE;
    m_pRenderTarget = m_pDCRenderTarget;
    m_pRenderTarget->BeginDraw();
    if (m_bOpaqueTarget && m_pDC != NULL && !m_pDC->IsPrinting()) CopyDCIntoTarget();
    return TRUE;
}

void CQelPGraphicsManagerD2D::CopyDCIntoTarget() {
    const int cx = m_rectBound.Width();
    const int cy = m_rectBound.Height();
    if (cx <= 0 || cy <= 0 || m_pDC->GetSafeHdc() == NULL) return;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = cx;
    bmi.bmiHeader.biHeight = -cy;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    void* pBits = NULL;
    HBITMAP hbm = ::CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    if (hbm == NULL) return;
    HDC hdcMem = ::CreateCompatibleDC(m_pDC->GetSafeHdc());
    if (hdcMem == NULL) {
        ::DeleteObject(hbm);
        return;
    }
    HGDIOBJ hOld = ::SelectObject(hdcMem, hbm);
    const BOOL bCopied =
        ::BitBlt(hdcMem, 0, 0, cx, cy, m_pDC->GetSafeHdc(), m_rectBound.left, m_rectBound.top, SRCCOPY);
    ::SelectObject(hdcMem, hOld);
    ::DeleteDC(hdcMem);
    ::GdiFlush();
    if (bCopied) {
        // GDI leaves the alpha byte undefined (mostly 0): the DC's picture is
        // opaque.
        DWORD* px = (DWORD*)pBits;
        for (int i = 0; i < cx * cy; i++) px[i] |= 0xFF000000;
        FLOAT dpiX = 96.0f, dpiY = 96.0f;
        m_pRenderTarget->GetDpi(&dpiX, &dpiY);
        D2D1_BITMAP_PROPERTIES props;
        props.pixelFormat.format = DXGI_FORMAT_B8G8R8A8_UNORM;
        props.pixelFormat.alphaMode = D2D1_ALPHA_MODE_PREMULTIPLIED;
        props.dpiX = dpiX;
        props.dpiY = dpiY;
        const D2D1_SIZE_U size = {(UINT32)cx, (UINT32)cy};
        ID2D1Bitmap* pBitmap = NULL;
        if (SUCCEEDED(m_pRenderTarget->CreateBitmap(size, pBits, (UINT32)cx * 4, &props, &pBitmap)) &&
            pBitmap != NULL) {
            D2D1_MATRIX_3X2_F saved;
            m_pRenderTarget->GetTransform(&saved);
            const D2D1_MATRIX_3X2_F identity = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
            m_pRenderTarget->SetTransform(&identity);
            const D2D1_RECT_F rcDest = {0.0f, 0.0f, cx * 96.0f / dpiX, cy * 96.0f / dpiY};
            m_pRenderTarget->DrawBitmap(pBitmap, &rcDest, 1.0f, D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR, NULL);
            m_pRenderTarget->SetTransform(&saved);
            pBitmap->Release();
        }
    }
    ::DeleteObject(hbm);
}

void CQelPGraphicsManagerD2D::EndDraw() {
    if (m_pRenderTarget == NULL) return;
    ReleaseClipArea();
    HRESULT hr = m_pRenderTarget->EndDraw();
    if (s_hrTestEndDraw != S_OK) hr = s_hrTestEndDraw;
    if (hr == (HRESULT)D2DERR_RECREATE_TARGET) {
        // The device is lost: every realisation dies with it and is made again
        // on next use. Take the next entry before releasing the current one.
        POSITION pos = m_lstRes.GetHeadPosition();
        while (pos != NULL) {
            CQelPGraphicsResource* pRes = m_lstRes.GetNext(pos);
            pRes->Destroy(FALSE);
        }
        m_lstRes.RemoveAll();
    }
    if (m_pBitmapRenderTarget != NULL) {
        // The pass's picture becomes the destination image, listed in the root.
        if (m_pImageDest != NULL) {
            m_pImageDest->Destroy(TRUE);
            ID2D1Bitmap* pBitmap = NULL;
            if (SUCCEEDED(m_pBitmapRenderTarget->GetBitmap(&pBitmap)) && pBitmap != NULL)
                AttachResource(m_pImageDest, this, pBitmap);
        }
        m_pBitmapRenderTarget->Release();
        m_pBitmapRenderTarget = NULL;
    }
    m_pRenderTarget = NULL;
    if (m_pDC != NULL && m_pDC->IsPrinting() && m_dcOffScreen.GetSafeHdc() != NULL) {
        // The printed picture: opaque, at the print rectangle's corner.
        BITMAP bm = {};
        m_bmpOffScreen.GetBitmap(&bm);
        const CPoint pt = m_pPrintInfo != NULL ? m_pPrintInfo->m_rectDraw.TopLeft() : CPoint(0, 0);
        CQelPDrawManager::SetBitmapAlpha((HBITMAP)m_bmpOffScreen.GetSafeHandle(),
                                         PrintAlphaRect(pt, CSize(bm.bmWidth, bm.bmHeight)), 255);
        const int nOldMode = m_pDC->SetStretchBltMode(HALFTONE);
        m_pDC->BitBlt(pt.x, pt.y, bm.bmWidth, bm.bmHeight, &m_dcOffScreen, 0, 0, SRCCOPY);
        m_pDC->SetStretchBltMode(nOldMode);
        ReleasePrintBuffer();
    }
}

CRect CQelPGraphicsManagerD2D::PrintAlphaRect(CPoint ptPage, CSize sizeBitmap) { return CRect(ptPage, sizeBitmap); }

void CQelPGraphicsManagerD2D::Clear(const CQelPColor& clr) {
    if (m_pRenderTarget == NULL) return;
    D2D1_COLOR_F c = clr.IsEmpty() ? QelD2DColor(CQelPColor(g_QelGlobalData.clrWindow)) : QelD2DColor(clr);
    m_pRenderTarget->Clear(&c);
}

// ---- coordinates -------------------------------------------------------------------

D2D1_POINT_2F CQelPGraphicsManagerD2D::Pt(const CQelPPoint& pt) const {
    D2D1_POINT_2F p;
    p.x = (FLOAT)pt.x;
    p.y = (FLOAT)pt.y;
    if (m_bShadow) {
        p.x += (FLOAT)m_ptShadowOffset.x;
        p.y += (FLOAT)m_ptShadowOffset.y;
    }
    return p;
}

D2D1_RECT_F CQelPGraphicsManagerD2D::Rc(const CQelPRect& rect) const {
    D2D1_POINT_2F lt = Pt(CQelPPoint(rect.left, rect.top));
    D2D1_POINT_2F rb = Pt(CQelPPoint(rect.right, rect.bottom));
    D2D1_RECT_F r;
    r.left = lt.x;
    r.top = lt.y;
    r.right = rb.x;
    r.bottom = rb.y;
    return r;
}

D2D1_ELLIPSE CQelPGraphicsManagerD2D::El(const CQelPEllipse& ellipse) const {
    D2D1_ELLIPSE e;
    e.point = Pt(ellipse.point);
    e.radiusX = (FLOAT)ellipse.radiusX;
    e.radiusY = (FLOAT)ellipse.radiusY;
    return e;
}

D2D1_ROUNDED_RECT CQelPGraphicsManagerD2D::RRc(const CQelPRoundedRect& rect) const {
    D2D1_ROUNDED_RECT rr;
    rr.rect = Rc(rect.rect);
    rr.radiusX = (FLOAT)rect.radiusX;
    rr.radiusY = (FLOAT)rect.radiusY;
    return rr;
}

// ---- primitives --------------------------------------------------------------------

void CQelPGraphicsManagerD2D::DrawLine(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPBrush& brush,
                                       double lineWidth, const CQelPStrokeStyle* pStrokeStyle) {
    if (m_pRenderTarget == NULL || brush.IsEmpty()) return;
    ID2D1Brush* pBrush = PrepareBrushForLine(brush, pt1, pt2);
    if (pBrush == NULL) return;
    CQelPBrushOpacityScope scope(brush, m_dblOpacity);
    D2D1_POINT_2F p1 = Pt(pt1);
    D2D1_POINT_2F p2 = Pt(pt2);
    if (g_bSnapStraightLines && (std::fabs(pt1.x - pt2.x) < 0.1 || std::fabs(pt1.y - pt2.y) < 0.1)) {
        p1 = Snap(p1);
        p2 = Snap(p2);
    }
    m_pRenderTarget->DrawLine(p1, p2, pBrush, (FLOAT)lineWidth, GetStrokeStyleFor(pStrokeStyle, lineWidth));
}

void CQelPGraphicsManagerD2D::DrawLines(const CQelPPointsArray& arPoints, const CQelPBrush& brush, double lineWidth,
                                        const CQelPStrokeStyle* pStrokeStyle) {
    if (m_pRenderTarget == NULL || brush.IsEmpty() || arPoints.GetSize() < 2) return;
    ID2D1Brush* pBrush = (ID2D1Brush*)CreateBrush(const_cast<CQelPBrush&>(brush));
    if (pBrush == NULL) return;
    CQelPBrushOpacityScope scope(brush, m_dblOpacity);
    ID2D1StrokeStyle* pStyle = GetStrokeStyleFor(pStrokeStyle, lineWidth);
    for (INT_PTR i = 1; i < arPoints.GetSize(); i++)
        m_pRenderTarget->DrawLine(Pt(arPoints[i - 1]), Pt(arPoints[i]), pBrush, (FLOAT)lineWidth, pStyle);
}

void CQelPGraphicsManagerD2D::DrawScatter(const CQelPPointsArray& arPoints, const CQelPBrush& brush,
                                          double dblPointSize) {
    if (m_pRenderTarget == NULL || brush.IsEmpty() || arPoints.GetSize() == 0) return;
    ID2D1Brush* pBrush = (ID2D1Brush*)CreateBrush(const_cast<CQelPBrush&>(brush));
    if (pBrush == NULL) return;
    CQelPBrushOpacityScope scope(brush, m_dblOpacity);
    const FLOAT w = (FLOAT)std::max(1.0, dblPointSize / 4.0);
    for (INT_PTR i = 0; i < arPoints.GetSize(); i++) {
        const CQelPPoint& pt = arPoints[i];
        m_pRenderTarget->DrawLine(Pt(CQelPPoint(pt.x - dblPointSize, pt.y)), Pt(CQelPPoint(pt.x + dblPointSize, pt.y)),
                                  pBrush, w, NULL);
        m_pRenderTarget->DrawLine(Pt(CQelPPoint(pt.x, pt.y - dblPointSize)), Pt(CQelPPoint(pt.x, pt.y + dblPointSize)),
                                  pBrush, w, NULL);
    }
}

void CQelPGraphicsManagerD2D::DrawRectangle(const CQelPRect& rect, const CQelPBrush& brush, double lineWidth,
                                            const CQelPStrokeStyle* pStrokeStyle) {
    if (m_pRenderTarget == NULL || brush.IsEmpty()) return;
    ID2D1Brush* pBrush = PrepareBrushForRect(brush, rect);
    if (pBrush == NULL) return;
    CQelPBrushOpacityScope scope(brush, m_dblOpacity);
    D2D1_RECT_F r = Rc(rect);
    r.left = (FLOAT)(int)r.left + 0.5f;
    r.top = (FLOAT)(int)r.top + 0.5f;
    r.right = (FLOAT)(int)r.right + 0.5f;
    r.bottom = (FLOAT)(int)r.bottom + 0.5f;
    m_pRenderTarget->DrawRectangle(&r, pBrush, (FLOAT)lineWidth, GetStrokeStyleFor(pStrokeStyle, lineWidth));
}

void CQelPGraphicsManagerD2D::FillRectangle(const CQelPRect& rect, const CQelPBrush& brush) {
    if (m_pRenderTarget == NULL || brush.IsEmpty()) return;
    if (brush.GetGradientType() == CQelPBrush::GradientBevel) {
        DrawBeveledRectangle(rect, brush, brush.GetBevelSize(), FALSE);
        return;
    }
    ID2D1Brush* pBrush = PrepareBrushForRect(brush, rect);
    if (pBrush == NULL) return;
    CQelPBrushOpacityScope scope(brush, m_dblOpacity);
    D2D1_RECT_F r = Rc(rect);
    m_pRenderTarget->FillRectangle(&r, pBrush);
}

void CQelPGraphicsManagerD2D::DrawRoundedRectangle(const CQelPRoundedRect& rect, const CQelPBrush& brush,
                                                   double lineWidth, const CQelPStrokeStyle* pStrokeStyle) {
    if (m_pRenderTarget == NULL || brush.IsEmpty()) return;
    ID2D1Brush* pBrush = (ID2D1Brush*)CreateBrush(const_cast<CQelPBrush&>(brush));
    if (pBrush == NULL) return;
    CQelPBrushOpacityScope scope(brush, m_dblOpacity);
    D2D1_ROUNDED_RECT rr = RRc(rect);
    m_pRenderTarget->DrawRoundedRectangle(&rr, pBrush, (FLOAT)lineWidth, GetStrokeStyleFor(pStrokeStyle, lineWidth));
}

void CQelPGraphicsManagerD2D::FillRoundedRectangle(const CQelPRoundedRect& rect, const CQelPBrush& brush) {
    if (m_pRenderTarget == NULL || brush.IsEmpty()) return;
    ID2D1Brush* pBrush = PrepareBrushForRect(brush, rect.rect);
    if (pBrush == NULL) return;
    CQelPBrushOpacityScope scope(brush, m_dblOpacity);
    D2D1_ROUNDED_RECT rr = RRc(rect);
    m_pRenderTarget->FillRoundedRectangle(&rr, pBrush);
    ID2D1LinearGradientBrush* pInner = (ID2D1LinearGradientBrush*)brush.GetHandle3();
    if (brush.GetGradientType() == CQelPBrush::GradientBevel && pInner != NULL && !m_bShadow) {
        const CQelPRect inner(rect.rect.left + 3, rect.rect.top + 3, rect.rect.right - 3, rect.rect.bottom - 3);
        LayTopBottom(pInner, inner);
        rr.rect = Rc(inner);
        rr.radiusX = (FLOAT)std::max(0.0, rect.radiusX - 1.5);
        rr.radiusY = (FLOAT)std::max(0.0, rect.radiusY - 1.5);
        m_pRenderTarget->FillRoundedRectangle(&rr, pInner);
    }
}

void CQelPGraphicsManagerD2D::LayTopBottom(ID2D1LinearGradientBrush* pBrush, const CQelPRect& rect) const {
    const double cx = rect.CenterPoint().x;
    pBrush->SetStartPoint(Pt(CQelPPoint(cx, rect.top)));
    pBrush->SetEndPoint(Pt(CQelPPoint(cx, rect.bottom)));
}

void CQelPGraphicsManagerD2D::DrawEllipse(const CQelPEllipse& ellipse, const CQelPBrush& brush, double lineWidth,
                                          const CQelPStrokeStyle* pStrokeStyle) {
    if (m_pRenderTarget == NULL || brush.IsEmpty() || ellipse.radiusX <= 0.0 || ellipse.radiusY <= 0.0) return;
    ID2D1Brush* pBrush = PrepareBrushForRect(brush, ellipse.GetRect());
    if (pBrush == NULL) return;
    CQelPBrushOpacityScope scope(brush, m_dblOpacity);
    D2D1_ELLIPSE e = El(ellipse);
    m_pRenderTarget->DrawEllipse(&e, pBrush, (FLOAT)lineWidth, GetStrokeStyleFor(pStrokeStyle, lineWidth));
}

void CQelPGraphicsManagerD2D::FillEllipse(const CQelPEllipse& ellipse, const CQelPBrush& brush) {
    if (m_pRenderTarget == NULL || brush.IsEmpty() || ellipse.radiusX <= 0.0 || ellipse.radiusY <= 0.0) return;
    if (brush.GetGradientType() == CQelPBrush::GradientBevel && !m_bShadow) {
        if (CreateBrush(const_cast<CQelPBrush&>(brush)) == NULL || brush.GetHandle3() == NULL) return;
        CQelPBrushOpacityScope scope(brush, m_dblOpacity);
        ID2D1LinearGradientBrush* pOuter = (ID2D1LinearGradientBrush*)brush.GetHandle3();
        ID2D1LinearGradientBrush* pFace = (ID2D1LinearGradientBrush*)brush.GetHandle();
        D2D1_ELLIPSE e = El(ellipse);
        LayTopBottom(pOuter, ellipse.GetRect());
        m_pRenderTarget->FillEllipse(&e, pOuter);
        const double d = 0.05 * std::min(ellipse.radiusX, ellipse.radiusY);
        const CQelPEllipse smaller(ellipse.point, ellipse.radiusX - d, ellipse.radiusY - d);
        e.radiusX = (FLOAT)smaller.radiusX;
        e.radiusY = (FLOAT)smaller.radiusY;
        LayTopBottom(pFace, smaller.GetRect());
        m_pRenderTarget->FillEllipse(&e, pFace);
        return;
    }
    ID2D1Brush* pBrush = PrepareBrushForRect(brush, ellipse.GetRect());
    if (pBrush == NULL) return;
    CQelPBrushOpacityScope scope(brush, m_dblOpacity);
    D2D1_ELLIPSE e = El(ellipse);
    m_pRenderTarget->FillEllipse(&e, pBrush);
}

void CQelPGraphicsManagerD2D::DrawArcPath(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, const CQelPSize& size,
                                          BOOL bClockwise, BOOL bLarge, const CQelPBrush& brush, double lineWidth,
                                          const CQelPStrokeStyle* pStrokeStyle) {
    ID2D1PathGeometry* pPath = NULL;
    if (GetD2DFactory() == NULL || FAILED(GetD2DFactory()->CreatePathGeometry(&pPath))) return;
    ID2D1GeometrySink* pSink = NULL;
    if (SUCCEEDED(pPath->Open(&pSink))) {
        pSink->BeginFigure(Pt(ptFrom), D2D1_FIGURE_BEGIN_FILLED);
        AddArcToSink(pSink, ptFrom, CQelPArcSegment(ptTo, size, bClockwise, bLarge, 0.0));
        pSink->EndFigure(D2D1_FIGURE_END_OPEN);
        pSink->Close();
        pSink->Release();
        // The path is wrapped without a manager: the manager's list never
        // sees it and its release stays here.
        CQelPComplexGeometry geometry;
        geometry.SetNotListed(TRUE);
        // The path already carries the shadow offset; it names no manager, so
        // DrawGeometry does not release it after a shadow.
        AttachResource(&geometry, NULL, pPath);
        DrawGeometry(geometry, brush, lineWidth, pStrokeStyle);
        AttachResource(&geometry, NULL, NULL);
    }
    pPath->Release();
}

void CQelPGraphicsManagerD2D::DrawArc(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, const CQelPSize& sizeRadius,
                                      BOOL bIsClockwise, BOOL bIsLargeArc, const CQelPBrush& brush, double lineWidth,
                                      const CQelPStrokeStyle* pStrokeStyle) {
    if (m_pRenderTarget == NULL || brush.IsEmpty()) return;
    DrawArcPath(ptFrom, ptTo, sizeRadius, bIsClockwise, bIsLargeArc, brush, lineWidth, pStrokeStyle);
}

void CQelPGraphicsManagerD2D::DrawArc(const CQelPEllipse& ellipse, double dblStartAngle, double dblFinishAngle,
                                      BOOL bIsClockwise, const CQelPBrush& brush, double lineWidth,
                                      const CQelPStrokeStyle* pStrokeStyle) {
    if (m_pRenderTarget == NULL || brush.IsEmpty() || ellipse.radiusX <= 0.0 || ellipse.radiusY <= 0.0) return;
    const double a1 = NormalizeAngle360(dblStartAngle);
    const double a2 = NormalizeAngle360(dblFinishAngle);
    const double rx = ellipse.radiusX, ry = ellipse.radiusY;
    auto at = [&](double deg) {
        const double a = deg * M_PI / 180.0;
        const double r =
            rx * ry / std::sqrt((ry * std::cos(a)) * (ry * std::cos(a)) + (rx * std::sin(a)) * (rx * std::sin(a)));
        return CQelPPoint(ellipse.point.x + r * std::cos(a), ellipse.point.y - r * std::sin(a));
    };
    // Counter-clockwise on the screen is the growing angle.
    double sweep = bIsClockwise ? a1 - a2 : a2 - a1;
    if (sweep < 0.0) sweep += 360.0;
    DrawArcPath(at(a1), at(a2), CQelPSize(rx, ry), bIsClockwise, sweep > 180.0, brush, lineWidth, pStrokeStyle);
}

// The rectangle a gradient brush spans for a geometry: the one set for the
// pass, else the geometry's bounds.
CQelPRect CQelPGraphicsManagerD2D::GradientRectOf(ID2D1Geometry* pGeometry) const {
    CQelPRect rect = m_rectGradient;
    if (rect.IsRectEmpty()) {
        D2D1_RECT_F b;
        if (SUCCEEDED(pGeometry->GetBounds(NULL, &b))) rect = CQelPRect(b.left, b.top, b.right, b.bottom);
    }
    return rect;
}

void CQelPGraphicsManagerD2D::DrawGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush, double lineWidth,
                                           const CQelPStrokeStyle* pStrokeStyle) {
    if (m_pRenderTarget == NULL || brush.IsEmpty()) return;
    CQelPGeometry& g = const_cast<CQelPGeometry&>(geometry);
    ID2D1Geometry* pGeometry = (ID2D1Geometry*)CreateGeometry(g);
    if (pGeometry == NULL) return;
    ID2D1Brush* pBrush = PrepareBrushForRect(brush, GradientRectOf(pGeometry));
    if (pBrush != NULL) {
        CQelPBrushOpacityScope scope(brush, m_dblOpacity);
        m_pRenderTarget->DrawGeometry(pGeometry, pBrush, (FLOAT)lineWidth, GetStrokeStyleFor(pStrokeStyle, lineWidth));
    }
    if (m_bShadow && g.GetManager() != NULL) g.Destroy(TRUE);
}

void CQelPGraphicsManagerD2D::FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush) {
    if (m_pRenderTarget == NULL || brush.IsEmpty()) return;
    CQelPGeometry& g = const_cast<CQelPGeometry&>(geometry);
    ID2D1Geometry* pGeometry = (ID2D1Geometry*)CreateGeometry(g);
    if (pGeometry == NULL) return;
    ID2D1Brush* pBrush = PrepareBrushForRect(brush, GradientRectOf(pGeometry));
    if (pBrush != NULL) {
        CQelPBrushOpacityScope scope(brush, m_dblOpacity);
        m_pRenderTarget->FillGeometry(pGeometry, pBrush, NULL);
    }
    if (m_bShadow && g.GetManager() != NULL) g.Destroy(TRUE);
}

// The bounds a side fill lays its gradient over: the realised geometry's,
// else (Direct2D without bounds for these kinds) the shape's own rectangle.
static CQelPRect SideBoundsOf(ID2D1Geometry* pGeometry, const CQelPGeometry& geometry) {
    D2D1_RECT_F b;
    if (SUCCEEDED(pGeometry->GetBounds(NULL, &b))) return CQelPRect(b.left, b.top, b.right, b.bottom);
    if (geometry.IsKindOf(RUNTIME_CLASS(CQelPEllipseGeometry)))
        return static_cast<const CQelPEllipseGeometry&>(geometry).GetEllipse().GetRect();
    if (geometry.IsKindOf(RUNTIME_CLASS(CQelPRoundedRectangleGeometry)))
        return static_cast<const CQelPRoundedRectangleGeometry&>(geometry).GetRoundedRect().rect;
    if (geometry.IsKindOf(RUNTIME_CLASS(CQelPRectangleGeometry)))
        return static_cast<const CQelPRectangleGeometry&>(geometry).GetRectangle();
    return CQelPRect();
}

void CQelPGraphicsManagerD2D::FillSideGeometries(const CQelPBrush& brush, const CQelPGeometry& geometry1,
                                                 const CQelPGeometry& geometry2) {
    if (m_pRenderTarget == NULL || brush.IsEmpty()) return;
    CQelPBrush& br = const_cast<CQelPBrush&>(brush);
    if (CreateBrush(br) == NULL || br.GetHandle3() == NULL) return;
    CQelPBrushOpacityScope scope(brush, m_dblOpacity);
    // The rim (geometry 1) with the bevel's shaded handle, the face
    // (geometry 2) with its first handle, each laid top to bottom over its
    // own shape.
    const struct {
        const CQelPGeometry* pGeometry;
        ID2D1LinearGradientBrush* pBrush;
    } parts[2] = {{&geometry1, (ID2D1LinearGradientBrush*)br.GetHandle3()},
                  {&geometry2, (ID2D1LinearGradientBrush*)br.GetHandle()}};
    for (const auto& part : parts) {
        CQelPGeometry& g = const_cast<CQelPGeometry&>(*part.pGeometry);
        ID2D1Geometry* pGeometry = (ID2D1Geometry*)CreateGeometry(g);
        if (pGeometry == NULL || part.pBrush == NULL) continue;
        LayTopBottom(part.pBrush, SideBoundsOf(pGeometry, g));
        m_pRenderTarget->FillGeometry(pGeometry, part.pBrush, NULL);
        if (m_bShadow && g.GetManager() != NULL) g.Destroy(TRUE);
    }
}

// ---- images ------------------------------------------------------------------------------

void CQelPGraphicsManagerD2D::DrawImage(const CQelPImage& image, const CQelPPoint& ptOrigin, const CQelPSize& sizeDest,
                                        double opacity, BOOL bInterpolate, const CQelPRect& rectSrc) {
    if (m_pRenderTarget == NULL || sizeDest.width < 0.0 || sizeDest.height < 0.0) return;
    CQelPImage& img = const_cast<CQelPImage&>(image);
    ID2D1Bitmap* pBitmap = (ID2D1Bitmap*)CreateImage(img);
    if (pBitmap == NULL) return;
    CQelPSize size = sizeDest;
    if (size.width == 0.0 || size.height == 0.0) size = img.GetSize(this);
    if (m_dblOpacity != -1.0) opacity *= m_dblOpacity;
    opacity = std::min(1.0, std::max(0.0, opacity));
    D2D1_RECT_F rcDest = Rc(CQelPRect(ptOrigin.x, ptOrigin.y, ptOrigin.x + size.width, ptOrigin.y + size.height));
    D2D1_RECT_F rcSrc;
    const BOOL bSrc = !rectSrc.IsRectEmpty();
    if (bSrc) rcSrc = Rc(rectSrc);
    m_pRenderTarget->DrawBitmap(
        pBitmap, &rcDest, (FLOAT)opacity,
        bInterpolate ? D2D1_BITMAP_INTERPOLATION_MODE_LINEAR : D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR,
        bSrc ? &rcSrc : NULL);
}

// ---- text ---------------------------------------------------------------------------------

void CQelPGraphicsManagerD2D::DrawText(const CString& strText, const CQelPRect& rect, const CQelPTextFormat& textFormat,
                                       const CQelPBrush& foregroundBrush) {
    if (m_pRenderTarget == NULL || strText.IsEmpty() || GetWriteFactory() == NULL) return;
    IDWriteTextFormat* pFormat = (IDWriteTextFormat*)CreateTextFormat(const_cast<CQelPTextFormat&>(textFormat));
    if (pFormat == NULL) return;
    // Alignments 0, 1 and 2 are near, far and centre on both axes; the
    // rotation turns about the aligned point.
    static const DWRITE_TEXT_ALIGNMENT kHorz[] = {DWRITE_TEXT_ALIGNMENT_LEADING, DWRITE_TEXT_ALIGNMENT_TRAILING,
                                                  DWRITE_TEXT_ALIGNMENT_CENTER};
    static const DWRITE_PARAGRAPH_ALIGNMENT kVert[] = {DWRITE_PARAGRAPH_ALIGNMENT_NEAR, DWRITE_PARAGRAPH_ALIGNMENT_FAR,
                                                       DWRITE_PARAGRAPH_ALIGNMENT_CENTER};
    const int nHorz = textFormat.GetTextAlignment(), nVert = textFormat.GetTextVerticalAlignment();
    if (nHorz >= 0 && nHorz <= 2) pFormat->SetTextAlignment(kHorz[nHorz]);
    if (nVert >= 0 && nVert <= 2) pFormat->SetParagraphAlignment(kVert[nVert]);
    auto aligned = [](int n, double lo, double hi) { return n == 0 ? lo : n == 1 ? hi : (lo + hi) / 2.0; };
    const double x = aligned(nHorz, rect.left, rect.right), y = aligned(nVert, rect.top, rect.bottom);
    pFormat->SetWordWrapping(textFormat.IsWordWrap() ? DWRITE_WORD_WRAPPING_WRAP : DWRITE_WORD_WRAPPING_NO_WRAP);
    ID2D1Brush* pBrush = PrepareBrushForRect(foregroundBrush, rect);
    if (pBrush == NULL) return;
    CQelPBrushOpacityScope scope(foregroundBrush, m_dblOpacity);
    D2D1_DRAW_TEXT_OPTIONS options =
        textFormat.IsClipText() ? D2D1_DRAW_TEXT_OPTIONS_CLIP : D2D1_DRAW_TEXT_OPTIONS_NONE;
    D2D1_MATRIX_3X2_F saved;
    const BOOL bRotated = textFormat.GetDrawingAngle() != 0.0;
    if (bRotated) {
        m_pRenderTarget->GetTransform(&saved);
        D2D1_POINT_2F anchor = Pt(CQelPPoint(x, y));
        D2D1_MATRIX_3X2_F m = QelD2DMakeRotation(-textFormat.GetDrawingAngle() * M_PI / 180.0, anchor.x, anchor.y);
        m_pRenderTarget->SetTransform(&m);
        options = D2D1_DRAW_TEXT_OPTIONS_NONE;
    }
    CStringW strW(strText);
    D2D1_RECT_F rc = Rc(rect);
    if (textFormat.IsUnderline() || textFormat.IsStrikethrough() || textFormat.IsDrawEllipsis()) {
        IDWriteTextLayout* pLayout = NULL;
        const UINT32 len = (UINT32)wcslen(strW);
        if (SUCCEEDED(GetWriteFactory()->CreateTextLayout(strW, len, pFormat, rc.right - rc.left, rc.bottom - rc.top,
                                                          &pLayout))) {
            DWRITE_TEXT_RANGE range = {0, len};
            pLayout->SetUnderline(textFormat.IsUnderline(), range);
            pLayout->SetStrikethrough(textFormat.IsStrikethrough(), range);
            IDWriteInlineObject* pSign = NULL;
            if (textFormat.IsDrawEllipsis() &&
                SUCCEEDED(GetWriteFactory()->CreateEllipsisTrimmingSign(pFormat, &pSign))) {
                DWRITE_TRIMMING trimming = {DWRITE_TRIMMING_GRANULARITY_CHARACTER, 0, 0};
                pLayout->SetTrimming(&trimming, pSign);
            }
            D2D1_POINT_2F origin = {rc.left, rc.top};
            m_pRenderTarget->DrawTextLayout(origin, pLayout, pBrush, options);
            if (pSign != NULL) pSign->Release();
            pLayout->Release();
        }
    } else {
        m_pRenderTarget->DrawText(strW, (UINT32)strW.GetLength(), pFormat, &rc, pBrush, options,
                                  DWRITE_MEASURING_MODE_NATURAL);
    }
    if (bRotated) m_pRenderTarget->SetTransform(&saved);
}

CQelPSize CQelPGraphicsManagerD2D::GetTextSize(const CString& strText, const CQelPTextFormat& textFormat,
                                               double dblWidth, BOOL bIgnoreTextRotation) {
    if (GetWriteFactory() == NULL || strText.IsEmpty() || (textFormat.IsWordWrap() && dblWidth == 0.0))
        return CQelPSize();
    IDWriteTextFormat* pFormat = (IDWriteTextFormat*)CreateTextFormat(const_cast<CQelPTextFormat&>(textFormat));
    if (pFormat == NULL) return CQelPSize();
    CStringW strW(strText);
    IDWriteTextLayout* pLayout = NULL;
    if (FAILED(GetWriteFactory()->CreateTextLayout(strW, (UINT32)strW.GetLength(), pFormat,
                                                   textFormat.IsWordWrap() ? (FLOAT)dblWidth : FLT_MAX, FLT_MAX,
                                                   &pLayout)))
        return CQelPSize();
    CQelPSize size;
    DWRITE_TEXT_METRICS metrics;
    if (SUCCEEDED(pLayout->GetMetrics(&metrics))) size = CQelPSize(metrics.width, metrics.height);
    pLayout->Release();
    if (!bIgnoreTextRotation) GetRotatedSize(textFormat.GetDrawingAngle(), size);
    return size;
}

// ---- clipping, anti-aliasing, rotation -----------------------------------------------------

void CQelPGraphicsManagerD2D::SetClipRect(const CQelPRect& rect, int nFlags) {
    if (m_pRenderTarget == NULL) return;
    // A pushed axis-aligned clip is popped and never enters the geometric
    // clip: a rectangle combined after it combines with the layer clip alone.
    if (m_bAxisClip) {
        m_pRenderTarget->PopAxisAlignedClip();
        m_bAxisClip = FALSE;
        m_rectClip = CQelPRect();
    }
    if (nFlags == RGN_COPY) {
        ReleaseClipArea();
        D2D1_RECT_F r = Rc(rect);
        m_pRenderTarget->PushAxisAlignedClip(&r, D2D1_ANTIALIAS_MODE_PER_PRIMITIVE);
        m_rectClip = rect;
        m_bAxisClip = TRUE;
        return;
    }
    CQelPRectangleGeometry geometry(rect);
    SetClipArea(geometry, nFlags);
    geometry.Destroy(TRUE);
}

void CQelPGraphicsManagerD2D::SetClipArea(const CQelPGeometry& geometry, int nFlags) {
    if (m_pRenderTarget == NULL) return;
    if (m_pClipLayer != NULL) {
        m_pRenderTarget->PopLayer();
        m_pClipLayer->Release();
        m_pClipLayer = NULL;
    }
    if (m_bAxisClip) {
        m_pRenderTarget->PopAxisAlignedClip();
        m_bAxisClip = FALSE;
        m_rectClip = CQelPRect();
    }
    if (m_geomClip.IsNull() || nFlags == RGN_COPY) {
        ReleaseClipArea();
        m_geomClip.Clear();
        nFlags = RGN_OR;
    }
    CombineGeometry(m_geomClip, const_cast<CQelPGeometry&>(geometry), m_geomClip, nFlags);
    ID2D1Geometry* pMask = (ID2D1Geometry*)m_geomClip.GetHandle();
    if (pMask == NULL) return;
    if (FAILED(m_pRenderTarget->CreateLayer(NULL, &m_pClipLayer))) {
        m_pClipLayer = NULL;
        return;
    }
    D2D1_LAYER_PARAMETERS params;
    params.contentBounds = Rc(CQelPRect(-FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX));
    params.geometricMask = pMask;
    params.maskAntialiasMode = D2D1_ANTIALIAS_MODE_PER_PRIMITIVE;
    params.maskTransform._11 = 1.0f;
    params.maskTransform._12 = 0.0f;
    params.maskTransform._21 = 0.0f;
    params.maskTransform._22 = 1.0f;
    params.maskTransform._31 = 0.0f;
    params.maskTransform._32 = 0.0f;
    params.opacity = 1.0f;
    params.opacityBrush = NULL;
    params.layerOptions = D2D1_LAYER_OPTIONS_NONE;
    m_pRenderTarget->PushLayer(&params, m_pClipLayer);
}

void CQelPGraphicsManagerD2D::ReleaseClipArea() {
    if (m_pClipLayer != NULL) {
        if (m_pRenderTarget != NULL) m_pRenderTarget->PopLayer();
        m_pClipLayer->Release();
        m_pClipLayer = NULL;
    }
    if (m_bAxisClip && m_pRenderTarget != NULL) m_pRenderTarget->PopAxisAlignedClip();
    m_rectClip = CQelPRect();
    m_bAxisClip = FALSE;
    if (m_geomClip.GetHandle() != NULL) m_geomClip.Destroy(TRUE);
}

void CQelPGraphicsManagerD2D::EnableAntialiasing(BOOL bEnable) {
    if (m_pRenderTarget != NULL)
        m_pRenderTarget->SetAntialiasMode(bEnable ? D2D1_ANTIALIAS_MODE_PER_PRIMITIVE : D2D1_ANTIALIAS_MODE_ALIASED);
}

BOOL CQelPGraphicsManagerD2D::IsAntialiasingEnabled() const {
    return m_pRenderTarget != NULL && m_pRenderTarget->GetAntialiasMode() == D2D1_ANTIALIAS_MODE_PER_PRIMITIVE;
}

void CQelPGraphicsManagerD2D::SetRotation(double dblAngle, const CQelPPoint& ptCenter) {
    if (m_pRenderTarget == NULL) return;
    D2D1_MATRIX_3X2_F m = QelD2DMakeRotation(-dblAngle * M_PI / 180.0, ptCenter.x, ptCenter.y);
    m_pRenderTarget->SetTransform(&m);
}
