/*
 * Translates between pad codes, their names and SDL's game-controller button numbers. Both name
 * directions read one shared table, while SDL buttons go through a separate switch, so a new
 * button needs an entry in each. Stick directions and triggers have names but no case in the
 * switch, because SDL reports them as axis motion and not as buttons.
 */
#include "flixel/input/gamepad/FlxGamepadInputID.h"

#include <SDL2/SDL_gamecontroller.h>

#include "flixel/input/FlxCodeNames.h"

namespace flixel::input::gamepad {

using ID = FlxGamepadInputID;

// Holds real buttons only: ANY and NONE have no entry. It is filled during static initialization,
// so a static initializer in another source file can't count on it being ready.
const std::map<int, std::string> FlxGamepadInputID::toStringMap = {
    {ID::A, "A"},
    {ID::B, "B"},
    {ID::X, "X"},
    {ID::Y, "Y"},
    {ID::LEFT_SHOULDER, "LEFT_SHOULDER"},
    {ID::RIGHT_SHOULDER, "RIGHT_SHOULDER"},
    {ID::BACK, "BACK"},
    {ID::START, "START"},
    {ID::LEFT_STICK_CLICK, "LEFT_STICK_CLICK"},
    {ID::RIGHT_STICK_CLICK, "RIGHT_STICK_CLICK"},
    {ID::GUIDE, "GUIDE"},
    {ID::DPAD_UP, "DPAD_UP"},
    {ID::DPAD_DOWN, "DPAD_DOWN"},
    {ID::DPAD_LEFT, "DPAD_LEFT"},
    {ID::DPAD_RIGHT, "DPAD_RIGHT"},
    {ID::LEFT_TRIGGER, "LEFT_TRIGGER"},
    {ID::RIGHT_TRIGGER, "RIGHT_TRIGGER"},
    {ID::EXTRA_0, "EXTRA_0"},
    {ID::PADDLE_1, "PADDLE_1"},
    {ID::PADDLE_2, "PADDLE_2"},
    {ID::PADDLE_3, "PADDLE_3"},
    {ID::PADDLE_4, "PADDLE_4"},
    {ID::TOUCHPAD_CLICK, "TOUCHPAD_CLICK"},
    {ID::LEFT_STICK_DIGITAL_UP, "LEFT_STICK_DIGITAL_UP"},
    {ID::LEFT_STICK_DIGITAL_RIGHT, "LEFT_STICK_DIGITAL_RIGHT"},
    {ID::LEFT_STICK_DIGITAL_DOWN, "LEFT_STICK_DIGITAL_DOWN"},
    {ID::LEFT_STICK_DIGITAL_LEFT, "LEFT_STICK_DIGITAL_LEFT"},
    {ID::RIGHT_STICK_DIGITAL_UP, "RIGHT_STICK_DIGITAL_UP"},
    {ID::RIGHT_STICK_DIGITAL_RIGHT, "RIGHT_STICK_DIGITAL_RIGHT"},
    {ID::RIGHT_STICK_DIGITAL_DOWN, "RIGHT_STICK_DIGITAL_DOWN"},
    {ID::RIGHT_STICK_DIGITAL_LEFT, "RIGHT_STICK_DIGITAL_LEFT"},
};

std::string FlxGamepadInputID::toString(int code) {
    return nameOfCode(toStringMap, code);
}

int FlxGamepadInputID::fromString(std::string_view name) {
    return codeOfName(toStringMap, name);
}

// The numbers can't be passed straight through, because SDL orders its buttons differently. SDL's
// 4 is BACK, which is 6 here, while 4 here is LEFT_SHOULDER, SDL's 9. The face buttons (0 to 3)
// and the d-pad (11 to 14) happen to agree.
int FlxGamepadInputID::fromPlatformButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return A;
        case SDL_CONTROLLER_BUTTON_B:
            return B;
        case SDL_CONTROLLER_BUTTON_X:
            return X;
        case SDL_CONTROLLER_BUTTON_Y:
            return Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return BACK;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return GUIDE;
        case SDL_CONTROLLER_BUTTON_START:
            return START;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return LEFT_STICK_CLICK;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return RIGHT_STICK_CLICK;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return LEFT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return RIGHT_SHOULDER;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return DPAD_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return DPAD_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return DPAD_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return DPAD_RIGHT;
        // From here on a raw SDL number would land on another button: MISC1 is 15 in SDL, and 15
        // here is LEFT_TRIGGER.
        case SDL_CONTROLLER_BUTTON_MISC1:
            return EXTRA_0;
        case SDL_CONTROLLER_BUTTON_PADDLE1:
            return PADDLE_1;
        case SDL_CONTROLLER_BUTTON_PADDLE2:
            return PADDLE_2;
        case SDL_CONTROLLER_BUTTON_PADDLE3:
            return PADDLE_3;
        case SDL_CONTROLLER_BUTTON_PADDLE4:
            return PADDLE_4;
        case SDL_CONTROLLER_BUTTON_TOUCHPAD:
            return TOUCHPAD_CLICK;
        // Also takes SDL's invalid button, -1, and any button SDL adds later.
        default:
            return NONE;
    }
}

}  // namespace flixel::input::gamepad
