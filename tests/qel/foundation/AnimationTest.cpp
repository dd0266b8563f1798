// The animation manager in timer mode and flash mode, and page transitions
// frame by frame.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <vector>

#include "CQelPAnimationManager.h"
#include "CQelPPageTransitionManager.h"
#include "MessagePump.h"

namespace {

// Records what the animation reports.
class RecordingAnimation : public CQelPAnimationManager {
public:
    void OnAnimationValueChanged(double, double dblNewValue) override { values.push_back(dblNewValue); }
    void OnAnimationFinished() override { ++finished; }
    void OnAnimationTick() override { ++ticks; }
    std::vector<double> values;
    int finished = 0;
    int ticks = 0;
};

// Timer mode for every test: Wine's UI Animation is incomplete.
struct TimerModeOnly : ::testing::Test {
    int saved = 0;
    void SetUp() override { saved = CQelPAnimationManager::SetAnimationSupport(0); }
    void TearDown() override { CQelPAnimationManager::SetAnimationSupport(saved); }
};

}  // namespace

using AnimationManager = TimerModeOnly;

TEST_F(AnimationManager, RefusesEmptyAnimations) {
    RecordingAnimation a;
    EXPECT_FALSE(a.StartAnimation(5, 5, 1.0));
    EXPECT_FALSE(a.StartAnimation(0, 10, 0.0));
    EXPECT_FALSE(a.StartAnimation(0, 10, -1.0));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(a.StartTimer(0));
    EXPECT_FALSE(CQelPAnimationManager::IsAnimationSupported());
}

TEST_F(AnimationManager, TimerModeTakesTenStepsAndEndsExactlyAtTheEnd) {
    const struct { double start, end; } cases[] = {{0, 100}, {100, 0}, {0, 1}, {0.3, -0.4}};
    for (const auto& c : cases) {
        RecordingAnimation a;
        ASSERT_TRUE(a.StartAnimation(c.start, c.end, 5.0 /* ignored in timer mode */, 0));
        ASSERT_TRUE(PumpUntil([&] { return a.finished > 0; }));
        ASSERT_EQ(10u, a.values.size()) << c.start << " -> " << c.end;
        for (size_t i = 0; i + 1 < a.values.size(); ++i)
            EXPECT_NEAR(c.start + (c.end - c.start) * (i + 1) / 10, a.values[i], 1e-9);
        EXPECT_EQ(c.end, a.values.back()) << "exactly the end value";
        EXPECT_EQ(1, a.finished);
        EXPECT_FALSE(a.IsRunning());
        EXPECT_GE(a.ticks, 10);
    }
}

TEST_F(AnimationManager, DelayComesFirst) {
    RecordingAnimation a;
    DWORD start = GetTickCount();
    ASSERT_TRUE(a.StartAnimation(0, 10, 1.0, 0, NULL, 0.2));
    ASSERT_TRUE(PumpUntil([&] { return !a.values.empty(); }));
    EXPECT_GE(GetTickCount() - start, 150u) << "no value before the delay ended";
    EXPECT_EQ(1.0, a.values[0]);
    a.StopAnimation(FALSE);
}

TEST_F(AnimationManager, FlashModeTogglesUntilStopped) {
    RecordingAnimation a;
    ASSERT_TRUE(a.StartTimer(0.02));
    ASSERT_TRUE(PumpUntil([&] { return a.values.size() >= 3; }));
    EXPECT_EQ(1.0, a.values[0]);
    EXPECT_EQ(0.0, a.values[1]);
    EXPECT_EQ(1.0, a.values[2]);
    a.StopAnimation(FALSE);
    EXPECT_EQ(0, a.finished) << "stopping without notification";
    size_t n = a.values.size();
    FlushEvents(60, 200);
    EXPECT_EQ(n, a.values.size());
}

namespace {

// Shows the thread timer that drives it.
class TimedAnimation : public RecordingAnimation {
public:
    UINT_PTR TimerId() const { return m_nTimerID; }
};

}  // namespace

TEST_F(AnimationManager, DestroyingARunningAnimationTakesItsTimerWithIt) {
    auto* a = new TimedAnimation;
    ASSERT_TRUE(a->StartAnimation(0, 100, 1.0));
    const UINT_PTR id = a->TimerId();
    ASSERT_NE(0u, id);
    delete a;
    // A timer left behind would fire into freed memory.
    EXPECT_FALSE(::KillTimer(NULL, id)) << "the thread timer was killed with the animation";
    FlushEvents(50, 200);
}

TEST_F(AnimationManager, StoppingWithNotificationReportsTheFinish) {
    RecordingAnimation b;
    ASSERT_TRUE(b.StartAnimation(0, 1, 1.0));
    b.StopAnimation(TRUE);
    EXPECT_EQ(1, b.finished);
    EXPECT_FALSE(b.IsRunning());
}

// ---- Page transitions ------------------------------------------------------

namespace {

class RecordingTransition : public CQelPPageTransitionManager {
public:
    void OnPageTransitionFinished() override { ++finished; }
    int finished = 0;
};

// A host with pages painted in their own colours.
struct PageHost {
    CWnd host;
    std::vector<CWnd*> pages;
    explicit PageHost(int nPages, DWORD exStyle = 0) {
        host.CreateEx(exStyle, AfxRegisterWndClass(0), L"host", WS_POPUP | WS_VISIBLE, 0, 0, 240, 140, NULL, NULL);
        for (int i = 0; i < nPages; ++i) {
            CWnd* p = new CWnd;
            HBRUSH br = CreateSolidBrush(RGB(40 * i, 100, 200 - 40 * i));
            p->CreateEx(0, AfxRegisterWndClass(0, NULL, br), L"page", WS_CHILD | (i == 0 ? WS_VISIBLE : 0), 20, 10, 200,
                        100, host.GetSafeHwnd(), NULL);
            pages.push_back(p);
        }
    }
    ~PageHost() {
        for (CWnd* p : pages) {
            p->DestroyWindow();
            delete p;
        }
        host.DestroyWindow();
    }
    CArray<HWND, HWND>& Handles(std::initializer_list<int> which) {
        arr.RemoveAll();
        for (int i : which) arr.Add(pages[i]->GetSafeHwnd());
        return arr;
    }
    CArray<HWND, HWND> arr;
};

}  // namespace

using PageTransition = TimerModeOnly;

TEST_F(PageTransition, RefusesWithoutEffectDurationOrPages) {
    PageHost h(2);
    RecordingTransition t;
    EXPECT_FALSE(t.StartPageTransition(h.host.GetSafeHwnd(), h.Handles({0, 1}))) << "effect 0";
    t.SetPageTransitionEffect(4, 0);
    EXPECT_FALSE(t.StartPageTransition(h.host.GetSafeHwnd(), h.Handles({0, 1}))) << "duration 0";
    t.SetPageTransitionEffect(4, 300);
    EXPECT_FALSE(t.StartPageTransition(h.host.GetSafeHwnd(), h.Handles({0}))) << "one page";
    EXPECT_FALSE(t.StartPageTransition(NULL, h.Handles({0, 1})));
    EXPECT_TRUE(h.pages[0]->IsWindowVisible()) << "the pages are left alone";
}

TEST_F(PageTransition, FadeCrossesOpacitiesAndFinishes) {
    PageHost h(2);
    RecordingTransition t;
    t.SetPageTransitionEffect(4, 300);
    ASSERT_TRUE(t.StartPageTransition(h.host.GetSafeHwnd(), h.Handles({0, 1})));
    EXPECT_EQ(2, t.GetSnapshots().GetCount());
    EXPECT_EQ(255, t.GetRange());
    EXPECT_FALSE(h.pages[0]->IsWindowVisible()) << "the leaving page is hidden";
    EXPECT_EQ(CRect(20, 10, 220, 110), t.GetPageRect());

    // Frame at position 128.
    t.OnAnimationValueChanged(0, 128);
    CArray<QelTransitionPart, const QelTransitionPart&> parts;
    t.GetTransitionParts(parts);
    ASSERT_EQ(2, parts.GetSize());
    EXPECT_EQ(0, parts[0].iImage);
    EXPECT_EQ(127, parts[0].alpha);
    EXPECT_EQ(1, parts[1].iImage);
    EXPECT_EQ(128, parts[1].alpha);

    ASSERT_TRUE(PumpUntil([&] { return t.finished > 0; }));
    EXPECT_FALSE(t.IsInTransition());
    EXPECT_EQ(0, t.GetSnapshots().GetCount());
    EXPECT_EQ(0, t.GetRange());
}

TEST_F(PageTransition, SlideCapturesEveryPageOrTheEnds) {
    PageHost h(4);
    RecordingTransition t;
    t.SetPageTransitionEffect(1, 300);
    ASSERT_TRUE(t.StartPageTransition(h.host.GetSafeHwnd(), h.Handles({0, 1, 2, 3})));
    EXPECT_EQ(4, t.GetSnapshots().GetCount());
    EXPECT_EQ(3 * 200, t.GetRange());
    t.OnAnimationValueChanged(0, 250);
    CArray<QelTransitionPart, const QelTransitionPart&> parts;
    t.GetTransitionParts(parts);
    ASSERT_EQ(2, parts.GetSize()) << "pages 1 and 2 meet the page rectangle at 250";
    EXPECT_EQ(1, parts[0].iImage);
    EXPECT_EQ(20 + 200 - 250, parts[0].rect.left);
    t.StopPageTransition(FALSE);
    EXPECT_EQ(0, t.finished);

    t.SetPageTransitionEffect(2, 300);
    ASSERT_TRUE(t.StartPageTransition(h.host.GetSafeHwnd(), h.Handles({0, 1, 2, 3})));
    EXPECT_EQ(2, t.GetSnapshots().GetCount());
    EXPECT_EQ(200, t.GetRange());
    t.StopPageTransition(TRUE);
    EXPECT_EQ(1, t.finished);
}

TEST_F(PageTransition, SlideFadeStartsShiftedAndTransparent) {
    PageHost h(2);
    RecordingTransition t;
    t.SetPageTransitionEffect(7, 300);
    ASSERT_TRUE(t.StartPageTransition(h.host.GetSafeHwnd(), h.Handles({0, 1})));
    EXPECT_EQ(1, t.GetSnapshots().GetCount()) << "only the arriving page";
    EXPECT_EQ(20, t.GetRange());
    EXPECT_EQ(-20, t.GetPosition());
    CArray<QelTransitionPart, const QelTransitionPart&> parts;
    t.GetTransitionParts(parts);
    ASSERT_EQ(1, parts.GetSize());
    EXPECT_EQ(0, parts[0].alpha);
    EXPECT_EQ(20 + 20, parts[0].rect.left);
    t.OnAnimationValueChanged(-20, 0);
    t.GetTransitionParts(parts);
    EXPECT_EQ(255, parts[0].alpha);
    EXPECT_EQ(20, parts[0].rect.left);
    t.StopPageTransition(FALSE);
}

TEST_F(PageTransition, RightToLeftHostIgnoresTheInsetWidth) {
    PageHost h(2, WS_EX_LAYOUTRTL);
    RecordingTransition t;
    t.SetPageTransitionEffect(2, 300);
    ASSERT_TRUE(t.StartPageTransition(h.host.GetSafeHwnd(), h.Handles({0, 1}), FALSE, CSize(50, 10)));
    EXPECT_EQ(CSize(200, 90), t.GetSnapshots().GetImageSize()) << "the width keeps the inset";
    t.StopPageTransition(FALSE);

    PageHost ltr(2);
    ASSERT_TRUE(t.StartPageTransition(ltr.host.GetSafeHwnd(), ltr.Handles({0, 1}), FALSE, CSize(50, 10)));
    EXPECT_EQ(CSize(150, 90), t.GetSnapshots().GetImageSize());
    t.StopPageTransition(FALSE);
}
