// The text height a tab strip is built from: a small own font gets a margin
// of 2, the large-font option the large UI font with a fifth of its height as
// margin; and the border size's default.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPVisualManager.h"
#include "QelGlobalData.h"
#include "TabWndFixture.h"

using namespace tabtest;

TEST(TabTextMargins, ASmallOwnFontHasAMarginOfTwoAndTheLargeOptionAFifth) {
    TabFixture f;
    ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D));
    const int nExtra = CQelPVisualManager::GetInstance()->GetActiveTabExtraHeight(&f.tab);

    CFont font;
    ASSERT_TRUE(font.CreateFontW(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Arial"));
    TEXTMETRIC tm = {};
    {
        CClientDC dc(&f.tab);
        CFont* pOld = dc.SelectObject(&font);
        dc.GetTextMetrics(&tm);
        dc.SelectObject(pOld);
    }
    ASSERT_LT(tm.tmHeight, 15);
    f.tab.SendMessage(WM_SETFONT, (WPARAM)font.GetSafeHandle(), TRUE);
    int nMargin = 0;
    EXPECT_EQ(tm.tmHeight + 2, f.tab.GetTabTextHeight(nMargin));
    EXPECT_EQ(2, nMargin);
    EXPECT_EQ(tm.tmHeight + 7 + nExtra, f.tab.GetTabsHeight());
    f.tab.SendMessage(WM_SETFONT, 0, TRUE);

    f.tab.UseLargeFont(TRUE);
    const int nLarge = g_QelGlobalData.nTextHeightLarge;
    ASSERT_GT(nLarge, 0);
    EXPECT_EQ(nLarge, f.tab.GetTabTextHeight(nMargin));
    EXPECT_EQ(nLarge / 5, nMargin);
    EXPECT_EQ(nLarge - nLarge / 5 + 7 + nExtra, f.tab.GetTabsHeight());
}

TEST(TabTextMargins, BorderSizeMinusOneMeansTwo) {
    TabFixture f;
    ASSERT_TRUE(f.Create(CQelPTabWnd::STYLE_3D));
    f.AddTabs(1);
    ASSERT_GT(f.tab.GetTabsHeight(), 0);
    f.tab.SetTabBorderSize(5);
    EXPECT_EQ(5, f.tab.GetTabBorderSize());
    f.tab.SetTabBorderSize(-1);
    EXPECT_EQ(2, f.tab.GetTabBorderSize());
}
