// QelStyleReading: the parts of a style description that the bitmap looks
// read alike (the Office 2007 look and the Scenic skin): the display
// record's theme colours and the selection colours of "GLOBALS", and the
// geometry and texts of a context category that every context colour's
// images share.
#pragma once

#include <afxwin.h>

#include "CQelPControlRenderer.h"
#include "CQelPControlRendererInfo.h"
#include "QelNoColor.h"

class CQelPTagManager;

// From a "GLOBALS" section: the bar face (its brush and the menu shadow's
// base follow it), the captions' colours and brushes, the bar shadows and
// lights, and a floating toolbar border brush when the section gives one.
void QelReadStyleThemeColors(CQelPTagManager& tm, COLORREF& clrMenuShadowBase, CBrush& brFloatingBorder);

// "Highlight" and "HighlightText" of a "GLOBALS" section, taken only as a
// pair: the selection colours and their brush.
void QelReadStyleSelectionColors(CQelPTagManager& tm);

// A context category's shared parts: the renderers' geometry (without an
// image yet) and its texts, which start as the caller sets them.
struct QelStyleContextParts {
    CQelPControlRendererInfo back;             // "BACK"
    CQelPControlRendererInfo tab;              // "TAB"/"BUTTON"
    CQelPControlRendererInfo caption;          // "CAPTION"/"BACK"
    CQelPControlRendererInfo btnDefault;       // "BUTTON_DEFAULT"
    COLORREF clrText = QelNoColor;             // "TAB"/"TextNormal"
    COLORREF clrTextHighlighted = QelNoColor;  // "TAB"/"TextHighlighted"
    COLORREF clrTextActive = QelNoColor;       // "TAB"/"TextActive"
    COLORREF clrCaptionText = QelNoColor;      // "CAPTION"/"TextNormal"
};
void QelReadStyleContextParts(CQelPTagManager& tm, QelStyleContextParts& parts);

// One colour's renderer of a shared part, from the image of that name; a
// part the description gives no geometry leaves the renderer empty.
void QelCreateStyleContextRenderer(CQelPControlRenderer& renderer, CQelPControlRendererInfo& params,
                                   const CString& strImage);
