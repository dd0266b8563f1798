// The Office 2007 look's authored styles (themes 5 to 8: blue, black, aqua,
// silver) over the theme sweep: every area paints over the sentinel; a
// reload of a style leaves no GDI object of the load before it alive.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "DibCanvas.h"
#include "FixtureLook2007.h"
#include "QelGlobalData.h"
#include "ThemeSweep.h"

namespace {

const char* const kStyleNames[] = {"blue", "black", "aqua", "silver"};

// Installs the 2007 look with a style as the theme switch does, and gives
// the base look back at the end.
class InstalledStyle {
public:
    explicit InstalledStyle(int nStyle) {
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
        CQelPVisualManager2007::ReleaseStyleResources();
        CQelPVisualManager2007::SetStyle(nStyle);
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager2007));
        m_pLook = DYNAMIC_DOWNCAST(CQelPVisualManager2007, CQelPVisualManager::GetInstance());
    }
    ~InstalledStyle() {
        CQelPVisualManager::SetDefaultManager(RUNTIME_CLASS(CQelPVisualManager));
        CQelPVisualManager2007::ReleaseStyleResources();
        g_QelGlobalData.RefreshSystemColors();
    }
    CQelPVisualManager2007* Look() const { return m_pLook; }

private:
    CQelPVisualManager2007* m_pLook;
};

std::string Joined(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& name : names) s += (s.empty() ? "" : ", ") + name;
    return s;
}

}  // namespace

TEST_F(Style2007Test, SweepOfTheAuthoredStylesKeepsNoSentinel) {
    for (int nStyle = 0; nStyle < 4; nStyle++) {
        SCOPED_TRACE(kStyleNames[nStyle]);
        InstalledStyle installed(nStyle);
        ASSERT_NE(nullptr, installed.Look());
        ASSERT_TRUE(installed.Look()->IsBitmapLookActive());
        ThemeSweep sweep;
        DibCanvas canvas(ThemeSweep::kWidth, ThemeSweep::kHeight);
        const std::vector<std::string> kept = sweep.Paint(canvas);
        EXPECT_TRUE(kept.empty()) << "kept the sentinel: " << Joined(kept);
    }
}

// Each reload (a system colour change) frees every brush, pen and bitmap of
// the load before it.
TEST_F(Style2007Test, StyleReloadsFreeTheObjectsOfEarlierLoads) {
    for (int nStyle = 0; nStyle < 4; nStyle++) {
        SCOPED_TRACE(kStyleNames[nStyle]);
        CQelPVisualManager2007::ReleaseStyleResources();
        CQelPVisualManager2007::SetStyle(nStyle);
        CFixtureLook2007 look;
        look.OnUpdateSystemColors();
        ASSERT_TRUE(look.IsStyleLoaded());
        std::vector<HGDIOBJ> seen;
        for (int i = 0; i < 3; i++) {
            const std::vector<HGDIOBJ> objects = look.StyleGdiObjects();
            ASSERT_FALSE(objects.empty());
            seen.insert(seen.end(), objects.begin(), objects.end());
            look.OnUpdateSystemColors();
            ASSERT_TRUE(look.IsStyleLoaded());
        }
        const std::vector<HGDIOBJ> current = look.StyleGdiObjects();
        const std::set<HGDIOBJ> held(current.begin(), current.end());
        int nLeft = 0;
        for (HGDIOBJ h : seen) nLeft += held.count(h) == 0 && ::GetObjectType(h) != 0;
        EXPECT_EQ(0, nLeft) << "objects of earlier loads still alive";
    }
}
