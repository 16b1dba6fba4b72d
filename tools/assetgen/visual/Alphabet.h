// The bitmap font's glyph atlas, rasterised from real fonts: bold letters, plain letters, digits and symbols.
#pragma once

#include <filesystem>

namespace assetgen::visual {

void writeAlphabet(const std::filesystem::path& gameDir);

}  // namespace assetgen::visual
