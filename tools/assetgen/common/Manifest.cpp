/*
 * Builds one JSON manifest per library from the files found on disk. writeManifests goes through
 * the library names; for each, collectEntries walks the folder, assigns types and sorts by id, and
 * manifestJson turns the result into text. The files must therefore be complete before this runs,
 * since their sizes are recorded as found.
 */
#include "common/Manifest.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "common/Files.h"

namespace assetgen {

namespace {

// "default" is left out because it has no folder prefix of its own to match; libraryNames adds it
// at the end.
const std::vector<std::string> kNamedLibraries = {"songs", "shared", "tutorial", "week1", "week2",
                                                  "week3", "week4",  "week5",    "week6"};

std::string rootPathOf(const std::string& library) {
    return library == "default" ? "assets/" : "assets/" + library + "/";
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The chart fallback is asked for with an empty folder name.
void addChartFallback(std::vector<ManifestEntry>& entries) {
    // The function returns right after push_back, which may move the vector's storage and
    // invalidate this loop's iterators.
    for (const auto& entry : entries) {
        if (entry.path == "assets/data/tutorial.json") {
            ManifestEntry alias = entry;
            alias.id = "assets/data//tutorial.json";
            entries.push_back(alias);
            return;
        }
    }
}

}  // namespace

const std::vector<std::string>& libraryNames() {
    static const std::vector<std::string> names = [] {
        auto all = kNamedLibraries;
        all.push_back("default");
        return all;
    }();
    return names;
}

std::string libraryOfPath(const std::string& relativePath) {
    // The closing slash makes the whole folder name count: "assets/week1/a.png" belongs to week1,
    // but "assets/week10/a.png" falls through to default.
    for (const auto& library : kNamedLibraries)
        if (startsWith(relativePath, "assets/" + library + "/")) return library;
    return "default";
}

std::string assetTypeOfPath(const std::string& path) {
    if (endsWith(path, ".png")) return "IMAGE";
    if (endsWith(path, ".xml") || endsWith(path, ".txt") || endsWith(path, ".json")) return "TEXT";
    if (endsWith(path, ".ttf") || endsWith(path, ".otf")) return "FONT";
    // The folder decides for audio: "assets/shared/sounds/a.ogg" is SOUND, while an .ogg with no
    // sounds folder in its path is MUSIC.
    if (endsWith(path, ".ogg")) return path.find("/sounds/") != std::string::npos ? "SOUND" : "MUSIC";
    return "BINARY";
}

std::string assetIdOf(const std::string& library, const ManifestEntry& entry) {
    if (!entry.id.empty()) return entry.id;
    // For week1, "assets/week1/a.png" becomes "week1:assets/week1/a.png"; an explicit id is
    // returned above without a prefix.
    return library == "default" ? entry.path : library + ":" + entry.path;
}

std::vector<ManifestEntry> collectEntries(const std::filesystem::path& gameDir, const std::string& library) {
    std::vector<ManifestEntry> entries;
    auto root = libraryFolder(gameDir, library);
    if (std::filesystem::exists(root)) {
        for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
            if (!item.is_regular_file()) continue;
            auto relative = std::filesystem::relative(item.path(), gameDir).generic_string();
            // The default folder contains the other libraries' folders, so its walk meets their
            // files too and must drop them.
            if (libraryOfPath(relative) != library) continue;
            entries.push_back({"", relative, assetTypeOfPath(relative), item.file_size()});
        }
    }
    if (library == "default") addChartFallback(entries);
    // Directory order is unspecified, so sorting keeps the output repeatable. The alias was added
    // first and takes its place here, before the real path, because '/' sorts below 't'.
    std::sort(entries.begin(), entries.end(), [&](const ManifestEntry& a, const ManifestEntry& b) {
        return assetIdOf(library, a) < assetIdOf(library, b);
    });
    return entries;
}

std::string manifestJson(const std::string& library, const std::vector<ManifestEntry>& entries) {
    // The ordered variant writes keys in the order they are inserted.
    nlohmann::ordered_json assets = nlohmann::ordered_json::array();
    for (const auto& entry : entries) {
        nlohmann::ordered_json item;
        if (!entry.id.empty()) item["id"] = entry.id;
        item["path"] = entry.path;
        item["type"] = entry.type;
        item["size"] = entry.size;
        assets.push_back(std::move(item));
    }
    nlohmann::ordered_json manifest;
    manifest["name"] = library;
    manifest["rootPath"] = rootPathOf(library);
    manifest["assets"] = std::move(assets);
    return manifest.dump() + "\n";
}

void writeManifests(const std::filesystem::path& gameDir) {
    for (const auto& library : libraryNames()) {
        // A library without files still gets a folder, and a manifest with an empty assets list.
        std::filesystem::create_directories(libraryFolder(gameDir, library));
        writeTextFile(gameDir / "manifest" / (library + ".json"),
                      manifestJson(library, collectEntries(gameDir, library)));
    }
}

}  // namespace assetgen
