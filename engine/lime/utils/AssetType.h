// The kinds of asset a library lists, as manifests and existence tests name them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lime::utils {

enum class AssetType { BINARY, FONT, IMAGE, MUSIC, SOUND, TEXT };

// "IMAGE" → IMAGE; anything else gives no type.
std::optional<AssetType> assetTypeFromName(std::string_view name);
std::string assetTypeName(AssetType type);

// Whether an asset listed as `listed` answers a request for `wanted`: SOUND and MUSIC answer for each
// other, BINARY (or no type) for everything.
bool assetTypeAnswers(AssetType listed, std::optional<AssetType> wanted);

// The type of a file found by path alone (a mod's additions): by extension and folder.
AssetType assetTypeOfPath(std::string_view path);

}  // namespace lime::utils
