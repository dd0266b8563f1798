// QelGaugeColorScheme and QelLinearGaugeColorScheme: the colour sets of the
// circular and the linear gauge, brushes in a fixed member order, followed by
// the flag that says the set came from the visual manager. The gauges know
// them as CQelPCircularGaugeColors and CQelPLinearGaugeColors (the typedefs
// below); the visual manager fills them through GetGaugeColorScheme and
// GetLinearGaugeColorScheme, and a brush the look leaves alone keeps the
// gauge's value. SetTheme / SetColors (the built-in colour styles 0..4 and the
// visual manager's style 5) are completed by the gauges subsystem
// (QelGaugeColorScheme.cpp); the visual manager only fills brushes.
#pragma once

#include "CQelPBrush.h"

struct QelGaugeColorScheme {
    QelGaugeColorScheme() : fromVisualManager(FALSE) {}
    explicit QelGaugeColorScheme(int nTheme) : fromVisualManager(FALSE) { SetTheme(nTheme); }

    // Styles 0..4 are built in, 5 asks the current visual manager; any other
    // number changes nothing but the inverted frame brush (emptied).
    void SetTheme(int nTheme);

    CQelPBrush brPointer;          // 0 pointer fill
    CQelPBrush brPointerOutline;   // 1 pointer outline
    CQelPBrush brScale;            // 2 scale band fill
    CQelPBrush brScaleOutline;     // 3 scale band outline
    CQelPBrush brText;             // 4 tick labels
    CQelPBrush brFrame;            // 5 frame fill
    CQelPBrush brFrameInverted;    // 6 inverted frame fill (derived from 5 when empty)
    CQelPBrush brFrameOutline;     // 7 frame outlines
    CQelPBrush brFill;             // 8 background
    CQelPBrush brCap;              // 9 cap of the pointer
    CQelPBrush brCapOutline;       // 10 cap outline
    CQelPBrush brTickMark;         // 11 tick mark fill
    CQelPBrush brTickMarkOutline;  // 12 tick mark outline
    BOOL fromVisualManager;        // the brushes came from the visual manager (style 5)
};

struct QelLinearGaugeColorScheme {
    QelLinearGaugeColorScheme() : fromVisualManager(FALSE) {}
    explicit QelLinearGaugeColorScheme(int nStyle) : fromVisualManager(FALSE) { SetColors(nStyle); }

    // Styles 0..4 are built in, 5 asks the current visual manager; any other
    // number changes nothing.
    void SetColors(int nStyle);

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
    BOOL fromVisualManager;        // the brushes came from the visual manager (style 5)
};

typedef QelGaugeColorScheme CQelPCircularGaugeColors;
typedef QelLinearGaugeColorScheme CQelPLinearGaugeColors;
