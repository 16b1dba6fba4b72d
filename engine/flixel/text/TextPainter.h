// Paints a laid-out text with its colours and border into an ARGB pixel image, with no display needed.
#pragma once

#include <cstdint>
#include <vector>

#include "flixel/text/FlxTextBorderStyle.h"
#include "openfl/text/TextLayout.h"

namespace flixel::text {

// Straight-alpha 0xAARRGGBB pixels, row by row from the top.
struct TextImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
};

struct TextPaint {
    std::vector<std::uint32_t> fillColors;    // per character, ARGB
    std::vector<std::uint32_t> borderColors;  // per character, ARGB
    FlxTextBorderStyle borderStyle = FlxTextBorderStyle::NONE;
    double borderSize = 1;
    double borderQuality = 1;
};

class TextPainter {
public:
    // A picture is cut to this many pixels a side, and a border to this size.
    static constexpr int maxSide = 4096;
    static constexpr double maxBorderSize = 256;

    // Empty pixels the border adds on every side of the field.
    static int borderPadding(FlxTextBorderStyle style, double borderSize);

    static TextImage paint(const openfl::text::TextLayout& layout, const TextPaint& paint,
                           openfl::text::FontFace& font);
};

}  // namespace flixel::text
