// The MDI client area's bookkeeping of its tabbed children: closing a tab
// re-lays the frame out whenever the number of visible tabs changes (in
// both tab modes), the next child in taskbar order is one that has a taskbar
// tab, every tabbed child is fitted to the client even past a child already
// in place, and switching the MDI tabs off takes their strip away.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPMDIChildWnd.h"
#include "CQelPMDIFrameWnd.h"
#include "CQelPMainClientAreaWnd.h"
#include "CQelPTabWnd.h"
#include "MDITestFrames.h"

namespace mdi_client_tab_count {

// A frame that counts its layout passes.
class CountingFrame : public CQelPMDIFrameWnd {
public:
    int m_nLayouts = 0;
    void RecalcLayout(BOOL bNotify = TRUE) override {
        m_nLayouts++;
        CQelPMDIFrameWnd::RecalcLayout(bNotify);
    }
};

class MDIClientTabCount : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(holder_.IsMade()); }
    void TearDown() override { holder_.Destroy(); }
    CQelPMainClientAreaWnd& client() { return holder_.client(); }
    // A visible child with a caption and a system menu (the classic look),
    // made at the default place.
    CQelPMDIChildWnd* NewChild(LPCTSTR lpszTitle) {
        CQelPMDIChildWnd* pChild = new CQelPMDIChildWnd;
        EXPECT_TRUE(pChild->Create(NULL, lpszTitle, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                                   frame_));
        return pChild;
    }
    // The size of the client area of the MDI client.
    CSize ClientSize() {
        CRect rect;
        client().GetClientRect(&rect);
        return rect.Size();
    }
    // The visible tabs of every group, or of the MDI tabs' window.
    int VisibleTabs() {
        if (!client().IsMDITabbedGroup()) return client().DefaultTabWnd.GetVisibleTabsNum();
        int nTabs = 0;
        for (int i = 0; MDITabGroup(frame_, i) != NULL; i++) nTabs += MDITabGroup(frame_, i)->GetVisibleTabsNum();
        return nTabs;
    }
    static CSize ClientSizeOf(CWnd* pWnd) {
        CRect rect;
        pWnd->GetClientRect(&rect);
        return rect.Size();
    }
    MDIFrameHolder<CountingFrame> holder_{CRect(0, 0, 800, 600), FALSE};
    CountingFrame* frame_ = holder_.get();
};

// Closing one of two tabs leaves the number of groups as it was but not the
// number of visible tabs: the frame lays itself out again, in both modes.
TEST_F(MDIClientTabCount, ClosingOneOfTwoTabsRelaysTheFrameInBothModes) {
    struct Case {
        BOOL bGroups;
        const char* name;
    } cases[] = {{TRUE, "tab groups"}, {FALSE, "MDI tabs"}};
    for (const Case& c : cases) {
        if (c.bGroups)
            frame_->EnableMDITabbedGroups(TRUE, MDITabDefaults());
        else
            frame_->EnableMDITabs(TRUE);
        CQelPMDIChildWnd* pA = NewChild(L"alpha");
        CQelPMDIChildWnd* pB = NewChild(L"beta");
        ASSERT_EQ(2, VisibleTabs()) << c.name;
        if (c.bGroups) ASSERT_EQ(1, client().Groups.GetCount());
        frame_->m_nLayouts = 0;
        pA->MDIDestroy();
        EXPECT_EQ(1, VisibleTabs()) << c.name;
        EXPECT_GE(frame_->m_nLayouts, 1) << c.name << ": the frame re-lays out after a tab went";
        pB->MDIDestroy();
        EXPECT_EQ(0, VisibleTabs()) << c.name;
    }
}

// The next child in taskbar order is one with a taskbar tab: children
// without one are passed over.
TEST_F(MDIClientTabCount, TheNextTaskbarChildPassesOverChildrenWithoutATaskbarTab) {
    frame_->EnableMDITabbedGroups(TRUE, MDITabDefaults());
    CQelPMDIChildWnd* pChildren[3] = {NewChild(L"alpha"), NewChild(L"beta"), NewChild(L"gamma")};
    for (CQelPMDIChildWnd* pChild : pChildren) pChild->UnregisterTaskbarTab(FALSE);
    for (CQelPMDIChildWnd* pChild : pChildren) ASSERT_FALSE(pChild->IsRegisteredWithTaskbarTabs());
    ASSERT_EQ(3, VisibleTabs());
    for (CQelPMDIChildWnd* pChild : pChildren)
        EXPECT_EQ(nullptr, client().GetNextTaskbarChild(pChild)) << "no child has a taskbar tab";
}

// Every tab's child is restored and fitted to the client, also past a child
// that already fills it: a child made at its own place and a minimized one
// come after the first tab, which is in place. (Stopping at the first child
// in place would leave those two at their own size, one of them minimized,
// behind tabs that show them as documents.)
TEST_F(MDIClientTabCount, EveryTabbedChildIsFittedPastOneAlreadyInPlace) {
    frame_->EnableMDITabs(TRUE);
    CQelPMDIChildWnd* pFirst = NewChild(L"alpha");
    frame_->RecalcLayout();
    ASSERT_EQ(ClientSize(), ClientSizeOf(pFirst)) << "the first tab is in place";
    CQelPMDIChildWnd* pMinimized = NewChild(L"beta");
    CQelPMDIChildWnd* pNew = NewChild(L"gamma");
    pMinimized->ShowWindow(SW_MINIMIZE);
    ASSERT_TRUE(pMinimized->IsIconic());
    ASSERT_EQ(3, client().DefaultTabWnd.GetTabsNum());
    ASSERT_EQ(0, client().DefaultTabWnd.GetTabFromHwnd(pFirst->GetSafeHwnd()));
    frame_->RecalcLayout();
    EXPECT_EQ(ClientSize(), ClientSizeOf(pFirst));
    EXPECT_FALSE(pMinimized->IsIconic()) << "a minimized tabbed child is restored";
    EXPECT_EQ(ClientSize(), ClientSizeOf(pMinimized));
    EXPECT_EQ(ClientSize(), ClientSizeOf(pNew)) << "the new child fills the client like the others";
}

// Switching the MDI tabs off hides their strip: shown, it would stand over
// the client with tabs of children it no longer follows.
TEST_F(MDIClientTabCount, SwitchingTheMDITabsOffHidesTheirStrip) {
    frame_->EnableMDITabs(TRUE);
    NewChild(L"alpha");
    ASSERT_TRUE(client().DefaultTabWnd.IsWindowVisible());
    frame_->EnableMDITabs(FALSE);
    EXPECT_FALSE(client().AreMDITabs());
    EXPECT_FALSE(client().DefaultTabWnd.IsWindowVisible());
}

}  // namespace mdi_client_tab_count
