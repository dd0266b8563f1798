// The base of the planner's print objects. The planner control makes one of
// the print classes of its view type when a print job is prepared, hands it
// the job's steps and deletes it when the job ends; the appointments call
// OnDrawAppointment while printing. The base takes every step and draws
// nothing; the page layout and drawing of the day, week, month and dual
// prints belong to the planner's printing subsystem.
#pragma once
#include <afxwin.h>

class CPrintInfo;
class CQelPAppointment;
class CQelPAppointmentDrawStruct;
class CQelPPlannerManagerCtrl;

class CQelPPlannerPrint : public CObject {
    DECLARE_DYNAMIC(CQelPPlannerPrint)
public:
    CQelPPlannerPrint() = default;
    ~CQelPPlannerPrint() override = default;

    // The job is being prepared (pages still unknown).
    virtual void PreparePrinting(CPrintInfo* pInfo);
    // The job begins on the printer's DC with the planner it prints.
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo, CQelPPlannerManagerCtrl* pPlanner);
    // One page.
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnDrawAppointment(CDC* pDC, CQelPAppointment* pAppointment, CQelPAppointmentDrawStruct* pDS);
};
