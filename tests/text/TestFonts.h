// Font files the text tests open directly: the build's own copies in the game folder.
#pragma once

#include <filesystem>
#include <memory>

#include "openfl/text/FontFace.h"

namespace testfonts {

// DejaVu Sans, the game's stand-in for its small sans font.
inline const std::filesystem::path sans =
    std::filesystem::path(CORVANTA_GAME_DIR) / "assets/fonts/nokiafc22.ttf";

inline std::shared_ptr<openfl::text::FontFace> openSans() {
    return openfl::text::FontFace::open(sans);
}

}  // namespace testfonts
