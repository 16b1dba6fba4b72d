// The asset facade the game calls: the library table and lookups, plus loaded sounds and their cache.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "lime/app/Future.h"
#include "lime/utils/Assets.h"
#include "openfl/utils/AssetCache.h"

namespace openfl::display {
class BitmapData;
}
namespace openfl::media {
class Sound;
}

namespace openfl::utils {

using AssetType = lime::utils::AssetType;
using AssetLibrary = lime::utils::AssetLibrary;

class Assets : public lime::utils::Assets {
public:
    static inline AssetCache cache;

    // The decoded PNG of an IMAGE asset, kept in the cache by id when `useCache`. Missing or no PNG: one
    // log line and null.
    static std::shared_ptr<openfl::display::BitmapData> getBitmapData(std::string_view id,
                                                                      bool useCache = true);

    // The encoded sound of a SOUND or MUSIC asset, kept in the cache by id when `useCache`. Missing or
    // no Ogg Vorbis: one log line and null.
    static std::shared_ptr<openfl::media::Sound> getSound(std::string_view id, bool useCache = true);

    // The same, read on a worker thread; complete at once when cached. Fails with a message when the
    // asset is missing or is no sound.
    static lime::app::Future<std::shared_ptr<openfl::media::Sound>> loadSound(const std::string& id,
                                                                              bool useCache = true);
};

}  // namespace openfl::utils
