// CQelPColorIndicatorColors and CQelPSwitchColors: the colour sets of the
// colour indicator (fill and outline of the lamp) and of the switch (track,
// thumb, on/off fills and labels, focus rectangle), brushes in a fixed member
// order with the gauges' default colours. The two gauges and the designer
// records of the two elements carry them.
#pragma once
#include "CQelPBrush.h"

class CQelPColorIndicatorColors {
public:
    CQelPColorIndicatorColors()
        : brFill(CQelPColor(RGB(50, 205, 50)), CQelPColor(RGB(255, 255, 255)), CQelPBrush::GradientRadialTopLeft),
          brOutline(CQelPColor(RGB(50, 205, 50))) {
        brOutline.MakeDarker(0.1);
    }
    CQelPBrush brFill;
    CQelPBrush brOutline;
};

class CQelPSwitchColors {
public:
    CQelPSwitchColors()
        : brOutline(CQelPColor(RGB(128, 128, 128))),
          brFill(CQelPColor(RGB(245, 245, 245))),
          brThumbOutline(CQelPColor(RGB(128, 128, 128))),
          brThumb(CQelPColor(RGB(169, 169, 169))),
          brFillOn(CQelPColor(RGB(30, 144, 255))),
          brFillOff(CQelPColor(RGB(192, 192, 192))),
          brLabelOn(CQelPColor(RGB(255, 255, 255))),
          brLabelOff(CQelPColor(RGB(105, 105, 105))),
          brFocus(CQelPColor(RGB(211, 211, 211))) {}
    CQelPBrush brOutline;       // track outline
    CQelPBrush brFill;          // track background
    CQelPBrush brThumbOutline;  // thumb outline
    CQelPBrush brThumb;         // thumb fill
    CQelPBrush brFillOn;        // track fill when on
    CQelPBrush brFillOff;       // track fill when off
    CQelPBrush brLabelOn;       // label when on
    CQelPBrush brLabelOff;      // label when off
    CQelPBrush brFocus;         // focus rectangle
};
