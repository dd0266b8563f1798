// The library date and time editor: parts by the locale's date order, digit,
// letter and step editing, the check box and the drop-down calendar.
#include <afxdisp.h>
#include <afxwin.h>

#include <gtest/gtest.h>
#include <map>

#include "CQelPCalendar.h"
#include "CQelPDateTimeCtrl.h"
#include "CQelPGlobalUtils.h"
#include "CalendarLocaleSeam.h"
#include "CreationRefusal.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "QelGlobalData.h"
#include "QelRegisteredMessages.h"
#include "RecordingVisualManager.h"
#include "TestWindow.h"

namespace {

// An English locale with the given date order and clock.
struct Locale : LocaleSeam {
    Locale(const wchar_t* order, const wchar_t* clock, const wchar_t* am = L"", const wchar_t* pm = L"")
        : LocaleSeam({{LOCALE_IDATE, order},
                      {LOCALE_ITIME, clock},
                      {LOCALE_SDATE, L"/"},
                      {LOCALE_STIME, L":"},
                      {LOCALE_S1159, am},
                      {LOCALE_S2359, pm},
                      {LOCALE_SENGLANGUAGE, L"English"},
                      {LOCALE_SENGCOUNTRY, L"United States"},
                      {LOCALE_IFIRSTDAYOFWEEK, L"6"}}) {}
};

struct DateTimeFixture {
    TestWindow parent{0, true};
    CQelPDateTimeCtrl ctrl;
    DateTimeFixture() { EXPECT_TRUE(ctrl.Create(L"", WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 30), parent.Wnd(), 77)); }
    int Commands(MessageRecorder& rec) {
        int n = 0;
        for (const auto& e : rec.entries())
            if (e.msg == WM_COMMAND && e.wParam == MAKEWPARAM(77, 0) && (HWND)e.lParam == ctrl.GetSafeHwnd()) n++;
        return n;
    }
    void Select(int type) {
        for (int i = 0; i < ctrl.m_nParts; i++)
            if (ctrl.m_arPartTypes[i] == type) {
                ctrl.m_nSelectedIndex = i;
                ctrl.m_nSelectedType = type;
                return;
            }
        ADD_FAILURE() << "no part " << type;
    }
    void Key(UINT vk) { ctrl.SendMessage(WM_KEYDOWN, vk, 0); }
};

COleDateTime DateAt(int y, int mo, int d, int h = 10, int mi = 20, int s = 0) {
    return COleDateTime(y, mo, d, h, mi, s);
}

TEST(DateTimeCtrl, PartOrderSeparatorsAndDesignatorsFollowTheLocale) {
    struct {
        const wchar_t* order;
        int parts[8];
    } cases[] = {{L"1", {1, 2, 3, 4, 5, 6, 7, 0}}, {L"2", {1, 4, 3, 2, 5, 6, 7, 0}}, {L"0", {1, 3, 2, 4, 5, 6, 7, 0}}};
    for (const auto& c : cases) {
        Locale locale(c.order, L"0");
        DateTimeFixture f;
        ASSERT_EQ(7, f.ctrl.m_nParts) << c.order;
        for (int i = 0; i < 7; i++) EXPECT_EQ(c.parts[i], f.ctrl.m_arPartTypes[i]) << c.order << " " << i;
        EXPECT_EQ(L"AM", f.ctrl.m_strAM);
        EXPECT_EQ(L"PM", f.ctrl.m_strPM);
    }
    Locale locale(L"1", L"0", L"上午", L"下午");
    DateTimeFixture f;
    f.ctrl.m_nMonthFormat = 2;
    f.ctrl.SetDate(DateAt(2024, 3, 5, 14, 7));
    EXPECT_EQ(L"下午", f.ctrl.m_strPM);
    EXPECT_EQ(L"/", f.ctrl.SeparatorAfter(1));  // day / month
    EXPECT_EQ(L" ", f.ctrl.SeparatorAfter(3));  // year, hour
    EXPECT_EQ(L":", f.ctrl.SeparatorAfter(4));  // hour : minute
    EXPECT_EQ(L" ", f.ctrl.SeparatorAfter(5));  // minute, AM/PM
    EXPECT_EQ(L"05/03/2024 02:07 PM", f.ctrl.GetText());
}

TEST(DateTimeCtrl, TwoDigitYearEntries) {
    struct {
        int first, second, year;
    } cases[] = {{9, -1, 2009}, {9, 5, 1995}, {2, 5, 2025}};
    for (const auto& c : cases) {
        Locale locale(L"1", L"1");
        DateTimeFixture f;
        f.ctrl.SetDate(DateAt(2024, 6, 10));
        f.Select(CQelPDateTimeCtrl::PartYear);
        f.Key('0' + c.first);
        if (c.second >= 0) f.Key('0' + c.second);
        EXPECT_EQ(c.year, f.ctrl.GetDate().GetYear()) << c.first << c.second;
    }
}

TEST(DateTimeCtrl, NumericMonthMovesOnWhenNoSecondDigitCanFollow) {
    Locale locale(L"1", L"1");
    DateTimeFixture f;
    f.ctrl.m_nMonthFormat = 2;
    f.ctrl.SetDate(DateAt(2024, 6, 10));
    f.Select(CQelPDateTimeCtrl::PartMonth);
    f.Key('4');
    EXPECT_EQ(4, f.ctrl.GetDate().GetMonth());
    EXPECT_EQ(CQelPDateTimeCtrl::PartYear, f.ctrl.m_nSelectedType);
    f.Select(CQelPDateTimeCtrl::PartMonth);
    f.ctrl.m_nPendingDigit = -1;
    f.Key('1');
    EXPECT_EQ(1, f.ctrl.GetDate().GetMonth());
    EXPECT_EQ(CQelPDateTimeCtrl::PartMonth, f.ctrl.m_nSelectedType);
    f.Key('2');
    EXPECT_EQ(12, f.ctrl.GetDate().GetMonth());
}

TEST(DateTimeCtrl, StepsKeepDaysInsideTheirMonths) {
    struct {
        COleDateTime from;
        int part;
        UINT key;
        COleDateTime to;
    } cases[] = {
        {DateAt(2024, 1, 31), CQelPDateTimeCtrl::PartMonth, VK_UP, DateAt(2024, 2, 29)},
        {DateAt(2023, 1, 30), CQelPDateTimeCtrl::PartMonth, VK_UP, DateAt(2023, 2, 28)},
        {DateAt(2024, 2, 29), CQelPDateTimeCtrl::PartYear, VK_UP, DateAt(2025, 2, 28)},
        {DateAt(2024, 2, 1), CQelPDateTimeCtrl::PartDay, VK_DOWN, DateAt(2024, 2, 29)},
        {DateAt(2024, 2, 10), CQelPDateTimeCtrl::PartDay, VK_END, DateAt(2024, 2, 29)},
        {DateAt(2024, 2, 10), CQelPDateTimeCtrl::PartMinute, VK_HOME, DateAt(2024, 2, 10, 10, 0)},
    };
    for (const auto& c : cases) {
        Locale locale(L"1", L"1");
        DateTimeFixture f;
        f.ctrl.SetDate(c.from);
        f.Select(c.part);
        MessageRecorder rec(f.parent.Hwnd());
        f.Key(c.key);
        EXPECT_TRUE(f.ctrl.GetDate() == c.to) << (LPCWSTR)f.ctrl.GetDate().Format(L"%Y-%m-%d %H:%M");
        EXPECT_EQ(1, f.Commands(rec));
    }
}

TEST(DateTimeCtrl, RefusedEntriesReportNothing) {
    Locale locale(L"1", L"1");
    DateTimeFixture f;
    f.ctrl.SetDate(DateAt(2024, 2, 10));
    f.Select(CQelPDateTimeCtrl::PartDay);
    f.Key('3');
    f.Key('1');  // 31 February is no date
    EXPECT_EQ(3, f.ctrl.GetDate().GetDay());
    EXPECT_EQ(2, f.ctrl.GetDate().GetMonth());
    f.ctrl.SetDate(DateAt(9998, 5, 5));
    f.Select(CQelPDateTimeCtrl::PartYear);
    MessageRecorder rec(f.parent.Hwnd());
    f.Key(VK_UP);
    EXPECT_EQ(0, f.Commands(rec));
    EXPECT_EQ(9998, f.ctrl.GetDate().GetYear());
}

TEST(DateTimeCtrl, MonthLettersSearchFromTheNextMonth) {
    Locale locale(L"1", L"1");
    DateTimeFixture f;
    f.ctrl.m_nMonthFormat = 1;
    f.ctrl.SetDate(DateAt(2024, 3, 15));
    f.Select(CQelPDateTimeCtrl::PartMonth);
    const int expected[] = {6, 7, 1};
    for (int m : expected) {
        f.Key('J');
        EXPECT_EQ(m, f.ctrl.GetDate().GetMonth());
    }
}

TEST(DateTimeCtrl, TwelveHourEntriesStayInTheHalfShown) {
    struct {
        int hour;
        int digit;
        int result;
    } cases[] = {{15, 7, 19}, {9, 7, 7}, {15, 0, 12}, {9, 0, 0}};
    for (const auto& c : cases) {
        Locale locale(L"1", L"0");
        DateTimeFixture f;
        f.ctrl.SetDate(DateAt(2024, 3, 5, c.hour, 0));
        f.Select(CQelPDateTimeCtrl::PartHour);
        f.Key('0' + c.digit);
        EXPECT_EQ(c.result, f.ctrl.GetDate().GetHour()) << c.hour << " " << c.digit;
    }
    // The entry 12 keeps the half: noon in the afternoon, midnight in the morning.
    struct {
        int hour, result;
    } twelve[] = {{15, 12}, {9, 0}};
    for (const auto& c : twelve) {
        Locale locale(L"1", L"0");
        DateTimeFixture f;
        f.ctrl.SetDate(DateAt(2024, 3, 5, c.hour, 0));
        f.Select(CQelPDateTimeCtrl::PartHour);
        f.Key('1');
        f.Key('2');
        EXPECT_EQ(c.result, f.ctrl.GetDate().GetHour()) << c.hour;
    }
}

// An unticked control answers the empty date, and its keys and wheel still
// edit the value of the selected part, each edit reported; ticked again, the
// control shows the edited value. Toggling the check box reports the change
// of the date the parent reads (to and from the empty date): the parent's
// copy would go stale otherwise.
TEST(DateTimeCtrl, AnUntickedControlStillEditsItsValueAndReportsEachEdit) {
    Locale locale(L"1", L"1");
    DateTimeFixture f;
    f.ctrl.SetDate(DateAt(2024, 3, 5));
    MessageRecorder rec(f.parent.Hwnd());
    f.ctrl.ToggleCheck();
    EXPECT_TRUE(CQelPCalendar::IsEmptyDate(f.ctrl.GetDate()));
    EXPECT_EQ(1, f.Commands(rec));
    EXPECT_FALSE(f.ctrl.m_wndSpin.IsWindowEnabled());
    f.Select(CQelPDateTimeCtrl::PartDay);
    const struct {
        UINT key;
        int day;
    } steps[] = {{'7', 7}, {VK_UP, 8}, {VK_DOWN, 7}, {VK_HOME, 1}, {VK_END, 31}};
    int nCommands = 1;
    for (const auto& step : steps) {
        f.Key(step.key);
        EXPECT_EQ(++nCommands, f.Commands(rec)) << step.key;
        EXPECT_TRUE(CQelPCalendar::IsEmptyDate(f.ctrl.GetDate())) << step.key;
        EXPECT_EQ(step.day, f.ctrl.m_Date.GetDay()) << step.key;
    }
    f.ctrl.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)(short)-120), 0);
    EXPECT_EQ(1, f.ctrl.m_Date.GetDay()) << "the wheel steps the day up, past the month's end";
    EXPECT_EQ(++nCommands, f.Commands(rec));
    f.ctrl.m_nMonthFormat = 1;
    f.Select(CQelPDateTimeCtrl::PartMonth);
    f.Key('J');
    EXPECT_EQ(6, f.ctrl.m_Date.GetMonth());
    EXPECT_EQ(++nCommands, f.Commands(rec));
    f.ctrl.ToggleCheck();
    EXPECT_EQ(++nCommands, f.Commands(rec));
    EXPECT_TRUE(f.ctrl.GetDate() == DateAt(2024, 6, 1));
}

// A digit stores the date it rebuilds whenever that date is valid: a digit
// in a month part shown by name leaves the date as it was and still reports
// it.
TEST(DateTimeCtrl, ADigitThatLeavesTheDateAsItWasStillReportsIt) {
    Locale locale(L"1", L"1");
    DateTimeFixture f;
    f.ctrl.SetDate(DateAt(2024, 3, 5));
    f.ctrl.m_nMonthFormat = 1;
    MessageRecorder rec(f.parent.Hwnd());
    f.Select(CQelPDateTimeCtrl::PartMonth);
    f.Key('4');
    EXPECT_TRUE(f.ctrl.GetDate() == DateAt(2024, 3, 5));
    EXPECT_EQ(1, f.Commands(rec));
}

TEST(DateTimeCtrl, DropButtonOpensACalendarUnderTheControl) {
    Locale locale(L"1", L"1");
    DateTimeFixture f;
    f.ctrl.SetDate(DateAt(2024, 3, 5, 8, 30));
    ASSERT_FALSE(f.ctrl.m_rectDropButton.IsRectEmpty());
    CPoint pt = f.ctrl.m_rectDropButton.CenterPoint();
    f.ctrl.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    f.ctrl.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    CQelPCalendar* pCal = f.ctrl.m_pPopupCalendar;
    ASSERT_TRUE(pCal != NULL);
    EXPECT_TRUE(pCal->GetStyle() & WS_POPUP);
    CRect rc, rcCtrl;
    pCal->GetWindowRect(rc);
    f.ctrl.GetWindowRect(rcCtrl);
    EXPECT_EQ(rcCtrl.right, rc.right);
    EXPECT_EQ(rcCtrl.bottom, rc.top);
    EXPECT_TRUE(pCal->GetMinDate() == f.ctrl.m_MinDate);
    EXPECT_TRUE(pCal->GetMaxDate() == f.ctrl.m_MaxDate);
    MessageRecorder rec(f.parent.Hwnd());
    pCal->OnDateChosen(COleDateTime(2024, 3, 9, 0, 0, 0));
    EXPECT_TRUE(f.ctrl.m_pPopupCalendar == NULL);
    EXPECT_TRUE(f.ctrl.GetDate() == DateAt(2024, 3, 9, 8, 30));
    EXPECT_EQ(1, f.Commands(rec));
    // The same day again changes nothing and reports nothing.
    f.ctrl.ToggleCalendar();
    ASSERT_TRUE(f.ctrl.m_pPopupCalendar != NULL);
    f.ctrl.m_pPopupCalendar->OnDateChosen(COleDateTime(2024, 3, 9, 0, 0, 0));
    EXPECT_EQ(1, f.Commands(rec));
    FlushEvents();
}

// A calendar whose window the system refuses deletes itself (the class
// library's CreateEx ends its window life): the control only forgets it, and
// the next press of the drop button opens one as usual. Deleting it as well
// would free the calendar twice.
TEST(DateTimeCtrl, ACalendarThatCannotBeCreatedIsForgottenAndTheNextOneOpens) {
    Locale locale(L"1", L"1");
    DateTimeFixture f;
    f.ctrl.SetDate(DateAt(2024, 3, 5, 8, 30));
    {
        CreationRefusal refusal(L"QelPCalendar");
        ASSERT_TRUE(refusal.Installed());
        f.ctrl.ToggleCalendar();
        EXPECT_EQ(1, refusal.Refused());
    }
    EXPECT_TRUE(f.ctrl.m_pPopupCalendar == NULL);
    f.ctrl.ToggleCalendar();
    CQelPCalendar* pCal = f.ctrl.m_pPopupCalendar;
    ASSERT_TRUE(pCal != NULL);
    EXPECT_TRUE(::IsWindow(pCal->GetSafeHwnd()));
    MessageRecorder rec(f.parent.Hwnd());
    pCal->OnDateChosen(COleDateTime(2024, 3, 9, 0, 0, 0));
    EXPECT_TRUE(f.ctrl.m_pPopupCalendar == NULL);
    EXPECT_TRUE(f.ctrl.GetDate() == DateAt(2024, 3, 9, 8, 30));
    EXPECT_EQ(1, f.Commands(rec));
    FlushEvents();
}

// The dropped-down calendar takes the control's font, its gaps made from the
// font's metrics, and stays inside the work area: pushed right when the
// control's right edge leaves it no room on the left, pushed up when it would
// pass the bottom.
TEST(DateTimeCtrl, TheDroppedCalendarTakesTheFontAndStaysInsideTheWorkArea) {
    Locale locale(L"1", L"1");
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(140, L"Tahoma"));
    TEXTMETRICW tm = {};
    {
        CClientDC dc(NULL);
        CFont* old = dc.SelectObject(&font);
        dc.GetTextMetrics(&tm);
        dc.SelectObject(old);
    }
    const CRect work = CQelPGlobalUtils::GetWorkAreaAt(CPoint(0, 0));
    struct {
        int x, y;
        bool pushedRight;
    } cases[] = {{work.left - 190, 10, true}, {work.left + 400, work.bottom - 60, false}};
    for (const auto& c : cases) {
        DateTimeFixture f;
        f.ctrl.SendMessage(WM_SETFONT, (WPARAM)(HFONT)font, FALSE);
        ::SetWindowPos(f.parent.Hwnd(), NULL, c.x, c.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        f.ctrl.ToggleCalendar();
        CQelPCalendar* pCal = f.ctrl.m_pPopupCalendar;
        ASSERT_TRUE(pCal != NULL);
        EXPECT_EQ((HFONT)font, (HFONT)pCal->SendMessage(WM_GETFONT));
        EXPECT_EQ(std::max(1, (int)tm.tmHeight / 3), pCal->m_nVertGap);
        EXPECT_EQ(std::max(1, (int)tm.tmMaxCharWidth / 3), pCal->m_nHorzSpacing);
        CRect rc, rcCtrl;
        pCal->GetWindowRect(rc);
        f.ctrl.GetWindowRect(rcCtrl);
        if (c.pushedRight) {
            ASSERT_LT(rcCtrl.right - rc.Width(), work.left) << "the control leaves no room on the left";
            EXPECT_EQ(work.left, rc.left);
            EXPECT_EQ(rcCtrl.bottom, rc.top);
        } else {
            ASSERT_GT(rcCtrl.bottom + rc.Height(), work.bottom) << "the calendar would pass the bottom";
            ASSERT_GE(rcCtrl.right - rc.Width(), work.left) << "and has room on the left";
            EXPECT_EQ(work.bottom, rc.bottom);
            EXPECT_EQ(rcCtrl.right, rc.right);
        }
        f.ctrl.ToggleCalendar();
        FlushEvents();
    }
}

// The dropped-down calendar takes a press on a day as soon as the message
// loop sees it, and hands a press on its Today button to the button.
TEST(DateTimeCtrl, TheDroppedCalendarTakesPressesBeforeTheyAreDispatched) {
    Locale locale(L"1", L"1");
    DateTimeFixture f;
    f.ctrl.SetDate(DateAt(2024, 3, 5, 8, 30));
    f.ctrl.ToggleCalendar();
    CQelPCalendar* pCal = f.ctrl.m_pPopupCalendar;
    ASSERT_TRUE(pCal != NULL);
    CRect cell;
    ASSERT_TRUE(pCal->GetDayRect(2024, 3, 12, cell));
    MSG msg = {pCal->GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y)};
    EXPECT_TRUE(pCal->PreTranslateMessage(&msg));
    EXPECT_TRUE(pCal->GetDate() == COleDateTime(2024, 3, 12, 0, 0, 0));
    EXPECT_EQ(pCal, CWnd::GetCapture());
    ::ReleaseCapture();
    ASSERT_TRUE(pCal->m_btnToday.IsWindowVisible());
    MSG press = {pCal->m_btnToday.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3)};
    EXPECT_TRUE(pCal->PreTranslateMessage(&press));
    EXPECT_EQ(pCal->m_btnToday.GetSafeHwnd(), ::GetCapture()) << "the button was pressed";
    ::ReleaseCapture();
    f.ctrl.ToggleCalendar();
    EXPECT_TRUE(f.ctrl.m_pPopupCalendar == NULL);
    FlushEvents();
}

}  // namespace

namespace {

const DWORD kCheckAndDrop = CQelPDateTimeCtrl::StateCheck | CQelPDateTimeCtrl::StateDropDown |
                            CQelPDateTimeCtrl::StateDate | CQelPDateTimeCtrl::StateTicked;

TEST(DateTimeCtrl, CheckBoxAndDropButtonGetHotUnderTheMouseAndColdWhenItLeaves) {
    Locale locale(L"1", L"0");
    DateTimeFixture f;
    f.ctrl.SetState(kCheckAndDrop, kCheckAndDrop);
    ASSERT_FALSE(f.ctrl.m_rectCheck.IsRectEmpty());
    ASSERT_FALSE(f.ctrl.m_rectDropButton.IsRectEmpty());
    auto move = [&](CPoint p) { f.ctrl.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y)); };
    move(f.ctrl.m_rectCheck.CenterPoint());
    EXPECT_TRUE(f.ctrl.m_bCheckHot);
    EXPECT_FALSE(f.ctrl.m_bDropButtonHot);
    EXPECT_TRUE(f.ctrl.m_bTracking);
    move(f.ctrl.m_rectDropButton.CenterPoint());
    EXPECT_FALSE(f.ctrl.m_bCheckHot);
    EXPECT_TRUE(f.ctrl.m_bDropButtonHot);
    f.ctrl.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(f.ctrl.m_bCheckHot);
    EXPECT_FALSE(f.ctrl.m_bDropButtonHot);
    EXPECT_FALSE(f.ctrl.m_bTracking);
    // A disabled control has nothing hot.
    f.ctrl.EnableWindow(FALSE);
    move(f.ctrl.m_rectDropButton.CenterPoint());
    EXPECT_FALSE(f.ctrl.m_bDropButtonHot);
}

TEST(DateTimeCtrl, IBeamOverTheTextOfATickedControlOnly) {
    Locale locale(L"1", L"0");
    DateTimeFixture f;
    f.ctrl.SetState(kCheckAndDrop, kCheckAndDrop);
    HCURSOR ibeam = ::LoadCursor(NULL, IDC_IBEAM);
    CPoint inText(f.ctrl.m_arPartRects[1].CenterPoint());
    ASSERT_TRUE(f.ctrl.m_rectText.PtInRect(inText));
    struct Case {
        CPoint point;
        BOOL ticked;
        bool ibeam;
    } cases[] = {{inText, TRUE, true}, {inText, FALSE, false}, {f.ctrl.m_rectDropButton.CenterPoint(), TRUE, false}};
    for (const Case& c : cases) {
        f.ctrl.m_bTicked = c.ticked;
        CPoint screen = c.point;
        f.ctrl.ClientToScreen(&screen);
        ASSERT_TRUE(::SetCursorPos(screen.x, screen.y));
        ::SetCursor(::LoadCursor(NULL, IDC_CROSS));
        LRESULT handled = f.ctrl.SendMessage(WM_SETCURSOR, (WPARAM)f.ctrl.m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(c.ibeam, ::GetCursor() == ibeam) << c.point.x << " " << c.ticked;
        if (c.ibeam) {
            EXPECT_TRUE(handled);
        }
    }
}

TEST(DateTimeCtrl, BorderTakesAPixelMoreAndIsDrawnByTheLook) {
    Locale locale(L"1", L"0");
    TestWindow parent(0, true);
    CQelPDateTimeCtrl plain, bordered;
    ASSERT_TRUE(plain.Create(L"", WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 30), parent.Wnd(), 78));
    ASSERT_TRUE(bordered.Create(L"", WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(5, 40, 200, 65), parent.Wnd(), 79));
    CRect rectPlain, rectBordered;
    plain.GetClientRect(&rectPlain);
    bordered.GetClientRect(&rectBordered);
    // The system's one-pixel border and the control's own pixel on every side.
    EXPECT_EQ(rectPlain.Width() - 4, rectBordered.Width());
    EXPECT_EQ(rectPlain.Height() - 4, rectBordered.Height());
    RecordingLookScope look;
    bordered.SendMessage(WM_NCPAINT, 1, 0);
    EXPECT_EQ(1, look.Count(QelVMSlot_OnDrawWindowBorder));
    look.ClearLog();
    plain.SendMessage(WM_NCPAINT, 1, 0);
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawWindowBorder));
}

// A look whose calendars select in colours of their own.
class SelectionLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(SelectionLook)
public:
    void GetCalendarColors(CQelPCalendar* pCalendar, QelCalendarColors& colors) override {
        RecordingVisualManager::GetCalendarColors(pCalendar, colors);
        colors.clrSelected = RGB(10, 200, 30);
        colors.clrSelectedText = RGB(1, 2, 3);
    }
};
IMPLEMENT_DYNCREATE(SelectionLook, RecordingVisualManager)

// How many pixels of the selected part show the colour, the control drawn
// into a white canvas.
int SelectedPixels(CQelPDateTimeCtrl& ctrl, COLORREF clr) {
    CRect client;
    ctrl.GetClientRect(&client);
    DibCanvas canvas(client.Width(), client.Height(), RGB(255, 255, 255));
    DRAWITEMSTRUCT dis = {ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, 0, ctrl.GetSafeHwnd(), canvas.dc(), client, 0};
    ctrl.DrawItem(&dis);
    const CRect part = ctrl.m_arPartRects[ctrl.m_nSelectedIndex];
    int n = 0;
    for (int y = part.top; y < part.bottom; y++)
        for (int x = part.left; x < part.right; x++)
            if (canvas.Pixel(x, y) == clr) n++;
    return n;
}

TEST(DateTimeCtrl, TheSelectedPartTakesTheCalendarSelectionColoursInTheLooksMode) {
    Locale locale(L"1", L"0");
    RecordingLookScope look(RUNTIME_CLASS(SelectionLook));
    DateTimeFixture f;
    f.ctrl.SetDate(DateAt(2024, 11, 22));
    f.Select(f.ctrl.m_arPartTypes[f.ctrl.m_bHasCheck ? 1 : 0]);
    f.ctrl.m_bFocused = TRUE;
    EXPECT_GT(SelectedPixels(f.ctrl, g_QelGlobalData.clrHilite), 10) << "outside the looks' mode: the highlight";
    EXPECT_EQ(0, SelectedPixels(f.ctrl, RGB(10, 200, 30)));
    f.ctrl.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    EXPECT_GT(SelectedPixels(f.ctrl, RGB(10, 200, 30)), 10);
    EXPECT_EQ(0, SelectedPixels(f.ctrl, g_QelGlobalData.clrHilite));
}

// Clearing the check box greys the text of every part, the selected one
// too, and disables the spin button; ticking it again brings the colours back.
TEST(DateTimeCtrl, ClearingTheCheckBoxGreysTheText) {
    Locale locale(L"1", L"0");
    DateTimeFixture f;
    f.ctrl.SetDate(DateAt(2024, 11, 22));
    f.Select(CQelPDateTimeCtrl::PartDay);
    f.ctrl.m_bFocused = TRUE;
    ASSERT_NE(g_QelGlobalData.clrGrayedText, g_QelGlobalData.clrWindowText);
    CRect client;
    f.ctrl.GetClientRect(&client);
    auto pixels = [&](COLORREF clr, CRect area) {
        DibCanvas canvas(client.Width(), client.Height(), RGB(255, 255, 255));
        DRAWITEMSTRUCT dis = {ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, 0, f.ctrl.GetSafeHwnd(), canvas.dc(), client, 0};
        f.ctrl.DrawItem(&dis);
        return canvas.Count(clr, area);
    };
    CRect year = f.ctrl.m_arPartRects[3];
    EXPECT_GT(pixels(g_QelGlobalData.clrWindowText, year), 0);
    f.ctrl.ToggleCheck();
    EXPECT_FALSE(f.ctrl.m_wndSpin.IsWindowEnabled());
    EXPECT_EQ(0, pixels(g_QelGlobalData.clrWindowText, f.ctrl.m_rectText));
    EXPECT_GT(pixels(g_QelGlobalData.clrGrayedText, year), 0);
    EXPECT_GT(pixels(g_QelGlobalData.clrGrayedText, f.ctrl.m_arPartRects[1]), 0) << "the selected day";
    EXPECT_EQ(0, pixels(g_QelGlobalData.clrHilite, f.ctrl.m_rectText));
    f.ctrl.ToggleCheck();
    EXPECT_TRUE(f.ctrl.m_wndSpin.IsWindowEnabled());
    EXPECT_GT(pixels(g_QelGlobalData.clrWindowText, year), 0);
}

// A look that notes what the control hands it while drawing.
class NotingLook : public RecordingVisualManager {
    DECLARE_DYNCREATE(NotingLook)
public:
    static CQelPDateTimeCtrl* dropButtonOf;
    static HWND editBrushWindow;
    static bool editBrushAsked;
    void OnDrawDateTimeDropButton(CDC*, CRect, BOOL, BOOL, BOOL, CQelPDateTimeCtrl* pCtrl) override {
        dropButtonOf = pCtrl;
    }
    CBrush* GetEditBackgroundBrush(CWnd* pWnd) override {
        editBrushAsked = true;
        editBrushWindow = pWnd != NULL ? pWnd->GetSafeHwnd() : (HWND)1;
        return CQelPVisualManager::GetEditBackgroundBrush(pWnd);
    }
};
IMPLEMENT_DYNCREATE(NotingLook, RecordingVisualManager)
CQelPDateTimeCtrl* NotingLook::dropButtonOf = NULL;
HWND NotingLook::editBrushWindow = NULL;
bool NotingLook::editBrushAsked = false;

// In the looks' mode the background is the one a library edit without a
// window gets (a disabled control's too: the window brush, not the dialog's),
// and the drop button is drawn for this control.
TEST(DateTimeCtrl, TheLookDrawsTheDropButtonForTheControlAndTheBackgroundOfAnEdit) {
    Locale locale(L"1", L"0");
    RecordingLookScope look(RUNTIME_CLASS(NotingLook));
    DateTimeFixture f;
    f.ctrl.SendMessage(QelM_ONSETCONTROLVMMODE, TRUE);
    f.ctrl.EnableWindow(FALSE);
    ASSERT_FALSE(f.ctrl.m_rectDropButton.IsRectEmpty());
    NotingLook::dropButtonOf = NULL;
    NotingLook::editBrushAsked = false;
    CRect client;
    f.ctrl.GetClientRect(&client);
    DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
    DRAWITEMSTRUCT dis = {ODT_BUTTON, 0, 0, ODA_DRAWENTIRE, ODS_DISABLED, f.ctrl.GetSafeHwnd(), canvas.dc(), client, 0};
    f.ctrl.DrawItem(&dis);
    EXPECT_EQ(&f.ctrl, NotingLook::dropButtonOf);
    ASSERT_TRUE(NotingLook::editBrushAsked);
    EXPECT_EQ(nullptr, NotingLook::editBrushWindow) << "asked for an edit without a window";
    EXPECT_EQ(g_QelGlobalData.clrWindow, canvas.Pixel(client.right - 2, 1)) << "the window brush";
}

// Each state bit sets its option; a state that asks for neither the date nor
// the time shows both.
TEST(DateTimeCtrl, StateBitsSetTheirOptionsAndADateOrATimeAlwaysShows) {
    Locale locale(L"1", L"1");
    DateTimeFixture f;
    typedef CQelPDateTimeCtrl C;
    struct {
        DWORD bit;
        BOOL C::*option;
    } cases[] = {{C::StateSpin, &C::m_bShowSpin},           {C::StateCheck, &C::m_bShowCheck},
                 {C::StateDropDown, &C::m_bShowDropDown},   {C::StateTicked, &C::m_bTicked},
                 {C::StateLocaleClock, &C::m_bLocaleClock}, {C::StateSeconds, &C::m_bShowSeconds}};
    for (const auto& c : cases) {
        f.ctrl.SetState(0, c.bit);
        EXPECT_FALSE(f.ctrl.*c.option) << c.bit;
        f.ctrl.SetState(c.bit, c.bit);
        EXPECT_TRUE(f.ctrl.*c.option) << c.bit;
    }
    f.ctrl.SetState(0, C::State24Hour | C::StateLocaleClock);
    EXPECT_FALSE(f.ctrl.m_b24Hour);
    f.ctrl.SetState(C::State24Hour, C::State24Hour);
    EXPECT_TRUE(f.ctrl.m_b24Hour);

    f.ctrl.SetState(C::StateDate, C::StateDate | C::StateTime);
    EXPECT_TRUE(f.ctrl.m_bShowDate);
    EXPECT_FALSE(f.ctrl.m_bShowTime);
    EXPECT_EQ(4, f.ctrl.m_nParts);  // check box, day, month, year
    f.ctrl.SetState(0, C::StateDate | C::StateTime);
    EXPECT_TRUE(f.ctrl.m_bShowDate);
    EXPECT_TRUE(f.ctrl.m_bShowTime);
    EXPECT_EQ(7, f.ctrl.m_nParts);  // and hour, minute, second on a 24-hour clock
}

// The month part is as wide as the widest month name of 1998 in the
// control's font (the number of September when the month shows as a
// number), whichever month the value holds.
TEST(DateTimeCtrl, TheMonthPartIsAsWideAsTheWidestMonthName) {
    struct {
        int format;
        const wchar_t* pattern;
    } cases[] = {{0, L"%b"}, {1, L"%B"}, {2, L"%m"}};
    for (const auto& c : cases) {
        Locale locale(L"1", L"1");
        DateTimeFixture f;
        f.ctrl.m_nMonthFormat = c.format;
        int widest = 0;
        {
            CClientDC dc(&f.ctrl);
            HGDIOBJ old = ::SelectObject(dc.GetSafeHdc(), ::GetStockObject(DEFAULT_GUI_FONT));
            CQelPCalendarLocaleScope scope;
            for (int m = 1; m <= 12; m++) {
                const int month = c.format == 2 ? 9 : m;
                widest =
                    std::max(widest, (int)dc.GetTextExtent(COleDateTime(1998, month, 1, 0, 0, 0).Format(c.pattern)).cx);
            }
            ::SelectObject(dc.GetSafeHdc(), old);
        }
        for (int month : {5, 9, 2}) {
            f.ctrl.SetDate(DateAt(2024, month, 10));
            f.ctrl.ResetLayout();
            f.Select(CQelPDateTimeCtrl::PartMonth);
            EXPECT_EQ(widest, f.ctrl.m_arPartRects[f.ctrl.m_nSelectedIndex].Width()) << c.format << " " << month;
        }
    }
}

// The display record answering a window and a button face colour of its own
// (as for another colour scheme) for a scope.
class RecordColours {
public:
    RecordColours() : saved_(QelGlobalData::s_queries) {
        QelGlobalData::s_queries.pfnSysColor = &Answer;
        g_QelGlobalData.RefreshSystemColors();
    }
    ~RecordColours() {
        QelGlobalData::s_queries = saved_;
        g_QelGlobalData.RefreshSystemColors();
    }
    static const COLORREF kWindow = RGB(250, 240, 200);
    static const COLORREF kFace = RGB(201, 102, 53);

private:
    static COLORREF Answer(int nIndex) {
        if (nIndex == COLOR_WINDOW) return kWindow;
        if (nIndex == COLOR_BTNFACE) return kFace;
        return ::GetSysColor(nIndex);
    }
    QelGlobalData::SystemQueries saved_;
};

// Outside the looks' mode the background is the display record's window
// brush, its button face brush while the control is disabled.
TEST(DateTimeCtrl, TheBackgroundIsTheDisplayRecordsWindowOrButtonFace) {
    Locale locale(L"1", L"0");
    RecordColours colours;
    DateTimeFixture f;
    struct {
        bool disabled;
        COLORREF background;
    } cases[] = {{false, RecordColours::kWindow}, {true, RecordColours::kFace}};
    for (const auto& c : cases) {
        f.ctrl.EnableWindow(!c.disabled);
        CRect client;
        f.ctrl.GetClientRect(&client);
        DibCanvas canvas(client.Width(), client.Height(), RGB(1, 2, 3));
        DRAWITEMSTRUCT dis = {
            ODT_BUTTON,  0,      0, ODA_DRAWENTIRE, c.disabled ? (UINT)ODS_DISABLED : 0u, f.ctrl.m_hWnd,
            canvas.dc(), client, 0};
        f.ctrl.DrawItem(&dis);
        EXPECT_EQ(c.background, canvas.Pixel(client.right - 2, 1)) << "disabled " << c.disabled;
        EXPECT_EQ(c.background, canvas.Pixel(0, client.bottom - 1)) << "disabled " << c.disabled;
    }
}

TEST(DateTimeCtrl, ItsSpinIsMarkedAndAChildWithoutAnIdGetsOne) {
    TestWindow parent(0, true);
    CQelPDateTimeCtrl ctrl;
    ASSERT_TRUE(ctrl.Create(L"", WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 30), parent.Wnd(), 0));
    EXPECT_NE(0, ctrl.GetDlgCtrlID());
    ASSERT_NE(nullptr, ctrl.m_wndSpin.GetSafeHwnd());
    EXPECT_TRUE(ctrl.m_wndSpin.m_bIsDateTimeControl);
}

}  // namespace
