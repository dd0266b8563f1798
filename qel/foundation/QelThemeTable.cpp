// The table of theme numbers.
#include "QelLookStyles.h"
#include "QelThemeTable.h"

namespace {

// Ribbon settings of a theme row.
enum RibbonSet { RibbonNone, RibbonFile, RibbonScenic };

struct ThemeRow {
    int nFirst, nLast;           // theme numbers of the row
    const char* lpszClassName;   // default look class
    QelThemeStyleFamily family;  // style setter
    int styles[4];               // style per theme number of the row
    int nTabStyle, nCloseMode, bAutoColor, bLargeFont, bBoldActive;
    RibbonSet ribbon;
    int nDocking;
};

const ThemeRow kThemes[] = {
    {0, 0, "CQelPWinXPVisualManager", QelThemeStyleNone, {0}, 3, 0, 0, 0, 1, RibbonNone, QelDockingSmart},
    {1, 1, "CQelPVisualManager", QelThemeStyleNone, {0}, 3, 0, 0, 0, 1, RibbonNone, QelDockingStandard},
    {2, 2, "CQelPVisualManagerXP", QelThemeStyleNone, {0}, 3, 0, 0, 0, 1, RibbonNone, QelDockingStandard},
    {3, 3, "CQelPVisualManager2003", QelThemeStyleNone, {0}, 4, 1, 1, 0, 1, RibbonNone, QelDockingStandard},
    {4, 4, "CQelPVisualManagerVS2005", QelThemeStyleNone, {0}, 5, 0, 0, 0, 1, RibbonNone, QelDockingSmart},
    {5, 8, "CQelPVisualManager2007", QelThemeStyle2007, {0, 1, 3, 2}, 4, 1, 1, 0, 1, RibbonNone, QelDockingSmart},
    {9, 9, "CQelPVisualManagerCarbon", QelThemeStyleNone, {0}, 3, 0, 0, 0, 1, RibbonNone, QelDockingSmart},
    {10, 10, "CQelPVisualManagerVS2008", QelThemeStyleNone, {0}, 5, 0, 0, 0, 1, RibbonNone, QelDockingSmart},
    {11, 11, "CQelPVisualManagerVS2010", QelThemeStyleNone, {0}, 3, 3, 0, 0, 0, RibbonNone, QelDockingSmart},
    {12, 12, "CQelPVisualManagerScenic", QelThemeStyleNone, {0}, 4, 1, 1, 0, 1, RibbonScenic, QelDockingSmart},
    {13, 13, "CQelPVisualManager2010", QelThemeStyle2010, {0}, 4, 1, 1, 0, 1, RibbonFile, QelDockingSmart},
    {14, 14, "CQelPVisualManager2010", QelThemeStyle2010, {2}, 3, 1, 0, 0, 1, RibbonFile, QelDockingSmart},
    {15, 15, "CQelPVisualManager2010", QelThemeStyle2010, {1}, 4, 1, 1, 0, 1, RibbonFile, QelDockingSmart},
    {16,
     18,
     "CQelPVisualManagerVS2012",
     QelThemeStyleVS2012,
     {QelVS2012Light, QelVS2012Dark, QelVS2012Blue},
     3,
     3,
     0,
     0,
     0,
     RibbonFile,
     QelDockingSmart},
    {19,
     21,
     "CQelPVisualManager2013",
     QelThemeStyle2013,
     {Qel2013White, Qel2013LightGray, Qel2013DarkGray},
     3,
     1,
     0,
     1,
     0,
     RibbonFile,
     QelDockingSmart},
    {22,
     24,
     "CQelPVisualManagerVS2013",
     QelThemeStyleVS2012,
     {QelVS2012Light, QelVS2012Dark, QelVS2012Blue},
     3,
     3,
     0,
     0,
     0,
     RibbonFile,
     QelDockingSmart},
    {25,
     28,
     "CQelPVisualManager2016",
     QelThemeStyle2016,
     {Qel2016Colorful, Qel2016DarkGray, Qel2016White, Qel2016Black},
     3,
     1,
     0,
     1,
     0,
     RibbonFile,
     QelDockingSmart},
};

}  // namespace

BOOL QelGetThemeSettings(int nTheme, QelThemeSettings& settings, BOOL bWindows8) {
    settings.lpszClassName = NULL;
    settings.family = QelThemeStyleNone;
    settings.nStyle = 0;
    settings.tabs.Reset();
    settings.nDockingMode = QelDockingSmart;
    settings.bThemedTabs = FALSE;
    for (const ThemeRow& row : kThemes) {
        if (nTheme < row.nFirst || nTheme > row.nLast) continue;
        settings.lpszClassName = row.lpszClassName;
        settings.family = row.family;
        settings.nStyle = row.styles[nTheme - row.nFirst];
        settings.tabs.nMDITabStyle = row.nTabStyle;
        settings.tabs.nMDITabCloseMode = row.nCloseMode;
        settings.tabs.bMDITabAutoColor = row.bAutoColor;
        settings.tabs.bMDITabLargeFont = row.bLargeFont;
        settings.tabs.bMDITabBoldActive = row.bBoldActive;
        if (row.ribbon == RibbonFile || (row.ribbon == RibbonScenic && bWindows8)) {
            settings.tabs.strMainButtonLabel = _T("File");
            settings.tabs.nRibbonMode = 1;
            settings.tabs.nRibbonStyle = 1;
        } else if (row.ribbon == RibbonScenic) {
            settings.tabs.nRibbonStyle = 1;
        }
        settings.nDockingMode = row.nDocking;
        settings.bThemedTabs = nTheme == 0;
        return TRUE;
    }
    return FALSE;
}
