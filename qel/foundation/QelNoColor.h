// The library's "no colour" value: a COLORREF that names no colour, so that a
// colour member or argument holding it means "not set, use the default" (a
// look's own colour, the system colour, or nothing drawn at all).
#pragma once

#include <windows.h>

constexpr COLORREF QelNoColor = (COLORREF)-1;

// The colour, or the fallback when it is QelNoColor.
constexpr COLORREF QelColorOr(COLORREF clr, COLORREF clrFallback) { return clr == QelNoColor ? clrFallback : clr; }
