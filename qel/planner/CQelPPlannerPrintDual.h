// The print of two views side by side, which the planner control chooses for
// a day view of several days: the current day as a day print in the left
// half and its week as a week print in the right half, 6 units apart, under
// one page footer. The dual owns both parts and hands each its half; each
// prints its own page header and lays itself out in its half. Both parts
// place the same appointments, so each arranges them again right before it
// prints. Each part keeps its own draw flags and colours; the dual's view
// option is the week part's.
#pragma once
#include "CQelPPlannerPrint.h"

class CQelPPlannerPrintDay;
class CQelPPlannerPrintWeek;

class CQelPPlannerPrintDual : public CQelPPlannerPrint {
    DECLARE_DYNCREATE(CQelPPlannerPrintDual)
public:
    CQelPPlannerPrintDual();
    // Deletes both parts (each its own occurrences) first.
    ~CQelPPlannerPrintDual() override;

    void SetViewOption(BOOL bOption) override;
    BOOL GetViewOption() const override;
    // The dual's own range and appointments, then each part's job without
    // its footer. Nothing without a planner window.
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CQelPPlannerManagerCtrl* pPlanner) override;
    // The footer across the page, then the day half and the week half.
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // The dual's flag and both parts'.
    void SetDrawPageHeader(BOOL bDraw) override;
    // No header of its own: the parts print theirs.
    void CalcPageHeaderRect(CDC* pDC) override;

    CQelPPlannerPrintDay* GetDayPart() const { return m_pDayPart; }
    CQelPPlannerPrintWeek* GetWeekPart() const { return m_pWeekPart; }

protected:
    CQelPPlannerPrintDay* m_pDayPart;    // owned, the left half
    CQelPPlannerPrintWeek* m_pWeekPart;  // owned, the right half
};
