#include <windows.h>

#include "CQelPDiagramShape.h"
#include "CQelPDiagramVisualContainer.h"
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

    CQelPDiagramVisualContainer* pDiagram = DYNAMIC_DOWNCAST(CQelPDiagramVisualContainer, &container);
    if (pDiagram != NULL) {
        // Items first, connectors after them, so that every tie finds its item.
        CArray<CQelPBaseVisualObject*, CQelPBaseVisualObject*> arItems, arConnectors;
        for (INT_PTR i = 0; i < info.m_arElements.GetSize(); i++) {
            const CQelPVisualInfo::XElement* pElement = info.m_arElements[i];
            if (pElement == NULL) continue;
            CQelPBaseVisualObject* pObject = CreateElement(*pElement, container);
            if (pObject == NULL) continue;
            if (pObject->IsKindOf(RUNTIME_CLASS(CQelPDiagramConnector)))
                arConnectors.Add(pObject);
            else
                arItems.Add(pObject);
        }
        // The container owns what the description made (as in any container).
        for (INT_PTR i = 0; i < arItems.GetSize(); i++) pDiagram->AddObject(arItems[i], TRUE);
        // Each connector goes to the front of the object list: adding them
        // last to first keeps the description's order, so a saved diagram
        // reloads and saves again unchanged.
        for (INT_PTR i = arConnectors.GetSize() - 1; i >= 0; i--) {
            CQelPDiagramConnector* pConnector = (CQelPDiagramConnector*)arConnectors[i];
            pDiagram->AddObject(pConnector, TRUE);
            if (pConnector->IsKindOf(RUNTIME_CLASS(CQelPDiagramShelfConnector)) ||
                pConnector->IsKindOf(RUNTIME_CLASS(CQelPDiagramElbowConnector)))
                pConnector->RecalcPoints();
        }
    } else {
        for (INT_PTR i = 0; i < info.m_arElements.GetSize(); i++) {
            const CQelPVisualInfo::XElement* pElement = info.m_arElements[i];
            if (pElement == NULL) continue;
            CQelPBaseVisualObject* pObject = CreateElement(*pElement, container);
            // The container owns what the description made.
            if (pObject != NULL) container.Add(pObject, TRUE);
        }
    }
    container.SetTwoPassDraw(info.m_bDrawDynamicObjectsOnTop);
    if (!info.m_Rect.IsRectEmpty()) container.SetRect(CQelPRect(info.m_Rect), TRUE, TRUE);
    container.SetFillBrush(info.m_brFill);
    container.SetOutlineBrush(info.m_brOutline);
}

CQelPBaseVisualObject* CQelPVisualConstructor::CreateElement(const CQelPVisualInfo::XElement& element,
                                                             const CQelPVisualContainer& container) const {
    if (dynamic_cast<const CQelPVisualInfo::XDiagramElement*>(&element) != NULL) {
        CQelPBaseVisualObject* pObject = CreateDiagramObject(element, container);
        if (pObject != NULL) FillDiagramObject(*pObject, element);
        return pObject;
    }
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

CQelPBaseVisualObject* CQelPVisualConstructor::CreateDiagramObject(const CQelPVisualInfo::XElement& element,
                                                                   const CQelPVisualContainer& container) const {
    const CString& strName = element.GetElementName();
    if (strName == _T("DiagramConnector")) return new CQelPDiagramConnector;
    if (strName == _T("DiagramConnectorShelf")) return new CQelPDiagramShelfConnector(NULL, 10.0);
    if (strName == _T("DiagramConnectorElbow")) return new CQelPDiagramElbowConnector;  // orientation 0
    if (strName == _T("DiagramShape")) return new CQelPDiagramShape;
    if (strName == _T("DiagramTable")) return new CQelPDiagramTableShape;
    if (strName == _T("DiagramImage")) return new CQelPDiagramImageObject;
    if (strName == _T("DiagramCustom")) {
        CQelPDiagramVisualContainer* pDiagram =
            DYNAMIC_DOWNCAST(CQelPDiagramVisualContainer, const_cast<CQelPVisualContainer*>(&container));
        const CQelPVisualInfo::XDiagramElement* p = dynamic_cast<const CQelPVisualInfo::XDiagramElement*>(&element);
        return pDiagram != NULL && p != NULL ? pDiagram->CreateCustomObject(p->m_strCustomName) : NULL;
    }
    return NULL;
}

static void FillArrow(const CQelPVisualInfo::XDiagramArrow& e, BOOL bStart, CQelPDiagramConnector& connector) {
    if (bStart) {
        connector.SetStartArrow(e.m_nType, e.m_dblLength, e.m_dblWidth);
        connector.SetStartArrowBrushes(e.m_brFill, e.m_brOutline);
    } else {
        connector.SetFinishArrow(e.m_nType, e.m_dblLength, e.m_dblWidth);
        connector.SetFinishArrowBrushes(e.m_brFill, e.m_brOutline);
    }
}

void CQelPVisualConstructor::FillDiagramObject(CQelPBaseVisualObject& object,
                                               const CQelPVisualInfo::XElement& element) const {
    FillBaseElement(object, element);
    CQelPDiagramVisualObject* pItem = DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, &object);
    const CQelPVisualInfo::XDiagramElement* pElement = dynamic_cast<const CQelPVisualInfo::XDiagramElement*>(&element);
    if (pItem == NULL || pElement == NULL) return;
    pItem->SetItemID(CQelPDiagramItemID(pElement->m_idItem.m_nValue, pElement->m_idItem.m_bConnector));
    for (INT_PTR i = 0; i < pElement->m_arDataObjects.GetSize(); i++) {
        const CQelPVisualInfo::XDiagramTextData* p =
            dynamic_cast<const CQelPVisualInfo::XDiagramTextData*>(pElement->m_arDataObjects[i]);
        if (p == NULL) continue;
        CQelPDiagramTextDataObject* pText = new CQelPDiagramTextDataObject(p->m_strText, p->m_brText);
        pText->GetTextFormat().CopyFrom(p->m_TextFormat);
        pItem->AddData(pText);
    }
    pItem->SetFillBrush(pElement->m_brFill);
    pItem->SetOutlineBrush(pElement->m_brOutline);
    pItem->SetShadowBrush(pElement->m_brShadow);
    pItem->SetThickness(pElement->m_dblThickness);
    pItem->SetStrokeStyle(pElement->m_StrokeStyle);

    if (CQelPDiagramConnector* pConnector = DYNAMIC_DOWNCAST(CQelPDiagramConnector, pItem)) {
        const CQelPVisualInfo::XDiagramElementConnector* p =
            dynamic_cast<const CQelPVisualInfo::XDiagramElementConnector*>(pElement);
        if (p == NULL) return;
        pConnector->SetCurveType(p->m_nCurveType);
        FillArrow(p->m_StartArrow, TRUE, *pConnector);
        FillArrow(p->m_FinishArrow, FALSE, *pConnector);
        for (INT_PTR i = 0; i < p->m_arAnchors.GetSize(); i++) {
            const CQelPVisualInfo::XDiagramAnchorPoint* a = p->m_arAnchors[i];
            const CQelPPoint pt(a->m_Point.x, a->m_Point.y);
            if (a->m_idObject.m_nValue == -1)
                pConnector->AddAnchor(CQelPDiagramAnchorPoint::FromPoint(pt));
            else
                pConnector->AddAnchor(CQelPDiagramAnchorPoint(
                    CQelPDiagramItemID(a->m_idObject.m_nValue, a->m_idObject.m_bConnector), a->m_nConnectionID, pt));
        }
        // The rectangle is that of the points: routing below must not rescale
        // them into the (truncated) rectangle of the description.
        pConnector->SetRect(pConnector->GetPointsBounds(), FALSE);
        if (CQelPDiagramShelfConnector* pShelf = DYNAMIC_DOWNCAST(CQelPDiagramShelfConnector, pConnector)) {
            const CQelPVisualInfo::XElementDiagramConnectorShelf* e =
                dynamic_cast<const CQelPVisualInfo::XElementDiagramConnectorShelf*>(p);
            if (e != NULL) pShelf->SetShelfOffset(e->m_dblOffset);
        } else if (CQelPDiagramElbowConnector* pElbow = DYNAMIC_DOWNCAST(CQelPDiagramElbowConnector, pConnector)) {
            const CQelPVisualInfo::XElementDiagramConnectorElbow* e =
                dynamic_cast<const CQelPVisualInfo::XElementDiagramConnectorElbow*>(p);
            if (e != NULL) {
                pElbow->SetOrientation(e->m_nOrientation);
                pElbow->SetMiddlePoint(e->m_ptResizeHandle);
            }
        }
    } else if (CQelPDiagramTableShape* pTable = DYNAMIC_DOWNCAST(CQelPDiagramTableShape, pItem)) {
        const CQelPVisualInfo::XElementDiagramTable* e =
            dynamic_cast<const CQelPVisualInfo::XElementDiagramTable*>(pElement);
        if (e == NULL) return;
        pTable->SetShapeKind(e->m_nShapeType);
        pTable->ShowCaption(e->m_bCaption);
        pTable->SetCaptionBrush(e->m_brCaption);
        pTable->GetCaption().SetText(e->m_CaptionData.m_strText, e->m_CaptionData.m_brText, FALSE);
        pTable->GetCaption().GetTextFormat().CopyFrom(e->m_CaptionData.m_TextFormat);
    } else if (CQelPDiagramShape* pShape = DYNAMIC_DOWNCAST(CQelPDiagramShape, pItem)) {
        const CQelPVisualInfo::XElementDiagramShape* e =
            dynamic_cast<const CQelPVisualInfo::XElementDiagramShape*>(pElement);
        if (e != NULL) pShape->SetShapeKind(e->m_nShapeType);
    } else if (CQelPDiagramImageObject* pImage = DYNAMIC_DOWNCAST(CQelPDiagramImageObject, pItem)) {
        const CQelPVisualInfo::XElementDiagramImage* e =
            dynamic_cast<const CQelPVisualInfo::XElementDiagramImage*>(pElement);
        if (e == NULL) return;
        CQelPImage image;
        FillImage(image, e->m_Image);
        pImage->SetImage(image, FALSE);
        pImage->SetImageAlign(e->m_nAlignHorz, e->m_nAlignVert, e->m_bLockAspectRatio, FALSE);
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
