/*
 * Writes finished pictures and sheets to the folder that imagesFolder gives for "default", draws
 * two cairo shapes and recolours whole images. The three recolouring functions work on a copy,
 * step through its bytes four at a time and change the first three of each pixel, so the alpha
 * byte and the caller's image stay as they were. The two shape functions draw on the caller's
 * context and size their parts as shares of one width or height.
 */
#include "visual/Scenery.h"

#include <algorithm>
#include <cmath>

#include "common/Files.h"

namespace assetgen::visual {

void writeImage(const std::filesystem::path& gameDir, const std::string& key, const Image& image) {
    writePng(imagesFolder(gameDir, "default") / (key + ".png"), image);
}

void writeSparrow(const std::filesystem::path& gameDir, const std::string& key, const Sheet& sheet) {
    sheet.write(imagesFolder(gameDir, "default"), key, FrameListFormat::Sparrow);
}

void cloud(cairo_t* cr, double cx, double cy, double width, Rgb colour, double alpha) {
    setColour(cr, colour, alpha);
    cairo_new_path(cr);
    ellipse(cr, cx, cy, width * 0.5, width * 0.16);
    ellipse(cr, cx - width * 0.18, cy - width * 0.1, width * 0.2, width * 0.16);
    ellipse(cr, cx + width * 0.12, cy - width * 0.13, width * 0.24, width * 0.19);
    cairo_fill(cr);
}

void roundTree(cairo_t* cr, double x, double ground, double height, Rgb crown, Rgb trunk) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x - height * 0.05, ground - height * 0.45, height * 0.1, height * 0.45);
    fillAndOutline(cr, trunk, darker(trunk, 0.5), height * 0.01);
    cairo_new_path(cr);
    ellipse(cr, x, ground - height * 0.65, height * 0.3, height * 0.35);
    fillAndOutline(cr, crown, darker(crown, 0.45), height * 0.012);
}

Image tinted(const Image& image, Rgb colour, double amount) {
    Image out = image;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        // An amount of 0 keeps the channel and 1 gives the full colour. With colour.r at 1.0 and
        // an amount of 0.5, a channel of 100 becomes 100 + 155 * 0.5 = 177.5, stored as 177.
        out.rgba[i] = static_cast<std::uint8_t>(out.rgba[i] + (colour.r * 255 - out.rgba[i]) * amount);
        out.rgba[i + 1] =
            static_cast<std::uint8_t>(out.rgba[i + 1] + (colour.g * 255 - out.rgba[i + 1]) * amount);
        out.rgba[i + 2] =
            static_cast<std::uint8_t>(out.rgba[i + 2] + (colour.b * 255 - out.rgba[i + 2]) * amount);
    }
    return out;
}

Image greyed(const Image& image) {
    Image out = image;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        double luma = 0.3 * out.rgba[i] + 0.59 * out.rgba[i + 1] + 0.11 * out.rgba[i + 2];
        // Black rises to 90, while white would reach 90 + 165.75 = 255.75, so the cap keeps the
        // result within a byte.
        auto grey = static_cast<std::uint8_t>(std::min(255.0, 90 + luma * 0.65));
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = grey;
    }
    return out;
}

Image lineArt(const Image& image) {
    Image out = image;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        double luma = 0.3 * out.rgba[i] + 0.59 * out.rgba[i + 1] + 0.11 * out.rgba[i + 2];
        std::uint8_t value = luma < 70 ? 0 : 255;
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = value;
    }
    return out;
}

}  // namespace assetgen::visual
