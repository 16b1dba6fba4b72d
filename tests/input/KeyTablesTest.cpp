/*
 * Checks which keys each KeyboardScheme binds, and what happens to the bindings when schemes are
 * replaced, added, merged or removed. The table tests press the keys of kKeys one after another
 * and compare the controls that answer with a table, so a key with no entry is tested as well: it
 * must press nothing. The later tests change bindings and read the input lists directly, without
 * running a frame. Key and pad codes overlap, so inputs are told apart by device as well as by
 * code.
 */
#include <SDL2/SDL_keycode.h>

#include <map>

#include "ControlsFixture.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/keyboard/FlxKey.h"

using flixel::input::FlxInputDevice;
using flixel::input::gamepad::FlxGamepadInputID;
using flixel::input::keyboard::FlxKey;

namespace {

// The controls whose press property is true, in Control order.
std::string pressedControls(Controls& controls) {
    // Directions are read through their press property; the other controls have a single property
    // each.
    const std::vector<std::pair<const char*, bool>> presses = {
        {"UP", controls.UP_P()},     {"LEFT", controls.LEFT_P()}, {"RIGHT", controls.RIGHT_P()},
        {"DOWN", controls.DOWN_P()}, {"RESET", controls.RESET()}, {"ACCEPT", controls.ACCEPT()},
        {"BACK", controls.BACK()},   {"PAUSE", controls.PAUSE()}, {"CHEAT", controls.CHEAT()},
    };
    // Names are joined by single spaces in the order above, so ENTER in Solo must be written
    // "ACCEPT PAUSE" in a table, not the other way round.
    std::string names;
    for (const auto& [name, on] : presses)
        if (on) names += (names.empty() ? "" : " ") + std::string(name);
    return names;
}

// Only these keys are ever pressed. A table entry under a name that is not listed here is never
// looked up, so a newly bound key has to be added here as well.
const std::vector<std::pair<const char*, int>> kKeys = {
    {"W", SDLK_w},           {"A", SDLK_a},         {"S", SDLK_s},          {"D", SDLK_d},
    {"UP", SDLK_UP},         {"DOWN", SDLK_DOWN},   {"LEFT", SDLK_LEFT},    {"RIGHT", SDLK_RIGHT},
    {"Z", SDLK_z},           {"SPACE", SDLK_SPACE}, {"ENTER", SDLK_RETURN}, {"BACKSPACE", SDLK_BACKSPACE},
    {"ESCAPE", SDLK_ESCAPE}, {"P", SDLK_p},         {"R", SDLK_r},          {"G", SDLK_g},
    {"H", SDLK_h},           {"X", SDLK_x},         {"O", SDLK_o},          {"ONE", SDLK_1},
    {"F", SDLK_f},           {"J", SDLK_j},         {"K", SDLK_k},
};

using Table = std::map<std::string, std::string>;  // key -> controls it presses; absent keys press none

// Each key pressed alone on a fresh set of that scheme.
void expectTable(headless::HeadlessHost& host, KeyboardScheme scheme, const Table& table, const char* label) {
    // One set serves the whole table, so each key must be fully up again before the next goes
    // down.
    Controls controls("test", scheme);
    for (const auto& [keyName, sym] : kKeys) {
        host.keyDown(sym);
        // Exactly one frame: the press properties are true only in the first frame of a press.
        host.frames(1);
        const auto found = table.find(keyName);
        EXPECT_EQ(pressedControls(controls), found == table.end() ? "" : found->second)
            << label << ", key " << keyName;
        host.keyUp(sym);
        // One frame carries the release and a second leaves the key idle, so the next key starts
        // from a quiet state.
        host.frames(2);
    }
}

}  // namespace

// ENTER and ESCAPE each press two controls in this scheme.
TEST_F(ControlsTest, SoloTable) {
    expectTable(host, KeyboardScheme::Solo(),
                {{"W", "UP"},
                 {"UP", "UP"},
                 {"S", "DOWN"},
                 {"DOWN", "DOWN"},
                 {"A", "LEFT"},
                 {"LEFT", "LEFT"},
                 {"D", "RIGHT"},
                 {"RIGHT", "RIGHT"},
                 {"Z", "ACCEPT"},
                 {"SPACE", "ACCEPT"},
                 {"ENTER", "ACCEPT PAUSE"},
                 {"BACKSPACE", "BACK"},
                 {"ESCAPE", "BACK PAUSE"},
                 {"P", "PAUSE"},
                 {"R", "RESET"}},
                "Solo");
}

// The arrow keys are missing from this table, so the test also proves that they press nothing
// here, as do ENTER and P.
TEST_F(ControlsTest, LeftHandDuoTable) {
    expectTable(host, KeyboardScheme::Duo(true),
                {{"W", "UP"},
                 {"S", "DOWN"},
                 {"A", "LEFT"},
                 {"D", "RIGHT"},
                 {"G", "ACCEPT"},
                 {"Z", "ACCEPT"},
                 {"H", "BACK"},
                 {"X", "BACK"},
                 {"ONE", "PAUSE"},
                 {"R", "RESET"}},
                "Duo(true)");
}

// Shared keys change meaning between schemes: P is BACK here but PAUSE in Solo, and ENTER only
// pauses.
TEST_F(ControlsTest, RightHandDuoTable) {
    expectTable(host, KeyboardScheme::Duo(false),
                {{"UP", "UP"},
                 {"DOWN", "DOWN"},
                 {"LEFT", "LEFT"},
                 {"RIGHT", "RIGHT"},
                 {"O", "ACCEPT"},
                 {"P", "BACK"},
                 {"ENTER", "PAUSE"},
                 {"BACKSPACE", "RESET"}},
                "Duo(false)");
}

// With an empty table every key in kKeys is expected to press nothing.
TEST_F(ControlsTest, NoneAndCustomBindNoKey) {
    expectTable(host, KeyboardScheme::None(), {}, "None");
    expectTable(host, KeyboardScheme::Custom(), {}, "Custom");
}

TEST_F(ControlsTest, ChangingSchemeReplacesOnlyKeys) {
    Controls controls("test", KeyboardScheme::Solo());
    controls.addDefaultGamepad(0);
    // By default the old keys are taken off before the new ones are bound. W is gone afterwards,
    // while the pad inputs stay as they were.
    controls.setKeyboardScheme(KeyboardScheme::Duo(false));
    EXPECT_EQ(controls.keyboardScheme, KeyboardScheme::Duo(false));
    EXPECT_EQ(controls.getInputsFor(Control::UP, Device::Keys()), (std::vector<int>{FlxKey::UP}));
    EXPECT_EQ(controls.getInputsFor(Control::UP, Device::Gamepad(0)), (std::vector<int>{11, 34}));
    EXPECT_EQ(countInputs(controls._upP, FlxInputDevice::GAMEPAD), 2);

    // Without reset the keys of the new table are added to those there; the scheme is only recorded.
    controls.setKeyboardScheme(KeyboardScheme::Duo(false), false);
    EXPECT_EQ(controls.getInputsFor(Control::UP, Device::Keys()), (std::vector<int>{FlxKey::UP, FlxKey::UP}));
    // None has no keys to add, so the two copies of UP stay bound although the recorded scheme now
    // says None.
    controls.setKeyboardScheme(KeyboardScheme::None(), false);
    EXPECT_EQ(controls.keyboardScheme, KeyboardScheme::None());
    EXPECT_EQ(countInputs(controls._up, FlxInputDevice::KEYBOARD), 2);
    // With the default reset the keys are removed, and Custom binds none in their place, which
    // leaves only the two pad inputs.
    controls.setKeyboardScheme(KeyboardScheme::Custom());
    EXPECT_EQ(countInputs(controls._up, FlxInputDevice::KEYBOARD), 0);
    EXPECT_EQ(countInputs(controls._up, FlxInputDevice::GAMEPAD), 2);
}

TEST_F(ControlsTest, BindingTwiceAndUnbindingEveryCopy) {
    Controls controls("test", KeyboardScheme::Solo());
    // No reset, so Solo's keys are bound a second time behind the first ones; duplicates are kept.
    controls.setKeyboardScheme(KeyboardScheme::Solo(), false);
    EXPECT_EQ(controls.getInputsFor(Control::UP, Device::Keys()),
              (std::vector<int>{FlxKey::W, FlxKey::UP, FlxKey::W, FlxKey::UP}));
    controls.unbindKeys(Control::UP, {FlxKey::W});
    // Each of the three actions held W, UP, W, UP. Unbinding takes out both copies of W from each,
    // which leaves two inputs for UP.
    for (const auto& action : {controls._up, controls._upP, controls._upR}) {
        ASSERT_EQ(action->inputs.size(), 2u) << action->name;
        for (const auto& input : action->inputs) EXPECT_EQ(input->inputID, FlxKey::UP);
    }
    // Nothing bound, nothing listed: no change.
    controls.unbindKeys(Control::DOWN, {});
    controls.unbindKeys(Control::DOWN, {FlxKey::Q});
    controls.bindKeys(Control::DOWN, {});
    // Still S and DOWN, each bound twice: empty lists and a key that was never bound change
    // nothing.
    EXPECT_EQ(countInputs(controls._down, FlxInputDevice::KEYBOARD), 4);

    controls.bindKeys(Control::CHEAT, {FlxKey::F});
    ASSERT_EQ(controls._cheat->inputs.size(), 1u);
    // bindKeys() is given no trigger; it comes from the control, and for CHEAT that is the press.
    EXPECT_EQ(controls._cheat->inputs[0]->trigger, flixel::input::FlxInputState::JUST_PRESSED);
}

// 37 is the LEFT arrow and the stick pushed left; 13 is ENTER and DPAD_LEFT.
TEST_F(ControlsTest, RemovalComparesTheDevice) {
    Controls controls("test", KeyboardScheme::Solo());
    controls.bindButtons(Control::LEFT, 0, {FlxGamepadInputID::LEFT_STICK_DIGITAL_LEFT});
    // The action holds A, LEFT and the stick, the last two both with code 37. Only the key may go,
    // which leaves A and the pad input.
    Controls::removeKeys(controls._left, {37});
    ASSERT_EQ(controls._left->inputs.size(), 2u);
    EXPECT_EQ(controls._left->inputs[0]->inputID, FlxKey::A);
    EXPECT_EQ(controls._left->inputs[1]->device, FlxInputDevice::GAMEPAD);

    controls.bindButtons(Control::ACCEPT, 0, {FlxGamepadInputID::DPAD_LEFT});
    // -1 matches any pad, so the button bound for pad 0 is removed. ENTER has code 13 too and must
    // survive.
    Controls::removeButtons(controls._accept, -1, {13});
    EXPECT_EQ(controls.getInputsFor(Control::ACCEPT, Device::Keys()),
              (std::vector<int>{FlxKey::Z, FlxKey::SPACE, FlxKey::ENTER}));
    EXPECT_EQ(countInputs(controls._accept, FlxInputDevice::GAMEPAD), 0);

    // Clears the keys from every action of the set; the stick input bound to LEFT above is still
    // there afterwards.
    controls.removeKeyboard();
    for (const auto& action : controls.digitalActions)
        EXPECT_EQ(countInputs(action, FlxInputDevice::KEYBOARD), 0) << action->name;
    EXPECT_EQ(countInputs(controls._left, FlxInputDevice::GAMEPAD), 1);
}

TEST_F(ControlsTest, MergingSchemes) {
    struct Case {
        KeyboardScheme start, merged, result;
    };
    // Merging None changes nothing, and None takes on the scheme merged into it. Any other pair
    // gives Custom, even a scheme merged with itself, such as Duo(true) with Duo(true).
    const Case cases[] = {
        {KeyboardScheme::None(), KeyboardScheme::Solo(), KeyboardScheme::Solo()},
        {KeyboardScheme::Solo(), KeyboardScheme::Duo(true), KeyboardScheme::Custom()},
        {KeyboardScheme::Duo(true), KeyboardScheme::Duo(true), KeyboardScheme::Custom()},
        {KeyboardScheme::Custom(), KeyboardScheme::Solo(), KeyboardScheme::Custom()},
        {KeyboardScheme::Duo(false), KeyboardScheme::None(), KeyboardScheme::Duo(false)},
        {KeyboardScheme::None(), KeyboardScheme::None(), KeyboardScheme::None()},
    };
    for (const auto& c : cases) {
        Controls controls("test", c.start);
        // A copy of the list, so that it can be compared after the merge.
        const auto before = controls._up->inputs;
        controls.mergeKeyboardScheme(c.merged);
        EXPECT_EQ(controls.keyboardScheme, c.result) << c.start.index() << " + " << c.merged.index();
        // Merging changes the recorded scheme but not the inputs: after None + Solo the scheme
        // reads Solo while the UP action is still empty. Keys are bound by setKeyboardScheme() or
        // bindKeys().
        EXPECT_EQ(controls._up->inputs, before);
    }
}
