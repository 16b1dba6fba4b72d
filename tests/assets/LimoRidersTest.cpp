#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/FrameLists.h"
#include "common/Files.h"
#include "common/Png.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGameDir = CORVANTA_GAME_DIR;

// A frame of a sheet as the game places it in the world: position minus offset, scaled about its middle.
struct Placed {
    assetgen::Image picture;
    ListedFrame frame;
    double left = 0, top = 0, scale = 1;

    static Placed of(const std::string& key, const std::string& name, double x, double y, double scale) {
        auto folder = assetgen::imagesFolder(kGameDir, "default");
        Placed placed{assetgen::readPng(folder / (key + ".png")), {}, 0, 0, scale};
        for (const auto& f : readSparrowFrames(folder / (key + ".xml")))
            if (f.name == name) placed.frame = f;
        if (placed.frame.width == 0) throw std::runtime_error("no frame " + name + " in " + key);
        placed.left = x + (1 - scale) * placed.frame.width / 2;
        placed.top = y + (1 - scale) * placed.frame.height / 2;
        return placed;
    }

    // The pixel shown at a world point, or nothing outside the frame.
    const std::uint8_t* at(double worldX, double worldY) const {
        int x = static_cast<int>(std::floor((worldX - left) / scale));
        int y = static_cast<int>(std::floor((worldY - top) / scale));
        if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) return nullptr;
        return picture.pixel(frame.x + x, frame.y + y);
    }

    // World y of the car's first opaque row in the middle of its frame: the top of its cabin.
    double topEdgeInTheMiddle() const {
        for (int y = 0; y < frame.height; ++y)
            if (picture.pixel(frame.x + frame.width / 2, frame.y + y)[3] > 128) return top + y * scale;
        throw std::runtime_error("no car in the frame");
    }
};

struct Rider {
    const char* sheet;
    const char* frame;
    double x, y, scale;  // where the game puts the rider on the limo stage, offset already taken off
    const char* car;
    const char* carFrame;
    double carX, carY;
};

}  // namespace

// The stretch of roof drawn into a rider's sheet has to be the stage's own car, right where the game puts it,
// or the two show side by side in play.
TEST(LimoRiders, TheRoofInARidersSheetLinesUpWithTheStagesCar) {
    const Rider riders[] = {
        {"gfLimo", "GF Dancing Beat Hair blowing CAR0000", 480, 210, 0.9, "limo/bgLimo",
         "background limo pink0000", -200, 480},
        {"momCar", "Mom Idle0000", 100, 100, 1, "limo/limoDrive", "Limo stage0000", -120, 550},
        {"momCar", "Mom Left Pose0000", 100 - 250, 100 + 23, 1, "limo/limoDrive", "Limo stage0000", -120,
         550},
        {"momCar", "MOM DOWN POSE0000", 100 - 20, 100 + 160, 1, "limo/limoDrive", "Limo stage0000", -120,
         550},
    };
    for (const auto& r : riders) {
        Placed rider = Placed::of(r.sheet, r.frame, r.x, r.y, r.scale);
        Placed car = Placed::of(r.car, r.carFrame, r.carX, r.carY, 1);
        // Just under the cabin's top edge, where both show the roof's flat paint.
        double row = car.topEdgeInTheMiddle() + 12;
        int covered = 0;
        for (double x = rider.left; x < rider.left + rider.frame.width * r.scale; x += 1) {
            const std::uint8_t* mine = rider.at(x, row);
            const std::uint8_t* stage = car.at(x, row);
            if (!mine || !stage || mine[3] < 255) continue;
            ++covered;
            for (int channel = 0; channel < 4; ++channel)
                ASSERT_NEAR(mine[channel], stage[channel], 12) << r.sheet << " " << r.frame << " at x " << x;
        }
        EXPECT_GT(covered, 150) << r.sheet << " " << r.frame << ": no roof under the rider";
    }
}

// The companion on the far car shows from the hips up: below the roof's edge there is only car.
TEST(LimoRiders, TheCompanionOnTheFarCarIsHiddenFromTheHipsDown) {
    Placed rider = Placed::of("gfLimo", "GF Dancing Beat Hair blowing CAR0000", 480, 210, 0.9);
    Placed car = Placed::of("limo/bgLimo", "background limo pink0000", -200, 480, 1);
    double roof = car.topEdgeInTheMiddle();
    double middle = rider.left + rider.frame.width * rider.scale / 2;
    int figureAbove = 0;
    for (double y = roof - 60; y < roof - 10; y += 1)
        for (double x = middle - 40; x < middle + 40; x += 1) {
            const std::uint8_t* mine = rider.at(x, y);
            figureAbove += mine && mine[3] == 255;
        }
    EXPECT_GT(figureAbove, 2000) << "no body above the roof";
    // Edges fall between pixels differently at her size, so some differ; her body would fill the stretch.
    int pixels = 0, likeTheCar = 0;
    for (double y = roof + 12; y < roof + 100; y += 1)
        for (double x = middle - 60; x < middle + 60; x += 1) {
            const std::uint8_t* mine = rider.at(x, y);
            const std::uint8_t* stage = car.at(x, y);
            ASSERT_TRUE(mine && stage);
            ASSERT_EQ(mine[3], 255) << "at " << x << ", " << y;
            ++pixels;
            likeTheCar +=
                std::abs(mine[0] - stage[0]) + std::abs(mine[1] - stage[1]) + std::abs(mine[2] - stage[2]) <
                30;
        }
    EXPECT_GT(likeTheCar, pixels * 9 / 10);
}
