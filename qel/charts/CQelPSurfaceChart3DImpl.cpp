#include "CQelPSurfaceChart3DImpl.h"

IMPLEMENT_DYNCREATE(CQelPSurfaceChart3DImpl, CQelPBaseChartImpl)

namespace {
// The rotations before any drawing order was computed.
const double kSurfaceRotationUnset = -1000.0;
}  // namespace

CQelPSurfaceChart3DImpl::CQelPSurfaceChart3DImpl(CQelPChartVisualObject* pChart)
    : CQelPBaseChartImpl(pChart),
      m_dblRotationA(kSurfaceRotationUnset),
      m_dblRotationB(kSurfaceRotationUnset),
      m_dblUnitSize(0.0) {}

CQelPSurfaceChart3DImpl::~CQelPSurfaceChart3DImpl() {
    for (INT_PTR i = 0; i < m_arOrder.GetSize(); ++i) delete m_arOrder[i];
}
