#include "Note.h"
#include "PlayFixture.h"
#include "support/Libraries.h"

namespace {

using playtest::PlayFixture;

TEST_F(PlayFixture, ATutorialChartPlaysFromCountdownToSong) {
    const auto screen = play(playtest::makeChart("Tutorial", 100, 1, {{true, {{2400, 0}, {3000, 5, 600}}}}));
    ASSERT_TRUE(screen);
    EXPECT_EQ(PlayState::curStage, "stage");
    runUntil(4000);
    EXPECT_FALSE(screen->startingSong);
}

// A mod or a broken install without the character list: the bar has no colours, the song still plays.
TEST_F(PlayFixture, WithoutTheCharacterListTheSongPlaysUnderAColourlessBar) {
    ASSERT_TRUE(testsupport::registerDefaultLibraryWithout(CORVANTA_GAME_DIR, "data/characterList.txt"));

    const auto screen = play(playtest::makeChart("Tutorial", 100, 1, {{true, {{2400, 0}}}}));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->characterCol.empty());
    EXPECT_EQ(screen->healthColorOf("dad"), 0u);
    EXPECT_EQ(screen->healthColorOf("bf"), 0u);
    runUntil(3000);
    EXPECT_FALSE(screen->startingSong);
}

}  // namespace
