// CQelPColor: a device-independent colour of four doubles, red, green, blue
// and alpha, each 0..1. All four 0 is the empty colour. As a COLORREF each
// channel is scaled to 0..255, rounded half away from zero and clamped;
// alpha is not part of the COLORREF.
#pragma once

#include <afx.h>

class CQelPColor
{
public:
    CQelPColor() : r(0.0), g(0.0), b(0.0), a(0.0) {}
    CQelPColor(double red, double green, double blue, double alpha = 1.0)
        : r(red), g(green), b(blue), a(alpha) {}
    // A COLORREF (-1 gives the empty colour) with the given alpha.
    explicit CQelPColor(COLORREF clr, double alpha = 1.0);

    BOOL IsEmpty() const { return r == 0.0 && g == 0.0 && b == 0.0 && a == 0.0; }
    operator COLORREF() const;

    bool operator==(const CQelPColor& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const CQelPColor& o) const { return !(*this == o); }

    // A component 0..1 as an integer 0..255 (rounded half away from zero, clamped).
    static int ComponentToByte(double v);

    double r;  // red, 0..1
    double g;  // green, 0..1
    double b;  // blue, 0..1
    double a;  // alpha (opacity), 0..1
};
