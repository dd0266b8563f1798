// QelGaugeColorScheme and QelLinearGaugeColorScheme: the colour sets of the
// circular and the linear gauge, brushes in a fixed member order. A gauge
// whose colour theme is the visual manager's hands its set to the look
// (GetGaugeColorScheme, GetLinearGaugeColorScheme); a brush the look leaves
// alone keeps the gauge's value.
#pragma once

#include "CQelPBrush.h"

struct QelGaugeColorScheme {
    CQelPBrush brPointer;          // 0 pointer fill
    CQelPBrush brPointerOutline;   // 1 pointer outline
    CQelPBrush brScale;            // 2 scale band fill
    CQelPBrush brScaleOutline;     // 3 scale band outline
    CQelPBrush brText;             // 4 tick labels
    CQelPBrush brFrame;            // 5 frame fill
    CQelPBrush brFrameInverted;    // 6 inverted frame fill
    CQelPBrush brFrameOutline;     // 7 frame outlines
    CQelPBrush brFill;             // 8 background
    CQelPBrush brCap;              // 9 cap of the pointer
    CQelPBrush brCapOutline;       // 10 cap outline
    CQelPBrush brTickMark;         // 11 tick mark fill
    CQelPBrush brTickMarkOutline;  // 12 tick mark outline
};

struct QelLinearGaugeColorScheme {
    CQelPBrush brPointer;          // 0 pointer fill
    CQelPBrush brPointerOutline;   // 1 pointer outline
    CQelPBrush brScale;            // 2 scale band fill
    CQelPBrush brScaleOutline;     // 3 scale band outline
    CQelPBrush brText;             // 4 tick labels
    CQelPBrush brFrame;            // 5 frame fill
    CQelPBrush brFrameOutline;     // 6 frame outlines
    CQelPBrush brFill;             // 7 background
    CQelPBrush brTickMark;         // 8 tick mark fill
    CQelPBrush brTickMarkOutline;  // 9 tick mark outline
};
