// The month view's header, week bar, captions, placement and hit test, under
// the planner's locale seam (0x0809: Monday first, day before month; 0x0409:
// Sunday first, month before day) with the planner clock on Tuesday 5 March
// 2024, so that the view shows 26 February to 31 March.
#include <afxdisp.h>

#include <gtest/gtest.h>
#include <map>

#include "CQelPAppointment.h"
#include "CQelPPlannerViewMonth.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "PlannerTestRealViews.h"
#include "QelGlobalData.h"
#include "QelPlannerDates.h"
#include "RecordingVisualManager.h"

namespace {

const DWORD kWeekBar = 0x200;
const DWORD kShortCaptions = 0x800;
const DWORD kBigHeader = 0x4000000;
const DWORD kUpperHeader = 0x8000000;
const DWORD kNarrowWeekBar = 0x10000000;
const DWORD kTallWeekCaptions = 0x20000000;

// A real planner showing the month view with the draw flags given.
struct MonthGrid : RealViewsPlanner {
    explicit MonthGrid(LCID lcid = 0x0809, DWORD flags = 0, int height = 400)
        : RealViewsPlanner(lcid, FALSE, 500, height) {
        ctrl.SetDrawFlags(flags);
        ctrl.SetType(QelPlannerViewMonth, FALSE);
        ctrl.AdjustLayout(FALSE);
    }
    CQelPPlannerViewMonth& Month() { return *static_cast<CQelPPlannerViewMonth*>(ctrl.GetCurrentView()); }
    // The index of a date's cell.
    int Cell(const COleDateTime& date) { return QelDayCount(Month().GetDateStart(), date); }
};

// A screen DC with the view's regular font, for measuring captions.
struct FontDC {
    explicit FontDC(CQelPPlannerView& view) : dc(NULL) { old = view.SelectFont(&dc, FALSE, FALSE); }
    ~FontDC() { ::SelectObject(dc.GetSafeHdc(), old); }
    int Width(const wchar_t* text) { return dc.GetTextExtent(CString(text)).cx; }
    CClientDC dc;
    HFONT old;
};

}  // namespace

TEST(PlannerMonthView, TheHeaderIsARowHighAndTheWeekBarFollowsItsFlags) {
    const struct {
        DWORD flags;
        int header4;  // the header's height in quarters of a row
        int bar;      // 0 none, 1 a row and 3 pixels, 2 a caption's height
    } cases[] = {
        {0, 4, 0},
        {kBigHeader, 5, 0},
        {kWeekBar, 4, 1},
        {kWeekBar | kNarrowWeekBar, 4, 2},
    };
    for (const auto& c : cases) {
        MonthGrid p(0x0809, c.flags);
        CQelPPlannerViewMonth& m = p.Month();
        const int row = m.GetRowHeight();
        ASSERT_GT(row, 0);
        EXPECT_EQ(row * c.header4 / 4, m.GetHeaderHeight()) << std::hex << c.flags;
        const int bar = c.bar == 0 ? 0 : (c.bar == 1 ? row + 3 : row);
        EXPECT_EQ(bar, m.GetWeekBarWidth()) << std::hex << c.flags;
        EXPECT_EQ(CRect(bar, m.GetHeaderHeight(), 500, 400), m.GetRect()) << std::hex << c.flags;
        EXPECT_EQ(c.bar == 0 ? 0 : 5, (int)m.GetWeekRects().GetSize());
        // The geometry step answers the header height.
        CClientDC dc(&p.ctrl);
        CRect client;
        p.ctrl.GetClientRect(client);
        EXPECT_EQ(row * c.header4 / 4, m.AdjustLayout(&dc, client)) << std::hex << c.flags;
    }
}

TEST(PlannerMonthView, AWeekCaptionStandsBesideItsRowBelowTheDayCaption) {
    for (DWORD flags : {kWeekBar, kWeekBar | kTallWeekCaptions, kWeekBar | kNarrowWeekBar}) {
        MonthGrid p(0x0809, flags);
        CQelPPlannerViewMonth& m = p.Month();
        const CArray<CRect, CRect>& cells = m.GetViewRects();
        const int row = m.GetRowHeight();
        for (int week = 0; week < 5; week++) {
            const CRect& monday = cells[week * 7];
            const CRect r = m.GetWeekRects()[week];
            EXPECT_EQ(m.GetRect().left, r.right);
            EXPECT_EQ(m.GetRect().left - row, r.left) << "3 pixels narrower than the bar unless it is narrow";
            const int top = (flags & kTallWeekCaptions) ? monday.top : monday.top + row;
            EXPECT_EQ(top - 1, r.top) << week;
            EXPECT_EQ(monday.bottom + 1, r.bottom) << week;
        }
    }
}

TEST(PlannerMonthView, CaptionsNameTheMonthOnTheFirstCellAndEveryFirstAndTheYearOnNewYear) {
    MonthGrid p(0x0809);
    CQelPPlannerViewMonth& m = p.Month();
    FontDC dc(m);
    EXPECT_EQ(CString(L"26 February"), m.GetDayCaptionText(&dc.dc, 0, 400)) << "the first cell";
    EXPECT_EQ(CString(L"27"), m.GetDayCaptionText(&dc.dc, 1, 400));
    EXPECT_EQ(CString(L"1 March"), m.GetDayCaptionText(&dc.dc, p.Cell(At(2024, 3, 1)), 400));

    m.SetDate(At(2024, 12, 30));
    EXPECT_EQ(CString(L"1 January 2025"), m.GetDayCaptionText(&dc.dc, p.Cell(At(2025, 1, 1)), 400));
    // Too narrow for the month's name: its short name, never the day alone.
    const int narrow = dc.Width(L"1 January 2025") + 3;
    EXPECT_EQ(CString(L"1 Jan 25"), m.GetDayCaptionText(&dc.dc, p.Cell(At(2025, 1, 1)), narrow));
    EXPECT_EQ(CString(L"1 Jan 25"), m.GetDayCaptionText(&dc.dc, p.Cell(At(2025, 1, 1)), 4));

    p.ctrl.SetDrawFlags(kShortCaptions);
    EXPECT_EQ(CString(L"1 Jan 25"), m.GetDayCaptionText(&dc.dc, p.Cell(At(2025, 1, 1)), 400));
    EXPECT_EQ(CString(L"1 Jan"), m.GetDayCaptionText(&dc.dc, p.Cell(At(2025, 1, 1)), dc.Width(L"1 Jan") + 4));
    EXPECT_EQ(CString(L"1"), m.GetDayCaptionText(&dc.dc, p.Cell(At(2025, 1, 1)), dc.Width(L"1 Jan") + 3));
    EXPECT_EQ(CString(L"1 Feb"), m.GetDayCaptionText(&dc.dc, p.Cell(At(2025, 2, 1)), 400));
    EXPECT_EQ(CString(L"1"), m.GetDayCaptionText(&dc.dc, p.Cell(At(2025, 2, 1)), dc.Width(L"1 Feb") + 3));
}

// The number of days shown is the whole weeks that hold the interval's days,
// at least two weeks and at most six.
TEST(PlannerMonthView, AnIntervalShowsItsWholeWeeksFromTwoToSix) {
    const struct {
        int days;  // from the start's day to the end's
        int shown;
    } cases[] = {{0, 14}, {7, 14}, {8, 14}, {10, 14}, {15, 21}, {34, 35}, {35, 35}, {36, 42}, {50, 42}};
    for (const auto& c : cases) {
        MonthGrid p(0x0809);
        CQelPPlannerViewMonth& m = p.Month();
        m.SetDateInterval(At(2024, 3, 4), QelAddDays(At(2024, 3, 4), c.days) + COleDateTimeSpan(0, 10, 0, 0));
        EXPECT_EQ(c.shown, m.GetViewDuration()) << c.days;
        EXPECT_EQ(DateText(At(2024, 3, 4)), DateText(m.GetDateStart())) << c.days;
    }
}

TEST(PlannerMonthView, FebruaryOfALeapYearRunsFromTheWeekOfItsFirst) {
    MonthGrid p(0x0809);
    CQelPPlannerViewMonth& m = p.Month();
    m.SetDateInterval(At(2024, 2, 1), At(2024, 3, 3));
    m.SetDate(At(2024, 2, 15));
    EXPECT_EQ(DateText(At(2024, 1, 29)), DateText(m.GetDateStart()));
    EXPECT_EQ(35, m.GetViewDuration());
    FontDC dc(m);
    EXPECT_EQ(CString(L"29 January"), m.GetDayCaptionText(&dc.dc, 0, 400));
    EXPECT_EQ(CString(L"1 February"), m.GetDayCaptionText(&dc.dc, 3, 400));
    EXPECT_EQ(CString(L"29"), m.GetDayCaptionText(&dc.dc, p.Cell(At(2024, 2, 29)), 400));
    EXPECT_EQ(CString(L"3"), m.GetDayCaptionText(&dc.dc, 34, 400)) << "3 March";
}

TEST(PlannerMonthView, TheHeaderJoinsSaturdayAndSundayAndCanBeInCapitals) {
    MonthGrid p(0x0809);
    CQelPPlannerViewMonth& m = p.Month();
    EXPECT_EQ(CString(L"Sat/Sun"), m.GetHeaderCaptionText(5));
    const CString monday = m.GetHeaderCaptionText(0);
    EXPECT_TRUE(monday == L"Monday" || monday == L"Mon") << CStringA(monday).GetString();
    p.ctrl.SetDrawFlags(kUpperHeader);
    EXPECT_EQ(CString(L"SAT/SUN"), m.GetHeaderCaptionText(5));
    CString upper = monday;
    upper.MakeUpper();
    EXPECT_EQ(upper, m.GetHeaderCaptionText(0));
    m.SetCompressWeekend(FALSE);
    EXPECT_EQ(CString(L"SUNDAY").Left(m.GetHeaderCaptionText(6).GetLength()), m.GetHeaderCaptionText(6));
}

TEST(PlannerMonthView, WeekCaptionsNameTheMonthOnceWithinAMonthAndTwiceAcrossOne) {
    const struct {
        LCID lcid;
        int height;
        const wchar_t* first;   // 26 February to 3 March
        const wchar_t* second;  // 4 to 10 March
    } cases[] = {
        {0x0809, 1100, L"26 Feb - 3 Mar", L"4 - 10 Mar"},
        {0x0409, 1100, L"Feb 26 - Mar 3", L"Mar 4 - 10"},
        {0x0809, 400, L"26/2 - 3/3", L"4 - 10/3"},  // rows too low for month names
    };
    for (const auto& c : cases) {
        MonthGrid p(c.lcid, kWeekBar, c.height);
        CQelPPlannerViewMonth& m = p.Month();
        ASSERT_EQ(DateText(At(2024, 2, 26)), DateText(m.GetDateStart())) << c.lcid;
        CClientDC dc(NULL);
        EXPECT_EQ(CString(c.first), m.GetWeekCaptionText(&dc, 0, 1)) << c.lcid << " " << c.height;
        EXPECT_EQ(CString(c.second), m.GetWeekCaptionText(&dc, 1, 1)) << c.lcid << " " << c.height;
    }
    MonthGrid p(0x0809, kWeekBar);
    CClientDC dc(NULL);
    EXPECT_EQ(CString(L"10"), p.Month().GetWeekCaptionText(&dc, 1, 2)) << "4 March 2024 starts week 10";
}

TEST(PlannerMonthView, WeekNumbersCountFromTheWeekOfTheFirstOfJanuary) {
    const struct {
        COleDateTime start;
        int firstDay;  // 0 Sunday, 1 Monday
        int number;
    } cases[] = {
        {At(2024, 1, 1), 1, 1},    {At(2024, 1, 8), 1, 2},
        {At(2024, 12, 23), 1, 52}, {At(2024, 12, 30), 1, 1},  // 30 December 2024 to 5 January 2025
        {At(2023, 1, 1), 0, 1},    {At(2023, 1, 8), 0, 2},
        {At(2023, 12, 31), 0, 1},  {At(2023, 12, 24), 0, 52},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.number, CQelPPlannerViewMonth::GetWeekNumber(c.start, QelAddDays(c.start, 6), c.firstDay))
            << DateText(c.start);
    // Tuesday-first weeks of 2024 (a leap year starting on a Monday): the week
    // of 24 December counts 53, and the one computed for 31 December, 54,
    // shows 1.
    EXPECT_EQ(53, CQelPPlannerViewMonth::GetWeekNumber(At(2024, 12, 24), At(2024, 12, 30), 2));
    EXPECT_EQ(1, CQelPPlannerViewMonth::GetWeekNumber(At(2024, 12, 31), At(2024, 12, 31), 2));
}

TEST(PlannerMonthView, HitCodesOfCaptionsHeaderAndWeekBar) {
    MonthGrid p(0x0809, kWeekBar);
    CQelPPlannerViewMonth& m = p.Month();
    const CRect cell = m.GetViewRects()[8];
    const CRect week = m.GetWeekRects()[1];
    EXPECT_EQ(7, m.HitTestArea(CPoint(cell.CenterPoint().x, cell.top + 1))) << "day caption";
    EXPECT_EQ(6, m.HitTestArea(cell.CenterPoint()));
    EXPECT_EQ(3, m.HitTestArea(CPoint(cell.CenterPoint().x, m.GetHeaderHeight() - 1))) << "header";
    EXPECT_EQ(8, m.HitTestArea(week.CenterPoint())) << "week caption";
    EXPECT_EQ(1, m.GetWeekFromPoint(week.CenterPoint()));
    EXPECT_EQ(2, m.HitTestArea(CPoint(week.CenterPoint().x, week.top - 2))) << "week bar above the caption";
    EXPECT_EQ(-1, m.GetWeekFromPoint(CPoint(m.GetWeekBarWidth(), week.CenterPoint().y)));
    EXPECT_EQ(DROPEFFECT_NONE, m.GetDropEffect(0, CPoint(cell.CenterPoint().x, 2))) << "no drop on the header";
    EXPECT_EQ(DROPEFFECT_MOVE, m.GetDropEffect(0, cell.CenterPoint()));
    EXPECT_EQ(DROPEFFECT_COPY, m.GetDropEffect(MK_CONTROL, cell.CenterPoint()));
}

// Lines are one row high, a row and 2 pixels apart, below the day caption;
// long appointments take theirs first and keep them along a row of cells.
TEST(PlannerMonthView, ALongAppointmentKeepsItsLineAlongARow) {
    MonthGrid p(0x0809, 0, 800);
    CQelPPlannerViewMonth& m = p.Month();
    CQelPAppointment* pA = new CQelPAppointment(At(2024, 3, 4, 9), At(2024, 3, 5, 17), L"Mon-Tue");
    CQelPAppointment* pB = new CQelPAppointment(At(2024, 3, 5, 9), At(2024, 3, 6, 17), L"Tue-Wed");
    CQelPAppointment* pC = new CQelPAppointment(At(2024, 3, 6, 8), At(2024, 3, 6, 9), L"Wed");
    CQelPAppointment* pE = new CQelPAppointment(At(2024, 3, 6, 9), At(2024, 3, 7, 17), L"Wed-Thu");
    CQelPAppointment* pD = new CQelPAppointment(At(2024, 3, 7, 9), At(2024, 3, 12, 10), L"Thu-Tue");
    for (CQelPAppointment* pApp : {pA, pB, pC, pE, pD}) p.ctrl.AddAppointment(pApp, FALSE, FALSE);
    p.ctrl.QueryAppointments();
    p.ctrl.AdjustLayout(FALSE);
    const CArray<CRect, CRect>& cells = m.GetViewRects();
    const int row = m.GetRowHeight();
    const int pitch = row + 2;
    auto line = [&](const COleDateTime& day, int n) { return cells[p.Cell(day)].top + row + 1 + n * pitch; };

    EXPECT_EQ(line(At(2024, 3, 5), 1), pB->GetRectDraw(At(2024, 3, 5)).top) << "under Monday's long one";
    EXPECT_EQ(line(At(2024, 3, 6), 1), pB->GetRectDraw(At(2024, 3, 6)).top) << "kept on Wednesday";
    EXPECT_EQ(line(At(2024, 3, 6), 0), pE->GetRectDraw(At(2024, 3, 6)).top) << "the free line 0";
    EXPECT_EQ(line(At(2024, 3, 6), 2), pC->GetRectDraw(At(2024, 3, 6)).top) << "the short one after the long ones";
    for (int day : {7, 8, 9})
        EXPECT_EQ(line(At(2024, 3, 7), 1), pD->GetRectDraw(At(2024, 3, day)).top) << day << " March";
    const CRect thursday = pD->GetRectDraw(At(2024, 3, 7));
    EXPECT_EQ(row, thursday.Height());
    EXPECT_EQ(cells[p.Cell(At(2024, 3, 7))].left + 1, thursday.left);
    EXPECT_EQ(cells[p.Cell(At(2024, 3, 9))].right - 1, thursday.right) << "one piece to the end of the row";
    EXPECT_EQ(line(At(2024, 3, 10), 0), pD->GetRectDraw(At(2024, 3, 10)).top)
        << "Sunday, below Saturday, starts its own lines";
}

// A cell too small for its appointments shows the ones that fit and a down
// icon at its bottom-right corner, which hits as the down icon.
TEST(PlannerMonthView, ACellTooFullGetsADownIconAtItsCorner) {
    MonthGrid p(0x0809);
    CQelPPlannerViewMonth& m = p.Month();
    for (int i = 0; i < 12; i++)
        p.ctrl.AddAppointment(new CQelPAppointment(At(2024, 3, 5, 8 + i), At(2024, 3, 5, 8 + i, 30), L"busy"), FALSE,
                              FALSE);
    p.ctrl.AddAppointment(new CQelPAppointment(At(2024, 3, 6, 9), At(2024, 3, 6, 10), L"one"), FALSE, FALSE);
    p.ctrl.QueryAppointments();
    p.ctrl.AdjustLayout(FALSE);
    const CRect tuesday = m.GetViewRects()[p.Cell(At(2024, 3, 5))];
    const CSize icon = p.ctrl.GetImageSize();
    ASSERT_GT(icon.cx, 0);
    ASSERT_EQ(1, m.GetDownRects().GetSize()) << "only Tuesday hides appointments";
    const CRect down(tuesday.right - icon.cx, tuesday.bottom - icon.cy, tuesday.right, tuesday.bottom);
    EXPECT_EQ(down, m.GetDownRects()[0]);
    EXPECT_EQ(0, m.GetUpRects().GetSize());
    EXPECT_EQ(QelPlannerHitDownIcon, m.HitTest(down.CenterPoint()));
}

TEST(PlannerMonthView, GridLinesRunLeftOfEveryColumnAndUnderEveryWeek) {
    MonthGrid p(0x0809, kWeekBar);
    CQelPPlannerViewMonth& m = p.Month();
    DibCanvas canvas(500, 400, RGB(1, 2, 3));
    p.ctrl.DoPaint(&canvas.cdc());
    const COLORREF line = CQelPVisualManager::GetInstance()->GetPlannerSeparatorColor(&m);
    const CArray<CRect, CRect>& cells = m.GetViewRects();
    for (int column = 0; column < 5; column++) {
        const CRect& cell = cells[21 + column];
        EXPECT_EQ(line, canvas.Pixel(cell.left - 1, cell.CenterPoint().y)) << "left of column " << column;
    }
    for (int week = 0; week < 4; week++) {
        const CRect& sunday = cells[week * 7 + 6];
        EXPECT_EQ(line, canvas.Pixel(cells[week * 7 + 2].CenterPoint().x, sunday.bottom)) << "under week " << week;
    }
    const CRect& saturday = cells[19];
    EXPECT_EQ(line, canvas.Pixel(saturday.CenterPoint().x, saturday.bottom)) << "under a stacked Saturday";
}

// Long appointments of the month view are painted: an all-day one over
// Friday and Saturday as one bar along its row, a timed one from Monday to
// Tuesday of the next week in both of its rows.
TEST(PlannerMonthView, LongAppointmentsArePaintedAlongTheirDays) {
    MonthGrid p(0x0809, 0, 800);
    CQelPPlannerViewMonth& m = p.Month();
    const COLORREF fill = RGB(10, 200, 30);
    CQelPAppointment* pAllDay = new CQelPAppointment(At(2024, 3, 8), At(2024, 3, 9), L"");
    pAllDay->SetAllDay(TRUE);
    CQelPAppointment* pTimed = new CQelPAppointment(At(2024, 3, 17, 9), At(2024, 3, 18, 17), L"");
    for (CQelPAppointment* pApp : {pAllDay, pTimed}) {
        pApp->SetBackgroundColor(fill);
        p.ctrl.AddAppointment(pApp, FALSE, FALSE);
    }
    p.ctrl.QueryAppointments();
    p.ctrl.AdjustLayout(FALSE);
    DibCanvas canvas(500, 800);
    m.OnPaint(&canvas.cdc(), CRect(0, 0, 500, 800));
    const CArray<CRect, CRect>& cells = m.GetViewRects();
    const struct {
        CQelPAppointment* pApp;
        COleDateTime day;
    } cases[] = {
        {pAllDay, At(2024, 3, 8)}, {pAllDay, At(2024, 3, 9)}, {pTimed, At(2024, 3, 17)}, {pTimed, At(2024, 3, 18)}};
    for (const auto& c : cases) {
        CRect piece = c.pApp->GetRectDraw(c.day);
        // The part of the piece inside the day's own cell.
        piece.IntersectRect(piece, cells[p.Cell(c.day)]);
        ASSERT_FALSE(piece.IsRectEmpty()) << DateText(c.day);
        EXPECT_GT(canvas.Count(fill, piece), piece.Width() * piece.Height() / 2) << DateText(c.day);
    }
}

namespace {

// Notes the height of the font each planner caption text is drawn in.
std::map<CString, LONG>& CaptionFontHeights() {
    static std::map<CString, LONG> heights;
    return heights;
}

class CaptionFontLook : public CQelPVisualManager {
    DECLARE_DYNCREATE(CaptionFontLook)
public:
    void OnDrawPlannerCaptionText(CDC* pDC, CQelPPlannerView* pView, CRect rect, CString strText, COLORREF clrText,
                                  int nAlign, BOOL bHighlight) override {
        LOGFONT lf = {};
        ::GetObject(::GetCurrentObject(pDC->GetSafeHdc(), OBJ_FONT), sizeof(lf), &lf);
        CaptionFontHeights()[strText] = lf.lfHeight;
        CQelPVisualManager::OnDrawPlannerCaptionText(pDC, pView, rect, strText, clrText, nAlign, bHighlight);
    }
};
IMPLEMENT_DYNCREATE(CaptionFontLook, CQelPVisualManager)

LONG FontHeight(HFONT hFont) {
    LOGFONT lf = {};
    ::GetObject(hFont, sizeof(lf), &lf);
    return lf.lfHeight;
}

}  // namespace

// The names of the days of the week are drawn in the regular font, and in
// the large one (5/4 of its height) with the flag of the large header; the
// week view's day captions likewise with the flag of large captions. With
// no font of its own the view takes the display record's regular and
// medium fonts.
TEST(PlannerMonthView, DayNamesAreDrawnInTheLargeFontWithTheFlagsOfLargeCaptions) {
    const DWORD kBigCaptions = 0x200000;
    const struct {
        int type;
        DWORD flags;
        const wchar_t* text;  // a caption drawn under 0x0809
        bool big;
    } cases[] = {
        {QelPlannerViewMonth, 0, L"Wednesday", false},
        {QelPlannerViewMonth, kBigHeader, L"Wednesday", true},
        {QelPlannerViewWeek, kShortCaptions, L"Wednesday", false},
        {QelPlannerViewWeek, kShortCaptions | kBigCaptions, L"Wednesday", true},
    };
    const LONG regular = FontHeight((HFONT)g_QelGlobalData.fontRegular.GetSafeHandle());
    ASSERT_NE(0, regular);
    for (const auto& c : cases) {
        RecordingLookScope look(RUNTIME_CLASS(CaptionFontLook));
        RealViewsPlanner p(0x0809, FALSE, 900, 600);
        p.ctrl.SetDrawFlags(c.flags);
        p.ctrl.SetType(c.type, FALSE);
        p.ctrl.AdjustLayout(FALSE);
        CaptionFontHeights().clear();
        DibCanvas canvas(900, 600);
        p.ctrl.DoPaint(&canvas.cdc());
        ASSERT_EQ(1u, CaptionFontHeights().count(c.text)) << c.type << " " << std::hex << c.flags;
        EXPECT_EQ(c.big ? regular * 5 / 4 : regular, CaptionFontHeights()[c.text])
            << c.type << " " << std::hex << c.flags;
    }
}
