// QelP_GRID_COLOR_DATA: the grid's colour set, one type shared by the grid,
// the hosted grid object of the visual container, the designer records and
// the tag manager. In order: background, text and header colours; eight
// colour groups (even rows, odd rows, group rows, selected group rows,
// selected rows, header, selected header, offset area); the line and
// preview-text colours; the groups of inactive selections and data bars and
// five spare groups; the theme flag; the colour-scale colours; the border and
// tree-line colours; and the thirteen values handed to the scroll bars. 105
// values of 32 bits in all (their order is the set's stored form).
//
// -1 (QelNoColor) is the default colour everywhere; every gradient angle
// starts at 90, the theme flag at TRUE and the scroll-bar flags at FALSE. Only
// the fields up to the preview text have tag names in style texts. A colour
// left at QelNoColor is the current look's to choose.
#pragma once

#include <afxwin.h>

#include "CQelPScrollBarColorTheme.h"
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

        // Fills the rectangle with the fill colour (a gradient to the second
        // colour at the gradient angle when that is set) and, unless told
        // not to or no border colour is set, frames it one pixel wide in the
        // border colour. FALSE, drawing nothing, when no fill colour is set.
        BOOL Draw(CDC* pDC, const RECT& rect, BOOL bNoBorder = FALSE) const;
        // Every value back to its default.
        void Reset() { *this = ColorData(); }
        // The group paints (its fill colour is set).
        BOOL HasFill() const { return m_clrBackground != QelNoColor; }
    };

    COLORREF m_clrBackground;                    // grid background
    COLORREF m_clrText;                          // grid text
    COLORREF m_clrHeader;                        // header background
    ColorData m_EvenColors;                      // even rows
    ColorData m_OddColors;                       // odd rows
    ColorData m_GroupColors;                     // group rows
    ColorData m_GroupSelColors;                  // selected group rows
    ColorData m_SelColors;                       // selected rows
    ColorData m_HeaderColors;                    // header
    ColorData m_HeaderSelColors;                 // selected header
    ColorData m_LeftOffsetColors;                // offset area
    COLORREF m_clrHorzLine;                      // horizontal grid lines
    COLORREF m_clrVertLine;                      // vertical grid lines
    COLORREF m_clrPreviewText;                   // preview text
    ColorData m_SelInactiveColors;               // selected rows while the grid has no focus
    ColorData m_GroupSelInactiveColors;          // selected group rows while the grid has no focus
    ColorData m_DataBarColors;                   // bars of items that show a percentage
    ColorData m_arSpareColors[5];                // kept, copied and reset with the set
    BOOL m_bTheme;                               // the set follows the look
    COLORREF m_clrScaleLow;                      // colour scale: low value
    COLORREF m_clrScaleMiddle;                   // colour scale: middle value
    COLORREF m_clrScaleHigh;                     // colour scale: high value
    COLORREF m_clrBorder;                        // window border
    COLORREF m_clrTreeLines;                     // hierarchy lines
    CQelPScrollBarColorTheme m_ScrollBarColors;  // both scroll bars; none in the first: the grid's style

    QelP_GRID_COLOR_DATA()
        : m_clrBackground(QelNoColor),
          m_clrText(QelNoColor),
          m_clrHeader(QelNoColor),
          m_clrHorzLine(QelNoColor),
          m_clrVertLine(QelNoColor),
          m_clrPreviewText(QelNoColor),
          m_bTheme(TRUE),
          m_clrScaleLow(QelNoColor),
          m_clrScaleMiddle(QelNoColor),
          m_clrScaleHigh(QelNoColor),
          m_clrBorder(QelNoColor),
          m_clrTreeLines(QelNoColor) {}

    // Every value back to its default.
    void Reset() { *this = QelP_GRID_COLOR_DATA(); }
};

static_assert(sizeof(QelP_GRID_COLOR_DATA::ColorData) == 5 * 4, "five values of 32 bits");
static_assert(sizeof(QelP_GRID_COLOR_DATA) == 105 * 4, "105 values of 32 bits");
