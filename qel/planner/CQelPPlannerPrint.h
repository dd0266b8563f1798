// The base of the planner's print objects. This build carries the operation
// the appointments call while printing: OnDrawAppointment draws one piece of
// an appointment on the page (the base draws nothing). Page layout, the print
// steps and the day, week, month and dual prints belong to the print classes.
#pragma once
#include <afxwin.h>

class CQelPAppointment;
class CQelPAppointmentDrawStruct;

class CQelPPlannerPrint : public CObject {
    DECLARE_DYNAMIC(CQelPPlannerPrint)
public:
    CQelPPlannerPrint() = default;
    ~CQelPPlannerPrint() override = default;

    virtual void OnDrawAppointment(CDC* pDC, CQelPAppointment* pAppointment, CQelPAppointmentDrawStruct* pDS);
};
