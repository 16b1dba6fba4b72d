/*
 * Checks the generated pictures and atlases against sizes and positions that the game's layout
 * depends on. Small helpers turn a key and a library into a PNG path or a list of Sparrow frames,
 * and frameNamed picks a frame by its exact name. Some tests compare sizes alone, while others
 * read the pixels inside a frame to find seams, cut edges or where a figure stands. Frame
 * coordinates refer to the whole sheet, so pixel loops start at the frame's x and y.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <tuple>

#include "assets/FrameLists.h"
#include "common/Files.h"
#include "common/Png.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGameDir = CORVANTA_GAME_DIR;

fs::path image(const std::string& key, const std::string& library = "default") {
    return assetgen::imagesFolder(kGameDir, library) / (key + ".png");
}

std::vector<ListedFrame> sparrow(const std::string& key, const std::string& library = "default") {
    return readSparrowFrames(assetgen::imagesFolder(kGameDir, library) / (key + ".xml"));
}

// Returns a reference into the given list, so the list must outlive it. An unknown name throws,
// which ends the test as failed instead of letting it go on with a wrong frame.
const ListedFrame& frameNamed(const std::vector<ListedFrame>& frames, const std::string& name) {
    for (const auto& f : frames)
        if (f.name == name) return f;
    throw std::runtime_error("no frame " + name);
}

}  // namespace

TEST(SizeRules, NoteSheetSetsTheLaneWidthAndHoldsJoin) {
    auto frames = sparrow("NOTE_assets", "shared");
    EXPECT_EQ(frames[0].width, 160);
    EXPECT_EQ(frames[0].height, 160);
    for (const char* name :
         {"purple00000", "blue00000", "green00000", "red00000", "arrowLEFT0000", "arrowDOWN0000",
          "arrowUP0000", "arrowRIGHT0000", "left press0000", "right press0003"}) {
        EXPECT_EQ(frameNamed(frames, name).width, 160) << name;
        EXPECT_EQ(frameNamed(frames, name).height, 160) << name;
    }
    for (const char* name :
         {"purple hold piece0000", "blue hold piece0000", "green hold piece0000", "red hold piece0000"}) {
        // Hold pieces need a minimum height, while their width may vary between 46 and 54.
        EXPECT_GE(frameNamed(frames, name).height, 43) << name;
        EXPECT_NEAR(frameNamed(frames, name).width, 50, 4) << name;
    }
    // The end cap must be as wide as the piece it continues. "pruple" is the name in the sheet,
    // and as the lookup is exact, the spelling must stay.
    EXPECT_EQ(frameNamed(frames, "pruple end hold0000").width,
              frameNamed(frames, "purple hold piece0000").width);
}

TEST(SizeRules, LayersThatTheGameSizesTogetherShareTheirSize) {
    // pngSize gives width and height as a pair, so each window layer must match the city in both.
    auto city = assetgen::pngSize(image("philly/city"));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(assetgen::pngSize(image("philly/win" + std::to_string(i))), city) << i;
    for (const char* layer : {"weeb/weebSky", "weeb/weebSchool", "weeb/weebStreet", "weeb/weebTreesBack"})
        EXPECT_EQ(assetgen::pngSize(image(layer)).first, 256) << layer;
    EXPECT_EQ(readPackerFrames(assetgen::imagesFolder(kGameDir, "default") / "weeb/weebTrees.txt")[0].width,
              256);
    EXPECT_EQ(sparrow("weeb/petals")[0].width, 256);
    auto menu = assetgen::pngSize(image("menuBG"));
    EXPECT_GT(menu.second, 720);
    // The two menu backgrounds must be the same size, so changing one means changing the other.
    EXPECT_EQ(assetgen::pngSize(image("menuDesat")), menu);
    auto plane = assetgen::pngSize(image("planeVashe"));
    EXPECT_GE(plane.first, 2200);
    EXPECT_GE(plane.second, 1100);
}

// Compares the top row with the bottom row, which meet when the picture is repeated vertically.
// The colour differences are averaged over all columns and three channels; alpha is ignored. At a
// width of 2048 that is 6144 samples, so their sum must stay below 36864.
TEST(SizeRules, FallingSkyJoinsTopToBottom) {
    auto sky = assetgen::readPng(image("sky"));
    ASSERT_GE(sky.width, 2048);
    double difference = 0;
    for (int x = 0; x < sky.width; ++x)
        for (int c = 0; c < 3; ++c)
            difference += std::abs(sky.pixel(x, 0)[c] - sky.pixel(x, sky.height - 1)[c]);
    EXPECT_LT(difference / (sky.width * 3), 6.0);
}

TEST(SizeRules, LightningEndsOnTheIdlePicture) {
    auto frames = sparrow("halloween_bg");
    const ListedFrame* last = nullptr;
    // There is no break, so the last strike frame in list order remains.
    for (const auto& f : frames)
        if (f.name.rfind("halloweem bg lightning strike", 0) == 0) last = &f;
    ASSERT_NE(last, nullptr);
    const auto& idle = frameNamed(frames, "halloweem bg00000");
    // Equal x and y mean that both names point at the same place in the sheet, so the strike ends
    // on the very pixels of the idle picture.
    EXPECT_EQ(std::tie(last->x, last->y), std::tie(idle.x, idle.y));
}

TEST(SizeRules, GlyphAtlasHasNoBoldDigitsAndBoldLettersShareAHeight) {
    auto frames = sparrow("alphabet");
    int boldHeight = frameNamed(frames, "A bold0000").height;
    for (const auto& f : frames) {
        // The first character of the name is the glyph itself, so a name like "1 bold0000" would
        // fail here.
        EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(f.name[0])) &&
                     f.name.find(" bold") != std::string::npos)
            << f.name;
        if (f.name.find(" bold") != std::string::npos) {
            EXPECT_EQ(f.height, boldHeight) << f.name;
        }
    }
    EXPECT_EQ(assetgen::pngSize(image("iconGrid")), std::make_pair(1200, 600));
}

// A figure, glow or prop that runs into a frame's edge shows as a hard cut on screen.
TEST(SizeRules, CharacterFramesLeaveAClearRim) {
    const char* sheets[] = {"BOYFRIEND",
                            "bfCar",
                            "christmas/bfChristmas",
                            "weeb/bfPixel",
                            "weeb/bfPixelsDEAD",
                            "DADDY_DEAREST",
                            "GF_assets",
                            "christmas/gfChristmas",
                            "gfCar",
                            "gfLimo",
                            "weeb/gfPixel",
                            "Mom_Assets",
                            "momCar",
                            "Monster_Assets",
                            "christmas/monsterChristmas",
                            "christmas/mom_dad_christmas_assets",
                            "Pico_QZV_assetss",
                            "weeb/senpai",
                            "spooky_kids_assets"};
    for (const char* key : sheets) {
        auto picture = assetgen::readPng(image(key));
        for (const auto& f : sparrow(key)) {
            // Counts visible pixels along the four edges. Corners are counted twice, which does
            // not matter because the sum must be zero. The threshold is alpha above 0, not 128 as
            // in the helpers below, so even a faint glow at the edge fails.
            int touching = 0;
            for (int x = f.x; x < f.x + f.width; ++x)
                touching += (picture.pixel(x, f.y)[3] > 0) + (picture.pixel(x, f.y + f.height - 1)[3] > 0);
            for (int y = f.y; y < f.y + f.height; ++y)
                touching += (picture.pixel(f.x, y)[3] > 0) + (picture.pixel(f.x + f.width - 1, y)[3] > 0);
            EXPECT_EQ(touching, 0) << key << ": " << f.name;
        }
    }
}

namespace {

// The row is counted from the top of the frame, not of the sheet. An empty frame gives -1, which
// puts a portrait's feet above its slot and so fails the lower bound in the portrait test.
int lowestOpaqueRow(const assetgen::Image& picture, const ListedFrame& f) {
    for (int y = f.y + f.height - 1; y >= f.y; --y)
        for (int x = f.x; x < f.x + f.width; ++x)
            if (picture.pixel(x, y)[3] > 128) return y - f.y;
    return -1;
}

// Walks columns from the right, so the first opaque pixel met is the rightmost. The result is
// relative to the frame's left edge.
int rightmostOpaqueColumn(const assetgen::Image& picture, const ListedFrame& f) {
    for (int x = f.x + f.width - 1; x >= f.x; --x)
        for (int y = f.y; y < f.y + f.height; ++y)
            if (picture.pixel(x, y)[3] > 128) return x - f.x;
    return -1;
}

}  // namespace

// The menu puts the right arrow past the week image, the left arrow and the label's whole frame width.
TEST(SizeRules, StoryMenuRightArrowStaysOnTheScreen) {
    auto [weekWidth, weekHeight] = assetgen::pngSize(image("storymenu/week0"));
    auto frames = sparrow("campaign_menu_UI_assets");
    const auto& arrow = frameNamed(frames, "arrow right0000");
    // The week image is centred on a 1280 wide screen. For an image 400 wide, the left arrow
    // starts at 440 + 400 + 10 = 850; with a label frame 150 wide, the right arrow starts at 850 +
    // 130 + 150 + 50 = 1180.
    double leftArrowX = (1280 - weekWidth) / 2.0 + weekWidth + 10;
    double rightArrowX = leftArrowX + 130 + frameNamed(frames, "EASY0000").width + 50;
    auto picture = assetgen::readPng(image("campaign_menu_UI_assets"));
    // Measures to the last opaque column, so clear padding in the arrow's frame may pass the
    // screen edge but the drawn arrow may not.
    EXPECT_LT(rightArrowX + rightmostOpaqueColumn(picture, arrow), 1280);
}

// Each portrait at the size and place the menu gives its slot stands on the band (y 56 to 456).
TEST(SizeRules, StoryMenuPortraitsStandOnTheBand) {
    struct Slot {
        const char* prefix;
        double scale, top;  // on screen, from the menu's fixed sizes and offsets
    };
    const Slot slots[] = {
        {"BF idle dance white", 0.9, 70},
        {"BF HEY!!", 0.9, 70},
        {"GF Dancing Beat WHITE", 0.5, 70},
        {"Dad idle dance BLACK LINE", 0.5, 70},
        {"Mom Idle BLACK LINES", 0.5, 70},
        {"Parent Christmas Idle", 0.495, 72},
        {"spooky dance idle BLACK LINES", 0.5, 170},
        {"Pico Idle Dance", 0.5, 170},
        {"SENPAI idle Black Lines", 0.7, 190},
    };
    auto frames = sparrow("campaign_menu_UI_characters");
    auto picture = assetgen::readPng(image("campaign_menu_UI_characters"));
    for (const auto& slot : slots) {
        const auto& frame = frameNamed(frames, std::string(slot.prefix) + "0000");
        // The row is scaled before the slot's top is added. At scale 0.9 and top 70, the lowest
        // opaque row must lie between 389 and 433; at scale 0.5 and top 170, between 500 and 580.
        double feet = slot.top + slot.scale * lowestOpaqueRow(picture, frame);
        EXPECT_LE(feet, 460) << slot.prefix;
        EXPECT_GE(feet, 420) << slot.prefix;
    }
}
