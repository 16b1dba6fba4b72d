/*
 * Holds the set of field addresses that currently want typed text and flips the platform's text
 * input when that set becomes empty or stops being empty. The addresses are only compared, not
 * dereferenced.
 */
#include "flixel/addons/ui/TextInputSwitch.h"

#include <set>

#include "backend/VideoDevice.h"
#include "flixel/FlxG.h"
#include "lime/app/Application.h"

namespace flixel::addons::ui {

namespace {

std::set<const void*>& wanting() {
    static std::set<const void*> fields;
    return fields;
}

}  // namespace

void TextInputSwitch::want(const void* field, bool on) {
    auto& fields = wanting();
    // Typing "-", "+" or "0" into a field never turns the volume.
    if (!FlxG::sound.textFieldHasFocus) FlxG::sound.textFieldHasFocus = [] { return anyWants(); };
    const bool before = !fields.empty();
    if (on)
        fields.insert(field);
    else
        fields.erase(field);
    const bool after = !fields.empty();
    // A second field joining, or one of two leaving, changes nothing for the platform.
    if (before == after) return;
    if (auto* app = lime::app::Application::current()) app->video().setTextInput(after);
}

bool TextInputSwitch::anyWants() {
    return !wanting().empty();
}

}  // namespace flixel::addons::ui
