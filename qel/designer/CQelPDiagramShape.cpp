#include <windows.h>

#include <algorithm>
#include <cmath>

#include "CQelPDiagramShape.h"
#include "CQelPDrawManager.h"
#include "CQelPRoundedRect.h"
#include "CQelPVisualContainer.h"
#include "QelGeometryMath.h"

IMPLEMENT_DYNCREATE(CQelPDiagramShape, CQelPDiagramVisualObject)
IMPLEMENT_DYNCREATE(CQelPDiagramTableShape, CQelPDiagramShape)
IMPLEMENT_DYNCREATE(CQelPDiagramImageObject, CQelPDiagramVisualObject)

// --- shape ----------------------------------------------------------------------

CQelPDiagramShape::CQelPDiagramShape(CQelPVisualContainer* pContainer, int nKind)
    : CQelPDiagramVisualObject(NULL), m_nKind(0), m_pShapeGeometry(NULL), m_pShadowGeometry(NULL) {
    SetShapeKind(nKind);
    if (pContainer != NULL) pContainer->Add(this, TRUE);
}

CQelPDiagramShape::~CQelPDiagramShape() { DeleteGeometries(); }

void CQelPDiagramShape::SetShapeKind(int nKind) {
    m_nKind = std::min(std::max(nKind, 0), (int)KindCount - 1);
    SetDirty(TRUE, FALSE);
}

void CQelPDiagramShape::DeleteGeometries() {
    delete m_pShapeGeometry;
    m_pShapeGeometry = NULL;
    delete m_pShadowGeometry;
    m_pShadowGeometry = NULL;
}

// Point at angle a (radians) on the ellipse of radii u, v around the centre.
static CQelPPoint OnEllipse(double cx, double cy, double a, double u, double v) {
    return CQelPPoint(cx + std::cos(a) * u, cy - std::sin(a) * v);
}

static CQelPGeometry* StarGeometry(const CQelPRect& r) {
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double rx = r.Width() / 2.0, ry = r.Height() / 2.0;
    static const double outer[5] = {90, 162, 234, 306, 18};
    static const double inner[5] = {126, 198, 270, 342, 54};
    CQelPPointsArray ar;
    for (int k = 0; k < 5; k++) {
        ar.Add(OnEllipse(cx, cy, outer[k] * QelPi / 180.0, rx, ry));
        ar.Add(OnEllipse(cx, cy, inner[k] * QelPi / 180.0, rx / 2.0, ry / 2.0));
    }
    return new CQelPPolygonGeometry(ar, TRUE);
}

static CQelPGeometry* RhombusGeometry(const CQelPRect& r) {
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    CQelPPointsArray ar;
    ar.Add(CQelPPoint(r.left, cy));
    ar.Add(CQelPPoint(cx, r.top));
    ar.Add(CQelPPoint(r.right, cy));
    ar.Add(CQelPPoint(cx, r.bottom));
    return new CQelPPolygonGeometry(ar, TRUE);
}

static CQelPGeometry* ParallelogramGeometry(const CQelPRect& r) {
    const double d = std::min(r.Width(), r.Height() / 2.0);
    CQelPPointsArray ar;
    ar.Add(CQelPPoint(r.left + d, r.top));
    ar.Add(CQelPPoint(r.right, r.top));
    ar.Add(CQelPPoint(r.right - d, r.bottom));
    ar.Add(CQelPPoint(r.left, r.bottom));
    return new CQelPPolygonGeometry(ar, TRUE);
}

static CQelPGeometry* TrapezoidGeometry(const CQelPRect& r) {
    const double d = std::min(r.Width() / 4.0, r.Height() / 2.0);
    CQelPPointsArray ar;
    ar.Add(CQelPPoint(r.left + d, r.top));
    ar.Add(CQelPPoint(r.right - d, r.top));
    ar.Add(CQelPPoint(r.right, r.bottom));
    ar.Add(CQelPPoint(r.left, r.bottom));
    return new CQelPPolygonGeometry(ar, TRUE);
}

static CQelPGeometry* CloudGeometry(const CQelPRect& r) {
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    const double rx = r.Width() / 2.0, ry = r.Height() / 2.0;
    const double ix = rx / 1.4, iy = ry / 1.4;
    double a = 1.9634954084936207;
    CQelPComplexGeometry* g = new CQelPComplexGeometry(OnEllipse(cx, cy, a, ix, iy), TRUE);
    for (int step = 0; step < 8; step++) {
        const CQelPPoint cp1 = OnEllipse(cx, cy, a + 0.09817477042468103, rx, ry);
        const double a2 = a + 0.7853981633974483 + (step % 4 == 1 ? 0.39269908169872414 : -0.1308996938995747);
        const CQelPPoint cp2 = OnEllipse(cx, cy, a2 - 0.09817477042468103, rx, ry);
        g->AddBezier(cp1, cp2, OnEllipse(cx, cy, a2, ix, iy));
        a = a2;
    }
    return g;
}

// The outline builders of the kinds that have a geometry (NULL: drawn with
// the manager's own rectangle, ellipse and rounded-rectangle calls, or none).
typedef CQelPGeometry* (*ShapeBuilder)(const CQelPRect& r);
static const ShapeBuilder s_arBuilders[CQelPDiagramShape::KindCount] = {
    NULL,          NULL, StarGeometry, NULL, RhombusGeometry, NULL, ParallelogramGeometry, TrapezoidGeometry,
    CloudGeometry, NULL};

CQelPGeometry* CQelPDiagramShape::CreateShapeGeometry(CQelPGraphicsManager* pGM, BOOL bShadow) {
    if (m_rect.Width() == 0.0 || m_rect.Height() == 0.0) return NULL;
    const ShapeBuilder pfn = s_arBuilders[m_nKind];
    if (pfn == NULL) return NULL;
    CQelPRect r = m_rect;
    if (bShadow && HasShadows(pGM)) r = QelShiftedRect(r, 3 * m_sizeScaleRatio.width, 3 * m_sizeScaleRatio.height);
    return pfn(r);
}

void CQelPDiagramShape::DrawShape(CQelPGraphicsManager* pGM, const CQelPRect& rectClip) {
    const double m = GetScaleRatioMid();
    const double sx = m_sizeScaleRatio.width, sy = m_sizeScaleRatio.height;
    const BOOL bShadow = HasShadows(pGM);
    const CQelPRect rectShadow = QelShiftedRect(m_rect, 3 * sx, 3 * sy);
    if (m_bIsDirty) {
        DeleteGeometries();
        m_pShapeGeometry = CreateShapeGeometry(pGM, FALSE);
        if (bShadow) m_pShadowGeometry = CreateShapeGeometry(pGM, TRUE);
        SetDirty(FALSE, FALSE);
    }
    const double dblWidth = m_dblThickness * m;
    if (m_pShapeGeometry != NULL) {
        if (bShadow && m_pShadowGeometry != NULL) pGM->FillGeometry(*m_pShadowGeometry, m_brShadow);
        pGM->FillGeometry(*m_pShapeGeometry, m_brFill);
        pGM->DrawGeometry(*m_pShapeGeometry, m_brOutline, dblWidth, &m_strokeStyle);
    } else {
        switch (m_nKind) {
        case 0:
        case 3: {
            const double rx =
                m_nKind == 0 ? 5 * sx : std::min(std::fabs(m_rect.Width()), std::fabs(m_rect.Height())) / 2;
            const double ry = m_nKind == 0 ? 5 * sy : rx;
            if (bShadow) pGM->FillRoundedRectangle(CQelPRoundedRect(rectShadow, rx, ry), m_brShadow);
            const CQelPRoundedRect rr(m_rect, rx, ry);
            pGM->FillRoundedRectangle(rr, m_brFill);
            pGM->DrawRoundedRectangle(rr, m_brOutline, dblWidth, &m_strokeStyle);
            break;
        }
        case 1: {
            if (bShadow) pGM->FillEllipse(CQelPEllipse(rectShadow), m_brShadow);
            const CQelPEllipse e(m_rect);
            pGM->FillEllipse(e, m_brFill);
            pGM->DrawEllipse(e, m_brOutline, dblWidth, &m_strokeStyle);
            break;
        }
        case 5:
            if (bShadow) pGM->FillRectangle(rectShadow, m_brShadow);
            pGM->FillRectangle(m_rect, m_brFill);
            pGM->DrawRectangle(m_rect, m_brOutline, dblWidth, &m_strokeStyle);
            break;
        default: break;
        }
    }
    OnDrawText(pGM, rectClip);
    RecalcConnectionPorts();
}

void CQelPDiagramShape::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) {
    if (pGM == NULL || (dwFlags & 1) == 0) return;
    DrawShape(pGM, rectClip);
}

void CQelPDiagramShape::OnDrawText(CQelPGraphicsManager* pGM, const CQelPRect& rectClip) {
    const CQelPRect rectInner(m_rect.left + 2, m_rect.top + 2, m_rect.right - 2, m_rect.bottom - 2);
    CQelPRect rectTest;
    if (!rectTest.IntersectRect(CQelPBaseVisualObject::Normalized(rectInner), rectClip)) return;
    for (INT_PTR i = 0; i < m_arData.GetSize(); i++) {
        CQelPDiagramTextDataObject* pText = DYNAMIC_DOWNCAST(CQelPDiagramTextDataObject, m_arData[i]);
        if (pText == NULL) continue;
        pText->SetMeasuredSize(pText->GetTextSize(pGM, this));
        pText->OnDraw(pGM, rectInner, rectClip);
    }
}

void CQelPDiagramShape::RecalcConnectionPorts() {
    if (m_nKind != 4) {
        CQelPDiagramVisualObject::RecalcConnectionPorts();
        return;
    }
    if (!IsAboveMinSize(m_rect)) return;
    // A rhombus has no corners to connect to: ports a shape of another kind
    // left behind would hold connectors in the air beside it.
    m_mapConnectionPorts.RemoveAll();
    const CQelPRect r = Normalized(GetDocumentRect());
    const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
    m_mapConnectionPorts.SetAt(1, CQelPPoint(cx, cy));
    m_mapConnectionPorts.SetAt(QelP_HT_SIZE_LEFT, CQelPPoint(r.left, cy));
    m_mapConnectionPorts.SetAt(QelP_HT_SIZE_RIGHT, CQelPPoint(r.right, cy));
    m_mapConnectionPorts.SetAt(QelP_HT_SIZE_TOP, CQelPPoint(cx, r.top));
    m_mapConnectionPorts.SetAt(QelP_HT_SIZE_BOTTOM, CQelPPoint(cx, r.bottom));
}

void CQelPDiagramShape::CopyFrom(const CQelPBaseVisualObject& srcBase) {
    CQelPDiagramVisualObject::CopyFrom(srcBase);
    const CQelPDiagramShape* pSrc = DYNAMIC_DOWNCAST(CQelPDiagramShape, (CObject*)&srcBase);
    if (pSrc == NULL) return;
    m_nKind = pSrc->m_nKind;
    DeleteGeometries();
}

// --- table ----------------------------------------------------------------------

CQelPDiagramTableShape::CQelPDiagramTableShape(CQelPVisualContainer* pContainer)
    : CQelPDiagramShape(NULL),
      m_bLayoutDirty(TRUE),
      m_bCaption(FALSE),
      m_caption(CString(), CQelPColor(0.0, 0.0, 0.0, 1.0)),
      m_bConnectionMarkers(FALSE),
      m_dblEmptyCaptionHeight(-1.0) {
    m_caption.SetParentVisual(this);
    if (pContainer != NULL) pContainer->Add(this, TRUE);
}

CQelPDiagramTableShape::~CQelPDiagramTableShape() {}

double CQelPDiagramTableShape::GetCaptionHeight(CQelPGraphicsManager* pGM) {
    if (!m_caption.GetText().IsEmpty()) return m_caption.GetMeasuredSize().height;
    if (pGM != NULL) {
        CQelPDiagramTextDataObject probe(m_caption);
        probe.SetText(CString(L"Wq"));
        m_dblEmptyCaptionHeight = probe.GetTextSize(pGM, this).height;
    }
    return std::max(0.0, m_dblEmptyCaptionHeight);
}

BOOL CQelPDiagramTableShape::GetLayoutRect(int nTextCode, CQelPRect& rect) {
    const CQelPRect r = Normalized(m_rect);
    const double s = GetScaleRatioMid();
    const double ch = GetCaptionHeight();
    if (nTextCode == TextCodeCaption) {
        rect = CQelPRect(r.left, r.top, r.right, std::min(r.bottom, r.top + ch + 4 * s));
        return TRUE;
    }
    double y = m_bCaption ? r.top + ch + 4 * s : r.top;
    for (INT_PTR i = 0; i < m_arData.GetSize(); i++) {
        CQelPDiagramTextDataObject* pText = DYNAMIC_DOWNCAST(CQelPDiagramTextDataObject, m_arData[i]);
        if (pText == NULL) continue;
        const double y2 = y + pText->GetMeasuredSize().height + 4 * s;
        if (nTextCode == TextCodeRowBase + (int)i) {
            rect = CQelPRect(r.left, y, r.right, std::min(r.bottom, y2));
            return TRUE;
        }
        y = y2;
    }
    rect = CQelPRect();
    return FALSE;
}

BOOL CQelPDiagramTableShape::GetTextRect(int nTextCode, CQelPRect& rect) { return GetLayoutRect(nTextCode, rect); }

int CQelPDiagramTableShape::HitTestText(const CQelPPoint& pt) {
    if (!Normalized(m_rect).PtInRect(pt)) return 0;
    CQelPRect rect;
    if (m_bCaption && GetLayoutRect(TextCodeCaption, rect) && rect.PtInRect(pt)) return TextCodeCaption;
    for (INT_PTR i = 0; i < m_arData.GetSize(); i++)
        if (GetLayoutRect(TextCodeRowBase + (int)i, rect) && rect.PtInRect(pt)) return TextCodeRowBase + (int)i;
    return 1;
}

UINT CQelPDiagramTableShape::HitTestConnectionPort(const CQelPPoint& pt) {
    const CQelPRect r = Normalized(m_rect);
    if (!r.PtInRect(pt)) return 0;
    CQelPRect rect;
    for (INT_PTR i = 0; i < m_arData.GetSize(); i++)
        if (GetLayoutRect(TextCodeRowBase + (int)i, rect) && rect.PtInRect(pt))
            return pt.x <= (r.left + r.right) / 2.0 ? 32 + 2 * (UINT)i : 33 + 2 * (UINT)i;
    return 1;
}

CQelPDiagramTextDataObject* CQelPDiagramTableShape::GetTextData(int nTextCode) {
    if (nTextCode == TextCodeCaption) return &m_caption;
    return DYNAMIC_DOWNCAST(CQelPDiagramTextDataObject, GetData(nTextCode - TextCodeRowBase));
}

void CQelPDiagramTableShape::RecalcConnectionPorts() {
    if (m_bLayoutDirty) MeasureTexts();
    const CQelPRect r = Normalized(GetDocumentRect());
    if (!IsAboveMinSize(r)) return;
    const double s = GetScaleRatioMid();
    const double l2 = r.left + 4 * s, r2 = r.right - 4 * s;
    m_mapConnectionPorts.SetAt(1, CQelPPoint((l2 + r2) / 2.0, (r.top + r.bottom) / 2.0));
    double y = m_bCaption ? r.top + GetCaptionHeight() + 4 * s : r.top;
    for (INT_PTR i = 0; i < m_arData.GetSize(); i++) {
        CQelPDiagramTextDataObject* pText = DYNAMIC_DOWNCAST(CQelPDiagramTextDataObject, m_arData[i]);
        if (pText == NULL) continue;
        const double y2 = y + pText->GetMeasuredSize().height + 4 * s;
        const double cy = std::min((y + y2) / 2.0, r.bottom);
        m_mapConnectionPorts.SetAt(32 + 2 * (UINT)i, CQelPPoint(l2, cy));
        m_mapConnectionPorts.SetAt(33 + 2 * (UINT)i, CQelPPoint(r2, cy));
        y = y2;
    }
}

BOOL CQelPDiagramTableShape::MeasureTexts() {
    if (m_pContainer == NULL || m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return FALSE;
    const CRect rect = (CRect)m_rect;
    CClientDC dcWnd(m_pWndOwner);
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(&dcWnd)) return FALSE;
    CQelPGraphicsManager* pGM = CQelPGraphicsManager::CreateInstance();
    if (pGM == NULL) return FALSE;
    pGM->BindDC(&dcMem, rect);
    if (pGM->IsBindDCFailed()) {
        delete pGM;
        return FALSE;
    }
    m_caption.SetMeasuredSize(m_caption.GetTextSize(pGM, this));
    GetCaptionHeight(pGM);
    for (INT_PTR i = 0; i < m_arData.GetSize(); i++) {
        CQelPDiagramTextDataObject* pText = DYNAMIC_DOWNCAST(CQelPDiagramTextDataObject, m_arData[i]);
        if (pText != NULL) pText->SetMeasuredSize(pText->GetTextSize(pGM, this));
    }
    pGM->CleanResources();
    delete pGM;
    m_bLayoutDirty = FALSE;
    return TRUE;
}

void CQelPDiagramTableShape::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) {
    if (pGM == NULL) return;
    if (m_brCaption.IsEmpty()) {
        if (dwFlags & 1) DrawShape(pGM, rectClip);
    } else if (dwFlags & 1) {
        if (m_nKind == 0) {
            const double s = GetScaleRatioMid();
            const CQelPRect& r = m_rect;
            const CQelPRoundedRect body(r, 5 * s, 5 * s);
            if (HasShadows(pGM))
                pGM->FillRoundedRectangle(CQelPRoundedRect(QelShiftedRect(r, 3 * s, 3 * s), 5 * s, 5 * s), m_brShadow);
            pGM->FillRoundedRectangle(body, m_brFill);
            if (m_bCaption) {
                if (m_bLayoutDirty) MeasureTexts();
                const double ch = GetCaptionHeight(pGM);
                CQelPRoundedRectangleGeometry top(
                    CQelPRoundedRect(CQelPRect(r.left, r.top, r.right, r.top + ch + 4 * s), 5 * s, 5 * s));
                CQelPRectangleGeometry lower(CQelPRect(r.left, r.top + 5 * s, r.right, r.top + ch + 4 * s));
                CQelPComplexGeometry band;
                pGM->CombineGeometry(band, top, lower, RGN_OR);
                pGM->FillGeometry(band, m_brCaption);
            }
            pGM->DrawRoundedRectangle(body, m_brOutline, m_dblThickness * s, &m_strokeStyle);
        }
        OnDrawText(pGM, rectClip);
        RecalcConnectionPorts();
    }
    if (m_bConnectionMarkers) OnDrawConnectionMarkers(pGM, m_brOutline, m_brOutline);
}

void CQelPDiagramTableShape::OnDrawText(CQelPGraphicsManager* pGM, const CQelPRect& rectClipIn) {
    const double s = GetScaleRatioMid();
    const CQelPRect& r = m_rect;
    const CQelPRect rectInner(r.left + 2 * s, r.top + 2 * s, r.right - 2 * s, r.bottom - 2 * s);
    CQelPRect rectClip;
    if (!rectClip.IntersectRect(Normalized(rectInner), rectClipIn)) return;
    pGM->SetClipRect(rectClip, RGN_COPY);
    double y = r.top + 2 * s;
    if (m_bCaption) {
        m_caption.SetMeasuredSize(m_caption.GetTextSize(pGM, this));
        const double ch = GetCaptionHeight(pGM);
        m_caption.OnDraw(pGM, CQelPRect(r.left + 2 * s, y, r.right - 2 * s, y + ch), rectClip);
        y += ch + 4 * s;
        if (!m_brOutline.IsEmpty())
            pGM->DrawLine(CQelPPoint(r.left + 2 * s, y - 2 * s), CQelPPoint(r.right - 2 * s, y - 2 * s), m_brOutline,
                          s);
    }
    for (INT_PTR i = 0; i < m_arData.GetSize(); i++) {
        CQelPDiagramTextDataObject* pText = DYNAMIC_DOWNCAST(CQelPDiagramTextDataObject, m_arData[i]);
        if (pText != NULL) {
            const CQelPSize size = pText->GetTextSize(pGM, this);
            pText->SetMeasuredSize(size);
            pText->OnDraw(pGM, CQelPRect(r.left + 2 * s, y, r.right - 2 * s, y + size.height), rectClip);
            y += size.height + 4 * s;
        }
        if (y >= rectClip.bottom) break;
    }
    pGM->ReleaseClipArea();
    m_bLayoutDirty = FALSE;
}

void CQelPDiagramTableShape::OnScaleRatioChanged(const CQelPSize& sizeOld) {
    CQelPDiagramShape::OnScaleRatioChanged(sizeOld);
    m_caption.GetTextFormat().Scale(m_sizeScaleRatio.height);
    m_bLayoutDirty = TRUE;
}

void CQelPDiagramTableShape::CopyFrom(const CQelPBaseVisualObject& srcBase) {
    CQelPDiagramShape::CopyFrom(srcBase);
    const CQelPDiagramTableShape* pSrc = DYNAMIC_DOWNCAST(CQelPDiagramTableShape, (CObject*)&srcBase);
    if (pSrc == NULL) return;
    m_bLayoutDirty = pSrc->m_bLayoutDirty;
    m_bCaption = pSrc->m_bCaption;
    m_caption.CopyFrom(pSrc->m_caption);
    m_caption.SetParentVisual(this);
    m_brCaption = pSrc->m_brCaption;
    m_dblEmptyCaptionHeight = pSrc->m_dblEmptyCaptionHeight;
}

// --- image ------------------------------------------------------------------------

CQelPDiagramImageObject::CQelPDiagramImageObject(CQelPVisualContainer* pContainer)
    : CQelPDiagramVisualObject(NULL), m_nAlignVert(0), m_nAlignHorz(0), m_bKeepAspect(TRUE) {
    m_brFill.Empty();
    m_brOutline.Empty();
    if (pContainer != NULL) pContainer->Add(this, TRUE);
}

CQelPDiagramImageObject::~CQelPDiagramImageObject() {}

void CQelPDiagramImageObject::SetImage(const CQelPImage& image, BOOL bRedraw) {
    m_image.Destroy(TRUE);
    m_image = image;
    SetDirty(TRUE, FALSE);
    if (bRedraw) Redraw();
}

void CQelPDiagramImageObject::SetImageAlign(int nHorz, int nVert, BOOL bKeepAspect, BOOL bRedraw) {
    m_nAlignHorz = nHorz;
    m_nAlignVert = nVert;
    m_bKeepAspect = bKeepAspect;
    SetDirty(TRUE, FALSE);
    if (bRedraw) Redraw();
}

// Places one axis: the destination [lo, hi] gets the drawn extent by the
// alignment; the source [srcLo, srcLo + srcExt] is clipped to what shows.
static void PlaceAxis(int nAlign, double dblDrawn, double dblFactor, double dblImage, double& lo, double& hi,
                      double& srcLo, double& srcExt) {
    if (nAlign == 3) return;  // stretched over the whole extent
    const double loObj = lo, hiObj = hi;
    if (nAlign == 0) {
        hi = lo + dblDrawn;
    } else if (nAlign == 2) {
        lo = hi - dblDrawn;
    } else {
        lo += ((hiObj - loObj) - dblDrawn) / 2.0;
        hi = lo + dblDrawn;
    }
    const double placedLo = lo;
    const double clippedLo = std::max(lo, loObj), clippedHi = std::min(hi, hiObj);
    lo = clippedLo;
    hi = clippedHi;
    const double w = clippedHi - clippedLo;
    if (w > 0.0 && w != dblImage) {
        srcLo += (clippedLo - placedLo) / dblFactor;
        srcExt = std::min(w / dblFactor, dblImage - srcLo);
    }
}

void CQelPDiagramImageObject::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect&, DWORD dwFlags) {
    if (pGM == NULL || m_rect.Width() == 0.0 || m_rect.Height() == 0.0 || !m_bIsVisible || (dwFlags & 1) == 0) return;
    pGM->FillRectangle(m_rect, m_brFill);
    CQelPSize size = m_image.GetSize(pGM);
    if (size.width != 0.0 && size.height != 0.0) {
        const double sx = m_sizeScaleRatio.width, sy = m_sizeScaleRatio.height;
        const BOOL bScaled = sx != 1.0 || sy != 1.0;
        double w = size.width, h = size.height;
        if (bScaled) {
            w *= sx;
            h *= sy;
        }
        double srcL = 0.0, srcW = w, srcT = 0.0, srcH = h;
        double l = m_rect.left, r = m_rect.right, t = m_rect.top, b = m_rect.bottom;
        double f = 1.0;
        int nHorz = m_nAlignHorz, nVert = m_nAlignVert;
        if (m_bKeepAspect) {
            const double fx = (r - l) / w, fy = (b - t) / h;
            if (nHorz == 3 && nVert == 3)
                f = std::min(fx, fy);
            else if (nHorz == 3)
                f = fx;
            else if (nVert == 3)
                f = fy;
            if (nHorz == 3) nHorz = 1;
            if (nVert == 3) nVert = 1;
        }
        PlaceAxis(nHorz, w * f, f, w, l, r, srcL, srcW);
        PlaceAxis(nVert, h * f, f, h, t, b, srcT, srcH);
        if (bScaled) {
            srcL /= sx;
            srcW /= sx;
            srcT /= sy;
            srcH /= sy;
        }
        const CQelPRect rectSrc(srcL, srcT, srcL + srcW, srcT + srcH);
        const CQelPRect rectDst(l, t, r, b);
        if (!rectSrc.IsRectEmpty() && !rectDst.IsRectEmpty())
            pGM->DrawImage(m_image, CQelPPoint(l, t), rectDst.Size(), 1.0, 1, rectSrc);
    }
    if (!m_brOutline.IsEmpty())
        pGM->DrawRectangle(m_rect, m_brOutline, m_dblThickness * GetScaleRatioMid(), &m_strokeStyle);
    SetDirty(FALSE, FALSE);
}

void CQelPDiagramImageObject::CopyFrom(const CQelPBaseVisualObject& srcBase) {
    CQelPDiagramVisualObject::CopyFrom(srcBase);
    const CQelPDiagramImageObject* pSrc = DYNAMIC_DOWNCAST(CQelPDiagramImageObject, (CObject*)&srcBase);
    if (pSrc == NULL) return;
    SetImage(pSrc->m_image, FALSE);
    m_nAlignHorz = pSrc->m_nAlignHorz;
    m_nAlignVert = pSrc->m_nAlignVert;
    m_bKeepAspect = pSrc->m_bKeepAspect;
}
