// Where the day view puts appointments: timed ones in the rows of their
// days, overlapping ones side by side, pieces across midnight, all-day and
// multi-day ones stacked in the all-day area, and the up and down icons of
// what lies outside the shown rows.
#include <afxdisp.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPAppointmentDSExMap.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewDay.h"
#include "PlannerTestRealViews.h"
#include "QelPlannerDates.h"

namespace {

// A day view of hourly rows over the given days, tall enough to show every
// row unscrolled, with appointments added by time.
struct PlacedDays {
    explicit PlacedDays(const COleDateTime& first, const COleDateTime& last, int height = 900, int width = 500)
        : p(0x0809, FALSE, width, height) {
        p.ctrl.SetDateInterval(first, last);
        day = DYNAMIC_DOWNCAST(CQelPPlannerViewDay, p.View());
    }
    CQelPAppointment* Add(const COleDateTime& start, const COleDateTime& finish, BOOL allDay = FALSE) {
        CQelPAppointment* pApp = new CQelPAppointment(start, finish, L"x");
        pApp->SetAllDay(allDay);
        p.ctrl.AddAppointment(pApp, TRUE, FALSE);
        return pApp;
    }
    void Layout() { p.ctrl.AdjustLayout(FALSE); }
    int H() const { return day->GetRowHeight(); }
    CRect Column(int index) const { return day->GetViewRects()[index]; }
    // The top edge the placement gives a row of a column.
    int RowTop(int index, int row) const { return Column(index).top + row * H() - 1; }

    RealViewsPlanner p;
    CQelPPlannerViewDay* day = nullptr;
};

}  // namespace

TEST(PlannerDayViewPlacement, AZeroLengthAppointmentTakesOneRow) {
    PlacedDays v(At(2024, 3, 5), At(2024, 3, 5));
    CQelPAppointment* pApp = v.Add(At(2024, 3, 5, 10), At(2024, 3, 5, 10));
    // Ends 30 seconds apart inside one row: a moment too, not an empty box.
    CQelPAppointment* pShort = v.Add(At(2024, 3, 5, 14), At(2024, 3, 5, 14, 0, 30));
    v.Layout();
    ASSERT_EQ(0, v.day->GetFirstVisibleRow());
    const CRect r = pApp->GetRectDraw(At(2024, 3, 5));
    EXPECT_EQ(v.RowTop(0, 10), r.top);
    EXPECT_EQ(v.H(), r.Height());
    EXPECT_EQ(v.Column(0).left, r.left);
    EXPECT_EQ(v.Column(0).right - 6, r.right);
    const CRect s = pShort->GetRectDraw(At(2024, 3, 5));
    EXPECT_EQ(v.RowTop(0, 14), s.top);
    EXPECT_EQ(v.H(), s.Height());
    EXPECT_TRUE(pShort->IsVisibleDraw(At(2024, 3, 5)));
}

TEST(PlannerDayViewPlacement, AnAppointmentOverMidnightIsPlacedInTwoPieces) {
    PlacedDays v(At(2024, 3, 5), At(2024, 3, 6));
    CQelPAppointment* pApp = v.Add(At(2024, 3, 5, 23), At(2024, 3, 6, 1));
    v.Layout();
    const CRect first = pApp->GetRectDraw(At(2024, 3, 5));
    EXPECT_EQ(v.RowTop(0, 23), first.top);
    EXPECT_EQ(v.RowTop(0, 24), first.bottom) << "to the end of the first day";
    const CRect second = pApp->GetRectDraw(At(2024, 3, 6));
    EXPECT_EQ(v.RowTop(1, 0), second.top) << "from the top of the second";
    EXPECT_EQ(v.RowTop(1, 1), second.bottom);
    EXPECT_EQ(v.Column(1).left, second.left);
    EXPECT_EQ(2, (int)pApp->GetDrawPieces().GetCount());
}

TEST(PlannerDayViewPlacement, AnAppointmentEndingAtMidnightStaysOnItsFirstDay) {
    PlacedDays v(At(2024, 3, 5), At(2024, 3, 6));
    CQelPAppointment* pApp = v.Add(At(2024, 3, 5, 23), At(2024, 3, 6));
    v.Layout();
    const CQelPAppointmentDSExMap& pieces = pApp->GetDrawPieces();
    ASSERT_EQ(1, (int)pieces.GetCount());
    EXPECT_EQ(DateText(At(2024, 3, 5)), DateText(pieces.GetAt(0).start));
    const CRect r = pApp->GetRectDraw(At(2024, 3, 5));
    EXPECT_EQ(v.RowTop(0, 23), r.top);
    EXPECT_EQ(v.RowTop(0, 24), r.bottom);
}

TEST(PlannerDayViewPlacement, OverlappingAppointmentsStandSideBySide) {
    const COleDateTime d = At(2024, 3, 5);
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> spans;  // start and finish in minutes of the day
        std::vector<int> column;                 // the column each lands in
        std::vector<bool> widened;               // runs to the day's right edge
    } cases[] = {
        {"9-12, 10-11, 11:30-13", {{540, 720}, {600, 660}, {690, 780}}, {0, 1, 1}, {false, true, true}},
        {"9-10, 9:30-11, 10:30-12", {{540, 600}, {570, 660}, {630, 720}}, {0, 1, 0}, {false, true, false}},
        {"back to back 9-10, 10-11", {{540, 600}, {600, 660}}, {0, 0}, {true, true}},
    };
    for (const auto& c : cases) {
        PlacedDays v(d, d);
        std::vector<CQelPAppointment*> apps;
        for (const auto& span : c.spans)
            apps.push_back(
                v.Add(d + COleDateTimeSpan(0, 0, span.first, 0), d + COleDateTimeSpan(0, 0, span.second, 0)));
        v.Layout();
        const CRect col = v.Column(0);
        int columns = 1;
        for (int k : c.column) columns = std::max(columns, k + 1);
        const int w = col.Width() / columns;
        for (size_t i = 0; i < apps.size(); i++) {
            const CRect r = apps[i]->GetRectDraw(d);
            EXPECT_EQ(col.left + c.column[i] * w, r.left) << c.name << " #" << i;
            // Stopped 3 pixels (the duration strip's gap) before the next
            // column, or widened over the free columns to the day's edge.
            const int right = c.widened[i] ? col.right - 6 : col.left + (c.column[i] + 1) * w - 3;
            EXPECT_EQ(right, r.right) << c.name << " #" << i;
        }
    }
}

TEST(PlannerDayViewPlacement, AllDayAppointmentsStackFirstFitInTheAllDayArea) {
    PlacedDays v(At(2024, 3, 5), At(2024, 3, 7));
    CQelPAppointment* x = v.Add(At(2024, 3, 5), At(2024, 3, 5), TRUE);
    CQelPAppointment* y = v.Add(At(2024, 3, 5), At(2024, 3, 6), TRUE);
    CQelPAppointment* z = v.Add(At(2024, 3, 7), At(2024, 3, 7), TRUE);
    CQelPAppointment* multi = v.Add(At(2024, 3, 6, 10), At(2024, 3, 7, 12));  // timed, over a day
    v.Layout();
    EXPECT_EQ(2, v.day->GetAllDayRowCount()) << "at most two on any one day";
    const int top = v.day->GetHeaderHeight() + 1;
    const int pitch = v.H() + 2;
    // The storage's order decides who comes first; find each one's row.
    auto rowOf = [&](CQelPAppointment* pApp, const COleDateTime& date) {
        const CRect r = pApp->GetRectDraw(date);
        EXPECT_EQ(v.H(), r.Height());
        EXPECT_EQ(0, (r.top - top) % pitch) << "rows " << pitch << " pixels apart";
        return (r.top - top) / pitch;
    };
    const int rx = rowOf(x, At(2024, 3, 5)), ry = rowOf(y, At(2024, 3, 5)), rz = rowOf(z, At(2024, 3, 7));
    const int rm = rowOf(multi, At(2024, 3, 6));
    EXPECT_NE(rx, ry) << "x and y share Tuesday";
    EXPECT_NE(ry, rm) << "y and the multi-day one share Wednesday";
    EXPECT_NE(rz, rm) << "z and the multi-day one share Thursday";
    // First fit: four appointments in order need at most three rows here.
    EXPECT_LE(std::max({rx, ry, rz, rm}), 2);
    EXPECT_EQ(0, std::min({rx, ry, rz, rm}));
    // One piece spans the days of y, from Tuesday's left to Wednesday's right.
    const CRect piece = y->GetRectDraw(At(2024, 3, 5));
    EXPECT_EQ(v.Column(0).left, piece.left);
    EXPECT_EQ(v.Column(1).right, piece.right);
    // The multi-day timed one never enters the grid.
    EXPECT_LT(multi->GetRectDraw(At(2024, 3, 6)).bottom, v.Column(1).top);
    EXPECT_TRUE(multi->IsVisibleDraw(At(2024, 3, 6)));
}

TEST(PlannerDayViewPlacement, HiddenAppointmentsGiveOneUpAndOneDownIconInTheTimeBar) {
    PlacedDays v(At(2024, 3, 5), At(2024, 3, 6), 260);
    v.p.ctrl.SetImageSize(CSize(10, 10));
    v.Add(At(2024, 3, 5, 22), At(2024, 3, 5, 23));
    v.Add(At(2024, 3, 6, 23), At(2024, 3, 6, 23, 30));
    v.Layout();
    const int page = v.day->GetRect().Height() / v.H();
    ASSERT_LT(page, 22) << "22:00 lies below the shown rows";
    ASSERT_EQ(1, (int)v.day->GetDownRects().GetSize()) << "one for both days";
    EXPECT_EQ(0, (int)v.day->GetUpRects().GetSize());
    const CRect icon = v.day->GetDownRects()[0];
    EXPECT_EQ(v.day->GetTimeBarRect().right, icon.right);
    EXPECT_EQ(v.day->GetTimeBarRect().bottom - 10 - 1, icon.top);
    EXPECT_EQ(CSize(10, 10), icon.Size());

    // At every day's edge with the flag.
    v.p.ctrl.SetDrawFlags(QelPlannerDrawIconsInEveryDay);
    v.Layout();
    ASSERT_EQ(2, (int)v.day->GetDownRects().GetSize());
    EXPECT_EQ(v.Column(0).right, v.day->GetDownRects()[0].right);
    EXPECT_EQ(v.Column(1).right, v.day->GetDownRects()[1].right);
    EXPECT_EQ(v.Column(1).bottom - 10 - 1, v.day->GetDownRects()[1].top);
}

// The all-day area's icons and the grid's up icon sit in the time bar column:
// up just below the top of their area, down just above its bottom. Scrolling
// the all-day area moves its rows up by whole rows of row height + 2. With
// the flags they go to every day's edge, centred in a row.
TEST(PlannerDayViewPlacement, EachAreaShowsItsIconsAtItsOwnEdges) {
    PlacedDays v(At(2024, 3, 5), At(2024, 3, 6), 260);
    v.p.ctrl.SetImageSize(CSize(10, 10));
    std::vector<CQelPAppointment*> allDay;
    for (int i = 0; i < 10; i++) allDay.push_back(v.Add(At(2024, 3, 5), At(2024, 3, 5), TRUE));
    v.Add(At(2024, 3, 5, 1), At(2024, 3, 5, 2));
    v.Layout();
    CQelPPlannerViewDay* pDay = v.day;
    CScrollBar* pHeaderBar = v.p.ctrl.GetHeaderScrollBarCtrl(SB_VERT);
    ASSERT_NE(nullptr, pHeaderBar);
    SCROLLINFO si = {sizeof(si), SIF_ALL};
    ASSERT_TRUE(pHeaderBar->GetScrollInfo(&si, SIF_ALL));
    ASSERT_EQ(9, si.nMax) << "rows 0 to 9";
    ASSERT_LT((int)si.nPage, 10) << "the all-day area shows fewer rows than it has";
    ASSERT_TRUE(pDay->OnVScroll(SB_BOTTOM, 0, NULL));  // the grid: 01:00 goes out above
    const int header = pDay->GetHeaderHeight();
    const int band = pDay->GetAllDayAreaHeight();
    const CRect bar = pDay->GetTimeBarRect();

    ASSERT_EQ(1, (int)pDay->GetUpRects().GetSize());
    EXPECT_EQ(CRect(bar.right - 10, bar.top + header + band + 1, bar.right, bar.top + header + band + 11),
              pDay->GetUpRects()[0]);
    EXPECT_EQ(0, (int)pDay->GetDownRects().GetSize());
    EXPECT_EQ(0, (int)pDay->GetAllDayUpRects().GetSize());
    ASSERT_EQ(1, (int)pDay->GetAllDayDownRects().GetSize());
    EXPECT_EQ(CRect(bar.right - 10, bar.top + header + band - 11, bar.right, bar.top + header + band - 1),
              pDay->GetAllDayDownRects()[0]);

    // The all-day area scrolled to its end: the rows move up, the first ones
    // are hidden above.
    std::vector<int> tops;
    for (CQelPAppointment* pApp : allDay) tops.push_back(pApp->GetRectDraw(At(2024, 3, 5)).top);
    const int firstTop = *std::min_element(tops.begin(), tops.end());
    EXPECT_EQ(header + 1, firstTop);
    ASSERT_TRUE(pDay->OnVScroll(SB_BOTTOM, 0, pHeaderBar));
    ASSERT_TRUE(pHeaderBar->GetScrollInfo(&si, SIF_ALL));
    const int scrolled = si.nPos;
    EXPECT_EQ(10 - (int)si.nPage, scrolled);
    ASSERT_GT(scrolled, 0);
    for (size_t i = 0; i < allDay.size(); i++)
        EXPECT_EQ(tops[i] - scrolled * (v.H() + 2), allDay[i]->GetRectDraw(At(2024, 3, 5)).top) << i;
    ASSERT_EQ(1, (int)pDay->GetAllDayUpRects().GetSize());
    EXPECT_EQ(CRect(bar.right - 10, bar.top + header + 1, bar.right, bar.top + header + 11),
              pDay->GetAllDayUpRects()[0]);

    // At the day's edge, centred in a row.
    v.p.ctrl.SetDrawFlags(QelPlannerDrawIconsInEveryDay | QelPlannerDrawIconsCentred);
    v.Layout();
    const int dy = (v.H() - 10) / 2;
    const CRect col = v.Column(0);
    ASSERT_EQ(1, (int)pDay->GetUpRects().GetSize());
    EXPECT_EQ(CRect(col.right - 10, col.top + dy, col.right, col.top + dy + 10), pDay->GetUpRects()[0]);
    ASSERT_EQ(1, (int)pDay->GetAllDayUpRects().GetSize());
    EXPECT_EQ(CRect(col.right - 10, col.top - band + dy, col.right, col.top - band + dy + 10),
              pDay->GetAllDayUpRects()[0]);
}

// An appointment squeezed out of a crowded day is neither drawn nor reported
// by a down icon: scrolling down would not show it.
TEST(PlannerDayViewPlacement, AnAppointmentSqueezedOutOfACrowdedDayHasNoIcon) {
    PlacedDays v(At(2024, 3, 5), At(2024, 3, 5), 900, 160);
    v.p.ctrl.SetImageSize(CSize(8, 8));
    std::vector<CQelPAppointment*> apps;
    for (int i = 0; i < 40; i++) apps.push_back(v.Add(At(2024, 3, 5, 10), At(2024, 3, 5, 11)));
    v.Layout();
    const COleDateTime d = At(2024, 3, 5);
    int squeezed = 0;
    for (CQelPAppointment* pApp : apps)
        if (pApp->GetRectDraw(d).Width() <= 0) squeezed++;
    ASSERT_GT(squeezed, 0) << "the day is too narrow for forty columns";
    for (CQelPAppointment* pApp : apps) {
        if (pApp->GetRectDraw(d).Width() <= 0) {
            EXPECT_FALSE(pApp->IsVisibleDraw(d));
        }
    }
    EXPECT_EQ(0, (int)v.day->GetDownRects().GetSize());
    EXPECT_EQ(0, (int)v.day->GetUpRects().GetSize());
}

TEST(PlannerDayViewPlacement, NoAppointmentsLeaveTheIconsEmpty) {
    PlacedDays v(At(2024, 3, 5), At(2024, 3, 6), 260);
    v.p.ctrl.SetImageSize(CSize(10, 10));
    CQelPAppointment* pApp = v.Add(At(2024, 3, 5, 22), At(2024, 3, 5, 23));
    v.Layout();
    ASSERT_EQ(1, (int)v.day->GetDownRects().GetSize());
    v.p.ctrl.RemoveAllAppointments(FALSE);
    (void)pApp;
    v.Layout();
    EXPECT_EQ(0, (int)v.day->GetDownRects().GetSize());
    EXPECT_EQ(0, (int)v.day->GetAllDayDownRects().GetSize());
}

// Placing the icons of a day answers whether they went to the day's own
// edges (draw flag 0x2000), for the time grid and the all-day area alike.
TEST(PlannerDayViewPlacement, PlacingIconsAnswersWhetherTheyGoAtTheDaysEdges) {
    PlacedDays v(At(2024, 3, 5), At(2024, 3, 6));
    v.p.ctrl.SetImageSize(CSize(10, 10));
    const CRect day = v.Column(0);
    for (DWORD flags : {DWORD(0), QelPlannerDrawIconsInEveryDay}) {
        v.p.ctrl.SetDrawFlags(flags);
        const BOOL bEdges = flags != 0;
        EXPECT_EQ(bEdges, v.day->AddUpDownRect(QelPlannerHiddenAbove | QelPlannerHiddenBelow, day)) << flags;
        EXPECT_EQ(bEdges, v.day->AddAllDayUpDownRect(QelPlannerHiddenAbove, day)) << flags;
    }
}
