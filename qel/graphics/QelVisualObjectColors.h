// QelVisualObjectColors: the colour pair a look hands to visual objects (the
// chart colour themes ask for it): a background colour and a text colour.
#pragma once

#include "CQelPColor.h"

struct QelVisualObjectColors {
    CQelPColor clrBackground;  // fill behind the object
    CQelPColor clrText;        // text and lines drawn on it
};
