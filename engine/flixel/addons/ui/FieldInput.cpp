#include "flixel/addons/ui/FieldInput.h"

#include "flixel/system/FlxHooks.h"

namespace flixel::addons::ui {

namespace {

std::vector<backend::InputEvent>& stepEvents() {
    static std::vector<backend::InputEvent> events;
    return events;
}

void keepTyping(const std::vector<backend::InputEvent>& events) {
    auto& kept = stepEvents();
    kept.clear();
    if (system::FlxHooks::inputHeld()) return;
    for (const auto& event : events)
        if (event.type == backend::InputEventType::KeyDown ||
            event.type == backend::InputEventType::TextInput)
            kept.push_back(event);
}

}  // namespace

void FieldInput::listen() {
    system::FlxHooks::onInput("flixel.addons.ui.FieldInput", keepTyping);
}

const std::vector<backend::InputEvent>& FieldInput::thisStep() {
    return stepEvents();
}

}  // namespace flixel::addons::ui
