// The Windows-theme look leaves the strip of a tab window that draws its
// strip itself to the XP look: no themed pane goes behind it.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPTabWnd.h"
#include "CQelPVisualManagerXP.h"
#include "CQelPWinXPVisualManager.h"
#include "DibCanvas.h"
#include "FakeThemeData.h"
#include "TestWindow.h"
#include "WinXPThemeFixture.h"

namespace winxpowndrawnstrip {

const COLORREF kBack = RGB(255, 255, 255);

class WinXPThemeOwnDrawnStrip : public WinXPThemeFixture {};

TEST_F(WinXPThemeOwnDrawnStrip, AStripThatDrawsItselfGetsNoThemedPane) {
    FakeThemeData fake({L"TAB"});
    auto pLook = MakeLook();
    CQelPVisualManagerXP xp(TRUE);
    CQelPWinXPVisualManager::s_bThemedTabs = TRUE;
    PopupHost host;
    const CRect rect(10, 10, 60, 30);
    const struct {
        int nStyle;
        int location;
    } rows[] = {
        {CQelPTabWnd::STYLE_3D, CQelPBaseTabWnd::LOCATION_TOP},
        {CQelPTabWnd::STYLE_3D_SCROLLED, CQelPBaseTabWnd::LOCATION_BOTTOM},
        {CQelPTabWnd::STYLE_3D_ROUNDED, CQelPBaseTabWnd::LOCATION_TOP},
    };
    UINT nId = 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "style " << row.nStyle << " location " << row.location);
        CQelPTabWnd tabs;
        ASSERT_TRUE(tabs.Create(row.nStyle, CRect(0, 0, 200, 80), &host, nId++, row.location));
        ASSERT_FALSE(tabs.m_bOwnDrawing);
        DibCanvas themed(80, 40, kBack);
        pLook->OnEraseTabsArea(&themed.cdc(), rect, &tabs);
        EXPECT_EQ("TAB 9 0", FakeThemePartAt(themed, 30, 20)) << "the window's strip without its own drawing";

        tabs.m_bOwnDrawing = TRUE;
        DibCanvas mine(80, 40, kBack), theirs(80, 40, kBack);
        pLook->OnEraseTabsArea(&mine.cdc(), rect, &tabs);
        xp.OnEraseTabsArea(&theirs.cdc(), rect, &tabs);
        EXPECT_TRUE(mine.SameColors(theirs));
        EXPECT_EQ("-", FakeThemePartAt(mine, 30, 20));
        EXPECT_EQ("-", FakeThemePartAt(mine, 69, 20));
    }
}

}  // namespace winxpowndrawnstrip
