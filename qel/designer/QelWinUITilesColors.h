// QelWinUITilesColors: the colour record of the tiles object, filled by the
// visual manager (GetWinUITilesColors) when the tiles use the look's colours:
// three brushes, a colour, a brush and two colours, in this order. An entry
// the look leaves empty stays empty and the tiles keep their own.
#pragma once

#include "CQelPBrush.h"
#include "CQelPColor.h"

struct QelWinUITilesColors {
    CQelPBrush brBackground;    // background of the tiles area
    CQelPBrush brOutline;       // outline of the tiles area
    CQelPBrush brTileFill;      // fill of a tile
    CQelPColor clrTileBorder;   // border of a tile
    CQelPBrush brTileHotFill;   // fill of the tile under the mouse
    CQelPColor clrTileText;     // text of a tile
    CQelPColor clrCaptionText;  // caption text of the tiles area
};
