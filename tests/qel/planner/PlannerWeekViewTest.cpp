// The week view of a real planner (under 0x0809, Monday first; the clock on
// Tuesday 5 March 2024): its scroll counter of weeks, which starts again from
// the middle at either end, the keys that move between days and columns, the
// lines of appointments with a down icon where they do not fit, the caption
// hit, and the captions it paints.
#include <afxdisp.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPPlannerViewWeek.h"
#include "DibCanvas.h"
#include "HeldKeys.h"
#include "MessagePump.h"
#include "PlannerTestRealViews.h"
#include "RecordingVisualManager.h"

namespace {

// A real planner showing the week view of 4 to 10 March 2024.
struct WeekPlanner : RealViewsPlanner {
    explicit WeekPlanner(LCID lcid = 0x0809, int height = 400) : RealViewsPlanner(lcid, FALSE, 500, height) {
        ctrl.SetType(QelPlannerViewWeek, FALSE);
        ctrl.AdjustLayout(FALSE);
    }
    CQelPPlannerViewWeek& Week() { return *static_cast<CQelPPlannerViewWeek*>(ctrl.GetCurrentView()); }
    void Key(UINT key) { Week().OnKeyDown(key, 1, 0); }
    std::string SelectionText() {
        return DateText(Week().GetSelectionStart()) + " - " + DateText(Week().GetSelectionEnd());
    }
};

// A week view that can be made to hold an appointment, as a move with the
// mouse does, in a control that makes it.
class HoldingWeekView : public CQelPPlannerViewWeek {
public:
    void Hold(CQelPAppointment* pApp) { m_pCapturedApp = pApp; }
};

class HoldingWeekCtrl : public CQelPPlannerManagerCtrl {
public:
    CQelPPlannerView* CreateView(int nType) override {
        if (nType == QelPlannerViewWeek) return new HoldingWeekView;
        return CQelPPlannerManagerCtrl::CreateView(nType);
    }
};

}  // namespace

TEST(PlannerWeekView, TheScrollPositionCountsWeeksFromTheMiddleAndNeverSticks) {
    WeekPlanner p;
    CQelPPlannerViewWeek& week = p.Week();
    ASSERT_EQ(At(2024, 3, 4), week.GetDateStart());
    EXPECT_EQ(25, week.GetScrollOffset());
    EXPECT_EQ(50, week.GetScrollTotal());

    EXPECT_TRUE(week.OnVScroll(SB_THUMBPOSITION, 27, NULL));
    EXPECT_EQ(At(2024, 3, 18), week.GetDateStart());
    EXPECT_EQ(27, week.GetScrollOffset());
    EXPECT_FALSE(week.OnVScroll(SB_THUMBPOSITION, 27, NULL)) << "no move, no answer";

    // To the end of the counter, then a step past it: the week moves on and
    // the counter starts again from its middle.
    EXPECT_TRUE(week.OnVScroll(SB_BOTTOM, 0, NULL));
    EXPECT_EQ(50, week.GetScrollOffset());
    const COleDateTime atEnd = week.GetDateStart();
    EXPECT_EQ(QelAddDays(At(2024, 3, 18), 23 * 7), atEnd);
    EXPECT_TRUE(week.OnVScroll(SB_LINEDOWN, 0, NULL));
    EXPECT_EQ(QelAddDays(atEnd, 7), week.GetDateStart());
    EXPECT_EQ(25, week.GetScrollOffset());
    // A later thumb drag moves by its own distance.
    EXPECT_TRUE(week.OnVScroll(SB_THUMBTRACK, 23, NULL));
    EXPECT_EQ(QelAddDays(atEnd, 7 - 14), week.GetDateStart());
    EXPECT_FALSE(week.OnVScroll(SB_ENDSCROLL, 0, NULL));

    // A drag's auto-scroll does not move the week, and is not offered.
    const COleDateTime before = week.GetDateStart();
    EXPECT_FALSE(week.OnScroll(MAKEWORD(0xFF, SB_LINEDOWN), 0, FALSE));
    EXPECT_FALSE(week.OnScroll(MAKEWORD(0xFF, SB_LINEDOWN), 0, TRUE));
    EXPECT_EQ(before, week.GetDateStart());
}

TEST(PlannerWeekView, ArrowsMoveByDaysAndBetweenTheColumns) {
    const struct {
        COleDateTime from;
        UINT key;
        COleDateTime to;
        COleDateTime weekStart;
    } cases[] = {
        {At(2024, 3, 7), VK_RIGHT, At(2024, 3, 10), At(2024, 3, 4)},   // Thursday: Sunday of the week
        {At(2024, 3, 8), VK_RIGHT, At(2024, 3, 12), At(2024, 3, 11)},  // Friday: Tuesday of the next
        {At(2024, 3, 6), VK_LEFT, At(2024, 3, 2), At(2024, 2, 26)},    // Wednesday: the weekend before
        {At(2024, 3, 4), VK_LEFT, At(2024, 2, 29), At(2024, 2, 26)},   // Monday: Thursday before
        {At(2024, 3, 10), VK_LEFT, At(2024, 3, 6), At(2024, 3, 4)},    // Sunday: Wednesday
        {At(2024, 3, 5), VK_DOWN, At(2024, 3, 6), At(2024, 3, 4)},
        {At(2024, 3, 4), VK_UP, At(2024, 3, 3), At(2024, 2, 26)},
    };
    for (const auto& c : cases) {
        WeekPlanner p;
        p.Week().SetSelection(c.from, c.from, FALSE);
        p.Key(c.key);
        EXPECT_EQ(DateText(c.to) + " - " + DateText(c.to + COleDateTimeSpan(0, 23, 59, 59)), p.SelectionText())
            << DateText(c.from) << " " << c.key;
        EXPECT_EQ(DateText(c.weekStart), DateText(p.Week().GetDateStart())) << DateText(c.from) << " " << c.key;
        EXPECT_EQ(DateText(c.to), DateText(p.Week().GetDate()));
    }
}

TEST(PlannerWeekView, ShiftExtendsTheSelectionAndHomeAndEndReachTheWeeksEnds) {
    WeekPlanner p;
    p.Week().SetSelection(At(2024, 3, 5), At(2024, 3, 5), FALSE);
    {
        HeldKeys shift({VK_SHIFT});
        p.Key(VK_DOWN);
    }
    EXPECT_EQ("2024-03-05 00:00 - 2024-03-06 23:59", p.SelectionText());
    p.Key(VK_END);
    EXPECT_EQ("2024-03-10 00:00 - 2024-03-10 23:59", p.SelectionText());
    p.Key(VK_HOME);
    EXPECT_EQ("2024-03-04 00:00 - 2024-03-04 23:59", p.SelectionText());
    p.Key(VK_NEXT);
    EXPECT_EQ(At(2024, 3, 11), p.Week().GetDateStart());
    EXPECT_EQ("2024-03-11 00:00 - 2024-03-11 23:59", p.SelectionText());
    EXPECT_FALSE(p.Week().OnKeyDown('A', 1, 0));
}

TEST(PlannerWeekView, AppointmentsTakeLinesBelowTheCaptionAndADayTooFullGetsADownIcon) {
    WeekPlanner p(0x0809, 300);
    for (int i = 0; i < 12; i++)
        p.ctrl.AddAppointment(new CQelPAppointment(At(2024, 3, 5, 8 + i), At(2024, 3, 5, 8 + i, 30), L"busy"), FALSE,
                              FALSE);
    CQelPAppointment* pWednesday = new CQelPAppointment(At(2024, 3, 6, 9), At(2024, 3, 6, 10), L"one");
    p.ctrl.AddAppointment(pWednesday, FALSE, FALSE);
    p.ctrl.QueryAppointments();
    p.ctrl.AdjustLayout(FALSE);
    CQelPPlannerViewWeek& week = p.Week();
    const CRect& wednesday = week.GetViewRects()[2];
    const int line = week.GetRowHeight();
    const CRect drawn = pWednesday->GetRectDraw(At(2024, 3, 6));
    EXPECT_EQ(wednesday.top + line + 1, drawn.top);
    EXPECT_EQ(wednesday.left + 1, drawn.left);
    EXPECT_EQ(wednesday.right - 1, drawn.right);
    // Tuesday's twelve do not fit: one down icon at its cell's corner.
    const CRect& tuesday = week.GetViewRects()[1];
    ASSERT_EQ(1, week.GetDownRects().GetSize());
    const CSize icon = p.ctrl.GetImageSize();
    EXPECT_EQ(CRect(tuesday.right - icon.cx, tuesday.bottom - icon.cy, tuesday.right, tuesday.bottom),
              week.GetDownRects()[0]);
    EXPECT_EQ(0, week.GetUpRects().GetSize());
}

TEST(PlannerWeekView, TheCaptionBandOfADayHitsAsADayCaption) {
    WeekPlanner p;
    CQelPPlannerViewWeek& week = p.Week();
    const CRect& thursday = week.GetViewRects()[3];
    EXPECT_EQ(QelPlannerHitDayCaption, week.HitTestArea(CPoint(thursday.CenterPoint().x, thursday.top + 1)));
    EXPECT_EQ(QelPlannerHitClient, week.HitTestArea(CPoint(thursday.CenterPoint().x, thursday.bottom - 2)));
}

TEST(PlannerWeekView, EachDayGetsACellFillACaptionBackgroundAndACaption) {
    RecordingLookScope look;
    WeekPlanner p;
    look.ClearLog();
    DibCanvas canvas(500, 400);
    p.Week().OnPaint(&canvas.cdc(), CRect(0, 0, 500, 400));
    EXPECT_EQ(7, look.Count(QelVMSlot_OnFillPlannerCell));
    EXPECT_EQ(7, look.Count(QelVMSlot_OnFillPlannerCaption));
    EXPECT_EQ(7, look.Count(QelVMSlot_OnDrawPlannerCaptionText));
}

// An all-day appointment over Friday and Saturday lies in two cells (Friday
// in the right column, Saturday above Sunday in the last cell): it keeps a
// piece in each, and both pieces are painted in its colour.
TEST(PlannerWeekView, AnAllDayAppointmentOverTwoCellsIsPaintedInBoth) {
    WeekPlanner p;
    const COLORREF fill = RGB(10, 200, 30);
    CQelPAppointment* pApp = new CQelPAppointment(At(2024, 3, 8), At(2024, 3, 9), L"");
    pApp->SetAllDay(TRUE);
    pApp->SetBackgroundColor(fill);
    p.ctrl.AddAppointment(pApp, FALSE, FALSE);
    p.ctrl.QueryAppointments();
    p.ctrl.AdjustLayout(FALSE);
    DibCanvas canvas(500, 400);
    p.Week().OnPaint(&canvas.cdc(), CRect(0, 0, 500, 400));
    for (const COleDateTime& day : {At(2024, 3, 8), At(2024, 3, 9)}) {
        const CRect piece = pApp->GetRectDraw(day);
        ASSERT_FALSE(piece.IsRectEmpty()) << DateText(day);
        EXPECT_TRUE(pApp->IsVisibleDraw(day)) << DateText(day);
        EXPECT_GT(canvas.Count(fill, piece), piece.Width() * piece.Height() / 2) << DateText(day);
    }
}

// Two columns of three cells: the left column to half the width, the right
// from one pixel past it; each cell a third high and the next a third plus a
// pixel lower, the last of a column to the bottom; the cell that reaches
// Saturday holds Saturday above Sunday, split at its half.
TEST(PlannerWeekView, SixCellsInTwoColumnsWithTheWeekendSharingOne) {
    // A locale whose week starts on Saturday (the locale counts Monday as 0).
    LCID saturdayFirst = 0;
    for (LCID lcid : {0x0C01u, 0x0401u, 0x1401u, 0x3801u, 0x0429u}) {
        wchar_t first[4] = {};
        if (::GetLocaleInfoW(lcid, LOCALE_IFIRSTDAYOFWEEK, first, 4) != 0 && first[0] == L'5') {
            saturdayFirst = lcid;
            break;
        }
    }
    ASSERT_NE(0u, saturdayFirst) << "no locale of the system starts its week on Saturday";
    const struct {
        LCID lcid;
        int sharedCell;  // the cell of Saturday and Sunday
        COleDateTime start;
    } cases[] = {
        {0x0809, 5, At(2024, 3, 4)},         // Monday first: the last cell of the right column
        {0x0409, 5, At(2024, 3, 4)},         // Sunday first: shown from Monday as well
        {saturdayFirst, 0, At(2024, 3, 2)},  // Saturday first: the first cell
    };
    for (const auto& c : cases) {
        WeekPlanner p(c.lcid);
        CQelPPlannerViewWeek& week = p.Week();
        week.SetDate(At(2024, 3, 5));
        p.ctrl.AdjustLayout(FALSE);
        EXPECT_EQ(DateText(c.start), DateText(week.GetDateStart())) << std::hex << c.lcid;
        const CRect view = week.GetRect();
        const int half = view.Width() / 2, third = view.Height() / 3;
        std::vector<CRect> expected;
        for (int i = 0; i < 6; i++) {
            const int row = i % 3;
            CRect cell(i < 3 ? view.left : view.left + half + 1, view.top + row * (third + 1),
                       i < 3 ? view.left + half : view.right, view.top + row * (third + 1) + third);
            if (row == 2) cell.bottom = view.bottom;
            if (i == c.sharedCell) {
                const int middle = cell.top + cell.Height() / 2;
                expected.push_back(CRect(cell.left, cell.top, cell.right, middle));
                expected.push_back(CRect(cell.left, middle + 1, cell.right, cell.bottom));
            } else {
                expected.push_back(cell);
            }
        }
        ASSERT_EQ(7, (int)week.GetViewRects().GetSize()) << std::hex << c.lcid;
        for (int d = 0; d < 7; d++)
            EXPECT_EQ(expected[d], week.GetViewRects()[d]) << std::hex << c.lcid << " day " << d;
    }
}

// The grid: a line down the right edge of the first cell and a line above
// every day that does not start at the top, in the look's separator colour.
TEST(PlannerWeekView, GridLinesRunBesideTheFirstColumnAndAboveEveryLowerDay) {
    const COLORREF separator = RGB(0, 120, 240);
    RecordingLookScope look;
    look.Set<COLORREF>(QelVMSlot_GetPlannerSeparatorColor, separator);
    WeekPlanner p;
    CQelPPlannerViewWeek& week = p.Week();
    DibCanvas canvas(500, 400);
    const CRect view = week.GetRect();
    week.OnDrawClient(&canvas.cdc(), view);
    const CRect& monday = week.GetViewRects()[0];
    EXPECT_EQ(separator, canvas.Pixel(monday.right, view.top + 5));
    EXPECT_EQ(separator, canvas.Pixel(monday.right, view.bottom - 5));
    for (int d = 0; d < 7; d++) {
        const CRect& day = week.GetViewRects()[d];
        const int x = day.CenterPoint().x;
        if (day.top == view.top)
            EXPECT_NE(separator, canvas.Pixel(x, day.top)) << d;
        else
            EXPECT_EQ(separator, canvas.Pixel(x, day.top - 1)) << d;
    }
}

// Turning clock faces on or off lays the appointments out again; setting the
// value the view already has does not.
TEST(PlannerWeekView, OnlyAChangedTimeStyleLaysTheViewOutAgain) {
    WeekPlanner p;
    CQelPAppointment* pApp = new CQelPAppointment(At(2024, 3, 6, 9), At(2024, 3, 6, 10), L"one");
    p.ctrl.AddAppointment(pApp, FALSE, FALSE);
    p.ctrl.QueryAppointments();
    p.ctrl.AdjustLayout(FALSE);
    const CRect placed = pApp->GetRectDraw(At(2024, 3, 6));
    ASSERT_FALSE(placed.IsRectEmpty());
    CQelPPlannerViewWeek& week = p.Week();
    const CRect moved(1, 2, 3, 4);
    pApp->SetRectDraw(moved, At(2024, 3, 6));
    week.SetDrawTimeAsIcons(week.IsDrawTimeAsIcons());
    EXPECT_EQ(moved, pApp->GetRectDraw(At(2024, 3, 6))) << "the same value";
    week.SetDrawTimeAsIcons(!week.IsDrawTimeAsIcons());
    EXPECT_EQ(placed, pApp->GetRectDraw(At(2024, 3, 6))) << "a new value";
    pApp->SetRectDraw(moved, At(2024, 3, 6));
    week.SetDrawTimeFinish(!week.IsDrawTimeFinish());
    EXPECT_EQ(placed, pApp->GetRectDraw(At(2024, 3, 6))) << "the finish time turned off";
}

TEST(PlannerWeekView, CaptionFormatsFollowTheLocalesOrderOrAreInTwoParts) {
    const struct {
        LCID lcid;
        DWORD flags;
        std::vector<CString> formats;
    } cases[] = {
        {0x0809, 0x0, {L"dddd d MMMM", L"dddd d MMM", L"ddd d MMM", L"ddd d"}},
        {0x0409, 0x0, {L"dddd MMMM d", L"dddd MMM d", L"ddd MMM d", L"ddd d"}},
        {0x0409, 0x800, {L"d\ndddd", L"d\nddd", L"d"}},
    };
    for (const auto& c : cases) {
        WeekPlanner p(c.lcid);
        p.ctrl.SetDrawFlags(c.flags);
        CStringArray formats;
        formats.Add(L"left over");
        p.Week().GetCaptionFormatStrings(formats);
        ASSERT_EQ(c.formats.size(), (size_t)formats.GetSize()) << std::hex << c.lcid << " " << c.flags;
        for (size_t i = 0; i < c.formats.size(); i++)
            EXPECT_EQ(c.formats[i], formats[(INT_PTR)i]) << std::hex << c.lcid << " " << c.flags;
    }
}

// A key while an appointment is held with the mouse only cancels the hold
// (the selection stays); a key while an appointment is edited in place and
// none is held moves the selection as any key does.
TEST(PlannerWeekView, AKeyWhileAnAppointmentIsHeldOnlyCancelsTheHold) {
    PlannerLocaleScope locale(0x0809);
    ViewsTestClock clock;
    PlannerTestOwner owner;
    HoldingWeekCtrl ctrl;
    ctrl.SetShowScrollBars(FALSE);
    ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &owner, 1));
    ctrl.SetType(QelPlannerViewWeek, FALSE);
    ctrl.AdjustLayout(FALSE);
    auto* pWeek = static_cast<HoldingWeekView*>(ctrl.GetCurrentView());
    CQelPAppointment* pApp = new CQelPAppointment(At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"held");
    ctrl.AddAppointment(pApp, FALSE, FALSE);
    pWeek->SetSelection(At(2024, 3, 5), At(2024, 3, 5), FALSE);
    {
        MessageRecorder cancels(ctrl.GetSafeHwnd());
        pWeek->Hold(pApp);
        EXPECT_TRUE(pWeek->OnKeyDown(VK_DOWN, 1, 0));
        EXPECT_EQ(DateText(At(2024, 3, 5)), DateText(pWeek->GetSelectionStart())) << "the selection stays";
        EXPECT_EQ(1, cancels.Count(WM_CANCELMODE));
        pWeek->Hold(NULL);
    }
    CWnd editor;
    ASSERT_TRUE(editor.Create(L"EDIT", L"held", WS_CHILD, CRect(0, 0, 50, 20), &ctrl, QelAppointmentEditID));
    EXPECT_TRUE(pWeek->OnKeyDown(VK_DOWN, 1, 0));
    EXPECT_EQ(DateText(At(2024, 3, 6)), DateText(pWeek->GetSelectionStart())) << "an edit alone is no hold";
    editor.DestroyWindow();
}

// The day cells answer the first day of the week they were laid out from:
// the locale's, with Sunday taken as Monday.
TEST(PlannerWeekView, TheCellsAnswerTheFirstDayOfTheWeekTheyUsed) {
    const struct {
        LCID lcid;
        int first;
    } cases[] = {{0x0809, 1}, {0x0409, 1}, {0x0C01, 6}};
    for (const auto& c : cases) {
        WeekPlanner p(c.lcid);
        EXPECT_EQ(c.first, p.Week().AdjustRects()) << std::hex << c.lcid;
        EXPECT_EQ(7, (int)p.Week().GetViewRects().GetSize()) << std::hex << c.lcid;
    }
}
