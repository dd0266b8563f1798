// The theme numbers: the look class each installs, the style set first, the
// tab and ribbon settings and the docking mode.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "QelThemeTable.h"

TEST(ThemeTable, EveryThemeNumber) {
    const struct {
        int theme;
        const char* cls;
        QelThemeStyleFamily family;
        int style;
        int tabStyle, closeMode, autoColor, largeFont, boldActive;
        bool file;
        int docking;
    } rows[] = {
        {0, "CQelPWinXPVisualManager", QelThemeStyleNone, 0, 3, 0, 0, 0, 1, false, 128},
        {1, "CQelPVisualManager", QelThemeStyleNone, 0, 3, 0, 0, 0, 1, false, 2},
        {2, "CQelPVisualManagerXP", QelThemeStyleNone, 0, 3, 0, 0, 0, 1, false, 2},
        {3, "CQelPVisualManager2003", QelThemeStyleNone, 0, 4, 1, 1, 0, 1, false, 2},
        {4, "CQelPVisualManagerVS2005", QelThemeStyleNone, 0, 5, 0, 0, 0, 1, false, 128},
        {5, "CQelPVisualManager2007", QelThemeStyle2007, 0, 4, 1, 1, 0, 1, false, 128},
        {6, "CQelPVisualManager2007", QelThemeStyle2007, 1, 4, 1, 1, 0, 1, false, 128},
        {7, "CQelPVisualManager2007", QelThemeStyle2007, 3, 4, 1, 1, 0, 1, false, 128},
        {8, "CQelPVisualManager2007", QelThemeStyle2007, 2, 4, 1, 1, 0, 1, false, 128},
        {9, "CQelPVisualManagerCarbon", QelThemeStyleNone, 0, 3, 0, 0, 0, 1, false, 128},
        {10, "CQelPVisualManagerVS2008", QelThemeStyleNone, 0, 5, 0, 0, 0, 1, false, 128},
        {11, "CQelPVisualManagerVS2010", QelThemeStyleNone, 0, 3, 3, 0, 0, 0, false, 128},
        {12, "CQelPVisualManagerScenic", QelThemeStyleNone, 0, 4, 1, 1, 0, 1, true, 128},
        {13, "CQelPVisualManager2010", QelThemeStyle2010, 0, 4, 1, 1, 0, 1, true, 128},
        {14, "CQelPVisualManager2010", QelThemeStyle2010, 2, 3, 1, 0, 0, 1, true, 128},
        {15, "CQelPVisualManager2010", QelThemeStyle2010, 1, 4, 1, 1, 0, 1, true, 128},
        {16, "CQelPVisualManagerVS2012", QelThemeStyleVS2012, 0, 3, 3, 0, 0, 0, true, 128},
        {17, "CQelPVisualManagerVS2012", QelThemeStyleVS2012, 1, 3, 3, 0, 0, 0, true, 128},
        {18, "CQelPVisualManagerVS2012", QelThemeStyleVS2012, 2, 3, 3, 0, 0, 0, true, 128},
        {19, "CQelPVisualManager2013", QelThemeStyle2013, 0, 3, 1, 0, 1, 0, true, 128},
        {20, "CQelPVisualManager2013", QelThemeStyle2013, 1, 3, 1, 0, 1, 0, true, 128},
        {21, "CQelPVisualManager2013", QelThemeStyle2013, 2, 3, 1, 0, 1, 0, true, 128},
        {22, "CQelPVisualManagerVS2013", QelThemeStyleVS2012, 0, 3, 3, 0, 0, 0, true, 128},
        {23, "CQelPVisualManagerVS2013", QelThemeStyleVS2012, 1, 3, 3, 0, 0, 0, true, 128},
        {24, "CQelPVisualManagerVS2013", QelThemeStyleVS2012, 2, 3, 3, 0, 0, 0, true, 128},
        {25, "CQelPVisualManager2016", QelThemeStyle2016, 0, 3, 1, 0, 1, 0, true, 128},
        {26, "CQelPVisualManager2016", QelThemeStyle2016, 1, 3, 1, 0, 1, 0, true, 128},
        {27, "CQelPVisualManager2016", QelThemeStyle2016, 2, 3, 1, 0, 1, 0, true, 128},
        {28, "CQelPVisualManager2016", QelThemeStyle2016, 3, 3, 1, 0, 1, 0, true, 128},
    };
    for (const auto& r : rows) {
        QelThemeSettings s;
        ASSERT_TRUE(QelGetThemeSettings(r.theme, s)) << r.theme;
        EXPECT_STREQ(r.cls, s.lpszClassName) << r.theme;
        EXPECT_EQ(r.family, s.family) << r.theme;
        EXPECT_EQ(r.style, s.nStyle) << r.theme;
        EXPECT_EQ(r.tabStyle, s.tabs.nMDITabStyle) << r.theme;
        EXPECT_EQ(r.closeMode, s.tabs.nMDITabCloseMode) << r.theme;
        EXPECT_EQ(r.autoColor, s.tabs.bMDITabAutoColor) << r.theme;
        EXPECT_EQ(r.largeFont, s.tabs.bMDITabLargeFont) << r.theme;
        EXPECT_EQ(r.boldActive, s.tabs.bMDITabBoldActive) << r.theme;
        EXPECT_EQ(r.file ? 1 : 0, s.tabs.nRibbonStyle) << r.theme;
        EXPECT_EQ(r.file ? 1 : 0, s.tabs.nRibbonMode) << r.theme;
        EXPECT_STREQ(r.file ? L"File" : L"", s.tabs.strMainButtonLabel) << r.theme;
        EXPECT_EQ(r.docking, s.nDockingMode) << r.theme;
        EXPECT_EQ(r.theme == 0, !!s.bThemedTabs) << r.theme;
    }
}

TEST(ThemeTable, ScenicBeforeWindows8AndNumbersPastTheLast) {
    QelThemeSettings s;
    ASSERT_TRUE(QelGetThemeSettings(12, s, FALSE));
    EXPECT_EQ(1, s.tabs.nRibbonStyle);
    EXPECT_EQ(0, s.tabs.nRibbonMode);
    EXPECT_TRUE(s.tabs.strMainButtonLabel.IsEmpty());
    for (int theme : {29, 100, -1}) {
        EXPECT_FALSE(QelGetThemeSettings(theme, s)) << theme;
        EXPECT_EQ(nullptr, s.lpszClassName);
        EXPECT_EQ(3, s.tabs.nMDITabStyle);
        EXPECT_TRUE(s.tabs.bMDITabBoldActive);
        EXPECT_EQ(128, s.nDockingMode);
    }
}
