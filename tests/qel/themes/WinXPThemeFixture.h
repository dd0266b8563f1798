// The Windows-theme look's test fixture: the look made while the fake theme
// is installed, as the theme switch makes it; the display record's colours
// and the themed-tabs switch are put back after each test.
#pragma once
#include <gtest/gtest.h>
#include <memory>

#include "CQelPWinXPVisualManager.h"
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
