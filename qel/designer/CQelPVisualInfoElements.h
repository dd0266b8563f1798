// The designer records of diagram items, tiles surfaces, tree maps, tag
// clouds, hosted controls and charts, defined outside the body of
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
//
// Lists of items (tiles, caption buttons, group captions, cloud labels,
// anchors, diagram labels) write every item, one at all its defaults as an
// empty element, so that no item is lost on a save.
#pragma once

#include "CQelPScrollBarColorTheme.h"
#include "QelP_GRID_COLOR_DATA.h"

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

// ---------------------------------------------------------------------------
// Tiles

// The part shared by the caption buttons, group captions and tiles of a tiles
// surface.
class CQelPVisualInfo::XWinUIBaseElement {
public:
    XWinUIBaseElement() : m_bIsVisible(TRUE), m_nViewID(0) {}
    virtual ~XWinUIBaseElement() {}
    virtual BOOL FromTag(const CString& strTag);
    virtual void ToTag(CString& strTag) const;
    // The content of "VIEW" into the three view fields.
    BOOL ViewFromTag(const CString& strTag);
    // "VIEW", nothing at all when the view names no class.
    void ViewToTag(CString& strTag) const;

    CString m_strName;
    CString m_strToolTip;
    CString m_strDescription;
    BOOL m_bIsVisible;
    CQelPColor m_clrText;
    CString m_strRTC;      // the item's run-time class, empty: the default one
    CString m_strViewRTC;  // the view's run-time class, empty: no view
    UINT m_nViewID;
    CString m_strViewText;
    CString m_strCustomProps;  // raw text handed to the created item

protected:
    // The base tags from a manager whose derived tags are already out.
    BOOL BaseFromTag(CQelPTagManager& tm);
};

class CQelPVisualInfo::XWinUICaptionButton : public CQelPVisualInfo::XWinUIBaseElement {
public:
    XWinUICaptionButton() : m_nCommandID(0) {}
    BOOL FromTag(const CString& strTag) override;
    void ToTag(CString& strTag) const override;

    UINT m_nCommandID;
    XImage m_Image;
    CString m_strDescriptionText;
};

class CQelPVisualInfo::XWinUIGroupCaption : public CQelPVisualInfo::XWinUIBaseElement {
public:
    XWinUIGroupCaption() : m_nGroup(-1), m_bIsClickable(FALSE) {}
    BOOL FromTag(const CString& strTag) override;
    void ToTag(CString& strTag) const override;

    int m_nGroup;
    BOOL m_bIsClickable;
    CQelPBrush m_brFill;
    CQelPBrush m_brOutline;
};

class CQelPVisualInfo::XWinUITile : public CQelPVisualInfo::XWinUIBaseElement {
public:
    XWinUITile();
    BOOL FromTag(const CString& strTag) override;
    void ToTag(CString& strTag) const override;

    CString m_strHeader;
    CString m_strText;
    int m_nBadgeNumber;
    int m_nBadgeGlyph;  // -1..9
    int m_nBadgeCustomNumber;
    XImage m_Image;
    BOOL m_bStretchImage;
    int m_nGroup;
    int m_nImportance;
    int m_nType;  // 0..2
    CQelPBrush m_brFill;
    CQelPColor m_clrOutline;
    double m_dblBorderWidth;
};

class CQelPVisualInfo::XElementWinUITiles : public CQelPVisualInfo::XElement {
public:
    XElementWinUITiles();
    virtual ~XElementWinUITiles();
    void ToTag(CString& strTag) const override;
    // From the regular font's height h: |h * 12| + 10 by |h * 10| + 10.
    static CQelPSize GetDefaultSquareSize();
    void RemoveAllItems();

    BOOL m_bIsHorizontalLayout;
    BOOL m_bRoundedShapes;
    BOOL m_bHasNavigationButton;            // set by the collector only, no tag
    CRuntimeClass* m_pRTINavigationButton;  // set by the collector only, no tag
    double m_dblMarginHorz;
    double m_dblMarginVert;
    CQelPSize m_sizeSquare;
    CString m_strCaption;
    double m_dblCaptionHeight;
    CQelPBrush m_brFill;
    CQelPColor m_clrCaption;
    XImage m_BadgeCustomImage;
    BOOL m_bTilesDragAndDrop;
    CArray<XWinUICaptionButton*, XWinUICaptionButton*> m_arCaptionButtons;  // owned
    CArray<XWinUIGroupCaption*, XWinUIGroupCaption*> m_arGroupCaptions;     // owned
    CArray<XWinUITile*, XWinUITile*> m_arTiles;                             // owned

protected:
    void ReadBlocks(CQelPTagManager& tm) override;
    void ReadValues(CQelPTagManager& tm) override;

private:
    XElementWinUITiles(const XElementWinUITiles&);
    XElementWinUITiles& operator=(const XElementWinUITiles&);
};

// Style and colours of window scroll bars; the colours are those of the
// custom-colour scroll-bar style, the last four without tags.
class CQelPVisualInfo::XWinScrollBars {
public:
    XWinScrollBars() : m_nStyle(1) {}
    virtual ~XWinScrollBars() {}
    virtual BOOL FromTag(const CString& strTag);
    virtual void ToTag(CString& strTag) const;

    int m_nStyle;  // 0..4
    CQelPScrollBarColorTheme m_Colors;
};

// ---------------------------------------------------------------------------
// Tree map and tag cloud

// A node or group of a tree map.
class CQelPVisualInfo::XTreeMapData {
public:
    explicit XTreeMapData(const CString& strName)
        : m_strName(strName), m_dblValue(0.0), m_dblMarginHorz(1.0), m_dblMarginVert(1.0) {}
    virtual ~XTreeMapData() {}
    virtual BOOL FromTag(const CString& strTag);
    virtual void ToTag(CString& strTag) const;
    const CString& GetName() const { return m_strName; }

    CString m_strName;  // "TreeMapNode" or "TreeMapGroup"
    double m_dblValue;  // nodes only
    CString m_strLabel;
    CQelPBrush m_brFill;     // groups only
    double m_dblMarginHorz;  // groups only
    double m_dblMarginVert;  // groups only
};

class CQelPVisualInfo::XTreeMapNode : public CQelPVisualInfo::XTreeMapData {
public:
    XTreeMapNode() : XTreeMapData(_T("TreeMapNode")) {}
    BOOL FromTag(const CString& strTag) override;
    void ToTag(CString& strTag) const override;
};

class CQelPVisualInfo::XTreeMapGroup : public CQelPVisualInfo::XTreeMapData {
public:
    XTreeMapGroup();
    virtual ~XTreeMapGroup();
    BOOL FromTag(const CString& strTag) override;
    void ToTag(CString& strTag) const override;
    void RemoveAllChildren();

    CQelPTextFormat m_TextFormat;  // from the regular font, centred, clipped
    CQelPBrush m_brText;
    CArray<XTreeMapData*, XTreeMapData*> m_arChildren;  // owned, nodes and groups

private:
    XTreeMapGroup(const XTreeMapGroup&);
    XTreeMapGroup& operator=(const XTreeMapGroup&);
};

class CQelPVisualInfo::XElementTreeMap : public CQelPVisualInfo::XElement {
public:
    XElementTreeMap() : XElement(_T("TreeMap")), m_nLayoutType(1) {}
    void ToTag(CString& strTag) const override;

    int m_nLayoutType;  // 0..1
    XTreeMapGroup m_Root;

protected:
    void ReadBlocks(CQelPTagManager& tm) override;
    void ReadValues(CQelPTagManager& tm) override;
};

// One label of a tag cloud.
class CQelPVisualInfo::XTagCloudData {
public:
    XTagCloudData() : m_dblValue(0.0) {}
    BOOL FromTag(const CString& strTag);
    void ToTag(CString& strTag) const;

    double m_dblValue;
    CString m_strLabel;
    CQelPBrush m_brFill;
    CQelPColor m_clrText;
    CQelPColor m_clrTextHighlighted;
    CQelPColor m_clrOutline;
};

class CQelPVisualInfo::XElementTagCloud : public CQelPVisualInfo::XElement {
public:
    XElementTagCloud();
    virtual ~XElementTagCloud();
    void ToTag(CString& strTag) const override;
    void RemoveAllData();

    int m_nSortOrder;  // 0..2
    BOOL m_bSortDescending;
    int m_nMaxWeight;
    double m_dblFontSizeStep;
    double m_dblMarginHorz;
    double m_dblMarginVert;
    CQelPTextFormat m_TextFormat;  // the regular font at double height, centred
    CQelPBrush m_brFill;
    CQelPColor m_clrText;
    CQelPColor m_clrTextHighlighted;
    CArray<XTagCloudData*, XTagCloudData*> m_arData;  // owned

protected:
    void ReadBlocks(CQelPTagManager& tm) override;
    void ReadValues(CQelPTagManager& tm) override;

private:
    XElementTagCloud(const XElementTagCloud&);
    XElementTagCloud& operator=(const XElementTagCloud&);
};

// ---------------------------------------------------------------------------
// Hosted controls and charts

// The base of the elements whose objects host a window.
class CQelPVisualInfo::XControlElement : public CQelPVisualInfo::XElement {
public:
    explicit XControlElement(const CString& strElementName) : XElement(strElementName) {}
    void ToTag(CString& strTag) const override;
    virtual BOOL ColorsFromTag(const CString& strTag) = 0;
    virtual void ColorsToTag(CString& strTag) const = 0;

    CQelPTextFormat m_TextFormat;
    CString m_strRTCName;  // the hosted window's class, when not the kind's standard one

protected:
    void ReadBlocks(CQelPTagManager& tm) override;
    void ReadValues(CQelPTagManager& tm) override;
};

class CQelPVisualInfo::XElementControlEdit : public CQelPVisualInfo::XControlElement {
public:
    XElementControlEdit();
    void ToTag(CString& strTag) const override;
    BOOL ColorsFromTag(const CString& strTag) override;
    void ColorsToTag(CString& strTag) const override;

    COLORREF m_clrBackground;
    COLORREF m_clrText;
    COLORREF m_clrPrompt;
    COLORREF m_clrBorder;
    COLORREF m_clrBorderFocused;
    CString m_strText;

protected:
    void ReadValues(CQelPTagManager& tm) override;
};

class CQelPVisualInfo::XElementControlHost : public CQelPVisualInfo::XControlElement {
public:
    XElementControlHost();
    BOOL ColorsFromTag(const CString& strTag) override;
    void ColorsToTag(CString& strTag) const override;

    COLORREF m_clrBackground;
    COLORREF m_clrText;
    COLORREF m_clrBorder;
    COLORREF m_clrHighlighted;
    COLORREF m_clrTextHighlighted;
};

// The header options of a hosted grid.
class CQelPVisualInfo::XGridHeader {
public:
    XGridHeader() : m_bEnable(TRUE), m_bSelectAllMarker(TRUE), m_bDragItems(TRUE), m_dwFlags(0xFFFFFFFF) {}
    BOOL FromTag(const CString& strTag);
    void ToTag(CString& strTag) const;

    BOOL m_bEnable;
    BOOL m_bSelectAllMarker;
    BOOL m_bDragItems;
    DWORD m_dwFlags;
};

class CQelPVisualInfo::XElementControlGrid : public CQelPVisualInfo::XControlElement {
public:
    XElementControlGrid() : XControlElement(_T("ControlGrid")) {}
    void ToTag(CString& strTag) const override;
    BOOL ColorsFromTag(const CString& strTag) override;
    void ColorsToTag(CString& strTag) const override;

    QelP_GRID_COLOR_DATA m_ColorData;
    XGridHeader m_Header;

protected:
    void ReadBlocks(CQelPTagManager& tm) override;
};

class CQelPVisualInfo::XElementChart : public CQelPVisualInfo::XElement {
public:
    XElementChart() : XElement(_T("Chart")), m_nCategory(1), m_nType(1), m_nTheme(0) {}
    void ToTag(CString& strTag) const override;

    int m_nCategory;
    int m_nType;
    int m_nTheme;

protected:
    void ReadValues(CQelPTagManager& tm) override;
};
