// Page transitions as the host paints them: the frames of the zoom, the
// vertical slides, the reversed fade, the two-window form, the background of
// the snapshots and the painting origin, the mirrored snapshots of a
// right-to-left host, the painter's pauses, and the transitions that cannot run.
#include <afxwin.h>

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

#include "CQelPAnimationManager.h"
#include "CQelPPageTransitionManager.h"
#include "DibCanvas.h"

namespace {

const COLORREF kRed = RGB(200, 0, 0);
const COLORREF kGreen = RGB(0, 160, 0);
const COLORREF kBlue = RGB(0, 0, 220);
const COLORREF kUntouched = RGB(255, 255, 255);

// A page that erases its left half in one colour and its right half in
// another; with paints false it paints nothing at all.
class CPaintedPage : public CWnd {
public:
    CPaintedPage(COLORREF left, COLORREF right, bool paints = true) : left_(left), right_(right), paints_(paints) {}

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ERASEBKGND) {
            if (paints_) {
                CRect rc;
                GetClientRect(&rc);
                HDC dc = (HDC)wParam;
                HBRUSH l = CreateSolidBrush(left_), r = CreateSolidBrush(right_);
                RECT lh = {0, 0, rc.Width() / 2, rc.Height()}, rh = {rc.Width() / 2, 0, rc.Width(), rc.Height()};
                FillRect(dc, &lh, l);
                FillRect(dc, &rh, r);
                DeleteObject(l);
                DeleteObject(r);
            }
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    COLORREF left_, right_;
    bool paints_;
};

// A host that counts its paints.
class CCountingHost : public CWnd {
public:
    int paints = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_PAINT) ++paints;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

struct PageSpec {
    COLORREF left, right;
    bool paints;
};

// A 240x140 host with pages of 200x100 at (20, 10) (or narrower).
struct Pages {
    CCountingHost host;
    std::vector<CPaintedPage*> pages;
    CArray<HWND, HWND> handles;
    explicit Pages(std::vector<PageSpec> specs, int pageWidth = 200, DWORD hostExStyle = 0) {
        host.CreateEx(hostExStyle, AfxRegisterWndClass(0), L"host", WS_POPUP | WS_VISIBLE, 0, 0, 240, 140, NULL, NULL);
        for (size_t i = 0; i < specs.size(); ++i) {
            CPaintedPage* p = new CPaintedPage(specs[i].left, specs[i].right, specs[i].paints);
            p->CreateEx(0, AfxRegisterWndClass(0), L"page", WS_CHILD | (i == 0 ? WS_VISIBLE : 0), 20, 10, pageWidth,
                        100, host.GetSafeHwnd(), NULL);
            pages.push_back(p);
            handles.Add(p->GetSafeHwnd());
        }
    }
    ~Pages() {
        for (CPaintedPage* p : pages) {
            p->DestroyWindow();
            delete p;
        }
        host.DestroyWindow();
    }
};

PageSpec Solid(COLORREF c) { return {c, c, true}; }

class RecordingTransition : public CQelPPageTransitionManager {
public:
    void OnPageTransitionFinished() override { ++finished; }
    int finished = 0;
};

// The frame at the given position as the host paints it (host client
// coordinates, white where nothing is drawn).
void Frame(RecordingTransition& t, int position, DibCanvas& canvas) {
    t.OnAnimationValueChanged(0, position);
    canvas.Fill(kUntouched);
    t.DrawTransition(&canvas.cdc(), FALSE);
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
    return abs(GetRValue(a) - GetRValue(b)) <= tolerance && abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// The painter's pauses: their lengths, with the pixels of the canvas already
// drawn when each was taken.
struct PageFramePauses {
    const DibCanvas* canvas = nullptr;
    std::vector<DWORD> lengths;
    std::vector<int> drawnBefore;
};
PageFramePauses* g_pageFramePauses = nullptr;

void WINAPI RecordPageFramePause(DWORD ms) {
    if (g_pageFramePauses == nullptr) return;
    ::GdiFlush();
    g_pageFramePauses->lengths.push_back(ms);
    g_pageFramePauses->drawnBefore.push_back(g_pageFramePauses->canvas->CountOther(kUntouched));
}

// Timer mode for every test: Wine's UI Animation is incomplete.
struct PageFrames : ::testing::Test {
    int saved = 0;
    void SetUp() override { saved = CQelPAnimationManager::SetAnimationSupport(0); }
    void TearDown() override { CQelPAnimationManager::SetAnimationSupport(saved); }
};

}  // namespace

// The leaving page stays in full while the arriving one is stretched into a
// rectangle of position/range of the page's size, centred in the page.
TEST_F(PageFrames, ZoomStretchesTheArrivingPageIntoACentredRectangle) {
    Pages p({Solid(kRed), {kGreen, kBlue, true}});
    RecordingTransition t;
    t.SetPageTransitionEffect(3, 300);
    ASSERT_TRUE(t.StartPageTransition(p.host.GetSafeHwnd(), p.handles));
    EXPECT_EQ(100, t.GetRange()) << "the smaller of 200 and 100";
    EXPECT_EQ(0, t.GetPosition());
    DibCanvas canvas(240, 140);
    Frame(t, 50, canvas);  // 100x50 centred at (120, 60): (70, 35)-(170, 85)
    EXPECT_EQ(kGreen, canvas.Pixel(72, 37)) << "the arriving page's left half, shrunk";
    EXPECT_EQ(kGreen, canvas.Pixel(118, 60));
    EXPECT_EQ(kBlue, canvas.Pixel(122, 60)) << "its right half, shrunk into the right half of the rectangle";
    EXPECT_EQ(kBlue, canvas.Pixel(168, 83));
    EXPECT_EQ(kRed, canvas.Pixel(68, 60)) << "the leaving page around it";
    EXPECT_EQ(kRed, canvas.Pixel(120, 33));
    EXPECT_EQ(kRed, canvas.Pixel(172, 87));
    EXPECT_EQ(kUntouched, canvas.Pixel(10, 5)) << "nothing outside the page";
    EXPECT_EQ(kUntouched, canvas.Pixel(230, 120));
    Frame(t, 100, canvas);
    EXPECT_EQ(kGreen, canvas.Pixel(21, 11)) << "in full at the end";
    EXPECT_EQ(kBlue, canvas.Pixel(218, 108));
    t.StopPageTransition(FALSE);
}

// Effect 5 slides through every page upwards, effect 6 between the ends.
TEST_F(PageFrames, VerticalSlidesMoveThePagesUp) {
    Pages p({Solid(kRed), Solid(kGreen), Solid(kBlue)});
    RecordingTransition t;
    t.SetPageTransitionEffect(5, 300);
    ASSERT_TRUE(t.StartPageTransition(p.host.GetSafeHwnd(), p.handles));
    EXPECT_EQ(3, t.GetSnapshots().GetCount());
    EXPECT_EQ(200, t.GetRange()) << "two page heights";
    DibCanvas canvas(240, 140);
    Frame(t, 150, canvas);  // page 1 at y -40..60, page 2 at 60..160
    EXPECT_EQ(kGreen, canvas.Pixel(120, 11));
    EXPECT_EQ(kGreen, canvas.Pixel(120, 59));
    EXPECT_EQ(kBlue, canvas.Pixel(120, 60));
    EXPECT_EQ(kBlue, canvas.Pixel(120, 109));
    EXPECT_EQ(kUntouched, canvas.Pixel(120, 112)) << "clipped to the page";
    EXPECT_EQ(kUntouched, canvas.Pixel(10, 50));
    EXPECT_EQ(kUntouched, canvas.Pixel(120, 5));
    t.StopPageTransition(FALSE);

    t.SetPageTransitionEffect(6, 300);
    ASSERT_TRUE(t.StartPageTransition(p.host.GetSafeHwnd(), p.handles, TRUE));
    EXPECT_EQ(2, t.GetSnapshots().GetCount()) << "the ends only";
    EXPECT_EQ(100, t.GetRange());
    EXPECT_EQ(100, t.GetPosition()) << "reversed, it runs from the range down";
    Frame(t, 30, canvas);  // page 0 at 10..110 shifted up by 30, page 2 below it
    EXPECT_EQ(kRed, canvas.Pixel(120, 11));
    EXPECT_EQ(kRed, canvas.Pixel(120, 79));
    EXPECT_EQ(kBlue, canvas.Pixel(120, 80));
    t.StopPageTransition(FALSE);
}

// Reversed, the second snapshot is the page left behind: it fades out.
TEST_F(PageFrames, AReversedFadeLeavesTheLastPageOfTheArray) {
    Pages p({Solid(kRed), Solid(kGreen)});
    RecordingTransition t;
    t.SetPageTransitionEffect(4, 300);
    ASSERT_TRUE(t.StartPageTransition(p.host.GetSafeHwnd(), p.handles, TRUE));
    EXPECT_FALSE(p.pages[0]->IsWindowVisible()) << "the first page of the array is hidden";
    DibCanvas canvas(240, 140);
    Frame(t, 0, canvas);
    EXPECT_EQ(kGreen, canvas.Pixel(120, 60));
    Frame(t, 255, canvas);
    EXPECT_EQ(kRed, canvas.Pixel(120, 60));
    Frame(t, 128, canvas);
    // Green at 127/255 over white, then red at 128/255 over that: about
    // (164, 103, 64); the other order would give about (113, 144, 64).
    EXPECT_TRUE(Near(RGB(164, 103, 64), canvas.Pixel(120, 60), 4)) << std::hex << canvas.Pixel(120, 60);
    t.StopPageTransition(FALSE);
}

// The two-window form puts the arriving window first when reversed, so the
// slide runs from the leaving window back to the arriving one.
TEST_F(PageFrames, TheTwoWindowFormReversedSlidesBackToTheArrivingPage) {
    Pages p({Solid(kRed), Solid(kGreen)});
    RecordingTransition t;
    t.SetPageTransitionEffect(2, 300);
    ASSERT_TRUE(t.StartPageTransition(p.host.GetSafeHwnd(), p.pages[0], p.pages[1], TRUE));
    EXPECT_EQ(200, t.GetRange());
    EXPECT_EQ(200, t.GetPosition());
    DibCanvas canvas(240, 140);
    Frame(t, 200, canvas);
    EXPECT_EQ(kRed, canvas.Pixel(120, 60)) << "starts on the leaving page";
    Frame(t, 0, canvas);
    EXPECT_EQ(kGreen, canvas.Pixel(120, 60)) << "ends on the arriving page";
    t.StopPageTransition(FALSE);

    ASSERT_TRUE(t.StartPageTransition(p.host.GetSafeHwnd(), p.pages[0], p.pages[1], FALSE));
    EXPECT_EQ(0, t.GetPosition());
    Frame(t, 0, canvas);
    EXPECT_EQ(kRed, canvas.Pixel(120, 60));
    Frame(t, 200, canvas);
    EXPECT_EQ(kGreen, canvas.Pixel(120, 60));
    t.StopPageTransition(FALSE);
}

// A page that paints nothing shows the background colour the snapshot was
// filled with.
TEST_F(PageFrames, SnapshotsAreFilledWithTheBackgroundFirst) {
    Pages p({{kRed, kRed, false}, {kGreen, kGreen, false}});
    RecordingTransition t;
    t.SetPageTransitionEffect(2, 300);
    t.SetPageTransitionBackground(RGB(10, 200, 30));
    ASSERT_TRUE(t.StartPageTransition(p.host.GetSafeHwnd(), p.handles));
    DibCanvas canvas(240, 140);
    Frame(t, 0, canvas);
    EXPECT_EQ(RGB(10, 200, 30), canvas.Pixel(120, 60));
    Frame(t, 200, canvas);
    EXPECT_EQ(RGB(10, 200, 30), canvas.Pixel(120, 60));
    t.StopPageTransition(FALSE);
}

// With the origin at the page the frame is drawn from (0, 0) and clipped to
// the page's size; with no transition nothing is drawn.
TEST_F(PageFrames, OriginAtThePageDrawsFromTheCorner) {
    Pages p({Solid(kRed), Solid(kGreen)});
    RecordingTransition t;
    t.SetPageTransitionEffect(2, 300);
    ASSERT_TRUE(t.StartPageTransition(p.host.GetSafeHwnd(), p.handles));
    t.OnAnimationValueChanged(0, 50);
    DibCanvas canvas(260, 140);
    canvas.Fill(kUntouched);
    t.DrawTransition(&canvas.cdc(), TRUE);
    EXPECT_EQ(kRed, canvas.Pixel(0, 0));
    EXPECT_EQ(kRed, canvas.Pixel(149, 99));
    EXPECT_EQ(kGreen, canvas.Pixel(150, 0));
    EXPECT_EQ(kGreen, canvas.Pixel(199, 99));
    EXPECT_EQ(kUntouched, canvas.Pixel(200, 50)) << "clipped to the page's width";
    EXPECT_EQ(kUntouched, canvas.Pixel(100, 100)) << "and height";
    t.StopPageTransition(FALSE);
    canvas.Fill(kUntouched);
    t.DrawTransition(&canvas.cdc(), TRUE);
    t.DrawTransition(&canvas.cdc(), FALSE);
    EXPECT_EQ(0, canvas.CountOther(kUntouched));
}

// A host laid out right to left gets every snapshot mirrored: the pages
// (kept left to right themselves) paint their left half red, and the frame
// shows that half on the right.
TEST_F(PageFrames, ARightToLeftHostMirrorsEverySnapshot) {
    for (bool rtl : {false, true}) {
        Pages p({{kRed, kBlue, true}, {kGreen, kBlue, true}}, 200, rtl ? WS_EX_LAYOUTRTL | WS_EX_NOINHERITLAYOUT : 0);
        ASSERT_EQ(0, p.pages[0]->GetExStyle() & WS_EX_LAYOUTRTL);
        RecordingTransition t;
        t.SetPageTransitionEffect(2, 300);
        ASSERT_TRUE(t.StartPageTransition(p.host.GetSafeHwnd(), p.handles));
        EXPECT_EQ(CRect(20, 10, 220, 110), t.GetPageRect()) << rtl;
        DibCanvas canvas(200, 100);
        const struct {
            int position;
            COLORREF left, right;  // as the page paints them
        } frames[] = {{0, kRed, kBlue}, {200, kGreen, kBlue}};
        for (const auto& f : frames) {
            t.OnAnimationValueChanged(0, f.position);
            canvas.Fill(kUntouched);
            t.DrawTransition(&canvas.cdc(), TRUE);
            EXPECT_EQ(rtl ? f.right : f.left, canvas.Pixel(5, 50)) << rtl << " at " << f.position;
            EXPECT_EQ(rtl ? f.right : f.left, canvas.Pixel(95, 50)) << rtl << " at " << f.position;
            EXPECT_EQ(rtl ? f.left : f.right, canvas.Pixel(105, 50)) << rtl << " at " << f.position;
            EXPECT_EQ(rtl ? f.left : f.right, canvas.Pixel(194, 50)) << rtl << " at " << f.position;
        }
        t.StopPageTransition(FALSE);
    }
}

// The sliding effects pause 1 ms before each snapshot that meets the page
// rectangle (pages of 200x100 drawn at the page's corner); the zoom and the
// fade do not pause.
TEST_F(PageFrames, SlidingFramesPauseBeforeEachSnapshotTheyDraw) {
    const struct {
        int effect;
        int position;
        std::vector<int> drawnBefore;  // one entry per pause
    } cases[] = {
        {1, 250, {0, 150 * 100}},               // pages 1 and 2: 150 columns of page 1 first
        {2, 50, {0, 150 * 100}},  {2, 0, {0}},  // the arriving page only touches the rectangle's edge
        {5, 150, {0, 50 * 200}},                // pages 1 and 2: 50 rows of page 1 first
        {6, 50, {0, 50 * 200}},   {3, 50, {}}, {4, 128, {}},
    };
    void(WINAPI * saved)(DWORD) = CQelPPageTransitionManager::m_pfnPause;
    CQelPPageTransitionManager::m_pfnPause = RecordPageFramePause;
    for (const auto& c : cases) {
        Pages p({Solid(kRed), Solid(kGreen), Solid(kBlue), Solid(RGB(90, 90, 0))});
        RecordingTransition t;
        t.SetPageTransitionEffect(c.effect, 300);
        ASSERT_TRUE(t.StartPageTransition(p.host.GetSafeHwnd(), p.handles)) << c.effect;
        t.OnAnimationValueChanged(0, c.position);
        DibCanvas canvas(200, 100);
        canvas.Fill(kUntouched);
        PageFramePauses pauses;
        pauses.canvas = &canvas;
        g_pageFramePauses = &pauses;
        t.DrawTransition(&canvas.cdc(), TRUE);
        g_pageFramePauses = nullptr;
        EXPECT_EQ(c.drawnBefore, pauses.drawnBefore) << "effect " << c.effect << " at " << c.position;
        EXPECT_EQ(std::vector<DWORD>(c.drawnBefore.size(), 1), pauses.lengths) << "effect " << c.effect;
        EXPECT_EQ(200 * 100, canvas.CountOther(kUntouched)) << "the frame covers the page, effect " << c.effect;
        t.StopPageTransition(FALSE);
    }
    CQelPPageTransitionManager::m_pfnPause = saved;
}

// A page size replaces the page's width or height; the host paints each new
// value at once.
TEST_F(PageFrames, APageSizeSetsTheRectangleAndEachValueIsPaintedAtOnce) {
    Pages p({Solid(kRed), Solid(kGreen)});
    RecordingTransition t;
    t.SetPageTransitionEffect(2, 300);
    const int before = p.host.paints;
    ASSERT_TRUE(t.StartPageTransition(p.host.GetSafeHwnd(), p.handles, FALSE, CSize(0, 0), CSize(150, 0)));
    EXPECT_EQ(CRect(20, 10, 170, 110), t.GetPageRect());
    EXPECT_EQ(CSize(150, 100), t.GetSnapshots().GetImageSize());
    EXPECT_EQ(150, t.GetRange());
    EXPECT_GT(p.host.paints, before) << "painted when the transition starts";
    const int started = p.host.paints;
    t.OnAnimationValueChanged(0, 40);
    EXPECT_GT(p.host.paints, started) << "painted with the new value, without a message loop";
    t.StopPageTransition(FALSE);

    ASSERT_TRUE(t.StartPageTransition(p.host.GetSafeHwnd(), p.handles, FALSE, CSize(0, 0), CSize(0, 60)));
    EXPECT_EQ(CRect(20, 10, 220, 70), t.GetPageRect());
    t.StopPageTransition(FALSE);
}

// A transition whose range is 0 (a page narrower than ten pixels for effect
// 7) ends with the notification and is refused.
TEST_F(PageFrames, AZeroRangeEndsWithTheNotification) {
    Pages p({Solid(kRed), Solid(kGreen)}, 9);
    RecordingTransition t;
    t.SetPageTransitionEffect(7, 300);
    EXPECT_FALSE(t.StartPageTransition(p.host.GetSafeHwnd(), p.handles));
    EXPECT_EQ(1, t.finished);
    EXPECT_FALSE(t.IsInTransition());
    EXPECT_EQ(0, t.GetSnapshots().GetCount());
    EXPECT_FALSE(t.IsRunning());
}

// An inset that leaves no snapshot (nothing of the width, or of the height,
// or more than the height) ends the transition with the notification before
// anything is captured: the leaving page stays shown.
TEST_F(PageFrames, AnInsetThatLeavesNoSnapshotEndsWithTheNotification) {
    const CSize insets[] = {CSize(200, 0), CSize(0, 100), CSize(0, 150)};
    for (const CSize& inset : insets) {
        Pages p({Solid(kRed), Solid(kGreen)});
        RecordingTransition t;
        t.SetPageTransitionEffect(2, 300);
        EXPECT_FALSE(t.StartPageTransition(p.host.GetSafeHwnd(), p.handles, FALSE, inset)) << inset.cx << inset.cy;
        EXPECT_EQ(1, t.finished) << inset.cx << "x" << inset.cy;
        EXPECT_FALSE(t.IsInTransition());
        EXPECT_EQ(0, t.GetSnapshots().GetCount());
        EXPECT_FALSE(t.IsRunning());
        EXPECT_TRUE(p.pages[0]->IsWindowVisible()) << inset.cx << "x" << inset.cy;
    }
}

// Reversed, the slide-fade captures the first page of the array, starts at
// +range (shifted left by a tenth of the page width, fully transparent) and
// comes to rest in place at full opacity.
TEST_F(PageFrames, AReversedSlideFadeBringsTheFirstPageInFromTheLeft) {
    Pages p({Solid(kRed), Solid(kGreen)});
    RecordingTransition t;
    t.SetPageTransitionEffect(7, 300);
    ASSERT_TRUE(t.StartPageTransition(p.host.GetSafeHwnd(), p.handles, TRUE));
    EXPECT_EQ(1, t.GetSnapshots().GetCount());
    EXPECT_EQ(20, t.GetRange());
    EXPECT_EQ(20, t.GetPosition());
    DibCanvas canvas(240, 140);
    Frame(t, 20, canvas);
    EXPECT_EQ(0, canvas.CountOther(kUntouched)) << "opacity 0 at the start";
    Frame(t, 10, canvas);  // at 0..200, opacity 255 - 127 = 128, clipped to the page (20..220)
    EXPECT_TRUE(Near(RGB(227, 127, 127), canvas.Pixel(100, 50), 2)) << std::hex << canvas.Pixel(100, 50);
    EXPECT_EQ(kUntouched, canvas.Pixel(15, 50)) << "clipped to the page";
    EXPECT_EQ(kUntouched, canvas.Pixel(215, 50)) << "the page's last columns are not reached yet";
    Frame(t, 0, canvas);
    EXPECT_EQ(kRed, canvas.Pixel(20, 10)) << "the first page of the array, in place";
    EXPECT_EQ(kRed, canvas.Pixel(219, 109));
    t.StopPageTransition(FALSE);
}
