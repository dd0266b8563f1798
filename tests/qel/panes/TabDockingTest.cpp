// The tab window beside the docking panes: wrapping and detaching need
// docking panes (none exist in a plain window, so tabs stay where they are),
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
    f.tab.m_bEnableWrapping = TRUE;
    CWnd* pPage = f.MakePage(101);
    f.tab.AddTab(pPage, L"Plain", (UINT)-1, TRUE);
    // Only a docking pane may be detached; the window itself is the tab's.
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
    ASSERT_TRUE(bar.Create(AfxRegisterWndClass(0), L"Pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200),
                           CWnd::FromHandle(host.Hwnd()), 500));
    {
        CQelPTabWnd tab;
        ASSERT_TRUE(tab.Create(0, CRect(0, 0, 300, 200), &bar, 1000));
        tab.ApplyRestoredTabInfo(FALSE);
        EXPECT_FALSE(bar.IsWindowVisible());
        // Its caption follows no label while the pane does not ask for it.
        bar.ShowWindow(SW_SHOW);
        CWnd page;
        page.Create(L"STATIC", L"page", WS_CHILD, CRect(0, 0, 10, 10), &tab, 101);
        tab.m_bAutoDestroyWindow = FALSE;
        tab.AddTab(&page, L"Label", (UINT)-1, FALSE);
        tab.SetTabLabel(0, L"Renamed");
        CString strText;
        bar.GetWindowText(strText);
        EXPECT_EQ(L"Pane", strText);
        tab.DestroyWindow();
    }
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
