/*
 * Answers each binding by asking the keyboard or gamepads for the state of its code.
 */
#include "flixel/input/actions/FlxActionInput.h"

#include "flixel/FlxG.h"

namespace flixel::input::actions {

bool FlxActionInputDigitalKeyboard::check() const {
    return !destroyed_ && FlxG::keys.checkStatus(inputID, trigger);
}

bool FlxActionInputDigitalGamepad::check() const {
    if (destroyed_) return false;
    if (deviceID == FlxInputDeviceID::ALL) return FlxG::gamepads.anyHasState(inputID, trigger);
    // The pad is looked up at each check, so FIRST_ACTIVE follows whichever pad is first at that
    // moment.
    const auto pad = deviceID == FlxInputDeviceID::FIRST_ACTIVE ? FlxG::gamepads.getFirstActiveGamepad()
                                                                : FlxG::gamepads.getByID(deviceID);
    return pad && pad->checkStatus(inputID, trigger);
}

}  // namespace flixel::input::actions
