// Keeps action sets updated once per step when registered with FlxG.inputs.
#pragma once

#include <memory>
#include <vector>

#include "flixel/input/actions/FlxActionSet.h"

namespace flixel::input::actions {

class FlxActionManager {
public:
    std::vector<std::shared_ptr<FlxActionSet>> sets;

    // Appends the set unless it is there already.
    void addSet(std::shared_ptr<FlxActionSet> set);
    // Every active set's update, in the order added.
    void update();
};

}  // namespace flixel::input::actions
