/*
 * Paints pictures with cairo on a Canvas, turns each into an Image, and either writes that image
 * on its own or stores it as a cell of a Sheet that writeSparrow saves under named frames. The
 * helpers in the unnamed namespace mostly draw one frame for a given frame or pose number; the
 * exported writers choose the cell size, the names and the order. Characters come from
 * characterSheet and are posed by poseFor or swayPose before drawCast paints them. Nothing is kept
 * here between calls, and no writer reads what another has written.
 */
#include "visual/Menus.h"

#include <cmath>
#include <map>

#include "common/Files.h"
#include "common/Rng.h"
#include "visual/Characters.h"
#include "visual/Hud.h"
#include "visual/Poses.h"
#include "visual/Scenery.h"

namespace assetgen::visual {

namespace {

// Sets only size, fill and outline width. The outline colour keeps TextStyle's default, so a
// caller that wants another one sets it afterwards, as menuItem does.
TextStyle boldText(double size, unsigned fill, double outline) {
    TextStyle style;
    style.size = size;
    style.fill = rgb(fill);
    style.outlineWidth = outline;
    return style;
}

Image logoFrame(int frame, int frames) {
    Canvas canvas(700, 520);
    cairo_t* cr = canvas.cr();
    // One bump per loop: quickly up, slowly back.
    double t = double(frame) / frames;
    // The rise takes the first 15% of the loop and the fall the rest. With 14 frames, frame 0 has
    // bump 0 (scale 0.92), frame 2 about 0.95 (scale 0.996) and frame 13 about 0.08 (scale 0.927),
    // so the step back to frame 0 is small.
    double bump = t < 0.15 ? t / 0.15 : std::max(0.0, 1 - (t - 0.15) / 0.85);
    double scale = 0.92 + 0.08 * bump;
    // Scaling between these two translations keeps (350, 260) fixed. That is the middle of the
    // plate, 40 + 620 / 2 by 60 + 400 / 2, so the logo grows in place instead of drifting from the
    // corner.
    cairo_translate(cr, 350, 260);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -350, -260);
    cairo_new_path(cr);
    roundedRect(cr, 40, 60, 620, 400, 60);
    cairo_pattern_t* plate = cairo_pattern_create_linear(0, 60, 0, 460);
    cairo_pattern_add_color_stop_rgb(plate, 0, 0.42, 0.2, 0.85);
    cairo_pattern_add_color_stop_rgb(plate, 1, 0.95, 0.3, 0.6);
    cairo_set_source(cr, plate);
    // The path has to survive the fill because the stroke below outlines the same plate. The
    // pattern can be destroyed straight away, as the context holds its own reference to it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(plate);
    setColour(cr, rgb(0x1A1030));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    drawTextFitted(cr, "Quindel Vashe", 350, 150, 560, 80, boldText(62, 0xFFFFFF, 8));
    drawTextFitted(cr, "Zembra'", 350, 235, 560, 80, boldText(62, 0xFFE27A, 8));
    drawTextFitted(cr, "CORVANTA", 350, 350, 580, 130, boldText(110, 0x7AF0FF, 12));
    return canvas.toImage();
}

void writeLogo(const std::filesystem::path& gameDir) {
    Sheet sheet(700, 520);
    sheet.addAnimation("logo bumpin", 14, 14, [](int frame, int frames) { return logoFrame(frame, frames); });
    writeSparrow(gameDir, "CorvantaLogoBumpin", sheet);
}

// Names 31 frames but draws only nine cells: four for the sway to each side and one for the rest
// pose. cellOfKey remembers which cell a key already has, so frames with the same key point at the
// same cell.
void writeTitleCompanion(const std::filesystem::path& gameDir) {
    const auto& companion = characterSheet("GF_assets");
    Sheet sheet(600, 650);
    std::map<int, int> cellOfKey;
    for (int frame = 0; frame <= 30; ++frame) {
        // Integer division splits each 15-frame half into runs of 4, 4, 4 and 3 frames. Frame 20
        // gives 1 * 4 + 5 * 4 / 15 = 5. Key 100 sets the rest pose at frame 30 apart from keys 0
        // to 7.
        int key = frame >= 30 ? 100 : (frame / 15) * 4 + (frame % 15) * 4 / 15;
        if (!cellOfKey.count(key)) {
            // Picks a frame inside the key's run to stand for all of it: offsets 2, 5, 9 and 13
            // within the half. For key 5 that is 15 + 3 + 2 = 20, within its run of 19 to 22.
            int middle = frame >= 30 ? 30 : (frame / 15) * 15 + (key % 4) * 15 / 4 + 2;
            Canvas canvas(600, 650);
            drawCast(canvas.cr(), companion, swayPose(middle, 0), 0, 300, 640, 1.1);
            cellOfKey[key] = sheet.addCell(canvas.toImage());
        }
        sheet.addFrame(frameName("gfDance", frame), cellOfKey[key]);
    }
    writeSparrow(gameDir, "gfDanceTitle", sheet);
}

Image enterFrame(double glow, bool pressed) {
    Canvas canvas(1100, 100);
    cairo_t* cr = canvas.cr();
    unsigned fill = pressed ? 0xFFFFFF : 0x7AF0FF;
    TextStyle style = boldText(64, fill, 8);
    // Replaces the fill that boldText has just set, so the glow changes the letters and leaves the
    // outline alone.
    style.fill = lighter(rgb(fill), glow * 0.6);
    drawTextFitted(cr, "PRESS ENTER TO BEGIN", 550, 50, 1060, 90, style);
    return canvas.toImage();
}

void writeTitleEnter(const std::filesystem::path& gameDir) {
    Sheet sheet(1100, 100);
    // The cosine gives glows 0, 0.25, 0.75, 1, 0.75 and 0.25. A seventh frame would equal the
    // first, so the loop closes without holding a frame twice.
    sheet.addAnimation("Press Enter to Begin", 6, 6, [](int frame, int frames) {
        return enterFrame(0.5 - 0.5 * std::cos(2 * M_PI * frame / frames), false);
    });
    sheet.addAnimation("ENTER PRESSED", 4, 2, [](int frame, int) {
        Image image = enterFrame(1.0, true);
        return frame == 0 ? image : tinted(image, rgb(0x7AF0FF), 0.5);
    });
    writeSparrow(gameDir, "titleEnter", sheet);
}

Image badge(bool stamped) {
    Canvas canvas(500, 300);
    cairo_t* cr = canvas.cr();
    cairo_new_path(cr);
    roundedRect(cr, 20, 20, 460, 260, 50);
    fillAndOutline(cr, rgb(0x2A2440), rgb(0x7AF0FF), 14);
    drawTextFitted(cr, "KRVA", 250, 150, 400, 200, boldText(170, 0xFFFFFF, 10));
    if (stamped) {
        // The stamp is drawn about the origin and then moved to the badge's middle, so the turn of
        // -0.3 radians, about 17 degrees with the right end up, pivots on its own centre. The
        // restore undoes both transforms.
        cairo_save(cr);
        cairo_translate(cr, 250, 150);
        cairo_rotate(cr, -0.3);
        cairo_new_path(cr);
        roundedRect(cr, -170, -55, 340, 110, 16);
        setColour(cr, rgb(0xE02040), 0.85);
        cairo_fill_preserve(cr);
        setColour(cr, rgb(0xFFFFFF));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        drawTextFitted(cr, "MOD", 0, 0, 300, 90, boldText(90, 0xFFFFFF, 0));
        cairo_restore(cr);
    }
    return canvas.toImage();
}

Image softBackdrop(int width, int height, unsigned base, unsigned shapes, const std::string& seed) {
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    verticalGradient(cr, 0, 0, width, height, lighter(rgb(base), 0.2), rgb(base));
    Rng rng(seed);
    for (int i = 0; i < 18; ++i) {
        cairo_new_path(cr);
        double r = rng.range(80, 260);
        cairo_arc(cr, rng.range(0, width), rng.range(0, height), r, 0, 2 * M_PI);
        setColour(cr, rgb(shapes), rng.range(0.12, 0.3));
        cairo_fill(cr);
    }
    // Diagonal stripes for a little movement.
    for (int x = -height; x < width; x += 120) {
        // Each stripe climbs at 45 degrees from the bottom edge to the top. Starting at -height
        // covers the upper left: the first line only meets the canvas at its top left corner, and
        // the later ones move right in steps of 120.
        cairo_move_to(cr, x, height);
        cairo_line_to(cr, x + height, 0);
    }
    setColour(cr, rgb(0xFFFFFF), 0.08);
    cairo_set_line_width(cr, 30);
    // The loop gathers the stripes into one path, and this single stroke paints them together.
    cairo_stroke(cr);
    return canvas.toImage();
}

Image menuItem(const std::string& text, bool white, int frame) {
    Canvas canvas(620, 150);
    cairo_t* cr = canvas.cr();
    // Frames 0, 1 and 2 turn the text by -0.02, 0 and 0.02 radians about the middle of the frame,
    // so the middle frame is level.
    double wobble = (frame - 1) * 0.02;
    cairo_translate(cr, 310, 75);
    cairo_rotate(cr, wobble);
    cairo_translate(cr, -310, -75);
    if (white) {
        // The halo is fully faded at radius 300, just inside the 310 px half width, so it has no
        // hard edge at the left and right ends. It shares its centre with the wobble, so the turn
        // does not move it.
        cairo_pattern_t* halo = cairo_pattern_create_radial(310, 75, 40, 310, 75, 300);
        cairo_pattern_add_color_stop_rgba(halo, 0, 1, 1, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(halo, 1, 1, 1, 1, 0);
        cairo_set_source(cr, halo);
        cairo_paint(cr);
        cairo_pattern_destroy(halo);
    }
    TextStyle style = boldText(100, white ? 0xFFFFFF : 0xFFB347, 10);
    if (!white) style.outline = rgb(0x3A1A00);
    drawTextFitted(cr, text, 310, 75, 590, 130, style);
    return canvas.toImage();
}

// The lock and the arrows sit at the left end of their frames: the menu places the difficulty and the
// lock by the frames' left edges, and the frames are wide.
// The story menu places its difficulty selector by these frames' width: the right arrow stands the label's
// frame width past the label, so narrow frames keep it on the screen.
const int kCampaignPieceWidth = 170;
const int kWeekImageWidth = 380;

// Draws a lock, an arrow or a difficulty label, depending on the text. A string that matches none
// of the tests is drawn as a label in the red used for "HARD". Only the arrows look at pushed.
Image campaignPiece(const std::string& what, bool pushed) {
    Canvas canvas(kCampaignPieceWidth, 100);
    cairo_t* cr = canvas.cr();
    if (what == "lock") {
        cairo_new_path(cr);
        // Angles from pi to 2 pi give the upper half of the circle, since y runs downwards. The
        // body is painted afterwards with its top at the same y of 42, so it covers the ends of
        // the shackle.
        cairo_arc(cr, 60, 42, 22, M_PI, 2 * M_PI);
        setColour(cr, rgb(0xC8C8D0));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        cairo_new_path(cr);
        roundedRect(cr, 28, 42, 64, 48, 8);
        fillAndOutline(cr, rgb(0xF0C040), rgb(0x3A2A00), 5);
        return canvas.toImage();
    }
    if (what == "left" || what == "right") {
        // Both arrows keep to x 5 .. 75 of their frames, tip and base.
        double d = what == "left" ? -1 : 1;
        double squash = pushed ? 0.75 : 1.0;
        cairo_translate(cr, 40 - d * 5, 50);
        // A pushed arrow gets narrower and taller: 0.75 across and 0.85 / 0.75, about 1.13, down.
        // The 70 x 84 triangle becomes 52.5 x 95.2; without the 0.85 it would be 112 tall, more
        // than the 100 px frame.
        cairo_scale(cr, squash, 1.0 / squash * (pushed ? 0.85 : 1));
        cairo_new_path(cr);
        cairo_move_to(cr, d * 35, 0);
        cairo_line_to(cr, -d * 35, -42);
        cairo_line_to(cr, -d * 35, 42);
        cairo_close_path(cr);
        fillAndOutline(cr, pushed ? rgb(0xFFFFFF) : rgb(0xFFE27A), rgb(0x1A1420), 7);
        return canvas.toImage();
    }
    // The game shifts "NORMAL" 50 px further left than the other two, so it is drawn that much further
    // right: all three share one size and one middle on screen.
    unsigned colour = what == "EASY" ? 0x5AE05A : what == "NORMAL" ? 0xFFE040 : 0xFF4050;
    cairo_translate(cr, what == "NORMAL" ? 97 : 47, 50);
    // Stretches the label to one and a half times its height about its own middle, which the
    // translation has put at the origin. The 60 px height limit below therefore becomes 90 px of
    // the 100 px frame.
    cairo_scale(cr, 1, 1.5);
    drawTextFitted(cr, what, 0, 0, 138, 60, boldText(28, colour, 4));
    return canvas.toImage();
}

// A character from the story menu: outlined silhouette, bobbing, its feet at footY and `height` tall in its
// frame, so that at the size and place the menu gives its slot it stands on the coloured band.
Image menuCharacter(const std::string& key, Move move, int pose, int poses, double footY, double height) {
    Canvas canvas(800, 800);
    const auto& sheet = characterSheet(key);
    Pose p = poseFor(move, pose, poses, sheet.style.facing);
    double scale = height / sheet.figureHeight;
    // A pair can be wider than it is tall, so its width is held to 720 of the 800 px frame. When
    // this limit applies, the figures come out shorter than `height`, but footY is still passed
    // unchanged.
    if (sheet.cast == Cast::Pair) scale = std::min(scale, 720.0 / sheet.figureWidth);
    drawCast(canvas.cr(), sheet, p, 2, 400, footY, scale);
    return lineArt(canvas.toImage());
}

Image pauseRoom() {
    Canvas canvas(1280, 720);
    cairo_t* cr = canvas.cr();
    verticalGradient(cr, 0, 0, 1280, 500, rgb(0xD8E4E8), rgb(0xC8D8DC));
    cairo_rectangle(cr, 0, 500, 1280, 220);
    setColour(cr, rgb(0xA88A6A));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 490, 1280, 14);
    setColour(cr, rgb(0x8A6A4A));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, 860, 120, 260, 200);
    fillAndOutline(cr, rgb(0xB8E0F8), rgb(0x6A7A80), 10);
    // The bars cross at the window's middle, x 860 + 130 and y 120 + 100. No colour is set for
    // them, so they are stroked with whatever source fillAndOutline leaves current.
    cairo_move_to(cr, 990, 120);
    cairo_line_to(cr, 990, 320);
    cairo_move_to(cr, 860, 220);
    cairo_line_to(cr, 1120, 220);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_new_path(cr);
    roundedRect(cr, 160, 140, 200, 150, 6);
    fillAndOutline(cr, rgb(0xF0E8D8), rgb(0x8A7A6A), 8);
    return canvas.toImage();
}

Image laughingPlayer(int pose) {
    Canvas canvas(500, 500);
    const auto& bf = characterSheet("BOYFRIEND");
    Pose p;
    p.happyEyes = true;
    // Odd and even poses alternate mouth, lean and the place of the "HA", and odd ones add a
    // second "HA" on the left. The squash below runs on a cycle of three, so the five poses do not
    // simply repeat in pairs.
    p.mouth = pose % 2 ? 1.0 : 0.7;
    p.lean = (pose % 2 ? 1 : -1) * 0.06;
    p.squash = 0.1 * (pose % 3);
    p.armLeft = -2.0;
    p.armRight = 0.9;
    p.elbowLeft = 1.4;
    p.elbowRight = -1.2;
    drawFigure(canvas.cr(), bf.style, p, 250, 480, 420);
    TextStyle ha = boldText(54, 0xFFE27A, 7);
    drawTextCentred(canvas.cr(), "HA", pose % 2 ? 400 : 390, pose % 2 ? 90 : 110, ha);
    if (pose % 2) drawTextCentred(canvas.cr(), "HA", 95, 150, ha);
    return canvas.toImage();
}

Image pauseButton(const std::string& text, bool yellow) {
    Canvas canvas(250, 100);
    cairo_t* cr = canvas.cr();
    cairo_new_path(cr);
    roundedRect(cr, 8, 8, 234, 84, 20);
    fillAndOutline(cr, yellow ? rgb(0xFFD83A) : rgb(0x3A8AF0), rgb(0x1A1420), 6);
    drawTextFitted(cr, text, 125, 50, 210, 60, boldText(44, yellow ? 0x3A2A00 : 0xFFFFFF, 0));
    return canvas.toImage();
}

}  // namespace

void writeTitlePictures(const std::filesystem::path& gameDir) {
    writeLogo(gameDir);
    writeTitleCompanion(gameDir);
    writeTitleEnter(gameDir);
}

void writeBadges(const std::filesystem::path& gameDir) {
    writeImage(gameDir, "KRVA", badge(false));
    writePng(gameDir / "mods/introMod/images/KRVA.png", badge(true));
}

void writeMenuBackdrops(const std::filesystem::path& gameDir) {
    // Kept in a variable because the grey backdrop is made from this very picture, so both show
    // the same shapes in the same places.
    Image warm = softBackdrop(1286, 730, 0xFFD35A, 0xFF8A3A, "menuBG");
    writeImage(gameDir, "menuBG", warm);
    writeImage(gameDir, "menuDesat", greyed(warm));
    writeImage(gameDir, "menuBGBlue", softBackdrop(1280, 720, 0x4A7AE0, 0x8AD8FF, "menuBGBlue"));
}

void writeMainMenuItems(const std::filesystem::path& gameDir) {
    Sheet sheet(620, 150);
    for (const char* item : {"story mode", "options"}) {
        // The comparison goes through std::string because comparing two const char pointers would
        // compare addresses, not text.
        std::string label = item == std::string("story mode") ? "STORY MODE" : "OPTIONS";
        sheet.addAnimation(std::string(item) + " basic", 3, 3,
                           [&](int f, int) { return menuItem(label, false, f); });
        sheet.addAnimation(std::string(item) + " white", 3, 3,
                           [&](int f, int) { return menuItem(label, true, f); });
    }
    writeSparrow(gameDir, "QZV_main_menu_assets_WITH_TEST_OPTION_FIXED", sheet);
}

void writeStoryMenuPictures(const std::filesystem::path& gameDir) {
    Sheet sheet(kCampaignPieceWidth, 100);
    // addCell runs first and its result tells addFrame which cell the name refers to. The plain
    // and pushed arrows have names of which neither begins the other, so a search by prefix keeps
    // them apart.
    sheet.addFrame(frameName("lock", 0), sheet.addCell(campaignPiece("lock", false)));
    sheet.addFrame(frameName("arrow left", 0), sheet.addCell(campaignPiece("left", false)));
    sheet.addFrame(frameName("arrow push left", 0), sheet.addCell(campaignPiece("left", true)));
    sheet.addFrame(frameName("arrow right", 0), sheet.addCell(campaignPiece("right", false)));
    sheet.addFrame(frameName("arrow push right", 0), sheet.addCell(campaignPiece("right", true)));
    for (const char* difficulty : {"EASY", "NORMAL", "HARD"})
        sheet.addFrame(frameName(difficulty, 0), sheet.addCell(campaignPiece(difficulty, false)));
    writeSparrow(gameDir, "campaign_menu_UI_assets", sheet);
    static const char* const kWeeks[7] = {"TUTORIAL", "WEEK 1", "WEEK 2", "WEEK 3",
                                          "WEEK 4",   "WEEK 5", "WEEK 6"};
    for (int week = 0; week < 7; ++week) {
        Canvas canvas(kWeekImageWidth, 90);
        drawTextFitted(canvas.cr(), kWeeks[week], kWeekImageWidth / 2.0, 45, kWeekImageWidth - 20, 80,
                       boldText(72, 0xFFFFFF, 0));
        writeImage(gameDir, "storymenu/week" + std::to_string(week), canvas.toImage());
    }
}

void writeStoryMenuCharacters(const std::filesystem::path& gameDir) {
    // footY is the foot line on screen taken back through the slot's place and scale. For the
    // player (452 - 70) / 0.9 is about 424, for a half-size slot at 170 it is (452 - 170) / 0.5 =
    // 564, and for senpai (452 - 190) / 0.7 is about 374, with 376 used. A changed slot needs its
    // row worked out again.
    struct Entry {
        const char* prefix;
        const char* sheet;
        Move move;
        int frames, poses;
        double footY, height;  // in the 800 x 800 frame
    };
    // The band runs from y 56 to 456. The menu shows the player's slot at 0.9 from y 70; the companion, the
    // tall opponents and the parents at half size from y 70; spooky and pico at half size from y 170;
    // senpai at 0.7 from y 190. Every foot line below lands near y 452 on screen.
    const Entry entries[] = {
        {"BF idle dance white", "BOYFRIEND", Move::Idle, 8, 4, 424, 300},
        {"BF HEY!!", "BOYFRIEND", Move::Hey, 6, 2, 424, 300},
        {"GF Dancing Beat WHITE", "GF_assets", Move::SwayDance, 8, 4, 764, 610},
        {"Dad idle dance BLACK LINE", "DADDY_DEAREST", Move::Idle, 8, 3, 764, 610},
        {"spooky dance idle BLACK LINES", "spooky_kids_assets", Move::StepDance, 8, 3, 564, 480},
        {"Pico Idle Dance", "Pico_QZV_assetss", Move::Idle, 8, 3, 564, 480},
        {"Mom Idle BLACK LINES", "Mom_Assets", Move::Idle, 8, 2, 764, 610},
        {"Parent Christmas Idle", "christmas/mom_dad_christmas_assets", Move::Idle, 8, 2, 764, 610},
        {"SENPAI idle Black Lines", "weeb/senpai", Move::Idle, 8, 2, 376, 320},
    };
    Sheet sheet(800, 800);
    for (const Entry& e : entries)
        sheet.addAnimation(e.prefix, e.frames, e.poses, [&](int pose, int poses) {
            return menuCharacter(e.sheet, e.move, pose, poses, e.footY, e.height);
        });
    writeSparrow(gameDir, "campaign_menu_UI_characters", sheet);
}

void writeJokePausePictures(const std::filesystem::path& gameDir) {
    writeImage(gameDir, "pauseAlt/pauseBG", pauseRoom());
    Sheet laugh(500, 500);
    laugh.addAnimation("funnyThing", 10, 5, [](int pose, int) { return laughingPlayer(pose); });
    writeSparrow(gameDir, "pauseAlt/bfLol", laugh);
    Sheet buttons(250, 100);
    // Each button's animation is its blue frame then its yellow one.
    buttons.addFrame(frameName("bluereplay", 0), buttons.addCell(pauseButton("REPLAY", false)));
    // The names follow no single pattern, so each is written out. In the order added, replay takes
    // positions 0 and 1 and cancel takes 2 and 3.
    buttons.addFrame(frameName("yellowreplay", 0), buttons.addCell(pauseButton("REPLAY", true)));
    buttons.addFrame(frameName("bluecancel", 0), buttons.addCell(pauseButton("GIVE UP", false)));
    buttons.addFrame(frameName("cancelyellow", 0), buttons.addCell(pauseButton("GIVE UP", true)));
    writeSparrow(gameDir, "pauseAlt/pauseUI", buttons);
}

}  // namespace assetgen::visual
