// Scripted runs through song play: pausing and resuming, restarting, leaving, the joke screen and the game
// over.
#include <cmath>

#include "Conductor.h"
#include "FreeplayState.h"
#include "GameOverSubstate.h"
#include "GitarooPause.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "PauseSubState.h"
#include "ScreenFixture.h"
#include "StoryMenuState.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/sound/FlxSound.h"

using flixel::FlxG;

namespace {

class PlayThroughTest : public ScreenFixture {
protected:
    PlayThroughTest() {
        loadGameLibraries(
            {"default", "shared", "songs", "tutorial", "week1", "week2", "week3", "week4", "week5", "week6"});
        PlayState::SONG = Song::loadFromJson("test", "test");
        PlayState::storyDifficulty = 2;
        PlayState::storyWeek = 1;
        // Music left by an earlier test must not be taken for this run's song.
        FlxG::sound.music = nullptr;
    }

    // Song play on the chosen song, run until its music has played for a while.
    std::shared_ptr<PlayState> playing(double untilMs = 2000) {
        // Song play expects its level to be chosen already. Week 1 gives "week1", the value the
        // restart tests look for afterwards.
        Paths::setCurrentLevel("week" + std::to_string(PlayState::storyWeek));
        host = std::make_unique<headless::HeadlessHost>(FlxG::registerState<PlayState>());
        // The wait that follows also ends when another screen takes over, so a run that leaves
        // song play early returns and fails in the test's own checks.
        const auto play = current<PlayState>();
        while (Conductor::songPosition < untilMs && current<PlayState>() == play) host->frames(1);
        return play;
    }

    template <class T>
    std::shared_ptr<T> subOf(const PlayState& play) {
        // Null when no sub-state is open or it is of another type, so one assertion covers both.
        return std::dynamic_pointer_cast<T>(play.subState);
    }

    // A random state whose next draw in [0, 100) is below 0.1: the one-in-a-thousand pause.
    static std::uint64_t luckyRandomState() {
        // Tries seeds from 1 upwards on a generator of its own, leaving the game's untouched.
        // About one seed in a thousand fits, so the search is short, and it finds the same seed on
        // each run.
        for (std::uint64_t state = 1;; ++state) {
            flixel::math::FlxRandom random;
            random.setCurrentSeed(state);
            if (random.float_(0, 100) < 0.1) return state;
        }
    }

    // Kept in the fixture because playing() returns while the test still has to step the host.
    std::unique_ptr<headless::HeadlessHost> host;
};

TEST_F(PlayThroughTest, PauseStandsTheSongStillAndResumeRealignsTheVocals) {
    const auto play = playing();
    ASSERT_TRUE(FlxG::sound.music && play->vocals);
    press(*host, SDLK_RETURN);
    ASSERT_TRUE(subOf<PauseSubState>(*play));
    EXPECT_FALSE(FlxG::sound.music->playing());
    EXPECT_FALSE(play->vocals->playing());
    const double stoodAt = FlxG::sound.music->time;

    seconds(*host, 1);
    EXPECT_DOUBLE_EQ(FlxG::sound.music->time, stoodAt) << "the instrumental stands still";
    // Pushes the vocals 400 ms ahead. The check after resuming allows 1 ms, so it passes only if
    // they are really set back to the instrumental.
    play->vocals->time = stoodAt + 400;  // drifted apart while paused

    press(*host, SDLK_RETURN);
    EXPECT_FALSE(play->subState);
    EXPECT_TRUE(FlxG::sound.music->playing());
    EXPECT_TRUE(play->vocals->playing());
    EXPECT_NEAR(play->vocals->time, FlxG::sound.music->time, 1) << "the vocals follow the instrumental again";
    // The margins here and below cover the few frames that run while ENTER is pressed and
    // released.
    EXPECT_NEAR(Conductor::songPosition, FlxG::sound.music->time, 20);
    EXPECT_NEAR(FlxG::sound.music->time, stoodAt, 40) << "it goes on from where it stood";
}

TEST_F(PlayThroughTest, RestartBuildsANewPlayScreenWithTheSameSelectionAndLevel) {
    const auto play = playing();
    const std::string song = PlayState::SONG["song"].toString();
    // ENTER opens the menu on Resume, down moves to Restart Song, and the second ENTER takes it.
    press(*host, SDLK_RETURN);
    press(*host, SDLK_DOWN);
    press(*host, SDLK_RETURN);
    host->frames(2);
    const auto again = current<PlayState>();
    ASSERT_TRUE(again);
    EXPECT_NE(again, play);
    EXPECT_EQ(PlayState::SONG["song"].toString(), song);
    EXPECT_EQ(PlayState::storyDifficulty, 2);
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_EQ(Paths::currentLevel, "week1");
    // Playing on from the old position would leave this false.
    EXPECT_TRUE(again->startingSong) << "from its countdown";
}

TEST_F(PlayThroughTest, ExitReturnsToTheMainMenu) {
    playing();
    press(*host, SDLK_RETURN);
    // One step up from Resume wraps to the last row, the exit.
    press(*host, SDLK_UP);
    press(*host, SDLK_RETURN);
    host->frames(2);
    EXPECT_TRUE(current<MainMenuState>());
}

TEST_F(PlayThroughTest, TheOneInAThousandPauseOpensTheJokeScreenWhoseReplayRestartsTheSong) {
    const auto play = playing();
    host->keyDown(SDLK_RETURN);
    // The seed is set right before the frame that handles the key, because the pause must get the
    // first draw after it. A draw in between would use up the lucky number and open the ordinary
    // menu.
    FlxG::random.setCurrentSeed(luckyRandomState());
    host->frames(1);
    host->keyUp(SDLK_RETURN);
    host->frames(2);
    ASSERT_TRUE(current<GitarooPause>()) << "instead of the pause menu";
    EXPECT_FALSE(FlxG::sound.music->playing());

    // The joke screen opens with replay selected, so ENTER alone restarts the song.
    press(*host, SDLK_RETURN);
    host->frames(2);
    const auto again = current<PlayState>();
    ASSERT_TRUE(again);
    EXPECT_NE(again, play);
    EXPECT_EQ(Paths::currentLevel, "week1");
}

TEST_F(PlayThroughTest, NoHealthOpensTheGameOverAndRetryReloadsAfterTheFade) {
    const auto play = playing();
    // Health is looked at during the update, so the game over opens in the next frame.
    play->health = 0;
    host->frames(1);
    const auto gameOver = subOf<GameOverSubstate>(*play);
    ASSERT_TRUE(gameOver);
    // The song's music may be gone or merely stopped; both count as silence.
    EXPECT_FALSE(FlxG::sound.music && FlxG::sound.music->playing());
    seconds(*host, 3);
    ASSERT_TRUE(FlxG::sound.music && FlxG::sound.music->playing()) << "the game-over music";

    press(*host, SDLK_RETURN);
    // The pause of 0.7 s and 1.9 s of the 2 s fade make 2.6 s, just short of the switch at 2.7 s.
    // Another 0.2 s goes past it.
    seconds(*host, 0.7 + 1.9);
    EXPECT_EQ(current<PlayState>(), play) << "still fading";
    seconds(*host, 0.2);
    const auto again = current<PlayState>();
    ASSERT_TRUE(again);
    EXPECT_NE(again, play);
    EXPECT_EQ(Paths::currentLevel, "week1");
}

TEST_F(PlayThroughTest, BackFromTheGameOverLeadsToFreePlayOrInAStoryRunToTheStoryMenu) {
    for (const bool story : {false, true}) {
        PlayState::isStoryMode = story;
        const auto play = playing(500);
        play->health = 0;
        host->frames(1);
        ASSERT_TRUE(subOf<GameOverSubstate>(*play));
        // Pressed right after the death, while the fall is still running, so leaving must work
        // before the game-over music has begun.
        press(*host, SDLK_ESCAPE);
        host->frames(1);
        if (story)
            EXPECT_TRUE(current<StoryMenuState>());
        else
            EXPECT_TRUE(current<FreeplayState>());
        // Ends this host before the next round makes its own. Assigning over it in playing() would
        // build the new one while the old still lives.
        host.reset();
    }
}

TEST_F(PlayThroughTest, PicturesOfThePauseMenuAndTheGameOverOverSongPlay) {
    Paths::setCurrentLevel("week1");
    // playing() makes a host without GL, so this test builds its own and repeats the wait for the
    // song.
    host = std::make_unique<headless::HeadlessHost>(FlxG::registerState<PlayState>(),
                                                    headless::HostOptions{.wantGL = true});
    if (!host->hasGL()) GTEST_SKIP() << "no offscreen GL here";
    const auto play = current<PlayState>();
    while (Conductor::songPosition < 1500) host->frames(1);
    press(*host, SDLK_RETURN);
    seconds(*host, 1.5);
    ASSERT_TRUE(host->capturePng(pictureFile("pause-over-song-play.png")));
    // Resumes first, because the game over is opened by song play's update, which stands still
    // under the pause menu.
    press(*host, SDLK_RETURN);

    play->health = 0;
    seconds(*host, 2);
    ASSERT_TRUE(subOf<GameOverSubstate>(*play));
    ASSERT_TRUE(host->capturePng(pictureFile("game-over-from-song-play.png")));
}

}  // namespace
