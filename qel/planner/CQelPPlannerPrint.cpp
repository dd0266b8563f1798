#include "CQelPPlannerPrint.h"

IMPLEMENT_DYNAMIC(CQelPPlannerPrint, CObject)

void CQelPPlannerPrint::OnDrawAppointment(CDC*, CQelPAppointment*, CQelPAppointmentDrawStruct*) {}
