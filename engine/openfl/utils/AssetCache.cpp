/*
 * Sums the encoded and decoded sizes of the cached sounds; no entry is null, because setSound
 * ignores null.
 */
#include "openfl/utils/AssetCache.h"

#include "openfl/media/Sound.h"

namespace openfl::utils {

AssetCache::SoundBytes AssetCache::soundBytes() const {
    SoundBytes total;
    for (const auto& [id, sound] : sounds_) {
        total.encoded += sound->byteSize();
        total.decoded += sound->decodedBytes();
    }
    return total;
}

}  // namespace openfl::utils
