// Finding a pane by its control id while it is a tab of a tabbed pane that
// is docked in the frame: the dock manager looks inside the tabbed pane. A
// tab taken out of its tabbed pane outlives the tabbed pane it empties.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "CQelPBaseTabWnd.h"
#include "CQelPTabbedControlBar.h"
#include "DockingFixture.h"
#include "PaneFixture.h"

namespace {

// Three panes docked at the left: the first and second tabbed together, the
// third beside the tabbed pane in the same group.
class DockedTabLookup : public ::testing::Test {
protected:
    void SetUp() override {
        f.Manager().EnabledDockAlignment = CBRS_ALIGN_ANY;
        ASSERT_TRUE(first.Make(f.Frame(), 711, CRect(0, 0, 200, 300)));
        ASSERT_TRUE(second.Make(f.Frame(), 712, CRect(0, 0, 200, 300)));
        ASSERT_TRUE(beside.Make(f.Frame(), 713, CRect(0, 0, 200, 300)));
        ASSERT_TRUE(first.DockToFrameWindow(CBRS_ALIGN_LEFT));
        CQelPDockingControlBar* pTabbedBar = NULL;
        second.AttachToTabWnd(&first, 0, TRUE, &pTabbedBar);
        pTabbed = DYNAMIC_DOWNCAST(CQelPTabbedControlBar, pTabbedBar);
        ASSERT_NE(nullptr, pTabbed);
        ASSERT_EQ(2, pTabbed->GetTabWindow()->GetTabsNum());
        ASSERT_TRUE(beside.DockToWindow(pTabbed, CBRS_ALIGN_BOTTOM));
        ASSERT_EQ(&first, (CWnd*)pTabbed->GetTabWindow()->GetTabWnd(0));
        ASSERT_EQ(&second, (CWnd*)pTabbed->GetTabWindow()->GetTabWnd(1));
    }

    DockingFrame f;
    TestPane first, second, beside;
    CQelPTabbedControlBar* pTabbed = NULL;
};

}  // namespace

TEST_F(DockedTabLookup, TheTabsOfADockedTabbedPaneAreFoundByTheirIds) {
    struct Case {
        UINT nID;
        BOOL bSearchMiniFrames;
    };
    const Case cases[] = {{711, FALSE}, {712, FALSE}, {711, TRUE}, {712, TRUE}};
    for (const Case& c : cases) {
        CQelPBaseControlBar* pFound = f.Manager().FindBarById(c.nID, c.bSearchMiniFrames);
        CWnd* pExpected = c.nID == 711 ? (CWnd*)&first : (CWnd*)&second;
        EXPECT_EQ(pExpected, (CWnd*)pFound) << "id " << c.nID << " floating frames " << c.bSearchMiniFrames;
    }
    // The pane beside the tabbed pane is found as before, an unknown id is not.
    EXPECT_EQ(&beside, (CWnd*)f.Manager().FindBarById(713, FALSE));
    EXPECT_EQ(nullptr, f.Manager().FindBarById(714, TRUE));
}

TEST_F(DockedTabLookup, AListedPaneWithTheIdComesBeforeATabWithTheSameId) {
    // The pane beside takes the id of the second tab; it stands after the
    // tabbed pane in the bar list, so the tab is found first.
    ASSERT_TRUE(f.Manager().Bars.Find(pTabbed) != NULL);
    POSITION posTabbed = f.Manager().Bars.Find(pTabbed);
    POSITION posBeside = f.Manager().Bars.Find(&beside);
    ASSERT_TRUE(posBeside != NULL);
    BOOL bBesideAfter = FALSE;
    for (POSITION pos = posTabbed; pos != NULL;) {
        if (pos == posBeside) bBesideAfter = TRUE;
        f.Manager().Bars.GetNext(pos);
    }
    ASSERT_TRUE(bBesideAfter);
    beside.SetDlgCtrlID(712);
    EXPECT_EQ(&second, (CWnd*)f.Manager().FindBarById(712, FALSE)) << "entries are looked at in the list's order";
    // Moved to the head of the list, the entry itself is found before the tab.
    f.Manager().Bars.RemoveAt(posBeside);
    f.Manager().Bars.AddHead(&beside);
    EXPECT_EQ(&beside, (CWnd*)f.Manager().FindBarById(712, FALSE));
}

// A tab leaving for the waiting document panes outlives the tabbed pane it
// empties.
TEST_F(DockedTabLookup, TheLastTabWaitingAsADocumentOutlivesItsTabbedPane) {
    const HWND hwndTabbed = pTabbed->GetSafeHwnd();
    f.Manager().RestoreDocumentPane(&second);
    ASSERT_TRUE(::IsWindow(hwndTabbed));
    f.Manager().RestoreDocumentPane(&first);
    EXPECT_FALSE(::IsWindow(hwndTabbed)) << "the emptied tabbed pane went";
    for (TestPane* pPane : {&first, &second}) {
        ASSERT_TRUE(::IsWindow(pPane->GetSafeHwnd())) << pPane->GetDlgCtrlID();
        EXPECT_EQ(f.Frame(), pPane->GetParent()) << pPane->GetDlgCtrlID();
        EXPECT_FALSE(pPane->IsWindowVisible()) << pPane->GetDlgCtrlID();
    }
}
