// The ribbon progress bar: its size (and its growth with the DPI), the bar
// and chunk it hands the look, its infinite chunk and its accessibility.
#include <gtest/gtest.h>

#include "CQelPRibbonProgressBar.h"
#include "DibCanvas.h"
#include "DisplayRecordScope.h"
#include "RibbonLook.h"

namespace {

TEST(RibbonProgressBarElement, DefaultsAndTheQuickAccessToolbarExchange) {
    DisplayRecordScope display;
    g_QelGlobalData.bDpiScaling = FALSE;
    CQelPRibbonProgressBar bar;
    EXPECT_EQ(0, bar.GetRangeMin());
    EXPECT_EQ(100, bar.GetRangeMax());
    EXPECT_EQ(0, bar.GetPos());
    EXPECT_EQ(CSize(100, 22), bar.GetRegularSize(NULL));
    EXPECT_FALSE(bar.IsTabStop());

    CQelPRibbonProgressBar vertical(7, 22, 100, TRUE);
    EXPECT_EQ(CSize(22, 100), vertical.GetRegularSize(NULL));
    vertical.SetQuickAccessMode(TRUE);
    EXPECT_EQ(CSize(100, 22), vertical.GetRegularSize(NULL)) << "shown lying on the quick access toolbar";

    // And drawn horizontally there: the fill grows from the left.
    RibbonLookScope look;
    vertical.SetPos(50, FALSE);
    vertical.SetRect(CRect(0, 0, 100, 22));
    DibCanvas canvas(120, 40);
    vertical.OnDraw(&canvas.cdc());
    ASSERT_EQ(1u, RibbonLook::Progress().size());
    EXPECT_EQ(CRect(5, 5, 95, 17), RibbonLook::Progress()[0].bar);
    EXPECT_EQ(CRect(5, 5, 50, 17), RibbonLook::Progress()[0].chunk);
}

// S(v) = v x scale + 0.5; the thickness grows by half of what scaling adds:
// S(22) = 33 at 1.5 gives 28, S(22) = 28 at 1.25 gives 25.
TEST(RibbonProgressBarElement, TheThicknessGrowsByHalfItsScaledGrowth) {
    DisplayRecordScope display;
    const struct {
        double scale;
        BOOL vertical, qat;
        CSize size;
    } cases[] = {
        {1.5, FALSE, FALSE, CSize(100, 28)}, {1.25, FALSE, FALSE, CSize(100, 25)}, {1.5, TRUE, FALSE, CSize(28, 100)},
        {1.5, TRUE, TRUE, CSize(100, 28)},   {1.0, TRUE, FALSE, CSize(22, 100)},
    };
    for (const auto& c : cases) {
        display.SetDpiScale(c.scale);
        CQelPRibbonProgressBar bar(1, c.vertical ? 22 : 100, c.vertical ? 100 : 22, c.vertical);
        bar.SetQuickAccessMode(c.qat);
        EXPECT_EQ(c.size, bar.GetRegularSize(NULL)) << c.scale << " " << c.vertical << c.qat;
    }
}

TEST(RibbonProgressBarElement, DrawsTheBarFiveInsideAndNothingForAnEmptyRange) {
    RibbonLookScope look;
    DibCanvas canvas(200, 60);
    CQelPRibbonProgressBar bar(1, 100, 22);
    bar.SetRect(CRect(10, 10, 110, 32));
    bar.SetRange(20, 120);
    bar.SetPos(70, FALSE);
    bar.OnDraw(&canvas.cdc());
    ASSERT_EQ(1u, RibbonLook::Progress().size());
    EXPECT_EQ(CRect(15, 15, 105, 27), RibbonLook::Progress()[0].bar);
    EXPECT_EQ(CRect(15, 15, 60, 27), RibbonLook::Progress()[0].chunk);  // half of 90
    EXPECT_FALSE(RibbonLook::Progress()[0].infinite);

    for (int nMax : {20, 19}) {
        bar.SetRange(20, nMax);
        look.ClearLog();
        bar.OnDraw(&canvas.cdc());
        EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawRibbonProgressBar)) << nMax;
    }
    bar.SetRange(0, 1);
    bar.SetRect(CRect(0, 0, 0, 0));
    bar.OnDraw(&canvas.cdc());
    EXPECT_EQ(0, look.Count(QelVMSlot_OnDrawRibbonProgressBar)) << "nothing without a rectangle";
}

// Range 20 .. 120; bars 100 long and 12 thick. The infinite chunk is up to
// d = min(3 x thickness, length / 6) long (16) horizontally and min(3 x
// thickness, length / 3) (33) vertically, running over the bar widened by d
// on both ends (132 or 166 long) as (position - minimum) / range.
TEST(RibbonProgressBarElement, ChunksOfTheFillAndOfTheInfiniteMode) {
    const CRect horz(10, 0, 110, 12);
    const CRect vert(0, 10, 12, 110);
    const struct {
        BOOL vertical, infinite;
        int pos;
        CRect chunk;
    } cases[] = {
        {FALSE, FALSE, 70, CRect(10, 0, 60, 12)},  {FALSE, FALSE, 120, CRect(10, 0, 110, 12)},
        {FALSE, FALSE, 20, CRect(10, 0, 10, 12)},  {TRUE, FALSE, 45, CRect(0, 85, 12, 110)},
        {TRUE, FALSE, 120, CRect(0, 10, 12, 110)}, {FALSE, TRUE, 20, CRect(0, 0, 0, 0)},  // not entered yet
        {FALSE, TRUE, 25, CRect(10, 0, 16, 12)},                                          // -6 + 6: entering
        {FALSE, TRUE, 70, CRect(60, 0, 76, 12)},                                          // -6 + 66
        {FALSE, TRUE, 120, CRect(0, 0, 0, 0)},                                            // gone
        {TRUE, TRUE, 70, CRect(0, 27, 12, 60)},                                           // f = 143 - 83
        {TRUE, TRUE, 20, CRect(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        CQelPRibbonProgressBar bar(1, 100, 22, c.vertical);
        bar.SetRange(20, 120);
        bar.SetPos(c.pos, FALSE);
        bar.SetInfiniteMode(c.infinite);
        CRect chunk(1, 2, 3, 4);
        bar.GetChunkRect(c.vertical ? vert : horz, chunk);
        EXPECT_EQ(c.chunk, chunk) << c.vertical << c.infinite << " at " << c.pos;
    }
    CQelPRibbonProgressBar bar;
    CRect chunk(1, 2, 3, 4);
    bar.GetChunkRect(CRect(5, 5, 5, 20), chunk);
    EXPECT_EQ(CRect(0, 0, 0, 0), chunk) << "a bar with no width has no chunk";
}

TEST(RibbonProgressBarElement, ClampsItsPositionAndCopiesEverything) {
    CQelPRibbonProgressBar bar(3, 60, 30, TRUE);
    bar.SetRange(10, 50);
    bar.SetPos(80, FALSE);
    EXPECT_EQ(50, bar.GetPos());
    bar.SetPos(-5, FALSE);
    EXPECT_EQ(10, bar.GetPos());
    bar.SetPos(33, FALSE);
    bar.SetInfiniteMode(TRUE);
    CQelPRibbonProgressBar copy;
    copy.CopyFrom(bar);
    EXPECT_EQ(3u, copy.GetID());
    EXPECT_EQ(10, copy.GetRangeMin());
    EXPECT_EQ(50, copy.GetRangeMax());
    EXPECT_EQ(33, copy.GetPos());
    EXPECT_EQ(60, copy.GetWidth());
    EXPECT_EQ(30, copy.GetHeight());
    EXPECT_TRUE(copy.IsInfiniteMode());
    EXPECT_TRUE(copy.IsVertical());
}

TEST(RibbonProgressBarElement, TellsAccessibilityItsPosition) {
    CQelPRibbonProgressBar bar(3, 100, 22);
    bar.SetText(L"Copying");
    bar.SetPos(42, FALSE);
    QelAccessibilityData data;
    EXPECT_TRUE(bar.FillAccessibilityData(NULL, data));
    EXPECT_EQ(48, data.m_nAccRole);  // ROLE_SYSTEM_PROGRESSBAR
    EXPECT_EQ(L"42", data.m_strAccValue);
    EXPECT_EQ(0, data.m_nAccHit);
    EXPECT_EQ(L"", data.m_strAccDefAction);
    EXPECT_EQ(L"Copying", data.m_strAccName);
}

}  // namespace
