// CQelPVisualCollector: fills a designer info from the live objects of a
// visual container, the inverse of CQelPVisualConstructor: every property the
// constructor sets from an element is taken back from its object under the
// same element kind. The container is collected at scale 1 (its own scale is
// put back afterwards, with the owner window's redrawing held meanwhile), and
// element rectangles are stored relative to the container, truncated to
// integers.
//
// It collects the container, tag clouds (their labels with flag 0x1), tree
// maps (their groups and nodes with flag 0x2), tiles surfaces (caption
// buttons always, group captions and tiles with flag 0x4), charts (category,
// type and theme number), gauges of the base, the static elements (frame,
// text indicator, colour indicator, image and switch), the circular gauge,
// knob, analog clock (with their embedded gauges), linear gauge and numeric
// indicator, hosted edits, grids and windows, and diagram objects with their
// custom names and properties. Images are described with flag 0x2. Objects of
// other kinds make no element. The described elements that a load could make
// no object of (a custom diagram item in a container that does not make it)
// were kept by the container as text and go back into the description at
// their places unchanged.
#pragma once
#include "CQelPVisualInfo.h"

class CQelPBaseVisualObject;
class CQelPVisualContainer;
class CQelPGaugeImpl;
class CQelPImage;
class CQelPChartVisualObject;
class CQelPCircularGaugeImpl;
class CQelPLinearGaugeImpl;
class CQelPNumericIndicatorImpl;
class CQelPTagCloud;
class CQelPTreeMap;
class CQelPTreeMapGroup;
class CQelPWinUITiles;
class CQelPWinUIBaseObject;

class CQelPVisualCollector {
public:
    CQelPVisualCollector(CQelPVisualInfo& info, DWORD dwFlags = 0x0F) : m_Info(info), m_dwFlags(dwFlags) {}
    virtual ~CQelPVisualCollector() {}
    virtual void Collect(const CQelPVisualContainer& container);
    virtual CQelPVisualInfo::XElement* CollectElement(const CQelPBaseVisualObject& object);
    virtual void CollectBaseElement(const CQelPBaseVisualObject& object, CQelPVisualInfo::XElement& element);
    // Name, tooltips, visibility, text colour and view of a tiles element.
    virtual void CollectWinUIBaseElement(const CQelPWinUIBaseObject& part, CQelPVisualInfo::XWinUIBaseElement& element);
    virtual CQelPVisualInfo::XElement* CollectGauge(const CQelPGaugeImpl& gauge);
    virtual void CollectGaugeBase(const CQelPGaugeImpl& gauge, CQelPVisualInfo::XGaugeElement& element);
    virtual CQelPVisualInfo::XElement* CollectDiagramObject(const CQelPBaseVisualObject& object);
    virtual void CollectDiagramBase(const CQelPBaseVisualObject& object, CQelPVisualInfo::XElement& element);
    // Hosted edits, grids and windows.
    virtual CQelPVisualInfo::XElement* CollectControl(const CQelPBaseVisualObject& object);
    virtual void CollectControlBase(const CQelPBaseVisualObject& object, CQelPVisualInfo::XElement& element);
    virtual void CollectContainer(const CQelPVisualContainer& container, CQelPVisualInfo::XContainer& element);
    virtual void CollectImage(const CQelPImage& image, CQelPVisualInfo::XImage& element);

protected:
    // The gauges with scales and pointers (called by CollectGauge).
    CQelPVisualInfo::XElement* CollectCircular(const CQelPCircularGaugeImpl& gauge);
    CQelPVisualInfo::XElement* CollectLinear(const CQelPLinearGaugeImpl& gauge);
    CQelPVisualInfo::XElement* CollectNumeric(const CQelPNumericIndicatorImpl& gauge);
    // The designer's own objects (called by CollectElement).
    CQelPVisualInfo::XElement* CollectTagCloud(const CQelPTagCloud& cloud);
    CQelPVisualInfo::XElement* CollectTreeMap(const CQelPTreeMap& map);
    void CollectTreeMapGroup(const CQelPTreeMapGroup& group, CQelPVisualInfo::XTreeMapGroup& element);
    CQelPVisualInfo::XElement* CollectWinUITiles(const CQelPWinUITiles& tiles);
    // The chart's base properties, category, type and theme number.
    CQelPVisualInfo::XElement* CollectChart(const CQelPChartVisualObject& chart);
    // The described elements the container kept without objects, back in place.
    void AddKeptDescriptions(const CQelPVisualContainer& container, CQelPVisualInfo::XContainer& element);

    CQelPVisualInfo& m_Info;
    DWORD m_dwFlags;
};
