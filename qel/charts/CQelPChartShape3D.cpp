#include "CQelPChartShape3D.h"

IMPLEMENT_DYNAMIC(CQelPChartShape3D, CObject)
