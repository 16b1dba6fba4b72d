// Font files the text tests use: the Debian DejaVu fonts that scripts/setup installs.
#pragma once

#include <filesystem>
#include <memory>

#include "openfl/text/FontFace.h"

namespace testfonts {

inline const std::filesystem::path sans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline const std::filesystem::path monoBold = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";

inline std::shared_ptr<openfl::text::FontFace> openSans() {
    return openfl::text::FontFace::open(sans);
}

}  // namespace testfonts
