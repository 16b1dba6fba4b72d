// A line of the bitmap font laid out at once (a free-play row, the title's intro lines), from a thousand to
// a hundred thousand letters, as a data file can hold: the fitted complexity should stay near O(N).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Alphabet.h"
#include "headless/HeadlessHost.h"
#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Assets.h"

namespace {

void registerDefaultLibrary() {
    const std::filesystem::path game = CORVANTA_GAME_DIR;
    auto manifest = lime::utils::AssetManifest::fromFile(game / "manifest" / "default.json");
    if (!manifest) {
        std::fprintf(stderr, "no default manifest in %s\n", game.c_str());
        std::exit(1);
    }
    lime::utils::Assets::registerLibrary("default", lime::utils::AssetLibrary::fromManifest(manifest));
}

void layOutLine(benchmark::State& state) {
    const std::string line(static_cast<std::size_t>(state.range(0)), 'a');
    for (auto _ : state) {
        Alphabet text(0, 0, line, true);
        benchmark::DoNotOptimize(text.members().size());
    }
    state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(layOutLine)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char** argv) {
    headless::HeadlessHost host(nullptr);
    registerDefaultLibrary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
