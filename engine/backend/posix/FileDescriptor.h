// Writing to an open file descriptor: every byte, through calls the kernel interrupted; and making a
// rename into a folder last past a power cut.
#pragma once

#include <filesystem>
#include <string_view>

namespace backend {

// Writes all of `bytes`; false when the descriptor refuses them (errno tells why).
bool writeAll(int descriptor, std::string_view bytes);

// Flushes the folder's entries to disk, so a file renamed into it is there after a crash. Best effort.
void syncFolder(const std::filesystem::path& folder);

}  // namespace backend
