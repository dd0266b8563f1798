// The tab window beside the docking panes: wrapping and detaching need
// docking panes (a plain window without wrapping stays where it is),
// restored states applied inside a tabbed pane, and the OLE drop target,
// which activates the tab under a drag.
#include <afxole.h>
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPTabbedControlBar.h"
#include "TabWndFixture.h"

using namespace tabtest;

TEST(TabDocking, PlainWindowsAreNeitherWrappedNorDetached) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    // No frame above the window: wrapping is off after creation.
    EXPECT_FALSE(f.tab.m_bEnableWrapping);
    CWnd* pPage = f.MakePage(101);
    f.tab.AddTab(pPage, L"Plain", (UINT)-1, TRUE);
    // Unwrapped, the window itself is the tab's and only a docking pane may
    // be detached (the wrapped case is the frames tests' tabbed panes).
    EXPECT_EQ(pPage, f.tab.GetTabWnd(0));
    EXPECT_EQ(pPage, f.tab.GetTabWndNoWrapper(0));
    EXPECT_FALSE(f.tab.IsTabDetachable(0));
    EXPECT_FALSE(f.tab.DetachTab(3, 0));
    EXPECT_TRUE(f.tab.EnableTabDetach(0, TRUE));
    EXPECT_FALSE(f.tab.DetachTab(2, -1));
    EXPECT_FALSE(f.tab.DetachTab(3, 7));
    EXPECT_EQ(1, f.tab.GetTabsNum());
    EXPECT_EQ(0, f.tab.GetTabFromHwnd(pPage->GetSafeHwnd()));
    EXPECT_EQ(-1, f.tab.GetTabFromHwnd(f.tab.GetSafeHwnd()));
}

TEST(TabDocking, ATabbedPaneWithNothingRestoredHidesItself) {
    TestWindow host(0, true);
    CQelPTabbedControlBar bar;
    ASSERT_TRUE(
        bar.Create(L"Pane", CWnd::FromHandle(host.Hwnd()), CRect(0, 0, 300, 200), TRUE, 500, WS_CHILD | WS_VISIBLE));
    CQelPBaseTabWnd* pTab = bar.GetTabWindow();
    ASSERT_NE(nullptr, pTab);
    pTab->ApplyRestoredTabInfo(FALSE);
    EXPECT_FALSE(bar.IsWindowVisible());
    // Its caption follows no label while the pane does not ask for it.
    bar.ShowWindow(SW_SHOW);
    bar.SetCaptionFollowsTab(FALSE);
    CWnd page;
    page.Create(L"STATIC", L"page", WS_CHILD, CRect(0, 0, 10, 10), pTab, 101);
    pTab->AddTab(&page, L"Label", (UINT)-1, FALSE);
    pTab->SetTabLabel(0, L"Renamed");
    CString strText;
    bar.GetWindowText(strText);
    EXPECT_EQ(L"Pane", strText);
    pTab->RemoveAllTabs();
    page.DestroyWindow();
    bar.DestroyWindow();
}

TEST(TabDropTarget, AnyDataDraggedOverATabActivatesIt) {
    TabFixture f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    COleDataSource source;
    HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, 8);
    source.CacheGlobalData(CF_UNICODETEXT, hText);
    COleDataObject data;
    data.Attach(source.GetDataObject(TRUE));
    CQelPTabDropTarget& target = f.tab.GetDropTarget();
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragEnter(&f.tab, &data, 0, f.InTab(2)));
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragOver(&f.tab, &data, 0, f.InTab(2)));
    EXPECT_EQ(2, f.tab.GetActiveTab());
    // Nothing is dropped on a tab window.
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDropEx(&f.tab, &data, DROPEFFECT_COPY, DROPEFFECT_COPY, f.InTab(2)));
    target.OnDragLeave(&f.tab);
    // Outside the tabs nothing changes.
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragOver(&f.tab, &data, 0, CPoint(5, 5)));
    EXPECT_EQ(2, f.tab.GetActiveTab());
}
