/*
 * Binds keys and pad buttons to a player's actions and edits those bindings later. Work on a
 * single control goes through forEachBound, which spreads the control over its actions with the
 * fitting trigger; the static helpers then add inputs to, or take them from, one action. Removing
 * a whole device skips that path and sweeps all digital actions instead. The keyboard scheme and
 * the list of pad ids are records kept beside the bindings: binding or unbinding a single control
 * changes neither.
 */
#include "Controls.h"

#include <algorithm>

#include "flixel/FlxG.h"
#include "flixel/input/FlxInputDevice.h"
#include "flixel/input/actions/FlxActionManager.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "haxe/Exception.h"
#include "haxe/Log.h"
#include "haxe/StringTools.h"

using flixel::input::FlxInputDevice;
using flixel::input::FlxInputState;
using flixel::input::actions::FlxActionDigital;
using flixel::input::gamepad::FlxGamepadInputID;
using flixel::input::keyboard::FlxKey;

namespace {

Controls::Action makeAction(const char* name) {
    return std::make_shared<FlxActionDigital>(name);
}

bool contains(const std::vector<int>& codes, int code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Walks the inputs from the last to the first, dropping those the test picks (not destroyed:
// another set may share them).
template <class Pick>
void removeInputsWhere(const Controls::Action& action, Pick pick) {
    // Counting down keeps the indexes still to be visited valid when a removal shifts the later
    // entries. The test compares before it decrements, so the body last runs with index 0 and
    // never with a wrapped unsigned value.
    for (auto i = action->inputs.size(); i-- > 0;) {
        // A copy of the pointer, so the input stays alive while its slot in the list is removed.
        const auto input = action->inputs[i];
        if (pick(input)) action->remove(input, false);
    }
}

using KeyTable = std::vector<std::pair<Control, std::vector<int>>>;

// ENTER serves both ACCEPT and PAUSE, and ESCAPE both BACK and PAUSE, so one press can make two
// actions true in the same frame. The order of the keys matters too, as the first one bound
// becomes the label.
const KeyTable& soloKeys() {
    static const KeyTable table = {
        {Control::UP, {FlxKey::W, FlxKey::UP}},
        {Control::DOWN, {FlxKey::S, FlxKey::DOWN}},
        {Control::LEFT, {FlxKey::A, FlxKey::LEFT}},
        {Control::RIGHT, {FlxKey::D, FlxKey::RIGHT}},
        {Control::ACCEPT, {FlxKey::Z, FlxKey::SPACE, FlxKey::ENTER}},
        {Control::BACK, {FlxKey::BACKSPACE, FlxKey::ESCAPE}},
        {Control::PAUSE, {FlxKey::P, FlxKey::ENTER, FlxKey::ESCAPE}},
        {Control::RESET, {FlxKey::R}},
    };
    return table;
}

// The left half of a shared keyboard.
const KeyTable& duoFirstKeys() {
    static const KeyTable table = {
        {Control::UP, {FlxKey::W}},
        {Control::DOWN, {FlxKey::S}},
        {Control::LEFT, {FlxKey::A}},
        {Control::RIGHT, {FlxKey::D}},
        {Control::ACCEPT, {FlxKey::G, FlxKey::Z}},
        {Control::BACK, {FlxKey::H, FlxKey::X}},
        {Control::PAUSE, {FlxKey::ONE}},
        {Control::RESET, {FlxKey::R}},
    };
    return table;
}

// The right half.
const KeyTable& duoSecondKeys() {
    // No key here also occurs in the first half's table, so one press cannot reach both players.
    // Keep it that way when changing either table.
    static const KeyTable table = {
        {Control::UP, {FlxKey::UP}},       {Control::DOWN, {FlxKey::DOWN}},
        {Control::LEFT, {FlxKey::LEFT}},   {Control::RIGHT, {FlxKey::RIGHT}},
        {Control::ACCEPT, {FlxKey::O}},    {Control::BACK, {FlxKey::P}},
        {Control::PAUSE, {FlxKey::ENTER}}, {Control::RESET, {FlxKey::BACKSPACE}},
    };
    return table;
}

// The tables are function-local statics, so the returned address stays valid after the call. Null
// means the scheme brings no keys of its own; setKeyboardScheme then records the scheme and binds
// nothing.
const KeyTable* keyTableOf(KeyboardScheme scheme) {
    switch (scheme.kind()) {
        case KeyboardScheme::Case::Solo:
            return &soloKeys();
        case KeyboardScheme::Case::Duo:
            return scheme.duoFirst() ? &duoFirstKeys() : &duoSecondKeys();
        default:
            return nullptr;
    }
}

// Each direction takes both the d-pad and the left stick. CHEAT has no entry here or in the key
// tables, so it stays unbound until a caller binds it.
Controls::ButtonMap defaultPadTable() {
    return {
        {Control::ACCEPT, {FlxGamepadInputID::A}},
        {Control::BACK, {FlxGamepadInputID::B}},
        {Control::UP, {FlxGamepadInputID::DPAD_UP, FlxGamepadInputID::LEFT_STICK_DIGITAL_UP}},
        {Control::DOWN, {FlxGamepadInputID::DPAD_DOWN, FlxGamepadInputID::LEFT_STICK_DIGITAL_DOWN}},
        {Control::LEFT, {FlxGamepadInputID::DPAD_LEFT, FlxGamepadInputID::LEFT_STICK_DIGITAL_LEFT}},
        {Control::RIGHT, {FlxGamepadInputID::DPAD_RIGHT, FlxGamepadInputID::LEFT_STICK_DIGITAL_RIGHT}},
        {Control::PAUSE, {FlxGamepadInputID::START}},
        {Control::RESET, {FlxGamepadInputID::Y}},
    };
}

}  // namespace

// The texts given here become the keys of byName, so checkByName expects "up-press" and not
// "UP_P". copyFrom also pairs the actions of two sets by these texts, so renaming one affects both
// lookups.
Controls::Controls(const std::string& name, std::optional<KeyboardScheme> scheme)
    : FlxActionSet(name),
      _up(makeAction("up")),
      _left(makeAction("left")),
      _right(makeAction("right")),
      _down(makeAction("down")),
      _upP(makeAction("up-press")),
      _leftP(makeAction("left-press")),
      _rightP(makeAction("right-press")),
      _downP(makeAction("down-press")),
      _upR(makeAction("up-release")),
      _leftR(makeAction("left-release")),
      _rightR(makeAction("right-release")),
      _downR(makeAction("down-release")),
      _accept(makeAction("accept")),
      _back(makeAction("back")),
      _pause(makeAction("pause")),
      _reset(makeAction("reset")),
      _cheat(makeAction("cheat")) {
    for (const auto& action : {_up, _left, _right, _down, _upP, _leftP, _rightP, _downP, _upR, _leftR,
                               _rightR, _downR, _accept, _back, _pause, _reset, _cheat})
        add(action);
    // Reads the list that the add calls above have filled, so it has to follow them. The map
    // points to the same action objects as the members do.
    for (const auto& action : digitalActions) byName[action->name] = action;
    // No reset is asked for, because the actions were created just now and hold no bindings to
    // clear.
    setKeyboardScheme(scheme.value_or(KeyboardScheme::None()), false);
}

void Controls::update() {
    FlxActionSet::update();
}

bool Controls::checkByName(const std::string& name) {
    const auto found = byName.find(name);
    return found != byName.end() && found->second->check();
}

// The first input decides the label, so with the solo keys ACCEPT shows the first key in its
// table, and pad buttons bound afterwards do not change that while a key remains. An input from a
// device other than keyboard or pad raises an error instead of giving a blank label.
std::string Controls::getDialogueName(const Action& action) const {
    if (!action || action->inputs.empty()) return "";
    const auto& input = action->inputs.front();
    switch (input->device) {
        case FlxInputDevice::KEYBOARD:
            return "[" + FlxKey::toString(input->inputID) + "]";
        case FlxInputDevice::GAMEPAD:
            return "(" + FlxGamepadInputID::toString(input->inputID) + ")";
        default:
            throw haxe::Exception("unhandled device: " + flixel::input::deviceName(input->device));
    }
}

// ASCII upper case: under a Turkish locale "right" would not become "RIGHT".
std::string Controls::getDialogueNameFromToken(const std::string& token) const {
    return getDialogueName(getActionFromControl(controlByName(haxe::StringTools::toUpperCase(token))));
}

Controls::Action Controls::getActionFromControl(Control control) const {
    switch (control) {
        case Control::UP:
            return _up;
        case Control::LEFT:
            return _left;
        case Control::RIGHT:
            return _right;
        case Control::DOWN:
            return _down;
        case Control::RESET:
            return _reset;
        case Control::ACCEPT:
            return _accept;
        case Control::BACK:
            return _back;
        case Control::PAUSE:
            return _pause;
        case Control::CHEAT:
            return _cheat;
    }
    // Reached only by a value outside the enum, since each named control has returned above.
    return _cheat;
}

// A direction drives three actions, the others one. Binding W to UP puts W on _up as PRESSED, on
// _upP as JUST_PRESSED and on _upR as JUST_RELEASED; binding Z to ACCEPT puts it on _accept alone,
// as JUST_PRESSED, so holding Z does not repeat the accept. The bind and unbind methods all rely
// on this one mapping, which keeps them in step.
void Controls::forEachBound(Control control, const BoundFn& fn) const {
    const auto direction = [&fn](const Action& held, const Action& pressed, const Action& released) {
        fn(held, Trigger::PRESSED);
        fn(pressed, Trigger::JUST_PRESSED);
        fn(released, Trigger::JUST_RELEASED);
    };
    switch (control) {
        case Control::UP:
            return direction(_up, _upP, _upR);
        case Control::LEFT:
            return direction(_left, _leftP, _leftR);
        case Control::RIGHT:
            return direction(_right, _rightP, _rightR);
        case Control::DOWN:
            return direction(_down, _downP, _downR);
        default:
            return fn(getActionFromControl(control), Trigger::JUST_PRESSED);
    }
}

// ---- keyboard ----------------------------------------------------------------------------

void Controls::setKeyboardScheme(KeyboardScheme scheme, bool reset) {
    // bindKeys only adds, so without this step the new scheme's keys would join the old ones.
    if (reset) removeKeyboard();
    keyboardScheme = scheme;
    if (const KeyTable* table = keyTableOf(scheme))
        for (const auto& [control, keys] : *table) bindKeys(control, keys);
}

// Changes only the record of which scheme is in use and binds no keys; copyFrom calls it after
// sharing the inputs. Solo merged into None is recorded as Solo, while Solo merged into any other
// scheme, even Solo itself, becomes Custom.
void Controls::mergeKeyboardScheme(KeyboardScheme scheme) {
    if (scheme.kind() == KeyboardScheme::Case::None) return;
    keyboardScheme = keyboardScheme.kind() == KeyboardScheme::Case::None ? scheme : KeyboardScheme::Custom();
}

void Controls::bindKeys(Control control, const std::vector<int>& keys) {
    forEachBound(control, [&keys](const Action& action, Trigger trigger) { addKeys(action, keys, trigger); });
}

// The trigger is ignored on purpose of the mapping: a key leaves the held, pressed and released
// actions together, so a direction does not keep part of a binding.
void Controls::unbindKeys(Control control, const std::vector<int>& keys) {
    forEachBound(control, [&keys](const Action& action, Trigger) { removeKeys(action, keys); });
}

void Controls::removeKeyboard() {
    for (const auto& action : digitalActions)
        removeInputsWhere(action,
                          [](const Input& input) { return input->device == FlxInputDevice::KEYBOARD; });
}

void Controls::addKeys(const Action& action, const std::vector<int>& keys, Trigger trigger) {
    for (const int key : keys) action->addKey(key, trigger);
}

// Pad buttons share numbers with keys (37 is LEFT and the stick's left): only keyboard inputs go.
void Controls::removeKeys(const Action& action, const std::vector<int>& keys) {
    removeInputsWhere(action, [&keys](const Input& input) {
        return input->device == FlxInputDevice::KEYBOARD && contains(keys, input->inputID);
    });
}

// ---- pads --------------------------------------------------------------------------------

void Controls::addDefaultGamepad(int id) {
    const ButtonMap table = defaultPadTable();
    gamepadsAdded.push_back(id);
    bindButtonMap(id, table);
}

void Controls::addGamepad(int id, const std::optional<ButtonMap>& buttonMap) {
    // A missing map returns before the id is recorded. An empty map still counts as a map: the pad
    // is recorded although no button gets bound.
    if (!buttonMap) {
        TRACE("addGamepad: no button map for pad " + std::to_string(id) + ", nothing bound");
        return;
    }
    gamepadsAdded.push_back(id);
    bindButtonMap(id, *buttonMap);
}

void Controls::addGamepadLiteral(int id, const std::optional<ButtonMap>& buttonMap) {
    addGamepad(id, buttonMap);
}

void Controls::bindButtonMap(int id, const ButtonMap& buttonMap) {
    for (const auto& [control, buttons] : buttonMap) bindButtons(control, id, buttons);
}

// Does not record the pad in gamepadsAdded; the two methods that add a whole pad do that before
// they bind their table.
void Controls::bindButtons(Control control, int id, const std::vector<int>& buttons) {
    forEachBound(control,
                 [&](const Action& action, Trigger trigger) { addButtons(action, buttons, trigger, id); });
}

void Controls::unbindButtons(Control control, int id, const std::vector<int>& buttons) {
    forEachBound(control, [&](const Action& action, Trigger) { removeButtons(action, id, buttons); });
}

void Controls::addButtons(const Action& action, const std::vector<int>& buttons, Trigger trigger, int id) {
    for (const int button : buttons) action->addGamepad(button, trigger, id);
}

// Keys share numbers with buttons (13 is ENTER and DPAD_LEFT): only pad inputs go.
void Controls::removeButtons(const Action& action, int id, const std::vector<int>& buttons) {
    removeInputsWhere(action, [&](const Input& input) {
        return isGamepad(input, id) && contains(buttons, input->inputID);
    });
}

void Controls::removeGamepad(int id) {
    // Goes through all actions rather than through a table, so buttons bound one at a time are
    // found as well as those of a default or custom map.
    for (const auto& action : digitalActions)
        removeInputsWhere(action, [id](const Input& input) { return isGamepad(input, id); });
    const auto found = std::find(gamepadsAdded.begin(), gamepadsAdded.end(), id);
    if (found != gamepadsAdded.end()) gamepadsAdded.erase(found);
}

// ---- both devices ------------------------------------------------------------------------

void Controls::removeDevice(Device device) {
    // Keys go through the scheme setter so that the record returns to None along with the
    // bindings; removeKeyboard alone would leave the old scheme on record.
    if (device.kind() == Device::Case::Keys)
        setKeyboardScheme(KeyboardScheme::None(), true);
    else
        removeGamepad(device.gamepadId());
}

void Controls::replaceBinding(Control control, Device device, std::optional<int> toAdd,
                              std::optional<int> toRemove) {
    // Two empty options are equal as well. Carrying on with the same code would take the binding
    // out and add it again behind the others, which could change the label that getDialogueName
    // shows.
    if (toAdd == toRemove) return;
    if (device.kind() == Device::Case::Keys) {
        // Either step may be left out: toAdd alone gives the control one more key, toRemove alone
        // takes one away.
        if (toRemove) unbindKeys(control, {*toRemove});
        if (toAdd) bindKeys(control, {*toAdd});
    } else {
        if (toRemove) unbindButtons(control, device.gamepadId(), {*toRemove});
        if (toAdd) bindButtons(control, device.gamepadId(), {*toAdd});
    }
}

void Controls::copyFrom(const Controls& other, std::optional<Device> device) {
    // Actions are matched by name, and a name this set lacks is skipped. Existing inputs stay, so
    // copying adds to the bindings and does not replace them.
    for (const auto& [name, action] : other.byName) {
        const auto mine = byName.find(name);
        if (mine == byName.end()) continue;
        for (const auto& input : action->inputs)
            if (!device || isDevice(input, *device)) mine->second->add(input);
    }
    if (!device) {
        // Ids already listed are passed over here: {0} joined with {0, 1} becomes {0, 1}.
        for (const int id : other.gamepadsAdded)
            if (!contains(gamepadsAdded, id)) gamepadsAdded.push_back(id);
        mergeKeyboardScheme(other.keyboardScheme);
    } else if (device->kind() == Device::Case::Gamepad) {
        gamepadsAdded.push_back(device->gamepadId());
    } else {
        mergeKeyboardScheme(other.keyboardScheme);
    }
}

void Controls::copyTo(Controls& other, std::optional<Device> device) {
    other.copyFrom(*this, device);
}

// Only inputs of the asked device are listed: a pad id never matches a keyboard binding's -2.
std::vector<int> Controls::getInputsFor(Control control, Device device, std::vector<int> list) const {
    // The main action is enough for a direction, because bindKeys and bindButtons give the same
    // codes to its held, pressed and released actions.
    const Action action = getActionFromControl(control);
    for (const auto& input : action->inputs) {
        // The pad id is compared exactly, without the wildcard of isGamepad: asking for pad -1
        // lists only inputs that were themselves bound with id -1.
        const bool listed = device.kind() == Device::Case::Keys ? input->device == FlxInputDevice::KEYBOARD
                                                                : input->device == FlxInputDevice::GAMEPAD &&
                                                                      input->deviceID == device.gamepadId();
        if (listed) list.push_back(input->inputID);
    }
    return list;
}

// ---- statics -----------------------------------------------------------------------------

void Controls::init() {
    flixel::FlxG::inputs.add(std::make_shared<flixel::input::actions::FlxActionManager>());
}

bool Controls::isDevice(const Input& input, Device device) {
    if (device.kind() == Device::Case::Keys) return input->device == FlxInputDevice::KEYBOARD;
    return isGamepad(input, device.gamepadId());
}

// An asked id of -1 matches any pad, which is how removeGamepad without an argument reaches them
// all. The device test is still needed, as a keyboard input would otherwise match -1 too. The
// wildcard works one way only: an input bound with id -1 does not match a request for pad 0.
bool Controls::isGamepad(const Input& input, int id) {
    return input->device == FlxInputDevice::GAMEPAD && (id == -1 || input->deviceID == id);
}
