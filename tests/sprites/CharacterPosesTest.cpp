// Draws the first frame of every animation of a character into one picture, a cell per animation with
// its name, so a person can see that the poses differ. The pictures go to $CORVANTA_POSE_DIR when it is
// set (kept), else to a temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "Character.h"
#include "CharacterCatalogue.h"
#include "GameAssets.h"
#include "flixel/FlxState.h"
#include "flixel/text/FlxText.h"
#include "headless/HeadlessHost.h"
#include "openfl/text/Font.h"

namespace {

constexpr int columns = 5;
constexpr int cellWidth = 320;
constexpr int cellHeight = 344;
constexpr int labelHeight = 24;
constexpr double roomInCell = 300;

struct Fit {
    double shrink = 1;  // world pixels to picture pixels
    double margin = 0;  // world pixels left around the frame for the offsets
};

// One shrink for all cells, so sizes compare across animations.
Fit fitOf(const Character& character) {
    double widest = 0, tallest = 0, margin = 0;
    for (const auto& name : character.animation.getNameList()) {
        const auto animation = character.animation.getByName(name);
        const auto& frame = character.frames()->frames[animation->frames().front()];
        widest = std::max(widest, frame.sourceSize.x * character.scale.x);
        tallest = std::max(tallest, frame.sourceSize.y * character.scale.y);
    }
    for (const auto& [name, offset] : character.animOffsets)
        margin = std::max({margin, std::abs(offset.first), std::abs(offset.second)});
    Fit fit;
    fit.margin = margin;
    fit.shrink = std::min({1.0, roomInCell / (widest + 2 * margin), roomInCell / (tallest + 2 * margin)});
    return fit;
}

void placeInCell(Character& character, const std::string& name, const Fit& fit, int cellX, int cellY) {
    character.active = false;  // shown as posed: no dancing, no advancing
    character.playAnim(name, true);
    const double scale = character.scale.x * fit.shrink;
    character.scale.set(scale, scale);
    character.updateHitbox();
    const auto stored = character.animOffsets.find(name);
    if (stored != character.animOffsets.end()) {
        character.offset.x += stored->second.first * fit.shrink;
        character.offset.y += stored->second.second * fit.shrink;
    }
    character.x = cellX + 10 + fit.margin * fit.shrink;
    character.y = cellY + labelHeight + fit.margin * fit.shrink;
}

// A cell's pixels below its label.
std::vector<std::uint32_t> cellPixels(const openfl::display::BitmapData& picture, int cell) {
    std::vector<std::uint32_t> pixels;
    const int left = (cell % columns) * cellWidth, top = (cell / columns) * cellHeight + labelHeight;
    for (int y = top; y < top + cellHeight - labelHeight; y += 2)
        for (int x = left; x < left + cellWidth; x += 2) pixels.push_back(picture.getPixel32(x, y));
    return pixels;
}

std::filesystem::path poseFolder(testsupport::TempFolder& scratch) {
    const char* wanted = std::getenv("CORVANTA_POSE_DIR");
    if (!wanted || !*wanted) return scratch.path();
    std::filesystem::create_directories(wanted);
    return wanted;
}

class CharacterPoses : public spritetest::WithGameAssets, public testing::WithParamInterface<std::string> {};

TEST_P(CharacterPoses, OnePictureShowsEveryAnimationsFirstFrame) {
    openfl::text::Font::registerFont("VCR OSD Mono", "assets/fonts/vcr.ttf");
    openfl::text::Font::registerFont("Nokia Cellphone FC Small", "assets/fonts/nokiafc22.ttf");
    const std::string id = GetParam();
    // The player's sheets are seen from the player's side, where the game undoes their flip.
    const bool player = id.starts_with("bf");
    Character probe(0, 0, id, player);
    const auto names = probe.animation.getNameList();
    ASSERT_FALSE(names.empty());
    const int rows = (static_cast<int>(names.size()) + columns - 1) / columns;
    headless::HostOptions options;
    options.width = columns * cellWidth;
    options.height = rows * cellHeight;
    options.wantGL = true;
    headless::HeadlessHost host([] { return std::make_shared<flixel::FlxState>(); }, options);
    if (!host.hasGL()) GTEST_SKIP() << "no offscreen GL on this machine";
    flixel::FlxG::camera->bgColor = 0xFF404048;

    const Fit fit = fitOf(probe);
    std::map<std::string, int> cellOf;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int cellX = static_cast<int>(i % columns) * cellWidth;
        const int cellY = static_cast<int>(i / columns) * cellHeight;
        auto character = std::make_shared<Character>(0, 0, id, player);
        placeInCell(*character, names[i], fit, cellX, cellY);
        flixel::FlxG::state()->add(character);
        auto label = std::make_shared<flixel::text::FlxText>(cellX + 4, cellY + 2, 0, names[i], 16);
        label->setFormat("VCR OSD Mono", 16, 0xFFFFFFFF);
        flixel::FlxG::state()->add(label);
        cellOf[names[i]] = static_cast<int>(i);
    }
    host.frames(1);
    testsupport::TempFolder scratch;
    const auto file = poseFolder(scratch) / (id + ".png");
    ASSERT_TRUE(host.capturePng(file.string()));
    const auto picture = host.capture();
    ASSERT_NE(picture, nullptr);

    // The four sing poses, where a sheet has them, are told apart at a glance.
    std::vector<std::string> sings;
    for (const char* sing : {"singLEFT", "singDOWN", "singUP", "singRIGHT"})
        if (cellOf.count(sing)) sings.push_back(sing);
    for (std::size_t a = 0; a < sings.size(); ++a)
        for (std::size_t b = a + 1; b < sings.size(); ++b)
            EXPECT_NE(cellPixels(*picture, cellOf[sings[a]]), cellPixels(*picture, cellOf[sings[b]]))
                << sings[a] << " and " << sings[b] << " look the same";
    openfl::text::Font::reset();
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, CharacterPoses, testing::ValuesIn(CharacterCatalogue::ids()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
