// Song play's HUD pictures: health bar, ratings, combo digits and countdown words, smooth and pixel.
#pragma once

#include <filesystem>

#include "common/Png.h"

namespace assetgen::visual {

void writeHudPictures(const std::filesystem::path& gameDir);
void writePixelHudPictures(const std::filesystem::path& gameDir);

// A word in the bold font, centred on a transparent picture; used by menus too.
Image boldWord(const std::string& text, int width, int height, unsigned top, unsigned bottom, double outline);

}  // namespace assetgen::visual
