// The application's wait cursor: a count of nested waits, the cursor the
// first wait replaced coming back when the last one ends, and the command
// targets' wait-cursor calls going through the application.
#include <afxext.h>
#include <afxwin.h>

#include <gtest/gtest.h>

namespace {

HCURSOR WaitCursor() { return ::LoadCursorW(NULL, IDC_WAIT); }
HCURSOR Cross() { return ::LoadCursorW(NULL, IDC_CROSS); }
HCURSOR Hand() { return ::LoadCursorW(NULL, IDC_HAND); }

}  // namespace

TEST(WaitCursor, NestedWaitsCountAndTheLastEndRestoresTheFirstCursor) {
    ASSERT_NE(WaitCursor(), Cross());
    CWinApp app(L"waitapp");
    EXPECT_EQ(0, app.m_nWaitCursorCount);
    ::SetCursor(Cross());

    app.DoWaitCursor(1);
    EXPECT_EQ(1, app.m_nWaitCursorCount);
    EXPECT_EQ(WaitCursor(), ::GetCursor());
    EXPECT_EQ(Cross(), app.m_hcurWaitCursorRestore);
    EXPECT_EQ(WaitCursor(), afxData.hcurWait);

    // A nested wait keeps the cursor the first one replaced.
    app.DoWaitCursor(1);
    EXPECT_EQ(2, app.m_nWaitCursorCount);
    EXPECT_EQ(Cross(), app.m_hcurWaitCursorRestore);

    app.DoWaitCursor(-1);
    EXPECT_EQ(1, app.m_nWaitCursorCount);
    EXPECT_EQ(WaitCursor(), ::GetCursor());

    app.DoWaitCursor(-1);
    EXPECT_EQ(0, app.m_nWaitCursorCount);
    EXPECT_EQ(Cross(), ::GetCursor());

    // An end without a wait neither goes below none nor touches the cursor.
    ::SetCursor(Hand());
    app.DoWaitCursor(-1);
    EXPECT_EQ(0, app.m_nWaitCursorCount);
    EXPECT_EQ(Hand(), ::GetCursor());
}

TEST(WaitCursor, RestoringShowsTheWaitCursorOnlyWhileAWaitRuns) {
    CWinApp app(L"waitapp");
    ::SetCursor(Hand());
    app.DoWaitCursor(0);
    EXPECT_EQ(0, app.m_nWaitCursorCount);
    EXPECT_EQ(Hand(), ::GetCursor());

    app.DoWaitCursor(1);
    ::SetCursor(Cross());  // as a dialog would
    app.DoWaitCursor(0);
    EXPECT_EQ(1, app.m_nWaitCursorCount);
    EXPECT_EQ(WaitCursor(), ::GetCursor());
    app.DoWaitCursor(-1);
    EXPECT_EQ(Hand(), ::GetCursor());
}

TEST(WaitCursor, CommandTargetsWaitThroughTheApplication) {
    CWinApp app(L"waitapp");
    CCmdTarget target;
    ::SetCursor(Hand());

    target.BeginWaitCursor();
    target.BeginWaitCursor();
    EXPECT_EQ(2, app.m_nWaitCursorCount);
    EXPECT_EQ(WaitCursor(), ::GetCursor());

    ::SetCursor(Cross());
    target.RestoreWaitCursor();
    EXPECT_EQ(2, app.m_nWaitCursorCount);
    EXPECT_EQ(WaitCursor(), ::GetCursor());

    target.EndWaitCursor();
    EXPECT_EQ(1, app.m_nWaitCursorCount);
    EXPECT_EQ(WaitCursor(), ::GetCursor());
    target.EndWaitCursor();
    EXPECT_EQ(0, app.m_nWaitCursorCount);
    EXPECT_EQ(Hand(), ::GetCursor());
}
