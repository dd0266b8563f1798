// CQelPScrollBarColorTheme: the thirteen colour values of the scroll bar's
// custom-colour style. Its own header, so that colour sets of other controls
// (the grid's) carry it without the scroll-bar control.
#pragma once

#include <windows.h>

#include "QelNoColor.h"

// QelNoColor means none or derived.
struct CQelPScrollBarColorTheme {
    COLORREF m_clrFace = QelNoColor;                   // page area
    COLORREF m_clrFacePressed = QelNoColor;            // pressed page area; none = face
    COLORREF m_clrFaceBorder = QelNoColor;             // page-area outline; none = no outline
    COLORREF m_clrButton = QelNoColor;                 // thumb and arrow buttons; none = derived
    COLORREF m_clrButtonPressed = QelNoColor;          // pressed thumb or button; none = button
    COLORREF m_clrButtonBorder = QelNoColor;           // thumb and button outline; none = no outline
    COLORREF m_clrButtonBorderPressed = QelNoColor;    // none = button border
    BOOL m_bHotButton = FALSE;                         // derive a hot button colour
    BOOL m_bGradient = FALSE;                          // thumb and buttons filled with a gradient
    COLORREF m_clrButtonHot = QelNoColor;              // derived
    COLORREF m_clrButtonGradient = QelNoColor;         // derived
    COLORREF m_clrButtonHotGradient = QelNoColor;      // derived; none = button gradient
    COLORREF m_clrButtonPressedGradient = QelNoColor;  // derived
};

static_assert(sizeof(CQelPScrollBarColorTheme) == 13 * 4, "thirteen 32-bit values");
