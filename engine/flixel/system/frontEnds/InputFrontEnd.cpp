#include "flixel/system/frontEnds/InputFrontEnd.h"

#include "flixel/FlxG.h"
#include "flixel/system/FlxHooks.h"

namespace flixel {

// The input statics live together here, so whatever reads one of them brings the frame hooks along.
input::keyboard::FlxKeyboard FlxG::keys;
input::mouse::FlxMouse FlxG::mouse;
input::gamepad::FlxGamepadManager FlxG::gamepads;
system::frontEnds::InputFrontEnd FlxG::inputs;

}  // namespace flixel

namespace flixel::system::frontEnds {

namespace {
constexpr const char* kOwner = "input";
}

InputFrontEnd::InputFrontEnd() {
    FlxHooks::onInput(kOwner, [this](const std::vector<backend::InputEvent>& events) { refresh(events); });
    FlxHooks::onInputReset(kOwner, [this] { resetEdges(); });
    FlxHooks::onGameCreated(kOwner, [this] { clear(); });
}

void InputFrontEnd::add(std::shared_ptr<input::actions::FlxActionManager> manager) {
    if (manager) managers_.push_back(std::move(manager));
}

void InputFrontEnd::remove(const std::shared_ptr<input::actions::FlxActionManager>& manager) {
    std::erase(managers_, manager);
}

void InputFrontEnd::refresh(const std::vector<backend::InputEvent>& events) {
    FlxG::keys.advance();
    FlxG::mouse.advance();
    FlxG::gamepads.advance();
    if (FlxHooks::inputHeld())
        applyWhileHeld(events);
    else
        for (const auto& event : events) {
            FlxG::keys.apply(event);
            FlxG::mouse.apply(event);
            FlxG::gamepads.apply(event);
        }
    FlxG::mouse.settle();
    ++generation_;
    for (const auto& manager : managers_) manager->update();
}

// An engine dialog has the input: the screen sees every key and button up (a key held through the
// dialog must be pressed again), while pads still come and go and the pointer still moves.
void InputFrontEnd::applyWhileHeld(const std::vector<backend::InputEvent>& events) {
    FlxG::keys.clear();
    FlxG::mouse.releaseButtons();
    FlxG::gamepads.releaseButtons();
    for (const auto& event : events) {
        using Type = backend::InputEventType;
        if (event.type == Type::MouseMove) FlxG::mouse.apply(event);
        if (event.type == Type::PadAdded || event.type == Type::PadRemoved) FlxG::gamepads.apply(event);
    }
}

void InputFrontEnd::resetEdges() {
    FlxG::keys.clearEdges();
    FlxG::mouse.clearEdges();
    FlxG::gamepads.clearEdges();
    ++generation_;
}

void InputFrontEnd::clear() {
    FlxG::keys.clear();
    FlxG::mouse.clear();
    FlxG::gamepads.clear();
    ++generation_;
}

}  // namespace flixel::system::frontEnds
