/*
 * Walks from the current state down the chain of open sub-states and hands the event to the
 * deepest one that is a FlxUIState.
 */
#include "flixel/addons/ui/UIEvents.h"

#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/addons/ui/FlxUIState.h"

namespace flixel::addons::ui {

void UIEvents::send(const std::string& name, const std::shared_ptr<FlxBasic>& sender,
                    const haxe::Dynamic& data, const haxe::Dynamic& params) {
    // Owning the receiver keeps it alive through getEvent, even if the handler closes that screen.
    std::shared_ptr<FlxUIState> receiver;
    for (std::shared_ptr<FlxState> screen = FlxG::state(); screen; screen = screen->subState)
        if (auto uiScreen = std::dynamic_pointer_cast<FlxUIState>(screen)) receiver = uiScreen;
    if (receiver) receiver->getEvent(name, sender, data, params);
}

}  // namespace flixel::addons::ui
