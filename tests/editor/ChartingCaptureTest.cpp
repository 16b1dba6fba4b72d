// A picture of the editor on a section with notes of both sides and holds, drawn by offscreen GL: the
// grid, the notes, the position line, the icons and the panels where a person expects them.
// CORVANTA_EDITOR_CAPTURE=<folder> keeps the picture as editor.png.
#include <cstdlib>

#include "EditorFixture.h"
#include "flixel/sound/FlxSound.h"

namespace {

using editortest::EditorFixture;
using editortest::makeChart;
using flixel::FlxG;

using ChartingCaptureTest = EditorFixture;

std::uint32_t pixel(const openfl::display::BitmapData& picture, int x, int y) {
    return picture.getPixel32(x, y) & 0xFFFFFF;
}

TEST_F(ChartingCaptureTest, APopulatedSectionAsAPersonSeesIt) {
    ChartingState& editor = open(makeChart("Razozor", 150,
                                           {{.notes = {{0, 0, 0},
                                                       {200, 1, 0},
                                                       {400, 2, 300},
                                                       {600, 3, 0},
                                                       {800, 4, 0},
                                                       {800, 7, 500},
                                                       {1100, 5, 0},
                                                       {1300, 6, 0}}}}),
                                 {.wantGL = true});
    if (!host->hasGL()) GTEST_SKIP() << "no offscreen GL on this machine";
    // The music a little way in, the cursor over the right half.
    FlxG::sound.music->time = 500;
    moveToWorld(250, 450);
    host->frames(2);
    const auto picture = host->capture();
    ASSERT_TRUE(picture);

    const char* keep = std::getenv("CORVANTA_EDITOR_CAPTURE");
    const std::filesystem::path where = keep ? std::filesystem::path(keep) : folder.path();
    std::filesystem::create_directories(where);
    EXPECT_TRUE(host->capturePng((where / "editor.png").string()));

    // The grid is on screen at the camera's place: light checkerboard cells.
    const auto& camera = *flixel::FlxG::camera;
    const auto screenX = [&](double worldX) { return static_cast<int>(worldX - camera.scroll.x); };
    const auto screenY = [&](double worldY) { return static_cast<int>(worldY - camera.scroll.y); };
    const std::uint32_t emptyCell = pixel(*picture, screenX(300), screenY(20));
    EXPECT_TRUE(emptyCell == 0xE7E6E6 || emptyCell == 0xD9D5D5) << std::hex << emptyCell;
    EXPECT_EQ(pixel(*picture, screenX(160), screenY(300)), 0x000000u) << "the line between the halves";
    EXPECT_NE(pixel(*picture, screenX(20), screenY(20)), emptyCell) << "a note in the first cell";
    EXPECT_EQ(pixel(*picture, screenX(304), screenY(8 * 40 + 100)), 0xFFFFFFu) << "a hold bar under lane 7";
    EXPECT_EQ(pixel(*picture, screenX(60), screenY(editor.strumLine->y + 2)), 0xFFFFFFu)
        << "the position line";
    EXPECT_EQ(pixel(*picture, 640 + 150, 20 + 200), pixel(*picture, 640 + 150, 20 + 300))
        << "the tab box's body";

    showTab(1);
    host->frames(1);
    EXPECT_TRUE(host->capturePng((where / "editor-section.png").string()));
}

}  // namespace
