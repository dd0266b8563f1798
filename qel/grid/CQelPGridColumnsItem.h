// CQelPGridColumnsItem: one column of the grid's column table
// (CQelPGridColumnsInfo), which owns it and deletes it through the virtual
// destructor. The table and the grid read its fields directly.
#pragma once
#include <afxwin.h>

class CQelPGridColumnsItem {
public:
    CQelPGridColumnsItem(LPCTSTR lpszName, int nWidth, int iImage = -1, int nItemAlign = 0, int nHeaderAlign = 0,
                         BOOL bVisible = TRUE, BOOL bFixedWidth = FALSE, BOOL bMultiLineHeader = FALSE,
                         BOOL bOwnWidth = TRUE);
    // Destroys the column's filter-bar edit window and deletes its object.
    virtual ~CQelPGridColumnsItem();
    CQelPGridColumnsItem(const CQelPGridColumnsItem&) = delete;
    CQelPGridColumnsItem& operator=(const CQelPGridColumnsItem&) = delete;

    BOOL m_bOwnWidth;         // the stored width is used as it is; else the grid may override it
    int m_nWidth;             // stored width, unzoomed pixels
    CString m_strName;        // header text; also the group caption prefix and the tooltip
    BOOL m_bTextHidden;       // the header shows no text (image only)
    int m_nItemAlign;         // alignment word of the column's cells (1 right, 2 centre, 0x1000 image on the right)
    int m_nHeaderAlign;       // 0x1 right, 0x2 centre (tested first), 0x1000 image after the text
    BOOL m_bVisible;          // shown in the header and the rows
    int m_iImage;             // header image list index; -1: none
    BOOL m_bFixedWidth;       // the user cannot resize it and stretching leaves it alone
    BOOL m_bMultiLineHeader;  // the header text wraps
    BOOL m_bTextCut;          // the last drawing of the header text did not fit
    int m_nComputedWidth;     // width of the last stretch layout
    CWnd* m_pFilterEdit;      // the column's filter-bar edit (owned); NULL while the filter bar is off
};
