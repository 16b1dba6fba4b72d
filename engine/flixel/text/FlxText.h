// A sprite whose graphic is a laid-out text: font, size, field width, wrap, alignment, border and formats.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flixel/FlxSprite.h"
#include "flixel/text/FlxTextAlign.h"
#include "flixel/text/FlxTextBorderStyle.h"
#include "flixel/text/FlxTextFormat.h"
#include "openfl/text/FontFace.h"
#include "openfl/text/TextLayout.h"

namespace flixel::text {

class FlxText : public FlxSprite {
public:
    // fieldWidth 0 sizes the field to its text. The font is the default one until setFont or setFormat.
    FlxText(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "", int size = 8,
            bool embeddedFont = true);

    const std::string& text() const { return text_; }
    virtual void setText(const std::string& text);
    int size() const { return size_; }
    // The font size; the hitbox's setSize(width, height) stays reachable beside it.
    void setSize(int size);
    using FlxSprite::setSize;
    // A registered family or a font asset id; anything else falls back to the default font.
    const std::string& font() const { return font_; }
    void setFont(const std::string& font);
    // Auto size: the measured width including the 2-px gutters (4 for an empty text).
    double fieldWidth() const;
    void setFieldWidth(double width);
    bool autoSize() const { return fieldWidth_ <= 0; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    FlxTextAlign alignment() const { return alignment_; }
    void setAlignment(FlxTextAlign alignment);
    void setAlignment(std::string_view alignment) { setAlignment(alignFromString(alignment)); }
    bool bold() const { return bold_; }
    void setBold(bool bold);
    bool italic() const { return italic_; }
    void setItalic(bool italic);

    FlxTextBorderStyle borderStyle() const { return borderStyle_; }
    util::FlxColor borderColor() const { return borderColor_; }
    double borderSize() const { return borderSize_; }
    double borderQuality() const { return borderQuality_; }
    FlxText& setBorderStyle(FlxTextBorderStyle style, util::FlxColor color = 0, double size = 1,
                            double quality = 1);
    void setBorderColor(util::FlxColor color);
    void setBorderSize(double size);
    void setBorderQuality(double quality);

    FlxText& setFormat(const std::string& font, int size = 8, util::FlxColor color = util::FlxColor::WHITE,
                       std::string_view alignment = "left",
                       FlxTextBorderStyle borderStyle = FlxTextBorderStyle::NONE,
                       util::FlxColor borderColor = util::FlxColor::TRANSPARENT, bool embeddedFont = true);

    // A format over characters [start, end); a negative start is 0, a negative or too large end the text's
    // end.
    FlxText& addFormat(const FlxTextFormat& format, int start = -1, int end = -1);
    void clearFormats();
    // A format with its range, as addFormat takes them.
    struct FormatRange {
        FlxTextFormat format;
        int start = -1;
        int end = -1;
    };
    // The text and its formats (earlier ones cleared) as one change: laid out and painted once, and not
    // at all when both are as they were. A line that changes often (a score) should come this way.
    FlxText& setTextWithFormats(const std::string& text, const std::vector<FormatRange>& formats);
    // Sets the text with its markers removed and one format per marked range (earlier formats are cleared).
    FlxText& applyMarkup(const std::string& input, const std::vector<FlxTextFormatMarkerPair>& rules);

    // The lines as laid out, without the gutter.
    double textWidth() const { return layout_.textWidth; }
    double textHeight() const { return layout_.textHeight; }
    const openfl::text::TextLayout& layout() const { return layout_; }

    void draw() override;
    void destroy() override;
    // The colours are in the pixels already: the renderer must not tint them again.
    std::uint32_t drawTint() const override { return 0xFFFFFFFF; }

private:
    struct RangeFormat {
        FlxTextFormat format;
        std::size_t start, end;
        bool operator==(const RangeFormat&) const = default;
    };

    void regenerate();
    void resolveFont();
    // `format` over [start, end) of a text `length` characters long, by addFormat's rules; nothing when
    // the range is empty.
    static std::optional<RangeFormat> clampedRange(const FlxTextFormat& format, int start, int end,
                                                   std::size_t length);

    std::string text_;
    std::u32string codepoints_;
    int size_ = 8;
    std::string font_;
    std::shared_ptr<openfl::text::FontFace> face_;
    double fieldWidth_ = 0;
    bool wordWrap_ = true;
    FlxTextAlign alignment_ = FlxTextAlign::LEFT;
    bool bold_ = false;
    bool italic_ = false;
    FlxTextBorderStyle borderStyle_ = FlxTextBorderStyle::NONE;
    util::FlxColor borderColor_ = util::FlxColor::TRANSPARENT;
    double borderSize_ = 1;
    double borderQuality_ = 1;
    std::vector<RangeFormat> formats_;
    openfl::text::TextLayout layout_;
    std::uint32_t paintedColor_ = 0xFFFFFFFF;
};

}  // namespace flixel::text
