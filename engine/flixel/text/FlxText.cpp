/*
 * Renders a styled text into a bitmap that the base sprite then draws. A setter stores its value
 * and calls regenerate(), which lays the text out, paints fill and border and loads the result as
 * a new graphic. `text_` and `codepoints_` hold the same text as UTF-8 and as code points and must
 * change together, because format ranges are indexes into the code points. The inherited `color`
 * has no setter here, so draw() compares it with the colour last painted.
 */
#include "flixel/text/FlxText.h"

#include <algorithm>
#include <cmath>

#include "flixel/text/TextMarkup.h"
#include "flixel/text/TextPainter.h"
#include "haxe/Log.h"
#include "openfl/display/BitmapData.h"
#include "openfl/text/Font.h"

namespace flixel::text {

using openfl::text::decodeUtf8;
using openfl::text::encodeUtf8;
using openfl::text::GlyphStyle;

FlxText::FlxText(double x, double y, double fieldWidth, const std::string& text, int size, bool)
    : FlxSprite(x, y),
      text_(text),
      codepoints_(decodeUtf8(text)),
      size_(std::max(1, size)),
      font_(openfl::text::Font::kDefaultFamily),
      fieldWidth_(std::max(0.0, fieldWidth)) {
    resolveFont();
    regenerate();
}

// Format ranges stay as they are. Where the new text is shorter, regenerate() cuts them off at its
// end, and they apply again if the text grows back.
void FlxText::setText(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    codepoints_ = decodeUtf8(text);
    regenerate();
}

void FlxText::setSize(int size) {
    size_ = std::max(1, size);
    regenerate();
}

void FlxText::setFont(const std::string& font) {
    font_ = font;
    resolveFont();
    regenerate();
}

double FlxText::fieldWidth() const {
    // With automatic sizing this is the width of the last layout, not the stored one.
    return autoSize() ? layout_.fieldWidth : fieldWidth_;
}

void FlxText::setFieldWidth(double width) {
    // Infinity and NaN become 0 because regenerate() converts the width to int, which has no
    // defined result for them.
    fieldWidth_ = std::isfinite(width) ? std::max(0.0, width) : 0;
    regenerate();
}

void FlxText::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    regenerate();
}

void FlxText::setAlignment(FlxTextAlign alignment) {
    alignment_ = alignment;
    regenerate();
}

void FlxText::setBold(bool bold) {
    bold_ = bold;
    regenerate();
}

void FlxText::setItalic(bool italic) {
    italic_ = italic;
    regenerate();
}

FlxText& FlxText::setBorderStyle(FlxTextBorderStyle style, util::FlxColor color, double size,
                                 double quality) {
    borderStyle_ = style;
    borderColor_ = color;
    borderSize_ = size;
    borderQuality_ = quality;
    regenerate();
    return *this;
}

void FlxText::setBorderColor(util::FlxColor color) {
    borderColor_ = color;
    regenerate();
}

void FlxText::setBorderSize(double size) {
    borderSize_ = size;
    regenerate();
}

void FlxText::setBorderQuality(double quality) {
    borderQuality_ = quality;
    regenerate();
}

// Sets everything first and repaints once, where the single setters would repaint each time. Bold,
// italic, the border's size and quality and the added format ranges keep their values.
FlxText& FlxText::setFormat(const std::string& font, int size, util::FlxColor textColor,
                            std::string_view alignment, FlxTextBorderStyle borderStyle,
                            util::FlxColor borderColor, bool) {
    font_ = font;
    resolveFont();
    size_ = std::max(1, size);
    color = textColor;
    alignment_ = alignFromString(alignment);
    borderStyle_ = borderStyle;
    borderColor_ = borderColor;
    regenerate();
    return *this;
}

std::optional<FlxText::RangeFormat> FlxText::clampedRange(const FlxTextFormat& format, int start, int end,
                                                           std::size_t length) {
    // A negative start means the beginning and a negative end the end of the text. With 10
    // characters, (-1, -1) gives 0 to 10, (4, 20) gives 4 to 10, and (6, 3) gives no range.
    const std::size_t from = start < 0 ? 0 : std::min<std::size_t>(start, length);
    const std::size_t to = end < 0 ? length : std::min<std::size_t>(end, length);
    if (to <= from) return std::nullopt;
    return RangeFormat{format, from, to};
}

FlxText& FlxText::addFormat(const FlxTextFormat& format, int start, int end) {
    // The range is fixed against the text of this moment: an end of -1 on 5 characters is stored
    // as 5 and does not stretch when the text later grows to 8.
    if (auto range = clampedRange(format, start, end, codepoints_.size())) formats_.push_back(*range);
    regenerate();
    return *this;
}

// Replaces the text and the whole set of formats with one repaint. Ranges are clamped to the
// length of the new text, not the present one, and nothing is repainted when both turn out the
// same.
FlxText& FlxText::setTextWithFormats(const std::string& text, const std::vector<FormatRange>& formats) {
    std::u32string codepoints = decodeUtf8(text);
    std::vector<RangeFormat> ranged;
    for (const auto& range : formats)
        if (auto clamped = clampedRange(range.format, range.start, range.end, codepoints.size()))
            ranged.push_back(*clamped);
    if (text == text_ && ranged == formats_) return *this;
    text_ = text;
    codepoints_ = std::move(codepoints);
    formats_ = std::move(ranged);
    regenerate();
    return *this;
}

void FlxText::clearFormats() {
    formats_.clear();
    regenerate();
}

FlxText& FlxText::applyMarkup(const std::string& input, const std::vector<FlxTextFormatMarkerPair>& rules) {
    std::vector<char32_t> markers;
    std::vector<const FlxTextFormat*> formats;
    for (const auto& rule : rules) {
        const std::u32string marker = decodeUtf8(rule.marker);
        if (marker.size() != 1) {
            TRACE("markup: a marker must be one character, not \"" + haxe::Log::sanitize(rule.marker) + "\"");
            continue;
        }
        // Both vectors grow together and skip the same rejected rules, so the rule index of a
        // parsed range fits either. The stored pointers lead into `rules`, which outlives their
        // use here.
        markers.push_back(marker[0]);
        formats.push_back(&rule.format);
    }
    const MarkedText marked = parseMarkup(decodeUtf8(input), markers);
    std::vector<RangeFormat> ranged;
    for (const auto& range : marked.ranges) ranged.push_back({*formats[range.rule], range.start, range.end});
    // Song play applies the same markup every frame: nothing to repaint when nothing changed.
    if (marked.text == codepoints_ && ranged == formats_) return *this;
    formats_ = std::move(ranged);
    codepoints_ = marked.text;
    // The text is stored as parsed, not as `input`, so that is what setText() compares with
    // afterwards.
    text_ = encodeUtf8(marked.text);
    regenerate();
    return *this;
}

// Leaves `face_` null when the font cannot be resolved; regenerate() then tries again at its next
// run.
void FlxText::resolveFont() {
    const auto resolved = openfl::text::Font::resolve(font_);
    face_ = resolved ? openfl::text::FontFace::cached(resolved->path) : nullptr;
}

void FlxText::regenerate() {
    if (!face_) resolveFont();  // the fonts may have been registered since
    const std::size_t length = codepoints_.size();
    const GlyphStyle base{size_, bold_, italic_};
    // Empty text still gets one entry, so the styles and both colour arrays are never empty.
    std::vector<GlyphStyle> styles(std::max<std::size_t>(length, 1), base);
    TextPaint paint{std::vector<std::uint32_t>(styles.size(), color.value()),
                    std::vector<std::uint32_t>(styles.size(), borderColor_.value), borderStyle_, borderSize_,
                    borderQuality_};
    // Ranges apply in stored order, so where two overlap the later one wins, but only for the
    // properties it sets: a bold range under a red one gives bold red.
    for (const auto& range : formats_) {
        for (std::size_t i = range.start; i < std::min(range.end, length); ++i) {
            if (range.format.bold) styles[i].bold = *range.format.bold;
            if (range.format.italic) styles[i].italic = *range.format.italic;
            // The fill is made opaque whatever alpha the format has, so 0x80FF0000 paints as
            // 0xFFFF0000. A border colour keeps its alpha.
            if (range.format.fontColor)
                paint.fillColors[i] = 0xFF000000u | (range.format.fontColor->value & 0xFFFFFF);
            if (range.format.borderColor) paint.borderColors[i] = range.format.borderColor->value;
        }
    }
    if (!face_) {
        // Nothing to draw with (no font file at all): an empty field of the gutters' size.
        layout_ = {};
        layout_.fieldWidth =
            autoSize() ? 2 * openfl::text::TextLayout::gutter : static_cast<int>(fieldWidth_);
        layout_.fieldHeight = 2 * openfl::text::TextLayout::gutter;
        loadGraphic(graphics::FlxGraphic::fromBitmapData(
            std::make_shared<openfl::display::BitmapData>(layout_.fieldWidth, layout_.fieldHeight)));
        return;
    }
    openfl::text::TextLayoutRequest request{codepoints_, styles, static_cast<int>(std::floor(fieldWidth_)),
                                            wordWrap_, alignment_};
    layout_ = openfl::text::TextLayout::build(request, *face_);
    const TextImage image = TextPainter::paint(layout_, paint, *face_);
    auto bitmap = std::make_shared<openfl::display::BitmapData>(image.width, image.height);
    auto& rgba = bitmap->pixels();
    // Limits the copy to the area that image and bitmap share, so neither is read or written out
    // of bounds if their sizes differ.
    const int rows = std::min(image.height, bitmap->height()),
              columns = std::min(image.width, bitmap->width());
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // Reorders a packed ARGB value into bytes in RGBA order: 0xFF102030 is stored as 10 20
            // 30 FF.
            const std::uint32_t argb = image.at(x, y);
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * bitmap->width() + x) * 4];
            out[0] = static_cast<std::uint8_t>(argb >> 16);
            out[1] = static_cast<std::uint8_t>(argb >> 8);
            out[2] = static_cast<std::uint8_t>(argb);
            out[3] = static_cast<std::uint8_t>(argb >> 24);
        }
    }
    bitmap->markChanged();
    // The colour is now part of the pixels; draw() needs this note to tell whether they still
    // match.
    paintedColor_ = color.value();
    loadGraphic(graphics::FlxGraphic::fromBitmapData(bitmap));
}

void FlxText::draw() {
    // However often `color` was assigned since the last draw, the text is repainted once here, and
    // not at all if it ended on the painted colour.
    if (color.value() != paintedColor_) regenerate();
    FlxSprite::draw();
}

void FlxText::destroy() {
    formats_.clear();
    FlxSprite::destroy();
}

}  // namespace flixel::text
