// The generator's audio set: every chart, song track, sound and music file of the game folder.
#pragma once

#include <filesystem>

#include "common/ThreadPool.h"

namespace assetgen::audio {

// Queues every audio file and chart on the pool; the caller waits on the pool.
void generateAll(const std::filesystem::path& gameDir, assetgen::ThreadPool& pool);

}  // namespace assetgen::audio
