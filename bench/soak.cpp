// Memory over an evening of play: every song the free-play list offers (20), twice over, through the game's
// own screens with offscreen GL: title, main menu, free play, the song chosen with the arrow keys, song play
// hitting every note, back to the main menu. Prints the RSS at the title and at each song's end with the
// texture bytes alive on the GPU and the audio bytes the sound cache holds, checks the targets (a song's
// end in the second pass at most 5 % above its end in the first; in song play RSS at most 1.3 x (textures
// + audio) + 50 MB) and exits 1 when one fails.
//
//   bench_soak [--songs N] [--passes P] [--mappings]
//     N first songs of the list, P passes (all 20 and 2 by default); --mappings adds the RSS of the
//     largest mappings (the heap, anonymous memory, each library) at each song's end.
#include <SDL2/SDL_keycode.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "../tests/play/ScriptedPlayer.h"
#include "ApplicationMain.h"
#include "FreeplayState.h"
#include "GameStatics.h"
#include "GameFolder.h"
#include "MainMenuState.h"
#include "ManifestResources.h"
#include "PlayState.h"
#include "TitleState.h"
#include "backend/Renderer.h"
#include "backend/VideoDevice.h"
#include "flixel/FlxG.h"
#include "headless/HeadlessHost.h"
#include "openfl/utils/Assets.h"

using flixel::FlxG;

namespace {

constexpr double kMenuFrame = 1.0 / 30;      // menus and waits draw 30 frames a second
constexpr double kLongestPlayFrameMs = 1000.0 / 30;
constexpr double kGrowthAllowed = 0.05;
constexpr double kBoundFactor = 1.3;
constexpr double kBoundSlackMb = 50;
constexpr double kMb = 1024.0 * 1024.0;

struct Memory {
    double rssMb = 0;
    double textureMb = 0;
    double audioEncodedMb = 0;
    double audioDecodedMb = 0;
    double heapInUseMb = 0;  // what malloc has handed out
    double driverCodeMb = 0;
    double boundMb() const { return kBoundFactor * (textureMb + audioEncodedMb + audioDecodedMb) + kBoundSlackMb; }
};

double rssMb() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMb;
}

// What each mapping (a file, the heap, anonymous memory) keeps resident, MB (from /proc/self/smaps).
std::map<std::string, double> residentByMapping() {
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, double> rss;
    std::string line, name = "?";
    while (std::getline(smaps, line)) {
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16) {
            std::istringstream fields(line);
            std::string range, perms, offset, device, inode;
            fields >> range >> perms >> offset >> device >> inode;
            name.clear();
            std::getline(fields >> std::ws, name);
            if (name.empty()) name = "[anonymous]";
        } else if (line.rfind("Rss:", 0) == 0) {
            rss[name] += std::atof(line.c_str() + 4) / 1024;
        }
    }
    return rss;
}

// The GL driver's own code resident: the software rasteriser and the compiler it generates its
// shaders with (llvmpipe); none of it is the game's.
double driverCodeMb() {
    double total = 0;
    for (const auto& [mapped, mb] : residentByMapping())
        if (mapped.find("libLLVM") != std::string::npos || mapped.find("_dri.so") != std::string::npos ||
            mapped.find("libgallium") != std::string::npos)
            total += mb;
    return total;
}

// RSS by what is mapped (a library's file, the heap, anonymous memory), largest first.
void printMappings() {
    std::string line;
    std::ifstream status("/proc/self/status");
    while (std::getline(status, line))
        if (line.rfind("Rss", 0) == 0 || line.rfind("VmRSS", 0) == 0) std::printf("      %s\n", line.c_str());
    std::vector<std::pair<double, std::string>> largest;
    for (const auto& [mapped, mb] : residentByMapping()) largest.emplace_back(mb, mapped);
    std::sort(largest.rbegin(), largest.rend());
    for (std::size_t i = 0; i < largest.size() && i < 10; ++i)
        std::printf("      %7.1f MB  %s\n", largest[i].first, largest[i].second.c_str());
}

class Soak {
public:
    explicit Soak(headless::HeadlessHost& host) : host_(host) {}

    Memory memory() const {
        Memory now;
        now.rssMb = rssMb();
        if (auto* renderer = host_.app().video().renderer())
            now.textureMb = static_cast<double>(renderer->textureBytes()) / kMb;
        const auto sounds = openfl::utils::Assets::cache.soundBytes();
        now.audioEncodedMb = static_cast<double>(sounds.encoded) / kMb;
        now.audioDecodedMb = static_cast<double>(sounds.decoded) / kMb;
        const struct mallinfo2 heap = mallinfo2();
        now.heapInUseMb = static_cast<double>(heap.uordblks + heap.hblkhd) / kMb;
        now.driverCodeMb = driverCodeMb();
        return now;
    }

    void wait(double seconds) {
        for (double waited = 0; waited < seconds - 1e-9; waited += kMenuFrame) host_.step(kMenuFrame);
    }
    bool waitFor(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0; waited < seconds; waited += kMenuFrame) {
            if (condition()) return true;
            host_.step(kMenuFrame);
        }
        return condition();
    }
    void tap(int keycode) {
        host_.keyDown(keycode);
        host_.step(kMenuFrame);
        host_.keyUp(keycode);
        host_.step(kMenuFrame);
    }

    template <class State>
    static std::shared_ptr<State> screen() {
        return std::dynamic_pointer_cast<State>(FlxG::state());
    }

    // Title intro skipped, the title confirmed, the main menu reached.
    bool throughTheTitle() {
        if (!waitFor([] { return screen<TitleState>() != nullptr; }, 5)) return false;
        wait(2);
        tap(SDLK_RETURN);
        wait(3);
        titleMemory = memory();
        tap(SDLK_RETURN);
        return waitFor([] { return screen<MainMenuState>() != nullptr; }, 5);
    }

    // From the main menu: free play (as the game over screen opens it), the row chosen, played through.
    bool playRow(int row, std::string& name, Memory& atEnd) {
        FlxG::switchState(std::make_shared<FreeplayState>());
        if (!waitFor([] { return screen<FreeplayState>() != nullptr; }, 5)) return false;
        const auto list = screen<FreeplayState>();
        // Right after a song the list misses the first press for a moment; a player waits that long too.
        wait(4);
        for (int i = 0; i < row; ++i) tap(SDLK_DOWN);
        if (list->curSelected != row) {
            std::fprintf(stderr, "soak: the list shows row %d, not %d\n", list->curSelected, row);
            return false;
        }
        name = list->songs[static_cast<std::size_t>(row)].songName;
        tap(SDLK_RETURN);
        if (!waitFor([] { return screen<PlayState>() != nullptr; }, 10)) return false;
        const auto play = screen<PlayState>();
        playtest::ScriptedPlayer player(host_, playtest::playerNotesOf(PlayState::SONG));
        player.play([&] { return play->endingSong; }, 60000, kLongestPlayFrameMs);
        if (!play->endingSong) return false;
        atEnd = memory();
        if (mappings) printMappings();
        // The song ends with the last press: any key still held is let go.
        for (const int key : playtest::ScriptedPlayer::kKeys) host_.keyUp(key);
        missed += static_cast<int>(play->songNotesMissed);
        return waitFor([] { return screen<MainMenuState>() != nullptr; }, 10);
    }

    int songCount() {
        FlxG::switchState(std::make_shared<FreeplayState>());
        waitFor([] { return screen<FreeplayState>() != nullptr; }, 5);
        const int count = static_cast<int>(screen<FreeplayState>()->songs.size());
        FlxG::switchState(std::make_shared<MainMenuState>());
        waitFor([] { return screen<MainMenuState>() != nullptr; }, 5);
        return count;
    }

    Memory titleMemory;
    int missed = 0;
    bool mappings = false;

private:
    headless::HeadlessHost& host_;
};

void printRow(int pass, const std::string& name, const Memory& m) {
    std::printf("  pass %d  %-18s RSS %6.1f MB  textures %6.1f MB  audio %4.1f MB encoded + %4.1f MB decoded"
                "  bound %6.1f MB%s  (GL driver's code %4.1f MB, heap in use %6.1f MB)\n",
                pass, name.c_str(), m.rssMb, m.textureMb, m.audioEncodedMb, m.audioDecodedMb, m.boundMb(),
                m.rssMb <= m.boundMb() ? "" : " OVER", m.driverCodeMb, m.heapInUseMb);
}

void printCommandLine(int argc, char** argv) {
    std::printf("command:");
    for (int i = 0; i < argc; ++i) std::printf(" %s", argv[i]);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    int songs = 0, passes = 2;
    bool mappings = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--songs") == 0) songs = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--passes") == 0) passes = std::max(1, std::atoi(argv[i + 1]));
    }
    for (int i = 1; i < argc; ++i) mappings = mappings || std::strcmp(argv[i], "--mappings") == 0;
    printCommandLine(argc, argv);
    // The game runs from its folder: the mods folder is found there.
    std::filesystem::current_path(CORVANTA_GAME_DIR);
    GameStatics::initialise();
    headless::HostOptions options;
    options.wantGL = true;
    headless::HeadlessHost host(options);
    if (!host.hasGL()) {
        std::fprintf(stderr, "soak: no offscreen GL on this machine\n");
        return 2;
    }
    ManifestResources::init(haxe::Dynamic());
    registerGameFolder();
    ApplicationMain::start(*host.app().stage());

    Soak soak(host);
    soak.mappings = mappings;
    if (!soak.throughTheTitle()) {
        std::fprintf(stderr, "soak: the main menu never came\n");
        return 2;
    }
    const int offered = soak.songCount();
    if (songs <= 0 || songs > offered) songs = offered;
    std::printf("soak: %d of the %d songs free play offers, %d passes, offscreen GL, every note hit\n", songs,
                offered, passes);
    std::printf("  title screen  RSS %.1f MB  textures %.1f MB  (heap in use %.1f MB)\n", soak.titleMemory.rssMb,
                soak.titleMemory.textureMb, soak.titleMemory.heapInUseMb);

    std::vector<std::vector<Memory>> ends(static_cast<std::size_t>(passes));
    std::vector<std::string> names(static_cast<std::size_t>(songs));
    for (int pass = 0; pass < passes; ++pass) {
        for (int row = 0; row < songs; ++row) {
            Memory end;
            if (!soak.playRow(row, names[static_cast<std::size_t>(row)], end)) {
                std::fprintf(stderr, "soak: row %d (pass %d) was not played through\n", row, pass + 1);
                return 2;
            }
            ends[static_cast<std::size_t>(pass)].push_back(end);
            printRow(pass + 1, names[static_cast<std::size_t>(row)], end);
            std::fflush(stdout);
        }
    }

    double worstOverBound = -1e9, worstOverWithoutDriver = -1e9;
    for (const auto& pass : ends)
        for (const Memory& m : pass) {
            worstOverBound = std::max(worstOverBound, m.rssMb - m.boundMb());
            worstOverWithoutDriver = std::max(worstOverWithoutDriver, m.rssMb - m.driverCodeMb - m.boundMb());
        }
    double worstGrowth = 0;
    for (std::size_t pass = 1; pass < ends.size(); ++pass)
        for (std::size_t row = 0; row < ends[pass].size(); ++row) {
            const double growth = ends[pass][row].rssMb / ends[0][row].rssMb - 1;
            worstGrowth = std::max(worstGrowth, growth);
        }
    const bool boundMet = worstOverBound <= 0;
    const bool growthMet = worstGrowth <= kGrowthAllowed;
    const double lastOfFirst = ends[0].back().rssMb;
    std::printf("  notes missed over the run: %d\n", soak.missed);
    if (passes > 1)
        std::printf("  target: each song's end in later passes at most %.0f %% above its end in pass 1: %s "
                    "(worst %+.1f %%; end of pass 1 %.1f MB, end of the last pass %.1f MB)\n",
                    kGrowthAllowed * 100, growthMet ? "met" : "NOT met", worstGrowth * 100, lastOfFirst,
                    ends.back().back().rssMb);
    std::printf("  target: in song play RSS <= %.1f x (textures + audio) + %.0f MB: %s (RSS minus the bound: "
                "worst %+.1f MB)\n",
                kBoundFactor, kBoundSlackMb, boundMet ? "met" : "NOT met", worstOverBound);
    std::printf("  (RSS less the GL driver's resident code, against the same bound: worst %+.1f MB)\n",
                worstOverWithoutDriver);
    return growthMet && boundMet ? 0 : 1;
}
