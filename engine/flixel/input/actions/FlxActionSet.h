// A named group of digital actions, updated together (one player's controls are one).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "flixel/input/actions/FlxAction.h"

namespace flixel::input::actions {

// Nothing in the game reads a stick or trigger as a value, so no analog action type exists; the set
// still carries its (always empty) list of them.
class FlxActionAnalog;

class FlxActionSet {
public:
    explicit FlxActionSet(std::string name,
                          std::vector<std::shared_ptr<FlxActionDigital>> digitalActions = {});
    virtual ~FlxActionSet() = default;
    FlxActionSet(const FlxActionSet&) = delete;
    FlxActionSet& operator=(const FlxActionSet&) = delete;

    std::string name;
    // In the order added.
    std::vector<std::shared_ptr<FlxActionDigital>> digitalActions;
    std::vector<std::shared_ptr<FlxActionAnalog>> analogActions;
    bool active = true;

    // Appends the action unless this same object is there already; answers whether it was appended.
    bool add(std::shared_ptr<FlxActionDigital> action);
    // Each action's update (its callback when true), while active.
    virtual void update();
};

}  // namespace flixel::input::actions
