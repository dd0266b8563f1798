// Resource ids of the smart-docking marker images (drawn by
// tools/glyphs/make_smartdocking.py; magenta is transparent). Each set holds
// the markers of the sides top, bottom, left, centre and right in that order.
#pragma once
// Plain markers, 24 bits per pixel.
#define IDB_QELP_SD_TOP         17033
#define IDB_QELP_SD_BOTTOM      17034
#define IDB_QELP_SD_LEFT        17035
#define IDB_QELP_SD_CENTER      17036
#define IDB_QELP_SD_RIGHT       17037
// Alpha markers with highlight images and the central group's background.
#define IDB_QELP_SD2_TOP        17125
#define IDB_QELP_SD2_BOTTOM     17126
#define IDB_QELP_SD2_LEFT       17127
#define IDB_QELP_SD2_CENTER     17128
#define IDB_QELP_SD2_RIGHT      17129
#define IDB_QELP_SD2_TOP_HOT    17130
#define IDB_QELP_SD2_BOTTOM_HOT 17131
#define IDB_QELP_SD2_LEFT_HOT   17132
#define IDB_QELP_SD2_CENTER_HOT 17133
#define IDB_QELP_SD2_RIGHT_HOT  17134
#define IDB_QELP_SD2_BASE       17135
// Outlined alpha markers.
#define IDB_QELP_SD3_TOP        17141
#define IDB_QELP_SD3_BOTTOM     17142
#define IDB_QELP_SD3_LEFT       17143
#define IDB_QELP_SD3_CENTER     17144
#define IDB_QELP_SD3_RIGHT      17145
#define IDB_QELP_SD3_BASE       17146
// Opacity markers (a 3-pixel border the central group crops).
#define IDB_QELP_SD4_TOP        17288
#define IDB_QELP_SD4_BOTTOM     17289
#define IDB_QELP_SD4_LEFT       17290
#define IDB_QELP_SD4_CENTER     17291
#define IDB_QELP_SD4_RIGHT      17292
#define IDB_QELP_SD4_BASE       17293
