/*
 * Feeds pad events to a headless engine and checks what FlxG::gamepads reports about slots, button
 * states and the left stick read as four buttons, along with the button name table. The slot and
 * stick tests hand made-up device numbers straight to the host; the last test goes through SDL
 * with a VirtualPad and is skipped where SDL events are unavailable. Either way an event shows
 * only after host.frames(). Pads are looked up by slot, and a pad object fetched earlier can still
 * be read after it is unplugged.
 */
#include <SDL2/SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include <memory>

#include "VirtualPad.h"
#include "flixel/FlxG.h"
#include "headless/HeadlessHost.h"

using flixel::FlxG;
using flixel::input::gamepad::FlxGamepadInputID;

namespace {
using ID = FlxGamepadInputID;
}

TEST(Gamepads, StableSlotsAcrossUnplugs) {
    headless::HeadlessHost host(nullptr);
    // 700 and 701 are device numbers for the events; the ids 0 and 1 read below are slots, given
    // out in order of plugging in.
    host.padAdded(700);
    host.padAdded(701);
    host.frames(1);
    ASSERT_EQ(FlxG::gamepads.numActiveGamepads(), 2);
    EXPECT_EQ(FlxG::gamepads.getByID(0)->id, 0);
    EXPECT_EQ(FlxG::gamepads.getByID(1)->id, 1);

    host.padButton(701, SDL_CONTROLLER_BUTTON_A, true);
    host.frames(1);
    // Held on to so that the pad can still be examined once its slot is empty.
    const auto second = FlxG::gamepads.getByID(1);
    EXPECT_TRUE(second->justPressed[ID::A]);
    EXPECT_FALSE(FlxG::gamepads.getByID(0)->pressed[ID::A]);
    EXPECT_EQ(FlxG::gamepads.lastActive, second);

    // All three events fall into one frame and are handled in order, so both slots are free when
    // 702 arrives.
    host.padRemoved(701);
    host.padRemoved(700);
    host.padAdded(702);
    host.frames(1);
    // The new pad takes the lowest free slot; slot 1 stays empty, the count never points at it.
    EXPECT_EQ(FlxG::gamepads.numActiveGamepads(), 1);
    EXPECT_EQ(FlxG::gamepads.getByID(0)->id, 0);
    EXPECT_EQ(FlxG::gamepads.getByID(1), nullptr);
    EXPECT_EQ(FlxG::gamepads.getByID(7), nullptr);
    EXPECT_EQ(FlxG::gamepads.getByID(-1), nullptr);
    // A was down when the pad was unplugged and no release event came, yet the old object must not
    // read as pressed. The manager forgets it as the last active pad too.
    EXPECT_FALSE(second->connected);
    EXPECT_FALSE(second->pressed[ID::A]);
    EXPECT_EQ(FlxG::gamepads.lastActive, nullptr);

    // Events of a pad that is gone are ignored.
    host.padButton(701, SDL_CONTROLLER_BUTTON_A, true);
    host.frames(1);
    EXPECT_FALSE(FlxG::gamepads.anyHasState(ID::A, flixel::input::FlxInputState::PRESSED));
}

TEST(Gamepads, LeftStickIsFourButtonsBeyondHalfDeflection) {
    headless::HeadlessHost host(nullptr);
    host.padAdded(1);
    host.frames(1);
    const auto pad = FlxG::gamepads.getByID(0);
    struct Case {
        int axis, value, pressedCode;
    };
    // 16383 is just under half of the axis range and presses nothing; -16500, about 0.504 of it,
    // does. SDL's Y axis grows downwards, so a negative value is up.
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, -16383, ID::NONE},
        {SDL_CONTROLLER_AXIS_LEFTX, -16500, ID::LEFT_STICK_DIGITAL_LEFT},
        {SDL_CONTROLLER_AXIS_LEFTX, 16383, ID::NONE},
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, ID::LEFT_STICK_DIGITAL_RIGHT},
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, ID::LEFT_STICK_DIGITAL_UP},
        {SDL_CONTROLLER_AXIS_LEFTY, 20000, ID::LEFT_STICK_DIGITAL_DOWN},
        {SDL_CONTROLLER_AXIS_LEFTY, 0, ID::NONE},
    };
    const int stick[] = {ID::LEFT_STICK_DIGITAL_UP, ID::LEFT_STICK_DIGITAL_RIGHT, ID::LEFT_STICK_DIGITAL_DOWN,
                         ID::LEFT_STICK_DIGITAL_LEFT};
    for (const auto& c : cases) {
        // Both axes go back to the centre first, and the frames let the last direction come up.
        // Otherwise a direction still held from the case before could not be just pressed.
        host.padAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 0);
        host.padAxis(1, SDL_CONTROLLER_AXIS_LEFTY, 0);
        host.frames(2);
        host.padAxis(1, c.axis, c.value);
        host.frames(1);
        // All four directions are checked, so a deflection may not press a neighbour as well. NONE
        // equals none of them and therefore expects no press.
        for (const int code : stick)
            EXPECT_EQ(pad->justPressed[code], code == c.pressedCode)
                << "axis " << c.axis << " at " << c.value;
    }
    // The stick held over frames is held, and let back comes up once.
    host.padAxis(1, SDL_CONTROLLER_AXIS_LEFTX, -30000);
    host.frames(1);
    // Another value on the same side of the threshold is no new press.
    host.padAxis(1, SDL_CONTROLLER_AXIS_LEFTX, -31000);
    host.frames(1);
    EXPECT_TRUE(pad->pressed[ID::LEFT_STICK_DIGITAL_LEFT]);
    EXPECT_FALSE(pad->justPressed[ID::LEFT_STICK_DIGITAL_LEFT]);
    host.padAxis(1, SDL_CONTROLLER_AXIS_LEFTX, -100);
    host.frames(1);
    EXPECT_TRUE(pad->justReleased[ID::LEFT_STICK_DIGITAL_LEFT]);
}

TEST(Gamepads, ButtonNames) {
    const std::pair<int, const char*> names[] = {
        {0, "A"},
        {1, "B"},
        {2, "X"},
        {3, "Y"},
        {7, "START"},
        {11, "DPAD_UP"},
        {12, "DPAD_DOWN"},
        {13, "DPAD_LEFT"},
        {14, "DPAD_RIGHT"},
        {34, "LEFT_STICK_DIGITAL_UP"},
        {35, "LEFT_STICK_DIGITAL_RIGHT"},
        {36, "LEFT_STICK_DIGITAL_DOWN"},
        {37, "LEFT_STICK_DIGITAL_LEFT"},
    };
    // Each pair is tried both ways, so a name must lead back to the code it came from.
    for (const auto& [code, name] : names) {
        EXPECT_EQ(ID::toString(code), name);
        EXPECT_EQ(ID::fromString(name), code);
    }
    EXPECT_EQ(ID::toString(99), "null");
    // SDL's own button numbers are translated, not passed through: START is 6 in SDL but 7 here,
    // while DPAD_LEFT is 13 in both.
    EXPECT_EQ(ID::fromPlatformButton(SDL_CONTROLLER_BUTTON_START), ID::START);
    EXPECT_EQ(ID::fromPlatformButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), ID::DPAD_LEFT);
}

// Through SDL's own game-controller layer: plug, press, unplug, plug again.
TEST(Gamepads, VirtualPadThroughSdl) {
    headless::HeadlessHost host(nullptr, sdlEvents());
    if (!hasSdlEvents(host)) GTEST_SKIP() << "no offscreen SDL video on this machine";
    host.frames(1);
    const int before = FlxG::gamepads.numActiveGamepads();
    // A real pad would take slot 0, which the checks below expect the virtual one to get.
    ASSERT_EQ(before, 0) << "a real pad is connected";
    {
        VirtualPad pad;
        ASSERT_TRUE(pad.ok()) << SDL_GetError();
        host.frames(1);
        ASSERT_EQ(FlxG::gamepads.numActiveGamepads(), 1);
        pad.button(SDL_CONTROLLER_BUTTON_START, true);
        host.frames(1);
        const auto first = FlxG::gamepads.getByID(0);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->justPressed[ID::START]);
        EXPECT_EQ(FlxG::gamepads.lastActive, first);
        pad.axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
        host.frames(1);
        EXPECT_TRUE(first->justPressed[ID::LEFT_STICK_DIGITAL_UP]);
        // An axis event must leave the buttons alone: START has been down since the frame before.
        EXPECT_TRUE(first->pressed[ID::START]);
        // Unplugged with START down and the stick deflected, so there is state that could leak
        // into the next pad.
        pad.unplug();
        host.frames(1);
        EXPECT_EQ(FlxG::gamepads.numActiveGamepads(), 0);
        EXPECT_EQ(FlxG::gamepads.getByID(0), nullptr);
    }
    // A second pad lands in the same slot 0 and has to start with START up.
    VirtualPad again;
    ASSERT_TRUE(again.ok());
    host.frames(1);
    ASSERT_NE(FlxG::gamepads.getByID(0), nullptr);
    EXPECT_FALSE(FlxG::gamepads.getByID(0)->pressed[ID::START]);
}
