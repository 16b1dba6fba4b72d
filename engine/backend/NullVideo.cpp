/*
 * Stands in for a display when only the game's logic is to run: no event ever arrives, presenting
 * does nothing, and the size stays as constructed.
 */
#include "backend/VideoDevice.h"

namespace backend {

namespace {

// Logic only: no window, no GL; the stage keeps the size it was given.
class NullVideo : public VideoDevice {
public:
    NullVideo(int width, int height) : width_(width), height_(height) {}
    const char* kind() const override { return "none"; }
    void pollEvents(std::vector<InputEvent>&, WindowChanges&) override {}
    int windowWidth() const override { return width_; }
    int windowHeight() const override { return height_; }
    // Null here, so a caller has to test the pointer before drawing.
    Renderer* renderer() override { return nullptr; }
    void present() override {}
    // Only remembered, so that fullscreen() reports the last request.
    void setFullscreen(bool on) override { fullscreen_ = on; }
    bool fullscreen() const override { return fullscreen_; }
    bool hasDisplay() const override { return false; }

private:
    int width_;
    int height_;
    bool fullscreen_ = false;
};

}  // namespace

std::unique_ptr<VideoDevice> createNullVideo(int width, int height) {
    return std::make_unique<NullVideo>(width, height);
}

}  // namespace backend
