// The planner's drag source: the escape flag and the start of a drag stay
// recorded until Reset, and the copy and move cursors replace the system's
// only for the effect they are given for.
#include <afxole.h>

#include <gtest/gtest.h>

#include "CQelPPlannerDropSource.h"

namespace {

// A drag source given a copy cursor of its own, as an application's may be.
class CursorDropSource : public CQelPPlannerDropSource {
public:
    HCURSOR GiveCopyCursor() {
        m_hCursorCopy = (HCURSOR)::CopyIcon((HICON)::LoadCursor(NULL, IDC_HAND));
        return m_hCursorCopy;
    }
};

}  // namespace

TEST(PlannerDropSource, EscapeAndTheStartStayRecordedUntilReset) {
    CQelPPlannerDropSource source;
    EXPECT_FALSE(source.IsEscapePressed());
    EXPECT_EQ(DRAGDROP_S_CANCEL, source.QueryContinueDrag(TRUE, MK_LBUTTON));
    EXPECT_TRUE(source.IsEscapePressed());
    EXPECT_TRUE(source.OnBeginDrag(NULL)) << "without a window the drag starts at once";
    EXPECT_TRUE(source.IsDragStarted());
    EXPECT_TRUE(source.Reset());
    EXPECT_FALSE(source.IsEscapePressed());
    EXPECT_FALSE(source.IsDragStarted());
}

// Reset forgets the source's own flags and cursors only: the button that
// drops stays the drag's, so a drag goes on while it is held and drops when
// it is let go.
TEST(PlannerDropSource, ResetLeavesTheDroppingButtonAlone) {
    CQelPPlannerDropSource source;
    source.Reset();
    EXPECT_EQ(S_OK, source.QueryContinueDrag(FALSE, MK_LBUTTON));
    EXPECT_EQ(DRAGDROP_S_DROP, source.QueryContinueDrag(FALSE, 0));
    EXPECT_FALSE(source.IsEscapePressed());
}

TEST(PlannerDropSource, OwnCursorsServeTheirEffectOtherwiseTheSystemsCursorsShow) {
    CursorDropSource source;
    EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, source.GiveFeedback(DROPEFFECT_COPY)) << "no cursors: the base's";
    const HCURSOR hCopy = source.GiveCopyCursor();
    ASSERT_NE(nullptr, hCopy);
    EXPECT_EQ(S_OK, source.GiveFeedback(DROPEFFECT_COPY));
    EXPECT_EQ(hCopy, ::GetCursor());
    EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, source.GiveFeedback(DROPEFFECT_MOVE)) << "no move cursor";
    source.Reset();
    EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, source.GiveFeedback(DROPEFFECT_COPY)) << "Reset destroyed it";
}
