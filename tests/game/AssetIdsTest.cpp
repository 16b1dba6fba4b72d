/*
 * Checks how asset ids are built and where they resolve: the library an unqualified name lands in,
 * the shape of id each path builder yields, an atlas put together from two libraries, and what the
 * start-up registers. The tests write small libraries into the fixture's temporary folder, choose
 * a level and compare the ids that come back. Lookup depends on the registered libraries and on
 * the current level, which are shared statics, so a test registers its libraries before it asks
 * and leaves the clearing to the fixture.
 */
#include <gtest/gtest.h>

#include <set>

#include "GameFixture.h"
#include "ManifestResources.h"
#include "Paths.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "openfl/display/BitmapData.h"

namespace {

using AssetIdsTest = GameFixture;

TEST_F(AssetIdsTest, ALookupWithoutALibraryTriesTheLevelThenSharedThenTheDefaultLibrary) {
    EXPECT_EQ(Paths::txt("introText"), "assets/data/introText.txt")
        << "no level: the default library, untested";

    // The name x is in both libraries and y only in shared, so the lookups below tell the level's
    // precedence apart from the fallback to shared.
    library("week1", {{"images/x.png", "week1 image"}, {"images/onlyHere.png", "?"}});
    library(
        "shared",
        {{"images/x.png", "shared image"}, {"images/y.png", "shared image"}, {"sounds/missnote2.ogg", "?"}});
    // The level is kept in lower case; without that, "Week1" would not match the library
    // registered as "week1".
    Paths::setCurrentLevel("Week1");
    EXPECT_EQ(Paths::currentLevel, "week1");
    EXPECT_EQ(Paths::image("x"), "week1:assets/week1/images/x.png");
    EXPECT_EQ(Paths::image("y"), "shared:assets/shared/images/y.png");
    EXPECT_EQ(Paths::image("z"), "assets/images/z.png") << "nowhere: the default library's id all the same";
    EXPECT_EQ(Paths::txt("x"), "assets/data/x.txt") << "the type counts: an image is no text";

    // No week7 library is registered, so the search falls through to shared. The week1 library
    // still holds an x.png, but it is not asked once it stops being the current level.
    Paths::setCurrentLevel("week7");
    EXPECT_EQ(Paths::image("x"), "shared:assets/shared/images/x.png") << "a level with no library of its own";

    // A named library skips the search. Both "preload" and "default" give the plain path without a
    // library prefix, and shared is taken at its word even for a file it does not hold.
    EXPECT_EQ(Paths::image("x", "preload"), "assets/images/x.png");
    EXPECT_EQ(Paths::image("x", "default"), "assets/images/x.png");
    EXPECT_EQ(Paths::image("missing", "shared"), "shared:assets/shared/images/missing.png");
    EXPECT_EQ(Paths::getLibraryPath("data/a.json"), "assets/data/a.json");
}

TEST_F(AssetIdsTest, EveryBuilderMakesItsOwnShapeOfId) {
    EXPECT_EQ(Paths::inst("Satin-Panties"), "songs:assets/songs/satin-panties/Inst.ogg");
    EXPECT_EQ(Paths::voices("RAZOZOR"), "songs:assets/songs/razozor/Voices.ogg");
    // The bytes C3 89 are one accented capital in UTF-8. They pass unchanged while the T between
    // them becomes t, so a song folder with such letters must be spelled with the same capitals.
    EXPECT_EQ(Paths::inst("\xC3\x89T\xC3\x89"), "songs:assets/songs/\xC3\x89t\xC3\x89/Inst.ogg")
        << "only A to Z are lowered";
    EXPECT_EQ(Paths::font("vcr.ttf"), "assets/fonts/vcr.ttf");
    EXPECT_EQ(Paths::xml("senpai/x"), "assets/data/senpai/x.xml");
    EXPECT_EQ(Paths::json("test/test-hard"), "assets/data/test/test-hard.json");
    EXPECT_EQ(Paths::sound("scrollMenu"), "assets/sounds/scrollMenu.ogg");
    EXPECT_EQ(Paths::music("freakyMenu"), "assets/music/freakyMenu.ogg");
    EXPECT_EQ(Paths::file("images/a.txt", Paths::AssetType::TEXT, "week2"),
              "week2:assets/week2/images/a.txt");

    std::set<std::string> drawn;
    // With 200 draws from three values, leaving one out by chance is practically impossible.
    // Comparing the whole set also shows that both bounds, 1 and 3, can be drawn and that nothing
    // outside them is.
    for (int i = 0; i < 200; ++i) drawn.insert(Paths::soundRandom("missnote", 1, 3));
    EXPECT_EQ(drawn, (std::set<std::string>{"assets/sounds/missnote1.ogg", "assets/sounds/missnote2.ogg",
                                            "assets/sounds/missnote3.ogg"}));
}

TEST_F(AssetIdsTest, AnAtlasTakesItsImageAndItsFrameListEachFromWhereItIs) {
    openfl::display::BitmapData picture(4, 2, 0xFFFF0000);
    const auto png = picture.encodePng();
    const std::string list = R"(<TextureAtlas imagePath="x.png"><SubTexture name="idle0000" x="0" y="0" )"
                             R"(width="2" height="2"/><SubTexture name="idle0001" x="2" y="0" width="2" )"
                             R"(height="2"/></TextureAtlas>)";
    // The image is only in the level's library and the frame list only in the default one. An
    // atlas loader that resolved one id and derived the other from it would fail here.
    library("week1", {{"images/x.png", std::string(png.begin(), png.end())}});
    library("default", {{"images/x.xml", list}});
    Paths::setCurrentLevel("week1");
    EXPECT_EQ(Paths::image("x"), "week1:assets/week1/images/x.png");
    EXPECT_EQ(Paths::file("images/x.xml"), "assets/images/x.xml");
    const auto frames = Paths::getSparrowAtlas("x");
    ASSERT_TRUE(frames);
    EXPECT_EQ(frames->frames.size(), 2u);
}

TEST_F(AssetIdsTest, TheStartRegistersFourFontsAndTenManifestsUnderTheRootPath) {
    ManifestResources::init(nullptr);
    EXPECT_EQ(ManifestResources::rootPath, "./");
    EXPECT_EQ(openfl::text::Font::enumerateFonts(),
              (std::vector<std::string>{"Pixel Arial 11 Bold", "VCR OSD Mono", "Nokia Cellphone FC Small",
                                        "Monsterrat"}));
    EXPECT_EQ(lime::utils::Assets::libraryPaths["week3"], "./manifest/week3.json");
    EXPECT_EQ(ManifestResources::preloadLibraryNames,
              (std::vector<std::string>{"songs", "shared", "tutorial", "week1", "week2", "week3", "week4",
                                        "week5", "week6", "default"}));
    EXPECT_TRUE(ManifestResources::preloadLibraries.empty());

    // Registered before the second init, shared goes to the library list instead of the name list,
    // so ten names become nine. Nine rather than nineteen also shows that init rebuilds its lists
    // instead of adding to them.
    library("shared", {{"images/a.png", "?"}});
    haxe::Dynamic config = haxe::Dynamic::record();
    config.set("rootPath", "/games/corvanta/");
    ManifestResources::init(config);
    EXPECT_EQ(lime::utils::Assets::libraryPaths["default"], "/games/corvanta/manifest/default.json");
    ASSERT_EQ(ManifestResources::preloadLibraries.size(), 1u) << "a library already there is only prepared";
    EXPECT_EQ(ManifestResources::preloadLibraries[0]->name(), "shared");
    EXPECT_EQ(ManifestResources::preloadLibraryNames.size(), 9u);
}

}  // namespace
