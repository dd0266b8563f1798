// CQelPGridView: a document view whose whole client area is one grid
// (CQelPGridCtrl, control id 1), for putting a grid into a document frame by
// its run-time class. The view draws nothing: the grid paints everything;
// the view sizes the grid with itself, passes it the focus, takes the look's
// colours again when the look changes (only while the grid's colours follow
// the look), and drives the grid's printing through the framework's print
// protocol.
//
// Printing: the view does the protocol's part (the printer's drawing
// rectangle less the page margins, the job's last page, the grid's print
// mode, printer DC and print fonts for the job, and the grid laid out for the
// screen again afterwards). The grid's own print operations are reached
// through the five protected calls below, which go to the grid's
// OnBeginPrinting, GetPageMargins, OnPreparePrintLayout, PrintPage and
// DeletePrintFonts; a derived view may put its own steps there.
#pragma once
#include <afxdlgs.h>
#include <afxwin.h>

#include "CQelPGridCtrl.h"

class CQelPGridView : public CView {
    DECLARE_DYNCREATE(CQelPGridView)
public:
    CQelPGridView();
    ~CQelPGridView() override;

    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = NULL) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    // The grid the view hosts: a CQelPGridCtrl here; a derived view makes a
    // derived grid. NULL makes the view's creation fail.
    virtual CQelPGridCtrl* CreateGrid();

    CQelPGridCtrl* GetGridCtrl() const { return m_pWndGrid; }
    // The last row the grid prints: its row count less one, 0 for no rows.
    int GetLastPrintRow() const;

protected:
    // The grid's print operations, in the order of a job: the row range
    // (before the print dialog and again at the job's start), the page
    // margins (left, top, right, bottom, taken off the drawing rectangle),
    // the page layout (answers the page count; 0 keeps the job's range), one
    // page, and the end of the job.
    virtual void BeginGridPrinting(CPrintInfo* pInfo, int nFirstRow, int nLastRow);
    virtual CRect GetGridPageMargins(CDC* pDC, CPrintInfo* pInfo);
    virtual int PrepareGridPrintLayout(CDC* pDC, CPrintInfo* pInfo);
    virtual void PrintGridPage(CDC* pDC, CPrintInfo* pInfo);
    virtual void EndGridPrinting(CDC* pDC, CPrintInfo* pInfo);

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    // The drawing rectangle less the page margins.
    void TakeOffPageMargins(CDC* pDC, CPrintInfo* pInfo);

    CQelPGridCtrl* m_pWndGrid;  // the hosted grid (owned from WM_CREATE to WM_DESTROY); NULL: none
};
