// The display record as a new one comes out of its constructor: the version
// flags of the running system, the Chinese-locale switch, the fixed lengths
// and switches, and the high-contrast flags, which the constructor clears
// after its colour refresh.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "QelGlobalData.h"

namespace {

LCID g_lcid = 0;
LCID FakeLcid() { return g_lcid; }

// A high-contrast black scheme: light 3-D edges on a black face.
COLORREF HighContrastBlack(int n) {
    if (n == COLOR_3DLIGHT) return RGB(255, 255, 255);
    if (n == COLOR_BTNFACE) return RGB(0, 0, 0);
    return ::GetSysColor(n);
}

// Routes the record's system queries through the given answers for the
// life of the scope.
struct QueryScope {
    QelGlobalData::SystemQueries saved = QelGlobalData::s_queries;
    ~QueryScope() { QelGlobalData::s_queries = saved; }
};

OSVERSIONINFOW RunningVersion() {
    OSVERSIONINFOW osvi = {};
    osvi.dwOSVersionInfoSize = sizeof(osvi);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ::GetVersionExW(&osvi);
#pragma GCC diagnostic pop
    return osvi;
}

}  // namespace

// The version flags follow the system's major and minor version and platform.
TEST(GlobalDataConstruction, VersionFlagsFollowTheRunningSystem) {
    const OSVERSIONINFOW v = RunningVersion();
    const DWORD major = v.dwMajorVersion, minor = v.dwMinorVersion;
    const bool nt = v.dwPlatformId == VER_PLATFORM_WIN32_NT;
    QelGlobalData record;
    EXPECT_EQ(nt && major < 5, !!record.bIsNT4);
    EXPECT_EQ(v.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS, !!record.bIsWin9x);
    EXPECT_EQ((major > 4 || (major == 4 && minor != 0)) && !(nt && major < 5), !!record.bIsWin98Plus);
    EXPECT_EQ(major > 4 && nt, !!record.bIsWin2000Plus);
    EXPECT_EQ(major > 5 || (major == 5 && minor != 0), !!record.bIsXPPlus);
    EXPECT_EQ(major > 5, !!record.bIsVistaPlus);
    EXPECT_EQ(major > 6 || (major == 6 && minor != 0), !!record.bIsWin7Plus);
    EXPECT_EQ(major > 6 || (major == 6 && minor > 1), !!record.bIsWin8Plus);
    EXPECT_EQ(major > 4 && nt ? !!GetSystemMetrics(SM_REMOTESESSION) : false, !!record.bIsRemoteSession);
}

// The menu font's face is kept for the five Chinese locales (on Vista and
// later) and for no other.
TEST(GlobalDataConstruction, OnlyTheChineseLocalesKeepTheMenuFace) {
    QueryScope scope;
    QelGlobalData::s_queries.pfnSystemDefaultLCID = FakeLcid;
    const struct {
        LCID lcid;
        bool cjk;
    } rows[] = {{1028, true},  {2052, true},  {3076, true},  {4100, true}, {5124, true},
                {1041, false}, {1042, false}, {1033, false}, {2057, false}};
    for (const auto& row : rows) {
        g_lcid = row.lcid;
        QelGlobalData record;
        ASSERT_TRUE(record.bIsVistaPlus);
        EXPECT_EQ(row.cjk, !!record.bCjkLocale) << row.lcid;
    }
}

// The fixed lengths and switches of a new record; the high-contrast flags are
// clear even when the scheme is high contrast (the next refresh sets them).
TEST(GlobalDataConstruction, ANewRecordStartsWithItsFixedValues) {
    QueryScope scope;
    QelGlobalData::s_queries.pfnSysColor = HighContrastBlack;
    QelGlobalData record;
    EXPECT_FALSE(record.bIsHighContrastBlack);
    EXPECT_FALSE(record.bIsHighContrastWhite);
    record.RefreshSystemColors();
    EXPECT_TRUE(record.bIsHighContrastBlack) << "the refresh reads the scheme";
    QelGlobalData::s_queries = scope.saved;

    EXPECT_FALSE(record.bCompositionOff);
    EXPECT_FALSE(record.bTaskbarAutoHideKnown);
    EXPECT_EQ(0u, record.dwTaskbarAutoHideEdges);
    EXPECT_TRUE(record.bDpiScaling);
    EXPECT_FALSE(record.bIsRTL);
    EXPECT_EQ(4, record.nDragFrameWidth);
    EXPECT_EQ(3, record.nDragFrameWidthThin);
    EXPECT_EQ(14, record.nAutoHideButtonSpacing);
    EXPECT_EQ(4, record.nAutoHideBarMargin);
    EXPECT_EQ(50, record.nMaxDockedPanePercent);
    EXPECT_EQ(-1, record.nMaxToolTipWidth);
    EXPECT_TRUE(record.bHighColorEffects);
    EXPECT_FALSE(record.bThemedBuiltInDialogs);
    EXPECT_TRUE(record.bAccessibilitySupport) << "switched on as the last step of its group";
    EXPECT_EQ(static_cast<DWORD>(-1), record.nComCtlVersion);
    EXPECT_EQ(nullptr, record.pTaskbarList);
    EXPECT_FALSE(record.bComInitialized);
    EXPECT_TRUE(record.bRibbonMenuTooltips);
    EXPECT_TRUE(record.bRibbonLabelTrim);
    EXPECT_EQ(!record.bIsWin9x && !record.bIsNT4, !!record.bUseShadowManager);
    EXPECT_EQ(record.bIsVistaPlus ? 0xFFFFu : 0u, record.dwThemedScrollBars);
    EXPECT_EQ(nullptr, record.hcurToolbar1);
    EXPECT_EQ(nullptr, record.hiconUserToolDefault);
    EXPECT_EQ(nullptr, record.hiconUserToolLink);
    EXPECT_EQ(LoadIcon(NULL, IDI_APPLICATION), record.hiconApp) << "the metrics step loads it after the caches";
    EXPECT_FALSE(record.bUpdatingMetrics);
}
