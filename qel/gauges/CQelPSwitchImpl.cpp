// The switch: layout of track, label and thumb, drawing by style, toggling by
// click, key and accessibility.
#include <windows.h>

#include <afxwin.h>

#include <oleacc.h>

#include "CQelPGlobalUtils.h"
#include "CQelPSwitchImpl.h"
#include "QelGeometryMath.h"
#include "QelGlobalData.h"

namespace {
inline BOOL IsSelf(const VARIANT& v) { return v.vt == VT_I4 && v.lVal == CHILDID_SELF; }
const double kDisabledOpacity = 0.4;
}  // namespace

IMPLEMENT_DYNCREATE(CQelPSwitchImpl, CQelPStaticGaugeImpl)

CQelPSwitchImpl::CQelPSwitchImpl(CQelPVisualContainer* pContainer)
    : CQelPStaticGaugeImpl(pContainer),
      isOn(FALSE),
      style(0),
      drawLabel(FALSE),
      drawFocus(FALSE),
      labelOn(_T("On")),
      labelOff(_T("Off")),
      stretchImages(TRUE),
      hideThumbOn(FALSE),
      hideThumbOff(FALSE) {
    InitLabelFormat(textFormat, TRUE);
    focusStrokeStyle.SetDashStyle(1);
    m_bIsInteractive = TRUE;
    drawFlags = 2;
}

void CQelPSwitchImpl::SetOn(BOOL bOn, BOOL bRedraw) {
    isOn = bOn;
    SetDirty(TRUE, bRedraw);
}

void CQelPSwitchImpl::GetLayout(CQelPRect& R, CQelPRect& rectLabel, CQelPRect& rectThumb, double& m, double& t) const {
    R = QelDeflatedRect(m_rect, drawFocus ? 2.0 : 0.5);
    LayoutInTrack(R, rectLabel, rectThumb, m, t);
}

void CQelPSwitchImpl::LayoutInTrack(const CQelPRect& R, CQelPRect& rectLabel, CQelPRect& rectThumb, double& m,
                                    double& t) const {
    const double W = R.Width(), H = R.Height();
    if (W >= H) {
        t = style >= 4 ? H : 2.0 * H / 3.0;
        m = QelMax(2.0, t / 6.0);
        rectLabel = QelDeflatedRect(R, m);
        rectThumb = R;
        if (isOn) {
            rectThumb.left = R.right - t;
            rectLabel.right = rectThumb.left - 1.0;
        } else {
            rectThumb.right = R.left + t;
            rectLabel.left = rectThumb.right + 1.0;
        }
    } else {
        t = style >= 4 ? W : 2.0 * W / 3.0;
        m = QelMax(2.0, t / 6.0);
        rectLabel = QelDeflatedRect(R, m);
        rectThumb = R;
        if (isOn) {
            rectThumb.top = R.bottom - t;
            rectLabel.bottom = rectThumb.top - 1.0;
        } else {
            rectThumb.bottom = R.top + t;
            rectLabel.top = rectThumb.bottom + 1.0;
        }
    }
}

CQelPBrush CQelPSwitchImpl::Look(const CQelPBrush& br) const {
    if (IsEnabled()) return br;
    CQelPBrush b(br);
    b.SetOpacity(br.GetOpacity() * kDisabledOpacity);
    return b;
}

void CQelPSwitchImpl::DrawImageIn(CQelPGraphicsManager* pGM, const CQelPImage& image, const CQelPRect& rect) {
    const double op = IsEnabled() ? 1.0 : kDisabledOpacity;
    if (stretchImages) {
        pGM->DrawImage(image, CQelPPoint(rect.left, rect.top), rect.Size(), op, 1, CQelPRect());
        return;
    }
    const CQelPSize size = pGM->GetImageSize(const_cast<CQelPImage&>(image));
    pGM->DrawImage(image,
                   CQelPPoint(rect.left + QelMax(0.0, (rect.Width() - size.width) / 2.0),
                              rect.top + QelMax(0.0, (rect.Height() - size.height) / 2.0)),
                   CQelPSize(), op, 1, CQelPRect());
}

void CQelPSwitchImpl::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect&, DWORD dwFlags) {
    if (pGM == NULL || m_rect.IsRectEmpty() || !m_bIsVisible || (dwFlags & drawFlags) == 0) return;
    const CQelPRect rectDraw = GetDrawRect();
    CQelPRect R = QelDeflatedRect(rectDraw, drawFocus ? 2.0 : 0.5), rectLabel, rectThumb;
    double m = 0.0, t = 0.0;
    const CQelPImage& imageTrack = isOn ? imageOn : imageOff;
    if (!stretchImages && !imageTrack.IsEmpty()) {
        // The track shrinks to the image where the rectangle is larger.
        const CQelPSize size = pGM->GetImageSize(const_cast<CQelPImage&>(imageTrack));
        if (R.Width() > size.width && size.width > 0.0) {
            R.left += (R.Width() - size.width) / 2.0;
            R.right = R.left + size.width;
        }
        if (R.Height() > size.height && size.height > 0.0) {
            R.top += (R.Height() - size.height) / 2.0;
            R.bottom = R.top + size.height;
        }
    }
    // The thumb and the label sit inside the track as drawn.
    LayoutInTrack(R, rectLabel, rectThumb, m, t);
    const BOOL bHorizontal = R.Width() >= R.Height();
    OnDrawTrack(pGM, R, m, t);
    if (drawLabel) {
        const double angle = bHorizontal ? 0.0 : 90.0;
        if (textFormat.GetDrawingAngle() != angle) {
            textFormat.SetDrawingAngle(angle);
            textFormat.SetRecreate(TRUE);
        }
        CQelPRect r = QelDeflatedRect(rectLabel, 1.0);
        if (bHorizontal)
            r.bottom -= 1.0;
        else
            r.right -= 1.0;
        OnDrawLabel(pGM, r);
    }
    if (!(isOn ? hideThumbOn : hideThumbOff)) OnDrawThumb(pGM, rectThumb, 1.5 * m);
    if (drawFocus && IsOwnerFocused())
        pGM->DrawRectangle(QelDeflatedRect(rectDraw, 0.1), colors.brFocus, 1.0, &focusStrokeStyle);
}

BOOL CQelPSwitchImpl::IsOwnerFocused() const {
    // Only a switch control window speaks for one switch; a container window
    // with the focus holds many objects, none of which has the focus itself.
    const CWnd* pOwner = m_pWndOwner;
    return pOwner != NULL && pOwner->GetSafeHwnd() != NULL && QelIsKindOfName(pOwner, "CQelPSwitchCtrl") &&
           ::GetFocus() == pOwner->GetSafeHwnd();
}

void CQelPSwitchImpl::OnDrawTrack(CQelPGraphicsManager* pGM, const CQelPRect& R, double m, double t) {
    const double o = 1.5 * m;
    const CQelPBrush brState = Look(isOn ? colors.brFillOn : colors.brFillOff);
    const CQelPBrush brLine = Look(colors.brOutline);
    const CQelPImage& image = isOn ? imageOn : imageOff;
    switch (style) {
    case 0:
        if (!image.IsEmpty()) {
            DrawImageIn(pGM, image, R);
            break;
        }
        pGM->FillRectangle(R, Look(colors.brFill));
        pGM->DrawRectangle(R, brLine, 1.0);
        pGM->FillRectangle(QelDeflatedRect(R, m), brState);
        break;
    case 1: {
        const CQelPRect r = QelDeflatedRect(R, o);
        if (!image.IsEmpty()) {
            DrawImageIn(pGM, image, r);
            break;
        }
        pGM->FillRectangle(r, brState);
        pGM->DrawRectangle(r, brLine, 1.0);
        break;
    }
    default: {
        CQelPRect r = R;
        double radius = 2.0 * m;
        if (style == 3) {
            r = QelDeflatedRect(R, o);
            radius = o;
        } else if (style == 4) {
            radius = t / 2.0;
        } else if (style >= 5) {
            r = QelDeflatedRect(R, m);
            radius = t / 4.0;
        }
        if (!image.IsEmpty()) {
            DrawImageIn(pGM, image, r);
            break;
        }
        const CQelPRoundedRect rr(r, radius, radius);
        pGM->FillRoundedRectangle(rr, brState);
        pGM->DrawRoundedRectangle(rr, brLine, 1.0);
        break;
    }
    }
}

void CQelPSwitchImpl::OnDrawLabel(CQelPGraphicsManager* pGM, const CQelPRect& rect) {
    pGM->DrawText(isOn ? labelOn : labelOff, rect, textFormat, Look(isOn ? colors.brLabelOn : colors.brLabelOff));
}

void CQelPSwitchImpl::OnDrawThumb(CQelPGraphicsManager* pGM, const CQelPRect& rect, double radius) {
    if (!imageThumb.IsEmpty()) {
        DrawImageIn(pGM, imageThumb, rect);
        return;
    }
    const CQelPBrush brFillThumb = Look(colors.brThumb), brLine = Look(colors.brThumbOutline);
    if (style <= 1) {
        pGM->FillRectangle(rect, brFillThumb);
        pGM->DrawRectangle(rect, brLine, 1.0);
    } else if (style <= 3) {
        const CQelPRoundedRect rr(rect, radius, radius);
        pGM->FillRoundedRectangle(rr, brFillThumb);
        pGM->DrawRoundedRectangle(rr, brLine, 1.0);
    } else {
        pGM->FillEllipse(CQelPEllipse(rect), brFillThumb);
        pGM->DrawEllipse(CQelPEllipse(rect), brLine, 1.0);
    }
}

void CQelPSwitchImpl::OnClick(const CQelPPoint& pt) {
    if (!m_bIsInteractive) return;
    isOn = !isOn;
    SetDirty(TRUE, TRUE);
    CQelPStaticGaugeImpl::OnClick(pt);
}

BOOL CQelPSwitchImpl::OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (!m_bIsInteractive) return CQelPStaticGaugeImpl::OnKeyboardDown(nChar, nRepCnt, nFlags);
    const BOOL bOld = isOn;
    if (nChar == VK_SPACE)
        isOn = !isOn;
    else if ((nChar == VK_LEFT && IsHorizontal()) || (nChar == VK_UP && IsVertical()))
        isOn = FALSE;
    else if ((nChar == VK_RIGHT && IsHorizontal()) || (nChar == VK_DOWN && IsVertical()))
        isOn = TRUE;
    if (isOn == bOld) return CQelPStaticGaugeImpl::OnKeyboardDown(nChar, nRepCnt, nFlags);
    SetDirty(TRUE, TRUE);
    CQelPStaticGaugeImpl::OnClick(CQelPPoint(-1.0, -1.0));
    return TRUE;
}

void CQelPSwitchImpl::OnScaleRatioChanged(const CQelPSize&) {
    textFormat.Scale(GetScaleRatioMid());
    SetDirty(TRUE);
}

CQelPSize CQelPSwitchImpl::GetEmbeddedSize(CQelPGraphicsManager* pGM, const CQelPGaugeImpl*) {
    if (!drawLabel || pGM == NULL) return CQelPSize(50.0, 20.0);
    const CQelPSize a = pGM->GetTextSize(labelOn, textFormat), b = pGM->GetTextSize(labelOff, textFormat);
    return CQelPSize(1.5 * QelMax(a.width, b.width), 1.25 * QelMax(a.height, b.height));
}

HRESULT CQelPSwitchImpl::get_accName(VARIANT varChild, BSTR* pszName) {
    if (pszName == NULL) return E_INVALIDARG;
    if (!IsSelf(varChild)) return S_FALSE;
    CString str = GetName();
    if (str.IsEmpty()) str = toolTip;
    if (str.IsEmpty()) str = _T("Switch");
    *pszName = str.AllocSysString();
    return S_OK;
}

HRESULT CQelPSwitchImpl::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue == NULL) return E_INVALIDARG;
    const CString& str = isOn ? labelOn : labelOff;
    if (!IsSelf(varChild) || str.IsEmpty()) return S_FALSE;
    *pszValue = str.AllocSysString();
    return S_OK;
}

HRESULT CQelPSwitchImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    if (pvarRole == NULL) return E_INVALIDARG;
    if (!IsSelf(varChild)) return S_FALSE;
    pvarRole->vt = VT_I4;
    pvarRole->lVal = ROLE_SYSTEM_CHECKBUTTON;
    return S_OK;
}

HRESULT CQelPSwitchImpl::get_accState(VARIANT varChild, VARIANT* pvarState) {
    if (pvarState == NULL) return E_INVALIDARG;
    if (!IsSelf(varChild)) return S_FALSE;
    pvarState->vt = VT_I4;
    pvarState->lVal = STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | (isOn ? STATE_SYSTEM_CHECKED : 0);
    if (IsOwnerFocused()) pvarState->lVal |= STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED;
    return S_OK;
}

HRESULT CQelPSwitchImpl::get_accDefaultAction(VARIANT varChild, BSTR* pszDefaultAction) {
    if (pszDefaultAction == NULL) return E_INVALIDARG;
    if (!IsSelf(varChild)) return S_FALSE;
    *pszDefaultAction = CString(_T("Toggle")).AllocSysString();
    return S_OK;
}

HRESULT CQelPSwitchImpl::accDoDefaultAction(VARIANT varChild) {
    if (varChild.vt != VT_I4) return E_INVALIDARG;
    if (m_bIsInteractive) OnClick(CQelPPoint(-1.0, -1.0));
    return S_OK;
}

void CQelPSwitchImpl::CopyFrom(const CQelPBaseVisualObject& src) {
    CQelPStaticGaugeImpl::CopyFrom(src);
    const CQelPSwitchImpl* p = DYNAMIC_DOWNCAST(CQelPSwitchImpl, const_cast<CQelPBaseVisualObject*>(&src));
    if (p == NULL || p == this) return;
    colors = p->colors;
    isOn = p->isOn;
    style = p->style;
    drawLabel = p->drawLabel;
    labelOn = p->labelOn;
    labelOff = p->labelOff;
    textFormat.Destroy();
    textFormat = p->textFormat;
    drawFocus = p->drawFocus;
    imageOn = p->imageOn;
    imageOff = p->imageOff;
    imageThumb = p->imageThumb;
    stretchImages = p->stretchImages;
    hideThumbOn = p->hideThumbOn;
    hideThumbOff = p->hideThumbOff;
}
