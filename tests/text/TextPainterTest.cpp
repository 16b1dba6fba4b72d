#include <gtest/gtest.h>

#include <algorithm>

#include "TestFonts.h"
#include "flixel/text/TextPainter.h"

using namespace openfl::text;
using flixel::text::FlxTextBorderStyle;
using flixel::text::TextImage;
using flixel::text::TextPaint;
using flixel::text::TextPainter;

namespace {

constexpr std::uint32_t white = 0xFFFFFFFF, red = 0xFFFF0000, black = 0xFF000000;

class TextPainterTest : public testing::Test {
protected:
    void SetUp() override {
        font = testfonts::openSans();
        ASSERT_NE(font, nullptr);
        TextLayoutRequest request;
        request.text = U"I";
        request.styles = {GlyphStyle{32}};
        layout = TextLayout::build(request, *font);
        plain = TextPainter::paint(layout, TextPaint{{white}, {}, FlxTextBorderStyle::NONE}, *font);
        // A third of the ascent above the baseline cuts through the stem, well away from the top
        // and bottom of the letter.
        middleRow = layout.lines[0].baseline - font->metrics(32).ascent / 3;
        for (int x = 0; x < plain.width; ++x) {
            // Only columns of full white count as stem; the blended columns beside it are left
            // out, so both edges can be compared exactly.
            if (plain.at(x, middleRow) == white) {
                if (stemLeft < 0) stemLeft = x;
                stemRight = x;
            }
        }
        // The start value of -1 means no solid column was found, and every probe built on it would
        // be meaningless.
        ASSERT_GE(stemLeft, 0);
    }

    std::shared_ptr<FontFace> font;
    TextLayout layout;
    TextImage plain;
    int middleRow = 0, stemLeft = -1, stemRight = -1;
};

}  // namespace

TEST_F(TextPainterTest, PlainTextIsOpaqueFillOnTransparency) {
    EXPECT_EQ(plain.width, layout.fieldWidth);
    EXPECT_EQ(plain.height, layout.fieldHeight);
    // Three pixels out is far enough to clear the blended edge of the stem.
    EXPECT_EQ(plain.at(stemLeft - 3, middleRow), 0u);
    EXPECT_EQ(plain.at(0, 0), 0u);
}

TEST_F(TextPainterTest, OutlineSurroundsTheGlyphAndGrowsTheImage) {
    const TextImage outlined =
        TextPainter::paint(layout, TextPaint{{white}, {red}, FlxTextBorderStyle::OUTLINE, 2, 1}, *font);
    EXPECT_EQ(outlined.width, plain.width + 4);
    EXPECT_EQ(outlined.height, plain.height + 4);
    // The image gained 2 rows on top, so the same part of the letter now sits 2 rows lower.
    const int row = middleRow + 2;
    EXPECT_EQ(outlined.at(stemLeft + 2, row), white);
    EXPECT_EQ(outlined.at(stemRight + 2, row), white);
    // The + 2 is the shift of the glyph in the larger image and the - 2 steps out by the border
    // size.
    EXPECT_EQ(outlined.at(stemLeft + 2 - 2, row), red);
    EXPECT_EQ(outlined.at(stemRight + 2 + 2, row), red);
    // Four pixels from the stem lies beyond the border and its blended edge, so only the alpha is
    // checked and it must be zero.
    EXPECT_EQ(outlined.at(stemLeft + 2 - 4, row) >> 24, 0u);
    EXPECT_EQ(outlined.at(stemRight + 2 + 4, row) >> 24, 0u);
}

TEST_F(TextPainterTest, ShadowFallsRightAndDownOnly) {
    const TextImage shadowed =
        TextPainter::paint(layout, TextPaint{{white}, {black}, FlxTextBorderStyle::SHADOW, 2, 1}, *font);
    const int row = middleRow + 2;
    EXPECT_EQ(shadowed.at(stemLeft + 2, row), white);
    EXPECT_EQ(shadowed.at(stemRight + 2 + 2, row), black);
    // The image grows on the left as well, but a shadow leaves that side empty.
    EXPECT_EQ(shadowed.at(stemLeft + 2 - 2, row) >> 24, 0u);
}

TEST_F(TextPainterTest, FastOutlineUsesTheFourDiagonals) {
    const TextImage fast =
        TextPainter::paint(layout, TextPaint{{white}, {red}, FlxTextBorderStyle::OUTLINE_FAST, 2, 1}, *font);
    const int row = middleRow + 2;
    // Along a tall stem the diagonal copies overlap the rows beside it, so its sides look the same
    // as with the full outline; the difference shows only at the tips, as tested below.
    EXPECT_EQ(fast.at(stemLeft + 2 - 2, row), red);
    EXPECT_EQ(fast.at(stemRight + 2 + 2, row), red);
    EXPECT_EQ(fast.at(stemLeft + 2, row), white);
    // Straight above a thin stem only the full outline has a copy.
    TextLayoutRequest request;
    request.text = U"l";
    request.styles = {GlyphStyle{10}};
    const TextLayout thin = TextLayout::build(request, *font);
    const TextImage thinPlain =
        TextPainter::paint(thin, TextPaint{{white}, {}, FlxTextBorderStyle::NONE}, *font);
    int inkX = -1, inkTop = -1;
    // The break leaves only the inner loop; the test on inkTop ends the outer one, so the first
    // solid pixel from the top is kept.
    for (int y = 0; y < thinPlain.height && inkTop < 0; ++y)
        for (int x = 0; x < thinPlain.width; ++x)
            if (thinPlain.at(x, y) >> 24 > 0xC0) {
                inkX = x;
                inkTop = y;
                break;
            }
    ASSERT_GE(inkTop, 0);
    const auto paintThin = [&](FlxTextBorderStyle style) {
        return TextPainter::paint(thin, TextPaint{{white}, {red}, style, 3, 1}, *font);
    };
    // The border of 3 moves the glyph down 3 rows, so row inkTop is now 3 above the tip and inkX +
    // 3 is its column. The diagonal copies land 3 columns to either side and miss this spot.
    EXPECT_LT(paintThin(FlxTextBorderStyle::OUTLINE_FAST).at(inkX + 3, inkTop) >> 24, 0x40u);
    EXPECT_GT(paintThin(FlxTextBorderStyle::OUTLINE).at(inkX + 3, inkTop) >> 24, 0xC0u);
}

TEST_F(TextPainterTest, EachCharacterTakesItsOwnColour) {
    TextLayoutRequest request;
    request.text = U"II";
    // One style serves both letters, whereas the two colours below go one to each character.
    request.styles = {GlyphStyle{32}};
    const TextLayout two = TextLayout::build(request, *font);
    const TextImage image =
        TextPainter::paint(two, TextPaint{{0xFF00FFFF, 0xFFFF00FF}, {}, FlxTextBorderStyle::NONE}, *font);
    // Both letters have the same shape, so the second stem is the first one moved by the distance
    // between their glyph positions.
    const int secondLeft = stemLeft + two.lines[0].glyphs[1].x - two.lines[0].glyphs[0].x;
    EXPECT_EQ(image.at(stemLeft, middleRow), 0xFF00FFFFu);
    EXPECT_EQ(image.at(secondLeft, middleRow), 0xFFFF00FFu);
}

TEST_F(TextPainterTest, AGlyphLargerThanAnAtlasPageIsDrawnWhole) {
    TextLayoutRequest request;
    request.text = U"II";
    request.styles = {GlyphStyle{900}};
    const TextLayout huge = TextLayout::build(request, *font);
    const TextImage image = TextPainter::paint(huge, TextPaint{{white}, {}, FlxTextBorderStyle::NONE}, *font);
    int inkedRows = 0;
    // The column lies 20 pixels inside the second letter, so a repeated use of the huge glyph is
    // checked and not just its first drawing.
    const int column = huge.lines[0].glyphs[1].x + font->glyph(U'I', {900}).left + 20;
    for (int y = 0; y < image.height; ++y) inkedRows += image.at(column, y) == white ? 1 : 0;
    EXPECT_GT(inkedRows, 600);
}
