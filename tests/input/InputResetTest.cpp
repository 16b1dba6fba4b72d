/*
 * Checks what a screen sees of keys, buttons and the mouse when a sub-state opens, the state is
 * switched, or a hook holds the input. Play and Pause write what they see of ENTER into one shared
 * Watcher in the order their updates run, so a single frame can leave an entry from each. The
 * other tests read FlxG directly, or record from the new state's own update.
 */
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "flixel/FlxG.h"
#include "flixel/FlxState.h"
#include "flixel/FlxSubState.h"
#include "flixel/system/FlxHooks.h"
#include "headless/HeadlessHost.h"

using flixel::FlxG;
using flixel::input::FlxInputState;
using flixel::input::keyboard::FlxKey;

namespace {

// What a screen saw of ENTER: the key itself and an action bound to its press.
struct Sight {
    bool held, justPressed, action;
};

// Both screens ask the same action object, so the answer it keeps for the step is tested as well:
// Pause can only read false after Play read true if the reset drops that answer.
struct Watcher {
    std::shared_ptr<flixel::input::actions::FlxActionDigital> enter =
        std::make_shared<flixel::input::actions::FlxActionDigital>("enter");
    std::vector<Sight> sights;
    Watcher() { enter->addKey(FlxKey::ENTER, FlxInputState::JUST_PRESSED); }
    void look() {
        sights.push_back(
            {FlxG::keys.pressed[FlxKey::ENTER], FlxG::keys.justPressed[FlxKey::ENTER], enter->check()});
    }
};

struct Pause : flixel::FlxSubState {
    Watcher& watcher;
    explicit Pause(Watcher& watcher) : watcher(watcher) {}
    void update(double elapsed) override {
        watcher.look();
        FlxSubState::update(elapsed);
    }
};

struct Play : flixel::FlxState {
    Watcher& watcher;
    bool keepUpdating;
    Play(Watcher& watcher, bool keepUpdating) : watcher(watcher), keepUpdating(keepUpdating) {}
    // Decides whether the parent goes on updating beneath its sub-state, the condition on which
    // the press is kept or dropped.
    void create() override { persistentUpdate = keepUpdating; }
    void update(double elapsed) override {
        FlxState::update(elapsed);
        // A parent that keeps updating comes through here with Pause already open; returning early
        // keeps it from adding more sights or opening a second Pause.
        if (subState) return;
        watcher.look();
        // Second read in the same step, so it gives the answer look() has just recorded.
        if (watcher.enter->check()) openSubState(std::make_shared<Pause>(watcher));
    }
};

}  // namespace

// The pause menu must not take the ENTER that opened it as its own accept.
TEST(InputReset, SubStateOverAStoppedParentSeesNoPress) {
    for (const bool keepUpdating : {false, true}) {
        // Declared before the host, so it is destroyed after it; the screens hold a reference to
        // it.
        Watcher watcher;
        headless::HeadlessHost host([&] { return std::make_shared<Play>(watcher, keepUpdating); });
        host.keyDown(SDLK_RETURN);
        host.frames(1);
        // One frame gives two sights, Play's and then Pause's: the sub-state is updated in the
        // very frame that opened it.
        ASSERT_EQ(watcher.sights.size(), 2u);
        EXPECT_TRUE(watcher.sights[0].action);
        const Sight pause = watcher.sights[1];
        // Only the press is dropped; ENTER still reads as held for either kind of parent.
        EXPECT_TRUE(pause.held);
        EXPECT_EQ(pause.justPressed, keepUpdating) << "parent keeps updating: " << keepUpdating;
        EXPECT_EQ(pause.action, keepUpdating);
    }
}

TEST(InputReset, SwitchDropsATapStillToBeReleased) {
    struct Next : flixel::FlxState {
        std::vector<bool> justReleased;
        void update(double elapsed) override {
            justReleased.push_back(FlxG::keys.justReleased[FlxKey::X]);
            FlxState::update(elapsed);
        }
    };
    auto next = std::make_shared<Next>();
    headless::HeadlessHost host(nullptr);
    host.keyDown(SDLK_x);
    host.keyUp(SDLK_x);
    // Press and release came in before this frame, which shows the press. The release is still
    // outstanding when the state is switched, and would otherwise show up in the new state's list.
    host.frames(1);
    ASSERT_TRUE(FlxG::keys.justPressed[FlxKey::X]);
    FlxG::switchState(next);
    host.frames(2);
    EXPECT_EQ(next->justReleased, (std::vector<bool>{false, false}));
    EXPECT_FALSE(FlxG::keys.pressed[FlxKey::X]);
}

// While an engine dialog holds the input the screen reads every key and button as up.
TEST(InputReset, HeldInputReadsAsReleased) {
    headless::HeadlessHost host(nullptr);
    bool holding = false;
    // The hook asks the lambda for its answer, so flipping the local flag starts and ends the hold
    // between frames.
    flixel::system::FlxHooks::holdInputWhile("test dialog", [&holding] { return holding; });
    host.keyDown(SDLK_a);
    host.mouseDown(1);
    host.frames(1);
    ASSERT_TRUE(FlxG::keys.pressed[FlxKey::A]);

    holding = true;
    host.keyDown(SDLK_b);
    host.padAdded(40);
    host.mouseMove(30, 40);
    host.frames(1);
    EXPECT_FALSE(FlxG::keys.pressed.ANY());
    // The hold starts without a release, even though A was down; a screen acting on releases would
    // otherwise react to the dialog opening.
    EXPECT_FALSE(FlxG::keys.justReleased[FlxKey::A]);
    EXPECT_FALSE(FlxG::mouse.pressed());
    // Plugging in and pointer movement are still followed during the hold; only pressed states are
    // masked.
    EXPECT_EQ(FlxG::gamepads.numActiveGamepads(), 1);
    EXPECT_DOUBLE_EQ(FlxG::mouse.screenX, 30);

    holding = false;
    host.keyUp(SDLK_a);
    host.keyUp(SDLK_b);
    host.frames(1);
    // A and B really come up now, but the screen already saw them as up, so no release is
    // reported.
    EXPECT_FALSE(FlxG::keys.justReleased.ANY());
    host.keyDown(SDLK_a);
    host.frames(1);
    EXPECT_TRUE(FlxG::keys.justPressed[FlxKey::A]);
    // The hook refers to the local flag and is therefore removed before the test returns.
    flixel::system::FlxHooks::remove("test dialog");
}
