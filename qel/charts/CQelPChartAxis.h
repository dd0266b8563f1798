// CQelPChartAxis: one axis of a chart: its range and scale (automatic, fixed,
// logarithmic, date-time, indexed), major and minor units, labels, tick marks
// and grid lines, scale breaks, zoom and scroll state with the optional scroll
// bar, and its geometry in the plot area. The chart keeps its axes in an array
// indexed by the axis id; series bind to them.
//
// This class carries the axis' data model: every member with its defaults
// (ResetToDefaults, ClearScaleState), the position and orientation setters and
// the option queries and setters that need neither a chart nor its series;
// the index mode, the values-between-ticks setter and the data range reset
// and widening the series use; visibility by use; the scale calculation (data
// range, interval count, nice step, major unit, scale range, label size,
// label format and text); the value mapping (linear, logarithmic, fixed
// interval, through scale parts); the 2-D geometry (line, crossing, label
// area, plot room, title, bounds) and hit test; the 3-D line on the
// diagram's box, points, grid lines and label rectangles; zoom, scroll, the
// scroll bar thumb and splitting; scale breaks; the drawing of ticks, grid
// lines, labels, stripes, the scroll bar, breaks, the 3-D title and walls
// (CQelPChartAxisDraw.cpp). With scale breaks the ticks, grid lines, labels
// and stripes walk the scale part by part, each part in its own units.
//
// Positions: 0 left, 1 bottom, 2 right, 3 top, 4 depth, 5 second depth;
// 2, 3 and 5 are on the opposite side.
#pragma once
#include <afx.h>
#include <afxtempl.h>

#include <float.h>

#include "CQelPBrush.h"
#include "CQelPChartAxisScaleBreak.h"
#include "CQelPChartAxisScalePart.h"
#include "CQelPPoint.h"
#include "CQelPPointsArray.h"
#include "CQelPRect.h"
#include "QelPChartFormatArea.h"
#include "QelPChartFormatLabel.h"
#include "QelPChartFormatLine.h"

class CQelPChartSide3D;
class CQelPEngine3D;
class CQelPChartSeries;
class CQelPChartVisualObject;
struct ChartHitInfo;
class CQelPGraphicsManager;

class CQelPChartAxis : public CObject {
    DECLARE_DYNCREATE(CQelPChartAxis)

public:
    enum Position {
        PositionNone = -1,
        PositionLeft = 0,
        PositionBottom = 1,
        PositionRight = 2,
        PositionTop = 3,
        PositionDepth = 4,
        PositionDepth2 = 5,
    };
    enum TickMark { TickNone = 0, TickInside = 1, TickOutside = 2, TickCross = 3 };
    enum LabelPosition { LabelsNone = 0, LabelsNextToAxis = 1, LabelsHigh = 2, LabelsLow = 3 };
    enum Crossing {
        CrossAuto = 0,
        CrossMaximum = 1,
        CrossMinimum = 2,
        CrossCustom = 3,
        CrossMinimumOrEnd = 4,  // the minimum on positions 0, 1, 4; the end point on 2, 3, 5 (3-D charts)
        CrossPlotEdge = 5,
    };
    // Axis ids above this one were added to the chart past its built-in axes.
    enum { LastBuiltInAxisId = 10 };
    // The chart's hit kinds an axis answers.
    enum HitKind {
        HitAxis = 0x4,
        HitGridLine = 0x8,
        HitAxisTitle = 0x80,
        HitScrollBand = 0x800,
        HitScrollThumb = 0x1000,
        HitSplitter = 0x2000,
        HitScaleBreak = 0x8000,
    };

    CQelPChartAxis();
    CQelPChartAxis(int nAxisId, int nPosition, CQelPChartVisualObject* pChart);
    virtual ~CQelPChartAxis();

    // --- virtual operations, in slot order -------------------------------------
    virtual void ResetToDefaults();
    // FALSE without a chart or when hidden; TRUE when always visible; else
    // IsUsedBySeries.
    virtual BOOL IsAxisVisible() const;
    // A visible series with points, a formula or virtual values binds the
    // axis and its implementation draws against axes.
    virtual BOOL IsUsedBySeries() const;
    virtual void ClearScaleState();
    // The orientation setter with the inverse of IsVertical.
    virtual void ToggleOrientation();
    // The axis parts a point hits (mask of the chart's hit kinds); the hit
    // code, axis id, sub-part and distance go into the result.
    virtual BOOL HitTest(const CQelPPoint& pt, ChartHitInfo& hit, UINT nMask) const;
    // A point inside a major (index3 1) or minor (index3 0) grid hit
    // rectangle.
    virtual BOOL HitTestGridLines(const CQelPPoint& pt, ChartHitInfo& hit) const;
    // The point lies on the axis bounds with ticks, edges included.
    virtual BOOL HitTestAxisLine(const CQelPPoint& pt) const;
    // The labels are shown and the point lies in the label area.
    virtual BOOL HitTestLabelArea(const CQelPPoint& pt) const;
    // The rectangle of the line, with the ticks, the labels and the scroll
    // bar as asked.
    virtual void GetAxisBounds(CQelPRect& rect, BOOL bLabels, BOOL bTicks, BOOL bScrollBar) const;
    virtual BOOL IsVertical() const { return m_bIsVertical; }
    virtual BOOL IsLogarithmic() const { return m_bLogScale; }
    // Into the title and labels formats and the three line formats.
    virtual void SetScaleRatio(const CQelPSize& ratio);
    // Moves the plot rectangle's edge inward where the labels (and the
    // scroll bar) need more room than lies between it and the outer one.
    virtual void AdjustPlotArea(CQelPRect& rectPlot, const CQelPRect& rectOuter);
    // Interval count, major and minor unit and scale range from the data
    // range; hint -1 is automatic. The graphics manager measures labels.
    virtual void CalcMajorUnit(CQelPGraphicsManager* pGM, int nHint = -1);
    // The scale range from the data range, the major unit and the interval
    // count; away from zero keeps a range far from 0 off 0; b is the margin
    // factor the maximum must reach.
    virtual void CalcScaleRange(BOOL bAwayFromZero, double b);
    // The largest label of the scale, with the labels format's margins.
    virtual void CalcLabelSize(CQelPGraphicsManager* pGM);
    // The extent of the line along the axis: the plot rectangle less the
    // split offsets, or the counterpart's extent on the opposite side.
    virtual void CalcAxisExtent(const CQelPRect& rectPlot);
    // The line in the plot rectangle, crossing the cross axis where the
    // crossing mode says, past the counterpart's labels on the opposite
    // side; the scroll bar band beside it. Remember keeps the previous line
    // to see a move.
    virtual void CalcAxisLine(const CQelPRect& rectPlot, BOOL bRemember);
    // The rectangle of the labels beside the line.
    virtual void CalcLabelArea(const CQelPRect& rectPlot);
    // The data range of the bound series (or the chart's range hook, or in
    // index mode the index series' indexes); without bound series the scale
    // of the counterpart axis is mirrored and FALSE answered.
    virtual BOOL CalcDataRange();
    // The title rectangle beside the plot (2-D), taking its room from the
    // plot rectangle unless keep is set.
    virtual void CalcTitleRect(CQelPGraphicsManager* pGM, CQelPRect& rectPlot, const CQelPRect& rectOuter, BOOL bKeep);
    // The printf format of a value's label: the label format when set, else
    // automatic.
    virtual void GetLabelFormat(CString& strFormat, double dblValue) const;
    // The value in its label format; a format with anything but one floating
    // conversion is replaced by "%.9G".
    virtual void FormatValue(double dblValue, CString& strText) const;
    // The label of a value: indexes show the index series' X values, dates
    // their date, display units divide, near-zero values read 0.
    virtual void GetLabelText(double dblValue, CString& strText) const;
    // Hook at the end of CalcLabelArea.
    virtual void OnCalcLabelArea(CQelPRect& rectLabels, const CQelPRect& rectPlot,
                                 const QelPChartFormatLabel& labelsFormat) {}
    // The value of the cross axis this axis crosses at (bScreen: that
    // value's position on the cross axis).
    virtual double GetCrossingValue(BOOL bScreen) const;
    // Pixel position of a value along the axis (y on a vertical axis, else
    // x): nb leaves out the half step of values between ticks; lg takes the
    // logarithm of the value on a logarithmic axis.
    virtual double ValueToPosition(double dblValue, BOOL bNoBetweenTicks = FALSE, BOOL bLogValue = TRUE) const;
    // The value at a point: rounding 0 none, 1 down to the major unit, 2 to
    // the next major unit, 3 to the nearest minimal major unit.
    virtual double PositionToValue(const CQelPPoint& pt, int nRounding = 0) const;
    // The value of the scroll range at a point of the scroll bar, which
    // runs along the whole line: linear, no logarithm; 0 for an empty scroll
    // range and PositionToValue while an end of the range is unlimited. In
    // index mode or with rounding 1 the offset is truncated to the major
    // unit; another non-zero rounding raises it to the next unit.
    virtual double ScrollPositionToValue(const CQelPPoint& pt, int nRounding = 0) const;
    // The pixel length of a value span from the scale minimum.
    virtual double ValueToLength(double dblValue) const;
    // The point of a value on the line (2-D).
    virtual CQelPPoint ValueToPoint(double dblValue, BOOL bNoBetweenTicks = FALSE, BOOL bFromEdge = FALSE,
                                    BOOL bLogValue = TRUE) const;
    virtual CQelPChartAxis* GetCounterpartAxis() const { return NULL; }
    virtual CQelPChartAxis* GetCrossAxis() const { return NULL; }
    virtual void GetCrossAxes(CQelPChartAxis*& pFirst, CQelPChartAxis*& pSecond) const {
        pFirst = NULL;
        pSecond = NULL;
    }
    // 0 vertical kinds, 1 horizontal kinds, 2 depth.
    virtual int GetDimension() const { return 0; }
    virtual BOOL IsBetweenTicks() const { return FALSE; }
    // Every line, label and fill goes to a hook of the chart.
    // Tick marks (2-D and 3-D), then the axis line.
    virtual void DrawTickMarks(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot);
    // Grid lines across the plot pieces; the hit rectangles refilled.
    virtual void DrawMajorGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot);
    virtual void DrawMinorGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot);
    // Labels; those that do not fit are skipped (every N-th drawn).
    virtual void DrawLabels(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot, DWORD dwFlags = 0);
    // Every step-th band between major values from the first one.
    virtual void DrawInterlaceStripes(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot);
    virtual void DrawScrollBarRect(CQelPGraphicsManager* pGM, const CQelPRect& rectBand);
    virtual void DrawScrollBar(CQelPGraphicsManager* pGM);
    virtual void DrawScaleBreaks(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot);
    // The title beside the projected line, read upright (3-D charts).
    virtual void DrawTitle3D(CQelPGraphicsManager* pGM);
    // The line and ticks along a wall's edge, the stripes and grid lines on
    // a wall (3-D charts).
    virtual void DrawAxisOnWall(CQelPEngine3D* pEngine, CQelPChartSide3D* pSide);
    virtual void DrawInterlaceOnWall(CQelPEngine3D* pEngine, CQelPChartSide3D* pSide, BOOL bNearWall);
    virtual void DrawGridLinesOnWall(CQelPEngine3D* pEngine, CQelPChartSide3D* pSide, BOOL bNearWall);
    // The plot rectangle between this axis' line and its cross axis' line.
    virtual CQelPRect GetPlotBounds() const;
    // Into the array the plot bounds of the axes crossing this one (or this
    // axis' own); the union of them.
    virtual CQelPRect GetPlotRects(CArray<CQelPRect, const CQelPRect&>& arRects) const;
    // Fixes the scale at [min, max] (clipped into the scroll range while
    // scrolling is allowed); a positive unit becomes the fixed major unit.
    virtual void SetDisplayRange(double dblMin, double dblMax, double dblMajorUnit = 0.0);
    // Zooms in (n > 0) or out (n < 0) around the middle of the scale, or
    // around the value at a point with both coordinates non-zero. FALSE when
    // refused.
    virtual BOOL Zoom(int nSteps, const CQelPPoint& pt = CQelPPoint());
    // The saved scale back; the chart hears of it.
    virtual void UnZoom();
    virtual BOOL CanZoom() const { return m_bEnableZoom && !IsLogarithmic(); }
    virtual BOOL CanScroll() const { return m_bEnableScroll && !IsLogarithmic(); }
    // Scrolling is allowed and the scroll range reaches below the scale's
    // minimum or above its maximum.
    virtual BOOL IsScrolled() const;
    // The negative-values flag; FALSE in index mode.
    virtual BOOL AllowsNegativeValues() const { return m_bAllowNegative && !IsIndexMode(); }
    virtual BOOL GetStockOption() const { return m_bStockOption; }
    virtual BOOL IsScrollBarShown() const;
    virtual BOOL IsScrollBarAlwaysShown() const { return m_bAlwaysShowScrollBar; }
    // Zooming saves the state first; the value becomes the data and scale
    // end and is fixed.
    virtual void SetFixedMinimum(double dblValue, BOOL bZooming);
    virtual void SetFixedMaximum(double dblValue, BOOL bZooming);
    // Moves the scale by d (major units unless in values) inside the scroll
    // range. FALSE when refused or nothing moved.
    virtual BOOL ScrollBy(double d, BOOL bInValues = FALSE);
    // Centres the scale on the value inside the scroll range.
    virtual BOOL ScrollTo(double dblValue);
    virtual BOOL IsFixedRange() const { return m_bFixedRange; }
    virtual BOOL IsFixedMinimum() const { return m_bFixedMinimum; }
    virtual BOOL IsFixedMaximum() const { return m_bFixedMaximum; }
    virtual BOOL CanPlaceBetweenTicks() const { return TRUE; }
    // Refused (FALSE) while a zoom state is saved; stored where the kind
    // allows it. A change has the chart recompute the series ranges (not in
    // fixed interval mode) and mark itself dirty. Answers the flag.
    virtual BOOL SetValuesBetweenTicks(BOOL bOn, BOOL bRedraw);
    // Signed: y(start) - y(end) on a vertical axis, x(end) - x(start)
    // otherwise, negative when reversed. In 3-D the projected length, or with
    // bDimension the extent of the 3-D line in the axis' dimension.
    virtual double GetAxisLength(BOOL bDimension = FALSE) const;
    // The major unit on a date-time axis, else 1.
    virtual double GetValueStep() const { return m_bDateTime ? m_dblMajorUnit : 1.0; }
    // Fixed interval mode: a negative count turns it off (and the automatic
    // major unit back on); else width at least 2, values per interval within
    // [1, width]. Answers the width.
    virtual int SetFixedIntervalWidth(int nWidth, int nValuesPerInterval);
    // Ignored when on and logarithmic; a positive unit with on is stored with
    // the minor unit following; the fixed flag takes on.
    virtual void SetFixedMajorUnit(double dblMajorUnit, BOOL bFixed);
    virtual int GetMaxIntervalHint() { return m_nMaxIntervalHint; }
    // Stores the series whose point indexes the axis may show and fixes the
    // major unit at 1 while one is set.
    virtual void SetIndexSeries(CQelPChartSeries* pSeries);
    // An index series is set and shows its points by index.
    virtual BOOL IsIndexMode() const;
    virtual BOOL IsNumericScale() const { return IsNumeric(); }
    // The axis places the points by their values: every axis but an X axis
    // that places them by index.
    virtual BOOL IsValueAxis() const { return TRUE; }
    // A new axis of the class (this one's when NULL) on the same side takes
    // the given percent of this axis' length, at its end or its start. The
    // new axis, owned by the chart; NULL without a chart.
    virtual CQelPChartAxis* Split(double dblPercent, int nSpacing, CRuntimeClass* pClass = NULL, BOOL bAtEnd = TRUE);
    // More than 10 pixels left to the end of the axis from the offset.
    virtual BOOL IsLabelAtEdge(const CQelPPoint& ptOffset, BOOL bSide) const;
    // Breaks on, not logarithmic, not scrollable, a 2-D chart.
    virtual BOOL IsScaleBreakMode() const;
    // Rebuilds the scale parts: from the clusters of the bound series' values
    // (automatic breaks) or from the custom breaks.
    virtual void UpdateScaleBreaks();
    virtual double ValueToPositionInParts(double dblValue, BOOL bNoBetweenTicks) const;
    virtual double PositionToValueInParts(const CQelPPoint& pt, int nRounding) const;
    // The line from the diagram's box (or, with the crossing, the stored
    // 3-D ends moved across to the crossing), projected; its screen length.
    virtual void Calc3DAxisLine(const CQelPRect& rectPlot, BOOL bUseCrossing);
    // One part per custom break and a last one; break positions that do not
    // increase are spread over the room left.
    virtual void BuildPartsFromBreaks();
    // The major intervals that fit (at least 1); hint -1 lets the label
    // size decide.
    virtual int CalcIntervalCount(int nHint);
    // The major unit; with a pixel step the value distance the step covers,
    // raised to the minimal major unit.
    virtual double GetDisplayedMajorUnit() const;
    // The line from start to end through the diagram's engine.
    virtual void DrawAxisLine(CQelPGraphicsManager* pGM);
    virtual void OnBeforeSetRange(double& dblMin, double& dblMax) {}
    virtual BOOL HasLabelAngles() const { return FALSE; }
    virtual double GetLabelAngle(double dblAngle) const { return 0.0; }
    // The thumb (and its grips) in the scroll bar band.
    virtual void CalcScrollBar();
    // The rectangle of one label of size (w, h) at an anchor: beside a
    // vertical axis by the diagram's turn, else left, right or below by the
    // line's slope and side; all 0 outside a 3-D chart.
    virtual CQelPRect CalcLabelRect3D(const CQelPPoint& ptAnchor, const CQelPSize& size) const;
    // The unprojected 3-D point at a coordinate along the axis, from the
    // stored 3-D start or, from the edge, the corner starting the axis' box
    // edge; a zero point without a chart or diagram.
    virtual CQelPPoint ValueTo3DPoint(double dblCoordinate, BOOL bFromEdge) const;
    // The grid line of a value on the wall behind the axis, projected.
    virtual BOOL Get3DGridLine(double dblValue, CQelPPoint& pt1, CQelPPoint& pt2) const;
    virtual BOOL IsNumeric() const { return TRUE; }
    // Moves one end of the thumb (1 the bottom or left, 0 the top or right)
    // and zooms to the range it covers.
    virtual BOOL DragScrollThumb(const CQelPPoint& pt, int nEnd, double dblOffset);
    // The end gap (or start gap) of a split axis moved by the drag offset.
    virtual BOOL DragSplitter(const CQelPPoint& ptOffset, BOOL bEndGap, const CQelPRect& rectPlot);

    // --- drawing helpers ----------------------------------------------------------
    // The values per interval in the fixed interval mode, else the
    // displayed major unit; at least 1 when not above 0.
    double GetDrawInterval() const;
    // The first value of the label and tick sequence.
    double GetFirstDrawValue() const;
    // The value after v in the sequence (logarithmic: the next power).
    double GetNextDrawValue(double dblValue) const;
    // The loops' end: the maximum plus the tolerance.
    double GetDrawEnd() const;
    // The colour theme's first stripe brush of the pair the manager's options
    // choose: 18 (with its second 19) or 20 (with 21).
    static int GetInterlaceThemeBrush(const CQelPGraphicsManager* pGM);
    // In a 3-D chart with walls: a value at the scale's ends or outside the
    // walls, where no grid line or stripe is drawn.
    BOOL IsGridValueOffWalls(double dblValue) const;
    // A value at most a minor unit below the end of a scale part that a
    // break follows: no 2-D grid line there.
    BOOL IsGridValueAtBreak(double dblValue) const;
    // The two lines of a value on the walls (near and far as the flags
    // allow), each left out where it lies on one of the covered axis lines
    // (start and end points one after the other).
    void DrawGridLine3D(CQelPGraphicsManager* pGM, double dblValue, const QelPChartFormatLine& format, BOOL bMajor,
                        const CQelPPointsArray& covered);
    // One stripe on a wall through the fill hook, the face's normal handed to
    // the engine first when the diagram's floor plane mode asks for it.
    void FillStripe3D(CQelPGraphicsManager* pGM, const CQelPPoint& p1, const CQelPPoint& p2, const CQelPPoint& p3,
                      const CQelPPoint& p4, const CQelPBrush& brush);
    // The tick types with inside and outside swapped where the cross axis
    // (or the 3-D turn) faces the other way.
    void GetEffectiveTickTypes(int& nMajor, int& nMinor) const;

    // --- geometry -----------------------------------------------------------------
    // The crossing as a screen coordinate on the cross axis.
    double GetCrossPosition() const { return GetCrossingValue(TRUE); }
    // The coordinate lies between the 3-D start and end coordinates of the
    // axis' direction (y on a vertical axis, z for the depth dimension, else
    // x): a value inside the walls of a 3-D chart.
    BOOL IsInAxis3DExtent(double dblCoordinate) const;
    // ValueToPosition over the given length from the 3-D start coordinate of
    // the dimension (0 or 1: y on a vertical axis, else x; 2: z); for an
    // empty scale the point's own coordinate in it.
    double ValueToPosition3D(double dblValue, const CQelPPoint& pt, double dblLength, BOOL bNoBetweenTicks,
                             int nDimension, BOOL bLogValue = TRUE) const;

    // --- zoom, scroll and split -------------------------------------------
    // A no-op while scale breaks are enabled; otherwise stores the flag,
    // allows scrolling when showing and has the chart lay out again (and
    // redraw when asked).
    void ShowScrollBar(BOOL bShow, BOOL bRedraw = FALSE);
    void SetAlwaysShowScrollBar(BOOL bAlways) { m_bAlwaysShowScrollBar = bAlways; }

    // --- scale-break options ------------------------------------------------
    // Each setter has the chart lay out again (and redraw when asked).
    void EnableScaleBreaks(BOOL bEnable, BOOL bRedraw = FALSE);
    // Breaks found from the values' clusters (else the custom breaks), at most
    // nMaxBreaks of them, a gap wider than the threshold percent of the span
    // making one.
    void SetAutoScaleBreaks(BOOL bAuto, int nMaxBreaks = 2, double dblThresholdPercent = 25.0, BOOL bRedraw = FALSE);
    // A first part above 0 starts at 0 (a last part below 0 ends there);
    // parts beyond the maximum number merge from the high end, else the low.
    void SetScaleBreakMerging(BOOL bClipToZero, BOOL bMergeFromHigh, BOOL bRedraw = FALSE);
    // The gap between parts in pixels, the break line style and the share
    // of the axis the first part takes.
    void SetScaleBreakLayout(int nGap, int nStyle, double dblFirstPartPercent, BOOL bRedraw = FALSE);
    void AddScaleBreak(const CQelPChartAxisScaleBreak& scaleBreak, BOOL bRedraw = FALSE);
    void RemoveAllScaleBreaks(BOOL bRedraw = FALSE);
    void SetSplitOffsets(double dblStart, double dblEnd, int nSpacing) {
        m_dblStartOffsetPercent = dblStart;
        m_dblEndOffsetPercent = dblEnd;
        m_nSplitSpacing = nSpacing;
    }
    // Stores the scale state once; no-op while one is saved.
    void SaveZoomState();
    // The saved state written back; the state is no longer saved.
    void RestoreZoomState();
    // At least the scaled minimum thumb size, centred on its middle and kept
    // in the band.
    void FitThumb(CQelPRect& rectThumb) const;

    // --- scale breaks ---------------------------------------------------------
    // Each part's own scale and units for the labels that fit its length.
    void CalcPartScales(CQelPGraphicsManager* pGM);
    // The worked parts back into the list (those after the last one taken
    // invalid); with fewer than 2 valid parts the scale gets its old ends.
    void FinishParts(const CArray<CQelPChartAxisScalePart, const CQelPChartAxisScalePart&>& parts, int nLast,
                     double dblOldMin, double dblOldMax);
    // The measured label size raised to the largest label of every part.
    void CalcPartLabelSizes(CQelPGraphicsManager* pGM);
    // Each part's screen start and end along the line.
    void CalcPartPositions();
    // Counts the value in its part, widens a part within the threshold, or
    // starts a new one.
    void AddValueToParts(double dblValue, double dblThreshold);
    // Merges parts nearer than the threshold; with the limit, also down to
    // the maximum number of automatic breaks.
    void MergeParts(double dblThreshold, BOOL bLimit);
    // Widens every part to nice values.
    void RoundParts();
    // Gap, style and share of the axis length of every part.
    void AssignPartShares();
    // Breaks mode on, the first part has a unit and more than one part is
    // valid.
    BOOL AreScaleBreaksActive() const;
    int CountValidParts() const;
    BOOL IsPartValid(const CQelPChartAxisScalePart& part) const;
    BOOL FindPartByValue(double dblValue, CQelPChartAxisScalePart& part) const;
    BOOL FindPartAtPoint(const CQelPPoint& pt, CQelPChartAxisScalePart& part, int& nIndex) const;
    BOOL FindCustomBreak(double dblValue, CQelPChartAxisScaleBreak& brk, int& nIndex) const;
    // The break whose gap between two parts holds the point.
    BOOL FindBreakAtPoint(const CQelPPoint& pt, CQelPChartAxisScaleBreak& brk, int& nIndex) const;
    // The drawing's walk over the parts: the part at the iterator (start at
    // the list's head) with its major unit, its first label value (one unit
    // into its scale after a part whose break is drawn, style other than 0,
    // so that no label sits against the break) and its last label limit;
    // advances the iterator. FALSE at the end of the list or at an invalid
    // part.
    BOOL GetNextPart(CQelPChartAxisScalePart& part, POSITION& pos, double& dblMajorUnit, double& dblFirstLabel,
                     double& dblLastLabel) const;

    // --- non-virtual operations ---------------------------------------------
    // 0.1, 0.2, 0.5, 1, 2, 5 or 10 times the power of ten of the range: the
    // first step that divides it into at most n / c intervals; R / n with a
    // pixel step; 1.0 for c 0 or a range not above 0.
    double CalcNiceStep(int nIntervals, double dblRange, double dblTolerance) const;
    // The smallest multiple of the step above x that also reaches about b
    // times x; x on a logarithmic axis or for a step of 0.
    double RoundUpToStep(double x, double dblStep, double b) const;
    // Pixels per value unit.
    double GetScaleUnitSize() const;
    // Sizes along the axis (interval width, pixel step) in the chart's scale.
    double GetScaledAlong(double dblSize) const;
    // The interval width of the fixed interval mode in the chart's scale
    // (along the axis); its twins are GetScaledAlong and GetScaledAcross.
    double GetScaledSize() const { return GetScaledAlong(m_nIntervalWidth); }
    // Sizes across the axis (tick length, scroll bar) in the chart's scale.
    double GetScaledAcross(double dblSize) const;
    // The scaled major (or minor) tick length, halved in compact mode.
    double GetScaledOffset(BOOL bMajor) const;
    // From the line to the labels: the tick and the label gap.
    double GetLabelOffset() const;
    void GetAxisLinePoints(CQelPPoint& ptStart, CQelPPoint& ptEnd) const {
        ptStart = m_ptAxisStart;
        ptEnd = m_ptAxisEnd;
    }
    // The point's coordinate along the axis lies within the line (0.01
    // wider at both ends).
    BOOL IsPointInAxisExtent(const CQelPPoint& pt) const;

    // Sets the position once: opposite side, major grid and crossing follow.
    void SetAxisPosition(int nPosition);
    int GetAxisPosition() const { return m_nAxisPosition; }
    // Stores the orientation (not on a depth axis); the title turns 90
    // degrees on a vertical axis.
    void SetVerticalLabels(BOOL bVertical);
    // Added past the built-in axes: id above 10, or cut by a split offset.
    BOOL IsAddedAxis() const;
    // Compact mode: half tick lengths, 8-point labels, label margins (2, 0).
    void SetCompactMode(BOOL bCompact);
    BOOL IsCompactMode() const { return m_bCompactMode; }
    int GetAxisId() const { return m_nAxisId; }
    CQelPChartVisualObject* GetChart() const { return m_pChart; }
    CQelPChartSeries* GetIndexSeries() const { return m_pIndexSeries; }
    BOOL IsOppositeSide() const { return m_bIsOpposite; }
    // How far a value's point lies past the value's own place on the axis:
    // half the value step when values sit between ticks, or when the index
    // series keeps room past its records (an index offset outside history
    // mode: a stock series), so that its first and last items stand whole
    // inside the plot; else 0.
    double GetValueOffset() const;
    // Clears the fixed range and ends, opens the scroll range and restores a
    // saved zoom state.
    void ResetMinMaxValues();
    // With replace, the scroll range becomes [min(a, b), max(a, b)]; without
    // it, and while no zoom state is saved, the scroll range widens to hold
    // both.
    void SetMinMaxValues(double a, double b, BOOL bReplace);

public:
    BOOL m_bScaleComputed;                 // 1 once the major unit was computed
    int m_nAxisId;                         // index in the chart's axis array, -1 unbound
    int m_nAxisPosition;                   // Position, -1 until set
    QelPChartFormatLine m_axisLineFormat;  // the axis line
    CQelPBrush m_brInterlace1;             // first stripe colour, empty: the theme's
    CQelPBrush m_brInterlace2;             // second stripe colour
    double m_dblLabelGap;                  // pixels between tick marks and labels
    double m_dblTitleGap;                  // pixels beside the title
    BOOL m_bShowTitle;
    CString m_strTitle;                   // "Axis Title"
    CQelPRect m_rectTitle;                // computed
    QelPChartFormatLabel m_titleFormat;   // 20 points, DPI-scaled
    CString m_strSampleLabel;             // measured instead of every label when set
    CQelPSize m_szFixedLabelSize;         // 0, 0: labels are measured
    CQelPSize m_szMaxLabelSize;           // computed
    CQelPRect m_rectLabels;               // computed label area
    QelPChartFormatLabel m_labelsFormat;  // data label defaults, margins (2, 2)
    int m_nMajorTickType;                 // TickMark
    int m_nMinorTickType;                 // TickMark
    int m_nLabelPosition;                 // LabelPosition
    QelPChartFormatLine m_majorGridFormat;
    QelPChartFormatLine m_minorGridFormat;
    int m_nCrossing;           // Crossing
    double m_dblCrossValue;    // the custom crossing value
    CString m_strLabelFormat;  // empty: automatic; date format on date-time axes
    BOOL m_bReverseOrder;      // values grow from the far end
    BOOL m_bVisible;
    BOOL m_bAlwaysVisible;   // shown without a series using it
    int m_nMaxIntervalHint;  // 1 horizontal kinds, 9 vertical kinds
    BOOL m_bDateTime;        // values are automation dates
    BOOL m_bDataRangeScale;  // the automatic scale follows the data range
    BOOL m_bCompactMode;
    BOOL m_bLabelsAtLowEdge;        // label position treated as 3
    double m_dblMaxDisplayedValue;  // scale maximum
    double m_dblMinDisplayedValue;  // scale minimum
    int m_nMajorIntervals;          // computed, at least 1
    int m_nAlwaysShownLabels;       // every label drawn up to this many intervals
    BOOL m_bShowMajorGrid;
    BOOL m_bShowMinorGrid;
    int m_nMinorCount;  // minor intervals per major interval
    BOOL m_bLogScale;
    double m_dblLogBase;
    double m_dblDisplayUnits;  // label divisor, 0: none
    int m_nMajorTickLength;    // pixels
    int m_nMinorTickLength;    // pixels
    CQelPPoint m_ptAxisStart;  // computed line
    CQelPPoint m_ptAxisEnd;
    CQelPPoint m_ptPrevAxisStart;  // remembered line, to see a move
    CQelPPoint m_ptPrevAxisEnd;
    BOOL m_bValuesBetweenTicks;
    int m_nColumnOverlapPercent;       // read by bar series
    int m_nColumnGapPercent;           // read by bar series
    BOOL m_bMirrorsCounterpart;        // the counterpart supplied the scale
    CQelPChartSeries* m_pIndexSeries;  // not owned
    BOOL m_bIsVertical;
    BOOL m_bFixedRange;
    BOOL m_bFixedMinimum;
    BOOL m_bFixedMaximum;
    BOOL m_bFixedIntervalMode;  // a value step over a fixed pixel width
    int m_nIntervalWidth;       // pixels, at least 2 when set
    int m_nValuesPerInterval;   // within [1, interval width]
    BOOL m_bIntervalSpacing;    // 0: fixed pitch from the minimum
    BOOL m_bIsOpposite;
    double m_dblDataMin;  // range of the bound values
    double m_dblDataMax;
    BOOL m_bFixedMajorUnit;
    double m_dblMajorUnit;
    double m_dblMinorUnit;  // major unit / minor count
    BOOL m_bFixedIntervalCount;
    int m_nIntervalCount;
    double m_dblMinimalMajorUnit;  // 0: none
    int m_nPixelStep;              // 0: off

    // The scale state saved before zooming (restored by UnZoom).
    struct ZoomState {
        BOOL valid;
        BOOL fixedRange;
        BOOL fixedMinimum;
        BOOL fixedMaximum;
        double dataMin;
        double dataMax;
        double scaleMin;
        double scaleMax;
        int intervalWidth;
        int valuesPerInterval;
    } m_zoomState;

    BOOL m_bStockOption;       // set by a stock series binding the axis
    BOOL m_bStockMouseOption;  // read by the chart's mouse handling
    BOOL m_bInterlaced;        // stripes between major grid lines
    int m_nFirstInterlace;
    int m_nInterlaceStep;
    BOOL m_bEnableZoom;
    BOOL m_bEnableScroll;
    double m_dblScrollMin;  // -DBL_MAX: unlimited
    double m_dblScrollMax;  // +DBL_MAX: unlimited
    double m_dblMaxZoomRatio;
    BOOL m_bShowScrollBar;
    BOOL m_bAlwaysShowScrollBar;
    CQelPRect m_rectScrollBar;  // the band beside the axis
    double m_dblScrollBarSize;  // pixels
    double m_dblMinThumbSize;   // pixels
    BOOL m_bResizableThumb;     // grips of 5 pixels at the thumb's ends
    BOOL m_bScrollBarFarSide;   // set by the layout
    CQelPRect m_rectThumb;
    CQelPRect m_rectThumbGrip1;
    CQelPRect m_rectThumbGrip2;
    BOOL m_bAllowNegative;
    BOOL m_bAlignLabelsToUnit;
    BOOL m_bAutoLabelSkip;
    CQelPChartAxis* m_pCrossAxis;  // explicit cross axis, not owned
    BOOL m_bGridSpansCrossAxis;
    CQelPChartAxis* m_pSplitNext;  // split neighbours, not owned
    CQelPChartAxis* m_pSplitPrev;
    int m_nSplitGap;                 // pixels
    double m_dblStartOffsetPercent;  // cut off at the start by splitting
    double m_dblEndOffsetPercent;    // cut off at the end by splitting
    int m_nSplitSpacing;             // pixels
    CArray<CRect, CRect> m_arMajorGridHitRects;
    CArray<CRect, CRect> m_arMinorGridHitRects;
    CQelPChartVisualObject* m_pChart;  // the owner, not owned
    double m_dblMinPointDistance;      // +DBL_MAX until computed
    BOOL m_bScaleBreaks;
    CList<CQelPChartAxisScaleBreak, const CQelPChartAxisScaleBreak&> m_lstScaleBreaks;
    CList<CQelPChartAxisScalePart, const CQelPChartAxisScalePart&> m_lstScaleParts;
    BOOL m_bBreaksClipToZero;
    BOOL m_bAutoBreaks;
    int m_nMaxAutoBreaks;
    BOOL m_bMergeBreaksFromHigh;
    int m_nBreakGap;  // pixels
    double m_dblBreakThresholdPercent;
    double m_dblFirstPartPercent;
    int m_nBreakStyle;
    QelPChartFormatArea m_breakFormat;
    double m_dblAxisLength3D;
    CQelPPoint m_ptAxisStart3D;
    CQelPPoint m_ptAxisEnd3D;
    BOOL m_bInterlaceOnWall1;
    BOOL m_bInterlaceOnWall2;
    BOOL m_bGridOnWall1;
    BOOL m_bGridOnWall2;
    BOOL m_bClampToFixedRange;  // 3-D: values beyond a fixed end are drawn at it

private:
    // The data and scale settings of the counterpart axis, for an axis no
    // series binds.
    void MirrorCounterpartScale(const CQelPChartAxis& src);
    // The smallest value above 0 of the component over the visible series
    // bound to the axis; FALSE when there is none.
    BOOL FindSmallestPositiveValue(int nComponent, double& dblValue) const;
    void CalcLogarithmicUnit(CQelPGraphicsManager* pGM, double dblLength);
    // Calls visit with every label value of the scale.
    template <class Visit>
    void ForEachScaleLabel(Visit visit) const;
    void ClearZoomState();
    BOOL IsThumbDragged() const;
    // Scale breaks: the hit of a break gap (HitScaleBreak).
    BOOL HitTestScaleBreak(const CQelPPoint& pt, ChartHitInfo& hit) const;
    // The part's along coordinate of a point (y on a vertical axis).
    double GetAlongCoordinate(const CQelPPoint& pt) const { return IsVertical() ? pt.y : pt.x; }
    void NotifyZoomed();
    void NotifyScrolled();
    void SetLabelMargins();
};
