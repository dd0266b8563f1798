// The composite figures of the graphics manager, drawn on the recording
// manager of the test support.
#include <windows.h>

#include <cmath>
#include <gtest/gtest.h>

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
