// The engine's loading display: a progress bar in the window while the libraries load (none headless).
#pragma once

#include <functional>

#include "backend/DrawList.h"
#include "openfl/display/DisplayObject.h"

namespace flixel::system {

class FlxPreloader : public openfl::display::Sprite {
public:
    // Called once loading is done and the display has finished.
    std::function<void()> onComplete;

    // Progress of the loading, in libraries.
    void update(int loaded, int total);
    // From 0 to 1.
    double percent() const { return percent_; }

    // Loading is done: the display finishes (it has no minimum time) and completes.
    void start();
    bool finished() const { return finished_; }

    void render(openfl::display::RenderContext& context) override;
    // The bar for a window of that size: frame, track, and the loaded share filled (when any).
    backend::DrawList bar(int windowWidth, int windowHeight) const;

private:
    double percent_ = 0;
    bool finished_ = false;
};

}  // namespace flixel::system
