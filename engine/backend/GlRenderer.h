// The OpenGL 3.3 batched textured-quad renderer: one draw call per batch, frames drawn into a
// framebuffer object that is shown in the window and can be read back.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backend/Renderer.h"

namespace backend {

class GpuProgram;

class GlRenderer : public Renderer {
public:
    // Needs a current GL 3.3 core context; throws when the programs cannot be built.
    GlRenderer();
    ~GlRenderer() override;

    void beginFrame(int windowWidth, int windowHeight) override;
    void drawLogical(const DrawList& list, const Viewport& viewport, float clipX, float clipY, float clipW,
                     float clipH, const std::shared_ptr<ShaderSource>& effect = nullptr) override;
    void drawWindow(const DrawList& list) override;
    void endFrame() override;
    FramePixels readFrame() override;
    int drawCalls() const override { return lastDrawCalls_; }
    void upload(TextureSource& source) override;
    std::int64_t textureBytes() const override;

    // Copies the finished frame to the window's framebuffer (before the swap), scaled to its size.
    void blitToWindow(int drawableWidth, int drawableHeight);
    // Samples per pixel of the drawn picture (antialiasing), at most what the GPU offers; 0 or 1 is none.
    void setSamples(int samples);
    int samples() const;
    // The RGB colour the window is cleared to around the game's picture.
    void setBackground(std::uint32_t rgb);

    // Pictures are premultiplied and sent in bands of rows of at most this many bytes.
    static constexpr std::size_t kUploadBandBytes = std::size_t{4} << 20;
    // What the renderer keeps for that (at most one band).
    std::size_t uploadBufferBytes() const;

    // The largest texture side; larger pictures are drawn from tiles of at most this size.
    int maxTextureSize() const;
    // Sets that limit below the GPU's own (never above it), so a small picture is drawn from tiles.
    void limitTextureSize(int size);

private:
    struct State;
    // The multisampled buffer the frame is drawn into when antialiasing asks for one, at the target's size.
    void ensureSampledTarget();
    void drawList(const DrawList& list, const float (&projection)[16], unsigned overrideTexture = 0);
    void drawBatches(const DrawList& list, const float (&projection)[16], unsigned overrideTexture,
                     const int* tileOfBatch);
    // The source's textures, uploaded again when its pixels or the size limit changed.
    GpuTexture& uploaded(TextureSource& source);
    // Binds one tile of the source's textures with the filtering asked for.
    unsigned tileTexture(TextureSource& source, int tile, bool smooth);
    bool needsTiles(const DrawList& list) const;
    // The list with each quad of an over-limit picture cut into per-tile pieces; one tile per batch.
    DrawList cutIntoTiles(const DrawList& list, std::vector<int>& tileOfBatch);
    // The program of an effect, built at first use; null when it fails (the effect is then skipped).
    GpuProgram* programOf(const std::shared_ptr<ShaderSource>& shader);
    void ensureTarget(int width, int height);
    void drawThroughEffect(const DrawList& list, const Viewport& viewport, float clipX, float clipY,
                           float clipW, float clipH, const std::shared_ptr<ShaderSource>& effect, int sx,
                           int sy, int ex, int ey);
    std::unique_ptr<State> state_;
    int drawCallsThisFrame_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace backend
