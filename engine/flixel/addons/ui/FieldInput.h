// The key presses (repeats included) and typed text of this step, for the text field that has the keyboard.
// Reading them hides nothing from FlxG.keys.
#pragma once

#include <vector>

#include "backend/InputEvent.h"

namespace flixel::addons::ui {

class FieldInput {
public:
    // Starts listening (the first text field does this when it is made).
    static void listen();
    // KeyDown and TextInput events of this step, in order; none while a dialog holds the input.
    static const std::vector<backend::InputEvent>& thisStep();
};

}  // namespace flixel::addons::ui
