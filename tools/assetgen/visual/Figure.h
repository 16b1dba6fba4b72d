// The cartoon singer drawn for every character: a style (who it is) and a pose (what it is doing).
#pragma once

#include <cairo.h>

#include "visual/Draw.h"

namespace assetgen::visual {

enum class Headwear { None, Cap, Beanie, Bow, Bandana, Horns, Antenna };
enum class Hairdo { Short, Long, Spiky, Slick, Ponytail, Bald };
enum class Body { Person, Monster, Ghost, Pumpkin, SheetGhost };

struct FigureStyle {
    Rgb main;  // clothes, in the character's colour
    Rgb skin = rgb(0xF6D2B5);
    Rgb hair = rgb(0x2B2233);
    Rgb trousers = rgb(0x2F3550);
    Rgb accent = rgb(0xFFFFFF);  // hat, scarf, trim
    double headScale = 1.0;
    double bodyWidth = 1.0;
    double armLength = 1.0;
    double longerLegs = 0;  // extra leg length, in head-and-body units: tall characters stay slim
    double longerBody = 0;  // extra torso length, likewise
    Headwear headwear = Headwear::None;
    Hairdo hairdo = Hairdo::Short;
    Body body = Body::Person;
    bool scarf = false;
    bool winterCoat = false;
    bool longCoat = false;   // down to the knees, its tails blown back with the hair
    bool sitting = false;    // legs folded forward, as on a loudspeaker
    int facing = 0;          // -1 looks left, +1 looks right, 0 looks at the viewer
    double outline = 0.012;  // outline width in figure heights
};

struct Pose {
    double lean = 0;                          // radians, positive tilts the top to the right
    double dx = 0, dy = 0;                    // shift, in figure heights
    double squash = 0;                        // 0 standing .. 1 deep crouch
    double stretch = 0;                       // reaching up
    double armLeft = -0.25, armRight = 0.25;  // arm directions: 0 down, +pi/2 right, -pi/2 left, pi up
    double elbowLeft = 0, elbowRight = 0;     // extra bend of the forearm
    double headTilt = 0;
    double lookX = 0, lookY = 0;
    double mouth = 0;  // 0 closed smile, up to 1 wide open; negative frowns
    bool eyesShut = false;
    bool happyEyes = false;
    bool wideEyes = false;
    double grey = 0;       // the miss tint
    double drain = 0;      // colour draining away (death)
    double glow = 0;       // a white glow around and in the figure
    bool halo = true;      // the glow also shines around the figure (not in pixel art)
    double fall = 0;       // radians of falling over, about the feet
    double hairSwing = 0;  // hair lagging behind a sway, -1 .. 1
    double hairBlow = 0;   // hair blown to the left by wind, 0 .. 1
    double flutter = 0;    // where the wind's flapping is, -1 .. 1
    bool tears = false;
    bool handsOnFace = false;
    bool thumbsUp = false;
    bool angry = false;  // frowning brows and red cheeks
    double alpha = 1.0;
};

// How much taller than one unit the figure stands (1 for the basic build).
double statureOf(const FigureStyle& style);
// The head's centre above the feet, as a fraction of the figure's whole height.
double headHeightOf(const FigureStyle& style);

// Draws the figure with its feet's centre at (footX, footY), `height` pixels tall.
void drawFigure(cairo_t* cr, const FigureStyle& style, const Pose& pose, double footX, double footY,
                double height);

// A loudspeaker box for the companion to sit on, its top centre at (cx, top).
void drawLoudspeaker(cairo_t* cr, double cx, double top, double width, double height, double pulse);

}  // namespace assetgen::visual
