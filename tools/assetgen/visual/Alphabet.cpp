/*
 * Draws the glyphs of the bitmap font as short wobbling animations and packs them into one sheet
 * called "alphabet". writeAlphabet chooses the style and the name prefix, and addGlyph measures
 * the ink, sizes the frame and draws it. addSymbol is a step in front of addGlyph that works out a
 * tighter height. The sheet is written once, after the last glyph is in.
 */
#include "visual/Alphabet.h"

#include <cmath>
#include <string>

#include "common/Files.h"
#include "visual/Canvas.h"
#include "visual/Draw.h"
#include "visual/Sheet.h"

namespace assetgen::visual {

namespace {

// Height and baseline are shared by a whole alphabet so letters set side by side line up; width is
// missing because addGlyph measures it.
struct GlyphStyle {
    TextStyle text;
    int frameHeight;
    double baseline;  // from the frame's top
    int frames;
};

GlyphStyle boldStyle() {
    GlyphStyle s;
    s.text.face = FontFace::Bold;
    s.text.size = 66;
    s.text.fill = rgb(0xFFFFFF);
    s.text.outline = rgb(0x000000);
    s.text.outlineWidth = 7;
    s.frameHeight = 68;
    s.baseline = 58;
    s.frames = 3;
    return s;
}

GlyphStyle plainStyle() {
    GlyphStyle s;
    s.text.face = FontFace::Regular;
    s.text.size = 46;
    s.text.fill = rgb(0x1C1C28);
    s.text.outline = rgb(0xFFFFFF);
    s.text.outlineWidth = 3;
    s.frameHeight = 50;
    s.baseline = 40;  // ten pixels below it for descenders, the same for every plain glyph
    s.frames = 2;
    return s;
}

// One glyph's frames: the same width, slightly wobbling from frame to frame.
void addGlyph(Sheet& sheet, const std::string& prefix, const std::string& glyph, const GlyphStyle& style,
              int frameHeight, double baseline) {
    // Measuring needs a context with the font selected, and the real canvas can't be made until
    // the width is known.
    Canvas probe(4, 4);
    selectFont(probe.cr(), style.text.face, style.text.size);
    cairo_text_extents_t ink;
    cairo_text_extents(probe.cr(), glyph.c_str(), &ink);
    double margin = style.text.outlineWidth / 2 + 3;
    int width = static_cast<int>(std::ceil(ink.width + 2 * margin));
    sheet.addAnimation(prefix, style.frames, style.frames, [&](int frame, int) {
        Canvas canvas(width, frameHeight);
        cairo_t* cr = canvas.cr();
        double angle = frame == 0 ? 0 : (frame == 1 ? 0.03 : -0.03);
        // Cairo applies the last of these calls to the drawing first: the frame's middle goes to
        // the origin, turns there, and moves back. The third frame also sits one pixel lower;
        // plain glyphs have two frames and never reach it.
        cairo_translate(cr, width / 2.0, frameHeight / 2.0);
        cairo_rotate(cr, angle);
        cairo_translate(cr, -width / 2.0, -frameHeight / 2.0 + (frame == 2 ? 1 : 0));
        // Taking off x_bearing puts the ink's left edge on the margin, whatever space the font
        // leaves there: with a bearing of 4 and a margin of 6, the text starts at 2.
        drawTextAt(cr, glyph, margin - ink.x_bearing, baseline, style.text);
        return canvas.toImage();
    });
}

void addSymbol(Sheet& sheet, const std::string& prefix, const std::string& glyph, const GlyphStyle& style) {
    Canvas probe(4, 4);
    selectFont(probe.cr(), style.text.face, style.text.size);
    cairo_text_extents_t ink;
    cairo_text_extents(probe.cr(), glyph.c_str(), &ink);
    double margin = style.text.outlineWidth / 2 + 3;
    int height = static_cast<int>(std::ceil(ink.height + 2 * margin));
    // y_bearing is negative for ink above the baseline, so subtracting it moves the baseline down
    // until the ink's top meets the margin.
    addGlyph(sheet, prefix, glyph, style, height, margin - ink.y_bearing);
}

}  // namespace

void writeAlphabet(const std::filesystem::path& gameDir) {
    Sheet sheet = Sheet::freeform();
    GlyphStyle bold = boldStyle(), plain = plainStyle();
    for (char c = 'A'; c <= 'Z'; ++c) {
        std::string letter(1, c);
        addGlyph(sheet, letter + " bold", letter, bold, bold.frameHeight, bold.baseline);
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        std::string letter(1, c);
        addGlyph(sheet, letter + " capital", letter, plain, plain.frameHeight, plain.baseline);
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        std::string letter(1, c);
        addGlyph(sheet, letter + " lowercase", letter, plain, plain.frameHeight, plain.baseline);
    }
    // Plain digits only: a bold "1" would also start with the digit prefix "1".
    for (char c = '0'; c <= '9'; ++c) {
        std::string digit(1, c);
        addGlyph(sheet, digit, digit, plain, plain.frameHeight, plain.baseline);
    }
    addSymbol(sheet, "period", ".", plain);
    addSymbol(sheet, "apostraphie", "'", plain);
    addGlyph(sheet, "question mark", "?", plain, plain.frameHeight, plain.baseline);
    addGlyph(sheet, "exclamation point", "!", plain, plain.frameHeight, plain.baseline);
    sheet.write(imagesFolder(gameDir, "default"), "alphabet", FrameListFormat::Sparrow);
}

}  // namespace assetgen::visual
