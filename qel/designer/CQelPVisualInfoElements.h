// The designer records of diagram items, defined outside the body of
// CQelPVisualInfo (which declares them) and included at the end of
// CQelPVisualInfo.h, so every user of the info sees them.
//
// A diagram element carries the identity of its item, its text labels, its
// brushes and line style; a connector adds the anchors at both ends, the
// curve kind and the two arrow heads. The numbers of kinds (arrow, curve,
// elbow orientation, shape, image alignment) are clamped into their ranges on
// reading; what each number looks like belongs to the diagram objects.
//
// Reading is forgiving: an element without "ITEM_ID" still reads every other
// tag and answers FALSE, and the loader keeps it. Of the data objects only
// text labels ("DataDiagramText") are kept.
#pragma once

class CQelPVisualInfo::XDiagramID {
public:
    XDiagramID() : m_nValue(-1), m_bConnector(FALSE) {}
    virtual ~XDiagramID() {}
    virtual BOOL FromTag(const CString& strTag);
    virtual void ToTag(CString& strTag) const;
    bool operator==(const XDiagramID& o) const { return m_nValue == o.m_nValue && m_bConnector == o.m_bConnector; }

    int m_nValue;       // item number, -1 none
    BOOL m_bConnector;  // the item is a connector
};

// One end point of a connector.
class CQelPVisualInfo::XDiagramAnchorPoint {
public:
    XDiagramAnchorPoint() : m_nConnectionID(0), m_Point(0, 0) {}
    virtual ~XDiagramAnchorPoint() {}
    virtual BOOL FromTag(const CString& strTag);
    virtual void ToTag(CString& strTag) const;

    XDiagramID m_idObject;  // the item the end is connected to
    UINT m_nConnectionID;   // the connection on that item
    CPoint m_Point;         // anchor position, integer units
};

// An arrow head at one end of a connector.
class CQelPVisualInfo::XDiagramArrow {
public:
    XDiagramArrow() : m_nType(0), m_dblLength(11.0), m_dblWidth(3.0) {}
    virtual ~XDiagramArrow() {}
    virtual BOOL FromTag(const CString& strTag);
    virtual void ToTag(CString& strTag) const;

    int m_nType;  // 0..8
    double m_dblLength;
    double m_dblWidth;
    CQelPBrush m_brFill;
    CQelPBrush m_brOutline;
};

// A text label of a diagram item (data name "DataDiagramText").
class CQelPVisualInfo::XDiagramTextData : public CQelPVisualInfo::XData {
public:
    XDiagramTextData();
    BOOL FromTag(const CString& strTag) override;
    void ToTag(CString& strTag) const override;

    CString m_strText;
    CQelPBrush m_brText;
    CQelPTextFormat m_TextFormat;
};

// The base of every diagram item record.
class CQelPVisualInfo::XDiagramElement : public CQelPVisualInfo::XElement {
public:
    explicit XDiagramElement(const CString& strElementName);
    virtual ~XDiagramElement();
    // FALSE when the text has no "ITEM_ID"; the other tags are read anyway.
    BOOL FromTag(const CString& strTag) override;
    void ToTag(CString& strTag) const override;
    void RemoveAllDataObjects();

    XDiagramID m_idItem;
    CArray<XData*, XData*> m_arDataObjects;  // owned; text labels only
    CQelPBrush m_brFill;
    CQelPBrush m_brOutline;
    CQelPBrush m_brShadow;
    double m_dblThickness;
    CQelPStrokeStyle m_StrokeStyle;
    CString m_strCustomName;   // the diagram container creates the item by this name
    CString m_strCustomProps;  // raw text handed to the created item

protected:
    void ReadBlocks(CQelPTagManager& tm) override;
    void ReadValues(CQelPTagManager& tm) override;

    BOOL m_bItemIDRead;  // the last FromTag found "ITEM_ID"

private:
    XDiagramElement(const XDiagramElement&);
    XDiagramElement& operator=(const XDiagramElement&);
};

// The base of every connector record; its outline starts solid grey.
class CQelPVisualInfo::XDiagramElementConnector : public CQelPVisualInfo::XDiagramElement {
public:
    explicit XDiagramElementConnector(const CString& strElementName);
    virtual ~XDiagramElementConnector();
    void ToTag(CString& strTag) const override;
    void RemoveAllAnchors();

    CArray<XDiagramAnchorPoint*, XDiagramAnchorPoint*> m_arAnchors;  // owned
    int m_nCurveType;                                                // 0..1
    XDiagramArrow m_StartArrow;
    XDiagramArrow m_FinishArrow;

protected:
    void ReadBlocks(CQelPTagManager& tm) override;
    void ReadValues(CQelPTagManager& tm) override;
};

class CQelPVisualInfo::XElementDiagramConnector : public CQelPVisualInfo::XDiagramElementConnector {
public:
    XElementDiagramConnector() : XDiagramElementConnector(_T("DiagramConnector")) {}
};

class CQelPVisualInfo::XElementDiagramConnectorShelf : public CQelPVisualInfo::XDiagramElementConnector {
public:
    XElementDiagramConnectorShelf();
    void ToTag(CString& strTag) const override;

    double m_dblOffset;  // not below 0

protected:
    void ReadValues(CQelPTagManager& tm) override;
};

class CQelPVisualInfo::XElementDiagramConnectorElbow : public CQelPVisualInfo::XDiagramElementConnector {
public:
    XElementDiagramConnectorElbow();
    void ToTag(CString& strTag) const override;

    int m_nOrientation;           // 0..2
    CQelPPoint m_ptResizeHandle;  // written as integers, z not written

protected:
    void ReadValues(CQelPTagManager& tm) override;
};

class CQelPVisualInfo::XElementDiagramShape : public CQelPVisualInfo::XDiagramElement {
public:
    XElementDiagramShape();
    void ToTag(CString& strTag) const override;

    int m_nShapeType;  // 0..9

protected:
    explicit XElementDiagramShape(const CString& strElementName);
    void ReadValues(CQelPTagManager& tm) override;
};

class CQelPVisualInfo::XElementDiagramTable : public CQelPVisualInfo::XElementDiagramShape {
public:
    XElementDiagramTable();
    void ToTag(CString& strTag) const override;

    XDiagramTextData m_CaptionData;
    CQelPBrush m_brCaption;
    BOOL m_bCaption;

protected:
    void ReadBlocks(CQelPTagManager& tm) override;
    void ReadValues(CQelPTagManager& tm) override;
};

class CQelPVisualInfo::XElementDiagramImage : public CQelPVisualInfo::XDiagramElement {
public:
    XElementDiagramImage();
    void ToTag(CString& strTag) const override;

    XImage m_Image;
    int m_nAlignHorz;  // 0..3
    int m_nAlignVert;  // 0..3
    BOOL m_bLockAspectRatio;

protected:
    void ReadBlocks(CQelPTagManager& tm) override;
    void ReadValues(CQelPTagManager& tm) override;
};

class CQelPVisualInfo::XElementDiagramCustom : public CQelPVisualInfo::XDiagramElement {
public:
    XElementDiagramCustom() : XDiagramElement(_T("DiagramCustom")) {}
};
