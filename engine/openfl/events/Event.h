// A display-tree event ("addedToStage", "enterFrame", "resize"...) and the listener registry.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace openfl::events {

struct Event {
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* FULLSCREEN = "fullScreen";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CANCEL = "cancel";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type(std::move(type)), bubbles(bubbles), cancelable(cancelable) {}
    // Listeners may look for a kind of event that carries more (IOErrorEvent's text).
    virtual ~Event() = default;
    std::string type;
    bool bubbles;
    bool cancelable;
};

class EventDispatcher {
public:
    using Listener = std::function<void(const Event&)>;
    virtual ~EventDispatcher() = default;

    // Returns an id that removes this listener.
    int addEventListener(const std::string& type, Listener listener);
    // Without an id every listener of the type goes.
    void removeEventListener(const std::string& type, int id = -1);
    bool hasEventListener(const std::string& type) const;
    // Calls the listeners of the event's type in the order added; true when there was one.
    bool dispatchEvent(const Event& event);

private:
    struct Entry {
        std::string type;
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace openfl::events
