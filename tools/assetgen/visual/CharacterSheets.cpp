/*
 * Describes the character sheets as data: figure size, style, cast and a list of animations. Each
 * builder starts from sheetOf, fills in the rest and returns the sheet; characterSheets gathers
 * them into one table and characterSheet looks one up by key. Nothing is drawn here.
 * writeCharacterSheet turns an entry into pictures, and frameLayoutOf derives one frame size for
 * the whole sheet from its height, moves and offsets, so a change to one animation can resize
 * every frame.
 */
#include <cmath>
#include <stdexcept>

#include "visual/Characters.h"

namespace assetgen::visual {

namespace {

using A = CharacterAnimation;

// The key serves for lookup and is also the output name below the images folder, hence the folder
// in some keys. A scale above 1 switches drawing to pixel art, without antialiasing and with a
// one-pixel outline, and divides the offsets; width and height are already in sheet pixels.
CharacterSheet sheetOf(const std::string& key, FrameListFormat format, double width, double height,
                       int scale = 1) {
    CharacterSheet sheet;
    sheet.key = key;
    sheet.format = format;
    sheet.figureWidth = width;
    sheet.figureHeight = height;
    sheet.pixelScale = scale;
    return sheet;
}

// Each row gives the name prefix, frame count, x and y offset, move and number of distinct poses.
// The feet are drawn shifted by the offset, to cancel the shift the game makes the other way. In
// the BOYFRIEND sheet the smallest x is -38, so idle at -5 stands 33 pixels right of the base and
// the up note at -29 stands 9; moved back by 5 and 29, both land on 38. The 0 that ends a note
// prefix keeps it from also matching the miss names.
std::vector<A> playerAnimations() {
    return {
        {"BF idle dance", 12, -5, 0, Move::Idle, 5},
        {"BF NOTE UP0", 4, -29, 27, Move::SingUp, 2},
        {"BF NOTE LEFT0", 4, 12, -6, Move::SingLeft, 2},
        {"BF NOTE RIGHT0", 4, -38, -7, Move::SingRight, 2},
        {"BF NOTE DOWN0", 4, -10, -50, Move::SingDown, 2},
        {"BF NOTE UP MISS", 4, -29, 27, Move::MissUp, 2},
        {"BF NOTE LEFT MISS", 4, 12, 24, Move::MissLeft, 2},
        {"BF NOTE RIGHT MISS", 4, -30, 21, Move::MissRight, 2},
        {"BF NOTE DOWN MISS", 4, -11, -19, Move::MissDown, 2},
    };
}

// Shared by all the sheets of this figure, pixel ones included, so an edit here reaches each of
// them unless the sheet overrides it.
FigureStyle playerStyle() {
    FigureStyle s;
    s.main = rgb(0x51D8FB);
    s.hair = rgb(0x2A3B8F);
    s.accent = rgb(0xE94F64);
    s.trousers = rgb(0x2B4A8C);
    s.headwear = Headwear::Cap;
    s.hairdo = Hairdo::Short;
    s.headScale = 1.12;
    s.facing = -1;
    return s;
}

CharacterSheet boyfriend() {
    CharacterSheet c = sheetOf("BOYFRIEND", FrameListFormat::Sparrow, 360, 380);
    c.style = playerStyle();
    c.animations = playerAnimations();
    c.animations.push_back({"BF HEY", 8, 7, 4, Move::Hey, 2});
    // The lying moves widen the whole sheet: innerWidth then allows at least 1.3 * 380 = 494
    // pixels, against 360 + 114 = 474 from the standing figure's size.
    c.animations.push_back({"BF dies", 30, 37, 11, Move::Dies, 7});
    c.animations.push_back({"BF Dead Loop", 12, 37, 5, Move::DeadLoop, 3});
    c.animations.push_back({"BF Dead confirm", 24, 37, 69, Move::DeadConfirm, 4});
    c.animations.push_back({"hit", 4, -1, 10, Move::Hit, 2});
    c.animations.push_back({"BF idle shaking", 4, -4, 0, Move::Scared, 2});
    return c;
}

CharacterSheet boyfriendInCar() {
    CharacterSheet c = sheetOf("bfCar", FrameListFormat::Sparrow, 360, 380);
    c.style = playerStyle();
    c.style.scarf = true;
    // Any wind above zero makes the pose flutter from drawing to drawing, and sets the least hair
    // blow for all moves.
    c.wind = 0.5;
    c.animations = playerAnimations();
    c.animations.push_back({"hit", 4, -1, 10, Move::Hit, 2});
    return c;
}

CharacterSheet boyfriendInWinter() {
    CharacterSheet c = sheetOf("christmas/bfChristmas", FrameListFormat::Sparrow, 360, 380);
    c.style = playerStyle();
    c.style.headwear = Headwear::Beanie;
    c.style.accent = rgb(0xD8283C);
    c.style.winterCoat = true;
    c.style.main = rgb(0x3FB8E0);
    c.animations = playerAnimations();
    c.animations.push_back({"BF HEY", 8, 7, 4, Move::Hey, 2});
    return c;
}

FigureStyle pixelPlayerStyle() {
    FigureStyle s = playerStyle();
    s.main = rgb(0x9FE6FF);
    s.outline = 0.02;
    s.headScale = 1.3;
    return s;
}

CharacterSheet pixelBoyfriend() {
    CharacterSheet c = sheetOf("weeb/bfPixel", FrameListFormat::Sparrow, 40, 45, 6);
    c.style = pixelPlayerStyle();
    c.animations = {
        {"BF IDLE", 12, 0, 0, Move::Idle, 4},         {"BF UP NOTE", 4, 0, 0, Move::SingUp, 2},
        {"BF LEFT NOTE", 4, 0, 0, Move::SingLeft, 2}, {"BF RIGHT NOTE", 4, 0, 0, Move::SingRight, 2},
        {"BF DOWN NOTE", 4, 0, 0, Move::SingDown, 2}, {"BF UP MISS", 4, 0, 0, Move::MissUp, 2},
        {"BF LEFT MISS", 4, 0, 0, Move::MissLeft, 2}, {"BF RIGHT MISS", 4, 0, 0, Move::MissRight, 2},
        {"BF DOWN MISS", 4, 0, 0, Move::MissDown, 2},
    };
    return c;
}

CharacterSheet pixelBoyfriendDying() {
    CharacterSheet c = sheetOf("weeb/bfPixelsDEAD", FrameListFormat::Sparrow, 45, 50, 6);
    c.style = pixelPlayerStyle();
    // Offsets are in game pixels, so -37 becomes about -6 here at scale 6. The trailing 1 on the
    // loop is its variant: together with DeadLoop it draws a heart on even poses, 0 and 2 of the
    // four.
    c.animations = {
        {"BF Dies pixel", 30, 0, 0, Move::Dies, 6},
        {"Retry Loop", 12, -37, 0, Move::DeadLoop, 4, 1},
        {"RETRY CONFIRM", 24, -37, 0, Move::DeadConfirm, 4},
    };
    return c;
}

CharacterSheet daddy() {
    CharacterSheet c = sheetOf("DADDY_DEAREST", FrameListFormat::Sparrow, 420, 720);
    c.style.main = rgb(0xC885E5);
    c.style.skin = rgb(0xF1DCF6);
    c.style.hair = rgb(0x1C1426);
    c.style.trousers = rgb(0x4A2C63);
    c.style.hairdo = Hairdo::Slick;
    c.style.bodyWidth = 1.1;
    c.style.headScale = 0.95;
    c.style.armLength = 1.25;
    c.style.longerLegs = 0.45;
    c.style.longerBody = 0.15;
    c.style.facing = 1;
    // Every animation loops, so the poses come back to where they started.
    c.animations = {
        {"Dad idle dance", 12, 0, 0, Move::Idle, 4},
        {"Dad Sing Note UP", 4, -6, 50, Move::SingUp, 2},
        {"Dad Sing Note RIGHT", 4, 0, 27, Move::SingRight, 2},
        {"Dad Sing Note DOWN", 4, 0, -30, Move::SingDown, 2},
        {"Dad Sing Note LEFT", 4, -10, 10, Move::SingLeft, 2},
    };
    return c;
}

FigureStyle companionStyle() {
    FigureStyle s;
    s.main = rgb(0xCA1F6F);
    s.hair = rgb(0x7A1434);
    s.accent = rgb(0xFF8FC0);
    s.trousers = rgb(0x8E1450);
    s.hairdo = Hairdo::Long;
    s.headwear = Headwear::Bow;
    s.sitting = true;
    s.headScale = 1.05;
    return s;
}

// A SwayDance of exactly 31 frames takes a path of its own, addSwayDance: each sway of 15 frames
// gets four drawings and frame 30 one, nine in all. The x offset of 45 against a lowest of -2 adds
// 47 pixels to the width of every frame.
std::vector<A> companionAnimations() {
    return {
        {"GF Cheer", 12, 0, 0, Move::Cheer, 3},
        {"GF left note", 4, 0, -19, Move::SingLeft, 2},
        {"GF Right Note", 4, 0, -20, Move::SingRight, 2},
        {"GF Up Note", 4, 0, 4, Move::SingUp, 2},
        {"GF Down Note", 4, 0, -20, Move::SingDown, 2},
        {"gf sad", 13, -2, -2, Move::Sad, 3},
        {"GF Dancing Beat", 31, 0, -9, Move::SwayDance, 9},
        {"GF Dancing Beat Hair blowing", 4, 45, -8, Move::HairBlow, 2},
        {"GF Dancing Beat Hair Landing", 12, 0, -9, Move::HairFall, 3},
        {"GF FEAR", 4, -2, -17, Move::Scared, 2},
    };
}

CharacterSheet companion(const std::string& key, bool winter) {
    CharacterSheet c = sheetOf(key, FrameListFormat::Sparrow, 440, 540);
    // drawCast shares the 540 pixels out: a box 0.36 of them high, about 194, and a figure of
    // 0.78, about 421, whose foot point is 92 pixels below the box's top edge.
    c.cast = Cast::OnLoudspeaker;
    c.style = companionStyle();
    if (winter) {
        c.style.winterCoat = true;
        c.style.headwear = Headwear::Beanie;
        c.style.accent = rgb(0xD8283C);
    }
    c.animations = companionAnimations();
    return c;
}

CharacterSheet ridingCompanion(const std::string& key) {
    CharacterSheet c = sheetOf(key, FrameListFormat::Sparrow, 440, 540);
    c.cast = Cast::Riding;
    c.wind = 0.6;
    c.style = companionStyle();
    c.animations = {{"GF Dancing Beat Hair blowing CAR", 31, 0, 0, Move::SwayDance, 9}};
    return c;
}

// On the far limo with its dancers, moved and shrunk there by the game; the roof hides her from the hips
// down.
CharacterSheet companionOnLimo() {
    CharacterSheet c = ridingCompanion("gfLimo");
    c.figureHeight = 420;
    // After the car come x, y, scale, the feet's depth below the roof and the depth of roof drawn.
    // A depth of 90 means she sits inside, so the roof is painted over her, and the frame keeps
    // (150 - 90) / 0.9 + 2, about 69 pixels, under her feet.
    c.ride = LimoRide{LimoCar::Background, 480, 210, 0.9, 90, 150};
    return c;
}

CharacterSheet pixelCompanion() {
    CharacterSheet c = sheetOf("weeb/gfPixel", FrameListFormat::Sparrow, 55, 60, 6);
    c.cast = Cast::OnLoudspeaker;
    c.style = companionStyle();
    c.style.outline = 0.02;
    c.style.headScale = 1.25;
    c.animations = {{"GF IDLE", 31, 0, 0, Move::SwayDance, 9}};
    return c;
}

// Used by mother and as the partner in parents, so a change here can show in both.
FigureStyle motherStyle(bool coat) {
    FigureStyle s;
    s.main = rgb(0xEC7AAC);
    s.hair = rgb(0x3A1F45);
    s.accent = rgb(0xFFFFFF);
    s.trousers = rgb(0x5A2548);
    s.hairdo = Hairdo::Long;
    s.facing = 1;
    s.headScale = 0.95;
    s.armLength = 1.2;
    s.longerLegs = 0.45;
    s.longerBody = 0.1;
    s.winterCoat = coat;
    return s;
}

CharacterSheet mother(const std::string& key, bool onCar) {
    CharacterSheet c = sheetOf(key, FrameListFormat::Sparrow, 420, 720);
    c.style = motherStyle(false);
    if (onCar) {
        // Standing on the near limo's roof, where the game puts her, in a long coat the wind blows back.
        // Her frame starts at the game's fixed place, so she is only as tall as leaves her feet on the roof.
        c.figureHeight = 410;
        c.style.longerLegs = 0.15;
        c.style.longerBody = 0.05;
        c.style.headScale = 1.0;
        c.style.longCoat = true;
        c.wind = 0.7;
        // With the feet 0 below the roof she stands on it, so the roof is painted first and
        // placeOnRoof throws if the poses need the feet lower than the roof. The down pose asks
        // for most: 0.86 * 410 + 160, about 513 pixels above the feet. Raising the height or
        // changing that offset can trip the check.
        c.ride = LimoRide{LimoCar::Near, 100, 100, 1, 0, 60};
    }
    // The prefix with "Left" in it second is the right-hand pose.
    c.animations = {
        {"Mom Idle", 12, 0, 0, Move::Idle, 4},
        {"Mom Up Pose", 4, 14, 71, Move::SingUp, 2},
        {"MOM DOWN POSE", 4, 20, -160, Move::SingDown, 2},
        {"Mom Left Pose", 4, 250, -23, Move::SingLeft, 2},
        {"Mom Pose Left", 4, 10, -60, Move::SingRight, 2},
    };
    return c;
}

CharacterSheet monster(const std::string& key, bool winter) {
    CharacterSheet c = sheetOf(key, FrameListFormat::Sparrow, 440, 720);
    c.style.main = winter ? rgb(0x2E6A48) : rgb(0xE8F07A);
    c.style.skin = rgb(0xF5FF8A);
    c.style.trousers = rgb(0x3B3A2A);
    c.style.hairdo = Hairdo::Bald;
    c.style.headwear = winter ? Headwear::Beanie : Headwear::Horns;
    c.style.accent = rgb(0xC8283C);
    c.style.body = Body::Monster;
    c.style.armLength = 1.5;
    c.style.bodyWidth = 1.15;
    c.style.headScale = 1.05;
    c.style.longerLegs = 0.35;
    c.style.longerBody = 0.2;
    c.style.facing = 1;
    c.style.winterCoat = winter;
    if (winter) {
        c.animations = {
            {"monster idle", 12, 0, 0, Move::Idle, 4},
            {"monster up note", 4, -20, 50, Move::SingUp, 2},
            {"monster down", 4, -40, -94, Move::SingDown, 2},
            {"Monster left note", 4, -30, 0, Move::SingLeft, 2},
            {"Monster Right note", 4, -51, 0, Move::SingRight, 2},
        };
    } else {
        // Here the left prefix plays SingRight and the right one SingLeft, the reverse of the
        // winter list. Offsets go with the move: SingRight has -51 in both.
        c.animations = {
            {"monster idle", 12, 0, 0, Move::Idle, 4},
            {"monster up note", 4, -20, 50, Move::SingUp, 2},
            {"monster down", 4, -30, -40, Move::SingDown, 2},
            {"Monster left note", 4, -51, 0, Move::SingRight, 2},
            {"Monster Right note", 4, -30, 0, Move::SingLeft, 2},
        };
    }
    return c;
}

CharacterSheet parents() {
    CharacterSheet c = sheetOf("christmas/mom_dad_christmas_assets", FrameListFormat::Sparrow, 700, 560);
    // A pair is two figures in each frame, this style on the left and partner on the right, each
    // 0.24 * 700 = 168 pixels from the middle. The last number of a row picks who moves: 0 keeps
    // the partner still, 1 keeps the first figure still, and 2 lets both move.
    c.cast = Cast::Pair;
    c.style.main = rgb(0xF2F2F6);
    c.style.skin = rgb(0xF1DCF6);
    c.style.hair = rgb(0x1C1426);
    c.style.accent = rgb(0xD8283C);
    c.style.trousers = rgb(0x4A2C63);
    c.style.hairdo = Hairdo::Slick;
    c.style.headwear = Headwear::Beanie;
    c.style.winterCoat = true;
    c.style.bodyWidth = 1.15;
    c.style.headScale = 0.95;
    c.style.armLength = 1.2;
    c.style.longerLegs = 0.35;
    c.style.longerBody = 0.1;
    c.style.facing = 1;
    c.partner = motherStyle(true);
    c.partner.accent = rgb(0xFFFFFF);
    c.animations = {
        {"Parent Christmas Idle", 12, 0, 0, Move::Idle, 4, 2},
        {"Parent Up Note Dad", 4, -47, 24, Move::SingUp, 2, 0},
        {"Parent Down Note Dad", 4, -31, -29, Move::SingDown, 2, 0},
        {"Parent Left Note Dad", 4, -30, 16, Move::SingLeft, 2, 0},
        {"Parent Right Note Dad", 4, -1, -23, Move::SingRight, 2, 0},
        {"Parent Up Note Mom", 4, -47, 24, Move::SingUp, 2, 1},
        {"Parent Down Note Mom", 4, -30, -27, Move::SingDown, 2, 1},
        {"Parent Left Note Mom", 4, -30, 15, Move::SingLeft, 2, 1},
        {"Parent Right Note Mom", 4, -1, -24, Move::SingRight, 2, 1},
    };
    return c;
}

CharacterSheet pico() {
    CharacterSheet c = sheetOf("Pico_QZV_assetss", FrameListFormat::Sparrow, 400, 420);
    // The game flips this sheet, so x offsets change sign before use. The down miss at 210 becomes
    // -210 and the left note at -68 becomes 68, which makes the frames 278 pixels wider than the
    // figure alone needs.
    c.mirrored = true;
    c.style.main = rgb(0xCEEC75);
    c.style.hair = rgb(0xD2691E);
    c.style.trousers = rgb(0x3C4A2A);
    c.style.hairdo = Hairdo::Spiky;
    c.style.longerLegs = 0.1;
    c.style.facing = -1;  // drawn facing left; the game mirrors it
    // Offsets of the animation each prefix plays as the opponent; the sheet is drawn in the words' direction.
    c.animations = {
        {"Pico Idle Dance", 12, 0, 0, Move::Idle, 4},
        {"pico Up note0", 4, -29, 27, Move::SingUp, 2},
        {"Pico Down Note0", 4, 200, -70, Move::SingDown, 2},
        {"Pico NOTE LEFT0", 4, -68, -7, Move::SingLeft, 2},
        {"Pico Note Right0", 4, 65, 9, Move::SingRight, 2},
        {"Pico NOTE LEFT miss", 4, -60, 41, Move::MissLeft, 2},
        {"Pico Note Right Miss", 4, 62, 64, Move::MissRight, 2},
        {"pico Up note miss", 4, -19, 67, Move::MissUp, 2},
        {"Pico Down Note MISS", 4, 210, -28, Move::MissDown, 2},
    };
    return c;
}

CharacterSheet senpai() {
    // withVariant compares this exact key before it makes variant 1 angry, so renaming it here
    // alone would leave both sets of animations with the same face.
    CharacterSheet c = sheetOf("weeb/senpai", FrameListFormat::Sparrow, 55, 65, 6);
    c.style.main = rgb(0xFFAA6F);
    c.style.hair = rgb(0xF5C542);
    c.style.trousers = rgb(0x3A3A5A);
    c.style.hairdo = Hairdo::Short;
    c.style.facing = 1;
    c.style.outline = 0.02;
    c.style.headScale = 1.2;
    c.style.longerLegs = 0.12;
    c.animations = {
        {"Senpai Idle", 12, 0, 0, Move::Idle, 3},
        {"SENPAI UP NOTE", 4, 5, 37, Move::SingUp, 2},
        {"SENPAI LEFT NOTE", 4, 40, 0, Move::SingLeft, 2},
        {"SENPAI RIGHT NOTE", 4, 0, 0, Move::SingRight, 2},
        {"SENPAI DOWN NOTE", 4, 14, 0, Move::SingDown, 2},
        {"Angry Senpai Idle", 12, 0, 0, Move::Idle, 3, 1},
        {"Angry Senpai UP NOTE", 4, 5, 37, Move::SingUp, 2, 1},
        {"Angry Senpai LEFT NOTE", 4, 40, 0, Move::SingLeft, 2, 1},
        {"Angry Senpai RIGHT NOTE", 4, 0, 0, Move::SingRight, 2, 1},
        {"Angry Senpai DOWN NOTE", 4, 14, 0, Move::SingDown, 2, 1},
    };
    return c;
}

CharacterSheet spirit() {
    CharacterSheet c = sheetOf("weeb/spirit", FrameListFormat::Packer, 60, 70, 6);
    c.style.main = rgb(0xFF5D87);
    c.style.body = Body::Ghost;
    c.style.hairdo = Hairdo::Bald;
    c.style.headwear = Headwear::Horns;
    c.style.facing = 1;
    c.style.outline = 0.02;
    c.style.headScale = 1.2;
    // The down note's offsets lie far from the others: from -220 to 170 is 390 game pixels, which
    // at scale 6 adds about 65 to the width of every frame.
    c.animations = {
        {"idle spirit_", 12, -220, -280, Move::Float, 4}, {"up_", 4, -220, -240, Move::SingUp, 2},
        {"right_", 4, -220, -280, Move::SingRight, 2},    {"left_", 4, -200, -280, Move::SingLeft, 2},
        {"spirit down_", 4, 170, 110, Move::SingDown, 2},
    };
    return c;
}

CharacterSheet spookyKids() {
    CharacterSheet c = sheetOf("spooky_kids_assets", FrameListFormat::Sparrow, 520, 460);
    c.cast = Cast::Kids;
    c.style.main = rgb(0xF9A326);
    c.style.body = Body::Pumpkin;
    c.style.trousers = rgb(0x4A3020);
    c.style.facing = 1;
    c.style.headScale = 1.25;
    // Copied at this point so the partner takes trousers, facing and head size from the first
    // figure. Style fields set after this line don't reach it.
    c.partner = c.style;
    c.partner.body = Body::SheetGhost;
    c.partner.main = rgb(0xE08A1A);
    c.animations = {
        {"spooky UP NOTE", 4, -20, 26, Move::SingUp, 2},
        {"spooky DOWN note", 4, -50, -130, Move::SingDown, 2},
        {"note sing left", 4, 130, -10, Move::SingLeft, 2},
        {"spooky sing right", 4, -130, -14, Move::SingRight, 2},
        {"spooky dance idle", 15, 0, 0, Move::StepDance, 6},
    };
    return c;
}

}  // namespace

const std::vector<CharacterSheet>& characterSheets() {
    // Built on the first call and kept until the program ends, so references to it stay valid. A
    // new builder has no effect until it is listed here, and its key must be unique because lookup
    // takes the first match.
    static const std::vector<CharacterSheet> sheets = {
        boyfriend(),
        boyfriendInCar(),
        boyfriendInWinter(),
        pixelBoyfriend(),
        pixelBoyfriendDying(),
        daddy(),
        companion("GF_assets", false),
        companion("christmas/gfChristmas", true),
        ridingCompanion("gfCar"),
        companionOnLimo(),
        pixelCompanion(),
        mother("Mom_Assets", false),
        mother("momCar", true),
        monster("Monster_Assets", false),
        monster("christmas/monsterChristmas", true),
        parents(),
        pico(),
        senpai(),
        spirit(),
        spookyKids(),
    };
    return sheets;
}

// Takes the full key, folder included, and treats an unknown one as a programming error.
const CharacterSheet& characterSheet(const std::string& key) {
    for (const auto& sheet : characterSheets())
        if (sheet.key == key) return sheet;
    throw std::logic_error("no character sheet " + key);
}

}  // namespace assetgen::visual
