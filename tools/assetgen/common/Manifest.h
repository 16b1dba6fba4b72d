// The ten library manifests, written from the files that are on disk in the game folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

// The libraries in the order the game registers them.
const std::vector<std::string>& libraryNames();

struct ManifestEntry {
    std::string id;    // empty unless the entry answers an id other than its own path
    std::string path;  // relative to the game folder, forward slashes
    std::string type;  // IMAGE, TEXT, SOUND, MUSIC, FONT or BINARY
    std::uintmax_t size = 0;
};

// Which library a file belongs to, from its path relative to the game folder ("assets/...").
std::string libraryOfPath(const std::string& relativePath);
std::string assetTypeOfPath(const std::string& relativePath);
std::string assetIdOf(const std::string& library, const ManifestEntry& entry);

// Every entry of one library, sorted by id.
std::vector<ManifestEntry> collectEntries(const std::filesystem::path& gameDir, const std::string& library);
std::string manifestJson(const std::string& library, const std::vector<ManifestEntry>& entries);
void writeManifests(const std::filesystem::path& gameDir);

}  // namespace assetgen
