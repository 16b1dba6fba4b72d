/*
 * Builds a table from asset path to mod file and installs it over the asset libraries. init()
 * resolves the mods root, checks each requested folder with modFolder(), and lets scanModFolder()
 * add its files in the given order, so a later mod replaces an earlier one's entry for the same
 * path. A bad root, folder or file is logged and skipped; the new table is installed even when it
 * is empty.
 */
#include "polymod/Polymod.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "dynamic/Json.h"
#include "haxe/Log.h"
#include "lime/utils/Assets.h"
#include "lime/utils/SafePath.h"
#include "openfl/utils/Assets.h"

namespace polymod {

namespace fs = std::filesystem;
using lime::utils::OverlayFile;
using lime::utils::SafePath;

namespace {

using Overlay = std::map<std::string, OverlayFile>;

void logMetadata(const std::string& dir, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    try {
        const haxe::Dynamic meta = haxe::Json::parse(text.str());
        TRACE("mod " + haxe::Log::sanitize(dir) + ": " + haxe::Log::sanitize(meta["name"].toString()) + " " +
              haxe::Log::sanitize(meta["version"].toString()) + ": " +
              haxe::Log::sanitize(meta["description"].toString()));
    } catch (const std::exception& error) {
        TRACE("mod " + haxe::Log::sanitize(dir) + ": unreadable " + std::string(Polymod::kMetadataFile) +
              ": " + error.what());
    }
}

// Adds every file of one mod folder, refusing anything that leads outside it.
void scanModFolder(const std::string& dir, const fs::path& folder, Overlay& overlay) {
    std::error_code failed;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied, failed);
    for (; !failed && walk != fs::recursive_directory_iterator(); walk.increment(failed)) {
        // A link to a directory counts as a directory here, and the walk does not enter it because
        // following links is not asked for.
        if (walk->is_directory(failed)) continue;
        const std::string relative = walk->path().lexically_relative(folder).generic_string();
        // Matches at the top of the mod folder only; a deeper images/meta.json is treated like any
        // other file.
        if (relative == Polymod::kMetadataFile) {
            logMetadata(dir, walk->path());
            continue;
        }
        if (!SafePath::resolveInside(folder, relative)) {
            TRACE("mod " + haxe::Log::sanitize(dir) + ": refused " + haxe::Log::sanitize(relative));
            continue;
        }
        const std::string assetPath = "assets/" + relative;
        overlay[assetPath] = {folder, relative, lime::utils::assetTypeOfPath(assetPath)};
    }
    // An error ends the walk, but the files found before it stay in the overlay.
    if (failed) TRACE("mod " + haxe::Log::sanitize(dir) + ": " + failed.message());
}

// The mod folder itself, when it is a plain name inside the mods root (links included).
std::optional<fs::path> modFolder(const fs::path& root, const std::string& dir) {
    // Refuses nested names such as a/b, and ".", which names the root itself.
    if (!SafePath::isSafeRelative(dir) || dir.find('/') != std::string::npos || dir == ".")
        return std::nullopt;
    std::error_code failed;
    const fs::path folder = fs::canonical(root / dir, failed);
    if (failed || !fs::is_directory(folder, failed)) return std::nullopt;
    // Both paths are canonical, so a link whose target lies outside the root has another parent
    // and is refused, while a link to a sibling folder passes.
    if (folder.parent_path() != root) return std::nullopt;
    return folder;
}

}  // namespace

void Polymod::init(const PolymodParams& params) {
    Overlay overlay;
    std::error_code failed;
    const fs::path root = fs::canonical(params.modRoot, failed);
    if (failed || !fs::is_directory(root, failed)) {
        TRACE("no mods folder " + haxe::Log::sanitize(params.modRoot));
    } else {
        for (const auto& dir : params.dirs) {
            const auto folder = modFolder(root, dir);
            if (!folder) {
                TRACE("no mod folder " + haxe::Log::sanitize(dir) + " in " +
                      haxe::Log::sanitize(params.modRoot));
                continue;
            }
            scanModFolder(dir, *folder, overlay);
        }
    }
    // Cached images and sounds may come from files the new overlay replaces, so they are dropped
    // and read again on the next request.
    openfl::utils::Assets::cache.clear();
    lime::utils::Assets::setOverlay(std::move(overlay));
}

}  // namespace polymod
