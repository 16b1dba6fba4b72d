// Registers an asset library made from a manifest written in the test, over files in a test folder.
#pragma once

#include <filesystem>
#include <string>

#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Assets.h"

namespace testsupport {

// `entries` is the JSON of the manifest's asset list without its brackets. The library's folder is
// "assets/" for "default" and "assets/<name>/" for any other.
inline void registerLibrary(const std::filesystem::path& game, const std::string& name,
                            const std::string& entries) {
    const std::string root = name == "default" ? "assets/" : "assets/" + name + "/";
    auto manifest = lime::utils::AssetManifest::parse(
        R"({"name":")" + name + R"(","rootPath":")" + root + R"(","assets":[)" + entries + "]}", game);
    lime::utils::Assets::registerLibrary(name, lime::utils::AssetLibrary::fromManifest(manifest));
}

// The game folder's default library once more, without the files whose path holds `part`, as a broken
// install would have it. True when the manifest could be read.
inline bool registerDefaultLibraryWithout(const std::filesystem::path& game, const std::string& part) {
    auto manifest = lime::utils::AssetManifest::fromFile(game / "manifest" / "default.json");
    if (!manifest) return false;
    std::erase_if(manifest->assets,
                  [&](const auto& entry) { return entry.path.find(part) != std::string::npos; });
    lime::utils::Assets::registerLibrary("default", lime::utils::AssetLibrary::fromManifest(manifest));
    return true;
}

}  // namespace testsupport
