// The colours the graphics manager tests draw with.
#pragma once
#include <windows.h>

#include "CQelPColor.h"

const CQelPColor kRed(RGB(255, 0, 0));
const CQelPColor kBlue(RGB(0, 0, 255));
const COLORREF kWhite = RGB(255, 255, 255);
