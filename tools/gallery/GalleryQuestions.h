// The questions the gallery's pages answer, so that a test running in
// another process can find where to click and what a click changed. The test
// sends WM_GALLERY_QUESTION to the frame ("Library gallery") with wParam one
// of GalleryQuestion and lParam the thing asked about (the page's own
// numbering below); a point comes back as MAKELRESULT(x, y) in screen
// coordinates, a state as a plain number, -1 for a thing the page lacks.
#pragma once
#include <windows.h>

const UINT WM_GALLERY_QUESTION = WM_APP + 2;

enum GalleryQuestion {
    GalleryAskPoint = 1,  // the centre of the thing, in screen coordinates
    GalleryAskState = 2,  // the thing's state
};

// Ribbon page. Points: a category's tab (its index), the gallery's menu
// button, the application button. State: the index of the active category;
// whether the gallery's popup is open and painted; whether the backstage view is open.
enum GalleryRibbonThing {
    GalleryRibbonTab = 0,  // + the category's index
    GalleryRibbonGalleryMenu = 100,
    GalleryRibbonApplicationButton = 101,
    GalleryRibbonActiveCategory = 102,
    GalleryRibbonGalleryOpen = 103,
    GalleryRibbonBackstageOpen = 104,
};

// Grid page. Point: the header of the "Port" column. State: the order of the
// ports inside each group (1 ascending, -1 descending, 0 neither).
enum GalleryGridThing {
    GalleryGridPortHeader = 0,
    GalleryGridPortOrder = 1,
};

// Planner page. Points: the Day, Week and Month buttons. State: the view
// shown (QelPlannerViewType).
enum GalleryPlannerThing {
    GalleryPlannerDayButton = 0,
    GalleryPlannerWeekButton = 1,
    GalleryPlannerMonthButton = 2,
    GalleryPlannerView = 3,
};

// Charts page. Point: a data point of the line chart (the fourth of the
// first series, whose tooltip names it).
enum GalleryChartThing {
    GalleryChartLinePoint = 0,
};

// Gauges page. Point: the top of the knob's dial, half way between its centre
// and its rim. State: the knob's value, rounded.
enum GalleryGaugesThing {
    GalleryGaugesKnobTop = 0,
    GalleryGaugesKnobValue = 1,
};

// Panes page. Points: the outlook bar's page button (its index). State: the
// index of the outlook bar's page shown.
enum GalleryPanesThing {
    GalleryPanesOutlookPage = 0,  // + the page's index
    GalleryPanesOutlookActivePage = 100,
};

// Dialogs page. Points: the property sheet's tab (the page's index). State:
// the index of the sheet's page shown.
enum GalleryDialogsThing {
    GalleryDialogsSheetTab = 0,  // + the page's index
    GalleryDialogsSheetActivePage = 100,
};
