// Ids of the planner's library bitmaps (planner.rc).
#pragma once
#define IDB_QELP_PLANNER_MARKERS 17059  // up and down markers of hidden appointments, two images side by side
#define IDB_QELP_PLANNER_ICONS   17062  // appointment icons, 16 pixels wide each
