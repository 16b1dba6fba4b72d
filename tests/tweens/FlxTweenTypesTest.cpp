/*
 * Checks how number tweens of several types move, finish, repeat and stop, with a manager driven
 * by hand instead of by a running game. step() raises stepNumber and then calls update(), while
 * the manager reads the same counter through stepSource, which lets it tell a new tween from one
 * made in an earlier step. num() starts a tween whose setter appends to values, so values records
 * the writes in order. The tests step by binary fractions such as 0.25 where they can, which keeps
 * the sums exact and lets many results be compared without tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "flixel/tweens/FlxTween.h"
#include "flixel/tweens/misc/NumTween.h"

using namespace flixel::tweens;
using flixel::tweens::misc::NumTween;

namespace {

// A tween manager on its own virtual clock; each step() is one frame-loop step.
class TweenTypesTest : public testing::Test {
protected:
    void SetUp() override {
        manager = std::make_shared<FlxTweenManager>();
        // Reads the member at each call, so a test that raises stepNumber itself moves the
        // manager's step too.
        manager->stepSource = [this] { return stepNumber; };
    }

    std::shared_ptr<NumTween> num(double from, double to, double duration, TweenOptions options = {}) {
        auto tween = std::make_shared<NumTween>(
            from, to, duration, std::move(options), [this](double v) { values.push_back(v); }, manager);
        tween->start();
        return tween;
    }

    void step(double elapsed, int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The counter must rise before the update: a tween made since the last call then
            // belongs to an older step and moves in this one.
            ++stepNumber;
            manager->update(elapsed);
        }
    }

    std::shared_ptr<FlxTweenManager> manager;
    unsigned long long stepNumber = 0;
    std::vector<double> values;
};

}  // namespace

TEST_F(TweenTypesTest, OneShotWritesTheEndLeavesTheManagerThenCompletes) {
    int completions = 0;
    // Starts true so that the check below also fails if the callback never runs.
    bool listedAtCompletion = true;
    TweenOptions options;
    options.ease = FlxEase::quadOut;
    options.onComplete = [&](FlxTween& t) {
        ++completions;
        listedAtCompletion = manager->contains(t);
    };
    auto tween = num(0, 100, 1, options);
    step(0.25);
    EXPECT_DOUBLE_EQ(values.back(), 100 * FlxEase::quadOut(0.25));
    EXPECT_DOUBLE_EQ(tween->percent(), 0.25);
    step(0.25, 3);
    EXPECT_EQ(values.back(), 100);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(listedAtCompletion);
    EXPECT_TRUE(tween->finished);
    step(0.25, 4);
    EXPECT_EQ(completions, 1);
    // Four writes for the four steps up to the end, and none from the four steps after it.
    EXPECT_EQ(values.size(), 4u);
}

TEST_F(TweenTypesTest, LoopingWrapsToTheStartAfterTheLoopDelayCarryingTime) {
    int completions = 0;
    TweenOptions options;
    options.type = FlxTween::LOOPING;
    options.loopDelay = 0.25;
    options.onComplete = [&](FlxTween&) { ++completions; };
    auto tween = num(0, 10, 0.5, options);
    // 0.375 of 0.5 seconds is three quarters of the way, so 7.5. The next step brings the total to
    // 0.75, which is the 0.5 cycle plus the 0.25 delay, and the value still rests at 10.
    step(0.375);
    EXPECT_DOUBLE_EQ(values.back(), 7.5);
    step(0.375);  // 0.25 past the end: the whole loop delay
    EXPECT_EQ(values.back(), 10);
    EXPECT_EQ(completions, 1);
    step(0.25);  // 0.25 into the second cycle
    EXPECT_DOUBLE_EQ(values.back(), 5);
    EXPECT_TRUE(manager->contains(*tween));
}

TEST_F(TweenTypesTest, PingPongReversesAtEveryEnd) {
    int completions = 0;
    TweenOptions options;
    options.type = FlxTween::PINGPONG;
    options.onComplete = [&](FlxTween&) { ++completions; };
    // The returned pointer is dropped, so the tween has to stay alive without its caller holding
    // it.
    num(0, 8, 1, options);
    step(0.5);
    EXPECT_EQ(values.back(), 4);
    step(0.5);
    EXPECT_EQ(values.back(), 8);
    step(0.25);
    EXPECT_EQ(values.back(), 6);
    step(0.75);
    EXPECT_EQ(values.back(), 0);
    step(0.5);
    EXPECT_EQ(values.back(), 4);
    // One completion at 8 and one at 0; the last step is halfway through the third pass.
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTypesTest, BackwardRunsFromTheEndAndPersistStaysListed) {
    TweenOptions options;
    // The type is a set of flags. Running from 8 down to 0, a quarter of the time gives 8 * 0.75 =
    // 6.
    options.type = FlxTween::PERSIST | FlxTween::BACKWARD;
    auto tween = num(0, 8, 1, options);
    step(0.25);
    EXPECT_EQ(values.back(), 6);
    step(0.75);
    EXPECT_EQ(values.back(), 0);
    EXPECT_TRUE(tween->finished);
    EXPECT_TRUE(manager->contains(*tween));
    tween->start();
    step(0.5);
    EXPECT_EQ(values.back(), 4);
}

TEST_F(TweenTypesTest, StartDelayHoldsThenCallbacksRunInOrder) {
    std::vector<std::string> calls;
    TweenOptions options;
    options.startDelay = 0.5;
    options.onStart = [&](FlxTween&) { calls.push_back("start"); };
    options.onUpdate = [&](FlxTween&) { calls.push_back("update"); };
    options.onComplete = [&](FlxTween&) { calls.push_back("complete"); };
    num(0, 1, 0.5, options);
    step(0.25);
    EXPECT_TRUE(values.empty());
    step(0.5);  // 0.25 past the delay carries into the progress
    EXPECT_DOUBLE_EQ(values.back(), 0.5);
    step(0.25);
    // The last step gives both an update and the completion, in that order.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete"}));
}

TEST_F(TweenTypesTest, BadDurationsCompleteAtTheNextUpdate) {
    // None of these gives a usable elapsed / duration, so the tween has to jump to its end value
    // with a single write.
    for (double bad : {0.0, -2.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        values.clear();
        int completions = 0;
        TweenOptions options;
        options.onComplete = [&](FlxTween&) { ++completions; };
        auto tween = num(3, 9, bad, options);
        step(0.01);
        EXPECT_EQ(values, std::vector<double>{9});
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(tween->finished);
    }
}

TEST_F(TweenTypesTest, MadeDuringAStepFirstMovesInTheNext) {
    // Raising the counter here and calling update() directly puts the tween's creation inside the
    // step; step() would raise the counter once more and let it move.
    ++stepNumber;
    num(0, 1, 1);
    manager->update(0.5);  // the step it was made in
    EXPECT_TRUE(values.empty());
    step(0.5);
    EXPECT_EQ(values, std::vector<double>{0.5});

    // One made inside another's callback waits for the next step as well.
    values.clear();
    std::shared_ptr<NumTween> second;
    TweenOptions options;
    options.onComplete = [&](FlxTween&) { second = num(10, 20, 1); };
    num(0, 1, 0.5, options);
    step(0.5);
    step(0.5);
    // Half of the way from 10 to 20. Had the second tween also moved in the step that made it, it
    // would be at 20 by now.
    EXPECT_EQ(values.back(), 15);
}

TEST_F(TweenTypesTest, CancelAndClearStopWithoutCallbacks) {
    int completions = 0;
    TweenOptions options;
    options.onComplete = [&](FlxTween&) { ++completions; };
    auto a = num(0, 1, 1, options);
    auto b = num(0, 1, 1, options);
    step(0.5);
    a->cancel();
    manager->clear();
    // Both tweens were halfway, so two more seconds would have completed either of them if it were
    // still running.
    step(1, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(manager->size(), 0u);
    EXPECT_FALSE(b->active);
}
