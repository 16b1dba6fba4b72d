// Files as the OS keeps them: written whole and atomically, moved aside, and the user's data folder.
#pragma once

#include <cstddef>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace backend {

// Length of the random tail a temporary file's name ends with.
constexpr std::size_t kTemporaryTailLength = 6;

// Writes `bytes` to a new file named `temporaryPrefix` plus kTemporaryTailLength letters and digits,
// flushes it to the disk and moves it over `target`, then flushes the folder's entries. Whatever fails,
// the temporary is gone afterwards. With keepPermissions, a file replaced keeps its permissions.
std::error_code replaceFileAtomically(const std::filesystem::path& target,
                                      const std::filesystem::path& temporaryPrefix, std::string_view bytes,
                                      bool keepPermissions);

enum class MoveAside { Moved, NameTaken, Failed };

// Moves a file to a new name, never replacing a file already there.
MoveAside moveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// The folder the OS keeps the user's application data in; empty when the environment names none.
std::filesystem::path userDataFolder();

// The local calendar time of a moment.
std::tm localTime(std::time_t moment);

}  // namespace backend
