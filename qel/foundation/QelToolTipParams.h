// QelToolTipParams: the appearance record of one tooltip kind. The visual
// manager fills it (GetToolTipInfo), style descriptions carry it as tag text,
// the tooltip manager keeps one per kind and the library's tooltip control
// draws with it. A plain record, copied as a whole.
#pragma once

#include <windows.h>

#include "QelNoColor.h"

struct QelToolTipParams {
    BOOL bBalloon;             // balloon-shaped tip; with a description the label is its title
    BOOL bDrawIcon;            // draw the tool's image
    BOOL bDrawDescription;     // draw the description below the label
    int nMaxDescrWidth;        // maximum description width, pixels
    BOOL bRoundedCorners;      // rounded frame
    BOOL bBoldLabel;           // label in bold
    COLORREF clrFill;          // background, -1 = default
    COLORREF clrFillGradient;  // second gradient colour, -1 = none
    int nGradientAngle;        // gradient angle, -1 = default
    COLORREF clrText;          // text colour, -1 = default
    COLORREF clrBorder;        // border colour, -1 = default
    BOOL bDrawSeparator;       // line between label and description
    BOOL bFromVisualManager;   // refill from the visual manager before each showing
    int nPaddingX;             // extra horizontal margin, pixels
    int nPaddingY;             // extra vertical margin, pixels
    int nDelayAutoPop;         // TTDT_AUTOPOP delay, ms (0 = system default)
    int nDelayInitial;         // TTDT_INITIAL delay, ms
    int nDelayReshow;          // TTDT_RESHOW delay, ms
    int nDelayAutomatic;       // TTDT_AUTOMATIC delay, ms; when set it replaces the other three
    HICON hIcon;               // icon drawn before the label, not owned

    QelToolTipParams()
        : bBalloon(FALSE),
          bDrawIcon(TRUE),
          bDrawDescription(TRUE),
          nMaxDescrWidth(200),
          bRoundedCorners(FALSE),
          bBoldLabel(TRUE),
          clrFill(QelNoColor),
          clrFillGradient(QelNoColor),
          nGradientAngle(-1),
          clrText(QelNoColor),
          clrBorder(QelNoColor),
          bDrawSeparator(FALSE),
          bFromVisualManager(FALSE),
          nPaddingX(0),
          nPaddingY(0),
          nDelayAutoPop(0),
          nDelayInitial(0),
          nDelayReshow(0),
          nDelayAutomatic(0),
          hIcon(NULL) {}
};
