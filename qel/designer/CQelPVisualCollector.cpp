#include <windows.h>

#include "CQelPImage.h"
#include "CQelPStaticGaugeImpl.h"
#include "CQelPTextGaugeImpl.h"
#include "CQelPVisualCollector.h"
#include "CQelPVisualContainer.h"

namespace {

CRect Truncated(const CQelPRect& rect) {
    return CRect((int)rect.left, (int)rect.top, (int)rect.right, (int)rect.bottom);
}

}  // namespace

void CQelPVisualCollector::Collect(const CQelPVisualContainer& constContainer) {
    CQelPVisualContainer& container = const_cast<CQelPVisualContainer&>(constContainer);
    const CQelPSize sizeScale = container.GetScale();
    CWnd* pWnd = container.GetOwner();
    const BOOL bWnd = pWnd != NULL && pWnd->GetSafeHwnd() != NULL;
    if (bWnd) pWnd->SendMessage(WM_SETREDRAW, FALSE);
    if (sizeScale != CQelPSize(1.0, 1.0)) container.SetScale(CQelPSize(1.0, 1.0));
    CollectContainer(container, m_Info.GetContainer());
    if (sizeScale != CQelPSize(1.0, 1.0)) container.SetScale(sizeScale);
    if (bWnd) pWnd->SendMessage(WM_SETREDRAW, TRUE);
}

void CQelPVisualCollector::CollectContainer(const CQelPVisualContainer& constContainer,
                                            CQelPVisualInfo::XContainer& element) {
    CQelPVisualContainer& container = const_cast<CQelPVisualContainer&>(constContainer);
    element.m_bDrawDynamicObjectsOnTop = container.IsTwoPassDraw();
    const CQelPRect rectContainer = container.GetRect();
    element.m_Rect = Truncated(rectContainer);
    element.m_brFill = container.GetFillBrush();
    element.m_brOutline = container.GetOutlineBrush();
    element.m_ScrollBars.m_bEnable = container.HasScrollBars();
    element.m_ScrollBars.m_nStyle = container.GetVertScrollBar().GetStyle();
    element.m_ScrollBars.m_ColorTheme.CopyFrom(container.GetVertScrollBar().GetColorTheme());

    const int dx = rectContainer.IsRectEmpty() ? 0 : (int)rectContainer.left;
    const int dy = rectContainer.IsRectEmpty() ? 0 : (int)rectContainer.top;
    for (int i = 0; i < container.GetCount(); i++) {
        const CQelPBaseVisualObject* pObject = container.GetAt(i);
        if (pObject == NULL) continue;
        CQelPVisualInfo::XElement* pElement = CollectElement(*pObject);
        if (pElement == NULL) continue;
        pElement->m_Rect.OffsetRect(-dx, -dy);
        element.m_arElements.Add(pElement);
    }
}

CQelPVisualInfo::XElement* CQelPVisualCollector::CollectElement(const CQelPBaseVisualObject& object) {
    const CQelPGaugeImpl* pGauge = DYNAMIC_DOWNCAST(CQelPGaugeImpl, const_cast<CQelPBaseVisualObject*>(&object));
    if (pGauge != NULL) return CollectGauge(*pGauge);
    return CollectControl(object);
}

void CQelPVisualCollector::CollectBaseElement(const CQelPBaseVisualObject& object, CQelPVisualInfo::XElement& element) {
    element.m_ID.m_Name = object.GetName();
    element.m_ID.m_Value = (UINT)object.GetID();
    element.m_Rect = Truncated(object.GetRect());
    element.m_bIsVisible = object.IsVisible();
    element.m_bIsAutoDestroy = object.IsAutoDestroy();
}

CQelPVisualInfo::XElement* CQelPVisualCollector::CollectGauge(const CQelPGaugeImpl& gauge) {
    CQelPGaugeImpl* pGauge = const_cast<CQelPGaugeImpl*>(&gauge);
    CQelPStaticGaugeImpl* pStatic = DYNAMIC_DOWNCAST(CQelPStaticGaugeImpl, pGauge);
    if (pStatic == NULL) return NULL;

    CQelPVisualInfo::XStaticGaugeElement* pElement = NULL;
    if (CQelPTextGaugeImpl* pText = DYNAMIC_DOWNCAST(CQelPTextGaugeImpl, pStatic)) {
        CQelPVisualInfo::XElementText* p = new CQelPVisualInfo::XElementText;
        p->m_strText = pText->GetGaugeText();
        p->m_brText = pText->GetTextBrush();
        p->m_TextFormat = pText->GetTextFormat();
        pElement = p;
    } else if (CQelPStaticFrameImpl* pFrame = DYNAMIC_DOWNCAST(CQelPStaticFrameImpl, pStatic)) {
        CQelPVisualInfo::XElementFrame* p = new CQelPVisualInfo::XElementFrame;
        p->m_StrokeStyle = pFrame->GetStrokeStyle();
        p->m_dblFrameSize = pFrame->GetFrameSize();
        p->m_dblRadius = pFrame->GetCornerRadius();
        pElement = p;
    } else {
        return NULL;
    }
    CollectGaugeBase(gauge, *pElement);
    pElement->m_brFill = pStatic->GetFillBrush();
    pElement->m_brOutline = pStatic->GetOutlineBrush();
    pElement->m_dblOpacity = pStatic->GetOpacity();
    pElement->m_dwDrawFlags = pStatic->GetDrawFlags();
    return pElement;
}

void CQelPVisualCollector::CollectGaugeBase(const CQelPGaugeImpl& gauge, CQelPVisualInfo::XGaugeElement& element) {
    CollectBaseElement(gauge, element);
    element.m_nFrameSize = gauge.CQelPGaugeImpl::GetFrameSize();
    element.m_nPos = gauge.GetSubGaugePosition();
    element.m_ptOffset = CPoint((int)gauge.GetSubGaugeOffset().x, (int)gauge.GetSubGaugeOffset().y);
    element.m_bIsInteractive = gauge.IsInteractive();
    element.m_strToolTip = gauge.GetToolTip();
    element.m_strDescription = gauge.GetDescription();
}

void CQelPVisualCollector::CollectImage(const CQelPImage& image, CQelPVisualInfo::XImage& element) {
    if ((m_dwFlags & 0x2) == 0) return;
    element.m_ID.m_Value = image.GetResourceID();
    element.m_strType = image.GetResourceType();
    element.m_strPath = image.GetPath();
    element.m_bAlphaIcon = image.IsAlphaIcon();
    element.m_bIgnoreAlphaBitmap = image.IsIgnoreAlpha();
    element.m_bMapTo3D = image.IsMap3D();
    element.m_dblLightRatio = image.GetEffect();
    element.m_clrTheme = image.GetColorTheme();
    element.m_sizeDest = image.GetDestSize();
}
