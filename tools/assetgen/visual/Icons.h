// The health-icon grid: normal, losing and winning faces of every character, 150-pixel cells.
#pragma once

#include <filesystem>

namespace assetgen::visual {

void writeIconGrid(const std::filesystem::path& gameDir);

}  // namespace assetgen::visual
