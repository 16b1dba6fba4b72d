// A Cairo drawing surface that hands its pixels back as a straight-alpha picture.
#pragma once

#include <cairo.h>

#include "common/Png.h"

namespace assetgen::visual {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    Image toImage() const;
    // Pixel art: every pixel either fully transparent or fully opaque.
    Image toPixelImage() const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Copies src into dst with its top-left corner at (x, y), replacing what was there.
void blit(Image& dst, const Image& src, int x, int y);
// Draws src over dst (straight alpha "over").
void composite(Image& dst, const Image& src, int x, int y);
// Nearest-neighbour enlargement, for pixel art previews.
Image enlarge(const Image& src, int factor);
// Mirrors a picture left to right.
Image mirrored(const Image& src);
// Adds a one-pixel outline of the given colour around the opaque pixels of a pixel-art picture.
void outlinePixels(Image& image, unsigned rgb);

}  // namespace assetgen::visual
