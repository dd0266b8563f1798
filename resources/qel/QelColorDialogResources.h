// Ids of the colour dialog's templates, controls, bitmap and cursor
// (colordialog.rc).
#pragma once
#define IDD_QELP_COLOR_DIALOG 16961  // the dialog: placeholder of the sheet, OK, Cancel, pick, preview
#define IDD_QELP_COLOR_PAGE1  16962  // standard page: hexagon and grey palettes
#define IDD_QELP_COLOR_PAGE2  16963  // custom page: field, lightness bar, six edits with spins

#define IDC_QELP_COLOR_PREVIEW     16662  // dialog: preview; custom page: hue/saturation field
#define IDC_QELP_COLOR_RED         16964
#define IDC_QELP_COLOR_GREEN       16965
#define IDC_QELP_COLOR_BLUE        16966
#define IDC_QELP_COLOR_LUMINANCE   16967
#define IDC_QELP_COLOR_SATURATION  16968
#define IDC_QELP_COLOR_HUE         16969
#define IDC_QELP_COLOR_PLACEHOLDER 16970
#define IDC_QELP_COLOR_GREYS       16972
#define IDC_QELP_COLOR_LUMBAR      16973
#define IDC_QELP_COLOR_HEXAGON     16974
#define IDC_QELP_COLOR_SPIN_HUE    16976
#define IDC_QELP_COLOR_SPIN_SAT    16977
#define IDC_QELP_COLOR_SPIN_LUM    16978
#define IDC_QELP_COLOR_SPIN_RED    16979
#define IDC_QELP_COLOR_SPIN_GREEN  16980
#define IDC_QELP_COLOR_SPIN_BLUE   16981
#define IDC_QELP_COLOR_SELECT      17045  // pick a colour from the screen

#define IDB_QELP_COLOR_SELECT 17046  // image of the pick button
#define IDC_QELP_COLOR_PICK   16145  // cursor while picking from the screen
