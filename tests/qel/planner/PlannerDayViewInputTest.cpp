// The day view's answers to the control's input: the areas and icons under
// a point, a click or drag on the captions, the keys that move the selection
// and the range, scrolling to the end, and scrolling under a drag.
#include <afxdisp.h>
#include <afxole.h>

#include <algorithm>
#include <gtest/gtest.h>

#include "CQelPAppointment.h"
#include "CQelPPlannerDropTarget.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewDay.h"
#include "HeldKeys.h"
#include "PlannerTestRealViews.h"
#include "QelPlannerDates.h"

namespace {

CQelPPlannerViewDay* DayOf(RealViewsPlanner& p) { return DYNAMIC_DOWNCAST(CQelPPlannerViewDay, p.View()); }

// Presses a key on the control as the keyboard would.
void Press(RealViewsPlanner& p, UINT key) { p.ctrl.SendMessage(WM_KEYDOWN, key, 0x00010001); }

std::string Moment(const COleDateTime& d) { return DateText(d) + ":" + std::to_string(d.GetSecond()); }

// A drop target on a clock the test sets.
class DayClockedTarget : public CQelPPlannerDropTarget {
public:
    DWORD GetScrollTickCount() const override { return now; }
    DWORD now = 1000;
};

}  // namespace

TEST(PlannerDayViewInput, EveryPartOfTheViewHasItsHitCode) {
    RealViewsPlanner p(0x0809, FALSE, 500, 300);
    p.ctrl.SetImageSize(CSize(10, 10));
    CQelPAppointment* pLate = new CQelPAppointment(At(2024, 3, 5, 22), At(2024, 3, 5, 23), L"late");
    p.ctrl.AddAppointment(pLate, TRUE, FALSE);
    p.ctrl.AdjustLayout(FALSE);
    CQelPPlannerViewDay* pDay = DayOf(p);
    const CRect bar = pDay->GetTimeBarRect();
    const CRect grid = pDay->GetViewRects()[0];
    const int header = pDay->GetHeaderHeight();
    const int allDay = pDay->GetAllDayAreaHeight();
    EXPECT_EQ(QelPlannerHitNone, pDay->HitTest(CPoint(bar.left + 2, 2))) << "the corner above the time bar";
    EXPECT_EQ(QelPlannerHitTimeBar, pDay->HitTest(CPoint(bar.left + 2, header + allDay + 4)));
    EXPECT_EQ(QelPlannerHitHeader, pDay->HitTest(CPoint(grid.left + 5, 2)));
    EXPECT_EQ(QelPlannerHitAllDay, pDay->HitTest(CPoint(grid.left + 5, header + 2)));
    EXPECT_EQ(QelPlannerHitClient, pDay->HitTest(CPoint(grid.left + 5, grid.top + 5)));
    // 22:00 lies below the shown rows: its down icon, in the time bar, is hit.
    ASSERT_EQ(1, (int)pDay->GetDownRects().GetSize());
    const CPoint icon = pDay->GetDownRects()[0].CenterPoint();
    EXPECT_EQ(QelPlannerHitDownIcon, pDay->HitTest(icon));
    p.ctrl.SetDrawFlags(QelPlannerDrawNoUpDownIcons);
    EXPECT_EQ(QelPlannerHitTimeBar, pDay->HitTest(icon)) << "icons off: never hit";
}

TEST(PlannerDayViewInput, ACaptionClickSelectsTheWholeDayAndDropsTheAppointmentSelection) {
    RealViewsPlanner p(0x0809, FALSE, 500, 600);
    p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 7));
    CQelPAppointment* pApp = new CQelPAppointment(At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"a");
    p.ctrl.AddAppointment(pApp, TRUE, FALSE);
    p.ctrl.SelectAppointment(p.ctrl.GetQueryAppointments()[0], TRUE, FALSE);
    ASSERT_EQ(1, p.ctrl.GetSelectedAppointmentsCount());
    CQelPPlannerViewDay* pDay = DayOf(p);
    const CPoint caption(pDay->GetViewRects()[1].CenterPoint().x, 2);
    p.ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(caption.x, caption.y));
    p.ctrl.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(caption.x, caption.y));
    EXPECT_EQ(Moment(At(2024, 3, 6)), Moment(p.ctrl.GetSelectionStart()));
    EXPECT_EQ(Moment(At(2024, 3, 6, 23, 59, 59)), Moment(p.ctrl.GetSelectionEnd()));
    EXPECT_EQ(0, p.ctrl.GetSelectedAppointmentsCount());
    EXPECT_TRUE(pDay->IsDayFullySelected(1));
}

// Shift on a caption selects whole days from the selection start's day to
// the clicked one, either way round; dragging along the captions with the
// button held does the same from the day first clicked.
TEST(PlannerDayViewInput, ShiftOrDraggingOnTheCaptionsSelectsWholeDays) {
    RealViewsPlanner p(0x0809, FALSE, 500, 600);
    p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 8));
    CQelPPlannerViewDay* pDay = DayOf(p);
    ASSERT_EQ(4, (int)pDay->GetViewRects().GetSize());
    const auto caption = [&](int day) { return CPoint(pDay->GetViewRects()[day].CenterPoint().x, 2); };
    pDay->SetSelection(At(2024, 3, 6, 10), At(2024, 3, 6, 10), FALSE);
    EXPECT_TRUE(pDay->OnLButtonDown(MK_SHIFT, caption(3)));
    EXPECT_EQ(Moment(At(2024, 3, 6)), Moment(p.ctrl.GetSelectionStart()));
    EXPECT_EQ(Moment(At(2024, 3, 8, 23, 59, 59)), Moment(p.ctrl.GetSelectionEnd()));
    EXPECT_EQ(DateText(At(2024, 3, 8)), DateText(pDay->GetDate()));
    EXPECT_TRUE(pDay->OnLButtonDown(MK_SHIFT, caption(0)));
    EXPECT_EQ(Moment(At(2024, 3, 5)), Moment(p.ctrl.GetSelectionStart()));
    EXPECT_EQ(Moment(At(2024, 3, 6, 23, 59, 59)), Moment(p.ctrl.GetSelectionEnd()));

    const CPoint from = caption(1);
    p.ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    EXPECT_EQ(Moment(At(2024, 3, 6)), Moment(p.ctrl.GetSelectionStart()));
    EXPECT_EQ(Moment(At(2024, 3, 6, 23, 59, 59)), Moment(p.ctrl.GetSelectionEnd()));
    const CPoint later = caption(3);
    p.ctrl.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(later.x, later.y));
    EXPECT_EQ(Moment(At(2024, 3, 6)), Moment(p.ctrl.GetSelectionStart()));
    EXPECT_EQ(Moment(At(2024, 3, 8, 23, 59, 59)), Moment(p.ctrl.GetSelectionEnd()));
    const CPoint earlier = caption(0);
    p.ctrl.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(earlier.x, earlier.y));
    p.ctrl.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(earlier.x, earlier.y));
    const COleDateTime lo = std::min(p.ctrl.GetSelectionStart(), p.ctrl.GetSelectionEnd());
    const COleDateTime hi = std::max(p.ctrl.GetSelectionStart(), p.ctrl.GetSelectionEnd());
    EXPECT_EQ(Moment(At(2024, 3, 5)), Moment(lo));
    EXPECT_EQ(Moment(At(2024, 3, 6, 23, 59, 59)), Moment(hi));
}

// A key pressed while an appointment's edge is held only ends the capture:
// the selection does not move.
TEST(PlannerDayViewInput, AKeyWhileAnEdgeIsHeldOnlyCancelsTheCapture) {
    RealViewsPlanner p(0x0809, FALSE, 500, 900);
    const COleDateTime day = QelDateOnly(p.ctrl.GetDate());
    CQelPAppointment* pApp =
        new CQelPAppointment(day + COleDateTimeSpan(0, 10, 0, 0), day + COleDateTimeSpan(0, 12, 0, 0), L"held");
    p.ctrl.AddAppointment(pApp, TRUE, FALSE);
    p.ctrl.AdjustLayout(FALSE);
    CQelPPlannerViewDay* pDay = DayOf(p);
    const CRect r = pApp->GetRectDraw(day);
    const CPoint edge(r.CenterPoint().x, r.bottom - 1);
    ASSERT_EQ(QelPlannerHitAppointmentBottom, pDay->HitTest(edge));
    CPoint screen = edge;
    p.ctrl.ClientToScreen(&screen);
    ASSERT_TRUE(::SetCursorPos(screen.x, screen.y));
    p.ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(edge.x, edge.y));
    ASSERT_EQ(pApp, pDay->GetCapturedAppointment());
    const COleDateTime start = p.ctrl.GetSelectionStart(), end = p.ctrl.GetSelectionEnd();
    Press(p, VK_DOWN);
    EXPECT_EQ(nullptr, pDay->GetCapturedAppointment());
    EXPECT_NE(p.ctrl.GetSafeHwnd(), ::GetCapture());
    EXPECT_EQ(Moment(start), Moment(p.ctrl.GetSelectionStart()));
    EXPECT_EQ(Moment(end), Moment(p.ctrl.GetSelectionEnd()));
    p.ctrl.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(edge.x, edge.y));
}

TEST(PlannerDayViewInput, TheArrowsMoveTheSelectionAndTheRange) {
    // VK_RIGHT on the last day of three moves the range one day.
    {
        RealViewsPlanner p(0x0809, FALSE, 500, 600);
        p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 7));
        CQelPPlannerViewDay* pDay = DayOf(p);
        pDay->SetSelection(At(2024, 3, 7, 10), At(2024, 3, 7, 10), FALSE);
        Press(p, VK_RIGHT);
        EXPECT_EQ(DateText(At(2024, 3, 6)), DateText(pDay->GetDateStart()));
        EXPECT_EQ(At(2024, 3, 8, 23, 59, 59), pDay->GetDateEnd());
        EXPECT_EQ(Moment(At(2024, 3, 8, 10)), Moment(p.ctrl.GetSelectionStart()));
        EXPECT_EQ(Moment(At(2024, 3, 8, 10, 59, 59)), Moment(p.ctrl.GetSelectionEnd()));
    }
    // VK_UP on the first row: a one-day range stays, a three-day range moves back a day.
    {
        RealViewsPlanner p(0x0809, FALSE, 500, 600);
        CQelPPlannerViewDay* pDay = DayOf(p);
        ASSERT_EQ(1, pDay->GetViewDuration());
        pDay->SetSelection(At(2024, 3, 5), At(2024, 3, 5), FALSE);
        Press(p, VK_UP);
        EXPECT_EQ(Moment(At(2024, 3, 5)), Moment(p.ctrl.GetSelectionStart()));
        EXPECT_EQ(DateText(At(2024, 3, 5)), DateText(pDay->GetDateStart()));
    }
    {
        RealViewsPlanner p(0x0809, FALSE, 500, 600);
        p.ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 7));
        CQelPPlannerViewDay* pDay = DayOf(p);
        pDay->SetSelection(At(2024, 3, 5), At(2024, 3, 5), FALSE);
        Press(p, VK_UP);
        EXPECT_EQ(DateText(At(2024, 3, 4)), DateText(pDay->GetDateStart()));
        EXPECT_EQ(3, pDay->GetViewDuration());
        EXPECT_EQ(Moment(At(2024, 3, 4)), Moment(p.ctrl.GetSelectionStart()));
    }
}

TEST(PlannerDayViewInput, HomeGoesToTheFirstWorkingRowAndShiftDownExtends) {
    RealViewsPlanner p(0x0809, FALSE, 500, 600);
    p.ctrl.SetTimeScale(1);  // 30 minutes
    p.ctrl.SetWorkingHours(9.40, 18.0);
    CQelPPlannerViewDay* pDay = DayOf(p);
    pDay->SetSelection(At(2024, 3, 5, 15), At(2024, 3, 5, 15), FALSE);
    Press(p, VK_HOME);
    EXPECT_EQ(Moment(At(2024, 3, 5, 9, 30)), Moment(p.ctrl.GetSelectionStart()));
    EXPECT_EQ(Moment(At(2024, 3, 5, 9, 59, 59)), Moment(p.ctrl.GetSelectionEnd()));
    {
        HeldKeys shift({VK_SHIFT});
        Press(p, VK_DOWN);
        Press(p, VK_DOWN);
    }
    EXPECT_EQ(Moment(At(2024, 3, 5, 9, 30)), Moment(p.ctrl.GetSelectionStart()));
    EXPECT_EQ(Moment(At(2024, 3, 5, 10, 59, 59)), Moment(p.ctrl.GetSelectionEnd()));
}

// Page keys scroll a page and move the selection a page of rows; when the
// rows cannot scroll further the selection goes to the day's first or last
// row. End goes to the last row before the end of the working day.
TEST(PlannerDayViewInput, PageKeysMoveAPageOfRowsAndStopAtTheDaysEnds) {
    RealViewsPlanner p(0x0809, FALSE, 500, 260);
    p.ctrl.AdjustLayout(FALSE);
    CQelPPlannerViewDay* pDay = DayOf(p);
    const int page = pDay->GetRect().Height() / pDay->GetRowHeight();
    ASSERT_LT(page, 20);
    pDay->OnVScroll(SB_TOP, 0, NULL);
    ASSERT_EQ(0, pDay->GetScrollOffset());
    pDay->SetSelection(At(2024, 3, 5, 2), At(2024, 3, 5, 2), FALSE);
    Press(p, VK_NEXT);
    EXPECT_EQ(std::min(page, 24 - page), pDay->GetScrollOffset());
    EXPECT_EQ(Moment(At(2024, 3, 5, 2 + page)), Moment(p.ctrl.GetSelectionStart()));
    EXPECT_EQ(Moment(At(2024, 3, 5, 2 + page, 59, 59)), Moment(p.ctrl.GetSelectionEnd()));
    for (int i = 0; i < 4; i++) Press(p, VK_NEXT);
    EXPECT_EQ(24 - page, pDay->GetScrollOffset());
    EXPECT_EQ(Moment(At(2024, 3, 5, 23)), Moment(p.ctrl.GetSelectionStart())) << "the last row";
    for (int i = 0; i < 5; i++) Press(p, VK_PRIOR);
    EXPECT_EQ(0, pDay->GetScrollOffset());
    EXPECT_EQ(Moment(At(2024, 3, 5)), Moment(p.ctrl.GetSelectionStart())) << "the first row";

    const struct {
        int scale;
        double lastWorking;
        COleDateTime row;
    } ends[] = {
        {0, 18.0, At(2024, 3, 5, 17)},      // the row before 18:00
        {1, 18.0, At(2024, 3, 5, 17, 30)},  // rows of 30 minutes
        {1, 18.45, At(2024, 3, 5, 18)},     // 18:45 rounds down to 18:30
        {3, 18.20, At(2024, 3, 5, 18, 0)},  // rows of 15 minutes: 18:15 less a row
    };
    for (const auto& e : ends) {
        p.ctrl.SetTimeScale(e.scale);
        p.ctrl.SetWorkingHours(9.0, e.lastWorking);
        p.ctrl.AdjustLayout(FALSE);
        pDay->OnVScroll(SB_TOP, 0, NULL);
        Press(p, VK_END);
        EXPECT_EQ(Moment(e.row), Moment(p.ctrl.GetSelectionStart())) << e.scale << " " << e.lastWorking;
        const int m = CQelPPlannerView::GetTimeDeltaInMinutes(e.scale);
        EXPECT_EQ(Moment(e.row + COleDateTimeSpan(0, 0, m - 1, 59)), Moment(p.ctrl.GetSelectionEnd()));
        const CRect row = pDay->GetDayRect(e.row);
        EXPECT_LE(row.bottom, pDay->GetRect().bottom) << "brought into view";
        EXPECT_GE(row.top, pDay->GetRect().top);
    }
}

// Scrolling to an appointment brings its row into the grid: one below the
// shown rows ends on the last shown row, one above starts on the first.
TEST(PlannerDayViewInput, ScrollingToAnAppointmentShowsItsRows) {
    RealViewsPlanner p(0x0809, FALSE, 500, 260);
    CQelPAppointment* pLate = new CQelPAppointment(At(2024, 3, 5, 20), At(2024, 3, 5, 21), L"late");
    CQelPAppointment* pEarly = new CQelPAppointment(At(2024, 3, 5, 1), At(2024, 3, 5, 2), L"early");
    p.ctrl.AddAppointment(pLate, TRUE, FALSE);
    p.ctrl.AddAppointment(pEarly, TRUE, FALSE);
    p.ctrl.AdjustLayout(FALSE);
    CQelPPlannerViewDay* pDay = DayOf(p);
    pDay->OnVScroll(SB_THUMBPOSITION, 5, NULL);
    ASSERT_EQ(5, pDay->GetScrollOffset());
    const int page = pDay->GetRect().Height() / pDay->GetRowHeight();
    ASSERT_LT(5 + page, 21);
    EXPECT_TRUE(p.ctrl.EnsureVisible(pLate, FALSE));
    EXPECT_EQ(21 - page, pDay->GetScrollOffset());
    EXPECT_TRUE(pLate->IsVisibleDraw(At(2024, 3, 5)));
    EXPECT_TRUE(p.ctrl.EnsureVisible(pLate, FALSE)) << "already shown";
    EXPECT_EQ(21 - page, pDay->GetScrollOffset());
    EXPECT_TRUE(p.ctrl.EnsureVisible(pEarly, FALSE));
    EXPECT_EQ(1, pDay->GetScrollOffset());
    CQelPAppointment outside(At(2024, 3, 5, 3), At(2024, 3, 5, 4), L"");
    EXPECT_FALSE(p.ctrl.EnsureVisible(&outside, FALSE)) << "not one of the planner's";
}

TEST(PlannerDayViewInput, ScrollingToTheBottomStopsAtThePageBeforeTheEnd) {
    RealViewsPlanner p(0x0809, FALSE, 500, 260);
    p.ctrl.AdjustLayout(FALSE);
    CQelPPlannerViewDay* pDay = DayOf(p);
    const int total = pDay->GetScrollTotal();
    ASSERT_EQ(23, total);
    EXPECT_TRUE(pDay->OnVScroll(SB_BOTTOM, 0, NULL));
    const int page = pDay->GetRect().Height() / pDay->GetRowHeight();
    EXPECT_EQ(total - page + 1, pDay->GetScrollOffset());
    EXPECT_FALSE(pDay->OnVScroll(SB_LINEDOWN, 0, NULL)) << "nothing further";
    EXPECT_TRUE(pDay->OnVScroll(SB_TOP, 0, NULL));
    EXPECT_EQ(0, pDay->GetScrollOffset());
    EXPECT_FALSE(pDay->OnVScroll(SB_ENDSCROLL, 0, NULL));
}

TEST(PlannerDayViewInput, NearTheBottomADragScrollsARowAfterTheDelay) {
    RealViewsPlanner p(0x0809, FALSE, 500, 260);
    p.ctrl.AdjustLayout(FALSE);
    CQelPPlannerViewDay* pDay = DayOf(p);
    EXPECT_EQ(DROPEFFECT_SCROLL, pDay->OnDragScroll(0, CPoint(0, 0)));
    DayClockedTarget target;
    target.Register(&p.ctrl);  // the control's own target holds the window: calls go straight in
    const CRect rect = pDay->GetRect();
    const CPoint nearBottom(rect.CenterPoint().x, rect.bottom - 2);
    target.now = 1000;
    EXPECT_EQ((DROPEFFECT)(DROPEFFECT_SCROLL | DROPEFFECT_MOVE), target.OnDragScroll(&p.ctrl, 0, nearBottom));
    EXPECT_EQ(0, pDay->GetScrollOffset()) << "the delay has not passed";
    target.now = 1000 + COleDropTarget::nScrollDelay + 1;
    target.OnDragScroll(&p.ctrl, 0, nearBottom);
    EXPECT_EQ(1, pDay->GetScrollOffset());
}
