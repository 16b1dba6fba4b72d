/*
 * Steps the typing text by hand and compares the shown text after each update, so the delays,
 * pausing, completion and the typing sound can be followed exactly. Each line goes through
 * resetText, then start, then updates.
 */
#include <gtest/gtest.h>

#include "flixel/addons/text/FlxTypeText.h"
#include "flixel/sound/FlxSound.h"
#include "headless/HeadlessHost.h"
#include "text/GameFonts.h"

using flixel::addons::text::FlxTypeText;

namespace {

class TypeText : public testing::Test {
protected:
    // The host is a member, so it already exists when the fonts are registered and outlives their
    // removal.
    void SetUp() override { ASSERT_TRUE(testfonts::registerGameFonts()); }
    void TearDown() override { testfonts::forgetGameFonts(); }
    headless::HeadlessHost host{nullptr};
};

}  // namespace

TEST_F(TypeText, TypesOneCharacterPerDelaySeveralInALongStepThenCompletes) {
    FlxTypeText typed(240, 500, 768, "", 32);
    int completed = 0;
    typed.completeCallback = [&] { ++completed; };
    typed.resetText("Hi there");
    EXPECT_EQ(typed.text(), "");
    typed.start(0.04, true);
    typed.update(0.03);
    EXPECT_EQ(typed.text(), "");
    typed.update(0.01);
    EXPECT_EQ(typed.text(), "H");
    typed.update(0.1);  // two and a half delays: two more characters
    EXPECT_EQ(typed.text(), "Hi ");
    typed.paused = true;
    typed.update(1);
    EXPECT_EQ(typed.text(), "Hi ");
    typed.paused = false;
    // Five characters are left and one second covers 25 delays, so the line finishes within this
    // step and the surplus time is harmless.
    typed.update(1);
    EXPECT_EQ(typed.text(), "Hi there");
    EXPECT_EQ(completed, 1);
    typed.update(1);
    EXPECT_EQ(completed, 1);

    // A new line empties what is shown; a forced restart types it from the start.
    typed.resetText("Bye");
    EXPECT_EQ(typed.text(), "");
    typed.start(0.05, true);
    typed.update(0.05);
    EXPECT_EQ(typed.text(), "B");
    typed.start(0.05, true);
    EXPECT_EQ(typed.text(), "");
    // Skipping shows the whole line at once and still counts as completing it, hence the second
    // callback.
    typed.skip();
    EXPECT_EQ(typed.text(), "Bye");
    EXPECT_EQ(completed, 2);
}

TEST_F(TypeText, EveryTypedCharacterSpacesTooStartsATypingSound) {
    FlxTypeText typed(0, 0, 400, "", 16);
    auto sound = std::make_shared<flixel::sound::FlxSound>();
    sound->loadEmbedded("assets/sounds/Senpai_Dies.ogg");
    ASSERT_GT(sound->length(), 0);
    typed.sounds = {sound};
    typed.resetText(" ");
    typed.start(0.04, true);
    // Starting alone makes no sound; the first typed character does.
    EXPECT_FALSE(sound->playing());
    typed.update(0.04);
    EXPECT_EQ(typed.text(), " ");
    EXPECT_TRUE(sound->playing());
}
