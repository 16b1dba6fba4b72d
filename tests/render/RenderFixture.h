// A headless game with real offscreen GL for tests that look at drawn pixels.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxState.h"
#include "headless/HeadlessHost.h"
#include "openfl/display/BitmapData.h"

namespace testrender {

// Channels of a captured pixel.
struct Rgba {
    int r, g, b, a;
};

inline Rgba pixelAt(const openfl::display::BitmapData& frame, int x, int y) {
    const std::uint32_t argb = frame.getPixel32(x, y);
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF),
            static_cast<int>(argb & 0xFF), static_cast<int>(argb >> 24)};
}

inline bool near(Rgba p, std::uint32_t rgb, int tolerance = 8) {
    return std::abs(p.r - static_cast<int>((rgb >> 16) & 0xFF)) <= tolerance &&
           std::abs(p.g - static_cast<int>((rgb >> 8) & 0xFF)) <= tolerance &&
           std::abs(p.b - static_cast<int>(rgb & 0xFF)) <= tolerance;
}

class RenderTest : public testing::Test {
protected:
    // A game at the window's size (no letterbox), an empty state on a background colour.
    void startGame(std::uint32_t background = 0xFF000000, int width = 1280, int height = 720) {
        headless::HostOptions options;
        options.width = width;
        options.height = height;
        options.wantGL = true;
        host = std::make_unique<headless::HeadlessHost>([] { return std::make_shared<flixel::FlxState>(); },
                                                        options);
        if (!host->hasGL()) GTEST_SKIP() << "no offscreen GL on this machine";
        flixel::FlxG::camera->bgColor = background;
    }

    std::shared_ptr<openfl::display::BitmapData> drawFrame() {
        host->frames(1);
        return host->capture();
    }

    std::unique_ptr<headless::HeadlessHost> host;
};

}  // namespace testrender
