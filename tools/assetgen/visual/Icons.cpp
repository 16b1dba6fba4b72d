/*
 * Paints the grid of character faces, one 150-pixel cell per icon number. Each icon starts as a
 * FigureStyle, usually taken from the character's own sheet, so the face follows the full-size
 * drawing; a mood becomes a Pose, and drawBust scales the whole figure until its head fills the
 * cell. Smooth icons are drawn at cell size, pixel icons at 25 pixels and then enlarged.
 * writeIconGrid decides which icon goes into which cell and writes the finished picture.
 */
#include "visual/Icons.h"

#include <string>

#include "common/Files.h"
#include "visual/Canvas.h"
#include "visual/Characters.h"
#include "visual/Draw.h"

namespace assetgen::visual {

namespace {

constexpr int kCell = 150;
// 8 columns by 4 rows make 32 cells, the count inventoryGrids gives for iconGrid; the two must
// agree.
constexpr int kColumns = 8;
constexpr int kRows = 4;

enum class Mood { Normal, Losing, Winning };

Pose moodPose(Mood mood) {
    Pose pose;
    // Arms hang closer than Pose's default of 0.25, which keeps the bust narrow.
    pose.armLeft = -0.1;
    pose.armRight = 0.1;
    switch (mood) {
        case Mood::Normal:
            pose.mouth = 0.0;
            break;
        case Mood::Losing:
            pose.wideEyes = true;
            pose.mouth = -0.7;
            pose.lookY = 0.6;
            pose.tears = true;
            pose.headTilt = -0.1;
            break;
        case Mood::Winning:
            pose.happyEyes = true;
            pose.mouth = 0.6;
            pose.headTilt = 0.08;
            break;
    }
    return pose;
}

// Takes the style by value, so the character's sheet keeps its own facing and its thinner outline
// of 0.012.
FigureStyle facingRight(FigureStyle style) {
    style.facing = 1;
    style.outline = 0.02;
    return style;
}

// Draws a head and shoulders filling a cell of `size` pixels.
void drawBust(cairo_t* cr, const FigureStyle& style, Mood mood, double size, double x, double y,
              bool angry = false) {
    Pose pose = moodPose(mood);
    pose.angry = angry;
    // Dividing by headScale gives every head the same size in its cell. For a 150-pixel cell and
    // headScale 1 the unit is 150 / 0.16 * 0.3 = 281.25 pixels; at 1.1 it drops to about 255.7, so
    // a big-headed figure gets a smaller body, not a larger face.
    double unit = size / (0.16 * style.headScale) * 0.3;
    // drawFigure wants the whole height, so a taller build is scaled up here and its head stays as
    // large as the others.
    double height = unit * statureOf(style);
    // drawFigure places the feet, so they go as far below the cell's middle as the head's centre
    // stands above them. The lower body falls outside the canvas and is cut off.
    drawFigure(cr, facingRight(style), pose, x + size / 2, y + size * 0.5 + headHeightOf(style) * height,
               height);
}

Image smoothIcon(const FigureStyle& style, Mood mood) {
    Canvas canvas(kCell, kCell);
    drawBust(canvas.cr(), style, mood, kCell, 0, 4);
    return canvas.toImage();
}

Image pixelIcon(const FigureStyle& style, Mood mood, bool angry = false) {
    // 25 pixels enlarged 6 times make exactly one 150-pixel cell. The rim is added before
    // enlarging, so it grows into blocks along with the rest.
    Canvas canvas(25, 25);
    cairo_set_antialias(canvas.cr(), CAIRO_ANTIALIAS_NONE);
    drawBust(canvas.cr(), style, mood, 25, 0, 1, angry);
    Image small = canvas.toPixelImage();
    outlinePixels(small, 0x1A1420);
    return enlarge(small, 6);
}

Image parentsIcon() {
    Canvas canvas(kCell, kCell);
    const auto& pair = characterSheet("christmas/mom_dad_christmas_assets");
    drawBust(canvas.cr(), pair.style, Mood::Normal, 105, -8, 10);
    // Drawn second, so the partner overlaps the first figure. The head centres land at x = -8 +
    // 52.5 = 44.5 and x = 62 + 47.5 = 109.5.
    drawBust(canvas.cr(), pair.partner, Mood::Normal, 95, 62, 30);
    return canvas.toImage();
}

Image smileyIcon(Mood mood) {
    Canvas canvas(kCell, kCell);
    FigureStyle style;
    style.main = rgb(0x9A9A9A);
    style.skin = rgb(0xC8C8C8);
    style.hairdo = Hairdo::Bald;
    style.trousers = rgb(0x707070);
    drawBust(canvas.cr(), style, mood, kCell, 0, 4);
    return canvas.toImage();
}

Image tankmanIcon(Mood mood) {
    FigureStyle style;
    style.main = rgb(0x4E5A2E);
    style.skin = rgb(0xE0B890);
    style.hairdo = Hairdo::Bald;
    style.headwear = Headwear::Bandana;
    style.accent = rgb(0x2E3A1E);
    return smoothIcon(style, mood);
}

Image oldPlayerIcon(Mood mood) {
    FigureStyle style;
    style.main = rgb(0x51D8FB);
    style.skin = rgb(0xFFE0C8);
    style.hair = rgb(0x51D8FB);
    style.hairdo = Hairdo::Spiky;
    style.headScale = 1.1;
    return smoothIcon(style, mood);
}

Image unusedIcon(int number) {
    Canvas canvas(kCell, kCell);
    cairo_t* cr = canvas.cr();
    roundedRect(cr, 8, 8, kCell - 16, kCell - 16, 20);
    setColour(cr, rgb(0x808080));
    cairo_fill(cr);
    TextStyle style;
    style.size = 64;
    style.outlineWidth = 6;
    // Shows the cell's own number, so a plate that turns up on screen tells which icon was asked
    // for.
    drawTextCentred(cr, std::to_string(number), kCell / 2.0, kCell / 2.0, style);
    return canvas.toImage();
}

// Hands out a reference into the sheet, which must outlive every use of it in writeIconGrid.
const FigureStyle& styleOf(const std::string& key) {
    return characterSheet(key).style;
}

FigureStyle senpaiStyle() {
    return styleOf("weeb/senpai");
}

}  // namespace

void writeIconGrid(const std::filesystem::path& gameDir) {
    Image grid(kCell * kColumns, kCell * kRows);
    auto place = [&](int cell, const Image& icon) {
        // Cells count along the rows: cell 29 is column 5 of row 3, so it goes to (750, 450).
        blit(grid, icon, (cell % kColumns) * kCell, (cell / kColumns) * kCell);
    };
    const auto& bf = styleOf("BOYFRIEND");
    place(0, smoothIcon(bf, Mood::Normal));
    place(1, smoothIcon(bf, Mood::Losing));
    // The cell numbers are the contract, not the order of these calls. Normal and losing faces
    // mostly sit side by side, but the later cells do not follow that pattern.
    place(29, smoothIcon(bf, Mood::Winning));
    const auto& kids = characterSheet("spooky_kids_assets").style;
    place(2, smoothIcon(kids, Mood::Normal));
    place(3, smoothIcon(kids, Mood::Losing));
    place(4, smoothIcon(styleOf("Pico_QZV_assetss"), Mood::Normal));
    place(5, smoothIcon(styleOf("Pico_QZV_assetss"), Mood::Losing));
    place(6, smoothIcon(styleOf("Mom_Assets"), Mood::Normal));
    place(7, smoothIcon(styleOf("Mom_Assets"), Mood::Losing));
    place(8, tankmanIcon(Mood::Normal));
    place(9, tankmanIcon(Mood::Losing));
    place(10, smileyIcon(Mood::Normal));
    place(11, smileyIcon(Mood::Losing));
    place(12, smoothIcon(styleOf("DADDY_DEAREST"), Mood::Normal));
    place(13, smoothIcon(styleOf("DADDY_DEAREST"), Mood::Losing));
    place(14, oldPlayerIcon(Mood::Normal));
    place(15, oldPlayerIcon(Mood::Losing));
    const auto& gf = styleOf("GF_assets");
    place(16, smoothIcon(gf, Mood::Normal));
    place(31, smoothIcon(gf, Mood::Losing));
    place(30, smoothIcon(gf, Mood::Winning));
    place(17, parentsIcon());
    place(18, unusedIcon(18));
    place(19, smoothIcon(styleOf("Monster_Assets"), Mood::Normal));
    place(20, smoothIcon(styleOf("Monster_Assets"), Mood::Losing));
    place(21, pixelIcon(styleOf("weeb/bfPixel"), Mood::Normal));
    place(22, pixelIcon(senpaiStyle(), Mood::Normal));
    place(23, unusedIcon(23));
    // The angry face reuses the same style and differs only by the pose's angry flag.
    place(24, pixelIcon(senpaiStyle(), Mood::Normal, true));
    place(25, pixelIcon(senpaiStyle(), Mood::Losing, true));
    const auto& spirit = styleOf("weeb/spirit");
    place(26, pixelIcon(spirit, Mood::Normal));
    place(27, pixelIcon(spirit, Mood::Losing));
    place(28, pixelIcon(spirit, Mood::Winning));
    writePng(imagesFolder(gameDir, "default") / "iconGrid.png", grid);
}

}  // namespace assetgen::visual
