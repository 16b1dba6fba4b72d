// One player's named controls: 17 actions over keys and pad buttons, read by the screens every frame.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Control.h"
#include "Device.h"
#include "KeyboardScheme.h"
#include "flixel/input/actions/FlxActionSet.h"

class Controls : public flixel::input::actions::FlxActionSet {
public:
    using Action = std::shared_ptr<flixel::input::actions::FlxActionDigital>;
    using Input = std::shared_ptr<flixel::input::actions::FlxActionInput>;
    using Trigger = flixel::input::FlxInputState;
    // Control -> pad-button codes, bound in this order.
    using ButtonMap = std::vector<std::pair<Control, std::vector<int>>>;
    using BoundFn = std::function<void(const Action& action, Trigger trigger)>;

    // A set with no scheme holds no key bindings.
    explicit Controls(const std::string& name, std::optional<KeyboardScheme> scheme = std::nullopt);

    // Held (trigger 1), pressed in this frame (2), released in this frame (-1).
    const Action _up, _left, _right, _down;
    const Action _upP, _leftP, _rightP, _downP;
    const Action _upR, _leftR, _rightR, _downR;
    const Action _accept, _back, _pause, _reset, _cheat;
    // Each action's name -> the action.
    std::map<std::string, Action> byName;
    // Pad ids whose bindings were added, in the order of the calls (repeats included).
    std::vector<int> gamepadsAdded;
    KeyboardScheme keyboardScheme = KeyboardScheme::None();

    // The same answer to every read within one engine step.
    bool UP() { return _up->check(); }
    bool LEFT() { return _left->check(); }
    bool RIGHT() { return _right->check(); }
    bool DOWN() { return _down->check(); }
    bool UP_P() { return _upP->check(); }
    bool LEFT_P() { return _leftP->check(); }
    bool RIGHT_P() { return _rightP->check(); }
    bool DOWN_P() { return _downP->check(); }
    bool UP_R() { return _upR->check(); }
    bool LEFT_R() { return _leftR->check(); }
    bool RIGHT_R() { return _rightR->check(); }
    bool DOWN_R() { return _downR->check(); }
    bool ACCEPT() { return _accept->check(); }
    bool BACK() { return _back->check(); }
    bool PAUSE() { return _pause->check(); }
    bool RESET() { return _reset->check(); }
    bool CHEAT() { return _cheat->check(); }

    void update() override;
    // false for a name that is none of the actions'.
    bool checkByName(const std::string& name);
    // "[Z]" for a key, "(A)" for a pad button: the action's first binding; "" when it has none.
    std::string getDialogueName(const Action& action) const;
    // The label of the control named by the text in any letter case; raises for a text that names none.
    std::string getDialogueNameFromToken(const std::string& token) const;
    // The control's main action (for a direction, the held one).
    Action getActionFromControl(Control control) const;
    // Every action the control drives, with the trigger its bindings get.
    void forEachBound(Control control, const BoundFn& fn) const;

    // Keyboard.
    void setKeyboardScheme(KeyboardScheme scheme, bool reset = true);
    void mergeKeyboardScheme(KeyboardScheme scheme);
    void bindKeys(Control control, const std::vector<int>& keys);
    void unbindKeys(Control control, const std::vector<int>& keys);
    void removeKeyboard();

    // Pads (id -1: every pad, where said).
    void addDefaultGamepad(int id);
    // No map: nothing is bound (logged).
    void addGamepad(int id, const std::optional<ButtonMap>& buttonMap);
    void addGamepadLiteral(int id, const std::optional<ButtonMap>& buttonMap);
    void bindButtons(Control control, int id, const std::vector<int>& buttons);
    void unbindButtons(Control control, int id, const std::vector<int>& buttons);
    void removeGamepad(int id = -1);

    // Both devices.
    void removeDevice(Device device);
    // Removes toRemove, then binds toAdd, on one device; nothing when the two are the same.
    void replaceBinding(Control control, Device device, std::optional<int> toAdd,
                        std::optional<int> toRemove);
    // Shares the other set's input objects (those of one device when given).
    void copyFrom(const Controls& other, std::optional<Device> device = std::nullopt);
    void copyTo(Controls& other, std::optional<Device> device = std::nullopt);
    // The codes bound to the control's main action for one device, appended to the list.
    std::vector<int> getInputsFor(Control control, Device device, std::vector<int> list = {}) const;

    // An action manager among FlxG.inputs (no set is attached to it).
    static void init();
    static void addKeys(const Action& action, const std::vector<int>& keys, Trigger trigger);
    static void removeKeys(const Action& action, const std::vector<int>& keys);
    static void addButtons(const Action& action, const std::vector<int>& buttons, Trigger trigger, int id);
    static void removeButtons(const Action& action, int id, const std::vector<int>& buttons);
    static bool isDevice(const Input& input, Device device);
    static bool isGamepad(const Input& input, int id);

private:
    void bindButtonMap(int id, const ButtonMap& buttonMap);
};
