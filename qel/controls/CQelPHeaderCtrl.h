// CQelPHeaderCtrl: the library's header control. It paints every item through
// the visual manager (border, sort arrow, text colour) into a memory DC, keeps
// a sort mark per column (1 ascending, -1 descending; one column, or several
// with MultipleSort and shift) and tracks the item under the mouse. A
// CQelPListCtrl subclasses its list's header with one.
#pragma once

#include <afxcmn.h>
#include <afxtempl.h>
#include <afxwin.h>

class CQelPHeaderCtrl : public CHeaderCtrl {
    DECLARE_DYNAMIC(CQelPHeaderCtrl)

public:
    CQelPHeaderCtrl();
    ~CQelPHeaderCtrl() override;

    // A negative column removes every mark; otherwise the column gets the mark
    // of the direction, the other marks going unless bAdd and MultipleSort.
    void SetSortColumn(int nColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    // The column's mark: 1, -1, or 0 without one.
    int GetColumnState(int nColumn) const;
    void EnableMultipleSort(BOOL bEnable = TRUE) { m_bMultipleSort = bEnable; }
    BOOL IsMultipleSort() const { return m_bMultipleSort; }

    virtual void OnDrawItem(CDC* pDC, int iItem, CRect rect, BOOL bIsPressed, BOOL bIsHighlighted);
    virtual void OnFillBackground(CDC* pDC);
    virtual void OnDrawSortArrow(CDC* pDC, CRect rectArrow);
    virtual void DoPaint(CDC* pDC);
    // The DrawText format of an item's label by its HDF_ alignment.
    static UINT TextFormatOf(int nItemFormat);

public:
    BOOL m_bVisualManagerStyle;                   // VisualManagerMode (the header draws through the look in any case)
    CMap<int, int, int, int> m_mapColumnsStatus;  // SortColumns: column to mark
    BOOL m_bIsMousePressed;                       // IsLButtonDown
    BOOL m_bInPrintClient;                        // the control paints itself through WM_PRINTCLIENT
    BOOL m_bMultipleSort;                         // shift-click adds sort columns
    BOOL m_bAscending;                            // ArrowAscending: direction of the arrow being drawn
    int m_nHighlightedItem;                       // item under the mouse, -1 none
    BOOL m_bTracked;                              // TrackingMouseLeave
    BOOL m_bIsDlgControl;                         // IsInDialog: an ancestor is a CDialog
    HFONT m_hFont;                                // font of WM_SETFONT
    // Read by the looks.
    BOOL m_bThemeColors;   // drawn in the look's theme colours
    BOOL m_bSystemColors;  // the system button colours win over the theme colours

protected:
    void CheckDialogParent();
    HFONT SelectFont(CDC* pDC);
    void PreSubclassWindow() override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg LRESULT OnMouseLeave(WPARAM wParam, LPARAM lParam);
    afx_msg void OnCancelMode();
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
