// The traffic histogram, by the pixels of its memory bitmap: the empty grid,
// one drawing step (the move by 3 pixels, the moving grid line, the segments
// of both series), averaging, level lines without samples, the top value, the
// caption, samples before creation, and the redraw thread's end when the
// control goes; and by the pixels of its window: the bitmap, the caption and
// the frame.
#include <windows.h>

#include <afxwin.h>

#include <cwctype>
#include <gtest/gtest.h>
#include <memory>

#include "ConsoleSeams.h"
#include "DibCanvas.h"
#include "HistogramCtrl.h"
#include "TestWindow.h"
#include "WorkerThread.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGrid = RGB(233, 233, 236);
const COLORREF kSeries1 = RGB(0, 128, 255);
const COLORREF kSeries2 = RGB(128, 0, 255);

class HistogramCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        histogram_.reset(new CHistogramCtrl);
        // 200 x 100 with a client edge: the client area is 196 x 96.
        ASSERT_TRUE(histogram_->Create(CRect(0, 0, 200, 100), parent_.Wnd()));
        rect_ = histogram_->GetStoredClientRect();
        ASSERT_EQ(196, rect_.right);
        ASSERT_EQ(96, rect_.bottom);
    }

    COLORREF Pixel(int x, int y) const { return ::GetPixel(histogram_->GetMemoryDC(), x, y); }

    // Whether a pixel of `colour` lies in column x between rows y0 and y1.
    bool ColumnHas(int x, int y0, int y1, COLORREF colour) const {
        for (int y = y0; y <= y1; ++y)
            if (Pixel(x, y) == colour) return true;
        return false;
    }

    TestWindow parent_;
    std::unique_ptr<CHistogramCtrl> histogram_;
    CRect rect_;
};

TEST_F(HistogramCtrlTest, EmptyPictureIsWhiteWithTheGrid) {
    struct Case {
        int x, y;
        COLORREF colour;
    } cases[] = {
        {5, 5, kWhite},   {12, 5, kGrid},    {25, 40, kGrid},  {38, 90, kGrid},  {5, 12, kGrid},
        {100, 25, kGrid}, {100, 24, kWhite}, {13, 13, kWhite}, {11, 50, kWhite}, {194, 90, kGrid},
    };
    for (const Case& c : cases) EXPECT_EQ(c.colour, Pixel(c.x, c.y)) << c.x << "," << c.y;
}

TEST_F(HistogramCtrlTest, OneStepMovesThePictureAndDrawsTheMovingGridLine) {
    histogram_->DrawHistogram();
    // The vertical line at 12 moved to 9; 12 is background now.
    EXPECT_EQ(kGrid, Pixel(9, 5));
    EXPECT_EQ(kWhite, Pixel(12, 5));
    // Moving line: right - ((right - phase) mod 13) - 1 with phase 10.
    const int x = rect_.right - ((rect_.right - 10) % 13) - 1;
    EXPECT_EQ(191, x);
    EXPECT_EQ(kGrid, Pixel(x, 5));
    EXPECT_EQ(kGrid, Pixel(x, 90));
    // The horizontal lines reach into the new columns.
    EXPECT_EQ(kGrid, Pixel(rect_.right - 1, 12));
    EXPECT_EQ(kWhite, Pixel(rect_.right - 1, 13));
    // Without any sample yet, neither series draws inside the picture.
    for (int column = rect_.right - 14; column < rect_.right; ++column) {
        EXPECT_FALSE(ColumnHas(column, 0, rect_.bottom - 1, kSeries1)) << column;
        EXPECT_FALSE(ColumnHas(column, 0, rect_.bottom - 1, kSeries2)) << column;
    }
    // Four more steps: the phase wraps below 0 on the way, and the line of
    // the fifth step lies where the phase, walked step by step, puts it.
    histogram_->DrawHistogram();
    histogram_->DrawHistogram();
    histogram_->DrawHistogram();
    histogram_->DrawHistogram();
    int phase = 13;
    for (int i = 0; i < 5; ++i) {
        phase -= 3;
        if (phase < 0) phase += 13;
    }
    EXPECT_EQ(kGrid, Pixel(rect_.right - ((rect_.right - phase) % 13) - 1, 50));
}

TEST_F(HistogramCtrlTest, QueuedSamplesDrawOneSegmentToTheirAverage) {
    histogram_->SetTopValue(200);
    histogram_->AddSample(CHistogramCtrl::SeriesTotal, 100);
    histogram_->AddSample(CHistogramCtrl::SeriesTotal, 150);
    histogram_->AddSample(CHistogramCtrl::SeriesTotal, 200);
    EXPECT_EQ(3, histogram_->GetQueuedSampleCount(CHistogramCtrl::SeriesTotal));
    histogram_->DrawHistogram();
    EXPECT_EQ(0, histogram_->GetQueuedSampleCount(CHistogramCtrl::SeriesTotal));
    const int y = rect_.bottom - rect_.bottom * 150 / 200;
    EXPECT_EQ(24, y);
    // The first segment starts at its own end: a level run at y from
    // right - 14 up to (not including) right - 11, nothing below it.
    for (int x = rect_.right - 14; x < rect_.right - 11; ++x) {
        EXPECT_EQ(kSeries1, Pixel(x, y)) << x;
        EXPECT_FALSE(ColumnHas(x, y + 1, rect_.bottom - 1, kSeries1)) << x;
    }
    EXPECT_NE(kSeries1, Pixel(rect_.right - 11, y));
}

TEST_F(HistogramCtrlTest, TopSampleDrawsAtTheTopAndTheSecondSeriesHasItsColour) {
    histogram_->SetTopValue(200);
    histogram_->AddSample(CHistogramCtrl::SeriesTotal, 200);
    histogram_->AddSample(CHistogramCtrl::SeriesFiltered, 100);
    histogram_->DrawHistogram();
    for (int x = rect_.right - 14; x < rect_.right - 11; ++x) {
        EXPECT_EQ(kSeries1, Pixel(x, 0)) << x;
        EXPECT_EQ(kSeries2, Pixel(x, rect_.bottom - rect_.bottom * 100 / 200)) << x;
    }
}

TEST_F(HistogramCtrlTest, WithoutSamplesTheLineContinuesLevel) {
    histogram_->SetTopValue(200);
    histogram_->AddSample(CHistogramCtrl::SeriesTotal, 100);
    histogram_->DrawHistogram();
    histogram_->DrawHistogram();  // no sample for this step
    const int y = rect_.bottom - rect_.bottom * 100 / 200;
    // Both segments at the same height: the old one moved 3 to the left.
    for (int x = rect_.right - 17; x < rect_.right - 11; ++x) EXPECT_EQ(kSeries1, Pixel(x, y)) << x;
    // A rise: the next segment goes from y to the new height.
    histogram_->AddSample(CHistogramCtrl::SeriesTotal, 200);
    histogram_->DrawHistogram();
    EXPECT_EQ(kSeries1, Pixel(rect_.right - 14, y));
    EXPECT_TRUE(ColumnHas(rect_.right - 12, 0, y - 1, kSeries1));
}

TEST_F(HistogramCtrlTest, TopValueZeroCountsAsOne) {
    EXPECT_EQ(100u, histogram_->GetTopValue());
    histogram_->SetTopValue(0);
    EXPECT_EQ(1u, histogram_->GetTopValue());
    histogram_->AddSample(CHistogramCtrl::SeriesTotal, 1);
    histogram_->DrawHistogram();  // no division by zero
    EXPECT_EQ(kSeries1, Pixel(rect_.right - 13, 0));
}

TEST(HistogramCtrlStandaloneTest, SamplesBeforeCreateAreDroppedAndStepsDoNothing) {
    CHistogramCtrl histogram;
    histogram.AddSample(CHistogramCtrl::SeriesTotal, 5);
    histogram.AddSample(CHistogramCtrl::SeriesFiltered, 5);
    EXPECT_EQ(0, histogram.GetQueuedSampleCount(CHistogramCtrl::SeriesTotal));
    EXPECT_EQ(0, histogram.GetQueuedSampleCount(CHistogramCtrl::SeriesFiltered));
    histogram.DrawHistogram();
    EXPECT_EQ(NULL, histogram.GetMemoryDC());
}

// The time part " 发生时间:YYYY-MM-DD hh:mm:ss" at the end of a caption.
bool EndsWithTime(const CString& caption) {
    const CString prefix = L" 发生时间:";
    const int timeLength = 19;
    if (caption.GetLength() < prefix.GetLength() + timeLength) return false;
    CString time = caption.Right(timeLength);
    if (caption.Mid(caption.GetLength() - timeLength - prefix.GetLength(), prefix.GetLength()) != prefix) return false;
    const wchar_t* pattern = L"dddd-dd-dd dd:dd:dd";
    for (int i = 0; i < timeLength; ++i) {
        bool digit = std::iswdigit(time[i]) != 0;
        if ((pattern[i] == L'd') != digit || (!digit && time[i] != pattern[i])) return false;
    }
    return true;
}

// What the window shows: the client area is the memory bitmap, with the
// caption in RGB(53,73,106) over its top left; the frame is one flat sunken
// edge around the whole window.
TEST(HistogramCtrlStandaloneTest, TheWindowShowsTheBitmapTheCaptionAndAFlatSunkenEdge) {
    PopupHost host;
    CHistogramCtrl histogram;
    ASSERT_TRUE(histogram.Create(CRect(10, 10, 210, 110), &host));
    const CRect client = histogram.GetStoredClientRect();
    histogram.SetTopValue(200);
    histogram.AddSample(CHistogramCtrl::SeriesTotal, 100);
    histogram.DrawHistogram();
    histogram.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);

    CRect window;
    histogram.GetWindowRect(&window);
    CPoint origin(0, 0);
    histogram.ClientToScreen(&origin);
    const int dx = origin.x - window.left, dy = origin.y - window.top;
    DibCanvas shown(window.Width(), window.Height(), RGB(1, 2, 3));
    CopyWindowArea(histogram.GetSafeHwnd(), shown);

    // Below the caption's band the client area is the bitmap, pixel for pixel.
    const int kCaptionBand = 14;
    int differing = 0;
    for (int y = kCaptionBand; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            if (shown.Pixel(dx + x, dy + y) != ::GetPixel(histogram.GetMemoryDC(), x, y)) ++differing;
    EXPECT_EQ(0, differing);
    EXPECT_EQ(kSeries1, shown.Pixel(dx + client.right - 13, dy + client.bottom / 2));
    // The caption is drawn in its colour at the top left, and only there.
    const COLORREF kCaption = RGB(53, 73, 106);
    EXPECT_GT(shown.Count(kCaption, CRect(dx, dy, dx + client.right, dy + kCaptionBand)), 20);
    EXPECT_EQ(0, shown.Count(kCaption, CRect(dx, dy + kCaptionBand, dx + client.right, dy + client.bottom)));

    // The frame: the flat sunken edge, drawn along the whole window.
    DibCanvas edge(window.Width(), window.Height(), RGB(1, 2, 3));
    CRect whole(0, 0, window.Width(), window.Height());
    ::DrawEdge(edge.dc(), &whole, EDGE_SUNKEN, BF_RECT | BF_FLAT);
    int frameDiffering = 0;
    for (int y = 0; y < window.Height(); ++y)
        for (int x = 0; x < window.Width(); ++x) {
            const bool inFrame = x < dx || y < dy || x >= dx + client.right || y >= dy + client.bottom;
            if (inFrame && shown.Pixel(x, y) != edge.Pixel(x, y)) ++frameDiffering;
        }
    EXPECT_EQ(0, frameDiffering);
}

TEST(HistogramCtrlStandaloneTest, CaptionCarriesTheTime) {
    CHistogramCtrl histogram;
    CString initial = histogram.GetCaptionText();
    EXPECT_EQ(0, initial.Find(L"历史最高流量: 0 PPS 历史最高拦截: 0 PPS 发生时间:"));
    EXPECT_TRUE(EndsWithTime(initial)) << initial;

    histogram.SetCaptionText(L"历史最高流量: 7 PPS 历史最高拦截: 3 PPS");
    CString caption = histogram.GetCaptionText();
    EXPECT_EQ(0, caption.Find(L"历史最高流量: 7 PPS 历史最高拦截: 3 PPS 发生时间:"));
    EXPECT_TRUE(EndsWithTime(caption)) << caption;

    // A text too long for the 255 characters is cut; the time stays whole.
    CString longText(L'x', 300);
    histogram.SetCaptionText(longText);
    caption = histogram.GetCaptionText();
    EXPECT_EQ(255, caption.GetLength());
    EXPECT_TRUE(EndsWithTime(caption));
}

TEST(HistogramCtrlStandaloneTest, DestroyingItWithItsRedrawThreadRunningJoinsTheThread) {
    ConsoleSeamsScope seams;
    Seams().histogramStepMs = 1;
    TestWindow parent;
    LONG before = CWorkerThread::LiveCount();
    {
        CHistogramCtrl histogram;
        ASSERT_TRUE(histogram.Create(CRect(0, 0, 100, 50), parent.Wnd()));
        histogram.AddSample(CHistogramCtrl::SeriesTotal, 50);
        ASSERT_TRUE(histogram.StartRedrawThread());
        EXPECT_TRUE(histogram.HasRedrawThread());
        // Starting again while it runs keeps the one thread.
        EXPECT_TRUE(histogram.StartRedrawThread());
        EXPECT_EQ(before + 1, CWorkerThread::LiveCount());
        histogram.DestroyWindow();
    }
    EXPECT_EQ(before, CWorkerThread::LiveCount());
}

}  // namespace
