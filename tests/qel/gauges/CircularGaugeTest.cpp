// The circular gauge: value and angle mapping both ways, points to values,
// embedding, colour themes, and its drawing (recorded calls, the image cache,
// pixels on the GDI manager).
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>
#include <string>
#include <vector>

#include "CQelPCircularGaugeImpl.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPSwitchImpl.h"
#include "CQelPTextGaugeImpl.h"
#include "CQelPVisualContainer.h"
#include "DibCanvas.h"
#include "RecordingGraphicsManager.h"

namespace {

const double kPi = 3.14159265358979323846;

// Opens the protected drawing state a test needs to see.
class TestCircular : public CQelPCircularGaugeImpl {
public:
    double LabelBand() const { return labelBand; }
    BOOL InSetValue() const { return inSetValue; }
    using CQelPCircularGaugeImpl::BuildShape;
};

// Whether a pixel of the colour lies on the column between the rows.
bool ColumnHas(const DibCanvas& c, int x, int y0, int y1, COLORREF clr) {
    for (int y = y0; y <= y1; y++)
        if (c.Pixel(x, y) == clr) return true;
    return false;
}

// Number of recorded calls of a name whose first brush has the colour.
int CountWithColor(const RecordingGraphicsManager& gm, const char* name, COLORREF clr) {
    int n = 0;
    for (const auto& c : gm.calls)
        if (c.name == name && !c.colors.empty() && c.colors[0] == clr) n++;
    return n;
}

// Draws both passes straight onto the recording manager (no image cache).
void DrawDirect(CQelPCircularGaugeImpl& g, RecordingGraphicsManager& gm) {
    g.SetDrawOption(0);
    g.OnDraw(&gm, g.GetRect(), 3);
}

}  // namespace

TEST(CircularGauge, ValueToAngleTable) {
    CQelPCircularGaugeImpl g;
    struct Case {
        double value;
        BOOL ok;
        double angle;
    } cases[] = {{0.0, TRUE, 225.0}, {50.0, TRUE, 90.0}, {100.0, TRUE, -45.0}, {-1.0, FALSE, 7.0}, {100.5, FALSE, 7.0}};
    for (const Case& c : cases) {
        double a = 7.0;
        EXPECT_EQ(c.ok, g.ValueToAngle(c.value, a)) << c.value;
        EXPECT_DOUBLE_EQ(c.angle, a) << c.value;
    }
    double a = 7.0;
    EXPECT_FALSE(g.ValueToAngle(50.0, a, 1));  // no scale 1
}

TEST(CircularGauge, AngleToValueInvertsAlongTheSweep) {
    CQelPCircularGaugeImpl g;  // 0..100 from 225 clockwise to -45
    struct Case {
        double angle;
        BOOL ok;
        double value;
    } cases[] = {
        {90.0, TRUE, 50.0}, {225.0, TRUE, 0.0},       {-45.0, TRUE, 100.0}, {315.0, TRUE, 100.0},
        {585.0, TRUE, 0.0}, {0.0, TRUE, 250.0 / 3.0}, {270.0, FALSE, 0.0},  {250.0, FALSE, 0.0},
    };
    for (const Case& c : cases) {
        double v = -7.0;
        EXPECT_EQ(c.ok, g.AngleToValue(c.angle, v)) << c.angle;
        if (c.ok) {
            EXPECT_NEAR(c.value, v, 1e-9) << c.angle;
            double back = 0.0;
            ASSERT_TRUE(g.ValueToAngle(v, back));
            EXPECT_NEAR(cos(c.angle * kPi / 180.0), cos(back * kPi / 180.0), 1e-9);
            EXPECT_NEAR(sin(c.angle * kPi / 180.0), sin(back * kPi / 180.0), 1e-9);
        }
    }
    // A counter-clockwise sweep maps the other way.
    g.SetTicksAreaAngles(0.0, 180.0);
    double v = 0.0;
    ASSERT_TRUE(g.AngleToValue(45.0, v));
    EXPECT_NEAR(25.0, v, 1e-9);
    EXPECT_FALSE(g.AngleToValue(270.0, v));
}

TEST(CircularGauge, ScaleWithoutExtentMapsNothing) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 200, 200));
    g.SetRange(40.0, 40.0);
    double a = 7.0, v = 7.0;
    EXPECT_FALSE(g.ValueToAngle(40.0, a));
    EXPECT_EQ(7.0, a);
    EXPECT_FALSE(g.AngleToValue(90.0, v));
    EXPECT_FALSE(g.HitTestValue(CQelPPoint(100, 20), v, 0, FALSE));
    EXPECT_EQ(7.0, v);

    // Nothing of the scale is drawn: no ticks, no labels, no pointer.
    RecordingGraphicsManager gm;
    DrawDirect(g, gm);
    EXPECT_EQ(0, gm.Count("DrawText"));
    EXPECT_EQ(0, gm.Count("DrawLine"));
}

TEST(CircularGauge, ClosedScaleAnglesAreReduced) {
    CQelPCircularGaugeImpl g;
    ASSERT_TRUE(g.SetClosedRange(0.0, 12.0, 450.0, TRUE, TRUE));
    EXPECT_DOUBLE_EQ(90.0, g.GetStartAngle());
    EXPECT_DOUBLE_EQ(-270.0, g.GetFinishAngle());
    EXPECT_TRUE(g.IsClosed());
    g.SetTicksAreaAngles(-30.0, 999.0);  // closed: the finish follows the start
    EXPECT_DOUBLE_EQ(330.0, g.GetStartAngle());
    EXPECT_DOUBLE_EQ(-30.0, g.GetFinishAngle());
    EXPECT_FALSE(g.SetClosedRange(0.0, 12.0, 90.0, TRUE, TRUE, 3));
}

TEST(CircularGauge, PointsMapToValuesAndTheGapSnaps) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 300, 200));  // square 50..250, centre (150, 100)
    struct Case {
        CQelPPoint pt;
        double value;
    } cases[] = {
        {CQelPPoint(150, 10), 50.0},              // straight up
        {CQelPPoint(150, 100), 250.0 / 3.0},      // the centre maps like straight right
        {CQelPPoint(240, 100), 250.0 / 3.0},      // straight right: angle 0
        {CQelPPoint(150, 190), 100.0},            // straight down: the gap's middle goes to the finish
        {CQelPPoint(150 - 30, 100 + 90), 0.0},    // in the gap, nearer the start
        {CQelPPoint(150 + 30, 100 + 90), 100.0},  // in the gap, nearer the finish
    };
    for (const Case& c : cases) {
        double v = -1.0;
        ASSERT_TRUE(g.HitTestValue(c.pt, v, 0, FALSE)) << c.pt.x << "," << c.pt.y;
        EXPECT_NEAR(c.value, v, 1e-9) << c.pt.x << "," << c.pt.y;
    }
    double v = 0.0;
    EXPECT_FALSE(g.HitTestValue(CQelPPoint(150, -5), v, 0, TRUE));  // outside the dial when tracking starts
    EXPECT_TRUE(g.HitTestValue(CQelPPoint(150, -5), v, 0, FALSE));
}

TEST(CircularGauge, PointerZeroStaysAndValueChangesKeepTheStaticImage) {
    TestCircular g;
    EXPECT_EQ(1, g.GetDataCount());
    EXPECT_FALSE(g.RemovePointer(0));
    EXPECT_EQ(1, g.AddPointer(CQelPCircularGaugePointer(), 0));
    EXPECT_EQ(-1, g.AddPointer(CQelPCircularGaugePointer(), 4));
    EXPECT_TRUE(g.RemovePointer(1));

    g.SetRect(CQelPRect(0, 0, 200, 200));
    RecordingGraphicsManager gm;
    g.OnDraw(&gm, g.GetRect(), 3);
    ASSERT_FALSE(g.GetImageCache().IsNull());
    EXPECT_FALSE(g.IsDirty());
    ASSERT_TRUE(g.SetValue(70.0, 0, 0, FALSE));
    EXPECT_FALSE(g.IsDirty());
    EXPECT_FALSE(g.GetImageCache().IsNull());
    g.SetDirty(TRUE);
    EXPECT_TRUE(g.GetImageCache().IsNull());
}

TEST(CircularGauge, SecondPaintTakesTheCacheAndTheDynamicPass) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(10, 20, 210, 220));
    RecordingGraphicsManager first;
    g.OnDraw(&first, g.GetRect(), 3);
    // The static part went to the off-screen manager: here only its image,
    // then the pointer and the cap.
    ASSERT_EQ(1, first.Count("DrawImage"));
    EXPECT_EQ(10.0, first.Find("DrawImage")->args[0]);
    EXPECT_EQ(20.0, first.Find("DrawImage")->args[1]);
    EXPECT_EQ(0, first.Count("DrawText"));
    const int nPointerLines = first.Count("DrawLine");
    EXPECT_EQ(3, nPointerLines);               // the needle's outline
    EXPECT_EQ(1, first.Count("FillEllipse"));  // the cap

    RecordingGraphicsManager second;
    g.OnDraw(&second, g.GetRect(), 3);
    EXPECT_EQ(1, second.Count("DrawImage"));
    ASSERT_EQ(nPointerLines, second.Count("DrawLine"));
    // The pointer keeps its length from the cache.
    for (int i = 0; i < nPointerLines; i++)
        EXPECT_EQ(first.Find("DrawLine", i)->args, second.Find("DrawLine", i)->args);
}

TEST(CircularGauge, PointerLengthIsTheSameWithAndWithoutTheStaticPart) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 200, 200));
    g.SetDrawOption(0);
    RecordingGraphicsManager both, dynamicOnly;
    g.OnDraw(&both, g.GetRect(), 3);
    g.OnDraw(&dynamicOnly, g.GetRect(), 2);
    const int n = dynamicOnly.Count("DrawLine");
    ASSERT_EQ(3, n);
    const int nBoth = both.Count("DrawLine");
    for (int i = 0; i < n; i++)
        EXPECT_EQ(both.Find("DrawLine", nBoth - n + i)->args, dynamicOnly.Find("DrawLine", i)->args);
}

TEST(CircularGauge, FrameOfSizeTwoHasNoInnerRing) {
    for (int nFrame : {2, 5}) {
        CQelPCircularGaugeImpl g;
        g.SetRect(CQelPRect(0, 0, 200, 200));
        g.SetFrameSize(nFrame);
        g.SetCapSize(0.0);
        RecordingGraphicsManager gm;
        gm.SetFeatures(0x8);
        DrawDirect(g, gm);
        const COLORREF fill = (COLORREF)g.GetColors().brFill.GetColor();
        const COLORREF frame = (COLORREF)g.GetColors().brFrame.GetColor();
        const COLORREF inverted = (COLORREF)g.GetColors().brFrameInverted.GetColor();
        const RecordingGraphicsManager::Call* disc = gm.Find("FillEllipse");
        ASSERT_NE(nullptr, disc);
        EXPECT_EQ(nFrame > 2 ? frame : fill, disc->colors[0]) << nFrame;
        EXPECT_EQ(nFrame > 2 ? 1 : 0, CountWithColor(gm, "FillEllipse", inverted)) << nFrame;
        EXPECT_EQ(1, CountWithColor(gm, "FillEllipse", fill)) << nFrame;  // the disc or the inner face
    }
}

TEST(CircularGauge, ClosedTwelveDrawsTwelveAndNotZero) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 300, 300));
    g.SetClosedRange(0.0, 12.0, 90.0, TRUE, TRUE);
    g.SetScaleStepAbs(1.0);
    g.SetScaleTickField(3.0);
    RecordingGraphicsManager gm;
    DrawDirect(g, gm);
    // Labels 3, 6, 9, 12 and the tick marks: 12 drawn, 0 skipped.
    EXPECT_EQ(4, gm.Count("DrawText"));
    EXPECT_EQ(12 + 3, gm.Count("DrawLine"));  // 12 ticks, the needle
    const RecordingGraphicsManager::Call* first = gm.Find("DrawLine");
    // The first tick drawn is 1 o'clock, not 12 at the start.
    const double ang = atan2(150.0 - first->args[1], first->args[0] - 150.0) * 180.0 / kPi;
    EXPECT_NEAR(60.0, ang, 1e-6);

    g.SetClosedRange(0.0, 12.0, 90.0, FALSE, TRUE);
    RecordingGraphicsManager gm2;
    DrawDirect(g, gm2);
    EXPECT_EQ(4, gm2.Count("DrawText"));  // now 0 instead of 12
}

TEST(CircularGauge, CapFromSizeAboveTwo) {
    struct Case {
        double cap;
        int ellipses;
    } cases[] = {{2.0, 0}, {2.5, 1}, {15.0, 1}};
    for (const Case& c : cases) {
        CQelPCircularGaugeImpl g;
        g.SetRect(CQelPRect(0, 0, 200, 200));
        g.SetCapSize(c.cap);
        RecordingGraphicsManager gm;
        gm.SetFeatures(0x8);
        g.SetDrawOption(0);
        g.OnDraw(&gm, g.GetRect(), 2);
        EXPECT_EQ(c.ellipses, gm.Count("FillEllipse")) << c.cap;
    }
}

TEST(CircularGauge, StepZeroDrawsNoTicksAndEnds) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 200, 200));
    g.SetScaleStepAbs(0.0);
    RecordingGraphicsManager gm;
    DrawDirect(g, gm);
    EXPECT_EQ(0, gm.Count("DrawText"));
    EXPECT_EQ(3, gm.Count("DrawLine"));  // the needle alone
    EXPECT_EQ(0.0, g.GetMaxLabelSize(&gm, 0));
}

TEST(CircularGauge, TicksAndLabelsOfTheDefaultScale) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 300, 300));
    RecordingGraphicsManager gm;
    DrawDirect(g, gm);
    EXPECT_EQ(11, gm.Count("DrawText"));      // 0, 10, ... 100
    EXPECT_EQ(21 + 3, gm.Count("DrawLine"));  // 21 ticks and the needle
    // A descending scale has no last tick: with major step 3 its 21st tick is minor.
    g.SetRange(100.0, 0.0);
    g.SetScaleTickField(3.0);
    RecordingGraphicsManager gm2;
    DrawDirect(g, gm2);
    EXPECT_EQ(7, gm2.Count("DrawText"));  // ticks 0, 3, ... 18
}

// Rotated labels are centred both ways and turned to their tick's angle less
// 90 degrees: 225, 198, ... -45 for the default scale's labels 0, 10, ... 100.
TEST(CircularGauge, RotatedLabelsTurnAlongTheirTicks) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 300, 300));
    g.SetRotateLabels(TRUE);
    RecordingGraphicsManager gm;
    DrawDirect(g, gm);
    ASSERT_EQ(11, gm.Count("DrawText"));
    for (int i = 0; i < 11; i++) {
        const RecordingGraphicsManager::Call* p = gm.Find("DrawText", i);
        EXPECT_NEAR(225.0 - 27.0 * i - 90.0, p->angle, 1e-9) << i;
        EXPECT_EQ(2, p->alignHorz) << i;
        EXPECT_EQ(2, p->alignVert) << i;
    }
    RecordingGraphicsManager upright;
    g.SetRotateLabels(FALSE);
    DrawDirect(g, upright);
    ASSERT_EQ(11, upright.Count("DrawText"));
    EXPECT_EQ(0.0, upright.Find("DrawText", 3)->angle);
}

TEST(CircularGauge, RangeOutsideTheScaleHasNoBand) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 200, 200));
    g.AddColoredRange(20.0, 60.0, CQelPBrush(CQelPColor(RGB(255, 0, 0))), CQelPBrush());
    g.AddColoredRange(80.0, 140.0, CQelPBrush(CQelPColor(RGB(0, 255, 0))), CQelPBrush());
    RecordingGraphicsManager gm;
    DrawDirect(g, gm);
    EXPECT_EQ(1, CountWithColor(gm, "FillGeometry", RGB(255, 0, 0)));
    EXPECT_EQ(0, CountWithColor(gm, "FillGeometry", RGB(0, 255, 0)));
}

TEST(CircularGauge, EmbeddedGaugeTakesADefaultSizeAndItsPlace) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 350, 200));
    EXPECT_NEAR(200.0 / 3.5, g.GetEmbeddedSize(NULL, NULL).width, 1e-9);

    CQelPCircularGaugeImpl* pSub = new CQelPCircularGaugeImpl;
    g.AddSubGauge(pSub, 2);  // no size: a third and a half of the dial's
    EXPECT_TRUE(pSub->IsSubGauge());
    EXPECT_EQ(0, pSub->GetDrawOption());
    EXPECT_EQ(-1.0, pSub->GetRect().left);
    EXPECT_TRUE(g.LayoutSubGauges(NULL));  // the new gauge is dirty
    const double d = 200.0 / 3.5;
    const CQelPRect r = pSub->GetRect();
    EXPECT_NEAR(d, r.Width(), 1e-9);
    // Bottom: halfway between the inner frame edge and the cap, on the centre line.
    const double f = 5.0, k = 15.0 / 2.0, cy = 100.0, y1 = 200.0;
    EXPECT_NEAR(175.0, (r.left + r.right) / 2.0, 1e-9);
    EXPECT_NEAR((y1 - f) - ((y1 - f) - cy - k) / 2.0, (r.top + r.bottom) / 2.0, 1e-9);
    // A new rectangle places it again.
    g.SetRect(CQelPRect(0, 0, 200, 200));
    EXPECT_EQ(-1.0, pSub->GetRect().left);
}

// Every position puts the box where its side's rule says, then moves it by
// the embedded gauge's offset point: 0 at the square's corner, 1..4 centred
// halfway between the inner frame edge (f = 4) and the cap (k = 10 / 2).
TEST(CircularGauge, EmbeddedGaugesTakeThePlaceOfTheirPositionPlusTheirOffset) {
    struct Case {
        int pos;
        double cx, cy;  // the centre of the box before the offset
    } cases[] = {{0, 20, 10}, {1, 100, 49.5}, {2, 100, 150.5}, {3, 49.5, 100}, {4, 150.5, 100}};
    for (const Case& c : cases) {
        CQelPCircularGaugeImpl g;
        g.SetRect(CQelPRect(0, 0, 200, 200));
        g.SetFrameSize(4);
        g.SetCapSize(10.0);
        CQelPCircularGaugeImpl* pSub = new CQelPCircularGaugeImpl;
        g.AddSubGauge(pSub, c.pos, CQelPSize(40, 20), CQelPPoint(3, -4));
        g.LayoutSubGauges(NULL);
        const CQelPRect r = pSub->GetRect();
        EXPECT_NEAR(c.cx - 20 + 3, r.left, 1e-9) << c.pos;
        EXPECT_NEAR(c.cy - 10 - 4, r.top, 1e-9) << c.pos;
        EXPECT_NEAR(40.0, r.Width(), 1e-9) << c.pos;
        EXPECT_NEAR(20.0, r.Height(), 1e-9) << c.pos;
    }
}

TEST(CircularGauge, EmptyRectangleDrawsNothing) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(10, 10, 10, 100));
    RecordingGraphicsManager gm;
    g.OnDraw(&gm, CQelPRect(0, 0, 100, 100), 3);
    EXPECT_TRUE(gm.calls.empty());
}

TEST(CircularGauge, ThemesAsTables) {
    struct Case {
        int theme;
        COLORREF pointer, frame1, frame2, fill;
    } cases[] = {
        {0, RGB(0, 191, 255), RGB(112, 128, 144), RGB(255, 255, 255), RGB(176, 196, 222)},
        {2, RGB(139, 69, 19), RGB(205, 133, 63), RGB(250, 250, 210), RGB(245, 222, 179)},
        {3, RGB(250, 235, 215), RGB(0, 0, 0), RGB(211, 211, 211), RGB(47, 79, 79)},
    };
    for (const Case& c : cases) {
        CQelPCircularGaugeColors colors(c.theme);
        EXPECT_EQ(c.pointer, (COLORREF)colors.brPointer.GetColor()) << c.theme;
        EXPECT_EQ(c.frame1, (COLORREF)colors.brFrame.GetColor()) << c.theme;
        EXPECT_EQ(c.frame2, (COLORREF)colors.brFrame.GetGradientColor()) << c.theme;
        EXPECT_EQ(3, colors.brFrame.GetGradientType()) << c.theme;
        EXPECT_EQ(c.fill, (COLORREF)colors.brFill.GetColor()) << c.theme;
        EXPECT_TRUE(colors.brScale.IsEmpty());
        EXPECT_FALSE(colors.fromVisualManager);
    }
    CQelPCircularGaugeColors colors(2);
    colors.brFrameInverted.SetColor(CQelPColor(RGB(1, 2, 3)));
    colors.SetTheme(9);  // unknown: only the inverted frame is emptied
    EXPECT_TRUE(colors.brFrameInverted.IsEmpty());
    EXPECT_EQ(RGB(139, 69, 19), (COLORREF)colors.brPointer.GetColor());
    colors.SetTheme(5);
    EXPECT_TRUE(colors.fromVisualManager);
}

TEST(CircularGauge, ThemeTwoOnGdiShowsItsColours) {
    CQelPCircularGaugeImpl g;
    g.SetColors(2);
    g.SetRect(CQelPRect(0, 0, 200, 200));
    g.SetCapSize(0.0);
    CQelPCircularGaugePointer bar(CQelPBrush(), CQelPBrush(), CQelPCircularGaugePointer::Bar, 0.0, 12.0);
    g.ModifyPointer(0, bar);
    ASSERT_TRUE(g.SetValue(50.0));  // straight up
    DibCanvas canvas(200, 200);
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gm.BeginDraw());
    g.OnDraw(&gm, g.GetRect(), 3);
    gm.EndDraw();
    EXPECT_EQ(RGB(139, 69, 19), canvas.Pixel(100, 60));              // the pointer, above the centre
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(1, 1));               // outside the dial
    EXPECT_TRUE(ColumnHas(canvas, 100, 0, 4, RGB(184, 134, 11)));    // the frame outline at the top
    EXPECT_FALSE(ColumnHas(canvas, 100, 0, 4, RGB(176, 196, 222)));  // not theme 0's
}

TEST(CircularGauge, VisualManagerColoursFollowAChangeOfLook) {
    CQelPCircularGaugeImpl g;
    g.SetColors(5);
    CQelPCircularGaugeColors fromLook = g.GetColors();
    ASSERT_TRUE(fromLook.fromVisualManager);
    CQelPCircularGaugeColors changed = fromLook;
    changed.brPointer.SetColor(CQelPColor(RGB(1, 2, 3)));
    g.SetColors(changed);
    g.OnChangeVisualManager();
    EXPECT_TRUE(g.GetColors().brPointer.IsEqual(fromLook.brPointer));
    // A built-in theme stays when the look changes.
    g.SetColors(2);
    g.OnChangeVisualManager();
    EXPECT_EQ(RGB(139, 69, 19), (COLORREF)g.GetColors().brPointer.GetColor());
}

// Embedded gauges follow their dial's owner window, scroll offset and dirt;
// removing them all deletes only those the dial was to destroy.
TEST(CircularGauge, SubGaugesFollowTheirDialAndOnlyAutoDestroyedOnesAreDeleted) {
    CWnd owner;
    CQelPTextGaugeImpl kept(L"kept", CQelPColor(RGB(0, 0, 0)));
    {
        CQelPCircularGaugeImpl g;
        g.SetRect(CQelPRect(0, 0, 200, 200));
        g.AddSubGauge(&kept, 1, CQelPSize(40, 20), CQelPPoint(), FALSE);
        g.AddSubGauge(new CQelPTextGaugeImpl(L"owned", CQelPColor(RGB(0, 0, 0))), 2, CQelPSize(40, 20));
        ASSERT_EQ(2, g.GetSubGaugesCount());
        g.SetOwner(&owner);
        EXPECT_EQ(&owner, kept.GetOwner());
        g.SetScrollOffset(CQelPPoint(3, 4));
        const CQelPPoint& offset = static_cast<const CQelPBaseVisualObject&>(kept).GetScrollOffset();
        EXPECT_EQ(3.0, offset.x);
        EXPECT_EQ(4.0, offset.y);
        kept.SetDirty(FALSE);
        g.SetDirty(TRUE);
        EXPECT_TRUE(kept.IsDirty());
        g.RemoveAllSubGauges();
        EXPECT_EQ(0, g.GetSubGaugesCount());
    }
    // Still alive: neither the removal nor the dial's destructor deleted it.
    EXPECT_EQ(CString(L"kept"), kept.GetGaugeText());
    kept.SetOwner(NULL);
}

// ModifyPointer takes the shape fields and only the brushes that are set.
TEST(CircularGauge, ModifyPointerKeepsTheBrushesLeftEmpty) {
    CQelPCircularGaugeImpl g;
    ASSERT_TRUE(g.ModifyPointer(
        0, CQelPCircularGaugePointer(CQelPBrush(CQelPColor(RGB(200, 0, 0))), CQelPBrush(CQelPColor(RGB(0, 0, 200))))));
    ASSERT_TRUE(g.ModifyPointer(0, CQelPCircularGaugePointer(CQelPBrush(), CQelPBrush(CQelPColor(RGB(0, 200, 0))),
                                                             CQelPCircularGaugePointer::Arrow, 0.5, 3.0, TRUE)));
    const CQelPCircularGaugePointer* p = DYNAMIC_DOWNCAST(CQelPCircularGaugePointer, g.GetData(0));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(RGB(200, 0, 0), (COLORREF)p->brFill.GetColor());
    EXPECT_EQ(RGB(0, 200, 0), (COLORREF)p->brOutline.GetColor());
    EXPECT_EQ(CQelPCircularGaugePointer::Arrow, p->style);
    EXPECT_EQ(0.5, p->size);
    EXPECT_EQ(3.0, p->width);
    EXPECT_TRUE(p->extraLen);
    EXPECT_FALSE(g.ModifyPointer(1, CQelPCircularGaugePointer()));
}

// Pointer shapes at 50 on the default scale (straight up from the centre
// (100, 100)), radius 80: the default length reaches the minor ticks,
// 80 - (5 + 5) = 70, so the tip is at (100, 30); perp points left.
TEST(CircularGauge, PointerShapesByStyle) {
    struct Case {
        int style;
        double width;
        BOOL extraLen;
        std::vector<CQelPPoint> points;
    } cases[] = {
        {0, 0.0, FALSE, {{95.5, 100}, {104.5, 100}, {100, 30}}},
        {1, 0.0, FALSE, {{97.5, 100}, {102.5, 100}, {102.5, 30}, {97.5, 30}}},
        {1, 1.0, FALSE, {{100, 100}, {100, 30}}},  // narrower than two pixels: a line
        {2, 0.0, FALSE, {{97.5, 100}, {102.5, 100}, {102.5, 40}, {100, 30}, {97.5, 40}}},
        {3, 0.0, FALSE, {{97.5, 100}, {102.5, 100}, {102.5, 40}, {105, 40}, {100, 30}, {95, 40}, {97.5, 40}}},
        {4, 0.0, FALSE, {{100, 35}, {95, 25}, {105, 25}}},
        {5, 0.0, FALSE, {{105, 35}, {95, 35}, {95, 25}, {105, 25}}},
        {6, 0.0, FALSE, {{100, 32}, {5, 5}}},
        {7, 0.0, FALSE, {{100, 35}, {105, 30}, {100, 25}, {95, 30}}},
        // A tail of 1.5 x the cap size 15 behind the centre.
        {0, 0.0, TRUE, {{95.5, 122.5}, {104.5, 122.5}, {100, 30}}},
    };
    for (const Case& c : cases) {
        CQelPCircularGaugeImpl g;
        g.SetRect(CQelPRect(0, 0, 200, 200));
        ASSERT_TRUE(g.SetValue(50.0));
        ASSERT_TRUE(g.ModifyPointer(
            0, CQelPCircularGaugePointer(CQelPBrush(), CQelPBrush(), c.style, 0.0, c.width, c.extraLen)));
        CQelPPointsArray pts;
        g.CreatePointerPoints(80.0, pts, 0, FALSE);
        ASSERT_EQ((INT_PTR)c.points.size(), pts.GetSize()) << "style " << c.style << " width " << c.width;
        for (INT_PTR i = 0; i < pts.GetSize(); i++) {
            EXPECT_NEAR(c.points[i].x, pts[i].x, 1e-9) << "style " << c.style << " point " << i;
            EXPECT_NEAR(c.points[i].y, pts[i].y, 1e-9) << "style " << c.style << " point " << i;
        }
    }
}

// In a scrolled container an embedded text indicator moves with its dial: it
// is drawn where it stood less the scroll offset, on the dial's face.
TEST(CircularGauge, AnEmbeddedTextMovesWithItsScrolledDial) {
    CQelPVisualContainer container;
    container.SetRect(CQelPRect(0, 0, 300, 300));
    container.EnableScrollBars(TRUE);
    CQelPCircularGaugeImpl* dial = new CQelPCircularGaugeImpl;
    dial->SetRect(CQelPRect(0, 0, 200, 200));
    container.Add(dial);
    CQelPCircularGaugeImpl* below = new CQelPCircularGaugeImpl;  // far below: the content gets its height
    below->SetRect(CQelPRect(0, 800, 100, 900));
    container.Add(below);
    CQelPTextGaugeImpl* text = new CQelPTextGaugeImpl(L"42", CQelPColor(RGB(0, 0, 0)));
    text->SetFillBrush(CQelPBrush(CQelPColor(RGB(1, 2, 3))));
    dial->AddSubGauge(text, 2, CQelPSize(40, 20));
    container.AdjustLayout(FALSE);

    auto textBox = [&]() {
        RecordingGraphicsManager gm;
        gm.BeginDraw();
        container.OnDraw(&gm, CQelPRect(0, 0, 300, 300));
        gm.EndDraw();
        for (const RecordingGraphicsManager::Call& c : gm.calls)
            if (c.name == "FillRectangle" && !c.colors.empty() && c.colors[0] == RGB(1, 2, 3)) return c.args;
        return std::vector<double>();
    };
    const std::vector<double> before = textBox();
    ASSERT_EQ(4u, before.size());
    container.GetVertScrollBar().Step(TRUE);
    const double o = container.GetScrollOffset().y;
    ASSERT_GT(o, 0.0);
    const std::vector<double> after = textBox();
    ASSERT_EQ(4u, after.size());
    EXPECT_EQ(before[0], after[0]);
    EXPECT_NEAR(before[1] - o, after[1], 1e-9);
    EXPECT_NEAR(before[3] - o, after[3], 1e-9);

    // One embedded while the container is scrolled takes the dial's offset.
    text->SetFillBrush(CQelPBrush(CQelPColor(RGB(9, 9, 9))));
    CQelPTextGaugeImpl* late = new CQelPTextGaugeImpl(L"7", CQelPColor(RGB(0, 0, 0)));
    late->SetFillBrush(CQelPBrush(CQelPColor(RGB(1, 2, 3))));
    dial->AddSubGauge(late, 1, CQelPSize(40, 20));
    const std::vector<double> scrolled = textBox();
    container.GetVertScrollBar().Step(FALSE);
    ASSERT_EQ(0.0, container.GetScrollOffset().y);
    const std::vector<double> unscrolled = textBox();
    ASSERT_EQ(4u, scrolled.size());
    ASSERT_EQ(4u, unscrolled.size());
    EXPECT_NEAR(unscrolled[1] - o, scrolled[1], 1e-9);
}

// An embedded switch is drawn at its place less the scroll offset it shares
// with its dial.
TEST(CircularGauge, AnEmbeddedSwitchIsDrawnLessTheScrollOffset) {
    CQelPCircularGaugeImpl dial;
    dial.SetRect(CQelPRect(0, 0, 200, 200));
    CQelPSwitchImpl* sw = new CQelPSwitchImpl;
    dial.AddSubGauge(sw, 2, CQelPSize(60, 20));
    dial.SetScrollOffset(CQelPPoint(0, 30));
    dial.LayoutSubGauges(NULL);
    const CQelPRect r = sw->GetRect();
    RecordingGraphicsManager gm;
    sw->OnDraw(&gm, r, 2);
    const RecordingGraphicsManager::Call* p = gm.Find("FillRectangle");
    ASSERT_NE(nullptr, p);
    // Style 0: the first fill is the track R, the rectangle shrunk by 0.5.
    EXPECT_EQ(std::vector<double>({r.left + 0.5, r.top - 30 + 0.5, r.right - 0.5, r.bottom - 30 - 0.5}), p->args);
}

// The shape-area frame of a sector: whether its outline gets the line to the
// apex is decided by the scales' sweep widened by the cap and half the frame,
// for the outer outline as for the inner one. The outer outline once decided
// by its sweep widened by the frame as well, so a sector of about 150 degrees
// lost its apex line on the outside only. The outer arc still takes the long
// way round once its own sweep passes 180 degrees.
TEST(CircularGauge, ShapeOutlinesAgreeOnTheApexLine) {
    // R 100, cap 10, frame 20: each end widens by 20 / 100 radians (11.46
    // degrees); the outer outline by a further 20 / 100 radians each end.
    struct Case {
        double start, finish;
        bool apex;        // sweep + 22.9 below 175
        bool outerLarge;  // sweep + 45.8 of 180 or more
    } cases[] = {{162.5, 17.5, true, true}, {130.0, 50.0, true, false}, {180.0, 0.0, false, true}};
    for (const Case& c : cases) {
        TestCircular g;
        g.SetCapSize(10);
        g.SetFrameSize(20);
        g.SetTicksAreaAngles(c.start, c.finish);
        for (BOOL bOuter : {FALSE, TRUE}) {
            CQelPComplexGeometry shape;
            g.BuildShape(shape, CQelPPoint(200, 200), 100, bOuter);
            const int nSegments = (int)shape.GetSegments().GetSize();
            EXPECT_EQ(c.apex ? 2 : 1, nSegments) << c.start << " outer " << bOuter;
            ASSERT_GE(nSegments, 1);
            const CQelPArcSegment* arc = DYNAMIC_DOWNCAST(CQelPArcSegment, shape.GetSegments()[0]);
            ASSERT_NE(nullptr, arc);
            EXPECT_EQ(bOuter ? c.outerLarge : !c.apex, arc->m_bIsLargeArc != FALSE) << c.start << " outer " << bOuter;
        }
    }
}

namespace {
// A text indicator that notes the rectangle each dynamic pass hands it.
class PassRectText : public CQelPTextGaugeImpl {
public:
    PassRectText() : CQelPTextGaugeImpl(L"7", CQelPColor(RGB(0, 0, 0))) {}
    void OnDraw(CQelPGraphicsManager* pGM, const CQelPRect& rectClip, DWORD dwFlags) override {
        if (dwFlags == 0x2) dynamicRects.push_back(rectClip);
        CQelPTextGaugeImpl::OnDraw(pGM, rectClip, dwFlags);
    }
    std::vector<CQelPRect> dynamicRects;
};
}  // namespace

// In the dynamic pass each embedded gauge gets its own rectangle less the
// dial's scroll offset; it got the paint's clip before, so a date box that
// picks its digits by that rectangle drew the wrong ones.
TEST(CircularGauge, EmbeddedGaugesGetTheirOwnShiftedRectangleInTheDynamicPass) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 200, 200));
    PassRectText* pSub = new PassRectText;
    g.AddSubGauge(pSub, 2, CQelPSize(40, 20));
    g.SetScrollOffset(CQelPPoint(5, 30));
    RecordingGraphicsManager gm;
    g.SetDrawOption(0);
    g.OnDraw(&gm, CQelPRect(0, 0, 500, 500), 3);
    ASSERT_EQ(1u, pSub->dynamicRects.size());
    const CQelPRect own = pSub->GetRect();
    ASSERT_FALSE(own.IsRectEmpty());
    const CQelPRect& got = pSub->dynamicRects[0];
    EXPECT_NEAR(own.left - 5, got.left, 1e-9);
    EXPECT_NEAR(own.top - 30, got.top, 1e-9);
    EXPECT_NEAR(own.right - 5, got.right, 1e-9);
    EXPECT_NEAR(own.bottom - 30, got.bottom, 1e-9);
}
