/*
 * Starts songs in story mode and checks their openings: where the camera goes, when a cover sprite
 * leaves, when the dialogue box comes and when the countdown starts. A test builds its screen
 * through one helper, then steps frames by hand and reads the screen's state between them, so
 * elapsed time is counted in frames, not wall time. Tests that swap a library or a cached sound do
 * so before the screen is built. The dialogue is driven by key presses, and the checks on the
 * countdown follow it.
 */
#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <filesystem>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "DialogueBox.h"
#include "PlayFixture.h"
#include "flixel/FlxCamera.h"
#include "openfl/utils/Assets.h"
#include "support/Libraries.h"

namespace {

using playtest::makeChart;

class IntroTest : public playtest::PlayFixture {
protected:
    // The story flag is static and is set before play builds the screen. The chart's single
    // section has no notes, so the opening is all that happens.
    std::shared_ptr<PlayState> storySong(const std::string& song, const std::string& opponent = "dad") {
        PlayState::isStoryMode = true;
        return play(makeChart(song, 100, 1, {{true, {}}}, "bf", opponent));
    }

    // Frames of 50 ms (a frame never counts more than 0.1 s).
    void wait(double seconds) {
        // The margin absorbs rounding: ten additions of 0.05 can land a hair under 0.5 and would
        // otherwise cost an eleventh frame. Other lengths round up, so 0.12 takes three frames.
        for (double waited = 0; waited < seconds - 1e-9; waited += 0.05) host->step(0.05);
    }

    // Frames of 50 ms until the box is on the screen; the seconds it took.
    double waitForDialogue(const PlayState& screen, double atMost = 15) {
        // Gives 0 when the box is already there. On a timeout it returns about atMost, so callers
        // that need the box check for it afterwards.
        double waited = 0;
        while (!showsDialogue(screen) && waited < atMost) {
            host->step(0.05);
            waited += 0.05;
        }
        return waited;
    }

    // Any key moves the dialogue on; after the last line the box fades and starts the countdown.
    void talkThrough(const PlayState& screen) {
        // At most 60 rounds of 0.55 s, about 33 s of game time. The loop can run out without a
        // countdown, so callers check startedCountdown themselves. Each key is released after one
        // frame, which makes the next round a new press.
        for (int i = 0; i < 60 && !screen.startedCountdown; ++i) {
            wait(0.5);
            host->keyDown(SDLK_SPACE);
            host->step(0.05);
            host->keyUp(SDLK_SPACE);
        }
        wait(1.5);
    }

    // The default library as generated, less the files whose path holds `name`.
    static void withoutDefaultAssets(const std::string& name) {
        // A failed assertion here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(testsupport::registerDefaultLibraryWithout(CORVANTA_GAME_DIR, name));
    }

    // After the explosion, the white fade, the flash back and the box; then the countdown.
    void expectThornsReachesTheCountdown(const PlayState& screen) {
        waitForDialogue(screen, 15);
        ASSERT_TRUE(showsDialogue(screen));
        // The view stays uncovered while the dialogue runs.
        for (int i = 0; i < 120; ++i) {
            // No key is pressed during these 6 s, so the box stays open while the fade is watched.
            host->step(0.05);
            ASSERT_DOUBLE_EQ(flixel::FlxG::camera->fadeAlpha(), 0) << i;
        }
        talkThrough(screen);
        EXPECT_TRUE(screen.startedCountdown);
        EXPECT_FALSE(screen.inCutscene);
    }

    // Looks only at the screen's direct members. An empty slot casts to null and does not match.
    static bool showsDialogue(const PlayState& screen) {
        return std::any_of(screen.members.begin(), screen.members.end(), [](const auto& member) {
            return std::dynamic_pointer_cast<DialogueBox>(member) != nullptr;
        });
    }
};

TEST_F(IntroTest, TheLightsOnIntroLooksUpFromTheDarkThenZoomsBackAndCountsDown) {
    const auto screen = storySong("", "monster-christmas");
    EXPECT_FALSE(screen->camHUD->visible);
    EXPECT_FALSE(screen->startedCountdown);
    // Read before the first frame, because the intro shifts the camera target from here.
    const double startX = screen->camFollow->x;
    wait(0.1);
    EXPECT_DOUBLE_EQ(screen->camFollow->y, -2050);
    EXPECT_DOUBLE_EQ(screen->camFollow->x, startX + 200);
    EXPECT_DOUBLE_EQ(flixel::FlxG::camera->zoom, 1.5);
    wait(0.85);
    EXPECT_TRUE(screen->camHUD->visible);
    wait(2.6);
    EXPECT_TRUE(screen->startedCountdown);
    EXPECT_DOUBLE_EQ(flixel::FlxG::camera->zoom, screen->defaultCamZoom);
}

TEST_F(IntroTest, TheThunderIntroScaresThePlayerAndTheCompanionUnderAWhiteFlash) {
    const auto screen = storySong("Monster", "monster");
    wait(0.1);
    EXPECT_DOUBLE_EQ(flixel::FlxG::camera->zoom, 2.7);
    EXPECT_DOUBLE_EQ(screen->camFollow->y, screen->boyfriend->y - 200);
    EXPECT_EQ(screen->gf->animation.name(), "scared");
}

TEST_F(IntroTest, SenpaiFadesInFromBlackInSevenStepsThenOpensTheDialogue) {
    const auto screen = storySong("Senpai", "senpai");
    // Taken before any frame runs, while the cover is still the last member added.
    const auto black = std::dynamic_pointer_cast<flixel::FlxSprite>(screen->members.back());
    ASSERT_TRUE(black);
    EXPECT_DOUBLE_EQ(black->alpha, 1);
    // Seven steps of 0.15, 0.3 s apart; the box comes with the last.
    std::vector<double> alphas;
    double waited = 0;
    while (!showsDialogue(*screen) && waited < 3) {
        // Frames of 10 ms are far shorter than the 0.3 s between steps, so each change of alpha is
        // recorded separately.
        const double before = black->alpha;
        host->step(0.01);
        waited += 0.01;
        if (black->alpha != before) alphas.push_back(black->alpha);
    }
    ASSERT_EQ(alphas.size(), 7u);
    // Index 0 expects 0.85 and index 5 expects 0.1. A seventh full step would give -0.05, so the
    // last value is checked apart, as exactly 0.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(alphas[i], 1 - 0.15 * (i + 1), 1e-9) << i;
    EXPECT_DOUBLE_EQ(alphas[6], 0);
    EXPECT_NEAR(waited, 2.1, 0.05);
    EXPECT_TRUE(screen->inCutscene);
    EXPECT_TRUE(showsDialogue(*screen));
    EXPECT_FALSE(screen->contains(black));
    EXPECT_FALSE(screen->startedCountdown) << "the box's finish starts the countdown";
}

TEST_F(IntroTest, ThornsKeepsItsRedScreenUntilTheSenpaiHasExploded) {
    const auto screen = storySong("Thorns", "spirit");
    const auto red = std::dynamic_pointer_cast<flixel::FlxSprite>(screen->members.back());
    ASSERT_TRUE(red);
    EXPECT_DOUBLE_EQ(red->width, flixel::FlxG::width * 2);
    wait(4.5);
    EXPECT_TRUE(screen->contains(red));
    EXPECT_FALSE(showsDialogue(*screen));
    for (int i = 0; i < 300 && !showsDialogue(*screen); ++i) host->step(0.05);
    EXPECT_TRUE(showsDialogue(*screen));
    EXPECT_FALSE(screen->contains(red));
}

TEST_F(IntroTest, SenpaisDialogueEndsInTheCountdown) {
    const auto screen = storySong("Senpai", "senpai");
    waitForDialogue(*screen);
    ASSERT_TRUE(showsDialogue(*screen));
    wait(3);
    EXPECT_FALSE(screen->startedCountdown) << "the box waits for the player";
    talkThrough(*screen);
    EXPECT_TRUE(screen->startedCountdown);
    EXPECT_FALSE(screen->inCutscene);
    runUntil(20);
    EXPECT_FALSE(screen->startingSong);
}

TEST_F(IntroTest, RosesShowsNoBlackScreenButWaitsJustAsLong) {
    const auto screen = storySong("Roses", "senpai-angry");
    // A cover is recognised by its position and double width; members that are not sprites cast to
    // null and pass.
    for (const auto& member : screen->members) {
        const auto sprite = std::dynamic_pointer_cast<flixel::FlxSprite>(member);
        EXPECT_FALSE(sprite && sprite->x == -100 && sprite->width == flixel::FlxG::width * 2)
            << "no cover on the screen";
    }
    const double waited = waitForDialogue(*screen);
    EXPECT_NEAR(waited, 2.1, 0.06);
    talkThrough(*screen);
    EXPECT_TRUE(screen->startedCountdown);
}

TEST_F(IntroTest, ThornsTurnsWhiteThenFlashesBackWhenTheDyingSoundEnds) {
    const auto screen = storySong("Thorns", "spirit");
    bool white = false;
    for (int i = 0; i < 300 && !showsDialogue(*screen); ++i) {
        host->step(0.05);
        // Latched on every frame, since the view is uncovered again by the time the box is up.
        white = white || flixel::FlxG::camera->fadeAlpha() == 1;
    }
    EXPECT_TRUE(white);
    expectThornsReachesTheCountdown(*screen);
}

TEST_F(IntroTest, ThornsGoesOnWithoutItsDyingSound) {
    withoutDefaultAssets("Senpai_Dies");
    // Sounds cached by an earlier test would still be found after the library changes, so the
    // cache is emptied before the song starts.
    openfl::utils::Assets::cache.clear();
    const auto screen = storySong("Thorns", "spirit");
    // Black fade and senpai fade-in, 2.1 s each (a little more in frames of 50 ms); the missing sound
    // ends at once.
    EXPECT_LT(waitForDialogue(*screen), 5);
    expectThornsReachesTheCountdown(*screen);
}

TEST_F(IntroTest, ASchoolSongWithoutItsDialogueFileTalksWithThePlaceholderLinesAndPlays) {
    withoutDefaultAssets("senpaiDialogue");
    const auto screen = storySong("Senpai", "senpai");
    EXPECT_EQ(screen->dialogue, (std::vector<std::string>{"blah blah blah", "coolswag"}));
    waitForDialogue(*screen);
    ASSERT_TRUE(showsDialogue(*screen));
    talkThrough(*screen);
    EXPECT_TRUE(screen->startedCountdown);
}

TEST_F(IntroTest, ThornsGoesOnWhenItsDyingSoundIsShorterThanTheWhiteFadesWait) {
    // Stores another sound under the dying sound's key before the song asks for it.
    openfl::utils::Assets::cache.setSound(Paths::sound("Senpai_Dies"),
                                          openfl::utils::Assets::getSound(Paths::sound("ANGRY_TEXT_BOX")));
    const auto screen = storySong("Thorns", "spirit");
    EXPECT_LT(waitForDialogue(*screen), 5.5);
    expectThornsReachesTheCountdown(*screen);
    openfl::utils::Assets::cache.removeSound(Paths::sound("Senpai_Dies"));
}

}  // namespace
