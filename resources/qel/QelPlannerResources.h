// Ids of the planner's library bitmaps (planner.rc).
#pragma once
#define IDB_QELP_PLANNER_MARKERS     17059  // up and down markers of hidden appointments, two images side by side
#define IDB_QELP_PLANNER_ICONS       17062  // appointment icons, 16 pixels wide each
#define IDB_QELP_PLANNER_CLOCK_FACES 17060  // 48 clock faces side by side, two per hour of the day
#define IDB_QELP_PLANNER_CLOCK_HANDS 17061  // 24 minute-hand images of the faces' size (morning, then afternoon)
