/*
 * Keeps one process-wide table of font families and turns a requested name into a font file. A
 * lookup tries the table, then the font assets, and resolve() adds the default family as a last
 * resort.
 */
#include "openfl/text/Font.h"

#include <set>
#include <utility>

#include "haxe/Log.h"
#include "lime/utils/Assets.h"

namespace openfl::text {

namespace {

struct Registry {
    std::vector<std::pair<std::string, std::string>> families;  // family → id, in registration order
    std::set<std::string, std::less<>> namesLogged;
    bool defaultMissingLogged = false;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

const std::pair<std::string, std::string>* byFamilyOrId(std::string_view name) {
    // Two passes, so a family name wins over an equal id even when the id was registered earlier.
    for (const auto& entry : registry().families)
        if (entry.first == name) return &entry;
    for (const auto& entry : registry().families)
        if (entry.second == name) return &entry;
    return nullptr;
}

std::optional<Font::Resolved> fileOf(std::string family, std::string id) {
    auto path = lime::utils::Assets::getPath(id);
    // Needs both a path and an existing font asset; either one missing counts as not found.
    if (!path || !lime::utils::Assets::exists(id, lime::utils::AssetType::FONT)) return std::nullopt;
    return Font::Resolved{std::move(family), std::move(id), std::move(*path)};
}

std::optional<Font::Resolved> lookUp(std::string_view name) {
    // A registered name ends the search here: if its file is missing, the name is not tried again
    // as an asset id.
    if (const auto* entry = byFamilyOrId(name)) return fileOf(entry->first, entry->second);
    if (lime::utils::Assets::exists(name, lime::utils::AssetType::FONT))
        return fileOf(std::string(name), std::string(name));
    return std::nullopt;
}

}  // namespace

void Font::registerFont(const std::string& family, const std::string& id) {
    // Changing the entry in place keeps the family's position in the registration order.
    for (auto& entry : registry().families) {
        if (entry.first == family) {
            entry.second = id;
            return;
        }
    }
    registry().families.emplace_back(family, id);
}

std::optional<Font::Resolved> Font::resolve(std::string_view name) {
    if (auto found = lookUp(name)) return found;
    // insert() reports true only for a new name, which limits the message to once per name. The
    // default family is left out because its absence has its own message below.
    if (name != kDefaultFamily && registry().namesLogged.insert(std::string(name)).second)
        TRACE("font " + haxe::Log::sanitize(name) + " is not registered; using " + kDefaultFamily);
    auto fallback = lookUp(kDefaultFamily);
    // The flag is set only when the fallback is missing, since && skips the exchange otherwise.
    if (!fallback && !std::exchange(registry().defaultMissingLogged, true))
        TRACE(std::string("the default font ") + kDefaultFamily + " is missing");
    return fallback;
}

std::vector<std::string> Font::enumerateFonts() {
    std::vector<std::string> names;
    for (const auto& entry : registry().families) names.push_back(entry.first);
    return names;
}

void Font::reset() {
    registry().families.clear();
    registry().namesLogged.clear();
    registry().defaultMissingLogged = false;
}

}  // namespace openfl::text
