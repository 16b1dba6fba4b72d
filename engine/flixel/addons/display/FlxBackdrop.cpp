/*
 * Tiles one sprite across each camera's view by moving the sprite itself and drawing it
 * repeatedly. draw() picks the cameras, drawTiles() works out which part of the world each one
 * sees, and copiesAlong() turns that range into a first position and a count per axis. The
 * position is shared with the base draw, so it is changed during the loop and put back after it.
 */
#include "flixel/addons/display/FlxBackdrop.h"

#include <cmath>

#include "flixel/FlxCamera.h"

namespace flixel::addons::display {

namespace {

// More copies than this on one axis of one camera means a degenerate tile; the rest is not drawn.
constexpr int maxCopiesPerAxis = 4096;

struct Span {
    double first;  // world position of the first copy
    int count;
};

// The copies along one axis that cover [viewStart, viewEnd].
Span copiesAlong(double position, double tile, double space, bool repeat, double viewStart, double viewEnd) {
    const double step = tile + space;
    // Written as !(step > 0) so a NaN step also falls back to one copy; spacing negative enough to
    // cancel the tile ends here too.
    if (!repeat || !(step > 0)) return {position, 1};
    // Snaps back to the last copy at or before viewStart. With position 0, step 100 and a view
    // from -150 to 750, first is -200 and count is 10, so the copies reach 800.
    const double first = position + std::floor((viewStart - position) / step) * step;
    const double needed = std::ceil((viewEnd - first) / step);
    const int count = needed > maxCopiesPerAxis ? maxCopiesPerAxis : static_cast<int>(std::max(1.0, needed));
    return {first, count};
}

}  // namespace

FlxBackdrop::FlxBackdrop(const std::string& graphicId, double scrollX, double scrollY, bool repeatX,
                         bool repeatY, int spaceX, int spaceY)
    : FlxSprite(0, 0, graphicId), repeatX(repeatX), repeatY(repeatY), spaceX(spaceX), spaceY(spaceY) {
    scrollFactor = {scrollX, scrollY};
}

FlxBackdrop::FlxBackdrop(std::shared_ptr<graphics::FlxGraphic> graphic, double scrollX, double scrollY,
                         bool repeatX, bool repeatY, int spaceX, int spaceY)
    : FlxSprite(), repeatX(repeatX), repeatY(repeatY), spaceX(spaceX), spaceY(spaceY) {
    if (graphic) loadGraphic(std::move(graphic));
    scrollFactor = {scrollX, scrollY};
}

void FlxBackdrop::draw() {
    if (!visible || !exists || destroyed() || alpha == 0) return;
    for (const auto& camera : drawCameras())
        if (camera && camera->visible && camera->exists) drawTiles(*camera);
}

void FlxBackdrop::drawTiles(FlxCamera& camera) {
    if (camera.zoom <= 0 || frameWidth <= 0 || frameHeight <= 0) return;
    // The camera's view in world coordinates for this scroll factor, one tile of margin for shakes.
    const double halfW = camera.width / 2.0 / camera.zoom, halfH = camera.height / 2.0 / camera.zoom;
    // Zoom works about the camera's middle: width 1280, zoom 2, scroll 100 and factor 0.5 give
    // centre 690 and a view from 370 to 1010.
    const double centreX = camera.width / 2.0 + camera.scroll.x * scrollFactor.x;
    const double centreY = camera.height / 2.0 + camera.scroll.y * scrollFactor.y;
    const double tileW = frameWidth * std::abs(scale.x), tileH = frameHeight * std::abs(scale.y);
    const Span across =
        copiesAlong(x, tileW, spaceX, repeatX, centreX - halfW - tileW, centreX + halfW + tileW);
    const Span down =
        copiesAlong(y, tileH, spaceY, repeatY, centreY - halfH - tileH, centreY + halfH + tileH);
    const double homeX = x, homeY = y;
    for (int row = 0; row < down.count; ++row) {
        for (int column = 0; column < across.count; ++column) {
            x = across.first + column * (tileW + spaceX);
            y = down.first + row * (tileH + spaceY);
            drawOnCamera(camera);
        }
    }
    x = homeX;
    y = homeY;
}

}  // namespace flixel::addons::display
