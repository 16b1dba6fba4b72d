/*
 * Maps asset types to and from their manifest names, guesses a type from a path, and decides which
 * listed type satisfies a request. Both name lookups scan one table, so a type added there works
 * in both directions.
 */
#include "lime/utils/AssetType.h"

#include <array>
#include <utility>

namespace lime::utils {

namespace {

constexpr std::array<std::pair<std::string_view, AssetType>, 6> kNames{{
    {"BINARY", AssetType::BINARY},
    {"FONT", AssetType::FONT},
    {"IMAGE", AssetType::IMAGE},
    {"MUSIC", AssetType::MUSIC},
    {"SOUND", AssetType::SOUND},
    {"TEXT", AssetType::TEXT},
}};

// The length test comes first because the subtraction would wrap around for a text shorter than
// the suffix.
bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool isAudio(AssetType type) {
    return type == AssetType::SOUND || type == AssetType::MUSIC;
}

}  // namespace

std::optional<AssetType> assetTypeFromName(std::string_view name) {
    for (const auto& [text, type] : kNames)
        if (text == name) return type;
    return std::nullopt;
}

std::string assetTypeName(AssetType type) {
    for (const auto& [text, known] : kNames)
        if (known == type) return std::string(text);
    return "BINARY";
}

// The test is one-sided: a listed IMAGE answers a wanted BINARY, but a listed BINARY does not
// answer a wanted IMAGE.
bool assetTypeAnswers(AssetType listed, std::optional<AssetType> wanted) {
    if (!wanted || *wanted == AssetType::BINARY || *wanted == listed) return true;
    return isAudio(listed) && isAudio(*wanted);
}

AssetType assetTypeOfPath(std::string_view path) {
    if (endsWith(path, ".png")) return AssetType::IMAGE;
    if (endsWith(path, ".txt") || endsWith(path, ".xml") || endsWith(path, ".json")) return AssetType::TEXT;
    if (endsWith(path, ".ttf") || endsWith(path, ".otf")) return AssetType::FONT;
    // The slashes on both sides demand a whole folder name: "assets/sounds/a.ogg" is SOUND,
    // "assets/mysounds/a.ogg" is MUSIC.
    if (endsWith(path, ".ogg"))
        return path.find("/sounds/") != std::string_view::npos ? AssetType::SOUND : AssetType::MUSIC;
    return AssetType::BINARY;
}

}  // namespace lime::utils
