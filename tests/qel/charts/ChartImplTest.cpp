// The chart implementation classes: creation by class, their bases, whether
// they draw against axes, and the 3-D and nested flags of the percent kinds.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPAreaChart3DImpl.h"
#include "CQelPBarChart3DImpl.h"
#include "CQelPBoxPlotChartImpl.h"
#include "CQelPBubbleChartImpl.h"
#include "CQelPDoughnutChartImpl.h"
#include "CQelPFunnelChartImpl.h"
#include "CQelPHistogramChartImpl.h"
#include "CQelPLineChart3DImpl.h"
#include "CQelPLongDataChartImpl.h"
#include "CQelPPolarChartImpl.h"
#include "CQelPStockChartImpl.h"
#include "CQelPSurfaceChart3DImpl.h"
#include "CQelPTorusChartImpl.h"

namespace {

TEST(ChartImpl, EveryKindIsMadeByClassWithoutAChartAndSaysWhetherItUsesAxes) {
    struct Case {
        CRuntimeClass* cls;
        CRuntimeClass* base;
        int axes;  // 0 none, 1 rectangular, 2 polar
    };
    const Case cases[] = {
        {RUNTIME_CLASS(CQelPLineChartImpl), RUNTIME_CLASS(CQelPBaseChartImpl), 1},
        {RUNTIME_CLASS(CQelPLineChart3DImpl), RUNTIME_CLASS(CQelPLineChartImpl), 1},
        {RUNTIME_CLASS(CQelPAreaChartImpl), RUNTIME_CLASS(CQelPBaseChartImpl), 1},
        {RUNTIME_CLASS(CQelPAreaChart3DImpl), RUNTIME_CLASS(CQelPAreaChartImpl), 1},
        {RUNTIME_CLASS(CQelPBarChartImpl), RUNTIME_CLASS(CQelPBaseChartImpl), 1},
        {RUNTIME_CLASS(CQelPBarChart3DImpl), RUNTIME_CLASS(CQelPBarChartImpl), 1},
        {RUNTIME_CLASS(CQelPHistogramChartImpl), RUNTIME_CLASS(CQelPBarChartImpl), 1},
        {RUNTIME_CLASS(CQelPBubbleChartImpl), RUNTIME_CLASS(CQelPBaseChartImpl), 1},
        {RUNTIME_CLASS(CQelPStockChartImpl), RUNTIME_CLASS(CQelPLineChartImpl), 1},
        {RUNTIME_CLASS(CQelPLongDataChartImpl), RUNTIME_CLASS(CQelPBaseChartImpl), 1},
        {RUNTIME_CLASS(CQelPPieChartImpl), RUNTIME_CLASS(CQelPBaseChartImpl), 0},
        {RUNTIME_CLASS(CQelPDoughnutChartImpl), RUNTIME_CLASS(CQelPPieChartImpl), 0},
        {RUNTIME_CLASS(CQelPTorusChartImpl), RUNTIME_CLASS(CQelPPieChartImpl), 0},
        {RUNTIME_CLASS(CQelPPyramidChartImpl), RUNTIME_CLASS(CQelPBaseChartImpl), 0},
        {RUNTIME_CLASS(CQelPFunnelChartImpl), RUNTIME_CLASS(CQelPPyramidChartImpl), 0},
        {RUNTIME_CLASS(CQelPPolarChartImpl), RUNTIME_CLASS(CQelPLineChartImpl), 2},
        {RUNTIME_CLASS(CQelPBoxPlotChartImpl), RUNTIME_CLASS(CQelPBaseChartImpl), 1},
        {RUNTIME_CLASS(CQelPSurfaceChart3DImpl), RUNTIME_CLASS(CQelPBaseChartImpl), 1},
    };
    ASSERT_EQ(18u, sizeof(cases) / sizeof(cases[0]));
    for (const Case& c : cases) {
        CObject* pObject = c.cls->CreateObject();
        ASSERT_NE(nullptr, pObject) << c.cls->m_lpszClassName;
        EXPECT_TRUE(pObject->IsKindOf(c.base)) << c.cls->m_lpszClassName;
        CQelPBaseChartImpl* impl = static_cast<CQelPBaseChartImpl*>(pObject);
        EXPECT_EQ(c.axes, impl->GetAxesKind()) << c.cls->m_lpszClassName;
        EXPECT_EQ(nullptr, impl->GetChart());
        EXPECT_TRUE(impl->m_lstAllSides.IsEmpty());
        EXPECT_TRUE(impl->m_rectClip.IsRectEmpty());
        delete pObject;
    }
}

TEST(ChartImpl, ThePercentKindsKeepTheir3DAndNestedFlags) {
    CQelPPieChartImpl pie(NULL, TRUE);
    EXPECT_TRUE(pie.Is3D());
    CQelPDoughnutChartImpl nested(NULL, FALSE, TRUE);
    EXPECT_FALSE(nested.Is3D());
    EXPECT_TRUE(nested.IsNested());
    CQelPDoughnutChartImpl doughnut3D(NULL, TRUE, FALSE);
    EXPECT_TRUE(doughnut3D.Is3D());
    EXPECT_FALSE(doughnut3D.IsNested());
    EXPECT_FALSE(CQelPTorusChartImpl().Is3D());
    CQelPFunnelChartImpl funnel(NULL, TRUE);
    EXPECT_TRUE(funnel.Is3D());
}

TEST(ChartImpl, TheMembersOfThe3DAreaAndSurfaceKindsStartUnset) {
    CQelPAreaChart3DImpl area;
    EXPECT_EQ(DBL_MAX, area.m_dblAreaDepth);
    EXPECT_EQ(0, area.m_nFirstNonEmpty);
    EXPECT_EQ(0, area.m_nLastNonEmpty);
    CQelPSurfaceChart3DImpl surface;
    EXPECT_EQ(-1000.0, surface.m_dblRotationA);
    EXPECT_EQ(-1000.0, surface.m_dblRotationB);
    EXPECT_EQ(0, surface.m_arOrder.GetSize());
}

}  // namespace
