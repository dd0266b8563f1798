// The tasks pane's caption against its window text, and its docking mode,
// which never drags as an outline.
#include <afxwin.h>

#include <gtest/gtest.h>

#include "TasksPaneFixture.h"

using namespace taskstest;

// Text written into the window from outside becomes the caption; the page
// name the pane writes as its own text for a single page does not, so a new
// caption set on a single-page pane stays.
TEST(TasksPaneCaptionText, TheCaptionFollowsTextFromOutsideButNotThePageNameThePaneWrites) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create(L"Tasks"));
    ASSERT_EQ(1, f.pane.GetPagesCount());
    f.pane.SetCaption(L"Renamed");
    EXPECT_EQ(L"Renamed", f.pane.GetCaption());
    CString strText;
    f.pane.GetWindowText(strText);
    EXPECT_EQ(L"Tasks", strText) << "a single page shows its own name";

    f.pane.SetWindowText(L"From outside");
    EXPECT_EQ(L"From outside", f.pane.GetCaption());
    // With two pages the window shows the caption.
    f.pane.AddPage(L"Second");
    f.pane.SetActivePage(1);
    f.pane.GetWindowText(strText);
    EXPECT_EQ(L"From outside", strText);
}

TEST(TasksPaneCaptionText, AnOutlineDockingModeDragsImmediately) {
    TasksPaneFixture f;
    ASSERT_TRUE(f.Create());
    const struct { int mode, expected; } cases[] = {{1, 1}, {2, 1}, {3, 1}};
    for (const auto& c : cases) {
        f.pane.SetDockingMode(c.mode);
        EXPECT_EQ(c.expected, f.pane.GetDockingMode()) << c.mode;
    }
}
