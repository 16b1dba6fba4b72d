/*
 * Checks the wipes around a state switch: where a state gets its transitions, how a wipe holds
 * updates and when the switch takes place. The tests use Screen states, whose counters show
 * whether they were created or updated meanwhile. The default transitions and skip flags are
 * static, so the order of setting them, building the host and constructing a Screen decides what a
 * test sees.
 */
#include <gtest/gtest.h>

#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxSubState.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/addons/transition/GraphicTransTileDiamond.h"
#include "flixel/addons/transition/TransitionWipe.h"
#include "headless/HeadlessHost.h"

using flixel::FlxG;
using namespace flixel::addons::transition;

namespace {

// Counts before calling the base class, so a held state is recognised by an update count that
// stands still.
struct Screen : FlxTransitionableState {
    int updates = 0;
    int created = 0;
    void create() override {
        ++created;
        FlxTransitionableState::create();
    }
    void update(double elapsed) override {
        ++updates;
        FlxTransitionableState::update(elapsed);
    }
};

// The region runs from -200 to 1592 across and from -200 to 808 down, so it overlaps a 1280 x 720
// view on every side. The sign of dy sets the vertical direction.
std::shared_ptr<TransitionData> fade(double duration, double dy) {
    return std::make_shared<TransitionData>(TransitionType::FADE, 0xFF000000, duration,
                                            flixel::math::FlxPoint(0, dy),
                                            TransitionTileData{GraphicTransTileDiamond::graphic(), 32, 32},
                                            flixel::math::FlxRect(-200, -200, 1792, 1008));
}

class Transitions : public testing::Test {
protected:
    // Defaults, skip flags and the running wipe are static and would otherwise carry over into the
    // next test.
    void TearDown() override {
        FlxTransitionableState::defaultTransIn = nullptr;
        FlxTransitionableState::defaultTransOut = nullptr;
        FlxTransitionableState::skipNextTransIn = false;
        FlxTransitionableState::skipNextTransOut = false;
        TransitionWipe::stop();
    }
    // The cast is unchecked; it holds because the hosts here start with a Screen and the tests
    // switch only to other Screens.
    static std::shared_ptr<Screen> current() { return std::static_pointer_cast<Screen>(FlxG::state()); }
    static constexpr double step = 1.0 / 120;
};

// Runs whole update steps of 1/120 s for about `seconds`.
void run(headless::HeadlessHost& host, double seconds) {
    // Adding 0.5 rounds to the nearest step, so 0.35 s gives 42 steps even if the product falls
    // just below 42.
    host.frames(static_cast<int>(seconds * 120 + 0.5));
}

}  // namespace

TEST_F(Transitions, DefaultsAreTakenAtConstructionAndTheDiamondTileExists) {
    // Built while no default is set, and it keeps its null transition; only a state constructed
    // after the default changes picks it up.
    auto early = std::make_shared<Screen>();
    EXPECT_EQ(early->transIn, nullptr);
    FlxTransitionableState::defaultTransIn = fade(1.0, -1);
    auto later = std::make_shared<Screen>();
    EXPECT_EQ(later->transIn, FlxTransitionableState::defaultTransIn);
    EXPECT_EQ(later->transIn->region.toString(), "(x: -200 | y: -200 | w: 1792 | h: 1008)");
    const auto diamond = GraphicTransTileDiamond::graphic();
    // A second call returns the same graphic, not a new one.
    EXPECT_EQ(diamond, GraphicTransTileDiamond::graphic());
    EXPECT_EQ(diamond->width(), 32);
    EXPECT_TRUE(diamond->persist);
    EXPECT_FALSE(diamond->destroyOnNoUse);
    EXPECT_EQ(diamond->bitmap()->getPixel32(16, 16), 0xFFFFFFFFu);
    EXPECT_EQ(diamond->bitmap()->getPixel32(0, 0), 0u);
}

TEST_F(Transitions, TheInWipeHoldsTheNewStateAfterItsFirstUpdateUntilItEnds) {
    FlxTransitionableState::defaultTransIn = fade(1.0, -1);
    // The default must be set before this line, since the host's first Screen takes its transition
    // when constructed.
    headless::HeadlessHost host([] { return std::make_shared<Screen>(); });
    EXPECT_TRUE(TransitionWipe::running());
    host.frames(1);
    EXPECT_EQ(current()->updates, 1);  // the step it started in
    run(host, 0.5);
    EXPECT_EQ(current()->updates, 1);
    EXPECT_NEAR(TransitionWipe::progress(), 0.5, 0.01);
    // With the earlier frame and half second this makes 122 steps, just past the 120 of the
    // one-second wipe.
    run(host, 0.51);
    EXPECT_FALSE(TransitionWipe::running());
    host.frames(1);
    EXPECT_GT(current()->updates, 1);
}

TEST_F(Transitions, SwitchingRunsTheOutWipeFirstAndLaterRequestsOnlyChangeTheTarget) {
    // Built before the defaults are set, so the first Screen has no wipes and the switch to
    // leaving happens within one frame.
    headless::HeadlessHost host([] { return std::make_shared<Screen>(); });
    FlxTransitionableState::defaultTransIn = fade(1.0, -1);
    FlxTransitionableState::defaultTransOut = fade(0.7, 1);
    auto leaving = std::make_shared<Screen>();
    FlxG::switchState(leaving);
    host.frames(1);
    ASSERT_EQ(current(), leaving);
    run(host, 1.1);  // its in-wipe
    // Without this flag set to false, the update count compared below could move during the
    // out-wipe.
    leaving->persistentUpdate = false;

    auto first = std::make_shared<Screen>();
    auto second = std::make_shared<Screen>();
    FlxG::switchState(first);
    EXPECT_TRUE(TransitionWipe::running());
    host.frames(1);
    // Asked for while the out-wipe is already running: the wipe goes on and only its destination
    // changes.
    FlxG::switchState(second);
    run(host, 0.35);
    EXPECT_EQ(current(), leaving);
    const int heldAt = leaving->updates;
    run(host, 0.3);
    EXPECT_EQ(leaving->updates, heldAt);
    // The steps since the first request now total 1 + 42 + 36 + 12 = 91, more than the 84 of a 0.7
    // s wipe.
    run(host, 0.1);  // the wipe ends; the switch follows at the next step
    host.frames(1);
    EXPECT_EQ(current(), second);
    // The replaced target was constructed but never became the current state, so its create() did
    // not run.
    EXPECT_EQ(first->created, 0);
    EXPECT_EQ(second->created, 1);
    EXPECT_TRUE(TransitionWipe::running());  // the new screen's in-wipe
}

TEST_F(Transitions, SkipFlagsAreUsedOnceAndPersistentUpdateKeepsTheStateRunning) {
    headless::HeadlessHost host([] { return std::make_shared<Screen>(); });
    FlxTransitionableState::defaultTransIn = fade(1.0, -1);
    FlxTransitionableState::defaultTransOut = fade(0.7, 1);
    auto next = std::make_shared<Screen>();
    // Both wipes are skipped although next was constructed with both defaults set.
    FlxTransitionableState::skipNextTransIn = true;
    FlxTransitionableState::skipNextTransOut = true;
    FlxG::switchState(next);
    host.frames(1);
    EXPECT_EQ(current(), next);
    EXPECT_FALSE(TransitionWipe::running());
    EXPECT_FALSE(FlxTransitionableState::skipNextTransIn);
    EXPECT_FALSE(FlxTransitionableState::skipNextTransOut);

    // The flags were used up by the last switch, so this one waits for its out-wipe.
    auto after = std::make_shared<Screen>();
    after->persistentUpdate = true;
    FlxG::switchState(after);
    host.frames(1);
    host.frames(1);
    ASSERT_EQ(current(), next);  // out-wipe running
    // The state on screen during the out-wipe is next, so its own flag decides whether it keeps
    // updating.
    next->persistentUpdate = true;
    const int before = next->updates;
    host.frames(1);
    EXPECT_EQ(next->updates, before + 1);
}

TEST_F(Transitions, APauseMenuOpensDuringTheWipeAndStaysOpen) {
    FlxTransitionableState::defaultTransIn = fade(1.0, -1);
    headless::HeadlessHost host([] { return std::make_shared<Screen>(); });
    host.frames(1);
    auto pause = std::make_shared<flixel::FlxSubState>();
    current()->openSubState(pause);
    host.frames(1);  // held, but the request is still applied
    EXPECT_EQ(current()->subState, pause);
    // Runs past the end of the wipe to show that finishing it does not close the menu.
    run(host, 1.0);
    EXPECT_FALSE(TransitionWipe::running());
    EXPECT_EQ(current()->subState, pause);
}

TEST_F(Transitions, AtItsMidpointTheOutWipeFadesAcrossTheScreen) {
    headless::HeadlessHost host([] { return std::make_shared<Screen>(); });
    // Started directly, with no state switch behind it, so only the drawing is tested.
    TransitionWipe::start(*fade(0.7, 1), false, nullptr);
    host.frames(1);
    run(host, 0.35);
    backend::DrawList overlay;
    TransitionWipe::draw(overlay);
    // Opaque half above the region, the fading half over it: alpha 1 at y = -200 down to 0 at y = 808.
    ASSERT_FALSE(overlay.vertices.empty());
    const auto& gradient = overlay.vertices;
    bool sawTop = false, sawBottom = false;
    // One matching vertex at each edge is enough, as the opaque and fading halves can both have
    // vertices at the same height.
    for (const auto& v : gradient) {
        if (std::abs(v.y - -200) < 1) sawTop = sawTop || v.a > 250;
        if (std::abs(v.y - 808) < 8) sawBottom = sawBottom || v.a < 5;
    }
    EXPECT_TRUE(sawTop);
    EXPECT_TRUE(sawBottom);
}
