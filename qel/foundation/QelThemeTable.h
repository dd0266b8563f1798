// The application's theme numbers: for each number the look class the theme
// switch installs (by run-time class name), the class-wide style it sets on
// that look first, the tab and ribbon settings it gives the main frame and
// the docking mode. Numbers 0 to 28 are themes; a number above that changes
// no look and keeps only the default settings.
#pragma once
#include <afxwin.h>

// The tab and ribbon settings of the current theme.
struct QelThemeTabSettings {
    int nRibbonStyle;            // first ribbon look setting (scenic look)
    int nRibbonMode;             // second ribbon look setting
    CString strMainButtonLabel;  // application button label, empty for none
    int nMDITabStyle;            // tab style of MDI tabs
    int nMDITabCloseMode;        // close-button mode of MDI tabs
    BOOL bMDITabAutoColor;       // MDI tabs coloured automatically
    BOOL bMDITabLargeFont;       // MDI tabs with the large font
    BOOL bMDITabBoldActive;      // the active MDI tab in bold

    QelThemeTabSettings() { Reset(); }
    void Reset() {
        nRibbonStyle = 0;
        nRibbonMode = 0;
        strMainButtonLabel.Empty();
        nMDITabStyle = 3;
        nMDITabCloseMode = 0;
        bMDITabAutoColor = FALSE;
        bMDITabLargeFont = FALSE;
        bMDITabBoldActive = TRUE;
    }
};

// Which class-wide style setter a theme calls before installing its look.
enum QelThemeStyleFamily {
    QelThemeStyleNone = 0,
    QelThemeStyle2007,    // CQelPVisualManager2007::SetStyle
    QelThemeStyle2010,    // CQelPVisualManager2010::SetStyle
    QelThemeStyleVS2012,  // CQelPVisualManagerVS2012::SetStyle
    QelThemeStyle2013,    // CQelPVisualManager2013::SetStyle
    QelThemeStyle2016,    // CQelPVisualManager2016::SetStyle
};

// Docking modes of the docking manager: standard outline dragging, and smart
// docking as a theme and CQelPDockManager::SetDockingMode take it. The docking
// manager stores smart docking as QelDockingSmartStored (the smart bit 0x80 over
// immediate dragging, 1); that is the mode a bar reads back.
enum { QelDockingStandard = 2, QelDockingSmart = 128, QelDockingSmartStored = 129 };

// Everything a theme number sets.
struct QelThemeSettings {
    const char* lpszClassName;   // look class installed, NULL above the last theme
    QelThemeStyleFamily family;  // style setter called first
    int nStyle;                  // its style value
    QelThemeTabSettings tabs;    // tab and ribbon settings
    int nDockingMode;            // QelDockingStandard or QelDockingSmart
    BOOL bThemedTabs;            // the Windows-theme look's native tab drawing (theme 0)
};

// The last theme number.
const int QelLastTheme = 28;

// Fills the settings of a theme number; FALSE (default settings, no class)
// for a number outside 0..QelLastTheme. bWindows8 selects the ribbon
// settings of the Scenic theme (12).
BOOL QelGetThemeSettings(int nTheme, QelThemeSettings& settings, BOOL bWindows8 = TRUE);
