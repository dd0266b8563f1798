// The composite figures of CQelPGraphicsManager, drawn once for every back end
// through its public primitives and temporary resources made on the stack
// (each released by its destructor before the figure returns).
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "CQelPDrawManager.h"
#include "CQelPGraphicsManager.h"
#include "QelGeometryMath.h"

namespace {

double Rad(double dblDegrees) { return dblDegrees * QelPi / 180.0; }

// The point at angle t (degrees, counter-clockwise, y down) of an ellipse.
CQelPPoint EllipsePoint(const CQelPPoint& c, double rx, double ry, double t) {
    return CQelPPoint(c.x + rx * std::cos(Rad(t)), c.y - ry * std::sin(Rad(t)));
}

// Halves up.
double RoundHalfUp(double v) { return std::floor(v + 0.5); }

CQelPPoint Lowered(const CQelPPoint& pt, double dy) { return CQelPPoint(pt.x, pt.y + dy, pt.z); }

}  // namespace

// ---- polygons ---------------------------------------------------------------------

void CQelPGraphicsManager::DrawPolygon(const CQelPPointsArray& arPoints, const CQelPBrush& brFill,
                                       const CQelPBrush& brLine) {
    const int n = (int)arPoints.GetSize();
    if (n < 3) return;
    if (!brFill.IsEmpty()) {
        CQelPComplexGeometry geometry(arPoints[0]);
        for (int i = 1; i < n; i++) geometry.AddLine(arPoints[i]);
        FillGeometry(geometry, brFill);
    }
    if (!brLine.IsEmpty()) {
        for (int i = 0; i < n; i++) DrawLine(arPoints[i], arPoints[(i + 1) % n], brLine, 1.0, NULL);
    }
}

void CQelPGraphicsManager::DrawQuadrangle(const CQelPPoint& pt1, const CQelPPoint& pt2, const CQelPPoint& pt3,
                                          const CQelPPoint& pt4, const CQelPBrush& brFill, const CQelPBrush& brLine,
                                          double lineWidth) {
    if (!brFill.IsEmpty()) {
        CQelPComplexGeometry geometry(pt1);
        geometry.AddLine(pt2);
        geometry.AddLine(pt3);
        geometry.AddLine(pt4);
        FillGeometry(geometry, brFill);
    }
    if (!brLine.IsEmpty()) {
        DrawLine(pt1, pt2, brLine, lineWidth, NULL);
        DrawLine(pt2, pt3, brLine, lineWidth, NULL);
        DrawLine(pt3, pt4, brLine, lineWidth, NULL);
        DrawLine(pt4, pt1, brLine, lineWidth, NULL);
    }
}

// ---- bevels -------------------------------------------------------------------------

double CQelPGraphicsManager::MakeBevelColors(const CQelPColor& clr, CQelPColor& clrLight, CQelPColor& clrDark) {
    clrDark = clr;
    clrDark.MakeDarker(0.1);
    clrLight = clr;
    clrLight.SetLightness(0.97);
    return 3.0;
}

void CQelPGraphicsManager::FillSideGeometries(const CQelPBrush& brush, const CQelPGeometry& geometry1,
                                              const CQelPGeometry& geometry2) {
    CQelPColor clrLight, clrDark;
    MakeBevelColors(brush.GetColor(), clrLight, clrDark);
    CQelPBrush brRim(clrDark, clrLight, CQelPBrush::GradientDiagonalTopLeft, brush.GetOpacity());
    CQelPBrush brFace(brush.GetColor(), clrLight, CQelPBrush::GradientTopBottom, brush.GetOpacity());
    FillGeometry(geometry1, brRim);
    FillGeometry(geometry2, brFace);
}

// A raised rectangle: a gradient face inside n one-pixel rings that grow
// outward, light on top, dark below, shaded on the sides.
void CQelPGraphicsManager::DrawBeveledRectangle(const CQelPRect& rect, const CQelPBrush& brush, int bevelSize,
                                                BOOL bDrawBorder) {
    if (brush.IsEmpty()) return;
    CRect r((int)rect.left, (int)rect.top, (int)rect.right, (int)rect.bottom);
    const double s = std::min(rect.Width(), rect.Height());
    int n = bevelSize < 0 ? std::max(3, std::min(10, (int)(s / 15.0))) : std::min(bevelSize, (int)(s / 2.0));
    if (bDrawBorder) {
        r.DeflateRect(1, 1);
        n--;
    }

    const CQelPColor clrBase((COLORREF)brush.GetColor());
    CQelPColor clrLight = clrBase, clrDark = clrBase;
    clrLight.MakeLighter(0.23);
    clrDark.MakeDarker(0.2);
    const double opacity = brush.GetOpacity();

    CRect inner = r;
    inner.DeflateRect(n, n);
    FillRectangle(CQelPRect(inner), CQelPBrush(clrDark, clrLight, CQelPBrush::GradientTopBottom, opacity));

    CQelPColor clrTop = clrLight, clrBottom = clrDark, clrSide1 = clrDark, clrSide2 = clrLight;
    clrTop.MakeLighter(0.23);
    clrBottom.MakeDarker(0.1);
    clrSide1.MakeDarker(1.0 / 15.0);
    clrSide2.MakeDarker(1.0 / 15.0);
    CQelPBrush brTop(clrTop, opacity), brBottom(clrBottom, opacity);
    CQelPBrush brSide(clrSide1, clrSide2, CQelPBrush::GradientTopBottom, opacity);

    CRect top(inner.left, inner.top, inner.right, inner.top + 1);
    CRect bottom(inner.left, inner.bottom - 1, inner.right, inner.bottom);
    CRect left(inner.left, inner.top + 1, inner.left + 1, inner.bottom - 1);
    CRect right(inner.right - 1, inner.top + 1, inner.right, inner.bottom - 1);
    for (int i = 0; i < n; i++) {
        top.OffsetRect(0, -1);
        top.InflateRect(1, 0);
        bottom.OffsetRect(0, 1);
        bottom.InflateRect(1, 0);
        left.OffsetRect(-1, 0);
        left.InflateRect(0, 1);
        right.OffsetRect(1, 0);
        right.InflateRect(0, 1);
        FillRectangle(CQelPRect(top), brTop);
        FillRectangle(CQelPRect(bottom), brBottom);
        FillRectangle(CQelPRect(left), brSide);
        FillRectangle(CQelPRect(right), brSide);
    }

    if (bDrawBorder) {
        CQelPRect rectBorder = rect;
        if (m_nType == 2) {
            rectBorder.right -= 1.0;
            rectBorder.bottom -= 1.0;
        }
        CQelPColor clrBorder = clrDark;
        clrBorder.MakeDarker(0.2);
        DrawRectangle(rectBorder, CQelPBrush(clrBorder, opacity), 1.0, NULL);
    }
}

// ---- pies and doughnuts ---------------------------------------------------------------

void CQelPGraphicsManager::BuildSlice(CQelPComplexGeometry& geometry, const CQelPPoint& c, double rx, double ry,
                                      double hx, double hy, double a, double b) {
    const BOOL bHole = hx > 0.0 && hy > 0.0;
    const BOOL bClockwise = a > b;
    const BOOL bLarge = std::fabs(b - a) >= 180.0;
    geometry.Clear();
    geometry.SetStart(bHole ? EllipsePoint(c, hx, hy, a) : c);
    geometry.AddLine(EllipsePoint(c, rx, ry, a));
    geometry.AddArc(EllipsePoint(c, rx, ry, b), CQelPSize(rx, ry), bClockwise, bLarge);
    if (bHole) {
        geometry.AddLine(EllipsePoint(c, hx, hy, b));
        geometry.AddArc(EllipsePoint(c, hx, hy, a), CQelPSize(hx, hy), !bClockwise, bLarge);
    }
    geometry.SetClosed(TRUE);
}

void CQelPGraphicsManager::DrawPie(const CQelPEllipse& ellipse, double dblStartAngle, double dblFinishAngle,
                                   const CQelPBrush& brFill, const CQelPBrush& brLine, double dblOffsetFromCenter) {
    DrawDoughnut(ellipse, 0.0, dblStartAngle, dblFinishAngle, brFill, brLine, dblOffsetFromCenter);
}

void CQelPGraphicsManager::DrawDoughnut(const CQelPEllipse& ellipse, double dblHolePercent, double dblStartAngle,
                                        double dblFinishAngle, const CQelPBrush& brFill, const CQelPBrush& brLine,
                                        double dblOffsetFromCenter) {
    DrawFlatPieOrDoughnut(ellipse, dblHolePercent, dblStartAngle, dblFinishAngle, brFill, brLine, dblOffsetFromCenter);
}

void CQelPGraphicsManager::DrawFlatPieOrDoughnut(const CQelPEllipse& E, double h, double a, double b,
                                                 const CQelPBrush& brFill, const CQelPBrush& brLine, double d) {
    const double rx = E.radiusX, ry = E.radiusY;
    if (rx < 1.0 || ry < 1.0) return;
    const double hx = rx * h, hy = ry * h;
    const BOOL bBevel = brFill.GetGradientType() == CQelPBrush::GradientBevel;

    if (AnglesMeet(a, b, TRUE, 0.1)) {
        if (hx == 0.0 || hy == 0.0) {
            FillEllipse(E, brFill);
        } else {
            CQelPEllipseGeometry outer(E), hole(CQelPEllipse(E.point, hx, hy));
            CQelPComplexGeometry ring;
            CombineGeometry(ring, outer, hole, RGN_XOR);
            if (bBevel) {
                CQelPEllipseGeometry inner96(CQelPEllipse(E.point, rx * 0.96, ry * 0.96));
                CQelPComplexGeometry ring96;
                CombineGeometry(ring96, ring, inner96, RGN_AND);
                FillSideGeometries(brFill, ring, ring96);
            } else {
                FillGeometry(ring, brFill);
            }
            DrawEllipse(CQelPEllipse(E.point, hx, hy), brLine, 1.0, NULL);
        }
        DrawEllipse(E, brLine, 1.0, NULL);
        return;
    }
    if (std::fabs(a - b) < 0.1) return;

    CQelPPoint c = E.point;
    if (d != 0.0) {
        const double m = Rad((a + b) / 2.0);
        c.x += d * std::cos(m);
        c.y -= d * std::sin(m);
    }
    CQelPComplexGeometry slice;
    BuildSlice(slice, c, rx, ry, hx, hy, a, b);
    if (brFill.GetImage().IsEmpty()) m_rectGradient = E.GetRect();
    if (bBevel) {
        const double k = 0.04 * std::min(rx, ry);
        CQelPComplexGeometry slice2;
        BuildSlice(slice2, c, rx - k, ry - k, hx, hy, a, b);
        FillSideGeometries(brFill, slice, slice2);
    } else {
        FillGeometry(slice, brFill);
    }
    DrawGeometry(slice, brLine, 1.0, NULL);
    m_rectGradient = CQelPRect();
}

void CQelPGraphicsManager::Draw3DPie(const CQelPEllipse& ellipse, double dblHeight, double dblStartAngle,
                                     double dblFinishAngle, const CQelPBrush& brFill, const CQelPBrush& brSideFill,
                                     const CQelPBrush& brLine, double dblOffsetFromCenter, int nDrawingFlags) {
    Draw3DDoughnut(ellipse, 0.0, dblHeight, dblStartAngle, dblFinishAngle, brFill, brSideFill, brLine,
                   dblOffsetFromCenter, nDrawingFlags);
}

namespace {

// The wall between an arc of the top ellipse from t0 to t1 (degrees, t0 < t1)
// and the same arc lowered by the height.
void BuildWall(CQelPComplexGeometry& g, const CQelPPoint& c, double rx, double ry, double t0, double t1, double H) {
    const BOOL bLarge = t1 - t0 >= 180.0;
    g.Clear();
    g.SetStart(EllipsePoint(c, rx, ry, t0));
    g.AddArc(EllipsePoint(c, rx, ry, t1), CQelPSize(rx, ry), FALSE, bLarge);
    g.AddLine(Lowered(EllipsePoint(c, rx, ry, t1), H));
    g.AddArc(Lowered(EllipsePoint(c, rx, ry, t0), H), CQelPSize(rx, ry), TRUE, bLarge);
    g.SetClosed(TRUE);
}

// The parts of [lo, hi] (degrees) that lie in the visible half [from, from + 180]
// of some turn.
int VisibleSpans(double lo, double hi, double from, double* spans) {
    int n = 0;
    const double k0 = std::floor((lo - from) / 360.0) - 1;
    for (double k = k0; k <= k0 + 4 && n < 8; k++) {
        const double s = std::max(lo, from + 360.0 * k), e = std::min(hi, from + 180.0 + 360.0 * k);
        if (e - s > 0.01) {
            spans[n++] = s;
            spans[n++] = e;
        }
    }
    return n / 2;
}

}  // namespace

// The 3-D doughnut: the flat slice as the top face over walls of the given
// height. Only the faces that can face the viewer are drawn: the outer wall
// where the rim runs below the centre, the inner wall where the hole's rim runs
// above it, the flat cut faces at both ends (flags 0x8, 0x10) when they stand
// out beside the centre.
void CQelPGraphicsManager::Draw3DDoughnut(const CQelPEllipse& E, double h, double H, double a, double b,
                                          const CQelPBrush& brFill, const CQelPBrush& brSideFill,
                                          const CQelPBrush& brLine, double d, int nFlags) {
    const BOOL bBevel = brFill.GetGradientType() == CQelPBrush::GradientBevel;
    CQelPBrush brSide(brSideFill);
    if (bBevel) {
        CQelPColor clrLight, clrDark;
        MakeBevelColors(brSideFill.GetColor(), clrLight, clrDark);
        brSide.SetColors(clrDark, clrLight, CQelPBrush::GradientDiagonalTopLeft, brFill.GetOpacity());
    }

    const double rx = E.radiusX, ry = E.radiusY;
    if (rx < 1.0 || ry < 1.0) return;
    const double hx = rx * h, hy = ry * h;
    const BOOL bFull = AnglesMeet(a, b, TRUE, 0.1);
    if (H + 0.5 <= 2.0) {
        DrawDoughnut(E, h, a, b, brFill, brLine, d);
        return;
    }
    H += 0.5;

    CQelPPoint c = E.point;
    if (d != 0.0 && !bFull) {
        const double m = Rad((a + b) / 2.0);
        c.x += d * std::cos(m);
        c.y -= d * std::sin(m);
    }
    const double lo = bFull ? 0.0 : std::min(a, b), hi = bFull ? 360.0 : std::max(a, b);

    // Cut faces: 0x8 at the start angle, 0x10 at the finish angle, the one
    // whose outer point lies higher first. A face whose outer point lies
    // below the centre's height stands in front of the hole: it is drawn
    // again over the inner wall.
    const double ends[2] = {a, b};
    const int bits[2] = {0x8, 0x10};
    BOOL bFaceDrawn[2] = {FALSE, FALSE};
    const auto drawCutFace = [&](int k) {
        const CQelPPoint ptOuter = EllipsePoint(c, rx, ry, ends[k]);
        if ((nFlags & bits[k]) == 0 || std::fabs(ptOuter.x - c.x) <= 2.0) return;
        const CQelPPoint ptInner = hx > 0.0 ? EllipsePoint(c, hx, hy, ends[k]) : c;
        CQelPPointsArray face;
        face.Add(ptInner);
        face.Add(ptOuter);
        face.Add(Lowered(ptOuter, H));
        face.Add(Lowered(ptInner, H));
        DrawPolygon(face, brSide, brLine);
        bFaceDrawn[k] = TRUE;
    };
    if (!bFull && (nFlags & 0x18) != 0) {
        int order[2] = {0, 1};
        if (EllipsePoint(c, rx, ry, b).y < EllipsePoint(c, rx, ry, a).y) std::swap(order[0], order[1]);
        for (int k : order) drawCutFace(k);
    }

    // Inner wall: the far half of the hole's rim.
    if ((nFlags & 0x20) != 0 && hx > 0.0 && hy > 0.0) {
        double spans[8];
        const int n = VisibleSpans(lo, hi, 0.0, spans);
        m_rectGradient = E.GetRect();
        for (int i = 0; i < n; i++) {
            CQelPComplexGeometry wall;
            BuildWall(wall, c, hx, hy, spans[2 * i], spans[2 * i + 1], H);
            FillGeometry(wall, brSide);
            DrawGeometry(wall, brLine, 1.0, NULL);
        }
        if (n > 0)
            for (int k = 0; k < 2; k++)
                if (bFaceDrawn[k] && EllipsePoint(c, rx, ry, ends[k]).y > c.y) drawCutFace(k);
    }

    // Outer wall: the near half of the rim. A piece that ends at the finish
    // cut (and not at the start cut) is the finish side's (bit 0x4); every
    // other piece, the whole front band among them, is bit 0x2's.
    if ((nFlags & 0x6) != 0) {
        double spans[8];
        const int n = VisibleSpans(lo, hi, 180.0, spans);
        m_rectGradient = CQelPRect(c.x - rx, c.y, c.x + rx, c.y + H);
        const auto touches = [](double s, double e, double t) {
            return std::fabs(s - t) < 1e-6 || std::fabs(e - t) < 1e-6;
        };
        for (int i = 0; i < n; i++) {
            const double s = spans[2 * i], e = spans[2 * i + 1];
            const BOOL bStartSide = !bFull && touches(s, e, a);
            const BOOL bFinishSide = !bFull && touches(s, e, b);
            if ((nFlags & (bFinishSide && !bStartSide ? 0x4 : 0x2)) == 0) continue;
            CQelPComplexGeometry wall;
            BuildWall(wall, c, rx, ry, spans[2 * i], spans[2 * i + 1], H);
            FillGeometry(wall, brSide);
            DrawGeometry(wall, brLine, 1.0, NULL);
        }
    }
    m_rectGradient = CQelPRect();

    if ((nFlags & 0x1) != 0) {
        if (bFull && bBevel && (hx == 0.0 || hy == 0.0)) {
            // The derived top brush over the whole face, the inner face's
            // brush over 96 % of it.
            CQelPColor clrLight, clrDark;
            MakeBevelColors(brFill.GetColor(), clrLight, clrDark);
            CQelPBrush brTop, brInner;
            brTop.SetColors(clrDark, clrLight, CQelPBrush::GradientDiagonalTopLeft, brFill.GetOpacity());
            brInner.SetColors(brFill.GetColor(), clrLight, CQelPBrush::GradientTopBottom, brFill.GetOpacity());
            FillEllipse(CQelPEllipse(c, rx, ry), brTop);
            FillEllipse(CQelPEllipse(c, rx * 0.96, ry * 0.96), brInner);
            DrawEllipse(CQelPEllipse(c, rx, ry), brLine, 1.0, NULL);
        } else if (bFull) {
            DrawFlatPieOrDoughnut(CQelPEllipse(c, rx, ry), h, a, b, brFill, brLine, 0.0);
        } else {
            if (brFill.GetImage().IsEmpty()) m_rectGradient = E.GetRect();
            CQelPComplexGeometry slice;
            BuildSlice(slice, c, rx, ry, hx, hy, a, b);
            if (bBevel) {
                CQelPComplexGeometry slice96;
                BuildSlice(slice96, c, rx * 0.96, ry * 0.96, hx, hy, a, b);
                FillSideGeometries(brFill, slice, slice96);
            } else {
                FillGeometry(slice, brFill);
            }
            DrawGeometry(slice, brLine, 1.0, NULL);
        }
    }
    m_rectGradient = CQelPRect();
}

// ---- torus --------------------------------------------------------------------------

namespace {

// The tube's half extents at angle q (degrees): the far side looks thinner.
void TubeAt(double t, double tx, double q, double& sx, double& sy) {
    const double sn = std::sin(Rad(q));
    const double s = 1.0 - sn / 6.0;
    sx = tx * s / 2.0;
    sy = t * s * (1.0 - std::fabs(sn) / 4.0) / 2.0;
}

// Closes one end of a torus section, from its last silhouette point (the
// last in pts) to `to`, by half an ellipse across the tube that bulges by a
// quarter of its width along the centre line at `q` (degrees), away from the
// section (dir +1 past the higher angle, -1 before the lower one); an end no
// more than 2 units wide stays a straight edge.
void AddTorusEnd(CQelPPointsArray& pts, const CQelPPoint& to, const CQelPPoint& c, double u, double v, double q,
                 double dir) {
    const CQelPPoint from = pts[pts.GetSize() - 1];
    const double wx = to.x - from.x, wy = to.y - from.y;
    const double w = std::sqrt(wx * wx + wy * wy);
    if (w <= 2.0) return;
    // The centre line's tangent at q, turned away from the section.
    const CQelPPoint a = EllipsePoint(c, u, v, q), b = EllipsePoint(c, u, v, q + dir * 0.5);
    double tx = b.x - a.x, ty = b.y - a.y;
    const double tl = std::sqrt(tx * tx + ty * ty);
    if (tl <= 0.0) return;
    tx *= w / 4.0 / tl;
    ty *= w / 4.0 / tl;
    const CQelPPoint m((from.x + to.x) / 2.0, (from.y + to.y) / 2.0);
    const int nSteps = std::max(4, (int)std::ceil(w / 2.0));
    for (int i = 1; i < nSteps; i++) {
        const double phi = QelPi * i / nSteps;
        pts.Add(CQelPPoint(m.x + std::cos(phi) * (from.x - m.x) + std::sin(phi) * tx,
                           m.y + std::cos(phi) * (from.y - m.y) + std::sin(phi) * ty));
    }
}

// The silhouette of the ring between two angles, sampled every 0.01 radians:
// forward along the outer edge, across the end at the higher angle, back
// along the inner one and across the end at the lower angle.
void BuildTorusSection(CQelPPointsArray& pts, const CQelPPoint& c, double u, double v, double t, double tx, double lo,
                       double hi) {
    pts.RemoveAll();
    const double step = 0.01 * 180.0 / QelPi;
    for (int pass = 0; pass < 2; pass++) {
        for (double q = lo;; q += step) {
            const double qq = std::min(q, hi);
            const double ang = pass == 0 ? qq : hi - (qq - lo);
            double sx, sy;
            TubeAt(t, tx, ang, sx, sy);
            const double k = pass == 0 ? 1.0 : -1.0;
            const CQelPPoint pt = EllipsePoint(c, u + k * sx, v + k * sy, ang);
            if (pass == 1 && qq == lo) AddTorusEnd(pts, pt, c, u, v, hi, 1.0);
            pts.Add(pt);
            if (qq >= hi) break;
        }
    }
    AddTorusEnd(pts, pts[0], c, u, v, lo, -1.0);
}

}  // namespace

void CQelPGraphicsManager::Draw3DTorus(const CQelPEllipse& E, double dblTubeSize, double a, double b,
                                       const CQelPBrush& brFill, const CQelPBrush& brSideFill,
                                       const CQelPBrush& brLineIn, double d, int nFlags) {
    double rx = E.radiusX, ry = E.radiusY;
    if (rx < 1.0 || ry < 1.0) return;
    if (dblTubeSize <= 2.0) {
        DrawDoughnut(E, 0.5, a, b, brFill, brLineIn, d);
        return;
    }

    CQelPBrush brFace(brFill), brSide(brSideFill), brLine(brLineIn);
    if (brFill.GetImage().IsEmpty()) {
        CQelPColor c1 = brFill.GetColor(), c2 = brFill.GetGradientColor();
        c1.MakeDarker(0.1);
        c2.SetLightness(0.97);
        brFace.SetColors(c1, c2, CQelPBrush::GradientDiagonalTopLeft, 1.0);
        CQelPColor s1 = brSideFill.GetColor(), s2 = brSideFill.GetGradientColor();
        s1.MakeDarker(0.1);
        s2.SetLightness(0.97);
        brSide.SetColors(s1, s2, CQelPBrush::GradientDiagonalTopRight, 1.0);
    }
    CQelPColor clrLine = brLineIn.GetColor();
    clrLine.SetLightness(0.7);
    brLine.SetColor(clrLine, 1.0);

    ry = std::min(ry, 0.75 * rx);
    const double t = std::min(dblTubeSize, std::min(0.5 * rx, 0.75 * ry));
    const double tx = t * rx / ry;
    const double u = rx - (rx - tx) / 3.0, v = ry - (ry - t) / 2.0;
    const CQelPEllipse outer(E.point, u + t * v / u, v + t / 2.0);
    const CQelPEllipse inner(E.point, u - t * v / u, v - t / 2.0);

    const BOOL bFull = AnglesMeet(a, b, TRUE, 0.1);
    CQelPPoint c = E.point;
    if (d != 0.0 && !bFull) {
        const double m = Rad((a + b) / 2.0);
        c.x += d * std::cos(m);
        c.y -= d * std::sin(m);
    }

    if (bFull && (m_nSupportedFeatures & 8) == 0) {
        CQelPEllipseGeometry gOuter(outer), gInner(inner);
        CQelPComplexGeometry ring;
        CombineGeometry(ring, gOuter, gInner, RGN_XOR);
        m_rectGradient = CQelPRect(E.point.x - rx, E.point.y - 2.0 * ry, E.point.x + rx, E.point.y + ry);
        FillGeometry(ring, brFace);
        m_rectGradient = CQelPRect();
        DrawEllipse(outer, brLine, 1.0, NULL);
        DrawEllipse(inner, brLine, 1.0, NULL);
        return;
    }

    const double lo = bFull ? 0.0 : std::min(a, b), hi = bFull ? 360.0 : std::max(a, b);
    if (bFull || (nFlags & 0x6) != 0) {
        // One-degree sections where the back end can fill them smoothly.
        const double dStep = (m_nSupportedFeatures & 8) != 0 && brFill.GetImage().IsEmpty() ? 1.0 : hi - lo;
        for (double s = lo; s < hi - 1e-9; s += dStep) {
            CQelPPointsArray pts;
            BuildTorusSection(pts, c, u, v, t, tx, s, std::min(hi, s + dStep));
            CQelPPolygonGeometry section(pts, TRUE, 0);
            FillGeometry(section, brFace);
        }
    }
    if (!bFull) {
        // The cap at the lower angle (0x8) faces the viewer only right of the
        // centre, the one at the higher angle (0x10) only left of it, in
        // whichever order the caller gave the angles: elsewhere a cap is the
        // far side of the cut and would be painted over the ring's front.
        const double ends[2] = {lo, hi};
        const int bits[2] = {0x8, 0x10};
        for (int k = 0; k < 2; k++) {
            double sx, sy;
            TubeAt(t, tx, ends[k], sx, sy);
            const CQelPPoint pt = EllipsePoint(c, u, v, ends[k]);
            const BOOL bOutside = k == 0 ? pt.x > c.x + 2.0 : pt.x < c.x - 2.0;
            if ((nFlags & bits[k]) == 0 || !bOutside) continue;
            const CQelPEllipse cap(pt, std::max(1.0, sx / 2.0), sy);
            FillEllipse(cap, brSide);
            DrawEllipse(cap, brLineIn, 1.0, NULL);
        }
        const CQelPEllipse outerC(c, outer.radiusX, outer.radiusY), innerC(c, inner.radiusX, inner.radiusY);
        DrawArc(outerC, lo, hi, FALSE, brLine, 1.0, NULL);
        DrawArc(innerC, lo, hi, FALSE, brLine, 1.0, NULL);
    } else {
        DrawEllipse(CQelPEllipse(c, outer.radiusX, outer.radiusY), brLine, 1.0, NULL);
        DrawEllipse(CQelPEllipse(c, inner.radiusX, inner.radiusY), brLine, 1.0, NULL);
    }
}

// ---- funnel ---------------------------------------------------------------------------

void CQelPGraphicsManager::DrawFunnel(const CQelPRect& rect, double dblNeckHeight, double dblNeckWidth,
                                      const CQelPBrush& brFill, const CQelPBrush& brLine, double dblSectionTop,
                                      double dblSectionBottom) {
    Draw3DFunnel(rect, 0.0, dblNeckHeight, dblNeckWidth, brFill, brLine, dblSectionTop, dblSectionBottom, 1,
                 CQelPBrush());
}

void CQelPGraphicsManager::Draw3DFunnel(const CQelPRect& rectIn, double D, double nh, double nw,
                                        const CQelPBrush& brFill, const CQelPBrush& brLine, double f, double g,
                                        int nFlags, const CQelPBrush& brSideFill) {
    (void)nFlags;
    if (rectIn.IsRectEmpty()) return;
    CQelPRect rect = rectIn;
    nw = std::min(nw, rect.Width());
    nh = std::min(nh, rect.Height());
    double vTop = 5.0, vBottom = 5.0;
    if (D >= 1.0) {
        const double hOld = rect.Height();
        rect.top += D / 2.0;
        rect.bottom -= D / 2.0;
        const double k = rect.Height() / hOld;
        nh *= k;
        f *= k;
        g *= k;
        const double h = rect.Height();
        if (h != 0.0) {
            if ((D / 2.0) * f / h >= 5.0) vTop = (D / 2.0) * f / h;
            if ((D / 2.0) * g / h >= 5.0) vBottom = (D / 2.0) * g / h;
        }
    }

    const double cx = (rect.left + rect.right) / 2.0;
    const double neckTop = rect.bottom - nh;
    const double y1 = rect.top + f, y2 = rect.top + g;
    auto halfWidth = [&](double y) {
        if (y >= neckTop || neckTop <= rect.top) return nw / 2.0;
        return nw / 2.0 + (neckTop - y) * ((rect.Width() - nw) / 2.0) / (neckTop - rect.top);
    };

    const double ym = std::min(y2, neckTop);
    const double hw1 = halfWidth(y1), hwm = halfWidth(ym), hw2 = halfWidth(y2);
    // The top arc of a section wholly in the neck starts 2 lower on back ends
    // other than GDI.
    const double yTop = D >= 1.0 && y1 >= neckTop && m_nType != 1 ? y1 + 2.0 : y1;
    CQelPComplexGeometry outline(CQelPPoint(cx - hw1, yTop));
    if (D >= 1.0)
        outline.AddArc(CQelPPoint(cx + hw1, yTop), CQelPSize(hw1, vTop), FALSE, FALSE);
    else
        outline.AddLine(CQelPPoint(cx + hw1, y1));
    if (y1 < neckTop) outline.AddLine(CQelPPoint(cx + hwm, ym));
    if (y2 > neckTop) outline.AddLine(CQelPPoint(cx + hw2, y2));
    if (D >= 1.0)
        outline.AddArc(CQelPPoint(cx - hw2, y2), CQelPSize(hw2, vBottom), TRUE, FALSE);
    else
        outline.AddLine(CQelPPoint(cx - hw2, y2));
    if (y2 > neckTop && y1 < neckTop) outline.AddLine(CQelPPoint(cx - hwm, ym));

    FillGeometry(outline, brFill);
    DrawGeometry(outline, brLine, 1.0, NULL);
    if (D >= 1.0) {
        const CQelPEllipse top(CQelPPoint(cx, y1 + 1.0), hw1, vTop);
        FillEllipse(top, brSideFill.IsEmpty() ? brFill : brSideFill);
        DrawEllipse(top, brLine, 1.0, NULL);
    }
}

// ---- pyramid and cone --------------------------------------------------------------------

void CQelPGraphicsManager::DrawPyramid(const CQelPRect& rect, const CQelPBrush& brFill, const CQelPBrush& brLine,
                                       double dblSectionTop, double dblSectionBottom) {
    Draw3DPyramid(rect, 0.0, brFill, CQelPBrush(), brLine, 0.0, dblSectionTop, dblSectionBottom, FALSE, CQelPBrush());
}

// The front face spans the base from left + D to right - D; a depth D adds a
// side face and a base square seen from above, its back corners D to the right
// and D up. A section cuts the figure between two heights measured from the top.
void CQelPGraphicsManager::Draw3DPyramid(const CQelPRect& rect, double D, const CQelPBrush& brFill,
                                         const CQelPBrush& brSideFill, const CQelPBrush& brLine, double r, double t1,
                                         double t2, BOOL bIsCone, const CQelPBrush& brTopFill) {
    if (rect.IsRectEmpty()) return;
    D = std::min(D, std::min(rect.Height() / 2.0 - 1.0, rect.Width() / 2.0 - 1.0));
    if (D <= 4.0) D = 0.0;
    const BOOL bSeeThrough = brFill.GetOpacity() < 1.0 && D > 0.0;

    const double bl = rect.left + D, br = rect.right - D, bottom = rect.bottom - D;
    const double hw = (br - bl) / 2.0;
    r = std::max(-hw, std::min(hw, r));
    if (r != 0.0 && !bIsCone && hw > 0.0) D *= (hw - std::fabs(r)) / hw;
    const CQelPPoint apex((bl + br) / 2.0 + r, rect.top);
    const double height = bottom - rect.top;
    if (height <= 0.0) return;

    const double y1 = t1 <= 0.0 ? rect.top : std::min(bottom, rect.top + t1);
    const double y2 = t2 < 0.0 ? bottom : std::min(bottom, rect.top + t2);
    if (y2 <= y1) return;
    // A point on the edge from the apex to the base corner bx (lifted by dz).
    auto edge = [&](double bx, double dz, double y) {
        const double k = (y - rect.top) / height;
        return CQelPPoint(apex.x + (bx - apex.x) * k, y - dz * k);
    };

    const CQelPBrush& brTop = brTopFill.IsEmpty() ? brFill : brTopFill;
    if (bIsCone) {
        const double hw2 = (edge(br, 0, y2).x - edge(bl, 0, y2).x) / 2.0;
        const double vr = std::max(1.0, D / 2.0);
        CQelPComplexGeometry face(edge(bl, 0, y1));
        face.AddLine(edge(br, 0, y1));
        face.AddLine(edge(br, 0, y2));
        face.AddArc(edge(bl, 0, y2), CQelPSize(hw2, vr), TRUE, FALSE);
        FillGeometry(face, brFill);
        DrawGeometry(face, brLine, 1.0, NULL);
        if (bSeeThrough && y1 > rect.top) {
            const double hw1 = (edge(br, 0, y1).x - edge(bl, 0, y1).x) / 2.0;
            const CQelPEllipse top(CQelPPoint(edge(bl, 0, y1).x + hw1, y1), hw1, vr * (y1 - rect.top) / height);
            FillEllipse(top, brTop);
            DrawEllipse(top, brLine, 1.0, NULL);
        }
        return;
    }

    CQelPPointsArray front;
    front.Add(edge(bl, 0, y1));
    if (y1 > rect.top) front.Add(edge(br, 0, y1));
    front.Add(edge(br, 0, y2));
    front.Add(edge(bl, 0, y2));
    DrawPolygon(front, brFill, brLine);
    if (D <= 0.0) return;

    CQelPPointsArray side;
    side.Add(edge(br, 0, y1));
    if (y1 > rect.top) side.Add(edge(br + D, D, y1));
    side.Add(edge(br + D, D, y2));
    side.Add(edge(br, 0, y2));
    DrawPolygon(side, brSideFill, brLine);

    if (y1 > rect.top) {
        CQelPPointsArray top;
        top.Add(edge(bl, 0, y1));
        top.Add(edge(br, 0, y1));
        top.Add(edge(br + D, D, y1));
        top.Add(edge(bl + D, D, y1));
        DrawPolygon(top, brTop, brLine);
    }
    if (bSeeThrough) {
        CQelPBrush brHidden(brLine.GetColor(), brLine.GetOpacity() / 5.0);
        DrawLine(edge(bl + D, D, y1), edge(bl + D, D, y2), brHidden, 1.0, NULL);
        DrawLine(edge(bl + D, D, y2), edge(br + D, D, y2), brHidden, 1.0, NULL);
        DrawLine(edge(bl + D, D, y2), edge(bl, 0, y2), brHidden, 1.0, NULL);
    }
}

// ---- arrow heads ------------------------------------------------------------------------

// The wings leave the tip backwards at +-angle from the line (laid forward of
// the tip they would fold the head over itself, the notch on the far side of
// the tip from the wings). Their length is
// size / cos(angle), so that the head is `size` long along the line, with the
// cosine held at 0.25 or more (wings at most 4 x size) so that the length stays
// finite up to and beyond 90 degrees.
void CQelPGraphicsManager::DrawArrowOrCap(const CQelPPoint& F, const CQelPPoint& T, double s, const CQelPBrush& brFill,
                                          const CQelPBrush& brLine, double w, int nCap, BOOL bArrow) {
    const double theta = CQelPDrawManager::ComputeAngle(T.x - F.x, T.y - F.y);
    const double ct = std::cos(theta), st = std::sin(theta);
    CQelPPoint tip = T;
    const double dblAdvance = nCap == 1 ? s / 2.0 : (nCap == 2 ? s : 0.0);
    tip.x += dblAdvance * ct;
    tip.y += dblAdvance * st;

    const double wr = Rad(w);
    const double L = s / std::max(0.25, std::fabs(std::cos(wr)));
    const CQelPPoint wing1(tip.x - L * std::cos(theta - wr), tip.y - L * std::sin(theta - wr));
    const CQelPPoint wing2(tip.x - L * std::cos(theta + wr), tip.y - L * std::sin(theta + wr));

    CQelPPointsArray pts;
    pts.Add(tip);
    pts.Add(wing1);
    if (bArrow) pts.Add(CQelPPoint(tip.x - 0.75 * s * ct, tip.y - 0.75 * s * st));
    pts.Add(wing2);
    DrawPolygon(pts, brFill, brLine);
}

void CQelPGraphicsManager::DrawLineEndCap(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, double dblSize,
                                          const CQelPBrush& brFill, const CQelPBrush& brLine, double dblAngle,
                                          int nCap) {
    DrawArrowOrCap(ptFrom, ptTo, dblSize, brFill, brLine, dblAngle, nCap, FALSE);
}

void CQelPGraphicsManager::DrawArrowHead(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, double dblSize,
                                         const CQelPBrush& brFill, const CQelPBrush& brLine, double dblAngle,
                                         int nCap) {
    DrawArrowOrCap(ptFrom, ptTo, dblSize, brFill, brLine, dblAngle, nCap, TRUE);
}

// ---- check box and radio button ----------------------------------------------------------

namespace {

// The n x n square centred in the rectangle, n the integer part of the smaller
// side; FALSE below 4.
BOOL CenteredBox(const CQelPRect& rect, CQelPRect& box, int& n) {
    n = (int)std::min(rect.Width(), rect.Height());
    if (n < 4) return FALSE;
    const double left = (int)((rect.Width() - n) / 2.0 + rect.left);
    const double top = (int)((rect.Height() - n) / 2.0 + rect.top);
    box = CQelPRect(left, top, left + n, top + n);
    return TRUE;
}

}  // namespace

void CQelPGraphicsManager::DrawCheckBox(const CQelPRect& rect, int nState, const CQelPColor& clrMark,
                                        const CQelPBrush& brFill) {
    CQelPRect box;
    int n = 0;
    if (!CenteredBox(rect, box, n)) return;
    if (!brFill.IsEmpty()) FillRectangle(box, brFill);
    const double lw = std::max(1, n / 10);
    CQelPBrush brMark(clrMark, 1.0);
    if (nState == 1) {
        const double g = RoundHalfUp(lw * 2.5);
        CQelPPointsArray pts;
        pts.Add(CQelPPoint(box.left + g, ((box.top + g) + (box.bottom - g)) / 2.0));
        pts.Add(CQelPPoint(((box.left + g) + (box.right - g)) / 2.0, box.bottom - g));
        pts.Add(CQelPPoint(box.right - g, box.top + g));
        CQelPStrokeStyle style(2, 2, 2, 2, 10.0f, 0, 0.0f);
        DrawLines(pts, brMark, lw, &style);
    }
    DrawRectangle(box, brMark, lw, NULL);
}

void CQelPGraphicsManager::DrawRadioButton(const CQelPRect& rect, BOOL bChecked, const CQelPColor& clrMark,
                                           const CQelPBrush& brFill) {
    CQelPRect box;
    int n = 0;
    if (!CenteredBox(rect, box, n)) return;
    const CQelPEllipse circle(box);
    if (!brFill.IsEmpty()) FillEllipse(circle, brFill);
    const double lw = std::max(1, n / 10);
    CQelPBrush brMark(clrMark, 1.0);
    if (bChecked) {
        const double g = RoundHalfUp(lw * 2.0);
        FillEllipse(CQelPEllipse(circle.point, circle.radiusX - g, circle.radiusY - g), brMark);
    }
    DrawEllipse(circle, brMark, lw, NULL);
}
