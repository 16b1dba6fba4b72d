/*
 * A self-renewing timer chain: each firing copies the followed screen's texts while that screen
 * still exists, sends the latest copy to Discord and arms the next firing.
 */
#include "PresenceRefresh.h"

#include "Discord/DiscordClient.h"
#include "PlayState.h"
#include "haxe/Timer.h"

std::weak_ptr<PlayState> PresenceRefresh::screen_;
std::optional<PresenceRefresh::Status> PresenceRefresh::last_;
std::shared_ptr<haxe::Timer> PresenceRefresh::timer_;

void PresenceRefresh::initStatics() {
    if (timer_) timer_->stop();
    timer_ = nullptr;
    screen_.reset();
    last_.reset();
}

void PresenceRefresh::follow(const std::shared_ptr<PlayState>& screen) {
    screen_ = screen;
    if (!scheduled()) schedule();
}

bool PresenceRefresh::scheduled() {
    return timer_ && !timer_->stopped();
}

void PresenceRefresh::schedule() {
    timer_ = haxe::Timer::delay(refresh, kPeriodMs);
}

void PresenceRefresh::refresh() {
    // Dropped first, so scheduled() cannot count the timer that has just fired; schedule() below
    // stores its successor here.
    timer_ = nullptr;
    if (const auto screen = screen_.lock())
        last_ = Status{screen->detailsText, screen->presenceState(), screen->iconRPC};
    if (last_) Discord::DiscordClient::changePresence(last_->details, last_->state, last_->smallImage);
    schedule();
}
