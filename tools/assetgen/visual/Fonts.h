// The four font files the game registers, copied from Debian's free fonts, and the faces the generator draws
// with.
#pragma once

#include <filesystem>
#include <string>

namespace assetgen::visual {

enum class FontFace { Bold, BoldMono, Regular, Pixel };

// Where the generator reads a face from (the installed Debian font).
std::filesystem::path fontSource(FontFace face);
void copyGameFonts(const std::filesystem::path& gameDir);

}  // namespace assetgen::visual
