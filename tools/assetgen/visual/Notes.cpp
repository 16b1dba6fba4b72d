/*
 * Draws the arrows and hold pieces of four lanes, smooth ones with antialiased cairo paths and
 * pixel ones with antialiasing off. A lane number from 0 to 3 selects direction, colour and frame
 * names throughout, so the name tables, the Direction values and the columns of the pixel grids
 * must stay in the same order. The smooth pieces become named cells of one atlas, while the pixel
 * pieces are placed by position on fixed grids and written as plain PNG files.
 */
#include "visual/Notes.h"

#include <cmath>
#include <string>

#include "common/Files.h"
#include "visual/Canvas.h"
#include "visual/Sheet.h"

namespace assetgen::visual {

namespace {

constexpr int kArrowCell = 160;
constexpr int kConfirmCell = 240;
constexpr int kHoldWidth = 50;
constexpr int kHoldHeight = 44;
constexpr int kHoldEndHeight = 64;
const Rgb kOutline = rgb(0x12101A);

const char* const kColourNames[4] = {"purple", "blue", "green", "red"};
const char* const kLaneNames[4] = {"left", "down", "up", "right"};
const char* const kReceptorNames[4] = {"arrowLEFT", "arrowDOWN", "arrowUP", "arrowRIGHT"};
// Written out whole because lane 0 differs from the others in spelling and word order, so the
// names cannot be built from kColourNames.
const char* const kHoldEndNames[4] = {"pruple end hold", "blue hold end", "green hold end", "red hold end"};

// Depends on the first four Direction values being left, down, up and right. The lane is not
// checked here, unlike in laneColour.
Direction laneDirection(int lane) {
    return static_cast<Direction>(lane);
}

// The outline is stroked before the fill, which then covers its inner half, so only outline / 2
// shows around the arrow: 5 px for a note head. The preserved path serves both steps.
void arrowWithShine(cairo_t* cr, int lane, double cx, double cy, double size, Rgb fill, double outline) {
    arrowPath(cr, laneDirection(lane), cx, cy, size);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, kOutline);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* shade =
        cairo_pattern_create_linear(cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2);
    Rgb light = lighter(fill, 0.35), dark = darker(fill, 0.2);
    cairo_pattern_add_color_stop_rgb(shade, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // An inner white rim makes the arrow read on any background.
    arrowPath(cr, laneDirection(lane), cx, cy, size * 0.78);
    setColour(cr, {1, 1, 1}, 0.35);
    cairo_set_line_width(cr, outline * 0.45);
    cairo_stroke(cr);
}

Image noteHead(int lane, int frame) {
    Canvas canvas(kArrowCell, kArrowCell);
    // The two frames differ only a little: the heads loop at 30 frames a second and must not flicker.
    Rgb fill = lighter(laneColour(lane), 0.025 * frame);
    arrowWithShine(canvas.cr(), lane, 80, 80, 142, fill, 10);
    return canvas.toImage();
}

Image receptor(int lane) {
    Canvas canvas(kArrowCell, kArrowCell);
    cairo_t* cr = canvas.cr();
    arrowPath(cr, laneDirection(lane), 80, 80, 142);
    cairo_set_line_width(cr, 10);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, kOutline);
    cairo_stroke_preserve(cr);
    setColour(cr, rgb(0x87939F));
    cairo_fill(cr);
    arrowPath(cr, laneDirection(lane), 80, 80, 112);
    setColour(cr, rgb(0xA9B4BE));
    cairo_fill(cr);
    return canvas.toImage();
}

Image pressed(int lane, int frame) {
    Canvas canvas(kArrowCell, kArrowCell);
    // The arrow shrinks from 138 to 133, 128 and 123 over the four frames, so it seems to sink
    // under the press.
    double size = 138 - 5 * frame;
    arrowWithShine(canvas.cr(), lane, 80, 80, size, darker(laneColour(lane), 0.45), 9);
    return canvas.toImage();
}

Image confirm(int lane, int frame) {
    Canvas canvas(kConfirmCell, kConfirmCell);
    cairo_t* cr = canvas.cr();
    // The centre lies at 101, which is 19 px left of and above the middle of the 240 px cell. Halo
    // and arrow both use it, so they move together if it changes.
    double cx = kConfirmCell / 2.0 - 19, cy = kConfirmCell / 2.0 - 19;
    // Glow falls through 1, 0.78, 0.56 and 0.34. It fades the halo and the arrow's lightening
    // together, while the arrow itself shrinks from 150 to 141.
    double glow = 1.0 - frame * 0.22;
    cairo_pattern_t* halo = cairo_pattern_create_radial(cx, cy, 30, cx, cy, 112);
    cairo_pattern_add_color_stop_rgba(halo, 0, 1, 1, 1, 0.95 * glow);
    cairo_pattern_add_color_stop_rgba(halo, 1, 1, 1, 1, 0);
    cairo_set_source(cr, halo);
    cairo_paint(cr);
    cairo_pattern_destroy(halo);
    arrowWithShine(cr, lane, cx, cy, 150 - 3 * frame, lighter(laneColour(lane), 0.35 * glow + 0.1), 9);
    return canvas.toImage();
}

void holdBar(cairo_t* cr, int lane, double height, bool cap) {
    Rgb fill = laneColour(lane);
    double x = 6, w = kHoldWidth - 12;
    cairo_new_path(cr);
    if (cap) {
        cairo_move_to(cr, x, 0);
        // For the 64 px end piece the width is 38, so the curve starts at 64 - 19 - 4 = 41 and
        // reaches down to 60. The 4 px leave room for the outer half of the 5 px outline.
        cairo_line_to(cr, x, height - w / 2 - 4);
        // Going from pi down to 0 passes through pi / 2, which points down the canvas, so the end
        // bulges downwards. The path stays open at the top, so no outline is stroked across the
        // edge where the bar arrives.
        cairo_arc_negative(cr, x + w / 2, height - w / 2 - 4, w / 2, M_PI, 0);
        cairo_line_to(cr, x + w, 0);
    } else {
        cairo_rectangle(cr, x, 0, w, height);
    }
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 5);
    setColour(cr, kOutline);
    cairo_stroke(cr);
    // A lighter stripe down the middle.
    cairo_rectangle(cr, x + w * 0.32, 0, w * 0.22, cap ? height - w / 2 - 8 : height);
    setColour(cr, lighter(fill, 0.4));
    cairo_fill(cr);
}

Image holdPiece(int lane, bool end) {
    Canvas canvas(kHoldWidth, end ? kHoldEndHeight : kHoldHeight);
    holdBar(canvas.cr(), lane, canvas.height(), end);
    return canvas.toImage();
}

void pixelArrow(cairo_t* cr, int lane, int cellX, int cellY, Rgb fill, double size) {
    // Without antialiasing a pixel is either filled or left empty. The centre at 8.5 is the middle
    // of a 17 px cell.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    arrowPath(cr, laneDirection(lane), cellX + 8.5, cellY + 8.5, size);
    setColour(cr, fill);
    cairo_fill(cr);
}

}  // namespace

// Masking with 3 wraps the lane instead of reading past the table: lane 5 gives the colour of lane
// 1.
Rgb laneColour(int lane) {
    static const unsigned kColours[4] = {0xC24BF0, 0x12C8FF, 0x22E04A, 0xF93F55};
    return rgb(kColours[lane & 3]);
}

void writeNoteAtlas(const std::filesystem::path& gameDir) {
    // Freeform because the cells differ in size: 160 and 240 px squares, and hold pieces 50 px
    // wide and 44 or 64 px high.
    Sheet sheet = Sheet::freeform();
    // The first frame sets the lane width: a 160-pixel note head.
    for (int lane = 0; lane < 4; ++lane)
        sheet.addAnimation(std::string(kColourNames[lane]) + "0", 2, 2,
                           [&](int frame, int) { return noteHead(lane, frame); });
    for (int lane = 0; lane < 4; ++lane) {
        sheet.addFrame(frameName(std::string(kColourNames[lane]) + " hold piece", 0),
                       sheet.addCell(holdPiece(lane, false)));
        sheet.addFrame(frameName(kHoldEndNames[lane], 0), sheet.addCell(holdPiece(lane, true)));
    }
    for (int lane = 0; lane < 4; ++lane) {
        sheet.addFrame(frameName(kReceptorNames[lane], 0), sheet.addCell(receptor(lane)));
        sheet.addAnimation(std::string(kLaneNames[lane]) + " press", 4, 4,
                           [&](int frame, int) { return pressed(lane, frame); });
        sheet.addAnimation(std::string(kLaneNames[lane]) + " confirm", 4, 4,
                           [&](int frame, int) { return confirm(lane, frame); });
    }
    sheet.write(imagesFolder(gameDir, "shared"), "NOTE_assets", FrameListFormat::Sparrow);
}

void writePixelArrows(const std::filesystem::path& gameDir) {
    // Four lanes across and five looks down, in 17 px cells. Counted row by row, a cell's index is
    // row * 4 + lane, so the plain green arrow in row 1 is 6.
    Canvas canvas(68, 85);
    cairo_t* cr = canvas.cr();
    for (int lane = 0; lane < 4; ++lane) {
        int x = lane * 17;
        pixelArrow(cr, lane, x, 0, rgb(0x9AA6B2), 14);
        pixelArrow(cr, lane, x, 17, laneColour(lane), 14);
        pixelArrow(cr, lane, x, 34, darker(laneColour(lane), 0.45), 13);
        pixelArrow(cr, lane, x, 51, lighter(laneColour(lane), 0.35), 15);
        pixelArrow(cr, lane, x, 68, lighter(laneColour(lane), 0.65), 15);
    }
    Image image = canvas.toPixelImage();
    // Works on the finished pixels of the whole grid, so it has to come after all the arrows are
    // drawn and before the file is written.
    outlinePixels(image, 0x12101A);
    writePng(imagesFolder(gameDir, "default") / "weeb/pixelUI/arrows-pixels.png", image);
}

void writePixelHoldEnds(const std::filesystem::path& gameDir) {
    Canvas canvas(28, 12);
    cairo_t* cr = canvas.cr();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (int lane = 0; lane < 4; ++lane) {
        int x = lane * 7;
        Rgb fill = laneColour(lane);
        setColour(cr, darker(fill, 0.35));
        // The rectangles meet at y 6, halfway down the 12 px grid: the bar above, its tail below.
        // Each lane leaves a free column on either side of its 7 px, and the narrower row at y 10
        // rounds the tip.
        cairo_rectangle(cr, x + 1, 0, 5, 6);
        cairo_rectangle(cr, x + 1, 6, 5, 4);
        cairo_rectangle(cr, x + 2, 10, 3, 1);
        cairo_fill(cr);
        setColour(cr, fill);
        cairo_rectangle(cr, x + 2, 0, 3, 6);
        cairo_rectangle(cr, x + 2, 6, 3, 4);
        cairo_fill(cr);
    }
    writePng(imagesFolder(gameDir, "default") / "weeb/pixelUI/arrowEnds.png", canvas.toPixelImage());
}

}  // namespace assetgen::visual
