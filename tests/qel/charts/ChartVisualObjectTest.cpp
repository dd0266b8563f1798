// The chart object: a new chart's members, axes and live-chart entry, its
// accessible name and role, its theme colours by kind and where its
// notifications go.
#include <windows.h>

#include <gtest/gtest.h>

#include "CQelPChartAxis.h"
#include "CQelPChartAxisPolarX.h"
#include "CQelPChartAxisPolarY.h"
#include "CQelPChartAxisX.h"
#include "CQelPChartAxisY.h"
#include "CQelPChartAxisZ.h"
#include "CQelPChartDiagram3D.h"
#include "CQelPChartSeries.h"
#include "CQelPChartTernaryAxis.h"
#include "CQelPChartVisualObject.h"
#include "DisplayRecordScope.h"
#include "MessagePump.h"
#include "QelChartFonts.h"
#include "QelPChartFormatDataTable.h"
#include "QelRegisteredMessages.h"
#include "TestWindow.h"

namespace {

TEST(ChartVisualObject, ANewChartHasTheDefaultsOfItsMembers) {
    CQelPChartVisualObject chart;
    EXPECT_EQ(1, chart.GetChartCategory());
    EXPECT_EQ(1, chart.GetChartType());
    EXPECT_EQ(0, chart.GetSeriesCount(TRUE));
    EXPECT_EQ(4, chart.m_nLegendPosition);
    EXPECT_TRUE(chart.m_bShowTitle);
    EXPECT_TRUE(chart.GetTitle().IsEmpty());
    EXPECT_FALSE(chart.m_bShowDataTable);
    EXPECT_EQ(8.0, chart.m_dblMarginLeft);
    EXPECT_EQ(8.0, chart.m_dblMarginRight);
    EXPECT_EQ(4.0, chart.m_dblMarginTop);
    EXPECT_EQ(4.0, chart.m_dblMarginBottom);
    EXPECT_EQ(CQelPSize(4.0, 4.0), chart.m_szHitMargin);
    EXPECT_EQ(CQelPSize(10.0, 10.0), chart.m_legendFormat.innerMargin);
    EXPECT_EQ(0, chart.m_defaultMarker.shape);
    EXPECT_EQ(7, chart.m_defaultMarker.size);
    EXPECT_EQ(2, chart.m_nZoomDirection);
    EXPECT_EQ(-1, chart.m_mouseConfig.panButton);
    EXPECT_EQ(2, chart.m_mouseConfig.zoomStep);
    EXPECT_EQ(0, chart.m_mouseConfig.wheelMode);
    EXPECT_FALSE(chart.m_bZoomEnabled);
    EXPECT_EQ(360, chart.m_nLabelAngleRange);
    EXPECT_EQ(300, chart.m_nLabelDistanceLimit);
    EXPECT_EQ(1.0, chart.m_theme.opacity);
    EXPECT_NE(nullptr, chart.GetDiagram3D());
}

TEST(ChartVisualObject, TheTitleIsInTheChartFontAtEighteenPointsScaledByTheDpi) {
    struct Case {
        double dpiScale;
        BOOL dpiScaling;
        float size;
    };
    const Case cases[] = {{1.0, FALSE, 18.0f}, {1.5, TRUE, 27.0f}};
    for (const Case& c : cases) {
        DisplayRecordScope display;
        g_QelGlobalData.dblDpiScale = c.dpiScale;
        g_QelGlobalData.bDpiScaling = c.dpiScaling;
        CQelPChartVisualObject chart;
        EXPECT_EQ(CString(_T("Calibri")), chart.m_titleFormat.textFormat.GetFontFamily()) << c.dpiScale;
        EXPECT_EQ(400, chart.m_titleFormat.textFormat.GetFontWeight());
        EXPECT_EQ(c.size, chart.m_titleFormat.textFormat.GetFontSize()) << c.dpiScale;
    }
}

TEST(ChartVisualObject, TheBuiltInAxesAreMadeAtTheirIdsAndFiveStaysEmpty) {
    struct Case {
        int id;
        CRuntimeClass* cls;
        int position;
    };
    const Case cases[] = {
        {0, RUNTIME_CLASS(CQelPChartAxisY), 0},       {1, RUNTIME_CLASS(CQelPChartAxisY), 2},
        {2, RUNTIME_CLASS(CQelPChartAxisX), 1},       {3, RUNTIME_CLASS(CQelPChartAxisX), 3},
        {4, RUNTIME_CLASS(CQelPChartAxisZ), 4},       {6, RUNTIME_CLASS(CQelPChartAxisPolarY), 0},
        {7, RUNTIME_CLASS(CQelPChartAxisPolarX), 1},  {8, RUNTIME_CLASS(CQelPChartTernaryAxis), 2},
        {9, RUNTIME_CLASS(CQelPChartTernaryAxis), 0}, {10, RUNTIME_CLASS(CQelPChartTernaryAxis), 1},
    };
    CQelPChartVisualObject chart;
    EXPECT_EQ(11, chart.m_arAxes.GetSize());
    EXPECT_EQ(nullptr, chart.GetChartAxis(5));
    EXPECT_EQ(nullptr, chart.GetChartAxis(11));
    EXPECT_EQ(nullptr, chart.GetChartAxis(-1));
    for (const Case& c : cases) {
        CQelPChartAxis* axis = chart.GetChartAxis(c.id);
        ASSERT_NE(nullptr, axis) << c.id;
        EXPECT_EQ(c.cls, axis->GetRuntimeClass()) << c.id;
        EXPECT_EQ(c.id, axis->GetAxisId());
        EXPECT_EQ(c.position, axis->GetAxisPosition()) << c.id;
        EXPECT_EQ(&chart, axis->GetChart());
    }
}

TEST(ChartVisualObject, EveryLiveChartIsInTheListUntilItIsDestroyed) {
    const INT_PTR before = g_QelLiveCharts.GetCount();
    CQelPChartVisualObject* first = new CQelPChartVisualObject;
    CQelPChartVisualObject* second = new CQelPChartVisualObject;
    ASSERT_EQ(before + 2, g_QelLiveCharts.GetCount());
    EXPECT_EQ(second, g_QelLiveCharts.GetTail());
    delete first;
    EXPECT_EQ(before + 1, g_QelLiveCharts.GetCount());
    EXPECT_EQ(nullptr, g_QelLiveCharts.Find(first));
    EXPECT_NE(nullptr, g_QelLiveCharts.Find(second));
    delete second;
    EXPECT_EQ(before, g_QelLiveCharts.GetCount());
}

TEST(ChartVisualObject, TheAccessibleNameIsTheTitleThenTheNameElseNone) {
    struct Case {
        const wchar_t* title;
        const wchar_t* name;
        HRESULT hr;
        const wchar_t* answer;
    };
    const Case cases[] = {
        {L"Traffic", L"chart1", S_OK, L"Traffic"},
        {L"", L"chart1", S_OK, L"chart1"},
        {L"", L"", S_FALSE, NULL},
    };
    for (const Case& c : cases) {
        CQelPChartVisualObject chart;
        chart.SetTitle(c.title);
        chart.SetName(c.name);
        VARIANT self;
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR name = NULL;
        EXPECT_EQ(c.hr, chart.get_accName(self, &name)) << c.title << "/" << c.name;
        if (c.answer != NULL) {
            ASSERT_NE(nullptr, name);
            EXPECT_STREQ(c.answer, name);
        }
        SysFreeString(name);
    }
    CQelPChartVisualObject chart;
    chart.SetTitle(L"Traffic");
    VARIANT child;
    child.vt = VT_I4;
    child.lVal = 1;
    BSTR name = NULL;
    EXPECT_EQ(S_FALSE, chart.get_accName(child, &name));
}

TEST(ChartVisualObject, TheAccessibleRoleIsChart) {
    CQelPChartVisualObject chart;
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    ASSERT_EQ(S_OK, chart.get_accRole(self, &role));
    EXPECT_EQ(VT_I4, role.vt);
    EXPECT_EQ(17, role.lVal);
}

TEST(ChartVisualObject, ColourKindsAnswerThePlotAreaMarkerAndOutlineColoursOfTheTheme) {
    struct Case {
        int kind;
        COLORREF colour;
    };
    // Theme 0: the plot area is black at lightness 0.99, the marker fill the
    // theme's empty accent, the plot outline the major grid, black at
    // lightness 0.85. A lightness is set through a COLORREF, whose channels
    // the HLS conversion truncates: 0.85 x 255 = 216.75 gives 216.
    const Case cases[] = {
        {1, RGB(252, 252, 252)}, {2, RGB(0, 0, 0)}, {3, RGB(216, 216, 216)},
        {0, QelNoColor},         {4, QelNoColor},   {-1, QelNoColor},
    };
    CQelPChartVisualObject chart;
    for (const Case& c : cases) {
        EXPECT_EQ(c.colour, chart.GetColorAt(CQelPPoint(), c.kind)) << c.kind;
    }
}

// A window that records the chart messages it receives.
class ChartNotificationTarget : public ::testing::Test {
protected:
    void Send(CQelPChartVisualObject& chart) { chart.NotifyParent(QelM_ON_CHART_AFTER_DRAW, 77); }
};

TEST_F(ChartNotificationTarget, ANotificationGoesToTheOwnerWindowsParentWithTheChartId) {
    TestWindow parent;
    HWND hOwner = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, parent.Hwnd(), NULL, NULL, NULL);
    ASSERT_NE(nullptr, hOwner);
    MessageRecorder atParent(parent.Hwnd());
    MessageRecorder atOwner(hOwner);
    CQelPChartVisualObject chart;
    chart.SetID(42);
    chart.SetOwner(CWnd::FromHandle(hOwner));
    Send(chart);
    EXPECT_EQ(std::vector<WPARAM>{42}, atParent.WParamsOf(QelM_ON_CHART_AFTER_DRAW));
    EXPECT_EQ(0, atOwner.Count(QelM_ON_CHART_AFTER_DRAW));
    DestroyWindow(hOwner);
}

TEST_F(ChartNotificationTarget, TheOwnerWindowsOwnOwnerComesBeforeItsParent) {
    TestWindow parent;
    TestWindow owner;
    HWND hHost = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, parent.Hwnd(), NULL, NULL, NULL);
    ASSERT_NE(nullptr, hHost);
    CWnd host;
    host.Attach(hHost);
    host.SetOwner(owner.Wnd());
    MessageRecorder atParent(parent.Hwnd());
    MessageRecorder atOwner(owner.Hwnd());
    CQelPChartVisualObject chart;
    chart.SetID(9);
    chart.SetOwner(&host);
    Send(chart);
    EXPECT_EQ(std::vector<WPARAM>{9}, atOwner.WParamsOf(QelM_ON_CHART_AFTER_DRAW));
    EXPECT_EQ(0, atParent.Count(QelM_ON_CHART_AFTER_DRAW));
    chart.SetOwner(NULL);
    host.DestroyWindow();
}

TEST_F(ChartNotificationTarget, WithoutAnOwnerWindowOrATargetNothingIsSent) {
    CQelPChartVisualObject chart;
    EXPECT_EQ(nullptr, chart.GetNotificationTarget());
    EXPECT_EQ(0, chart.NotifyParent(QelM_ON_CHART_AFTER_DRAW));
    TestWindow topLevel;  // no parent, no owner
    chart.SetOwner(topLevel.Wnd());
    EXPECT_EQ(nullptr, chart.GetNotificationTarget());
    chart.SetOwner(NULL);
}

TEST(ChartVisualObject, TheDiagramIsDeletedOnlyWhenTheChartOwnsIt) {
    CQelPChartVisualObject chart;
    CQelPChartDiagram3D* diagram = chart.GetDiagram3D();
    chart.m_bOwnsDiagram3D = FALSE;
    chart.DestroyDiagram3D();
    EXPECT_EQ(diagram, chart.GetDiagram3D());
    chart.m_bOwnsDiagram3D = TRUE;
    chart.DestroyDiagram3D();
    EXPECT_EQ(nullptr, chart.GetDiagram3D());
}

TEST(ChartVisualObject, AScaleRatioReachesTheFormatsSeriesAndAxesAndMarksTheChartDirty) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.GetSeries(0);
    ASSERT_NE(nullptr, series);
    chart.SetDirty(FALSE);
    const CQelPSize ratio(2.0, 3.0);
    chart.SetScaleRatio(ratio);
    chart.OnScaleRatioChanged(CQelPSize(1.0, 1.0));
    EXPECT_EQ(ratio, chart.m_titleFormat.scaleRatio);
    EXPECT_EQ(ratio, chart.m_legendFormat.scaleRatio);
    EXPECT_EQ(ratio, chart.m_plotAreaFormat.scaleRatio);
    EXPECT_EQ(ratio, chart.m_chartAreaFormat.scaleRatio);
    EXPECT_EQ(ratio, series->GetSeriesFormat().marker.scaleRatio);
    EXPECT_EQ(ratio, chart.GetChartAxis(0)->m_titleFormat.scaleRatio);
    EXPECT_EQ(ratio, chart.GetChartAxis(10)->m_axisLineFormat.scaleRatio);
    EXPECT_TRUE(chart.IsDirty());
}

// The label margins a 3-D diagram grew at one ratio are measured afresh at
// the next: a smaller ratio does not keep the larger room.
TEST(ChartVisualObject, AScaleRatioClearsTheLabelMarginsOfA3DDiagram) {
    CQelPChartVisualObject chart;
    chart.SetChartType(21, 1);
    ASSERT_TRUE(chart.IsChart3D());
    CQelPChartDiagram3D* diagram = chart.GetDiagram3D();
    ASSERT_NE(nullptr, diagram);
    diagram->m_ptMargins = CQelPPoint(60.0, 40.0);
    chart.SetScaleRatio(CQelPSize(0.5, 0.5));
    chart.OnScaleRatioChanged(CQelPSize(1.0, 1.0));
    EXPECT_EQ(0.0, diagram->m_ptMargins.x);
    EXPECT_EQ(0.0, diagram->m_ptMargins.y);
}

TEST(ChartVisualObject, ThreeDimensionalCategoriesAreTwentyOneToTwentyFive) {
    for (int category = 0; category <= 28; ++category) {
        EXPECT_EQ(category >= 21 && category <= 25, !!CQelPChartVisualObject::IsChart3DCategory(category)) << category;
    }
}

}  // namespace

namespace {

TEST(ChartVisualObject, ANewThemeEmptiesTheDataTablesSecondFillUnlessItIsKept) {
    CQelPChartVisualObject chart;
    chart.m_dataTableFormat.secondFill.SetColor(CQelPColor(RGB(10, 20, 30)));
    chart.OnColorThemeChanged();
    EXPECT_TRUE(chart.m_dataTableFormat.secondFill.IsEmpty());
    chart.m_dataTableFormat.secondFill.SetColor(CQelPColor(RGB(10, 20, 30)));
    chart.m_dataTableFormat.keepSecondFill = TRUE;
    chart.OnColorThemeChanged();
    EXPECT_EQ(RGB(10, 20, 30), (COLORREF)chart.m_dataTableFormat.secondFill.GetColor());
}

TEST(ChartVisualObject, ANewLookReachesTheThemeOnlyWhenTheThemeFollowsTheLook) {
    CQelPChartVisualObject chart;
    chart.GetColorTheme().brushes[0].SetColor(CQelPColor(RGB(1, 2, 3)));
    chart.OnChangeVisualManager();  // the theme keeps its own colours
    EXPECT_EQ(RGB(1, 2, 3), (COLORREF)chart.GetColorTheme().brushes[0].GetColor());
    chart.GetColorTheme().visualManagerColors = TRUE;
    chart.OnChangeVisualManager();
    EXPECT_NE(RGB(1, 2, 3), (COLORREF)chart.GetColorTheme().brushes[0].GetColor());
}

}  // namespace
