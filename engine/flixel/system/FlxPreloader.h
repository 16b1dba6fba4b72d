// The engine's loading display: the share of the libraries loaded, shown until loading is done.
#pragma once

#include <functional>

namespace flixel::system {

class FlxPreloader {
public:
    // Called once loading is done and the display has finished.
    std::function<void()> onComplete;

    // Progress of the loading, in libraries.
    void update(int loaded, int total);
    // From 0 to 1.
    double percent() const { return percent_; }

    // Loading is done: the display finishes (it has no minimum time) and completes.
    void start();
    bool finished() const { return finished_; }

private:
    double percent_ = 0;
    bool finished_ = false;
};

}  // namespace flixel::system
