// The text defaults every chart text format is built with: the process-wide
// font family (ChartFontFamily, "Calibri", set by a static initializer) and the
// charts' font-scaling switch, on from start-up, with which chart font sizes
// follow the display's DPI scale.
#pragma once
#include <afxwin.h>

class CQelPTextFormat;

// The family of every chart title, label, legend and data table text.
extern CString ChartFontFamily;

// While on (from start-up; nothing in the library clears it) chart font sizes
// pass through the display's DPI scale before a text format is created.
extern BOOL QelChartFontScaling;

// A chart font size in points as the text format gets it: scaled by the
// display's DPI when the switch is on, unchanged otherwise.
float QelChartScaledFontSize(float fPoints);

// Creates the format as charts create theirs: ChartFontFamily at the size,
// weight 400, normal style, the default locale, scale 1.
void QelCreateChartTextFormat(CQelPTextFormat& format, float fSize);
