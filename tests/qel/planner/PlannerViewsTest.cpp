// The date model of the planner's five views as the control makes them: the
// range each view shows for a date or an interval, the selection rules, the
// activation, the day cells, the resource columns of the multi-resource
// view, and the view classes the control insists on.
#include <afxdisp.h>

#include <gtest/gtest.h>

#include "CQelPAppointmentMultiStorage.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerViewDay.h"
#include "CQelPPlannerViewMonth.h"
#include "CQelPPlannerViewMulti.h"
#include "CQelPPlannerViewWeek.h"
#include "CQelPPlannerViewWorkWeek.h"
#include "MessagePump.h"
#include "PlannerLocaleScope.h"
#include "PlannerTestDates.h"
#include "PlannerTestOwner.h"
#include "PlannerTestRealViews.h"
#include "QelPlannerClock.h"
#include "QelRegisteredMessages.h"

namespace {

// A control whose view of one type is of a class it does not accept.
class WrongViewCtrl : public CQelPPlannerManagerCtrl {
public:
    explicit WrongViewCtrl(bool none) : none_(none) {}
    CQelPPlannerView* CreateView(int nType) override {
        if (nType != QelPlannerViewMonth) return CQelPPlannerManagerCtrl::CreateView(nType);
        return none_ ? NULL : new CQelPPlannerViewWeek;
    }

private:
    bool none_;
};

const COleDateTimeSpan kLast(0, 23, 59, 59);

}  // namespace

TEST(PlannerViews, TheControlMakesTheFiveViewsAndNamesThem) {
    RealViewsPlanner p;
    ASSERT_TRUE(p.created);
    const struct {
        int type;
        CRuntimeClass* cls;
        const wchar_t* name;
    } cases[] = {
        {0, RUNTIME_CLASS(CQelPPlannerViewDay), L"Day View"},
        {1, RUNTIME_CLASS(CQelPPlannerViewWorkWeek), L"Work Week View"},
        {2, RUNTIME_CLASS(CQelPPlannerViewWeek), L"Week View"},
        {3, RUNTIME_CLASS(CQelPPlannerViewMonth), L"Month View"},
        {4, RUNTIME_CLASS(CQelPPlannerViewMulti), L"Day View"},  // no resource is current
    };
    for (const auto& c : cases) {
        ASSERT_NE(nullptr, p.ctrl.GetView(c.type));
        EXPECT_EQ(c.cls, p.ctrl.GetView(c.type)->GetRuntimeClass()) << c.type;
        EXPECT_EQ(CString(c.name), p.ctrl.GetView(c.type)->GetAccName()) << c.type;
    }
    EXPECT_EQ(nullptr, p.ctrl.GetView(5));
    EXPECT_EQ(nullptr, p.ctrl.CreateView(5));
}

TEST(PlannerViews, AViewOfAnotherClassOrNoneFailsCreation) {
    for (bool none : {false, true}) {
        PopupHost host;
        WrongViewCtrl ctrl(none);
        EXPECT_FALSE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 1)) << none;
        EXPECT_EQ(nullptr, ctrl.GetSafeHwnd());
    }
}

TEST(PlannerViews, TheDayViewStartsOnTodaysFirstWorkingRow) {
    RealViewsPlanner p;
    EXPECT_EQ(DateText(At(2024, 3, 5)), DateText(p.ctrl.GetDateStart()));
    EXPECT_EQ(At(2024, 3, 5) + kLast, p.ctrl.GetDateEnd());
    EXPECT_EQ(1, p.ctrl.GetViewDuration());
    EXPECT_EQ(At(2024, 3, 5, 9), p.ctrl.GetSelectionStart());
}

TEST(PlannerViews, TheDayViewKeepsItsNumberOfDays) {
    RealViewsPlanner p;
    CQelPPlannerView* pView = p.View();
    pView->SetDateInterval(At(2024, 3, 4, 10), At(2024, 3, 6, 8));
    EXPECT_EQ(At(2024, 3, 4), pView->GetDateStart());
    EXPECT_EQ(At(2024, 3, 6) + kLast, pView->GetDateEnd());
    pView->SetDate(At(2024, 3, 11, 15));
    EXPECT_EQ(At(2024, 3, 11), pView->GetDateStart());
    EXPECT_EQ(At(2024, 3, 13) + kLast, pView->GetDateEnd());
    EXPECT_EQ(3, pView->GetViewDuration());
    EXPECT_EQ(3, (int)pView->GetViewRects().GetSize());
    // The range moves a day at a time.
    CQelPPlannerViewDay* pDay = DYNAMIC_DOWNCAST(CQelPPlannerViewDay, pView);
    ASSERT_NE(nullptr, pDay);
    EXPECT_EQ(At(2024, 3, 12), pDay->GetNextDate());
    EXPECT_EQ(At(2024, 3, 10), pDay->GetPrevDate());
}

TEST(PlannerViews, TheDayViewSnapsTheSelectionToRows) {
    const struct {
        int scale;
        COleDateTime start, end, wantStart, wantEnd;
    } cases[] = {
        // One row of a 30-minute scale.
        {1, At(2024, 3, 5, 10), At(2024, 3, 5, 10), At(2024, 3, 5, 10), At(2024, 3, 5, 10, 29, 59)},
        // Downward over rows: from the first row's start to the last row's end.
        {1, At(2024, 3, 5, 10, 10), At(2024, 3, 5, 11, 40), At(2024, 3, 5, 10), At(2024, 3, 5, 11, 59, 59)},
        // Upward: the anchor keeps its row's end, the other end starts its row.
        {1, At(2024, 3, 5, 11, 40), At(2024, 3, 5, 10, 10), At(2024, 3, 5, 11, 59, 59), At(2024, 3, 5, 10)},
        // Equal ends are not moved onto a row: the selection is one row long from there.
        {0, At(2024, 3, 5, 14, 20), At(2024, 3, 5, 14, 20), At(2024, 3, 5, 14, 20), At(2024, 3, 5, 15, 19, 59)},
        // A second of 59 ends its row.
        {3, At(2024, 3, 5, 8, 44, 59), At(2024, 3, 5, 8, 10), At(2024, 3, 5, 8, 44, 59), At(2024, 3, 5, 8)},
    };
    for (const auto& c : cases) {
        RealViewsPlanner p;
        p.ctrl.SetTimeScale(c.scale);
        p.View()->SetSelection(c.start, c.end, FALSE);
        EXPECT_EQ(DateText(c.wantStart) + ":" + std::to_string(c.wantStart.GetSecond()),
                  DateText(p.ctrl.GetSelectionStart()) + ":" + std::to_string(p.ctrl.GetSelectionStart().GetSecond()))
            << DateText(c.start) << " scale " << c.scale;
        EXPECT_EQ(DateText(c.wantEnd) + ":" + std::to_string(c.wantEnd.GetSecond()),
                  DateText(p.ctrl.GetSelectionEnd()) + ":" + std::to_string(p.ctrl.GetSelectionEnd().GetSecond()))
            << DateText(c.start) << " scale " << c.scale;
    }
}

TEST(PlannerViews, TheDayViewKnowsWhichDaysAreWhollySelected) {
    RealViewsPlanner p;
    CQelPPlannerViewDay* pDay = DYNAMIC_DOWNCAST(CQelPPlannerViewDay, p.View());
    ASSERT_NE(nullptr, pDay);
    pDay->SetDateInterval(At(2024, 3, 4), At(2024, 3, 6));
    pDay->SetSelection(At(2024, 3, 4, 12), At(2024, 3, 5, 23, 59, 59), FALSE);
    EXPECT_FALSE(pDay->IsDayFullySelected(0));
    EXPECT_TRUE(pDay->IsDayFullySelected(1));
    EXPECT_FALSE(pDay->IsDayFullySelected(2));
    // The first row of the selection is in it, the moment after it is not.
    EXPECT_TRUE(pDay->IsDateInSelection(At(2024, 3, 4, 12)));
    EXPECT_FALSE(pDay->IsDateInSelection(At(2024, 3, 6)));
}

TEST(PlannerViews, AnInactiveDayViewKeepsItsSelection) {
    CQelPPlannerViewDay view;
    view.SetSelection(At(2024, 3, 5, 10), At(2024, 3, 5, 11), FALSE);
    EXPECT_EQ("empty", DateText(view.GetSelectionStart()));
    EXPECT_EQ("empty", DateText(view.GetSelectionEnd()));
}

TEST(PlannerViews, TheWorkWeekRunsFromMondayForItsLength) {
    const struct {
        int days;
        COleDateTime date, start, end;
    } cases[] = {
        {5, At(2024, 3, 10), At(2024, 3, 4), At(2024, 3, 8) + kLast},  // a Sunday: the week before it
        {7, At(2024, 3, 10), At(2024, 3, 4), At(2024, 3, 10) + kLast},
        {5, At(2024, 3, 6, 13), At(2024, 3, 4), At(2024, 3, 8) + kLast},
    };
    for (const auto& c : cases) {
        RealViewsPlanner p;
        p.ctrl.SetWorkWeekDays(c.days);
        p.ctrl.SetType(QelPlannerViewWorkWeek, FALSE);
        CQelPPlannerView* pView = p.ctrl.GetView(QelPlannerViewWorkWeek);
        pView->SetDate(c.date);
        EXPECT_EQ(DateText(c.start), DateText(pView->GetDateStart())) << c.days << " " << DateText(c.date);
        EXPECT_EQ(c.end, pView->GetDateEnd()) << c.days << " " << DateText(c.date);
        // Whole weeks forward and back, whatever the length.
        CQelPPlannerViewDay* pDay = DYNAMIC_DOWNCAST(CQelPPlannerViewDay, pView);
        EXPECT_EQ(QelAddDays(c.start, 7), pDay->GetNextDate());
        EXPECT_EQ(QelAddDays(c.start, -7), pDay->GetPrevDate());
    }
}

TEST(PlannerViews, TheWorkWeekSelectsTheFirstWorkingRowOfItsMonday) {
    RealViewsPlanner p;
    p.ctrl.SetTimeScale(3);  // rows of 15 minutes
    p.ctrl.SetWorkingHours(8.40, 18.0);
    CQelPPlannerViewWorkWeek view;
    view.OnActivate(&p.ctrl, p.View());  // takes Tuesday 5 March from the day view
    EXPECT_EQ(At(2024, 3, 4), view.GetDateStart());
    EXPECT_EQ(At(2024, 3, 4, 8, 30), view.GetSelectionStart());
    EXPECT_EQ(At(2024, 3, 4, 8, 44, 59), view.GetSelectionEnd());
    view.OnDeactivate(NULL);
}

TEST(PlannerViews, TheWeekViewNeverStartsOnASunday) {
    const struct {
        LCID lcid;
        COleDateTime date, start;
    } cases[] = {
        {0x0409, At(2024, 3, 10), At(2024, 3, 4)},  // Sunday first: Monday to Sunday
        {0x0409, At(2024, 3, 3), At(2024, 2, 26)},
        {0x0809, At(2024, 3, 10), At(2024, 3, 4)},
        {0x0809, At(2024, 3, 4, 18), At(2024, 3, 4)},
    };
    for (const auto& c : cases) {
        RealViewsPlanner p(c.lcid);
        p.ctrl.SetType(QelPlannerViewWeek, FALSE);
        p.View()->SetDate(c.date);
        EXPECT_EQ(DateText(c.start), DateText(p.ctrl.GetDateStart())) << c.lcid << " " << DateText(c.date);
        EXPECT_EQ(QelAddDays(c.start, 6) + kLast, p.ctrl.GetDateEnd());
        EXPECT_EQ(7, (int)p.View()->GetViewRects().GetSize());
    }
}

TEST(PlannerViews, TheWeekViewSelectsWholeDaysAndSharesTheWeekendCell) {
    RealViewsPlanner p;
    p.ctrl.SetType(QelPlannerViewWeek, FALSE);
    CQelPPlannerView* pView = p.View();
    pView->SetSelection(At(2024, 3, 6, 15), At(2024, 3, 4, 9), FALSE);
    EXPECT_EQ(At(2024, 3, 6) + kLast, pView->GetSelectionStart());
    EXPECT_EQ(At(2024, 3, 4), pView->GetSelectionEnd());
    // Monday first: Monday to Wednesday on the left, Thursday, Friday and
    // Saturday above Sunday on the right.
    const CArray<CRect, CRect>& cells = pView->GetViewRects();
    ASSERT_EQ(7, (int)cells.GetSize());
    EXPECT_EQ(cells[0].left, cells[2].left);
    EXPECT_LT(cells[0].right, cells[3].left);
    EXPECT_EQ(cells[3].left, cells[5].left);
    EXPECT_EQ(cells[5].left, cells[6].left);
    EXPECT_EQ(cells[5].bottom + 1, cells[6].top);
    EXPECT_EQ(cells[4].bottom + 1, cells[5].top);  // the next cell starts a pixel below
    // Only the left and right edges can be dragged.
    for (int hit = 11; hit <= 16; hit++)
        EXPECT_EQ(hit == 15 || hit == 16, pView->CanCaptureAppointment(hit) != FALSE) << hit;
    p.ctrl.SetReadOnly(TRUE);
    EXPECT_FALSE(pView->CanCaptureAppointment(15));
}

TEST(PlannerViews, TheMonthViewShowsFiveWeeksFromTheMonthsFirstWeek) {
    const struct {
        LCID lcid;
        BOOL compress;
        COleDateTime start;
    } cases[] = {
        {0x0809, TRUE, At(2024, 2, 26)},
        {0x0409, TRUE, At(2024, 2, 26)},  // compressed: Sunday-first weeks start on Monday
        {0x0809, FALSE, At(2024, 2, 26)},
        {0x0409, FALSE, At(2024, 2, 25)},
    };
    for (const auto& c : cases) {
        RealViewsPlanner p(c.lcid);
        p.ctrl.SetType(QelPlannerViewMonth, FALSE);
        p.View()->SetCompressWeekend(c.compress);
        EXPECT_EQ(DateText(c.start), DateText(p.ctrl.GetDateStart())) << c.lcid << " " << c.compress;
        EXPECT_EQ(35, p.ctrl.GetViewDuration()) << c.lcid;
        EXPECT_EQ(QelAddDays(c.start, 34) + kLast, p.ctrl.GetDateEnd());
        EXPECT_EQ(35, (int)p.View()->GetViewRects().GetSize());
    }
}

TEST(PlannerViews, TheMonthViewShowsWholeWeeksOfAnInterval) {
    const struct {
        COleDateTime start, end;
        int days;
    } cases[] = {
        {At(2024, 3, 4), At(2024, 3, 14), 14},  // 10 days
        {At(2024, 3, 4), At(2024, 4, 23), 42},  // 50 days
        {At(2024, 3, 4), At(2024, 3, 4), 14},   // one day
        {At(2024, 3, 4), At(2024, 4, 8), 35},   // 35 days
        {At(2024, 3, 4), At(2024, 4, 9), 42},   // 36 days
    };
    for (const auto& c : cases) {
        RealViewsPlanner p;
        p.ctrl.SetType(QelPlannerViewMonth, FALSE);
        p.View()->SetDateInterval(c.start, c.end);
        EXPECT_EQ(DateText(c.start), DateText(p.ctrl.GetDateStart())) << DateText(c.end);
        EXPECT_EQ(c.days, p.ctrl.GetViewDuration()) << DateText(c.end);
        EXPECT_EQ(c.days, (int)p.View()->GetViewRects().GetSize());
    }
}

TEST(PlannerViews, TheMonthViewMovesToTheWeekOfADateOutsideIt) {
    RealViewsPlanner p;
    p.ctrl.SetType(QelPlannerViewMonth, FALSE);
    p.View()->SetDate(At(2024, 5, 15));  // a Wednesday
    EXPECT_EQ(At(2024, 5, 13), p.ctrl.GetDateStart());
    EXPECT_EQ(35, p.ctrl.GetViewDuration());
    // A date inside keeps the range.
    p.View()->SetDate(At(2024, 6, 1));
    EXPECT_EQ(At(2024, 5, 13), p.ctrl.GetDateStart());
}

TEST(PlannerViews, TheCompressedMonthHasSixColumnsWithTheWeekendStacked) {
    RealViewsPlanner p;
    p.ctrl.SetType(QelPlannerViewMonth, FALSE);
    const CArray<CRect, CRect>& cells = p.View()->GetViewRects();
    ASSERT_EQ(35, (int)cells.GetSize());
    // Monday first: Saturday (5) over Sunday (6) in the sixth column.
    EXPECT_EQ(cells[4].top, cells[5].top);
    EXPECT_EQ(cells[5].left, cells[6].left);
    EXPECT_EQ(cells[5].bottom + 1, cells[6].top);
    EXPECT_EQ(cells[5].top + (cells[6].bottom - cells[5].top) / 2, cells[5].bottom);
    EXPECT_EQ(cells[7].left, cells[0].left);
    EXPECT_GT(cells[7].top, cells[0].bottom);
    // The last column and the last row reach the view's edges.
    EXPECT_EQ(p.View()->GetRect().right, cells[6].right);
    EXPECT_EQ(p.View()->GetRect().bottom, cells[34].bottom);
    p.View()->SetCompressWeekend(FALSE);
    EXPECT_EQ(cells[5].top, cells[6].top);
    EXPECT_LT(cells[5].right, cells[6].left);
}

TEST(PlannerViews, TheMultiResourceViewSplitsEveryDayByResource) {
    // A window whose days are 301 pixels wide beside the time bar.
    int barWidth = 0;
    {
        RealViewsPlanner measure(0x0809, TRUE, 500);
        measure.ctrl.SetType(QelPlannerViewMulti, FALSE);
        barWidth = measure.View()->GetViewRects()[0].left;
    }
    RealViewsPlanner p(0x0809, TRUE, 301 + barWidth);
    CQelPAppointmentMultiStorage* pStorage = DYNAMIC_DOWNCAST(CQelPAppointmentMultiStorage, p.ctrl.GetStorage());
    ASSERT_NE(nullptr, pStorage);
    for (UINT id : {7u, 3u, 5u}) pStorage->AddResource(id, new CQelPAppointmentStorage, NULL);
    p.ctrl.SetType(QelPlannerViewMulti, FALSE);
    CQelPPlannerViewMulti* pMulti = DYNAMIC_DOWNCAST(CQelPPlannerViewMulti, p.View());
    ASSERT_NE(nullptr, pMulti);
    ASSERT_EQ(3, pMulti->GetResourceCount());
    EXPECT_EQ(3u, pMulti->GetResource(0).m_nID);
    EXPECT_EQ(5u, pMulti->GetResource(1).m_nID);
    EXPECT_EQ(7u, pMulti->GetResource(2).m_nID);
    EXPECT_EQ(1, pMulti->GetResourceIndex(5));
    EXPECT_EQ(-1, pMulti->GetResourceIndex(4));
    ASSERT_EQ(1, (int)pMulti->GetViewRects().GetSize());
    ASSERT_EQ(301, pMulti->GetViewRects()[0].Width());
    const int widths[] = {100, 100, 101};
    for (int k = 0; k < 3; k++) EXPECT_EQ(widths[k], pMulti->GetResource(k).m_DayColumns[0].Width()) << k;
    EXPECT_EQ(pMulti->GetViewRects()[0].right, pMulti->GetResource(2).m_DayColumns[0].right);
}

TEST(PlannerViews, TheCurrentResourceIsReportedOnceWhenItChanges) {
    RealViewsPlanner p(0x0809, TRUE);
    CQelPAppointmentMultiStorage* pStorage = DYNAMIC_DOWNCAST(CQelPAppointmentMultiStorage, p.ctrl.GetStorage());
    for (UINT id : {1u, 2u}) pStorage->AddResource(id, new CQelPAppointmentStorage, NULL);
    p.ctrl.SetType(QelPlannerViewMulti, FALSE);
    CQelPPlannerView* pView = p.View();
    p.owner.notes.clear();
    EXPECT_TRUE(pView->SetCurrentResourceID(2, FALSE, TRUE));
    EXPECT_EQ(2u, pView->GetCurrentResourceID());
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_RESOURCEID_CHANGED));
    EXPECT_TRUE(pView->SetCurrentResourceID(2, FALSE, TRUE));
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_RESOURCEID_CHANGED)) << "the same id again";
    EXPECT_TRUE(pView->SetCurrentResourceID(1, FALSE, FALSE));
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_RESOURCEID_CHANGED)) << "not asked to tell";
}

TEST(PlannerViews, TheResourceColumnsFollowTheStorage) {
    RealViewsPlanner p(0x0809, TRUE);
    CQelPAppointmentMultiStorage* pStorage = DYNAMIC_DOWNCAST(CQelPAppointmentMultiStorage, p.ctrl.GetStorage());
    for (UINT id : {1u, 2u, 3u}) pStorage->AddResource(id, new CQelPAppointmentStorage, NULL);
    p.ctrl.SetType(QelPlannerViewMulti, FALSE);
    CQelPPlannerView* pView = p.View();
    EXPECT_FALSE(pView->UpdateResources()) << "nothing changed";
    pStorage->RemoveResource(2);
    EXPECT_TRUE(pView->UpdateResources());
    EXPECT_FALSE(pView->UpdateResources());
    CQelPPlannerViewMulti* pMulti = DYNAMIC_DOWNCAST(CQelPPlannerViewMulti, pView);
    ASSERT_EQ(2, pMulti->GetResourceCount());
    EXPECT_EQ(3u, pMulti->GetResource(1).m_nID);
}

TEST(PlannerViews, NavigationThroughTheRealViewsUnderBothWeekStarts) {
    const struct {
        LCID lcid;
        COleDateTime start, end;
        int type;
        COleDateTime first;
        int days;
    } cases[] = {
        {0x0809, At(2024, 3, 4), At(2024, 3, 10), QelPlannerViewWeek, At(2024, 3, 4), 7},
        // Sunday first: the week from its Sunday shows in the week view from the Monday.
        {0x0409, At(2024, 3, 3), At(2024, 3, 9), QelPlannerViewWeek, At(2024, 3, 4), 7},
        {0x0809, At(2024, 3, 5), At(2024, 3, 7), QelPlannerViewDay, At(2024, 3, 5), 3},
        // More than a week: the month view, whole weeks from the start's week.
        {0x0809, At(2024, 3, 4), At(2024, 3, 11), QelPlannerViewMonth, At(2024, 3, 4), 14},
        {0x0409, At(2024, 3, 6), At(2024, 3, 20), QelPlannerViewMonth, At(2024, 3, 4), 14},
    };
    for (const auto& c : cases) {
        RealViewsPlanner p(c.lcid);
        p.ctrl.SetDateInterval(c.start, c.end);
        EXPECT_EQ(c.type, p.ctrl.GetType()) << c.lcid << " " << DateText(c.start);
        EXPECT_EQ(DateText(c.first), DateText(p.ctrl.GetDateStart())) << c.lcid << " " << DateText(c.start);
        EXPECT_EQ(c.days, p.ctrl.GetViewDuration()) << c.lcid << " " << DateText(c.start);
    }
}
