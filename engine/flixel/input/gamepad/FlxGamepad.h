// One connected pad in its slot: which buttons are down, went down or came up in this step.
#pragma once

#include <string_view>

#include "backend/InputEvent.h"
#include "flixel/input/FlxInput.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"

namespace flixel::input::gamepad {

class FlxGamepad {
public:
    explicit FlxGamepad(int id) : id(id) {}
    FlxGamepad(const FlxGamepad&) = delete;
    FlxGamepad& operator=(const FlxGamepad&) = delete;

    // The slot, the pad id bindings name.
    const int id;
    bool connected = true;

    // pad.pressed[FlxGamepadInputID::A], pad.justPressed["START"], pad.justReleased.ANY().
    FlxInputList<FlxGamepad> pressed{*this, FlxInputState::PRESSED};
    FlxInputList<FlxGamepad> justPressed{*this, FlxInputState::JUST_PRESSED};
    FlxInputList<FlxGamepad> justReleased{*this, FlxInputState::JUST_RELEASED};
    static int codeOf(std::string_view name) { return FlxGamepadInputID::fromString(name); }

    // FlxGamepadInputID::ANY asks whether any button is in that state.
    bool checkStatus(int code, FlxInputState state) const;

    // Used by the pad manager. apply answers whether the event was input worth calling activity.
    void advance() { states_.advance(); }
    bool apply(const backend::InputEvent& event);
    void clearEdges() { states_.clearEdges(); }
    void releaseAll() { states_.clear(); }

private:
    bool applyAxis(int sdlAxis, int value);
    void setDigital(int code, bool down);

    FlxInputStates states_;
};

}  // namespace flixel::input::gamepad
