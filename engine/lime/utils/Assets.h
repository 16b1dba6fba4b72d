// The table of asset libraries and the lookups by asset id ("L:assets/L/file" or "assets/file").
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lime/app/Future.h"
#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetType.h"

namespace lime::utils {

class Assets {
public:
    // Manifest path per library name, filled at start.
    static inline std::map<std::string, std::string> libraryPaths;
    // The registered libraries by name; register through registerLibrary so that mods reach them.
    static inline std::map<std::string, std::shared_ptr<AssetLibrary>> libraries;
    // Dispatched whenever the assets change (a library registered, a mod folder laid over them).
    static inline ChangeSignal onChange;

    // "L:rest" → (L, rest); an id without ":" → ("default", id).
    static std::pair<std::string, std::string> splitId(std::string_view id);

    // The registered library, or null. "" means the default library.
    static std::shared_ptr<AssetLibrary> getLibrary(std::string_view name);
    static bool hasLibrary(std::string_view name) { return getLibrary(name) != nullptr; }
    static void registerLibrary(const std::string& name, const std::shared_ptr<AssetLibrary>& library);

    // Completes with the library: at once when registered; otherwise once its manifest (from
    // libraryPaths) is read on a worker thread and the library registered. Fails with a message.
    static lime::app::Future<std::shared_ptr<AssetLibrary>> loadLibrary(const std::string& name);

    // False for an unregistered library ("week7"), never an error.
    static bool exists(std::string_view id, std::optional<AssetType> type = std::nullopt);
    // Raises an error naming the id and the type TEXT when the asset is missing.
    static std::string getText(std::string_view id);
    // Missing: one log line and nothing.
    static std::optional<std::vector<std::uint8_t>> getBytes(std::string_view id);
    static std::optional<std::filesystem::path> getPath(std::string_view id);
    // Every id of every library with a type that answers `type` (full ids, "L:..." for named libraries).
    static std::vector<std::string> list(std::optional<AssetType> type = std::nullopt);

    // The mod files by path relative to the game folder ("assets/shared/images/x.png"). Each listed path
    // is replaced for every library that lists it; an unlisted one joins the library whose folder holds it.
    static void setOverlay(std::map<std::string, OverlayFile> files);

    // Forgets every library, manifest path and mod file (tests start clean with this).
    static void reset();

private:
    static inline std::map<std::string, OverlayFile> overlayFiles_;
    static inline std::map<std::string, lime::app::Future<std::shared_ptr<AssetLibrary>>> pendingLoads_;

    static void distributeOverlay();
};

}  // namespace lime::utils
