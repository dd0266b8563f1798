// The Windows-theme look's test fixture: the look made while the fake theme
// is installed, as the theme switch makes it; the display record's colours
// and the themed-tabs switch are put back after each test.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "CQelPWinXPVisualManager.h"
#include "DibCanvas.h"
#include "FakeThemeData.h"
#include "QelGlobalData.h"

class WinXPThemeFixture : public ::testing::Test {
protected:
    void SetUp() override { m_bThemedTabs = CQelPWinXPVisualManager::s_bThemedTabs; }
    void TearDown() override {
        CQelPWinXPVisualManager::s_bThemedTabs = m_bThemedTabs;
        g_QelGlobalData.RefreshSystemColors();
    }
    static std::unique_ptr<CQelPWinXPVisualManager> MakeLook() {
        return std::unique_ptr<CQelPWinXPVisualManager>(new CQelPWinXPVisualManager(TRUE));
    }

private:
    BOOL m_bThemedTabs = FALSE;
};

// "CLASS part state" of the fake theme part a pixel shows, "-" when it shows
// none; the marked top row of a part ends in " top".
inline std::string FakeThemePartAt(const DibCanvas& canvas, int x, int y) {
    const FakeThemeData::Part part = FakeThemeData::Decode(canvas.Pixel(x, y));
    if (part.cls.empty()) return "-";
    std::string s(part.cls.begin(), part.cls.end());
    s += " " + std::to_string(part.nPart) + " " + std::to_string(part.nState);
    if (part.bTopRow) s += " top";
    return s;
}
