// The answers of the active look that image strips and shadows draw with:
// the disabled-image luminance and colour, the image shadow colour, whether
// highlighted images get a shadow and disabled ones an emboss, and the frame
// shadow colour, all asked of the active visual manager (created on first use).
#pragma once
#include <windows.h>

class QelImageLook {
public:
    // Creates the active look now if there is none yet. A look's creation
    // refreshes the display record, which empties the menu glyph strips (a
    // look may tint them): code about to draw from those strips creates the
    // look first, so that its strip is not emptied in the middle of a pass.
    static void EnsureActiveLook();
    static double DisabledImageLuminance();
    static COLORREF DisabledImageColor();
    static COLORREF ImageShadowColor();
    static BOOL ImageShadowOnHighlight();
    static BOOL EmbossDisabledImages();
    static COLORREF FrameShadowColor();
};
