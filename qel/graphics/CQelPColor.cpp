// CQelPColor: conversion between device-independent colours and COLORREF.
#include "CQelPColor.h"

#include <cmath>
#include "QelNoColor.h"

CQelPColor::CQelPColor(COLORREF clr, double alpha)
{
    if (clr == QelNoColor)
    {
        r = g = b = a = 0.0;
        return;
    }
    r = GetRValue(clr) / 255.0;
    g = GetGValue(clr) / 255.0;
    b = GetBValue(clr) / 255.0;
    a = alpha;
}

int CQelPColor::ComponentToByte(double v)
{
    const double scaled = v * 255.0;
    const double rounded = scaled < 0 ? std::ceil(scaled - 0.5) : std::floor(scaled + 0.5);
    if (rounded < 0)
        return 0;
    if (rounded > 255)
        return 255;
    return (int)rounded;
}

CQelPColor::operator COLORREF() const
{
    return RGB(ComponentToByte(r), ComponentToByte(g), ComponentToByte(b));
}
