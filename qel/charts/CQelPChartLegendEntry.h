// The parts of a stand-alone chart legend (CQelPChartLegendVisualObject):
// CQelPChartLegendCell, one cell of a row (kind 0 the key showing the series'
// marker or line sample, 1 the series or point name, 2 the chart's title, 3 a
// custom text); CQelPChartLegendEntry, one row owning its cells; and
// CQelPLegendScrollButton, one of the two 16 x 16 buttons that scroll rows
// that do not fit. Cells measure and draw their keys and texts through the
// chart's legend-cell hooks, so a chart kind's own key shows in the legend.
#pragma once
#include <afx.h>

#include "CQelPPoint.h"
#include "CQelPRect.h"
#include "CQelPSize.h"
#include "QelPChartFormatLegendTable.h"

class CQelPChartLegendEntry;
class CQelPChartLegendVisualObject;
class CQelPChartSeries;
class CQelPChartVisualObject;
class CQelPGraphicsManager;

class CQelPChartLegendCell : public CObject {
    DECLARE_DYNCREATE(CQelPChartLegendCell)
    friend class CQelPChartLegendEntry;
    friend class CQelPChartLegendVisualObject;

public:
    enum Kind { KindKey = 0, KindLabel = 1, KindChartTitle = 2, KindCustomText = 3 };

    // A custom-text cell of no chart or series (Reset).
    CQelPChartLegendCell();
    // A cell of the kind for the series (or the chart title, kind 2) and the
    // point index (-1 the whole series); its format taken from them.
    CQelPChartLegendCell(CQelPChartVisualObject* pChart, CQelPChartSeries* pSeries, int nDataPointIndex, int nKind);
    virtual ~CQelPChartLegendCell() {}

    virtual void SetScaleRatio(const CQelPSize& ratio);
    // Background, then the content box centred in the rectangle less the
    // padding: the key or the text through the chart's hooks, a custom text
    // itself. The rectangle is kept for hit tests.
    virtual void Draw(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    // The content size plus twice the padding times the scale ratio.
    virtual void CalcSize(CQelPSize& size, CQelPGraphicsManager* pGM);
    virtual CQelPSize GetSize() const { return m_sizeCell; }
    // The colours, text format and text from the series (or the chart's
    // title), then the realised resources released.
    virtual void UpdateFormat();
    // The graphics manager's size of the text in the cell's text format.
    virtual void CalcCustomTextSize(CQelPSize& size, CQelPGraphicsManager* pGM);
    virtual void DrawBackground(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void DrawCustomText(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    // Hooks for the application's cells; nothing here.
    virtual void OnMouseDown(const CQelPPoint& pt) { (void)pt; }
    virtual void OnMouseUp(const CQelPPoint& pt) { (void)pt; }

    // Sets everything a cell made by its run-time class needs.
    void Init(CQelPChartVisualObject* pChart, CQelPChartSeries* pSeries, int nDataPointIndex, int nKind);
    void Reset();

    int GetKind() const { return m_nKind; }
    CQelPChartVisualObject* GetChart() const { return m_pChart; }
    CQelPChartSeries* GetSeries() const { return m_pSeries; }
    int GetDataPointIndex() const { return m_nDataPointIndex; }
    CQelPChartLegendEntry* GetEntry() const { return m_pEntry; }
    const CString& GetText() const { return m_strText; }
    void SetText(const CString& strText) { m_strText = strText; }
    const CQelPRect& GetDrawnRect() const { return m_rectDrawn; }
    QelPChartFormatLegendCell& GetFormat() { return m_format; }
    const QelPChartFormatLegendCell& GetFormat() const { return m_format; }

protected:
    QelPChartFormatLegendCell m_format;
    int m_nKind;
    CQelPChartVisualObject* m_pChart;
    CQelPChartSeries* m_pSeries;
    int m_nDataPointIndex;
    CQelPChartLegendEntry* m_pEntry;
    CQelPSize m_sizeCell;
    CQelPSize m_sizeContent;
    CString m_strText;
    int m_nReserved;
    CQelPRect m_rectDrawn;
};

class CQelPChartLegendEntry : public CObject {
    DECLARE_DYNCREATE(CQelPChartLegendEntry)
    friend class CQelPChartLegendVisualObject;

public:
    explicit CQelPChartLegendEntry(CQelPChartLegendVisualObject* pLegend = NULL);
    virtual ~CQelPChartLegendEntry();

    virtual void SetScaleRatio(const CQelPSize& ratio);
    // The cells left to right from the rectangle's left, each advancing by
    // its column's width (vertical layout) or its own.
    virtual void Draw(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    // Column lines after every cell but the last and a row line along the
    // bottom (vertical layout); a line along the right edge side by side.
    virtual void DrawGridLines(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    // The sum of the cells' widths and the tallest cell.
    virtual void CalcSize(CQelPSize& size, CQelPGraphicsManager* pGM);
    virtual CQelPSize GetSize() const { return m_size; }

    // Takes the cell over; a custom-text cell gets its format updated.
    void AddCell(CQelPChartLegendCell* pCell);
    // Every cell as tall as the entry and as wide as its column (the last
    // cell spanning the rest) in the vertical layout, else its own width.
    void LayoutCells();
    // The width a cell is drawn with.
    double GetCellWidth(int nIndex) const;
    // The cell whose last drawn rectangle holds the point, NULL for none.
    CQelPChartLegendCell* HitTestCell(const CQelPPoint& pt) const;

    int GetCellCount() const { return (int)m_lstCells.GetCount(); }
    CQelPChartLegendCell* GetCell(int nIndex) const;
    const CQelPPoint& GetPosition() const { return m_ptPosition; }
    CQelPChartLegendVisualObject* GetLegend() const { return m_pLegend; }

protected:
    CObList m_lstCells;  // of CQelPChartLegendCell, owned
    CQelPSize m_size;
    CQelPPoint m_ptPosition;
    int m_nReserved;
    CQelPChartLegendVisualObject* m_pLegend;
};

class CQelPLegendScrollButton {
public:
    explicit CQelPLegendScrollButton(BOOL bFirst = TRUE) : m_bPressed(FALSE), m_bFirst(bFirst) {}
    virtual ~CQelPLegendScrollButton() {}

    enum { ButtonSize = 16 };

    // A light face, its outline and the arrow in the content fill; nothing
    // while printing or when hidden.
    virtual void Draw(CQelPGraphicsManager* pGM, const CQelPChartLegendVisualObject& legend);
    // Places the button at the content's edge when the rows do not fit,
    // else hides it (an empty rectangle).
    void CalcRect(CQelPGraphicsManager* pGM, const CQelPChartLegendVisualObject& legend);

    BOOL IsVisible() const { return !m_rect.IsRectEmpty(); }

    CQelPRect m_rect;  // empty: hidden
    BOOL m_bPressed;
    BOOL m_bFirst;  // up or left
};
