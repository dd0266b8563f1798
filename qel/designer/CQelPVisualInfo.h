// CQelPBaseInfo and CQelPVisualInfo: the designer description of a visual
// container and its elements, a UTF-8 tag text read and written with the tag
// manager. The info root holds the container record; element records are
// nested classes, each reading its content text (FromTag) and appending its
// tags to an output string (ToTag). A value is written only when it differs
// from the default its record's constructor sets; a missing or empty tag
// leaves the field at that default.
//
// Reading takes an element's nested blocks out of the text before any scalar
// tag is read (the blocks of the whole record chain, most derived first), so a
// scalar tag is never taken from inside a block: a brush's OPACITY inside
// COLORS is not the element's OPACITY.
//
// This version carries the container, scroll-bar, data and image records, the
// records of the gauge base, the five static elements (frame, text indicator,
// colour indicator, image, switch), the circular, knob, clock, linear and
// numeric gauges with their scales, ranges and pointers, and those of
// diagrams, tiles, tree maps, tag clouds, hosted controls and charts.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "CQelPBrush.h"
#include "CQelPColor.h"
#include "CQelPNumericIndicatorImpl.h"
#include "CQelPPoint.h"
#include "CQelPSize.h"
#include "CQelPStrokeStyle.h"
#include "CQelPTextFormat.h"
#include "CQelPVisualScrollBar.h"
#include "QelGaugeColorScheme.h"
#include "QelStaticGaugeColors.h"

class CQelPTagManager;

class CQelPBaseInfo {
public:
    // The base of records that carry an element name.
    class XBase {
    public:
        explicit XBase(const CString& strElementName) : m_strElementName(strElementName) {}
        virtual ~XBase() {}
        virtual BOOL FromTag(const CString& strTag) = 0;
        virtual void ToTag(CString& strTag) const;
        const CString& GetElementName() const { return m_strElementName; }

    protected:
        CString m_strElementName;
    };

    // An identifier: a name and a number.
    class XID {
    public:
        XID() : m_Value(0) {}
        BOOL FromTag(const CString& strTag);
        void ToTag(CString& strTag) const;
        BOOL IsEmpty() const { return m_Name.IsEmpty() && m_Value == 0; }
        bool operator==(const XID& o) const { return m_Name == o.m_Name && m_Value == o.m_Value; }

        CString m_Name;
        UINT m_Value;
    };

    CQelPBaseInfo(DWORD dwVersion, DWORD dwFlags) : m_dwVersion(dwVersion), m_dwReserved(0), m_dwFlags(dwFlags) {}
    virtual BOOL FromTag(const CString& strTag) = 0;
    virtual void ToTag(CString& strTag) const = 0;
    virtual ~CQelPBaseInfo() {}

    DWORD GetVersion() const { return m_dwVersion; }
    void SetVersion(DWORD dw) { m_dwVersion = dw; }
    DWORD GetFlags() const { return m_dwFlags; }
    void SetFlags(DWORD dw) { m_dwFlags = dw; }

protected:
    DWORD m_dwVersion;
    DWORD m_dwReserved;  // cleared; kept for the record's layout
    DWORD m_dwFlags;     // set by the loader that fills the info
};

class CQelPVisualInfo : public CQelPBaseInfo {
public:
    // The base of every visual element.
    class XElement : public CQelPBaseInfo::XBase {
    public:
        explicit XElement(const CString& strElementName);
        virtual ~XElement() {}
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        XID m_ID;
        CRect m_Rect;
        BOOL m_bIsVisible;
        BOOL m_bIsEnabled;
        BOOL m_bIsAutoDestroy;

    protected:
        // The two reading phases of FromTag: every record first takes its own
        // nested blocks out (then its base's), then reads its scalar tags
        // (then its base's).
        virtual void ReadBlocks(CQelPTagManager& tm);
        virtual void ReadValues(CQelPTagManager& tm);
    };

    class XScrollBars {
    public:
        XScrollBars();
        virtual ~XScrollBars() {}
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        BOOL m_bEnable;
        int m_nStyle;
        CQelPVisualScrollBarColorTheme m_ColorTheme;
    };

    class XData {
    public:
        explicit XData(const CString& strDataName) : m_strDataName(strDataName), m_dblValue(0.0) {}
        virtual ~XData() {}
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;
        const CString& GetDataName() const { return m_strDataName; }

        CString m_strDataName;
        double m_dblValue;
    };

    class XImage {
    public:
        XImage();
        virtual ~XImage() {}
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        XID m_ID;
        CString m_strType;
        CString m_strPath;
        CSize m_sizeIcon;
        BOOL m_bAlphaIcon;
        BOOL m_bIgnoreAlphaBitmap;
        BOOL m_bMapTo3D;
        double m_dblLightRatio;
        CQelPColor m_clrTheme;
        CQelPSize m_sizeDest;
    };

    class XContainer : public CQelPBaseInfo::XBase {
    public:
        XContainer();
        virtual ~XContainer();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;
        void RemoveAllElements();

        BOOL m_bDrawDynamicObjectsOnTop;
        CRect m_Rect;
        CQelPBrush m_brFill;
        CQelPBrush m_brOutline;
        XScrollBars m_ScrollBars;
        CArray<XElement*, XElement*> m_arElements;
    };

    // Records of diagram items, tiles, tree maps, tag clouds, hosted
    // controls and charts, defined in CQelPVisualInfoElements.h.
    class XDiagramID;
    class XDiagramAnchorPoint;
    class XDiagramArrow;
    class XDiagramTextData;
    class XDiagramElement;
    class XDiagramElementConnector;
    class XElementDiagramConnector;
    class XElementDiagramConnectorShelf;
    class XElementDiagramConnectorElbow;
    class XElementDiagramShape;
    class XElementDiagramTable;
    class XElementDiagramImage;
    class XElementDiagramCustom;
    class XWinUIBaseElement;
    class XWinUICaptionButton;
    class XWinUIGroupCaption;
    class XWinUITile;
    class XElementWinUITiles;
    class XWinScrollBars;
    class XTreeMapData;
    class XTreeMapNode;
    class XTreeMapGroup;
    class XElementTreeMap;
    class XTagCloudData;
    class XElementTagCloud;
    class XControlElement;
    class XElementControlEdit;
    class XElementControlHost;
    class XGridHeader;
    class XElementControlGrid;
    class XElementChart;

    // A scale of a gauge (an item of the circular and linear scale lists).
    class XGaugeScale {
    public:
        XGaugeScale();
        virtual ~XGaugeScale() {}
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        double m_dblStart;
        double m_dblFinish;
        double m_dblStep;
        double m_dblOffsetFromFrame;
        CString m_strLabelFormat;
        double m_dblMajorTickMarkStep;
        double m_dblMinorTickMarkSize;
        double m_dblMajorTickMarkSize;
        int m_nMinorTickMarkStyle;
        int m_nMajorTickMarkStyle;
        int m_nMinorTickMarkPosition;
        CQelPBrush m_brFill;
        CQelPBrush m_brOutline;
        CQelPBrush m_brText;
        CQelPBrush m_brTickMarkMinor;
        CQelPBrush m_brTickMarkMinorOutline;
        CQelPBrush m_brTickMarkMajor;
        CQelPBrush m_brTickMarkMajorOutline;
    };

    // A coloured range of a gauge.
    class XGaugeColoredRange {
    public:
        XGaugeColoredRange();
        virtual ~XGaugeColoredRange() {}
        virtual BOOL FromTag(const CString& strTag);
        virtual void ToTag(CString& strTag) const;

        int m_nScaleIndex;
        double m_dblStartValue;
        double m_dblFinishValue;
        double m_dblStartWidth;
        double m_dblFinishWidth;
        double m_dblOffsetFromFrame;
        CQelPBrush m_brFill;
        CQelPBrush m_brOutline;
        CQelPBrush m_brTickMark;
        CQelPBrush m_brTickMarkOutline;
        CQelPBrush m_brText;
    };

    // The data of a gauge pointer.
    class XGaugeData : public XData {
    public:
        explicit XGaugeData(const CString& strDataName);
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        int m_nScaleIndex;
        CQelPBrush m_brFill;
        CQelPBrush m_brOutline;
    };

    class XGaugeElement : public XElement {
    public:
        explicit XGaugeElement(const CString& strElementName);
        virtual ~XGaugeElement();
        void ToTag(CString& strTag) const override;
        virtual BOOL ColorsFromTag(const CString& strTag) = 0;
        virtual void ColorsToTag(CString& strTag) const = 0;

        int m_nFrameSize;
        int m_nPos;
        CPoint m_ptOffset;
        BOOL m_bIsInteractive;
        CString m_strToolTip;
        CString m_strDescription;
        CArray<XGaugeScale*, XGaugeScale*> m_arScales;
        CArray<XGaugeColoredRange*, XGaugeColoredRange*> m_arRanges;

    protected:
        void ReadBlocks(CQelPTagManager& tm) override;
        void ReadValues(CQelPTagManager& tm) override;
        // The gauge tags after the element tags; a frame writes its own
        // FRAME_SIZE in place of the gauge's.
        void GaugeToTag(CString& strTag, BOOL bFrameSize) const;
    };

    class XStaticGaugeElement : public XGaugeElement {
    public:
        XStaticGaugeElement(const CString& strElementName, DWORD dwDefaultDrawFlags);
        void ToTag(CString& strTag) const override;

        CQelPBrush m_brFill;
        CQelPBrush m_brOutline;
        double m_dblOpacity;
        DWORD m_dwDrawFlags;

    protected:
        void ReadBlocks(CQelPTagManager& tm) override;
        void ReadValues(CQelPTagManager& tm) override;
        void StaticToTag(CString& strTag, BOOL bFrameSize) const;
    };

    class XElementFrame : public XStaticGaugeElement {
    public:
        XElementFrame();
        void ToTag(CString& strTag) const override;
        BOOL ColorsFromTag(const CString&) override { return TRUE; }
        void ColorsToTag(CString&) const override {}

        CQelPStrokeStyle m_StrokeStyle;
        double m_dblFrameSize;
        double m_dblRadius;

    protected:
        void ReadBlocks(CQelPTagManager& tm) override;
        void ReadValues(CQelPTagManager& tm) override;
    };

    class XElementText : public XStaticGaugeElement {
    public:
        XElementText();
        void ToTag(CString& strTag) const override;
        BOOL ColorsFromTag(const CString& strTag) override;
        void ColorsToTag(CString& strTag) const override;

        CString m_strText;
        CQelPTextFormat m_TextFormat;
        CQelPBrush m_brText;

    protected:
        void ReadBlocks(CQelPTagManager& tm) override;
        void ReadValues(CQelPTagManager& tm) override;
    };

    class XElementColor : public XStaticGaugeElement {
    public:
        XElementColor();
        void ToTag(CString& strTag) const override;
        BOOL ColorsFromTag(const CString& strTag) override;
        void ColorsToTag(CString& strTag) const override;

        int m_nStyle;
        BOOL m_bStretched;
        CQelPColorIndicatorColors m_Colors;

    protected:
        void ReadValues(CQelPTagManager& tm) override;
    };

    class XElementImage : public XStaticGaugeElement {
    public:
        XElementImage();
        void ToTag(CString& strTag) const override;
        BOOL ColorsFromTag(const CString&) override { return TRUE; }
        void ColorsToTag(CString&) const override {}

        XImage m_Image;
        int m_nAlignHorz;
        int m_nAlignVert;
        BOOL m_bLockAspectRatio;

    protected:
        void ReadBlocks(CQelPTagManager& tm) override;
        void ReadValues(CQelPTagManager& tm) override;
    };

    class XElementSwitch : public XStaticGaugeElement {
    public:
        XElementSwitch();
        void ToTag(CString& strTag) const override;
        BOOL ColorsFromTag(const CString& strTag) override;
        void ColorsToTag(CString& strTag) const override;

        int m_nStyle;
        CQelPTextFormat m_TextFormat;
        CString m_strLabelOff;
        CString m_strLabelOn;
        BOOL m_bDrawTextLabels;
        BOOL m_bValue;
        CQelPSwitchColors m_Colors;

    protected:
        void ReadBlocks(CQelPTagManager& tm) override;
        void ReadValues(CQelPTagManager& tm) override;
    };

    // ---- circular, linear and numeric gauges ------------------------------------

    // A scale of a circular gauge. A closed scale's finish angle is always its
    // start angle - 360 after reading.
    class XCircularScale : public XGaugeScale {
    public:
        XCircularScale();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        double m_dblStartAngle;
        double m_dblFinishAngle;
        BOOL m_bRotateLabels;
        BOOL m_bIsClosed;
        BOOL m_bDrawLastTickMark;
        BOOL m_bAnimationThroughStart;
    };

    class XCircularColoredRange : public XGaugeColoredRange {};

    // "PointerCircular".
    class XCircularPointer : public XGaugeData {
    public:
        XCircularPointer();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        double m_dblSize;  // 0..1
        double m_dblWidth;
        BOOL m_bExtraLen;
        int m_nStyle;  // 0..7
    };

    // "PointerKnob".
    class XKnobPointer : public XGaugeData {
    public:
        XKnobPointer();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        double m_dblOffsetFromCenter;
        double m_dblWidth;
        int m_nStyle;  // 0..2
    };

    // "CircularGauge", and the base of "Knob" and "AnalogClock". It owns its
    // pointer and sub-element records.
    class XElementCircular : public XGaugeElement {
    public:
        XElementCircular();
        virtual ~XElementCircular();
        void ToTag(CString& strTag) const override;
        BOOL ColorsFromTag(const CString& strTag) override;
        void ColorsToTag(CString& strTag) const override;

        CQelPCircularGaugeColors m_Colors;
        CQelPTextFormat m_TextFormat;
        double m_dblCapSize;
        BOOL m_bShapeArea;
        CArray<XData*, XData*> m_arPointers;
        CArray<XGaugeElement*, XGaugeElement*> m_arSubElements;

    protected:
        explicit XElementCircular(const CString& strElementName);
        void ReadBlocks(CQelPTagManager& tm) override;
        void ReadValues(CQelPTagManager& tm) override;
    };

    class XElementKnob : public XElementCircular {
    public:
        XElementKnob();
    };

    class XElementAnalogClock : public XElementCircular {
    public:
        XElementAnalogClock();
        void ToTag(CString& strTag) const override;

        int m_nDateIndex;  // sub-element that shows the day, -1 none

    protected:
        void ReadValues(CQelPTagManager& tm) override;
    };

    class XLinearScale : public XGaugeScale {};
    class XLinearColoredRange : public XGaugeColoredRange {};

    // "PointerLinear".
    class XLinearPointer : public XGaugeData {
    public:
        XLinearPointer();
        BOOL FromTag(const CString& strTag) override;
        void ToTag(CString& strTag) const override;

        double m_dblSize;  // 0..1
        double m_dblWidth;
        int m_nStyle;     // 0..4
        int m_nPosition;  // 0..2
    };

    // "LinearGauge"; it owns its pointer records.
    class XElementLinear : public XGaugeElement {
    public:
        XElementLinear();
        virtual ~XElementLinear();
        void ToTag(CString& strTag) const override;
        BOOL ColorsFromTag(const CString& strTag) override;
        void ColorsToTag(CString& strTag) const override;

        CQelPLinearGaugeColors m_Colors;
        CQelPTextFormat m_TextFormat;
        BOOL m_bIsVertical;
        CArray<XData*, XData*> m_arPointers;

    protected:
        void ReadBlocks(CQelPTagManager& tm) override;
        void ReadValues(CQelPTagManager& tm) override;
    };

    // "NumericIndicator". The separator width, its brush and the text format
    // belong to the text style (0) only.
    class XElementNumeric : public XGaugeElement {
    public:
        XElementNumeric();
        void ToTag(CString& strTag) const override;
        BOOL ColorsFromTag(const CString& strTag) override;
        void ColorsToTag(CString& strTag) const override;

        CQelPNumericIndicatorColors m_Colors;
        CQelPTextFormat m_TextFormat;
        int m_nStyle;  // 0..1
        int m_nCells;
        int m_nDecimals;
        int m_nSeparatorWidth;
        BOOL m_bDrawSign;
        BOOL m_bDrawDecimalPoint;
        BOOL m_bDrawLeadingZeros;
        double m_dblValue;

    protected:
        void ReadBlocks(CQelPTagManager& tm) override;
        void ReadValues(CQelPTagManager& tm) override;

        CQelPTextFormat m_TextFormatRead;  // the text format of the text being read
    };

    CQelPVisualInfo();
    virtual ~CQelPVisualInfo() {}
    BOOL FromTag(const CString& strTag) override;
    void ToTag(CString& strTag) const override;

    const XContainer& GetContainer() const { return m_Container; }
    XContainer& GetContainer() { return m_Container; }

protected:
    XContainer m_Container;
};

// Element factories: one name table each (names compared exactly). The caller
// owns the record. A name that no row knows gives null.
CQelPVisualInfo::XElement* CreateElement(const CString& strName);
CQelPVisualInfo::XElement* CreateGaugeElement(const CString& strName);
CQelPVisualInfo::XElement* CreateDiagramElement(const CString& strName);
CQelPVisualInfo::XElement* CreateControlElement(const CString& strName);
// Reads "ELEMENT_NAME" from the text, creates the record with the factory and
// lets it read the same text; null for an empty or unknown name.
CQelPVisualInfo::XElement* CreateFromTag(const CString& strTag,
                                         CQelPVisualInfo::XElement* (*pfnFactory)(const CString&));
CQelPVisualInfo::XElement* CreateElementFromTag(const CString& strTag);
CQelPVisualInfo::XData* CreateData(const CString& strName);
// Reads "DATA_NAME" and proceeds like CreateFromTag with CreateData.
CQelPVisualInfo::XData* CreateDataFromTag(const CString& strTag);
// "TreeMapNode" and "TreeMapGroup"; null for any other name.
CQelPVisualInfo::XTreeMapData* CreateTreeMapData(const CString& strName);
// Reads "NAME" and proceeds like CreateFromTag with CreateTreeMapData.
CQelPVisualInfo::XTreeMapData* CreateTreeMapDataFromTag(const CString& strTag);

#include "CQelPVisualInfoElements.h"
