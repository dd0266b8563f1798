// The month view's scrolling and keys (under 0x0809, Monday first; the clock
// on Tuesday 5 March 2024, so the view shows 26 February to 31 March): the
// counter of weeks, pages of five weeks, arrows that scroll a week at the
// grid's edges, and a key that only cancels while an appointment is edited in
// place.
#include <afxdisp.h>

#include <gtest/gtest.h>

#include "CQelPAppointment.h"
#include "CQelPPlannerViewMonth.h"
#include "MessagePump.h"
#include "PlannerTestRealViews.h"

namespace {

// A month view that can be made to hold an appointment, as a move with the
// mouse does.
class HoldingMonthView : public CQelPPlannerViewMonth {
public:
    void Hold(CQelPAppointment* pApp) { m_pCapturedApp = pApp; }
};

class HoldingMonthCtrl : public CQelPPlannerManagerCtrl {
public:
    CQelPPlannerView* CreateView(int nType) override {
        if (nType == QelPlannerViewMonth) return new HoldingMonthView;
        return CQelPPlannerManagerCtrl::CreateView(nType);
    }
};

// A real planner showing the month view.
struct MonthPlanner : RealViewsPlanner {
    MonthPlanner() {
        ctrl.SetType(QelPlannerViewMonth, FALSE);
        ctrl.AdjustLayout(FALSE);
    }
    CQelPPlannerViewMonth& Month() { return *static_cast<CQelPPlannerViewMonth*>(ctrl.GetCurrentView()); }
    std::string SelectionText() {
        return DateText(Month().GetSelectionStart()) + " - " + DateText(Month().GetSelectionEnd());
    }
};

}  // namespace

TEST(PlannerMonthViewKeys, TheScrollPositionCountsWeeksAndAPageIsFiveWeeks) {
    MonthPlanner p;
    CQelPPlannerViewMonth& month = p.Month();
    ASSERT_EQ(At(2024, 2, 26), month.GetDateStart());
    EXPECT_EQ(125, month.GetScrollOffset());
    EXPECT_EQ(250, month.GetScrollTotal());
    month.SetSelection(At(2024, 3, 5), At(2024, 3, 7), FALSE);
    month.OnKeyDown(VK_NEXT, 1, 0);
    EXPECT_EQ(130, month.GetScrollOffset());
    EXPECT_EQ(At(2024, 4, 1), month.GetDateStart());
    EXPECT_EQ(35, month.GetViewDuration());
    EXPECT_EQ(DateText(At(2024, 4, 9)), DateText(month.GetDate()));
    EXPECT_EQ("2024-04-09 00:00 - 2024-04-09 23:59", p.SelectionText()) << "the selection shrinks to the date";
    // A step past the counter's end still moves, and starts it again from the
    // middle. Fault avoided: a counter run past the bar's range no longer
    // matched the thumb, and a later drag of the thumb jumped by the weeks it
    // had run past.
    month.OnVScroll(SB_BOTTOM, 0, NULL);
    const COleDateTime atEnd = month.GetDateStart();
    month.OnVScroll(SB_PAGEDOWN, 0, NULL);
    EXPECT_EQ(QelAddDays(atEnd, 35), month.GetDateStart());
    EXPECT_EQ(125, month.GetScrollOffset());
    EXPECT_FALSE(month.OnScroll(MAKEWORD(0xFF, SB_LINEDOWN), 0, TRUE)) << "no scrolling under a drag";
}

TEST(PlannerMonthViewKeys, ArrowsMoveADayOrAWeekAndScrollAWeekAtTheGridsEdges) {
    const struct {
        COleDateTime from;
        UINT key;
        COleDateTime to;
        COleDateTime start;
    } cases[] = {
        {At(2024, 2, 26), VK_LEFT, At(2024, 2, 25), At(2024, 2, 19)},  // the first cell: a week up
        {At(2024, 3, 5), VK_RIGHT, At(2024, 3, 6), At(2024, 2, 26)},
        {At(2024, 3, 5), VK_UP, At(2024, 2, 27), At(2024, 2, 26)},
        {At(2024, 3, 27), VK_DOWN, At(2024, 4, 3), At(2024, 3, 4)},  // past the last row: a week down
    };
    for (const auto& c : cases) {
        MonthPlanner p;
        p.Month().SetSelection(c.from, c.from, FALSE);
        EXPECT_TRUE(p.Month().OnKeyDown(c.key, 1, 0));
        EXPECT_EQ(DateText(c.to) + " - " + DateText(c.to + COleDateTimeSpan(0, 23, 59, 59)), p.SelectionText())
            << DateText(c.from) << " " << c.key;
        EXPECT_EQ(DateText(c.start), DateText(p.Month().GetDateStart())) << DateText(c.from) << " " << c.key;
        EXPECT_EQ(35, p.Month().GetViewDuration()) << "the grid keeps its five weeks";
    }
}

TEST(PlannerMonthViewKeys, HomeAndEndReachTheEndsOfTheDatesWeek) {
    MonthPlanner p;
    p.Month().SetDate(At(2024, 3, 13));
    p.Month().OnKeyDown(VK_END, 1, 0);
    EXPECT_EQ("2024-03-17 00:00 - 2024-03-17 23:59", p.SelectionText());
    p.Month().OnKeyDown(VK_HOME, 1, 0);
    EXPECT_EQ("2024-03-11 00:00 - 2024-03-11 23:59", p.SelectionText());
    EXPECT_FALSE(p.Month().OnKeyDown('A', 1, 0));
}

// A key while an appointment is edited in place only cancels the edit (the
// selection stays); a key while an appointment is only held with the mouse
// moves the selection as any key does.
TEST(PlannerMonthViewKeys, AKeyWhileAnAppointmentIsEditedInPlaceOnlyCancelsTheEdit) {
    PlannerLocaleScope locale(0x0809);
    ViewsTestClock clock;
    PlannerTestOwner owner;
    HoldingMonthCtrl ctrl;
    ctrl.SetShowScrollBars(FALSE);
    ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &owner, 1));
    ctrl.SetType(QelPlannerViewMonth, FALSE);
    ctrl.AdjustLayout(FALSE);
    auto* pMonth = static_cast<HoldingMonthView*>(ctrl.GetCurrentView());
    CQelPAppointment* pApp = new CQelPAppointment(At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"held");
    ctrl.AddAppointment(pApp, FALSE, FALSE);
    pMonth->SetSelection(At(2024, 3, 5), At(2024, 3, 5), FALSE);
    {
        CWnd editor;
        ASSERT_TRUE(editor.Create(L"EDIT", L"held", WS_CHILD, CRect(0, 0, 50, 20), &ctrl, QelAppointmentEditID));
        MessageRecorder cancels(ctrl.GetSafeHwnd());
        EXPECT_TRUE(pMonth->OnKeyDown(VK_RIGHT, 1, 0));
        EXPECT_EQ(DateText(At(2024, 3, 5)), DateText(pMonth->GetSelectionStart())) << "the selection stays";
        EXPECT_EQ(1, cancels.Count(WM_CANCELMODE));
        if (editor.GetSafeHwnd() != NULL) editor.DestroyWindow();
    }
    pMonth->Hold(pApp);
    EXPECT_TRUE(pMonth->OnKeyDown(VK_RIGHT, 1, 0));
    EXPECT_EQ(DateText(At(2024, 3, 6)), DateText(pMonth->GetSelectionStart())) << "a hold alone is no edit";
    pMonth->Hold(NULL);
}
