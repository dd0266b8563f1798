// CQelPChartVisualObject: the chart: a visual object that owns its series (its
// data-object array: index i is series i, slots may be NULL), its axes (an
// array indexed by axis id), its 3-D diagram, its colour theme and the format
// records of its own elements. Every live chart is in one process-wide list.
//
// The chart tells its host about drawing, layout and the mouse with the
// registered QelM_ON_CHART_* messages, sent to the owner window's own owner
// (CWnd::SetOwner), else to the owner window's parent, wParam the chart id.
//
// Axis ids: 0 primary vertical, 1 secondary vertical, 2 primary horizontal,
// 3 secondary horizontal, 4 depth, 6 radial, 7 angular, 8-10 ternary; id 5 is
// never created; added axes take ids above 10.
//
// This class carries the members with their defaults, construction and
// destruction, the live-chart list, the accessible name and role, the theme
// colours by kind, the notifications, scale and look changes, the series
// factory and series management, chart type changes, the 3-D grouping, the
// axes management (lookup, adding, range operations, screen points of
// series values), the layout (CQelPChartVisualObjectLayout.cpp) and the
// drawing with its hooks (CQelPChartVisualObjectDraw.cpp). The
// application's chart objects and effects (CQelPChartObject.h) are laid out,
// drawn and hit through the chart's own hooks (CQelPChartVisualObjectObjects.cpp).
// Stand-alone legends (CQelPChartLegendVisualObject) pair with the
// chart through AddRelatedLegend and measure and draw their cells through
// the legend-cell hooks. The interaction (hit tests, mouse, wheel, keys,
// cursors, tooltips and gestures) is in CQelPChartVisualObjectMouse.cpp.
#pragma once
#include <afxtempl.h>

#include "CQelPBaseVisualObject.h"
#include "CQelPChartTheme.h"
#include "CQelPChartValueArray.h"
#include "CQelPEllipse.h"
#include "CQelPImage.h"
#include "CQelPTextFormat.h"
#include "QelPChartDataLabelOptions.h"
#include "QelPChartFormatArea.h"
#include "QelPChartFormatDataTable.h"
#include "QelPChartFormatLabel.h"
#include "QelPChartFormatMarker.h"

class CQelPBaseChartImpl;
class CQelPChartAxis;
class CQelPChartBaseEffect;
class CQelPChartObject;
class CQelPChartDataPoint;
class CQelPChartLegendCell;
class CQelPChartLegendVisualObject;
struct QelPChartFormatLegendCell;
class CQelPChartDiagram3D;
class CQelPGeometry;
class CQelPStrokeStyle;
struct QelPChartFormatSeries;
class CQelPChartSeries;
class CQelPChartSurfaceSeries;
class CQelPChartVisualObject;

// The result of the chart's hit test.
struct ChartHitInfo {
    ChartHitInfo() : hitKind(0), index1(-1), index2(-1), index3(-1), value1(0.0), value2(0.0), chartObject(NULL) {}

    int hitKind;  // what was hit
    int index1;   // series index, axis id or object id by the kind
    int index2;   // data point index
    int index3;
    double value1;
    double value2;
    CQelPChartObject* chartObject;  // the application's chart object hit, not owned
};

// The lParam of QelM_ON_CHART_MOUSE_DOWN, _UP and _TRACK: what lies under
// the point, the point and the mouse button (-1 for a move).
struct ChartMouseNotification {
    ChartMouseNotification() : button(-1) {}

    ChartHitInfo hit;
    CQelPPoint point;
    int button;
};

// Every live chart, oldest first; touched only by construction and
// destruction on the user-interface thread.
typedef CList<CQelPChartVisualObject*, CQelPChartVisualObject*> CQelPChartList;
extern CQelPChartList g_QelLiveCharts;

class CQelPChartVisualObject : public CQelPBaseVisualObject {
    DECLARE_DYNCREATE(CQelPChartVisualObject)
    friend class CQelPChartSeries;

public:
    enum AxisId {
        AxisPrimaryY = 0,
        AxisSecondaryY = 1,
        AxisPrimaryX = 2,
        AxisSecondaryX = 3,
        AxisDepth = 4,
        AxisPolarY = 6,
        AxisPolarX = 7,
        AxisTernary1 = 8,
        AxisTernary2 = 9,
        AxisTernary3 = 10,
    };
    // Kinds of GetColorAt.
    enum ColorKind { ColorPlotArea = 1, ColorMarker = 2, ColorPlotOutline = 3 };
    enum LegendPosition {
        LegendNone = 0,
        LegendTop = 1,
        LegendBottom = 2,
        LegendLeft = 3,
        LegendRight = 4,
        LegendTopRight = 5,
    };

    // The mouse buttons, keys and steps of the chart's interaction; -1 unset.
    struct MouseConfig {
        MouseConfig();
        int altSelectionButton;
        int altSelectionKey;
        int selectionButton;
        int zoomKey;
        int zoomOutKey;
        int clickZoomInButton;
        int clickZoomOutButton;
        int clickZoomInKey;
        int clickZoomOutKey;
        int zoomStep;      // 2
        int zoomFactor3D;  // 2
        int panButton;
        int panKey;
        int wheelMode;  // 0 none, 1 zoom, 2 scroll
        int wheelAltKey;
    };

    explicit CQelPChartVisualObject(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPChartVisualObject();

    // --- own virtual operations, in slot order --------------------------------
    virtual CQelPChartDiagram3D* GetDiagram3D() const { return m_pDiagram3D; }
    virtual void UpdateSeriesColorIndexes(BOOL bRedraw = FALSE);
    // Title, legend, data table, plot area, axes and diagram rectangle;
    // nothing without a graphics manager.
    virtual void RecalcLayout(CQelPGraphicsManager* pGM);
    // HitTest with the mask in place of the notification mask.
    virtual BOOL HitTestWithMask(const CQelPPoint& pt, ChartHitInfo& hit, UINT nMask);
    virtual CQelPChartAxis* GetChartAxis(int nAxisId) const;
    // Axis 2 (3) when its orientation is the one asked for, else axis 0 (1):
    // with the axes swapped the horizontal primary axis is axis 0.
    virtual CQelPChartAxis* GetPrimaryAxis(BOOL bHorizontal) const;
    virtual CQelPChartAxis* GetSecondaryAxis(BOOL bHorizontal) const;
    // Hook: the application's range for the axis; FALSE keeps the computed one.
    virtual BOOL OnGetAxisRange(CQelPChartAxis* pAxis, double& dblMin, double& dblMax) { return FALSE; }
    // The axis recomputes its data range; nothing for NULL.
    virtual void CalcAxisDataRange(CQelPChartAxis* pAxis);
    // In 3-D the axes 0, 2 and 4 turn, in 2-D every axis; with swap gradients
    // every series turns its fill gradients.
    virtual void SwapAxesDirection(BOOL bSwapGradients);
    // Drags the splitter of the resized axis and its neighbour; TRUE when
    // both moved.
    virtual BOOL ResizeAxes(const CQelPPoint& pt);
    // While the chart is dirty, every effect recalculates.
    virtual void RecalcEffects(CQelPGraphicsManager* pGM);
    // The built-in legend: every entry's key and label rectangles (relative
    // to the legend's inner top-left corner) and the legend's size.
    virtual CQelPSize CalcLegendSize(CQelPGraphicsManager* pGM);
    // Header width, height, row height and key width of the data table;
    // FALSE without rows.
    virtual BOOL CalcDataTableSize(CQelPGraphicsManager* pGM, double& dblHeaderWidth, double& dblHeight,
                                   double& dblRowHeight, double& dblKeyWidth);
    // The title text with the title format's padding; (0, 0) when hidden.
    virtual CQelPSize CalcTitleSize(CQelPGraphicsManager* pGM);
    virtual CQelPSize GetLegendKeySize(CQelPChartSeries* pSeries, int nIndex);
    // The key of a legend cell: the series' kind answers for the cell's
    // parameters; (0, 0) without a series or its kind.
    virtual CQelPSize GetLegendCellKeySize(const QelPChartFormatLegendCell& format, CQelPChartSeries* pSeries);
    virtual CQelPSize GetLegendLabelSize(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, int nIndex);
    // The text's size in the cell's text format.
    virtual CQelPSize GetLegendCellTextSize(CQelPGraphicsManager* pGM, const CString& strText,
                                            const QelPChartFormatLegendCell& format);
    // The size of one axis label (CalcTextSize of the text).
    virtual CQelPSize GetAxisLabelSize(CQelPGraphicsManager* pGM, CQelPChartAxis* pAxis, const CString& strText,
                                       const CQelPTextFormat& textFormat);
    // Hook: FALSE lets the series measure its data labels.
    virtual BOOL OnCalcDataLabelSize(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, int nIndex,
                                     const CString& strText, CQelPSize& size) {
        return FALSE;
    }
    virtual BOOL IsLegendHorizontal() const {
        return m_nLegendPosition == LegendTop || m_nLegendPosition == LegendBottom;
    }
    virtual void RecalcMinMaxValues();
    // A new series of the category's class with the chart's defaults, not
    // yet added.
    virtual CQelPChartSeries* CreateSeries(int nCategory, int nType);
    // Empties the generated points of every trend formula with input series.
    virtual void ResetFormulaPoints();
    // Drags: TRUE when one runs already or it started.
    virtual BOOL BeginScrollBarDrag(int nAxisId);
    virtual void EndScrollBarDrag();
    virtual BOOL BeginThumbDrag(int nAxisId, int nEnd, const CQelPPoint& pt, double dblOffset);
    virtual void EndThumbDrag();
    virtual BOOL ZoomToSelection(BOOL bZoomOut);
    // Zooms every axis whose plot bounds hold the point (3-D: the diagram).
    virtual void ZoomAt(int nSteps, const CQelPPoint& pt);
    virtual void UnZoom(BOOL bRedraw = TRUE);
    // Hook called before the chart draws.
    virtual void OnBeforeDraw(CQelPGraphicsManager* pGM) {}
    virtual void OnDrawChartArea(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void OnDrawChartTitle(CQelPGraphicsManager* pGM, const CString& strTitle, const CQelPRect& rect,
                                  const QelPChartFormatLabel& format);
    virtual void OnDrawSeriesCaption(CQelPGraphicsManager* pGM, const CString& strText, const CQelPRect& rect,
                                     const QelPChartFormatLabel& format, CQelPChartSeries* pSeries);
    virtual void OnDrawChartLegend(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatArea& format);
    virtual void OnDrawChartLegendEntry(CQelPGraphicsManager* pGM, const CQelPPoint& ptOffset,
                                        CQelPChartSeries* pSeries, CQelPChartDataPoint* pPoint, int nIndex);
    // The table in the rectangle; the row headers take the header width.
    virtual void OnDrawDataTable(CQelPGraphicsManager* pGM, const CQelPRect& rect, double dblHeaderWidth);
    virtual void OnDrawDataTableRowHeader(CQelPGraphicsManager* pGM, const CQelPRect& rect, CQelPChartSeries* pSeries);
    virtual void OnDrawDataTableCell(CQelPGraphicsManager* pGM, const CQelPRect& rect, CQelPChartSeries* pSeries,
                                     int nIndex);
    virtual void OnDrawPlotArea(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot, const CQelPRect& rectDiagram);
    virtual void OnDrawDiagram(CQelPGraphicsManager* pGM, const CQelPRect& rectPlot, const CQelPRect& rectDiagram);
    virtual void OnDrawInterlaceStripes(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void OnDrawAxes(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void OnDrawGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void OnDrawAxisPlotArea(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void OnDrawAxisTitle(CQelPGraphicsManager* pGM, CQelPChartAxis* pAxis);
    virtual void OnDrawScaleBreaks(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void OnDrawAxisLabels(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    // A grid line of an axis: the segment through the 3-D diagram's engine
    // (nothing without a manager, a diagram or its engine) with the format's
    // brush, else theme brush 16 (major) or 17 (minor), its drawn width and
    // stroke style.
    virtual void OnDrawGridLine(CQelPGraphicsManager* pGM, const CQelPPoint& pt1, const CQelPPoint& pt2,
                                CQelPChartAxis* pAxis, double dblValue, const QelPChartFormatLine& format, BOOL bMajor);
    // A circular grid line: the ellipse's outline through the manager, with
    // the brushes of grid lines.
    virtual void OnDrawCircularGridLine(CQelPGraphicsManager* pGM, const CQelPEllipse& ellipse, CQelPChartAxis* pAxis,
                                        double dblValue, const QelPChartFormatLine& format, BOOL bMajor);
    virtual void OnDrawChartSeries(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram);
    virtual void OnDrawSeriesMarkers(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram);
    virtual void OnDrawSeriesDataLabels(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram);
    virtual void OnDrawSeriesErrorBars(CQelPGraphicsManager* pGM, const CQelPRect& rectDiagram);
    // Every effect recalculates, then draws.
    virtual void OnDrawEffects(CQelPGraphicsManager* pGM);
    // The visible chart objects of that layer with a rectangle, each clipped
    // to it (foreground ones not while a series animates).
    virtual void OnDrawChartObjects(CQelPGraphicsManager* pGM, BOOL bForeground);
    virtual void OnDrawSelection(CQelPGraphicsManager* pGM);
    // A tick mark through the diagram's engine (theme brush 15 when empty).
    virtual void OnDrawTickMark(CQelPGraphicsManager* pGM, const CQelPPoint& pt1, const CQelPPoint& pt2,
                                const QelPChartFormatLine& format, double dblValue, BOOL bMajor);
    virtual void OnDrawAxisLabel(CQelPGraphicsManager* pGM, double dblValue, const CString& strText,
                                 CQelPChartAxis* pAxis, const CQelPRect& rect, const CQelPRect& rectArea,
                                 DWORD dwFlags);
    virtual void OnFillGeometry(CQelPGraphicsManager* pGM, const CQelPGeometry& geometry, const CQelPBrush& brush);
    virtual void OnFillRect(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPBrush& brush);
    virtual void OnDrawLegendKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatSeries& format,
                                 CQelPChartSeries* pSeries, int nIndex);
    virtual void OnDrawLegendLabel(CQelPGraphicsManager* pGM, const CString& strText, const CQelPRect& rect,
                                   const QelPChartFormatLabel& format, CQelPChartSeries* pSeries, int nIndex);
    // The series' kind draws the key with the cell's parameters (fill,
    // line, marker).
    virtual void OnDrawLegendCellKey(CQelPGraphicsManager* pGM, const CQelPRect& rect, CQelPChartLegendCell* pCell);
    // The text with the cell's text format and brush.
    virtual void OnDrawLegendCellText(CQelPGraphicsManager* pGM, const CString& strText, const CQelPRect& rect,
                                      CQelPChartLegendCell* pCell);
    virtual void DrawGeometryWithFormat(CQelPGraphicsManager* pGM, const CQelPGeometry& geometry,
                                        const QelPChartFormatArea& format, int nKind, BOOL bNoFill = FALSE,
                                        BOOL bNoOutline = FALSE);
    virtual void DrawEllipseWithFormat(CQelPGraphicsManager* pGM, const CQelPEllipse& ellipse,
                                       const QelPChartFormatArea& format, int nKind, BOOL bNoFill = FALSE,
                                       BOOL bNoOutline = FALSE);
    virtual void DrawRectWithFormat(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatArea& format,
                                    int nKind, BOOL bNoFill = FALSE, BOOL bNoOutline = FALSE);
    // The size of a text in a format, as the graphics manager measures it
    // (zero without one).
    virtual CQelPSize CalcTextSize(CQelPGraphicsManager* pGM, const CString& strText, const CQelPTextFormat& textFormat,
                                   double dblMaxWidth = 0.0);
    virtual void OnDrawDataPointLine(CQelPGraphicsManager* pGM, const CQelPPoint& pt1, const CQelPPoint& pt2,
                                     CQelPChartSeries* pSeries, int nIndex);
    virtual void OnDrawMarkerGeometry(CQelPGraphicsManager* pGM, const CQelPGeometry& geometry,
                                      const QelPChartFormatMarker& marker, CQelPChartSeries* pSeries, int nIndex,
                                      int nBrushKind, BOOL bNoFill = FALSE, BOOL bNoOutline = FALSE);
    virtual void OnDrawMarkerEllipse(CQelPGraphicsManager* pGM, const CQelPEllipse& ellipse,
                                     const QelPChartFormatMarker& marker, CQelPChartSeries* pSeries, int nIndex,
                                     int nBrushKind, BOOL bNoFill = FALSE, BOOL bNoOutline = FALSE);
    virtual void OnDrawMarkerRect(CQelPGraphicsManager* pGM, const CQelPRect& rect, const QelPChartFormatMarker& marker,
                                  CQelPChartSeries* pSeries, int nIndex, int nBrushKind, BOOL bNoFill = FALSE,
                                  BOOL bNoOutline = FALSE);
    virtual void OnDrawDataLabel(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CString& strText,
                                 CQelPChartSeries* pSeries, int nIndex);
    virtual void OnDrawMarker(CQelPGraphicsManager* pGM, const CQelPPoint& pt, const QelPChartFormatMarker& marker,
                              CQelPChartSeries* pSeries, int nIndex, BOOL bHighlighted);
    // A legend cell's marker of the size (width by height) centred on the
    // point.
    virtual void OnDrawLegendMarker(CQelPGraphicsManager* pGM, const CQelPPoint& pt, const CQelPSize& size,
                                    const CQelPBrush& brFill, const QelPChartFormatLine& line, int nShape);
    // One break band; styles 4 and 5 in a band of 3 pixels or less are
    // drawn as style 2.
    virtual void OnDrawScaleBreak(CQelPGraphicsManager* pGM, const CQelPRect& rectBand, int nStyle,
                                  const CQelPBrush& brFill, const CQelPBrush& brLine, double dblWidth,
                                  const CQelPStrokeStyle& strokeStyle, double dblLimit1, double dblLimit2,
                                  CQelPChartAxis* pAxis, const CQelPRect& rectPlotBounds);
    // Fill (bevel sizes scaled), then the outline: four lines for a plain
    // solid 1-pixel outline, else one rectangle; no outline in a shadow pass.
    virtual void DrawRect(CQelPGraphicsManager* pGM, const CQelPRect& rect, const CQelPBrush& brFill,
                          const CQelPBrush& brLine, double dblWidth, const CQelPStrokeStyle* pStrokeStyle,
                          BOOL bNoFill = FALSE, BOOL bNoOutline = FALSE);
    // Fill, then the outline; in a shadow pass no outline after a fill, and
    // the fill is rimmed once more one pixel inside with its own brush.
    virtual void DrawEllipse(CQelPGraphicsManager* pGM, const CQelPEllipse& ellipse, const CQelPBrush& brFill,
                             const CQelPBrush& brLine, double dblWidth, const CQelPStrokeStyle* pStrokeStyle,
                             BOOL bNoFill = FALSE, BOOL bNoOutline = FALSE);
    // Fill whatever the brush; the outline unless a shadow pass filled.
    virtual void DrawGeometry(CQelPGraphicsManager* pGM, const CQelPGeometry& geometry, const CQelPBrush& brFill,
                              const CQelPBrush& brLine, double dblWidth, const CQelPStrokeStyle* pStrokeStyle,
                              BOOL bNoFill = FALSE, BOOL bNoOutline = FALSE);
    // Around a 3-D drawing pass (the diagram's BeginDraw3D and EndDraw3D):
    // QelM_ON_CHART_AFTER_BEGIN_3DDRAW and QelM_ON_CHART_BEFORE_END_3DDRAW,
    // lParam passed on.
    virtual void OnAfterBegin3DDraw(LPARAM lParam);
    virtual void OnBeforeEnd3DDraw(LPARAM lParam);
    // Adds the series at the index (-1: the first free slot); a series already
    // in the slot is overwritten, not deleted. The index, -1 for no series.
    virtual int AddSeries(CQelPChartSeries* pSeries, int nIndex = -1);
    // What lies under the point, as far as the notification hit mask asks
    // (title, data table cell, legend entry, axis parts, data points and
    // labels, grid lines, plot area, else the chart area; outside the
    // chart kind 0). FALSE, nothing filled, while the chart is dirty.
    virtual BOOL HitTest(const CQelPPoint& pt, ChartHitInfo& hit);
    // Effects and chart objects, the chart clean, then
    // QelM_ON_CHART_AFTER_RECALC_LAYOUT (lParam 0).
    virtual void OnAfterRecalcLayout(CQelPGraphicsManager* pGM);
    virtual void OnColorThemeChanged();
    // Deletes the diagram when the chart owns it.
    virtual void DestroyDiagram3D();
    // A 2-D chart with series on axes and a visible horizontal category X
    // axis (not bubble, polar or ternary charts).
    virtual BOOL CanShowDataTable();
    // Send QelM_ON_CHART_AXIS_SCROLLED and QelM_ON_CHART_AXIS_ZOOMED, lParam
    // the axis.
    virtual void OnAxisScrolled(CQelPChartAxis* pAxis);
    virtual void OnAxisZoomed(CQelPChartAxis* pAxis);
    // Hooks of the layout and the labels; the chart's own answer stands.
    virtual int OnCalcAxisLabelSize(CQelPChartAxis* pAxis, CQelPSize& size) { return 0; }
    virtual int OnGetAxisLabelText(CQelPChartAxis* pAxis, double dblValue, CString& strText) { return 0; }
    virtual BOOL OnGetPlotAreaRect(CQelPRect& rect) {
        rect = m_rectPlotArea;
        return FALSE;
    }
    virtual BOOL OnGetLegendRect(CQelPRect& rect) {
        rect = m_rectLegend;
        return FALSE;
    }
    virtual BOOL OnGetTitleRect(CQelPRect& rect) {
        rect = m_rectTitle;
        return FALSE;
    }
    // Two hooks left to the application; nothing in the library calls them.
    virtual int OnApplicationHook1() { return 0; }
    virtual int OnApplicationHook2() { return 0; }
    virtual BOOL OnGetAxisTitleRect(CQelPChartAxis* pAxis, CQelPRect& rect);
    // The axis title's text size with the title's padding on both sides;
    // (0, 0) without an axis or a shown title, and for a horizontal axis
    // while a data table is laid out.
    virtual CQelPSize CalcAxisTitleSize(CQelPGraphicsManager* pGM, CQelPChartAxis* pAxis);
    // The longest scaled major tick of the axes 0, 2 and 4, at least 0.
    virtual double GetMaxAxisExtent() const;
    // Hooks of the tooltips; 0: the series' own text.
    virtual int OnGetDataPointTooltipTitle(CString& strTitle, CQelPChartSeries* pSeries, int nIndex) { return 0; }
    virtual int OnGetDataPointTooltipText(CString& strText, CQelPChartSeries* pSeries, int nIndex,
                                          CQelPChartAxis* pAxis1, CQelPChartAxis* pAxis2, const CString& strValue1,
                                          const CString& strValue2) {
        return 0;
    }
    // A line with the point's series line (OnDrawDataPointLine).
    virtual void OnDrawChartSeriesLine(CQelPGraphicsManager* pGM, const CQelPPoint& pt1, const CQelPPoint& pt2,
                                       CQelPChartSeries* pSeries, int nIndex);
    virtual void OnDrawChartSeriesPath(CQelPGraphicsManager* pGM, const CQelPGeometry& geometry,
                                       CQelPChartSeries* pSeries, int nIndex, int nElement, BOOL bNoFill = FALSE,
                                       BOOL bNoOutline = FALSE);
    virtual void OnDrawChartSeriesRect(CQelPGraphicsManager* pGM, const CQelPRect& rect, CQelPChartSeries* pSeries,
                                       int nIndex, int nElement, BOOL bNoFill = FALSE, BOOL bNoOutline = FALSE);
    virtual void OnDrawChartSeriesEllipse(CQelPGraphicsManager* pGM, const CQelPEllipse& ellipse,
                                          CQelPChartSeries* pSeries, int nIndex, int nElement, BOOL bNoFill = FALSE,
                                          BOOL bNoOutline = FALSE);
    // A marker; a bubble is a circle as wide as the marker size, filled and
    // outlined as the point's series area.
    virtual void OnDrawChartSeriesMarker(CQelPGraphicsManager* pGM, const CQelPPoint& pt,
                                         const QelPChartFormatMarker& marker, CQelPChartSeries* pSeries, int nIndex,
                                         BOOL bBubble);

    // --- base operations ------------------------------------------------------
    // The title, else the object's name; S_FALSE for an empty text or a child.
    HRESULT get_accName(VARIANT varChild, BSTR* pszName) override;
    // The base answer, role chart (17) on success.
    HRESULT get_accRole(VARIANT varChild, VARIANT* pvarRole) override;
    // Bit 0 the static picture, bit 1 the dynamic part; without bit 0 only
    // QelM_ON_CHART_AFTER_DRAW. The picture is kept in the cached image
    // when the draw option is set. Antialiasing is restored on every path.
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    // The first colour of a theme brush: kind 1 the plot area, 2 the marker
    // fill, 3 the plot area outline; QelNoColor for other kinds.
    COLORREF GetColorAt(const CQelPPoint& pt, int nKind) override;
    void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) override;
    // With the theme following the look, its brushes are built again.
    void OnChangeVisualManager() override;

    // --- layout -----------------------------------------------------------------
    // While RecalcLayout runs (what it calls lays out with it and asks no
    // redraw of its own).
    BOOL IsInLayout() const { return m_bInLayout; }
    // Stores the two rectangles of a row at that row of the two row arrays
    // (m_arRowRects1, m_arRowRects2); a row outside the first array, as
    // sized by its owner, changes nothing.
    void SetRowRects(int nRow, const CQelPRect& rectFirst, const CQelPRect& rectSecond);
    // The surface-level legend (a surface chart with its flag on): the
    // first surface series in the legend, NULL when the legend lists series.
    CQelPChartSurfaceSeries* GetSurfaceLegendSeries() const;
    // One entry per level of that series (key, level label), laid out like
    // series entries and stored in the series; the legend's size.
    CQelPSize CalcSurfaceLegendSize(CQelPGraphicsManager* pGM, CQelPChartSurfaceSeries* pSeries);
    // Its entries' keys and labels moved by the offset.
    void DrawSurfaceLegend(CQelPGraphicsManager* pGM, const CQelPPoint& ptOffset, CQelPChartSurfaceSeries* pSeries);
    // A series listed by the legend and the data table.
    BOOL IsSeriesListed(CQelPChartSeries* pSeries) const;
    // The chart margins as the edges of a rectangle (left, top, right,
    // bottom), scaled when asked.
    CQelPRect GetChartMargins(BOOL bScaled) const;
    CQelPSize GetTitleMargin(BOOL bScaled) const;
    CQelPSize GetLegendMargin(BOOL bScaled) const;
    CQelPSize GetLegendGaps(BOOL bScaled) const;
    CQelPSize GetHitMargin(BOOL bScaled) const;
    // Side-by-side positions of bar and box-plot series.
    void AssignBarPositions();
    // Bar counts, then (compute) every visible series' screen points; TRUE
    // when a 3-D series changed the diagram's depth.
    BOOL CalcSeriesScreenPositions(CQelPGraphicsManager* pGM, BOOL bCompute);
    // The three axes of a ternary chart: titles and label sizes, then the
    // triangle and scales in the plot area (again when the last axis had no
    // scale yet), then the titles' places.
    void LayOutTernaryAxes(CQelPGraphicsManager* pGM, const CQelPRect& rectArea);
    // Finds for each data label of 2-D series an angle and distance off
    // markers and other labels; the series' implementation places the label
    // there. A label with no room left is not drawn.
    void PlaceDataLabels(CQelPGraphicsManager* pGM);
    // A label rectangle of size w x h at an angle (0 up, clockwise) and
    // distance from the point; straight: left for angles below 1, else right.
    static CQelPRect CalcLabelRect(const CQelPPoint& pt, const CQelPSize& size, double dblAngle, double dblDistance,
                                   BOOL bStraight);

    // --- drawing helpers --------------------------------------------------------
    // A format's brushes, empty ones taken from the theme for the element
    // kind (0 chart area .. 6 axis label; 7 keeps the format's own).
    const CQelPBrush& GetFormatFill(const QelPChartFormatArea& format, int nKind) const;
    const CQelPBrush& GetFormatLine(const QelPChartFormatArea& format, int nKind) const;
    // The clip of one series in the series and error-bar passes (its part of
    // the plot, stored in its implementation); FALSE when series are not
    // clipped.
    BOOL ClipToSeries(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, CQelPBaseChartImpl* pImpl);
    // Shadows on for a series' shadow pass.
    void BeginSeriesShadow(CQelPGraphicsManager* pGM, CQelPChartSeries* pSeries, BOOL bDarkArea);
    // Whether any series is animating.
    BOOL IsAnySeriesAnimating() const;
    // Every chart object places itself (after the layout).
    void LayOutChartObjects(CQelPGraphicsManager* pGM);
    // The first visible chart object hit, foreground ones first: kind
    // 0x4000, its id as index 1 and its pointer.
    BOOL HitTestChartObjects(const CQelPPoint& pt, ChartHitInfo& hit);

    // --- series elements -------------------------------------------------------
    // What an element the chart implementations draw is drawn with: SeriesElementArea the point's series
    // area (fill and outline, theme colours where the format leaves them
    // empty), SeriesElementLine the point's series line as fill and outline.
    enum SeriesElement { SeriesElementArea = 8, SeriesElementLine = 10 };

    // --- stand-alone legends (CQelPChartVisualObjectLegends.cpp) ---------------
    // Pairs the legend with this chart (both lists), its content rebuilt;
    // FALSE for NULL or a legend already paired.
    BOOL AddRelatedLegend(CQelPChartLegendVisualObject* pLegend, BOOL bRedraw = FALSE);
    // Unpairs them (the legend's content rebuilt), this chart dirty; FALSE
    // when they were not paired.
    BOOL RemoveRelatedLegend(CQelPChartLegendVisualObject* pLegend, BOOL bRedraw = FALSE);
    // Every related legend rebuilds its content; one whose first chart this
    // is takes this chart's colours again and redraws.
    void UpdateRelatedLegends();
    int GetRelatedLegendCount() const { return (int)m_lstRelatedLegends.GetCount(); }

    // --- series -----------------------------------------------------------------
    // The series at the index; an empty slot (or the first one of an empty
    // chart) gets a new series when create is set.
    CQelPChartSeries* GetSeries(int nIndex, BOOL bCreate = FALSE);
    int GetSeriesCount(BOOL bIncludeEmpty = FALSE) const;
    int FindSeriesIndex(const CQelPChartSeries* pSeries) const;
    // Visible series with an implementation (of the class, when given).
    int GetVisibleSeriesCount(CRuntimeClass* pImplClass = NULL);
    BOOL AnySeriesUsesAxes();
    // Index -1 deletes every series; else that one, its slot removed (compact)
    // or left empty.
    void RemoveSeries(int nIndex, BOOL bCompact = FALSE);
    void SetChartType(int nCategory, int nType, BOOL bRedraw = FALSE, BOOL bResetAxes = TRUE);
    // Every axis drops its data range (only the zoomed ones when asked).
    void ResetAxesRanges(BOOL bRecalc, BOOL bZoomedOnly);
    // Stores the axis at its id (a free id above 10 for id -1) and takes it
    // over. An axis already at that id hands its series, its cross and split
    // links to the new one and leaves the chart without being deleted: it
    // belongs to whoever holds it. The id, -1 for NULL.
    int AddAxis(CQelPChartAxis* pAxis);
    // The first empty slot above 10, else one past the largest id (11 at
    // least).
    int GetFreeAxisId() const;
    // An axis whose data maximum lies below its minimum swaps them and shows
    // that range.
    void NormalizeAxisRanges();
    void ClearAxesScaleState();
    // In a 3-D chart, an axis that clamps keeps the value inside its fixed
    // ends; a clamped value is no longer empty.
    void ClampToFixedAxisRange(const CQelPChartAxis* pAxis, CQelPChartValue& value) const;
    // The screen point of one value set of a series at a point index through
    // the series' axes; (0, 0, 0) without an X or Y axis (empty left alone),
    // and with empty set for an empty Y the series leaves out.
    CQelPPoint ScreenPointFromChartData(const CQelPChartValueArray& values, int nIndex, BOOL& bEmpty,
                                        const CQelPChartSeries* pSeries);
    BOOL IsGrouped3D() const;
    void SetThickness3D(double dblThickness);
    static BOOL IsChart3DCategory(int nCategory);
    BOOL IsChart3D() const { return IsChart3DCategory(m_nChartCategory); }
    // The plot area is filled (always-draw flag, surface charts; not 3-D
    // charts nor pie-like, polar and ternary ones).
    BOOL HasPlotArea() const;
    int GetChartCategory() const { return m_nChartCategory; }
    int GetChartType() const { return m_nChartType; }
    CQelPChartTheme& GetColorTheme() { return m_theme; }
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const CString& strTitle) {
        m_strTitle = strTitle;
        SetDirty(TRUE, FALSE);
    }
    // Sends a QelM_ON_CHART_* message to the host; 0 when nobody takes it.
    LRESULT NotifyParent(UINT nMessage, LPARAM lParam = 0) const;
    // The window the notifications go to, NULL when there is none.
    HWND GetNotificationTarget() const;

public:
    BOOL m_bShowTitle;
    BOOL m_bTitleOverlapsPlot;
    int m_nLegendPosition;  // LegendPosition
    BOOL m_bLegendOverlapsPlot;
    BOOL m_bLegendBox;
    BOOL m_bShowDataTable;
    int m_nReserved1, m_nReserved2;  // kept, no reader
    CQelPChartTheme m_theme;
    double m_dblDesignerValue;  // written into a stored description, not read
    int m_nChartCategory;
    int m_nChartType;
    int m_nReserved3;  // kept, no reader
    BOOL m_bAreaSelectionEnabled;
    BOOL m_bZoomEnabled;
    BOOL m_bClickZoomEnabled;
    BOOL m_bScrollBarsEnabled;
    BOOL m_bPanEnabled;
    CQelPPoint m_ptSelectionStart, m_ptSelectionEnd;
    BOOL m_bSelecting;
    CQelPPoint m_ptPan, m_ptPanStart;
    BOOL m_bPanning;
    BOOL m_bScrollBarDrag;
    CQelPChartAxis* m_pScrollBarDragAxis;
    BOOL m_bThumbDrag;
    CQelPChartAxis* m_pThumbDragAxis;
    CQelPPoint m_ptThumbDragLast;
    int m_nThumbDragEnd;
    double m_dblThumbDragOffset;
    MouseConfig m_mouseConfig;
    int m_nReserved4;  // kept, no reader
    BOOL m_bClipSeriesToAxes;
    UINT m_nNotificationHitMask;
    ChartMouseNotification m_mouseNotification;  // lParam of the mouse notifications
    double m_dblMarginLeft, m_dblMarginRight, m_dblMarginTop, m_dblMarginBottom;
    CQelPSize m_szTitleMargin;
    CQelPSize m_szLegendMargin;
    CQelPSize m_szLegendGaps;
    CQelPSize m_szHitMargin;  // around data points in the series hit test
    QelPChartFormatArea m_chartAreaFormat;
    QelPChartFormatArea m_plotAreaFormat;
    BOOL m_bAlwaysDrawPlotArea;
    QelPChartFormatArea m_legendFormat;
    QelPChartFormatDataTable m_dataTableFormat;
    QelPChartFormatLabel m_titleFormat;
    QelPChartFormatSelection m_selectionFormat;
    int m_nZoomDirection;  // 0 horizontal, 1 vertical, 2 both
    QelPChartDataLabelOptions m_defaultDataLabelOptions;
    QelPChartFormatMarker m_defaultMarker;  // shape, size copied into new series
    CQelPRect m_rectPlotArea;
    CQelPRect m_rectDiagram;
    // Two rectangles per row, in parallel arrays (see SetRowRects).
    CArray<CQelPRect, const CQelPRect&> m_arRowRects1;
    CArray<CQelPRect, const CQelPRect&> m_arRowRects2;
    CQelPRect m_rectLegend;
    CQelPRect m_rectDataTable;
    double m_dblDataTableHeaderWidth, m_dblDataTableRowHeight, m_dblDataTableKeyWidth;
    CQelPRect m_rectTitle;
    CString m_strTitle;
    CObList m_lstRelatedLegends;  // not owned
    BOOL m_bLegendShowsSurfaceLevels;
    CArray<CQelPChartAxis*, CQelPChartAxis*> m_arAxes;  // by id, owned
    BOOL m_bAxisResizingEnabled;
    CList<CQelPChartObject*, CQelPChartObject*> m_lstChartObjects;     // the application's, owned
    CList<CQelPChartBaseEffect*, CQelPChartBaseEffect*> m_lstEffects;  // the application's, owned
    int m_nNextColorIndex;
    CQelPImage m_cachedImage;
    CQelPChartDiagram3D* m_pDiagram3D;
    BOOL m_bInLayout = FALSE;  // RecalcLayout is running
    BOOL m_bOwnsDiagram3D;
    BOOL m_bAntialiasing;
    BOOL m_bRecalcOptimizedSeries;
    BOOL m_bSmartLabels;
    int m_nLabelAngleRange;     // degrees, 0..360
    int m_nLabelDistanceLimit;  // percent, 100..1000
    BOOL m_bSearchLabelAngles;
    BOOL m_bSearchLabelDistances;
    int m_nReserved5, m_nReserved6;  // kept, no reader
    CQelPTextFormat m_scratchTextFormat;
    int m_nSeriesPass;  // 0 every series, 1 draw-first series, 2 the others

    // --- interaction (CQelPChartVisualObjectMouse.cpp) -----------------------
    // Hit kinds of ChartHitInfo; the axis kinds are CQelPChartAxis::HitKind.
    enum HitKind {
        HitNone = 0,
        HitChartArea = 0x2,
        HitLegend = 0x10,
        HitLegendEntry = 0x20,
        HitTitle = 0x40,
        HitPlotArea = 0x100,
        HitDataPoint = 0x200,
        HitDataLabel = 0x400,
        HitChartObject = 0x4000,
        HitDataTable = 0x10000,
    };
    using CQelPBaseVisualObject::HitTest;
    // Sends a mouse notification with the record as lParam (the hit test
    // left out when skip is set); TRUE when the host answered non-zero.
    BOOL NotifyMouseEvent(UINT nMessage, int nButton, const CQelPPoint& pt, BOOL bSkipHitTest);
    BOOL OnMouseDown(int nButton, const CQelPPoint& pt) override;
    void OnMouseUp(int nButton, const CQelPPoint& pt) override;
    void OnMouseMove(const CQelPPoint& pt) override;
    void OnMouseLeave() override;
    BOOL OnMouseWheel(const CQelPPoint& pt, short zDelta) override;
    BOOL OnSetMouseCursor(const CQelPPoint& pt) override;
    // Escape during an axis resize puts both parts back.
    BOOL OnKeyboardDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnGetToolTip(const CQelPPoint& pt, CString& strToolTip, CString& strDescr) override;
    // The zoom gesture with zoom or click zoom, the pan gesture with pan or
    // scrolling.
    BOOL GetGestureConfig(CQelPGestureConfig* pConfig) override;
    // A factor f above 1 zooms in int((f - 1) x 2) steps, below 1 out
    // -int((1 / f - 1) x 2) steps.
    BOOL OnGestureZoom(const CQelPPoint& pt, double dblZoomFactor) override;
    // Vertical when |dy| > 1: the axes of that direction used by series
    // scroll by the distance as a value distance (3-D: the diagram moves);
    // when none moved the over-pan is the distance turned back.
    BOOL OnGesturePan(const CQelPPoint& ptFrom, const CQelPPoint& ptTo, CQelPSize& sizeOverPan) override;
    void BeginSelection(const CQelPPoint& pt);
    void UpdateSelectionEnd(const CQelPPoint& pt, BOOL bRedraw);
    void SetSelectionEnd(const CQelPPoint& pt);
    void BeginPan(const CQelPPoint& pt);
    BOOL BeginAxisResize(int nAxisId, int nGap, const CQelPPoint& pt);
    void EndAxisResize(BOOL bCancel);
    // The value at the point of every axis with a computed scale (limited
    // to the axes the selection meets and the zoom direction allows), at
    // the axis' id; empty elsewhere.
    void GetAxisValuesAtPoint(const CQelPPoint& pt, CQelPChartValueArray& values, BOOL bLimitToSelection);
    void ApplyZoomRanges(CQelPChartValueArray& minimums, CQelPChartValueArray& maximums);
    // Each non-empty value as the fixed minimum (or maximum) of its axis
    // (values without an axis: axes 0, 2, 4 by position); always TRUE.
    BOOL SetAxesRangeEnds(const CQelPChartValueArray& values, BOOL bMinimum, CQelPChartAxis* pAxis = NULL,
                          BOOL bZooming = FALSE);
    // Whether a key of the mouse configuration is held (-1 never is).
    static BOOL IsKeyHeld(int nKey);
    // The asynchronous key state the interaction reads (a test may replace it).
    static SHORT(WINAPI* s_pfnGetAsyncKeyState)(int nVirtKey);

    // Interaction state past the members above: an axis resize.
    BOOL m_bAxisResizing;
    CQelPChartAxis* m_pResizeAxis;
    CQelPChartAxis* m_pResizeNeighbour;
    int m_nResizeGap;  // 0 start gap, 1 end gap of the dragged axis
    CQelPPoint m_ptResizeLast;
    double m_dblResizeOffsets[4];  // start and end of the axis, then of its neighbour
    // Each axis' pan point, by axis id.
    CArray<CQelPPoint, const CQelPPoint&> m_arAxisPanPoints;

protected:
    // Steps of OnDraw that paint the picture (layout first when dirty).
    void DrawStatic(CQelPGraphicsManager* pGM);
    void CreateBuiltInAxes();
    void DeleteAllSeries();
    void DeleteAxes();
    CQelPChartSeries* SeriesAt(int nIndex) const;
};
