// QelCalendarColors: the colour set of the month calendar, nine COLORREF
// entries that the visual manager fills (GetCalendarColors) before every
// paint. The calendar sets every entry to QelNoColor first; an entry the look
// leaves untouched keeps that value and the calendar's own default is used.
#pragma once

#include <windows.h>

#include "QelNoColor.h"

struct QelCalendarColors {
    COLORREF clrCaption = QelNoColor;       // caption fill
    COLORREF clrCaptionText = QelNoColor;   // caption text
    COLORREF clrSelected = QelNoColor;      // selection fill
    COLORREF clrSelectedText = QelNoColor;  // selection text
    COLORREF clrTodayBorder = QelNoColor;   // frame of today's date
    COLORREF clrBackground = QelNoColor;    // background
    COLORREF clrText = QelNoColor;          // day text
    COLORREF clrInactiveText = QelNoColor;  // days of neighbouring months, day names, week numbers
    COLORREF clrLine = QelNoColor;          // separator line
};
