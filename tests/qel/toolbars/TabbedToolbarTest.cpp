// The tabbed toolbar: bars added as tabs lose their gripper, the bar never
// docks left or right, and it takes the size of the largest bar it holds,
// also when it floats in a mini frame.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPFrameWnd.h"
#include "CQelPMiniFrameWnd.h"
#include "CQelPTabWnd.h"
#include "CQelPTabbedToolbar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "TestWindow.h"
#include "ToolbarTestState.h"

namespace {

TEST(TabbedToolbar, AddTabBeforeTheWindowFailsAndTheSidesAreNeverDockingEdges) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPTabbedToolbar tabbed;
    CQelPToolBar bar;
    EXPECT_FALSE(tabbed.AddTab(&bar));
    EXPECT_EQ(nullptr, tabbed.GetTabWnd());
    EXPECT_EQ(CRect(0, 0, 0, 0), tabbed.GetBorders());

    ASSERT_TRUE(tabbed.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_ALIGN_ANY | CBRS_BORDER_ANY, 500, 0x1));
    EXPECT_EQ(0u, tabbed.GetBarStyle() & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT | CBRS_BORDER_RIGHT));
    EXPECT_NE(0u, tabbed.GetBarStyle() & CBRS_ALIGN_TOP);
    EXPECT_NE(0u, tabbed.GetBarStyle() & CBRS_GRIPPER) << "a bar that may float has a gripper";
    ASSERT_NE(nullptr, tabbed.GetTabWnd());
    EXPECT_FALSE(tabbed.GetTabWnd()->IsHideSingleTab());
    EXPECT_NE(nullptr, QelAllToolbars.Find(&tabbed));
}

TEST(TabbedToolbar, ItTakesTheSizeOfTheLargestBarPlusTheTabStrip) {
    ToolbarTestState state;
    TestWindow host(0, true);
    CQelPTabbedToolbar tabbed;
    ASSERT_TRUE(tabbed.Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP, 500, 0));
    CQelPToolBar small, wide;
    for (CQelPToolBar* pBar : {&small, &wide}) {
        ASSERT_TRUE(pBar->Create(host.Wnd(), WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, 501));
        for (int i = 0; i < (pBar == &small ? 2 : 6); i++)
            pBar->InsertButton(new CQelPToolbarButton(0x9D01 + i, i, NULL, FALSE, TRUE));
    }
    small.SetWindowText(_T("小"));
    ASSERT_TRUE(tabbed.AddTab(&small));
    EXPECT_EQ(0u, small.GetBarStyle() & CBRS_GRIPPER);
    EXPECT_EQ(tabbed.GetTabWnd(), small.GetParent());
    CString label;
    tabbed.GetTabWnd()->GetTabLabel(0, label);
    EXPECT_EQ(CString(L"小"), label);

    ASSERT_TRUE(tabbed.AddTab(&wide, TRUE, FALSE));
    EXPECT_EQ(2, tabbed.GetTabWnd()->GetTabsNum());
    CSize sizeMax;
    tabbed.GetTabWnd()->GetMaxWindowSize(sizeMax);
    EXPECT_EQ(wide.CalcFixedLayout(FALSE, TRUE).cx, sizeMax.cx) << "the wider bar's unstretched width";
    CRect rectTabs;
    tabbed.GetTabWnd()->GetWindowRect(&rectTabs);
    const int border = tabbed.GetTabWnd()->GetTabBorderSize();
    EXPECT_EQ(sizeMax.cx + 2 * border, rectTabs.Width());
    EXPECT_EQ(sizeMax.cy + 2 * border + tabbed.GetTabWnd()->GetTabsHeight() + 2, rectTabs.Height());
    EXPECT_GT(tabbed.GetTabWnd()->GetTabsHeight(), 0) << "the strip stays with one bar per tab";
    // The bar's own size: the tab window and the bar's borders around it.
    CRect rectInside(0, 0, 100, 100);
    tabbed.CalcInsideRect(rectInside, TRUE);
    EXPECT_EQ(CSize(rectTabs.Width() + 100 - rectInside.Width(), rectTabs.Height() + 100 - rectInside.Height()),
              tabbed.CalcFixedLayout(FALSE, TRUE));
}

TEST(TabbedToolbar, AFloatingBarsMiniFrameGrowsWithAWiderTab) {
    ToolbarTestState state;
    CQelPFrameWnd* pFrame = new CQelPFrameWnd;
    ASSERT_TRUE(pFrame->Create(AfxRegisterWndClass(0), _T("frame"), WS_OVERLAPPEDWINDOW, CRect(0, 0, 700, 500)));
    ASSERT_TRUE(pFrame->EnableDocking(CBRS_ALIGN_ANY));
    {
        CQelPTabbedToolbar tabbed;
        ASSERT_TRUE(tabbed.Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER, 500, 0x1));
        tabbed.SetEnabledAlignment(CBRS_ALIGN_ANY);
        pFrame->DockControlBar(&tabbed);
        CQelPToolBar small, wide;
        for (CQelPToolBar* pBar : {&small, &wide}) {
            ASSERT_TRUE(pBar->Create(pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP, pBar == &small ? 501 : 502));
            for (int i = 0; i < (pBar == &small ? 2 : 8); i++)
                pBar->InsertButton(new CQelPToolbarButton(0x9D01 + i, i, NULL, FALSE, TRUE));
        }
        ASSERT_TRUE(tabbed.AddTab(&small));
        ASSERT_TRUE(tabbed.FloatControlBar(CRect(200, 150, 400, 250), 0, true));
        CQelPMiniFrameWnd* pMiniFrame = tabbed.GetParentMiniFrame(TRUE);
        ASSERT_NE(nullptr, pMiniFrame);
        CRect rectBefore;
        pMiniFrame->GetClientRect(&rectBefore);

        ASSERT_TRUE(tabbed.AddTab(&wide, TRUE, FALSE));
        const CSize sizeBar = tabbed.CalcFixedLayout(FALSE, TRUE);
        CRect rectAfter;
        pMiniFrame->GetClientRect(&rectAfter);
        EXPECT_GT(rectAfter.Width(), rectBefore.Width()) << "the frame follows the wider tab";
        EXPECT_EQ(sizeBar, rectAfter.Size()) << "the frame's client is the bar's size";
        pFrame->DestroyWindow();
    }
}

}  // namespace
