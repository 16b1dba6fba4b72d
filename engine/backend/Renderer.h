// Draws the frame's lists (logical pixels through the letterbox, or window pixels) and reads it back.
#pragma once

#include <cstdint>
#include <vector>

#include "backend/DrawList.h"

namespace backend {

// The game's logical picture scaled uniformly and centred in the window (letterbox).
struct Viewport {
    int windowWidth = 0, windowHeight = 0;
    int gameWidth = 0, gameHeight = 0;
    double scale = 1;
    double offsetX = 0, offsetY = 0;

    static Viewport letterbox(int windowWidth, int windowHeight, int gameWidth, int gameHeight);
    double toLogicalX(double windowX) const { return scale > 0 ? (windowX - offsetX) / scale : windowX; }
    double toLogicalY(double windowY) const { return scale > 0 ? (windowY - offsetY) / scale : windowY; }
};

// A frame read back: RGBA rows from the top.
struct FramePixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Starts a frame: the window is cleared to black (the letterbox bars).
    virtual void beginFrame(int windowWidth, int windowHeight) = 0;
    // Draws a list in logical pixels through the letterbox, clipped to the logical rectangle given.
    // With an effect the list is first drawn into a picture of the clip's size, which is then drawn
    // through the effect (a camera's shader).
    virtual void drawLogical(const DrawList& list, const Viewport& viewport, float clipX, float clipY,
                             float clipW, float clipH,
                             const std::shared_ptr<ShaderSource>& effect = nullptr) = 0;
    // Draws a list in window pixels (the frame-rate counter).
    virtual void drawWindow(const DrawList& list) = 0;
    virtual void endFrame() = 0;
    // The last frame as drawn (window size).
    virtual FramePixels readFrame() = 0;
    // Draw calls issued in the last frame.
    virtual int drawCalls() const = 0;
    // Puts the source on the GPU now, as its first draw would (a screen's set-up uploads what it shows
    // later, so no frame of it pays for that).
    virtual void upload(TextureSource& source) = 0;
    // Bytes held by the textures alive on the GPU: every picture uploaded and the frame's own targets.
    virtual std::int64_t textureBytes() const = 0;
};

}  // namespace backend
