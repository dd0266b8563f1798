// CQelPChartSeries: one data series of a chart: its data points (owned), its
// chart category and chart type, its format, the X, Y and Z axes it is plotted
// against, the minimum and maximum of every value component, and the chart
// implementation that positions and draws it for its category. Every series
// kind derives from it; the chart makes series through its series factory
// (CQelPChartVisualObject::CreateSeries) and talks to them through the
// operations below.
//
// Storage modes:
//   point objects  one CQelPChartDataPoint per point (NULL slots allowed)
//   optimized      the plain Y array is not empty: values live in three double
//                  arrays (Y, component 3, X), per-point rectangles in maps by
//                  index, and GetDataPointAt hands out one scratch point
//   history        a fixed number of point slots; new points push out the
//                  oldest (EnableHistoryMode)
//
// Chart types: 1 simple, 2 stacked, 3 100 % stacked, 4 range; the type picks
// the rule by which UpdateMinMaxValues folds a value into the ranges.
//
// This class carries the data model, the point and value operations, the
// storage modes, the range rules with the stacking sums and RecalcMinMaxValues,
// the geometry setters, axis binding and index mode, the type switching, the
// copy between series, the colours a series or point draws with, the formula
// (SetFormula) with virtual mode, the values error bars read, the screen
// points by chart type, the label, legend, data table and tooltip texts and
// the animation (growth, fade, reveal; CQelPChartSeriesAnimation.cpp), and
// the hit test of its points (CQelPChartSeriesHitTest.cpp). The screen pass
// also places the ends of the series' error bars.
//
// Virtual mode: the formula is a CQelPChartVirtualFormula; the series then
// keeps no points (adding answers -1), its values come from
// OnCalculateVirtualValue or the formula's callback, and its point count and
// screen points are the formula's generated points.
#pragma once
#include <afx.h>
#include <afxtempl.h>

#include <float.h>
#include <memory>
#include <vector>

#include "CQelPBaseVisualObject.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartValueArray.h"
#include "CQelPPointsArray.h"
#include "CQelPRect.h"
#include "QelPChartFormatSeries.h"
#include "QelPSeriesColors.h"

class CQelPBaseChartImpl;
class CQelPChartAxis;
class CQelPGraphicsManager;
class CQelPChartBaseFormula;
class CQelPChartErrorBarsSeries;
class CQelPChartVisualObject;
struct ChartHitInfo;

class CQelPChartSeries : public CQelPVisualDataObject {
    DECLARE_DYNCREATE(CQelPChartSeries)

public:
    enum ChartType { TypeDefault = 0, TypeSimple = 1, TypeStacked = 2, TypeStacked100 = 3, TypeRange = 4 };
    // Indexes of GetRelatedAxis and SetRelatedAxis.
    enum AxisIndex { AxisX = 0, AxisY = 1, AxisZ = 2 };
    // Point names reach the X axis labels for at most this many points.
    enum { MaxCategoryNamesToAxis = 500 };

    CQelPChartSeries();
    // Type 0 takes the chart's chart type.
    CQelPChartSeries(CQelPChartVisualObject* pChart, int nCategory, int nType = TypeDefault);
    virtual ~CQelPChartSeries();

    // --- ranges ---------------------------------------------------------------
    // Rebuilds the ranges and the visible index range from the points inside
    // the X axis' displayed range.
    virtual void RecalcMinMaxValues();
    // The virtual formula's points in virtual mode, else the series' own.
    virtual CQelPPointsArray& GetScreenPointsArray();
    // Asked by a virtual formula for the value at an X (with the formula's
    // user data); FALSE: the series supplies none, the formula's callback
    // is asked next.
    virtual BOOL OnCalculateVirtualValue(double dblX, CQelPChartValue& value, LPARAM lUserData);
    virtual void SetIgnoreEmptyPoints(BOOL bIgnore, BOOL bRecalc = TRUE);
    // The stored record; the empty value outside the components.
    virtual CQelPChartValue GetMinValue(int nComponent) const;
    virtual CQelPChartValue GetMaxValue(int nComponent) const;
    virtual void ResetMinMaxValues();
    // Folds one value into the ranges by the rule of the chart type; NaN,
    // infinities and (with ignore-empty) empty values are left out, and a
    // series without a chart implementation keeps no ranges.
    virtual void UpdateMinMaxValues(const CQelPChartValue& value, int nComponent, int nPointIndex);

    // --- scale and gradients -------------------------------------------------
    // Gradient kinds 1 and 2, 5 and 6, 17 and 18 exchanged in the fill of the
    // series' and every own point format (17 and 18 also swap their colours).
    virtual void SwapGradientDirection();
    virtual void SetScaleRatio(const CQelPSize& ratio, BOOL bRedraw = FALSE);

    // --- adding points -------------------------------------------------------
    virtual int AddDataPoint(double dblY, double dblX, const QelPChartFormatSeries* pFormat = NULL,
                             DWORD_PTR dwUserData = 0);
    virtual int AddDataPoint(double dblY, const QelPChartFormatSeries* pFormat = NULL, DWORD_PTR dwUserData = 0);
    virtual int AddDataPoint(const CString& strCategory, double dblY, const QelPChartFormatSeries* pFormat = NULL,
                             DWORD_PTR dwUserData = 0);
    virtual int AddDataPoint(const CQelPChartDataPoint& point);
    // Takes ownership of the point (every other form ends here); the new
    // index, -1 when nothing was added (virtual mode).
    virtual int AddDataPoint(CQelPChartDataPoint* pPoint);
    virtual int AddEmptyDataPoint(double dblX, DWORD_PTR dwUserData = 0, const QelPChartFormatSeries* pFormat = NULL);
    virtual int AddEmptyDataPoint(DWORD_PTR dwUserData = 0, const QelPChartFormatSeries* pFormat = NULL);
    virtual int AddEmptyDataPoint(const CString& strCategory, DWORD_PTR dwUserData = 0,
                                  const QelPChartFormatSeries* pFormat = NULL);
    // One point per Y value, with X and component 3 where the arrays reach.
    virtual int AddDataPoints(const CArray<double, double>& arY, const CArray<double, double>* pX = NULL,
                              const CArray<double, double>* pY2 = NULL, BOOL bRecalc = TRUE);
    // The same into the plain arrays (optimized mode) where the series may
    // keep them; 3-D categories and history mode take point objects.
    virtual void AddDataPointsOptimized(const CArray<double, double>& arY, const CArray<double, double>* pX = NULL,
                                        const CArray<double, double>* pY2 = NULL, BOOL bRecalc = TRUE);

    // --- point access --------------------------------------------------------
    virtual CQelPChartValueArray GetDataPointValues(int nIndex) const;
    virtual CQelPChartValue GetDataPointValue(int nIndex, int nComponent) const;
    virtual BOOL SetDataPointValue(int nIndex, double dblValue, int nComponent = CQelPChartValue::ComponentY);
    virtual int GetDataPointCount() const;
    // The point or NULL; in optimized mode the shared scratch point, valid
    // until the next call.
    virtual CQelPChartDataPoint* GetDataPointAt(int nIndex) const;
    virtual int FindDataPointIndex(const CQelPChartDataPoint* pPoint) const;
    virtual void RemoveDataPoints(int nFirst, int nCount, BOOL bCompact = FALSE);
    virtual void RemoveAllDataPoints();
    // Moves up to nCount points from nFrom to nTo (runs that overlap move
    // as a whole); a point overwritten at the target is deleted and the
    // source slots the copy did not overwrite are cleared, so no point is
    // held twice.
    virtual void MoveDataPoints(int nFrom, int nTo, int nCount);
    virtual BOOL SetDataPointColorIndex(int nIndex, int nColorIndex);
    virtual int GetDataPointColorIndex(int nIndex) const;
    virtual BOOL IsDataPointHidden(int nIndex) const;
    virtual int GetDataPointScreenPointCount(int nIndex) const;
    virtual CQelPRect GetDataPointBounds(int nIndex) const;
    virtual CQelPRect* SetDataPointBounds(int nIndex, const CQelPRect& rect);
    virtual CQelPRect GetDataLabelRect(int nIndex) const;
    virtual BOOL SetDataLabelRect(int nIndex, const CQelPRect& rect);
    virtual BOOL GetDataPointShapePoints(int nIndex, CQelPPoint& pt1, CQelPPoint& pt2, CQelPPoint& pt3) const;
    virtual BOOL SetDataPointShapePoints(int nIndex, const CQelPPoint& pt1, const CQelPPoint& pt2,
                                         const CQelPPoint& pt3);
    virtual BOOL SetDataPointTag(DWORD_PTR dwTag, int nIndex);
    virtual DWORD_PTR GetDataPointTag(int nIndex) const;
    virtual BOOL SetDataPointUserData(int nIndex, DWORD_PTR dwUserData);
    virtual double GetDataLabelAngle(int nIndex) const;
    virtual double GetDataLabelDistance(int nIndex) const;
    virtual LPCTSTR GetDataPointCategoryName(int nIndex) const;
    // Also the X axis' label at the index when the X axis names categories.
    virtual BOOL SetDataPointCategory(const CString& strCategory, int nIndex);
    virtual void GetName(CString& strName) const { strName = m_strName; }
    void SetName(const CString& strName) { m_strName = strName; }
    virtual CQelPPoint GetDataPointScreenPoint(int nIndex, int nPoint) const;
    virtual void SetDataPointScreenPoint(int nIndex, int nPoint, const CQelPPoint& pt);
    virtual void ClearDataPointScreenPoints(int nIndex);
    virtual BOOL SetDataPointDataLabelText(int nIndex, const CString& strText);
    virtual BOOL GetDataPointDataLabelText(int nIndex, CString& strText) const;
    virtual CQelPChartShape3D* GetDataPointShape3D(int nIndex) const;
    // Takes the shape (the point's previous one deleted; NULL deletes).
    virtual CQelPChartShape3D* SetDataPointShape3D(CQelPChartShape3D* pShape, int nIndex);
    // A new shape of the given one's class copied from it; an object outside
    // the 3-D shapes leaves the point without a shape.
    virtual void CopyDataPointShape3D(const CObject* pShape, int nIndex);
    // Deep copies of every point, without their 3-D shapes.
    virtual void CopyDataPointsTo(CArray<CQelPChartDataPoint*, CQelPChartDataPoint*>& arPoints) const;

    // --- legend and look -----------------------------------------------------
    virtual BOOL IsDataPointsInLegend() const { return m_bPointsInLegend && !m_bHistoryMode; }
    virtual void SetDataPointsInLegend(BOOL bSet, BOOL bRedraw = FALSE);
    // The brushes the series (index -1) or a point draws with: its format's
    // own, the chart theme's where the format leaves one empty, the theme's
    // fills at the format's own opacity when it has one (0 to 1). Answers
    // the format used, NULL without a chart.
    virtual QelPChartFormatSeries* PrepareColors(QelPSeriesColorsPtr& colors, int nIndex);
    virtual BOOL IsColorEachPoint() const { return FALSE; }
    virtual BOOL IsShadowVisible() const { return m_format.seriesShadow.enabled; }
    virtual int GetDefaultShadowAngle() const { return 315; }
    // Data and settings of another series; a fresh implementation of the
    // source's kind on the same chart.
    virtual void CopyFrom(const CQelPChartSeries& src);
    virtual QelPChartFormatSeries* GetDataPointFormat(int nIndex);
    // With create, a point without an own format gets a copy of the series'.
    virtual QelPChartFormatSeries* GetDataPointFormat(int nIndex, BOOL bCreate);
    // Replaces the error bars by new ones of the kind (their bar flags, -1
    // every part) with this series as parent, its axes, ignore-empty setting
    // and index mode, and a copy of the formula (when given) reading this
    // series. TRUE when the series then has error bars.
    virtual BOOL SetErrorBars(const CQelPChartBaseFormula* pFormula, int nKind = -1);
    // Whether the present error bars' formula computes for bars of the kind:
    // a temporary error-bars series of that kind takes a copy of it and
    // computes; FALSE without error bars or without a formula.
    virtual BOOL TestErrorBars(int nKind);
    virtual void RemoveErrorBars();
    CQelPChartErrorBarsSeries* GetErrorBarsSeries() const { return m_pErrorBars; }
    // The value error bars are drawn at: for component 0 the error-bars
    // series' common value where it is set, else the point's value.
    virtual CQelPChartValue GetDataPointValueForErrors(int nIndex, int nComponent) const;
    // The error value of a point: for component 0 the error-bars series'
    // common value where it is set, else the point's display value.
    virtual CQelPChartValue GetDataPointErrorValue(int nIndex, int nComponent) const;
    // The screen point of a point's value as its error bars see it: screen
    // point 0; with error bars holding a common value, that value's position
    // on the Y axis replaces the y (the x for a vertical X axis). A polar
    // chart's error bars start here; labels are placed at the chart kind's
    // marker point.
    virtual CQelPPoint GetDataLabelScreenPoint(int nIndex) const;
    // The series format's fill and line brushes into the point's own format.
    virtual void ResetDataPointColors(int nIndex);
    virtual BOOL HasComponent(int nComponent) const;
    virtual BOOL HasXValues() const;
    virtual BOOL HasZValues() const { return m_bHasZValues; }
    virtual void GetSavedOffset(double& dblX, double& dblY) const {
        dblX = m_dblSavedOffsetX;
        dblY = m_dblSavedOffsetY;
    }
    virtual void ResetSavedOffset() { m_dblSavedOffsetX = m_dblSavedOffsetY = 0.0; }

    // --- axes ----------------------------------------------------------------
    // The chart's primary axes (2, 0), or the secondary ones (3, 1); the
    // depth axis 4 in a 3-D chart; primary always in 3-D.
    virtual void SetDefaultAxes(BOOL bPrimary);
    virtual void SetRelatedAxes(CQelPChartAxis* pX, CQelPChartAxis* pY, CQelPChartAxis* pZ);
    virtual void SetRelatedAxis(CQelPChartAxis* pAxis, int nIndex);
    virtual void ReplaceRelatedAxis(CQelPChartAxis* pOld, CQelPChartAxis* pNew);
    virtual CQelPRect GetCaptionRect() const { return CQelPRect(); }
    // Measures the series' caption before the layout; nothing in the base
    // (percent series measure their name).
    virtual void OnCalcCaptionSize(CQelPGraphicsManager* pGM) { (void)pGM; }
    // The screen point of a value set at a point index through the series'
    // axes (the chart's mapping; polar and ternary series place it
    // themselves); a zero point without a chart.
    virtual CQelPPoint ScreenPointFromChartData(const CQelPChartValueArray& values, int nIndex) const;

    // --- history and index mode ---------------------------------------------
    // Refused in optimized mode, without an X axis, and when already on.
    virtual BOOL EnableHistoryMode(BOOL bEnable, int nSize, BOOL bInsertAtPosition = FALSE, BOOL bFill = FALSE,
                                   double dblFillValue = 0.0);
    virtual double GetHistoryAxisStep() const { return 1.0; }
    virtual void UpdateHistoryAxis();
    virtual void SetIndexMode(BOOL bIndexMode);
    virtual BOOL IsIndexMode() const { return m_bIndexMode; }
    // The 3-D shape of every point takes the chart's present look.
    virtual void Update3DShapes();
    virtual int GetDefaultLegendLabelContent() const { return QelPChartDataLabelOptions::ContentXValue; }
    virtual BOOL IsIgnoreNegativeValues() const { return FALSE; }
    virtual void SetIgnoreNegativeValues(BOOL bIgnore) { m_bIgnoreNegativeValues = bIgnore; }
    // Whether the point has a legend entry of its own: it has a first value
    // (or empty values count), the series lists its points and the point's
    // visible flag is set.
    virtual BOOL IsLegendEntryVisible(int nIndex) const;
    // 1 for a virtual series or without legend entries per point, else the
    // point count.
    virtual int GetLegendEntryCount() const;
    // Resizes the point array (new slots NULL).
    virtual void SetDataPointArraySize(int nSize);
    // Resizes the plain array of component 0, 1 or 3 (to the size, or by it
    // when relative); other components answer component - 3.
    virtual int SetValueArraySize(int nSize, BOOL bRelative, int nComponent);
    virtual BOOL IsOptimizedMode() const { return m_arPlainY.GetSize() > 0; }
    // TRUE while the values live in plain arrays rather than point objects
    // (optimized mode, long-data series; a stock series answers for its main
    // data): the geometry of a point is then kept in maps by its index, its
    // screen points are mapped from its values, and only the line, bar,
    // histogram and area categories take it.
    virtual BOOL HasPlainValueArrays() const { return IsOptimizedMode(); }
    virtual double GetEmptyValue() const { return m_dblEmptyValue; }
    virtual int GetFirstValidIndex() const { return m_nFirstValidIndex; }
    virtual BOOL IsFillArea() const { return FALSE; }
    virtual BOOL HasCaption() const { return FALSE; }
    virtual BOOL IsNestedSeries() const { return FALSE; }
    // The implementation of the category in place of the present one (which
    // is deleted), stored and answered; NULL, and nothing changed, without a
    // chart.
    virtual CQelPBaseChartImpl* CreateChartImpl(int nCategory);
    virtual BOOL IsClippedByAxisRange() const { return TRUE; }
    virtual int GetDefaultGradientType() const { return 0; }
    virtual void ResetComputedValues() {}
    // Readies the series before another series copies it in its place
    // (SetChartType); nothing in the base.
    virtual void PrepareForCopy() {}
    // The screen points of the points by chart type through the chart's
    // mapping: point 0 the value (the top of a stacked segment or range),
    // point 1 the bottom of a stacked segment or range.
    virtual void OnCalcScreenPoints();
    // Up to MaxCategoryNamesToAxis point names into the X axis' labels (not
    // on a date-time axis).
    virtual void OnXAxisChanged();

    // --- texts ------------------------------------------------------------------
    // Appends the parts the content bits name (point number, series name,
    // category, X, Y, percent, second value) to the text; FALSE without an X
    // axis.
    virtual BOOL FormatDataPointText(int nIndex, DWORD dwContent, CString& strText);
    // The point's own legend text, else the text of the format's label
    // option; the series name for an index outside the points.
    virtual void GetDataPointLegendLabel(int nIndex, CString& strText);
    // The Y value of a data table cell rounded to the decimals (negative:
    // unrounded); FALSE without a format.
    virtual BOOL GetDataTableText(int nIndex, CString& strText, int nDecimals);
    // Title and text of a point's tooltip, the chart's hooks first; always
    // TRUE.
    virtual BOOL OnGetDataPointTooltip(int nIndex, CString& strTitle, CString& strText);
    // The drawn point (highest index first) whose bounds, widened by the
    // chart's hit margin or by the marker size when markers show, hold the
    // point: hit kind 0x200 and the point index. FALSE outside the series'
    // plot area or without a chart (CQelPChartSeriesHitTest.cpp).
    virtual BOOL HitTest(const CQelPPoint& pt, ChartHitInfo& hit);
    // The plot bounds of the series' X axis, or of its Y axis when that is
    // an added one: the part of the plot area its values are drawn in.
    // Empty unless both axes are bound.
    virtual CQelPRect GetPlotAreaRect() const;
    virtual BOOL CanAnimate() const { return TRUE; }
    virtual int GetDefaultAnimationType() const { return CanAnimate() ? 2 : 1; }
    virtual int GetAnimatedComponent(int nStyle) const;
    // Type 0 the kind's default, 1 none, 2 growth, 3 fade (refused without
    // system animation support), 4 and 5 reveal from the left or right; a
    // component of -1 the kind's. FALSE when nothing starts.
    virtual BOOL StartAnimation(double dblDuration, int nType, int nTransition, int nComponent = -1);
    // Growth: every point with a value draws its values with the animated
    // component times the value; finished: its real values again.
    virtual void OnAnimationValue(double dblValue, BOOL bFinished);
    void OnAnimationValueChanged(double dblOldValue, double dblNewValue) override;
    void OnAnimationFinished() override;
    // The display value while any of the point's display values is set.
    virtual CQelPChartValue GetDataPointDisplayValue(int nIndex, int nComponent) const;

    // --- non-virtual ---------------------------------------------------------
    CQelPBaseChartImpl* GetChartImpl();
    CQelPChartAxis* GetRelatedAxis(int nIndex) const;
    CQelPChartVisualObject* GetChart() const { return m_pChart; }
    int GetChartCategory() const { return m_nCategory; }
    int GetChartType() const { return m_nChartType; }
    BOOL IsStacked() const { return m_nChartType == TypeStacked || m_nChartType == TypeStacked100; }
    // The formula unless it is a virtual formula (then NULL).
    CQelPChartBaseFormula* GetFormula() const;
    // A formula that is not a virtual formula.
    BOOL HasFormula() const { return GetFormula() != NULL; }
    BOOL IsVirtualMode() const;
    // Removes every point, then takes a copy of the given formula (of its
    // class) with this series as its parent; NULL removes the formula.
    void SetFormula(const CQelPChartBaseFormula* pFormula, BOOL bRedraw = FALSE);
    BOOL UsesAddedAxis() const;
    BOOL IsRelatedAxis(const CQelPChartAxis* pAxis) const;
    int GetMinDataPointIndex() const;
    int GetMaxDataPointIndex() const;
    int GetColumnDistancePercent() const;
    int GetColumnOverlapPercent() const;
    // The series format's draw-line value, -1 read as 1.
    int GetIntProperty() const { return m_format.drawLine == -1 ? 1 : m_format.drawLine; }
    void SetIntProperty(int nValue) { m_format.drawLine = nValue; }
    int GetShadowAngle() const;
    int GetShadowTransparency() const;
    int GetThemeGradientType() const;
    BOOL IsShownInLegend() const;
    BOOL CanChangeCategory(int nCategory) const;
    // Changes category and type: the same series (sister categories, or a
    // refused target), a new series that replaced this one in the chart (this
    // one then deleted), or NULL when refused.
    CQelPChartSeries* SetChartType(int nCategory, int nType, BOOL bDirty = TRUE, BOOL bRedraw = FALSE);
    // For a 100 % stacked series, the ranges once per layout.
    void RecalcOnceFor100Stacked();
    BOOL IsHistoryMode() const { return m_bHistoryMode; }
    // The history settings of the source (on, size, insert-at-position
    // flag, present position and index mode) without filling: a multi-value
    // series' children follow their parent.
    void CopyHistorySettings(const CQelPChartSeries& source);
    int GetHistorySize() const { return m_nHistorySize; }
    BOOL IsVisible() const { return m_bVisible; }
    void SetVisible(BOOL bVisible) { m_bVisible = bVisible; }
    int GetStackGroup() const { return m_nStackGroup; }
    void SetStackGroup(int nGroup) { m_nStackGroup = nGroup; }
    int GetColorIndex() const { return m_nColorIndex; }
    void SetColorIndex(int nIndex) { m_nColorIndex = nIndex < 0 ? 0 : nIndex; }
    BOOL IsIgnoreEmptyPoints() const { return m_bIgnoreEmpty; }
    // No point, no value set, or an empty Y while empty values are ignored.
    BOOL IsDataPointEmpty(int nIndex) const;
    // The point's flag that its label text was measured wrapped (it is then
    // drawn wrapped); FALSE without the point.
    BOOL SetDataLabelWrapped(BOOL bWrapped, int nIndex);
    BOOL IsDataLabelWrapped(int nIndex) const;
    double GetMinimalXStep() const { return m_dblMinimalXStep; }
    void GetVisibleIndexRange(int& nFirst, int& nLast) const {
        nFirst = m_nVisibleFirst;
        nLast = m_nVisibleLast;
    }
    QelPChartFormatSeries& GetSeriesFormat() { return m_format; }
    const QelPChartFormatSeries& GetSeriesFormat() const { return m_format; }

    // Format options of the series (index -1) or of one point (its own
    // format made on first use).
    void SetDataLabelsVisible(BOOL bVisible, int nIndex = -1);
    void SetDataLabelAngle(double dblAngle, int nIndex = -1);
    void SetDataLabelLeaderLine(BOOL bSet, int nIndex = -1);
    void SetDataLabelThirdConnectorStyle(BOOL bSet, int nIndex = -1);
    void SetMarkerOptions(const QelPChartFormatMarker& marker, int nIndex = -1);

    // Range rules by chart type.
    void UpdateMinMaxSimple(double dblValue, int nComponent, int nPointIndex);
    void UpdateMinMaxStacked(double dblValue, int nComponent, int nPointIndex);
    void UpdateMinMax100Stacked(double dblValue, int nComponent, int nPointIndex);
    void UpdateMinMaxRange(double dblValue, int nComponent, int nPointIndex);
    void SetMinValue(double dblValue, int nComponent);
    void SetMaxValue(double dblValue, int nComponent);
    // Sums of component 0 at the index over the series stacked with this one
    // (same group, this series' Y axis among theirs), before this one.
    void CalcStackBase(int nIndex, double& dblSum, double& dblPositive, double& dblNegative,
                       BOOL bDisplayValues = FALSE) const;
    // The same, with the total of absolute values of every series of the stack.
    void CalcPercentSums(int nIndex, double& dblSum, double& dblPositive, double& dblNegative, double& dblTotal,
                         BOOL bDisplayValues = FALSE) const;
    // A value as a stack adds it: 3-D areas stack by absolute value.
    double GetStackedValue(double dblValue) const;

public:
    // Per-series settings read and written by the chart, its layout and the
    // series kinds.
    CString m_strName;
    BOOL m_bInLegend;            // the series may have a legend entry
    int m_nReserved1;            // kept with the series (1)
    BOOL m_bLegendWhenHidden;    // a hidden series keeps its legend entry
    int m_nReserved2;            // kept with the series (0)
    BOOL m_bLegendPerPoint;      // one legend entry per point
    int m_nLegendKeyGap;         // legend key to label, times the horizontal scale (5)
    CQelPRect m_rectLegendKey;   // set by the chart's layout
    CQelPRect m_rectLegendText;  // set by the chart's layout
    BOOL m_bVisible;
    int m_nStackGroup;          // stacked series stack within one group
    int m_nBarPosition;         // among side-by-side bars, set by the chart
    int m_nReserved4;           // kept and copied (-1)
    BOOL m_bLegendText;         // a legend text is being built
    int m_nThemeGradientType;   // gradient kind handed to the colour theme
    int m_nIntervalWidth;       // pixels per X interval in optimized mode
    int m_nReserved5;           // kept and copied (32)
    int m_nValuesPerInterval;   // handed to the X axis with the width
    BOOL m_bReserved6;          // kept and copied (TRUE)
    BOOL m_bUpdateHistoryAxis;  // UpdateHistoryAxis after each history point
    int m_nIndexOffset;         // added to indexes outside history mode
    BOOL m_bDrawFirst;          // drawn in the chart's first pass
    int m_nAnimationStyle;
    int m_nAnimatedComponent;
    BOOL m_bAnimationRedraw;
    int m_nReserved7;                         // kept and copied (0)
    CQelPChartSeries* m_pParentSeries;        // the multi-value series owning this one
    CQelPChartErrorBarsSeries* m_pErrorBars;  // owned
    // How line and area kinds treat empty points: 0 as the kind does, 1 join
    // across them, 2 leave a gap.
    int m_nEmptyPointMode;

protected:
    void CommonInit();
    // The point's own format, made from the series' when bCreate.
    QelPChartFormatSeries* GetPointFormat(int nIndex, BOOL bCreate);
    // The point or NULL in point-object mode only.
    CQelPChartDataPoint* GetStoredPoint(int nIndex) const;
    BOOL IsPlainIndex(int nIndex) const { return nIndex >= 0 && nIndex < m_arPlainY.GetSize(); }
    BOOL IsValidIndex(int nIndex) const { return nIndex >= 0 && nIndex < GetDataPointCount(); }
    // Steps 5 to 10 of adding a point whose index is known.
    void OnPointAdded(CQelPChartDataPoint* pPoint, int nIndex);
    int AddPlainValues(CQelPChartDataPoint* pPoint);
    int AddHistoryPoint(CQelPChartDataPoint* pPoint);
    void FoldPointValues(const CQelPChartDataPoint* pPoint, int nIndex);
    void TrackMinimalXStep(const CQelPChartDataPoint* pPoint, int nIndex);
    void DeletePoints();
    // A change of values lays the chart out again at its next paint (the
    // screen points are computed only for a dirty chart).
    void MarkChartDirty();
    // New error bars of the kind bound to this series (SetErrorBars).
    CQelPChartErrorBarsSeries* MakeErrorBars(const CQelPChartBaseFormula* pFormula, int nKind);
    // The error bars' screen points of one point: the common value's place
    // once, then the bars' ends.
    void CalcErrorBarPoints(int nIndex);
    // Component 0 of the error-bars series' common value; empty without one.
    CQelPChartValue GetErrorBarsCommonValue() const;
    void ApplyFormatChange(int nIndex, BOOL bRedraw);
    // Whether a series stacks with this one at its Y axis.
    BOOL StacksWith(const CQelPChartSeries* pOther) const;
    BOOL IsBarLikeImpl();
    // The chart's primary X axis shows values between its ticks except for
    // categories 11, 12, 14 and 15; a change redraws the chart at once.
    void SetDisplayDataBetweenTicks();

    CArray<CQelPChartDataPoint*, CQelPChartDataPoint*> m_arDataPoints;  // owned
    CArray<double, double> m_arPlainY;                                  // optimized mode component 0
    CArray<double, double> m_arPlainY2;                                 // optimized mode component 3
    CArray<double, double> m_arPlainX;                                  // optimized mode component 1
    mutable CQelPChartDataPoint m_scratchPoint;                         // GetDataPointAt in optimized mode
    int m_nFirstValidIndex;                                             // optimized: below it absent
    CMap<int, int, CQelPRect, const CQelPRect&> m_mapBounds;
    CMap<int, int, CQelPRect, const CQelPRect&> m_mapLabelRects;
    CMap<int, int, CQelPRect, const CQelPRect&> m_mapShapeRects;
    CMap<int, int, CQelPPoint, const CQelPPoint&> m_mapThirdPoints;
    double m_dblEmptyValue;  // optimized: a Y equal to it is empty with ignore-empty
    QelPChartFormatSeries m_format;
    int m_nCategory;
    int m_nChartType;
    CQelPChartValueArray m_arMinValues;  // by component
    CQelPChartValueArray m_arMaxValues;
    BOOL m_bIgnoreEmpty;
    CQelPBaseChartImpl* m_pChartImpl;  // owned
    CQelPChartVisualObject* m_pChart;  // not owned
    BOOL m_bPointsInLegend;
    int m_nColorIndex;
    BOOL m_bHasXValues;
    BOOL m_bHasZValues;
    double m_dblSavedOffsetX;
    double m_dblSavedOffsetY;
    CQelPChartAxis* m_pXAxis;  // not owned
    CQelPChartAxis* m_pYAxis;
    CQelPChartAxis* m_pZAxis;
    int m_nVisibleFirst;
    int m_nVisibleLast;
    BOOL m_bHistoryMode;
    int m_nHistorySize;
    int m_nHistoryPosition;
    BOOL m_bIndexMode;
    BOOL m_bInsertAtPosition;
    BOOL m_bIgnoreNegativeValues;
    double m_dblMinimalXStep;
    CQelPChartBaseFormula* m_pFormula;  // owned
    BOOL m_bRangesComputed;
    CQelPPointsArray m_screenPoints;

private:
    // The theme's colour set of an index and gradient at an opacity of the
    // series' or a point's own. Kept for the life of the series: 3-D sides
    // keep pointers to the brushes they were given.
    struct OwnOpacityColors {
        int colorIndex;
        int gradientType;
        double opacity;
        QelPSeriesColors colors;
    };
    // Points the theme's fills of a prepared set at copies with the opacity.
    void ApplyOwnOpacity(QelPSeriesColorsPtr& colors, int nColorIndex, double dblOpacity);

    std::vector<std::unique_ptr<OwnOpacityColors>> m_ownOpacityColors;
};
