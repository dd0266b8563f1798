// The day view's painting: the order of its steps, the working and
// non-working rows with the control's time-cell hook, the selection, the hour
// labels of the time bar on hourly and quarter-hour rows, the duration strip
// of a multi-day appointment, the selected appointments last, and the
// current-time mark, whose ticks follow the clock over the nights the clocks
// change.
#include <afxdisp.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPPlannerManagerView.h"
#include "DibCanvas.h"
#include "PlannerTestDayPaint.h"
#include "PlannerTestRealViews.h"
#include "QelGlobalData.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

CQelPAppointment* AddAllDayAppointment(DayPaintPlanner& p, const COleDateTime& day, const wchar_t* text) {
    CQelPAppointment* pApp = new CQelPAppointment(day, day, text);
    pApp->SetAllDay(TRUE);
    p.ctrl.AddAppointment(pApp, TRUE, FALSE);
    return pApp;
}

// The whole client area painted by the view into a canvas.
void PaintDayView(DayPaintPlanner& p, DibCanvas& canvas) {
    CRect client;
    p.ctrl.GetClientRect(&client);
    p.View().OnPaint(&canvas.cdc(), client);
}

// The middle of the row of a time in its day column.
CPoint RowMiddle(DayPaintPlanner& p, const COleDateTime& time) { return p.View().GetDayRect(time).CenterPoint(); }

}  // namespace

TEST(PlannerDayViewDraw, PaintsGridStripsAllDayAreaTimeBarAppointmentsIconsAndCaptionsInThatOrder) {
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 6));
    ASSERT_EQ(&p.View(), p.ctrl.GetCurrentView());
    p.Add(At(2024, 3, 4, 10), At(2024, 3, 4, 11), L"timed");
    AddAllDayAppointment(p, At(2024, 3, 5), L"all day");
    p.Relayout();
    p.View().steps.clear();
    DibCanvas canvas(600, 700);
    PaintDayView(p, canvas);
    EXPECT_EQ((std::vector<std::string>{"client", "duration", "allday", "all-day appointments", "timebar",
                                        "grid appointments", "icons", "captions"}),
              p.View().steps);
    EXPECT_EQ((std::vector<std::string>{"all day", "timed"}), p.View().pieces);
}

TEST(PlannerDayViewDraw, WorkingRowsFollowTheWorkingHoursAndTheTimeCellHook) {
    // Monday 4 to Saturday 9 March 2024; working hours 9 to 18.
    struct Case {
        const char* name;
        int code;           // the hook's answer for the asked day (else 0)
        int day;            // the day it answers for
        int hour;           // the row checked on that day
        COLORREF expected;  // its fill
    } cases[] = {
        {"default weekday working hour", 0, 5, 10, kDayPaintWorking},
        {"default weekday early hour", 0, 5, 7, kDayPaintNonWorking},
        {"default Saturday", 0, 9, 10, kDayPaintNonWorking},
        {"1: the weekday is non-working", 1, 5, 10, kDayPaintNonWorking},
        {"3: Saturday's working hours are working", 3, 9, 10, kDayPaintWorking},
        {"3: not outside them", 3, 9, 7, kDayPaintNonWorking},
        {"2: every row is working", 2, 9, 7, kDayPaintWorking},
    };
    for (const Case& c : cases) {
        DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 9), 0x0809, 900, 700);
        p.ctrl.hook = [&](const COleDateTime& start, const COleDateTime&, QelPlannerTimeCellInfo&) {
            return start.GetDay() == c.day ? c.code : 0;
        };
        DibCanvas canvas(900, 700);
        p.View().OnDrawClient(&canvas.cdc(), p.View().GetRect());
        const CPoint at = RowMiddle(p, At(2024, 3, c.day, c.hour));
        EXPECT_EQ(c.expected, canvas.Pixel(at.x, at.y)) << c.name;
    }
}

TEST(PlannerDayViewDraw, TheHookIsAskedOncePerDayAndPerRowOnlyAfterZeroWithADefaultRecord) {
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 5));
    std::vector<std::pair<COleDateTime, COleDateTime>> asked;
    bool defaults = true;
    p.ctrl.hook = [&](const COleDateTime& start, const COleDateTime& end, QelPlannerTimeCellInfo& info) {
        asked.emplace_back(start, end);
        defaults = defaults && info.pView == &p.View() && info.clrWorking == 0xFF000000 &&
                   info.clrNonWorking == 0xFF000000 && info.rectMargins == CRect(4, 4, 4, 4) &&
                   info.strText.IsEmpty() && info.clrText == 0xFF000000;
        return start.GetDay() == 5 ? 1 : 0;  // Tuesday answers for the whole day
    };
    DibCanvas canvas(600, 700);
    p.View().OnDrawClient(&canvas.cdc(), p.View().GetRect());
    EXPECT_TRUE(defaults);
    // Monday: the visible span, then its 24 rows; Tuesday: the span alone.
    ASSERT_EQ(1u + 24u + 1u, asked.size());
    EXPECT_EQ(At(2024, 3, 4), asked[0].first);
    EXPECT_EQ(At(2024, 3, 4, 23, 59, 59), asked[0].second);
    EXPECT_EQ(At(2024, 3, 4, 10), asked[11].first);
    EXPECT_EQ(At(2024, 3, 4, 10, 59, 59), asked[11].second);
    EXPECT_EQ(At(2024, 3, 5), asked[25].first);
}

TEST(PlannerDayViewDraw, TheHooksColoursAndTextFillACell) {
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 4));
    const COLORREF custom = RGB(250, 200, 0);
    p.ctrl.hook = [&](const COleDateTime&, const COleDateTime&, QelPlannerTimeCellInfo& info) {
        info.clrWorking = custom;
        return 0;
    };
    DibCanvas canvas(600, 700);
    p.View().OnDrawClient(&canvas.cdc(), p.View().GetRect());
    const CPoint working = RowMiddle(p, At(2024, 3, 4, 10));
    EXPECT_EQ(custom, canvas.Pixel(working.x, working.y));
    const CPoint early = RowMiddle(p, At(2024, 3, 4, 7));
    EXPECT_EQ(kDayPaintNonWorking, canvas.Pixel(early.x, early.y)) << "a working colour leaves non-working rows";
}

// Each query starts from a fresh record: a text the hook gives one cell
// labels that cell alone, not every later row and day of the grid.
TEST(PlannerDayViewDraw, AHookTextLabelsOnlyTheCellItWasGivenFor) {
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 5));
    p.ctrl.hook = [&](const COleDateTime& start, const COleDateTime& end, QelPlannerTimeCellInfo& info) {
        if (start == At(2024, 3, 4, 12) && end == At(2024, 3, 4, 12, 59, 59)) {
            info.strText = L"Lunch";
            info.clrWorking = RGB(250, 200, 0);
        }
        return 0;
    };
    const auto texts = TextsWrittenBy([&](CDC* pDC) { p.View().OnDrawClient(pDC, p.View().GetRect()); });
    int labels = 0;
    for (const WrittenText& t : texts)
        if (t.text.compare(0, 2, L"Lu") == 0) labels++;  // cut with an ellipsis in a low row
    EXPECT_EQ(1, labels);
    DibCanvas canvas(600, 700);
    p.View().OnDrawClient(&canvas.cdc(), p.View().GetRect());
    const CPoint after = RowMiddle(p, At(2024, 3, 4, 13));
    EXPECT_EQ(kDayPaintWorking, canvas.Pixel(after.x, after.y)) << "the colour stays in its cell too";
}

TEST(PlannerDayViewDraw, AWholeDaySelectionIsNotFilledInTheGridAPartOfADayIs) {
    const COLORREF selection = RGB(0, 0, 255);
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 6));
    p.look.Set<COLORREF>(QelVMSlot_GetPlannerSelectionColor, selection);
    p.View().SetSelection(At(2024, 3, 5), At(2024, 3, 5, 23, 59, 59), FALSE);
    {
        DibCanvas canvas(600, 700);
        p.View().OnDrawClient(&canvas.cdc(), p.View().GetRect());
        EXPECT_EQ(0, canvas.Count(selection, p.View().GetViewRects()[1]));
    }
    p.View().SetSelection(At(2024, 3, 5, 10), At(2024, 3, 5, 10, 59, 59), FALSE);
    DibCanvas canvas(600, 700);
    p.View().OnDrawClient(&canvas.cdc(), p.View().GetRect());
    const CPoint at = RowMiddle(p, At(2024, 3, 5, 10));
    EXPECT_EQ(selection, canvas.Pixel(at.x, at.y));
    const CPoint next = RowMiddle(p, At(2024, 3, 5, 11));
    EXPECT_NE(selection, canvas.Pixel(next.x, next.y));
}

TEST(PlannerDayViewDraw, HourlyLabelsShowHourSeparatorAndZerosAndTwelveWithTheDesignator) {
    struct Case {
        LCID lcid;
        int hour;
        const wchar_t* text;
    } cases[] = {
        {0x0804, 9, L" 9:00"},  {0x0804, 0, L" 0:00"},  {0x0804, 13, L"13:00"}, {0x0409, 0, L"12 am"},
        {0x0409, 12, L"12 pm"}, {0x0409, 13, L" 1:00"}, {0x0409, 9, L" 9:00"},
    };
    for (const Case& c : cases) {
        DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 4), c.lcid);
        LoggingDayView& view = p.View();
        const auto texts = TextsWrittenBy([&](CDC* pDC) { view.OnDrawTimeBar(pDC, view.GetTimeBarRect(), FALSE); });
        // Centred in the hour's row (in a 12-hour locale the text shows twice a day).
        const CRect row = view.GetDayRect(At(2024, 3, 4, c.hour));
        bool inRow = false;
        for (const WrittenText& t : texts)
            inRow = inRow || (t.text == c.text && t.at.y >= row.top - 1 && t.at.y < row.bottom);
        EXPECT_TRUE(inRow) << std::hex << c.lcid << " " << std::dec << c.hour;
    }
}

TEST(PlannerDayViewDraw, HourlyLabelsAboveTheFirstVisibleRowAreNotDrawn) {
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 4), 0x0804, 600, 300);
    LoggingDayView& view = p.View();
    view.OnVScroll(SB_THUMBPOSITION, 8, NULL);
    ASSERT_EQ(8, view.GetScrollOffset());
    const auto texts = TextsWrittenBy([&](CDC* pDC) { view.OnDrawTimeBar(pDC, view.GetTimeBarRect(), FALSE); });
    EXPECT_FALSE(HasText(texts, L" 7:00"));
    EXPECT_FALSE(HasText(texts, L" 0:00"));
    ASSERT_TRUE(HasText(texts, L" 8:00"));
    EXPECT_GE(FindText(texts, L" 8:00")->at.y, view.GetDayRect(At(2024, 3, 4, 8)).top - 1);
}

TEST(PlannerDayViewDraw, QuarterHourLabelsHaveLargeDigitsThreeTicksAndTheDesignatorOnTheFirstWholeLabel) {
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 4), 0x0409, 600, 700);
    p.ctrl.SetTimeScale(3);  // 15 minutes
    p.Relayout();
    LoggingDayView& view = p.View();
    ASSERT_EQ(96, view.GetRowsPerDay());
    view.OnVScroll(SB_THUMBPOSITION, 32, NULL);  // 08:00 at the top
    ASSERT_EQ(32, view.GetScrollOffset());
    const CRect bar = view.GetTimeBarRect();
    const auto texts = TextsWrittenBy([&](CDC* pDC) { view.OnDrawTimeBar(pDC, bar, FALSE); });
    const auto rowOf = [&](const WrittenText* pText, int hour) {
        const CRect row = view.GetDayRect(At(2024, 3, 4, hour));
        return pText != nullptr && pText->at.y >= row.top - 1 && pText->at.y < row.bottom;
    };
    // 8 o'clock, the first whole label: "am" in place of "00".
    EXPECT_TRUE(rowOf(FindText(texts, L"8"), 8));
    EXPECT_TRUE(rowOf(FindText(texts, L"am"), 8));
    EXPECT_TRUE(rowOf(FindText(texts, L"00"), 9));
    EXPECT_TRUE(rowOf(FindText(texts, L"pm"), 12));
    for (const WrittenText& t : texts)
        EXPECT_GE(t.at.y, view.GetDayRect(At(2024, 3, 4, 8)).top - 1) << "above 08:00: " << CString(t.text.c_str());

    // Three ticks an hour in the minute column, none across the bar.
    DibCanvas canvas(600, 700);
    canvas.cdc().SetBkMode(TRANSPARENT);
    view.OnDrawTimeBar(&canvas.cdc(), bar, FALSE);
    const COLORREF line = g_QelGlobalData.clrBtnShadow;
    const int tickX = bar.right - 5 - 2;
    const int leftX = bar.left + 6;
    for (int minute : {15, 30, 45}) {
        const int y = view.GetDayRect(At(2024, 3, 4, 9, minute)).top - 1;
        EXPECT_EQ(line, canvas.Pixel(tickX, y)) << minute;
        EXPECT_NE(line, canvas.Pixel(leftX, y)) << minute;
    }
    const int hourY = view.GetDayRect(At(2024, 3, 4, 10)).top - 1;
    EXPECT_EQ(line, canvas.Pixel(leftX, hourY));
}

TEST(PlannerDayViewDraw, SelectedAppointmentsAreDrawnAfterTheOthers) {
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 4));
    CQelPAppointment* pFirst = p.Add(At(2024, 3, 4, 9), At(2024, 3, 4, 11), L"first");
    p.Add(At(2024, 3, 4, 10), At(2024, 3, 4, 12), L"second");
    p.Relayout();
    DibCanvas canvas(600, 700);
    p.View().DrawAppointments(&canvas.cdc(), p.View().GetRect(), QelEmptyDate());
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), p.View().pieces);
    p.View().pieces.clear();
    pFirst->SetSelected(TRUE);
    p.View().DrawAppointments(&canvas.cdc(), p.View().GetRect(), QelEmptyDate());
    EXPECT_EQ((std::vector<std::string>{"second", "first"}), p.View().pieces);
}

TEST(PlannerDayViewDraw, TheDurationStripOfAMultiDayAppointmentRunsFromItsStartRowToItsFinishRow) {
    const COLORREF strip = RGB(0, 0, 255);
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 6));
    p.look.Set<COLORREF>(QelVMSlot_GetAppointmentColor, strip);
    CQelPAppointment* pApp = p.Add(At(2024, 3, 4, 10), At(2024, 3, 6, 14), L"long");
    pApp->SetDurationColor(RGB(1, 1, 1));
    p.Relayout();
    DibCanvas canvas(600, 700);
    p.View().OnDrawDurationBars(&canvas.cdc());
    const auto blueAt = [&](const COleDateTime& time, int dy) {
        const CRect row = p.View().GetDayRect(time);
        const CRect& day = p.View().GetViewRects()[QelDayCount(At(2024, 3, 4), QelDateOnly(time))];
        return canvas.Pixel(day.left + 3, row.top + dy) == strip;
    };
    EXPECT_FALSE(blueAt(At(2024, 3, 4, 9), 3));
    EXPECT_TRUE(blueAt(At(2024, 3, 4, 10), 1));
    EXPECT_TRUE(blueAt(At(2024, 3, 5, 0), 1));
    EXPECT_TRUE(blueAt(At(2024, 3, 5, 23), 3));
    EXPECT_TRUE(blueAt(At(2024, 3, 6, 13), 3));
    EXPECT_FALSE(blueAt(At(2024, 3, 6, 14), 1));
    // Without a duration colour of its own nothing is drawn.
    pApp->SetDurationColor(0xFF000000);
    DibCanvas plain(600, 700);
    p.View().OnDrawDurationBars(&plain.cdc());
    EXPECT_EQ(0, plain.Count(strip, CRect(0, 0, 600, 700)));
}

// With the view's hours not starting at midnight the strip still measures
// the appointment's hours from midnight: a day it covers wholly is striped
// down all its shown rows, the first day from the start row, the last to the
// finish row.
TEST(PlannerDayViewDraw, TheDurationStripCoversAWholeDayWhateverHoursTheViewShows) {
    const COLORREF strip = RGB(0, 0, 255);
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 6));
    p.ctrl.SetViewHours(8.0, 17.0);
    p.look.Set<COLORREF>(QelVMSlot_GetAppointmentColor, strip);
    CQelPAppointment* pApp = p.Add(At(2024, 3, 4, 10), At(2024, 3, 6, 14), L"long");
    pApp->SetDurationColor(RGB(1, 1, 1));
    p.Relayout();
    ASSERT_EQ(10, p.View().GetRowsPerDay());
    DibCanvas canvas(600, 700);
    p.View().OnDrawDurationBars(&canvas.cdc());
    const auto blueAt = [&](const COleDateTime& time, int dy) {
        const CRect row = p.View().GetDayRect(time);
        const CRect& day = p.View().GetViewRects()[QelDayCount(At(2024, 3, 4), QelDateOnly(time))];
        return canvas.Pixel(day.left + 3, row.top + dy) == strip;
    };
    EXPECT_FALSE(blueAt(At(2024, 3, 4, 9), 3));
    EXPECT_TRUE(blueAt(At(2024, 3, 4, 10), 1));
    EXPECT_TRUE(blueAt(At(2024, 3, 4, 17), 3));
    for (int hour = 8; hour <= 17; hour++) EXPECT_TRUE(blueAt(At(2024, 3, 5, hour), 3)) << hour;
    EXPECT_TRUE(blueAt(At(2024, 3, 6, 13), 3));
    EXPECT_FALSE(blueAt(At(2024, 3, 6, 14), 1));
}

TEST(PlannerDayViewDraw, TheCurrentTimeMarkShowsNowInsideTheRangeOnly) {
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 6));
    LoggingDayView& view = p.View();
    ASSERT_TRUE(view.IsCurrentTimeInView());
    view.OnTimer(QelPlannerTimeLineTimerID);  // the mark takes now: Tuesday 14:20
    view.marks.clear();
    DibCanvas canvas(600, 700);
    PaintDayView(p, canvas);
    ASSERT_EQ(1u, view.marks.size());
    const int h = view.GetRowHeight();
    EXPECT_EQ((int)std::lround(view.GetDayRect(At(2024, 3, 5, 14)).top - 1 + h / 3.0), view.marks[0].bottom);
    EXPECT_GT(canvas.Count(kDayPaintMark, view.GetTimeBarRect()), 0);

    // Now outside the range: no mark.
    DayPaintClock::Moment() = At(2024, 3, 8, 14, 20);
    view.OnTimer(QelPlannerTimeLineTimerID);
    view.marks.clear();
    DibCanvas outside(600, 700);
    PaintDayView(p, outside);
    EXPECT_TRUE(view.marks.empty());
    EXPECT_EQ(0, outside.Count(kDayPaintMark, CRect(0, 0, 600, 700)));
}

TEST(PlannerDayViewDraw, NoMarkShowsAboveTheVisibleRows) {
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 6), 0x0809, 600, 150);
    LoggingDayView& view = p.View();
    view.OnTimer(QelPlannerTimeLineTimerID);  // Tuesday 14:20
    // 15: the mark's hour just above the first row; 17: further up.
    for (int top : {15, 17}) {
        view.OnVScroll(SB_THUMBPOSITION, top, NULL);
        ASSERT_EQ(top, view.GetScrollOffset());
        DibCanvas canvas(600, 150);
        PaintDayView(p, canvas);
        EXPECT_EQ(0, canvas.Count(kDayPaintMark, CRect(0, 0, 600, 150))) << top;
    }
}

TEST(PlannerDayViewDraw, ATickRepaintsTheTimeBarOrTheWholeControlWhenTheMarkCrossesTheDays) {
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 6));
    LoggingDayView& view = p.View();
    view.steps.clear();
    p.ctrl.SendMessage(WM_TIMER, QelPlannerTimeLineTimerID);
    EXPECT_EQ((std::vector<std::string>{"timebar"}), view.steps);
    ASSERT_EQ(1u, view.marks.size());
    EXPECT_EQ(view.GetTimeBarRect().right, view.marks[0].right);

    p.ctrl.SetDrawFlags(QelPlannerDrawTimeLineAcross);
    view.steps.clear();
    view.marks.clear();
    p.ctrl.SendMessage(WM_TIMER, QelPlannerTimeLineTimerID);
    ASSERT_FALSE(view.steps.empty());
    EXPECT_EQ("client", view.steps.front());
    EXPECT_EQ("captions", view.steps.back());
    ASSERT_EQ(1u, view.marks.size());
    EXPECT_EQ(view.GetRect().right, view.marks[0].right) << "across the day columns";
}

namespace {

// A hosting document view whose cells are all non-working (or left to the
// default rule).
class NonWorkingHost : public CQelPPlannerManagerView {
public:
    int OnControlHook(UINT, const COleDateTime&, const COleDateTime&, QelPlannerTimeCellInfo*) override {
        return answer;
    }
    int answer = 1;
};

}  // namespace

TEST(PlannerDayViewDraw, TheTimeCellHookReachesAHostingDocumentView) {
    RecordingLookScope look(RUNTIME_CLASS(DayPaintLook));
    PlannerLocaleScope locale(0x0809);
    DayPaintClock clock(At(2024, 3, 5, 14, 20));
    for (int answer : {1, 0}) {
        PopupHost host;
        NonWorkingHost* pHost = new NonWorkingHost;  // deletes itself with its window
        pHost->answer = answer;
        ASSERT_TRUE(pHost->Create(NULL, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 600), &host, 5));
        CQelPPlannerManagerCtrl& ctrl = pHost->GetManagerCtrl();
        ctrl.SetDrawFlagsFromVisualManager(FALSE);
        ctrl.SetDrawFlags(0);
        ctrl.SetDateInterval(At(2024, 3, 5), At(2024, 3, 5), FALSE);
        ctrl.AdjustLayout(FALSE);
        CQelPPlannerView* pView = ctrl.GetCurrentView();
        DibCanvas canvas(500, 600);
        pView->OnDrawClient(&canvas.cdc(), pView->GetRect());
        if (answer == 1)
            EXPECT_EQ(0, canvas.Count(kDayPaintWorking)) << "every row non-working";
        else
            EXPECT_GT(canvas.Count(kDayPaintWorking), 0) << "the default rule: Tuesday's working hours";
        pHost->DestroyWindow();
    }
}

namespace {

// A look that tells the two parts of a caption apart: a fill made while the
// caption-bottom flag is clear answers red, one made while it is set blue;
// it notes every fill and every caption text with its colour.
struct CaptionPart {
    CRect rect;
    BOOL bottom;
};
struct CaptionText {
    CString text;
    CRect rect;
    COLORREF clr;
};
struct CaptionNotes {
    static BOOL& Flat() {
        static BOOL flat = FALSE;
        return flat;
    }
    static std::vector<CaptionPart>& Fills() {
        static std::vector<CaptionPart> fills;
        return fills;
    }
    static std::vector<CaptionText>& Texts() {
        static std::vector<CaptionText> texts;
        return texts;
    }
};

const COLORREF kUpperPartText = RGB(0, 0, 200);
const COLORREF kLowerPartText = RGB(200, 0, 0);

class CaptionPartsLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(CaptionPartsLook)
public:
    BOOL IsPlannerFlatCaption() override { return CaptionNotes::Flat(); }
    COLORREF OnFillPlannerCaption(CDC*, CQelPPlannerView*, CRect rect, BOOL, BOOL, BOOL, BOOL) override {
        CaptionNotes::Fills().push_back({rect, m_nPlannerView});
        return m_nPlannerView ? kUpperPartText : kLowerPartText;
    }
    void OnDrawPlannerCaptionText(CDC*, CQelPPlannerView*, CRect rect, CString strText, COLORREF clrText, int,
                                  BOOL) override {
        CaptionNotes::Texts().push_back({strText, rect, clrText});
    }
};
IMPLEMENT_DYNCREATE(CaptionPartsLook, CQelPVisualManager)

}  // namespace

// A caption of two lines (the day number below, its name above): a look that
// fills captions flat fills the lower part with the caption-bottom flag
// clear and the upper part with it set, and each line takes the text colour
// of its own part; any other look fills the whole caption once, and both
// lines take that fill's colour.
TEST(PlannerDayViewDraw, EachLineOfATwoLineCaptionTakesTheColourOfItsOwnFill) {
    for (BOOL flat : {TRUE, FALSE}) {
        RecordingLookScope look(RUNTIME_CLASS(CaptionPartsLook));
        CaptionNotes::Flat() = flat;
        RealViewsPlanner p;
        p.ctrl.SetDrawFlags(0x800000);
        p.ctrl.SetType(QelPlannerViewDay, FALSE);
        p.ctrl.AdjustLayout(FALSE);
        CQelPPlannerViewDay& day = *static_cast<CQelPPlannerViewDay*>(p.ctrl.GetCurrentView());
        CaptionNotes::Fills().clear();
        CaptionNotes::Texts().clear();
        CRect client;
        p.ctrl.GetClientRect(&client);
        DibCanvas canvas(client.Width(), client.Height());
        day.OnDrawCaptions(&canvas.cdc(), CRect(client.left, 0, client.right, day.GetHeaderHeight()));
        ASSERT_EQ(2u, CaptionNotes::Texts().size()) << flat;
        const CaptionText& lower = CaptionNotes::Texts()[0];
        const CaptionText& upper = CaptionNotes::Texts()[1];
        EXPECT_EQ(CString(L"5"), lower.text);
        EXPECT_EQ(CString(L"Tuesday"), upper.text);
        EXPECT_LT(upper.rect.top, lower.rect.top) << "the day's name stands above its number";
        if (flat) {
            ASSERT_EQ(2u, CaptionNotes::Fills().size());
            EXPECT_FALSE(CaptionNotes::Fills()[0].bottom);
            EXPECT_EQ(lower.rect, CaptionNotes::Fills()[0].rect);
            EXPECT_TRUE(CaptionNotes::Fills()[1].bottom);
            EXPECT_EQ(upper.rect, CaptionNotes::Fills()[1].rect);
            EXPECT_EQ(kLowerPartText, lower.clr);
        } else {
            ASSERT_EQ(1u, CaptionNotes::Fills().size());
            EXPECT_TRUE(CaptionNotes::Fills()[0].bottom);
            EXPECT_EQ(kUpperPartText, lower.clr);
        }
        EXPECT_EQ(kUpperPartText, upper.clr);
    }
}

// A layout that places appointments asks for the tooltips to be rebuilt;
// the next paint rebuilds them once. A layout with nothing to place leaves
// the request as it was, so the tools stay as they are.
TEST(PlannerDayViewDraw, ALayoutThatPlacesAppointmentsHasTheNextPaintRebuildTheTooltipsOnce) {
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 4));
    p.ctrl.EnableToolTips(TRUE);
    p.ctrl.SetToolTipsAllPieces(TRUE);  // every visible piece gets a tool
    CToolTipCtrl* pTips = p.ctrl.GetToolTipCtrl();
    ASSERT_TRUE(pTips != NULL && pTips->GetSafeHwnd() != NULL);
    p.Add(At(2024, 3, 4, 10), At(2024, 3, 4, 11), L"timed");
    p.Relayout();
    DibCanvas canvas(600, 700);
    PaintDayView(p, canvas);
    EXPECT_EQ(1, (int)pTips->GetToolCount()) << "the paint after the layout";

    p.ctrl.ClearToolTips();
    PaintDayView(p, canvas);
    EXPECT_EQ(0, (int)pTips->GetToolCount()) << "a second paint without a layout rebuilds nothing";

    p.ctrl.AdjustLayout(FALSE);
    PaintDayView(p, canvas);
    EXPECT_EQ(1, (int)pTips->GetToolCount()) << "the paint after another layout";

    p.ctrl.RemoveAllAppointments(FALSE);
    p.View().AddToolTip(CRect(10, 10, 60, 30));
    ASSERT_EQ(2, (int)pTips->GetToolCount());
    p.Relayout();
    PaintDayView(p, canvas);
    EXPECT_EQ(2, (int)pTips->GetToolCount()) << "a layout with nothing to place asks for no rebuild";
}

// A layout while the day columns do not match the days places nothing: the
// appointments keep their rectangles and the tooltips are not asked for.
TEST(PlannerDayViewDraw, ALayoutWhoseColumnsDoNotMatchTheDaysPlacesNothing) {
    DayPaintPlanner p(At(2024, 3, 4), At(2024, 3, 6));
    p.ctrl.EnableToolTips(TRUE);
    p.ctrl.SetToolTipsAllPieces(TRUE);
    CToolTipCtrl* pTips = p.ctrl.GetToolTipCtrl();
    ASSERT_TRUE(pTips != NULL && pTips->GetSafeHwnd() != NULL);
    CQelPAppointment* pApp = p.Add(At(2024, 3, 5, 10), At(2024, 3, 5, 11), L"timed");
    p.Relayout();
    DibCanvas canvas(600, 700);
    PaintDayView(p, canvas);
    ASSERT_EQ(1, (int)pTips->GetToolCount());

    const CRect kept(1, 2, 3, 4);
    pApp->SetRectDraw(kept, At(2024, 3, 5));
    p.View().DropLastDayColumn();
    p.View().AdjustAppointments();
    EXPECT_EQ(kept, pApp->GetRectDraw(At(2024, 3, 5)));
    p.ctrl.ClearToolTips();
    p.View().UpdateToolTips();
    EXPECT_EQ(0, (int)pTips->GetToolCount()) << "no rebuild asked for";
}
