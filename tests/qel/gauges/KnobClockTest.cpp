// The knob (pointer shapes, themes, the rotate gesture) and the analog clock
// (hands from the time, its timer, the date box).
#include <windows.h>

#include <algorithm>
#include <gtest/gtest.h>
#include <math.h>
#include <oleacc.h>
#include <vector>

#include "CQelPAnalogClock.h"
#include "CQelPGraphicsManagerGDI.h"
#include "CQelPKnob.h"
#include "DibCanvas.h"
#include "MessagePump.h"
#include "RecordingGraphicsManager.h"

namespace {

double Dist(const CQelPPoint& a, const CQelPPoint& b) {
    return sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

// A clock whose time is the given local time of today (plus days).
void SetClockTime(CQelPAnalogClock& clock, int h, int m, double s, int nDays = 0) {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    SYSTEMTIME st = {};
    ASSERT_TRUE(now.GetAsSystemTime(st));
    const double today = floor((DATE)now);
    const double target = today + nDays + (h * 3600.0 + m * 60.0 + s) / 86400.0;
    clock.SetTimeOffset(COleDateTimeSpan(target - (DATE)now));
}

}  // namespace

TEST(Knob, StartsWithOneKnobPointer) {
    CQelPKnob k;
    ASSERT_EQ(1, k.GetDataCount());
    EXPECT_NE(nullptr, DYNAMIC_DOWNCAST(CQelPKnobPointer, k.GetData(0)));
    EXPECT_EQ(0, k.GetDrawOption());
    EXPECT_TRUE(k.IsInteractive());
    EXPECT_TRUE(k.IsScaleOutsideFrame());
    EXPECT_EQ(0.0, k.GetCapSize());
    EXPECT_EQ(20.0, k.GetMinSize().width);

    ASSERT_TRUE(k.SetValue(30.0));
    k.SetPointer(CQelPKnobPointer(CQelPBrush(), CQelPBrush(), CQelPKnobPointer::Bar));
    ASSERT_EQ(1, k.GetDataCount());
    EXPECT_EQ(30.0, k.GetValue(0));  // the value stays
    EXPECT_EQ(CQelPKnobPointer::Bar, ((CQelPKnobPointer*)k.GetData(0))->style);

    k.RemoveAllScales();
    k.SetPointer(CQelPKnobPointer());  // without scale 0 nothing happens
    EXPECT_EQ(CQelPKnobPointer::Bar, ((CQelPKnobPointer*)k.GetData(0))->style);
}

TEST(Knob, PointerShapes) {
    CQelPKnob k;
    k.SetRect(CQelPRect(0, 0, 200, 200));
    const CQelPPoint c(100, 100);
    CQelPPointsArray pts;

    // A dot of width 0 at R 80 has radius max(2, 80/8) = 10, its centre 80 - 6 - 10 out.
    k.CreatePointerPoints(80.0, pts, 0, FALSE);
    ASSERT_EQ(2, pts.GetSize());
    EXPECT_DOUBLE_EQ(10.0, pts[1].x);
    EXPECT_DOUBLE_EQ(10.0, pts[1].y);
    EXPECT_NEAR(64.0, Dist(pts[0], c), 1e-9);
    k.CreatePointerPoints(80.0, pts, 0, TRUE);
    EXPECT_EQ(0, pts.GetSize());  // a dot has no shadow

    // A bar with offset 0.3 starts at half the radius.
    k.SetPointer(CQelPKnobPointer(CQelPBrush(), CQelPBrush(), CQelPKnobPointer::Bar, 0.3));
    k.CreatePointerPoints(80.0, pts, 0, FALSE);
    ASSERT_EQ(4, pts.GetSize());
    const CQelPPoint start((pts[0].x + pts[1].x) / 2.0, (pts[0].y + pts[1].y) / 2.0);
    EXPECT_NEAR(40.0, Dist(start, c), 1e-9);
    EXPECT_NEAR(4.0, Dist(pts[0], pts[1]), 1e-9);  // 2 x the default half width 2

    // A narrow arrow is a line through the centre.
    k.SetPointer(CQelPKnobPointer(CQelPBrush(), CQelPBrush(), CQelPKnobPointer::Arrow, 0.0, 1.0));
    k.CreatePointerPoints(80.0, pts, 0, FALSE);
    ASSERT_EQ(2, pts.GetSize());
    EXPECT_NEAR(0.9 * 79.8, Dist(pts[0], c), 1e-9);
    EXPECT_NEAR(1.9 * 79.8, Dist(pts[0], pts[1]), 1e-9);
    k.SetPointer(CQelPKnobPointer(CQelPBrush(), CQelPBrush(), CQelPKnobPointer::Arrow));
    k.CreatePointerPoints(80.0, pts, 0, FALSE);
    EXPECT_EQ(5, pts.GetSize());
}

TEST(Knob, RotateGestureStaysWithinTheScale) {
    CQelPKnob k;
    ASSERT_TRUE(k.SetValue(50.0));  // at 90 degrees
    EXPECT_TRUE(k.OnGestureRotate(CQelPPoint(), -45.0));
    EXPECT_NEAR(50.0 + 45.0 / 2.7, k.GetValue(0), 1e-9);
    ASSERT_TRUE(k.SetValue(90.0));
    EXPECT_FALSE(k.OnGestureRotate(CQelPPoint(), -60.0));  // into the gap
    EXPECT_EQ(90.0, k.GetValue(0));
    EXPECT_FALSE(k.OnGestureRotate(CQelPPoint(), 0.0));  // no change
    CQelPGestureConfig config;
    EXPECT_TRUE(k.GetGestureConfig(&config));
}

TEST(Knob, ThemesDerivePointerBrushes) {
    CQelPKnob k;
    k.SetKnobTheme(0);
    const CQelPCircularGaugeColors& c = k.GetColors();
    EXPECT_EQ(RGB(255, 255, 255), (COLORREF)c.brPointer.GetColor());  // the fill's colours swapped
    EXPECT_EQ(RGB(176, 196, 222), (COLORREF)c.brPointer.GetGradientColor());
    EXPECT_EQ(CQelPBrush::GradientLeftRight, c.brPointer.GetGradientType());
    k.SetKnobTheme(3);
    EXPECT_EQ(RGB(128, 128, 128), (COLORREF)c.brPointer.GetColor());
    EXPECT_EQ(RGB(47, 79, 79), (COLORREF)c.brFill.GetColor());
    EXPECT_EQ(RGB(128, 128, 128), (COLORREF)c.brText.GetColor());
    k.SetKnobTheme(4);
    EXPECT_EQ(RGB(250, 235, 215), (COLORREF)c.brFill.GetColor());
    EXPECT_EQ(RGB(128, 128, 128), (COLORREF)c.brPointerOutline.GetColor());  // the frame outline
}

TEST(Knob, DrawsOnGdiWithItsBody) {
    CQelPKnob k;
    k.SetRect(CQelPRect(0, 0, 200, 200));
    k.SetKnobTheme(2);
    DibCanvas canvas(200, 200);
    CQelPGraphicsManagerGDI gm(NULL, FALSE);
    gm.BindDC(&canvas.cdc(), FALSE);
    ASSERT_TRUE(gm.BeginDraw());
    k.OnDraw(&gm, k.GetRect(), 3);
    gm.EndDraw();
    // Theme 2's tick outline (184,134,11) around the body, the body filled.
    int nTick = 0;
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 200; x++) nTick += canvas.Pixel(x, y) == RGB(184, 134, 11);
    EXPECT_GT(nTick, 20);
    EXPECT_NE(RGB(255, 255, 255), canvas.Pixel(100, 100));
}

// With a strip of label pictures, label n of the scale is frame n of the
// strip, one frame wide and the strip's height, in place of its text; a
// label's measure is the frame plus its margins on both sides.
TEST(Knob, LabelsFromAStripShowOneFrameEach) {
    CQelPKnob k;
    k.SetRect(CQelPRect(0, 0, 200, 200));
    RecordingGraphicsManager text;
    text.BeginDraw();
    k.OnDraw(&text, k.GetRect(), 3);
    text.EndDraw();
    const int nLabels = text.Count("DrawText");
    ASSERT_GT(nLabels, 2);

    k.SetLabelImage(CQelPImage(1), 10.0, 0.0, CQelPSize(1, 2));
    RecordingGraphicsManager gm;
    gm.imageSize = CQelPSize(10.0 * nLabels, 8);
    EXPECT_EQ(CQelPSize(12, 12), k.GetTextLabelSize(&gm, L"0", CQelPTextFormat()));
    gm.BeginDraw();
    k.OnDraw(&gm, k.GetRect(), 3);
    gm.EndDraw();
    EXPECT_EQ(0, gm.Count("DrawText"));
    ASSERT_EQ(nLabels, gm.Count("DrawImage"));
    for (int n = 0; n < nLabels; n++) {
        const RecordingGraphicsManager::Call* p = gm.Find("DrawImage", n);
        // size, then the source rectangle
        EXPECT_EQ(std::vector<double>({10, 8, 1, 10.0 * n, 0, 10.0 * (n + 1), 8}),
                  std::vector<double>(p->args.begin() + 2, p->args.end()))
            << n;
    }
}

TEST(AnalogClock, HandsFollowTheTime) {
    CQelPAnalogClock clock;
    ASSERT_EQ(3, clock.GetDataCount());
    SetClockTime(clock, 3, 45, 30.2);
    clock.UpdateTime(FALSE);
    EXPECT_NEAR(3.75, clock.GetValue(1), 1e-9);  // hour hand
    EXPECT_NEAR(9.0, clock.GetValue(0), 1e-9);   // minute hand
    EXPECT_NEAR(6.0, clock.GetValue(2), 1e-9);   // second hand
    SetClockTime(clock, 15, 0, 0.2);
    clock.UpdateTime(FALSE);
    EXPECT_NEAR(3.0, clock.GetValue(1), 1e-9);
    EXPECT_NEAR(0.0, clock.GetValue(0), 1e-9);
}

TEST(AnalogClock, SecondHandAndRole) {
    CQelPAnalogClock clock;
    EXPECT_FALSE(clock.EnableSecondHand(TRUE));  // already there
    EXPECT_TRUE(clock.EnableSecondHand(FALSE));
    EXPECT_EQ(2, clock.GetDataCount());
    EXPECT_FALSE(clock.EnableSecondHand(FALSE));
    EXPECT_TRUE(clock.EnableSecondHand(TRUE));
    EXPECT_EQ(3, clock.GetDataCount());

    VARIANT child;
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    VARIANT role;
    ASSERT_EQ(S_OK, clock.get_accRole(child, &role));
    EXPECT_EQ(61, role.lVal);
    BSTR value = NULL;
    ASSERT_EQ(S_OK, clock.get_accValue(child, &value));
    EXPECT_GT(::SysStringLen(value), 0u);
    ::SysFreeString(value);
}

TEST(AnalogClock, DateBoxLeadingZerosBelowTen) {
    CQelPAnalogClock clock;
    CQelPNumericIndicatorImpl* pDate = new CQelPNumericIndicatorImpl(1);
    clock.AddSubGauge(pDate, 4, CQelPSize(30, 20));
    clock.SetDateGauge(pDate);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    SYSTEMTIME st = {};
    ASSERT_TRUE(now.GetAsSystemTime(st));
    struct Case {
        int day;
        BOOL zeros;
    } cases[] = {{1, TRUE}, {9, TRUE}, {10, FALSE}, {28, FALSE}};
    for (const Case& c : cases) {
        SetClockTime(clock, 12, 0, 0.2, c.day - st.wDay);
        clock.UpdateTime(FALSE);
        EXPECT_EQ(c.day, (int)pDate->GetValue(0)) << c.day;
        EXPECT_EQ(c.zeros, pDate->IsDrawLeadingZeros()) << c.day;
    }
}

TEST(AnalogClock, TimerStartsOnTheFirstPaintAndMovesTheSecondHand) {
    CQelPAnalogClock clock;
    clock.SetRect(CQelPRect(0, 0, 200, 200));
    EXPECT_EQ(0u, clock.GetTimerId());
    RecordingGraphicsManager gm;
    clock.OnDraw(&gm, clock.GetRect(), 3);
    const UINT id = clock.GetTimerId();
    ASSERT_NE(0u, id);
    EXPECT_EQ(&clock, CQelPAnalogClock::FindByTimer(id));
    const double before = clock.GetValue(2);
    EXPECT_TRUE(PumpUntil([&] { return clock.GetValue(2) != before; }, 4000));
    UINT otherId = 0;
    {
        CQelPAnalogClock other;
        other.SetRect(CQelPRect(0, 0, 100, 100));
        other.OnDraw(&gm, other.GetRect(), 3);
        otherId = other.GetTimerId();
        ASSERT_NE(0u, otherId);
        EXPECT_NE(id, otherId);
        EXPECT_EQ(&other, CQelPAnalogClock::FindByTimer(otherId));
    }
    // A destroyed clock is no longer found; its neighbour still is.
    EXPECT_EQ(nullptr, CQelPAnalogClock::FindByTimer(otherId));
    EXPECT_EQ(&clock, CQelPAnalogClock::FindByTimer(id));
}

TEST(AnalogClock, ClosedDialDrawsTwelveNotZero) {
    CQelPAnalogClock clock;
    clock.SetRect(CQelPRect(0, 0, 300, 300));
    clock.SetDrawOption(0);
    RecordingGraphicsManager gm;
    clock.OnDraw(&gm, clock.GetRect(), 1);
    // Labels at the hour ticks 1 .. 12: "%.0f" of 1 .. 12; "0" never.
    std::vector<CString> labels;
    for (const auto& c : gm.calls)
        if (c.name == "DrawText") labels.push_back(c.text);
    ASSERT_EQ(12u, labels.size());
    for (int h = 1; h <= 12; h++) {
        CString label;
        label.Format(L"%d", h);
        EXPECT_EQ(1, std::count(labels.begin(), labels.end(), label)) << h;
    }
    EXPECT_EQ(0, std::count(labels.begin(), labels.end(), CString(L"0")));
}
