/*
 * Tracks key state by game code while remembering which platform keys are behind it. Key events go
 * through held_, which pairs each platform key with the code it went down as, and reach states_
 * only when a code is pressed or its last key comes up. The queries read states_ alone.
 */
#include "flixel/input/keyboard/FlxKeyboard.h"

#include <algorithm>

namespace flixel::input::keyboard {

bool FlxKeyboard::checkStatus(int code, FlxInputState state) const {
    if (code == FlxKey::ANY) return states_.any(state);
    // Lets an unbound entry in a list of bindings match nothing.
    if (code == FlxKey::NONE) return false;
    return states_.checkStatus(code, state);
}

bool FlxKeyboard::anyPressed(const std::vector<int>& codes) const {
    return std::any_of(codes.begin(), codes.end(),
                       [this](int code) { return checkStatus(code, FlxInputState::PRESSED); });
}

bool FlxKeyboard::anyJustPressed(const std::vector<int>& codes) const {
    return std::any_of(codes.begin(), codes.end(),
                       [this](int code) { return checkStatus(code, FlxInputState::JUST_PRESSED); });
}

bool FlxKeyboard::anyJustReleased(const std::vector<int>& codes) const {
    return std::any_of(codes.begin(), codes.end(),
                       [this](int code) { return checkStatus(code, FlxInputState::JUST_RELEASED); });
}

int FlxKeyboard::firstJustPressed() const {
    const auto codes = states_.codesIn(FlxInputState::JUST_PRESSED);
    return codes.empty() ? FlxKey::NONE : codes.front();
}

void FlxKeyboard::apply(const backend::InputEvent& event) {
    if (event.type == backend::InputEventType::KeyDown)
        keyDown(event);
    else if (event.type == backend::InputEventType::KeyUp)
        keyUp(event);
}

void FlxKeyboard::keyDown(const backend::InputEvent& event) {
    // Auto-repeat and a second down for a held key are dropped, so neither counts as a new press.
    if (event.repeat || held_.count(event.key)) return;
    const int code = FlxKey::fromPlatform(event.key, event.scancode);
    if (code == FlxKey::NONE) return;
    held_[event.key] = code;
    states_.press(code);
}

void FlxKeyboard::keyUp(const backend::InputEvent& event) {
    const auto found = held_.find(event.key);
    if (found == held_.end()) return;
    const int code = found->second;
    // The entry must go before the search below, or the key would find itself and its code would
    // never be released. With both shifts down, lifting one still finds the other under code 16,
    // so SHIFT stays down.
    held_.erase(found);
    const bool stillHeld =
        std::any_of(held_.begin(), held_.end(), [code](const auto& entry) { return entry.second == code; });
    if (!stillHeld) states_.release(code);
}

void FlxKeyboard::clear() {
    states_.clear();
    // A leftover entry would make keyDown() ignore that key's next press.
    held_.clear();
}

}  // namespace flixel::input::keyboard
