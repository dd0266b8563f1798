// The library month calendar: date rules, week numbers, layout, hit tests,
// selection by mouse, paging and what the painting leaves blank.
#include <afxdisp.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "CQelPCalendar.h"
#include "CQelPGlobalUtils.h"
#include "CQelPVisualManager.h"
#include "CalendarLocaleSeam.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "PaintRegionLog.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"

namespace {

class ChosenCalendar : public CQelPCalendar {
public:
    int chosen = 0;
    void OnDateChosen(const COleDateTime&) override { chosen++; }
};

struct CalendarFixture {
    TestWindow parent{0, true};
    ChosenCalendar cal;
    explicit CalendarFixture(int width = 200, int height = 200) {
        EXPECT_TRUE(cal.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), parent.Wnd(), 321));
    }
    void Show(int year, int month) {
        cal.m_nFirstYear = year;
        cal.m_nFirstMonth = month;
        cal.RecalcLayout(FALSE);
    }
    CPoint DayPoint(int y, int m, int d) {
        CRect rect;
        EXPECT_TRUE(cal.GetDayRect(y, m, d, rect));
        return rect.CenterPoint();
    }
    void Send(UINT msg, WPARAM flags, CPoint pt) { cal.SendMessage(msg, flags, MAKELPARAM(pt.x, pt.y)); }
    int Notifications(MessageRecorder& rec) {
        int n = 0;
        for (const auto& e : rec.entries())
            if (e.msg == QelM_CALENDAR_ON_SELCHANGED && e.wParam == 321 && (HWND)e.lParam == cal.GetSafeHwnd()) n++;
        return n;
    }
};

COleDateTime Day(int y, int m, int d) { return COleDateTime(y, m, d, 0, 0, 0); }

TEST(Calendar, DaysInMonthFollowTheGregorianLeapRule) {
    struct {
        int month, year, days;
    } cases[] = {{2, 2000, 29}, {2, 1900, 28}, {2, 2100, 28}, {2, 2024, 29},
                 {2, 2023, 28}, {1, 2023, 31}, {4, 2023, 30}};
    for (const auto& c : cases) EXPECT_EQ(c.days, CQelPCalendar::GetDaysInMonth(c.month, c.year)) << c.year;
}

TEST(Calendar, FirstDayOfWeekComesFromTheLocaleDigit) {
    struct {
        const wchar_t* digit;
        int first;
    } cases[] = {{L"6", 0}, {L"0", 1}, {L"2", 3}};
    for (const auto& c : cases) {
        LocaleSeam seam({{LOCALE_IFIRSTDAYOFWEEK, c.digit}, {LOCALE_IFIRSTWEEKOFYEAR, L"2"}});
        CQelPCalendar cal;
        EXPECT_EQ(c.first, cal.GetFirstDayOfWeek()) << c.digit;
        EXPECT_EQ(2, cal.GetFirstWeekOfYear());
    }
}

TEST(Calendar, RealLocaleValuesAreReadAtRunTime) {
    WCHAR digit[8] = {0};
    ASSERT_GT(::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IFIRSTDAYOFWEEK, digit, 8), 0);
    CQelPCalendar cal;
    EXPECT_EQ(digit[0] == L'6' ? 0 : digit[0] - L'0' + 1, cal.GetFirstDayOfWeek());
    // The C runtime takes the English names Wine gives for the user locale.
    CQelPCalendarLocaleScope scope;
    EXPECT_TRUE(scope.m_bAccepted) << (LPCWSTR)scope.m_strLocaleName;
}

TEST(Calendar, DayNamesAreSevenDistinctNames) {
    CalendarFixture f;
    for (int i = 0; i < 7; i++) {
        EXPECT_FALSE(f.cal.m_arDayNames[i].IsEmpty());
        for (int j = i + 1; j < 7; j++) EXPECT_NE(f.cal.m_arDayNames[i], f.cal.m_arDayNames[j]) << i << " " << j;
    }
}

// The header draws the names in the calendar font, centred in their columns:
// a name wider than its column runs into its neighbours. Two characters of
// the Chinese locale ("周一") are wider than a column made for two digits,
// so the locale's shortest names ("一") are shown.
TEST(Calendar, DayNamesFitTheirColumnsInTheCalendarFont) {
    CalendarFixture f(600, 200);
    f.cal.SetFirstDayOfWeek(1);
    CClientDC dc(&f.cal);
    CFont* old = f.cal.SelectFont(&dc, FALSE);
    for (int i = 0; i < 7; i++)
        EXPECT_LE(dc.GetTextExtent(f.cal.m_arDayNames[i]).cx + 2, f.cal.m_nCellWidth)
            << i << " " << (LPCSTR)CStringA(f.cal.m_arDayNames[i]);
    dc.SelectObject(old);
    // Monday first: the locale's shortest names from Monday to Sunday.
    for (int i = 0; i < 7; i++) {
        WCHAR name[16] = {0};
        ASSERT_GT(::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTESTDAYNAME1 + i, name, 16), 0);
        EXPECT_STREQ(name, (LPCWSTR)f.cal.m_arDayNames[i]) << i;
    }
}

TEST(Calendar, MondayFirstPutsSundayFirstSeptember2024InColumnSix) {
    CalendarFixture f(600, 200);
    f.cal.SetFirstDayOfWeek(1);
    f.Show(2024, 9);
    ASSERT_GE(f.cal.m_nMonths, 2);
    RECT cells[42];
    int fc = -1, prev = -1;
    f.cal.GetDayRects(0, cells, &fc, &prev);
    EXPECT_EQ(6, fc);
    EXPECT_EQ(31, prev);
    for (int k = 0; k < 6; k++) EXPECT_FALSE(::IsRectEmpty(&cells[k])) << k;  // 26-31 August
    int where = 9;
    EXPECT_TRUE(f.cal.HitTestDay(CRect(cells[0]).CenterPoint(), &where) == Day(2024, 8, 26));
    EXPECT_EQ(-1, where);
    // The second month (October, starting on a Tuesday) shows no leading
    // days, and only the last shown month shows trailing ones.
    f.cal.GetDayRects(1, cells, &fc, &prev);
    EXPECT_EQ(1, fc);
    EXPECT_TRUE(::IsRectEmpty(&cells[0]));
    EXPECT_EQ(0, prev);
    f.cal.GetDayRects(0, cells, &fc, &prev);
    EXPECT_TRUE(::IsRectEmpty(&cells[6 + 30]));  // 1 October inside September's grid
}

TEST(Calendar, WeekNumbersBelongToTheYearTheRuleGivesTheWeek) {
    struct {
        int first, rule, y, m, d, week;
    } cases[] = {
        {0, 0, 2022, 12, 25, 53}, {0, 0, 2023, 1, 1, 1},   {0, 1, 2018, 12, 30, 52},
        {1, 2, 2020, 12, 28, 53}, {1, 2, 2024, 12, 30, 1}, {1, 2, 2025, 1, 6, 2},
    };
    for (const auto& c : cases) {
        CQelPCalendar cal;
        cal.SetFirstDayOfWeek(c.first);
        cal.SetFirstWeekOfYear(c.rule);
        EXPECT_EQ(c.week, cal.WeekNumberOf(Day(c.y, c.m, c.d))) << c.y << "-" << c.m << "-" << c.d;
    }
}

// Each row's week number is that of its own first day in the year its week
// belongs to. Counting on from the first row of the first month ("first week
// + r", 54 shown as 1 and 0 as 53) would be plainly wrong: it shows 53 for
// the last row of December 2024 (rule 2, Monday first), which is week 1 of
// 2025, and numbers later months of the next year in the first month's year.
TEST(Calendar, WeekNumbersOfEveryShownMonthInItsOwnYear) {
    struct {
        int first, rule, y, m, row, week;
    } cases[] = {
        {0, 0, 2023, 1, 0, 1},
        {0, 1, 2019, 1, 0, 52},
        {1, 2, 2021, 1, 0, 53},
        {1, 2, 2024, 12, 5, 1},
    };
    for (const auto& c : cases) {
        CalendarFixture f;
        f.cal.SetFirstDayOfWeek(c.first);
        f.cal.SetFirstWeekOfYear(c.rule);
        f.cal.EnableWeekNumbers(TRUE);
        f.Show(c.y, c.m);
        EXPECT_EQ(c.week, f.cal.GetRowWeekNumber(0, c.row)) << c.y << "-" << c.m;
    }
    // December 2024 and January 2025 side by side, Monday first, rule 2.
    CalendarFixture f(600, 200);
    f.cal.SetFirstDayOfWeek(1);
    f.cal.SetFirstWeekOfYear(2);
    f.cal.EnableWeekNumbers(TRUE);
    f.Show(2024, 12);
    ASSERT_GE(f.cal.m_nMonths, 2);
    ASSERT_EQ(f.cal.m_nMonths, f.cal.m_arStartWeekInMonth.GetSize());
    EXPECT_EQ(48, f.cal.m_arStartWeekInMonth[0]);  // 25 November 2024
    EXPECT_EQ(1, f.cal.m_arStartWeekInMonth[1]);   // 30 December 2024
    EXPECT_EQ(1, f.cal.GetRowWeekNumber(0, 5));
}

TEST(Calendar, LayoutComesFromMeasuredDigits) {
    CalendarFixture f(30, 30);
    CClientDC dc(&f.cal);
    CFont* old = dc.SelectObject(&g_QelGlobalData.fontRegular);
    CSize digit(0, 0);
    for (int i = 0; i < 10; i++) {
        CString s;
        s.Format(L"%d", i);
        CSize size = dc.GetTextExtent(s);
        digit.cx = std::max(digit.cx, size.cx);
        digit.cy = std::max(digit.cy, size.cy);
    }
    // A column holds two digits, or the widest day name when the names are
    // wider (two Chinese characters are).
    int cxName = 0;
    for (int i = 0; i < 7; i++) cxName = std::max(cxName, (int)dc.GetTextExtent(f.cal.m_arDayNames[i]).cx);
    dc.SelectObject(old);
    int cxCell = 2 * digit.cx + 5;
    if (cxName + 2 > cxCell) cxCell = std::max(cxCell, g_QelGlobalUtils.ScaleByDPI(8) + cxName);
    EXPECT_EQ(2 + digit.cy, f.cal.m_nRowHeight);
    EXPECT_EQ(6 + 8 * f.cal.m_nRowHeight, f.cal.m_nMonthHeight);
    EXPECT_EQ(cxCell, f.cal.m_nCellWidth);
    // Too narrow for one month: one month all the same, at x0 = 0.
    EXPECT_EQ(1, f.cal.m_nMonths);
    CRect month;
    EXPECT_TRUE(f.cal.GetMonthRect(0, month));
    EXPECT_EQ(0, month.left);
    EXPECT_FALSE(f.cal.GetMonthRect(1, month));
    EXPECT_TRUE(month.IsRectEmpty());
}

TEST(Calendar, HitTestDayTellsTheMonthAndRefusesDaysOutsideTheRange) {
    CalendarFixture f;
    f.cal.SetFirstDayOfWeek(0);
    f.Show(2024, 3);
    RECT cells[42];
    int fc = 0, prev = 0;
    f.cal.GetDayRects(0, cells, &fc, &prev);
    ASSERT_EQ(5, fc);  // 1 March 2024 is a Friday
    struct {
        int k, where;
        COleDateTime date;
    } cases[] = {
        {0, -1, Day(2024, 2, 25)}, {5, 0, Day(2024, 3, 1)}, {35, 0, Day(2024, 3, 31)}, {36, 1, Day(2024, 4, 1)}};
    for (const auto& c : cases) {
        int where = 7;
        EXPECT_TRUE(f.cal.HitTestDay(CRect(cells[c.k]).CenterPoint(), &where) == c.date) << c.k;
        EXPECT_EQ(c.where, where) << c.k;
    }
    f.cal.SetMinDate(Day(2024, 3, 10));
    EXPECT_TRUE(CQelPCalendar::IsEmptyDate(f.cal.HitTestDay(CRect(cells[9]).CenterPoint())));
    EXPECT_FALSE(CQelPCalendar::IsEmptyDate(f.cal.HitTestDay(CRect(cells[14]).CenterPoint())));
    EXPECT_TRUE(CQelPCalendar::IsEmptyDate(f.cal.HitTestDay(CPoint(-5, -5))));
}

TEST(Calendar, EmptyDateRestoresTheRangeLimits) {
    CQelPCalendar cal;
    cal.SetMaxDate(Day(2030, 5, 5));
    cal.SetMinDate(Day(2020, 5, 5));
    EXPECT_TRUE(cal.GetMaxDate() == COleDateTime(2030, 5, 5, 23, 59, 59));
    cal.SetMaxDate(COleDateTime());
    cal.SetMinDate(COleDateTime());
    EXPECT_TRUE(cal.GetMaxDate() == COleDateTime(9998, 12, 31, 23, 59, 59));
    EXPECT_TRUE(cal.GetMinDate() == COleDateTime(100, 1, 1, 0, 0, 0));
}

TEST(Calendar, SelectingTheSelectedDayAgainSendsNothing) {
    CalendarFixture f;
    f.Show(2024, 3);
    MessageRecorder rec(f.parent.Hwnd());
    f.cal.SetDate(Day(2024, 3, 5));
    f.cal.SetDate(Day(2024, 3, 5));
    EXPECT_EQ(1, f.Notifications(rec));
    f.Send(WM_LBUTTONDOWN, MK_LBUTTON, f.DayPoint(2024, 3, 5));
    f.Send(WM_LBUTTONUP, 0, f.DayPoint(2024, 3, 5));
    EXPECT_EQ(1, f.Notifications(rec));
    EXPECT_EQ(1, f.cal.chosen);  // a day of the month itself is chosen
}

TEST(Calendar, GreyNextMonthDayPagesAndSelectsWithoutChoosing) {
    CalendarFixture f;
    f.cal.SetFirstDayOfWeek(0);
    f.Show(2024, 3);
    f.cal.SetDate(Day(2024, 3, 5));
    RECT cells[42];
    int fc = 0, prev = 0;
    f.cal.GetDayRects(0, cells, &fc, &prev);
    CPoint pt = CRect(cells[37]).CenterPoint();  // 2 April
    f.Send(WM_LBUTTONDOWN, MK_LBUTTON, pt);
    f.Send(WM_LBUTTONUP, 0, pt);
    EXPECT_EQ(4, f.cal.m_nFirstMonth);
    EXPECT_TRUE(f.cal.GetDate() == Day(2024, 4, 2));
    EXPECT_EQ(0, f.cal.chosen);
}

TEST(Calendar, DragSelectsARangeWithOneNotificationAndCtrlToggles) {
    CalendarFixture f;
    f.Show(2024, 3);
    f.cal.EnableMultipleSelection(TRUE, FALSE);
    MessageRecorder rec(f.parent.Hwnd());
    f.Send(WM_LBUTTONDOWN, MK_LBUTTON, f.DayPoint(2024, 3, 3));
    f.Send(WM_MOUSEMOVE, MK_LBUTTON, f.DayPoint(2024, 3, 12));
    f.Send(WM_LBUTTONUP, 0, f.DayPoint(2024, 3, 12));
    CList<COleDateTime, COleDateTime&> list;
    f.cal.GetSelectedDates(list);
    EXPECT_EQ(10, list.GetCount());
    EXPECT_TRUE(f.cal.IsDateSelected(Day(2024, 3, 3)) && f.cal.IsDateSelected(Day(2024, 3, 12)));
    EXPECT_EQ(1, f.Notifications(rec));
    EXPECT_EQ(0, f.cal.chosen);
    // Ctrl over 10-14 March: 10-12 go out, 13-14 come in.
    f.Send(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, f.DayPoint(2024, 3, 10));
    f.Send(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, f.DayPoint(2024, 3, 14));
    f.Send(WM_LBUTTONUP, MK_CONTROL, f.DayPoint(2024, 3, 14));
    EXPECT_FALSE(f.cal.IsDateSelected(Day(2024, 3, 11)));
    EXPECT_TRUE(f.cal.IsDateSelected(Day(2024, 3, 9)));
    EXPECT_TRUE(f.cal.IsDateSelected(Day(2024, 3, 14)));
    EXPECT_EQ(2, f.Notifications(rec));
}

TEST(Calendar, WholeWeeksWidenAnEightDayDragButNotASevenDayOne) {
    struct {
        int lastDay;
        int count;
    } cases[] = {{10, 7}, {11, 14}};
    for (const auto& c : cases) {
        CalendarFixture f;
        f.cal.SetFirstDayOfWeek(0);
        f.Show(2024, 3);
        f.cal.EnableMultipleSelection(TRUE, TRUE);
        f.Send(WM_LBUTTONDOWN, MK_LBUTTON, f.DayPoint(2024, 3, 4));
        f.Send(WM_MOUSEMOVE, MK_LBUTTON, f.DayPoint(2024, 3, c.lastDay));
        f.Send(WM_LBUTTONUP, 0, f.DayPoint(2024, 3, c.lastDay));
        CList<COleDateTime, COleDateTime&> list;
        f.cal.GetSelectedDates(list);
        EXPECT_EQ(c.count, list.GetCount()) << c.lastDay;
    }
}

TEST(Calendar, WeekColumnSelectsItsRow) {
    CalendarFixture f;
    f.cal.SetFirstDayOfWeek(0);
    f.cal.EnableWeekNumbers(TRUE);
    f.Show(2024, 3);
    f.cal.EnableMultipleSelection(TRUE, FALSE);
    CRect month;
    f.cal.GetMonthRect(0, month);
    CPoint pt(month.left + f.cal.m_nLeftIndent / 2, f.DayPoint(2024, 3, 12).y);
    EXPECT_TRUE(f.cal.HitTestWeekRow(pt, TRUE) == Day(2024, 3, 10));
    f.Send(WM_LBUTTONDOWN, MK_LBUTTON, pt);
    f.Send(WM_LBUTTONUP, 0, pt);
    CList<COleDateTime, COleDateTime&> list;
    f.cal.GetSelectedDates(list);
    EXPECT_EQ(7, list.GetCount());
    EXPECT_TRUE(f.cal.IsDateSelected(Day(2024, 3, 10)) && f.cal.IsDateSelected(Day(2024, 3, 16)));
    // The week cursor is this library's own.
    CPoint screen = pt;
    f.cal.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    EXPECT_TRUE(f.cal.SendMessage(WM_SETCURSOR, (WPARAM)f.cal.GetSafeHwnd(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_TRUE(g_QelGlobalData.hcurCalendar != NULL);
    EXPECT_EQ(g_QelGlobalData.hcurCalendar, ::GetCursor());
}

TEST(Calendar, HeldArrowPagesElevenTimesSlowlyThenFast) {
    CalendarFixture f;
    f.Show(2024, 1);
    CPoint pt = f.cal.m_rectNext.CenterPoint();
    const DWORD start = ::GetTickCount();
    f.Send(WM_LBUTTONDOWN, MK_LBUTTON, pt);
    EXPECT_EQ(2, f.cal.m_nFirstMonth);
    MSG tick = {};
    ASSERT_TRUE(TakeTimerMessage(f.cal.GetSafeHwnd(), 2000, tick));  // the first repeat waits 300 ms
    EXPECT_EQ(1u, tick.wParam);
    EXPECT_GE(::GetTickCount() - start, 250u);
    CPoint screen = pt;
    f.cal.ClientToScreen(&screen);
    ::SetCursorPos(screen.x, screen.y);
    for (int i = 0; i < 10; i++) f.cal.SendMessage(WM_TIMER, 1, 0);
    EXPECT_TRUE(f.cal.m_bArrowPressed);
    f.cal.SendMessage(WM_TIMER, 1, 0);  // the eleventh: on to 100 ms
    EXPECT_FALSE(f.cal.m_bArrowPressed);
    EXPECT_EQ(2025 * 12 + 1, f.cal.m_nFirstYear * 12 + f.cal.m_nFirstMonth);  // February + 11 months
    ::SetCursorPos(0, 0);
    f.cal.SendMessage(WM_TIMER, 1, 0);  // off the arrow: nothing
    EXPECT_EQ(1, f.cal.m_nFirstMonth);
    f.Send(WM_LBUTTONUP, 0, pt);
}

TEST(Calendar, WheelPagesByWholeNotches) {
    CalendarFixture f;
    f.Show(2024, 5);
    f.cal.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), 0);
    EXPECT_EQ(6, f.cal.m_nFirstMonth);
    f.cal.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)119), 0);
    EXPECT_EQ(6, f.cal.m_nFirstMonth);
}

TEST(Calendar, PagingStopsAtTheMaximumAndTheSelectionFollows) {
    CalendarFixture f;
    f.cal.SetMaxDate(Day(2024, 3, 15));
    f.Show(2024, 2);
    f.cal.NextMonth();
    f.cal.NextMonth();
    EXPECT_EQ(3, f.cal.m_nFirstMonth);
    EXPECT_EQ(2024, f.cal.m_nFirstYear);

    CalendarFixture g;
    g.Show(2024, 1);
    g.cal.SetDate(Day(2024, 1, 31));
    g.cal.NextMonth();
    EXPECT_TRUE(g.cal.GetDate() == Day(2024, 2, 29));

    // A selected week keeps its row: the second row of January 2024 becomes
    // the second row of February.
    CalendarFixture h;
    h.cal.SetFirstDayOfWeek(0);
    h.Show(2024, 1);
    h.cal.EnableMultipleSelection(TRUE, TRUE);
    CList<COleDateTime, COleDateTime&> week;
    for (int d = 7; d <= 13; d++) {
        COleDateTime day = Day(2024, 1, d);
        week.AddTail(day);
    }
    h.cal.SetSelectedDates(week, FALSE, FALSE);
    h.cal.NextMonth();
    EXPECT_TRUE(h.cal.IsDateSelected(Day(2024, 2, 4)));
    EXPECT_TRUE(h.cal.IsDateSelected(Day(2024, 2, 10)));
    EXPECT_FALSE(h.cal.IsDateSelected(Day(2024, 1, 7)));
}

TEST(Calendar, ArrowGlyphsTurnWhiteOnlyOnALightCaptionText) {
    struct {
        COLORREF clr;
        int variant;
    } cases[] = {{RGB(193, 193, 193), 3}, {RGB(255, 255, 192), 0}, {RGB(192, 255, 255), 0}, {RGB(0, 0, 0), 0}};
    for (const auto& c : cases) EXPECT_EQ(c.variant, CQelPCalendar::ArrowVariantFor(c.clr)) << c.clr;
}

// The painting in the look's colours: the background, the selected day's
// fill, the frame around today and the rule under the day names.
TEST(Calendar, PaintingFillsTheSelectionFramesTodayAndRulesTheHeader) {
    CalendarFixture f(300, 220);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    const int nSelected = now.GetDay() == 10 ? 11 : 10;
    f.cal.SetFirstDayOfWeek(0);
    f.Show(now.GetYear(), now.GetMonth());
    f.cal.SetDate(Day(now.GetYear(), now.GetMonth(), nSelected));
    ASSERT_EQ(now.GetMonth(), f.cal.GetMonthDate(0).GetMonth());
    QelCalendarColors colors;
    CQelPVisualManager::GetInstance()->GetCalendarColors(&f.cal, colors);
    const COLORREF clrBack = colors.clrBackground != QelNoColor ? colors.clrBackground : g_QelGlobalData.clrWindow;
    const COLORREF clrFill = colors.clrSelected != QelNoColor ? colors.clrSelected : g_QelGlobalData.clrHilite;
    const COLORREF clrToday = colors.clrTodayBorder != QelNoColor ? colors.clrTodayBorder : g_QelGlobalData.clrHilite;
    const COLORREF clrLine = colors.clrLine != QelNoColor ? colors.clrLine : g_QelGlobalData.clrBtnShadow;
    ASSERT_NE(clrBack, clrFill);
    ASSERT_NE(clrBack, clrToday);

    CRect client;
    f.cal.GetClientRect(client);
    DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
    f.cal.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);

    CRect selected, today, month;
    ASSERT_TRUE(f.cal.GetDayRect(now.GetYear(), now.GetMonth(), nSelected, selected));
    ASSERT_TRUE(f.cal.GetDayRect(now.GetYear(), now.GetMonth(), now.GetDay(), today));
    ASSERT_TRUE(f.cal.GetMonthRect(0, month));
    ASSERT_LE(month.right, client.right) << "one whole month";
    EXPECT_EQ(clrBack, canvas.Pixel(client.right - 1, client.bottom - 1));
    EXPECT_EQ(clrFill, canvas.Pixel(selected.left, selected.top));
    EXPECT_EQ(clrFill, canvas.Pixel(selected.left, selected.bottom - 1));
    EXPECT_EQ(clrToday, canvas.Pixel(today.left, today.top + 1));
    EXPECT_EQ(clrToday, canvas.Pixel(today.right - 1, today.bottom - 2));
    EXPECT_EQ(clrBack, canvas.Pixel(today.left + 1, today.top + 1));
    // The rule lies on the last row of the day-name band, from the grid's
    // left to two pixels beyond the right indent.
    const int nRuleY = month.top + 2 * f.cal.m_nRowHeight + f.cal.m_nVertGap;
    const int nLeft = month.left + f.cal.m_nLeftIndent;
    EXPECT_EQ(clrLine, canvas.Pixel(nLeft, nRuleY));
    EXPECT_EQ(clrLine, canvas.Pixel(month.right - f.cal.m_nRightIndent + 1, nRuleY));
    EXPECT_NE(clrLine, canvas.Pixel(nLeft - 1, nRuleY));
}

TEST(Calendar, DaysOutsideTheRangeStayBlank) {
    CalendarFixture f;
    f.cal.SetFirstDayOfWeek(0);
    f.Show(2024, 3);
    f.cal.SetMinDate(Day(2024, 3, 10));
    CRect client;
    f.cal.GetClientRect(client);
    DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
    f.cal.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
    CRect before, after;
    ASSERT_TRUE(f.cal.GetDayRect(2024, 3, 5, before));
    ASSERT_TRUE(f.cal.GetDayRect(2024, 3, 20, after));
    const COLORREF background = canvas.Pixel(before.left, before.top);
    EXPECT_NE(RGB(1, 2, 3), background);  // the painting covers the client area
    int inkBefore = 0, inkAfter = 0;
    for (int y = before.top; y < before.bottom; y++)
        for (int x = before.left; x < before.right; x++) inkBefore += canvas.Pixel(x, y) != background;
    for (int y = after.top; y < after.bottom; y++)
        for (int x = after.left; x < after.right; x++) inkAfter += canvas.Pixel(x, y) != background;
    EXPECT_EQ(0, inkBefore);
    EXPECT_GT(inkAfter, 0);
}

// The Today button: its text's width and two spacings wide, eight pixels
// taller than the text, centred above the bottom of the client area, which
// the days then leave free; enabled only while today lies in the range.
TEST(Calendar, TheTodayButtonSitsUnderTheDaysAndWorksOnlyWithTodayInRange) {
    CalendarFixture f(300, 220);
    f.cal.EnableTodayButton(TRUE);
    CQelPButton& button = f.cal.m_btnToday;
    CString text;
    button.GetWindowText(text);
    CSize size(0, 0);
    {
        CClientDC dc(&f.cal);
        CFont* old = f.cal.SelectFont(&dc, FALSE);
        ::GetTextExtentPoint32W(dc.GetSafeHdc(), text, text.GetLength(), &size);
        dc.SelectObject(old);
    }
    CRect client, rect;
    f.cal.GetClientRect(client);
    button.GetWindowRect(rect);
    f.cal.ScreenToClient(rect);
    const int width = size.cx + 2 * f.cal.m_nHorzSpacing;
    EXPECT_EQ(CRect(CPoint(client.CenterPoint().x - width / 2, client.bottom - size.cy - 12 - f.cal.m_nVertGap / 2),
                    CSize(width, size.cy + 8)),
              rect);
    EXPECT_EQ(client.bottom - size.cy - 16, f.cal.m_rectDays.bottom);
    EXPECT_TRUE(button.IsWindowVisible());
    EXPECT_TRUE(button.IsWindowEnabled());
    f.cal.SetMaxDate(COleDateTime::GetCurrentTime() - COleDateTimeSpan(2.0));
    f.cal.RecalcLayout(FALSE);
    EXPECT_FALSE(button.IsWindowEnabled());
    f.cal.EnableTodayButton(FALSE);
    EXPECT_FALSE(button.IsWindowVisible());
    EXPECT_EQ(client.bottom, f.cal.m_rectDays.bottom);
}

// The Ctrl key held down on the keyboard for a scope (the painting reads the
// physical key).
struct PhysicalCtrl {
    PhysicalCtrl() { Send(0); }
    ~PhysicalCtrl() {
        Send(KEYEVENTF_KEYUP);
        FlushEvents();
    }
    static void Send(DWORD flags) {
        INPUT in = {};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = VK_CONTROL;
        in.ki.dwFlags = flags;
        ::SendInput(1, &in, sizeof(in));
    }
};

// While a drag runs its days show selected; with Ctrl held they show the
// opposite of their stored state, so selected days show unselected before
// the button is released.
TEST(Calendar, ACtrlDragShowsTheDraggedDaysToggledBeforeTheRelease) {
    CalendarFixture f(300, 220);
    f.cal.SetFirstDayOfWeek(0);
    f.Show(2024, 3);
    f.cal.EnableMultipleSelection(TRUE, FALSE);
    CList<COleDateTime, COleDateTime&> days;
    for (int d = 10; d <= 12; d++) {
        COleDateTime day = Day(2024, 3, d);
        days.AddTail(day);
    }
    f.cal.SetSelectedDates(days, FALSE, FALSE);
    QelCalendarColors colors;
    CQelPVisualManager::GetInstance()->GetCalendarColors(&f.cal, colors);
    const COLORREF clrFill = colors.clrSelected != QelNoColor ? colors.clrSelected : g_QelGlobalData.clrHilite;
    CRect client;
    f.cal.GetClientRect(client);
    auto shown = [&](int day) {
        DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
        f.cal.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        CRect cell;
        EXPECT_TRUE(f.cal.GetDayRect(2024, 3, day, cell));
        return canvas.Pixel(cell.left, cell.top) == clrFill;
    };
    ASSERT_TRUE(shown(11));
    ASSERT_FALSE(shown(14));
    f.Send(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, f.DayPoint(2024, 3, 10));
    f.Send(WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, f.DayPoint(2024, 3, 14));
    {
        PhysicalCtrl ctrl;
        ASSERT_TRUE(::GetAsyncKeyState(VK_CONTROL) & 0x8000);
        for (int d = 10; d <= 12; d++) EXPECT_FALSE(shown(d)) << d;
        for (int d = 13; d <= 14; d++) EXPECT_TRUE(shown(d)) << d;
        EXPECT_FALSE(shown(9));
    }
    for (int d = 10; d <= 14; d++) EXPECT_TRUE(shown(d)) << d << " without Ctrl";
    f.Send(WM_LBUTTONUP, MK_CONTROL, f.DayPoint(2024, 3, 14));
    EXPECT_FALSE(f.cal.IsDateSelected(Day(2024, 3, 11)));
    EXPECT_TRUE(f.cal.IsDateSelected(Day(2024, 3, 13)));
}

// The day names stand over their columns: names of two characters are
// centred, a single letter stands to the right as the day numbers below it.
TEST(Calendar, DayNamesAreCentredUnlessTheyAreSingleLetters) {
    struct {
        int length;
        bool centred;
    } cases[] = {{2, true}, {1, false}};
    for (const auto& c : cases) {
        CalendarFixture f(300, 220);
        f.Show(2024, 3);
        f.cal.m_nDayNameLength = c.length;
        f.cal.RecalcLayout(FALSE);
        for (int k = 0; k < 7; k++) f.cal.m_arDayNames[k] = L"X";
        CRect client, month;
        f.cal.GetClientRect(client);
        ASSERT_TRUE(f.cal.GetMonthRect(0, month));
        DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
        f.cal.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        const COLORREF background = canvas.Pixel(client.right - 1, client.bottom - 1);
        // The band of the names, above the rule under them, and the first column.
        const int top = month.top + f.cal.m_nVertGap + f.cal.m_nRowHeight;
        const int bottom = top + f.cal.m_nRowHeight;  // the rule lies on the row below
        const int left = month.left + f.cal.m_nLeftIndent - 1, right = left + f.cal.m_nCellWidth;
        int inkLeft = INT_MAX, inkRight = INT_MIN;
        for (int y = top; y < bottom; y++)
            for (int x = left; x < right; x++)
                if (canvas.Pixel(x, y) != background) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x + 1);
                }
        ASSERT_LT(inkLeft, inkRight) << "no name drawn, length " << c.length;
        const int spaceLeft = inkLeft - left, spaceRight = right - inkRight;
        if (c.centred) {
            EXPECT_LE(abs(spaceLeft - spaceRight), 2) << spaceLeft << " " << spaceRight;
        } else {
            EXPECT_GT(spaceLeft - spaceRight, 2) << spaceLeft << " " << spaceRight;
        }
    }
}

// Replacing the selection repaints the shown months of the days that leave
// it and the months of the days that come in; days leaving it from months
// no longer shown take no part.
TEST(Calendar, ReplacingTheSelectionRepaintsOnlyTheMonthsItTouches) {
    CalendarFixture f(600, 200);
    // The test window holds the whole calendar, so that every month can be painted.
    ::SetWindowPos(f.parent.Hwnd(), NULL, 0, 0, 630, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    f.cal.EnableMultipleSelection(TRUE, FALSE);
    CList<COleDateTime, COleDateTime&> old;
    for (int m = 1; m <= 6; m++) {
        COleDateTime day = Day(2022, m, 5);
        old.AddTail(day);
    }
    f.cal.SetSelectedDates(old, FALSE, FALSE);
    f.Show(2024, 3);
    ASSERT_GE(f.cal.m_nMonths, 2);
    ASSERT_LE(f.cal.m_nMonths, 12);
    f.cal.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    CRect march, april;
    ASSERT_TRUE(f.cal.GetMonthRect(0, march));
    ASSERT_TRUE(f.cal.GetMonthRect(1, april));
    PaintRegionLog log(f.cal.GetSafeHwnd());
    CList<COleDateTime, COleDateTime&> fresh;
    COleDateTime day = Day(2024, 3, 10);
    fresh.AddTail(day);
    f.cal.SetSelectedDates(fresh, FALSE, TRUE);
    EXPECT_TRUE(log.Painted(march.CenterPoint()));
    EXPECT_FALSE(log.Painted(april.CenterPoint()));
    EXPECT_TRUE(f.cal.IsDateSelected(day));
    EXPECT_FALSE(f.cal.IsDateSelected(Day(2022, 1, 5)));
}

}  // namespace

#include "CQelPMonthPickerWnd.h"
#include "CreationRefusal.h"

namespace {

TEST(MonthPicker, OpensOnATitleWithThePressedMonthInTheMiddleRow) {
    CalendarFixture f(600, 200);
    f.Show(2024, 1);
    ASSERT_GE(f.cal.m_nMonths, 2);
    CRect month;
    f.cal.GetMonthRect(1, month);
    CPoint pt(month.CenterPoint().x, month.top + f.cal.m_nRowHeight / 2 + 1);
    ASSERT_EQ(1, f.cal.HitTestMonthTitle(pt));
    f.Send(WM_LBUTTONDOWN, MK_LBUTTON, pt);
    ASSERT_TRUE(::IsWindow(f.cal.m_hWndMonthPicker));
    CQelPMonthPickerWnd* pPicker = (CQelPMonthPickerWnd*)CWnd::FromHandlePermanent(f.cal.m_hWndMonthPicker);
    ASSERT_TRUE(pPicker != NULL);
    EXPECT_EQ(3, pPicker->m_nHovered);
    EXPECT_EQ(2023 * 12 + 11, pPicker->m_nTopYear * 12 + pPicker->m_nTopMonth);  // February 2024 in row 3
    // Releasing on row 5 (April 2024) puts April where February was.
    pPicker->m_nHovered = 5;
    pPicker->SendMessage(WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(3, f.cal.m_nFirstMonth);
    EXPECT_EQ(2024, f.cal.m_nFirstYear);
    EXPECT_TRUE(f.cal.m_hWndMonthPicker == NULL);
}

// A month picker whose window the system refuses deletes itself within its
// creation: the calendar neither reads nor deletes it afterwards (that would
// use and free a deleted object), and the next press on a title opens one.
TEST(MonthPicker, APickerThatCannotBeCreatedLeavesTheCalendarAsItWas) {
    CalendarFixture f;
    f.Show(2024, 5);
    CRect month;
    ASSERT_TRUE(f.cal.GetMonthRect(0, month));
    CPoint pt(month.CenterPoint().x, month.top + f.cal.m_nRowHeight / 2 + 1);
    ASSERT_EQ(0, f.cal.HitTestMonthTitle(pt));
    {
        CreationRefusal refusal(L"Afx:");
        ASSERT_TRUE(refusal.Installed());
        f.Send(WM_LBUTTONDOWN, MK_LBUTTON, pt);
        EXPECT_EQ(1, refusal.Refused());
    }
    EXPECT_TRUE(f.cal.m_hWndMonthPicker == NULL);
    EXPECT_NE(f.cal.GetSafeHwnd(), ::GetCapture());
    EXPECT_EQ(5, f.cal.m_nFirstMonth);
    f.Send(WM_LBUTTONDOWN, MK_LBUTTON, pt);
    ASSERT_TRUE(::IsWindow(f.cal.m_hWndMonthPicker));
    ::SendMessageW(f.cal.m_hWndMonthPicker, WM_CLOSE, 0, 0);
    EXPECT_TRUE(f.cal.m_hWndMonthPicker == NULL);
}

// The mouse leaving the list hovers no row; a release then changes nothing
// and closes the list.
TEST(MonthPicker, AReleaseOutsideTheListChangesNothingAndCloses) {
    CalendarFixture f;
    f.Show(2024, 5);
    CRect title;
    CRect month;
    ASSERT_TRUE(f.cal.GetMonthRect(0, month));
    CPoint pt(month.CenterPoint().x, month.top + f.cal.m_nRowHeight / 2 + 1);
    ASSERT_EQ(0, f.cal.HitTestMonthTitle(pt, title));
    f.Send(WM_LBUTTONDOWN, MK_LBUTTON, pt);
    ASSERT_TRUE(::IsWindow(f.cal.m_hWndMonthPicker));
    CWnd* pPicker = CWnd::FromHandlePermanent(f.cal.m_hWndMonthPicker);
    ASSERT_TRUE(pPicker != NULL);
    CRect client;
    pPicker->GetClientRect(client);
    pPicker->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(client.right + 20, client.CenterPoint().y));
    EXPECT_EQ(-1, ((CQelPMonthPickerWnd*)pPicker)->m_nHovered);
    pPicker->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(client.right + 20, client.CenterPoint().y));
    EXPECT_EQ(5, f.cal.m_nFirstMonth);
    EXPECT_EQ(2024, f.cal.m_nFirstYear);
    EXPECT_TRUE(f.cal.m_hWndMonthPicker == NULL);
}

TEST(MonthPicker, ScrollingStopsSixMonthsBeforeTheMaximum) {
    CalendarFixture f;
    f.Show(2023, 6);
    f.cal.SetMaxDate(COleDateTime(2024, 3, 15, 0, 0, 0));
    CQelPMonthPickerWnd* pPicker = new CQelPMonthPickerWnd(&f.cal, 0);
    for (int i = 0; i < 20; i++) pPicker->StepForward(TRUE);
    EXPECT_EQ(9, pPicker->m_nTopMonth);
    EXPECT_EQ(2023, pPicker->m_nTopYear);
    delete pPicker;
}

}  // namespace

#include "ArchiveBytes.h"
#include "CQelPCalendarBar.h"
#include "CQelPDialog.h"
#include "DialogTemplate.h"

namespace {

TEST(CalendarBar, StyleBitsShowWeekNumbersAndADayClickIsACommand) {
    TestWindow parent{0, true};
    CQelPCalendarBar bar;
    EXPECT_EQ(27u, bar.GetStyle());
    ASSERT_TRUE(bar.CreateControl(parent.Wnd(), CRect(0, 0, 220, 200), 4321));
    EXPECT_TRUE(bar.m_wndCalendar.m_bWeekNumbers);
    EXPECT_FALSE(bar.m_wndCalendar.m_bMultipleSelection);
    EXPECT_TRUE(bar.m_wndCalendar.GetStyle() & WS_BORDER);
    bar.SetStyle(24, (DWORD)-1);
    EXPECT_FALSE(bar.m_wndCalendar.m_bWeekNumbers);

    CQelPCalendar& cal = bar.m_wndCalendar;
    cal.m_nFirstYear = 2024;
    cal.m_nFirstMonth = 3;
    cal.RecalcLayout(FALSE);
    CRect day;
    ASSERT_TRUE(cal.GetDayRect(2024, 3, 14, day));
    MessageRecorder rec(parent.Hwnd());
    CPoint pt = day.CenterPoint();
    cal.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    cal.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    int commands = 0;
    for (const auto& e : rec.entries())
        if (e.msg == WM_COMMAND && e.wParam == 4321 && e.lParam == 0) commands++;
    EXPECT_EQ(1, commands);
    COleDateTime stored;
    ASSERT_TRUE(QelCalendarDatesByCommand.Lookup(4321, stored));
    EXPECT_TRUE(stored == COleDateTime(2024, 3, 14, 0, 0, 0));
}

// The calendar's window class has double clicks and the calendar takes none:
// the second click of a double click finds no drag at its release and sends
// nothing more.
TEST(CalendarBar, TheSecondClickOfADoubleClickSendsNothing) {
    TestWindow parent{0, true};
    CQelPCalendarBar bar;
    ASSERT_TRUE(bar.CreateControl(parent.Wnd(), CRect(0, 0, 220, 200), 4323));
    EXPECT_TRUE(::GetClassLongW(bar.m_wndCalendar.GetSafeHwnd(), GCL_STYLE) & CS_DBLCLKS);
    CQelPCalendar& cal = bar.m_wndCalendar;
    cal.m_nFirstYear = 2024;
    cal.m_nFirstMonth = 3;
    cal.RecalcLayout(FALSE);
    CRect day;
    ASSERT_TRUE(cal.GetDayRect(2024, 3, 14, day));
    const LPARAM lParam = MAKELPARAM(day.CenterPoint().x, day.CenterPoint().y);
    MessageRecorder rec(parent.Hwnd());
    cal.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lParam);
    cal.SendMessage(WM_LBUTTONUP, 0, lParam);
    cal.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, lParam);
    cal.SendMessage(WM_LBUTTONUP, 0, lParam);
    int commands = 0;
    for (const auto& e : rec.entries())
        if (e.msg == WM_COMMAND && e.wParam == 4323) commands++;
    EXPECT_EQ(1, commands);
}

// A hidden frame holding a plain child window, the host of the bars below.
struct FrameHost {
    CFrameWnd* frame = new CFrameWnd;
    CWnd host;
    FrameHost() {
        EXPECT_TRUE(
            frame->CreateEx(0, AfxRegisterWndClass(0), L"frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), NULL, 0));
        EXPECT_TRUE(
            host.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 380, 260), frame, 7));
    }
    // A frame deletes itself when its window goes.
    ~FrameHost() {
        host.DestroyWindow();
        frame->DestroyWindow();
    }
};

TEST(CalendarBar, ControlTalksToItsOwnerWithoutBarBordersOrGripper) {
    FrameHost h;
    // A bar made as a control talks to the window that holds it, not to
    // that window's frame.
    CQelPCalendarBar bar;
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOOLTIPS | CBRS_GRIPPER | CBRS_BORDER_ANY;
    ASSERT_TRUE(bar.CreateControl(&h.host, CRect(10, 10, 230, 210), 4321, FALSE, dwStyle));
    EXPECT_FALSE(bar.m_bRouteThroughFrame);
    EXPECT_EQ(h.host.GetSafeHwnd(), bar.GetCommandTarget()->GetSafeHwnd());
    EXPECT_EQ((DWORD)(CBRS_ALIGN_TOP | CBRS_TOOLTIPS), bar.GetBarStyle());
    // No bar borders take room from the calendar: it fills the bar's window.
    CRect rectBar, rectCal;
    bar.GetWindowRect(&rectBar);
    bar.m_wndCalendar.GetWindowRect(&rectCal);
    EXPECT_EQ(rectBar, rectCal);
    EXPECT_EQ(CRect(10, 10, 230, 210), [&] {
        CRect r = rectBar;
        h.host.ScreenToClient(&r);
        return r;
    }());

    // Status prompts go to the owner: the command, or the idle text for -1.
    MessageRecorder rec(h.host.GetSafeHwnd());
    bar.ShowCommandPrompt((UINT)-1);
    bar.ShowCommandPrompt(4321);
    std::vector<WPARAM> prompts;
    for (const auto& e : rec.entries())
        if (e.msg == WM_SETMESSAGESTRING) prompts.push_back(e.wParam);
    EXPECT_EQ((std::vector<WPARAM>{AFX_IDS_IDLEMESSAGE, 4321}), prompts);

    // A click may activate the window that holds the bar.
    EXPECT_NE(MA_NOACTIVATE, (int)bar.SendMessage(WM_MOUSEACTIVATE, (WPARAM)h.frame->GetSafeHwnd(),
                                                  MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)));
}

TEST(CalendarBar, AControlTakesTheDrawingModeOfTheDialogThatHoldsIt) {
    // A themed library dialog: the bar takes its mode and hands it to the
    // calendar; an unthemed one and a plain window leave both unthemed.
    for (int nHost = 0; nHost < 3; ++nHost) {
        DialogTemplate t{L"calendar host", 240, 220};
        CQelPDialog dlg;
        if (nHost == 0) dlg.EnableThemedDrawing(TRUE, FALSE);
        TestWindow plain{0, true};
        CWnd* pHost = &dlg;
        if (nHost < 2)
            ASSERT_TRUE(dlg.CreateIndirect(t.get(), NULL));
        else
            pHost = plain.Wnd();
        CQelPCalendarBar bar;
        ASSERT_TRUE(bar.CreateControl(pHost, CRect(0, 0, 220, 200), 4321));
        EXPECT_EQ(nHost == 0, bar.IsVisualManagerStyle() != FALSE) << "host " << nHost;
        EXPECT_EQ(nHost == 0, bar.m_wndCalendar.m_bVisualManagerStyle != FALSE) << "host " << nHost;
        bar.DestroyWindow();
        if (dlg.GetSafeHwnd() != NULL) dlg.DestroyWindow();
    }
}

// A resized bar gives its calendar the new size where the calendar stands.
TEST(CalendarBar, AResizedBarSizesItsCalendarInPlace) {
    TestWindow parent{0, true};
    CQelPCalendarBar bar;
    ASSERT_TRUE(bar.CreateControl(parent.Wnd(), CRect(0, 0, 220, 200), 4323));
    bar.m_wndCalendar.SetWindowPos(NULL, 3, 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    bar.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(180, 150));
    CRect rect;
    bar.m_wndCalendar.GetWindowRect(rect);
    bar.ScreenToClient(rect);
    EXPECT_EQ(CRect(3, 4, 183, 154), rect);
}

TEST(CalendarBar, SizeIsTheCalendarsAndTooltipsAreSwitchedOn) {
    const BOOL saved = CQelPToolBar::ShowTooltips;
    CQelPToolBar::ShowTooltips = FALSE;
    TestWindow parent{0, true};
    CQelPCalendarBar bar;
    EXPECT_TRUE(CQelPToolBar::ShowTooltips);
    CQelPToolBar::ShowTooltips = saved;
    ASSERT_TRUE(bar.CreateControl(parent.Wnd(), CRect(0, 0, 220, 200), 4322));
    const CQelPCalendar& cal = bar.m_wndCalendar;
    int height = cal.m_nMonthHeight + 2 * cal.m_nVertMargin;
    if (cal.m_bTodayButton && cal.m_btnToday.GetSafeHwnd() != NULL) {
        CRect rect;
        cal.m_btnToday.GetClientRect(rect);
        height += rect.Height() + 10;
    }
    const CSize expected(cal.m_nMonthWidth + 2 * cal.m_nHorzMargin, height);
    EXPECT_GT(cal.m_nMonthWidth, 0);
    EXPECT_EQ(expected, bar.CalcSize(-1, LM_HORZ));
    EXPECT_EQ(expected, bar.CalcSize(-1, 0));
}

TEST(CalendarBar, ArchiveKeepsTheNotifyFlagAndTheCommand) {
    CQelPCalendarBar source(COleDateTime(2024, 3, 1, 0, 0, 0), 812);
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
    // The toolbar's part (a locked bar stores only the control bar's
    // alignment and visibility), then the bar's two fields.
    ASSERT_EQ(8u + 8u, bytes.size());
    EXPECT_EQ(812u, *(const DWORD*)&bytes[12]);
    CQelPCalendarBar loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_FALSE(loaded.m_bNotify);
    EXPECT_EQ(812u, loaded.m_nCommandID);
}

}  // namespace

namespace {

TEST(Calendar, EscapeCancelsTheChoice) {
    CalendarFixture f;
    MSG msg = {f.cal.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
    EXPECT_TRUE(f.cal.PreTranslateMessage(&msg));
    EXPECT_EQ(1, f.cal.chosen);
    msg.wParam = 'A';  // no keyboard navigation, and no planner takes the key
    EXPECT_TRUE(f.cal.PreTranslateMessage(&msg));
    EXPECT_EQ(1, f.cal.chosen);
}

}  // namespace
