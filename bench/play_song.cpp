// Song play's own cost on the densest chart: the hard "milf" chart played headless by a player who hits
// every note, at 120 frames a second. Prints the CPU time per frame of the play screen's update and
// draw (median and 99th percentile), the engine's whole frame beside it, and with --callgrind the
// instructions per frame of the play screen's update and draw under callgrind.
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

// Frames measured under callgrind, from the song's start.
constexpr int kCallgrindFrames = 600;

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

void registerGameFolder() {
    const std::filesystem::path game = CORVANTA_GAME_DIR;
    for (const char* name : ManifestResources::kLibraries) {
        auto manifest =
            lime::utils::AssetManifest::fromFile(game / "manifest" / (std::string(name) + ".json"));
        if (!manifest) {
            std::fprintf(stderr, "no manifest %s in %s\n", name, game.c_str());
            std::exit(1);
        }
        lime::utils::Assets::registerLibrary(name, lime::utils::AssetLibrary::fromManifest(manifest));
    }
    openfl::text::Font::registerFont("VCR OSD Mono", "assets/fonts/vcr.ttf");
    openfl::text::Font::registerFont("Nokia Cellphone FC Small", "assets/fonts/nokiafc22.ttf");
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

// Runs the song; under callgrind only the first frames of the song are counted.
int playSong(bool callgrindWindow) {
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
        if (callgrindWindow) {
            costs.counting = playing;
            return costs.frames.size() >= static_cast<std::size_t>(kCallgrindFrames);
        }
        return screen->endingSong;
    });

    if (callgrindWindow) return 0;
    std::printf("play_song: \"milf\" hard, %zu notes, %zu frames at 120 Hz, draw lists built, GL excluded\n",
                screen->builtNotes().size(), costs.frames.size());
    std::printf("  song play update + draw  median %.3f ms, p99 %.3f ms per frame (target: median < 1 ms)\n",
                percentile(costs.frames, 0.5), percentile(costs.frames, 0.99));
    std::printf("  whole engine frame       median %.3f ms, p99 %.3f ms (sounds, timers, tweens included)\n",
                percentile(engine, 0.5), percentile(engine, 0.99));
    std::printf("  score %d, combo %d, misses %g\n", screen->songScore, screen->combo,
                screen->songNotesMissed);
    return 0;
}

// Runs this program again under callgrind, counting only song play's update and draw, and reports the
// instructions per frame.
int measureUnderCallgrind(const char* self) {
    const std::string out =
        (std::filesystem::temp_directory_path() / ("play_song." + std::to_string(getpid()) + ".callgrind"))
            .string();
    const pid_t child = fork();
    if (child == 0) {
        const std::string outFile = "--callgrind-out-file=" + out;
        execlp("valgrind", "valgrind", "--tool=callgrind", "--collect-atstart=no", outFile.c_str(), self,
               "--callgrind-child", static_cast<char*>(nullptr));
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
    if (instructions < 0) {
        std::fprintf(stderr, "no totals in the callgrind output\n");
        return 1;
    }
    std::printf(
        "play_song under callgrind: %lld instructions per frame of song play's update + draw (%d frames)\n",
        instructions / kCallgrindFrames, kCallgrindFrames);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--callgrind") return measureUnderCallgrind(argv[0]);
    return playSong(mode == "--callgrind-child");
}
