#include "visual/Characters.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/Files.h"
#include "visual/Canvas.h"

namespace assetgen::visual {

namespace {

const unsigned kPixelOutline = 0x1A1420;

bool liesDown(const CharacterSheet& sheet) {
    return std::any_of(sheet.animations.begin(), sheet.animations.end(), [](const CharacterAnimation& a) {
        return a.move == Move::Dies || a.move == Move::DeadLoop;
    });
}

// Half the width an arm stretched out sideways needs, from the figure's middle.
double reach(const FigureStyle& style, double height) {
    return (0.14 * style.bodyWidth + 0.3 * style.armLength + 0.08) * height / statureOf(style);
}

double innerWidth(const CharacterSheet& sheet) {
    double h = sheet.figureHeight, w = sheet.figureWidth;
    double arms = 2 * reach(sheet.style, h);
    if (sheet.cast == Cast::Pair) arms = 2 * (0.24 * w + reach(sheet.style, 0.97 * h));
    if (sheet.cast == Cast::Kids) arms = 2 * (0.22 * w + reach(sheet.style, 0.82 * h));
    return std::max({w + 0.3 * h, arms, liesDown(sheet) ? 1.3 * h : 0.0});
}

// How far above its feet an animation's drawing reaches, in figure heights: crouches and the fallen body
// less, jumps and raised arms more. The frames are only as tall as the animations need.
double reachAbove(Move move) {
    switch (move) {
        case Move::SingDown:
        case Move::MissDown:
            return 0.86;
        case Move::DeadLoop:
            return 0.45;
        case Move::Hey:
        case Move::Cheer:
        case Move::DeadConfirm:
            return 1.2;
        default:
            return 1.1;
    }
}

double rawOffsetX(const CharacterSheet& sheet, const CharacterAnimation& a) {
    return (sheet.mirrored ? -a.offsetX : a.offsetX) / sheet.pixelScale;
}

double rawOffsetY(const CharacterSheet& sheet, const CharacterAnimation& a) {
    return a.offsetY / sheet.pixelScale;
}

void drawHeart(cairo_t* cr, double cx, double cy, double size) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy + size * 0.35);
    cairo_curve_to(cr, cx - size * 0.7, cy - size * 0.1, cx - size * 0.35, cy - size * 0.6, cx,
                   cy - size * 0.2);
    cairo_curve_to(cr, cx + size * 0.35, cy - size * 0.6, cx + size * 0.7, cy - size * 0.1, cx,
                   cy + size * 0.35);
    cairo_close_path(cr);
    setColour(cr, rgb(0xFF3050));
    cairo_fill(cr);
}

Image drawFrame(const CharacterSheet& sheet, const FrameLayout& layout, const CharacterAnimation& animation,
                const Pose& pose, bool heart) {
    Canvas canvas(layout.width, layout.height);
    cairo_t* cr = canvas.cr();
    bool pixel = sheet.pixelScale > 1;
    if (pixel) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    double footX = innerWidth(sheet) / 2 + rawOffsetX(sheet, animation) - layout.minOffsetX;
    double footY = layout.feetY + rawOffsetY(sheet, animation);
    drawCast(cr, sheet, pose, animation.variant, footX, footY);
    if (heart) drawHeart(cr, footX, footY - sheet.figureHeight * 0.45, sheet.figureHeight * 0.22);
    if (!pixel) return canvas.toImage();
    Image image = canvas.toPixelImage();
    outlinePixels(image, kPixelOutline);
    return image;
}

Pose withVariant(Pose pose, const CharacterSheet& sheet, const CharacterAnimation& animation) {
    if (sheet.key == "weeb/senpai" && animation.variant == 1) {
        pose.angry = true;
        if (pose.mouth < 0.05) pose.mouth = -0.6;
    }
    pose.hairBlow = std::max(pose.hairBlow, sheet.wind);
    if (sheet.pixelScale > 1) pose.halo = false;
    return pose;
}

// The sway dances: one drawing per quarter of each sway and one for the middle, read by frame number.
void addSwayDance(Sheet& out, const CharacterSheet& sheet, const FrameLayout& layout,
                  const CharacterAnimation& animation) {
    std::map<int, std::vector<int>> framesByKey;
    for (int frame = 0; frame < animation.frames; ++frame) {
        int key = frame >= 30 ? 100 : (frame / 15) * 4 + (frame % 15) * 4 / 15;
        framesByKey[key].push_back(frame);
    }
    std::map<int, int> cellOfKey;
    for (const auto& [key, frames] : framesByKey) {
        int middle = frames[frames.size() / 2];
        Pose pose = withVariant(swayPose(middle, 0), sheet, animation);
        cellOfKey[key] = out.addCell(drawFrame(sheet, layout, animation, pose, false));
    }
    for (int frame = 0; frame < animation.frames; ++frame) {
        int key = frame >= 30 ? 100 : (frame / 15) * 4 + (frame % 15) * 4 / 15;
        out.addFrame(frameName(animation.prefix, frame), cellOfKey[key]);
    }
}

}  // namespace

FrameLayout frameLayoutOf(const CharacterSheet& sheet) {
    double h = sheet.figureHeight;
    double minX = 1e9, maxX = -1e9, feetY = 0;
    for (const auto& a : sheet.animations) {
        minX = std::min(minX, rawOffsetX(sheet, a));
        maxX = std::max(maxX, rawOffsetX(sheet, a));
        feetY = std::max(feetY, reachAbove(a.move) * h - rawOffsetY(sheet, a));
    }
    feetY += 0.03 * h;
    double lowestFeet = 0;
    for (const auto& a : sheet.animations) lowestFeet = std::max(lowestFeet, feetY + rawOffsetY(sheet, a));
    FrameLayout layout;
    layout.width = static_cast<int>(std::ceil(innerWidth(sheet) + maxX - minX));
    layout.height = static_cast<int>(std::ceil(lowestFeet + 0.05 * h));
    layout.minOffsetX = minX;
    layout.feetY = feetY;
    return layout;
}

void drawCast(cairo_t* cr, const CharacterSheet& sheet, const Pose& pose, int variant, double footX,
              double footY, double scale) {
    double h = sheet.figureHeight * scale, w = sheet.figureWidth * scale;
    switch (sheet.cast) {
        case Cast::Solo:
            drawFigure(cr, sheet.style, pose, footX, footY, h);
            return;
        case Cast::OnLoudspeaker: {
            double speakerHeight = 0.36 * h;
            double pulse = std::abs(pose.lean) * 8 + pose.squash;
            drawLoudspeaker(cr, footX, footY - speakerHeight, 0.72 * w, speakerHeight, pulse);
            // Sitting on the box's top edge, legs hanging in front of it.
            drawFigure(cr, sheet.style, pose, footX, footY - speakerHeight + 0.17 * h, 0.78 * h);
            return;
        }
        case Cast::Riding:
            drawFigure(cr, sheet.style, pose, footX, footY, 0.9 * h);
            return;
        case Cast::Pair: {
            Pose still;
            drawFigure(cr, sheet.style, variant == 1 ? still : pose, footX - 0.24 * w, footY, 0.97 * h);
            drawFigure(cr, sheet.partner, variant == 0 ? still : pose, footX + 0.24 * w, footY, 0.86 * h);
            return;
        }
        case Cast::Kids: {
            drawFigure(cr, sheet.style, pose, footX - 0.22 * w, footY, 0.82 * h);
            Pose second = pose;
            second.dy += 0.01;
            drawFigure(cr, sheet.partner, second, footX + 0.22 * w, footY, 0.78 * h);
            return;
        }
    }
}

void writeCharacterSheet(const std::filesystem::path& gameDir, const CharacterSheet& sheet) {
    FrameLayout layout = frameLayoutOf(sheet);
    Sheet out(layout.width, layout.height);
    for (const auto& animation : sheet.animations) {
        if (animation.move == Move::SwayDance && animation.frames == 31) {
            addSwayDance(out, sheet, layout, animation);
            continue;
        }
        out.addAnimation(animation.prefix, animation.frames, animation.poses, [&](int pose, int poses) {
            Pose p = withVariant(poseFor(animation.move, pose, poses, sheet.style.facing), sheet, animation);
            return drawFrame(sheet, layout, animation, p,
                             animation.variant == 1 && animation.move == Move::DeadLoop && pose % 2 == 0);
        });
    }
    out.write(imagesFolder(gameDir, "default"), sheet.key, sheet.format);
}

}  // namespace assetgen::visual
