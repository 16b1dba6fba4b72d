/*
 * Paints the plain stage's back, floor and curtains, the haunted house background and two skies,
 * and writes them to the game folder. The plain stage's pictures go to the shared images through
 * writeShared, and the skies are written as single pictures. The haunted house is drawn once and
 * then altered: flickered and flashed make changed copies, and writeSpookyStage puts them into one
 * sheet whose animation frames point at these cells. Random positions come from generators seeded
 * with fixed names, so a run repeats the same bolt and streaks.
 */
#include <cmath>

#include "common/Files.h"
#include "common/Rng.h"
#include "visual/Scenery.h"
#include "visual/Stages.h"

namespace assetgen::visual {

namespace {

void writeShared(const std::filesystem::path& gameDir, const std::string& key, const Image& image) {
    writePng(imagesFolder(gameDir, "shared") / (key + ".png"), image);
}

void spotlight(cairo_t* cr, double topX, double floorX, double floorY, double spread) {
    cairo_pattern_t* beam = cairo_pattern_create_linear(0, 0, 0, floorY);
    cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.95, 0.75, 0.55);
    cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.95, 0.75, 0.12);
    cairo_new_path(cr);
    cairo_move_to(cr, topX - 30, 0);
    cairo_line_to(cr, topX + 30, 0);
    cairo_line_to(cr, floorX + spread, floorY);
    cairo_line_to(cr, floorX - spread, floorY);
    cairo_close_path(cr);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    cairo_new_path(cr);
    ellipse(cr, floorX, floorY, spread, spread * 0.18);
    setColour(cr, rgb(0xFFF2C0), 0.25);
    cairo_fill(cr);
}

Image stageBack() {
    Canvas canvas(2400, 1300);
    cairo_t* cr = canvas.cr();
    verticalGradient(cr, 0, 0, 2400, 1300, rgb(0x120E1C), rgb(0x2E2238));
    // Wall panels.
    for (int x = 0; x < 2400; x += 160) {
        cairo_rectangle(cr, x + 10, 120, 140, 1000);
        setColour(cr, rgb(0x3A2C48), 0.45);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, 1120, 2400, 180);
    setColour(cr, rgb(0x1A1422));
    cairo_fill(cr);
    // The two beams mirror each other about x 1200 and lean inwards. Their pools are centred at
    // 1160, just below the floor's upper edge at 1120.
    spotlight(cr, 700, 850, 1160, 260);
    spotlight(cr, 1700, 1550, 1160, 260);
    return canvas.toImage();
}

Image stageFront() {
    Canvas canvas(2000, 400);
    cairo_t* cr = canvas.cr();
    verticalGradient(cr, 0, 0, 2000, 400, rgb(0x8A5A34), rgb(0x4A2C18));
    // Planks converge towards a point far above the middle.
    setColour(cr, rgb(0x3A2010), 0.6);
    cairo_set_line_width(cr, 4);
    // Seams are 60 apart at the top and 150 at the bottom, so their lines would meet about 267
    // pixels above the picture. The outer ones run from 1840 to 3100 and from 160 to -1100, past
    // the sides, so that the lower corners have seams too.
    for (int i = -14; i <= 14; ++i) {
        cairo_move_to(cr, 1000 + i * 60, 0);
        cairo_line_to(cr, 1000 + i * 150, 400);
    }
    // One stroke for the whole set paints each pixel once, so the translucent colour does not
    // darken where lines touch.
    cairo_stroke(cr);
    // The cross seams lie further apart towards the front, with gaps of 60, 80 and 100, in keeping
    // with the widening planks.
    for (double y : {40.0, 100.0, 180.0, 280.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 2000, y);
    }
    setColour(cr, rgb(0x2A1808), 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_rectangle(cr, 0, 0, 2000, 10);
    setColour(cr, rgb(0xB07A4A));
    cairo_fill(cr);
    return canvas.toImage();
}

// Draws seven folds from x0 to x1, straight at the top and swept towards the stage's middle at the
// foot. The sweep changes by 12 pixels from fold to fold, so neighbours overlap instead of opening
// a gap. In the left curtain, with folds 80 wide, the first fold's right edge ends at 80 + 84 =
// 164 and the second's left edge at 80 + 72 = 152.
void curtain(cairo_t* cr, double x0, double x1, double height, bool left) {
    int folds = 7;
    double w = (x1 - x0) / folds;
    for (int i = 0; i < folds; ++i) {
        double x = x0 + i * w;
        // The shading spans only the fold's width at the top. Beyond its ends cairo carries on the
        // end colour, so a foot swept sideways turns to the dark red.
        cairo_pattern_t* fold = cairo_pattern_create_linear(x, 0, x + w, 0);
        cairo_pattern_add_color_stop_rgb(fold, 0, 0.45, 0.03, 0.08);
        cairo_pattern_add_color_stop_rgb(fold, 0.5, 0.8, 0.1, 0.16);
        cairo_pattern_add_color_stop_rgb(fold, 1, 0.45, 0.03, 0.08);
        cairo_new_path(cr);
        double sweep = left ? (folds - i) * 12.0 : (i + 1) * 12.0;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + w, 0);
        cairo_curve_to(cr, x + w, height * 0.6, x + w + (left ? sweep : -sweep), height * 0.8,
                       x + w + (left ? sweep : -sweep), height);
        cairo_line_to(cr, x + (left ? sweep : -sweep), height);
        // Runs back up with the control points in reverse order, which makes this edge parallel to
        // the other one.
        cairo_curve_to(cr, x + (left ? sweep : -sweep), height * 0.8, x, height * 0.6, x, 0);
        cairo_set_source(cr, fold);
        cairo_fill(cr);
        cairo_pattern_destroy(fold);
    }
}

Image stageCurtains() {
    Canvas canvas(2700, 1500);
    cairo_t* cr = canvas.cr();
    curtain(cr, 0, 560, 1500, true);
    curtain(cr, 2140, 2700, 1500, false);
    // The valance: a band with scallops, gold trim along its edge.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 2700, 0);
    cairo_line_to(cr, 2700, 170);
    // Eighteen scallops of 150 pixels cover the 2700 from right to left and end at x 0, where
    // closing the path adds the left side. The control points at 260 pull each curve down to 237.5
    // at its middle.
    for (int i = 0; i < 18; ++i) {
        double x = 2700 - i * 150.0;
        cairo_curve_to(cr, x - 40, 260, x - 110, 260, x - 150, 170);
    }
    cairo_close_path(cr);
    setColour(cr, rgb(0x9A0E22));
    // Keeps the path, because the gold stroke below follows the same outline.
    cairo_fill_preserve(cr);
    setColour(cr, rgb(0xE0B040));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    return canvas.toImage();
}

Image hauntedHouse() {
    Canvas canvas(2000, 1100);
    cairo_t* cr = canvas.cr();
    verticalGradient(cr, 0, 0, 2000, 1100, rgb(0x0A0A24), rgb(0x2A2448));
    Rng rng("halloween_bg");
    setColour(cr, rgb(0xFFFFFF), 0.7);
    for (int i = 0; i < 80; ++i) {
        cairo_arc(cr, rng.range(0, 2000), rng.range(0, 500), rng.range(1.5, 3.5), 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_arc(cr, 1650, 200, 90, 0, 2 * M_PI);
    setColour(cr, rgb(0xF4F0D0));
    cairo_fill(cr);
    // The house: a body, two towers and a steep roof.
    Rgb wall = rgb(0x2A2030), roof = rgb(0x161018);
    cairo_rectangle(cr, 500, 380, 1000, 600);
    setColour(cr, wall);
    cairo_fill(cr);
    for (double tx : {430.0, 1370.0}) {
        cairo_rectangle(cr, tx, 300, 200, 680);
        setColour(cr, wall);
        cairo_fill(cr);
        cairo_move_to(cr, tx - 30, 300);
        cairo_line_to(cr, tx + 100, 90);
        cairo_line_to(cr, tx + 230, 300);
        cairo_close_path(cr);
        setColour(cr, roof);
        cairo_fill(cr);
    }
    // The main roof comes after the towers and overlaps their inner sides. Its base at 390 also
    // covers the top of the body at 380.
    cairo_move_to(cr, 470, 390);
    cairo_line_to(cr, 1000, 160);
    cairo_line_to(cr, 1530, 390);
    cairo_close_path(cr);
    setColour(cr, roof);
    cairo_fill(cr);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col) {
            // The one lit window covers x 1110 to 1200 and y 480 to 610. The loops in flickered
            // repeat these numbers, so both must change together.
            bool lit = row == 0 && col == 3;
            cairo_rectangle(cr, 600 + col * 170, 480 + row * 220, 90, 130);
            setColour(cr, lit ? rgb(0xFFD060) : rgb(0x100C18));
            cairo_fill(cr);
        }
    // The door starts at 820, over the last 10 pixels of the middle window in the lower row, and
    // so has to be drawn after the windows.
    cairo_rectangle(cr, 930, 820, 140, 160);
    setColour(cr, rgb(0x140C10));
    cairo_fill(cr);
    // The ground begins at 960 and hides the foot of the walls, which go down to 980.
    cairo_rectangle(cr, 0, 960, 2000, 140);
    setColour(cr, rgb(0x141A14));
    cairo_fill(cr);
    // Dead trees at both sides.
    setColour(cr, rgb(0x0C0A0E));
    cairo_set_line_width(cr, 26);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double tx : {150.0, 1850.0}) {
        cairo_move_to(cr, tx, 1000);
        cairo_line_to(cr, tx + 10, 500);
        cairo_line_to(cr, tx - 90, 350);
        // The branch starts on the trunk, whose line passes x = tx + 7.6 at this height.
        cairo_move_to(cr, tx + 8, 620);
        cairo_line_to(cr, tx + 120, 480);
        cairo_stroke(cr);
    }
    return canvas.toImage();
}

// The window's light wavers between the two idle frames.
Image flickered(const Image& base) {
    Image out = base;
    for (int y = 480; y < 610; ++y)
        for (int x = 1110; x < 1200; ++x) {
            std::uint8_t* p = out.pixel(x, y);
            p[1] = static_cast<std::uint8_t>(p[1] * 0.85);
        }
    return out;
}

Image lightningBolt() {
    Canvas canvas(2000, 1100);
    cairo_t* cr = canvas.cr();
    Rng rng("halloween_bg lightning");
    double x = 1450, y = 0;
    cairo_move_to(cr, x, y);
    // Steps of 50 to 110 end the bolt between y 620 and 730, after 6 to 13 segments.
    while (y < 620) {
        x += rng.range(-70, 70);
        y += rng.range(50, 110);
        cairo_line_to(cr, x, y);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    setColour(cr, rgb(0xB8D8FF), 0.6);
    cairo_set_line_width(cr, 30);
    // The wide pale glow goes down first and keeps the path, so the narrow white core runs along
    // its middle.
    cairo_stroke_preserve(cr);
    setColour(cr, rgb(0xFFFFFF));
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    return canvas.toImage();
}

// The strike's first frames show the bolt over a white wash; the wash then fades.
Image flashed(const Image& base, double amount, bool bolt) {
    Image out = tinted(base, rgb(0xFFFFFF), amount * 0.85);
    if (bolt) composite(out, lightningBolt(), 0, 0);
    return out;
}

}  // namespace

void writePlainStage(const std::filesystem::path& gameDir) {
    writeShared(gameDir, "stageback", stageBack());
    writeShared(gameDir, "stagefront", stageFront());
    writeShared(gameDir, "stagecurtains", stageCurtains());
}

// Six cells serve eleven frames: the calm picture, the wavering one and four flashes. The sheet's
// size must match the pictures from hauntedHouse.
void writeSpookyStage(const std::filesystem::path& gameDir) {
    Image house = hauntedHouse();
    Sheet sheet(2000, 1100);
    int calm = sheet.addCell(house);
    int wavering = sheet.addCell(flickered(house));
    sheet.addFrame(frameName("halloweem bg0", 0), calm);
    sheet.addFrame(frameName("halloweem bg0", 1), wavering);
    // The strike flashes white and fades; its last frame is the calm picture itself.
    const int flashes = 4;
    std::vector<int> flashCells;
    // The amounts are 1.0, 0.76, 0.52 and 0.28, and only the first two flashes carry the bolt.
    for (int i = 0; i < flashes; ++i)
        flashCells.push_back(sheet.addCell(flashed(house, 1.0 - i * 0.24, i < 2)));
    const int strikeFrames = 9;
    for (int frame = 0; frame < strikeFrames; ++frame) {
        // Whole-number division holds each flash for two frames: frames 0 to 7 give cells 0, 0, 1,
        // 1, 2, 2, 3, 3. Frame 8 would give index 4, past the end of flashCells, so the test for
        // the last frame has to come first.
        int cell = frame == strikeFrames - 1 ? calm : flashCells[frame * flashes / (strikeFrames - 1)];
        sheet.addFrame(frameName("halloweem bg lightning strike", frame), cell);
    }
    writeSparrow(gameDir, "halloween_bg", sheet);
}

void writeScriptedSkies(const std::filesystem::path& gameDir) {
    {
        Canvas canvas(2400, 1200);
        cairo_t* cr = canvas.cr();
        verticalGradient(cr, 0, 0, 2400, 1200, rgb(0x4A8FE0), rgb(0xBFE4FF));
        Rng rng("planeVashe");
        for (int i = 0; i < 26; ++i)
            cloud(cr, rng.range(-100, 2500), rng.range(80, 1150), rng.range(220, 520), rgb(0xFFFFFF), 0.85);
        // A small aeroplane crossing high up.
        cairo_save(cr);
        // The aeroplane's parts are given relative to the centre of its body, so these two numbers
        // move it as a whole.
        cairo_translate(cr, 1750, 230);
        cairo_new_path(cr);
        ellipse(cr, 0, 0, 130, 26);
        fillAndOutline(cr, rgb(0xF2F2F6), rgb(0x303040), 5);
        cairo_new_path(cr);
        cairo_move_to(cr, -20, 0);
        cairo_line_to(cr, -70, 80);
        cairo_line_to(cr, -30, 80);
        cairo_line_to(cr, 30, 0);
        cairo_close_path(cr);
        fillAndOutline(cr, rgb(0xD83040), rgb(0x303040), 5);
        cairo_new_path(cr);
        cairo_move_to(cr, -110, -5);
        cairo_line_to(cr, -140, -60);
        cairo_line_to(cr, -105, -60);
        cairo_line_to(cr, -80, -10);
        cairo_close_path(cr);
        fillAndOutline(cr, rgb(0xD83040), rgb(0x303040), 5);
        cairo_restore(cr);
        writeImage(gameDir, "planeVashe", canvas.toImage());
    }
    {
        const int width = 2048, height = 1024;
        Canvas canvas(width, height);
        cairo_t* cr = canvas.cr();
        setColour(cr, rgb(0x7FB8F0));
        cairo_paint(cr);
        Rng rng("sky");
        // Each streak is drawn again one height above and below, so the top and bottom edges join.
        for (int i = 0; i < 40; ++i) {
            // All values are drawn once, before the copies, so that the copies are identical. A
            // streak at y 1010 and 30 thick runs to 1040; the copy one height up covers -14 to 16
            // and supplies the 16 rows cut off at the bottom.
            double x = rng.range(-200, width), y = rng.range(0, height), w = rng.range(300, 900);
            double alpha = rng.range(0.25, 0.6), thickness = rng.range(12, 30);
            for (double copy : {-1.0, 0.0, 1.0}) {
                cairo_new_path(cr);
                roundedRect(cr, x, y + copy * height, w, thickness, 14);
                setColour(cr, rgb(0xFFFFFF), alpha);
                cairo_fill(cr);
            }
        }
        writeImage(gameDir, "sky", canvas.toImage());
    }
}

}  // namespace assetgen::visual
