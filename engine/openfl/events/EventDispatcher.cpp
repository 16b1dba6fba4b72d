/*
 * Stores listeners of all types in one list, in the order added, and filters it by type on each
 * call.
 */
#include <algorithm>

#include "openfl/events/Event.h"

namespace openfl::events {

int EventDispatcher::addEventListener(const std::string& type, Listener listener) {
    // Ids start at 1 and count up across types, which leaves negative values free to mean "all of
    // this type" in removeEventListener.
    const int id = nextId_++;
    listeners_.push_back({type, id, std::move(listener)});
    return id;
}

void EventDispatcher::removeEventListener(const std::string& type, int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [&](const Entry& e) { return e.type == type && (id < 0 || e.id == id); }),
                     listeners_.end());
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](const Entry& e) { return e.type == type; });
}

bool EventDispatcher::dispatchEvent(const Event& event) {
    // Copied first, so listeners may add or remove others meanwhile; one removed during the
    // dispatch is still called this time.
    std::vector<Listener> due;
    for (const auto& entry : listeners_)
        if (entry.type == event.type) due.push_back(entry.listener);
    for (const auto& listener : due)
        if (listener) listener(event);
    return !due.empty();
}

}  // namespace openfl::events
