// What the process entry does with an error that reaches it: say it, show it when it can, exit with -1.
#pragma once

#include <functional>
#include <string>

namespace lime::system {

class EntryPoint {
public:
    // Runs the entry and gives its exit code. An error that escapes it is written to standard error (its
    // text, "null" when it has none), shown in a message box titled "Error" when a display exists and the
    // run is not headless, and gives -1.
    static int run(const std::function<int()>& entry);

    // A desktop session is there to show a window or a message box, and the run is not headless
    // (CORVANTA_HEADLESS, or SDL's offscreen or dummy video driver).
    static bool displayAvailable();

    // Returns once the box is closed; SIGINT or SIGTERM meanwhile end the process.
    static void showErrorBox(const std::string& text);
};

}  // namespace lime::system
