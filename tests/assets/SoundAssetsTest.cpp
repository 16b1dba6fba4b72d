#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "lime/utils/AssetManifest.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"
#include "polymod/Polymod.h"
#include "support/Libraries.h"
#include "support/TempFolder.h"

using openfl::utils::Assets;

namespace {

// A short mono Ogg Vorbis tone, encoded here so that no audio file is checked in.
std::string encodeTone(int frames) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, 22050, 0.1f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 7);
    std::string out;
    ogg_page page;
    const auto writePages = [&](bool flush) {
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
            out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
        }
    };
    ogg_packet header, commentPacket, codebook;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebook);
    writePages(true);
    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int i = 0; i < frames; ++i) buffer[0][i] = 0.3f * std::sin(static_cast<float>(i) * 0.1f);
    vorbis_analysis_wrote(&dsp, frames);
    vorbis_analysis_wrote(&dsp, 0);
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            writePages(false);
        }
    }
    writePages(true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

class SoundAssetsTest : public ::testing::Test {
protected:
    testsupport::TempFolder game;

    void SetUp() override {
        Assets::reset();
        Assets::cache.clear();
        game.write("assets/sounds/confirmMenu.ogg", encodeTone(2205));
        game.write("assets/songs/test/Inst.ogg", encodeTone(22050));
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
    EXPECT_NE(Assets::getSound("assets/sounds/confirmMenu.ogg", false), sound);
}

TEST_F(SoundAssetsTest, MissingOrBrokenSoundsGiveNull) {
    EXPECT_EQ(Assets::getSound("assets/sounds/none.ogg"), nullptr);
    EXPECT_EQ(Assets::getSound("assets/sounds/broken.ogg"), nullptr);
    EXPECT_EQ(Assets::getSound("week7:assets/week7/sounds/x.ogg"), nullptr);
    EXPECT_FALSE(Assets::cache.hasSound("assets/sounds/broken.ogg"));
}

TEST_F(SoundAssetsTest, LoadingASoundCompletesOnTheMainThreadAndFillsTheCache) {
    std::shared_ptr<openfl::media::Sound> loaded;
    Assets::loadSound("songs:assets/songs/test/Inst.ogg").onComplete([&](const auto& sound) {
        loaded = sound;
    });
    EXPECT_EQ(loaded, nullptr);
    ASSERT_TRUE(testsupport::drainUntil([&] { return loaded != nullptr; }));
    EXPECT_NEAR(loaded->length(), 1000, 1);
    EXPECT_TRUE(Assets::cache.hasSound("songs:assets/songs/test/Inst.ogg"));
    bool atOnce = false;
    Assets::loadSound("songs:assets/songs/test/Inst.ogg").onComplete([&](const auto&) { atOnce = true; });
    EXPECT_TRUE(atOnce);

    std::string broken, missing;
    Assets::loadSound("assets/sounds/broken.ogg").onError([&](const std::string& text) { broken = text; });
    Assets::loadSound("songs:assets/songs/test/Voices.ogg").onError([&](const std::string& text) {
        missing = text;
    });
    EXPECT_NE(missing.find("songs:assets/songs/test/Voices.ogg"), std::string::npos);
    ASSERT_TRUE(testsupport::drainUntil([&] { return !broken.empty(); }));
}

TEST_F(SoundAssetsTest, LayingAModOverTheAssetsEmptiesTheSoundCache) {
    ASSERT_NE(Assets::getSound("assets/sounds/confirmMenu.ogg"), nullptr);
    game.write("mods/loud/sounds/confirmMenu.ogg", encodeTone(4410));
    polymod::Polymod::init({(game.path() / "mods").string(), {"loud"}});
    EXPECT_FALSE(Assets::cache.hasSound("assets/sounds/confirmMenu.ogg"));
    EXPECT_NEAR(Assets::getSound("assets/sounds/confirmMenu.ogg")->length(), 200, 1);
}
