// CQelPRowChartHeaderCell: the record of one header cell of a row chart, the
// object a row chart passes to the visual manager's header-text slot (317).
// No row chart control is part of the library; a control that draws one
// through the look keeps one record per header cell.
#pragma once

#include <afxwin.h>

class CQelPRowChartHeaderCell : public CObject {
    DECLARE_DYNAMIC(CQelPRowChartHeaderCell)

public:
    CQelPRowChartHeaderCell() : m_rect(0, 0, 0, 0), m_rectClip(0, 0, 0, 0), m_nFormat(DT_LEFT) {}

    CRect m_rect;      // the cell, in the chart's client coordinates
    CRect m_rectClip;  // the part of the chart the cell may draw in
    UINT m_nFormat;    // DrawText alignment flags of the cell's text
};
