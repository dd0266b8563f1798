// CQelPCircularGaugeImpl: the dial-shaped gauge. A round (or sector-shaped)
// frame, circular scales laid out on arcs, coloured ranges drawn as arc bands,
// pointers that turn with their values, a centre cap, and other gauges
// embedded in it (a text on the dial face, a date box). The knob and the
// analog clock derive from it and replace single drawing steps.
//
// Angles are mathematical degrees (0 right, 90 up, counter-clockwise); a
// scale runs from its start value at its start angle to its finish value at
// its finish angle. The static part (frame, ranges, scales, the static pass of
// embedded gauges) is painted into an image cache and reused until the gauge
// is marked dirty; a value change repaints only the dynamic part (pointers,
// cap). Tick ends, label boxes and the band outlines are cached in the scales
// and ranges until the next reset.
//
// CQelPCircularGaugeScale: a scale with its angles and its tick caches.
// CQelPCircularGaugePointer: a pointer of one of eight shapes.
#pragma once
#include "CQelPGaugeImpl.h"
#include "CQelPImage.h"
#include "CQelPPointsArray.h"
#include "QelGaugeColorScheme.h"

class CQelPCircularGaugeScale : public CQelPGaugeScaleObject {
    DECLARE_DYNCREATE(CQelPCircularGaugeScale)
public:
    CQelPCircularGaugeScale();
    virtual ~CQelPCircularGaugeScale() {}

    void CopyFrom(const CQelPGaugeScaleObject& src) override;
    void ResetShape() override;

    double startAngle;                               // degrees, angle of the start value
    double finishAngle;                              // degrees, angle of the finish value
    BOOL rotateLabels;                               // labels turned along the radius
    BOOL closed;                                     // a full circle: first and last tick coincide
    BOOL drawLastTickMark;                           // closed: draw the last tick, skip the first
    BOOL animationThroughStart;                      // closed: a falling animated value turns on through the start
    CQelPPointsArray outerTickPoints;                // cache: outer end of every tick
    CQelPPointsArray innerTickPoints;                // cache: inner end of every tick
    CArray<CQelPRect, const CQelPRect&> labelRects;  // cache: label box of every major tick
};

class CQelPCircularGaugePointer : public CQelPGaugeDataObject {
    DECLARE_DYNCREATE(CQelPCircularGaugePointer)
public:
    enum Style { Needle = 0, Bar, Arrow, WideArrow, TriangleMarker, BoxMarker, CircleMarker, DiamondMarker };

    CQelPCircularGaugePointer(const CQelPBrush& brFill = CQelPBrush(), const CQelPBrush& brOutline = CQelPBrush(),
                              int nStyle = Needle, double dblSize = 0.0, double dblWidth = 0.0, BOOL bExtraLen = FALSE);
    virtual ~CQelPCircularGaugePointer() {}

    void CopyFrom(const CQelPVisualDataObject& src) override;
    BOOL IsCircle() const override { return style == CircleMarker; }

    double size;    // length as a fraction of the radius; 0: reaches the minor ticks
    double width;   // unscaled width; 0: the style's own width
    BOOL extraLen;  // a tail behind the centre
    int style;      // Style
};

class CQelPCircularGaugeImpl : public CQelPGaugeImpl {
    DECLARE_DYNCREATE(CQelPCircularGaugeImpl)
public:
    CQelPCircularGaugeImpl(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPCircularGaugeImpl();

    // Scales and pointers; a bad index gives the failure value and changes nothing.
    CQelPCircularGaugeScale* GetScale(int nScale) const;
    int AddScale();
    void SetTicksAreaAngles(double dblStartAngle, double dblFinishAngle, int nScale = 0);
    double GetStartAngle(int nScale = 0) const;
    double GetFinishAngle(int nScale = 0) const;
    BOOL IsClosed(int nScale = 0) const;
    BOOL IsDrawLastTickMark(int nScale = 0) const;
    BOOL IsAnimationThroughStart(int nScale = 0) const;
    BOOL IsRotateLabels(int nScale = 0) const;
    void SetRotateLabels(BOOL bSet, int nScale = 0);
    int AddPointer(const CQelPCircularGaugePointer& pointer, int nScale = 0, BOOL bRedraw = FALSE);
    BOOL ModifyPointer(int nIndex, const CQelPCircularGaugePointer& pointer, BOOL bRedraw = FALSE);
    BOOL RemovePointer(int nIndex, BOOL bRedraw = FALSE);
    // Embeds a gauge (position 0 free, 1 top, 2 bottom, 3 left, 4 right); it is
    // placed on the next draw. A size of (0, 0) takes the gauge's default size.
    // The result is that of the scale-ratio update: TRUE when the embedded
    // gauge took a ratio other than its own (its handler was called).
    BOOL AddSubGauge(CQelPGaugeImpl* pGauge, int nPos, const CQelPSize& size = CQelPSize(),
                     const CQelPPoint& ptOffset = CQelPPoint(), BOOL bAutoDestroy = TRUE);
    void RemoveAllSubGauges();
    int GetSubGaugesCount() const { return (int)subGauges.GetSize(); }
    CQelPGaugeImpl* GetSubGauge(int nIndex) const {
        return nIndex >= 0 && nIndex < subGauges.GetSize() ? subGauges[nIndex] : NULL;
    }
    void SetTextFormat(const CQelPTextFormat& textFormat);
    const CQelPTextFormat& GetTextFormat() const { return textFormat; }
    void SetColors(int nTheme);
    const CQelPCircularGaugeColors& GetColors() const { return colors; }
    void SetColors(const CQelPCircularGaugeColors& scheme) {
        colors = scheme;
        SetDirty();
    }
    double GetCapSize() const { return capSize; }
    void SetCapSize(double dblSize) {
        capSize = dblSize;
        SetDirty();
    }
    BOOL IsShapeArea() const { return shapeArea; }
    void SetShapeArea(BOOL bSet) {
        shapeArea = bSet;
        SetDirty();
    }
    BOOL IsScaleOutsideFrame() const { return scaleOutsideFrame; }
    BOOL IsLabelsOutside() const { return labelsOutside; }
    const CQelPImage& GetImageCache() const { return imageCache; }

    // The angle (degrees) of a value; FALSE outside the scale or for a scale
    // whose start equals its finish (the angle is then left as it was).
    BOOL ValueToAngle(double dblValue, double& dblAngle, int nScale = 0) const;
    // The inverse along the scale's sweep: angles compared modulo 360, FALSE
    // for an angle in the gap of the sweep or a scale without extent.
    BOOL AngleToValue(double dblAngle, double& dblValue, int nScale = 0) const;

    // Overrides of the visual object and the gauge base.
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    CWnd* SetOwner(CWnd* pWndOwner, BOOL bRedraw = FALSE) override;
    void SetRect(const CQelPRect& rect, BOOL bRedraw = FALSE) override;
    BOOL SetValue(double dblValue, int nIndex = 0, UINT uiAnimationTime = 0, BOOL bRedraw = FALSE) override;
    void SetDirty(BOOL bSet = TRUE, BOOL bRedraw = FALSE) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    CQelPSize GetMinSize() const override { return CQelPSize(150.0, 150.0); }
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    BOOL OnSetMouseCursor(const CQelPPoint& pt) override;
    void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) override;
    void SetScrollOffset(const CQelPPoint& pt) override;
    void OnChangeVisualManager() override;
    void SetRange(double dblStart, double dblFinish, int nScale = 0) override;
    CQelPSize GetEmbeddedSize(CQelPGraphicsManager* pGM, const CQelPGaugeImpl* pParent) override;
    BOOL LayoutSubGauges(CQelPGraphicsManager* pGM) override;
    // The value under a point (the pointer index names the scale).
    BOOL HitTestValue(const CQelPPoint& pt, double& dblValue, int nPointer, BOOL bStartTracking) override;

    // Drawing steps the knob and the clock replace.
    virtual void OnDrawScale(CQelPGraphicsManager* pGM, int nScale, const CQelPPoint& ptCenter, double dblRadius);
    virtual void OnDrawPointer(CQelPGraphicsManager* pGM, const CQelPPointsArray& points,
                               const CQelPPointsArray& shadowPoints, int nPointer);
    virtual void OnDrawCap(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void OnDrawTickMark(CQelPGraphicsManager* pGM, const CQelPPoint& ptOuter, const CQelPPoint& ptInner,
                                int nStyle, BOOL bMajor, double dblValue, double dblAngle, int nScale,
                                const CQelPBrush& brFill, const CQelPBrush& brOutline);
    virtual BOOL SetClosedRange(double dblStart, double dblFinish, double dblStartAngle, BOOL bDrawLastTickMark = TRUE,
                                BOOL bAnimationThroughStart = TRUE, int nScale = 0);
    virtual void CreatePointerPoints(double dblRadius, CQelPPointsArray& points, int nPointer, BOOL bShadow);
    virtual double GetMaxLabelSize(CQelPGraphicsManager* pGM, int nScale);

    // The angle (radians, in [0, 2 pi)) of a value on a scale, as the ticks
    // and pointers use it; FALSE for a missing scale or one without extent.
    BOOL ValueToRadians(double dblValue, double& dblAngle, int nScale) const;

protected:
    // The gauge rectangle made square about its centre.
    static CQelPRect MakeSquare(const CQelPRect& rect);
    // The band of a range or a scale along the arc; FALSE when a value has no angle.
    BOOL BuildBand(CQelPComplexGeometry& geometry, const CQelPPoint& ptCenter, double R, double dblStart,
                   double dblFinish, double ws, double wf, double dblOffset, int nScale);
    // The sector outline of the shape-area frame (outer or inner variant).
    void BuildShape(CQelPComplexGeometry& geometry, const CQelPPoint& ptCenter, double R, BOOL bOuter);
    // The label box of a tick (ClipSegmentEnd: where the radius meets the box).
    CQelPRect GetLabelRect(CQelPGraphicsManager* pGM, const CString& strLabel, const CQelPTextFormat& tf,
                           const CQelPPoint& ptCenter, const CQelPPoint& ptAnchor, double dblAngle, int nScale);
    void DrawFrame(CQelPGraphicsManager* pGM, CQelPRect rectFrame, const CQelPPoint& ptCenter, double R);
    double GetRatio() const { return GetScaleRatioMid(); }
    double GetFrameWidth() const { return frameSize * GetRatio(); }
    CQelPPoint PointAt(const CQelPPoint& c, double r, double a) const;

    BOOL shapeArea;          // the frame follows the swept sector
    BOOL labelsOutside;      // labels outside the ticks (the knob)
    BOOL scaleOutsideFrame;  // ticks, ranges and labels surround a small frame (the knob)
    double capSize;          // unscaled radius of the centre cap; none at 2 or less
    double labelBand;        // computed: width outside the frame for ticks and labels
    CQelPImage imageCache;   // the static part between paints
    CQelPCircularGaugeColors colors;
    CQelPTextFormat textFormat;  // tick labels
    int labelIndex;              // running index of the label being drawn
    CQelPComplexGeometry frameGeometry;
    CQelPComplexGeometry frameInnerGeometry;
    CArray<CQelPGaugeImpl*, CQelPGaugeImpl*> subGauges;
    BOOL inSetValue;  // a value is being applied: dirty marks are ignored
};
