// CQelPEllipse: a centre point and the two radii of an axis-aligned ellipse.
#pragma once

#include "CQelPRect.h"

class CQelPEllipse {
public:
    CQelPEllipse() : radiusX(0.0), radiusY(0.0) {}
    CQelPEllipse(const CQelPPoint& pt, double rx, double ry) : point(pt), radiusX(rx), radiusY(ry) {}
    // The ellipse inscribed in the rectangle.
    explicit CQelPEllipse(const CQelPRect& rect)
        : point((rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0),
          radiusX((rect.right - rect.left) / 2.0),
          radiusY((rect.bottom - rect.top) / 2.0) {}

    CQelPRect GetRect() const {
        return CQelPRect(point.x - radiusX, point.y - radiusY, point.x + radiusX, point.y + radiusY);
    }
    bool operator==(const CQelPEllipse& o) const {
        return point == o.point && radiusX == o.radiusX && radiusY == o.radiusY;
    }

    CQelPPoint point;  // centre
    double radiusX;
    double radiusY;
};
