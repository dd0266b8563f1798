#include <windows.h>

#include "CQelPDiagramShape.h"
#include "CQelPDiagramVisualContainer.h"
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
    if (object.IsKindOf(RUNTIME_CLASS(CQelPDiagramVisualObject))) return CollectDiagramObject(object);
    return CollectControl(object);
}

static void CollectArrow(const CQelPDiagramConnector::Arrow& arrow, CQelPVisualInfo::XDiagramArrow& element) {
    element.m_nType = arrow.nType;
    element.m_dblLength = arrow.dblLength;
    element.m_dblWidth = arrow.dblWidth;
    element.m_brFill = arrow.brFill;
    element.m_brOutline = arrow.brOutline;
}

CQelPVisualInfo::XElement* CQelPVisualCollector::CollectDiagramObject(const CQelPBaseVisualObject& object) {
    CQelPBaseVisualObject* pObject = const_cast<CQelPBaseVisualObject*>(&object);
    CQelPVisualInfo::XDiagramElement* pElement = NULL;
    if (CQelPDiagramConnector* pConnector = DYNAMIC_DOWNCAST(CQelPDiagramConnector, pObject)) {
        CQelPVisualInfo::XDiagramElementConnector* p = NULL;
        if (CQelPDiagramShelfConnector* pShelf = DYNAMIC_DOWNCAST(CQelPDiagramShelfConnector, pConnector)) {
            CQelPVisualInfo::XElementDiagramConnectorShelf* e = new CQelPVisualInfo::XElementDiagramConnectorShelf;
            e->m_dblOffset = pShelf->GetShelfOffset();
            p = e;
        } else if (CQelPDiagramElbowConnector* pElbow = DYNAMIC_DOWNCAST(CQelPDiagramElbowConnector, pConnector)) {
            CQelPVisualInfo::XElementDiagramConnectorElbow* e = new CQelPVisualInfo::XElementDiagramConnectorElbow;
            e->m_nOrientation = pElbow->GetOrientation();
            e->m_ptResizeHandle = pElbow->GetMiddlePoint();
            p = e;
        } else {
            p = new CQelPVisualInfo::XElementDiagramConnector;
        }
        p->m_nCurveType = pConnector->GetCurveType();
        CollectArrow(pConnector->GetStartArrow(), p->m_StartArrow);
        CollectArrow(pConnector->GetFinishArrow(), p->m_FinishArrow);
        const CQelPDiagramAnchorArray& ar = pConnector->GetPoints();
        for (INT_PTR i = 0; i < ar.GetSize(); i++) {
            CQelPVisualInfo::XDiagramAnchorPoint* a = new CQelPVisualInfo::XDiagramAnchorPoint;
            a->m_idObject.m_nValue = ar[i].m_idObject.m_nId;
            a->m_idObject.m_bConnector = ar[i].m_idObject.m_bConnector;
            a->m_nConnectionID = ar[i].m_nConnectionPort;
            a->m_Point = CPoint((int)ar[i].m_ptNullAnchor.x, (int)ar[i].m_ptNullAnchor.y);
            p->m_arAnchors.Add(a);
        }
        pElement = p;
    } else if (CQelPDiagramTableShape* pTable = DYNAMIC_DOWNCAST(CQelPDiagramTableShape, pObject)) {
        CQelPVisualInfo::XElementDiagramTable* e = new CQelPVisualInfo::XElementDiagramTable;
        e->m_nShapeType = pTable->GetShapeKind();
        e->m_bCaption = pTable->IsCaptionShown();
        e->m_brCaption = pTable->GetCaptionBrush();
        CQelPDiagramTextDataObject& caption = pTable->GetCaption();
        e->m_CaptionData.m_strText = caption.GetText();
        e->m_CaptionData.m_brText = caption.GetTextBrush();
        e->m_CaptionData.m_TextFormat = caption.GetTextFormat();
        pElement = e;
    } else if (CQelPDiagramShape* pShape = DYNAMIC_DOWNCAST(CQelPDiagramShape, pObject)) {
        CQelPVisualInfo::XElementDiagramShape* e = new CQelPVisualInfo::XElementDiagramShape;
        e->m_nShapeType = pShape->GetShapeKind();
        pElement = e;
    } else if (CQelPDiagramImageObject* pImage = DYNAMIC_DOWNCAST(CQelPDiagramImageObject, pObject)) {
        CQelPVisualInfo::XElementDiagramImage* e = new CQelPVisualInfo::XElementDiagramImage;
        e->m_nAlignHorz = pImage->GetHorzAlign();
        e->m_nAlignVert = pImage->GetVertAlign();
        e->m_bLockAspectRatio = pImage->IsKeepAspect();
        CollectImage(pImage->GetImage(), e->m_Image);
        pElement = e;
    } else {
        pElement = new CQelPVisualInfo::XElementDiagramCustom;
    }
    CollectDiagramBase(object, *pElement);
    return pElement;
}

void CQelPVisualCollector::CollectDiagramBase(const CQelPBaseVisualObject& object, CQelPVisualInfo::XElement& element) {
    CollectBaseElement(object, element);
    CQelPDiagramVisualObject* pItem =
        DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, const_cast<CQelPBaseVisualObject*>(&object));
    CQelPVisualInfo::XDiagramElement* pElement = dynamic_cast<CQelPVisualInfo::XDiagramElement*>(&element);
    if (pItem == NULL || pElement == NULL) return;
    for (int i = 0; i < pItem->GetDataCount(); i++) {
        CQelPDiagramTextDataObject* pText = DYNAMIC_DOWNCAST(CQelPDiagramTextDataObject, pItem->GetData(i));
        if (pText == NULL) continue;
        CQelPVisualInfo::XDiagramTextData* pData = new CQelPVisualInfo::XDiagramTextData;
        pData->m_strText = pText->GetText();
        pData->m_brText = pText->GetTextBrush();
        pData->m_TextFormat = pText->GetTextFormat();
        pElement->m_arDataObjects.Add(pData);
    }
    pElement->m_idItem.m_nValue = pItem->GetItemID().m_nId;
    pElement->m_idItem.m_bConnector = pItem->GetItemID().m_bConnector;
    pElement->m_brFill = pItem->GetFillBrush();
    pElement->m_brOutline = pItem->GetOutlineBrush();
    pElement->m_brShadow = pItem->GetShadowBrush();
    pElement->m_dblThickness = pItem->GetThickness();
    pElement->m_StrokeStyle = pItem->GetStrokeStyle();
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
