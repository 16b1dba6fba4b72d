/*
 * Checks that a character's feet stay in one place on screen when the animation changes. For each
 * sheet the test reads the picture and its frame list, measures the feet in the first frame of
 * several animations with feetOf, and applies the offset from the table. The first animation sets
 * the anchor and the later ones must land near it. Redrawing a pose or changing its frame size
 * therefore means checking its offset here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/FrameLists.h"
#include "common/Files.h"
#include "common/Png.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGameDir = CORVANTA_GAME_DIR;

struct Offset {
    const char* prefix;
    double x, y;  // the game's offset for the animation that plays the prefix
};

// One sheet and how it is shown: packer picks the .txt frame list over the .xml one, and mirrored
// flips the picture left to right. The first entry in offsets is the reference for the rest.
struct Case {
    const char* sheet;
    bool packer;
    bool mirrored;
    int pixelScale;
    int feetBand;  // raw pixels of the shoes' height
    std::vector<Offset> offsets;
};

// Where the feet stand in a frame: the lowest opaque row, and the middle of what is opaque in a band above
// it.
std::pair<double, double> feetOf(const assetgen::Image& picture, const ListedFrame& frame, int band) {
    // Half-transparent edge pixels do not count, so soft outlines cannot move the feet.
    auto opaque = [&](int x, int y) { return picture.pixel(x, y)[3] > 128; };
    int bottom = -1;
    // Scans upwards and stops after the first row with an opaque pixel. Bottom stays -1 if the
    // frame has none.
    for (int y = frame.y + frame.height - 1; y >= frame.y && bottom < 0; --y)
        for (int x = frame.x; x < frame.x + frame.width; ++x)
            if (opaque(x, y)) bottom = y;
    int first = frame.x + frame.width, last = -1;
    // With bottom at row 90 and a band of 14, rows 76 to 90 are read. The clamp keeps a short pose
    // from reading the sheet above its frame.
    for (int y = std::max(frame.y, bottom - band); y <= bottom; ++y)
        for (int x = frame.x; x < frame.x + frame.width; ++x)
            if (opaque(x, y)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {(first + last) / 2.0 - frame.x, double(bottom - frame.y)};
}

}  // namespace

// The game subtracts each animation's offset when it draws, so the feet shifted by the offset stay put.
TEST(PoseCompensation, FeetStayAnchoredAcrossAnimations) {
    const Case cases[] = {
        {"BOYFRIEND",
         false,
         false,
         1,
         14,
         {{"BF idle dance", -5, 0},
          {"BF NOTE UP0", -29, 27},
          {"BF NOTE LEFT0", 12, -6},
          {"BF NOTE RIGHT0", -38, -7},
          {"BF NOTE DOWN MISS", -11, -19},
          {"BF HEY", 7, 4}}},
        {"Mom_Assets",
         false,
         false,
         1,
         24,
         {{"Mom Idle", 0, 0},
          {"Mom Up Pose", 14, 71},
          {"MOM DOWN POSE", 20, -160},
          {"Mom Left Pose", 250, -23}}},
        {"Pico_QZV_assetss",
         false,
         true,
         1,
         14,
         {{"Pico Idle Dance", 0, 0},
          {"Pico Down Note0", 200, -70},
          {"Pico NOTE LEFT0", -68, -7},
          {"Pico Note Right0", 65, 9}}},
        {"weeb/spirit",
         true,
         false,
         6,
         3,
         {{"idle spirit_", -220, -280}, {"up_", -220, -240}, {"spirit down_", 170, 110}}},
    };
    for (const auto& c : cases) {
        auto folder = assetgen::imagesFolder(kGameDir, "default");
        auto picture = assetgen::readPng(folder / (std::string(c.sheet) + ".png"));
        auto frames = c.packer ? readPackerFrames(folder / (std::string(c.sheet) + ".txt"))
                               : readSparrowFrames(folder / (std::string(c.sheet) + ".xml"));
        double anchorX = 0, anchorY = 0;
        bool first = true;
        for (const auto& offset : c.offsets) {
            const ListedFrame* frame = nullptr;
            // Frame names are the prefix plus a four-digit number, so "0000" picks the animation's
            // first frame.
            for (const auto& f : frames)
                if (f.name == std::string(offset.prefix) + "0000") frame = &f;
            ASSERT_NE(frame, nullptr) << c.sheet << " " << offset.prefix;
            auto [footX, footY] = feetOf(picture, *frame, c.feetBand);
            // In a mirrored frame 300 wide, feet at 100 are shown at 200.
            double shownX = c.mirrored ? frame->width - footX : footX;
            // Offsets are in screen pixels, so the raw position is scaled first: at scale 6, feet
            // at 20 with offset -220 land at 120 + 220 = 340.
            double x = shownX * c.pixelScale - offset.x, y = footY * c.pixelScale - offset.y;
            if (first) {
                anchorX = x;
                anchorY = y;
                first = false;
                continue;
            }
            // Eight raw pixels of tolerance, which makes 48 on screen for a sheet drawn at scale
            // 6.
            double slack = 8.0 * c.pixelScale;
            EXPECT_NEAR(x, anchorX, slack) << c.sheet << " " << offset.prefix;
            EXPECT_NEAR(y, anchorY, slack) << c.sheet << " " << offset.prefix;
        }
    }
}
