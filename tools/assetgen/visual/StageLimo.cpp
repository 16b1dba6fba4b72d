/*
 * Draws the pictures of the limo stage and writes them out: the sunset, two animated limos, the
 * dancers and a passing car. Both limos come from one body routine fed by a LimoLook, which also
 * holds the car's place on the stage. drawLimoCar and limoCabinTop read the same LimoLook, so a
 * limo drawn straight into a scene and the height of its cabin agree with the sheet's first frame.
 */
#include <cmath>
#include <map>
#include <vector>

#include "common/Rng.h"
#include "visual/Characters.h"
#include "visual/Poses.h"
#include "visual/Scenery.h"
#include "visual/Stages.h"

namespace assetgen::visual {

namespace {

Image sunset() {
    Canvas canvas(2400, 1100);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 800);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.36, 0.16, 0.5);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.98, 0.45, 0.45);
    cairo_pattern_add_color_stop_rgb(sky, 1, 1.0, 0.8, 0.45);
    cairo_rectangle(cr, 0, 0, 2400, 800);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up just the local one.
    cairo_pattern_destroy(sky);
    cairo_arc(cr, 1200, 720, 230, 0, 2 * M_PI);
    setColour(cr, rgb(0xFFE27A));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 800);
    // The ridge zigzags between 720 at even points and 640 at odd ones. The sun reaches from 490
    // down to 950, so the ridge, painted afterwards, hides its lower part.
    for (int i = 0; i <= 12; ++i) cairo_line_to(cr, i * 200, 700 + (i % 2 ? -60 : 20));
    cairo_line_to(cr, 2400, 1100);
    cairo_line_to(cr, 0, 1100);
    cairo_close_path(cr);
    setColour(cr, rgb(0x5A2A5A));
    cairo_fill(cr);
    // The motorway: a dark band with dashed lines.
    cairo_rectangle(cr, 0, 820, 2400, 280);
    setColour(cr, rgb(0x2A2430));
    cairo_fill(cr);
    for (double x = 0; x < 2400; x += 220) {
        cairo_rectangle(cr, x, 950, 120, 14);
        setColour(cr, rgb(0xFFE27A));
        cairo_fill(cr);
    }
    // This strip overlaps the top 4 pixels of the road band, so it has to be painted after it.
    cairo_rectangle(cr, 0, 810, 2400, 14);
    setColour(cr, rgb(0xB8A8C0));
    cairo_fill(cr);
    return canvas.toImage();
}

// `roof` is where the body's top lies, as a share of the height; the singers stand on the near limo's roof.
void limoBody(cairo_t* cr, double x, double y, double w, double h, Rgb paint, int wheelTurn, double roof) {
    cairo_new_path(cr);
    // The underside stays at 0.8 of the height whatever the roof is; a larger roof value lowers
    // the top and makes the body thinner.
    roundedRect(cr, x, y + h * roof, w, h * (0.8 - roof), h * 0.12);
    fillAndOutline(cr, paint, rgb(0x1A1420), h * 0.03);
    cairo_new_path(cr);
    // The cabin starts 0.2 of the height above the body's top and is 0.3 tall, so it overlaps the
    // body by 0.1 and leaves no gap. limoCabinTop repeats the 0.2 and must change with it.
    roundedRect(cr, x + w * 0.12, y + h * (roof - 0.2), w * 0.7, h * 0.3, h * 0.12);
    fillAndOutline(cr, darker(paint, 0.15), rgb(0x1A1420), h * 0.03);
    for (int i = 0; i < 8; ++i) {
        cairo_new_path(cr);
        roundedRect(cr, x + w * (0.14 + i * 0.085), y + h * (roof - 0.15), w * 0.07, h * 0.18, h * 0.04);
        setColour(cr, rgb(0x2A2440));
        cairo_fill(cr);
    }
    for (double wx : {0.12, 0.3, 0.7, 0.88}) {
        double cx = x + w * wx, cy = y + h * 0.82, r = h * 0.16;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        fillAndOutline(cr, rgb(0x2A2A30), rgb(0x101014), h * 0.02);
        // A frame turns the spoke by 45 degrees. The spoke runs right through the hub, so it looks
        // the same after 180 degrees, and a loop of 4 frames closes without a jump.
        double a = wheelTurn * M_PI / 4;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.7, cy + std::sin(a) * r * 0.7);
        cairo_line_to(cr, cx - std::cos(a) * r * 0.7, cy - std::sin(a) * r * 0.7);
        setColour(cr, rgb(0xB0B0C0));
        cairo_set_line_width(cr, h * 0.03);
        cairo_stroke(cr);
    }
}

// All that differs between the two cars. width and height are the size of the whole sheet cell,
// not of the painted body, and bounce is in pixels.
struct LimoLook {
    double x, y;  // where the stage puts the car
    int width, height;
    Rgb paint;
    double bounce;
    double roof;
};

// The background car carries the dancers; the near one the singers.
LimoLook lookOf(LimoCar car) {
    if (car == LimoCar::Background) return {-200, 480, 2400, 300, rgb(0xF29AC8), 4, 0.3};
    return {-120, 550, 2200, 300, rgb(0xC85AA8), 3, 0.45};
}

void drawLimoInFrame(cairo_t* cr, const LimoLook& look, int frame) {
    // The body is inset by 20 at the sides and 10 at the top, and odd frames sit lower by the
    // bounce. The near car is drawn at y 10 in frames 0 and 2, and at 13 in frames 1 and 3.
    limoBody(cr, 20, 10 + look.bounce * (frame % 2), look.width - 40, look.height - 20, look.paint, frame,
             look.roof);
}

Image limoFrame(const LimoLook& look, int frame) {
    Canvas canvas(look.width, look.height);
    drawLimoInFrame(canvas.cr(), look, frame);
    return canvas.toImage();
}

FigureStyle dancerStyle() {
    FigureStyle style;
    style.main = rgb(0xF06AB0);
    style.hair = rgb(0xFFE07A);
    style.trousers = rgb(0x5A1A48);
    style.hairdo = Hairdo::Ponytail;
    style.facing = 0;
    return style;
}

void writeDancers(const std::filesystem::path& gameDir) {
    Sheet sheet(300, 400);
    std::map<int, int> cellOfKey;
    for (int frame = 0; frame < 30; ++frame) {
        // The 30 frames share 8 cells, 4 for each half of the dance: frames 0-3 get key 0, 4-7 key
        // 1, 8-11 key 2, 12-14 key 3, and frames 15-29 repeat this with keys 4-7.
        int key = (frame / 15) * 4 + (frame % 15) * 4 / 15;
        if (!cellOfKey.count(key)) {
            // The cell is drawn from a frame near the middle of its group, to stand for all of it:
            // keys 0 to 3 use frames 2, 5, 9 and 13, and key 5 uses 15 + 3 + 2 = 20.
            int middle = (frame / 15) * 15 + (key % 4) * 15 / 4 + 2;
            Canvas canvas(300, 400);
            drawFigure(canvas.cr(), dancerStyle(), swayPose(middle, 0), 150, 390, 340);
            cellOfKey[key] = sheet.addCell(canvas.toImage());
        }
        sheet.addFrame(frameName("bg dancer sketch PINK", frame), cellOfKey[key]);
    }
    writeSparrow(gameDir, "limo/limoDancer", sheet);
}

Image fastCar() {
    Canvas canvas(400, 150);
    cairo_t* cr = canvas.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 20, 110);
    cairo_line_to(cr, 30, 70);
    cairo_line_to(cr, 120, 60);
    cairo_line_to(cr, 170, 20);
    cairo_line_to(cr, 290, 20);
    cairo_line_to(cr, 340, 60);
    cairo_line_to(cr, 385, 75);
    cairo_line_to(cr, 385, 110);
    cairo_close_path(cr);
    fillAndOutline(cr, rgb(0xE83A3A), rgb(0x1A1420), 5);
    cairo_new_path(cr);
    cairo_move_to(cr, 180, 30);
    cairo_line_to(cr, 280, 30);
    cairo_line_to(cr, 320, 62);
    cairo_line_to(cr, 150, 62);
    cairo_close_path(cr);
    fillAndOutline(cr, rgb(0x9AD8F0), rgb(0x1A1420), 4);
    // The wheels come after the body so that they cover its lower edge at 110; they reach down to
    // 140.
    for (double wx : {95.0, 310.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, wx, 112, 28, 0, 2 * M_PI);
        fillAndOutline(cr, rgb(0x2A2A30), rgb(0x101014), 4);
    }
    cairo_new_path(cr);
    ellipse(cr, 378, 85, 8, 6);
    setColour(cr, rgb(0xFFF2A0));
    cairo_fill(cr);
    return canvas.toImage();
}

}  // namespace

void drawLimoCar(cairo_t* cr, LimoCar car) {
    LimoLook look = lookOf(car);
    cairo_save(cr);
    // The move to the stage position is undone by the restore, so the caller's coordinates are
    // unchanged afterwards.
    cairo_translate(cr, look.x, look.y);
    drawLimoInFrame(cr, look, 0);
    cairo_restore(cr);
}

double limoCabinTop(LimoCar car) {
    LimoLook look = lookOf(car);
    // Follows the insets of drawLimoInFrame and the cabin offset of limoBody, for an even frame
    // without bounce: the near car gives 550 + 10 + 280 * 0.25 = 630.
    return look.y + 10 + (look.height - 20) * (look.roof - 0.2);
}

void writeLimoStage(const std::filesystem::path& gameDir) {
    writeImage(gameDir, "limo/limoSunset", sunset());
    for (LimoCar car : {LimoCar::Background, LimoCar::Near}) {
        LimoLook look = lookOf(car);
        Sheet sheet(look.width, look.height);
        // With as many poses as frames, each frame gets a cell of its own and the pose number
        // serves as the frame number.
        sheet.addAnimation(car == LimoCar::Background ? "background limo pink" : "Limo stage", 4, 4,
                           [&](int frame, int) { return limoFrame(look, frame); });
        writeSparrow(gameDir, car == LimoCar::Background ? "limo/bgLimo" : "limo/limoDrive", sheet);
        if (car == LimoCar::Background) writeDancers(gameDir);
    }
    writeImage(gameDir, "limo/fastCarLol", fastCar());
}

}  // namespace assetgen::visual
