#include "flixel/text/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "haxe/Log.h"

namespace flixel::text {

using openfl::text::FontFace;
using openfl::text::GlyphStyle;
using openfl::text::TextLayout;

namespace {

struct Offset {
    int x, y;
};

// Premultiplied channels while painting, so copies stack the way paint does.
struct Canvas {
    int width, height;
    std::vector<float> rgba;

    Canvas(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0.0f) {}

    void blend(int x, int y, std::uint32_t argb, float coverage) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        const float a = ((argb >> 24) & 0xFF) / 255.0f * coverage;
        if (a <= 0) return;
        float* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        const float keep = 1 - a;
        p[0] = ((argb >> 16) & 0xFF) / 255.0f * a + p[0] * keep;
        p[1] = ((argb >> 8) & 0xFF) / 255.0f * a + p[1] * keep;
        p[2] = (argb & 0xFF) / 255.0f * a + p[2] * keep;
        p[3] = a + p[3] * keep;
    }

    TextImage toImage() const {
        TextImage image{width, height,
                        std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0)};
        for (std::size_t i = 0; i < image.pixels.size(); ++i) {
            const float* p = &rgba[i * 4];
            if (p[3] <= 0) continue;
            auto channel = [&](float premultiplied) {
                return static_cast<std::uint32_t>(
                    std::lround(std::clamp(premultiplied / p[3], 0.0f, 1.0f) * 255));
            };
            const auto alpha = static_cast<std::uint32_t>(std::lround(std::clamp(p[3], 0.0f, 1.0f) * 255));
            image.pixels[i] = alpha << 24 | channel(p[0]) << 16 | channel(p[1]) << 8 | channel(p[2]);
        }
        return image;
    }
};

std::vector<Offset> borderOffsets(FlxTextBorderStyle style, double size, double quality) {
    std::vector<Offset> offsets;
    if (style == FlxTextBorderStyle::NONE || !(size > 0)) return offsets;
    size = std::min(size, TextPainter::maxBorderSize);
    const double wanted = size * (std::isfinite(quality) ? std::clamp(quality, 0.0, 1.0e3) : 1.0);
    const int steps = std::clamp(static_cast<int>(std::lround(std::min(wanted, 256.0))), 1, 256);
    for (int step = 1; step <= steps; ++step) {
        const int d = static_cast<int>(std::lround(size * step / steps));
        switch (style) {
            case FlxTextBorderStyle::SHADOW:
                offsets.push_back({d, d});
                break;
            case FlxTextBorderStyle::OUTLINE:
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (dx != 0 || dy != 0) offsets.push_back({dx * d, dy * d});
                break;
            case FlxTextBorderStyle::OUTLINE_FAST:
                for (Offset corner : {Offset{-1, -1}, Offset{1, -1}, Offset{-1, 1}, Offset{1, 1}})
                    offsets.push_back({corner.x * d, corner.y * d});
                break;
            case FlxTextBorderStyle::NONE:
                break;
        }
    }
    return offsets;
}

std::uint32_t colorAt(const std::vector<std::uint32_t>& colors, std::size_t i, std::uint32_t fallback) {
    if (colors.empty()) return fallback;
    return colors[std::min(i, colors.size() - 1)];
}

template <typename ColorOf>
void drawCopy(Canvas& canvas, const TextLayout& layout, FontFace& font, Offset origin, ColorOf colorOf) {
    for (const auto& line : layout.lines) {
        for (const auto& placed : line.glyphs) {
            const std::uint32_t color = colorOf(placed.index);
            if ((color >> 24) == 0) continue;
            const GlyphStyle& style = layout.styleAt(placed.index);
            const auto& glyph = font.glyph(layout.text[placed.index], style);
            if (glyph.width == 0) continue;
            const auto& page = font.page(style, glyph.page);
            const int left = origin.x + placed.x + glyph.left;
            const int top = origin.y + line.baseline - glyph.top;
            for (int y = 0; y < glyph.height; ++y) {
                const std::uint8_t* row =
                    &page.coverage[static_cast<std::size_t>(glyph.atlasY + y) * page.side + glyph.atlasX];
                for (int x = 0; x < glyph.width; ++x)
                    if (row[x] != 0) canvas.blend(left + x, top + y, color, row[x] / 255.0f);
            }
        }
    }
}

}  // namespace

int TextPainter::borderPadding(FlxTextBorderStyle style, double borderSize) {
    if (style == FlxTextBorderStyle::NONE || !(borderSize > 0)) return 0;
    return static_cast<int>(std::ceil(std::min(borderSize, maxBorderSize)));
}

TextImage TextPainter::paint(const TextLayout& layout, const TextPaint& paint, FontFace& font) {
    const int pad = borderPadding(paint.borderStyle, paint.borderSize);
    const int width = layout.fieldWidth + 2 * pad, height = layout.fieldHeight + 2 * pad;
    if (width > maxSide || height > maxSide)
        TRACE("text of " + std::to_string(width) + " x " + std::to_string(height) + " px is cut to " +
              std::to_string(maxSide) + " px a side");
    Canvas canvas(std::min(width, maxSide), std::min(height, maxSide));
    const auto borderOf = [&](std::size_t i) { return colorAt(paint.borderColors, i, 0); };
    const auto fillOf = [&](std::size_t i) { return 0xFF000000u | colorAt(paint.fillColors, i, 0xFFFFFFFF); };
    for (Offset offset : borderOffsets(paint.borderStyle, paint.borderSize, paint.borderQuality))
        drawCopy(canvas, layout, font, {pad + offset.x, pad + offset.y}, borderOf);
    drawCopy(canvas, layout, font, {pad, pad}, fillOf);
    return canvas.toImage();
}

}  // namespace flixel::text
