// Registers an asset library made from a manifest written in the test, over files in a test folder.
#pragma once

#include <filesystem>
#include <string>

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

}  // namespace testsupport
