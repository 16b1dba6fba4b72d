// One asset library: the files its manifest lists (and the mod files laid over them), served by id.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lime/app/Future.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/AssetType.h"

namespace lime::utils {

// Listeners told that the assets changed (a mod folder was laid over them). Main thread only.
class ChangeSignal {
public:
    void add(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void dispatch() const {
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener();
    }

private:
    std::vector<std::function<void()>> listeners_;
};

// A file a mod folder supplies: `relative` inside the mod folder `folder`.
struct OverlayFile {
    std::filesystem::path folder;
    std::string relative;
    AssetType type = AssetType::BINARY;
};

// The mod files one library takes, by path relative to the game folder ("assets/data/introText.txt").
using LibraryOverlay = std::map<std::string, OverlayFile, std::less<>>;

class AssetLibrary : public std::enable_shared_from_this<AssetLibrary> {
public:
    // Null when there is no manifest.
    static std::shared_ptr<AssetLibrary> fromManifest(const std::shared_ptr<AssetManifest>& manifest);

    const std::string& name() const { return name_; }
    const std::string& rootPath() const { return rootPath_; }
    const std::filesystem::path& basePath() const { return basePath_; }

    // Ids here are the library's own: the part after "<name>:" ("assets/shared/images/sick.png").
    // An id answers when the library lists it (or a mod adds it) with a type that answers `type`, and its
    // file is there, inside the library folder (or the mod folder). Asked anew every time.
    bool exists(std::string_view id, std::optional<AssetType> type = std::nullopt) const;
    std::optional<AssetType> typeOf(std::string_view id) const;
    // The file that serves the id, links resolved, or nothing when the asset is missing.
    std::optional<std::filesystem::path> getPath(std::string_view id) const;
    std::optional<std::vector<std::uint8_t>> getBytes(std::string_view id) const;
    // The whole text, a leading byte-order mark dropped.
    std::optional<std::string> getText(std::string_view id) const;

    // Every id with a type that answers `type`, sorted.
    std::vector<std::string> list(std::optional<AssetType> type = std::nullopt) const;
    // The assets listed plus those a mod adds.
    int assetCount() const;
    // The listed files' byte count.
    std::uint64_t bytesTotal() const { return bytesTotal_; }

    // The library is loaded once its manifest is read: already complete. Data is read on first use.
    lime::app::Future<std::shared_ptr<AssetLibrary>> load();

    // Whether some entry's file is `path` (relative to the base folder).
    bool listsPath(std::string_view path) const { return listedPaths_.contains(path); }

    void setOverlay(LibraryOverlay overlay);
    const LibraryOverlay& overlay() const { return overlay_; }

    ChangeSignal onChange;

private:
    struct Listed {
        std::string path;
        AssetType type;
    };

    std::string name_;
    std::string rootPath_;
    std::filesystem::path basePath_;
    std::map<std::string, Listed, std::less<>> listed_;
    std::set<std::string, std::less<>> listedPaths_;
    LibraryOverlay overlay_;
    std::uint64_t bytesTotal_ = 0;

    struct Source {
        std::filesystem::path folder;
        std::string relative;
        AssetType type;
    };
    std::optional<Source> sourceOf(std::string_view id) const;
    // The source's file, links followed and kept inside its folder.
    std::optional<std::filesystem::path> resolve(const Source& source) const;

    // Each folder the library serves from, made canonical once (again after the overlay changes);
    // lookups come from the worker pool too.
    mutable std::mutex canonicalLock_;
    mutable std::map<std::filesystem::path, std::filesystem::path> canonicalFolders_;
};

}  // namespace lime::utils
