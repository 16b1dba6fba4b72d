/*
 * Paints the pictures shown over a running song and writes each one as a PNG under its key. Two
 * painters do the lettering: boldWord fits smooth text to its canvas and fills it with a gradient,
 * while pixelWord draws blocky text and rims it afterwards. The two write functions feed texts,
 * sizes and colours through those painters and depend on no shared state, so either can run alone.
 * The keys are listed again in Inventory.cpp, so a renamed picture has to change in both places.
 */
#include "visual/Hud.h"

#include <algorithm>
#include <string>

#include "common/Files.h"
#include "common/Rng.h"
#include "visual/Canvas.h"
#include "visual/Draw.h"

namespace assetgen::visual {

namespace {

void writeImage(const std::filesystem::path& gameDir, const std::string& library, const std::string& key,
                const Image& image) {
    // A key may hold slashes, as "weeb/pixelUI/num0-pixel" does, and then names a subfolder as
    // well as the file.
    writePng(imagesFolder(gameDir, library) / (key + ".png"), image);
}

Image healthBar() {
    Canvas canvas(600, 20);
    cairo_t* cr = canvas.cr();
    setColour(cr, rgb(0xE8E6F0));
    cairo_paint(cr);
    // Leaves 4 pixels of the light colour on every side: 4 + 592 + 4 = 600 across and 4 + 12 + 4 =
    // 20 down.
    cairo_rectangle(cr, 4, 4, 592, 12);
    setColour(cr, rgb(0x18161E));
    cairo_fill(cr);
    return canvas.toImage();
}

// A pixel word: the built-in pixel font with a dark rim, optionally shaken row by row.
Image pixelWord(const std::string& text, int width, int height, int scale, unsigned colour, unsigned rim,
                bool distorted, const std::string& id) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    int textWidth = pixelTextWidth(text, scale);
    // Letters count as 7 rows tall per unit of scale. At scale 2 in a 24-pixel picture they start
    // at (24 - 14) / 2 = 5; a digit at scale 1 in 9 pixels starts at row 1, with one row free
    // above and below for its rim.
    drawPixelText(cr, text, (width - textWidth) / 2, (height - 7 * scale) / 2, scale, rgb(colour));
    Image image = canvas.toPixelImage();
    outlinePixels(image, rim);
    if (scale > 1) outlinePixels(image, rim);
    if (!distorted) return image;
    Rng rng(id);
    Image shaken(width, height);
    for (int y = 0; y < height; ++y) {
        // One shift serves the whole row, so rows slide sideways without breaking up. The second
        // draw happens only when the first succeeds, so reordering these calls changes the
        // picture.
        int shift = rng.chance(0.3) ? rng.intRange(-2, 2) : 0;
        for (int x = 0; x < width; ++x) {
            // A shift of 2 fills column 2 from column 0; columns 0 and 1 have no source and keep
            // what the new image started with.
            int from = x - shift;
            if (from >= 0 && from < width) std::copy_n(image.pixel(from, y), 4, shaken.pixel(x, y));
        }
    }
    return shaken;
}

}  // namespace

Image boldWord(const std::string& text, int width, int height, unsigned top, unsigned bottom,
               double outline) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    TextStyle style;
    style.size = height * 0.8;
    // Doubled because a stroke straddles the letter's edge and its inner half is covered by the
    // gradient letters drawn later.
    style.outlineWidth = outline * 2;
    auto box = measureText(cr, text, style);
    // Only ever shrinks, keeping 4 pixels clear on each side. A word measuring 740 in a 600-pixel
    // picture gets 592 / 740 = 0.8, and its outline thins by the same share.
    double shrink = std::min(1.0, std::min((width - 8.0) / box.width, (height - 8.0) / box.height));
    style.size *= shrink;
    style.outlineWidth *= shrink;
    // The outline first, then the letters filled with a top-to-bottom gradient.
    TextStyle rim = style;
    rim.fill = rgb(0x000000);
    drawTextCentred(cr, text, width / 2.0, height / 2.0, rim);
    // The letters go into a group of their own because only their coverage is wanted: cairo_mask
    // lets the gradient through where they are opaque.
    cairo_push_group(cr);
    TextStyle letters = style;
    letters.outlineWidth = 0;
    drawTextCentred(cr, text, width / 2.0, height / 2.0, letters);
    cairo_pattern_t* letterMask = cairo_pop_group(cr);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, height * 0.2, 0, height * 0.8);
    Rgb a = rgb(top), b = rgb(bottom);
    cairo_pattern_add_color_stop_rgb(gradient, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, b.r, b.g, b.b);
    cairo_set_source(cr, gradient);
    cairo_mask(cr, letterMask);
    // The context holds its own reference to the gradient as its source, so this gives up only the
    // one held here.
    cairo_pattern_destroy(gradient);
    cairo_pattern_destroy(letterMask);
    return canvas.toImage();
}

void writeHudPictures(const std::filesystem::path& gameDir) {
    writeImage(gameDir, "default", "healthBar", healthBar());
    // This rating goes to the shared library while the rest go to the default one, matching the
    // split in inventoryImages.
    writeImage(gameDir, "shared", "sick", boldWord("SICK!", 400, 160, 0xFFF27A, 0xFF3FC8, 10));
    writeImage(gameDir, "default", "good", boldWord("GOOD", 400, 160, 0xA8FF7A, 0x3FA83A, 9));
    writeImage(gameDir, "default", "bad", boldWord("BAD", 400, 160, 0xE0D070, 0x9A7A2A, 9));
    writeImage(gameDir, "default", "shit", boldWord("SHIT", 400, 160, 0xB88A5A, 0x6A4020, 9));
    for (int digit = 0; digit < 10; ++digit)
        writeImage(gameDir, "default", "num" + std::to_string(digit),
                   boldWord(std::to_string(digit), 90, 120, 0xFFFFFF, 0x8FD8FF, 7));
    writeImage(gameDir, "default", "ready", boldWord("READY?", 600, 300, 0xFFF8A0, 0xFF9A3A, 12));
    writeImage(gameDir, "default", "set", boldWord("SET", 600, 300, 0xA0F0FF, 0x3A8AFF, 12));
    writeImage(gameDir, "default", "go", boldWord("GO!", 600, 300, 0xFFA0E0, 0xFF3A6A, 12));
}

void writePixelHudPictures(const std::filesystem::path& gameDir) {
    const std::string ui = "weeb/pixelUI/";
    struct Word {
        const char* key;
        const char* text;
        unsigned colour;
    };
    for (const Word& w : {Word{"sick-pixel", "SICK!", 0xFFE45A}, Word{"good-pixel", "GOOD", 0x7AE05A},
                          Word{"bad-pixel", "BAD", 0xC8A848}, Word{"shit-pixel", "SHIT", 0x9A6A3A}})
        writeImage(gameDir, "default", ui + w.key,
                   pixelWord(w.text, 60, 24, 2, w.colour, 0x2A1A2A, false, w.key));
    for (int digit = 0; digit < 10; ++digit) {
        std::string key = ui + "num" + std::to_string(digit) + "-pixel";
        writeImage(gameDir, "default", key,
                   pixelWord(std::to_string(digit), 7, 9, 1, 0xFFFFFF, 0x2A1A2A, false, key));
    }
    for (const Word& w : {Word{"ready-pixel", "READY?", 0xFFB8E0}, Word{"set-pixel", "SET", 0xB8E8FF},
                          Word{"date-pixel", "DATE!", 0xFF7AB0}})
        writeImage(gameDir, "default", ui + w.key,
                   pixelWord(w.text, 100, 50, 2, w.colour, 0x3A2040, false, w.key));
    // These words are shaken, each seeded by its own short key.
    for (const Word& w : {Word{"ready-pixelevil", "READY?", 0xB01020}, Word{"set-pixelevil", "SET", 0xB01020},
                          Word{"date-pixelevil", "DATE!", 0xD01828}})
        writeImage(gameDir, "default", ui + w.key,
                   pixelWord(w.text, 100, 50, 2, w.colour, 0x000000, true, w.key));
}

}  // namespace assetgen::visual
