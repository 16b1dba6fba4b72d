/*
 * Turns a count of loaded libraries into a share from 0 to 1 and draws it as a bar through the
 * window's renderer. update() may run repeatedly, start() ends the display once, and from then on
 * render() draws nothing.
 */
#include "flixel/system/FlxPreloader.h"

#include <algorithm>

#include "backend/DrawList.h"
#include "lime/app/Application.h"

namespace flixel::system {

namespace {

constexpr std::uint32_t kFrameColour = 0xFFFFFFFF;
constexpr std::uint32_t kTrackColour = 0xFF202020;
constexpr std::uint32_t kFillColour = 0xFF00C0FF;

}  // namespace

void FlxPreloader::update(int loaded, int total) {
    // A total of zero counts as fully loaded, which also avoids the division; 3 of 4 gives 0.75
    // and 5 of 4 is held at 1.
    percent_ = total > 0 ? std::clamp(static_cast<double>(loaded) / total, 0.0, 1.0) : 1.0;
}

void FlxPreloader::start() {
    if (finished_) return;
    // Set before the callback runs, so a start() called from inside onComplete returns at once.
    finished_ = true;
    percent_ = 1;
    if (onComplete) onComplete();
}

void FlxPreloader::render(openfl::display::RenderContext& context) {
    const auto* app = lime::app::Application::current();
    if (!context.renderer || finished_ || (app && app->headless())) return;
    context.renderer->drawWindow(bar(context.windowWidth, context.windowHeight));
}

backend::DrawList FlxPreloader::bar(int windowWidth, int windowHeight) const {
    // Across the middle of the window: a white frame, a dark track, the loaded share filled.
    const float width = static_cast<float>(windowWidth) * 0.6f;
    // A 1280 by 720 window gets a bar 768 wide and 14.4 high at (256, 352.8); the floor of 8
    // applies below a height of 400.
    const float height = std::max(8.0f, static_cast<float>(windowHeight) * 0.02f);
    const float left = (static_cast<float>(windowWidth) - width) / 2;
    const float top = (static_cast<float>(windowHeight) - height) / 2;
    backend::DrawList list;
    // Drawn first and 2 larger on each side, so the track covers all of it but the edge.
    list.addRect(left - 2, top - 2, width + 4, height + 4, kFrameColour);
    list.addRect(left, top, width, height, kTrackColour);
    if (percent_ > 0) list.addRect(left, top, width * static_cast<float>(percent_), height, kFillColour);
    return list;
}

}  // namespace flixel::system
