// CQelPRoundedRect: a rectangle with two corner radii.
#pragma once

#include "CQelPRect.h"

class CQelPRoundedRect {
public:
    CQelPRoundedRect() : radiusX(0.0), radiusY(0.0) {}
    CQelPRoundedRect(const CQelPRect& r, double rx, double ry) : rect(r), radiusX(rx), radiusY(ry) {}

    bool operator==(const CQelPRoundedRect& o) const {
        return rect == o.rect && radiusX == o.radiusX && radiusY == o.radiusY;
    }

    CQelPRect rect;
    double radiusX;  // corner radius across
    double radiusY;  // corner radius down
};
