// Loaded assets kept by id so that a sound or an image asked for twice is read once.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace openfl::display {
class BitmapData;
}
namespace openfl::media {
class Sound;
}

namespace openfl::utils {

class AssetCache {
public:
    bool hasSound(std::string_view id) const { return sounds_.find(id) != sounds_.end(); }
    std::shared_ptr<openfl::media::Sound> getSound(std::string_view id) const {
        const auto found = sounds_.find(id);
        return found == sounds_.end() ? nullptr : found->second;
    }
    void setSound(const std::string& id, std::shared_ptr<openfl::media::Sound> sound) {
        if (sound) sounds_[id] = std::move(sound);
    }
    bool removeSound(std::string_view id) {
        const auto found = sounds_.find(id);
        if (found == sounds_.end()) return false;
        sounds_.erase(found);
        return true;
    }
    bool hasBitmapData(std::string_view id) const { return bitmaps_.find(id) != bitmaps_.end(); }
    std::shared_ptr<openfl::display::BitmapData> getBitmapData(std::string_view id) const {
        const auto found = bitmaps_.find(id);
        return found == bitmaps_.end() ? nullptr : found->second;
    }
    void setBitmapData(const std::string& id, std::shared_ptr<openfl::display::BitmapData> bitmap) {
        if (bitmap) bitmaps_[id] = std::move(bitmap);
    }

    // What the cached sounds hold: their encoded bytes, and the samples of those kept decoded.
    struct SoundBytes {
        std::size_t encoded = 0;
        std::size_t decoded = 0;
    };
    SoundBytes soundBytes() const;

    void clear() {
        sounds_.clear();
        bitmaps_.clear();
    }

private:
    std::map<std::string, std::shared_ptr<openfl::media::Sound>, std::less<>> sounds_;
    std::map<std::string, std::shared_ptr<openfl::display::BitmapData>, std::less<>> bitmaps_;
};

}  // namespace openfl::utils
