/*
 * Draws and writes the pictures of two mall stages, a festive one and an evil one. The drawing
 * functions each build their own canvas and return an image, which goes out either as a plain
 * picture or as a cell of a sheet. mallWalls and snowBank serve both stages, switched by a flag or
 * by colour and size. Scattered details come from an Rng seeded with a fixed string, so adding,
 * removing or reordering draws shifts the details that follow.
 */
#include <cmath>

#include "common/Rng.h"
#include "visual/Figure.h"
#include "visual/Scenery.h"
#include "visual/Stages.h"

namespace assetgen::visual {

namespace {

void garland(cairo_t* cr, double x0, double x1, double y, double sag, Rng& rng) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + sag, x0 + 2 * (x1 - x0) / 3, y + sag, x1, y);
    setColour(cr, rgb(0x2A7A3A));
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    static const unsigned kBulbs[4] = {0xFF4040, 0xFFE040, 0x40C0FF, 0xFF80E0};
    // The two ends get no bulb, so garlands hung end to end don't double up where they meet.
    for (int i = 1; i < 12; ++i) {
        double t = i / 12.0;
        // Follows the curve above exactly: with both control points lowered by sag, the rope hangs
        // 0.75 * sag lower at its middle, and control points at thirds make x run evenly with t.
        // For y 240 and sag 90, the middle bulb lies at 240 + 67.5 + 14 = 321.5, the 14 letting it
        // dangle below the rope's centre line.
        double bx = x0 + (x1 - x0) * t, by = y + sag * 0.75 * (1 - (2 * t - 1) * (2 * t - 1)) + 14;
        cairo_arc(cr, bx, by, 9, 0, 2 * M_PI);
        setColour(cr, rgb(kBulbs[rng.intRange(0, 3)]));
        cairo_fill(cr);
    }
}

Image mallWalls(bool evil) {
    Canvas canvas(evil ? 3000 : 3500, 1800);
    cairo_t* cr = canvas.cr();
    int w = canvas.width();
    verticalGradient(cr, 0, 0, w, 1800, evil ? rgb(0x1A0408) : rgb(0xD8C8E8),
                     evil ? rgb(0x4A0A14) : rgb(0xF2E8D8));
    // The upper floor with its shop fronts and railing.
    for (int i = 0; i * 420 < w; ++i) {
        cairo_rectangle(cr, 60 + i * 420, 300, 320, 380);
        setColour(cr, evil ? rgb(0x2A0A10) : rgb(0xB8A0C8));
        cairo_fill(cr);
        cairo_rectangle(cr, 90 + i * 420, 360, 260, 260);
        setColour(cr, evil ? rgb(0x600A18) : rgb(0xFFF6C8));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 700, w, 40);
    setColour(cr, evil ? rgb(0x100204) : rgb(0x8A7090));
    cairo_fill(cr);
    // A fill clears the path but keeps the colour, so the posts and the lower rail take the colour
    // of the top rail. Setting another colour in between would change them too.
    for (int x = 0; x < w; x += 60) {
        cairo_rectangle(cr, x, 740, 10, 120);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 860, w, 24);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 1300, w, 500);
    setColour(cr, evil ? rgb(0x200408) : rgb(0xC8B8A8));
    cairo_fill(cr);
    Rng rng(evil ? "christmas/evilBG" : "christmas/bgWalls");
    if (!evil) {
        // At 3500 wide, exactly five garlands of 700 fit, each starting where the one before ends.
        for (int i = 0; i * 700 < w; ++i) garland(cr, i * 700.0, i * 700.0 + 700, 240, 90, rng);
    } else {
        for (int i = 0; i < 12; ++i) {
            cairo_new_path(cr);
            ellipse(cr, rng.range(0, w), rng.range(300, 700), 40, 60);
            // At a quarter opacity the wall shows through, and blots that overlap look stronger.
            setColour(cr, rgb(0xFF2030), 0.25);
            cairo_fill(cr);
        }
    }
    return canvas.toImage();
}

Image escalators() {
    Canvas canvas(3000, 1600);
    cairo_t* cr = canvas.cr();
    // Each escalator is a slanted band 420 wide that moves 400 to the right while rising 800, from
    // y 1500 to 700.
    for (double x0 : {700.0, 1900.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, 1500);
        cairo_line_to(cr, x0 + 420, 1500);
        cairo_line_to(cr, x0 + 820, 700);
        cairo_line_to(cr, x0 + 400, 700);
        cairo_close_path(cr);
        fillAndOutline(cr, rgb(0x8890A0), rgb(0x303040), 10);
        for (int step = 1; step < 16; ++step) {
            double t = step / 16.0;
            // A step lies at share t of the slope, 20 in from both sides. Step 8 has t = 0.5 and
            // runs from x0 + 220 to x0 + 600 at y 1100. The steps gather in one path and are
            // stroked together after the loop.
            cairo_move_to(cr, x0 + 400 * t + 20, 1500 - 800 * t);
            cairo_line_to(cr, x0 + 420 + 400 * t - 20, 1500 - 800 * t);
        }
        setColour(cr, rgb(0x505868));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        for (double side : {0.0, 420.0}) {
            // The handrails run parallel to the band's two edges, 80 above them.
            cairo_move_to(cr, x0 + side, 1420);
            cairo_line_to(cr, x0 + side + 400, 620);
            setColour(cr, rgb(0x2A2A36));
            cairo_set_line_width(cr, 22);
            cairo_stroke(cr);
        }
    }
    return canvas.toImage();
}

Image christmasTree() {
    Canvas canvas(500, 900);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 215, 760, 70, 130);
    setColour(cr, rgb(0x6A3A1A));
    cairo_fill(cr);
    for (int tier = 0; tier < 4; ++tier) {
        // Tiers start 160 apart but are 260 tall, so each overlaps the one above by 100 and no gap
        // shows. The lowest reaches 240 to either side of the centre, which just fits the canvas
        // of 500.
        double top = 80 + tier * 160, bottom = top + 260, half = 90 + tier * 50;
        cairo_new_path(cr);
        cairo_move_to(cr, 250, top);
        cairo_line_to(cr, 250 + half, bottom);
        cairo_line_to(cr, 250 - half, bottom);
        cairo_close_path(cr);
        fillAndOutline(cr, rgb(0x1E7A3A), rgb(0x0E3A1A), 6);
    }
    Rng rng("christmas/christmasTree");
    static const unsigned kBaubles[4] = {0xFF3040, 0xFFD040, 0x40A0FF, 0xFFFFFF};
    for (int i = 0; i < 36; ++i) {
        double y = rng.range(200, 720), spread = (y - 80) * 0.38;
        cairo_new_path(cr);
        cairo_arc(cr, 250 + rng.range(-spread, spread), y, rng.range(8, 14), 0, 2 * M_PI);
        fillAndOutline(cr, rgb(kBaubles[i % 4]), rgb(0x202020), 2);
    }
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart and alternating between radius 60 and 26, make a
        // five-pointed star. Starting at -90 degrees points the first tip straight up, since y
        // grows downwards.
        double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 26 : 60;
        double x = 250 + std::cos(a) * r, y = 80 + std::sin(a) * r;
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fillAndOutline(cr, rgb(0xFFE040), rgb(0x8A6A10), 4);
    return canvas.toImage();
}

// Rows of simple heads and shoulders bobbing together.
Image crowd(int width, int height, int rows, double bob, const char* seed, bool upper) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    // Every pose of a bop animation calls this again with the same seed, and bob doesn't affect
    // which numbers are drawn. The people thus keep their places, coats and hair from frame to
    // frame; a draw that depended on bob would make them change.
    Rng rng(seed);
    if (upper) {
        // The band is painted before the people, so they appear in front of it.
        cairo_rectangle(cr, 0, height * 0.72, width, height * 0.28);
        setColour(cr, rgb(0x7A6080));
        cairo_fill(cr);
    }
    for (int row = 0; row < rows; ++row) {
        double y = height * (0.35 + 0.25 * row);
        // Each further row starts 60 more to the right, which staggers the heads, and is painted
        // over the row behind it. The random step comes last, after the person's looks have been
        // drawn from the same sequence.
        for (double x = 40 + row * 60; x < width - 40; x += rng.range(110, 170)) {
            FigureStyle style;
            static const unsigned kCoats[5] = {0xD84040, 0x40A060, 0x4060D0, 0xE0A040, 0x8A50C0};
            style.main = rgb(kCoats[rng.intRange(0, 4)]);
            style.hair = rgb(rng.chance(0.5) ? 0x3A2A1A : 0xC89A4A);
            style.hairdo = rng.chance(0.4) ? Hairdo::Long : Hairdo::Short;
            style.headwear = rng.chance(0.3) ? Headwear::Beanie : Headwear::None;
            style.accent = rgb(0xD83040);
            Pose pose;
            // bob runs from 0 at rest to 1 at the top. The arms mirror each other, from 0.3 at
            // rest to 2.3 at full bob, and the mouth opens once bob passes 0.3.
            pose.squash = bob * 0.5;
            pose.mouth = bob > 0.3 ? 0.6 : 0;
            pose.armLeft = -0.3 - bob * 2;
            pose.armRight = 0.3 + bob * 2;
            drawFigure(cr, style, pose, x, y + height * 0.32, height * 0.55);
        }
    }
    return canvas.toImage();
}

void writeBoppers(const std::filesystem::path& gameDir, const std::string& key, const std::string& prefix,
                  int width, int height, int rows, bool upper) {
    Sheet sheet(width, height);
    sheet.addAnimation(prefix, 7, 4, [&](int pose, int poses) {
        // Half a sine wave over the poses: 4 poses give about 0, 0.87, 0.87 and 0, so the loop
        // ends in the position it began with. The divisor needs at least two poses.
        double bob = std::sin(M_PI * pose / (poses - 1.0));
        // The key is both the output name and the random seed, so renaming the picture also
        // changes its crowd.
        return crowd(width, height, rows, bob, key.c_str(), upper);
    });
    writeSparrow(gameDir, key, sheet);
}

Image snowBank(int width, int height, Rgb snow, const char* seed) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    Rng rng(seed);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, height);
    cairo_line_to(cr, 0, height * 0.45);
    // Each curve starts where the last one ended and spans 250, so a width of 3000 takes exactly
    // 12. The control points lie higher than the joints, 0.15 to 0.3 against 0.35 to 0.5 of the
    // height from the top, which makes rounded drifts.
    for (double x = 0; x < width; x += 250)
        cairo_curve_to(cr, x + 80, height * rng.range(0.15, 0.3), x + 170, height * rng.range(0.15, 0.3),
                       x + 250, height * rng.range(0.35, 0.5));
    cairo_line_to(cr, width, height);
    cairo_close_path(cr);
    fillAndOutline(cr, snow, darker(snow, 0.25), 8);
    return canvas.toImage();
}

void writeSanta(const std::filesystem::path& gameDir) {
    FigureStyle santa;
    santa.main = rgb(0xD02030);
    santa.skin = rgb(0xF6D2B5);
    santa.hair = rgb(0xFFFFFF);
    santa.trousers = rgb(0xB01828);
    santa.accent = rgb(0xD02030);
    santa.headwear = Headwear::Beanie;
    santa.winterCoat = true;
    santa.bodyWidth = 1.45;
    santa.facing = 1;
    Sheet sheet(600, 800);
    sheet.addAnimation("santa idle in fear", 7, 4, [&](int pose, int) {
        Canvas canvas(600, 800);
        Pose p;
        // The shiver is just this sideways shift, to one side in even poses and to the other in
        // odd ones; the rest of the pose stays fixed. Spread over 7 frames, a shift lasts two
        // frames, except the last.
        p.dx = 0.012 * (pose % 2 ? 1 : -1);
        p.wideEyes = true;
        p.mouth = 0.3;
        p.armLeft = -2.1;
        p.armRight = 2.1;
        p.elbowLeft = 1.1;
        p.elbowRight = 1.1;
        drawFigure(canvas.cr(), santa, p, 300, 780, 700);
        return canvas.toImage();
    });
    writeSparrow(gameDir, "christmas/santa", sheet);
}

Image evilTree() {
    Canvas canvas(600, 1000);
    cairo_t* cr = canvas.cr();
    setColour(cr, rgb(0x140608));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 60);
    cairo_move_to(cr, 300, 980);
    cairo_line_to(cr, 290, 500);
    cairo_stroke(cr);
    Rng rng("christmas/evilTree");
    // Stroke width is read when the path is stroked, so the trunk must be finished before the
    // thinner branch width is set. Colour and round caps carry over.
    cairo_set_line_width(cr, 22);
    for (int i = 0; i < 9; ++i) {
        // Branches alternate left and right and start 60 further down each time. All nine gather
        // in one path, stroked after the loop.
        double y = 320 + i * 60, side = i % 2 ? 1 : -1;
        cairo_move_to(cr, 295, y + 200);
        cairo_curve_to(cr, 295 + side * 80, y + 120, 295 + side * 160, y + rng.range(0, 80), 295 + side * 260,
                       y - rng.range(40, 140));
    }
    cairo_stroke(cr);
    // Steps of 2 give just -1 and 1, one eye on either side of the trunk, at x 255 and 325.
    for (int eye = -1; eye <= 1; eye += 2) {
        cairo_new_path(cr);
        ellipse(cr, 290 + eye * 35, 640, 18, 10);
        setColour(cr, rgb(0xFF2030));
        cairo_fill(cr);
    }
    return canvas.toImage();
}

}  // namespace

void writeMallStage(const std::filesystem::path& gameDir) {
    writeImage(gameDir, "christmas/bgWalls", mallWalls(false));
    writeBoppers(gameDir, "christmas/upperBop", "Upper Crowd Bob", 2000, 700, 2, true);
    writeImage(gameDir, "christmas/bgEscalator", escalators());
    writeImage(gameDir, "christmas/christmasTree", christmasTree());
    writeBoppers(gameDir, "christmas/bottomBop", "Bottom Level Boppers", 2800, 800, 2, false);
    writeImage(gameDir, "christmas/fgSnow", snowBank(3000, 700, rgb(0xF4F8FF), "christmas/fgSnow"));
    writeSanta(gameDir);
}

void writeEvilMallStage(const std::filesystem::path& gameDir) {
    writeImage(gameDir, "christmas/evilBG", mallWalls(true));
    writeImage(gameDir, "christmas/evilTree", evilTree());
    // The same drift routine as the festive snow, but lower, greyer and with its own seed, so the
    // outline differs.
    writeImage(gameDir, "christmas/evilSnow", snowBank(3000, 500, rgb(0x8A8A90), "christmas/evilSnow"));
}

}  // namespace assetgen::visual
