// CQelPListCtrl: the library's report list. Its background, cell colours,
// sorted-column marking and border follow the visual manager once a themed
// dialog sets its visual-manager mode; its header is a CQelPHeaderCtrl that
// draws every item through the look and shows the sort marks. A click on a
// column sorts by OnCompareItems, which a list overrides; without an override
// the rows keep their order and only the mark changes.
//
// In visual-manager mode the list's scroll bars are the library's (see
// CQelPInternalScrollBarWrapper.h); during a thumb drag the list scrolls
// itself.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "CQelPHeaderCtrl.h"
#include "CQelPInternalScrollBarWrapper.h"

class CQelPListCtrl : public TQelPInternalScrollBarWrapperWnd<CListCtrl> {
    DECLARE_DYNAMIC(CQelPListCtrl)

public:
    CQelPListCtrl();
    ~CQelPListCtrl() override;

    virtual CQelPHeaderCtrl& GetHeaderCtrl() { return m_wndHeader; }
    virtual BOOL Sort(int iColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
    virtual int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int iColumn) { return 0; }
    virtual COLORREF OnGetCellTextColor(int nRow, int nColumn);
    virtual COLORREF OnGetCellBkColor(int nRow, int nColumn) { return GetBkColor(); }
    virtual HFONT OnGetCellFont(int nRow, int nColumn, DWORD_PTR dwData = 0) { return NULL; }
    virtual BOOL InitHeader();

    COLORREF GetBkColor() const;
    COLORREF GetMarkedColor();
    void UpdateMarkedColor();
    BOOL InitList();
    void EnableMarkSortedColumn(BOOL bMark = TRUE, BOOL bRedraw = TRUE);
    void EnableMultipleSort(BOOL bEnable = TRUE) { m_wndHeader.EnableMultipleSort(bEnable); }
    int GetSortColumn() const { return m_iSortedColumn; }
    BOOL IsSortAscending() const { return m_bAscending; }

    // CQelPInternalScrollBarWrapper
    BOOL IsInternalScrollBarThemed() const override;
    BOOL OnThumbTrack(int nBar, int nPos) override;
    BOOL IsScrollInfoChangingMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

public:
    CQelPHeaderCtrl m_wndHeader;  // HeaderCtrl: subclasses the list's header
    int m_iSortedColumn;          // SortColumn: column sorted last, -1 none
    BOOL m_bAscending;            // SortAscending: direction of the last sort
    BOOL m_bMarkSortedColumn;     // paint the sorted column in the marked colour
    COLORREF m_clrSortedColumn;   // MarkedColumnColor: the background scaled by 0.97
    HGDIOBJ m_hOldFont;           // SavedFont: font to restore after a cell in its own font

protected:
    static int CALLBACK CompareProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    BOOL m_bCreating;  // between PreCreateWindow and WM_CREATE: InitList waits for WM_CREATE

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnNcPaint();
    afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
    afx_msg void OnSysColorChange();
    afx_msg LRESULT OnInsertColumn(WPARAM wParam, LPARAM lParam);
    afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
