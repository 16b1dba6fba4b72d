// The log: one "file:line: message" line per call on standard output, safe from any thread.
#pragma once

#include <string>
#include <string_view>

namespace haxe {

class Log {
public:
    // Writes "<base name of file>:<line>: <message>\n" in one write under a lock.
    static void trace(std::string_view file, int line, std::string_view message);

    // Text from outside (replies, peer messages, file contents) before it reaches the log:
    // control characters (C0, DEL, C1) removed, cut at 256 characters (never inside one); a byte that
    // starts no UTF-8 character becomes "?".
    static std::string sanitize(std::string_view outsideText);
};

}  // namespace haxe

// TRACE("text") logs with the caller's file and line.
#define TRACE(message) ::haxe::Log::trace(__FILE__, __LINE__, (message))
