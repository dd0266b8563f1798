// CQelPGridColumnListBox: the list of the column chooser
// (CQelPGridColumnChooser). Its entries carry no strings: each one's data is
// the index of a hidden column of the grid's column table, drawn by its name
// in the grid's font, flat or through the look (themed). Made inside the
// chooser's frame, it fills itself and sizes the frame for 5 rows (up to 5
// columns), one row a column (6 to 10) or 10 rows, each the font's height
// plus 6. A press on an entry starts a header drag of its column in the
// grid; Escape during that drag ends it without a drop.
#pragma once
#include <afxctrls.h>
#include <afxwin.h>

class CQelPGridColumnsInfo;
class CQelPGridCtrl;

class CQelPGridColumnListBox : public CListBox {
public:
    explicit CQelPGridColumnListBox(CQelPGridColumnsInfo& columns);
    ~CQelPGridColumnListBox() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;

    // The grid's font (set with WM_SETFONT), else the grid's default font.
    HFONT GetListFont() const;
    // The grid, reached through the column table.
    CQelPGridCtrl* GetGrid() const;
    BOOL IsThemed() const { return m_bThemed; }
    void SetThemed(BOOL bThemed) { m_bThemed = bThemed; }
    // The rows the list is sized for: 5 up to 5 columns, the column count up
    // to 10, else 10 (hidden columns included).
    static int VisibleRowsFor(int nColumns);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    CQelPGridColumnsInfo* m_pColumns;  // the grid's column table
    BOOL m_bThemed;                    // drawn through the look
    COLORREF m_clrText;                // the look's text colour of its background fill; -1: not filled by it
};
