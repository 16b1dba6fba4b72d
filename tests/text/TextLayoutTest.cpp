/*
 * Lays out short strings with a real font and checks line breaks, field size, glyph positions and
 * the UTF-8 conversion beneath them. The fixture opens the font once per test, and its helper
 * turns a string into a layout request with one uniform style. Expected positions come from the
 * font's own metrics plus a fixed 2 pixel gutter on each side, so they don't rely on the shape of
 * particular glyphs.
 */
#include <gtest/gtest.h>

#include "TestFonts.h"
#include "openfl/text/TextLayout.h"

using namespace openfl::text;

namespace {

class TextLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        font = testfonts::openSans();
        ASSERT_NE(font, nullptr);
    }

    // A field width of 0 asks for auto size. Styles are counted after decoding, one per character
    // and not per byte, so an accented letter of two bytes gets one style.
    TextLayout lay(const std::string& text, int fieldWidth = 0, TextFormatAlign align = TextFormatAlign::LEFT,
                   int size = 16) {
        TextLayoutRequest request;
        request.text = decodeUtf8(text);
        request.styles.assign(request.text.size(), GlyphStyle{size, false, false});
        // An empty text still needs one style, because its single empty line takes its height from
        // the font size.
        if (request.styles.empty()) request.styles.push_back(GlyphStyle{size, false, false});
        request.fieldWidth = fieldWidth;
        request.alignment = align;
        return TextLayout::build(request, *font);
    }

    // Rebuilds a line from its glyphs through their indices into the layout's text, so a character
    // without a glyph, such as the space dropped at a wrap, is missing from the result.
    std::string lineText(const TextLayout& layout, std::size_t line) {
        std::u32string out;
        for (const auto& g : layout.lines.at(line).glyphs) out.push_back(layout.text[g.index]);
        return encodeUtf8(out);
    }

    std::shared_ptr<FontFace> font;
};

}  // namespace

TEST_F(TextLayoutTest, AutoSizeIsTheLongestLinePlusTheGutter) {
    const TextLayout empty = lay("");
    EXPECT_EQ(empty.fieldWidth, 4);
    ASSERT_EQ(empty.lines.size(), 1u);
    const int lineHeight = font->metrics(16).lineHeight();
    EXPECT_GT(lineHeight, 10);
    EXPECT_EQ(empty.fieldHeight, lineHeight + 4);

    const TextLayout two = lay("short\na longer line");
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_EQ(lineText(two, 1), "a longer line");
    EXPECT_EQ(two.textWidth, two.lines[1].width);
    EXPECT_EQ(two.fieldWidth, two.lines[1].width + 4);
    EXPECT_EQ(two.fieldHeight, 2 * lineHeight + 4);
    EXPECT_EQ(two.lines[0].glyphs[0].x, 2);
    EXPECT_EQ(two.lines[1].baseline - two.lines[0].baseline, lineHeight);

    // The 4 pixels of slack allow for glyph widths that do not double exactly with the size.
    EXPECT_GT(lay("Hello", 0, TextFormatAlign::LEFT, 32).textWidth, 2 * lay("Hello").textWidth - 4);
}

TEST_F(TextLayoutTest, FixedWidthWrapsBetweenWordsAndCutsWordsThatCannotFit) {
    const TextLayout wrapped = lay("the quick brown fox jumps over the lazy dog", 120);
    ASSERT_GT(wrapped.lines.size(), 2u);
    std::string joined;
    for (std::size_t i = 0; i < wrapped.lines.size(); ++i) {
        // The usable width is the field less both gutters: 120 - 4 = 116.
        EXPECT_LE(wrapped.lines[i].width, 116) << i;
        const std::string text = lineText(wrapped, i);
        EXPECT_NE(text.front(), ' ');
        EXPECT_NE(text.back(), ' ');
        // One space is put back per break, so the comparison below fails if wrapping loses a
        // letter or drops more than the space it broke at.
        joined += (i ? " " : "") + text;
    }
    EXPECT_EQ(joined, "the quick brown fox jumps over the lazy dog");
    EXPECT_EQ(wrapped.fieldWidth, 120);

    const TextLayout cut = lay("abcdefghijklmnopqrstuvwxyz", 60);
    ASSERT_GT(cut.lines.size(), 1u);
    std::string rejoined;
    // No separator this time: a word cut in the middle has no space to lose, so the pieces must
    // join up directly.
    for (std::size_t i = 0; i < cut.lines.size(); ++i) rejoined += lineText(cut, i);
    EXPECT_EQ(rejoined, "abcdefghijklmnopqrstuvwxyz");
    for (const auto& line : cut.lines) EXPECT_LE(line.width, 56);
}

TEST_F(TextLayoutTest, AlignmentPlacesLinesInTheField) {
    const TextLayout left = lay("hi", 200, TextFormatAlign::LEFT);
    const TextLayout right = lay("hi", 200, TextFormatAlign::RIGHT);
    const TextLayout center = lay("hi", 200, TextFormatAlign::CENTER);
    const int width = left.lines[0].width;
    EXPECT_EQ(left.lines[0].glyphs[0].x, 2);
    EXPECT_EQ(right.lines[0].glyphs[0].x, 200 - 2 - width);
    EXPECT_EQ(center.lines[0].glyphs[0].x, 2 + (196 - width) / 2);
    // Auto size shows no alignment.
    EXPECT_EQ(lay("hi\nlonger", 0, TextFormatAlign::RIGHT).lines[0].glyphs[0].x, 2);
}

TEST_F(TextLayoutTest, JustifyStretchesWrappedLinesButNotTheLast) {
    const TextLayout justified = lay("aa bb cc dd ee ff gg hh ii", 100, TextFormatAlign::JUSTIFY);
    ASSERT_GT(justified.lines.size(), 1u);
    const auto& first = justified.lines.front();
    EXPECT_EQ(first.width, 96);
    // The right edge of the last glyph must meet the gutter: 2 + 96 = 98. Checking the line width
    // alone would not show that the glyphs really moved.
    EXPECT_EQ(first.glyphs.back().x + font->glyph(justified.text[first.glyphs.back().index], {16}).advance,
              98);
    EXPECT_LT(justified.lines.back().width, 96);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(decodeUtf8("a\xC3\xA9z"), U"a\u00E9z");
    EXPECT_EQ(decodeUtf8("a\xC3"), U"a\uFFFD");
    // 0xC0 can't begin a valid sequence and 0x80 can't stand alone, so each byte gives its own
    // replacement character.
    EXPECT_EQ(decodeUtf8("\xC0\x80"), U"\uFFFD\uFFFD");
    EXPECT_EQ(encodeUtf8(U"a\u00E9\U0001F600"), "a\xC3\xA9\xF0\x9F\x98\x80");
}
