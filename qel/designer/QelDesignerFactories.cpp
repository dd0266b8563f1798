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

CQelPVisualInfo::XTreeMapData* CreateTreeMapData(const CString& strName) {
    if (strName == _T("TreeMapNode")) return new CQelPVisualInfo::XTreeMapNode;
    if (strName == _T("TreeMapGroup")) return new CQelPVisualInfo::XTreeMapGroup;
    return NULL;
}

CQelPVisualInfo::XTreeMapData* CreateTreeMapDataFromTag(const CString& strTag) {
    // The children come out first: a name inside them is not the node's.
    CQelPTagManager tm(strTag);
    CString strChildren;
    tm.ExtractTag(_T("NODES"), strChildren);
    CString strName;
    if (!tm.ReadString(_T("NAME"), strName) || strName.IsEmpty()) return NULL;
    CQelPVisualInfo::XTreeMapData* p = CreateTreeMapData(strName);
    if (p != NULL) p->FromTag(strTag);
    return p;
}
