/*
 * Switches to a new GameplayCustomizeState and returns false, as no setting has changed.
 */
#include "Options/CustomizeGameplay.h"

#include <memory>

#include "GameplayCustomizeState.h"
#include "flixel/FlxG.h"
#include "haxe/Log.h"

bool CustomizeGameplay::press() {
    TRACE("switch");
    flixel::FlxG::switchState(std::make_shared<GameplayCustomizeState>());
    return false;
}
