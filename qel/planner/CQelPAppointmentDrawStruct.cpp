#include "CQelPAppointmentDrawStruct.h"

void CQelPAppointmentDrawStruct::Reset() {
    m_Rect.SetRectEmpty();
    m_Flags = 0;
    m_bVisible = FALSE;
}
