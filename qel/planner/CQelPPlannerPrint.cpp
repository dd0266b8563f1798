#include "CQelPPlannerPrint.h"

IMPLEMENT_DYNAMIC(CQelPPlannerPrint, CObject)

void CQelPPlannerPrint::PreparePrinting(CPrintInfo*) {}

void CQelPPlannerPrint::OnBeginPrinting(CDC*, CPrintInfo*, CQelPPlannerManagerCtrl*) {}

void CQelPPlannerPrint::OnPrint(CDC*, CPrintInfo*) {}

void CQelPPlannerPrint::OnDrawAppointment(CDC*, CQelPAppointment*, CQelPAppointmentDrawStruct*) {}
