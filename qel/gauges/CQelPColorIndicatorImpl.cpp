// The colour indicator: lamp geometry, flash colours and drawing.
#include <windows.h>

#include <afxwin.h>

#include <oleacc.h>

#include "CQelPColorIndicatorImpl.h"

IMPLEMENT_DYNCREATE(CQelPColorIndicatorImpl, CQelPStaticGaugeImpl)

CQelPColorIndicatorImpl::CQelPColorIndicatorImpl(CQelPVisualContainer* pContainer)
    : CQelPStaticGaugeImpl(pContainer), style(Ellipse), stretched(FALSE) {
    UpdateFlashColors();
}

void CQelPColorIndicatorImpl::UpdateFlashColors() {
    flashColors.brFill = colors.brFill;
    flashColors.brFill.MakeLighter(0.3);
    flashColors.brOutline = colors.brOutline;
    flashColors.brOutline.MakeLighter(0.3);
}

CQelPRect CQelPColorIndicatorImpl::GetLampRect(const CQelPRect& r) const {
    CQelPRect l = r;
    if (stretched) return l;
    const double w = l.Width(), h = l.Height();
    if (h > w) {
        l.top += (h - w) / 2.0;
        l.bottom = l.top + w;
    } else if (w > h) {
        l.left += (w - h) / 2.0;
        l.right = l.left + h;
    }
    return l;
}

HRESULT CQelPColorIndicatorImpl::get_accValue(VARIANT varChild, BSTR* pszValue) {
    if (pszValue == NULL) return E_INVALIDARG;
    if (varChild.vt != VT_I4 || varChild.lVal != CHILDID_SELF) return S_FALSE;
    *pszValue = colors.brFill.GetColor().ToString().AllocSysString();
    return S_OK;
}

HRESULT CQelPColorIndicatorImpl::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
    const HRESULT hr = CQelPStaticGaugeImpl::get_accRole(varChild, pvarRole);
    if (hr == S_OK) pvarRole->lVal = ROLE_SYSTEM_INDICATOR;
    return hr;
}

void CQelPColorIndicatorImpl::OnDraw(CQelPGraphicsManager* pGM, const CQelPRect&, DWORD dwFlags) {
    if (pGM == NULL || m_rect.IsRectEmpty() || !m_bIsVisible || (dwFlags & drawFlags) == 0) return;
    const CQelPRect r = GetDrawRect();
    pGM->FillRectangle(r, brFill);
    const CQelPRect l = GetLampRect(r);
    const double s = GetScaleRatioMid();
    const CQelPColorIndicatorColors& set = flashPhase ? flashColors : colors;
    const BOOL bGDI = pGM->GetType() == 1;
    if (style == Rectangle) {
        pGM->FillRectangle(l, set.brFill);
        pGM->DrawRectangle(l, set.brOutline, s);
        if (bGDI)
            pGM->DrawRectangle(CQelPRect(l.left + m_sizeScaleRatio.width, l.top + m_sizeScaleRatio.height,
                                         l.right - m_sizeScaleRatio.width, l.bottom - m_sizeScaleRatio.height),
                               set.brOutline, s);
    } else {
        const CQelPEllipse e(l);
        // The fill goes through a clip so that a gradient keeps the rectangle's geometry.
        pGM->SetClipEllipse(e, RGN_COPY);
        pGM->FillRectangle(l, set.brFill);
        pGM->ReleaseClipArea();
        pGM->DrawEllipse(e, set.brOutline, s);
        if (bGDI) pGM->DrawEllipse(CQelPEllipse(e.point, e.radiusX - 1.0, e.radiusY - 1.0), set.brOutline, s);
    }
    pGM->DrawRectangle(r, brOutline, s);
    SetDirty(FALSE);
}

void CQelPColorIndicatorImpl::CopyFrom(const CQelPBaseVisualObject& src) {
    CQelPStaticGaugeImpl::CopyFrom(src);
    const CQelPColorIndicatorImpl* p =
        DYNAMIC_DOWNCAST(CQelPColorIndicatorImpl, const_cast<CQelPBaseVisualObject*>(&src));
    if (p == NULL || p == this) return;
    colors.brFill = p->colors.brFill;
    colors.brOutline = p->colors.brOutline;
    style = p->style;
    stretched = p->stretched;
    UpdateFlashColors();
}

void CQelPColorIndicatorImpl::SetOpacity(double dblOpacity, BOOL bRedraw) {
    if (dblOpacity != opacity) CQelPStaticGaugeImpl::SetOpacity(dblOpacity, FALSE);
    colors.brFill.SetOpacity(opacity);
    colors.brOutline.SetOpacity(opacity);
    flashColors.brFill.SetOpacity(opacity);
    flashColors.brOutline.SetOpacity(opacity);
    if (bRedraw) Redraw();
}
