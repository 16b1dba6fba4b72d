/*
 * Settings are booleans stored in the save data under their field name. The base press and
 * updateDisplay throw, so an option overrides whichever of them will be called.
 */
#include "Options/Option.h"

#include "flixel/FlxG.h"
#include "haxe/Exception.h"

bool Option::press() {
    throw haxe::Exception("stub!");
}

std::string Option::updateDisplay() {
    throw haxe::Exception("stub!");
}

bool Option::saveFlag(const std::string& field) {
    return flixel::FlxG::save.data[field].toBool();
}

bool Option::toggleSaveFlag(const std::string& field) {
    const bool value = !saveFlag(field);
    flixel::FlxG::save.data.set(field, value);
    return value;
}
