// The frame-rate counter: "FPS: n" in window pixels above the game, n being the frames drawn in the last
// second.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "openfl/display/DisplayObject.h"

namespace flixel::graphics {
class FlxGraphic;
}

namespace openfl::display {

class FPS : public Sprite {
public:
    // At (x, y) window pixels from the top-left corner; colour is the text's RGB.
    explicit FPS(double x = 10, double y = 3, std::uint32_t color = 0x000000);

    std::uint32_t textColor;
    int currentFPS() const { return currentFPS_; }
    // The text as shown.
    std::string text() const;

    // Counts the frame (shown or not) and draws when visible.
    void enterFrame() override;
    void render(RenderContext& context) override;

    // Counts a frame at `ms` (the game's clock); enterFrame does this itself.
    void countFrame(std::int64_t ms);

private:
    void refreshGraphic();

    std::deque<std::int64_t> frameTimes_;
    int currentFPS_ = 0;
    int shownFPS_ = -1;
    std::shared_ptr<flixel::graphics::FlxGraphic> graphic_;
};

}  // namespace openfl::display
