// afxext.h: the extensions of the window layer the programs include by this
// name: the common dialogs, the recent-file list and bar state, and the
// splitter, dock bar and rebar classes.
#pragma once
#ifndef VARNHOLD_AFXEXT_H
#define VARNHOLD_AFXEXT_H

#include <afxwin.h>
#include <afxdlgs.h>
#include <afxadv.h>

// A window split into a static grid of panes (CSplitterWnd.cpp). The pane
// in row r and column c is the child with id AFX_IDW_PANE_FIRST + 16 r + c;
// the rows and columns share the window by their ideal sizes, the last row
// and column taking what is left, with a splitter bar of a fixed width
// between them. Frames and the preview code recognise a splitter (and step
// from a pane to it) by its run-time class. Dynamic splitting, dragging the
// bars and scroll bars shared between panes are not part of this class.
class CSplitterWnd : public CWnd {
    DECLARE_DYNAMIC(CSplitterWnd)
public:
    enum { kMaxRowsOrColumns = 16 };

    CSplitterWnd() noexcept;
    ~CSplitterWnd() override;

    // Creates the splitter window (a child of the parent with that id) for
    // nRows x nCols panes, each count 1 to 16; the panes are made with
    // CreateView afterwards. FALSE for a bad count or a failed window.
    virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle = WS_CHILD | WS_VISIBLE,
                              UINT nID = AFX_IDW_PANE_FIRST);
    // Creates the pane of a row and column from a window class (a view's
    // run-time class); sizeInit gives the row's and the column's ideal size.
    virtual BOOL CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext);
    // Lays the panes out in the client area.
    virtual void RecalcLayout();

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    // The pane of a row and column, NULL when it was not made.
    CWnd* GetPane(int row, int col) const;
    int IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }
    // Whether a window is one of the panes, and its row and column.
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol);
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void SetColumnInfo(int col, int cxIdeal, int cxMin);
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;

    int m_cxSplitter;  // width of a bar between two columns
    int m_cySplitter;  // height of a bar between two rows

protected:
    struct CRowColInfo {
        int nMinSize;    // below it a row or column is not shown
        int nIdealSize;  // the size asked for
        int nCurSize;    // the size of the last layout
    };
    // Lays one dimension out: the sizes of the rows (or columns) for a length.
    static void LayoutRowCol(CRowColInfo* pInfo, int nCount, int nLength, int nSplitter);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

    int m_nRows;
    int m_nCols;
    CRowColInfo m_rowInfo[kMaxRowsOrColumns];
    CRowColInfo m_colInfo[kMaxRowsOrColumns];
};

// The class library's dock bar and rebar. Like the splitter they exist to be
// recognised by run-time class: bars dock nowhere here and no rebar is
// hosted through them.
class CDockBar : public CControlBar {
    DECLARE_DYNAMIC(CDockBar)
public:
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
};

class CReBar : public CControlBar {
    DECLARE_DYNAMIC(CReBar)
public:
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
};

// A control bar made from a dialog template: the template's controls are the
// bar, its window size the bar's default size. Aligned to a side it takes
// the frame's whole length there and m_sizeDefault across it. A template that
// the resources do not hold gives an empty bar (no controls, no height),
// which its owner fills and sizes itself (the print preview's bar).
class CDialogBar : public CControlBar {
    DECLARE_DYNAMIC(CDialogBar)
public:
    CDialogBar() noexcept;
    ~CDialogBar() override;

    // nStyle: the CBRS_ alignment and border styles; the window is a visible
    // child with id nID.
    virtual BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID);
    BOOL Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) {
        return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID);
    }
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // The controls follow their commands' update handlers in pTarget.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

    CSize m_sizeDefault;  // the size across the bar's side (and its length when floating)
};

// The class library's auxiliary data: the doubled window border of a
// checked button's inset that bars draw with, and the wait cursor.
struct AUX_DATA {
    int cxBorder2;  // twice the width of a window border (2)
    int cyBorder2;  // twice the height of a window border (2)
    // The wait cursor (IDC_WAIT): NULL until the entry point (AfxWinInit) or
    // the first wait (CWinApp::DoWaitCursor) loads it.
    HCURSOR hcurWait;
};
extern AUX_DATA afxData;

#endif
