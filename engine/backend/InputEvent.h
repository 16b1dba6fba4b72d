// One input or window event from the platform (or injected by a scripted run), queued per frame.
#pragma once

#include <cstdint>
#include <string>

namespace backend {

enum class InputEventType {
    KeyDown,  // key (SDL keycode), scancode, repeat
    KeyUp,
    TextInput,  // text (UTF-8)
    MouseMove,  // windowX/Y and x/y
    MouseDown,  // button (1 left, 2 middle, 3 right) and position
    MouseUp,
    MouseWheel,  // wheelY notches, + up
    PadAdded,    // pad: the platform's instance id
    PadRemoved,
    PadButtonDown,  // pad, button (SDL game-controller button)
    PadButtonUp,
    PadAxis,  // pad, axis (SDL game-controller axis), axisValue -32768..32767
};

struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    std::int32_t key = 0;
    std::int32_t scancode = 0;
    bool repeat = false;
    std::string text;
    // Mouse position in window pixels, and the same point in logical game pixels (through the letterbox).
    double windowX = 0, windowY = 0;
    double x = 0, y = 0;
    int button = 0;
    int wheelY = 0;
    int pad = -1;
    int padButton = -1;
    int padAxis = -1;
    int axisValue = 0;
};

}  // namespace backend
