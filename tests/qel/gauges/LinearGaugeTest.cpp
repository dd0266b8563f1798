// The linear gauge: default sizes, tick walks (major ticks, descending
// scales, the precision factor), pointer shapes, value mapping, the image
// cache and its colours on the GDI manager.
#include <windows.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPGraphicsManagerGDI.h"
#include "CQelPLinearGaugeImpl.h"
#include "DibCanvas.h"
#include "RecordingGraphicsManager.h"

namespace {

// Records every tick (value, major) and every label value drawn.
class TickRecorder : public CQelPLinearGaugeImpl {
public:
    struct Tick {
        double value;
        BOOL major;
    };
    void DrawTickMark(CQelPGraphicsManager* pGM, const CQelPPoint& ptFrom, const CQelPPoint& ptTo, int nStyle,
                      BOOL bMajor, double dblValue, int nScale, const CQelPBrush& brFill,
                      const CQelPBrush& brOutline) override {
        ticks.push_back({dblValue, bMajor});
    }
    void OnDrawTickMarkTextLabel(CQelPGraphicsManager*, const CQelPTextFormat&, const CQelPRect&, const CString&,
                                 double dblValue, int, const CQelPBrush&) override {
        labels.push_back(dblValue);
    }
    std::vector<Tick> ticks;
    std::vector<double> labels;
};

void Draw(CQelPLinearGaugeImpl& g, CQelPGraphicsManager& gm, DWORD flags = 3) {
    g.SetDrawOption(0);
    g.OnDraw(&gm, g.GetRect(), flags);
}

}  // namespace

TEST(LinearGauge, DefaultSizeAndConstruction) {
    CQelPLinearGaugeImpl g;
    EXPECT_EQ(100.0, g.GetDefaultSize().width);
    EXPECT_EQ(20.0, g.GetDefaultSize().height);
    g.SetVerticalOrientation(TRUE);
    EXPECT_EQ(20.0, g.GetDefaultSize().width);
    EXPECT_EQ(100.0, g.GetDefaultSize().height);
    EXPECT_EQ(2, g.GetFrameSize());
    EXPECT_EQ(1, g.GetDrawOption());
    EXPECT_EQ(1, g.GetScalesCount());
    EXPECT_EQ(0, g.GetDataCount());
    EXPECT_EQ(0, g.AddPointer(CQelPLinearGaugePointer()));
    EXPECT_EQ(-1, g.AddPointer(CQelPLinearGaugePointer(), 3));
}

// A linear pointer names no scale (-1) until a gauge adds it on one; it
// named scale 0 before.
TEST(LinearGauge, APointerHasNoScaleUntilAdded) {
    const CQelPLinearGaugePointer made(CQelPBrush(), CQelPBrush(), 1, 0.5, 2.0, 1);
    EXPECT_EQ(-1, made.scaleIndex);
    EXPECT_EQ(-1, CQelPLinearGaugePointer().scaleIndex);
    CQelPLinearGaugeImpl g;
    ASSERT_EQ(1, g.AddScale());
    ASSERT_EQ(0, g.AddPointer(made, 1));
    const CQelPGaugeDataObject* p = DYNAMIC_DOWNCAST(CQelPGaugeDataObject, g.GetData(0));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(1, p->scaleIndex);
}

TEST(LinearGauge, MajorTicksOfAscendingAndDescendingScales) {
    struct Case {
        double start, finish, majorStep;
        int ticks;
        std::vector<double> labels;
    } cases[] = {
        {0, 100, 2, 21, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {0, 100, 0, 21, {0, 100}},
        {0, 100, 3, 21, {0, 15, 30, 45, 60, 75, 90, 100}},  // the last tick is major
        {100, 0, 3, 21, {100, 85, 70, 55, 40, 25, 10}},     // a descending scale has no last tick
    };
    for (const Case& c : cases) {
        TickRecorder g;
        g.SetRect(CQelPRect(0, 0, 400, 60));
        g.SetRange(c.start, c.finish);
        g.SetScaleTickField(c.majorStep);
        RecordingGraphicsManager gm;
        Draw(g, gm);
        EXPECT_EQ((size_t)c.ticks, g.ticks.size()) << c.start << ".." << c.finish << " / " << c.majorStep;
        EXPECT_EQ(c.labels, g.labels) << c.start << ".." << c.finish << " / " << c.majorStep;
    }
}

TEST(LinearGauge, PrecisionFactorKeepsSmallStepsExact) {
    TickRecorder g;
    g.SetRect(CQelPRect(0, 0, 400, 60));
    g.SetRange(0.0, 0.1);
    g.SetScaleStepAbs(0.01);
    EXPECT_EQ(100.0, g.GetPrecisionFactor(0));
    RecordingGraphicsManager gm;
    Draw(g, gm);
    ASSERT_EQ(11u, g.ticks.size());
    EXPECT_EQ(0.07, g.ticks[7].value);  // 7 / 100, not 7 x 0.01
    EXPECT_EQ(0.1, g.ticks[10].value);

    g.SetScaleStepAbs(0.0);  // no ticks, no labels, and the walk ends
    EXPECT_EQ(1.0, g.GetPrecisionFactor(0));
    g.ticks.clear();
    g.labels.clear();
    RecordingGraphicsManager gm2;
    Draw(g, gm2);
    EXPECT_TRUE(g.ticks.empty());
    EXPECT_TRUE(g.labels.empty());
}

TEST(LinearGauge, PointerShapes) {
    CQelPLinearGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 200, 40));
    // Size 0.5, position 1, major 10, minor 5: D = 10, t = 5, moved by 2.5 across.
    ASSERT_EQ(0, g.AddPointer(CQelPLinearGaugePointer(CQelPBrush(), CQelPBrush(), 0, 0.5, 0.0, 1)));
    ASSERT_TRUE(g.SetValue(50.0));
    CQelPPoint base;
    ASSERT_TRUE(g.ValueToPoint(50.0, base));
    CQelPPointsArray pts;
    g.GetPointerShape(0, pts, FALSE);
    ASSERT_EQ(3, pts.GetSize());
    EXPECT_DOUBLE_EQ(base.x + 2.5, pts[0].x);  // half width t/2
    EXPECT_DOUBLE_EQ(base.y + 2.5, pts[0].y);
    EXPECT_DOUBLE_EQ(base.y + 2.5 + 5.0, pts[2].y);
    // Style 1 of width 0 is a square of side t; a new pointer stands at the start.
    ASSERT_EQ(1, g.AddPointer(CQelPLinearGaugePointer(CQelPBrush(), CQelPBrush(), 1, 0.0, 0.0, 0)));
    CQelPPoint start;
    ASSERT_TRUE(g.ValueToPoint(0.0, start));
    g.GetPointerShape(1, pts, FALSE);
    ASSERT_EQ(4, pts.GetSize());
    EXPECT_DOUBLE_EQ(10.0, pts[0].x - pts[1].x);
    EXPECT_DOUBLE_EQ(10.0, pts[0].y - pts[2].y);
    EXPECT_DOUBLE_EQ(start.x - 5.0, pts[1].x);
    g.GetPointerShape(1, pts, TRUE);  // the shadow moves by two pixels
    EXPECT_DOUBLE_EQ(start.x - 5.0 + 2.0, pts[1].x);
    EXPECT_DOUBLE_EQ(start.y + 2.0, pts[2].y);
}

TEST(LinearGauge, ValueMappingBothWays) {
    CQelPLinearGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 200, 40));
    CQelPPoint p0, p100, p50;
    ASSERT_TRUE(g.ValueToPoint(0.0, p0));
    ASSERT_TRUE(g.ValueToPoint(100.0, p100));
    ASSERT_TRUE(g.ValueToPoint(50.0, p50));
    EXPECT_DOUBLE_EQ((p0.x + p100.x) / 2.0, p50.x);
    EXPECT_FALSE(g.ValueToPoint(101.0, p50));
    double v = 0.0;
    ASSERT_TRUE(g.HitTestValue(CQelPPoint(p50.x, p50.y + 1), v, 0, TRUE));
    EXPECT_NEAR(50.0, v, 1e-9);
    EXPECT_FALSE(g.HitTestValue(CQelPPoint(0.5, 20), v, 0, TRUE));

    g.SetVerticalOrientation(TRUE);
    g.SetRect(CQelPRect(0, 0, 40, 200));
    ASSERT_TRUE(g.ValueToPoint(0.0, p0));
    ASSERT_TRUE(g.ValueToPoint(100.0, p100));
    EXPECT_GT(p0.y, p100.y);  // values grow upward
    g.SetRange(5.0, 5.0);
    EXPECT_FALSE(g.ValueToPoint(5.0, p0));
}

TEST(LinearGauge, CacheSurvivesValuesNotDirt) {
    CQelPLinearGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 200, 40));
    g.AddPointer(CQelPLinearGaugePointer());
    RecordingGraphicsManager gm;
    g.OnDraw(&gm, g.GetRect(), 3);
    ASSERT_FALSE(g.GetImageCache().IsNull());
    EXPECT_EQ(1, gm.Count("DrawImage"));
    ASSERT_TRUE(g.SetValue(40.0));
    EXPECT_FALSE(g.GetImageCache().IsNull());
    RecordingGraphicsManager again;
    g.OnDraw(&again, g.GetRect(), 3);
    EXPECT_EQ(1, again.Count("DrawImage"));
    EXPECT_EQ(0, again.Count("FillRectangle"));  // the frame came from the cache
    g.SetDirty(TRUE);
    EXPECT_TRUE(g.GetImageCache().IsNull());
}

TEST(LinearGauge, ColourStyles) {
    CQelPLinearGaugeColors c(2);
    EXPECT_EQ(RGB(139, 69, 19), (COLORREF)c.brPointer.GetColor());
    EXPECT_EQ(RGB(205, 133, 63), (COLORREF)c.brFrame.GetColor());
    EXPECT_EQ(12, c.brTickMark.GetGradientType());
    EXPECT_TRUE(c.brScale.IsEmpty());
    c.fromVisualManager = TRUE;
    c.SetColors(7);  // unknown: the flag goes, the brushes stay
    EXPECT_FALSE(c.fromVisualManager);
    EXPECT_EQ(RGB(139, 69, 19), (COLORREF)c.brPointer.GetColor());
}

TEST(LinearGauge, StyleTwoOnGdiShowsItsColours) {
    CQelPLinearGaugeImpl g;
    g.SetColors(2);
    g.SetRect(CQelPRect(0, 0, 200, 40));
    g.SetScaleTickMarkSize(20.0, TRUE);  // a long pointer
    g.AddPointer(CQelPLinearGaugePointer(CQelPBrush(), CQelPBrush(), 1, 0.0, 10.0));
    ASSERT_TRUE(g.SetValue(50.0));
    DibCanvas canvas(200, 40);
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gm.BeginDraw());
    g.SetDrawOption(0);
    g.OnDraw(&gm, g.GetRect(), 3);
    gm.EndDraw();
    CQelPPoint pt;
    ASSERT_TRUE(g.ValueToPoint(50.0, pt));
    EXPECT_EQ(RGB(139, 69, 19), canvas.Pixel((int)pt.x + 2, (int)pt.y + 10));  // inside the pointer
    int nOutline = 0;
    for (int x = 0; x < 200; x++) nOutline += canvas.Pixel(x, 1) == RGB(184, 134, 11);
    EXPECT_GT(nOutline, 150);  // the frame outline along the top
}

TEST(LinearGauge, VisualManagerColoursFollowAChangeOfLook) {
    CQelPLinearGaugeImpl g;
    g.SetColors(5);
    CQelPLinearGaugeColors fromLook = g.GetColors();
    ASSERT_TRUE(fromLook.fromVisualManager);
    CQelPLinearGaugeColors changed = fromLook;
    changed.brText.SetColor(CQelPColor(RGB(1, 2, 3)));
    g.SetColors(changed);
    g.OnChangeVisualManager();
    EXPECT_TRUE(g.GetColors().brText.IsEqual(fromLook.brText));
}

// A major tick 20 long: a triangle (style 1) is wide at its start and
// pointed at its end, a reversed triangle (4) the other way round, a box (2)
// wide along its whole length; the same across a vertical gauge.
TEST(LinearGauge, TickMarkShapesPointTheirWay) {
    struct Case {
        BOOL vertical;
        int style;
        POINT nearStart, nearEnd;
        BOOL startFilled, endFilled;
    } cases[] = {
        {FALSE, 1, {48, 12}, {48, 28}, TRUE, FALSE}, {FALSE, 2, {48, 12}, {48, 28}, TRUE, TRUE},
        {FALSE, 4, {48, 12}, {48, 28}, FALSE, TRUE}, {TRUE, 1, {12, 48}, {28, 48}, TRUE, FALSE},
        {TRUE, 2, {12, 48}, {28, 48}, TRUE, TRUE},   {TRUE, 4, {12, 48}, {28, 48}, FALSE, TRUE},
    };
    const COLORREF red = RGB(220, 0, 0);
    for (const Case& c : cases) {
        CQelPLinearGaugeImpl g;
        g.SetVerticalOrientation(c.vertical);
        g.SetScaleTickMarkSize(20.0, TRUE);
        DibCanvas canvas(100, 100);
        CQelPGraphicsManagerGDI gm(NULL, FALSE);
        gm.BindDC(&canvas.cdc(), FALSE);
        ASSERT_TRUE(gm.BeginDraw());
        const CQelPPoint from = c.vertical ? CQelPPoint(10, 50) : CQelPPoint(50, 10);
        const CQelPPoint to = c.vertical ? CQelPPoint(30, 50) : CQelPPoint(50, 30);
        g.DrawTickMark(&gm, from, to, c.style, TRUE, 50.0, 0, CQelPBrush(CQelPColor(red)),
                       CQelPBrush(CQelPColor(RGB(0, 0, 220))));
        gm.EndDraw();
        EXPECT_EQ(c.startFilled ? red : RGB(255, 255, 255), canvas.Pixel(c.nearStart.x, c.nearStart.y))
            << (c.vertical ? "vertical" : "horizontal") << " style " << c.style;
        EXPECT_EQ(c.endFilled ? red : RGB(255, 255, 255), canvas.Pixel(c.nearEnd.x, c.nearEnd.y))
            << (c.vertical ? "vertical" : "horizontal") << " style " << c.style;
    }
}

// A tick's fill comes from the coloured range holding its value, else from
// the scale, else from the colour set (style 3: dark grey).
TEST(LinearGauge, ATickTakesItsRangesBrushThenTheScalesThenTheSets) {
    struct Case {
        BOOL range;
        BOOL scaleBrush;
        COLORREF expected;
    } cases[] = {
        {TRUE, TRUE, RGB(0, 160, 0)},
        {FALSE, TRUE, RGB(220, 0, 0)},
        {FALSE, FALSE, RGB(169, 169, 169)},
    };
    for (const Case& c : cases) {
        CQelPLinearGaugeImpl g;
        g.SetColors(3);
        g.SetScaleTickMarkSize(20.0, TRUE);
        if (c.range)
            g.AddColoredRange(40.0, 60.0, CQelPBrush(), CQelPBrush(), 0, 0.0, 0.0, 0.0, CQelPBrush(), CQelPBrush(),
                              CQelPBrush(CQelPColor(RGB(0, 160, 0))));
        DibCanvas canvas(100, 100);
        CQelPGraphicsManagerGDI gm(NULL, FALSE);
        gm.BindDC(&canvas.cdc(), FALSE);
        ASSERT_TRUE(gm.BeginDraw());
        g.DrawTickMark(&gm, CQelPPoint(50, 10), CQelPPoint(50, 30), 2, TRUE, 50.0, 0,
                       c.scaleBrush ? CQelPBrush(CQelPColor(RGB(220, 0, 0))) : CQelPBrush(), CQelPBrush());
        gm.EndDraw();
        EXPECT_EQ(c.expected, canvas.Pixel(50, 20)) << c.range << c.scaleBrush;
    }
}
