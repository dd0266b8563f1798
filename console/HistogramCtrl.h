// CHistogramCtrl: the scrolling traffic graph of the home page. A plain child
// window that draws two line series over a grid into an off-screen bitmap and
// moves the picture 3 pixels to the left once a step, with a caption line at
// its top left.
//
// Three threads meet here. The statistics poll appends one sample a second to
// each series (AddSample) and sets the caption; the control's own redraw
// thread (RedrawLoop) takes the samples queued since the last step, averages
// them and draws the next 3-pixel column; the UI thread paints the bitmap and
// the caption. One lock guards the two series, the memory bitmap and the
// caption; the redraw thread holds it for a whole step, the others for one
// append, one caption change or one paint.
//
// Drawing never repaints the whole graph: a step is one BitBlt that moves the
// bitmap, the new column's background, a few grid strokes and two short
// segments; painting is one BitBlt and the caption.
//
// Lifetime: the redraw thread is a worker of the control; the destructor (and
// StopRedrawThread, which the owner calls first) stops and joins it before
// anything it uses goes away. A sample that arrives before Create has no
// series to go to and is dropped.
#pragma once
#include <afxtempl.h>
#include <afxwin.h>

#include "WorkerThread.h"

class CHistogramCtrl : public CWnd {
public:
    // The two series: total packet rate and the rate after filtering.
    enum Series { SeriesTotal = 0, SeriesFiltered = 1 };

    // Grid spacing and step width in pixels.
    static const int GridSpacing = 13;
    static const int StepWidth = 3;

    CHistogramCtrl();
    ~CHistogramCtrl() override;

    // Creates the window (child id 1000, client edge) at `rect` in the
    // parent's client coordinates, the memory bitmap and the two series, and
    // draws the empty grid. FALSE when any of them cannot be made.
    BOOL Create(const RECT& rect, CWnd* pParent);

    // The sample value drawn at the top edge (100 until set; 0 counts as 1).
    void SetTopValue(UINT value);
    UINT GetTopValue() const { return m_nTopValue; }

    // Appends a sample to a series under the lock; dropped before Create.
    void AddSample(Series series, UINT value);
    // Samples queued in a series and not yet drawn (0 before Create).
    int GetQueuedSampleCount(Series series);

    // The caption: `text` followed by " 发生时间:" and the local time.
    void SetCaptionText(LPCTSTR text);
    CString GetCaptionText();

    // Starts RedrawLoop on the control's worker unless it already runs;
    // FALSE when the thread cannot be started.
    BOOL StartRedrawThread();
    bool HasRedrawThread() const { return m_redrawThread.HasThread(); }
    // Stops and joins the redraw thread; true when none is left.
    bool StopRedrawThread();

    // One drawing step: move the picture, draw the new column (grid and both
    // series). Nothing happens before Create. Takes the lock.
    void DrawHistogram();

    // The body of the redraw thread: a step every histogram period until the
    // stop is requested; an exception in a step is swallowed.
    static void RedrawLoop(const CWorkerStop& stop, void* param);

    // The memory bitmap's device context (NULL before Create) and the client
    // rectangle it covers, for tests that read its pixels.
    HDC GetMemoryDC() const { return m_pMemDC != NULL ? m_pMemDC->GetSafeHdc() : NULL; }
    const CRect& GetStoredClientRect() const { return m_rectClient; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnNcPaint();
    DECLARE_MESSAGE_MAP()

private:
    // Makes the memory bitmap and draws the empty grid; FALSE when it exists.
    BOOL InitBackground();
    // Steps of DrawHistogram.
    void ScrollPicture(HDC dc);
    void DrawGridColumn(HDC dc);
    void DrawSeries(HDC dc, CList<UINT, UINT>* samples, int& currentY, int& previousY, CPen& pen);
    // Takes the queued samples of a list; answers their count and sets avg.
    static int TakeAverage(CList<UINT, UINT>* samples, UINT& average);
    // The y at which a sample value lands.
    int SampleToY(UINT value) const;

    int m_nCurY1;                   // where the last segment of series 1 ended
    int m_nCurY2;                   // the same for series 2
    int m_nPrevY1;                  // start of the next segment of series 1; bottom + 1: no point yet
    int m_nPrevY2;                  // the same for series 2
    CDC* m_pMemDC;                  // off-screen DC (owned); NULL until Create
    UINT m_nTopValue;               // sample value at the top edge
    CRect m_rectClient;             // client rectangle, taken at creation
    CPen m_pen1;                    // series 1: solid RGB(0,128,255)
    CPen m_pen2;                    // series 2: solid RGB(128,0,255)
    int m_nGridPhase;               // offset of the moving vertical grid line
    COLORREF m_crBackground;        // white
    COLORREF m_crGrid;              // RGB(233,233,236)
    wchar_t m_szCaption[256];       // caption with its time
    CWorkerThread m_redrawThread;   // runs RedrawLoop
    CList<UINT, UINT>* m_pSeries1;  // queued samples of series 1 (owned); NULL until Create
    CList<UINT, UINT>* m_pSeries2;  // queued samples of series 2 (owned); NULL until Create
    CRITICAL_SECTION m_lock;        // guards the series, the memory DC and the caption
    CBitmap m_bitmap;               // the memory bitmap, selected into m_pMemDC
    HGDIOBJ m_hOldBitmap;           // what m_pMemDC held before
};
