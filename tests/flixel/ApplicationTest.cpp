/*
 * Runs the application loop without a real display and checks how it starts, paces frames and
 * ends. HeadlessHost supplies the application in most tests, timers fire inside exec to end the
 * loop, and exit handlers report the final code. The last test opens an Application directly from
 * its window settings.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxState.h"
#include "haxe/Timer.h"
#include "headless/HeadlessHost.h"
#include "openfl/Lib.h"

namespace {

// Counts updates so a test can tell how many frames the loop ran.
struct Counting : flixel::FlxState {
    int updates = 0;
    void update(double) override { ++updates; }
};

}  // namespace

TEST(Application, ExecRunsPacedFramesUntilQuitAndRunsTheExitHandlers) {
    headless::HeadlessHost host([] { return std::make_shared<Counting>(); });
    auto& app = host.app();
    int exitSeen = -1;
    app.onExit("test", [&](int code) { exitSeen = code; });
    // The timer must be set before exec, which blocks until something inside the loop asks it to
    // quit.
    haxe::Timer::delay([&] { app.quit(3); }, 1000);
    EXPECT_EQ(app.exec(), 3);
    EXPECT_EQ(exitSeen, 3);
    // A virtual clock jumps by one frame period per frame: 120 frames in the second.
    const auto* state = static_cast<Counting*>(flixel::FlxG::state().get());
    EXPECT_NEAR(state->updates, 120, 2);
    EXPECT_GE(flixel::FlxG::game->ticks(), 1000);
}

TEST(Application, TerminationSignalsEndTheLoopLikeClosingTheWindow) {
    headless::HeadlessHost host([] { return std::make_shared<Counting>(); });
    auto& app = host.app();
    lime::app::Application::installSignalHandlers();
    int exitSeen = -1;
    app.onExit("test", [&](int code) { exitSeen = code; });
    // Raised from a timer so that the signal arrives while the loop is running. The loop then ends
    // in order, with code 0 and the exit handlers called.
    haxe::Timer::delay([] { std::raise(SIGTERM); }, 100);
    EXPECT_EQ(app.exec(), 0);
    EXPECT_EQ(exitSeen, 0);
}

TEST(Application, TheDisplayRootDeliversAddedToStageInsideAddChild) {
    headless::HeadlessHost host;
    auto main = std::make_shared<openfl::display::Sprite>();
    bool added = false;
    main->addEventListener(openfl::events::Event::ADDED_TO_STAGE, [&](const auto&) { added = true; });
    openfl::Lib::current->addChild(main);
    EXPECT_TRUE(added);
    EXPECT_EQ(openfl::Lib::current->getChildAt(0), main);
    // An index past the last child gives null.
    EXPECT_EQ(openfl::Lib::current->getChildAt(1), nullptr);
    EXPECT_EQ(main->stage(), host.app().stage().get());
    EXPECT_EQ(main->stage()->stageWidth, 1280);
    openfl::Lib::current->removeChild(main);
    EXPECT_EQ(main->stage(), nullptr);
}

TEST(Application, AHeadlessRunGetsAnOffscreenOrNullDisplayAndAVirtualClock) {
    // Set before open so that the application starts headless.
    setenv("CORVANTA_HEADLESS", "1", 1);
    backend::WindowSettings settings;
    settings.width = 640;
    settings.height = 360;
    auto app = lime::app::Application::open(settings);
    EXPECT_TRUE(app->headless());
    EXPECT_FALSE(app->video().hasDisplay());
    EXPECT_EQ(app->stage()->stageWidth, 640);
    EXPECT_EQ(openfl::Lib::current->stage(), app->stage().get());
}
