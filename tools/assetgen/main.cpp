// The placeholder asset generator: writes the game folder's assets, manifests and mod folder.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "audio/Audio.h"
#include "common/Manifest.h"
#include "common/ThreadPool.h"
#include "text/TextData.h"
#include "visual/ContactSheet.h"
#include "visual/VisualSet.h"

namespace {

struct Options {
    std::optional<std::filesystem::path> out;
    std::optional<std::filesystem::path> from;
    std::optional<std::filesystem::path> contactSheets;
};

void printUsage() {
    std::fprintf(stderr,
                 "usage: assetgen --out <game folder>\n"
                 "       assetgen --contact-sheets <folder> --from <game folder>\n"
                 "       assetgen --out <game folder> --contact-sheets <folder>\n");
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view flag = argv[i];
        // Every flag takes a value, so a lone "--out" at the end is rejected, as is any single
        // argument.
        if (i + 1 >= argc) return std::nullopt;
        std::filesystem::path value = argv[++i];
        if (flag == "--out")
            options.out = value;
        else if (flag == "--from")
            options.from = value;
        else if (flag == "--contact-sheets")
            options.contactSheets = value;
        else
            return std::nullopt;
    }
    if (!options.out && !options.contactSheets) return std::nullopt;
    // Contact sheets need a folder to read: --from, or else the one --out has just filled.
    if (options.contactSheets && !options.from && !options.out) return std::nullopt;
    return options;
}

// Everything generated lives in these three folders; the executable beside them stays.
void clearGeneratedFolders(const std::filesystem::path& gameDir) {
    for (const char* folder : {"assets", "manifest", "mods"}) std::filesystem::remove_all(gameDir / folder);
}

void generateGameFolder(const std::filesystem::path& gameDir, assetgen::ThreadPool& pool) {
    // Clearing comes first, so files from an earlier run can't linger and end up in the new
    // manifests.
    clearGeneratedFolders(gameDir);
    assetgen::text::writeTextData(gameDir);
    assetgen::text::writeIntroModText(gameDir);
    assetgen::visual::generateVisualSet(gameDir, pool);
    assetgen::audio::generateAll(gameDir, pool);
    // The manifests list what is on disk, so all pool jobs must be finished. If one failed, wait()
    // throws and no manifest is written.
    pool.wait();
    assetgen::writeManifests(gameDir);
}

}  // namespace

int main(int argc, char** argv) {
    auto options = parseOptions(argc, argv);
    if (!options) {
        printUsage();
        // Exit code 2 means bad arguments; 1 means that the work itself failed.
        return 2;
    }
    try {
        // Declared inside the try block, so on an error its destructor finishes queued jobs and
        // joins the threads before the message is printed.
        assetgen::ThreadPool pool;
        // Generation runs before the sheets, so one command can do both; --from still takes
        // precedence as the sheets' source.
        if (options->out) generateGameFolder(*options->out, pool);
        if (options->contactSheets)
            assetgen::visual::writeContactSheets(options->from ? *options->from : *options->out,
                                                 *options->contactSheets, pool);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "assetgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
