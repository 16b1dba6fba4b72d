// Shared drawing helpers: colours, shapes, arrows and text in the generator's fonts.
#pragma once

#include <cairo.h>

#include <string>

#include "visual/Fonts.h"

namespace assetgen::visual {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb rgb(unsigned hex);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);
Rgb darker(Rgb c, double t);
void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Fills the current path and strokes it with an outline of the given width.
void fillAndOutline(cairo_t* cr, Rgb fill, Rgb outline, double outlineWidth);
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom);

// Lane directions in the order of the lanes.
enum class Direction { Left, Down, Up, Right };
// The arrow outline centred on (cx, cy), fitting a square of the given size.
void arrowPath(cairo_t* cr, Direction direction, double cx, double cy, double size);

struct TextStyle {
    FontFace face = FontFace::Bold;
    double size = 48;
    Rgb fill{1, 1, 1};
    Rgb outline{0, 0, 0};
    double outlineWidth = 0;  // 0: no outline
};

struct TextBox {
    double width, height;  // ink extents
};

TextBox measureText(cairo_t* cr, const std::string& text, const TextStyle& style);
// Draws the text with its ink box centred on (cx, cy).
void drawTextCentred(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);
// Like drawTextCentred, shrinking the size until the text fits into maxWidth by maxHeight.
void drawTextFitted(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
                    double maxHeight, TextStyle style);
// Draws the text with its baseline's left end at (x, baseline).
void drawTextAt(cairo_t* cr, const std::string& text, double x, double baseline, const TextStyle& style);
void selectFont(cairo_t* cr, FontFace face, double size);

// A small built-in 5 x 7 pixel font for pixel-art words: draws one text cell per pixel at (x, y).
int pixelTextWidth(const std::string& text, int scale = 1);
void drawPixelText(cairo_t* cr, const std::string& text, int x, int y, int scale, Rgb colour);

}  // namespace assetgen::visual
