// Where the desktop client's presence sockets are looked for.
#pragma once

#include <functional>
#include <string>

namespace presence {

constexpr int kEndpointCount = 10;

using EnvironmentLookup = std::function<const char*(const char* name)>;

// The first non-empty of $XDG_RUNTIME_DIR, $TMPDIR, $TMP, $TEMP, else /tmp; no trailing slash.
std::string presenceSocketFolder(const EnvironmentLookup& lookup);
// The folder the client looks in: that one, or the OS's own place for such endpoints.
std::string presenceSocketFolder();

// "<folder>/discord-ipc-<index>".
std::string presenceEndpoint(const std::string& folder, int index);

}  // namespace presence
