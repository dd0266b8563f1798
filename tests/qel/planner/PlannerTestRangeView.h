// Planner test views with the date model of the real views: one day (day,
// multi-resource), the work week and the week from Monday, and five weeks
// from the Monday before the month's first day; a control made of them, and
// such a control under a recording owner, showing Tuesday 5 March 2024.
#pragma once
#include <afxdisp.h>

#include <utility>
#include <vector>

#include "CQelPAppointmentMultiStorage.h"
#include "MessagePump.h"
#include "PlannerTestDates.h"
#include "PlannerTestOwner.h"
#include "PlannerTestView.h"
#include "QelPlannerDates.h"

inline const COleDateTimeSpan kLastSecond(0, 23, 59, 59);

// A view with the date model of one view type.
class RangeTestView : public PlannerTestView {
public:
    explicit RangeTestView(int type) : type_(type) {}

    COleDateTime CalculateDateStart(const COleDateTime& date) const override {
        const COleDateTime day = QelDateOnly(date);
        switch (type_) {
        case QelPlannerViewWorkWeek:
        case QelPlannerViewWeek: return QelMondayOnOrBefore(day);
        case QelPlannerViewMonth: return QelMondayOnOrBefore(QelMakeDate(day.GetYear(), day.GetMonth(), 1));
        default: return day;
        }
    }
    void SetDate(const COleDateTime& date) override {
        m_DateStart = CalculateDateStart(date);
        const int extra = type_ == QelPlannerViewWorkWeek ? 4
                          : type_ == QelPlannerViewWeek   ? 6
                          : type_ == QelPlannerViewMonth  ? 34
                                                          : 0;
        m_DateEnd = QelAddDays(m_DateStart, extra) + kLastSecond;
        CQelPPlannerView::SetDate(date);
    }
    void SetDateInterval(const COleDateTime& start, const COleDateTime& end) override {
        m_DateStart = QelDateOnly(start);
        m_DateEnd = QelDateOnly(end) + kLastSecond;
        m_Date = m_DateStart;
        QueryAppointments();
    }
    int GetWeekFromPoint(const CPoint& point) const override {
        return weekFromPoint >= 0 ? weekFromPoint : CQelPPlannerView::GetWeekFromPoint(point);
    }
    // The view's answer that the held mouse is on appointments that can be dragged.
    BOOL CanStartDragDrop() const override { return dragAllowed ? TRUE : CQelPPlannerView::CanStartDragDrop(); }
    void RestoreCapture() override {
        restored++;
        CQelPPlannerView::RestoreCapture();
    }
    void OnActivate(CQelPPlannerManagerCtrl* pPlanner, const CQelPPlannerView* pOldView) override {
        // The views take the old view's date.
        if (pOldView != NULL) SetDate(pOldView->GetDate());
        CQelPPlannerView::OnActivate(pPlanner, pOldView);
    }

    int weekFromPoint = -1;    // GetWeekFromPoint's answer when not negative
    int restored = 0;          // RestoreCapture calls
    bool dragAllowed = false;  // CanStartDragDrop answers TRUE

private:
    int type_;
};

class RangeTestCtrl : public PlannerTestCtrl {
public:
    using CQelPPlannerManagerCtrl::IsDragBeginning;
    RangeTestView* Range() const { return static_cast<RangeTestView*>(GetCurrentView()); }
    void OnSelectTimeInterval(COleDateTime start, COleDateTime finish) override {
        selectedIntervals.push_back({start, finish});
    }
    std::vector<std::pair<COleDateTime, COleDateTime>> selectedIntervals;  // OnSelectTimeInterval calls
    CQelPPlannerView* CreateView(int nType) override {
        return nType >= 0 && nType < QelPlannerViewCount ? PlannerTestView::PosedAs(new RangeTestView(nType), nType)
                                                         : NULL;
    }
};

// A range planner under a recording owner, showing Tuesday 5 March 2024.
struct NavigatedPlanner {
    explicit NavigatedPlanner(BOOL bMultiStorage = FALSE) {
        if (bMultiStorage) ctrl.SetStorageRTC(RUNTIME_CLASS(CQelPAppointmentMultiStorage));
        ctrl.SetDrawFlagsFromVisualManager(FALSE);
        ctrl.SetDrawFlags(0);
        ctrl.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), &owner, 1);
        ctrl.GetCurrentView()->SetDate(At(2024, 3, 5));
        FlushEvents();
        owner.notes.clear();
    }
    PlannerTestOwner owner;
    RangeTestCtrl ctrl;
};
