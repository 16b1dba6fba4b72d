// A transitionable screen that receives the named events of its UI widgets.
#pragma once

#include <memory>
#include <string>

#include "dynamic/Dynamic.h"
#include "flixel/FlxBasic.h"
#include "flixel/addons/transition/FlxTransitionableState.h"

namespace flixel::addons::ui {

class FlxUIState : public transition::FlxTransitionableState {
public:
    using FlxTransitionableState::FlxTransitionableState;

    // A widget on this screen raised the event `name` ("click_check_box", "change_numeric_stepper"...).
    // Names a screen does not know are harmless, so the base ignores every event.
    virtual void getEvent(const std::string& name, const std::shared_ptr<FlxBasic>& sender,
                          const haxe::Dynamic& data, const haxe::Dynamic& params = {}) {
        (void)name;
        (void)sender;
        (void)data;
        (void)params;
    }
};

}  // namespace flixel::addons::ui
