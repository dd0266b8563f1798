// QelPWinUITilesColors: the colour record of the tiles surface
// (CQelPWinUITiles), filled by the visual manager (GetWinUITilesColors) when
// the surface takes the look's colours: three brushes, three colours, a
// brush and two colours, in this order. It starts with the surface's own
// defaults, so an entry the look leaves alone keeps the surface's colour.
#pragma once
#include <windows.h>

#include "CQelPBrush.h"
#include "CQelPColor.h"

struct QelPWinUITilesColors {
    QelPWinUITilesColors()
        : brBackground(CQelPColor(RGB(70, 130, 180))),
          brTileFill(CQelPColor(RGB(0, 128, 0)), 1.0),
          brTileHotFill(CQelPColor(RGB(0, 128, 0)), 1.0),
          clrTileText(1.0, 1.0, 1.0, 1.0),
          clrCaptionText(1.0, 1.0, 1.0, 1.0) {
        brTileHotFill.MakeDarker(0.1);
    }

    CQelPBrush brBackground;          // fills the whole surface
    CQelPBrush brOutline;             // frame of the surface
    CQelPBrush brTileFill;            // fill of a tile without its own brush
    CQelPColor clrTileBorder;         // border of a tile without its own colour
    CQelPColor clrTileBorderHot;      // border of the tile under the mouse
    CQelPColor clrTileBorderFocused;  // focus border of a tile
    CQelPBrush brTileHotFill;         // fill of a hot or focused tile
    CQelPColor clrTileText;           // text of a tile without its own colour
    CQelPColor clrCaptionText;        // caption text, and of group captions and caption buttons
};
