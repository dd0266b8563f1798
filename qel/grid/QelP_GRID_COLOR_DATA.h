// QelP_GRID_COLOR_DATA: the grid's colour set: background, text and header
// colours, eight colour groups (even rows, odd rows, group rows, selected
// group rows, selected rows, header, selected header, offset area) and the
// line and preview-text colours. -1 is the default colour everywhere; every
// gradient angle starts at 90.
#pragma once

#include <windows.h>

#include "QelNoColor.h"

struct QelP_GRID_COLOR_DATA {
    // One colour group.
    struct ColorData {
        COLORREF m_clrBackground;  // fill colour
        COLORREF m_clrText;        // text colour
        COLORREF m_clrGradient;    // second colour of a gradient fill
        int m_nGradientAngle;      // gradient angle, degrees
        COLORREF m_clrBorder;      // border colour

        ColorData()
            : m_clrBackground(QelNoColor),
              m_clrText(QelNoColor),
              m_clrGradient(QelNoColor),
              m_nGradientAngle(90),
              m_clrBorder(QelNoColor) {}
    };

    COLORREF m_clrBackground;      // grid background
    COLORREF m_clrText;            // grid text
    COLORREF m_clrHeader;          // header background
    ColorData m_EvenColors;        // even rows
    ColorData m_OddColors;         // odd rows
    ColorData m_GroupColors;       // group rows
    ColorData m_GroupSelColors;    // selected group rows
    ColorData m_SelColors;         // selected rows
    ColorData m_HeaderColors;      // header
    ColorData m_HeaderSelColors;   // selected header
    ColorData m_LeftOffsetColors;  // offset area
    COLORREF m_clrHorzLine;        // horizontal grid lines
    COLORREF m_clrVertLine;        // vertical grid lines
    COLORREF m_clrPreviewText;     // preview text

    QelP_GRID_COLOR_DATA()
        : m_clrBackground(QelNoColor),
          m_clrText(QelNoColor),
          m_clrHeader(QelNoColor),
          m_clrHorzLine(QelNoColor),
          m_clrVertLine(QelNoColor),
          m_clrPreviewText(QelNoColor) {}
};
