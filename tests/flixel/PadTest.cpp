/*
 * Attaches a virtual controller through SDL, presses a button and detaches it, then expects the
 * matching added, pressed and removed events at the input hook. Frames have to run between these
 * actions, because the host picks up SDL's events while it runs a frame.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "flixel/system/FlxHooks.h"
#include "headless/HeadlessHost.h"

using backend::InputEventType;

// A virtual game controller goes through SDL's own controller path, as a plugged-in pad would.
TEST(Pads, AVirtualControllerArrivesAsPadEvents) {
    headless::HostOptions options;
    options.wantGL = true;  // the offscreen display starts SDL's controller support
    headless::HeadlessHost host(nullptr, options);
    if (!host.hasGL()) GTEST_SKIP() << "no offscreen display on this machine";
    std::vector<backend::InputEvent> seen;
    flixel::system::FlxHooks::onInput(
        "test", [&](const auto& events) { seen.insert(seen.end(), events.begin(), events.end()); });

    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // SDL finds a joystick by instance ID only once it has been opened, so the frame that handles
    // the new device must come before the lookup.
    host.frames(1);
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_TRUE(stick);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
    // Makes SDL take in the virtual button's state, so the next frames have a press to report.
    SDL_JoystickUpdate();
    host.frames(2);

    // Returns the first match, as a pointer into seen. Later events may make the vector
    // reallocate, so a result must not be used after more frames have run.
    const auto find = [&](InputEventType type) {
        for (const auto& event : seen)
            if (event.type == type) return &event;
        return static_cast<const backend::InputEvent*>(nullptr);
    };
    const auto* added = find(InputEventType::PadAdded);
    const auto* pressed = find(InputEventType::PadButtonDown);
    ASSERT_TRUE(added);
    ASSERT_TRUE(pressed);
    // The press must carry the same pad number that the added event announced.
    EXPECT_EQ(pressed->pad, added->pad);
    EXPECT_EQ(pressed->padButton, SDL_CONTROLLER_BUTTON_START);

    SDL_JoystickDetachVirtual(device);
    host.frames(2);
    EXPECT_TRUE(find(InputEventType::PadRemoved));
    flixel::system::FlxHooks::remove("test");
}
