// The OpenGL 3.3 batched textured-quad renderer: one draw call per batch, frames drawn into a
// framebuffer object that is shown in the window and can be read back.
#pragma once

#include <memory>
#include <unordered_map>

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

    // Copies the finished frame to the window's framebuffer (before the swap).
    void blitToWindow();

private:
    struct State;
    void drawList(const DrawList& list, const float (&projection)[16], unsigned overrideTexture = 0);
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
