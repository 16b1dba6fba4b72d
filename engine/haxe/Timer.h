// Platform one-shot timers: fire on the main thread at the start of a frame, surviving screen switches.
#pragma once

#include <functional>
#include <memory>

namespace haxe {

class Timer {
public:
    // Calls fn once, at the first frame at least `ms` milliseconds from now.
    static std::shared_ptr<Timer> delay(std::function<void()> fn, int ms);
    // The timer never fires (harmless after it has).
    void stop();
    bool stopped() const { return !fn_; }

    // Seconds on the application's clock (a monotonic clock when none runs).
    static double stamp();
    // Fires every timer due at `now`, in due order (the frame loop calls this).
    static void fireDue(double now);
    // Drops every timer (the application ends).
    static void stopAll();

private:
    std::function<void()> fn_;
    double due_ = 0;
    unsigned long long order_ = 0;
};

}  // namespace haxe
