// FlxG.gamepads: the connected pads in stable slots (the pad ids), and the pad used last.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "backend/InputEvent.h"
#include "flixel/input/gamepad/FlxGamepad.h"

namespace flixel::input::gamepad {

class FlxGamepadManager {
public:
    // Slot i holds pad id i, or null where a pad was unplugged and nothing took its place.
    std::vector<std::shared_ptr<FlxGamepad>> list;
    // The pad with the latest button or stick input; null before any, or once it is unplugged.
    std::shared_ptr<FlxGamepad> lastActive;

    // Connected pads; after an unplug this can be less than the highest slot in use.
    int numActiveGamepads() const;
    // The pad in slot i, or null.
    std::shared_ptr<FlxGamepad> getByID(int id) const;
    // The connected pad in the lowest slot, or null.
    std::shared_ptr<FlxGamepad> getFirstActiveGamepad() const;
    std::vector<std::shared_ptr<FlxGamepad>> getActiveGamepads() const;
    // Whether any connected pad has that button in that state.
    bool anyHasState(int code, FlxInputState state) const;

    // Used by the input front end, once per step.
    void advance();
    void apply(const backend::InputEvent& event);
    void clearEdges();
    // Every button of every pad up; the pads stay connected.
    void releaseButtons();
    void clear();

private:
    void connect(int platformId);
    void disconnect(int platformId);
    std::shared_ptr<FlxGamepad> padOf(int platformId) const;

    // The platform's instance id of each connected pad -> its slot.
    std::map<int, int> slots_;
};

}  // namespace flixel::input::gamepad
