// Helpers shared by the stage, menu and scene pictures: writing plain images and sheets of whole-picture
// frames.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "common/Png.h"
#include "visual/Canvas.h"
#include "visual/Draw.h"
#include "visual/Sheet.h"

namespace assetgen::visual {

void writeImage(const std::filesystem::path& gameDir, const std::string& key, const Image& image);
void writeSparrow(const std::filesystem::path& gameDir, const std::string& key, const Sheet& sheet);

// A pixel-art canvas: no smoothing while drawing, hard alpha when done.
struct PixelCanvas {
    Canvas canvas;
    PixelCanvas(int w, int h) : canvas(w, h) { cairo_set_antialias(canvas.cr(), CAIRO_ANTIALIAS_NONE); }
    cairo_t* cr() { return canvas.cr(); }
    void box(double x, double y, double w, double h, unsigned colour) {
        cairo_rectangle(cr(), x, y, w, h);
        setColour(cr(), rgb(colour));
        cairo_fill(cr());
    }
    Image done() { return canvas.toPixelImage(); }
};

// Soft clouds and other blobs.
void cloud(cairo_t* cr, double cx, double cy, double width, Rgb colour, double alpha);
// A tree trunk with a round crown.
void roundTree(cairo_t* cr, double x, double ground, double height, Rgb crown, Rgb trunk);
// Mixes a picture towards another colour, keeping alpha.
Image tinted(const Image& image, Rgb colour, double amount);
// Greys a picture (the game tints it afterwards).
Image greyed(const Image& image);
// Turns a drawing into a white silhouette keeping its dark lines.
Image lineArt(const Image& image);

}  // namespace assetgen::visual
