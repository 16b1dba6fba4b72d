/*
 * Asks an action's inputs whether it is true, keeps the answer for the step and runs the callback
 * of a digital action from update.
 */
#include "flixel/input/actions/FlxAction.h"

#include <algorithm>

#include "flixel/FlxG.h"

namespace flixel::input::actions {

bool FlxAction::add(std::shared_ptr<FlxActionInput> input) {
    if (!input || std::find(inputs.begin(), inputs.end(), input) != inputs.end()) return false;
    inputs.push_back(std::move(input));
    return true;
}

void FlxAction::remove(const std::shared_ptr<FlxActionInput>& input, bool destroy) {
    const auto found = std::find(inputs.begin(), inputs.end(), input);
    if (found == inputs.end()) return;
    inputs.erase(found);
    if (destroy && input) input->destroy();
}

bool FlxAction::check() {
    // The cached answer holds while this number stays the same. hasCache_ covers the first call,
    // when the number could equal the initial 0.
    const std::uint64_t generation = FlxG::inputs.cacheGeneration();
    if (!hasCache_ || cachedGeneration_ != generation) {
        cached_ = computeCheck();
        cachedGeneration_ = generation;
        hasCache_ = true;
    }
    return cached_;
}

bool FlxAction::computeCheck() const {
    return std::any_of(inputs.begin(), inputs.end(), [](const auto& input) { return input->check(); });
}

FlxActionDigital& FlxActionDigital::addKey(int key, FlxInputState trigger) {
    // Skips the duplicate test in add, which compares pointers and could not match a new object.
    inputs.push_back(std::make_shared<FlxActionInputDigitalKeyboard>(key, trigger));
    return *this;
}

FlxActionDigital& FlxActionDigital::addGamepad(int button, FlxInputState trigger, int gamepadID) {
    inputs.push_back(std::make_shared<FlxActionInputDigitalGamepad>(button, trigger, gamepadID));
    return *this;
}

void FlxActionDigital::update() {
    // The callback runs on every update in which the action is true, so a PRESSED trigger repeats
    // it while held.
    if (check() && callback) callback(*this);
}

}  // namespace flixel::input::actions
