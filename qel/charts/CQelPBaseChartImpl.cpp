#include "CQelPBaseChartImpl.h"

IMPLEMENT_DYNCREATE(CQelPBaseChartImpl, CObject)

namespace {
const int kChartImplSideBlockSize = 10;
}

CQelPBaseChartImpl::CQelPBaseChartImpl() : CQelPBaseChartImpl(NULL) {}

CQelPBaseChartImpl::CQelPBaseChartImpl(CQelPChartVisualObject* pChart)
    : m_pChart(pChart), m_lstAllSides(kChartImplSideBlockSize), m_lstOrderedSides(kChartImplSideBlockSize) {}

CQelPBaseChartImpl::~CQelPBaseChartImpl() {
    // The sides belong to the data points' 3-D shapes.
    m_pChart = NULL;
    m_lstAllSides.RemoveAll();
    m_lstOrderedSides.RemoveAll();
}
