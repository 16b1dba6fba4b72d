// The display root's dispatcher of uncaught errors, and the stage's handling of an error at start-up.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace openfl::events {

// "uncaughtError": bubbling, cancelable, carrying the error.
class UncaughtErrorEvent {
public:
    static constexpr const char* UNCAUGHT_ERROR = "uncaughtError";

    explicit UncaughtErrorEvent(std::exception_ptr error) : error(std::move(error)) {}

    const std::string type = UNCAUGHT_ERROR;
    const bool bubbles = true;
    const bool cancelable = true;
    const std::exception_ptr error;

    void preventDefault() { prevented_ = true; }
    bool isDefaultPrevented() const { return prevented_; }

private:
    bool prevented_ = false;
};

class UncaughtErrorEvents {
public:
    using Listener = std::function<void(UncaughtErrorEvent&)>;

    // The dispatcher of the display root (Lib.current.loaderInfo.uncaughtErrorEvents).
    static UncaughtErrorEvents& root();

    void addEventListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    // Every listener hears the event; what a listener raises is ignored.
    void dispatchEvent(UncaughtErrorEvent& event) const;

    // The stage's error path for an error raised while the application starts: dispatched to the root's
    // dispatcher; unless a listener prevents it, the recorded call stack and the error's text go to
    // standard output and the error is raised again. A prevented error ends here.
    static void handleStageError(std::exception_ptr error);

private:
    std::vector<Listener> listeners_;
};

}  // namespace openfl::events
