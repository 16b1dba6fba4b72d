// The twenty character sheets: who each character is, its animations, and how its frames are laid out.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "visual/Figure.h"
#include "visual/Poses.h"
#include "visual/Sheet.h"
#include "visual/Stages.h"

namespace assetgen::visual {

struct CharacterAnimation {
    std::string prefix;
    int frames;
    double offsetX, offsetY;  // the game's offset for the animation that plays this prefix
    Move move;
    int poses;        // distinct drawings spread over the frames
    int variant = 0;  // 0/1: which of a pair sings (2: both); the angry set; the blinking heart
};

enum class Cast { Solo, OnLoudspeaker, Riding, Pair, Kids };

// A limo roof the character rides on. With the character's place on the limo stage the sheet draws the
// stretch of roof under it right where the stage's own car is, so the two line up in play.
struct LimoRide {
    LimoCar car;
    double x, y, scale;    // where the game puts the character on that stage, and its size there
    double feetBelowRoof;  // world pixels: 0 stands on the roof; more sits inside, the roof in front
    double roofDepth;      // world pixels below the roof's top where the drawn stretch fades out
};

struct CharacterSheet {
    std::string key;  // under images/
    FrameListFormat format = FrameListFormat::Sparrow;
    double figureWidth = 0, figureHeight = 0;  // raw pixels
    int pixelScale = 1;                        // 6 for pixel art, which the game enlarges
    bool mirrored = false;                     // the game flips this sheet
    Cast cast = Cast::Solo;
    double wind = 0;  // hair, scarf and coat blown back, 0 .. 1
    std::optional<LimoRide> ride;
    FigureStyle style;
    FigureStyle partner;  // the second figure of a pair or of the kids
    std::vector<CharacterAnimation> animations;
};

const std::vector<CharacterSheet>& characterSheets();
const CharacterSheet& characterSheet(const std::string& key);

struct FrameLayout {
    int width, height;
    double minOffsetX;  // raw pixels, after mirroring
    double feetY;       // where the feet stand in a frame of an animation whose offset is 0
};
FrameLayout frameLayoutOf(const CharacterSheet& sheet);

// Draws every animation of one sheet and writes it into the default library's images folder.
void writeCharacterSheet(const std::filesystem::path& gameDir, const CharacterSheet& sheet);
// One pose of a character cast, feet centred at (footX, footY); used by the menus too.
void drawCast(cairo_t* cr, const CharacterSheet& sheet, const Pose& pose, int variant, double footX,
              double footY, double scale = 1.0);

}  // namespace assetgen::visual
