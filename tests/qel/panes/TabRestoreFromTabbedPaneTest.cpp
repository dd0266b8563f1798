// Applying restored tab states inside a docked tabbed pane when a pane the
// stored layout puts here is a tab of another docked tabbed pane now: it
// leaves that tabbed pane and becomes a tab here, at its stored place.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "ArchiveBytes.h"
#include "CQelPBaseTabWnd.h"
#include "CQelPBaseTabbedBar.h"
#include "CQelPDockingControlBar.h"
#include "CQelPFrameWnd.h"
#include "TabWndFixture.h"

using namespace tabtest;

namespace {

// A hidden library frame with docking and four panes of ids 711 to 714:
// 711 and 712 share a tabbed pane docked at the left, 713 and 714 another
// one docked at the right.
class TwoTabbedPanes {
public:
    TwoTabbedPanes() : frame_(new CQelPFrameWnd) {
        frame_->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 640));
        frame_->EnableDocking(CBRS_ALIGN_ANY);
        frame_->RecalcLayout();
        for (int i = 0; i < 4; i++) {
            CString strTitle;
            strTitle.Format(L"Pane%d", 711 + i);
            if (!panes[i].Create(strTitle, frame_, CRect(0, 0, 200, 200), TRUE, 711 + i,
                                 WS_CHILD | WS_VISIBLE | (i < 2 ? CBRS_LEFT : CBRS_RIGHT)))
                return;
            panes[i].SetEnabledAlignment(CBRS_ALIGN_ANY);
            panes[i].DockToFrameWindow(i < 2 ? CBRS_ALIGN_LEFT : CBRS_ALIGN_RIGHT);
        }
        CQelPDockingControlBar* pLeft = NULL;
        CQelPDockingControlBar* pRight = NULL;
        if (panes[1].AttachToTabWnd(&panes[0], 0, TRUE, &pLeft) == NULL) return;
        if (panes[3].AttachToTabWnd(&panes[2], 0, TRUE, &pRight) == NULL) return;
        left = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pLeft);
        right = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pRight);
    }
    ~TwoTabbedPanes() {
        for (CQelPDockingControlBar& pane : panes)
            if (pane.GetSafeHwnd() != NULL) pane.DestroyWindow();
        if (frame_->GetSafeHwnd() != NULL) frame_->DestroyWindow();  // the frame deletes itself
    }
    TwoTabbedPanes(const TwoTabbedPanes&) = delete;
    TwoTabbedPanes& operator=(const TwoTabbedPanes&) = delete;

    CQelPDockingControlBar panes[4];
    CQelPBaseTabbedBar* left = NULL;
    CQelPBaseTabbedBar* right = NULL;

private:
    CQelPFrameWnd* frame_;
};

// The control ids of a tab window's tabs, in index order.
std::vector<int> IdsOfTabs(CQelPBaseTabWnd* pTab) {
    std::vector<int> ids;
    for (int i = 0; i < pTab->GetTabsNum(); i++) ids.push_back(pTab->GetTabWnd(i)->GetDlgCtrlID());
    return ids;
}

}  // namespace

TEST(TabRestoreFromTabbedPane, ATabOfAnotherTabbedPaneMovesHereAtItsStoredPlace) {
    TwoTabbedPanes layout;
    ASSERT_NE(nullptr, layout.left);
    ASSERT_NE(nullptr, layout.right);
    CQelPBaseTabWnd* pHere = layout.left->GetTabWindow();
    ASSERT_EQ((std::vector<int>{711, 712}), IdsOfTabs(pHere));
    ASSERT_EQ((std::vector<int>{713, 714}), IdsOfTabs(layout.right->GetTabWindow()));

    // A stored tab window holding 712, 713 and 711 in that order.
    TabFixture stored;
    ASSERT_TRUE(stored.Create(0));
    for (int id : {712, 713, 711}) {
        CString strLabel;
        strLabel.Format(L"Pane%d", id);
        stored.tab.AddTab(stored.MakePage(id), strLabel, (UINT)-1, FALSE);
    }
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { stored.tab.Serialize(ar); });

    LoadBytes(bytes, [&](CArchive& ar) { pHere->Serialize(ar); });
    pHere->ApplyRestoredTabInfo(TRUE);

    EXPECT_EQ((std::vector<int>{712, 713, 711}), IdsOfTabs(pHere));
    EXPECT_EQ(layout.left, layout.panes[2].GetParentTabbedBar()) << "713 is a tab here";
    EXPECT_TRUE(pHere->IsTabVisible(1));
    // The other tabbed pane keeps only 714.
    EXPECT_EQ(nullptr, layout.right->FindPaneByID(713));
    EXPECT_NE(nullptr, layout.right->FindPaneByID(714));
}
