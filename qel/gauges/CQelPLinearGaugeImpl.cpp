// The linear gauge: value mapping on straight scales, the static layer in its
// image cache, tick marks, labels and pointers.
#include <windows.h>

#include <afxwin.h>

#include <math.h>
#include <oleacc.h>

#include "CQelPLinearGaugeImpl.h"
#include "QelGeometryMath.h"
#include "QelGlobalData.h"

// ---------------------------------------------------------------------------
// CQelPLinearGaugePointer

IMPLEMENT_DYNCREATE(CQelPLinearGaugePointer, CQelPGaugeDataObject)

CQelPLinearGaugePointer::CQelPLinearGaugePointer(const CQelPBrush& brF, const CQelPBrush& brO, int nStyle,
                                                 double dblSize, double dblWidth, int nPosition)
    : CQelPGaugeDataObject(0.0, -1), size(dblSize), width(dblWidth), style(nStyle), position(nPosition) {
    brFill = brF;
    brOutline = brO;
}

void CQelPLinearGaugePointer::CopyFrom(const CQelPVisualDataObject& src) {
    CQelPGaugeDataObject::CopyFrom(src);
    const CQelPLinearGaugePointer* p =
        DYNAMIC_DOWNCAST(CQelPLinearGaugePointer, const_cast<CQelPVisualDataObject*>(&src));
    if (p == NULL) return;
    size = p->size;
    width = p->width;
    style = p->style;
    position = p->position;
}

// ---------------------------------------------------------------------------
// CQelPLinearGaugeImpl

IMPLEMENT_DYNCREATE(CQelPLinearGaugeImpl, CQelPGaugeImpl)

CQelPLinearGaugeImpl::CQelPLinearGaugeImpl(CQelPVisualContainer* pContainer)
    : CQelPGaugeImpl(pContainer),
      colors(0),
      inSetValue(FALSE),
      labelsWidth(0.0),
      labelsHeight(0.0),
      widestRange(0.0),
      isVertical(FALSE) {
    InitLabelFormat(textFormat, FALSE);
    frameSize = 2;
    m_nDrawOption = 1;
    AddScale();
}

int CQelPLinearGaugeImpl::AddScale() {
    CQelPGaugeScaleObject* pScale = new CQelPGaugeScaleObject;
    pScale->owner = this;
    scales.Add(pScale);
    SetDirty();
    return (int)scales.GetSize() - 1;
}

int CQelPLinearGaugeImpl::AddPointer(const CQelPGaugeDataObject& pointer, int nScale, BOOL bRedraw) {
    const CQelPGaugeScaleObject* s = GetScale(nScale);
    if (s == NULL) return -1;
    CQelPLinearGaugePointer* p = new CQelPLinearGaugePointer;
    p->CopyFrom(pointer);
    p->scaleIndex = nScale;
    p->SetValue(s->start);
    const int nIndex = AddData(p);
    if (bRedraw) Redraw();
    return nIndex;
}

void CQelPLinearGaugeImpl::SetColors(int nStyle) {
    colors.SetColors(nStyle);
    SetDirty();
}

void CQelPLinearGaugeImpl::SetTextFormat(const CQelPTextFormat& tf) {
    textFormat.Destroy();
    textFormat = tf;
    SetDirty(TRUE, FALSE);
}

void CQelPLinearGaugeImpl::SetVerticalOrientation(BOOL bVertical) {
    isVertical = bVertical;
    SetDirty(TRUE, FALSE);
}

double CQelPLinearGaugeImpl::GetPrecisionFactor(int nScale) const {
    const CQelPGaugeScaleObject* s = GetScale(nScale);
    if (s == NULL || s->step == 0.0) return 1.0;
    const double n = floor(log10(QelMax(1.0, 1.0 / fabs(s->step))) + 0.5);
    return pow(10.0, n);
}

void CQelPLinearGaugeImpl::GetInsets(const CQelPGaugeScaleObject* s, double& ix, double& iy) const {
    const double o = s != NULL ? s->offsetFromFrame : 0.0;
    if (isVertical) {
        iy = (frameSize + 1) * m_sizeScaleRatio.height + labelsHeight / 2.0;
        ix = (frameSize + o) * m_sizeScaleRatio.width;
    } else {
        ix = (frameSize + 1) * m_sizeScaleRatio.width + labelsWidth / 2.0;
        iy = (frameSize + o) * m_sizeScaleRatio.height;
    }
}

BOOL CQelPLinearGaugeImpl::ValueToPoint(double dblValue, CQelPPoint& pt, int nScale) const {
    const CQelPGaugeScaleObject* s = GetScale(nScale);
    if (s == NULL) return FALSE;
    const double p = GetPrecisionFactor(nScale);
    const double a = s->start * p, b = s->finish * p, v = dblValue * p;
    if (a == b || v < QelMin(a, b) || v > QelMax(a, b)) return FALSE;
    double ix = 0.0, iy = 0.0;
    GetInsets(s, ix, iy);
    const CQelPRect& r = m_rect;
    if (isVertical) {
        const double d = fabs(v - a) / fabs(b - a) * (r.bottom - r.top - 2.0 * iy);
        pt = CQelPPoint(r.left + ix, r.bottom - iy - d);
    } else {
        const double d = fabs(v - a) / fabs(b - a) * (r.right - r.left - 2.0 * ix);
        pt = CQelPPoint(r.left + ix + d, r.top + iy);
    }
    return TRUE;
}

BOOL CQelPLinearGaugeImpl::HitTestValue(const CQelPPoint& pt, double& dblValue, int nScale, BOOL bCheckInside) {
    const CQelPGaugeScaleObject* s = GetScale(nScale);
    if (s == NULL || s->start == s->finish) return FALSE;
    double ix = 0.0, iy = 0.0;
    GetInsets(s, ix, iy);
    const CQelPRect r = QelShiftedRect(m_rect, -m_ptScrollOffset.x, -m_ptScrollOffset.y);
    if (bCheckInside && !(pt.x >= r.left + ix && pt.x <= r.right - ix && pt.y >= r.top + iy && pt.y <= r.bottom - iy))
        return FALSE;
    const double len = isVertical ? r.bottom - r.top - 2.0 * iy : r.right - r.left - 2.0 * ix;
    if (len <= 0.0) return FALSE;
    const double t = isVertical ? (r.bottom - iy - pt.y) / len : (pt.x - (r.left + ix)) / len;
    const double span = fabs(s->finish - s->start) * t;
    dblValue = s->finish > s->start ? s->start + span : s->start - span;
    return TRUE;
}

HRESULT CQelPLinearGaugeImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    const HRESULT hr = CQelPGaugeImpl::get_accRole(varChild, pvarRole);
    if (hr == S_OK) {
        pvarRole->vt = VT_I4;
        pvarRole->lVal = ROLE_SYSTEM_PANE;
    }
    return hr;
}

BOOL CQelPLinearGaugeImpl::SetValue(double dblValue, int nIndex, UINT uiAnimationTime, BOOL bRedraw) {
    const BOOL bDirty = m_bIsDirty;
    inSetValue = TRUE;
    const BOOL bResult = CQelPGaugeImpl::SetValue(dblValue, nIndex, uiAnimationTime, FALSE);
    m_bIsDirty = bDirty;
    if (bRedraw) Redraw();
    inSetValue = FALSE;
    return bResult;
}

void CQelPLinearGaugeImpl::SetDirty(BOOL bSet, BOOL bRedraw) {
    if (inSetValue) return;
    m_bIsDirty = bSet;
    if (bSet) imageCache.Destroy();
    if (bRedraw) Redraw();
}

void CQelPLinearGaugeImpl::CopyFrom(const CQelPBaseVisualObject& src) {
    CQelPGaugeImpl::CopyFrom(src);
    const CQelPLinearGaugeImpl* p = DYNAMIC_DOWNCAST(CQelPLinearGaugeImpl, const_cast<CQelPBaseVisualObject*>(&src));
    if (p == NULL || p == this) return;
    isVertical = p->isVertical;
    colors = p->colors;
    textFormat.Destroy();
    textFormat = p->textFormat;
}

BOOL CQelPLinearGaugeImpl::OnSetMouseCursor(const CQelPPoint& pt) {
    if (m_bIsInteractive) {
        const CQelPRect r =
            QelDeflatedRect(QelShiftedRect(m_rect, -m_ptScrollOffset.x, -m_ptScrollOffset.y), frameSize);
        if (r.PtInRect(pt)) {
            ::SetCursor(g_QelGlobalData.GetHandCursor());
            return TRUE;
        }
    }
    return CQelPGaugeImpl::OnSetMouseCursor(pt);
}

void CQelPLinearGaugeImpl::OnScaleRatioChanged(const CQelPSize&) {
    textFormat.Scale(GetRatio());
    SetDirty(TRUE, FALSE);
}

void CQelPLinearGaugeImpl::OnChangeVisualManager() {
    if (!colors.fromVisualManager) return;
    SetColors(5);
    SetDirty(TRUE, FALSE);
    Redraw();
}

CQelPSize CQelPLinearGaugeImpl::GetDefaultSize() const {
    const double hr = m_sizeScaleRatio.width, vr = m_sizeScaleRatio.height;
    return isVertical ? CQelPSize(20.0 * vr, 100.0 * hr) : CQelPSize(100.0 * hr, 20.0 * vr);
}

// ---- drawing ------------------------------------------------------------------

void CQelPLinearGaugeImpl::UpdateLabelsExtent(CQelPGraphicsManager* pGM) {
    labelsWidth = 5.0;
    labelsHeight = 5.0;
    for (int n = 0; n < GetScalesCount(); n++) {
        const CQelPGaugeScaleObject* s = GetScale(n);
        if (s == NULL) continue;
        s->WalkTicks(GetPrecisionFactor(n), [&](int, double v, BOOL bMajor, BOOL) {
            if (!bMajor) return;
            CString strLabel;
            GetTickMarkLabel(strLabel, s->labelFormat, v, n);
            if (strLabel.IsEmpty()) return;
            const CQelPSize size = GetTextLabelSize(pGM, strLabel, textFormat);
            labelsWidth = QelMax(labelsWidth, size.width);
            labelsHeight = QelMax(labelsHeight, size.height);
        });
    }
}

BOOL CQelPLinearGaugeImpl::DrawRangeShape(CQelPGraphicsManager* pGM, double dblStart, double dblFinish, double ws,
                                          double wf, double o, int nScale, const CQelPBrush& brFill,
                                          const CQelPBrush& brOutline) {
    const CQelPGaugeScaleObject* s = GetScale(nScale);
    CQelPPoint p1, p2;
    if (s == NULL || !ValueToPoint(dblStart, p1, nScale) || !ValueToPoint(dblFinish, p2, nScale)) return FALSE;
    const double r = GetRatio();
    if (ws == 0.0) ws = s->majorTickMarkSize + s->offsetFromFrame;
    if (wf == 0.0) wf = ws;
    ws *= r;
    wf *= r;
    o *= r;
    if (ws == wf) {
        const CQelPRect rect = isVertical ? CQelPRect(p1.x + o, QelMin(p1.y, p2.y), p1.x + o + ws, QelMax(p1.y, p2.y))
                                          : CQelPRect(QelMin(p1.x, p2.x), p1.y + o, QelMax(p1.x, p2.x), p1.y + o + ws);
        pGM->FillRectangle(rect, brFill);
        pGM->DrawRectangle(rect, brOutline, r);
        return TRUE;
    }
    CQelPPointsArray pts;
    if (isVertical) {
        pts.Add(CQelPPoint(p1.x + o, p1.y));
        pts.Add(CQelPPoint(p2.x + o, p2.y));
        pts.Add(CQelPPoint(p2.x + o + wf, p2.y));
        pts.Add(CQelPPoint(p1.x + o + ws, p1.y));
    } else {
        pts.Add(CQelPPoint(p1.x, p1.y + o));
        pts.Add(CQelPPoint(p2.x, p2.y + o));
        pts.Add(CQelPPoint(p2.x, p2.y + o + wf));
        pts.Add(CQelPPoint(p1.x, p1.y + o + ws));
    }
    CQelPPolygonGeometry g;
    g.SetPoints(pts, TRUE);
    pGM->FillGeometry(g, brFill);
    pGM->DrawGeometry(g, brOutline, r);
    return TRUE;
}

void CQelPLinearGaugeImpl::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) {
    if (pGM == NULL || m_rect.IsRectEmpty() || !m_bIsVisible) return;
    const double r = GetRatio();
    if (dwFlags & 0x1) {
        const BOOL bCache = m_nDrawOption != 0 && !pGM->IsOffscreen();
        if (bCache && imageCache.IsNull()) SetDirty(TRUE, FALSE);
        if (bCache && !imageCache.IsNull() && !m_bIsDirty) {
            pGM->DrawImage(imageCache, CQelPPoint(m_rect.left, m_rect.top), CQelPSize(), 1.0, 1, CQelPRect());
        } else {
            const CQelPRect rectSaved = m_rect;
            CQelPGraphicsManager* pOff = bCache ? pGM->CreateOffScreenManager(m_rect, &imageCache) : NULL;
            CQelPGraphicsManager* pDraw = pGM;
            if (pOff != NULL) {
                pDraw = pOff;
                m_rect = CQelPRect(0.0, 0.0, rectSaved.Width(), rectSaved.Height());
            }
            if (m_bIsDirty) {
                for (INT_PTR i = 0; i < scales.GetSize(); i++) scales[i]->ResetShape();
                SetDirty(FALSE, FALSE);
            }
            // Frame.
            const CQelPRect outer = QelDeflatedRect(m_rect, 1.0);
            pDraw->FillRectangle(outer, frameSize < 3 ? colors.brFill : colors.brFrame);
            pDraw->DrawRectangle(outer, colors.brFrameOutline, r);
            if (r == 1.0 && !(pDraw->m_nSupportedFeatures & 0x8))
                pDraw->DrawRectangle(QelDeflatedRect(outer, 1.0), colors.brFrameOutline, 1.0);
            if (frameSize > 2) {
                const CQelPRect inner = QelDeflatedRect(outer, frameSize * r);
                pDraw->FillRectangle(inner, colors.brFill);
                pDraw->DrawRectangle(inner, colors.brFrameOutline, r);
            }
            UpdateLabelsExtent(pDraw);
            widestRange = 0.0;
            for (INT_PTR i = 0; i < coloredRanges.GetSize(); i++) {
                const CQelPGaugeColoredRangeObject* p = coloredRanges[i];
                DrawRangeShape(pDraw, p->startValue, p->finishValue, p->startWidth, p->finishWidth, p->offsetFromFrame,
                               p->scaleIndex, p->brFill, p->brOutline);
                widestRange = QelMax(widestRange, QelMax(p->startWidth, p->finishWidth) * r);
            }
            for (int i = 0; i < GetScalesCount(); i++) DrawScale(pDraw, i);
            if (pOff != NULL) {
                pOff->EndDraw();
                delete pOff;
                m_rect = rectSaved;
                pGM->DrawImage(imageCache, CQelPPoint(m_rect.left, m_rect.top), CQelPSize(), 1.0, 1, CQelPRect());
            }
        }
    }
    if (!(dwFlags & 0x2)) return;
    const CQelPRect rectSaved = m_rect;
    if (isSubGauge) m_rect = QelShiftedRect(m_rect, -m_ptScrollOffset.x, -m_ptScrollOffset.y);
    for (int i = 0; i < GetDataCount(); i++) {
        CQelPPointsArray points, shadow;
        GetPointerShape(i, points, FALSE);
        if (pGM->m_nSupportedFeatures & 0x1) GetPointerShape(i, shadow, TRUE);
        DrawPointer(pGM, points, shadow, i);
    }
    m_rect = rectSaved;
}

void CQelPLinearGaugeImpl::DrawScale(CQelPGraphicsManager* pGM, int nScale) {
    const CQelPGaugeScaleObject* s = GetScale(nScale);
    if (s == NULL) return;
    const double r = GetRatio();
    const CQelPBrush& brBand = s->brFill.IsEmpty() ? colors.brScale : s->brFill;
    const CQelPBrush& brBandLine = s->brOutline.IsEmpty() ? colors.brScaleOutline : s->brOutline;
    if (!brBand.IsEmpty() || !brBandLine.IsEmpty())
        DrawRangeShape(pGM, s->start, s->finish, s->majorTickMarkSize, s->majorTickMarkSize, 0.0, nScale, brBand,
                       brBandLine);
    const double majorLen = s->majorTickMarkSize * r, minorLen = s->minorTickMarkSize * r;
    s->WalkTicks(GetPrecisionFactor(nScale), [&](int, double v, BOOL bMajor, BOOL) {
        CQelPPoint pt;
        if (!ValueToPoint(v, pt, nScale)) return;
        const double len = bMajor ? majorLen : minorLen;
        if (!bMajor && minorLen < majorLen && s->minorTickMarkPosition != 0) {
            const double d = (majorLen - minorLen) / (s->minorTickMarkPosition == 1 ? 2.0 : 1.0);
            if (isVertical)
                pt.x += d;
            else
                pt.y += d;
        }
        const CQelPPoint ptTo = isVertical ? CQelPPoint(pt.x + len, pt.y) : CQelPPoint(pt.x, pt.y + len);
        if (len > 0.0)
            DrawTickMark(pGM, pt, ptTo, bMajor ? s->majorTickMarkStyle : s->minorTickMarkStyle, bMajor, v, nScale,
                         bMajor ? s->brTickMarkMajor : s->brTickMarkMinor,
                         bMajor ? s->brTickMarkMajorOutline : s->brTickMarkMinorOutline);
        if (!bMajor) return;
        CString strLabel;
        GetTickMarkLabel(strLabel, s->labelFormat, v, nScale);
        if (strLabel.IsEmpty()) return;
        const CQelPSize size = GetTextLabelSize(pGM, strLabel, textFormat);
        const double g = s->majorTickMarkSize == 0.0 ? widestRange : 0.0;
        CQelPRect rect;
        if (isVertical) {
            const double left = ptTo.x + 2.0 + g;
            rect = CQelPRect(left, ptTo.y - size.height / 2.0, left + size.width, ptTo.y + size.height / 2.0);
        } else {
            const double top = ptTo.y + g;
            rect = CQelPRect(ptTo.x - size.width / 2.0, top, ptTo.x + size.width / 2.0, top + size.height);
        }
        OnDrawTickMarkTextLabel(pGM, textFormat, rect, strLabel, v, nScale,
                                s->brText.IsEmpty() ? colors.brText : s->brText);
    });
}

void CQelPLinearGaugeImpl::DrawTickMark(CQelPGraphicsManager* pGM, const CQelPPoint& ptFrom, const CQelPPoint& ptTo,
                                        int nStyle, BOOL bMajor, double v, int nScale, const CQelPBrush& brFillIn,
                                        const CQelPBrush& brOutlineIn) {
    const CQelPGaugeScaleObject* s = GetScale(nScale);
    if (s == NULL) return;
    const double r = GetRatio();
    const CQelPBrush *pFill, *pLine;
    ChooseTickMarkBrushes(v, nScale, brFillIn, brOutlineIn, colors.brTickMark, colors.brTickMarkOutline, pFill, pLine);
    const double sz = (bMajor ? s->majorTickMarkSize : s->minorTickMarkSize) * r;
    CQelPPointsArray pts;
    if (nStyle == 1 || nStyle == 2 || nStyle == 4) {
        const double e = nStyle == 2 ? 0.25 * sz : (bMajor ? 2.0 * sz / 3.0 : 0.5 * sz);
        const double h = QelMax(e / 2.0, 3.0), L = sz;
        const double x = ptTo.x, y = ptTo.y;
        if (!isVertical) {
            if (nStyle == 1) {
                pts.Add(CQelPPoint(x + h, y - L));
                pts.Add(CQelPPoint(x - h, y - L));
                pts.Add(CQelPPoint(x, y));
            } else if (nStyle == 2) {
                pts.Add(CQelPPoint(x + h, y - L));
                pts.Add(CQelPPoint(x - h, y - L));
                pts.Add(CQelPPoint(x - h, y));
                pts.Add(CQelPPoint(x + h, y));
            } else {
                pts.Add(CQelPPoint(x + h, y));
                pts.Add(CQelPPoint(x - h, y));
                pts.Add(CQelPPoint(x, y - L));
            }
        } else {
            if (nStyle == 1) {
                pts.Add(CQelPPoint(x - L, y - h));
                pts.Add(CQelPPoint(x - L, y + h));
                pts.Add(CQelPPoint(x, y));
            } else if (nStyle == 2) {
                pts.Add(CQelPPoint(x - L, y - h));
                pts.Add(CQelPPoint(x - L, y + h));
                pts.Add(CQelPPoint(x, y + h));
                pts.Add(CQelPPoint(x, y - h));
            } else {
                pts.Add(CQelPPoint(x, y - h));
                pts.Add(CQelPPoint(x, y + h));
                pts.Add(CQelPPoint(x - L, y));
            }
        }
    }
    DrawTickMarkShape(pGM, ptFrom, ptTo, nStyle, bMajor, sz, pts, *pFill, *pLine, r);
}

void CQelPLinearGaugeImpl::GetPointerShape(int nPointer, CQelPPointsArray& points, BOOL bShadow) {
    points.RemoveAll();
    const CQelPLinearGaugePointer* p = DYNAMIC_DOWNCAST(CQelPLinearGaugePointer, GetData(nPointer));
    const CQelPGaugeScaleObject* s = p != NULL ? GetScale(p->scaleIndex) : NULL;
    if (s == NULL) return;
    const double r = GetRatio();
    const double v = p->IsRunning() ? p->GetAnimatedValue() : p->GetValue();
    double D = QelMax(s->majorTickMarkSize, 2.0 * s->minorTickMarkSize) * r;
    if (D == 0.0) D = 8.0 * r;
    const double t = p->size > 0.0 ? QelMax(QelMin(p->size, 1.0) * D, 2.0) : D;
    CQelPPoint pt;
    if (!ValueToPoint(v, pt, p->scaleIndex)) return;
    double x = pt.x, y = pt.y;
    if (t < D && p->position != 0) {
        const double d = (D - t) / (p->position == 1 ? 2.0 : 1.0);
        if (isVertical)
            x += d;
        else
            y += d;
    }
    if (bShadow) {
        x += 2.0 * m_sizeScaleRatio.width;
        y += 2.0 * m_sizeScaleRatio.height;
    }
    const double w = p->width != 0.0 ? p->width * r / 2.0 : t / 2.0;
    auto add = [&](double px, double py) { points.Add(CQelPPoint(px, py)); };
    if (!isVertical) {
        switch (p->style) {
        case 0: add(x + w, y), add(x - w, y), add(x, y + t); break;
        case 1:
        case 2: add(x + w, y + t), add(x - w, y + t), add(x - w, y), add(x + w, y); break;
        case 3: add(x, y + t), add(x - w, y + t / 2.0), add(x, y), add(x + w, y + t / 2.0); break;
        case 4: add(x + w, y + t), add(x - w, y + t), add(x, y); break;
        default: break;
        }
    } else {
        switch (p->style) {
        case 0: add(x, y - w), add(x, y + w), add(x + t, y); break;
        case 1:
        case 2: add(x, y + w), add(x, y - w), add(x + t, y - w), add(x + t, y + w); break;
        case 3: add(x + t / 2.0, y + w), add(x, y), add(x + t / 2.0, y - w), add(x + t, y); break;
        case 4: add(x + t, y - w), add(x + t, y + w), add(x, y); break;
        default: break;
        }
    }
}

void CQelPLinearGaugeImpl::DrawPointer(CQelPGraphicsManager* pGM, const CQelPPointsArray& points,
                                       const CQelPPointsArray& shadow, int nPointer) {
    const CQelPLinearGaugePointer* p = DYNAMIC_DOWNCAST(CQelPLinearGaugePointer, GetData(nPointer));
    if (p == NULL) return;
    const double r = GetRatio();
    const CQelPBrush& brFill = p->brFill.IsEmpty() ? colors.brPointer : p->brFill;
    const CQelPBrush& brLine = p->brOutline.IsEmpty() ? colors.brPointerOutline : p->brOutline;
    const BOOL bShadow = (pGM->m_nSupportedFeatures & 0x1) != 0;
    auto bounds = [](const CQelPPointsArray& pts) {
        CQelPRect b(pts[0].x, pts[0].y, pts[0].x, pts[0].y);
        for (INT_PTR i = 1; i < pts.GetSize(); i++) {
            b.left = QelMin(b.left, pts[i].x);
            b.right = QelMax(b.right, pts[i].x);
            b.top = QelMin(b.top, pts[i].y);
            b.bottom = QelMax(b.bottom, pts[i].y);
        }
        return CQelPEllipse(b);
    };
    if (p->style == CQelPLinearGaugePointer::Circle) {
        if (points.GetSize() == 0) return;
        if (bShadow && shadow.GetSize() == 4) pGM->FillEllipse(bounds(shadow), brShadow);
        const CQelPEllipse e = bounds(points);
        pGM->FillEllipse(e, brFill);
        pGM->DrawEllipse(e, brLine, r);
        return;
    }
    if (bShadow && shadow.GetSize() > 2) {
        CQelPPolygonGeometry g;
        g.SetPoints(shadow, TRUE);
        pGM->FillGeometry(g, brShadow);
    }
    DrawPointerPolygon(pGM, points, brFill, brLine, r);
}
