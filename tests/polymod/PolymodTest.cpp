/*
 * Lays mod folders over two registered asset libraries and checks what Assets then finds, reads
 * and counts. The fixture writes a small game tree into a temporary folder and registers the
 * libraries, and each test calls Polymod::init with a root and an ordered list of folders. Assets
 * is global state, so it is reset on both sides of each test.
 */
#include <gtest/gtest.h>

#include "openfl/utils/Assets.h"
#include "polymod/Polymod.h"
#include "support/Libraries.h"
#include "support/TempFolder.h"

using lime::utils::AssetType;
using openfl::utils::Assets;
using polymod::Polymod;

namespace {

class PolymodTest : public ::testing::Test {
protected:
    testsupport::TempFolder game;
    std::string mods;

    void SetUp() override {
        Assets::reset();
        game.write("assets/data/introText.txt", "base--text");
        game.write("assets/images/KRVA.png", "base badge");
        game.write("assets/shared/images/sick.png", "base sick");
        // The manifests list two assets for default and one for shared. The counts checked later
        // start from these numbers.
        testsupport::registerLibrary(
            game.path(), "default",
            R"({"path":"assets/data/introText.txt","type":"TEXT"},{"path":"assets/images/KRVA.png","type":"IMAGE"})");
        testsupport::registerLibrary(game.path(), "shared",
                                     R"({"path":"assets/shared/images/sick.png","type":"IMAGE"})");
        // A mod mirrors the tree below assets/: images/KRVA.png stands over
        // assets/images/KRVA.png, and files under shared/ go to the shared library.
        game.write("mods/introMod/data/introText.txt", "mod--text");
        game.write("mods/introMod/images/KRVA.png", "mod badge");
        game.write("mods/introMod/images/extra.png", "added");
        game.write("mods/introMod/shared/images/new.png", "added to shared");
        game.write("mods/introMod/meta.json",
                   R"({"name":"introMod","description":"a test","version":"1.0.0"})");
        game.write("mods/second/data/introText.txt", "second--wins");
        mods = (game.path() / "mods").string();
    }
    // Runs before the fixture's members are destroyed, so the libraries are dropped while their
    // files still exist.
    void TearDown() override { Assets::reset(); }
};

}  // namespace

TEST_F(PolymodTest, ModFilesReplaceListedAssetsAndAddNewOnes) {
    Polymod::init({mods, {"introMod"}});
    EXPECT_EQ(Assets::getText("assets/data/introText.txt"), "mod--text");
    EXPECT_EQ(Assets::getText("assets/images/KRVA.png"), "mod badge");
    EXPECT_TRUE(Assets::exists("assets/images/extra.png", AssetType::IMAGE));
    EXPECT_TRUE(Assets::exists("shared:assets/shared/images/new.png", AssetType::IMAGE));
    // A file added to the shared library is found with the "shared:" prefix only.
    EXPECT_FALSE(Assets::exists("assets/shared/images/new.png"));
    EXPECT_FALSE(Assets::exists("assets/meta.json"));
    EXPECT_EQ(Assets::getText("shared:assets/shared/images/sick.png"), "base sick");
    // Two listed assets plus extra.png make 3; the two replaced ones do not count again. In
    // shared, sick.png and new.png make 2.
    EXPECT_EQ(Assets::getLibrary("default")->assetCount(), 3);
    EXPECT_EQ(Assets::getLibrary("shared")->assetCount(), 2);
}

TEST_F(PolymodTest, EachCallRebuildsTheOverlayAndLaterFoldersWin) {
    Polymod::init({mods, {"introMod", "second"}});
    EXPECT_EQ(Assets::getText("assets/data/introText.txt"), "second--wins");
    Polymod::init({mods, {"second", "introMod"}});
    EXPECT_EQ(Assets::getText("assets/data/introText.txt"), "mod--text");
    // An empty list takes the overlay off again: the base text returns and the count falls from 3
    // to 2.
    Polymod::init({mods, {}});
    EXPECT_EQ(Assets::getText("assets/data/introText.txt"), "base--text");
    EXPECT_FALSE(Assets::exists("assets/images/extra.png"));
    EXPECT_EQ(Assets::getLibrary("default")->assetCount(), 2);
}

TEST_F(PolymodTest, MissingRootsAndFoldersAreSkipped) {
    Polymod::init({(game.path() / "nomods").string(), {"introMod"}});
    EXPECT_EQ(Assets::getText("assets/data/introText.txt"), "base--text");
    // The entries ahead of introMod are a missing folder, a path that climbs with ".." and an
    // absolute path. None of them may keep the last one from loading.
    Polymod::init({mods, {"absent", "../mods/introMod", "/etc", "introMod"}});
    EXPECT_EQ(Assets::getText("assets/data/introText.txt"), "mod--text");
}

TEST_F(PolymodTest, ModFilesNeverReachOutsideTheModFolder) {
    game.write("private.txt", "private");
    std::filesystem::create_directories(game.path() / "mods/linked/images");
    // Three kinds of link are tried: one in place of the data folder, one in place of an image,
    // and a mod folder that is itself a link.
    std::filesystem::create_symlink(game.path() / "private.txt", game.path() / "mods/linked/data");
    std::filesystem::create_symlink(game.path() / "private.txt", game.path() / "mods/linked/images/KRVA.png");
    std::filesystem::create_directory_symlink(game.path() / "assets", game.path() / "mods/outside");
    Polymod::init({mods, {"linked", "outside"}});
    EXPECT_EQ(Assets::getText("assets/images/KRVA.png"), "base badge");
    EXPECT_FALSE(Assets::exists("assets/data"));
    // Swapped for a link after the scan: refused when read.
    Polymod::init({mods, {"introMod"}});
    // The file has to go first, because create_symlink fails on a path that exists.
    std::filesystem::remove(game.path() / "mods/introMod/images/KRVA.png");
    std::filesystem::create_symlink(game.path() / "private.txt",
                                    game.path() / "mods/introMod/images/KRVA.png");
    // There is no fallback to the base badge: the name counts as absent, and reading it throws.
    EXPECT_FALSE(Assets::exists("assets/images/KRVA.png"));
    EXPECT_THROW(Assets::getText("assets/images/KRVA.png"), std::runtime_error);
}

TEST_F(PolymodTest, LayingAModOverTheAssetsTellsListeners) {
    int changes = 0;
    Assets::onChange.add([&] { ++changes; });
    Polymod::init({mods, {"introMod"}});
    // One call gives one notification, even though introMod has files for both libraries.
    EXPECT_EQ(changes, 1);
    // The listener holds a reference to the local counter, so it must be removed before the test
    // returns.
    Assets::onChange = {};
}
