// Writes a document the player chose a path for, so a failed write never leaves a half-written file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace openfl::net {

class DocumentFile {
public:
    // Writes the bytes as given into a new file beside the target, then puts it in the target's place
    // (the target of a link keeps the link). Returns why it failed, or nothing when written.
    static std::optional<std::string> write(const std::filesystem::path& path, const std::string& text);
};

}  // namespace openfl::net
