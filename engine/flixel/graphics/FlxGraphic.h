// An image the sprites draw from: decoded pixels, or a solid colour block kept without pixels.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "backend/TextureSource.h"
#include "openfl/display/BitmapData.h"

namespace flixel::graphics {

class FlxGraphic : public backend::TextureSource {
public:
    // A graphic over decoded pixels (null pixels give an empty 0 x 0 graphic).
    static std::shared_ptr<FlxGraphic> fromBitmapData(std::shared_ptr<openfl::display::BitmapData> bitmap,
                                                      std::string key = "");
    // A w x h block of one ARGB colour: no pixels are allocated, whatever the size.
    static std::shared_ptr<FlxGraphic> fromSolid(int width, int height, std::uint32_t argb);

    const std::string& key() const { return key_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isSolid() const { return solid_; }
    std::uint32_t solidColor() const { return solidColor_; }
    // The pixels. Reading them keeps them in memory from then on (decoded again first if they were
    // let go after the upload).
    const std::shared_ptr<openfl::display::BitmapData>& bitmap() const;

    // Pixels that can be decoded again (an image asset) are let go once they are on the GPU, so a
    // picture is held once, as a texture.
    using Decoder = std::function<std::shared_ptr<openfl::display::BitmapData>()>;
    void decodesAgainWith(Decoder decoder);
    // Whether the pixels are in memory now.
    bool holdsPixels() const { return bitmap_ != nullptr; }

    // Kept in the cache across a cache clear.
    bool persist = false;
    // Dropped from the cache once no sprite uses it.
    bool destroyOnNoUse = true;

    // A number no other graphic of the run has: the renderer keys its textures by it.
    std::uint64_t serial() const { return serial_; }

    // The renderer uploads at first draw, so loading needs no GL context.
    int textureWidth() const override { return solid_ ? 1 : width_; }
    int textureHeight() const override { return solid_ ? 1 : height_; }
    bool hasTexturePixels() const override { return !solid_ && width_ > 0 && height_ > 0; }
    const std::uint8_t* texturePixels() const override;
    std::uint64_t textureVersion() const override { return bitmap_ ? bitmap_->version() : decodedVersion_; }
    void textureUploaded() override;

private:
    FlxGraphic();

    std::string key_;
    int width_ = 0;
    int height_ = 0;
    bool solid_ = false;
    std::uint32_t solidColor_ = 0;
    void decodeAgainIfLetGo() const;

    // Null once let go (see decodesAgainWith).
    mutable std::shared_ptr<openfl::display::BitmapData> bitmap_;
    Decoder decoder_;
    mutable bool pixelsRead_ = false;
    // The pixels' version as decoded: only unchanged pixels can be had again from the asset.
    mutable std::uint64_t decodedVersion_ = 1;
    std::uint64_t serial_ = 0;
};

}  // namespace flixel::graphics
