/*
 * Keeps the tray as a number of lit bars and a countdown. show() sets both, update() runs the
 * countdown and hides the tray at its end, and draw() turns the state into rectangles while it is
 * visible.
 */
#include "flixel/system/ui/FlxSoundTray.h"

#include <cmath>

namespace flixel::system::ui {

void FlxSoundTray::show(double volume, bool muted) {
    // Rounds instead of truncating, so 0.58 lights 6 bars and not 5.
    bars_ = muted ? 0 : static_cast<int>(std::lround(volume * 10));
    visible = true;
    // Showing the tray again while it is up restarts the full time.
    shownFor_ = kShownSeconds;
}

void FlxSoundTray::update(double elapsed) {
    if (!visible) return;
    shownFor_ -= elapsed;
    if (shownFor_ <= 0) visible = false;
}

void FlxSoundTray::draw(backend::DrawList& screen, int screenWidth) const {
    if (!visible) return;
    constexpr float kWidth = 160;
    constexpr float kHeight = 44;
    constexpr float kBarWidth = 8;
    constexpr float kBarGap = 4;
    const float left = (static_cast<float>(screenWidth) - kWidth) / 2;
    screen.addRect(left, 0, kWidth, kHeight, 0xFF000000, 0.5);
    // Ten bars of 8 and nine gaps of 4 make 116, which leaves 22 on either side of the 160.
    const float barsLeft = left + (kWidth - (10 * kBarWidth + 9 * kBarGap)) / 2;
    for (int i = 0; i < 10; ++i) {
        const float height = 3.0f * static_cast<float>(i + 1);
        const float x = barsLeft + static_cast<float>(i) * (kBarWidth + kBarGap);
        screen.addRect(x, kHeight - 8 - height, kBarWidth, height, 0xFFFFFFFF, i < bars_ ? 1.0 : 0.3);
    }
}

}  // namespace flixel::system::ui
