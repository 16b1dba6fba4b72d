// The event of a failed file or network operation, with a line saying what went wrong.
#pragma once

#include <string>

#include "openfl/events/Event.h"

namespace openfl::events {

struct IOErrorEvent : Event {
    static constexpr const char* IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string text) : Event(IO_ERROR), text(std::move(text)) {}
    std::string text;
};

}  // namespace openfl::events
