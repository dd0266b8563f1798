#include <windows.h>

#include "CQelPImage.h"
#include "CQelPStaticGaugeImpl.h"
#include "CQelPTextGaugeImpl.h"
#include "CQelPVisualConstructor.h"
#include "CQelPVisualContainer.h"

void CQelPVisualConstructor::Construct(CQelPVisualContainer& container) const {
    const CQelPVisualInfo::XContainer& info = m_Info.GetContainer();
    // Disabled scroll bars still take the description's colours.
    container.EnableScrollBars(TRUE, &info.m_ScrollBars.m_ColorTheme, info.m_ScrollBars.m_nStyle);
    if (!info.m_ScrollBars.m_bEnable) container.EnableScrollBars(FALSE);

    for (INT_PTR i = 0; i < info.m_arElements.GetSize(); i++) {
        const CQelPVisualInfo::XElement* pElement = info.m_arElements[i];
        if (pElement == NULL) continue;
        CQelPBaseVisualObject* pObject = CreateElement(*pElement, container);
        // The container owns what the description made.
        if (pObject != NULL) container.Add(pObject, TRUE);
    }
    container.SetTwoPassDraw(info.m_bDrawDynamicObjectsOnTop);
    if (!info.m_Rect.IsRectEmpty()) container.SetRect(CQelPRect(info.m_Rect), TRUE, TRUE);
    container.SetFillBrush(info.m_brFill);
    container.SetOutlineBrush(info.m_brOutline);
}

CQelPBaseVisualObject* CQelPVisualConstructor::CreateElement(const CQelPVisualInfo::XElement& element,
                                                             const CQelPVisualContainer&) const {
    // A chart element becomes a CQelPChartVisualObject, which comes with the
    // chart subsystem; until then it makes no object.
    if (element.GetElementName() == _T("Chart")) return NULL;
    CQelPGaugeImpl* pGauge = CreateGauge(element);
    if (pGauge != NULL) {
        FillGauge(*pGauge, element);
        return pGauge;
    }
    CQelPBaseVisualObject* pControl = CreateControl(element);
    if (pControl != NULL) {
        FillControl(*pControl, element);
        return pControl;
    }
    return NULL;
}

void CQelPVisualConstructor::FillObject(CQelPBaseVisualObject& object, const CQelPVisualInfo::XElement& element) const {
    CQelPGaugeImpl* pGauge = DYNAMIC_DOWNCAST(CQelPGaugeImpl, &object);
    if (pGauge != NULL) FillGauge(*pGauge, element);
}

CQelPGaugeImpl* CQelPVisualConstructor::CreateGauge(const CQelPVisualInfo::XElement& element) const {
    const CString& strName = element.GetElementName();
    if (strName == _T("TextIndicator")) return new CQelPTextGaugeImpl(NULL, CQelPColor(0.0, 0.0, 0.0, 1.0));
    if (strName == _T("Frame")) return new CQelPStaticFrameImpl;
    return NULL;
}

void CQelPVisualConstructor::FillGauge(CQelPGaugeImpl& gauge, const CQelPVisualInfo::XElement& element) const {
    FillBaseElement(gauge, element);
    const CQelPVisualInfo::XGaugeElement* pGaugeElement = dynamic_cast<const CQelPVisualInfo::XGaugeElement*>(&element);
    if (pGaugeElement == NULL) return;
    gauge.SetInteractive(pGaugeElement->m_bIsInteractive);
    gauge.SetToolTip(pGaugeElement->m_strToolTip, pGaugeElement->m_strDescription);
    gauge.CQelPGaugeImpl::SetFrameSize(pGaugeElement->m_nFrameSize);
    gauge.SetSubGaugePosition(pGaugeElement->m_nPos);
    gauge.SetSubGaugeOffset(CQelPPoint(pGaugeElement->m_ptOffset.x, pGaugeElement->m_ptOffset.y));

    CQelPStaticGaugeImpl* pStatic = DYNAMIC_DOWNCAST(CQelPStaticGaugeImpl, &gauge);
    const CQelPVisualInfo::XStaticGaugeElement* pStaticElement =
        dynamic_cast<const CQelPVisualInfo::XStaticGaugeElement*>(&element);
    if (pStatic == NULL || pStaticElement == NULL) return;
    pStatic->SetFillBrush(pStaticElement->m_brFill);
    pStatic->SetOutlineBrush(pStaticElement->m_brOutline);
    pStatic->SetOpacity(pStaticElement->m_dblOpacity, FALSE);
    pStatic->SetDrawFlags(pStaticElement->m_dwDrawFlags, FALSE);

    if (CQelPTextGaugeImpl* pText = DYNAMIC_DOWNCAST(CQelPTextGaugeImpl, pStatic)) {
        const CQelPVisualInfo::XElementText* p = dynamic_cast<const CQelPVisualInfo::XElementText*>(&element);
        if (p == NULL) return;
        pText->SetTextBrush(p->m_brText);
        if (!p->m_TextFormat.GetFontFamily().IsEmpty() && p->m_TextFormat.GetFontSize() != 0.0f)
            pText->SetTextFormat(p->m_TextFormat);
        pText->SetGaugeText(p->m_strText, p->m_brText, FALSE);
    } else if (CQelPStaticFrameImpl* pFrame = DYNAMIC_DOWNCAST(CQelPStaticFrameImpl, pStatic)) {
        const CQelPVisualInfo::XElementFrame* p = dynamic_cast<const CQelPVisualInfo::XElementFrame*>(&element);
        if (p == NULL) return;
        pFrame->SetStrokeStyle(p->m_StrokeStyle);
        pFrame->SetFrameSize(p->m_dblFrameSize);
        pFrame->SetCornerRadius(p->m_dblRadius);
    }
}

void CQelPVisualConstructor::FillBaseElement(CQelPBaseVisualObject& object,
                                             const CQelPVisualInfo::XElement& element) const {
    object.SetName(element.m_ID.m_Name);
    object.SetID((int)element.m_ID.m_Value);
    object.SetRect(CQelPRect(element.m_Rect), FALSE);
    object.SetVisible(element.m_bIsVisible);
}

void CQelPVisualConstructor::FillImage(CQelPImage& image, const CQelPVisualInfo::XImage& element) const {
    if (element.m_ID.m_Value != 0)
        image.SetResource(element.m_ID.m_Value, element.m_strType.IsEmpty() ? NULL : (LPCTSTR)element.m_strType);
    else if (!element.m_strPath.IsEmpty())
        image.SetPath(element.m_strPath);
    image.SetMap3D(element.m_bMapTo3D);
    image.SetColorTheme(element.m_clrTheme);
    image.SetDestSize(element.m_sizeDest);
}
