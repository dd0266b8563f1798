// CQelPPointsArray: a growing array of points with optional fixed bounds. When
// rectBounds has any non-zero field it is the figure's bounds as the owner set
// them; all zero means the bounds come from the points.
#pragma once
#include <afx.h>
#include <afxtempl.h>

#include "CQelPRect.h"

class CQelPPointsArray : public CArray<CQelPPoint, const CQelPPoint&> {
public:
    CQelPPointsArray() {}
    CQelPPointsArray(const CQelPPointsArray& other) : CArray<CQelPPoint, const CQelPPoint&>() {
        Copy(other);
        rectBounds = other.rectBounds;
    }
    CQelPPointsArray& operator=(const CQelPPointsArray& other) {
        Copy(other);
        rectBounds = other.rectBounds;
        return *this;
    }

    // The stored bounds, or left/right/top/bottom = smallest x, largest x,
    // smallest y, largest y of the points (all zero without points).
    CQelPRect GetBoundsRect() const;
    // Every point becomes centre + (point - centre) x s, per axis.
    void Scale(const CQelPPoint& ptCenter, double sx, double sy, double sz);

    CQelPRect rectBounds;
};
