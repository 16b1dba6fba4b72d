/*
 * Holds action sets without duplicates and updates the active ones in order; callbacks run inside
 * that loop, so they must not change sets.
 */
#include "flixel/input/actions/FlxActionManager.h"

#include <algorithm>

namespace flixel::input::actions {

void FlxActionManager::addSet(std::shared_ptr<FlxActionSet> set) {
    if (!set || std::find(sets.begin(), sets.end(), set) != sets.end()) return;
    sets.push_back(std::move(set));
}

void FlxActionManager::update() {
    for (const auto& set : sets)
        if (set->active) set->update();
}

}  // namespace flixel::input::actions
