// Diagram shapes, the table shape and the image item: outline geometry of
// the kinds, ports, shadows (recording manager reporting feature bit 0),
// table layout, image placement, and pixels of shapes and tables on GDI.
#include <windows.h>

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

#include "CQelPGraphicsManagerGDI.h"
#include "DiagramTestSupport.h"
#include "DibCanvas.h"

using namespace diagramtest;

namespace {

const double kPi = 3.14159265358979323846;

::testing::AssertionResult Near(const CQelPPoint& expected, const CQelPPoint& actual) {
    if (std::fabs(expected.x - actual.x) < 1e-9 && std::fabs(expected.y - actual.y) < 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << "," << actual.y << ") instead of (" << expected.x << ","
                                         << expected.y << ")";
}

std::vector<CQelPPoint> GeometryPoints(CQelPDiagramShape& shape, BOOL bShadow = FALSE, int nFeatures = 0) {
    RecordingGraphicsManager gm;
    gm.SetFeatures(nFeatures);
    std::unique_ptr<CQelPGeometry> g(shape.CreateShapeGeometry(&gm, bShadow));
    if (!g) return {};
    return CapturingManager::Capture(*g, false).points;
}

}  // namespace

TEST(DiagramShape, StarAlternatesOuterAndInnerPointsFromTheTop) {
    CQelPDiagramShape star(NULL, 2);
    star.SetRect(CQelPRect(0, 0, 200, 100));
    const std::vector<CQelPPoint> pts = GeometryPoints(star);
    ASSERT_EQ(10u, pts.size());
    const double outer[5] = {90, 162, 234, 306, 18}, inner[5] = {126, 198, 270, 342, 54};
    for (int k = 0; k < 5; k++) {
        const double a = outer[k] * kPi / 180, b = inner[k] * kPi / 180;
        EXPECT_TRUE(Near(CQelPPoint(100 + std::cos(a) * 100, 50 - std::sin(a) * 50), pts[2 * k])) << k;
        EXPECT_TRUE(Near(CQelPPoint(100 + std::cos(b) * 50, 50 - std::sin(b) * 25), pts[2 * k + 1])) << k;
    }
    EXPECT_TRUE(Near(CQelPPoint(100, 0), pts[0]));
}

TEST(DiagramShape, PolygonKindsOnAHundredByForty) {
    struct Case {
        int kind;
        std::vector<CQelPPoint> points;
    } cases[] = {
        {4, {{0, 20}, {50, 0}, {100, 20}, {50, 40}}},
        {6, {{20, 0}, {100, 0}, {80, 40}, {0, 40}}},  // d = min(100, 20)
        {7, {{20, 0}, {80, 0}, {100, 40}, {0, 40}}},  // d = min(25, 20)
    };
    for (const Case& c : cases) {
        CQelPDiagramShape shape(NULL, c.kind);
        shape.SetRect(CQelPRect(0, 0, 100, 40));
        const std::vector<CQelPPoint> pts = GeometryPoints(shape);
        ASSERT_EQ(c.points.size(), pts.size()) << c.kind;
        for (size_t i = 0; i < pts.size(); i++) EXPECT_TRUE(Near(c.points[i], pts[i])) << c.kind << " " << i;
    }
}

TEST(DiagramShape, CloudIsEightClosedBeziersEndingWhereItStarts) {
    CQelPDiagramShape cloud(NULL, 8);
    cloud.SetRect(CQelPRect(0, 0, 140, 70));
    RecordingGraphicsManager gm;
    std::unique_ptr<CQelPGeometry> g(cloud.CreateShapeGeometry(&gm, FALSE));
    CQelPComplexGeometry* path = dynamic_cast<CQelPComplexGeometry*>(g.get());
    ASSERT_NE(nullptr, path);
    EXPECT_TRUE(path->IsClosed());
    ASSERT_EQ(8, (int)path->GetSegments().GetSize());
    const double a = 5 * kPi / 8;
    const CQelPPoint start(70 + std::cos(a) * 50, 35 - std::sin(a) * 25);
    EXPECT_TRUE(Near(start, path->GetStart()));
    const CQelPBezierSegment* last = dynamic_cast<const CQelPBezierSegment*>(path->GetSegments()[7]);
    ASSERT_NE(nullptr, last);
    EXPECT_NEAR(start.x, last->m_Point3.x, 1e-9);
    EXPECT_NEAR(start.y, last->m_Point3.y, 1e-9);
}

// Every segment of the cloud: it starts at 112.5 degrees; the segments end
// 37.5 degrees further each, except the second and the sixth, which take
// 67.5; both control points lie 5.625 degrees inside the segment on the outer
// radii, the ends on the inner ones (radii divided by 1.4).
TEST(DiagramShape, CloudSegmentsTakeTheLongStepSecondAndSixth) {
    CQelPDiagramShape cloud(NULL, 8);
    cloud.SetRect(CQelPRect(0, 0, 140, 70));
    RecordingGraphicsManager gm;
    std::unique_ptr<CQelPGeometry> g(cloud.CreateShapeGeometry(&gm, FALSE));
    CQelPComplexGeometry* path = dynamic_cast<CQelPComplexGeometry*>(g.get());
    ASSERT_NE(nullptr, path);
    ASSERT_EQ(8, (int)path->GetSegments().GetSize());
    const double ends[8] = {150, 217.5, 255, 292.5, 330, 397.5, 435, 472.5};
    auto at = [](double degrees, double rx, double ry) {
        const double a = degrees * kPi / 180;
        return CQelPPoint(70 + std::cos(a) * rx, 35 - std::sin(a) * ry);
    };
    double start = 112.5;
    for (int k = 0; k < 8; k++) {
        const CQelPBezierSegment* seg = dynamic_cast<const CQelPBezierSegment*>(path->GetSegments()[k]);
        ASSERT_NE(nullptr, seg) << k;
        EXPECT_TRUE(Near(at(start + 5.625, 70, 35), seg->m_Point1)) << k;
        EXPECT_TRUE(Near(at(ends[k] - 5.625, 70, 35), seg->m_Point2)) << k;
        EXPECT_TRUE(Near(at(ends[k], 70 / 1.4, 35 / 1.4), seg->m_Point3)) << k;
        start = ends[k];
    }
}

// Kinds drawn by the manager's own calls: the rounded rectangle with radii of
// 5 x each scale ratio, the capsule with both radii half the shorter side, the
// ellipse inscribed in the rectangle.
TEST(DiagramShape, RoundedKindsTakeTheirRadii) {
    struct Case {
        int kind;
        const char* call;
        std::vector<double> args;
    } cases[] = {
        {0, "FillRoundedRectangle", {10, 10, 110, 50, 10, 15}},
        {3, "FillRoundedRectangle", {10, 10, 110, 50, 20, 20}},
        {1, "FillEllipse", {60, 30, 50, 20}},
    };
    for (const Case& c : cases) {
        CQelPDiagramShape shape(NULL, c.kind);
        shape.SetRect(CQelPRect(10, 10, 110, 50));
        shape.SetScaleRatio(CQelPSize(2, 3));
        RecordingGraphicsManager gm;
        shape.OnDraw(&gm, CQelPRect(0, 0, 400, 300), 1);
        ASSERT_EQ(1, gm.Count(c.call)) << c.kind;
        EXPECT_EQ(c.args, gm.Find(c.call)->args) << c.kind;
    }
}

TEST(DiagramShape, GeometryOnlyForItsKindsAndNonEmptyRectangles) {
    for (int kind = 0; kind < 10; kind++) {
        CQelPDiagramShape shape(NULL, kind);
        shape.SetRect(CQelPRect(0, 0, 100, 40));
        const bool hasGeometry = kind == 2 || kind == 4 || kind == 6 || kind == 7 || kind == 8;
        EXPECT_EQ(hasGeometry, !GeometryPoints(shape).empty()) << kind;
        shape.SetRect(CQelPRect(10, 0, 10, 40));
        EXPECT_TRUE(GeometryPoints(shape).empty()) << kind;
        CapturingManager gm;
        shape.OnDraw(&gm, CQelPRect(0, 0, 400, 300), 1);
        if (hasGeometry) {
            EXPECT_TRUE(gm.shapes.empty()) << kind;
        }
    }
}

TEST(DiagramShape, RhombusOffersFivePortsOtherKindsNine) {
    for (int kind = 0; kind < 10; kind++) {
        CQelPDiagramShape shape(NULL, kind);
        shape.SetRect(CQelPRect(0, 0, 100, 40));
        EXPECT_EQ(kind == 4 ? 5 : 9, shape.GetConnectionPortCount()) << kind;
    }
    CQelPDiagramShape rhombus(NULL, 4);
    rhombus.SetRect(CQelPRect(100, 40, 0, 0));  // not normalised
    CQelPPoint pt;
    ASSERT_TRUE(rhombus.LookupConnectionPort(10, pt));
    EXPECT_EQ(CQelPPoint(0, 20), pt);
    EXPECT_FALSE(rhombus.LookupConnectionPort(13, pt));
}

TEST(DiagramShape, AShapeTurnedIntoARhombusLosesItsCornerPorts) {
    CQelPDiagramShape shape(NULL, 0);
    shape.SetRect(CQelPRect(0, 0, 100, 40));
    ASSERT_EQ(9, shape.GetConnectionPortCount());
    shape.SetShapeKind(4);
    shape.SetRect(CQelPRect(0, 0, 120, 60));
    EXPECT_EQ(5, shape.GetConnectionPortCount());
    CQelPPoint pt;
    for (UINT corner : {13u, 14u, 16u, 17u}) EXPECT_FALSE(shape.LookupConnectionPort(corner, pt)) << corner;
    ASSERT_TRUE(shape.LookupConnectionPort(11, pt));
    EXPECT_EQ(CQelPPoint(120, 30), pt);
}

TEST(DiagramShape, KindNineDrawsOnlyItsTexts) {
    CQelPDiagramShape shape(NULL, 9);
    shape.SetRect(CQelPRect(0, 0, 100, 40));
    shape.AddData(new CQelPDiagramTextDataObject(L"abc", CQelPColor(0, 0, 0)));
    CapturingManager gm;
    shape.OnDraw(&gm, CQelPRect(0, 0, 400, 300), 1);
    ASSERT_EQ(1u, gm.texts.size());
    EXPECT_EQ(CQelPRect(2, 2, 98, 38), gm.texts[0].rect);
    for (const auto& call : gm.calls) EXPECT_TRUE(call.name == "DrawText") << call.name;
    EXPECT_EQ(CQelPSize(24, 12), shape.GetTextData(2)->GetMeasuredSize());
}

TEST(DiagramShape, ShadowsOnlyWhereTheManagerHasThem) {
    struct Case {
        int kind;
        const char* fill;  // the call that fills the body (the shadow first)
    } cases[] = {{0, "FillRoundedRectangle"}, {1, "FillEllipse"}, {5, "FillRectangle"}, {4, "FillGeometry"}};
    for (const Case& c : cases) {
        for (int features : {0, 1}) {
            CQelPDiagramShape shape(NULL, c.kind);
            shape.SetRect(CQelPRect(10, 10, 110, 50));
            shape.SetScaleRatio(CQelPSize(2, 2));
            shape.SetShadowBrush(CQelPBrush(CQelPColor(0, 0, 1)));
            shape.SetFillBrush(CQelPBrush(CQelPColor(1, 0, 0)));
            CapturingManager gm;
            gm.SetFeatures(features);
            shape.OnDraw(&gm, CQelPRect(0, 0, 400, 300), 1);
            ASSERT_EQ(features ? 2 : 1, gm.Count(c.fill)) << c.kind << " " << features;
            EXPECT_EQ(features ? RGB(0, 0, 255) : RGB(255, 0, 0), gm.Find(c.fill)->colors[0]) << c.kind;
            if (features && c.kind == 4) {
                // the shadow outline is the body moved by 3 x scale
                ASSERT_GE(gm.shapes.size(), 2u);
                EXPECT_TRUE(Near(CQelPPoint(16, 36), gm.shapes[0].points[0]));
                EXPECT_TRUE(Near(CQelPPoint(10, 30), gm.shapes[1].points[0]));
            }
            if (features && c.kind == 5) {
                EXPECT_EQ(16.0, gm.Find(c.fill)->args[0]);
            }
        }
    }
}

// --- table ------------------------------------------------------------------------

namespace {

// A table of two rows "a" and "bb" at (10, 20)..(110, 120), laid out by a
// draw on the recording manager (8 units a character, 12 high).
struct TableFixture {
    TableFixture(const wchar_t* caption, BOOL bCaption) {
        table.SetRect(CQelPRect(10, 20, 110, 120));
        table.GetCaption().SetText(CString(caption));
        table.ShowCaption(bCaption);
        table.AddData(new CQelPDiagramTextDataObject(L"a", CQelPColor(0, 0, 0)));
        table.AddData(new CQelPDiagramTextDataObject(L"bb", CQelPColor(0, 0, 0)));
        table.OnDraw(&gm, CQelPRect(0, 0, 400, 300), 1);
    }
    CQelPRect TextRect(int code) {
        CQelPRect r;
        table.GetTextRect(code, r);
        return r;
    }
    CQelPDiagramTableShape table;
    CapturingManager gm;
};

}  // namespace

TEST(DiagramTable, EmptyCaptionReservesTheHeightOfWqAndRowsFollow) {
    TableFixture f(L"", TRUE);
    EXPECT_FALSE(f.table.IsLayoutDirty());
    EXPECT_EQ(CQelPRect(10, 20, 110, 36), f.TextRect(2));
    EXPECT_EQ(CQelPRect(10, 36, 110, 52), f.TextRect(32));
    EXPECT_EQ(CQelPRect(10, 52, 110, 68), f.TextRect(33));
    CQelPRect r;
    EXPECT_FALSE(f.table.GetTextRect(34, r));
    const std::pair<UINT, CQelPPoint> ports[] = {
        {1, {60, 70}}, {32, {14, 44}}, {33, {106, 44}}, {34, {14, 60}}, {35, {106, 60}}};
    for (const auto& p : ports) {
        CQelPPoint pt;
        ASSERT_TRUE(f.table.LookupConnectionPort(p.first, pt)) << p.first;
        EXPECT_TRUE(Near(p.second, pt)) << p.first;
    }
    CQelPPoint corner;
    EXPECT_FALSE(f.table.LookupConnectionPort(13, corner));
}

TEST(DiagramTable, TextCodesAndRowPortsUnderAPoint) {
    TableFixture f(L"Caption", TRUE);
    struct Case {
        double x, y;
        int text;
        UINT port;
    } cases[] = {
        {20, 25, 2, 1},   {20, 40, 32, 32}, {100, 40, 32, 33}, {60, 60, 33, 34},
        {61, 60, 33, 35}, {20, 100, 1, 1},  {5, 40, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, f.table.HitTestText(CQelPPoint(c.x, c.y))) << c.x << "," << c.y;
        EXPECT_EQ(c.port, f.table.HitTestConnectionPort(CQelPPoint(c.x, c.y))) << c.x << "," << c.y;
    }
    EXPECT_EQ(&f.table.GetCaption(), f.table.GetTextData(2));
    EXPECT_EQ(L"bb", f.table.GetTextData(33)->GetText());
    EXPECT_EQ(nullptr, f.table.GetTextData(34));
}

TEST(DiagramTable, WithoutCaptionRowsStartAtTheTop) {
    TableFixture f(L"Caption", FALSE);
    EXPECT_EQ(CQelPRect(10, 20, 110, 36), f.TextRect(32));
    EXPECT_EQ(32, f.table.HitTestText(CQelPPoint(20, 25)));
}

// Computing the ports of a table whose layout is marked measures its texts
// first, through a manager of its own on the owner window; without a
// container or an owner window nothing is measured and the mark stays.
TEST(DiagramTable, PortsMeasureTheTextsThroughTheOwnerWindowWhenMarked) {
    CQelPDiagramTableShape* table = new CQelPDiagramTableShape;
    table->SetRect(CQelPRect(10, 20, 210, 220));
    table->GetCaption().SetText(L"Caption");
    table->ShowCaption(TRUE);
    table->AddData(new CQelPDiagramTextDataObject(L"row one", CQelPColor(0, 0, 0)));
    table->AddData(new CQelPDiagramTextDataObject(L"row two", CQelPColor(0, 0, 0)));
    ASSERT_TRUE(table->IsLayoutDirty());

    table->RecalcConnectionPorts();
    EXPECT_TRUE(table->IsLayoutDirty());
    EXPECT_EQ(CQelPSize(), table->GetCaption().GetMeasuredSize());
    delete table;

    for (BOOL bOwnerWindow : {FALSE, TRUE}) {
        DiagramHost<> host;
        table = new CQelPDiagramTableShape;
        table->SetRect(CQelPRect(10, 20, 210, 220));
        table->GetCaption().SetText(L"Caption");
        table->ShowCaption(TRUE);
        table->AddData(new CQelPDiagramTextDataObject(L"row one", CQelPColor(0, 0, 0)));
        table->AddData(new CQelPDiagramTextDataObject(L"row two", CQelPColor(0, 0, 0)));
        host.container.AddDiagramObject(table);
        if (!bOwnerWindow) table->SetOwner(nullptr);
        const double chBefore = table->GetCaption().GetMeasuredSize().height;
        // A change of scale (mean 1.5) marks the layout.
        table->SetScaleRatio(CQelPSize(1, 2));
        table->OnScaleRatioChanged(CQelPSize(1, 1));
        ASSERT_TRUE(table->IsLayoutDirty());
        table->RecalcConnectionPorts();
        const CQelPDiagramTextDataObject* row0 = table->GetTextData(32);
        const CQelPDiagramTextDataObject* row1 = table->GetTextData(33);
        ASSERT_NE(nullptr, row0);
        ASSERT_NE(nullptr, row1);
        if (!bOwnerWindow) {
            EXPECT_TRUE(table->IsLayoutDirty());
            EXPECT_EQ(chBefore, table->GetCaption().GetMeasuredSize().height);
            continue;
        }
        EXPECT_FALSE(table->IsLayoutDirty());
        const double ch = table->GetCaption().GetMeasuredSize().height;
        const double h0 = row0->GetMeasuredSize().height;
        const double h1 = row1->GetMeasuredSize().height;
        // The caption's format doubled in height: measured anew, taller.
        EXPECT_GT(ch, chBefore);
        EXPECT_GT(chBefore, 0.0);
        EXPECT_GT(h0, 0.0);
        EXPECT_GT(h1, 0.0);
        EXPECT_GT(row0->GetMeasuredSize().width, 0.0);
        // Rows follow the caption band, each 4s taller than its text; their
        // ports sit 4s in from the sides at the row's middle.
        const double s = 1.5, y0 = 20 + ch + 4 * s, y1 = y0 + h0 + 4 * s;
        const std::pair<UINT, CQelPPoint> ports[] = {{32, {16, y0 + (h0 + 4 * s) / 2}},
                                                     {33, {204, y0 + (h0 + 4 * s) / 2}},
                                                     {34, {16, y1 + (h1 + 4 * s) / 2}},
                                                     {35, {204, y1 + (h1 + 4 * s) / 2}}};
        for (const auto& port : ports) {
            CQelPPoint pt;
            ASSERT_TRUE(table->LookupConnectionPort(port.first, pt)) << port.first;
            EXPECT_TRUE(Near(port.second, pt)) << port.first << ": " << pt.x << "," << pt.y;
        }
    }
}

// --- image ------------------------------------------------------------------------

TEST(DiagramImage, PlacementByAlignmentAndAspect) {
    // The recording manager's images are 16 x 16.
    struct Case {
        const char* name;
        CQelPRect rect;
        int horz, vert;
        BOOL aspect;
        std::vector<double> args;  // origin, size, opacity, source rectangle
    } cases[] = {
        {"stretch keeping aspect", {0, 0, 64, 32}, 3, 3, TRUE, {16, 0, 32, 32, 1, 0, 0, 16, 16}},
        {"stretch", {0, 0, 64, 32}, 3, 3, FALSE, {0, 0, 64, 32, 1, 0, 0, 16, 16}},
        {"larger than the rectangle", {0, 0, 8, 8}, 0, 0, TRUE, {0, 0, 8, 8, 1, 0, 0, 8, 8}},
        {"far and centred", {0, 0, 40, 40}, 2, 1, TRUE, {24, 12, 16, 16, 1, 0, 0, 16, 16}},
        {"centred in a smaller rectangle", {0, 0, 8, 8}, 1, 1, TRUE, {0, 0, 8, 8, 1, 4, 4, 12, 12}},
    };
    for (const Case& c : cases) {
        CQelPDiagramImageObject image;
        image.SetRect(c.rect);
        image.SetImageAlign(c.horz, c.vert, c.aspect);
        RecordingGraphicsManager gm;
        image.OnDraw(&gm, CQelPRect(0, 0, 400, 300), 1);
        const RecordingGraphicsManager::Call* call = gm.Find("DrawImage");
        ASSERT_NE(nullptr, call) << c.name;
        EXPECT_EQ(c.args, call->args) << c.name;
        EXPECT_EQ(0, gm.Count("DrawRectangle")) << c.name;
    }
}

// --- pixels on GDI -------------------------------------------------------------------

TEST(DiagramShapePixels, RectangleShapeFillsAndOutlines) {
    DibCanvas canvas(120, 80);
    CQelPGraphicsManagerGDI gm(&canvas.cdc(), FALSE);
    CQelPDiagramShape shape(NULL, 5);
    shape.SetRect(CQelPRect(10, 10, 110, 70));
    shape.SetFillBrush(CQelPBrush(CQelPColor(RGB(255, 0, 0))));
    shape.SetOutlineBrush(CQelPBrush(CQelPColor(RGB(0, 0, 255))));
    shape.SetShadowBrush(CQelPBrush(CQelPColor(RGB(0, 255, 0))));
    shape.OnDraw(&gm, CQelPRect(0, 0, 120, 80), 1);
    gm.EndDraw();
    ::GdiFlush();
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(60, 40));
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(10, 40));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(5, 40));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(112, 72));  // no shadow on GDI
}

TEST(DiagramShapePixels, TableCaptionBandHasSquareBottomCorners) {
    DibCanvas canvas(140, 120);
    CQelPGraphicsManagerGDI gm(&canvas.cdc(), FALSE);
    CQelPDiagramTableShape table;
    table.SetRect(CQelPRect(10, 10, 130, 110));
    table.ShowCaption(TRUE);
    table.GetCaption().SetText(CString(L"T"));
    table.SetCaptionBrush(CQelPBrush(CQelPColor(RGB(0, 0, 255))));
    table.SetFillBrush(CQelPBrush(CQelPColor(RGB(255, 255, 0))));
    table.SetOutlineBrush(CQelPBrush());
    table.AddData(new CQelPDiagramTextDataObject(L"", CQelPColor(0, 0, 0)));
    // The caption is measured by the draw itself (no owner window here).
    table.OnDraw(&gm, CQelPRect(0, 0, 140, 120), 1);
    table.OnDraw(&gm, CQelPRect(0, 0, 140, 120), 1);
    gm.EndDraw();
    ::GdiFlush();
    CQelPRect band;
    table.GetTextRect(2, band);
    ASSERT_GT(band.bottom, 20.0);
    const int yLow = (int)band.bottom - 2;
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(11, yLow));  // square lower corner
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(20, 12));    // top of the band
    EXPECT_NE(RGB(0, 0, 255), canvas.Pixel(10, 10));    // rounded upper corner
    EXPECT_EQ(RGB(255, 255, 0), canvas.Pixel(70, (int)band.bottom + 10));
}

// A new scale ratio scales the rows' and the caption's formats by the
// vertical ratio.
TEST(DiagramTable, ScaleRatioScalesTheRowsAndTheCaptionByHeight) {
    CQelPDiagramTableShape table;
    table.GetCaption().SetTextFormat(CQelPTextFormat(L"Arial", 10));
    CQelPDiagramTextDataObject* row = new CQelPDiagramTextDataObject(L"r", CQelPColor(RGB(0, 0, 0)));
    row->SetTextFormat(CQelPTextFormat(L"Arial", 12));
    table.AddData(row);
    table.SetScaleRatio(CQelPSize(3, 2));
    table.OnScaleRatioChanged(CQelPSize(1, 1));
    EXPECT_NEAR(20.0, table.GetCaption().GetTextFormat().GetFontSize(), 1e-3);
    EXPECT_NEAR(24.0, row->GetTextFormat().GetFontSize(), 1e-3);
}
