// CQelPGridFilterEdit: the search edit of one column in the grid's filter
// bar. The grid makes one per column when its owner switches the bar on
// (CQelPGridCtrl::EnableFilterBar) and the column table owns it. Every text
// change becomes the column's condition (CQelPGridCtrl::SetColumnFilterText);
// Esc empties the edit, or the whole bar when the edit is empty already;
// Tab and Shift+Tab walk the edits in display order.
#pragma once
#include <afxwin.h>

#include "CQelPEdit.h"

class CQelPGridCtrl;

class CQelPGridFilterEdit : public CQelPEdit {
public:
    CQelPGridFilterEdit(CQelPGridCtrl* pGrid, int nColumn) : m_pGrid(pGrid), m_nColumn(nColumn) {}

    CQelPGridCtrl* GetGrid() const { return m_pGrid; }
    int GetColumn() const { return m_nColumn; }

protected:
    afx_msg BOOL OnChange();
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    CQelPGridCtrl* m_pGrid;  // the grid whose bar holds the edit
    int m_nColumn;           // the column index the edit filters
};
