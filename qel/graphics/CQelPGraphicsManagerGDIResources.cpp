// CQelPGraphicsManagerGDI: realisation of resources as GDI objects (solid
// brushes and pens, fonts, regions, image strips) and the filled shapes:
// solid colours, draw-manager gradients, transparent fills from the brush's
// alpha image, texture tiles and bevels.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CQelPDrawManager.h"
#include "CQelPGraphicsManagerGDI.h"
#include "QelColorCurves.h"
#include "QelGeometryMath.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

namespace {

double Clamp255(double v) { return std::max(0.0, std::min(255.0, v)); }

// Whether a brush's first handle is its pen form. A pen of width 0 (a
// hairline, which GDI draws one pixel wide) caches the width 0 that otherwise
// marks the solid-brush form, so the cache alone cannot tell the two apart.
bool IsPenHandle(LPVOID h) {
    const DWORD dwType = ::GetObjectType((HGDIOBJ)h);
    return dwType == OBJ_PEN || dwType == OBJ_EXTPEN;
}

// Appends the point when it differs from the last one.
void AddDistinct(CArray<POINT, POINT>& pts, POINT pt) {
    const INT_PTR n = pts.GetSize();
    if (n == 0 || pts[n - 1].x != pt.x || pts[n - 1].y != pt.y) pts.Add(pt);
}

POINT Rounded(double x, double y) {
    POINT pt = {CQelPGraphicsManagerGDI::RoundToInt(x), CQelPGraphicsManagerGDI::RoundToInt(y)};
    return pt;
}

double Dist(const CQelPPoint& a, const CQelPPoint& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// A cubic Bezier flattened into about one point per unit of control-polygon
// length.
void AddBezierPoints(CArray<POINT, POINT>& pts, const CQelPPoint& p0, const CQelPPoint& p1, const CQelPPoint& p2,
                     const CQelPPoint& p3) {
    const double L = Dist(p1, p0) + Dist(p2, p1) + Dist(p3, p2);
    AddDistinct(pts, Rounded(p0.x, p0.y));
    if (L > 1.0) {
        for (int i = 1; i <= (int)L - 1; i++) {
            const double t = i / L, u = 1.0 - t;
            const double x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
            const double y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
            AddDistinct(pts, Rounded(x, y));
        }
    }
    AddDistinct(pts, Rounded(p3.x, p3.y));
}

// An arc segment flattened along its ellipse; FALSE for a zero radius.
BOOL AddArcPoints(CArray<POINT, POINT>& pts, const CQelPPoint& ptFrom, const CQelPArcSegment& arc) {
    double rx = arc.m_Radius.width, ry = arc.m_Radius.height;
    BOOL bLarge = arc.m_bIsLargeArc;
    const CQelPPoint c = arc.GetArcCenter(ptFrom, bLarge, rx, ry);
    if (rx <= 0.0 || ry <= 0.0) return FALSE;
    double s = NormalizeAngle2Pi(CQelPDrawManager::ComputeAngle(ptFrom.x - c.x, c.y - ptFrom.y));
    double e = NormalizeAngle2Pi(CQelPDrawManager::ComputeAngle(arc.m_Point.x - c.x, c.y - arc.m_Point.y));
    if (arc.m_bIsClockwise) {
        if (s < e) s += 2 * QelPi;
    } else if (e < s) {
        e += 2 * QelPi;
    }
    const int n = (int)((rx + ry) * QelPi);
    if (n > 0) {
        const double step = (e - s) / n;
        for (int k = 1; k <= n - 2; k++) {
            const double a = s + k * step;
            const double r =
                rx * ry / std::sqrt((ry * std::cos(a)) * (ry * std::cos(a)) + (rx * std::sin(a)) * (rx * std::sin(a)));
            AddDistinct(pts, Rounded(c.x + r * std::cos(a), c.y - r * std::sin(a)));
        }
    }
    // The end goes in truncated, like every corner point, but only when its
    // rounded position differs from the last flattened point.
    const POINT ptRounded = Rounded(arc.m_Point.x, arc.m_Point.y);
    const INT_PTR nLast = pts.GetSize() - 1;
    if (nLast < 0 || pts[nLast].x != ptRounded.x || pts[nLast].y != ptRounded.y) {
        const POINT ptEnd = {(int)arc.m_Point.x, (int)arc.m_Point.y};
        pts.Add(ptEnd);
    }
    return TRUE;
}

HRGN PolygonRegion(const CArray<POINT, POINT>& pts, BOOL bWinding) {
    if (pts.GetSize() == 0) return NULL;
    return ::CreatePolygonRgn(pts.GetData(), (int)pts.GetSize(), bWinding ? WINDING : ALTERNATE);
}

// Size of the alpha ramp of a gradient type; 0 x 0 for none.
CSize RampSize(int nType) {
    switch (nType) {
    case 0: return CSize(1, 1);
    case 2:
    case 6:
    case 17: return CSize(256, 1);
    case 1:
    case 5:
    case 18: return CSize(1, 256);
    default: return nType >= 3 && nType <= 15 ? CSize(255, 255) : CSize(0, 0);
    }
}

// The gradient position (0..255) of ramp pixel (x, y), y from the top.
BYTE RampValue(int nType, int x, int y) {
    switch (nType) {
    case 0: return 0;
    case 2:
    case 6:
    case 17: return (BYTE)(255 - x);
    case 1:
    case 5:
    case 18: return (BYTE)y;
    case 3:
    case 4: {
        // Type 4 truncates after the inversion: its values are not type 3's
        // mirrored.
        const int k = (nType == 3 ? y : 254 - y) + x;
        const double v = Clamp255(2.0 * std::floor(k / 2.0) * 255.0 / 509.0);
        return (BYTE)(nType == 3 ? (int)v : (int)(255.0 - v));
    }
    default: {
        const double oy = (nType == 7 || nType == 12 || nType == 13)   ? -63.75
                          : (nType == 9 || nType == 14 || nType == 15) ? 63.75
                                                                       : 0.0;
        const double ox = (nType == 10 || nType == 12 || nType == 14)   ? -63.75
                          : (nType == 11 || nType == 13 || nType == 15) ? 63.75
                                                                        : 0.0;
        const double i = y - 127.0, j = x - 127.0;
        const double d = (1.5 * (j - ox)) * (1.5 * (j - ox)) + (1.5 * (i - oy)) * (1.5 * (i - oy));
        return (BYTE)(int)(255.0 - Clamp255(255.0 * std::exp(-2.0 * d / (255.0 * 255.0))));
    }
    }
}

}  // namespace

BOOL CQelPGraphicsManagerGDI::IsForeign(const CQelPGraphicsResource& res) {
    CQelPGraphicsManager* pManager = res.GetManager();
    if (pManager == NULL || !IsLiveManager(pManager)) return FALSE;
    if (res.GetHandle() == NULL && res.GetHandle2() == NULL && res.GetHandle3() == NULL) return FALSE;
    return !pManager->IsKindOf(RUNTIME_CLASS(CQelPGraphicsManagerGDI));
}

// ---- brushes and pens -------------------------------------------------------------------

LPVOID CQelPGraphicsManagerGDI::CreateBrush(CQelPBrush& brush) {
    if (m_pParent != NULL) return m_pParent->CreateBrush(brush);
    if (IsForeign(brush)) return NULL;
    if (brush.GetHandle() != NULL && brush.GetManager() != NULL) {
        if (brush.GetPenWidth() == 0 && !IsPenHandle(brush.GetHandle())) return brush.GetHandle();
        DestroyBrush(brush);
    }
    HBRUSH hbr = ::CreateSolidBrush((COLORREF)brush.GetColor());
    AttachResource(&brush, this, hbr);
    return hbr;
}

HPEN CQelPGraphicsManagerGDI::GetPen(const CQelPBrush& brushIn, const CQelPStrokeStyle* pStrokeStyle,
                                     double lineWidth) {
    CQelPBrush& brush = const_cast<CQelPBrush&>(brushIn);
    if (IsForeign(brush)) return NULL;
    const int w = RoundToInt(lineWidth);
    const int nStyle = PenStyleOf(pStrokeStyle);
    if (brush.GetHandle() != NULL && brush.GetManager() != NULL && brush.GetPenWidth() == w &&
        brush.GetPenStyle() == nStyle && IsPenHandle(brush.GetHandle()))
        return (HPEN)brush.GetHandle();
    if (brush.GetManager() != NULL) DestroyBrush(brush);
    HPEN hPen = NULL;
    if (w > 1 && nStyle != PS_SOLID) {
        LOGBRUSH lb = {BS_SOLID, (COLORREF)brush.GetColor(), 0};
        hPen = ::ExtCreatePen(PS_GEOMETRIC | nStyle, w, &lb, 0, NULL);
    } else {
        hPen = ::CreatePen(nStyle, w, (COLORREF)brush.GetColor());
    }
    AttachResource(&brush, this, hPen);
    brush.SetPenCache(w, nStyle);
    return hPen;
}

BOOL CQelPGraphicsManagerGDI::DestroyBrush(CQelPBrush& brush) {
    if (brush.GetHandle() != NULL) ::DeleteObject((HGDIOBJ)brush.GetHandle());
    if (brush.GetHandle2() != NULL) ::DeleteObject((HGDIOBJ)brush.GetHandle2());
    if (brush.GetHandle3() != NULL) ::DeleteObject((HGDIOBJ)brush.GetHandle3());
    brush.GetImageList().Clear();
    brush.SetPenCache(0, 0);
    AttachResource(&brush, NULL, NULL);
    return TRUE;
}

// ---- fonts ---------------------------------------------------------------------------------

LPVOID CQelPGraphicsManagerGDI::CreateTextFormat(CQelPTextFormat& tf) {
    if (IsForeign(tf)) return NULL;
    if (tf.GetHandle() != NULL && tf.GetManager() != NULL) {
        if (!tf.IsRecreate()) return tf.GetHandle();
        DestroyTextFormat(tf);
        tf.SetRecreate(FALSE);
    }
    LOGFONT lf;
    memset(&lf, 0, sizeof(lf));
    if (tf.GetFontSize() == 0.0f && tf.GetFontFamily().IsEmpty())
        g_QelGlobalData.fontRegular.GetLogFont(&lf);
    else
        tf.ToLogFont(lf);
    HFONT hFont = ::CreateFontIndirect(&lf);
    AttachResource(&tf, this, hFont);
    return hFont;
}

BOOL CQelPGraphicsManagerGDI::DestroyTextFormat(CQelPTextFormat& tf) {
    if (tf.GetHandle() != NULL) ::DeleteObject((HGDIOBJ)tf.GetHandle());
    AttachResource(&tf, NULL, NULL);
    return TRUE;
}

// ---- regions -------------------------------------------------------------------------------

LPVOID CQelPGraphicsManagerGDI::CreateGeometry(CQelPGeometry& geometry) {
    if (IsForeign(geometry)) return NULL;
    if (geometry.GetHandle() != NULL && geometry.GetManager() != NULL) return geometry.GetHandle();

    HRGN hrgn = NULL;
    if (const CQelPRectangleGeometry* pRect = QEL_KIND_OF(CQelPRectangleGeometry, &geometry)) {
        const CQelPRect& r = pRect->GetRectangle();
        RECT rc = {RoundToInt(r.left), RoundToInt(r.top), RoundToInt(r.right), RoundToInt(r.bottom)};
        hrgn = ::CreateRectRgnIndirect(&rc);
    } else if (const CQelPEllipseGeometry* pEllipse = QEL_KIND_OF(CQelPEllipseGeometry, &geometry)) {
        const CQelPEllipse& e = pEllipse->GetEllipse();
        RECT rc = {(int)(e.point.x - e.radiusX), (int)(e.point.y - e.radiusY), (int)(e.point.x + e.radiusX),
                   (int)(e.point.y + e.radiusY)};
        hrgn = ::CreateEllipticRgnIndirect(&rc);
    } else if (const CQelPRoundedRectangleGeometry* pRound = QEL_KIND_OF(CQelPRoundedRectangleGeometry, &geometry)) {
        const CQelPRoundedRect& rr = pRound->GetRoundedRect();
        hrgn = ::CreateRoundRectRgn(RoundToInt(rr.rect.left), RoundToInt(rr.rect.top), RoundToInt(rr.rect.right),
                                    RoundToInt(rr.rect.bottom), RoundToInt(2 * rr.radiusX), RoundToInt(2 * rr.radiusY));
    } else if (const CQelPPolygonGeometry* pPolygon = QEL_KIND_OF(CQelPPolygonGeometry, &geometry)) {
        const CQelPPointsArray& src = pPolygon->GetPoints();
        if (pPolygon->IsClosed() && src.GetSize() > 0) {
            CArray<POINT, POINT> pts;
            for (INT_PTR i = 0; i < src.GetSize(); i++) pts.Add(Rounded(src[i].x, src[i].y));
            hrgn = PolygonRegion(pts, geometry.IsWinding());
        }
    } else if (const CQelPSplineGeometry* pSpline = QEL_KIND_OF(CQelPSplineGeometry, &geometry)) {
        const CQelPPointsArray& src = pSpline->GetPoints();
        const int nSegments = src.GetSize() > 0 ? (int)(src.GetSize() - 1) / 3 : 0;
        if (pSpline->IsClosed() && nSegments > 0) {
            CArray<POINT, POINT> pts;
            for (int s = 0; s < nSegments; s++)
                AddBezierPoints(pts, src[3 * s], src[3 * s + 1], src[3 * s + 2], src[3 * s + 3]);
            hrgn = PolygonRegion(pts, geometry.IsWinding());
        }
    } else if (const CQelPComplexGeometry* pComplex = QEL_KIND_OF(CQelPComplexGeometry, &geometry)) {
        const CObArray& segments = pComplex->GetSegments();
        if (segments.GetSize() > 0) {
            CArray<POINT, POINT> pts;
            CQelPPoint ptCur = pComplex->GetStart();
            POINT ptStart = {(int)ptCur.x, (int)ptCur.y};
            pts.Add(ptStart);
            BOOL bOk = TRUE;
            for (INT_PTR i = 0; i < segments.GetSize() && bOk; i++) {
                CObject* pSeg = segments[i];
                if (const CQelPLineSegment* pLine = QEL_KIND_OF(CQelPLineSegment, pSeg)) {
                    POINT pt = {(int)pLine->m_Point.x, (int)pLine->m_Point.y};
                    pts.Add(pt);
                    ptCur = pLine->m_Point;
                } else if (const CQelPBezierSegment* pBezier = QEL_KIND_OF(CQelPBezierSegment, pSeg)) {
                    AddBezierPoints(pts, ptCur, pBezier->m_Point1, pBezier->m_Point2, pBezier->m_Point3);
                    ptCur = pBezier->m_Point3;
                } else if (const CQelPArcSegment* pArc = QEL_KIND_OF(CQelPArcSegment, pSeg)) {
                    bOk = AddArcPoints(pts, ptCur, *pArc);
                    ptCur = pArc->m_Point;
                }
            }
            if (bOk) hrgn = PolygonRegion(pts, geometry.IsWinding());
        }
    }
    if (hrgn == NULL) return NULL;
    AttachResource(&geometry, this, hrgn);
    return hrgn;
}

BOOL CQelPGraphicsManagerGDI::DestroyGeometry(CQelPGeometry& geometry) {
    if (geometry.GetHandle() != NULL) ::DeleteObject((HGDIOBJ)geometry.GetHandle());
    AttachResource(&geometry, NULL, NULL);
    return TRUE;
}

void CQelPGraphicsManagerGDI::CombineGeometry(CQelPGeometry& geometryDest, const CQelPGeometry& geometrySrc1,
                                              const CQelPGeometry& geometrySrc2, int nCombineMode) {
    HRGN h1 = (HRGN)CreateGeometry(const_cast<CQelPGeometry&>(geometrySrc1));
    HRGN h2 = (HRGN)CreateGeometry(const_cast<CQelPGeometry&>(geometrySrc2));
    HRGN hNew = ::CreateRectRgn(0, 0, 1, 1);
    const int nResult = ::CombineRgn(hNew, h1, h2, nCombineMode);
    if (nResult == ERROR || nResult == NULLREGION) {
        ::DeleteObject(hNew);
        hNew = NULL;
    }
    geometryDest.Destroy(TRUE);
    if (hNew != NULL) AttachResource(&geometryDest, this, hNew);
}

void CQelPGraphicsManagerGDI::GetGeometryBoundingRect(const CQelPGeometry& geometry, CQelPRect& rect) {
    rect = CQelPRect();
    HRGN hrgn = (HRGN)CreateGeometry(const_cast<CQelPGeometry&>(geometry));
    RECT rc;
    if (hrgn != NULL && ::GetRgnBox(hrgn, &rc) != ERROR) rect = CQelPRect(rc);
}

// ---- images ------------------------------------------------------------------------------------

LPVOID CQelPGraphicsManagerGDI::CreateImage(CQelPImage& image) {
    if (IsForeign(image)) return NULL;
    if (image.GetHandle() != NULL && image.GetManager() != NULL) return image.GetHandle();

    CQelPToolBarImages* pImages = new CQelPToolBarImages;
    pImages->SetMapTo3DColors(image.IsMap3D());
    if (image.GetResourceID() != 0) {
        pImages->Load(image.GetResourceID());
    } else if (image.GetIcon() != NULL) {
        pImages->SetImageSize(image.GetIconSize());
        pImages->AddIcon(image.GetIcon(), image.IsAlphaIcon());
    } else if (image.GetBitmap() != NULL) {
        pImages->SetMapTo3DColors(FALSE);
        // A caller's 32-bit bitmap may carry straight alpha: let the strip check.
        pImages->SetPreMultiplyAutoCheck(TRUE);
        pImages->AddImage(image.GetBitmap(), TRUE);
    } else if (!image.GetPath().IsEmpty()) {
        pImages->LoadFromFile(image.GetPath());
    }
    pImages->SetSingleImage(FALSE);
    if ((image.GetEffect() != 1.0 || !image.GetColorTheme().IsEmpty()) && pImages->GetImageWell() != NULL)
        ApplyImageEffects(image, pImages->GetImageWell());
    ResizeImageList(*pImages, image.GetDestSize());
    AttachResource(&image, this, pImages);
    return pImages;
}

BOOL CQelPGraphicsManagerGDI::DestroyImage(CQelPImage& image) {
    delete (CQelPToolBarImages*)image.GetHandle();
    AttachResource(&image, NULL, NULL);
    return TRUE;
}

CQelPSize CQelPGraphicsManagerGDI::GetImageSize(CQelPImage& image) {
    CQelPToolBarImages* pImages = (CQelPToolBarImages*)CreateImage(image);
    if (pImages == NULL || pImages->GetImageWell() == NULL) return CQelPSize();
    const CSize size = pImages->GetImageSize();
    return CQelPSize(size.cx, size.cy);
}

BOOL CQelPGraphicsManagerGDI::CopyImage(CQelPImage& imageSrc, CQelPImage& imageDest, const CQelPRect& rectSrc) {
    CQelPToolBarImages* pSrc = (CQelPToolBarImages*)CreateImage(imageSrc);
    if (pSrc == NULL) return FALSE;
    // A part outside the source fails before anything changes: the destination
    // keeps its picture.
    CRect rect;
    if (!rectSrc.IsRectEmpty()) {
        const CSize sizeSrc = pSrc->GetImageSize();
        if (!rect.IntersectRect((CRect)rectSrc, CRect(0, 0, sizeSrc.cx, sizeSrc.cy))) return FALSE;
    }
    if (imageDest.GetHandle() != NULL) {
        delete (CQelPToolBarImages*)imageDest.GetHandle();
        AttachResource(&imageDest, NULL, NULL);
    }
    CQelPToolBarImages* pDest = new CQelPToolBarImages;
    if (rectSrc.IsRectEmpty()) {
        pSrc->CopyTo(*pDest);
    } else {
        // A strip with alpha is copied into a 32-bit DIB section, where the
        // blend leaves each pixel's alpha (a device bitmap may keep 0 there and
        // the copy would then draw as fully transparent).
        HBITMAP hbmp = NULL;
        if (pSrc->GetBitsPerPixel() == 32) {
            hbmp = CQelPDrawManager::CreateBitmap32(CSize(rect.Width(), -rect.Height()), NULL);
        } else {
            HDC hdcScreen = ::GetDC(NULL);
            hbmp = ::CreateCompatibleBitmap(hdcScreen, rect.Width(), rect.Height());
            ::ReleaseDC(NULL, hdcScreen);
        }
        CDC dc;
        dc.Attach(::CreateCompatibleDC(NULL));
        HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hbmp);
        RECT rcAll = {0, 0, rect.Width(), rect.Height()};
        ::FillRect(dc.GetSafeHdc(), &rcAll, (HBRUSH)::GetStockObject(BLACK_BRUSH));
        pSrc->DrawEx(&dc, CRect(rcAll), 0, 0, 0, rect, 255);
        ::SelectObject(dc.GetSafeHdc(), hOld);
        dc.DeleteDC();
        pDest->AddImage(hbmp, TRUE);
        pDest->SetSingleImage(FALSE);
        ::DeleteObject(hbmp);
    }
    AttachResource(&imageDest, this, pDest);
    return TRUE;
}

BOOL CQelPGraphicsManagerGDI::ResizeImageList(CQelPToolBarImages& images, const CQelPSize& size) {
    const CSize sizeNew((int)size.width, (int)size.height);
    if (sizeNew.cx == 0 || sizeNew.cy == 0 || images.GetImageSize() == sizeNew) return TRUE;
    if (images.GetImageWell() == NULL) return FALSE;
    HBITMAP hbmp = images.GetBitsPerPixel() == 32 ? CQelPDrawManager::CreateBitmap32(sizeNew, NULL)
                                                  : CQelPDrawManager::CreateBitmap24(sizeNew, NULL);
    if (hbmp == NULL) return FALSE;
    CDC dc;
    dc.Attach(::CreateCompatibleDC(NULL));
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hbmp);
    RECT rc = {0, 0, sizeNew.cx, sizeNew.cy};
    ::FillRect(dc.GetSafeHdc(), &rc, (HBRUSH)::GetStockObject(BLACK_BRUSH));
    const int nOldMode = ::SetStretchBltMode(dc.GetSafeHdc(), HALFTONE);
    images.DrawEx(&dc, CRect(rc), 0, 3, 3, CRect(0, 0, 0, 0), 255);
    ::SetStretchBltMode(dc.GetSafeHdc(), nOldMode);
    ::SelectObject(dc.GetSafeHdc(), hOld);
    dc.DeleteDC();
    images.Clear();
    images.AddImage(hbmp, TRUE);
    images.SetSingleImage(FALSE);
    ::DeleteObject(hbmp);
    return TRUE;
}

// ---- fills -----------------------------------------------------------------------------------------

void CQelPGraphicsManagerGDI::FillRectangle(const CQelPRect& rect, const CQelPBrush& brush) {
    if (brush.GetGradientType() == CQelPBrush::GradientBevel) {
        DrawBeveledRectangle(rect, brush, brush.GetBevelSize(), FALSE);
        return;
    }
    if (!m_rectGradient.IsRectEmpty() && brush.GetGradientType() != 0 && m_pDrawDC != NULL) {
        // One gradient laid over the composite's rectangle, seen through this part.
        HDC hdc = m_pDrawDC->GetSafeHdc();
        const int nSaved = ::SaveDC(hdc);
        ::IntersectClipRect(hdc, (int)rect.left, (int)rect.top, (int)rect.right, (int)rect.bottom);
        DoFillRect((CRect)m_rectGradient, brush);
        ::RestoreDC(hdc, nSaved);
        return;
    }
    DoFillRect((CRect)rect, brush);
}

void CQelPGraphicsManagerGDI::DoFillRect(const CRect& rect, const CQelPBrush& brushIn) {
    if (rect.Width() == 0 || rect.Height() == 0 || !InPass() || brushIn.IsEmpty()) return;
    CQelPBrush& brush = const_cast<CQelPBrush&>(brushIn);

    if (!brush.GetImage().IsEmpty()) {
        CQelPImage& image = brush.GetImage();
        const CQelPSize size = image.GetSize(this);
        const int w = (int)size.width, h = (int)size.height;
        if (w <= 0 || h <= 0) return;
        for (int y = rect.top; y <= rect.bottom; y += h) {
            for (int x = rect.left; x <= rect.right; x += w) {
                const int cw = std::min(w, (int)rect.right - x), ch = std::min(h, (int)rect.bottom - y);
                if (cw <= 0 || ch <= 0) continue;
                DrawImage(image, CQelPPoint(x, y), CQelPSize(cw, ch), brush.GetOpacity(), FALSE,
                          CQelPRect(0, 0, cw, ch));
            }
        }
        return;
    }

    const int nType = brush.GetGradientType();
    const BOOL bTransparent =
        brush.GetOpacity() < 1.0 || brush.GetColor().a < 1.0 || (nType != 0 && brush.GetGradientColor().a < 1.0);
    if ((m_bAlphaTarget || (m_bTransparency && bTransparent)) && FillRectTransparent(rect, brush)) return;

    const COLORREF c1 = (COLORREF)brush.GetColor(), c2 = (COLORREF)brush.GetGradientColor();
    if (c1 == c2 || nType == 0 || nType == CQelPBrush::GradientBevel) {
        RECT rc = rect;
        ::FillRect(m_pDrawDC->GetSafeHdc(), &rc, (HBRUSH)CreateBrush(brush));
        return;
    }

    // Radial types become linear or diagonal ones, some with the colours swapped.
    struct Replacement {
        int nType;
        BOOL bSwap;
    };
    static const Replacement kRadial[] = {
        {3, FALSE}, {5, TRUE}, {3, TRUE}, {2, TRUE}, {2, FALSE}, {3, FALSE}, {4, FALSE}, {4, TRUE}, {3, TRUE},
    };  // types 7 .. 15
    COLORREF F = c1, S = c2;
    int nDraw = nType;
    if (nType >= 7 && nType <= 15) {
        nDraw = kRadial[nType - 7].nType;
        if (kRadial[nType - 7].bSwap) std::swap(F, S);
    }
    const auto angleOf = [](double dx, double dy) {
        return (int)NormalizeAngle360(CQelPDrawManager::ComputeAngle(dx, dy) * 180.0 / QelPi);
    };
    switch (nDraw) {
    case 1: m_pDM->FillGradient(rect, F, S, TRUE, 0, 0); break;
    case 2: m_pDM->FillGradient(rect, F, S, FALSE, 0, 0); break;
    case 3: m_pDM->FillGradientByAngle(rect, S, F, angleOf(rect.right - rect.left, rect.top - rect.bottom)); break;
    case 4: m_pDM->FillGradientByAngle(rect, F, S, angleOf(rect.right - rect.left, rect.bottom - rect.top)); break;
    case 5: m_pDM->FillSplitGradient(rect, F, S, S, F, TRUE, 50); break;
    case 6: m_pDM->FillSplitGradient(rect, S, F, F, S, FALSE, 50); break;
    case 17: {
        const COLORREF hl = (COLORREF)brush.GetBandHighlightColor();
        m_pDM->FillSplitGradient(rect, c1, hl, hl, c1, FALSE, 50);
        break;
    }
    case 18: {
        const COLORREF hl = (COLORREF)brush.GetBandHighlightColor();
        m_pDM->FillSplitGradient(rect, hl, c1, c1, hl, TRUE, 50);
        break;
    }
    default: break;
    }
}

BOOL CQelPGraphicsManagerGDI::FillRectTransparent(const CRect& rect, CQelPBrush& brush) {
    CQelPToolBarImages& images = brush.GetImageList();
    if (images.GetImageWell() == NULL) PrepareTransparentBrushImage(brush);
    if (images.GetImageWell() == NULL) return FALSE;
    HDC hdc = m_pDrawDC->GetSafeHdc();
    const int nOldMode = ::SetStretchBltMode(hdc, HALFTONE);
    const BYTE alpha = (BYTE)std::max(0, std::min(255, (int)(brush.GetOpacity() * 255.0)));
    images.DrawEx(m_pDrawDC, rect, 0, 3, 3, CRect(0, 0, 0, 0), alpha, FALSE);
    ::SetStretchBltMode(hdc, nOldMode);
    return TRUE;
}

// The brush's gradient as a 32-bit premultiplied image: an 8-bit ramp of
// gradient positions whose palette holds the premultiplied stop colours,
// copied into 32 bits, with each pixel's alpha taken from the alpha curve at
// the ramp value under it.
BOOL CQelPGraphicsManagerGDI::PrepareTransparentBrushImage(CQelPBrush& brush) {
    CQelPToolBarImages& images = brush.GetImageList();
    images.Clear();
    const int nType = brush.GetGradientType();
    const CSize size = RampSize(nType);
    if (size.cx == 0) return FALSE;

    QelColorCurves curves(256);
    CQelPTransferFunction alphaCurve;
    alphaCurve.SetInput(0, 255, 1.0);
    for (const CQelPBrush::GradientStop& stop : brush.GetGradientStops()) {
        const double x = (int)Clamp255(stop.pos * 255.0);
        const double A = (int)Clamp255(stop.clr.a * 255.0);
        curves.m_curveRed.AddPoint(x, Clamp255(stop.clr.r * A));
        curves.m_curveGreen.AddPoint(x, Clamp255(stop.clr.g * A));
        curves.m_curveBlue.AddPoint(x, Clamp255(stop.clr.b * A));
        alphaCurve.AddPoint(x, A);
    }
    if (!curves.BuildPalette() || curves.Palette() == NULL) return FALSE;
    std::vector<double> alphas;
    alphaCurve.Calculate(alphas);
    if (alphas.size() < 256) return FALSE;

    // The 8-bit ramp, top-down.
    struct {
        BITMAPINFOHEADER bmih;
        RGBQUAD colors[256];
    } bmi;
    memset(&bmi, 0, sizeof(bmi));
    bmi.bmih.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmih.biWidth = size.cx;
    bmi.bmih.biHeight = -size.cy;
    bmi.bmih.biPlanes = 1;
    bmi.bmih.biBitCount = 8;
    bmi.bmih.biCompression = BI_RGB;
    bmi.bmih.biClrUsed = 256;
    memcpy(bmi.colors, curves.Palette(), sizeof(bmi.colors));
    BYTE* pRamp = NULL;
    HBITMAP hRamp = ::CreateDIBSection(NULL, (BITMAPINFO*)&bmi, DIB_RGB_COLORS, (void**)&pRamp, NULL, 0);
    if (hRamp == NULL || pRamp == NULL) return FALSE;
    const int nStride = (size.cx + 3) & ~3;
    for (int y = 0; y < size.cy; y++)
        for (int x = 0; x < size.cx; x++) pRamp[y * nStride + x] = RampValue(nType, x, y);
    ::GdiFlush();

    DWORD* pBits = NULL;
    HBITMAP hbmp = CQelPDrawManager::CreateBitmap32(CSize(size.cx, -size.cy), (void**)&pBits);
    if (hbmp == NULL || pBits == NULL) {
        ::DeleteObject(hRamp);
        return FALSE;
    }
    HDC hdcSrc = ::CreateCompatibleDC(NULL), hdcDst = ::CreateCompatibleDC(NULL);
    HGDIOBJ hOldSrc = ::SelectObject(hdcSrc, hRamp), hOldDst = ::SelectObject(hdcDst, hbmp);
    ::BitBlt(hdcDst, 0, 0, size.cx, size.cy, hdcSrc, 0, 0, SRCCOPY);
    ::SelectObject(hdcSrc, hOldSrc);
    ::SelectObject(hdcDst, hOldDst);
    ::DeleteDC(hdcSrc);
    ::DeleteDC(hdcDst);
    ::GdiFlush();
    for (int y = 0; y < size.cy; y++) {
        for (int x = 0; x < size.cx; x++) {
            const BYTE a = (BYTE)(int)Clamp255(alphas[pRamp[y * nStride + x]]);
            DWORD& px = pBits[y * size.cx + x];
            px = (px & 0x00FFFFFF) | ((DWORD)a << 24);
        }
    }
    ::DeleteObject(hRamp);
    images.AddImage(hbmp, TRUE);
    images.SetSingleImage(FALSE);
    ::DeleteObject(hbmp);

    // Listed here (keeping any handle it has) so that the cleanup clears the strip.
    AttachResource(&brush, this, brush.GetHandle(), brush.GetHandle2(), brush.GetHandle3());
    return images.GetImageWell() != NULL;
}

void CQelPGraphicsManagerGDI::FillClipped(const CQelPGeometry& geometry, const CRect& rectFill,
                                          const CQelPBrush& brush) {
    HDC hdc = m_pDrawDC->GetSafeHdc();
    const int nSaved = ::SaveDC(hdc);
    SetClipArea(geometry, RGN_AND);
    const BOOL bGradient = brush.GetGradientType() != 0 && brush.GetImage().IsEmpty();
    DoFillRect(bGradient && !m_rectGradient.IsRectEmpty() ? (CRect)m_rectGradient : rectFill, brush);
    ReleaseClipArea();
    ::RestoreDC(hdc, nSaved);
}

// A bevelled shape: the whole shape as a diagonal dark-to-light rim, then the
// face inset by the bevel width as a top-to-bottom gradient.
void CQelPGraphicsManagerGDI::FillBevelShape(BOOL bEllipse, const CQelPRoundedRect& shape, const CQelPBrush& brush) {
    CQelPColor clrLight, clrDark;
    const double n = MakeBevelColors(brush.GetColor(), clrLight, clrDark);
    CQelPBrush brRim(clrDark, clrLight, CQelPBrush::GradientDiagonalTopLeft, brush.GetOpacity());
    CQelPBrush brFace(brush.GetColor(), clrLight, CQelPBrush::GradientTopBottom, brush.GetOpacity());
    if (bEllipse) {
        const CQelPEllipse e(shape.rect);
        FillEllipse(e, brRim);
        FillEllipse(CQelPEllipse(e.point, e.radiusX - n, e.radiusY - n), brFace);
        return;
    }
    FillRoundedRectangle(shape, brRim);
    const CQelPRect inner(shape.rect.left + n, shape.rect.top + n, shape.rect.right - n, shape.rect.bottom - n);
    FillRoundedRectangle(CQelPRoundedRect(inner, shape.radiusX - n / 2.0, shape.radiusY - n / 2.0), brFace);
}

void CQelPGraphicsManagerGDI::FillEllipse(const CQelPEllipse& ellipse, const CQelPBrush& brush) {
    if (!InPass() || brush.IsEmpty()) return;
    const CRect rect((int)(ellipse.point.x - ellipse.radiusX), (int)(ellipse.point.y - ellipse.radiusY),
                     (int)(ellipse.point.x + ellipse.radiusX), (int)(ellipse.point.y + ellipse.radiusY));
    const int nType = brush.GetGradientType();
    if (brush.GetImage().IsEmpty() && nType == 0 && (brush.GetOpacity() == 1.0 || !m_bTransparency)) {
        m_pDM->DrawEllipse(rect, (COLORREF)brush.GetColor(), QelNoColor);
        return;
    }
    if (nType == CQelPBrush::GradientBevel) {
        FillBevelShape(TRUE, CQelPRoundedRect(ellipse.GetRect(), 0, 0), brush);
        return;
    }
    CQelPEllipseGeometry geometry(ellipse);
    FillClipped(geometry, rect, brush);
}

void CQelPGraphicsManagerGDI::FillRoundedRectangle(const CQelPRoundedRect& rr, const CQelPBrush& brush) {
    if (!InPass() || brush.IsEmpty()) return;
    if (brush.GetGradientType() == CQelPBrush::GradientBevel) {
        FillBevelShape(FALSE, rr, brush);
        return;
    }
    CQelPRoundedRectangleGeometry geometry(rr);
    FillClipped(geometry, (CRect)rr.rect, brush);
}

void CQelPGraphicsManagerGDI::FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush) {
    if (!InPass() || brush.IsEmpty()) return;
    const CQelPPolygonGeometry* pPolygon = QEL_KIND_OF(CQelPPolygonGeometry, &geometry);
    if (pPolygon != NULL && !pPolygon->IsClosed()) return;
    HRGN hrgn = (HRGN)CreateGeometry(const_cast<CQelPGeometry&>(geometry));
    if (hrgn == NULL) return;
    RECT rcBox;
    ::GetRgnBox(hrgn, &rcBox);
    HDC hdc = m_pDrawDC->GetSafeHdc();
    const int nSaved = ::SaveDC(hdc);
    SetClipArea(geometry, RGN_AND);
    if (brush.GetGradientType() == CQelPBrush::GradientBevel)
        DoFillRect(CRect(rcBox), brush);
    else
        FillRectangle(CQelPRect(rcBox), brush);
    ReleaseClipArea();
    ::RestoreDC(hdc, nSaved);
}
