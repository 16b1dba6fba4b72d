// Pad button codes the game names buttons by (the left stick pushed one way counts as a button).
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace flixel::input::gamepad {

struct FlxGamepadInputID {
    enum : int {
        ANY = -2,
        NONE = -1,
        A = 0,
        B = 1,
        X = 2,
        Y = 3,
        LEFT_SHOULDER = 4,
        RIGHT_SHOULDER = 5,
        BACK = 6,
        START = 7,
        LEFT_STICK_CLICK = 8,
        RIGHT_STICK_CLICK = 9,
        GUIDE = 10,
        DPAD_UP = 11,
        DPAD_DOWN = 12,
        DPAD_LEFT = 13,
        DPAD_RIGHT = 14,
        LEFT_TRIGGER = 15,
        RIGHT_TRIGGER = 16,
        EXTRA_0 = 17,  // the extra button some pads have (share, capture, microphone)
        PADDLE_1 = 18,
        PADDLE_2 = 19,
        PADDLE_3 = 20,
        PADDLE_4 = 21,
        TOUCHPAD_CLICK = 22,
        // Beyond half deflection.
        LEFT_STICK_DIGITAL_UP = 34,
        LEFT_STICK_DIGITAL_RIGHT = 35,
        LEFT_STICK_DIGITAL_DOWN = 36,
        LEFT_STICK_DIGITAL_LEFT = 37,
        RIGHT_STICK_DIGITAL_UP = 38,
        RIGHT_STICK_DIGITAL_RIGHT = 39,
        RIGHT_STICK_DIGITAL_DOWN = 40,
        RIGHT_STICK_DIGITAL_LEFT = 41,
    };

    // Code -> name ("A" for 0).
    static const std::map<int, std::string> toStringMap;
    // The name of a code; "null" for a code that names no button.
    static std::string toString(int code);
    // The code of a name (any letter case); NONE for a name that is no button's.
    static int fromString(std::string_view name);
    // The code of an SDL game-controller button, or NONE.
    static int fromPlatformButton(int sdlButton);
};

}  // namespace flixel::input::gamepad
