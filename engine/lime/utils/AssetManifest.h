// A library's manifest: its name, its folder and the assets it lists, read from and written to JSON.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lime/app/Future.h"
#include "lime/utils/AssetType.h"

namespace lime::utils {

class AssetManifest {
public:
    struct Entry {
        std::string id;    // empty unless the entry answers an id other than its own path
        std::string path;  // relative to the base folder, forward slashes, under rootPath
        AssetType type = AssetType::BINARY;
        std::uint64_t size = 0;
    };

    std::string name;      // "default" for the default library
    std::string rootPath;  // the library's folder relative to the base folder, e.g. "assets/shared/"
    std::vector<Entry> assets;
    // The folder paths are relative to: the one that holds the manifest folder (the game folder).
    std::filesystem::path basePath;

    // Reads a manifest. Entries whose path is unsafe or outside rootPath, or whose type is unknown, are
    // dropped with a log line. Raises haxe::JsonError for text that is no JSON and std::runtime_error for
    // JSON that is no manifest.
    static std::shared_ptr<AssetManifest> parse(std::string_view text, std::filesystem::path basePath);

    // Reads `path` on a worker thread. Completes with the manifest, with null when the file is no manifest
    // (logged), and fails when the file cannot be read. The base folder is the parent of `rootPath`
    // (the manifest's folder; the folder of `path` when empty).
    static lime::app::Future<std::shared_ptr<AssetManifest>> loadFromFile(const std::string& path,
                                                                          const std::string& rootPath = "");

    // The same, at once; null when the file cannot be read or is no manifest (logged).
    static std::shared_ptr<AssetManifest> fromFile(const std::filesystem::path& path);

    // The id an entry answers: its own id, else "<name>:<path>", or just the path for the default library.
    std::string idOf(const Entry& entry) const;

    // Compact JSON on one line, entries sorted by id, followed by a line feed.
    std::string serialize() const;
};

}  // namespace lime::utils
