/*
 * Plays dialogue boxes in a headless host with an empty state, feeding key presses and frames and
 * watching portraits, text, tint, music and the finish callback. The song name decides what a box
 * contains, so open stores it before making the box and adding it to the state. run advances the
 * host and the test's clock together at 120 frames a second, and the finish callback notes that
 * clock, which lets tests check both how often and when it was called.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "DialogueBox.h"
#include "GameAssets.h"
#include "PlayState.h"
#include "flixel/FlxState.h"
#include "flixel/sound/FlxSound.h"
#include "headless/HeadlessHost.h"
#include "openfl/text/Font.h"

namespace {

// A record holding just the song name is enough for the box. Tests pass "Senpai" as well as
// "senpai", since the case must not matter.
void chooseSong(const char* name) {
    auto song = haxe::Dynamic::record();
    song.set("song", name);
    PlayState::SONG = song;
}

class DialogueBoxTest : public spritetest::WithGameAssets {
protected:
    void SetUp() override {
        // Comes first because the fonts below are named by asset path.
        WithGameAssets::SetUp();
        openfl::text::Font::registerFont("Pixel Arial 11 Bold", "assets/fonts/pixel.otf");
        openfl::text::Font::registerFont("Nokia Cellphone FC Small", "assets/fonts/nokiafc22.ttf");
        host = std::make_unique<headless::HeadlessHost>([] { return std::make_shared<flixel::FlxState>(); });
    }
    void TearDown() override {
        // Goes in the reverse order of SetUp, and clears the song so that no later test sees it.
        host.reset();
        PlayState::SONG = haxe::Dynamic();
        openfl::text::Font::reset();
        WithGameAssets::TearDown();
    }

    // The returned pointer keeps the box readable after it has finished. The callback refers to
    // this fixture, so the box must not finish after the test ends.
    std::shared_ptr<DialogueBox> open(const char* song, std::vector<std::string> lines) {
        chooseSong(song);
        auto box = std::make_shared<DialogueBox>(false, std::move(lines));
        box->finishThing = [this] { finishedAt.push_back(clock); };
        flixel::FlxG::state()->add(box);
        return box;
    }
    void run(double seconds) {
        // Rounds to the nearest frame: 0.84 s is 100.8 frames and runs 101. Plain truncation could
        // turn a single frame into none.
        for (int i = 0; i < static_cast<int>(seconds * 120 + 0.5); ++i) {
            host->frames(1);
            clock += 1.0 / 120;
        }
    }
    // Held for one frame and released for one, so the next call counts as a new press. It moves
    // the clock by 1/60 s.
    void press() {
        host->keyDown(SDLK_SPACE);
        run(1.0 / 120);
        host->keyUp(SDLK_SPACE);
        run(1.0 / 120);
    }
    // The music slot is the engine's for the whole run: what a box must leave as it was.
    std::pair<flixel::sound::FlxSound*, bool> musicNow() const {
        // With no music this gives a null pointer and false. The pointer is there to be compared,
        // not used.
        const auto& music = flixel::FlxG::sound.music;
        return {music.get(), music && music->playing()};
    }
    bool soundPlaying() const {
        // Slots in the sound list may be null.
        for (const auto& sound : flixel::FlxG::sound.list.members)
            if (sound && sound->playing()) return true;
        return false;
    }

    std::unique_ptr<headless::HeadlessHost> host;
    double clock = 0;
    std::vector<double> finishedAt;
};

TEST_F(DialogueBoxTest, AConversationRunsFromTheOpeningToTheFinishCallback) {
    auto box = open("Senpai", {":dad:Hello there", ":bf:Beep!", ":bf:Again: with a colon"});
    ASSERT_NE(flixel::FlxG::sound.music, nullptr);
    EXPECT_EQ(box->bgFade->alpha, 0);

    // Before the box has opened a key does nothing.
    press();
    EXPECT_FALSE(box->dialogueStarted);
    EXPECT_EQ(box->dialogueList.size(), 3u);

    run(1);
    ASSERT_TRUE(box->dialogueOpened);
    EXPECT_EQ(box->box->animation.name(), "normal");
    EXPECT_NEAR(flixel::FlxG::sound.music->volume, 0.8, 1e-6);
    EXPECT_EQ(box->curCharacter, "dad");
    EXPECT_TRUE(box->portraitLeft->visible);
    EXPECT_FALSE(box->portraitRight->visible);
    EXPECT_EQ(box->portraitLeft->animation.name(), "enter");
    EXPECT_EQ(box->dialogueList.front(), "Hello there");
    EXPECT_EQ(box->swagDialogue->text(), "Hello there");  // typed at 0.04 s a character
    EXPECT_EQ(box->dropText->text(), box->swagDialogue->text());

    press();
    EXPECT_EQ(box->curCharacter, "bf");
    EXPECT_FALSE(box->portraitLeft->visible);
    EXPECT_TRUE(box->portraitRight->visible);
    EXPECT_LT(box->swagDialogue->text().size(), 2u);  // the new line types from its start
    run(0.5);
    // The entrance must have ended here; a second one would clear this flag and fail the check
    // after the next press.
    ASSERT_TRUE(box->portraitRight->animation.curAnim()->finished);

    press();
    EXPECT_EQ(box->dialogueList.front(), "Again: with a colon");
    EXPECT_TRUE(box->portraitRight->animation.curAnim()->finished);  // already shown: no second entrance
    EXPECT_FALSE(box->isEnding);

    const double tintBefore = box->bgFade->alpha;
    press();
    // press has already run two frames since the key went down, so they are taken off again.
    const double keyAt = clock - 1.0 / 60;
    EXPECT_TRUE(box->isEnding);
    run(0.5);
    press();  // during the ending a key only clicks
    run(0.6);
    EXPECT_NEAR(box->box->alpha, 0, 1e-9);
    // The ending takes 0.7 off the tint and stops at 0. One step of 0.14 has been made by now, so
    // the result is 0.
    EXPECT_NEAR(box->bgFade->alpha, std::max(0.0, tintBefore - 0.7), 1e-9);
    EXPECT_FALSE(box->portraitRight->visible);
    ASSERT_TRUE(finishedAt.empty());
    // About 1.13 s have passed since the key, short of the 1.2 s the ending takes; this run
    // crosses it.
    run(0.2);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0] - keyAt, 1.2, 2.0 / 120);
    EXPECT_FALSE(box->exists);
    EXPECT_LT(flixel::FlxG::sound.music->volume, 0.8);
}

TEST_F(DialogueBoxTest, TheTintFadesInOverFiveStepsToSevenTenths) {
    auto box = open("senpai", {":bf:x"});
    // The first tint step comes at 0.83 s and adds 0.7 / 5 = 0.14; the extra 0.01 s gets past it.
    run(0.83 + 0.01);
    EXPECT_NEAR(box->bgFade->alpha, 0.14, 1e-9);
    // Now at 4.84 s, beyond the fifth step at 4.15 s, so the tint must have stopped rising.
    run(4);
    EXPECT_NEAR(box->bgFade->alpha, 0.7, 1e-9);
    EXPECT_EQ(box->bgFade->width, static_cast<int>(1280 * 1.3));
}

TEST_F(DialogueBoxTest, LinesSplitIntoSpeakerAndText) {
    // A song without a conversation will do, as cleanDialog is called directly.
    auto box = open("other", {});
    struct Case {
        const char* line;
        const char* speaker;
        const char* text;
    };
    // The speaker is the part after the first colon, and the text starts at the speaker's length
    // plus 2, trimmed. So "bf:Hello" has the speaker "Hello", and the text from position 7 is "o".
    // With no colon the speaker is empty, and the text starts at position 2.
    const Case cases[] = {
        {":bf:Hi", "bf", "Hi"}, {":dad:a: b ", "dad", "a: b"}, {"no colon", "", "colon"}, {"x", "", ""},
        {":bf:", "bf", ""},     {"bf:Hello", "Hello", "o"},
    };
    for (const auto& c : cases) {
        box->dialogueList = {c.line};
        box->cleanDialog();
        EXPECT_EQ(box->curCharacter, c.speaker) << c.line;
        EXPECT_EQ(box->dialogueList.front(), c.text) << c.line;
    }
}

TEST_F(DialogueBoxTest, AnotherSongHoldsOnlyTheTint) {
    const auto musicBefore = musicNow();
    auto box = open("tutorial", {":bf:unused"});
    // The one member is the tint.
    EXPECT_EQ(box->length(), 1);
    EXPECT_EQ(box->box->graphic(), nullptr);
    EXPECT_EQ(box->portraitLeft, nullptr);
    EXPECT_EQ(box->swagDialogue, nullptr);
    EXPECT_EQ(musicNow(), musicBefore);
    run(1);
    press();
    EXPECT_FALSE(box->dialogueOpened);
}

TEST_F(DialogueBoxTest, TheAngrySongHidesTheOpponentAndLeavesTheMusicAlone) {
    const auto musicBefore = musicNow();
    auto box = open("Roses", {":dad:Hmph", ":bf:beep"});
    EXPECT_TRUE(soundPlaying());  // the angry box's slam
    EXPECT_EQ(musicNow(), musicBefore);
    run(1);
    ASSERT_TRUE(box->dialogueStarted);
    // The first line belongs to "dad", whose portrait would show in the other songs with a
    // conversation.
    EXPECT_FALSE(box->portraitLeft->visible);
}

TEST_F(DialogueBoxTest, TheGhostsSongShowsTheFaceBehindTheBoxInItsOwnColours) {
    auto box = open("thorns", {":dad:...", ":bf:?"});
    ASSERT_NE(flixel::FlxG::sound.music, nullptr);
    const auto& members = box->members();
    // Stops the test before the list is indexed.
    ASSERT_GE(members.size(), 4u);
    EXPECT_EQ(members[0], box->bgFade);
    EXPECT_EQ(members[2], box->portraitLeft);  // the face is second
    run(0.1);
    EXPECT_EQ(box->portraitLeft->color.value(), 0xFF000000u);
    EXPECT_EQ(box->swagDialogue->color.value(), 0xFFFFFFFFu);
    EXPECT_EQ(box->dropText->color.value(), 0xFF000000u);
}

TEST_F(DialogueBoxTest, NoLinesCloseTheBoxOnceOpenAndAnUnsetCallbackIsSkipped) {
    auto box = open("senpai", {});
    box->finishThing = nullptr;
    run(3);
    EXPECT_TRUE(box->isEnding);
    EXPECT_FALSE(box->exists);

    // The first box had no callback, so the single entry counted below comes from this one.
    auto counted = open("senpai", {});
    run(3);
    EXPECT_EQ(finishedAt.size(), 1u);
}

TEST_F(DialogueBoxTest, DestroyingTheBoxStopsItsTimers) {
    auto box = open("senpai", {":bf:a"});
    // Destroyed before the first tint step at 0.83 s, so a timer left running would raise the tint
    // during the next five seconds.
    run(0.5);
    box->destroy();
    run(5);
    EXPECT_EQ(box->bgFade->alpha, 0);
    EXPECT_EQ(flixel::util::FlxTimer::globalManager->size(), 0u);
}

}  // namespace
