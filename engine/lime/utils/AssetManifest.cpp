/*
 * Turns manifest JSON into the entries a library can serve, and writes them back as JSON. Both
 * loaders read the file and pass its text to parse(), which throws when the manifest as a whole is
 * unusable but only logs and drops a single bad entry. An entry has to pass readEntry() first and
 * the path checks of refusalOf() after it.
 */
#include "lime/utils/AssetManifest.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "dynamic/Json.h"
#include "haxe/Log.h"
#include "lime/utils/SafePath.h"

namespace lime::utils {

namespace fs = std::filesystem;

namespace {

using haxe::Dynamic;

std::string readWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file sets the fail bit on `content`, not on `in`, so it passes here as an empty
    // string and is left to the parser.
    if (in.bad()) throw std::runtime_error("Cannot read " + path.string());
    return content.str();
}

// The reason an entry cannot be served, or empty when it can.
std::string refusalOf(const AssetManifest::Entry& entry, const std::string& rootPath) {
    if (!SafePath::isSafeRelative(entry.path)) return "unsafe path";
    if (!SafePath::isUnder(entry.path, rootPath)) return "path outside " + rootPath;
    return "";
}

std::optional<AssetManifest::Entry> readEntry(const Dynamic& item, const std::string& manifestName) {
    if (!item.isRecord() || !item["path"].isString() || !item["type"].isString()) {
        TRACE("manifest " + manifestName + ": skipped an entry without path or type");
        return std::nullopt;
    }
    AssetManifest::Entry entry;
    entry.path = item["path"].toString();
    const auto type = assetTypeFromName(item["type"].toString());
    if (!type) {
        TRACE("manifest " + manifestName + ": unknown type for " + haxe::Log::sanitize(entry.path));
        return std::nullopt;
    }
    entry.type = *type;
    // Without an id string the field stays empty, and idOf() builds the id from the path.
    if (item["id"].isString()) entry.id = item["id"].toString();
    const double size = item["size"].toFloat();
    // Converting a double outside the target's range is undefined, so the limit lies just under
    // 2^64 (about 1.845e19). Negative, NaN and larger sizes become 0, and the entry is still kept.
    entry.size = size > 0 && size < 1.8e19 ? static_cast<std::uint64_t>(size) : 0;
    return entry;
}

}  // namespace

std::shared_ptr<AssetManifest> AssetManifest::parse(std::string_view text, fs::path basePath) {
    const Dynamic root = haxe::Json::parse(text);
    if (!root.isRecord() || !root["assets"].isArray())
        throw std::runtime_error("A manifest is a record with an \"assets\" list");
    auto manifest = std::make_shared<AssetManifest>();
    manifest->basePath = std::move(basePath);
    manifest->name = root["name"].isString() ? root["name"].toString() : "default";
    manifest->rootPath = root["rootPath"].isString() ? root["rootPath"].toString() : "";
    // An empty root is allowed and skips the check. An unsafe one fails the whole manifest,
    // because the entries are measured against it.
    if (!manifest->rootPath.empty() && !SafePath::isSafeRelative(manifest->rootPath))
        throw std::runtime_error("Unsafe library folder " + haxe::Log::sanitize(manifest->rootPath));
    for (const Dynamic& item : root["assets"].elements()) {
        auto entry = readEntry(item, manifest->name);
        if (!entry) continue;
        const std::string refusal = refusalOf(*entry, manifest->rootPath);
        if (!refusal.empty()) {
            TRACE("manifest " + manifest->name + ": refused " + haxe::Log::sanitize(entry->path) + " (" +
                  refusal + ")");
            continue;
        }
        manifest->assets.push_back(std::move(*entry));
    }
    return manifest;
}

std::shared_ptr<AssetManifest> AssetManifest::fromFile(const fs::path& path) {
    try {
        // The base is the folder above the manifest's own: "/game/manifest/shared.json" gives
        // "/game".
        return parse(readWholeFile(path), path.parent_path().parent_path());
    } catch (const std::exception& error) {
        TRACE("manifest " + path.string() + ": " + haxe::Log::sanitize(error.what()));
        return nullptr;
    }
}

lime::app::Future<std::shared_ptr<AssetManifest>> AssetManifest::loadFromFile(const std::string& path,
                                                                              const std::string& rootPath) {
    // Here `rootPath` is the folder of the manifest, not the manifest's "rootPath" field, and its
    // parent becomes the base: "/game/manifest" gives "/game". Pass it without a trailing slash,
    // since the parent of "/game/manifest/" is "/game/manifest".
    const fs::path manifestFolder = rootPath.empty() ? fs::path(path).parent_path() : fs::path(rootPath);
    return lime::app::Future<std::shared_ptr<AssetManifest>>::run([path, manifestFolder] {
        // Outside the try on purpose of outcome: a file that cannot be read completes the future
        // with an error, while text that does not parse is logged and completes it with null.
        // Callers have to handle both.
        const std::string text = readWholeFile(path);
        try {
            return parse(text, manifestFolder.parent_path());
        } catch (const std::exception& error) {
            TRACE("manifest " + path + ": " + haxe::Log::sanitize(error.what()));
            return std::shared_ptr<AssetManifest>();
        }
    });
}

std::string AssetManifest::idOf(const Entry& entry) const {
    if (!entry.id.empty()) return entry.id;
    // The path "assets/a.png" gives "shared:assets/a.png" in a manifest named "shared", and stays
    // "assets/a.png" in "default".
    return name == "default" ? entry.path : name + ":" + entry.path;
}

std::string AssetManifest::serialize() const {
    std::vector<const Entry*> sorted;
    for (const auto& entry : assets) sorted.push_back(&entry);
    // Sorting by id makes the output independent of the list's order as long as ids differ;
    // entries with equal ids keep their relative order. Pointers are sorted, so `assets` itself
    // stays as it is.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const Entry* a, const Entry* b) { return idOf(*a) < idOf(*b); });
    Dynamic list = Dynamic::array();
    for (const Entry* entry : sorted) {
        Dynamic item = Dynamic::record();
        // Only an explicit id is written, so a derived one is still derived after reading back.
        // basePath is not written, as the loaders take it from the file's location.
        if (!entry->id.empty()) item.set("id", entry->id);
        item.set("path", entry->path);
        item.set("type", assetTypeName(entry->type));
        item.set("size", entry->size);
        list.push(item);
    }
    Dynamic root = Dynamic::record();
    root.set("name", name);
    root.set("rootPath", rootPath);
    root.set("assets", list);
    return haxe::Json::stringify(root) + "\n";
}

}  // namespace lime::utils
