// CQelPGridColumnChooser: the grid's floating column chooser, a mini frame
// holding a list of the hidden columns (CQelPGridColumnListBox). A header
// item dragged into it hides its column; an entry dragged from its list back
// onto the header shows the column again (the grid's header drag does both).
// While no column is hidden the list is hidden and the frame shows a short
// text instead: the grid's own, else string 17106.
//
// The grid makes the chooser on its first ShowColumnChooser and keeps it
// until the grid's window goes; closing the chooser (its caption button, the
// system menu's close item, Alt+F4) only hides it and tells the grid's owner.
// The frame deletes itself when its window is destroyed, and then lets go of
// the grid's pointer to it.
#pragma once
#include <afxframe.h>
#include <afxwin.h>

#include "CQelPGridColumnListBox.h"

class CQelPGridCtrl;

class CQelPGridColumnChooser : public CMiniFrameWnd {
    DECLARE_DYNAMIC(CQelPGridColumnChooser)
public:
    // The list is made over the grid's column table.
    explicit CQelPGridColumnChooser(CQelPGridColumnsInfo& columns);
    ~CQelPGridColumnChooser() override;

    // Makes the frame (style 0x80C81900, titled with string 17065, right to
    // left only when the parent is) over the rectangle (screen), its system
    // menu left with move and the hiding close item "隐藏(&H)"; the list
    // inside sizes the frame for its rows. FALSE when no window was made.
    virtual BOOL Create(CQelPGridCtrl* pGrid, const RECT& rect, CWnd* pParentWnd);

    // The width an entry dragged out of the list shows: the window's width
    // less a vertical scroll bar; 0 without a window.
    int GetListItemWidth() const;

    CQelPGridColumnListBox& GetListBox() { return m_wndList; }
    CQelPGridCtrl* GetGrid() const { return m_pGrid; }
    // The list is hidden because no column is hidden; the frame then paints
    // the empty-list text.
    BOOL IsEmpty() const { return m_bIsEmpty; }
    void SetEmpty(BOOL bEmpty) { m_bIsEmpty = bEmpty; }
    const CString& GetEmptyText() const { return m_strEmptyText; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
    afx_msg void OnClose();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

    // Moves the window into the work area of the monitor nearest to its
    // top-left corner (the desktop's work area when that cannot be read).
    void KeepInWorkArea();

    CQelPGridColumnListBox m_wndList;  // the hidden columns
    CQelPGridCtrl* m_pGrid;            // the grid; NULL until Create
    BOOL m_bIsEmpty;                   // no column is hidden: the list is hidden
    CString m_strEmptyText;            // the grid's empty-list text, copied by Create
};
