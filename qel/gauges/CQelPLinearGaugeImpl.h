// CQelPLinearGaugeImpl: a gauge whose scales are straight, horizontal (values
// grow to the right) or vertical (values grow upward). It draws a frame,
// coloured value bands, for every scale an optional band, tick marks and
// labels, and one pointer per data object. The static layer (frame, ranges,
// scales) is cached in an image; pointers are drawn on top, so a value change
// leaves the cache valid.
//
// Tick values are walked in steps scaled by a precision factor (a power of
// ten from the step) so that small steps do not drift; a step of 0 has no
// ticks. Value mapping uses the labels extent of the last static drawing.
//
// CQelPLinearGaugePointer: a pointer of one of five shapes.
#pragma once
#include "CQelPGaugeImpl.h"
#include "CQelPImage.h"
#include "QelGaugeColorScheme.h"

class CQelPLinearGaugePointer : public CQelPGaugeDataObject {
    DECLARE_DYNCREATE(CQelPLinearGaugePointer)
public:
    enum Style { Triangle = 0, Rectangle, Circle, Diamond, TriangleInverted };
    enum Position { AtScale = 0, Centered, FarSide };

    CQelPLinearGaugePointer(const CQelPBrush& brFill = CQelPBrush(), const CQelPBrush& brOutline = CQelPBrush(),
                            int nStyle = Triangle, double dblSize = 0.0, double dblWidth = 0.0,
                            int nPosition = AtScale);
    virtual ~CQelPLinearGaugePointer() {}

    void CopyFrom(const CQelPVisualDataObject& src) override;
    BOOL IsCircle() const override { return style == Circle; }

    double size;   // length as a fraction of the default length (above 1 counts as 1; 0 default)
    double width;  // unscaled width; 0: as wide as the pointer is long
    int style;     // Style
    int position;  // Position of a pointer shorter than the default
};

class CQelPLinearGaugeImpl : public CQelPGaugeImpl {
    DECLARE_DYNCREATE(CQelPLinearGaugeImpl)
public:
    CQelPLinearGaugeImpl(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPLinearGaugeImpl() {}

    int AddScale();
    // -1 when the scale does not exist.
    int AddPointer(const CQelPGaugeDataObject& pointer, int nScale = 0, BOOL bRedraw = FALSE);
    void SetColors(int nStyle);
    const CQelPLinearGaugeColors& GetColors() const { return colors; }
    void SetColors(const CQelPLinearGaugeColors& scheme) {
        colors = scheme;
        SetDirty();
    }
    void SetTextFormat(const CQelPTextFormat& tf);
    const CQelPTextFormat& GetTextFormat() const { return textFormat; }
    void SetVerticalOrientation(BOOL bVertical);
    BOOL IsVerticalOrientation() const { return isVertical; }
    const CQelPImage& GetImageCache() const { return imageCache; }
    // The point of a value on the scale's base line; FALSE outside the scale.
    BOOL ValueToPoint(double dblValue, CQelPPoint& pt, int nScale = 0) const;
    // 10 to the power of the rounded log10 of max(1, 1/|step|); 1 for step 0.
    double GetPrecisionFactor(int nScale) const;
    // The outline points of a pointer (the shadow's moved by two pixels).
    void GetPointerShape(int nPointer, CQelPPointsArray& points, BOOL bShadow);

    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    BOOL SetValue(double dblValue, int nIndex = 0, UINT uiAnimationTime = 0, BOOL bRedraw = FALSE) override;
    void SetDirty(BOOL bSet = TRUE, BOOL bRedraw = FALSE) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    BOOL OnSetMouseCursor(const CQelPPoint& pt) override;
    void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) override;
    void OnChangeVisualManager() override;
    CQelPSize GetEmbeddedSize(CQelPGraphicsManager* pGM, const CQelPGaugeImpl* pParent) override {
        return GetDefaultSize();
    }
    CQelPSize GetDefaultSize() const;
    BOOL HitTestValue(const CQelPPoint& pt, double& dblValue, int nScale, BOOL bCheckInside) override;

    virtual void DrawScale(CQelPGraphicsManager* pGM, int nScale);
    virtual void DrawPointer(CQelPGraphicsManager* pGM, const CQelPPointsArray& points,
                             const CQelPPointsArray& shadowPoints, int nPointer);
    virtual void DrawTickMark(CQelPGraphicsManager* pGM, const CQelPPoint& ptFrom, const CQelPPoint& ptTo, int nStyle,
                              BOOL bMajor, double dblValue, int nScale, const CQelPBrush& brFill,
                              const CQelPBrush& brOutline);

protected:
    double GetRatio() const { return GetScaleRatioMid(); }
    // The insets of the scale area along and across the scale.
    void GetInsets(const CQelPGaugeScaleObject* pScale, double& ix, double& iy) const;
    // Fills and outlines the band between two values; FALSE when a value has no point.
    BOOL DrawRangeShape(CQelPGraphicsManager* pGM, double dblStart, double dblFinish, double ws, double wf,
                        double dblOffset, int nScale, const CQelPBrush& brFill, const CQelPBrush& brOutline);
    void UpdateLabelsExtent(CQelPGraphicsManager* pGM);

    CQelPImage imageCache;  // the static layer between paints
    CQelPLinearGaugeColors colors;
    CQelPTextFormat textFormat;  // tick labels
    BOOL inSetValue;             // a value is being applied: dirty marks are ignored
    double labelsWidth;          // largest tick label, set by the static drawing
    double labelsHeight;
    double widestRange;  // largest coloured-range width in pixels, set by the static drawing
    BOOL isVertical;
};
