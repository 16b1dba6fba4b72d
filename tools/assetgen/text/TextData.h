// The game's plain text data: intro lines, song and character lists, the school dialogues, the mod folder.
#pragma once

#include <filesystem>

namespace assetgen::text {

void writeTextData(const std::filesystem::path& gameDir);
void writeIntroModText(const std::filesystem::path& gameDir);

}  // namespace assetgen::text
