// The desktop's own save dialog, run as zenity or kdialog with an argument vector and watched each frame.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "haxe/Timer.h"
#include "openfl/net/SaveDialog.h"

namespace openfl::net {

class DesktopSaveDialog : public SaveDialog {
public:
    // The program's argument vector for the request, or nothing when neither program is on PATH.
    // KDE sessions prefer kdialog; others zenity.
    static std::optional<std::vector<std::string>> commandFor(const SaveDialogRequest& request);
    // Starts the program; null (and `done` never called) when it cannot be started.
    static std::unique_ptr<SaveDialog> open(const SaveDialogRequest& request, Done done);
    // Runs a given argument vector (argv[0] a path) as the dialog: exit 0 with a path printed is Save,
    // 1 is Cancel, anything else Fail.
    static std::unique_ptr<DesktopSaveDialog> run(const std::vector<std::string>& command, Done done);

    // Ends the program when it is still asking.
    ~DesktopSaveDialog() override;

private:
    DesktopSaveDialog(pid_t child, int output, Done done);
    void poll();
    void readPrinted();
    void finish(int status);

    pid_t child_;
    int output_;
    std::string printed_;
    Done done_;
    std::shared_ptr<haxe::Timer> timer_;
};

// The executable of that name in a folder of PATH.
std::optional<std::filesystem::path> findProgram(const std::string& name);

}  // namespace openfl::net
