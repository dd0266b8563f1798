// The Direct2D graphics manager's resources: brushes with their gradient
// layout, stroke styles, geometries, text formats (with the font-substitute
// rule) and images through WIC.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <d2d1.h>
#include <dwrite.h>
#include <vector>
#include <wincodec.h>

#include "CQelPDrawManager.h"
#include "CQelPGraphicsManagerD2D.h"
#include "CQelPGraphicsManagerD2DInternal.h"
#include "QelGlobalData.h"

namespace {

D2D1_BRUSH_PROPERTIES BrushProps(const CQelPBrush& brush) {
    D2D1_BRUSH_PROPERTIES p;
    p.opacity = (FLOAT)brush.GetOpacity();
    p.transform._11 = 1.0f;
    p.transform._12 = 0.0f;
    p.transform._21 = 0.0f;
    p.transform._22 = 1.0f;
    p.transform._31 = 0.0f;
    p.transform._32 = 0.0f;
    return p;
}

BOOL IsLinearType(int t) { return (t >= 1 && t <= 6) || (t >= 16 && t <= 18); }

BOOL IsRadialType(int t) { return t >= 7 && t <= 15; }

// Where a segment of a complex geometry ends.
CQelPPoint SegmentEnd(CObject* pSeg, const CQelPPoint& ptFrom) {
    if (pSeg->IsKindOf(RUNTIME_CLASS(CQelPLineSegment))) return ((CQelPLineSegment*)pSeg)->m_Point;
    if (pSeg->IsKindOf(RUNTIME_CLASS(CQelPBezierSegment))) return ((CQelPBezierSegment*)pSeg)->m_Point3;
    if (pSeg->IsKindOf(RUNTIME_CLASS(CQelPArcSegment))) return ((CQelPArcSegment*)pSeg)->m_Point;
    return ptFrom;
}

}  // namespace

// An unrotated arc goes to the sink as cubic Bezier pieces of at most a
// quarter turn each (the usual 4/3 tan(angle / 4) handles): Wine's Direct2D
// takes an arc segment as a straight line to its end, and the pieces give
// the same curve on every Direct2D. A rotated arc stays an arc segment.
void CQelPGraphicsManagerD2D::AddArcToSink(ID2D1GeometrySink* pSink, const CQelPPoint& ptFrom,
                                           const CQelPArcSegment& arc) const {
    double rx = arc.m_Radius.width, ry = arc.m_Radius.height;
    BOOL bLarge = arc.m_bIsLargeArc;
    const CQelPPoint c = arc.GetArcCenter(ptFrom, bLarge, rx, ry);
    if (arc.m_dblRotation != 0.0 || rx <= 0.0 || ry <= 0.0) {
        D2D1_ARC_SEGMENT as;
        as.point = Pt(arc.m_Point);
        as.size.width = (FLOAT)arc.m_Radius.width;
        as.size.height = (FLOAT)arc.m_Radius.height;
        as.rotationAngle = (FLOAT)arc.m_dblRotation;
        as.sweepDirection =
            arc.m_bIsClockwise ? D2D1_SWEEP_DIRECTION_CLOCKWISE : D2D1_SWEEP_DIRECTION_COUNTER_CLOCKWISE;
        as.arcSize = arc.m_bIsLargeArc ? D2D1_ARC_SIZE_LARGE : D2D1_ARC_SIZE_SMALL;
        pSink->AddArc(&as);
        return;
    }
    // The ellipse's own angles, counted upwards: a clockwise arc on the
    // screen runs to smaller angles.
    const double s = std::atan2((c.y - ptFrom.y) / ry, (ptFrom.x - c.x) / rx);
    double e = std::atan2((c.y - arc.m_Point.y) / ry, (arc.m_Point.x - c.x) / rx);
    if (arc.m_bIsClockwise) {
        while (e > s) e -= 2.0 * QelPi;
    } else {
        while (e < s) e += 2.0 * QelPi;
    }
    const int n = std::max(1, (int)std::ceil(std::fabs(e - s) / (QelPi / 2.0) - 1e-9));
    const double d = (e - s) / n;
    const double k = 4.0 / 3.0 * std::tan(d / 4.0);
    for (int i = 0; i < n; i++) {
        const double t1 = s + i * d, t2 = t1 + d;
        const CQelPPoint p0(c.x + rx * std::cos(t1), c.y - ry * std::sin(t1));
        const CQelPPoint p3 = i == n - 1 ? arc.m_Point : CQelPPoint(c.x + rx * std::cos(t2), c.y - ry * std::sin(t2));
        const CQelPPoint p1(p0.x - k * rx * std::sin(t1), p0.y - k * ry * std::cos(t1));
        const CQelPPoint p2(p3.x + k * rx * std::sin(t2), p3.y + k * ry * std::cos(t2));
        D2D1_BEZIER_SEGMENT bs = {Pt(p1), Pt(p2), Pt(p3)};
        pSink->AddBezier(&bs);
    }
}

BOOL CQelPGraphicsManagerD2D::IsSameRoot(const CQelPGraphicsResource& res) {
    CQelPGraphicsManager* pManager = res.GetManager();
    if (pManager == NULL) return TRUE;
    if (!IsLiveManager(pManager)) return FALSE;
    return pManager->GetRoot() == GetRoot();
}

void CQelPGraphicsManagerD2D::ReleaseHandles(CQelPGraphicsResource& res) {
    if (GetD2DFactory() != NULL) {
        LPVOID handles[3] = {res.GetHandle(), res.GetHandle2(), res.GetHandle3()};
        for (LPVOID h : handles) {
            if (h != NULL) ((IUnknown*)h)->Release();
        }
    }
    AttachResource(&res, NULL, NULL);
}

// ---- brushes -----------------------------------------------------------------------------

LPVOID CQelPGraphicsManagerD2D::CreateBrush(CQelPBrush& brushIn) {
    if (m_pParent != NULL) return m_pParent->CreateBrush(brushIn);
    if (m_pDCRenderTarget == NULL) return NULL;
    CQelPBrush& brush = m_bShadow ? m_brShadow : brushIn;
    if (brush.GetHandle() != NULL) return IsSameRoot(brush) ? brush.GetHandle() : NULL;

    const D2D1_BRUSH_PROPERTIES props = BrushProps(brush);
    ID2D1Brush* pResult = NULL;
    const int type = brush.GetGradientType();
    if (!brush.GetImage().IsEmpty()) {
        ID2D1Bitmap* pBitmap = (ID2D1Bitmap*)CreateImage(brush.GetImage());
        D2D1_BITMAP_BRUSH_PROPERTIES bp = {D2D1_EXTEND_MODE_WRAP, D2D1_EXTEND_MODE_WRAP,
                                           D2D1_BITMAP_INTERPOLATION_MODE_LINEAR};
        ID2D1BitmapBrush* p = NULL;
        if (pBitmap != NULL && SUCCEEDED(m_pDCRenderTarget->CreateBitmapBrush(pBitmap, &bp, &props, &p)) && p != NULL) {
            AttachResource(&brush, this, p);
            return p;
        }
        // Without the picture the brush is made from its colours.
    }
    if (type == 16) {
        CQelPColor clrLight, clrDark;
        MakeBevelColors(brush.GetColor(), clrLight, clrDark);
        const double opacity = brush.GetOpacity();
        CQelPBrush a(brush.GetColor(), CQelPColor(1.0, 1.0, 1.0), CQelPBrush::GradientTopBottom, opacity);
        CQelPBrush b(clrDark, brush.GetColor(), CQelPBrush::GradientTopBottom, opacity);
        CQelPBrush c(clrDark, clrLight, CQelPBrush::GradientDiagonalTopLeft, opacity);
        LPVOID ha = CreateBrush(a);
        LPVOID hb = CreateBrush(b);
        LPVOID hc = CreateBrush(c);
        // The three interfaces pass to the bevel brush; the temporaries keep none.
        AttachResource(&a, NULL, NULL);
        AttachResource(&b, NULL, NULL);
        AttachResource(&c, NULL, NULL);
        if (ha == NULL || hb == NULL || hc == NULL) {
            for (LPVOID h : {ha, hb, hc})
                if (h != NULL) ((IUnknown*)h)->Release();
            return NULL;
        }
        AttachResource(&brush, this, ha, hb, hc);
        return ha;
    }
    if (type == 0) {
        ID2D1SolidColorBrush* p = NULL;
        D2D1_COLOR_F c = QelD2DColor(brush.GetColor());
        if (SUCCEEDED(m_pDCRenderTarget->CreateSolidColorBrush(&c, &props, &p))) pResult = p;
    } else if ((IsLinearType(type) && type != 16) || IsRadialType(type)) {
        std::vector<D2D1_GRADIENT_STOP> d2dStops;
        for (const CQelPBrush::GradientStop& s : brush.GetGradientStops()) {
            D2D1_GRADIENT_STOP g;
            g.position = (FLOAT)s.pos;
            g.color = QelD2DColor(s.clr);
            d2dStops.push_back(g);
        }
        ID2D1GradientStopCollection* pStops = NULL;
        if (SUCCEEDED(m_pDCRenderTarget->CreateGradientStopCollection(
                d2dStops.data(), (UINT32)d2dStops.size(), D2D1_GAMMA_2_2, D2D1_EXTEND_MODE_CLAMP, &pStops))) {
            if (IsRadialType(type)) {
                D2D1_RADIAL_GRADIENT_BRUSH_PROPERTIES rp;
                rp.center.x = rp.center.y = 0.0f;
                rp.gradientOriginOffset.x = rp.gradientOriginOffset.y = 0.0f;
                rp.radiusX = rp.radiusY = 10.0f;
                ID2D1RadialGradientBrush* p = NULL;
                if (SUCCEEDED(m_pDCRenderTarget->CreateRadialGradientBrush(&rp, &props, pStops, &p))) pResult = p;
            } else {
                D2D1_LINEAR_GRADIENT_BRUSH_PROPERTIES lp;
                lp.startPoint.x = lp.startPoint.y = 0.0f;
                lp.endPoint.x = lp.endPoint.y = 0.0f;
                ID2D1LinearGradientBrush* p = NULL;
                if (SUCCEEDED(m_pDCRenderTarget->CreateLinearGradientBrush(&lp, &props, pStops, &p))) pResult = p;
            }
            pStops->Release();
        }
    }
    if (pResult == NULL) return NULL;
    AttachResource(&brush, this, pResult);
    return pResult;
}

BOOL CQelPGraphicsManagerD2D::DestroyBrush(CQelPBrush& brush) {
    ReleaseHandles(brush);
    return TRUE;
}

BOOL CQelPGraphicsManagerD2D::SetBrushOpacity(CQelPBrush& brush) {
    if (GetD2DFactory() == NULL) return TRUE;
    LPVOID handles[3] = {brush.GetHandle(), brush.GetHandle2(), brush.GetHandle3()};
    for (LPVOID h : handles) {
        if (h != NULL) ((ID2D1Brush*)h)->SetOpacity((FLOAT)brush.GetOpacity());
    }
    return TRUE;
}

// A brush with a texture image is realised as a bitmap brush, whatever
// gradient type it also carries, unless its picture could not be made (then
// it is built from its colours). The layout asks the interface itself, since
// a gradient's setters called through a bitmap brush would land in other
// slots of its table.
static BOOL IsBitmapBrush(const CQelPBrush& brush, ID2D1Brush* pBrush) {
    if (brush.GetImage().IsEmpty()) return FALSE;
    ID2D1BitmapBrush* pBitmapBrush = NULL;
    if (FAILED(pBrush->QueryInterface(__uuidof(ID2D1BitmapBrush), (void**)&pBitmapBrush)) || pBitmapBrush == NULL)
        return FALSE;
    pBitmapBrush->Release();
    return TRUE;
}

ID2D1Brush* CQelPGraphicsManagerD2D::PrepareBrushForRect(const CQelPBrush& brush, const CQelPRect& rectIn) {
    ID2D1Brush* pBrush = (ID2D1Brush*)CreateBrush(const_cast<CQelPBrush&>(brush));
    if (pBrush == NULL || m_bShadow) return pBrush;
    const CQelPRect rect = m_rectGradient.IsRectEmpty() ? rectIn : m_rectGradient;
    const int type = brush.GetGradientType();
    if (IsBitmapBrush(brush, pBrush)) {
        // A texture starts at the shape's corner; a watermark stays put.
        if (!brush.IsWaterMark()) {
            D2D1_POINT_2F lt = Pt(CQelPPoint(rect.left, rect.top));
            D2D1_MATRIX_3X2_F m = {1.0f, 0.0f, 0.0f, 1.0f, lt.x, lt.y};
            pBrush->SetTransform(&m);
        }
        return pBrush;
    }
    const double cx = rect.CenterPoint().x, cy = rect.CenterPoint().y;
    const double w = rect.Width(), h = rect.Height();
    CQelPPoint start, end;
    switch (type) {
    case 1:
    case 5:
    case 18:
        start = CQelPPoint(cx, rect.top);
        end = CQelPPoint(cx, rect.bottom);
        break;
    case 2:
    case 6:
    case 17:
        start = CQelPPoint(rect.right, cy);
        end = CQelPPoint(rect.left, cy);
        break;
    case 3:
        start = CQelPPoint(rect.left, rect.top);
        end = CQelPPoint(rect.right, rect.bottom);
        break;
    case 4:
        start = CQelPPoint(rect.right, rect.top);
        end = CQelPPoint(rect.left, rect.bottom);
        break;
    default:
        if (IsRadialType(type)) {
            ID2D1RadialGradientBrush* p = (ID2D1RadialGradientBrush*)pBrush;
            D2D1_POINT_2F c = Pt(CQelPPoint(cx, cy));
            p->SetCenter(c);
            p->SetRadiusX((FLOAT)(2.0 * w / 3.0));
            p->SetRadiusY((FLOAT)(2.0 * h / 3.0));
            double ox = 0.0, oy = 0.0;
            if (type == 10 || type == 12 || type == 14)
                ox = -w / 4.0;
            else if (type == 11 || type == 13 || type == 15)
                ox = w / 4.0;
            if (type == 7 || type == 12 || type == 13)
                oy = -h / 4.0;
            else if (type == 9 || type == 14 || type == 15)
                oy = h / 4.0;
            D2D1_POINT_2F o = {(FLOAT)ox, (FLOAT)oy};
            p->SetGradientOriginOffset(o);
        }
        return pBrush;
    }
    ID2D1LinearGradientBrush* p = (ID2D1LinearGradientBrush*)pBrush;
    p->SetStartPoint(Pt(start));
    p->SetEndPoint(Pt(end));
    return pBrush;
}

ID2D1Brush* CQelPGraphicsManagerD2D::PrepareBrushForLine(const CQelPBrush& brush, const CQelPPoint& pt1,
                                                         const CQelPPoint& pt2) {
    // Unlike a rectangle's, a line's gradient is laid out in the shadow pass
    // as well, along the line moved by the shadow offset; the brush realised
    // there is the shadow brush, whose kind decides the layout.
    ID2D1Brush* pBrush = (ID2D1Brush*)CreateBrush(const_cast<CQelPBrush&>(brush));
    if (pBrush == NULL) return pBrush;
    const CQelPBrush& used = m_bShadow ? m_brShadow : brush;
    if (IsBitmapBrush(used, pBrush)) {
        if (!used.IsWaterMark()) {
            D2D1_POINT_2F p = Pt(pt1);
            D2D1_MATRIX_3X2_F m = {1.0f, 0.0f, 0.0f, 1.0f, p.x, p.y};
            pBrush->SetTransform(&m);
        }
    } else if (IsLinearType(used.GetGradientType())) {
        ((ID2D1LinearGradientBrush*)pBrush)->SetStartPoint(Pt(pt1));
        ((ID2D1LinearGradientBrush*)pBrush)->SetEndPoint(Pt(pt2));
    }
    return pBrush;
}

// ---- stroke styles ----------------------------------------------------------------------

ID2D1StrokeStyle* CQelPGraphicsManagerD2D::GetStrokeStyleFor(const CQelPStrokeStyle* pStyle, double lineWidth) {
    if (pStyle == NULL || pStyle->IsEmpty() || (pStyle->GetDashStyle() == 0 && lineWidth <= 2.5)) return NULL;
    return (ID2D1StrokeStyle*)CreateStrokeStyle(const_cast<CQelPStrokeStyle&>(*pStyle));
}

LPVOID CQelPGraphicsManagerD2D::CreateStrokeStyle(CQelPStrokeStyle& style) {
    if (m_pParent != NULL) return m_pParent->CreateStrokeStyle(style);
    if (GetD2DFactory() == NULL) return NULL;
    if (style.GetHandle() != NULL) return IsSameRoot(style) ? style.GetHandle() : NULL;
    D2D1_STROKE_STYLE_PROPERTIES props;
    props.startCap = (D2D1_CAP_STYLE)style.GetStartCap();
    props.endCap = (D2D1_CAP_STYLE)style.GetEndCap();
    props.dashCap = (D2D1_CAP_STYLE)style.GetDashCap();
    props.lineJoin = (D2D1_LINE_JOIN)style.GetLineJoin();
    props.miterLimit = style.GetMiterLimit();
    props.dashStyle = (D2D1_DASH_STYLE)style.GetDashStyle();
    props.dashOffset = style.GetDashOffset();
    const CArray<FLOAT, FLOAT>& dashes = style.GetDashes();
    ID2D1StrokeStyle* p = NULL;
    if (FAILED(GetD2DFactory()->CreateStrokeStyle(&props, dashes.GetSize() > 0 ? dashes.GetData() : NULL,
                                                  (UINT32)dashes.GetSize(), &p)))
        return NULL;
    AttachResource(&style, this, p);
    return p;
}

BOOL CQelPGraphicsManagerD2D::DestroyStrokeStyle(CQelPStrokeStyle& style) {
    ReleaseHandles(style);
    return TRUE;
}

// ---- geometries -------------------------------------------------------------------------

LPVOID CQelPGraphicsManagerD2D::CreateGeometry(CQelPGeometry& geometry) {
    if (m_pParent != NULL) return m_pParent->CreateGeometry(geometry);
    if (geometry.GetHandle() != NULL) return IsSameRoot(geometry) ? geometry.GetHandle() : NULL;
    ID2D1Factory* pFactory = GetD2DFactory();
    if (pFactory == NULL) return NULL;
    ID2D1Geometry* pResult = NULL;
    if (geometry.IsKindOf(RUNTIME_CLASS(CQelPRectangleGeometry))) {
        D2D1_RECT_F r = Rc(((CQelPRectangleGeometry&)geometry).GetRectangle());
        ID2D1RectangleGeometry* p = NULL;
        if (SUCCEEDED(pFactory->CreateRectangleGeometry(&r, &p))) pResult = p;
    } else if (geometry.IsKindOf(RUNTIME_CLASS(CQelPEllipseGeometry))) {
        const CQelPEllipse& el = ((CQelPEllipseGeometry&)geometry).GetEllipse();
        D2D1_ELLIPSE e = El(el);
        ID2D1EllipseGeometry* p = NULL;
        if (SUCCEEDED(pFactory->CreateEllipseGeometry(&e, &p))) pResult = p;
    } else if (geometry.IsKindOf(RUNTIME_CLASS(CQelPRoundedRectangleGeometry))) {
        const CQelPRoundedRect& rr = ((CQelPRoundedRectangleGeometry&)geometry).GetRoundedRect();
        D2D1_ROUNDED_RECT r = RRc(rr);
        ID2D1RoundedRectangleGeometry* p = NULL;
        if (SUCCEEDED(pFactory->CreateRoundedRectangleGeometry(&r, &p))) pResult = p;
    } else if (geometry.IsKindOf(RUNTIME_CLASS(CQelPPolygonGeometry)) ||
               geometry.IsKindOf(RUNTIME_CLASS(CQelPSplineGeometry)) ||
               geometry.IsKindOf(RUNTIME_CLASS(CQelPComplexGeometry))) {
        ID2D1PathGeometry* pPath = NULL;
        ID2D1GeometrySink* pSink = NULL;
        if (FAILED(pFactory->CreatePathGeometry(&pPath))) return NULL;
        if (FAILED(pPath->Open(&pSink))) {
            pPath->Release();
            return NULL;
        }
        auto snap = [](D2D1_POINT_2F p) {
            p.x = (FLOAT)(int)p.x + 0.5f;
            p.y = (FLOAT)(int)p.y + 0.5f;
            return p;
        };
        BOOL bClosed = TRUE;
        if (geometry.IsKindOf(RUNTIME_CLASS(CQelPComplexGeometry))) {
            CQelPComplexGeometry& cg = (CQelPComplexGeometry&)geometry;
            bClosed = cg.IsClosed();
            pSink->BeginFigure(Pt(cg.GetStart()), D2D1_FIGURE_BEGIN_FILLED);
            CQelPPoint ptCur = cg.GetStart();
            const CObArray& segs = cg.GetSegments();
            for (INT_PTR i = 0; i < segs.GetSize(); i++) {
                CObject* pSeg = segs[i];
                if (pSeg->IsKindOf(RUNTIME_CLASS(CQelPLineSegment))) {
                    pSink->AddLine(Pt(((CQelPLineSegment*)pSeg)->m_Point));
                } else if (pSeg->IsKindOf(RUNTIME_CLASS(CQelPBezierSegment))) {
                    CQelPBezierSegment* b = (CQelPBezierSegment*)pSeg;
                    D2D1_BEZIER_SEGMENT bs = {Pt(b->m_Point1), Pt(b->m_Point2), Pt(b->m_Point3)};
                    pSink->AddBezier(&bs);
                } else if (pSeg->IsKindOf(RUNTIME_CLASS(CQelPArcSegment))) {
                    AddArcToSink(pSink, ptCur, *(CQelPArcSegment*)pSeg);
                }
                ptCur = SegmentEnd(pSeg, ptCur);
            }
        } else {
            const BOOL bSpline = geometry.IsKindOf(RUNTIME_CLASS(CQelPSplineGeometry));
            const CQelPPointsArray& pts =
                bSpline ? ((CQelPSplineGeometry&)geometry).GetPoints() : ((CQelPPolygonGeometry&)geometry).GetPoints();
            bClosed =
                bSpline ? ((CQelPSplineGeometry&)geometry).IsClosed() : ((CQelPPolygonGeometry&)geometry).IsClosed();
            const BOOL bBezier = bSpline || ((CQelPPolygonGeometry&)geometry).GetCurveType() == 1;
            const INT_PTR n = pts.GetSize();
            pSink->SetFillMode(geometry.IsWinding() ? D2D1_FILL_MODE_WINDING : D2D1_FILL_MODE_ALTERNATE);
            D2D1_POINT_2F first = {0.0f, 0.0f};
            if (n > 0) first = snap(Pt(pts[0]));
            pSink->BeginFigure(first, D2D1_FIGURE_BEGIN_FILLED);
            if (bBezier) {
                const INT_PTR segments = bSpline ? (n - 1) / 3 : (n + 1) / 3;
                for (INT_PTR s = 0; s < segments; s++) {
                    INT_PTR i1 = std::min<INT_PTR>(1 + 3 * s, n - 1);
                    INT_PTR i2 = std::min<INT_PTR>(2 + 3 * s, n - 1);
                    INT_PTR i3 = std::min<INT_PTR>(3 + 3 * s, n - 1);
                    if (i1 <= 0) break;
                    D2D1_BEZIER_SEGMENT bs = {Pt(pts[i1]), Pt(pts[i2]), Pt(pts[i3])};
                    pSink->AddBezier(&bs);
                }
            } else {
                for (INT_PTR i = 1; i < n; i++) pSink->AddLine(Pt(pts[i]));
            }
        }
        pSink->EndFigure(bClosed ? D2D1_FIGURE_END_CLOSED : D2D1_FIGURE_END_OPEN);
        pSink->Close();
        pSink->Release();
        pResult = pPath;
    }
    if (pResult == NULL) return NULL;
    AttachResource(&geometry, this, pResult);
    return pResult;
}

BOOL CQelPGraphicsManagerD2D::DestroyGeometry(CQelPGeometry& geometry) {
    ReleaseHandles(geometry);
    return TRUE;
}

void CQelPGraphicsManagerD2D::GetGeometryBoundingRect(const CQelPGeometry& geometry, CQelPRect& rect) {
    rect = CQelPRect();
    ID2D1Geometry* p = (ID2D1Geometry*)CreateGeometry(const_cast<CQelPGeometry&>(geometry));
    D2D1_RECT_F b;
    if (p != NULL && SUCCEEDED(p->GetBounds(NULL, &b))) rect = CQelPRect(b.left, b.top, b.right, b.bottom);
}

void CQelPGraphicsManagerD2D::CombineGeometry(CQelPGeometry& geometryDest, const CQelPGeometry& geometrySrc1,
                                              const CQelPGeometry& geometrySrc2, int nCombineMode) {
    if (m_pRenderTarget == NULL || GetD2DFactory() == NULL) return;
    ID2D1Geometry* p1 = (ID2D1Geometry*)CreateGeometry(const_cast<CQelPGeometry&>(geometrySrc1));
    ID2D1Geometry* p2 = (ID2D1Geometry*)CreateGeometry(const_cast<CQelPGeometry&>(geometrySrc2));
    if (p1 == NULL || p2 == NULL) return;
    D2D1_COMBINE_MODE mode;
    switch (nCombineMode) {
    case RGN_AND: mode = D2D1_COMBINE_MODE_INTERSECT; break;
    case RGN_XOR: mode = D2D1_COMBINE_MODE_XOR; break;
    case RGN_DIFF: mode = D2D1_COMBINE_MODE_EXCLUDE; break;
    default: mode = D2D1_COMBINE_MODE_UNION; break;
    }
    ID2D1PathGeometry* pPath = NULL;
    if (FAILED(GetD2DFactory()->CreatePathGeometry(&pPath))) return;
    ID2D1GeometrySink* pSink = NULL;
    if (FAILED(pPath->Open(&pSink))) {
        pPath->Release();
        return;
    }
    // Wine 8 answers E_NOTIMPL here: the path stays empty.
    p1->CombineWithGeometry(p2, mode, NULL, 0.25f, pSink);
    pSink->Close();
    pSink->Release();
    geometryDest.Destroy(TRUE);
    AttachResource(&geometryDest, this, pPath);
}

// ---- text formats -------------------------------------------------------------------------

namespace {

BOOL CollectionHasFamily(IDWriteFontCollection* pCollection, const CString& strFamily) {
    if (strFamily.IsEmpty()) return FALSE;
    UINT32 index = 0;
    BOOL bExists = FALSE;
    return SUCCEEDED(pCollection->FindFamilyName(CStringW(strFamily), &index, &bExists)) && bExists;
}

// The system's substitute for a face ("Arial,0" gives "Arial"), empty when it
// has none.
CString FontSubstitute(const CString& strFamily) {
    HKEY hRoot = HKEY_LOCAL_MACHINE;
    LPCWSTR pszKey = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes";
    if (CQelPGraphicsManagerD2D::s_pszTestSubstitutesKey != NULL) {
        hRoot = HKEY_CURRENT_USER;
        pszKey = CQelPGraphicsManagerD2D::s_pszTestSubstitutesKey;
    }
    HKEY hKey = NULL;
    if (strFamily.IsEmpty() || ::RegOpenKeyExW(hRoot, pszKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS) return CString();
    WCHAR szValue[LF_FACESIZE * 2] = {0};
    DWORD cb = sizeof(szValue) - sizeof(WCHAR);
    DWORD dwType = 0;
    CStringW strSub;
    if (::RegQueryValueExW(hKey, CStringW(strFamily), NULL, &dwType, (LPBYTE)szValue, &cb) == ERROR_SUCCESS &&
        dwType == REG_SZ) {
        strSub = szValue;
        const int comma = strSub.Find(L',');
        if (comma >= 0) strSub = strSub.Left(comma);
    }
    ::RegCloseKey(hKey);
    return CString(strSub);
}

// The face itself when the collection has it, else its substitute when the
// collection has that; empty otherwise.
CString FamilyOrSubstitute(IDWriteFontCollection* pCollection, const CString& strFamily) {
    if (CollectionHasFamily(pCollection, strFamily)) return strFamily;
    const CString strSub = FontSubstitute(strFamily);
    if (CollectionHasFamily(pCollection, strSub)) return strSub;
    return CString();
}

}  // namespace

LPCWSTR CQelPGraphicsManagerD2D::s_pszTestSubstitutesKey = NULL;

CString CQelPGraphicsManagerD2D::ResolveFontFamily(const CString& strFamily) {
    IDWriteFactory* pFactory = GetWriteFactory();
    if (pFactory == NULL || strFamily.IsEmpty()) return strFamily;
    IDWriteFontCollection* pCollection = NULL;
    if (FAILED(pFactory->GetSystemFontCollection(&pCollection, FALSE)) || pCollection == NULL) return strFamily;
    // A format in a family DirectWrite lacks is made but lays nothing out, so
    // the text would vanish: take the system's substitute, then the face of
    // the default GUI font (or its substitute), and as a last resort the
    // collection's first family, so that text is always drawn.
    CString strResult = FamilyOrSubstitute(pCollection, strFamily);
    if (strResult.IsEmpty()) {
        LOGFONT lf = {};
        if (::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf) != 0)
            strResult = FamilyOrSubstitute(pCollection, lf.lfFaceName);
    }
    if (strResult.IsEmpty() && pCollection->GetFontFamilyCount() > 0) {
        IDWriteFontFamily* pFamily = NULL;
        IDWriteLocalizedStrings* pNames = NULL;
        if (SUCCEEDED(pCollection->GetFontFamily(0, &pFamily)) && pFamily != NULL &&
            SUCCEEDED(pFamily->GetFamilyNames(&pNames)) && pNames != NULL && pNames->GetCount() > 0) {
            UINT32 cch = 0;
            if (SUCCEEDED(pNames->GetStringLength(0, &cch))) {
                CStringW strName;
                if (SUCCEEDED(pNames->GetString(0, strName.GetBuffer(cch + 1), cch + 1))) {
                    strName.ReleaseBuffer();
                    strResult = CString(strName);
                } else {
                    strName.ReleaseBuffer(0);
                }
            }
        }
        if (pNames != NULL) pNames->Release();
        if (pFamily != NULL) pFamily->Release();
    }
    pCollection->Release();
    return strResult.IsEmpty() ? strFamily : strResult;
}

LPVOID CQelPGraphicsManagerD2D::CreateTextFormat(CQelPTextFormat& tf) {
    if (m_pParent != NULL) return m_pParent->CreateTextFormat(tf);
    // A DirectWrite format holds no angle (DrawText rotates), so the recreate
    // flag that asks a GDI manager for a new font is not consulted here.
    if (tf.GetHandle() != NULL) return IsSameRoot(tf) ? tf.GetHandle() : NULL;
    IDWriteFactory* pFactory = GetWriteFactory();
    if (pFactory == NULL) return NULL;
    if (tf.GetFontSize() == 0.0f && tf.GetFontFamily().IsEmpty()) {
        LOGFONT lf;
        if (g_QelGlobalData.fontRegular.GetSafeHandle() != NULL && g_QelGlobalData.fontRegular.GetLogFont(&lf))
            tf.CreateFromLogFont(lf);
    }
    DWRITE_FONT_STYLE style = DWRITE_FONT_STYLE_NORMAL;
    if (tf.GetFontStyle() == 1)
        style = DWRITE_FONT_STYLE_OBLIQUE;
    else if (tf.GetFontStyle() == 2)
        style = DWRITE_FONT_STYLE_ITALIC;
    const int weight = tf.GetFontWeight() > 0 ? tf.GetFontWeight() : DWRITE_FONT_WEIGHT_NORMAL;
    CStringW strFamily(ResolveFontFamily(tf.GetFontFamily()));
    CStringW strLocale(tf.GetFontLocale());
    IDWriteTextFormat* p = NULL;
    if (FAILED(pFactory->CreateTextFormat(strFamily, NULL, (DWRITE_FONT_WEIGHT)weight, style,
                                          DWRITE_FONT_STRETCH_NORMAL, std::fabs(tf.GetFontSize()), strLocale, &p)))
        return NULL;
    AttachResource(&tf, this, p);
    return p;
}

BOOL CQelPGraphicsManagerD2D::DestroyTextFormat(CQelPTextFormat& tf) {
    if (GetWriteFactory() != NULL && tf.GetHandle() != NULL) ((IUnknown*)tf.GetHandle())->Release();
    AttachResource(&tf, NULL, NULL);
    return TRUE;
}

// ---- images -------------------------------------------------------------------------------

ID2D1Bitmap* CQelPGraphicsManagerD2D::BitmapFromSource(IWICBitmapSource* pSource, const CQelPSize& sizeDest) {
    IWICImagingFactory* pWIC = GetWICFactory();
    IWICBitmapSource* pInput = pSource;
    IWICBitmapScaler* pScaler = NULL;
    if (sizeDest.width != 0.0 && sizeDest.height != 0.0 && SUCCEEDED(pWIC->CreateBitmapScaler(&pScaler))) {
        if (SUCCEEDED(pScaler->Initialize(pSource, (UINT)sizeDest.width, (UINT)sizeDest.height,
                                          WICBitmapInterpolationModeCubic)))
            pInput = pScaler;
    }
    ID2D1Bitmap* pBitmap = NULL;
    IWICFormatConverter* pConverter = NULL;
    if (SUCCEEDED(pWIC->CreateFormatConverter(&pConverter))) {
        if (SUCCEEDED(pConverter->Initialize(pInput, kWICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, NULL, 0.0,
                                             WICBitmapPaletteTypeMedianCut))) {
            if (FAILED(m_pDCRenderTarget->CreateBitmapFromWicBitmap(pConverter, NULL, &pBitmap))) pBitmap = NULL;
        }
        pConverter->Release();
    }
    if (pScaler != NULL) pScaler->Release();
    return pBitmap;
}

ID2D1Bitmap* CQelPGraphicsManagerD2D::CreateD2DBitmapFromHBITMAP(HBITMAP hBitmap, BOOL bIgnoreAlpha) {
    IWICImagingFactory* pWIC = GetWICFactory();
    if (hBitmap == NULL || m_pDCRenderTarget == NULL || pWIC == NULL) return NULL;
    IWICBitmap* pWicBitmap = NULL;
    if (FAILED(pWIC->CreateBitmapFromHBITMAP(
            hBitmap, NULL, bIgnoreAlpha ? WICBitmapIgnoreAlpha : WICBitmapUsePremultipliedAlpha, &pWicBitmap)))
        return NULL;
    ID2D1Bitmap* pBitmap = NULL;
    if (FAILED(m_pDCRenderTarget->CreateBitmapFromWicBitmap(pWicBitmap, NULL, &pBitmap)) || pBitmap == NULL)
        pBitmap = BitmapFromSource(pWicBitmap, CQelPSize());
    pWicBitmap->Release();
    return pBitmap;
}

LPVOID CQelPGraphicsManagerD2D::CreateImage(CQelPImage& image) {
    if (m_pParent != NULL) return m_pParent->CreateImage(image);
    if (image.GetHandle() != NULL) return IsSameRoot(image) ? image.GetHandle() : NULL;
    IWICImagingFactory* pWIC = GetWICFactory();
    if (m_pDCRenderTarget == NULL || pWIC == NULL) return NULL;
    ID2D1Bitmap* pBitmap = NULL;
    if (image.GetEffect() != 1.0 || !image.GetColorTheme().IsEmpty()) {
        // The plain picture drawn into a DIB, processed there, and taken back.
        CQelPImage plain(image);
        plain.ResetEffects();
        CQelPGraphicsManagerD2D temp;
        const CQelPSize size = temp.GetImageSize(plain);
        const int cx = (int)size.width, cy = (int)size.height;
        void* pBits = NULL;
        HBITMAP hbm = (cx > 0 && cy > 0) ? CQelPDrawManager::CreateBitmap32(CSize(cx, -cy), &pBits) : NULL;
        if (hbm != NULL) {
            CDC dc;
            dc.Attach(::CreateCompatibleDC(NULL));
            HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hbm);
            temp.BindDC(&dc, CRect(0, 0, cx, cy));
            if (temp.BeginDraw()) {
                temp.Clear(CQelPColor(0.0, 0.0, 0.0, 0.0));
                temp.DrawImage(plain, CQelPPoint(0, 0), CQelPSize(cx, cy), 1.0, FALSE);
                temp.EndDraw();
            }
            ::SelectObject(dc.GetSafeHdc(), hOld);
            ::DeleteDC(dc.Detach());
            if (ApplyImageEffects(image, hbm)) pBitmap = CreateD2DBitmapFromHBITMAP(hbm, image.IsIgnoreAlpha());
            ::DeleteObject(hbm);
        }
        plain.Destroy(TRUE);
        if (pBitmap != NULL) {
            AttachResource(&image, this, pBitmap);
            return pBitmap;
        }
    }
    IWICBitmapDecoder* pDecoder = NULL;
    if (!image.GetPath().IsEmpty()) {
        CStringW strPath(image.GetPath());
        if (FAILED(
                pWIC->CreateDecoderFromFilename(strPath, NULL, GENERIC_READ, WICDecodeMetadataCacheOnLoad, &pDecoder)))
            return NULL;
    } else if (image.GetIcon() != NULL) {
        IWICBitmap* pWicBitmap = NULL;
        if (FAILED(pWIC->CreateBitmapFromHICON(image.GetIcon(), &pWicBitmap))) return NULL;
        // Icons come as 32bppBGRA, which the target does not take: convert
        // them as bitmaps are converted.
        if (FAILED(m_pDCRenderTarget->CreateBitmapFromWicBitmap(pWicBitmap, NULL, &pBitmap)) || pBitmap == NULL)
            pBitmap = BitmapFromSource(pWicBitmap, CQelPSize());
        pWicBitmap->Release();
    } else if (image.GetBitmap() != NULL) {
        pBitmap = CreateD2DBitmapFromHBITMAP(image.GetBitmap(), image.IsIgnoreAlpha());
    } else if (image.GetResourceID() != 0) {
        HINSTANCE hInst = AfxGetResourceHandle();
        const UINT id = image.GetResourceID() & 0xFFFF;
        LPCWSTR type = image.GetResourceTypePtr();
        HRSRC hRes = NULL;
        if (type != NULL)
            hRes = ::FindResourceW(hInst, MAKEINTRESOURCEW(id), type);
        else if ((hRes = ::FindResourceW(hInst, MAKEINTRESOURCEW(id), L"PNG")) != NULL)
            type = L"PNG";
        else if ((hRes = ::FindResourceW(hInst, MAKEINTRESOURCEW(id), RT_BITMAP)) != NULL)
            type = RT_BITMAP;
        if (hRes == NULL) return NULL;
        if (type == RT_BITMAP) {
            HBITMAP hbm = (HBITMAP)::LoadImageW(hInst, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
            if (hbm == NULL) return NULL;
            pBitmap = CreateD2DBitmapFromHBITMAP(hbm, FALSE);
            ::DeleteObject(hbm);
        } else {
            HGLOBAL hGlobal = ::LoadResource(hInst, hRes);
            void* pData = hGlobal != NULL ? ::LockResource(hGlobal) : NULL;
            const DWORD cb = ::SizeofResource(hInst, hRes);
            if (pData == NULL || cb == 0) return NULL;
            IWICStream* pStream = NULL;
            if (FAILED(pWIC->CreateStream(&pStream))) return NULL;
            if (SUCCEEDED(pStream->InitializeFromMemory((BYTE*)pData, cb)))
                pWIC->CreateDecoderFromStream(pStream, NULL, WICDecodeMetadataCacheOnLoad, &pDecoder);
            pStream->Release();
            if (pDecoder == NULL) return NULL;
        }
    }
    if (pDecoder != NULL) {
        IWICBitmapFrameDecode* pFrame = NULL;
        if (SUCCEEDED(pDecoder->GetFrame(0, &pFrame))) {
            pBitmap = BitmapFromSource(pFrame, image.GetDestSize());
            pFrame->Release();
        }
        pDecoder->Release();
    }
    if (pBitmap == NULL) return NULL;
    AttachResource(&image, this, pBitmap);
    return pBitmap;
}

BOOL CQelPGraphicsManagerD2D::DestroyImage(CQelPImage& image) {
    if (GetWICFactory() != NULL && image.GetHandle() != NULL) ((IUnknown*)image.GetHandle())->Release();
    AttachResource(&image, NULL, NULL);
    return TRUE;
}

CQelPSize CQelPGraphicsManagerD2D::GetImageSize(CQelPImage& image) {
    ID2D1Bitmap* p = (ID2D1Bitmap*)CreateImage(image);
    if (p == NULL) return CQelPSize();
    D2D1_SIZE_F s = p->GetSize();
    return CQelPSize(s.width, s.height);
}

BOOL CQelPGraphicsManagerD2D::CopyImage(CQelPImage& imageSrc, CQelPImage& imageDest, const CQelPRect& rectSrc) {
    CQelPGraphicsManagerD2D* pRoot = (CQelPGraphicsManagerD2D*)GetRoot();
    if (pRoot->m_pDCRenderTarget == NULL) return FALSE;
    ID2D1Bitmap* pSrc = (ID2D1Bitmap*)CreateImage(imageSrc);
    if (pSrc == NULL) return FALSE;
    const D2D1_SIZE_U sizeSrc = pSrc->GetPixelSize();
    // A non-empty rectangle is the part of the source that is copied, clipped
    // to the source as the GDI manager clips it; a part outside the source
    // fails before anything changes, and so does a failed copy: the
    // destination keeps its picture.
    CRect rect(0, 0, (int)sizeSrc.width, (int)sizeSrc.height);
    const BOOL bPart = !rectSrc.IsRectEmpty();
    if (bPart && !rect.IntersectRect((CRect)rectSrc, CRect(rect))) return FALSE;
    D2D1_BITMAP_PROPERTIES props;
    props.pixelFormat = pSrc->GetPixelFormat();
    pSrc->GetDpi(&props.dpiX, &props.dpiY);
    const D2D1_SIZE_U sizeU = {(UINT32)rect.Width(), (UINT32)rect.Height()};
    ID2D1Bitmap* pDest = NULL;
    if (FAILED(pRoot->m_pDCRenderTarget->CreateBitmap(sizeU, NULL, 0, &props, &pDest)) || pDest == NULL) return FALSE;
    const D2D1_POINT_2U origin = {0, 0};
    const D2D1_RECT_U rcSrc = {(UINT32)rect.left, (UINT32)rect.top, (UINT32)rect.right, (UINT32)rect.bottom};
    if (FAILED(pDest->CopyFromBitmap(&origin, pSrc, &rcSrc))) {
        pDest->Release();
        return FALSE;
    }
    imageDest.Destroy(TRUE);
    AttachResource(&imageDest, this, pDest);
    return TRUE;
}

HBITMAP CQelPGraphicsManagerD2D::ExportImageToBitmap(CQelPImage& image) {
    if (CreateImage(image) == NULL) return NULL;
    const CQelPSize size = image.GetSize(this);
    const int cx = (int)size.width, cy = (int)size.height;
    void* pBits = NULL;
    HBITMAP hbm = CQelPDrawManager::CreateBitmap32(CSize(cx, cy), &pBits);
    if (hbm == NULL) return NULL;
    CDC dc;
    dc.Attach(::CreateCompatibleDC(NULL));
    HGDIOBJ hOld = ::SelectObject(dc.GetSafeHdc(), hbm);
    {
        // A manager of its own cannot use this manager's realisation: it
        // draws from a copy of the description.
        CQelPImage copy(image);
        CQelPGraphicsManagerD2D temp;
        temp.BindDC(&dc, CRect(0, 0, cx, cy));
        if (temp.BeginDraw()) {
            temp.Clear();
            temp.DrawImage(copy, CQelPPoint(0, 0), CQelPSize(), 1.0, TRUE);
            temp.EndDraw();
        }
        copy.Destroy(TRUE);
    }
    ::SelectObject(dc.GetSafeHdc(), hOld);
    ::DeleteDC(dc.Detach());
    return hbm;
}
