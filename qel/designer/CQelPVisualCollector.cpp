#include <windows.h>

#include <algorithm>

#include "CQelPAnalogClock.h"
#include "CQelPChartVisualObject.h"
#include "CQelPColorIndicatorImpl.h"
#include "CQelPDiagramShape.h"
#include "CQelPDiagramVisualContainer.h"
#include "CQelPImage.h"
#include "CQelPImageGaugeImpl.h"
#include "CQelPKnob.h"
#include "CQelPLinearGaugeImpl.h"
#include "CQelPNumericIndicatorImpl.h"
#include "CQelPStaticGaugeImpl.h"
#include "CQelPSwitchImpl.h"
#include "CQelPTagCloud.h"
#include "CQelPTextGaugeImpl.h"
#include "CQelPTreeMap.h"
#include "CQelPVisualCollector.h"
#include "CQelPVisualContainer.h"
#include "CQelPWinUITiles.h"

namespace {

CRect Truncated(const CQelPRect& rect) {
    return CRect((int)rect.left, (int)rect.top, (int)rect.right, (int)rect.bottom);
}

typedef CQelPVisualInfo VI;

void CollectScale(const CQelPGaugeScaleObject& s, VI::XGaugeScale& r) {
    r.m_dblStart = s.start;
    r.m_dblFinish = s.finish;
    r.m_dblStep = s.step;
    r.m_dblOffsetFromFrame = s.offsetFromFrame;
    r.m_strLabelFormat = s.labelFormat;
    r.m_dblMajorTickMarkStep = s.majorTickMarkStep;
    r.m_dblMinorTickMarkSize = s.minorTickMarkSize;
    r.m_dblMajorTickMarkSize = s.majorTickMarkSize;
    r.m_nMinorTickMarkStyle = s.minorTickMarkStyle;
    r.m_nMajorTickMarkStyle = s.majorTickMarkStyle;
    r.m_nMinorTickMarkPosition = s.minorTickMarkPosition;
    r.m_brFill = s.brFill;
    r.m_brOutline = s.brOutline;
    r.m_brText = s.brText;
    r.m_brTickMarkMinor = s.brTickMarkMinor;
    r.m_brTickMarkMinorOutline = s.brTickMarkMinorOutline;
    r.m_brTickMarkMajor = s.brTickMarkMajor;
    r.m_brTickMarkMajorOutline = s.brTickMarkMajorOutline;
}

template <typename T>
void CollectRanges(const CQelPGaugeImpl& g, VI::XGaugeElement& e) {
    for (int i = 0; i < g.GetColoredRangesCount(); i++) {
        const CQelPGaugeColoredRangeObject* p = g.GetColoredRange(i);
        T* r = new T;
        r->m_nScaleIndex = p->scaleIndex;
        r->m_dblStartValue = p->startValue;
        r->m_dblFinishValue = p->finishValue;
        r->m_dblStartWidth = p->startWidth;
        r->m_dblFinishWidth = p->finishWidth;
        r->m_dblOffsetFromFrame = p->offsetFromFrame;
        r->m_brFill = p->brFill;
        r->m_brOutline = p->brOutline;
        r->m_brTickMark = p->brTickMark;
        r->m_brTickMarkOutline = p->brTickMarkOutline;
        r->m_brText = p->brText;
        e.m_arRanges.Add(r);
    }
}

void CollectData(const CQelPGaugeDataObject& p, VI::XGaugeData& r) {
    r.m_dblValue = p.GetValue();
    r.m_nScaleIndex = p.scaleIndex;
    r.m_brFill = p.brFill;
    r.m_brOutline = p.brOutline;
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
    AddKeptDescriptions(container, element);
}

CQelPVisualInfo::XElement* CQelPVisualCollector::CollectChart(const CQelPChartVisualObject& constChart) {
    CQelPChartVisualObject& chart = const_cast<CQelPChartVisualObject&>(constChart);
    VI::XElementChart* e = new VI::XElementChart;
    CollectBaseElement(chart, *e);
    e->m_nCategory = chart.GetChartCategory();
    e->m_nType = chart.GetChartType();
    e->m_nTheme = chart.GetColorTheme().themeNumber;
    return e;
}

void CQelPVisualCollector::AddKeptDescriptions(const CQelPVisualContainer& container,
                                               CQelPVisualInfo::XContainer& element) {
    // In the order they were kept, each back at its place in the element list
    // (their rectangles are the description's, already relative).
    for (int i = 0; i < container.GetKeptDescriptionCount(); i++) {
        int nIndex = 0;
        CQelPVisualInfo::XElement* pKept = CreateElementFromTag(container.GetKeptDescription(i, nIndex));
        if (pKept == NULL) continue;
        const INT_PTR nAt = std::min<INT_PTR>(std::max(nIndex, 0), element.m_arElements.GetSize());
        element.m_arElements.InsertAt(nAt, pKept);
    }
}

// The class tests accept derived classes, so their order decides.
CQelPVisualInfo::XElement* CQelPVisualCollector::CollectElement(const CQelPBaseVisualObject& object) {
    CQelPBaseVisualObject* pObject = const_cast<CQelPBaseVisualObject*>(&object);
    if (const CQelPTagCloud* p = DYNAMIC_DOWNCAST(CQelPTagCloud, pObject)) return CollectTagCloud(*p);
    if (const CQelPTreeMap* p = DYNAMIC_DOWNCAST(CQelPTreeMap, pObject)) return CollectTreeMap(*p);
    if (const CQelPWinUITiles* p = DYNAMIC_DOWNCAST(CQelPWinUITiles, pObject)) return CollectWinUITiles(*p);
    if (const CQelPChartVisualObject* p = DYNAMIC_DOWNCAST(CQelPChartVisualObject, pObject)) return CollectChart(*p);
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
    // Last, the item's own custom name and properties.
    if (const CQelPDiagramVisualObject* pItem = DYNAMIC_DOWNCAST(CQelPDiagramVisualObject, pObject))
        pItem->GetCustomProperties(pElement->m_strCustomName, pElement->m_strCustomProps);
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
    element.m_bIsEnabled = object.IsEnabled();
    element.m_bIsAutoDestroy = object.IsAutoDestroy();
}

CQelPVisualInfo::XElement* CQelPVisualCollector::CollectGauge(const CQelPGaugeImpl& gauge) {
    CQelPGaugeImpl* pGauge = const_cast<CQelPGaugeImpl*>(&gauge);
    if (CQelPCircularGaugeImpl* p = DYNAMIC_DOWNCAST(CQelPCircularGaugeImpl, pGauge)) return CollectCircular(*p);
    if (CQelPLinearGaugeImpl* p = DYNAMIC_DOWNCAST(CQelPLinearGaugeImpl, pGauge)) return CollectLinear(*p);
    if (CQelPNumericIndicatorImpl* p = DYNAMIC_DOWNCAST(CQelPNumericIndicatorImpl, pGauge)) return CollectNumeric(*p);
    CQelPStaticGaugeImpl* pStatic = DYNAMIC_DOWNCAST(CQelPStaticGaugeImpl, pGauge);
    if (pStatic == NULL) return NULL;

    CQelPVisualInfo::XStaticGaugeElement* pElement = NULL;
    if (CQelPTextGaugeImpl* pText = DYNAMIC_DOWNCAST(CQelPTextGaugeImpl, pStatic)) {
        CQelPVisualInfo::XElementText* p = new CQelPVisualInfo::XElementText;
        p->m_strText = pText->GetGaugeText();
        p->m_brText = pText->GetTextBrush();
        p->m_TextFormat = pText->GetTextFormat();
        pElement = p;
    } else if (CQelPColorIndicatorImpl* pColor = DYNAMIC_DOWNCAST(CQelPColorIndicatorImpl, pStatic)) {
        CQelPVisualInfo::XElementColor* p = new CQelPVisualInfo::XElementColor;
        p->m_Colors.brFill = pColor->GetColors().brFill;
        p->m_Colors.brOutline = pColor->GetColors().brOutline;
        p->m_nStyle = pColor->GetStyle();
        p->m_bStretched = pColor->IsStretched();
        pElement = p;
    } else if (CQelPImageGaugeImpl* pImage = DYNAMIC_DOWNCAST(CQelPImageGaugeImpl, pStatic)) {
        CQelPVisualInfo::XElementImage* p = new CQelPVisualInfo::XElementImage;
        CollectImage(pImage->GetImage(), p->m_Image);
        p->m_nAlignHorz = pImage->GetHorizontalAlign();
        p->m_nAlignVert = pImage->GetVerticalAlign();
        p->m_bLockAspectRatio = pImage->IsLockAspectRatio();
        pElement = p;
    } else if (CQelPSwitchImpl* pSwitch = DYNAMIC_DOWNCAST(CQelPSwitchImpl, pStatic)) {
        CQelPVisualInfo::XElementSwitch* p = new CQelPVisualInfo::XElementSwitch;
        p->m_Colors = pSwitch->GetColors();
        p->m_nStyle = pSwitch->GetStyle();
        p->m_TextFormat = pSwitch->GetTextFormat();
        p->m_strLabelOff = pSwitch->GetLabelOff();
        p->m_strLabelOn = pSwitch->GetLabelOn();
        p->m_bDrawTextLabels = pSwitch->IsDrawLabel();
        p->m_bValue = pSwitch->IsOn();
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
    element.m_sizeIcon = image.GetIconSize();
    element.m_bAlphaIcon = image.IsAlphaIcon();
    element.m_bIgnoreAlphaBitmap = image.IsIgnoreAlpha();
    element.m_bMapTo3D = image.IsMap3D();
    element.m_dblLightRatio = image.GetEffect();
    element.m_clrTheme = image.GetColorTheme();
    element.m_sizeDest = image.GetDestSize();
}

CQelPVisualInfo::XElement* CQelPVisualCollector::CollectCircular(const CQelPCircularGaugeImpl& g) {
    CQelPCircularGaugeImpl* pGauge = const_cast<CQelPCircularGaugeImpl*>(&g);
    const CQelPKnob* pKnob = DYNAMIC_DOWNCAST(CQelPKnob, pGauge);
    const CQelPAnalogClock* pClock = DYNAMIC_DOWNCAST(CQelPAnalogClock, pGauge);
    VI::XElementAnalogClock* pClockElement = pClock != NULL ? new VI::XElementAnalogClock : NULL;
    VI::XElementCircular* e = pClockElement != NULL ? pClockElement
                              : pKnob != NULL       ? new VI::XElementKnob
                                                    : new VI::XElementCircular;
    CollectGaugeBase(g, *e);
    e->m_Colors = g.GetColors();
    e->m_TextFormat = g.GetTextFormat();
    e->m_dblCapSize = g.GetCapSize();
    e->m_bShapeArea = g.IsShapeArea();
    for (int i = 0; i < g.GetScalesCount(); i++) {
        const CQelPCircularGaugeScale* s = g.GetScale(i);
        if (s == NULL) continue;
        VI::XCircularScale* r = new VI::XCircularScale;
        CollectScale(*s, *r);
        r->m_dblStartAngle = s->startAngle;
        r->m_dblFinishAngle = s->finishAngle;
        r->m_bRotateLabels = s->rotateLabels;
        r->m_bIsClosed = s->closed;
        r->m_bDrawLastTickMark = s->drawLastTickMark;
        r->m_bAnimationThroughStart = s->animationThroughStart;
        e->m_arScales.Add(r);
    }
    CollectRanges<VI::XCircularColoredRange>(g, *e);
    for (int i = 0; i < g.GetDataCount(); i++) {
        if (const CQelPKnobPointer* p = DYNAMIC_DOWNCAST(CQelPKnobPointer, g.GetData(i))) {
            VI::XKnobPointer* r = new VI::XKnobPointer;
            CollectData(*p, *r);
            r->m_dblOffsetFromCenter = p->offsetFromCenter;
            r->m_dblWidth = p->width;
            r->m_nStyle = p->style;
            e->m_arPointers.Add(r);
        } else if (const CQelPCircularGaugePointer* p = DYNAMIC_DOWNCAST(CQelPCircularGaugePointer, g.GetData(i))) {
            VI::XCircularPointer* r = new VI::XCircularPointer;
            CollectData(*p, *r);
            r->m_dblSize = p->size;
            r->m_dblWidth = p->width;
            r->m_bExtraLen = p->extraLen;
            r->m_nStyle = p->style;
            e->m_arPointers.Add(r);
        }
    }
    for (int i = 0; i < g.GetSubGaugesCount(); i++) {
        CQelPGaugeImpl* pSub = g.GetSubGauge(i);
        VI::XElement* pSubElement = pSub != NULL ? CollectGauge(*pSub) : NULL;
        VI::XGaugeElement* pSubGauge = dynamic_cast<VI::XGaugeElement*>(pSubElement);
        if (pSubGauge == NULL) {
            delete pSubElement;
            continue;
        }
        // The embedded gauge's own rectangle, as for any gauge; loading takes
        // only its size, the place comes from its position and offset.
        if (pClockElement != NULL && pSub == pClock->GetDateGauge())
            pClockElement->m_nDateIndex = (int)e->m_arSubElements.GetSize();
        e->m_arSubElements.Add(pSubGauge);
    }
    return e;
}

CQelPVisualInfo::XElement* CQelPVisualCollector::CollectLinear(const CQelPLinearGaugeImpl& g) {
    VI::XElementLinear* e = new VI::XElementLinear;
    CollectGaugeBase(g, *e);
    e->m_Colors = g.GetColors();
    e->m_TextFormat = g.GetTextFormat();
    e->m_bIsVertical = g.IsVerticalOrientation();
    for (int i = 0; i < g.GetScalesCount(); i++) {
        VI::XLinearScale* r = new VI::XLinearScale;
        CollectScale(*g.GetScale(i), *r);
        e->m_arScales.Add(r);
    }
    for (int i = 0; i < g.GetDataCount(); i++) {
        const CQelPLinearGaugePointer* p = DYNAMIC_DOWNCAST(CQelPLinearGaugePointer, g.GetData(i));
        if (p == NULL) continue;
        VI::XLinearPointer* r = new VI::XLinearPointer;
        CollectData(*p, *r);
        r->m_dblSize = p->size;
        r->m_dblWidth = p->width;
        r->m_nStyle = p->style;
        r->m_nPosition = p->position;
        e->m_arPointers.Add(r);
    }
    CollectRanges<VI::XLinearColoredRange>(g, *e);
    return e;
}

CQelPVisualInfo::XElement* CQelPVisualCollector::CollectNumeric(const CQelPNumericIndicatorImpl& g) {
    VI::XElementNumeric* e = new VI::XElementNumeric;
    CollectGaugeBase(g, *e);
    e->m_Colors = g.GetColors();
    e->m_TextFormat = g.GetTextFormat();
    e->m_nStyle = g.GetStyle() == 0 ? 0 : 1;
    e->m_nCells = g.GetCells();
    e->m_nDecimals = g.GetDecimals();
    e->m_nSeparatorWidth = g.GetSeparatorWidth();
    e->m_bDrawSign = g.IsDrawSign();
    e->m_bDrawDecimalPoint = g.IsDrawDecimalPoint();
    e->m_bDrawLeadingZeros = g.IsDrawLeadingZeros();
    e->m_dblValue = g.GetValue(0);
    return e;
}
