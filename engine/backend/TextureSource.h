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
    // Straight RGBA rows from the top; null for a solid block (drawn with a white texel).
    virtual const std::uint8_t* texturePixels() const = 0;
    // Changes whenever the pixels change, so the texture is uploaded again.
    virtual std::uint64_t textureVersion() const = 0;

    // The GPU copy, made by the renderer at first draw.
    std::shared_ptr<GpuTexture> gpuTexture;
};

}  // namespace backend
