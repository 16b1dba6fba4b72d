#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Conductor.h"
#include "Highscore.h"
#include "Paths.h"
#include "PlayState.h"
#include "ScreensFixture.h"
#include "StoryMenuState.h"
#include "flixel/sound/FlxSound.h"

namespace {

using flixel::FlxG;

class StoryRunTest : public ScreensFixture {
protected:
    // The story menu with the first two weeks open, and week 1 accepted on hard.
    void startWeekOneOnHard() {
        StoryMenuState::weekUnlocked = {true, true, false, false, false, false, false};
        start<StoryMenuState>();
        host->frames(1);
        press(SDLK_DOWN);
        press(SDLK_RIGHT);
        press(SDLK_RETURN);
    }
    // Song play is on screen, set up for the named song.
    bool playing(const std::string& song) {
        return waitFor([&] {
            const auto play = current<PlayState>();
            return play && PlayState::SONG["song"].toString() == song;
        });
    }
};

// Each song of the run is ended as song play ends it when its music runs out, with a score of its own.
TEST_F(StoryRunTest, AWeekChosenInTheStoryMenuPlaysItsSongsInOrderAndUnlocksTheNext) {
    startWeekOneOnHard();

    std::vector<std::string> played;
    for (const char* song : {"Razozor", "Fresh", "Dadbattle"}) {
        ASSERT_TRUE(playing(song)) << song;
        played.push_back(song);
        EXPECT_TRUE(PlayState::isStoryMode);
        EXPECT_EQ(PlayState::storyDifficulty, 2);
        const auto play = current<PlayState>();
        play->songScore = 400;
        play->endSong();
        host->frames(1);
    }
    ASSERT_TRUE(waitFor([this] { return current<StoryMenuState>() != nullptr; }));
    EXPECT_EQ(played, (std::vector<std::string>{"Razozor", "Fresh", "Dadbattle"}));
    EXPECT_EQ(Highscore::getWeekScore(1, 2), 1200);
    EXPECT_EQ(Highscore::getScore("Fresh", 2), 400);
    EXPECT_TRUE(StoryMenuState::weekUnlocked[2]);
    EXPECT_FALSE(StoryMenuState::weekUnlocked[3]);
    const haxe::Dynamic saved = FlxG::save.data["weekUnlocked"];
    ASSERT_TRUE(saved.isArray());
    EXPECT_TRUE(saved[2].toBool());

    // Back on the story menu, the new week is open and shows its lock no more.
    const auto menu = current<StoryMenuState>();
    host->frames(1);
    EXPECT_EQ(menu->grpLocks->length(), 4);
    press(SDLK_DOWN);
    press(SDLK_DOWN);
    EXPECT_TRUE(menu->difficultySelectors->visible);
}

TEST_F(StoryRunTest, ANextSongWhoseChartCannotBeReadEndsTheRunOnTheStoryMenuWithTheReason) {
    modFile("data/fresh/fresh-hard.json", "{\"song\": ");
    startWeekOneOnHard();
    ASSERT_TRUE(playing("Razozor"));
    const auto play = current<PlayState>();
    play->songScore = 300;
    play->endSong();

    ASSERT_TRUE(waitFor([this] { return current<StoryMenuState>() != nullptr; }));
    const auto menu = current<StoryMenuState>();
    EXPECT_TRUE(menu->errorText->visible);
    EXPECT_NE(menu->errorText->text().find("fresh"), std::string::npos) << menu->errorText->text();
    EXPECT_TRUE(musicIs(Paths::music("freakyMenu")));
    EXPECT_EQ(Highscore::getScore("Razozor", 2), 300) << "the song that was played keeps its score";
    EXPECT_EQ(Highscore::getWeekScore(1, 2), 0);
    EXPECT_FALSE(StoryMenuState::weekUnlocked[2]);
    EXPECT_FALSE(PlayState::prevCamFollow) << "no camera is handed on from a run that stopped";

    // The menu goes on: another week can be started, on a camera of its own.
    press(SDLK_RETURN);
    EXPECT_TRUE(playing("Tutorial"));
    EXPECT_NE(current<PlayState>()->camFollow, play->camFollow);
}

// The instrumental of the second song is cut short (its last 40 % lost): that song ends where its music
// does, and the run stops there unscored.
TEST_F(StoryRunTest, ASongWhoseMusicBreaksOffEndsThereAndTheRunIsNeitherScoredNorUnlocked) {
    std::ifstream whole(gameDir() / "assets/songs/fresh/Inst.ogg", std::ios::binary);
    std::string ogg((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
    ASSERT_GT(ogg.size(), 1000u);
    modFile("songs/fresh/Inst.ogg", ogg.substr(0, ogg.size() * 6 / 10));
    startWeekOneOnHard();
    ASSERT_TRUE(playing("Razozor"));
    current<PlayState>()->songScore = 300;
    current<PlayState>()->endSong();

    ASSERT_TRUE(playing("Fresh"));
    host->frames(2);  // past the switch
    const auto play = current<PlayState>();
    ASSERT_TRUE(waitFor([&] { return !play->startingSong; }, 10));
    EXPECT_TRUE(play->musicCutShort);
    play->songScore = 500;
    testing::internal::CaptureStdout();
    // Near where the music stops; it runs out by itself.
    Conductor::songPosition = play->songLength - 100;
    FlxG::sound.music->time = Conductor::songPosition;
    play->vocals->time = Conductor::songPosition;
    waitFor([&] { return play->endingSong; }, 1);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(play->endingSong);
    EXPECT_NE(log.find("The song ends early, unscored: its music breaks off at "), std::string::npos) << log;

    ASSERT_TRUE(waitFor([this] { return current<StoryMenuState>() != nullptr; }));
    EXPECT_NE(current<StoryMenuState>()->errorText->text().find("breaks off"), std::string::npos);
    EXPECT_EQ(Highscore::getScore("Razozor", 2), 300);
    EXPECT_EQ(Highscore::getScore("Fresh", 2), 0);
    EXPECT_EQ(Highscore::getWeekScore(1, 2), 0);
    EXPECT_FALSE(StoryMenuState::weekUnlocked[2]);
}

}  // namespace
