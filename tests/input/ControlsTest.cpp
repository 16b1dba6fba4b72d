/*
 * Checks Controls as a set of named actions: what it creates, which actions and triggers a control
 * stands for, how its properties follow key events, and how bindings are listed and named. The
 * fixture supplies the host, and key events count only after host.frames() has run. Bindings stay
 * in the order they were added, which decides both the dialogue name and the listed codes.
 * Property answers are kept for the step, so it matters which property is read before a binding
 * changes.
 */
#include <SDL2/SDL_keycode.h>

#include "ControlsFixture.h"
#include "flixel/FlxG.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "haxe/Exception.h"

using flixel::input::FlxInputDevice;
using flixel::input::FlxInputState;
using flixel::input::gamepad::FlxGamepadInputID;
using flixel::input::keyboard::FlxKey;

// The names are in the order of digitalActions: four holds, four presses, four releases, then the
// single actions. Code that walks the set by position depends on it.
TEST_F(ControlsTest, ASetWithoutSchemeHoldsSeventeenEmptyActions) {
    Controls controls("test");
    const std::vector<std::string> names = {
        "up",          "left",       "right",      "down",         "up-press",      "left-press",
        "right-press", "down-press", "up-release", "left-release", "right-release", "down-release",
        "accept",      "back",       "pause",      "reset",        "cheat"};
    ASSERT_EQ(controls.digitalActions.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(controls.digitalActions[i]->name, names[i]);
        // The map and the list must lead to the same action object, or a binding made through one
        // would not be seen through the other.
        EXPECT_EQ(controls.byName.at(names[i]), controls.digitalActions[i]);
        EXPECT_TRUE(controls.digitalActions[i]->inputs.empty());
    }
    EXPECT_EQ(controls.byName.size(), names.size());
    EXPECT_EQ(controls.digitalActions.front(), controls._up);
    EXPECT_EQ(controls.digitalActions.back(), controls._cheat);
    EXPECT_EQ(controls.name, "test");
    EXPECT_TRUE(controls.active);
    EXPECT_TRUE(controls.gamepadsAdded.empty());
    EXPECT_EQ(controls.keyboardScheme, KeyboardScheme::None());

    // ENTER and W are bound in the Solo scheme; with no scheme they must not reach any property.
    host.keyDown(SDLK_RETURN);
    host.keyDown(SDLK_w);
    host.frames(1);
    EXPECT_EQ(trueProperties(controls), "");
}

TEST_F(ControlsTest, ControlsMapToTheirActions) {
    Controls controls("test");
    std::vector<std::pair<std::string, FlxInputState>> calls;
    const auto record = [&calls](const Controls::Action& action, FlxInputState trigger) {
        calls.emplace_back(action->name, trigger);
    };
    // A direction is visited three times, each time with its own trigger, while ACCEPT has one
    // action that answers on the press.
    controls.forEachBound(Control::UP, record);
    controls.forEachBound(Control::ACCEPT, record);
    const std::vector<std::pair<std::string, FlxInputState>> expected = {
        {"up", FlxInputState::PRESSED},
        {"up-press", FlxInputState::JUST_PRESSED},
        {"up-release", FlxInputState::JUST_RELEASED},
        {"accept", FlxInputState::JUST_PRESSED},
    };
    EXPECT_EQ(calls, expected);
    // For a direction this gives the hold action, not its press or release partner.
    EXPECT_EQ(controls.getActionFromControl(Control::LEFT), controls._left);
    EXPECT_EQ(controls.getActionFromControl(Control::CHEAT), controls._cheat);
    EXPECT_EQ(controlName(Control::RESET), "RESET");
    EXPECT_EQ(controlByName("BACK"), Control::BACK);
    // Names are matched with their case, and an unknown name throws instead of giving a default
    // control.
    EXPECT_THROW(controlByName("back"), haxe::Exception);
}

TEST_F(ControlsTest, PropertiesFollowTheKeyOverFrames) {
    Controls controls("test", KeyboardScheme::Solo());
    host.keyDown(SDLK_UP);
    host.frames(1);
    EXPECT_EQ(trueProperties(controls), "UP UP_P");
    EXPECT_EQ(trueProperties(controls), "UP UP_P");  // the same answer to a second read
    host.frames(2);
    EXPECT_EQ(trueProperties(controls), "UP");
    host.keyUp(SDLK_UP);
    host.frames(1);
    EXPECT_EQ(trueProperties(controls), "UP_R");
    host.frames(1);
    EXPECT_EQ(trueProperties(controls), "");

    // A tap inside one frame still reaches the screen.
    host.keyDown(SDLK_z);
    host.keyUp(SDLK_z);
    host.frames(1);
    EXPECT_EQ(trueProperties(controls), "ACCEPT");
    host.frames(1);
    EXPECT_EQ(trueProperties(controls), "");
}

TEST_F(ControlsTest, PropertiesAreCachedForTheWholeStep) {
    Controls controls("test", KeyboardScheme::Solo());
    host.keyDown(SDLK_w);
    host.frames(1);
    ASSERT_TRUE(controls.UP_P());
    // W leaves the hold, press and release actions of UP alike. UP_P already has its answer for
    // this step, but UP has not been asked yet, so the two differ until the next frame.
    controls.unbindKeys(Control::UP, {FlxKey::W});
    EXPECT_TRUE(controls.UP_P());
    EXPECT_FALSE(controls.UP());  // first read in this step, after the change
    host.frames(1);
    EXPECT_FALSE(controls.UP_P());
}

TEST_F(ControlsTest, DialogueNamesReadTheFirstBinding) {
    Controls solo("solo", KeyboardScheme::Solo());
    // Only the first input is named, with square brackets for a key and round ones for a pad
    // button. Solo binds Z, SPACE and ENTER to ACCEPT, so Z is shown.
    EXPECT_EQ(solo.getDialogueName(solo._accept), "[Z]");
    EXPECT_EQ(solo.getDialogueName(solo._pause), "[P]");
    // The pad's inputs are appended behind the keys, so the name does not change.
    solo.addDefaultGamepad(0);
    EXPECT_EQ(solo.getDialogueName(solo._accept), "[Z]");
    EXPECT_EQ(solo.getDialogueNameFromToken("accept"), "[Z]");
    EXPECT_EQ(solo.getDialogueNameFromToken("ACCEPT"), "[Z]");
    // Keys bound again go behind the pad bindings.
    solo.setKeyboardScheme(KeyboardScheme::Solo());
    EXPECT_EQ(solo.getDialogueName(solo._accept), "(A)");

    Controls pad("pad");
    pad.addDefaultGamepad(0);
    EXPECT_EQ(pad.getDialogueName(pad._accept), "(A)");
    // An action without inputs has an empty name, whereas a token that fits no action throws.
    EXPECT_EQ(pad.getDialogueName(pad._cheat), "");
    EXPECT_THROW(pad.getDialogueNameFromToken("jump"), haxe::Exception);

    // A code without a key name can still be bound; it is shown as null.
    pad.bindKeys(Control::CHEAT, {12345});
    EXPECT_EQ(pad.getDialogueName(pad._cheat), "[null]");
}

TEST_F(ControlsTest, CheckByName) {
    Controls controls("test", KeyboardScheme::Solo());
    host.keyDown(SDLK_ESCAPE);
    host.frames(1);
    EXPECT_TRUE(controls.checkByName("back"));
    // ESCAPE is bound to both BACK and PAUSE in Solo, so one press answers for two names.
    EXPECT_TRUE(controls.checkByName("pause"));
    EXPECT_FALSE(controls.checkByName("accept"));
    // An unknown name is simply false here, unlike getDialogueNameFromToken(), which throws. Case
    // counts too, so the capitals below do not find the back action.
    EXPECT_FALSE(controls.checkByName("jump"));
    EXPECT_FALSE(controls.checkByName("BACK"));
}

TEST_F(ControlsTest, InputsForOneDeviceOnly) {
    Controls controls("test", KeyboardScheme::Solo());
    controls.addDefaultGamepad(0);
    controls.addDefaultGamepad(1);
    // 11 is DPAD_UP and 34 is the left stick pushed up. Pad 1 has its own inputs for UP, but they
    // do not appear in the list for pad 0.
    EXPECT_EQ(controls.getInputsFor(Control::UP, Device::Gamepad(0)), (std::vector<int>{11, 34}));
    EXPECT_EQ(controls.getInputsFor(Control::UP, Device::Keys()), (std::vector<int>{FlxKey::W, FlxKey::UP}));
    // Codes found are appended to the list passed in: 99 stays in front, followed by 0, the A
    // button.
    EXPECT_EQ(controls.getInputsFor(Control::ACCEPT, Device::Gamepad(1), {99}), (std::vector<int>{99, 0}));
    // Keyboard bindings carry -2; asking for that pad id lists no key.
    EXPECT_TRUE(controls.getInputsFor(Control::UP, Device::Gamepad(-2)).empty());
    // In this query -1 does not stand for every pad, though removeButtons() takes it that way.
    EXPECT_TRUE(controls.getInputsFor(Control::UP, Device::Gamepad(-1)).empty());
    EXPECT_TRUE(controls.getInputsFor(Control::CHEAT, Device::Keys()).empty());
}
