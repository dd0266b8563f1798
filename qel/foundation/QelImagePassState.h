// The state of one drawing pass of an image strip, kept on the caller's stack:
// filled by CQelPToolBarImages::PrepareDrawImage and consumed by EndDrawImage.
#pragma once
#include <windows.h>

struct QelImagePassState {
    HBITMAP hbmMask = NULL;      // monochrome mask, (cell + 2) in both directions
    HBITMAP hbmMaskOld = NULL;   // previously selected into the shared mask DC
    HBITMAP hbmImageOld = NULL;  // previously selected into the shared image DC
    BOOL bUseGrayed = FALSE;     // set by the caller: draw from the grey variant
};
