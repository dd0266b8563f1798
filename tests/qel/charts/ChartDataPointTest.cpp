// Chart values, value arrays and data points: empty values, growth, bounds,
// the archive form and point copies.
#include <windows.h>

#include <cstring>
#include <gtest/gtest.h>

#include "ArchiveBytes.h"
#include "CQelPChartDataPoint.h"
#include "CQelPChartSeries.h"
#include "CQelPChartShape3D.h"
#include "CQelPChartVisualObject.h"
#include "QelPChartFormatSeries.h"

namespace {

void ExpectValue(const CQelPChartValue& v, BOOL empty, double value, const char* what) {
    EXPECT_EQ(nullptr, v.axis) << what;
    EXPECT_EQ(empty, v.empty) << what;
    EXPECT_EQ(value, v.value) << what;
}

CQelPChartAxis* FakeAxis() { return reinterpret_cast<CQelPChartAxis*>(static_cast<INT_PTR>(0x1000)); }

TEST(ChartValueArray, ANegativeIndexThrowsTheInvalidArgumentException) {
    CQelPChartValueArray values;
    bool thrown = false;
    try {
        values.SetAtGrow(-1, NULL, FALSE, 1.0);
    } catch (CInvalidArgException* e) {
        thrown = true;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(0, values.GetSize());
}

TEST(ChartValueArray, LookupsOutsideTheArrayAndGrownElementsAreEmpty) {
    CQelPChartValueArray values;
    values.SetAtGrow(3, NULL, FALSE, 7.5);
    ASSERT_EQ(4, values.GetSize());
    for (int i : {0, 1, 2}) ExpectValue(values.GetChartValue(i), TRUE, 0.0, "grown");
    ExpectValue(values.GetChartValue(3), FALSE, 7.5, "stored");
    for (int i : {-1, 4, 100}) ExpectValue(values.GetChartValue(i), TRUE, 0.0, "outside");
}

TEST(ChartValueArray, EmptinessOfAnArray) {
    CQelPChartValueArray values;
    EXPECT_TRUE(values.AreChartValuesEmpty());
    values.SetAtGrow(2, NULL, TRUE, 4.0);
    EXPECT_TRUE(values.AreChartValuesEmpty());
    values.SetAtGrow(1, FakeAxis(), FALSE, 2.0);
    EXPECT_FALSE(values.AreChartValuesEmpty());

    values.SetChartValuesEmpty(FALSE);  // present values, numbers kept, axis cleared
    ExpectValue(values.GetChartValue(0), FALSE, 0.0, "0");
    ExpectValue(values.GetChartValue(1), FALSE, 2.0, "1");
    ExpectValue(values.GetChartValue(2), FALSE, 4.0, "2");
    values.SetChartValuesEmpty(TRUE);
    EXPECT_TRUE(values.AreChartValuesEmpty());
}

TEST(ChartValueArray, ARangeHoldsTheLowThenTheHighValue) {
    CQelPChartValueArray range = CQelPChartValueArray::MakeRange(-2.0, 9.0);
    ASSERT_EQ(2, range.GetSize());
    ExpectValue(range[0], FALSE, -2.0, "low");
    ExpectValue(range[1], FALSE, 9.0, "high");
}

TEST(ChartValueArray, ArchivedAsSixteenBytesAValueWithoutTheAxis) {
    CQelPChartValueArray values;
    values.SetAtGrow(0, FakeAxis(), FALSE, 1.5);
    values.SetAtGrow(2, NULL, FALSE, -3.0);
    std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) { values.Serialize(ar); });

    std::vector<BYTE> expected = Bytes({3, 0});  // the count as a WORD
    const double numbers[] = {1.5, 0.0, -3.0};
    const DWORD flags[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        AppendArchiveInt(expected, 0);  // no axis
        AppendArchiveInt(expected, flags[i]);
        const BYTE* p = reinterpret_cast<const BYTE*>(&numbers[i]);
        expected.insert(expected.end(), p, p + 8);
    }
    EXPECT_EQ(expected, bytes);

    // Loaded values never carry an axis, even where the archive holds one.
    std::vector<BYTE> withAxis = expected;
    withAxis[2] = 0x78;
    CQelPChartValueArray loaded;
    loaded.SetAtGrow(5, NULL, FALSE, 99.0);
    LoadBytes(withAxis, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(3, loaded.GetSize());
    ExpectValue(loaded[0], FALSE, 1.5, "0");
    ExpectValue(loaded[1], TRUE, 0.0, "1");
    ExpectValue(loaded[2], FALSE, -3.0, "2");
}

TEST(ChartValueArray, ACountTheArchiveCannotBackEndsInAnArchiveError) {
    std::vector<BYTE> bytes = Bytes({0xFF, 0xFF});
    AppendArchiveInt(bytes, 0x7FFFFFFF);
    AppendArchiveInt(bytes, 0);
    CQelPChartValueArray loaded;
    bool failed = false;
    try {
        LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    } catch (CArchiveException* e) {
        failed = true;
        e->Delete();
    }
    EXPECT_TRUE(failed);
}

TEST(ChartDataPoint, DefaultsOfANewPoint) {
    CQelPChartDataPoint p;
    EXPECT_TRUE(p.visible);
    EXPECT_TRUE(p.showDataLabel);
    EXPECT_EQ(-1, p.dataLabelAngle);
    EXPECT_EQ(DBL_MAX, p.dataLabelDistance);
    EXPECT_EQ(-1, p.GetColorIndex());
    EXPECT_EQ(0u, p.GetTag());
    EXPECT_EQ(nullptr, p.GetFormat());
    EXPECT_EQ(nullptr, p.GetShape3D());
    EXPECT_EQ(0, p.values.GetSize());
    EXPECT_TRUE(p.bounds.IsRectEmpty());
    EXPECT_TRUE(p.bounds.IsZero());
}

// Only a rectangle whose four coordinates are all 0 is zero; an empty one
// elsewhere is not.
TEST(ChartDataPoint, ARectangleIsZeroOnlyWithAllFourCoordinatesZero) {
    const struct {
        CQelPRect rect;
        bool zero;
    } cases[] = {
        {CQelPRect(0, 0, 0, 0), true},
        {CQelPRect(5, 5, 5, 5), false},
        {CQelPRect(0, 0, 0, 1), false},
        {CQelPRect(-1, 0, 0, 0), false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.zero, c.rect.IsZero() != FALSE) << c.rect.left << " " << c.rect.bottom;
}

TEST(ChartDataPoint, AValueAtComponentOneLeavesTheYEmpty) {
    CQelPChartDataPoint p(5.0, CQelPChartValue::ComponentX, 42);
    ASSERT_EQ(2, p.values.GetSize());
    ExpectValue(p.values[0], TRUE, 0.0, "Y");
    ExpectValue(p.values[1], FALSE, 5.0, "X");
    EXPECT_EQ(42u, p.userData);
    EXPECT_EQ(nullptr, p.GetFormat());

    QelPChartFormatSeries format;
    format.marker.size = 12;
    CQelPChartDataPoint named(CString(_T("三月")), 8.0, 0, 0, &format);
    EXPECT_EQ(CString(_T("三月")), named.GetCategoryText());
    ASSERT_NE(nullptr, named.GetFormat());
    EXPECT_NE(&format, named.GetFormat());
    EXPECT_EQ(12, named.GetFormat()->marker.size);
}

// A creatable shape that records what it was copied from.
class TestShape3D : public CQelPChartShape3DCube {
    DECLARE_DYNCREATE(TestShape3D)

public:
    void CopyFrom(const CQelPChartShape3D& src) override { copiedFrom = &src; }
    const CQelPChartShape3D* copiedFrom = nullptr;
};
IMPLEMENT_DYNCREATE(TestShape3D, CQelPChartShape3DCube)

TEST(ChartDataPoint, AssignmentCopiesAllButBoundsAndTag) {
    CQelPChartDataPoint src(3.0, 0, 9);
    src.values.SetAtGrow(3, NULL, FALSE, 4.0);
    src.displayValues.SetAtGrow(0, NULL, FALSE, 1.0);
    src.bounds = CQelPRect(1, 2, 3, 4);
    src.SetTag(77);
    src.dataLabelText = _T("label");
    src.legendText = _T("legend");
    src.visible = FALSE;
    src.showDataLabel = FALSE;
    src.dataLabelAngle = 30;
    src.dataLabelDistance = 12.0;
    src.SetColorIndex(4);
    src.SetCategoryText(_T("Q1"));
    src.screenPoints.Add(CQelPPoint(5, 6));
    src.shapePoints[2] = CQelPPoint(7, 8, 9);
    src.legendKeyRect = CQelPRect(0, 0, 8, 8);
    src.reserved = 3;
    TestShape3D* shape = new TestShape3D;
    src.SetShape3D(shape);

    CQelPChartDataPoint dst;
    dst.bounds = CQelPRect(10, 20, 30, 40);
    dst.SetTag(5);
    dst.screenPoints.Add(CQelPPoint(1, 1));
    dst = src;

    EXPECT_EQ(9u, dst.userData);
    ASSERT_EQ(4, dst.values.GetSize());
    EXPECT_EQ(4.0, dst.values[3].value);
    EXPECT_EQ(1.0, dst.displayValues[0].value);
    EXPECT_EQ(10.0, dst.bounds.left);  // bounds kept
    EXPECT_EQ(5u, dst.GetTag());       // tag kept
    EXPECT_EQ(CString(_T("label")), dst.dataLabelText);
    EXPECT_EQ(CString(_T("legend")), dst.legendText);
    EXPECT_FALSE(dst.visible);
    EXPECT_FALSE(dst.showDataLabel);
    EXPECT_EQ(30, dst.dataLabelAngle);
    EXPECT_EQ(12.0, dst.dataLabelDistance);
    EXPECT_EQ(4, dst.GetColorIndex());
    EXPECT_EQ(CString(_T("Q1")), dst.GetCategoryText());
    ASSERT_EQ(1, dst.screenPoints.GetSize());
    EXPECT_EQ(CQelPPoint(5, 6), dst.screenPoints[0]);
    EXPECT_EQ(CQelPPoint(7, 8, 9), dst.shapePoints[2]);
    EXPECT_EQ(8.0, dst.legendKeyRect.right);
    EXPECT_EQ(3, dst.reserved);
    // The shape is a new object of the source shape's class, copied from it.
    ASSERT_NE(nullptr, dst.GetShape3D());
    EXPECT_NE(shape, dst.GetShape3D());
    EXPECT_TRUE(dst.GetShape3D()->IsKindOf(RUNTIME_CLASS(TestShape3D)));
    EXPECT_EQ(shape, static_cast<TestShape3D*>(dst.GetShape3D())->copiedFrom);
}

TEST(ChartDataPoint, AssignmentFromAPointWithoutFormatDropsTheTargetsOwnFormat) {
    QelPChartFormatSeries format;
    CQelPChartDataPoint dst(1.0, 0, 0, &format);
    ASSERT_NE(nullptr, dst.GetFormat());
    CQelPChartDataPoint plain(2.0);
    dst = plain;
    EXPECT_EQ(nullptr, dst.GetFormat());

    format.opacity = 0.5;
    CQelPChartDataPoint withFormat(3.0, 0, 0, &format);
    dst = withFormat;
    ASSERT_NE(nullptr, dst.GetFormat());
    EXPECT_NE(withFormat.GetFormat(), dst.GetFormat());
    EXPECT_EQ(0.5, dst.GetFormat()->opacity);
}

TEST(ChartDataPoint, ACopyConstructedPointEqualsItsSourceButForBoundsAndTag) {
    CQelPChartDataPoint src(CString(_T("A")), 6.0);
    src.SetTag(3);
    src.bounds = CQelPRect(1, 1, 2, 2);
    CQelPChartDataPoint copy(src);
    EXPECT_EQ(6.0, copy.GetValue(0).value);
    EXPECT_FALSE(copy.GetValue(0).empty);
    EXPECT_TRUE(copy.GetValue(1).empty);
    EXPECT_EQ(CString(_T("A")), copy.GetCategoryText());
    EXPECT_EQ(0u, copy.GetTag());
    EXPECT_TRUE(copy.bounds.IsRectEmpty());
}

// SetValue stores the value (the array grown to the component) and empties
// every display value, so the new value is the one drawn.
TEST(ChartDataPoint, SetValueEmptiesTheDisplayValues) {
    CQelPChartDataPoint point(6.0);
    point.displayValues.SetAtGrow(0, NULL, FALSE, 3.0);
    point.displayValues.SetAtGrow(3, NULL, FALSE, 1.0);
    point.SetValue(NULL, FALSE, 9.0, 3);
    ASSERT_EQ(4, point.values.GetSize());
    EXPECT_EQ(CQelPChartValue(9.0), point.values[3]);
    EXPECT_TRUE(point.values[1].empty);
    EXPECT_EQ(6.0, point.GetValue(0).value);
    EXPECT_TRUE(point.displayValues.AreChartValuesEmpty());
    point.SetValue(NULL, TRUE, 0.0, 0);
    EXPECT_TRUE(point.GetValue(0).empty);
}

// A value set on a series point during a growth animation is drawn as it is,
// not the scaled value of the last animation step.
TEST(ChartDataPoint, ASeriesValueSetDuringGrowthIsDrawnAsItIs) {
    CQelPChartVisualObject chart;
    CQelPChartSeries* series = chart.CreateSeries(1, 1);
    chart.AddSeries(series);
    series->AddDataPoint(40.0);
    series->m_nAnimatedComponent = 0;
    series->OnAnimationValue(0.5, FALSE);
    ASSERT_EQ(20.0, series->GetDataPointDisplayValue(0, 0).value);
    ASSERT_TRUE(series->SetDataPointValue(0, 30.0, 0));
    EXPECT_EQ(30.0, series->GetDataPointDisplayValue(0, 0).value);
}

}  // namespace
