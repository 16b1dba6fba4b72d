// What song play loads in its set-up: the pictures it shows later go to the GPU then, and the countdown's
// pictures and sounds are loaded then, so no frame of the countdown or the song loads anything.
#include <string>

#include "PlayFixture.h"
#include "flixel/FlxG.h"
#include "flixel/graphics/FlxGraphic.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"

namespace {

using flixel::FlxG;
using playtest::makeChart;

class SetUpTest : public playtest::PlayFixture {
protected:
    std::shared_ptr<PlayState> playTest(headless::HostOptions options = {}) {
        return play(makeChart("Test", 150, 1, {{true, {}}}), options);
    }
};

TEST_F(SetUpTest, WhatTheSongShowsLaterIsOnTheGpuBeforeItsFirstFrame) {
    const auto screen = playTest({.wantGL = true});
    if (!host->hasGL()) GTEST_SKIP() << "no offscreen GL here";
    std::vector<std::string> pictures = {"planeVashe", "sky"};
    for (const auto& picture : screen->countdownPictures()) pictures.push_back(picture);
    for (const auto& picture : pictures) {
        const auto graphic = FlxG::bitmap.get(Paths::image(picture));
        ASSERT_TRUE(graphic) << picture;
        EXPECT_TRUE(graphic->gpuTexture) << picture << " is uploaded at set-up";
        EXPECT_FALSE(graphic->holdsPixels()) << picture << ": the texture is its one copy";
    }
}

TEST_F(SetUpTest, TheCountdownLoadsNothingAtItsTicks) {
    for (const char* key : {"intro3", "intro2", "intro1", "introGo"})
        openfl::utils::Assets::cache.removeSound(Paths::sound(key));
    const auto screen = playTest();
    const std::size_t decoded = FlxG::bitmap.decodeCount();
    for (const auto& key : screen->countdownSounds()) {
        const auto sound = openfl::utils::Assets::cache.getSound(Paths::sound(key));
        ASSERT_TRUE(sound) << key << " is loaded with the song";
        EXPECT_GT(sound->decodedBytes(), 0u) << key << " is decoded with the song";
    }
    runUntil(0);
    EXPECT_FALSE(screen->startingSong) << "the countdown is over";
    EXPECT_EQ(FlxG::bitmap.decodeCount(), decoded) << "no countdown picture is decoded at its tick";
}

}  // namespace
