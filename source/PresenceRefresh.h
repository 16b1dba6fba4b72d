// The presence status refreshed every 5 s for the rest of the run from the play screen that last
// started a song: one chain for the whole run, holding no screen alive.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace haxe {
class Timer;
}

class PlayState;

class PresenceRefresh {
public:
    static constexpr int kPeriodMs = 5000;

    // From now on the refresh reports this screen; the chain starts with the first screen it is given.
    static void follow(const std::shared_ptr<PlayState>& screen);
    // No chain and no screen (a fresh start).
    static void initStatics();
    // Whether a refresh is waiting on the platform timer.
    static bool scheduled();
    // The screen the refresh reports, while it lives.
    static std::shared_ptr<PlayState> followed() { return screen_.lock(); }

private:
    struct Status {
        std::string details;
        std::optional<std::string> state;
        std::string smallImage;
    };
    static void refresh();
    static void schedule();

    static std::weak_ptr<PlayState> screen_;
    // What the screen showed last, kept for after it is gone.
    static std::optional<Status> last_;
    static std::shared_ptr<haxe::Timer> timer_;
};
