// CQelPPoint: a device-independent point of three doubles. z is 0 in all
// two-dimensional drawing and is carried along by every operation on points;
// the 3-D chart code uses it.
#pragma once

class CQelPPoint {
public:
    CQelPPoint() : x(0.0), y(0.0), z(0.0) {}
    CQelPPoint(double dx, double dy, double dz = 0.0) : x(dx), y(dy), z(dz) {}

    bool operator==(const CQelPPoint& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const CQelPPoint& o) const { return !(*this == o); }

    double x;
    double y;
    double z;
};
