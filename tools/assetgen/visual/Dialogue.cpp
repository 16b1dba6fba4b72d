#include "visual/Dialogue.h"

#include <algorithm>
#include <cmath>

#include "common/Rng.h"
#include "visual/Characters.h"
#include "visual/Scenery.h"

namespace assetgen::visual {

namespace {

constexpr int kBoxWidth = 210;
constexpr int kBoxHeight = 110;

// The speech area sits low in the frame, under the portraits; the text is typed over it.
void speechBox(PixelCanvas& p, double grow, double drop, unsigned fill, unsigned border, bool jagged,
               int tailSide) {
    double w = 182 * grow, h = 40 * grow;
    double cx = 105, cy = 88 - drop;
    double x = cx - w / 2, y = cy - h / 2;
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    if (jagged) {
        Rng rng("dialogueBox-senpaiMad");
        cairo_move_to(cr, x, y);
        for (double sx = x; sx < x + w; sx += 12) cairo_line_to(cr, sx + 6, y - rng.range(2, 6));
        cairo_line_to(cr, x + w, y);
        for (double sy = y; sy < y + h; sy += 10) cairo_line_to(cr, x + w + rng.range(2, 5), sy + 5);
        cairo_line_to(cr, x + w, y + h);
        for (double sx = x + w; sx > x; sx -= 12) cairo_line_to(cr, sx - 6, y + h + rng.range(2, 6));
        cairo_line_to(cr, x, y + h);
        for (double sy = y + h; sy > y; sy -= 10) cairo_line_to(cr, x - rng.range(2, 5), sy - 5);
        cairo_close_path(cr);
    } else {
        roundedRect(cr, x, y, w, h, 6 * grow);
    }
    if (grow > 0.8 && tailSide != 0) {
        double tx = cx + tailSide * w * 0.3;
        cairo_move_to(cr, tx - 6, y + 1);
        cairo_line_to(cr, tx + tailSide * 10, y - 10);
        cairo_line_to(cr, tx + 6, y + 1);
        cairo_close_path(cr);
    }
    setColour(cr, rgb(fill));
    cairo_fill_preserve(cr);
    setColour(cr, rgb(border));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void writePastelBox(const std::filesystem::path& gameDir) {
    static const double kGrowth[6] = {0.25, 0.5, 0.8, 1.06, 1.0, 1.0};
    Sheet sheet(kBoxWidth, kBoxHeight);
    sheet.addAnimation("Text Box Appear", 6, 6, [](int frame, int) {
        PixelCanvas p(kBoxWidth, kBoxHeight);
        speechBox(p, kGrowth[frame], 0, 0xFFF2F8, 0x8A4A6A, false, -1);
        return p.done();
    });
    writeSparrow(gameDir, "weeb/pixelUI/dialogueBox-pixel", sheet);
}

void writeAngryBox(const std::filesystem::path& gameDir) {
    static const double kDrop[6] = {60, 30, 6, -3, 0, 0};
    Sheet sheet(kBoxWidth, kBoxHeight);
    sheet.addAnimation("SENPAI ANGRY IMPACT SPEECH", 6, 6, [](int frame, int) {
        PixelCanvas p(kBoxWidth, kBoxHeight);
        speechBox(p, frame == 3 ? 1.08 : 1.0, kDrop[frame], 0xFFE8E0, 0xC02030, true, -1);
        return p.done();
    });
    writeSparrow(gameDir, "weeb/pixelUI/dialogueBox-senpaiMad", sheet);
}

void writeEvilBox(const std::filesystem::path& gameDir) {
    Sheet sheet(kBoxWidth, kBoxHeight);
    sheet.addAnimation("Spirit Textbox spawn", 12, 12, [](int frame, int frames) {
        PixelCanvas p(kBoxWidth, kBoxHeight);
        double t = double(frame) / (frames - 1);
        speechBox(p, 1.0, 0, 0x1A0810, 0x9A1030, false, 0);
        Image box = p.done();
        // The box forms from the top down, dripping as it goes.
        Rng rng("dialogueBox-evil");
        int reveal = static_cast<int>(60 + 50 * t);
        for (int x = 0; x < kBoxWidth; ++x) {
            int drip = reveal + (rng.chance(0.15) ? rng.intRange(2, 10) : 0);
            for (int y = std::min(drip, kBoxHeight); y < kBoxHeight; ++y) std::fill_n(box.pixel(x, y), 4, 0);
        }
        return box;
    });
    writeSparrow(gameDir, "weeb/pixelUI/dialogueBox-evil", sheet);
}

// A big pixel head for a portrait, sliding in from the given side.
Image portrait(const FigureStyle& base, double centreX, int frame, int slideFrom) {
    PixelCanvas p(kBoxWidth, kBoxHeight);
    FigureStyle style = base;
    style.outline = 0.025;
    style.facing = slideFrom < 0 ? 1 : -1;
    static const double kSlide[4] = {1.0, 0.55, 0.2, 0.0};
    double x = centreX + slideFrom * 30 * kSlide[frame];
    Pose pose;
    pose.mouth = 0.0;
    pose.armLeft = -0.1;
    pose.armRight = 0.1;
    double height = 160 * statureOf(style);
    drawFigure(p.cr(), style, pose, x, 57 + headHeightOf(style) * height, height);
    Image image = p.done();
    outlinePixels(image, 0x2A1A2A);
    return image;
}

void writePortraits(const std::filesystem::path& gameDir) {
    {
        Sheet sheet(kBoxWidth, kBoxHeight);
        const auto& senpai = characterSheet("weeb/senpai").style;
        sheet.addAnimation("Senpai Portrait Enter", 4, 4,
                           [&](int frame, int) { return portrait(senpai, 42, frame, -1); });
        writeSparrow(gameDir, "weeb/senpaiPortrait", sheet);
    }
    {
        Sheet sheet(kBoxWidth, kBoxHeight);
        const auto& player = characterSheet("weeb/bfPixel").style;
        sheet.addAnimation("Boyfriend portrait enter", 4, 4,
                           [&](int frame, int) { return portrait(player, 160, frame, 1); });
        writeSparrow(gameDir, "weeb/bfPortrait", sheet);
    }
}

Image pointingHand() {
    PixelCanvas p(30, 30);
    p.box(6, 12, 14, 12, 0xFFE0C8);
    p.box(20, 14, 8, 4, 0xFFE0C8);
    p.box(8, 10, 4, 4, 0xFFE0C8);
    p.box(6, 22, 14, 4, 0xF0B8C8);
    Image image = p.done();
    outlinePixels(image, 0x3A2030);
    return image;
}

Image spiritFace() {
    PixelCanvas p(100, 100);
    cairo_t* cr = p.cr();
    cairo_new_path(cr);
    ellipse(cr, 50, 52, 36, 42);
    setColour(cr, rgb(0xFF5D87));
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        p.box(50 + side * 16 - 6, 36, 12, 16, 0x200010);
        p.box(50 + side * 16 - 2, 40, 4, 4, 0xFFFFFF);
    }
    p.box(38, 68, 24, 8, 0x200010);
    for (int tooth = 0; tooth < 4; ++tooth) p.box(40 + tooth * 6, 68, 3, 3, 0xFFFFFF);
    Image image = p.done();
    outlinePixels(image, 0x200010);
    return image;
}

Image senpaiBursting(const FigureStyle& senpai, int frame, int frames) {
    PixelCanvas p(120, 120);
    int burstFrom = frames * 3 / 5;
    if (frame < burstFrom) {
        // Shaking harder and harder, going red.
        double t = double(frame) / burstFrom;
        FigureStyle style = senpai;
        style.main = mix(senpai.main, rgb(0xE01828), t * 0.8);
        style.skin = mix(senpai.skin, rgb(0xFF6060), t * 0.6);
        Pose pose;
        pose.angry = true;
        pose.mouth = 0.6;
        pose.wideEyes = true;
        double shake = (frame % 2 ? 1 : -1) * (1 + 4 * t);
        drawFigure(p.cr(), style, pose, 60 + shake, 112, 96);
    } else {
        // Bursting: a flash over the body, then pieces flying out from all over it.
        double t = double(frame - burstFrom) / (frames - burstFrom - 1);
        if (t < 0.35) {
            cairo_new_path(p.cr());
            ellipse(p.cr(), 60, 70, 22 + 40 * t, 40 + 30 * t);
            setColour(p.cr(), t < 0.15 ? rgb(0xFFFFFF) : rgb(0xE01828));
            cairo_fill(p.cr());
        }
        Rng rng("weeb/senpaiCrazy");
        for (int i = 0; i < 70; ++i) {
            double sx = 60 + rng.range(-16, 16), sy = 70 + rng.range(-42, 40);
            double angle = std::atan2(sy - 70, sx - 60) + rng.range(-0.4, 0.4), speed = rng.range(20, 55);
            double x = sx + std::cos(angle) * speed * t, y = sy + std::sin(angle) * speed * t;
            double size = std::max(1.0, 4 * (1 - t));
            p.box(std::floor(x), std::floor(y), size, size, i % 3 ? 0xE01828 : 0xFFAA6F);
        }
    }
    Image image = p.done();
    outlinePixels(image, 0x200008);
    return image;
}

}  // namespace

void writeDialoguePictures(const std::filesystem::path& gameDir) {
    writePastelBox(gameDir);
    writeAngryBox(gameDir);
    writeEvilBox(gameDir);
    writePortraits(gameDir);
    writeImage(gameDir, "weeb/pixelUI/hand_textbox", pointingHand());
    writeImage(gameDir, "weeb/spiritFaceForward", spiritFace());
    Sheet crazy(120, 120);
    FigureStyle senpai = characterSheet("weeb/senpai").style;
    senpai.outline = 0.02;
    crazy.addAnimation("Senpai Pre Explosion", 40, 40,
                       [&](int frame, int frames) { return senpaiBursting(senpai, frame, frames); });
    writeSparrow(gameDir, "weeb/senpaiCrazy", crazy);
}

}  // namespace assetgen::visual
