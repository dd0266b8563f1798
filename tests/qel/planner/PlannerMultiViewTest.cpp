// The multi-resource view of a real planner (under 0x0809, the clock on
// Tuesday 5 March 2024 14:20): the header with its row of resource names and
// the hit codes and resources of points in it, the placement of each
// resource's appointments in its own sub-columns, the drawing of the rows,
// strips and names, the tooltips of names cut short, the accessible name,
// and a storage without resources.
#include <afxdisp.h>

#include <gtest/gtest.h>
#include <initializer_list>

#include "CQelPAppointment.h"
#include "CQelPAppointmentBaseMultiStorage.h"
#include "CQelPAppointmentMultiStorage.h"
#include "CQelPAppointmentProperty.h"
#include "CQelPAppointmentStorage.h"
#include "CQelPPlannerViewMulti.h"
#include "CQelPVisualManager.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "PlannerTestDayPaint.h"
#include "QelGlobalData.h"

namespace {

// One caption text a view drew, with its cell and alignment.
struct DrawnCaption {
    std::wstring text;
    CRect rect;
    int align;
};

// A multi-resource view that records the caption texts it draws.
class RecordingMultiView : public CQelPPlannerViewMulti {
public:
    void DrawCaption(CDC* pDC, const CRect& rect, const CString& strText, COLORREF clrText, int nAlign,
                     BOOL bHighlight) override {
        captions.push_back({std::wstring(strText.GetString()), rect, nAlign});
        CQelPPlannerViewMulti::DrawCaption(pDC, rect, strText, clrText, nAlign, bHighlight);
    }
    const DrawnCaption* Find(const wchar_t* text) const {
        for (const DrawnCaption& c : captions)
            if (c.text == text) return &c;
        return nullptr;
    }
    std::vector<DrawnCaption> captions;
};

class MultiCtrl : public CQelPPlannerManagerCtrl {
public:
    CQelPPlannerView* CreateView(int nType) override {
        if (nType == QelPlannerViewMulti) return new RecordingMultiView;
        return CQelPPlannerManagerCtrl::CreateView(nType);
    }
};

// A planner of the multi-resource view under the paint look (working cells
// green, non-working grey) showing the days given, with one resource per
// name ("" for a resource without a text), ids 1, 2, ...
struct MultiPlanner {
    MultiPlanner(const COleDateTime& first, const COleDateTime& last, std::initializer_list<const wchar_t*> names,
                 int width = 600, int height = 700)
        : look(RUNTIME_CLASS(DayPaintLook)), locale(0x0809), clock(At(2024, 3, 5, 14, 20)) {
        ctrl.SetStorageRTC(RUNTIME_CLASS(CQelPAppointmentMultiStorage));
        ctrl.SetDrawFlagsFromVisualManager(FALSE);
        ctrl.SetDrawFlags(0);
        ctrl.SetShowScrollBars(FALSE);
        ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &owner, 1);
        storage = DYNAMIC_DOWNCAST(CQelPAppointmentMultiStorage, ctrl.GetStorage());
        UINT id = 1;
        for (const wchar_t* name : names)
            storage->AddResource(id++, new CQelPAppointmentStorage,
                                 *name != 0 ? new CQelPAppointmentProperty(CString(name)) : NULL);
        ctrl.SetType(QelPlannerViewMulti, FALSE);
        ctrl.SetDateInterval(first, last, FALSE);
        ctrl.AdjustLayout(FALSE);
    }
    CQelPPlannerViewMulti& View() { return *static_cast<CQelPPlannerViewMulti*>(ctrl.GetCurrentView()); }
    CQelPAppointment* Add(UINT resource, const COleDateTime& start, const COleDateTime& finish,
                          const wchar_t* text = L"") {
        CQelPAppointment* pApp = new CQelPAppointment(start, finish, text);
        pApp->SetResourceID(resource);
        ctrl.AddAppointment(pApp, TRUE, FALSE);
        return pApp;
    }
    void Relayout() {
        ctrl.QueryAppointments();
        ctrl.AdjustLayout(FALSE);
    }
    void Paint(DibCanvas& canvas) {
        CRect client;
        ctrl.GetClientRect(client);
        View().OnPaint(&canvas.cdc(), client);
    }
    // The sub-column of resource index k on day d.
    const CRect& Column(int k, int d) { return View().GetResource(k).m_DayColumns[d]; }

    RecordingLookScope look;
    PlannerLocaleScope locale;
    DayPaintClock clock;
    PlannerTestOwner owner;
    MultiCtrl ctrl;
    CQelPAppointmentMultiStorage* storage = NULL;
};

// A resource record with its own caption and working hours.
class StaffRecord : public CQelPAppointmentBaseMultiStorage::XResource {
public:
    StaffRecord(const wchar_t* name, int firstHour, int lastHour)
        : XResource(NULL, NULL, FALSE),
          name_(name),
          start_(1899, 12, 30, firstHour, 30, 0),
          end_(1899, 12, 30, lastHour, 0, 0) {}
    CString GetDescription() const override { return name_; }
    COleDateTime GetWorkStart() const override { return start_; }
    COleDateTime GetWorkEnd() const override { return end_; }

private:
    CString name_;
    COleDateTime start_, end_;
};

// An application's own multi-resource storage, derived from the base class
// only: resources 1 (Ann, 7:30 to 15:00) and 2 (Bob, 11:30 to 19:00), their
// appointments kept in the library's storage, their records its own.
class StaffStorage : public CQelPAppointmentBaseMultiStorage {
    DECLARE_DYNCREATE(StaffStorage)
public:
    StaffStorage() : ann_(L"Ann", 7, 15), bob_(L"Bob", 11, 19) {
        inner_.AddResource(1, new CQelPAppointmentStorage, NULL);
        inner_.AddResource(2, new CQelPAppointmentStorage, NULL);
    }
    BOOL Add(CQelPAppointment* pApp) override { return inner_.Add(pApp); }
    BOOL Update(CQelPAppointment* pApp, const COleDateTime& oldStart, BOOL force) override {
        return inner_.Update(pApp, oldStart, force);
    }
    BOOL Remove(CQelPAppointment* pApp) override { return inner_.Remove(pApp); }
    BOOL RemoveAll() override { return inner_.RemoveAll(); }
    void Query(CQelPAppointmentArray& ar, const COleDateTime& date1, const COleDateTime& date2) override {
        inner_.Query(ar, date1, date2);
    }
    void QueryAll(CQelPAppointmentArray& ar) override { inner_.QueryAll(ar); }
    BOOL IsEmpty() const override { return inner_.IsEmpty(); }
    CQelPAppointment* GetRecurrence(DWORD id) const override { return inner_.GetRecurrence(id); }
    BOOL AddResource(UINT id, CQelPAppointmentBaseStorage* pStorage, CObject* pDescription, BOOL autoDelete) override {
        return inner_.AddResource(id, pStorage, pDescription, autoDelete);
    }
    BOOL RemoveResource(UINT id) override { return inner_.RemoveResource(id); }
    CQelPAppointmentBaseStorage* GetResourceStorage(UINT id) const override { return inner_.GetResourceStorage(id); }
    int GetResourcesCount() const override { return inner_.GetResourcesCount(); }
    void GetResourceIDs(CArray<UINT, UINT>& ids) const override { inner_.GetResourceIDs(ids); }
    CObject* GetResourceDescription(UINT id) const override { return inner_.GetResourceDescription(id); }
    BOOL SetCurrentResourceID(UINT id) override { return inner_.SetCurrentResourceID(id); }
    UINT GetCurrentResourceID() const override { return inner_.GetCurrentResourceID(); }
    XResource* GetResource(UINT id) const override {
        return id == 1 ? const_cast<StaffRecord*>(&ann_) : id == 2 ? const_cast<StaffRecord*>(&bob_) : NULL;
    }

private:
    CQelPAppointmentMultiStorage inner_;
    StaffRecord ann_, bob_;
};
IMPLEMENT_DYNCREATE(StaffStorage, CQelPAppointmentBaseMultiStorage)

}  // namespace

TEST(PlannerMultiView, TheHeaderHasARowOfNamesWhosePointsAnswerTheirResource) {
    MultiPlanner p(At(2024, 3, 4), At(2024, 3, 8), {L"Room A", L"Room B"});
    CQelPPlannerViewMulti& view = p.View();
    ASSERT_EQ(5, (int)view.GetViewRects().GetSize());
    ASSERT_EQ(2, view.GetResourceCount());
    // Without caption flags: one row of day captions, one of names.
    const int header = view.GetHeaderHeight();
    EXPECT_EQ(2 * view.GetRowHeight(), header);
    for (int d = 0; d < 5; d++) {
        const CRect& day = view.GetViewRects()[d];
        EXPECT_EQ(day.left, p.Column(0, d).left) << d;
        EXPECT_EQ(p.Column(0, d).right, p.Column(1, d).left) << d;
        EXPECT_EQ(day.right, p.Column(1, d).right) << d;
    }
    view.SetCurrentResourceID(1, FALSE, FALSE);
    const CPoint name2(p.Column(1, 3).CenterPoint().x, header * 3 / 4);
    EXPECT_EQ(QelPlannerHitResourceCaption, view.HitTestArea(name2));
    EXPECT_EQ(2u, view.GetResourceFromPoint(name2));
    const CPoint dayCaption(p.Column(1, 3).CenterPoint().x, header / 4);
    EXPECT_EQ(QelPlannerHitHeader, view.HitTestArea(dayCaption));
    EXPECT_EQ(1u, view.GetResourceFromPoint(dayCaption)) << "the upper half answers the current resource";
    EXPECT_EQ(QelPlannerHitResourceCaption, view.HitTestArea(CPoint(name2.x, header / 2)));
    EXPECT_EQ(QelPlannerHitAllDay, view.HitTestArea(CPoint(name2.x, header)));
    // A click under a name makes that resource current and tells the parent.
    p.owner.notes.clear();
    view.OnLButtonDown(0, name2);
    EXPECT_EQ(2u, view.GetCurrentResourceID());
    EXPECT_EQ(1, p.owner.Count(QelP_PLANNER_RESOURCEID_CHANGED));

    EXPECT_EQ(L"Room B. Day View", std::wstring(view.GetAccName().GetString()));
    EXPECT_EQ(L"Room B", std::wstring(view.GetToolTipText(name2).GetString()));
}

TEST(PlannerMultiView, EachResourcesAppointmentsLieInItsOwnSubColumns) {
    MultiPlanner p(At(2024, 3, 4), At(2024, 3, 6), {L"A", L"B"});
    CQelPAppointment* pA = p.Add(1, At(2024, 3, 5, 10), At(2024, 3, 5, 11), L"a");
    CQelPAppointment* pB = p.Add(2, At(2024, 3, 5, 10), At(2024, 3, 5, 11), L"b");
    CQelPAppointment* pB2 = p.Add(2, At(2024, 3, 5, 10, 30), At(2024, 3, 5, 12), L"b2");
    // All-day: two for A on Monday, one for B over Monday and Tuesday.
    CQelPAppointment* pA1 = p.Add(1, At(2024, 3, 4), At(2024, 3, 4), L"a1");
    CQelPAppointment* pA2 = p.Add(1, At(2024, 3, 4), At(2024, 3, 4), L"a2");
    for (CQelPAppointment* pApp : {pA1, pA2}) pApp->SetAllDay(TRUE);
    CQelPAppointment* pB3 = p.Add(2, At(2024, 3, 4), At(2024, 3, 5), L"b3");
    pB3->SetAllDay(TRUE);
    p.Relayout();

    const COleDateTime tue = At(2024, 3, 5);
    const CRect a = pA->GetRectDraw(tue);
    EXPECT_GE(a.left, p.Column(0, 1).left);
    EXPECT_LE(a.right, p.Column(0, 1).right);
    // B's two overlap each other, not A's: side by side in B's sub-column.
    const CRect b = pB->GetRectDraw(tue), b2 = pB2->GetRectDraw(tue);
    EXPECT_EQ(p.Column(1, 1).left, b.left);
    EXPECT_LE(b.right, b2.left);
    EXPECT_LE(b2.right, p.Column(1, 1).right);
    EXPECT_GT(b2.left, p.Column(1, 1).left);

    // All-day ones: rows counted per resource and day, one piece a day.
    const COleDateTime mon = At(2024, 3, 4);
    const int pitch = p.View().GetRowHeight() + 2;
    EXPECT_EQ(pA1->GetRectDraw(mon).top + pitch, pA2->GetRectDraw(mon).top);
    EXPECT_EQ(pA1->GetRectDraw(mon).top, pB3->GetRectDraw(mon).top) << "B's row 0 beside A's";
    EXPECT_EQ(2, (int)pB3->GetDrawPieces().GetCount());
    EXPECT_EQ(p.Column(1, 0).left, pB3->GetRectDraw(mon).left);
    EXPECT_EQ(p.Column(1, 0).right, pB3->GetRectDraw(mon).right);
    EXPECT_EQ(p.Column(1, 1).left, pB3->GetRectDraw(tue).left);
    EXPECT_EQ(p.Column(1, 1).right, pB3->GetRectDraw(tue).right);
    // The all-day area holds A's two rows (the most of one resource on one
    // day), not the three all-day appointments of Monday.
    EXPECT_GE(p.View().GetAllDayAreaHeight(), 2 * pitch);
    EXPECT_LT(p.View().GetAllDayAreaHeight(), 3 * pitch);
}

// The row rectangle of a time is where that row is drawn, also when the view
// hours do not start at midnight: the first shown hour is the first row.
TEST(PlannerMultiView, TheRowOfATimeCountsFromTheFirstShownHour) {
    MultiPlanner p(At(2024, 3, 5), At(2024, 3, 5), {L"A", L"B"}, 600, 160);
    p.ctrl.SetViewHours(8.0, 17.0);
    CQelPAppointment* pApp = p.Add(2, At(2024, 3, 5, 10), At(2024, 3, 5, 11), L"b");
    p.Relayout();
    CQelPPlannerViewMulti& view = p.View();
    view.SetCurrentResourceID(2, FALSE, FALSE);
    const int h = view.GetRowHeight();
    const CRect column = p.Column(1, 0);
    const CRect first = view.GetDayRect(At(2024, 3, 5, 8));
    EXPECT_EQ(CRect(column.left, column.top, column.right, column.top + h), first);
    const CRect ten = view.GetDayRect(At(2024, 3, 5, 10, 20));
    EXPECT_EQ(column.top + 2 * h, ten.top);
    EXPECT_EQ(pApp->GetRectDraw(At(2024, 3, 5)).top + 1, ten.top) << "where the 10:00 row is drawn";
    // Scrolled a row down, every row moves up a row.
    ASSERT_TRUE(view.OnVScroll(SB_LINEDOWN, 0, NULL));
    EXPECT_EQ(column.top + h, view.GetDayRect(At(2024, 3, 5, 10)).top);
}

TEST(PlannerMultiView, TheSelectionShowsInTheCurrentResourcesSubColumnsOnly) {
    MultiPlanner p(At(2024, 3, 5), At(2024, 3, 5), {L"A", L"B"});
    CQelPPlannerViewMulti& view = p.View();
    view.SetCurrentResourceID(2, FALSE, FALSE);
    view.SetSelection(At(2024, 3, 5, 10), At(2024, 3, 5, 10, 59, 59), FALSE);
    const COLORREF selection = CQelPVisualManager::GetInstance()->GetPlannerSelectionColor(&view);
    DibCanvas canvas(600, 700);
    p.Paint(canvas);
    const CRect row = view.GetDayRect(At(2024, 3, 5, 10));
    ASSERT_FALSE(row.IsRectEmpty());
    EXPECT_EQ(p.Column(1, 0).left, row.left);
    const int y = row.CenterPoint().y;
    EXPECT_EQ(selection, canvas.Pixel(p.Column(1, 0).CenterPoint().x, y));
    EXPECT_EQ(kDayPaintWorking, canvas.Pixel(p.Column(0, 0).CenterPoint().x, y));

    view.SetCurrentResourceID(1, FALSE, FALSE);
    DibCanvas again(600, 700);
    p.Paint(again);
    EXPECT_EQ(selection, again.Pixel(p.Column(0, 0).CenterPoint().x, y));
    EXPECT_EQ(kDayPaintWorking, again.Pixel(p.Column(1, 0).CenterPoint().x, y));
}

TEST(PlannerMultiView, StripsAreSixAndSevenPixelsWhateverTheDisplayScale) {
    DisplayRecordScope display;
    display.SetDpiScale(1.5);
    MultiPlanner p(At(2024, 3, 5), At(2024, 3, 6), {L"A", L"B"});
    DibCanvas canvas(600, 700);
    p.Paint(canvas);
    const COLORREF window = ::GetSysColor(COLOR_WINDOW);
    const COLORREF separator = CQelPVisualManager::GetInstance()->GetPlannerSeparatorColor(&p.View());
    const int y = p.View().GetDayRect(At(2024, 3, 5, 10)).CenterPoint().y;
    for (int d = 0; d < 2; d++) {
        for (int k = 0; k < 2; k++) {
            const CRect& sub = p.Column(k, d);
            EXPECT_EQ(window, canvas.Pixel(sub.left + 3, y)) << d << k;
            EXPECT_EQ(separator, canvas.Pixel(sub.left + 6, y)) << d << k;
            EXPECT_EQ(kDayPaintWorking, canvas.Pixel(sub.left + 7, y)) << "cells from 7 pixels in " << d << k;
            if (d + k > 0) {
                EXPECT_EQ(separator, canvas.Pixel(sub.left, y)) << d << k;
            }
        }
    }
}

TEST(PlannerMultiView, ANameCutShortIsDrawnFromTheLeftAndGetsATooltip) {
    MultiPlanner p(At(2024, 3, 4), At(2024, 3, 8), {L"Meeting room on the second floor by the stairs", L"B"});
    CQelPPlannerViewMulti& view = p.View();
    EXPECT_TRUE(view.GetResource(0).m_bCaptionTruncated);
    EXPECT_FALSE(view.GetResource(1).m_bCaptionTruncated);
    const int header = view.GetHeaderHeight();
    RecordingMultiView& recorder = static_cast<RecordingMultiView&>(view);
    DibCanvas canvas(600, 700);
    p.Paint(canvas);
    const DrawnCaption* pLong = recorder.Find(L"Meeting room on the second floor by the stairs");
    const DrawnCaption* pShort = recorder.Find(L"B");
    ASSERT_NE(nullptr, pLong);
    ASSERT_NE(nullptr, pShort);
    EXPECT_EQ(DT_LEFT, pLong->align) << "a name cut short starts at the left";
    EXPECT_EQ(DT_CENTER, pShort->align) << "a name that fits is centred";
    EXPECT_EQ(5u + 10u, recorder.captions.size()) << "five day captions above ten names";
    // Below the day captions, one row high, in the resource's sub-column.
    EXPECT_EQ(CRect(p.Column(1, 0).left, header - view.GetRowHeight(), p.Column(1, 0).right, header), pShort->rect);
    const CPoint under(p.Column(0, 2).CenterPoint().x, header - 2);
    EXPECT_EQ(L"Meeting room on the second floor by the stairs", std::wstring(view.GetToolTipText(under).GetString()));
}

TEST(PlannerMultiView, AStorageWithoutResourcesShowsOneUnnamedColumnADay) {
    MultiPlanner p(At(2024, 3, 4), At(2024, 3, 6), {});
    CQelPPlannerViewMulti& view = p.View();
    EXPECT_EQ(0, view.GetResourceCount());
    ASSERT_EQ(3, (int)view.GetViewRects().GetSize());
    EXPECT_EQ(2 * view.GetRowHeight(), view.GetHeaderHeight());
    DibCanvas canvas(600, 700);
    p.Paint(canvas);
    // The rows are drawn in the day columns as the day view draws them.
    const CRect& day = view.GetViewRects()[1];
    const int y = view.GetViewRects()[1].top + 10 * view.GetRowHeight();
    EXPECT_NE(RGB(0, 0, 0), canvas.Pixel(day.CenterPoint().x, y));
    EXPECT_TRUE(view.GetDayRect(At(2024, 3, 5, 10)).IsRectEmpty()) << "no current resource column";
    EXPECT_EQ(L"Day View", std::wstring(view.GetAccName().GetString()));
}

TEST(PlannerMultiView, AnAppointmentOfAResourceWithoutAColumnIsSkipped) {
    MultiPlanner p(At(2024, 3, 5), At(2024, 3, 5), {L"A"});
    CQelPAppointment* pKnown = p.Add(1, At(2024, 3, 5, 9), At(2024, 3, 5, 10), L"known");
    // A second resource the view has not taken in yet: the storage gains it
    // behind the view's back.
    p.storage->AddResource(9, new CQelPAppointmentStorage, NULL);
    CQelPAppointment* pOther = p.Add(9, At(2024, 3, 5, 9), At(2024, 3, 6, 10), L"other");
    pOther->SetDurationColor(RGB(1, 2, 3));
    p.ctrl.QueryAppointments();
    p.View().AdjustLayout(FALSE);
    DibCanvas canvas(600, 700);
    p.Paint(canvas);
    EXPECT_FALSE(pKnown->GetRectDraw(At(2024, 3, 5)).IsRectEmpty());
}

// The all-day band: filled once, one cell per day and resource, then, when
// today is shown, one more cell over today's whole day; separators at the
// left of every day after the first and of every resource's sub-column after
// the first, none when the band has a single cell.
TEST(PlannerMultiView, TheAllDayBandHasACellPerResourceAndTodaysWholeDayLast) {
    const struct {
        COleDateTime first, last;
        std::initializer_list<const wchar_t*> names;
        int cells;  // calls of the cell drawing
    } cases[] = {
        {At(2024, 3, 4), At(2024, 3, 6), {L"Room A", L"Room B"}, 3 * 2 + 1},  // today (5 March) shown
        {At(2024, 3, 11), At(2024, 3, 13), {L"Room A", L"Room B"}, 3 * 2},
        {At(2024, 3, 12), At(2024, 3, 12), {L"Room A"}, 1},
    };
    for (const auto& c : cases) {
        MultiPlanner p(c.first, c.last, c.names);
        CQelPPlannerViewMulti& view = p.View();
        const CRect& apps = view.GetRect();
        const CRect band(apps.left, apps.top - 30, apps.right, apps.top);
        DibCanvas canvas(600, 700, RGB(1, 2, 3));
        p.look.ClearLog();
        view.OnDrawAllDayArea(&canvas.cdc(), band);
        const std::vector<int>& log = p.look.Log();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(QelVMSlot_OnFillPlannerHeaderAllDay, log.front());
        EXPECT_EQ(c.cells, p.look.Count(QelVMSlot_OnDrawPlannerHeaderAllDayItem)) << DateText(c.first);
        EXPECT_EQ(QelVMSlot_OnDrawPlannerHeaderAllDayItem, log.back());

        const COLORREF separator = CQelPVisualManager::GetInstance()->GetPlannerSeparatorColor(&view);
        const int days = (int)view.GetViewRects().GetSize();
        const int resources = (int)c.names.size();
        int lines = 0;
        for (int d = 0; d < days; d++)
            for (int k = 0; k < resources; k++) {
                if (d == 0 && k == 0) continue;
                EXPECT_EQ(separator, canvas.Pixel(p.Column(k, d).left, band.top + band.Height() / 2))
                    << "day " << d << " resource " << k;
                lines++;
            }
        if (lines == 0) EXPECT_EQ(0, canvas.Count(separator, band)) << "a band of one cell has no separator";
    }
}

// The view follows the storage's resources and answers whether anything
// changed: a resource taken away, or renamed under the same id, is a
// change; a second call with nothing new is none.
TEST(PlannerMultiView, UpdatingTheResourcesAnswersWhetherTheColumnsChanged) {
    MultiPlanner p(At(2024, 3, 5), At(2024, 3, 5), {L"Room A", L"Room B", L"Room C"});
    CQelPPlannerViewMulti& view = p.View();
    EXPECT_FALSE(view.UpdateResources()) << "already in step after the activation";

    ASSERT_TRUE(p.storage->RemoveResource(3));
    EXPECT_TRUE(view.UpdateResources());
    EXPECT_EQ(2, view.GetResourceCount());
    EXPECT_FALSE(view.UpdateResources());

    ASSERT_TRUE(p.storage->RemoveResource(2));
    ASSERT_TRUE(
        p.storage->AddResource(2, new CQelPAppointmentStorage, new CQelPAppointmentProperty(CString(L"Room Z"))));
    EXPECT_TRUE(view.UpdateResources()) << "renamed under the same id";
    EXPECT_EQ(L"Room Z", std::wstring(view.GetResource(1).m_strDescription.GetString()));
    EXPECT_FALSE(view.UpdateResources());
}

// The view and the control read names and working hours through the base
// multi-resource storage, so an application's own storage supplies them.
TEST(PlannerMultiView, AStorageOfTheBaseClassGivesNamesAndWorkingHours) {
    PlannerLocaleScope locale(0x0809);
    PlannerTestOwner owner;
    MultiCtrl ctrl;
    ctrl.SetStorageRTC(RUNTIME_CLASS(StaffStorage));
    ctrl.SetDrawFlagsFromVisualManager(FALSE);
    ctrl.SetShowScrollBars(FALSE);
    ASSERT_TRUE(ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 500), &owner, 1));
    ctrl.SetType(QelPlannerViewMulti, FALSE);
    ctrl.SetDateInterval(At(2024, 3, 4), At(2024, 3, 5), FALSE);
    ctrl.AdjustLayout(FALSE);
    auto& view = *static_cast<CQelPPlannerViewMulti*>(ctrl.GetCurrentView());
    ASSERT_EQ(2, view.GetResourceCount());
    EXPECT_EQ(L"Ann", std::wstring(view.GetResource(0).m_strDescription.GetString()));
    EXPECT_EQ(L"Bob", std::wstring(view.GetResource(1).m_strDescription.GetString()));
    EXPECT_EQ(11, view.GetResource(1).m_WorkStart.GetHour());
    view.SetCurrentResourceID(2, FALSE, FALSE);
    ASSERT_EQ(2u, ctrl.GetCurrentResourceID());
    EXPECT_EQ(11, ctrl.GetFirstWorkingHour());
    EXPECT_EQ(30, ctrl.GetFirstWorkingMinute());
    EXPECT_EQ(19, ctrl.GetLastWorkingHour());
    EXPECT_EQ(L"Bob. Day View", std::wstring(view.GetAccName().GetString()));
}
