// The process as the OS starts it: its standard streams, its desktop, and the libraries it keeps loaded.
#pragma once

#include <filesystem>
#include <string_view>

namespace backend {

// Run first thing at start: ties the standard streams to a console where the OS needs that done.
void prepareProcess();

// Writes all of `text` to standard output or standard error; false when the stream refuses it.
bool writeStandardOutput(std::string_view text);
bool writeStandardError(std::string_view text);

// The folder the program's own file is in; empty when the OS will not say.
std::filesystem::path programFolder();

// Whether a desktop session the process could open windows on is there at all.
bool desktopSessionPresent();

// The GL driver libraries stay loaded once used: unloading them at every closed window costs the next one
// a full reload, and leaves what the driver keeps for its whole life unreachable (a leak report).
void keepLoadedLibraries();

}  // namespace backend
