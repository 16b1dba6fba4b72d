// The note and receptor sheets: the smooth atlas and the two pixel grids of the school stages.
#pragma once

#include <filesystem>

#include "visual/Draw.h"

namespace assetgen::visual {

Rgb laneColour(int lane);
void writeNoteAtlas(const std::filesystem::path& gameDir);
void writePixelArrows(const std::filesystem::path& gameDir);
void writePixelHoldEnds(const std::filesystem::path& gameDir);

}  // namespace assetgen::visual
