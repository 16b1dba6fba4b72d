// One font file opened with FreeType, with its rasterised glyphs cached in atlas pages per size and style.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace openfl::text {

struct FontMetrics {
    int ascent = 0;   // pixels above the baseline
    int descent = 0;  // pixels below it
    int lineHeight() const { return ascent + descent; }
};

// Where one glyph's coverage sits in its atlas page, and how it stands on the pen position.
struct GlyphImage {
    int atlasX = 0, atlasY = 0;  // top-left corner in the page
    int width = 0, height = 0;
    int left = 0;  // from the pen position to the bitmap's left edge
    int top = 0;   // from the baseline up to the bitmap's top edge
    int advance = 0;
    int page = 0;
};

// 8-bit coverage pages that glyphs are packed into, row by row; a glyph too big for a page gets its own.
struct GlyphAtlasPage {
    static constexpr int standardSide = 512;
    explicit GlyphAtlasPage(int side = standardSide)
        : side(side), coverage(static_cast<std::size_t>(side) * side, 0) {}
    int side;
    std::vector<std::uint8_t> coverage;
    int cursorX = 0, cursorY = 0, rowHeight = 0;
};

struct GlyphStyle {
    int pixelSize = 8;
    bool bold = false;
    bool italic = false;
    auto operator<=>(const GlyphStyle&) const = default;
};

class FontFace {
public:
    // Larger sizes are drawn at this one.
    static constexpr int maxPixelSize = 2048;

    // Opens a font file; logs and returns nullptr when FreeType cannot read it.
    static std::shared_ptr<FontFace> open(const std::filesystem::path& file);
    // The face of a file, opened once and kept for every text that uses it (a failure is retried next time).
    static std::shared_ptr<FontFace> cached(const std::filesystem::path& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& familyName() const { return familyName_; }
    const std::filesystem::path& file() const { return file_; }
    bool hasBoldFace() const { return boldFace_; }
    bool hasItalicFace() const { return italicFace_; }

    FontMetrics metrics(int pixelSize);
    // The glyph of a character, rasterised once per style and kept; bold and italic are synthesised
    // when this file is not itself a bold or italic face.
    const GlyphImage& glyph(char32_t character, const GlyphStyle& style);
    int kerning(char32_t left, char32_t right, int pixelSize);
    const GlyphAtlasPage& page(const GlyphStyle& style, int index) const;

private:
    struct Handles;
    struct StyleCache {
        std::vector<GlyphAtlasPage> pages;
        std::map<char32_t, GlyphImage> glyphs;
    };

    FontFace() = default;
    void selectSize(int pixelSize);
    GlyphImage rasterise(char32_t character, const GlyphStyle& style, StyleCache& cache);
    GlyphImage pack(const std::uint8_t* rows, int pitch, int width, int height, StyleCache& cache);

    std::unique_ptr<Handles> handles_;
    std::filesystem::path file_;
    std::string familyName_;
    bool boldFace_ = false;
    bool italicFace_ = false;
    bool kerning_ = false;
    int selectedSize_ = -1;
    std::map<GlyphStyle, StyleCache> caches_;
    std::map<int, FontMetrics> metrics_;
};

}  // namespace openfl::text
