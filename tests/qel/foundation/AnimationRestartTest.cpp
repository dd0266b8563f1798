// Timer-mode animations: the old and new values handed to the owner, and a
// new start while an animation runs.
#include <afxwin.h>

#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "CQelPAnimationManager.h"
#include "MessagePump.h"

namespace {

class PairRecordingAnimation : public CQelPAnimationManager {
public:
    void OnAnimationValueChanged(double dblOld, double dblNew) override { pairs.push_back({dblOld, dblNew}); }
    void OnAnimationFinished() override { ++finished; }
    std::vector<std::pair<double, double>> pairs;
    int finished = 0;
};

struct AnimationValues : ::testing::Test {
    int saved = 0;
    void SetUp() override { saved = CQelPAnimationManager::SetAnimationSupport(0); }
    void TearDown() override { CQelPAnimationManager::SetAnimationSupport(saved); }
};

// Each change hands over the value given before it: the start first.
TEST_F(AnimationValues, EveryChangeStartsFromThePreviousValue) {
    PairRecordingAnimation a;
    ASSERT_TRUE(a.StartAnimation(20, 70, 1.0, 0));
    ASSERT_TRUE(PumpUntil([&] { return a.finished > 0; }));
    ASSERT_EQ(10u, a.pairs.size());
    EXPECT_EQ(20.0, a.pairs[0].first);
    EXPECT_EQ(25.0, a.pairs[0].second);
    for (size_t i = 1; i < a.pairs.size(); ++i) EXPECT_EQ(a.pairs[i - 1].second, a.pairs[i].first) << i;
}

// Starting again stops the running animation without telling the owner; only
// the new one's values and its single end follow.
TEST_F(AnimationValues, StartingAgainReplacesTheRunningAnimationSilently) {
    PairRecordingAnimation a;
    ASSERT_TRUE(a.StartAnimation(0, 100, 1.0, 0));
    ASSERT_TRUE(a.StartAnimation(0, -10, 1.0, 0));
    ASSERT_TRUE(PumpUntil([&] { return a.finished > 0; }));
    FlushEvents(60, 300);
    EXPECT_EQ(1, a.finished);
    ASSERT_EQ(10u, a.pairs.size());
    for (size_t i = 0; i < a.pairs.size(); ++i) EXPECT_NEAR(-1.0 * (double)(i + 1), a.pairs[i].second, 1e-9) << i;
    EXPECT_FALSE(a.IsRunning());
}

}  // namespace
