// The element factories: one name table per group. A row enters together with
// its record; a name without a row gives null, and the container reader skips
// the element. Running out of memory gives null in the same way, so that one
// element that cannot be made costs that element and not the description.
#include <windows.h>

#include <new>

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

// A new T as a Base, or null when memory runs out: plain new throws
// std::bad_alloc, the class library's allocations CMemoryException.
template <typename T, typename Base>
Base* MakeOrNull() {
    try {
        return new T;
    } catch (const std::bad_alloc&) {
        return NULL;
    } catch (CMemoryException* e) {
        e->Delete();
        return NULL;
    }
}

template <typename T>
CQelPVisualInfo::XElement* Make() {
    return MakeOrNull<T, CQelPVisualInfo::XElement>();
}

template <typename T>
CQelPVisualInfo::XData* MakeData() {
    return MakeOrNull<T, CQelPVisualInfo::XData>();
}

// The record chosen by the name in the text, having read the text; null when
// the name is missing or empty or names nothing, and when memory runs out
// while the record is made. Memory that runs out while the record reads its
// child records raises CMemoryException (never std::bad_alloc, which callers
// of the class library do not catch), so the description fails to load
// rather than loading without them; the half-read record is freed.
template <typename Record>
Record* ReadRecord(const CString& strTag, LPCTSTR lpszNameTag, Record* (*pfnFactory)(const CString&),
                   LPCTSTR lpszSkipBlock = NULL) {
    Record* p = NULL;
    try {
        CQelPTagManager tm(strTag);
        CString strSkipped;
        if (lpszSkipBlock != NULL) tm.ExtractTag(lpszSkipBlock, strSkipped);
        CString strName;
        if (!tm.ReadString(lpszNameTag, strName) || strName.IsEmpty()) return NULL;
        p = pfnFactory(strName);
    } catch (const std::bad_alloc&) {
        return NULL;
    } catch (CMemoryException* e) {
        e->Delete();
        return NULL;
    }
    if (p == NULL) return NULL;
    try {
        p->FromTag(strTag);
    } catch (const std::bad_alloc&) {
        delete p;
        AfxThrowMemoryException();
    } catch (...) {
        delete p;
        throw;
    }
    return p;
}

// "TagCloud", "TreeMap", "WinUITiles" and "Chart", tested before the groups.
const ElementRow s_arFirst[] = {
    {_T("TagCloud"), &Make<CQelPVisualInfo::XElementTagCloud>},
    {_T("TreeMap"), &Make<CQelPVisualInfo::XElementTreeMap>},
    {_T("WinUITiles"), &Make<CQelPVisualInfo::XElementWinUITiles>},
    {_T("Chart"), &Make<CQelPVisualInfo::XElementChart>},
    {NULL, NULL},
};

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

// The short names "Connector", "Shape" and "Table" make the records of the
// long ones, which are written back under the long names.
const ElementRow s_arDiagram[] = {
    {_T("DiagramConnector"), &Make<CQelPVisualInfo::XElementDiagramConnector>},
    {_T("Connector"), &Make<CQelPVisualInfo::XElementDiagramConnector>},
    {_T("DiagramConnectorShelf"), &Make<CQelPVisualInfo::XElementDiagramConnectorShelf>},
    {_T("DiagramConnectorElbow"), &Make<CQelPVisualInfo::XElementDiagramConnectorElbow>},
    {_T("DiagramShape"), &Make<CQelPVisualInfo::XElementDiagramShape>},
    {_T("Shape"), &Make<CQelPVisualInfo::XElementDiagramShape>},
    {_T("DiagramTable"), &Make<CQelPVisualInfo::XElementDiagramTable>},
    {_T("Table"), &Make<CQelPVisualInfo::XElementDiagramTable>},
    {_T("DiagramImage"), &Make<CQelPVisualInfo::XElementDiagramImage>},
    {_T("DiagramCustom"), &Make<CQelPVisualInfo::XElementDiagramCustom>},
    {NULL, NULL},
};
const ElementRow s_arControl[] = {
    {_T("ControlHost"), &Make<CQelPVisualInfo::XElementControlHost>},
    {_T("ControlEdit"), &Make<CQelPVisualInfo::XElementControlEdit>},
    {_T("ControlGrid"), &Make<CQelPVisualInfo::XElementControlGrid>},
    {NULL, NULL},
};
const DataRow s_arData[] = {
    // Diagram labels.
    {_T("DataDiagramText"), &MakeData<CQelPVisualInfo::XDiagramTextData>},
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
    // The sub-elements of a gauge come out first: their names are not the
    // element's, wherever the element's own name stands.
    return ReadRecord(strTag, _T("ELEMENT_NAME"), pfnFactory, _T("ELEMENTS"));
}

CQelPVisualInfo::XElement* CreateElementFromTag(const CString& strTag) { return CreateFromTag(strTag, &CreateElement); }

CQelPVisualInfo::XData* CreateData(const CString& strName) {
    for (const DataRow* p = s_arData; p->lpszName != NULL; p++)
        if (strName == p->lpszName) return p->pfnMake();
    return NULL;
}

CQelPVisualInfo::XData* CreateDataFromTag(const CString& strTag) {
    return ReadRecord(strTag, _T("DATA_NAME"), &CreateData);
}

CQelPVisualInfo::XTreeMapData* CreateTreeMapData(const CString& strName) {
    typedef CQelPVisualInfo::XTreeMapData Data;
    if (strName == _T("TreeMapNode")) return MakeOrNull<CQelPVisualInfo::XTreeMapNode, Data>();
    if (strName == _T("TreeMapGroup")) return MakeOrNull<CQelPVisualInfo::XTreeMapGroup, Data>();
    return NULL;
}

CQelPVisualInfo::XTreeMapData* CreateTreeMapDataFromTag(const CString& strTag) {
    // The children come out first: a name inside them is not the node's.
    return ReadRecord(strTag, _T("NAME"), &CreateTreeMapData, _T("NODES"));
}
