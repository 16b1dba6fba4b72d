// Song play judged on what is heard: on a device that holds the sound back like a sound card, the song
// clock stays on the heard instrumental from the first note to the last, presses on the heard notes
// are "sick", long frames cause no resync, and a resync leaves the vocals on the instrumental's sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "Conductor.h"
#include "HeardPlayer.h"
#include "PlayFixture.h"
#include "PlayState.h"
#include "Song.h"
#include "backend/audio/AudioEngine.h"
#include "backend/audio/AudioFormat.h"
#include "backend/audio/NullAudioDevice.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"

namespace {

using flixel::FlxG;
using playtest::HeardPlayer;

// 30 ms behind the mix: a device buffer and a sound server's latency.
constexpr int kHeldFrames = 1440;
constexpr double kTrackRate = 44100;

class HeardClockTest : public playtest::PlayFixture {
protected:
    ~HeardClockTest() override {
        host.reset();
        FlxG::sound.useEngine(nullptr);
    }

    std::shared_ptr<PlayState> playOnNullDevice(int heldFrames) {
        FlxG::sound.useEngine(backend::audio::AudioEngine::onDevice(
            std::make_unique<backend::audio::NullAudioDevice>(backend::audio::kPreferredRate, heldFrames)));
        return play(Song::loadFromJson("test", "test"));
    }

    // What one run saw from the first player note to the last.
    struct Run {
        double worstLeadMs = 0;
        long framesChecked = 0;
    };

    // Plays until song play's clock passes `until` (ms), watching the clock against the heard music.
    Run playWatching(const std::shared_ptr<PlayState>& screen, HeardPlayer& player, double until) {
        const auto notes = playtest::playerNotesOf(PlayState::SONG);
        std::optional<double> heardStart;
        Run run;
        player.play([&] { return heardStart; },
                    [&] { return screen->endingSong || screen->paused || Conductor::songPosition > until; },
                    [&](double now) {
                        const auto& music = FlxG::sound.music;
                        if (screen->startingSong || !music || !music->playing()) return;
                        if (!heardStart && music->time > 0) heardStart = now - music->time / 1000;
                        if (Conductor::songPosition < notes.front().time ||
                            Conductor::songPosition > notes.back().time)
                            return;
                        run.worstLeadMs =
                            std::max(run.worstLeadMs, std::abs(Conductor::songPosition - music->time));
                        ++run.framesChecked;
                    });
        return run;
    }
};

double pressOffset(std::size_t note) {
    const double offsets[] = {-25, 0, 25};
    return offsets[note % 3];
}

TEST_F(HeardClockTest, TheClockIsOnTheHeardMusicFromTheFirstNoteToTheLastAndPressesOnItAreSick) {
    struct Case {
        int fps;
        int heldFrames;
    };
    for (const Case c : {Case{60, kHeldFrames}, Case{120, 0}, Case{144, kHeldFrames}}) {
        const auto screen = playOnNullDevice(c.heldFrames);
        const auto notes = playtest::playerNotesOf(PlayState::SONG);
        HeardPlayer player(*host, notes, {[&](long) { return 1.0 / c.fps; }, pressOffset, false});
        const Run run = playWatching(screen, player, notes.back().time + 500);
        SCOPED_TRACE(testing::Message() << c.fps << " fps, " << c.heldFrames << " frames held");
        EXPECT_GT(run.framesChecked, 1000);
        EXPECT_LE(run.worstLeadMs, 5);
        EXPECT_EQ(screen->songNotesMissed, 0);
        EXPECT_EQ(screen->songScore, 500 * static_cast<int>(notes.size())) << "every press sick";
        EXPECT_EQ(screen->driftResyncs, 0);
    }
}

TEST_F(HeardClockTest, LongFramesCauseNoResyncAndAResyncPutsTheVocalsOnTheInstrumentalsSample) {
    const auto screen = playOnNullDevice(kHeldFrames);
    const auto notes = playtest::playerNotesOf(PlayState::SONG);
    // Every fifth frame is long: 30, 40, 50 or 60 ms.
    HeardPlayer player(*host, notes,
                       {[](long i) { return i % 5 == 4 ? 0.03 + 0.01 * static_cast<double>(i / 5 % 4) : 1.0 / 120; }});
    const Run run = playWatching(screen, player, 20000);
    EXPECT_GT(run.framesChecked, 1000);
    EXPECT_LE(run.worstLeadMs, 5);
    EXPECT_EQ(screen->driftResyncs, 0) << "a long frame alone is no drift";
    EXPECT_EQ(screen->songNotesMissed, 0);

    // The clock jumps 120 ms ahead: the next step's check puts it and the vocals back on the instrumental.
    auto& music = *FlxG::sound.music;
    Conductor::songPosition += 120;
    HeardPlayer after(*host, notes, {});
    const double resyncAt = Conductor::songPosition;
    playWatching(screen, after, resyncAt + 300);
    EXPECT_EQ(screen->driftResyncs, 1);
    EXPECT_NEAR(Conductor::songPosition, music.time, 5.0);
    const double apartSamples = (music.time - screen->vocals->time) * kTrackRate / 1000;
    EXPECT_NEAR(apartSamples, 0, 0.01) << "vocals behind the instrumental by this many samples";
    EXPECT_TRUE(screen->vocals->playing());
}

}  // namespace
