// The items of a diagram and what they share:
//
// CQelPDiagramItemID: the number of an item in its diagram container and
// whether it counts among the connectors.
//
// CQelPDiagramAnchorPoint: where a connector point lies: tied to a port of an
// item (the item's id and the port number) or free at a fixed position.
//
// CQelPDiagramTextDataObject: one text of an item (text, brush, format and the
// size last measured), drawn and measured through a graphics manager.
//
// CQelPDiagramVisualObject: the base of every diagram item (shapes, tables,
// images, connectors) and itself a usable rounded box with one text. It keeps
// the item's id, its connection ports (port number -> document position),
// the connector ends tied to it (incident edges), its brushes, thickness and
// stroke style, the custom name and properties of its designer element, and
// the in-place editor of its texts. Everything that needs the container works
// only inside a CQelPDiagramVisualContainer.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBaseVisualObject.h"
#include "CQelPBrush.h"
#include "CQelPStrokeStyle.h"
#include "CQelPTextFormat.h"

class CQelPDiagramVisualContainer;
class CQelPDiagramVisualObject;

class CQelPDiagramItemID {
public:
    CQelPDiagramItemID(int nId = -1, BOOL bConnector = FALSE) : m_nId(nId), m_bConnector(bConnector) {}
    bool operator==(const CQelPDiagramItemID& o) const { return m_nId == o.m_nId && m_bConnector == o.m_bConnector; }
    bool operator!=(const CQelPDiagramItemID& o) const { return !(*this == o); }
    BOOL IsNull() const { return m_nId == -1; }

    int m_nId;          // -1: no identity
    BOOL m_bConnector;  // the number belongs to the connector numbering
};

class CQelPDiagramAnchorPoint {
public:
    CQelPDiagramAnchorPoint() : m_nConnectionPort(0) {}
    CQelPDiagramAnchorPoint(int nId, BOOL bConnector, UINT nPort)
        : m_idObject(nId, bConnector), m_nConnectionPort(nPort) {}
    CQelPDiagramAnchorPoint(const CQelPDiagramItemID& id, UINT nPort, const CQelPPoint& pt)
        : m_idObject(id), m_nConnectionPort(nPort), m_ptNullAnchor(pt) {}
    // A free anchor at the point.
    static CQelPDiagramAnchorPoint FromPoint(const CQelPPoint& pt) {
        CQelPDiagramAnchorPoint a;
        a.m_ptNullAnchor = pt;
        return a;
    }
    // Equal ties are equal; free anchors also compare their positions.
    bool operator==(const CQelPDiagramAnchorPoint& o) const {
        if (m_idObject != o.m_idObject || m_nConnectionPort != o.m_nConnectionPort) return false;
        return !m_idObject.IsNull() || m_ptNullAnchor == o.m_ptNullAnchor;
    }
    bool operator!=(const CQelPDiagramAnchorPoint& o) const { return !(*this == o); }
    BOOL IsFree() const { return m_idObject.IsNull(); }

    CQelPDiagramItemID m_idObject;
    UINT m_nConnectionPort;     // 0 for a free anchor
    CQelPPoint m_ptNullAnchor;  // the position of a free anchor; a tied one's port position when tied
};

typedef CArray<CQelPDiagramAnchorPoint, CQelPDiagramAnchorPoint&> CQelPDiagramAnchorArray;

class CQelPDiagramTextDataObject : public CQelPVisualDataObject {
    DECLARE_DYNCREATE(CQelPDiagramTextDataObject)
public:
    CQelPDiagramTextDataObject();
    CQelPDiagramTextDataObject(const CString& strText, const CQelPColor& clrText);
    CQelPDiagramTextDataObject(const CString& strText, const CQelPBrush& brText);
    CQelPDiagramTextDataObject(const CQelPDiagramTextDataObject& src);
    virtual ~CQelPDiagramTextDataObject();

    void Serialize(CArchive& ar) override {}
    CQelPVisualDataObject* CreateCopy() const override;
    void CopyFrom(const CQelPVisualDataObject& src) override;
    // Measures the text; with word wrap the owner's width (less 4 x its
    // horizontal scale) limits the lines.
    virtual CQelPSize GetTextSize(CQelPGraphicsManager* pGM, CQelPBaseVisualObject* pOwner);
    virtual void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPRect& rectClip);
    virtual CString GetText() const { return m_strText; }
    virtual BOOL SetText(const CString& strText) {
        m_strText = strText;
        return TRUE;
    }
    // Whether an edited text may replace this one.
    virtual BOOL ValidateText(const CString& strText) { return TRUE; }

    void SetText(const CString& strText, BOOL bRedraw);
    void SetText(const CString& strText, const CQelPBrush& brText, BOOL bRedraw);
    void SetText(const CString& strText, const CQelPColor& clrText, BOOL bRedraw);
    void SetTextFormat(const CQelPTextFormat& format);
    void SetMeasuredSize(const CQelPSize& size) { m_sizeMeasured = size; }
    const CQelPSize& GetMeasuredSize() const { return m_sizeMeasured; }
    const CQelPBrush& GetTextBrush() const { return m_brText; }
    void SetTextBrush(const CQelPBrush& br) { m_brText = br; }
    CQelPTextFormat& GetTextFormat() { return m_textFormat; }
    const CQelPTextFormat& GetTextFormat() const { return m_textFormat; }

    // A format without a family takes the library's bold font, centred.
    static void ApplyDefaultFont(CQelPTextFormat& format);

protected:
    void MarkOwnerDirty(BOOL bRedraw);

    CString m_strText;
    CQelPBrush m_brText;
    CQelPTextFormat m_textFormat;
    CQelPSize m_sizeMeasured;
};

class CQelPDiagramVisualObject : public CQelPBaseVisualObject {
    DECLARE_DYNCREATE(CQelPDiagramVisualObject)
public:
    // One connector end tied to this item.
    struct IncidentEdge {
        IncidentEdge(UINT port = 0, const CQelPDiagramItemID& id = CQelPDiagramItemID())
            : nPort(port), idConnector(id) {}
        UINT nPort;
        CQelPDiagramItemID idConnector;
    };

    // Text code of the one text of a plain item or shape.
    enum { TextCodeMain = 2 };

    CQelPDiagramVisualObject(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPDiagramVisualObject();

    void SetRect(const CQelPRect& rect, BOOL bRedraw = FALSE) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    CQelPBaseVisualObject* CreateCopy() const override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    void OnMouseMove(const CQelPPoint& pt) override;
    void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) override;

    virtual void RecalcConnectionPorts();
    virtual UINT HitTestConnectionPort(const CQelPPoint& pt);
    virtual void OnDrawConnectionMarkers(CQelPGraphicsManager* pGM, const CQelPBrush& brFill, const CQelPBrush& brLine);
    virtual IncidentEdge AddIncidentEdge(UINT nPort, const CQelPDiagramItemID& idConnector);
    virtual void RemoveIncidentEdge(UINT nPort, const CQelPDiagramItemID& idConnector);
    virtual void UpdateIncidentConnectors(BOOL bRedraw);
    virtual void ConnectAnchors(CQelPDiagramVisualContainer* pContainer) {}
    virtual void DisconnectAll(CQelPDiagramVisualContainer* pContainer);
    virtual BOOL BeginInplaceEdit(const CQelPPoint& pt);
    virtual BOOL EndInplaceEdit();
    virtual CWnd* CreateInplaceEdit(const CRect& rect, CQelPDiagramTextDataObject* pText, BOOL& bSetText);
    virtual void DestroyInplaceEdit();
    virtual void AdjustInplaceEditRect(CQelPRect& rect);
    virtual void SetInplaceEditFont();
    virtual BOOL ValidateInplaceEdit();
    virtual BOOL UpdateTextFromInplaceEdit();
    virtual int HitTestText(const CQelPPoint& pt);
    virtual BOOL GetTextRect(int nTextCode, CQelPRect& rect);
    virtual CQelPDiagramTextDataObject* GetTextData(int nTextCode);
    virtual BOOL ReservedQuery(LPARAM) { return TRUE; }
    virtual void ReservedNotify(WPARAM, LPARAM) {}
    // The custom name and properties of the item's designer element
    // ("CUSTOM_NAME", "CUSTOM_PROPS"): the collector asks for them when it has
    // written everything else, the constructor hands them over last. This
    // class keeps them as they came, so that a load and save gives them
    // back; an item of an application's own kind may give them a meaning.
    virtual void GetCustomProperties(CString& strName, CString& strProps) const;
    virtual void SetCustomProperties(const CString& strName, const CString& strProps);

    const CQelPDiagramItemID& GetItemID() const { return m_idItem; }
    void SetItemID(const CQelPDiagramItemID& id) { m_idItem = id; }
    BOOL LookupConnectionPort(UINT nPort, CQelPPoint& pt) const { return m_mapConnectionPorts.Lookup(nPort, pt); }
    int GetConnectionPortCount() const { return (int)m_mapConnectionPorts.GetCount(); }
    CQelPDiagramAnchorPoint GetAnchorForPort(UINT nPort, const CQelPPoint* pPoint = NULL) const;
    const CList<IncidentEdge, IncidentEdge&>& GetIncidentEdges() const { return m_lstEdges; }
    int GetEditedTextCode() const { return m_nEditedText; }
    CWnd* GetInplaceEdit() const { return m_pWndInplace; }

    const CQelPBrush& GetOutlineBrush() const { return m_brOutline; }
    const CQelPBrush& GetFillBrush() const { return m_brFill; }
    const CQelPBrush& GetShadowBrush() const { return m_brShadow; }
    void SetOutlineBrush(const CQelPBrush& br) {
        m_brOutline = br;
        SetDirty(TRUE, FALSE);
    }
    void SetFillBrush(const CQelPBrush& br) {
        m_brFill = br;
        SetDirty(TRUE, FALSE);
    }
    void SetShadowBrush(const CQelPBrush& br) {
        m_brShadow = br;
        SetDirty(TRUE, FALSE);
    }
    double GetThickness() const { return m_dblThickness; }
    void SetThickness(double d) {
        m_dblThickness = d;
        SetDirty(TRUE, FALSE);
    }
    const CQelPStrokeStyle& GetStrokeStyle() const { return m_strokeStyle; }
    void SetStrokeStyle(const CQelPStrokeStyle& style) {
        m_strokeStyle = style;
        SetDirty(TRUE, FALSE);
    }
    // The owner container when it is a diagram container, else NULL.
    CQelPDiagramVisualContainer* GetDiagramContainer() const;

protected:
    // The rectangle less the shift the container applies while painting.
    CQelPRect GetDocumentRect() const;
    // FALSE when a non-zero minimum size is larger than the rectangle.
    BOOL IsAboveMinSize(const CQelPRect& rect) const;

    CQelPDiagramItemID m_idItem;
    CMap<UINT, UINT, CQelPPoint, const CQelPPoint&> m_mapConnectionPorts;
    CList<IncidentEdge, IncidentEdge&> m_lstEdges;
    int m_nEditedText;
    CWnd* m_pWndInplace;
    CFont m_fontInplace;
    CQelPBrush m_brOutline;
    CQelPBrush m_brFill;
    CQelPBrush m_brShadow;
    double m_dblThickness;
    CQelPStrokeStyle m_strokeStyle;
    CString m_strCustomName;   // "CUSTOM_NAME" of the designer element
    CString m_strCustomProps;  // "CUSTOM_PROPS": the element's raw text
};
