// QelMenuPlacement: where a popup menu opens and how large it is, as one pure
// computation. The popup menu window gathers what it knows (its location,
// what its item bar measures, the work area of its monitor, what opened it)
// into a QelMenuPlacementInput, and applies the result: location, size, drop
// direction, anchors, the scroll and truncation flags and the rectangles of
// the resize bar and the tear-off caption.
//
// Coordinates are screen coordinates. With a right-to-left layout x is the
// menu's right edge throughout, as it is for the window that is placed.
#pragma once
#include <afxwin.h>

// What opened the menu, as far as the placement cares.
enum QelMenuParentBar {
    QelParentBarNone = 0,     // no parent button, or its bar has no window
    QelParentBarToolbar = 1,  // a toolbar (not the menu bar)
    QelParentBarMenuBar = 2,  // the frame's menu bar
    QelParentBarOther = 3,    // any other window (an item bar, a ribbon)
};

// Side of the logo band.
enum QelMenuLogoSide { QelLogoLeft = 0, QelLogoRight = 1, QelLogoTop = 2, QelLogoBottom = 3 };

struct QelMenuPlacementInput {
    CPoint pt;          // location (x: the right edge with bRTL)
    CPoint ptInitial;   // location given to Create
    CRect rectWork;     // work area of the monitor, its top already moved down by the inset
    BOOL bRTL = FALSE;  // the window is laid out right to left
    BOOL bRightAlign = FALSE;
    int nBorder = 0;        // frame border b
    CSize sizeBar;          // what the item bar measures
    int nBarMinWidth = -1;  // the item bar's minimum width (-1 none)
    int nItemHeight = 0;    // the item bar's row height
    BOOL bListMode = FALSE;
    int cxVScroll = 0;  // SM_CXVSCROLL
    int nLogoSize = 0;  // 0: no logo band
    int nLogoSide = QelLogoLeft;
    BOOL bCustomizePage = FALSE;  // a menu of a customization page
    int cyCustomizePage = 0;      // what such a menu adds to its height
    BOOL bTearOff = FALSE;        // the menu shows a tear-off caption
    int cyTearOff = 0;            // its height (10 scaled)
    int nMaxHeight = -1;          // -1: none
    BOOL bResizable = FALSE;
    int cyResizeBar = 0;           // height of the resize bar (12 or 9 scaled)
    BOOL bResizeBarOnTop = FALSE;  // where the bar stood so far
    BOOL bResizing = FALSE;
    BOOL bUserSized = FALSE;
    CSize sizeUser;
    BOOL bScrollable = FALSE;  // scrollable so far
    BOOL bHeightTruncated = FALSE;
    int iDropDirection = 0;  // as the opener set it
    BOOL bHasParentButton = FALSE;
    BOOL bHasParentMenu = FALSE;
    int nParentBar = QelParentBarNone;
    BOOL bParentBarHorizontal = TRUE;
    CRect rectButton;               // the parent button, screen coordinates (when its bar has a window)
    int nFloatDirection = -1;       // a floating menu bar's direction for the button (-1 none)
    BOOL bConnectedToItem = FALSE;  // the sub-menu is joined to its item (the look's connected sub-menus)
    CRect rectParentMenu;           // the parent menu's window rectangle
    BOOL bRibbonElement = FALSE;    // the menu belongs to a ribbon element
    BOOL bRibbonOutsidePanel = FALSE;
    CRect rectRibbonElement;       // that element, screen coordinates
    BOOL bHasOwnerWindow = FALSE;  // GetParentArea gave a window
    CRect rectOwner;               // the owner's rectangle, screen coordinates
    int nAnimationType = 0;        // resolved: 0 none, 1 unfold, 2 slide, 3 fade
    BOOL bNoAnimation = FALSE;
};

struct QelMenuPlacementResult {
    CPoint pt;                // location (x: the right edge with RTL)
    CSize size;               // the menu size (without the drawn shadow)
    int iDropDirection = 0;   // 0 unanchored, 1 below, 2 above, 3 right of, 4 left of the owner
    BOOL bAnchorLeft = TRUE;  // the opening animation grows from the left ...
    BOOL bAnchorTop = TRUE;   // ... and from the top
    BOOL bScrollable = FALSE;
    BOOL bHeightTruncated = FALSE;
    BOOL bResizeBarOnTop = FALSE;
    CRect rectResize;   // client coordinates, empty without a resize bar
    CRect rectTearOff;  // client coordinates, empty without a caption
    CSize sizeUser;     // the user size, limited to the work area while resizing
};

QelMenuPlacementResult QelPlaceMenu(const QelMenuPlacementInput& in);

// The window is the frame's menu bar (its class, or a class derived from it).
BOOL QelIsMenuBarWindow(CWnd* pWnd);
