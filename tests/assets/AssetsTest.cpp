/*
 * Checks asset lookup, manifest parsing and library loading against a small game folder on disk.
 * The fixture writes the files, then a manifest for each library, and registers the libraries
 * directly, so its tests start with everything loaded. Assets holds its libraries, paths and cache
 * as static state, which is why it is reset on both sides of a fixture test. The loading tests
 * erase a library and go through loadLibrary, where work on files reports back when drainUntil
 * runs the main thread's queue. The AssetManifest tests need no folder and parse text in memory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <thread>

#include "lime/utils/AssetManifest.h"
#include "openfl/display/BitmapData.h"
#include "openfl/utils/Assets.h"
#include "support/TempFolder.h"

using lime::utils::AssetManifest;
using lime::utils::AssetType;
using openfl::utils::Assets;
using testsupport::TempFolder;

namespace {

// A small game folder: three libraries with manifests, as the generator writes them.
class AssetsTest : public ::testing::Test {
protected:
    // A member is destroyed after TearDown has run, so the folder outlasts the libraries that
    // point into it.
    TempFolder game;

    // The reset comes first because writeManifest fills Assets::libraryPaths, which a later reset
    // could empty again. Registration comes last, since registerNow reads the manifests back from
    // disk.
    void SetUp() override {
        Assets::reset();
        game.write("assets/week1/images/x.png", "week1 x");
        game.write("assets/shared/images/x.png", "shared x");
        game.write("assets/shared/images/y.png", "shared y");
        game.write("assets/images/z.png", "default z");
        // The three escaped bytes are the UTF-8 byte order mark. The last escape ends at the h
        // because h is no hex digit; a text starting with a to f would be swallowed into it.
        game.write("assets/data/introText.txt", "\xEF\xBB\xBFhello--world");
        game.write("assets/data/tutorial.json", "{}");
        game.write("assets/sounds/beep.ogg", "beep");
        game.write("assets/songs/test/Inst.ogg", "inst");
        writeManifest("week1", R"({"path":"assets/week1/images/x.png","type":"IMAGE","size":7})");
        writeManifest("shared", R"({"path":"assets/shared/images/x.png","type":"IMAGE","size":8},)"
                                R"({"path":"assets/shared/images/y.png","type":"IMAGE","size":8})");
        writeManifest("songs", R"({"path":"assets/songs/test/Inst.ogg","type":"MUSIC","size":4})");
        // tutorial.json is listed twice, once under an explicit id with a double slash and once
        // under its plain path. Entries without an id are looked up by their path.
        writeManifest("default", R"({"id":"assets/data//tutorial.json","path":"assets/data/tutorial.json",)"
                                 R"("type":"TEXT","size":2},)"
                                 R"({"path":"assets/data/introText.txt","type":"TEXT","size":14},)"
                                 R"({"path":"assets/data/tutorial.json","type":"TEXT","size":2},)"
                                 R"({"path":"assets/images/z.png","type":"IMAGE","size":9},)"
                                 R"({"path":"assets/sounds/beep.ogg","type":"SOUND","size":4})");
        for (const char* name : {"week1", "shared", "songs", "default"}) registerNow(name);
    }
    void TearDown() override { Assets::reset(); }

    // Takes the entries as JSON objects joined by commas, without the brackets. The root follows
    // from the name: "default" gives "assets/", "week1" gives "assets/week1/". A library that is
    // already registered keeps its old list until registerNow is called.
    void writeManifest(const std::string& name, const std::string& entries) {
        const std::string root = name == "default" ? "assets/" : "assets/" + name + "/";
        game.write("manifest/" + name + ".json",
                   R"({"name":")" + name + R"(","rootPath":")" + root + R"(","assets":[)" + entries + "]}\n");
        // loadLibrary finds its manifest through this entry; registerNow builds the same path
        // itself and does not need it.
        Assets::libraryPaths[name] = (game.path() / "manifest" / (name + ".json")).string();
    }

    // Registers from the manifest on disk within the call, with no future and no queue. A failed
    // ASSERT_NE leaves this helper alone, so the caller runs on without the library.
    void registerNow(const std::string& name) {
        auto manifest = AssetManifest::fromFile(game.path() / "manifest" / (name + ".json"));
        ASSERT_NE(manifest, nullptr) << name;
        Assets::registerLibrary(name, lime::utils::AssetLibrary::fromManifest(manifest));
    }
};

}  // namespace

// The table fixes how an id is split and how types match. No prefix, an empty prefix and
// "default:" all reach the default library. An IMAGE also answers to BINARY but not to TEXT, and
// MUSIC and SOUND stand in for each other. A file that exists in shared is not found through
// another library's name.
TEST_F(AssetsTest, ExistenceTestsLookInTheNamedLibraryWithTheRightType) {
    struct Case {
        const char* id;
        // nullopt asks whether the id exists with any type.
        std::optional<AssetType> type;
        bool exists;
    } const cases[] = {
        {"week1:assets/week1/images/x.png", AssetType::IMAGE, true},
        {"shared:assets/shared/images/x.png", AssetType::IMAGE, true},
        {"week1:assets/week1/images/y.png", AssetType::IMAGE, false},
        {"shared:assets/shared/images/y.png", AssetType::IMAGE, true},
        {"assets/images/z.png", AssetType::IMAGE, true},
        {"shared:assets/shared/images/z.png", AssetType::IMAGE, false},
        {"week7:assets/week7/images/x.png", AssetType::IMAGE, false},
        {"week0:assets/week0/data/x.txt", AssetType::TEXT, false},
        {"assets/images/z.png", AssetType::TEXT, false},
        {"assets/images/z.png", AssetType::BINARY, true},
        {"assets/images/z.png", std::nullopt, true},
        {"assets/sounds/beep.ogg", AssetType::MUSIC, true},
        {"songs:assets/songs/test/Inst.ogg", AssetType::SOUND, true},
        {"songs:assets/songs/test/Voices.ogg", AssetType::SOUND, false},
        {"assets/data//tutorial.json", AssetType::TEXT, true},
        {"default:assets/images/z.png", AssetType::IMAGE, true},
        {":assets/images/z.png", AssetType::IMAGE, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Assets::exists(c.id, c.type), c.exists) << c.id;
}

// The manifest goes on listing z.png throughout, so the answer has to come from the disk at each
// call. A remembered result would break the second or the third check.
TEST_F(AssetsTest, ExistenceIsAskedAnewEveryTime) {
    EXPECT_TRUE(Assets::exists("assets/images/z.png", AssetType::IMAGE));
    std::filesystem::remove(game.path() / "assets/images/z.png");
    EXPECT_FALSE(Assets::exists("assets/images/z.png", AssetType::IMAGE));
    game.write("assets/images/z.png", "back");
    EXPECT_TRUE(Assets::exists("assets/images/z.png", AssetType::IMAGE));
}

TEST_F(AssetsTest, TextDropsTheByteOrderMarkAndAMissingTextRaisesNamingIdAndType) {
    EXPECT_EQ(Assets::getText("assets/data/introText.txt"), "hello--world");
    EXPECT_EQ(Assets::getText("assets/data//tutorial.json"), "{}");
    // EXPECT_THROW would not show the message, so the error is caught by hand. FAIL returns from
    // the test if nothing was raised.
    try {
        Assets::getText("assets/data/test/test.json");
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("TEXT"), std::string::npos) << text;
        // The quotes are part of the search, so the id must appear whole and not as a piece of a
        // longer path.
        EXPECT_NE(text.find("\"assets/data/test/test.json\""), std::string::npos) << text;
    }
    // An unknown library raises the same way as a missing file in a known one.
    EXPECT_THROW(Assets::getText("week7:assets/week7/data/x.txt"), std::runtime_error);
    // getBytes reports a missing asset with an empty optional, where getText raises.
    EXPECT_FALSE(Assets::getBytes("assets/images/none.png").has_value());
    EXPECT_EQ(Assets::getBytes("week1:assets/week1/images/x.png")->size(), 7u);
}

TEST_F(AssetsTest, LibrariesAreFoundByNameAndCountTheirAssets) {
    EXPECT_TRUE(Assets::hasLibrary("shared"));
    EXPECT_FALSE(Assets::hasLibrary("week7"));
    EXPECT_EQ(Assets::getLibrary("week7"), nullptr);
    // The empty name is another name for the default library; the pointers are compared, so it
    // must be the same object.
    EXPECT_EQ(Assets::getLibrary(""), Assets::getLibrary("default"));
    // Five entries for four files: the two ids of tutorial.json count separately.
    EXPECT_EQ(Assets::getLibrary("default")->assetCount(), 5);
    // Two pictures of 8 bytes each.
    EXPECT_EQ(Assets::getLibrary("shared")->bytesTotal(), 16u);
    // The listed ids carry no "shared:" prefix.
    EXPECT_EQ(Assets::getLibrary("shared")->list(AssetType::IMAGE),
              (std::vector<std::string>{"assets/shared/images/x.png", "assets/shared/images/y.png"}));
}

// Bad paths are stopped at two points. Entries whose text is already unacceptable are dropped when
// the manifest is read, while links look harmless as text and are refused at lookup, once their
// target is known. In both cases the caller sees an ordinary missing asset.
TEST_F(AssetsTest, RefusedPathsAndIdsAreSimplyMissing) {
    game.write("secret.txt", "secret");
    game.write("assets/shared/evil.txt", "");
    // create_symlink raises if the name is taken, so the plain file has to go first.
    std::filesystem::remove(game.path() / "assets/shared/evil.txt");
    std::filesystem::create_symlink(game.path() / "secret.txt", game.path() / "assets/shared/evil.txt");
    // Folder links in the middle of a path: one leading out, one staying inside.
    std::filesystem::create_directory_symlink(game.path(), game.path() / "assets/shared/up");
    std::filesystem::create_directory_symlink(game.path() / "assets/shared/images",
                                              game.path() / "assets/shared/alias");
    writeManifest("shared", R"({"path":"assets/shared/../../secret.txt","type":"TEXT"},)"
                            R"({"path":"assets/shared/up/secret.txt","type":"TEXT"},)"
                            R"({"path":"assets/shared/alias/x.png","type":"IMAGE"},)"
                            R"({"path":"/etc/passwd","type":"TEXT"},)"
                            R"({"path":"assets/shared/a\\b","type":"TEXT"},)"
                            R"({"path":"assets/shared/a\u0000b","type":"TEXT"},)"
                            R"({"path":"secret.txt","type":"TEXT"},)"
                            R"({"path":"assets/shared/evil.txt","type":"TEXT"},)"
                            R"({"path":"assets/shared/images/x.png","type":"IMAGE"})");
    // Registering under a name in use replaces the library from SetUp, as the count of 4 below
    // shows.
    registerNow("shared");
    EXPECT_EQ(Assets::getLibrary("shared")->assetCount(), 4);  // only the links and x.png are listed
    // The last three ids have no library prefix, so the default library has to refuse them too.
    const char* refused[] = {"shared:assets/shared/../../secret.txt",
                             "shared:/etc/passwd",
                             "shared:assets/shared/a\\b",
                             "shared:secret.txt",
                             "shared:assets/shared/evil.txt",
                             "shared:assets/shared/up/secret.txt",
                             "../x",
                             "/etc/passwd",
                             "a\\b"};
    for (const char* id : refused) {
        EXPECT_FALSE(Assets::exists(id)) << id;
        EXPECT_THROW(Assets::getText(id), std::runtime_error) << id;
    }
    // The length is given because a NUL would end a plain C string early: 7 characters for
    // "shared:", 14 for "assets/shared/" and 3 for a, NUL and b make 24.
    EXPECT_FALSE(Assets::exists(std::string("shared:assets/shared/a\0b", 24)));
    EXPECT_TRUE(Assets::exists("shared:assets/shared/images/x.png"));
    // A folder link is no reason to refuse by itself: alias leads to assets/shared/images, which
    // is still inside the library's folder.
    EXPECT_TRUE(Assets::exists("shared:assets/shared/alias/x.png"));
}

// The entries go in as images, data, fonts and come out as data, fonts, images. An id is written
// out only where it differs from the path, and a size of 0 is kept.
TEST(AssetManifest, RoundTripsAndSortsEntriesById) {
    const char* text =
        R"({"name":"default","rootPath":"assets/","assets":[)"
        R"({"path":"assets/images/b.png","type":"IMAGE","size":5123},)"
        R"({"id":"assets/data//tutorial.json","path":"assets/data/tutorial.json","type":"TEXT","size":2},)"
        R"({"path":"assets/fonts/vcr.ttf","type":"FONT","size":0}]})";
    const auto manifest = AssetManifest::parse(text, "/game");
    ASSERT_EQ(manifest->assets.size(), 3u);
    // The base path comes from the second argument; it does not appear in the written text.
    EXPECT_EQ(manifest->basePath, "/game");
    // Still at index 1, its place in the input: parse keeps the order and serialize does the
    // sorting.
    EXPECT_EQ(manifest->assets[1].id, "assets/data//tutorial.json");
    const std::string written = manifest->serialize();
    EXPECT_EQ(
        written,
        R"({"name":"default","rootPath":"assets/","assets":[)"
        R"({"id":"assets/data//tutorial.json","path":"assets/data/tutorial.json","type":"TEXT","size":2},)"
        R"({"path":"assets/fonts/vcr.ttf","type":"FONT","size":0},)"
        R"({"path":"assets/images/b.png","type":"IMAGE","size":5123}]})"
        "\n");
    // Written text must survive another round unchanged, so writing a manifest again causes no
    // differences.
    EXPECT_EQ(AssetManifest::parse(written, "/game")->serialize(), written);
}

// The entry's own id stays without a prefix; idOf puts the library's name and a colon in front.
TEST(AssetManifest, NamedLibraryIdsCarryTheLibraryName) {
    const auto manifest = AssetManifest::parse(
        R"({"name":"shared","rootPath":"assets/shared/","assets":[{"path":"assets/shared/images/sick.png","type":"IMAGE"}]})",
        "/game");
    EXPECT_EQ(manifest->idOf(manifest->assets[0]), "shared:assets/shared/images/sick.png");
}

// Four ways to fail as a whole: an array at the top, assets that are no array, a root that climbs
// out of the folder, and broken JSON.
TEST(AssetManifest, TextThatIsNoManifestRaises) {
    EXPECT_THROW(AssetManifest::parse("[]", "/"), std::runtime_error);
    EXPECT_THROW(AssetManifest::parse(R"({"assets":{}})", "/"), std::runtime_error);
    EXPECT_THROW(AssetManifest::parse(R"({"rootPath":"../","assets":[]})", "/"), std::runtime_error);
    EXPECT_THROW(AssetManifest::parse("{", "/"), std::runtime_error);
    // Entries that make no sense are dropped, the rest is kept.
    const auto kept = AssetManifest::parse(
        R"({"assets":[1,{"path":"a.png"},{"path":"a.png","type":"PICTURE"},{"path":"b.png","type":"IMAGE","size":-4}]})",
        "/");
    ASSERT_EQ(kept->assets.size(), 1u);
    EXPECT_EQ(kept->assets[0].size, 0u);
}

TEST_F(AssetsTest, LoadingALibraryCompletesOnTheMainThread) {
    // Removes the registered library but leaves its entry in libraryPaths, so loadLibrary has
    // something to load.
    Assets::libraries.erase("week1");
    const auto mainThread = std::this_thread::get_id();
    std::shared_ptr<lime::utils::AssetLibrary> loaded;
    std::thread::id ranOn;
    auto future = Assets::loadLibrary("week1");
    // The handler writes to locals by reference, so the queue must be drained before this test
    // returns.
    future.onComplete([&](const std::shared_ptr<lime::utils::AssetLibrary>& library) {
        loaded = library;
        ranOn = std::this_thread::get_id();
    });
    EXPECT_EQ(loaded, nullptr);  // not before the main thread drains its queue
    EXPECT_TRUE(testsupport::drainUntil([&] { return loaded != nullptr; }));
    EXPECT_EQ(ranOn, mainThread);
    // The load also registers the library, and the handler receives that same object.
    EXPECT_EQ(Assets::getLibrary("week1"), loaded);
    EXPECT_TRUE(Assets::exists("week1:assets/week1/images/x.png", AssetType::IMAGE));

    // Loaded already: complete at once, and a handler attached now runs inside the call.
    bool ranAtOnce = false;
    Assets::loadLibrary("week1").onComplete([&](const auto&) { ranAtOnce = true; });
    EXPECT_TRUE(ranAtOnce);
}

// Three different failures: week1 has a manifest that does not parse, week2 has a path but no file
// there, and week7 has no path at all. The futures are temporaries, yet their handlers must still
// be called later.
TEST_F(AssetsTest, LibraryLoadsFailWithAMessage) {
    Assets::libraries.erase("week1");
    game.write("manifest/week1.json", "{ not json");
    Assets::libraryPaths["week2"] = (game.path() / "manifest/week2.json").string();
    std::string badManifest, missingFile, unlisted;
    Assets::loadLibrary("week1").onError([&](const std::string& message) { badManifest = message; });
    Assets::loadLibrary("week2").onError([&](const std::string& message) { missingFile = message; });
    Assets::loadLibrary("week7").onError([&](const std::string& message) { unlisted = message; });
    // Checked before draining: with no path to read, the failure is already known when onError is
    // attached.
    EXPECT_EQ(unlisted, "There is no asset library with an ID of \"week7\"");
    EXPECT_TRUE(testsupport::drainUntil([&] { return !badManifest.empty() && !missingFile.empty(); }));
    EXPECT_EQ(badManifest, "Cannot parse asset manifest for library \"week1\"");
    // A listed manifest that is missing on disk gives the same message as a library that was never
    // listed.
    EXPECT_EQ(missingFile, "There is no asset library with an ID of \"week2\"");
    // A failed load must leave nothing registered under the name.
    EXPECT_FALSE(Assets::hasLibrary("week1"));
}

TEST_F(AssetsTest, ImagesAreDecodedOnceAndKeptInTheCache) {
    // The fixture's z.png holds plain text, so a real PNG has to replace it before the first
    // decode.
    openfl::display::BitmapData picture(3, 2, 0xFF336699);
    const auto png = picture.encodePng();
    game.write("assets/images/z.png", std::string(png.begin(), png.end()));
    Assets::cache.clear();
    const auto image = Assets::getBitmapData("assets/images/z.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 3);
    EXPECT_EQ(image->getPixel32(1, 1), 0xFF336699u);
    EXPECT_TRUE(Assets::cache.hasBitmapData("assets/images/z.png"));
    // Compares pointers: a second decode would give equal pixels in another object.
    EXPECT_EQ(Assets::getBitmapData("assets/images/z.png"), image);
    EXPECT_EQ(Assets::getBitmapData("week1:assets/week1/images/x.png"), nullptr);  // no PNG inside
    EXPECT_EQ(Assets::getBitmapData("assets/images/none.png"), nullptr);
    // The file exists, but it is listed as TEXT and holds no picture.
    EXPECT_EQ(Assets::getBitmapData("assets/data/introText.txt"), nullptr);
    Assets::cache.clear();
}
