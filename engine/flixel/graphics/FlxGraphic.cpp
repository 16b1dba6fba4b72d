/*
 * Keeps a picture's pixels in memory only while they are needed: once uploaded they can be
 * dropped, and a stored decoder brings them back on demand. texturePixels and bitmap both go
 * through decodeAgainIfLetGo, but only bitmap marks the pixels as read, which stops
 * textureUploaded from dropping them. Solid graphics carry just a size and a colour.
 */
#include "flixel/graphics/FlxGraphic.h"

#include <algorithm>
#include <atomic>

namespace flixel::graphics {

namespace {
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}
}  // namespace

FlxGraphic::FlxGraphic() : serial_(nextSerial()) {}

const std::uint8_t* FlxGraphic::texturePixels() const {
    if (!hasTexturePixels()) return nullptr;
    decodeAgainIfLetGo();
    return bitmap_ && !bitmap_->pixels().empty() ? bitmap_->pixels().data() : nullptr;
}

const std::shared_ptr<openfl::display::BitmapData>& FlxGraphic::bitmap() const {
    decodeAgainIfLetGo();
    // The caller now holds pixels it may keep or change, so no later upload may drop them.
    pixelsRead_ = true;
    return bitmap_;
}

void FlxGraphic::decodeAgainIfLetGo() const {
    if (bitmap_ || !decoder_ || !hasTexturePixels()) return;
    auto decoded = decoder_();
    // The same picture or none: a texture never changes size under its frames.
    if (!decoded || decoded->width() != width_ || decoded->height() != height_) return;
    bitmap_ = std::move(decoded);
    decodedVersion_ = bitmap_->version();
}

void FlxGraphic::decodesAgainWith(Decoder decoder) {
    decoder_ = std::move(decoder);
    // Sets the baseline textureUploaded compares with: a version that has moved on since then
    // keeps the pixels in memory.
    if (bitmap_) decodedVersion_ = bitmap_->version();
}

void FlxGraphic::textureUploaded() {
    if (decoder_ && !pixelsRead_ && bitmap_ && bitmap_->version() == decodedVersion_) bitmap_ = nullptr;
}

std::shared_ptr<FlxGraphic> FlxGraphic::fromBitmapData(std::shared_ptr<openfl::display::BitmapData> bitmap,
                                                       std::string key) {
    auto graphic = std::shared_ptr<FlxGraphic>(new FlxGraphic());
    graphic->key_ = std::move(key);
    if (bitmap) {
        graphic->width_ = bitmap->width();
        graphic->height_ = bitmap->height();
    }
    graphic->bitmap_ = std::move(bitmap);
    return graphic;
}

std::shared_ptr<FlxGraphic> FlxGraphic::fromSolid(int width, int height, std::uint32_t argb) {
    auto graphic = std::shared_ptr<FlxGraphic>(new FlxGraphic());
    // Negative sides become 0, so -5 x 10 is stored as 0 x 10 with the key "solid:0x10".
    graphic->width_ = std::max(0, width);
    graphic->height_ = std::max(0, height);
    graphic->solid_ = true;
    graphic->solidColor_ = argb;
    graphic->key_ = "solid:" + std::to_string(graphic->width_) + "x" + std::to_string(graphic->height_);
    return graphic;
}

}  // namespace flixel::graphics
