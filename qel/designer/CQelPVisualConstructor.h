// CQelPVisualConstructor: builds the live objects of a visual container from
// a designer info: one object per element, chosen by the element name, with
// every property the element holds; it also sets the container's own
// properties. The inverse of CQelPVisualCollector.
//
// It builds the container, tag clouds, tree maps, tiles surfaces, charts
// (category, type and the colour theme of the stored number), gauges of the
// base, the five static elements (frame, text indicator, colour indicator,
// image, switch), the circular gauge, knob, analog clock (with its embedded
// gauges and date box), linear gauge and numeric indicator, the hosted edits,
// grids and windows, and diagrams (into a diagram container its items are
// added before its connectors, whatever their order in the description; a
// diagram item gets its custom name and properties last). A class that a
// tiles element names ("RTC_NAME") is built only when it derives from the
// element's standard class, a view class only when it is a window class. An
// element it makes no object of (a custom diagram item needs a container that
// makes it) is kept by the container as its text, so that saving gives it
// back unchanged.
#pragma once
#include "CQelPVisualInfo.h"

class CQelPBaseVisualObject;
class CQelPVisualContainer;
class CQelPGaugeImpl;
class CQelPImage;
class CQelPChartVisualObject;
class CQelPCircularGaugeImpl;
class CQelPDiagramVisualObject;
class CQelPLinearGaugeImpl;
class CQelPNumericIndicatorImpl;
class CQelPTagCloud;
class CQelPTreeMap;
class CQelPTreeMapGroup;
class CQelPWinUITiles;
class CQelPWinUIBaseObject;

class CQelPVisualConstructor {
public:
    explicit CQelPVisualConstructor(const CQelPVisualInfo& info) : m_Info(info) {}
    virtual ~CQelPVisualConstructor() {}
    virtual void Construct(CQelPVisualContainer& container) const;
    virtual CQelPBaseVisualObject* CreateElement(const CQelPVisualInfo::XElement& element,
                                                 const CQelPVisualContainer& container) const;
    virtual void FillObject(CQelPBaseVisualObject& object, const CQelPVisualInfo::XElement& element) const;
    virtual CQelPGaugeImpl* CreateGauge(const CQelPVisualInfo::XElement& element) const;
    virtual void FillGauge(CQelPGaugeImpl& gauge, const CQelPVisualInfo::XElement& element) const;
    virtual CQelPBaseVisualObject* CreateDiagramObject(const CQelPVisualInfo::XElement& element,
                                                       const CQelPVisualContainer& container) const;
    virtual void FillDiagramObject(CQelPBaseVisualObject& object, const CQelPVisualInfo::XElement& element) const;
    // Hosted edits and windows, of the class the element names when it
    // derives from the kind's standard class.
    virtual CQelPBaseVisualObject* CreateControl(const CQelPVisualInfo::XElement& element) const;
    virtual void FillControl(CQelPBaseVisualObject& object, const CQelPVisualInfo::XElement& element) const;
    virtual void FillBaseElement(CQelPBaseVisualObject& object, const CQelPVisualInfo::XElement& element) const;
    virtual void FillWinUIBaseElement(CQelPWinUIBaseObject& part,
                                      const CQelPVisualInfo::XWinUIBaseElement& element) const;
    virtual void FillImage(CQelPImage& image, const CQelPVisualInfo::XImage& element) const;
    // The surface's settings, caption buttons, group captions and tiles (the
    // tiles' own part of FillObject; the registry state uses it alone). After
    // the operations above, so that theirs keep their order.
    virtual void FillWinUITiles(CQelPWinUITiles& tiles, const CQelPVisualInfo::XElementWinUITiles& element) const;

protected:
    // The gauges with scales and pointers (called by FillGauge).
    void FillCircular(CQelPCircularGaugeImpl& gauge, const CQelPVisualInfo::XElementCircular& element) const;
    void FillLinear(CQelPLinearGaugeImpl& gauge, const CQelPVisualInfo::XElementLinear& element) const;
    void FillNumeric(CQelPNumericIndicatorImpl& gauge, const CQelPVisualInfo::XElementNumeric& element) const;
    // The designer's own objects (called by FillObject).
    void FillTagCloud(CQelPTagCloud& cloud, const CQelPVisualInfo::XElementTagCloud& element) const;
    void FillTreeMap(CQelPTreeMap& map, const CQelPVisualInfo::XElementTreeMap& element) const;
    void FillTreeMapGroup(CQelPTreeMapGroup& group, const CQelPVisualInfo::XTreeMapGroup& element) const;
    // The chart's category and type, and the colour theme of the stored number.
    void FillChart(CQelPChartVisualObject& chart, const CQelPVisualInfo::XElementChart& element) const;
    // A tiles part's custom properties, then its after-load hook.
    void FinishWinUIPart(CQelPWinUIBaseObject& part, const CQelPVisualInfo::XWinUIBaseElement& element) const;
    // The diagram item's own kind: connector, table, shape or image.
    void FillDiagramKind(CQelPDiagramVisualObject& item, const CQelPVisualInfo::XDiagramElement& element) const;

    const CQelPVisualInfo& m_Info;
};
