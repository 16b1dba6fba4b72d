// Lays a styled text out in lines: line breaks, word wrap inside a field width, alignment, the 2-px gutter.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "openfl/text/FontFace.h"

namespace openfl::text {

enum class TextFormatAlign { LEFT, CENTER, RIGHT, JUSTIFY };

struct PlacedGlyph {
    std::size_t index = 0;  // into the laid-out text
    int x = 0;              // pen position from the field's left edge
};

struct LaidLine {
    std::vector<PlacedGlyph> glyphs;
    int width = 0;
    int baseline = 0;  // from the field's top edge
};

struct TextLayoutRequest {
    std::u32string text;
    std::vector<GlyphStyle> styles;  // one per character; missing entries take the last one (or the default)
    int fieldWidth = 0;              // 0: the field is as wide as its longest line
    bool wordWrap = true;
    TextFormatAlign alignment = TextFormatAlign::LEFT;
};

struct TextLayout {
    static constexpr int gutter = 2;

    std::u32string text;
    std::vector<GlyphStyle> styles;
    std::vector<LaidLine> lines;
    int textWidth = 0;   // longest line
    int textHeight = 0;  // every line's height
    int fieldWidth = 0;  // with the gutter on both sides
    int fieldHeight = 0;

    static TextLayout build(const TextLayoutRequest& request, FontFace& font);
    const GlyphStyle& styleAt(std::size_t i) const;
};

// UTF-8 to code points; a malformed sequence becomes U+FFFD.
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);

}  // namespace openfl::text
