#include <windows.h>

#include "CQelPAnalogClock.h"
#include "CQelPChartTheme.h"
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
#include "CQelPVisualConstructor.h"
#include "CQelPVisualContainer.h"
#include "CQelPWinUITiles.h"

namespace {

typedef CQelPVisualInfo VI;

BOOL HasFont(const CQelPTextFormat& tf) { return !tf.GetFontFamily().IsEmpty() && tf.GetFontSize() != 0.0f; }

// The scale fields of a record on scale nScale of the gauge (the range is set
// by the caller: circular scales set it with their angles).
void FillScale(CQelPGaugeImpl& g, int n, const VI::XGaugeScale& r) {
    g.SetScaleStepAbs(r.m_dblStep, n);
    g.SetScaleOffsetFromFrame(r.m_dblOffsetFromFrame, n);
    g.SetScaleLabelFormat(r.m_strLabelFormat, n);
    g.SetScaleTickField(r.m_dblMajorTickMarkStep, n);
    g.SetScaleTickMarks(r.m_nMinorTickMarkStyle, FALSE, r.m_dblMinorTickMarkSize, n);
    g.SetScaleTickMarks(r.m_nMajorTickMarkStyle, TRUE, r.m_dblMajorTickMarkSize, n);
    g.SetScaleMinorTickMarkPosition(r.m_nMinorTickMarkPosition, n);
    g.SetScaleFillBrush(r.m_brFill, n);
    g.SetScaleOutlineBrush(r.m_brOutline, n);
    g.SetScaleTextBrush(r.m_brText, n);
    g.SetScaleTickMarkBrush(r.m_brTickMarkMinor, FALSE, n);
    g.SetScaleTickMarkOutlineBrush(r.m_brTickMarkMinorOutline, FALSE, n);
    g.SetScaleTickMarkBrush(r.m_brTickMarkMajor, TRUE, n);
    g.SetScaleTickMarkOutlineBrush(r.m_brTickMarkMajorOutline, TRUE, n);
}

void FillRanges(CQelPGaugeImpl& g, const VI::XGaugeElement& e) {
    for (INT_PTR i = 0; i < e.m_arRanges.GetSize(); i++) {
        const VI::XGaugeColoredRange& r = *e.m_arRanges[i];
        g.AddColoredRange(r.m_dblStartValue, r.m_dblFinishValue, r.m_brFill, r.m_brOutline, r.m_nScaleIndex,
                          r.m_dblStartWidth, r.m_dblFinishWidth, r.m_dblOffsetFromFrame, r.m_brText,
                          r.m_brTickMarkOutline, r.m_brTickMark);
    }
}

// An element the library makes no object of (a custom diagram item the container does not make) stays with the
// container as its text, so that saving the container writes it back unchanged.
void KeepDescriptionOf(CQelPVisualContainer& container, int nIndex, const CQelPVisualInfo::XElement& element) {
    CString strTag;
    element.ToTag(strTag);
    container.KeepDescription(nIndex, strTag);
}

}  // namespace

void CQelPVisualConstructor::Construct(CQelPVisualContainer& container) const {
    const CQelPVisualInfo::XContainer& info = m_Info.GetContainer();
    // Disabled scroll bars still take the description's colours.
    container.EnableScrollBars(TRUE, &info.m_ScrollBars.m_ColorTheme, info.m_ScrollBars.m_nStyle);
    if (!info.m_ScrollBars.m_bEnable) container.EnableScrollBars(FALSE);

    CQelPDiagramVisualContainer* pDiagram = DYNAMIC_DOWNCAST(CQelPDiagramVisualContainer, &container);
    if (pDiagram != NULL) {
        // Items first, connectors after them, so that every tie finds its item.
        CArray<CQelPBaseVisualObject*, CQelPBaseVisualObject*> arItems, arConnectors;
        CArray<BOOL, BOOL> arItemOwned, arConnectorOwned;  // each element's AUTO_DESTROY
        for (INT_PTR i = 0; i < info.m_arElements.GetSize(); i++) {
            const CQelPVisualInfo::XElement* pElement = info.m_arElements[i];
            if (pElement == NULL) continue;
            CQelPBaseVisualObject* pObject = CreateElement(*pElement, container);
            if (pObject == NULL) {
                KeepDescriptionOf(container, (int)i, *pElement);
                continue;
            }
            if (pObject->IsKindOf(RUNTIME_CLASS(CQelPDiagramConnector))) {
                arConnectors.Add(pObject);
                arConnectorOwned.Add(pElement->m_bIsAutoDestroy);
            } else {
                arItems.Add(pObject);
                arItemOwned.Add(pElement->m_bIsAutoDestroy);
            }
        }
        // The container owns what the description made unless the element
        // says AUTO_DESTROY FALSE (the application then deletes the object).
        for (INT_PTR i = 0; i < arItems.GetSize(); i++) pDiagram->AddObject(arItems[i], arItemOwned[i]);
        // Each connector goes to the front of the object list: adding them
        // last to first keeps the description's order, so a saved diagram
        // reloads and saves again unchanged.
        for (INT_PTR i = arConnectors.GetSize() - 1; i >= 0; i--) {
            CQelPDiagramConnector* pConnector = (CQelPDiagramConnector*)arConnectors[i];
            pDiagram->AddObject(pConnector, arConnectorOwned[i]);
            if (pConnector->IsKindOf(RUNTIME_CLASS(CQelPDiagramShelfConnector)) ||
                pConnector->IsKindOf(RUNTIME_CLASS(CQelPDiagramElbowConnector)))
                pConnector->RecalcPoints();
        }
    } else {
        for (INT_PTR i = 0; i < info.m_arElements.GetSize(); i++) {
            const CQelPVisualInfo::XElement* pElement = info.m_arElements[i];
            if (pElement == NULL) continue;
            CQelPBaseVisualObject* pObject = CreateElement(*pElement, container);
            // The container owns what the description made unless the element
            // says AUTO_DESTROY FALSE.
            if (pObject != NULL)
                container.Add(pObject, pElement->m_bIsAutoDestroy);
            else
                KeepDescriptionOf(container, (int)i, *pElement);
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
    const CString& strName = element.GetElementName();
    CQelPBaseVisualObject* pObject = NULL;
    if (strName == _T("TagCloud"))
        pObject = new CQelPTagCloud;
    else if (strName == _T("TreeMap"))
        pObject = new CQelPTreeMap;
    else if (strName == _T("WinUITiles"))
        pObject = new CQelPWinUITiles;
    else if (strName == _T("Chart"))
        pObject = new CQelPChartVisualObject;
    if (pObject != NULL) {
        FillObject(*pObject, element);
        return pObject;
    }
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
    const VI::XElementTagCloud* pCloud = dynamic_cast<const VI::XElementTagCloud*>(&element);
    const VI::XElementTreeMap* pMap = dynamic_cast<const VI::XElementTreeMap*>(&element);
    const VI::XElementWinUITiles* pTiles = dynamic_cast<const VI::XElementWinUITiles*>(&element);
    const VI::XElementChart* pChartElement = dynamic_cast<const VI::XElementChart*>(&element);
    if (CQelPTagCloud* p = DYNAMIC_DOWNCAST(CQelPTagCloud, &object)) {
        FillBaseElement(object, element);
        if (pCloud != NULL) FillTagCloud(*p, *pCloud);
    } else if (CQelPTreeMap* p = DYNAMIC_DOWNCAST(CQelPTreeMap, &object)) {
        FillBaseElement(object, element);
        if (pMap != NULL) FillTreeMap(*p, *pMap);
    } else if (CQelPWinUITiles* p = DYNAMIC_DOWNCAST(CQelPWinUITiles, &object)) {
        FillBaseElement(object, element);
        if (pTiles != NULL) FillWinUITiles(*p, *pTiles);
    } else if (CQelPChartVisualObject* p = DYNAMIC_DOWNCAST(CQelPChartVisualObject, &object)) {
        FillBaseElement(object, element);
        if (pChartElement != NULL) FillChart(*p, *pChartElement);
    } else if (dynamic_cast<const CQelPVisualInfo::XDiagramElement*>(&element) != NULL) {
        FillDiagramObject(object, element);
    } else if (CQelPGaugeImpl* pGauge = DYNAMIC_DOWNCAST(CQelPGaugeImpl, &object)) {
        FillGauge(*pGauge, element);
    } else if (dynamic_cast<const CQelPVisualInfo::XControlElement*>(&element) != NULL) {
        FillControl(object, element);
    }
}

void CQelPVisualConstructor::FillChart(CQelPChartVisualObject& chart,
                                       const CQelPVisualInfo::XElementChart& element) const {
    chart.SetChartType(element.m_nCategory, element.m_nType);
    // The theme of the stored number replaces the chart's; the chart's own
    // opacity goes back onto the copied series colours.
    const double dblOpacity = chart.m_theme.opacity;
    const CQelPChartTheme theme(element.m_nTheme);
    chart.m_theme.CopyFrom(theme);
    chart.m_theme.SetOpacity(dblOpacity);
    chart.OnColorThemeChanged();
}

CQelPGaugeImpl* CQelPVisualConstructor::CreateGauge(const CQelPVisualInfo::XElement& element) const {
    const CString& strName = element.GetElementName();
    if (strName == _T("TextIndicator")) return new CQelPTextGaugeImpl(NULL, CQelPColor(0.0, 0.0, 0.0, 1.0));
    if (strName == _T("Frame")) return new CQelPStaticFrameImpl;
    if (strName == _T("ColorIndicator")) return new CQelPColorIndicatorImpl;
    if (strName == _T("Image")) return new CQelPImageGaugeImpl;
    if (strName == _T("Switch")) return new CQelPSwitchImpl;
    if (strName == _T("CircularGauge")) return new CQelPCircularGaugeImpl;
    if (strName == _T("Knob")) return new CQelPKnob;
    if (strName == _T("AnalogClock")) return new CQelPAnalogClock;
    if (strName == _T("LinearGauge")) return new CQelPLinearGaugeImpl;
    if (strName == _T("NumericIndicator")) return new CQelPNumericIndicatorImpl;
    return NULL;
}

void CQelPVisualConstructor::FillCircular(CQelPCircularGaugeImpl& g, const CQelPVisualInfo::XElementCircular& e) const {
    g.SetColors(e.m_Colors);
    if (HasFont(e.m_TextFormat)) g.SetTextFormat(e.m_TextFormat);
    g.SetCapSize(e.m_dblCapSize);
    if (!g.IsScaleOutsideFrame() && e.GetElementName() == _T("CircularGauge")) g.SetShapeArea(e.m_bShapeArea);
    for (INT_PTR i = 0; i < e.m_arScales.GetSize(); i++) {
        const VI::XCircularScale* r = dynamic_cast<const VI::XCircularScale*>(e.m_arScales[i]);
        if (r == NULL) continue;
        const int n = i == 0 && g.GetScalesCount() > 0 ? 0 : g.AddScale();
        if (r->m_bIsClosed) {
            g.SetClosedRange(r->m_dblStart, r->m_dblFinish, r->m_dblStartAngle, r->m_bDrawLastTickMark,
                             r->m_bAnimationThroughStart, n);
        } else {
            g.SetRange(r->m_dblStart, r->m_dblFinish, n);
            g.SetTicksAreaAngles(r->m_dblStartAngle, r->m_dblFinishAngle, n);
        }
        g.SetRotateLabels(r->m_bRotateLabels, n);
        FillScale(g, n, *r);
    }
    FillRanges(g, e);

    CQelPKnob* pKnob = DYNAMIC_DOWNCAST(CQelPKnob, &g);
    CQelPAnalogClock* pClock = DYNAMIC_DOWNCAST(CQelPAnalogClock, &g);
    // A clock takes the hands its record lists: three turn the second hand on,
    // two turn it off (a clock saved without it must not come back with it).
    // A record without hands leaves the clock's own.
    if (pClock != NULL && e.m_arPointers.GetSize() > 0) pClock->EnableSecondHand(e.m_arPointers.GetSize() >= 3);
    for (INT_PTR i = 0; i < e.m_arPointers.GetSize(); i++) {
        if (pKnob != NULL) {
            const VI::XKnobPointer* r = dynamic_cast<const VI::XKnobPointer*>(e.m_arPointers[i]);
            if (r == NULL) continue;
            pKnob->SetPointer(
                CQelPKnobPointer(r->m_brFill, r->m_brOutline, r->m_nStyle, r->m_dblOffsetFromCenter, r->m_dblWidth));
            pKnob->SetValue(r->m_dblValue);
            break;
        }
        const VI::XCircularPointer* r = dynamic_cast<const VI::XCircularPointer*>(e.m_arPointers[i]);
        if (r == NULL) continue;
        const CQelPCircularGaugePointer pointer(r->m_brFill, r->m_brOutline, r->m_nStyle, r->m_dblSize, r->m_dblWidth,
                                                r->m_bExtraLen);
        if (i < g.GetDataCount() && (i == 0 || pClock != NULL))
            g.ModifyPointer((int)i, pointer);
        else if (pClock == NULL)
            g.AddPointer(pointer, r->m_nScaleIndex);
        if (pClock == NULL) g.SetValue(r->m_dblValue, (int)i);
    }

    for (INT_PTR i = 0; i < e.m_arSubElements.GetSize(); i++) {
        const VI::XGaugeElement* pSubElement = e.m_arSubElements[i];
        CQelPGaugeImpl* pSub = pSubElement != NULL ? CreateGauge(*pSubElement) : NULL;
        if (pSub == NULL) continue;
        FillGauge(*pSub, *pSubElement);
        g.AddSubGauge(pSub, pSubElement->m_nPos, CQelPSize(pSubElement->m_Rect.Width(), pSubElement->m_Rect.Height()),
                      CQelPPoint(pSubElement->m_ptOffset.x, pSubElement->m_ptOffset.y), TRUE);
        // The date element must be a numeric indicator; any other gauge at
        // that index stays an ordinary embedded gauge.
        const VI::XElementAnalogClock* pClockElement = dynamic_cast<const VI::XElementAnalogClock*>(&e);
        CQelPNumericIndicatorImpl* pNumeric = DYNAMIC_DOWNCAST(CQelPNumericIndicatorImpl, pSub);
        if (pClock != NULL && pClockElement != NULL && pClockElement->m_nDateIndex == (int)i && pNumeric != NULL)
            pClock->SetDateGauge(pNumeric);
    }
}

void CQelPVisualConstructor::FillLinear(CQelPLinearGaugeImpl& g, const CQelPVisualInfo::XElementLinear& e) const {
    g.SetColors(e.m_Colors);
    if (HasFont(e.m_TextFormat)) g.SetTextFormat(e.m_TextFormat);
    g.SetVerticalOrientation(e.m_bIsVertical);
    for (INT_PTR i = 0; i < e.m_arScales.GetSize(); i++) {
        const VI::XGaugeScale& r = *e.m_arScales[i];
        const int n = i == 0 && g.GetScalesCount() > 0 ? 0 : g.AddScale();
        g.SetRange(r.m_dblStart, r.m_dblFinish, n);
        FillScale(g, n, r);
    }
    for (INT_PTR i = 0; i < e.m_arPointers.GetSize(); i++) {
        const VI::XLinearPointer* r = dynamic_cast<const VI::XLinearPointer*>(e.m_arPointers[i]);
        if (r == NULL) continue;
        const int n = g.AddPointer(CQelPLinearGaugePointer(r->m_brFill, r->m_brOutline, r->m_nStyle, r->m_dblSize,
                                                           r->m_dblWidth, r->m_nPosition),
                                   r->m_nScaleIndex);
        if (n >= 0) g.SetValue(r->m_dblValue, n);
    }
    FillRanges(g, e);
}

void CQelPVisualConstructor::FillNumeric(CQelPNumericIndicatorImpl& g,
                                         const CQelPVisualInfo::XElementNumeric& e) const {
    g.SetStyle(e.m_nStyle);
    g.SetColors(e.m_Colors);
    if (HasFont(e.m_TextFormat)) g.SetTextFormat(e.m_TextFormat);
    g.SetCells(e.m_nCells);
    g.SetDecimals(e.m_nDecimals);
    g.SetSeparatorWidth(e.m_nSeparatorWidth);
    g.SetDrawSign(e.m_bDrawSign);
    g.SetDrawDecimalPoint(e.m_bDrawDecimalPoint);
    g.SetDrawLeadingZeros(e.m_bDrawLeadingZeros);
    g.SetValue(e.m_dblValue, FALSE);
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

    if (CQelPCircularGaugeImpl* p = DYNAMIC_DOWNCAST(CQelPCircularGaugeImpl, &gauge)) {
        const VI::XElementCircular* r = dynamic_cast<const VI::XElementCircular*>(&element);
        if (r != NULL) FillCircular(*p, *r);
        return;
    }
    if (CQelPLinearGaugeImpl* p = DYNAMIC_DOWNCAST(CQelPLinearGaugeImpl, &gauge)) {
        const VI::XElementLinear* r = dynamic_cast<const VI::XElementLinear*>(&element);
        if (r != NULL) FillLinear(*p, *r);
        return;
    }
    if (CQelPNumericIndicatorImpl* p = DYNAMIC_DOWNCAST(CQelPNumericIndicatorImpl, &gauge)) {
        const VI::XElementNumeric* r = dynamic_cast<const VI::XElementNumeric*>(&element);
        if (r != NULL) FillNumeric(*p, *r);
        return;
    }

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
    } else if (CQelPColorIndicatorImpl* pColor = DYNAMIC_DOWNCAST(CQelPColorIndicatorImpl, pStatic)) {
        const CQelPVisualInfo::XElementColor* p = dynamic_cast<const CQelPVisualInfo::XElementColor*>(&element);
        if (p == NULL) return;
        pColor->SetColors(p->m_Colors);
        pColor->SetStyle(p->m_nStyle);
        pColor->SetStretched(p->m_bStretched);
    } else if (CQelPImageGaugeImpl* pImage = DYNAMIC_DOWNCAST(CQelPImageGaugeImpl, pStatic)) {
        const CQelPVisualInfo::XElementImage* p = dynamic_cast<const CQelPVisualInfo::XElementImage*>(&element);
        if (p == NULL) return;
        pImage->SetImageAlign(p->m_nAlignHorz, p->m_nAlignVert, p->m_bLockAspectRatio);
        CQelPImage image;
        FillImage(image, p->m_Image);
        pImage->SetImage(image);
    } else if (CQelPSwitchImpl* pSwitch = DYNAMIC_DOWNCAST(CQelPSwitchImpl, pStatic)) {
        const CQelPVisualInfo::XElementSwitch* p = dynamic_cast<const CQelPVisualInfo::XElementSwitch*>(&element);
        if (p == NULL) return;
        pSwitch->SetColors(p->m_Colors);
        pSwitch->SetStyle(p->m_nStyle);
        if (HasFont(p->m_TextFormat)) pSwitch->SetTextFormat(p->m_TextFormat);
        pSwitch->SetLabels(p->m_strLabelOff, p->m_strLabelOn);
        pSwitch->SetDrawLabel(p->m_bDrawTextLabels);
        pSwitch->SetOn(p->m_bValue);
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
    FillDiagramKind(*pItem, *pElement);
    // Last, so that an item of an application's kind sees everything else set.
    pItem->SetCustomProperties(pElement->m_strCustomName, pElement->m_strCustomProps);
}

void CQelPVisualConstructor::FillDiagramKind(CQelPDiagramVisualObject& item,
                                             const CQelPVisualInfo::XDiagramElement& element) const {
    CQelPDiagramVisualObject* pItem = &item;
    const CQelPVisualInfo::XDiagramElement* pElement = &element;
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
    object.m_bIsAutoDestroy = element.m_bIsAutoDestroy;
    object.SetEnabled(element.m_bIsEnabled);
}

void CQelPVisualConstructor::FillImage(CQelPImage& image, const CQelPVisualInfo::XImage& element) const {
    if (element.m_ID.m_Value != 0)
        image.SetResource(element.m_ID.m_Value, element.m_strType.IsEmpty() ? NULL : (LPCTSTR)element.m_strType);
    else if (!element.m_strPath.IsEmpty())
        image.SetPath(element.m_strPath);
    // The icon and bitmap sources are never stored; their drawing values are.
    image.SetIcon(image.GetIcon(), element.m_sizeIcon, element.m_bAlphaIcon);
    image.SetBitmap(image.GetBitmap(), element.m_bIgnoreAlphaBitmap);
    image.SetMap3D(element.m_bMapTo3D);
    // The light ratio holds one effect in three ranges: below 1 darkens, 1..2
    // lightens by (ratio - 1), 2..3 sets the lightness to (ratio - 2).
    const double e = element.m_dblLightRatio;
    if (e < 1.0)
        image.MakeDarker(e);
    else if (e < 2.0)
        image.MakeLighter(e - 1.0);
    else
        image.SetLightness(e - 2.0);
    image.SetColorTheme(element.m_clrTheme);
    image.SetDestSize(element.m_sizeDest);
}
