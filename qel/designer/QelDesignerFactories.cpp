// The element factories: one name table per group. A row enters together with
// its record; a name without a row gives null, and the container reader skips
// the element.
#include <windows.h>

#include "CQelPTagManager.h"
#include "CQelPVisualInfo.h"

namespace {

typedef CQelPVisualInfo::XElement* (*ElementMaker)();
typedef CQelPVisualInfo::XData* (*DataMaker)();

struct ElementRow {
    LPCTSTR lpszName;
    ElementMaker pfnMake;
};

struct DataRow {
    LPCTSTR lpszName;
    DataMaker pfnMake;
};

template <typename T>
CQelPVisualInfo::XElement* Make() {
    return new T;
}

template <typename T>
CQelPVisualInfo::XData* MakeData() {
    return new T;
}

// "TagCloud", "TreeMap", "WinUITiles" and "Chart", tested before the groups.
const ElementRow s_arFirst[] = {{NULL, NULL}};

const ElementRow s_arGauge[] = {
    {_T("ColorIndicator"), &Make<CQelPVisualInfo::XElementColor>},
    {_T("TextIndicator"), &Make<CQelPVisualInfo::XElementText>},
    {_T("Image"), &Make<CQelPVisualInfo::XElementImage>},
    {_T("Switch"), &Make<CQelPVisualInfo::XElementSwitch>},
    {_T("Frame"), &Make<CQelPVisualInfo::XElementFrame>},
    {_T("CircularGauge"), &Make<CQelPVisualInfo::XElementCircular>},
    {_T("Knob"), &Make<CQelPVisualInfo::XElementKnob>},
    {_T("AnalogClock"), &Make<CQelPVisualInfo::XElementAnalogClock>},
    {_T("LinearGauge"), &Make<CQelPVisualInfo::XElementLinear>},
    {_T("NumericIndicator"), &Make<CQelPVisualInfo::XElementNumeric>},
    {NULL, NULL},
};

const ElementRow s_arDiagram[] = {{NULL, NULL}};
const ElementRow s_arControl[] = {{NULL, NULL}};
const DataRow s_arData[] = {
    // Gauge pointers.
    {_T("PointerCircular"), &MakeData<CQelPVisualInfo::XCircularPointer>},
    {_T("PointerKnob"), &MakeData<CQelPVisualInfo::XKnobPointer>},
    {_T("PointerLinear"), &MakeData<CQelPVisualInfo::XLinearPointer>},
    {NULL, NULL},
};

CQelPVisualInfo::XElement* Lookup(const ElementRow* pRows, const CString& strName) {
    for (; pRows->lpszName != NULL; pRows++)
        if (strName == pRows->lpszName) return pRows->pfnMake();
    return NULL;
}

}  // namespace

CQelPVisualInfo::XElement* CreateGaugeElement(const CString& strName) { return Lookup(s_arGauge, strName); }

CQelPVisualInfo::XElement* CreateDiagramElement(const CString& strName) { return Lookup(s_arDiagram, strName); }

CQelPVisualInfo::XElement* CreateControlElement(const CString& strName) { return Lookup(s_arControl, strName); }

CQelPVisualInfo::XElement* CreateElement(const CString& strName) {
    CQelPVisualInfo::XElement* p = Lookup(s_arFirst, strName);
    if (p == NULL) p = CreateGaugeElement(strName);
    if (p == NULL) p = CreateDiagramElement(strName);
    if (p == NULL) p = CreateControlElement(strName);
    return p;
}

CQelPVisualInfo::XElement* CreateFromTag(const CString& strTag,
                                         CQelPVisualInfo::XElement* (*pfnFactory)(const CString&)) {
    if (pfnFactory == NULL) return NULL;
    CQelPTagManager tm(strTag);
    CString strName;
    if (!tm.ReadString(_T("ELEMENT_NAME"), strName) || strName.IsEmpty()) return NULL;
    CQelPVisualInfo::XElement* p = pfnFactory(strName);
    if (p != NULL) p->FromTag(strTag);
    return p;
}

CQelPVisualInfo::XElement* CreateElementFromTag(const CString& strTag) { return CreateFromTag(strTag, &CreateElement); }

CQelPVisualInfo::XData* CreateData(const CString& strName) {
    for (const DataRow* p = s_arData; p->lpszName != NULL; p++)
        if (strName == p->lpszName) return p->pfnMake();
    return NULL;
}

CQelPVisualInfo::XData* CreateDataFromTag(const CString& strTag) {
    CQelPTagManager tm(strTag);
    CString strName;
    if (!tm.ReadString(_T("DATA_NAME"), strName) || strName.IsEmpty()) return NULL;
    CQelPVisualInfo::XData* p = CreateData(strName);
    if (p != NULL) p->FromTag(strTag);
    return p;
}
