// The planner view base's input: hit codes, selection by mouse, the edit
// timer, the wheel, cursors, moving and resizing with the mouse, and the
// preview of dragged appointments.
#include <afxdisp.h>
#include <afxole.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPAppointment.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPCalendar.h"
#include "MessagePump.h"
#include "PlannerTestDates.h"
#include "PlannerTestSeries.h"
#include "PlannerTestView.h"

// A storage that refuses every update.
class RefusingStorage : public CQelPAppointmentStorage {
    DECLARE_DYNCREATE(RefusingStorage)
public:
    BOOL Update(CQelPAppointment*, const COleDateTime&, BOOL) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(RefusingStorage, CQelPAppointmentStorage)

namespace {

// A short appointment drawn whole at (10, 100)-(90, 200) with its text area
// from x 30.
void PlaceShort(CQelPAppointment* pApp) {
    pApp->SetRectDraw(CRect(10, 100, 90, 200));
    pApp->SetRectEdit(CRect(10, 100, 90, 200));
    pApp->SetRectEditHitTest(CRect(30, 100, 90, 200));
    pApp->SetVisibleDraw(TRUE);
}

// A long appointment drawn whole at (100, 40)-(300, 60) with its text area from x 130.
void PlaceLong(CQelPAppointment* pApp) {
    pApp->SetRectDraw(CRect(100, 40, 300, 60));
    pApp->SetRectEdit(CRect(100, 40, 300, 60));
    pApp->SetRectEditHitTest(CRect(130, 40, 300, 60));
    pApp->SetVisibleDraw(TRUE);
}

// A short appointment on 4 March and a long one from 5 to 7 March, placed.
struct PlacedPair {
    explicit PlacedPair(PlannerTestWindow& w)
        : pShort(w.Add(At(2024, 3, 4, 9), At(2024, 3, 4, 10))), pLong(w.Add(At(2024, 3, 5, 9), At(2024, 3, 7, 10))) {
        PlaceShort(pShort);
        PlaceLong(pLong);
    }
    CQelPAppointment* pShort;
    CQelPAppointment* pLong;
};

TEST(PlannerViewInput, HitCodesOfTheBase) {
    PlannerTestWindow w;
    PlannerTestView& v = w.View();
    PlacedPair pair(w);
    v.SetUpDownRects({CRect(400, 300, 410, 310)}, {CRect(420, 300, 430, 310)});

    struct Case {
        CPoint point;
        int expected;
    };
    const Case cases[] = {
        {CPoint(50, 5), 0},      // above the view rectangle
        {CPoint(250, 250), 6},   // client area
        {CPoint(405, 305), 9},   // up icon
        {CPoint(425, 305), 10},  // down icon
        {CPoint(60, 150), 11},   // body
        {CPoint(15, 150), 12},   // move strip
        {CPoint(60, 101), 13},   // top edge
        {CPoint(60, 198), 14},   // bottom edge
        {CPoint(101, 50), 15},   // left edge
        {CPoint(298, 50), 16},   // right edge
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, v.HitTest(c.point)) << c.point.x << "," << c.point.y;

    // With the up and down icons off every point inside is the client area.
    w.ctrl.SetDrawFlags(0x1000);
    EXPECT_EQ(6, v.HitTestArea(CPoint(405, 305)));
    w.ctrl.SetDrawFlags(0);

    // The areas the views give (1 to 8) win over an appointment under them.
    for (int area = 1; area <= 8; area++) {
        v.forcedArea = area;
        EXPECT_EQ(area == 6 ? 11 : area, v.HitTest(CPoint(60, 150))) << area;
    }
}

TEST(PlannerViewInput, CtrlClickTogglesOneAppointmentAndKeepsTheRest) {
    PlannerTestWindow w;
    PlannerTestView& v = w.View();
    PlacedPair pair(w);
    CQelPAppointment* pA = pair.pShort;
    CQelPAppointment* pB = pair.pLong;
    w.ctrl.SelectAppointment(pA, TRUE, FALSE);
    w.ctrl.SelectAppointment(pB, TRUE, FALSE);

    v.OnLButtonDown(MK_CONTROL, CPoint(60, 150));
    EXPECT_FALSE(pA->IsSelected());
    EXPECT_TRUE(pB->IsSelected());
    EXPECT_EQ(1, w.ctrl.GetSelectedAppointmentsCount());
    v.OnLButtonDown(MK_CONTROL, CPoint(60, 150));
    EXPECT_TRUE(pA->IsSelected());
    EXPECT_EQ(2, w.ctrl.GetSelectedAppointmentsCount());

    // A plain click clears the selection, then selects the one under the mouse.
    v.OnLButtonDown(0, CPoint(60, 150));
    EXPECT_TRUE(pA->IsSelected());
    EXPECT_FALSE(pB->IsSelected());
    EXPECT_EQ(1, w.ctrl.GetSelectedAppointmentsCount());
}

TEST(PlannerViewInput, EditTimerStartsOnlyForAPlainClickInTheTextArea) {
    PlannerTestWindow w;
    PlannerTestView& v = w.View();
    CQelPAppointment* pApp = w.Add(At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"text");
    PlaceShort(pApp);
    w.ctrl.SelectAppointment(pApp, TRUE, FALSE);

    struct Case {
        const char* what;
        UINT flags;
        CPoint point;
        BOOL readOnly;
        bool starts;
    };
    const Case cases[] = {
        {"plain click in the text area", 0, CPoint(60, 150), FALSE, true},
        {"with Shift", MK_SHIFT, CPoint(60, 150), FALSE, false},
        {"with Ctrl", MK_CONTROL, CPoint(60, 150), FALSE, false},
        {"in the move strip", 0, CPoint(15, 150), FALSE, false},
        {"read-only", 0, CPoint(60, 150), TRUE, false},
    };
    for (const Case& c : cases) {
        w.ctrl.SetReadOnly(c.readOnly);
        v.OnLButtonUp(c.flags, c.point);
        EXPECT_EQ(c.starts, v.IsEditTimerRunning() != FALSE) << c.what;
        v.KillEditTimer();
    }
    w.ctrl.SetReadOnly(FALSE);

    // The timer is 2005 on the control's window; a double click kills it.
    v.OnLButtonUp(0, CPoint(60, 150));
    MSG tick = {};
    ASSERT_TRUE(TakeTimerMessage(w.ctrl.GetSafeHwnd(), 2000, tick));
    EXPECT_EQ(2005u, tick.wParam);
    v.OnLButtonDblClk(0, CPoint(60, 150));
    EXPECT_FALSE(v.IsEditTimerRunning());

    // Its tick starts editing the one selected appointment.
    v.OnLButtonUp(0, CPoint(60, 150));
    EXPECT_TRUE(v.OnTimer(2005));
    EXPECT_FALSE(v.IsEditTimerRunning());
    EXPECT_NE(nullptr, pApp->GetEditControl());
    EXPECT_FALSE(v.OnTimer(2005));  // not running any more
    v.StopEditAppointment();
    EXPECT_EQ(nullptr, pApp->GetEditControl());
}

TEST(PlannerViewInput, WheelScrollsWholeNotchesOnly) {
    PlannerTestWindow w;
    PlannerTestView& v = w.View();
    v.SetScrollTotal(10);
    struct Case {
        short delta;
        std::vector<UINT> codes;
    };
    const Case cases[] = {
        {240, {SB_LINEUP, SB_LINEUP}},
        {-120, {SB_LINEDOWN}},
        {100, {}},
        {-359, {SB_LINEDOWN, SB_LINEDOWN}},
    };
    for (const Case& c : cases) {
        v.vscrolls.clear();
        EXPECT_TRUE(v.OnMouseWheel(0, c.delta, CPoint(0, 0)));
        EXPECT_EQ(c.codes, v.vscrolls) << c.delta;
    }
    // Nothing to scroll: handled, no scrolling.
    v.SetScrollTotal(0);
    v.vscrolls.clear();
    EXPECT_TRUE(v.OnMouseWheel(0, 240, CPoint(0, 0)));
    EXPECT_TRUE(v.vscrolls.empty());
}

TEST(PlannerViewInput, CursorsOfTheAppointmentEdges) {
    PlannerTestWindow w;
    PlannerTestView& v = w.View();
    ::SetCursorPos(w.ToScreen(CPoint(250, 250)).x, w.ToScreen(CPoint(250, 250)).y);
    struct Case {
        int hit;
        LPCTSTR cursor;  // NULL: not handled
    };
    const Case cases[] = {
        {6, NULL},        {10, NULL},       {11, NULL},       {12, IDC_SIZEALL},
        {13, IDC_SIZENS}, {14, IDC_SIZENS}, {15, IDC_SIZEWE}, {16, IDC_SIZEWE},
    };
    for (const Case& c : cases) {
        v.forcedHit = c.hit;
        ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
        EXPECT_EQ(c.cursor != NULL, v.OnSetCursor(&w.ctrl, HTCLIENT, WM_MOUSEMOVE) != FALSE) << c.hit;
        if (c.cursor != NULL) EXPECT_EQ(::LoadCursor(NULL, c.cursor), ::GetCursor()) << c.hit;
    }
    w.ctrl.SetReadOnly(TRUE);
    v.forcedHit = 13;
    EXPECT_FALSE(v.OnSetCursor(&w.ctrl, HTCLIENT, WM_MOUSEMOVE));
}

// A capture of the appointment at `point` with the hit code `hit`, as the
// control starts one after a left click.
void StartCaptureAt(PlannerTestWindow& w, const CPoint& point, int hit) {
    const CPoint screen = w.ToScreen(point);
    ::SetCursorPos(screen.x, screen.y);
    w.View().forcedHit = hit;
    w.ctrl.StartMouseCapture();
    w.View().StartCapture();
    w.View().forcedHit = -1;
}

// The middle of a day's rectangle.
CPoint DayCentre(PlannerTestWindow& w, int day) { return w.View().GetViewRects()[day].CenterPoint(); }

TEST(PlannerViewInput, TheTopEdgeStopsAtTheFinish) {
    PlannerTestWindow w;
    CQelPAppointment* pApp = w.Add(At(2024, 3, 4, 9), At(2024, 3, 4, 10));
    pApp->SetRectDraw(CRect(DayCentre(w, 0), CSize(20, 20)));
    pApp->SetVisibleDraw(TRUE);
    StartCaptureAt(w, DayCentre(w, 0), 13);
    ASSERT_EQ(pApp, w.View().GetCapturedAppointment());

    w.View().OnMouseMove(0, DayCentre(w, 2));  // 6 March, after the finish
    EXPECT_EQ(At(2024, 3, 4, 10), pApp->GetStart());
    EXPECT_EQ(At(2024, 3, 4, 10), pApp->GetFinish());
}

TEST(PlannerViewInput, AMoveEndsWithTheNewIntervalSelected) {
    PlannerTestWindow w;
    w.View().minimumSpan = COleDateTimeSpan(0, 0, 30, 0);
    CQelPAppointment* pApp = w.Add(At(2024, 3, 4), At(2024, 3, 5));
    pApp->SetAllDay(TRUE);
    pApp->SetRectDraw(CRect(DayCentre(w, 0), CSize(20, 20)));
    pApp->SetVisibleDraw(TRUE);
    StartCaptureAt(w, DayCentre(w, 0), 16);  // right edge
    w.View().OnMouseMove(0, DayCentre(w, 2));
    EXPECT_EQ(At(2024, 3, 6), pApp->GetFinish());  // an all-day finish is the day itself
    w.View().StopCapture();
    EXPECT_EQ(At(2024, 3, 4), w.View().GetSelectionStart());
    EXPECT_EQ(At(2024, 3, 5, 23, 59, 59), w.View().GetSelectionEnd());
    EXPECT_EQ(nullptr, w.View().GetCapturedAppointment());
}

TEST(PlannerViewInput, AZeroLengthResultIsSelectedWithTheMinimumSpan) {
    PlannerTestWindow w;
    w.View().minimumSpan = COleDateTimeSpan(0, 0, 30, 0);
    CQelPAppointment* pApp = w.Add(At(2024, 3, 4, 9), At(2024, 3, 4, 10));
    pApp->SetRectDraw(CRect(DayCentre(w, 0), CSize(20, 20)));
    pApp->SetVisibleDraw(TRUE);
    StartCaptureAt(w, DayCentre(w, 0), 13);
    w.View().OnMouseMove(0, DayCentre(w, 3));
    w.View().StopCapture();
    EXPECT_EQ(At(2024, 3, 4, 10), w.View().GetSelectionStart());
    EXPECT_EQ(At(2024, 3, 4, 10, 29, 59), w.View().GetSelectionEnd());
}

// Resizing an appointment over another day marks that day on the linked
// calendar once the mouse is released, not only at the next query.
TEST(PlannerViewInput, AResizeOverAnotherDayMarksItOnTheLinkedCalendar) {
    PlannerTestWindow w;
    CQelPCalendar calendar;
    calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 520, 200), &w.host, 2);
    calendar.SetDate(At(2024, 3, 5));
    w.ctrl.SetCalendar(&calendar);
    CQelPAppointment* pApp = w.Add(At(2024, 3, 4, 9), At(2024, 3, 4, 10));
    ASSERT_TRUE(calendar.IsDateMarked(2024, 3, 4));
    ASSERT_FALSE(calendar.IsDateMarked(2024, 3, 5));
    pApp->SetRectDraw(CRect(DayCentre(w, 0), CSize(20, 20)));
    pApp->SetVisibleDraw(TRUE);

    StartCaptureAt(w, DayCentre(w, 0), 14);  // bottom edge
    w.View().OnMouseMove(0, DayCentre(w, 2));
    ASSERT_GE(pApp->GetFinish().GetDay(), 6);
    ASSERT_FALSE(calendar.IsDateMarked(2024, 3, 5)) << "marked only once the mouse is released";
    w.View().StopCapture();
    EXPECT_TRUE(calendar.IsDateMarked(2024, 3, 4));
    EXPECT_TRUE(calendar.IsDateMarked(2024, 3, 5));
    EXPECT_TRUE(calendar.IsDateMarked(2024, 3, 6));
    w.ctrl.SetCalendar(NULL);
}

TEST(PlannerViewInput, ARefusedUpdateRestoresIntervalAndExceptionFlag) {
    PlannerTestWindow w;
    w.ctrl.SetStorageRTC(RUNTIME_CLASS(RefusingStorage));
    CQelPAppointment* pMaster = NewDailyMaster(At(2024, 3, 4), 9, 10);
    ASSERT_TRUE(w.ctrl.AddAppointment(pMaster, TRUE, FALSE));
    ASSERT_GT(w.ctrl.GetQueryAppointmentsCount(), 0);
    CQelPAppointment* pOccurrence = w.ctrl.GetQueryAppointments()[0];
    ASSERT_TRUE(pOccurrence->IsRecurrenceClone());
    ASSERT_FALSE(pOccurrence->IsRecurrenceException());
    const COleDateTime start = pOccurrence->GetStart();
    const COleDateTime finish = pOccurrence->GetFinish();
    const int day = (int)(start - At(2024, 3, 4)).GetDays();
    pOccurrence->SetRectDraw(CRect(DayCentre(w, day), CSize(20, 20)));
    pOccurrence->SetVisibleDraw(TRUE);

    StartCaptureAt(w, DayCentre(w, day), 14);  // bottom edge
    w.View().OnMouseMove(0, DayCentre(w, day + 1));
    ASSERT_NE(DateText(finish), DateText(pOccurrence->GetFinish()));
    w.View().StopCapture();
    EXPECT_EQ(DateText(start), DateText(pOccurrence->GetStart()));
    EXPECT_EQ(DateText(finish), DateText(pOccurrence->GetFinish()));
    EXPECT_FALSE(pOccurrence->IsRecurrenceException());
}

TEST(PlannerViewInput, TheEditorInAPlannerGoesThroughItsUpdate) {
    PlannerTestWindow w;
    w.ctrl.SetStorageRTC(RUNTIME_CLASS(RefusingStorage));
    w.View().AdjustLayout(FALSE);
    const int row = w.View().GetRowHeight();
    ASSERT_GT(row, 0);
    CQelPAppointment* pApp = w.Add(At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"old");
    w.ctrl.SelectAppointment(pApp, TRUE, FALSE);

    // Taller than a row: multi-line with vertical scrolling; a row high: one line.
    pApp->SetRectEdit(CRect(10, 100, 200, 100 + 2 * row));
    ASSERT_TRUE(pApp->BeginEdit(&w.ctrl));
    const DWORD tall = (DWORD)::GetWindowLong(pApp->GetEditControl()->GetSafeHwnd(), GWL_STYLE);
    EXPECT_TRUE(tall & ES_MULTILINE);
    EXPECT_TRUE(tall & ES_AUTOVSCROLL);
    pApp->EndEdit(TRUE);
    pApp->SetRectEdit(CRect(10, 100, 200, 100 + row));
    ASSERT_TRUE(pApp->BeginEdit(&w.ctrl));
    const DWORD oneRow = (DWORD)::GetWindowLong(pApp->GetEditControl()->GetSafeHwnd(), GWL_STYLE);
    EXPECT_FALSE(oneRow & ES_MULTILINE);
    EXPECT_TRUE(oneRow & ES_AUTOHSCROLL);

    // A refused update puts the old text back.
    pApp->GetEditControl()->SetWindowText(L"new");
    EXPECT_TRUE(pApp->EndEdit(FALSE));
    EXPECT_EQ(L"old", pApp->GetDescription());
}

TEST(PlannerViewInput, AnAcceptedEditKeepsTheNewText) {
    PlannerTestWindow w;
    CQelPAppointment* pApp = w.Add(At(2024, 3, 4, 9), At(2024, 3, 4, 10), L"old");
    w.ctrl.SelectAppointment(pApp, TRUE, FALSE);
    pApp->SetRectEdit(CRect(10, 100, 200, 130));
    ASSERT_TRUE(pApp->BeginEdit(&w.ctrl));
    pApp->GetEditControl()->SetWindowText(L"new");
    EXPECT_TRUE(pApp->EndEdit(FALSE));
    EXPECT_EQ(L"new", pApp->GetDescription());
}

// The planner data block of these appointments, offered as a drag would.
class PlannerDragData {
public:
    explicit PlannerDragData(PlannerTestCtrl& source) {
        CSharedFile file(GMEM_MOVEABLE, 4096);
        EXPECT_TRUE(source.SaveAppointments(&file));
        data_.CacheGlobalData((CLIPFORMAT)CQelPPlannerManagerCtrl::GetClipboardFormat(), file.Detach());
        object_.Attach(data_.GetDataObject(TRUE), TRUE);
    }
    COleDataObject* Object() { return &object_; }

private:
    COleDataSource data_;
    COleDataObject object_;
};

TEST(PlannerViewInput, ADragFromThisPlannerMovesByTheMousesTravel) {
    PlannerTestWindow w;
    CQelPAppointment* pApp = w.Add(At(2024, 3, 4, 9, 45), At(2024, 3, 4, 11));
    w.ctrl.SelectAppointment(pApp, TRUE, FALSE);
    PlannerDragData drag(w.ctrl);
    w.ctrl.SetDraggingOut(TRUE, DROPEFFECT_NONE);
    w.View().SetCaptureDates(At(2024, 3, 4), At(2024, 3, 4));

    EXPECT_EQ(DROPEFFECT_MOVE, w.View().OnDragOver(drag.Object(), 0, DayCentre(w, 2)));
    ASSERT_EQ(1, w.View().GetDragedAppointments().GetSize());
    const CQelPAppointment* pCopy = w.View().GetDragedAppointments()[0];
    EXPECT_EQ(DateText(At(2024, 3, 6, 9, 45)), DateText(pCopy->GetStart()));
    EXPECT_EQ(DateText(At(2024, 3, 6, 11)), DateText(pCopy->GetFinish()));
    EXPECT_TRUE(pCopy->IsSelected());
    EXPECT_TRUE(w.View().IsDragChanged());
    w.View().ClearDragAppointments();
}

TEST(PlannerViewInput, ADragFromAnotherPlannerPutsTheEarliestHourOnTheDay) {
    PlannerTestWindow source;
    CQelPAppointment* pEarly = source.Add(At(2024, 3, 4, 9, 45), At(2024, 3, 4, 11));
    CQelPAppointment* pLate = source.Add(At(2024, 3, 5, 14), At(2024, 3, 5, 15));
    source.ctrl.SelectAppointment(pEarly, TRUE, FALSE);
    source.ctrl.SelectAppointment(pLate, TRUE, FALSE);
    PlannerDragData drag(source.ctrl);

    PlannerTestWindow target;
    EXPECT_EQ(DROPEFFECT_COPY, target.View().OnDragOver(drag.Object(), MK_CONTROL, DayCentre(target, 2)));
    const CQelPAppointmentArray& copies = target.View().GetDragedAppointments();
    ASSERT_EQ(2, copies.GetSize());
    // 09:00 of the earliest start lands on 6 March 00:00: everything moves by 1 day 15 hours.
    EXPECT_EQ(DateText(At(2024, 3, 6, 0, 45)), DateText(copies[0]->GetStart()));
    EXPECT_EQ(DateText(At(2024, 3, 7, 5)), DateText(copies[1]->GetStart()));
    target.View().ClearDragAppointments();
}

TEST(PlannerViewInput, DataWithoutPlannerBlockShowsNoPreview) {
    PlannerTestWindow w;
    COleDataSource data;
    const HGLOBAL hText = ::GlobalAlloc(GMEM_MOVEABLE, 4);
    data.CacheGlobalData(CF_UNICODETEXT, hText);
    COleDataObject object;
    object.Attach(data.GetDataObject(TRUE), TRUE);
    EXPECT_EQ(DROPEFFECT_NONE, w.View().OnDragOver(&object, 0, DayCentre(w, 2)));
    EXPECT_EQ(0, w.View().GetDragedAppointments().GetSize());
    w.View().ClearDragAppointments();
}

}  // namespace
