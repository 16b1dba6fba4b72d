// The kinds of input device a binding can name, and the special device ids.
#pragma once

#include <string>

namespace flixel::input {

enum class FlxInputDevice { KEYBOARD, GAMEPAD, MOUSE, OTHER };

// The kind's name as errors print it ("KEYBOARD", "GAMEPAD"...).
inline std::string deviceName(FlxInputDevice device) {
    switch (device) {
        case FlxInputDevice::KEYBOARD:
            return "KEYBOARD";
        case FlxInputDevice::GAMEPAD:
            return "GAMEPAD";
        case FlxInputDevice::MOUSE:
            return "MOUSE";
        case FlxInputDevice::OTHER:
            return "OTHER";
    }
    return "OTHER";
}

// Device ids a binding may carry instead of a pad slot.
struct FlxInputDeviceID {
    static constexpr int ALL = -1;           // every pad
    static constexpr int FIRST_ACTIVE = -2;  // the first connected pad; what keyboard bindings carry
    static constexpr int NONE = -3;
};

}  // namespace flixel::input
