// CQelPGridPage: one printed page of a grid: a band of rows (the first row
// index and how many rows it holds) and the slice of the columns the page
// shows (its horizontal offset, width and first and last display
// positions). Pages of one band share the first four values.
//
// QelP_GRID_PRINT_INFO: the print job's record of the grid, which the job's
// CPrintInfo points at through m_lpUserData, so a print driver and derived
// grids can read the range, the current page and the printer scales.
#pragma once
#include <afx.h>
#include <afxwin.h>

#include <cstddef>

class CQelPGridPage : public CObject {
public:
    CQelPGridPage() {}
    CQelPGridPage(const CQelPGridPage& other) : CObject() { *this = other; }
    CQelPGridPage& operator=(const CQelPGridPage& other) {
        m_nFirstRow = other.m_nFirstRow;
        m_nRows = other.m_nRows;
        m_nLargeRows = other.m_nLargeRows;
        m_nTotal = other.m_nTotal;
        m_nOffset = other.m_nOffset;
        m_nWidth = other.m_nWidth;
        m_nFirstColumn = other.m_nFirstColumn;
        m_nLastColumn = other.m_nLastColumn;
        return *this;
    }

    int m_nFirstRow = 0;     // row index (of the row list) the band starts at
    int m_nRows = 0;         // ordinary rows of the band
    int m_nLargeRows = 0;    // group and caption rows of the band
    int m_nTotal = 0;        // rows of the band, hidden ones included
    int m_nOffset = 0;       // where the slice starts in the columns, printer pixels
    int m_nWidth = 0;        // the slice's width, printer pixels
    int m_nFirstColumn = 0;  // display positions of the columns the slice shows
    int m_nLastColumn = 0;
};

struct QelP_GRID_PRINT_INFO {
    int nFirstRow;  // row indexes to print
    int nLastRow;
    int nFirstColumn;  // display positions of the columns to print
    int nLastColumn;
    int nReserved;         // 0
    int nRowsBefore;       // ordinary rows of the page's band above it
    int nLargeRowsBefore;  // large rows of the band above it
    int nPage;             // the CPrintInfo page number
    int nPageFirstRow;     // the current page's values (its CQelPGridPage)
    int nPageRows;
    int nPageLargeRows;
    int nPageTotal;
    int nPageWidth;
    int nPageFirstColumn;
    int nPageLastColumn;
    RECT rectPage;   // the part of the data area the page prints
    int nHorzScale;  // printer LOGPIXELSX / screen LOGPIXELSX (MulDiv(1, ...))
    int nVertScale;  // the same vertically

    // Page 1, both scales 1, the rest 0 and empty.
    void Reset() {
        *this = QelP_GRID_PRINT_INFO();
        nPage = 1;
        nHorzScale = nVertScale = 1;
    }
};
static_assert(sizeof(QelP_GRID_PRINT_INFO) == 15 * 4 + 16 + 2 * 4, "the print record's fields are packed 32-bit");
static_assert(offsetof(QelP_GRID_PRINT_INFO, rectPage) == 60, "the page rectangle follows the fifteen ints");
