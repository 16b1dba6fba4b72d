/*
 * Draws text with borders and coloured markup into an offscreen frame and judges it by pixel
 * colours. The fixture registers the fonts before the test body and forgets them after it; the
 * body starts a game, adds texts to the state and captures a frame. Outline and markup are checked
 * by counting pixels near a colour inside a text's box, the shadow's direction by probing single
 * points around a dash.
 */
#include <algorithm>

#include "RenderFixture.h"
#include "flixel/text/FlxText.h"
#include "text/GameFonts.h"

using flixel::text::FlxText;
using flixel::text::FlxTextBorderStyle;
using flixel::text::FlxTextFormat;
using testrender::near;
using testrender::pixelAt;

namespace {

class TextOnScreen : public testrender::RenderTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no text is measured without
    // its font.
    void SetUp() override { ASSERT_TRUE(testfonts::registerGameFonts()); }
    void TearDown() override { testfonts::forgetGameFonts(); }

    // Counts pixels near a colour inside the text's box on screen.
    static int countNear(const openfl::display::BitmapData& frame, const FlxText& text, std::uint32_t rgb) {
        int count = 0;
        // The text's position serves directly as frame coordinates, which holds because startGame
        // makes the game as large as the window, with no letterbox offset or scale.
        for (int y = static_cast<int>(text.y); y < text.y + text.height; ++y)
            for (int x = static_cast<int>(text.x); x < text.x + text.width; ++x)
                count += near(pixelAt(frame, x, y), rgb, 4) ? 1 : 0;
        return count;
    }
};

}  // namespace

TEST_F(TextOnScreen, OutlineShadowAndMarkupColoursReachTheScreen) {
    startGame(0xFF404040);
    auto outlined = std::make_shared<FlxText>(100, 100, 0, "", 32);
    outlined->setFormat("VCR OSD Mono", 32, 0xFFFFFFFF, "left", FlxTextBorderStyle::OUTLINE, 0xFF000000);
    outlined->setBorderSize(2);
    // The text starts empty and gets its content here, after the format, so the marked "FC" has a
    // white base format to differ from. The "!" markers are not part of the drawn text.
    outlined->applyMarkup("Rating: !FC!", {{FlxTextFormat(0xFF00FFFF), "!"}});
    auto shadowed = std::make_shared<FlxText>(100, 300, 0, "SHADOW", 32);
    shadowed->setFormat("VCR OSD Mono", 32, 0xFFFFFF00, "left", FlxTextBorderStyle::SHADOW, 0xFFFF0000);
    shadowed->setBorderSize(3);
    flixel::FlxG::state()->add(outlined);
    flixel::FlxG::state()->add(shadowed);
    const auto frame = drawFrame();
    ASSERT_TRUE(frame);

    EXPECT_GT(countNear(*frame, *outlined, 0xFFFFFF), 100);  // "Rating: "
    EXPECT_GT(countNear(*frame, *outlined, 0x00FFFF), 40);   // "FC" in the marker's colour
    EXPECT_GT(countNear(*frame, *outlined, 0x000000), 200);  // the outline
    // This text has a red border on a grey background, so a black pixel here could only come from
    // the wrong border colour.
    EXPECT_EQ(countNear(*frame, *shadowed, 0x000000), 0);

    // The shadow falls right and down: around a dash, red lies right of and below it, never left or above.
    auto dash = std::make_shared<FlxText>(100, 500, 0, "-", 32);
    dash->setFormat("VCR OSD Mono", 32, 0xFFFFFF00, "left", FlxTextBorderStyle::SHADOW, 0xFFFF0000);
    dash->setBorderSize(3);
    flixel::FlxG::state()->add(dash);
    const auto withDash = drawFrame();
    // The start values lie outside the frame on the wrong side, so the first yellow pixel replaces
    // all four. If none is found, left stays 10000 and right -1, and the assertion below stops the
    // test before midpoints are taken from them.
    int left = 10000, right = -1, top = 10000, bottom = -1;
    for (int y = 500; y < 500 + dash->height; ++y)
        for (int x = 100; x < 100 + dash->width; ++x)
            if (near(pixelAt(*withDash, x, y), 0xFFFF00, 16)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_LT(left, right);
    const int midX = (left + right) / 2, midY = (top + bottom) / 2;
    // The border size is 3, so a point 2 pixels beyond the yellow face still lies inside the
    // shadow. On the opposite sides the same distance must show the plain background.
    EXPECT_TRUE(near(pixelAt(*withDash, right + 2, midY + 2), 0xFF0000, 16));
    EXPECT_TRUE(near(pixelAt(*withDash, midX, bottom + 2), 0xFF0000, 16));
    EXPECT_TRUE(near(pixelAt(*withDash, left - 2, midY), 0x404040, 4));
    EXPECT_TRUE(near(pixelAt(*withDash, midX, top - 2), 0x404040, 4));
    host->capturePng(testing::TempDir() + "text-borders.png");
    // Nothing of the text shows outside its own box.
    EXPECT_TRUE(near(pixelAt(*frame, 99, 99), 0x404040, 2));
}
