/*
 * Feeds key events into a headless host, advances it by frames and checks what game code would
 * read through FlxG::keys. Events sent before a call to frames show in the key state only once a
 * step has run, so the input tests send first, step next and read last. Other tests call the
 * FlxKey tables directly and need no host. FlxG::keys is global while hosts are local to a test,
 * so state must not leak from one host to the next.
 */
#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "flixel/FlxG.h"
#include "flixel/FlxState.h"
#include "headless/HeadlessHost.h"

using flixel::FlxG;
using flixel::input::FlxInputState;
using flixel::input::keyboard::FlxKey;

namespace {

struct KeyRead {
    bool pressed, justPressed, justReleased;
    bool operator==(const KeyRead&) const = default;
};

// Takes the three flags together, so a comparison also fails on a flag that should have been
// false. The answer belongs to the latest step, so call it after host.frames.
KeyRead readKey(int code) {
    return {FlxG::keys.pressed[code], FlxG::keys.justPressed[code], FlxG::keys.justReleased[code]};
}

void injectKey(headless::HeadlessHost& host, bool down, int keycode, bool repeat = false, int scancode = 0) {
    backend::InputEvent event;
    event.type = down ? backend::InputEventType::KeyDown : backend::InputEventType::KeyUp;
    event.key = keycode;
    event.scancode = scancode;
    event.repeat = repeat;
    host.inject(event);
}

}  // namespace

// justPressed and justReleased last one step each, while pressed lasts as long as the key is down.
// The press reads {true, true, false}, then {true, false, false} for four steps, then {false,
// false, true} and at last all false.
TEST(Keyboard, HeldKeyIsJustPressedOnceAndJustReleasedOnce) {
    headless::HeadlessHost host(nullptr);
    host.keyDown(SDLK_a);
    host.frames(1);
    EXPECT_EQ(readKey(FlxKey::A), (KeyRead{true, true, false}));
    host.frames(1);
    EXPECT_EQ(readKey(FlxKey::A), (KeyRead{true, false, false}));
    host.frames(3);
    EXPECT_EQ(readKey(FlxKey::A), (KeyRead{true, false, false}));
    host.keyUp(SDLK_a);
    host.frames(1);
    EXPECT_EQ(readKey(FlxKey::A), (KeyRead{false, false, true}));
    host.frames(1);
    EXPECT_EQ(readKey(FlxKey::A), (KeyRead{false, false, false}));
}

TEST(Keyboard, TapWithinOneStepIsNeverLost) {
    headless::HeadlessHost host(nullptr);
    host.keyDown(SDLK_SPACE);
    // Both events are waiting before the step runs. The press takes the first step and the release
    // is put off to the second, otherwise a quick tap would cancel itself out and the game would
    // never see it.
    host.keyUp(SDLK_SPACE);
    host.frames(1);
    EXPECT_EQ(readKey(FlxKey::SPACE), (KeyRead{true, true, false}));
    host.frames(1);
    EXPECT_EQ(readKey(FlxKey::SPACE), (KeyRead{false, false, true}));
    host.frames(1);
    EXPECT_EQ(readKey(FlxKey::SPACE), (KeyRead{false, false, false}));

    // Down, up and down again before a step: held and just pressed, no release to come.
    host.keyDown(SDLK_SPACE);
    host.keyUp(SDLK_SPACE);
    host.keyDown(SDLK_SPACE);
    // Two steps, since a release wrongly kept from the first tap would show in the second one. By
    // then the press is no longer new, so only pressed is true.
    host.frames(2);
    EXPECT_EQ(readKey(FlxKey::SPACE), (KeyRead{true, false, false}));
}

TEST(Keyboard, RepeatNeverMakesANewPress) {
    headless::HeadlessHost host(nullptr);
    injectKey(host, true, SDLK_RETURN);
    host.frames(1);
    // Repeats arrive while the key is already down. They must leave justPressed false, or a held
    // ENTER would confirm again and again.
    injectKey(host, true, SDLK_RETURN, true);
    injectKey(host, true, SDLK_RETURN, true);
    host.frames(1);
    EXPECT_EQ(readKey(FlxKey::ENTER), (KeyRead{true, false, false}));
}

TEST(Keyboard, EitherSideHoldsTheModifier) {
    headless::HeadlessHost host(nullptr);
    host.keyDown(SDLK_LSHIFT);
    host.frames(1);
    // SHIFT is one code for two physical keys. It is already held by the left one, so the right
    // one going down is no new press.
    host.keyDown(SDLK_RSHIFT);
    host.frames(1);
    EXPECT_FALSE(FlxG::keys.justPressed[FlxKey::SHIFT]);
    // The right key still holds SHIFT, so letting go of the left one gives no release. That comes
    // only when the last side goes up.
    host.keyUp(SDLK_LSHIFT);
    host.frames(1);
    EXPECT_EQ(readKey(FlxKey::SHIFT), (KeyRead{true, false, false}));
    host.keyUp(SDLK_RSHIFT);
    host.frames(1);
    EXPECT_EQ(readKey(FlxKey::SHIFT), (KeyRead{false, false, true}));
}

TEST(Keyboard, PlatformSymbolsMapToKeyCodes) {
    struct Case {
        int sym, scancode, code;
    };
    // Rows with scancode 0 must be resolved by symbol alone. The last row has nothing usable in
    // either column and must give NONE.
    const std::vector<Case> cases = {
        {SDLK_a, 0, 65},
        {SDLK_z, 0, 90},
        {SDLK_0, 0, 48},
        {SDLK_9, 0, 57},
        {SDLK_RETURN, 0, 13},
        {SDLK_KP_ENTER, 0, 13},
        {SDLK_BACKSPACE, 0, 8},
        {SDLK_ESCAPE, 0, 27},
        {SDLK_SPACE, 0, 32},
        {SDLK_LEFT, 0, 37},
        {SDLK_UP, 0, 38},
        {SDLK_RIGHT, 0, 39},
        {SDLK_DOWN, 0, 40},
        {SDLK_TAB, 0, 9},
        {SDLK_LCTRL, 0, 17},
        {SDLK_RALT, 0, 18},
        {SDLK_F1, 0, FlxKey::F1},
        {SDLK_F12, 0, FlxKey::F12},
        {SDLK_MINUS, 0, FlxKey::MINUS},
        {SDLK_EQUALS, 0, FlxKey::PLUS},
        {SDLK_KP_0, 0, FlxKey::NUMPADZERO},
        // A layout's own symbol outside the table: the key at that place on a US layout.
        {0xE9, SDL_SCANCODE_2, FlxKey::TWO},
        {0xFC, SDL_SCANCODE_LEFTBRACKET, FlxKey::LBRACKET},
        {0x40000000 | 0x1FF, 0, FlxKey::NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlxKey::fromPlatform(c.sym, c.scancode), c.code) << "symbol " << c.sym;
}

TEST(Keyboard, NamesAndCodes) {
    const std::vector<std::pair<int, std::string>> names = {
        {65, "A"},     {90, "Z"},     {48, "ZERO"},  {49, "ONE"},     {57, "NINE"}, {8, "BACKSPACE"},
        {9, "TAB"},    {13, "ENTER"}, {16, "SHIFT"}, {17, "CONTROL"}, {18, "ALT"},  {27, "ESCAPE"},
        {32, "SPACE"}, {37, "LEFT"},  {38, "UP"},    {39, "RIGHT"},   {40, "DOWN"},
    };
    for (const auto& [code, name] : names) {
        EXPECT_EQ(FlxKey::toString(code), name);
        EXPECT_EQ(FlxKey::fromString(name), code);
    }
    // An unknown code gives the text "null", not an empty string; an unknown name gives NONE.
    // Lower-case names are accepted.
    EXPECT_EQ(FlxKey::toString(12345), "null");
    EXPECT_EQ(FlxKey::fromString("enter"), FlxKey::ENTER);
    EXPECT_EQ(FlxKey::fromString("NOPE"), FlxKey::NONE);
    // Every code has its own name.
    std::set<std::string> seen;
    // insert reports false for a name already in the set, so two codes sharing one name fail here.
    for (const auto& [code, name] : FlxKey::toStringMap) EXPECT_TRUE(seen.insert(name).second) << name;
}

TEST(Keyboard, AnyAndListQueries) {
    headless::HeadlessHost host(nullptr);
    host.frames(1);
    EXPECT_FALSE(FlxG::keys.justPressed.ANY());
    EXPECT_EQ(FlxG::keys.firstJustPressed(), FlxKey::NONE);
    host.keyDown(SDLK_x);
    host.keyDown(SDLK_c);
    host.frames(1);
    EXPECT_TRUE(FlxG::keys.justPressed.ANY());
    EXPECT_TRUE(FlxG::keys.pressed["x"]);
    EXPECT_FALSE(FlxG::keys.pressed["NOT_A_KEY"]);
    // X went down first, yet C is returned: the result does not follow the order of events.
    EXPECT_EQ(FlxG::keys.firstJustPressed(), FlxKey::C);
    EXPECT_TRUE(FlxG::keys.anyJustPressed({FlxKey::Q, FlxKey::X}));
    EXPECT_FALSE(FlxG::keys.anyPressed({FlxKey::Q, FlxKey::W}));
    EXPECT_TRUE(FlxG::keys.checkStatus(FlxKey::ANY, FlxInputState::PRESSED));
    EXPECT_TRUE(FlxG::keys.checkStatus(FlxKey::Q, FlxInputState::RELEASED));
    host.keyUp(SDLK_x);
    host.frames(1);
    EXPECT_TRUE(FlxG::keys.anyJustReleased({FlxKey::X}));
    EXPECT_TRUE(FlxG::keys.justReleased.ANY());
    EXPECT_FALSE(FlxG::keys.justPressed.ANY());
}

// Input polled in a frame goes to its first step only.
TEST(Keyboard, SeveralStepsInOneFrame) {
    // Keeps one entry for each update, so the vector shows both how many steps ran and which of
    // them saw the press.
    struct Recorder : flixel::FlxState {
        std::vector<bool> justPressed;
        void update(double elapsed) override {
            justPressed.push_back(FlxG::keys.justPressed[FlxKey::ENTER]);
            FlxState::update(elapsed);
        }
    };
    auto recorder = std::make_shared<Recorder>();
    headless::HeadlessHost host([recorder] { return recorder; });
    host.frames(1);
    recorder->justPressed.clear();
    host.keyDown(SDLK_RETURN);
    // Long enough for three updates within one frame. A press visible in all three would trigger
    // the same action three times.
    host.step(3.0 / 120);
    EXPECT_EQ(recorder->justPressed, (std::vector<bool>{true, false, false}));
}

TEST(Keyboard, ANewGameStartsWithNothingHeld) {
    {
        // This host is destroyed with W still down and no key-up sent, so the next host has to
        // start from cleared keys by itself.
        headless::HeadlessHost host(nullptr);
        host.keyDown(SDLK_w);
        host.frames(1);
        EXPECT_TRUE(FlxG::keys.pressed[FlxKey::W]);
    }
    headless::HeadlessHost host(nullptr);
    host.frames(1);
    EXPECT_FALSE(FlxG::keys.pressed[FlxKey::W]);
}
