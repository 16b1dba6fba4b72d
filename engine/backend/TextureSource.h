// Pixels the renderer can upload as a texture; the engine's graphics are such sources.
#pragma once

#include <cstdint>
#include <memory>

namespace backend {

class GpuTexture;

class TextureSource {
public:
    virtual ~TextureSource() = default;
    virtual int textureWidth() const = 0;
    virtual int textureHeight() const = 0;
    // False for a solid block (drawn with a white texel) and an empty picture.
    virtual bool hasTexturePixels() const = 0;
    // Straight RGBA rows from the top, read only to upload; null when there are none.
    virtual const std::uint8_t* texturePixels() const = 0;
    // The upload is done: a source able to make its pixels again may let them go.
    virtual void textureUploaded() {}
    // Changes whenever the pixels change, so the texture is uploaded again.
    virtual std::uint64_t textureVersion() const = 0;

    // The GPU copy, made by the renderer at first draw.
    std::shared_ptr<GpuTexture> gpuTexture;
};

}  // namespace backend
