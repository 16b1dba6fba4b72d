// FlxG.keys: which keys are down, went down or came up in this step, by code or by name.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "backend/InputEvent.h"
#include "flixel/input/FlxInput.h"
#include "flixel/input/keyboard/FlxKey.h"

namespace flixel::input::keyboard {

class FlxKeyboard {
public:
    FlxKeyboard() = default;
    FlxKeyboard(const FlxKeyboard&) = delete;
    FlxKeyboard& operator=(const FlxKeyboard&) = delete;

    // keys.pressed[FlxKey::A], keys.justPressed["ENTER"], keys.justReleased.ANY().
    FlxInputList<FlxKeyboard> pressed{*this, FlxInputState::PRESSED};
    FlxInputList<FlxKeyboard> justPressed{*this, FlxInputState::JUST_PRESSED};
    FlxInputList<FlxKeyboard> justReleased{*this, FlxInputState::JUST_RELEASED};
    static int codeOf(std::string_view name) { return FlxKey::fromString(name); }

    // FlxKey::ANY asks whether any key is in that state.
    bool checkStatus(int code, FlxInputState state) const;
    bool anyPressed(const std::vector<int>& codes) const;
    bool anyJustPressed(const std::vector<int>& codes) const;
    bool anyJustReleased(const std::vector<int>& codes) const;
    // The lowest code that went down in this step, or FlxKey::NONE.
    int firstJustPressed() const;

    // Used by the input front end, once per step.
    void advance() { states_.advance(); }
    void apply(const backend::InputEvent& event);
    void clearEdges() { states_.clearEdges(); }
    void clear();

private:
    void keyDown(const backend::InputEvent& event);
    void keyUp(const backend::InputEvent& event);

    FlxInputStates states_;
    // Which key each held platform key went down as: a key comes up as the code it went down as,
    // and SHIFT stays down while either shift key is.
    std::map<int, int> held_;
};

}  // namespace flixel::input::keyboard
