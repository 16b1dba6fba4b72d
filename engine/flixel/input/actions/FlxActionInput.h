// One binding of an action: a key or pad button (with the pad it answers) and the state it waits for.
#pragma once

#include "flixel/input/FlxInput.h"
#include "flixel/input/FlxInputDevice.h"

namespace flixel::input::actions {

class FlxActionInput {
public:
    FlxActionInput(FlxInputDevice device, int inputID, FlxInputState trigger, int deviceID)
        : device(device), deviceID(deviceID), inputID(inputID), trigger(trigger) {}
    virtual ~FlxActionInput() = default;
    FlxActionInput(const FlxActionInput&) = delete;
    FlxActionInput& operator=(const FlxActionInput&) = delete;

    const FlxInputDevice device;
    // The pad slot, or a FlxInputDeviceID value.
    int deviceID;
    // The key or button code; key and button codes overlap, so the device tells them apart.
    int inputID;
    FlxInputState trigger;

    // Whether the key or button is in the trigger state in this step.
    virtual bool check() const = 0;
    // A destroyed input never answers true again.
    void destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }

protected:
    bool destroyed_ = false;
};

class FlxActionInputDigital : public FlxActionInput {
public:
    using FlxActionInput::FlxActionInput;
};

class FlxActionInputDigitalKeyboard : public FlxActionInputDigital {
public:
    FlxActionInputDigitalKeyboard(int key, FlxInputState trigger)
        : FlxActionInputDigital(FlxInputDevice::KEYBOARD, key, trigger, FlxInputDeviceID::FIRST_ACTIVE) {}
    bool check() const override;
};

// deviceID: a pad slot (an empty slot answers false), ALL (any pad) or FIRST_ACTIVE.
class FlxActionInputDigitalGamepad : public FlxActionInputDigital {
public:
    FlxActionInputDigitalGamepad(int button, FlxInputState trigger,
                                 int gamepadID = FlxInputDeviceID::FIRST_ACTIVE)
        : FlxActionInputDigital(FlxInputDevice::GAMEPAD, button, trigger, gamepadID) {}
    bool check() const override;
};

}  // namespace flixel::input::actions
