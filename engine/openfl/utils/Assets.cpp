/*
 * Finds, reads and caches images and sounds by asset id. Each call tries the cache first, then
 * checks that the id exists with the right type, then reads, and stores only a successful result,
 * so a failed asset is tried again on the next call. With useCache false the cache is neither read
 * nor filled. The synchronous calls return null on failure, while loadSound reports through its
 * future.
 */
#include "openfl/utils/Assets.h"

#include "haxe/Log.h"
#include "openfl/display/BitmapData.h"
#include "openfl/media/Sound.h"

namespace openfl::utils {

namespace {

using SoundFuture = lime::app::Future<std::shared_ptr<openfl::media::Sound>>;

std::string missingSound(std::string_view id) {
    return "There is no SOUND asset with an ID of \"" + haxe::Log::sanitize(id) + "\"";
}

std::optional<std::filesystem::path> soundFile(std::string_view id) {
    if (!Assets::exists(id, AssetType::SOUND)) return std::nullopt;
    return Assets::getPath(id);
}

}  // namespace

std::shared_ptr<openfl::display::BitmapData> Assets::getBitmapData(std::string_view id, bool useCache) {
    if (useCache)
        if (auto cached = cache.getBitmapData(id)) return cached;
    if (!exists(id, AssetType::IMAGE)) {
        TRACE("There is no IMAGE asset with an ID of \"" + haxe::Log::sanitize(id) + "\"");
        return nullptr;
    }
    const auto bytes = getBytes(id);
    if (!bytes) return nullptr;
    std::string reason;
    auto bitmap = openfl::display::BitmapData::fromPngBytes(*bytes, &reason);
    if (!bitmap) {
        TRACE("Asset \"" + haxe::Log::sanitize(id) + "\" is no image: " + reason);
        return nullptr;
    }
    if (useCache) cache.setBitmapData(std::string(id), bitmap);
    return bitmap;
}

std::shared_ptr<openfl::media::Sound> Assets::getSound(std::string_view id, bool useCache) {
    if (useCache)
        if (auto cached = cache.getSound(id)) return cached;
    const auto file = soundFile(id);
    if (!file) {
        TRACE(missingSound(id));
        return nullptr;
    }
    auto sound = openfl::media::Sound::fromFile(file->string());
    if (!sound) {
        TRACE("Asset \"" + haxe::Log::sanitize(id) + "\" is no Ogg Vorbis sound");
        return nullptr;
    }
    if (useCache) cache.setSound(std::string(id), sound);
    return sound;
}

// Two overlapping loads of one id both read the file, since the cache is filled only when a load
// completes.
SoundFuture Assets::loadSound(const std::string& id, bool useCache) {
    if (useCache)
        if (auto cached = cache.getSound(id)) return SoundFuture::withValue(cached);
    const auto file = soundFile(id);
    if (!file) return SoundFuture::withError(missingSound(id));
    lime::app::Promise<std::shared_ptr<openfl::media::Sound>> promise;
    // The file is found here, on the main thread; only its reading and checking go to the worker.
    SoundFuture::run([path = file->string(), id]() {
        // path and id are the lambda's own copies, because the caller's string may be gone by the
        // time this runs.
        auto sound = openfl::media::Sound::fromFile(path);
        if (!sound)
            throw std::runtime_error("Asset \"" + haxe::Log::sanitize(id) + "\" is no Ogg Vorbis sound");
        return sound;
    })
        .onComplete([promise, id, useCache](const std::shared_ptr<openfl::media::Sound>& sound) {
            // Stored before the promise completes, so a listener that asks the cache for this id
            // already finds the sound.
            if (useCache) cache.setSound(id, sound);
            promise.complete(sound);
        })
        .onError([promise](const std::string& message) { promise.error(message); });
    return promise.future;
}

}  // namespace openfl::utils
