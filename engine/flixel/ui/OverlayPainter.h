// Draws sprites and boxes into a screen overlay exactly where a camera would show them (or in plain screen
// pixels), for what must lie above every camera: an open drop-down list, the in-game save dialog.
#pragma once

#include <cstdint>

#include "backend/DrawList.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxSprite.h"

namespace flixel::ui {

class OverlayPainter {
public:
    OverlayPainter();
    // Places what follows as this camera does (position, size, zoom, scroll); without one, screen pixels.
    void placeAs(const FlxCamera& camera);
    void placeOnScreen();

    void box(double x, double y, double w, double h, std::uint32_t argb);
    void sprite(const FlxSprite& sprite);
    // Moves everything painted so far to the end of the overlay.
    void paintInto(backend::DrawList& overlay);

private:
    FlxCamera view_;
};

}  // namespace flixel::ui
