/*
 * Steps timers on a private manager and checks when callbacks fire, how loops are counted and what
 * restart, freeze, cancel and clear do. The fixture supplies the step number, which lets the
 * manager tell a timer started during the current step from an older one. Most periods are binary
 * fractions such as 0.125, so sums of elapsed time are exact and can be compared without
 * tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "flixel/util/FlxTimer.h"

using flixel::util::FlxTimer;
using flixel::util::FlxTimerManager;

namespace {

// A manager on its own virtual clock: each step() is one frame-loop step.
class TimerTest : public testing::Test {
protected:
    void SetUp() override {
        manager = std::make_shared<FlxTimerManager>();
        manager->stepSource = [this] { return stepNumber; };
    }

    std::shared_ptr<FlxTimer> timer() { return std::make_shared<FlxTimer>(manager); }

    void step(double elapsed, int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The number goes up before the update, so a callback sees the step it fires in, and a
            // timer started between two calls belongs to the earlier step and gets the full time
            // of the next.
            ++stepNumber;
            manager->update(elapsed);
        }
    }

    std::shared_ptr<FlxTimerManager> manager;
    unsigned long long stepNumber = 0;
};

}  // namespace

TEST_F(TimerTest, LoopsFireOncePerPeriodAndTheLastFinishes) {
    std::vector<int> firedAtLoop;
    auto t = timer()->start(
        0.25, [&](FlxTimer& self) { firedAtLoop.push_back(self.elapsedLoops()); }, 3);
    step(0.125);  // the step it was started in is not this one: it counts
    EXPECT_TRUE(firedAtLoop.empty());
    step(0.125);
    EXPECT_EQ(firedAtLoop, std::vector<int>{1});
    EXPECT_EQ(t->loopsLeft(), 2);
    step(0.125, 4);
    EXPECT_EQ(firedAtLoop, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(t->finished);
    // A finished timer leaves the manager by itself.
    EXPECT_EQ(manager->size(), 0u);
    step(0.125, 4);
    EXPECT_EQ(firedAtLoop.size(), 3u);
}

TEST_F(TimerTest, EveryCompletedPeriodRunsTheCallbackWithinTheStep) {
    int fired = 0;
    auto t = timer()->start(
        0.04, [&](FlxTimer&) { ++fired; }, 0);
    step(0.1);
    EXPECT_EQ(fired, 2);
    // 0.1 holds two periods of 0.04; the remaining 0.02 is carried into the next period.
    EXPECT_NEAR(t->elapsedTime(), 0.02, 1e-12);
    EXPECT_FALSE(t->finished);
}

TEST_F(TimerTest, TimeWrittenInTheCallbackSetsTheNextPeriod) {
    std::vector<double> periods{0.25, 0.5, 0.125};
    std::vector<unsigned long long> firedInStep;
    std::size_t next = 1;
    timer()->start(
        periods[0],
        [&](FlxTimer& self) {
            firedInStep.push_back(stepNumber);
            if (next < periods.size()) self.time = periods[next++];
        },
        3);
    step(0.125, 8);
    // 0.25 ends in step 2, the 0.5 written there ends four steps later in step 6, and 0.125 ends
    // in step 7. The eighth step shows that nothing follows the third loop.
    EXPECT_EQ(firedInStep, (std::vector<unsigned long long>{2, 6, 7}));
}

TEST_F(TimerTest, FinishedBeforeTheCallbackSoTheCallbackCanRestartIt) {
    int fired = 0;
    bool sawFinished = false, sawListed = true;
    auto t = timer();
    t->start(0.25, [&](FlxTimer& self) {
        sawFinished = self.finished;
        sawListed = manager->contains(self);
        // The first two calls restart the timer with a shorter period, which clears its finished
        // flag and lists it again; the third lets it end.
        if (++fired < 3) self.reset(0.125);
    });
    step(0.25);
    EXPECT_TRUE(sawFinished);
    EXPECT_FALSE(sawListed);
    EXPECT_FALSE(t->finished);
    EXPECT_EQ(t->time, 0.125);
    step(0.125);
    EXPECT_EQ(fired, 2);
    step(0.125);
    EXPECT_EQ(fired, 3);
    EXPECT_TRUE(t->finished);
}

TEST_F(TimerTest, InactiveFreezesAndCancelIsSilent) {
    int fired = 0;
    auto t = timer()->start(0.25, [&](FlxTimer&) { ++fired; });
    step(0.125);
    t->active = false;
    // These ten steps would complete the period several times over if frozen time were counted or
    // caught up later.
    step(0.125, 10);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(t->elapsedTime(), 0.125);
    t->active = true;
    step(0.125);
    EXPECT_EQ(fired, 1);

    auto c = timer()->start(0.25, [&](FlxTimer&) { ++fired; });
    c->cancel();
    step(0.25, 4);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(c->finished);
}

TEST_F(TimerTest, BadPeriodsCompleteOneLoopPerStepFromTheNextStep) {
    for (double bad : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        int fired = 0;
        // The number rises without an update, so the timer starts inside a step that is still
        // open. The update that follows has the same number and must not advance it.
        ++stepNumber;  // started during this step
        auto t = timer()->start(
            bad, [&](FlxTimer&) { ++fired; }, 3);
        manager->update(0.1);
        EXPECT_EQ(fired, 0);
        step(0.1);
        EXPECT_EQ(fired, 1);
        // Five more steps are given but only two loops are left, so the count stops at 3.
        step(0.1, 5);
        EXPECT_EQ(fired, 3);
        EXPECT_TRUE(t->finished);
    }
}

TEST_F(TimerTest, ClearDropsEveryTimerAndTimersRunInStartOrder) {
    std::vector<char> order;
    auto a = timer()->start(0.25, [&](FlxTimer&) { order.push_back('a'); });
    auto b = timer()->start(0.25, [&](FlxTimer&) { order.push_back('b'); });
    step(0.25);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));
    // Both timers finished above and left the manager; the resets list them again so that clear
    // has something to drop.
    a->reset();
    b->reset();
    manager->clear();
    step(0.25, 4);
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(TimerTest, ATinyPeriodCannotHangAStep) {
    int fired = 0;
    timer()->start(1e-9, [&](FlxTimer&) { ++fired; }, 0);
    step(0.1);
    // 0.1 seconds hold a hundred million such periods, so the count per step is capped at 1000.
    // The timer stays alive and the next step runs another 1000.
    EXPECT_EQ(fired, 1000);
    step(0.1);
    EXPECT_EQ(fired, 2000);
}
