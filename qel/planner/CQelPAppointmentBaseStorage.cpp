#include "CQelPAppointmentBaseStorage.h"

IMPLEMENT_DYNAMIC(CQelPAppointmentBaseStorage, CObject)
