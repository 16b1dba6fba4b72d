/*
 * Opens font files with FreeType and turns characters into coverage images packed on atlas pages.
 * glyph() looks in a cache kept per style and on a miss runs rasterise(), which draws the
 * character and has pack() copy it onto one of that style's pages. A face has a single current
 * size, so metrics(), rasterise() and kerning() call selectSize() before they read from it.
 */
#include "openfl/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "haxe/Log.h"

namespace openfl::text {

struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~Handles() {
        // The face goes first: it belongs to the library, and closing the library would destroy it
        // too.
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

namespace {

constexpr int glyphPadding = 1;  // empty pixels between packed glyphs so they never bleed into each other

// FreeType measures in 64ths of a pixel: 96 is 1.5 pixels and rounds to 2, and -96 rounds to -2.
int fromFixed26(FT_Pos value) {
    return static_cast<int>(std::lround(static_cast<double>(value) / 64.0));
}

}  // namespace

std::shared_ptr<FontFace> FontFace::open(const std::filesystem::path& file) {
    // Owned from the start, so each early return below also frees what FreeType has opened so far.
    auto handles = std::make_unique<Handles>();
    if (FT_Init_FreeType(&handles->library) != 0) {
        TRACE("FreeType could not start");
        return nullptr;
    }
    if (FT_New_Face(handles->library, file.string().c_str(), 0, &handles->face) != 0) {
        TRACE("cannot read the font file " + haxe::Log::sanitize(file.string()));
        return nullptr;
    }
    // Glyphs are loaded without embedded bitmaps, so a font without outlines would have nothing to
    // draw.
    if (!FT_IS_SCALABLE(handles->face)) {
        TRACE("the font file " + haxe::Log::sanitize(file.string()) + " has no outlines");
        return nullptr;
    }
    std::shared_ptr<FontFace> font(new FontFace());
    const FT_Face face = handles->face;
    font->file_ = file;
    font->familyName_ = face->family_name ? face->family_name : "";
    font->boldFace_ = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    font->italicFace_ = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    font->kerning_ = FT_HAS_KERNING(face);
    font->handles_ = std::move(handles);
    return font;
}

std::shared_ptr<FontFace> FontFace::cached(const std::filesystem::path& file) {
    static std::map<std::filesystem::path, std::shared_ptr<FontFace>> faces;
    auto& face = faces[file];
    // A failed open leaves a null entry, so the next call for that file tries again. Opened faces
    // stay in the map until the process ends.
    if (!face) face = open(file);
    return face;
}

// Defined here, where Handles is a complete type and can be destroyed.
FontFace::~FontFace() = default;

void FontFace::selectSize(int pixelSize) {
    if (pixelSize == selectedSize_) return;
    FT_Set_Pixel_Sizes(handles_->face, 0, static_cast<FT_UInt>(std::clamp(pixelSize, 1, maxPixelSize)));
    // Remembers the size as asked, not as clamped, so repeated requests for 0, which selects 1,
    // still return early.
    selectedSize_ = pixelSize;
}

FontMetrics FontFace::metrics(int pixelSize) {
    if (auto found = metrics_.find(pixelSize); found != metrics_.end()) return found->second;
    selectSize(pixelSize);
    // The descender is negative below the baseline, hence the sign change. Both values round up so
    // that no part of a line is cut: 10.2 above and 2.3 below become 11 and 3.
    const FT_Size_Metrics& sized = handles_->face->size->metrics;
    FontMetrics result{static_cast<int>(std::ceil(sized.ascender / 64.0)),
                       static_cast<int>(std::ceil(-sized.descender / 64.0))};
    metrics_.emplace(pixelSize, result);
    return result;
}

const GlyphImage& FontFace::glyph(char32_t character, const GlyphStyle& style) {
    StyleCache& cache = caches_[style];
    if (auto found = cache.glyphs.find(character); found != cache.glyphs.end()) return found->second;
    // A failed drawing is cached as an empty image too, so it is not tried again.
    return cache.glyphs.emplace(character, rasterise(character, style, cache)).first->second;
}

GlyphImage FontFace::rasterise(char32_t character, const GlyphStyle& style, StyleCache& cache) {
    selectSize(style.pixelSize);
    const FT_Face face = handles_->face;
    // A character the font lacks gives index 0, the font's own missing-glyph shape.
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return {};
    // Slant and weight are added only when the face lacks them, and before rendering, while the
    // slot still holds an outline.
    if (style.italic && !italicFace_) FT_GlyphSlot_Oblique(face->glyph);
    if (style.bold && !boldFace_) FT_GlyphSlot_Embolden(face->glyph);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // The bitmap belongs to the face's glyph slot and is replaced by the next load, so pack()
    // copies it now.
    GlyphImage image = pack(bitmap.buffer, bitmap.pitch, static_cast<int>(bitmap.width),
                            static_cast<int>(bitmap.rows), cache);
    image.left = face->glyph->bitmap_left;
    image.top = face->glyph->bitmap_top;
    image.advance = fromFixed26(face->glyph->advance.x);
    return image;
}

GlyphImage FontFace::pack(const std::uint8_t* rows, int pitch, int width, int height, StyleCache& cache) {
    GlyphImage image;
    // A space has no pixels: it takes no atlas room, and rasterise() still fills in its advance.
    if (width <= 0 || height <= 0) return image;
    image.width = width;
    image.height = height;
    GlyphAtlasPage* page = nullptr;
    // A glyph that does not fit a standard page with its padding gets a page of its own, as wide
    // as its longer side.
    if (width + glyphPadding > GlyphAtlasPage::standardSide ||
        height + glyphPadding > GlyphAtlasPage::standardSide) {
        page = &cache.pages.emplace_back(std::max(width, height));
        // The mark matters when the glyph is exactly standardSide long: its page then has the
        // standard size and would otherwise pass for one with room.
        page->cursorY = page->side;  // full: nothing else goes on it
    } else {
        if (cache.pages.empty() || cache.pages.back().side != GlyphAtlasPage::standardSide ||
            cache.pages.back().cursorY >= GlyphAtlasPage::standardSide)
            cache.pages.emplace_back();
        page = &cache.pages.back();
        // Glyphs fill rows from left to right. After a row whose tallest glyph is 12 pixels, the
        // next row starts 13 lower.
        if (page->cursorX + width + glyphPadding > page->side) {
            page->cursorX = 0;
            page->cursorY += page->rowHeight + glyphPadding;
            page->rowHeight = 0;
        }
        // Only the newest page is ever filled; room left at the bottom of an earlier one stays
        // empty.
        if (page->cursorY + height + glyphPadding > page->side) page = &cache.pages.emplace_back();
        image.atlasX = page->cursorX;
        image.atlasY = page->cursorY;
        page->cursorX += width + glyphPadding;
        page->rowHeight = std::max(page->rowHeight, height);
    }
    image.page = static_cast<int>(cache.pages.size()) - 1;
    for (int y = 0; y < height; ++y) {
        // With a negative pitch the top row lies last in memory: for three rows and a pitch of -8,
        // row 0 starts at byte 16. Only width bytes are copied, which leaves out any row padding.
        const std::uint8_t* source = pitch >= 0 ? rows + y * pitch : rows + (height - 1 - y) * -pitch;
        std::copy_n(source, width,
                    &page->coverage[static_cast<std::size_t>(image.atlasY + y) * page->side + image.atlasX]);
    }
    return image;
}

int FontFace::kerning(char32_t left, char32_t right, int pixelSize) {
    if (!kerning_) return 0;
    selectSize(pixelSize);
    const FT_Face face = handles_->face;
    FT_Vector delta{};
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                       FT_KERNING_DEFAULT, &delta) != 0)
        return 0;
    return fromFixed26(delta.x);
}

const GlyphAtlasPage& FontFace::page(const GlyphStyle& style, int index) const {
    // Uses find() so that asking for an unknown style throws instead of adding an empty cache
    // entry.
    const auto found = caches_.find(style);
    if (found == caches_.end() || index < 0 || index >= static_cast<int>(found->second.pages.size()))
        throw std::out_of_range("no such glyph atlas page");
    return found->second.pages[index];
}

}  // namespace openfl::text
