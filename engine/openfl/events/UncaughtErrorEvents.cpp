/*
 * Offers an error to the root's listeners, then reports and rethrows it unless one of them
 * prevented that.
 */
#include "openfl/events/UncaughtErrorEvents.h"

#include <cstdio>

#include "haxe/Exception.h"

namespace openfl::events {

UncaughtErrorEvents& UncaughtErrorEvents::root() {
    static UncaughtErrorEvents instance;
    return instance;
}

void UncaughtErrorEvents::dispatchEvent(UncaughtErrorEvent& event) const {
    // A listener may add or clear listeners while it runs; the copy keeps this loop valid.
    const auto listeners = listeners_;
    for (const auto& listener : listeners) {
        try {
            listener(event);
        } catch (...) {
        }
    }
}

void UncaughtErrorEvents::handleStageError(std::exception_ptr error) {
    UncaughtErrorEvent event(error);
    root().dispatchEvent(event);
    if (event.isDefaultPrevented()) return;
    const std::string report = haxe::Exception::stackOf(error) + "\n" + haxe::Exception::textOf(error) + "\n";
    std::fwrite(report.data(), 1, report.size(), stdout);
    // Flushed before the rethrow, which may end the program.
    std::fflush(stdout);
    std::rethrow_exception(error);
}

}  // namespace openfl::events
