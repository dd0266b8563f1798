// The composite figures of the graphics manager, drawn on the recording
// manager of the test support.
#include <windows.h>

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "CQelPGeometry.h"
#include "GraphicsTestColors.h"
#include "RecordingGraphicsManager.h"

namespace {

const CQelPColor kBlack(RGB(0, 0, 0));

TEST(GraphicsComposites, PolygonNeedsThreePointsAndClosesItsOutline) {
    RecordingGraphicsManager m;
    CQelPPointsArray pts;
    pts.Add(CQelPPoint(0, 0));
    pts.Add(CQelPPoint(10, 0));
    m.DrawPolygon(pts, CQelPBrush(kRed), CQelPBrush(kBlack));
    EXPECT_TRUE(m.calls.empty());
    pts.Add(CQelPPoint(10, 10));
    m.DrawPolygon(pts, CQelPBrush(), CQelPBrush(kBlack));
    ASSERT_EQ(3, m.Count("DrawLine"));
    EXPECT_EQ(0, m.Count("FillGeometry"));
    const auto* last = m.Find("DrawLine", 2);
    EXPECT_EQ(10, last->args[0]);
    EXPECT_EQ(10, last->args[1]);
    EXPECT_EQ(0, last->args[2]);
    EXPECT_EQ(0, last->args[3]);
    EXPECT_EQ(1, last->args[4]);
}

// Each ring of the bevel is four one-pixel strips; the face is one fill.
TEST(GraphicsComposites, BevelWidths) {
    struct Case {
        double w, h;
        int size;
        int n;
    };
    const Case cases[] = {{150, 60, -1, 4}, {300, 300, -1, 10}, {20, 20, -1, 3}, {10, 40, 8, 5}};
    for (const Case& c : cases) {
        RecordingGraphicsManager m;
        CQelPBrush brush(CQelPColor(RGB(90, 120, 200)), CQelPBrush::GradientBevel, 1.0);
        m.DrawBeveledRectangle(CQelPRect(0, 0, c.w, c.h), brush, c.size, FALSE);
        ASSERT_EQ(1 + 4 * c.n, m.Count("FillRectangle")) << c.w << "x" << c.h;
        const auto* face = m.Find("FillRectangle", 0);
        EXPECT_EQ(c.n, face->args[0]);
        EXPECT_EQ(c.h - c.n, face->args[3]);
        const auto* outerTop = m.Find("FillRectangle", 1 + 4 * (c.n - 1));
        EXPECT_EQ(0, outerTop->args[1]);  // the last ring reaches the rectangle
        EXPECT_EQ(0, m.ListedCount());
    }
}

TEST(GraphicsComposites, BevelWithOutlineShrinksByOne) {
    RecordingGraphicsManager m;
    CQelPBrush brush(CQelPColor(RGB(90, 120, 200)));
    m.DrawBeveledRectangle(CQelPRect(0, 0, 150, 60), brush, -1, TRUE);
    EXPECT_EQ(1 + 4 * 3, m.Count("FillRectangle"));
    ASSERT_EQ(1, m.Count("DrawRectangle"));
    EXPECT_EQ(150, m.Find("DrawRectangle")->args[2]);
}

TEST(GraphicsComposites, DoughnutRingsSlicesAndOffsets) {
    const CQelPEllipse e(CQelPPoint(100, 100), 50, 40);
    {
        RecordingGraphicsManager m;
        m.DrawDoughnut(e, 0.5, 0, 360, CQelPBrush(kRed), CQelPBrush(kBlack), 0);
        ASSERT_EQ(1, m.Count("CombineGeometry"));
        EXPECT_EQ(RGN_XOR, m.Find("CombineGeometry")->mode);
        ASSERT_EQ(1, m.Count("FillGeometry"));
        EXPECT_EQ(2, m.Count("DrawEllipse"));  // hole and rim
    }
    {
        RecordingGraphicsManager m;
        m.DrawPie(e, 0, 360, CQelPBrush(kRed), CQelPBrush(kBlack), 0);
        EXPECT_EQ(1, m.Count("FillEllipse"));
        EXPECT_EQ(0, m.Count("CombineGeometry"));
    }
    {
        RecordingGraphicsManager m;
        m.DrawDoughnut(e, 0.5, 10, 10.05, CQelPBrush(kRed), CQelPBrush(kBlack), 0);
        EXPECT_TRUE(m.calls.empty());
    }
    {
        RecordingGraphicsManager m;
        CQelPBrush fill(kRed, CQelPColor(RGB(0, 0, 255)), 1, 1.0);
        m.DrawPie(e, 0, 90, fill, CQelPBrush(kBlack), 10);
        const auto* f = m.Find("FillGeometry");
        ASSERT_TRUE(f != nullptr);
        EXPECT_NEAR(100 + 7.0711, f->args[0], 1e-3);  // the slice starts at the moved centre
        EXPECT_NEAR(100 - 7.0711, f->args[1], 1e-3);
        EXPECT_TRUE(f->rectGradient == e.GetRect());  // laid over the unmoved ellipse
        EXPECT_TRUE(m.m_rectGradient.IsRectNull());
        EXPECT_EQ(1, m.Count("DrawGeometry"));
    }
}

TEST(GraphicsComposites, CheckBoxAndRadioButton) {
    {
        RecordingGraphicsManager m;
        m.DrawCheckBox(CQelPRect(0, 0, 3, 10), 1, kBlack, CQelPBrush(kRed));
        EXPECT_TRUE(m.calls.empty());
    }
    RecordingGraphicsManager m;
    m.DrawCheckBox(CQelPRect(0, 0, 20, 30), 1, kBlack, CQelPBrush(kRed));
    const auto* box = m.Find("DrawRectangle");
    ASSERT_TRUE(box != nullptr);
    EXPECT_EQ((std::vector<double>{0, 5, 20, 25, 2}), box->args);
    const auto* mark = m.Find("DrawLines");
    ASSERT_TRUE(mark != nullptr);
    // (left + g, middle), (middle, bottom - g), (right - g, top + g) with g = 5;
    // then width 2 and the round caps and joins.
    EXPECT_EQ((std::vector<double>{5, 15, 10, 20, 15, 10, 2, 2, 2, 2, 2, 10, 0}), mark->args);
    EXPECT_EQ(1, m.Count("FillRectangle"));

    RecordingGraphicsManager r;
    r.DrawRadioButton(CQelPRect(0, 0, 20, 20), FALSE, kBlack, CQelPBrush());
    EXPECT_EQ((std::vector<std::string>{"DrawEllipse"}), r.Names());
}

// The 3-D pie and torus at depth 0 (or a height that is too small) are the
// flat ones. (The flat funnel and pyramid are the 3-D ones at depth 0 by
// definition; their outlines are checked below.)
TEST(GraphicsComposites, FlatThreeDimensionalFormsEqualTheFlatOnes) {
    const CQelPEllipse e(CQelPPoint(100, 100), 50, 40);
    const CQelPBrush fill(kRed), side(CQelPColor(RGB(0, 128, 0))), line(kBlack);
    struct Case {
        const char* name;
        void (*flat)(CQelPGraphicsManager&, const CQelPBrush&, const CQelPBrush&, const CQelPBrush&);
        void (*deep)(CQelPGraphicsManager&, const CQelPBrush&, const CQelPBrush&, const CQelPBrush&);
    };
    const Case cases[] = {
        {"pie",
         [](CQelPGraphicsManager& m, const CQelPBrush& f, const CQelPBrush&, const CQelPBrush& l) {
             m.DrawPie(CQelPEllipse(CQelPPoint(100, 100), 50, 40), 30, 120, f, l, 5);
         },
         [](CQelPGraphicsManager& m, const CQelPBrush& f, const CQelPBrush& s, const CQelPBrush& l) {
             m.Draw3DPie(CQelPEllipse(CQelPPoint(100, 100), 50, 40), 1, 30, 120, f, s, l, 5, 0xFF);
         }},
        {"torus",
         [](CQelPGraphicsManager& m, const CQelPBrush& f, const CQelPBrush&, const CQelPBrush& l) {
             m.DrawDoughnut(CQelPEllipse(CQelPPoint(100, 100), 50, 40), 0.5, 30, 120, f, l, 0);
         },
         [](CQelPGraphicsManager& m, const CQelPBrush& f, const CQelPBrush& s, const CQelPBrush& l) {
             m.Draw3DTorus(CQelPEllipse(CQelPPoint(100, 100), 50, 40), 2, 30, 120, f, s, l, 0, 0xFF);
         }},
    };
    (void)e;
    for (const Case& c : cases) {
        RecordingGraphicsManager a, b;
        c.flat(a, fill, side, line);
        c.deep(b, fill, side, line);
        ASSERT_FALSE(a.calls.empty()) << c.name;
        ASSERT_EQ(a.Names(), b.Names()) << c.name;
        for (size_t i = 0; i < a.calls.size(); i++)
            EXPECT_EQ(a.calls[i].args, b.calls[i].args) << c.name << " call " << i;
    }
}

namespace {

// The corner points of every filled outline: a complex geometry's start and
// line ends, or a polygon's points.
class OutlineRecorder : public RecordingGraphicsManager {
public:
    std::vector<std::vector<CQelPPoint>> filled;
    void FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush) override {
        if (const CQelPComplexGeometry* p = dynamic_cast<const CQelPComplexGeometry*>(&geometry)) {
            std::vector<CQelPPoint> pts = {p->GetStart()};
            for (INT_PTR i = 0; i < p->GetSegments().GetSize(); i++)
                if (const CQelPLineSegment* l = DYNAMIC_DOWNCAST(CQelPLineSegment, p->GetSegments()[i]))
                    pts.push_back(l->m_Point);
            filled.push_back(pts);
        }
        RecordingGraphicsManager::FillGeometry(geometry, brush);
    }
    void DrawPolygon(const CQelPPointsArray& arPoints, const CQelPBrush& brFill, const CQelPBrush& brLine) override {
        std::vector<CQelPPoint> pts;
        for (INT_PTR i = 0; i < arPoints.GetSize(); i++) pts.push_back(arPoints[i]);
        filled.push_back(pts);
    }
};

void ExpectOutline(const std::vector<CQelPPoint>& expected, const std::vector<CQelPPoint>& actual, const char* what) {
    ASSERT_EQ(expected.size(), actual.size()) << what;
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_NEAR(expected[i].x, actual[i].x, 1e-9) << what << " point " << i;
        EXPECT_NEAR(expected[i].y, actual[i].y, 1e-9) << what << " point " << i;
    }
}

}  // namespace

// A flat funnel 100 x 200 with a neck 50 high and 20 wide: its section from
// 20 to 180 is the trapezoid down to the neck's top at 150 (half-width at y:
// 10 + (150 - y) x 40 / 150) and the neck part below it.
TEST(GraphicsComposites, FlatFunnelSectionReachingIntoTheNeck) {
    OutlineRecorder m;
    m.DrawFunnel(CQelPRect(0, 0, 100, 200), 50, 20, CQelPBrush(kRed), CQelPBrush(kBlack), 20, 180);
    ASSERT_EQ(1u, m.filled.size());
    const double hw = 10.0 + 130.0 * 40.0 / 150.0;
    ExpectOutline({CQelPPoint(50 - hw, 20), CQelPPoint(50 + hw, 20), CQelPPoint(60, 150), CQelPPoint(60, 180),
                   CQelPPoint(40, 180), CQelPPoint(40, 150)},
                  m.filled[0], "funnel");
    // A section wholly in the neck is a rectangle of the neck's width.
    m.filled.clear();
    m.DrawFunnel(CQelPRect(0, 0, 100, 200), 50, 20, CQelPBrush(kRed), CQelPBrush(kBlack), 160, 190);
    ASSERT_EQ(1u, m.filled.size());
    ExpectOutline({CQelPPoint(40, 160), CQelPPoint(60, 160), CQelPPoint(60, 190), CQelPPoint(40, 190)}, m.filled[0],
                  "neck");
}

// A deep funnel's section wholly in the neck starts its top arc 2 lower on
// back ends other than GDI, and at the section's top on GDI.
TEST(GraphicsComposites, DeepNeckSectionTopArcStartsLowerOffGdi) {
    for (int nType : {1, 2}) {
        OutlineRecorder m;
        m.SetType(nType);
        m.Draw3DFunnel(CQelPRect(0, 0, 100, 200), 20, 50, 20, CQelPBrush(kRed), CQelPBrush(kBlack), 170, 185, 1,
                       CQelPBrush());
        ASSERT_EQ(1u, m.filled.size()) << nType;
        // Depth 20: the rectangle runs from 10 to 190; the section's top is
        // 10 + 170 x 180 / 200 = 163.
        EXPECT_NEAR(nType == 1 ? 163.0 : 165.0, m.filled[0][0].y, 1e-9) << nType;
    }
}

namespace {
CQelPPoint OnEllipse(double cx, double cy, double rx, double ry, double deg) {
    const double t = deg * 3.14159265358979323846 / 180.0;
    return CQelPPoint(cx + rx * std::cos(t), cy - ry * std::sin(t));
}
}  // namespace

// Bit 0x8 is the cut face at the start angle and 0x10 the one at the finish
// angle, whichever of the two is larger.
TEST(GraphicsComposites, CutFacesFollowTheStartAndFinishAngles) {
    const struct {
        double a, b;
        int flags;
        double at;
    } cases[] = {{200, 340, 0x8, 200}, {200, 340, 0x10, 340}, {340, 200, 0x8, 340}, {340, 200, 0x10, 200}};
    for (const auto& c : cases) {
        OutlineRecorder m;
        m.Draw3DDoughnut(CQelPEllipse(CQelPPoint(100, 100), 60, 30), 0.4, 20, c.a, c.b, CQelPBrush(kRed),
                         CQelPBrush(kBlack), CQelPBrush(kBlack), 0, c.flags);
        ASSERT_EQ(1u, m.filled.size()) << c.a << ".." << c.b << " flags " << c.flags;
        const CQelPPoint outer = OnEllipse(100, 100, 60, 30, c.at);
        EXPECT_NEAR(outer.x, m.filled[0][1].x, 1e-9) << c.a << ".." << c.b << " flags " << c.flags;
        EXPECT_NEAR(outer.y, m.filled[0][1].y, 1e-9) << c.a << ".." << c.b << " flags " << c.flags;
    }
}

// The higher cut face first, then the inner wall, then again the cut face
// that stands in front of the hole, so the wall never covers it.
TEST(GraphicsComposites, ACutFaceInFrontOfTheHoleIsDrawnAgainOverTheInnerWall) {
    OutlineRecorder m;
    m.Draw3DDoughnut(CQelPEllipse(CQelPPoint(100, 100), 60, 30), 0.4, 20, 150, 300, CQelPBrush(kRed),
                     CQelPBrush(kBlack), CQelPBrush(kBlack), 0, 0x38);
    ASSERT_EQ(4u, m.filled.size());
    EXPECT_NEAR(OnEllipse(100, 100, 60, 30, 150).x, m.filled[0][1].x, 1e-9);
    EXPECT_NEAR(OnEllipse(100, 100, 60, 30, 300).x, m.filled[1][1].x, 1e-9);
    ExpectOutline(m.filled[1], m.filled[3], "the front face again");
}

// A whole bevelled top face without a hole: the derived top brush over the
// ellipse, the derived inner brush over 96 % of it, then the outline.
TEST(GraphicsComposites, BevelledFullTopFaceTakesTheDerivedTopAndInnerBrushes) {
    RecordingGraphicsManager m;
    const CQelPBrush bevel(CQelPColor(RGB(90, 120, 200)), CQelPBrush::GradientBevel, 0.7);
    m.Draw3DDoughnut(CQelPEllipse(CQelPPoint(100, 100), 60, 30), 0.0, 20, 0, 360, bevel, CQelPBrush(kBlack),
                     CQelPBrush(kBlack), 0, 0x1);
    ASSERT_EQ(2, m.Count("FillEllipse"));
    const RecordingGraphicsManager::Call* top = m.Find("FillEllipse", 0);
    const RecordingGraphicsManager::Call* inner = m.Find("FillEllipse", 1);
    EXPECT_EQ((std::vector<double>{100, 100, 60, 30}), top->args);
    EXPECT_EQ(CQelPBrush::GradientDiagonalTopLeft, top->types[0]);
    EXPECT_DOUBLE_EQ(0.7, top->opacities[0]);
    EXPECT_NEAR(57.6, inner->args[2], 1e-9);
    EXPECT_NEAR(28.8, inner->args[3], 1e-9);
    EXPECT_EQ(CQelPBrush::GradientTopBottom, inner->types[0]);
    EXPECT_EQ(RGB(90, 120, 200), inner->colors[0]);
    EXPECT_EQ(1, m.Count("DrawEllipse"));
}

// A flat pyramid 100 x 200 has its apex at (50, 0) and its base from 0 to 100
// at 200; the section 20 .. 150 takes its edges by linear interpolation.
TEST(GraphicsComposites, FlatPyramidSectionIsInterpolatedBetweenApexAndBase) {
    OutlineRecorder m;
    m.DrawPyramid(CQelPRect(0, 0, 100, 200), CQelPBrush(kRed), CQelPBrush(kBlack), 20, 150);
    ASSERT_EQ(1u, m.filled.size()) << "no side or top face without depth";
    ExpectOutline({CQelPPoint(45, 20), CQelPPoint(55, 20), CQelPPoint(87.5, 150), CQelPPoint(12.5, 150)}, m.filled[0],
                  "pyramid");
    // From the apex (a section top of 0) the front face is a triangle.
    m.filled.clear();
    m.DrawPyramid(CQelPRect(0, 0, 100, 200), CQelPBrush(kRed), CQelPBrush(kBlack), 0, -1);
    ASSERT_EQ(1u, m.filled.size());
    ExpectOutline({CQelPPoint(50, 0), CQelPPoint(100, 200), CQelPPoint(0, 200)}, m.filled[0], "whole pyramid");
}

// A deep pyramid fills its front with the fill brush, its side with the side
// brush and its top with the fill brush (no top brush given); an empty side
// brush leaves the side face unfilled, outlined like the others.
TEST(GraphicsComposites, DeepPyramidFillsItsSideFaceWithTheSideBrushOnly) {
    const COLORREF green = RGB(0, 128, 0);
    const struct {
        CQelPBrush side;
        std::vector<COLORREF> fills;
    } cases[] = {{CQelPBrush(CQelPColor(green)), {RGB(255, 0, 0), green, RGB(255, 0, 0)}},
                 {CQelPBrush(), {RGB(255, 0, 0), RGB(255, 0, 0)}}};
    for (const auto& c : cases) {
        RecordingGraphicsManager m;
        m.Draw3DPyramid(CQelPRect(0, 0, 100, 200), 20, CQelPBrush(kRed), c.side, CQelPBrush(kBlack), 0, 40, 150, FALSE,
                        CQelPBrush());
        ASSERT_EQ((int)c.fills.size(), m.Count("FillGeometry")) << "side empty: " << c.side.IsEmpty();
        for (size_t i = 0; i < c.fills.size(); i++)
            EXPECT_EQ(c.fills[i], m.Find("FillGeometry", (int)i)->colors[0]) << "fill " << i;
        EXPECT_EQ(12, m.Count("DrawLine")) << "front, side and top outlined";
    }
}

TEST(GraphicsComposites, DeepFiguresDrawFacesAndLeaveNoTemporaryResourceListed) {
    const CQelPBrush fill(kRed), side(CQelPColor(RGB(0, 128, 0))), line(kBlack);
    RecordingGraphicsManager m;
    m.Draw3DDoughnut(CQelPEllipse(CQelPPoint(100, 100), 60, 30), 0.4, 20, 200, 340, fill, side, line, 0, 0x3F);
    m.Draw3DTorus(CQelPEllipse(CQelPPoint(100, 100), 60, 30), 12, 0, 360, fill, side, line, 0, 0x1F);
    m.Draw3DTorus(CQelPEllipse(CQelPPoint(100, 100), 60, 30), 12, 200, 340, fill, side, line, 0, 0x1F);
    m.Draw3DFunnel(CQelPRect(0, 0, 100, 200), 20, 50, 20, fill, line, 20, 180, 1, side);
    m.Draw3DPyramid(CQelPRect(0, 0, 100, 200), 20, fill, side, line, 0, 40, 150, FALSE, CQelPBrush());
    m.DrawArrowHead(CQelPPoint(0, 0), CQelPPoint(50, 0), 10, fill, line, 30, 0);
    m.DrawLineEndCap(CQelPPoint(0, 0), CQelPPoint(50, 0), 10, fill, line, 0, 2);
    EXPECT_GT(m.Count("FillGeometry"), 5);
    EXPECT_GT(m.Count("FillEllipse"), 0);
    // Only the caller's three brushes stay listed.
    EXPECT_EQ(3, m.ListedCount());
    EXPECT_TRUE(m.m_rectGradient.IsRectNull());
}

// The head is `size` long along the line and finite at any wing angle.
TEST(GraphicsComposites, ArrowHeadWings) {
    const double angles[] = {0, 30, 60, 89.9, 90};
    for (double w : angles) {
        RecordingGraphicsManager m;
        m.DrawLineEndCap(CQelPPoint(0, 0), CQelPPoint(100, 0), 10, CQelPBrush(), CQelPBrush(kBlack), w, 0);
        ASSERT_EQ(3, m.Count("DrawLine")) << w;
        const auto* wing = m.Find("DrawLine", 0);  // tip -> wing 1
        EXPECT_EQ(100, wing->args[0]);
        EXPECT_TRUE(std::isfinite(wing->args[2]) && std::isfinite(wing->args[3]));
        EXPECT_LE(wing->args[2], 100.0) << w;  // behind the tip
        if (w <= 60) {
            EXPECT_NEAR(90.0, wing->args[2], 1e-9) << w;
        }
    }
}

// Which side's bit draws a piece of the outer wall of a 3-D slice.
TEST(GraphicsComposites, OuterWallPiecesFollowTheirBits) {
    struct Case {
        double a, b;
        int flags;
        int walls;
    };
    const Case cases[] = {
        {200, 300, 0x2, 1},                     // both cuts below the centre: the band between them
        {200, 300, 0x4, 0}, {90, 270, 0x4, 1},  // the finish cut's side, round to the left end
        {90, 270, 0x2, 0},  {0, 360, 0x2, 1},   // a full ring: the whole front band
        {30, 150, 0x6, 0},                      // wholly at the back
    };
    for (const Case& c : cases) {
        RecordingGraphicsManager m;
        m.Draw3DDoughnut(CQelPEllipse(CQelPPoint(100, 100), 60, 30), 0.0, 20, c.a, c.b, CQelPBrush(kRed),
                         CQelPBrush(CQelPColor(RGB(0, 128, 0))), CQelPBrush(kBlack), 0, c.flags);
        EXPECT_EQ(c.walls, m.Count("FillGeometry")) << c.a << ".." << c.b << " flags " << c.flags;
    }
}

}  // namespace

namespace {

const CQelPColor kBase(RGB(90, 120, 200));

CQelPColor Darker(CQelPColor clr, double ratio) {
    clr.MakeDarker(ratio);
    return clr;
}

CQelPColor Lighter(CQelPColor clr, double ratio) {
    clr.MakeLighter(ratio);
    return clr;
}

// Keeps the arcs of every complex geometry that is filled.
class SliceRecorder : public RecordingGraphicsManager {
public:
    struct Arc {
        CQelPPoint point;
        CQelPSize radius;
        BOOL clockwise, largeArc;
    };
    std::vector<std::vector<Arc>> filled;

    void FillGeometry(const CQelPGeometry& geometry, const CQelPBrush& brush) override {
        std::vector<Arc> arcs;
        if (const CQelPComplexGeometry* p = dynamic_cast<const CQelPComplexGeometry*>(&geometry)) {
            for (INT_PTR i = 0; i < p->GetSegments().GetSize(); i++) {
                if (const CQelPArcSegment* a = dynamic_cast<const CQelPArcSegment*>(p->GetSegments()[i]))
                    arcs.push_back({a->m_Point, a->m_Radius, a->m_bIsClockwise, a->m_bIsLargeArc});
            }
        }
        filled.push_back(arcs);
        RecordingGraphicsManager::FillGeometry(geometry, brush);
    }
};

}  // namespace

TEST(GraphicsComposites, BevelColoursAndTheBaseSideFill) {
    RecordingGraphicsManager m;
    CQelPColor light, dark;
    EXPECT_EQ(3.0, m.MakeBevelColors(kBase, light, dark));
    EXPECT_TRUE(dark == Darker(kBase, 0.1));
    CQelPColor expectedLight = kBase;
    expectedLight.SetLightness(0.97);
    EXPECT_TRUE(light == expectedLight);

    CQelPBrush bevel(kBase, CQelPBrush::GradientBevel, 0.7);
    CQelPRectangleGeometry whole(CQelPRect(0, 0, 40, 40)), face(CQelPRect(2, 2, 38, 38));
    m.FillSideGeometries(bevel, whole, face);
    ASSERT_EQ((std::vector<std::string>{"FillGeometry", "FillGeometry"}), m.Names());
    const auto* rim = m.Find("FillGeometry", 0);
    EXPECT_EQ(0, rim->args[0]);  // the whole figure first
    EXPECT_EQ((COLORREF)dark, rim->colors[0]);
    EXPECT_EQ(CQelPBrush::GradientDiagonalTopLeft, rim->types[0]);
    EXPECT_EQ(0.7, rim->opacities[0]);
    const auto* top = m.Find("FillGeometry", 1);
    EXPECT_EQ(2, top->args[0]);
    EXPECT_EQ((COLORREF)kBase, top->colors[0]);
    EXPECT_EQ(CQelPBrush::GradientTopBottom, top->types[0]);
    EXPECT_EQ(0.7, top->opacities[0]);
}

TEST(GraphicsComposites, QuadrangleFillsThenDrawsItsFourEdges) {
    const CQelPPoint p1(0, 0), p2(10, 0), p3(12, 8), p4(-2, 8);
    struct Case {
        CQelPBrush fill, line;
        std::vector<std::string> names;
    };
    const std::vector<std::string> all = {"FillGeometry", "DrawLine", "DrawLine", "DrawLine", "DrawLine"};
    const Case cases[] = {
        {CQelPBrush(kRed), CQelPBrush(kBlack), all},
        {CQelPBrush(), CQelPBrush(kBlack), {"DrawLine", "DrawLine", "DrawLine", "DrawLine"}},
        {CQelPBrush(kRed), CQelPBrush(), {"FillGeometry"}},
    };
    for (const Case& c : cases) {
        RecordingGraphicsManager m;
        m.DrawQuadrangle(p1, p2, p3, p4, c.fill, c.line, 3.0);
        EXPECT_EQ(c.names, m.Names());
        if (const auto* f = m.Find("FillGeometry")) {
            EXPECT_EQ((std::vector<double>{0, 0, 3}), f->args);  // from P1, three more corners
        }
        if (m.Count("DrawLine") == 4) {
            EXPECT_EQ((std::vector<double>{12, 8, -2, 8, 3}), m.Find("DrawLine", 2)->args);
            EXPECT_EQ((std::vector<double>{-2, 8, 0, 0, 3}), m.Find("DrawLine", 3)->args);
        }
    }
}

TEST(GraphicsComposites, BevelRingsStartInsideTheFaceAndTakeTheirShades) {
    RecordingGraphicsManager m;
    CQelPBrush brush(kBase, CQelPBrush::GradientBevel, 0.5);
    // 150 x 60 unrounded (n = 4); the edges truncate to 0, 150 and 60.
    m.DrawBeveledRectangle(CQelPRect(0.9, 0.9, 150.9, 60.9), brush, -1, FALSE);
    ASSERT_EQ(1 + 4 * 4, m.Count("FillRectangle"));
    const CQelPColor light = Lighter(kBase, 0.23), dark = Darker(kBase, 0.2);
    const auto* face = m.Find("FillRectangle", 0);
    EXPECT_EQ((std::vector<double>{4, 4, 146, 56}), face->args);
    EXPECT_EQ((COLORREF)dark, face->colors[0]);
    EXPECT_EQ(CQelPBrush::GradientTopBottom, face->types[0]);
    // The first ring, in the order top, bottom, left, right, one pixel outside the face.
    struct Strip {
        std::vector<double> rect;
        COLORREF clr;
        int type;
    };
    const Strip strips[] = {
        {{3, 3, 147, 4}, (COLORREF)Lighter(light, 0.23), 0},
        {{3, 56, 147, 57}, (COLORREF)Darker(dark, 0.1), 0},
        {{3, 4, 4, 56}, (COLORREF)Darker(dark, 1.0 / 15.0), CQelPBrush::GradientTopBottom},
        {{146, 4, 147, 56}, (COLORREF)Darker(dark, 1.0 / 15.0), CQelPBrush::GradientTopBottom},
    };
    for (int i = 0; i < 4; i++) {
        const auto* f = m.Find("FillRectangle", 1 + i);
        EXPECT_EQ(strips[i].rect, f->args) << i;
        EXPECT_EQ(strips[i].clr, f->colors[0]) << i;
        EXPECT_EQ(strips[i].type, f->types[0]) << i;
        EXPECT_EQ(0.5, f->opacities[0]) << i;
    }
    // The last ring reaches the rectangle.
    EXPECT_EQ((std::vector<double>{0, 59, 150, 60}), m.Find("FillRectangle", 14)->args);
    EXPECT_EQ((std::vector<double>{149, 1, 150, 59}), m.Find("FillRectangle", 16)->args);

    // The outline: the unrounded rectangle, one unit smaller on a Direct2D manager.
    for (int type : {1, 2}) {
        RecordingGraphicsManager o;
        o.SetType(type);
        o.DrawBeveledRectangle(CQelPRect(0.5, 0.5, 150.5, 60.5), brush, -1, TRUE);
        const auto* border = o.Find("DrawRectangle");
        ASSERT_TRUE(border != nullptr);
        const double less = type == 2 ? 1.0 : 0.0;
        EXPECT_EQ((std::vector<double>{0.5, 0.5, 150.5 - less, 60.5 - less, 1}), border->args) << type;
        EXPECT_EQ((COLORREF)Darker(dark, 0.2), border->colors[0]) << type;
        // Shrunk by one: the face starts at 1 + 3.
        EXPECT_EQ(4, o.Find("FillRectangle", 0)->args[0]) << type;
    }

    RecordingGraphicsManager none;
    none.DrawBeveledRectangle(CQelPRect(0, 0, 50, 50), CQelPBrush(), -1, TRUE);
    EXPECT_TRUE(none.calls.empty());
}

TEST(GraphicsComposites, SliceArcsRunByTheAnglesAndTheHoleArcReturns) {
    const CQelPEllipse e(CQelPPoint(100, 100), 50, 40);
    struct Case {
        double hole, a, b;
        BOOL clockwise, large;
    };
    const Case cases[] = {
        {0.0, 30, 90, FALSE, FALSE}, {0.0, 0, 200, FALSE, TRUE}, {0.5, 200, 0, TRUE, TRUE}, {0.5, 90, 30, TRUE, FALSE}};
    for (const Case& c : cases) {
        SliceRecorder m;
        m.DrawDoughnut(e, c.hole, c.a, c.b, CQelPBrush(kRed), CQelPBrush(kBlack), 0);
        ASSERT_EQ(1u, m.filled.size()) << c.a << " " << c.b;
        const auto& arcs = m.filled[0];
        ASSERT_EQ(c.hole > 0 ? 2u : 1u, arcs.size()) << c.a << " " << c.b;
        const double rb = c.b * 3.141592653589793 / 180.0;
        EXPECT_NEAR(100 + 50 * std::cos(rb), arcs[0].point.x, 1e-9);
        EXPECT_NEAR(100 - 40 * std::sin(rb), arcs[0].point.y, 1e-9);
        EXPECT_TRUE(arcs[0].radius == CQelPSize(50, 40));
        EXPECT_EQ(c.clockwise, arcs[0].clockwise) << c.a << " " << c.b;
        EXPECT_EQ(c.large, arcs[0].largeArc) << c.a << " " << c.b;
        const auto* f = m.Find("FillGeometry");
        const double ra = c.a * 3.141592653589793 / 180.0;
        if (c.hole > 0) {
            EXPECT_NEAR(100 + 25 * std::cos(ra), f->args[0], 1e-9);  // starts on the hole
            EXPECT_NEAR(100 - 20 * std::sin(ra), f->args[1], 1e-9);
            EXPECT_EQ(4, f->args[2]);
            EXPECT_TRUE(arcs[1].radius == CQelPSize(25, 20));
            EXPECT_NEAR(100 + 25 * std::cos(ra), arcs[1].point.x, 1e-9);
            EXPECT_EQ(!c.clockwise, arcs[1].clockwise);
            EXPECT_EQ(c.large, arcs[1].largeArc);
        } else {
            EXPECT_EQ(100, f->args[0]);  // starts at the centre
            EXPECT_EQ(100, f->args[1]);
            EXPECT_EQ(2, f->args[2]);
        }
    }
}

TEST(GraphicsComposites, BevelledDoughnutsFillARimAndASmallerFace) {
    const CQelPEllipse e(CQelPPoint(100, 100), 50, 40);
    CQelPBrush bevel(kBase, CQelPBrush::GradientBevel, 1.0);
    {
        RecordingGraphicsManager m;  // full ring
        m.DrawDoughnut(e, 0.5, 0, 360, bevel, CQelPBrush(kBlack), 0);
        EXPECT_EQ((std::vector<std::string>{"CombineGeometry", "CombineGeometry", "FillGeometry", "FillGeometry",
                                            "DrawEllipse", "DrawEllipse"}),
                  m.Names());
        EXPECT_EQ(RGN_XOR, m.Find("CombineGeometry", 0)->mode);
        EXPECT_EQ(RGN_AND, m.Find("CombineGeometry", 1)->mode);
        EXPECT_EQ(CQelPBrush::GradientDiagonalTopLeft, m.Find("FillGeometry", 0)->types[0]);
        EXPECT_EQ(CQelPBrush::GradientTopBottom, m.Find("FillGeometry", 1)->types[0]);
        EXPECT_EQ((std::vector<double>{100, 100, 25, 20, 1}), m.Find("DrawEllipse", 0)->args);  // the hole
        EXPECT_EQ((std::vector<double>{100, 100, 50, 40, 1}), m.Find("DrawEllipse", 1)->args);
    }
    {
        SliceRecorder m;  // slice: the face's outer radii are 4 % of the smaller radius less
        m.DrawPie(e, 0, 90, bevel, CQelPBrush(kBlack), 0);
        EXPECT_EQ((std::vector<std::string>{"FillGeometry", "FillGeometry", "DrawGeometry"}), m.Names());
        ASSERT_EQ(2u, m.filled.size());
        EXPECT_TRUE(m.filled[0][0].radius == CQelPSize(50, 40));
        EXPECT_TRUE(m.filled[1][0].radius == CQelPSize(50 - 1.6, 40 - 1.6));
        EXPECT_EQ(CQelPBrush::GradientDiagonalTopLeft, m.Find("FillGeometry", 0)->types[0]);
        EXPECT_TRUE(m.Find("FillGeometry", 1)->rectGradient == e.GetRect());
    }
    {
        RecordingGraphicsManager m;  // too small
        m.DrawDoughnut(CQelPEllipse(CQelPPoint(10, 10), 0.9, 30), 0.5, 0, 360, bevel, CQelPBrush(kBlack), 0);
        EXPECT_TRUE(m.calls.empty());
    }
}

TEST(GraphicsComposites, CheckedRadioButtonFillsAnInnerCircle) {
    RecordingGraphicsManager m;
    m.DrawRadioButton(CQelPRect(0, 5, 20, 35), TRUE, kBlack, CQelPBrush(kRed));
    EXPECT_EQ((std::vector<std::string>{"FillEllipse", "FillEllipse", "DrawEllipse"}), m.Names());
    EXPECT_EQ((std::vector<double>{10, 20, 10, 10}), m.Find("FillEllipse", 0)->args);
    EXPECT_EQ(RGB(255, 0, 0), m.Find("FillEllipse", 0)->colors[0]);
    // lw = 2, g = 4: the mark is the circle less 4 on every side.
    EXPECT_EQ((std::vector<double>{10, 20, 6, 6}), m.Find("FillEllipse", 1)->args);
    EXPECT_EQ(RGB(0, 0, 0), m.Find("FillEllipse", 1)->colors[0]);
    EXPECT_EQ((std::vector<double>{10, 20, 10, 10, 2}), m.Find("DrawEllipse")->args);

    RecordingGraphicsManager box;  // state 2 draws no mark
    box.DrawCheckBox(CQelPRect(0, 0, 20, 20), 2, kBlack, CQelPBrush());
    EXPECT_EQ((std::vector<std::string>{"DrawRectangle"}), box.Names());
}
