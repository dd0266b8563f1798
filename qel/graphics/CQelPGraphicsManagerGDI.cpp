// CQelPGraphicsManagerGDI: binding, the drawing pass, off-screen managers,
// outlines, text, images and clipping. Realisation of resources and the filled
// shapes are in CQelPGraphicsManagerGDIResources.cpp.
#include <windows.h>

#include <algorithm>
#include <cmath>

#include "CQelPDrawManager.h"
#include "CQelPGraphicsManagerGDI.h"
#include "QelGeometryMath.h"
#include "QelGlobalData.h"
#include "QelNoColor.h"

IMPLEMENT_DYNCREATE(CQelPGraphicsManagerGDI, CQelPGraphicsManager)

BOOL CQelPGraphicsManagerGDI::m_bTransparency = FALSE;

namespace {

// The DC's attribute DC when it has one of its own (a print preview
// measures on the printer), else NULL.
HDC AttribOf(const CDC* pDC) {
    return pDC != NULL && pDC->m_hAttribDC != NULL && pDC->m_hAttribDC != pDC->m_hDC ? pDC->m_hAttribDC : NULL;
}

// Selects an object for the length of a scope into the output DC and, when
// there is one of its own, the attribute DC, and puts the previous ones back.
class ScopedSelect {
public:
    ScopedSelect(HDC hdc, HGDIOBJ obj, HDC hAttrib = NULL)
        : m_hdc(hdc),
          m_hAttrib(obj != NULL ? hAttrib : NULL),
          m_old(obj != NULL ? ::SelectObject(hdc, obj) : NULL),
          m_oldAttrib(m_hAttrib != NULL ? ::SelectObject(m_hAttrib, obj) : NULL) {}
    ~ScopedSelect() {
        if (m_oldAttrib != NULL) ::SelectObject(m_hAttrib, m_oldAttrib);
        if (m_old != NULL) ::SelectObject(m_hdc, m_old);
    }

private:
    HDC m_hdc;
    HDC m_hAttrib;
    HGDIOBJ m_old;
    HGDIOBJ m_oldAttrib;
};

// TRANSPARENT background for a non-solid dash style, restored on every exit.
class ScopedDashBackground {
public:
    ScopedDashBackground(HDC hdc, const CQelPStrokeStyle* pStyle) : m_hdc(hdc), m_nOld(0) {
        if (CQelPGraphicsManagerGDI::PenStyleOf(pStyle) != PS_SOLID) m_nOld = ::SetBkMode(hdc, TRANSPARENT);
    }
    ~ScopedDashBackground() {
        if (m_nOld != 0) ::SetBkMode(m_hdc, m_nOld);
    }

private:
    HDC m_hdc;
    int m_nOld;
};

// The point of the ellipse at angle a (radians), y down.
POINT ArcPoint(const CQelPEllipse& e, double a) {
    const double rx = e.radiusX, ry = e.radiusY;
    const double r =
        rx * ry / std::sqrt((ry * std::cos(a)) * (ry * std::cos(a)) + (rx * std::sin(a)) * (rx * std::sin(a)));
    POINT pt = {CQelPGraphicsManagerGDI::RoundToInt(e.point.x + r * std::cos(a)),
                CQelPGraphicsManagerGDI::RoundToInt(e.point.y - r * std::sin(a))};
    return pt;
}

// Whether every point fits the 27-bit coordinate space GDI draws in.
bool AllInCoordinateRange(const CQelPPointsArray& pts) {
    const double kLimit = 1 << 26;
    for (INT_PTR i = 0; i < pts.GetSize(); i++)
        if (!(std::fabs(pts[i].x) < kLimit && std::fabs(pts[i].y) < kLimit)) return false;
    return true;
}

CRect EllipseBounds(const CQelPEllipse& e) {
    return CRect((int)(e.point.x - e.radiusX), (int)(e.point.y - e.radiusY), (int)(e.point.x + e.radiusX),
                 (int)(e.point.y + e.radiusY));
}

}  // namespace

CQelPGraphicsManagerGDI::CQelPGraphicsManagerGDI(CDC* pDC, BOOL bDoubleBuffer, CQelPGraphicsManagerParams* pParams)
    : m_pDC(NULL),
      m_pDrawDC(NULL),
      m_pMemDC(NULL),
      m_pDM(NULL),
      m_bDoubleBuffer(FALSE),
      m_pOldBitmap(NULL),
      m_bAntialiasing(TRUE),
      m_bAxisLineShortcut(TRUE) {
    (void)pParams;
    m_nType = 1;
    m_nSupportedFeatures = 0;
    m_bAlphaTarget = FALSE;
    BindDC(pDC, bDoubleBuffer);
    if (m_pDC != NULL) BeginDraw();
}

CQelPGraphicsManagerGDI::CQelPGraphicsManagerGDI(const CQelPRect& rectDest, CQelPImage* pImageDest)
    : CQelPGraphicsManager(rectDest, pImageDest),
      m_pDC(NULL),
      m_pDrawDC(NULL),
      m_pMemDC(NULL),
      m_pDM(NULL),
      m_bDoubleBuffer(FALSE),
      m_pOldBitmap(NULL),
      m_bAntialiasing(TRUE),
      m_bAxisLineShortcut(TRUE) {
    m_nType = 1;
    m_nSupportedFeatures = 0;
    m_bAlphaTarget = FALSE;
}

CQelPGraphicsManagerGDI::~CQelPGraphicsManagerGDI() {
    EndDraw();
    CleanResources(FALSE);
    if (m_dcOffScreen.GetSafeHdc() != NULL) m_dcOffScreen.DeleteDC();
    m_bmpOffScreen.DeleteObject();
}

BOOL CQelPGraphicsManagerGDI::EnableTransparency(BOOL bEnable) {
    m_bTransparency = bEnable;
    return m_bTransparency;
}

int CQelPGraphicsManagerGDI::RoundToInt(double x) {
    int n = (int)(x - 0.5);
    if (x - n >= 0.5) n++;
    return n;
}

int CQelPGraphicsManagerGDI::PenStyleOf(const CQelPStrokeStyle* pStrokeStyle) {
    if (pStrokeStyle == NULL) return PS_SOLID;
    const int n = pStrokeStyle->GetDashStyle();
    return n >= 1 && n <= 4 ? n : PS_SOLID;
}

// ---- binding and passes -----------------------------------------------------------

void CQelPGraphicsManagerGDI::BindDC(CDC* pDC, const CRect& rect) {
    (void)rect;
    BindDC(pDC, TRUE);
}

void CQelPGraphicsManagerGDI::BindDC(CDC* pDC, BOOL bDoubleBuffer) {
    if (m_pImageDest != NULL) return;
    m_pDC = pDC;
    HWND hwnd = pDC != NULL ? ::WindowFromDC(pDC->GetSafeHdc()) : NULL;
    m_bDoubleBuffer = pDC != NULL && bDoubleBuffer && hwnd != NULL && ::IsWindow(hwnd) && !pDC->IsPrinting();
}

BOOL CQelPGraphicsManagerGDI::BeginDraw() {
    m_bAxisLineShortcut = TRUE;
    if (m_pDM != NULL) return FALSE;

    if (m_pImageDest != NULL) {
        const int cx = (int)(m_rectOffScreen.right - m_rectOffScreen.left);
        const int cy = (int)(m_rectOffScreen.bottom - m_rectOffScreen.top);
        if (cx < 1 || cy < 1) return FALSE;
        if (m_dcOffScreen.GetSafeHdc() == NULL && !m_dcOffScreen.Attach(::CreateCompatibleDC(NULL))) return FALSE;
        HBITMAP hbmp = CQelPDrawManager::CreateBitmap32(CSize(cx, cy), NULL);
        if (hbmp == NULL) return FALSE;
        m_bmpOffScreen.DeleteObject();
        m_bmpOffScreen.Attach(hbmp);
        m_pOldBitmap = ::SelectObject(m_dcOffScreen.GetSafeHdc(), hbmp);
        RECT rc = {0, 0, cx, cy};
        ::FillRect(m_dcOffScreen.GetSafeHdc(), &rc, (HBRUSH)::GetStockObject(WHITE_BRUSH));
        const CQelPGraphicsManagerGDI* pParent = QEL_KIND_OF(CQelPGraphicsManagerGDI, m_pParent);
        if (pParent != NULL && pParent->m_pDrawDC != NULL) {
            ::BitBlt(m_dcOffScreen.GetSafeHdc(), 0, 0, cx, cy, pParent->m_pDrawDC->GetSafeHdc(),
                     (int)m_rectOffScreen.left, (int)m_rectOffScreen.top, SRCCOPY);
        }
        m_pDrawDC = &m_dcOffScreen;
    } else if (m_pDC == NULL) {
        return FALSE;
    } else if (m_bDoubleBuffer) {
        CWnd* pWnd = CWnd::FromHandle(::WindowFromDC(m_pDC->GetSafeHdc()));
        m_pMemDC = new CQelPMemDC(*m_pDC, pWnd, 0, m_dblScale);
        m_pDrawDC = m_pMemDC->IsMemDC() ? &m_pMemDC->GetDC() : m_pDC;
    } else {
        m_pDrawDC = m_pDC;
    }
    m_pDM = new CQelPDrawManager(*m_pDrawDC);
    return TRUE;
}

void CQelPGraphicsManagerGDI::EndDraw() {
    ReleaseClipArea();
    delete m_pDM;
    m_pDM = NULL;
    delete m_pMemDC;
    m_pMemDC = NULL;
    if (m_pOldBitmap != NULL && m_dcOffScreen.GetSafeHdc() != NULL) {
        ::SelectObject(m_dcOffScreen.GetSafeHdc(), m_pOldBitmap);
        m_pOldBitmap = NULL;
    }
    if (m_pImageDest != NULL && m_bmpOffScreen.GetSafeHandle() != NULL) {
        m_dcOffScreen.DeleteDC();
        CQelPToolBarImages* pImages = (CQelPToolBarImages*)CreateImage(*m_pImageDest);
        if (pImages != NULL) {
            // GDI leaves the alpha bytes of a 32-bit bitmap at 0; the strip blends
            // by them, so the picture is made opaque before it becomes the image.
            const CSize size((int)m_rectOffScreen.Width(), (int)m_rectOffScreen.Height());
            CQelPDrawManager::SetBitmapAlpha((HBITMAP)m_bmpOffScreen.GetSafeHandle(), CRect(CPoint(0, 0), size), 255);
            pImages->Clear();
            pImages->AddImage((HBITMAP)m_bmpOffScreen.GetSafeHandle(), TRUE);
            pImages->SetSingleImage(FALSE);
        }
        m_bmpOffScreen.DeleteObject();
    }
    m_pDrawDC = NULL;
}

CQelPGraphicsManager* CQelPGraphicsManagerGDI::CreateOffScreenManager(const CQelPRect& rect, CQelPImage* pImageDest) {
    // An off-screen manager binds no DC, so it makes none of its own: whatever
    // draws into it draws straight into its bitmap.
    if (m_pDC == NULL || rect.IsRectEmpty()) return NULL;
    CQelPGraphicsManagerGDI* pManager = new CQelPGraphicsManagerGDI(rect, pImageDest);
    pManager->m_nSupportedFeatures = m_nSupportedFeatures;
    pManager->m_bAntialiasing = m_bAntialiasing;
    pManager->m_bAlphaTarget = m_bAlphaTarget;
    pManager->m_pParent = this;
    pManager->BeginDraw();
    return pManager;
}

void CQelPGraphicsManagerGDI::Clear(const CQelPColor& clr) {
    if (m_pDM == NULL) return;
    const COLORREF clrFill = clr.IsEmpty() ? g_QelGlobalData.clrWindow : (COLORREF)clr;
    CRect rect;
    HWND hwnd = m_pDC != NULL ? ::WindowFromDC(m_pDC->GetSafeHdc()) : NULL;
    if (hwnd != NULL) {
        CWnd* pWnd = CWnd::FromHandle(hwnd);
        pWnd->GetClientRect(rect);
        rect.OffsetRect(pWnd->GetScrollPos(SB_HORZ), pWnd->GetScrollPos(SB_VERT));
    } else {
        rect = (CRect)m_rectOffScreen;
        if (rect.IsRectEmpty()) return;
        // The off-screen bitmap holds the rectangle from its own origin (the
        // pass copies the parent's pixels there), so that is where it is cleared.
        if (m_pImageDest != NULL) rect.MoveToXY(0, 0);
    }
    m_pDM->DrawRect(rect, clrFill, QelNoColor);
}

// ---- lines and outlines -------------------------------------------------------------

BOOL CQelPGraphicsManagerGDI::ClipToVisible(CQelPPoint& pt1, CQelPPoint& pt2, double dblMargin) const {
    CRect rectClip;
    if (m_pDrawDC == NULL || ::GetClipBox(m_pDrawDC->GetSafeHdc(), &rectClip) == ERROR) return TRUE;
    const double l = rectClip.left - dblMargin, t = rectClip.top - dblMargin;
    const double r = rectClip.right + dblMargin, b = rectClip.bottom + dblMargin;
    if (!std::isfinite(pt1.x) || !std::isfinite(pt1.y) || !std::isfinite(pt2.x) || !std::isfinite(pt2.y)) return FALSE;
    if (pt1.x >= l && pt1.x <= r && pt1.y >= t && pt1.y <= b && pt2.x >= l && pt2.x <= r && pt2.y >= t && pt2.y <= b)
        return TRUE;
    // Liang-Barsky: the parameter range [t0, t1] of the segment inside the box.
    const double dx = pt2.x - pt1.x, dy = pt2.y - pt1.y;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {pt1.x - l, r - pt1.x, pt1.y - t, b - pt1.y};
    for (int i = 0; i < 4; i++) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return FALSE;
            continue;
        }
        const double u = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, u);
        else
            t1 = std::min(t1, u);
        if (t0 > t1) return FALSE;
    }
    // Every dash pattern repeats after 120 pixels along the major axis.
    const double dblMajor = std::max(std::fabs(dx), std::fabs(dy));
    if (t0 > 0.0 && dblMajor > 0.0) {
        const double dblSkipped = std::floor(t0 * dblMajor / 120.0) * 120.0;
        t0 = dblSkipped / dblMajor;
    }
    const CQelPPoint a(pt1.x + dx * t0, pt1.y + dy * t0), z(pt1.x + dx * t1, pt1.y + dy * t1);
    pt1 = a;
    pt2 = z;
    return TRUE;
}

void CQelPGraphicsManagerGDI::DrawLine(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, const CQelPBrush& brush,
                                       double lineWidth, const CQelPStrokeStyle* pStrokeStyle) {
    if (!InPass() || brush.IsEmpty()) return;
    CQelPPoint pt1 = ptFrom, pt2 = ptTo;
    if (!ClipToVisible(pt1, pt2, lineWidth + 2.0)) return;
    const BOOL bDiagonal = std::fabs(pt1.x - pt2.x) >= 0.1 && std::fabs(pt1.y - pt2.y) >= 0.1;
    if (m_bAntialiasing && lineWidth <= 1.5 && (!m_bAxisLineShortcut || bDiagonal)) {
        m_pDM->DrawLineAntiAliased(pt1.x, pt1.y, pt2.x, pt2.y, (COLORREF)brush.GetColor(), PenStyleOf(pStrokeStyle));
        return;
    }
    HDC hdc = m_pDrawDC->GetSafeHdc();
    ScopedSelect pen(hdc, GetPen(brush, pStrokeStyle, lineWidth), AttribOf(m_pDrawDC));
    ScopedDashBackground bk(hdc, pStrokeStyle);
    ::MoveToEx(hdc, (int)pt1.x, (int)pt1.y, NULL);
    ::LineTo(hdc, (int)pt2.x, (int)pt2.y);
}

void CQelPGraphicsManagerGDI::DrawLines(const CQelPPointsArray& arPoints, const CQelPBrush& brush, double lineWidth,
                                        const CQelPStrokeStyle* pStrokeStyle) {
    if (arPoints.GetSize() < 2 || !InPass() || brush.IsEmpty()) return;
    HDC hdc = m_pDrawDC->GetSafeHdc();
    ScopedSelect pen(hdc, GetPen(brush, pStrokeStyle, lineWidth), AttribOf(m_pDrawDC));
    ScopedDashBackground bk(hdc, pStrokeStyle);
    ::MoveToEx(hdc, (int)arPoints[0].x, (int)arPoints[0].y, NULL);
    for (INT_PTR i = 1; i < arPoints.GetSize(); i++) ::LineTo(hdc, (int)arPoints[i].x, (int)arPoints[i].y);
}

void CQelPGraphicsManagerGDI::DrawScatter(const CQelPPointsArray& arPoints, const CQelPBrush& brush,
                                          double dblPointSize) {
    if (arPoints.GetSize() == 0 || !InPass() || brush.IsEmpty()) return;
    HDC hdc = m_pDrawDC->GetSafeHdc();
    ScopedSelect pen(hdc, GetPen(brush, NULL, std::max(1.0, dblPointSize / 4.0)), AttribOf(m_pDrawDC));
    for (INT_PTR i = 0; i < arPoints.GetSize(); i++) {
        const double x = arPoints[i].x, y = arPoints[i].y, s = dblPointSize;
        ::MoveToEx(hdc, (int)(x - s), (int)y, NULL);
        ::LineTo(hdc, (int)(x + s), (int)y);
        ::MoveToEx(hdc, (int)x, (int)(y - s), NULL);
        ::LineTo(hdc, (int)x, (int)(y + s));
    }
}

void CQelPGraphicsManagerGDI::DrawRectangle(const CQelPRect& rect, const CQelPBrush& brush, double lineWidth,
                                            const CQelPStrokeStyle* pStrokeStyle) {
    if (m_pDrawDC == NULL || brush.IsEmpty()) return;
    HDC hdc = m_pDrawDC->GetSafeHdc();
    ScopedSelect fill(hdc, ::GetStockObject(NULL_BRUSH), AttribOf(m_pDrawDC));
    ScopedSelect pen(hdc, GetPen(brush, pStrokeStyle, lineWidth), AttribOf(m_pDrawDC));
    ScopedDashBackground bk(hdc, pStrokeStyle);
    ::Rectangle(hdc, (int)rect.left, (int)rect.top, (int)rect.right, (int)rect.bottom);
}

void CQelPGraphicsManagerGDI::DrawRoundedRectangle(const CQelPRoundedRect& rr, const CQelPBrush& brush,
                                                   double lineWidth, const CQelPStrokeStyle* pStrokeStyle) {
    if (m_pDrawDC == NULL || brush.IsEmpty()) return;
    HDC hdc = m_pDrawDC->GetSafeHdc();
    ScopedSelect fill(hdc, ::GetStockObject(NULL_BRUSH), AttribOf(m_pDrawDC));
    ScopedSelect pen(hdc, GetPen(brush, pStrokeStyle, lineWidth), AttribOf(m_pDrawDC));
    ScopedDashBackground bk(hdc, pStrokeStyle);
    ::RoundRect(hdc, (int)rr.rect.left, (int)rr.rect.top, (int)rr.rect.right, (int)rr.rect.bottom,
                (int)(2 * rr.radiusX), (int)(2 * rr.radiusY));
}

void CQelPGraphicsManagerGDI::DrawEllipse(const CQelPEllipse& ellipse, const CQelPBrush& brush, double lineWidth,
                                          const CQelPStrokeStyle* pStrokeStyle) {
    if (!InPass() || brush.IsEmpty()) return;
    const CRect rect = EllipseBounds(ellipse);
    if (m_bAntialiasing && lineWidth <= 1.5) {
        m_pDM->DrawEllipse(rect, QelNoColor, (COLORREF)brush.GetColor(), PenStyleOf(pStrokeStyle));
        return;
    }
    HDC hdc = m_pDrawDC->GetSafeHdc();
    ScopedSelect fill(hdc, ::GetStockObject(NULL_BRUSH), AttribOf(m_pDrawDC));
    ScopedSelect pen(hdc, GetPen(brush, pStrokeStyle, lineWidth), AttribOf(m_pDrawDC));
    ScopedDashBackground bk(hdc, pStrokeStyle);
    ::Ellipse(hdc, rect.left, rect.top, rect.right, rect.bottom);
}

void CQelPGraphicsManagerGDI::DrawArc(const CQelPEllipse& ellipse, double dblStartAngle, double dblFinishAngle,
                                      BOOL bIsClockwise, const CQelPBrush& brush, double lineWidth,
                                      const CQelPStrokeStyle* pStrokeStyle) {
    if (!InPass() || brush.IsEmpty() || ellipse.radiusX <= 0.0 || ellipse.radiusY <= 0.0) return;
    const CRect rect = EllipseBounds(ellipse);
    if (m_bAntialiasing && lineWidth <= 1.5) {
        m_pDM->DrawArc(rect, dblStartAngle, dblFinishAngle, bIsClockwise, (COLORREF)brush.GetColor(),
                       PenStyleOf(pStrokeStyle));
        return;
    }
    const POINT ptStart = ArcPoint(ellipse, dblStartAngle * QelPi / 180.0);
    const POINT ptEnd = ArcPoint(ellipse, dblFinishAngle * QelPi / 180.0);
    HDC hdc = m_pDrawDC->GetSafeHdc();
    ScopedSelect pen(hdc, GetPen(brush, pStrokeStyle, lineWidth), AttribOf(m_pDrawDC));
    ScopedDashBackground bk(hdc, pStrokeStyle);
    const int nOldDir = ::SetArcDirection(hdc, bIsClockwise ? AD_CLOCKWISE : AD_COUNTERCLOCKWISE);
    ::Arc(hdc, rect.left, rect.top, rect.right, rect.bottom, ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
    ::SetArcDirection(hdc, nOldDir);
}

void CQelPGraphicsManagerGDI::DrawArc(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, const CQelPSize& sizeRadius,
                                      BOOL bIsClockwise, BOOL bIsLargeArc, const CQelPBrush& brush, double lineWidth,
                                      const CQelPStrokeStyle* pStrokeStyle) {
    if (!InPass() || brush.IsEmpty() || ptFrom == ptTo) return;
    CQelPArcSegment arc(ptTo, sizeRadius, bIsClockwise, bIsLargeArc, 0.0);
    double rx = arc.m_Radius.width, ry = arc.m_Radius.height;
    BOOL bLarge = bIsLargeArc;
    const CQelPPoint c = arc.GetArcCenter(ptFrom, bLarge, rx, ry);
    const double a1 = CQelPDrawManager::ComputeAngle(ptFrom.x - c.x, c.y - ptFrom.y) * 180.0 / QelPi;
    const double a2 = CQelPDrawManager::ComputeAngle(ptTo.x - c.x, c.y - ptTo.y) * 180.0 / QelPi;
    DrawArc(CQelPEllipse(c, rx, ry), a1, a2, bIsClockwise, brush, lineWidth, pStrokeStyle);
}

void CQelPGraphicsManagerGDI::DrawGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush, double lineWidth,
                                           const CQelPStrokeStyle* pStrokeStyle) {
    if (!InPass() || brush.IsEmpty()) return;
    HDC hdc = m_pDrawDC->GetSafeHdc();

    if (const CQelPPolygonGeometry* pPolygon = QEL_KIND_OF(CQelPPolygonGeometry, &geometry)) {
        const CQelPPointsArray& pts = pPolygon->GetPoints();
        const int n = (int)pts.GetSize();
        if (n < 2) return;
        if (m_bAntialiasing && lineWidth <= 1.5 && pPolygon->GetCurveType() != 1) {
            m_bAxisLineShortcut = FALSE;
            for (int i = 0; i + 1 < n; i++) DrawLine(pts[i], pts[i + 1], brush, lineWidth, pStrokeStyle);
            if (pPolygon->IsClosed()) DrawLine(pts[n - 1], pts[0], brush, lineWidth, pStrokeStyle);
            m_bAxisLineShortcut = TRUE;
            return;
        }
        if (pPolygon->GetCurveType() != 1 && !AllInCoordinateRange(pts)) {
            // Points beyond what GDI coordinates hold: each segment is cut to
            // the visible part first.
            for (int i = 0; i + 1 < n; i++) DrawLine(pts[i], pts[i + 1], brush, lineWidth, pStrokeStyle);
            if (pPolygon->IsClosed()) DrawLine(pts[n - 1], pts[0], brush, lineWidth, pStrokeStyle);
            return;
        }
        CArray<POINT, POINT> ptsInt;
        for (int i = 0; i < n; i++) {
            POINT pt = {RoundToInt(pts[i].x), RoundToInt(pts[i].y)};
            ptsInt.Add(pt);
        }
        ScopedSelect pen(hdc, GetPen(brush, pStrokeStyle, lineWidth), AttribOf(m_pDrawDC));
        ScopedDashBackground bk(hdc, pStrokeStyle);
        if (pPolygon->GetCurveType() == 1) {
            ::PolyBezier(hdc, ptsInt.GetData(), (DWORD)ptsInt.GetSize());
            if (pPolygon->IsClosed() && !(pts[n - 1] == pts[0])) {
                ::MoveToEx(hdc, ptsInt[n - 1].x, ptsInt[n - 1].y, NULL);
                ::LineTo(hdc, ptsInt[0].x, ptsInt[0].y);
            }
        } else {
            if (pPolygon->IsClosed()) ptsInt.Add(ptsInt[0]);
            ::Polyline(hdc, ptsInt.GetData(), (int)ptsInt.GetSize());
        }
        return;
    }

    if (const CQelPSplineGeometry* pSpline = QEL_KIND_OF(CQelPSplineGeometry, &geometry)) {
        const CQelPPointsArray& pts = pSpline->GetPoints();
        const int n = (int)pts.GetSize();
        if (n < 4) return;
        CArray<POINT, POINT> ptsInt;
        for (int i = 0; i < n; i++) {
            POINT pt = {RoundToInt(pts[i].x), RoundToInt(pts[i].y)};
            ptsInt.Add(pt);
        }
        ScopedSelect pen(hdc, GetPen(brush, pStrokeStyle, lineWidth), AttribOf(m_pDrawDC));
        ScopedDashBackground bk(hdc, pStrokeStyle);
        ::PolyBezier(hdc, ptsInt.GetData(), (DWORD)(1 + (n - 1) / 3 * 3));
        if (pSpline->IsClosed() && !(pts[n - 1] == pts[0])) {
            ::MoveToEx(hdc, ptsInt[n - 1].x, ptsInt[n - 1].y, NULL);
            ::LineTo(hdc, ptsInt[0].x, ptsInt[0].y);
        }
        return;
    }

    const CQelPComplexGeometry* pComplex = QEL_KIND_OF(CQelPComplexGeometry, &geometry);
    if (pComplex != NULL && (!pComplex->IsClosed() || lineWidth <= 1.5)) {
        CQelPPoint ptCur = pComplex->GetStart();
        const CObArray& segments = pComplex->GetSegments();
        for (INT_PTR i = 0; i < segments.GetSize(); i++) {
            CObject* pSeg = segments[i];
            if (const CQelPLineSegment* pLine = QEL_KIND_OF(CQelPLineSegment, pSeg)) {
                DrawLine(ptCur, pLine->m_Point, brush, lineWidth, pStrokeStyle);
                ptCur = pLine->m_Point;
            } else if (const CQelPBezierSegment* pBezier = QEL_KIND_OF(CQelPBezierSegment, pSeg)) {
                POINT pts[4] = {{RoundToInt(ptCur.x), RoundToInt(ptCur.y)},
                                {RoundToInt(pBezier->m_Point1.x), RoundToInt(pBezier->m_Point1.y)},
                                {RoundToInt(pBezier->m_Point2.x), RoundToInt(pBezier->m_Point2.y)},
                                {RoundToInt(pBezier->m_Point3.x), RoundToInt(pBezier->m_Point3.y)}};
                ScopedSelect pen(hdc, GetPen(brush, pStrokeStyle, lineWidth), AttribOf(m_pDrawDC));
                ScopedDashBackground bk(hdc, pStrokeStyle);
                ::PolyBezier(hdc, pts, 4);
                ptCur = pBezier->m_Point3;
            } else if (const CQelPArcSegment* pArc = QEL_KIND_OF(CQelPArcSegment, pSeg)) {
                double rx = pArc->m_Radius.width, ry = pArc->m_Radius.height;
                BOOL bLarge = pArc->m_bIsLargeArc;
                const CQelPPoint c = pArc->GetArcCenter(ptCur, bLarge, rx, ry);
                if (rx <= 0.0 || ry <= 0.0) return;
                const double a1 = CQelPDrawManager::ComputeAngle(ptCur.x - c.x, c.y - ptCur.y) * 180.0 / QelPi;
                const double a2 =
                    CQelPDrawManager::ComputeAngle(pArc->m_Point.x - c.x, c.y - pArc->m_Point.y) * 180.0 / QelPi;
                CQelPBrush brSolid(brush.GetColor(), 1.0);
                DrawArc(CQelPEllipse(c, rx, ry), a1, a2, pArc->m_bIsClockwise, brSolid, lineWidth, pStrokeStyle);
                ptCur = pArc->m_Point;
            }
        }
        if (pComplex->IsClosed() && !(ptCur == pComplex->GetStart()))
            DrawLine(ptCur, pComplex->GetStart(), brush, lineWidth, pStrokeStyle);
        return;
    }

    if (const CQelPEllipseGeometry* pEllipse = QEL_KIND_OF(CQelPEllipseGeometry, &geometry)) {
        if (lineWidth <= 1.5) {
            DrawEllipse(pEllipse->GetEllipse(), brush, lineWidth, pStrokeStyle);
            return;
        }
    }

    HRGN hrgn = (HRGN)CreateGeometry(const_cast<CQelPGeometry&>(geometry));
    if (hrgn == NULL) return;
    HBRUSH hbr = (HBRUSH)CreateBrush(const_cast<CQelPBrush&>(brush));
    ::FrameRgn(hdc, hrgn, hbr, (int)lineWidth, (int)lineWidth);
}

// ---- text --------------------------------------------------------------------------------

UINT CQelPGraphicsManagerGDI::GetDrawTextFlags(const CQelPTextFormat& tf, const CString& strText) const {
    UINT nFlags = tf.GetTextAlignment() == 1 ? DT_RIGHT : (tf.GetTextAlignment() == 2 ? DT_CENTER : DT_LEFT);
    if (tf.IsWordWrap() || strText.Find(_T('\n')) >= 0)
        nFlags |= DT_WORDBREAK;
    else if (tf.GetTextVerticalAlignment() == 2)
        nFlags |= DT_VCENTER | DT_SINGLELINE;
    if (!tf.IsClipText()) nFlags |= DT_NOCLIP;
    if (tf.IsDrawEllipsis()) nFlags |= DT_END_ELLIPSIS;
    return nFlags;
}

void CQelPGraphicsManagerGDI::DrawText(const CString& strText, const CQelPRect& rect, const CQelPTextFormat& tf,
                                       const CQelPBrush& brush) {
    if (m_pDrawDC == NULL) return;
    HDC hdc = m_pDrawDC->GetSafeHdc();
    HFONT hFont = (HFONT)CreateTextFormat(const_cast<CQelPTextFormat&>(tf));
    ScopedSelect font(hdc, hFont, AttribOf(m_pDrawDC));
    const COLORREF clrOld = ::SetTextColor(hdc, (COLORREF)brush.GetColor());
    ::SetBkMode(hdc, TRANSPARENT);
    const double angle = NormalizeAngle360(tf.GetDrawingAngle());

    if (tf.IsWordWrap() || angle == 0.0 || strText.Find(_T('\n')) >= 0) {
        RECT rc = (CRect)rect;
        ::DrawTextW(hdc, strText, -1, &rc, GetDrawTextFlags(tf, strText));
    } else {
        const CQelPSize size = GetTextSize(strText, tf, 0.0, TRUE);
        const double w = size.width, h = size.height;
        const double t = angle * QelPi / 180.0, c = std::cos(t), s = std::sin(t);
        const double v = (-w / 2) * c - (-h / 2) * s;
        const double o = (-w / 2) * s + (-h / 2) * c;
        const double ex = (w / 2) * c - (h / 2) * s - v;
        const double ey = (w / 2) * s + (h / 2) * c - o;
        double x = rect.left, y = rect.top;
        const int nHorz = tf.GetTextAlignment();
        if (nHorz == 0 || nHorz == 1 || nHorz == 2) {
            if (nHorz == 0)
                x += std::fabs(ex) / 2 + v;
            else if (nHorz == 2)
                x = rect.left + (rect.Width() - ex) / 2;
            else
                x = rect.right + v - std::fabs(ex) / 2;
            if (tf.GetTextVerticalAlignment() == 2)
                y = rect.top + (rect.Height() + ey) / 2;
            else
                y = rect.top + std::fabs(ey) / 2 - o;
        }
        const UINT nOldAlign = ::SetTextAlign(hdc, TA_BOTTOM);
        ::TextOutW(hdc, RoundToInt(x), RoundToInt(y), strText, strText.GetLength());
        ::SetTextAlign(hdc, nOldAlign);
    }
    ::SetTextColor(hdc, clrOld);
}

CQelPSize CQelPGraphicsManagerGDI::GetTextSize(const CString& strText, const CQelPTextFormat& tf, double dblWidth,
                                               BOOL bIgnoreTextRotation) {
    CDC* pDC = m_pDrawDC != NULL ? m_pDrawDC : m_pDC;
    if (pDC == NULL || (tf.IsWordWrap() && dblWidth == 0.0)) return CQelPSize();
    // Text is measured on the attribute DC, where the font goes too.
    HDC hdc = AttribOf(pDC) != NULL ? AttribOf(pDC) : pDC->GetSafeHdc();
    CQelPSize size;
    {
        ScopedSelect font(hdc, (HFONT)CreateTextFormat(const_cast<CQelPTextFormat&>(tf)));
        if (tf.IsWordWrap()) {
            RECT rc = {0, 0, RoundToInt(dblWidth), 32767};
            ::DrawTextW(hdc, strText, -1, &rc, GetDrawTextFlags(tf, strText) | DT_CALCRECT);
            size = CQelPSize(rc.right - rc.left, rc.bottom - rc.top);
        } else if (strText.Find(_T('\n')) >= 0) {
            int cx = 0, nStart = 0;
            while (nStart <= strText.GetLength()) {
                int nEnd = strText.Find(_T('\n'), nStart);
                if (nEnd < 0) nEnd = strText.GetLength();
                const CString strLine = strText.Mid(nStart, nEnd - nStart);
                SIZE sz = {0, 0};
                ::GetTextExtentPoint32W(hdc, strLine, strLine.GetLength(), &sz);
                cx = std::max(cx, (int)sz.cx);
                nStart = nEnd + 1;
            }
            RECT rc = {0, 0, cx, 32767};
            const int cy = ::DrawTextW(hdc, strText, -1, &rc, GetDrawTextFlags(tf, strText) | DT_CALCRECT);
            size = CQelPSize(cx, cy);
        } else {
            SIZE sz = {0, 0};
            ::GetTextExtentPoint32W(hdc, strText, strText.GetLength(), &sz);
            size = CQelPSize(sz.cx, sz.cy);
        }
    }
    if (!bIgnoreTextRotation) GetRotatedSize(tf.GetDrawingAngle(), size);
    return size;
}

// ---- images ------------------------------------------------------------------------------

void CQelPGraphicsManagerGDI::DrawImage(const CQelPImage& image, const CQelPPoint& ptOrigin, const CQelPSize& sizeDest,
                                        double opacity, BOOL bInterpolate, const CQelPRect& rectSrc) {
    (void)bInterpolate;
    if (m_pDrawDC == NULL) return;
    CQelPImage& img = const_cast<CQelPImage&>(image);
    CQelPToolBarImages* pImages = (CQelPToolBarImages*)CreateImage(img);
    if (pImages == NULL || pImages->GetImageWell() == NULL) return;
    CQelPSize size = sizeDest;
    if (size.width == 0.0 || size.height == 0.0) size = img.GetSize(this);
    const CRect rectDest((int)ptOrigin.x, (int)ptOrigin.y, (int)(ptOrigin.x + size.width),
                         (int)(ptOrigin.y + size.height));
    const BOOL bSource = !rectSrc.IsRectEmpty();
    const int nAlign = bSource ? 3 : 0;
    // Opacity above 1 or below 0 is clamped: the alpha byte does not wrap.
    const BYTE alpha = (BYTE)std::max(0, std::min(255, (int)(opacity * 255.0)));
    HDC hdc = m_pDrawDC->GetSafeHdc();
    const int nOldMode = ::SetStretchBltMode(hdc, HALFTONE);
    pImages->DrawEx(m_pDrawDC, rectDest, 0, nAlign, nAlign, bSource ? (CRect)rectSrc : CRect(0, 0, 0, 0), alpha,
                    image.IsIgnoreAlpha());
    ::SetStretchBltMode(hdc, nOldMode);
}

// ---- clipping ---------------------------------------------------------------------------------

void CQelPGraphicsManagerGDI::SetClipArea(const CQelPGeometry& geometry, int nFlags) {
    if (m_pDrawDC == NULL) return;
    HRGN hrgn = (HRGN)CreateGeometry(const_cast<CQelPGeometry&>(geometry));
    ::ExtSelectClipRgn(m_pDrawDC->GetSafeHdc(), hrgn, nFlags);
    if (HDC hAttrib = AttribOf(m_pDrawDC)) ::ExtSelectClipRgn(hAttrib, hrgn, nFlags);
}

void CQelPGraphicsManagerGDI::ReleaseClipArea() {
    if (m_pDrawDC == NULL) return;
    ::SelectClipRgn(m_pDrawDC->GetSafeHdc(), NULL);
    if (HDC hAttrib = AttribOf(m_pDrawDC)) ::SelectClipRgn(hAttrib, NULL);
}
