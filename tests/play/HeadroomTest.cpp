#include <algorithm>
#include <cmath>

#include "PlayFixture.h"
#include "ScriptedPlayer.h"
#include "Song.h"
#include "backend/audio/AudioEngine.h"
#include "backend/audio/Limiter.h"
#include "backend/audio/NullAudioDevice.h"

namespace {

using playtest::playerNotesOf;
using playtest::ScriptedPlayer;
using HeadroomTest = playtest::PlayFixture;

// Song play at full volume, the instrumental and the vocals mixed by the game's own mixer: the output
// never reaches the limiter, so the player hears the song as it was mastered, never squashed or clipped.
TEST_F(HeadroomTest, APlayedSongNeverReachesTheOutputLimiter) {
    const haxe::Dynamic chart = Song::loadFromJson("test", "test");
    const auto screen = play(chart);
    ASSERT_EQ(flixel::FlxG::sound.volume, 1.0);
    float loudest = 0;
    auto& device = static_cast<backend::audio::NullAudioDevice&>(flixel::FlxG::sound.engine().device());
    device.listen([&](const float* block, int frames) {
        for (int i = 0; i < 2 * frames; ++i) loudest = std::max(loudest, std::fabs(block[i]));
    });
    ScriptedPlayer player(*host, playerNotesOf(chart));  // every note hit, so the vocals stay up
    player.play([] { return Conductor::songPosition > 30000; });
    // The device outlives the test: the next test in this process must not call into this one's frame.
    device.listen(nullptr);

    EXPECT_EQ(screen->songNotesMissed, 0);
    EXPECT_GT(loudest, 0.5f) << "the song was heard";
    EXPECT_LE(loudest, backend::audio::Limiter::kThreshold);
}

}  // namespace
