#include "Note.h"
#include "PlayFixture.h"

namespace {

using playtest::PlayFixture;

TEST_F(PlayFixture, ATutorialChartPlaysFromCountdownToSong) {
    const auto screen = play(playtest::makeChart("Tutorial", 100, 1, {{true, {{2400, 0}, {3000, 5, 600}}}}));
    ASSERT_TRUE(screen);
    EXPECT_EQ(PlayState::curStage, "stage");
    runUntil(4000);
    EXPECT_FALSE(screen->startingSong);
}

}  // namespace
