#include <filesystem>

#include "Note.h"
#include "PlayFixture.h"
#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Assets.h"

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
    auto manifest = lime::utils::AssetManifest::fromFile(std::filesystem::path(CORVANTA_GAME_DIR) /
                                                         "manifest" / "default.json");
    ASSERT_TRUE(manifest);
    std::erase_if(manifest->assets,
                  [](const auto& entry) { return entry.path.ends_with("data/characterList.txt"); });
    lime::utils::Assets::registerLibrary("default", lime::utils::AssetLibrary::fromManifest(manifest));

    const auto screen = play(playtest::makeChart("Tutorial", 100, 1, {{true, {{2400, 0}}}}));
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->characterCol.empty());
    EXPECT_EQ(screen->healthColorOf("dad"), 0u);
    EXPECT_EQ(screen->healthColorOf("bf"), 0u);
    runUntil(3000);
    EXPECT_FALSE(screen->startingSong);
}

}  // namespace
