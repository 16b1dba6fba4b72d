// Delivers a widget's named event to the screen the player is on.
#pragma once

#include <memory>
#include <string>

#include "dynamic/Dynamic.h"
#include "flixel/FlxBasic.h"

namespace flixel::addons::ui {

class UIEvents {
public:
    // To the innermost open sub-state that takes UI events, else the current state if it does; otherwise
    // nowhere. Runs at once, inside the widget's update.
    static void send(const std::string& name, const std::shared_ptr<FlxBasic>& sender,
                     const haxe::Dynamic& data, const haxe::Dynamic& params = {});
};

}  // namespace flixel::addons::ui
