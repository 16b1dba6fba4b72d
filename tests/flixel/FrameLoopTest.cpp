/*
 * Steps the game loop frame by frame and checks what each frame runs: how many updates a stretch
 * of time gives, the order of the phases, which step receives input, when platform timers fire and
 * how losing focus pauses the game. The first five tests drive a HeadlessHost by a given number of
 * seconds or frames; the last two put the game on a clock set by hand, because the focus rules
 * need a clock that is not virtual. In both, a Recorder is the running state and its list of
 * elapsed times is the main evidence. Hooks go in under the name "test" and are taken out by that
 * name after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxState.h"
#include "flixel/system/FlxHooks.h"
#include "haxe/Timer.h"
#include "headless/HeadlessHost.h"
#include "lime/system/MainThread.h"
#include "openfl/Lib.h"

using flixel::FlxG;
using flixel::system::FlxHooks;
using flixel::system::FlxPhase;

namespace {

// Logs the elapsed time of each update, so the list's size is the number of steps run. When order
// is set, the update also marks its place among the hooks that write to the same list; the list
// belongs to the test and is not owned here.
struct Recorder : flixel::FlxState {
    std::vector<double> steps;
    std::vector<std::string>* order = nullptr;
    void update(double elapsed) override {
        steps.push_back(elapsed);
        if (order) order->push_back("state");
    }
};

class FrameLoop : public ::testing::Test {
protected:
    // The hooks capture locals of the test body by reference, so none may stay registered for the
    // next test to call.
    void TearDown() override { FlxHooks::remove("test"); }
    // The cast is unchecked: it holds because the states these tests start or switch to are
    // Recorders.
    std::shared_ptr<Recorder> recorder() { return std::static_pointer_cast<Recorder>(FlxG::state()); }
};

}  // namespace

TEST_F(FrameLoop, FixedStepsRunAsManyAsTheTimeHoldsUpToMaxElapsed) {
    headless::HeadlessHost host([] { return std::make_shared<Recorder>(); });
    host.step(1.0 / 60);
    // 1/60 s holds exactly two steps of 1/120 s.
    EXPECT_EQ(recorder()->steps, (std::vector<double>{1.0 / 120, 1.0 / 120}));
    host.step(1.0 / 240);  // not a whole step yet
    EXPECT_EQ(recorder()->steps.size(), 2u);
    // The two frames of 1/240 s add up to one step, so the remainder of a frame is carried over,
    // not dropped.
    host.step(1.0 / 240);
    EXPECT_EQ(recorder()->steps.size(), 3u);
    recorder()->steps.clear();
    host.step(5);  // a long stall runs at most maxElapsed worth
    // 12 steps of 1/120 s make 0.1 s; the whole 5 s would have been 600 steps.
    EXPECT_EQ(recorder()->steps.size(), 12u);
    EXPECT_EQ(FlxG::elapsed, 1.0 / 120);
}

TEST_F(FrameLoop, VariableStepsAreClampedAndTicksFollowTheClock) {
    headless::HeadlessHost host([] { return std::make_shared<Recorder>(); });
    FlxG::fixedTimestep = false;
    host.step(0);
    host.step(0.02);
    host.step(3);
    // Zero is raised to 0.001, 0.02 passes unchanged and 3 is cut to 0.1.
    EXPECT_EQ(recorder()->steps, (std::vector<double>{0.001, 0.02, 0.1}));
    // Ticks count milliseconds of unclamped time: 0 + 20 + 3000, although the updates saw far
    // less.
    EXPECT_EQ(FlxG::game->ticks(), 3020);
}

TEST_F(FrameLoop, PhasesRunInFrameOrder) {
    headless::HeadlessHost host([] { return std::make_shared<Recorder>(); });
    std::vector<std::string> order;
    // The state already exists once the host is built, so the list can be attached before any
    // frame runs.
    recorder()->order = &order;
    // The callbacks are registered in another order than the one expected below, so a pass cannot
    // come from registration order.
    FlxHooks::onInput("test", [&](const auto&) { order.push_back("input"); });
    FlxHooks::on(FlxPhase::AudioCommit, "test", [&](double) { order.push_back("commit"); });
    FlxHooks::on(FlxPhase::Transition, "test", [&](double) { order.push_back("transition"); });
    FlxHooks::on(FlxPhase::Tweens, "test", [&](double) { order.push_back("tweens"); });
    FlxHooks::on(FlxPhase::Timers, "test", [&](double) { order.push_back("timers"); });
    FlxHooks::on(FlxPhase::SoundUpdate, "test", [&](double) { order.push_back("sound"); });
    haxe::Timer::delay([&] { order.push_back("platform timer"); }, 0);
    lime::system::runOnMainThread([&] { order.push_back("queue"); });
    const auto before = FlxG::stepCount();
    host.frames(1);
    // Due platform timers and the main thread queue come before the step; within the step, input
    // is first and the audio commit last.
    EXPECT_EQ(order, (std::vector<std::string>{"platform timer", "queue", "input", "sound", "timers",
                                               "tweens", "state", "transition", "commit"}));
    EXPECT_EQ(FlxG::stepCount(), before + 1);
}

TEST_F(FrameLoop, InputGoesToTheFirstStepThroughTheLetterbox) {
    headless::HostOptions options;
    options.width = 2560;
    options.height = 1080;
    options.gameWidth = 1280;
    options.gameHeight = 720;
    headless::HeadlessHost host([] { return std::make_shared<Recorder>(); }, options);
    std::vector<std::vector<backend::InputEvent>> seen;
    FlxHooks::onInput("test", [&](const auto& events) { seen.push_back(events); });
    // The 1280x720 game fits 2560x1080 at 1.5, so it is 1920 wide with a 320 bar on each side. The
    // pointer is 960 past the left bar: 960 / 1.5 = 640 and 540 / 1.5 = 360.
    host.mouseMove(320 + 960, 540);
    host.keyDown(13);
    host.step(2.0 / 120);
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_EQ(seen[0].size(), 2u);
    // The second step still calls the hook, with an empty list, so one event is not handled twice
    // in a frame.
    EXPECT_TRUE(seen[1].empty());
    EXPECT_DOUBLE_EQ(seen[0][0].x, 640);
    EXPECT_DOUBLE_EQ(seen[0][0].y, 360);
    EXPECT_EQ(seen[0][1].key, 13);
    EXPECT_DOUBLE_EQ(FlxG::game->windowToLogicalX(320), 0);

    // Input arriving in a frame that runs no step waits for the next step.
    seen.clear();
    host.keyUp(13);
    host.step(0.001);
    EXPECT_TRUE(seen.empty());
    // The key release held back by the short frame is delivered here, once.
    host.step(1.0 / 120);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].size(), 1u);
}

TEST_F(FrameLoop, PlatformTimersFireOnceWhenDueAndSurviveSwitches) {
    headless::HeadlessHost host([] { return std::make_shared<Recorder>(); });
    int fired = 0;
    // Delays are in milliseconds: 49 ms is too early, and one more reaches 50.
    haxe::Timer::delay([&] { ++fired; }, 50);
    // Adds 100 rather than 1, so a stopped timer that fired anyway would show in the count.
    auto stopped = haxe::Timer::delay([&] { fired += 100; }, 10);
    stopped->stop();
    // The switch is asked for while the timer is pending, which shows that the timer does not
    // belong to the state.
    FlxG::switchState(std::make_shared<Recorder>());
    host.step(0.049);
    EXPECT_EQ(fired, 0);
    host.step(0.001);
    EXPECT_EQ(fired, 1);
    host.step(1);
    EXPECT_EQ(fired, 1);
}

namespace {

// A real (not virtual) clock whose time the test sets, so focus rules apply.
class ManualClock : public backend::Clock {
public:
    double now() const override { return now_; }
    void waitUntil(double) override {}
    bool isVirtual() const override { return false; }
    double now_ = 0;
};

// A game on a manual real clock, the way a desktop window runs it, stepped one frame at a set time.
struct GameOnManualClock {
    // Points at the clock that app owns. It must stay declared before app: members are initialised
    // in that order, and clock.get() has to run before the pointer is moved away.
    ManualClock* time;
    lime::app::Application app;
    std::shared_ptr<flixel::FlxGame> game;
    std::vector<bool> focusSeen;

    GameOnManualClock() : GameOnManualClock(std::make_unique<ManualClock>()) {}
    explicit GameOnManualClock(std::unique_ptr<ManualClock> clock)
        : time(clock.get()),
          app(backend::createNullVideo(1280, 720), std::move(clock)),
          game(std::make_shared<flixel::FlxGame>(
              1280, 720, [] { return std::make_shared<Recorder>(); }, 1, 120, 120)) {
        openfl::Lib::current->addChild(game);
        FlxHooks::onFocusChange("test", [this](bool focused) { focusSeen.push_back(focused); });
        // With variable steps each unpaused frame gives one update, whose elapsed time shows the
        // gap the loop measured.
        FlxG::fixedTimestep = false;
    }
    // The root is reached through a static and not owned here, so the game is taken off it before
    // this object's members go.
    ~GameOnManualClock() { openfl::Lib::current->removeChild(game); }
    void frameAt(double t) {
        time->now_ = t;
        app.frame();
    }
    void focus(bool gained) {
        app.stage()->dispatchEvent(openfl::events::Event(gained ? "activate" : "deactivate"));
    }
};

}  // namespace

TEST_F(FrameLoop, LosingFocusPausesUpdatesAndTheGapNeverReachesElapsed) {
    GameOnManualClock run;
    run.frameAt(0.01);
    run.focus(false);
    run.frameAt(0.02);
    run.frameAt(5);
    EXPECT_TRUE(run.game->paused());
    run.focus(true);
    run.frameAt(5.01);
    // Only the frames at 0.01 and 5.01 update; those at 0.02 and 5 fall in the pause.
    EXPECT_EQ(recorder()->steps.size(), 2u);
    // The gap runs from the paused frame at 5, not from the last update at 0.01, so paused frames
    // must keep moving the loop's idea of the previous time.
    EXPECT_NEAR(recorder()->steps.back(), 0.01, 1e-9);
    EXPECT_EQ(run.focusSeen, (std::vector<bool>{false, true}));

    FlxG::fullscreen = true;
    run.frameAt(5.02);
    EXPECT_TRUE(run.app.video().fullscreen());
}

TEST_F(FrameLoop, BehindASaveDialogThatTookTheFocusTheGamePlaysOnUntilItAnswers) {
    GameOnManualClock run;
    bool dialogOpen = true;  // a desktop save dialog: its window takes the focus from the game's
    // While this returns true, a lost focus does not pause the game.
    FlxHooks::holdInputWhile("test", [&] { return dialogOpen; });
    run.frameAt(0.01);
    run.focus(false);
    run.frameAt(0.02);
    run.frameAt(0.03);
    EXPECT_FALSE(run.game->paused());
    EXPECT_EQ(recorder()->steps.size(), 3u) << "the screen keeps updating while the dialog is open";
    dialogOpen = false;  // answered, and the focus went elsewhere
    // The focus has not come back, so the pause that was put off starts with this frame, which
    // adds no step.
    run.frameAt(0.04);
    EXPECT_TRUE(run.game->paused());
    run.frameAt(5);
    run.focus(true);
    run.frameAt(5.01);
    // Three steps behind the dialog and one after the focus returns.
    EXPECT_EQ(recorder()->steps.size(), 4u);
    EXPECT_NEAR(recorder()->steps.back(), 0.01, 1e-9);
    EXPECT_EQ(run.focusSeen, (std::vector<bool>{false, true}));
}
