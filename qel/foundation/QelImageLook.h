// The answers of the active look that image strips and shadows draw with:
// the disabled-image luminance and colour, the image shadow colour, whether
// highlighted images get a shadow and disabled ones an emboss, and the frame
// shadow colour, all asked of the active visual manager (created on first use).
#pragma once
#include <windows.h>

class QelImageLook {
public:
    static double DisabledImageLuminance();
    static COLORREF DisabledImageColor();
    static COLORREF ImageShadowColor();
    static BOOL ImageShadowOnHighlight();
    static BOOL EmbossDisabledImages();
    static COLORREF FrameShadowColor();
};
