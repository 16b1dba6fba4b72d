/*
 * Draws a posed cartoon figure, and a loudspeaker, as cairo vector shapes. The figure is built in
 * its own units: the ground is y = 0, up is negative, and the basic build is about 1 tall.
 * drawFigure sets up the transforms that place, scale, tip and squash this space, then has a
 * Painter draw the parts from back to front, so call order decides what covers what. Parts set a
 * path and usually finish it through fillShape, which colours it for the pose and inks its edge.
 * Upper-body parts rely on the lean and lift already being in the cairo matrix, while the legs
 * must be drawn without them.
 */
#include "visual/Figure.h"

#include <algorithm>
#include <cmath>

namespace assetgen::visual {

namespace {

// Used for outlines and facial lines without passing through tone, so they stay dark however grey,
// drained or glowing the pose is.
const Rgb kInk = rgb(0x1A1420);
const Rgb kMissTint = rgb(0x7564A8);
const Rgb kDrained = rgb(0x8C8C96);

// Bundles the context with the style and pose for a single drawFigure call. It holds references,
// so both must outlive it. The methods are const but still change the cairo state, and the
// geometry numbers in them are figure units or multiples of the head radius r.
struct Painter {
    cairo_t* cr;
    const FigureStyle& style;
    const Pose& pose;

    // The order matters: grey and drain tint the colour first and glow brightens the result, so a
    // glowing figure still lights up when tinted. The factors keep some of the part's own colour
    // at full strength; grey 1, for example, mixes with a weight of only 0.7.
    Rgb tone(Rgb c) const {
        c = mix(c, kMissTint, pose.grey * 0.7);
        c = mix(c, kDrained, pose.drain * 0.85);
        return lighter(c, pose.glow * 0.55);
    }

    // Consumes the current path: the fill preserves it for the stroke, and the stroke then clears
    // it. The outline is centred on the edge, so half its width lies outside the shape.
    // style.outline is in figure units and therefore grows with the drawn height.
    void fillShape(Rgb colour) const {
        setColour(cr, tone(colour), pose.alpha);
        cairo_fill_preserve(cr);
        setColour(cr, kInk, pose.alpha);
        cairo_set_line_width(cr, style.outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }

    // A thick limb: an outline stroke under a coloured stroke.
    void limb(const double* xs, const double* ys, int points, double width, Rgb colour) const {
        // Round caps and joins give the limb rounded ends and a smooth knee or elbow. They apply
        // to both passes, so the ink follows the colour evenly around the bend.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The first pass is wider by two outlines, leaving one outline width of ink visible on
        // either side of the second. A limb 0.07 wide with an outline of 0.01 is inked at 0.09 and
        // then coloured at 0.07. Swapping the passes would hide the colour.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_new_path(cr);
            cairo_move_to(cr, xs[0], ys[0]);
            for (int i = 1; i < points; ++i) cairo_line_to(cr, xs[i], ys[i]);
            setColour(cr, pass == 0 ? kInk : tone(colour), pose.alpha);
            cairo_set_line_width(cr, pass == 0 ? width + 2 * style.outline : width);
            cairo_stroke(cr);
        }
    }

    void dot(double x, double y, double r, Rgb colour) const {
        // cairo_arc joins a line from any current point to the start of the arc, so the old path
        // has to be dropped first.
        cairo_new_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        fillShape(colour);
    }

    // ---- parts -------------------------------------------------------------------------------

    // An upright oval about the body that fades out just below the feet, inside the frame's margin.
    void glowHalo() const {
        // Runs before the lean is applied, so the halo stays upright when the body leans, though
        // it still turns with pose.fall and squashes with the figure.
        if (pose.glow <= 0 || !pose.halo) return;
        double stature = 1 + lift();
        // cy is derived from radiusY so that the bottom edge stays at 0.03, just under the ground
        // line, for any stature. At stature 1 the oval reaches from 0.03 up to -1.03.
        double radiusY = 0.53 * stature, radiusX = 0.58, cy = 0.03 - radiusY;
        cairo_save(cr);
        cairo_translate(cr, 0, cy);
        // The scale turns a unit circle into the oval. The gradient has to be set as source while
        // it is in force, so that its fade follows the same oval.
        cairo_scale(cr, radiusX, radiusY);
        cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 0.08, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(halo, 0, 1, 1, 1, 0.8 * pose.glow * pose.alpha);
        cairo_pattern_add_color_stop_rgba(halo, 0.6, 1, 1, 1, 0.35 * pose.glow * pose.alpha);
        cairo_pattern_add_color_stop_rgba(halo, 1, 1, 1, 1, 0);
        cairo_set_source(cr, halo);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_fill(cr);
        // The context keeps its own reference to the pattern, so this only gives up ours.
        cairo_pattern_destroy(halo);
        cairo_restore(cr);
    }

    // Height of the hips, shared by the tops of the legs and the pivot of the lean, which keeps
    // the two joined. Sitting lowers the hips by 0.08. Longer legs raise them, while longerBody
    // has no effect here because it stretches the torso above them.
    double hipY() const { return (style.sitting ? -0.26 : -0.34) - style.longerLegs; }
    double lift() const { return style.longerLegs + style.longerBody; }

    // Everything above the hips is drawn in the basic build's place, then lifted onto the longer legs.
    void liftUpperBody() const { cairo_translate(cr, 0, -lift()); }

    // The feet stay planted; the hips follow the upper body's lean.
    void legs() const {
        // The ghost's torso tapers to a wisp that reaches the ground, so it has no legs or shoes.
        if (style.body == Body::Ghost) return;
        double bw = style.bodyWidth;
        double c = std::cos(pose.lean), s = std::sin(pose.lean);
        for (int side : {-1, 1}) {
            double hipX = side * 0.06 * bw;
            // This turns the hip point by the lean about (0, hipY()), the same rotation that
            // leanUpperBody puts into the matrix. The legs are drawn outside that matrix, so
            // without it they would come apart from a leaning torso.
            double hx = hipX * c, hy = hipY() + hipX * s;
            double footX = side * (0.1 + 0.04 * pose.squash) * bw;
            // Squashing pushes the knees out further than the feet, so the legs bow into a crouch.
            // At squash 1 and body width 1 a knee is at 0.22 and its foot at 0.14. The last term
            // lets the knee follow half of the hip's sideways shift.
            double kneeX = side * (0.1 + 0.12 * pose.squash) * bw + (hx - hipX) * 0.5;
            double xs[3] = {hx, kneeX, footX};
            double ys[3] = {hy, hy / 2, -0.035};
            limb(xs, ys, 3, 0.085 * bw, style.trousers);
            cairo_new_path(cr);
            // A figure facing sideways has both shoes shifted the same way; one facing the viewer
            // has them turned slightly outwards.
            double toe = style.facing != 0 ? style.facing * 0.025 : side * 0.01;
            ellipse(cr, footX + toe, -0.025, 0.065 * bw, 0.032);
            fillShape(style.body == Body::Monster ? darker(style.main, 0.5) : rgb(0x30303A));
        }
    }

    // Rotates about the hips instead of the ground. A positive lean tips the body to the right of
    // the picture. It must come before liftUpperBody, since the pivot is given in unlifted
    // coordinates.
    void leanUpperBody() const {
        cairo_translate(cr, 0, hipY());
        cairo_rotate(cr, pose.lean);
        cairo_translate(cr, 0, -hipY());
    }

    // The two ghost bodies return early with a complete outline of their own, so coats, trims and
    // the belt apply only to the bodies below the switch.
    void torso() const {
        double bw = style.bodyWidth;
        cairo_new_path(cr);
        switch (style.body) {
            case Body::Ghost: {
                cairo_move_to(cr, -0.17 * bw, -0.62);
                cairo_curve_to(cr, -0.24 * bw, -0.3, -0.16 * bw, -0.12, -0.05 * bw, 0.0);
                cairo_curve_to(cr, 0.0, -0.07, 0.05 * bw, -0.06, 0.1 * bw, -0.02);
                cairo_curve_to(cr, 0.2 * bw, -0.2, 0.22 * bw, -0.4, 0.17 * bw, -0.62);
                cairo_close_path(cr);
                fillShape(style.main);
                return;
            }
            case Body::SheetGhost: {
                cairo_move_to(cr, -0.16 * bw, -0.7);
                cairo_curve_to(cr, -0.2 * bw, -0.4, -0.24 * bw, -0.3, -0.22 * bw, -0.26);
                // Five scallops of 0.088 make up the hem's 0.44 width, from -0.22 to 0.22. A
                // different count needs a different step, or the hem will not meet the right side.
                for (int i = 0; i < 5; ++i) {
                    double x0 = (-0.22 + i * 0.088) * bw;
                    cairo_curve_to(cr, x0 + 0.02 * bw, -0.2, x0 + 0.06 * bw, -0.2, x0 + 0.088 * bw, -0.26);
                }
                cairo_curve_to(cr, 0.24 * bw, -0.3, 0.2 * bw, -0.4, 0.16 * bw, -0.7);
                cairo_close_path(cr);
                fillShape(rgb(0xF4F1EA));
                return;
            }
            default:
                break;
        }
        // Adding longerBody moves the lower edge down, and the lift then raises the whole torso by
        // the legs and body together, so only the body part stretches it. With both at 0.1 the
        // plain edge is -0.2 here and -0.4 once lifted, which still overlaps standing hips at
        // -0.44.
        double bottom = (style.winterCoat ? -0.24 : -0.3) + style.longerBody;
        double top = -0.65;
        double half = (style.body == Body::Monster ? 0.17 : 0.14) * bw;
        // Drawn before the torso box, which covers the upper edge of the tails at the waist.
        if (style.longCoat) coatTails(half, bottom);
        cairo_new_path(cr);
        roundedRect(cr, -half, top, 2 * half, bottom - top, 0.06);
        fillShape(style.main);
        // A long coat takes precedence over a winter coat for the trim. If both are set,
        // winterCoat still lowers the bottom edge computed above.
        if (style.longCoat) {
            coatFront(half, top, bottom);
        } else if (style.winterCoat) {
            cairo_new_path(cr);
            roundedRect(cr, -half - 0.01, bottom - 0.035, 2 * half + 0.02, 0.05, 0.025);
            fillShape(style.accent);
            cairo_new_path(cr);
            cairo_rectangle(cr, -0.012, top + 0.04, 0.024, bottom - top - 0.08);
            setColour(cr, tone(darker(style.main, 0.3)), pose.alpha);
            cairo_fill(cr);
        } else if (style.body == Body::Person) {
            // A belt line gives the shirt a waist.
            cairo_new_path(cr);
            cairo_rectangle(cr, -half, bottom - 0.04, 2 * half, 0.025);
            setColour(cr, tone(darker(style.main, 0.35)), pose.alpha);
            cairo_fill(cr);
        }
    }

    // The coat below the waist, down to the knees; the wind from ahead streams its tails back to the left
    // and lifts them, and the flapping moves them from frame to frame.
    void coatTails(double half, double waist) const {
        double b = pose.hairBlow, f = pose.flutter;
        // Puts the hem at knee height once the upper body is lifted. With longerLegs 0.1 and
        // longerBody 0 this gives -0.12, and the lift of 0.1 makes it -0.22, half of the standing
        // hip height of -0.44 and so level with the knee in legs().
        double hem = (-0.34 + style.longerLegs) / 2 + style.longerBody;
        // The trailing corner moves most. With b = 1, f = 0 and half = 0.14 it goes from -0.19 out
        // to -0.41 and rises by 0.12. The direction is to the left whatever style.facing is.
        double tailX = -half - 0.05 - 0.22 * b - 0.03 * f, tailY = hem - 0.12 * b + 0.04 * f;
        cairo_new_path(cr);
        cairo_move_to(cr, half, waist - 0.04);
        cairo_curve_to(cr, half + 0.02, waist + 0.1, half + 0.01 - 0.04 * b, hem - 0.05, half - 0.03 * b,
                       hem);
        cairo_curve_to(cr, 0.04, hem + 0.02 + 0.015 * f, -half - 0.08 * b, hem - 0.03 * b - 0.02 * f, tailX,
                       tailY);
        cairo_curve_to(cr, -half - 0.12 * b, waist + 0.1 + 0.02 * f, -half - 0.02, waist + 0.02, -half,
                       waist - 0.04);
        cairo_close_path(cr);
        fillShape(darker(style.main, 0.08));
        // The vent between the two tails.
        cairo_new_path(cr);
        cairo_move_to(cr, -0.02, waist);
        cairo_curve_to(cr, -0.03 - 0.04 * b, waist + 0.08, -0.04 - 0.1 * b, hem - 0.06 * b, -0.05 - 0.12 * b,
                       hem - 0.05 * b + 0.01 * f);
        setColour(cr, tone(darker(style.main, 0.35)), pose.alpha);
        cairo_set_line_width(cr, style.outline);
        cairo_stroke(cr);
    }

    // Lapels, buttons and a belt over the coat's upper part.
    void coatFront(double half, double top, double waist) const {
        // The waist passed in is the torso's bottom edge, so the belt sits just above the line
        // where the tails come out.
        cairo_new_path(cr);
        cairo_move_to(cr, -0.06, top + 0.01);
        cairo_line_to(cr, 0.0, top + 0.12);
        cairo_line_to(cr, 0.06, top + 0.01);
        cairo_close_path(cr);
        fillShape(style.accent);
        for (int i = 0; i < 2; ++i) dot(0.025, top + 0.17 + i * 0.08, 0.012, darker(style.main, 0.4));
        cairo_new_path(cr);
        cairo_rectangle(cr, -half, waist - 0.06, 2 * half, 0.03);
        setColour(cr, tone(darker(style.main, 0.4)), pose.alpha);
        cairo_fill(cr);
    }

    // Works in the space set by enterHead, with the head's centre as origin and r its radius.
    // Other hairdos have nothing behind the head and return at once.
    void hairBehind(double r) const {
        if (style.hairdo != Hairdo::Long && style.hairdo != Hairdo::Ponytail) return;
        // Swing and wind are in figure units, not multiples of r, so a larger head does not make
        // the hair stream further. The wind term is subtracted, which sends the hair left like the
        // coat tails.
        double swing = pose.hairSwing * 0.08 - pose.hairBlow * (0.32 + 0.04 * pose.flutter);
        // This local hides the method lift() inside the function; it is only the rise of the hair
        // tips in the wind.
        double lift = pose.hairBlow * 0.12;
        cairo_new_path(cr);
        if (style.hairdo == Hairdo::Long) {
            cairo_move_to(cr, -r * 1.05, 0);
            cairo_curve_to(cr, -r * 1.2 + swing * 0.5, r * 1.2, -r * 1.1 + swing, r * 2.0 - lift,
                           -r * 0.6 + swing, r * 2.3 - lift);
            cairo_line_to(cr, r * 0.6 + swing, r * 2.3 - lift * 0.5);
            cairo_curve_to(cr, r * 1.1 + swing, r * 2.0 - lift * 0.5, r * 1.2 + swing * 0.5, r * 1.2,
                           r * 1.05, 0);
            // Going from 0 to pi in the negative direction passes over the top of the skull,
            // because y points down. That closes the shape behind the head; a plain cairo_arc
            // would cut under the chin.
            cairo_arc_negative(cr, 0, 0, r * 1.05, 0, M_PI);
        } else {
            double side = -std::max(1, style.facing) * 1.0;
            cairo_move_to(cr, side * r * 0.7, -r * 0.5);
            cairo_curve_to(cr, side * r * 1.6 + swing, -r * 0.3, side * r * 1.7 + swing, r * 0.9 - lift,
                           side * r * 1.2 + swing, r * 1.4 - lift);
            cairo_curve_to(cr, side * r * 1.0 + swing, r * 0.8, side * r * 0.9, r * 0.2, side * r * 0.6,
                           -r * 0.1);
            cairo_close_path(cr);
        }
        fillShape(style.hair);
    }

    // Draws the hair over the face, so its lower curve forms the fringe. Long and Ponytail have no
    // case here and take the default cap of hair, which joins up with the part drawn by
    // hairBehind.
    void hairFront(double r) const {
        cairo_new_path(cr);
        switch (style.hairdo) {
            case Hairdo::Bald:
                return;
            case Hairdo::Spiky:
                cairo_move_to(cr, -r * 1.0, -r * 0.1);
                // Six spikes share the upper half circle, 30 degrees to a spike, with the tip
                // halfway between two valleys. The first runs from 180 degrees to a tip at 195 and
                // a valley at 210; the last valley lands at 360, where the fringe curve starts
                // back.
                for (int i = 0; i < 6; ++i) {
                    double a0 = M_PI + i * M_PI / 6, a1 = a0 + M_PI / 12;
                    cairo_line_to(cr, std::cos(a1) * r * 1.45, std::sin(a1) * r * 1.45 - r * 0.05);
                    cairo_line_to(cr, std::cos(a0 + M_PI / 6) * r * 1.02, std::sin(a0 + M_PI / 6) * r * 1.02);
                }
                cairo_curve_to(cr, r * 0.6, -r * 0.5, -r * 0.6, -r * 0.5, -r * 1.0, -r * 0.1);
                break;
            case Hairdo::Slick:
                cairo_move_to(cr, -r * 1.02, -r * 0.05);
                cairo_curve_to(cr, -r * 1.1, -r * 1.25, r * 1.1, -r * 1.35, r * 1.08, -r * 0.1);
                cairo_curve_to(cr, r * 0.5, -r * 0.75, -r * 0.2, -r * 0.3, -r * 1.02, -r * 0.05);
                break;
            default:
                cairo_move_to(cr, -r * 1.04, r * 0.05);
                cairo_curve_to(cr, -r * 1.1, -r * 1.3, r * 1.1, -r * 1.3, r * 1.04, r * 0.05);
                cairo_curve_to(cr, r * 0.7, -r * 0.45, -r * 0.2, -r * 0.55, -r * 1.04, r * 0.05);
                break;
        }
        fillShape(style.hair);
    }

    // Drawn after the hair so that it covers it. The arcs from pi to 2 pi are upper halves, as y
    // points down. Hats are not counted in statureOf and may stick out above the requested height.
    void headwear(double r) const {
        double f = style.facing;
        cairo_new_path(cr);
        switch (style.headwear) {
            case Headwear::None:
                return;
            case Headwear::Cap: {
                cairo_arc(cr, 0, -r * 0.25, r * 0.95, M_PI, 2 * M_PI);
                cairo_close_path(cr);
                fillShape(style.accent);
                cairo_new_path(cr);
                // Facing right puts the brim on the left, from -1.45r to -0.3r, and facing left
                // mirrors it. A figure facing the viewer gets it on the right.
                double brim = f == 0 ? 1 : -f;  // worn backwards
                roundedRect(cr, brim > 0 ? r * 0.3 : -r * 1.45, -r * 0.38, r * 1.15, r * 0.2, r * 0.1);
                fillShape(darker(style.accent, 0.2));
                return;
            }
            case Headwear::Beanie: {
                cairo_arc(cr, 0, -r * 0.3, r * 0.98, M_PI, 2 * M_PI);
                cairo_close_path(cr);
                fillShape(style.accent);
                cairo_new_path(cr);
                roundedRect(cr, -r * 1.05, -r * 0.45, r * 2.1, r * 0.3, r * 0.12);
                fillShape(rgb(0xF8F8F8));
                dot(0, -r * 1.35, r * 0.25, rgb(0xF8F8F8));
                return;
            }
            case Headwear::Bow: {
                double bx = -r * 0.6, by = -r * 0.95;
                // Both loops go into one path and are filled together; the dot then covers the
                // point where they meet.
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx - r * 0.45, by - r * 0.3);
                cairo_line_to(cr, bx - r * 0.45, by + r * 0.3);
                cairo_close_path(cr);
                cairo_move_to(cr, bx, by);
                cairo_line_to(cr, bx + r * 0.45, by - r * 0.3);
                cairo_line_to(cr, bx + r * 0.45, by + r * 0.3);
                cairo_close_path(cr);
                fillShape(style.accent);
                dot(bx, by, r * 0.12, darker(style.accent, 0.2));
                return;
            }
            case Headwear::Bandana: {
                cairo_arc(cr, 0, -r * 0.15, r * 1.0, M_PI * 1.05, M_PI * 1.95);
                cairo_close_path(cr);
                fillShape(style.accent);
                return;
            }
            case Headwear::Horns: {
                for (int side : {-1, 1}) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, side * r * 0.45, -r * 0.8);
                    cairo_curve_to(cr, side * r * 0.7, -r * 1.3, side * r * 0.9, -r * 1.5, side * r * 1.0,
                                   -r * 1.7);
                    cairo_curve_to(cr, side * r * 0.8, -r * 1.3, side * r * 0.75, -r * 1.1, side * r * 0.8,
                                   -r * 0.65);
                    cairo_close_path(cr);
                    fillShape(rgb(0x5A4A3A));
                }
                return;
            }
            case Headwear::Antenna:
                return;
        }
    }

    void eyes(double r) const {
        double f = style.facing;
        for (int side : {-1, 1}) {
            // The eyes stand 0.36r either side of the middle, and facing shifts both by 0.22r:
            // facing right puts them at -0.14r and 0.58r. brows() and tears() repeat this formula,
            // so a change here has to be made there too.
            double ex = (side * 0.36 + f * 0.22) * r;
            double ey = -0.05 * r;
            cairo_new_path(cr);
            // Closed eyes are single strokes and skip the white and pupil below, so wideEyes and
            // the look direction have no effect on them. happyEyes wins over eyesShut and draws an
            // upward arch.
            if (pose.eyesShut || pose.happyEyes) {
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                if (pose.happyEyes)
                    cairo_arc(cr, ex, ey + r * 0.1, r * 0.17, M_PI * 1.15, M_PI * 1.85);
                else {
                    cairo_move_to(cr, ex - r * 0.17, ey - r * 0.06);
                    cairo_line_to(cr, ex + r * 0.17, ey + r * 0.04);
                }
                setColour(cr, kInk, pose.alpha);
                cairo_set_line_width(cr, r * 0.09);
                cairo_stroke(cr);
                continue;
            }
            // Wide eyes enlarge the white and, further down, shrink the pupil from 0.11r to 0.07r;
            // the contrast makes the stare.
            double w = pose.wideEyes ? 0.24 : 0.19, h = pose.wideEyes ? 0.34 : 0.28;
            if (style.body == Body::Monster) h *= 0.7;
            ellipse(cr, ex, ey, r * w, r * h);
            fillShape(rgb(0xFFFFFF));
            cairo_new_path(cr);
            double pr = pose.wideEyes ? 0.07 : 0.11;
            // The pupil follows the look direction, plus a small constant shift towards the side
            // faced. Its colour is not toned, unlike the white's.
            double px = ex + (pose.lookX * 0.08 + f * 0.05) * r, py = ey + pose.lookY * 0.12 * r;
            cairo_arc(cr, px, py, r * pr, 0, 2 * M_PI);
            setColour(cr, style.body == Body::Monster ? rgb(0xB02020) : kInk, pose.alpha);
            cairo_fill(cr);
        }
    }

    void brows(double r) const {
        // Besides the brows, an angry pose gets a red patch under each eye, drawn slightly
        // transparent over the skin.
        if (!pose.angry) return;
        for (int side : {-1, 1}) {
            double ex = (side * 0.36 + style.facing * 0.22) * r;
            cairo_new_path(cr);
            cairo_move_to(cr, ex - side * r * 0.22, -r * 0.42);
            cairo_line_to(cr, ex + side * r * 0.18, -r * 0.28);
            setColour(cr, kInk, pose.alpha);
            cairo_set_line_width(cr, r * 0.1);
            cairo_stroke(cr);
            cairo_new_path(cr);
            ellipse(cr, ex + side * r * 0.12, r * 0.28, r * 0.16, r * 0.09);
            setColour(cr, rgb(0xE0303A), pose.alpha * 0.85);
            cairo_fill(cr);
        }
    }

    void mouth(double r) const {
        double mx = style.facing * 0.22 * r, my = 0.45 * r;
        cairo_new_path(cr);
        // Above 0.05 the value is how far the mouth opens, below -0.05 it means a frown, and the
        // band between gives the resting smile. Only the open mouth scales with the value: at 1 it
        // is 0.32r by 0.30r in half-axes, and a monster's is 0.48r by 0.36r.
        if (pose.mouth > 0.05) {
            double rx = r * (0.2 + 0.12 * pose.mouth), ry = r * (0.08 + 0.22 * pose.mouth);
            if (style.body == Body::Monster) {
                rx *= 1.5;
                ry *= 1.2;
            }
            ellipse(cr, mx, my, rx, ry);
            fillShape(rgb(0x5A1020));
            if (style.body == Body::Monster) {
                cairo_new_path(cr);
                for (int i = 0; i < 5; ++i) {
                    double tx = mx - rx * 0.8 + i * rx * 0.4;
                    cairo_move_to(cr, tx - rx * 0.12, my - ry * 0.75);
                    cairo_line_to(cr, tx + rx * 0.12, my - ry * 0.75);
                    cairo_line_to(cr, tx, my - ry * 0.3);
                    cairo_close_path(cr);
                }
                setColour(cr, rgb(0xFFFFF0), pose.alpha);
                cairo_fill(cr);
            }
            return;
        }
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // With y pointing down, the frown's arc runs over the top of its circle and the smile's
        // under the bottom. The centres are shifted in opposite directions so that both curves end
        // up near my.
        if (pose.mouth < -0.05)
            cairo_arc_negative(cr, mx, my + r * 0.28, r * 0.25, M_PI * 1.8, M_PI * 1.2);
        else
            cairo_arc(cr, mx, my - r * 0.15, r * 0.25, M_PI * 0.2, M_PI * 0.8);
        setColour(cr, kInk, pose.alpha);
        cairo_set_line_width(cr, r * 0.08);
        cairo_stroke(cr);
    }

    void tears(double r) const {
        if (!pose.tears) return;
        for (int side : {-1, 1}) {
            double ex = (side * 0.36 + style.facing * 0.22) * r;
            cairo_new_path(cr);
            ellipse(cr, ex, r * 0.35, r * 0.07, r * 0.14);
            setColour(cr, rgb(0x5FB8FF), pose.alpha);
            cairo_fill(cr);
        }
    }

    // Replaces the whole face, hair and headwear. Of the expression it uses only lookX, eyesShut
    // and the mouth opening.
    void pumpkinHead(double r) const {
        cairo_new_path(cr);
        ellipse(cr, 0, 0, r * 1.2, r * 1.0);
        fillShape(rgb(0xF08A1C));
        for (double rib : {-0.45, 0.45}) {
            cairo_new_path(cr);
            ellipse(cr, rib * r, 0, r * 0.35, r * 0.97);
            setColour(cr, kInk, pose.alpha * 0.5);
            cairo_set_line_width(cr, style.outline * 0.8);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
        cairo_rectangle(cr, -r * 0.1, -r * 1.25, r * 0.2, r * 0.3);
        setColour(cr, tone(rgb(0x3C6E2A)), pose.alpha);
        cairo_fill(cr);
        // Carved eyes and mouth glow from inside.
        cairo_new_path(cr);
        for (int side : {-1, 1}) {
            double ex = side * 0.42 * r + pose.lookX * 0.05 * r;
            cairo_move_to(cr, ex, -r * 0.45);
            cairo_line_to(cr, ex + r * 0.22, -r * 0.05);
            cairo_line_to(cr, ex - r * 0.22, -r * 0.05);
            cairo_close_path(cr);
        }
        // A frown value is clamped to 0, so the lower edge of the mouth moves only from 0.5r when
        // closed to 0.8r when fully open.
        double open = std::max(0.0, pose.mouth);
        cairo_move_to(cr, -r * 0.6, r * 0.3);
        // Makes the toothed upper edge in steps of 0.2r from -0.6r to 0.6r, alternating between
        // 0.45r and 0.3r, and ends on 0.3r at the right corner.
        for (int i = 0; i < 6; ++i) cairo_line_to(cr, -r * 0.6 + (i + 1) * r * 0.2, r * (i % 2 ? 0.3 : 0.45));
        cairo_line_to(cr, r * 0.45, r * (0.5 + 0.3 * open));
        cairo_line_to(cr, -r * 0.45, r * (0.5 + 0.3 * open));
        cairo_close_path(cr);
        // Eyes and mouth are one path, so shutting the eyes darkens the mouth as well, as if the
        // light inside went out. The colour skips tone, so the light stays yellow on a greyed
        // figure.
        setColour(cr, pose.eyesShut ? kInk : rgb(0xFFE45A), pose.alpha);
        cairo_fill(cr);
    }

    void sheetGhostFace(double r) const {
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            if (pose.eyesShut) {
                cairo_move_to(cr, side * r * 0.45 - r * 0.15, -r * 0.1);
                cairo_line_to(cr, side * r * 0.45 + r * 0.15, -r * 0.05);
                setColour(cr, kInk, pose.alpha);
                cairo_set_line_width(cr, r * 0.09);
                cairo_stroke(cr);
            } else {
                ellipse(cr, side * r * 0.45 + pose.lookX * 0.06 * r, -r * 0.1 + pose.lookY * 0.06 * r,
                        r * 0.16, r * 0.26);
                setColour(cr, kInk, pose.alpha);
                cairo_fill(cr);
            }
        }
        cairo_new_path(cr);
        // The mouth hole does not close fully: frowns and 0 both leave a slit of 0.12r by 0.05r in
        // half-axes.
        double open = std::max(0.0, pose.mouth);
        ellipse(cr, 0, r * 0.45, r * (0.12 + 0.12 * open), r * (0.05 + 0.2 * open));
        setColour(cr, kInk, pose.alpha);
        cairo_fill(cr);
    }

    // arm() repeats this radius to place hands on the face, and headHeightOf uses 0.168, which is
    // 0.16 times the 1.05 in enterHead. Change them together.
    double headRadius() const { return 0.16 * style.headScale; }

    // Moves the origin to the head's centre, tilted with the pose; the caller restores.
    void enterHead() const {
        // The tilt turns about the neck at -0.63, and only then does the origin move up to the
        // head's centre, so a tilted head swings on the neck instead of spinning in place.
        cairo_save(cr);
        cairo_translate(cr, 0, -0.63);
        cairo_rotate(cr, pose.headTilt);
        cairo_translate(cr, 0, -headRadius() * 1.05);
    }

    // Long hair hangs behind the body, so it is drawn first.
    void hairBack() const {
        if (style.body == Body::Pumpkin || style.body == Body::SheetGhost) return;
        enterHead();
        hairBehind(headRadius());
        cairo_restore(cr);
    }

    // Leaves through three exits, and each must restore the state saved by enterHead, or the arms
    // would be drawn in head space.
    void head() const {
        double r = headRadius();
        enterHead();
        if (style.body == Body::Pumpkin) {
            pumpkinHead(r);
            cairo_restore(cr);
            return;
        }
        if (style.body == Body::SheetGhost) {
            cairo_new_path(cr);
            // A half disc with straight sides reaches down over the top of the sheet torso in the
            // same colour, so the two read as one cloth.
            cairo_arc(cr, 0, 0, r * 1.1, M_PI, 2 * M_PI);
            cairo_line_to(cr, r * 1.1, r * 1.0);
            cairo_line_to(cr, -r * 1.1, r * 1.0);
            cairo_close_path(cr);
            fillShape(rgb(0xF4F1EA));
            sheetGhostFace(r);
            cairo_restore(cr);
            return;
        }
        cairo_new_path(cr);
        if (style.body == Body::Monster)
            ellipse(cr, 0, -r * 0.15, r * 0.95, r * 1.25);
        else
            cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
        fillShape(style.body == Body::Ghost || style.body == Body::Monster ? lighter(style.main, 0.25)
                                                                           : style.skin);
        // A figure seen from the side gets a small skin-coloured bump on the edge of the head it
        // faces; the features drawn next go over it.
        if (style.facing != 0 && style.body == Body::Person) {
            cairo_new_path(cr);
            ellipse(cr, style.facing * r * 0.98, r * 0.1, r * 0.13, r * 0.16);
            fillShape(style.skin);
        }
        eyes(r);
        brows(r);
        mouth(r);
        tears(r);
        hairFront(r);
        headwear(r);
        cairo_restore(cr);
    }

    void scarf() const {
        if (!style.scarf) return;
        cairo_new_path(cr);
        roundedRect(cr, -0.13 * style.bodyWidth, -0.67, 0.26 * style.bodyWidth, 0.07, 0.03);
        fillShape(style.accent);
        // Wind pulls the loose end to the left: its tip is at x = 0.10 in still air and at 0 with
        // hairBlow 1. The band scales with the body width, the loose end does not.
        double tail = -0.18 - pose.hairBlow * 0.1;
        cairo_new_path(cr);
        cairo_move_to(cr, 0.06, -0.62);
        cairo_curve_to(cr, 0.1 + pose.hairSwing * 0.05, -0.55, tail + 0.25, -0.5, tail + 0.28, -0.46);
        cairo_line_to(cr, tail + 0.2, -0.44);
        cairo_curve_to(cr, 0.06, -0.5, 0.02, -0.55, 0.0, -0.62);
        cairo_close_path(cr);
        fillShape(darker(style.accent, 0.15));
    }

    // Angles are measured from straight down, and positive ones swing either arm to the right of
    // the picture. The bend is multiplied by side, so equal bends mirror each other. The right arm
    // at angle 0 with bend pi/2 and widths and lengths of 1 has its elbow at (0.135, -0.45) and
    // its hand at (0.275, -0.45).
    void arm(int side, double angle, double bend) const {
        double bw = style.bodyWidth;
        double len = style.armLength;
        double sx = side * 0.135 * bw, sy = -0.6;
        double ex, ey, hx, hy;
        // Ignores the arm angles and armLength and puts the hands on the sides of the head. They
        // are placed without the head's tilt, as the arms are drawn outside enterHead.
        if (pose.handsOnFace) {
            double r = 0.16 * style.headScale;
            ex = side * 0.24 * bw;
            ey = -0.5;
            hx = side * r * 0.95;
            hy = -0.63 - r * 0.7;
        } else {
            ex = sx + std::sin(angle) * 0.15 * len;
            ey = sy + std::cos(angle) * 0.15 * len;
            double fore = angle + bend * side;
            hx = ex + std::sin(fore) * 0.14 * len;
            hy = ey + std::cos(fore) * 0.14 * len;
        }
        double xs[3] = {sx, ex, hx}, ys[3] = {sy, ey, hy};
        Rgb sleeve = style.body == Body::SheetGhost ? rgb(0xF4F1EA) : style.main;
        limb(xs, ys, 3, 0.07 * bw, sleeve);
        Rgb hand = style.body == Body::Ghost ? lighter(style.main, 0.25) : style.skin;
        if (style.body == Body::Pumpkin || style.body == Body::SheetGhost) hand = rgb(0xF6D2B5);
        // Only one hand gives the thumbs up: the one on the side faced, or the right of the
        // picture when facing is 0. The comparison with side needs facing to be -1, 0 or 1.
        if (!(pose.thumbsUp && side == (style.facing == 0 ? 1 : style.facing))) {
            dot(hx, hy, 0.042, hand);
            return;
        }
        // A fist with the thumb standing up beside it, on the side towards the body.
        double inward = -side * 0.028;
        cairo_new_path(cr);
        roundedRect(cr, hx - 0.045, hy - 0.035, 0.09, 0.075, 0.025);
        fillShape(hand);
        cairo_new_path(cr);
        roundedRect(cr, hx + inward - 0.018, hy - 0.1, 0.036, 0.075, 0.018);
        fillShape(hand);
    }

    void arms() const {
        arm(-1, pose.armLeft, pose.elbowLeft);
        arm(1, pose.armRight, pose.elbowRight);
    }
};

}  // namespace

// Height of the build in figure units, which drawFigure divides by; it must stay above 0. Spiky
// hair and tall hats can rise above it.
double statureOf(const FigureStyle& style) {
    return 1 + style.longerLegs + style.longerBody;
}

// Height of the head's centre above the feet as a fraction of the full height, for an untilted,
// upright pose. With headScale 1 and no added length it is 0.798.
double headHeightOf(const FigureStyle& style) {
    return (0.63 + style.longerLegs + style.longerBody + 0.168 * style.headScale) / statureOf(style);
}

void drawFigure(cairo_t* cr, const FigureStyle& style, const Pose& pose, double footX, double footY,
                double height) {
    cairo_save(cr);
    cairo_translate(cr, footX, footY);
    // Makes the whole build fit the requested height: with 0.2 of added length, a height of 300
    // gives a unit of 250. From here on dx and dy are in figure units too, so a dx of 0.1 would
    // move that figure by 25.
    double unit = height / statureOf(style);
    cairo_scale(cr, unit, unit);
    cairo_translate(cr, pose.dx, pose.dy);
    // Falling turns the figure about its foot point, after the offset, so it tips over where it
    // stands.
    cairo_rotate(cr, pose.fall);
    // Scaling about the ground keeps the feet in place. Full squash gives 0.72 of the height and
    // 1.08 of the width.
    double squash = 1 - 0.28 * pose.squash + 0.05 * pose.stretch;
    cairo_scale(cr, 1 + 0.08 * pose.squash, squash);
    Painter painter{cr, style, pose};
    painter.glowHalo();
    // The back hair needs the lean and lift but must lie behind the legs, which need neither. The
    // inner save and restore removes them again before the legs are drawn; below they are applied
    // afresh for the rest.
    cairo_save(cr);
    painter.leanUpperBody();
    painter.liftUpperBody();
    painter.hairBack();
    cairo_restore(cr);
    painter.legs();
    painter.leanUpperBody();
    painter.liftUpperBody();
    painter.torso();
    painter.scarf();
    painter.head();
    // Comes last so that hands raised to the face lie over the head, hair and hat.
    painter.arms();
    cairo_restore(cr);
}

// Works directly in the caller's coordinates, with cx the middle and top the upper edge of the
// cabinet. It uses no pose, so its colours are not toned.
void drawLoudspeaker(cairo_t* cr, double cx, double top, double width, double height, double pulse) {
    cairo_new_path(cr);
    roundedRect(cr, cx - width / 2, top, width, height, width * 0.05);
    fillAndOutline(cr, rgb(0x2C2A33), kInk, width * 0.02);
    for (int i = 0; i < 2; ++i) {
        double cy = top + height * (0.3 + 0.42 * i);
        // The cones are sized by the height alone. At pulse 1 they grow by 6 percent and the lower
        // one spans 0.424 of the height, so the cabinet must be wider than that to contain it.
        double r = height * (i == 0 ? 0.14 : 0.2) * (1 + 0.06 * pulse);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        fillAndOutline(cr, rgb(0x55525F), kInk, width * 0.015);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r * 0.4, 0, 2 * M_PI);
        fillAndOutline(cr, rgb(0x1E1C24), kInk, width * 0.01);
    }
}

}  // namespace assetgen::visual
