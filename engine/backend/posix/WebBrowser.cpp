/*
 * Passes the address to xdg-open as a single argument, with no shell between; true means the
 * program was started, not that a page opened.
 */
#include "backend/WebBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace backend {

bool openWebPage(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = -1;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // Collects the child's exit status so that it does not stay a zombie, without holding up the
    // caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace backend
