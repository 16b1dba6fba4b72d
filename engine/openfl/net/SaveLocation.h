// Where a saved file goes: the plain file name offered and the documents folder the dialog starts in.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace openfl::net {

class SaveLocation {
public:
    // The suggested name without path separators or control characters; "chart.json" when nothing is left.
    static std::string plainFileName(const std::string& suggested);

    // The desktop's documents folder (XDG user dirs), else ~/Documents, else the home folder.
    static std::filesystem::path documentsFolder();
    // Tests point the dialogs at a folder of their own; none restores the desktop's.
    static void setDocumentsFolder(std::optional<std::filesystem::path> folder);

    // What the player typed, as a file: "~/" is the home folder, a relative path lies in `folder`, and an
    // existing folder gets `fileName` inside it.
    static std::filesystem::path resolveTyped(const std::string& typed, const std::filesystem::path& folder,
                                              const std::string& fileName);
};

}  // namespace openfl::net
