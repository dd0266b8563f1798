// QelVisualManagerRecords: small records of elements that no class of this
// system owns but whose drawing goes through the visual manager: a status bar
// pane, a property list with its properties, the state of a toolbar-like
// item that the checked-fill and hot-border slots read, and the colours of a
// row chart. A control that draws
// such an element fills the record and passes it.
#pragma once

#include <windows.h>

#include "QelNoColor.h"

// Style bits of a status bar pane that the looks read (MFC's SBPS_ bits and
// the pane's disabled bit).
enum QelStatusBarPaneStyle : UINT {
    QelPaneNoBorders = 0x100,    // SBPS_NOBORDERS: no border at all
    QelPanePopOut = 0x200,       // SBPS_POPOUT: raised instead of sunken
    QelPaneDisabled = 0x4000000  // the pane's text is greyed
};

// One pane of a status bar (slot 35).
struct QelStatusBarPaneInfo {
    UINT nStyle = 0;                // QelStatusBarPaneStyle and other SBPS_ bits
    COLORREF clrText = QelNoColor;  // own text colour, QelNoColor for the default
};

// A property list control (slots 171-186). Either look flag draws it in the
// look's theme colours, otherwise in the system button colours.
struct QelPropertyList {
    BOOL bVisualManagerStyle = FALSE;  // drawn through the visual manager's colours
    BOOL bControlBarColors = FALSE;    // drawn in the colours of the control bars
    HWND hWnd = NULL;                  // the list's window, when it has one
};

// A list drawn in the look's colours: either look flag set, or no list named
// (the looks' default for a part drawn on its own).
inline BOOL QelPropListFollowsLook(const QelPropertyList* pPropList) {
    return pPropList == NULL || pPropList->bVisualManagerStyle || pPropList->bControlBarColors;
}

// One property of a property list (slot 173, which also names its list).
struct QelProperty {
    BOOL bEnabled = TRUE;  // FALSE draws its value in the disabled text colour
};

// The state of an item of a toolbar-like strip (slots 226 and 227): three
// consecutive flags, in this order.
struct QelHotPressedItem {
    BOOL bHot = FALSE;      // the mouse is over it
    BOOL bPressed = FALSE;  // pushed
    BOOL bChecked = FALSE;  // in its checked state
};

// The twelve colours of a row chart (slots 313-315), fields 1 to 12 in
// order. The look fills every field but the fifth, which keeps the value the
// chart set; the chart gives the fields their meaning, except the second and
// third, which fill its plain and its alternate rows.
struct QelRowChartColors {
    COLORREF clrField[12];  // field n at index n - 1
};
static_assert(sizeof(QelRowChartColors) == 12 * sizeof(COLORREF), "twelve colours, nothing between them");

// The tooltip colour derivation that the looks' row chart colours start
// from: with T the base colour at a lightness of at least 0.85, index 1 = T,
// 2 = T 0.05 darker, 3 = T 0.5 darker, 5 = T 0.2 darker (all by lightness),
// 8 = T taken 0.85 of the way to black, 6 = 0.75 towards RGB(192,192,192),
// 7 = 0.75 towards RGB(64,64,64), 9 = 0.8 towards RGB(32,32,32); indexes 0,
// 4, 10 and 11 are left as they are. (Indexes count from 0, field n of the
// record is index n - 1.)
void MakeTooltipColors(COLORREF clrBase, QelRowChartColors& colors);

// Custom-draw states of an item strip's items that its slots (322-327) read.
enum QelItemStripState : UINT {
    QelItemStripSelected = 0x0001,      // CDIS_SELECTED: the item's menu is open
    QelItemStripHot = 0x0040,           // CDIS_HOT: under the mouse
    QelItemStripOtherSideHot = 0x0800,  // the other part of a split item is hot
};

// The message an item strip answers with its background colour (QelNoColor: the default).
const UINT QelM_ITEMSTRIP_GETBKCOLOR = 0x240F;
