// Every picture, frame list and font of the game folder.
#pragma once

#include <filesystem>

#include "common/ThreadPool.h"

namespace assetgen::visual {

// Queues the pictures on the pool; the caller waits for it.
void generateVisualSet(const std::filesystem::path& gameDir, ThreadPool& pool);

}  // namespace assetgen::visual
