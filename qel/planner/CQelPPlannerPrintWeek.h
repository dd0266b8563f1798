// The print of a week, which the planner control chooses for its week and
// work-week views and the dual print takes as its right half: a diary page
// of two columns of three day cells (Saturday and Sunday sharing one, split
// in two), each with its date caption and one line per appointment; the
// lines that do not fit wholly are left out. The week starts on the
// planner's first day of the week, Monday when that is Sunday.
#pragma once
#include "CQelPPlannerPrint.h"

class CQelPPlannerPrintWeek : public CQelPPlannerPrint {
    DECLARE_DYNCREATE(CQelPPlannerPrintWeek)
public:
    CQelPPlannerPrintWeek() : m_bViewOption(TRUE) {}
    ~CQelPPlannerPrintWeek() override = default;

    void SetViewOption(BOOL bOption) override { m_bViewOption = bOption; }
    BOOL GetViewOption() const override { return m_bViewOption; }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    // The seven days from the week's first day on or before the date.
    void AdjustRange(const COleDateTime& date) override;
    void GetCaptionFormats(CStringArray& formats) override;
    // The first and last dates, the last on the header's second line.
    CString GetPageHeaderText() const override;
    void AdjustDayRects() override;
    void AdjustAppointments() override;
    // The captions and the lines between the cells.
    void OnDrawClient(CDC* pDC) override;

protected:
    // The week's first day (0 Sunday .. 6 Saturday): the planner's, Monday for Sunday.
    static int GetFirstWeekDay();

    BOOL m_bViewOption;  // kept for the owner; the drawing does not read it
};
