/*
 * Serves a library's assets by id, from the files its manifest lists or the mod files laid over
 * them. sourceOf() picks the folder and the relative path, resolve() turns them into a real path,
 * and the reading methods build on both. The lock guards only the cache of canonical folders; the
 * overlay is read without it, so setOverlay() must not overlap a lookup on another thread.
 */
#include "lime/utils/AssetLibrary.h"

#include <fstream>
#include <iterator>

#include "lime/utils/SafePath.h"

namespace lime::utils {

namespace fs = std::filesystem;

std::shared_ptr<AssetLibrary> AssetLibrary::fromManifest(const std::shared_ptr<AssetManifest>& manifest) {
    if (!manifest) return nullptr;
    auto library = std::make_shared<AssetLibrary>();
    library->name_ = manifest->name;
    library->rootPath_ = manifest->rootPath;
    library->basePath_ = manifest->basePath;
    const std::string prefix = manifest->name + ":";
    for (const auto& entry : manifest->assets) {
        std::string id = manifest->idOf(entry);
        // In a library named "shared", the id "shared:assets/a.png" is stored as "assets/a.png";
        // an id without the prefix stays whole. When two entries share an id the later one is
        // served, though both count in bytesTotal_.
        if (id.compare(0, prefix.size(), prefix) == 0) id.erase(0, prefix.size());
        library->listed_[id] = {entry.path, entry.type};
        library->listedPaths_.insert(entry.path);
        library->bytesTotal_ += entry.size;
    }
    return library;
}

// The overlay is keyed by file path, not by id, so a listed asset is looked up there by its path
// and keeps the manifest's type. An id that is not listed is tried as an overlay path itself.
std::optional<AssetLibrary::Source> AssetLibrary::sourceOf(std::string_view id) const {
    const auto listed = listed_.find(id);
    if (listed != listed_.end()) {
        const auto modded = overlay_.find(listed->second.path);
        if (modded != overlay_.end())
            return Source{modded->second.folder, modded->second.relative, listed->second.type};
        // The file must stay inside the library's own folder, links included.
        std::string inside = listed->second.path.substr(rootPath_.size());
        // With the root "assets/shared", the path "assets/shared/images/a.png" leaves
        // "/images/a.png"; the slash goes so the rest is a relative path. Cutting by length relies
        // on parse() having refused paths outside the root.
        if (!inside.empty() && inside.front() == '/') inside.erase(0, 1);
        return Source{basePath_ / rootPath_, inside, listed->second.type};
    }
    const auto added = overlay_.find(id);
    if (added != overlay_.end())
        return Source{added->second.folder, added->second.relative, added->second.type};
    return std::nullopt;
}

std::optional<AssetType> AssetLibrary::typeOf(std::string_view id) const {
    const auto source = sourceOf(id);
    if (!source) return std::nullopt;
    return source->type;
}

std::optional<fs::path> AssetLibrary::resolve(const Source& source) const {
    std::optional<fs::path> realFolder;
    {
        // Held only around the map, not during the disk work below. Two threads may therefore work
        // out the same folder; emplace then keeps the first result.
        const std::lock_guard<std::mutex> hold(canonicalLock_);
        const auto known = canonicalFolders_.find(source.folder);
        if (known != canonicalFolders_.end()) realFolder = known->second;
    }
    if (!realFolder) {
        // A folder missing now is asked for again next time: it may be made later.
        realFolder = SafePath::canonicalRoot(source.folder);
        if (!realFolder) return std::nullopt;
        const std::lock_guard<std::mutex> hold(canonicalLock_);
        canonicalFolders_.emplace(source.folder, *realFolder);
    }
    return SafePath::resolveUnderCanonical(*realFolder, source.relative);
}

std::optional<fs::path> AssetLibrary::getPath(std::string_view id) const {
    const auto source = sourceOf(id);
    if (!source) return std::nullopt;
    return resolve(*source);
}

bool AssetLibrary::exists(std::string_view id, std::optional<AssetType> type) const {
    const auto source = sourceOf(id);
    // The type is compared before resolve(), so a mismatch costs no disk access.
    if (!source || !assetTypeAnswers(source->type, type)) return false;
    return resolve(*source).has_value();
}

std::optional<std::vector<std::uint8_t>> AssetLibrary::getBytes(std::string_view id) const {
    const auto path = getPath(id);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    // Sized from the file first, so a large picture is read into one block, not a chain of grown copies.
    std::vector<std::uint8_t> bytes;
    in.seekg(0, std::ios::end);
    if (const std::streamoff size = in.tellg(); size > 0) bytes.reserve(static_cast<std::size_t>(size));
    in.seekg(0, std::ios::beg);
    char chunk[1 << 16];
    // The last, short read fails but still has a count, so its bytes are added: a file of 70000
    // bytes comes as 65536 and then 4464. The next read counts 0 and ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
        bytes.insert(bytes.end(), chunk, chunk + in.gcount());
    // Reaching the end sets the fail bit too, so only bad() tells a real read error from a normal
    // finish.
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::optional<std::string> AssetLibrary::getText(std::string_view id) const {
    const auto bytes = getBytes(id);
    if (!bytes) return std::nullopt;
    std::string text(bytes->begin(), bytes->end());
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

std::vector<std::string> AssetLibrary::list(std::optional<AssetType> type) const {
    // The set sorts the ids and merges a listed id that equals an added path.
    std::set<std::string> ids;
    for (const auto& [id, listed] : listed_)
        if (assetTypeAnswers(listed.type, type)) ids.insert(id);
    for (const auto& [path, file] : overlay_)
        if (!listedPaths_.contains(path) && assetTypeAnswers(file.type, type)) ids.insert(path);
    return {ids.begin(), ids.end()};
}

int AssetLibrary::assetCount() const {
    int count = static_cast<int>(listed_.size());
    // A mod file over a listed path replaces an asset and adds none: 10 listed ids and 3 overlay
    // files, 2 of them on listed paths, make 11.
    for (const auto& entry : overlay_)
        if (!listedPaths_.contains(entry.first)) ++count;
    return count;
}

lime::app::Future<std::shared_ptr<AssetLibrary>> AssetLibrary::load() {
    // shared_from_this() needs the library to be owned by a shared_ptr, as fromManifest() makes
    // it; otherwise it throws.
    return lime::app::Future<std::shared_ptr<AssetLibrary>>::withValue(shared_from_this());
}

void AssetLibrary::setOverlay(LibraryOverlay overlay) {
    overlay_ = std::move(overlay);
    const std::lock_guard<std::mutex> hold(canonicalLock_);
    // The old overlay's folders may no longer be in use, so each folder is resolved again on its
    // next lookup. This does not dispatch onChange.
    canonicalFolders_.clear();
}

}  // namespace lime::utils
