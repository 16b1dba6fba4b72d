/*
 * Checks how PlayerSettings turns the pads present at init into one or two players, each with its
 * own Controls. The players are static members that outlive a host, so a test that needs a fresh
 * start calls reset. The usual order is to plug pads, run a frame so that they get their slots,
 * then call init. Player one is tied to the keyboard and slot 0, player two to slot 1. The last
 * test runs the same path with SDL's virtual joysticks.
 */
#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keycode.h>

#include "ControlsFixture.h"
#include "VirtualPad.h"
#include "flixel/FlxG.h"
#include "flixel/input/keyboard/FlxKey.h"

using flixel::FlxG;
using flixel::input::FlxInputDevice;
using flixel::input::keyboard::FlxKey;

namespace {

// Ids count up from 500, so on a host with no pads yet, pad 500 + i takes slot i. The frame at the
// end lets the host take in the events; before it, init would count no new pads.
void plugPads(headless::HeadlessHost& host, int count) {
    for (int i = 0; i < count; ++i) host.padAdded(500 + i);
    host.frames(1);
}

// Goes through the same ids as plugPads, so pass the same count to leave no pad behind.
void unplugPads(headless::HeadlessHost& host, int count) {
    for (int i = 0; i < count; ++i) host.padRemoved(500 + i);
    host.frames(1);
}

}  // namespace

TEST_F(ControlsTest, PlayersByPadCount) {
    // The pad fields are expected numbers of bound pad inputs; -1 in player2Pads means that no
    // second player is made.
    struct Case {
        int pads, players, player1Pads, player2Pads;
    };
    // A third pad changes nothing: there are two players at most, and each gets the 28 default
    // inputs of one pad.
    for (const Case c : {Case{0, 1, 0, -1}, Case{1, 1, 28, -1}, Case{2, 2, 28, 28}, Case{3, 2, 28, 28}}) {
        PlayerSettings::reset();
        plugPads(host, c.pads);
        PlayerSettings::init();
        // Unplugging before the checks shows that bindings outlast the pad, and frees the slots
        // for the next case.
        unplugPads(host, c.pads);
        SCOPED_TRACE(std::to_string(c.pads) + " pads");
        EXPECT_EQ(PlayerSettings::numPlayers, c.players);
        const auto& one = *PlayerSettings::player1;
        EXPECT_EQ(one.id, 0);
        EXPECT_EQ(one.controls->name, "player0");
        EXPECT_EQ(one.controls->keyboardScheme, KeyboardScheme::Solo());
        EXPECT_EQ(padInputs(*one.controls), c.player1Pads);
        EXPECT_EQ(one.controls->getInputsFor(Control::UP, Device::Keys()),
                  (std::vector<int>{FlxKey::W, FlxKey::UP}));
        if (c.player2Pads < 0) {
            EXPECT_EQ(PlayerSettings::player2, nullptr);
            // There is no player two to look at, and going on would dereference null.
            continue;
        }
        const auto& two = *PlayerSettings::player2;
        EXPECT_EQ(two.id, 1);
        EXPECT_EQ(two.controls->name, "player1");
        EXPECT_EQ(two.controls->keyboardScheme, KeyboardScheme::None());
        EXPECT_EQ(padInputs(*two.controls), c.player2Pads);
        EXPECT_EQ(two.controls->getInputsFor(Control::UP, Device::Gamepad(1)), (std::vector<int>{11, 34}));
        EXPECT_TRUE(two.controls->getInputsFor(Control::UP, Device::Keys()).empty());
    }
}

// The title screen runs init at every visit: nothing is made or bound twice.
TEST_F(ControlsTest, InitAgainBindsNothingTwice) {
    plugPads(host, 2);
    PlayerSettings::init();
    // Kept so that a second init can be shown to leave the same players in place, and a reset to
    // lead to new ones.
    const auto one = PlayerSettings::player1, two = PlayerSettings::player2;
    PlayerSettings::init();
    EXPECT_EQ(PlayerSettings::numPlayers, 2);
    EXPECT_EQ(PlayerSettings::player1, one);
    EXPECT_EQ(PlayerSettings::player2, two);
    EXPECT_EQ(padInputs(*one->controls), 28);
    EXPECT_EQ(one->controls->gamepadsAdded, (std::vector<int>{0}));
    EXPECT_EQ(two->controls->gamepadsAdded, (std::vector<int>{1}));

    // Changing the scheme swaps the keys only; the 28 pad inputs stay.
    one->setKeyboardScheme(KeyboardScheme::Duo(true));
    EXPECT_EQ(one->controls->getInputsFor(Control::ACCEPT, Device::Keys()),
              (std::vector<int>{FlxKey::G, FlxKey::Z}));
    EXPECT_EQ(padInputs(*one->controls), 28);

    PlayerSettings::reset();
    EXPECT_EQ(PlayerSettings::numPlayers, 0);
    EXPECT_EQ(PlayerSettings::player1, nullptr);
    // Without these removals the next init would count two pads and make two players again.
    host.padRemoved(500);
    host.padRemoved(501);
    host.frames(1);
    PlayerSettings::init();
    EXPECT_EQ(PlayerSettings::numPlayers, 1);
    EXPECT_NE(PlayerSettings::player1, one);
    EXPECT_EQ(padInputs(*PlayerSettings::player1->controls), 0);
}

// Slots 0 and 1 in use, the first unplugged: one pad counted, slot 0 empty.
TEST_F(ControlsTest, InitSkipsACountedPadThatIsGone) {
    plugPads(host, 3);
    // Pads keep their slots when others go, so the one left is in slot 2. init counts one pad,
    // finds slot 0 empty and binds nothing.
    host.padRemoved(500);
    host.padRemoved(501);
    host.frames(1);
    ASSERT_EQ(FlxG::gamepads.numActiveGamepads(), 1);
    PlayerSettings::init();
    EXPECT_EQ(padInputs(*PlayerSettings::player1->controls), 0);
    EXPECT_TRUE(PlayerSettings::player1->controls->gamepadsAdded.empty());

    // Two counted, slot 1 empty: player two is made, its pad is not bound.
    host.padAdded(503);
    host.frames(1);
    ASSERT_EQ(FlxG::gamepads.numActiveGamepads(), 2);
    ASSERT_EQ(FlxG::gamepads.getByID(1), nullptr);
    // A repeated init still completes an existing player: player one had no pad and now gets the
    // 28 inputs of slot 0.
    PlayerSettings::init();
    EXPECT_EQ(padInputs(*PlayerSettings::player1->controls), 28);
    ASSERT_NE(PlayerSettings::player2, nullptr);
    EXPECT_EQ(padInputs(*PlayerSettings::player2->controls), 0);
}

TEST_F(ControlsTest, TwoPlayersOnTwoPads) {
    plugPads(host, 2);
    PlayerSettings::init();
    auto& one = *PlayerSettings::player1->controls;
    auto& two = *PlayerSettings::player2->controls;

    host.padButton(500, SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    host.frames(1);
    EXPECT_EQ(trueProperties(one), "UP UP_P");
    EXPECT_EQ(trueProperties(two), "");

    host.padButton(501, SDL_CONTROLLER_BUTTON_A, true);
    // The keyboard belongs to player one alone, so D adds RIGHT there while player two sees only
    // its own pad.
    host.keyDown(SDLK_d);
    host.frames(1);
    EXPECT_EQ(trueProperties(one), "UP RIGHT RIGHT_P");
    EXPECT_EQ(trueProperties(two), "ACCEPT");

    host.padButton(500, SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    // A is still held on this pad, but ACCEPT was true only in the step of the press, so PAUSE
    // stands alone.
    host.padButton(501, SDL_CONTROLLER_BUTTON_START, true);
    host.frames(1);
    EXPECT_EQ(trueProperties(one), "RIGHT UP_R");
    EXPECT_EQ(trueProperties(two), "PAUSE");
}

// Real SDL pads: the first one unplugged while its d-pad is held, then a new one in its place.
TEST(PlayerPads, PadUnpluggedMidRun) {
    // This test has no fixture, so it clears the static players itself, here and at the end.
    PlayerSettings::reset();
    headless::HeadlessHost sdl(nullptr, sdlEvents());
    if (!hasSdlEvents(sdl)) GTEST_SKIP() << "no offscreen SDL video on this machine";
    sdl.frames(1);
    ASSERT_EQ(FlxG::gamepads.numActiveGamepads(), 0) << "a real pad is connected";
    // Made after the host, so they are destroyed before it.
    VirtualPad first, second;
    ASSERT_TRUE(first.ok() && second.ok()) << SDL_GetError();
    sdl.frames(1);
    ASSERT_EQ(FlxG::gamepads.numActiveGamepads(), 2);
    PlayerSettings::init();
    auto& one = *PlayerSettings::player1->controls;
    auto& two = *PlayerSettings::player2->controls;

    first.button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    second.axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    sdl.frames(1);
    EXPECT_EQ(trueProperties(one), "LEFT LEFT_P");
    EXPECT_EQ(trueProperties(two), "RIGHT RIGHT_P");

    // The held d-pad is dropped along with the pad: LEFT goes false, and no LEFT_R is reported
    // either.
    first.unplug();
    sdl.frames(1);
    EXPECT_EQ(FlxG::gamepads.numActiveGamepads(), 1);
    EXPECT_EQ(trueProperties(one), "");
    EXPECT_EQ(trueProperties(two), "RIGHT");
    PlayerSettings::init();  // counted one, slot 0 empty: skipped

    // Takes the free slot 0. Player one's bindings name the slot and not the device, so they work
    // for this pad without another init, and the slot stays recorded once.
    VirtualPad third;
    ASSERT_TRUE(third.ok());
    sdl.frames(1);
    ASSERT_NE(FlxG::gamepads.getByID(0), nullptr);
    third.button(SDL_CONTROLLER_BUTTON_B, true);
    sdl.frames(1);
    EXPECT_EQ(trueProperties(one), "BACK");
    EXPECT_EQ(trueProperties(two), "RIGHT");
    EXPECT_EQ(one.gamepadsAdded, (std::vector<int>{0}));
    PlayerSettings::reset();
}
