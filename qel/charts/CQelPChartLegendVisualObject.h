// CQelPChartLegendVisualObject: a stand-alone legend living in a visual
// container beside one or more charts (its related charts, not owned): a
// table with one entry per series shown in a legend (one per visible point
// for a series listing its points), each entry a key cell and a label cell,
// optionally led by the chart's title. The legend measures, lays out, scrolls
// (two 16 x 16 buttons when the rows do not fit; a held button repeats
// through the container's auto-repeat, id 1001) and draws the table, answers
// hit tests and tells its host about presses, releases, drawing and rebuilt
// content with the registered messages QelM_ON_CHART_LEGEND_MOUSE_DOWN,
// _MOUSE_UP (wParam the id, lParam the hit record; a non-zero answer stops the
// legend's own handling), _AFTER_DRAW (wParam the id in its low and the draw
// flags in its high word, lParam the graphics manager) and _CONTENT_CREATED
// (lParam the legend), sent to the owner window's owner, else its parent.
//
// A chart pairs itself with a legend through CQelPChartVisualObject::
// AddRelatedLegend and RemoveRelatedLegend; a chart being destroyed leaves
// every legend that shows it.
#pragma once
#include <afxtempl.h>

#include "CQelPBaseVisualObject.h"
#include "CQelPChartLegendEntry.h"
#include "QelPChartFormatLegendTable.h"

class CQelPChartVisualObject;

class CQelPChartLegendVisualObject : public CQelPBaseVisualObject {
    DECLARE_DYNCREATE(CQelPChartLegendVisualObject)
    friend class CQelPChartVisualObject;

public:
    // Bits of the hit kind; 0 outside the content.
    enum HitKind { HitTitle = 2, HitCell = 4, HitFirstButton = 8, HitSecondButton = 16 };
    enum { ScrollTimerID = 1001 };

    // The record sent with the mouse notifications.
    struct HitInfo {
        HitInfo() : hitKind(0), cell(NULL), x(0.0), y(0.0), z(0.0), button(-1) {}
        int hitKind;
        CQelPChartLegendCell* cell;
        double x, y, z;
        int button;
    };

    explicit CQelPChartLegendVisualObject(CQelPVisualContainer* pContainer = NULL);
    virtual ~CQelPChartLegendVisualObject();

    // --- base operations --------------------------------------------------------
    void SetRect(const CQelPRect& rect, BOOL bRedraw = FALSE) override;
    // Without bit 0 only OnAfterDraw; without related charts a white
    // rectangle and no notification.
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override;
    // TRUE when a scroll button took the press (the container then repeats
    // it while held).
    BOOL OnMouseDown(int nButton, const CQelPPoint& pt) override;
    void OnMouseUp(int nButton, const CQelPPoint& pt) override;
    void OnCancelMode() override;
    // While a scroll button is held.
    BOOL IsCaptured() const override;
    void OnScaleRatioChanged(const CQelPSize& sizeScaleRatioOld) override;
    // A held scroll button scrolls again.
    void OnAutoRepeat(int nID, const CQelPPoint& pt) override;

    // --- own operations -----------------------------------------------------------
    // The content size, with twice the scaled padding when asked; (0, 0)
    // without related charts.
    virtual void GetContentSize(CQelPSize& size, BOOL bWithPadding, CQelPGraphicsManager* pGM);
    virtual void LayoutEntries(CQelPGraphicsManager* pGM);
    // Fills the record for the point; 1.
    virtual int HitTest(const CQelPPoint& pt, HitInfo* pInfo);
    using CQelPBaseVisualObject::HitTest;
    // Stores button and point (hit-testing unless told not to) and sends the
    // message; TRUE when the host answered non-zero.
    virtual BOOL NotifyMouseEvent(UINT nMessage, int nButton, const CQelPPoint& pt, BOOL bSkipHitTest);
    // Scrolls by one step towards the pressed button; TRUE when the offset
    // changed.
    virtual BOOL OnScrollButtonClick(const CQelPPoint& pt);
    virtual CQelPChartLegendCell* CreateCell(CQelPChartVisualObject* pChart, CQelPChartSeries* pSeries,
                                             int nDataPointIndex, int nKind);
    virtual CQelPChartLegendEntry* CreateEntry();
    // The step set, else half the visible content.
    virtual double GetScrollStep() const;
    virtual void CreateContent();
    virtual void CalcSize(CQelPSize& size, CQelPGraphicsManager* pGM);
    virtual void CalcTitleSize(CQelPSize& size, CQelPGraphicsManager* pGM);
    virtual void OnContentCreated();
    virtual void DrawBackground(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void DrawContentBackground(CQelPGraphicsManager* pGM, const CQelPRect& rect);
    virtual void DrawTitle(CQelPGraphicsManager* pGM, const CQelPRect& rectTitle);
    virtual void DrawOutline(CQelPGraphicsManager* pGM, const CQelPRect& rectContent);
    virtual void DrawEntries(CQelPGraphicsManager* pGM);
    virtual void DrawTitleSeparator(CQelPGraphicsManager* pGM, const CQelPRect& rectTitle);
    virtual void DrawGridLines(CQelPGraphicsManager* pGM);
    virtual void OnAfterDraw(CQelPGraphicsManager* pGM, DWORD dwFlags);
    // Hook: TRUE when it placed the content rectangle itself.
    virtual BOOL OnLayoutContent(const CQelPSize& sizeContent, const CQelPRect& rectLegend, CQelPRect& rectContent) {
        (void)sizeContent, (void)rectLegend, (void)rectContent;
        return FALSE;
    }

    void CalcContentRect(CQelPGraphicsManager* pGM);
    void CalcScrollButtons(CQelPGraphicsManager* pGM);
    void ClampScrollOffset();
    double GetColumnWidth(int nIndex) const;
    CQelPChartLegendCell* HitTestCell(const CQelPPoint& pt) const;
    // The related chart at the index, NULL when absent.
    CQelPChartVisualObject* GetRelatedChart(int nIndex) const;
    int GetRelatedChartCount() const { return (int)m_lstRelatedCharts.GetCount(); }
    // Both mark the object dirty and redraw when asked (not while drawing).
    void InvalidateContent(BOOL bRedraw = FALSE);
    void InvalidateSize(BOOL bRedraw = FALSE);
    CQelPChartLegendEntry* AddEntry(CQelPChartVisualObject* pChart, CQelPChartSeries* pSeries, int nDataPointIndex);
    void RemoveAllEntries();
    // TRUE when the chart was related; both sides forget each other.
    BOOL RemoveRelatedChart(CQelPChartVisualObject* pChart, BOOL bRedraw = FALSE);
    // Empty brushes of the format (all when forced) from the chart, else the
    // first related one.
    void UpdateDefaultColors(BOOL bForce, CQelPChartVisualObject* pChart = NULL);

    // --- settings -------------------------------------------------------------------
    QelPChartFormatLegendTable& GetFormat() { return m_format; }
    void SetVerticalLayout(BOOL bVertical, BOOL bRedraw = FALSE);
    BOOL IsVerticalLayout() const { return m_bVerticalLayout; }
    void SetTitle(const CString& strTitle, BOOL bRedraw = FALSE);
    const CString& GetTitle() const { return m_strTitle; }
    void SetAlignment(int nHorz, int nVert, BOOL bRedraw = FALSE);
    void SetScrollStep(double dblStep) { m_dblScrollStep = dblStep; }
    double GetScrollOffset() const { return m_dblScrollOffset; }
    void SetCustomCellClass(CRuntimeClass* pClass) { m_pCustomCellClass = pClass; }

    int GetEntryCount() const { return (int)m_lstEntries.GetCount(); }
    CQelPChartLegendEntry* GetEntry(int nIndex) const;
    int GetColumnCount() const { return (int)m_arColumnWidths.GetSize(); }
    const CQelPRect& GetContentRect() const { return m_rectContent; }
    const CQelPSize& GetTitleSize() const { return m_sizeTitle; }
    // The content size the last measure found (the title included).
    const CQelPSize& GetMeasuredContentSize() const { return m_sizeContent; }
    const CQelPLegendScrollButton& GetScrollButton(BOOL bFirst) const { return bFirst ? m_btnFirst : m_btnSecond; }
    const HitInfo& GetHitInfo() const { return m_hitInfo; }
    BOOL IsContentCreated() const { return m_bContentCreated; }

protected:
    // Sends a notification to the host; 0 without one.
    LRESULT Notify(UINT nMessage, WPARAM wParam, LPARAM lParam) const;
    // Measures when the size is not valid.
    void EnsureSize(CQelPGraphicsManager* pGM);

    QelPChartFormatLegendTable m_format;
    CObList m_lstEntries;  // of CQelPChartLegendEntry, owned
    CQelPSize m_sizeContent;
    CQelPSize m_sizeTitle;
    CQelPRect m_rectContent;
    BOOL m_bVerticalLayout;
    CString m_strTitle;
    BOOL m_bContentCreated;
    BOOL m_bSizeValid;
    HitInfo m_hitInfo;
    int m_nHorzAlign;            // 0 left, 1 centre, 2 right
    int m_nVertAlign;            // 0 top, 1 centre, 2 bottom
    CObList m_lstRelatedCharts;  // of CQelPChartVisualObject, not owned
    CRuntimeClass* m_pCustomCellClass;
    int m_nReserved;
    CArray<double, double> m_arColumnWidths;
    double m_dblMaxEntryHeight;
    CQelPLegendScrollButton m_btnFirst;
    CQelPLegendScrollButton m_btnSecond;
    double m_dblScrollOffset;  // never positive
    double m_dblScrollStep;    // 0: half the visible content
    BOOL m_bDrawing;
};
