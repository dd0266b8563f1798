// The tab window beside the docking panes: wrapping and detaching need
// docking panes (a plain window without wrapping stays where it is),
// restored states applied inside a tabbed pane, and the OLE drop target,
// which activates the tab under a drag.
#include <afxole.h>
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPDockingCBWrapper.h"
#include "CQelPTabbedControlBar.h"
#include "CQelPToolBar.h"
#include "CQelPToolbarButton.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

// A tab window that logs the toolbar-button drag calls and answers them.
class ButtonDropTab : public CQelPTabWnd {
public:
    std::vector<const char*> calls;
    BOOL acceptDrop = TRUE;

    BOOL OnDropButton(COleDataObject*, DROPEFFECT, CPoint) override {
        calls.push_back("drop");
        return acceptDrop;
    }
    DROPEFFECT OnDragEnterButton(COleDataObject*, DWORD, CPoint) override {
        calls.push_back("enter");
        return DROPEFFECT_MOVE;
    }
    void OnDragLeaveButton() override { calls.push_back("leave"); }
    DROPEFFECT OnDragOverButton(COleDataObject*, DWORD, CPoint) override {
        calls.push_back("over");
        return DROPEFFECT_COPY;
    }
};

// Puts the customization mode on for a scope.
class DropCustomizeScope {
public:
    explicit DropCustomizeScope(bool on) : saved_(QelCustomizeMode) { QelCustomizeMode = on ? &wnd_ : NULL; }
    ~DropCustomizeScope() { QelCustomizeMode = saved_; }

private:
    CWnd wnd_;
    CWnd* saved_;
};

// A program's own wrapper class: it starts with a floating rectangle and a
// remembered width of its own, and creating its window moves both (and the
// recent floating rectangle) elsewhere.
class MovingWrapper : public CQelPDockingCBWrapper {
    DECLARE_DYNCREATE(MovingWrapper)
public:
    MovingWrapper() {
        m_rectDefault = CRect(5, 6, 205, 156);
        SetMRUWidth(240);
    }
    BOOL CreateEx(DWORD dwStyleEx, LPCTSTR lpszCaption, CWnd* pParentWnd, const RECT& rect, BOOL bHasGripper, UINT nID,
                  DWORD dwStyle, DWORD dwTabbedStyle, DWORD dwControlBarStyle, CCreateContext* pContext) override {
        rectCreated = rect;
        const BOOL bCreated = CQelPDockingCBWrapper::CreateEx(dwStyleEx, lpszCaption, pParentWnd, rect, bHasGripper,
                                                              nID, dwStyle, dwTabbedStyle, dwControlBarStyle, pContext);
        m_rectDefault = CRect(0, 0, 1, 1);
        SetMRUWidth(55);
        m_recentDockInfo.m_rectRecentFloatingRect = CRect(1, 2, 3, 4);
        return bCreated;
    }
    CRect rectCreated;
};
IMPLEMENT_DYNCREATE(MovingWrapper, CQelPDockingCBWrapper)

}  // namespace

TEST(TabDocking, AWrapperGetsBackItsFloatingRectangleAndRememberedWidthAfterCreation) {
    struct Case {
        CRuntimeClass* pWrapperClass;
        CRect rectBefore;
        int nWidthBefore;
    };
    const Case cases[] = {
        {NULL, CRect(30, 30, 180, 180), 0x7FFF},
        {RUNTIME_CLASS(MovingWrapper), CRect(5, 6, 205, 156), 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pWrapperClass != NULL ? "own wrapper class" : "docking wrapper");
        TabFixture f;
        ASSERT_TRUE(f.Create(0));
        f.tab.m_bEnableWrapping = TRUE;
        f.tab.m_pDockingBarWrapperRTC = c.pWrapperClass;
        CWnd* pPage = f.MakePage(101);
        CQelPDockingCBWrapper* pWrapper =
            DYNAMIC_DOWNCAST(CQelPDockingCBWrapper, f.tab.CreateWrapper(pPage, L"Wrapped", TRUE));
        ASSERT_NE(nullptr, pWrapper);
        EXPECT_EQ(pPage, pWrapper->GetWrappedWnd());
        if (MovingWrapper* pMoving = DYNAMIC_DOWNCAST(MovingWrapper, pWrapper))
            EXPECT_EQ(c.rectBefore, pMoving->rectCreated);
        // The values read before creation, whatever creation did to them.
        EXPECT_EQ(c.rectBefore, pWrapper->m_recentDockInfo.m_rectRecentFloatingRect);
        EXPECT_EQ(c.nWidthBefore, pWrapper->GetMRUWidth());
        pWrapper->DestroyWindow();
        delete pWrapper;
    }
}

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

// Toolbar-button data goes to the tab window's button handlers only in
// customization mode; otherwise it is data like any other.
TEST(TabDropTarget, ToolbarButtonDataGoesToTheButtonHandlersOnlyWhileCustomizing) {
    BasicTabFixture<CWnd, ButtonDropTab> f;
    ASSERT_TRUE(f.Create(0));
    f.AddTabs(3);
    COleDataSource source;
    source.CacheGlobalData(CQelPToolbarButton::GetClipboardFormat(), ::GlobalAlloc(GMEM_MOVEABLE, 8));
    COleDataObject data;
    data.Attach(source.GetDataObject(TRUE));
    CQelPTabDropTarget& target = f.tab.GetDropTarget();
    {
        DropCustomizeScope customizing(true);
        EXPECT_EQ(DROPEFFECT_MOVE, target.OnDragEnter(&f.tab, &data, 0, f.InTab(2)));
        EXPECT_EQ(DROPEFFECT_COPY, target.OnDragOver(&f.tab, &data, 0, f.InTab(2)));
        EXPECT_EQ(0, f.tab.GetActiveTab()) << "a button drag activates no tab";
        EXPECT_EQ(DROPEFFECT_LINK, target.OnDropEx(&f.tab, &data, DROPEFFECT_LINK, DROPEFFECT_COPY, f.InTab(2)));
        f.tab.acceptDrop = FALSE;
        EXPECT_EQ(DROPEFFECT_NONE, target.OnDropEx(&f.tab, &data, DROPEFFECT_LINK, DROPEFFECT_COPY, f.InTab(2)));
        target.OnDragLeave(&f.tab);
        EXPECT_EQ(std::vector<const char*>({"enter", "over", "drop", "drop", "leave"}), f.tab.calls);
    }
    f.tab.calls.clear();
    f.tab.acceptDrop = TRUE;
    DropCustomizeScope notCustomizing(false);
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragEnter(&f.tab, &data, 0, f.InTab(2)));
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDragOver(&f.tab, &data, 0, f.InTab(2)));
    EXPECT_EQ(2, f.tab.GetActiveTab());
    EXPECT_EQ(DROPEFFECT_NONE, target.OnDropEx(&f.tab, &data, DROPEFFECT_LINK, DROPEFFECT_COPY, f.InTab(2)));
    EXPECT_TRUE(f.tab.calls.empty());
}
