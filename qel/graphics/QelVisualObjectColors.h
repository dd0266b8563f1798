// QelVisualObjectColors: the colour scheme a look hands to visual objects
// (the chart colour themes ask for it). Every look fills the background and
// text pair; the flat looks also give a foreground colour, the background as
// a plain colour, further fills and a shading factor. A colour a look leaves
// alone stays empty, so the object keeps its own.
#pragma once

#include "CQelPColor.h"

struct QelVisualObjectColors {
    CQelPColor clrForeground;       // foreground of the scheme
    CQelPColor clrBackground;       // fill behind the object
    CQelPColor clrText;             // text and lines drawn on it
    CQelPColor clrBackgroundSolid;  // the background as a plain colour
    CQelPColor clrFill1;            // further fills of the scheme
    CQelPColor clrFill2;
    CQelPColor clrFill3;
    double dblShade = 0.0;  // shading factor of the scheme, 0 when the look gives none
};
