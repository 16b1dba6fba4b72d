/*
 * Fits the game's picture into the window at one scale for both axes and centres it.
 */
#include <algorithm>

#include "backend/Renderer.h"

namespace backend {

Viewport Viewport::letterbox(int windowWidth, int windowHeight, int gameWidth, int gameHeight) {
    Viewport viewport;
    viewport.windowWidth = windowWidth;
    viewport.windowHeight = windowHeight;
    viewport.gameWidth = gameWidth;
    viewport.gameHeight = gameHeight;
    if (gameWidth <= 0 || gameHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return viewport;
    // The smaller ratio wins so neither side overflows: 400x300 in a 1000x600 window takes
    // min(2.5, 2) = 2, leaving bars of 100 left and right.
    viewport.scale = std::min(static_cast<double>(windowWidth) / gameWidth,
                              static_cast<double>(windowHeight) / gameHeight);
    viewport.offsetX = (windowWidth - gameWidth * viewport.scale) / 2;
    viewport.offsetY = (windowHeight - gameHeight * viewport.scale) / 2;
    return viewport;
}

}  // namespace backend
