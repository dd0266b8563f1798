// The screen pieces of an appointment (see CQelPAppointmentDSMap).
#pragma once
#include "CQelPAppointmentDSMap.h"
#include "CQelPAppointmentDrawStructEx.h"

class CQelPAppointmentDSExMap : public CQelPAppointmentDSMap {
public:
    CQelPAppointmentDrawStruct* CreateDrawStruct() const override { return new CQelPAppointmentDrawStructEx; }
};
