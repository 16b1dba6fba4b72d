// Song play's own cost on the densest chart: the whole hard "milf" chart played headless by a player who
// hits every note, at 120 frames a second, scripted beats included. Prints the CPU time per frame of the
// play screen's update and draw (median, 99th percentile, worst) against the goal (median under 0.5 ms,
// no frame over 4 ms), the engine's whole frame beside it, and with --callgrind the instructions per
// frame of the play screen's update and draw over every frame of the song under callgrind.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../tests/play/ScriptedPlayer.h"
#include "GameFolder.h"
#include "Conductor.h"
#include "GameStatics.h"
#include "ManifestResources.h"
#include "Paths.h"
#include "PlayState.h"
#include "PlayerSettings.h"
#include "Song.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "headless/HeadlessHost.h"
#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Assets.h"
#include "openfl/text/Font.h"

using flixel::FlxG;

namespace {

// The goal for song play's CPU side (update and draw submission) per frame.
constexpr double kGoalMedianMs = 0.5;
constexpr double kGoalWorstMs = 4;
// Played on after the last note until the song ends (well before this), so its last beats count too.
constexpr double kAfterLastNoteMs = 60000;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

struct Costs {
    std::vector<double> frames;  // update + draw of the play screen, ms
    double current = 0;
    bool counting = false;
};

Costs costs;

// The play screen with its update and draw timed (and counted by callgrind while asked).
class TimedPlayState : public PlayState {
public:
    void update(double elapsed) override {
        measure([&] { PlayState::update(elapsed); });
    }
    void draw() override {
        measure([&] { PlayState::draw(); });
    }

private:
    template <class Fn>
    void measure(Fn&& fn) {
        if (costs.counting) CALLGRIND_TOGGLE_COLLECT;
        const double start = threadCpuMs();
        fn();
        costs.current += threadCpuMs() - start;
        if (costs.counting) CALLGRIND_TOGGLE_COLLECT;
    }
};


double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

// Runs the whole song; under callgrind every frame of it is counted, and the number of frames is written
// to `frameCountFile`.
int playSong(const char* frameCountFile) {
    const bool callgrindWindow = frameCountFile != nullptr;
    GameStatics::initialise();
    registerGameFolder();
    PlayState::storyWeek = 4;
    PlayState::storyDifficulty = 2;
    Paths::setCurrentLevel("week4");
    const haxe::Dynamic chart = Song::loadFromJson("milf-hard", "milf");
    PlayState::SONG = chart;

    // Draw lists are built without a renderer too; GL's own time is not song play's.
    headless::HeadlessHost host([] { return std::make_shared<TimedPlayState>(); });
    PlayerSettings::init();
    const auto screen = std::dynamic_pointer_cast<PlayState>(FlxG::state());

    std::vector<double> engine;
    playtest::ScriptedPlayer player(host, playtest::playerNotesOf(chart));
    player.play([&] {
        const bool playing = !screen->startingSong && !screen->endingSong;
        if (playing && costs.current > 0) {
            costs.frames.push_back(costs.current);
            engine.push_back(FlxG::game->lastUpdateMs() + FlxG::game->lastDrawListMs());
        }
        costs.current = 0;
        costs.counting = callgrindWindow && playing;
        return screen->endingSong;
    }, kAfterLastNoteMs);

    if (callgrindWindow) {
        std::ofstream(frameCountFile) << costs.frames.size() << "\n";
        return 0;
    }
    const double median = percentile(costs.frames, 0.5);
    const double worst = *std::max_element(costs.frames.begin(), costs.frames.end());
    const auto over = std::count_if(costs.frames.begin(), costs.frames.end(),
                                    [](double ms) { return ms > kGoalWorstMs; });
    std::printf("play_song: \"milf\" hard, %zu notes, %zu frames at 120 Hz, draw lists built, GL excluded\n",
                screen->builtNotes().size(), costs.frames.size());
    std::printf("  song play update + draw  median %.3f ms, p99 %.3f ms, worst %.3f ms per frame\n", median,
                percentile(costs.frames, 0.99), worst);
    std::printf("  target: median < %.1f ms and no frame over %.0f ms: %s (median %s, %td frames over)\n",
                kGoalMedianMs, kGoalWorstMs, median < kGoalMedianMs && over == 0 ? "met" : "NOT met",
                median < kGoalMedianMs ? "met" : "not met", over);
    std::printf("  whole engine frame       median %.3f ms, p99 %.3f ms (sounds, timers, tweens included)\n",
                percentile(engine, 0.5), percentile(engine, 0.99));
    std::printf("  score %d, combo %d, misses %g\n", screen->songScore, screen->combo,
                screen->songNotesMissed);
    return 0;
}

// Runs this program again under callgrind, counting only song play's update and draw, and reports the
// instructions per frame.
int measureUnderCallgrind(const char* self) {
    const auto temp = std::filesystem::temp_directory_path();
    const std::string stem = "play_song." + std::to_string(getpid());
    const std::string out = (temp / (stem + ".callgrind")).string();
    const std::string frameCount = (temp / (stem + ".frames")).string();
    const pid_t child = fork();
    if (child == 0) {
        const std::string outFile = "--callgrind-out-file=" + out;
        execlp("valgrind", "valgrind", "--tool=callgrind", "--collect-atstart=no", outFile.c_str(), self,
               "--callgrind-child", frameCount.c_str(), static_cast<char*>(nullptr));
        std::perror("valgrind");
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "callgrind run failed\n");
        return 1;
    }
    std::ifstream file(out);
    std::string line;
    long long instructions = -1;
    while (std::getline(file, line))
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
            instructions = std::atoll(line.c_str() + line.find(':') + 1);
    std::filesystem::remove(out);
    long long frames = 0;
    std::ifstream(frameCount) >> frames;
    std::filesystem::remove(frameCount);
    if (instructions < 0 || frames <= 0) {
        std::fprintf(stderr, "no totals in the callgrind output\n");
        return 1;
    }
    std::printf(
        "play_song under callgrind: %lld instructions per frame of song play's update + draw (%lld frames, "
        "the whole song)\n",
        instructions / frames, frames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--callgrind") return measureUnderCallgrind(argv[0]);
    if (mode == "--callgrind-child") return playSong(argc > 2 ? argv[2] : nullptr);
    return playSong(nullptr);
}
