// CQelPRowChartHeaderCell: see the header.
#include "CQelPRowChartHeaderCell.h"

IMPLEMENT_DYNAMIC(CQelPRowChartHeaderCell, CObject)
