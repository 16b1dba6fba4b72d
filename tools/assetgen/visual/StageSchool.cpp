/*
 * Draws the school stage and its evil variant as small pixel pictures, and writes them as single
 * images or as sheets of animation frames. Each animated function takes a frame number and paints
 * that frame from scratch, so frames agree only through what they compute alike: a fixed seed for
 * the petals, and sines over the frame count for the trees and the glow. Both variants share
 * schoolBuilding, which takes its colours from the caller.
 */
#include <algorithm>
#include <cmath>

#include "common/Files.h"
#include "common/Rng.h"
#include "visual/Figure.h"
#include "visual/Poses.h"
#include "visual/Scenery.h"
#include "visual/Stages.h"

namespace assetgen::visual {

namespace {

constexpr int kWidth = 256;  // every school layer is drawn at the sky's width
constexpr int kHeight = 144;

Image sky() {
    PixelCanvas p(kWidth, kHeight);
    static const unsigned kBands[6] = {0x9AD0F8, 0xA8D8F8, 0xB8E0F8, 0xC8E4F4, 0xE0E0F0, 0xF8D8E8};
    // Six bands of 24 rows fill the height of 144; a change to either number needs the other
    // changed too.
    for (int band = 0; band < 6; ++band) p.box(0, band * 24, kWidth, 24, kBands[band]);
    Rng rng("weeb/weebSky");
    for (int i = 0; i < 7; ++i) {
        double x = rng.range(0, kWidth), y = rng.range(8, 70), w = rng.range(20, 40);
        p.box(x, y, w, 6, 0xFFFFFF);
        // The cloud's upper box is 12 narrower than the lower one and starts 4 in: a cloud 20 wide
        // gets a top 8 wide, from x + 4 to x + 12.
        p.box(x + 4, y - 4, w - 12, 4, 0xFFFFFF);
    }
    return p.done();
}

void schoolBuilding(PixelCanvas& p, unsigned wall, unsigned roof, unsigned window) {
    p.box(40, 48, 176, 62, wall);
    p.box(104, 30, 48, 18, wall);
    // The roof strips are wider than the walls by 4 pixels on each side and overlap their upper
    // rows, so they are painted after them.
    p.box(36, 44, 184, 6, roof);
    p.box(100, 26, 56, 6, roof);
    p.box(121, 33, 14, 12, 0xFFFFFF);
    p.box(127, 35, 2, 6, 0x303040);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 8; ++col)
            if (!(row == 1 && (col == 3 || col == 4))) p.box(50 + col * 20, 56 + row * 24, 12, 14, window);
    p.box(116, 80, 24, 30, 0x6A4A3A);
}

Image school() {
    PixelCanvas p(kWidth, kHeight);
    schoolBuilding(p, 0xF2E2D0, 0xC84A5A, 0x7AB8E8);
    return p.done();
}

Image street() {
    PixelCanvas p(kWidth, kHeight);
    p.box(0, 108, kWidth, 36, 0xC8C0C8);
    for (int x = 0; x < kWidth; x += 16) p.box(x, 108, 1, 36, 0xA8A0B0);
    p.box(0, 108, kWidth, 2, 0xE8E0E8);
    p.box(0, 124, kWidth, 1, 0xA8A0B0);
    return p.done();
}

// Only the crown moves with sway; the trunk stands still. The crown is centred at 0.7 of the
// height and reaches down to 0.48, just below the trunk's top at 0.5, so the two stay joined. At
// height 200 that is 96 against 100 above the ground.
void cherryTree(PixelCanvas& p, double x, double ground, double height, int sway, unsigned crown) {
    p.box(x - 3, ground - height * 0.5, 6, height * 0.5, 0x6A3A2A);
    double cy = ground - height * 0.7;
    cairo_new_path(p.cr());
    ellipse(p.cr(), x + sway, cy, height * 0.32, height * 0.22);
    ellipse(p.cr(), x + sway - height * 0.2, cy + height * 0.08, height * 0.18, height * 0.14);
    ellipse(p.cr(), x + sway + height * 0.2, cy + height * 0.06, height * 0.18, height * 0.14);
    setColour(p.cr(), rgb(crown));
    cairo_fill(p.cr());
}

Image treesBack() {
    PixelCanvas p(kWidth, kHeight);
    for (int i = 0; i < 6; ++i) cherryTree(p, 20 + i * 44, 112, 60, 0, i % 2 ? 0xF4A8C8 : 0xF8BCD4);
    return p.done();
}

Image farTrees(int frame, int frames) {
    PixelCanvas p(256, 256);
    // Rounds to whole pixels from -2 to 2. The sine completes one turn over frames, so the frame
    // after the last would equal frame 0 and the loop closes.
    int sway = static_cast<int>(std::lround(2.4 * std::sin(2 * M_PI * frame / frames)));
    // Neighbouring trees sway in opposite directions.
    for (int i = 0; i < 4; ++i) cherryTree(p, 30 + i * 66, 250, 200, (i % 2 ? -sway : sway), 0xF6A0C4);
    return p.done();
}

Image petals(int frame, int frames) {
    PixelCanvas p(kWidth, kHeight);
    // The same seed in every frame gives each petal the same start and drift, so only t moves it.
    Rng rng("weeb/petals");
    for (int i = 0; i < 40; ++i) {
        double x0 = rng.range(0, kWidth), y0 = rng.range(0, kHeight), drift = rng.range(4, 12);
        double t = double(frame) / frames;
        // One loop moves each petal down by exactly the picture's height, so the loop is seamless.
        double y = std::fmod(y0 + t * kHeight, kHeight);
        // The sideways drift is back at its start after one loop. Adding the width keeps the value
        // positive, since fmod keeps the sign of its input: x0 2 with a drift of -10 becomes 248
        // instead of -8.
        double x = std::fmod(x0 + drift * std::sin(2 * M_PI * t) + kWidth, kWidth);
        p.box(std::floor(x), std::floor(y), 2, 2, i % 3 ? 0xFFB8D8 : 0xFF90C0);
    }
    return p.done();
}

Image fans(int frame, bool dissuaded) {
    PixelCanvas p(128, 40);
    static const unsigned kColours[4] = {0xF888B8, 0x88C8F8, 0xF8D878, 0xB888F8};
    // Small figures in a row along the bottom: the crowd stands well behind the singers.
    for (int i = 0; i < 6; ++i) {
        FigureStyle style;
        style.main = rgb(kColours[i % 4]);
        style.hair = rgb(i % 2 ? 0x6A3A2A : 0x2A2A3A);
        style.hairdo = i % 2 ? Hairdo::Ponytail : Hairdo::Long;
        style.outline = 0.04;
        style.headScale = 1.3;
        // The whole row takes the same pose in a frame; only colours and hair differ between the
        // figures.
        Pose pose = swayPose(frame, 0);
        if (dissuaded) {
            pose.armLeft = -0.1;
            pose.armRight = 0.1;
            pose.mouth = -0.6;
            pose.lookY = 1;
            pose.lean *= 0.3;
            pose.grey = 0.4;
        } else {
            // The arms mirror each other and follow the body's lean, so the cheering keeps time
            // with the sway.
            pose.armLeft = -2.4 - pose.lean * 4;
            pose.armRight = 2.4 + pose.lean * 4;
            pose.mouth = 0.7;
        }
        drawFigure(p.cr(), style, pose, 11 + i * 21, 39, 26);
    }
    Image image = p.done();
    // Works on the finished image, after all six figures are in it.
    outlinePixels(image, 0x2A1A2A);
    return image;
}

Image evilSchool(int frame, int frames) {
    PixelCanvas p(kWidth, kHeight);
    // Runs between 0 and 1 over one loop, starting at 0.5, and drives both the glow's colour and
    // its size.
    double pulse = 0.5 + 0.5 * std::sin(2 * M_PI * frame / frames);
    p.box(0, 0, kWidth, kHeight, 0x100008);
    Rgb glow = mix(rgb(0x500010), rgb(0xA01028), pulse);
    cairo_new_path(p.cr());
    ellipse(p.cr(), 128, 70, 120 + pulse * 10, 60 + pulse * 6);
    setColour(p.cr(), glow);
    cairo_fill(p.cr());
    schoolBuilding(p, 0x200810, 0x000000, frame % 2 ? 0xFF2030 : 0xC01020);
    Image image = p.done();
    // The frame number is part of the seed, so each frame tears different rows while every run
    // repeats the same ones.
    Rng rng("weeb/animatedEvilSchool" + std::to_string(frame));
    Image warped(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        // About a quarter of the rows are picked to slide by up to 3 pixels.
        int shift = rng.chance(0.25) ? rng.intRange(-3, 3) : 0;
        for (int x = 0; x < kWidth; ++x) {
            // Clamping repeats the edge pixel where a row slid away: with a shift of 3, x 0 to 2
            // all read column 0. The result needs an image of its own, because writing in place
            // would overwrite pixels still to be read.
            int from = std::clamp(x - shift, 0, kWidth - 1);
            std::copy_n(image.pixel(from, y), 4, warped.pixel(x, y));
        }
    }
    return warped;
}

// Writes the frame list in the Packer format, which the weebTrees sheet uses while the other
// sheets here go through writeSparrow.
void writePacker(const std::filesystem::path& gameDir, const std::string& key, const Sheet& sheet) {
    sheet.write(imagesFolder(gameDir, "default"), key, FrameListFormat::Packer);
}

}  // namespace

void writeSchoolStage(const std::filesystem::path& gameDir) {
    writeImage(gameDir, "weeb/weebSky", sky());
    writeImage(gameDir, "weeb/weebSchool", school());
    writeImage(gameDir, "weeb/weebStreet", street());
    writeImage(gameDir, "weeb/weebTreesBack", treesBack());
    {
        const int frames = 19;
        // The cell size repeats the canvas size in farTrees; the sheets below pair up with petals
        // and fans in the same way.
        Sheet sheet(256, 256);
        sheet.addAnimation("weebTrees", frames, frames,
                           [&](int frame, int) { return farTrees(frame, frames); });
        writePacker(gameDir, "weeb/weebTrees", sheet);
    }
    {
        Sheet sheet(kWidth, kHeight);
        sheet.addAnimation("PETALS ALL", 10, 10, [](int frame, int frames) { return petals(frame, frames); });
        writeSparrow(gameDir, "weeb/petals", sheet);
    }
    {
        Sheet sheet(128, 40);
        sheet.addAnimation("BG girls group", 30, 30, [](int frame, int) { return fans(frame, false); });
        sheet.addAnimation("BG fangirls dissuaded", 30, 30, [](int frame, int) { return fans(frame, true); });
        writeSparrow(gameDir, "weeb/bgFreaks", sheet);
    }
}

void writeEvilSchoolStage(const std::filesystem::path& gameDir) {
    Sheet sheet(kWidth, kHeight);
    sheet.addAnimation("background 2", 6, 6, [](int frame, int frames) { return evilSchool(frame, frames); });
    writeSparrow(gameDir, "weeb/animatedEvilSchool", sheet);
}

}  // namespace assetgen::visual
