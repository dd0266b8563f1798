// The circular gauge: model, value-angle mapping, embedded gauges and the
// drawing of the static part (into the image cache) and the dynamic part.
#include <windows.h>

#include <afxwin.h>

#include <math.h>
#include <oleacc.h>

#include "CQelPCircularGaugeImpl.h"
#include "CQelPDrawManager.h"
#include "QelGeometryMath.h"
#include "QelGlobalData.h"

namespace {
inline double Rad(double deg) { return deg * QelPi / 180.0; }
inline double Deg(double rad) { return rad * 180.0 / QelPi; }
inline double Distance(const CQelPPoint& a, const CQelPPoint& b) {
    return sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}
}  // namespace

// ---------------------------------------------------------------------------
// CQelPCircularGaugeScale

IMPLEMENT_DYNCREATE(CQelPCircularGaugeScale, CQelPGaugeScaleObject)

CQelPCircularGaugeScale::CQelPCircularGaugeScale()
    : startAngle(225.0),
      finishAngle(-45.0),
      rotateLabels(FALSE),
      closed(FALSE),
      drawLastTickMark(TRUE),
      animationThroughStart(TRUE) {}

void CQelPCircularGaugeScale::CopyFrom(const CQelPGaugeScaleObject& src) {
    CQelPGaugeScaleObject::CopyFrom(src);
    const CQelPCircularGaugeScale* p =
        DYNAMIC_DOWNCAST(CQelPCircularGaugeScale, const_cast<CQelPGaugeScaleObject*>(&src));
    if (p == NULL) return;
    startAngle = p->startAngle;
    finishAngle = p->finishAngle;
    rotateLabels = p->rotateLabels;
    closed = p->closed;
    drawLastTickMark = p->drawLastTickMark;
    animationThroughStart = p->animationThroughStart;
}

void CQelPCircularGaugeScale::ResetShape() {
    CQelPGaugeScaleObject::ResetShape();
    outerTickPoints.RemoveAll();
    innerTickPoints.RemoveAll();
    labelRects.RemoveAll();
}

// ---------------------------------------------------------------------------
// CQelPCircularGaugePointer

IMPLEMENT_DYNCREATE(CQelPCircularGaugePointer, CQelPGaugeDataObject)

CQelPCircularGaugePointer::CQelPCircularGaugePointer(const CQelPBrush& brF, const CQelPBrush& brO, int nStyle,
                                                     double dblSize, double dblWidth, BOOL bExtraLen)
    : CQelPGaugeDataObject(0.0, -1), size(dblSize), width(dblWidth), extraLen(bExtraLen), style(nStyle) {
    brFill = brF;
    brOutline = brO;
}

void CQelPCircularGaugePointer::CopyFrom(const CQelPVisualDataObject& src) {
    CQelPGaugeDataObject::CopyFrom(src);
    const CQelPCircularGaugePointer* p =
        DYNAMIC_DOWNCAST(CQelPCircularGaugePointer, const_cast<CQelPVisualDataObject*>(&src));
    if (p == NULL) return;
    size = p->size;
    width = p->width;
    extraLen = p->extraLen;
    style = p->style;
}

// ---------------------------------------------------------------------------
// CQelPCircularGaugeImpl: model

IMPLEMENT_DYNCREATE(CQelPCircularGaugeImpl, CQelPGaugeImpl)

CQelPCircularGaugeImpl::CQelPCircularGaugeImpl(CQelPVisualContainer* pContainer)
    : CQelPGaugeImpl(pContainer),
      shapeArea(FALSE),
      labelsOutside(FALSE),
      scaleOutsideFrame(FALSE),
      capSize(15.0),
      labelBand(0.0),
      colors(0),
      labelIndex(0),
      inSetValue(FALSE) {
    frameSize = 5;
    m_dwEditFlags = QelP_EDIT_KEEP_ASPECT;
    m_nDrawOption = 1;
    InitLabelFormat(textFormat, FALSE);
    AddScale();
    AddPointer(CQelPCircularGaugePointer(), 0, FALSE);
}

CQelPCircularGaugeImpl::~CQelPCircularGaugeImpl() { RemoveAllSubGauges(); }

CQelPCircularGaugeScale* CQelPCircularGaugeImpl::GetScale(int nScale) const {
    return DYNAMIC_DOWNCAST(CQelPCircularGaugeScale, CQelPGaugeImpl::GetScale(nScale));
}

int CQelPCircularGaugeImpl::AddScale() {
    CQelPCircularGaugeScale* pScale = new CQelPCircularGaugeScale;
    pScale->owner = this;
    scales.Add(pScale);
    SetDirty();
    return (int)scales.GetSize() - 1;
}

void CQelPCircularGaugeImpl::SetTicksAreaAngles(double dblStartAngle, double dblFinishAngle, int nScale) {
    CQelPCircularGaugeScale* p = GetScale(nScale);
    if (p == NULL) return;
    if (p->closed) {
        p->startAngle = NormalizeAngle360(dblStartAngle);
        p->finishAngle = p->startAngle - 360.0;
    } else {
        p->startAngle = dblStartAngle;
        p->finishAngle = dblFinishAngle;
    }
    p->ResetShape();
    SetDirty();
}

BOOL CQelPCircularGaugeImpl::SetClosedRange(double dblStart, double dblFinish, double dblStartAngle,
                                            BOOL bDrawLastTickMark, BOOL bAnimationThroughStart, int nScale) {
    CQelPCircularGaugeScale* p = GetScale(nScale);
    if (p == NULL) return FALSE;
    SetRange(dblStart, dblFinish, nScale);
    p->closed = TRUE;
    p->drawLastTickMark = bDrawLastTickMark;
    p->animationThroughStart = bAnimationThroughStart;
    p->startAngle = NormalizeAngle360(dblStartAngle);
    p->finishAngle = p->startAngle - 360.0;
    p->ResetShape();
    SetDirty();
    return TRUE;
}

double CQelPCircularGaugeImpl::GetStartAngle(int nScale) const {
    const CQelPCircularGaugeScale* p = GetScale(nScale);
    return p != NULL ? p->startAngle : 0.0;
}

double CQelPCircularGaugeImpl::GetFinishAngle(int nScale) const {
    const CQelPCircularGaugeScale* p = GetScale(nScale);
    return p != NULL ? p->finishAngle : 0.0;
}

BOOL CQelPCircularGaugeImpl::IsClosed(int nScale) const {
    const CQelPCircularGaugeScale* p = GetScale(nScale);
    return p != NULL && p->closed;
}

BOOL CQelPCircularGaugeImpl::IsDrawLastTickMark(int nScale) const {
    const CQelPCircularGaugeScale* p = GetScale(nScale);
    return p != NULL && p->drawLastTickMark;
}

BOOL CQelPCircularGaugeImpl::IsAnimationThroughStart(int nScale) const {
    const CQelPCircularGaugeScale* p = GetScale(nScale);
    return p != NULL && p->animationThroughStart;
}

BOOL CQelPCircularGaugeImpl::IsRotateLabels(int nScale) const {
    const CQelPCircularGaugeScale* p = GetScale(nScale);
    return p != NULL && p->rotateLabels;
}

void CQelPCircularGaugeImpl::SetRotateLabels(BOOL bSet, int nScale) {
    CQelPCircularGaugeScale* p = GetScale(nScale);
    if (p != NULL) p->rotateLabels = bSet;
}

int CQelPCircularGaugeImpl::AddPointer(const CQelPCircularGaugePointer& pointer, int nScale, BOOL bRedraw) {
    const CQelPGaugeScaleObject* pScale = CQelPGaugeImpl::GetScale(nScale);
    if (pScale == NULL) return -1;
    CQelPCircularGaugePointer* p = new CQelPCircularGaugePointer;
    p->CopyFrom(pointer);
    p->scaleIndex = nScale;
    p->SetValue(pScale->start);
    const int nIndex = AddData(p);
    if (bRedraw) Redraw();
    return nIndex;
}

BOOL CQelPCircularGaugeImpl::ModifyPointer(int nIndex, const CQelPCircularGaugePointer& pointer, BOOL bRedraw) {
    CQelPCircularGaugePointer* p = DYNAMIC_DOWNCAST(CQelPCircularGaugePointer, GetData(nIndex));
    if (p == NULL) return FALSE;
    p->style = pointer.style;
    p->size = pointer.size;
    p->width = pointer.width;
    p->extraLen = pointer.extraLen;
    if (!pointer.brFill.IsEmpty()) p->brFill = pointer.brFill;
    if (!pointer.brOutline.IsEmpty()) p->brOutline = pointer.brOutline;
    if (bRedraw) Redraw();
    return TRUE;
}

BOOL CQelPCircularGaugeImpl::RemovePointer(int nIndex, BOOL bRedraw) {
    if (nIndex <= 0 || nIndex >= GetDataCount()) return FALSE;
    CQelPVisualDataObject* p = m_arData[nIndex];
    m_arData.RemoveAt(nIndex);
    delete p;
    if (bRedraw) Redraw();
    return TRUE;
}

BOOL CQelPCircularGaugeImpl::AddSubGauge(CQelPGaugeImpl* pGauge, int nPos, const CQelPSize& size,
                                         const CQelPPoint& ptOffset, BOOL bAutoDestroy) {
    if (pGauge == NULL) return FALSE;
    pGauge->SetSubGaugePosition(nPos);
    pGauge->SetSubGaugeOffset(ptOffset);
    pGauge->m_bIsAutoDestroy = bAutoDestroy;
    pGauge->SetDrawOption(0);
    pGauge->SetOwner(m_pWndOwner, FALSE);
    pGauge->m_pContainer = m_pContainer;
    // Embedded elements share the dial's scroll offset (it is placed and
    // drawn with it), also when the container is already scrolled.
    pGauge->SetScrollOffset(m_ptScrollOffset);
    subGauges.Add(pGauge);
    pGauge->SetRect(CQelPRect(-1.0, -1.0, size.width - 1.0, size.height - 1.0), FALSE);
    const CQelPSize sizeOld = pGauge->GetScaleRatio();
    pGauge->SetScaleRatio(m_sizeScaleRatio);
    const BOOL bRatioChanged = sizeOld.width != m_sizeScaleRatio.width || sizeOld.height != m_sizeScaleRatio.height;
    if (bRatioChanged) pGauge->OnScaleRatioChanged(sizeOld);
    pGauge->isSubGauge = TRUE;
    return bRatioChanged;
}

void CQelPCircularGaugeImpl::RemoveAllSubGauges() {
    for (INT_PTR i = 0; i < subGauges.GetSize(); i++)
        if (subGauges[i]->IsAutoDestroy()) delete subGauges[i];
    subGauges.RemoveAll();
}

void CQelPCircularGaugeImpl::SetTextFormat(const CQelPTextFormat& tf) {
    textFormat.Destroy();
    textFormat = tf;
    SetDirty();
}

void CQelPCircularGaugeImpl::SetColors(int nTheme) {
    colors.SetTheme(nTheme);
    SetDirty();
}

// ---- angles -------------------------------------------------------------------

BOOL CQelPCircularGaugeImpl::ValueToAngle(double v, double& dblAngle, int nScale) const {
    const CQelPCircularGaugeScale* s = GetScale(nScale);
    if (s == NULL || s->start == s->finish) return FALSE;
    if (v < QelMin(s->start, s->finish) || v > QelMax(s->start, s->finish)) return FALSE;
    dblAngle = s->startAngle + (s->finishAngle - s->startAngle) / (s->finish - s->start) * (v - s->start);
    return TRUE;
}

BOOL CQelPCircularGaugeImpl::AngleToValue(double dblAngle, double& dblValue, int nScale) const {
    const CQelPCircularGaugeScale* s = GetScale(nScale);
    if (s == NULL || s->start == s->finish) return FALSE;
    const double sweep = s->finishAngle - s->startAngle;
    if (sweep == 0.0) return FALSE;
    // How far the angle lies from the start angle in the direction of the
    // sweep; a closed sweep covers every angle.
    double d = sweep < 0.0 ? NormalizeAngle360(s->startAngle - dblAngle) : NormalizeAngle360(dblAngle - s->startAngle);
    const double span = fabs(sweep);
    if (d > span) {
        if (d - span > 1e-9) return FALSE;
        d = span;
    }
    dblValue = s->start + (s->finish - s->start) * d / span;
    return TRUE;
}

BOOL CQelPCircularGaugeImpl::ValueToRadians(double v, double& dblAngle, int nScale) const {
    const CQelPCircularGaugeScale* s = GetScale(nScale);
    if (s == NULL || s->start == s->finish) return FALSE;
    dblAngle = NormalizeAngle2Pi(Rad(s->startAngle) -
                                 Rad(s->startAngle - s->finishAngle) * (v - s->start) / (s->finish - s->start));
    return TRUE;
}

CQelPPoint CQelPCircularGaugeImpl::PointAt(const CQelPPoint& c, double r, double a) const {
    return CQelPPoint(c.x + r * cos(a), c.y - r * sin(a));
}

CQelPRect CQelPCircularGaugeImpl::MakeSquare(const CQelPRect& rect) {
    CQelPRect r = rect;
    const double w = r.Width(), h = r.Height();
    if (w > h) {
        r.left += (w - h) / 2.0;
        r.right = r.left + h;
    } else if (h > w) {
        r.top += (h - w) / 2.0;
        r.bottom = r.top + w;
    }
    return r;
}

// ---- overrides of the visual object -----------------------------------------------

HRESULT CQelPCircularGaugeImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    const HRESULT hr = CQelPGaugeImpl::get_accRole(varChild, pvarRole);
    if (hr == S_OK) {
        pvarRole->vt = VT_I4;
        pvarRole->lVal = ROLE_SYSTEM_DIAL;
    }
    return hr;
}

CWnd* CQelPCircularGaugeImpl::SetOwner(CWnd* pWndOwner, BOOL bRedraw) {
    CWnd* pOld = CQelPGaugeImpl::SetOwner(pWndOwner, bRedraw);
    for (INT_PTR i = 0; i < subGauges.GetSize(); i++) subGauges[i]->SetOwner(pWndOwner, FALSE);
    return pOld;
}

void CQelPCircularGaugeImpl::SetRect(const CQelPRect& rect, BOOL bRedraw) {
    CQelPGaugeImpl::SetRect(rect, FALSE);
    if (!rect.IsRectEmpty()) {
        for (INT_PTR i = 0; i < subGauges.GetSize(); i++) {
            const CQelPRect& r = subGauges[i]->GetRect();
            subGauges[i]->SetRect(CQelPRect(-1.0, -1.0, r.Width() - 1.0, r.Height() - 1.0), FALSE);
        }
    }
    if (bRedraw) Redraw();
}

BOOL CQelPCircularGaugeImpl::SetValue(double dblValue, int nIndex, UINT uiAnimationTime, BOOL bRedraw) {
    const BOOL bDirty = m_bIsDirty;
    inSetValue = TRUE;
    CQelPGaugeDataObject* pData = DYNAMIC_DOWNCAST(CQelPGaugeDataObject, GetData(nIndex));
    const CQelPCircularGaugeScale* s = pData != NULL ? GetScale(pData->scaleIndex) : NULL;
    if (uiAnimationTime > 0 && s != NULL && s->closed && s->animationThroughStart && dblValue < pData->GetValue())
        pData->SetValue(pData->GetValue() - fabs(s->finish - s->start));
    const BOOL bResult = CQelPGaugeImpl::SetValue(dblValue, nIndex, uiAnimationTime, FALSE);
    m_bIsDirty = bDirty;
    if (bRedraw) Redraw();
    inSetValue = FALSE;
    return bResult;
}

void CQelPCircularGaugeImpl::SetDirty(BOOL bSet, BOOL bRedraw) {
    if (inSetValue) return;
    m_bIsDirty = bSet;
    if (bSet) imageCache.Destroy();
    for (INT_PTR i = 0; i < subGauges.GetSize(); i++) subGauges[i]->SetDirty(bSet, FALSE);
    if (bRedraw) Redraw();
}

void CQelPCircularGaugeImpl::CopyFrom(const CQelPBaseVisualObject& src) {
    CQelPGaugeImpl::CopyFrom(src);
    const CQelPCircularGaugeImpl* p =
        DYNAMIC_DOWNCAST(CQelPCircularGaugeImpl, const_cast<CQelPBaseVisualObject*>(&src));
    if (p == NULL || p == this) return;
    shapeArea = p->shapeArea;
    labelsOutside = p->labelsOutside;
    scaleOutsideFrame = p->scaleOutsideFrame;
    capSize = p->capSize;
    labelBand = p->labelBand;
    colors = p->colors;
    textFormat.Destroy();
    textFormat = p->textFormat;
    RemoveAllSubGauges();
}

BOOL CQelPCircularGaugeImpl::OnSetMouseCursor(const CQelPPoint& pt) {
    if (m_bIsInteractive) {
        CQelPRect r =
            QelDeflatedRect(MakeSquare(QelShiftedRect(m_rect, -m_ptScrollOffset.x, -m_ptScrollOffset.y)), 1.0, 1.0);
        if (shapeArea) r = QelDeflatedRect(r, frameSize * GetRatio(), frameSize * GetRatio());
        const double rad = r.Width() / 2.0;
        if (rad > 0.0 && Distance(pt, r.CenterPoint()) <= rad) {
            ::SetCursor(g_QelGlobalData.GetHandCursor());
            return TRUE;
        }
    }
    return CQelPGaugeImpl::OnSetMouseCursor(pt);
}

void CQelPCircularGaugeImpl::OnScaleRatioChanged(const CQelPSize& sizeOld) {
    textFormat.Scale(GetRatio());
    for (INT_PTR i = 0; i < subGauges.GetSize(); i++) {
        CQelPGaugeImpl* pSub = subGauges[i];
        const CQelPSize subOld = pSub->GetScaleRatio();
        pSub->SetScaleRatio(m_sizeScaleRatio);
        if (subOld.width != m_sizeScaleRatio.width || subOld.height != m_sizeScaleRatio.height)
            pSub->OnScaleRatioChanged(subOld);
        if (m_sizeScaleRatio.width == 1.0 && m_sizeScaleRatio.height == 1.0 && pSub->RestoreUnscaledRect()) continue;
        if (sizeOld.width == 0.0 || sizeOld.height == 0.0) continue;
        const double fx = m_sizeScaleRatio.width / sizeOld.width, fy = m_sizeScaleRatio.height / sizeOld.height;
        const CQelPRect r = pSub->GetRect();
        pSub->m_bIsScaling = TRUE;
        pSub->SetRect(CQelPRect(r.left * fx, r.top * fy, r.right * fx, r.bottom * fy), FALSE);
        pSub->m_bIsScaling = FALSE;
    }
    SetDirty();
}

void CQelPCircularGaugeImpl::SetScrollOffset(const CQelPPoint& pt) {
    CQelPGaugeImpl::SetScrollOffset(pt);
    for (INT_PTR i = 0; i < subGauges.GetSize(); i++) subGauges[i]->SetScrollOffset(pt);
}

void CQelPCircularGaugeImpl::OnChangeVisualManager() {
    if (!colors.fromVisualManager) return;
    colors.SetTheme(5);
    SetDirty();
    Redraw();
}

void CQelPCircularGaugeImpl::SetRange(double dblStart, double dblFinish, int nScale) {
    CQelPGaugeImpl::SetRange(dblStart, dblFinish, nScale);
    for (INT_PTR i = 0; i < coloredRanges.GetSize(); i++) coloredRanges[i]->ResetShape();
}

CQelPSize CQelPCircularGaugeImpl::GetEmbeddedSize(CQelPGraphicsManager*, const CQelPGaugeImpl* pParent) {
    // Embedded without a size, a dial measures itself by the dial it sits in.
    const CQelPRect& r = pParent != NULL ? pParent->GetRect() : m_rect;
    const double d = QelMin(fabs(r.Width()), fabs(r.Height())) / 3.5;
    return CQelPSize(d, d);
}

BOOL CQelPCircularGaugeImpl::LayoutSubGauges(CQelPGraphicsManager* pGM) {
    BOOL bDirty = FALSE;
    if (m_rect.IsRectEmpty()) return FALSE;
    const CQelPRect sq = MakeSquare(QelShiftedRect(m_rect, m_ptScrollOffset.x, m_ptScrollOffset.y));
    const double x0 = sq.left, y0 = sq.top, x1 = sq.right, y1 = sq.bottom;
    const CQelPPoint c = sq.CenterPoint();
    const double f = frameSize * GetRatio(), k = capSize * GetRatio() / 2.0;
    for (INT_PTR i = 0; i < subGauges.GetSize(); i++) {
        CQelPGaugeImpl* pSub = subGauges[i];
        if (pSub->IsDirty()) bDirty = TRUE;
        const CQelPRect r = pSub->GetRect();
        if (r.left != -1.0 || r.top != -1.0) continue;
        CQelPSize size(r.Width(), r.Height());
        if (size.width == 0.0 || size.height == 0.0) size = pSub->GetEmbeddedSize(pGM, this);
        if (size.width <= 0.0 || size.height <= 0.0) continue;
        CQelPPoint pt;
        switch (pSub->GetSubGaugePosition()) {
        case 1: pt = CQelPPoint(c.x, y0 + f + ((c.y - (y0 + f)) - k) / 2.0); break;
        case 2: pt = CQelPPoint(c.x, (y1 - f) - ((y1 - f) - c.y - k) / 2.0); break;
        case 3: pt = CQelPPoint(x0 + f + ((c.x - (x0 + f)) - k) / 2.0, c.y); break;
        case 4: pt = CQelPPoint((x1 - f) - ((x1 - f) - c.x - k) / 2.0, c.y); break;
        default: pt = CQelPPoint(x0 + size.width / 2.0, y0 + size.height / 2.0); break;
        }
        const CQelPPoint& off = pSub->GetSubGaugeOffset();
        const double left = pt.x - size.width / 2.0 + off.x, top = pt.y - size.height / 2.0 + off.y;
        pSub->SetRect(CQelPRect(left, top, left + size.width, top + size.height), FALSE);
        if (pSub->LayoutSubGauges(pGM)) bDirty = TRUE;
    }
    return bDirty;
}

BOOL CQelPCircularGaugeImpl::HitTestValue(const CQelPPoint& pt, double& dblValue, int nScale, BOOL bStartTracking) {
    const CQelPCircularGaugeScale* s = GetScale(nScale);
    if (s == NULL || s->start == s->finish || m_rect.IsRectEmpty()) return FALSE;
    const CQelPRect sq = MakeSquare(QelShiftedRect(m_rect, -m_ptScrollOffset.x, -m_ptScrollOffset.y));
    const CQelPPoint c = sq.CenterPoint();
    if (bStartTracking && Distance(pt, c) > sq.Width() / 2.0) return FALSE;
    const double A = s->startAngle, B = s->finishAngle;
    if (fabs(B - A) == 0.0) return FALSE;
    const double dx = pt.x - c.x, dy = c.y - pt.y;
    double angle = 0.0;
    if (dy == 0.0)
        angle = dx < 0.0 ? 180.0 : 0.0;
    else
        angle = Deg(atan2(dy, dx));
    angle = NormalizeAngle360(angle);
    const double rA = NormalizeAngle360(A), rB = NormalizeAngle360(B);
    // A point in the gap of the sweep snaps to the nearer end (ties: finish).
    const BOOL bGap = B >= A ? (rB < angle && angle < rA) : (rA < angle && angle < rB);
    if (bGap) {
        const double toA = QelMin(fabs(angle - rA), 360.0 - fabs(angle - rA));
        const double toB = QelMin(fabs(angle - rB), 360.0 - fabs(angle - rB));
        angle = toA < toB ? rA : rB;
    }
    const double a = s->start, b = s->finish;
    const double d = (b - a) * NormalizeAngle360(angle - (B < A ? B : A)) / fabs(B - A);
    dblValue = B < A ? b - d : a + d;
    dblValue = QelClamp(dblValue, QelMin(a, b), QelMax(a, b));
    return TRUE;
}

// ---- drawing ------------------------------------------------------------------

BOOL CQelPCircularGaugeImpl::BuildBand(CQelPComplexGeometry& g, const CQelPPoint& c, double R, double dblStart,
                                       double dblFinish, double ws, double wf, double o, int nScale) {
    if (!g.IsEmpty()) return TRUE;
    const CQelPGaugeScaleObject* s = CQelPGaugeImpl::GetScale(nScale);
    double a1 = 0.0, a2 = 0.0;
    if (s == NULL || !ValueToAngle(dblStart, a1, nScale) || !ValueToAngle(dblFinish, a2, nScale)) return FALSE;
    const double ratio = GetRatio();
    if (ws == 0.0) ws = s->majorTickMarkSize + s->offsetFromFrame;
    if (wf == 0.0) wf = ws;
    const double rOuter = R - (scaleOutsideFrame ? labelBand : 0.0) - (o + 1.0) * ratio;
    const double capR = capSize * ratio + 0.5;
    const double rStart = QelMax(capR, rOuter - ws * ratio), rFinish = QelMax(capR, rOuter - wf * ratio);
    const BOOL bLarge = fabs(a2 - a1) >= 175.0;
    g.Clear();
    g.SetStart(PointAt(c, rOuter, Rad(a1)));
    g.AddArc(PointAt(c, rOuter, Rad(a2)), CQelPSize(rOuter, rOuter), a1 > a2, bLarge);
    g.AddLine(PointAt(c, rFinish, Rad(a2)));
    const double rMid = (rStart + rFinish) / 2.0;
    g.AddArc(PointAt(c, rStart, Rad(a1)), CQelPSize(rMid, rMid), a2 > a1, bLarge);
    g.SetClosed(TRUE);
    return TRUE;
}

void CQelPCircularGaugeImpl::BuildShape(CQelPComplexGeometry& g, const CQelPPoint& c, double R, BOOL bOuter) {
    if (!g.IsEmpty() || scales.GetSize() == 0) return;
    double hi = -1e300, lo = 1e300;
    for (INT_PTR i = 0; i < scales.GetSize(); i++) {
        const CQelPCircularGaugeScale* s = GetScale((int)i);
        if (s == NULL) continue;
        hi = QelMax(hi, s->startAngle);
        lo = QelMin(lo, s->finishAngle);
    }
    if (hi < lo) {
        const double t = hi;
        hi = lo;
        lo = t;
    }
    const double ratio = GetRatio(), fw = GetFrameWidth();
    const double mid = Rad((hi + lo) / 2.0), half = Rad((hi - lo) / 2.0);
    const double w = capSize * ratio + fw / 2.0;
    double from = Rad(lo) - w / R, to = Rad(hi) + w / R;
    const double sinHalf = sin(half);
    double apexBack = sinHalf > 1e-9 ? w / sinHalf : 0.0;
    double radius = R;
    if (bOuter) {
        radius = R + fw;
        from -= fw / R;
        to += fw / R;
        if (sinHalf > 1e-9) apexBack += fw / sinHalf;
    }
    // The sweep widened by the cap and half the frame decides the apex line
    // for both outlines, so they agree on it; the outer arc still takes the
    // large way once its own, further widened sweep reaches 180 degrees, or
    // it would be drawn round the wrong side.
    const double widened = (hi - lo) + 2.0 * Deg(w / R);
    const BOOL bLarge = widened >= 175.0 || Deg(to - from) >= 180.0;
    g.Clear();
    g.SetStart(PointAt(c, radius, from));
    g.AddArc(PointAt(c, radius, to), CQelPSize(radius, radius), FALSE, bLarge);
    if (widened < 175.0) g.AddLine(PointAt(c, -apexBack, mid));
    g.SetClosed(TRUE);
}

void CQelPCircularGaugeImpl::DrawFrame(CQelPGraphicsManager* pGM, CQelPRect box, const CQelPPoint& c, double R) {
    const double ratio = GetRatio(), fw = GetFrameWidth();
    const BOOL bSmooth = (pGM->m_nSupportedFeatures & 0x8) != 0;
    const BOOL bThin = ratio == 1.0 && !bSmooth;
    const CQelPBrush& outer = frameSize > 2 ? colors.brFrame : colors.brFill;
    const BOOL bRing = frameSize > 2 && !shapeArea && bSmooth;
    if (shapeArea) {
        BuildShape(frameGeometry, c, R, TRUE);
        pGM->FillGeometry(frameGeometry, outer);
        pGM->DrawGeometry(frameGeometry, colors.brFrameOutline, ratio);
        if (frameSize > 2) {
            BuildShape(frameInnerGeometry, c, R, FALSE);
            pGM->FillGeometry(frameInnerGeometry, colors.brFill);
            pGM->DrawGeometry(frameInnerGeometry, colors.brFrameOutline, ratio);
        }
        return;
    }
    pGM->FillEllipse(CQelPEllipse(box), outer);
    pGM->DrawEllipse(CQelPEllipse(box), colors.brFrameOutline, ratio);
    if (bThin) pGM->DrawEllipse(CQelPEllipse(QelDeflatedRect(box, 1.0, 1.0)), colors.brFrameOutline, 1.0);
    if (frameSize <= 2) return;
    box = QelDeflatedRect(box, fw, fw);
    if (bRing) {
        pGM->FillEllipse(CQelPEllipse(box), colors.brFrameInverted);
        box = QelDeflatedRect(box, fw, fw);
        pGM->DrawEllipse(CQelPEllipse(box), colors.brFrameOutline, 1.0);
    }
    pGM->FillEllipse(CQelPEllipse(box), colors.brFill);
    if (bThin) {
        pGM->DrawEllipse(CQelPEllipse(box), colors.brFill, 1.0);
        pGM->DrawEllipse(CQelPEllipse(QelDeflatedRect(box, 1.0, 1.0)), colors.brFrameOutline, 1.0);
    }
}

void CQelPCircularGaugeImpl::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) {
    if (pGM == NULL || m_rect.IsRectEmpty() || !m_bIsVisible) return;
    const BOOL bUseCache = m_nDrawOption != 0 && !pGM->IsOffscreen();
    if (LayoutSubGauges(pGM) && bUseCache) SetDirty(TRUE, FALSE);
    if (colors.brFrameInverted.IsEmpty())
        colors.brFrameInverted.SetColors(colors.brFrame.GetGradientColor(), colors.brFrame.GetColor(),
                                         colors.brFrame.GetGradientType(), colors.brFrame.GetOpacity());

    const CQelPRect rectSaved = m_rect;
    CQelPGraphicsManager* pOff = NULL;
    BOOL bCacheWanted = FALSE;
    if (bUseCache) {
        if (imageCache.IsNull()) SetDirty(TRUE, FALSE);
        if (!imageCache.IsNull() && !m_bIsDirty && (dwFlags & 0x1)) {
            pGM->DrawImage(imageCache, CQelPPoint(m_rect.left, m_rect.top), CQelPSize(), 1.0, 1, CQelPRect());
            dwFlags &= ~0x1;
            if (dwFlags == 0) return;
        } else if (dwFlags & 0x1) {
            bCacheWanted = TRUE;
            pOff = pGM->CreateOffScreenManager(m_rect, &imageCache);
            if (pOff != NULL) m_rect = CQelPRect(0.0, 0.0, rectSaved.Width(), rectSaved.Height());
        }
    }

    if (m_bIsDirty) {
        frameGeometry.Clear();
        frameGeometry.Destroy();
        frameInnerGeometry.Clear();
        frameInnerGeometry.Destroy();
        for (INT_PTR i = 0; i < coloredRanges.GetSize(); i++) {
            coloredRanges[i]->ResetShape();
            coloredRanges[i]->shape.Destroy();
        }
        for (INT_PTR i = 0; i < scales.GetSize(); i++) scales[i]->ResetShape();
        SetDirty(FALSE, FALSE);
    }

    const double ratio = GetRatio(), fw = GetFrameWidth();
    const CQelPGaugeScaleObject* s0 = CQelPGaugeImpl::GetScale(0);

    if (dwFlags & 0x1) {
        CQelPGraphicsManager* pDraw = pOff != NULL ? pOff : pGM;
        CQelPRect sq = MakeSquare(m_rect);
        sq = QelDeflatedRect(sq, m_sizeScaleRatio.width, m_sizeScaleRatio.width);
        if (shapeArea) sq = QelDeflatedRect(sq, fw, fw);
        double R = sq.Height() / 2.0;
        const CQelPPoint c = sq.CenterPoint();
        CQelPRect box = isSubGauge ? QelShiftedRect(sq, -m_ptScrollOffset.x, -m_ptScrollOffset.y) : sq;
        if (scaleOutsideFrame) {
            double w = s0 != NULL ? s0->majorTickMarkSize : 0.0;
            for (INT_PTR i = 0; i < coloredRanges.GetSize(); i++)
                w = QelMax(w, QelMax(coloredRanges[i]->startWidth, coloredRanges[i]->finishWidth));
            labelBand = w * ratio + GetMaxLabelSize(pDraw, 0);
            box = QelDeflatedRect(box, 10.0 * m_sizeScaleRatio.width + labelBand,
                                  10.0 * m_sizeScaleRatio.height + labelBand);
        }
        DrawFrame(pDraw, box, c, R);
        if (!scaleOutsideFrame) R -= fw;
        for (INT_PTR i = 0; i < coloredRanges.GetSize(); i++) {
            CQelPGaugeColoredRangeObject* p = coloredRanges[i];
            if (!BuildBand(p->shape, c, R, p->startValue, p->finishValue, p->startWidth, p->finishWidth,
                           p->offsetFromFrame, p->scaleIndex))
                continue;
            pDraw->FillGeometry(p->shape, p->brFill);
            pDraw->DrawGeometry(p->shape, p->brOutline, ratio);
        }
        for (INT_PTR i = 0; i < scales.GetSize(); i++) OnDrawScale(pDraw, (int)i, c, R);
        if (!bCacheWanted || pOff != NULL) {
            for (INT_PTR i = 0; i < subGauges.GetSize(); i++) {
                CQelPGaugeImpl* pSub = subGauges[i];
                const CQelPRect r = pSub->GetRect();
                if (!pSub->IsVisible() || r.IsRectEmpty()) continue;
                if (pOff != NULL) pSub->m_rect = QelShiftedRect(r, -rectSaved.left, -rectSaved.top);
                pSub->OnDraw(pDraw, pSub->GetRect(), 0x1);
                pSub->m_rect = r;
            }
        }
        if (pOff != NULL) {
            pOff->EndDraw();
            delete pOff;
            m_rect = rectSaved;
            pGM->DrawImage(imageCache, CQelPPoint(m_rect.left, m_rect.top), CQelPSize(), 1.0, 1, CQelPRect());
        }
    }

    if (!(dwFlags & 0x2)) return;
    // The pointers take the radius of the static pass, whether the static part
    // was drawn now or came from the cache, so they keep their length.
    CQelPRect sq = QelDeflatedRect(MakeSquare(m_rect), m_sizeScaleRatio.width, m_sizeScaleRatio.width);
    if (shapeArea) sq = QelDeflatedRect(sq, fw, fw);
    double R = sq.Height() / 2.0;
    const CQelPPoint c = sq.CenterPoint();
    if (!scaleOutsideFrame) R -= fw;

    if (isSubGauge) m_rect = QelShiftedRect(rectSaved, -m_ptScrollOffset.x, -m_ptScrollOffset.y);
    for (INT_PTR i = 0; i < subGauges.GetSize(); i++) {
        CQelPGaugeImpl* pSub = subGauges[i];
        if (!pSub->IsVisible() || pSub->GetRect().IsRectEmpty()) continue;
        pSub->OnDraw(pGM, QelShiftedRect(pSub->GetRect(), -m_ptScrollOffset.x, -m_ptScrollOffset.y), 0x2);
    }
    if (scaleOutsideFrame) R -= labelBand + fw - (s0 != NULL ? s0->majorTickMarkSize : 0.0) * ratio;
    for (int i = 0; i < GetDataCount(); i++) {
        CQelPPointsArray points, shadow;
        CreatePointerPoints(R, points, i, FALSE);
        if (pGM->m_nSupportedFeatures & 0x1) CreatePointerPoints(R, shadow, i, TRUE);
        OnDrawPointer(pGM, points, shadow, i);
    }
    m_rect = rectSaved;
    if (capSize > 2.0) {
        const double capR = capSize * ratio;
        CQelPPoint cc = c;
        if (isSubGauge) cc = CQelPPoint(c.x - m_ptScrollOffset.x, c.y - m_ptScrollOffset.y);
        OnDrawCap(pGM, CQelPRect(cc.x - capR, cc.y - capR, cc.x + capR, cc.y + capR));
    }
}

CQelPRect CQelPCircularGaugeImpl::GetLabelRect(CQelPGraphicsManager* pGM, const CString& strLabel,
                                               const CQelPTextFormat& tf, const CQelPPoint& c,
                                               const CQelPPoint& ptAnchor, double a, int nScale) {
    const CQelPSize size = GetTextLabelSize(pGM, strLabel, tf);
    CQelPRect box(ptAnchor.x - size.width / 2.0, ptAnchor.y - size.height / 2.0, ptAnchor.x + size.width / 2.0,
                  ptAnchor.y + size.height / 2.0);
    const double ratio = GetRatio();
    double d = 0.0;
    if (IsRotateLabels(nScale) || (labelsOutside != scaleOutsideFrame)) {
        d = (GetMaxLabelSize(pGM, nScale) + (frameSize + 1) * ratio) / 2.0;
    } else {
        CQelPPoint ptEnter;
        d = (GetSegmentExitPoint(box, c, ptAnchor, ptEnter) ? Distance(ptAnchor, ptEnter) : 0.0) + 5.0 * ratio;
    }
    if (!labelsOutside) d = -d;
    return QelShiftedRect(box, d * cos(a), -d * sin(a));
}

void CQelPCircularGaugeImpl::OnDrawScale(CQelPGraphicsManager* pGM, int nScale, const CQelPPoint& c, double R) {
    CQelPCircularGaugeScale* s = GetScale(nScale);
    if (s == NULL) return;
    const double ratio = GetRatio();
    const CQelPBrush& brush = s->brFill.IsEmpty() ? colors.brScale : s->brFill;
    const CQelPBrush& outline = s->brOutline.IsEmpty() ? colors.brScaleOutline : s->brOutline;
    if ((!brush.IsEmpty() || !outline.IsEmpty()) && BuildBand(s->shape, c, R, s->start, s->finish, s->majorTickMarkSize,
                                                              s->majorTickMarkSize, s->offsetFromFrame, nScale)) {
        if (!brush.IsEmpty()) pGM->FillGeometry(s->shape, brush);
        if (!outline.IsEmpty()) pGM->DrawGeometry(s->shape, outline, ratio);
    }
    labelIndex = 0;
    double r = R - (s->offsetFromFrame + 1.0) * ratio;
    if (labelsOutside) r -= GetMaxLabelSize(pGM, nScale) + (frameSize + 1) * ratio;
    // A step of 0 or a scale without extent has no ticks (the walk would never end).
    if (s->step == 0.0 || s->start == s->finish) return;
    const double step = s->finish <= s->start ? -fabs(s->step) : fabs(s->step);
    const double dAngle = Rad(s->startAngle - s->finishAngle) / ((s->finish - s->start) / step);
    double angle = Rad(s->startAngle);
    const double minorSize = s->minorTickMarkSize * ratio, majorSize = s->majorTickMarkSize * ratio;
    CQelPTextFormat tf(textFormat);
    if (s->rotateLabels || tf.GetDrawingAngle() != 0.0) {
        tf.SetTextAlignment(2);
        tf.SetTextVerticalAlignment(2);
    }
    const BOOL bCached = s->outerTickPoints.GetSize() > 0;
    s->WalkTicks(1.0, [&](int i, double v, BOOL bMajor, BOOL bLast) {
        const double size = bMajor ? majorSize : minorSize;
        CQelPPoint ptOuter, ptInner;
        if (bCached && i < s->outerTickPoints.GetSize()) {
            ptOuter = s->outerTickPoints[i];
            ptInner = s->innerTickPoints[i];
        } else {
            double g = r;
            if (!bMajor) {
                double d = majorSize - minorSize;
                if (scaleOutsideFrame) g -= d;
                const int pos = s->minorTickMarkPosition;
                if ((pos == 1 || pos == 2) && d > 0.0) {
                    if (scaleOutsideFrame) d = -d;
                    g -= pos == 1 ? d / 2.0 : d;
                }
            }
            ptOuter = PointAt(c, g, angle);
            ptInner = PointAt(c, g - size, angle);
            s->outerTickPoints.Add(ptOuter);
            s->innerTickPoints.Add(ptInner);
        }
        const BOOL bSkip = s->closed && ((i == 0 && s->drawLastTickMark) || (bLast && !s->drawLastTickMark));
        if (size > 0.0 && !bSkip)
            OnDrawTickMark(pGM, ptOuter, ptInner, bMajor ? s->majorTickMarkStyle : s->minorTickMarkStyle, bMajor, v,
                           angle, nScale, bMajor ? s->brTickMarkMajor : s->brTickMarkMinor,
                           bMajor ? s->brTickMarkMajorOutline : s->brTickMarkMinorOutline);
        if (bMajor) {
            CString strLabel;
            GetTickMarkLabel(strLabel, s->labelFormat, v, nScale);
            if (!strLabel.IsEmpty()) {
                if (s->rotateLabels) {
                    const double dblLabelAngle = Deg(angle) - 90.0;
                    if (tf.GetDrawingAngle() != dblLabelAngle) {
                        tf.SetDrawingAngle(dblLabelAngle);
                        tf.SetRecreate(TRUE);
                    }
                }
                CQelPRect rect;
                if (bCached && labelIndex < s->labelRects.GetSize()) {
                    rect = s->labelRects[labelIndex];
                } else {
                    rect = GetLabelRect(pGM, strLabel, tf, c, labelsOutside ? ptOuter : ptInner, angle, nScale);
                    s->labelRects.Add(rect);
                }
                if (!bSkip)
                    OnDrawTickMarkTextLabel(pGM, tf, rect, strLabel, v, nScale,
                                            s->brText.IsEmpty() ? colors.brText : s->brText);
            } else if (!bCached) {
                s->labelRects.Add(CQelPRect());
            }
            labelIndex++;
        }
        angle -= dAngle;
    });
}

double CQelPCircularGaugeImpl::GetMaxLabelSize(CQelPGraphicsManager* pGM, int nScale) {
    const CQelPGaugeScaleObject* s = CQelPGaugeImpl::GetScale(nScale);
    if (s == NULL || s->majorTickMarkStep == 0.0 || s->step == 0.0 || s->start == s->finish) return 0.0;
    double dblMax = 0.0;
    s->WalkTicks(1.0, [&](int, double v, BOOL bMajor, BOOL) {
        if (!bMajor) return;
        CString strLabel;
        GetTickMarkLabel(strLabel, s->labelFormat, v, nScale);
        const CQelPSize size = GetTextLabelSize(pGM, strLabel, textFormat);
        dblMax = QelMax(dblMax, QelMax(size.width, size.height));
    });
    return dblMax;
}

void CQelPCircularGaugeImpl::OnDrawTickMark(CQelPGraphicsManager* pGM, const CQelPPoint& ptOuter,
                                            const CQelPPoint& ptInner, int nStyle, BOOL bMajor, double v, double,
                                            int nScale, const CQelPBrush& brFillIn, const CQelPBrush& brOutlineIn) {
    const CQelPGaugeScaleObject* s = CQelPGaugeImpl::GetScale(nScale);
    if (s == NULL) return;
    const double ratio = GetRatio();
    const double sz = s->majorTickMarkSize * ratio;
    const CQelPBrush *pFill, *pLine;
    ChooseTickMarkBrushes(v, nScale, brFillIn, brOutlineIn, colors.brTickMark, colors.brTickMarkOutline, pFill, pLine);
    CQelPPointsArray pts;
    const double len = Distance(ptOuter, ptInner);
    if ((nStyle == 1 || nStyle == 2 || nStyle == 4) && len > 0.0) {
        const double e = nStyle == 2 ? sz / 4.0 : (bMajor ? 2.0 * sz / 3.0 : sz / 2.0);
        // p: the perpendicular half-width.
        const double px = -(ptInner.y - ptOuter.y) / len * e / 2.0, py = (ptInner.x - ptOuter.x) / len * e / 2.0;
        if (nStyle == 1) {
            pts.Add(ptInner);
            pts.Add(CQelPPoint(ptOuter.x - px, ptOuter.y - py));
            pts.Add(CQelPPoint(ptOuter.x + px, ptOuter.y + py));
        } else if (nStyle == 2) {
            pts.Add(CQelPPoint(ptInner.x + px, ptInner.y + py));
            pts.Add(CQelPPoint(ptInner.x - px, ptInner.y - py));
            pts.Add(CQelPPoint(ptOuter.x - px, ptOuter.y - py));
            pts.Add(CQelPPoint(ptOuter.x + px, ptOuter.y + py));
        } else {
            pts.Add(CQelPPoint(ptInner.x - px, ptInner.y - py));
            pts.Add(CQelPPoint(ptInner.x + px, ptInner.y + py));
            pts.Add(ptOuter);
        }
    }
    DrawTickMarkShape(pGM, ptOuter, ptInner, nStyle, bMajor, sz, pts, *pFill, *pLine, ratio);
}

void CQelPCircularGaugeImpl::CreatePointerPoints(double R, CQelPPointsArray& points, int nPointer, BOOL bShadow) {
    points.RemoveAll();
    const CQelPCircularGaugePointer* p = DYNAMIC_DOWNCAST(CQelPCircularGaugePointer, GetData(nPointer));
    if (m_rect.IsRectEmpty() || p == NULL) return;
    const CQelPGaugeScaleObject* s = CQelPGaugeImpl::GetScale(p->scaleIndex);
    if (s == NULL) return;
    const double ratio = GetRatio();
    const double v = p->IsRunning() ? p->GetAnimatedValue() : p->GetValue();
    const double f = QelClamp(p->size, 0.0, 1.0) * ratio;
    const double len = f == 0.0 ? R - (s->minorTickMarkSize + s->offsetFromFrame) * ratio : QelClamp(f, 0.5, 1.0) * R;
    double t = 0.0;
    if (p->extraLen) t = QelClamp(capSize > 0.0 ? 1.5 * capSize * ratio : len / 4.0, 0.0, len / 2.0);
    double a = 0.0;
    if (!ValueToRadians(v, a, p->scaleIndex)) return;
    if (bShadow && a != QelPi / 2.0 && a != 3.0 * QelPi / 2.0)
        a += (a < QelPi / 2.0 || a > 3.0 * QelPi / 2.0) ? -0.05 : 0.05;
    const CQelPPoint dir(cos(a), -sin(a));
    const CQelPPoint perp(dir.y, -dir.x);  // dir turned by -pi/2
    const CQelPPoint c = m_rect.CenterPoint();
    const CQelPPoint base(c.x - t * dir.x, c.y - t * dir.y);
    const double L = len + t;
    const double wpx = QelClamp(p->width * ratio, 0.0, R / 10.0);
    auto axis = [&](double d) { return CQelPPoint(base.x + d * dir.x, base.y + d * dir.y); };
    auto off = [&](const CQelPPoint& pt, double k) { return CQelPPoint(pt.x + k * perp.x, pt.y + k * perp.y); };
    switch (p->style) {
    case CQelPCircularGaugePointer::Needle: {
        const double hw = (wpx != 0.0 ? wpx : 9.0 * ratio) / 2.0;
        points.Add(off(base, hw));
        points.Add(off(base, -hw));
        points.Add(axis(L));
        break;
    }
    case CQelPCircularGaugePointer::Bar: {
        const double hw = (wpx != 0.0 ? wpx : 5.0 * ratio) / 2.0;
        if (hw < 1.0) {
            points.Add(base);
            points.Add(axis(L));
        } else {
            points.Add(off(base, hw));
            points.Add(off(base, -hw));
            points.Add(off(axis(L), -hw));
            points.Add(off(axis(L), hw));
        }
        break;
    }
    case CQelPCircularGaugePointer::Arrow:
    case CQelPCircularGaugePointer::WideArrow: {
        const double hw = (wpx != 0.0 ? wpx : 5.0 * ratio) / 2.0;
        if (hw < ratio) {
            points.Add(base);
            points.Add(axis(L));
            break;
        }
        const double head = QelMax(2.0 * hw, 10.0 * ratio), m = L - head;
        const BOOL bWide = p->style == CQelPCircularGaugePointer::WideArrow;
        points.Add(off(base, hw));
        points.Add(off(base, -hw));
        points.Add(off(axis(m), -hw));
        if (bWide) points.Add(off(axis(m), -2.0 * hw));
        points.Add(axis(L));
        if (bWide) points.Add(off(axis(m), 2.0 * hw));
        points.Add(off(axis(m), hw));
        break;
    }
    case CQelPCircularGaugePointer::TriangleMarker:
    case CQelPCircularGaugePointer::BoxMarker:
    case CQelPCircularGaugePointer::CircleMarker:
    case CQelPCircularGaugePointer::DiamondMarker: {
        const double k = wpx != 0.0 ? wpx : 5.0 * ratio;
        switch (p->style) {
        case CQelPCircularGaugePointer::TriangleMarker:
            points.Add(axis(L - k));
            points.Add(off(axis(L + k), k));
            points.Add(off(axis(L + k), -k));
            break;
        case CQelPCircularGaugePointer::BoxMarker:
            points.Add(off(axis(L - k), -k));
            points.Add(off(axis(L - k), k));
            points.Add(off(axis(L + k), k));
            points.Add(off(axis(L + k), -k));
            break;
        case CQelPCircularGaugePointer::CircleMarker:
            points.Add(axis(L - 2.0 * ratio));
            points.Add(CQelPPoint(k, k));
            break;
        default:
            points.Add(axis(L - k));
            points.Add(off(axis(L), -k));
            points.Add(axis(L + k));
            points.Add(off(axis(L), k));
            break;
        }
        break;
    }
    default: break;
    }
}

void CQelPCircularGaugeImpl::OnDrawPointer(CQelPGraphicsManager* pGM, const CQelPPointsArray& points,
                                           const CQelPPointsArray& shadow, int nPointer) {
    const CQelPGaugeDataObject* p = DYNAMIC_DOWNCAST(CQelPGaugeDataObject, GetData(nPointer));
    if (p == NULL) return;
    const double ratio = GetRatio();
    const CQelPBrush& brFill = p->brFill.IsEmpty() ? colors.brPointer : p->brFill;
    const CQelPBrush& brLine = p->brOutline.IsEmpty() ? colors.brPointerOutline : p->brOutline;
    const BOOL bShadow = (pGM->m_nSupportedFeatures & 0x1) != 0;
    if (p->IsCircle()) {
        if (points.GetSize() < 2) return;
        if (bShadow && shadow.GetSize() >= 2)
            pGM->FillEllipse(CQelPEllipse(shadow[0], shadow[1].x, shadow[1].y), brShadow);
        const CQelPEllipse e(points[0], points[1].x, points[1].y);
        pGM->FillEllipse(e, brFill);
        pGM->DrawEllipse(e, brLine, ratio);
        return;
    }
    if (bShadow && shadow.GetSize() > 0) {
        CQelPPolygonGeometry g;
        g.SetPoints(shadow, TRUE);
        pGM->FillGeometry(g, brShadow);
    }
    DrawPointerPolygon(pGM, points, brFill, brLine, ratio);
}

void CQelPCircularGaugeImpl::OnDrawCap(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    const double ratio = GetRatio();
    pGM->FillEllipse(CQelPEllipse(rect), colors.brCap);
    pGM->DrawEllipse(CQelPEllipse(rect), colors.brCapOutline, ratio);
    if (ratio == 1.0 && !(pGM->m_nSupportedFeatures & 0x8))
        pGM->DrawEllipse(CQelPEllipse(QelDeflatedRect(rect, 1.0, 1.0)), colors.brCapOutline, 1.0);
}
