#include "CQelPChartObject.h"

CQelPChartObject::CQelPChartObject() : m_nObjectId(0), m_bForeground(FALSE), m_bVisible(TRUE), m_scaleRatio(1.0, 1.0) {}
