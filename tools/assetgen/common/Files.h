// Writing the generator's output files: parent folders made on demand, bytes exactly as given.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

void writeTextFile(const std::filesystem::path& file, std::string_view text);
void writeBinaryFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
void copyFileExactly(const std::filesystem::path& from, const std::filesystem::path& to);
std::string readTextFile(const std::filesystem::path& file);

// Folder of a library inside the game folder: "default" is assets/, any other L is assets/L/.
std::filesystem::path libraryFolder(const std::filesystem::path& gameDir, std::string_view library);
// The images/ folder of a library.
std::filesystem::path imagesFolder(const std::filesystem::path& gameDir, std::string_view library);

}  // namespace assetgen
