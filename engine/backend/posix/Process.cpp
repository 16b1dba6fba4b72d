/*
 * Writes to the standard streams through their descriptors, finds the program's folder through
 * /proc and answers questions about the session and its loaded libraries.
 */
#include "backend/Process.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include "backend/posix/FileDescriptor.h"

// Hybrid-graphics drivers read these to run the game on the discrete GPU.
extern "C" {
__attribute__((visibility("default"))) std::uint32_t NvOptimusEnablement = 1;
__attribute__((visibility("default"))) std::uint32_t AmdPowerXpressRequestHighPerformance = 1;
}

namespace backend {

void prepareProcess() {}

bool writeStandardOutput(std::string_view text) {
    return writeAll(STDOUT_FILENO, text);
}

bool writeStandardError(std::string_view text) {
    return writeAll(STDERR_FILENO, text);
}

std::filesystem::path programFolder() {
    std::error_code failed;
    // The link names the running executable whatever the working directory is; if it cannot be
    // read, the result is an empty path.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    return failed ? std::filesystem::path() : program.parent_path();
}

bool desktopSessionPresent() {
    // A variable that is set but empty counts as absent.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value) return true;
    return false;
}

void keepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // The main program is listed with an empty name and is skipped. RTLD_NOLOAD loads
            // nothing new; it lets RTLD_NODELETE be added to a library already in memory, which
            // then stays mapped after dlclose.
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace backend
