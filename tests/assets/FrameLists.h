// Reading the generated frame lists back, for the inventory checks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ListedFrame {
    std::string name;
    int x, y, width, height;
};

std::vector<ListedFrame> readSparrowFrames(const std::filesystem::path& xml);
std::vector<ListedFrame> readPackerFrames(const std::filesystem::path& txt);
// True when name is prefix followed by digits only.
bool isNumberedFrameOf(const std::string& name, const std::string& prefix);
