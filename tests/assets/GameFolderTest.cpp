/*
 * Loads the generated game folder through the Preloader and checks its libraries and the intro mod
 * against the real files. SetUp names the manifests, starts the load and drains the main thread's
 * queue until it completes, so a test body finds all libraries registered.
 */
#include <gtest/gtest.h>

#include "lime/utils/Preloader.h"
#include "openfl/utils/Assets.h"
#include "polymod/Polymod.h"
#include "support/TempFolder.h"

using openfl::utils::Assets;

namespace {

const std::vector<std::string> kLibraries = {"songs", "shared", "tutorial", "week1", "week2",
                                             "week3", "week4",  "week5",    "week6", "default"};

// The generated game folder, preloaded the way the start-up does it.
class GameFolderTest : public ::testing::Test {
protected:
    const std::filesystem::path game = CORVANTA_GAME_DIR;

    void SetUp() override {
        Assets::reset();
        // A skip in SetUp also keeps the test body from running, so a tree without generated
        // assets does not count as a failure.
        if (!std::filesystem::exists(game / "manifest/default.json"))
            GTEST_SKIP() << "no generated game folder";
        auto preloader = std::make_shared<lime::utils::Preloader>();
        for (const auto& name : kLibraries) {
            Assets::libraryPaths[name] = (game / "manifest" / (name + ".json")).string();
            preloader->addLibraryName(name);
        }
        preloader->load();
        // Completion depends on the queue being drained here; a failed assertion ends the test
        // before its body.
        ASSERT_TRUE(testsupport::drainUntil([&] { return preloader->complete(); }));
    }
    void TearDown() override { Assets::reset(); }
};

}  // namespace

TEST_F(GameFolderTest, EveryLibraryLoadsAndEveryListedAssetIsThereInsideItsFolder) {
    for (const auto& name : kLibraries) {
        const auto library = Assets::getLibrary(name);
        ASSERT_NE(library, nullptr) << name;
        // list gives ids without the library's name, so the library is asked directly.
        for (const auto& id : library->list()) EXPECT_TRUE(library->exists(id)) << name << ":" << id;
    }
    EXPECT_GT(Assets::getLibrary("default")->assetCount(), 0);
    // Compares the two answers with each other: both spellings exist or neither does.
    EXPECT_TRUE(Assets::exists("assets/data//tutorial.json", openfl::utils::AssetType::TEXT) ==
                Assets::exists("assets/data/tutorial.json", openfl::utils::AssetType::TEXT));
    EXPECT_FALSE(Assets::exists("week7:assets/week7/images/stageback.png", openfl::utils::AssetType::IMAGE));
}

// The text and the count are taken before the mod is switched on, because the later checks are
// measured against them.
TEST_F(GameFolderTest, TheIntroModReplacesTheIntroText) {
    if (!std::filesystem::exists(game / "mods/introMod/data/introText.txt")) GTEST_SKIP() << "no intro mod";
    const std::string before = Assets::getText("assets/data/introText.txt");
    const int count = Assets::getLibrary("default")->assetCount();
    polymod::Polymod::init({(game / "mods").string(), {"introMod"}});
    EXPECT_NE(Assets::getText("assets/data/introText.txt"), before);
    EXPECT_NE(Assets::getText("assets/data/introText.txt").find("intro mod"), std::string::npos);
    EXPECT_EQ(Assets::getLibrary("default")->assetCount(), count);  // the mod only replaces
    // Starting again with an empty mod list must bring the original text back.
    polymod::Polymod::init({(game / "mods").string(), {}});
    EXPECT_EQ(Assets::getText("assets/data/introText.txt"), before);
}
