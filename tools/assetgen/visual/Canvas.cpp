/*
 * Wraps a Cairo image surface and turns what was drawn on it into an Image of four bytes a pixel:
 * red, green, blue, alpha. Callers draw through cr(), then take the result with toImage or, for
 * pixel art, toPixelImage, and may go on to outlinePixels. The free functions work on such images
 * alone and need no Canvas.
 */
#include "visual/Canvas.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace assetgen::visual {

// Members are initialised in the order the class declares them, so surface_ must stay declared
// before cr_, which is made from it.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // Cairo reports failure through the status and never by a null pointer.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a drawing surface");
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Image Canvas::toImage() const {
    // Finishes any pending drawing before the pixels are read directly.
    cairo_surface_flush(surface_);
    Image image(width_, height_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            std::uint32_t argb = row[x];
            unsigned a = argb >> 24;
            std::uint8_t* out = image.pixel(x, y);
            // Besides saving work, this keeps the division by alpha below from meeting zero.
            if (a == 0) continue;
            // Cairo stores colours multiplied by alpha; this divides it out again with rounding. A
            // stored 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            auto straight = [a](unsigned c) {
                return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a));
            };
            out[0] = straight((argb >> 16) & 0xFF);
            out[1] = straight((argb >> 8) & 0xFF);
            out[2] = straight(argb & 0xFF);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

Image Canvas::toPixelImage() const {
    Image image = toImage();
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        if (image.rgba[i + 3] >= 128) {
            image.rgba[i + 3] = 255;
        } else {
            std::memset(&image.rgba[i], 0, 4);
        }
    }
    return image;
}

void blit(Image& dst, const Image& src, int x, int y) {
    for (int row = 0; row < src.height; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= dst.height) continue;
        for (int col = 0; col < src.width; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= dst.width) continue;
            // Alpha is copied as well, so a clear source pixel erases.
            std::memcpy(dst.pixel(tx, ty), src.pixel(col, row), 4);
        }
    }
}

void composite(Image& dst, const Image& src, int x, int y) {
    for (int row = 0; row < src.height; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= dst.height) continue;
        for (int col = 0; col < src.width; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= dst.width) continue;
            const std::uint8_t* s = src.pixel(col, row);
            std::uint8_t* d = dst.pixel(tx, ty);
            unsigned sa = s[3];
            if (sa == 0) continue;
            unsigned da = d[3];
            unsigned outA = sa + da * (255 - sa) / 255;
            for (int c = 0; c < 3; ++c) {
                // Each colour counts by its share of the final alpha. Source 200 at alpha 128 over
                // an opaque 100 gives (25600 + 12700) / 255 = 150.
                unsigned value = (s[c] * sa + d[c] * da * (255 - sa) / 255) / std::max(1u, outA);
                d[c] = static_cast<std::uint8_t>(std::min(255u, value));
            }
            d[3] = static_cast<std::uint8_t>(outA);
        }
    }
}

Image enlarge(const Image& src, int factor) {
    Image out(src.width * factor, src.height * factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            std::memcpy(out.pixel(x, y), src.pixel(x / factor, y / factor), 4);
    return out;
}

Image mirrored(const Image& src) {
    Image out(src.width, src.height);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) std::memcpy(out.pixel(src.width - 1 - x, y), src.pixel(x, y), 4);
    return out;
}

void outlinePixels(Image& image, unsigned rgb) {
    // Neighbours are tested on an untouched copy; otherwise each new outline pixel would count as
    // opaque and the outline would spread along the scan. Diagonals don't count, and nothing is
    // drawn past the image edge, so a figure touching it gets no outline there.
    Image source = image;
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < source.width && y < source.height && source.pixel(x, y)[3] != 0;
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (opaque(x, y)) continue;
            if (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)) {
                std::uint8_t* p = image.pixel(x, y);
                p[0] = static_cast<std::uint8_t>(rgb >> 16);
                p[1] = static_cast<std::uint8_t>(rgb >> 8);
                p[2] = static_cast<std::uint8_t>(rgb);
                p[3] = 255;
            }
        }
    }
}

}  // namespace assetgen::visual
