#include "CQelPAppointmentDrawStructEx.h"

void CQelPAppointmentDrawStructEx::Reset() {
    CQelPAppointmentDrawStruct::Reset();
    m_bToolTipNeeded = FALSE;
    m_RectEdit.SetRectEmpty();
    m_RectEditHitTest.SetRectEmpty();
}
