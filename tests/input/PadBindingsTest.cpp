/*
 * Checks how Controls binds gamepad buttons to its actions: the default table, custom maps,
 * removal, replacement and copying between two Controls. Most checks read the bound inputs
 * directly, while a few send pad events through the fixture's host and read which control
 * properties come out true. Bindings name a pad by its slot number, not by the platform id given
 * to host.padAdded. Besides the inputs, a Controls keeps gamepadsAdded and keyboardScheme, and the
 * tests pin down when these follow the inputs and when they do not.
 */
#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keycode.h>

#include "ControlsFixture.h"
#include "flixel/FlxG.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/keyboard/FlxKey.h"

using flixel::input::FlxInputDevice;
using flixel::input::FlxInputState;
using flixel::input::gamepad::FlxGamepadInputID;
using flixel::input::keyboard::FlxKey;

TEST_F(ControlsTest, DefaultPadTable) {
    Controls controls("test", KeyboardScheme::Solo());
    controls.addDefaultGamepad(0);
    EXPECT_EQ(padInputs(controls), 28);
    EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{0}));
    // The loop below indexes the list, so a wrong count must stop the test. The Solo keys W and UP
    // fill places 0 and 1, which puts the pad inputs at 2 and 3.
    ASSERT_EQ(countInputs(controls._up, FlxInputDevice::GAMEPAD), 2);
    for (std::size_t i = 2; i < 4; ++i) {
        const auto& input = controls._up->inputs[i];
        EXPECT_EQ(input->trigger, FlxInputState::PRESSED);
        EXPECT_EQ(input->deviceID, 0);
    }
    EXPECT_EQ(controls._up->inputs[2]->inputID, FlxGamepadInputID::DPAD_UP);
    EXPECT_EQ(controls._up->inputs[3]->inputID, FlxGamepadInputID::LEFT_STICK_DIGITAL_UP);
    // The release action is bound to the pad as well, with a trigger of its own.
    EXPECT_EQ(controls._downR->inputs.back()->trigger, FlxInputState::JUST_RELEASED);
    EXPECT_EQ(countInputs(controls._cheat, FlxInputDevice::GAMEPAD), 0);
    const std::vector<std::pair<Control, std::vector<int>>> singles = {
        {Control::ACCEPT, {FlxGamepadInputID::A}},
        {Control::BACK, {FlxGamepadInputID::B}},
        {Control::PAUSE, {FlxGamepadInputID::START}},
        {Control::RESET, {FlxGamepadInputID::Y}},
        {Control::LEFT, {FlxGamepadInputID::DPAD_LEFT, FlxGamepadInputID::LEFT_STICK_DIGITAL_LEFT}},
        {Control::RIGHT, {FlxGamepadInputID::DPAD_RIGHT, FlxGamepadInputID::LEFT_STICK_DIGITAL_RIGHT}},
        {Control::DOWN, {FlxGamepadInputID::DPAD_DOWN, FlxGamepadInputID::LEFT_STICK_DIGITAL_DOWN}},
    };
    for (const auto& [control, buttons] : singles)
        EXPECT_EQ(controls.getInputsFor(control, Device::Gamepad(0)), buttons) << controlName(control);

    // Twice: every pad input twice, the answers unchanged.
    controls.addDefaultGamepad(0);
    // Adding a pad does not look for earlier bindings: 28 inputs become 56, and slot 0 is recorded
    // twice.
    EXPECT_EQ(padInputs(controls), 56);
    EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{0, 0}));
    // Platform id 3 is the first pad plugged in, so it lands in slot 0, the one the bindings name.
    host.padAdded(3);
    host.padButton(3, SDL_CONTROLLER_BUTTON_A, true);
    host.frames(1);
    EXPECT_EQ(trueProperties(controls), "ACCEPT");

    // One call removes all 56 inputs but only one of the two records of slot 0. Keyboard bindings
    // are left alone.
    controls.removeGamepad(0);
    EXPECT_EQ(padInputs(controls), 0);
    EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{0}));
    EXPECT_EQ(controls.getInputsFor(Control::ACCEPT, Device::Keys()).size(), 3u);
}

TEST_F(ControlsTest, RemovingPadsByIdOrAll) {
    Controls controls("test");
    controls.addDefaultGamepad(0);
    controls.addDefaultGamepad(1);
    // Works on a single action and matches the pad as well as the button, so A stays bound for pad
    // 0.
    Controls::removeButtons(controls._accept, 1, {FlxGamepadInputID::A});
    EXPECT_EQ(controls.getInputsFor(Control::ACCEPT, Device::Gamepad(0)), (std::vector<int>{0}));
    EXPECT_TRUE(controls.getInputsFor(Control::ACCEPT, Device::Gamepad(1)).empty());
    // A pad number of -1 matches every pad, so B goes from both.
    Controls::removeButtons(controls._back, -1, {FlxGamepadInputID::B});
    EXPECT_EQ(countInputs(controls._back, FlxInputDevice::GAMEPAD), 0);

    // Without an argument the inputs of all pads go, but the records in gamepadsAdded stay.
    controls.removeGamepad();
    EXPECT_EQ(padInputs(controls), 0);
    EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{0, 1}));

    controls.addDefaultGamepad(2);
    // Removing one device clears its record too: {0, 1, 2} goes back to {0, 1}.
    controls.removeDevice(Device::Gamepad(2));
    EXPECT_EQ(padInputs(controls), 0);
    EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{0, 1}));
}

TEST_F(ControlsTest, UnbindingTheDpadLeavesTheStick) {
    Controls controls("test");
    controls.addDefaultGamepad(0);
    // Unbinding by control reaches the actions behind it: the d-pad press below sets neither UP
    // nor UP_P.
    controls.unbindButtons(Control::UP, 0, {FlxGamepadInputID::DPAD_UP});
    host.padAdded(9);
    host.padButton(9, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    host.frames(1);
    EXPECT_EQ(trueProperties(controls), "");
    // SDL's vertical axis is negative upwards, so this is the stick pushed up, read as a digital
    // direction.
    host.padAxis(9, SDL_CONTROLLER_AXIS_LEFTY, -32000);
    host.frames(1);
    EXPECT_EQ(trueProperties(controls), "UP UP_P");
    // The d-pad button is still down here. If it were still bound, UP would stay true and no UP_R
    // would come.
    host.padAxis(9, SDL_CONTROLLER_AXIS_LEFTY, 0);
    host.frames(1);
    EXPECT_EQ(trueProperties(controls), "UP_R");
}

TEST_F(ControlsTest, CustomButtonMaps) {
    Controls controls("test");
    // The map stands in for the default table, so controls it does not name get no button from
    // this pad.
    controls.addGamepad(1, Controls::ButtonMap{{Control::ACCEPT, {FlxGamepadInputID::B}}});
    ASSERT_EQ(controls._accept->inputs.size(), 1u);
    const auto& input = controls._accept->inputs[0];
    EXPECT_EQ(input->inputID, FlxGamepadInputID::B);
    EXPECT_EQ(input->deviceID, 1);
    EXPECT_EQ(input->trigger, FlxInputState::JUST_PRESSED);
    EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{1}));

    controls.addGamepadLiteral(0, Controls::ButtonMap{{Control::CHEAT, {FlxGamepadInputID::X}}});
    EXPECT_EQ(controls.getInputsFor(Control::CHEAT, Device::Gamepad(0)), (std::vector<int>{2}));
    // No map: nothing bound, nothing recorded.
    controls.addGamepad(2, std::nullopt);
    EXPECT_EQ(controls.gamepadsAdded, (std::vector<int>{1, 0}));
    // One input from each of the two maps, B on pad 1 and X on pad 0.
    EXPECT_EQ(padInputs(controls), 2);
}

TEST_F(ControlsTest, ReplacingOneBinding) {
    Controls controls("test", KeyboardScheme::Solo());
    controls.addDefaultGamepad(0);
    // A copy of the list as it was, to compare with after two replacements that must change
    // nothing: a key by itself, and nothing by nothing.
    const auto before = controls._up->inputs;
    controls.replaceBinding(Control::UP, Device::Keys(), FlxKey::W, FlxKey::W);
    controls.replaceBinding(Control::UP, Device::Keys(), std::nullopt, std::nullopt);
    EXPECT_EQ(controls._up->inputs, before);

    // The new input comes before the old one in the arguments. The old one is taken out and the
    // new one put at the end, so {W, UP} becomes {UP, I}.
    controls.replaceBinding(Control::UP, Device::Keys(), FlxKey::I, FlxKey::W);
    EXPECT_EQ(controls.getInputsFor(Control::UP, Device::Keys()), (std::vector<int>{FlxKey::UP, FlxKey::I}));
    EXPECT_EQ(controls.getInputsFor(Control::UP, Device::Gamepad(0)), (std::vector<int>{11, 34}));
    controls.replaceBinding(Control::UP, Device::Gamepad(0), FlxGamepadInputID::Y,
                            FlxGamepadInputID::DPAD_UP);
    EXPECT_EQ(controls.getInputsFor(Control::UP, Device::Gamepad(0)), (std::vector<int>{34, 3}));
    // Changing single keys leaves the scheme's name as it was, so Solo does not prove that the
    // Solo keys are still bound.
    EXPECT_EQ(controls.keyboardScheme, KeyboardScheme::Solo());
    // With no old input this is a plain addition.
    controls.replaceBinding(Control::BACK, Device::Keys(), FlxKey::Q, std::nullopt);
    EXPECT_EQ(controls.getInputsFor(Control::BACK, Device::Keys()),
              (std::vector<int>{FlxKey::BACKSPACE, FlxKey::ESCAPE, FlxKey::Q}));

    controls.removeDevice(Device::Keys());
    EXPECT_EQ(controls.keyboardScheme, KeyboardScheme::None());
    EXPECT_TRUE(controls.getInputsFor(Control::UP, Device::Keys()).empty());
    EXPECT_EQ(controls.getInputsFor(Control::UP, Device::Gamepad(0)), (std::vector<int>{34, 3}));
}

TEST_F(ControlsTest, CopyingSharesTheInputObjects) {
    Controls source("source", KeyboardScheme::Solo());
    source.addDefaultGamepad(0);
    source.addDefaultGamepad(1);

    Controls all("all");
    all.copyFrom(source);
    EXPECT_EQ(all.keyboardScheme, KeyboardScheme::Solo());
    // Input objects already present are not added again and the pads are not recorded twice. Only
    // the scheme changes, from Solo to Custom.
    all.copyFrom(source);
    EXPECT_EQ(all._up->inputs, source._up->inputs);
    EXPECT_EQ(all.gamepadsAdded, (std::vector<int>{0, 1}));
    EXPECT_EQ(all.keyboardScheme, KeyboardScheme::Custom());  // merged a second time

    Controls pad1("pad1");
    pad1.copyFrom(source, Device::Gamepad(1));
    // With a device given, the inputs are again not doubled, but the pad is recorded a second
    // time, unlike in a full copy.
    pad1.copyFrom(source, Device::Gamepad(1));
    EXPECT_EQ(pad1.gamepadsAdded, (std::vector<int>{1, 1}));
    EXPECT_EQ(pad1._up->inputs.size(), 2u);
    EXPECT_EQ(pad1.getInputsFor(Control::UP, Device::Gamepad(1)), (std::vector<int>{11, 34}));
    EXPECT_EQ(pad1.keyboardScheme, KeyboardScheme::None());

    Controls keys("keys", KeyboardScheme::Duo(true));
    source.copyTo(keys, Device::Keys());
    EXPECT_EQ(keys.keyboardScheme, KeyboardScheme::Custom());
    EXPECT_EQ(countInputs(keys._up, FlxInputDevice::GAMEPAD), 0);
    // W appears twice because duplicates are told apart by object, not by key: the Duo scheme's
    // own W and the copied one are two inputs.
    EXPECT_EQ(keys.getInputsFor(Control::UP, Device::Keys()),
              (std::vector<int>{FlxKey::W, FlxKey::W, FlxKey::UP}));

    // Shared objects: a key bound on the copy is not the source's, a removal on one leaves the other.
    all.unbindKeys(Control::UP, {FlxKey::W});
    EXPECT_EQ(source.getInputsFor(Control::UP, Device::Keys()), (std::vector<int>{FlxKey::W, FlxKey::UP}));
}
