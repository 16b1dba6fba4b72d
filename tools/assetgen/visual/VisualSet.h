// Every picture, frame list and font of the game folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/ThreadPool.h"

namespace assetgen::visual {

// One independent piece of the set: writes its files and nothing else.
struct VisualJob {
    std::string name;
    std::function<void(const std::filesystem::path& gameDir)> write;
};

const std::vector<VisualJob>& visualJobs();

// Copies the fonts, then queues the pictures on the pool; the caller waits for it.
void generateVisualSet(const std::filesystem::path& gameDir, ThreadPool& pool);

}  // namespace assetgen::visual
