// Applying restored tab states inside a docked tabbed pane: panes the
// stored layout puts into this tabbed pane but that are docked on their own
// or float now are attached here, and the saved order puts every tab at its
// stored place.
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

// A hidden library frame with docking and four panes of ids 701 to 704:
// 701 and 702 share a tabbed pane docked at the left, 703 is docked at the
// right on its own and 704 floats.
class PanesAround {
public:
    PanesAround() : frame_(new CQelPFrameWnd) {
        frame_->Create(NULL, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 840, 640));
        frame_->EnableDocking(CBRS_ALIGN_ANY);
        frame_->RecalcLayout();
        for (int i = 0; i < 4; i++) {
            CString strTitle;
            strTitle.Format(L"Pane%d", 701 + i);
            if (!panes[i].Create(strTitle, frame_, CRect(0, 0, 200, 200), TRUE, 701 + i,
                                 WS_CHILD | WS_VISIBLE | (i < 2 ? CBRS_LEFT : CBRS_RIGHT)))
                return;
            panes[i].SetEnabledAlignment(CBRS_ALIGN_ANY);
            panes[i].DockToFrameWindow(i < 2 ? CBRS_ALIGN_LEFT : CBRS_ALIGN_RIGHT);
        }
        CQelPDockingControlBar* pTabbed = NULL;
        if (panes[1].AttachToTabWnd(&panes[0], 0, TRUE, &pTabbed) == NULL) return;
        if (!panes[3].FloatControlBar(CRect(300, 200, 500, 400), 0, true)) return;
        tabbed = DYNAMIC_DOWNCAST(CQelPBaseTabbedBar, pTabbed);
    }
    ~PanesAround() {
        for (CQelPDockingControlBar& pane : panes)
            if (pane.GetSafeHwnd() != NULL) pane.DestroyWindow();
        if (frame_->GetSafeHwnd() != NULL) frame_->DestroyWindow();  // the frame deletes itself
    }
    PanesAround(const PanesAround&) = delete;
    PanesAround& operator=(const PanesAround&) = delete;

    CQelPDockingControlBar panes[4];
    CQelPBaseTabbedBar* tabbed = NULL;

private:
    CQelPFrameWnd* frame_;
};

// The control ids of a tab window's tabs, in index order.
std::vector<int> TabIds(CQelPBaseTabWnd* pTab) {
    std::vector<int> ids;
    for (int i = 0; i < pTab->GetTabsNum(); i++) ids.push_back(pTab->GetTabWnd(i)->GetDlgCtrlID());
    return ids;
}

}  // namespace

TEST(TabRestoreReattach, PanesDockedElsewhereOrFloatingAreAttachedHereInTheSavedOrder) {
    PanesAround layout;
    ASSERT_NE(nullptr, layout.tabbed);
    ASSERT_NE(nullptr, layout.panes[3].GetParentMiniFrame());
    CQelPBaseTabWnd* pHere = layout.tabbed->GetTabWindow();
    ASSERT_EQ((std::vector<int>{701, 702}), TabIds(pHere));

    // A stored tab window holding 702, 703, 704 and 701 in that order.
    TabFixture stored;
    ASSERT_TRUE(stored.Create(0));
    for (int id : {702, 703, 704, 701}) {
        CString strLabel;
        strLabel.Format(L"Pane%d", id);
        stored.tab.AddTab(stored.MakePage(id), strLabel, (UINT)-1, FALSE);
    }
    const std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { stored.tab.Serialize(ar); });

    LoadBytes(bytes, [&](CArchive& ar) { pHere->Serialize(ar); });
    pHere->ApplyRestoredTabInfo(TRUE);

    EXPECT_EQ((std::vector<int>{702, 703, 704, 701}), TabIds(pHere));
    EXPECT_EQ(nullptr, layout.panes[3].GetParentMiniFrame()) << "the floating pane left its frame";
}
