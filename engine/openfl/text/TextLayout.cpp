/*
 * Turns styled text into positioned glyphs. paragraphs() splits the text at line breaks,
 * wrapParagraph() cuts those spans to the field width, and placeLine() walks a pen along each
 * resulting span. build() drives them and gives all lines one shared height. The horizontal offset
 * comes last, because it needs each line's width after placing and justifying. Spans and glyph
 * indices refer to positions in the original text. The UTF-8 converters at the end stand apart
 * from the layout.
 */
#include "openfl/text/TextLayout.h"

#include <algorithm>

namespace openfl::text {

namespace {

bool isLineBreak(char32_t c) {
    return c == U'\n' || c == U'\r';
}
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// A half-open range [begin, end) of the text. endsParagraph is false only for lines made by
// wrapping, the ones build() may justify.
struct Span {
    std::size_t begin = 0, end = 0;
    bool endsParagraph = true;
};

class Measurer {
public:
    Measurer(const TextLayoutRequest& request, FontFace& font) : request_(request), font_(font) {}

    const GlyphStyle& styleAt(std::size_t i) const {
        static const GlyphStyle defaultStyle;
        if (request_.styles.empty()) return defaultStyle;
        return request_.styles[std::min(i, request_.styles.size() - 1)];
    }

    int advance(std::size_t i) { return font_.glyph(request_.text[i], styleAt(i)).advance; }

    // Kerning applies between neighbours of one style only.
    int kerningBefore(std::size_t i, std::size_t lineBegin) {
        // The first character of a line has no neighbour on it, so a character can measure
        // differently once a wrap moves it to a line start.
        if (i == lineBegin || styleAt(i) != styleAt(i - 1)) return 0;
        return font_.kerning(request_.text[i - 1], request_.text[i], styleAt(i).pixelSize);
    }

    int width(std::size_t begin, std::size_t end) {
        int total = 0;
        for (std::size_t i = begin; i < end; ++i) total += kerningBefore(i, begin) + advance(i);
        return total;
    }

    const std::u32string& text() const { return request_.text; }

private:
    const TextLayoutRequest& request_;
    FontFace& font_;
};

// Splits at \n, \r or \r\n, the last counted as one break: "a\r\nb" gives [0,1) and [3,4). There
// is always at least one span, so empty text gives one empty line and a trailing break gives an
// empty last one.
std::vector<Span> paragraphs(const std::u32string& text) {
    std::vector<Span> spans;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text[i])) continue;
        spans.push_back({begin, i, true});
        if (text[i] == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
        begin = i + 1;
    }
    spans.push_back({begin, text.size(), true});
    return spans;
}

std::size_t trimTrailingSpaces(const std::u32string& text, std::size_t begin, std::size_t end) {
    while (end > begin && isSpace(text[end - 1])) --end;
    return end;
}

// Splits one paragraph into lines no wider than `available`: between words where it can, inside a word
// only when the word alone is too wide. Spaces at a wrap belong to neither line.
void wrapParagraph(Span paragraph, int available, Measurer& measure, std::vector<Span>& out) {
    const std::u32string& text = measure.text();
    std::size_t lineBegin = paragraph.begin;
    std::size_t i = paragraph.begin;
    while (i < paragraph.end) {
        std::size_t wordBegin = i;
        while (wordBegin < paragraph.end && isSpace(text[wordBegin])) ++wordBegin;
        std::size_t wordEnd = wordBegin;
        while (wordEnd < paragraph.end && !isSpace(text[wordEnd])) ++wordEnd;
        if (wordBegin == wordEnd) break;  // only spaces left: they hang at the end of the line
        const bool lineHasWord = std::any_of(text.begin() + lineBegin, text.begin() + wordBegin,
                                             [](char32_t c) { return !isSpace(c); });
        // With 10-px characters, no kerning and 30 px available, "ab cd" measures 50 at its second
        // word, so [0,2) goes out and the next line starts at 3.
        if (lineHasWord && measure.width(lineBegin, wordEnd) > available) {
            out.push_back({lineBegin, trimTrailingSpaces(text, lineBegin, wordBegin), false});
            lineBegin = wordBegin;
        }
        // A word wider than the whole field is cut where it overflows.
        while (measure.width(lineBegin, wordEnd) > available) {
            // Starts one past lineBegin so that each cut takes at least one character and the loop
            // advances even in a zero-width field. At 10 px a character and 20 px available,
            // "abcde" becomes [0,2), [2,4) and a remaining [4,5).
            std::size_t cut = lineBegin + 1;
            while (cut < wordEnd && measure.width(lineBegin, cut + 1) <= available) ++cut;
            // A single character is left and is too wide by itself; it stays on this line, as
            // cutting after it could add an empty one.
            if (cut >= wordEnd) break;
            out.push_back({lineBegin, cut, false});
            lineBegin = cut;
        }
        i = wordEnd;
    }
    out.push_back({lineBegin, paragraph.end, true});
}

int alignmentOffset(TextFormatAlign alignment, int available, int lineWidth) {
    switch (alignment) {
        case TextFormatAlign::CENTER:
            // With 100 px available and a 41-px line the offset is 29; a line wider than the field
            // is clamped to 0 and starts at the left gutter.
            return std::max(0, (available - lineWidth) / 2);
        case TextFormatAlign::RIGHT:
            return std::max(0, available - lineWidth);
        default:
            return 0;
    }
}

LaidLine placeLine(Span span, Measurer& measure, int lineIndex, int lineHeight, int ascent) {
    LaidLine line;
    line.baseline = TextLayout::gutter + lineIndex * lineHeight + ascent;
    int pen = 0;
    for (std::size_t i = span.begin; i < span.end; ++i) {
        pen += measure.kerningBefore(i, span.begin);
        line.glyphs.push_back({i, pen});
        pen += measure.advance(i);
    }
    line.width = pen;
    return line;
}

// Spreads the spare width over the spaces of a wrapped line; a paragraph's last line stays as it is.
void justify(LaidLine& line, const std::u32string& text, int available) {
    int spaces = 0;
    for (const auto& glyph : line.glyphs) spaces += isSpace(text[glyph.index]) ? 1 : 0;
    const int spare = available - line.width;
    if (spaces == 0 || spare <= 0) return;
    int seen = 0;
    for (auto& glyph : line.glyphs) {
        // Multiplying before dividing spreads the rounding and makes the last shift exactly the
        // spare width: 10 px over 3 spaces shift by 3, 6 and 10. A space itself moves only by the
        // spaces before it.
        glyph.x += spare * seen / spaces;
        if (isSpace(text[glyph.index])) ++seen;
    }
    line.width = available;
}

}  // namespace

TextLayout TextLayout::build(const TextLayoutRequest& request, FontFace& font) {
    Measurer measure(request, font);
    const bool autoSize = request.fieldWidth <= 0;
    // A field narrower than both gutters counts as 0 px wide, not negative.
    const int available = std::max(0, request.fieldWidth - 2 * gutter);
    std::vector<Span> spans;
    for (const Span& paragraph : paragraphs(request.text)) {
        if (autoSize || !request.wordWrap) {
            spans.push_back(paragraph);
        } else {
            wrapParagraph(paragraph, available, measure, spans);
        }
    }

    int ascent = 0, descent = 0;
    const int baseSize = measure.styleAt(0).pixelSize;
    // Runs one step past the styles to take baseSize too, so an empty style list still yields a
    // line height. The largest ascent and descent apply to every line.
    for (std::size_t i = 0; i <= request.styles.size(); ++i) {
        const int size = i < request.styles.size() ? request.styles[i].pixelSize : baseSize;
        const FontMetrics m = font.metrics(size);
        ascent = std::max(ascent, m.ascent);
        descent = std::max(descent, m.descent);
    }
    const int lineHeight = ascent + descent;

    TextLayout layout;
    layout.text = request.text;
    layout.styles = request.styles;
    for (const Span& span : spans) {
        LaidLine line = placeLine(span, measure, static_cast<int>(layout.lines.size()), lineHeight, ascent);
        if (!autoSize && request.wordWrap && request.alignment == TextFormatAlign::JUSTIFY &&
            !span.endsParagraph)
            justify(line, request.text, available);
        layout.textWidth = std::max(layout.textWidth, line.width);
        layout.lines.push_back(std::move(line));
    }
    layout.textHeight = static_cast<int>(layout.lines.size()) * lineHeight;
    layout.fieldWidth = autoSize ? layout.textWidth + 2 * gutter : request.fieldWidth;
    layout.fieldHeight = layout.textHeight + 2 * gutter;

    const int alignWidth = autoSize ? layout.textWidth : available;
    // Glyph positions are relative to the line start until here. A justified line already fills
    // the width, so it gets the gutter alone.
    for (auto& line : layout.lines) {
        const int offset =
            gutter + (autoSize ? 0 : alignmentOffset(request.alignment, alignWidth, line.width));
        for (auto& glyph : line.glyphs) glyph.x += offset;
    }
    return layout;
}

const GlyphStyle& TextLayout::styleAt(std::size_t i) const {
    static const GlyphStyle defaultStyle;
    return styles.empty() ? defaultStyle : styles[std::min(i, styles.size() - 1)];
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Continuation bytes (0x80 to 0xBF) and leads from 0xF8 up match no pattern and get length
        // 0, which marks them invalid.
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next >> 6) == 0x2;
            code = (code << 6) | (next & 0x3F);
        }
        // Lowest code point each length may carry, indexed by length; this rejects overlong forms
        // such as C0 80, which would decode to 0.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            valid = false;
        out.push_back(valid ? code : U'\uFFFD');
        // After a bad sequence only one byte is skipped, so a good character behind it survives:
        // C3 41 gives U+FFFD and then A.
        i += valid ? length : 1;
    }
    return out;
}

// Picks the byte count by the size of the code point and puts six bits in each following byte:
// U+20AC becomes E2 82 AC.
std::string encodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace openfl::text
