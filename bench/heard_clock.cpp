// How far song play's clock is from the music the player hears: "test" played whole by a player who
// presses on the heard notes, on a null device holding the sound 30 ms back as a sound card and server
// would (at 60, 120 and 144 frames a second, and at 120 with 30-60 ms frames mixed in), and with
// --pulse through the sound server in real time. Prints, from the first note to the last, the lead of
// the song clock over the heard instrumental (mean and worst), the drift resyncs, and how far the
// vocals are from the instrumental in samples.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "../tests/play/HeardPlayer.h"
#include "GameFolder.h"
#include "Conductor.h"
#include "GameStatics.h"
#include "ManifestResources.h"
#include "Paths.h"
#include "PlayState.h"
#include "PlayerSettings.h"
#include "Song.h"
#include "backend/audio/AudioEngine.h"
#include "backend/audio/AudioFormat.h"
#include "backend/audio/NullAudioDevice.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "headless/HeadlessHost.h"
#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Assets.h"
#include "openfl/text/Font.h"

using flixel::FlxG;

namespace {

constexpr int kHeldFrames = 1440;  // 30 ms
constexpr double kTrackRate = 44100;


struct Figures {
    double leadSum = 0;
    double worstLead = 0;
    long frames = 0;
    double worstApartSamples = 0;
};

void playOnce(const char* label, std::shared_ptr<backend::audio::AudioEngine> engine,
              std::function<double(long)> frameLength, bool realTime) {
    FlxG::sound.useEngine(std::move(engine));
    Paths::setCurrentLevel("week1");
    const haxe::Dynamic chart = Song::loadFromJson("test", "test");
    PlayState::SONG = chart;
    headless::HeadlessHost host([] { return std::static_pointer_cast<flixel::FlxState>(std::make_shared<PlayState>()); });
    PlayerSettings::init();
    const auto screen = std::dynamic_pointer_cast<PlayState>(FlxG::state());
    const auto notes = playtest::playerNotesOf(chart);

    playtest::HeardPlayer player(host, notes, {std::move(frameLength), nullptr, realTime});
    std::optional<double> heardStart;
    Figures figures;
    player.play([&] { return heardStart; },
                [&] { return screen->endingSong || Conductor::songPosition > notes.back().time + 200; },
                [&](double now) {
                    const auto& music = FlxG::sound.music;
                    if (screen->startingSong || !music || !music->playing()) return;
                    if (!heardStart && music->time > 0) heardStart = now - music->time / 1000;
                    if (Conductor::songPosition < notes.front().time || Conductor::songPosition > notes.back().time)
                        return;
                    const double lead = Conductor::songPosition - music->time;
                    figures.leadSum += lead;
                    figures.worstLead = std::max(figures.worstLead, std::abs(lead));
                    ++figures.frames;
                    const double apart = std::abs(music->time - screen->vocals->time) * kTrackRate / 1000;
                    figures.worstApartSamples = std::max(figures.worstApartSamples, apart);
                });
    std::printf("  %-34s lead mean %+6.2f ms, worst %5.2f ms; drift resyncs %d; vocals off by at most %.1f samples"
                " (%ld frames, score %d of %zu)\n",
                label, figures.frames ? figures.leadSum / static_cast<double>(figures.frames) : 0.0,
                figures.worstLead, screen->driftResyncs, figures.worstApartSamples, figures.frames, screen->songScore,
                notes.size() * 500);
    FlxG::sound.useEngine(nullptr);
}

std::shared_ptr<backend::audio::AudioEngine> heldBackDevice() {
    return backend::audio::AudioEngine::onDevice(
        std::make_unique<backend::audio::NullAudioDevice>(backend::audio::kPreferredRate, kHeldFrames));
}

}  // namespace

int main(int argc, char** argv) {
    const bool pulse = argc > 1 && std::string(argv[1]) == "--pulse";
    GameStatics::initialise();
    registerGameFolder();
    std::printf("heard_clock: \"test\" played whole, presses on the heard notes; song clock against the heard "
                "instrumental from the first note to the last\n");
    if (pulse) {
        playOnce("sound server or card, 120 fps, real time", backend::audio::AudioEngine::withSoundCard(),
                 [](long) { return 1.0 / 120; }, true);
        return 0;
    }
    for (const int fps : {60, 120, 144}) {
        const std::string label = "null device held 30 ms, " + std::to_string(fps) + " fps";
        playOnce(label.c_str(), heldBackDevice(), [fps](long) { return 1.0 / fps; }, false);
    }
    playOnce("null device held 30 ms, 120 fps + 30-60 ms frames", heldBackDevice(),
             [](long i) { return i % 5 == 4 ? 0.03 + 0.01 * static_cast<double>(i / 5 % 4) : 1.0 / 120; }, false);
    return 0;
}
