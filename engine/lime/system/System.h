// The process as the platform sees it: its command line, the window options given there, and its exit.
#pragma once

#include <string>
#include <vector>

#include "dynamic/Dynamic.h"

namespace lime::system {

class System {
public:
    // The command line after the program's name (the process entry hands it over).
    static void setArguments(std::vector<std::string> arguments);
    static const std::vector<std::string>& arguments();

    // Applies the "--window-<name>=<value>" options of the command line to a window record and its
    // "context" record: width, height, x, y, fullscreen, maximized, minimized, borderless, resizable,
    // hidden, alwaysOnTop, allowHighDPI, title (any text), and the context's vsync and antialiasing.
    // Values are read strictly (whole numbers; "true" or "false"); an unknown option, a value that does not
    // read, a width or height of 0 or less, or antialiasing below 0 is ignored with a log line.
    static void parseArguments(const haxe::Dynamic& windowAttributes);

    // Ends the process with `code` at once: the loop has already written what must be kept, and the
    // background threads must not hold it up.
    [[noreturn]] static void exit(int code);
};

}  // namespace lime::system
