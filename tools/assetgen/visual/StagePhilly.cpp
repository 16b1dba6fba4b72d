/*
 * Draws the layers of the philly stage as still pictures and writes each under its own philly/
 * key. The drawing functions each paint onto a Canvas of their own and return an Image. The plain
 * city and its five window layers rebuild the same skyline through cityWindows. Those six pictures
 * share one size and one fixed random seed, so a lit layer laid over the city at the same place
 * covers its windows exactly.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/Rng.h"
#include "visual/Scenery.h"
#include "visual/Stages.h"

namespace assetgen::visual {

namespace {

// A rectangle in city picture pixels, with x and y at its top left corner.
struct Window {
    double x, y, w, h;
    int light;  // which of the five lit layers shows it
};

// The skyline and its windows, shared by the city and the five lit layers.
std::vector<Window> cityWindows(std::vector<std::array<double, 4>>& buildings) {
    // The fixed seed and the fixed order of draws give the city and all five lit layers the same
    // windows. An extra draw in here moves the skyline in all of them alike; a draw made for one
    // caller only would break the match.
    Rng rng("philly/city");
    std::vector<Window> windows;
    double x = -20;
    while (x < 2000) {
        double w = rng.range(140, 260), h = rng.range(380, 900);
        // Each building stands on the bottom edge. With h at 600 its roof is at y 400 and its
        // first row of windows at 440.
        buildings.push_back({x, 1000 - h, w, h});
        // Windows start 18 pixels from the left wall and end more than 12 from the right one. A
        // building 200 wide at x 0 gets columns at 18, 62, 106 and 150; the next, at 194, would
        // end at 220, past the limit of 188.
        for (double wy = 1000 - h + 40; wy < 960; wy += 56)
            for (double wx = x + 18; wx + 26 < x + w - 12; wx += 44)
                windows.push_back({wx, wy, 26, 34, rng.intRange(0, 4)});
        x += w + rng.range(6, 30);
    }
    return windows;
}

Image city() {
    std::vector<std::array<double, 4>> buildings;
    auto windows = cityWindows(buildings);
    Canvas canvas(2000, 1000);
    cairo_t* cr = canvas.cr();
    int shade = 0;
    for (const auto& b : buildings) {
        cairo_rectangle(cr, b[0], b[1], b[2], b[3]);
        setColour(cr, (shade++ % 2) ? rgb(0x241C38) : rgb(0x2C2444));
        cairo_fill(cr);
    }
    setColour(cr, rgb(0x141022));
    for (const auto& w : windows) cairo_rectangle(cr, w.x, w.y, w.w, w.h);
    cairo_fill(cr);
    return canvas.toImage();
}

// The light must be 0 to 4, since it indexes kColours as well as picking the windows. A window
// carries a single number, so it shows in just one of the layers.
Image cityLights(int light) {
    static const unsigned kColours[5] = {0x31A2FD, 0x31FD8C, 0xFB33F5, 0xFD4531, 0xA531FD};
    std::vector<std::array<double, 4>> buildings;
    auto windows = cityWindows(buildings);
    Canvas canvas(2000, 1000);
    cairo_t* cr = canvas.cr();
    setColour(cr, rgb(kColours[light]));
    for (const auto& w : windows)
        if (w.light == light) cairo_rectangle(cr, w.x, w.y, w.w, w.h);
    cairo_fill(cr);
    return canvas.toImage();
}

Image duskSky() {
    Canvas canvas(1500, 800);
    cairo_t* cr = canvas.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 800);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.12, 0.08, 0.3);
    cairo_pattern_add_color_stop_rgb(sky, 0.6, 0.65, 0.3, 0.5);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.98, 0.6, 0.4);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context took its own reference in cairo_set_source, so this gives up only ours.
    cairo_pattern_destroy(sky);
    Rng rng("philly/sky");
    for (int i = 0; i < 60; ++i) {
        cairo_arc(cr, rng.range(0, 1500), rng.range(0, 350), rng.range(1, 2.5), 0, 2 * M_PI);
        setColour(cr, rgb(0xFFFFFF), 0.6);
        cairo_fill(cr);
    }
    return canvas.toImage();
}

// The rails and the street reach well below the singers' feet, so the camera never sees past them.
Image platform() {
    Canvas canvas(2400, 1000);
    cairo_t* cr = canvas.cr();
    // The far platform with its roof posts, then the rails the train runs on.
    cairo_rectangle(cr, 0, 300, 2400, 120);
    setColour(cr, rgb(0x5A5468));
    cairo_fill(cr);
    for (double x = 80; x < 2400; x += 400) {
        cairo_rectangle(cr, x, 120, 24, 190);
        setColour(cr, rgb(0x3A3448));
        cairo_fill(cr);
    }
    // The posts start at y 120 and the roof ends at 130, so painting it after them hides their
    // tops.
    cairo_rectangle(cr, 0, 100, 2400, 30);
    setColour(cr, rgb(0x2E2A3A));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 420, 2400, 580);
    setColour(cr, rgb(0x3A3440));
    cairo_fill(cr);
    // The sleepers span y 620 to 710; the rails at 640 and 690 come after them to lie on top.
    for (double x = 0; x < 2400; x += 60) {
        cairo_rectangle(cr, x, 620, 34, 90);
        setColour(cr, rgb(0x4A3A2A));
        cairo_fill(cr);
    }
    for (double y : {640.0, 690.0}) {
        cairo_rectangle(cr, 0, y, 2400, 10);
        setColour(cr, rgb(0xB8B8C8));
        cairo_fill(cr);
    }
    return canvas.toImage();
}

Image train() {
    Canvas canvas(2000, 300);
    cairo_t* cr = canvas.cr();
    setColour(cr, rgb(0x1C1A24));
    cairo_paint(cr);
    // Four cars of 500 pixels fill the width of 2000. Each body is inset by 6 on both sides, which
    // leaves 12 pixels of the dark background between cars.
    for (int car = 0; car < 4; ++car) {
        double x = car * 500;
        cairo_new_path(cr);
        roundedRect(cr, x + 6, 10, 488, 250, 18);
        fillAndOutline(cr, car % 2 ? rgb(0x8A2A3A) : rgb(0x9A3444), rgb(0x1C1A24), 6);
        cairo_rectangle(cr, x + 6, 150, 488, 24);
        setColour(cr, rgb(0xE8C040));
        cairo_fill(cr);
        for (int w = 0; w < 5; ++w) {
            cairo_new_path(cr);
            roundedRect(cr, x + 30 + w * 92, 40, 70, 80, 8);
            fillAndOutline(cr, rgb(0xFFE8A0), rgb(0x1C1A24), 4);
        }
        for (double wheel : {80.0, 200.0, 300.0, 420.0}) {
            cairo_new_path(cr);
            // The wheels reach down to 268 + 28 = 296, which leaves room for the outline above the
            // picture's end at 300.
            cairo_arc(cr, x + wheel, 268, 28, 0, 2 * M_PI);
            fillAndOutline(cr, rgb(0x3A3A44), rgb(0x101014), 5);
        }
    }
    return canvas.toImage();
}

Image street() {
    Canvas canvas(2400, 1000);
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 440, 2400, 60);
    setColour(cr, rgb(0x8A8494));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 500, 2400, 500);
    setColour(cr, rgb(0x44404C));
    cairo_fill(cr);
    for (double x = 40; x < 2400; x += 260) {
        cairo_rectangle(cr, x, 640, 140, 14);
        setColour(cr, rgb(0xE8E0A0));
        cairo_fill(cr);
    }
    for (double x = 0; x < 2400; x += 120) {
        cairo_rectangle(cr, x, 440, 4, 60);
        setColour(cr, rgb(0x6A6474));
        cairo_fill(cr);
    }
    return canvas.toImage();
}

}  // namespace

void writePhillyStage(const std::filesystem::path& gameDir) {
    writeImage(gameDir, "philly/sky", duskSky());
    writeImage(gameDir, "philly/city", city());
    for (int light = 0; light < 5; ++light)
        writeImage(gameDir, "philly/win" + std::to_string(light), cityLights(light));
    writeImage(gameDir, "philly/behindTrain", platform());
    writeImage(gameDir, "philly/train", train());
    writeImage(gameDir, "philly/street", street());
}

}  // namespace assetgen::visual
