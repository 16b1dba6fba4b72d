// Contact sheets: one PNG per sprite sheet, grid and library showing every frame with its name.
#pragma once

#include <filesystem>

#include "common/ThreadPool.h"

namespace assetgen::visual {

void writeContactSheets(const std::filesystem::path& gameDir, const std::filesystem::path& outDir,
                        ThreadPool& pool);

}  // namespace assetgen::visual
