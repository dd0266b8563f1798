// The planner control's state, creation and lifecycle: the shared clipboard
// format, the recurrence rules, the first day of the week, the scroll bars and
// tooltips made with the window, the first selection, the working hours, the
// images, the font and time-change messages and a storage replaced while live.
#include <afxdisp.h>

#include <gtest/gtest.h>

#include "CQelPAppointmentStorage.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPRecurrenceRuleDaily.h"
#include "CQelPRecurrenceRuleMonthly.h"
#include "CQelPRecurrenceRuleRegistrator.h"
#include "CQelPRecurrenceRuleWeekly.h"
#include "CQelPRecurrenceRuleYearly.h"
#include "CQelPScrollBar.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "PlannerLocaleScope.h"
#include "PlannerTestDates.h"
#include "PlannerTestView.h"
#include "QelPlannerClock.h"

namespace {

// A storage class the run-time class system cannot create.
class UncreatableStorage : public CQelPAppointmentStorage {
    DECLARE_DYNAMIC(UncreatableStorage)
};
IMPLEMENT_DYNAMIC(UncreatableStorage, CQelPAppointmentStorage)

COleDateTime TuesdayAfternoon() { return At(2024, 3, 5, 14, 20); }

// A view that shows the one day of its date, as the day view does.
class OneDayTestView : public PlannerTestView {
public:
    void SetDate(const COleDateTime& date) override {
        m_DateStart = QelDateOnly(date);
        m_DateEnd = m_DateStart + COleDateTimeSpan(0, 23, 59, 59);
        CQelPPlannerView::SetDate(date);
    }
};

class OneDayTestCtrl : public PlannerTestCtrl {
public:
    CQelPPlannerView* CreateView(int nType) override {
        return nType >= 0 && nType < QelPlannerViewCount ? PlannerTestView::PosedAs(new OneDayTestView, nType) : NULL;
    }
};

// Puts the planner clock at a fixed time for a scope.
class FixedPlannerClock {
public:
    explicit FixedPlannerClock(QelPlannerClockSource source) : previous_(QelSetPlannerClock(source)) {}
    ~FixedPlannerClock() { QelSetPlannerClock(previous_); }

private:
    QelPlannerClockSource previous_;
};

TEST(PlannerControl, RegistersTheClipboardFormatByItsName) {
    PlannerTestCtrl first;
    PlannerTestCtrl second;
    EXPECT_STREQ(L"QelPPlannerManagerClpFmt", CQelPPlannerManagerCtrl::GetClipboardFormatName());
    const UINT expected = ::RegisterClipboardFormatW(L"QelPPlannerManagerClpFmt");
    EXPECT_NE(0u, expected);
    EXPECT_EQ(expected, CQelPPlannerManagerCtrl::GetClipboardFormat());
}

TEST(PlannerControl, RegistersTheFourRecurrenceRulesInOrder) {
    PlannerTestCtrl ctrl;
    CRuntimeClass* const expected[] = {
        RUNTIME_CLASS(CQelPRecurrenceRuleDaily), RUNTIME_CLASS(CQelPRecurrenceRuleWeekly),
        RUNTIME_CLASS(CQelPRecurrenceRuleMonthly), RUNTIME_CLASS(CQelPRecurrenceRuleYearly)};
    // Each control made registers the four again, in this order, after those
    // registered before.
    const INT_PTR before = QelRecurrenceRuleRegistrator.GetCount();
    ASSERT_GE(before, 4);
    for (int i = 0; i < 4; i++) EXPECT_EQ(expected[i], QelRecurrenceRuleRegistrator.GetAt(before - 4 + i)) << i;
    PlannerTestCtrl another;
    ASSERT_EQ(before + 4, QelRecurrenceRuleRegistrator.GetCount());
    for (int i = 0; i < 4; i++) EXPECT_EQ(expected[i], QelRecurrenceRuleRegistrator.GetAt(before + i)) << i;
}

TEST(PlannerControl, FirstDayOfTheWeekComesFromTheLocale) {
    const struct {
        LCID lcid;
        int firstDay;  // 0 Sunday .. 6 Saturday
    } cases[] = {
        {0x0409, 0},  // the locale says "6" (Sunday)
        {0x0809, 1},  // the locale says "0" (Monday)
    };
    for (const auto& c : cases) {
        PlannerLocaleScope locale(c.lcid);
        PlannerTestCtrl ctrl;
        EXPECT_EQ(c.firstDay, CQelPPlannerManagerCtrl::GetFirstDayOfWeek()) << std::hex << c.lcid;
    }
}

TEST(PlannerControl, CreationMakesBothScrollBarsAndTheTooltips) {
    PlannerTestWindow w;
    for (UINT id : {1u, 3u}) {
        CWnd* pBar = w.ctrl.GetDlgItem(id);
        ASSERT_NE(nullptr, pBar) << id;
        CQelPScrollBar* pLibraryBar = DYNAMIC_DOWNCAST(CQelPScrollBar, pBar);
        ASSERT_NE(nullptr, pLibraryBar) << id;
        EXPECT_EQ(0, (int)pLibraryBar->m_ScrollBarStyle) << id;  // drawn by the system
    }
    EXPECT_EQ(w.ctrl.GetDlgItem(1), w.ctrl.GetScrollBarCtrl(SB_VERT));
    EXPECT_EQ(nullptr, w.ctrl.GetScrollBarCtrl(SB_HORZ));
    EXPECT_EQ(w.ctrl.GetDlgItem(3), w.ctrl.GetHeaderScrollBarCtrl(SB_VERT));
    CToolTipCtrl* pTip = w.ctrl.GetToolTipCtrl();
    ASSERT_NE(nullptr, pTip);
    ASSERT_NE(nullptr, pTip->GetSafeHwnd());
    EXPECT_EQ(150, (int)::SendMessageW(pTip->GetSafeHwnd(), TTM_GETMAXTIPWIDTH, 0, 0));
}

TEST(PlannerControl, ViewsExistOnlyForTheFiveTypes) {
    PlannerTestWindow w;
    for (int type = 0; type < 5; type++) EXPECT_NE(nullptr, w.ctrl.GetView(type)) << type;
    EXPECT_EQ(nullptr, w.ctrl.GetView(5));
    EXPECT_EQ(nullptr, w.ctrl.GetView(-1));
    CQelPPlannerManagerCtrl plain;
    EXPECT_EQ(nullptr, plain.CreateView(5));
}

TEST(PlannerControl, FirstSelectionIsTodaysFirstWorkingSlot) {
    FixedPlannerClock clock(TuesdayAfternoon);
    const struct {
        double firstWorking;
        int scale;
        COleDateTime expected;
    } cases[] = {
        {9.0, 0, At(2024, 3, 5, 9)},
        {9.30, 1, At(2024, 3, 5, 9, 30)},  // rows of 30 minutes
        {9.30, 0, At(2024, 3, 5, 9)},      // rows of an hour: the minutes round down
        {9.20, 3, At(2024, 3, 5, 9, 15)},  // rows of 15 minutes
    };
    for (const auto& c : cases) {
        PopupHost host;
        OneDayTestCtrl ctrl;
        ctrl.SetWorkingHours(c.firstWorking, 18.0);
        ctrl.SetTimeScale(c.scale);
        ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 1));
        EXPECT_EQ(DateText(At(2024, 3, 5)), DateText(ctrl.GetDate()));
        EXPECT_EQ(DateText(c.expected), DateText(ctrl.GetSelectionStart())) << c.firstWorking << " " << c.scale;
        EXPECT_EQ(DateText(c.expected), DateText(ctrl.GetSelectionEnd()));
    }
}

COleDateTime UnreadableClock() {
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    return invalid;
}

// A clock the run-time library cannot read leaves today invalid: the views
// still receive it, and the control is still created, laid out and painted.
TEST(PlannerControl, AnUnreadableClockStillMakesTheControl) {
    FixedPlannerClock clock(UnreadableClock);
    for (int type = 0; type < QelPlannerViewCount; type++) {
        PopupHost host(0, 0, 420, 320);
        CQelPPlannerManagerCtrl ctrl;
        ctrl.SetDrawFlagsFromVisualManager(FALSE);
        ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &host, 1)) << type;
        if (type == QelPlannerViewMulti) continue;  // needs a multi-resource storage
        ctrl.SetType(type, FALSE);
        ctrl.AdjustLayout(FALSE);
        DibCanvas canvas(400, 300);
        ctrl.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT);
        ctrl.UpdateWindow();
    }
}

TEST(PlannerControl, WorkingHoursReadTheirMinutesFromTheDecimals) {
    const struct {
        double first, last, firstView, lastView;
        int firstHour, firstMinute, lastHour, lastMinute;
        int firstViewHour, firstViewMinute, lastViewHour, lastViewMinute;
    } cases[] = {
        {9.30, 18.0, 0.0, 23.0, 9, 30, 18, 0, 9, 30, 18, 0},
        {9.3, 18.0, 0.0, 23.0, 9, 30, 18, 0, 9, 30, 18, 0},    // 0.3 * 100 + 0.05, truncated
        {9.0, 18.0, 10.0, 23.0, 9, 0, 18, 0, 10, 0, 18, 0},    // the view starts after work
        {9.0, 18.0, 0.0, 17.0, 9, 0, 18, 0, 9, 0, 18, 0},      // work ends after the view: 17 + 1
        {9.0, 18.45, 0.0, 17.30, 9, 0, 18, 45, 9, 0, 18, 30},  // ... the view's minutes then
        {8.15, 16.0, 8.45, 23.0, 8, 15, 16, 0, 8, 45, 16, 0},  // the view starts at 8:45, after 8:15
    };
    for (const auto& c : cases) {
        CQelPPlannerManagerCtrl ctrl;
        ctrl.SetWorkingHours(c.first, c.last);
        ctrl.SetViewHours(c.firstView, c.lastView);
        EXPECT_EQ(c.firstHour, ctrl.GetFirstWorkingHour()) << c.first;
        EXPECT_EQ(c.firstMinute, ctrl.GetFirstWorkingMinute()) << c.first;
        EXPECT_EQ(c.lastHour, ctrl.GetLastWorkingHour()) << c.last;
        EXPECT_EQ(c.lastMinute, ctrl.GetLastWorkingMinute()) << c.last;
        EXPECT_EQ(c.firstViewHour, ctrl.GetFirstViewWorkingHour()) << c.first << " " << c.firstView;
        EXPECT_EQ(c.firstViewMinute, ctrl.GetFirstViewWorkingMinute()) << c.first << " " << c.firstView;
        EXPECT_EQ(c.lastViewHour, ctrl.GetLastViewWorkingHour()) << c.last << " " << c.lastView;
        EXPECT_EQ(c.lastViewMinute, ctrl.GetLastViewWorkingMinute()) << c.last << " " << c.lastView;
    }
}

TEST(PlannerControl, PlainStorageHasNoResources) {
    CQelPPlannerManagerCtrl ctrl;
    EXPECT_FALSE(ctrl.IsUseMultiResourceStorage());
    EXPECT_EQ(0u, ctrl.GetCurrentResourceID());
    for (UINT id : {0u, 1u, 7u}) EXPECT_FALSE(ctrl.SetCurrentResourceID(id, FALSE)) << id;
}

// The bitmap's width, read from the resource itself.
int ResourceBitmapWidth(UINT id) {
    HBITMAP hBitmap = ::LoadBitmapW(::GetModuleHandleW(NULL), MAKEINTRESOURCEW(id));
    BITMAP bm = {};
    if (hBitmap != NULL) ::GetObject(hBitmap, sizeof(bm), &bm);
    if (hBitmap != NULL) ::DeleteObject(hBitmap);
    return bm.bmWidth;
}

TEST(PlannerControl, MarkersAreTwoImagesOfHalfTheStrip) {
    const int stripWidth = ResourceBitmapWidth(17059);
    ASSERT_GT(stripWidth, 0);
    CQelPPlannerManagerCtrl ctrl;
    EXPECT_EQ(stripWidth / 2, ctrl.GetImageSize().cx);
    EXPECT_GT(ctrl.GetImageSize().cy, 0);
    EXPECT_EQ(2, ctrl.GetImageList().GetImageCount());
    HICON hIcon = ctrl.GetImageIcon(1);
    EXPECT_NE(nullptr, hIcon);
    if (hIcon != NULL) ::DestroyIcon(hIcon);
    // A bitmap that is not there keeps the markers.
    EXPECT_FALSE(ctrl.SetImages(4711, RGB(255, 0, 255), FALSE));
    EXPECT_EQ(2, ctrl.GetImageList().GetImageCount());
    EXPECT_EQ(stripWidth / 2, ctrl.GetImageSize().cx);
}

TEST(PlannerControl, AppointmentIconsAreSixteenPixelsWide) {
    const int stripWidth = ResourceBitmapWidth(17062);
    ASSERT_GE(stripWidth, 16);
    EXPECT_EQ(16, CQelPPlannerManagerCtrl::GetAppointmentIconSize().cx);
    EXPECT_EQ(stripWidth / 16, CQelPPlannerManagerCtrl::GetAppointmentIcons().GetImageCount());
    // A width of 0 leaves no icons; the next use loads them again.
    EXPECT_FALSE(CQelPPlannerManagerCtrl::LoadAppointmentIcons(17062, 0, RGB(255, 0, 255), FALSE));
    EXPECT_EQ(16, CQelPPlannerManagerCtrl::GetAppointmentIconSize().cx);
}

TEST(PlannerControl, SetFontReachesOnlyTheCurrentViewAndLeavesTheSendersFont) {
    PlannerTestWindow w;
    LOGFONTW lf = {};
    lf.lfHeight = -23;
    wcscpy_s(lf.lfFaceName, L"Tahoma");
    HFONT hSent = ::CreateFontIndirectW(&lf);
    const HFONT weekFontBefore = w.ctrl.GetView(QelPlannerViewWeek)->GetFont();
    w.ctrl.SendMessage(WM_SETFONT, (WPARAM)hSent, TRUE);
    LOGFONTW got = {};
    HFONT hViewFont = (HFONT)w.ctrl.SendMessage(WM_GETFONT);
    ASSERT_NE(nullptr, hViewFont);
    ASSERT_NE(0, ::GetObjectW(hViewFont, sizeof(got), &got));
    EXPECT_EQ(-23, got.lfHeight);
    EXPECT_EQ(weekFontBefore, w.ctrl.GetView(QelPlannerViewWeek)->GetFont());
    // A second font: the view's copy of the first goes, the sender's stays.
    lf.lfHeight = -17;
    HFONT hSecond = ::CreateFontIndirectW(&lf);
    w.ctrl.SendMessage(WM_SETFONT, (WPARAM)hSecond, TRUE);
    LOGFONTW still = {};
    EXPECT_NE(0, ::GetObjectW(hSent, sizeof(still), &still));
    EXPECT_EQ(-23, still.lfHeight);
    ::DeleteObject(hSent);
    ::DeleteObject(hSecond);
}

TEST(PlannerControl, TimeChangeRefreshesTheDayViewsTimeMark) {
    PlannerTestWindow w;
    w.View().timers.clear();
    w.ctrl.SendMessage(WM_TIMECHANGE);
    ASSERT_EQ(1u, w.View().timers.size());
    EXPECT_EQ(1974u, w.View().timers[0]);
}

TEST(PlannerControl, ReplacingTheStorageOfALiveControlEmptiesSelectionAndQuery) {
    PlannerTestWindow w;
    CQelPAppointment* pApp = w.Add(At(2024, 3, 5, 10), At(2024, 3, 5, 11), L"Kept away");
    ASSERT_EQ(1, w.ctrl.GetQueryAppointmentsCount());
    w.ctrl.SelectAppointment(pApp, TRUE, FALSE);
    w.ctrl.SetStorageRTC(NULL, TRUE);
    EXPECT_EQ(0, w.ctrl.GetSelectedAppointmentsCount());
    EXPECT_EQ(0, w.ctrl.GetQueryAppointmentsCount());
    ASSERT_NE(nullptr, w.ctrl.GetStorage());
    // The new storage is queried: an addition shows at once.
    w.Add(At(2024, 3, 6, 10), At(2024, 3, 6, 11), L"New");
    EXPECT_EQ(1, w.ctrl.GetQueryAppointmentsCount());
    w.ctrl.UpdateWindow();
}

TEST(PlannerControl, WithoutAStorageEveryOperationAnswersFalse) {
    PlannerTestWindow w;
    w.ctrl.SetStorageRTC(RUNTIME_CLASS(UncreatableStorage), TRUE);
    // The class cannot be made, and the default class is not used in its place.
    ASSERT_EQ(nullptr, w.ctrl.GetStorage());
    CQelPAppointment app(At(2024, 3, 5, 10), At(2024, 3, 5, 11), L"");
    EXPECT_FALSE(w.ctrl.AddAppointment(&app));
    EXPECT_FALSE(w.ctrl.UpdateAppointment(&app, app.GetStart()));
    EXPECT_FALSE(w.ctrl.RemoveAllAppointments());
    w.ctrl.RemoveSelectedAppointments();
    w.ctrl.QueryAppointments();
    EXPECT_EQ(0, w.ctrl.GetQueryAppointmentsCount());
    EXPECT_EQ(nullptr, w.ctrl.GetRecurrence(1));
    w.ctrl.UpdateWindow();
}

// A planner that paints its whole drawing rectangle in one colour and counts
// its drawings.
class SolidPlanner : public PlannerTestCtrl {
public:
    void OnDraw(CDC* pDC) override {
        ++draws;
        CRect rect;
        GetClientRect(rect);
        pDC->FillSolidRect(rect, RGB(200, 0, 0));
    }
    int draws = 0;
};

// WM_PRINTCLIENT paints the client area into the given DC, and only when the
// client part is asked for.
TEST(PlannerControl, PrintClientDrawsTheClientAreaOnlyWhenAskedFor) {
    PopupHost host(0, 0, 320, 220);
    SolidPlanner ctrl;
    ctrl.SetDrawFlagsFromVisualManager(FALSE);
    ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 1));
    ctrl.SetShowScrollBars(FALSE);
    ctrl.AdjustLayout(FALSE);
    ctrl.UpdateWindow();
    ctrl.draws = 0;

    DibCanvas canvas(300, 200);
    EXPECT_EQ(0, ctrl.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_NONCLIENT | PRF_ERASEBKGND));
    EXPECT_EQ(0, ctrl.draws);
    EXPECT_EQ(0, canvas.CountOther(RGB(255, 255, 255)));

    EXPECT_EQ(0, ctrl.SendMessage(WM_PRINTCLIENT, (WPARAM)canvas.dc(), PRF_CLIENT));
    EXPECT_EQ(1, ctrl.draws);
    const CRect viewRect = ctrl.GetCurrentView()->GetRect();
    ASSERT_GT(viewRect.right, 100);
    EXPECT_EQ(RGB(200, 0, 0), canvas.Pixel(1, 1));
    EXPECT_EQ(RGB(200, 0, 0), canvas.Pixel(viewRect.right - 1, 199));
}

// An appointment icon is drawn only for an index of the shared list, and
// only into a DC that has a handle.
TEST(PlannerControl, AnAppointmentIconIsDrawnOnlyForAnIndexOfTheList) {
    ASSERT_EQ(16, CQelPPlannerManagerCtrl::GetAppointmentIconSize().cx);  // loads the list
    const int count = CQelPPlannerManagerCtrl::GetAppointmentIcons().GetImageCount();
    ASSERT_GT(count, 0);
    DibCanvas drawn(40, 40);
    CQelPPlannerManagerCtrl::DrawAppointmentIcon(&drawn.cdc(), CPoint(4, 4), 0);
    EXPECT_GT(drawn.CountOther(RGB(255, 255, 255), CRect(4, 4, 20, 20)), 0);
    EXPECT_EQ(0, drawn.CountOther(RGB(255, 255, 255), CRect(20, 0, 40, 40)));
    for (int index : {-1, count, count + 5}) {
        DibCanvas canvas(40, 40);
        CQelPPlannerManagerCtrl::DrawAppointmentIcon(&canvas.cdc(), CPoint(4, 4), index);
        EXPECT_EQ(0, canvas.CountOther(RGB(255, 255, 255))) << index;
    }
    CDC empty;
    CQelPPlannerManagerCtrl::DrawAppointmentIcon(&empty, CPoint(4, 4), 0);
    CQelPPlannerManagerCtrl::DrawAppointmentIcon(NULL, CPoint(4, 4), 0);
}

}  // namespace
