// What a user meets on a gauge beyond its picture: the hand cursor over the
// part that takes the mouse, a pointer animated forwards through the start of
// a closed dial, the gauge following its container's zoom (its label font and
// embedded gauges), and copies that own their scales and ranges.
#include <windows.h>

#include <gtest/gtest.h>
#include <math.h>

#include "CQelPCircularGaugeImpl.h"
#include "CQelPLinearGaugeImpl.h"
#include "CQelPTextGaugeImpl.h"
#include "QelGlobalData.h"

namespace {

// Asks the gauge for the cursor at a point: whether it set one, and which.
struct CursorAnswer {
    BOOL handled;
    HCURSOR cursor;
};
CursorAnswer CursorAt(CQelPBaseVisualObject& g, double x, double y) {
    HCURSOR hArrow = ::LoadCursor(NULL, IDC_ARROW);
    ::SetCursor(hArrow);
    const BOOL handled = g.OnSetMouseCursor(CQelPPoint(x, y));
    return {handled, ::GetCursor()};
}

}  // namespace

// The dial takes the mouse inside the circle inscribed in its square less one
// pixel, and less the frame too when the frame follows the swept sector.
TEST(GaugeCursor, CircularGaugeShowsTheHandInsideItsDialOnly) {
    const HCURSOR hHand = g_QelGlobalData.GetHandCursor();
    ASSERT_NE(nullptr, hHand);
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 200, 100));        // square (50, 0, 150, 100), radius 49 about (100, 50)
    EXPECT_FALSE(CursorAt(g, 100, 50).handled);  // not interactive
    g.SetInteractive(TRUE);
    struct Case {
        double x, y;
        BOOL shapeArea;
        bool hand;
    } cases[] = {
        {100, 50, FALSE, true}, {100, 3, FALSE, true},   // near the top of the circle
        {53, 3, FALSE, false},  {10, 50, FALSE, false},  // the square's corner; beside the square
        {100, 5, TRUE, false},  {100, 9, TRUE, true},    // the frame (5) cut off with the sector shape
    };
    for (const Case& c : cases) {
        g.SetShapeArea(c.shapeArea);
        const CursorAnswer a = CursorAt(g, c.x, c.y);
        EXPECT_EQ(c.hand, a.handled == TRUE && a.cursor == hHand) << c.x << "," << c.y << " " << c.shapeArea;
    }
    // The scroll offset moves the dial with the content.
    g.SetShapeArea(FALSE);
    g.SetScrollOffset(CQelPPoint(0, 40));
    EXPECT_FALSE(CursorAt(g, 100, 95).handled);
    EXPECT_TRUE(CursorAt(g, 100, 15).handled);
}

TEST(GaugeCursor, LinearGaugeShowsTheHandInsideItsFrame) {
    const HCURSOR hHand = g_QelGlobalData.GetHandCursor();
    CQelPLinearGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 200, 40));
    g.SetInteractive(TRUE);
    const int f = g.GetFrameSize();
    ASSERT_GT(f, 1);
    EXPECT_TRUE(CursorAt(g, 100, 20).handled);
    EXPECT_EQ(hHand, CursorAt(g, f + 1, 20).cursor);
    EXPECT_FALSE(CursorAt(g, f - 1, 20).handled);
    EXPECT_FALSE(CursorAt(g, 100, 40 - f + 1).handled);
    g.SetInteractive(FALSE);
    EXPECT_FALSE(CursorAt(g, 100, 20).handled);
}

// On a closed dial a smaller value is reached by turning on through the start
// point: the animation starts from the current value less the dial's span.
TEST(GaugeAnimation, AClosedDialTurnsForwardsThroughItsStart) {
    struct Case {
        bool closed, throughStart;
        double from, to, start;  // the animation's first value
    } cases[] = {
        {true, true, 80, 20, 80 - 100},  // through the start
        {true, true, 20, 80, 20},        // forwards anyway
        {true, false, 80, 20, 80},       // turned off: backwards
        {false, true, 80, 20, 80},       // an open scale goes back
    };
    for (const Case& c : cases) {
        CQelPCircularGaugeImpl g;
        g.SetRect(CQelPRect(0, 0, 200, 200));
        if (c.closed)
            ASSERT_TRUE(g.SetClosedRange(0, 100, 90, TRUE, c.throughStart ? TRUE : FALSE));
        else
            g.SetRange(0, 100);
        ASSERT_TRUE(g.SetValue(c.from, 0, 0, FALSE));
        ASSERT_TRUE(g.SetValue(c.to, 0, 500, FALSE));
        CQelPVisualDataObject* pData = g.GetData(0);
        ASSERT_NE(nullptr, pData);
        EXPECT_EQ(c.to, pData->GetValue()) << c.from << "->" << c.to;
        ASSERT_TRUE(pData->IsRunning()) << c.from << "->" << c.to;
        EXPECT_DOUBLE_EQ(c.start, pData->GetAnimationValue()) << c.from << "->" << c.to;
        pData->StopAnimation(FALSE);
    }
    // Without a time the value is set at once, closed or not.
    CQelPCircularGaugeImpl g;
    ASSERT_TRUE(g.SetClosedRange(0, 100, 90));
    ASSERT_TRUE(g.SetValue(80));
    ASSERT_TRUE(g.SetValue(20));
    EXPECT_FALSE(g.GetData(0)->IsRunning());
    EXPECT_EQ(20.0, g.GetData(0)->GetValue());
}

// AddSubGauge answers the scale-ratio update: TRUE only when the embedded
// gauge had to take the dial's ratio.
TEST(GaugeScaleRatio, AddSubGaugeTellsWhetherTheRatioChanged) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 200, 200));
    EXPECT_FALSE(g.AddSubGauge(new CQelPTextGaugeImpl(L"same", CQelPColor(RGB(0, 0, 0))), 1, CQelPSize(40, 20)));
    g.SetScaleRatio(CQelPSize(2.0, 2.0));
    CQelPTextGaugeImpl* pSub = new CQelPTextGaugeImpl(L"zoomed", CQelPColor(RGB(0, 0, 0)));
    EXPECT_TRUE(g.AddSubGauge(pSub, 2, CQelPSize(40, 20)));
    EXPECT_EQ(CQelPSize(2.0, 2.0), pSub->GetScaleRatio());
    EXPECT_FALSE(g.AddSubGauge(NULL, 0));
}

// A zoom of the container scales the dial's label font and carries the dial's
// ratios to its embedded gauges, whose places scale with it; back at 1 they
// return to their own rectangles.
TEST(GaugeScaleRatio, ADialsZoomReachesItsLabelsAndEmbeddedGauges) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 200, 200));
    CQelPTextFormat tf(L"Liberation Sans", 12.0f);
    g.SetTextFormat(tf);
    CQelPTextGaugeImpl* pSub = new CQelPTextGaugeImpl(L"km/h", CQelPColor(RGB(0, 0, 0)));
    g.AddSubGauge(pSub, 0, CQelPSize(40, 20), CQelPPoint(10, 30));
    ASSERT_TRUE(g.LayoutSubGauges(NULL));
    const CQelPRect rectSub = pSub->GetRect();
    const float subFont = pSub->GetTextFormat().GetFontSize();

    const CQelPSize old = g.GetScaleRatio();
    g.SetScaleRatio(CQelPSize(2.0, 1.5));
    g.OnScaleRatioChanged(old);
    EXPECT_NEAR(12.0 * 1.75, fabs(g.GetTextFormat().GetFontSize()), 1e-4);
    EXPECT_EQ(CQelPSize(2.0, 1.5), pSub->GetScaleRatio());
    EXPECT_NEAR(subFont * 1.75, pSub->GetTextFormat().GetFontSize(), 1e-4);
    EXPECT_DOUBLE_EQ(rectSub.left * 2.0, pSub->GetRect().left);
    EXPECT_DOUBLE_EQ(rectSub.bottom * 1.5, pSub->GetRect().bottom);
    EXPECT_TRUE(g.IsDirty());

    g.SetScaleRatio(CQelPSize(1.0, 1.0));
    g.OnScaleRatioChanged(CQelPSize(2.0, 1.5));
    EXPECT_NEAR(12.0, fabs(g.GetTextFormat().GetFontSize()), 1e-4);
    EXPECT_EQ(rectSub, pSub->GetRect());
}

TEST(GaugeScaleRatio, ALinearGaugesDefaultSizeAndLabelsFollowTheRatio) {
    CQelPLinearGaugeImpl g;
    CQelPTextFormat tf(L"Liberation Sans", 10.0f);
    g.SetTextFormat(tf);
    g.SetScaleRatio(CQelPSize(2.0, 3.0));
    g.OnScaleRatioChanged(CQelPSize(1.0, 1.0));
    EXPECT_NEAR(25.0, fabs(g.GetTextFormat().GetFontSize()), 1e-4);
    EXPECT_EQ(CQelPSize(200.0, 60.0), g.GetDefaultSize());
    g.SetVerticalOrientation(TRUE);
    EXPECT_EQ(CQelPSize(60.0, 200.0), g.GetDefaultSize());
}

// A copy is a gauge of the same kind with scales and ranges of its own: a
// change to the copy leaves the original as it was.
TEST(GaugeCopy, ACopyOwnsItsScalesRangesAndPointers) {
    CQelPCircularGaugeImpl g;
    g.SetRect(CQelPRect(0, 0, 200, 200));
    ASSERT_EQ(1, g.AddScale());
    g.SetRange(10, 50, 1);
    g.AddColoredRange(0, 30, CQelPBrush(CQelPColor(RGB(255, 0, 0))), CQelPBrush(), 0);
    g.SetFrameSize(9);
    g.SetToolTip(L"tip", L"described");
    ASSERT_EQ(1, g.AddPointer(CQelPCircularGaugePointer(), 1));
    ASSERT_TRUE(g.SetValue(42, 1));

    CQelPBaseVisualObject* pCopyBase = g.CreateCopy();
    CQelPCircularGaugeImpl* pCopy = DYNAMIC_DOWNCAST(CQelPCircularGaugeImpl, pCopyBase);
    ASSERT_NE(nullptr, pCopy);
    EXPECT_EQ(2, pCopy->GetScalesCount());
    EXPECT_EQ(1, pCopy->GetColoredRangesCount());
    EXPECT_EQ(9, pCopy->GetFrameSize());
    EXPECT_EQ(L"tip", pCopy->GetToolTip());
    ASSERT_EQ(2, pCopy->GetDataCount());
    EXPECT_EQ(42.0, pCopy->GetData(1)->GetValue());
    for (int i = 0; i < 2; i++) {
        ASSERT_NE(g.GetScale(i), pCopy->GetScale(i));
        EXPECT_EQ(pCopy, pCopy->GetScale(i)->owner) << i;
        EXPECT_EQ(g.GetScale(i)->start, pCopy->GetScale(i)->start) << i;
        EXPECT_EQ(g.GetScale(i)->finish, pCopy->GetScale(i)->finish) << i;
    }
    ASSERT_NE(g.GetColoredRange(0), pCopy->GetColoredRange(0));
    EXPECT_EQ(pCopy, pCopy->GetColoredRange(0)->owner);
    EXPECT_EQ(30.0, pCopy->GetColoredRange(0)->finishValue);
    EXPECT_NE(g.GetData(1), pCopy->GetData(1));

    pCopy->SetRange(0, 5, 1);
    pCopy->GetColoredRange(0)->finishValue = 12;
    pCopy->SetValue(7, 1);
    EXPECT_EQ(50.0, g.GetScale(1)->finish);
    EXPECT_EQ(30.0, g.GetColoredRange(0)->finishValue);
    EXPECT_EQ(42.0, g.GetData(1)->GetValue());
    delete pCopyBase;
    // The original still draws from its own scales after the copy is gone.
    EXPECT_EQ(&g, g.GetScale(1)->owner);
}
