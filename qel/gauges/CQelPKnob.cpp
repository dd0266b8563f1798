// The knob: its pointer shapes, colour themes, label strip and rotate gesture.
#include <windows.h>

#include <afxwin.h>

#include <math.h>

#include "CQelPGlobalUtils.h"
#include "CQelPKnob.h"
#include "QelGeometryMath.h"

// ---------------------------------------------------------------------------
// CQelPKnobPointer

IMPLEMENT_DYNCREATE(CQelPKnobPointer, CQelPGaugeDataObject)

CQelPKnobPointer::CQelPKnobPointer(const CQelPBrush& brF, const CQelPBrush& brO, int nStyle, double dblOffsetFromCenter,
                                   double dblWidth)
    : CQelPGaugeDataObject(0.0, 0), offsetFromCenter(dblOffsetFromCenter), width(dblWidth), style(nStyle) {
    brFill = brF;
    brOutline = brO;
}

void CQelPKnobPointer::CopyFrom(const CQelPVisualDataObject& src) {
    CQelPGaugeDataObject::CopyFrom(src);
    const CQelPKnobPointer* p = DYNAMIC_DOWNCAST(CQelPKnobPointer, const_cast<CQelPVisualDataObject*>(&src));
    if (p == NULL) return;
    offsetFromCenter = p->offsetFromCenter;
    width = p->width;
    style = p->style;
}

double CQelPKnobPointer::GetEffectiveOffset() const { return QelClamp(offsetFromCenter, 0.5, 1.0); }

// ---------------------------------------------------------------------------
// CQelPKnob

IMPLEMENT_DYNCREATE(CQelPKnob, CQelPCircularGaugeImpl)

CQelPKnob::CQelPKnob(CQelPVisualContainer* pContainer)
    : CQelPCircularGaugeImpl(pContainer),
      labelImageFrameWidth(0.0),
      labelImageHeight(0.0),
      scaleLabelImageByDpi(FALSE) {
    m_nDrawOption = 0;
    m_bIsInteractive = TRUE;
    frameSize = 2;
    labelsOutside = TRUE;
    scaleOutsideFrame = TRUE;
    capSize = 0.0;
    SetKnobTheme(1);
    RemoveAllData();
    CQelPKnobPointer* p = new CQelPKnobPointer;
    p->SetValue(GetScaleStart(0));
    AddData(p);
}

void CQelPKnob::SetPointer(const CQelPKnobPointer& pointer, BOOL bRedraw) {
    const CQelPGaugeScaleObject* s = CQelPGaugeImpl::GetScale(0);
    if (s == NULL) return;
    double v = s->start;
    if (GetDataCount() > 0) {
        v = GetData(0)->GetValue();
        RemoveAllData();
    }
    CQelPKnobPointer* p = new CQelPKnobPointer;
    p->CopyFrom(pointer);
    p->scaleIndex = 0;
    p->SetValue(v);
    AddData(p);
    if (bRedraw) Redraw();
}

void CQelPKnob::SetKnobTheme(int nTheme) {
    colors.SetTheme(nTheme);
    const CQelPBrush& fill = colors.brFill;
    const double op = fill.GetOpacity();
    const CQelPColor white(1.0, 1.0, 1.0);
    colors.brPointer.SetColors(fill.GetGradientColor(), fill.GetColor(), CQelPBrush::GradientLeftRight, op);
    switch (nTheme) {
    case 2: {
        CQelPColor clr = fill.GetColor();
        clr.MakeDarker(0.05);
        colors.brPointer.SetColors(white, clr, CQelPBrush::GradientLeftRight, op);
        colors.brPointerOutline = colors.brFrameOutline;
        break;
    }
    case 3:
        colors.brPointer.SetColors(CQelPColor(RGB(128, 128, 128)), fill.GetColor(), CQelPBrush::GradientLeftRight, op);
        colors.brFill.SetColors(CQelPColor(RGB(47, 79, 79)), CQelPColor(RGB(128, 128, 128)),
                                CQelPBrush::GradientDiagonalTopLeft, 1.0);
        colors.brText.SetColor(CQelPColor(RGB(128, 128, 128)));
        colors.brTickMarkOutline.SetColor(CQelPColor(RGB(128, 128, 128)));
        break;
    case 4: {
        colors.brFill.SetColors(CQelPColor(RGB(250, 235, 215)), white, CQelPBrush::GradientDiagonalTopLeft, 1.0);
        colors.brPointerOutline = colors.brFrameOutline;
        CQelPColor clr = colors.brFill.GetColor();
        clr.MakeDarker(0.05);
        colors.brPointer.SetColors(white, clr, CQelPBrush::GradientLeftRight, colors.brFill.GetOpacity());
        break;
    }
    case 5: {
        CQelPColor clr = colors.brPointerOutline.GetColor();
        clr.MakeLighter(0.2);
        colors.brPointer.SetColor(clr);
        break;
    }
    default: break;
    }
    SetDirty(TRUE, FALSE);
}

void CQelPKnob::SetLabelImage(const CQelPImage& image, double dblFrameWidth, double dblHeight,
                              const CQelPSize& sizeMargins, BOOL bScaleByDpi) {
    labelImage.Destroy();
    labelImage = image;
    labelImageFrameWidth = dblFrameWidth;
    labelImageHeight = dblHeight;
    labelImageMargins = sizeMargins;
    scaleLabelImageByDpi = bScaleByDpi;
    SetDirty();
}

void CQelPKnob::CopyFrom(const CQelPBaseVisualObject& src) {
    CQelPCircularGaugeImpl::CopyFrom(src);
    const CQelPKnob* p = DYNAMIC_DOWNCAST(CQelPKnob, const_cast<CQelPBaseVisualObject*>(&src));
    if (p == NULL || p == this) return;
    labelImage.Destroy();
    labelImage = p->labelImage;
    labelImageFrameWidth = p->labelImageFrameWidth;
    labelImageHeight = p->labelImageHeight;
    labelImageMargins = p->labelImageMargins;
}

BOOL CQelPKnob::GetGestureConfig(CQelPGestureConfig* pConfig) {
    if (pConfig == NULL) return FALSE;
    pConfig->AllowRotate(TRUE);
    pConfig->AllowPan(FALSE, 24);
    pConfig->AllowZoom(FALSE);
    return TRUE;
}

BOOL CQelPKnob::OnGestureRotate(const CQelPPoint&, double dblAngle) {
    if (GetDataCount() == 0) return FALSE;
    const double v = GetValue(0);
    double a = 0.0, vNew = 0.0;
    if (!ValueToAngle(v, a, 0) || !AngleToValue(a + dblAngle, vNew, 0)) return FALSE;
    // The way there and back through the angle may differ in the last bits.
    if (fabs(vNew - v) <= 1e-9 * QelMax(1.0, fabs(GetScaleFinish(0) - GetScaleStart(0)))) return FALSE;
    SetValue(vNew, 0, 0, TRUE);
    return TRUE;
}

void CQelPKnob::OnChangeVisualManager() {
    if (!colors.fromVisualManager) return;
    SetKnobTheme(5);
    Redraw();
}

CQelPSize CQelPKnob::GetTextLabelSize(CQelPGraphicsManager* pGM, const CString& strText, const CQelPTextFormat& tf) {
    if (labelImageFrameWidth == 0.0) return CQelPCircularGaugeImpl::GetTextLabelSize(pGM, strText, tf);
    if (labelImageHeight == 0.0 && pGM != NULL) {
        CQelPSize size = pGM->GetImageSize(labelImage);
        if (scaleLabelImageByDpi) {
            const CSize sz = g_QelGlobalUtils.ScaleSizeByDPI((int)size.width, (int)size.height);
            size = CQelPSize(sz.cx, sz.cy);
            labelImage.SetDestSize(size);
        }
        labelImageHeight = size.height;
    }
    const double ratio = GetRatio();
    return CQelPSize((labelImageFrameWidth + 2.0 * labelImageMargins.width) * ratio,
                     (labelImageHeight + 2.0 * labelImageMargins.height) * ratio);
}

void CQelPKnob::OnDrawTickMarkTextLabel(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf, const CQelPRect& rect,
                                        const CString& strLabel, double dblValue, int nScale,
                                        const CQelPBrush& brText) {
    if (labelImageFrameWidth == 0.0) {
        CQelPCircularGaugeImpl::OnDrawTickMarkTextLabel(pGM, tf, rect, strLabel, dblValue, nScale, brText);
        return;
    }
    if (pGM == NULL) return;
    const CQelPSize sizeDest(labelImageFrameWidth * m_sizeScaleRatio.width, labelImageHeight * m_sizeScaleRatio.height);
    double a = 0.0;
    const double shift = ValueToRadians(dblValue, a, nScale) ? cos(a) * sizeDest.width / 2.0 : 0.0;
    const CQelPPoint pt(rect.left + QelMax(0.0, (rect.Width() - sizeDest.width) / 2.0) + shift,
                        rect.top + QelMax(0.0, (rect.Height() - sizeDest.height) / 2.0));
    const CQelPRect rectSrc(labelIndex * labelImageFrameWidth, 0.0, (labelIndex + 1) * labelImageFrameWidth,
                            labelImageHeight);
    pGM->DrawImage(labelImage, pt, sizeDest, 1.0, 1, rectSrc);
}

void CQelPKnob::CreatePointerPoints(double R, CQelPPointsArray& points, int nPointer, BOOL bShadow) {
    points.RemoveAll();
    const CQelPKnobPointer* p = DYNAMIC_DOWNCAST(CQelPKnobPointer, GetData(nPointer));
    if (m_rect.IsRectEmpty() || p == NULL || CQelPGaugeImpl::GetScale(p->scaleIndex) == NULL) return;
    const double ratio = GetRatio();
    const double v = p->IsRunning() ? p->GetAnimatedValue() : p->GetValue();
    double a = 0.0;
    if (!ValueToRadians(v, a, p->scaleIndex)) return;
    const CQelPPoint dir(cos(a), -sin(a));
    const CQelPPoint perp(dir.y, -dir.x);
    CQelPPoint c = m_rect.CenterPoint();
    if (bShadow) c = CQelPPoint(c.x + 2.0 * m_sizeScaleRatio.width, c.y + 2.0 * m_sizeScaleRatio.height);
    const double wpx = QelClamp(p->width * ratio, 0.0, R / 10.0);
    const double r0 = p->GetEffectiveOffset() * R;
    auto at = [&](const CQelPPoint& from, double d, double k) {
        return CQelPPoint(from.x + d * dir.x + k * perp.x, from.y + d * dir.y + k * perp.y);
    };
    switch (p->style) {
    case CQelPKnobPointer::Dot: {
        if (bShadow) break;
        const double k = wpx != 0.0 ? wpx : QelMax(2.0 * ratio, R / 8.0);
        points.Add(at(c, R - 6.0 * ratio - k, 0.0));
        points.Add(CQelPPoint(k, k));
        break;
    }
    case CQelPKnobPointer::Bar: {
        if (bShadow) break;
        const double hw = wpx != 0.0 ? wpx : 2.0 * ratio;
        points.Add(at(c, r0, -hw));
        points.Add(at(c, r0, hw));
        points.Add(at(c, R - 4.0 * ratio, hw));
        points.Add(at(c, R - 4.0 * ratio, -hw));
        break;
    }
    case CQelPKnobPointer::Arrow: {
        const double x = R - 0.2 * ratio;
        const CQelPPoint back = at(c, -0.9 * x, 0.0);
        const double hw = (wpx != 0.0 ? wpx : x / 3.0) / 2.0;
        if (hw < 1.0) {
            points.Add(back);
            points.Add(at(back, 1.9 * x, 0.0));
            break;
        }
        const double head = QelMax(2.0 * hw, 10.0 * ratio), s = 1.9 * x - head;
        points.Add(at(back, 0.0, hw));
        points.Add(at(back, 0.0, -hw));
        points.Add(at(back, s, -hw));
        points.Add(at(back, s + head, 0.0));
        points.Add(at(back, s, hw));
        break;
    }
    default: break;
    }
}
