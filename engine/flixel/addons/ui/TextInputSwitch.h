// Keeps the platform's text input on while any text field wants typed characters, off otherwise.
#pragma once

namespace flixel::addons::ui {

class TextInputSwitch {
public:
    // A field (or dialog) says whether it wants typed text; the platform's switch follows the union.
    static void want(const void* field, bool on);
    static bool anyWants();
};

}  // namespace flixel::addons::ui
