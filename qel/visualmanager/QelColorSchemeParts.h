// QelColorSchemeParts: how the looks write the brushes and colours of the
// colour schemes they hand to gauges, tiles and visual objects: a solid
// brush or a two-colour gradient of COLORREFs, at full opacity.
#pragma once

#include <afxwin.h>

#include "CQelPBrush.h"
#include "CQelPColor.h"

namespace QelColorScheme {

inline void SetSolid(CQelPBrush& brush, COLORREF clr) { brush.SetColor(CQelPColor(clr), 1.0); }

inline void SetGradient(CQelPBrush& brush, COLORREF clr1, COLORREF clr2, int nGradientType) {
    brush.SetColors(CQelPColor(clr1), CQelPColor(clr2), nGradientType, 1.0);
}

// The colour of a solid GDI brush, or fallback when it holds none.
inline COLORREF SolidBrushColor(CBrush& brush, COLORREF clrFallback) {
    LOGBRUSH lb = {};
    if (brush.GetSafeHandle() == NULL || ::GetObject(brush.GetSafeHandle(), sizeof(lb), &lb) == 0) return clrFallback;
    return lb.lbColor;
}

}  // namespace QelColorScheme
