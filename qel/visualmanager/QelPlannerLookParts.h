// QelPlannerLookParts: what the looks' planner rows share: the kind of a
// planner view, its left edge, and the planner colour of a view (the look's
// colour, or the planner control's own background colour where it has one).
#pragma once

#include <afxwin.h>

#include "CQelPAppointment.h"
#include "CQelPPlannerManagerCtrl.h"
#include "CQelPPlannerView.h"
#include "CQelPPlannerViewDay.h"
#include "CQelPPlannerViewMonth.h"
#include "CQelPPlannerViewMulti.h"
#include "CQelPPlannerViewWeek.h"

namespace QelPlannerLook {

inline BOOL IsMonthView(const CQelPPlannerView* pView) {
    return pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CQelPPlannerViewMonth));
}

inline BOOL IsWeekView(const CQelPPlannerView* pView) {
    return pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CQelPPlannerViewWeek));
}

// Day views: the day view and the views built on it (work week, multi-resource).
inline BOOL IsDayView(const CQelPPlannerView* pView) {
    return pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CQelPPlannerViewDay));
}

inline BOOL IsMultiView(const CQelPPlannerView* pView) {
    return pView != NULL && pView->IsKindOf(RUNTIME_CLASS(CQelPPlannerViewMulti));
}

// A rectangle that starts at the left edge of the view's drawing area.
inline BOOL StartsAtViewLeft(const CQelPPlannerView* pView, const CRect& rect) {
    return pView != NULL && rect.left == pView->GetRect().left;
}

// The planner control's own background colour, QelPlannerNoColor when the
// view has no control or the control has none.
inline COLORREF OwnPlannerColorOf(const CQelPPlannerView* pView) {
    if (pView == NULL || pView->GetPlanner() == NULL) return QelPlannerNoColor;
    return pView->GetPlanner()->GetBackgroundColor();
}

// The planner colour of a view: the control's own colour, else clrDefault.
inline COLORREF PlannerColorOf(const CQelPPlannerView* pView, COLORREF clrDefault) {
    const COLORREF clrOwn = OwnPlannerColorOf(pView);
    return clrOwn != QelPlannerNoColor ? clrOwn : clrDefault;
}

}  // namespace QelPlannerLook
