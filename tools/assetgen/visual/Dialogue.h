// The school songs' dialogue boxes, portraits, pointing hand, ghost face and the opponent's explosion.
#pragma once

#include <filesystem>

namespace assetgen::visual {

void writeDialoguePictures(const std::filesystem::path& gameDir);

}  // namespace assetgen::visual
