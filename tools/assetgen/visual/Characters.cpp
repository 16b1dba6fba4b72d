#include "visual/Characters.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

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

// A linear fade across [from, to]: clear before `from` (or after, when `rising` is false).
cairo_pattern_t* fade(double x0, double y0, double x1, double y1, bool rising) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, 0, 0, 0, rising ? 0 : 1);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 0, 0, 0, rising ? 1 : 0);
    return pattern;
}

void maskWith(cairo_t* cr, cairo_pattern_t* mask) {
    cairo_pop_group_to_source(cr);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
}

// The stretch of the stage's car under a rider: the car drawn where the stage puts it, seen through the
// frame as the game places it, faded out towards the sides and below the roof.
void drawRoofOfRide(cairo_t* cr, const CharacterSheet& sheet, const FrameLayout& layout,
                    const CharacterAnimation& animation, double footX) {
    const LimoRide& ride = *sheet.ride;
    double s = ride.scale;
    double left = ride.x - animation.offsetX + (1 - s) * layout.width / 2;
    double top = ride.y - animation.offsetY + (1 - s) * layout.height / 2;
    double depth = (limoCabinTop(ride.car) + ride.roofDepth - top) / s;
    double half = innerWidth(sheet) / 2 - 2, fading = 0.35 * half, fadingBelow = 30 / s;
    cairo_push_group(cr);
    cairo_push_group(cr);
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_scale(cr, 1 / s, 1 / s);
    cairo_translate(cr, -left, -top);
    drawLimoCar(cr, ride.car);
    cairo_restore(cr);
    maskWith(cr, fade(footX - half, 0, footX - half + fading, 0, true));
    maskWith(cr, fade(footX + half - fading, 0, footX + half, 0, false));
    maskWith(cr, fade(0, depth - fadingBelow, 0, depth, false));
}

Image drawFrame(const CharacterSheet& sheet, const FrameLayout& layout, const CharacterAnimation& animation,
                const Pose& pose, bool heart) {
    Canvas canvas(layout.width, layout.height);
    cairo_t* cr = canvas.cr();
    bool pixel = sheet.pixelScale > 1;
    if (pixel) cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    double footX = innerWidth(sheet) / 2 + rawOffsetX(sheet, animation) - layout.minOffsetX;
    double footY = layout.feetY + rawOffsetY(sheet, animation);
    bool sitsInside = sheet.ride && sheet.ride->feetBelowRoof > 0;
    if (sheet.ride && !sitsInside) drawRoofOfRide(cr, sheet, layout, animation, footX);
    drawCast(cr, sheet, pose, animation.variant, footX, footY);
    if (sitsInside) drawRoofOfRide(cr, sheet, layout, animation, footX);
    if (heart) drawHeart(cr, footX, footY - sheet.figureHeight * 0.45, sheet.figureHeight * 0.22);
    if (!pixel) return canvas.toImage();
    Image image = canvas.toPixelImage();
    outlinePixels(image, kPixelOutline);
    return image;
}

// `drawing` numbers the animation's distinct drawings, so the wind flaps from one to the next.
Pose withVariant(Pose pose, const CharacterSheet& sheet, const CharacterAnimation& animation, int drawing) {
    if (sheet.key == "weeb/senpai" && animation.variant == 1) {
        pose.angry = true;
        if (pose.mouth < 0.05) pose.mouth = -0.6;
    }
    pose.hairBlow = std::max(pose.hairBlow, sheet.wind);
    if (sheet.wind > 0) pose.flutter = std::sin(drawing * 2.3);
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
        Pose pose = withVariant(swayPose(middle, 0), sheet, animation, key);
        cellOfKey[key] = out.addCell(drawFrame(sheet, layout, animation, pose, false));
    }
    for (int frame = 0; frame < animation.frames; ++frame) {
        int key = frame >= 30 ? 100 : (frame / 15) * 4 + (frame % 15) * 4 / 15;
        out.addFrame(frameName(animation.prefix, frame), cellOfKey[key]);
    }
}

// How far below its feet an animation's drawing reaches: a body lying down, and a roof under a rider.
double roomUnderFeet(const CharacterSheet& sheet, const CharacterAnimation& a) {
    double h = sheet.figureHeight;
    double room = a.move == Move::Dies || a.move == Move::DeadLoop ? 0.12 * h : 0.05 * h;
    if (sheet.ride)
        room = std::max(room, (sheet.ride->roofDepth - sheet.ride->feetBelowRoof) / sheet.ride->scale + 2);
    return room;
}

// Moves the feet to where the roof is in the frame as the game places it (scaled about the frame's middle),
// growing the frame when the feet must go lower than the poses need.
void placeOnRoof(FrameLayout& layout, const LimoRide& ride, double below) {
    double s = ride.scale;
    double feetInWorld = limoCabinTop(ride.car) + ride.feetBelowRoof;
    auto feetIn = [&](double height) { return (feetInWorld - ride.y - (1 - s) * height / 2) / s; };
    double grown = (feetInWorld - ride.y - (1 - s) * below / 2) / ((1 + s) / 2);
    layout.height = std::max(layout.height, static_cast<int>(std::ceil(grown + below)));
    double feetY = feetIn(layout.height);
    if (feetY < layout.feetY - 0.5 && ride.feetBelowRoof <= 0)
        throw std::logic_error("a figure standing on the limo is too tall for its frame");
    layout.feetY = feetY;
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
    // Pixel art keeps clear pixels outside its outline, more above its big heads.
    double rim = sheet.pixelScale > 1 ? 2 : 0;
    feetY += 0.03 * h + 2 * rim;
    double below = 0;
    for (const auto& a : sheet.animations)
        below = std::max(below, rawOffsetY(sheet, a) + roomUnderFeet(sheet, a));
    below += rim;
    FrameLayout layout;
    layout.width = static_cast<int>(std::ceil(innerWidth(sheet) + maxX - minX));
    layout.height = static_cast<int>(std::ceil(feetY + below));
    layout.minOffsetX = minX;
    layout.feetY = feetY;
    if (sheet.ride) placeOnRoof(layout, *sheet.ride, below);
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
            Pose p =
                withVariant(poseFor(animation.move, pose, poses, sheet.style.facing), sheet, animation, pose);
            return drawFrame(sheet, layout, animation, p,
                             animation.variant == 1 && animation.move == Move::DeadLoop && pose % 2 == 0);
        });
    }
    out.write(imagesFolder(gameDir, "default"), sheet.key, sheet.format);
}

}  // namespace assetgen::visual
