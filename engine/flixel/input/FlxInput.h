// The states a key or button goes through, and the per-code tracker every input device shares.
#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace flixel::input {

// The engine's input-state codes, as bindings carry them.
enum class FlxInputState : int {
    JUST_RELEASED = -1,
    RELEASED = 0,
    PRESSED = 1,  // down, the step it went down included
    JUST_PRESSED = 2,
};

// The states of one device's codes, advanced once per step. A press and release arriving before
// one step read as pressed and just pressed in that step and as just released in the next, so a
// tap is never lost.
class FlxInputStates {
public:
    // Start of a step, before its events: last step's edges become plain states.
    void advance();
    void press(int code);
    void release(int code);
    // Edges cleared: a code still down stays held but no longer reads as just pressed.
    void clearEdges();
    // Everything up, nothing remembered (a device gone, a new game).
    void clear() { entries_.clear(); }

    bool pressed(int code) const;
    bool justPressed(int code) const;
    bool justReleased(int code) const;
    bool checkStatus(int code, FlxInputState state) const;
    // Whether any code is in that state; RELEASED: whether nothing is down.
    bool any(FlxInputState state) const;
    // The codes in that state, lowest first.
    std::vector<int> codesIn(FlxInputState state) const;

private:
    struct Entry {
        FlxInputState state = FlxInputState::RELEASED;
        // Let go in the same step it went down: shown as just released in the next step.
        bool releaseQueued = false;
    };
    static bool matches(const Entry& entry, FlxInputState state);
    std::map<int, Entry> entries_;
};

// One state asked of every code of a device: pressed[code], pressed["NAME"], pressed.ANY().
// Codes -1 (none) and -2 (any) are shared by every device's code table.
template <class Device>
class FlxInputList {
public:
    FlxInputList(const Device& device, FlxInputState state) : device_(device), state_(state) {}
    bool operator[](int code) const { return device_.checkStatus(code, state_); }
    // A name in any letter case; a name that is no code's reads false.
    bool operator[](std::string_view name) const {
        const int code = Device::codeOf(name);
        return code != -1 && device_.checkStatus(code, state_);
    }
    bool ANY() const { return device_.checkStatus(-2, state_); }

private:
    const Device& device_;
    FlxInputState state_;
};

}  // namespace flixel::input
