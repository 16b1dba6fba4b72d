/*
 * Turns a pad's button and axis events into digital codes in the shared state tracker, and answers
 * queries from it. apply returns whether the event shows the pad in use, which is separate from
 * whether a code changed.
 */
#include "flixel/input/gamepad/FlxGamepad.h"

#include <SDL2/SDL_gamecontroller.h>

#include <cstdlib>

namespace flixel::input::gamepad {

namespace {

using ID = FlxGamepadInputID;

// -1..1 from SDL's -32768..32767.
double normalised(int value) {
    // Each side has its own divisor because the range is uneven; both ends then reach exactly -1
    // and 1.
    return value < 0 ? value / 32768.0 : value / 32767.0;
}

// The comparison is strict: -16384 is exactly -0.5 and presses nothing, while 16384 is just over
// 0.5 and does.
constexpr double kDigitalThreshold = 0.5;
// Below this an axis move is noise, not a sign that the player is using this pad.
constexpr double kActivityDeadZone = 0.25;

}  // namespace

bool FlxGamepad::checkStatus(int code, FlxInputState state) const {
    // A disconnected pad answers false even for RELEASED, and so does the NONE code below.
    if (!connected) return false;
    if (code == ID::ANY) return states_.any(state);
    if (code == ID::NONE) return false;
    return states_.checkStatus(code, state);
}

bool FlxGamepad::apply(const backend::InputEvent& event) {
    switch (event.type) {
        case backend::InputEventType::PadButtonDown:
        case backend::InputEventType::PadButtonUp: {
            const int code = ID::fromPlatformButton(event.padButton);
            if (code == ID::NONE) return false;
            setDigital(code, event.type == backend::InputEventType::PadButtonDown);
            return true;
        }
        case backend::InputEventType::PadAxis:
            return applyAxis(event.padAxis, event.axisValue);
        default:
            return false;
    }
}

// Every axis event restates the stick's direction; pressing a held code or letting go of one
// that is up changes nothing.
void FlxGamepad::setDigital(int code, bool down) {
    if (down)
        states_.press(code);
    else
        states_.release(code);
}

bool FlxGamepad::applyAxis(int sdlAxis, int value) {
    const double v = normalised(value);
    const bool negative = v<-kDigitalThreshold, positive = v> kDigitalThreshold;
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            // Both directions are written on each event, so a stick flicked from left to right
            // without a centre event still lets go of left.
            setDigital(ID::LEFT_STICK_DIGITAL_LEFT, negative);
            setDigital(ID::LEFT_STICK_DIGITAL_RIGHT, positive);
            break;
        case SDL_CONTROLLER_AXIS_LEFTY:  // SDL's y grows downwards
            setDigital(ID::LEFT_STICK_DIGITAL_UP, negative);
            setDigital(ID::LEFT_STICK_DIGITAL_DOWN, positive);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            setDigital(ID::RIGHT_STICK_DIGITAL_LEFT, negative);
            setDigital(ID::RIGHT_STICK_DIGITAL_RIGHT, positive);
            break;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            setDigital(ID::RIGHT_STICK_DIGITAL_UP, negative);
            setDigital(ID::RIGHT_STICK_DIGITAL_DOWN, positive);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            // Only the positive side is used, so a trigger is one code, down past half way.
            setDigital(ID::LEFT_TRIGGER, positive);
            break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            setDigital(ID::RIGHT_TRIGGER, positive);
            break;
        default:
            return false;
    }
    // An axis at 0.3 counts as use though it presses nothing; one back at rest releases its codes
    // but returns false.
    return std::abs(v) > kActivityDeadZone;
}

}  // namespace flixel::input::gamepad
