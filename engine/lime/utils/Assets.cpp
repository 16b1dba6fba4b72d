/*
 * Routes asset ids to libraries and shares mod files out among them. A lookup splits its id at the
 * first colon, finds the library in the static table and passes the rest of the id on to it.
 * Loading reads a manifest, builds a library from it and registers it, with requests for the same
 * name sharing one pending future. The complete set of mod files is kept here, so it can be dealt
 * out afresh whenever a library is registered or the set is replaced.
 */
#include "lime/utils/Assets.h"

#include <stdexcept>

#include "haxe/Exception.h"
#include "haxe/Log.h"
#include "lime/utils/SafePath.h"

namespace lime::utils {

namespace {

std::string quotedId(std::string_view id) {
    return "\"" + haxe::Log::sanitize(id) + "\"";
}

}  // namespace

// Only the first colon splits, so "a:b:c" gives ("a", "b:c"), and ":x" gives an empty library
// name, which getLibrary reads as the default library.
std::pair<std::string, std::string> Assets::splitId(std::string_view id) {
    const std::size_t colon = id.find(':');
    if (colon == std::string_view::npos) return {"default", std::string(id)};
    return {std::string(id.substr(0, colon)), std::string(id.substr(colon + 1))};
}

std::shared_ptr<AssetLibrary> Assets::getLibrary(std::string_view name) {
    const auto found = libraries.find(name.empty() ? std::string("default") : std::string(name));
    return found == libraries.end() ? nullptr : found->second;
}

// The library enters the table before the overlay is dealt out, because distributeOverlay only
// serves libraries found there. A null library is ignored, and an existing name is replaced.
void Assets::registerLibrary(const std::string& name, const std::shared_ptr<AssetLibrary>& library) {
    if (!library) return;
    libraries[name] = library;
    library->onChange.add([] { onChange.dispatch(); });
    distributeOverlay();
}

lime::app::Future<std::shared_ptr<AssetLibrary>> Assets::loadLibrary(const std::string& name) {
    using LibraryFuture = lime::app::Future<std::shared_ptr<AssetLibrary>>;
    if (auto library = getLibrary(name)) return LibraryFuture::withValue(library);
    const auto pending = pendingLoads_.find(name);
    if (pending != pendingLoads_.end()) return pending->second;
    const auto path = libraryPaths.find(name);
    if (path == libraryPaths.end())
        return LibraryFuture::withError("There is no asset library with an ID of " + quotedId(name));

    lime::app::Promise<std::shared_ptr<AssetLibrary>> promise;
    // Entered before the read starts, since both callbacks erase the entry: stored afterwards, it
    // could outlive its load and be handed to later callers. Erasing it on failure too lets a
    // later call try the name again.
    pendingLoads_[name] = promise.future;
    AssetManifest::loadFromFile(path->second)
        .onComplete([name, promise](const std::shared_ptr<AssetManifest>& manifest) {
            pendingLoads_.erase(name);
            auto library = AssetLibrary::fromManifest(manifest);
            if (!manifest) return promise.error("Cannot parse asset manifest for library " + quotedId(name));
            // A differing name in the manifest is only logged. The library is registered under the
            // name that was asked for, so ids using that name find it.
            if (manifest->name != name)
                TRACE("library " + name + ": its manifest calls it " + haxe::Log::sanitize(manifest->name));
            registerLibrary(name, library);
            promise.complete(library);
        })
        .onError([name, promise](const std::string& message) {
            pendingLoads_.erase(name);
            TRACE("library " + name + ": " + haxe::Log::sanitize(message));
            promise.error("There is no asset library with an ID of " + quotedId(name));
        });
    return promise.future;
}

bool Assets::exists(std::string_view id, std::optional<AssetType> type) {
    const auto [libraryName, symbol] = splitId(id);
    const auto library = getLibrary(libraryName);
    return library && library->exists(symbol, type);
}

// An unregistered library and a missing text end in the same exception, which quotes the full id
// as the caller gave it.
std::string Assets::getText(std::string_view id) {
    const auto [libraryName, symbol] = splitId(id);
    const auto library = getLibrary(libraryName);
    if (library)
        if (auto text = library->getText(symbol)) return std::move(*text);
    throw haxe::Exception("There is no TEXT asset with an ID of " + quotedId(id));
}

std::optional<std::vector<std::uint8_t>> Assets::getBytes(std::string_view id) {
    const auto [libraryName, symbol] = splitId(id);
    const auto library = getLibrary(libraryName);
    if (library)
        if (auto bytes = library->getBytes(symbol)) return bytes;
    TRACE("There is no asset with an ID of " + quotedId(id));
    return std::nullopt;
}

std::optional<std::filesystem::path> Assets::getPath(std::string_view id) {
    const auto [libraryName, symbol] = splitId(id);
    const auto library = getLibrary(libraryName);
    if (!library) return std::nullopt;
    return library->getPath(symbol);
}

std::vector<std::string> Assets::list(std::optional<AssetType> type) {
    std::vector<std::string> ids;
    for (const auto& [name, library] : libraries)
        for (auto& symbol : library->list(type))
            ids.push_back(name == "default" ? symbol : name + ":" + symbol);
    return ids;
}

// The files replace the earlier set as a whole. Listeners are told last, so what they look up
// already reflects the new files.
void Assets::setOverlay(std::map<std::string, OverlayFile> files) {
    overlayFiles_ = std::move(files);
    distributeOverlay();
    onChange.dispatch();
}

// Works out every library's share from scratch. A path goes to each library that lists it; a path
// listed nowhere goes to one owner, chosen by folder.
void Assets::distributeOverlay() {
    std::map<std::string, LibraryOverlay> byLibrary;
    for (const auto& [path, file] : overlayFiles_) {
        bool listedSomewhere = false;
        for (const auto& [name, library] : libraries) {
            if (!library->listsPath(path)) continue;
            byLibrary[name][path] = file;
            listedSomewhere = true;
        }
        if (listedSomewhere) continue;
        std::string owner;
        std::size_t ownerDepth = 0;
        for (const auto& [name, library] : libraries) {
            const std::string& folder = library->rootPath();
            // The deepest folder wins: for "assets/shared/images/x.png", "assets/shared/" (14
            // characters) beats "assets/" (7). The empty-owner test lets a library with an empty
            // root, which holds every path, be chosen at depth 0. On equal depth the first name in
            // map order stays.
            if (SafePath::isUnder(path, folder) && (owner.empty() || folder.size() > ownerDepth)) {
                owner = name;
                ownerDepth = folder.size();
            }
        }
        if (!owner.empty()) byLibrary[owner][path] = file;
    }
    // Every library is visited, even one without files: indexing creates an empty overlay for it,
    // which replaces the share it got before.
    for (const auto& [name, library] : libraries) library->setOverlay(byLibrary[name]);
}

void Assets::reset() {
    libraryPaths.clear();
    libraries.clear();
    overlayFiles_.clear();
    pendingLoads_.clear();
}

}  // namespace lime::utils
