// The asset facade the game calls: the library table and lookups, plus the cache of loaded sounds.
#pragma once

#include "lime/utils/Assets.h"
#include "openfl/utils/AssetCache.h"

namespace openfl::utils {

using AssetType = lime::utils::AssetType;
using AssetLibrary = lime::utils::AssetLibrary;

class Assets : public lime::utils::Assets {
public:
    static inline AssetCache cache;
};

}  // namespace openfl::utils
