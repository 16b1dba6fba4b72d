#include "visual/Draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <stdexcept>

namespace assetgen::visual {

Rgb rgb(unsigned hex) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
Rgb darker(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}
void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    radius = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void fillAndOutline(cairo_t* cr, Rgb fill, Rgb outline, double outlineWidth) {
    setColour(cr, fill);
    if (outlineWidth <= 0) {
        cairo_fill(cr);
        return;
    }
    cairo_fill_preserve(cr);
    setColour(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void arrowPath(cairo_t* cr, Direction direction, double cx, double cy, double size) {
    // An up arrow in a unit square: a wide head over a short, thick shaft.
    static const std::array<std::array<double, 2>, 7> kUp = {{{0.0, -0.47},
                                                              {0.47, 0.02},
                                                              {0.19, 0.02},
                                                              {0.19, 0.44},
                                                              {-0.19, 0.44},
                                                              {-0.19, 0.02},
                                                              {-0.47, 0.02}}};
    double angle = 0;
    switch (direction) {
        case Direction::Up:
            angle = 0;
            break;
        case Direction::Right:
            angle = M_PI / 2;
            break;
        case Direction::Down:
            angle = M_PI;
            break;
        case Direction::Left:
            angle = -M_PI / 2;
            break;
    }
    double c = std::cos(angle), s = std::sin(angle);
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < kUp.size(); ++i) {
        double px = kUp[i][0] * size, py = kUp[i][1] * size;
        double x = cx + px * c - py * s, y = cy + px * s + py * c;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

namespace {

struct LoadedFaces {
    FT_Library library = nullptr;
    std::map<FontFace, cairo_font_face_t*> faces;
};

std::mutex gFontMutex;

// Faces are loaded once and kept for the life of the process.
cairo_font_face_t* cairoFace(FontFace face) {
    static LoadedFaces loaded;
    std::lock_guard lock(gFontMutex);
    if (!loaded.library && FT_Init_FreeType(&loaded.library) != 0)
        throw std::runtime_error("cannot start FreeType");
    auto found = loaded.faces.find(face);
    if (found != loaded.faces.end()) return found->second;
    FT_Face ftFace = nullptr;
    auto path = fontSource(face);
    if (FT_New_Face(loaded.library, path.c_str(), 0, &ftFace) != 0)
        throw std::runtime_error("cannot open font " + path.string());
    cairo_font_face_t* cairo = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    static const cairo_user_data_key_t kFaceKey{};
    cairo_font_face_set_user_data(cairo, &kFaceKey, ftFace,
                                  [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    loaded.faces[face] = cairo;
    return cairo;
}

void applyFontOptions(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

}  // namespace

void selectFont(cairo_t* cr, FontFace face, double size) {
    cairo_set_font_face(cr, cairoFace(face));
    cairo_set_font_size(cr, size);
    applyFontOptions(cr);
}

TextBox measureText(cairo_t* cr, const std::string& text, const TextStyle& style) {
    selectFont(cr, style.face, style.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    return {extents.width + style.outlineWidth, extents.height + style.outlineWidth};
}

void drawTextAt(cairo_t* cr, const std::string& text, double x, double baseline, const TextStyle& style) {
    selectFont(cr, style.face, style.size);
    cairo_new_path(cr);
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text.c_str());
    if (style.outlineWidth > 0) {
        setColour(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, style.fill);
    cairo_fill(cr);
}

void drawTextCentred(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
    selectFont(cr, style.face, style.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    double x = cx - extents.width / 2 - extents.x_bearing;
    double y = cy - extents.height / 2 - extents.y_bearing;
    drawTextAt(cr, text, x, y, style);
}

void drawTextFitted(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth,
                    double maxHeight, TextStyle style) {
    for (int i = 0; i < 40; ++i) {
        auto box = measureText(cr, text, style);
        if (box.width <= maxWidth && box.height <= maxHeight) break;
        double shrink = std::min(maxWidth / std::max(box.width, 1.0), maxHeight / std::max(box.height, 1.0));
        style.size *= std::max(0.5, std::min(0.97, shrink));
        style.outlineWidth *= std::max(0.5, std::min(0.97, shrink));
    }
    drawTextCentred(cr, text, cx, cy, style);
}

namespace {

// Rows of 5 bits, top to bottom, the leftmost pixel in the highest bit.
using PixelGlyph = std::array<unsigned char, 7>;

const PixelGlyph* pixelGlyph(char c) {
    static const std::map<char, PixelGlyph> kGlyphs = {
        {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
        {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
        {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
        {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
        {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
        {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
        {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
        {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
        {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
        {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
        {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
        {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
        {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
        {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
        {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
        {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
        {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
        {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
        {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}}, {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
        {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04}}, {'\'', {0x04, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}},
        {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
    };
    auto found = kGlyphs.find(c);
    return found == kGlyphs.end() ? nullptr : &found->second;
}

}  // namespace

int pixelTextWidth(const std::string& text, int scale) {
    if (text.empty()) return 0;
    return static_cast<int>(text.size()) * 6 * scale - scale;
}

void drawPixelText(cairo_t* cr, const std::string& text, int x, int y, int scale, Rgb colour) {
    setColour(cr, colour);
    for (char c : text) {
        if (const PixelGlyph* glyph =
                pixelGlyph(static_cast<char>(std::toupper(static_cast<unsigned char>(c))))) {
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if ((*glyph)[row] & (0x10 >> col))
                        cairo_rectangle(cr, x + col * scale, y + row * scale, scale, scale);
        }
        x += 6 * scale;
    }
    cairo_fill(cr);
}

}  // namespace assetgen::visual
