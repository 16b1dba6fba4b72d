// Finds the folder the game's files are in at start: the working folder, or the program's own folder.
#pragma once

#include <filesystem>

namespace lime::system {

class GameFolder {
public:
    // The folder that holds "manifest/": `working` when it has one, else `programFolder`. Throws an error
    // naming the folders looked in when neither has it.
    static std::filesystem::path find(const std::filesystem::path& working,
                                      const std::filesystem::path& programFolder);

    // Moves the process into the game folder when it was started elsewhere, with a line in the log.
    static void enter();
};

}  // namespace lime::system
