// The twenty character sheets: who each character is, its animations, and how its frames are laid out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "visual/Figure.h"
#include "visual/Poses.h"
#include "visual/Sheet.h"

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

struct CharacterSheet {
    std::string key;  // under images/
    FrameListFormat format = FrameListFormat::Sparrow;
    double figureWidth = 0, figureHeight = 0;  // raw pixels
    int pixelScale = 1;                        // 6 for pixel art, which the game enlarges
    bool mirrored = false;                     // the game flips this sheet
    Cast cast = Cast::Solo;
    double wind = 0;  // hair, scarf and coat blown back, 0 .. 1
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
