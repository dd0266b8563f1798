// QelThemeParts.h: the Windows visual-style ids the looks pass to UxTheme.
// Parts, states and properties go by their public names, which MinGW-w64's
// <vssym32.h> (with <vsstyle.h>) and <uxtheme.h> provide; this header adds the
// one id UxTheme leaves unnamed: 0, which asks for the class as a whole when
// given as a part and for the values common to every state when given as a
// state.
#pragma once

#include <windows.h>

#include <uxtheme.h>
#include <vssym32.h>

const int QelThemeAnyPart = 0;   // the theme class as a whole
const int QelThemeAnyState = 0;  // a part's values common to all its states
