#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Highscore.h"
#include "Paths.h"
#include "PlayState.h"
#include "ScreensFixture.h"
#include "StoryMenuState.h"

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

    // The menu goes on: another week can be started.
    press(SDLK_RETURN);
    EXPECT_TRUE(playing("Tutorial"));
}

}  // namespace
