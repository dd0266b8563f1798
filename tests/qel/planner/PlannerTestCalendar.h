// A planner under a recording owner with a month calendar linked to it (two
// months wide, March 2024 first), and the planner data of its selection as a
// data object, as a drag or the clipboard carries it.
#pragma once
#include <afxdisp.h>
#include <afxole.h>

#include <vector>

#include "CQelPCalendar.h"
#include "CQelPPlannerManagerCtrl.h"
#include "PlannerTestRangeView.h"

struct LinkedCalendar {
    LinkedCalendar() {
        calendar.EnableMultipleSelection(TRUE);
        // Wide enough for two months side by side.
        calendar.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 520, 200), &p.owner, 2);
        calendar.SetDate(At(2024, 3, 5));
        p.ctrl.SetCalendar(&calendar);
    }
    std::vector<COleDateTime> Selected() const {
        CList<COleDateTime, COleDateTime&> list;
        calendar.GetSelectedDates(list);
        std::vector<COleDateTime> out;
        for (POSITION pos = list.GetHeadPosition(); pos != NULL;) out.push_back(list.GetNext(pos));
        return out;
    }
    // The centre of a shown day's cell, in client coordinates.
    CPoint DayPoint(const COleDateTime& day) const {
        CRect cell;
        calendar.GetDayRect(day, cell);
        return cell.CenterPoint();
    }
    NavigatedPlanner p;
    CQelPCalendar calendar;
};

// The planner data of the planner's selected appointments, cached in a data
// source, and a data object reading it (as a drop target receives it).
struct PlannerDragData {
    explicit PlannerDragData(CQelPPlannerManagerCtrl& ctrl) {
        CSharedFile file(GMEM_MOVEABLE, 4096);
        saved = ctrl.SaveAppointments(&file);
        if (saved) source.CacheGlobalData((CLIPFORMAT)CQelPPlannerManagerCtrl::GetClipboardFormat(), file.Detach());
        object.Attach(source.GetDataObject(TRUE), TRUE);
    }
    BOOL saved;
    COleDataSource source;
    COleDataObject object;
};
