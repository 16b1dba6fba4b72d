// The title screen, the menus and the joke pause screen.
#pragma once

#include <filesystem>

namespace assetgen::visual {

void writeTitlePictures(const std::filesystem::path& gameDir);
void writeMenuBackdrops(const std::filesystem::path& gameDir);
void writeMainMenuItems(const std::filesystem::path& gameDir);
void writeStoryMenuPictures(const std::filesystem::path& gameDir);
void writeStoryMenuCharacters(const std::filesystem::path& gameDir);
void writeJokePausePictures(const std::filesystem::path& gameDir);
// The badge, and the mod folder's copy of it with "MOD" stamped across.
void writeBadges(const std::filesystem::path& gameDir);

}  // namespace assetgen::visual
