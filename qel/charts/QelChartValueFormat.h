// Formatting of chart values with printf formats that come from options or
// stored data (axis label formats, series value formats): such a format is
// used only when it holds exactly one floating conversion (e, E, f, F, g or
// G, with flags, width and precision) besides text and "%%"; any other
// conversion ("%s", "%n", "%d", "*" widths) would read or write memory the
// value is not, so the value is then formatted with "%.9G".
#pragma once
#include <afx.h>

// Whether the format holds exactly one floating conversion and nothing else.
BOOL QelIsSingleFloatFormat(LPCTSTR pszFormat);
// The value in the format, or in "%.9G" when the format is not one of those.
CString QelFormatChartValue(LPCTSTR pszFormat, double dblValue);
