// CQelPGaugeImpl: the abstract base of every gauge. A visual object that owns
// its scales (value range, step, tick marks, label format, seven brushes), its
// coloured value ranges and, as its data objects, the pointers whose values it
// shows. It maps pointer values to their scale, formats and draws tick-mark
// labels, tracks pointer 0 with the mouse and the keyboard and tells the
// window that owns its owner window about every tracking step through the
// four QelM_ON_GAUGE_*_TRACK messages (sent, so the owner may veto or change
// the value). It draws nothing itself: every concrete gauge implements OnDraw.
//
// CQelPGaugeScaleObject, CQelPGaugeColoredRangeObject: a scale and a coloured
// band over a value interval of one scale; both cache their outline in a
// complex geometry that the drawing gauge rebuilds after ResetShape.
//
// CQelPGaugeDataObject: a pointer (its value, the scale it belongs to and two
// brushes).
//
// The base carries the scale and range model, value mapping, tracking,
// tooltips and the accessible name. The geometric mapping of a point to a
// value (HitTestValue) and the sub-gauge layout belong to the circular and
// linear gauges.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include <math.h>

#include "CQelPBaseVisualObject.h"
#include "CQelPBrush.h"
#include "CQelPGeometry.h"
#include "CQelPTextFormat.h"

class CQelPGaugeImpl;

class CQelPGaugeScaleObject : public CObject {
    DECLARE_DYNCREATE(CQelPGaugeScaleObject)
public:
    CQelPGaugeScaleObject();
    virtual ~CQelPGaugeScaleObject() {}

    virtual CQelPGaugeScaleObject* CreateCopy() const;
    virtual void CopyFrom(const CQelPGaugeScaleObject& src);
    // Drops the cached outline (and whatever a derived scale caches with it).
    virtual void ResetShape();

    // Every how many ticks a major one comes: majorTickMarkStep rounded half
    // away from zero (0: only the first and the last tick are major).
    int GetMajorTickInterval() const;
    // Visits the ticks from start to finish: visit(index, value, major, last).
    // The first and the last tick and every major interval's are major; last
    // is the final tick of an ascending scale. Values are walked in units of
    // 1/dblFactor so that small steps do not drift, with a tolerance so that
    // a last tick reached by rounding counts; a step of 0 or a scale without
    // extent has no ticks.
    template <class Visit>
    void WalkTicks(double dblFactor, Visit visit) const {
        if (step == 0.0 || start == finish) return;
        const double a = start * dblFactor, b = finish * dblFactor;
        const double st = (b > a ? 1.0 : -1.0) * fabs(step) * dblFactor;
        const double eps = fabs(st) * 1e-9;
        const int n = GetMajorTickInterval();
        for (int i = 0;; i++) {
            const double v = a + i * st;
            if (st > 0.0 ? v > b + eps : v < b - eps) break;
            const BOOL bLast = b > a && v + st > b + eps;
            visit(i, v / dblFactor, i == 0 || bLast || (n != 0 && i % n == 0), bLast);
        }
    }

    double start;
    double finish;
    double step;
    double offsetFromFrame;
    CString labelFormat;
    double minorTickMarkSize;
    double majorTickMarkSize;
    double majorTickMarkStep;
    CQelPBrush brFill;
    CQelPBrush brOutline;
    CQelPBrush brText;
    CQelPBrush brTickMarkMajor;
    CQelPBrush brTickMarkMinor;
    CQelPBrush brTickMarkMajorOutline;
    CQelPBrush brTickMarkMinorOutline;
    CQelPComplexGeometry shape;
    int minorTickMarkStyle;
    int majorTickMarkStyle;
    int minorTickMarkPosition;
    CQelPGaugeImpl* owner;
};

class CQelPGaugeColoredRangeObject : public CObject {
    DECLARE_DYNCREATE(CQelPGaugeColoredRangeObject)
public:
    CQelPGaugeColoredRangeObject();
    virtual ~CQelPGaugeColoredRangeObject() {}

    virtual CQelPGaugeColoredRangeObject* CreateCopy() const;
    virtual void CopyFrom(const CQelPGaugeColoredRangeObject& src);
    void ResetShape();

    int scaleIndex;
    double startValue;
    double finishValue;
    CQelPBrush brFill;
    CQelPBrush brOutline;
    CQelPBrush brTickMark;
    CQelPBrush brTickMarkOutline;
    CQelPBrush brText;
    CQelPComplexGeometry shape;
    double startWidth;
    double finishWidth;
    double offsetFromFrame;
    CQelPGaugeImpl* owner;
};

class CQelPGaugeDataObject : public CQelPVisualDataObject {
    DECLARE_DYNCREATE(CQelPGaugeDataObject)
public:
    CQelPGaugeDataObject(double dblValue = 0.0, int nScaleIndex = 0);
    virtual ~CQelPGaugeDataObject() {}

    CQelPVisualDataObject* CreateCopy() const override;
    void CopyFrom(const CQelPVisualDataObject& src) override;
    // Whether the pointer is drawn as an ellipse (centre point and radii
    // point) rather than as a polygon.
    virtual BOOL IsCircle() const { return FALSE; }

    int scaleIndex;
    CQelPBrush brFill;
    CQelPBrush brOutline;
};

// The record whose address is the lParam of the start, track and finish
// notifications. The owner may change value; a non-zero answer takes it back.
struct QelGaugeTrackData {
    UINT message;
    CQelPPoint point;
    double value;
    int pointerIndex;
    CQelPGaugeImpl* gauge;
};

class CQelPGaugeImpl : public CQelPBaseVisualObject {
    DECLARE_DYNAMIC(CQelPGaugeImpl)
    // A circular gauge places, scales and draws the gauges embedded in it.
    friend class CQelPCircularGaugeImpl;

public:
    CQelPGaugeImpl(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPGaugeImpl();

    // Overrides of the visual object.
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    BOOL SetValue(double dblValue, int nIndex = 0, UINT uiAnimationTime = 0, BOOL bRedraw = FALSE) override;
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override = 0;
    CQelPBaseVisualObject* CreateCopy() const override;
    void CopyFrom(const CQelPBaseVisualObject& src) override;
    BOOL OnMouseDown(int nButton, const CQelPPoint& pt) override;
    void OnMouseUp(int nButton, const CQelPPoint& pt) override;
    void OnMouseMove(const CQelPPoint& pt) override;
    void OnCancelMode() override;
    BOOL OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) override;
    BOOL IsCaptured() const override;
    double GetValueRange(int nIndex) override;

    // New virtual operations.
    virtual void SetRange(double dblStart, double dblFinish, int nScale = 0);
    virtual BOOL RemoveScale(int nIndex, BOOL bRedraw = FALSE);
    virtual CQelPSize GetEmbeddedSize(CQelPGraphicsManager* pGM, const CQelPGaugeImpl* pParent) = 0;
    // Places the embedded gauges; TRUE when one of them asks for a new static
    // image. A gauge without embedded gauges has nothing to place.
    virtual BOOL LayoutSubGauges(CQelPGraphicsManager* pGM) { return FALSE; }
    virtual void GetTickMarkLabel(CString& strLabel, const CString& strFormat, double dblValue, int nScale);
    virtual CQelPSize GetTextLabelSize(CQelPGraphicsManager* pGM, const CString& strText, const CQelPTextFormat& tf);
    virtual void OnDrawTickMarkTextLabel(CQelPGraphicsManager* pGM, const CQelPTextFormat& tf, const CQelPRect& rect,
                                         const CString& strLabel, double dblValue, int nScale,
                                         const CQelPBrush& brText);
    // Maps a point to a value of the pointer's scale; the base has no geometry
    // and gives no value.
    virtual BOOL HitTestValue(const CQelPPoint& pt, double& dblValue, int nPointer, BOOL bCheckInside) { return FALSE; }

    int AddColoredRange(double dblStart, double dblFinish, const CQelPBrush& brFill, const CQelPBrush& brOutline,
                        int nScale = 0, double dblStartWidth = 0., double dblFinishWidth = 0.,
                        double dblOffsetFromFrame = 0., const CQelPBrush& brText = CQelPBrush(),
                        const CQelPBrush& brTickMarkOutline = CQelPBrush(), const CQelPBrush& brTickMark = CQelPBrush(),
                        BOOL bRedraw = FALSE);
    int AddColoredRange(CQelPGaugeColoredRangeObject* pRange, BOOL bRedraw = FALSE);
    void RemoveAllColoredRanges(BOOL bRedraw = FALSE);
    void RemoveAllScales(BOOL bRedraw = FALSE);
    CQelPGaugeScaleObject* GetScale(int nIndex) const;
    int GetScalesCount() const { return (int)scales.GetSize(); }
    CQelPGaugeColoredRangeObject* GetColoredRange(int nIndex) const;
    int GetColoredRangesCount() const { return (int)coloredRanges.GetSize(); }
    CQelPGaugeColoredRangeObject* FindColoredRangeForValue(double dblValue, int nScale, DWORD dwFlags) const;
    void ClampValueToScale(double& dblValue, int nScale) const;
    BOOL SendTrackNotification(UINT uiMessage, double& dblValue, const CQelPPoint& pt);
    void SetToolTip(const CString& strToolTip, const CString& strDescription);
    const CString& GetToolTip() const { return toolTip; }
    const CString& GetDescription() const { return description; }
    int GetFrameSize() const { return frameSize; }
    void SetFrameSize(int nSize) {
        frameSize = nSize;
        SetDirty();
    }
    int GetSubGaugePosition() const { return subGaugePosition; }
    void SetSubGaugePosition(int nPos) { subGaugePosition = nPos; }
    const CQelPPoint& GetSubGaugeOffset() const { return subGaugeOffset; }
    void SetSubGaugeOffset(const CQelPPoint& pt) { subGaugeOffset = pt; }
    BOOL IsSubGauge() const { return isSubGauge; }
    int GetTrackedPointer() const { return trackedPointer; }
    const CQelPBrush& GetShadowBrush() const { return brShadow; }

    // Scale accessors; a bad index gives the neutral value or does nothing.
    double GetScaleStart(int nScale = 0) const;
    double GetScaleFinish(int nScale = 0) const;
    double GetScaleStep(int nScale = 0) const;
    void SetScaleStepAbs(double dblStep, int nScale = 0);
    double GetScaleOffsetFromFrame(int nScale = 0) const;
    void SetScaleOffsetFromFrame(double dblOffset, int nScale = 0);
    CString GetScaleLabelFormat(int nScale = 0) const;
    void SetScaleLabelFormat(const CString& strFormat, int nScale = 0);
    double GetScaleMajorTickMarkStep(int nScale = 0) const;
    void SetScaleTickField(double dblMajorStep, int nScale = 0);
    double GetScaleTickMarkSize(BOOL bMajor, int nScale = 0) const;
    void SetScaleTickMarkSize(double dblSize, BOOL bMajor, int nScale = 0);
    int GetScaleTickMarkStyle(BOOL bMajor, int nScale = 0) const;
    void SetScaleTickMarks(int nStyle, BOOL bMajor, double dblSize = -1., int nScale = 0);
    int GetScaleMinorTickMarkPosition(int nScale = 0) const;
    void SetScaleMinorTickMarkPosition(int nPosition, int nScale = 0);
    CQelPBrush GetScaleFillBrush(int nScale = 0) const;
    void SetScaleFillBrush(const CQelPBrush& br, int nScale = 0);
    CQelPBrush GetScaleOutlineBrush(int nScale = 0) const;
    void SetScaleOutlineBrush(const CQelPBrush& br, int nScale = 0);
    CQelPBrush GetScaleTextBrush(int nScale = 0) const;
    void SetScaleTextBrush(const CQelPBrush& br, int nScale = 0);
    CQelPBrush GetScaleTickMarkBrush(BOOL bMajor, int nScale = 0) const;
    void SetScaleTickMarkBrush(const CQelPBrush& br, BOOL bMajor, int nScale = 0);
    CQelPBrush GetScaleTickMarkOutlineBrush(BOOL bMajor, int nScale = 0) const;
    void SetScaleTickMarkOutlineBrush(const CQelPBrush& br, BOOL bMajor, int nScale = 0);

protected:
    // The value-change event of the owner window when accessibility is on.
    void NotifyValueChanged();
    // A label format in the display record's bold font, centred vertically
    // (and horizontally with bCentred).
    static void InitLabelFormat(CQelPTextFormat& tf, BOOL bCentred);
    // The fill and outline of a tick mark at the value: the tick brushes of
    // the coloured range there, where it has them, else the scale's, else
    // the gauge's colours.
    void ChooseTickMarkBrushes(double dblValue, int nScale, const CQelPBrush& brScaleFill,
                               const CQelPBrush& brScaleOutline, const CQelPBrush& brColorFill,
                               const CQelPBrush& brColorOutline, const CQelPBrush*& pFill,
                               const CQelPBrush*& pOutline) const;
    // A tick mark from ptFrom to ptTo: style 0 a line, style 3 a disc midway
    // (radius half of dblSize, a quarter for a minor tick), styles 1, 2 and 4
    // the polygon the gauge shaped for it (nothing when it is empty).
    void DrawTickMarkShape(CQelPGraphicsManager* pGM, const CQelPPoint& ptFrom, const CQelPPoint& ptTo, int nStyle,
                           BOOL bMajor, double dblSize, const CQelPPointsArray& polygon, const CQelPBrush& brFill,
                           const CQelPBrush& brOutline, double dblRatio);
    // A pointer's outline: filled when it has three points or more, its
    // edges drawn, closed from three points on.
    void DrawPointerPolygon(CQelPGraphicsManager* pGM, const CQelPPointsArray& points, const CQelPBrush& brFill,
                            const CQelPBrush& brOutline, double dblRatio);

    int frameSize;
    int subGaugePosition;
    BOOL isSubGauge;
    CQelPPoint subGaugeOffset;
    int trackedPointer;
    CQelPBrush brShadow;
    CString toolTip;
    CString description;
    CArray<CQelPGaugeScaleObject*, CQelPGaugeScaleObject*> scales;
    CArray<CQelPGaugeColoredRangeObject*, CQelPGaugeColoredRangeObject*> coloredRanges;
};
