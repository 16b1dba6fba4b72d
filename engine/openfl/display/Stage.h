// The root of the display tree for one window: its size in pixels and the draw rate cap.
#pragma once

#include "openfl/display/DisplayObject.h"

namespace openfl::display {

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height) : stageWidth(width), stageHeight(height) { stage_ = this; }

    int stageWidth;
    int stageHeight;
    // Frames drawn a second at most.
    double frameRate = 60;
    // Mirrors the window (the game's FlxG::fullscreen writes it through the application).
    bool fullscreen = false;

    // The window changed size: the new size, then a "resize" event.
    void resize(int width, int height);
};

}  // namespace openfl::display
