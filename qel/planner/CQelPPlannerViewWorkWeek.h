// The work-week view: the day view over the working days of one week, from
// its Monday for the control's number of work-week days.
//
// This build carries the view's date model (the work week around a date, one
// week forward or back, activation on the first working row) and its
// accessible name; everything it draws and hit-tests is the day view's.
#pragma once
#include "CQelPPlannerViewDay.h"

class CQelPPlannerViewWorkWeek : public CQelPPlannerViewDay {
    DECLARE_DYNCREATE(CQelPPlannerViewWorkWeek)
public:
    CQelPPlannerViewWorkWeek();
    ~CQelPPlannerViewWorkWeek() override = default;

    // The Monday on or before the date.
    COleDateTime CalculateDateStart(const COleDateTime& date) const override;
    // Shows the work week of the date's day.
    void SetDate(const COleDateTime& date) override;
    void OnActivate(CQelPPlannerManagerCtrl* pPlanner, const CQelPPlannerView* pOldView) override;
    CString GetAccName() const override;
    // A whole week forward or back, whatever the number of work-week days.
    COleDateTime GetNextDate() const override;
    COleDateTime GetPrevDate() const override;

private:
    // The last second of the work week that starts on `start`, as long as
    // the control's work week (5 days without a control).
    static COleDateTime GetWorkWeekEnd(const COleDateTime& start, const CQelPPlannerManagerCtrl* pPlanner);
};
