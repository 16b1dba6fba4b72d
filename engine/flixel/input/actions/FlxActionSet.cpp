/*
 * Collects digital actions and updates them in order while the set is active.
 */
#include "flixel/input/actions/FlxActionSet.h"

#include <algorithm>

namespace flixel::input::actions {

FlxActionSet::FlxActionSet(std::string name, std::vector<std::shared_ptr<FlxActionDigital>> digitals)
    : name(std::move(name)) {
    // Going through add drops null and repeated actions, so update can call each pointer without a
    // check.
    for (auto& action : digitals) add(std::move(action));
}

bool FlxActionSet::add(std::shared_ptr<FlxActionDigital> action) {
    if (!action || std::find(digitalActions.begin(), digitalActions.end(), action) != digitalActions.end())
        return false;
    digitalActions.push_back(std::move(action));
    return true;
}

void FlxActionSet::update() {
    if (!active) return;
    for (const auto& action : digitalActions) action->update();
}

}  // namespace flixel::input::actions
