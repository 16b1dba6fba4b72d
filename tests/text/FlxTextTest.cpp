/*
 * Exercises a text object from its string and formats through to the measured width and the
 * painted pixels. The fixture fills the global font registries before a test body runs and empties
 * them afterwards, so a text has to be created inside the body to find its fonts. Sizes that
 * depend on font outlines are compared with one another or with loose bounds, while gutters, fixed
 * widths and borders are checked as exact numbers. Colours are checked by counting pixels in the
 * graphic, which reveals leftover formats that the string alone would hide.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "GameFonts.h"
#include "flixel/text/FlxText.h"

using flixel::text::FlxText;
using flixel::text::FlxTextBorderStyle;
using flixel::text::FlxTextFormat;
using flixel::text::FlxTextFormatMarkerPair;

namespace {

class FlxTextTest : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no text is measured without its
    // fonts; TearDown still runs.
    void SetUp() override { ASSERT_TRUE(testfonts::registerGameFonts()); }
    void TearDown() override { testfonts::forgetGameFonts(); }

    // Opaque pixels of one colour in the text's graphic.
    static int countPixels(const FlxText& text, std::uint32_t argb) {
        // The whole ARGB value must match, so blended edge pixels are not counted. That is why the
        // callers use large sizes and modest lower bounds instead of exact counts.
        const auto& bitmap = text.graphic()->bitmap();
        int count = 0;
        for (int y = 0; y < bitmap->height(); ++y)
            for (int x = 0; x < bitmap->width(); ++x) count += bitmap->getPixel32(x, y) == argb ? 1 : 0;
        return count;
    }
};

}  // namespace

TEST_F(FlxTextTest, AnEmptyAutoSizeTextIsFourWideAndGrowsWithItsText) {
    auto text = std::make_shared<FlxText>(0, 0, 0, "", 20);
    // With no glyphs only the gutter is left: 2 pixels on each side.
    EXPECT_EQ(text->fieldWidth(), 4);
    EXPECT_EQ(text->width, 4);
    EXPECT_EQ(text->frameWidth, 4);
    text->setText("Score: 100");
    EXPECT_GT(text->fieldWidth(), 40);
    EXPECT_EQ(text->width, text->fieldWidth());
    EXPECT_EQ(text->frameWidth, static_cast<int>(text->fieldWidth()));
    const double oneLine = text->height;
    text->setText("Score: 100\nMisses: 0");
    // The factor stays below 2 because the gutter is added once, not per line: with a line height
    // of 20, two lines give 44 against 24, about 1.83 times.
    EXPECT_GT(text->height, oneLine * 1.7);
    const double small = text->width;
    text->setSize(40);
    EXPECT_GT(text->width, small * 1.7);
}

TEST_F(FlxTextTest, FixedWidthWrapsAndTheBorderWidensTheGraphic) {
    auto text = std::make_shared<FlxText>(0, 0, 200, "a notice long enough to wrap over several lines", 16);
    EXPECT_EQ(text->fieldWidth(), 200);
    EXPECT_EQ(text->width, 200);
    EXPECT_GT(text->layout().lines.size(), 1u);
    text->setBorderStyle(FlxTextBorderStyle::OUTLINE, 0xFF000000, 2);
    // A border of 2 is added on both sides, 200 + 2 * 2, while the field that decides the wrapping
    // keeps its 200.
    EXPECT_EQ(text->width, 204);
    EXPECT_EQ(text->fieldWidth(), 200);
}

TEST_F(FlxTextTest, SetFormatTakesItsDefaultsAndUnknownFontsFallBack) {
    auto text = std::make_shared<FlxText>(0, 0, 0, "VCR", 8);
    // A border is set first so that the reset to NONE by setFormat can be seen; on a fresh text
    // the later check could pass without any reset.
    text->setBorderStyle(FlxTextBorderStyle::SHADOW, 0xFF000000);
    text->setFormat("VCR OSD Mono", 16);
    EXPECT_EQ(text->size(), 16);
    EXPECT_EQ(text->color.value(), 0xFFFFFFFFu);
    EXPECT_EQ(text->alignment(), flixel::text::FlxTextAlign::LEFT);
    EXPECT_EQ(text->borderStyle(), FlxTextBorderStyle::NONE);
    const double byFamily = text->width;
    text->setFont("assets/fonts/vcr.ttf");
    // The family name and the asset path must lead to the same font, so the text measures the same
    // under both.
    EXPECT_EQ(text->width, byFamily);
    text->setFont("Arial");  // not registered: the default font
    const double fallback = text->width;
    // Equal widths show which font stood in for the unknown name.
    text->setFont("Nokia Cellphone FC Small");
    EXPECT_EQ(text->width, fallback);
}

TEST_F(FlxTextTest, MarkupColoursOnlyTheMarkedRangeAndStripsTheMarkers) {
    // Large enough that each coloured glyph has many pixels of its full colour.
    auto text = std::make_shared<FlxText>(0, 0, 0, "", 24);
    text->setFormat("VCR OSD Mono", 24, 0xFFFFFFFF);
    const std::vector<FlxTextFormatMarkerPair> rules{{FlxTextFormat(0xFF00FFFF), "!"},
                                                     {FlxTextFormat(0xFFFF00FF), "-"}};
    text->applyMarkup("Rating: !FC! // Score: 0", rules);
    EXPECT_EQ(text->text(), "Rating: FC // Score: 0");
    EXPECT_GT(countPixels(*text, 0xFF00FFFF), 20);
    // The "-" rule is passed too but finds no marker in this string, so it must colour nothing.
    EXPECT_EQ(countPixels(*text, 0xFFFF00FF), 0);
    EXPECT_GT(countPixels(*text, 0xFFFFFFFF), 100);

    // Applying markup again replaces the earlier formats.
    text->applyMarkup("Rating: -S- // Score: 0", rules);
    EXPECT_EQ(countPixels(*text, 0xFF00FFFF), 0);
    EXPECT_GT(countPixels(*text, 0xFFFF00FF), 10);

    // A format over a range colours that range only.
    text->clearFormats();
    text->setText("Rating: S // Score: -10");
    // The end is exclusive: "Rating: " fills indices 0 to 7, so 8 to 9 covers just the S.
    text->addFormat(FlxTextFormat(0xFFFF00FF), 8, 9);
    EXPECT_EQ(text->text(), "Rating: S // Score: -10");
    const int magenta = countPixels(*text, 0xFFFF00FF);
    EXPECT_GT(magenta, 10);
    // Without an end the format runs to the end of the text. Index 20 is the minus sign, which
    // stays in the string because no markup is applied here.
    text->addFormat(FlxTextFormat(0xFFFF00FF), 20);
    EXPECT_GT(countPixels(*text, 0xFFFF00FF), magenta);
}

// The text and its formats set together paint what the separate calls paint, once, and nothing when
// neither changed.
TEST_F(FlxTextTest, TextWithFormatsIsOneChange) {
    const FlxTextFormat magenta(0xFFFF00FF);
    auto stepwise = std::make_shared<FlxText>(0, 0, 0, "", 16);
    stepwise->setText("Rating: S // Score: -10");
    stepwise->clearFormats();
    stepwise->addFormat(magenta, 8, 9);
    auto together = std::make_shared<FlxText>(0, 0, 0, "Score", 16);
    // This text begins with another string and a cyan format over its whole length, so anything
    // that survives the combined call shows up as cyan pixels.
    together->addFormat(FlxTextFormat(0xFF00FFFF));
    together->setTextWithFormats("Rating: S // Score: -10", {{magenta, 8, 9}});
    EXPECT_EQ(together->text(), stepwise->text());
    EXPECT_EQ(together->width, stepwise->width);
    EXPECT_EQ(countPixels(*together, 0xFFFF00FF), countPixels(*stepwise, 0xFFFF00FF));
    EXPECT_EQ(countPixels(*together, 0xFF00FFFF), 0) << "the earlier formats are cleared";
    // Equal counts could still hide shifted glyphs, so the full pixel buffers are compared as
    // well.
    EXPECT_EQ(together->graphic()->bitmap()->pixels(), stepwise->graphic()->bitmap()->pixels());

    const auto painted = together->graphic();
    together->setTextWithFormats("Rating: S // Score: -10", {{magenta, 8, 9}});
    EXPECT_EQ(together->graphic(), painted) << "nothing changed, nothing painted";
    // An end past the 23 characters is accepted and reaches the end of the text. It differs from
    // the previous end of 9, so this call has to paint a new graphic.
    together->setTextWithFormats("Rating: S // Score: -10", {{magenta, 8, 400}});
    EXPECT_NE(together->graphic(), painted);
    EXPECT_GT(countPixels(*together, 0xFFFF00FF), countPixels(*stepwise, 0xFFFF00FF));
}

TEST_F(FlxTextTest, ColourAndBoldRepaintTheText) {
    auto text = std::make_shared<FlxText>(0, 0, 0, "Tint", 24);
    text->setFormat("Nokia Cellphone FC Small", 24, 0xFF3F2021);
    EXPECT_GT(countPixels(*text, 0xFF3F2021), 30);
    text->color = 0xFFFFFFFF;
    text->draw();  // a changed colour is painted before drawing
    EXPECT_EQ(countPixels(*text, 0xFF3F2021), 0);
    EXPECT_EQ(text->drawTint(), 0xFFFFFFFFu);
    const double plain = text->width;
    const int plainInk = countPixels(*text, 0xFFFFFFFF);
    text->setBold(true);
    // Bold need not widen the text, so equal width passes; the extra ink is what proves the
    // change.
    EXPECT_GE(text->width, plain);
    EXPECT_GT(countPixels(*text, 0xFFFFFFFF), plainInk);
}
