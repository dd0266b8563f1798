#include <windows.h>

#include <afxwin.h>

#include <math.h>
#include <oleacc.h>

#include "CQelPGaugeImpl.h"
#include "QelGeometryMath.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"

// ---------------------------------------------------------------------------
// CQelPGaugeScaleObject

IMPLEMENT_DYNCREATE(CQelPGaugeScaleObject, CObject)

CQelPGaugeScaleObject::CQelPGaugeScaleObject()
    : start(0.0),
      finish(100.0),
      step(5.0),
      offsetFromFrame(5.0),
      labelFormat(_T("%.0f")),
      minorTickMarkSize(5.0),
      majorTickMarkSize(10.0),
      majorTickMarkStep(2.0),
      minorTickMarkStyle(0),
      majorTickMarkStyle(0),
      minorTickMarkPosition(0),
      owner(NULL) {}

CQelPGaugeScaleObject* CQelPGaugeScaleObject::CreateCopy() const {
    CQelPGaugeScaleObject* p = (CQelPGaugeScaleObject*)GetRuntimeClass()->CreateObject();
    if (p == NULL) return NULL;
    p->CopyFrom(*this);
    return p;
}

void CQelPGaugeScaleObject::CopyFrom(const CQelPGaugeScaleObject& src) {
    start = src.start;
    finish = src.finish;
    step = src.step;
    offsetFromFrame = src.offsetFromFrame;
    labelFormat = src.labelFormat;
    minorTickMarkSize = src.minorTickMarkSize;
    majorTickMarkSize = src.majorTickMarkSize;
    majorTickMarkStep = src.majorTickMarkStep;
    brFill = src.brFill;
    brOutline = src.brOutline;
    brText = src.brText;
    brTickMarkMajor = src.brTickMarkMajor;
    brTickMarkMinor = src.brTickMarkMinor;
    brTickMarkMajorOutline = src.brTickMarkMajorOutline;
    brTickMarkMinorOutline = src.brTickMarkMinorOutline;
    minorTickMarkStyle = src.minorTickMarkStyle;
    majorTickMarkStyle = src.majorTickMarkStyle;
    minorTickMarkPosition = src.minorTickMarkPosition;
    owner = src.owner;
    ResetShape();
}

void CQelPGaugeScaleObject::ResetShape() {
    shape.Clear();
    shape.SetStart(CQelPPoint(-1.0, -1.0));
}

int CQelPGaugeScaleObject::GetMajorTickInterval() const {
    return (int)(majorTickMarkStep < 0.0 ? ceil(majorTickMarkStep - 0.5) : floor(majorTickMarkStep + 0.5));
}

// ---------------------------------------------------------------------------
// CQelPGaugeColoredRangeObject

IMPLEMENT_DYNCREATE(CQelPGaugeColoredRangeObject, CObject)

CQelPGaugeColoredRangeObject::CQelPGaugeColoredRangeObject()
    : scaleIndex(0),
      startValue(0.0),
      finishValue(0.0),
      startWidth(0.0),
      finishWidth(0.0),
      offsetFromFrame(0.0),
      owner(NULL) {}

CQelPGaugeColoredRangeObject* CQelPGaugeColoredRangeObject::CreateCopy() const {
    CQelPGaugeColoredRangeObject* p = (CQelPGaugeColoredRangeObject*)GetRuntimeClass()->CreateObject();
    if (p == NULL) return NULL;
    p->CopyFrom(*this);
    return p;
}

void CQelPGaugeColoredRangeObject::CopyFrom(const CQelPGaugeColoredRangeObject& src) {
    scaleIndex = src.scaleIndex;
    startValue = src.startValue;
    finishValue = src.finishValue;
    brFill = src.brFill;
    brOutline = src.brOutline;
    brTickMark = src.brTickMark;
    brTickMarkOutline = src.brTickMarkOutline;
    brText = src.brText;
    startWidth = src.startWidth;
    finishWidth = src.finishWidth;
    offsetFromFrame = src.offsetFromFrame;
    owner = src.owner;
    ResetShape();
}

void CQelPGaugeColoredRangeObject::ResetShape() {
    shape.Clear();
    shape.SetStart(CQelPPoint(-1.0, -1.0));
}

// ---------------------------------------------------------------------------
// CQelPGaugeDataObject

IMPLEMENT_DYNCREATE(CQelPGaugeDataObject, CQelPVisualDataObject)

CQelPGaugeDataObject::CQelPGaugeDataObject(double dblValue, int nScaleIndex)
    : CQelPVisualDataObject(dblValue), scaleIndex(nScaleIndex) {}

CQelPVisualDataObject* CQelPGaugeDataObject::CreateCopy() const {
    CQelPVisualDataObject* p = (CQelPVisualDataObject*)GetRuntimeClass()->CreateObject();
    if (p == NULL) return NULL;
    p->CopyFrom(*this);
    return p;
}

void CQelPGaugeDataObject::CopyFrom(const CQelPVisualDataObject& src) {
    CQelPVisualDataObject::CopyFrom(src);
    const CQelPGaugeDataObject* p = DYNAMIC_DOWNCAST(CQelPGaugeDataObject, const_cast<CQelPVisualDataObject*>(&src));
    if (p == NULL) return;
    scaleIndex = p->scaleIndex;
    brFill = p->brFill;
    brOutline = p->brOutline;
}

// ---------------------------------------------------------------------------
// CQelPGaugeImpl

IMPLEMENT_DYNAMIC(CQelPGaugeImpl, CQelPBaseVisualObject)

namespace {
inline double Lo(const CQelPGaugeScaleObject* s) { return QelMin(s->start, s->finish); }
inline double Hi(const CQelPGaugeScaleObject* s) { return QelMax(s->start, s->finish); }
}  // namespace

CQelPGaugeImpl::CQelPGaugeImpl(CQelPVisualContainer* pContainer)
    : CQelPBaseVisualObject(pContainer),
      frameSize(6),
      subGaugePosition(0),
      isSubGauge(FALSE),
      trackedPointer(-1),
      brShadow(CQelPColor(0.1, 0.1, 0.1, 0.2)) {}

CQelPGaugeImpl::~CQelPGaugeImpl() {
    for (INT_PTR i = 0; i < coloredRanges.GetSize(); i++) delete coloredRanges[i];
    coloredRanges.RemoveAll();
    for (INT_PTR i = 0; i < scales.GetSize(); i++) delete scales[i];
    scales.RemoveAll();
}

HRESULT CQelPGaugeImpl::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF) return S_FALSE;
    CString str = GetName();
    if (str.IsEmpty()) str = toolTip;
    if (str.IsEmpty()) return S_FALSE;
    *pszName = str.AllocSysString();
    return S_OK;
}

BOOL CQelPGaugeImpl::SetValue(double dblValue, int nIndex, UINT uiAnimationTime, BOOL bRedraw) {
    CQelPGaugeDataObject* pData = DYNAMIC_DOWNCAST(CQelPGaugeDataObject, GetData(nIndex));
    if (pData == NULL) return FALSE;
    const CQelPGaugeScaleObject* pScale = GetScale(pData->scaleIndex);
    if (pScale == NULL) return FALSE;
    if (dblValue < Lo(pScale) || dblValue > Hi(pScale)) return FALSE;
    return CQelPBaseVisualObject::SetValue(dblValue, nIndex, uiAnimationTime, bRedraw);
}

CQelPBaseVisualObject* CQelPGaugeImpl::CreateCopy() const {
    CObject* p = GetRuntimeClass()->CreateObject();
    if (p == NULL) return NULL;
    CQelPGaugeImpl* pGauge = DYNAMIC_DOWNCAST(CQelPGaugeImpl, p);
    if (pGauge == NULL) {
        delete p;
        return NULL;
    }
    pGauge->CopyFrom(*this);
    return pGauge;
}

void CQelPGaugeImpl::CopyFrom(const CQelPBaseVisualObject& src) {
    CQelPBaseVisualObject::CopyFrom(src);
    const CQelPGaugeImpl* p = DYNAMIC_DOWNCAST(CQelPGaugeImpl, const_cast<CQelPBaseVisualObject*>(&src));
    if (p == NULL || p == this) return;
    RemoveAllColoredRanges();
    RemoveAllScales();
    frameSize = p->frameSize;
    subGaugePosition = p->subGaugePosition;
    subGaugeOffset = p->subGaugeOffset;
    trackedPointer = p->trackedPointer;
    brShadow = p->brShadow;
    toolTip = p->toolTip;
    description = p->description;
    for (INT_PTR i = 0; i < p->scales.GetSize(); i++) {
        CQelPGaugeScaleObject* pScale = p->scales[i]->CreateCopy();
        if (pScale == NULL) continue;
        pScale->owner = this;
        scales.Add(pScale);
    }
    for (INT_PTR i = 0; i < p->coloredRanges.GetSize(); i++) {
        CQelPGaugeColoredRangeObject* pRange = p->coloredRanges[i]->CreateCopy();
        if (pRange == NULL) continue;
        pRange->owner = this;
        coloredRanges.Add(pRange);
    }
}

void CQelPGaugeImpl::NotifyValueChanged() {
    if (!g_QelGlobalData.bAccessibilitySupport || m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return;
    g_QelGlobalData.NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, m_pWndOwner->GetSafeHwnd(), OBJID_CLIENT, CHILDID_SELF);
}

void CQelPGaugeImpl::InitLabelFormat(CQelPTextFormat& tf, BOOL bCentred) {
    LOGFONT lf = {};
    if (g_QelGlobalData.fontBold.GetSafeHandle() != NULL) g_QelGlobalData.fontBold.GetLogFont(&lf);
    tf.CreateFromLogFont(lf);
    if (bCentred) tf.SetTextAlignment(2);
    tf.SetTextVerticalAlignment(2);
}

void CQelPGaugeImpl::ChooseTickMarkBrushes(double dblValue, int nScale, const CQelPBrush& brScaleFill,
                                           const CQelPBrush& brScaleOutline, const CQelPBrush& brColorFill,
                                           const CQelPBrush& brColorOutline, const CQelPBrush*& pFill,
                                           const CQelPBrush*& pOutline) const {
    const CQelPGaugeColoredRangeObject* pRange = FindColoredRangeForValue(dblValue, nScale, 2);
    pFill = pRange != NULL && !pRange->brTickMark.IsEmpty() ? &pRange->brTickMark
            : !brScaleFill.IsEmpty()                        ? &brScaleFill
                                                            : &brColorFill;
    pOutline = pRange != NULL && !pRange->brTickMarkOutline.IsEmpty() ? &pRange->brTickMarkOutline
               : !brScaleOutline.IsEmpty()                            ? &brScaleOutline
                                                                      : &brColorOutline;
}

void CQelPGaugeImpl::DrawTickMarkShape(CQelPGraphicsManager* pGM, const CQelPPoint& ptFrom, const CQelPPoint& ptTo,
                                       int nStyle, BOOL bMajor, double dblSize, const CQelPPointsArray& polygon,
                                       const CQelPBrush& brFill, const CQelPBrush& brOutline, double dblRatio) {
    switch (nStyle) {
    case 0: pGM->DrawLine(ptFrom, ptTo, brOutline, dblRatio); break;
    case 3: {
        const double rad = bMajor ? 0.5 * dblSize : 0.25 * dblSize;
        const CQelPEllipse e(CQelPPoint((ptFrom.x + ptTo.x) / 2.0, (ptFrom.y + ptTo.y) / 2.0), rad, rad);
        pGM->FillEllipse(e, brFill);
        pGM->DrawEllipse(e, brOutline, dblRatio);
        if (dblRatio == 1.0 && !(pGM->m_nSupportedFeatures & 0x8))
            pGM->DrawEllipse(CQelPEllipse(e.point, rad - 1.0, rad - 1.0), brOutline, 1.0);
        break;
    }
    case 1:
    case 2:
    case 4: {
        if (polygon.GetSize() == 0) break;
        CQelPPolygonGeometry g;
        g.SetPoints(polygon, TRUE);
        pGM->FillGeometry(g, brFill);
        pGM->DrawGeometry(g, brOutline, dblRatio);
        break;
    }
    default: break;
    }
}

void CQelPGaugeImpl::DrawPointerPolygon(CQelPGraphicsManager* pGM, const CQelPPointsArray& points,
                                        const CQelPBrush& brFill, const CQelPBrush& brOutline, double dblRatio) {
    const INT_PTR n = points.GetSize();
    if (n > 2) {
        CQelPPolygonGeometry g;
        g.SetPoints(points, TRUE);
        pGM->FillGeometry(g, brFill);
    }
    for (INT_PTR i = 0; i + 1 < n; i++) pGM->DrawLine(points[i], points[i + 1], brOutline, dblRatio);
    if (n >= 3) pGM->DrawLine(points[n - 1], points[0], brOutline, dblRatio);
}

BOOL CQelPGaugeImpl::OnMouseDown(int nButton, const CQelPPoint& pt) {
    if (!m_bIsInteractive || nButton != 0) return FALSE;
    trackedPointer = 0;
    double dblValue = 0.0;
    if (GetDataCount() == 0 || !HitTestValue(pt, dblValue, 0, TRUE)) {
        trackedPointer = -1;
        return FALSE;
    }
    if (SendTrackNotification(QelM_ON_GAUGE_START_TRACK, dblValue, pt)) return TRUE;
    SetValue(dblValue, 0, 0, TRUE);
    NotifyValueChanged();
    return TRUE;
}

void CQelPGaugeImpl::OnMouseMove(const CQelPPoint& pt) {
    if (!m_bIsInteractive || trackedPointer < 0) return;
    double dblValue = 0.0;
    if (!HitTestValue(pt, dblValue, trackedPointer, FALSE)) return;
    ClampValueToScale(dblValue, trackedPointer);
    SendTrackNotification(QelM_ON_GAUGE_TRACK, dblValue, pt);
    SetValue(dblValue, 0, 0, TRUE);
    NotifyValueChanged();
}

void CQelPGaugeImpl::OnMouseUp(int nButton, const CQelPPoint& pt) {
    if (!m_bIsInteractive || trackedPointer < 0 || nButton != 0) return;
    double dblValue = 0.0;
    if (!HitTestValue(pt, dblValue, trackedPointer, FALSE)) {
        trackedPointer = -1;
        return;
    }
    ClampValueToScale(dblValue, trackedPointer);
    SendTrackNotification(QelM_ON_GAUGE_FINISH_TRACK, dblValue, pt);
    SetValue(dblValue, 0, 0, TRUE);
    trackedPointer = -1;
    NotifyValueChanged();
}

void CQelPGaugeImpl::OnCancelMode() {
    // A gauge the user cannot track has nothing to cancel.
    if (!m_bIsInteractive) return;
    double dblValue = 0.0;
    SendTrackNotification(QelM_ON_GAUGE_CANCEL_TRACK, dblValue, CQelPPoint(-1.0, -1.0));
    trackedPointer = -1;
}

BOOL CQelPGaugeImpl::OnKeyboardDown(UINT nChar, UINT, UINT) {
    if (!m_bIsInteractive || scales.GetSize() == 0) return FALSE;
    const CQelPGaugeScaleObject* pScale = scales[0];
    const double v = GetValue(0);
    const double lo = Lo(pScale), hi = Hi(pScale);
    double dblNew = v;
    switch (nChar) {
    case VK_END: dblNew = pScale->finish; break;
    case VK_HOME: dblNew = pScale->start; break;
    case VK_LEFT:
    case VK_SUBTRACT: dblNew = QelMax(lo, v - pScale->step); break;
    case VK_RIGHT:
    case VK_ADD: dblNew = QelMin(hi, v + pScale->step); break;
    default: break;
    }
    if (dblNew == v) return FALSE;
    SendTrackNotification(QelM_ON_GAUGE_FINISH_TRACK, dblNew, CQelPPoint(-1.0, -1.0));
    SetValue(dblNew, 0, 0, TRUE);
    NotifyValueChanged();
    return TRUE;
}

BOOL CQelPGaugeImpl::OnGetToolTip(const CQelPPoint&, CString& strToolTip, CString& strDescr) {
    if (toolTip.IsEmpty()) return FALSE;
    strToolTip = toolTip;
    strDescr = description;
    return TRUE;
}

BOOL CQelPGaugeImpl::IsCaptured() const { return m_bIsInteractive && trackedPointer >= 0; }

double CQelPGaugeImpl::GetValueRange(int nIndex) {
    CQelPGaugeDataObject* pData = DYNAMIC_DOWNCAST(CQelPGaugeDataObject, GetData(nIndex));
    if (pData == NULL) return 0.0;
    const CQelPGaugeScaleObject* pScale = GetScale(pData->scaleIndex);
    return pScale == NULL ? 0.0 : pScale->finish - pScale->start;
}

void CQelPGaugeImpl::SetRange(double dblStart, double dblFinish, int nScale) {
    CQelPGaugeScaleObject* pScale = GetScale(nScale);
    if (pScale == NULL) return;
    pScale->start = dblStart;
    pScale->finish = dblFinish;
    const double lo = Lo(pScale), hi = Hi(pScale);
    for (int i = 0; i < GetDataCount(); i++) {
        CQelPGaugeDataObject* pData = DYNAMIC_DOWNCAST(CQelPGaugeDataObject, GetData(i));
        if (pData == NULL || pData->scaleIndex != nScale) continue;
        if (pData->GetValue() < lo)
            pData->SetValue(lo);
        else if (pData->GetValue() > hi)
            pData->SetValue(hi);
    }
    pScale->ResetShape();
    SetDirty();
}

BOOL CQelPGaugeImpl::RemoveScale(int nIndex, BOOL bRedraw) {
    if (nIndex < 0 || nIndex >= scales.GetSize()) return FALSE;
    delete scales[nIndex];
    scales.RemoveAt(nIndex);
    SetDirty();
    if (bRedraw) Redraw();
    return TRUE;
}

void CQelPGaugeImpl::GetTickMarkLabel(CString& strLabel, const CString& strFormat, double dblValue, int) {
    strLabel.Format(strFormat, dblValue);
}

CQelPSize CQelPGaugeImpl::GetTextLabelSize(CQelPGraphicsManager* pGM, const CString& strText,
                                           const CQelPTextFormat& tf) {
    if (pGM == NULL) return CQelPSize();
    return pGM->GetTextSize(strText, tf);
}

void CQelPGaugeImpl::OnDrawTickMarkTextLabel(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf,
                                             const CQelPRect& rect, const CString& strLabel, double dblValue,
                                             int nScale, const CQelPBrush& brText) {
    if (pGM == NULL) return;
    const CQelPGaugeColoredRangeObject* pRange = FindColoredRangeForValue(dblValue, nScale, 1);
    pGM->DrawText(strLabel, rect, tf, pRange != NULL ? pRange->brText : brText);
}

int CQelPGaugeImpl::AddColoredRange(double dblStart, double dblFinish, const CQelPBrush& brFill,
                                    const CQelPBrush& brOutline, int nScale, double dblStartWidth,
                                    double dblFinishWidth, double dblOffsetFromFrame, const CQelPBrush& brText,
                                    const CQelPBrush& brTickMarkOutline, const CQelPBrush& brTickMark, BOOL bRedraw) {
    CQelPGaugeColoredRangeObject* pRange = new CQelPGaugeColoredRangeObject;
    pRange->startValue = dblStart;
    pRange->finishValue = dblFinish;
    pRange->brFill = brFill;
    pRange->brOutline = brOutline;
    pRange->scaleIndex = nScale;
    pRange->startWidth = dblStartWidth;
    pRange->finishWidth = dblFinishWidth;
    pRange->offsetFromFrame = dblOffsetFromFrame;
    pRange->brText = brText;
    pRange->brTickMarkOutline = brTickMarkOutline;
    pRange->brTickMark = brTickMark;
    return AddColoredRange(pRange, bRedraw);
}

int CQelPGaugeImpl::AddColoredRange(CQelPGaugeColoredRangeObject* pRange, BOOL bRedraw) {
    if (pRange == NULL) return -1;
    pRange->owner = this;
    coloredRanges.Add(pRange);
    if (bRedraw) Redraw();
    return (int)coloredRanges.GetSize() - 1;
}

void CQelPGaugeImpl::RemoveAllColoredRanges(BOOL bRedraw) {
    for (INT_PTR i = 0; i < coloredRanges.GetSize(); i++) delete coloredRanges[i];
    coloredRanges.RemoveAll();
    SetDirty();
    if (bRedraw) Redraw();
}

void CQelPGaugeImpl::RemoveAllScales(BOOL bRedraw) {
    for (INT_PTR i = 0; i < scales.GetSize(); i++) delete scales[i];
    scales.RemoveAll();
    SetDirty();
    if (bRedraw) Redraw();
}

CQelPGaugeScaleObject* CQelPGaugeImpl::GetScale(int nIndex) const {
    return nIndex >= 0 && nIndex < scales.GetSize() ? scales[nIndex] : NULL;
}

CQelPGaugeColoredRangeObject* CQelPGaugeImpl::GetColoredRange(int nIndex) const {
    return nIndex >= 0 && nIndex < coloredRanges.GetSize() ? coloredRanges[nIndex] : NULL;
}

CQelPGaugeColoredRangeObject* CQelPGaugeImpl::FindColoredRangeForValue(double dblValue, int nScale,
                                                                       DWORD dwFlags) const {
    for (INT_PTR i = 0; i < coloredRanges.GetSize(); i++) {
        CQelPGaugeColoredRangeObject* p = coloredRanges[i];
        if (p->scaleIndex != nScale) continue;
        if ((dwFlags & 1) && p->brText.IsEmpty()) continue;
        if ((dwFlags & 2) && p->brTickMark.IsEmpty() && p->brTickMarkOutline.IsEmpty()) continue;
        if (dblValue >= QelMin(p->startValue, p->finishValue) && dblValue <= QelMax(p->startValue, p->finishValue))
            return p;
    }
    return NULL;
}

void CQelPGaugeImpl::ClampValueToScale(double& dblValue, int nScale) const {
    const CQelPGaugeScaleObject* pScale = GetScale(nScale);
    if (pScale == NULL) return;
    dblValue = QelMin(QelMax(dblValue, Lo(pScale)), Hi(pScale));
}

BOOL CQelPGaugeImpl::SendTrackNotification(UINT uiMessage, double& dblValue, const CQelPPoint& pt) {
    if (m_pWndOwner == NULL || m_pWndOwner->GetSafeHwnd() == NULL) return FALSE;
    HWND hwndTarget = ::GetWindow(m_pWndOwner->GetSafeHwnd(), GW_OWNER);
    if (hwndTarget == NULL) hwndTarget = ::GetParent(m_pWndOwner->GetSafeHwnd());
    if (hwndTarget == NULL) return FALSE;

    QelGaugeTrackData data;
    data.message = uiMessage;
    data.point = pt;
    data.value = dblValue;
    data.pointerIndex = trackedPointer;
    data.gauge = this;
    const BOOL bCancel = uiMessage == QelM_ON_GAUGE_CANCEL_TRACK;
    const LRESULT lr = ::SendMessage(hwndTarget, uiMessage, (WPARAM)GetID(), bCancel ? (LPARAM)0 : (LPARAM)&data);
    if (lr == 0) return FALSE;
    if (!bCancel) dblValue = data.value;
    return TRUE;
}

void CQelPGaugeImpl::SetToolTip(const CString& strToolTip, const CString& strDescription) {
    toolTip = strToolTip;
    description = strDescription;
}

// ---- scale accessors --------------------------------------------------------

double CQelPGaugeImpl::GetScaleStart(int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    return p != NULL ? p->start : 0.0;
}

double CQelPGaugeImpl::GetScaleFinish(int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    return p != NULL ? p->finish : 0.0;
}

double CQelPGaugeImpl::GetScaleStep(int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    return p != NULL ? p->step : 0.0;
}

void CQelPGaugeImpl::SetScaleStepAbs(double dblStep, int nScale) {
    CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return;
    p->step = fabs(dblStep);
    p->ResetShape();
    SetDirty();
}

double CQelPGaugeImpl::GetScaleOffsetFromFrame(int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    return p != NULL ? p->offsetFromFrame : 0.0;
}

void CQelPGaugeImpl::SetScaleOffsetFromFrame(double dblOffset, int nScale) {
    CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return;
    p->offsetFromFrame = dblOffset;
    p->ResetShape();
    SetDirty();
}

CString CQelPGaugeImpl::GetScaleLabelFormat(int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    return p != NULL ? p->labelFormat : CString();
}

void CQelPGaugeImpl::SetScaleLabelFormat(const CString& strFormat, int nScale) {
    CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return;
    p->labelFormat = strFormat;
    SetDirty();
}

double CQelPGaugeImpl::GetScaleMajorTickMarkStep(int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    return p != NULL ? p->majorTickMarkStep : -1.0;
}

void CQelPGaugeImpl::SetScaleTickField(double dblMajorStep, int nScale) {
    CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return;
    p->majorTickMarkStep = dblMajorStep;
    p->ResetShape();
    SetDirty();
}

double CQelPGaugeImpl::GetScaleTickMarkSize(BOOL bMajor, int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return -1.0;
    return bMajor ? p->majorTickMarkSize : p->minorTickMarkSize;
}

void CQelPGaugeImpl::SetScaleTickMarkSize(double dblSize, BOOL bMajor, int nScale) {
    CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return;
    (bMajor ? p->majorTickMarkSize : p->minorTickMarkSize) = dblSize;
    p->ResetShape();
    SetDirty();
}

int CQelPGaugeImpl::GetScaleTickMarkStyle(BOOL bMajor, int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return -1;
    return bMajor ? p->majorTickMarkStyle : p->minorTickMarkStyle;
}

void CQelPGaugeImpl::SetScaleTickMarks(int nStyle, BOOL bMajor, double dblSize, int nScale) {
    CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return;
    (bMajor ? p->majorTickMarkStyle : p->minorTickMarkStyle) = nStyle;
    if (dblSize >= 0.0) (bMajor ? p->majorTickMarkSize : p->minorTickMarkSize) = dblSize;
    SetDirty();
}

int CQelPGaugeImpl::GetScaleMinorTickMarkPosition(int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    return p != NULL ? p->minorTickMarkPosition : -1;
}

void CQelPGaugeImpl::SetScaleMinorTickMarkPosition(int nPosition, int nScale) {
    CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL || p->minorTickMarkPosition == nPosition) return;
    p->minorTickMarkPosition = nPosition;
    SetDirty();
}

CQelPBrush CQelPGaugeImpl::GetScaleFillBrush(int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    return p != NULL ? p->brFill : CQelPBrush();
}

void CQelPGaugeImpl::SetScaleFillBrush(const CQelPBrush& br, int nScale) {
    CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return;
    p->brFill = br;
    SetDirty();
}

CQelPBrush CQelPGaugeImpl::GetScaleOutlineBrush(int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    return p != NULL ? p->brOutline : CQelPBrush();
}

void CQelPGaugeImpl::SetScaleOutlineBrush(const CQelPBrush& br, int nScale) {
    CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return;
    p->brOutline = br;
    SetDirty();
}

CQelPBrush CQelPGaugeImpl::GetScaleTextBrush(int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    return p != NULL ? p->brText : CQelPBrush();
}

void CQelPGaugeImpl::SetScaleTextBrush(const CQelPBrush& br, int nScale) {
    CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return;
    p->brText = br;
    SetDirty();
}

CQelPBrush CQelPGaugeImpl::GetScaleTickMarkBrush(BOOL bMajor, int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return CQelPBrush();
    return bMajor ? p->brTickMarkMajor : p->brTickMarkMinor;
}

void CQelPGaugeImpl::SetScaleTickMarkBrush(const CQelPBrush& br, BOOL bMajor, int nScale) {
    CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return;
    (bMajor ? p->brTickMarkMajor : p->brTickMarkMinor) = br;
    SetDirty();
}

CQelPBrush CQelPGaugeImpl::GetScaleTickMarkOutlineBrush(BOOL bMajor, int nScale) const {
    const CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return CQelPBrush();
    return bMajor ? p->brTickMarkMajorOutline : p->brTickMarkMinorOutline;
}

void CQelPGaugeImpl::SetScaleTickMarkOutlineBrush(const CQelPBrush& br, BOOL bMajor, int nScale) {
    CQelPGaugeScaleObject* p = GetScale(nScale);
    if (p == NULL) return;
    (bMajor ? p->brTickMarkMajorOutline : p->brTickMarkMinorOutline) = br;
    SetDirty();
}
