/*
 * Tests how sounds are fetched through Assets, directly with getSound or later with loadSound, and
 * when the sound cache is filled, used and emptied. Tones are encoded on the spot with a known
 * number of samples, so a sound's length tells which file was read. Registry and cache are static
 * and shared by all tests, which is why the fixture clears them on both sides of each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "lime/utils/AssetManifest.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"
#include "polymod/Polymod.h"
#include "support/Libraries.h"
#include "support/OggFixtures.h"
#include "support/TempFolder.h"

using openfl::utils::Assets;

namespace {

// A short mono Ogg Vorbis tone, encoded here so that no audio file is checked in.
std::string encodeTone(int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(i)] = 0.3f * std::sin(static_cast<float>(i) * 0.1f);
    const auto bytes = testsupport::encodeVorbis(samples, 1, 22050, 7);
    return std::string(bytes.begin(), bytes.end());
}

// Registers a default and a songs library over a temporary folder. At 22050 samples a second, 2205
// frames make 100 ms and 22050 make 1000 ms, the lengths the tests expect.
class SoundAssetsTest : public ::testing::Test {
protected:
    testsupport::TempFolder game;

    void SetUp() override {
        Assets::reset();
        Assets::cache.clear();
        game.write("assets/sounds/confirmMenu.ogg", encodeTone(2205));
        game.write("assets/songs/test/Inst.ogg", encodeTone(22050));
        // Listed in the manifest like a real sound, so the lookup succeeds and the decoding is
        // what fails.
        game.write("assets/sounds/broken.ogg", "not vorbis");
        testsupport::registerLibrary(game.path(), "default",
                                     R"({"path":"assets/sounds/confirmMenu.ogg","type":"SOUND"},)"
                                     R"({"path":"assets/sounds/broken.ogg","type":"SOUND"})");
        testsupport::registerLibrary(game.path(), "songs",
                                     R"({"path":"assets/songs/test/Inst.ogg","type":"MUSIC"})");
    }
    void TearDown() override {
        Assets::reset();
        Assets::cache.clear();
    }
};

}  // namespace

TEST_F(SoundAssetsTest, SoundsAreReadOnceAndKeptInTheCacheById) {
    EXPECT_FALSE(Assets::cache.hasSound("assets/sounds/confirmMenu.ogg"));
    const auto sound = Assets::getSound("assets/sounds/confirmMenu.ogg");
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->length(), 100, 1);
    EXPECT_TRUE(Assets::cache.hasSound("assets/sounds/confirmMenu.ogg"));
    EXPECT_EQ(Assets::getSound("assets/sounds/confirmMenu.ogg"), sound);
    // Passing false goes round the cache and gives a new object. The first one is still held here,
    // so the two addresses cannot coincide.
    EXPECT_NE(Assets::getSound("assets/sounds/confirmMenu.ogg", false), sound);
}

TEST_F(SoundAssetsTest, MissingOrBrokenSoundsGiveNull) {
    EXPECT_EQ(Assets::getSound("assets/sounds/none.ogg"), nullptr);
    EXPECT_EQ(Assets::getSound("assets/sounds/broken.ogg"), nullptr);
    // No library named week7 is registered, which must give null as well.
    EXPECT_EQ(Assets::getSound("week7:assets/week7/sounds/x.ogg"), nullptr);
    // A failed read must not leave an entry behind.
    EXPECT_FALSE(Assets::cache.hasSound("assets/sounds/broken.ogg"));
}

TEST_F(SoundAssetsTest, LoadingASoundCompletesOnTheMainThreadAndFillsTheCache) {
    std::shared_ptr<openfl::media::Sound> loaded;
    Assets::loadSound("songs:assets/songs/test/Inst.ogg").onComplete([&](const auto& sound) {
        loaded = sound;
    });
    // The first load may not complete inside the call; the result arrives while the main thread
    // drains.
    EXPECT_EQ(loaded, nullptr);
    ASSERT_TRUE(testsupport::drainUntil([&] { return loaded != nullptr; }));
    EXPECT_NEAR(loaded->length(), 1000, 1);
    EXPECT_TRUE(Assets::cache.hasSound("songs:assets/songs/test/Inst.ogg"));
    bool atOnce = false;
    Assets::loadSound("songs:assets/songs/test/Inst.ogg").onComplete([&](const auto&) { atOnce = true; });
    // Once the sound is cached, the callback runs as soon as it is attached, without draining.
    EXPECT_TRUE(atOnce);

    std::string broken, missing;
    Assets::loadSound("assets/sounds/broken.ogg").onError([&](const std::string& text) { broken = text; });
    Assets::loadSound("songs:assets/songs/test/Voices.ogg").onError([&](const std::string& text) {
        missing = text;
    });
    // A missing id is reported at once and names the id, whereas the broken file's error is waited
    // for below.
    EXPECT_NE(missing.find("songs:assets/songs/test/Voices.ogg"), std::string::npos);
    ASSERT_TRUE(testsupport::drainUntil([&] { return !broken.empty(); }));
}

TEST_F(SoundAssetsTest, LayingAModOverTheAssetsEmptiesTheSoundCache) {
    ASSERT_NE(Assets::getSound("assets/sounds/confirmMenu.ogg"), nullptr);
    game.write("mods/loud/sounds/confirmMenu.ogg", encodeTone(4410));
    polymod::Polymod::init({(game.path() / "mods").string(), {"loud"}});
    // The mod replaces a file under the same id, so a cached copy would hide it. After init the id
    // must give the mod's 200 ms tone instead of the 100 ms one.
    EXPECT_FALSE(Assets::cache.hasSound("assets/sounds/confirmMenu.ogg"));
    EXPECT_NEAR(Assets::getSound("assets/sounds/confirmMenu.ogg")->length(), 200, 1);
}
