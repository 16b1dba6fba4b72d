// Numeric steppers (fractional steps, clamping, shown decimals, an event per click) and text fields (focus,
// typed text and editing keys, with every key still seen by the screen).
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include "UiScreen.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/input/keyboard/FlxKey.h"

namespace {

using flixel::FlxG;
using flixel::addons::ui::FlxUIInputText;
using flixel::addons::ui::FlxUINumericStepper;
using flixel::input::keyboard::FlxKey;
using uitest::UiHost;
using uitest::UiScreen;

// The stepper's "+" and "-" buttons, in screen pixels (scroll factor 0 at the given place).
constexpr double plusX = 10 + 40 + 1 + 6, minusX = 10 + 40 + 2 + 13 + 6, buttonsY = 80 + 6;

// Clicks and setValue are held to the same limits, but a click raises an event even when the value
// stays put, and setValue raises none.
TEST(FlxUINumericStepperTest, FractionalStepsClampAndRaiseAnEventForEveryClick) {
    std::shared_ptr<FlxUINumericStepper> speed;
    UiHost ui([&](UiScreen& screen) {
        // After the place come step, start value, minimum, maximum and decimals.
        speed = std::make_shared<FlxUINumericStepper>(10, 80, 0.1, 1, 0.1, 10, 1);
        speed->name = "song_speed";
        speed->setValue(9.85);
        screen.add(speed);
    });
    EXPECT_DOUBLE_EQ(speed->value(), 9.85);
    EXPECT_EQ(speed->shownText(), "9.8");  // one decimal shown; the value itself is kept
    EXPECT_TRUE(ui.screen().events.empty());

    ui.screen().log.clear();
    ui.click(plusX, buttonsY);
    EXPECT_DOUBLE_EQ(speed->value(), 9.95);
    // 9.95 + 0.1 would be 10.05, so this step is cut to the maximum of 10.
    ui.click(plusX, buttonsY);
    EXPECT_DOUBLE_EQ(speed->value(), 10);
    ui.click(plusX, buttonsY);  // at the maximum: unchanged, still an event
    EXPECT_DOUBLE_EQ(speed->value(), 10);
    ASSERT_EQ(ui.screen().events.size(), 3u);
    for (const auto& event : ui.screen().events) {
        EXPECT_EQ(event.name, "change_numeric_stepper");
        EXPECT_EQ(event.sender, speed);
    }
    EXPECT_EQ(ui.screen().events.back().data.toFloat(), 10);
    EXPECT_EQ(speed->shownText(), "10.0");
    // The screen's own update of the step comes first; the widget's event during its member update.
    const auto& log = ui.screen().log;
    // The log is held by reference and grows with each frame, so this iterator is good until the
    // next click. An entry before it must exist, as each update logs itself first.
    const auto firstEvent = std::find(log.begin(), log.end(), "event change_numeric_stepper");
    ASSERT_NE(firstEvent, log.end());
    EXPECT_EQ(*(firstEvent - 1), "screen update");

    speed->setValue(1);
    for (int i = 0; i < 3; ++i) ui.click(plusX, buttonsY);
    // The exact comparison matters: plain doubles give 1.3000000000000003 here, which
    // EXPECT_DOUBLE_EQ would let pass.
    EXPECT_EQ(speed->value(), 1.3) << "no binary drift from adding 0.1 three times";
    // Twelve clicks bring 1.3 down to 0.1; the other three push against the minimum.
    for (int i = 0; i < 15; ++i) ui.click(minusX, buttonsY);
    EXPECT_DOUBLE_EQ(speed->value(), 0.1);
    EXPECT_EQ(speed->shownText(), "0.1");

    const auto before = ui.screen().events.size();
    speed->setValue(-4);
    EXPECT_DOUBLE_EQ(speed->value(), 0.1) << "code is clamped too";
    speed->setValue(400);
    EXPECT_DOUBLE_EQ(speed->value(), 10);
    ui.frames(2);
    EXPECT_EQ(ui.screen().events.size(), before);
}

TEST(FlxUINumericStepperTest, TheDefaultIsClampedAndWholeStepsShowNoDecimals) {
    // A start outside the limits is cut to them, so -2000 shows as -999. -0.01 is within its
    // limits but rounds to zero at one decimal, and must show without a minus sign.
    const struct {
        double step, start, min, max;
        int decimals;
        const char* shown;
    } cases[] = {
        {4, 0, 0, 999, 0, "0"},           {1, 150, 0, 999, 0, "150"}, {0.1, 150, 1, 5000, 1, "150.0"},
        {1, -2000, -999, 999, 0, "-999"}, {62.5, 0, 0, 8000, 0, "0"}, {0.1, -0.01, -1, 1, 1, "0.0"},
    };
    // These steppers are built without a UiHost, so the test has to register the fonts itself.
    testfonts::registerGameFonts();
    for (const auto& c : cases) {
        FlxUINumericStepper stepper(0, 0, c.step, c.start, c.min, c.max, c.decimals);
        EXPECT_EQ(stepper.shownText(), c.shown) << c.start;
    }
    testfonts::forgetGameFonts();
}

TEST(FlxUIInputTextTest, FocusedItTakesTypingAndEditingKeysWhileTheScreenStillSeesTheKeys) {
    // Declared before the host, because the screen's callbacks refer to these locals and they must
    // outlive it.
    std::shared_ptr<FlxUIInputText> field;
    std::vector<std::string> keysSeen;
    UiHost ui([&](UiScreen& screen) {
        field = std::make_shared<FlxUIInputText>(10, 10, 70, "Tutorial", 8);
        screen.add(field);
        screen.beforeMembers = [&](UiScreen&) {
            // Within one frame the names are added in this table's order, not in the order of the
            // presses.
            for (const auto& [name, code] : {std::pair{"W", int(FlxKey::W)},
                                             {"ENTER", int(FlxKey::ENTER)},
                                             {"BACKSPACE", int(FlxKey::BACKSPACE)}})
                if (FlxG::keys.justPressed[code]) keysSeen.push_back(name);
        };
    });
    EXPECT_FALSE(field->hasFocus());
    ui.host->typeText("x");
    ui.frames();
    EXPECT_EQ(field->text(), "Tutorial") << "no focus, no typing";

    ui.click(30, 14);
    ASSERT_TRUE(field->hasFocus());
    ui.host->keyDown(SDLK_END);
    // The letter comes from the text event; if the key press typed too, the field would end in
    // "ww".
    ui.host->keyDown(SDLK_w);
    ui.host->typeText("w");
    ui.host->keyUp(SDLK_w);
    ui.frames();
    EXPECT_EQ(field->text(), "Tutorialw");
    EXPECT_EQ(keysSeen, std::vector<std::string>{"W"}) << "the key reached the screen too";

    // Home, Delete, Right, Backspace, then the caret arrows around typed text.
    for (int key : {SDLK_HOME, SDLK_DELETE, SDLK_RIGHT, SDLK_BACKSPACE}) {
        // From "Tutorialw": Home puts the caret at 0, Delete leaves "utorialw", Right steps behind
        // the u and Backspace removes it. "Ro" then goes in front of "torialw".
        ui.host->keyDown(key);
        ui.host->keyUp(key);
    }
    ui.host->typeText("Ro");
    ui.frames();
    EXPECT_EQ(field->text(), "Rotorialw");
    // End puts the caret at 9, Left at 8, and Backspace removes the l before it, which leaves the
    // caret at 7. Return changes nothing in the text.
    ui.host->keyDown(SDLK_END);
    ui.host->keyDown(SDLK_LEFT);
    ui.host->keyDown(SDLK_BACKSPACE);
    ui.host->keyDown(SDLK_RETURN);
    ui.frames();
    EXPECT_EQ(field->text(), "Rotoriaw");
    EXPECT_EQ(keysSeen, (std::vector<std::string>{"W", "BACKSPACE", "ENTER", "BACKSPACE"}));
    EXPECT_EQ(field->caretIndex(), 7u);

    // A held Backspace repeats in the field (the screen sees one press).
    ui.host->keyUp(SDLK_BACKSPACE);
    ui.frames();
    backend::InputEvent repeat;
    repeat.type = backend::InputEventType::KeyDown;
    repeat.key = SDLK_BACKSPACE;
    ui.host->inject(repeat);
    repeat.repeat = true;
    // The first event removes the a before the caret and the repeat removes the i, so "Rotoriaw"
    // becomes "Rotorw".
    ui.host->inject(repeat);
    ui.frames();
    EXPECT_EQ(field->text(), "Rotorw");

    ui.click(400, 300);  // elsewhere
    EXPECT_FALSE(field->hasFocus());
    ui.host->typeText("zz");
    ui.frames();
    EXPECT_EQ(field->text(), "Rotorw");

    field->setText("Bopeebo");
    EXPECT_EQ(field->text(), "Bopeebo");
    EXPECT_TRUE(ui.screen().events.empty());
}

TEST(FlxUIInputTextTest, AClickPutsTheCaretWhereItFallsAndALongTextScrollsToTheCaret) {
    std::shared_ptr<FlxUIInputText> field;
    UiHost ui([&](UiScreen& screen) {
        field = std::make_shared<FlxUIInputText>(100, 100, 70, "abcdef", 8);
        screen.add(field);
    });
    ui.click(101, 104);  // before the first letter
    EXPECT_EQ(field->caretIndex(), 0u);
    ui.click(169, 104);  // past the last
    EXPECT_EQ(field->caretIndex(), 6u);
    // Thirty characters join the six, far more than 70 pixels can show, so the view has to follow
    // the caret to index 36.
    ui.host->typeText("ghijklmnopqrstuvwxyz0123456789");
    ui.frames();
    EXPECT_EQ(field->text(), "abcdefghijklmnopqrstuvwxyz0123456789");
    ui.click(168, 104);  // the right edge now shows the end of the text
    // The bound leaves room for the click to land a character or two before the end; an unscrolled
    // field would give a much lower index.
    EXPECT_GE(field->caretIndex(), 34u);
}

}  // namespace
